#include "Platform/Freedesktop/DefaultApplications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace vantrel;

namespace {

// A private XDG tree: two configuration folders, the user's data folder and
// one system data folder, which also holds the installed applications.
class DefaultApplicationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* name : variables) saved[name] = qgetenv(name);
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (path("etc-a") + ":relative/ignored:" + path("etc-b")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", path("share").toLocal8Bit());
        qputenv("XDG_CURRENT_DESKTOP", "Budgie:GNOME");
        for (const char* id : {"firefox-esr", "chromium", "org.gnome.Nautilus", "nemo"})
            write("share/applications/" + QString::fromLatin1(id) + ".desktop",
                  "[Desktop Entry]\nType=Application\nName=" + QString::fromLatin1(id).toUpper() + "\nExec=true\n");
        write("share/applications/hidden-browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Hidden\nExec=true\nHidden=true\n");
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    QString path(const QString& relative) const { return root.filePath(relative); }
    void write(const QString& relative, const QString& text) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    }
    static QString browser() { return *DefaultApplications::defaultFor(QStringLiteral("x-scheme-handler/https")); }

    static constexpr const char* variables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                                "XDG_CURRENT_DESKTOP"};
    std::map<const char*, QByteArray> saved;
    QTemporaryDir root;
};

TEST_F(DefaultApplicationsTest, FilesAreAskedInTheFreedesktopOrderDesktopFilesFirst)
{
    const QStringList expected{
        path("config/budgie-mimeapps.list"),       path("config/gnome-mimeapps.list"),
        path("config/mimeapps.list"),              path("etc-a/budgie-mimeapps.list"),
        path("etc-a/gnome-mimeapps.list"),         path("etc-a/mimeapps.list"),
        path("etc-b/budgie-mimeapps.list"),        path("etc-b/gnome-mimeapps.list"),
        path("etc-b/mimeapps.list"),               path("data/applications/budgie-mimeapps.list"),
        path("data/applications/gnome-mimeapps.list"), path("data/applications/mimeapps.list"),
        path("share/applications/budgie-mimeapps.list"), path("share/applications/gnome-mimeapps.list"),
        path("share/applications/mimeapps.list"),
    };
    EXPECT_EQ(DefaultApplications::listFiles(), expected);
}

// Each row adds one file; the default is what the files written so far give.
TEST_F(DefaultApplicationsTest, TheFirstFileNamingAnInstalledApplicationWins)
{
    const struct {
        const char* file;
        const char* text;
        const char* browser;
    } steps[] = {
        {"share/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=chromium.desktop\n",
         "chromium"},
        {"data/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=firefox-esr.desktop;\n",
         "firefox-esr"},
        // Not installed, or hidden: the next id of the same list, else the next file.
        {"etc-b/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=no-such.desktop;hidden-browser.desktop\n",
         "firefox-esr"},
        {"etc-a/mimeapps.list",
         "# a comment\n[Added Associations]\nx-scheme-handler/https=chromium.desktop\n"
         "[Default Applications]\n  x-scheme-handler/https = no-such.desktop ; chromium.desktop ;\n",
         "chromium"},
        {"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=firefox-esr.desktop\n", "chromium"},
        {"config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=firefox-esr.desktop\n", "firefox-esr"},
        // The desktop's own file comes before the plain one of its folder.
        {"config/gnome-mimeapps.list", "[Default Applications]\nx-scheme-handler/https=chromium.desktop\n", "chromium"},
    };
    for (const auto& step : steps) {
        write(QString::fromLatin1(step.file), QString::fromLatin1(step.text));
        EXPECT_EQ(browser(), QString::fromLatin1(step.browser)) << step.file;
    }
}

TEST_F(DefaultApplicationsTest, StartingApplicationsAreTheBrowserAndFileManagerWithTheirNames)
{
    EXPECT_EQ(DefaultApplications::startingApplications(), StartingApplications{});
    write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=firefox-esr.desktop\n"
                                  "inode/directory=org.gnome.Nautilus.desktop;nemo.desktop\n");
    const StartingApplications found = DefaultApplications::startingApplications();
    EXPECT_EQ(found.webBrowser, (NamedApplication{"firefox-esr", "FIREFOX-ESR"}));
    EXPECT_EQ(found.fileManager, (NamedApplication{"org.gnome.Nautilus", "ORG.GNOME.NAUTILUS"}));
}

TEST_F(DefaultApplicationsTest, UnreadableOrHugeFilesAreSkipped)
{
    QDir().mkpath(path("config/mimeapps.list"));  // a folder, not a file
    write("etc-a/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=chromium.desktop\n" +
                                     QString(2 << 20, QLatin1Char('#')));
    write("etc-b/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=firefox-esr.desktop\n");
    EXPECT_EQ(browser(), QStringLiteral("firefox-esr"));
    EXPECT_FALSE(DefaultApplications::defaultFor(QStringLiteral("inode/directory")));
}

}  // namespace
