#pragma once

#include <QColor>
#include <QImage>
#include <QMap>

namespace vantrel::test {

// The colour most pixels of the picture have.
inline QColor dominantColour(const QImage& picture)
{
    QMap<QRgb, int> counts;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

// The rows of the picture in which most pixels are light (a band the
// platform's light palette painted), as their y; text drawn light on a dark
// ground never fills most of a row.
inline QList<int> lightRows(const QImage& picture)
{
    QList<int> rows;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        int light = 0;
        for (int x = 0; x < image.width(); ++x)
            if (QColor::fromRgb(image.pixel(x, y)).lightness() > 160) ++light;
        if (2 * light > image.width()) rows.append(y);
    }
    return rows;
}

}  // namespace vantrel::test
