#pragma once

#include "UI/FilePanels/FilePanels.h"

namespace vantrel {

// File panels on QFileDialog, opened window-modal over their parent with
// open(), so the event loop keeps running while they are shown.
class QtFilePanels : public FilePanels {
public:
    static QtFilePanels& shared();

    void chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter,
                          Completion completion) override;
    void chooseSaveLocation(QWidget* parent, const QString& title, const QString& nameFilter,
                            const QString& proposedName, Completion completion) override;
    void chooseFolder(QWidget* parent, const QString& prompt, Completion completion) override;
};

}  // namespace vantrel
