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

// The sizes the resource also comes in, smoothly scaled down from it, as
// ":/APPICON-36.png" and so on: decoding the full image for a toolbar
// button cost more than all the rest of the window's first paint.
inline constexpr int renditionSizes[] = {36, 72};

// A rendition's resource path: "-<size>" before the extension.
QString renditionPath(const QString& resourcePath, int size);

// First match wins: the smallest rendition of the resource's image file at
// least `size` pixels wide, else that file itself, loaded as an image; then
// the named icon at `size` pixels. Null when none exists; callers then draw
// the "flowchart" symbol.
QPixmap pixmap(int size, const QString& resourcePath = resource, const QString& name = iconName);

}  // namespace AppIcon

}  // namespace vantrel
