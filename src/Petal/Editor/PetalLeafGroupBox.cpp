#include "Petal/Editor/PetalLeafGroupBox.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Toolbar/SymbolLabel.h"

#include <QVBoxLayout>

namespace vantrel {

PetalLeafGroupBox::PetalLeafGroupBox(std::string symbol, const QString& title, QWidget* parent)
    : ThemedGroupBox(QString(), parent)
{
    setObjectName(title);
    QVBoxLayout* column = contentLayout();
    column->setSpacing(10);
    column->addWidget(new SymbolLabel(std::move(symbol), title, PetalEditorStyle::headline(), SymbolLabel::Ink::main,
                                      SymbolLabel::Ink::accent));
}

}  // namespace vantrel
