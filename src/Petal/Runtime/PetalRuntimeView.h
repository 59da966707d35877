#pragma once

#include "Petal/Runtime/PetalFlowerContent.h"
#include "Petal/Runtime/PetalFlowerFrame.h"
#include "Petal/Runtime/PetalFlowerGeometry.h"
#include "Petal/Runtime/PetalSpring.h"

#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class Scheduler;

// The one renderer of a Petal: the radial flower of skinned leaves with
// their symbols and labels, the backing disc, the bubbles of an open
// directional split and the centre, optionally on a backdrop card. The
// overlay and the Petal editor's preview both show it. It keeps no document
// state: the host hands it a whole `Content` whenever anything changes, and
// it only animates between what it was given (leaf highlight, split
// bubbles) on the scheduler's clock. Pointer positions are reported back
// through the content's callbacks.
class PetalRuntimeView : public QWidget {
    Q_OBJECT

public:
    using Content = PetalFlowerContent;

    explicit PetalRuntimeView(Scheduler& scheduler, QWidget* parent = nullptr);

    void setContent(Content content);
    const Content& content() const { return content_; }

    // The numbers of a frame at the view's current size.
    PetalFlowerGeometry flowerGeometry() const;
    // The scale a leaf is drawn at now (its ring's scale, grown by the
    // hover magnification while highlighted); 0 for an unknown leaf.
    double leafScale(int leafIndex) const;
    // How far the bubble of an entry of the open split has appeared, 0...1;
    // none when no bubble of that entry is shown.
    std::optional<double> bubbleAppearance(int entryIndex) const;
    bool isAnimating() const;

    static std::string defaultSymbol(int index, int count) { return PetalFlowerGeometry::defaultSymbol(index, count); }
    // Draws the pictures of a view of this size and content ahead of time
    // (and those of each leaf highlighted), so that its first frame only
    // composes cached pictures.
    static void prewarm(const Content& content, QSize size, double devicePixelRatio, bool highlights = true);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct BubbleGroup {
        int leafIndex = 0;
        double bearing = 0;
        std::vector<PetalEntry> entries;
        std::vector<PetalSpring> appear;
        std::vector<PetalSpring> labelScale;
        bool leaving = false;
    };
    enum class TapTarget { nothing, centre, leaf };

    std::optional<BubbleGroup> splitGroup(const Content& content) const;
    PetalFlowerFrame frameAt(double now) const;
    void scheduleFrame();
    std::pair<TapTarget, int> tapTarget(QPointF position) const;

    Scheduler& scheduler_;
    Content content_;
    std::vector<PetalLeaf> leaves_;  // the ordered leaves of the content
    std::map<int, PetalSpring> highlight_;
    std::vector<BubbleGroup> bubbles_;
    bool framePending_ = false;
    std::optional<QPointF> pressPosition_;
};

}  // namespace vantrel
