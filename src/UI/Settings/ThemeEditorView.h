#pragma once

#include "UI/Theme/ThemeConfig.h"

#include <QDialog>

class QLayout;

namespace vantrel {

class ThemeManager;

// The sheet in which the user edits the colours and effect values of the
// current theme. Every edit goes into the manager's current theme at once,
// so the application repaints while the user works; nothing is saved here.
// "Done" keeps the edits; "Cancel", Escape and closing the window put back
// the theme as it was when the editor opened.
class ThemeEditorView : public QDialog {
    Q_OBJECT

public:
    explicit ThemeEditorView(ThemeManager& themeManager, QWidget* parent = nullptr);

    // The theme as it was when the editor opened.
    const ThemeConfig& originalTheme() const { return original_; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* effectsGroup();
    QWidget* divider();
    QLayout* buttonRow();

    ThemeManager& themeManager_;
    const ThemeConfig original_;
};

}  // namespace vantrel
