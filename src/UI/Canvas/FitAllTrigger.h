#pragma once

#include <QObject>

namespace vantrel {

// A Boolean a host can flip to make its canvas fit the whole graph into
// view: every change of the value, in either direction, runs fit-all once.
class FitAllTrigger : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool value() const { return value_; }
    void setValue(bool value);
    void toggle() { setValue(!value_); }

signals:
    void valueChanged(bool value);

private:
    bool value_ = false;
};

}  // namespace vantrel
