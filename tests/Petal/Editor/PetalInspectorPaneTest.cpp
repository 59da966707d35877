// The inspector builds its "Selected Leaf" page when a leaf is first shown,
// not with the window, and the page then works as if it had always been there.
#include "EditorViewFixture.h"

#include "Petal/Editor/PetalFlowerPage.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalLeafInspector.h"
#include "UI/SegmentedPicker.h"

#include <QLineEdit>

using namespace vantrel;

namespace {

class PetalInspectorPaneTest : public test::EditorViewTest {
protected:
    PetalInspectorPane* inspector() { return view().inspectorPane(); }
    static QLineEdit* labelOf(QWidget* page) { return page->findChild<QLineEdit*>(QStringLiteral("Label")); }
};

TEST_F(PetalInspectorPaneTest, TheLeafPageIsBuiltWhenALeafIsFirstShownAndEditsThatLeaf)
{
    PetalDefinition petal = PetalDefinition::empty("Board", 4);
    for (std::size_t i = 0; i < petal.leaves.size(); ++i) petal.leaves[i].label = "Leaf " + std::to_string(i);
    store.save(petal);
    initialPetal = petal.id;
    settledView();
    ASSERT_FALSE(inspector()->showsPlaceholder());
    EXPECT_FALSE(inspector()->hasBuiltLeafPage()) << "the window opens on the flower page";
    EXPECT_EQ(view().findChild<PetalLeafInspector*>(), nullptr);

    controller().clickLeaf(2);
    QApplication::processEvents();
    ASSERT_TRUE(inspector()->hasBuiltLeafPage());
    auto* page = view().findChild<PetalLeafInspector*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(inspector()->leafPage(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(inspector()->flowerPage()->isVisible());
    QLineEdit* label = labelOf(page);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), controller().draft()->orderedLeaves()[2].label);

    // Typed into the new page, the label reaches the draft and the stored file.
    QApplication::setActiveWindow(&view());
    label->setFocus();
    label->selectAll();
    QTest::keyClicks(label, "Mail");
    EXPECT_EQ(controller().draft()->orderedLeaves()[2].label, "Mail");
    scheduler.advance(1);
    const PetalDefinition stored = store.load(petal.id);
    EXPECT_EQ(stored.orderedLeaves()[2].label, "Mail");

    // Back to the flower page and to the leaf again: the same page, following the selection.
    QTest::mouseClick(inspector()->pagePicker(), Qt::LeftButton, {}, inspector()->pagePicker()->segmentRect(0).center());
    EXPECT_FALSE(page->isVisible());
    controller().clickLeaf(0);
    EXPECT_EQ(view().findChild<PetalLeafInspector*>(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(label->text().toStdString(), controller().draft()->orderedLeaves()[0].label);
}

TEST_F(PetalInspectorPaneTest, AskingForTheLeafPageBuildsItHiddenOnTheFlowerPage)
{
    settledView();
    QWidget* page = inspector()->leafPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(qobject_cast<PetalLeafInspector*>(page), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(inspector()->flowerPage()->isVisible());
    EXPECT_EQ(inspector()->leafPage(), page) << "built once";
}

}  // namespace
