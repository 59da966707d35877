#include "UI/Settings/SettingsView.h"

#include "Engine/GraphEngine.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/Settings/SettingsPermissionsSection.h"
#include "UI/Settings/SettingsShortcutsSection.h"
#include "UI/Settings/SettingsThemeSection.h"
#include "UI/Settings/SettingsUpdatesSection.h"
#include "UI/Settings/ThemeEditorView.h"
#include "UI/ThemedLabel.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedDivider.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantrel {

SettingsView::SettingsView(ThemeManager& themeManager, GraphEngine& engine, UpdateChecker& updateChecker,
                           PermissionActions permissionActions, FilePanels& filePanels, QWidget* parent)
    : QWidget(parent),
      themeManager_(themeManager),
      engine_(engine),
      permissions_(new SettingsPermissionsSection(engine, std::move(permissionActions))),
      theme_(new SettingsThemeSection(themeManager, filePanels))
{
    setObjectName(QStringLiteral("Settings"));
    setFixedSize(700, 620);

    auto* sections = new QWidget;
    auto* column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(20);
    column->addWidget(permissions_);
    column->addWidget(theme_);
    column->addWidget(new SettingsShortcutsSection);
    column->addWidget(new SettingsUpdatesSection(updateChecker));
    column->addStretch();

    auto* scroll = scroll_ = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sections"));
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(sections);
    scroll->viewport()->setAutoFillBackground(false);
    sections->setAutoFillBackground(false);
    themeScrollBars(scroll);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(20);
    root->addLayout(headerRow());
    root->addWidget(divider());
    root->addWidget(scroll, 1);
    root->addLayout(footerRow());

    connect(theme_, &SettingsThemeSection::customizeRequested, this, &SettingsView::showThemeEditor);
    // Its standard widgets (the update button among them) in the theme's
    // colours, whatever window holds the sheet.
    setPalette(VTTheme::palette());
    observeTheme(this, [this] { setPalette(VTTheme::palette()); });
}

SettingsView::~SettingsView() { stopListeningForEscape(); }

bool SettingsView::showingThemeEditor() const { return !themeEditor_.isNull(); }

ThemeEditorView* SettingsView::themeEditor() const { return themeEditor_; }

QLayout* SettingsView::headerRow()
{
    auto* close = new SymbolButton("xmark.circle.fill", 16);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    close->setInk(VTTheme::textMuted());
    observeTheme(close, [close] { close->setInk(VTTheme::textMuted()); });
    connect(close, &QAbstractButton::clicked, this, &SettingsView::dismiss);

    auto* row = new QHBoxLayout;
    row->addWidget(new ThemedLabel(QStringLiteral("Settings"), 18, QFont::Bold));
    row->addStretch();
    row->addWidget(close);
    return row;
}

QWidget* SettingsView::divider() { return themedDivider(); }

QLayout* SettingsView::footerRow()
{
    auto* doneButton = new ProminentButton(QStringLiteral("Done"));
    connect(doneButton, &QAbstractButton::clicked, this, &SettingsView::done);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(doneButton);
    return row;
}

void SettingsView::done()
{
    // A theme that was not stored is said in the theme section, which stays
    // on screen; the close button and Escape still close without storing.
    if (!themeManager_.saveTheme()) {
        scroll_->ensureWidgetVisible(theme_->failureLabel());
        return;
    }
    closeSheet(true);
}

void SettingsView::dismiss() { closeSheet(false); }

void SettingsView::closeSheet(bool accepted)
{
    // The sheet is the dialog that hosts this view; shown on its own, the
    // view is its own window.
    if (auto* sheet = qobject_cast<QDialog*>(window()))
        accepted ? sheet->accept() : sheet->reject();
    else
        window()->close();
}

void SettingsView::showThemeEditor()
{
    if (themeEditor_) return;
    themeEditor_ = new ThemeEditorView(themeManager_, this);
    themeEditor_->setAttribute(Qt::WA_DeleteOnClose);
    themeEditor_->open();
}

void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    themeManager_.refreshStoredThemes();
    engine_.refreshSystemPermissions();
    if (!listeningForEscape_) {
        qApp->installEventFilter(this);
        listeningForEscape_ = true;
    }
}

void SettingsView::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) stopListeningForEscape();
    QWidget::hideEvent(event);
}

void SettingsView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

void SettingsView::stopListeningForEscape()
{
    if (!listeningForEscape_) return;
    qApp->removeEventFilter(this);
    listeningForEscape_ = false;
}

bool SettingsView::isTopmost() const
{
    if (themeEditor_ && themeEditor_->isVisible()) return false;
    // An open menu takes Escape for itself.
    if (QApplication::activePopupWidget()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == window();
}

bool SettingsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && isTopmost()) {
        dismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
