#include "Petal/Editor/PetalDirectionalSplitPreview.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
constexpr int gap = 8;
constexpr int symbolSize = 16;
}  // namespace

PetalDirectionalSplitPreview::PetalDirectionalSplitPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Directional split preview"));
    setAccessibleName(QStringLiteral("Directional split preview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observeTheme(this);
}

void PetalDirectionalSplitPreview::showEntries(const std::vector<PetalEntry>& entries)
{
    bubbles_.clear();
    for (const PetalEntry& entry : entries) {
        if (bubbles_.size() == maximumBubbles) break;
        bubbles_.push_back({entry.symbolName.value_or("circle.fill"), QString::fromStdString(entry.name)});
    }
    update();
}

QSize PetalDirectionalSplitPreview::sizeHint() const
{
    return {300, 8 + symbolSize + 3 + QFontMetrics(PetalEditorStyle::caption2()).height() + 8};
}

void PetalDirectionalSplitPreview::paintEvent(QPaintEvent*)
{
    if (bubbles_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont caption = PetalEditorStyle::caption2();
    const QFontMetrics metrics(caption);
    const int count = static_cast<int>(bubbles_.size());
    const double width = (this->width() - (count - 1) * gap) / static_cast<double>(count);
    for (int i = 0; i < count; ++i) {
        const QRectF bubble(i * (width + gap), 0, width, height());
        QPainterPath shape;
        shape.addRoundedRect(bubble, 9, 9);
        painter.fillPath(shape, VTTheme::withOpacity(VTTheme::accent(), 0.12));
        SymbolIcon::paint(painter, QRectF(bubble.left(), 8, bubble.width(), symbolSize),
                          bubbles_[static_cast<std::size_t>(i)].symbol, VTTheme::textMain(), symbolSize);
        painter.setFont(caption);
        painter.setPen(VTTheme::textMain());
        const QRectF label(bubble.left() + 4, 8 + symbolSize + 3, bubble.width() - 8, metrics.height());
        painter.drawText(label, Qt::AlignCenter,
                         metrics.elidedText(bubbles_[static_cast<std::size_t>(i)].name, Qt::ElideRight,
                                            static_cast<int>(label.width())));
    }
}

}  // namespace vantrel
