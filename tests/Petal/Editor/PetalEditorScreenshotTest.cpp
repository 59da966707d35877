#include "EditorViewFixture.h"

#include "Petal/Editor/DisclosureGroup.h"
#include "Petal/Editor/PetalEditorBindings.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalWorkspacesSection.h"
#include "Support/RenderToPng.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace vantrel;

namespace {

class PetalEditorScreenshotTest : public test::EditorViewTest {
protected:
    // A small library with a Petal worth looking at, selected.
    void stockLibrary()
    {
        storePetal("Browser", 4);
        storePetal("Code", 5);
        PetalDefinition studio = PetalDefinition::empty("Studio", 6);
        studio.appearance.rotationDegrees = 30;
        studio.appBindings = {PetalAppBinding{Uuid::random(), "org.gnome.Terminal", "Terminal", studio.id}};
        store.save(studio);
        initialPetal = studio.id;
        workspace.running = {{"org.gnome.Terminal", "Terminal", 10, 1}, {"firefox", "Firefox", 11, 2}};
    }
};

TEST_F(PetalEditorScreenshotTest, EditorWithAPetalOnTheFlowerPage)
{
    stockLibrary();
    PetalEditorView& v = settledView();
    ASSERT_EQ(controller().draft()->name, "Studio");
    const QImage image = test::renderToPng(v, QStringLiteral("petal-editor-flower"));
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

}  // namespace
