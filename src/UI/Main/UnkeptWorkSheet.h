#pragma once

#include "UI/Toolbar/SheetCard.h"

#include <functional>

class QLabel;

namespace vantrel {

class FilePanels;
class GraphEngine;
class SheetOverlay;

// Asked before Vantrel quits while the canvas is not kept (the working
// graph could not be written: the disk is full, a folder is in its place,
// the graph is larger than a read takes): what could not be kept and why,
// then "Keep Editing", "Save Elsewhere…" and "Quit Anyway". "Keep Editing"
// takes the keyboard, so that a stray Return loses nothing.
class UnkeptWorkSheet : public SheetCard {
    Q_OBJECT

public:
    static const QString sheetTitle;

    // `file` is where the canvas is kept; `reason` why it could not be.
    UnkeptWorkSheet(const QString& file, const QString& reason, QWidget* parent = nullptr);

    static QString message(const QString& file, const QString& reason);

    QAbstractButton* saveElsewhereButton() const { return saveElsewhere_; }
    // The line under the message after a save elsewhere that failed.
    QLabel* statusLabel() const { return status_; }

    // Asks over `host`, saying `reason`. "Save Elsewhere…" offers a save
    // panel for a preset file; once the engine has written it, `quit` runs;
    // a save that fails says why in the sheet, which stays. "Quit Anyway"
    // runs `quit`. "Keep Editing" and Escape only close the sheet, which
    // deletes itself once closed.
    static SheetOverlay* ask(QWidget* host, const QString& reason, GraphEngine& engine, FilePanels& panels,
                             std::function<void()> quit);

signals:
    void saveElsewhereRequested();
    void quitRequested();

private:
    QAbstractButton* saveElsewhere_;
    QLabel* status_;
};

}  // namespace vantrel
