#include "UI/Inspector/MidiDropdownField.h"

#include "UI/VTTheme.h"
#include "UI/WheelGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

namespace vantrel {
namespace {

std::vector<std::uint8_t> zeroTo127()
{
    std::vector<std::uint8_t> values(128);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

QString statusName(std::uint8_t status)
{
    switch (status) {
    case 0x80: return QStringLiteral("Note Off");
    case 0x90: return QStringLiteral("Note On");
    case 0xB0: return QStringLiteral("Control Change");
    case 0xC0: return QStringLiteral("Program Change");
    default: return QStringLiteral("Pitch Bend");
    }
}

// The status field's "0x%02X".
QString hexByte(std::uint8_t value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Types into the box as a user does, then ends the edit with Return.
void typeAndReturn(MidiDropdownField& field, const QString& text)
{
    QLineEdit* edit = field.comboBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST(MidiDropdownField, ReadsDecimalAndHexadecimalBytes)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"64", 64},        {" 64 ", 64},        {"\n64\t", 64},      {"0x40", 64},       {"0X40", 64},
        {"40h", 64},       {"40H", 64},         {"+64", 64},         {"0xff", 255},      {"FFh", 255},
        {"0x+10", 16},     {"-0", 0},           {"0h", 0},           {"255", 255},       {"007", 7},
        {"", {}},          {"   ", {}},         {"0x", {}},          {"h", {}},          {"ff", {}},
        {"256", {}},       {"0x100", {}},       {"-1", {}},          {"+-1", {}},        {"1 2", {}},
        {"12.0", {}},      {"-0x1", {}},        {"0x-1", {}},        {"0xg", {}},        {"99999999999", {}},
        {"\u0663", {}},  // a digit of another script
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto value = MidiDropdownField::parseValue(QString::fromUtf8(text));
        EXPECT_EQ(value ? std::optional<int>(*value) : std::nullopt, expected);
    }
}

TEST(MidiDropdownField, TypedNumbersAreTakenOnlyWhenOffered)
{
    const std::pair<const char*, int> cases[] = {
        {"0x40", 64}, {"0X40", 64}, {"40h", 64}, {"40H", 64}, {"+64", 64}, {" 64 ", 64},
        {"-0", 0},
        // Refused: the value stays.
        {"128", 3}, {"0x", 3}, {"h", 3}, {"ff", 3}, {"256", 3}, {"abc", 3},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        MidiDropdownField field(QString(), zeroTo127());
        field.setValue(3);
        field.show();
        std::vector<int> edited;
        QObject::connect(&field, &MidiDropdownField::valueEdited, [&edited](std::uint8_t v) { edited.push_back(v); });
        typeAndReturn(field, QString::fromLatin1(text));
        EXPECT_EQ(field.value(), expected);
        if (expected == 3) {
            EXPECT_TRUE(edited.empty());
            EXPECT_EQ(field.comboBox()->lineEdit()->text(), QString::fromLatin1(text));  // left as typed
        } else {
            ASSERT_FALSE(edited.empty());
            EXPECT_EQ(edited.back(), expected);
            EXPECT_EQ(field.comboBox()->lineEdit()->text(), QString::number(expected));
            EXPECT_EQ(field.comboBox()->currentIndex(), expected);
        }
    }
}

TEST(MidiDropdownField, TypedTextCompletesToTheFirstEntryThatStartsWithIt)
{
    const std::vector<QString> names = {QStringLiteral("Note Off"), QStringLiteral("Note On"),
                                        QStringLiteral("Control Change"), QStringLiteral("Program Change")};
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"n", "Note Off"}, {"NOTE O", "Note Off"}, {"note on", "Note On"}, {"p", "Program Change"},
        {"c", "Control Change"}, {"x", {}}, {"", {}}, {"Note Offs", {}},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        const auto entry = MidiDropdownField::completion(QString::fromLatin1(typed), names);
        EXPECT_EQ(entry, expected ? std::optional<QString>(QString::fromLatin1(*expected)) : std::nullopt);
    }
}

TEST(MidiDropdownField, CompletionShowsTheRestSelectedAndBacksOffOnDelete)
{
    MidiDropdownField field(QString(), {0x80, 0x90, 0xB0, 0xC0}, &statusName);
    field.setValue(0xB0);
    field.show();
    QLineEdit* edit = field.comboBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "n");  // over the shown text; the entry's own spelling, its rest selected
    EXPECT_EQ(edit->text(), QStringLiteral("Note Off"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("ote Off"));
    QTest::keyClicks(edit, "o");
    EXPECT_EQ(edit->text(), QStringLiteral("Note Off"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("te Off"));
    QTest::keyClick(edit, Qt::Key_Backspace);  // takes the completed rest away, and it stays away
    EXPECT_EQ(edit->text(), QStringLiteral("No"));
    QTest::keyClicks(edit, "te on");
    EXPECT_EQ(edit->text(), QStringLiteral("Note On"));
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

TEST(MidiDropdownField, HexadecimalEntriesCompleteAndAreTaken)
{
    MidiDropdownField field(QString(), {0x80, 0x90, 0xB0}, &hexByte);
    field.setValue(0x80);
    field.show();
    EXPECT_EQ(field.comboBox()->lineEdit()->text(), QStringLiteral("0x80"));
    std::vector<int> edited;
    QObject::connect(&field, &MidiDropdownField::valueEdited, [&edited](std::uint8_t v) { edited.push_back(v); });
    QLineEdit* edit = field.comboBox()->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "0x9");
    EXPECT_EQ(edit->text(), QStringLiteral("0x90"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(field.value(), 0x90);
    ASSERT_FALSE(edited.empty());
    EXPECT_EQ(edited.back(), 0x90);
}

TEST(MidiDropdownField, PickingAnEntryWritesOnlyAChange)
{
    MidiDropdownField field(QString(), {10, 20, 30, 20});
    field.setValue(20);
    EXPECT_EQ(field.comboBox()->currentIndex(), 1);  // the first of equal entries
    std::vector<int> edited;
    QObject::connect(&field, &MidiDropdownField::valueEdited, [&edited](std::uint8_t v) { edited.push_back(v); });
    emit field.comboBox()->activated(3);  // the second 20: the value already bound
    EXPECT_TRUE(edited.empty());
    emit field.comboBox()->activated(2);
    EXPECT_EQ(edited, std::vector<int>{30});
    EXPECT_EQ(field.value(), 30);
    EXPECT_EQ(field.comboBox()->lineEdit()->text(), QStringLiteral("30"));
    emit field.comboBox()->activated(-1);  // nothing chosen
    emit field.comboBox()->activated(7);
    EXPECT_EQ(edited.size(), 1u);
}

TEST(MidiDropdownField, TheWheelScrollsTheEditorAndLeavesTheValue)
{
    WheelGuard guard;  // as the application has it
    struct Scrolled final : QWidget {
        int wheels = 0;
        void wheelEvent(QWheelEvent* event) override
        {
            ++wheels;
            event->accept();
        }
    } editor;
    auto* field = new MidiDropdownField(QString(), zeroTo127(), {}, &editor);
    field->setValue(64);
    editor.show();
    std::vector<int> edited;
    QObject::connect(field, &MidiDropdownField::valueEdited, [&edited](std::uint8_t v) { edited.push_back(v); });
    QComboBox* box = field->comboBox();
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    for (const int delta : {-120, 120}) {
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // As from the desktop, so that an ignored wheel travels up the parents.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(box, &wheel);
    }
    EXPECT_EQ(field->value(), 64);
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(box->currentIndex(), 64);
    EXPECT_EQ(editor.wheels, 2);
}

TEST(MidiDropdownField, AValueThatIsNotOfferedShowsItsTextWithNothingSelected)
{
    MidiDropdownField field(QString(), zeroTo127());
    field.setValue(64);
    field.setValue(200);
    EXPECT_EQ(field.comboBox()->currentIndex(), -1);
    EXPECT_EQ(field.comboBox()->lineEdit()->text(), QStringLiteral("200"));
    field.setOptions({100, 200});
    EXPECT_EQ(field.comboBox()->currentIndex(), 1);
    field.setFormatter(&hexByte);
    EXPECT_EQ(field.comboBox()->lineEdit()->text(), QStringLiteral("0xC8"));
    EXPECT_EQ(field.comboBox()->itemText(0), QStringLiteral("0x64"));
}

TEST(MidiDropdownField, TheOpenListShowsSixToTwentyRows)
{
    const std::pair<std::size_t, int> cases[] = {{0, 6}, {3, 6}, {6, 6}, {7, 7}, {20, 20}, {21, 20}, {128, 20}};
    for (const auto& [count, rows] : cases) EXPECT_EQ(MidiDropdownField::visibleRows(count), rows) << count;
    EXPECT_EQ(MidiDropdownField(QString(), {1, 2, 3}).comboBox()->maxVisibleItems(), 6);
    EXPECT_EQ(MidiDropdownField(QString(), zeroTo127()).comboBox()->maxVisibleItems(), 20);
}

TEST(MidiDropdownField, CaptionOnlyWhenLabelledAndABoxOfFixedWidth)
{
    MidiDropdownField plain(QString(), {1});
    EXPECT_EQ(plain.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(plain.comboBox()->width(), 110);

    MidiDropdownField labelled(QStringLiteral("Ch"), {1});
    const auto* caption = labelled.findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Ch"));
    EXPECT_GE(caption->minimumWidth(), 24);
    EXPECT_EQ(caption->font().pointSizeF(), VTTheme::systemFont(11, QFont::DemiBold).pointSizeF());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), VTTheme::textMain());
}

}  // namespace
}  // namespace vantrel
