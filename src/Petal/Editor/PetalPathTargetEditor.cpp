#include "Petal/Editor/PetalPathTargetEditor.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalEditorEntries.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

PetalPathTargetEditor::PetalPathTargetEditor(PetalEditorController& editor, Holder holder, QWidget* parent)
    : PetalTargetEditor(editor, parent), holder_(holder)
{
    const QString name = holder == Holder::folderTarget ? QStringLiteral("Path") : QStringLiteral("Folder");
    setObjectName(name + QStringLiteral(" editor"));
    field_ = EditorFields::textField(name);
    column()->addWidget(field_);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (holder_ == Holder::folderTarget)
            entries().setFolderPath(leafID(), entryID(), text.toStdString());
        else
            entries().setFinderPath(leafID(), entryID(), text.toStdString());
    });
}

void PetalPathTargetEditor::showEntry(const PetalEntry& entry, bool)
{
    const std::string* path = nullptr;
    if (const auto* folder = entry.target.get<PetalTarget::Folder>()) path = &folder->path;
    if (const auto* output = entry.target.get<OutputType>())
        if (const auto* open = output->get<OutputType::OpenFinderPath>()) path = &open->path;
    if (path) EditorFields::showText(field_, QString::fromStdString(*path));
}

}  // namespace vantrel
