#pragma once

#include <QSplitter>

namespace vantrel {

// A splitter whose handles are thin lines in the theme's `borderSubtle`,
// following the current theme. Painted by the handles themselves: a style
// sheet on the splitter would restyle every widget inside its panes, which
// makes the window that holds it slow to open and to paint.
class ThemedSplitter final : public QSplitter {
    Q_OBJECT

public:
    explicit ThemedSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

}  // namespace vantrel
