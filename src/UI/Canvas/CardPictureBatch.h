#pragma once

#include "UI/Canvas/CardWorkers.h"
#include "UI/Canvas/NodeCardPainter.h"

#include <QImage>
#include <QRawFont>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace vantrel {

struct CanvasLook;
struct NodeCardLayout;

// The pictures of many node cards painted together, on worker threads as
// well as on this one: the first frame of a large graph and the frame after
// a zoom step paint hundreds, most of it drawing their texts' glyphs.
//
// Texts are laid out on the main thread, but Qt's fonts belong to the thread
// that made them and must not be drawn from two at once. A worker draws the
// same glyphs, at the same places, in fonts of its own, each made from a
// description that this thread checked gives the very same font. A card with
// glyphs in a font no description gives (a fallback font for a symbol or
// another script) is painted on this thread.
class CardPictureBatch {
public:
    // One picture: the shared base (with the kind's icon) and frame, and the
    // card's own texts between them.
    struct Job {
        QImage* image;  // of the picture's device pixel ratio, at least `pixels` large
        QSize pixels;   // the picture fills these; the rest of the image is cleared
        const NodeCardLayout* layout;
        NodeCardVisual visual;
        const QImage* base;
        const QImage* frame;
        double zoom;
    };

    explicit CardPictureBatch(const CanvasLook& look) : look_(look) {}

    ~CardPictureBatch();
    CardPictureBatch(const CardPictureBatch&) = delete;
    CardPictureBatch& operator=(const CardPictureBatch&) = delete;

    void add(const Job& job);
    // Paints every picture added, and forgets them: `start` hands them to
    // the workers, and `finish` paints the rest on this thread and returns
    // when all are done. Between the two, this thread may paint elsewhere.
    void start();
    void finish();
    void paint()
    {
        start();
        finish();
    }

    // Paints one picture on the calling thread; `fontFor` as in
    // NodeCardPainter::paintTexts.
    static void paintOne(const Job& job, const CanvasLook& look, const NodeCardPainter::GlyphFonts& fontFor = {});
    // Sets up a painter to draw a card's own coordinates into its picture.
    static void prepare(QPainter& painter, double zoom);

private:
    // Whether every glyph of the card's texts is in a font a worker can make.
    bool shareable(const NodeCardLayout& layout);
    bool knownFont(const QRawFont& font);

    const CanvasLook& look_;
    std::vector<Job> shared_;  // to be painted by any thread
    std::vector<Job> own_;     // by this thread only
    // The fonts met so far with the description that gives each, empty
    // where none does.
    std::vector<QRawFont> fonts_;
    std::vector<QString> descriptions_;
    std::unique_ptr<CardWorkers> workers_;
};

}  // namespace vantrel
