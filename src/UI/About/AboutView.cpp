#include "UI/About/AboutView.h"

#include "Infrastructure/UpdateChecker.h"
#include "UI/DownloadLink.h"
#include "UI/TextFitting.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedDivider.h"
#include "UI/VTTheme.h"
#include "UI/WindowCommands.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QColor systemRed(255, 59, 48);
const QColor systemGreen(52, 199, 89);
constexpr int contentWidth = 400 - 2 * 32;

QPixmap roundedIcon(const QIcon& icon)
{
    const qreal scale = 2;
    QPixmap source = icon.pixmap(QSize(160, 160));
    QPixmap out(QSize(80, 80) * scale);
    out.setDevicePixelRatio(scale);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, 80, 80), 16, 16);
    painter.setClipPath(clip);
    painter.drawPixmap(QRectF(0, 0, 80, 80), source, QRectF(source.rect()));
    return out;
}

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    return label;
}

}  // namespace

AboutView::AboutView(UpdateChecker& updates, BundleInfo bundle, QIcon icon, QWidget* parent)
    : QDialog(parent), updates_(updates), statusArea_(new QWidget(this)), statusLayout_(new QVBoxLayout(statusArea_))
{
    setWindowTitle(QStringLiteral("About Vantrel"));
    setFixedSize(400, 400);
    setModal(false);
    WindowCommands::addTo(this);
    // A window of the themed application like the others, not the
    // platform's light dialog.
    setAutoFillBackground(true);
    setPalette(VTTheme::palette());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(24);
    column->setAlignment(Qt::AlignHCenter);

    if (!icon.isNull()) {
        icon_ = new QLabel(this);
        icon_->setPixmap(roundedIcon(icon));
        icon_->setFixedSize(80, 80);
        auto* shadow = new QGraphicsDropShadowEffect(icon_);
        shadow->setColor(QColor(0, 0, 0, 51));
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 4);
        icon_->setGraphicsEffect(shadow);
        column->addWidget(icon_, 0, Qt::AlignHCenter);
    }

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    name_ = textLabel(QStringLiteral("Vantrel"), VTTheme::systemFont(24, QFont::Bold), VTTheme::textMain(), this);
    names->addWidget(name_);
    const QString line = versionLine(bundle);
    if (!line.isEmpty()) {
        version_ = textLabel(line, VTTheme::systemFont(11), VTTheme::textMuted(), this);
        names->addWidget(version_);
    }
    column->addLayout(names);
    column->addWidget(themedDivider());

    // 80 high, or more when a long changelog needs it; the space below the
    // status goes to it too, so its content stays centred.
    statusArea_->setMinimumHeight(80);
    statusArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    statusLayout_->setContentsMargins(0, 0, 0, 0);
    statusLayout_->setSpacing(8);
    statusLayout_->setAlignment(Qt::AlignCenter);
    column->addWidget(statusArea_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(&updates_, &UpdateChecker::stateChanged, this, &AboutView::rebuildStatus);
    rebuildStatus();
    observeTheme(this, [this] { restyle(); });
}

void AboutView::restyle()
{
    setPalette(VTTheme::palette());
    const auto ink = [](QLabel* label, const QColor& color) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, color);
        label->setPalette(p);
    };
    ink(name_, VTTheme::textMain());
    if (version_) ink(version_, VTTheme::textMuted());
    rebuildStatus();
}

QString AboutView::versionLine(const BundleInfo& bundle)
{
    if (!bundle.shortVersion || !bundle.buildVersion) return {};
    return QStringLiteral("Version ") + *bundle.shortVersion + QStringLiteral(" (") + *bundle.buildVersion
        + QLatin1Char(')');
}

AboutView::Status AboutView::statusFor(bool isChecking, bool hasError, bool updateAvailable, bool hasManifest,
                                       bool hasLastChecked)
{
    if (isChecking) return Status::checking;
    if (hasError) return Status::failed;
    if (updateAvailable && hasManifest) return Status::updateAvailable;
    if (hasLastChecked) return Status::upToDate;
    return Status::neverChecked;
}

QPushButton* AboutView::statusButton(const QString& text) const
{
    for (QPushButton* b : statusArea_->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QStringList AboutView::statusTexts() const
{
    QStringList texts;
    for (int i = 0; i < statusLayout_->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(statusLayout_->itemAt(i)->widget());
            label && !(label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            texts << label->text();  // all but a line hidden until it has something to say
    return texts;
}

void AboutView::rebuildStatus()
{
    while (QLayoutItem* item = statusLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    const QColor secondary = VTTheme::textMuted();
    const QFont caption = VTTheme::systemFont(11);
    auto addLabel = [&](const QString& text, const QFont& font, const QColor& color) {
        QLabel* label = textLabel(text, font, color, statusArea_);
        statusLayout_->addWidget(label, 0, Qt::AlignHCenter);
        return label;
    };
    auto addButton = [&](const QString& text) {
        auto* button = new QPushButton(text, statusArea_);
        button->setAutoDefault(false);
        statusLayout_->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };

    status_ = !updates_.checksForUpdates()
                  ? Status::notChecking
                  : statusFor(updates_.isChecking(), updates_.error().has_value(), updates_.updateAvailable(),
                              updates_.latestManifest().has_value(), updates_.lastChecked().has_value());
    switch (status_) {
    case Status::notChecking:
        addLabel(QString::fromLatin1(UpdateChecker::notCheckingText), caption, secondary);
        break;
    case Status::checking: {
        auto* spinner = new QProgressBar(statusArea_);
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(120, 8);
        statusLayout_->addWidget(spinner, 0, Qt::AlignHCenter);
        addLabel(QStringLiteral("Checking for updates..."), caption, secondary);
        break;
    }
    case Status::failed: {
        addLabel(QStringLiteral("Update check failed"), caption, systemRed);
        QLabel* detail = addLabel(*updates_.error(), VTTheme::systemFont(10), secondary);
        detail->setWordWrap(true);
        detail->setFixedWidth(contentWidth);
        break;
    }
    case Status::updateAvailable: {
        const UpdateManifest& manifest = *updates_.latestManifest();
        addLabel(QStringLiteral("New Version Available: ") + QString::fromStdString(manifest.latestVersion),
                 VTTheme::systemFont(13, QFont::DemiBold), systemGreen);
        if (!manifest.changelog.empty()) {
            const QString changelog = QString::fromStdString(manifest.changelog);
            QLabel* notes = addLabel(TextFitting::clampToLines(changelog, caption, contentWidth, 3), caption, secondary);
            notes->setWordWrap(true);
            notes->setFixedWidth(contentWidth);
            notes->setMinimumHeight(notes->heightForWidth(contentWidth));
        }
        QPushButton* download = addButton(QStringLiteral("Download Update"));
        const QString address = QString::fromStdString(manifest.downloadUrl);
        // Said under the button when nothing opened (one short line: the
        // window has no room for more).
        QLabel* failed = addLabel(QString(), VTTheme::systemFont(10), systemRed);
        failed->setObjectName(QStringLiteral("downloadFailure"));
        failed->setWordWrap(true);
        failed->setFixedWidth(contentWidth);
        failed->hide();
        connect(download, &QPushButton::clicked, this, [failed, address] {
            const std::optional<QString> failure = openDownloadLink(address);
            failed->setText(failure.value_or(QString()));
            failed->setVisible(failure.has_value());
        });
        break;
    }
    case Status::upToDate: {
        addLabel(QStringLiteral("Vantrel is up to date"), caption, secondary);
        QPushButton* again = addButton(QStringLiteral("Check Again"));
        again->setFlat(true);
        again->setFont(caption);
        again->setCursor(Qt::PointingHandCursor);
        QPalette p = again->palette();
        p.setColor(QPalette::ButtonText, palette().color(QPalette::Link));
        again->setPalette(p);
        connect(again, &QPushButton::clicked, &updates_, &UpdateChecker::checkForUpdates);
        break;
    }
    case Status::neverChecked:
        connect(addButton(QStringLiteral("Check for Updates")), &QPushButton::clicked, &updates_,
                &UpdateChecker::checkForUpdates);
        break;
    }
}

}  // namespace vantrel
