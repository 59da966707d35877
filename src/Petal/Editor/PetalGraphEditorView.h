#pragma once

#include "Core/Uuid.h"
#include "Petal/Editor/PetalGraphEditorServices.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace vantrel {

class CanvasEditor;
class CanvasState;
class GraphEngine;
class InspectorView;
class NodeCanvasView;
class NodeLibraryView;
class PetalGraphFile;
class PetalGraphToolbar;
class PresetConfirmation;
class SheetOverlay;
class SidePanelSlot;
class UndoManager;
class UpdateChecker;

// The content of the "petal-graph" window: the flow graph of one Petal entry
// in the main window's node library, canvas and inspector, on an engine of
// its own that edits but never listens to input or runs anything. The
// entry's graph is loaded when the view first comes on screen and written
// only by "Save" (or Ctrl+S), always as the bare graph the Petal runtime
// runs. Each entry gets a view of its own; closing it drops unsaved edits.
class PetalGraphEditorView : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 980;
    static constexpr int minimumHeight = 640;
    // The side panels' widths: start, least and most.
    static constexpr double libraryWidth = 220, libraryMinimum = 150, libraryMaximum = 400;
    static constexpr double inspectorWidth = 300, inspectorMinimum = 220, inspectorMaximum = 420;

    PetalGraphEditorView(PetalGraphEditorServices services, const Uuid& entryID, std::string entryName,
                         QWidget* parent = nullptr);
    ~PetalGraphEditorView() override;

    const Uuid& entryID() const { return entryID_; }
    const std::string& entryName() const { return entryName_; }
    // The same entry under a changed name: shown at once, used for the
    // next starter graph; the graph and its edits stay.
    void setEntryName(std::string name);

    GraphEngine& engine() const { return *engine_; }
    CanvasState& canvas() const { return *canvas_; }
    UndoManager& undoManager() const { return *undo_; }
    UpdateChecker* updateChecker() const { return updates_; }
    PetalGraphFile& file() const { return *file_; }
    PetalGraphToolbar* toolbar() const { return toolbar_; }
    SidePanelSlot* librarySlot() const { return library_; }
    SidePanelSlot* inspectorSlot() const { return inspector_; }
    NodeLibraryView* library() const { return libraryView_; }
    NodeCanvasView* canvasView() const { return canvasView_; }
    CanvasEditor* canvasEditor() const { return canvasEditor_; }
    InspectorView* inspector() const { return inspectorView_; }
    // The question before a save replaces a file that did not load; none
    // while it is not asked.
    PresetConfirmation* replaceConfirmation() const;

    // "Save": asks first when the file failed to load, else saves at once.
    void requestSave();
    // "Reset View": zoom 1 and no pan.
    void resetView();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void askBeforeReplacing();
    void closeSheet();

    Uuid entryID_;
    std::string entryName_;
    GraphEngine* engine_;
    CanvasState* canvas_;
    UndoManager* undo_;
    UpdateChecker* updates_ = nullptr;
    PetalGraphFile* file_;
    PetalGraphToolbar* toolbar_;
    NodeLibraryView* libraryView_;
    SidePanelSlot* library_;
    NodeCanvasView* canvasView_;
    CanvasEditor* canvasEditor_;
    InspectorView* inspectorView_;
    SidePanelSlot* inspector_;
    QPointer<SheetOverlay> sheet_;
    bool loaded_ = false;
};

}  // namespace vantrel
