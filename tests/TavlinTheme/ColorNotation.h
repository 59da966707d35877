#pragma once

#include <QColor>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace tavlin::test {

// A colour written the way the catalogue tables write them: "AFCBEB",
// "#FF8800", "white", "gray", "sRGB(0.1, 0.25, 0.5)" or the name of a base
// colour, followed by any number of " at x" opacity factors.
struct ExpectedColor {
    QColor color;    // opaque
    double opacity;  // the product of the factors
};

using BaseColors = std::map<std::string, QColor, std::less<>>;

ExpectedColor expectedColor(std::string_view notation, const BaseColors& bases = {});

// Same red, green and blue, and an opacity within rounding of the expected.
::testing::AssertionResult sameColor(const QColor& actual, const ExpectedColor& expected);
::testing::AssertionResult sameColor(const QColor& actual, std::string_view notation, const BaseColors& bases = {});

}  // namespace tavlin::test
