#include "Petal/Editor/PetalCursorHighlightEditor.h"

#include "Petal/Editor/LookColorRow.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/ScreenToolRows.h"
#include "Petal/Editor/StepperRow.h"
#include "Petal/Editor/PetalToggle.h"
#include "Petal/Runtime/PetalScreenTools.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
using Value = PetalScreenToolSettings::Value;
using Flag = PetalScreenToolSettings::Flag;
}  // namespace

PetalCursorHighlightEditor::PetalCursorHighlightEditor(PetalEditorController& editor, QWidget* parent)
    : PetalScreenToolEditor(editor, parent)
{
    setObjectName(QStringLiteral("Cursor Highlight"));
    QVBoxLayout* c = column();
    c->addWidget(ScreenToolRows::heading(QStringLiteral("Cursor Highlight")));
    addColorRow(QStringLiteral("Ring color"));
    size_ = ScreenToolRows::slider(QStringLiteral("Size"), Value::ringDiameter, ScreenToolRows::whole, *this);
    line_ = ScreenToolRows::slider(QStringLiteral("Line"), Value::ringLineWidth, ScreenToolRows::oneDecimal, *this);
    duration_ =
        ScreenToolRows::slider(QStringLiteral("Duration"), Value::ringDuration, ScreenToolRows::seconds, *this);
    const PetalScreenToolSettings::Range pulses = PetalScreenToolSettings::range(Value::ringPulses);
    pulses_ = new StepperRow(QStringLiteral("Pulses"), static_cast<int>(pulses.minimum), static_cast<int>(pulses.maximum));
    follow_ = ScreenToolRows::toggle(QStringLiteral("Follow cursor while animating"), Flag::ringFollowsCursor, *this);
    onClick_ = ScreenToolRows::toggle(QStringLiteral("Animate only when I click"), Flag::ringAnimatesOnClick, *this);
    stays_ = ScreenToolRows::toggle(QStringLiteral("Keep visible until turned off"), Flag::ringStaysOn, *this);
    for (QWidget* row : std::initializer_list<QWidget*>{size_, line_, duration_, pulses_, follow_, onClick_, stays_})
        c->addWidget(row);
    QAbstractButton* preview = addPreviewButton(QStringLiteral("Preview"), "play.circle");

    connect(colorRow(), &LookColorRow::colorPicked, this,
            [this](const QColor& color) { entries().setRingColor(leafID(), entryID(), PetalColorRGB(color)); });
    connect(pulses_, &StepperRow::valueEdited, this, [this](long long count) {
        entries().setScreenToolValue(leafID(), entryID(), Value::ringPulses, static_cast<double>(count));
    });
    // The ring as the editor shows it, changes of a moment ago included.
    connect(preview, &QAbstractButton::clicked, this, [this] { PetalScreenTools::shared().showCursorHighlight(shown_); });
}

void PetalCursorHighlightEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* ring = entry.target.get<PetalCursorHighlightConfig>();
    if (!ring) return;
    shown_ = *ring;
    colorRow()->setColor(ring->color.color());
    size_->setValue(ring->diameter);
    line_->setValue(ring->lineWidth);
    duration_->setValue(ring->durationSeconds);
    pulses_->setValue(ring->pulseCount);
    follow_->setChecked(ring->followCursor);
    onClick_->setChecked(ring->animateOnClick);
    stays_->setChecked(ring->staysUntilToggledOff);
}

}  // namespace vantrel
