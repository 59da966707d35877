#include "Infrastructure/UpdateChecker.h"

#include "Core/Json/JsonError.h"
#include "Platform/ConsoleLog.h"
#include "Support/LocalHttpResponder.h"
#include "Support/WaitFor.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel;
using vantrel::test::LocalHttpResponder;

namespace {

QByteArray manifest(const char* version, const char* changelog = "Faster.",
                    const char* url = "https://example.org/Vantrel.tar.gz")
{
    return QByteArray("{\"latestVersion\":\"") + version + "\",\"minSupportedVersion\":\"1.0\",\"changelog\":\""
        + changelog + "\",\"downloadUrl\":\"" + url + "\",\"extra\":[1,2]}";
}

bool waitIdle(const UpdateChecker& checker)
{
    return QTest::qWaitFor([&] { return !checker.isChecking(); }, test::eventDeadlineMilliseconds);
}

class UpdateCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previous); }

    std::vector<std::string> lines;
    ConsoleLog::Sink previous;
    LocalHttpResponder server;
};

}  // namespace

TEST(UpdateManifest, DecodesTheFourStringsAndIgnoresTheRest)
{
    const auto m = UpdateManifest::decode(manifest("1.2.0").toStdString());
    EXPECT_EQ(m.latestVersion, "1.2.0");
    EXPECT_EQ(m.minSupportedVersion, "1.0");
    EXPECT_EQ(m.changelog, "Faster.");
    EXPECT_EQ(m.downloadUrl, "https://example.org/Vantrel.tar.gz");
    EXPECT_EQ(m.toJson(), "{\"latestVersion\":\"1.2.0\",\"minSupportedVersion\":\"1.0\",\"changelog\":\"Faster.\","
                          "\"downloadUrl\":\"https://example.org/Vantrel.tar.gz\"}");
    EXPECT_EQ(UpdateManifest::decode(m.toJson()), m);
}

TEST(UpdateManifest, AMissingOrNonStringMemberFailsTheWholeManifest)
{
    for (const char* text : {R"({"latestVersion":"1","minSupportedVersion":"1","changelog":"x"})",
                             R"({"latestVersion":1.2,"minSupportedVersion":"1","changelog":"x","downloadUrl":"u"})",
                             R"({"latestVersion":"1","minSupportedVersion":null,"changelog":"x","downloadUrl":"u"})",
                             R"(["1","1","x","u"])", "<html>Not Found</html>", ""})
        EXPECT_THROW(UpdateManifest::decode(text), json::DecodeError) << text;
}

TEST(UpdateCheckerAddress, IsHttpsOnTheConfiguredHostAndNoneWithoutAHost)
{
    const QUrl url = UpdateChecker::manifestUrlForHost(QStringLiteral("updates.example.org"));
    EXPECT_EQ(url.toString(), "https://updates.example.org/Vantrel/update-manifest.json");
    EXPECT_TRUE(UpdateChecker::manifestUrlForHost(QString()).isEmpty());
    EXPECT_TRUE(UpdateChecker::manifestUrlForHost(QStringLiteral("  ")).isEmpty());
    // The build's own address follows its setting (none by default).
    EXPECT_EQ(UpdateChecker::defaultManifestUrl(), UpdateChecker::manifestUrlForHost(QStringLiteral(VANTREL_UPDATE_HOST)));
}

TEST_F(UpdateCheckerTest, ACheckerWithoutAnAddressNeverSendsARequest)
{
    UpdateChecker checker(QUrl(), "1.0.0");
    EXPECT_FALSE(checker.checksForUpdates());
    EXPECT_FALSE(checker.isChecking());  // no check at birth
    checker.checkForUpdates();
    checker.holdRequests();
    checker.releaseRequests();
    QCoreApplication::processEvents();
    EXPECT_FALSE(checker.isChecking());
    EXPECT_FALSE(checker.error());
    EXPECT_FALSE(checker.lastChecked());
    // No network access object is ever made, so nothing loads the TLS libraries.
    EXPECT_EQ(checker.findChild<QNetworkAccessManager*>(), nullptr);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(UpdateCheckerTest, ANewerVersionIsAnnouncedWithItsManifest)
{
    server.answer(200, manifest("1.10"));
    UpdateChecker checker(server.url(), "1.9");
    EXPECT_TRUE(checker.isChecking());  // a new checker checks at once
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_TRUE(checker.updateAvailable());
    ASSERT_TRUE(checker.latestManifest());
    EXPECT_EQ(checker.latestManifest()->latestVersion, "1.10");
    EXPECT_TRUE(checker.lastChecked());
    EXPECT_FALSE(checker.error());
    const std::vector<std::string> expected = {"Update check status: 200", "Fetched manifest version: 1.10",
                                               "Current app version: 1.9", "Update available!"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UpdateCheckerTest, ALaterCheckWithoutNewerVersionKeepsTheEarlierManifest)
{
    server.answer(200, manifest("2.0"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    ASSERT_TRUE(checker.updateAvailable());

    server.answer(200, manifest("1.0.0"));
    checker.checkForUpdates();
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_FALSE(checker.updateAvailable());
    ASSERT_TRUE(checker.latestManifest());
    EXPECT_EQ(checker.latestManifest()->latestVersion, "2.0");
    EXPECT_EQ(lines.back(), "No update available.");
}

TEST_F(UpdateCheckerTest, AnErrorPageFailsWithTheDecoderErrorAfterItsStatusLine)
{
    server.answer(404, "<html>Not Found</html>");
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    ASSERT_TRUE(checker.error());
    EXPECT_FALSE(checker.error()->isEmpty());
    EXPECT_FALSE(checker.lastChecked());
    EXPECT_FALSE(checker.updateAvailable());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Update check status: 404");
    EXPECT_EQ(lines[1].rfind("Update check failed: ", 0), 0u);
}

TEST_F(UpdateCheckerTest, AServerErrorWithAValidManifestCountsAsSuccess)
{
    server.answer(500, manifest("0.5"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_FALSE(checker.error());
    EXPECT_TRUE(checker.lastChecked());
    EXPECT_EQ(lines.front(), "Update check status: 500");
}

TEST_F(UpdateCheckerTest, ACheckWhileOneRunsStartsNoSecondRequest)
{
    server.hold();
    server.answer(200, manifest("1.0.0"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 1; }, test::eventDeadlineMilliseconds));
    checker.checkForUpdates();
    checker.checkForUpdates();
    QTest::qWait(100);
    EXPECT_EQ(server.requestCount(), 1);
    server.release();
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(UpdateCheckerTest, AHeldCheckIsUnderWayButSendsItsRequestOnlyWhenReleased)
{
    server.answer(200, manifest("9.0.0"));
    UpdateChecker checker(server.url(), QStringLiteral("1.0.0"));
    checker.holdRequests();
    EXPECT_TRUE(checker.isChecking());
    QTest::qWait(200);  // turns of the event loop in which nothing may be sent
    EXPECT_EQ(server.requestCount(), 0);
    checker.checkForUpdates();  // one check, still waiting
    checker.releaseRequests();
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(checker.updateAvailable());
    checker.releaseRequests();  // nothing waits: no second request
    checker.checkForUpdates();
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(UpdateCheckerTest, AFailedCheckKeepsTheLastSuccessfulTimeAndClearsItsErrorOnTheNextStart)
{
    server.answer(200, manifest("1.0.0"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    const auto checkedAt = checker.lastChecked();
    ASSERT_TRUE(checkedAt);

    server.answer(200, "{}");
    checker.checkForUpdates();
    ASSERT_TRUE(waitIdle(checker));
    EXPECT_TRUE(checker.error());
    EXPECT_EQ(checker.lastChecked(), checkedAt);

    server.hold();
    checker.checkForUpdates();
    EXPECT_TRUE(checker.isChecking());
    EXPECT_FALSE(checker.error());
    server.answer(200, manifest("1.0.0"));
    server.release();
    ASSERT_TRUE(waitIdle(checker));
}

TEST_F(UpdateCheckerTest, NoServerAtAllIsATransferFailure)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();  // nothing listens there any more
    UpdateChecker checker(QUrl(QStringLiteral("http://127.0.0.1:%1/Vantrel/update-manifest.json").arg(port)),
                          "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    ASSERT_TRUE(checker.error());
    EXPECT_FALSE(checker.lastChecked());
    ASSERT_EQ(lines.size(), 1u);  // no status line without an answer
    EXPECT_EQ(lines[0].rfind("Update check failed: ", 0), 0u);
}

TEST_F(UpdateCheckerTest, DismissingClearsTheFlagButKeepsTheManifest)
{
    server.answer(200, manifest("9.9"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    checker.setUpdateAvailable(false);
    EXPECT_FALSE(checker.updateAvailable());
    EXPECT_TRUE(checker.latestManifest());
}

TEST_F(UpdateCheckerTest, AnOversizedAnswerIsNotReadAsAManifest)
{
    server.answer(200, QByteArray(3 << 20, ' ') + manifest("9.0"));
    UpdateChecker checker(server.url(), "1.0.0");
    ASSERT_TRUE(waitIdle(checker));
    ASSERT_TRUE(checker.error());
    EXPECT_TRUE(checker.error()->contains("larger than 1 MB"));
    EXPECT_FALSE(checker.updateAvailable());
    EXPECT_FALSE(checker.lastChecked());
}
