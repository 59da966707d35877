#include "Petal/Runtime/PetalSkinPainter.h"

#include "Petal/Runtime/PetalImageEffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace vantrel::PetalSkinPainter {

namespace {

namespace FX = PetalImageEffects;

// The fixed star field: position as fractions of the canvas, size in points.
struct Star {
    double x, y, size;
};
constexpr std::array<Star, 12> stars{{{0.18, 0.22, 1.4},
                                      {0.72, 0.18, 1.1},
                                      {0.55, 0.48, 0.9},
                                      {0.3, 0.62, 1.2},
                                      {0.82, 0.55, 1.0},
                                      {0.12, 0.78, 0.8},
                                      {0.48, 0.28, 1.5},
                                      {0.65, 0.72, 1.1},
                                      {0.38, 0.4, 0.7},
                                      {0.88, 0.35, 1.3},
                                      {0.22, 0.45, 0.9},
                                      {0.58, 0.85, 1.0}}};

QRectF insetRect(const QRectF& frame, double inset) { return frame.adjusted(inset, inset, -inset, -inset); }

QPointF unitPoint(const QRectF& frame, QPointF unit)
{
    return {frame.left() + unit.x() * frame.width(), frame.top() + unit.y() * frame.height()};
}

QBrush brushOf(const PetalSkinPaint& paint, const QRectF& frame)
{
    if (paint.kind == PetalSkinPaint::Kind::material) return QBrush(materialTint());
    if (paint.kind == PetalSkinPaint::Kind::color) return QBrush(paintColor(paint.color));
    const PetalSkinGradient& g = paint.gradient;
    if (g.colors.size() < 2) return QBrush(g.colors.empty() ? QColor(Qt::transparent) : paintColor(g.colors.front()));
    QGradientStops stops;
    const auto n = static_cast<double>(g.colors.size() - 1);
    for (std::size_t i = 0; i < g.colors.size(); ++i) stops.append({static_cast<double>(i) / n, paintColor(g.colors[i])});
    if (g.kind == PetalSkinGradient::Kind::linear) {
        QLinearGradient linear(unitPoint(frame, g.start), unitPoint(frame, g.end));
        linear.setStops(stops);
        return QBrush(linear);
    }
    const QPointF center = unitPoint(frame, g.center);
    QRadialGradient radial(center, std::max(g.endRadius, 0.0), center, std::max(g.startRadius, 0.0));
    radial.setStops(stops);
    return QBrush(radial);
}

QPainterPath layerPath(const PetalSkinLayer& layer, const ShapeFunction& shape, const QRectF& frame)
{
    return shape(insetRect(frame, layer.inset));
}

// Paints one layer at the painter's current transform (frame coordinates).
void paintLayer(QPainter& p, const PetalSkinLayer& layer, const ShapeFunction& shape, const Target& target,
                bool coverageOnly = false)
{
    const QRectF& frame = target.frame;
    p.save();
    if (layer.scale != 1) p.scale(layer.scale, layer.scale);
    const QPainterPath path = layerPath(layer, shape, frame);
    const QBrush brush = coverageOnly ? QBrush(Qt::black) : brushOf(layer.paint, frame);
    switch (layer.kind) {
    case PetalSkinLayer::Kind::fill:
        if (!coverageOnly && layer.paint.kind == PetalSkinPaint::Kind::material && !target.behind.isNull()) {
            // The frosted view behind, lined up with where the frame is
            // shown: a frame point f appears at behindAt + scale x f.
            QBrush frosted(target.behind);
            const double k = target.scale * layer.scale;
            QTransform placed;
            placed.translate(-target.behindAt.x() / k, -target.behindAt.y() / k);
            placed.scale(1 / (target.behind.devicePixelRatio() * k), 1 / (target.behind.devicePixelRatio() * k));
            frosted.setTransform(placed);
            p.fillPath(path, frosted);
        }
        p.fillPath(path, brush);
        break;
    case PetalSkinLayer::Kind::stroke: {
        if (!(layer.width > 0)) break;  // a zero width would be Qt's one-pixel cosmetic pen
        QPen pen(brush, layer.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        if (layer.dash.size() >= 2) {
            QList<qreal> dashes;
            for (double d : layer.dash) dashes.append(d / layer.width);
            pen.setDashPattern(dashes);
            pen.setDashOffset(0);
        }
        p.strokePath(path, pen);
        break;
    }
    case PetalSkinLayer::Kind::pattern: {
        p.setClipPath(path, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(coverageOnly ? QColor(Qt::black) : paintColor(layer.patternColor));
        const QRectF canvas = insetRect(frame, layer.inset);
        if (layer.pattern == PetalSkinPattern::starField) {
            for (const Star& s : stars)
                p.drawEllipse(QRectF(canvas.left() + s.x * canvas.width() - s.size / 2,
                                     canvas.top() + s.y * canvas.height() - s.size / 2, s.size * layer.patternSize,
                                     s.size * layer.patternSize));
        } else {
            for (double y = 2; y < canvas.height(); y += 8) {
                const int row = static_cast<int>(y / 8);
                for (double x = row % 2 == 0 ? 2 : 4; x < canvas.width(); x += 8)
                    p.drawEllipse(QRectF(canvas.left() + x, canvas.top() + y, layer.patternSize, layer.patternSize));
            }
        }
        break;
    }
    }
    p.restore();
}

// The area a layer can touch, in frame coordinates.
QRectF layerBounds(const PetalSkinLayer& layer, const ShapeFunction& shape, const QRectF& frame)
{
    QRectF b = layerPath(layer, shape, frame).boundingRect();
    // Half the width, and room for mitres at the outline's corners.
    if (layer.kind == PetalSkinLayer::Kind::stroke) b.adjust(-layer.width * 1.5, -layer.width * 1.5, layer.width * 1.5, layer.width * 1.5);
    b = QRectF(b.topLeft() * layer.scale, b.bottomRight() * layer.scale);
    const double spread = 3 * FX::sigmaForRadius(layer.blur);
    b.adjust(-spread, -spread, spread, spread);
    return b;
}

// What shadows one after another add to an area: each falls from all before
// it, so the area is moved by every partial sum of the offsets, and the
// blurs add up as a Gaussian of their combined variance.
QRectF withShadows(QRectF b, const std::vector<PetalSkinShadow>& shadows)
{
    if (shadows.empty()) return b;
    std::vector<QPointF> shifts{QPointF()};
    double variance = 0;
    for (const PetalSkinShadow& s : shadows) {
        const std::size_t n = shifts.size();
        if (s.x != 0 || s.y != 0)
            for (std::size_t i = 0; i < n; ++i) shifts.push_back(shifts[i] + QPointF(s.x, s.y));
        const double sigma = FX::sigmaForRadius(s.radius);
        variance += sigma * sigma;
    }
    const double spread = 3 * std::sqrt(variance) + 1;
    QRectF result = b;
    for (const QPointF& shift : shifts) result |= b.translated(shift).adjusted(-spread, -spread, spread, spread);
    return result;
}

std::vector<FX::Shadow> deviceShadows(const std::vector<PetalSkinShadow>& shadows, double k)
{
    std::vector<FX::Shadow> result;
    result.reserve(shadows.size());
    for (const PetalSkinShadow& s : shadows)
        result.push_back({paintColor(s.color), FX::sigmaForRadius(s.radius) * k, QPointF(s.x * k, s.y * k)});
    return result;
}

QImage blankLike(const QImage& image)
{
    QImage blank(image.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

}  // namespace

QColor materialTint() { return QColor::fromRgbF(0.55f, 0.57f, 0.62f, 0.22f); }

QColor paintColor(const PetalColorRGB& color) { return color.color(); }

PetalPicture render(const PetalSkinRecipe& recipe, const ShapeFunction& shape, const Target& target,
                    const OverlayFunction& overlay)
{
    const QRectF& frame = target.frame;
    QRectF bounds;
    for (const PetalSkinLayer& layer : recipe.layers) bounds |= withShadows(layerBounds(layer, shape, frame), layer.shadows);
    if (overlay) bounds |= frame;
    bounds = withShadows(bounds, recipe.shadows);
    const double blurSpread = 3 * FX::sigmaForRadius(recipe.blur);
    bounds.adjust(-blurSpread, -blurSpread, blurSpread, blurSpread);

    PetalPicture picture;
    picture.scale = target.scale;
    picture.usesMaterial = recipe.usesMaterial();
    const double k = target.scale * target.devicePixelRatio;
    if (bounds.isEmpty() || !(k > 0)) return picture;

    // Whole device pixels of the screen, counted from the frame's centre.
    const QPointF phase = target.pixelPhase;
    const double left = std::floor(bounds.left() * k + phase.x()) - phase.x() - 1;
    const double top = std::floor(bounds.top() * k + phase.y()) - phase.y() - 1;
    const int width = static_cast<int>(std::ceil(bounds.right() * k + phase.x() - (left + phase.x()))) + 1;
    const int height = static_cast<int>(std::ceil(bounds.bottom() * k + phase.y() - (top + phase.y()))) + 1;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return picture;

    QTransform toDevice;
    toDevice.translate(-left, -top);
    toDevice.scale(k, k);
    auto begin = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toDevice);
    };

    QImage content(width, height, QImage::Format_ARGB32_Premultiplied);
    content.fill(Qt::transparent);
    for (const PetalSkinLayer& layer : recipe.layers) {
        const bool solid = layer.paint.kind == PetalSkinPaint::Kind::color || layer.kind == PetalSkinLayer::Kind::pattern;
        if (layer.blur > 0 && layer.shadows.empty() && solid) {
            // One colour: blur its coverage and draw the colour through it.
            QImage coverage(content.size(), QImage::Format_Alpha8);
            coverage.fill(0);
            {
                QPainter p(&coverage);
                begin(p);
                paintLayer(p, layer, shape, target, true);
            }
            FX::blur(coverage, FX::sigmaForRadius(layer.blur) * k);
            FX::compositeOver(content, coverage,
                              paintColor(layer.kind == PetalSkinLayer::Kind::pattern ? layer.patternColor : layer.paint.color));
        } else if (layer.blur > 0 || !layer.shadows.empty()) {
            QImage own = blankLike(content);
            {
                QPainter p(&own);
                begin(p);
                paintLayer(p, layer, shape, target);
            }
            FX::blur(own, FX::sigmaForRadius(layer.blur) * k);
            QPainter p(&content);
            if (!layer.shadows.empty()) p.drawImage(0, 0, FX::shadowsBehind(own, deviceShadows(layer.shadows, k)));
            p.drawImage(0, 0, own);
        } else {
            QPainter p(&content);
            begin(p);
            paintLayer(p, layer, shape, target);
        }
    }
    if (overlay) {
        QPainter p(&content);
        begin(p);
        overlay(p);
    }

    QImage result = FX::shadowsBehind(content, deviceShadows(recipe.shadows, k));
    {
        QPainter p(&result);
        if (picture.usesMaterial) {
            // The material covers the shadows beneath it, as an opaque
            // frosted pane would; the view frosts the backdrop there.
            begin(p);
            p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            for (const PetalSkinLayer& layer : recipe.layers)
                if (layer.paint.kind == PetalSkinPaint::Kind::material) paintLayer(p, layer, shape, target, true);
            p.resetTransform();
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        p.drawImage(0, 0, content);
    }
    FX::blur(result, FX::sigmaForRadius(recipe.blur) * k);
    FX::fade(result, recipe.opacity);
    result.setDevicePixelRatio(target.devicePixelRatio);
    picture.image = std::move(result);
    picture.origin = QPointF(left, top) / target.devicePixelRatio;
    return picture;
}

}  // namespace vantrel::PetalSkinPainter
