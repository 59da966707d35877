#include "UI/Library/LibraryButton.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;

namespace {

std::unique_ptr<LibraryButton> longRow()
{
    return std::unique_ptr<LibraryButton>(LibraryButton::row(
        QStringLiteral("Send a MIDI control change when the wheel turns"),
        QStringLiteral("Scroll the mouse wheel over any window to move a fader, with the modifiers held"), nullptr));
}

}  // namespace

// Layouts ask a row for its height at many widths; every answer is the one
// a row measuring that width afresh gives, also after the texts' font changed.
TEST(LibraryButtonTest, ARowAnswersEveryWidthAsAFreshRowDoes)
{
    const auto expected = [](int width) { return longRow()->heightForWidth(width); };
    const auto row = longRow();
    EXPECT_GT(expected(80), expected(600)) << "a narrow row wraps onto more lines";
    for (const int width : {600, 80, 600, 240, 80, 45, 1000, 240, 600, 33, 80})
        EXPECT_EQ(row->heightForWidth(width), expected(width)) << width;
    EXPECT_EQ(row->sizeHint(), longRow()->sizeHint());

    const QFont before = QApplication::font();
    QFont wide = before;
    wide.setFamily(QStringLiteral("DejaVu Sans Mono"));
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QApplication::setFont(wide);
    // What a running application sends every widget then.
    QEvent changed(QEvent::ApplicationFontChange);
    QApplication::sendEvent(row.get(), &changed);
    for (const int width : {80, 240, 600}) EXPECT_EQ(row->heightForWidth(width), expected(width)) << width;
    EXPECT_EQ(row->sizeHint(), longRow()->sizeHint());
    QApplication::setFont(before);
}
