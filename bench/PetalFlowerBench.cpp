// The first frame of a Petal overlay: a twelve-leaf flower painted into an
// image as the flower view paints it, in every surface style, from a cold
// picture cache (every skin, glow and label drawn and blurred) and from a
// warm one (the frame composes cached pictures). The target is one 60 Hz
// frame, 16.7 ms, from trigger to screen.
#include "GuiBenchmarkMain.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalFlowerPainter.h"
#include "Petal/Runtime/PetalImageEffects.h"
#include "Petal/Runtime/PetalPictureCache.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace vantrel;

namespace {

const QSize overlaySize(480, 480);

PetalFlowerContent twelveLeaves(PetalSurfaceStyle surface, bool disc)
{
    PetalDefinition petal;
    petal.id = Uuid::random();
    petal.name = "Bench";
    for (int i = 0; i < 12; ++i)
        petal.leaves.push_back(PetalLeaf{.label = "Leaf " + std::to_string(i + 1), .order = i});
    petal.layout.leafCount = 12;
    petal.appearance.surfaceStyle = surface;
    petal.appearance.showBackingDisc = disc;
    PetalFlowerContent content;
    content.definition = petal;
    content.style = PetalFlowerStyle::spotlightGlass();
    content.centerLabel = "Bench";
    content.subtitle = "Twelve leaves";
    // The first frame after a trigger: the pointer rests in the dead zone.
    content.selection = {std::nullopt, 0, true, std::nullopt};
    return content;
}

void paintFirstFrame(benchmark::State& run, bool cold, bool disc)
{
    const auto surface = PetalSurfaceStyles::allCases()[static_cast<std::size_t>(run.range(0))];
    run.SetLabel(std::string(PetalSurfaceStyles::rawValue(surface)));
    const PetalFlowerContent content = twelveLeaves(surface, disc);
    const PetalFlowerGeometry geometry = PetalFlowerGeometry::of(QSizeF(overlaySize), content.definition, content.style);
    QImage image(overlaySize, QImage::Format_ARGB32_Premultiplied);
    PetalPictureCache::shared().clear();
    for (auto _ : run) {
        if (cold) {
            run.PauseTiming();
            PetalPictureCache::shared().clear();
            run.ResumeTiming();
        }
        image.fill(Qt::transparent);
        QPainter p(&image);
        PetalFlowerPainter::paint(p, content, geometry, {}, 1.0);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    run.counters["pictures"] = PetalPictureCache::shared().count();
    run.counters["kpixels"] = static_cast<double>(PetalPictureCache::shared().bytes()) / 4 / 1000;
}

void BM_PetalFirstFrameCold(benchmark::State& run) { paintFirstFrame(run, true, false); }
void BM_PetalFirstFrameWarm(benchmark::State& run) { paintFirstFrame(run, false, false); }
// With the backing disc behind the leaves.
void BM_PetalFirstFrameColdWithDisc(benchmark::State& run) { paintFirstFrame(run, true, true); }
void BM_PetalFirstFrameWarmWithDisc(benchmark::State& run) { paintFirstFrame(run, false, true); }

// One blur of a 256 x 256 mask, by standard deviation in pixels: the unit
// of work of every glow and shadow.
void BM_PetalBlurMask(benchmark::State& run)
{
    QImage mask(256, 256, QImage::Format_Alpha8);
    mask.fill(0);
    for (int y = 64; y < 192; ++y) std::fill_n(mask.scanLine(y) + 64, 128, 255);
    const double sigma = static_cast<double>(run.range(0)) / 2;
    for (auto _ : run) {
        QImage copy = mask;
        PetalImageEffects::blur(copy, sigma);
        benchmark::DoNotOptimize(copy.constBits());
    }
}

BENCHMARK(BM_PetalBlurMask)->Arg(1)->Arg(5)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetalFirstFrameCold)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetalFirstFrameWarm)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetalFirstFrameColdWithDisc)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetalFirstFrameWarmWithDisc)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
