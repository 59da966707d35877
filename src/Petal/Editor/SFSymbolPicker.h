#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QScrollArea;

namespace vantrel {

class ReadableBorderedButton;

// The symbol picker: a search field over a grid of the symbols of a fixed
// catalogue, each drawn through the application's symbol table over its
// caption (SymbolCaption). Choosing a
// cell reports its name and asks to be closed; "Done" (and Escape, through
// the sheet) only asks to be closed.
class SFSymbolPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 420;
    static constexpr int minimumHeight = 480;
    // The grid has as many columns as fit at this width at least; a caption
    // has the cell's width less the padding on both sides.
    static constexpr int minimumCellWidth = 72;
    static constexpr int cellPadding = 8;

    // `selection`: the name marked as current (exactly, letter case counts).
    explicit SFSymbolPicker(const QString& selection, QWidget* parent = nullptr);

    // The catalogue in display order ("switch.2" stands in it twice).
    static const QStringList& catalog();
    // The catalogue names whose name or caption contains the query, trimmed
    // and lower-cased, in catalogue order; the whole catalogue for an empty
    // query.
    static QStringList filtered(const QString& query);
    // The caption's lines in `width`: at most two, broken between words
    // only; a word or line too long for the width ends in an ellipsis.
    static QStringList captionLines(const QString& caption, const QFont& font, qreal width);

    QLineEdit* searchField() const { return search_; }
    ReadableBorderedButton* doneButton() const { return done_; }
    // The cells shown, and where each one is in the grid (for clicks).
    const QStringList& shownNames() const;
    QWidget* grid() const;
    QRect cellRect(int index) const;
    const QString& selection() const { return selection_; }

    QSize sizeHint() const override { return {520, 560}; }

signals:
    void chosen(const QString& symbolName);
    void dismissRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString selection_;
    QLineEdit* search_;
    ReadableBorderedButton* done_;
    QScrollArea* scroll_;
    class Grid;
    Grid* grid_;
    bool revealed_ = false;
};

}  // namespace vantrel
