#pragma once

#include <QStringList>
#include <QWidget>

namespace vantrel {

// A row of segments of which one is chosen (the Petal inspector's page
// switch and layout mode, the trigger editors' input kind, cycle direction
// and mouse button): the chosen one filled with the accent colour. Clicks
// and the arrow keys choose; the owner shows its state with setCurrentIndex.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(QStringList titles, QWidget* parent = nullptr);

    const QStringList& titles() const { return titles_; }
    int currentIndex() const { return current_; }
    // Shows a choice without reporting it; -1 shows none chosen.
    void setCurrentIndex(int index);
    // The rectangle of a segment, for clicks in tests.
    QRect segmentRect(int index) const;
    // A disabled segment is drawn dimmed and cannot be chosen.
    void setSegmentEnabled(int index, bool enabled);
    bool isSegmentEnabled(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a segment (also the one already chosen).
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList titles_;
    QList<bool> disabled_;
    int current_ = -1;
};

}  // namespace vantrel
