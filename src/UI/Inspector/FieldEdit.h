#pragma once

#include <functional>

class QEvent;
class QFocusEvent;
class QWidget;

namespace vantrel {

class FieldEditKeeper;

// The edit of one text field, from the user's first change to its end, told
// to the nearest FieldEditKeeper among the field's parents (none: the field
// stands alone: Escape then only shows what is stored again).
//
// An edit ends with Return or when the field is left, and is taken back by
// Escape. While an edit is under way Escape belongs to the field: the field
// claims it from the window's shortcuts (claimsCancel), so the first
// Escape takes back what was typed and the next one goes on to the window.
class FieldEdit {
public:
    explicit FieldEdit(QWidget& field) : field_(field) {}

    bool underWay() const { return underWay_; }
    // Whether there is an edit that a keeper can take back: what the field
    // stored on the way is then stored as it was.
    bool canTakeBack() const { return underWay_ && keeper(); }
    // A change the user made (typing, pasting, the field's own undo).
    void changed();
    void takeBack();
    void end();
    // What is stored changed from elsewhere while the user types in a field
    // that stores only when the edit ends: the typing stays, and taking the
    // edit back now returns to what is stored now, never to what was stored
    // before that change.
    void restart();

    // Claims Escape from the window's shortcuts when `event` asks, before
    // any shortcut, who takes it and the field has something to take back;
    // true when claimed (the field's event() is then done with it). Only
    // that question asks `somethingToTakeBack`: a field gets events also
    // while the widgets around it, its owner among them, are going away.
    static bool claimsCancel(QEvent* event, const std::function<bool()>& somethingToTakeBack);
    // Whether `event` is the press of Escape.
    static bool isCancelPress(const QEvent* event);
    // Whether `event` is the key of Undo or Redo (Ctrl+Z, Ctrl+Shift+Z), as
    // the question before any shortcut or as the press. A field keeps them
    // for its own text undo only while an edit is under way; with nothing
    // typed since its value was stored it lets them go (ignored) to the
    // window's Undo and Redo: its text undo would only change a stored value
    // behind the back of the window's history.
    static bool isHistoryKey(const QEvent* event);
    // Whether losing the keyboard leaves the field: a pop-up it opened (its
    // context menu, a combo box's list) or another window taking the
    // keyboard does not end the edit.
    static bool leavesField(const QFocusEvent* event);

private:
    FieldEditKeeper* keeper() const;

    QWidget& field_;
    bool underWay_ = false;
};

}  // namespace vantrel
