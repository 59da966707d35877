#pragma once

#include "UI/SegmentedPicker.h"
#include "UI/WheelGuard.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace vantrel::test {

// One notch of the mouse wheel over the middle of `widget`, delivered as the
// desktop's wheel is: to the deepest widget under the pointer, marked as
// coming from the system, so that Qt first gives the wheel's focus and then
// hands an ignored wheel on to the parents. False when something else lies
// over that point.
inline bool wheelOver(QWidget* widget, int delta = -120)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    QWidget* receiver = window->childAt(inWindow);
    if (!receiver) receiver = window;
    if (receiver != widget && !widget->isAncestorOf(receiver)) return false;
    const QPointF at = receiver->mapFrom(window, inWindow);
    QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);
    return true;
}

// What a value control shows, to tell whether the wheel changed it.
inline QString shownValue(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return QString::number(box->currentIndex()) + QLatin1Char('|') + box->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->text();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control)) return QString::number(slider->value());
    if (const auto* picker = qobject_cast<const SegmentedPicker*>(control))
        return QString::number(picker->currentIndex());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
    return {};
}

inline std::string describe(const QWidget* control)
{
    std::string name = control->metaObject()->className();
    if (!control->objectName().isEmpty()) name += " \"" + control->objectName().toStdString() + "\"";
    if (!control->accessibleName().isEmpty()) name += " (" + control->accessibleName().toStdString() + ")";
    return name + " showing \"" + shownValue(control).toStdString() + "\"";
}

// The scroll area whose page holds `widget`, if any.
inline QScrollArea* enclosingScrollArea(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            if (area->widget() && area->widget()->isAncestorOf(widget)) return area;
    return nullptr;
}

struct WheelRound {
    int controls = 0;  // value controls the wheel went over
    int scrolled = 0;  // of them, those whose panel could and did scroll
};

// Sends the wheel over every value control shown in `root` that does not
// have the keyboard focus, each brought into its panel's view first (one
// that stays under a floating bar is left out), and
// checks that the control kept its value and its panel scrolled where it
// could: down unless at its end, else up.
inline WheelRound wheelOverEveryValueControl(QWidget* root)
{
    WheelRound round;
    QList<QPointer<QWidget>> controls;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (WheelGuard::isValueControl(widget) && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus)
            controls.append(widget);
    for (const QPointer<QWidget>& control : controls) {
        if (!control || !control->isVisible()) continue;
        if (QWidget* focus = QApplication::focusWidget(); focus && (focus == control || control->isAncestorOf(focus)))
            focus->clearFocus();
        QScrollArea* area = enclosingScrollArea(control);
        if (area) area->ensureWidgetVisible(control);
        QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
        const bool canScroll = bar && bar->maximum() > bar->minimum();
        const int before = bar ? bar->value() : 0;
        const int delta = !bar || before < bar->maximum() ? -120 : 120;
        const QString value = shownValue(control);
        const std::string name = describe(control);
        if (!wheelOver(control, delta)) continue;  // under a bar that floats over the panel
        ++round.controls;
        if (!control) {
            ADD_FAILURE() << "the wheel rebuilt the panel over " << name;
            continue;
        }
        EXPECT_EQ(shownValue(control), value) << name;
        EXPECT_FALSE(control->hasFocus()) << "the wheel focused " << name;
        if (canScroll) {
            EXPECT_NE(bar->value(), before) << "the panel did not scroll over " << name;
            if (bar->value() != before) ++round.scrolled;
        }
    }
    return round;
}

}  // namespace vantrel::test
