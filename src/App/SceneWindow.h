#pragma once

#include <QWidget>

namespace vantrel {

// A single window of the application (the Petal editor, the Petal graph
// window): its title, default size (smaller where its screen is, never below
// the content's minimum), the theme's panel colour and the content it
// holds, edge to edge.
class SceneWindow : public QWidget {
    Q_OBJECT

public:
    SceneWindow(const QString& id, const QString& title, QSize defaultSize, QWidget* parent = nullptr);

    const QString& id() const { return id_; }
    // Takes the content; the window keeps at least the content's minimum size.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString id_;
    QWidget* content_ = nullptr;
};

}  // namespace vantrel
