#include "Petal/Editor/PetalLibraryPane.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLibrary.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ThemeObserver.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

SymbolButton* toolButton(std::string symbol, const QString& help)
{
    auto* button = new SymbolButton(std::move(symbol), 14);
    button->setObjectName(help);
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

PetalLibraryPane::PetalLibraryPane(PetalEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), list_(new QListWidget)
{
    setObjectName(QStringLiteral("Petals"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 12, 10, 10);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 0, 0);
    header->setSpacing(6);
    header->addWidget(PetalEditorStyle::label(QStringLiteral("Petals"), VTTheme::systemFont(18, QFont::Bold)));
    header->addStretch();
    new_ = toolButton("plus", QStringLiteral("New Petal"));
    duplicate_ = toolButton("plus.square.on.square", QStringLiteral("Duplicate"));
    delete_ = toolButton("trash", QStringLiteral("Delete"));
    for (SymbolButton* button : {new_, duplicate_, delete_}) header->addWidget(button);
    column->addLayout(header);

    list_->setObjectName(QStringLiteral("Petal list"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFont(PetalEditorStyle::body());
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto restyle = [this] {
        const QColor selected = VTTheme::withOpacity(VTTheme::accent(), 0.45);
        list_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; color: %1; outline: none; }"
                                            "QListWidget::item { padding: 6px 8px; border-radius: 6px; }"
                                            "QListWidget::item:hover { background: %2; }"
                                            "QListWidget::item:selected { background: %3; color: %4; }")
                                 .arg(hex(VTTheme::textMain()), hex(VTTheme::withOpacity(VTTheme::textMain(), 0.06)),
                                      hex(selected), hex(VTTheme::inkOn(selected))));
    };
    restyle();
    observeTheme(list_, restyle);
    column->addWidget(list_, 1);

    PetalEditorLibrary& library = editor_.library();
    connect(new_, &QAbstractButton::clicked, this, [&library] { library.createPetal(); });
    connect(duplicate_, &QAbstractButton::clicked, this, [&library] { library.duplicateSelected(); });
    connect(delete_, &QAbstractButton::clicked, this, [&library] { library.deleteSelected(); });
    connect(list_, &QListWidget::currentItemChanged, this,
            [&library](QListWidgetItem* current) { library.pick(idOf(current)); });
    // A click on no row never clears the selection: the row comes back.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (list_->selectedItems().isEmpty()) showSelection();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [&library](QListWidgetItem* item) {
        if (const auto id = idOf(item)) library.renameOnDoubleClick(*id);
    });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const auto id = idOf(list_->itemAt(at));
        if (!id) return;
        rowMenu(*id)->popup(list_->viewport()->mapToGlobal(at));
    });
    // The list's delete command (Delete or Backspace) removes the selected row.
    list_->installEventFilter(this);

    connect(&editor_, &PetalEditorController::petalsChanged, this, &PetalLibraryPane::rebuildRows);
    connect(&editor_, &PetalEditorController::selectedIDChanged, this, &PetalLibraryPane::showSelection);
    connect(&editor_, &PetalEditorController::renameChanged, this, &PetalLibraryPane::showRename);
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalLibraryPane::refreshButtons);
    rebuildRows();
    refreshButtons();
}

std::optional<Uuid> PetalLibraryPane::idOf(const QListWidgetItem* item)
{
    if (!item) return std::nullopt;
    return Uuid::parse(item->data(Qt::UserRole).toString().toStdString());
}

QListWidgetItem* PetalLibraryPane::item(const Uuid& petal) const
{
    for (int row = 0; row < list_->count(); ++row)
        if (idOf(list_->item(row)) == petal) return list_->item(row);
    return nullptr;
}

void PetalLibraryPane::rebuildRows()
{
    const QSignalBlocker quiet(list_);
    const std::vector<PetalDefinition>& petals = editor_.petals();
    bool same = list_->count() == static_cast<int>(petals.size());
    for (int row = 0; same && row < list_->count(); ++row)
        same = idOf(list_->item(row)) == petals[static_cast<std::size_t>(row)].id;
    if (!same) {
        renameField_ = nullptr;  // owned by the list's rows
        renameRow_.reset();
        list_->clear();
        for (const PetalDefinition& petal : petals) {
            auto* item = new QListWidgetItem(list_);
            item->setData(Qt::UserRole, QString::fromStdString(petal.id.toString()));
        }
    }
    // Names follow every change; display names depend on the whole list.
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setText(
            QString::fromStdString(editor_.library().uniqueDisplayName(petals[static_cast<std::size_t>(row)])));
    showSelection();
    showRename();
}

void PetalLibraryPane::showSelection()
{
    const QSignalBlocker quiet(list_);
    QListWidgetItem* selected = editor_.selectedID() ? item(*editor_.selectedID()) : nullptr;
    list_->setCurrentItem(selected);
    if (selected)
        selected->setSelected(true);
    else
        list_->clearSelection();
}

void PetalLibraryPane::showRename()
{
    const std::optional<Uuid> wanted = editor_.renamingID();
    if (renameRow_ == wanted && (renameField_ || !wanted)) return;
    if (renameRow_) {
        if (QListWidgetItem* old = item(*renameRow_)) list_->removeItemWidget(old);
        renameField_ = nullptr;
        renameRow_.reset();
    }
    QListWidgetItem* row = wanted ? item(*wanted) : nullptr;
    if (!row) return;
    renameRow_ = wanted;
    renameField_ = new QLineEdit;
    renameField_->setObjectName(QStringLiteral("Name"));
    renameField_->setPlaceholderText(QStringLiteral("Name"));
    PetalEditorStyle::styleTextField(renameField_);
    renameField_->setText(QString::fromStdString(editor_.renameText()));
    const Uuid petal = *wanted;
    connect(renameField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.setRenameText(text.toStdString()); });
    connect(renameField_, &QLineEdit::returnPressed, this, [this, petal] { editor_.library().commitRename(petal); });
    list_->setItemWidget(row, renameField_);
    renameField_->setFocus();
    renameField_->selectAll();
}

void PetalLibraryPane::refreshButtons()
{
    const bool hasDraft = editor_.draft().has_value();
    duplicate_->setEnabled(hasDraft);
    delete_->setEnabled(hasDraft);
}

QMenu* PetalLibraryPane::rowMenu(const Uuid& petal)
{
    delete menu_;
    menu_ = new QMenu(this);
    PetalEditorLibrary& library = editor_.library();
    menu_->addAction(QStringLiteral("Rename"), this, [&library, petal] { library.beginRename(petal); });
    menu_->addAction(QStringLiteral("Duplicate"), this, [&library, petal] { library.duplicate(petal); });
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Delete"), this, [&library, petal] { library.remove(petal); });
    return menu_;
}

bool PetalLibraryPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress && !renameField_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && list_->currentRow() >= 0) {
            editor_.library().deletePetals({list_->currentRow()});
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PetalLibraryPane::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
