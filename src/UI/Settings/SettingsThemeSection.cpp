#include "UI/Settings/SettingsThemeSection.h"

#include "Core/LookNames.h"
#include "UI/FilePanels/FilePanels.h"
#include "UI/FilePanels/ProposedFileName.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ThemePickerButton.h"
#include "UI/ThemedLabel.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QString jsonFilter = QStringLiteral("JSON (*.json)");

}  // namespace

SettingsThemeSection::SettingsThemeSection(ThemeManager& themeManager, FilePanels& filePanels, QWidget* parent)
    : ThemedGroupBox(QStringLiteral("Theme"), parent),
      themeManager_(themeManager),
      filePanels_(filePanels),
      picker_(new ThemePickerButton(themeManager)),
      failure_(new ThemedLabel(QString(), 11, QFont::Normal))
{
    setObjectName(QStringLiteral("Theme"));
    setTitleFont(VTTheme::systemFont(14, QFont::DemiBold));

    auto* pickerColumn = new QVBoxLayout;
    pickerColumn->setSpacing(4);
    pickerColumn->addWidget(new ThemedLabel(QStringLiteral("Preset Theme"), 11, QFont::DemiBold));
    pickerColumn->addWidget(picker_);

    ReadableBorderedButton* customize = labelledButton(QStringLiteral("Customize Theme"), "paintbrush", 11);
    connect(customize, &QAbstractButton::clicked, this, &SettingsThemeSection::customizeRequested);

    auto* files = new QHBoxLayout;
    files->setSpacing(12);
    ReadableBorderedButton* importButton = labelledButton(QStringLiteral("Import Theme"), "square.and.arrow.down", 10);
    ReadableBorderedButton* exportButton = labelledButton(QStringLiteral("Export Theme"), "square.and.arrow.up", 10);
    ReadableBorderedButton* reset = labelledButton(QStringLiteral("Reset"), "arrow.counterclockwise", 10);
    ReadableBorderedButton* refresh = labelledButton(QStringLiteral("Refresh"), "arrow.clockwise", 10);
    for (ReadableBorderedButton* button : {importButton, exportButton, reset, refresh}) files->addWidget(button);
    files->addStretch();
    connect(importButton, &QAbstractButton::clicked, this, &SettingsThemeSection::importTheme);
    connect(exportButton, &QAbstractButton::clicked, this, &SettingsThemeSection::exportTheme);
    connect(reset, &QAbstractButton::clicked, this, &SettingsThemeSection::resetTheme);
    connect(refresh, &QAbstractButton::clicked, this, [this] { themeManager_.refreshStoredThemes(); });

    auto* customizeRow = new QHBoxLayout;
    customizeRow->addWidget(customize);
    customizeRow->addStretch();

    QVBoxLayout* content = contentLayout();
    content->setSpacing(8);
    content->addLayout(pickerColumn);
    content->addLayout(customizeRow);
    content->addLayout(files);

    failure_->setObjectName(QStringLiteral("themeSaveFailure"));
    failure_->setWordWrap(true);
    failure_->setTextFormat(Qt::PlainText);
    failure_->hide();
    content->addWidget(failure_);
    const auto sayFailure = [this] {
        const std::optional<QString>& reason = themeManager_.saveFailure();
        showFailure(reason ? std::optional(QStringLiteral("The theme could not be saved: %1.").arg(*reason))
                           : std::nullopt);
    };
    connect(&themeManager_, &ThemeManager::saveFailureChanged, this, sayFailure);
    sayFailure();
}

void SettingsThemeSection::showFailure(const std::optional<QString>& text)
{
    failure_->setText(text.value_or(QString()));
    failure_->setVisible(text.has_value());
}

ReadableBorderedButton* SettingsThemeSection::labelledButton(const QString& title, const char* symbol, int size)
{
    auto* button = new ReadableBorderedButton(title);
    button->setObjectName(title);
    button->setSymbol(symbol);
    button->setFont(VTTheme::systemFont(size, QFont::DemiBold));
    return button;
}

void SettingsThemeSection::importTheme()
{
    filePanels_.chooseFileToOpen(window(), tr("Import Theme"), jsonFilter, [this](const QUrl& file) {
        // A file that is not a complete theme changes nothing.
        if (!themeManager_.loadTheme(file)) qWarning("\u26A0\uFE0F Theme import: not a theme file");
    });
}

void SettingsThemeSection::exportTheme()
{
    const std::string_view name = LookNames::shown(themeManager_.currentTheme().name);
    const QString proposed = ProposedFileName::make(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                                    QStringLiteral("Theme"), QStringLiteral(".json"));
    filePanels_.chooseSaveLocation(window(), tr("Export Theme"), jsonFilter, proposed, [this](const QUrl& file) {
        QString failure;
        if (themeManager_.exportTheme(file, &failure))
            showFailure(std::nullopt);
        else
            showFailure(QStringLiteral("The theme could not be exported to %1: %2.")
                            .arg(QFileInfo(file.toLocalFile()).fileName(), failure));
    });
}

void SettingsThemeSection::resetTheme()
{
    themeManager_.setCurrentTheme(ThemeConfig::defaultTheme());
    themeManager_.saveTheme();
}

}  // namespace vantrel
