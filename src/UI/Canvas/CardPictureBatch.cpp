#include "UI/Canvas/CardPictureBatch.h"

#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/NodeCardSprites.h"

#include "UI/Canvas/CardWorkers.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace vantrel {


void CardPictureBatch::prepare(QPainter& p, double zoom)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(zoom, zoom);
    p.translate(NodeCardSprites::overhang, NodeCardSprites::overhang);
}

void CardPictureBatch::paintOne(const Job& job, const CanvasLook& look, const NodeCardPainter::GlyphFonts& fontFor)
{
    // Room beyond the picture stays clear: scaled drawing may sample a pixel
    // past its edge. The base covers the picture itself.
    QImage& image = *job.image;
    const std::size_t pixelBytes = sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const int from = y < job.pixels.height() ? job.pixels.width() : 0;
        std::memset(image.scanLine(y) + from * pixelBytes, 0, (image.width() - from) * pixelBytes);
    }
    QPainter p(&image);
    // The base covers the whole picture: it replaces what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), *job.base);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.save();
    prepare(p, job.zoom);
    NodeCardPainter::paintTexts(p, *job.layout, job.visual, look, fontFor);
    p.restore();
    p.drawImage(QPointF(0, 0), *job.frame);
}

bool CardPictureBatch::knownFont(const QRawFont& font)
{
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font) return !descriptions_[i].isEmpty();
    // A description gives this very font when this thread, asked for it,
    // answers with the same font: the same face, size and rendering.
    QString found;
    for (const QFont* candidate : {&look_.fontBody, &look_.summaryFont, &look_.iconFont, &look_.pillFont}) {
        const QString description = candidate->toString();
        QFont made;
        if (made.fromString(description) && QRawFont::fromFont(made) == font) {
            found = description;
            break;
        }
    }
    fonts_.push_back(font);
    descriptions_.push_back(found);
    return !found.isEmpty();
}

bool CardPictureBatch::shareable(const NodeCardLayout& layout)
{
    const auto known = [this](const NodeCardLayout::TextItem& item) {
        return std::all_of(item.glyphs.begin(), item.glyphs.end(),
                           [this](const QGlyphRun& run) { return knownFont(run.rawFont()); });
    };
    return known(layout.title) && std::all_of(layout.rows.begin(), layout.rows.end(), known);
}

void CardPictureBatch::add(const Job& job)
{
    (shareable(*job.layout) ? shared_ : own_).push_back(job);
}

CardPictureBatch::~CardPictureBatch() { finish(); }

void CardPictureBatch::start()
{
    const auto here = [this](std::size_t i) { paintOne(shared_[i], look_); };
    const auto worker = [this]() -> CardWorkers::Jobs {
        auto local = std::make_shared<std::vector<QRawFont>>();
        for (const QString& description : descriptions_) {
            QFont font;
            if (!description.isEmpty() && font.fromString(description)) {
                local->push_back(QRawFont::fromFont(font));
            } else {
                local->emplace_back();  // a font no shared card has
            }
        }
        const NodeCardPainter::GlyphFonts fontFor = [this, local](const QRawFont& font) -> const QRawFont& {
            for (std::size_t i = 0; i < fonts_.size(); ++i)
                if (fonts_[i] == font) return (*local)[i];
            return font;  // never: every font of a shared card is known
        };
        return [this, fontFor](std::size_t i) { paintOne(shared_[i], look_, fontFor); };
    };
    workers_ = std::make_unique<CardWorkers>(shared_.size(), 4, here, worker);
}

void CardPictureBatch::finish()
{
    // The cards only this thread may paint first, while the workers go on.
    for (const Job& job : own_) paintOne(job, look_);
    own_.clear();
    if (workers_) workers_->finish();
    workers_.reset();
    shared_.clear();
}

}  // namespace vantrel
