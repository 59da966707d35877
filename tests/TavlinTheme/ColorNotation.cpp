#include "ColorNotation.h"

#include <QString>

#include <cmath>
#include <stdexcept>

namespace tavlin::test {

namespace {

QColor baseColor(std::string_view name, const BaseColors& bases)
{
    if (name == "white") return QColor::fromRgbF(1, 1, 1);
    if (name == "black") return QColor::fromRgbF(0, 0, 0);
    if (name == "gray") return QColor::fromRgbF(0.5, 0.5, 0.5);
    if (auto found = bases.find(name); found != bases.end()) return found->second;
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (text.startsWith(QStringLiteral("sRGB("))) {
        const QStringList parts = text.mid(5).chopped(1).split(QLatin1Char(','));
        if (parts.size() == 3)
            return QColor::fromRgbF(parts[0].trimmed().toFloat(), parts[1].trimmed().toFloat(), parts[2].trimmed().toFloat());
    }
    QString hex = text;
    if (!hex.startsWith(QLatin1Char('#'))) hex.prepend(QLatin1Char('#'));
    const QColor parsed = QColor::fromString(hex);
    if (hex.size() != 7 || !parsed.isValid()) throw std::invalid_argument("unreadable colour in a test table: " + std::string(name));
    return parsed;
}

}  // namespace

ExpectedColor expectedColor(std::string_view notation, const BaseColors& bases)
{
    constexpr std::string_view at = " at ";
    const std::size_t first = notation.find(at);
    ExpectedColor expected{baseColor(notation.substr(0, first), bases), 1.0};
    std::size_t position = first;
    while (position != std::string_view::npos) {
        const std::size_t start = position + at.size();
        position = notation.find(at, start);
        expected.opacity *= std::stod(std::string(notation.substr(start, position - start)));
    }
    return expected;
}

::testing::AssertionResult sameColor(const QColor& actual, const ExpectedColor& expected)
{
    const QRgba64 a = actual.rgba64();
    const QRgba64 e = expected.color.rgba64();
    const bool sameRgb = a.red() == e.red() && a.green() == e.green() && a.blue() == e.blue();
    const bool sameOpacity = std::abs(actual.alphaF() - expected.opacity) < 2.0 / 65535.0;
    if (sameRgb && sameOpacity) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual.name(QColor::HexRgb).toStdString() << " at "
                                         << actual.alphaF() << ", expected "
                                         << expected.color.name(QColor::HexRgb).toStdString() << " at "
                                         << expected.opacity;
}

::testing::AssertionResult sameColor(const QColor& actual, std::string_view notation, const BaseColors& bases)
{
    return sameColor(actual, expectedColor(notation, bases)) << " (" << notation << ")";
}

}  // namespace tavlin::test
