#include "Petal/Editor/PetalApplicationTargetEditor.h"

#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/RunningAppChoices.h"
#include "Petal/Editor/RunningAppPicker.h"

#include <QVBoxLayout>

namespace vantrel {

PetalApplicationTargetEditor::PetalApplicationTargetEditor(PetalEditorController& editor, Workspace& workspace,
                                                           QWidget* parent)
    : PetalTargetEditor(editor, parent), workspace_(workspace), picker_(new RunningAppPicker(workspace))
{
    setObjectName(QStringLiteral("Application"));
    column()->addWidget(picker_);
    connect(picker_, &RunningAppPicker::bundleIdentifierEdited, this, [this](const QString& text) {
        const std::string bundle = text.toStdString();
        entries().setApplicationIdentifier(leafID(), entryID(), bundle, runningAppName(workspace_, bundle));
    });
    connect(picker_, &RunningAppPicker::appNameEdited, this,
            [this](const QString& text) { entries().setApplicationName(leafID(), entryID(), text.toStdString()); });
}

void PetalApplicationTargetEditor::showEntry(const PetalEntry& entry, bool)
{
    if (const auto* app = entry.target.get<PetalTarget::Application>()) {
        picker_->setValues(app->bundleIdentifier, app->appName);
        return;
    }
    if (const auto* output = entry.target.get<OutputType>())
        if (const auto* launch = output->get<OutputType::LaunchApp>())
            picker_->setValues(launch->bundleIdentifier, launch->appName);
}

}  // namespace vantrel
