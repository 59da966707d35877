// The Petal runtime and the screen tools that the program owns beside its
// application object.
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/ApplicationPetalRuntime.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrel;

TEST(ApplicationPetalRuntimeTest, ActionsAndTheEditorReachItWhileItExistsAndItsWindowsGoWithIt)
{
    const PetalDefinition petal = PetalDefinition::empty("Shown", 4);
    PetalStore::shared().save(petal);
    const PetalPresentationRequest show{petal.id, PetalPresentationMode::latched, PetalCursorAnchor::currentCursor};
    PetalCursorHighlightConfig ring;
    ring.staysUntilToggledOff = true;

    std::vector<QPointer<QWidget>> windows;
    {
        ApplicationPetalRuntime application;
        EXPECT_EQ(&PetalRuntime::shared(), &application.runtime());
        EXPECT_EQ(&PetalScreenTools::shared(), &application.tools());

        const QWidgetList before = QApplication::topLevelWidgets();
        EXPECT_EQ(PetalRuntime::shared().present(show), std::nullopt);
        PetalScreenTools::shared().showCursorHighlight(ring);
        PetalScreenTools::shared().toggleZoomToCursor({});
        PetalScreenTools::shared().showAnnotation({});
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!before.contains(window)) windows.emplace_back(window);
        // The overlay, the ring, the lens and the drawing layer with its palette.
        EXPECT_GE(windows.size(), 5u);
    }
    for (const QPointer<QWidget>& window : windows) EXPECT_TRUE(window.isNull()) << "a window outlived its owner";
    // Without it, a show-Petal action says that nothing can show it.
    EXPECT_NE(PetalRuntime::shared().present(show), std::nullopt);
    PetalStore::shared().remove(petal.id);
}
