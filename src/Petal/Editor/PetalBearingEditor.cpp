#include "Petal/Editor/PetalBearingEditor.h"

#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalLeafBearing.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// A bordered compass button, tinted with the accent colour while marked.
class CompassButton final : public QAbstractButton {
public:
    explicit CompassButton(const QString& name)
    {
        setText(name);
        setObjectName(name);
        setFont(PetalEditorStyle::body());
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setMinimumWidth(10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        observeTheme(this);
    }
    void setMarked(bool marked)
    {
        if (marked_ == marked) return;
        marked_ = marked;
        update();
    }
    bool marked() const { return marked_; }
    QSize sizeHint() const override { return {48, QFontMetrics(font()).height() + 12}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QColor tint = marked_ ? VTTheme::accent() : VTTheme::panelSoft();
        painter.fillPath(shape, isDown() ? VTTheme::withOpacity(tint, 0.8) : tint);
        painter.strokePath(shape, QPen(marked_ ? VTTheme::accent() : VTTheme::borderSubtle(), 1));
        if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.7), 1.5));
        painter.setPen(marked_ ? VTTheme::inkOn(tint) : VTTheme::textMain());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool marked_ = false;
};

}  // namespace

PetalBearingEditor::PetalBearingEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Bearing"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(PetalEditorStyle::mutedLabel(QStringLiteral("Bearing"), PetalEditorStyle::caption()));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < PetalLeafBearing::compass.size(); ++i) {
        const PetalLeafBearing::CompassPoint point = PetalLeafBearing::compass[i];
        auto* button = new CompassButton(QString::fromLatin1(point.name.data(), static_cast<qsizetype>(point.name.size())));
        compass_[i] = button;
        grid->addWidget(button, static_cast<int>(i / 4), static_cast<int>(i % 4));
        connect(button, &QAbstractButton::clicked, this, [this, point] { emit compassChosen(point.degrees); });
    }
    column->addLayout(grid);

    angle_ = new LookSliderRow(QStringLiteral("Angle"), 0, 360,
                               [](double value) { return QString::fromStdString(PetalLeafBearing::readout(value)); });
    column->addWidget(angle_);
    connect(angle_, &LookSliderRow::valueEdited, this, &PetalBearingEditor::angleMoved);
    column->addWidget(
        PetalEditorStyle::mutedLabel(QStringLiteral("0° = North (up), clockwise."), PetalEditorStyle::caption2()));
}

void PetalBearingEditor::showBearing(double bearing)
{
    for (std::size_t i = 0; i < compass_.size(); ++i)
        static_cast<CompassButton*>(compass_[i])->setMarked(PetalLeafBearing::marks(PetalLeafBearing::compass[i], bearing));
    angle_->setValue(bearing);
}

bool PetalBearingEditor::isMarked(int index) const
{
    return static_cast<CompassButton*>(compass_[static_cast<std::size_t>(index)])->marked();
}

}  // namespace vantrel
