#pragma once

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace vantrel {

class ProminentButton;
class ReadableBorderedButton;
class SheetOverlay;

// The content of a sheet over a view (the preset browser, a main window): a
// title on top and, at the bottom, "Cancel" beside the card's action button;
// what lies between is the card's own. 340 wide unless the card asks for
// more (for more buttons); a long title wraps.
class SheetCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 340;

    SheetCard(const QString& title, const QString& actionTitle, QWidget* parent = nullptr);

    // Shows `card` in a sheet over `host`, with the keyboard on the card;
    // "Cancel" and Escape dismiss the sheet.
    static SheetOverlay* present(SheetCard* card, QWidget* host);

    const QString& title() const { return title_; }
    QLabel* titleLabel() const { return heading_; }
    QAbstractButton* actionButton() const;
    QAbstractButton* cancelButton() const;

    QSize sizeHint() const override;

signals:
    void cancelled();

protected:
    // Puts a widget between the title and the buttons.
    void addContent(QWidget* content);
    // Adds a bordered button between "Cancel" and the action button.
    QAbstractButton* addButton(const QString& title);
    void setCardWidth(int width) { width_ = width; }
    ProminentButton* action() const { return action_; }

private:
    QString title_;
    QLabel* heading_;
    QVBoxLayout* column_;
    QHBoxLayout* buttons_;
    ProminentButton* action_;
    ReadableBorderedButton* cancel_;
    int width_ = cardWidth;
};

}  // namespace vantrel
