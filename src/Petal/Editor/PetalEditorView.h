#pragma once

#include "Core/Uuid.h"
#include "Petal/Editor/PetalEditorController.h"

#include <QWidget>

#include <optional>

class QSplitter;

namespace vantrel {

class PetalInspectorPane;
class PetalLibraryPane;
class PetalPreviewPane;
class PetalStyleManager;
class Scheduler;
class Workspace;

// The content of the "petal-editor" window: the Petal library, the live
// preview (the flower view, in the style manager's styles) with its test
// bar and the inspector, side by side, over one
// `PetalEditorController`. It reads the store when it first comes on
// screen and writes changes not written yet when its window closes (or it
// goes away).
// Ctrl+S saves.
class PetalEditorView : public QWidget {
    Q_OBJECT

public:
    // Small enough for the window to fit, frame and all, a 1024 × 768 screen
    // with a desktop panel.
    static constexpr int minimumWidth = 1000;
    static constexpr int minimumHeight = 680;
    // The inspector's ideal width is read from this setting and never written.
    static inline const QString inspectorWidthKey = QStringLiteral("petal-editor.inspector-width");
    static constexpr double defaultInspectorWidth = 480;

    PetalEditorView(PetalEditorServices services, Workspace& workspace, PetalStyleManager& styles,
                    std::optional<Uuid> initialPetalID = std::nullopt, QWidget* parent = nullptr);
    ~PetalEditorView() override;

    // The application's own stores, runtime, notifications and flower style.
    static PetalEditorServices applicationServices(Scheduler& scheduler);

    PetalEditorController& controller() const { return *controller_; }
    PetalLibraryPane* libraryPane() const { return library_; }
    PetalPreviewPane* previewPane() const { return preview_; }
    PetalInspectorPane* inspectorPane() const { return inspector_; }
    QSplitter* splitter() const { return splitter_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installFlowerSections(Workspace& workspace, PetalStyleManager& styles);
    void showInspector();

    PetalEditorController* controller_;
    QSplitter* splitter_;
    PetalLibraryPane* library_;
    PetalPreviewPane* preview_;
    PetalInspectorPane* inspector_;
    bool appeared_ = false;
    QWidget* watchedWindow_ = nullptr;
};

}  // namespace vantrel
