#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace vantrel {

// Holds the application's current colour theme, keeps it in "current.json"
// of the themes folder and lists the other theme files the user keeps there.
// Main thread only.
class ThemeManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(vantrel::ThemeConfig currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)

public:
    // One theme file of the themes folder.
    struct StoredTheme {
        QUrl url;
        ThemeConfig theme;

        QString id() const { return url.toLocalFile(); }
        friend bool operator==(const StoredTheme& a, const StoredTheme& b)
        {
            return a.url == b.url && a.theme.name == b.theme.name;
        }
    };

    // The application's manager, on the "Themes" folder of the per-user
    // folder; made on first use.
    static ThemeManager& shared();

    // A manager on the given folder: the folder is made when missing, the
    // current theme read from its "current.json" ("Apple Dark" when that is
    // missing or not a complete theme; a file that cannot be read is said
    // once) and the folder listed. Nothing is written.
    explicit ThemeManager(const QString& themesDirectory, QObject* parent = nullptr);

    const QString& themesDirectory() const { return themesDirectory_; }

    const ThemeConfig& currentTheme() const { return currentTheme_; }
    // Every assignment is announced, also one of a theme with the same name:
    // the theme editor changes colours without changing the name.
    void setCurrentTheme(const ThemeConfig& theme);

    // Calls `receiver` with the current theme now and with every later one,
    // for as long as `context` lives.
    QMetaObject::Connection observeCurrentTheme(QObject* context, std::function<void(const ThemeConfig&)> receiver);

    // The theme files of the folder as last listed, sorted by name.
    const QList<StoredTheme>& storedThemes() const { return storedThemes_; }
    QList<QUrl> listAvailableThemes() const;

    // Makes the theme current, then saves it; false when saving failed (the
    // theme is current all the same).
    bool applyTheme(const ThemeConfig& theme);
    // Writes the current theme to "current.json"; false when that failed
    // (the earlier file is then left as it was, and saveFailure says why).
    bool saveTheme();
    // Why the last save of the current theme failed (a theme larger than a
    // read takes, a full disk); none once one worked.
    const std::optional<QString>& saveFailure() const { return saveFailure_; }
    // Imports a theme file: makes it current, saves it and lists the folder
    // again. False, with nothing changed, when the file is not a complete
    // theme. The file itself is not copied into the folder.
    bool loadTheme(const QUrl& file);
    // Writes the current theme to the file; false when that failed, and
    // then `failure`, when given, says why.
    bool exportTheme(const QUrl& file, QString* failure = nullptr) const;
    // Lists the folder's theme files into storedThemes.
    void refreshStoredThemes();
    // Reads "current.json" again; the current theme stays when it is not a
    // complete theme.
    bool loadTheme();

signals:
    void currentThemeChanged(const vantrel::ThemeConfig& theme);
    void storedThemesChanged();
    void saveFailureChanged();

private:
    QString currentThemePath() const;
    bool saveFailed(const QString& reason);

    QString themesDirectory_;
    ThemeConfig currentTheme_;
    // Where an unreadable "current.json" found at start is kept before the
    // first save replaces it.
    std::optional<QString> unreadableCurrentCopy_;
    QList<StoredTheme> storedThemes_;
    std::optional<QString> saveFailure_;
};

}  // namespace vantrel
