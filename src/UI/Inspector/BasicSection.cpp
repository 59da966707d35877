#include "UI/Inspector/BasicSection.h"

#include "Core/GraphNode.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EnabledSwitch.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorSelection.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/StoredValueLineEdit.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

BasicSection::BasicSection(InspectorEditing& editing, QWidget* parent)
    : QWidget(parent), editing_(editing), name_(new StoredValueLineEdit(this)), enabled_(new EnabledSwitch(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(4);
    auto* caption = new ThemedLabel(QStringLiteral("Name"), 11, QFont::DemiBold, ThemedLabel::Ink::muted, this);
    caption->setAccessibleName(QStringLiteral("Node name"));
    nameBlock->addWidget(caption);
    name_->setObjectName(QStringLiteral("nodeName"));
    name_->setPlaceholderText(QStringLiteral("Node name"));
    name_->setAccessibleName(QStringLiteral("Node name field"));
    name_->setAccessibleDescription(QStringLiteral("Enter a name for this node"));
    InspectorStyle::styleTextField(name_);
    nameBlock->addWidget(name_);
    column->addLayout(nameBlock);
    column->addWidget(enabled_);

    name_->setStoredText([this] { return storedName_; });
    // Return commits the name as typed; leaving the field commits it too,
    // unless it is the stored name already.
    connect(name_, &QLineEdit::returnPressed, this, &BasicSection::commitName);
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        if (name_->text() != storedName_) commitName();
    });
    connect(enabled_, &QAbstractButton::clicked, this, [this](bool on) {
        if (!node_) return;
        HapticFeedback::levelChange();
        editing_.updateEnabled(*node_, on);
    });
}

BasicSection::~BasicSection() { name_->forgetOwner(this); }

void BasicSection::showNode(const GraphNode& node)
{
    node_ = node.id;
    storedName_ = QString::fromStdString(InspectorNodeInfo::displayName(node));
    name_->followStored();
    if (enabled_->isChecked() != node.enabled) enabled_->setChecked(node.enabled);
}

void BasicSection::loadName(const QString& name)
{
    if (name_->text() != name) name_->setText(name);
}

void BasicSection::commitName()
{
    if (!node_) return;
    if (const auto shown = editing_.validateAndRename(*node_, name_->text())) loadName(*shown);
}

}  // namespace vantrel
