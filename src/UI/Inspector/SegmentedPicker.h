#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace vantrel {

// A segmented control: a row of checkable segments of equal width, one of
// them on, drawn in the theme's colours (the segment that is on in the
// accent colour with white text). Each segment stands for a value of the
// embedding view's choosing.
//
// Embedding: `setValue` shows a value (no signal; a value without a segment
// turns every segment off); `valueChosen` reports a click on a segment that
// was not on, and the picker then shows that segment.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(QWidget* parent = nullptr);

    QAbstractButton* addSegment(const QString& text, int value);
    int count() const { return static_cast<int>(segments_.size()); }
    QAbstractButton* segment(int value) const;

    // The value of the segment that is on; -1 when none is.
    int value() const;
    void setValue(int value);

signals:
    void valueChosen(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Segment {
        QAbstractButton* button;
        int value;
    };
    void restyle();

    QHBoxLayout* row_;
    QButtonGroup* group_;
    std::vector<Segment> segments_;
    bool settingValue_ = false;
};

}  // namespace vantrel
