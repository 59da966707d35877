#include "UI/Toolbar/ToolbarLayout.h"

#include "UI/Toolbar/CaptionedControl.h"

#include <QWidget>

#include <algorithm>

namespace vantrel {

namespace {

// The height of the line between two divided groups.
constexpr int dividerHeight = 20;

CaptionedControl* captioned(const QLayoutItem* item)
{
    return item->widget() ? dynamic_cast<CaptionedControl*>(item->widget()) : nullptr;
}

int minimumWidth(const QLayoutItem* item, bool captions)
{
    if (const CaptionedControl* control = captioned(item))
        return control->minimumSizeShowingCaption(captions).width();
    return item->minimumSize().width();
}

int idealWidth(const QLayoutItem* item, bool captions)
{
    if (const CaptionedControl* control = captioned(item)) return control->sizeShowingCaption(captions).width();
    return std::max(item->sizeHint().width(), item->minimumSize().width());
}

}  // namespace

ToolbarLayout::ToolbarLayout(QWidget* parent) : QLayout(parent) {}

ToolbarLayout::~ToolbarLayout()
{
    for (Group& group : groups_)
        for (QLayoutItem* item : group.items) delete item;
}

void ToolbarLayout::beginGroup(bool divided) { groups_.push_back({{}, divided}); }

void ToolbarLayout::addItem(QLayoutItem* item)
{
    if (groups_.empty()) beginGroup(false);
    groups_.back().items.push_back(item);
    invalidate();
}

int ToolbarLayout::count() const
{
    int n = 0;
    for (const Group& group : groups_) n += static_cast<int>(group.items.size());
    return n;
}

QLayoutItem* ToolbarLayout::itemAt(int index) const
{
    if (index < 0) return nullptr;
    for (const Group& group : groups_) {
        if (index < static_cast<int>(group.items.size())) return group.items[static_cast<std::size_t>(index)];
        index -= static_cast<int>(group.items.size());
    }
    return nullptr;
}

QLayoutItem* ToolbarLayout::takeAt(int index)
{
    if (index < 0) return nullptr;
    for (Group& group : groups_) {
        if (index < static_cast<int>(group.items.size())) {
            QLayoutItem* item = group.items[static_cast<std::size_t>(index)];
            group.items.erase(group.items.begin() + index);
            invalidate();
            return item;
        }
        index -= static_cast<int>(group.items.size());
    }
    return nullptr;
}

std::vector<QLayoutItem*> ToolbarLayout::shownItems(std::size_t group) const
{
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : groups_[group].items)
        if (!item->isEmpty()) shown.push_back(item);
    return shown;
}

int ToolbarLayout::groupWidth(std::size_t group, bool captions) const
{
    const std::vector<QLayoutItem*> items = shownItems(group);
    int width = spacing() * std::max(0, static_cast<int>(items.size()) - 1);
    for (const QLayoutItem* item : items) width += minimumWidth(item, captions);
    return width;
}

int ToolbarLayout::gapBefore(std::size_t group) const
{
    return groups_[group].divided ? 2 * spacing() + 1 : spacing();
}

std::vector<std::size_t> ToolbarLayout::wrap(int width, bool captions) const
{
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    std::vector<std::size_t> starts;
    int used = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (shownItems(g).empty()) continue;
        const int needed = groupWidth(g, captions);
        if (!starts.empty() && used + gapBefore(g) + needed <= room) {
            used += gapBefore(g) + needed;
        } else {
            starts.push_back(g);
            used = needed;
        }
    }
    if (starts.empty()) starts.push_back(0);
    return starts;
}

ToolbarLayout::Plan ToolbarLayout::plan(int width) const
{
    // Fewer rows first: a toolbar that grows takes height from the canvas.
    // At the same number of rows captions show.
    std::vector<std::size_t> withCaptions = wrap(width, true);
    if (withCaptions.size() > 1) {
        std::vector<std::size_t> symbolsOnly = wrap(width, false);
        if (symbolsOnly.size() < withCaptions.size()) return {false, std::move(symbolsOnly)};
    }
    return {true, std::move(withCaptions)};
}

std::size_t ToolbarLayout::rowEnd(const Plan& plan, std::size_t row) const
{
    return row + 1 < plan.rowStarts.size() ? plan.rowStarts[row + 1] : groups_.size();
}

int ToolbarLayout::rowHeight(std::size_t first, std::size_t end) const
{
    int height = 0;
    for (std::size_t g = first; g < end; ++g)
        for (const QLayoutItem* item : shownItems(g))
            height = std::max({height, item->sizeHint().height(), item->minimumSize().height()});
    return height;
}

int ToolbarLayout::heightForWidth(int width) const
{
    const Plan rows = plan(width);
    const QMargins margins = contentsMargins();
    int height = margins.top() + margins.bottom() + spacing() * (static_cast<int>(rows.rowStarts.size()) - 1);
    for (std::size_t r = 0; r < rows.rowStarts.size(); ++r) height += rowHeight(rows.rowStarts[r], rowEnd(rows, r));
    return height;
}

QSize ToolbarLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int width = margins.left() + margins.right();
    bool first = true;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const std::vector<QLayoutItem*> items = shownItems(g);
        if (items.empty()) continue;
        if (!first) width += gapBefore(g);
        first = false;
        width += spacing() * (static_cast<int>(items.size()) - 1);
        for (const QLayoutItem* item : items) width += idealWidth(item, true);
    }
    return {width, margins.top() + margins.bottom() + rowHeight(0, groups_.size())};
}

QSize ToolbarLayout::minimumSize() const
{
    // Each group on a row of its own, with symbols alone.
    const QMargins margins = contentsMargins();
    int widest = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) widest = std::max(widest, groupWidth(g, false));
    return {margins.left() + margins.right() + widest, margins.top() + margins.bottom() + rowHeight(0, groups_.size())};
}

void ToolbarLayout::setGeometry(const QRect& rect)
{
    const Plan rows = plan(rect.width());
    // Before anything is placed: a control's minimum size follows its caption.
    for (const Group& group : groups_)
        for (QLayoutItem* item : group.items)
            if (CaptionedControl* control = captioned(item)) control->showCaption(rows.captions);
    QLayout::setGeometry(rect);
    captions_ = rows.captions;
    rows_ = static_cast<int>(rows.rowStarts.size());
    dividers_.clear();
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.top();
    for (std::size_t r = 0; r < rows.rowStarts.size(); ++r)
        top = placeRow(rows, rows.rowStarts[r], rowEnd(rows, r), area, top) + spacing();
}

int ToolbarLayout::placeRow(const Plan& plan, std::size_t first, std::size_t end, const QRect& area, int top)
{
    std::vector<QLayoutItem*> items;
    int needed = 0;
    for (std::size_t g = first; g < end; ++g) {
        const std::vector<QLayoutItem*> shown = shownItems(g);
        if (shown.empty()) continue;
        needed += groupWidth(g, plan.captions) + (items.empty() ? 0 : gapBefore(g));
        items.insert(items.end(), shown.begin(), shown.end());
    }
    // The row's spare width goes to the controls that can use it, the
    // smallest wishes first (a button's caption shows whole before a long
    // name takes the rest); what is left stands before the last group,
    // which ends the row.
    std::vector<int> widths(items.size());
    std::vector<std::size_t> byWish(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        widths[i] = minimumWidth(items[i], plan.captions);
        byWish[i] = i;
    }
    const auto wish = [&](std::size_t i) { return std::max(0, idealWidth(items[i], plan.captions) - widths[i]); };
    std::stable_sort(byWish.begin(), byWish.end(), [&](std::size_t a, std::size_t b) { return wish(a) < wish(b); });
    int spare = std::max(0, area.width() - needed);
    for (std::size_t k = 0; k < byWish.size(); ++k) {
        const std::size_t i = byWish[k];
        const int share = std::min(wish(i), spare / static_cast<int>(byWish.size() - k));
        widths[i] += share;
        spare -= share;
    }

    const int height = rowHeight(first, end);
    int x = area.left();
    std::size_t next = 0;
    bool firstGroup = true;
    for (std::size_t g = first; g < end; ++g) {
        const std::size_t count = shownItems(g).size();
        if (count == 0) continue;
        if (g + 1 == groups_.size()) {
            x += spare;
            spare = 0;
        }
        if (!firstGroup) {
            if (groups_[g].divided)
                dividers_.append(QRect(x + spacing(), top + (height - dividerHeight) / 2, 1, dividerHeight));
            x += gapBefore(g);
        }
        firstGroup = false;
        for (std::size_t k = 0; k < count; ++k, ++next) {
            if (k > 0) x += spacing();
            // The item centres a control that does not grow taller.
            items[next]->setGeometry(QRect(x, top, widths[next], height));
            x += widths[next];
        }
    }
    return top + height;
}

}  // namespace vantrel
