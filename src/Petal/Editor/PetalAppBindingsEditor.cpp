#include "Petal/Editor/PetalAppBindingsEditor.h"

#include "Petal/Editor/PetalAppBindingRow.h"
#include "Petal/Editor/PetalEditorBindings.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLibrary.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Icons/SymbolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

PetalAppBindingsEditor::PetalAppBindingsEditor(PetalEditorController& editor, Workspace& workspace, QWidget* parent)
    : QWidget(parent), editor_(editor), workspace_(workspace)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    QFont headerFont = PetalEditorStyle::subheadline();
    headerFont.setWeight(QFont::DemiBold);
    header->addWidget(PetalEditorStyle::label(QStringLiteral("App → workspace"), headerFont));
    header->addStretch();
    add_ = new SymbolButton("plus.circle", 14);
    add_->setObjectName(QStringLiteral("Add binding"));
    add_->setAccessibleName(QStringLiteral("Add binding"));
    add_->setToolTip(QStringLiteral("When this frontmost app is active, show a different Petal"));
    header->addWidget(add_);
    column->addLayout(header);
    column->addWidget(PetalEditorStyle::wrappingNote(
        QStringLiteral("When this app is focused, show the chosen workspace Petal. Unlisted apps use Global."),
        PetalEditorStyle::caption2()));

    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    column->addLayout(rowsLayout_);

    connect(add_, &QAbstractButton::clicked, this, [this] { editor_.bindings().add(); });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalAppBindingsEditor::refresh);
    connect(&editor_, &PetalEditorController::petalsChanged, this, &PetalAppBindingsEditor::refresh);
    refresh();
}

QList<PetalAppBindingRow*> PetalAppBindingsEditor::rows() const
{
    QList<PetalAppBindingRow*> shown;
    for (int i = 0; i < rowsLayout_->count(); ++i)
        if (auto* row = qobject_cast<PetalAppBindingRow*>(rowsLayout_->itemAt(i)->widget())) shown.append(row);
    return shown;
}

void PetalAppBindingsEditor::refresh()
{
    const auto& draft = editor_.draft();
    setVisible(draft.has_value());
    const std::vector<PetalAppBinding> bindings = draft ? draft->appBindings : std::vector<PetalAppBinding>();

    std::vector<PetalAppBindingRow::PetalChoice> petals;
    for (const PetalDefinition& petal : editor_.petals())
        petals.emplace_back(petal.id, editor_.library().uniqueDisplayName(petal));

    // Rows of bindings that are gone go; rows of new bindings are made;
    // every row is put in the bindings' order and shows its binding.
    std::map<Uuid, PetalAppBindingRow*> kept;
    for (const PetalAppBinding& binding : bindings) {
        if (kept.count(binding.id)) continue;  // a repeated id shows once
        auto found = rows_.find(binding.id);
        PetalAppBindingRow* row = nullptr;
        if (found != rows_.end()) {
            row = found->second;
            rows_.erase(found);
        } else {
            row = new PetalAppBindingRow(binding.id, workspace_);
            const Uuid id = binding.id;
            PetalEditorBindings& edits = editor_.bindings();
            connect(row, &PetalAppBindingRow::bundleIdentifierEdited, this,
                    [&edits, id](const std::string& text) { edits.setBundleIdentifier(id, text); });
            connect(row, &PetalAppBindingRow::appNameEdited, this,
                    [&edits, id](const std::string& text) { edits.setAppName(id, text); });
            connect(row, &PetalAppBindingRow::petalChosen, this,
                    [&edits, id](const Uuid& petal) { edits.setPetal(id, petal); });
            connect(row, &PetalAppBindingRow::deleteRequested, this, [&edits, id] { edits.remove(id); });
        }
        kept.emplace(binding.id, row);
        rowsLayout_->removeWidget(row);
        rowsLayout_->addWidget(row);
        row->showBinding(binding, petals);
    }
    for (auto& [id, row] : rows_) {
        rowsLayout_->removeWidget(row);
        row->hide();
        row->deleteLater();  // it may be the one whose button is being handled
    }
    rows_ = std::move(kept);
}

}  // namespace vantrel
