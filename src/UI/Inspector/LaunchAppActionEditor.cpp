#include "UI/Inspector/LaunchAppActionEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Inspector/RunningApps.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using LaunchApp = OutputType::LaunchApp;

LaunchAppActionEditor::LaunchAppActionEditor(const GraphNode& node, InspectorEditing& editing, Workspace& workspace,
                                             QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      workspace_(workspace),
      apps_(new MenuPicker),
      refresh_(new ReadableBorderedButton(QStringLiteral("Refresh")))
{
    QVBoxLayout* column = Parts::column(this, 8);
    column->addWidget(Parts::caption(QStringLiteral("Running Apps"), 10, false));
    apps_->setAccessibleName(QStringLiteral("Application"));
    // The caption above the picker, as "Type" above the kind: the whole
    // width of the card is left to the picker, so that its prompt fits.
    QVBoxLayout* appBlock = Parts::column(nullptr, 4);
    appBlock->addWidget(Parts::caption(QStringLiteral("App"), 11, true));
    appBlock->addWidget(apps_);
    column->addLayout(appBlock);
    refresh_->setSymbol("arrow.clockwise");
    refresh_->setFont(VTTheme::systemFont(10, QFont::DemiBold));
    refresh_->setAccessibleName(QStringLiteral("Refresh applications"));
    column->addLayout(Parts::leadingRow(refresh_));

    apps_->setBeforePopup([this] { rebuildRows(); });
    connect(apps_, &MenuPicker::valueChosen, this,
            [this](const QVariant& value) { choose(value.toString().toStdString()); });
    connect(refresh_, &QAbstractButton::clicked, this, &LaunchAppActionEditor::rebuildRows);
    rebuildRows();
    show(definition());
}

void LaunchAppActionEditor::rebuildRows()
{
    apps_->clear();
    for (const RunningApps::Choice& app : RunningApps::list(workspace_))
        apps_->addItem(QString::fromStdString(app.name), QString::fromStdString(app.bundleId));
    show(definition());
}

void LaunchAppActionEditor::choose(const std::string& bundleId)
{
    // The list is read again: the name is the one the desktop reports now.
    for (const RunningApps::Choice& app : RunningApps::list(workspace_)) {
        if (app.bundleId != bundleId) continue;
        write(LaunchApp{app.bundleId, app.name});
        return;
    }
    rebuildRows();  // it quit meanwhile: nothing is written
}

void LaunchAppActionEditor::show(const ActionDefinition& definition)
{
    const LaunchApp& launch = *definition.output.get<LaunchApp>();
    // A new action on a desktop that names no web browser has no application
    // yet: the picker asks for one.
    apps_->setPlaceholderText(launch.bundleIdentifier.empty()
                                  ? QString::fromLatin1(choosePrompt)
                                  : QStringLiteral("%1 (not running)").arg(QString::fromStdString(launch.appName)));
    apps_->showValue(QString::fromStdString(launch.bundleIdentifier));
}

}  // namespace vantrel
