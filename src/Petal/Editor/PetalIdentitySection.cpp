#include "Petal/Editor/PetalIdentitySection.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalFlowerSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

PetalIdentitySection::PetalIdentitySection(PetalEditorController& editor, QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Identity"), parent), editor_(editor), name_(new QLineEdit), leaves_(new QComboBox)
{
    setObjectName(QStringLiteral("Identity"));
    setTitleFont(PetalEditorStyle::title3());
    contentLayout()->setSpacing(10);

    name_->setObjectName(QStringLiteral("Flower name"));
    name_->setPlaceholderText(QStringLiteral("Flower name"));
    PetalEditorStyle::styleTextField(name_);
    contentLayout()->addWidget(name_);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(PetalEditorStyle::label(QStringLiteral("Leaves"), PetalEditorStyle::body()));
    leaves_->setObjectName(QStringLiteral("Leaves"));
    for (std::int64_t n = PetalFlowerSettings::minLeafCount; n <= PetalFlowerSettings::maxLeafCount; ++n)
        leaves_->addItem(QString::number(n), QVariant::fromValue<qlonglong>(n));
    PetalEditorStyle::styleMenuPicker(leaves_);
    leaves_->setMinimumWidth(72);
    row->addWidget(leaves_);
    row->addStretch();
    contentLayout()->addLayout(row);

    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.flower().setName(text.toStdString()); });
    connect(leaves_, &QComboBox::activated, this,
            [this](int row) { editor_.flower().setLeafCount(leaves_->itemData(row).toLongLong()); });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalIdentitySection::refresh);
    refresh();
}

void PetalIdentitySection::refresh()
{
    const auto& draft = editor_.draft();
    // The field being typed in already shows what the draft holds.
    const QString name = draft ? QString::fromStdString(draft->name) : QString();
    if (name_->text() != name && !name_->hasFocus()) name_->setText(name);
    const std::int64_t count = draft ? draft->layout.leafCount : 6;
    const QSignalBlocker quiet(leaves_);
    leaves_->setCurrentIndex(leaves_->findData(QVariant::fromValue<qlonglong>(count)));
}

}  // namespace vantrel
