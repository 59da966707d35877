#include "UI/Main/BannerStrip.h"

#include "Engine/GraphEngine.h"
#include "Infrastructure/UpdateChecker.h"
#include "UI/DownloadLink.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/PermissionGuideSheet.h"
#include "UI/NoticeBoard.h"
#include "UI/VTTheme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

const QString BannerStrip::sendingInputTitle = QStringLiteral("Sending Input Unavailable");
const QString BannerStrip::sendingInputMessage = QStringLiteral(
    "Vantrel can't send keystrokes or mouse clicks: this session has no X server that offers XTEST.");
const QString BannerStrip::watchingInputTitle = QStringLiteral("Watching Input Unavailable");
const QString BannerStrip::watchingInputMessage =
    QStringLiteral("Vantrel can't see shortcuts, mouse buttons or scrolling in other applications: this session has "
                   "no X server that offers XInput 2.");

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

QString BannerStrip::moduleTitle(qsizetype modules)
{
    return modules > 1 ? QStringLiteral("Input Modules Missing") : QStringLiteral("Input Module Missing");
}

void BannerStrip::addHelpButton(BannerView* banner, PermissionHelpTopic topic)
{
    connect(banner->addButton(QStringLiteral("Open Help")), &QAbstractButton::clicked, this, [this, topic] {
        const std::optional<QString> failure = permissions_.openHelp ? permissions_.openHelp(topic) : std::nullopt;
        if (failure) NoticeBoard::post(this, helpPageFailedMessage, *failure);
    });
}

void BannerStrip::checkSendingInputAgain()
{
    const bool works = permissions_.checkSendingInput && permissions_.checkSendingInput();
    engine_.refreshSystemPermissions();
    if (works || !engine_.permissionIssues().count(SystemPermissionIssue::accessibility)) return;
    // Still unavailable: say what it needs, over the window.
    PermissionGuideSheet::ask(parentWidget() ? parentWidget() : this, permissions_,
                              [engine = &engine_] { engine->refreshSystemPermissions(); });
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
    const QStringList moduleProblems = permissions_.moduleProblems ? permissions_.moduleProblems() : QStringList();
    const bool modulesMissing =
        !moduleProblems.isEmpty() || engine_.permissionIssues().count(SystemPermissionIssue::inputModuleMissing);
    if (modulesMissing) {
        BannerView* banner = addBanner("puzzlepiece.fill", moduleTitle(moduleProblems.size()),
                                       inputModuleMessage(moduleProblems));
        addHelpButton(banner, PermissionHelpTopic::inputModules);
    }
    for (SystemPermissionIssue issue : issues) {
        if (issue == SystemPermissionIssue::accessibility) {
            BannerView* banner = addBanner("hand.raised.fill", sendingInputTitle, sendingInputMessage);
            addHelpButton(banner, PermissionHelpTopic::sendingInput);
            connect(banner->addButton(QStringLiteral("Check Again")), &QAbstractButton::clicked, this,
                    &BannerStrip::checkSendingInputAgain);
        } else if (issue == SystemPermissionIssue::inputMonitoring) {
            BannerView* banner = addBanner("keyboard.badge.exclamationmark", watchingInputTitle, watchingInputMessage);
            addHelpButton(banner, PermissionHelpTopic::watchingInput);
            connect(banner->addButton(QStringLiteral("Check Again")), &QAbstractButton::clicked, &engine_,
                    &GraphEngine::refreshSystemPermissions);
        }
    }
    if (updates_.updateAvailable() && updates_.latestManifest()) {
        const UpdateManifest& manifest = *updates_.latestManifest();
        BannerView* banner = addBanner("arrow.down.circle.fill", QStringLiteral("New Version Available"),
                                       updateMessage(manifest.latestVersion));
        const QString address = QString::fromStdString(manifest.downloadUrl);
        connect(banner->addButton(QStringLiteral("Download")), &QAbstractButton::clicked, this, [this, address] {
            if (const std::optional<QString> failure = openDownloadLink(address))
                NoticeBoard::post(this, downloadLinkFailedMessage, *failure);
        });
        connect(banner->addButton(QStringLiteral("Dismiss")), &QAbstractButton::clicked, &updates_,
                [this] { updates_.setUpdateAvailable(false); });
    }

    // The strip stands while any condition holds, even the update flag
    // without a manifest (it then shows no banner but keeps its space).
    const bool shown =
        engine_.persistenceErrorMessage() || modulesMissing || !issues.empty() || updates_.updateAvailable();
    setVisible(shown);
}

void BannerStrip::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), VTTheme::panel());
}

}  // namespace vantrel
