#include "Petal/Editor/PetalScreenToolEditor.h"

#include "Petal/Editor/LookColorRow.h"
#include "UI/ReadableBorderedButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

ColorPickerButton* PetalScreenToolEditor::colorWell() const { return color_->well(); }

LookColorRow* PetalScreenToolEditor::addColorRow(const QString& title)
{
    color_ = new LookColorRow(title);
    column()->addWidget(color_);
    return color_;
}

QAbstractButton* PetalScreenToolEditor::addPreviewButton(const QString& text, const char* symbolName)
{
    auto* preview = new ReadableBorderedButton(text);
    preview->setObjectName(text);
    preview->setSymbol(symbolName);
    preview_ = preview;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addStretch();
    column()->addLayout(buttons);
    return preview_;
}

}  // namespace vantrel
