#include "Petal/Editor/PetalPreviewTopBar.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace vantrel {

namespace {

ReadableBorderedButton* barButton(const QString& title, std::string symbol, const QString& help = QString())
{
    auto* button = new ReadableBorderedButton(title);
    button->setObjectName(title);
    button->setSymbol(std::move(symbol));
    button->setFont(PetalEditorStyle::caption());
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

    // When the column is narrow the buttons give way first, down to their
    // symbols (their names become tooltips), then the status, down to its
    // symbol (its text is also shown under the flower), then the title.
    title_->setMinimumWidth(48);
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row->addWidget(title_, 1);
    row->addWidget(noPetal_, 1);
    row->addWidget(status_);
    for (QWidget* button : {save_, inspector_, previewTest_, executeTest_}) row->addWidget(button);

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
    status_->setToolTip(status_->text());  // for when only its symbol fits
    status_->setSymbol(editor_.isDirty() ? "arrow.triangle.2.circlepath" : "checkmark.circle");

    for (QWidget* button : {save_, previewTest_, executeTest_}) button->setEnabled(draft.has_value());
    fitRow();
}

void PetalPreviewTopBar::fitRow()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const QWidget* title = title_->isHidden() ? static_cast<QWidget*>(noPetal_) : title_;
    const int status = status_->isHidden() ? 0 : status_->sizeHint().width() + spacing;
    const int free = width() - margins.left() - margins.right() - title->sizeHint().width() - status;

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
    const bool roomy = buttonsWidth() <= free;
    status_->setMaximumWidth(roomy ? QWIDGETSIZE_MAX : status_->minimumSizeHint().width());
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
