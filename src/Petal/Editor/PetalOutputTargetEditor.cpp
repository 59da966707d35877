#include "Petal/Editor/PetalOutputTargetEditor.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalApplicationTargetEditor.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Editor/PetalPathTargetEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QStringList actionTitles()
{
    QStringList titles;
    for (OutputKindUI kind : OutputKindsUI::allCases) {
        const std::string_view title = OutputKindsUI::title(kind);
        titles.append(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    }
    return titles;
}

}  // namespace

PetalOutputTargetEditor::PetalOutputTargetEditor(PetalEditorController& editor, Workspace& workspace,
                                                 QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Vantrel Action"));
    auto* menuRow = new QHBoxLayout;
    menuRow->setSpacing(8);
    menuRow->addWidget(PetalEditorStyle::label(QStringLiteral("Action"), PetalEditorStyle::body()));
    menu_ = EditorFields::menu(QStringLiteral("Action"), actionTitles());
    menuRow->addWidget(menu_, 1);
    column()->addLayout(menuRow);

    typed_ = new QWidget;
    auto* typedColumn = new QVBoxLayout(typed_);
    typedColumn->setContentsMargins(0, 0, 0, 0);
    typedColumn->setSpacing(6);
    text_ = EditorFields::textEditor(QStringLiteral("Text to type"), 80);
    typedColumn->addWidget(text_);
    typedColumn->addWidget(PetalEditorStyle::mutedLabel(QStringLiteral("Types into the currently focused field."),
                                                        PetalEditorStyle::caption2()));
    launch_ = new PetalApplicationTargetEditor(editor, workspace);
    path_ = new PetalPathTargetEditor(editor, PetalPathTargetEditor::Holder::finderPathAction);
    note_ = PetalEditorStyle::wrappingNote(QStringLiteral("Action type: configure via graph for advanced MIDI/mouse."),
                                           PetalEditorStyle::caption());
    for (QWidget* part : std::initializer_list<QWidget*>{typed_, launch_, path_, note_}) column()->addWidget(part);

    connect(menu_, &QComboBox::activated, this, [this](int row) {
        entries().setOutputKind(leafID(), entryID(), OutputKindsUI::allCases[static_cast<std::size_t>(row)]);
    });
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { entries().setTypedText(leafID(), entryID(), text_->toPlainText().toStdString()); });
}

void PetalOutputTargetEditor::showEntry(const PetalEntry& entry, bool newItem)
{
    const auto* output = entry.target.get<OutputType>();
    if (!output) return;
    const OutputKindUI kind = PetalEntryTargets::outputKind(*output);
    EditorFields::showChoice(menu_, static_cast<int>(kind));
    const auto* typed = output->get<OutputType::TypeText>();
    const auto* launch = output->get<OutputType::LaunchApp>();
    const auto* path = output->get<OutputType::OpenFinderPath>();
    typed_->setVisible(typed != nullptr);
    launch_->setVisible(launch != nullptr);
    path_->setVisible(path != nullptr);
    note_->setVisible(!typed && !launch && !path);
    if (typed) EditorFields::showText(text_, QString::fromStdString(typed->text));
    if (launch) launch_->showTarget(leafID(), entry, newItem);
    if (path) path_->showTarget(leafID(), entry, newItem);
}

}  // namespace vantrel
