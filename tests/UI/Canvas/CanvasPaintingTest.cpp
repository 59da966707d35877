// The canvas paints cards from shared pictures and the grid straight into
// its backdrop's pixels; these tests hold both to what painting each card
// and each line with QPainter gives.
#include "UI/Canvas/CanvasGrid.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CanvasPainter.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "UI/Canvas/NodeCardSprites.h"

#include "Core/ModifierFlags.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

struct Difference {
    int largest = 0;     // in any channel
    int noticeable = 0;  // pixels that differ by more than 16 in a channel
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, most);
            if (most > 16) ++d.noticeable;
        }
    return d;
}

QImage clearImage(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// Cards alike in size but not in kind badge, icon or ports, and cards in
// every state, so that a picture shared by the wrong cards shows.
std::vector<std::pair<GraphNode, NodeCardVisual>> cards()
{
    namespace M = ModifierFlags;
    const auto node = [](NodeKind kind, bool enabled = true) { return GraphNode(std::move(kind), Point{}, enabled); };
    const auto visual = [](bool enabled, bool selected = false, double pulse = 0, bool hoverOut = false,
                           bool highlightIn = false) {
        NodeCardVisual v;
        v.enabled = enabled;
        v.selected = selected;
        v.fired = pulse > 0;
        v.pulse = pulse;
        v.hoveringOutputPort = hoverOut;
        v.highlightInputPort = highlightIn;
        return v;
    };
    return {
        {node(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Pad 1", std::nullopt}), visual(true)},
        {node(ActionDefinition{OutputType::MidiNoteOn{10, 60, 100}, "Kick", {}}), visual(true)},
        {node(DelayDefinition(0.5, "Kick")), visual(true)},
        {node(CycleTriggerDefinition{MidiDescriptor{0, 0xB0, 7}, "Kick"}), visual(true)},
        {node(ActionDefinition{OutputType::Key{KeyCombo{9, M::command}}, "Paste", {}}), visual(true, true)},
        {node(ActionDefinition{OutputType::Key{KeyCombo{9, M::command}}, "Paste", {}}), visual(true, false, 1, true)},
        {node(ActionDefinition{OutputType::Key{KeyCombo{9, M::command}}, "Paste", {}}),
         visual(true, false, 0, false, true)},
        {node(TriggerDefinition{KeyCombo{1, M::shift}, "Back swipe (disabled)", std::nullopt}, false), visual(false)},
        {node(SequenceTriggerDefinition(KeyCombo{36, 0}, "Repeat paste", 3, 1.25)), visual(true, true, 0.5)},
        {node(ActionDefinition{OutputType::TypeText{"Hello\nWorld, this is a longer text", 5},
                               "Type a greeting that needs two lines", {}}),
         visual(true)},
        {node(LabelDefinition("A label", 18)), visual(true, true)},
    };
}

TEST(CanvasPaintingTest, CardPicturesLookLikeCardsPaintedDirectly)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    for (const qreal ratio : {1.0, 2.0}) {
        for (const double zoom : {0.3, 0.77, 1.0, 1.5}) {
            NodeCardSprites sprites;  // one for all cards, so that they share what they can
            for (const auto& [node, visual] : cards()) {
                const NodeCardLayout layout = NodeCardLayout::measure(node, look);
                const QSizeF area = (layout.size + QSizeF(2, 2) * NodeCardSprites::overhang) * zoom + QSizeF(4, 4);
                // A card corner on whole device pixels, where its picture is blitted as is.
                const QPointF topLeft = QPointF(2, 2) + QPointF(1, 1) * NodeCardSprites::overhang * zoom;
                QImage fromPicture = clearImage(area.toSize() + QSize(1, 1), ratio);
                QImage direct = clearImage(area.toSize() + QSize(1, 1), ratio);
                {
                    QPainter p(&fromPicture);
                    sprites.draw(p, node.id, layout, visual, look, zoom, topLeft);
                }
                {
                    QPainter p(&direct);
                    p.setRenderHint(QPainter::Antialiasing, true);
                    p.setRenderHint(QPainter::TextAntialiasing, true);
                    p.translate(topLeft);
                    p.scale(zoom, zoom);
                    NodeCardPainter::paint(p, layout, visual, look);
                }
                const Difference d = compare(fromPicture, direct);
                // Layers blended in another order round differently, by a few steps.
                EXPECT_LE(d.noticeable, fromPicture.width() * fromPicture.height() / 500)
                    << node.kind.name() << " at zoom " << zoom << ", ratio " << ratio << ": largest " << d.largest;
            }
            sprites.sweep();
        }
    }
}

TEST(CanvasPaintingTest, APictureKeptAcrossZoomStepsShowsNothingOfItsEarlierSize)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const GraphNode node(ActionDefinition{OutputType::MouseClick{}, "Click the button", {}}, Point{});
    const NodeCardLayout layout = NodeCardLayout::measure(node, look);
    const NodeCardVisual visual;
    const auto draw = [&](NodeCardSprites& sprites, double zoom, bool exact) {
        QImage image = clearImage(QSize(420, 260), 1);
        QPainter p(&image);
        sprites.draw(p, node.id, layout, visual, look, zoom, QPointF(20, 20), exact);
        return image;
    };
    // One picture painted at 1.5, then at 1.1 (in the same memory), then
    // shown scaled while the zoom moves on; the other painted at 1.1 only.
    NodeCardSprites kept, fresh;
    draw(kept, 1.5, true);
    draw(kept, 1.1, true);
    draw(fresh, 1.1, true);
    for (const double zoom : {1.1, 1.2, 1.4})
        EXPECT_EQ(draw(kept, zoom, false), draw(fresh, zoom, false)) << "zoom " << zoom;
}

// Cards piled on each other, each picture drawn whole in turn, and drawn
// together leaving out what later cards cover: the same pixels, over a
// backdrop that shows any pixel left out that was not covered.
TEST(CanvasPaintingTest, CardsDrawnTogetherLookAsEachDrawnWholeInTurn)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const auto all = cards();
    std::vector<NodeCardLayout> layouts;
    for (const auto& [node, visual] : all) layouts.push_back(NodeCardLayout::measure(node, look));
    const QSize size(460, 300);
    const auto backdrop = [&](qreal ratio) {
        QImage image = clearImage(size, ratio);
        QPainter p(&image);
        QLinearGradient g(QPointF(0, 0), QPointF(size.width(), size.height()));
        g.setColorAt(0, QColor(200, 30, 90));
        g.setColorAt(1, QColor(20, 220, 140));
        p.fillRect(QRect(QPoint(0, 0), size), g);
        return image;
    };
    const struct {
        qreal ratio;
        double zoom;
        double madeAt;  // pictures made at this zoom first: shown scaled when not exact
        bool exact;
        QPointF shift;  // of the whole painter
    } frames[] = {
        {1, 1.0, 1.0, true, {}},      {1, 0.61, 0.61, true, {}}, {2, 1.37, 1.37, true, {}},
        {2, 0.8, 0.8, true, {3, 5}},  {1, 1.2, 1.0, false, {}},  {1, 1.0, 1.0, true, {0.5, 0.25}},
        {1.5, 1.0, 1.0, true, {}},
    };
    for (const auto& f : frames) {
        std::vector<NodeCardSprites::Card> pile;
        for (int i = 0; i < 3 * static_cast<int>(all.size()); ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % all.size();
            pile.push_back({all[k].first.id, &layouts[k], all[k].second,
                            QPointF(10 + (i % 9) * 37.3, 8 + i * 7.6)});
        }
        NodeCardSprites whole, together;
        for (NodeCardSprites* sprites : {&whole, &together}) {
            QImage scratch = backdrop(f.ratio);
            QPainter p(&scratch);
            for (const auto& card : pile)
                sprites->draw(p, card.id, *card.layout, card.visual, look, f.madeAt, card.topLeft);
        }
        QImage expected = backdrop(f.ratio), drawn = backdrop(f.ratio);
        {
            QPainter p(&expected);
            p.translate(f.shift);
            for (const auto& card : pile)
                whole.draw(p, card.id, *card.layout, card.visual, look, f.zoom, card.topLeft, f.exact);
        }
        {
            QPainter p(&drawn);
            p.translate(f.shift);
            together.drawAll(p, pile, look, f.zoom, f.exact);
        }
        EXPECT_EQ(drawn, expected) << "ratio " << f.ratio << ", zoom " << f.zoom << ", exact " << f.exact;
    }
}

// Many pictures missing at once are painted on worker threads, each drawing
// the cards' texts in fonts of its own: the pixels are those of each card
// painted alone on this thread. Titles in fallback fonts (an emoji, another
// script) stay on this thread, among the others.
TEST(CanvasPaintingTest, PicturesPaintedTogetherAreThoseOfCardsPaintedAlone)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    std::vector<std::pair<GraphNode, NodeCardVisual>> all;
    for (int round = 0; round < 4; ++round)
        for (auto& [node, visual] : cards()) all.emplace_back(GraphNode(node.kind, Point{}, node.enabled), visual);
    const QString titles[] = {QStringLiteral("Pad %1"), QStringLiteral("Ünïcode 🎹 %1"), QStringLiteral("漢字 %1"),
                              QStringLiteral("A title long enough to wrap onto a second line %1")};
    for (int i = 0; i < 24; ++i) {
        const std::string title = titles[i % 4].arg(i).toStdString();
        all.emplace_back(GraphNode(ActionDefinition{OutputType::TypeText{"Row " + std::to_string(i), 5}, title, {}},
                                   Point{}, i % 5 != 0),
                         NodeCardVisual{i % 5 != 0, i % 7 == 0});
    }
    std::vector<NodeCardLayout> layouts;
    for (const auto& [node, visual] : all) layouts.push_back(NodeCardLayout::measure(node, look));
    const QSize size(900, 700);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const double zoom : {0.3, 0.77, 1.0, 1.5}) {
            std::vector<NodeCardSprites::Card> spread;
            for (std::size_t i = 0; i < all.size(); ++i)
                spread.push_back({all[i].first.id, &layouts[i], all[i].second,
                                  QPointF(10 + (i % 8) * 110.0, 10 + static_cast<double>(i / 8) * 48.0)});
            QImage alone = clearImage(size, ratio), together = clearImage(size, ratio);
            {
                NodeCardSprites sprites;
                QPainter p(&alone);
                for (const auto& card : spread)
                    sprites.draw(p, card.id, *card.layout, card.visual, look, zoom, card.topLeft);
            }
            {
                NodeCardSprites sprites;
                QPainter p(&together);
                sprites.drawAll(p, spread, look, zoom);
            }
            EXPECT_EQ(together, alone) << "ratio " << ratio << ", zoom " << zoom;
        }
    }
}

// Hundreds of cards piled onto an image are composed in bands of its rows
// on worker threads. They give the pixels of each card drawn whole in turn,
// clipped or not, at whole-pixel shifts and pixel ratios.
TEST(CanvasPaintingTest, CardsComposedInBandsLookAsEachDrawnWholeInTurn)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const auto all = cards();
    std::vector<NodeCardLayout> layouts;
    for (const auto& [node, visual] : all) layouts.push_back(NodeCardLayout::measure(node, look));
    std::vector<NodeCardSprites::Card> pile;
    for (int i = 0; i < 260; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) % all.size();
        pile.push_back({all[k].first.id, &layouts[k], all[k].second,
                        QPointF(10 + (i % 13) * 41.0, 8 + (i / 13) * 29.0 + (i % 5) * 3.0)});
    }
    const QSize size(820, 700);
    const struct {
        qreal ratio;
        double zoom;
        QPoint shift;
        QRect clip;  // none when empty
    } frames[] = {
        {1, 1.0, {}, {}}, {1, 1.0, {37, -23}, {}}, {2, 0.8, {5, 9}, {}}, {1, 1.0, {}, {40, 90, 500, 333}},
    };
    for (const auto& f : frames) {
        QImage banded = clearImage(size, f.ratio), inTurn = clearImage(size, f.ratio);
        NodeCardSprites together, alone;
        for (QImage* image : {&banded, &inTurn}) {
            QPainter p(image);
            p.translate(f.shift);
            if (!f.clip.isEmpty()) p.setClipRect(f.clip);
            if (image == &banded) {
                together.drawAll(p, pile, look, f.zoom);
                continue;
            }
            for (const auto& card : pile)
                alone.draw(p, card.id, *card.layout, card.visual, look, f.zoom, card.topLeft);
        }
        EXPECT_EQ(banded, inTurn) << "ratio " << f.ratio << ", zoom " << f.zoom << ", clip " << !f.clip.isEmpty();
    }
}

// The backdrop as it was filled, each gradient over the whole view.
QImage wholeBackdrop(QSize size, const CanvasLook& look)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    const double extent = std::max(rect.width(), rect.height());
    QRadialGradient glow(rect.center(), std::max(extent, 50.0 + 1), rect.center(), 50);
    glow.setColorAt(0, look.panelSoft);
    glow.setColorAt(0.5, look.background);
    glow.setColorAt(1, look.background);
    p.fillRect(rect, glow);
    QRadialGradient corner(QPointF(0, 0), std::max(0.6 * extent, 100.0 + 1), QPointF(0, 0), 100);
    corner.setColorAt(0, CanvasLook::faded(look.accent, 0.08));
    corner.setColorAt(0.5, Qt::transparent);
    corner.setColorAt(1, Qt::transparent);
    p.fillRect(rect, corner);
    p.fillRect(rect, QColor(0, 0, 0, qRound(0.08 * 255)));
    return image;
}

TEST(CanvasPaintingTest, BackdropIsTheGradientsFilledOverTheWholeView)
{
    ThemeConfig bright = ThemeConfig::defaultTheme();  // strong colours show every step of the gradients
    bright.colors.panelSoft = {0.9, 0.6, 0.2, 1};
    bright.colors.accent = {0.1, 0.9, 1, 1};
    for (const ThemeConfig& theme : {ThemeConfig::defaultTheme(), bright}) {
        const CanvasLook look = CanvasLook::fromTheme(theme);
        for (const QSize size : {QSize(640, 400), QSize(333, 517), QSize(1921, 1080), QSize(1, 1), QSize(80, 40)}) {
            CanvasState state;
            CanvasPainter painter;
            const Graph empty("Empty");
            const CanvasPainter::Frame frame{empty, state, look, QSizeF(size), [](const GraphNode&) {
                                                 return NodeCardVisual{};
                                             }};
            QImage painted(size, QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&painted);
                painter.paint(p, frame);
            }
            const QImage expected = wholeBackdrop(size, look).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // The mirrored quarters may round a step apart from the far
            // side of a whole fill.
            EXPECT_LE(compare(painted, expected).largest, 1) << size.width() << " × " << size.height();
        }
    }
}

// The grid as it was stroked with QPainter: one-pixel lines through pixel
// centres, minor lines then major ones, each set vertical then horizontal.
void strokeGrid(QImage& image, const CanvasGrid::Lines& grid)
{
    QPainter painter(&image);
    const double width = image.width(), height = image.height();
    std::vector<QLineF> major, minor;
    for (const auto& line : grid.vertical) {
        const double x = std::floor(line.position) + 0.5;
        (line.major ? major : minor).emplace_back(x, 0, x, height);
    }
    for (const auto& line : grid.horizontal) {
        const double y = std::floor(line.position) + 0.5;
        (line.major ? major : minor).emplace_back(0, y, width, y);
    }
    QPen pen(CanvasLook::faded(Qt::white, 0.05 * CanvasGrid::minorLineWidth), 0);
    painter.setPen(pen);
    painter.drawLines(minor.data(), static_cast<int>(minor.size()));
    pen.setColor(CanvasLook::faded(Qt::white, 0.05 * CanvasGrid::majorLineWidth));
    painter.setPen(pen);
    painter.drawLines(major.data(), static_cast<int>(major.size()));
}

TEST(CanvasPaintingTest, GridPixelsAreThoseOfStrokedLines)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const Graph empty("Empty");
    const QSize size(640, 400);
    const struct {
        double zoom;
        QPointF pan;
    } views[] = {{1, {-25, 0}}, {0.3, {13.7, -41.2}}, {1.5, {-333.3, 250.9}}, {0.77, {0, 0}}};
    for (const auto& view : views) {
        CanvasState state;
        state.setZoom(view.zoom);
        state.setPan(view.pan);
        CanvasPainter painter;
        const CanvasPainter::Frame frame{empty, state, look, QSizeF(size), [](const GraphNode&) {
                                             return NodeCardVisual{};
                                         }};
        QImage plain(size, QImage::Format_ARGB32_Premultiplied), gridded = plain;
        {
            QPainter p(&plain);
            painter.paint(p, frame);
        }
        state.setShowGrid(true);
        {
            QPainter p(&gridded);
            painter.paint(p, frame);
        }
        strokeGrid(plain, CanvasGrid::lines(QSizeF(size), view.zoom, view.pan));
        EXPECT_EQ(compare(plain, gridded).largest, 0) << "zoom " << view.zoom;
    }
}

}  // namespace
