#pragma once

#include <QObject>
#include <QPalette>

namespace vantrel {

// The application's palette and the tool tips' own palette in the current
// colour theme, for as long as it lives, following every theme change. What
// Qt draws from the palette without asking our views (the frame and bands of
// a drop-down's list, its scroll arrows, menus and file panels, tool tips)
// then stays in the theme. Tool tips have a palette of their own, which Qt
// fills from the platform (light yellow), so both are set.
//
// The application object makes one; tests that build windows make one as
// the application would. When it ends, the palettes it found are put back.
class ApplicationPalette final : public QObject {
    Q_OBJECT

public:
    explicit ApplicationPalette(QObject* parent = nullptr);
    ~ApplicationPalette() override;

private:
    void apply();

    QPalette applicationBefore_;
    QPalette toolTipsBefore_;
};

}  // namespace vantrel
