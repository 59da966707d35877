#include "UI/Theme/ThemeFile.h"
#include "UI/Theme/ThemeManager.h"

#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Platform/ConsoleLog.h"
#include "Support/ActingAsOrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;

namespace {

ThemeConfig themeNamed(const std::string& name, const ThemeConfig& base = ThemeConfig::themes()[2])
{
    ThemeConfig theme = base;
    theme.name = name;
    return theme;
}

class ThemeManagerTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("Vantrel/Themes"));

    QString inFolder(const QString& name) const { return QDir(folder).filePath(name); }

    void writeText(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    void writeTheme(const QString& path, const ThemeConfig& theme)
    {
        writeText(path, QByteArray::fromStdString(json::writeDocument(theme)));
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static std::vector<std::string> names(const ThemeManager& manager)
    {
        std::vector<std::string> out;
        for (const auto& stored : manager.storedThemes()) out.push_back(stored.theme.name);
        return out;
    }
};

}  // namespace

TEST_F(ThemeManagerTest, FirstStartUsesAppleDarkAndWritesNothing)
{
    ThemeManager manager(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(manager.currentTheme().name, "Apple Dark");
    EXPECT_EQ(manager.currentTheme().colors, ThemeConfig::defaultTheme().colors);
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(manager.storedThemes().isEmpty());
}

TEST_F(ThemeManagerTest, StartsWithTheStoredCurrentThemeOrAppleDark)
{
    const ThemeConfig mine = themeNamed("Mine");
    std::string complete = json::writeDocument(mine);
    std::string noOpacity = complete;
    noOpacity.replace(noOpacity.find(R"(,"opacity":1.0})"), 15, "}");
    std::string noEffect = complete;
    noEffect.replace(noEffect.find(R"(,"cardShadowOpacity":0.3)"), 24, "");
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
        std::string expected;
    };
    const Case cases[] = {
        {"complete", QByteArray::fromStdString(complete), "Mine"},
        {"a colour without opacity", QByteArray::fromStdString(noOpacity), "Apple Dark"},
        {"an effect missing", QByteArray::fromStdString(noEffect), "Apple Dark"},
        {"not JSON", QByteArray("{"), "Apple Dark"},
        {"empty", QByteArray(), "Apple Dark"},
    };
    for (const auto& c : cases) {
        QFile::remove(inFolder("current.json"));
        if (c.file) writeText(inFolder("current.json"), *c.file);
        ThemeManager manager(folder);
        EXPECT_EQ(manager.currentTheme().name, c.expected) << c.what;
        // The file is left as it was.
        EXPECT_EQ(contents(inFolder("current.json")), c.file.value_or(QByteArray())) << c.what;
    }
}

TEST_F(ThemeManagerTest, ListsOnlyReadableThemeFilesOfTheFolder)
{
    writeTheme(inFolder("Dark.JSON"), themeNamed("Dark"));
    writeTheme(inFolder("light.json"), themeNamed("Light"));
    writeTheme(inFolder(".hidden.json"), themeNamed("Hidden"));
    writeTheme(inFolder("current.json"), themeNamed("Current"));
    writeTheme(inFolder("CURRENT.JSON"), themeNamed("Current upper"));
    writeTheme(inFolder("theme.txt"), themeNamed("Text"));
    writeTheme(inFolder("noextension"), themeNamed("None"));
    QDir().mkpath(inFolder("folder.json"));
    writeText(inFolder("broken.json"), "{\"name\":\"Broken\"}");
    writeText(inFolder("garbage.json"), "not json at all");
    // Larger than a theme file may be, though it starts like one.
    writeText(inFolder("huge.json"), QByteArray::fromStdString(json::writeDocument(themeNamed("Huge")))
                                         + QByteArray(ThemeFile::maximumSize, ' '));
    ASSERT_EQ(::symlink("/nonexistent/gone.json", inFolder("dangling.json").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::mkfifo(inFolder("pipe.json").toLocal8Bit().constData(), 0600), 0);
    // A link to a theme file is listed like the file.
    writeTheme(root.filePath("elsewhere.json"), themeNamed("Linked"));
    ASSERT_EQ(::symlink(root.filePath("elsewhere.json").toLocal8Bit().constData(),
                        inFolder("link.json").toLocal8Bit().constData()),
              0);

    ThemeManager manager(folder);
    EXPECT_EQ(names(manager), (std::vector<std::string>{"Dark", "Hidden", "Light", "Linked"}));
    for (const auto& stored : manager.storedThemes()) {
        EXPECT_TRUE(stored.url.isLocalFile());
        EXPECT_EQ(stored.id(), stored.url.toLocalFile());
    }
}

TEST_F(ThemeManagerTest, AFileThatCannotBeOpenedIsSkipped)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    writeTheme(inFolder("locked.json"), themeNamed("Locked"));
    QFile::setPermissions(inFolder("locked.json"), QFileDevice::Permissions());
    writeTheme(inFolder("open.json"), themeNamed("Open"));
    ThemeManager manager(folder);
    EXPECT_EQ(names(manager), (std::vector<std::string>{"Open"}));
}

TEST_F(ThemeManagerTest, SortsByNameIgnoringCaseAndKeepsTiesInFileOrder)
{
    writeTheme(inFolder("1.json"), themeNamed("Banana"));
    writeTheme(inFolder("2.json"), themeNamed("apple"));
    writeTheme(inFolder("3.json"), themeNamed("cherry"));
    writeTheme(inFolder("b-twin.json"), themeNamed("Twin", ThemeConfig::themes()[5]));
    writeTheme(inFolder("a-twin.json"), themeNamed("Twin", ThemeConfig::themes()[6]));
    ThemeManager manager(folder);
    EXPECT_EQ(names(manager), (std::vector<std::string>{"apple", "Banana", "cherry", "Twin", "Twin"}));
    EXPECT_TRUE(manager.storedThemes()[3].url.toLocalFile().endsWith(QStringLiteral("a-twin.json")));
    EXPECT_TRUE(manager.storedThemes()[4].url.toLocalFile().endsWith(QStringLiteral("b-twin.json")));
    EXPECT_EQ(manager.storedThemes()[3].theme.colors, ThemeConfig::themes()[6].colors);

    const QList<QUrl> urls = manager.listAvailableThemes();
    ASSERT_EQ(urls.size(), manager.storedThemes().size());
    for (qsizetype i = 0; i < urls.size(); ++i) EXPECT_EQ(urls[i], manager.storedThemes()[i].url);
}

TEST_F(ThemeManagerTest, StoredThemesAreEqualOnlyWithTheSameFile)
{
    const QUrl a = QUrl::fromLocalFile(inFolder("a.json"));
    const QUrl b = QUrl::fromLocalFile(inFolder("b.json"));
    const ThemeConfig one = themeNamed("Same", ThemeConfig::themes()[1]);
    const ThemeConfig other = themeNamed("Same", ThemeConfig::themes()[2]);
    EXPECT_TRUE((ThemeManager::StoredTheme{a, one} == ThemeManager::StoredTheme{a, other}));
    EXPECT_FALSE((ThemeManager::StoredTheme{a, one} == ThemeManager::StoredTheme{b, one}));
    EXPECT_FALSE((ThemeManager::StoredTheme{a, one} == ThemeManager::StoredTheme{a, themeNamed("Else")}));
}

TEST_F(ThemeManagerTest, RefreshSeesNewFilesAndAMissingFolderListsNothing)
{
    ThemeManager manager(folder);
    QSignalSpy listed(&manager, &ThemeManager::storedThemesChanged);
    writeTheme(inFolder("new.json"), themeNamed("New"));
    EXPECT_TRUE(manager.storedThemes().isEmpty());
    manager.refreshStoredThemes();
    EXPECT_EQ(names(manager), (std::vector<std::string>{"New"}));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    manager.refreshStoredThemes();
    EXPECT_TRUE(manager.storedThemes().isEmpty());
    EXPECT_EQ(listed.count(), 2);
}

TEST_F(ThemeManagerTest, ApplyingMakesCurrentAndSaves)
{
    ThemeManager manager(folder);
    QSignalSpy changed(&manager, &ThemeManager::currentThemeChanged);
    const ThemeConfig ocean = ThemeConfig::themes()[2];
    EXPECT_TRUE(manager.applyTheme(ocean));
    EXPECT_EQ(manager.currentTheme().name, "Ocean Blue");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(contents(inFolder("current.json")), QByteArray::fromStdString(json::writeDocument(ocean)));
    // A new manager starts with it; the current file is not a stored theme.
    ThemeManager again(folder);
    EXPECT_EQ(again.currentTheme().name, "Ocean Blue");
    EXPECT_EQ(again.currentTheme().colors, ocean.colors);
    EXPECT_TRUE(again.storedThemes().isEmpty());
}

TEST_F(ThemeManagerTest, EveryAssignmentIsAnnouncedEvenWithTheSameName)
{
    ThemeManager manager(folder);
    QSignalSpy changed(&manager, &ThemeManager::currentThemeChanged);
    ThemeConfig edited = manager.currentTheme();
    edited.colors.accent.red = 0.9;
    manager.setCurrentTheme(edited);
    manager.setCurrentTheme(edited);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<ThemeConfig>().colors.accent.red, 0.9);
    EXPECT_EQ(manager.property("currentTheme").value<ThemeConfig>().colors.accent.red, 0.9);
    // Only an explicit save writes it.
    EXPECT_FALSE(QFile::exists(inFolder("current.json")));
}

TEST_F(ThemeManagerTest, ObserversGetTheThemeNowAndLater)
{
    ThemeManager manager(folder);
    std::vector<std::string> seen;
    {
        QObject context;
        manager.observeCurrentTheme(&context, [&seen](const ThemeConfig& theme) { seen.push_back(theme.name); });
        manager.setCurrentTheme(themeNamed("Next"));
    }
    manager.setCurrentTheme(themeNamed("After the observer"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Apple Dark", "Next"}));
}

TEST_F(ThemeManagerTest, ImportingFromOutsideMakesCurrentWithoutListingIt)
{
    ThemeManager manager(folder);
    const QString outside = root.filePath("Downloads/Import.json");
    ThemeConfig imported = themeNamed("Imported");
    imported.colors.panel.red = 1.5;
    imported.colors.panel.green = -0.2;
    writeTheme(outside, imported);
    EXPECT_TRUE(manager.loadTheme(QUrl::fromLocalFile(outside)));
    EXPECT_EQ(manager.currentTheme().name, "Imported");
    EXPECT_EQ(manager.currentTheme().colors.panel.red, 1.5);
    EXPECT_EQ(manager.currentTheme().colors.panel.green, -0.2);
    EXPECT_EQ(contents(inFolder("current.json")), contents(outside));
    EXPECT_TRUE(manager.storedThemes().isEmpty());
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(ThemeManagerTest, ImportingAFileOfTheFolderListsIt)
{
    ThemeManager manager(folder);
    writeTheme(inFolder("kept.json"), themeNamed("Kept"));
    EXPECT_TRUE(manager.loadTheme(QUrl::fromLocalFile(inFolder("kept.json"))));
    EXPECT_EQ(names(manager), (std::vector<std::string>{"Kept"}));
}

TEST_F(ThemeManagerTest, ABadImportChangesNothing)
{
    ThemeManager manager(folder);
    manager.applyTheme(ThemeConfig::themes()[4]);
    const QByteArray saved = contents(inFolder("current.json"));
    QSignalSpy changed(&manager, &ThemeManager::currentThemeChanged);

    std::string incomplete = json::writeDocument(themeNamed("Incomplete"));
    incomplete.replace(incomplete.find(R"("effects":)"), 10, R"("effect":)");
    writeText(root.filePath("incomplete.json"), QByteArray::fromStdString(incomplete));
    writeText(root.filePath("huge.json"), QByteArray::fromStdString(json::writeDocument(themeNamed("Huge")))
                                              + QByteArray(ThemeFile::maximumSize, '\n'));
    QDir().mkpath(root.filePath("folder.json"));
    const QString candidates[] = {root.filePath("incomplete.json"), root.filePath("huge.json"),
                                  root.filePath("folder.json"), root.filePath("missing.json")};
    for (const QString& path : candidates) {
        EXPECT_FALSE(manager.loadTheme(QUrl::fromLocalFile(path))) << path.toStdString();
        EXPECT_EQ(manager.currentTheme().name, "Sunset Orange");
        EXPECT_EQ(contents(inFolder("current.json")), saved);
    }
    EXPECT_FALSE(manager.loadTheme(QUrl(QStringLiteral("https://example.org/theme.json"))));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ThemeManagerTest, AFileJustUnderTheSizeCapIsRead)
{
    ThemeManager manager(folder);
    QByteArray text = QByteArray::fromStdString(json::writeDocument(themeNamed("Padded")));
    text += QByteArray(ThemeFile::maximumSize - text.size(), ' ');
    ASSERT_EQ(text.size(), ThemeFile::maximumSize);
    writeText(root.filePath("padded.json"), text);
    EXPECT_TRUE(manager.loadTheme(QUrl::fromLocalFile(root.filePath("padded.json"))));
    EXPECT_EQ(manager.currentTheme().name, "Padded");
}

TEST_F(ThemeManagerTest, ExportWritesTheCurrentTheme)
{
    ThemeManager manager(folder);
    manager.setCurrentTheme(ThemeConfig::themes()[7]);
    const QString target = root.filePath("Exported.json");
    writeText(target, "old contents");
    EXPECT_TRUE(manager.exportTheme(QUrl::fromLocalFile(target)));
    EXPECT_EQ(contents(target), QByteArray::fromStdString(json::writeDocument(ThemeConfig::themes()[7])));
    // Exported into the folder, it is listed at the next listing.
    EXPECT_TRUE(manager.exportTheme(QUrl::fromLocalFile(inFolder("Crimson.json"))));
    EXPECT_TRUE(manager.storedThemes().isEmpty());
    manager.refreshStoredThemes();
    EXPECT_EQ(names(manager), (std::vector<std::string>{"Crimson Red"}));
}

TEST_F(ThemeManagerTest, AFailedExportLeavesWhatWasThere)
{
    ThemeManager manager(folder);
    QDir().mkpath(root.filePath("taken.json"));
    EXPECT_FALSE(manager.exportTheme(QUrl::fromLocalFile(root.filePath("taken.json"))));
    EXPECT_TRUE(QFileInfo(root.filePath("taken.json")).isDir());
    EXPECT_FALSE(manager.exportTheme(QUrl::fromLocalFile(root.filePath("no/such/folder/x.json"))));
    EXPECT_FALSE(manager.exportTheme(QUrl()));

    const QString target = root.filePath("kept.json");
    writeText(target, "earlier export");
    ThemeConfig broken = manager.currentTheme();
    broken.effects.cardShadowRadius = std::numeric_limits<double>::quiet_NaN();
    manager.setCurrentTheme(broken);
    EXPECT_FALSE(manager.exportTheme(QUrl::fromLocalFile(target)));
    EXPECT_EQ(contents(target), QByteArray("earlier export"));
}

TEST_F(ThemeManagerTest, AFailedSaveLeavesThePreviousCurrentFileWhole)
{
    ThemeManager manager(folder);
    manager.applyTheme(ThemeConfig::themes()[1]);
    const QByteArray saved = contents(inFolder("current.json"));
    ASSERT_FALSE(saved.isEmpty());

    // A theme that cannot be encoded.
    ThemeConfig broken = ThemeConfig::themes()[2];
    broken.colors.accent.red = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(manager.applyTheme(broken));
    EXPECT_EQ(manager.currentTheme().name, "Ocean Blue");
    EXPECT_FALSE(manager.saveTheme());
    EXPECT_EQ(contents(inFolder("current.json")), saved);

    // A write that fails part way: the file size limit stops it after a few
    // bytes.
    manager.setCurrentTheme(ThemeConfig::themes()[3]);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved64 = manager.saveTheme();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved64);
    EXPECT_EQ(contents(inFolder("current.json")), saved);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left behind";

    // The previous theme is still what a new start reads.
    EXPECT_EQ(ThemeManager(folder).currentTheme().name, "Default Dark");
}

TEST_F(ThemeManagerTest, ASaveIntoAReadOnlyFolderLeavesThePreviousFile)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permissions";
    ThemeManager manager(folder);
    manager.applyTheme(ThemeConfig::themes()[1]);
    const QByteArray saved = contents(inFolder("current.json"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    manager.setCurrentTheme(ThemeConfig::themes()[5]);
    EXPECT_FALSE(manager.saveTheme());
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(contents(inFolder("current.json")), saved);
}

TEST_F(ThemeManagerTest, ReReadingTheCurrentFile)
{
    ThemeManager manager(folder);
    EXPECT_FALSE(manager.loadTheme());
    EXPECT_EQ(manager.currentTheme().name, "Apple Dark");
    writeTheme(inFolder("current.json"), themeNamed("Written by hand"));
    EXPECT_TRUE(manager.loadTheme());
    EXPECT_EQ(manager.currentTheme().name, "Written by hand");
    writeText(inFolder("current.json"), "{}");
    EXPECT_FALSE(manager.loadTheme());
    EXPECT_EQ(manager.currentTheme().name, "Written by hand");
}

TEST(ThemeManagerShared, LivesInTheThemesFolderOfThePerUserFolder)
{
    ThemeManager& shared = ThemeManager::shared();
    EXPECT_EQ(&shared, &ThemeManager::shared());
    EXPECT_EQ(shared.themesDirectory(), AppPaths::supportSubdirectory(QStringLiteral("Themes")));
    EXPECT_TRUE(shared.themesDirectory().endsWith(QStringLiteral("/Vantrel/Themes")));
    EXPECT_TRUE(QFileInfo(shared.themesDirectory()).isDir());
    EXPECT_EQ(shared.currentTheme().name, "Apple Dark");
}

TEST_F(ThemeManagerTest, AnUnreadableCurrentThemeIsSaidOnceAndKeptBeforeTheFirstSave)
{
    // It used to be ignored in silence, and replaced by the next save.
    std::vector<std::string> lines;
    const auto previous = ConsoleLog::setSink([&](const std::string& line) { lines.push_back(line); });
    writeText(inFolder("current.json"), "{\"name\": \"Mine\"");

    ThemeManager manager(folder);
    EXPECT_EQ(manager.currentTheme().name, "Apple Dark");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("⚠️ Themes: Could not read " + inFolder("current.json").toStdString() + ": ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("; the default theme is used"), std::string::npos) << lines[0];
    EXPECT_EQ(contents(inFolder("current.json")), "{\"name\": \"Mine\"") << "nothing is written at start";

    EXPECT_TRUE(manager.applyTheme(themeNamed("Chosen")));
    const QStringList kept = QDir(folder).entryList({"current.unreadable-*.json"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(contents(inFolder(kept.front())), "{\"name\": \"Mine\"");
    EXPECT_EQ(ThemeFile::read(inFolder("current.json"))->name, "Chosen");

    EXPECT_TRUE(manager.applyTheme(themeNamed("Again")));
    EXPECT_EQ(QDir(folder).entryList({"current.unreadable-*.json"}, QDir::Files).size(), 1);
    EXPECT_EQ(lines.size(), 2u) << "the first save says where the file was kept";
    ConsoleLog::setSink(previous);
}

// The current theme file the user made read-only was replaced by a rename at
// the next save and unlocked. It is theirs to lock: the save says why (the
// settings sheet shows it), the file stays as it is, and one that cannot be
// read either is not copied aside for a replacement that never comes.
TEST_F(ThemeManagerTest, ACurrentThemeTheUserLockedIsLeftAsItIsAndTheSaveSaysWhy)
{
    struct Case {
        mode_t mode;
        const char* startsWith;  // the theme a start shows
        QString failure;
    };
    const Case cases[] = {
        {0444, "Locked", "Themes/current.json is read-only"},
        {0, "Apple Dark", "Themes/current.json may be neither read nor written"},
    };
    const QByteArray locked = QByteArray::fromStdString(json::writeDocument(themeNamed("Locked")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        writeText(inFolder("current.json"), locked);
        ASSERT_EQ(::chmod(QFile::encodeName(inFolder("current.json")).constData(), c.mode), 0);
        {
            test::ActingAsOrdinaryUser owner(root.path());
            ASSERT_TRUE(owner.holds());
            ThemeManager manager(folder);
            EXPECT_EQ(manager.currentTheme().name, c.startsWith);
            EXPECT_FALSE(manager.applyTheme(themeNamed("Chosen")));
            EXPECT_EQ(manager.saveFailure().value_or("(saved)").toStdString(), c.failure.toStdString());
            EXPECT_EQ(manager.currentTheme().name, "Chosen") << "shown for this session";
        }
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(inFolder("current.json")).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        ASSERT_EQ(::chmod(QFile::encodeName(inFolder("current.json")).constData(), 0644), 0);
        EXPECT_EQ(contents(inFolder("current.json")), locked);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"current.json"})
            << "nothing beside it";
    }
}
