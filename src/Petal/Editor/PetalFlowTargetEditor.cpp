#include "Petal/Editor/PetalFlowTargetEditor.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

PetalFlowTargetEditor::PetalFlowTargetEditor(PetalEditorController& editor, QWidget* parent)
    : PetalTargetEditor(editor, parent)
{
    setObjectName(QStringLiteral("Flow Graph"));
    column()->setSpacing(6);
    id_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::caption2());
    id_->setObjectName(QStringLiteral("Graph ID"));
    id_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::caption2());
    path_->setObjectName(QStringLiteral("graph path"));
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name_ = EditorFields::textField(QStringLiteral("Flow name"));
    column()->addWidget(id_);
    column()->addWidget(path_);
    column()->addWidget(name_);
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { entries().setFlowName(leafID(), entryID(), text.toStdString()); });
}

void PetalFlowTargetEditor::showEntry(const PetalEntry& entry, bool)
{
    const auto* flow = entry.target.get<PetalTarget::Flow>();
    if (!flow) return;
    id_->setText(QStringLiteral("Graph ID ") + QString::fromStdString(flow->id.toString()));
    const bool hasPath = flow->url && !flow->url->empty();
    path_->setVisible(hasPath);
    path_->setToolTip(hasPath ? QString::fromStdString(*flow->url) : QString());
    showPath();
    EditorFields::showText(name_, QString::fromStdString(flow->name));
}

void PetalFlowTargetEditor::showPath()
{
    // One line; a path too long for it is cut in its middle.
    path_->setText(path_->fontMetrics().elidedText(path_->toolTip(), Qt::ElideMiddle, std::max(80, width())));
}

void PetalFlowTargetEditor::resizeEvent(QResizeEvent* event)
{
    PetalTargetEditor::resizeEvent(event);
    showPath();
}

}  // namespace vantrel
