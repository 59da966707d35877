#include "Petal/Runtime/PetalFlowerPainter.h"

#include "Petal/Runtime/DirectionalSplitLeafLabel.h"
#include "Petal/Runtime/PetalBackingDisc.h"
#include "Petal/Runtime/PetalCenterSkin.h"
#include "Petal/Runtime/PetalDirectionalSplitLayout.h"
#include "Petal/Runtime/PetalImageEffects.h"
#include "Petal/Runtime/PetalLeafLabel.h"
#include "Petal/Runtime/PetalLeafSkin.h"
#include "Petal/Runtime/PetalPictureBatch.h"
#include "Petal/Runtime/PetalPictureCache.h"
#include "Petal/Runtime/PetalSkinPainter.h"
#include "UI/Icons/SymbolIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vantrel::PetalFlowerPainter {

namespace {

using Key = PetalPictureCache::Key;

// How far the frosted material blurs what lies behind it, in points.
constexpr double materialBlurRadius = 22;
// The frosted backdrop is kept at a quarter of the resolution: it is soft
// anyway, and blurring a quarter of the pixels is sixteen times cheaper.
constexpr int frostReduction = 4;

PetalPictureCache& cache() { return PetalPictureCache::shared(); }

QPainterPath circle(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QRectF centredSquare(double side) { return QRectF(-side / 2, -side / 2, side, side); }

Key targetKey(Key key, const PetalSkinPainter::Target& target)
{
    return key.add(target.frame.width()).add(target.frame.height()).add(target.scale).add(target.devicePixelRatio)
        .add(target.pixelPhase.x()).add(target.pixelPhase.y());
}

Key skinKey(const QString& kind, const PetalSkinRecipe& recipe, const QPainterPath& outline,
            const PetalSkinPainter::Target& target, const Key& extra = {})
{
    Key key;
    key.add(kind).add(recipe).add(outline).add(extra);
    return targetKey(key, target);
}

// A skin's picture, drawn once per outline, recipe, size and state.
PetalPictureBatch::Slot skinPicture(PetalPictureBatch& batch, const PetalSkinRecipe& recipe, const QPainterPath& outline,
                                    PetalSkinPainter::ShapeFunction shape, const PetalSkinPainter::Target& target,
                                    const QString& kind, PetalSkinPainter::OverlayFunction overlay = {},
                                    const Key& overlayKey = {})
{
    return batch.request(skinKey(kind, recipe, outline, target, overlayKey),
                         [recipe, shape = std::move(shape), target, overlay = std::move(overlay)] {
                             return PetalSkinPainter::render(recipe, shape, target, overlay);
                         });
}

void drawPicture(QPainter& p, const PetalPicture& picture, QPointF at, double scale, double opacity)
{
    if (picture.image.isNull() || opacity <= 0) return;
    p.save();
    p.translate(at);
    const double ratio = scale / picture.scale;
    if (std::abs(ratio - 1) > 1e-9) {
        p.scale(ratio, ratio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    p.setOpacity(p.opacity() * opacity);
    p.drawImage(picture.origin, picture.image);
    p.restore();
}

// Two pictures of one leaf mixed linearly (t of the second), as the colours
// and effects of the skin move between its states.
void drawBlend(QPainter& p, const PetalPicture& from, const PetalPicture& to, double t, QPointF at, double scale,
               double opacity, double dpr)
{
    auto extent = [&](const PetalPicture& picture) {
        const double r = scale / picture.scale;
        return QRectF(picture.origin * r, picture.image.deviceIndependentSize() * r);
    };
    const QRectF united = extent(from) | extent(to);
    const QRectF bounds(std::floor(united.left()), std::floor(united.top()), std::ceil(united.width()) + 1,
                        std::ceil(united.height()) + 1);
    QImage scratch(static_cast<int>(std::ceil(bounds.width() * dpr)), static_cast<int>(std::ceil(bounds.height() * dpr)),
                   QImage::Format_ARGB32_Premultiplied);
    if (scratch.isNull()) return;
    scratch.fill(Qt::transparent);
    scratch.setDevicePixelRatio(dpr);
    {
        QPainter s(&scratch);
        s.translate(-bounds.topLeft());
        drawPicture(s, from, {}, scale, 1 - t);
        s.setCompositionMode(QPainter::CompositionMode_Plus);
        drawPicture(s, to, {}, scale, t);
    }
    p.save();
    p.setOpacity(p.opacity() * opacity);
    p.drawImage(at + bounds.topLeft(), scratch);
    p.restore();
}

// A soft copy of what lies behind, for the frosted material.
struct Frosted {
    QImage image;  // the view's size in device pixels
    double dpr = 1;
    explicit operator bool() const { return !image.isNull(); }
};

Frosted frostedOf(const PetalPicture& behind, const Key& key, double dpr)
{
    Key frostKey = key;
    frostKey.add(QStringLiteral("frosted"));
    const PetalPicture picture = cache().picture(frostKey, [&] {
        // Blurred at a quarter of the resolution, then brought back to full
        // size once, so that frosting an area is a plain copy.
        const QImage& source = behind.image;
        QImage small = source.scaled(std::max(1, static_cast<int>(source.width() / frostReduction)),
                                     std::max(1, static_cast<int>(source.height() / frostReduction)),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        PetalImageEffects::blur(small, PetalImageEffects::sigmaForRadius(materialBlurRadius) * dpr / frostReduction);
        PetalPicture soft;
        soft.image = small.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return soft;
    });
    return {picture.image, dpr};
}

void paintBackdrop(QPainter& p, QSizeF size)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(QPointF(), size), 24, 24);
    QLinearGradient gradient(QPointF(0, 0), QPointF(size.width(), size.height()));
    gradient.setStops({{0, QColor::fromRgbF(0.55f, 0.62f, 0.70f)},
                       {0.5, QColor::fromRgbF(0.75f, 0.80f, 0.85f)},
                       {1, QColor::fromRgbF(0.90f, 0.92f, 0.94f)}});
    p.fillPath(card, gradient);
    const int w = static_cast<int>(size.width());
    const int h = static_cast<int>(size.height());
    if (w <= 0 || h <= 0) return;
    p.save();
    p.setClipPath(card);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(1, 1, 1, 0.35f));
    for (int i = 0; i < 40; ++i) p.drawEllipse(QRectF((47 * i) % w, (89 * i) % h, 18, 18));
    p.restore();
}

// The backdrop card and the backing disc, one picture of the view's size,
// with the frosted copy the leaves and centre sit on.
struct Background {
    PetalPicture picture;
    Frosted frosted;
    Key key;

    // A target whose material shows this background frosted, the frame's
    // centre at `at` in the view.
    PetalSkinPainter::Target behind(PetalSkinPainter::Target target, QPointF at) const
    {
        if (frosted) {
            target.behind = frosted.image;
            target.behind.setDevicePixelRatio(frosted.dpr);
            target.behindAt = at;
        }
        return target;
    }
    // What a picture drawn on this background also depends on.
    Key keyFor(const PetalSkinRecipe& recipe, QPointF at) const
    {
        Key extra;
        if (frosted && recipe.usesMaterial()) extra.add(key).add(at.x()).add(at.y());
        return extra;
    }
};

// The backing disc of a Petal that shows one, as wide as 0.92 of the flower.
PetalBackingDisc backingDisc(const PetalFlowerContent& content, const PetalFlowerGeometry& g)
{
    const PetalAppearance& a = content.definition.appearance;
    return {a.surfaceStyle, a, content.style, 0.92 * g.diameter};
}

// With `withDisc`, the background holds the backing disc too (for a glass
// flower, whose material frosts both); otherwise the disc is drawn with the
// leaves.
Background background(const PetalFlowerContent& content, const PetalFlowerGeometry& g, double dpr, bool withDisc)
{
    const PetalAppearance& a = content.definition.appearance;
    const bool disc = withDisc && a.showBackingDisc && g.diameter > 0;
    if (!content.showBackdrop && !disc) return {};
    const PetalBackingDisc backing = backingDisc(content, g);
    const PetalSkinRecipe discRecipe = backing.recipe();
    const QPointF phase = pixelPhase(g.center, dpr);

    Key key;
    key.add(QStringLiteral("background")).add(g.size.width()).add(g.size.height()).add(dpr);
    key.add(content.showBackdrop ? 1 : 0).add(disc ? 1 : 0);
    if (disc) key.add(discRecipe).add(backing.diameter);

    Background result;
    result.picture = cache().picture(key, [&] {
        PetalPicture picture;
        QImage image(static_cast<int>(std::ceil(g.size.width() * dpr)), static_cast<int>(std::ceil(g.size.height() * dpr)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (content.showBackdrop) paintBackdrop(p, g.size);
        if (disc) {
            // The disc's own material frosts the backdrop card beneath it.
            const QRectF square = centredSquare(backing.diameter);
            Background card;
            if (discRecipe.usesMaterial() && content.showBackdrop) {
                card.picture.image = image.copy();
                card.key.add(QStringLiteral("backdrop")).add(g.size.width()).add(g.size.height()).add(dpr);
                card.frosted = frostedOf(card.picture, card.key, dpr);
            }
            PetalPictureBatch batch(cache());
            const auto discPicture =
                skinPicture(batch, discRecipe, circle(square), circle, card.behind({square, 1, dpr, phase, {}, {}}, g.center),
                            QStringLiteral("disc"), {}, card.keyFor(discRecipe, g.center));
            batch.render();
            drawPicture(p, *discPicture, g.center, 1, 1);
        }
        p.end();
        picture.image = image;
        return picture;
    });
    result.frosted = frostedOf(result.picture, key, dpr);
    result.key = key;
    return result;
}

struct Item {
    double z;
    std::function<void(QPainter&)> draw;
};

// The leaves in drawing order: by stacking order, the selected leaf last.
std::vector<PetalLeafPlacement> sortedPlacements(const PetalFlowerGeometry& g, const PetalSelectionSnapshot& selection)
{
    std::vector<PetalLeafPlacement> sorted = g.placements;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const PetalLeafPlacement& a, const PetalLeafPlacement& b) {
        const bool aSelected = selection.leafIndex == a.leafIndex;
        const bool bSelected = selection.leafIndex == b.leafIndex;
        if (aSelected != bSelected) return bSelected;
        return a.zIndex < b.zIndex;
    });
    return sorted;
}

}  // namespace

QPointF pixelPhase(QPointF point, double dpr)
{
    const double x = point.x() * dpr;
    const double y = point.y() * dpr;
    return {x - std::floor(x), y - std::floor(y)};
}

void paint(QPainter& painter, const PetalFlowerContent& content, const PetalFlowerGeometry& g,
           const PetalFlowerFrame& frame, double dpr)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const PetalDefinition& def = content.definition;
    const PetalAppearance& a = def.appearance;
    // Only a frosted flower needs its disc before its leaves; any other disc
    // is drawn together with the leaves.
    const PetalBackingDisc disc = backingDisc(content, g);
    const PetalSkinRecipe discRecipe = disc.recipe();
    const bool discFirst = discRecipe.usesMaterial();
    const Background back = background(content, g, dpr, discFirst);
    drawPicture(painter, back.picture, {}, 1, 1);
    if (!(g.diameter > 0)) return;

    const std::vector<PetalLeaf> leaves = def.orderedLeaves();
    const QPointF centerPhase = pixelPhase(g.center, dpr);
    const QRectF leafFrame = g.leafFrame();
    std::vector<Item> items;
    SymbolIcon::fontAvailable();  // loads the icon font here, before any worker draws a symbol
    PetalPictureBatch batch(cache());
    if (a.showBackingDisc && !discFirst) {
        const QRectF square = centredSquare(disc.diameter);
        const auto discPicture = skinPicture(batch, discRecipe, circle(square), circle, {square, 1, dpr, centerPhase, {}, {}},
                                             QStringLiteral("disc"));
        const QPointF center = g.center;
        items.push_back({0, [=](QPainter& q) { drawPicture(q, *discPicture, center, 1, 1); }});
    }

    for (const PetalLeafPlacement& p : sortedPlacements(g, content.selection)) {
        const int i = p.leafIndex;
        if (i < 0 || i >= static_cast<int>(leaves.size())) continue;
        const bool lit = content.isHighlighted(i);
        const auto progress = frame.highlight.find(i);
        const double h = progress != frame.highlight.end() ? progress->second : (lit ? 1.0 : 0.0);
        const double mix = std::clamp(h, 0.0, 1.0);
        const double scale = p.scale * (1 + (g.hoverMagnification - 1) * h);
        const double opacity = p.ring == 1 ? 0.92 + 0.08 * mix : 1.0;
        const PetalLeafShape shape = g.leafShape(p);
        const QPainterPath outline = shape.path(leafFrame);
        auto pictureFor = [&](bool selected) {
            const PetalLeafSkin skin{shape, a.surfaceStyle, content.style, a, selected};
            const double pictureScale = g.leafScale(p, selected);
            const PetalSkinRecipe recipe = skin.recipe();
            return skinPicture(batch, recipe, outline, [shape](const QRectF& r) { return shape.path(r); },
                               back.behind({leafFrame, pictureScale, dpr, centerPhase, {}, {}}, g.center),
                               QStringLiteral("leaf"), {}, back.keyFor(recipe, g.center));
        };
        const bool blending = mix > 0.001 && mix < 0.999;
        const PetalPictureBatch::Slot rest = pictureFor(blending ? false : mix >= 0.5);
        const PetalPictureBatch::Slot lifted = blending ? pictureFor(true) : nullptr;
        const QPointF center = g.center;
        items.push_back({lit ? 1000.0 : p.zIndex, [=](QPainter& q) {
                             if (blending)
                                 drawBlend(q, *rest, *lifted, mix, center, scale, opacity, dpr);
                             else
                                 drawPicture(q, *rest, center, scale, opacity);
                         }});

        const PetalLeafLabel label =
            PetalLeafLabel::of(leaves[static_cast<std::size_t>(i)], i, g.leafCount, lit, content.selection.entryIndex, a,
                               content.style);
        const QPointF at = g.labelCenter(p, lit);
        const QPointF phase = pixelPhase(at, dpr);
        const auto text = batch.request(label.key(dpr, phase), [label, dpr, phase] { return label.picture(dpr, phase); });
        items.push_back({lit ? 1001.0 : p.zIndex + 0.5, [=](QPainter& q) { drawPicture(q, *text, at, 1, 1); }});
    }

    for (const PetalFlowerFrame::Bubbles& group : frame.bubbles) {
        const auto count = static_cast<int>(group.entries.size());
        for (const PetalDirectionalSplitItem& item : PetalDirectionalSplitLayout::items(count, group.bearing, g.diameter)) {
            const auto e = static_cast<std::size_t>(item.entryIndex);
            if (e >= group.entries.size() || e >= group.appearance.size()) continue;
            const double shown = group.appearance[e];
            if (shown <= 0.001) continue;
            const bool selected = content.selection.directionalEntryIndex == item.entryIndex;
            const QPointF at(g.center.x() + item.centerX, g.center.y() - item.centerY);
            const PetalLeafShape shape = g.bubbleShape(item);
            const QRectF square = centredSquare(item.diameter);
            const PetalLeafSkin skin{shape, a.surfaceStyle, content.style, a, selected};
            const PetalSkinRecipe recipe = skin.recipe();
            const auto bubble =
                skinPicture(batch, recipe, shape.path(square), [shape](const QRectF& r) { return shape.path(r); },
                            back.behind({square, 1, dpr, pixelPhase(at, dpr), {}, {}}, at), QStringLiteral("bubble"), {},
                            back.keyFor(recipe, at));
            const double scale = 0.04 + 0.96 * shown;
            const double opacity = std::clamp(shown, 0.0, 1.0);
            items.push_back({900, [=](QPainter& q) { drawPicture(q, *bubble, at, scale, opacity); }});

            const double phi = (item.startDegrees + item.endDegrees) / 2 * M_PI / 180;
            const QPointF labelAt(at.x() + std::sin(phi) * 0.18 * item.diameter, at.y() - std::cos(phi) * 0.18 * item.diameter);
            const DirectionalSplitLeafLabel label{group.entries[e], selected, content.style, item.diameter};
            const QPointF phase = pixelPhase(labelAt, dpr);
            const auto text = batch.request(label.key(dpr, phase), [label, dpr, phase] { return label.picture(dpr, phase); });
            const double labelScale = e < group.labelScale.size() ? group.labelScale[e] : 1.0;
            items.push_back({selected ? 1001.0 : 1000.0,
                             [=](QPainter& q) { drawPicture(q, *text, labelAt, labelScale, opacity); }});
        }
    }

    const PetalCenterSkin centre{a, content.style, content.centerLabel, content.centerSubtitle(),
                                 def.layout.deadZoneDiameter, content.isSticky};
    const QRectF centreSquare = centredSquare(centre.metrics().diameter);
    const PetalSkinRecipe centreRecipe = centre.recipe();
    Key textKey = back.keyFor(centreRecipe, g.center);
    textKey.add(QString::fromStdString(centre.centerLabel)).add(QString::fromStdString(centre.subtitle));
    textKey.add(centre.showCloseHint ? 1 : 0).add(centre.colors().label).add(centre.colors().muted).add(a.labelFontSize);
    const auto centrePicture = skinPicture(batch, centreRecipe, circle(centreSquare), circle,
                                           back.behind({centreSquare, 1, dpr, centerPhase, {}, {}}, g.center),
                                           QStringLiteral("centre"), [centre](QPainter& q) { centre.paintTexts(q); },
                                           textKey);
    items.push_back({2000, [&](QPainter& q) { drawPicture(q, *centrePicture, g.center, 1, 1); }});

    batch.render();
    std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.z < y.z; });
    for (const Item& item : items) item.draw(painter);
}

void prewarm(const PetalFlowerContent& content, const PetalFlowerGeometry& geometry, double devicePixelRatio,
             bool highlights)
{
    // A frame painted onto a single pixel: every picture is drawn and kept,
    // and almost nothing is copied.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    auto paintOnce = [&](const PetalFlowerContent& c) {
        QPainter p(&pixel);
        paint(p, c, geometry, {}, devicePixelRatio);
    };
    paintOnce(content);
    if (!highlights) return;
    PetalFlowerContent lit = content;
    for (const PetalLeafPlacement& placement : geometry.placements) {
        lit.selection = {placement.leafIndex, content.selection.entryIndex, false, std::nullopt};
        paintOnce(lit);
    }
}

}  // namespace vantrel::PetalFlowerPainter
