#pragma once

#include <QObject>

#include <memory>

namespace vantrel {

class CanvasContextMenu;
class CanvasEditOperations;
class CanvasKeyCommands;
class CanvasPointerEditor;
class CanvasScene;
class NodeDefaults;

// Makes a canvas scene editable: selecting and dragging nodes, drawing,
// pulling and lifting connections, the context menu and the keyboard
// shortcuts. It lives as long as the scene it edits.
class CanvasEditor : public QObject {
    Q_OBJECT

public:
    // `defaults` holds what "Set as Default" stores and quick-add reads
    // (the user's defaults unless given).
    explicit CanvasEditor(CanvasScene& scene, NodeDefaults* defaults = nullptr);
    ~CanvasEditor() override;

    CanvasEditOperations& operations() const { return *operations_; }
    CanvasContextMenu& contextMenu() const { return *menu_; }
    CanvasKeyCommands& keyCommands() const { return *keys_; }

private:
    std::unique_ptr<CanvasEditOperations> operations_;
    CanvasContextMenu* menu_;
    CanvasPointerEditor* pointer_;
    CanvasKeyCommands* keys_;
};

}  // namespace vantrel
