#include "Petal/Runtime/ZoomFrameSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace vantrel::ZoomFrameSampler {

namespace {

// Where output pixel i of n falls in the source: the centre of its share of
// the shown span, in source pixels.
double sourcePosition(int i, int n, double origin, double span) { return origin + (i + 0.5) / n * span; }

int clampIndex(long i, int size) { return static_cast<int>(std::clamp<long>(i, 0, size - 1)); }

struct Taps {
    std::array<int, 4> index;
    std::array<float, 4> weight;
};

std::vector<Taps> cubicTaps(int n, double origin, double span, int sourceSize)
{
    std::vector<Taps> taps(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double p = sourcePosition(i, n, origin, span) - 0.5;
        const double base = std::floor(p);
        const float f = static_cast<float>(p - base);
        for (int k = 0; k < 4; ++k) {
            taps[static_cast<std::size_t>(i)].index[static_cast<std::size_t>(k)] =
                clampIndex(static_cast<long>(base) + k - 1, sourceSize);
            taps[static_cast<std::size_t>(i)].weight[static_cast<std::size_t>(k)] =
                catmullRom(static_cast<float>(k - 1) - f);
        }
    }
    return taps;
}

std::vector<int> nearestIndices(int n, double origin, double span, int sourceSize)
{
    std::vector<int> indices(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        indices[static_cast<std::size_t>(i)] =
            clampIndex(static_cast<long>(std::floor(sourcePosition(i, n, origin, span))), sourceSize);
    return indices;
}

// A pixel's blue, green and red (and an unused lane), in the order of
// the bytes of an RGB32 word.
using Lanes = float __attribute__((vector_size(16)));
using WholeLanes = std::int32_t __attribute__((vector_size(16)));

Lanes lanesOf(std::uint32_t p)
{
    return Lanes{static_cast<float>(p & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                 static_cast<float>((p >> 16) & 0xFF), 0};
}

// Each channel limited to 0...255 and rounded.
std::uint32_t pixelOf(Lanes value)
{
    const Lanes low{0, 0, 0, 0};
    const Lanes high{255, 255, 255, 255};
    value = value < low ? low : value;
    value = value > high ? high : value;
    const WholeLanes whole = __builtin_convertvector(value + 0.5f, WholeLanes);
    return 0xFF000000u | (static_cast<std::uint32_t>(whole[2]) << 16) | (static_cast<std::uint32_t>(whole[1]) << 8)
           | static_cast<std::uint32_t>(whole[0]);
}

// The first and last source index that the taps read.
std::pair<int, int> reach(const std::vector<Taps>& taps)
{
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const Taps& t : taps)
        for (int i : t.index) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    return {first, last};
}

}  // namespace

float catmullRom(float x)
{
    const float a = std::abs(x);
    if (a < 1) return 1.5f * a * a * a - 2.5f * a * a + 1;
    if (a < 2) return -0.5f * a * a * a + 2.5f * a * a - 4 * a + 2;
    return 0;
}

void sample(const QImage& source, const QRectF& rect, QSize size, bool nearest, QImage& out)
{
    if (out.size() != size || out.format() != QImage::Format_RGB32) out = QImage(size, QImage::Format_RGB32);
    if (size.isEmpty()) return;
    if (source.isNull() || source.format() != QImage::Format_RGB32) {
        out.fill(Qt::black);
        return;
    }
    const int width = size.width();
    const int height = size.height();

    if (nearest) {
        const std::vector<int> columns = nearestIndices(width, rect.x(), rect.width(), source.width());
        const std::vector<int> rows = nearestIndices(height, rect.y(), rect.height(), source.height());
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(rows[static_cast<std::size_t>(y)]));
            auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = in[columns[static_cast<std::size_t>(x)]];
        }
        return;
    }

    // The filter is separable. The part of the source the filter reaches is
    // turned into floating point once; then for each lens row its four
    // source rows are mixed into one (only the columns the lens reads),
    // and four columns of that mix into each lens pixel. A pixel's three
    // channels are one four-lane vector, so each tap is one multiply-add.
    const std::vector<Taps> columns = cubicTaps(width, rect.x(), rect.width(), source.width());
    const std::vector<Taps> rows = cubicTaps(height, rect.y(), rect.height(), source.height());
    const auto [first, last] = reach(columns);
    const auto [top, bottom] = reach(rows);
    const std::size_t span = static_cast<std::size_t>(last - first + 1);

    // Reused from frame to frame: a lens frame is the same size each time.
    thread_local std::vector<Lanes> reached;
    thread_local std::vector<Lanes> mixed;
    reached.resize(span * static_cast<std::size_t>(bottom - top + 1));
    mixed.resize(span);
    for (int y = top; y <= bottom; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y)) + first;
        Lanes* row = &reached[span * static_cast<std::size_t>(y - top)];
        for (std::size_t x = 0; x < span; ++x) row[x] = lanesOf(in[x]);
    }

    for (int y = 0; y < height; ++y) {
        const Taps& r = rows[static_cast<std::size_t>(y)];
        const Lanes* in[4];
        for (std::size_t k = 0; k < 4; ++k) in[k] = &reached[span * static_cast<std::size_t>(r.index[k] - top)];
        const float w0 = r.weight[0];
        const float w1 = r.weight[1];
        const float w2 = r.weight[2];
        const float w3 = r.weight[3];
        for (std::size_t x = 0; x < span; ++x) mixed[x] = w0 * in[0][x] + w1 * in[1][x] + w2 * in[2][x] + w3 * in[3][x];

        auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Taps& c = columns[static_cast<std::size_t>(x)];
            const Lanes sum = c.weight[0] * mixed[static_cast<std::size_t>(c.index[0] - first)]
                              + c.weight[1] * mixed[static_cast<std::size_t>(c.index[1] - first)]
                              + c.weight[2] * mixed[static_cast<std::size_t>(c.index[2] - first)]
                              + c.weight[3] * mixed[static_cast<std::size_t>(c.index[3] - first)];
            line[x] = pixelOf(sum);
        }
    }
}

}  // namespace vantrel::ZoomFrameSampler
