#include "Petal/Editor/PetalAppBindingRow.h"

#include "Petal/Editor/PetalEditorBindings.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/RunningAppPicker.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

PetalAppBindingRow::PetalAppBindingRow(const Uuid& bindingID, Workspace& workspace, QWidget* parent)
    : QWidget(parent), id_(bindingID)
{
    setObjectName(QString::fromStdString(bindingID.toString()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    QFont titleFont = PetalEditorStyle::caption();
    titleFont.setWeight(QFont::DemiBold);
    title_ = PetalEditorStyle::label(QString(), titleFont);
    header->addWidget(title_, 1);
    delete_ = new SymbolButton("trash", 12);
    delete_->setToolTip(QStringLiteral("Delete"));
    delete_->setAccessibleName(QStringLiteral("Delete"));
    delete_->setInk(VTTheme::error());
    header->addWidget(delete_);
    column->addLayout(header);

    picker_ = new RunningAppPicker(workspace);
    column->addWidget(picker_);

    auto* petalRow = new QHBoxLayout;
    petalRow->setSpacing(8);
    petalRow->addWidget(PetalEditorStyle::label(QStringLiteral("Shows Petal"), PetalEditorStyle::body()));
    petal_ = new QComboBox;
    petal_->setObjectName(QStringLiteral("Shows Petal"));
    PetalEditorStyle::styleMenuPicker(petal_);
    petalRow->addWidget(petal_, 1);
    column->addLayout(petalRow);

    connect(delete_, &QAbstractButton::clicked, this, &PetalAppBindingRow::deleteRequested);
    connect(picker_, &RunningAppPicker::bundleIdentifierEdited, this,
            [this](const QString& text) { emit bundleIdentifierEdited(text.toStdString()); });
    connect(picker_, &RunningAppPicker::appNameEdited, this,
            [this](const QString& text) { emit appNameEdited(text.toStdString()); });
    connect(petal_, &QComboBox::activated, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(shownPetals_.size()))
            emit petalChosen(shownPetals_[static_cast<std::size_t>(row)].first);
    });
}

void PetalAppBindingRow::showBinding(const PetalAppBinding& binding, const std::vector<PetalChoice>& petals)
{
    title_->setText(QString::fromStdString(PetalEditorBindings::title(binding)));
    picker_->setValues(binding.bundleIdentifier, binding.appName);

    const QSignalBlocker quiet(petal_);
    if (petals != shownPetals_) {
        shownPetals_ = petals;
        petal_->clear();
        for (const PetalChoice& choice : shownPetals_) petal_->addItem(QString::fromStdString(choice.second));
    }
    // A Petal that is no longer listed shows as no choice until one is made.
    int current = -1;
    for (std::size_t i = 0; i < shownPetals_.size(); ++i)
        if (shownPetals_[i].first == binding.petalID) current = static_cast<int>(i);
    petal_->setCurrentIndex(current);
}

void PetalAppBindingRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, VTTheme::withOpacity(VTTheme::textMain(), 0.05));
}

}  // namespace vantrel
