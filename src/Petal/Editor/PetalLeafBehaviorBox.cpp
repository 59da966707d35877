#include "Petal/Editor/PetalLeafBehaviorBox.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalDirectionalSplitPreview.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorLeaves.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalLeafModules.h"
#include "UI/SegmentedPicker.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The warning that the runtime will scroll instead of splitting.
const QColor warningOrange(255, 149, 0);

QString text(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

QStringList moduleTitles()
{
    QStringList titles;
    for (ModuleKindUI kind : ModuleKindsUI::allCases) titles.append(text(ModuleKindsUI::title(kind)));
    return titles;
}

}  // namespace

PetalLeafBehaviorBox::PetalLeafBehaviorBox(PetalEditorController& editor, QWidget* parent)
    : PetalLeafGroupBox("slider.horizontal.3", QStringLiteral("Behavior"), parent), editor_(editor)
{
    QVBoxLayout* column = contentLayout();
    auto* moduleRow = new QHBoxLayout;
    moduleRow->setSpacing(8);
    moduleRow->addWidget(PetalEditorStyle::label(QStringLiteral("Module"), PetalEditorStyle::body()));
    module_ = EditorFields::menu(QStringLiteral("Module"), moduleTitles());
    moduleRow->addWidget(module_, 1);
    column->addLayout(moduleRow);
    moduleHelp_ = PetalEditorStyle::wrappingNote(QString(), PetalEditorStyle::caption2());
    moduleHelp_->setObjectName(QStringLiteral("module help"));
    column->addWidget(moduleHelp_);

    auto* styleRow = new QHBoxLayout;
    styleRow->setSpacing(8);
    styleRow->addWidget(PetalEditorStyle::label(QStringLiteral("Selection style"), PetalEditorStyle::body()));
    style_ = new SegmentedPicker({QStringLiteral("Scroll List"), QStringLiteral("Directional Split")});
    style_->setObjectName(QStringLiteral("Selection style"));
    styleRow->addWidget(style_, 1);
    column->addLayout(styleRow);
    // Inked here, not by the theme's muted label: it warns in orange.
    styleHelp_ = new QLabel;
    styleHelp_->setTextFormat(Qt::PlainText);
    styleHelp_->setFont(PetalEditorStyle::caption2());
    styleHelp_->setWordWrap(true);
    styleHelp_->setObjectName(QStringLiteral("selection style help"));
    column->addWidget(styleHelp_);
    preview_ = new PetalDirectionalSplitPreview;
    column->addWidget(preview_);

    PetalEditorLeaves& leaves = editor_.leaves();
    connect(module_, &QComboBox::activated, this, [this, &leaves](int row) {
        leaves.setModuleKind(leafID_, ModuleKindsUI::allCases[static_cast<std::size_t>(row)]);
    });
    connect(style_, &SegmentedPicker::chosen, this, [this, &leaves](int index) {
        leaves.setSelectionStyle(leafID_, index == 1 ? PetalEntrySelectionStyle::directionalSplit
                                                     : PetalEntrySelectionStyle::scroll);
        // A refused choice shows the stored style again.
        if (const std::optional<PetalLeaf> stored = leaves.leaf(leafID_)) showLeaf(*stored);
    });
    observeTheme(this, [this] { inkStyleHelp(); });
}

void PetalLeafBehaviorBox::inkStyleHelp()
{
    QPalette p = styleHelp_->palette();
    p.setColor(QPalette::WindowText, warns_ ? warningOrange : VTTheme::textMuted());
    styleHelp_->setPalette(p);
}

void PetalLeafBehaviorBox::showLeaf(const PetalLeaf& leaf)
{
    leafID_ = leaf.id;
    const ModuleKindUI kind = PetalLeafModules::moduleKind(leaf.module);
    EditorFields::showChoice(module_, static_cast<int>(kind));
    moduleHelp_->setText(text(ModuleKindsUI::help(kind)));

    const std::vector<PetalEntry> offered = leaf.module.entries();
    const PetalEntrySelectionStyle style = leaf.entrySelectionStyle;
    style_->setCurrentIndex(style == PetalEntrySelectionStyle::directionalSplit ? 1 : 0);
    style_->setSegmentEnabled(1, PetalLeafModules::directionalSplitFits(offered.size()));
    styleHelp_->setText(QString::fromStdString(PetalLeafModules::selectionStyleHelp(style, offered.size())));
    warns_ = PetalLeafModules::selectionStyleWarns(style, offered.size());
    inkStyleHelp();

    const bool splits = style == PetalEntrySelectionStyle::directionalSplit && !warns_;
    preview_->setVisible(splits);
    if (splits) preview_->showEntries(offered);
}

}  // namespace vantrel
