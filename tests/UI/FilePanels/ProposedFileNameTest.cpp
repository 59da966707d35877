#include "UI/FilePanels/ProposedFileName.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ProposedFileName, IsAPlainBaseNameFollowedByTheExtension)
{
    struct Case {
        QString name;
        QString expected;
    };
    const QString ext = QStringLiteral(".json");
    const Case cases[] = {
        {QStringLiteral("Apple Dark"), QStringLiteral("Apple Dark.json")},
        {QStringLiteral("../../.bashrc"), QStringLiteral("-..-.bashrc.json")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("-etc-passwd.json")},
        {QStringLiteral("a\\b"), QStringLiteral("a-b.json")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden.json")},
        {QStringLiteral(".."), QStringLiteral("Theme.json")},
        {QStringLiteral(""), QStringLiteral("Theme.json")},
        {QStringLiteral("   "), QStringLiteral("Theme.json")},
        {QStringLiteral("line\nbreak"), QStringLiteral("line-break.json")},
        {QStringLiteral("  Neon  "), QStringLiteral("Neon.json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString made = ProposedFileName::make(c.name, QStringLiteral("Theme"), ext);
        EXPECT_EQ(made, c.expected);
        EXPECT_FALSE(made.contains(QLatin1Char('/')));
        EXPECT_FALSE(made.startsWith(QLatin1Char('.')));
    }
}

TEST(ProposedFileName, LongNamesAreCutWithoutSplittingACharacter)
{
    const QString longName = QString(ProposedFileName::maximumBaseLength - 1, QLatin1Char('x')) + QStringLiteral("\U0001F3B9tail");
    const QString made = ProposedFileName::make(longName, QStringLiteral("Theme"), QStringLiteral(".json"));
    EXPECT_EQ(made, QString(ProposedFileName::maximumBaseLength - 1, QLatin1Char('x')) + QStringLiteral(".json"));
    const QString plain = ProposedFileName::make(QString(500, QLatin1Char('y')), QStringLiteral("T"), QStringLiteral(".json"));
    EXPECT_EQ(plain.size(), ProposedFileName::maximumBaseLength + 5);
}

}  // namespace
}  // namespace vantrel
