#include "PetalStoreFixture.h"

#include "Core/Json/JsonReader.h"
#include "Core/Storage/AppPaths.h"
#include "Petal/Persistence/PetalBackups.h"
#include "Petal/Persistence/PetalStoreError.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gmock/gmock.h>

#include <algorithm>

#include <sys/stat.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

using test::PetalStoreTest;

template <class Operation>
PetalStoreError storeErrorOf(Operation operation)
{
    try {
        operation();
    } catch (const PetalStoreError& error) {
        return error;
    }
    ADD_FAILURE() << "no PetalStoreError was thrown";
    return PetalStoreError::io("none");
}

PetalDefinition petalNamed(std::string name, std::vector<PetalAppBinding> bindings = {})
{
    PetalDefinition petal = PetalDefinition::empty(std::move(name), 3);
    petal.appBindings = std::move(bindings);
    return petal;
}

TEST_F(PetalStoreTest, FreshFolderGetsOnlyTheGlobalPetal)
{
    const PetalDefinition petal = store.ensureDefaultPetal();

    EXPECT_EQ(petal.name, "Global");
    EXPECT_EQ(petal.leaves.size(), 6u);
    EXPECT_EQ(petal.layout.leafCount, 6);
    for (const PetalLeaf& leaf : petal.leaves) EXPECT_TRUE(leaf.module.entries().empty()) << leaf.label;
    EXPECT_EQ(petal.appearance.styleName, "Spotlight Glass");
    EXPECT_EQ(petal.appearance.hoverMagnification, 1.45);

    EXPECT_TRUE(QFileInfo(backups()).isDir());
    EXPECT_THAT(filesIn(backups()), IsEmpty());
    const QString fileName = QString::fromStdString(petal.id.toString()) + ".json";
    EXPECT_THAT(filesIn(folder()), UnorderedElementsAre("Backups", fileName));
    EXPECT_EQ(store.load(petal.id), petal);

    // Pretty-printed, keys sorted, current schema.
    const QByteArray text = bytesOf(QDir(folder()).filePath(fileName));
    EXPECT_TRUE(text.startsWith("{\n  \"appBindings\""));
    EXPECT_TRUE(text.contains("\"schemaVersion\": 1"));
}

TEST_F(PetalStoreTest, DefaultPetalIsTheFirstOtherThanGlobal)
{
    const PetalDefinition global = store.ensureGlobalPetal();
    PetalDefinition workspace = PetalDefinition::workspaceTemplate();
    store.save(workspace);

    EXPECT_EQ(store.ensureDefaultPetal().id, workspace.id);
    EXPECT_EQ(store.ensureGlobalPetal().id, global.id);
    EXPECT_THAT(filesIn(folder()), SizeIs(3));
}

TEST_F(PetalStoreTest, UpperCaseGlobalAloneIsTheDefaultAndNothingIsWritten)
{
    const PetalDefinition shouting = petalNamed("GLOBAL");
    writePetal(shouting);
    const QStringList before = filesIn(folder());

    EXPECT_EQ(store.ensureDefaultPetal().id, shouting.id);
    EXPECT_THAT(filesIn(folder()), UnorderedElementsAre("Backups", before.front()));
    EXPECT_THAT(filesIn(backups()), IsEmpty());
}

TEST_F(PetalStoreTest, SavingStoresTheCurrentSchemaVersion)
{
    PetalDefinition petal = petalNamed("Old");
    petal.schemaVersion = 0;
    store.save(petal);

    EXPECT_TRUE(bytesOf(store.filePath(petal.id)).contains("\"schemaVersion\": 1"));
    EXPECT_EQ(store.load(petal.id).schemaVersion, 1);
}

TEST_F(PetalStoreTest, EachReplacedVersionIsBackedUpUnderTheIdAndUtcTime)
{
    PetalDefinition petal = petalNamed("Edited");
    store.save(petal);
    const QByteArray first = bytesOf(store.filePath(petal.id));
    EXPECT_THAT(filesIn(backups()), IsEmpty());

    petal.name = "Edited twice";
    store.save(petal);
    const QString id = QString::fromStdString(petal.id.toString());
    EXPECT_EQ(filesIn(backups()), QStringList{id + "-2024-05-01T07-30-15Z.json"});
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(id + "-2024-05-01T07-30-15Z.json")), first);
    EXPECT_EQ(store.load(petal.id).name, "Edited twice");
}

// An editor that autosaves may save twice within a second; neither save may
// fail or overwrite the earlier backup.
TEST_F(PetalStoreTest, SavesWithinOneSecondKeepEveryBackup)
{
    PetalDefinition petal = petalNamed("Autosaved");
    std::vector<QByteArray> versions;
    for (int i = 0; i < 4; ++i) {
        petal.name = "Autosaved " + std::to_string(i);
        store.save(petal);
        versions.push_back(bytesOf(store.filePath(petal.id)));
    }
    const QString stem = QString::fromStdString(petal.id.toString()) + "-2024-05-01T07-30-15Z";
    EXPECT_EQ(filesIn(backups()), (QStringList{stem + "-1.json", stem + "-2.json", stem + ".json"}));
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(stem + ".json")), versions[0]);
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(stem + "-1.json")), versions[1]);
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(stem + "-2.json")), versions[2]);
    EXPECT_EQ(store.load(petal.id).name, "Autosaved 3");
}

// Nothing changed, nothing written: an editor that saves what it showed
// must not stack up copies of one file in the backups.
TEST_F(PetalStoreTest, SavingWhatTheFileAlreadyHoldsWritesNothing)
{
    const PetalDefinition petal = petalNamed("Kept");
    EXPECT_TRUE(store.save(petal).written);
    const QString path = store.filePath(petal.id);
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);

    EXPECT_FALSE(store.save(petal).written);
    PetalDefinition older = petal;
    older.schemaVersion = 0;  // stored as 1: the same bytes
    EXPECT_FALSE(store.save(older).written);
    EXPECT_THAT(filesIn(backups()), IsEmpty());
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // The same Petal written otherwise by another program is written again.
    writeFile(path, QByteArray::fromStdString(json::writeDocument(petal, {})));
    EXPECT_TRUE(store.save(petal).written);
    EXPECT_THAT(filesIn(backups()), SizeIs(1));
}

TEST_F(PetalStoreTest, BackupsKeepTheNewestCopiesOfEachPetal)
{
    PetalDefinition quiet = petalNamed("Quiet");
    store.save(quiet);
    quiet.name = "Quiet, renamed";
    store.save(quiet);
    PetalDefinition busy = petalNamed("Busy 0");
    const QString busyId = QString::fromStdString(busy.id.toString());
    // The user's own files, and a version kept because it was changed elsewhere.
    const QStringList others{"notes.json", busyId + "-copy.json", busyId + "-2024-04-01T00-00-00Z-changed-elsewhere.json"};
    for (const QString& name : others) writeFile(QDir(backups()).filePath(name), "mine");

    // The versions of Busy its copies hold, by the Petal name each carries.
    const auto keptVersions = [&] {
        QStringList versions;
        for (const QString& name : filesIn(backups())) {
            if (!name.startsWith(busyId) || others.contains(name)) continue;
            const QByteArray bytes = bytesOf(QDir(backups()).filePath(name));
            versions.append(QString::fromStdString(
                json::decodeDocument<PetalDefinition>(std::string_view(bytes.constData(), bytes.size())).name));
        }
        versions.sort();
        return versions;
    };
    const auto versionsFrom = [](int first, int last) {
        QStringList versions;
        for (int version = first; version <= last; ++version) versions.append(QString("Busy %1").arg(version));
        versions.sort();
        return versions;
    };
    // All within one second: copies are told apart by their counters, "-9"
    // older than "-10", and a counter freed by pruning is not taken again.
    for (int version = 0; version <= 24; ++version) {
        busy.name = "Busy " + std::to_string(version);
        store.save(busy);
    }
    EXPECT_EQ(keptVersions(), versionsFrom(14, 23));

    // A deleted Petal's last version is the newest of its copies.
    store.remove(busy.id);
    EXPECT_EQ(keptVersions(), versionsFrom(15, 24));

    // A clock set back: the copy just made stays, the oldest other goes.
    now = now.addDays(-1);
    busy.name = "Busy 25";
    store.save(busy);
    busy.name = "Busy 26";
    store.save(busy);
    EXPECT_EQ(keptVersions(), versionsFrom(16, 25));

    // Other Petals' copies and files of other names are left alone.
    EXPECT_THAT(filesIn(backups()).filter(QString::fromStdString(quiet.id.toString())), SizeIs(1));
    for (const QString& name : others) EXPECT_EQ(bytesOf(QDir(backups()).filePath(name)), "mine") << name.toStdString();
}

// An editor saves its changes with the version they were made from: when
// the file holds another by then, that version is kept for good, not as one
// of the rolling copies.
TEST_F(PetalStoreTest, ASaveOverAnotherVersionThanExpectedKeepsThatVersion)
{
    PetalDefinition mine = petalNamed("Mine");
    store.save(mine);
    const PetalDefinition base = mine;
    const QString id = QString::fromStdString(mine.id.toString());

    // As expected: an ordinary copy.
    mine.name = "Mine, edited";
    PetalStore::SaveOutcome outcome = store.save(mine, &base);
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.keptAside, std::nullopt);
    EXPECT_EQ(filesIn(backups()), QStringList{id + "-2024-05-01T07-30-15Z.json"});

    // Another program wrote meanwhile: its version is kept aside, and said.
    PetalDefinition theirs = mine;
    theirs.name = "Theirs";
    writePetal(theirs);
    const QByteArray theirBytes = bytesOf(store.filePath(mine.id));
    PetalDefinition edited = mine;
    edited.name = "Mine, edited again";
    outcome = store.save(edited, &mine);
    const QString kept = id + "-2024-05-01T07-30-15Z-changed-elsewhere.json";
    EXPECT_EQ(outcome.keptAside, QDir(backups()).filePath(kept));
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(kept)), theirBytes);
    EXPECT_EQ(store.load(mine.id).name, "Mine, edited again");

    // A file that holds what is being saved, written otherwise, is no other
    // version; nor is an older schema number of the expected one.
    writePetal(edited);
    PetalDefinition older = edited;
    older.schemaVersion = 0;
    outcome = store.save(edited, &older);
    EXPECT_EQ(outcome.keptAside, std::nullopt);
    EXPECT_THAT(filesIn(backups()).filter("changed-elsewhere"), SizeIs(1));
}

TEST_F(PetalStoreTest, BackupNamesUseTheCurrentUtcTimeByDefault)
{
    PetalStore realClock;
    realClock.setDirectoryOverride(folder());
    PetalDefinition petal = petalNamed("Timed");
    realClock.save(petal);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    petal.name = "Timed again";
    realClock.save(petal);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const QStringList made = filesIn(backups());
    ASSERT_THAT(made, SizeIs(1));
    const QRegularExpression pattern("^" + QString::fromStdString(petal.id.toString())
                                     + "-(\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\dZ)\\.json$");
    const auto match = pattern.match(made.front());
    ASSERT_TRUE(match.hasMatch()) << made.front().toStdString();
    QDateTime stamp = QDateTime::fromString(match.captured(1), "yyyy-MM-dd'T'HH-mm-ss'Z'");
    stamp.setTimeZone(QTimeZone::utc());
    EXPECT_GE(stamp, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamp, after);
}

TEST_F(PetalStoreTest, NewerSchemaIsRefusedByLoadAndSetAsideByTheList)
{
    PetalDefinition future = petalNamed("Future");
    future.schemaVersion = 3;
    writePetal(future);
    const PetalDefinition present = petalNamed("Present");
    writePetal(present);

    const PetalStoreError error = storeErrorOf([&] { store.load(future.id); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::invalidPetal);
    EXPECT_EQ(error.description(), "Petal schema version 3 is newer than supported 1.");

    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), ElementsAre("Present"));
    ASSERT_THAT(listing.skipped, SizeIs(1));
    EXPECT_EQ(listing.skipped[0].path, store.filePath(future.id));
    EXPECT_EQ(listing.skipped[0].reason, "Petal schema version 3 is newer than supported 1.");
}

// One damaged file once hid every Petal, and with them "Global".
TEST_F(PetalStoreTest, BrokenFileIsSkippedReportedAndLeftAlone)
{
    const PetalDefinition global = store.ensureGlobalPetal();
    const PetalDefinition work = petalNamed("Work");
    store.save(work);
    const QString broken = QDir(folder()).filePath("6F9619FF-8B86-D011-B42D-00CF4FC964FF.json");
    writeFile(broken, "{\"name\": \"Half");

    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), ElementsAre("Global", "Work"));
    ASSERT_THAT(listing.skipped, SizeIs(1));
    EXPECT_EQ(listing.skipped[0].path, broken);
    EXPECT_THAT(listing.skipped[0].reason, HasSubstr("not valid JSON"));
    ASSERT_THAT(console, SizeIs(1));
    EXPECT_EQ(console[0], "⚠️ PetalStore: Skipped unreadable Petal file " + broken.toStdString() + ": "
                              + listing.skipped[0].reason);

    EXPECT_EQ(store.petalNamed("work")->id, work.id);
    EXPECT_EQ(store.ensureDefaultPetal().id, work.id);
    EXPECT_EQ(store.resolveWorkspaceID(work.id, "org.example.Editor"), global.id);
    EXPECT_EQ(store.deduplicateByName(), 0);

    const PetalStoreError error = storeErrorOf([&] { store.load(*Uuid::parse("6f9619ff-8b86-d011-b42d-00cf4fc964ff")); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::invalidPetal);
    EXPECT_THAT(error.description(), HasSubstr(broken.toStdString()));
    EXPECT_EQ(bytesOf(broken), "{\"name\": \"Half");
}

TEST_F(PetalStoreTest, InvalidPetalIsLeftOutOfTheListButLoadSaysWhy)
{
    PetalDefinition nameless = petalNamed("x");
    nameless.name = "  ";
    writePetal(nameless);

    EXPECT_THAT(store.listPetalsReportingSkipped().petals, IsEmpty());
    EXPECT_THAT(store.listPetalsReportingSkipped().skipped, IsEmpty());
    EXPECT_THAT(console, IsEmpty());

    const PetalStoreError error = storeErrorOf([&] { store.load(nameless.id); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::invalidPetal);
    EXPECT_EQ(error.description(), "Petal name is required.");
}

TEST_F(PetalStoreTest, RefusedSaveWritesNothing)
{
    PetalDefinition petal = petalNamed("Kept");
    store.save(petal);
    const QByteArray before = bytesOf(store.filePath(petal.id));

    petal.name = "";
    const PetalStoreError error = storeErrorOf([&] { store.save(petal); });
    EXPECT_EQ(error.description(), "Petal name is required.");
    EXPECT_EQ(bytesOf(store.filePath(petal.id)), before);
    EXPECT_THAT(filesIn(backups()), IsEmpty());
}

TEST_F(PetalStoreTest, MissingPetalNamesTheId)
{
    const Uuid id = *Uuid::parse("0b1c2d3e-4f50-4617-8899-aabbccddeeff");
    const PetalStoreError error = storeErrorOf([&] { store.load(id); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::missingPetal);
    EXPECT_EQ(error.description(), "Petal not found: 0B1C2D3E-4F50-4617-8899-AABBCCDDEEFF");
}

TEST_F(PetalStoreTest, FilesAreNamedOnlyByTheCanonicalId)
{
    const Uuid id = *Uuid::parse("0b1c2d3e-4f50-4617-8899-aabbccddeeff");
    EXPECT_EQ(store.filePath(id), QDir(folder()).filePath("0B1C2D3E-4F50-4617-8899-AABBCCDDEEFF.json"));

    // A copy under another name lists twice, but load reads the id's own file.
    PetalDefinition petal = petalNamed("Original");
    petal.id = id;
    store.save(petal);
    PetalDefinition copy = petal;
    copy.name = "Copy";
    writePetal(copy, "elsewhere.json");
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Copy", "Original"));
    EXPECT_EQ(store.load(id).name, "Original");
}

TEST_F(PetalStoreTest, ListIsSortedByNameIgnoringCase)
{
    for (const char* name : {"beta", "Alpha", "gamma", "Beta"}) store.save(petalNamed(name));
    const std::vector<std::string> listed = names(store.listPetals());
    EXPECT_EQ(listed[0], "Alpha");
    EXPECT_THAT((std::vector<std::string>{listed[1], listed[2]}), testing::UnorderedElementsAre("beta", "Beta"));
    EXPECT_EQ(listed[3], "gamma");
}

TEST_F(PetalStoreTest, TemporaryFilesAndOtherExtensionsAreNotPetals)
{
    const PetalDefinition petal = petalNamed("Real");
    store.save(petal);
    writePetal(petalNamed("Leftover"), QString::fromStdString(petal.id.toString()) + ".json.tmp");
    writePetal(petalNamed("Notes"), "notes.txt");
    writePetal(petalNamed("Loud"), "LOUD.JSON");
    writePetal(petalNamed("Hidden"), ".hidden.json");

    EXPECT_THAT(names(store.listPetals()), ElementsAre("Loud", "Real"));
}

TEST_F(PetalStoreTest, DeleteBacksUpThenRemoves)
{
    const PetalDefinition petal = petalNamed("Doomed");
    store.save(petal);
    const QByteArray stored = bytesOf(store.filePath(petal.id));

    store.remove(petal.id);
    EXPECT_FALSE(store.contains(petal.id));
    const QStringList made = filesIn(backups());
    ASSERT_THAT(made, SizeIs(1));
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(made.front())), stored);

    // Deleting again is no failure and backs nothing up.
    store.remove(petal.id);
    EXPECT_THAT(filesIn(backups()), SizeIs(1));
}

TEST_F(PetalStoreTest, DuplicateNamesKeepTheNewerFile)
{
    const PetalDefinition older = petalNamed("Work");
    const PetalDefinition newer = petalNamed("work");
    const PetalDefinition other = petalNamed("Other");
    for (const auto* petal : {&older, &newer, &other}) writePetal(*petal);
    const auto touch = [](const QString& path, const QDateTime& when) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const QDateTime today = QDateTime::currentDateTimeUtc();
    touch(store.filePath(older.id), today.addDays(-1));
    touch(store.filePath(newer.id), today);
    const QByteArray olderBytes = bytesOf(store.filePath(older.id));

    EXPECT_EQ(store.deduplicateByName(), 1);
    EXPECT_FALSE(store.contains(older.id));
    EXPECT_TRUE(store.contains(newer.id));
    EXPECT_TRUE(store.contains(other.id));
    const QStringList made = filesIn(backups());
    ASSERT_THAT(made, SizeIs(1));
    EXPECT_TRUE(made.front().startsWith(QString::fromStdString(older.id.toString())));
    EXPECT_EQ(bytesOf(QDir(backups()).filePath(made.front())), olderBytes);
    EXPECT_EQ(store.deduplicateByName(), 0);
}

TEST_F(PetalStoreTest, DuplicateCopiesOfOneDateKeepTheLongerPath)
{
    const PetalDefinition petal = petalNamed("Twin");
    writePetal(petal);
    writePetal(petal, "a.json");
    const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QString& name : {QString::fromStdString(petal.id.toString()) + ".json", QString("a.json")}) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    EXPECT_THAT(store.listPetals(), SizeIs(2));

    EXPECT_EQ(store.deduplicateByName(), 1);
    EXPECT_TRUE(store.contains(petal.id));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath("a.json")));
    EXPECT_THAT(filesIn(backups()), ElementsAre("a-2024-05-01T07-30-15Z.json"));
}

TEST_F(PetalStoreTest, WorkspaceResolution)
{
    const Uuid targetA = Uuid::random();
    const Uuid targetB = Uuid::random();
    const Uuid targetExact = Uuid::random();
    const PetalDefinition a = petalNamed("A", {{Uuid::random(), "", "Nothing", targetA}});
    const PetalDefinition b = petalNamed("B", {{Uuid::random(), "a.b", "Prefix", targetB}});
    const PetalDefinition c = petalNamed("C", {{Uuid::random(), "x.y.z", "Exact", targetExact}});
    for (const auto* petal : {&a, &b, &c}) store.save(*petal);
    const Uuid unknown = Uuid::random();

    struct Case {
        const char* name;
        Uuid preferred;
        std::optional<std::string_view> frontmost;
        Uuid expected;
    };
    const Case withoutGlobal[] = {
        {"no frontmost application", c.id, std::nullopt, c.id},
        {"empty frontmost identifier", c.id, "", c.id},
        {"empty binding matches nothing; prefix binding decides", c.id, "a.b.c", targetB},
        {"a plain text prefix", c.id, "a.bc", targetB},
        {"exact binding", a.id, "x.y.z", targetExact},
        {"case matters", a.id, "A.B", a.id},
        {"no binding, no Global", unknown, "org.other", unknown},
    };
    for (const Case& t : withoutGlobal) EXPECT_EQ(store.resolveWorkspaceID(t.preferred, t.frontmost), t.expected) << t.name;

    const PetalDefinition global = store.ensureGlobalPetal();
    const Case withGlobal[] = {
        {"Global beats a preferred stored Petal", c.id, "org.other", global.id},
        {"a binding still beats Global", c.id, "a.b", targetB},
        {"no frontmost application keeps preferred", c.id, std::nullopt, c.id},
    };
    for (const Case& t : withGlobal) EXPECT_EQ(store.resolveWorkspaceID(t.preferred, t.frontmost), t.expected) << t.name;
}

TEST_F(PetalStoreTest, UnlistableFolderResolvesToPreferred)
{
    writeFile(root.filePath("plain-file"), "x");
    store.setDirectoryOverride(root.filePath("plain-file/Petals"));
    const Uuid preferred = Uuid::random();
    EXPECT_EQ(store.resolveWorkspaceID(preferred, "org.example"), preferred);
}

TEST(PetalStoreSharedTest, LivesInTheUsersDataFolder)
{
    EXPECT_EQ(PetalStore::shared().directoryPath(), AppPaths::supportSubdirectory("Petals"));
    EXPECT_TRUE(PetalStore::shared().directoryPath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    EXPECT_EQ(PetalStore::shared().backupDirectoryPath(), AppPaths::supportSubdirectory("Petals/Backups"));
    const PetalDefinition global = PetalStore::shared().ensureGlobalPetal();
    EXPECT_TRUE(QFileInfo::exists(AppPaths::supportSubdirectory("Petals/") + QString::fromStdString(global.id.toString())
                                  + ".json"));
}

}  // namespace
