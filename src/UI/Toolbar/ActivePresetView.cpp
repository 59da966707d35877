#include "UI/Toolbar/ActivePresetView.h"

#include "Engine/GraphEngine.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/VTTheme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPainter>

namespace vantrel {

namespace {
// A long preset name is shortened rather than squeezing the row's other controls.
constexpr int widestName = 180;
// As tall as the row's buttons, also with both lines.
constexpr int revertHeight = 18;
// Between the "Edited" mark and the way back.
constexpr int changesSpacing = 6;
}  // namespace

ActivePresetView::ActivePresetView(GraphEngine& engine, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      name_(new SymbolLabel("doc", QString(), VTTheme::fontLabel(), SymbolLabel::Ink::main, SymbolLabel::Ink::muted,
                            this)),
      none_(new SymbolLabel("doc", noPresetText, VTTheme::fontLabel(), SymbolLabel::Ink::muted,
                            SymbolLabel::Ink::muted, this)),
      edited_(new SymbolLabel("circle.fill", editedText, VTTheme::systemFont(10), SymbolLabel::Ink::muted,
                              SymbolLabel::Ink::accent, this)),
      revert_(new ReadableBorderedButton(revertText, this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Active Preset"));
    name_->setElidesText(true);
    name_->setMaximumWidth(widestName);
    revert_->setFont(VTTheme::systemFont(10));
    revert_->setFixedHeight(revertHeight);
    revert_->setFocusPolicy(Qt::TabFocus);
    revert_->setSymbol("arrow.uturn.backward");

    // The name on top; below it, while the canvas holds changes not saved
    // in the preset, the mark and the way back. Two short lines leave the
    // row's other controls their room.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 2, 10, 2);
    column->setSpacing(2);
    column->addWidget(name_);
    column->addWidget(none_);
    auto* changes = new QHBoxLayout;
    changes->setSpacing(changesSpacing);
    changes->addWidget(edited_);
    changes->addWidget(revert_);
    changes->addStretch(1);
    column->addLayout(changes);

    connect(revert_, &QAbstractButton::clicked, &engine_, [this] { engine_.revertToSaved(); });
    connect(&engine_, &GraphEngine::activePresetChanged, this, &ActivePresetView::refresh);
    connect(&engine_, &GraphEngine::unsavedChangesChanged, this, &ActivePresetView::refresh);
    refresh();
    observeTheme(this);
}

QString ActivePresetView::presetName(const QString& path)
{
    const QFileInfo info(path);
    return info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0 ? info.completeBaseName()
                                                                                  : info.fileName();
}

QString ActivePresetView::shownName() const { return name_->isHidden() ? none_->text() : name_->text(); }

bool ActivePresetView::showsEdited() const { return !edited_->isHidden(); }

QAbstractButton* ActivePresetView::revertButton() const { return revert_; }

void ActivePresetView::refresh()
{
    const QString& path = engine_.activePresetPath();
    const bool active = !path.isEmpty();
    const bool edited = active && engine_.activePresetHasUnsavedChanges();
    if (active && name_->text() != presetName(path)) name_->setText(presetName(path));
    name_->setVisible(active);
    none_->setVisible(!active);
    edited_->setVisible(edited);
    revert_->setVisible(edited);
    fitRevert();
    updateGeometry();
}

int ActivePresetView::changesWidth(bool revertSymbolOnly) const
{
    if (edited_->isHidden()) return 0;
    return edited_->sizeHint().width() + changesSpacing + revert_->widthShowing(revertSymbolOnly);
}

int ActivePresetView::widthAround(int line) const
{
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + line + margins.right();
}

QSize ActivePresetView::sizeHint() const
{
    const int name = name_->isHidden() ? none_->sizeHint().width()
                                       : std::min(name_->sizeHint().width(), name_->maximumWidth());
    return {widthAround(std::max(name, changesWidth(false))), QWidget::sizeHint().height()};
}

QSize ActivePresetView::minimumSizeHint() const
{
    const int name = name_->isHidden() ? none_->sizeHint().width() : name_->minimumSizeHint().width();
    return {widthAround(std::max(name, changesWidth(true))), QWidget::sizeHint().height()};
}

void ActivePresetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitRevert();
}

void ActivePresetView::fitRevert() { revert_->setSymbolOnly(widthAround(changesWidth(false)) > width()); }

void ActivePresetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);
}

}  // namespace vantrel
