#include "Petal/Runtime/PetalPictureCache.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "PetalFixture.h"
#include "Support/ManualScheduler.h"
#include "Support/RenderToPng.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// One picture of a sheet: a flower view and its caption.
struct Cell {
    PetalFlowerContent content;
    QString caption;
};

// Only what the view paints, over `background`: an overlay has no window
// background of its own.
QImage renderOver(PetalRuntimeView& view, const QBrush& background)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.fillRect(image.rect(), background);
    }
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage renderView(const PetalFlowerContent& content, QSize size)
{
    ManualScheduler clock;
    PetalRuntimeView view(clock);
    view.resize(size);
    view.setContent(content);
    return renderOver(view, Qt::transparent);
}

// A desktop-like backdrop for pictures of the overlay.
QBrush desktop(QSize size)
{
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(58, 72, 98));
    gradient.setColorAt(0.55, QColor(104, 96, 128));
    gradient.setColorAt(1, QColor(176, 132, 120));
    return gradient;
}

void keep(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Lays the cells out in rows on a neutral card and keeps the sheet as a
// test artefact.
QImage sheet(const QString& name, const std::vector<Cell>& cells, int columns, QSize cellSize, QColor background)
{
    constexpr int captionHeight = 22;
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    QImage image(columns * cellSize.width(), rows * (cellSize.height() + captionHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QPoint at(column * cellSize.width(), row * (cellSize.height() + captionHeight));
        p.drawImage(at, renderView(cells[i].content, cellSize));
        p.setPen(background.lightness() > 128 ? QColor(40, 44, 52) : QColor(230, 232, 236));
        p.drawText(QRect(at.x(), at.y() + cellSize.height(), cellSize.width(), captionHeight), Qt::AlignCenter,
                   cells[i].caption);
    }
    p.end();
    keep(image, name);
    return image;
}

PetalDefinition directions(int count)
{
    PetalDefinition petal = petalWithLeaves(count, {"Up", "Right", "Down", "Left", "Copy", "Paste"});
    petal.name = "Petal";
    return petal;
}

}  // namespace

TEST(PetalContactSheet, EveryShapeFamilyAtSomeRoundnessAndBendValues)
{
    struct Variant {
        double roundness, bend;
    };
    const std::vector<Variant> variants{{0.3, -0.6}, {0.78, 0}, {1.0, 0.7}};
    std::vector<Cell> cells;
    for (PetalShapeFamily family : PetalShapeFamilies::allCases())
        for (const Variant& v : variants) {
            PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
            style.shapeFamily = family;
            style.petalRoundness = v.roundness;
            style.leafBend = v.bend;
            // Light leaves on the dark sheet, so the outlines read.
            style.petalFill = {0.34, 0.5, 0.86, 0.88};
            style.petalStroke = {1, 1, 1, 0.6};
            PetalDefinition petal = directions(5);
            petal.appearance.surfaceStyle = PetalSurfaceStyle::minimal;
            petal.appearance.labelFontSize = 10;
            petal.appearance.symbolSize = 11;
            petal.layout.deadZoneDiameter = 40;
            PetalFlowerContent content = contentFor(petal, style);
            content.centerLabel = "";
            cells.push_back({content, QStringLiteral("%1  r %2  b %3")
                                          .arg(QString::fromUtf8(PetalShapeFamilies::rawValue(family).data()))
                                          .arg(v.roundness)
                                          .arg(v.bend)});
        }
    const QImage image = sheet(QStringLiteral("petal-shapes"), cells, 6, QSize(250, 250), QColor(34, 37, 43));
    EXPECT_FALSE(image.isNull());
}

TEST(PetalContactSheet, EverySurfaceStyleSelectedAndUnselected)
{
    std::vector<Cell> cells;
    for (PetalSurfaceStyle surface : PetalSurfaceStyles::allCases()) {
        PetalDefinition petal = directions(5);
        petal.appearance.surfaceStyle = surface;
        petal.appearance.showBackingDisc = true;
        petal.layout.diameter = 230;  // the selected leaf, grown, stays in its cell
        PetalFlowerContent content = contentFor(petal, PetalFlowerStyle::spotlightGlass());
        content.showBackdrop = true;
        content.selection.leafIndex = 1;
        content.centerLabel = std::string(PetalSurfaceStyles::displayName(surface));
        content.subtitle = "Right selected";
        cells.push_back({content, QString::fromUtf8(PetalSurfaceStyles::displayName(surface).data())});
    }
    const QImage image = sheet(QStringLiteral("petal-surfaces"), cells, 4, QSize(340, 340), QColor(236, 238, 242));
    EXPECT_FALSE(image.isNull());
}

TEST(PetalContactSheet, SixLeafFlowerInTheDefaultStyleWithOneLeafHighlighted)
{
    PetalDefinition petal = PetalDefinition::empty("Global", 6);
    PetalFlowerContent content = contentFor(petal, PetalFlowerStyle::spotlightGlass());
    content.showBackdrop = true;
    content.interactive = true;
    content.selection.leafIndex = 0;
    content.centerLabel = "Global";
    content.subtitle = "Up";
    ManualScheduler clock;
    PetalRuntimeView view(clock);
    view.resize(420, 420);
    view.setContent(content);
    const QImage image = renderToPng(view, QStringLiteral("petal-flower"));
    EXPECT_FALSE(image.isNull());
}

TEST(PetalContactSheet, SplitOpenOnAThreeEntryLeaf)
{
    PetalDefinition petal = directions(5);
    PetalLeaf& leaf = petal.leaves[1];
    leaf.label = "Edit";
    leaf.entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    leaf.module = PetalModule::collection(PetalModule::Kind::actionCollection,
                                          {entryNamed("Cut"), entryNamed("Copy", "doc"), entryNamed("Paste", "text.bubble")});
    PetalFlowerContent content = contentFor(petal, PetalFlowerStyle::spotlightGlass());
    content.selection = {1, 1, false, 1};
    content.expandedSplitLeafIndex = 1;
    content.centerLabel = "Petal";
    content.subtitle = "Copy";
    ManualScheduler clock;
    PetalRuntimeView view(clock);
    view.resize(640, 640);
    view.setContent(content);
    clock.advance(2);  // the bubbles have fanned out
    const QImage image = renderOver(view, desktop(view.size()));
    keep(image, QStringLiteral("petal-split"));
    EXPECT_FALSE(image.isNull());
}

