#include "Petal/Runtime/ZoomFrameSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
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

std::uint32_t channel(float value)
{
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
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

    // The filter is separable: four rows are mixed into one first (only the
    // columns the output reads), then four columns of that into each pixel.
    const std::vector<Taps> columns = cubicTaps(width, rect.x(), rect.width(), source.width());
    const std::vector<Taps> rows = cubicTaps(height, rect.y(), rect.height(), source.height());
    int first = source.width();
    int last = 0;
    for (const Taps& t : columns) {
        first = std::min(first, t.index[0]);
        last = std::max(last, t.index[3]);
    }
    const int span = last - first + 1;
    std::vector<float> mixed(static_cast<std::size_t>(span) * 3);
    for (int y = 0; y < height; ++y) {
        const Taps& r = rows[static_cast<std::size_t>(y)];
        const std::uint32_t* in[4];
        for (int k = 0; k < 4; ++k)
            in[k] = reinterpret_cast<const std::uint32_t*>(source.constScanLine(r.index[static_cast<std::size_t>(k)]));
        for (int x = 0; x < span; ++x) {
            float red = 0;
            float green = 0;
            float blue = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t p = in[k][first + x];
                const float w = r.weight[static_cast<std::size_t>(k)];
                red += w * static_cast<float>((p >> 16) & 0xFF);
                green += w * static_cast<float>((p >> 8) & 0xFF);
                blue += w * static_cast<float>(p & 0xFF);
            }
            float* m = &mixed[static_cast<std::size_t>(x) * 3];
            m[0] = red;
            m[1] = green;
            m[2] = blue;
        }
        auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Taps& c = columns[static_cast<std::size_t>(x)];
            float red = 0;
            float green = 0;
            float blue = 0;
            for (int k = 0; k < 4; ++k) {
                const float* m = &mixed[static_cast<std::size_t>(c.index[static_cast<std::size_t>(k)] - first) * 3];
                const float w = c.weight[static_cast<std::size_t>(k)];
                red += w * m[0];
                green += w * m[1];
                blue += w * m[2];
            }
            line[x] = 0xFF000000u | (channel(red) << 16) | (channel(green) << 8) | channel(blue);
        }
    }
}

}  // namespace vantrel::ZoomFrameSampler
