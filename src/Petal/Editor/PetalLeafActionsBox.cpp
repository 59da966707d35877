#include "Petal/Editor/PetalLeafActionsBox.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalEntryInspector.h"
#include "Petal/Editor/PetalEntryList.h"
#include "Petal/Editor/PetalEntryRows.h"
#include "Petal/Editor/PetalLeafModules.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemedDivider.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The list scrolls within its height; the rows draw their inset frame.
class ListFrame final : public QScrollArea {
public:
    ListFrame()
    {
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        PetalEditorStyle::styleScrollArea(this);
    }
};

}  // namespace

PetalLeafActionsBox::PetalLeafActionsBox(PetalEditorController& editor, Workspace& workspace, QWidget* parent)
    : PetalLeafGroupBox("bolt.fill", QStringLiteral("Actions"), parent), editor_(editor)
{
    QVBoxLayout* column = contentLayout();
    auto* header = new QHBoxLayout;
    QFont countFont = PetalEditorStyle::subheadline();
    countFont.setWeight(QFont::DemiBold);
    count_ = PetalEditorStyle::label(QString(), countFont);
    count_->setObjectName(QStringLiteral("action count"));
    header->addWidget(count_);
    header->addStretch();
    auto* add = new ReadableBorderedButton(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("Add"));
    add->setSymbol("plus");
    add_ = add;
    header->addWidget(add_);
    column->addLayout(header);

    hint_ = PetalEditorStyle::mutedLabel(QStringLiteral("Add an action to configure this leaf."),
                                         PetalEditorStyle::caption2());
    column->addWidget(hint_);
    frame_ = new ListFrame;
    rows_ = new PetalEntryRows;
    frame_->setWidget(rows_);
    rows_->setAutoFillBackground(false);
    column->addWidget(frame_);

    divider_ = themedDivider();
    column->addWidget(divider_);
    inspector_ = new PetalEntryInspector(editor, workspace);
    column->addWidget(inspector_);

    PetalEditorLeaves& leaves = editor_.leaves();
    connect(add_, &QAbstractButton::clicked, this, [this, &leaves] { leaves.addEntry(leafID_); });
    connect(rows_, &PetalEntryRows::rowClicked, this, [&leaves](const Uuid& entry) { leaves.selectEntry(entry); });
    connect(rows_, &PetalEntryRows::deleteRequested, this,
            [this, &leaves](const Uuid& entry) { leaves.deleteEntry(leafID_, entry); });
    connect(rows_, &PetalEntryRows::moveRequested, this,
            [this, &leaves](int source, int destination) { leaves.moveEntries(leafID_, {source}, destination); });
}

void PetalLeafActionsBox::showLeaf(const PetalLeaf& leaf)
{
    leafID_ = leaf.id;
    const std::vector<PetalEntry> offered = leaf.module.entries();
    const ModuleKindUI kind = PetalLeafModules::moduleKind(leaf.module);
    count_->setText(QString::fromStdString(PetalEntryList::countText(offered.size())));
    add_->setEnabled(PetalEntryList::canAddEntry(kind));

    const bool hint = offered.empty() && kind != ModuleKindUI::empty;
    hint_->setVisible(hint);
    frame_->setVisible(!hint);
    std::vector<PetalEntryRows::Row> rows;
    for (const PetalEntry& entry : offered)
        rows.push_back({entry.id, entry.symbolName.value_or("circle"), QString::fromStdString(entry.name),
                        QString::fromStdString(PetalEntryList::targetSummary(entry.target))});
    rows_->showRows(std::move(rows), editor_.selectedEntryID());
    frame_->setFixedHeight(PetalEntryList::listHeight(offered.size()));

    const std::optional<PetalEntry> selected = PetalEntryList::selectedEntry(leaf.module, editor_.selectedEntryID());
    divider_->setVisible(selected.has_value());
    inspector_->setVisible(selected.has_value());
    if (selected) inspector_->showEntry(leaf, *selected);
}

}  // namespace vantrel
