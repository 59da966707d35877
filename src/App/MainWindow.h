#pragma once

#include <QMainWindow>
#include <QPointer>

class QSettings;

namespace vantrel {

class ContentView;
class SheetOverlay;
class UndoManager;
class VantrelApp;

// A main window: the content view under the application's menus. Every main
// window has its own canvas state and shares the application's engine, its
// undo history, the theme manager and the update checker: all of them show
// the one canvas, so Undo in any of them takes back its last change. While
// it exists it routes the window-opening notifications to the application.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(VantrelApp& app, QWidget* parent = nullptr);

    ContentView* content() const { return content_; }
    UndoManager* undoManager() const;

    // Shows the welcome card over the window's content unless the user
    // defaults say it was seen for good.
    void showWelcomeIfDue(QSettings& userDefaults);
    // The welcome card's sheet while it shows.
    SheetOverlay* welcomeSheet() const;

protected:
    // The last main window asks before the canvas is lost (VantrelApp::mayClose).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // The menus take the colour theme like the rest of the window.
    void restyleMenus();

    VantrelApp& app_;
    ContentView* content_;
    QPointer<SheetOverlay> welcome_;
};

}  // namespace vantrel
