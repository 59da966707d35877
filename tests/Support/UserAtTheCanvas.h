#pragma once

// Vantrel started on the test display and its canvas drawn on as a user
// would, through another X client. It includes Xlib (WindowProbe): include
// it after the program's own headers, whose names Xlib's macros would break.
#include "Support/ProgramOutput.h"
#include "Support/RunningVantrel.h"
#include "Support/WaitFor.h"
#include "Support/WindowProbe.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <optional>

namespace vantrel::test {

// Starts `program` on `display` in `home` without MIDI (a killed run leaves no
// client behind in the test's MIDI server) and waits for its main window;
// none (and the process killed) when it never showed.
inline std::optional<WindowProbe::TopLevel> startWithoutMidi(QProcess& app, const QString& program,
                                                             WindowProbe& windows, const QString& display,
                                                             const QTemporaryDir& home)
{
    if (!startVantrel(app, program, display, home,
                      {{"JACK_DEFAULT_SERVER", "vantrel-no-such-server"}}))
        return std::nullopt;
    std::optional<WindowProbe::TopLevel> main;
    if (!waitFor([&] { return (main = windows.mainWindowOf(app.processId())).has_value(); })) app.kill();
    return main;
}

// Draws a node with `key` over the canvas at `at`, as a user would: a click
// there, then the key once the window has taken the keyboard. Whether the
// canvas then holds `nodes` nodes, as the program reports.
inline bool drawNode(WindowProbe& windows, const WindowProbe::TopLevel& main, ProgramOutput& said, QPoint at,
                     KeySym key, std::size_t nodes)
{
    windows.moveTo(at);
    windows.click();
    if (!waitFor([&] { return windows.focus() == main.id; })) return false;
    windows.typeKey(key);
    return waitFor([&] { return said.nodes() == nodes; });
}

}  // namespace vantrel::test
