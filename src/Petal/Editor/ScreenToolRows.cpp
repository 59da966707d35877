#include "Petal/Editor/ScreenToolRows.h"

#include "Petal/Editor/LookSliderRow.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalTargetEditor.h"
#include "Petal/Editor/PetalToggle.h"

#include <QLabel>

namespace vantrel::ScreenToolRows {

QWidget* heading(const QString& text) { return PetalEditorStyle::mutedLabel(text, PetalEditorStyle::caption()); }

QWidget* note(const QString& text, bool smaller)
{
    return PetalEditorStyle::wrappingNote(text, smaller ? PetalEditorStyle::caption2() : PetalEditorStyle::caption());
}

LookSliderRow* slider(const QString& title, PetalScreenToolSettings::Value value, QString (*readout)(double),
                      PetalTargetEditor& owner)
{
    const PetalScreenToolSettings::Range range = PetalScreenToolSettings::range(value);
    auto* row = new LookSliderRow(title, range.minimum, range.maximum, readout);
    QObject::connect(row, &LookSliderRow::valueEdited, &owner, [&owner, value](double number) {
        owner.entries().setScreenToolValue(owner.leafID(), owner.entryID(), value, number);
    });
    return row;
}

PetalToggle* toggle(const QString& title, PetalScreenToolSettings::Flag flag, PetalTargetEditor& owner)
{
    auto* toggle = new PetalToggle(title);
    QObject::connect(toggle, &QAbstractButton::clicked, &owner, [&owner, flag](bool on) {
        owner.entries().setScreenToolFlag(owner.leafID(), owner.entryID(), flag, on);
    });
    return toggle;
}

QString whole(double value) { return QString::fromStdString(PetalScreenToolSettings::wholeText(value)); }
QString oneDecimal(double value) { return QString::fromStdString(PetalScreenToolSettings::oneDecimalText(value)); }
QString seconds(double value) { return QString::fromStdString(PetalScreenToolSettings::secondsText(value)); }
QString magnification(double value)
{
    return QString::fromStdString(PetalScreenToolSettings::magnificationText(value));
}

}  // namespace vantrel::ScreenToolRows
