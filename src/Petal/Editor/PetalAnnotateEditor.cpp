#include "Petal/Editor/PetalAnnotateEditor.h"

#include "Petal/Editor/LookColorRow.h"
#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/ScreenToolRows.h"
#include "Petal/Editor/PetalToggle.h"
#include "Petal/Runtime/PetalScreenTools.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace vantrel {

PetalAnnotateEditor::PetalAnnotateEditor(PetalEditorController& editor, QWidget* parent)
    : PetalScreenToolEditor(editor, parent)
{
    setObjectName(QStringLiteral("Annotate Screen"));
    QVBoxLayout* c = column();
    c->addWidget(ScreenToolRows::heading(QStringLiteral("Annotate Screen")));
    c->addWidget(
        ScreenToolRows::note(QStringLiteral("The annotation palette supplies Pen, Box, Text, Eraser, Clear, and Done."),
                             false));
    addColorRow(QStringLiteral("Mark color"));
    line_ = ScreenToolRows::slider(QStringLiteral("Line"), PetalScreenToolSettings::Value::markLineWidth,
                                   ScreenToolRows::whole, *this);
    c->addWidget(line_);
    persists_ = ScreenToolRows::toggle(QStringLiteral("Keep marks after Escape"),
                                       PetalScreenToolSettings::Flag::marksPersist, *this);
    c->addWidget(persists_);
    QAbstractButton* preview = addPreviewButton(QStringLiteral("Preview / Edit"), "pencil.and.outline");
    c->addWidget(
        ScreenToolRows::note(QStringLiteral("Use the floating palette; Escape also finishes annotation."), true));

    connect(colorRow(), &LookColorRow::colorPicked, this, [this](const QColor& color) {
        entries().setMarkColor(leafID(), entryID(), PetalScreenToolSettings::markColor(color));
    });
    connect(preview, &QAbstractButton::clicked, this, [this] { PetalScreenTools::shared().showAnnotation(shown_); });
}

void PetalAnnotateEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* marks = entry.target.get<PetalAnnotateConfig>();
    if (!marks) return;
    shown_ = *marks;
    colorRow()->setColor(marks->color.color());
    line_->setValue(marks->lineWidth);
    persists_->setChecked(marks->persistsWhenEditingEnds);
}

}  // namespace vantrel
