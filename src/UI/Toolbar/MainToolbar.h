#pragma once

#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/PopoverFrame.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantrel {

class ActivePresetView;
class CanvasState;
class GraphEngine;
class Graph;
class GraphNameField;
class PresetConfirmation;
class SheetOverlay;
class SnapSwitch;
class ToolbarButton;
class TitleButton;
class ToolbarLayout;
class ZoomControl;

// The row of controls across the top of a main window: the info popover,
// CSV import, preset save and load, the snap switch, the preset browser,
// zoom, reset view, clear, the active preset (with its unsaved changes),
// the graph's name and the settings sheet. A narrow window shortens names,
// shows symbols without captions, and wraps the groups of controls onto more
// rows (ToolbarLayout), so that every control stays whole. It keeps
// no document state: every control reads or writes the engine or the
// window's canvas state.
class MainToolbar : public QWidget {
    Q_OBJECT

public:
    // Builds the content of a popover or sheet that another part of the
    // application supplies (the preset browser, the settings sheet). The
    // preset browser's is built anew each time its popover opens.
    using ContentFactory = std::function<QWidget*(QWidget* parent)>;

    MainToolbar(GraphEngine& engine, CanvasState& canvas, QWidget* parent = nullptr);

    void setPresetBrowserFactory(ContentFactory factory) { presetBrowserFactory_ = std::move(factory); }
    void setSettingsFactory(ContentFactory factory) { settingsFactory_ = std::move(factory); }

    // The name a save panel proposes: the graph's name as a plain base name,
    // "Untitled Flow" when that is empty.
    static QString proposedSaveName(const Graph& graph);

    // The controls' actions.
    void toggleInfoPopover();
    void togglePresetBrowser();
    void showImportPanel();
    void showSavePanel();
    void showLoadPanel();
    // Springs back to zoom 1 and pan (0, 0).
    void resetView();
    // Asks first ("Clear Canvas", a sheet over the window's content); only
    // "Clear" empties the graph and puts the view back at zoom 1 and pan
    // (0, 0) at once (stopping any spring).
    void clearGraph();
    void showSettings();

    bool isInfoPopoverShown() const;
    bool isPresetBrowserShown() const;
    // The open preset browser popover; none while closed.
    PopoverFrame* presetBrowser() const { return presetBrowser_; }
    InfoPopover* infoPopover() const { return infoPopover_; }
    // Both popovers while they exist, shown or not.
    QList<QWidget*> popovers() const;
    // The open "Clear Canvas" question; none while none is asked.
    PresetConfirmation* clearConfirmation() const;
    TitleButton* titleButton() const { return title_; }
    ZoomControl* zoomControl() const { return zoom_; }
    SnapSwitch* snapSwitch() const { return snap_; }
    GraphNameField* nameField() const { return name_; }
    ActivePresetView* activePreset() const { return preset_; }
    ToolbarButton* button(const QString& caption) const;
    ToolbarLayout* rows() const { return rows_; }

signals:
    // A popover was made; it shows right after.
    void popoverMade(QWidget* popover);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraphEngine& engine_;
    CanvasState& canvas_;
    ToolbarLayout* rows_ = nullptr;
    TitleButton* title_;
    SnapSwitch* snap_;
    ZoomControl* zoom_;
    GraphNameField* name_;
    ActivePresetView* preset_;
    QList<ToolbarButton*> buttons_;
    QPointer<InfoPopover> infoPopover_;
    QPointer<PopoverFrame> presetBrowser_;
    QPointer<SheetOverlay> clearSheet_;
    ContentFactory presetBrowserFactory_;
    ContentFactory settingsFactory_;
};

}  // namespace vantrel
