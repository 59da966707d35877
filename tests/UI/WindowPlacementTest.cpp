#include "UI/WindowPlacement.h"

#include "Support/RectPrinting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

using namespace vantrel;

namespace {

// A desktop's decorations: a border of 1 and a title bar of 37.
constexpr QMargins decorations(1, 37, 1, 1);

struct Fit {
    const char* what;
    QSize size;
    QSize minimum;
    QRect area;
    QSize fitted;
};

void PrintTo(const Fit& fit, std::ostream* out) { *out << fit.what; }

class WindowPlacementFit : public ::testing::TestWithParam<Fit> {};

}  // namespace

// A window keeps its own size where its frame fits the free area, is made
// smaller where it does not, and never smaller than its minimum.
TEST_P(WindowPlacementFit, TheFrameFitsTheFreeAreaDownToTheMinimum)
{
    const Fit& fit = GetParam();
    const QSize size = WindowPlacement::fittedSize(fit.size, fit.minimum, decorations, fit.area);
    EXPECT_EQ(size, fit.fitted);
    const QRect placed = WindowPlacement::centred(size, decorations, fit.area);
    EXPECT_EQ(placed.size(), size);
    const QRect frame = placed.marginsAdded(decorations);
    if (size.grownBy(decorations).boundedTo(fit.area.size()) == size.grownBy(decorations)) {
        EXPECT_TRUE(fit.area.contains(frame)) << testing::PrintToString(frame);
        EXPECT_LE(std::abs((frame.left() - fit.area.left()) - (fit.area.right() - frame.right())), 1) << "centred";
        EXPECT_LE(std::abs((frame.top() - fit.area.top()) - (fit.area.bottom() - frame.bottom())), 1) << "centred";
    } else {
        EXPECT_EQ(frame.topLeft(), fit.area.topLeft()) << "larger than the area: from its top left corner";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementFit,
    testing::Values(
        // A desktop screen below a panel of 28: the main window as it is.
        Fit{"main window on 1920 x 1080", {1280, 800}, {500, 580}, {0, 28, 1920, 1052}, {1280, 800}},
        // A laptop's free area is shorter than the window: only its height gives way.
        Fit{"main window on 1366 x 768", {1280, 800}, {500, 580}, {0, 28, 1366, 740}, {1280, 702}},
        Fit{"main window on 1024 x 768", {1280, 800}, {500, 580}, {0, 28, 1024, 740}, {1022, 702}},
        Fit{"Petal editor on 1024 x 768", {1240, 780}, {1000, 680}, {0, 28, 1024, 740}, {1022, 702}},
        // On a second screen, to the right of the first.
        Fit{"Petal graph on a second screen", {1180, 760}, {980, 640}, {1920, 0, 1024, 740}, {1022, 702}},
        // A window whose minimum is larger than the area keeps its minimum.
        Fit{"a minimum larger than the area", {1240, 780}, {1180, 720}, {0, 28, 1024, 740}, {1180, 720}}),
    [](const testing::TestParamInfo<Fit>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A window that the window manager put partly off the free area comes back
// into it, moved no further than needed.
TEST(WindowPlacement, AFramePartlyOffTheAreaIsMovedBackAsLittleAsNeeded)
{
    const QRect area(0, 28, 1366, 740);
    const struct {
        QRect geometry;
        QPoint movedTo;
    } cases[] = {
        {{QPoint(1, 65), QSize(800, 600)}, {1, 65}},        // within: stays
        {{QPoint(700, 100), QSize(800, 600)}, {565, 100}},  // off the right edge
        {{QPoint(100, 0), QSize(800, 600)}, {100, 65}},     // its title bar under the panel
        {{QPoint(100, 300), QSize(800, 600)}, {100, 167}},  // off the bottom
        {{QPoint(-50, -50), QSize(800, 600)}, {1, 65}},     // off the top left corner
        {{QPoint(300, 300), QSize(1400, 800)}, {1, 65}},    // larger than the area: its top left corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.geometry));
        const QRect kept = WindowPlacement::keptWithin(c.geometry, decorations, area);
        EXPECT_EQ(kept, QRect(c.movedTo, c.geometry.size()));
    }
}
