#include "UI/Canvas/Editing/CanvasKeyCommands.h"

#include "Engine/GraphEngine.h"
#include "Platform/ConsoleLog.h"
#include "Platform/HapticFeedback.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/CanvasGraphEdits.h"
#include "UI/Canvas/Editing/ConnectionRules.h"
#include "UI/Canvas/Editing/QuickAdd.h"
#include "UI/Keys/WindowKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>

namespace vantrel {

CanvasKeyCommands::CanvasKeyCommands(CanvasScene& scene, CanvasEditOperations& operations)
    : QObject(&scene), scene_(scene), ops_(operations)
{
    new WindowKeyMonitor(&scene_, [this](WindowKeyMonitor::Phase phase, const VirtualKeyPress& key,
                                         const QKeyEvent& event) {
        if (phase == WindowKeyMonitor::Phase::up) {
            keyUp(key);
            return false;
        }
        return keyDown(key, event);
    });
}

bool CanvasKeyCommands::keyDown(const VirtualKeyPress& key, const QKeyEvent& event)
{
    // The keypad's decimal point is Delete while NumLock is off: a PC
    // keyboard's user deletes with it as with the other Delete key. Only the
    // key's meaning tells the two apart; its position is the same.
    const std::uint16_t keyCode = event.key() == Qt::Key_Delete ? CanvasShortcuts::keyDelete : key.keyCode;
    const auto command = CanvasShortcuts::keyDown(keyCode, key.modifiers, WindowKeyMonitor::textInputHasFocus());
    // Escape in a field first takes back what was typed there, and only that:
    // the selection, and the field's node with it, stays.
    if (command == CanvasKeyCommand::clearAndCancel && WindowKeyMonitor::focusWidgetClaims(event)) return false;
    return command && run(*command);
}

void CanvasKeyCommands::keyUp(const VirtualKeyPress& key)
{
    if (key.keyCode != CanvasShortcuts::keySpace || WindowKeyMonitor::textInputHasFocus()) return;
    CanvasState& canvas = ops_.canvas();
    if (!canvas.isPanningWithSpacebar()) return;
    canvas.setPanningWithSpacebar(false);
    scene_.unsetCursor();
}

bool CanvasKeyCommands::run(CanvasKeyCommand command)
{
    CanvasState& canvas = ops_.canvas();
    switch (command) {
    case CanvasKeyCommand::startSpacePan:
        // Held down, the key repeats: the cursor is set once.
        if (!canvas.isPanningWithSpacebar()) {
            canvas.setPanningWithSpacebar(true);
            scene_.setCursor(Qt::OpenHandCursor);
        }
        return true;
    case CanvasKeyCommand::toggleGrid:
        canvas.setShowGrid(!canvas.showGrid());
        return true;
    case CanvasKeyCommand::clearAndCancel:
        ops_.setSelection({});
        ops_.engine().cancelAllSequences();
        return true;
    case CanvasKeyCommand::selectAll: {
        CanvasSelection selection = ops_.selection();
        selection.selectAll(ops_.engine().graph());
        ops_.setSelection(selection);
        return true;
    }
    case CanvasKeyCommand::deleteSelection: return deleteSelection();
    case CanvasKeyCommand::toggleEnabled: return toggleEnabled();
    case CanvasKeyCommand::save: save(); return true;
    case CanvasKeyCommand::resetView:
        scene_.resetView();
        return true;
    case CanvasKeyCommand::addTrigger: addUnderPointer(NodeKind::Type::trigger); return true;
    case CanvasKeyCommand::addAction: addUnderPointer(NodeKind::Type::action); return true;
    case CanvasKeyCommand::addCycleTrigger: addUnderPointer(NodeKind::Type::cycleTrigger); return true;
    case CanvasKeyCommand::addSequenceTrigger: addUnderPointer(NodeKind::Type::sequenceTrigger); return true;
    case CanvasKeyCommand::addDelay: addUnderPointer(NodeKind::Type::delay); return true;
    }
    return false;
}

bool CanvasKeyCommands::deleteSelection()
{
    CanvasState& canvas = ops_.canvas();
    GraphEngine& engine = ops_.engine();
    if (const auto cable = canvas.selectedConnectionID()) {
        engine.setGraph(ConnectionRules::removingConnection(engine.graph(), *cable));
        canvas.setSelectedConnectionID(std::nullopt);
        return true;
    }
    if (const auto node = canvas.selectedNodeID()) {
        ops_.deleteNode(*node);
        return true;
    }
    return false;
}

// The window's one "0" handler: the inspector beside the canvas has no key
// handler of its own, so one press switches the node exactly once.
bool CanvasKeyCommands::toggleEnabled()
{
    const CanvasState& canvas = ops_.canvas();
    GraphEngine& engine = ops_.engine();
    std::optional<Graph> changed;
    if (const auto node = canvas.selectedNodeID()) changed = CanvasGraphEdits::togglingNode(engine.graph(), *node);
    if (changed) HapticFeedback::levelChange();
    if (!changed)
        if (const auto cable = canvas.selectedConnectionID())
            changed = CanvasGraphEdits::togglingConnection(engine.graph(), *cable);
    if (!changed) return false;
    engine.setGraph(std::move(*changed));
    return true;
}

void CanvasKeyCommands::save()
{
    if (saveHandler_) return saveHandler_();
    GraphEngine& engine = ops_.engine();
    if (!engine.activePresetPath().isEmpty()) {
        engine.saveFlow(engine.activePresetPath());
        return;
    }
    QApplication::beep();
    ConsoleLog::write(noPresetLine);
    emit nothingToSave();
}

void CanvasKeyCommands::addUnderPointer(NodeKind::Type type)
{
    const QPointF p = ops_.currentMouseModelPoint(QSizeF(scene_.size()));
    const Point centre = QuickAdd::keyPlacement(type, {p.x(), p.y()});
    ops_.addDefault(type, QPointF(centre.x, centre.y));
}

}  // namespace vantrel
