#include "UI/Canvas/CanvasPainter.h"

#include "UI/BandedFill.h"
#include "UI/Canvas/CablePath.h"
#include "UI/Canvas/CanvasGrid.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "UI/Canvas/PortGeometry.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace vantrel {

namespace {

QPointF position(const GraphNode& node) { return {node.position.x, node.position.y}; }

QPointF outputPoint(const GraphNode& node, const CanvasState& state)
{
    return PortGeometry::portScreenPosition(false, position(node), state.zoom(), state.pan());
}

QPointF inputPoint(const GraphNode& node, const CanvasState& state)
{
    return PortGeometry::portScreenPosition(true, position(node), state.zoom(), state.pan());
}

QRectF curveBounds(const CablePath& c)
{
    const double left = std::min(c.start.x(), c.end.x()), right = std::max(c.start.x(), c.end.x());
    const double top = std::min(c.start.y(), c.end.y()), bottom = std::max(c.start.y(), c.end.y());
    // Grown by the stroke: a level or upright cable has a flat box, which
    // intersects nothing and would never be drawn.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-2, -2, 2, 2);
}

void strokeCable(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// The cable as a polyline, about one point every 6 view points.
QPolygonF flattened(const CablePath& c)
{
    const double reach = std::abs(c.end.x() - c.start.x()) + std::abs(c.end.y() - c.start.y());
    const int segments = std::clamp(static_cast<int>(reach / 6), 8, 256);
    QPolygonF points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments, u = 1 - t;
        points << c.start * (u * u * u) + c.control1 * (3 * u * u * t) + c.control2 * (3 * u * t * t) +
                      c.end * (t * t * t);
    }
    return points;
}

// A cable stroke of `width` view points drawn as parallel one-pixel
// antialiased lines. The raster engine strokes a wide curve by filling its
// outline over the curve's whole bounding box, which costs about a
// millisecond for a cable across the view; thin lines cost a tenth of that.
void strokeCableFast(QPainter& p, const QPolygonF& line, const QColor& colour, double width)
{
    const int passes = std::max(1, static_cast<int>(std::lround(width)));
    const double step = width / passes;
    QColor pass = colour;
    pass.setAlphaF(static_cast<float>(std::min(1.0, colour.alphaF() * step)));
    QPen pen(pass, 0);  // cosmetic: one pixel whatever the transform
    p.setPen(pen);
    if (passes == 1) {
        p.drawPolyline(line);
        return;
    }
    // Unit normals of the polyline at each point.
    const int n = static_cast<int>(line.size());
    std::vector<QPointF> normals(n);
    for (int i = 0; i < n; ++i) {
        const QPointF d = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
        const double length = std::hypot(d.x(), d.y());
        normals[i] = length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF(0, 1);
    }
    QPolygonF offset(n);
    for (int k = 0; k < passes; ++k) {
        const double distance = (k - (passes - 1) / 2.0) * step;
        for (int i = 0; i < n; ++i) offset[i] = line[i] + normals[i] * distance;
        p.drawPolyline(offset);
    }
}

// Shadows and glows reach this far beyond a card (unscaled points).
constexpr double cardOverhang = 16;
// A card measured before the graph changed may have grown since; it is
// measured again when it comes this near to the view.
constexpr double staleLayoutSlack = 200;

bool sameLook(const CanvasLook& a, const CanvasLook& b)
{
    return a.background == b.background && a.panel == b.panel && a.panelSoft == b.panelSoft &&
           a.accent == b.accent && a.accentSoft == b.accentSoft && a.textMain == b.textMain &&
           a.textMuted == b.textMuted && a.borderSubtle == b.borderSubtle && a.success == b.success &&
           a.error == b.error && a.disabled == b.disabled && a.effects == b.effects;
}

// Mirrors the top-left quarter of `image` (the first ceil(w / 2) columns and
// ceil(h / 2) rows) onto the other three.
void mirrorQuarter(QImage& image)
{
    const int w = image.width(), h = image.height();
    const int halfW = (w + 1) / 2, halfH = (h + 1) / 2;
    for (int y = 0; y < halfH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = halfW; x < w; ++x) row[x] = row[w - 1 - x];
    }
    for (int y = halfH; y < h; ++y) std::memcpy(image.scanLine(y), image.constScanLine(h - 1 - y), image.bytesPerLine());
}

}  // namespace

void CanvasPainter::paintBackdropPicture(QImage& image, const CanvasLook& look)
{
    image.fill(Qt::black);
    QPainter p(&image);
    const QRectF rect(QPointF(0, 0), QSizeF(image.size()));
    const double extent = std::max(rect.width(), rect.height());
    // Radial gradients that start at a radius: the inner circle keeps the
    // first colour. The glow is centred, so it is filled in one quarter and
    // mirrored onto the others: the gradient costs a pixel more than the
    // rest of the backdrop together.
    QRadialGradient glow(rect.center(), std::max(extent, 50.0 + 1), rect.center(), 50);
    glow.setColorAt(0, look.panelSoft);
    glow.setColorAt(0.5, look.background);
    glow.setColorAt(1, look.background);
    fillRectInBands(p, QRect(0, 0, (image.width() + 1) / 2, (image.height() + 1) / 2), glow);
    p.end();
    mirrorQuarter(image);
    p.begin(&image);
    // The corner's tint has faded out halfway: only the square around that
    // circle changes.
    const double cornerRadius = std::max(0.6 * extent, 100.0 + 1);
    QRadialGradient corner(QPointF(0, 0), cornerRadius, QPointF(0, 0), 100);
    corner.setColorAt(0, CanvasLook::faded(look.accent, 0.08));
    corner.setColorAt(0.5, Qt::transparent);
    corner.setColorAt(1, Qt::transparent);
    const int tinted = static_cast<int>(std::ceil(100 + 0.5 * (cornerRadius - 100))) + 1;
    fillRectInBands(p, QRect(0, 0, tinted, tinted), corner);
    fillRectInBands(p, image.rect(), QColor(0, 0, 0, qRound(0.08 * 255)));
}

void CanvasPainter::themeChanged()
{
    backdrop_ = {};
    griddedValid_ = false;
    sprites_.clear();
    spriteLook_.reset();
}

void CanvasPainter::paint(QPainter& painter, const Frame& frame)
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), frame.size));
    // The cards' missing pictures are painted on worker threads while the
    // backdrop and the cables are painted here.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    NodeCardSprites::Drawing cards = startCards(frame, ratio);
    paintBackdrop(painter, frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintCables(painter, frame);
    sprites_.finishDrawing(painter, cards);
    paintGhost(painter, frame);
    painter.restore();
    layouts_.sweep();
    sprites_.sweep();
}

void CanvasPainter::paintBackdrop(QPainter& painter, const Frame& frame)
{
    const QSize size = frame.size.toSize();
    const CanvasLook& look = frame.look;
    const bool stale = backdrop_.size() != size || backdropKey_[0] != look.background ||
                       backdropKey_[1] != look.panelSoft || backdropKey_[2] != look.accent;
    if (stale && !size.isEmpty()) {
        backdrop_ = QImage(size, QImage::Format_RGB32);  // opaque: drawn as a plain copy
        paintBackdropPicture(backdrop_, look);
        griddedValid_ = false;
        backdropKey_[0] = look.background;
        backdropKey_[1] = look.panelSoft;
        backdropKey_[2] = look.accent;
    }
    const QImage* shown = &backdrop_;
    if (frame.state.showGrid()) {
        const CanvasGrid::Lines grid = CanvasGrid::lines(frame.size, frame.state.zoom(), frame.state.pan());
        const double first[3] = {grid.spacing, grid.vertical.empty() ? 0 : grid.vertical.front().position,
                                 grid.horizontal.empty() ? 0 : grid.horizontal.front().position};
        if (!griddedValid_ || !std::equal(first, first + 3, gridKey_)) {
            // The last gridded picture's memory is reused: a fresh one of a
            // whole view costs page faults at every zoom step.
            if (gridded_.size() != backdrop_.size() || gridded_.format() != backdrop_.format())
                gridded_ = QImage(backdrop_.size(), backdrop_.format());
            paintGrid(gridded_, backdrop_, grid);
            std::copy(first, first + 3, gridKey_);
            griddedValid_ = true;
        }
        shown = &gridded_;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), *shown);
    painter.restore();
}

// The backdrop with the grid on it, into `image` (of the backdrop's size and
// format). The lines are one pixel wide, their strength standing for their
// width (an antialiased line 0.8 wide covers a pixel by 0.8), blended
// straight into the opaque pixels row by row as the backdrop is copied:
// hundreds of view-long lines drawn through QPainter cost more than the rest
// of a frame, most of it in handing spans to threads.
void CanvasPainter::paintGrid(QImage& image, const QImage& backdrop, const CanvasGrid::Lines& grid)
{
    const int width = image.width(), height = image.height();
    // White at a line's strength over an opaque pixel, as source-over
    // blending does, one channel at a time from a table.
    struct Blend {
        std::array<std::uint8_t, 256> over{};
        explicit Blend(double lineWidth)
        {
            const int alpha = CanvasLook::faded(Qt::white, 0.05 * lineWidth).alpha();
            for (int c = 0; c < 256; ++c)
                over[c] = static_cast<std::uint8_t>(alpha + (c * (255 - alpha) + 127) / 255);
        }
        void operator()(QRgb& pixel) const { pixel = qRgb(over[qRed(pixel)], over[qGreen(pixel)], over[qBlue(pixel)]); }
    };
    const Blend minor(CanvasGrid::minorLineWidth), major(CanvasGrid::majorLineWidth);
    std::vector<int> minorColumns, majorColumns;
    for (const auto& line : grid.vertical) {
        const int x = static_cast<int>(std::floor(line.position));
        if (x >= 0 && x < width) (line.major ? majorColumns : minorColumns).push_back(x);
    }
    // 0: no line, 1: a minor line, 2: a major line, 3: both.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(std::max(height, 0)), 0);
    for (const auto& line : grid.horizontal) {
        const int y = static_cast<int>(std::floor(line.position));
        if (y >= 0 && y < height) rows[y] |= line.major ? 2 : 1;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        QRgb* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::memcpy(row, backdrop.constScanLine(y), rowBytes);
        // Each pixel takes minor lines before major ones, vertical before
        // horizontal, as when the lines were stroked in that order.
        for (const int x : minorColumns) minor(row[x]);
        if (rows[y] & 1)
            for (int x = 0; x < width; ++x) minor(row[x]);
        for (const int x : majorColumns) major(row[x]);
        if (rows[y] & 2)
            for (int x = 0; x < width; ++x) major(row[x]);
    }
}

void CanvasPainter::paintCables(QPainter& painter, const Frame& frame)
{
    const Graph& graph = frame.graph;
    if (graph.connections.empty()) return;
    std::unordered_map<NodeID, const GraphNode*> byId;
    byId.reserve(graph.nodes.size());
    for (const auto& node : graph.nodes) byId.emplace(node.id, &node);  // the first node of an id stands for it

    const QRectF view = QRectF(QPointF(0, 0), frame.size).adjusted(-4, -4, 4, 4);
    const auto& selected = frame.state.selectedConnectionID();
    const QColor accent = frame.look.accent;
    for (const auto& connection : graph.connections) {
        const auto from = byId.find(connection.fromNode);
        const auto to = byId.find(connection.toNode);
        if (from == byId.end() || to == byId.end()) continue;
        const CablePath cable =
            CablePath::between(outputPoint(*from->second, frame.state), inputPoint(*to->second, frame.state));
        if (!curveBounds(cable).intersects(view)) continue;
        const QPolygonF line = flattened(cable);
        const bool on = connection.enabled;
        strokeCableFast(painter, line, CanvasLook::faded(Qt::white, on ? 0.45 : 0.15), 2);
        strokeCableFast(painter, line, CanvasLook::faded(accent, on ? 0.9 : 0.3), 1.4);
        if (selected && *selected == connection.id)
            strokeCableFast(painter, line, CanvasLook::faded(accent, 0.8), 3);
    }
}

NodeCardSprites::Drawing CanvasPainter::startCards(const Frame& frame, qreal ratio)
{
    const CanvasState& state = frame.state;
    const double zoom = state.zoom();
    if (!spriteLook_ || !sameLook(*spriteLook_, frame.look)) {
        sprites_.clear();
        spriteLook_ = frame.look;
    }
    // The view in model space, widened by what a card draws beyond its box.
    const QRectF view = QRectF(state.inverseTransform(QPointF(0, 0)),
                               state.inverseTransform(QPointF(frame.size.width(), frame.size.height())))
                            .adjusted(-cardOverhang, -cardOverhang, cardOverhang, cardOverhang);
    const QRectF nearView = view.adjusted(-staleLayoutSlack, -staleLayoutSlack, staleLayoutSlack, staleLayoutSlack);

    std::vector<const GraphNode*> near;
    for (const auto& node : frame.graph.nodes) {
        const QPointF at = position(node);
        // Cards far from the view are not measured at all: a card is never
        // narrower than its box and grows downwards only by its content.
        const NodeCardLayout* last = layouts_.lastLayout(node.id);
        const QRectF roughly = last ? last->modelRect(at)
                                    : QRectF(at.x() - PortGeometry::nodeWidth / 2, at.y() - PortGeometry::nodeHeight / 2,
                                             PortGeometry::nodeWidth, PortGeometry::nodeHeight);
        if (roughly.intersects(nearView)) near.push_back(&node);
    }
    layouts_.measureNew(near, frame.look);

    std::vector<NodeCardSprites::Card> cards;
    for (const GraphNode* nearNode : near) {
        const GraphNode& node = *nearNode;
        const QPointF at = position(node);
        const NodeCardLayout& layout = layouts_.layout(node, frame.look);
        const QRectF rect = layout.modelRect(at);
        if (!rect.intersects(view)) continue;

        cards.push_back({node.id, &layout, frame.visual(node), state.applyTransform(rect.topLeft())});
    }
    return sprites_.startDrawing(ratio, std::move(cards), frame.look, zoom, frame.exactCardScale);
}

void CanvasPainter::paintGhost(QPainter& painter, const Frame& frame)
{
    const CanvasState& state = frame.state;
    if (!state.isConnecting() || !state.connectionDragFromNodeID()) return;
    const auto& nodes = frame.graph.nodes;
    const auto source = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const GraphNode& n) { return n.id == *state.connectionDragFromNodeID(); });
    if (source == nodes.end()) return;
    const QPointF start = outputPoint(*source, state);
    const QPointF end = state.connectionDragLocation();
    const QPainterPath path = CablePath::between(start, end).path();
    const QColor accent = frame.look.accent;
    if (const auto k = CablePath::ghostGlowFactor(std::hypot(end.x() - start.x(), end.y() - start.y()))) {
        strokeCable(painter, path, CanvasLook::faded(accent, 0.3 * *k), 8);
        strokeCable(painter, path, CanvasLook::faded(accent, 0.5 * *k), 5);
    }
    strokeCable(painter, path, CanvasLook::faded(accent, 0.7), 2);
}

}  // namespace vantrel
