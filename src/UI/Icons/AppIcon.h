#pragma once

#include <QPixmap>
#include <QString>

namespace vantrel {

// The application's icon as the toolbar and the welcome card show it.
namespace AppIcon {

// The application's own image file among its resources.
inline const QString resource = QStringLiteral(":/APPICON.png");
// The application's named icon: the icon theme's icon of its desktop entry.
inline const QString iconName = QStringLiteral("vantrel");

// First match wins: the resource's image file, loaded as an image, then the
// named icon at `size` pixels. Null when neither exists; callers then draw
// the "flowchart" symbol.
QPixmap pixmap(int size, const QString& resourcePath = resource, const QString& name = iconName);

}  // namespace AppIcon

}  // namespace vantrel
