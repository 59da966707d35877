#pragma once

#include "UI/Main/PermissionActions.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace vantrel {

class FilePanels;
class GraphEngine;
class SettingsPermissionsSection;
class SettingsThemeSection;
class ThemeEditorView;
class ThemeManager;
class UpdateChecker;

// The settings sheet's content: permission state with its buttons, the
// colour themes, the canvas shortcuts and the update check. It lives in the
// sheet the main toolbar presents (a dialog) and closes that sheet.
//
// Each time it comes on screen it re-lists the stored themes, probes the
// permissions again and starts listening for Escape across the application.
// Escape closes the sheet only while the sheet is the topmost window (the
// theme editor or a file panel over it closes first), and the listener goes
// away as soon as the sheet is hidden.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    SettingsView(ThemeManager& themeManager, GraphEngine& engine, UpdateChecker& updateChecker,
                 PermissionActions permissionActions, FilePanels& filePanels, QWidget* parent = nullptr);
    ~SettingsView() override;

    bool showingThemeEditor() const;
    ThemeEditorView* themeEditor() const;
    bool isListeningForEscape() const { return listeningForEscape_; }

    SettingsPermissionsSection* permissionsSection() const { return permissions_; }
    SettingsThemeSection* themeSection() const { return theme_; }

    // "Done": stores the current theme, then closes the sheet; when it
    // cannot be stored, the sheet stays and says why.
    void done();
    // The close button and Escape: closes the sheet, storing nothing.
    void dismiss();
    // Opens the theme editor over the sheet.
    void showThemeEditor();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class QLayout* headerRow();
    class QLayout* footerRow();
    QWidget* divider();
    void closeSheet(bool accepted);
    void stopListeningForEscape();
    bool isTopmost() const;

    ThemeManager& themeManager_;
    GraphEngine& engine_;
    SettingsPermissionsSection* permissions_;
    SettingsThemeSection* theme_;
    QScrollArea* scroll_ = nullptr;
    QPointer<ThemeEditorView> themeEditor_;
    bool listeningForEscape_ = false;
};

}  // namespace vantrel
