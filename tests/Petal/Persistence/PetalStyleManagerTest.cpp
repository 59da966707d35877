#include "Petal/Persistence/PetalStyleManager.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Petal/Models/PetalAppearance.h"
#include "Platform/ConsoleLog.h"
#include "Support/ActingAsOrdinaryUser.h"
#include "UI/Theme/ThemeManager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>

#include <sys/stat.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

class PetalStyleManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString styles() const { return root.filePath("PetalStyles"); }
    QString currentFile() const { return QDir(styles()).filePath("current.json"); }

    std::unique_ptr<PetalStyleManager> makeManager()
    {
        return std::make_unique<PetalStyleManager>(styles(), themes);
    }
    static ThemeConfig themeNamed(std::string name)
    {
        ThemeConfig theme = ThemeConfig::defaultTheme();
        theme.name = std::move(name);
        return theme;
    }
    void writeStyle(const QString& fileName, const PetalFlowerStyle& style)
    {
        writeFile(fileName, QByteArray::fromStdString(json::writeDocument(style, {.pretty = true})));
    }
    void writeFile(const QString& fileName, const QByteArray& bytes)
    {
        QDir().mkpath(styles());
        QFile file(QDir(styles()).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    PetalFlowerStyle storedCurrent() const
    {
        QFile file(currentFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return json::decodeDocument<PetalFlowerStyle>(file.readAll().toStdString());
    }
    QByteArray currentBytes() const
    {
        QFile file(currentFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static std::vector<std::string> names(const QList<PetalFlowerStyle>& list)
    {
        std::vector<std::string> out;
        for (const auto& style : list) out.push_back(style.name);
        return out;
    }
    static PetalFlowerStyle renamed(PetalFlowerStyle style, std::string name)
    {
        style.name = std::move(name);
        return style;
    }

    QTemporaryDir root;
    ThemeManager themes{root.filePath("Themes")};
};

TEST_F(PetalStyleManagerTest, FirstStartFollowsTheDefaultThemeAndWritesTheCurrentStyle)
{
    ASSERT_EQ(themes.currentTheme().name, "Apple Dark");
    const auto manager = makeManager();
    EXPECT_TRUE(QFileInfo(styles()).isDir());
    EXPECT_EQ(manager->current(), PetalFlowerStyle::spotlightGlass());
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::spotlightGlass());
    EXPECT_TRUE(currentBytes().startsWith("{\n  \"centerFill\""));  // pretty, keys sorted
    EXPECT_TRUE(manager->storedStyles().isEmpty());
}

TEST_F(PetalStyleManagerTest, DefaultStylesFollowDarkAndLightThemes)
{
    const auto manager = makeManager();
    themes.setCurrentTheme(themeNamed("Midnight DARK"));
    EXPECT_EQ(manager->current(), PetalFlowerStyle::appleDark());
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::appleDark());

    themes.setCurrentTheme(themeNamed("Solar Light"));
    EXPECT_EQ(manager->current(), PetalFlowerStyle::spotlightGlass());
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::spotlightGlass());

    themes.setCurrentTheme(themeNamed("Default Dark"));
    EXPECT_EQ(manager->current().name, "Spotlight Glass");
}

TEST_F(PetalStyleManagerTest, ThemeNamesToStyleNames)
{
    struct Case {
        const char* theme;
        const char* style;
    };
    const Case cases[] = {
        {"Apple Dark", "Spotlight Glass"}, {"Default Dark", "Spotlight Glass"}, {"Darkroom", "Apple Dark"},
        {"apple dark", "Apple Dark"},      {"Nord", "Spotlight Glass"},          {"", "Spotlight Glass"},
        {"DUSK & DARKNESS", "Apple Dark"},
    };
    for (const Case& c : cases) EXPECT_EQ(PetalStyleManager::styleName(c.theme), c.style) << c.theme;
}

TEST_F(PetalStyleManagerTest, ChosenStyleIsNeverReplacedByATheme)
{
    const auto manager = makeManager();
    manager->apply(PetalFlowerStyle::rose());
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::rose());
    const QByteArray before = currentBytes();

    for (const char* name : {"Darkroom", "Solar Light", "Apple Dark"}) {
        themes.setCurrentTheme(themeNamed(name));
        EXPECT_EQ(manager->current(), PetalFlowerStyle::rose()) << name;
        EXPECT_EQ(currentBytes(), before) << name;
    }

    // It also survives a restart.
    const auto restarted = makeManager();
    EXPECT_EQ(restarted->current(), PetalFlowerStyle::rose());
}

TEST_F(PetalStyleManagerTest, ChangedDefaultStyleIsResetToTheBuiltInAtStart)
{
    PetalFlowerStyle tinted = PetalFlowerStyle::spotlightGlass();
    tinted.petalFill = PetalColorRGB(1, 0, 0, 1);
    writeStyle("current.json", tinted);

    const auto manager = makeManager();
    EXPECT_EQ(manager->current(), PetalFlowerStyle::spotlightGlass());
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::spotlightGlass());
}

TEST_F(PetalStyleManagerTest, UnreadableCurrentFileLeavesTheDefault)
{
    writeFile("current.json", "{\"name\": ");
    const auto manager = makeManager();
    EXPECT_EQ(manager->current(), PetalFlowerStyle::spotlightGlass());
}

TEST_F(PetalStyleManagerTest, StoredStylesAndWhichNamesWin)
{
    PetalFlowerStyle glassCopy = renamed(PetalFlowerStyle::rose(), "Glass");
    writeStyle("a-glass.json", glassCopy);
    writeStyle("b-mine.json", renamed(PetalFlowerStyle::daisy(), "Mine"));
    writeStyle("c-mine.json", renamed(PetalFlowerStyle::lotus(), "Mine"));
    writeStyle("d-loud.JSON", renamed(PetalFlowerStyle::orchid(), "Loud"));
    writeStyle(".hidden.json", renamed(PetalFlowerStyle::orchid(), "Hidden"));
    writeFile("e-broken.json", "{\"name\": \"Broken\"}");
    writeFile("f-notes.txt", "notes");

    const auto manager = makeManager();
    EXPECT_THAT(names(manager->storedStyles()), ElementsAre("Glass", "Mine", "Mine"));
    EXPECT_THAT(names(manager->listAvailable()), ElementsAre("Spotlight Glass", "Apple Dark", "Glass", "Rose", "Daisy",
                                                             "Lotus", "Orchid", "Mine"));
    EXPECT_EQ(manager->listAvailable()[2], PetalFlowerStyle::glass());
    EXPECT_EQ(manager->style("Glass"), PetalFlowerStyle::glass());
    EXPECT_EQ(manager->style("Mine"), renamed(PetalFlowerStyle::daisy(), "Mine"));
    EXPECT_EQ(manager->listAvailable().back(), renamed(PetalFlowerStyle::daisy(), "Mine"));
    EXPECT_EQ(manager->style("mine"), manager->current());  // names match exactly
    EXPECT_EQ(manager->style(std::nullopt), manager->current());
    EXPECT_EQ(manager->style(""), manager->current());
}

TEST_F(PetalStyleManagerTest, CurrentFileIsNeverAStoredStyle)
{
    writeStyle("current.json", PetalFlowerStyle::rose());
    const auto manager = makeManager();
    EXPECT_TRUE(manager->storedStyles().isEmpty());
    EXPECT_EQ(manager->current(), PetalFlowerStyle::rose());
}

TEST_F(PetalStyleManagerTest, ResolvingAnAppearance)
{
    const auto manager = makeManager();
    PetalAppearance appearance{.styleName = "Rose", .shapeFamily = PetalShapeFamily::wedge, .petalRoundness = 0.4};
    PetalFlowerStyle drawn = manager->resolved(appearance);
    EXPECT_EQ(drawn.name, "Rose");
    EXPECT_EQ(drawn.petalFill, PetalFlowerStyle::rose().petalFill);
    EXPECT_EQ(drawn.shapeFamily, PetalShapeFamily::wedge);
    EXPECT_EQ(drawn.petalRoundness, 0.4);

    // A style name nothing has (as the look bridge writes) resolves on the current style.
    for (const char* name : {"Tavlin \xC2\xB7 Ocean", ""}) {
        appearance.styleName = name;
        EXPECT_EQ(manager->resolved(appearance).name, manager->current().name) << name;
        EXPECT_EQ(manager->resolved(appearance).petalFill, manager->current().petalFill) << name;
    }
}

TEST_F(PetalStyleManagerTest, AssigningAnnouncesButWritesNothing)
{
    const auto manager = makeManager();
    const QByteArray before = currentBytes();
    QSignalSpy spy(manager.get(), &PetalStyleManager::currentChanged);
    manager->setCurrent(PetalFlowerStyle::lotus());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(manager->property("current").value<PetalFlowerStyle>(), PetalFlowerStyle::lotus());
    EXPECT_EQ(currentBytes(), before);
}

TEST_F(PetalStyleManagerTest, ThemeChangesAfterTheManagerIsGoneReachNothing)
{
    auto manager = makeManager();
    manager.reset();
    themes.setCurrentTheme(themeNamed("Darkroom"));
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::spotlightGlass());
}

TEST_F(PetalStyleManagerTest, UnwritableFolderIsQuiet)
{
    QFile blocker(root.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::vector<std::string> lines;
    const auto previous = ConsoleLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    {
        PetalStyleManager manager(root.filePath("blocked/PetalStyles"), themes);
        EXPECT_EQ(manager.current(), PetalFlowerStyle::spotlightGlass());
        manager.apply(PetalFlowerStyle::daisy());
        EXPECT_EQ(manager.current(), PetalFlowerStyle::daisy());
    }
    ConsoleLog::setSink(previous);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::StartsWith("⚠️ PetalStyleManager: Could not save the current flower style: "));
}

TEST(PetalStyleManagerSharedTest, LivesInTheUsersDataFolder)
{
    EXPECT_EQ(PetalStyleManager::shared().directory(), AppPaths::supportSubdirectory("PetalStyles"));
    EXPECT_TRUE(QFileInfo::exists(AppPaths::supportSubdirectory("PetalStyles/current.json")));
}

}  // namespace

TEST_F(PetalStyleManagerTest, AnUnreadableCurrentStyleIsSaidOnceAndKeptBeforeItIsReplaced)
{
    // It used to be replaced in silence by the default style at start.
    std::vector<std::string> lines;
    const auto previous = ConsoleLog::setSink([&](const std::string& line) { lines.push_back(line); });
    writeFile("current.json", "{\"name\": \"Mine\", \"cut short");

    const auto manager = makeManager();
    EXPECT_EQ(manager->current(), PetalFlowerStyle::spotlightGlass());
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("⚠️ PetalStyleManager: Could not read " + currentFile().toStdString() + ": ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("; the default flower style is used"), std::string::npos) << lines[0];

    // The write that follows the theme keeps the file beside itself first.
    const QStringList kept = QDir(styles()).entryList({"current.unreadable-*.json"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile copy(QDir(styles()).filePath(kept.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "{\"name\": \"Mine\", \"cut short");
    EXPECT_EQ(storedCurrent(), PetalFlowerStyle::spotlightGlass());

    // Said once: later writes say nothing more and keep no more copies.
    const std::size_t said = lines.size();
    manager->apply(PetalFlowerStyle::appleDark());
    EXPECT_EQ(lines.size(), said);
    EXPECT_EQ(QDir(styles()).entryList({"current.unreadable-*.json"}, QDir::Files).size(), 1);
    ConsoleLog::setSink(previous);
}

// A current flower style the user locked was replaced by a rename at the
// next write and unlocked. It stays as it is, the console says why, and one
// that cannot be read either is not copied aside for a replacement that
// never comes.
TEST_F(PetalStyleManagerTest, ACurrentStyleTheUserLockedIsLeftAsItIsAndSaidWhy)
{
    struct Case {
        mode_t mode;
        std::string reason;
    };
    const Case cases[] = {
        {0444, "PetalStyles/current.json is read-only"},
        {0, "PetalStyles/current.json may be neither read nor written"},
    };
    const PetalFlowerStyle mine = renamed(PetalFlowerStyle::daisy(), "Mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        writeStyle("current.json", mine);
        const QByteArray locked = currentBytes();
        ASSERT_EQ(::chmod(QFile::encodeName(currentFile()).constData(), c.mode), 0);
        std::vector<std::string> lines;
        const auto previous = ConsoleLog::setSink([&](const std::string& line) { lines.push_back(line); });
        {
            test::ActingAsOrdinaryUser owner(root.path());
            ASSERT_TRUE(owner.holds());
            const auto manager = makeManager();
            lines.clear();
            manager->apply(PetalFlowerStyle::appleDark());
            EXPECT_EQ(manager->current(), PetalFlowerStyle::appleDark()) << "shown for this session";
        }
        ConsoleLog::setSink(previous);
        EXPECT_THAT(lines, ElementsAre("⚠️ PetalStyleManager: Could not save the current flower style: " + c.reason));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(currentFile()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        ASSERT_EQ(::chmod(QFile::encodeName(currentFile()).constData(), 0644), 0);
        EXPECT_EQ(currentBytes(), locked);
        EXPECT_EQ(QDir(styles()).entryList({"current*"}, QDir::Files | QDir::Hidden), QStringList{"current.json"})
            << "nothing beside it";
    }
}
