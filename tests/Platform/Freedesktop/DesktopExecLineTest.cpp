#include "Platform/Freedesktop/DesktopExecLine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(DesktopExecLine, SplitsWithoutAShellAndDropsFieldCodes)
{
    DesktopEntry entry;
    entry.name = QStringLiteral("Editor");
    entry.icon = QStringLiteral("editor-icon");
    entry.filePath = QStringLiteral("/usr/share/applications/editor.desktop");
    struct Case {
        const char* exec;
        std::optional<QStringList> arguments;
    };
    const Case cases[] = {
        {"editor %U", QStringList{"editor"}},
        {"\"/opt/My App/bin/app\" --new-window %f", QStringList{"/opt/My App/bin/app", "--new-window"}},
        {"editor --name=%c %i", QStringList{"editor", "--name=Editor", "--icon", "editor-icon"}},
        {"editor %k", QStringList{"editor", "/usr/share/applications/editor.desktop"}},
        {"editor  --a\t--b ", QStringList{"editor", "--a", "--b"}},
        {"editor \"a \\\"quoted\\\" \\$word\" 100%%", QStringList{"editor", "a \"quoted\" $word", "100%"}},
        {"editor \"\"", QStringList{"editor", ""}},
        {"editor %F %u %d %D %n %N %v %m", QStringList{"editor"}},
        // Shell syntax reaches the program as plain text.
        {"sh -c \"echo $HOME; rm -rf x\" ; reboot", QStringList{"sh", "-c", "echo $HOME; rm -rf x", ";", "reboot"}},
        {"editor \"unterminated", std::nullopt},
        {"", std::nullopt},
        {"%f", std::nullopt},
    };
    for (const Case& c : cases) {
        entry.exec = QString::fromUtf8(c.exec);
        EXPECT_EQ(DesktopExecLine::arguments(entry), c.arguments) << c.exec;
    }
}

TEST(DesktopExecLine, StringEscapesComeBeforeQuoting)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("app.desktop");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# comment\n[Desktop Entry]\nType=Application\nName=App\nName[de]=Anwendung\n"
               "Exec=app \"a\\\\\\\\b\" c\\sd\n[Desktop Action New]\nExec=other\n");
    file.close();
    const auto entry = DesktopEntry::read(path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "App");
    EXPECT_EQ(DesktopExecLine::arguments(*entry), (QStringList{"app", "a\\b", "c", "d"}));
}

}  // namespace
