#include "UI/Icons/SymbolIcon.h"

#include <QFontDatabase>
#include <QPainter>

#include <utility>

namespace vantrel::SymbolIcon {

namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

struct Entry {
    std::string_view name;
    char16_t codepoint;
};

// Symbol name -> Material Icons code point.
constexpr Entry table[] = {
    {"square.and.arrow.down", 0xe2c4},           // file_download
    {"square.and.arrow.up", 0xe2c6},             // file_upload
    {"viewfinder", 0xe3b4},                      // center_focus_strong
    {"arrow.down.doc", 0xe873},                  // description
    {"minus.magnifyingglass", 0xe900},           // zoom_out
    {"plus.magnifyingglass", 0xe8ff},            // zoom_in
    {"arrow.counterclockwise", 0xe042},          // replay
    {"trash", 0xe872},                           // delete
    {"gearshape", 0xe8b8},                       // settings
    {"flowchart", 0xe97a},                       // account_tree
    {"xmark.circle.fill", 0xe5c9},               // cancel
    {"exclamationmark.triangle.fill", 0xe002},   // warning
    {"hand.raised.fill", 0xe925},                // pan_tool
    {"keyboard.badge.exclamationmark", 0xe312},  // keyboard
    {"arrow.down.circle.fill", 0xf181},          // arrow_circle_down
    {"checkmark.circle.fill", 0xe86c},           // check_circle
    {"checkmark.circle", 0xe92d},                // check_circle_outline
    {"plus.circle", 0xe148},                     // add_circle_outline
    {"plus.square.on.square", 0xe02e},           // library_add
    {"camera.macro", 0xe545},                    // local_florist
    {"sidebar.trailing", 0xf114},                // view_sidebar
    {"play.circle", 0xe039},                     // play_circle_outline
    {"play.circle.fill", 0xe038},                // play_circle_filled
    {"arrow.triangle.2.circlepath", 0xe627},     // sync
    {"sidebar.left", 0xf114},                    // view_sidebar
    {"sidebar.right", 0xf114},                   // view_sidebar
    {"chevron.left", 0xe5cb},                    // chevron_left
    {"chevron.right", 0xe5cc},                   // chevron_right
    {"chevron.down", 0xe5cf},                    // expand_more
    {"checkmark", 0xe5ca},                       // check
    {"paintbrush", 0xe3ae},                      // brush
    {"arrow.clockwise", 0xe5d5},                 // refresh
    {"music.note", 0xe405},                      // music_note
    {"keyboard", 0xe312},                        // keyboard
    {"cursorarrow.click", 0xe762},               // ads_click
    {"hand.draw", 0xe155},                       // gesture
    {"arrow.triangle.2.circlepath", 0xe627},     // sync
    {"forward.end", 0xe044},                     // skip_next
    {"command", 0xeae7},                         // keyboard_command_key
    {"app", 0xe5c3},                             // apps
    {"folder", 0xe2c7},                          // folder
    {"slider.horizontal.3", 0xe429},             // tune
    {"circle.grid.cross", 0xe1a0},               // workspaces
    {"clock", 0xe8b5},                           // schedule
    {"textformat", 0xe262},                      // text_fields
    {"square.stack.3d.up.fill", 0xe53b},         // layers
    {"info.circle", 0xe88f},                     // info_outline
    {"bolt.fill", 0xea0b},                       // bolt
    {"line.3.horizontal", 0xe5d2},               // menu
    {"square.stack.3d.up", 0xe53b},              // layers
    {"plus", 0xe145},                            // add
    {"magnifyingglass", 0xe8b6},                 // search
    {"circle.grid.2x2", 0xe5c3},                 // apps
    {"arrow.right", 0xe5c8},                     // arrow_forward
    {"bolt", 0xe3e7},                            // flash_on
    {"play", 0xe037},                            // play_arrow
    {"finder", 0xe2c8},                          // folder_open
    // Petal leaves: the direction symbols of new Petals and the defaults of
    // the flower view, and the symbols of the seeded Petals and screen tools.
    {"arrow.up", 0xe5d8},            // arrow_upward
    {"arrow.up.right", 0xf1e1},      // north_east
    {"arrow.down.right", 0xf1e4},    // south_east
    {"arrow.down", 0xe5db},          // arrow_downward
    {"arrow.down.left", 0xf1e5},     // south_west
    {"arrow.left", 0xe5c4},          // arrow_back
    {"arrow.up.left", 0xf1e2},       // north_west
    {"leaf.fill", 0xea35},           // eco
    {"circle.fill", 0xef4a},         // circle
    {"arrow.down.circle", 0xf181},   // arrow_circle_down
    {"doc", 0xe873},                 // description
    {"desktopcomputer", 0xe30c},     // desktop_windows
    {"folder", 0xe2c7},              // folder
    {"safari", 0xe87a},              // explore
    {"waveform", 0xe1b8},            // graphic_eq
    {"text.bubble", 0xe0cb},         // chat_bubble_outline
    {"heart", 0xe87e},               // favorite_border
    {"circle.dashed", 0xe57b},       // trip_origin
    {"pencil.and.outline", 0xe3c9},  // edit
};

constexpr double labelGap = 5;

QString loadedFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontFile));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

}  // namespace

QChar glyph(std::string_view symbolName)
{
    for (const Entry& e : table)
        if (e.name == symbolName) return QChar(e.codepoint);
    return QChar();
}

bool fontAvailable() { return !loadedFamily().isEmpty(); }

QFont font(double size)
{
    QFont f(loadedFamily());
    f.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void paint(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QColor& color, double size)
{
    const QChar g = glyph(symbolName);
    if (g.isNull() || !fontAvailable()) return;
    painter.save();
    painter.setFont(font(size));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString(g));
    painter.restore();
}

double labelWidth(std::string_view symbolName, const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double symbol = symbolName.empty() ? 0 : metrics.height() + labelGap;
    return symbol + metrics.horizontalAdvance(text);
}

void paintLabel(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QString& text,
                const QFont& font, const QColor& color)
{
    const QFontMetricsF metrics(font);
    double left = rect.left() + (rect.width() - labelWidth(symbolName, text, font)) / 2;
    if (!symbolName.empty()) {
        const double size = metrics.height();
        paint(painter, QRectF(left, rect.top(), size, rect.height()), symbolName, color, size);
        left += size + labelGap;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(left, rect.top(), rect.right() - left, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text);
    painter.restore();
}

}  // namespace vantrel::SymbolIcon
