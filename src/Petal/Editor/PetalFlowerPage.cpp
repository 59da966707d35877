#include "Petal/Editor/PetalFlowerPage.h"

#include <QVBoxLayout>

namespace vantrel {

PetalFlowerPage::PetalFlowerPage(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("Flower"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
}

void PetalFlowerPage::addSection(int slot, QWidget* section)
{
    const auto placed = sections_.emplace(slot, section);
    const int index = static_cast<int>(std::distance(sections_.begin(), placed));
    column_->insertWidget(index, section);
}

QList<QWidget*> PetalFlowerPage::sections() const
{
    QList<QWidget*> ordered;
    for (const auto& [slot, section] : sections_) ordered.append(section);
    return ordered;
}

}  // namespace vantrel
