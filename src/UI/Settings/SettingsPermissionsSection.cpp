#include "UI/Settings/SettingsPermissionsSection.h"

#include "Engine/GraphEngine.h"
#include "UI/NoticeBoard.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/PermissionStatusBadge.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

const QString SettingsPermissionsSection::sendingInputBadge = QStringLiteral("Sending input (XTEST)");
const QString SettingsPermissionsSection::watchingInputBadge = QStringLiteral("Watching input (XInput 2)");
const QString SettingsPermissionsSection::meaning = QStringLiteral(
    "Sending input: Vantrel sends keystrokes and mouse clicks to other applications through the X server's "
    "XTEST extension. Watching input: it sees keys, mouse buttons and scrolling everywhere on the desktop "
    "through XInput 2, and reads touchpad gestures from the touchpad's input device.");
const QString SettingsPermissionsSection::accessibilityWarning = QStringLiteral(
    "Sending input is unavailable. Vantrel can't send keystrokes or click for you: this session has no X server "
    "that offers XTEST. Log in to an X11 session; Open Help explains the rest.");
const QString SettingsPermissionsSection::inputMonitoringWarning = QStringLiteral(
    "Watching input is unavailable. Vantrel can't learn keyboard or mouse triggers: this session has no X server "
    "that offers XInput 2. Log in to an X11 session; Open Help explains the rest.");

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
    // Named for what it shows, the input Vantrel sends and watches: on X11
    // nothing is granted or allowed here.
    : ThemedGroupBox(QStringLiteral("Input"), parent),
      engine_(engine),
      actions_(std::move(actions)),
      accessibilityBadge_(new PermissionStatusBadge(sendingInputBadge)),
      inputMonitoringBadge_(new PermissionStatusBadge(watchingInputBadge)),
      meaningText_(warningLabel(meaning, QStringLiteral("permissionMeaning"))),
      accessibilityText_(warningLabel(accessibilityWarning, QStringLiteral("accessibilityWarning"))),
      inputMonitoringText_(warningLabel(inputMonitoringWarning, QStringLiteral("inputMonitoringWarning"))),
      moduleText_(warningLabel(QString(), QStringLiteral("inputModuleWarning")))
{
    setObjectName(QStringLiteral("Input"));
    setTitleFont(VTTheme::systemFont(14, QFont::DemiBold));

    auto* badges = new QHBoxLayout;
    badges->addWidget(accessibilityBadge_);
    badges->addWidget(inputMonitoringBadge_);
    badges->addStretch();

    auto* buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("Open Help"), [this] {
        const std::optional<QString> failure =
            actions_.openHelp ? actions_.openHelp(PermissionHelpTopic::overview) : std::nullopt;
        if (failure) NoticeBoard::post(this, helpPageFailedMessage, *failure);
    });
    addButton(buttons, QStringLiteral("Check Again"), [this] { engine_.refreshSystemPermissions(); });
    buttons->addStretch();

    QVBoxLayout* content = contentLayout();
    content->setSpacing(8);
    content->addLayout(badges);
    content->addWidget(meaningText_);
    content->addLayout(buttons);
    content->addWidget(moduleText_);
    content->addWidget(accessibilityText_);
    content->addWidget(inputMonitoringText_);

    connect(&engine_, &GraphEngine::permissionIssuesChanged, this, &SettingsPermissionsSection::showIssues);
    showIssues();
}

void SettingsPermissionsSection::resizeEvent(QResizeEvent* event)
{
    ThemedGroupBox::resizeEvent(event);
    fitTexts();
}

void SettingsPermissionsSection::fitTexts()
{
    // A wrapped text is as tall as its lines at the box's width, never the
    // height it would need at its narrowest.
    const int width = contentsRect().width() - 24;
    for (QLabel* text : {meaningText_, moduleText_, accessibilityText_, inputMonitoringText_})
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
    // Without its module nothing was checked, and nothing can be sent or watched.
    const bool inputModuleMissing = issues.count(SystemPermissionIssue::inputModuleMissing) > 0;
    const QStringList moduleProblems = actions_.moduleProblems ? actions_.moduleProblems() : QStringList();
    accessibilityBadge_->setOk(!accessibilityMissing && !inputModuleMissing);
    inputMonitoringBadge_->setOk(!inputMonitoringMissing && !inputModuleMissing);
    moduleText_->setText(inputModuleMessage(moduleProblems));
    moduleText_->setVisible(inputModuleMissing || !moduleProblems.isEmpty());
    accessibilityText_->setVisible(accessibilityMissing);
    inputMonitoringText_->setVisible(inputMonitoringMissing);
    fitTexts();
}

}  // namespace vantrel
