#pragma once

#include <QObject>

namespace vantrel {

class PetalEditorController;
class PetalRuntimeView;
class PetalStyleManager;
class Scheduler;

// The live preview: draws the editor's draft on the Petal flower view, in
// the flower style its look resolves to, with the preview's highlight and
// centre texts, and routes the pointer back to the editor (hovering moves
// the highlight, a click picks the leaf for the "Selected Leaf" page).
// Redraws whenever the draft, the highlight or the style manager changes.
class PetalPreviewFlower : public QObject {
    Q_OBJECT

public:
    // The view, owned by the caller's layout; this object lives as its child.
    static PetalRuntimeView* make(PetalEditorController& editor, PetalStyleManager& styles, Scheduler& scheduler);

private:
    PetalPreviewFlower(PetalEditorController& editor, PetalStyleManager& styles, PetalRuntimeView& view);
    void refresh();

    PetalEditorController& editor_;
    PetalStyleManager& styles_;
    PetalRuntimeView& view_;
};

}  // namespace vantrel
