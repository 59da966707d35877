#include "UI/Settings/SettingsView.h"

#include "Engine/EngineFixture.h"
#include "Infrastructure/UpdateChecker.h"
#include "UI/Settings/FakeFilePanels.h"
#include "Support/LabelContrast.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/RenderToPng.h"
#include "UI/ApplicationPalette.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/Settings/LineLimitedLabel.h"
#include "UI/Settings/PermissionStatusBadge.h"
#include "UI/Settings/SettingsPermissionsSection.h"
#include "UI/Settings/SettingsShortcutsSection.h"
#include "UI/Settings/SettingsThemeSection.h"
#include "UI/Settings/SettingsUpdatesSection.h"
#include "UI/Settings/ThemeEditorView.h"
#include "UI/Settings/ThemePickerButton.h"
#include "UI/Theme/ThemeFile.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/TextFitting.h"
#include "UI/ThemedLabel.h"
#include "UI/NoticeBoard.h"
#include "UI/VTTheme.h"
#include "Support/WaitFor.h"
#include "Support/WheelOver.h"
#include "UI/WheelGuard.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vantrel {
namespace {

using Issue = SystemPermissionIssue;

// A control of the main window that records the keys that reach it.
class KeyRecorder : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) ++escapes;
        QLineEdit::keyPressEvent(event);
    }
};

ThemeConfig named(const std::string& name, const std::string& base = "Ocean Blue")
{
    for (ThemeConfig theme : ThemeConfig::themes())
        if (theme.name == base) {
            theme.name = name;
            return theme;
        }
    throw std::runtime_error("no such theme");
}

// A window whose notice board keeps what it was told.
class NoticeWindow : public QWidget, public NoticeBoard {
public:
    QStringList notices;
    void showNotice(const QString& message, const QString& detail) override { notices << message + " | " + detail; }
};

class SettingsViewTest : public ::testing::Test {
protected:
    // The sheet works on the application's manager, as the views' colours
    // do; every test starts from "Apple Dark" and an empty themes folder.
    static ThemeManager& resetThemes()
    {
        ThemeManager& manager = ThemeManager::shared();
        QDir folder(manager.themesDirectory());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) folder.remove(name);
        manager.setCurrentTheme(ThemeConfig::defaultTheme());
        manager.refreshStoredThemes();
        return manager;
    }

    SettingsViewTest()
    {
        http.answer(404, "");
        mainWindow.resize(900, 700);
        recorder = new KeyRecorder(&mainWindow);
        mainWindow.show();
    }

    GraphEngineServices services()
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &runner;
        s.probePermissions = [this] { return missing; };
        return s;
    }

    PermissionActions permissionActions()
    {
        PermissionActions actions;
        actions.openHelp = [this](PermissionHelpTopic topic) {
            helpTopics.push_back(topic);
            return helpFailure;
        };
        actions.moduleProblems = [this] { return moduleProblems; };
        return actions;
    }

    // A new sheet over the main window, as the toolbar presents it: a
    // window-modal dialog holding the settings view.
    SettingsView* openSheet()
    {
        host = std::make_unique<QDialog>(&mainWindow);
        host->setWindowModality(Qt::WindowModal);
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        sheet = new SettingsView(themes, engine, checker, permissionActions(), panels, host.get());
        layout->addWidget(sheet);
        host->show();
        host->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get(), test::eventDeadlineMilliseconds));
        return sheet;
    }

    template <typename T = QAbstractButton>
    T* button(const QString& name) const
    {
        T* found = sheet->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    QString themeFile(const QString& name) const { return themes.themesDirectory() + QLatin1Char('/') + name; }
    QString currentJson() const { return themeFile(QStringLiteral("current.json")); }

    // The rows of the theme menu as it shows when opened.
    QStringList menuRows()
    {
        QMenu* menu = sheet->themeSection()->picker()->themeMenu();
        emit menu->aboutToShow();
        QStringList rows;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) rows << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        return rows;
    }

    QAction* menuRow(const QString& text)
    {
        QMenu* menu = sheet->themeSection()->picker()->themeMenu();
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (action->text() == text && action->isEnabled()) return action;
        return nullptr;
    }

    WheelGuard wheelGuard;  // as the application has it
    QTemporaryDir folder;
    ThemeManager& themes = resetThemes();
    test::ManualScheduler scheduler;
    test::RecordingActionRunner runner{scheduler};
    std::set<Issue> missing;
    GraphEngine engine{true, services()};
    test::LocalHttpResponder http;
    UpdateChecker checker{http.url(), QStringLiteral("1.0")};
    test::FakeFilePanels panels;
    std::vector<PermissionHelpTopic> helpTopics;
    std::optional<QString> helpFailure;
    QStringList moduleProblems;
    NoticeWindow mainWindow;
    KeyRecorder* recorder;
    std::unique_ptr<QDialog> host;
    SettingsView* sheet = nullptr;
};

TEST_F(SettingsViewTest, TheWheelOverItsMenusScrollsTheSheetAndChangesNothing)
{
    openSheet();
    host->resize(host->width(), 320);  // short, so that the sheet scrolls
    QApplication::processEvents();
    const ThemeConfig before = themes.currentTheme();
    const bool stored = QFile::exists(currentJson());
    const test::WheelRound round = test::wheelOverEveryValueControl(sheet);
    EXPECT_GE(round.controls, 1);  // the theme menu
    EXPECT_EQ(themes.currentTheme().colors, before.colors);
    EXPECT_EQ(themes.currentTheme().name, before.name);
    EXPECT_EQ(QFile::exists(currentJson()), stored);
}

TEST_F(SettingsViewTest, BadgesAndWarningsFollowThePermissionSet)
{
    struct Case {
        std::set<Issue> missing;
        bool sendingOk;
        bool watchingOk;
        bool moduleWarning;
    };
    const Case cases[] = {
        {{}, true, true, false},
        {{Issue::accessibility}, false, true, false},
        {{Issue::inputMonitoring}, true, false, false},
        {{Issue::accessibility, Issue::inputMonitoring}, false, false, false},
        // Without the module nothing can be sent or watched, and no permission is to blame.
        {{Issue::inputModuleMissing}, false, false, true},
    };
    for (const auto& c : cases) {
        missing = c.missing;
        moduleProblems = c.moduleWarning ? QStringList{"Posting input and watching global input is off: "
                                                       "vantrel-x11-input.so is in none of /opt/vantrel."}
                                         : QStringList{};
        openSheet();  // opening probes again
        auto* section = sheet->permissionsSection();
        EXPECT_EQ(section->accessibilityBadge()->isOk(), c.sendingOk);
        EXPECT_EQ(section->inputMonitoringBadge()->isOk(), c.watchingOk);
        EXPECT_EQ(section->accessibilityBadge()->dotColor(),
                  c.sendingOk ? PermissionStatusBadge::okColor : PermissionStatusBadge::missingColor);
        auto* accessibilityText = section->findChild<QLabel*>(QStringLiteral("accessibilityWarning"));
        auto* inputText = section->findChild<QLabel*>(QStringLiteral("inputMonitoringWarning"));
        auto* moduleText = section->findChild<QLabel*>(QStringLiteral("inputModuleWarning"));
        EXPECT_EQ(accessibilityText->isVisibleTo(sheet), !c.sendingOk && !c.moduleWarning);
        EXPECT_EQ(inputText->isVisibleTo(sheet), !c.watchingOk && !c.moduleWarning);
        EXPECT_EQ(moduleText->isVisibleTo(sheet), c.moduleWarning);
        if (c.moduleWarning) {
            EXPECT_TRUE(moduleText->text().startsWith(moduleProblems.front()));
            EXPECT_TRUE(moduleText->text().contains("Nothing needs to be allowed"));
            test::renderToPng(*sheet, QStringLiteral("settings-sheet-input-module-missing"));
        }
        if (!c.sendingOk && !c.watchingOk && !c.moduleWarning) {
            EXPECT_LT(accessibilityText->y(), inputText->y());
            test::renderToPng(*sheet, QStringLiteral("settings-sheet-permissions-missing"));
        }
        // Both buttons are there whatever the state.
        for (const char* name : {"Open Help", "Check Again"})
            EXPECT_TRUE(button(QString::fromUtf8(name))->isVisibleTo(sheet));
        sheet->dismiss();
    }
}

// The permission box says what each check is on Linux, and its warnings
// send the user to the X11 session and the help page, never to another
// system's settings.
TEST_F(SettingsViewTest, PermissionTextsSpeakOfLinux)
{
    missing = {Issue::accessibility, Issue::inputMonitoring};
    openSheet();
    auto* section = sheet->permissionsSection();
    auto* meaning = section->findChild<QLabel*>(QStringLiteral("permissionMeaning"));
    ASSERT_NE(meaning, nullptr);
    EXPECT_TRUE(meaning->isVisibleTo(sheet));
    const struct {
        const char* name;
        const char* mustSay;
    } cases[] = {
        {"permissionMeaning", "XTEST"},
        {"permissionMeaning", "XInput 2"},
        {"accessibilityWarning", "X11 session"},
        {"inputMonitoringWarning", "X11 session"},
    };
    for (const auto& c : cases) {
        auto* label = section->findChild<QLabel*>(QString::fromUtf8(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_TRUE(label->text().contains(QString::fromUtf8(c.mustSay))) << c.name;
        for (const char* other : {"System Settings", "Privacy", "macOS", "Accessibility", "Input Monitoring"})
            EXPECT_FALSE(label->text().contains(QString::fromUtf8(other))) << c.name << ": " << other;
    }
    EXPECT_EQ(section->accessibilityBadge()->title(), "Sending input (XTEST)");
    EXPECT_EQ(section->inputMonitoringBadge()->title(), "Watching input (XInput 2)");
    // Named for what it shows: nothing on X11 is a permission to allow.
    EXPECT_EQ(section->title(), "Input");
    test::renderToPng(*sheet, QStringLiteral("settings-sheet-permission-texts"));
}

TEST_F(SettingsViewTest, ABuildWithoutAnUpdateHostOffersNoCheck)
{
    UpdateChecker none(QUrl(), QStringLiteral("1.0"));
    SettingsUpdatesSection section(none);
    auto* text = section.findChild<QLabel*>(QStringLiteral("updatesText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("This build does not check for updates."));
    EXPECT_EQ(section.findChild<QPushButton*>(QStringLiteral("Check for Updates")), nullptr);
}

TEST_F(SettingsViewTest, BadgesChangeOnlyWhenCheckedAgain)
{
    missing = {Issue::accessibility, Issue::inputMonitoring};
    openSheet();
    auto* section = sheet->permissionsSection();
    missing = {};  // XTEST and XInput 2 are there meanwhile
    click(QStringLiteral("Open Help"));
    EXPECT_EQ(helpTopics, std::vector{PermissionHelpTopic::overview});
    EXPECT_FALSE(section->accessibilityBadge()->isOk());
    click(QStringLiteral("Check Again"));
    EXPECT_TRUE(section->accessibilityBadge()->isOk());
    EXPECT_TRUE(section->inputMonitoringBadge()->isOk());
    EXPECT_FALSE(section->findChild<QLabel*>(QStringLiteral("accessibilityWarning"))->isVisibleTo(sheet));
    EXPECT_TRUE(mainWindow.notices.isEmpty());
}

// The sheet belongs to the window that opened it: a help page the desktop
// cannot open is said on that window's notice board.
TEST_F(SettingsViewTest, AHelpPageThatDoesNotOpenIsSaidInTheWindow)
{
    openSheet();
    helpFailure = QStringLiteral("No application on this desktop opens it. The page is /tmp/help.html.");
    click(QStringLiteral("Open Help"));
    EXPECT_EQ(mainWindow.notices,
              QStringList({"Couldn't open the help page | No application on this desktop opens it. The page is "
                           "/tmp/help.html."}));
}

TEST_F(SettingsViewTest, MyThemesAppearsOnlyWithStoredThemes)
{
    openSheet();
    QStringList rows = menuRows();
    EXPECT_EQ(rows.first(), QStringLiteral("Built-in"));
    EXPECT_EQ(rows.size(), 1 + static_cast<int>(ThemeConfig::themes().size()));
    // The default theme keeps its stored name and shows its own.
    EXPECT_TRUE(rows.contains(QStringLiteral("Graphite *")));
    EXPECT_FALSE(rows.contains(QStringLiteral("My Themes")));

    // Files added while the sheet is open show after "Refresh".
    ASSERT_TRUE(ThemeFile::write(named("Studio"), themeFile(QStringLiteral("studio.json"))));
    EXPECT_FALSE(menuRows().contains(QStringLiteral("My Themes")));
    click(QStringLiteral("Refresh"));
    rows = menuRows();
    ASSERT_TRUE(rows.contains(QStringLiteral("My Themes")));
    EXPECT_EQ(rows.last(), QStringLiteral("Studio"));
}

TEST_F(SettingsViewTest, OpeningTheSheetListsThemesAddedWhileItWasClosed)
{
    ASSERT_TRUE(ThemeFile::write(named("Late"), themeFile(QStringLiteral("late.json"))));
    openSheet();
    EXPECT_TRUE(menuRows().contains(QStringLiteral("Late")));
}

TEST_F(SettingsViewTest, RowsAreCheckedByNameAndChoosingOneAppliesAndSavesIt)
{
    ASSERT_TRUE(ThemeFile::write(named("Neon Cyan", "Monochrome"), themeFile(QStringLiteral("mine.json"))));
    themes.setCurrentTheme(named("Neon Cyan", "Neon Cyan"));
    openSheet();
    EXPECT_EQ(menuRows().filter(QStringLiteral("Neon Cyan *")).size(), 2);

    menuRow(QStringLiteral("Purple Haze"))->trigger();
    EXPECT_EQ(themes.currentTheme().name, "Purple Haze");
    EXPECT_EQ(sheet->themeSection()->picker()->faceText(), QStringLiteral("Purple Haze"));
    auto saved = ThemeFile::read(currentJson());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "Purple Haze");
}

TEST_F(SettingsViewTest, ImportMakesAValidFileCurrentAndIgnoresOthers)
{
    const QString outside = folder.filePath(QStringLiteral("outside.json"));
    ASSERT_TRUE(ThemeFile::write(named("Imported"), outside));
    const QString broken = folder.filePath(QStringLiteral("broken.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"name\": \"Half\"}");
    file.close();
    openSheet();

    click(QStringLiteral("Import Theme"));
    EXPECT_EQ(panels.lastFilter, QStringLiteral("JSON (*.json)"));
    panels.cancel();
    EXPECT_EQ(themes.currentTheme().name, "Apple Dark");

    click(QStringLiteral("Import Theme"));
    panels.confirm(broken);
    EXPECT_EQ(themes.currentTheme().name, "Apple Dark");
    EXPECT_FALSE(QFile::exists(currentJson()));

    click(QStringLiteral("Import Theme"));
    panels.confirm(outside);
    EXPECT_EQ(themes.currentTheme().name, "Imported");
    ASSERT_TRUE(ThemeFile::read(currentJson()));
    EXPECT_EQ(ThemeFile::read(currentJson())->name, "Imported");
    EXPECT_FALSE(menuRows().contains(QStringLiteral("My Themes")));  // not copied into the folder
}

// The default theme was stored under another system's product name; a
// theme file holding that name still loads and shows by the new one.
TEST_F(SettingsViewTest, AThemeStoredUnderItsOldNameLoadsAndShowsByItsNewName)
{
    QTemporaryDir elsewhere;
    ThemeConfig stored = ThemeConfig::defaultTheme();
    ASSERT_EQ(stored.name, "Apple Dark");
    ASSERT_TRUE(ThemeFile::write(stored, elsewhere.filePath(QStringLiteral("current.json"))));
    ThemeManager manager(elsewhere.path());
    EXPECT_EQ(manager.currentTheme().name, "Apple Dark");
    EXPECT_EQ(manager.currentTheme().colors, ThemeConfig::defaultTheme().colors);
    ThemePickerButton picker(manager);
    EXPECT_EQ(picker.faceText(), QStringLiteral("Graphite"));
}

TEST_F(SettingsViewTest, ExportProposesAPlainFileNameAndWritesTheCurrentTheme)
{
    openSheet();
    click(QStringLiteral("Export Theme"));
    EXPECT_EQ(panels.lastProposedName, QStringLiteral("Graphite.json"));
    const QString target = folder.filePath(QStringLiteral("exported.json"));
    panels.confirm(target);
    auto written = ThemeFile::read(target);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->name, "Apple Dark") << "the file keeps the name every version reads";
    EXPECT_EQ(written->colors, ThemeConfig::defaultTheme().colors);

    // A name with folder parts never becomes a path.
    themes.setCurrentTheme(named("../../.config/evil"));
    click(QStringLiteral("Export Theme"));
    EXPECT_EQ(panels.lastProposedName, QStringLiteral("-..-.config-evil.json"));
    panels.cancel();
}

TEST_F(SettingsViewTest, ResetSavesTheDefaultThemeEvenWhenItIsCurrent)
{
    openSheet();
    ASSERT_FALSE(QFile::exists(currentJson()));
    click(QStringLiteral("Reset"));
    ASSERT_TRUE(QFile::exists(currentJson()));
    themes.setCurrentTheme(named("Other"));
    click(QStringLiteral("Reset"));
    EXPECT_EQ(themes.currentTheme().name, "Apple Dark");
    EXPECT_EQ(themes.currentTheme().colors, ThemeConfig::defaultTheme().colors);
    EXPECT_EQ(ThemeFile::read(currentJson())->name, "Apple Dark");
}

TEST_F(SettingsViewTest, DoneSavesWhileCloseAndEscapeOnlyClose)
{
    openSheet();
    themes.setCurrentTheme(named("Edited"));
    click(QStringLiteral("close"));
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(QFile::exists(currentJson()));

    openSheet();
    QTest::keyClick(button(QStringLiteral("Done")), Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(host->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(currentJson()));

    openSheet();
    click(QStringLiteral("Done"));
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(host->result(), QDialog::Accepted);
    ASSERT_TRUE(ThemeFile::read(currentJson()));
    EXPECT_EQ(ThemeFile::read(currentJson())->name, "Edited");
}

TEST_F(SettingsViewTest, EscapeReachesTheMainWindowAgainAfterTheSheetCloses)
{
    for (int i = 0; i < 5; ++i) {
        openSheet();
        EXPECT_TRUE(sheet->isListeningForEscape());
        // While the sheet is shown, Escape closes it and reaches no other control.
        QTest::keyClick(recorder, Qt::Key_Escape);
        EXPECT_FALSE(host->isVisible());
        EXPECT_FALSE(sheet->isListeningForEscape());
        EXPECT_EQ(recorder->escapes, 0);
    }
    host.reset();
    QTest::keyClick(recorder, Qt::Key_Escape);
    EXPECT_EQ(recorder->escapes, 1);
}

TEST_F(SettingsViewTest, EscapeClosesOnlyTheThemeEditorWhenItIsOnTop)
{
    openSheet();
    click(QStringLiteral("Customize Theme"));
    ASSERT_TRUE(sheet->showingThemeEditor());
    ThemeEditorView* editor = sheet->themeEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, test::eventDeadlineMilliseconds));
    auto* red = editor->findChild<EditableNumberTextField*>(QStringLiteral("R:"));
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet->showingThemeEditor());
    EXPECT_TRUE(host->isVisible());
    // Now the sheet is on top again.
    QTest::keyClick(button(QStringLiteral("Done")), Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
}

TEST_F(SettingsViewTest, EscapeInTheOpenThemeMenuClosesOnlyTheMenu)
{
    openSheet();
    QMenu* menu = sheet->themeSection()->picker()->themeMenu();
    menu->popup(sheet->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, test::eventDeadlineMilliseconds));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(host->isVisible());
}

// Clicking the theme field opens its menu under it at least as wide as the
// field, in the theme's colours, however short the themes' names are.
TEST_F(SettingsViewTest, TheThemeMenuIsAtLeastAsWideAsItsField)
{
    ApplicationPalette palette;  // as the application has it
    openSheet();
    host->resize(700, 620);
    ThemePickerButton* picker = sheet->themeSection()->picker();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->width() > 400; }, test::eventDeadlineMilliseconds))
        << "a field wider than any theme's name";
    QMenu* menu = picker->themeMenu();
    // The face opens the menu in an event loop of its own; it is looked at
    // and closed from there.
    QRect opened;
    QImage picture;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!menu->isVisible()) return;
        look.stop();
        opened = QRect(host->mapFromGlobal(menu->pos()), menu->size());
        picture = host->grab().toImage();
        QPainter(&picture).drawPixmap(opened.topLeft(), menu->grab());
        menu->close();
    });
    look.start();
    QTest::mouseClick(picker, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isNull(); }, test::eventDeadlineMilliseconds));
    picture.save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/settings-theme-menu.png"));
    EXPECT_GE(opened.width(), picker->width());
    EXPECT_GE(opened.top(), picker->mapTo(host.get(), QPoint(0, picker->height())).y() - 1) << "under the field";
    EXPECT_EQ(menu->palette().color(QPalette::Window), VTTheme::panel());
}

TEST_F(SettingsViewTest, CheckForUpdatesStartsACheck)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !checker.isChecking(); }, test::eventDeadlineMilliseconds));
    const int before = http.requestCount();
    openSheet();
    click(QStringLiteral("Check for Updates"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return http.requestCount() == before + 1; }, test::eventDeadlineMilliseconds));
}

TEST_F(SettingsViewTest, TheToolbarsSettingsButtonPresentsTheSheetAndEscapeClosesIt)
{
    CanvasState canvas;
    auto* toolbar = new MainToolbar(engine, canvas, &mainWindow);
    toolbar->setSettingsFactory([this](QWidget* parent) -> QWidget* {
        return new SettingsView(themes, engine, checker, permissionActions(), panels, parent);
    });
    missing = {Issue::accessibility};
    toolbar->button(QStringLiteral("Settings"))->click();
    QPointer<SettingsView> shown = mainWindow.findChild<SettingsView*>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window(), test::eventDeadlineMilliseconds));
    EXPECT_FALSE(shown->permissionsSection()->accessibilityBadge()->isOk());
    EXPECT_TRUE(shown->isListeningForEscape());
    QTest::keyClick(recorder, Qt::Key_Escape);
    EXPECT_EQ(recorder->escapes, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());  // the sheet closed and went away
    QTest::keyClick(recorder, Qt::Key_Escape);
    EXPECT_EQ(recorder->escapes, 1);
}

// The keys as a Linux keyboard labels them; "Shift+Click" was already so.
TEST(SettingsShortcuts, KeysCarryLinuxModifierNames)
{
    const struct {
        const char* description;
        const char* key;
    } cases[] = {
        {"Reset the canvas view/zoom", "Ctrl+R"},
        {"Save or overwrite the current preset", "Ctrl+S"},
        {"Select every node in the graph", "Ctrl+A"},
        {"Toggle the background grid", "Alt+G"},
        {"Add or remove a node from the selection", "Shift+Click"},
    };
    const auto& shortcuts = SettingsShortcutsSection::globalShortcuts();
    for (const auto& c : cases) {
        const auto found = std::find_if(shortcuts.begin(), shortcuts.end(), [&](const auto& s) {
            return s.description == QString::fromUtf8(c.description);
        });
        ASSERT_NE(found, shortcuts.end()) << c.description;
        EXPECT_EQ(found->key, QString::fromUtf8(c.key)) << c.description;
    }
    for (const auto& shortcut : shortcuts)
        for (const char* other : {"\u2318", "\u2325", "\u2303", "\u21E7", "Option", "Command"})
            EXPECT_FALSE(shortcut.key.contains(QString::fromUtf8(other))) << shortcut.key.toStdString();
}

TEST(SettingsShortcuts, DescriptionsTakeAtMostTwoLinesShrinkingBeforeTheyAreCut)
{
    SettingsShortcutsSection section;
    const auto descriptions = section.findChildren<LineLimitedLabel*>(QStringLiteral("description"));
    ASSERT_EQ(descriptions.size(), SettingsShortcutsSection::globalShortcuts().size());
    const auto check = [&](int width, bool allWhole) {
        section.resize(width, section.heightForWidth(width) > 0 ? section.heightForWidth(width) : 900);
        section.show();
        QCoreApplication::processEvents();
        for (LineLimitedLabel* label : descriptions) {
            const std::string name = label->fullText().toStdString();
            const QFontMetrics metrics(label->font());
            EXPECT_LE(label->height(), 2 * metrics.lineSpacing() + 2) << name << " at " << width;
            EXPECT_GE(label->font().pixelSize(), 11 * 0.85) << name;
            EXPECT_EQ(TextFitting::lineCount(label->text(), label->font(), label->contentsRect().width()) <= 2, true)
                << name;
            if (allWhole) {
                EXPECT_EQ(label->text(), label->fullText()) << name;
                EXPECT_EQ(label->font().pixelSize(), 11) << name;
            } else if (label->text() != label->fullText()) {
                EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << name;
                EXPECT_LT(label->font().pixelSize(), 11) << "drawn smaller before it is cut: " << name;
            }
        }
    };
    check(660, true);   // the sheet's width: every description whole, at 11
    check(240, false);  // narrow: at most two lines each
}

// The chevron's ink is the symbol's 9 points wide (and about half that high),
// clearly visible, not a speck of the icon font's glyph drawn at 9.
TEST(SettingsThemePicker, TheChevronIsNinePoints)
{
    ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme());
    ThemePickerButton picker(ThemeManager::shared());
    picker.resize(300, picker.sizeHint().height());
    const QImage face = picker.grab().toImage();
    test::renderToPng(picker, QStringLiteral("settings-theme-picker"));
    const QRect area = picker.chevronRect().toAlignedRect().adjusted(-4, 0, 4, 0).intersected(face.rect());
    const QRgb background = face.pixel(area.left(), area.top());
    QRect ink;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(face.pixel(x, y)) - qGray(background) > 24) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.width(), 8);
    EXPECT_LE(ink.width(), 11);
    EXPECT_GE(ink.height(), 4);
    EXPECT_LE(ink.height(), 7);
    EXPECT_GE(ink.left(), area.left() + 1) << "within the face, not cut at its edge";
    EXPECT_LE(ink.right(), picker.width() - 8);
}

TEST_F(SettingsViewTest, ScrollBarsAreTheThemesNotThePlatformsLightOnes)
{
    // Nothing of a scroll bar is lighter than the theme's colours: its
    // handle is the subtle border colour over the dark panel.
    const auto lightestOf = [](QWidget* window, QScrollArea* scroll) {
        QScrollBar* bar = scroll->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_LE(bar->width(), 8);
        const QImage picture = window->grab().toImage();
        const QRect area(bar->mapTo(window, QPoint(0, 0)), bar->size());
        int lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) lightest = std::max(lightest, qGray(picture.pixel(x, y)));
        return lightest;
    };
    openSheet();
    QTest::qWait(20);
    EXPECT_LT(lightestOf(sheet, sheet->findChild<QScrollArea*>(QStringLiteral("sections"))), 128) << "settings";
    click(QStringLiteral("Customize Theme"));
    ThemeEditorView* editor = sheet->themeEditor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, test::eventDeadlineMilliseconds));
    EXPECT_LT(lightestOf(editor, editor->findChild<QScrollArea*>()), 128) << "theme editor";
}

// A theme larger than its file may be was refused on the console alone: the
// sheet said nothing, and Done closed it as if the theme were stored.
TEST_F(SettingsViewTest, AThemeThatCannotBeSavedIsSaidInTheSheetUntilASaveWorks)
{
    openSheet();
    ThemedLabel* failure = sheet->themeSection()->failureLabel();
    EXPECT_TRUE(failure->isHidden());
    themes.setCurrentTheme(named(std::string(ThemeFile::maximumSize, 'x')));
    click(QStringLiteral("Done"));
    EXPECT_TRUE(host->isVisible()) << "the sheet stays and says why";
    EXPECT_FALSE(failure->isHidden());
    EXPECT_TRUE(failure->text().startsWith("The theme could not be saved: current.json would be 1.0 MB ("))
        << failure->text().toStdString();
    EXPECT_TRUE(failure->text().endsWith("larger than any document (at most 1.0 MB (1048576 bytes) is read back), so "
                                         "nothing was written."))
        << failure->text().toStdString();
    EXPECT_FALSE(QFile::exists(currentJson()));
    EXPECT_GT(failure->visibleRegion().boundingRect().height(), 0) << "scrolled into view";
    EXPECT_FALSE(test::renderToPng(*sheet, QStringLiteral("settings-sheet-theme-not-saved")).isNull());

    // An export says it in the same place.
    click(QStringLiteral("Export Theme"));
    panels.confirm(folder.filePath(QStringLiteral("large.json")));
    EXPECT_TRUE(failure->text().startsWith("The theme could not be exported to large.json: large.json would be "))
        << failure->text().toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("large.json"))));

    // A theme that can be saved takes the line away; Done closes again.
    menuRow(QStringLiteral("Ocean Blue"))->trigger();
    EXPECT_TRUE(failure->isHidden());
    EXPECT_EQ(ThemeFile::read(currentJson())->name, "Ocean Blue");
    click(QStringLiteral("Done"));
    EXPECT_FALSE(host->isVisible());
}

// The Monochrome theme's accent is white: "Done" is drawn on it in an ink
// that reads there.
TEST_F(SettingsViewTest, DoneReadsInTheMonochromeTheme)
{
    ApplicationPalette palette;  // as the application has it
    for (const ThemeConfig& theme : ThemeConfig::themes())
        if (theme.name == "Monochrome") themes.setCurrentTheme(theme);
    ASSERT_EQ(themes.currentTheme().name, "Monochrome");
    openSheet();
    test::renderToPng(*sheet, QStringLiteral("settings-sheet-monochrome"));
    QAbstractButton* done = button(QStringLiteral("Done"));
    ASSERT_NE(done, nullptr);
    EXPECT_GE(test::labelContrast(done->grab().toImage(), done->rect().adjusted(4, 4, -4, -4)), 4.5);
}

TEST_F(SettingsViewTest, RendersToAPicture)
{
    ASSERT_TRUE(ThemeFile::write(named("Studio"), themeFile(QStringLiteral("studio.json"))));
    missing = {Issue::inputMonitoring};
    openSheet();
    QTest::qWait(20);
    EXPECT_FALSE(test::renderToPng(*sheet, QStringLiteral("settings-sheet")).isNull());
    auto* content = sheet->findChild<QScrollArea*>(QStringLiteral("sections"))->widget();
    EXPECT_FALSE(test::renderToPng(*content, QStringLiteral("settings-sheet-sections")).isNull());
}

}  // namespace
}  // namespace vantrel
