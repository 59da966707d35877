#include "Core/Uuid.h"

#include <gtest/gtest.h>

#include <set>

using vantrel::Uuid;

TEST(Uuid, ParsesCanonicalTextInEitherCaseAndWritesUpperCase)
{
    const auto lower = Uuid::parse("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b");
    const auto upper = Uuid::parse("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(*lower, *upper);
    EXPECT_EQ(lower->toString(), "6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B");
}

TEST(Uuid, RejectsEveryOtherText)
{
    for (const char* text : {
             "",
             "{6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B}",
             "urn:uuid:6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B",
             "6F1C2A3B4D5E4F608A7B9C0D1E2F3A4B",
             "6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4",     // one digit short
             "6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4BC",   // one digit long
             "6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4G",    // not hexadecimal
             "6F1C2A3B_4D5E-4F60-8A7B-9C0D1E2F3A4B",    // wrong separator
             "6F1C2A3-B4D5E-4F60-8A7B-9C0D1E2F3A4B",    // hyphen out of place
             " 6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B",
         }) {
        EXPECT_FALSE(Uuid::parse(text)) << text;
    }
}

TEST(Uuid, RandomUuidsAreVersionFourAndDistinct)
{
    std::set<Uuid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Uuid uuid = Uuid::random();
        const std::string text = uuid.toString();
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
        EXPECT_EQ(Uuid::parse(text), uuid);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}
