#include "UI/Toolbar/GraphNameField.h"

#include "Engine/GraphEngine.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vantrel {

GraphNameField::GraphNameField(GraphEngine& engine, QWidget* parent) : QLineEdit(parent), engine_(engine)
{
    setPlaceholderText(untitled);
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    setFont(VTTheme::fontLabel());
    setTextMargins(10, 6, 10, 6);
    setMaximumWidth(idealWidth);
    setAccessibleName(QStringLiteral("Graph Name"));
    restyle();
    showEngineName();
    connect(&engine_, &GraphEngine::graphChanged, this, &GraphNameField::showEngineName);
    connect(this, &QLineEdit::textEdited, this, &GraphNameField::rename);
    observeTheme(this, [this] { restyle(); });
}

void GraphNameField::showEngineName()
{
    const QString name = QString::fromStdString(engine_.graph().name);
    const QString shown = name.isEmpty() ? untitled : name;
    if (text() == shown) return;
    setText(shown);
    // setText leaves the cursor at the end, which scrolls a long name so
    // that only its tail shows; a name the user is not typing shows from
    // its start.
    if (!hasFocus()) setCursorPosition(0);
}

void GraphNameField::rename(const QString& text)
{
    Graph renamed = engine_.graph();
    renamed.name = (text.isEmpty() ? untitled : text).toStdString();
    engine_.setGraph(std::move(renamed));
}

void GraphNameField::restyle()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, VTTheme::textMain());
    p.setColor(QPalette::PlaceholderText, VTTheme::textMuted());
    p.setColor(QPalette::Highlight, VTTheme::selection());
    p.setColor(QPalette::HighlightedText, VTTheme::selectionInk(VTTheme::panelSoft()));
    setPalette(p);
}

QRect GraphNameField::lineRect() const
{
    // As QLineEdit lays out its text: its contents less the text margins,
    // 2 in from each side, the line centred.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const int lineHeight = fontMetrics().height();
    return {contents.x() + 2, contents.y() + (contents.height() - lineHeight + 1) / 2, contents.width() - 4,
            lineHeight};
}

QString GraphNameField::shownText() const
{
    const QString& whole = text().isEmpty() ? placeholderText() : text();
    if (hasFocus()) return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, lineRect().width());
}

void GraphNameField::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);
    }
    const QString shown = shownText();
    if (shown == text() || text().isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // A name longer than the field, not being typed in: shortened rather
    // than cut at the field's edge.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(lineRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace vantrel
