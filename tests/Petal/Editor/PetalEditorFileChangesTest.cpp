#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorLibrary.h"
#include "Petal/Persistence/PetalBackups.h"
#include "Platform/ConsoleLog.h"
#include "Support/DocumentSizeLimit.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantrel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The Petal editor and the Petal files under it, changed by the editor and
// by other programs: what the editor shows, and what it writes.
class PetalEditorFileChangesTest : public test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        previousSink = ConsoleLog::setSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    // A Petal whose leaves carry labels, stored as the store writes it.
    PetalDefinition storeLabelled(const std::string& name)
    {
        PetalDefinition petal = PetalDefinition::empty(name, 4);
        const char* labels[] = {"Notes", "Files", "Music", "Chats"};
        for (std::size_t i = 0; i < petal.leaves.size(); ++i) petal.leaves[i].label = labels[i];
        store.save(petal);
        return petal;
    }

    QString fileOf(const Uuid& petal) const { return store.filePath(petal); }
    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    struct stat statusOf(const QString& path) const
    {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status;
    }

    // Another program rewrites the file in place with `petal`, written as the
    // store writes it, and puts the modification time back (a sync tool, an
    // editor that keeps times).
    void rewriteBehindTheEditor(const PetalDefinition& petal)
    {
        const QString path = fileOf(petal.id);
        const struct stat before = statusOf(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string text = json::writeDocument(petal, {.pretty = true, .sortKeys = true});
        ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
        file.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        ASSERT_EQ(statusOf(path).st_size, before.st_size);
    }

    // Every Petal file's bytes, modification time and identity.
    struct FileState {
        QByteArray bytes;
        qint64 modified;
        ino_t inode;
        friend bool operator==(const FileState&, const FileState&) = default;
    };
    std::map<QString, FileState> petalFiles() const
    {
        std::map<QString, FileState> files;
        for (const QFileInfo& entry : QDir(store.directoryPath()).entryInfoList({"*.json"}, QDir::Files)) {
            const struct stat status = statusOf(entry.absoluteFilePath());
            files[entry.fileName()] = {bytesOf(entry.absoluteFilePath()),
                                       qint64{status.st_mtim.tv_sec} * 1000000000 + status.st_mtim.tv_nsec,
                                       status.st_ino};
        }
        return files;
    }
    std::vector<std::string> backups(const QString& containing = {}) const
    {
        std::vector<std::string> names;
        for (const QString& name : QDir(store.backupDirectoryPath()).entryList(QDir::Files, QDir::Name))
            if (name.contains(containing)) names.push_back(name.toStdString());
        return names;
    }
    QByteArray backupBytes(const std::string& name) const
    {
        return bytesOf(QDir(store.backupDirectoryPath()).filePath(QString::fromStdString(name)));
    }
    std::string notice() const { return editor_->noticeMessage().value_or(""); }

    std::vector<std::string> console;
    ConsoleLog::Sink previousSink;
};

TEST_F(PetalEditorFileChangesTest, APetalRewrittenBehindTheEditorShowsAsItIsNowAndIsNeverWrittenBack)
{
    PetalDefinition work = storeLabelled("Work");
    const PetalDefinition home = storeLabelled("Home");
    initialPetal = work.id;
    PetalEditorController& e = settledEditor();
    e.library().pick(home.id);
    const int backupsBefore = backupCount();

    // Another program relabels a leaf of Work; the file keeps its size and time.
    work.leaves[0].label = "Draft";
    rewriteBehindTheEditor(work);
    const QByteArray rewritten = bytesOf(fileOf(work.id));

    e.library().pick(work.id);
    ASSERT_EQ(e.draft()->id, work.id);
    EXPECT_EQ(e.draft()->leaves[0].label, "Draft");
    EXPECT_FALSE(e.isDirty());
    scheduler.advance(10 * PetalEditorController::autosaveDelay);
    EXPECT_TRUE(bytesOf(fileOf(work.id)) == rewritten) << "the file was written";
    EXPECT_EQ(backupCount(), backupsBefore);

    // Changed again while it is the one shown, and asked for by a show-Petal
    // action's editor: shown as it is now too.
    work.leaves[1].label = "Media";
    rewriteBehindTheEditor(work);
    const QByteArray again = bytesOf(fileOf(work.id));
    hub.postSelectPetalInEditor(work.id);
    EXPECT_EQ(e.draft()->leaves[1].label, "Media");
    scheduler.advance(10 * PetalEditorController::autosaveDelay);
    e.close();
    EXPECT_TRUE(bytesOf(fileOf(work.id)) == again) << "the file was written";
    EXPECT_EQ(backupCount(), backupsBefore);
}

TEST_F(PetalEditorFileChangesTest, ASessionWithoutEditsWritesNothing)
{
    const PetalDefinition work = storeLabelled("Work");
    const PetalDefinition home = storeLabelled("Home");
    store.ensureGlobalPetal();
    const auto before = petalFiles();
    ASSERT_THAT(before, SizeIs(3));
    ASSERT_THAT(backups(), IsEmpty());

    PetalEditorController& e = editor();
    scheduler.advance(5);
    e.library().pick(work.id);
    scheduler.advance(5);
    e.library().pick(home.id);
    scheduler.advance(5);
    e.reload();
    scheduler.advance(5);
    e.close();

    EXPECT_TRUE(petalFiles() == before) << "a Petal file was written";
    EXPECT_THAT(backups(), IsEmpty());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(error(), "");
}

TEST_F(PetalEditorFileChangesTest, ChangesMadeWhileTheFileChangedElsewhereKeepBothVersions)
{
    PetalDefinition work = storeLabelled("Work");
    initialPetal = work.id;
    PetalEditorController& e = settledEditor();

    e.flower().setDiameter(321);  // the user's change, not written yet
    PetalDefinition elsewhere = work;
    elsewhere.leaves[2].label = "Radio";  // another program's, meanwhile
    rewriteBehindTheEditor(elsewhere);
    const QByteArray theirs = bytesOf(fileOf(work.id));
    scheduler.advance(1);

    // The user's version is the Petal now; the other is kept, named in the window.
    EXPECT_EQ(store.load(work.id).layout.diameter, 321);
    EXPECT_EQ(store.load(work.id).leaves[2].label, "Music");
    EXPECT_EQ(status(), "Autosaved");
    const std::string kept = work.id.toString() + "-2024-05-01T07-30-15Z-changed-elsewhere.json";
    ASSERT_THAT(backups(), testing::Contains(kept));
    EXPECT_TRUE(backupBytes(kept) == theirs);
    EXPECT_THAT(notice(), HasSubstr("“Work” was also changed by another program"));
    EXPECT_THAT(notice(), HasSubstr("Petals/Backups/" + kept));
    EXPECT_THAT(console, testing::Contains(HasSubstr(kept)));

    // Later saves are no conflict, and the rolling backups never remove that copy.
    for (int diameter = 300; diameter < 300 + 2 * PetalBackups::keptPerPetal; ++diameter) {
        e.flower().setDiameter(diameter);
        scheduler.advance(1);
    }
    EXPECT_THAT(backups("changed-elsewhere"), SizeIs(1));
    EXPECT_THAT(backups(QString::fromStdString(work.id.toString())), SizeIs(PetalBackups::keptPerPetal + 1));

    // The notice stays until the user picks a Petal in the library.
    EXPECT_FALSE(notice().empty());
    e.library().pick(store.petalNamed("Global")->id);
    EXPECT_EQ(notice(), "");
}

TEST_F(PetalEditorFileChangesTest, ChangesToAFileRemovedOrBrokenElsewhereAreWrittenAndTheBrokenFileKept)
{
    const PetalDefinition work = storeLabelled("Work");
    initialPetal = work.id;
    PetalEditorController& e = settledEditor();

    e.flower().setDiameter(333);
    QFile file(fileOf(work.id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not a Petal");
    file.close();
    scheduler.advance(1);
    EXPECT_EQ(store.load(work.id).layout.diameter, 333);
    ASSERT_THAT(backups("changed-elsewhere"), SizeIs(1));
    EXPECT_EQ(backupBytes(backups("changed-elsewhere").front()), "{ not a Petal");

    // A file removed elsewhere is simply written again: nothing else to keep.
    QFile::remove(fileOf(work.id));
    e.flower().setDiameter(334);
    scheduler.advance(1);
    EXPECT_EQ(store.load(work.id).layout.diameter, 334);
    EXPECT_THAT(backups("changed-elsewhere"), SizeIs(1));
}

// A Petal the store reads but whose write it refuses (over the document size
// limit, as the store writes it) used to be written back as soon as it was
// selected; the refusal then kept the editor on it for good.
TEST_F(PetalEditorFileChangesTest, APetalThatCannotBeWrittenIsNeverWrittenUnaskedAndNeverHoldsTheEditor)
{
    PetalDefinition big = PetalDefinition::empty("Big", 4);
    std::vector<PetalEntry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back(PetalEntry{.name = "Entry " + std::to_string(i), .target = OutputType::TypeText{"x", 0}});
    big.leaves[0].module = PetalModule::collection(PetalModule::Kind::actionCollection, entries);
    // Written compactly by another program: within the limit, as the store
    // would write it beyond it.
    const std::string compact = json::writeDocument(big, {});
    const std::string pretty = json::writeDocument(big, {.pretty = true, .sortKeys = true});
    store.ensureDirectory();
    {
        QFile file(fileOf(big.id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(compact.data(), static_cast<qint64>(compact.size()));
    }
    const PetalDefinition home = storeLabelled("Home");
    store.ensureGlobalPetal();
    const test::DocumentSizeLimit limit(static_cast<qint64>(compact.size()) + 16);
    ASSERT_GT(pretty.size(), compact.size() + 16);
    const auto before = petalFiles();

    initialPetal = big.id;
    PetalEditorController& e = settledEditor();
    ASSERT_EQ(e.draft()->id, big.id);
    e.library().pick(home.id);
    e.library().pick(big.id);
    scheduler.advance(5);
    EXPECT_EQ(e.selectedID(), big.id);
    EXPECT_EQ(error(), "");
    e.library().pick(home.id);
    EXPECT_EQ(e.selectedID(), home.id);
    EXPECT_TRUE(petalFiles() == before) << "a Petal file was written";
    EXPECT_THAT(backups(), IsEmpty());

    // Now an edit that cannot be written: said, and the editor still moves on.
    e.library().pick(big.id);
    e.flower().setDiameter(360);
    scheduler.advance(1);
    EXPECT_THAT(error(), HasSubstr("Cannot write the Petal file"));
    EXPECT_TRUE(e.isDirty());
    e.library().pick(home.id);
    EXPECT_EQ(e.selectedID(), home.id);
    EXPECT_EQ(e.draft()->id, home.id);
    EXPECT_FALSE(e.isDirty());
    EXPECT_TRUE(e.holdsUnsavedChanges(big.id));
    EXPECT_THAT(notice(), HasSubstr("Your changes to “Big” could not be saved"));
    EXPECT_THAT(notice(), HasSubstr("Cannot write the Petal file"));
    EXPECT_EQ(error(), "");

    // Back on it: the change is there, and is tried again after the pause.
    e.library().pick(big.id);
    EXPECT_EQ(e.draft()->layout.diameter, 360);
    EXPECT_TRUE(e.isDirty());
    EXPECT_FALSE(e.holdsUnsavedChanges(big.id));
    scheduler.advance(1);
    EXPECT_THAT(error(), HasSubstr("Cannot write the Petal file"));
    EXPECT_TRUE(petalFiles() == before) << "a Petal file was written";

    // Closing tries once more, and the console names what could not be kept.
    e.library().pick(home.id);
    e.close();
    EXPECT_THAT(console, testing::Contains(HasSubstr("The changes to “Big” could not be saved and are lost")));
    EXPECT_TRUE(petalFiles() == before) << "a Petal file was written";
}

TEST_F(PetalEditorFileChangesTest, ChangesKeptInMemoryAreWrittenWhenTheyCanBeAndGoWithTheirPetal)
{
    const PetalDefinition work = storeLabelled("Work");
    const PetalDefinition home = storeLabelled("Home");
    initialPetal = work.id;
    PetalEditorController& e = settledEditor();

    e.flower().setName("Home");  // another Petal's name: refused
    e.library().pick(home.id);
    ASSERT_TRUE(e.holdsUnsavedChanges(work.id));
    EXPECT_THAT(notice(), HasSubstr("Another Petal is already named “Home”"));

    // Picked again, it is fixed and written.
    e.library().pick(work.id);
    EXPECT_EQ(e.draft()->name, "Home");
    e.flower().setName("Workbench");
    scheduler.advance(1);
    EXPECT_EQ(store.load(work.id).name, "Workbench");

    // Quitting writes what can be written by then.
    e.flower().setDiameter(280);
    e.flower().setName("Home");
    e.library().pick(home.id);
    ASSERT_TRUE(e.holdsUnsavedChanges(work.id));
    store.remove(home.id);  // its name is free now
    EXPECT_TRUE(e.saveChanges());
    EXPECT_FALSE(e.holdsUnsavedChanges(work.id));
    EXPECT_EQ(store.load(work.id).layout.diameter, 280);

    // Deleting a Petal drops its unsaved changes: nothing brings it back.
    e.reload();
    e.library().pick(work.id);
    e.flower().setName("");
    e.library().pick(store.petalNamed("Global")->id);
    ASSERT_TRUE(e.holdsUnsavedChanges(work.id));
    e.library().deletePetals({1});  // the rows are Global and Work, named "Home" now
    EXPECT_FALSE(e.holdsUnsavedChanges(work.id));
    e.close();
    EXPECT_FALSE(store.contains(work.id));
}

}  // namespace
