#include "UI/Inspector/EditableNumberTextField.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

using Kind = EditableNumberTextField::NumberKind;

struct ParseCase {
    const char* text;
    Kind kind;
    std::optional<double> expected;
};

TEST(EditableNumberTextField, ReadsOnlyWholeTextsOfItsKind)
{
    const ParseCase cases[] = {
        {"76", Kind::wholeNumber, 76},       {"-5", Kind::wholeNumber, -5},
        {"+300", Kind::wholeNumber, 300},    {"0.5", Kind::wholeNumber, std::nullopt},
        {"", Kind::wholeNumber, std::nullopt}, {"-", Kind::wholeNumber, std::nullopt},
        {" 7", Kind::wholeNumber, std::nullopt}, {"7a", Kind::wholeNumber, std::nullopt},
        {"99999999999999999999", Kind::wholeNumber, std::nullopt},
        {"1.7", Kind::decimalNumber, 1.7},   {"-0.3", Kind::decimalNumber, -0.3},
        {"20", Kind::decimalNumber, 20},     {"1e2", Kind::decimalNumber, 100},
        {".5", Kind::decimalNumber, 0.5},    {"+-1", Kind::decimalNumber, std::nullopt},
        {"abc", Kind::decimalNumber, std::nullopt},
        // Not finite: such a value could never be saved in a theme file.
        {"inf", Kind::decimalNumber, std::nullopt}, {"nan", Kind::decimalNumber, std::nullopt},
        {"1e999", Kind::decimalNumber, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EditableNumberTextField::parse(QString::fromLatin1(c.text), c.kind), c.expected);
    }
}

TEST(EditableNumberTextField, ReportsNumbersAsTypedAndIgnoresOtherText)
{
    EditableNumberTextField field(QString(), Kind::decimalNumber);
    EXPECT_EQ(field.text(), QStringLiteral("0"));  // the bound number's text
    QSignalSpy edited(&field, &EditableNumberTextField::valueEdited);
    field.selectAll();
    QTest::keyClicks(&field, "2x");
    ASSERT_EQ(edited.size(), 1);  // "2", then "2x" is no number
    EXPECT_EQ(edited.at(0).at(0).toDouble(), 2.0);
    EXPECT_EQ(field.text(), QStringLiteral("2x"));
}

TEST(EditableNumberTextField, ShowsTheBoundValueOnceAnEditIsFinished)
{
    QWidget window;
    auto* field = new EditableNumberTextField(QString(), Kind::wholeNumber, {}, &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // The owner limits the number; while typing, the text stays as typed.
    QObject::connect(field, &EditableNumberTextField::valueEdited, field,
                     [field](double v) { field->setValue(std::min(v, 255.0)); });
    field->selectAll();
    QTest::keyClicks(field, "300");
    EXPECT_EQ(field->text(), QStringLiteral("300"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("255"));
    // A change from elsewhere shows at once when the field is not focused.
    other->setFocus();
    field->setValue(12);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

}  // namespace
}  // namespace vantrel
