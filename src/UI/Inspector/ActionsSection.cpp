#include "UI/Inspector/ActionsSection.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/DestructiveButton.h"
#include "UI/Inspector/InspectorEditing.h"

#include <QVBoxLayout>

namespace vantrel {

ActionsSection::ActionsSection(InspectorEditing& editing, QWidget* parent)
    : QWidget(parent), editing_(editing), delete_(new DestructiveButton(QStringLiteral("Delete Node"), "trash", this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    delete_->setObjectName(QStringLiteral("deleteNode"));
    delete_->setAccessibleName(QStringLiteral("Delete node"));
    delete_->setAccessibleDescription(QStringLiteral("Permanently delete this node"));
    column->addWidget(delete_);
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (!node_) return;
        HapticFeedback::alignment();
        editing_.deleteNode(*node_);
    });
}

}  // namespace vantrel
