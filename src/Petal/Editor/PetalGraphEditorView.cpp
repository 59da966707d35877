#include "Petal/Editor/PetalGraphEditorView.h"

#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
#include "Infrastructure/UpdateChecker.h"
#include "Petal/Editor/PetalGraphFile.h"
#include "Petal/Editor/PetalGraphToolbar.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Canvas/Editing/CanvasKeyCommands.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/CollapsedRail.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/VTTheme.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// An engine that holds the entry's graph for editing: live input off, so it
// starts no monitor, serves no scroll or rotate stream and fires nothing.
GraphEngine* editingEngine(Scheduler& scheduler, QObject* parent)
{
    GraphEngineServices services;
    services.scheduler = &scheduler;
    services.actions = &ExecutorActionRunner::shared();
    return new GraphEngine(false, std::move(services), parent);
}

SidePanelSlot::Config panelConfig(const QString& label, const char* icon, Qt::Edge innerEdge, double width,
                                  double minimum, double maximum)
{
    return {label, icon, innerEdge, width, minimum, maximum,
            [label, icon = std::string(icon)](QWidget* parent) { return new CollapsedRail(icon, label, parent); }};
}

}  // namespace

PetalGraphEditorView::PetalGraphEditorView(PetalGraphEditorServices services, const Uuid& entryID,
                                           std::string entryName, QWidget* parent)
    : QWidget(parent),
      entryID_(entryID),
      entryName_(std::move(entryName)),
      engine_(editingEngine(*services.scheduler, this)),
      canvas_(new CanvasState(this)),
      undo_(new UndoManager(this)),
      file_(new PetalGraphFile(*engine_, *services.graphs, entryID_, entryName_, this))
{
    setMinimumSize(minimumWidth, minimumHeight);
    if (services.makeUpdateChecker) updates_ = services.makeUpdateChecker(this);

    toolbar_ = new PetalGraphToolbar(*engine_, QString::fromStdString(entryName_), this);
    connect(toolbar_, &PetalGraphToolbar::saveRequested, this, &PetalGraphEditorView::requestSave);
    connect(toolbar_, &PetalGraphToolbar::resetViewRequested, this, &PetalGraphEditorView::resetView);
    connect(file_, &PetalGraphFile::statusChanged, this, [this] { toolbar_->setStatus(file_->statusMessage()); });

    libraryView_ = new NodeLibraryView(*engine_, [this] { library_->setCollapsed(true); }, nullptr, services.petals);
    library_ = new SidePanelSlot(panelConfig(QStringLiteral("Library"), "sidebar.left", Qt::RightEdge, libraryWidth,
                                             libraryMinimum, libraryMaximum),
                                 libraryView_, this);

    canvasView_ = new NodeCanvasView(*engine_, *canvas_, nullptr, this);
    canvasEditor_ = new CanvasEditor(canvasView_->scene(), services.nodeDefaults);
    // Ctrl+S writes the entry's file as a bare graph, never a preset.
    canvasEditor_->keyCommands().setSaveHandler([this] { requestSave(); });

    inspectorView_ = new InspectorView(*engine_, *canvas_, [this] { inspector_->setCollapsed(true); }, nullptr,
                                       services.userDefaults);
    inspector_ = new SidePanelSlot(panelConfig(QStringLiteral("Inspector"), "sidebar.right", Qt::LeftEdge,
                                               inspectorWidth, inspectorMinimum, inspectorMaximum),
                                   inspectorView_, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(library_);
    row->addWidget(canvasView_, 1);
    row->addWidget(inspector_);
    column->addLayout(row, 1);

    // The window's own undo and redo: it has no menu bar of its own.
    auto* undo = new QAction(QStringLiteral("Undo"), this);
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    connect(undo, &QAction::triggered, undo_, &UndoManager::undo);
    auto* redo = new QAction(QStringLiteral("Redo"), this);
    redo->setShortcut(QKeySequence::Redo);
    redo->setShortcutContext(Qt::WindowShortcut);
    connect(redo, &QAction::triggered, undo_, &UndoManager::redo);
    addActions({undo, redo});

    observeTheme(this);
}

PetalGraphEditorView::~PetalGraphEditorView() = default;

void PetalGraphEditorView::setEntryName(std::string name)
{
    if (name == entryName_) return;
    entryName_ = std::move(name);
    file_->setEntryName(entryName_);
    toolbar_->setEntryName(QString::fromStdString(entryName_));
}

void PetalGraphEditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    engine_->setUndoManager(undo_);
    file_->reload();
    // The window starts on the entry's graph: there is nothing before it to undo to.
    undo_->removeAllSteps();
}

void PetalGraphEditorView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::bg()); }

void PetalGraphEditorView::resetView()
{
    canvas_->setZoom(1);
    canvas_->setPan(QPointF(0, 0));
}

void PetalGraphEditorView::requestSave()
{
    if (sheet_) return;  // the question is still open
    if (file_->replacesUnreadableFile()) return askBeforeReplacing();
    file_->save();
}

void PetalGraphEditorView::askBeforeReplacing()
{
    const QString fileName = QFileInfo(file_->unreadableCopyName()).fileName();
    auto* card = new PresetConfirmation(
        QStringLiteral("Replace Unreadable Graph?"),
        QStringLiteral("This entry's graph file could not be read, so the graph shown here is not the one in it. "
                       "Saving replaces the file; the unreadable file is kept beside it as \u201C%1\u201D.")
            .arg(fileName),
        QStringLiteral("Replace"));
    sheet_ = new SheetOverlay(card, this);
    card->setFocus();
    connect(card, &SheetCard::cancelled, this, &PetalGraphEditorView::closeSheet);
    connect(sheet_, &SheetOverlay::cancelRequested, this, &PetalGraphEditorView::closeSheet);
    connect(card, &PresetConfirmation::confirmed, this, [this] {
        closeSheet();
        file_->save();
    });
}

void PetalGraphEditorView::closeSheet()
{
    if (sheet_) {
        sheet_->hide();  // gone at once; deleted once the signal that closed it returns
        sheet_->deleteLater();
    }
    sheet_ = nullptr;
}

PresetConfirmation* PetalGraphEditorView::replaceConfirmation() const
{
    return sheet_ ? qobject_cast<PresetConfirmation*>(sheet_->card()) : nullptr;
}

}  // namespace vantrel
