#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace vantrel::test {

// Renders a widget (and its children) to build/test-artifacts/<name>.png so
// a person can look at it; returns the image.
inline QImage renderToPng(QWidget& widget, const QString& name)
{
    const QString folder = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(folder);
    QImage image = widget.grab().toImage();
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

}  // namespace vantrel::test
