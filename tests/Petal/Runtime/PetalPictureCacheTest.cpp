#include "Petal/Runtime/PetalPictureCache.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "PetalFixture.h"
#include "Support/ManualScheduler.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

PetalPicture pictureOfBytes(int side)
{
    PetalPicture picture;
    picture.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    return picture;
}

PetalPictureCache::Key key(int n)
{
    PetalPictureCache::Key k;
    k.add(n);
    return k;
}

}  // namespace

TEST(PetalPictureCache, DrawsOncePerKeyAndDropsTheLeastRecentlyUsed)
{
    PetalPictureCache cache(3 * 64 * 64 * 4);
    int drawn = 0;
    auto make = [&] {
        ++drawn;
        return pictureOfBytes(64);
    };
    cache.picture(key(1), make);
    cache.picture(key(1), make);
    EXPECT_EQ(drawn, 1);
    cache.picture(key(2), make);
    cache.picture(key(3), make);
    cache.picture(key(1), make);  // used again: now the most recent
    cache.picture(key(4), make);  // over budget: 2 goes
    EXPECT_EQ(drawn, 4);
    EXPECT_TRUE(cache.contains(key(1)));
    EXPECT_FALSE(cache.contains(key(2)));
    EXPECT_EQ(cache.count(), 3);
    EXPECT_EQ(cache.bytes(), 3 * 64 * 64 * 4);
    cache.clear();
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0);
}

TEST(PetalPictureCache, KeysTellEveryInputApart)
{
    PetalPictureCache::Key a, b;
    a.add(1.0).add(QStringLiteral("ab"));
    b.add(1.0).add(QStringLiteral("ab"));
    EXPECT_EQ(a.bytes(), b.bytes());
    PetalPictureCache::Key c;
    c.add(1.0).add(QStringLiteral("a")).add(QStringLiteral("b"));
    EXPECT_NE(a.bytes(), c.bytes()) << "lengths are part of the key";
}

TEST(PetalPictureCache, AWarmFrameDrawsNothingNew)
{
    ManualScheduler clock;
    PetalRuntimeView view(clock);
    view.resize(400, 400);
    PetalFlowerContent content = contentFor(petalWithLeaves(12), PetalFlowerStyle::spotlightGlass());
    content.definition.appearance.surfaceStyle = PetalSurfaceStyle::neon;
    content.definition.appearance.showBackingDisc = true;
    content.selection.leafIndex = 3;
    view.setContent(content);
    PetalPictureCache::shared().clear();
    view.grab();
    const int pictures = PetalPictureCache::shared().count();
    EXPECT_GT(pictures, 12 * 2) << "a skin and a label for every leaf, and more";
    view.grab();
    EXPECT_EQ(PetalPictureCache::shared().count(), pictures);

    // Another selection draws the two leaves that changed, not all twelve.
    content.selection.leafIndex = 4;
    view.setContent(content);
    clock.advance(2);
    view.grab();
    EXPECT_LE(PetalPictureCache::shared().count(), pictures + 4);
}

TEST(PetalPictureCache, APrewarmedPetalsFirstFrameDrawsNothingNew)
{
    PetalFlowerContent content = contentFor(petalWithLeaves(8), PetalFlowerStyle::spotlightGlass());
    content.definition.appearance.surfaceStyle = PetalSurfaceStyle::space;
    PetalPictureCache::shared().clear();
    PetalRuntimeView::prewarm(content, {400, 400}, 1.0);
    const int pictures = PetalPictureCache::shared().count();
    EXPECT_GE(pictures, 8 * 4 + 1) << "each leaf and label at rest and highlighted, and the centre";

    ManualScheduler clock;
    PetalRuntimeView view(clock);
    view.resize(400, 400);
    view.setContent(content);
    view.grab();
    content.selection = {5, 0, false, std::nullopt};
    view.setContent(content);
    clock.advance(2);
    view.grab();
    EXPECT_EQ(PetalPictureCache::shared().count(), pictures);
}
