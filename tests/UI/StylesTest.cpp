#include "UI/ReadableBorderedButton.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedGroupBox.h"
#include "UI/VTNodeStyle.h"
#include "UI/VTPanelStyle.h"
#include "UI/VTTheme.h"
#include "UI/BandedFill.h"
#include "UI/Icons/AppIcon.h"
#include "UI/Icons/KeyCapSymbol.h"
#include "UI/Icons/SymbolIcon.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

using namespace vantrel;

namespace {

const ThemeConfig& themeNamed(const std::string& name)
{
    for (const ThemeConfig& t : ThemeConfig::themes())
        if (t.name == name) return t;
    return ThemeConfig::defaultTheme();
}

// Puts the default theme back after each test.
class StylesTest : public ::testing::Test {
protected:
    void TearDown() override { ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme()); }
};

}  // namespace

TEST_F(StylesTest, ColoursFollowTheCurrentThemeAtEveryRead)
{
    ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme());
    const QColor before = VTTheme::panel();
    const ThemeConfig& other = ThemeConfig::themes().back();
    ASSERT_NE(other.name, ThemeConfig::defaultTheme().name);
    ThemeManager::shared().setCurrentTheme(other);
    const auto& c = other.colors.panel;
    EXPECT_NEAR(VTTheme::panel().redF(), c.red, 1e-3);
    EXPECT_NEAR(VTTheme::panel().alphaF(), c.opacity, 1e-3);
    EXPECT_NE(VTTheme::panel(), before);
}

TEST_F(StylesTest, FixedFonts)
{
    EXPECT_EQ(VTTheme::fontBody().pixelSize(), 13);
    EXPECT_EQ(VTTheme::fontLabel().pixelSize(), 11);
    EXPECT_EQ(VTTheme::fontLabel().weight(), QFont::DemiBold);
    EXPECT_EQ(VTTheme::fontHeader().pixelSize(), 15);
    EXPECT_EQ(VTTheme::fontHeader().weight(), QFont::Bold);
}

TEST_F(StylesTest, OpacityFactorsMultiply)
{
    EXPECT_NEAR(VTTheme::withOpacity(QColor::fromRgbF(1, 0, 0, 0.5f), 0.9).alphaF(), 0.45, 1e-2);
}

TEST_F(StylesTest, NodeCardBorderAndGlow)
{
    ThemeManager::shared().setCurrentTheme(themeNamed("Apple Dark"));
    VTNodeStyle selected{true, VTNodeStyle::NodeStatus::idle};
    EXPECT_EQ(selected.borderWidth(), 2.5);
    EXPECT_NEAR(selected.borderColor().alphaF(), VTTheme::accent().alphaF() * 0.9, 1e-2);
    VTNodeStyle plain{false, VTNodeStyle::NodeStatus::idle};
    EXPECT_EQ(plain.borderWidth(), 1.5);
    EXPECT_NEAR(plain.borderColor().alphaF(), VTTheme::borderSubtle().alphaF() * 0.3, 1e-2);

    EXPECT_EQ(VTNodeStyle::statusGlowColor(VTNodeStyle::NodeStatus::idle), QColor(Qt::white));
    EXPECT_EQ(VTNodeStyle::statusGlowColor(VTNodeStyle::NodeStatus::active), VTTheme::success());
    EXPECT_EQ(VTNodeStyle::statusGlowColor(VTNodeStyle::NodeStatus::error), VTTheme::error());
    EXPECT_EQ(VTNodeStyle::statusGlowColor(VTNodeStyle::NodeStatus::disabled), VTTheme::disabled());
}

TEST_F(StylesTest, NodeCardInnerShadingIsBlurredByItsRadius)
{
    // On a white card, what the shading darkens shows plainly.
    ThemeConfig light = ThemeConfig::defaultTheme();
    light.colors.panel = light.colors.panelSoft = {1, 1, 1, 1};
    light.colors.accent.opacity = 0;
    const QRectF card(40, 40, 220, 70);
    const auto render = [&](double innerShadowRadius) {
        ThemeConfig theme = light;
        theme.name = "Shading " + std::to_string(innerShadowRadius);
        theme.effects.innerShadowRadius = innerShadowRadius;
        ThemeManager::shared().setCurrentTheme(theme);
        QImage image(300, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        VTNodeStyle{false, VTNodeStyle::NodeStatus::idle}.paintBackground(painter, card);
        return image;
    };
    const QImage plain = render(0);
    const QImage shaded = render(30);  // black up to 0.3 at the bottom, blurred by 30
    const auto darkening = [&](double x, double y) {
        const QPoint at(static_cast<int>(card.left() + x), static_cast<int>(card.top() + y));
        return qRed(plain.pixel(at)) - qRed(shaded.pixel(at));
    };
    const double middle = card.width() / 2;
    EXPECT_GT(darkening(middle, 55), darkening(middle, 20)) << "darker towards the bottom";
    // Unblurred, the gradient would be darkest at the bottom edge and as dark
    // at the sides as in the middle; the blur fades it towards every edge.
    EXPECT_LT(darkening(middle, 69), darkening(middle, 55)) << "fades at the bottom edge";
    EXPECT_LT(darkening(2, 45), 0.8 * darkening(middle, 45)) << "fades at the sides";
    // A radius of 0 draws no shading at all.
    EXPECT_EQ(plain.pixel(QPoint(static_cast<int>(card.center().x()), static_cast<int>(card.bottom()) - 2)),
              qRgb(255, 255, 255));
}

TEST_F(StylesTest, PanelDefaults)
{
    const VTPanelStyle panel;
    EXPECT_EQ(panel.cornerRadius, 10);
    EXPECT_EQ(panel.shadowRadius, 8);
    EXPECT_EQ(panel.shadowY, 4);
}

TEST_F(StylesTest, ObservedWidgetsRestyleOnAThemeChange)
{
    QWidget widget;
    int restyles = 0;
    observeTheme(&widget, [&] { ++restyles; });
    ThemeManager::shared().setCurrentTheme(ThemeConfig::themes().back());
    EXPECT_EQ(restyles, 1);
}

TEST_F(StylesTest, RenderedSamples)
{
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette p = sheet.palette();
    p.setColor(QPalette::Window, VTTheme::bg());
    sheet.setPalette(p);
    auto* column = new QVBoxLayout(&sheet);
    auto* box = new ThemedGroupBox(QStringLiteral("Appearance"), &sheet);
    box->contentLayout()->addWidget(new QLabel(QStringLiteral("Content"), box));
    column->addWidget(box);
    auto* button = new ReadableBorderedButton(QStringLiteral("Check Again"), &sheet);
    column->addWidget(button);
    sheet.resize(320, 180);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, test::eventDeadlineMilliseconds));
    EXPECT_EQ(box->title(), "Appearance");
    EXPECT_GE(button->sizeHint().width(), QFontMetrics(button->font()).horizontalAdvance("Check Again") + 24);
    QImage image = sheet.grab().toImage();
    image.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + "/styles.png");
}

TEST(AppIcon, TheResourceFirstThenTheNamedIconThenNothing)
{
    // The resource "APPICON.png" comes with the views, with smaller
    // renditions of it: a request gets the smallest one that is at least as
    // large, or the full image beyond them.
    const QImage full(AppIcon::resource);
    ASSERT_FALSE(full.isNull());
    for (const auto& [size, expectedWidth] : std::vector<std::pair<int, int>>{
             {18, 36}, {36, 36}, {37, 72}, {72, 72}, {73, full.width()}, {1024, full.width()}}) {
        const QPixmap fromResource = AppIcon::pixmap(size);
        ASSERT_FALSE(fromResource.isNull()) << size;
        EXPECT_EQ(fromResource.width(), expectedWidth) << size;
    }
    EXPECT_EQ(AppIcon::pixmap(1024).toImage(), full.convertToFormat(AppIcon::pixmap(1024).toImage().format()));
    EXPECT_EQ(AppIcon::renditionPath(QStringLiteral(":/APPICON.png"), 36), QStringLiteral(":/APPICON-36.png"));
    EXPECT_EQ(AppIcon::renditionPath(QStringLiteral(":/icons.d/APPICON"), 72), QStringLiteral(":/icons.d/APPICON-72"));

    // Each rendition is the full image smoothly scaled: when the image
    // changes, make them again from it the same way.
    for (const int size : AppIcon::renditionSizes) {
        const QImage rendition =
            QImage(AppIcon::renditionPath(AppIcon::resource, size)).convertToFormat(QImage::Format_ARGB32);
        const QImage scaled = full.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(rendition.size(), scaled.size()) << size;
        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = rendition.pixel(x, y);
                const QRgb b = scaled.pixel(x, y);
                if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        // Storing the file unpremultiplies the scaled pixels: faint ones
        // may round a little.
        EXPECT_LE(worst, 2) << size;
    }

    // Without it, the icon theme's icon of that name; without that, none
    // (the views draw the "flowchart" symbol).
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    QDir(themes.path()).mkpath(QStringLiteral("check/48x48"));
    QFile index(themes.path() + "/check/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=check\nDirectories=48x48\n\n[48x48]\nSize=48\n");
    index.close();
    QImage named(48, 48, QImage::Format_ARGB32);
    named.fill(Qt::red);
    ASSERT_TRUE(named.save(themes.path() + "/check/48x48/vantrel-check.png"));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("check"));
    const QPixmap fromTheme = AppIcon::pixmap(48, QStringLiteral(":/no-such-icon.png"), QStringLiteral("vantrel-check"));
    const QPixmap none = AppIcon::pixmap(48, QStringLiteral(":/no-such-icon.png"), QStringLiteral("vantrel-missing"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
    ASSERT_FALSE(fromTheme.isNull());
    EXPECT_EQ(fromTheme.toImage().pixelColor(24, 24), QColor(Qt::red));
    EXPECT_TRUE(none.isNull());
}

TEST(SymbolIconTable, KnownNamesHaveGlyphsAndUnknownNamesNone)
{
    for (const char* name : {"trash", "gearshape", "square.and.arrow.down", "checkmark.circle.fill", "hand.raised.fill",
                             "keyboard.badge.exclamationmark", "sidebar.left", "flowchart"})
        EXPECT_FALSE(SymbolIcon::glyph(name).isNull()) << name;
    EXPECT_TRUE(SymbolIcon::glyph("no.such.symbol").isNull());
    EXPECT_TRUE(SymbolIcon::fontAvailable());
}

// "command" and "option" stand for Ctrl and Alt: they are drawn as a Linux
// keyboard shows those keys, their names on a key cap, not as the icon
// font's command-key and option-key glyphs of the other system.
TEST(SymbolIconTable, ModifierKeysShowTheirLinuxNames)
{
    const auto picture = [](const std::function<void(QPainter&, const QRectF&)>& draw) {
        QImage image(44, 28, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        draw(painter, QRectF(image.rect()));
        return image;
    };
    const struct {
        const char* symbol;
        const char* key;
        char16_t otherSystemsGlyph;
    } keys[] = {{"command", "Ctrl", 0xeae7}, {"option", "Alt", 0xeae8}, {"shift", "Shift", 0xe318}};
    QImage sheet(300, 40, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(30, 30, 30));
    QPainter sheetPainter(&sheet);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const auto& k = keys[i];
        SCOPED_TRACE(k.symbol);
        EXPECT_EQ(KeyCapSymbol::keyName(k.symbol), QString::fromLatin1(k.key));
        EXPECT_TRUE(SymbolIcon::known(k.symbol));
        const QImage drawn = picture(
            [&](QPainter& p, const QRectF& r) { SymbolIcon::paint(p, r, k.symbol, Qt::white, 22); });
        const QImage cap = picture([&](QPainter& p, const QRectF& r) {
            KeyCapSymbol::paint(p, r, QString::fromLatin1(k.key), Qt::white, 22);
        });
        const QImage glyph = picture([&](QPainter& p, const QRectF& r) {
            p.setFont(SymbolIcon::font(22));
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, QString(QChar(k.otherSystemsGlyph)));
        });
        EXPECT_NE(drawn, glyph);
        EXPECT_EQ(drawn, cap);
        EXPECT_NE(cap, picture([](QPainter&, const QRectF&) {})) << "the cap is drawn";
        sheetPainter.drawImage(QPointF(100.0 * static_cast<double>(i), 6), drawn);
    }
    EXPECT_TRUE(KeyCapSymbol::keyName("keyboard").isEmpty());
    sheetPainter.end();
    sheet.save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + "/modifier-key-symbols.png");
}

TEST(BandedFill, BlendsEveryPixelAsOneFillDoes)
{
    // Over a backdrop that is not flat, so that a row blended twice or not at
    // all would show.
    QImage backdrop(300, 420, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < backdrop.height(); ++y)
        for (int x = 0; x < backdrop.width(); ++x)
            backdrop.setPixel(x, y, qRgba((x * 7) % 256, (y * 3) % 256, (x + y) % 256, 255));
    QLinearGradient linear(QPointF(10, 0), QPointF(290, 400));
    linear.setColorAt(0, QColor(30, 200, 120, 180));
    linear.setColorAt(1, QColor(250, 40, 90, 60));
    QRadialGradient radial(QPointF(150, 200), 260, QPointF(150, 200), 30);
    radial.setColorAt(0, QColor(20, 30, 200));
    radial.setColorAt(0.5, Qt::transparent);
    const struct {
        const char* name;
        QBrush brush;
        QRect rect;
        QTransform transform;
    } cases[] = {
        {"translucent colour", QColor(0, 0, 0, 20), QRect(0, 0, 300, 420), {}},
        {"one-pixel divider", QColor(255, 255, 255, 30), QRect(299, 0, 1, 420), {}},
        {"linear gradient", linear, QRect(7, 3, 260, 401), {}},
        {"radial gradient", radial, QRect(0, 0, 150, 210), {}},
        {"shorter than a band", linear, QRect(5, 5, 100, 40), {}},
        {"twice the pixels", linear, QRect(3, 1, 140, 200), QTransform::fromScale(2, 2)},
        {"moved by whole pixels", radial, QRect(0, 0, 150, 150), QTransform::fromTranslate(11, 17)},
        {"a fractional scale: one fill", linear, QRect(0, 0, 190, 270), QTransform::fromScale(1.5, 1.5)},
        {"rotated: one fill", linear, QRect(40, 40, 150, 200), QTransform().rotate(12)},
    };
    for (const auto& c : cases) {
        QImage banded = backdrop, plain = backdrop;
        {
            QPainter painter(&banded);
            painter.setTransform(c.transform);
            fillRectInBands(painter, c.rect, c.brush);
        }
        {
            QPainter painter(&plain);
            painter.setTransform(c.transform);
            painter.fillRect(c.rect, c.brush);
        }
        EXPECT_EQ(banded, plain) << c.name;
        EXPECT_NE(plain, backdrop) << c.name;
    }
}
