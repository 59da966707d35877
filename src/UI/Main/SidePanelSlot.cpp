#include "UI/Main/SidePanelSlot.h"

#include "UI/Main/CollapsedSidebarButton.h"
#include "UI/Main/DividerHandle.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

QAbstractButton* collapsedFace(const SidePanelSlot::Config& config, QWidget* parent)
{
    if (config.makeCollapsedFace) return config.makeCollapsedFace(parent);
    return new CollapsedSidebarButton(config.icon, config.label, config.innerEdge, parent);
}

}  // namespace

SidePanelSlot::SidePanelSlot(Config config, QWidget* panel, QWidget* parent)
    : QWidget(parent),
      config_(std::move(config)),
      panel_(panel),
      handle_(new DividerHandle(this)),
      collapsedButton_(collapsedFace(config_, this)),
      width_(config_.defaultWidth)
{
    panel_->setParent(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(handle_, &DividerHandle::dragStarted, this, [this] { dragStartWidth_ = width_; });
    connect(handle_, &DividerHandle::dragChanged, this, [this](double translation) {
        // The inner edge follows the pointer within the bounds.
        const double wanted = config_.innerEdge == Qt::RightEdge ? dragStartWidth_ + translation
                                                                 : dragStartWidth_ - translation;
        width_ = std::clamp(wanted, config_.minimumWidth, config_.maximumWidth);
        applyWidth();
    });
    connect(collapsedButton_, &QAbstractButton::clicked, this, [this] { setCollapsed(false); });
    collapsedButton_->hide();
    applyWidth();
}

void SidePanelSlot::setPanel(QWidget* panel)
{
    delete panel_;
    panel_ = panel;
    panel_->setParent(this);
    panel_->setVisible(!collapsed_);
    handle_->raise();
    layoutChildren();
}

void SidePanelSlot::setCollapsed(bool collapsed)
{
    if (collapsed == collapsed_) return;
    collapsed_ = collapsed;
    panel_->setVisible(!collapsed_);
    handle_->setVisible(!collapsed_);
    collapsedButton_->setVisible(collapsed_);
    applyWidth();
}

void SidePanelSlot::applyWidth()
{
    setFixedWidth(collapsed_ ? collapsedButton_->sizeHint().width() : static_cast<int>(std::lround(width_)));
    layoutChildren();
}

void SidePanelSlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void SidePanelSlot::layoutChildren()
{
    panel_->setGeometry(rect());
    collapsedButton_->setGeometry(rect());
    const int x = config_.innerEdge == Qt::RightEdge ? width() - 1 : 0;
    handle_->setGeometry(x, 0, 1, height());
    handle_->raise();
}

}  // namespace vantrel
