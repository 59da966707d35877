#pragma once

#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "Platform/Memory/MemoryWorkspace.h"
#include "UI/WheelGuard.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace vantrel::test {

// Screen tools that record what the editor's "Preview" buttons ask to show.
class RecordingScreenTools final : public PetalScreenTools {
public:
    void toggleCursorHighlight(const PetalCursorHighlightConfig&) override { ADD_FAILURE() << "a toggle"; }
    void toggleZoomToCursor(const PetalZoomToCursorConfig&) override { ADD_FAILURE() << "a toggle"; }
    void toggleAnnotation(const PetalAnnotateConfig&) override { ADD_FAILURE() << "a toggle"; }
    void showCursorHighlight(const PetalCursorHighlightConfig& config) override { rings.push_back(config); }
    void showAnnotation(const PetalAnnotateConfig& config) override { layers.push_back(config); }
    std::vector<PetalCursorHighlightConfig> rings;
    std::vector<PetalAnnotateConfig> layers;
};

// The editor's window content on private folders, virtual time and an
// in-memory desktop, shown offscreen at the window's default size.
class EditorViewTest : public EditorTest {
protected:
    void TearDown() override
    {
        view_.reset();
        EditorTest::TearDown();
    }

    PetalEditorView& view()
    {
        if (!view_) {
            view_ = std::make_unique<PetalEditorView>(services(), workspace, PetalStyleManager::shared(), initialPetal);
            view_->resize(1240, 780);
            view_->show();
            QApplication::processEvents();
        }
        return *view_;
    }
    PetalEditorController& controller() { return view().controller(); }
    std::string status() { return controller().statusMessage().value_or(""); }
    std::string error() { return controller().errorMessage().value_or(""); }

    // Shows the editor and lets the first autosave pass.
    PetalEditorView& settledView()
    {
        view();
        scheduler.advance(1);
        QApplication::processEvents();
        return *view_;
    }

    template <class W>
    W* find(const QString& name)
    {
        W* widget = view().findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    static void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isEnabled());
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    WheelGuard wheelGuard;  // as the application has it
    MemoryWorkspace workspace;
    std::unique_ptr<PetalEditorView> view_;
};

}  // namespace vantrel::test
