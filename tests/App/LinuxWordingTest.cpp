// What the shell shows about sending and watching input, its menus, its
// welcome card and its help page speak of Linux: no text names another
// system's permissions, settings panes, keys or applications. Stored values
// (settings keys, section ids) are not shown and are not checked.
#include "App/MainWindow.h"
#include "App/TestAppSetup.h"
#include "App/VantrelApp.h"
#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Infrastructure/PermissionHelpPage.h"
#include "Infrastructure/UpdateChecker.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "UI/DownloadLink.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Main/BannerView.h"
#include "UI/Main/PermissionGuideSheet.h"
#include "UI/Settings/PermissionStatusBadge.h"
#include "UI/Settings/SettingsPermissionsSection.h"
#include "UI/ThemedGroupBox.h"
#include "UI/Welcome/WelcomeSplashView.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// Names another desktop system gives its permissions, settings, keys and
// applications, and the wording the shell used for them before.
const char* const otherSystemNames[] = {
    "Accessibility", "Input Monitoring", "System Settings", "System Preferences", "Privacy", "Security",
    "Command",       "Cmd",              "Option",          "Control Center",     "Finder",  "Dock",
    "Launchpad",     "Spotlight",        "macOS",           "Mac",                "Apple",   "Request Access",
    "Open Settings", "event tap",        "CGEvent",         "\u2318",             "\u2325",  "\u2303",
};

struct ShownText {
    std::string where;
    QString text;
};

// Every text a user reads in `root`: labels, buttons, badges, box titles.
void collect(std::vector<ShownText>& texts, const std::string& where, QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) texts.push_back({where, label->text()});
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) texts.push_back({where, button->text()});
    for (PermissionStatusBadge* badge : root->findChildren<PermissionStatusBadge*>())
        texts.push_back({where, badge->title()});
    if (auto* box = qobject_cast<ThemedGroupBox*>(root)) texts.push_back({where, box->title()});
}

class LinuxWordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.answer(200, R"({"latestVersion":"9.0","minSupportedVersion":"0.1","changelog":"","downloadUrl":"https://example.org"})");
        GraphEngineServices services;
        services.scheduler = &scheduler;
        services.actions = &ExecutorActionRunner::shared();
        services.probePermissions = [this] { return missing; };
        engine = std::make_unique<GraphEngine>(false, services);
        updates = std::make_unique<UpdateChecker>(server.url(), QStringLiteral("1.0.0"));
        actions.moduleProblems = [] {
            return QStringList{"Posting input and watching global input is off: vantrel-x11-input.so is in none of "
                               "/opt/vantrel/bin, /opt/vantrel/lib/vantrel.",
                               "MIDI is off: vantrel-midi.so is in none of /opt/vantrel/bin."};
        };
    }

    // Every state the permission views can be in, each view's texts.
    std::vector<ShownText> permissionTexts()
    {
        std::vector<ShownText> texts;
        using Issue = SystemPermissionIssue;
        for (const std::set<Issue>& state :
             {std::set<Issue>{Issue::accessibility, Issue::inputMonitoring}, std::set<Issue>{Issue::inputModuleMissing}}) {
            missing = state;
            engine->refreshSystemPermissions();
            BannerStrip strip(*engine, *updates, actions);
            collect(texts, "banner strip", &strip);
            SettingsPermissionsSection section(*engine, actions);
            collect(texts, "settings sheet", &section);
        }
        PermissionGuideSheet guide;
        collect(texts, "permission guide", &guide);
        for (const QString& text : {PermissionGuideSheet::stillUnavailable, PermissionGuideSheet::worksTitle,
                                    PermissionGuideSheet::worksMessage, helpPageFailedMessage,
                                    downloadLinkFailedMessage, BannerStrip::moduleTitle(1), BannerStrip::moduleTitle(2)})
            texts.push_back({"permission guide and notices", text});
        return texts;
    }

    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    std::set<SystemPermissionIssue> missing;
    std::unique_ptr<GraphEngine> engine;
    std::unique_ptr<UpdateChecker> updates;
    PermissionActions actions;
};

void expectNoOtherSystemNames(const std::vector<ShownText>& texts)
{
    ASSERT_FALSE(texts.empty());
    for (const char* name : otherSystemNames) {
        const QRegularExpression word(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(name)));
        for (const ShownText& shown : texts)
            EXPECT_FALSE(shown.text.contains(word)) << shown.where << " says \"" << name << "\": " << shown.text.toStdString();
    }
}

}  // namespace

TEST_F(LinuxWordingTest, PermissionViewsNameWhatLinuxChecks)
{
    const std::vector<ShownText> texts = permissionTexts();
    expectNoOtherSystemNames(texts);
    // They name the X server's extensions that are checked, and a missing
    // module as a module.
    for (const char* mustSay : {"XTEST", "XInput 2", "vantrel-x11-input.so", "Open Help", "Check Again"}) {
        const bool said = std::any_of(texts.begin(), texts.end(),
                                      [&](const ShownText& t) { return t.text.contains(QLatin1String(mustSay)); });
        EXPECT_TRUE(said) << mustSay;
    }
}

TEST_F(LinuxWordingTest, MenusAndTheirShortcutsNameLinuxKeys)
{
    QTemporaryDir folder;
    QSettings defaults(folder.filePath("Vantrel.conf"), QSettings::IniFormat);
    defaults.setValue(AppStorageKeys::hasSeenWelcome, true);
    VantrelApp app(test::testAppSetup(scheduler, server, &defaults));
    MainWindow* window = app.openMainWindow();
    std::vector<ShownText> texts;
    for (QAction* top : window->menuBar()->actions()) {
        texts.push_back({"menu bar", top->text()});
        for (QAction* item : top->menu()->actions()) {
            texts.push_back({"menu", item->text()});
            texts.push_back({"menu shortcut", item->shortcut().toString(QKeySequence::NativeText)});
        }
    }
    expectNoOtherSystemNames(texts);
    const bool saysCtrl = std::any_of(texts.begin(), texts.end(),
                                      [](const ShownText& t) { return t.text == QLatin1String("Ctrl+Shift+P"); });
    EXPECT_TRUE(saysCtrl);
}

TEST_F(LinuxWordingTest, TheWelcomeCardAndTheHelpPageSpeakOfLinux)
{
    QTemporaryDir folder;
    QSettings defaults(folder.filePath("Vantrel.conf"), QSettings::IniFormat);
    WelcomeSplashView welcome(defaults);
    std::vector<ShownText> texts;
    collect(texts, "welcome card", &welcome);
    // Commands and configuration lines are quoted as the system spells them.
    QString html = QString::fromUtf8(PermissionHelpPage::contents());
    html.remove(QRegularExpression(QStringLiteral("<(code|pre)>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QTextDocument page;
    page.setHtml(html);
    for (const QString& line : page.toPlainText().split(QLatin1Char('\n'))) texts.push_back({"help page", line});
    expectNoOtherSystemNames(texts);
}
