#include "Core/Storage/UniqueFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(UniqueFileNameTest, TakenNamesGetTheNextFreeCounter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString stem = "X-2024-05-01T07-30-15Z";
    const auto next = [&] { return UniqueFileName::inFolder(folder.path(), stem, ".json"); };
    const auto take = [](const QString& path) { QFile file(path); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); };

    EXPECT_EQ(next(), folder.filePath(stem + ".json"));
    take(next());
    EXPECT_EQ(next(), folder.filePath(stem + "-1.json"));
    // A folder takes a name as much as a file does.
    ASSERT_TRUE(QDir(folder.path()).mkdir(stem + "-1.json"));
    EXPECT_EQ(next(), folder.filePath(stem + "-2.json"));
    // A gap is filled before going higher.
    take(folder.filePath(stem + "-3.json"));
    EXPECT_EQ(next(), folder.filePath(stem + "-2.json"));
}

}  // namespace
