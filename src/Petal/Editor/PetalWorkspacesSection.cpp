#include "Petal/Editor/PetalWorkspacesSection.h"

#include "Petal/Editor/DisclosureGroup.h"
#include "Petal/Editor/PetalAppBindingsEditor.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ReadableBorderedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

PetalWorkspacesSection::PetalWorkspacesSection(PetalEditorController& editor, Workspace& workspace, QWidget* parent)
    : ThemedGroupBox(QString(), parent)
{
    setObjectName(QStringLiteral("App Workspaces"));
    disclosure_ = new DisclosureGroup(QStringLiteral("App Workspaces"));
    contentLayout()->addWidget(disclosure_);

    bindings_ = new PetalAppBindingsEditor(editor, workspace);
    disclosure_->contentLayout()->addWidget(bindings_);

    // The help on focused-app workspaces, shown with or without a draft.
    auto* help = new ThemedGroupBox(QStringLiteral("Focused-app workspaces"));
    help->setObjectName(QStringLiteral("Focused-app workspaces"));
    help->setTitleFont(PetalEditorStyle::subheadline());
    help->contentLayout()->setSpacing(6);
    help->contentLayout()->setContentsMargins(0, 4, 0, 4);
    help->contentLayout()->addWidget(PetalEditorStyle::wrappingNote(
        QStringLiteral("Show Petal picks a workspace for the frontmost app. If that app isn’t listed, Vantrel uses the "
                       "Petal named Global."),
        PetalEditorStyle::caption()));
    ensureGlobal_ = new ReadableBorderedButton(QStringLiteral("Ensure Global workspace"));
    ensureGlobal_->setObjectName(QStringLiteral("Ensure Global workspace"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ensureGlobal_);
    buttonRow->addStretch();
    help->contentLayout()->addLayout(buttonRow);
    disclosure_->contentLayout()->addWidget(help);

    connect(ensureGlobal_, &QAbstractButton::clicked, this, [&editor] { editor.flower().ensureGlobalWorkspace(); });
}

}  // namespace vantrel
