#include "UI/Settings/SettingsUpdatesSection.h"

#include "Infrastructure/UpdateChecker.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

SettingsUpdatesSection::SettingsUpdatesSection(UpdateChecker& updateChecker, QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Updates"), parent)
{
    setObjectName(QStringLiteral("Updates"));
    setTitleFont(VTTheme::systemFont(14, QFont::DemiBold));
    auto* text = new ThemedLabel(QStringLiteral("Check for the latest version of Vantrel."), 10, QFont::Normal,
                                 ThemedLabel::Ink::muted);
    auto* check = new QPushButton(QStringLiteral("Check for Updates"));
    check->setObjectName(QStringLiteral("Check for Updates"));
    check->setAutoDefault(false);
    connect(check, &QPushButton::clicked, &updateChecker, &UpdateChecker::checkForUpdates);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(text);
    row->addStretch();
    row->addWidget(check);
    contentLayout()->addLayout(row);
}

}  // namespace vantrel
