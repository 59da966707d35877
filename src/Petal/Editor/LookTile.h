#pragma once

#include <QAbstractButton>

namespace vantrel {

// A preset tile of the look section: a plain painted button with a name
// (and a description), marked when its preset is the draft's (the mark is
// set from the draft on every refresh, never by clicking). Subclasses paint
// the tile and say how tall it is at a width; the grid gives every tile of
// a row the same height.
class LookTile : public QAbstractButton {
    Q_OBJECT

public:
    explicit LookTile(const QString& name, const QString& description = QString(), QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    const QString& description() const { return description_; }
    bool isMarked() const { return marked_; }
    void setMarked(bool marked);

    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the whole tile into `rect` (the widget's rectangle).
    virtual void paintTile(QPainter& painter, const QRectF& rect) = 0;
    // A rounded background filled and stroked; a stroke of width 0 or a
    // clear colour draws nothing.
    static void paintPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                           const QColor& stroke, double strokeWidth);
    // Text wrapped into at most `maxLines` lines of `width`, cut with an
    // ellipsis beyond them: its height, and painting it from the top of `rect`.
    static int textHeight(const QString& text, const QFont& font, int width, int maxLines);
    static void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                          const QColor& color, int maxLines, Qt::Alignment alignment);
    // The name (caption, semibold, one line) over the description (caption
    // 2, muted, at most `descriptionLines` lines), 4 apart: its height at a
    // width, and painting it from the top of `rect`.
    int captionHeight(int width, int descriptionLines) const;
    void paintCaption(QPainter& painter, const QRectF& rect, int descriptionLines) const;
    // A font at semibold weight, for tile names.
    static QFont semibold(QFont font);
    // The tile's least useful width, for size hints.
    virtual int preferredWidth() const { return 96; }

private:
    QString name_;
    QString description_;
    bool marked_ = false;
};

}  // namespace vantrel
