#include "UI/Inspector/InspectorSectionStack.h"

#include "UI/Inspector/InspectorSectionView.h"
#include "UI/Inspector/ReorderableSection.h"
#include "UI/VTPanelStyle.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace vantrel {

InspectorSectionStack::InspectorSectionStack(std::function<void(int, int)> onMove, QWidget* parent)
    : QWidget(parent), onMove_(std::move(onMove))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void InspectorSectionStack::addCard(InspectorSectionView* card)
{
    card->setParent(this);
    auto* reorder = new ReorderableSection(card, [this](int from, int to) { onMove_(from, to); });
    auto* glide = new QVariantAnimation(card);
    glide->setDuration(300);
    QEasingCurve spring(QEasingCurve::OutBack);
    spring.setOvershoot(0.6);
    glide->setEasingCurve(spring);
    connect(glide, &QVariantAnimation::valueChanged, card, [this, card](const QVariant& y) {
        card->move(sideInset, y.toInt());
        update();
    });
    slots_.push_back({card, reorder, glide});
    order_.push_back(card->section());
    const InspectorSection section = card->section();
    connect(reorder, &ReorderableSection::dragChanged, this, [this, section] { dragChanged(*slot(section)); });
    card->show();
    placeCards(false);
    updateGeometry();
}

InspectorSectionStack::Slot* InspectorSectionStack::slot(InspectorSection section)
{
    for (Slot& s : slots_)
        if (s.card->section() == section) return &s;
    return nullptr;
}

const InspectorSectionStack::Slot* InspectorSectionStack::slot(InspectorSection section) const
{
    return const_cast<InspectorSectionStack*>(this)->slot(section);
}

InspectorSectionView* InspectorSectionStack::card(InspectorSection section) const
{
    const Slot* s = slot(section);
    return s ? s->card : nullptr;
}

ReorderableSection* InspectorSectionStack::reorder(InspectorSection section) const
{
    const Slot* s = slot(section);
    return s ? s->reorder : nullptr;
}

void InspectorSectionStack::setOrder(std::vector<InspectorSection> order)
{
    if (order.size() != slots_.size()) return;
    for (const Slot& s : slots_)
        if (std::count(order.begin(), order.end(), s.card->section()) != 1) return;
    order_ = std::move(order);
    placeCards(true);
}

int InspectorSectionStack::cardHeight(const InspectorSectionView* card, int width) const
{
    const int wanted = card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
    return std::max(wanted, card->minimumSizeHint().height());
}

int InspectorSectionStack::restingY(InspectorSection section) const
{
    int y = endInset;
    for (InspectorSection s : order_) {
        if (s == section) return y;
        y += cardHeight(card(s), cardWidth()) + spacing;
    }
    return y;
}

int InspectorSectionStack::heightForWidth(int width) const
{
    const int inner = std::max(0, width - 2 * sideInset);
    int height = 2 * endInset;
    for (const Slot& s : slots_) height += cardHeight(s.card, inner);
    if (!slots_.empty()) height += spacing * static_cast<int>(slots_.size() - 1);
    return height;
}

QSize InspectorSectionStack::sizeHint() const
{
    const int w = std::max(width(), 200);
    return {w, heightForWidth(w)};
}

QSize InspectorSectionStack::minimumSizeHint() const { return {2 * sideInset + 100, heightForWidth(width())}; }

bool InspectorSectionStack::event(QEvent* event)
{
    // A card's content changed its size: the cards move up or down at once.
    if (event->type() == QEvent::LayoutRequest) {
        placeCards(false);
        updateGeometry();
    }
    return QWidget::event(event);
}

void InspectorSectionStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCards(false);
}

void InspectorSectionStack::placeCards(bool animate)
{
    const int w = cardWidth();
    int y = endInset;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Slot& s = *slot(order_[i]);
        const int h = cardHeight(s.card, w);
        s.reorder->setPosition(static_cast<int>(i), static_cast<int>(order_.size()));
        s.card->resize(w, h);
        if (s.reorder->isDragging()) {
            s.glide->stop();
            s.card->move(sideInset, s.dragStartTop + static_cast<int>(s.reorder->dragOffset()));
        } else if (animate && s.card->y() != y && isVisible()) {
            s.glide->stop();
            s.glide->setStartValue(s.card->y());
            s.glide->setEndValue(y);
            s.glide->start();
        } else if (s.glide->state() != QAbstractAnimation::Running || s.glide->endValue().toInt() != y) {
            s.glide->stop();
            s.card->move(sideInset, y);
        }
        y += h + spacing;
    }
    update();
}

void InspectorSectionStack::dragChanged(Slot& s)
{
    const bool dragging = s.reorder->isDragging();
    if (dragging && !s.lifted) {
        // The drag has just begun: the card lifts from where it stands.
        s.dragStartTop = s.card->y();
        s.card->raise();
    }
    if (dragging != s.lifted) s.card->setDimmed(dragging);
    s.lifted = dragging;
    placeCards(true);
}

void InspectorSectionStack::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const VTPanelStyle look{InspectorSectionView::cornerRadius, InspectorSectionView::shadowRadius,
                            InspectorSectionView::shadowY};
    for (InspectorSection section : order_) {
        const InspectorSectionView* c = card(section);
        if (!c->isVisible()) continue;
        const QRect body = c->bodyGeometry().translated(c->pos());
        look.paintShadow(painter, QRectF(body).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace vantrel
