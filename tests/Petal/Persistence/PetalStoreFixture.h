#pragma once

#include "Core/Json/JsonWriter.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/ConsoleLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::test {

// A Petal store on a private folder with a clock the test sets, and the
// console lines written meanwhile.
class PetalStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        store.setDirectoryOverride(folder());
        previousSink = ConsoleLog::setSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    QString folder() const { return root.filePath("Petals"); }
    QString backups() const { return root.filePath("Petals/Backups"); }

    static QStringList filesIn(const QString& path)
    {
        return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Puts a Petal's JSON straight into the folder, as another program might.
    void writePetal(const PetalDefinition& petal, const QString& fileName = {})
    {
        const std::string text = json::writeDocument(petal, {.pretty = true});
        const QString name = fileName.isEmpty() ? QString::fromStdString(petal.id.toString()) + ".json" : fileName;
        writeFile(QDir(folder()).filePath(name), QByteArray::fromStdString(text));
    }
    static std::vector<std::string> names(const std::vector<PetalDefinition>& petals)
    {
        std::vector<std::string> out;
        for (const auto& petal : petals) out.push_back(petal.name);
        return out;
    }

    QTemporaryDir root;
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(7, 30, 15), Qt::UTC);
    PetalStore store{[this] { return now; }};
    std::vector<std::string> console;
    ConsoleLog::Sink previousSink;
};

}  // namespace vantrel::test
