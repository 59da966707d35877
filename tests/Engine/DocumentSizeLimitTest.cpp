#include "EngineFixture.h"

#include "Core/Storage/AppPaths.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/IniSettingsText.h"
#include "Core/Storage/UserDefaults.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalGraphStoreError.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStoreError.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "Platform/ConsoleLog.h"
#include "Support/DocumentSizeLimit.h"
#include "Support/LogCapture.h"
#include "UI/Theme/ThemeFile.h"
#include "UI/Theme/ThemeManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::test;
using testing::HasSubstr;

namespace {

// The limit of documents without one of their own, lowered from 64 MB so
// that each case writes a few hundred kilobytes; theme files keep their own
// limit of 1 MB.
constexpr qint64 loweredLimit = 256 * 1024;

// One kind of document, saved the way the user saves it. Each document
// carries a text of `filler` letters, so its size grows with it.
struct DocumentKind {
    std::string name;
    qint64 limit;
    std::function<QString()> path;
    // What the user is told when the save fails; none when it worked.
    std::function<std::optional<std::string>(qsizetype filler)> save;
    // The filler's length as the reader of that kind takes the file back;
    // none when it refuses the file.
    std::function<std::optional<qsizetype>()> readBack;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentSizeLimitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(AppPaths::supportDirectory()).removeRecursively();
        LogCapture::lines().clear();
        ConsoleLog::setSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink({}); }

    std::unique_ptr<GraphEngine> makeEngine()
    {
        GraphEngineServices services;
        services.scheduler = &scheduler;
        services.actions = &actions;
        return std::make_unique<GraphEngine>(true, services);
    }

    // The console line that begins with `start`, as the user sees it.
    std::optional<std::string> consoleLine(const std::string& start) const
    {
        for (const std::string& line : console)
            if (line.starts_with(start)) return line;
        return std::nullopt;
    }

    std::vector<DocumentKind> kinds();

    QTemporaryDir root;
    ManualScheduler scheduler;
    RecordingActionRunner actions{scheduler};
    std::unique_ptr<GraphEngine> engine = makeEngine();
    int saveConfirmations = 0;
    PetalStore petals{[] { return QDateTime::currentDateTimeUtc(); }};
    PetalDefinition petal = PetalDefinition::empty("Petal", 3);
    PetalGraphStore entryGraphs{root.filePath("PetalGraphs")};
    Uuid entry = Uuid::random();
    ThemeManager themes{root.filePath("Themes")};
    PetalStyleManager flowerStyles{root.filePath("PetalStyles"), themes};
    std::vector<std::string> console;
    LogCapture log;
};

std::string letters(qsizetype count) { return std::string(static_cast<std::size_t>(count), 'x'); }

std::vector<DocumentKind> DocumentSizeLimitTest::kinds()
{
    petals.setDirectoryOverride(root.filePath("Petals"));
    QObject::connect(engine.get(), &GraphEngine::saveConfirmationChanged, [this] { ++saveConfirmations; });
    const auto savedGraph = [this]() -> std::optional<std::string> {
        if (!engine->persistenceErrorMessage()) return std::nullopt;
        return engine->persistenceErrorMessage()->toStdString();
    };
    const auto graphReadBack = [this](const QString& path) -> std::optional<qsizetype> {
        auto reader = makeEngine();
        if (!reader->loadFlow(path, false)) return std::nullopt;
        return static_cast<qsizetype>(reader->graph().name.size());
    };
    const QString preset = root.filePath("Presets/Big.json");
    const QString settings = root.filePath("config/Vantrel.conf");
    return {
        {"a preset", loweredLimit, [=] { return preset; },
         [=, this](qsizetype filler) {
             engine->setGraph(Graph(letters(filler)));
             engine->saveFlow(preset);
             return savedGraph();
         },
         [=] { return graphReadBack(preset); }},
        {"graph.json", loweredLimit, [] { return AppPaths::supportSubdirectory("graph.json"); },
         [=, this](qsizetype filler) {
             engine->setGraph(Graph(letters(filler)));
             engine->save();
             return savedGraph();
         },
         [=] { return graphReadBack(AppPaths::supportSubdirectory("graph.json")); }},
        {"a Petal", loweredLimit, [this] { return petals.filePath(petal.id); },
         [this](qsizetype filler) -> std::optional<std::string> {
             PetalDefinition named = petal;
             named.name = letters(filler + 1);  // a Petal needs a name
             try {
                 petals.save(named);
             } catch (const PetalStoreError& error) {
                 return error.description();
             }
             return std::nullopt;
         },
         [this]() -> std::optional<qsizetype> {
             try {
                 return static_cast<qsizetype>(petals.load(petal.id).name.size()) - 1;
             } catch (const PetalStoreError&) {
                 return std::nullopt;
             }
         }},
        {"a Petal entry's graph", loweredLimit, [this] { return entryGraphs.filePath(entry); },
         [this](qsizetype filler) -> std::optional<std::string> {
             try {
                 entryGraphs.save(Graph(letters(filler)), entry);
             } catch (const PetalGraphStoreError& error) {
                 return error.description();
             }
             return std::nullopt;
         },
         [this]() -> std::optional<qsizetype> {
             try {
                 return static_cast<qsizetype>(entryGraphs.load(entry).name.size());
             } catch (const PetalGraphStoreError&) {
                 return std::nullopt;
             }
         }},
        {"the flower style", loweredLimit, [this] { return flowerStyles.currentFilePath(); },
         [this](qsizetype filler) {
             console.clear();
             PetalFlowerStyle style = PetalFlowerStyle::glass();
             style.name = letters(filler);
             flowerStyles.apply(style);
             return consoleLine("⚠️ PetalStyleManager: Could not save");
         },
         [this]() -> std::optional<qsizetype> {
             console.clear();
             PetalStyleManager reader(root.filePath("PetalStyles"), themes);
             if (consoleLine("⚠️ PetalStyleManager: Could not read")) return std::nullopt;
             return static_cast<qsizetype>(reader.current().name.size());
         }},
        {"the theme", ThemeFile::maximumSize, [this] { return root.filePath("Themes/current.json"); },
         [this](qsizetype filler) {
             console.clear();
             ThemeConfig theme = ThemeConfig::defaultTheme();
             theme.name = letters(filler);
             themes.applyTheme(theme);
             return consoleLine("❌ Themes: Could not write");
         },
         [this]() -> std::optional<qsizetype> {
             const auto theme = ThemeFile::read(root.filePath("Themes/current.json"));
             if (!theme) return std::nullopt;
             return static_cast<qsizetype>(theme->name.size());
         }},
        {"the settings", loweredLimit, [=] { return settings; },
         [=](qsizetype filler) -> std::optional<std::string> {
             LogCapture::lines().clear();
             {
                 auto file = UserDefaults::open(settings);
                 file->setValue("filler", QString::fromStdString(letters(filler)));
                 UserDefaults::save(*file);
             }
             for (const QString& line : LogCapture::lines())
                 if (line.startsWith("❌ Settings: failed to save")) return line.toStdString();
             return std::nullopt;
         },
         // Read as the next start reads it: the file within the limit, then its text.
         [=]() -> std::optional<qsizetype> {
             if (AtomicFile::tooLargeToRead(settings)) return std::nullopt;
             const auto bytes = AtomicFile::read(settings);
             if (!bytes) return std::nullopt;
             return IniSettingsText::read(*bytes).value("filler").toString().size();
         }},
    };
}

}  // namespace

// A 63 MB graph saved as a preset once made a 144 MB file: "Saved" was shown,
// and the preset never listed again, not even after a restart.
TEST_F(DocumentSizeLimitTest, EachDocumentIsWrittenUpToItsReadLimitAndRefusedPastIt)
{
    DocumentSizeLimit lowered(loweredLimit);
    for (DocumentKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The size of the document around its filler, and how it grows with it.
        ASSERT_EQ(kind.save(0), std::nullopt);
        const qint64 empty = QFileInfo(kind.path()).size();
        ASSERT_EQ(kind.save(1), std::nullopt);
        const qint64 perLetter = QFileInfo(kind.path()).size() - empty;
        ASSERT_GE(perLetter, 1);

        const qsizetype fits = (kind.limit - empty) / perLetter;
        const std::optional<std::string> atLimit = kind.save(fits);
        ASSERT_EQ(atLimit, std::nullopt) << *atLimit;
        const qint64 size = QFileInfo(kind.path()).size();
        EXPECT_LE(size, kind.limit);
        EXPECT_GT(size, kind.limit - perLetter);
        EXPECT_EQ(kind.readBack(), fits);

        const QByteArray saved = bytesOf(kind.path());
        const int confirmations = saveConfirmations;
        const std::optional<std::string> refusal = kind.save(fits + 1);
        if (!refusal) {
            ADD_FAILURE() << "saved past the limit: " << QFileInfo(kind.path()).size() << " bytes";
            continue;
        }
        const qint64 refusedSize = size + perLetter;
        EXPECT_THAT(*refusal, HasSubstr(std::to_string(refusedSize) + " bytes"));
        EXPECT_THAT(*refusal, HasSubstr("(" + std::to_string(kind.limit) + " bytes) is read back"));
        EXPECT_THAT(*refusal, HasSubstr("nothing was written"));
        EXPECT_EQ(saveConfirmations, confirmations) << "no \"Saved\" for a file that was not written";
        EXPECT_EQ(bytesOf(kind.path()), saved);
        EXPECT_EQ(kind.readBack(), fits);
    }
}
