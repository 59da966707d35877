#include "UI/Inspector/MouseTriggerEditor.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Inspector/ModifierSection.h"
#include "UI/SegmentedPicker.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

constexpr std::int64_t rightButton = 1;

QString holdText(double seconds) { return QString::asprintf("%.2f", seconds); }

// The pickers' tag of a stored button; -1 (no entry) for numbers far beyond
// any button, which must not wrap onto one.
int buttonTag(std::int64_t buttonNumber) { return buttonNumber >= 0 && buttonNumber < 64 ? static_cast<int>(buttonNumber) : -1; }

}  // namespace

MouseTrigger MouseTriggerEditor::written(std::int64_t buttonNumber, std::uint64_t modifiers, double holdSeconds)
{
    if (buttonNumber == rightButton && !(holdSeconds > 0)) holdSeconds = MouseTrigger::defaultHoldSeconds;
    return MouseTrigger{buttonNumber, modifiers, holdSeconds};
}

MouseTriggerEditor::MouseTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                                       QWidget* parent)
    : TriggerInputEditor(node, editing, slot, parent),
      holdRow_(new QWidget),
      hold_(Parts::numberField(NumberTextField::NumberKind::decimalNumber, 70, QStringLiteral("Hold time"), &holdText)),
      modifiers_(new ModifierSection)
{
    QVBoxLayout* column = Parts::column(this, 8);
    if (slot == TriggerSlot::plain) {
        menu_ = new MenuPicker;
        menu_->setObjectName(QStringLiteral("mouseButton"));
        menu_->setMinimumWidth(170);
        menu_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        menu_->addItem(QStringLiteral("Right (Secondary)"), 1);
        for (int button = 2; button <= 4; ++button)
            menu_->addItem(QStringLiteral("Other Button %1").arg(button), button);
        column->addWidget(menu_, 0, Qt::AlignLeft);
        connect(menu_, &QComboBox::activated, this,
                [this](int index) { chooseButton(menu_->itemData(index).toInt()); });
    } else {
        // Segments 0, 1, 2 are the buttons of those numbers.
        segments_ = new SegmentedPicker({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")});
        segments_->setFont(VTTheme::systemFont(11));
        segments_->setAccessibleName(QStringLiteral("Mouse button"));
        column->addWidget(segments_);
        connect(segments_, &SegmentedPicker::chosen, this, [this](int button) {
            if (button == shown_.buttonNumber) return;
            HapticFeedback::selection();
            chooseButton(button);
        });
    }

    QVBoxLayout* holdColumn = Parts::column(holdRow_, 4);
    QHBoxLayout* holdLine = Parts::row(8);
    holdLine->addWidget(Parts::fieldLabel(QStringLiteral("Hold (sec)")));
    holdLine->addWidget(hold_);
    holdLine->addStretch(1);
    holdColumn->addLayout(holdLine);
    if (slot == TriggerSlot::plain) {
        note_ = Parts::note(QStringLiteral("Short click still opens the normal context menu."));
        holdColumn->addWidget(note_);
    }
    column->addWidget(holdRow_);
    column->addWidget(modifiers_);

    connect(hold_, &EditableNumberTextField::valueEdited, this, [this](double seconds) {
        const double limited = std::clamp(seconds, MouseTrigger::minHoldSeconds, MouseTrigger::maxHoldSeconds);
        write(written(shown_.buttonNumber, shown_.modifiers, limited));
    });
    connect(modifiers_, &ModifierSection::modifiersEdited, this, [this](std::uint64_t flags) {
        write(written(shown_.buttonNumber, flags, shown_.holdSeconds));
    });
    refresh(node);
}

void MouseTriggerEditor::chooseButton(std::int64_t buttonNumber)
{
    double hold = shown_.holdSeconds;
    // The plain trigger's menu: the right button holds at least the default
    // time, the other buttons fire on the press.
    if (slot() == TriggerSlot::plain)
        hold = buttonNumber == rightButton ? std::max(MouseTrigger::defaultHoldSeconds, hold) : 0;
    write(written(buttonNumber, shown_.modifiers, hold));
}

void MouseTriggerEditor::refresh(const GraphNode& node)
{
    const TriggerDescriptor* descriptor = descriptorIn(node);
    if (!descriptor || !descriptor->mouse()) return;
    shown_ = *descriptor->mouse();
    if (menu_) {
        const QSignalBlocker quiet(menu_);
        const int index = menu_->findData(buttonTag(shown_.buttonNumber));
        menu_->setPlaceholderText(index < 0 ? QStringLiteral("Button %1").arg(shown_.buttonNumber) : QString());
        menu_->setCurrentIndex(index);
    }
    if (segments_) segments_->setCurrentIndex(buttonTag(shown_.buttonNumber));
    holdRow_->setVisible(shown_.buttonNumber == rightButton || shown_.holdSeconds > 0);
    hold_->setValue(shown_.holdSeconds > 0 ? shown_.holdSeconds : MouseTrigger::defaultHoldSeconds);
    modifiers_->setModifiers(shown_.modifiers);
}

}  // namespace vantrel
