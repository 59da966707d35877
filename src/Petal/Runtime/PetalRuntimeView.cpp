#include "Petal/Runtime/PetalRuntimeView.h"

#include "Platform/Time/Scheduler.h"
#include "Petal/Runtime/PetalCenterSkin.h"
#include "Petal/Runtime/PetalDirectionalSplitLayout.h"
#include "Petal/Runtime/PetalFlowerPainter.h"
#include "Petal/Runtime/PetalRingLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

// Bubbles come and go on this spring, each a little after the one before.
constexpr double bubbleResponse = 0.34;
constexpr double bubbleDamping = 0.78;
constexpr double bubbleStagger = 0.025;
// A bubble label grows while its bubble is selected.
constexpr double bubbleLabelResponse = 0.22;
constexpr double bubbleLabelDamping = 0.75;
// Farther than this between press and release is a drag, not a tap.
constexpr double tapSlop = 6;
constexpr double frameInterval = 1.0 / 60.0;

}  // namespace

PetalRuntimeView::PetalRuntimeView(Scheduler& scheduler, QWidget* parent) : QWidget(parent), scheduler_(scheduler)
{
    setMouseTracking(true);
}

QSize PetalRuntimeView::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(content_.definition.layout.diameter)) + 16;
    return {side, side};
}

PetalFlowerGeometry PetalRuntimeView::flowerGeometry() const
{
    return PetalFlowerGeometry::of(QSizeF(size()), content_.definition, content_.style);
}

std::optional<PetalRuntimeView::BubbleGroup> PetalRuntimeView::splitGroup(const Content& content) const
{
    if (!content.expandedSplitLeafIndex) return std::nullopt;
    const int h = *content.expandedSplitLeafIndex;
    const std::vector<PetalLeaf> leaves = content.definition.orderedLeaves();
    if (h < 0 || h >= static_cast<int>(leaves.size())) return std::nullopt;
    std::vector<PetalEntry> entries = leaves[static_cast<std::size_t>(h)].module.entries();
    if (!PetalDirectionalSplitLayout::isSupported(static_cast<int>(entries.size()))) return std::nullopt;
    for (const PetalLeafPlacement& p : PetalRingLayout::placements(content.definition)) {
        if (p.leafIndex != h) continue;
        BubbleGroup group;
        group.leafIndex = h;
        group.bearing = PetalRingLayout::normalizeDegrees((p.startDegrees + p.endDegrees) / 2);
        group.entries = std::move(entries);
        group.appear.resize(group.entries.size(), PetalSpring(0));
        group.labelScale.resize(group.entries.size(), PetalSpring(1));
        return group;
    }
    return std::nullopt;
}

void PetalRuntimeView::setContent(Content content)
{
    const double now = scheduler_.now();
    const auto [response, damping] =
        PetalFlowerGeometry::of(QSizeF(size()), content.definition, content.style).highlightSpring();
    const std::vector<PetalLeaf> leaves = content.definition.orderedLeaves();
    const bool samePetal = content.definition.id == content_.definition.id && leaves.size() == leaves_.size();
    if (!samePetal) {
        highlight_.clear();
        bubbles_.clear();
    }

    // Leaves grow into and out of their highlight.
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i) {
        const double target = content.isHighlighted(i) ? 1 : 0;
        const auto it = highlight_.find(i);
        if (it == highlight_.end())
            highlight_.emplace(i, PetalSpring(target));
        else if (it->second.target() != target)
            it->second.retarget(target, now, response, damping);
    }

    // Split bubbles fan in when a split opens and out when it closes.
    const bool splitChanged = !samePetal || content.expandedSplitLeafIndex != content_.expandedSplitLeafIndex;
    if (splitChanged) {
        for (BubbleGroup& group : bubbles_) {
            if (group.leaving) continue;
            group.leaving = true;
            for (std::size_t e = 0; e < group.appear.size(); ++e)
                group.appear[e].retarget(0, now, bubbleResponse, bubbleDamping, bubbleStagger * static_cast<double>(e));
        }
        if (std::optional<BubbleGroup> group = splitGroup(content)) {
            for (std::size_t e = 0; e < group->appear.size(); ++e)
                group->appear[e].retarget(1, now, bubbleResponse, bubbleDamping, bubbleStagger * static_cast<double>(e));
            bubbles_.push_back(std::move(*group));
        }
    } else if (std::optional<BubbleGroup> fresh = splitGroup(content)) {
        // Same split, maybe other entries: keep the motion, take the texts.
        for (BubbleGroup& group : bubbles_)
            if (!group.leaving && group.entries.size() == fresh->entries.size()) {
                group.entries = fresh->entries;
                group.bearing = fresh->bearing;
            }
    }
    for (BubbleGroup& group : bubbles_) {
        if (group.leaving) continue;
        for (std::size_t e = 0; e < group.labelScale.size(); ++e) {
            const double target = content.selection.directionalEntryIndex == static_cast<int>(e) ? 1.08 : 1.0;
            if (group.labelScale[e].target() != target)
                group.labelScale[e].retarget(target, now, bubbleLabelResponse, bubbleLabelDamping);
        }
    }

    content_ = std::move(content);
    leaves_ = leaves;
    updateGeometry();
    update();
    scheduleFrame();
}

PetalFlowerFrame PetalRuntimeView::frameAt(double now) const
{
    PetalFlowerFrame frame;
    for (const auto& [index, spring] : highlight_) frame.highlight[index] = spring.value(now);
    for (const BubbleGroup& group : bubbles_) {
        PetalFlowerFrame::Bubbles b{group.leafIndex, group.bearing, group.entries, {}, {}};
        for (const PetalSpring& s : group.appear) b.appearance.push_back(s.value(now));
        for (const PetalSpring& s : group.labelScale) b.labelScale.push_back(s.value(now));
        frame.bubbles.push_back(std::move(b));
    }
    return frame;
}

double PetalRuntimeView::leafScale(int leafIndex) const
{
    const PetalFlowerGeometry g = flowerGeometry();
    const auto spring = highlight_.find(leafIndex);
    for (const PetalLeafPlacement& p : g.placements)
        if (p.leafIndex == leafIndex && spring != highlight_.end())
            return p.scale * (1 + (g.hoverMagnification - 1) * spring->second.value(scheduler_.now()));
    return 0;
}

std::optional<double> PetalRuntimeView::bubbleAppearance(int entryIndex) const
{
    for (const BubbleGroup& group : bubbles_)
        if (!group.leaving && entryIndex >= 0 && entryIndex < static_cast<int>(group.appear.size()))
            return group.appear[static_cast<std::size_t>(entryIndex)].value(scheduler_.now());
    return std::nullopt;
}

bool PetalRuntimeView::isAnimating() const
{
    const double now = scheduler_.now();
    for (const auto& [index, spring] : highlight_)
        if (!spring.settled(now)) return true;
    for (const BubbleGroup& group : bubbles_) {
        if (group.leaving) return true;
        for (const PetalSpring& s : group.appear)
            if (!s.settled(now)) return true;
        for (const PetalSpring& s : group.labelScale)
            if (!s.settled(now)) return true;
    }
    return false;
}

void PetalRuntimeView::scheduleFrame()
{
    if (framePending_ || !isAnimating()) return;
    framePending_ = true;
    scheduler_.schedule(frameInterval, this, [this] {
        framePending_ = false;
        const double now = scheduler_.now();
        // Bubbles that have gone are forgotten.
        std::erase_if(bubbles_, [now](const BubbleGroup& group) {
            return group.leaving && std::all_of(group.appear.begin(), group.appear.end(),
                                                [now](const PetalSpring& s) { return s.settled(now); });
        });
        update();
        scheduleFrame();
    });
}

void PetalRuntimeView::prewarm(const Content& content, QSize size, double devicePixelRatio, bool highlights)
{
    PetalFlowerPainter::prewarm(content, PetalFlowerGeometry::of(QSizeF(size), content.definition, content.style),
                                devicePixelRatio, highlights);
}

void PetalRuntimeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PetalFlowerPainter::paint(painter, content_, flowerGeometry(), frameAt(scheduler_.now()), devicePixelRatioF());
}

std::pair<PetalRuntimeView::TapTarget, int> PetalRuntimeView::tapTarget(QPointF position) const
{
    const PetalFlowerGeometry g = flowerGeometry();
    if (!(g.diameter > 0)) return {TapTarget::nothing, 0};
    const QPointF offset = position - g.center;

    // The centre lies above everything.
    const PetalCenterSkin centre{content_.definition.appearance, content_.style, {}, {},
                                 content_.definition.layout.deadZoneDiameter, content_.isSticky};
    if (std::hypot(offset.x(), offset.y()) <= centre.metrics().diameter / 2) return {TapTarget::centre, 0};

    // Then the leaves from the top of the stack down (the highlighted leaf,
    // then by stacking order, the selected leaf above its equals), each
    // answering to its whole outline at full size; open bubbles cover the
    // leaves below 900.
    auto z = [this](const PetalLeafPlacement& p) { return content_.isHighlighted(p.leafIndex) ? 1000 : p.zIndex; };
    std::vector<PetalLeafPlacement> order = g.placements;
    std::stable_sort(order.begin(), order.end(), [&](const PetalLeafPlacement& a, const PetalLeafPlacement& b) {
        if (z(a) != z(b)) return z(a) < z(b);
        return content_.selection.leafIndex != a.leafIndex && content_.selection.leafIndex == b.leafIndex;
    });
    const QRectF frame = g.leafFrame();
    bool bubblesChecked = false;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (z(*it) < 900 && !bubblesChecked) {
            bubblesChecked = true;
            for (const BubbleGroup& group : bubbles_) {
                if (group.leaving) continue;
                for (const PetalDirectionalSplitItem& item :
                     PetalDirectionalSplitLayout::items(static_cast<int>(group.entries.size()), group.bearing, g.diameter)) {
                    const QPointF local = offset - QPointF(item.centerX, -item.centerY);
                    const QRectF square(-item.diameter / 2, -item.diameter / 2, item.diameter, item.diameter);
                    if (g.bubbleShape(item).path(square).contains(local)) return {TapTarget::nothing, 0};
                }
            }
        }
        if (it->leafIndex < 0 || it->leafIndex >= static_cast<int>(leaves_.size())) continue;
        if (g.leafShape(*it).path(frame).contains(offset)) return {TapTarget::leaf, it->leafIndex};
    }
    return {TapTarget::nothing, 0};
}

void PetalRuntimeView::mouseMoveEvent(QMouseEvent* event)
{
    if (!content_.onHoverLeaf) return;
    const PetalFlowerGeometry g = flowerGeometry();
    const QPointF at = event->position();
    const double dx = at.x() - g.center.x();
    const double dy = g.center.y() - at.y();
    const PetalLayout& layout = content_.definition.layout;
    const bool contiguous = content_.definition.appearance.layoutMode != PetalLayoutMode::custom;
    std::optional<int> hit = PetalRingLayout::hitTest(dx, dy, g.placements, layout.deadZoneDiameter / 2,
                                                      layout.selectionStartRadius, g.diameter / 2, contiguous);
    if (hit && *hit >= static_cast<int>(leaves_.size())) hit.reset();
    const auto report = content_.onHoverLeaf;  // the callback may replace the content
    report(hit);
}

void PetalRuntimeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) pressPosition_ = event->position();
}

void PetalRuntimeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressPosition_) return;
    const QPointF press = *pressPosition_;
    pressPosition_.reset();
    const QPointF at = event->position();
    if (std::hypot(at.x() - press.x(), at.y() - press.y()) > tapSlop) return;
    const auto [target, leaf] = tapTarget(at);
    if (target == TapTarget::centre && content_.isSticky && content_.selection.inDeadZone && content_.onCloseSticky) {
        const auto close = content_.onCloseSticky;
        close();
    } else if (target == TapTarget::leaf && content_.interactive && content_.onSelectLeaf) {
        const auto select = content_.onSelectLeaf;
        select(leaf);
    }
}

void PetalRuntimeView::leaveEvent(QEvent*)
{
    if (!content_.onHoverLeaf) return;
    const auto report = content_.onHoverLeaf;
    report(std::nullopt);
}

}  // namespace vantrel
