#include "Petal/Editor/PetalZoomToCursorEditor.h"

#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/ScreenToolRows.h"
#include "Petal/Editor/PetalToggle.h"
#include "UI/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {
using Value = PetalScreenToolSettings::Value;
using Shape = PetalZoomToCursorConfig::LensShape;
}  // namespace

PetalZoomToCursorEditor::PetalZoomToCursorEditor(PetalEditorController& editor, QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Zoom to Cursor"));
    QVBoxLayout* c = column();
    c->addWidget(ScreenToolRows::heading(QStringLiteral("Zoom to Cursor")));
    c->addWidget(ScreenToolRows::note(QStringLiteral("The lens reads the screen through the X server; in an X11 "
                                                     "session it needs no permission. In a Wayland session it "
                                                     "cannot read the screen."),
                                      true));
    auto* shapeRow = new QHBoxLayout;
    shapeRow->setSpacing(8);
    shapeRow->addWidget(PetalEditorStyle::label(QStringLiteral("Lens"), PetalEditorStyle::body()));
    shape_ = new SegmentedPicker({QStringLiteral("Rounded Box"), QStringLiteral("Circle")});
    shape_->setObjectName(QStringLiteral("Lens"));
    shapeRow->addWidget(shape_, 1);
    c->addLayout(shapeRow);
    magnification_ = ScreenToolRows::slider(QStringLiteral("Magnification"), Value::lensMagnification,
                                            ScreenToolRows::magnification, *this);
    width_ = ScreenToolRows::slider(QStringLiteral("Box width"), Value::lensWidth, ScreenToolRows::whole, *this);
    height_ = ScreenToolRows::slider(QStringLiteral("Box height"), Value::lensHeight, ScreenToolRows::whole, *this);
    stays_ = ScreenToolRows::toggle(QStringLiteral("Keep visible until turned off"),
                                    PetalScreenToolSettings::Flag::lensStaysOn, *this);
    for (QWidget* row : std::initializer_list<QWidget*>{magnification_, width_, height_, stays_}) c->addWidget(row);

    connect(shape_, &SegmentedPicker::chosen, this, [this](int index) {
        entries().setLensShape(leafID(), entryID(), index == 1 ? Shape::circle : Shape::roundedRectangle);
    });
}

void PetalZoomToCursorEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* lens = entry.target.get<PetalZoomToCursorConfig>();
    if (!lens) return;
    shape_->setCurrentIndex(lens->lensShape == Shape::circle ? 1 : 0);
    magnification_->setValue(lens->magnification);
    width_->setValue(lens->width);
    height_->setValue(lens->height);
    stays_->setChecked(lens->staysUntilToggledOff);
}

}  // namespace vantrel
