#include "App/MainWindow.h"

#include "App/VantrelApp.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/UpdateChecker.h"
#include "UI/FilePanels/QtFilePanels.h"
#include "UI/Main/ContentView.h"
#include "UI/Settings/SettingsView.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/PresetBrowserView.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/VTTheme.h"
#include "UI/Welcome/WelcomeSheet.h"
#include "UI/WindowCommands.h"
#include "UI/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace vantrel {

MainWindow::MainWindow(VantrelApp& app, QWidget* parent)
    : QMainWindow(parent), app_(app)
{
    setWindowTitle(QStringLiteral("Vantrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    content_ = new ContentView(app.engine(), app.updateChecker(), app.scheduler(), app.permissions(), this);
    setCentralWidget(content_);
    content_->toolbar()->setSettingsFactory([&app](QWidget* sheet) -> QWidget* {
        return new SettingsView(ThemeManager::shared(), app.engine(), app.updateChecker(), app.permissions(),
                                QtFilePanels::shared(), sheet);
    });
    content_->toolbar()->setPresetBrowserFactory(
        [&app](QWidget* parent) -> QWidget* { return new PresetBrowserView(app.engine(), parent); });
    resize(1280, 800);
    // Smaller where the screen is: its bottom, the settings and the
    // inspector would be out of reach on a small screen.
    WindowPlacement::fitOnFirstShow(*this);
    buildMenus();
    restyleMenus();
    observeTheme(this, [this] { restyleMenus(); });

    NotificationHub& hub = NotificationHub::shared();
    connect(&hub, &NotificationHub::openPetalEditor, this,
            [this](std::optional<Uuid> petal) { app_.routeOpenPetalEditor(petal); });
    connect(&hub, &NotificationHub::openPetalGraph, this, [this] { app_.routeOpenPetalGraph(); });
}

void MainWindow::showWelcomeIfDue(QSettings& userDefaults)
{
    if (welcome_ || !WelcomeSheet::isDue(userDefaults)) return;
    welcome_ = WelcomeSheet::present(content_, userDefaults);
}

SheetOverlay* MainWindow::welcomeSheet() const { return welcome_.data(); }

UndoManager* MainWindow::undoManager() const { return &app_.undoManager(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!app_.mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::restyleMenus()
{
    const QPalette p = themedMenuPalette(menuBar()->palette());
    menuBar()->setPalette(p);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setPalette(p);
}

void MainWindow::buildMenus()
{
    // As on a Linux desktop: File ends with Quit, Help holds About.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // The keys are spelled out: a platform theme of another system's habits
    // would make Close Ctrl+F4 and Redo Ctrl+Y.
    file->addAction(QStringLiteral("New Window"), QKeySequence(Qt::CTRL | Qt::Key_N), &app_,
                    &VantrelApp::openMainWindow);
    file->addSeparator();
    GraphEngine& engine = app_.engine();
    QAction* revert = file->addAction(QStringLiteral("Revert to Saved"), &engine, [&engine] { engine.revertToSaved(); });
    auto refreshRevert = [revert, &engine] {
        revert->setEnabled(!engine.activePresetPath().isEmpty() && engine.activePresetHasUnsavedChanges());
    };
    connect(&engine, &GraphEngine::activePresetChanged, revert, refreshRevert);
    connect(&engine, &GraphEngine::unsavedChangesChanged, revert, refreshRevert);
    refreshRevert();
    file->addSeparator();
    // The window's own Close Window and Quit, the ones the other windows
    // have without a menu bar.
    file->addAction(QStringLiteral("Close Window"), WindowCommands::closeKeys, this, &QWidget::close);
    file->addSeparator();
    file->addAction(QStringLiteral("Quit"), WindowCommands::quitKeys, this, [this] { app_.quitCommand(this); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    UndoManager& history = app_.undoManager();
    QAction* undo = edit->addAction(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &history,
                                    &UndoManager::undo);
    QAction* redo = edit->addAction(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &history,
                                    &UndoManager::redo);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto refresh = [&history, undo, redo] {
        undo->setEnabled(history.canUndo());
        redo->setEnabled(history.canRedo());
    };
    connect(&history, &UndoManager::stateChanged, this, refresh);
    refresh();

    QMenu* windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    windowMenu->addAction(QStringLiteral("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                          &QWidget::showMinimized);
    windowMenu->addSeparator();
    windowMenu->addAction(QStringLiteral("Petal Editor"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &app_,
                          &VantrelApp::showPetalEditor);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // Only a build with an update host checks for updates.
    if (app_.updateChecker().checksForUpdates()) {
        help->addAction(QStringLiteral("Check for Updates..."), &app_, &VantrelApp::checkForUpdatesCommand);
        help->addSeparator();
    }
    help->addAction(QStringLiteral("About Vantrel"), QKeySequence(Qt::CTRL | Qt::Key_Comma), &app_,
                    &VantrelApp::showAbout);
}

}  // namespace vantrel
