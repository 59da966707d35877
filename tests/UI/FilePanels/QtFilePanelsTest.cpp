#include "UI/FilePanels/QtFilePanels.h"

#include "Support/FileDialogAnswer.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vantrel {
namespace {

// Each panel shown by the application hands the file the user confirmed to
// its caller: a name typed into Qt's own panel (with a space, as the names
// it proposes have) and Return.
TEST(QtFilePanels, EachPanelHandsTheConfirmedFileToItsCaller)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath("Dark Theme.json");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString subfolder = folder.filePath("Some Folder");
    ASSERT_TRUE(QDir().mkpath(subfolder));

    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    QtFilePanels& panels = QtFilePanels::shared();

    struct Panel {
        const char* what;
        std::function<void(FilePanels::Completion)> show;
        QString answer;
    };
    const Panel cases[] = {
        {"a save location, a new file",
         [&](FilePanels::Completion done) {
             panels.chooseSaveLocation(&window, "Save Elsewhere", "JSON (*.json)", "Untitled Graph.json",
                                       std::move(done));
         },
         folder.filePath("Kept Canvas.json")},
        {"a file to open",
         [&](FilePanels::Completion done) {
             panels.chooseFileToOpen(&window, "Import Theme", "JSON (*.json)", std::move(done));
         },
         existing},
        {"a folder",
         [&](FilePanels::Completion done) { panels.chooseFolder(&window, "Select", std::move(done)); }, subfolder},
    };
    for (const Panel& panel : cases) {
        SCOPED_TRACE(panel.what);
        std::optional<QUrl> chosen;
        int calls = 0;
        panel.show([&](const QUrl& file) {
            chosen = file;
            ++calls;
        });
        ASSERT_TRUE(test::answerFileDialog(panel.answer)) << "no panel opened";
        EXPECT_TRUE(test::waitFor([&] { return calls > 0; })) << "the confirmed file never reached the caller";
        ASSERT_TRUE(chosen.has_value());
        EXPECT_TRUE(chosen->isLocalFile()) << chosen->toString().toStdString();
        EXPECT_EQ(chosen->toLocalFile(), panel.answer);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(test::waitFor([] { return test::shownFileDialog(std::chrono::milliseconds(0)) == nullptr; }));
    }
}

}  // namespace
}  // namespace vantrel
