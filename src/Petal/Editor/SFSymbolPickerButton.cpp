#include "Petal/Editor/SFSymbolPickerButton.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/SFSymbolPicker.h"
#include "UI/Icons/SymbolCaption.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr int symbolFrame = 28;
}

SFSymbolPickerButton::SFSymbolPickerButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Symbol"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(symbolFrame + 10, 0, 0, 0);  // the symbol is painted in the margin
    row->setSpacing(10);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    name_ = PetalEditorStyle::label(QString(), PetalEditorStyle::subheadline());
    name_->setObjectName(QStringLiteral("symbol name"));
    lines->addWidget(name_);
    lines->addWidget(
        PetalEditorStyle::mutedLabel(QStringLiteral("Choose… opens a searchable list of symbols"), PetalEditorStyle::caption2()));
    row->addLayout(lines);
    row->addStretch();
    choose_ = new ReadableBorderedButton(QStringLiteral("Choose…"));
    choose_->setObjectName(QStringLiteral("Choose…"));
    row->addWidget(choose_);
    setMinimumHeight(symbolFrame);
    observeTheme(this);
    connect(choose_, &QAbstractButton::clicked, this, &SFSymbolPickerButton::openPicker);
    setSymbolName(QString());
}

SFSymbolPickerButton::~SFSymbolPickerButton() { delete sheet_; }

void SFSymbolPickerButton::setSymbolName(const QString& symbolName)
{
    symbolName_ = symbolName;
    // Shown by what it is called; the leaf keeps the symbol's name.
    name_->setText(symbolName.isEmpty() ? QStringLiteral("No symbol") : SymbolCaption::of(symbolName));
    update();
}

SFSymbolPicker* SFSymbolPickerButton::picker() const { return picker_; }

void SFSymbolPickerButton::openPicker()
{
    if (sheet_) return;
    picker_ = new SFSymbolPicker(symbolName_);
    sheet_ = new SheetOverlay(picker_, window());
    connect(sheet_, &SheetOverlay::cancelRequested, this, &SFSymbolPickerButton::closePicker);
    connect(picker_, &SFSymbolPicker::chosen, this, &SFSymbolPickerButton::symbolChosen);
    connect(picker_, &SFSymbolPicker::dismissRequested, this, &SFSymbolPickerButton::closePicker);
    picker_->searchField()->setFocus();
}

void SFSymbolPickerButton::closePicker()
{
    if (!sheet_) return;
    sheet_->hide();
    sheet_->deleteLater();
    sheet_ = nullptr;
    picker_ = nullptr;
}

void SFSymbolPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, (height() - symbolFrame) / 2.0, symbolFrame, symbolFrame);
    const QByteArray name = symbolName_.isEmpty() ? QByteArray("questionmark.circle") : symbolName_.toUtf8();
    SymbolIcon::paint(painter, frame, std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                      VTTheme::textMain(), 18);
}

}  // namespace vantrel
