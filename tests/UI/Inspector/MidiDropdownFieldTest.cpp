#include "UI/Inspector/MidiDropdownField.h"

#include "UI/VTTheme.h"
#include "UI/WheelGuard.h"
#include "Support/FieldHolderGoing.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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
            EXPECT_EQ(field.comboBox()->lineEdit()->text(), QString::fromLatin1(text));  // left to be mended
        } else {
            ASSERT_FALSE(edited.empty());
            EXPECT_EQ(edited.back(), expected);
            EXPECT_EQ(field.comboBox()->lineEdit()->text(), QString::number(expected));
            EXPECT_EQ(field.comboBox()->currentIndex(), expected);
        }
    }
}

// How a user ends an edit of the box.
enum class Ending { returnKey, tabKey, clickElsewhere, escapeKey, menuOpened, otherWindow };

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::returnKey: return "Return";
    case Ending::tabKey: return "Tab";
    case Ending::clickElsewhere: return "click elsewhere";
    case Ending::escapeKey: return "Escape";
    case Ending::menuOpened: return "a menu opened";
    case Ending::otherWindow: return "another window";
    }
    return "";
}

// A status box beside another field in a window of its own, and what the
// box reported. Keys go where the desktop sends them: to the focus widget.
struct StatusBoxWindow {
    StatusBoxWindow()
    {
        auto* row = new QHBoxLayout(&window);
        field = new MidiDropdownField(QString(), statusBytes(), &hexByte);
        other = new QLineEdit;
        row->addWidget(field);
        row->addWidget(other);
        field->setValue(0x80);
        QObject::connect(field, &MidiDropdownField::valueEdited, [this](std::uint8_t v) { edited.push_back(v); });
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    }
    static std::vector<std::uint8_t> statusBytes()
    {
        std::vector<std::uint8_t> values(128);
        std::iota(values.begin(), values.end(), 0x80);
        return values;
    }
    QString shown() const { return field->comboBox()->lineEdit()->text(); }
    void type(const QString& text)
    {
        field->comboBox()->setFocus(Qt::MouseFocusReason);
        field->comboBox()->lineEdit()->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void end(Ending ending)
    {
        switch (ending) {
        case Ending::returnKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
        case Ending::tabKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Ending::clickElsewhere: QTest::mouseClick(other, Qt::LeftButton); break;
        case Ending::escapeKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        case Ending::menuOpened: {
            // As a context menu or the box's own list takes the keyboard.
            QMenu menu;
            menu.addAction(QStringLiteral("Paste"));
            menu.popup(field->mapToGlobal(QPoint(0, field->height())));
            EXPECT_TRUE(test::waitFor([&menu] { return QApplication::activePopupWidget() == &menu; }));
            menu.close();
            EXPECT_TRUE(test::waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
            QCoreApplication::processEvents();
            // The window has the keyboard again, as on a desktop (the
            // offscreen platform leaves that to the test).
            QApplication::setActiveWindow(&window);
            EXPECT_TRUE(test::waitFor([this] { return QApplication::focusWidget() == field->comboBox(); }));
            break;
        }
        case Ending::otherWindow: {
            QWidget elsewhere;
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere, test::eventDeadlineMilliseconds));
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    std::vector<std::uint8_t> edited;  // outlives the window, whose closing ends the edit
    QWidget window;
    MidiDropdownField* field = nullptr;
    QLineEdit* other = nullptr;
};

TEST(MidiDropdownField, WhatWasNotStoredIsGoneOnceTheEditIsLeft)
{
    struct Case {
        const char* typed;
        Ending ending;
        int value;          // bound afterwards
        const char* shown;  // in the box afterwards
    };
    const Case cases[] = {
        // Return takes a value offered and leaves anything else to be mended.
        {"0x90", Ending::returnKey, 0x90, "0x90"},
        {"144", Ending::returnKey, 0x90, "0x90"},
        {"0x900x90dtacs", Ending::returnKey, 0x80, "0x900x90dtacs"},
        // Leaving the box takes a value offered as before; whatever it did
        // not take gives way to the bound value.
        {"0x90", Ending::tabKey, 0x90, "0x90"},
        {"0x90", Ending::clickElsewhere, 0x90, "0x90"},
        {"0x900x90dtacs", Ending::tabKey, 0x80, "0x80"},
        {"0x900x90dtacs", Ending::clickElsewhere, 0x80, "0x80"},
        {"0x20", Ending::clickElsewhere, 0x80, "0x80"},  // a byte, but no status byte
        {"", Ending::clickElsewhere, 0x80, "0x80"},
        // Escape takes nothing back but the text.
        {"0x90", Ending::escapeKey, 0x80, "0x80"},
        {"0x900x90dtacs", Ending::escapeKey, 0x80, "0x80"},
        // A menu over the box, or another window, does not end the edit.
        {"0x900x90dtacs", Ending::menuOpened, 0x80, "0x900x90dtacs"},
        {"0x900x90dtacs", Ending::otherWindow, 0x80, "0x900x90dtacs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " + " + endingName(c.ending));
        StatusBoxWindow box;
        box.type(QString::fromLatin1(c.typed));
        box.end(c.ending);
        EXPECT_EQ(box.field->value(), c.value);
        EXPECT_EQ(box.shown(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box.edited.empty(), c.value == 0x80) << "only a value taken is reported";
        EXPECT_EQ(box.other->text(), QString()) << "the keys reached the box only";
    }
}

// A byte typed and not yet confirmed is taken as the window holding the box
// closes (as leaving the box would; the box may report it again as the window
// hides it), never by a box that is going away itself.
TEST(MidiDropdownField, ATypedByteIsTakenAsItsWindowClosesAndNeverByABoxGoingAway)
{
    for (const auto& [going, name] : test::allGoings) {
        SCOPED_TRACE(name);
        test::FieldHolderGoing holder(going);
        std::vector<std::uint8_t> edited;
        auto* field = new MidiDropdownField(QString(), StatusBoxWindow::statusBytes(), &hexByte, holder.parent());
        field->setValue(0x80);
        QObject::connect(field, &MidiDropdownField::valueEdited, [&edited](std::uint8_t v) { edited.push_back(v); });
        holder.show(field);
        field->comboBox()->setFocus(Qt::MouseFocusReason);
        field->comboBox()->lineEdit()->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), "0x90");
        ASSERT_TRUE(edited.empty());

        holder.go(field);
        if (holder.holderSeesTheWindowClose()) {
            EXPECT_FALSE(edited.empty());
            EXPECT_EQ(std::count(edited.begin(), edited.end(), 0x90), std::ssize(edited));
        } else {
            EXPECT_TRUE(edited.empty());
        }
    }
}

TEST(MidiDropdownField, AnEditThatGoesOnAfterAMenuEndsAsAnyOther)
{
    StatusBoxWindow box;
    box.type(QStringLiteral("0x9z"));
    box.end(Ending::menuOpened);
    ASSERT_TRUE(box.field->comboBox()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "z");
    EXPECT_EQ(box.shown(), QStringLiteral("0x9zz"));
    box.end(Ending::clickElsewhere);
    EXPECT_EQ(box.shown(), QStringLiteral("0x80"));
    EXPECT_TRUE(box.edited.empty());
}

TEST(MidiDropdownField, EscapeWithNothingToTakeBackGoesOnToTheWindow)
{
    struct Window final : QWidget {
        int escapes = 0;
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Escape) ++escapes;
        }
    } window;
    auto* field = new MidiDropdownField(QString(), {1, 2, 3}, {}, &window);
    field->setValue(2);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    field->comboBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the text is the value: a dialog may close
    EXPECT_EQ(window.escapes, 1);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // takes "x" back, and only that
    EXPECT_EQ(window.escapes, 1);
    EXPECT_EQ(field->comboBox()->lineEdit()->text(), QStringLiteral("2"));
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
