#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <array>
#include <cstddef>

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
    bool event(QEvent* event) override;

private:
    // The heights of a row's title and detail wrapped in a row of some width.
    struct RowTextHeights {
        int title = 0;
        int detail = 0;
    };

    LibraryButton(Style style, QWidget* parent);
    // Where a row's texts go in a row of `width` (its height unused).
    QRect rowTextRect(int width) const;
    // Layouts ask for the measures again and again, and each answer lays the
    // texts out: they are kept until the texts' look changes.
    RowTextHeights rowTextHeights(int width) const;
    void measureAdvances() const;
    void forgetMeasures();

    Style style_;
    QString glyph_;
    QString title_;
    QString detail_;
    QColor (*iconColor_)() = nullptr;
    // The last few widths asked about: a layout tries the natural width and
    // the width it can give, and asks for each more than once.
    struct Measured {
        int width = -1;
        RowTextHeights heights;
    };
    mutable QSize sizeHint_;
    // The title's and the detail's widths in one line, -1 until measured.
    mutable int titleAdvance_ = -1;
    mutable int detailAdvance_ = -1;
    mutable std::array<Measured, 4> measured_;
    mutable std::size_t nextMeasured_ = 0;
};

}  // namespace vantrel
