#include "UI/Library/LibraryButton.h"

#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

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

// The cards are painted once for each size, state and theme and then copied:
// a pressed card, a resized one and one after a theme change each look as a
// fresh button in that state looks.
TEST(LibraryButtonTest, ACardLooksAsAFreshOneInItsStateSizeAndTheme)
{
    const auto picture = [](LibraryButton& button) { return button.grab().toImage(); };
    const auto fresh = [&](QSize size, bool down) {
        const auto row = longRow();
        row->resize(size);
        row->setDown(down);
        return picture(*row);
    };
    const auto row = longRow();
    row->resize(240, 90);
    const QImage up = picture(*row);
    row->setDown(true);
    const QImage down = picture(*row);
    EXPECT_NE(down, up);
    EXPECT_EQ(down, fresh({240, 90}, true));
    row->setDown(false);
    EXPECT_EQ(picture(*row), up);
    row->resize(300, 90);
    EXPECT_EQ(picture(*row), fresh({300, 90}, false));

    const ThemeConfig before = ThemeManager::shared().currentTheme();
    const ThemeConfig& other = ThemeConfig::themes().back();
    ASSERT_NE(other.name, before.name);
    ThemeManager::shared().setCurrentTheme(other);
    row->resize(240, 90);
    const QImage themed = picture(*row);
    EXPECT_NE(themed, up);
    EXPECT_EQ(themed, fresh({240, 90}, false));
    ThemeManager::shared().setCurrentTheme(before);
    EXPECT_EQ(picture(*row), up);
}

// A row's height at every width is its padding around its title and detail,
// each wrapped at word boundaries within the row's text width: also for the
// texts measured without being laid out (those that fit on one line).
TEST(LibraryButtonTest, ARowIsAsTallAsItsTextsWrappedAtEveryWidth)
{
    const QFont titleFont = VTTheme::fontBody(), detailFont = VTTheme::systemFont(11, QFont::Normal);
    const auto wrapped = [](const QString& text, const QFont& font, int width) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width), INT_MAX), Qt::TextWordWrap, text).height();
    };
    const std::pair<QString, QString> texts[] = {
        {QStringLiteral("MIDI Trigger"), QStringLiteral("Listen for notes or CC")},
        {QStringLiteral("Right-Click Hold"), QStringLiteral("Hold secondary click (configurable)")},
        {QStringLiteral("Delay"), QString()},
        {QStringLiteral("Keys \u2318\u21e7 and \u2325"), QStringLiteral("Emoji \U0001F3B9 in a detail")},
        {QStringLiteral("Two\nlines"), QStringLiteral("tab\tin it")},
        {QStringLiteral("Wide WWWWWWWWWWWWWWWW"), QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiii")},
    };
    for (const auto& [title, detail] : texts) {
        const std::unique_ptr<LibraryButton> row(LibraryButton::row(title, detail, nullptr));
        for (int width = 20; width <= 420; ++width) {
            // 12 either side of the texts and the card's right edge; 8 above
            // and below, 3 for the shadow, 2 between title and detail.
            const int textWidth = std::max(1, width - 1 - 24);
            int expected = 8 + wrapped(title, titleFont, textWidth) + 8 + 3;
            if (!detail.isEmpty()) expected += 2 + wrapped(detail, detailFont, textWidth);
            ASSERT_EQ(row->heightForWidth(width), expected) << title.toStdString() << " at " << width;
        }
    }
}
