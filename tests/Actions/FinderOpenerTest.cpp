#include "Actions/FinderOpener.h"

#include "ActionTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

using namespace vantrel;
using testing::ElementsAre;

namespace {

// Runs with HOME pointed at a folder the test made.
class FinderOpenerTest : public test::ActionTest {
protected:
    void SetUp() override
    {
        test::ActionTest::SetUp();
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        QDir(home.path()).mkpath("Music/Live Sets");
        QFile file(home.path() + "/notes.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        test::ActionTest::TearDown();
    }

    QTemporaryDir home;
    QByteArray savedHome;
};

TEST_F(FinderOpenerTest, TildeFolderOpensAsAFileUrl)
{
    EXPECT_EQ(FinderOpener::open("~/Music/Live Sets/"), std::nullopt);
    const QString expanded = home.path() + "/Music/Live Sets/";
    ASSERT_EQ(urls->openedUrls.size(), 1u);
    EXPECT_EQ(urls->openedUrls.front(), QUrl::fromLocalFile(expanded));
    EXPECT_EQ(urls->openedUrls.front().scheme(), "file");
    EXPECT_THAT(console.lines, ElementsAre("ℹ️ FolderOpener: Opening in the file manager: " + expanded.toStdString()));
}

TEST_F(FinderOpenerTest, MissingAndFilePathsAreRefusedWithExpandedPathsInTheLog)
{
    struct Case {
        std::string path;
        std::string tag;
        std::string line;
    };
    const std::string root = home.path().toStdString();
    const Case cases[] = {
        {"~/notes.txt", "Path is not a directory", "❌ FolderOpener: Path is not a directory: " + root + "/notes.txt"},
        {"/no/such/folder", "Path does not exist", "❌ FolderOpener: Path does not exist: /no/such/folder"},
        {"", "Path does not exist", "❌ FolderOpener: Path does not exist: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinderOpener::open(c.path), ActionExecutionError::eventCreationFailed(c.tag)) << c.path;
        EXPECT_EQ(console.lines.back(), c.line);
    }
    EXPECT_TRUE(urls->openedUrls.empty());
}

TEST_F(FinderOpenerTest, TildeWithUserNameUsesThePasswordDatabase)
{
    const passwd* me = getpwuid(getuid());
    ASSERT_NE(me, nullptr);
    const std::string path = std::string("~") + me->pw_name;
    EXPECT_EQ(FinderOpener::open(path), std::nullopt);
    ASSERT_EQ(urls->openedUrls.size(), 1u);
    EXPECT_EQ(urls->openedUrls.front().toLocalFile(), QString::fromLocal8Bit(me->pw_dir));

    EXPECT_EQ(FinderOpener::open("~nosuchuser-vantrel/x"), ActionExecutionError::eventCreationFailed("Path does not exist"));
}

TEST_F(FinderOpenerTest, FallsBackToShowingTheFolderThenFails)
{
    urls->openSucceeds = false;
    EXPECT_EQ(FinderOpener::open(home.path().toStdString()), std::nullopt);
    EXPECT_THAT(urls->shownFolders, ElementsAre(home.path()));

    urls->showSucceeds = false;
    EXPECT_EQ(FinderOpener::open(home.path().toStdString()),
              ActionExecutionError::eventCreationFailed("Failed to open path in the file manager"));
}

// Shell syntax in a shared file's path is just part of a name.
TEST_F(FinderOpenerTest, ShellSyntaxIsNeverInterpreted)
{
    QDir(home.path()).mkpath("a;b $(x)");
    EXPECT_EQ(FinderOpener::open("~/a;b $(x)"), std::nullopt);
    EXPECT_EQ(urls->openedUrls.front().toLocalFile(), home.path() + "/a;b $(x)");
}

}  // namespace
