#include "App/PetalGraphWindowHost.h"

#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/PetalGraphEditorView.h"
#include "UI/ContentUnavailableView.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>

#include <QUuid>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The entry id a notification carries: a UUID value, nothing else.
std::optional<Uuid> uuidIn(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<QUuid>()) return std::nullopt;
    return Uuid::parse(value.toUuid().toString(QUuid::WithoutBraces).toStdString());
}

}  // namespace

PetalGraphWindowHost::PetalGraphWindowHost(PetalGraphEditorServices services, NotificationHub& hub, QWidget* parent)
    : QWidget(parent), services_(std::move(services))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    placeholder_ = new ContentUnavailableView("point.3.connected.trianglepath.dotted",
                                              QStringLiteral("Open from Petal Editor"),
                                              QStringLiteral("Select an entry and choose Open Petal Graph."), this);
    column->addWidget(placeholder_);
    connect(&hub, &NotificationHub::openPetalGraph, this, &PetalGraphWindowHost::receiveOpenPetalGraph);
    observeTheme(this);
}

void PetalGraphWindowHost::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::bg()); }

void PetalGraphWindowHost::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    adoptPending();
}

void PetalGraphWindowHost::receiveOpenPetalGraph(const QVariantMap& userInfo, const QVariant& object)
{
    if (const auto entry = uuidIn(userInfo.value(PetalGraphOpenRequest::userInfoEntryIDKey))) {
        const QVariant name = userInfo.value(PetalGraphOpenRequest::userInfoEntryNameKey);
        PetalGraphSession::pendingEntryID() = *entry;
        PetalGraphSession::pendingEntryName() = name.metaType() == QMetaType::fromType<QString>()
                                                    ? name.toString().toStdString()
                                                    : defaultEntryName.toStdString();
    } else if (const auto fromObject = uuidIn(object)) {
        PetalGraphSession::pendingEntryID() = *fromObject;  // under the name pending already
    }
    adoptPending();
}

void PetalGraphWindowHost::adoptPending()
{
    const std::optional<Uuid>& pending = PetalGraphSession::pendingEntryID();
    if (!pending) return;
    entryID_ = *pending;
    entryName_ = PetalGraphSession::pendingEntryName();
    showEntry();
}

void PetalGraphWindowHost::showEntry()
{
    if (editor_ && editor_->entryID() == *entryID_) {
        editor_->setEntryName(entryName_);
        return;
    }
    // Another entry: a fresh editor with its own engine and canvas state.
    QWidget* previous = editor_ ? static_cast<QWidget*>(editor_) : placeholder_;
    editor_ = new PetalGraphEditorView(services_, *entryID_, entryName_, this);
    // The layout hands back the item that held the previous widget; it is ours to free.
    delete layout()->replaceWidget(previous, editor_);
    if (previous == placeholder_) placeholder_ = nullptr;
    delete previous;
    if (isVisible()) editor_->show();  // on screen now: it loads its graph as it appears
}

}  // namespace vantrel
