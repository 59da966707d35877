#include "UI/Inspector/InspectorView.h"

#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphEngine.h"
#include "Platform/HapticFeedback.h"
#include "UI/BandedFill.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Inspector/ActionsSection.h"
#include "UI/Inspector/BasicSection.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorHeaderBar.h"
#include "UI/Inspector/InspectorPlaceholderState.h"
#include "UI/Inspector/InspectorSectionStack.h"
#include "UI/Inspector/InspectorSectionView.h"
#include "UI/Inspector/PropertiesEditor.h"
#include "UI/Inspector/PropertiesEditorFactory.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedDivider.h"
#include "UI/VTTheme.h"

#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

QString sectionTitle(InspectorSection section) { return QString::fromUtf8(InspectorSections::rawValue(section).data()); }

void styleScrollArea(QScrollArea* scroll)
{
    auto restyle = [scroll] {
        scroll->setStyleSheet(
            QStringLiteral("QScrollArea { background: transparent; border: none; }"
                           "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                           "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 24px; }"
                           "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                           "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                .arg(VTTheme::borderSubtle().name(QColor::HexArgb)));
    };
    restyle();
    observeTheme(scroll, restyle);
}

}  // namespace

InspectorView::InspectorView(GraphEngine& engine, CanvasState& canvas, std::function<void()> onCollapse,
                             QWidget* parent, QSettings* userDefaults)
    : QWidget(parent),
      engine_(engine),
      canvas_(canvas),
      editing_(std::make_unique<InspectorEditing>(engine, canvas, userDefaults ? *userDefaults : UserDefaults::shared())),
      header_(new InspectorHeaderBar(std::move(onCollapse))),
      scroll_(new QScrollArea),
      empty_(new InspectorPlaceholderState({"cursorarrow.click", 0.5, false, 0.8}, QStringLiteral("No Selection"),
                                           QStringLiteral("Select a node to edit its properties"))),
      multiple_(new InspectorPlaceholderState(
          {"square.stack.3d.up.fill", 0.6, true, 0.9}, QString(),
          QStringLiteral("Editing multiple nodes isn't available yet. Move them together by dragging one of the "
                         "selected nodes."))),
      sectionOrder_(InspectorSections::allCases().begin(), InspectorSections::allCases().end())
{
    setObjectName(QStringLiteral("InspectorView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(themedDivider());

    scroll_->setObjectName(QStringLiteral("inspectorScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styleScrollArea(scroll_);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("inspectorContent"));
    pages_ = new QVBoxLayout(content);
    pages_->setContentsMargins(0, 0, 0, 0);
    pages_->setSpacing(0);
    empty_->layout()->setContentsMargins(16, 16, 16, 16);
    multiple_->layout()->setContentsMargins(16, 28, 16, 28);
    pages_->addWidget(empty_);
    pages_->addWidget(multiple_);
    // Hidden until two nodes are selected, so that laying out the panel does
    // not measure (and load fonts for) its text before then.
    multiple_->hide();
    scroll_->setWidget(content);
    scroll_->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);


    connect(&engine_, &GraphEngine::graphChanged, this, &InspectorView::refresh);
    connect(&engine_, &GraphEngine::runningSequencesChanged, this, &InspectorView::refresh);
    connect(&engine_, &GraphEngine::cycleIndicesChanged, this, &InspectorView::refresh);
    connect(&canvas_, &CanvasState::changed, this, [this] {
        followSelection();
        refresh();
    });
    observeTheme(this);

    followedNodeID_ = canvas_.selectedNodeID();
    refresh();
}

void InspectorView::ensureCards()
{
    if (stack_) return;
    stack_ = new InspectorSectionStack([this](int from, int to) { moveSection(from, to); });
    basic_ = new BasicSection(*editing_);
    actions_ = new ActionsSection(*editing_);

    // The editor fits the selected node from the start; with none, a stand-in
    // waits for the first node shown.
    const InspectorSelection selection =
        InspectorSelection::resolve(engine_.graph(), canvas_.selectedNodeID(), canvas_.selectedNodeIDs());
    const bool nodeShown = selection.kind == InspectorSelection::Kind::node;
    const GraphNode standIn(LabelDefinition{}, Point{});
    properties_ = PropertiesEditorFactory::create(nodeShown ? *selection.node : standIn, *editing_);
    stack_->addCard(new InspectorSectionView(InspectorSection::basic, sectionTitle(InspectorSection::basic),
                                             "info.circle", basic_));
    stack_->addCard(new InspectorSectionView(InspectorSection::properties,
                                             sectionTitle(InspectorSection::properties), "slider.horizontal.3",
                                             properties_));
    stack_->addCard(new InspectorSectionView(InspectorSection::actions, sectionTitle(InspectorSection::actions),
                                             "bolt.fill", actions_));
    // Cards moved before they were built stand where they were moved to.
    if (!std::equal(sectionOrder_.begin(), sectionOrder_.end(), InspectorSections::allCases().begin(),
                    InspectorSections::allCases().end()))
        stack_->setOrder(sectionOrder_);

    // The name field shows the node followed until now; it is loaded only when
    // the selection moves to another node, so that typing is never undone.
    if (followedNodeID_)
        if (const GraphNode* node = engine_.index().node(*followedNodeID_))
            basic_->loadName(QString::fromStdString(InspectorNodeInfo::displayName(*node)));
    pages_->addWidget(stack_, 0, Qt::AlignTop);
    stack_->setVisible(shown_ == InspectorSelection::Kind::node);
}

InspectorView::~InspectorView()
{
    // The cards and editors go first: they hold on to the edits object.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void InspectorView::moveSection(int from, int to)
{
    HapticFeedback::alignment();
    sectionOrder_ = InspectorSections::moving(sectionOrder_, from, to);
    if (stack_) stack_->setOrder(sectionOrder_);
}

void InspectorView::followSelection()
{
    const std::optional<NodeID>& selected = canvas_.selectedNodeID();
    if (selected == followedNodeID_) return;
    followedNodeID_ = selected;
    if (selected)
        if (const GraphNode* node = engine_.index().node(*selected)) {
            if (basic_) basic_->loadName(QString::fromStdString(InspectorNodeInfo::displayName(*node)));
            HapticFeedback::alignment();
            return;
        }
    if (basic_) basic_->loadName(QString());
}

void InspectorView::refresh()
{
    showSelection(InspectorSelection::resolve(engine_.graph(), canvas_.selectedNodeID(), canvas_.selectedNodeIDs()));
}

void InspectorView::showSelection(const InspectorSelection& selection)
{
    using Kind = InspectorSelection::Kind;
    shown_ = selection.kind;
    switch (selection.kind) {
    case Kind::nothing: header_->showSymbol({}, QString()); break;
    case Kind::multiple:
        header_->showSymbol("square.stack.3d.up.fill", QStringLiteral("Multiple nodes selected"));
        multiple_->setTitle(QStringLiteral("%1 Nodes Selected").arg(selection.count));
        break;
    case Kind::node: {
        ensureCards();
        const GraphNode& node = *selection.node;
        header_->showSymbol(std::string(InspectorNodeInfo::nodeIcon(node)), QStringLiteral("Node type icon"));
        basic_->showNode(node);
        actions_->showNode(node.id);
        if (properties_->fits(node))
            properties_->refresh(node);
        else
            scheduleRebuild();
        break;
    }
    }
    empty_->setVisible(selection.kind == Kind::nothing);
    multiple_->setVisible(selection.kind == Kind::multiple);
    if (stack_) stack_->setVisible(selection.kind == Kind::node);
}

void InspectorView::scheduleRebuild()
{
    if (rebuildPending_) return;
    rebuildPending_ = true;
    // Never while a control of the old editor is still inside its own signal.
    QMetaObject::invokeMethod(this, &InspectorView::rebuildProperties, Qt::QueuedConnection);
}

void InspectorView::rebuildProperties()
{
    rebuildPending_ = false;
    if (!stack_) return;
    const InspectorSelection selection =
        InspectorSelection::resolve(engine_.graph(), canvas_.selectedNodeID(), canvas_.selectedNodeIDs());
    if (selection.kind != InspectorSelection::Kind::node || properties_->fits(*selection.node)) return;
    PropertiesEditor* editor = PropertiesEditorFactory::create(*selection.node, *editing_);
    // The old editor goes now: a field of it that was being edited stores or
    // takes back its edit as it loses the keyboard, which replaces the graph
    // (and the node `selection` points at). What is shown is read again.
    stack_->card(InspectorSection::properties)->setContent(editor);
    properties_ = editor;
    refresh();
}

void InspectorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRectInBands(painter, rect(), VTTheme::panel());
    fillRectInBands(painter, QRect(0, 0, 1, height()), VTTheme::borderSubtle());
}

}  // namespace vantrel
