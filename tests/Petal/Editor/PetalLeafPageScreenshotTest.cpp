#include "EditorViewFixture.h"

#include "Petal/Editor/PetalEntryInspector.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalLeafActionsBox.h"
#include "Petal/Editor/PetalLeafInspector.h"
#include "Petal/Editor/SFSymbolPicker.h"
#include "Petal/Editor/SFSymbolPickerButton.h"
#include "Petal/Editor/PetalLeafBasicBox.h"
#include "Support/RenderToPng.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace vantrel;

namespace {

PetalEntry entry(const std::string& name, std::optional<std::string> symbol, PetalTarget target)
{
    return PetalEntry{.name = name, .symbolName = std::move(symbol), .target = std::move(target)};
}

class PetalLeafPageScreenshotTest : public test::EditorViewTest {
protected:
    // A Petal in the custom layout whose leaves hold a little of everything.
    void stockPetal()
    {
        PetalDefinition studio = PetalDefinition::empty("Studio", 5);
        const struct {
            const char* label;
            const char* symbol;
            double bearing;
        } leaves[] = {{"Keys", "keyboard", 0},        {"Files", "folder.fill", 72}, {"Lens", "magnifyingglass", 144},
                      {"Draw", "pencil.and.outline", 216}, {"Apps", "app.fill", 288}};
        for (std::size_t i = 0; i < studio.leaves.size(); ++i) {
            studio.leaves[i].label = leaves[i].label;
            studio.leaves[i].symbolName = leaves[i].symbol;
            studio.leaves[i].bearingDegrees = leaves[i].bearing;
        }
        studio.appearance.layoutMode = PetalLayoutMode::custom;
        studio.leaves[0].module = PetalModule::ActionCollection{
            {entry("Copy", "doc.fill", OutputType(OutputType::Key{KeyCombo{8, 0x100000}})),
             entry("Paste", "clipboard", OutputType(OutputType::Key{KeyCombo{9, 0x100000}})),
             entry("Undo", "arrow.counterclockwise", OutputType(OutputType::Key{KeyCombo{6, 0x100000}}))},
            true};
        studio.leaves[0].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
        studio.leaves[1].module = PetalModule::FolderCollection{
            {entry("Documents", "doc.fill", PetalTarget::Folder{"~/Documents"}),
             entry("Downloads", "square.and.arrow.down", PetalTarget::Folder{"~/Downloads"})},
            true};
        studio.leaves[2].module = PetalModule::SingleAction{entry(
            "Zoom to Cursor", "magnifyingglass",
            PetalZoomToCursorConfig{2.5, 420, 260, PetalZoomToCursorConfig::LensShape::roundedRectangle, true})};
        store.save(studio);
        initialPetal = studio.id;
    }

    void showLeaf(int index)
    {
        settledView();
        controller().clickLeaf(index);
        QApplication::processEvents();
    }

    // Scrolls the inspector so that `widget` stands near its top.
    void scrollTo(QWidget* widget)
    {
        QScrollArea* scroll = view().inspectorPane()->scrollArea();
        const QPoint at = widget->mapTo(scroll->widget(), QPoint(0, 0));
        scroll->verticalScrollBar()->setValue(at.y() - 12);
        QApplication::processEvents();
    }

    PetalLeafInspector* page() { return qobject_cast<PetalLeafInspector*>(view().inspectorPane()->leafPage()); }
};

TEST_F(PetalLeafPageScreenshotTest, LeafPageInTheCustomLayoutWithTheCompass)
{
    stockPetal();
    showLeaf(0);
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(page()->isVisible());
    test::renderToPng(view(), QStringLiteral("petal-editor-leaf"));
}

TEST_F(PetalLeafPageScreenshotTest, AnEntryWithAKeyCombination)
{
    stockPetal();
    showLeaf(0);
    PetalEntryInspector* entryInspector = page()->actionsBox()->entryInspector();
    scrollTo(page()->actionsBox());
    test::renderToPng(view(), QStringLiteral("petal-editor-key-entry"));
    EXPECT_TRUE(entryInspector->isVisible());
}

TEST_F(PetalLeafPageScreenshotTest, TheLensEditor)
{
    stockPetal();
    showLeaf(2);
    scrollTo(page()->actionsBox());
    test::renderToPng(view(), QStringLiteral("petal-editor-lens"));
}

TEST_F(PetalLeafPageScreenshotTest, TheSymbolPicker)
{
    stockPetal();
    showLeaf(0);
    SFSymbolPickerButton* button = page()->basicBox()->symbolButton();
    button->openPicker();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_NE(button->picker(), nullptr);
    test::renderToPng(view(), QStringLiteral("petal-symbol-picker"));
}

// Searching "key" shows the modifier keys as a Linux keyboard names them,
// Ctrl and Alt on their caps.
TEST_F(PetalLeafPageScreenshotTest, TheSymbolPickerShowsTheModifierKeysByName)
{
    stockPetal();
    showLeaf(0);
    SFSymbolPickerButton* button = page()->basicBox()->symbolButton();
    button->openPicker();
    ASSERT_NE(button->picker(), nullptr);
    QTest::keyClicks(button->picker()->searchField(), QStringLiteral("key"));
    EXPECT_TRUE(SFSymbolPicker::filtered(QStringLiteral("key")).contains(QStringLiteral("command")));
    EXPECT_TRUE(SFSymbolPicker::filtered(QStringLiteral("key")).contains(QStringLiteral("option")));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    test::renderToPng(view(), QStringLiteral("petal-symbol-picker-keys"));
}

}  // namespace
