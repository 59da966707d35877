#include "Petal/Editor/PetalInspectorPane.h"

#include "UI/ContentUnavailableView.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalFlowerPage.h"
#include "UI/SegmentedPicker.h"
#include "UI/VTTheme.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

namespace vantrel {

PetalInspectorPane::PetalInspectorPane(PetalEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor)
{
    setObjectName(QStringLiteral("inspector"));
    stack_ = new QStackedLayout(this);
    placeholder_ = new ContentUnavailableView("camera.macro", QStringLiteral("Select a Petal"), QString());
    stack_->addWidget(placeholder_);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QStringList titles;
    for (PetalInspectorContext context : PetalInspectorContexts::allCases)
        titles.append(QString::fromLatin1(PetalInspectorContexts::title(context).data(),
                                          static_cast<qsizetype>(PetalInspectorContexts::title(context).size())));
    picker_ = new SegmentedPicker(titles);
    picker_->setObjectName(QStringLiteral("Editing"));
    picker_->setAccessibleName(QStringLiteral("Editing"));
    auto* pickerRow = new QVBoxLayout;
    pickerRow->setContentsMargins(12, 10, 12, 6);
    pickerRow->addWidget(picker_);
    column->addLayout(pickerRow);

    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PetalEditorStyle::styleScrollArea(scroll_);
    auto* pages = new QWidget;
    auto* pageColumn = new QVBoxLayout(pages);
    pageColumn->setContentsMargins(14, 14, 14, 14);
    pageColumn->setSpacing(16);
    flowerPage_ = new PetalFlowerPage;
    pageColumn->addWidget(flowerPage_);
    leafHint_ = PetalEditorStyle::wrappingNote(QStringLiteral("Click a leaf in the preview to edit its module and actions."),
                                               PetalEditorStyle::callout());
    pageColumn->addWidget(leafHint_);
    pageColumn->addStretch();
    scroll_->setWidget(pages);
    pages->setAutoFillBackground(false);  // setWidget turns it on; the pane's panel shows through
    column->addWidget(scroll_, 1);
    stack_->addWidget(content);

    connect(picker_, &SegmentedPicker::chosen, this, [this](int index) {
        editor_.setInspectorContext(PetalInspectorContexts::allCases[static_cast<std::size_t>(index)]);
    });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalInspectorPane::refresh);
    connect(&editor_, &PetalEditorController::inspectorChanged, this, &PetalInspectorPane::refresh);
    connect(&editor_, &PetalEditorController::leafSelectionChanged, this, &PetalInspectorPane::refresh);
    refresh();
}

void PetalInspectorPane::setLeafPage(QWidget* page)
{
    makeLeafPage_ = nullptr;
    auto* pageColumn = static_cast<QVBoxLayout*>(flowerPage_->parentWidget()->layout());
    if (leafPage_) {
        pageColumn->removeWidget(leafPage_);
        leafPage_->deleteLater();
    }
    leafPage_ = page;
    if (leafPage_) pageColumn->insertWidget(pageColumn->indexOf(leafHint_) + 1, leafPage_);
    refresh();
}

void PetalInspectorPane::setLeafPageFactory(std::function<QWidget*()> make)
{
    setLeafPage(nullptr);
    makeLeafPage_ = std::move(make);
    refresh();
}

QWidget* PetalInspectorPane::leafPage()
{
    ensureLeafPage();
    return leafPage_;
}

void PetalInspectorPane::ensureLeafPage()
{
    if (leafPage_ || !makeLeafPage_) return;
    const std::function<QWidget*()> make = std::exchange(makeLeafPage_, nullptr);
    setLeafPage(make());
}

bool PetalInspectorPane::showsPlaceholder() const { return stack_->currentWidget() == placeholder_; }

void PetalInspectorPane::refresh()
{
    if (!editor_.draft()) {
        stack_->setCurrentWidget(placeholder_);
        return;
    }
    stack_->setCurrentIndex(1);
    const bool flower = editor_.inspectorContext() == PetalInspectorContext::flower;
    picker_->setCurrentIndex(flower ? 0 : 1);
    const bool leafShown = !flower && editor_.selectedLeaf().has_value();
    flowerPage_->setVisible(flower);
    leafHint_->setVisible(!flower && !leafShown);
    if (leafShown && !leafPage_ && makeLeafPage_) return ensureLeafPage();  // refreshes again with the page
    if (leafPage_) leafPage_->setVisible(leafShown);
}

void PetalInspectorPane::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
