#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace vantrel {

// A segmented picker: a row of joined segments on the theme's colours, one
// of them chosen (accent-tinted). It shows the choice it is told and
// reports each segment the user clicks; the choice changes only when the
// embedding view shows the new one.
class SegmentedButtonRow final : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedButtonRow(const QStringList& titles, QWidget* parent = nullptr);

    int current() const { return current_; }
    // Shows segment `index` as chosen (none when out of range), without reporting it.
    void setCurrent(int index);

    QAbstractButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(segments_.size()); }

signals:
    void segmentChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QAbstractButton*> segments_;
    int current_ = -1;
};

}  // namespace vantrel
