#pragma once

#include "UI/ThemedLabel.h"

namespace vantrel {

// A themed label that wraps onto at most `maxLines` lines of its width: a
// text too long for them is drawn smaller, down to `minimumScale` of the
// size, and then cut with an ellipsis.
class LineLimitedLabel : public ThemedLabel {
    Q_OBJECT

public:
    LineLimitedLabel(const QString& text, double size, int maxLines, double minimumScale,
                     QFont::Weight weight = QFont::Normal, Ink ink = Ink::main, QWidget* parent = nullptr);

    // The whole text, whatever is shown of it.
    const QString& fullText() const { return fullText_; }
    // Replaces the whole text; only what fits the label's width is laid out.
    void setFullText(const QString& text);
    // While the text is cut, its tool tip holds the whole text (of a text of
    // any length, what a dozen lines of a tip show).
    void setToolTipWhenCut(bool on);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fit {
        QFont font;
        QString text;
    };
    Fit fitTo(int width) const;
    void showFit(const Fit& fit);

    QString fullText_;
    QFont baseFont_;
    int maxLines_;
    double minimumScale_;
    bool toolTipWhenCut_ = false;
};

}  // namespace vantrel
