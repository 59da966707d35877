#include "UI/VTTheme.h"

#include "UI/ReadableInk.h"
#include "UI/Theme/ThemeManager.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel::VTTheme {

namespace {

QColor fromTheme(ThemeConfig::ColorSet::ColorRGB ThemeConfig::ColorSet::*member)
{
    const auto& c = ThemeManager::shared().currentTheme().colors.*member;
    auto unit = [](double v) { return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(unit(c.red)), static_cast<float>(unit(c.green)),
                            static_cast<float>(unit(c.blue)), static_cast<float>(unit(c.opacity)));
}

QLinearGradient diagonal(const QRectF& r) { return QLinearGradient(r.topLeft(), r.bottomRight()); }

}  // namespace

QColor bg() { return fromTheme(&ThemeConfig::ColorSet::background); }
QColor panel() { return fromTheme(&ThemeConfig::ColorSet::panel); }
QColor panelSoft() { return fromTheme(&ThemeConfig::ColorSet::panelSoft); }
QColor accent() { return fromTheme(&ThemeConfig::ColorSet::accent); }
QColor accentSoft() { return fromTheme(&ThemeConfig::ColorSet::accentSoft); }
QColor textMain() { return fromTheme(&ThemeConfig::ColorSet::textMain); }
QColor textMuted() { return fromTheme(&ThemeConfig::ColorSet::textMuted); }
QColor borderSubtle() { return fromTheme(&ThemeConfig::ColorSet::borderSubtle); }
QColor success() { return fromTheme(&ThemeConfig::ColorSet::success); }
QColor error() { return fromTheme(&ThemeConfig::ColorSet::error); }
QColor disabled() { return fromTheme(&ThemeConfig::ColorSet::disabled); }

QFont systemFont(double size, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
    font.setWeight(weight);
    return font;
}

const QFont& fontBody()
{
    static const QFont font = systemFont(13, QFont::Normal);
    return font;
}
const QFont& fontLabel()
{
    static const QFont font = systemFont(11, QFont::DemiBold);
    return font;
}
const QFont& fontHeader()
{
    static const QFont font = systemFont(15, QFont::Bold);
    return font;
}

QPalette palette()
{
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::AlternateBase, QPalette::ToolTipBase})
        p.setColor(role, panel());
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) p.setColor(role, panelSoft());
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, textMain());
    p.setColor(QPalette::PlaceholderText, textMuted());
    p.setColor(QPalette::Highlight, accent());
    p.setColor(QPalette::HighlightedText, inkOn(accent()));
    p.setColor(QPalette::Link, accent());
    p.setColor(QPalette::LinkVisited, accent());
    // Bevels and frame lines.
    p.setColor(QPalette::Light, panelSoft().lighter(130));
    p.setColor(QPalette::Midlight, panelSoft());
    p.setColor(QPalette::Mid, borderSubtle());
    p.setColor(QPalette::Dark, panel().darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, textMuted());
    return p;
}

QColor withOpacity(QColor color, double factor)
{
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

QColor inkOn(const QColor& fill, const QColor& backdrop) { return ReadableInk::on(fill, backdrop); }
QColor selection() { return withOpacity(accent(), 0.5); }
QColor selectionInk(const QColor& backdrop) { return inkOn(selection(), backdrop); }

void paintGlassBackground(QPainter& painter, const QPainterPath& shape, bool swapped)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient base = diagonal(r);
    base.setColorAt(0, swapped ? panelSoft() : panel());
    base.setColorAt(1, swapped ? panel() : panelSoft());
    painter.fillPath(shape, base);

    QLinearGradient sheen = diagonal(r);
    sheen.setColorAt(0, withOpacity(accent(), 0.06));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, withOpacity(accent(), 0.03));
    painter.fillPath(shape, sheen);
}

void paintGlassBackground(QPainter& painter, const QRectF& rect, bool swapped)
{
    QPainterPath path;
    path.addRect(rect);
    paintGlassBackground(painter, path, swapped);
}

void paintGlassRoundedRect(QPainter& painter, const QRectF& rect, qreal radius, bool swapped)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    paintGlassBackground(painter, path, swapped);
}

}  // namespace vantrel::VTTheme
