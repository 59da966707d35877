#pragma once

#include <QRect>

namespace vantrel::test {

// The screens of LaptopScreenTestMain: the smallest screen Vantrel's windows
// fit, and a common laptop screen to its right, as short.
inline constexpr QRect xgaScreen(0, 0, 1024, 768);
inline constexpr QRect laptopScreen(1024, 0, 1366, 768);

}  // namespace vantrel::test
