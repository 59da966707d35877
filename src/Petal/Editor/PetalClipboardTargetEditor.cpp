#include "Petal/Editor/PetalClipboardTargetEditor.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalToggle.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vantrel {

PetalClipboardTargetEditor::PetalClipboardTargetEditor(PetalEditorController& editor, QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Clipboard"));
    text_ = EditorFields::textEditor(QStringLiteral("Clipboard text"), 80);
    paste_ = new PetalToggle(QStringLiteral("Paste after copy"));
    column()->addWidget(text_);
    column()->addWidget(paste_);
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        entries().setClipboardText(leafID(), entryID(), text_->toPlainText().toStdString());
    });
    connect(paste_, &QAbstractButton::clicked, this,
            [this](bool on) { entries().setClipboardPaste(leafID(), entryID(), on); });
}

void PetalClipboardTargetEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* clip = entry.target.get<PetalTarget::Clipboard>();
    if (!clip) return;
    EditorFields::showText(text_, QString::fromStdString(clip->text));
    paste_->setChecked(clip->paste);
}

}  // namespace vantrel
