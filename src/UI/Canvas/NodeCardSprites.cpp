#include "UI/Canvas/NodeCardSprites.h"

#include "UI/Canvas/CardPictureBatch.h"
#include "UI/Canvas/CardWorkers.h"
#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/NodeCardPainter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

std::uint32_t NodeCardSprites::visualKey(const NodeCardVisual& v)
{
    // The glow is kept in 64 steps: finer than the eye follows in 0.18 s.
    const auto pulse = static_cast<std::uint32_t>(std::lround(std::clamp(v.pulse, 0.0, 1.0) * 64));
    return pulse | (v.enabled << 7) | (v.selected << 8) | (v.fired << 9) | (v.highlightInputPort << 10) |
           (v.hoveringInputPort << 11) | (v.hoveringOutputPort << 12);
}

std::size_t NodeCardSprites::ChromeKeyHash::operator()(const ChromeKey& key) const noexcept
{
    std::size_t seed = qHash(key.pill);
    for (const double part : {key.size.width(), key.size.height(), key.zoom, static_cast<double>(key.pixelRatio)})
        seed = seed * 31 + std::hash<double>()(part);
    return seed * 31 + (key.visualKey << 2 | key.hasInputPort << 1 | key.hasOutputPort);
}

namespace {

// A transparent picture of `pixels` whose painter draws the card's own
// coordinates (unscaled, origin at its top-left corner) at `zoom`.
QImage blankPicture(QSize pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

bool opaqueRow(const QImage& image, int y, int left, int right)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::all_of(row + left, row + right + 1, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

bool opaqueColumn(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 255) return false;
    return true;
}

// Where a card's base is opaque: the widest band of rows opaque from side to
// side of its middle row's opaque run, and the widest band of columns opaque
// from top to bottom of its middle column's run (the body between its
// rounded corners, across and down). Empty where the middle is not opaque.
std::array<QRect, 2> opaqueMiddle(const QImage& base, QSize pixels)
{
    if (pixels.isEmpty()) return {};
    const int middle = pixels.height() / 2, centre = pixels.width() / 2;
    if (qAlpha(base.pixel(centre, middle)) != 255) return {};
    int left = centre, right = centre, top = middle, bottom = middle;
    while (left > 0 && opaqueColumn(base, left - 1, middle, middle)) --left;
    while (right + 1 < pixels.width() && opaqueColumn(base, right + 1, middle, middle)) ++right;
    while (top > 0 && opaqueRow(base, top - 1, centre, centre)) --top;
    while (bottom + 1 < pixels.height() && opaqueRow(base, bottom + 1, centre, centre)) ++bottom;
    QRect across(QPoint(left, middle), QPoint(right, middle)), down(QPoint(centre, top), QPoint(centre, bottom));
    while (across.top() > 0 && opaqueRow(base, across.top() - 1, left, right)) across.setTop(across.top() - 1);
    while (across.bottom() + 1 < pixels.height() && opaqueRow(base, across.bottom() + 1, left, right))
        across.setBottom(across.bottom() + 1);
    while (down.left() > 0 && opaqueColumn(base, down.left() - 1, top, bottom)) down.setLeft(down.left() - 1);
    while (down.right() + 1 < pixels.width() && opaqueColumn(base, down.right() + 1, top, bottom))
        down.setRight(down.right() + 1);
    return {across, down};
}

// Whole device pixels for every card: the painter only moves by whole
// pixels and scales by a whole device pixel ratio.
bool keepsWholePixels(const QPainter& painter, qreal ratio)
{
    const QTransform t = painter.deviceTransform();
    const auto whole = [](double v) { return v == std::round(v); };
    return t.type() <= QTransform::TxScale && whole(ratio) && t.m11() == ratio && t.m22() == ratio &&
           whole(t.dx()) && whole(t.dy());
}

}  // namespace

std::pair<const NodeCardSprites::Chrome*, const QImage*> NodeCardSprites::chrome(const NodeCardLayout& layout,
                                                                                const NodeCardVisual& visual,
                                                                                const CanvasLook& look, double zoom,
                                                                                QSize pixels, qreal ratio)
{
    ChromeKey key{layout.size, layout.pillText, layout.hasInputPort, layout.hasOutputPort, visualKey(visual), zoom, ratio};
    auto it = chromes_.find(key);
    if (it == chromes_.end()) {
        Chrome made{blankPicture(pixels, ratio), blankPicture(pixels, ratio)};
        {
            QPainter p(&made.base);
            CardPictureBatch::prepare(p, zoom);
            NodeCardPainter::paintBase(p, layout, visual, look);
        }
        {
            QPainter p(&made.frame);
            CardPictureBatch::prepare(p, zoom);
            NodeCardPainter::paintFrame(p, layout, visual, look);
        }
        made.opaque = opaqueMiddle(made.base, pixels);
        it = chromes_.emplace(std::move(key), std::move(made)).first;
    }
    Chrome& chrome = it->second;
    chrome.used = true;
    const double top = layout.icon.origin.y();
    for (const IconBase& known : chrome.withIcon)
        if (known.icon == layout.iconText && known.top == top) return {&chrome, &known.base};
    // An icon over the opaque body leaves it opaque.
    IconBase& made = chrome.withIcon.emplace_back(IconBase{layout.iconText, top, chrome.base.copy()});
    QPainter p(&made.base);
    CardPictureBatch::prepare(p, zoom);
    NodeCardPainter::paintIcon(p, layout, visual, look);
    return {&chrome, &made.base};
}

void NodeCardSprites::paintPicture(CardPictureBatch& batch, Sprite& sprite, const NodeCardLayout& layout,
                                   const NodeCardVisual& visual, const CanvasLook& look, double zoom)
{
    if (layout.isLabel) {
        sprite.image.fill(Qt::transparent);
        QPainter p(&sprite.image);
        CardPictureBatch::prepare(p, zoom);
        NodeCardPainter::paint(p, layout, visual, look);
        sprite.opaque = {};
        return;
    }
    const auto [shared, base] = chrome(layout, visual, look, zoom, sprite.pixels, sprite.image.devicePixelRatio());
    batch.add({&sprite.image, sprite.pixels, &layout, visual, base, &shared->frame, zoom});
    // Text and frame drawn over opaque pixels leave them opaque.
    sprite.opaque = shared->opaque;
}

void NodeCardSprites::draw(QPainter& painter, const NodeID& id, const NodeCardLayout& layout,
                           const NodeCardVisual& visual, const CanvasLook& look, double zoom, QPointF topLeft,
                           bool exactScale)
{
    const Card card{id, &layout, visual, topLeft};
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    CardPictureBatch batch(look);
    const Placed placed = place(batch, ratio, card, look, zoom, exactScale);
    batch.paint();
    drawPlaced(painter, placed, card, look, zoom);
}

NodeCardSprites::Drawing::Drawing() = default;
NodeCardSprites::Drawing::Drawing(Drawing&&) noexcept = default;
NodeCardSprites::Drawing::~Drawing() = default;

void NodeCardSprites::drawAll(QPainter& painter, const std::vector<Card>& cards, const CanvasLook& look, double zoom,
                              bool exactScale)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    Drawing drawing = startDrawing(ratio, cards, look, zoom, exactScale);
    finishDrawing(painter, drawing);
}

NodeCardSprites::Drawing NodeCardSprites::startDrawing(qreal ratio, std::vector<Card> cards, const CanvasLook& look,
                                                       double zoom, bool exactScale)
{
    Drawing drawing;
    drawing.cards = std::move(cards);
    drawing.look = &look;
    drawing.zoom = zoom;
    drawing.ratio = ratio;
    drawing.batch = std::make_unique<CardPictureBatch>(look);
    drawing.placed.reserve(drawing.cards.size());
    for (const Card& card : drawing.cards)
        drawing.placed.push_back(place(*drawing.batch, ratio, card, look, zoom, exactScale));
    drawing.batch->start();
    // What of each picture shows is found on a worker too, from where the
    // pictures go, while this thread paints what lies under the cards.
    drawing.coverage = std::make_unique<Coverage>();
    // (The pictures' places stay where they are when the drawing moves.)
    const auto find = [placed = std::span<const Placed>(drawing.placed), coverage = drawing.coverage.get()](
                          std::size_t) { findShown(placed, *coverage); };
    // Cards spread out are looked at here, when they are drawn: few cover
    // one another, and handing the work over costs more.
    for (const Placed& p : drawing.placed) {
        const QSizeF size = p.kind == Placed::Kind::picture ? QSizeF(p.sprite->pixels) : p.scaledTarget.size() * ratio;
        drawing.pixels += size.width() * size.height();
    }
    drawing.finding = std::make_unique<CardWorkers>(1, drawing.pixels >= minimumBandedPixels ? 0 : 1, find,
                                                    [find]() -> CardWorkers::Jobs { return find; });
    return drawing;
}

void NodeCardSprites::findShown(std::span<const Placed> placed, Coverage& coverage)
{
    // Which later pictures cover which card: the opaque parts of every
    // picture are filed in a grid of the view, so that each card looks only
    // at the few near it (a graph spread out has none over another).
    QRect bounds;
    for (const Placed& p : placed)
        if (p.kind == Placed::Kind::picture) bounds |= QRect(p.device, p.sprite->pixels);
    constexpr int cell = 128;
    const int columns = bounds.width() / cell + 1, rows = bounds.height() / cell + 1;
    std::vector<std::vector<std::size_t>> grid(static_cast<std::size_t>(columns) * rows);
    const auto cellsOf = [&](const QRect& r, const auto& visit) {
        const QRect within = r & bounds;
        if (within.isEmpty()) return;
        for (int y = (within.top() - bounds.top()) / cell; y <= (within.bottom() - bounds.top()) / cell; ++y)
            for (int x = (within.left() - bounds.left()) / cell; x <= (within.right() - bounds.left()) / cell; ++x)
                visit(grid[static_cast<std::size_t>(y) * columns + x]);
    };
    const auto opaqueParts = [&](std::size_t j) {
        std::array<QRect, 2> parts{};
        if (placed[j].kind == Placed::Kind::picture)
            for (std::size_t k = 0; k < parts.size(); ++k)
                if (!placed[j].sprite->opaque[k].isEmpty())
                    parts[k] = placed[j].sprite->opaque[k].translated(placed[j].device);
        return parts;
    };
    for (std::size_t j = 0; j < placed.size(); ++j) {
        const auto parts = opaqueParts(j);
        cellsOf(parts[0] | parts[1], [j](std::vector<std::size_t>& filed) { filed.push_back(j); });
    }
    // Which cards a later one covers in part, and which later cards cover
    // some of an earlier one: rectangles only, near each other.
    std::vector<char>& partly = coverage.partly;
    partly.assign(placed.size(), false);
    std::vector<bool> covering(placed.size(), false);
    std::vector<std::size_t> seen(placed.size(), placed.size());  // the card a later one was last looked at for
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].kind != Placed::Kind::picture) continue;
        const QRect target(placed[i].device, placed[i].sprite->pixels);
        cellsOf(target, [&](const std::vector<std::size_t>& filed) {
            for (const std::size_t j : filed) {
                if (j <= i || seen[j] == i) continue;
                seen[j] = i;
                const auto parts = opaqueParts(j);
                if (parts[0].intersects(target) || parts[1].intersects(target)) partly[i] = covering[j] = true;
            }
        });
    }
    // From the top card down: what later pictures cover with opaque pixels.
    QRegion covered;
    std::vector<QRegion>& shown = coverage.shown;
    shown.assign(placed.size(), QRegion());
    for (std::size_t i = placed.size(); i-- > 0;) {
        if (partly[i]) shown[i] = QRegion(QRect(placed[i].device, placed[i].sprite->pixels)).subtracted(covered);
        if (covering[i])
            for (const QRect& part : opaqueParts(i))
                if (!part.isEmpty()) covered += part;
    }
}

void NodeCardSprites::finishDrawing(QPainter& painter, Drawing& drawing)
{
    drawing.batch->finish();
    const std::vector<Card>& cards = drawing.cards;
    const std::vector<Placed>& placed = drawing.placed;
    const CanvasLook& look = *drawing.look;
    const double zoom = drawing.zoom;
    const qreal ratio = drawing.ratio;
    if (!keepsWholePixels(painter, ratio)) {
        for (std::size_t i = 0; i < cards.size(); ++i) drawPlaced(painter, placed[i], cards[i], look, zoom);
        return;
    }
    drawing.finding->finish();
    const std::vector<char>& partly = drawing.coverage->partly;
    const std::vector<QRegion>& shown = drawing.coverage->shown;
    const auto compose = [&](QPainter& onto) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!partly[i]) {
                drawPlaced(onto, placed[i], cards[i], look, zoom);
                continue;
            }
            const Placed& p = placed[i];
            for (const QRect& part : shown[i])
                onto.drawImage(QPointF(part.topLeft()) / ratio, p.sprite->image, QRectF(part.translated(-p.device)));
        }
    };
    if (!composeInBands(painter, placed, drawing.pixels, compose)) compose(painter);
}

bool NodeCardSprites::composeInBands(QPainter& painter, const std::vector<Placed>& placed, double pixels,
                                     const std::function<void(QPainter&)>& compose)
{
    // Pictures only: a card painted directly draws glyphs in this thread's fonts.
    if (placed.size() < minimumBandedCards ||
        std::any_of(placed.begin(), placed.end(), [](const Placed& p) { return p.kind == Placed::Kind::painted; }))
        return false;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(engine->paintDevice());
    // Its pixels are painted in place; a shared image would be copied first.
    if (!target->isDetached() || target->depth() != 32) return false;
    const QTransform transform = painter.deviceTransform();
    QRegion clip(target->rect());
    if (!engine->systemClip().isEmpty()) clip &= engine->systemClip();
    if (painter.hasClipping()) clip &= transform.map(painter.clipRegion());
    const QPoint shift(qRound(transform.dx()), qRound(transform.dy()));
    QRect covering;
    for (const Placed& p : placed) {
        // Pictures are placed in whole pixels of the painter's scale, the
        // painter moving them by whole pixels.
        covering |= p.kind == Placed::Kind::picture ? QRect(p.device + shift, p.sprite->pixels)
                                                     : transform.mapRect(p.scaledTarget).toAlignedRect();
    }
    const QRect area = clip.boundingRect() & covering;
    // Cards spread out blend about a view's pixels, less than it costs to
    // hand the bands over; piled cards blend many times that.
    if (area.height() < 2 * bandRows || pixels < minimumBandedPixels) return false;
    const int bands = std::min<int>(maximumBands, area.height() / bandRows);
    uchar* const bits = target->bits();  // here: it counts as a change of the image
    const auto band = [&](std::size_t b) {
        const int top = area.top() + static_cast<int>(area.height() * b / bands);
        const int bottom = area.top() + static_cast<int>(area.height() * (b + 1) / bands);
        QImage rows(bits, target->width(), target->height(), target->bytesPerLine(), target->format());
        QPainter onto(&rows);
        onto.setClipRegion(clip & QRect(area.left(), top, area.width(), bottom - top));
        onto.setTransform(transform);
        onto.setRenderHints(painter.renderHints());
        onto.setCompositionMode(painter.compositionMode());
        onto.setOpacity(painter.opacity());
        compose(onto);
    };
    // Every band paints its rows alone, while this thread's painter waits.
    CardWorkers::share(static_cast<std::size_t>(bands), 1, band, [&]() -> CardWorkers::Jobs { return band; });
    return true;
}

NodeCardSprites::Placed NodeCardSprites::place(CardPictureBatch& batch, qreal ratio, const Card& card, const CanvasLook& look, double zoom,
                                               bool exactScale)
{
    const NodeCardLayout& layout = *card.layout;
    const std::uint32_t key = visualKey(card.visual);
    auto it = sprites_.find(card.id);
    const bool fresh = it != sprites_.end() && it->second.layoutSerial == layout.serial &&
                       it->second.visualKey == key && it->second.zoom == zoom && it->second.pixelRatio == ratio;
    const bool scalable = !exactScale && it != sprites_.end() && it->second.layoutSerial == layout.serial &&
                          it->second.visualKey == key && it->second.pixelRatio == ratio && it->second.zoom > 0;
    if (!fresh && scalable) {
        Sprite& sprite = it->second;
        sprite.used = true;
        const double scale = zoom / sprite.zoom;
        const QSizeF logical = QSizeF(sprite.pixels) / ratio * scale;
        return {Placed::Kind::scaledPicture, &sprite, {},
                QRectF(card.topLeft - QPointF(overhang, overhang) * zoom, logical)};
    }
    if (!fresh) {
        const QSizeF logical = (layout.size + QSizeF(2 * overhang, 2 * overhang)) * zoom;
        const QSize pixels(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio)));
        // A picture keeps its memory (and its paint engine) across zoom
        // steps while the card still fits and fills more than half of it;
        // a new one has room for a few steps more.
        const QSize had = it != sprites_.end() ? it->second.image.size() : QSize();
        const bool reuse = had.width() >= pixels.width() && had.height() >= pixels.height() &&
                           had.width() * had.height() <= 2 * pixels.width() * pixels.height();
        const QSize room = reuse ? had : QSize((pixels.width() + 15) / 16 * 16, (pixels.height() + 15) / 16 * 16);
        const std::size_t need = static_cast<std::size_t>(room.width()) * room.height() * 4;
        const std::size_t old = it != sprites_.end() ? it->second.image.sizeInBytes() : 0;
        // Over budget: the card is painted straight onto the canvas.
        if (pixels.isEmpty() || bytes_ - old + need > byteBudget) return {};
        if (it == sprites_.end()) it = sprites_.emplace(card.id, Sprite{}).first;
        Sprite& sprite = it->second;
        bytes_ -= old;
        if (!reuse) sprite.image = QImage(room, QImage::Format_ARGB32_Premultiplied);
        sprite.image.setDevicePixelRatio(ratio);
        sprite.pixels = pixels;
        paintPicture(batch, sprite, layout, card.visual, look, zoom);
        bytes_ += sprite.image.sizeInBytes();
        sprite.layoutSerial = layout.serial;
        sprite.visualKey = key;
        sprite.zoom = zoom;
        sprite.pixelRatio = ratio;
    }
    it->second.used = true;
    const QPointF at = card.topLeft - QPointF(overhang, overhang) * zoom;
    // Whole device pixels keep the blit a plain copy and the text sharp.
    return {Placed::Kind::picture, &it->second,
            QPoint(static_cast<int>(std::round(at.x() * ratio)), static_cast<int>(std::round(at.y() * ratio))), {}};
}

void NodeCardSprites::drawPlaced(QPainter& painter, const Placed& placed, const Card& card, const CanvasLook& look,
                                 double zoom)
{
    switch (placed.kind) {
    case Placed::Kind::picture: {
        const qreal ratio = placed.sprite->image.devicePixelRatio();
        painter.drawImage(QPointF(placed.device) / ratio, placed.sprite->image,
                          QRectF(QPointF(0, 0), QSizeF(placed.sprite->pixels)));
        return;
    }
    case Placed::Kind::scaledPicture:
        painter.save();
        // Nearest-pixel scaling: these pictures show only while the zoom moves.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(placed.scaledTarget, placed.sprite->image,
                          QRectF(QPointF(0, 0), QSizeF(placed.sprite->pixels)));
        painter.restore();
        return;
    case Placed::Kind::painted:
        painter.save();
        painter.translate(card.topLeft);
        painter.scale(zoom, zoom);
        NodeCardPainter::paint(painter, *card.layout, card.visual, look);
        painter.restore();
        return;
    }
}

void NodeCardSprites::clear()
{
    sprites_.clear();
    chromes_.clear();
    bytes_ = 0;
}

void NodeCardSprites::sweep()
{
    for (auto it = chromes_.begin(); it != chromes_.end();) {
        if (!it->second.used) {
            it = chromes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!it->second.used) {
            bytes_ -= it->second.image.sizeInBytes();
            it = sprites_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace vantrel
