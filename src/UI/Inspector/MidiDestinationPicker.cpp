#include "UI/Inspector/MidiDestinationPicker.h"

#include "Actions/MidiSender.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The row value of "All Destinations"; endpoint ids are 32-bit unsigned.
constexpr qint64 allDestinations = -1;

}  // namespace

MidiDestinationPicker::MidiDestinationPicker(MidiSender& sender, QWidget* parent)
    : QWidget(parent),
      sender_(sender),
      picker_(new MenuPicker(this)),
      refresh_(new ReadableBorderedButton(QStringLiteral("Refresh"), this))
{
    QVBoxLayout* column = EditorParts::column(this, 4);
    column->addWidget(EditorParts::caption(QStringLiteral("MIDI Destination"), 10, true));
    picker_->setAccessibleName(QStringLiteral("MIDI destination"));
    picker_->setPlaceholderText(QStringLiteral("Unavailable destination"));
    column->addWidget(picker_);
    refresh_->setFont(VTTheme::systemFont(10));
    refresh_->setAccessibleName(QStringLiteral("Refresh MIDI destinations"));
    column->addLayout(EditorParts::leadingRow(refresh_));

    rebuildRows();
    connect(picker_, &MenuPicker::valueChosen, this, [this](const QVariant& value) {
        const qint64 chosen = value.toLongLong();
        emit destinationChosen(chosen == allDestinations ? std::nullopt
                                                         : std::optional<std::uint32_t>(static_cast<std::uint32_t>(chosen)));
    });
    connect(refresh_, &QAbstractButton::clicked, &sender_, &MidiSender::refreshDestinations);
    connect(&sender_, &MidiSender::destinationNamesChanged, this, &MidiDestinationPicker::rebuildRows);
}

std::vector<std::uint32_t> MidiDestinationPicker::storedList(std::optional<std::uint32_t> chosen)
{
    return chosen ? std::vector<std::uint32_t>{*chosen} : std::vector<std::uint32_t>{};
}

void MidiDestinationPicker::showDestinations(const std::vector<std::uint32_t>& destinations)
{
    shown_ = destinations;
    picker_->showValue(destinations.empty() ? allDestinations : static_cast<qint64>(destinations.front()));
}

void MidiDestinationPicker::rebuildRows()
{
    picker_->clear();
    picker_->addItem(QStringLiteral("All Destinations"), allDestinations);
    for (const MidiSender::DestinationEntry& entry : sender_.getDestinationList())
        picker_->addItem(QString::fromStdString(entry.name), static_cast<qint64>(entry.id));
    showDestinations(shown_);
}

}  // namespace vantrel
