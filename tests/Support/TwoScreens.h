#pragma once

#include <QRect>

namespace vantrel::test {

// The screens of TwoScreenTestMain: a wide one, and a small one to its right.
inline constexpr QRect wideScreen(0, 0, 1920, 1080);
inline constexpr QRect smallScreen(1920, 0, 1024, 600);

}  // namespace vantrel::test
