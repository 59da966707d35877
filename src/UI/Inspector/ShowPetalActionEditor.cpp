#include "UI/Inspector/ShowPetalActionEditor.h"

#include "Infrastructure/NotificationHub.h"
#include "Petal/Persistence/PetalStore.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Inspector/ThemedCheckBox.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using ShowPetal = OutputType::ShowPetal;

namespace {

QString idText(const Uuid& id) { return QString::fromStdString(id.toString()); }

std::vector<PetalDefinition> listedPetals(const PetalStore& store)
{
    try {
        return store.listPetals();
    } catch (...) {
        return {};  // an unreadable folder lists nothing
    }
}

}  // namespace

QString ShowPetalActionEditor::missingPetalTitle(const Uuid& id)
{
    return QStringLiteral("Missing Petal (%1\u2026)").arg(idText(id).left(8));
}

ShowPetalActionEditor::ShowPetalActionEditor(const GraphNode& node, InspectorEditing& editing, PetalStore& store,
                                             QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      store_(store),
      petal_(new MenuPicker),
      mode_(new MenuPicker),
      anchor_(new MenuPicker),
      cancelExisting_(new ThemedCheckBox(QStringLiteral("Cancel existing Petal"))),
      editPetal_(new ReadableBorderedButton(QStringLiteral("Edit Petal\u2026")))
{
    QVBoxLayout* column = Parts::column(this, 8);
    column->addWidget(Parts::fieldLabel(QStringLiteral("Petal")));

    auto* pickers = new QGridLayout;
    pickers->setContentsMargins(0, 0, 0, 0);
    pickers->setHorizontalSpacing(8);
    pickers->setVerticalSpacing(6);
    int row = 0;
    for (auto [title, picker] : {std::pair{QStringLiteral("Petal"), petal_}, std::pair{QStringLiteral("Mode"), mode_},
                                 std::pair{QStringLiteral("Anchor"), anchor_}}) {
        picker->setAccessibleName(title);
        pickers->addWidget(Parts::caption(title, 11, true), row, 0);
        pickers->addWidget(picker, row++, 1);
    }
    pickers->setColumnStretch(1, 1);
    column->addLayout(pickers);
    for (PetalPresentationMode mode : PetalPresentationModes::allCases())
        mode_->addItem(Parts::text(PetalPresentationModes::displayName(mode)), static_cast<int>(mode));
    for (PetalCursorAnchor anchor : PetalCursorAnchors::allCases())
        anchor_->addItem(Parts::text(PetalCursorAnchors::displayName(anchor)), static_cast<int>(anchor));
    column->addWidget(cancelExisting_);
    editPetal_->setFont(VTTheme::systemFont(12));
    column->addLayout(Parts::leadingRow(editPetal_));
    column->addWidget(Parts::note(QStringLiteral("Focused-app mode: bindings on any workspace win; otherwise the "
                                                 "Petal named Global is used. Presets save Petals with the graph.")));

    petal_->setBeforePopup([this] { rebuildPetalRows(); });
    connect(petal_, &MenuPicker::valueChosen, this, [this](const QVariant& value) {
        if (const auto id = Uuid::parse(value.toString().toStdString()))
            edit<ShowPetal>([&id](ShowPetal& show) { show.petalID = *id; });
    });
    connect(mode_, &MenuPicker::valueChosen, this, [this](const QVariant& value) {
        const auto mode = static_cast<PetalPresentationMode>(value.toInt());
        edit<ShowPetal>([mode](ShowPetal& show) { show.mode = mode; });
    });
    connect(anchor_, &MenuPicker::valueChosen, this, [this](const QVariant& value) {
        const auto anchor = static_cast<PetalCursorAnchor>(value.toInt());
        edit<ShowPetal>([anchor](ShowPetal& show) { show.anchor = anchor; });
    });
    connect(cancelExisting_, &ThemedCheckBox::toggledByUser, this,
            [this](bool cancel) { edit<ShowPetal>([cancel](ShowPetal& show) { show.cancelExisting = cancel; }); });
    connect(editPetal_, &QAbstractButton::clicked, this,
            [this] { NotificationHub::shared().postOpenPetalEditor(payload<ShowPetal>().petalID); });
    rebuildPetalRows();
    show(definition());
}

void ShowPetalActionEditor::showEvent(QShowEvent* event)
{
    // Makes sure there is a Petal to pick the next time the menu is read.
    try {
        store_.ensureDefaultPetal();
    } catch (...) {
    }
    ActionOutputEditor::showEvent(event);
}

void ShowPetalActionEditor::rebuildPetalRows()
{
    const Uuid current = payload<ShowPetal>().petalID;
    const std::vector<PetalDefinition> petals = listedPetals(store_);
    petal_->clear();
    if (petals.empty()) petal_->addItem(QStringLiteral("No Petals saved \u2014 open Petal Editor"), idText(current));
    const bool listed = std::any_of(petals.begin(), petals.end(), [&current](const PetalDefinition& petal) {
        return petal.id == current;
    });
    if (!listed) petal_->addItem(missingPetalTitle(current), idText(current));
    for (const PetalDefinition& petal : petals)
        petal_->addItem(QString::fromStdString(petal.name), idText(petal.id));
    petal_->showValue(idText(current));
}

void ShowPetalActionEditor::show(const ActionDefinition& definition)
{
    const ShowPetal& show = *definition.output.get<ShowPetal>();
    if (petal_->findData(idText(show.petalID)) < 0) rebuildPetalRows();
    petal_->showValue(idText(show.petalID));
    mode_->showValue(static_cast<int>(show.mode));
    anchor_->showValue(static_cast<int>(show.anchor));
    cancelExisting_->showChecked(show.cancelExisting);
}

}  // namespace vantrel
