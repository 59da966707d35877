#pragma once

#include <QWidget>

class QAbstractButton;

namespace vantrel {

class GraphEngine;
class ReadableBorderedButton;
class SymbolLabel;

// The active preset in the toolbar: its name, "Edited" while the canvas
// holds changes not saved in it, and "Revert to Saved", which loads the
// preset file again (undo brings the changes back). "No Preset" while none
// is active: the canvas is kept all the same, as the working graph. Short
// of room, the name shortens with an ellipsis and "Revert to Saved" shows
// its symbol alone (its text becomes its tool tip).
class ActivePresetView : public QWidget {
    Q_OBJECT

public:
    static inline const QString noPresetText = QStringLiteral("No Preset");
    static inline const QString editedText = QStringLiteral("Edited");
    static inline const QString revertText = QStringLiteral("Revert to Saved");

    explicit ActivePresetView(GraphEngine& engine, QWidget* parent = nullptr);

    // The name shown for the preset at `path`: its file name without ".json".
    static QString presetName(const QString& path);

    // What it shows now.
    QString shownName() const;
    bool showsEdited() const;
    QAbstractButton* revertButton() const;

    // As wide as the name and "Revert to Saved" whole; at least as wide as
    // "Edited" and the way back's symbol.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // The width of the line that shows the unsaved changes; none while hidden.
    int changesWidth(bool revertSymbolOnly) const;
    int widthAround(int line) const;
    void fitRevert();

    GraphEngine& engine_;
    SymbolLabel* name_;
    SymbolLabel* none_;
    SymbolLabel* edited_;
    ReadableBorderedButton* revert_;
};

}  // namespace vantrel
