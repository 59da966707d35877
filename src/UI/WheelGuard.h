#pragma once

#include <QObject>

class QWidget;

namespace vantrel {

// The application's one rule for the mouse wheel over value controls
// (menus, spin boxes, sliders, segmented pickers and whatever control marks
// itself with `markValueControl`): a control without the keyboard focus
// never takes the wheel; the wheel goes on to the panel that holds it, which
// scrolls where it can. A control the user clicked or tabbed into takes the
// wheel as usual, and so does one that never takes the focus.
//
// Qt gives the wheel's focus to a control under the pointer before anyone
// sees the wheel, so the guard also takes that away: value controls take the
// focus from a click or Tab only. One guard serves every window of the
// process, controls made later included; the application object makes it,
// and tests that build windows make one as the application would.
class WheelGuard final : public QObject {
    Q_OBJECT

public:
    explicit WheelGuard(QObject* parent = nullptr);
    ~WheelGuard() override;

    // True for the controls the rule covers; scroll bars are not among them.
    static bool isValueControl(const QWidget* widget);
    // Puts a control of our own under the rule.
    static void markValueControl(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantrel
