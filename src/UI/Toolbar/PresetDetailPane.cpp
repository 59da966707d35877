#include "UI/Toolbar/PresetDetailPane.h"

#include "UI/ContentUnavailableView.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/LineLimitedLabel.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/MetricTile.h"
#include "UI/Toolbar/PresetDates.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/VTTheme.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

PresetDetailPane::PresetDetailPane(QWidget* parent)
    : QWidget(parent),
      stack_(new QStackedLayout(this)),
      placeholder_(new ContentUnavailableView("square.stack.3d.up", QStringLiteral("Select a Graph Preset"),
                                              QStringLiteral("Choose a preset to see its graph summary."), this))
{
    stack_->addWidget(placeholder_);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    themeScrollBars(scroll);
    scroll->setWidget(buildDetail());
    detail_->setAutoFillBackground(false);  // setWidget turned it on; the browser's backdrop shows through
    stack_->addWidget(scroll);
}

QWidget* PresetDetailPane::buildDetail()
{
    detail_ = new QWidget;
    detail_->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(detail_);
    column->setContentsMargins(20, 18, 20, 20);
    column->setSpacing(18);

    // Names, and "Active" on the right.
    auto* heading = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    // Names of any length are cut to what fits the pane, so that they never
    // push the buttons out of it.
    title_ = new LineLimitedLabel(QString(), 17, 2, 1.0, QFont::DemiBold, ThemedLabel::Ink::main, detail_);
    graphName_ = new LineLimitedLabel(QString(), 12, 2, 1.0, QFont::Normal, ThemedLabel::Ink::muted, detail_);
    names->addWidget(title_);
    names->addWidget(graphName_);
    heading->addLayout(names, 1);
    active_ = new SymbolLabel("checkmark.circle.fill", QStringLiteral("Active"), VTTheme::systemFont(12, QFont::DemiBold),
                              SymbolLabel::Ink::accent, SymbolLabel::Ink::accent, detail_);
    heading->addWidget(active_, 0, Qt::AlignTop);
    column->addLayout(heading);

    // The graph summary.
    auto* summary = new QVBoxLayout;
    summary->setSpacing(8);
    summary->addWidget(new ThemedLabel(QStringLiteral("Graph summary"), 12, QFont::DemiBold, ThemedLabel::Ink::muted,
                                       detail_));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const struct {
        const char* one;
        const char* many;
        const char* icon;
    } figures[] = {{"Node", "Nodes", "circle.grid.2x2"},
                   {"Connection", "Connections", "arrow.right"},
                   {"Trigger", "Triggers", "bolt"},
                   {"Action", "Actions", "play"}};
    for (int i = 0; i < 4; ++i) {
        auto* tile = new MetricTile(figures[i].one, figures[i].many, figures[i].icon, detail_);
        tiles_.append(tile);
        grid->addWidget(tile, i / 2, i % 2);
    }
    summary->addLayout(grid);
    column->addLayout(summary);

    // When it changed, and its file.
    auto* file = new QVBoxLayout;
    file->setSpacing(6);
    date_ = new SymbolLabel("clock", QString(), VTTheme::systemFont(12), SymbolLabel::Ink::main,
                            SymbolLabel::Ink::muted, detail_);
    file->addWidget(date_);
    file_ = new LineLimitedLabel(QString(), 11, 2, 1.0, QFont::Normal, ThemedLabel::Ink::muted, detail_);
    file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->addWidget(file_);
    column->addLayout(file);

    // What can be done with it.
    auto* open = new ProminentButton(QStringLiteral("Open Graph"), detail_);
    open->setSymbol("arrow.down.doc");
    auto* overwrite = new ReadableBorderedButton(QStringLiteral("Overwrite with Current"), detail_);
    overwrite->setSymbol("arrow.clockwise");
    auto* reveal = new ReadableBorderedButton(QStringLiteral("Reveal"), detail_);
    reveal->setSymbol("finder");
    auto* trash = new ReadableBorderedButton(QStringLiteral("Move to Trash"), detail_);
    trash->setSymbol("trash");
    trash->setDestructive(true);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(open), static_cast<QAbstractButton*>(overwrite),
                               static_cast<QAbstractButton*>(reveal), static_cast<QAbstractButton*>(trash)}) {
        b->setFont(VTTheme::systemFont(12, b == open ? QFont::DemiBold : QFont::Normal));
        b->setObjectName(b->text());
        buttons_.append(b);
    }
    // Two rows, so that the buttons keep their full labels in the pane's width.
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    first->addWidget(open);
    first->addWidget(overwrite);
    first->addStretch(1);
    column->addLayout(first);
    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    second->addWidget(reveal);
    second->addWidget(trash);
    second->addStretch(1);
    column->addLayout(second);
    column->addStretch(1);

    connect(open, &QAbstractButton::clicked, this, &PresetDetailPane::openRequested);
    connect(overwrite, &QAbstractButton::clicked, this, &PresetDetailPane::overwriteRequested);
    connect(reveal, &QAbstractButton::clicked, this, &PresetDetailPane::revealRequested);
    connect(trash, &QAbstractButton::clicked, this, &PresetDetailPane::trashRequested);
    return detail_;
}

void PresetDetailPane::showPreset(const std::optional<GraphPresetInfo>& preset, bool active)
{
    if (!preset) {
        stack_->setCurrentIndex(0);
        return;
    }
    title_->setFullText(preset->name);
    graphName_->setFullText(preset->graphName);
    graphName_->setVisible(preset->graphName != preset->name);
    active_->setVisible(active);
    const int values[] = {preset->nodeCount, preset->connectionCount, preset->triggerCount, preset->actionCount};
    for (int i = 0; i < 4; ++i) tiles_[i]->setCount(static_cast<std::size_t>(std::max(values[i], 0)));
    date_->setText(PresetDates::dateAndTime(preset->modifiedDate));
    file_->setFullText(QFileInfo(preset->path).fileName());
    stack_->setCurrentIndex(1);
}

bool PresetDetailPane::showsPreset() const { return stack_->currentIndex() == 1; }
QString PresetDetailPane::titleText() const { return title_->fullText(); }
QString PresetDetailPane::graphNameText() const { return graphName_->isHidden() ? QString() : graphName_->fullText(); }
bool PresetDetailPane::showsActive() const { return !active_->isHidden(); }
QString PresetDetailPane::dateText() const { return date_->text(); }
QString PresetDetailPane::fileText() const { return file_->fullText(); }

MetricTile* PresetDetailPane::tile(const QString& plural) const
{
    for (MetricTile* t : tiles_)
        if (t->objectName() == plural) return t;
    return nullptr;
}

QAbstractButton* PresetDetailPane::button(const QString& text) const
{
    for (QAbstractButton* b : buttons_)
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace vantrel
