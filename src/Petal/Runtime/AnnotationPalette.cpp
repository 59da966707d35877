#include "Petal/Runtime/AnnotationPalette.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr double cornerRadius = 12;

const QString paletteStyle = QStringLiteral(R"(
QLabel#caption { color: rgba(255, 255, 255, 150); font-weight: 600; font-size: 11px; padding-right: 2px; }
QPushButton {
    color: white; background: rgba(255, 255, 255, 22); border: 1px solid rgba(255, 255, 255, 28);
    border-radius: 7px; padding: 5px 11px; font-size: 12px; font-weight: 500;
}
QPushButton:hover { background: rgba(255, 255, 255, 40); }
QPushButton:pressed { background: rgba(255, 255, 255, 60); }
QPushButton:checked { background: rgba(255, 255, 255, 225); color: rgb(28, 29, 34); border-color: transparent; }
QPushButton#done { background: rgb(10, 132, 255); border-color: transparent; font-weight: 600; }
QPushButton#done:hover { background: rgb(64, 156, 255); }
QToolButton { background: transparent; border: none; padding: 0px; }
QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: rgba(255, 255, 255, 45); }
QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: rgba(255, 255, 255, 170); }
QSlider::handle:horizontal { width: 14px; height: 14px; margin: -5px 0; border-radius: 7px; background: white; }
)");

QIcon swatch(const QColor& color, int side)
{
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    return QIcon(pixmap);
}

QPushButton* makeButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

std::vector<QColor> offeredColors(const QColor& own)
{
    std::vector<QColor> colors{QColor::fromRgbF(1, 0.25f, 0.2f), QColor(255, 159, 10), QColor(255, 214, 10),
                               QColor(48, 209, 88),               QColor(10, 132, 255), QColor(191, 90, 242),
                               QColor(Qt::white),                 QColor(Qt::black)};
    const bool listed = std::any_of(colors.begin(), colors.end(), [&](const QColor& c) { return c.rgba() == own.rgba(); });
    if (!listed) colors.insert(colors.begin(), own);
    return colors;
}

}  // namespace

AnnotationPalette::AnnotationPalette(const QColor& color, double lineWidth, bool cut)
    : ScreenOverlayWindow(QRect(0, 0, 390, 52), false), cut_(cut), color_(color), colors_(offeredColors(color))
{
    setWindowTitle(QStringLiteral("Annotate"));
    setStyleSheet(paletteStyle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 7, 10, 7);
    row->setSpacing(8);

    auto* caption = new QLabel(QStringLiteral("Annotate"), this);
    caption->setObjectName(QStringLiteral("caption"));
    row->addWidget(caption);

    using Mode = AnnotationCanvas::Mode;
    const struct {
        Mode tool;
        const char* title;
        const char* tip;  // with its key
    } tools[] = {
        {Mode::pen, "Pen", "Pen (P)"},
        {Mode::box, "Box", "Box (R)"},
        {Mode::text, "Text", "Text (T)"},
        {Mode::eraser, "Eraser", nullptr},
    };
    for (const auto& tool : tools) {
        QPushButton* button = makeButton(QString::fromUtf8(tool.title), this);
        if (tool.tip) button->setToolTip(QString::fromUtf8(tool.tip));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        row->addWidget(button);
        const Mode mode = tool.tool;
        connect(button, &QPushButton::clicked, this, [this, mode] { emit toolSelected(mode); });
        tools_.emplace_back(mode, button);
    }
    showTool(Mode::pen);

    colorButton_ = new QToolButton(this);
    colorButton_->setToolTip(QStringLiteral("Stroke color"));
    colorButton_->setFocusPolicy(Qt::NoFocus);
    colorButton_->setIconSize(QSize(22, 22));
    colorButton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(colorButton_);
    for (const QColor& offered : colors_) {
        QAction* action = menu->addAction(swatch(offered, 16), offered.name(QColor::HexRgb).toUpper());
        connect(action, &QAction::triggered, this, [this, offered] { chooseColor(offered); });
    }
    colorButton_->setMenu(menu);
    row->addWidget(colorButton_);
    updateColorButton();

    width_ = new QSlider(Qt::Horizontal, this);
    width_->setRange(1, 16);
    width_->setValue(static_cast<int>(std::lround(std::clamp(std::isfinite(lineWidth) ? lineWidth : 1.0, 1.0, 16.0))));
    width_->setFixedWidth(78);
    width_->setToolTip(QStringLiteral("Stroke width"));
    width_->setFocusPolicy(Qt::NoFocus);
    connect(width_, &QSlider::valueChanged, this, [this](int value) { emit widthChanged(value); });
    row->addWidget(width_);

    clear_ = makeButton(QStringLiteral("Clear"), this);
    clear_->setToolTip(QStringLiteral("Clear (Delete)"));
    done_ = makeButton(QStringLiteral("Done"), this);
    done_->setToolTip(QStringLiteral("Done (Escape)"));
    done_->setObjectName(QStringLiteral("done"));
    row->addWidget(clear_);
    row->addWidget(done_);
    connect(clear_, &QPushButton::clicked, this, &AnnotationPalette::clearRequested);
    connect(done_, &QPushButton::clicked, this, &AnnotationPalette::doneRequested);

    resize(sizeHint().expandedTo(QSize(390, 52)));
}

int AnnotationPalette::currentWidth() const { return width_->value(); }

AnnotationCanvas::Mode AnnotationPalette::currentTool() const
{
    for (const auto& [tool, button] : tools_)
        if (button->isChecked()) return tool;
    return AnnotationCanvas::Mode::pen;
}

void AnnotationPalette::showTool(AnnotationCanvas::Mode tool)
{
    if (QPushButton* button = toolButton(tool)) button->setChecked(true);
}

QPushButton* AnnotationPalette::toolButton(AnnotationCanvas::Mode tool) const
{
    for (const auto& [mode, button] : tools_)
        if (mode == tool) return button;
    return nullptr;
}

void AnnotationPalette::chooseColor(const QColor& color)
{
    color_ = color;
    updateColorButton();
    emit colorChanged(color);
}

void AnnotationPalette::updateColorButton() { colorButton_->setIcon(swatch(color_, 22)); }

void AnnotationPalette::resizeEvent(QResizeEvent*)
{
    if (!cut_) return;
    QBitmap bits(size());
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.end();
    cutTo(QRegion(bits));
}

void AnnotationPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, !cut_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 36), 1));
    painter.setBrush(QColor(30, 31, 36, cut_ ? 255 : 236));
    painter.drawRoundedRect(box, cornerRadius, cornerRadius);
}

}  // namespace vantrel
