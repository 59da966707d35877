// Installed as the README says (cmake --install to a prefix), Vantrel is a
// program of the desktop: the program, its modules, the desktop entry and
// the icons in the freedesktop folders; the entry is valid and found by its
// id, and the program it starts finds its modules in the prefix (never in
// the build tree), runs a note's action and keeps its files where the
// README's reset steps look for them.
#include "Core/Graph.h"
#include "Core/ModifierFlags.h"
#include "Platform/Freedesktop/DesktopEntryLocator.h"
#include "Platform/Freedesktop/DesktopExecLine.h"
#include "Support/KeyProbe.h"
#include "Support/RunningVantrel.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

using namespace vantrel;

namespace {

// The files an install puts below its prefix, as GNUInstallDirs names the
// folders of this build.
std::set<QString> expectedFiles()
{
    const QString bin = QStringLiteral(VANTREL_INSTALL_BINDIR);
    const QString modules = QStringLiteral(VANTREL_MODULE_INSTALL_DIR);
    const QString share = QStringLiteral(VANTREL_INSTALL_DATADIR);
    std::set<QString> files{bin + "/vantrel",
                            modules + "/vantrel-midi.so",
                            modules + "/vantrel-touchpad.so",
                            modules + "/vantrel-x11-input.so",
                            share + "/applications/vantrel.desktop"};
    for (const int size : {36, 72, 256, 512})
        files.insert(share + QStringLiteral("/icons/hicolor/%1x%1/apps/vantrel.png").arg(size));
    return files;
}

// Every file below `folder`, by its path relative to it.
std::set<QString> filesBelow(const QString& folder)
{
    std::set<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

std::string listed(const std::set<QString>& files)
{
    std::string text;
    for (const QString& file : files) text += "  " + file.toStdString() + "\n";
    return text;
}

struct CommandResult {
    bool finished = false;
    int exitCode = -1;
    std::string output;
};

// Runs a command to its end.
CommandResult runCommand(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    CommandResult result;
    result.finished = process.waitForFinished(120'000);
    if (!result.finished) process.kill();
    process.waitForFinished();
    result.output = process.readAll().toStdString();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// An install of this build to a prefix of its own, once for every case. The
// prefix's path holds a space and characters that the Exec key of the
// desktop entry reserves or escapes, as a user's folder may: the entry must
// quote them so that its program is this one.
class Install : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid()) return;
        prefix_ = folder_->filePath(QStringLiteral("Vantrel's \"prefix\" (100% $HOME)"));
        // The default component only: a component install keeps its list of
        // files in a manifest of its own, install_manifest_Unspecified.txt,
        // and leaves install_manifest.txt, the list of the user's own
        // install that the README's uninstall step reads, as it was.
        const CommandResult install =
            runCommand(QStringLiteral(VANTREL_CMAKE_COMMAND), {"--install", QStringLiteral(VANTREL_BUILD_DIR), "--prefix",
                                                               prefix_, "--strip", "--component", "Unspecified"});
        log_ = install.output;
        installed_ = install.finished && install.exitCode == 0;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed:\n" << log_; }

    static QString prefixed(const QString& path) { return QDir(prefix_).filePath(path); }
    static QString desktopEntryPath()
    {
        return prefixed(QStringLiteral(VANTREL_INSTALL_DATADIR "/applications/vantrel.desktop"));
    }

    // The entry as a desktop finds it: by its id in the application folders
    // of the XDG data folders, here the prefix's share folder.
    static std::optional<DesktopEntry> entryFoundInTheMenu()
    {
        const std::optional<QByteArray> before =
            qEnvironmentVariableIsSet("XDG_DATA_DIRS") ? std::optional(qgetenv("XDG_DATA_DIRS")) : std::nullopt;
        qputenv("XDG_DATA_DIRS", prefixed(QStringLiteral(VANTREL_INSTALL_DATADIR)).toLocal8Bit());
        std::optional<DesktopEntry> entry = DesktopEntryLocator::find(QStringLiteral("vantrel"));
        if (before)
            qputenv("XDG_DATA_DIRS", *before);
        else
            qunsetenv("XDG_DATA_DIRS");
        return entry;
    }

    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline QString prefix_;
    static inline std::string log_;
    static inline bool installed_ = false;
};

TEST_F(Install, PutsTheProgramItsModulesTheDesktopEntryAndTheIconsInTheFreedesktopFolders)
{
    EXPECT_EQ(filesBelow(prefix_), expectedFiles())
        << "installed:\n" << listed(filesBelow(prefix_)) << "expected:\n" << listed(expectedFiles()) << log_;
    EXPECT_TRUE(QFileInfo(prefixed(QStringLiteral(VANTREL_INSTALL_BINDIR "/vantrel"))).isExecutable());

    // Each icon is the size of the theme folder it is in.
    for (const int size : {36, 72, 256, 512}) {
        const QString theme = prefixed(QStringLiteral(VANTREL_INSTALL_DATADIR "/icons/hicolor"));
        const QImage icon(QStringLiteral("%1/%2x%2/apps/vantrel.png").arg(theme).arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
}

// What the README's uninstall step removes: the install's manifest lists
// every installed file, and nothing else.
TEST_F(Install, ItsManifestListsEveryInstalledFile)
{
    QFile manifest(QStringLiteral(VANTREL_BUILD_DIR "/install_manifest_Unspecified.txt"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<QString> listedFiles;
    for (const QByteArray& line : manifest.readAll().split('\n'))
        if (!line.isEmpty()) listedFiles.insert(QDir(prefix_).relativeFilePath(QString::fromLocal8Bit(line)));
    EXPECT_EQ(listedFiles, filesBelow(prefix_)) << "listed:\n" << listed(listedFiles);
}

// The README says how large the installed program is, its modules with it;
// the figure holds for this build, to the megabyte it names.
TEST_F(Install, TakesAsMuchRoomAsTheReadmeSays)
{
    if (!VANTREL_ORDINARY_BUILD) GTEST_SKIP() << "the README speaks of the ordinary build, not of this one";
    QFile readme(QStringLiteral(VANTREL_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("the installed program and its modules take (\\d+(?:\\.\\d+)?) MB"))
            .match(text);
    ASSERT_TRUE(said.hasMatch()) << "the README does not say how large the installed program is";

    qint64 bytes = 0;
    for (const QString& file : expectedFiles())
        if (file.startsWith(QStringLiteral(VANTREL_INSTALL_BINDIR "/")) || file.endsWith(QStringLiteral(".so")))
            bytes += QFileInfo(prefixed(file)).size();
    const double megabytes = static_cast<double>(bytes) / 1e6;
    // The program grows and shrinks a little with every change: the figure
    // holds while it is within a twentieth of what this build installs.
    const double saidMegabytes = said.captured(1).toDouble();
    EXPECT_LE(std::abs(megabytes - saidMegabytes), saidMegabytes / 20)
        << "installed: " << megabytes << " MB; the README says " << saidMegabytes << " MB";
}

TEST_F(Install, TheDesktopEntryIsValidAndStartsTheInstalledProgram)
{
    const CommandResult validation = runCommand(QStringLiteral("desktop-file-validate"), {desktopEntryPath()});
    ASSERT_TRUE(validation.finished) << "desktop-file-validate did not run (scripts/ install desktop-file-utils)";
    EXPECT_EQ(validation.exitCode, 0) << validation.output;
    EXPECT_EQ(validation.output, "") << "errors, warnings or hints";

    const std::optional<DesktopEntry> entry = entryFoundInTheMenu();
    ASSERT_TRUE(entry) << "no usable entry \"vantrel\" in "
                       << prefixed(QStringLiteral(VANTREL_INSTALL_DATADIR)).toStdString();
    EXPECT_EQ(entry->name, QStringLiteral("Vantrel"));
    EXPECT_EQ(entry->icon, QStringLiteral("vantrel"));
    EXPECT_FALSE(entry->terminal);
    const std::optional<QStringList> arguments = DesktopExecLine::arguments(*entry);
    ASSERT_TRUE(arguments) << entry->exec.toStdString();
    // The full path, so that the menu starts it whether or not the
    // prefix's bin folder is on the session's PATH.
    EXPECT_EQ(*arguments, QStringList{prefixed(QStringLiteral(VANTREL_INSTALL_BINDIR "/vantrel"))});
}

// Started as the menu starts it, the installed program loads its modules
// from the prefix, and a note from another MIDI program types a key
// combination through them. What it keeps for the user lies in the two
// folders that resetting removes.
TEST_F(Install, TheInstalledProgramFindsItsModulesAndANoteRunsItsAction)
{
    std::string skipReason;
    bool failInstead = false;
    const auto systems = test::testSystems(skipReason, failInstead);
    if (!systems) {
        if (failInstead) FAIL() << skipReason;
        GTEST_SKIP() << skipReason;
    }
    const std::optional<DesktopEntry> entry = entryFoundInTheMenu();
    ASSERT_TRUE(entry);
    const std::optional<QStringList> arguments = DesktopExecLine::arguments(*entry);
    ASSERT_TRUE(arguments && arguments->size() == 1);

    // The note-on of E on channel 1 types Shift+Super+K.
    const KeyCombo combo{40, ModifierFlags::command | ModifierFlags::shift};
    const Graph graph = test::triggerToActionGraph("Installed", TriggerDefinition{MidiDescriptor{0, 0x90, 64}, "Note"},
                                                   ActionDefinition{OutputType::Key{combo}, "Key", {}});
    test::KeyProbe probe(systems->display);
    ASSERT_TRUE(probe.isWatching());
    test::RunningVantrel app(arguments->front(), systems->display, *systems->api, graph);
    ASSERT_TRUE(app.listening()) << "the installed program did not connect to the test port:\n" << app.output();

    // Every module is mapped from the prefix's module folder.
    const QString moduleFolder = prefixed(QStringLiteral(VANTREL_MODULE_INSTALL_DIR));
    for (const char* module : {"vantrel-x11-input.so", "vantrel-midi.so", "vantrel-touchpad.so"}) {
        const QString path = QDir(moduleFolder).filePath(QString::fromLatin1(module));
        EXPECT_TRUE(test::waitFor([&] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(app.pid()));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path.toLocal8Bit());
        })) << module << " is not mapped from " << moduleFolder.toStdString() << "; output:\n" << app.output();
    }

    app.playNote(64);
    const bool arrived = test::waitFor([&] { return probe.saw(combo); });
    if (arrived) {
        EXPECT_TRUE(test::waitFor([&] { return probe.modifiersUp(); }));  // the key sender's releases
    }
    EXPECT_TRUE(arrived) << "the note's key combination never reached the other client; output:\n" << app.output();

    app.quit();
    EXPECT_EQ(app.output().find(" is off: "), std::string::npos) << "a module was not found:\n" << app.output();
    for (const QString& file : filesBelow(app.home().path()))
        EXPECT_TRUE(file.startsWith(".local/share/Vantrel/") || file.startsWith(".config/Vantrel/"))
            << file.toStdString() << " is outside the folders that resetting removes";
}

}  // namespace
