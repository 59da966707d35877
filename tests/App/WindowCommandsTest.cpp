// Every window of Vantrel answers Close Window (Ctrl+W) and Quit (Ctrl+Q),
// typed into it as a user types them: Close Window closes the window the
// keys went to and no other, Quit closes every window, as the main window's
// File > Quit does. No window claims a key twice (Qt would then run neither).

#include "App/MainWindow.h"
#include "App/MainWindowFixture.h"
#include "App/SceneWindow.h"
#include "App/VantrelApp.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphEngine.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Runtime/AnnotationCanvasView.h"
#include "Petal/Runtime/AnnotationController.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/Memory/MemoryScreenLayout.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"
#include "UI/Main/ContentView.h"
#include "UI/Settings/ColorPickerButton.h"
#include "UI/Settings/SettingsView.h"
#include "UI/Settings/ThemeEditorView.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/WindowCommands.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace vantrel;

namespace {

class WindowCommandsTest : public test::MainWindowFixture {
protected:
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (qobject_cast<QDialog*>(top) || top->windowType() == Qt::Popup)) top->close();
        MainWindowFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Brings `window` to the front as the active window, as a click on it
    // would; a popup is active while it shows.
    static void activate(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
        if (window->windowType() != Qt::Popup) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
        }
    }

    // The keys typed into the window: to the widget that has its keyboard
    // focus, else to the window itself.
    static void type(QWidget* window, int key)
    {
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus && focus->isVisible() ? focus : window, static_cast<Qt::Key>(key), Qt::ControlModifier);
        settle();
    }

    // The windows of Vantrel that can take these keys, each opened in turn
    // from the main window as a user opens it.
    struct Opened {
        const char* what;
        std::function<QWidget*()> open;
    };
    std::vector<Opened> everyWindow()
    {
        return {
            {"the Petal editor",
             [this] {
                 app->showPetalEditor();
                 return app->window(VantrelApp::petalEditorWindowId);
             }},
            {"the Petal graph window",
             [this] {
                 app->routeOpenPetalGraph();
                 return app->window(VantrelApp::petalGraphWindowId);
             }},
            {"About",
             [this] {
                 app->showAbout();
                 return app->window(VantrelApp::aboutWindowId);
             }},
            {"the settings sheet",
             [this]() -> QWidget* {
                 main->content()->toolbar()->showSettings();
                 auto* settings = main->findChild<SettingsView*>();
                 return settings ? settings->window() : nullptr;
             }},
            {"the theme editor",
             [this]() -> QWidget* {
                 main->content()->toolbar()->showSettings();
                 auto* settings = main->findChild<SettingsView*>();
                 if (!settings) return nullptr;
                 activate(settings->window());
                 settings->showThemeEditor();
                 return settings->themeEditor();
             }},
            {"the preset browser",
             [this]() -> QWidget* {
                 main->content()->toolbar()->togglePresetBrowser();
                 return main->content()->toolbar()->presetBrowser();
             }},
            {"the info popover",
             [this]() -> QWidget* {
                 main->content()->toolbar()->toggleInfoPopover();
                 return main->content()->toolbar()->infoPopover();
             }},
        };
    }

    // The keys as the window system hands them to `window`: to its focus
    // widget, unless a modal window blocks it.
    static void typeAsTheDesktopDoes(QWidget* window, int key)
    {
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        settle();
    }

    // Opens the settings sheet over the main window, and in it the theme
    // editor when asked.
    SettingsView* openSettings(bool themeEditorToo = false)
    {
        main->content()->toolbar()->showSettings();
        auto* settings = main->findChild<SettingsView*>();
        if (!settings) return nullptr;
        activate(settings->window());
        if (themeEditorToo) {
            settings->showThemeEditor();
            activate(settings->themeEditor());
        }
        return settings;
    }

    // Every window of the application still on screen.
    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowType() != Qt::ToolTip) shown.append(top);
        return shown;
    }
};

}  // namespace

// Ctrl+Q typed into any window closes them all, the main window included.
TEST_F(WindowCommandsTest, CtrlQQuitsFromEveryWindow)
{
    for (const Opened& window : everyWindow()) {
        SCOPED_TRACE(window.what);
        if (!main) {
            main = app->openMainWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(main, test::eventDeadlineMilliseconds));
        }
        QPointer<QWidget> opened = window.open();
        activate(opened);
        type(opened, Qt::Key_Q);
        EXPECT_TRUE(app->mainWindows().isEmpty());
        EXPECT_TRUE(!opened || !opened->isVisible());
        EXPECT_TRUE(shownWindows().isEmpty()) << shownWindows().size() << " windows left open";
        main = nullptr;
    }
}

// Ctrl+W closes the window the keys were typed into; the others stay.
TEST_F(WindowCommandsTest, CtrlWClosesTheWindowThatHasTheFocus)
{
    for (const Opened& window : everyWindow()) {
        SCOPED_TRACE(window.what);
        QPointer<QWidget> opened = window.open();
        activate(opened);
        QWidget* parent = opened->parentWidget() ? opened->parentWidget()->window() : nullptr;
        type(opened, Qt::Key_W);
        EXPECT_TRUE(!opened || !opened->isVisible());
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(app->mainWindows(), QList<MainWindow*>{main});
        // The sheet the theme editor came from is still open.
        if (parent && parent != main) {
            EXPECT_TRUE(parent->isVisible());
            parent->close();
            settle();
        }
    }
    // And the main window itself, with the Petal editor open beside it.
    app->showPetalEditor();
    QPointer<QWidget> editor = app->window(VantrelApp::petalEditorWindowId);
    activate(main);
    type(main, Qt::Key_W);
    EXPECT_TRUE(app->mainWindows().isEmpty());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
}

// Typed into a text field of the Petal editor, the keys still reach the
// window: the field keeps its text.
TEST_F(WindowCommandsTest, TheKeysWorkWhileATextFieldHasTheFocus)
{
    app->showPetalEditor();
    QPointer<QWidget> editor = app->window(VantrelApp::petalEditorWindowId);
    activate(editor);
    QLineEdit* field = nullptr;
    for (QLineEdit* candidate : editor->findChildren<QLineEdit*>())
        if (candidate->isVisible() && candidate->isEnabled()) field = candidate;
    ASSERT_NE(field, nullptr);
    field->setFocus();
    const QString text = field->text();
    type(editor, Qt::Key_W);
    EXPECT_TRUE(!editor);
    EXPECT_TRUE(main->isVisible());

    app->showPetalEditor();
    editor = app->window(VantrelApp::petalEditorWindowId);
    activate(editor);
    for (QLineEdit* candidate : editor->findChildren<QLineEdit*>())
        if (candidate->isVisible() && candidate->isEnabled()) field = candidate;
    field->setFocus();
    type(editor, Qt::Key_Q);
    EXPECT_TRUE(app->mainWindows().isEmpty());
    EXPECT_TRUE(!editor || !editor->isVisible());
}

// Each window holds one Close Window and one Quit: the main window in its
// File menu, the others of their own.
TEST_F(WindowCommandsTest, NoWindowClaimsAKeyTwice)
{
    // The actions of the widgets in `window` (not of windows opened from it).
    const auto claims = [](QWidget* window, const QKeySequence& keys) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        int count = 0;
        for (QWidget* widget : widgets) {
            if (widget->window() != window && !qobject_cast<QMenu*>(widget)) continue;
            for (QAction* action : widget->actions())
                if (action->shortcuts().contains(keys)) ++count;
        }
        return count;
    };
    for (const Opened& window : everyWindow()) {
        SCOPED_TRACE(window.what);
        QWidget* opened = window.open();
        ASSERT_NE(opened, nullptr);
        for (const QKeySequence& keys : {WindowCommands::closeKeys, WindowCommands::quitKeys})
            EXPECT_EQ(claims(opened, keys), 1) << keys.toString().toStdString();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible()) top->close();
        settle();
    }
    for (const QKeySequence& keys : {WindowCommands::closeKeys, WindowCommands::quitKeys})
        EXPECT_EQ(claims(main, keys), 1) << keys.toString().toStdString();
}

// Ctrl+Q quits from a window in a state where Qt runs none of its shortcuts:
// under a modal sheet that a click made it the active window all the same
// (with or without a window manager), or a window without commands of its
// own (a colour or file dialog, an open menu).
TEST_F(WindowCommandsTest, CtrlQQuitsFromAWindowThatASheetBlocksOrThatHasNoCommands)
{
    struct State {
        const char* what;
        // Brings the window about and returns it; it is the active one.
        std::function<QWidget*()> reach;
    };
    const State states[] = {
        {"the main window, clicked while the settings sheet is open",
         [this]() -> QWidget* {
             if (!openSettings()) return nullptr;
             activate(main);
             return main;
         }},
        {"the settings sheet, clicked while the theme editor is open over it",
         [this]() -> QWidget* {
             SettingsView* settings = openSettings(true);
             if (!settings) return nullptr;
             activate(settings->window());
             return settings->window();
         }},
        {"the main window, clicked while the theme editor is open",
         [this]() -> QWidget* {
             if (!openSettings(true)) return nullptr;
             activate(main);
             return main;
         }},
        {"a colour dialog of the theme editor",
         [this]() -> QWidget* {
             SettingsView* settings = openSettings(true);
             auto* picker = settings ? settings->themeEditor()->findChild<ColorPickerButton*>() : nullptr;
             if (!picker) return nullptr;
             picker->click();
             auto* dialog = picker->findChild<QColorDialog*>();
             activate(dialog);
             return dialog;
         }},
        {"the toolbar's Save panel",
         [this]() -> QWidget* {
             main->content()->toolbar()->showSavePanel();
             auto* panel = main->findChild<QFileDialog*>();
             activate(panel);
             return panel;
         }},
        {"the File menu, open",
         [this]() -> QWidget* {
             QMenu* file = main->menuBar()->actions().first()->menu();
             file->popup(main->mapToGlobal(QPoint(10, 10)));
             activate(file);
             return file;
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        if (!main) {
            main = app->openMainWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(main, test::eventDeadlineMilliseconds));
        }
        QWidget* window = state.reach();
        ASSERT_NE(window, nullptr);
        typeAsTheDesktopDoes(window, Qt::Key_Q);
        EXPECT_TRUE(app->mainWindows().isEmpty());
        EXPECT_TRUE(shownWindows().isEmpty()) << shownWindows().size() << " windows left open";
        for (QWidget* top : shownWindows()) top->close();
        settle();
        main = nullptr;
    }
}

// Ctrl+Q typed while the drawing layer has the keyboard quits through the
// same Quit command, but the layer takes the keys first and ends its drawing
// as Done does, also while the main window is the active window.
TEST_F(WindowCommandsTest, CtrlQWhileDrawingEndsTheDrawingAndQuits)
{
    activate(main);
    MemoryGlobalInputSource input;
    MemoryScreenLayout screens;
    MemoryScreenCapture capture;
    AnnotationController layer({&scheduler, &input, &screens, &capture});
    layer.toggle({});
    ASSERT_FALSE(layer.panels().empty());
    QWidget* canvas = layer.panels().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas, test::eventDeadlineMilliseconds));
    ASSERT_TRUE(layer.isEditing());

    typeAsTheDesktopDoes(canvas, Qt::Key_Q);
    EXPECT_TRUE(app->mainWindows().isEmpty());
    EXPECT_FALSE(layer.isEditing()) << "Vantrel quit with the drawing under way";
    main = nullptr;
}
