#include "Petal/Models/PetalInteractionSettings.h"

#include "Core/TestJson.h"

#include <gtest/gtest.h>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

TEST(PetalInteractionSettings, EmptyObjectReadsAsTheDefaults)
{
    const auto settings = decode<PetalInteractionSettings>("{}");
    EXPECT_EQ(settings, (PetalInteractionSettings{true, 18, 80, PetalPresentationMode::adaptive}));
    EXPECT_EQ(settings, PetalInteractionSettings::defaults());
}

TEST(PetalInteractionSettings, EachKeyDefaultsOnItsOwn)
{
    EXPECT_EQ(decode<PetalInteractionSettings>(R"({"wrapEntries":false})"),
              (PetalInteractionSettings{false, 18, 80, PetalPresentationMode::adaptive}));
    EXPECT_EQ(decode<PetalInteractionSettings>(R"({"scrollMinIntervalMs":null})").scrollMinIntervalMs, 80);
    EXPECT_EQ(decode<PetalInteractionSettings>(R"({"scrollMinIntervalMs":0,"scrollDeltaThreshold":0})"),
              (PetalInteractionSettings{true, 0, 0, PetalPresentationMode::adaptive}));
    EXPECT_EQ(decode<PetalInteractionSettings>(R"({"defaultMode":"sticky"})").defaultMode, PetalPresentationMode::sticky);
}

TEST(PetalInteractionSettings, WrongTypesAndUnknownModesFail)
{
    EXPECT_EQ(decodeFailure<PetalInteractionSettings>(R"({"wrapEntries":"true"})"),
              "wrapEntries: expected a boolean, found a string");
    EXPECT_EQ(decodeFailure<PetalInteractionSettings>(R"({"scrollMinIntervalMs":80.5})"),
              "scrollMinIntervalMs: expected an integer, found a number");
    EXPECT_EQ(decodeFailure<PetalInteractionSettings>(R"({"defaultMode":"Adaptive"})"),
              "defaultMode: unknown value \"Adaptive\"");
    EXPECT_EQ(decodeFailure<PetalInteractionSettings>(R"({"defaultMode":"hover"})"), "defaultMode: unknown value \"hover\"");
}

TEST(PetalInteractionSettings, DefaultsWriteAllFourKeysAndReadBackEqual)
{
    const std::string written = encode(PetalInteractionSettings::defaults());
    EXPECT_EQ(written, R"({"wrapEntries":true,"scrollDeltaThreshold":18.0,"scrollMinIntervalMs":80,"defaultMode":"adaptive"})");
    EXPECT_EQ(decode<PetalInteractionSettings>(written), PetalInteractionSettings::defaults());
    EXPECT_EQ(std::hash<PetalInteractionSettings>{}(decode<PetalInteractionSettings>(written)),
              std::hash<PetalInteractionSettings>{}(PetalInteractionSettings::defaults()));
}
