#pragma once

#include "Core/NodeKind.h"
#include "UI/Canvas/Editing/CanvasShortcuts.h"

#include <QObject>

class QKeyEvent;

#include <functional>

namespace vantrel {

class CanvasEditOperations;
class CanvasScene;
struct VirtualKeyPress;

// The canvas's keyboard shortcuts, read by a key monitor of the canvas's own
// window: they act only while that window is active and go away with the
// canvas. A command that acts swallows its key; Delete and "0" with nothing
// to act on, and every other key, go on unchanged. Escape goes first to a
// field that has an edit to take back (the field claims it); the next
// Escape clears the selection.
class CanvasKeyCommands : public QObject {
    Q_OBJECT

public:
    static constexpr const char* noPresetLine =
        "\u26A0\uFE0F Ctrl+S: No preset selected to overwrite. Use Presets to load or save one first.";

    CanvasKeyCommands(CanvasScene& scene, CanvasEditOperations& operations);

    // Runs a command; false when it found nothing to act on.
    bool run(CanvasKeyCommand command);

    // What Ctrl+S does in a window whose graph is not a preset (the
    // graph of a Petal entry): it replaces overwriting the active preset.
    void setSaveHandler(std::function<void()> handler) { saveHandler_ = std::move(handler); }

signals:
    // Command+S found no preset to overwrite: the window says so.
    void nothingToSave();

private:
    bool keyDown(const VirtualKeyPress& key, const QKeyEvent& event);
    void keyUp(const VirtualKeyPress& key);
    bool deleteSelection();
    bool toggleEnabled();
    void save();
    void addUnderPointer(NodeKind::Type type);

    CanvasScene& scene_;
    CanvasEditOperations& ops_;
    std::function<void()> saveHandler_;
};

}  // namespace vantrel
