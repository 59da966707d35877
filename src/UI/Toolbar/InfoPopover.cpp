#include "UI/Toolbar/InfoPopover.h"

#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr int cardWidth = 320;
constexpr int cardHeight = 400;
}  // namespace

InfoPopover::InfoPopover(QWidget* parent)
    : PopoverFrame(new QWidget, parent), close_(new SymbolButton("xmark.circle.fill", 16, content()))
{
    QWidget* card = content();
    card->setFixedSize(cardWidth, cardHeight);

    auto label = [this, card](const QString& text, double size, QFont::Weight weight, bool main) {
        auto* l = new QLabel(text, card);
        l->setTextFormat(Qt::PlainText);
        l->setFont(VTTheme::systemFont(size, weight));
        (main ? mainLabels_ : mutedLabels_).append(l);
        return l;
    };
    auto divider = [this, card] {
        auto* line = new QWidget(card);
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        dividers_.append(line);
        return line;
    };

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->addWidget(label(QStringLiteral("Vantrel"), 18, QFont::Bold, true));
    header->addStretch(1);
    close_->setAccessibleName(QStringLiteral("Close"));
    header->addWidget(close_);
    column->addLayout(header);
    column->addWidget(divider());

    auto* about = new QVBoxLayout;
    about->setSpacing(8);
    about->addWidget(label(QStringLiteral("About"), 14, QFont::DemiBold, true));
    QLabel* paragraph = label(QStringLiteral("Vantrel is a powerful node-based visual mapping system for Linux that "
                                             "connects MIDI, gestures, keyboard shortcuts, and mouse actions into "
                                             "customizable automation workflows."),
                              11, QFont::Normal, false);
    paragraph->setWordWrap(true);
    about->addWidget(paragraph);
    column->addLayout(about);

    auto* quickStart = new QVBoxLayout;
    quickStart->setSpacing(8);
    quickStart->addWidget(label(QStringLiteral("Quick Start"), 14, QFont::DemiBold, true));
    auto* hints = new QVBoxLayout;
    hints->setSpacing(4);
    for (const char* hint : {"• Add nodes from the Library sidebar", "• Connect nodes by dragging from output to input ports",
                             "• Press '0' to enable/disable selected nodes", "• Double-click canvas to fit view to nodes"}) {
        // A hint longer than the card wraps rather than running past its edge.
        QLabel* line = label(QString::fromUtf8(hint), 11, QFont::Normal, false);
        line->setWordWrap(true);
        hints->addWidget(line);
    }
    quickStart->addLayout(hints);
    column->addLayout(quickStart);
    column->addWidget(divider());

    auto* credits = new QVBoxLayout;
    credits->setSpacing(4);
    credits->addWidget(label(QStringLiteral("Created by"), 11, QFont::DemiBold, false));
    credits->addWidget(label(QStringLiteral("The Vantrel developers"), 12, QFont::Medium, true));
    column->addLayout(credits);
    column->addStretch(1);

    connect(close_, &QAbstractButton::clicked, this, &QWidget::close);
    restyle();
}

void InfoPopover::showEvent(QShowEvent* event)
{
    restyle();  // the card takes the theme of the moment it is shown
    PopoverFrame::showEvent(event);
}

void InfoPopover::hideEvent(QHideEvent* event)
{
    PopoverFrame::hideEvent(event);
    emit closed();
}

void InfoPopover::restyle()
{
    auto paint = [](QWidget* w, QPalette::ColorRole role, const QColor& color) {
        QPalette p = w->palette();
        p.setColor(role, color);
        w->setPalette(p);
    };
    for (QLabel* l : mainLabels_) paint(l, QPalette::WindowText, VTTheme::textMain());
    for (QLabel* l : mutedLabels_) paint(l, QPalette::WindowText, VTTheme::textMuted());
    for (QWidget* d : dividers_) paint(d, QPalette::Window, VTTheme::borderSubtle());
    static_cast<SymbolButton*>(close_)->setInk(VTTheme::textMuted());
}

}  // namespace vantrel
