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
    const bool checks = updateChecker.checksForUpdates();
    auto* text = new ThemedLabel(checks ? QStringLiteral("Check for the latest version of Vantrel.")
                                        : QString::fromLatin1(UpdateChecker::notCheckingText),
                                 10, QFont::Normal, ThemedLabel::Ink::muted);
    text->setObjectName(QStringLiteral("updatesText"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(text);
    row->addStretch();
    if (checks) {
        auto* check = new QPushButton(QStringLiteral("Check for Updates"));
        check->setObjectName(QStringLiteral("Check for Updates"));
        check->setAutoDefault(false);
        connect(check, &QPushButton::clicked, &updateChecker, &UpdateChecker::checkForUpdates);
        row->addWidget(check);
    }
    contentLayout()->addLayout(row);
}

}  // namespace vantrel
