#include "TavlinTheme/Utilities/ColorHex.h"

#include <cstdint>

namespace tavlin {

namespace {

// Letters, digits and combining marks stay; anything else is trimmed from
// the two ends only.
bool isAlphanumeric(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !isAlphanumeric(text[begin])) ++begin;
    while (end > begin && !isAlphanumeric(text[end - 1])) --end;
    return text.sliced(begin, end - begin);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Reads a hexadecimal number from the start of the text: an optional "0x" or
// "0X", then digits up to the first character that is not one. Nothing
// readable gives 0; too many digits saturate.
std::uint64_t scanHex(QStringView text)
{
    qsizetype i = 0;
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) i = 2;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0) break;
        if (value > (UINT64_MAX >> 4)) return UINT64_MAX;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

struct Rgba8 {
    int red, green, blue, alpha;
};

Rgba8 rgbaFromHex(QStringView text)
{
    const QStringView digits = trimmed(text);
    const std::uint64_t v = scanHex(digits);
    std::uint64_t alpha = 255, red = 255, green = 255, blue = 255;
    switch (digits.size()) {
    case 8:
        alpha = v >> 24;
        red = (v >> 16) & 0xFF;
        green = (v >> 8) & 0xFF;
        blue = v & 0xFF;
        break;
    case 6:
        red = v >> 16;
        green = (v >> 8) & 0xFF;
        blue = v & 0xFF;
        break;
    case 3:
        red = (v >> 8) * 17;
        green = ((v >> 4) & 0xF) * 17;
        blue = (v & 0xF) * 17;
        break;
    default:
        break;
    }
    // Every length above keeps each component within 0...255.
    return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), static_cast<int>(alpha)};
}

}  // namespace

QColor colorFromHex(QStringView text)
{
    const Rgba8 c = rgbaFromHex(text);
    return QColor(c.red, c.green, c.blue, c.alpha);
}

ExactColor exactColorFromHex(QStringView text)
{
    const Rgba8 c = rgbaFromHex(text);
    return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0};
}

QColor withOpacity(const QColor& color, double factor)
{
    QColor out = color;
    out.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return out;
}

}  // namespace tavlin
