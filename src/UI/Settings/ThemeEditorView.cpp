#include "UI/Settings/ThemeEditorView.h"

#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/Settings/ThemeColorSection.h"
#include "UI/ThemedLabel.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedDivider.h"
#include "UI/ThemedGroupBox.h"
#include "UI/VTTheme.h"
#include "UI/WindowCommands.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantrel {

namespace {

using ColorSet = ThemeConfig::ColorSet;
using EffectSet = ThemeConfig::EffectSet;

struct ColorGroup {
    const char* title;
    ThemeColorSection::ColorMember color;
};

// The colours the editor offers; success, error, disabled and the name stay.
constexpr ColorGroup colorGroups[] = {
    {"Background", &ColorSet::background},   {"Panel", &ColorSet::panel},
    {"Panel Soft", &ColorSet::panelSoft},    {"Accent", &ColorSet::accent},
    {"Accent Soft", &ColorSet::accentSoft},  {"Text Main", &ColorSet::textMain},
    {"Text Muted", &ColorSet::textMuted},    {"Border Subtle", &ColorSet::borderSubtle},
};

struct EffectRow {
    const char* caption;
    double EffectSet::*value;
};

constexpr EffectRow effectRows[] = {
    {"Outer Glow Radius:", &EffectSet::outerGlowRadius},
    {"Outer Glow Opacity:", &EffectSet::outerGlowOpacity},
    {"Card Shadow Radius:", &EffectSet::cardShadowRadius},
    {"Card Shadow Opacity:", &EffectSet::cardShadowOpacity},
    {"Inner Shadow Radius:", &EffectSet::innerShadowRadius},
};

QString twoDecimals(double value) { return QString::asprintf("%.2f", value); }

}  // namespace

ThemeEditorView::ThemeEditorView(ThemeManager& themeManager, QWidget* parent)
    : QDialog(parent), themeManager_(themeManager), original_(themeManager.currentTheme())
{
    setWindowTitle(tr("Theme Editor"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(500, 600);
    WindowCommands::addTo(this);

    auto* title = new ThemedLabel(QStringLiteral("Theme Editor"), 16, QFont::Bold);

    auto* groups = new QWidget;
    auto* groupColumn = new QVBoxLayout(groups);
    groupColumn->setContentsMargins(0, 0, 8, 0);
    groupColumn->setSpacing(16);
    for (const ColorGroup& group : colorGroups)
        groupColumn->addWidget(new ThemeColorSection(QString::fromLatin1(group.title), themeManager_, group.color));
    groupColumn->addWidget(divider());
    groupColumn->addWidget(effectsGroup());
    groupColumn->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(groups);
    scroll->viewport()->setAutoFillBackground(false);
    groups->setAutoFillBackground(false);
    themeScrollBars(scroll);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(16);
    root->addWidget(title);
    root->addWidget(scroll, 1);
    root->addLayout(buttonRow());

    observeTheme(this);
}

QWidget* ThemeEditorView::divider() { return themedDivider(); }

QWidget* ThemeEditorView::effectsGroup()
{
    auto* box = new ThemedGroupBox(QStringLiteral("Effects"));
    box->setObjectName(QStringLiteral("Effects"));
    box->setTitleFont(VTTheme::systemFont(12, QFont::DemiBold));
    QVBoxLayout* layout = box->contentLayout();
    layout->setSpacing(8);

    for (const EffectRow& row : effectRows) {
        auto* line = new QHBoxLayout;
        auto* caption = new ThemedLabel(QString::fromLatin1(row.caption), 11, QFont::DemiBold);
        auto* field = new EditableNumberTextField(QString(), EditableNumberTextField::NumberKind::decimalNumber,
                                                  &twoDecimals);
        field->setObjectName(QString::fromLatin1(row.caption));
        ThemeColorSection::styleNumberField(field, 60);
        line->addWidget(caption);
        line->addWidget(field);
        line->addStretch();
        layout->addLayout(line);

        const auto value = row.value;
        connect(field, &EditableNumberTextField::valueEdited, this, [this, value](double number) {
            ThemeConfig theme = themeManager_.currentTheme();
            theme.effects.*value = number;
            themeManager_.setCurrentTheme(theme);
        });
        themeManager_.observeCurrentTheme(field, [field, value](const ThemeConfig& theme) {
            field->setValue(theme.effects.*value);
        });
    }
    return box;
}

QLayout* ThemeEditorView::buttonRow()
{
    auto* row = new QHBoxLayout;
    // Neither is a default button: Return in a number field commits the
    // number and must not close the sheet.
    auto* cancel = new ReadableBorderedButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* done = new ProminentButton(QStringLiteral("Done"));
    row->addWidget(cancel);
    row->addWidget(done);
    row->addStretch();
    connect(cancel, &QAbstractButton::clicked, this, &ThemeEditorView::reject);
    connect(done, &QAbstractButton::clicked, this, &ThemeEditorView::accept);
    return row;
}

void ThemeEditorView::reject()
{
    // Edits went into the current theme as they were made; leaving without
    // "Done" takes them back.
    themeManager_.setCurrentTheme(original_);
    QDialog::reject();
}

void ThemeEditorView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
