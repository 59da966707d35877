#include "UI/Inspector/OpenFolderActionEditor.h"

#include "UI/FilePanels/FilePanels.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/PathTextField.h"
#include "UI/Inspector/RecentFolderButton.h"
#include "UI/Inspector/StoredValueLineEdit.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using OpenFolder = OutputType::OpenFinderPath;

namespace {

// The folder symbol on a small rounded square.
class BrowseButton final : public QAbstractButton {
public:
    explicit BrowseButton(QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        setFixedSize(24, 24);
        setToolTip(QStringLiteral("Browse for folder"));
        setAccessibleName(QStringLiteral("Browse for folder"));
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        square.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(square, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.7) : VTTheme::panelSoft());
        if (hasFocus()) painter.strokePath(square, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
        SymbolIcon::paint(painter, QRectF(rect()), "folder", VTTheme::textMain(), 14);
    }
};

}  // namespace

OpenFolderActionEditor::OpenFolderActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : ActionOutputEditor(node, editing, parent), browse_(new BrowseButton)
{
    QVBoxLayout* column = Parts::column(this, 8);
    column->addWidget(Parts::caption(QStringLiteral("Folder"), 10, false));
    auto* field = new PathTextField(QStringLiteral("Path"));
    path_ = field->lineEdit();
    path_->setAccessibleName(QStringLiteral("Folder"));
    QHBoxLayout* pathRow = Parts::row(8);
    pathRow->addWidget(field, 1);
    pathRow->addWidget(browse_);
    column->addLayout(pathRow);
    column->addWidget(Parts::note(QStringLiteral("Tip: Use ~ for home, or full paths like /media/usb"), 9));

    auto* recentBlock = Parts::column(nullptr, 4);
    recentBlock->addWidget(Parts::caption(QStringLiteral("Recent Paths"), 10, false));
    for (int i = 0; i < InspectorEditing::maxRecentPaths; ++i) {
        auto* row = new RecentFolderButton;
        connect(row, &QAbstractButton::clicked, this, [this, row] { choose(row->path()); });
        recentBlock->addWidget(row);
        recents_.push_back(row);
    }
    column->addLayout(recentBlock);

    path_->setStoring(StoredValueLineEdit::Storing::whileTyping);
    path_->setStoredText([this] { return storedPath_; });
    connect(path_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        edit<OpenFolder>([&typed](OpenFolder& open) { open.path = typed.toStdString(); });
        showRecents();
    });
    connect(browse_, &QAbstractButton::clicked, this, &OpenFolderActionEditor::browse);
    show(definition());
}

OpenFolderActionEditor::~OpenFolderActionEditor() { path_->forgetOwner(this); }

QLineEdit* OpenFolderActionEditor::pathField() const { return path_; }

std::vector<RecentFolderButton*> OpenFolderActionEditor::recentRows() const
{
    std::vector<RecentFolderButton*> shown;
    for (RecentFolderButton* row : recents_)
        if (!row->isHidden()) shown.push_back(row);
    return shown;
}

void OpenFolderActionEditor::browse()
{
    if (!isVisible()) return;
    // The dialog may outlive this editor (another node selected meanwhile).
    QPointer<OpenFolderActionEditor> editor(this);
    editing().filePanels().chooseFolder(window(), QStringLiteral("Select"), [editor](const QUrl& folder) {
        if (editor) editor->choose(folder.toLocalFile());
    });
}

void OpenFolderActionEditor::choose(const QString& path)
{
    edit<OpenFolder>([&path](OpenFolder& open) { open.path = path.toStdString(); });
    editing().addToRecents(path);
    showRecents();
}

void OpenFolderActionEditor::show(const ActionDefinition& definition)
{
    // What the user is typing is stored already; the cursor stays put.
    storedPath_ = QString::fromStdString(definition.output.get<OpenFolder>()->path);
    path_->followStored();
    showRecents();
}

void OpenFolderActionEditor::showRecents()
{
    const QStringList& paths = editing().recentPaths();
    const QString current = QString::fromStdString(payload<OpenFolder>().path);
    for (std::size_t i = 0; i < recents_.size(); ++i) {
        const bool listed = i < static_cast<std::size_t>(paths.size());
        if (listed) recents_[i]->showPath(paths[static_cast<qsizetype>(i)], paths[static_cast<qsizetype>(i)] == current);
        recents_[i]->setHidden(!listed);
    }
}

}  // namespace vantrel
