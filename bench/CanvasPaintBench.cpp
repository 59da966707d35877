// Painting the graph canvas offscreen: one full frame (backdrop, grid, cables,
// cards) into a 1920 × 1080 image, as the canvas widget paints it.
#include "GuiBenchmarkMain.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CardTextCache.h"
#include "UI/Canvas/CanvasNavigation.h"
#include "UI/Canvas/CanvasPainter.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "UI/Theme/ThemeConfig.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace vantrel;

namespace {

const QSize viewSize(1920, 1080);

// Every node has a title of its own, as in a graph that users named.
NodeKind kindFor(int i)
{
    const std::string n = " " + std::to_string(i);
    switch (i % 8) {
    case 0: return TriggerDefinition{MidiDescriptor{0, 0x90, static_cast<std::uint8_t>(i % 128)}, "Pad" + n, std::nullopt};
    case 1: return ActionDefinition{OutputType::MidiNoteOn{1, 60, 100}, "Note" + n, {}};
    case 2: return TriggerDefinition{KeyCombo{1, 0x100000}, "Shortcut" + n, std::nullopt};
    case 3: return DelayDefinition(0.25, "Wait" + n);
    case 4: return CycleTriggerDefinition{MidiDescriptor{0, 0xB0, 7}, "Cycle" + n};
    case 5: return ActionDefinition{OutputType::TypeText{"Hello\nWorld", 5}, "Type a greeting" + n, {}};
    case 6: return SequenceTriggerDefinition(KeyCombo{36, 0}, "Repeat" + n, 3, 0.5);
    default: return ActionDefinition{OutputType::MouseClick{}, "Click" + n, {}};
    }
}

// Nodes in a grid `spacing` apart, every second one connected to the next.
Graph makeGraph(int count, QPointF spacing)
{
    Graph graph("Bench");
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.6)));
    for (int i = 0; i < count; ++i)
        graph.nodes.emplace_back(kindFor(i), Point{(i % columns) * spacing.x(), (i / columns) * spacing.y()},
                                 i % 11 != 0);
    for (int i = 0; i + 1 < count; i += 2)
        graph.connections.emplace_back(graph.nodes[i].id, graph.nodes[i + 1].id, "out", "in", i % 7 != 0);
    return graph;
}

std::vector<QPointF> positions(const Graph& graph)
{
    std::vector<QPointF> out;
    for (const auto& n : graph.nodes) out.emplace_back(n.position.x, n.position.y);
    return out;
}

void paintFrames(benchmark::State& run, QPointF spacing, bool graphEditedEachFrame, bool zoomEachFrame = false,
                 bool exactScale = true, QPointF panEachFrame = {})
{
    const int count = static_cast<int>(run.range(0));
    const Graph graph = makeGraph(count, spacing);
    CanvasState state;
    const auto fit = CanvasNavigation::fitAll(positions(graph), QSizeF(viewSize));
    state.setZoom(fit.zoom);
    state.setPan(fit.pan);
    state.setShowGrid(true);
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    CanvasPainter painter;
    QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
    int drawn = 0;
    QPointF panned;
    CanvasPainter::Frame frame{graph, state, look, QSizeF(viewSize), [&](const GraphNode& node) {
                                   ++drawn;
                                   NodeCardVisual v;
                                   v.enabled = node.enabled;
                                   return v;
                               }};
    {
        QPainter p(&image);
        painter.paint(p, frame);  // the first frame measures every card
    }
    frame.exactCardScale = exactScale;
    for (auto _ : run) {
        drawn = 0;
        if (graphEditedEachFrame) painter.graphChanged();
        if (zoomEachFrame) state.setZoom(state.zoom() == fit.zoom ? fit.zoom * 1.05 : fit.zoom);
        if (!panEachFrame.isNull()) {
            // Back and forth across the graph, so that cards keep coming into view.
            panned += panEachFrame;
            if (std::abs(panned.x()) > 2000) panEachFrame = -panEachFrame;
            state.setPan(fit.pan + panned);
        }
        QPainter p(&image);
        painter.paint(p, frame);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    run.counters["cardsDrawn"] = drawn;
    run.counters["zoom"] = state.zoom();
}

// A graph laid out as users do: fit-all zooms out to the lower bound, and
// only the cards in view are drawn.
void BM_CanvasFrame(benchmark::State& run) { paintFrames(run, {260, 120}, false); }
// The same while a node drag assigns the graph on every frame.
void BM_CanvasFrameDuringDrag(benchmark::State& run) { paintFrames(run, {260, 120}, true); }
// A zoom gesture: cards are drawn from their pictures, scaled.
void BM_CanvasFrameWhileZooming(benchmark::State& run) { paintFrames(run, {260, 120}, false, true, false); }
// The frame after the zoom has settled at a new value: every card in view is
// painted again at the new scale.
void BM_CanvasFrameAtNewZoom(benchmark::State& run) { paintFrames(run, {260, 120}, false, true, true); }
// A pan step (a wheel or space-bar drag): cards move, and some come into
// view and are measured and painted.
void BM_CanvasFramePanning(benchmark::State& run) { paintFrames(run, {260, 120}, false, false, true, {-24, -6}); }
// The worst case: every card in view at once (cards overlap).
void BM_CanvasFrameAllInView(benchmark::State& run) { paintFrames(run, {40, 18}, false); }

// The first frame of a newly shown graph: every card in view is measured
// and painted once, and no text of the graph was laid out before. With
// `newCanvas` the canvas itself is new (a window opens); otherwise it showed
// another graph at another zoom before (a preset opens).
void firstFrames(benchmark::State& run, bool newCanvas)
{
    const Graph graph = makeGraph(static_cast<int>(run.range(0)), {260, 120});
    const Graph before = makeGraph(20, {260, 120});
    CanvasState state;
    const auto fit = CanvasNavigation::fitAll(positions(graph), QSizeF(viewSize));
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
    const auto visual = [](const GraphNode& node) {
        NodeCardVisual v;
        v.enabled = node.enabled;
        return v;
    };
    const CanvasPainter::Frame frame{graph, state, look, QSizeF(viewSize), visual};
    const CanvasPainter::Frame previous{before, state, look, QSizeF(viewSize), visual};
    auto painter = std::make_unique<CanvasPainter>();
    for (auto _ : run) {
        run.PauseTiming();
        if (newCanvas) {
            painter = std::make_unique<CanvasPainter>();
        } else {
            state.setZoom(1);
            state.setPan({});
            QPainter p(&image);
            painter->paint(p, previous);
        }
        CardTextCache::clear();
        state.setZoom(fit.zoom);
        state.setPan(fit.pan);
        run.ResumeTiming();
        QPainter p(&image);
        painter->paint(p, frame);
    }
}

void BM_CanvasFirstFrame(benchmark::State& run) { firstFrames(run, false); }
void BM_CanvasFirstFrameNewCanvas(benchmark::State& run) { firstFrames(run, true); }

BENCHMARK(BM_CanvasFirstFrame)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFirstFrameNewCanvas)->Arg(100)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrameDuringDrag)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrameWhileZooming)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrameAtNewZoom)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFramePanning)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrameAllInView)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
