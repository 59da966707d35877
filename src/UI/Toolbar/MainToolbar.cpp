#include "UI/Toolbar/MainToolbar.h"

#include "Engine/GraphEngine.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/FilePanels/ProposedFileName.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/ActivePresetView.h"
#include "UI/Toolbar/GraphNameField.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Toolbar/SnapSwitch.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Toolbar/ToolbarLayout.h"
#include "UI/WindowCommands.h"
#include "UI/Toolbar/ZoomControl.h"
#include "UI/VTTheme.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QFileDialog* filePanel(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter)
{
    auto* panel = new QFileDialog(parent);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setAcceptMode(mode);
    panel->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    panel->setNameFilter(filter);
    panel->setWindowModality(Qt::NonModal);
    return panel;
}

// A stand-in content for a popover or sheet whose view comes later.
QWidget* placeholder(const QString& title, QSize size, QWidget* parent)
{
    auto* content = new QWidget(parent);
    content->setMinimumSize(size);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* heading = new QLabel(title, content);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(VTTheme::fontHeader());
    QPalette p = heading->palette();
    p.setColor(QPalette::WindowText, VTTheme::textMain());
    heading->setPalette(p);
    layout->addWidget(heading);
    layout->addStretch(1);
    return content;
}

}  // namespace

MainToolbar::MainToolbar(GraphEngine& engine, CanvasState& canvas, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      canvas_(canvas),
      title_(new TitleButton(this)),
      snap_(new SnapSwitch(this)),
      zoom_(new ZoomControl(canvas, this)),
      name_(new GraphNameField(engine, this)),
      preset_(new ActivePresetView(engine, this))
{
    // As wide as the window; as tall as its rows, which a narrow window adds.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    rows_ = new ToolbarLayout(this);
    rows_->setContentsMargins(16, 10, 16, 10 + 1);  // plus the 1-point line along the bottom
    rows_->setSpacing(8);

    auto add = [this](const char* symbol, const QString& caption, void (MainToolbar::*action)()) {
        auto* button = new ToolbarButton(symbol, caption, this);
        connect(button, &QAbstractButton::clicked, this, action);
        buttons_.append(button);
        rows_->addWidget(button);
    };

    // The groups stay whole when a narrow window wraps them onto more rows;
    // a line divides the first three.
    rows_->beginGroup(false);
    rows_->addWidget(title_);
    connect(title_, &QAbstractButton::clicked, this, &MainToolbar::toggleInfoPopover);
    rows_->beginGroup(true);
    add("square.and.arrow.down", QStringLiteral("Import"), &MainToolbar::showImportPanel);
    add("square.and.arrow.up", QStringLiteral("Save"), &MainToolbar::showSavePanel);
    add("square.and.arrow.down", QStringLiteral("Load"), &MainToolbar::showLoadPanel);
    rows_->beginGroup(true);
    rows_->addWidget(snap_);
    snap_->setChecked(canvas_.snapToGrid());
    connect(snap_, &QAbstractButton::toggled, &canvas_, &CanvasState::setSnapToGrid);
    connect(&canvas_, &CanvasState::changed, snap_, [this] { snap_->setChecked(canvas_.snapToGrid()); });
    add("arrow.down.doc", QStringLiteral("Graph Presets"), &MainToolbar::togglePresetBrowser);
    rows_->addWidget(zoom_);
    add("arrow.counterclockwise", QStringLiteral("Reset View"), &MainToolbar::resetView);
    add("trash", QStringLiteral("Clear"), &MainToolbar::clearGraph);
    // The last group ends the row, at its right end.
    rows_->beginGroup(false);
    rows_->addWidget(preset_);
    rows_->addWidget(name_);
    add("gearshape", QStringLiteral("Settings"), &MainToolbar::showSettings);

    observeTheme(this);
}

QString MainToolbar::proposedSaveName(const Graph& graph)
{
    // The graph's name is the user's text: it reaches the panel only as a
    // plain base name, never as a path.
    return ProposedFileName::make(QString::fromStdString(graph.name), QStringLiteral("Untitled Flow"), QString());
}

ToolbarButton* MainToolbar::button(const QString& caption) const
{
    for (ToolbarButton* b : buttons_)
        if (b->text() == caption) return b;
    return nullptr;
}

QList<QWidget*> MainToolbar::popovers() const
{
    QList<QWidget*> made;
    for (QWidget* popover : {static_cast<QWidget*>(infoPopover_.data()), static_cast<QWidget*>(presetBrowser_.data())})
        if (popover) made.append(popover);
    return made;
}

bool MainToolbar::isInfoPopoverShown() const { return infoPopover_ && infoPopover_->isVisible(); }
bool MainToolbar::isPresetBrowserShown() const { return presetBrowser_ && presetBrowser_->isVisible(); }

void MainToolbar::toggleInfoPopover()
{
    if (isInfoPopoverShown()) {
        infoPopover_->close();
        return;
    }
    if (!infoPopover_) {
        infoPopover_ = new InfoPopover(this);
        emit popoverMade(infoPopover_);
    }
    infoPopover_->popUpAt(title_);
}

void MainToolbar::togglePresetBrowser()
{
    if (isPresetBrowserShown()) {
        presetBrowser_->close();
        return;
    }
    // A new browser each time: it lists the folder afresh, with no search.
    if (presetBrowser_) presetBrowser_->deleteLater();
    QWidget* content = presetBrowserFactory_ ? presetBrowserFactory_(nullptr)
                                             : placeholder(QStringLiteral("Graph Presets"), {360, 420}, nullptr);
    presetBrowser_ = new PopoverFrame(content, this);
    presetBrowser_->setAttribute(Qt::WA_DeleteOnClose);
    emit popoverMade(presetBrowser_);
    presetBrowser_->popUpAt(button(QStringLiteral("Graph Presets")));
}

void MainToolbar::showImportPanel()
{
    QFileDialog* panel = filePanel(window(), QFileDialog::AcceptOpen, QStringLiteral("CSV files (*.csv)"));
    connect(panel, &QFileDialog::fileSelected, &engine_, [this](const QString& path) {
        if (!path.isEmpty()) engine_.importPellorCSV(path);
    });
    panel->show();
}

void MainToolbar::showSavePanel()
{
    QFileDialog* panel = filePanel(window(), QFileDialog::AcceptSave, QStringLiteral("JSON files (*.json)"));
    panel->setDefaultSuffix(QStringLiteral("json"));
    panel->selectFile(proposedSaveName(engine_.graph()));
    connect(panel, &QFileDialog::fileSelected, &engine_, [this](const QString& path) {
        if (!path.isEmpty()) engine_.saveFlow(path, true);
    });
    panel->show();
}

void MainToolbar::showLoadPanel()
{
    QFileDialog* panel = filePanel(window(), QFileDialog::AcceptOpen, QStringLiteral("JSON files (*.json)"));
    connect(panel, &QFileDialog::fileSelected, &engine_, [this](const QString& path) {
        if (!path.isEmpty()) engine_.loadFlow(path, true);
    });
    panel->show();
}

void MainToolbar::resetView() { canvas_.springView(1.0, QPointF(0, 0), CanvasState::toolbarSpring); }

void MainToolbar::clearGraph()
{
    if (clearSheet_ && !clearSheet_->isHidden()) return;  // the question is still open
    // Over the window's content (the toolbar itself when it stands alone).
    QWidget* host = parentWidget() ? parentWidget() : this;
    clearSheet_ = PresetConfirmation::ask(
        host, QStringLiteral("Clear Canvas"),
        QStringLiteral("Are you sure you want to delete all nodes and connections? Edit > Undo (Ctrl+Z) brings them "
                       "back."),
        QStringLiteral("Clear"), [this] {
            engine_.replaceGraph(Graph(std::string(GraphNameField::untitled.toStdString())));
            canvas_.assignPan({0, 0});
            canvas_.assignZoom(1.0);
        });
}

PresetConfirmation* MainToolbar::clearConfirmation() const
{
    return clearSheet_ && !clearSheet_->isHidden() ? static_cast<PresetConfirmation*>(clearSheet_->card()) : nullptr;
}

void MainToolbar::showSettings()
{
    auto* sheet = new QDialog(window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowTitle(QStringLiteral("Settings"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setMinimumSize(700, 620);
    WindowCommands::addTo(sheet);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(settingsFactory_ ? settingsFactory_(sheet) : placeholder(QStringLiteral("Settings"), {700, 620}, sheet));
    // The sheet's standard widgets take the theme's colours too.
    sheet->setPalette(VTTheme::palette());
    observeTheme(sheet, [sheet] { sheet->setPalette(VTTheme::palette()); });
    sheet->setAutoFillBackground(true);
    sheet->show();
}

void MainToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    VTTheme::paintGlassBackground(painter, QRectF(0, 0, width(), height() - 1), false);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VTTheme::borderSubtle());
    for (const QRect& divider : rows_->dividers()) painter.fillRect(divider, VTTheme::borderSubtle());
    for (const ToolbarButton* b : buttons_)
        if (b->isVisible()) ToolbarButton::panelStyle().paintShadow(painter, QRectF(b->geometry()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace vantrel
