#include "Petal/Editor/PetalSizeSection.h"

#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalFlowerSettings.h"
#include "UI/SegmentedPicker.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {

namespace Flower = PetalFlowerSettings;

QString degrees(double value) { return QString::fromStdString(Flower::degreesText(value)); }
QString whole(double value) { return QString::fromStdString(Flower::wholeNumberText(value)); }
QString sensitivity(double value) { return QString::fromStdString(Flower::sensitivityLabel(value)); }

const QString evenText = QStringLiteral("Even: equal spacing around the circle. Use Rotation to turn the whole flower.");
const QString customText = QStringLiteral("Custom: aim each leaf with compass / bearing (e.g. N · E · W).");

}  // namespace

PetalSizeSection::PetalSizeSection(PetalEditorController& editor, QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Size & scroll"), parent), editor_(editor)
{
    setObjectName(QStringLiteral("Size & scroll"));
    setTitleFont(PetalEditorStyle::title3());
    QVBoxLayout* column = contentLayout();
    column->setSpacing(16);

    auto* placement = new QVBoxLayout;
    placement->setSpacing(8);
    placement->addWidget(PetalEditorStyle::mutedLabel(QStringLiteral("Leaf placement"), PetalEditorStyle::caption()));
    layout_ = new SegmentedPicker({QStringLiteral("Even"), QStringLiteral("Custom")});
    layout_->setObjectName(QStringLiteral("Layout"));
    placement->addWidget(layout_);
    explanation_ = PetalEditorStyle::wrappingNote(evenText, PetalEditorStyle::caption2());
    placement->addWidget(explanation_);
    column->addLayout(placement);

    rotation_ = new LookSliderRow(QStringLiteral("Rotation"), Flower::rotationMin, Flower::rotationMax, degrees);
    width_ = new LookSliderRow(QStringLiteral("Petal width"), Flower::petalWidthMin, Flower::petalWidthMax, degrees);
    size_ = new LookSliderRow(QStringLiteral("Petal size"), Flower::diameterMin, Flower::diameterMax, whole);
    hole_ = new LookSliderRow(QStringLiteral("Center hole"), Flower::centerHoleMin, Flower::centerHoleMax, whole);
    size_->setHeaderFont(PetalEditorStyle::body());
    hole_->setHeaderFont(PetalEditorStyle::body());
    scroll_ = new LookSliderRow(QStringLiteral("Scroll sensitivity"), 0, 1, sensitivity,
                                QStringLiteral("How easily the wheel cycles actions inside the hovered leaf."));
    scroll_->setEndCaptions(QStringLiteral("Low"), QStringLiteral("High"));
    for (QWidget* row : {static_cast<QWidget*>(rotation_), static_cast<QWidget*>(width_),
                         static_cast<QWidget*>(size_), static_cast<QWidget*>(hole_), static_cast<QWidget*>(scroll_)})
        column->addWidget(row);

    PetalEditorFlower& flower = editor_.flower();
    connect(layout_, &SegmentedPicker::chosen, this, [&flower](int index) {
        flower.applyLayoutMode(index == 1 ? PetalLayoutMode::custom : PetalLayoutMode::even);
    });
    connect(rotation_, &LookSliderRow::valueEdited, this, [&flower](double v) { flower.setRotation(v); });
    connect(width_, &LookSliderRow::valueEdited, this, [&flower](double v) { flower.setPetalWidth(v); });
    connect(size_, &LookSliderRow::valueEdited, this, [&flower](double v) { flower.setDiameter(v); });
    connect(hole_, &LookSliderRow::valueEdited, this, [&flower](double v) { flower.setCenterHole(v); });
    connect(scroll_, &LookSliderRow::valueEdited, this, [&flower](double v) { flower.applyScrollSensitivity(v); });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalSizeSection::refresh);
    refresh();
}

void PetalSizeSection::refresh()
{
    const auto& draft = editor_.draft();
    const bool custom = draft && draft->appearance.layoutMode == PetalLayoutMode::custom;
    layout_->setCurrentIndex(custom ? 1 : 0);
    explanation_->setText(custom ? customText : evenText);
    rotation_->setVisible(!custom);
    width_->setVisible(custom);

    // Without a draft the controls show a new Petal's values.
    static const PetalDefinition none;
    const PetalDefinition& shown = draft ? *draft : none;
    rotation_->setValue(shown.appearance.rotationDegrees);
    width_->setValue(shown.appearance.leafSpanDegrees);
    size_->setValue(shown.layout.diameter);
    hole_->setValue(shown.layout.deadZoneDiameter);
    scroll_->setValue(editor_.flower().scrollSensitivity());
}

}  // namespace vantrel
