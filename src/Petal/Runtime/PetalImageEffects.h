#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <vector>

namespace vantrel {

// The effects the Petal skins are built from, on images: Gaussian blur,
// tinting an alpha mask, and outer shadows. Images are Format_Alpha8 or
// Format_ARGB32_Premultiplied; lengths are device pixels. Pure functions of
// their inputs; any thread.
namespace PetalImageEffects {

// The standard deviation of the Gaussian behind a blur or shadow radius, as
// the application's soft shadows take it: half the radius.
double sigmaForRadius(double radius);

// Blurs every channel in place with a Gaussian of `sigma` pixels: three box
// passes each way, or a three-tap kernel below one pixel. Outside the image
// counts as transparent, so edges fade instead of smearing.
void blur(QImage& image, double sigma);

// The alpha channel of a premultiplied image.
QImage alphaMask(const QImage& premultiplied);

// A premultiplied image of `color` whose coverage is the mask.
QImage tinted(const QImage& alphaMask, const QColor& color);

// Draws `color` through a mask of the same size over a premultiplied image.
void compositeOver(QImage& destination, const QImage& alphaMask, const QColor& color);

struct Shadow {
    QColor color;
    double sigma = 0;  // pixels
    QPointF offset;    // pixels, x right and y down; moved by whole pixels
};

// The shadows of `content`, applied one after another as layers that each
// take the alpha of everything inside them (the content and the shadows
// before), tinted, blurred and moved; returned alone, the same size as the
// content, to be drawn behind it.
QImage shadowsBehind(const QImage& content, const std::vector<Shadow>& shadows);

// Multiplies every pixel (colour and alpha) by `opacity`.
void fade(QImage& premultiplied, double opacity);

}  // namespace PetalImageEffects

}  // namespace vantrel
