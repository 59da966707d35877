#include "UI/Settings/SettingsPermissionsSection.h"

#include "Engine/GraphEngine.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/PermissionStatusBadge.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

const QString SettingsPermissionsSection::meaning = QStringLiteral(
    "Accessibility: sending keystrokes and mouse clicks to other applications through the X server's XTEST "
    "extension. Input Monitoring: watching keys, mouse buttons and scrolling everywhere on the desktop through "
    "the X server (XInput 2), and touchpad gestures from the input devices.");
const QString SettingsPermissionsSection::accessibilityWarning = QStringLiteral(
    "Accessibility is missing. Vantrel can't send keystrokes or click for you: it cannot reach an X server "
    "that offers XTEST. Log in to an X11 session; Open Settings explains the rest.");
const QString SettingsPermissionsSection::inputMonitoringWarning = QStringLiteral(
    "Input Monitoring is missing. Vantrel can't learn keyboard or mouse triggers: it cannot watch input "
    "through the X server. Log in to an X11 session; Input Monitoring Settings explains the rest, also for "
    "touchpad gestures.");

namespace {

QLabel* warningLabel(const QString& text, const QString& name)
{
    auto* label = new ThemedLabel(text, 11, QFont::Normal, ThemedLabel::Ink::muted);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

SettingsPermissionsSection::SettingsPermissionsSection(GraphEngine& engine, PermissionActions actions,
                                                       QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Permissions"), parent),
      engine_(engine),
      actions_(std::move(actions)),
      accessibilityBadge_(new PermissionStatusBadge(QStringLiteral("Accessibility"))),
      inputMonitoringBadge_(new PermissionStatusBadge(QStringLiteral("Input Monitoring"))),
      meaningText_(warningLabel(meaning, QStringLiteral("permissionMeaning"))),
      accessibilityText_(warningLabel(accessibilityWarning, QStringLiteral("accessibilityWarning"))),
      inputMonitoringText_(warningLabel(inputMonitoringWarning, QStringLiteral("inputMonitoringWarning")))
{
    setObjectName(QStringLiteral("Permissions"));
    setTitleFont(VTTheme::systemFont(14, QFont::DemiBold));

    auto* badges = new QHBoxLayout;
    badges->addWidget(accessibilityBadge_);
    badges->addWidget(inputMonitoringBadge_);
    badges->addStretch();

    auto* buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("Request\u2026"), actions_.requestAccessibility);
    addButton(buttons, QStringLiteral("Open Settings"), actions_.openAccessibilitySettings);
    addButton(buttons, QStringLiteral("Input Monitoring Settings"), actions_.openInputMonitoringSettings);
    addButton(buttons, QStringLiteral("Check Again"), [this] { engine_.refreshSystemPermissions(); });
    buttons->addStretch();

    QVBoxLayout* content = contentLayout();
    content->setSpacing(8);
    content->addLayout(badges);
    content->addWidget(meaningText_);
    content->addLayout(buttons);
    content->addWidget(accessibilityText_);
    content->addWidget(inputMonitoringText_);

    connect(&engine_, &GraphEngine::permissionIssuesChanged, this, &SettingsPermissionsSection::showIssues);
    showIssues();
}

void SettingsPermissionsSection::resizeEvent(QResizeEvent* event)
{
    ThemedGroupBox::resizeEvent(event);
    // A wrapped text is as tall as its lines at the box's width, never the
    // height it would need at its narrowest.
    const int width = contentsRect().width() - 24;
    for (QLabel* text : {meaningText_, accessibilityText_, inputMonitoringText_})
        if (width > 0) text->setFixedHeight(text->heightForWidth(width));
}

void SettingsPermissionsSection::addButton(QHBoxLayout* row, const QString& title, std::function<void()> action)
{
    auto* button = new ReadableBorderedButton(title);
    button->setObjectName(title);
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    row->addWidget(button);
}

void SettingsPermissionsSection::showIssues()
{
    const auto& issues = engine_.permissionIssues();
    const bool accessibilityMissing = issues.count(SystemPermissionIssue::accessibility) > 0;
    const bool inputMonitoringMissing = issues.count(SystemPermissionIssue::inputMonitoring) > 0;
    accessibilityBadge_->setOk(!accessibilityMissing);
    inputMonitoringBadge_->setOk(!inputMonitoringMissing);
    accessibilityText_->setVisible(accessibilityMissing);
    inputMonitoringText_->setVisible(inputMonitoringMissing);
}

}  // namespace vantrel
