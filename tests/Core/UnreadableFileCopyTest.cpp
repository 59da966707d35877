#include "Core/Storage/UnreadableFileCopy.h"

#include "Core/Storage/AtomicFile.h"
#include "Support/PermissionBitsEnforced.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class UnreadableFileCopyTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    const QDateTime now{QDate(2026, 3, 4), QTime(5, 6, 7)};
};

}  // namespace

TEST_F(UnreadableFileCopyTest, TheFileIsKeptBesideItselfUnderAFreeStampedName)
{
    ASSERT_FALSE(AtomicFile::write(path("graph.json"), "{ broken"));
    QString copy = UnreadableFileCopy::pathFor(path("graph.json"), now);
    EXPECT_EQ(copy, path("graph.unreadable-20260304-050607.json"));

    // Taken meanwhile: the next free name, and the caller learns which.
    ASSERT_FALSE(AtomicFile::write(copy, "someone else's"));
    EXPECT_EQ(UnreadableFileCopy::keep(path("graph.json"), copy), std::nullopt);
    EXPECT_EQ(copy, path("graph.unreadable-20260304-050607-1.json"));
    EXPECT_EQ(contents(copy), "{ broken");

    // What then replaces the file leaves the kept one as it was.
    ASSERT_FALSE(AtomicFile::write(path("graph.json"), "{}"));
    EXPECT_EQ(contents(copy), "{ broken");
    EXPECT_EQ(contents(path("graph.unreadable-20260304-050607.json")), "someone else's");
}

TEST_F(UnreadableFileCopyTest, AFileNobodyMayReadIsKeptToo)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    ASSERT_FALSE(AtomicFile::write(path("current.json"), "private"));
    ASSERT_TRUE(QFile::setPermissions(path("current.json"), QFileDevice::Permissions()));
    ASSERT_FALSE(AtomicFile::read(path("current.json")));

    QString copy = UnreadableFileCopy::pathFor(path("current.json"), now);
    EXPECT_EQ(UnreadableFileCopy::keep(path("current.json"), copy), std::nullopt);
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(contents(copy), "private");
}

TEST_F(UnreadableFileCopyTest, WhatCannotBeKeptSaysWhy)
{
    // A loop of links: there is nothing to copy, and the caller must not
    // replace it.
    ASSERT_TRUE(QFile::link(path("b.json"), path("a.json")));
    ASSERT_TRUE(QFile::link(path("a.json"), path("b.json")));
    QString copy = UnreadableFileCopy::pathFor(path("a.json"), now);
    const auto failure = UnreadableFileCopy::keep(path("a.json"), copy);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains("Too many levels of symbolic links")) << failure->toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
}
