#include "Petal/Editor/PetalEntryInspector.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalAnnotateEditor.h"
#include "Petal/Editor/PetalApplicationTargetEditor.h"
#include "Petal/Editor/PetalClipboardTargetEditor.h"
#include "Petal/Editor/PetalCursorHighlightEditor.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Editor/PetalFlowTargetEditor.h"
#include "Petal/Editor/PetalKeyTargetEditor.h"
#include "Petal/Editor/PetalLeafModules.h"
#include "Petal/Editor/PetalOutputTargetEditor.h"
#include "Petal/Editor/PetalPathTargetEditor.h"
#include "Petal/Editor/PetalZoomToCursorEditor.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QStringList targetTitles()
{
    QStringList titles;
    for (TargetKindUI kind : TargetKindsUI::allCases) {
        const std::string_view title = TargetKindsUI::title(kind);
        titles.append(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }
    return titles;
}

// Which editor shows a target (an index into the editors built below);
// none for a nested Petal, which only a note stands for.
std::optional<std::size_t> editorFor(const PetalTarget& target)
{
    if (target.kind() == PetalTarget::Kind::petal) return std::nullopt;
    return static_cast<std::size_t>(PetalEntryTargets::targetKind(target));
}

}  // namespace

PetalEntryInspector::PetalEntryInspector(PetalEditorController& editor, Workspace& workspace, QWidget* parent)
    : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("Entry"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(PetalEditorStyle::label(QStringLiteral("Entry"), PetalEditorStyle::headline()));
    header->addStretch();
    auto* remove = new ReadableBorderedButton(QStringLiteral("Delete Entry"));
    remove->setObjectName(QStringLiteral("Delete Entry"));
    remove->setDestructive(true);
    delete_ = remove;
    header->addWidget(delete_);
    column->addLayout(header);

    name_ = EditorFields::textField(QStringLiteral("Name"));
    column->addWidget(name_);

    auto* targetRow = new QHBoxLayout;
    targetRow->setSpacing(8);
    targetRow->addWidget(PetalEditorStyle::label(QStringLiteral("Target"), PetalEditorStyle::body()));
    target_ = EditorFields::menu(QStringLiteral("Target"), targetTitles());
    targetRow->addWidget(target_, 1);
    column->addLayout(targetRow);

    // In the order of the target kinds.
    editors_ = {
        new PetalPathTargetEditor(editor, PetalPathTargetEditor::Holder::folderTarget),
        new PetalApplicationTargetEditor(editor, workspace),
        new PetalClipboardTargetEditor(editor),
        new PetalKeyTargetEditor(editor),
        new PetalCursorHighlightEditor(editor),
        new PetalZoomToCursorEditor(editor),
        new PetalAnnotateEditor(editor),
        new PetalOutputTargetEditor(editor, workspace),
        new PetalFlowTargetEditor(editor),
    };
    for (PetalTargetEditor* part : editors_) {
        part->setVisible(false);
        column->addWidget(part);
    }
    nested_ = PetalEditorStyle::mutedLabel(QStringLiteral("Nested Petal targets are not editable here."),
                                           PetalEditorStyle::caption());
    nested_->setVisible(false);
    column->addWidget(nested_);

    auto* open = new ProminentButton(QStringLiteral("Open Petal Graph"));
    open->setObjectName(QStringLiteral("Open Petal Graph"));
    open->setSymbol("flowchart");
    openGraph_ = open;
    auto* openRow = new QHBoxLayout;
    openRow->addWidget(openGraph_);
    openRow->addStretch();
    column->addLayout(openRow);

    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (shown_) editor_.leaves().deleteEntry(shown_->first, shown_->second);
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (shown_) editor_.entries().setName(shown_->first, shown_->second, text.toStdString());
    });
    connect(target_, &QComboBox::activated, this, [this](int row) {
        if (shown_)
            editor_.entries().setTargetKind(shown_->first, shown_->second,
                                            TargetKindsUI::allCases[static_cast<std::size_t>(row)]);
    });
    connect(openGraph_, &QAbstractButton::clicked, this, [this] {
        if (shown_) editor_.entries().openPetalGraph(shown_->first, shown_->second);
    });
}

void PetalEntryInspector::showEntry(const PetalLeaf& leaf, const PetalEntry& entry)
{
    const std::pair<Uuid, Uuid> ids{leaf.id, entry.id};
    const bool newItem = shown_ != ids;
    shown_ = ids;

    EditorFields::showText(name_, QString::fromStdString(entry.name));
    const TargetKindUI kind = PetalEntryTargets::targetKind(entry.target);
    EditorFields::showChoice(target_, static_cast<int>(kind));

    const std::optional<std::size_t> shown = editorFor(entry.target);
    for (std::size_t i = 0; i < editors_.size(); ++i) {
        const bool visible = shown == i;
        if (visible) editors_[i]->showTarget(leaf.id, entry, newItem);
        editors_[i]->setVisible(visible);
    }
    nested_->setVisible(!shown);
    openGraph_->setVisible(kind == TargetKindUI::flow
                           || PetalLeafModules::moduleKind(leaf.module) == ModuleKindUI::flowGraph);
}

PetalTargetEditor* PetalEntryInspector::shownEditor() const
{
    for (PetalTargetEditor* part : editors_)
        if (!part->isHidden()) return part;
    return nullptr;
}

}  // namespace vantrel
