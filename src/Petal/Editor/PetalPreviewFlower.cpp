#include "Petal/Editor/PetalPreviewFlower.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "Petal/Runtime/PetalRuntimeView.h"

namespace vantrel {

PetalRuntimeView* PetalPreviewFlower::make(PetalEditorController& editor, PetalStyleManager& styles,
                                           Scheduler& scheduler)
{
    auto* view = new PetalRuntimeView(scheduler);
    view->setObjectName(QStringLiteral("flower"));
    new PetalPreviewFlower(editor, styles, *view);
    return view;
}

PetalPreviewFlower::PetalPreviewFlower(PetalEditorController& editor, PetalStyleManager& styles,
                                       PetalRuntimeView& view)
    : QObject(&view), editor_(editor), styles_(styles), view_(view)
{
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalPreviewFlower::refresh);
    connect(&editor_, &PetalEditorController::previewSelectionChanged, this, &PetalPreviewFlower::refresh);
    connect(&styles_, &PetalStyleManager::currentChanged, this, &PetalPreviewFlower::refresh);
    connect(&styles_, &PetalStyleManager::storedStylesChanged, this, &PetalPreviewFlower::refresh);
    refresh();
}

void PetalPreviewFlower::refresh()
{
    const auto& draft = editor_.draft();
    if (!draft) return;  // the pane shows its placeholder instead
    PetalRuntimeView::Content content;
    content.definition = *draft;
    content.selection = editor_.previewSelection();
    auto [label, subtitle] = editor_.previewCenter();
    content.centerLabel = std::move(label);
    content.subtitle = std::move(subtitle);
    content.style = styles_.resolved(draft->appearance);
    content.interactive = true;
    content.showBackdrop = true;
    content.isSticky = false;
    PetalEditorController& editor = editor_;
    content.onSelectLeaf = [&editor](int index) { editor.clickLeaf(index); };
    content.onHoverLeaf = [&editor](std::optional<int> index) { editor.hoverLeaf(index); };
    view_.setContent(std::move(content));
}

}  // namespace vantrel
