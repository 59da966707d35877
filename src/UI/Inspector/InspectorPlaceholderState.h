#pragma once

#include <QWidget>

#include <string>

namespace vantrel {

class SymbolView;
class ThemedLabel;

// What the inspector shows instead of cards: a large muted symbol, a title
// and a line of explanation, centred in whatever space there is. Used while
// nothing is selected and while several nodes are.
class InspectorPlaceholderState : public QWidget {
    Q_OBJECT

public:
    struct Look {
        std::string symbol;
        double symbolOpacity;
        bool mainTitleInk;   // the title in the main text colour, else muted
        double messageOpacity;
    };

    InspectorPlaceholderState(Look look, const QString& title, const QString& message, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString message() const;

private:
    ThemedLabel* title_;
    ThemedLabel* message_;
};

}  // namespace vantrel
