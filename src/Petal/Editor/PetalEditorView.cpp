#include "Petal/Editor/PetalEditorView.h"

#include "Actions/PetalRuntime.h"
#include "Infrastructure/NotificationHub.h"
#include "Petal/Editor/PetalFlowerPage.h"
#include "Petal/Editor/PetalIdentitySection.h"
#include "Petal/Editor/PetalInspectorPane.h"
#include "Petal/Editor/PetalLeafInspector.h"
#include "Petal/Editor/PetalLibraryPane.h"
#include "Petal/Editor/PetalLookSection.h"
#include "Petal/Editor/PetalPreviewFlower.h"
#include "Petal/Editor/PetalPreviewPane.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "Petal/Editor/PetalSizeSection.h"
#include "Petal/Editor/PetalWorkspacesSection.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "UI/ThemedSplitter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSettings>
#include <QShortcut>

namespace vantrel {

PetalEditorServices PetalEditorView::applicationServices(Scheduler& scheduler)
{
    return {&PetalStore::shared(), &PetalGraphStore::shared(), &scheduler, &PetalRuntime::shared(),
            &NotificationHub::shared(), [] { return PetalStyleManager::shared().current().name; }};
}

PetalEditorView::PetalEditorView(PetalEditorServices services, Workspace& workspace, PetalStyleManager& styles,
                                 std::optional<Uuid> initialPetalID, QWidget* parent)
    : QWidget(parent), controller_(new PetalEditorController(std::move(services), initialPetalID, this))
{
    setObjectName(QStringLiteral("Petal Editor"));
    setMinimumSize(minimumWidth, minimumHeight);

    library_ = new PetalLibraryPane(*controller_);
    preview_ = new PetalPreviewPane(
        *controller_, PetalPreviewFlower::make(*controller_, styles, *controller_->services().scheduler));
    inspector_ = new PetalInspectorPane(*controller_);
    installFlowerSections(workspace, styles);
    // The window opens on the flower page: the leaf page waits for its first leaf.
    inspector_->setLeafPageFactory([this, &workspace] { return new PetalLeafInspector(*controller_, workspace); });

    // Together (with the two handles) within the window's minimum width.
    library_->setMinimumWidth(180);
    preview_->setMinimumWidth(420);
    inspector_->setMinimumWidth(380);
    splitter_ = new ThemedSplitter(Qt::Horizontal);
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(1);
    splitter_->addWidget(library_);
    splitter_->addWidget(preview_);
    splitter_->addWidget(inspector_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 0);
    const double inspectorWidth =
        QSettings().value(inspectorWidthKey, defaultInspectorWidth).toDouble();
    splitter_->setSizes({190, 1000, static_cast<int>(inspectorWidth)});

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(splitter_);

    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, controller_, &PetalEditorController::save);
    connect(controller_, &PetalEditorController::inspectorChanged, this, &PetalEditorView::showInspector);
}

PetalEditorView::~PetalEditorView()
{
    // The window is going away: whatever it holds is written now.
    controller_->close();
}

void PetalEditorView::installFlowerSections(Workspace& workspace, PetalStyleManager& styles)
{
    PetalFlowerPage* page = inspector_->flowerPage();
    page->addSection(PetalFlowerPage::identity, new PetalIdentitySection(*controller_));
    page->addSection(PetalFlowerPage::look, new PetalLookSection(*controller_, styles));
    page->addSection(PetalFlowerPage::sizeAndScroll, new PetalSizeSection(*controller_));
    page->addSection(PetalFlowerPage::appWorkspaces, new PetalWorkspacesSection(*controller_, workspace));
}

void PetalEditorView::showInspector() { inspector_->setVisible(controller_->showInspector()); }

void PetalEditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (window() != watchedWindow_) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    if (appeared_) return;
    appeared_ = true;
    controller_->appear();
}

bool PetalEditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_ && event->type() == QEvent::Close) controller_->close();
    return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
