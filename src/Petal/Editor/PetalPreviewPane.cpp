#include "Petal/Editor/PetalPreviewPane.h"

#include "UI/ContentUnavailableView.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalPreviewTopBar.h"
#include "UI/ThemedDivider.h"
#include "UI/VTTheme.h"

#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace vantrel {

PetalPreviewPane::PetalPreviewPane(PetalEditorController& editor, QWidget* flower, QWidget* parent)
    : QWidget(parent), editor_(editor), flower_(flower)
{
    setObjectName(QStringLiteral("preview"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    topBar_ = new PetalPreviewTopBar(editor_);
    column->addWidget(topBar_);
    column->addWidget(themedDivider());

    auto* bodyHost = new QWidget;
    body_ = new QStackedLayout(bodyHost);
    placeholder_ = new ContentUnavailableView("camera.macro", QStringLiteral("Select a Petal"), QString());
    body_->addWidget(placeholder_);
    auto* flowerHost = new QWidget;
    auto* flowerInset = new QVBoxLayout(flowerHost);
    flowerInset->setContentsMargins(12, 12, 12, 12);
    flowerInset->addWidget(flower_);
    body_->addWidget(flowerHost);
    column->addWidget(bodyHost, 1);

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(12, 0, 12, 0);
    lines->setSpacing(4);
    status_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::caption());
    status_->setObjectName(QStringLiteral("status line"));
    notice_ = PetalEditorStyle::label(QString(), PetalEditorStyle::caption());
    notice_->setObjectName(QStringLiteral("notice line"));
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    error_ = PetalEditorStyle::errorLabel(QString(), PetalEditorStyle::caption());
    error_->setObjectName(QStringLiteral("error line"));
    error_->setWordWrap(true);
    lines->addWidget(status_);
    lines->addWidget(notice_);
    lines->addWidget(error_);
    lines->addSpacing(4);
    column->addLayout(lines);

    connect(&editor_, &PetalEditorController::draftChanged, this, &PetalPreviewPane::refresh);
    connect(&editor_, &PetalEditorController::messagesChanged, this, &PetalPreviewPane::refresh);
    refresh();
}

bool PetalPreviewPane::showsPlaceholder() const { return body_->currentWidget() == placeholder_; }

void PetalPreviewPane::refresh()
{
    body_->setCurrentIndex(editor_.draft() ? 1 : 0);
    const auto& status = editor_.statusMessage();
    status_->setVisible(status.has_value());
    status_->setText(QString::fromStdString(status.value_or("")));
    const auto& notice = editor_.noticeMessage();
    notice_->setVisible(notice.has_value());
    notice_->setText(QString::fromStdString(notice.value_or("")));
    const auto& error = editor_.errorMessage();
    error_->setVisible(error.has_value());
    error_->setText(QString::fromStdString(error.value_or("")));
}

void PetalPreviewPane::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::bg()); }

}  // namespace vantrel
