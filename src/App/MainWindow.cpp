#include "App/MainWindow.h"

#include "App/VantrelApp.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
#include "Infrastructure/NotificationHub.h"
#include "UI/FilePanels/QtFilePanels.h"
#include "UI/Main/ContentView.h"
#include "UI/Settings/SettingsView.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/PresetBrowserView.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QMenuBar>

namespace vantrel {

MainWindow::MainWindow(VantrelApp& app, QWidget* parent)
    : QMainWindow(parent), app_(app), undo_(new UndoManager(this))
{
    setWindowTitle(QStringLiteral("Vantrel"));
    setAttribute(Qt::WA_DeleteOnClose);
    content_ = new ContentView(app.engine(), app.updateChecker(), app.scheduler(), app.permissions(), undo_, this);
    setCentralWidget(content_);
    content_->toolbar()->setSettingsFactory([&app](QWidget* sheet) -> QWidget* {
        return new SettingsView(ThemeManager::shared(), app.engine(), app.updateChecker(), app.permissions(),
                                QtFilePanels::shared(), sheet);
    });
    content_->toolbar()->setPresetBrowserFactory(
        [&app](QWidget* parent) -> QWidget* { return new PresetBrowserView(app.engine(), parent); });
    resize(1280, 800);
    buildMenus();
    restyleMenus();
    observeTheme(this, [this] { restyleMenus(); });

    NotificationHub& hub = NotificationHub::shared();
    connect(&hub, &NotificationHub::openPetalEditor, this,
            [this](std::optional<Uuid> petal) { app_.routeOpenPetalEditor(petal); });
    connect(&hub, &NotificationHub::openPetalGraph, this, [this] { app_.routeOpenPetalGraph(); });
}

void MainWindow::restyleMenus()
{
    const QPalette p = themedMenuPalette(menuBar()->palette());
    menuBar()->setPalette(p);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setPalette(p);
}

void MainWindow::buildMenus()
{
    QMenu* appMenu = menuBar()->addMenu(QStringLiteral("Vantrel"));
    QAction* about = appMenu->addAction(QStringLiteral("About Vantrel"), &app_, &VantrelApp::showAbout);
    about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    about->setMenuRole(QAction::NoRole);
    appMenu->addAction(QStringLiteral("Check for Updates..."), &app_, &VantrelApp::checkForUpdatesCommand)
        ->setMenuRole(QAction::NoRole);
    appMenu->addSeparator();
    appMenu->addAction(QStringLiteral("Quit Vantrel"), QKeySequence::Quit, qApp, &QApplication::closeAllWindows);

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New Window"), QKeySequence::New, &app_, &VantrelApp::openMainWindow);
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
    file->addAction(QStringLiteral("Close Window"), QKeySequence::Close, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    QAction* undo = edit->addAction(QStringLiteral("Undo"), QKeySequence::Undo, undo_, &UndoManager::undo);
    QAction* redo = edit->addAction(QStringLiteral("Redo"), QKeySequence::Redo, undo_, &UndoManager::redo);
    auto refresh = [this, undo, redo] {
        undo->setEnabled(undo_->canUndo());
        redo->setEnabled(undo_->canRedo());
    };
    connect(undo_, &UndoManager::stateChanged, this, refresh);
    refresh();

    QMenu* windowMenu = menuBar()->addMenu(QStringLiteral("Window"));
    windowMenu->addAction(QStringLiteral("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), this,
                          &QWidget::showMinimized);
    windowMenu->addSeparator();
    windowMenu->addAction(QStringLiteral("Petal Editor"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &app_,
                          &VantrelApp::showPetalEditor);
}

}  // namespace vantrel
