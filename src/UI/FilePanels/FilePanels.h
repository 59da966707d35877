#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace vantrel {

// Open and save panels shown modelessly: the callback runs only when the
// user confirms a local file; a cancelled panel calls nothing. The
// application uses QtFilePanels; tests answer in place of the user.
class FilePanels {
public:
    using Completion = std::function<void(const QUrl& file)>;

    virtual ~FilePanels() = default;

    // One existing file matching `nameFilter` (for example "JSON (*.json)").
    virtual void chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter,
                                  Completion completion) = 0;
    // Where to write a file. `proposedName` must already be a plain file
    // name (see ProposedFileName).
    virtual void chooseSaveLocation(QWidget* parent, const QString& title, const QString& nameFilter,
                                    const QString& proposedName, Completion completion) = 0;
    // One existing folder; `prompt` is the confirm button's title.
    virtual void chooseFolder(QWidget* parent, const QString& prompt, Completion completion) = 0;
};

}  // namespace vantrel
