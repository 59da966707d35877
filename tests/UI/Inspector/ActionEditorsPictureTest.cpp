#include "UI/Inspector/ActionEditorFixture.h"

#include "Core/ModifierFlags.h"
#include "Support/RenderToPng.h"
#include "UI/Inspector/ActionUIType.h"
#include "UI/Inspector/InspectorSectionStack.h"
#include "UI/Inspector/InspectorSectionView.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;
using O = OutputType;

// One sheet with the "Properties" card of every action type, a delay and a
// label, as the inspector shows them; kept for people to look at.
class ActionEditorsPictureTest : public ActionEditorTest {
protected:
    // The Properties card of the selected node with a margin of the panel
    // around it (its shadow included).
    QImage propertiesCard()
    {
        QTest::qWait(350);  // the cards glide to their places
        InspectorSectionView* card = inspector->sections()->card(InspectorSection::properties);
        const QRect area(card->mapTo(inspector, QPoint(0, 0)), card->size());
        return inspector->grab(area.adjusted(-14, -10, 14, 16)).toImage();
    }
};

TEST_F(ActionEditorsPictureTest, EveryEditorOnOneSheet)
{
    midi->externalDestinations = {{11, "Midi Through Port-0"}, {12, "Drum Machine"}};
    MidiSender::shared().refreshDestinations();
    workspace->running = {{"org.gnome.TextEditor", "Text Editor", 10, 1}, {"firefox", "Firefox", 11, 2}};
    const PetalDefinition tools = PetalDefinition::empty("Tools", 6);
    PetalStore::shared().save(tools);
    defaults.setValue(QString::fromLatin1(InspectorEditing::recentPathsKey),
                      QStringList{"~/Projects/Vantrel", "~/Documents", "/media/archive/Photos/2024"});
    // Read when the panel is made.
    delete inspector;
    inspector = new InspectorView(engine, canvas, {}, nullptr, &defaults);
    inspector->editing().setFilePanels(&panels);
    inspector->setFixedWidth(300);
    window.layout()->addWidget(inspector);
    settle();

    struct Cell {
        QString title;
        NodeKind kind;
    };
    auto action = [](O output, std::vector<std::uint32_t> destinations = {}) {
        return NodeKind(ActionDefinition{std::move(output), "Action", std::move(destinations)});
    };
    const std::vector<Cell> cells{
        {"Key", action(O::Key{KeyCombo{1, M::command | M::shift}})},
        {"Type Text", action(O::TypeText{"Thanks for the mix! 🎧", 5})},
        {"Launch App", action(O::LaunchApp{"firefox", "Firefox"})},
        {"Open Folder", action(O::OpenFinderPath{"~/Documents"})},
        {"Mouse Click", action(O::MouseClick{O::MouseButton::left})},
        {"Click @ Position", action(O::MouseClickAtPosition{640, 360, O::MouseButton::right, M::option})},
        {"Move Mouse", action(O::MouseMoveToPosition{1280, 24})},
        {"MIDI CC", action(O::MidiCC{1, 74, std::nullopt}, {11})},
        {"Note On", action(O::MidiNoteOn{10, 36, 100})},
        {"Note Off", action(O::MidiNoteOff{10, 36, 0})},
        {QString::fromUtf8("Scroll \u2192 CC"), action(O::MidiScrollWheelToCC{1, 10, M::command})},
        {QString::fromUtf8("Rotate \u2192 CC"), action(O::RotateGestureToCC{2, 71, true}, {12})},
        {"Show Petal", action(O::ShowPetal{tools.id, PetalPresentationMode::adaptive,
                                           PetalCursorAnchor::currentCursor, true, false})},
        {"Delay", DelayDefinition(0.25, "Short Pause")},
        {"Label", LabelDefinition("Drum pads", 18, "Label")},
    };

    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    std::vector<std::pair<QString, QImage>> pictures;
    for (const Cell& cell : cells) {
        select(add(cell.kind));
        pictures.emplace_back(cell.title, propertiesCard());
        EXPECT_FALSE(pictures.back().second.isNull()) << cell.title.toStdString();
        QString slug = cell.title.toLower();
        slug.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        pictures.back().second.save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/inspector-editor-") + slug +
                                    QStringLiteral(".png"));
    }

    // Four columns, each row as high as its highest card, a title over each.
    constexpr int columns = 4;
    constexpr int gap = 18;
    constexpr int titleHeight = 26;
    const int cellWidth = pictures.front().second.width() / pictures.front().second.devicePixelRatio();
    std::vector<int> rowHeights;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].second;
        const int height = static_cast<int>(image.height() / image.devicePixelRatio()) + titleHeight;
        if (i % columns == 0) rowHeights.push_back(0);
        rowHeights.back() = std::max(rowHeights.back(), height);
    }
    int sheetHeight = gap;
    for (int height : rowHeights) sheetHeight += height + gap;
    QImage sheet(QSize(columns * (cellWidth + gap) + gap, sheetHeight), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(VTTheme::panel());
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    int top = gap;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        const int left = gap + static_cast<int>(i % columns) * (cellWidth + gap);
        if (i > 0 && i % columns == 0) top += rowHeights[static_cast<std::size_t>(row - 1)] + gap;
        painter.setPen(VTTheme::textMuted());
        painter.setFont(VTTheme::systemFont(12, QFont::DemiBold));
        painter.drawText(QRect(left + 14, top, cellWidth, titleHeight - 6), Qt::AlignLeft | Qt::AlignBottom,
                         pictures[i].first);
        const QImage& image = pictures[i].second;
        painter.drawImage(QRectF(left, top + titleHeight, image.width() / image.devicePixelRatio(),
                                 image.height() / image.devicePixelRatio()),
                          image);
    }
    painter.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/inspector-action-editors.png")));
}

}  // namespace
}  // namespace vantrel::test
