#pragma once

#include "Core/DelayDefinition.h"
#include "Core/Json/JsonWriter.h"
#include "Core/LabelDefinition.h"
#include "Core/SequenceTriggerDefinition.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Engine/VantrelPresetDocument.h"
#include "Support/ManualScheduler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::test {

// An engine on virtual time and an empty per-user folder: presets go into
// "Presets" there, the trash into "Trash".
class PresetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppPaths::supportDirectory()).removeRecursively();
        QDir(trashFolder()).removeRecursively();
        UserDefaults::shared().clear();
        GraphEngineServices services;
        services.scheduler = &scheduler;
        services.actions = &ExecutorActionRunner::shared();
        engine = std::make_unique<GraphEngine>(false, services);
    }

    static QString presets() { return AppPaths::supportSubdirectory(QStringLiteral("Presets")); }
    static QString presetFile(const QString& fileName) { return presets() + QLatin1Char('/') + fileName; }
    static QString trashFolder() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash"); }
    static QString remembered()
    {
        return UserDefaults::shared().value(QStringLiteral("Vantrel.lastLoadedFlowPath")).toString();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void setModified(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // A preset document holding `graph`, as the engine writes it.
    static QString writePreset(const QString& fileName, const Graph& graph)
    {
        VantrelPresetDocument document;
        document.graph = graph;
        const QString path = presetFile(fileName);
        writeFile(path, QByteArray::fromStdString(json::writeDocument(document, {.pretty = true, .sortKeys = true})));
        return path;
    }
    static QString writeBareGraph(const QString& fileName, const Graph& graph)
    {
        const QString path = presetFile(fileName);
        writeFile(path, QByteArray::fromStdString(json::writeDocument(graph)));
        return path;
    }
    // A graph with `labels` label nodes, so that graphs tell apart by count.
    static Graph graph(const std::string& name, int labels = 0)
    {
        Graph g(name);
        for (int i = 0; i < labels; ++i) g.nodes.emplace_back(LabelDefinition(), Point{});
        return g;
    }

    ManualScheduler scheduler;
    std::unique_ptr<GraphEngine> engine;
};

}  // namespace vantrel::test
