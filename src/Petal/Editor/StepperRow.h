#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace vantrel {

// A whole number stepped one at a time between two bounds: the title, the
// count, and "−" and "+" buttons, each disabled at its bound. Shows the
// value its owner gives (also one outside the bounds) and reports the
// value a step asks for, which the owner keeps within the bounds.
class StepperRow : public QWidget {
    Q_OBJECT

public:
    StepperRow(const QString& title, int minimum, int maximum, QWidget* parent = nullptr);

    void setValue(long long value);
    long long value() const { return value_; }
    QString valueText() const;
    QAbstractButton* decrement() const { return minus_; }
    QAbstractButton* increment() const { return plus_; }

signals:
    void valueEdited(long long value);

private:
    int minimum_;
    int maximum_;
    long long value_ = 0;
    QLabel* valueLabel_;
    QAbstractButton* minus_;
    QAbstractButton* plus_;
};

}  // namespace vantrel
