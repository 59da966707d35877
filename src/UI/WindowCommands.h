#pragma once

#include <QKeySequence>

#include <functional>

class QWidget;

namespace vantrel {

// The two commands every window of Vantrel answers, with a menu bar or
// without one: Close Window (Ctrl+W) closes the window the keys were typed
// in, Quit (Ctrl+Q) ends Vantrel. Quitting is one path for every window, the
// main window's File menu and the termination signals alike: every window is
// closed and the event loop ends, and the application saves what is not
// saved yet as the loop ends. While the application runs, it takes the quit
// keys in every window before any of these actions (ApplicationKeyCommand),
// so that no state of a window (a modal sheet over it, an open menu) keeps
// them from quitting.
namespace WindowCommands {

// Spelled out: a platform theme of another system's habits would make Close
// Ctrl+F4.
inline const QKeySequence closeKeys{Qt::CTRL | Qt::Key_W};
inline const QKeySequence quitKeys{Qt::CTRL | Qt::Key_Q};

// Quits as the Quit command of `from` (the window the keys were typed in;
// none for a quit that comes from no window): through the handler the
// application set, which may ask first while work cannot be kept, else by
// closing every window and ending the event loop (a window that is not
// shown would not end it by closing).
void quit(QWidget* from = nullptr);

// The application's own quit: one path for the Quit command of every window.
// An empty handler puts back the plain quit above.
void setQuitHandler(std::function<void(QWidget* from)> handler);

// Gives `window`, a window without the main window's menus (the Petal
// editor, the Petal graph window, About, the settings sheet, a popover), its
// own "Close Window" and "Quit" actions, active while it is the active
// window: each window holds one of each, so no key is claimed twice.
void addTo(QWidget* window);

}  // namespace WindowCommands

}  // namespace vantrel
