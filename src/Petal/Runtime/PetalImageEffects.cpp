#include "Petal/Runtime/PetalImageEffects.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vantrel::PetalImageEffects {

namespace {

// One box pass of radius r over a line of n pixels of c interleaved bytes.
void boxLine(const std::uint8_t* src, std::uint8_t* dst, int n, int c, int r)
{
    const int window = 2 * r + 1;
    const std::uint32_t scale = (65536u + static_cast<std::uint32_t>(window) / 2) / static_cast<std::uint32_t>(window);
    for (int ch = 0; ch < c; ++ch) {
        std::uint32_t sum = 0;
        for (int j = 0; j <= r && j < n; ++j) sum += src[j * c + ch];
        for (int i = 0; i < n; ++i) {
            dst[i * c + ch] = static_cast<std::uint8_t>(std::min<std::uint32_t>((sum * scale + 32768u) >> 16, 255u));
            const int add = i + r + 1;
            const int drop = i - r;
            if (add < n) sum += src[add * c + ch];
            if (drop >= 0) sum -= src[drop * c + ch];
        }
    }
}

// The three-tap kernel (a, 1 - 2a, a) of a blur below one pixel.
void tapLine(const std::uint8_t* src, std::uint8_t* dst, int n, int c, double a)
{
    const int wa = static_cast<int>(std::lround(a * 65536));
    const int wc = 65536 - 2 * wa;
    for (int ch = 0; ch < c; ++ch)
        for (int i = 0; i < n; ++i) {
            const int left = i > 0 ? src[(i - 1) * c + ch] : 0;
            const int right = i + 1 < n ? src[(i + 1) * c + ch] : 0;
            const int v = (wa * (left + right) + wc * src[i * c + ch] + 32768) >> 16;
            dst[i * c + ch] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
        }
}

// Box widths whose three passes come closest to a Gaussian of sigma.
std::array<int, 3> boxRadii(double sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int wl = static_cast<int>(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const double mIdeal = (12 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4);
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, 3> radii{};
    for (int i = 0; i < n; ++i) radii[static_cast<std::size_t>(i)] = ((i < m ? wl : wu) - 1) / 2;
    return radii;
}

// Blurs the rows of a packed buffer (rows of n pixels, c bytes each).
void blurRows(std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& scratch, int rows, int n, int c,
              double sigma)
{
    const std::size_t stride = static_cast<std::size_t>(n) * static_cast<std::size_t>(c);
    if (sigma < 0.8) {
        const double a = sigma * sigma / 2;
        for (int y = 0; y < rows; ++y) tapLine(&data[y * stride], &scratch[y * stride], n, c, a);
        data.swap(scratch);
        return;
    }
    for (int radius : boxRadii(sigma)) {
        if (radius < 1) continue;
        for (int y = 0; y < rows; ++y) boxLine(&data[y * stride], &scratch[y * stride], n, c, radius);
        data.swap(scratch);
    }
}

void transpose(const std::vector<std::uint8_t>& src, std::vector<std::uint8_t>& dst, int w, int h, int c)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&dst[(static_cast<std::size_t>(x) * h + y) * c], &src[(static_cast<std::size_t>(y) * w + x) * c],
                        static_cast<std::size_t>(c));
}

}  // namespace

double sigmaForRadius(double radius) { return std::max(radius, 0.0) / 2; }

void blur(QImage& image, double sigma)
{
    if (!(sigma > 0.05) || image.isNull()) return;
    const int c = image.format() == QImage::Format_Alpha8 ? 1 : 4;
    const int w = image.width();
    const int h = image.height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(c);
    std::vector<std::uint8_t> data(rowBytes * static_cast<std::size_t>(h));
    std::vector<std::uint8_t> scratch(data.size());
    for (int y = 0; y < h; ++y) std::memcpy(&data[y * rowBytes], image.constScanLine(y), rowBytes);
    blurRows(data, scratch, h, w, c, sigma);
    transpose(data, scratch, w, h, c);
    data.swap(scratch);
    blurRows(data, scratch, w, h, c, sigma);
    transpose(data, scratch, h, w, c);
    for (int y = 0; y < h; ++y) std::memcpy(image.scanLine(y), &scratch[y * rowBytes], rowBytes);
}

QImage alphaMask(const QImage& premultiplied)
{
    QImage mask(premultiplied.size(), QImage::Format_Alpha8);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        std::uint8_t* dst = mask.scanLine(y);
        for (int x = 0; x < premultiplied.width(); ++x) dst[x] = static_cast<std::uint8_t>(qAlpha(src[x]));
    }
    return mask;
}

QImage tinted(const QImage& alphaMask, const QColor& color)
{
    QImage out(alphaMask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb premultiplied = qPremultiply(color.rgba());
    const std::uint32_t a = qAlpha(premultiplied), r = qRed(premultiplied), g = qGreen(premultiplied),
                        b = qBlue(premultiplied);
    for (int y = 0; y < alphaMask.height(); ++y) {
        const std::uint8_t* src = alphaMask.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < alphaMask.width(); ++x) {
            const std::uint32_t m = src[x];
            dst[x] = qRgba(static_cast<int>((r * m + 127) / 255), static_cast<int>((g * m + 127) / 255),
                           static_cast<int>((b * m + 127) / 255), static_cast<int>((a * m + 127) / 255));
        }
    }
    return out;
}

QImage shadowsBehind(const QImage& content, const std::vector<Shadow>& shadows)
{
    QImage behind(content.size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    if (shadows.empty()) return behind;
    QImage coverage = alphaMask(content);  // of everything inside the next shadow
    for (const Shadow& shadow : shadows) {
        if (shadow.color.alpha() == 0) continue;
        QImage mask = coverage;
        blur(mask, shadow.sigma);
        const QImage tint = tinted(mask, shadow.color);
        QImage moved(content.size(), QImage::Format_ARGB32_Premultiplied);
        moved.fill(Qt::transparent);
        {
            QPainter p(&moved);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(shadow.offset, tint);
        }
        {
            QPainter p(&behind);
            p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            p.drawImage(0, 0, moved);
        }
        // The next shadow falls from this one too.
        for (int y = 0; y < coverage.height(); ++y) {
            std::uint8_t* c = coverage.scanLine(y);
            const auto* s = reinterpret_cast<const QRgb*>(moved.constScanLine(y));
            for (int x = 0; x < coverage.width(); ++x) {
                const std::uint32_t over = c[x];
                const std::uint32_t under = qAlpha(s[x]);
                c[x] = static_cast<std::uint8_t>(over + (under * (255 - over) + 127) / 255);
            }
        }
    }
    return behind;
}

void fade(QImage& premultiplied, double opacity)
{
    if (opacity >= 1) return;
    const auto k = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    for (int y = 0; y < premultiplied.height(); ++y) {
        auto* p = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const QRgb v = p[x];
            p[x] = qRgba(static_cast<int>((qRed(v) * k) >> 8), static_cast<int>((qGreen(v) * k) >> 8),
                         static_cast<int>((qBlue(v) * k) >> 8), static_cast<int>((qAlpha(v) * k) >> 8));
        }
    }
}

}  // namespace vantrel::PetalImageEffects
