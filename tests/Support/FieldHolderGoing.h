#pragma once

#include "Support/WaitFor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace vantrel::test {

// The ways a widget that holds a field being typed in (a field's owner) goes
// away: with its window, closed or destroyed at once, or on its own, out of
// a window that stays or as a window of its own.
enum class Going { windowClosed, windowDestroyed, holderDestroyed, holderIsAWindowDestroyed };

inline constexpr std::pair<Going, const char*> allGoings[] = {
    {Going::windowClosed, "its window is closed"},
    {Going::windowDestroyed, "its window goes"},
    {Going::holderDestroyed, "it leaves its window"},
    {Going::holderIsAWindowDestroyed, "it is a window of its own and goes"},
};

// One holder going one way: build the holder on parent(), show() it, type,
// then go().
class FieldHolderGoing {
public:
    explicit FieldHolderGoing(Going going) : going_(going) {}

    // The holder's parent: the window, or none for a window of its own.
    QWidget* parent() const { return going_ == Going::holderIsAWindowDestroyed ? nullptr : window_.get(); }
    // Shows the holder's window and gives it the keyboard.
    void show(QWidget* holder)
    {
        QWidget* shown = parent() ? parent() : holder;
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown, eventDeadlineMilliseconds));
    }
    void go(QWidget* holder)
    {
        switch (going_) {
        case Going::windowClosed: window_->close(); break;
        case Going::windowDestroyed: window_.reset(); break;
        case Going::holderDestroyed:
        case Going::holderIsAWindowDestroyed: delete holder; break;
        }
        QCoreApplication::processEvents();
    }
    // Whether the holder is still there as its window closes, to take what
    // was typed as leaving the field would.
    bool holderSeesTheWindowClose() const
    {
        return going_ == Going::windowClosed || going_ == Going::windowDestroyed;
    }

private:
    Going going_;
    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
};

}  // namespace vantrel::test
