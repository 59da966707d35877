#include "UI/FilePanels/QtFilePanels.h"

#include <QFileDialog>

namespace vantrel {

namespace {

void present(QFileDialog* dialog, FilePanels::Completion completion)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own panel (the one Vantrel shows wherever the desktop offers no
    // panel of its own) never emits urlSelected; fileSelected comes from it
    // and from a desktop's panel alike, for local files only, which is all
    // the callers read and write.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [completion = std::move(completion)](const QString& file) {
                         if (!file.isEmpty()) completion(QUrl::fromLocalFile(file));
                     });
    dialog->open();
}

}  // namespace

QtFilePanels& QtFilePanels::shared()
{
    static QtFilePanels panels;
    return panels;
}

void QtFilePanels::chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter,
                                    Completion completion)
{
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(nameFilter);
    present(dialog, std::move(completion));
}

void QtFilePanels::chooseSaveLocation(QWidget* parent, const QString& title, const QString& nameFilter,
                                      const QString& proposedName, Completion completion)
{
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(nameFilter);
    dialog->selectFile(proposedName);
    present(dialog, std::move(completion));
}

void QtFilePanels::chooseFolder(QWidget* parent, const QString& prompt, Completion completion)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, prompt);
    present(dialog, std::move(completion));
}

}  // namespace vantrel
