#pragma once

#include "Petal/Models/PetalFlowerStyle.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

struct PetalAppearance;
struct ThemeConfig;
class ThemeManager;

// Holds the current flower style, kept in "current.json" of the style
// folder, and the styles the user keeps as other ".json" files there (read
// once, when the manager is made; never written). Follows the application's
// colour theme: while the current style is one of the two default styles, a
// theme change switches it to the default that suits the theme.
//
// Main thread only. The manager goes on with what it has after any file
// failure. An unreadable "current.json" is said once, and kept beside itself
// before the first write replaces it; other failures are quiet.
class PetalStyleManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(vantrel::PetalFlowerStyle current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QList<vantrel::PetalFlowerStyle> storedStyles READ storedStyles WRITE setStoredStyles NOTIFY
                   storedStylesChanged)

public:
    // The application's manager on "PetalStyles" of the per-user folder,
    // following the shared theme manager; made on first use.
    static PetalStyleManager& shared();

    // Makes the folder, reads "current.json" and the stored styles, then
    // follows `themes` for as long as both live.
    PetalStyleManager(const QString& stylesDirectory, ThemeManager& themes, QObject* parent = nullptr);

    const QString& directory() const { return directory_; }
    QString currentFilePath() const;  // "current.json"

    const PetalFlowerStyle& current() const { return current_; }
    // Announced on every assignment; writes no file.
    void setCurrent(const PetalFlowerStyle& style);
    const QList<PetalFlowerStyle>& storedStyles() const { return storedStyles_; }
    void setStoredStyles(const QList<PetalFlowerStyle>& styles);

    // The built-in, else the stored style with exactly this name; the
    // current style for no name, an empty one or one nothing has.
    PetalFlowerStyle style(std::optional<std::string_view> name) const;
    // The built-ins, then the stored styles, each name once (first wins).
    QList<PetalFlowerStyle> listAvailable() const;
    // The style an appearance is drawn with: its colours over the style its
    // `styleName` names.
    PetalFlowerStyle resolved(const PetalAppearance& appearance) const;

    // Makes the style current and writes "current.json".
    void apply(const PetalFlowerStyle& style);
    // Follows a theme by its name; a style the user picked by another name
    // than the two defaults is never replaced.
    void syncFromVantrelTheme(const ThemeConfig& theme);
    // "Spotlight Glass" for "Apple Dark", "Default Dark" and every theme
    // without "dark" in its name; "Apple Dark" for the other dark themes.
    static std::string styleName(std::string_view themeName);

signals:
    void currentChanged(const vantrel::PetalFlowerStyle& style);
    void storedStylesChanged();

private:
    void readStoredStyles();
    void writeCurrent();

    QString directory_;
    // Where an unreadable "current.json" is kept before it is replaced.
    std::optional<QString> unreadableCurrentCopy_;
    PetalFlowerStyle current_ = PetalFlowerStyle::spotlightGlass();
    QList<PetalFlowerStyle> storedStyles_;
};

}  // namespace vantrel
