#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace vantrel {

// One clickable card of the node library: a round-ended quick-add pill (an
// icon glyph and a label, centred) or a list row (a title with an optional
// detail line, at the leading edge). The whole rectangle takes the click.
class LibraryButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Style { pill, row };

    // A pill. `iconOpacity` scales the accent-family icon colours.
    static LibraryButton* pill(const QString& glyph, const QString& label, QColor (*iconColor)(), QWidget* parent);
    // A list row.
    static LibraryButton* row(const QString& title, const QString& detail, QWidget* parent);

    QSize sizeHint() const override;
    // Narrow panels elide the texts rather than clip the cards.
    QSize minimumSizeHint() const override { return {48, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LibraryButton(Style style, QWidget* parent);

    Style style_;
    QString glyph_;
    QString title_;
    QString detail_;
    QColor (*iconColor_)() = nullptr;
};

}  // namespace vantrel
