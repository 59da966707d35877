#pragma once

#include <QWidget>

namespace vantrel {

// A window of the application whose content a later part supplies (the
// Petal editor, the Petal graph window): its title, default size and the
// theme's panel colour until then.
class SceneWindow : public QWidget {
    Q_OBJECT

public:
    SceneWindow(const QString& id, const QString& title, QSize defaultSize, QWidget* parent = nullptr);

    const QString& id() const { return id_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString id_;
};

}  // namespace vantrel
