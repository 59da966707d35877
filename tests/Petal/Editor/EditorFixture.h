#pragma once

#include "Actions/PetalRuntime.h"
#include "Core/Json/JsonWriter.h"
#include "Infrastructure/NotificationHub.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Support/ManualScheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::test {

// A Petal runtime that records what it is asked to show and answers as told.
class RecordingPetalRuntime final : public PetalRuntime {
public:
    std::optional<std::string> present(const PetalPresentationRequest& request) override
    {
        requests.push_back(request);
        return failure;
    }
    void handleTriggerEnded() override {}

    std::vector<PetalPresentationRequest> requests;
    std::optional<std::string> failure;
};

// A Petal editor on private Petal and graph folders, virtual time, a
// recording runtime and a notification hub of its own.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        store.setDirectoryOverride(root.filePath("Petals"));
    }

    PetalEditorServices services()
    {
        return {&store, &graphs, &scheduler, &runtime, &hub, [this] { return styleName; }};
    }

    // The editor, made on first use and brought on screen.
    PetalEditorController& editor()
    {
        if (!editor_) {
            editor_ = std::make_unique<PetalEditorController>(services(), initialPetal);
            editor_->appear();
        }
        return *editor_;
    }

    // Opens the editor and lets the first autosave of the opened Petal pass.
    PetalEditorController& settledEditor()
    {
        editor();
        scheduler.advance(1);
        return *editor_;
    }

    // Stores a Petal as another program would, straight into the folder.
    PetalDefinition storePetal(const std::string& name, int leaves = 4)
    {
        PetalDefinition petal = PetalDefinition::empty(name, leaves);
        store.save(petal);
        return petal;
    }

    int backupCount() const
    {
        return static_cast<int>(
            QDir(store.backupDirectoryPath()).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
    }
    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (const PetalDefinition& petal : editor_->petals()) names.push_back(petal.name);
        return names;
    }
    std::vector<std::string> storedNames() const
    {
        std::vector<std::string> names;
        for (const PetalDefinition& petal : store.listPetals()) names.push_back(petal.name);
        return names;
    }
    std::string status() const { return editor_->statusMessage().value_or(""); }
    std::string error() const { return editor_->errorMessage().value_or(""); }

    QTemporaryDir root;
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(7, 30, 15), Qt::UTC);
    PetalStore store{[this] { return now; }};
    PetalGraphStore graphs{root.filePath("PetalGraphs")};
    ManualScheduler scheduler;
    RecordingPetalRuntime runtime;
    NotificationHub hub;
    std::string styleName = "Aurora Bloom";
    std::optional<Uuid> initialPetal;
    std::unique_ptr<PetalEditorController> editor_;
};

}  // namespace vantrel::test
