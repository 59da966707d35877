#include "UI/Inspector/InspectorHeaderBar.h"

#include "Platform/HapticFeedback.h"
#include "UI/Icons/SymbolView.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedLabel.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vantrel {

InspectorHeaderBar::InspectorHeaderBar(std::function<void()> onCollapse, QWidget* parent)
    : QWidget(parent), icon_(new SymbolView({}, 20, [] { return VTTheme::accent(); }, QSize(24, 24)))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(icon_);
    icon_->hide();
    auto* title = new ThemedLabel(QStringLiteral("Inspector"), 16, QFont::Bold);
    title->setObjectName(QStringLiteral("inspectorTitle"));
    title->setAccessibleName(QStringLiteral("Inspector"));
    title->setMinimumHeight(icon_->height());  // the bar keeps its height without the icon
    row->addWidget(title);
    row->addStretch(1);
    if (onCollapse) {
        collapse_ = new SymbolButton("chevron.right", 12);
        collapse_->setObjectName(QStringLiteral("collapseInspector"));
        collapse_->setInk(VTTheme::textMuted());
        observeTheme(collapse_, [button = collapse_] { button->setInk(VTTheme::textMuted()); });
        collapse_->setToolTip(QStringLiteral("Collapse Inspector"));
        collapse_->setAccessibleName(QStringLiteral("Collapse Inspector"));
        collapse_->setCursor(Qt::PointingHandCursor);
        row->addWidget(collapse_);
        connect(collapse_, &QAbstractButton::clicked, this, [onCollapse = std::move(onCollapse)] {
            HapticFeedback::alignment();
            onCollapse();
        });
    }
}

void InspectorHeaderBar::showSymbol(const std::string& symbol, const QString& label)
{
    icon_->setSymbol(symbol);
    icon_->setAccessibleName(label);
    icon_->setVisible(!symbol.empty());
}

void InspectorHeaderBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), VTTheme::withOpacity(VTTheme::panelSoft(), 0.5));
}

}  // namespace vantrel
