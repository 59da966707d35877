#pragma once

#include <QWidget>

#include <functional>
#include <string>

namespace vantrel {

class SymbolButton;
class SymbolView;

// The inspector's header: the symbol of what is selected (none while
// nothing is), the title "Inspector", and a button that collapses the panel
// when the host gives a way to do so.
class InspectorHeaderBar : public QWidget {
    Q_OBJECT

public:
    explicit InspectorHeaderBar(std::function<void()> onCollapse, QWidget* parent = nullptr);

    // The selection's symbol and its accessible label; an empty symbol hides
    // the icon and its space.
    void showSymbol(const std::string& symbol, const QString& label);
    SymbolView* icon() const { return icon_; }
    SymbolButton* collapseButton() const { return collapse_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SymbolView* icon_;
    SymbolButton* collapse_ = nullptr;
};

}  // namespace vantrel
