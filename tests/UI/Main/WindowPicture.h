#pragma once

#include "UI/Main/ContentView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Toolbar/MainToolbar.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace vantrel::test {

// The window as a person sees it: the view, with the windows of an open
// popover and of the toast over it where they show; saved to
// build/test-artifacts/<name>.png.
inline QImage windowPicture(const ContentView& view, const QString& name)
{
    QImage image = const_cast<ContentView&>(view).grab().toImage();
    for (QWidget* popover : view.toolbar()->popovers())
        if (popover->isVisible()) QPainter(&image).drawPixmap(view.mapFromGlobal(popover->pos()), popover->grab());
    SaveToastView* toast = view.saveToastView();
    if (toast->isVisible()) {
        QPainter painter(&image);
        const QPoint at = view.mapFromGlobal(toast->pos());
        painter.setClipRegion(toast->mask().translated(at));
        painter.drawPixmap(at, toast->grab());
    }
    image.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

}  // namespace vantrel::test
