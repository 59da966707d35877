#pragma once

#include <QColor>
#include <QString>

#include <string_view>

class QPainter;
class QRectF;

namespace vantrel {

// The symbols that stand for a modifier key, drawn as a Linux keyboard shows
// that key: its name on a key cap. The documents' "command" and "option"
// are Ctrl and Alt here (the key map's convention), and their keys read
// "Ctrl" and "Alt", never the other system's glyphs. The stored symbol names
// stay as they are.
namespace KeyCapSymbol {

// "Ctrl" for "command", "Alt" for "option", "Shift" for "shift"; empty for
// every other name.
QString keyName(std::string_view symbolName);
// Draws the key's name on a cap of about `size` high, centred in `rect` and
// no wider than it, outlined and lettered in `color`.
void paint(QPainter& painter, const QRectF& rect, const QString& keyName, const QColor& color, double size);

}  // namespace KeyCapSymbol

}  // namespace vantrel
