#pragma once

#include <QWidget>

#include <array>

class QAbstractButton;

namespace vantrel {

class LookSliderRow;

// The bearing of a leaf in the custom layout: eight compass points, two
// rows of four, the point at the shown bearing marked in the accent
// colour; the "Angle" slider with the bearing in whole degrees; and a line
// saying how bearings are counted. Shows the bearing its owner gives and
// reports what the user picks.
class PetalBearingEditor : public QWidget {
    Q_OBJECT

public:
    explicit PetalBearingEditor(QWidget* parent = nullptr);

    // The shown bearing: the leaf's own, or its place on the even ring.
    void showBearing(double bearing);

    QAbstractButton* compassButton(int index) const { return compass_[static_cast<std::size_t>(index)]; }
    bool isMarked(int index) const;
    LookSliderRow* angle() const { return angle_; }

signals:
    void compassChosen(double degrees);
    void angleMoved(double sliderValue);

private:
    std::array<QAbstractButton*, 8> compass_{};
    LookSliderRow* angle_;
};

}  // namespace vantrel
