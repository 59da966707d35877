#pragma once

#include <QLineEdit>

namespace vantrel {

class GraphEngine;

// The graph's name in the toolbar. Shows the name, or "Untitled Graph" for an
// empty one; every edit assigns a renamed copy of the graph to the engine
// (an emptied field names it "Untitled Graph"). 150 wide where the toolbar
// has the room, down to 90 where it has not; a name longer than the field
// shows shortened with an ellipsis until the field takes the keyboard.
class GraphNameField : public QLineEdit {
    Q_OBJECT

public:
    static inline const QString untitled = QStringLiteral("Untitled Graph");
    static constexpr int idealWidth = 150;
    static constexpr int leastWidth = 90;

    explicit GraphNameField(GraphEngine& engine, QWidget* parent = nullptr);

    // The name as drawn now: whole, or shortened with an ellipsis while the
    // field is not being typed in.
    QString shownText() const;

    QSize sizeHint() const override { return {idealWidth, QLineEdit::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {leastWidth, QLineEdit::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showEngineName();
    void rename(const QString& text);
    void restyle();
    // Where QLineEdit draws its line of text.
    QRect lineRect() const;

    GraphEngine& engine_;
};

}  // namespace vantrel
