#include "UI/Library/NodeLibraryView.h"

#include "Petal/Persistence/PetalStore.h"
#include "UI/BandedFill.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Keys/WindowKeyMonitor.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/LibraryPalette.h"
#include "UI/Library/LibrarySearchRow.h"
#include "UI/Library/NodeLibrarySearch.h"
#include "UI/Library/NodeLibraryTemplates.h"
#include "UI/ThemeObserver.h"

#include "Core/ModifierFlags.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {
namespace {

constexpr std::uint16_t keyF = 3;

QColor accentFull() { return LibraryPalette::color(LibraryPalette::colors().accent); }
QColor accent70() { return LibraryPalette::color(LibraryPalette::colors().accent, 0.7); }
QColor accent80() { return LibraryPalette::color(LibraryPalette::colors().accent, 0.8); }
QColor successColor() { return LibraryPalette::color(LibraryPalette::colors().success); }
QColor mutedColor() { return LibraryPalette::color(LibraryPalette::colors().textMuted); }

struct Pill {
    const char* glyph;
    const char* label;
    QColor (*color)();
    NodeTemplate which;
};

// Glyphs standing for the symbols "bolt.fill", "arrow.triangle.2.circlepath",
// "forward.end.alt", "play.fill" and "clock.fill".
const Pill pills[] = {
    {"\u26A1\uFE0E", "Trigger", accentFull, NodeTemplate::midiTrigger},
    {"\u27F3", "Cycle", accent70, NodeTemplate::cycleTrigger},
    {"\u23ED\uFE0E", "Sequence", accent80, NodeTemplate::sequenceTrigger},
    {"\u25B6\uFE0E", "Action", successColor, NodeTemplate::actionMidiCC},
    {"\u25F7", "Delay", mutedColor, NodeTemplate::delay},
};

struct Row {
    const char* title;
    const char* detail;
    NodeTemplate which;
};

struct Section {
    const char* title;
    std::vector<Row> rows;
};

const Section sections[] = {
    {"Triggers",
     {{"MIDI Trigger", "Listen for notes or CC", NodeTemplate::midiTrigger},
      {"Gesture Trigger", "Mouse and touchpad gestures", NodeTemplate::gestureTrigger},
      {"Keyboard Trigger", "Global shortcuts", NodeTemplate::keyboardTrigger},
      {"Right-Click Hold", "Hold secondary click (configurable)", NodeTemplate::rightClickHoldTrigger},
      {"Cycle Trigger", "Round-robin sequences", NodeTemplate::cycleTrigger},
      {"Sequence Trigger", "Iterate flows with pauses", NodeTemplate::sequenceTrigger}}},
    {"Actions",
     {{"MIDI CC", "Send control change", NodeTemplate::actionMidiCC},
      {"MIDI Note On", "Trigger notes", NodeTemplate::actionNoteOn},
      {"Key Command", "Send keyboard shortcut", NodeTemplate::actionKey},
      {"Type Text", "Type into the focused field", NodeTemplate::actionTypeText},
      {"Mouse Click", "Click where you point", NodeTemplate::actionMouseClick},
      {"Move Mouse", "Jump cursor to a spot", NodeTemplate::actionMouseMove},
      {"Launch App", "Start or switch to an application", NodeTemplate::actionLaunchApp},
      {"Open Folder", "Navigate to folder", NodeTemplate::actionOpenFinder},
      {"Scroll \u2192 CC", "Map scroll wheel", NodeTemplate::actionScrollToCC},
      {"Rotate \u2192 CC", "Map rotate gesture", NodeTemplate::actionRotateToCC},
      {"Show Petal", "Open radial action menu", NodeTemplate::actionShowPetal}}},
    {"Other",
     {{"Delay", "Stagger downstream actions", NodeTemplate::delay},
      {"Label", "Annotate the canvas", NodeTemplate::label}}},
};

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(LibraryPalette::label());
    return label;
}

}  // namespace

NodeLibraryView::NodeLibraryView(GraphEngine& engine, std::function<void()> onCollapse, QWidget* parent,
                                 PetalStore* petals)
    : QWidget(parent), engine_(engine), petals_(petals ? petals : &PetalStore::shared())
{
    setObjectName(QStringLiteral("NodeLibraryView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(12, 12, 12, 12);
    headerLayout->setSpacing(12);
    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 4);
    auto* title = new QLabel(QStringLiteral("Library"), header);
    title->setObjectName(QStringLiteral("libraryTitle"));
    title->setFont(LibraryPalette::header());
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    QToolButton* collapse = nullptr;
    if (onCollapse) {
        collapse = new QToolButton(header);
        collapse->setObjectName(QStringLiteral("collapseButton"));
        collapse->setText(QStringLiteral("\u2039"));  // a chevron pointing left
        collapse->setAutoRaise(true);
        collapse->setCursor(Qt::PointingHandCursor);
        connect(collapse, &QToolButton::clicked, this, std::move(onCollapse));
        titleRow->addWidget(collapse);
    }
    headerLayout->addLayout(titleRow);
    search_ = new LibrarySearchRow(header);
    headerLayout->addWidget(search_);
    layout->addWidget(header);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("libraryScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(buildScrollContent());
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->widget()->setAutoFillBackground(false);
    themeScrollBars(scroll_);
    layout->addWidget(scroll_, 1);
    connect(search_->field(), &QLineEdit::textChanged, this, &NodeLibraryView::search);

    const auto restyle = [this, title, collapse] {
        using namespace LibraryPalette;
        const auto& c = colors();
        title->setStyleSheet(QStringLiteral("color: %1;").arg(color(c.textMain).name(QColor::HexArgb)));
        const QString muted = color(c.textMuted).name(QColor::HexArgb);
        if (collapse) collapse->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; }").arg(muted));
        for (auto* label : findChildren<QLabel*>(QStringLiteral("caption")))
            label->setStyleSheet(QStringLiteral("color: %1;").arg(muted));
        for (auto* label : findChildren<QLabel*>(QStringLiteral("sectionTitle")))
            label->setStyleSheet(QStringLiteral("color: %1;").arg(color(c.textMuted, 0.8).name(QColor::HexArgb)));
        for (auto* line : findChildren<QFrame*>(QStringLiteral("divider")))
            line->setStyleSheet(QStringLiteral("background: %1;").arg(color(c.borderSubtle).name(QColor::HexArgb)));
        update();
    };
    restyle();
    connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, this, restyle);

    // Command-F (any other modifiers with it) focuses the search field.
    keys_ = new WindowKeyMonitor(this, [this](WindowKeyMonitor::Phase phase, const VirtualKeyPress& key,
                                              const QKeyEvent&) {
        if (phase != WindowKeyMonitor::Phase::down || key.keyCode != keyF || !(key.modifiers & ModifierFlags::command))
            return false;
        search_->field()->setFocus(Qt::ShortcutFocusReason);
        return true;
    });
}

QWidget* NodeLibraryView::buildScrollContent()
{
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("libraryContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* quickCaption = caption(QStringLiteral("Quick Add"), content);
    quickCaption->setObjectName(QStringLiteral("caption"));
    quickCaption->setContentsMargins(12, 4, 12, 0);
    column->addWidget(quickCaption);
    unfiltered_.push_back(quickCaption);
    auto* pillBox = new QVBoxLayout();
    pillBox->setContentsMargins(12, 0, 12, 0);
    pillBox->setSpacing(8);
    for (const auto& pill : pills) {
        auto* button = LibraryButton::pill(QString::fromUtf8(pill.glyph), QString::fromUtf8(pill.label), pill.color,
                                           content);
        button->setObjectName(QStringLiteral("pill:") + QString::fromUtf8(pill.label));
        const NodeTemplate which = pill.which;
        connect(button, &QAbstractButton::clicked, this, [this, which] { addTemplate(which); });
        pillBox->addWidget(button);
        unfiltered_.push_back(button);
    }
    column->addLayout(pillBox);

    auto* dividerBox = new QHBoxLayout();
    dividerBox->setContentsMargins(12, 0, 12, 0);
    auto* divider = new QFrame(content);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    dividerBox->addWidget(divider);
    unfiltered_.push_back(divider);
    column->addLayout(dividerBox);

    auto* allCaption = caption(QStringLiteral("All Nodes"), content);
    allCaption->setObjectName(QStringLiteral("caption"));
    allCaption->setContentsMargins(12, 0, 12, 0);
    column->addWidget(allCaption);
    unfiltered_.push_back(allCaption);
    auto* sectionsBox = new QVBoxLayout();
    sectionsBox->setContentsMargins(12, 0, 12, 12);
    sectionsBox->setSpacing(14);
    for (const auto& section : sections) {
        auto* box = new QVBoxLayout();
        box->setSpacing(6);
        auto* title = new QLabel(QString::fromUtf8(section.title).toUpper(), content);
        title->setObjectName(QStringLiteral("sectionTitle"));
        title->setFont(LibraryPalette::font(10, QFont::DemiBold));
        box->addWidget(title);
        ListedSection listed{QString::fromUtf8(section.title), title, {}};
        for (const auto& row : section.rows) {
            const QString rowTitle = QString::fromUtf8(row.title);
            const QString detail = QString::fromUtf8(row.detail);
            LibraryButton* button = addRow(content, rowTitle, detail, row.which);
            box->addWidget(button);
            listed.rows.push_back({button, rowTitle, detail});
        }
        sectionsBox->addLayout(box);
        sections_.push_back(std::move(listed));
    }
    column->addLayout(sectionsBox);
    noMatches_ = new ContentUnavailableView("magnifyingglass", QStringLiteral("No Matching Nodes"),
                                            QStringLiteral("Try a different search."), content);
    noMatches_->setObjectName(QStringLiteral("noMatches"));
    noMatches_->setMinimumHeight(180);
    noMatches_->hide();
    column->addWidget(noMatches_);
    column->addStretch(1);
    return content;
}

LibraryButton* NodeLibraryView::addRow(QWidget* parent, const QString& title, const QString& detail,
                                       NodeTemplate which)
{
    auto* button = LibraryButton::row(title, detail, parent);
    button->setObjectName(QStringLiteral("row:") + title);
    connect(button, &QAbstractButton::clicked, this, [this, which] { addTemplate(which); });
    return button;
}

void NodeLibraryView::search(const QString& text)
{
    const NodeLibrarySearch query(text);
    for (QWidget* widget : unfiltered_) widget->setVisible(query.isEmpty());
    bool anyShown = false;
    for (const ListedSection& section : sections_) {
        bool sectionShown = false;
        for (const ListedRow& row : section.rows) {
            const bool shown = query.matches(row.title, row.detail, section.title);
            row.button->setVisible(shown);
            sectionShown = sectionShown || shown;
        }
        section.heading->setVisible(sectionShown);
        anyShown = anyShown || sectionShown;
    }
    noMatches_->setVisible(!anyShown);
    // The first match, not wherever the whole list was scrolled to.
    scroll_->verticalScrollBar()->setValue(0);
}

QLineEdit* NodeLibraryView::searchField() const { return search_->field(); }

LibraryButton* NodeLibraryView::button(const QString& text) const
{
    if (auto* pill = findChild<LibraryButton*>(QStringLiteral("pill:") + text)) return pill;
    return findChild<LibraryButton*>(QStringLiteral("row:") + text);
}

void NodeLibraryView::addTemplate(NodeTemplate which) { NodeLibraryTemplates::append(engine_, which, *petals_); }

void NodeLibraryView::paintEvent(QPaintEvent*)
{
    using namespace LibraryPalette;
    const auto& c = colors();
    QPainter painter(this);
    fillRectInBands(painter, rect(), color(c.panel));
    fillRectInBands(painter, QRect(width() - 1, 0, 1, height()), color(c.borderSubtle));
}

}  // namespace vantrel
