#include "UI/Main/BannerStrip.h"

#include "Engine/GraphEngine.h"
#include "Infrastructure/UpdateChecker.h"
#include "UI/DownloadLink.h"
#include "UI/Main/BannerView.h"
#include "UI/VTTheme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

BannerStrip::BannerStrip(GraphEngine& engine, UpdateChecker& updates, PermissionActions permissions, QWidget* parent)
    : QWidget(parent), engine_(engine), updates_(updates), permissions_(std::move(permissions)), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(16, 10, 16, 6);
    column_->setSpacing(8);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&engine_, &GraphEngine::persistenceErrorChanged, this, &BannerStrip::rebuild);
    connect(&engine_, &GraphEngine::permissionIssuesChanged, this, &BannerStrip::rebuild);
    connect(&updates_, &UpdateChecker::stateChanged, this, &BannerStrip::rebuild);
    rebuild();
}

QList<BannerView*> BannerStrip::banners() const
{
    QList<BannerView*> list;
    for (int i = 0; i < column_->count(); ++i)
        if (auto* banner = qobject_cast<BannerView*>(column_->itemAt(i)->widget())) list.append(banner);
    return list;
}

BannerView* BannerStrip::addBanner(const char* icon, const QString& title, const QString& message)
{
    auto* banner = new BannerView(icon, title, message, this);
    column_->addWidget(banner);
    return banner;
}

QString BannerStrip::updateMessage(const std::string& latestVersion)
{
    return QStringLiteral("Version ") + QString::fromStdString(latestVersion)
        + QStringLiteral(" is available for download.");
}

void BannerStrip::rebuild()
{
    // Buttons of the old banners may be the very sender of this change:
    // remove them now, delete them once the event is over.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    std::vector<SystemPermissionIssue> issues(engine_.permissionIssues().begin(), engine_.permissionIssues().end());
    std::stable_sort(issues.begin(), issues.end(), [](auto a, auto b) {
        return SystemPermissionIssues::priority(a) < SystemPermissionIssues::priority(b);
    });

    if (const auto& failure = engine_.persistenceErrorMessage()) {
        BannerView* banner =
            addBanner("exclamationmark.triangle.fill", engine_.persistenceErrorTitle(), *failure);
        connect(banner->addButton(QStringLiteral("Dismiss")), &QAbstractButton::clicked, &engine_,
                &GraphEngine::clearPersistenceError);
    }
    for (SystemPermissionIssue issue : issues) {
        if (issue == SystemPermissionIssue::accessibility) {
            BannerView* banner = addBanner(
                "hand.raised.fill", QStringLiteral("Accessibility Permission Needed"),
                QStringLiteral("Vantrel can't send keystrokes or mouse clicks until Accessibility permission is granted."));
            connect(banner->addButton(QStringLiteral("Request Access")), &QAbstractButton::clicked, this, [this] {
                if (permissions_.requestAccessibility) permissions_.requestAccessibility();
            });
            connect(banner->addButton(QStringLiteral("Open Settings")), &QAbstractButton::clicked, this, [this] {
                if (permissions_.openAccessibilitySettings) permissions_.openAccessibilitySettings();
            });
            connect(banner->addButton(QStringLiteral("Check Again")), &QAbstractButton::clicked, &engine_,
                    &GraphEngine::refreshSystemPermissions);
        } else {
            BannerView* banner = addBanner(
                "keyboard.badge.exclamationmark", QStringLiteral("Input Monitoring Disabled"),
                QStringLiteral("Vantrel needs Input Monitoring permission to listen for shortcuts and gestures globally."));
            connect(banner->addButton(QStringLiteral("Open Settings")), &QAbstractButton::clicked, this, [this] {
                if (permissions_.openInputMonitoringSettings) permissions_.openInputMonitoringSettings();
            });
            connect(banner->addButton(QStringLiteral("Check Again")), &QAbstractButton::clicked, &engine_,
                    &GraphEngine::refreshSystemPermissions);
        }
    }
    if (updates_.updateAvailable() && updates_.latestManifest()) {
        const UpdateManifest& manifest = *updates_.latestManifest();
        BannerView* banner = addBanner("arrow.down.circle.fill", QStringLiteral("New Version Available"),
                                       updateMessage(manifest.latestVersion));
        const QString address = QString::fromStdString(manifest.downloadUrl);
        connect(banner->addButton(QStringLiteral("Download")), &QAbstractButton::clicked, this,
                [address] { openDownloadLink(address); });
        connect(banner->addButton(QStringLiteral("Dismiss")), &QAbstractButton::clicked, &updates_,
                [this] { updates_.setUpdateAvailable(false); });
    }

    // The strip stands while any condition holds, even the update flag
    // without a manifest (it then shows no banner but keeps its space).
    const bool shown = engine_.persistenceErrorMessage() || !issues.empty() || updates_.updateAvailable();
    setVisible(shown);
}

void BannerStrip::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), VTTheme::panel());
}

}  // namespace vantrel
