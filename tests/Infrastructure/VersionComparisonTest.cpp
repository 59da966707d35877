#include "Infrastructure/VersionComparison.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(VersionComparison, NewerOnlyWhenStrictlyGreater)
{
    struct Case {
        const char* candidate;
        const char* current;
        bool newer;
    };
    const Case cases[] = {
        {"1.10", "1.9", true},   {"1.9", "1.10", false},  {"10.0", "2.0", true},   {"2.0", "10.0", false},
        {"1.0.0", "1.0.0", false}, {"1.0.0", "1.0", true}, {"1.0", "1.0.0", false}, {"1.2b", "1.2", true},
        {"1.2", "1.2b", false},  {"1.2.1", "1.2", true},  {"0.9", "1.0.0", false}, {"1.01", "1.1", false},
        {"1.1", "1.01", false},  {"", "1.0.0", false},    {"1.0.0", "", true},     {"2", "1.99.99", true},
        {"1.2a", "1.2b", false}, {"v2", "1.0", true},     {"99999999999999999999.1", "99999999999999999998.9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNewerVersion(c.candidate, c.current), c.newer) << c.candidate << " vs " << c.current;
}

TEST(VersionComparison, EqualValuedRunsCompareEqual)
{
    EXPECT_EQ(compareVersions("1.01", "1.1"), 0);
    EXPECT_EQ(compareVersions("", ""), 0);
    EXPECT_LT(compareVersions("1.0", "1.0.0"), 0);
}
