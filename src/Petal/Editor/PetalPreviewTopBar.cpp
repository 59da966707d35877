#include "Petal/Editor/PetalPreviewTopBar.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

ReadableBorderedButton* barButton(const QString& title, std::string symbol, const QString& help = QString())
{
    auto* button = new ReadableBorderedButton(title);
    button->setObjectName(title);
    button->setSymbol(std::move(symbol));
    button->setFont(PetalEditorStyle::caption());
    // Four buttons beside the name in a column of about 500 pixels: a little
    // less padding than elsewhere keeps all their names on them.
    button->setHorizontalPadding(16);
    if (!help.isEmpty()) button->setToolTip(help);
    return button;
}

}  // namespace

PetalPreviewTopBar::PetalPreviewTopBar(PetalEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);

    title_ = new SymbolLabel("camera.macro", QString(), PetalEditorStyle::headline(), SymbolLabel::Ink::main,
                             SymbolLabel::Ink::main);
    title_->setElidesText(true);
    title_->setObjectName(QStringLiteral("title"));
    noPetal_ = PetalEditorStyle::mutedLabel(QStringLiteral("No Petal selected"), PetalEditorStyle::headline());
    status_ = new SymbolLabel("checkmark.circle", QString(), PetalEditorStyle::caption(), SymbolLabel::Ink::muted,
                              SymbolLabel::Ink::muted);
    status_->setElidesText(true);
    status_->setObjectName(QStringLiteral("status"));
    save_ = barButton(QStringLiteral("Save"), "square.and.arrow.down", QStringLiteral("Save this Petal now (Ctrl+S)"));
    inspector_ = barButton(QStringLiteral("Inspector"), "sidebar.trailing", QStringLiteral("Show or hide the inspector"));
    previewTest_ = barButton(QStringLiteral("Preview Test"), "play.circle");
    executeTest_ = barButton(QStringLiteral("Test + Execute"), "play.circle.fill");

    // The name, with the last status under it, takes the room the buttons
    // leave and both are cut to it, so that no status takes the buttons'
    // names away. Only a column too narrow even for a short name turns the
    // buttons to their symbols (fitRow). The bar is as high with a status
    // as without one, so that the flower does not move when one appears.
    title_->setMinimumWidth(48);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    heading->addStretch(1);
    heading->addWidget(title_);
    heading->addWidget(noPetal_);
    heading->addWidget(status_);
    heading->addStretch(1);
    row->addLayout(heading, 1);
    for (QWidget* button : {save_, inspector_, previewTest_, executeTest_}) row->addWidget(button);
    setMinimumHeight(row->contentsMargins().top() + title_->sizeHint().height() + heading->spacing() +
                     status_->sizeHint().height() + row->contentsMargins().bottom());

    connect(save_, &QAbstractButton::clicked, this, [this] { editor_.save(); });
    connect(inspector_, &QAbstractButton::clicked, this, [this] { editor_.setShowInspector(!editor_.showInspector()); });
    connect(previewTest_, &QAbstractButton::clicked, this, [this] { editor_.test(false); });
    connect(executeTest_, &QAbstractButton::clicked, this, [this] { editor_.test(true); });
    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalPreviewTopBar::refresh);
    connect(&editor_, &PetalEditorController::messagesChanged, this, &PetalPreviewTopBar::refresh);
    refresh();
}

void PetalPreviewTopBar::refresh()
{
    const auto& draft = editor_.draft();
    title_->setVisible(draft.has_value());
    noPetal_->setVisible(!draft);
    if (draft) title_->setText(QString::fromStdString(draft->name));

    const auto& status = editor_.statusMessage();
    status_->setVisible(status.has_value());
    if (status) status_->setText(QString::fromStdString(*status));
    status_->setToolTip(status_->text());  // for when it is cut
    status_->setSymbol(editor_.isDirty() ? "arrow.triangle.2.circlepath" : "checkmark.circle");

    for (QWidget* button : {save_, previewTest_, executeTest_}) button->setEnabled(draft.has_value());
    fitRow();
}

void PetalPreviewTopBar::fitRow()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // A name is cut down to its minimum; "No Petal selected" is not cut.
    const int heading = title_->isHidden() ? noPetal_->sizeHint().width() : title_->minimumWidth();
    const int free = width() - margins.left() - margins.right() - heading;

    // Inspector and Save, whose symbols say what they do, go to their
    // symbols before the two test buttons.
    ReadableBorderedButton* const order[] = {inspector_, save_, previewTest_, executeTest_};
    int compact = 0;
    auto buttonsWidth = [&] {
        int sum = 0;
        for (int i = 0; i < 4; ++i) sum += spacing + order[i]->widthShowing(i < compact);
        return sum;
    };
    while (compact < 4 && buttonsWidth() > free) ++compact;
    for (int i = 0; i < 4; ++i) order[i]->setSymbolOnly(i < compact);
}

void PetalPreviewTopBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitRow();
}

void PetalPreviewTopBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    VTTheme::paintGlassBackground(painter, QRectF(rect()), false);
}

}  // namespace vantrel
