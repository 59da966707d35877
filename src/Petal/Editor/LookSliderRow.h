#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace vantrel {

// The editor's slider row: a header with the title and the value as text,
// a continuous slider over a real range, and an optional help line. The
// range is mapped onto `steps` integer positions of the slider. The row
// shows the stored value as it is (the slider standing at the nearer end
// when it lies outside the range) and reports only what the user moves.
class LookSliderRow : public QWidget {
    Q_OBJECT

public:
    using Formatter = std::function<QString(double)>;
    static constexpr int steps = 1000;

    LookSliderRow(const QString& title, double minimum, double maximum, Formatter format,
                  const QString& help = QString(), QWidget* parent = nullptr);

    // The stored value changed: the text and the slider follow it.
    void setValue(double value);
    double value() const { return value_; }
    QString valueText() const;
    QSlider* slider() const { return slider_; }
    // The header's font (the subheadline font by default).
    void setHeaderFont(const QFont& font);
    // Captions under the slider's two ends ("Low" and "High").
    void setEndCaptions(const QString& low, const QString& high);

    // The slider position of a value (clamped into the range), and the
    // value of a position.
    static int position(double value, double minimum, double maximum);
    static double valueAt(int position, double minimum, double maximum);

signals:
    void valueEdited(double value);

private:
    double minimum_;
    double maximum_;
    Formatter format_;
    double value_ = 0;
    bool showing_ = false;
    QLabel* title_;
    QLabel* valueLabel_;
    QSlider* slider_;
    QWidget* ends_ = nullptr;
};

}  // namespace vantrel
