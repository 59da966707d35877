#pragma once

#include <QLineEdit>

namespace vantrel {

class GraphEngine;

// The graph's name in the toolbar. Shows the name, or "Untitled Graph" for an
// empty one; every edit assigns a renamed copy of the graph to the engine
// (an emptied field names it "Untitled Graph").
class GraphNameField : public QLineEdit {
    Q_OBJECT

public:
    static inline const QString untitled = QStringLiteral("Untitled Graph");

    explicit GraphNameField(GraphEngine& engine, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showEngineName();
    void rename(const QString& text);
    void restyle();

    GraphEngine& engine_;
};

}  // namespace vantrel
