#include "Petal/Editor/PetalAnnotateEditor.h"

#include "Petal/Editor/LookColorRow.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/ScreenToolRows.h"
#include "Petal/Editor/PetalToggle.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ColorPickerButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

PetalAnnotateEditor::PetalAnnotateEditor(PetalEditorController& editor, QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Annotate Screen"));
    QVBoxLayout* c = column();
    c->addWidget(ScreenToolRows::heading(QStringLiteral("Annotate Screen")));
    c->addWidget(
        ScreenToolRows::note(QStringLiteral("The annotation palette supplies Pen, Eraser, Clear, and Done."), false));
    color_ = new LookColorRow(QStringLiteral("Mark color"));
    c->addWidget(color_);
    line_ = ScreenToolRows::slider(QStringLiteral("Line"), PetalScreenToolSettings::Value::markLineWidth,
                                   ScreenToolRows::whole, *this);
    c->addWidget(line_);
    persists_ = ScreenToolRows::toggle(QStringLiteral("Keep marks after Escape"),
                                       PetalScreenToolSettings::Flag::marksPersist, *this);
    c->addWidget(persists_);
    auto* preview = new ReadableBorderedButton(QStringLiteral("Preview / Edit"));
    preview->setObjectName(QStringLiteral("Preview / Edit"));
    preview->setSymbol("pencil.and.outline");
    preview_ = preview;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addStretch();
    c->addLayout(buttons);
    c->addWidget(
        ScreenToolRows::note(QStringLiteral("Use the floating palette; Escape also finishes annotation."), true));

    connect(color_, &LookColorRow::colorPicked, this, [this](const QColor& color) {
        entries().setMarkColor(leafID(), entryID(), PetalScreenToolSettings::markColor(color));
    });
    connect(preview_, &QAbstractButton::clicked, this, [this] { PetalScreenTools::shared().showAnnotation(shown_); });
}

ColorPickerButton* PetalAnnotateEditor::colorWell() const { return color_->well(); }

void PetalAnnotateEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* marks = entry.target.get<PetalAnnotateConfig>();
    if (!marks) return;
    shown_ = *marks;
    color_->setColor(marks->color.color());
    line_->setValue(marks->lineWidth);
    persists_->setChecked(marks->persistsWhenEditingEnds);
}

}  // namespace vantrel
