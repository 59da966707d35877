#include "Petal/Runtime/PetalImageEffects.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace vantrel;
namespace FX = PetalImageEffects;

namespace {

QImage square(int size, QRect filled, QColor color = Qt::black)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(filled, color);
    return image;
}

long alphaSum(const QImage& image)
{
    long sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
    return sum;
}

}  // namespace

TEST(PetalImageEffects, BlurSpreadsWithoutLosingCoverage)
{
    QImage image = square(64, QRect(24, 24, 16, 16));
    const long before = alphaSum(image);
    FX::blur(image, 5);
    // Away from the edges the coverage is kept (within rounding) and spread.
    EXPECT_NEAR(static_cast<double>(alphaSum(image)), static_cast<double>(before), before * 0.02);
    EXPECT_GT(qAlpha(image.pixel(16, 32)), 0);
    EXPECT_LT(qAlpha(image.pixel(32, 32)), 240);
    EXPECT_GT(qAlpha(image.pixel(32, 32)), 150);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    // Symmetric about the square's centre.
    EXPECT_EQ(qAlpha(image.pixel(20, 31)), qAlpha(image.pixel(43, 32)));
}

TEST(PetalImageEffects, BlurFadesAtTheEdgesOfTheImage)
{
    QImage full = square(32, QRect(0, 0, 32, 32));
    FX::blur(full, 4);
    EXPECT_LT(qAlpha(full.pixel(0, 16)), 200) << "outside counts as transparent";
    EXPECT_EQ(qAlpha(full.pixel(16, 16)), 255);

    QImage sharp = square(16, QRect(4, 4, 8, 8));
    const QImage original = sharp;
    FX::blur(sharp, 0);
    EXPECT_EQ(sharp, original);
    FX::blur(sharp, 0.4);  // below a pixel: a small kernel still softens the edge
    EXPECT_GT(qAlpha(sharp.pixel(3, 8)), 0);
    EXPECT_LT(qAlpha(sharp.pixel(3, 8)), 40);
}

TEST(PetalImageEffects, ShadowsFallFromEverythingInsideThem)
{
    const QImage content = square(64, QRect(24, 24, 16, 16), Qt::white);
    const QImage one = FX::shadowsBehind(content, {{QColor(255, 0, 0, 128), 0.5, QPointF(10, 0)}});
    EXPECT_EQ(qAlpha(one.pixel(45, 32)), 128) << "moved ten pixels right";
    EXPECT_EQ(qRed(one.pixel(45, 32)), 128) << "premultiplied red";
    EXPECT_EQ(qAlpha(one.pixel(20, 32)), 0);

    // The second shadow also falls from the first: moved twice.
    const QImage two = FX::shadowsBehind(content, {{QColor(0, 0, 0, 255), 0.5, QPointF(10, 0)},
                                                   {QColor(0, 0, 0, 255), 0.5, QPointF(10, 0)}});
    EXPECT_EQ(qAlpha(two.pixel(55, 32)), 255);
    // A clear shadow casts nothing.
    EXPECT_EQ(alphaSum(FX::shadowsBehind(content, {{QColor(0, 0, 0, 0), 5, QPointF(3, 3)}})), 0);
}

TEST(PetalImageEffects, TintAndFade)
{
    QImage mask(2, 1, QImage::Format_Alpha8);
    mask.scanLine(0)[0] = 255;
    mask.scanLine(0)[1] = 51;
    const QImage tinted = FX::tinted(mask, QColor(0, 0, 255, 200));
    EXPECT_EQ(qAlpha(tinted.pixel(0, 0)), 200);
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 40);
    QImage faded = tinted;
    FX::fade(faded, 0.5);
    EXPECT_EQ(qAlpha(faded.pixel(0, 0)), 100);
}
