#include "UI/Icons/SymbolIcon.h"

#include "UI/Icons/KeyCapSymbol.h"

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
    {"arrow.uturn.backward", 0xe166},            // undo
    {"trash", 0xe872},                           // delete
    {"gearshape", 0xe8b8},                       // settings
    {"flowchart", 0xe97a},                       // account_tree
    {"point.3.connected.trianglepath.dotted", 0xe80d},  // share
    {"xmark.circle.fill", 0xe5c9},               // cancel
    {"plus.circle", 0xe148},                     // add_circle_outline
    {"stop.circle", 0xef71},                     // stop_circle
    {"waveform", 0xe1b8},                        // graphic_eq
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
    // The symbols the leaf inspector's symbol picker offers.
    {"scope", 0xe1b3},                       // gps_fixed
    {"cursorarrow", 0xe569},                 // near_me
    {"cursorarrow.rays", 0xef52},            // highlight_alt
    {"cursorarrow.click", 0xe762},           // ads_click
    {"macwindow", 0xe069},                   // web_asset
    {"macwindow.on.rectangle", 0xe8d8},      // tab
    {"rectangle.on.rectangle", 0xe3e0},      // filter_none
    {"app.badge", 0xef40},                   // app_registration
    {"switch.2", 0xe9f6},                    // toggle_on
    {"play.fill", 0xe037},                   // play_arrow
    {"pause.fill", 0xe034},                  // pause
    {"stop.fill", 0xe047},                   // stop
    {"backward.fill", 0xe020},               // fast_rewind
    {"forward.fill", 0xe01f},                // fast_forward
    {"gobackward", 0xe059},                  // replay_10
    {"goforward", 0xe056},                   // forward_10
    {"record.circle", 0xe837},               // radio_button_checked
    {"repeat", 0xe040},                      // repeat
    {"shuffle", 0xe043},                     // shuffle
    {"speaker.wave.2.fill", 0xe050},         // volume_up
    {"speaker.slash.fill", 0xe04f},          // volume_off
    {"mic.fill", 0xe029},                    // mic
    {"mic.slash.fill", 0xe02b},              // mic_off
    {"music.note", 0xe405},                  // music_note
    {"music.quarternote.3", 0xe03d},         // queue_music
    {"metronome.fill", 0xe01b},              // av_timer
    {"piano.keys", 0xe521},                  // piano
    {"guitars", 0xe030},                     // library_music
    {"hifispeaker.fill", 0xe32d},            // speaker
    {"folder.fill", 0xe2c7},                 // folder
    {"doc.fill", 0xe873},                    // description
    {"tray.full.fill", 0xe156},              // inbox
    {"archivebox.fill", 0xe149},             // archive
    {"externaldrive.fill", 0xe1db},          // storage
    {"opticaldisc", 0xe019},                 // album
    {"sdcard.fill", 0xe623},                 // sd_card
    {"globe", 0xe80b},                       // public
    {"link", 0xe157},                        // link
    {"paperplane.fill", 0xe163},             // send
    {"envelope.fill", 0xe0be},               // email
    {"message.fill", 0xe0b7},                // chat
    {"phone.fill", 0xe0cd},                  // phone
    {"video.fill", 0xe04b},                  // videocam
    {"laptopcomputer", 0xe31e},              // laptop
    {"ipad", 0xe331},                        // tablet_mac
    {"iphone", 0xe325},                      // phone_iphone
    {"applewatch", 0xe334},                  // watch
    {"keyboard", 0xe312},                    // keyboard
    {"computermouse", 0xe323},               // mouse
    {"headphones", 0xf01f},                  // headphones
    {"gearshape.fill", 0xe8b8},              // settings
    {"slider.horizontal.3", 0xe429},         // tune
    {"dial.low.fill", 0xe9e4},               // speed
    {"hammer.fill", 0xea3c},                 // construction
    {"wrench.and.screwdriver.fill", 0xe869}, // build
    {"paintbrush.fill", 0xe3ae},             // brush
    {"wand.and.stars", 0xe663},              // auto_fix_high
    {"sparkles", 0xe65f},                    // auto_awesome
    {"star.fill", 0xe838},                   // star
    {"heart.fill", 0xe87d},                  // favorite
    {"bolt.fill", 0xea0b},                   // bolt
    {"flame.fill", 0xef55},                  // local_fire_department
    {"drop.fill", 0xe798},                   // water_drop
    {"sun.max.fill", 0xe430},                // wb_sunny
    {"moon.fill", 0xe51c},                   // dark_mode
    {"cloud.fill", 0xe2bd},                  // cloud
    {"snowflake", 0xeb3b},                   // ac_unit
    {"eye.fill", 0xe8f4},                    // visibility
    {"hand.tap.fill", 0xe913},               // touch_app
    {"hand.point.up.left.fill", 0xe764},     // back_hand
    {"minus", 0xe15b},                       // remove
    {"xmark", 0xe5cd},                       // close
    {"trash.fill", 0xe872},                  // delete
    {"clipboard", 0xe14f},                   // content_paste
    {"list.bullet", 0xe241},                 // format_list_bulleted
    {"rectangle.split.3x1", 0xe8ec},         // view_column
    {"square.grid.2x2.fill", 0xe9b0},        // grid_view
    {"circle.grid.3x3.fill", 0xe5c3},        // apps
    {"app.fill", 0xe1bd},                    // widgets
    {"puzzlepiece.fill", 0xe87b},            // extension
    {"shippingbox.fill", 0xe1a1},            // inventory_2
    {"cart.fill", 0xe8cc},                   // shopping_cart
    {"creditcard.fill", 0xe870},             // credit_card
    {"banknote.fill", 0xef63},               // payments
    {"person.fill", 0xe7fd},                 // person
    {"person.2.fill", 0xe7fb},               // people
    {"figure.walk", 0xe536},                 // directions_walk
    {"map.fill", 0xe55b},                    // map
    {"mappin.and.ellipse", 0xe55f},          // place
    {"location.fill", 0xe55d},               // navigation
    {"clock.fill", 0xe8b5},                  // schedule
    {"timer", 0xe425},                       // timer
    {"alarm.fill", 0xe855},                  // alarm
    {"calendar", 0xe935},                    // calendar_today
    {"flag.fill", 0xe153},                   // flag
    {"bookmark.fill", 0xe866},               // bookmark
    {"tag.fill", 0xf05b},                    // sell
    {"bell.fill", 0xe7f4},                   // notifications
    {"lock.fill", 0xe897},                   // lock
    {"lock.open.fill", 0xe898},              // lock_open
    {"key.fill", 0xe0da},                    // vpn_key
    {"gamecontroller.fill", 0xea28},         // sports_esports
    {"tv.fill", 0xe333},                     // tv
    {"film.fill", 0xe02c},                   // movie
    {"photo.fill", 0xe410},                  // photo
    {"camera.fill", 0xe412},                 // photo_camera
    {"scissors", 0xe14e},                    // content_cut
    {"quote.bubble.fill", 0xe244},           // format_quote
    {"note.text", 0xf1fc},                   // sticky_note_2
    {"questionmark.circle", 0xe8fd},         // help_outline
    {"info.circle", 0xe88f},                 // info_outline
    {"circle", 0xe836},                      // radio_button_unchecked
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

bool known(std::string_view symbolName)
{
    return !glyph(symbolName).isNull() || !KeyCapSymbol::keyName(symbolName).isEmpty();
}

void paint(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QColor& color, double size)
{
    if (const QString key = KeyCapSymbol::keyName(symbolName); !key.isEmpty())
        return KeyCapSymbol::paint(painter, rect, key, color, size);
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
