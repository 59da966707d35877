// Petal patches applied through the automation service to a Petal store, as
// a script applies them: first as a dry run, then for real. A dry run or a
// patch that fails leaves the store's folder as it was, byte for byte; a dry
// run passes exactly when the real run does; a patch that passes adds one
// Petal file, which the store loads and which reads, validates and writes
// back the same text.
#include "FolderSnapshot.h"
#include "FuzzSupport.h"

#include "Automation/PetalAutomationError.h"
#include "Automation/PetalAutomationService.h"
#include "Automation/PetalPresetTemplates.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalValidator.h"
#include "Petal/Persistence/PetalMigration.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStoreError.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {

using namespace vantrel;

constexpr json::WriteOptions storedForm{.pretty = true, .sortKeys = true};

QDateTime fixedTime() { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC); }

// A store that already holds one Petal built from the workspace template.
struct PetalFolder {
    PetalFolder()
    {
        if (!folder.isValid()) fuzz::fail("no temporary folder", folder.errorString().toStdString());
        store().save(PetalPresetTemplates::build("Seed", "workspace"));
        base = fuzz::snapshot(folder.path());
    }
    // A store of its own for each input, so nothing one input leaves in a
    // store's memory reaches the next.
    PetalStore store() const
    {
        PetalStore petals(fixedTime);
        petals.setDirectoryOverride(folder.filePath(QStringLiteral("Petals")));
        return petals;
    }

    QTemporaryDir folder;
    fuzz::FolderSnapshot base;
};

// What the patch built, or none when it was refused: by the service, by the
// store or because the patch is not a readable document. Anything else
// escapes and stops the run.
std::optional<PetalPatchResult> applied(std::string_view patch, bool dryRun, const PetalStore& store)
{
    try {
        return PetalAutomationService::applyPatch(patch, dryRun, store);
    } catch (const PetalAutomationError&) {
        return std::nullopt;
    } catch (const PetalStoreError&) {
        return std::nullopt;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void checkStoredPetal(const PetalFolder& petals, const PetalPatchResult& result, const fuzz::FolderSnapshot& after)
{
    const PetalStore store = petals.store();
    const std::optional<Uuid> id = Uuid::parse(result.petalID);
    if (!id) fuzz::fail("a stored Petal has an id that does not read", result.petalID);
    const QString added = QDir(petals.folder.path()).relativeFilePath(store.filePath(*id));
    fuzz::FolderSnapshot expected = petals.base;
    expected[added] = after.contains(added) ? after.at(added) : std::nullopt;
    if (after != expected || !after.at(added))
        fuzz::fail("a patch did more than add its Petal file", fuzz::differences(petals.base, after));

    const QByteArray& bytes = *after.at(added);
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto read = [](std::string_view t) { return PetalMigration::migrate(json::decodeDocument<PetalDefinition>(t)); };
    std::optional<PetalDefinition> petal;
    try {
        petal.emplace(read(text));
        store.load(*id);
    } catch (const json::DecodeError& error) {
        fuzz::fail("a stored Petal file does not read", std::string(error.what()) + "\n" + std::string(text));
    } catch (const PetalStoreError& error) {
        fuzz::fail("the store does not load a Petal it stored", error.description() + "\n" + std::string(text));
    }
    for (const PetalValidationIssue& issue : PetalValidator::validate(*petal))
        if (issue.isError()) fuzz::fail("a stored Petal does not validate", issue.message + "\n" + std::string(text));
    if (fuzz::writeOrFail(*petal, storedForm) != text)
        fuzz::fail("a stored Petal file writes differently once read", std::string(text));
    fuzz::checkRoundTrip(text, read, storedForm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PetalFolder petals;
    const std::string_view patch = fuzz::text(data, size);

    const bool dryRunPasses = applied(patch, true, petals.store()).has_value();
    if (const auto after = fuzz::snapshot(petals.folder.path()); after != petals.base)
        fuzz::fail("a dry run changed the store", fuzz::differences(petals.base, after));

    const std::optional<PetalPatchResult> result = applied(patch, false, petals.store());
    const auto after = fuzz::snapshot(petals.folder.path());
    if (result.has_value() != dryRunPasses)
        fuzz::fail(result ? "a patch refused in a dry run applies" : "a patch that passes a dry run is refused",
                   std::string(patch));
    if (result) {
        checkStoredPetal(petals, *result, after);
    } else if (after != petals.base) {
        fuzz::fail("a refused patch changed the store", fuzz::differences(petals.base, after));
    }
    if (after != petals.base) fuzz::restore(petals.folder.path(), petals.base);
    return 0;
}
