#include "Petal/Runtime/PetalImageEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vantrel::PetalImageEffects {

namespace {

// Fixed-point reciprocal of a box window, so each pixel costs a multiply.
// Rounded down, so that a window full of 255 gives at most 255 and no
// clamp stands in the way of vectorising the loops.
std::uint32_t reciprocal(int window) { return 65536u / static_cast<std::uint32_t>(window); }

std::uint8_t scaled(std::uint32_t sum, std::uint32_t scale)
{
    return static_cast<std::uint8_t>((sum * scale + 32767u) >> 16);
}

// One box pass of radius r along each row (n pixels of c interleaved bytes).
void boxRows(const std::uint8_t* src, std::uint8_t* dst, int rows, int n, int c, int r)
{
    const std::uint32_t scale = reciprocal(2 * r + 1);
    const std::size_t stride = static_cast<std::size_t>(n) * c;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = src + y * stride;
        std::uint8_t* out = dst + y * stride;
        for (int ch = 0; ch < c; ++ch) {
            std::uint32_t sum = 0;
            for (int j = 0; j <= r && j < n; ++j) sum += in[j * c + ch];
            for (int i = 0; i < n; ++i) {
                out[i * c + ch] = scaled(sum, scale);
                if (i + r + 1 < n) sum += in[(i + r + 1) * c + ch];
                if (i - r >= 0) sum -= in[(i - r) * c + ch];
            }
        }
    }
}

// One box pass of radius r down the columns, a whole row at a time so the
// memory is read in order.
void boxColumns(const std::uint8_t* src, std::uint8_t* dst, int rows, int n, int c, int r,
                std::vector<std::uint32_t>& sums)
{
    const std::uint32_t scale = reciprocal(2 * r + 1);
    const std::size_t stride = static_cast<std::size_t>(n) * c;
    sums.assign(stride, 0);
    std::uint32_t* sum = sums.data();
    for (int j = 0; j <= r && j < rows; ++j) {
        const std::uint8_t* row = src + j * stride;
        for (std::size_t i = 0; i < stride; ++i) sum[i] += row[i];
    }
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* out = dst + y * stride;
        for (std::size_t i = 0; i < stride; ++i) out[i] = scaled(sum[i], scale);
        if (y + r + 1 < rows) {
            const std::uint8_t* add = src + (y + r + 1) * stride;
            for (std::size_t i = 0; i < stride; ++i) sum[i] += add[i];
        }
        if (y - r >= 0) {
            const std::uint8_t* drop = src + (y - r) * stride;
            for (std::size_t i = 0; i < stride; ++i) sum[i] -= drop[i];
        }
    }
}

// The three-tap kernel (a, 1 - 2a, a) of a blur below one pixel, along the
// rows and down the columns. The weights sum to one, so nothing overflows.
void tapBoth(std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& scratch, int rows, int n, int c, double a)
{
    const std::uint32_t wa = static_cast<std::uint32_t>(std::lround(a * 65536));
    const std::uint32_t wc = 65536 - 2 * wa;
    const std::size_t stride = static_cast<std::size_t>(n) * c;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = &data[y * stride];
        std::uint8_t* out = &scratch[y * stride];
        for (std::size_t i = 0; i < stride; ++i) {
            const std::uint32_t left = i >= static_cast<std::size_t>(c) ? in[i - c] : 0;
            const std::uint32_t right = i + c < stride ? in[i + c] : 0;
            out[i] = static_cast<std::uint8_t>((wa * (left + right) + wc * in[i] + 32767) >> 16);
        }
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = &scratch[y * stride];
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        const std::uint8_t* below = y + 1 < rows ? row + stride : nullptr;
        std::uint8_t* out = &data[y * stride];
        if (above && below) {
            for (std::size_t i = 0; i < stride; ++i)
                out[i] = static_cast<std::uint8_t>((wa * (above[i] + below[i]) + wc * row[i] + 32767) >> 16);
        } else {
            for (std::size_t i = 0; i < stride; ++i) {
                const std::uint32_t sum = (above ? above[i] : 0u) + (below ? below[i] : 0u);
                out[i] = static_cast<std::uint8_t>((wa * sum + wc * row[i] + 32767) >> 16);
            }
        }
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

// A packed image: rows of w pixels of c bytes.
struct Buffer {
    int w = 0, h = 0, c = 1;
    std::vector<std::uint8_t> data;
    std::size_t stride() const { return static_cast<std::size_t>(w) * c; }
};

void blurBuffer(Buffer& b, double sigma)
{
    std::vector<std::uint8_t> scratch(b.data.size());
    if (sigma < 0.8) {
        tapBoth(b.data, scratch, b.h, b.w, b.c, sigma * sigma / 2);
        return;
    }
    std::vector<std::uint32_t> sums;
    for (int radius : boxRadii(sigma)) {
        if (radius < 1) continue;
        boxRows(b.data.data(), scratch.data(), b.h, b.w, b.c, radius);
        boxColumns(scratch.data(), b.data.data(), b.h, b.w, b.c, radius, sums);
    }
}

// Half the size, each pixel the mean of a 2 x 2 block (outside counts as 0):
// first pairs of rows, then pairs of pixels.
Buffer halved(const Buffer& b)
{
    const int c = b.c;
    Buffer half{(b.w + 1) / 2, (b.h + 1) / 2, c, {}};
    half.data.assign(half.stride() * half.h, 0);
    const std::size_t in = b.stride();
    std::vector<std::uint16_t> pairs(in + static_cast<std::size_t>(c), 0);  // one padding pixel
    for (int y = 0; y < half.h; ++y) {
        const std::uint8_t* r0 = &b.data[2 * y * in];
        if (2 * y + 1 < b.h) {
            const std::uint8_t* r1 = r0 + in;
            for (std::size_t i = 0; i < in; ++i) pairs[i] = static_cast<std::uint16_t>(r0[i] + r1[i]);
        } else {
            for (std::size_t i = 0; i < in; ++i) pairs[i] = r0[i];
        }
        std::uint8_t* o = &half.data[y * half.stride()];
        for (int x = 0; x < half.w; ++x)
            for (int ch = 0; ch < c; ++ch) {
                const std::size_t i = static_cast<std::size_t>(2 * x) * c + ch;
                o[x * c + ch] = static_cast<std::uint8_t>((pairs[i] + pairs[i + c] + 2) >> 2);
            }
    }
    return half;
}

// Back to full size by bilinear sampling of the half-size buffer: each
// output row mixes two rows of the half size, widened once each.
void doubledInto(const Buffer& half, Buffer& full)
{
    const int c = full.c;
    const std::size_t out = full.stride();
    // Widen a half-size row to full width (bilinear across).
    auto widen = [&](int row, std::vector<std::uint16_t>& wide) {
        const std::uint8_t* src = &half.data[row * half.stride()];
        for (int x = 0; x < full.w; ++x) {
            const int k = x / 2;
            // Output pixel x sits at half-size position (x + 0.5) / 2 - 0.5:
            // a quarter step from the pixel it falls in, towards its neighbour.
            const int other = (x % 2 == 0) ? std::max(k - 1, 0) : std::min(k + 1, half.w - 1);
            for (int ch = 0; ch < c; ++ch)
                wide[static_cast<std::size_t>(x) * c + ch] =
                    static_cast<std::uint16_t>(3 * src[k * c + ch] + src[other * c + ch]);  // in quarters
        }
    };
    std::vector<std::uint16_t> a(out), b(out);
    int rowA = -1, rowB = -1;
    for (int y = 0; y < full.h; ++y) {
        const int k = y / 2;
        const int other = (y % 2 == 0) ? std::max(k - 1, 0) : std::min(k + 1, half.h - 1);
        if (rowA != k) {
            if (rowB == k) {
                std::swap(a, b);
                std::swap(rowA, rowB);
            } else {
                widen(k, a);
                rowA = k;
            }
        }
        if (rowB != other) {
            widen(other, b);
            rowB = other;
        }
        std::uint8_t* o = &full.data[y * out];
        for (std::size_t i = 0; i < out; ++i) o[i] = static_cast<std::uint8_t>((3u * a[i] + b[i] + 8) >> 4);
    }
}

// Wide blurs run on a halved copy (again and again while still wide): the
// result is soft anyway, and each halving quarters the work.
void blurScaled(Buffer& b, double sigma)
{
    constexpr double halveAbove = 1.5;
    if (sigma > halveAbove && b.w >= 8 && b.h >= 8) {
        Buffer half = halved(b);
        // The 2 x 2 mean and the bilinear return soften by about half a
        // pixel of their own.
        blurScaled(half, std::sqrt(std::max(sigma * sigma - 0.5, 0.25)) / 2);
        doubledInto(half, b);
        return;
    }
    blurBuffer(b, sigma);
}

}  // namespace

double sigmaForRadius(double radius) { return std::max(radius, 0.0) / 2; }

void blur(QImage& image, double sigma)
{
    if (!(sigma > 0.05) || image.isNull()) return;
    Buffer b{image.width(), image.height(), image.format() == QImage::Format_Alpha8 ? 1 : 4, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.c);
    b.data.resize(rowBytes * static_cast<std::size_t>(b.h));
    for (int y = 0; y < b.h; ++y) std::memcpy(&b.data[y * rowBytes], image.constScanLine(y), rowBytes);
    blurScaled(b, sigma);
    for (int y = 0; y < b.h; ++y) std::memcpy(image.scanLine(y), &b.data[y * rowBytes], rowBytes);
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
    out.fill(Qt::transparent);
    compositeOver(out, alphaMask, color);
    return out;
}

void compositeOver(QImage& destination, const QImage& alphaMask, const QColor& color)
{
    const QRgb premultiplied = qPremultiply(color.rgba());
    const std::uint32_t a = qAlpha(premultiplied), r = qRed(premultiplied), g = qGreen(premultiplied),
                        b = qBlue(premultiplied);
    if (a == 0) return;
    const int w = std::min(destination.width(), alphaMask.width());
    const int h = std::min(destination.height(), alphaMask.height());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* mask = alphaMask.constScanLine(y);
        auto* dst = reinterpret_cast<QRgb*>(destination.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t m = mask[x];
            if (m == 0) continue;
            const std::uint32_t sa = (a * m + 127) / 255;
            const std::uint32_t keep = 255 - sa;
            const QRgb d = dst[x];
            dst[x] = qRgba(static_cast<int>((r * m + 127) / 255 + (qRed(d) * keep + 127) / 255),
                           static_cast<int>((g * m + 127) / 255 + (qGreen(d) * keep + 127) / 255),
                           static_cast<int>((b * m + 127) / 255 + (qBlue(d) * keep + 127) / 255),
                           static_cast<int>(sa + (qAlpha(d) * keep + 127) / 255));
        }
    }
}

QImage shadowsBehind(const QImage& content, const std::vector<Shadow>& shadows)
{
    QImage behind(content.size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    const int w = content.width();
    const int h = content.height();
    bool any = false, soft = w >= 16 && h >= 16;
    for (const Shadow& shadow : shadows)
        if (shadow.color.alpha() > 0) {
            any = true;
            soft = soft && shadow.sigma >= 2;
        }
    if (!any) return behind;

    // Shadows that are all soft are worked out at half the resolution and
    // brought back once: a quarter of the pixels for every shadow.
    const QImage mask = alphaMask(content);
    Buffer coverage{w, h, 1, {}};  // of everything inside the next shadow
    coverage.data.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&coverage.data[static_cast<std::size_t>(y) * w], mask.constScanLine(y), w);
    const int factor = soft ? 2 : 1;
    if (soft) coverage = halved(coverage);
    Buffer back{coverage.w, coverage.h, 4, std::vector<std::uint8_t>(coverage.data.size() * 4, 0)};
    auto* dstPixels = reinterpret_cast<QRgb*>(back.data.data());

    for (const Shadow& shadow : shadows) {
        const QRgb premultiplied = qPremultiply(shadow.color.rgba());
        const std::uint32_t a = qAlpha(premultiplied), r = qRed(premultiplied), g = qGreen(premultiplied),
                            b = qBlue(premultiplied);
        if (a == 0) continue;
        Buffer blurred = coverage;
        blurScaled(blurred, soft ? std::sqrt(std::max(shadow.sigma * shadow.sigma - 0.5, 0.25)) / 2 : shadow.sigma);
        const int ox = static_cast<int>(std::lround(shadow.offset.x() / factor));
        const int oy = static_cast<int>(std::lround(shadow.offset.y() / factor));
        const int bw = back.w, bh = back.h;
        for (int y = std::max(0, oy); y < std::min(bh, bh + oy); ++y) {
            const std::uint8_t* m = &blurred.data[static_cast<std::size_t>(y - oy) * bw];
            QRgb* dst = dstPixels + static_cast<std::size_t>(y) * bw;
            std::uint8_t* cover = &coverage.data[static_cast<std::size_t>(y) * bw];
            for (int x = std::max(0, ox); x < std::min(bw, bw + ox); ++x) {
                const std::uint32_t k = m[x - ox];
                if (k == 0) continue;
                // The shadow goes behind what is there already.
                const QRgb d = dst[x];
                const std::uint32_t room = 255 - qAlpha(d);
                const std::uint32_t sa = (a * k + 127) / 255;
                dst[x] = qRgba(static_cast<int>(qRed(d) + ((r * k + 127) / 255 * room + 127) / 255),
                               static_cast<int>(qGreen(d) + ((g * k + 127) / 255 * room + 127) / 255),
                               static_cast<int>(qBlue(d) + ((b * k + 127) / 255 * room + 127) / 255),
                               static_cast<int>(qAlpha(d) + (sa * room + 127) / 255));
                // The next shadow falls from this one too.
                const std::uint32_t over = cover[x];
                cover[x] = static_cast<std::uint8_t>(over + (sa * (255 - over) + 127) / 255);
            }
        }
    }

    Buffer full{w, h, 4, {}};
    if (soft) {
        full.data.resize(static_cast<std::size_t>(w) * h * 4);
        doubledInto(back, full);
    } else {
        full = std::move(back);
    }
    for (int y = 0; y < h; ++y) std::memcpy(behind.scanLine(y), &full.data[static_cast<std::size_t>(y) * w * 4], static_cast<std::size_t>(w) * 4);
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
