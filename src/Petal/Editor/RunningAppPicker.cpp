#include "Petal/Editor/RunningAppPicker.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/RunningAppChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>

namespace vantrel {

namespace {

// A menu whose rows are built again each time it opens.
class RefreshingMenu final : public QComboBox {
public:
    explicit RefreshingMenu(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

    void showPopup() override
    {
        refresh_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> refresh_;
};

}  // namespace

RunningAppPicker::RunningAppPicker(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* menuRow = new QHBoxLayout;
    menuRow->setSpacing(8);
    menuRow->addWidget(PetalEditorStyle::label(QStringLiteral("Open app"), PetalEditorStyle::body()));
    menu_ = new RefreshingMenu([this] { refreshMenu(); });
    menu_->setObjectName(QStringLiteral("Open app"));
    menu_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    menu_->setMinimumContentsLength(12);
    PetalEditorStyle::styleMenuPicker(menu_);
    menuRow->addWidget(menu_, 1);
    column->addLayout(menuRow);

    bundleField_ = EditorFields::textField(QStringLiteral("Application ID"));
    column->addWidget(bundleField_);
    nameField_ = EditorFields::textField(QStringLiteral("App name"));
    column->addWidget(nameField_);

    connect(menu_, &QComboBox::activated, this, &RunningAppPicker::choose);
    connect(bundleField_, &QLineEdit::textEdited, this, &RunningAppPicker::bundleIdentifierEdited);
    connect(nameField_, &QLineEdit::textEdited, this, &RunningAppPicker::appNameEdited);
    refreshMenu();
}

void RunningAppPicker::setValues(const std::string& bundleIdentifier, const std::string& appName)
{
    const QString bundle = QString::fromStdString(bundleIdentifier);
    EditorFields::showText(bundleField_, bundle);
    EditorFields::showText(nameField_, QString::fromStdString(appName));
    if (bundle != bundleIdentifier_) {
        bundleIdentifier_ = bundle;
        refreshMenu();
    }
}

void RunningAppPicker::refreshMenu()
{
    const QSignalBlocker quiet(menu_);
    menu_->clear();
    // Without an application the first row asks for one.
    menu_->addItem(bundleIdentifier_.isEmpty() ? QString::fromUtf8(choosePrompt) : QStringLiteral("Manual…"),
                   bundleIdentifier_);
    int current = 0;
    for (const RunningAppChoice& choice : runningAppChoices(workspace_)) {
        const QString bundle = QString::fromStdString(choice.bundleIdentifier);
        menu_->addItem(QString::fromStdString(choice.name) + QStringLiteral(" (") + bundle + QLatin1Char(')'), bundle);
        if (current == 0 && bundle == bundleIdentifier_ && !bundle.isEmpty()) current = menu_->count() - 1;
    }
    menu_->setCurrentIndex(current);
}

void RunningAppPicker::choose(int row)
{
    const QString bundle = menu_->itemData(row).toString();
    emit bundleIdentifierEdited(bundle);
    for (const RunningAppChoice& choice : runningAppChoices(workspace_)) {
        if (QString::fromStdString(choice.bundleIdentifier) != bundle) continue;
        emit appNameEdited(QString::fromStdString(choice.name));
        return;
    }
}

}  // namespace vantrel
