#pragma once

#include <QChar>
#include <QColor>
#include <QFont>

#include <string_view>

class QPainter;
class QString;
class QRectF;

namespace vantrel {

// The one table from the symbol names the documents and views use
// ("trash", "gearshape", ...) to glyphs of the Material Design icon font
// installed from Debian; the symbols of modifier keys are drawn as key caps
// with the key's Linux name (KeyCapSymbol). An unknown name, or a missing
// font, draws nothing.
namespace SymbolIcon {

// The glyph of a symbol name; a null character for an unknown name and for
// a key drawn as a key cap.
QChar glyph(std::string_view symbolName);
// Whether the name draws anything: a glyph or a key cap.
bool known(std::string_view symbolName);
// Whether the icon font could be loaded.
bool fontAvailable();
// The icon font at a size in points (logical pixels).
QFont font(double size);
// Draws the symbol centred in `rect`.
void paint(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QColor& color, double size);

// A button's label: the symbol (at the text's height; none when the name is
// empty) and the text after it, centred together in `rect`.
void paintLabel(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QString& text,
                const QFont& font, const QColor& color);
// The width of such a label.
double labelWidth(std::string_view symbolName, const QString& text, const QFont& font);

}  // namespace SymbolIcon

}  // namespace vantrel
