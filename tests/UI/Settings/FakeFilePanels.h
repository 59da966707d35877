#pragma once

#include "UI/FilePanels/FilePanels.h"

namespace vantrel::test {

// Answers file panels in place of the user: the test sees what a panel was
// asked to show and then confirms a file or cancels.
class FakeFilePanels : public FilePanels {
public:
    void chooseFileToOpen(QWidget*, const QString& title, const QString& nameFilter, Completion completion) override
    {
        lastTitle = title;
        lastFilter = nameFilter;
        lastProposedName.clear();
        pending = std::move(completion);
        ++shown;
    }
    void chooseSaveLocation(QWidget*, const QString& title, const QString& nameFilter, const QString& proposedName,
                            Completion completion) override
    {
        lastTitle = title;
        lastFilter = nameFilter;
        lastProposedName = proposedName;
        pending = std::move(completion);
        ++shown;
    }

    void chooseFolder(QWidget*, const QString& prompt, Completion completion) override
    {
        lastTitle = prompt;
        lastFilter.clear();
        lastProposedName.clear();
        pending = std::move(completion);
        ++shown;
    }

    void confirm(const QString& path)
    {
        auto completion = std::move(pending);
        pending = {};
        if (completion) completion(QUrl::fromLocalFile(path));
    }
    void cancel() { pending = {}; }

    int shown = 0;
    QString lastTitle;
    QString lastFilter;
    QString lastProposedName;
    Completion pending;
};

}  // namespace vantrel::test
