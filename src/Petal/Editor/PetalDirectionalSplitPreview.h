#pragma once

#include "Petal/Models/PetalEntry.h"

#include <QWidget>

#include <vector>

namespace vantrel {

// The bubbles a directional-split leaf opens, in a row: one per entry (at
// most six), each with the entry's symbol ("circle.fill" without one) and
// name, sharing the row's width.
class PetalDirectionalSplitPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr std::size_t maximumBubbles = 6;

    explicit PetalDirectionalSplitPreview(QWidget* parent = nullptr);

    void showEntries(const std::vector<PetalEntry>& entries);
    int bubbleCount() const { return static_cast<int>(bubbles_.size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Bubble {
        std::string symbol;
        QString name;
    };
    std::vector<Bubble> bubbles_;
};

}  // namespace vantrel
