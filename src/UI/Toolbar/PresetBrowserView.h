#pragma once

#include "UI/Toolbar/PresetBrowserModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QListView;
class QMenu;
class QStackedLayout;

namespace vantrel {

class ContentUnavailableView;
class GraphEngine;
class LineLimitedLabel;
class MenuPickerButton;
class PresetConfirmation;
class PresetDetailPane;
class PresetListModel;
class SaveGraphPresetDialog;
class SheetCard;
class SheetOverlay;

// The content of the toolbar's "Graph Presets" popover: a header with the
// sort menu, "Refresh" and "Save Current Graph"; the searchable list of
// presets beside the selected preset's details (or, with no presets, an
// invitation to save the first); and the line that reports the last action.
// Save, rename and the two confirmations open as sheets over the browser.
// The toolbar makes a new browser each time the popover opens.
class PresetBrowserView : public QWidget {
    Q_OBJECT

public:
    using PresetSort = vantrel::PresetSort;
    static constexpr int fixedWidth = 680;
    static constexpr int fixedHeight = 480;

    explicit PresetBrowserView(GraphEngine& engine, QWidget* parent = nullptr);
    ~PresetBrowserView() override;

    PresetBrowserModel& model() { return model_; }

    // The requests behind the browser's controls.
    void requestSave(bool prefillGraphName);
    void requestOverwrite(const GraphPresetInfo& preset);
    void requestRename(const GraphPresetInfo& preset);
    void requestTrash(const GraphPresetInfo& preset);
    void openPreset(const GraphPresetInfo& preset);
    // The context menu of a shown row.
    QMenu* rowMenu(const GraphPresetInfo& preset);

    // Parts, for the tests.
    QAbstractButton* headerButton(const QString& text) const;
    MenuPickerButton* sortPicker() const { return sort_; }
    QLineEdit* searchField() const;
    QListView* list() const { return list_; }
    PresetListModel* listModel() const { return rows_; }
    PresetDetailPane* detailPane() const { return detail_; }
    ContentUnavailableView* emptyState() const { return empty_; }
    ContentUnavailableView* noMatches() const { return noMatches_; }
    bool showsEmptyState() const;
    bool showsNoMatches() const;
    // The report line's whole text; empty while hidden.
    QString messageText() const;
    LineLimitedLabel* messageLabel() const { return message_; }
    SaveGraphPresetDialog* saveDialog() const;
    SaveGraphPresetDialog* renameDialog() const;
    PresetConfirmation* confirmation() const;

signals:
    // The browser asks the popover that shows it to close.
    void dismissRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildBrowser();
    void rebuild();
    void showMessage();
    void selectRowOfSelection();
    std::optional<GraphPresetInfo> presetAtRow(int row) const;
    // Shows the card as a sheet held in `slot` (replacing the one there);
    // its "Cancel" and Escape close it.
    void presentSheet(QPointer<SheetOverlay>& slot, SheetCard* card);
    void closeSheet(QPointer<SheetOverlay>& sheet);
    // A save or rename sheet: its field keeps `name` up to date and hands
    // the trimmed name to `onName`.
    void presentNameSheet(QPointer<SheetOverlay>& slot, const QString& title, const QString& action, QString& name,
                          std::function<void(const QString&)> onName);
    void confirm(const QString& title, const QString& message, const QString& action,
                 std::function<void()> onConfirm);
    void dismiss();

    PresetBrowserModel model_;
    QString newPresetName_;
    QString renameName_;
    QWidget* body_;
    QStackedLayout* content_;
    ContentUnavailableView* empty_;
    QWidget* browser_ = nullptr;
    MenuPickerButton* sort_ = nullptr;
    QList<QAbstractButton*> headerButtons_;
    QWidget* searchRow_ = nullptr;
    QStackedLayout* listStack_ = nullptr;
    QListView* list_ = nullptr;
    PresetListModel* rows_ = nullptr;
    ContentUnavailableView* noMatches_ = nullptr;
    PresetDetailPane* detail_ = nullptr;
    QWidget* messageDivider_;
    LineLimitedLabel* message_;
    QPointer<SheetOverlay> saveSheet_;
    QPointer<SheetOverlay> renameSheet_;
    QPointer<SheetOverlay> confirmSheet_;
    bool syncingSelection_ = false;
};

}  // namespace vantrel
