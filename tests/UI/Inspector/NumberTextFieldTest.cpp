#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditableOptionalNumberTextField.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace vantrel {
namespace {

using Kind = NumberTextField::NumberKind;

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

TEST(NumberTextField, ReadsOnlyWholeTextsOfItsKind)
{
    struct Case {
        const char* text;
        Kind kind;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"76", Kind::wholeNumber, 76},          {"-5", Kind::wholeNumber, -5},
        {"+300", Kind::wholeNumber, 300},       {"0.5", Kind::wholeNumber, std::nullopt},
        {"", Kind::wholeNumber, std::nullopt},  {"-", Kind::wholeNumber, std::nullopt},
        {" 7", Kind::wholeNumber, std::nullopt}, {"7a", Kind::wholeNumber, std::nullopt},
        {"99999999999999999999", Kind::wholeNumber, std::nullopt},
        {"255", Kind::unsigned8, 255},          {"300", Kind::unsigned8, std::nullopt},
        {"-1", Kind::unsigned8, std::nullopt},  {"-0", Kind::unsigned8, std::nullopt},
        {"65535", Kind::unsigned16, 65535},     {"65536", Kind::unsigned16, std::nullopt},
        {"1.7", Kind::decimalNumber, 1.7},      {"-0.3", Kind::decimalNumber, -0.3},
        {"20", Kind::decimalNumber, 20},        {"1e2", Kind::decimalNumber, 100},
        {".5", Kind::decimalNumber, 0.5},       {"+-1", Kind::decimalNumber, std::nullopt},
        {"++1", Kind::decimalNumber, std::nullopt}, {"abc", Kind::decimalNumber, std::nullopt},
        // Not finite: such a value could never be saved.
        {"inf", Kind::decimalNumber, std::nullopt}, {"-infinity", Kind::decimalNumber, std::nullopt},
        {"nan", Kind::decimalNumber, std::nullopt}, {"1e999", Kind::decimalNumber, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberTextField::parse(QString::fromLatin1(c.text), c.kind), c.expected);
    }
}

TEST(NumberTextField, WritesNumbersPlainly)
{
    const std::pair<double, const char*> decimals[] = {
        {0.5, "0.5"}, {1, "1.0"}, {120, "120.0"}, {1e-5, "1e-05"}, {0.0001, "0.0001"}, {-2.25, "-2.25"},
        {0, "0.0"},   {0.1, "0.1"}, {1e16, "1e+16"},
    };
    for (const auto& [value, text] : decimals)
        EXPECT_EQ(NumberTextField::plainText(value, Kind::decimalNumber), QString::fromLatin1(text)) << value;
    EXPECT_EQ(NumberTextField::plainText(42, Kind::unsigned8), QStringLiteral("42"));
    EXPECT_EQ(NumberTextField::plainText(-7, Kind::wholeNumber), QStringLiteral("-7"));
}

// A field in a window of its own whose owner stores what it reports (after
// `limit`) and hands the stored value straight back, as the inspector does.
class BoundField : public ::testing::Test {
protected:
    void make(Kind kind, double initial, NumberTextField::Formatter formatter = {},
              std::function<double(double)> limit = {})
    {
        field = new EditableNumberTextField(QString(), kind, std::move(formatter), &window);
        other = new QLineEdit(&window);
        other->move(0, 40);
        stored = initial;
        field->setValue(initial);
        QObject::connect(field, &EditableNumberTextField::valueEdited, field, [this, limit](double v) {
            ++writes;
            stored = limit ? limit(v) : v;
            field->setValue(stored);
        });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
        field->setFocus();
        field->selectAll();
    }
    // Replaces the whole text at once, as a paste does.
    void paste(const QString& text) { field->insert(text); }
    void finish() { QTest::keyClick(field, Qt::Key_Return); }

    QWidget window;
    EditableNumberTextField* field = nullptr;
    QLineEdit* other = nullptr;
    double stored = 0;
    int writes = 0;
};

TEST_F(BoundField, StoresEachReadableTextAndShowsTheStoredValueWhenTheEditEnds)
{
    struct Case {
        const char* name;
        Kind kind;
        double initial;
        NumberTextField::Formatter formatter;
        std::function<double(double)> limit;
        const char* text;
        double stored;
        const char* shownWhileTyping;
        const char* shownAfterReturn;
    };
    const auto atLeastOne = [](double v) { return std::max(v, 1.0); };
    const Case cases[] = {
        {"8-bit in range", Kind::unsigned8, 200, {}, {}, "255", 255, "255", "255"},
        {"8-bit out of range", Kind::unsigned8, 200, {}, {}, "300", 200, "300", "200"},
        {"8-bit negative", Kind::unsigned8, 200, {}, {}, "-1", 200, "-1", "200"},
        {"empty keeps the value", Kind::unsigned8, 200, {}, {}, "", 200, "", "200"},
        {"letters", Kind::unsigned16, 80, {}, {}, "abc", 80, "abc", "80"},
        {"16-bit top", Kind::unsigned16, 0, {}, {}, "65535", 65535, "65535", "65535"},
        {"whole negative", Kind::wholeNumber, 3, {}, {}, "-5", -5, "-5", "-5"},
        {"whole refuses a fraction", Kind::wholeNumber, 3, {}, {}, "1.5", 3, "1.5", "3"},
        {"decimal, default text", Kind::decimalNumber, 1.5, {}, {}, "2", 2, "2", "2.0"},
        {"decimal, two decimals", Kind::decimalNumber, 1.5, twoDecimals, {}, "2", 2, "2", "2.00"},
        {"infinity stores nothing", Kind::decimalNumber, 1.5, twoDecimals, {}, "inf", 1.5, "inf", "1.50"},
        {"NaN stores nothing", Kind::decimalNumber, 1.5, twoDecimals, {}, "nan", 1.5, "nan", "1.50"},
        {"overflow stores nothing", Kind::decimalNumber, 1.5, {}, {}, "1e999", 1.5, "1e999", "1.5"},
        {"owner's minimum, value changes", Kind::wholeNumber, 5, {}, atLeastOne, "0", 1, "0", "1"},
        {"owner's minimum, value stays", Kind::wholeNumber, 1, {}, atLeastOne, "-3", 1, "-3", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.hide();
        delete field;
        delete other;
        writes = 0;
        make(c.kind, c.initial, c.formatter, c.limit);
        paste(QString::fromLatin1(c.text));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shownWhileTyping));
        finish();
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shownAfterReturn));
    }
}

TEST_F(BoundField, TypingADecimalKeyByKeyIsNeverRewrittenUnderTheCursor)
{
    make(Kind::decimalNumber, 1.5, twoDecimals);
    EXPECT_EQ(field->text(), QStringLiteral("1.50"));
    QTest::keyClicks(field, "0.25");
    EXPECT_EQ(field->text(), QStringLiteral("0.25"));
    EXPECT_EQ(stored, 0.25);
    EXPECT_EQ(writes, 4);  // "0", "0.", "0.2", "0.25": each reads as a number
    other->setFocus();     // leaving the field ends the edit, like Return
    EXPECT_EQ(field->text(), QStringLiteral("0.25"));
}

TEST_F(BoundField, KeyStrokesThatLeaveTheValueAloneDoNotWrite)
{
    make(Kind::unsigned8, 1);
    field->end(false);
    QTest::keyClicks(field, "2");  // "12"
    EXPECT_EQ(stored, 12);
    QTest::keyClick(field, Qt::Key_Backspace);  // "1"
    EXPECT_EQ(stored, 1);
    QTest::keyClick(field, Qt::Key_Backspace);  // "": nothing stored
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(writes, 2);
}

TEST_F(BoundField, AChangeFromElsewhereReplacesEvenUnreadableText)
{
    make(Kind::wholeNumber, 5);
    paste(QStringLiteral("abc"));
    field->setValue(5);  // the same value again: nothing to show
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    field->setValue(7);  // the value changed elsewhere, the field still focused
    EXPECT_EQ(field->text(), QStringLiteral("7"));
    other->setFocus();
    field->setValue(12);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

TEST_F(BoundField, AnOwnerThatWritesLaterStillKeepsTheTypedText)
{
    make(Kind::decimalNumber, 1.5, twoDecimals);
    QObject::disconnect(field, &EditableNumberTextField::valueEdited, field, nullptr);
    double later = 0;
    QObject::connect(field, &EditableNumberTextField::valueEdited, field, [&later](double v) { later = v; });
    QTest::keyClicks(field, "3");
    field->setValue(later);  // the stored value arrives after the edit's signal
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    finish();
    EXPECT_EQ(field->text(), QStringLiteral("3.00"));
}

TEST(EditableOptionalNumberTextField, EmptyTextIsNoneAndUnreadableTextKeepsTheValue)
{
    QWidget window;
    auto* field = new EditableOptionalNumberTextField(QString(), Kind::decimalNumber, twoDecimals, &window);
    std::optional<double> stored = 0.5;
    field->setValue(stored);
    EXPECT_EQ(field->text(), QStringLiteral("0.50"));
    QObject::connect(field, &EditableOptionalNumberTextField::valueEdited, field,
                     [&](std::optional<double> v) {
                         stored = v;
                         field->setValue(v);
                     });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    field->setFocus();

    struct Step {
        const char* text;
        std::optional<double> stored;
    };
    const Step steps[] = {{"", std::nullopt}, {"abc", std::nullopt}, {"0.8", 0.8}, {"abc", 0.8}, {"inf", 0.8}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        field->selectAll();
        field->insert(QString::fromLatin1(step.text));
        EXPECT_EQ(stored, step.stored);
        EXPECT_EQ(field->text(), QString::fromLatin1(step.text));
    }
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("0.80"));

    field->setValue(std::nullopt);  // cleared elsewhere
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(field->value(), std::nullopt);
}

TEST(EditableOptionalNumberTextField, StartsEmptyWithoutAValue)
{
    EditableOptionalNumberTextField field(QStringLiteral("min"), Kind::unsigned8);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.placeholderText(), QStringLiteral("min"));
    field.setValue(64);
    EXPECT_EQ(field.text(), QStringLiteral("64"));
}

}  // namespace
}  // namespace vantrel
