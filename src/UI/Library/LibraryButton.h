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
    // A row wraps its texts in a narrow panel, growing taller; a pill is one
    // line.
    bool hasHeightForWidth() const override { return style_ == Style::row; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override
    {
        return {48, style_ == Style::row ? heightForWidth(sizeHint().width()) : sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LibraryButton(Style style, QWidget* parent);
    // Where a row's texts go in a row of `width` (its height unused).
    QRect rowTextRect(int width) const;

    Style style_;
    QString glyph_;
    QString title_;
    QString detail_;
    QColor (*iconColor_)() = nullptr;
};

}  // namespace vantrel
