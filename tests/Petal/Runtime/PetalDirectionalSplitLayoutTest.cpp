#include "Petal/Runtime/PetalDirectionalSplitLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vantrel;
namespace S = PetalDirectionalSplitLayout;

TEST(PetalDirectionalSplitLayout, SupportsTwoToSixEntries)
{
    for (int n : {0, 1, 7}) {
        EXPECT_FALSE(S::isSupported(n));
        EXPECT_TRUE(S::items(n, 0, 300).empty());
    }
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(S::items(n, 0, 300).size(), static_cast<std::size_t>(n));
    EXPECT_DOUBLE_EQ(S::hoverDwellSeconds, 0.15);
}

TEST(PetalDirectionalSplitLayout, BubbleSizesAndBands)
{
    struct SizeCase {
        int entries;
        double base;
        double diameter;
        double halfBand;
    };
    for (const SizeCase& c : std::vector<SizeCase>{{2, 300, 204, 28},
                                                   {3, 300, 186, 56.0 / 3},
                                                   {4, 300, 168, 17},
                                                   {5, 300, 153, 17},
                                                   {6, 300, 138, 17},
                                                   {6, 200, 110, 17},     // held at 110
                                                   {2, 400, 220, 28}}) {  // held at 220
        SCOPED_TRACE(testing::Message() << c.entries << " entries, " << c.base);
        const auto items = S::items(c.entries, 90, c.base);
        for (const PetalDirectionalSplitItem& item : items) {
            EXPECT_NEAR(item.diameter, c.diameter, 1e-9);
            EXPECT_NEAR((item.endDegrees - item.startDegrees) / 2, c.halfBand, 1e-9);
            EXPECT_NEAR(item.innerRadius, 0.4 * c.base, 1e-9);
            EXPECT_NEAR(item.outerRadius, 0.47 * c.base + 0.56 * c.diameter, 1e-9);
            EXPECT_NEAR(std::hypot(item.centerX, item.centerY), 0.47 * c.base, 1e-9);
        }
        // 22 degrees apart, fanned around the centre line, entry 0 first.
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].entryIndex, static_cast<int>(i));
            EXPECT_NEAR((items[i].startDegrees + items[i].endDegrees) / 2, 90 - 11.0 * (c.entries - 1) + 22.0 * i, 1e-9);
        }
    }
    const auto two = S::items(2, 0, 300);
    EXPECT_NEAR(two[0].startDegrees, -39, 1e-9);
    EXPECT_NEAR(two[0].endDegrees, 17, 1e-9);
    EXPECT_NEAR(two[1].centerX, std::sin(11 * M_PI / 180) * 141, 1e-9);
    EXPECT_NEAR(two[1].centerY, std::cos(11 * M_PI / 180) * 141, 1e-9);
    EXPECT_NEAR(two[1].outerRadius, 255.24, 1e-9);
}

TEST(PetalDirectionalSplitLayout, HitTestAcceptsEightPointsAndFiveDegreesOfSlack)
{
    const auto items = S::items(2, 0, 300);  // bands -39...17 and -17...39, radii 120...255.24
    auto hit = [&](double bearing, double radius) {
        const double a = bearing * M_PI / 180;
        return S::hitTest(std::sin(a) * radius, std::cos(a) * radius, items);
    };
    EXPECT_EQ(hit(-11, 200), 0);
    EXPECT_EQ(hit(11, 200), 1);
    EXPECT_EQ(hit(-1, 200), 0);   // nearer entry 0's centre line
    EXPECT_EQ(hit(43.9, 200), 1);  // 5 degrees past the band
    EXPECT_EQ(hit(44.1, 200), std::nullopt);
    EXPECT_EQ(hit(-43.9, 200), 0);
    EXPECT_EQ(hit(11, 112.5), 1);  // 8 points inside the inner edge
    EXPECT_EQ(hit(11, 111.5), std::nullopt);
    EXPECT_EQ(hit(11, 263), 1);  // 8 points beyond the outer edge
    EXPECT_EQ(hit(11, 263.5), std::nullopt);
    EXPECT_EQ(S::hitTest(0, 0, items), std::nullopt);
}
