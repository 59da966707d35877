#include "UI/Inspector/MidiSourcePicker.h"

#include "Core/MidiDescriptor.h"
#include "Input/MidiManager.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/ThemedLabel.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

MidiSourcePicker::MidiSourcePicker(MidiManager& manager, QWidget* parent)
    : QWidget(parent),
      manager_(manager),
      menu_(new MenuPicker),
      empty_(new ThemedLabel(QStringLiteral("No MIDI devices detected"), 11, QFont::Normal, ThemedLabel::Ink::muted))
{
    QVBoxLayout* column = Parts::column(this, 0);
    column->addWidget(empty_);
    menu_->setObjectName(QStringLiteral("midiSource"));
    menu_->setAccessibleName(QStringLiteral("MIDI input"));
    menu_->setMaximumWidth(240);
    menu_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    column->addWidget(menu_);

    connect(menu_, &QComboBox::activated, this, [this](int index) {
        sourceID_ = menu_->itemData(index).toInt();
        showSourceID();
        emit sourceChosen(sourceID_);
    });
    connect(&manager_, &MidiManager::sourcesChanged, this, &MidiSourcePicker::rebuild);
    rebuild();
}

void MidiSourcePicker::setSourceID(std::int32_t sourceID)
{
    sourceID_ = sourceID;
    showSourceID();
}

void MidiSourcePicker::rebuild()
{
    const QSignalBlocker quiet(menu_);
    menu_->clear();
    menu_->addItem(QStringLiteral("Any Input"), MidiDescriptor::anySourceID);
    for (const MidiSourceInfo& source : manager_.sourceInfos())
        menu_->addItem(QString::fromStdString(source.name), source.uniqueID);
    const bool none = manager_.sourceInfos().empty();
    empty_->setVisible(none);
    menu_->setVisible(!none);
    showSourceID();
}

void MidiSourcePicker::showSourceID()
{
    const QSignalBlocker quiet(menu_);
    const int index = menu_->findData(sourceID_);
    // A source that is not plugged in keeps its id; the menu says so.
    menu_->setPlaceholderText(index < 0 ? QStringLiteral("Not connected (ID %1)").arg(sourceID_) : QString());
    menu_->setCurrentIndex(index);
}

}  // namespace vantrel
