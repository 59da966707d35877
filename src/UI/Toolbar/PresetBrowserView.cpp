#include "UI/Toolbar/PresetBrowserView.h"

#include "Engine/GraphEngine.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Library/LibrarySearchRow.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/LineLimitedLabel.h"
#include "UI/Settings/MenuPickerButton.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/ThemedDivider.h"
#include "UI/Toolbar/GraphPresetRow.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/PresetDetailPane.h"
#include "UI/Toolbar/PresetListModel.h"
#include "UI/Toolbar/SaveGraphPresetDialog.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/VTTheme.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int listColumnWidth = 262;

void restyleMenu(QMenu* menu) { menu->setPalette(themedMenuPalette(menu->palette())); }

// A vertical one-point line between the list and the details.
class VerticalDivider : public QWidget {
public:
    explicit VerticalDivider(QWidget* parent) : QWidget(parent) { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), VTTheme::borderSubtle()); }
};

// The list column's backdrop, a shade apart from the details.
class ListColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), VTTheme::withOpacity(VTTheme::panelSoft(), 0.55));
    }
};

}  // namespace

PresetBrowserView::PresetBrowserView(GraphEngine& engine, QWidget* parent)
    : QWidget(parent),
      model_(engine),
      body_(new QWidget(this)),
      content_(new QStackedLayout),
      empty_(new ContentUnavailableView("square.stack.3d.up", QStringLiteral("No Graph Presets"),
                                        QStringLiteral("Save the current graph to create your first preset."))),
      messageDivider_(themedDivider()),
      // One line: a long report is cut with an ellipsis, all of it in the tip.
      message_(new LineLimitedLabel(QString(), 11, 1, 1.0, QFont::Normal, ThemedLabel::Ink::muted, this))
{
    setFixedSize(fixedWidth, fixedHeight);
    browser_ = buildBrowser();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bodyColumn = new QVBoxLayout(body_);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    bodyColumn->addWidget(buildHeader());
    bodyColumn->addWidget(themedDivider());
    // In the body before it holds anything: the page a stack shows first
    // would otherwise come on screen for a moment as a window of its own.
    bodyColumn->addLayout(content_, 1);
    auto* emptySave = new ProminentButton(QStringLiteral("Save Current Graph"));
    emptySave->setSymbol("plus");
    connect(emptySave, &QAbstractButton::clicked, this, [this] { requestSave(false); });
    empty_->setAction(emptySave);
    content_->addWidget(empty_);
    content_->addWidget(browser_);
    column->addWidget(body_, 1);

    column->addWidget(messageDivider_);
    message_->setTextFormat(Qt::PlainText);
    message_->setToolTipWhenCut(true);
    message_->setContentsMargins(14, 6, 14, 6);
    message_->setObjectName(QStringLiteral("message"));
    column->addWidget(message_);
    messageDivider_->hide();
    message_->hide();

    observeTheme(this);

    connect(&model_, &PresetBrowserModel::changed, this, &PresetBrowserView::rebuild);
    connect(&model_, &PresetBrowserModel::messageChanged, this, &PresetBrowserView::showMessage);
    rebuild();
}

PresetBrowserView::~PresetBrowserView() = default;

QWidget* PresetBrowserView::buildHeader()
{
    auto* header = new QWidget(body_);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addWidget(new SymbolLabel("square.stack.3d.up", QStringLiteral("Graph Presets"),
                                   VTTheme::systemFont(17, QFont::DemiBold), SymbolLabel::Ink::main,
                                   SymbolLabel::Ink::accent, header));
    row->addStretch(1);

    sort_ = new MenuPickerButton(header);
    sort_->setObjectName(QStringLiteral("Sort"));
    sort_->setAccessibleName(QStringLiteral("Sort"));
    sort_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* order = new QActionGroup(sort_);
    for (PresetSort sort : allPresetSorts) {
        QAction* choice = sort_->pickerMenu()->addAction(presetSortTitle(sort));
        choice->setCheckable(true);
        order->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, sort] { model_.setSort(sort); });
    }
    connect(sort_->pickerMenu(), &QMenu::aboutToShow, this, [this] {
        restyleMenu(sort_->pickerMenu());
        const auto actions = sort_->pickerMenu()->actions();
        for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(allPresetSorts[i] == model_.catalogue().sort());
    });
    row->addWidget(sort_);

    auto* refresh = new ReadableBorderedButton(QStringLiteral("Refresh"), header);
    refresh->setSymbol("arrow.clockwise");
    refresh->setToolTip(QStringLiteral("Refresh graph presets"));
    connect(refresh, &QAbstractButton::clicked, this, [this] { model_.refreshPresets(false); });
    auto* save = new ProminentButton(QStringLiteral("Save Current Graph"), header);
    save->setSymbol("plus");
    connect(save, &QAbstractButton::clicked, this, [this] { requestSave(true); });
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(refresh), static_cast<QAbstractButton*>(save)}) {
        b->setFont(VTTheme::systemFont(12, b == save ? QFont::DemiBold : QFont::Normal));
        headerButtons_.append(b);
        row->addWidget(b);
    }
    return header;
}

QWidget* PresetBrowserView::buildBrowser()
{
    auto* browser = new QWidget;
    auto* row = new QHBoxLayout(browser);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* listColumn = new ListColumn(browser);
    listColumn->setFixedWidth(listColumnWidth);
    auto* column = new QVBoxLayout(listColumn);
    column->setContentsMargins(0, 10, 0, 6);
    column->setSpacing(8);
    auto* search = new LibrarySearchRow(listColumn);
    search->field()->setPlaceholderText(QStringLiteral("Search graph presets"));
    search->field()->setClearButtonEnabled(true);
    search->field()->setFont(VTTheme::systemFont(12));
    connect(search->field(), &QLineEdit::textChanged, this, [this](const QString& text) { model_.setQuery(text); });
    searchRow_ = search;
    auto* searchMargins = new QHBoxLayout;
    searchMargins->setContentsMargins(10, 0, 10, 0);
    searchMargins->addWidget(search);
    column->addLayout(searchMargins);

    list_ = new QListView(listColumn);
    list_->setAccessibleName(QStringLiteral("Presets"));
    rows_ = new PresetListModel(list_);
    list_->setModel(rows_);
    list_->setItemDelegate(new GraphPresetRow(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->viewport()->setAutoFillBackground(false);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (syncingSelection_ || !current.isValid()) return;
        model_.select(rows_->rowAt(current.row()).preset.id);
    });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const auto preset = presetAtRow(index.row())) openPreset(*preset);
    });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const auto preset = presetAtRow(list_->indexAt(at).row());
        if (!preset) return;
        QMenu* menu = rowMenu(*preset);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(list_->viewport()->mapToGlobal(at));
    });
    noMatches_ = new ContentUnavailableView("magnifyingglass", QStringLiteral("No Matching Graphs"),
                                            QStringLiteral("Try a different search."), listColumn);
    listStack_ = new QStackedLayout;
    listStack_->addWidget(list_);
    listStack_->addWidget(noMatches_);
    column->addLayout(listStack_, 1);
    row->addWidget(listColumn);
    row->addWidget(new VerticalDivider(browser));

    detail_ = new PresetDetailPane(browser);
    const auto onSelected = [this](void (PresetBrowserView::*request)(const GraphPresetInfo&)) {
        return [this, request] {
            if (const auto preset = model_.catalogue().selected()) (this->*request)(*preset);
        };
    };
    connect(detail_, &PresetDetailPane::openRequested, this, onSelected(&PresetBrowserView::openPreset));
    connect(detail_, &PresetDetailPane::overwriteRequested, this, onSelected(&PresetBrowserView::requestOverwrite));
    connect(detail_, &PresetDetailPane::trashRequested, this, onSelected(&PresetBrowserView::requestTrash));
    connect(detail_, &PresetDetailPane::revealRequested, this, [this] {
        if (const auto preset = model_.catalogue().selected()) model_.reveal(*preset);
    });
    row->addWidget(detail_, 1);
    return browser;
}

QMenu* PresetBrowserView::rowMenu(const GraphPresetInfo& preset)
{
    auto* menu = new QMenu(this);
    restyleMenu(menu);
    menu->addAction(QStringLiteral("Open Graph"), this, [this, preset] { openPreset(preset); });
    menu->addAction(QStringLiteral("Overwrite with Current Graph"), this, [this, preset] {
        model_.select(preset.id);
        requestOverwrite(preset);
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Rename"), this, [this, preset] {
        model_.select(preset.id);
        requestRename(preset);
    });
    menu->addAction(QStringLiteral("Duplicate"), this, [this, preset] { model_.duplicate(preset); });
    menu->addAction(QStringLiteral("Reveal in File Manager"), this, [this, preset] { model_.reveal(preset); });
    menu->addAction(QStringLiteral("Move to Trash"), this, [this, preset] {
        model_.select(preset.id);
        requestTrash(preset);
    });
    return menu;
}

std::optional<GraphPresetInfo> PresetBrowserView::presetAtRow(int row) const
{
    if (row < 0 || row >= rows_->rowCount()) return std::nullopt;
    return rows_->rowAt(row).preset;
}

void PresetBrowserView::rebuild()
{
    const PresetCatalogue& catalogue = model_.catalogue();
    content_->setCurrentWidget(catalogue.presets().empty() ? static_cast<QWidget*>(empty_) : browser_);

    std::vector<PresetListModel::Row> rows;
    for (GraphPresetInfo& preset : catalogue.filteredPresets()) {
        const bool active = catalogue.isActive(preset);
        rows.push_back({std::move(preset), active});
    }
    listStack_->setCurrentWidget(rows.empty() ? static_cast<QWidget*>(noMatches_) : list_);
    rows_->setRows(std::move(rows));
    selectRowOfSelection();

    const auto selected = catalogue.selected();
    detail_->showPreset(selected, selected && catalogue.isActive(*selected));
    sort_->setText(presetSortTitle(catalogue.sort()));
    sort_->updateGeometry();
}

void PresetBrowserView::selectRowOfSelection()
{
    syncingSelection_ = true;
    const auto& id = model_.catalogue().selectedID();
    const int row = id ? rows_->rowOf(*id) : -1;
    if (row >= 0) {
        list_->setCurrentIndex(rows_->index(row));
        list_->scrollTo(rows_->index(row));
    } else {
        list_->clearSelection();
        list_->selectionModel()->clearCurrentIndex();
    }
    syncingSelection_ = false;
}

void PresetBrowserView::showMessage()
{
    const auto& text = model_.message();
    message_->setFullText(text.value_or(QString()));
    message_->setVisible(text.has_value());
    messageDivider_->setVisible(text.has_value());
}

void PresetBrowserView::presentSheet(QPointer<SheetOverlay>& slot, SheetCard* card)
{
    closeSheet(slot);
    slot = new SheetOverlay(card, body_);
    card->setFocus();
    connect(card, &SheetCard::cancelled, this, [this, &slot] { closeSheet(slot); });
    connect(slot, &SheetOverlay::cancelRequested, this, [this, &slot] { closeSheet(slot); });
}

void PresetBrowserView::closeSheet(QPointer<SheetOverlay>& sheet)
{
    if (sheet) {
        sheet->hide();  // gone at once; deleted once the signal that closed it returns
        sheet->deleteLater();
    }
    sheet = nullptr;
}

void PresetBrowserView::presentNameSheet(QPointer<SheetOverlay>& slot, const QString& title, const QString& action,
                                         QString& name, std::function<void(const QString&)> onName)
{
    auto* dialog = new SaveGraphPresetDialog(title, action, name);
    dialog->nameField()->selectAll();
    presentSheet(slot, dialog);
    connect(dialog, &SaveGraphPresetDialog::nameEdited, this, [&name](const QString& text) { name = text; });
    connect(dialog, &SaveGraphPresetDialog::saveRequested, this, std::move(onName));
}

void PresetBrowserView::requestSave(bool prefillGraphName)
{
    if (prefillGraphName) newPresetName_ = model_.proposedSaveName();
    presentNameSheet(saveSheet_, QStringLiteral("Save Current Graph"), QStringLiteral("Save"), newPresetName_,
                     [this](const QString& name) {
                         switch (model_.saveNewPreset(name)) {
                         case PresetBrowserModel::SaveStep::close:
                             newPresetName_.clear();
                             closeSheet(saveSheet_);
                             break;
                         case PresetBrowserModel::SaveStep::confirmOverwrite:
                             requestOverwrite(*model_.overwriteCandidate());
                             break;
                         case PresetBrowserModel::SaveStep::stayOpen: break;
                         }
                     });
}

void PresetBrowserView::requestRename(const GraphPresetInfo& preset)
{
    renameName_ = preset.name;
    presentNameSheet(renameSheet_, QStringLiteral("Rename Graph Preset"), QStringLiteral("Rename"), renameName_,
                     [this](const QString& name) {
                         if (model_.renameSelected(name)) closeSheet(renameSheet_);
                     });
}

void PresetBrowserView::requestOverwrite(const GraphPresetInfo& preset)
{
    confirm(QStringLiteral("Overwrite this graph preset?"),
            QStringLiteral("The current graph will replace %1.").arg(preset.name), QStringLiteral("Overwrite"),
            [this, preset] {
                // Overwriting a preset the save sheet found ends that save too.
                if (model_.overwrite(preset) && saveSheet_) {
                    newPresetName_.clear();
                    closeSheet(saveSheet_);
                }
            });
}

void PresetBrowserView::requestTrash(const GraphPresetInfo& preset)
{
    confirm(QStringLiteral("Move this graph preset to the Trash?"),
            QStringLiteral("%1 can be recovered from the Trash.").arg(preset.name), QStringLiteral("Move to Trash"),
            [this, preset] { model_.moveToTrash(preset); });
}

void PresetBrowserView::confirm(const QString& title, const QString& message, const QString& action,
                                std::function<void()> onConfirm)
{
    auto* card = new PresetConfirmation(title, message, action);
    presentSheet(confirmSheet_, card);
    connect(card, &PresetConfirmation::confirmed, this, [this, onConfirm = std::move(onConfirm)] {
        closeSheet(confirmSheet_);
        onConfirm();
    });
}

void PresetBrowserView::openPreset(const GraphPresetInfo& preset)
{
    if (model_.open(preset)) dismiss();
}

void PresetBrowserView::dismiss()
{
    emit dismissRequested();
    if (QWidget* popover = window(); popover != this) popover->close();
}

QAbstractButton* PresetBrowserView::headerButton(const QString& text) const
{
    for (QAbstractButton* b : headerButtons_)
        if (b->text() == text) return b;
    return nullptr;
}

QLineEdit* PresetBrowserView::searchField() const { return static_cast<LibrarySearchRow*>(searchRow_)->field(); }
bool PresetBrowserView::showsEmptyState() const { return content_->currentWidget() == empty_; }
bool PresetBrowserView::showsNoMatches() const { return listStack_->currentWidget() == noMatches_; }
QString PresetBrowserView::messageText() const { return message_->isHidden() ? QString() : message_->fullText(); }

SaveGraphPresetDialog* PresetBrowserView::saveDialog() const
{
    return saveSheet_ ? static_cast<SaveGraphPresetDialog*>(saveSheet_->card()) : nullptr;
}

SaveGraphPresetDialog* PresetBrowserView::renameDialog() const
{
    return renameSheet_ ? static_cast<SaveGraphPresetDialog*>(renameSheet_->card()) : nullptr;
}

PresetConfirmation* PresetBrowserView::confirmation() const
{
    return confirmSheet_ ? static_cast<PresetConfirmation*>(confirmSheet_->card()) : nullptr;
}

void PresetBrowserView::showEvent(QShowEvent* event)
{
    model_.refreshPresets(true);
    QWidget::showEvent(event);
    if (!showsEmptyState()) searchField()->setFocus();
}

void PresetBrowserView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), VTTheme::panel());
    VTTheme::paintGlassBackground(painter, QRectF(rect()), false);
}

}  // namespace vantrel
