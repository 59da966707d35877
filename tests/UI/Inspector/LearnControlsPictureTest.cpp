#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/LearnMouseMoveButton.h"
#include "UI/Inspector/LearnMousePositionButton.h"
#include "UI/Inspector/MidiDropdownField.h"
#include "UI/Inspector/ModifierFlagsToggles.h"

#include "Core/ModifierFlags.h"
#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Support/RenderToPng.h"
#include "UI/VTPanelStyle.h"
#include "UI/VTTheme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <numeric>

namespace vantrel {
namespace {

// An inspector-like card behind the controls.
class Card final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), VTTheme::bg());
        VTPanelStyle().paint(painter, QRectF(rect()).adjusted(12, 12, -12, -16));
    }
};

QLabel* caption(const QString& text, QWidget* parent, bool muted = false)
{
    auto* label = new QLabel(text, parent);
    label->setFont(VTTheme::systemFont(11, QFont::DemiBold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, muted ? VTTheme::textMuted() : VTTheme::textMain());
    label->setPalette(palette);
    return label;
}

QString hexByte(std::uint8_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// docs/learn-controls.png: every control idle and, beside it, listening.
TEST(LearnControlsPicture, IdleAndListening)
{
    const auto previousSink = ConsoleLog::setSink([](const std::string&) {});
    MemoryGlobalInputSource input;
    MemoryMidiInputSystem midi;
    MidiManager manager(midi, 0);

    Card card;
    auto* grid = new QGridLayout(&card);
    grid->setContentsMargins(32, 28, 32, 34);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    grid->addWidget(caption(QStringLiteral("Idle"), &card, true), 0, 1);
    grid->addWidget(caption(QStringLiteral("Listening"), &card, true), 0, 2);

    int row = 1;
    const auto addPair = [&](const QString& title, ListeningButton* idle, ListeningButton* listening) {
        grid->addWidget(caption(title, &card), row, 0);
        grid->addWidget(idle, row, 1, Qt::AlignLeft);
        grid->addWidget(listening, row, 2, Qt::AlignLeft);
        listening->startListening();
        EXPECT_TRUE(listening->isListening()) << title.toStdString();
        ++row;
    };
    addPair(QStringLiteral("Key combination"), new LearnKeyboardButton(input, &card),
            new LearnKeyboardButton(input, &card));
    addPair(QStringLiteral("MIDI message"), new LearnMidiButton(manager, &card), new LearnMidiButton(manager, &card));
    addPair(QStringLiteral("Click at position"), new LearnMousePositionButton(input, &card),
            new LearnMousePositionButton(input, &card));
    addPair(QStringLiteral("Move to position"), new LearnMouseMoveButton(input, &card),
            new LearnMouseMoveButton(input, &card));

    std::vector<std::uint8_t> statuses{0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0};
    std::vector<std::uint8_t> data(128);
    std::iota(data.begin(), data.end(), 0);
    auto* status = new MidiDropdownField(QStringLiteral("Status"), statuses, &hexByte, &card);
    status->setValue(0x90);
    auto* data1 = new MidiDropdownField(QStringLiteral("Data1"), data, {}, &card);
    data1->setValue(60);
    grid->addWidget(caption(QStringLiteral("MIDI value fields"), &card), row, 0);
    grid->addWidget(status, row, 1);
    grid->addWidget(data1, row, 2);
    ++row;

    grid->addWidget(caption(QStringLiteral("Modifier keys"), &card), row, 0);
    grid->addWidget(new ModifierFlagsToggles(0, &card), row, 1);
    grid->addWidget(new ModifierFlagsToggles(ModifierFlags::command | ModifierFlags::shift, &card), row, 2);

    card.resize(card.sizeHint().expandedTo(QSize(560, 0)));
    card.show();
    const QImage image = test::renderToPng(card, QStringLiteral("learn-controls"));
    EXPECT_FALSE(image.isNull());
    ConsoleLog::setSink(previousSink);
}

}  // namespace
}  // namespace vantrel
