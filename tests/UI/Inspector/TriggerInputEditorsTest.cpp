#include "UI/Inspector/TriggerEditorFixture.h"

#include "Core/ModifierFlags.h"
#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "UI/Inspector/CancelGestureTriggerEditor.h"
#include "UI/Inspector/CancelKeyboardTriggerEditor.h"
#include "UI/Inspector/CancelMidiTriggerEditor.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditableOptionalNumberTextField.h"
#include "UI/Inspector/GestureTriggerEditor.h"
#include "UI/Inspector/InspectorSectionStack.h"
#include "UI/Inspector/InspectorSectionView.h"
#include "UI/Inspector/GestureTypePicker.h"
#include "UI/Inspector/MenuPicker.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/KeyNameLabel.h"
#include "UI/Inspector/KeyboardTriggerEditor.h"
#include "UI/Inspector/LearnGestureButton.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/MidiDropdownField.h"
#include "UI/Inspector/MidiSourcePicker.h"
#include "UI/Inspector/MidiTriggerEditor.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "UI/Inspector/ModifierSection.h"
#include "UI/Inspector/MouseTriggerEditor.h"
#include "UI/Inspector/TriggerTypePicker.h"
#include "UI/SegmentedPicker.h"
#include "UI/ThemedLabel.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QWheelEvent>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;
using Slot = TriggerSlot;
using Type = MagicMouseGestureType;

constexpr Slot memberSlots[] = {Slot::plain, Slot::cycle, Slot::sequence};

const char* slotName(Slot slot)
{
    switch (slot) {
    case Slot::plain: return "plain";
    case Slot::cycle: return "cycle";
    case Slot::sequence: return "sequence";
    case Slot::cancel: return "cancel";
    }
    return "";
}

// A node whose `slot` holds `input`: a plain, cycle or sequence trigger, or
// a sequence with a key trigger and `input` as its cancel trigger.
NodeKind nodeWith(Slot slot, TriggerDescriptor input)
{
    switch (slot) {
    case Slot::plain: return TriggerDefinition{input, "Pad", std::string("org.example.app")};
    case Slot::cycle:
        return CycleTriggerDefinition{input, "Cycle", CycleTriggerDefinition::CycleDirection::alternate,
                                      std::string("org.example.app")};
    case Slot::sequence: return SequenceTriggerDefinition(input, "Seq", 3, 2.0, std::nullopt, KeyCombo{53, 0});
    case Slot::cancel: return SequenceTriggerDefinition(KeyCombo{1, 0}, "Seq", 3, 2.0, std::nullopt, input);
    }
    return TriggerDefinition{input, "Pad", std::nullopt};
}

// Types into a MIDI byte field as a user does and ends with Return.
void typeByte(MidiDropdownField* field, const QString& text)
{
    QLineEdit* edit = field->comboBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void choose(QComboBox* menu, const QString& text)
{
    const int index = menu->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    menu->setCurrentIndex(index);
    emit menu->activated(index);
}

std::vector<QString> entries(const QComboBox* menu)
{
    std::vector<QString> texts;
    for (int i = 0; i < menu->count(); ++i) texts.push_back(menu->itemText(i));
    return texts;
}

MemoryMidiInputSystem& midiInput() { return dynamic_cast<MemoryMidiInputSystem&>(Platform::midiInput()); }

void plugIn(std::vector<MidiSource> sources)
{
    midiInput().listedSources = std::move(sources);
    MidiManager::shared().refreshSources();
}

// --- Shared widgets --------------------------------------------------------

TEST(ModifierSection, FlipsOneFlagAndPassesEveryOtherBitThrough)
{
    auto recorder = std::make_unique<MemoryHapticPerformer>();
    MemoryHapticPerformer* haptics = recorder.get();
    Platform::setHaptics(std::move(recorder));
    ModifierSection section(M::option | M::capsLock);
    QSignalSpy edited(&section, &ModifierSection::modifiersEdited);

    std::vector<QString> labels;
    for (const auto& toggle : ModifierFlagsToggles::togglesWithFunction)
        labels.push_back(section.toggles()->button(toggle.flag)->accessibleName());
    EXPECT_EQ(labels, (std::vector<QString>{"Ctrl modifier", "Shift modifier", "Alt modifier", "Super modifier", "fn modifier"}));
    EXPECT_TRUE(section.toggles()->button(M::option)->isSet());

    QTest::mouseClick(section.toggles()->button(M::command), Qt::LeftButton);
    QTest::mouseClick(section.toggles()->button(M::option), Qt::LeftButton);
    QTest::mouseClick(section.toggles()->button(M::function), Qt::LeftButton);
    ASSERT_EQ(edited.size(), 3);
    EXPECT_EQ(edited[0][0].toULongLong(), 0x190000u);  // ⌘ on option + caps lock
    EXPECT_EQ(edited[1][0].toULongLong(), M::capsLock);
    EXPECT_EQ(edited[2][0].toULongLong(), M::option | M::capsLock | M::function);
    EXPECT_EQ(section.modifiers(), M::option | M::capsLock) << "shown only when set";
    EXPECT_EQ(haptics->played.size(), 3u);

    // Assistive tools hear which toggles are on, also after new flags are shown.
    EXPECT_EQ(section.button(M::option)->accessibleDescription(), "On");
    EXPECT_EQ(section.button(M::command)->accessibleDescription(), "Off");
    section.setModifiers(M::command);
    EXPECT_EQ(section.button(M::option)->accessibleDescription(), "Off");
    EXPECT_EQ(section.button(M::command)->accessibleDescription(), "On");
    Platform::setHaptics(nullptr);
}

// --- MIDI --------------------------------------------------------------------

TEST_F(TriggerEditorTest, MidiStatusAndDataBytesAreTypedOrChosenWithFeedback)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MidiDescriptor{0, 0x90, 60, 10, 100}));
        select(id);
        auto* editor = input<MidiTriggerEditor>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->statusField()->comboBox()->currentText(), QStringLiteral("0x90"));
        EXPECT_EQ(editor->statusField()->comboBox()->count(), 128);
        EXPECT_EQ(editor->statusField()->comboBox()->itemText(0), QStringLiteral("0x80"));
        EXPECT_EQ(editor->statusField()->comboBox()->itemText(127), QStringLiteral("0xFF"));

        haptics->played.clear();
        typeByte(editor->statusField(), QStringLiteral("0xb3"));
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(MidiDescriptor{0, 0xB3, 60, 10, 100}));
        typeByte(editor->statusField(), QStringLiteral("64"));  // 0x40 is no status byte
        EXPECT_EQ(inSlot(id, slot)->midi()->status, 0xB3);
        typeByte(editor->data1Field(), QStringLiteral("0x40"));
        EXPECT_EQ(inSlot(id, slot)->midi()->data1, 64);
        typeByte(editor->data1Field(), QStringLiteral("200"));  // beyond the data bytes
        EXPECT_EQ(inSlot(id, slot)->midi()->data1, 64);
        EXPECT_EQ(feedbackCount(), 2u) << "one feedback for each byte written";

        const QComboBox* status = editor->statusField()->comboBox();
        EXPECT_EQ(status->accessibleName(), QStringLiteral("MIDI status"));
        EXPECT_EQ(editor->data1Field()->comboBox()->accessibleName(),
                  slot == Slot::sequence ? QString() : QStringLiteral("MIDI data 1"));
        // Everything else of the node stays as it was.
        if (slot == Slot::cycle) {
            EXPECT_EQ(cycleDefinition(id).direction, CycleTriggerDefinition::CycleDirection::alternate);
            EXPECT_EQ(cycleDefinition(id).appScope, "org.example.app");
        }
        if (slot == Slot::sequence) {
            EXPECT_EQ(sequenceDefinition(id).cancelTrigger, TriggerDescriptor(KeyCombo{53, 0}));
        }
        if (slot == Slot::plain) {
            EXPECT_EQ(node(id).kind.get<TriggerDefinition>()->appScope, "org.example.app");
        }
    }
}

TEST_F(TriggerEditorTest, PlainMidiRangeDropdownsShowAbsentBoundsAsTheEndsAndStoreChoices)
{
    const NodeID id = add(nodeWith(Slot::plain, MidiDescriptor{0, 0x90, 60}));
    select(id);
    auto* editor = input<MidiTriggerEditor>();
    EXPECT_EQ(editor->minimumDropdown()->comboBox()->currentText(), QStringLiteral("0"));
    EXPECT_EQ(editor->maximumDropdown()->comboBox()->currentText(), QStringLiteral("127"));
    EXPECT_EQ(editor->minimumDropdown()->comboBox()->accessibleName(), QStringLiteral("Minimum value"));
    EXPECT_EQ(editor->maximumDropdown()->comboBox()->accessibleName(), QStringLiteral("Maximum value"));

    // Passing through the fields stores nothing.
    editor->minimumDropdown()->comboBox()->lineEdit()->setFocus();
    typeByte(editor->maximumDropdown(), QStringLiteral("127"));
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(MidiDescriptor{0, 0x90, 60}));

    haptics->played.clear();
    choose(editor->minimumDropdown()->comboBox(), QStringLiteral("100"));
    choose(editor->maximumDropdown()->comboBox(), QStringLiteral("20"));
    // Stored as chosen, even a range that matches no value.
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(MidiDescriptor{0, 0x90, 60, 100, 20}));
    EXPECT_EQ(feedbackCount(), 0u);
}

TEST_F(TriggerEditorTest, CycleAndSequenceMidiRangeFieldsStoreTypedBoundsAndEmptyRemovesOne)
{
    for (Slot slot : {Slot::cycle, Slot::sequence}) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MidiDescriptor{0, 0x90, 60, std::nullopt, 90}));
        select(id);
        auto* editor = input<MidiTriggerEditor>();
        EXPECT_EQ(editor->minimumField()->text(), QString());
        EXPECT_EQ(editor->minimumField()->placeholderText(), QStringLiteral("min"));
        EXPECT_EQ(editor->maximumField()->text(), QStringLiteral("90"));
        EXPECT_EQ(editor->minimumField()->accessibleName(),
                  slot == Slot::cycle ? QStringLiteral("Minimum value") : QString());

        QTest::keyClicks(editor->minimumField(), "200");  // 2, 20, 200: a byte, though above 127
        EXPECT_EQ(inSlot(id, slot)->midi()->valueMin, 200);
        paste(editor->maximumField(), QString());
        EXPECT_EQ(inSlot(id, slot)->midi()->valueMax, std::nullopt);
        for (const char* unreadable : {"abc", "256", "inf", "nan", "-1"}) {
            paste(editor->minimumField(), QString::fromLatin1(unreadable));
            EXPECT_EQ(inSlot(id, slot)->midi()->valueMin, 200) << unreadable;
            EXPECT_EQ(editor->minimumField()->text(), QString::fromLatin1(unreadable)) << "kept as typed";
        }
        EXPECT_EQ(inSlot(id, slot)->midi()->status, 0x90);
    }
}

TEST_F(TriggerEditorTest, MidiSourcePickerListsTheManagersSourcesAndFollowsDevices)
{
    plugIn({{21, "beta", 2002}, {22, "Alpha", 1001}});
    const NodeID id = add(nodeWith(Slot::plain, MidiDescriptor{0, 0x90, 60}));
    select(id);
    MidiSourcePicker* picker = input<MidiTriggerEditor>()->sourcePicker();
    EXPECT_EQ(entries(picker->menu()), (std::vector<QString>{"Any Input", "Alpha", "beta"}));
    EXPECT_EQ(picker->menu()->currentText(), QStringLiteral("Any Input"));
    EXPECT_FALSE(picker->emptyNote()->isVisibleTo(picker));

    haptics->played.clear();
    choose(picker->menu(), QStringLiteral("Alpha"));
    EXPECT_EQ(plainTrigger(id).midi()->sourceID, 1001) << "the source's stable id";
    choose(picker->menu(), QStringLiteral("Any Input"));
    EXPECT_EQ(plainTrigger(id).midi()->sourceID, 0);
    choose(picker->menu(), QStringLiteral("beta"));
    EXPECT_EQ(plainTrigger(id).midi()->sourceID, 2002);
    EXPECT_EQ(feedbackCount(), 0u);

    // A device comes: listed at its place, the choice kept.
    plugIn({{21, "beta", 2002}, {22, "Alpha", 1001}, {23, "Gamma", 3003}});
    EXPECT_EQ(entries(picker->menu()), (std::vector<QString>{"Any Input", "Alpha", "beta", "Gamma"}));
    EXPECT_EQ(picker->menu()->currentText(), QStringLiteral("beta"));
    // The chosen device goes: its id stays stored and shows as not connected.
    plugIn({{22, "Alpha", 1001}});
    EXPECT_EQ(picker->menu()->currentIndex(), -1);
    EXPECT_EQ(picker->menu()->placeholderText(), QStringLiteral("Not connected (ID 2002)"));
    EXPECT_EQ(plainTrigger(id).midi()->sourceID, 2002);
    // Every device gone: the note instead of the menu.
    plugIn({});
    EXPECT_TRUE(picker->emptyNote()->isVisibleTo(picker));
    EXPECT_EQ(picker->emptyNote()->text(), QStringLiteral("No MIDI devices detected"));
    EXPECT_FALSE(picker->menu()->isVisibleTo(picker));
    EXPECT_EQ(plainTrigger(id).midi()->sourceID, 2002);
    // Back again: shown as chosen.
    plugIn({{21, "beta", 2002}});
    EXPECT_EQ(picker->menu()->currentText(), QStringLiteral("beta"));
}

TEST_F(TriggerEditorTest, CancelMidiEditorShowsTheMappedLineForALearnedDevice)
{
    struct Case {
        MidiDescriptor cancel;
        const char* mapped;  // none: hidden
    };
    const Case cases[] = {
        {{12345, 0xB2, 7}, "Mapped: Ch 3 CC/Note 7"},
        {{5, 0x9F, 127}, "Mapped: Ch 16 CC/Note 127"},
        {{0, 0x90, 60}, nullptr},
    };
    for (const Case& c : cases) {
        select(add(nodeWith(Slot::cancel, c.cancel)));
        auto* editor = cancelInput<CancelMidiTriggerEditor>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->mappedLine()->isVisibleTo(editor), c.mapped != nullptr);
        if (c.mapped) {
            EXPECT_EQ(editor->mappedLine()->text(), QString::fromUtf8(c.mapped));
        }
    }
}

// The shared MIDI manager's stream as the memory backend delivers it: a
// packet from a connected source reaches the learn buttons on the main thread.
TEST_F(TriggerEditorTest, MidiLearnedInEachSlotTakesSourceStatusAndDataButKeepsTheRange)
{
    plugIn({{31, "Pads", 12345}});
    MidiManager::shared().connectToAllSources();
    for (Slot slot : {Slot::plain, Slot::cycle, Slot::sequence, Slot::cancel}) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MidiDescriptor{0, 0x90, 60, 10, 100}));
        select(id);
        auto* plainMember = slot == Slot::cancel ? nullptr : input<MidiTriggerEditor>();
        auto* cancelMember = slot == Slot::cancel ? cancelInput<CancelMidiTriggerEditor>() : nullptr;
        QAbstractButton* learn = plainMember ? static_cast<QAbstractButton*>(plainMember->learnButton())
                                             : static_cast<QAbstractButton*>(cancelMember->learnButton());
        haptics->played.clear();
        QTest::mouseClick(learn, Qt::LeftButton);
        midiInput().deliver(31, {0xB2, 7, 99});
        ASSERT_TRUE(waitFor([&] { return inSlot(id, slot)->midi()->status == 0xB2; }));
        // The cancel trigger takes the message whole, so it has no range.
        const MidiDescriptor expected = slot == Slot::cancel ? MidiDescriptor{12345, 0xB2, 7}
                                                             : MidiDescriptor{12345, 0xB2, 7, 10, 100};
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(expected));
        EXPECT_EQ(feedbackCount(), 1u);
        if (plainMember) {
            EXPECT_EQ(plainMember->sourcePicker()->menu()->currentText(), QStringLiteral("Pads"));
        }
        if (cancelMember) {
            EXPECT_EQ(cancelMember->mappedLine()->text(), QStringLiteral("Mapped: Ch 3 CC/Note 7"));
        }
        // Listening has ended: the next message is only a message.
        QSignalSpy arrived(&MidiManager::shared(), &MidiManager::messageReceived);
        midiInput().deliver(31, {0x95, 0x30, 0x40});
        ASSERT_TRUE(waitFor([&arrived] { return arrived.size() == 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(inSlot(id, slot)->midi()->status, 0xB2);
        EXPECT_EQ(feedbackCount(), 1u);
    }
    MidiManager::shared().disconnectAllSources();
}

// --- Gestures --------------------------------------------------------------

// Every type but the hard press, which nothing on Linux reports: the trigger
// pickers the fifteen of the sixteen picker types, the cancel picker
// nineteen of twenty.
TEST_F(TriggerEditorTest, GestureTypePickersOfferOnlyTypesWithALinuxSource)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        select(add(nodeWith(slot, MagicMouseGesture{Type::swipeDown, 0, {}, {}})));
        auto* editor = input<GestureTriggerEditor>();
        ASSERT_NE(editor, nullptr);
        GestureTypePicker* picker = editor->typePicker();
        EXPECT_EQ(picker->count(), 15);
        EXPECT_EQ(picker->itemText(0), QStringLiteral("Swipe Left"));
        EXPECT_EQ(picker->itemText(11), QStringLiteral("Strong Pinch In"));
        EXPECT_EQ(picker->itemText(14), QStringLiteral("Rotate Right"));
        EXPECT_EQ(picker->findData(static_cast<int>(Type::forceClick)), -1);
        EXPECT_EQ(picker->findText(QStringLiteral("1-Finger Scroll Up")), -1);
        EXPECT_EQ(picker->currentText(), QStringLiteral("Swipe Down"));
        // A trigger just switched to gestures: no modifier, no range.
        EXPECT_EQ(editor->modifierSection()->modifiers(), 0u);
        EXPECT_EQ(editor->minimumField()->text(), QString());
        EXPECT_EQ(editor->maximumField()->placeholderText(), QStringLiteral("max"));
    }
    select(add(nodeWith(Slot::cancel, MagicMouseGesture{Type::swipeDown, 0, {}, {}})));
    GestureTypePicker* cancelPicker = cancelInput<CancelGestureTriggerEditor>()->typePicker();
    EXPECT_EQ(cancelPicker->count(), 19);
    EXPECT_EQ(cancelPicker->findData(static_cast<int>(Type::forceClick)), -1);
    EXPECT_EQ(cancelPicker->itemText(4), QStringLiteral("1-Finger Scroll Left"));
    EXPECT_EQ(cancelPicker->itemText(8), QStringLiteral("2-Finger Swipe Left"));
}

TEST_F(TriggerEditorTest, AStoredScrollTypeShowsByNameUntilAnotherIsChosen)
{
    const NodeID id = add(nodeWith(Slot::plain, MagicMouseGesture{Type::oneFingerScrollUp, 0, {}, {}}));
    select(id);
    GestureTypePicker* picker = input<GestureTriggerEditor>()->typePicker();
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(picker->placeholderText(), QStringLiteral("1-Finger Scroll Up"));
    EXPECT_EQ(plainTrigger(id).gesture()->gestureType, Type::oneFingerScrollUp);
}

TEST_F(TriggerEditorTest, AStoredHardPressShowsMarkedAsHavingNoSourceAndStaysStored)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MagicMouseGesture{Type::forceClick, 0, {}, {}}));
        select(id);
        GestureTypePicker* picker = input<GestureTriggerEditor>()->typePicker();
        EXPECT_EQ(picker->currentIndex(), -1);
        EXPECT_EQ(picker->placeholderText(), QStringLiteral("Hard Press (not on Linux)"));
        EXPECT_EQ(inSlot(id, slot)->gesture()->gestureType, Type::forceClick);
    }
    const NodeID cancel = add(nodeWith(Slot::cancel, MagicMouseGesture{Type::forceClick, 0, {}, {}}));
    select(cancel);
    GestureTypePicker* cancelPicker = cancelInput<CancelGestureTriggerEditor>()->typePicker();
    EXPECT_EQ(cancelPicker->placeholderText(), QStringLiteral("Hard Press (not on Linux)"));
    EXPECT_EQ(inSlot(cancel, Slot::cancel)->gesture()->gestureType, Type::forceClick);
}

TEST_F(TriggerEditorTest, MagnitudeBoundsShowWholeInEveryMember)
{
    inspector->setFixedWidth(300);  // the panel's width in a new window
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        select(add(nodeWith(slot, MagicMouseGesture{Type::pinchOut, 0, 1000.0, 12500.25})));
        auto* editor = input<GestureTriggerEditor>();
        for (QLineEdit* field : {editor->minimumField(), editor->maximumField()}) {
            // The text, the frame's border and padding, and the field's own margins.
            const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 2 * (1 + 6 + 2);
            EXPECT_LE(needed, field->width()) << field->text().toStdString();
        }
    }
}

TEST_F(TriggerEditorTest, GestureTypeModifiersAndRangeAreEachWrittenWithTheRestKept)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MagicMouseGesture{Type::swipeUp, M::command, 50.0, 400.0}));
        select(id);
        auto* editor = input<GestureTriggerEditor>();
        haptics->played.clear();
        choose(editor->typePicker(), QStringLiteral("Pinch In"));
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(MagicMouseGesture{Type::pinchIn, M::command, 50.0, 400.0}));
        EXPECT_EQ(feedbackCount(), 1u);

        QTest::mouseClick(editor->modifierSection()->toggles()->button(M::shift), Qt::LeftButton);
        EXPECT_EQ(*inSlot(id, slot),
                  TriggerDescriptor(MagicMouseGesture{Type::pinchIn, M::command | M::shift, 50.0, 400.0}));
        EXPECT_EQ(feedbackCount(), 2u) << "the section's own feedback only";

        paste(editor->minimumField(), QStringLiteral("1"));
        EXPECT_EQ(inSlot(id, slot)->gesture()->magnitudeMin, 1.0);
        finishEditing(editor->minimumField());
        EXPECT_EQ(editor->minimumField()->text(), QStringLiteral("1.00"));
        paste(editor->minimumField(), QStringLiteral("1.256"));
        finishEditing(editor->minimumField());
        EXPECT_EQ(inSlot(id, slot)->gesture()->magnitudeMin, 1.256) << "stored as typed";
        EXPECT_EQ(editor->minimumField()->text(), QStringLiteral("1.26"));
        // Bounds in any order, negative ones too; nothing limits them.
        paste(editor->minimumField(), QStringLiteral("500"));
        paste(editor->maximumField(), QStringLiteral("-3"));
        EXPECT_EQ(*inSlot(id, slot),
                  TriggerDescriptor(MagicMouseGesture{Type::pinchIn, M::command | M::shift, 500.0, -3.0}));
        for (const char* unreadable : {"inf", "nan", "1e999", "x"}) {
            paste(editor->maximumField(), QString::fromLatin1(unreadable));
            EXPECT_EQ(inSlot(id, slot)->gesture()->magnitudeMax, -3.0) << unreadable;
        }
        paste(editor->minimumField(), QString());
        EXPECT_EQ(inSlot(id, slot)->gesture()->magnitudeMin, std::nullopt);
        EXPECT_EQ(editor->minimumField()->accessibleName(),
                  slot == Slot::sequence ? QString() : QStringLiteral("Minimum magnitude"));
    }
}

GestureMessage gestureOf(Type type, std::uint64_t modifiers = 0, double magnitude = 100)
{
    return {MagicMouseGesture{type, modifiers, {}, {}}, magnitude};
}

// Presses Learn and waits until the engine holds the request.
void learnGesture(LearnGestureButton* learn)
{
    QTest::mouseClick(learn, Qt::LeftButton);
    ASSERT_TRUE(learn->isListening()) << "shows listening at once";
    ASSERT_TRUE(waitFor([learn] { return learn->isArmed(); }));
}

TEST_F(TriggerEditorTest, ALearnedGestureTakesTypeAndModifiersKeepsTheRangeAndFiresTheTrigger)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        actions.calls.clear();
        const NodeID id = add(nodeWith(slot, MagicMouseGesture{Type::swipeDown, 0, 50.0, 400.0}));
        const NodeID action = addAction("Learned");
        connect(id, action);
        select(id);
        LearnGestureButton* learn = input<GestureTriggerEditor>()->learnButton();
        EXPECT_EQ(learn->text(), QStringLiteral("Learn"));
        haptics->played.clear();

        QTest::mouseClick(learn, Qt::LeftButton);
        EXPECT_EQ(learn->text(), ListeningButton::listeningTitle());
        // The end of a gesture still under way when Learn was pressed is not taken.
        engine.processGestureMessage(gestureOf(Type::pinchOut));
        EXPECT_EQ(inSlot(id, slot)->gesture()->gestureType, Type::swipeDown);
        ASSERT_TRUE(waitFor([learn] { return learn->isArmed(); }));
        EXPECT_TRUE(engine.isLearningGesture());

        engine.processGestureMessage(gestureOf(Type::oneFingerScrollLeft, M::control | M::option, 120));
        EXPECT_EQ(*inSlot(id, slot),
                  TriggerDescriptor(MagicMouseGesture{Type::oneFingerScrollLeft, M::control | M::option, 50.0, 400.0}));
        EXPECT_FALSE(engine.isLearningGesture());
        EXPECT_FALSE(learn->isListening());
        EXPECT_EQ(feedbackCount(), 1u) << "the press plays it; the learning none";
        scheduler.runPending();
        // The gesture that taught the trigger is matched against it as well.
        EXPECT_EQ(actions.names(), std::vector<std::string>{"Learned"});
        // The next gesture is only matched.
        engine.processGestureMessage(gestureOf(Type::swipeLeft));
        EXPECT_EQ(inSlot(id, slot)->gesture()->gestureType, Type::oneFingerScrollLeft);
        inspector->editing().deleteNode(id);  // so the next member's gesture fires only its own node
        settle();
    }
}

TEST_F(TriggerEditorTest, ARangeTypedWhileListeningIsKeptByTheLearnedGesture)
{
    const NodeID id = add(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeDown, 0, 50.0, 400.0}));
    select(id);
    auto* editor = input<GestureTriggerEditor>();
    learnGesture(editor->learnButton());
    paste(editor->maximumField(), QStringLiteral("900"));
    engine.processGestureMessage(gestureOf(Type::pinchOut, M::command));
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(MagicMouseGesture{Type::pinchOut, M::command, 50.0, 900.0}));
}

TEST_F(TriggerEditorTest, ASecondPressWithdrawsTheRequest)
{
    const NodeID id = add(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeDown, 0, {}, {}}));
    select(id);
    LearnGestureButton* learn = input<GestureTriggerEditor>()->learnButton();
    learnGesture(learn);
    QTest::mouseClick(learn, Qt::LeftButton);
    EXPECT_FALSE(learn->isListening());
    EXPECT_FALSE(engine.isLearningGesture());
    engine.processGestureMessage(gestureOf(Type::pinchIn));
    EXPECT_EQ(plainTrigger(id).gesture()->gestureType, Type::swipeDown);

    // Pressed twice before the request was even set: none is set later.
    QTest::mouseClick(learn, Qt::LeftButton);
    QTest::mouseClick(learn, Qt::LeftButton);
    QTest::qWait(static_cast<int>(LearnGestureButton::armDelaySeconds * 1000) + 100);
    EXPECT_FALSE(engine.isLearningGesture());
}

// Each way a request ends before its gesture: what the user does, then a
// gesture that must change nothing.
TEST_F(TriggerEditorTest, TheRequestEndsWithItsNodeTheKindAndThePanel)
{
    struct Case {
        const char* name;
        std::function<void(const NodeID& id, const NodeID& other)> act;
    };
    const Case cases[] = {
        {"another node selected", [this](const NodeID&, const NodeID& other) { select(other); }},
        {"nothing selected", [this](const NodeID&, const NodeID&) { select(std::nullopt); }},
        {"node deleted", [this](const NodeID& id, const NodeID&) {
             inspector->editing().deleteNode(id);
             settle();
         }},
        {"kind switched", [this](const NodeID& id, const NodeID&) {
             inspector->editing().chooseTriggerType(id, TriggerUIType::midi);
             settle();
         }},
        {"panel hidden", [this](const NodeID&, const NodeID&) { inspector->hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inspector->show();
        const NodeID id = add(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeDown, 0, {}, {}}));
        const NodeID other = add(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeUp, 0, {}, {}}));
        select(id);
        learnGesture(input<GestureTriggerEditor>()->learnButton());
        c.act(id, other);
        EXPECT_FALSE(engine.isLearningGesture());
        const Graph before = engine.graph();
        engine.processGestureMessage(gestureOf(Type::rotateLeft));
        for (const GraphNode& was : before.nodes)
            EXPECT_EQ(*TriggerSlots::read(node(was.id), Slot::plain), *TriggerSlots::read(was, Slot::plain));
    }
}

TEST_F(TriggerEditorTest, AServedRequestNeverRewritesATriggerThatIsNoLongerAGesture)
{
    const NodeID id = add(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeDown, 0, {}, {}}));
    select(id);
    learnGesture(input<GestureTriggerEditor>()->learnButton());
    // Switched elsewhere while the editor still stands (its rebuild is deferred).
    inspector->editing().updateTrigger(id, [] { return TriggerDescriptor(MidiDescriptor{0, 0x90, 60}); });
    engine.processGestureMessage(gestureOf(Type::pinchIn));
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(MidiDescriptor{0, 0x90, 60}));
}

TEST_F(TriggerEditorTest, LearnOnAnotherNodeReplacesTheFirstRequest)
{
    const NodeID first = add(nodeWith(Slot::cycle, MagicMouseGesture{Type::swipeDown, 0, {}, {}}));
    const NodeID second = add(nodeWith(Slot::sequence, MagicMouseGesture{Type::swipeDown, 0, {}, {}}));
    select(first);
    learnGesture(input<GestureTriggerEditor>()->learnButton());
    // A second inspector on the same engine, as another window has.
    CanvasState otherCanvas;
    InspectorView other(engine, otherCanvas, {}, nullptr, &defaults);
    other.show();
    otherCanvas.setSelectedNodeIDs({second});
    otherCanvas.setSelectedNodeID(second);
    settle();
    auto* sequence = dynamic_cast<SequenceTriggerEditor*>(other.propertiesEditor());
    ASSERT_NE(sequence, nullptr);
    auto* learnSecond = dynamic_cast<GestureTriggerEditor*>(sequence->inputEditor())->learnButton();
    learnGesture(learnSecond);
    EXPECT_FALSE(input<GestureTriggerEditor>()->learnButton()->isListening()) << "the first one gave up";

    engine.processGestureMessage(gestureOf(Type::showDesktop, M::shift));
    EXPECT_EQ(inSlot(first, Slot::cycle)->gesture()->gestureType, Type::swipeDown);
    EXPECT_EQ(*inSlot(second, Slot::sequence),
              TriggerDescriptor(MagicMouseGesture{Type::showDesktop, M::shift, {}, {}}));
}

TEST_F(TriggerEditorTest, CancelGestureTypeAndLearningChangeOnlyAGestureCancelTrigger)
{
    const NodeID id = add(nodeWith(Slot::cancel, MagicMouseGesture{Type::swipeDown, M::command, 5.0, 9.0}));
    select(id);
    auto* editor = cancelInput<CancelGestureTriggerEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->learnButton()->accessibleName(), QStringLiteral("Learn cancel gesture"));
    haptics->played.clear();
    choose(editor->typePicker(), QStringLiteral("1-Finger Scroll Down"));
    EXPECT_EQ(*inSlot(id, Slot::cancel),
              TriggerDescriptor(MagicMouseGesture{Type::oneFingerScrollDown, M::command, 5.0, 9.0}));
    EXPECT_EQ(feedbackCount(), 1u);

    learnGesture(editor->learnButton());
    engine.processGestureMessage(gestureOf(Type::rotateRight, M::option));
    EXPECT_EQ(*inSlot(id, Slot::cancel), TriggerDescriptor(MagicMouseGesture{Type::rotateRight, M::option, 5.0, 9.0}));
    EXPECT_EQ(sequenceDefinition(id).trigger, TriggerDescriptor(KeyCombo{1, 0}));

    // Learn, then the cancel trigger becomes MIDI before any gesture.
    learnGesture(cancelInput<CancelGestureTriggerEditor>()->learnButton());
    inspector->editing().updateSequenceTrigger(id, [](SequenceTriggerDefinition d) {
        d.cancelTrigger = MidiDescriptor{0, 0x90, 60};
        return d;
    });
    engine.processGestureMessage(gestureOf(Type::pinchIn));
    EXPECT_EQ(sequenceDefinition(id).cancelTrigger, TriggerDescriptor(MidiDescriptor{0, 0x90, 60}));
    settle();
    EXPECT_FALSE(engine.isLearningGesture());
}

// An engine that takes no live input (the graph of one Petal entry) never
// sees a gesture: its Learn buttons say so instead of waiting for ever.
TEST_F(TriggerEditorTest, WithoutLiveInputGestureLearningIsDisabledAndSaysWhy)
{
    GraphEngine editingOnly(false, services());
    Graph graph = editingOnly.graph();
    graph.nodes.emplace_back(nodeWith(Slot::plain, MagicMouseGesture{Type::swipeDown, 0, {}, {}}), Point{});
    graph.nodes.emplace_back(nodeWith(Slot::cancel, MagicMouseGesture{Type::swipeDown, 0, {}, {}}), Point{});
    const NodeID plain = graph.nodes[0].id, sequence = graph.nodes[1].id;
    editingOnly.setGraph(graph);
    CanvasState otherCanvas;
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* panel = new InspectorView(editingOnly, otherCanvas, {}, nullptr, &defaults);
    layout->addWidget(panel);
    host.show();

    for (const NodeID& id : {plain, sequence}) {
        otherCanvas.setSelectedNodeIDs({id});
        otherCanvas.setSelectedNodeID(id);
        settle();
        LearnGestureButton* learn = nullptr;
        if (auto* t = dynamic_cast<TriggerEditor*>(panel->propertiesEditor()))
            learn = dynamic_cast<GestureTriggerEditor*>(t->inputEditor())->learnButton();
        if (auto* s = dynamic_cast<SequenceTriggerEditor*>(panel->propertiesEditor()))
            learn = dynamic_cast<CancelGestureTriggerEditor*>(s->cancelEditor())->learnButton();
        ASSERT_NE(learn, nullptr);
        EXPECT_FALSE(learn->isEnabled());
        EXPECT_EQ(learn->toolTip(), LearnGestureButton::noLiveInputNote());
        QTest::mouseClick(learn, Qt::LeftButton);
        EXPECT_FALSE(learn->isListening());
    }
    QTest::qWait(static_cast<int>(LearnGestureButton::armDelaySeconds * 1000) + 100);
    EXPECT_FALSE(editingOnly.isLearningGesture());
    EXPECT_FALSE(engine.isLearningGesture());
}

// --- Layout ------------------------------------------------------------------

TEST_F(TriggerEditorTest, ModifierTogglesStayInsideTheirCardAndKeepTheirSpacing)
{
    const std::pair<const char*, NodeKind> nodes[] = {
        {"sequence of keys", SequenceTriggerDefinition(KeyCombo{36, M::control}, "Repeat Enter", 3, 1.0, std::nullopt,
                                                       MagicMouseGesture{Type::swipeUp, 0, {}, {}})},
        {"plain keys", nodeWith(Slot::plain, KeyCombo{1, M::command})},
        {"cycle of gestures", nodeWith(Slot::cycle, MagicMouseGesture{Type::pinchOut, M::command, {}, {}})},
        {"mouse", nodeWith(Slot::plain, MouseTrigger{1, M::option, 0.7})},
        {"key action", ActionDefinition{OutputType::Key{KeyCombo{1, M::shift}}, "Key", {}}},
        {"scroll to CC", ActionDefinition{OutputType::MidiScrollWheelToCC{1, 10, M::command}, "Scroll", {}}},
    };
    for (const int width : {250, 300, 500}) {
        inspector->setFixedWidth(width);
        window.resize(width + 20, 600);  // short: the panel scrolls, its scroll bar takes width
        for (const auto& [title, kind] : nodes) {
            SCOPED_TRACE(std::string(title) + " at " + std::to_string(width));
            select(add(kind));
            InspectorSectionView* card = inspector->sections()->card(InspectorSection::properties);
            const QRect content = card->bodyGeometry().marginsRemoved(QMargins(12, 12, 12, 12));
            std::vector<QRect> shown;
            for (const ModifierFlagButton* button : card->findChildren<ModifierFlagButton*>())
                if (button->isVisible()) shown.emplace_back(button->mapTo(card, QPoint(0, 0)), button->size());
            ASSERT_GE(shown.size(), 4u);
            std::sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) {
                return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
            });
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const QRect& button = shown[i];
                EXPECT_TRUE(content.contains(button)) << "a toggle at " << button.x() << "," << button.y() << " "
                                                      << button.width() << "x" << button.height()
                                                      << " outside the card's content " << content.x() << ","
                                                      << content.y() << " " << content.width() << "x"
                                                      << content.height();
                // Toggles side by side never close up.
                if (i > 0 && shown[i - 1].y() == button.y()) {
                    EXPECT_GE(button.left() - shown[i - 1].right() - 1, 8);
                }
            }
            if (width == 300 && std::string(title) == "sequence of keys") {
                QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
                inspector->grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/inspector-scrolled-sequence-trigger.png"));
            }
        }
    }
}

// --- Keyboard ----------------------------------------------------------------

TEST_F(TriggerEditorTest, PlainKeyCodeFieldWritesReadableCodesOnly)
{
    const NodeID id = add(nodeWith(Slot::plain, KeyCombo{0, 0}));
    select(id);
    auto* editor = input<KeyboardTriggerEditor>();
    ASSERT_NE(editor->keyCodeField(), nullptr);
    EXPECT_EQ(editor->keyCodeField()->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->keyCodeField()->accessibleName(), QStringLiteral("Key code"));
    for (const auto& toggle : ModifierFlagsToggles::togglesWithFunction)
        EXPECT_FALSE(editor->modifierSection()->toggles()->button(toggle.flag)->isSet());

    inspector->editing().updateTrigger(id, [] { return TriggerDescriptor(KeyCombo{0, M::command}); });
    haptics->played.clear();
    for (const char* unreadable : {"70000", "-1", "abc", "1.5"}) {
        paste(editor->keyCodeField(), QString::fromLatin1(unreadable));
        EXPECT_EQ(plainTrigger(id), TriggerDescriptor(KeyCombo{0, M::command})) << unreadable;
    }
    EXPECT_EQ(editor->keyName()->text(), QStringLiteral("A"));
    paste(editor->keyCodeField(), QStringLiteral("36"));
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(KeyCombo{36, M::command}));
    EXPECT_EQ(feedbackCount(), 0u);
    // The key's name beside the field follows the stored code.
    EXPECT_EQ(editor->keyName()->text(), QStringLiteral("Return"));
    // Its tooltip says what fn means here.
    EXPECT_TRUE(editor->modifierSection()->button(M::function)->toolTip().contains(QStringLiteral("arrow keys")));
}

TEST_F(TriggerEditorTest, KeyModifierTogglesKeepTheBitsTheyDoNotOwn)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, KeyCombo{12, M::option | M::capsLock}));
        select(id);
        ModifierSection* section = input<KeyboardTriggerEditor>()->modifierSection();
        QTest::mouseClick(section->toggles()->button(M::command), Qt::LeftButton);
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(KeyCombo{12, 0x190000}));
        QTest::mouseClick(section->toggles()->button(M::command), Qt::LeftButton);
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(KeyCombo{12, 0x90000}));
    }
}

TEST_F(TriggerEditorTest, ALearnedKeyReplacesCodeAndModifiersAndDropsFunction)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, KeyCombo{3, M::function | M::control}));
        select(id);
        auto* editor = input<KeyboardTriggerEditor>();
        if (slot != Slot::plain) {
            EXPECT_EQ(editor->keyCodeField(), nullptr) << "learning is the only way to change it";
        }
        // The key's name, not its code: beside the field, or as "Key: ".
        EXPECT_EQ(editor->keyName()->text(), slot == Slot::plain ? QStringLiteral("F") : QStringLiteral("Key: F"));
        haptics->played.clear();
        QTest::mouseClick(editor->learnButton(), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier);
        ASSERT_TRUE(waitFor([&] { return inSlot(id, slot)->keyboard()->keyCode == 40; }));
        EXPECT_EQ(*inSlot(id, slot), TriggerDescriptor(KeyCombo{40, M::shift | M::command}));
        EXPECT_EQ(feedbackCount(), 1u);
        EXPECT_EQ(editor->keyName()->text(), slot == Slot::plain ? QStringLiteral("K") : QStringLiteral("Key: K"));
    }
}

TEST_F(TriggerEditorTest, ALearnedCancelKeyReplacesTheCancelTriggerWithOneLogLine)
{
    std::vector<std::string> lines;
    const ConsoleLog::Sink previous = ConsoleLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    const NodeID id = add(nodeWith(Slot::cancel, KeyCombo{0, 0}));
    select(id);
    auto* editor = cancelInput<CancelKeyboardTriggerEditor>();
    ASSERT_NE(editor, nullptr);
    haptics->played.clear();
    QTest::mouseClick(editor->learnButton(), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return inSlot(id, Slot::cancel)->keyboard()->keyCode == 53; }));
    EXPECT_EQ(sequenceDefinition(id).trigger, TriggerDescriptor(KeyCombo{1, 0}));
    EXPECT_EQ(sequenceDefinition(id).iterations, 3);
    EXPECT_EQ(feedbackCount(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "🎹 Set cancel trigger for node " + id.raw.toString() +
                            ": keyboard(keyCode: 53, modifiers: 0x0)");

    // Learned after the cancel trigger was removed: nothing comes back.
    QTest::mouseClick(editor->learnButton(), Qt::LeftButton);
    inspector->editing().updateSequenceTrigger(id, [](SequenceTriggerDefinition d) {
        d.cancelTrigger.reset();
        return d;
    });
    QTest::keyClick(&window, Qt::Key_A);
    QTest::qWait(20);
    EXPECT_EQ(sequenceDefinition(id).cancelTrigger, std::nullopt);
    EXPECT_EQ(lines.size(), 1u);
    ConsoleLog::setSink(previous);
}

// --- Mouse -------------------------------------------------------------------

TEST_F(TriggerEditorTest, PlainMouseButtonChoiceSetsTheHoldByTheButton)
{
    struct Case {
        MouseTrigger drawn;
        const char* chosen;
        std::int64_t button;
        double hold;
    };
    const Case cases[] = {
        {{2, M::option, 0}, "Right (Secondary)", 1, 0.7},
        {{1, M::option, 0.3}, "Right (Secondary)", 1, 0.7},
        {{1, M::option, 1.2}, "Right (Secondary)", 1, 1.2},
        {{1, M::option, 1.2}, "Other Button 3", 3, 0},
        {{4, M::option, 0}, "Other Button 2", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const NodeID id = add(nodeWith(Slot::plain, c.drawn));
        select(id);
        auto* editor = input<MouseTriggerEditor>();
        haptics->played.clear();
        choose(editor->buttonMenu(), QString::fromLatin1(c.chosen));
        const MouseTrigger* now = plainTrigger(id).mouse();
        EXPECT_EQ(now->buttonNumber, c.button);
        EXPECT_EQ(now->modifiers, M::option);
        EXPECT_DOUBLE_EQ(now->holdSeconds, c.hold);
        EXPECT_EQ(feedbackCount(), 0u);
        EXPECT_EQ(editor->holdRow()->isVisibleTo(editor), c.button == 1);
        EXPECT_EQ(editor->holdNote()->isVisibleTo(editor), c.button == 1);
    }
}

TEST_F(TriggerEditorTest, HoldRowsShowForTheRightButtonOrAHoldAndTheFieldLimitsWhatItWrites)
{
    for (Slot slot : memberSlots) {
        SCOPED_TRACE(slotName(slot));
        // From a file: the right button without a hold time.
        const NodeID id = add(nodeWith(slot, MouseTrigger{1, 0, 0}));
        select(id);
        auto* editor = input<MouseTriggerEditor>();
        EXPECT_TRUE(editor->holdRow()->isVisibleTo(editor));
        EXPECT_EQ(editor->holdField()->text(), QStringLiteral("0.70"));
        EXPECT_EQ(editor->holdNote() != nullptr, slot == Slot::plain);

        // Limited when written; the field shows what was stored once the edit ends.
        paste(editor->holdField(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(inSlot(id, slot)->mouse()->holdSeconds, 1.5);
        finishEditing(editor->holdField());
        EXPECT_EQ(editor->holdField()->text(), QStringLiteral("1.50"));
        paste(editor->holdField(), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(inSlot(id, slot)->mouse()->holdSeconds, 0.1);
        finishEditing(editor->holdField());
        EXPECT_EQ(editor->holdField()->text(), QStringLiteral("0.10"));
        paste(editor->holdField(), QStringLiteral("1.25"));
        EXPECT_DOUBLE_EQ(inSlot(id, slot)->mouse()->holdSeconds, 1.25);
        paste(editor->holdField(), QStringLiteral("inf"));
        EXPECT_DOUBLE_EQ(inSlot(id, slot)->mouse()->holdSeconds, 1.25);

        // Another button with a hold (from a file) keeps showing it.
        inspector->editing().updateTrigger(id, [] { return TriggerDescriptor(KeyCombo{}); });
        const NodeID held = add(nodeWith(slot, MouseTrigger{2, 0, 0.4}));
        select(held);
        editor = input<MouseTriggerEditor>();
        EXPECT_TRUE(editor->holdRow()->isVisibleTo(editor));
        EXPECT_EQ(editor->holdField()->text(), QStringLiteral("0.40"));
    }
}

TEST_F(TriggerEditorTest, CycleAndSequenceMouseSegmentsKeepTheHoldAndARightButtonGetsTheDefault)
{
    for (Slot slot : {Slot::cycle, Slot::sequence}) {
        SCOPED_TRACE(slotName(slot));
        const NodeID id = add(nodeWith(slot, MouseTrigger{1, M::shift, 0.7}));
        select(id);
        auto* editor = input<MouseTriggerEditor>();
        SegmentedPicker* segments = editor->buttonSegments();
        ASSERT_NE(segments, nullptr);
        EXPECT_EQ(segments->accessibleName(), QStringLiteral("Mouse button"));
        EXPECT_EQ(segments->currentIndex(), 1);

        haptics->played.clear();
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(0).center());  // Left
        const MouseTrigger* now = inSlot(id, slot)->mouse();
        EXPECT_EQ(now->buttonNumber, 0);
        EXPECT_DOUBLE_EQ(now->holdSeconds, 0.7);
        EXPECT_EQ(feedbackCount(), 1u);
        EXPECT_TRUE(editor->holdRow()->isVisibleTo(editor)) << "a hold is still stored";

        // A right button written without a hold gets the default, so the
        // field's 0.70 is what is stored.
        inspector->editing().updateTrigger(id, [] { return TriggerDescriptor(KeyCombo{}); });
        const NodeID fromFile = add(nodeWith(slot, MouseTrigger{2, 0, 0}));
        select(fromFile);
        editor = input<MouseTriggerEditor>();
        QTest::mouseClick(editor->buttonSegments(), Qt::LeftButton, {}, editor->buttonSegments()->segmentRect(1).center());
        EXPECT_DOUBLE_EQ(inSlot(fromFile, slot)->mouse()->holdSeconds, 0.7);
        inspector->editing().update<SequenceTriggerDefinition>(fromFile, [](SequenceTriggerDefinition d) {
            d.trigger = MouseTrigger{1, 0, 0};
            return d;
        });
        inspector->editing().updateCycleTrigger(fromFile, [](CycleTriggerDefinition d) {
            d.trigger = MouseTrigger{1, 0, 0};
            return d;
        });
        QTest::mouseClick(editor->modifierSection()->toggles()->button(M::control), Qt::LeftButton);
        EXPECT_EQ(inSlot(fromFile, slot)->mouse()->modifiers, M::control);
        EXPECT_DOUBLE_EQ(inSlot(fromFile, slot)->mouse()->holdSeconds, 0.7);
    }
}

TEST_F(TriggerEditorTest, AButtonWithoutAnEntryLeavesThePickersEmpty)
{
    const NodeID plain = add(nodeWith(Slot::plain, MouseTrigger{5, 0, 0}));
    select(plain);
    EXPECT_EQ(input<MouseTriggerEditor>()->buttonMenu()->currentIndex(), -1);
    EXPECT_EQ(input<MouseTriggerEditor>()->buttonMenu()->placeholderText(), QStringLiteral("Button 5"));
    EXPECT_FALSE(input<MouseTriggerEditor>()->holdRow()->isVisibleTo(properties()));
    const NodeID cycle = add(nodeWith(Slot::cycle, MouseTrigger{4294967297, 0, 0}));  // must not wrap onto Right
    select(cycle);
    EXPECT_EQ(input<MouseTriggerEditor>()->buttonSegments()->currentIndex(), -1);
    EXPECT_EQ(plainTrigger(plain).mouse()->buttonNumber, 5);
}

TEST_F(TriggerEditorTest, TheWheelOverAMenuScrollsThePanelAndChangesNoTrigger)
{
    const MidiDescriptor learned{12345, 0xB2, 7, 10, 100};
    const NodeID id = add(nodeWith(Slot::plain, learned));
    select(id);
    auto* editor = editorAs<TriggerEditor>();
    const std::vector<QComboBox*> menus{editor->typePicker(), input<MidiTriggerEditor>()->sourcePicker()->menu()};
    for (QComboBox* menu : menus) {
        for (const int delta : {-120, 120}) {
            QWheelEvent wheel(QPointF(10, 10), menu->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(menu, &wheel);
            EXPECT_FALSE(wheel.isAccepted());
        }
    }
    settle();
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(learned));
    EXPECT_EQ(editor->typePicker()->currentText(), QStringLiteral("MIDI"));
}

TEST_F(TriggerEditorTest, TriggerEditsRegisterNoUndoStep)
{
    const NodeID id = add(nodeWith(Slot::plain, KeyCombo{0, 0}));
    select(id);
    undo.removeAllSteps();
    paste(input<KeyboardTriggerEditor>()->keyCodeField(), QStringLiteral("12"));
    QTest::mouseClick(input<KeyboardTriggerEditor>()->modifierSection()->toggles()->button(M::shift), Qt::LeftButton);
    EXPECT_EQ(plainTrigger(id), TriggerDescriptor(KeyCombo{12, M::shift}));
    EXPECT_FALSE(undo.canUndo());
}

}  // namespace
}  // namespace vantrel::test
