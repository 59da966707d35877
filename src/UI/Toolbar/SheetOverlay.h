#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vantrel {

// A sheet over a view: it dims the view, takes all its mouse and key input
// and holds a card (a dialog's content) in its middle, on the panel colour
// with a rounded border. Escape asks the sheet to cancel. While it shows,
// the view's other widgets are disabled, so that nothing beneath it (a
// window's key shortcuts among them) acts on keys meant for the card.
class SheetOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers `host` and follows its size; takes ownership of `card`.
    SheetOverlay(QWidget* card, QWidget* host);
    ~SheetOverlay() override;

    QWidget* card() const { return card_; }
    // Hides the sheet at once and deletes it once the event that closed it
    // is over.
    void dismiss();
    // Sizes the card to what it asks for and centres it (again after its
    // content changed).
    void placeCard();

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void enableBeneath();

    QWidget* card_;
    QList<QPointer<QWidget>> disabled_;
};

}  // namespace vantrel
