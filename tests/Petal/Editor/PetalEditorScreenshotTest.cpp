#include "EditorViewFixture.h"

#include "Petal/Editor/DisclosureGroup.h"
#include "Petal/Editor/LookTile.h"
#include "Petal/Editor/LookTileGrid.h"
#include "Petal/Editor/PetalLookSection.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalPreviewPane.h"
#include "Petal/Editor/PetalWorkspacesSection.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Support/RenderToPng.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

using namespace vantrel;

namespace {

PetalEntry entry(const std::string& name, std::string symbol, PetalTarget target)
{
    return PetalEntry{.name = name, .symbolName = std::move(symbol), .target = std::move(target)};
}

class PetalEditorScreenshotTest : public test::EditorViewTest {
protected:
    // A small library with a Petal worth looking at, selected.
    void stockLibrary()
    {
        storePetal("Browser", 4);
        storePetal("Code", 5);
        PetalDefinition studio = PetalDefinition::empty("Studio", 5);
        const struct {
            const char* label;
            const char* symbol;
        } leaves[] = {{"Notes", "pencil.and.outline"}, {"Files", "folder"}, {"Music", "waveform"},
                      {"Chat", "text.bubble"},         {"Web", "safari"}};
        for (std::size_t i = 0; i < studio.leaves.size(); ++i) {
            studio.leaves[i].label = leaves[i].label;
            studio.leaves[i].symbolName = leaves[i].symbol;
        }
        studio.leaves[1].module = PetalModule::collection(
            PetalModule::Kind::folderCollection,
            {entry("Documents", "doc", PetalTarget::Folder{"~/Documents"}),
             entry("Downloads", "arrow.down.circle", PetalTarget::Folder{"~/Downloads"}),
             entry("Projects", "folder", PetalTarget::Folder{"~/Projects"})});
        studio.leaves[4].module =
            PetalModule::SingleAction{entry("Firefox", "safari", PetalTarget::Application{"firefox", "Firefox"})};
        studio.appBindings = {PetalAppBinding{Uuid::random(), "org.gnome.Terminal", "Terminal", studio.id}};
        store.save(studio);
        initialPetal = studio.id;
        workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}, {"firefox", "Firefox", 11, 2}};
    }

    // Rests the pointer on a leaf of the preview and lets its highlight settle.
    void hover(int leafIndex)
    {
        auto* flower = qobject_cast<PetalRuntimeView*>(view().previewPane()->flower());
        ASSERT_NE(flower, nullptr);
        const PetalFlowerGeometry geometry = flower->flowerGeometry();
        for (const PetalLeafPlacement& placement : geometry.placements) {
            if (placement.leafIndex != leafIndex) continue;
            const double a = placement.midDegrees() * M_PI / 180;
            const double r = 0.36 * geometry.diameter;
            const QPointF at = geometry.center + QPointF(std::sin(a) * r, -std::cos(a) * r);
            QMouseEvent move(QEvent::MouseMove, at, flower->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(flower, &move);
        }
        for (int i = 0; i < 120; ++i) scheduler.advance(1.0 / 60);
        QApplication::processEvents();
    }

    // Scrolls the inspector so that `widget` stands `margin` below its top.
    void scrollInspectorTo(QWidget* widget, int margin = 12)
    {
        QScrollArea* scroll = view().inspectorPane()->scrollArea();
        scroll->verticalScrollBar()->setValue(widget->mapTo(scroll->widget(), QPoint(0, 0)).y() - margin);
        QApplication::processEvents();
    }
};

TEST_F(PetalEditorScreenshotTest, EditorWithAPetalOnTheFlowerPage)
{
    stockLibrary();
    PetalEditorView& v = settledView();
    ASSERT_EQ(controller().draft()->name, "Studio");
    hover(1);
    ASSERT_EQ(controller().previewCenter().first, "Documents");
    const QImage image = test::renderToPng(v, QStringLiteral("petal-editor"));
    EXPECT_EQ(image.size(), QSize(1240, 780));

    // The same with the workspace bindings opened and scrolled into view.
    auto* workspaces = v.findChild<PetalWorkspacesSection*>();
    ASSERT_NE(workspaces, nullptr);
    workspaces->disclosure()->setExpanded(true);
    QApplication::processEvents();
    QScrollArea* scroll = v.inspectorPane()->scrollArea();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    test::renderToPng(v, QStringLiteral("petal-editor-workspaces"));
}

TEST_F(PetalEditorScreenshotTest, LookSectionWithAThemeApplied)
{
    stockLibrary();
    PetalEditorView& v = settledView();
    auto* look = v.findChild<PetalLookSection*>();
    ASSERT_NE(look, nullptr);
    LookTile* theme = nullptr;
    for (LookTile* tile : look->themeGrid()->tiles())
        if (tile->objectName() == "Neon") theme = tile;
    ASSERT_NE(theme, nullptr);
    theme->click();
    ASSERT_EQ(controller().draft()->appearance.tavlinThemeID, "neon");
    hover(2);

    // The leaf shapes and surface styles, the themes and schemes, the colours.
    scrollInspectorTo(look);
    test::renderToPng(v, QStringLiteral("petal-editor-look"));
    scrollInspectorTo(look->themeGrid(), 56);  // with its header and note
    test::renderToPng(v, QStringLiteral("petal-editor-look-themes"));
    scrollInspectorTo(look->schemeGrid());
    test::renderToPng(v, QStringLiteral("petal-editor-look-colors"));
}

}  // namespace
