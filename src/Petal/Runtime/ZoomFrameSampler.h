#pragma once

#include <QImage>
#include <QRectF>

namespace vantrel {

// Enlarges a rectangle of a captured picture over the whole lens: nearest
// pixel (crisp blocks) or a 4 x 4 Catmull-Rom filter, on the CPU. Reads
// never leave the picture (its edge pixels repeat) and every value stays in
// range. Pure; any thread.
namespace ZoomFrameSampler {

// `source`: Format_RGB32. `rect`: the part shown, in the source's pixels
// (fractions allowed). `out` becomes Format_RGB32 of `size`, its memory
// reused when it already has that form.
void sample(const QImage& source, const QRectF& rect, QSize size, bool nearest, QImage& out);

// The filter's weight at distance x.
float catmullRom(float x);

}  // namespace ZoomFrameSampler

}  // namespace vantrel
