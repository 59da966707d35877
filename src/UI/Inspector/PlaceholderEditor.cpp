#include "UI/Inspector/PlaceholderEditor.h"

#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

PlaceholderEditor::PlaceholderEditor(const GraphNode& node, InspectorEditing& editing, const QString& note,
                                     QWidget* parent)
    : PropertiesEditor(node, editing, parent), note_(new ThemedLabel(note, 11, QFont::Normal, ThemedLabel::Ink::muted))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    note_->setWordWrap(true);
    column->addWidget(note_);
}

QString PlaceholderEditor::note() const { return note_->text(); }

}  // namespace vantrel
