#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QPainter;
class QPainterPath;
class QRectF;

namespace vantrel {

// The current colour theme of ThemeManager::shared() as drawable colours,
// plus the application's three fixed fonts. Colours are read at every call,
// so whatever paints after a theme change paints in the new colours.
namespace VTTheme {

QColor bg();
QColor panel();
QColor panelSoft();
QColor accent();
QColor accentSoft();
QColor textMain();
QColor textMuted();
QColor borderSubtle();
QColor success();
QColor error();
QColor disabled();

// System font: body 13 regular, label 11 semibold, header 15 bold.
const QFont& fontBody();
const QFont& fontLabel();
const QFont& fontHeader();
// The system font at a size in points (logical pixels) and weight.
QFont systemFont(double size, QFont::Weight weight = QFont::Normal);

// The standard widgets' palette in the current theme's colours: windows in
// `panel`, fields and buttons in `panelSoft`, text in `textMain` (muted when
// disabled), selection and links in `accent`. Windows and menus that Qt
// draws take it, so none stays in the platform's light look.
QPalette palette();

// A colour with its own opacity multiplied by `factor`.
QColor withOpacity(QColor color, double factor);

// The ink (black or white, ReadableInk) of a label or mark drawn on `fill`,
// which lies over `backdrop`: the text of a prominent button, a chosen
// segment, a tick, a switch's knob, highlighted text.
QColor inkOn(const QColor& fill, const QColor& backdrop = panel());
// Selected text and list rows of fields: the accent at half opacity, and
// the ink of the text on it where the field's ground is `backdrop`.
QColor selection();
QColor selectionInk(const QColor& backdrop);

// The glass background: a diagonal gradient over [panel, panelSoft] (swapped
// when `swapped`), under an accent sheen [accent at 0.06, clear, accent at 0.03].
void paintGlassBackground(QPainter& painter, const QPainterPath& shape, bool swapped);
void paintGlassBackground(QPainter& painter, const QRectF& rect, bool swapped);
// The glass of a rounded control (the toolbar's pills, the status badges).
void paintGlassRoundedRect(QPainter& painter, const QRectF& rect, qreal radius, bool swapped);

}  // namespace VTTheme

}  // namespace vantrel
