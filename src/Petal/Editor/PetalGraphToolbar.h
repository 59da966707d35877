#pragma once

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace vantrel {

class GraphEngine;
class ThemedLabel;

// The Petal graph window's own toolbar row: its symbol, "Petal Graph" over
// the entry's name, the graph's name field, the status text, "Save" and
// "Reset View", on the theme's panel colour.
class PetalGraphToolbar : public QWidget {
    Q_OBJECT

public:
    static constexpr int nameFieldMaximumWidth = 220;
    static constexpr int entryNameMaximumWidth = 260;

    PetalGraphToolbar(GraphEngine& engine, const QString& entryName, QWidget* parent = nullptr);

    void setEntryName(const QString& name);
    // None hides the status text.
    void setStatus(const std::optional<QString>& status);

    QLabel* entryNameLabel() const;
    QLineEdit* nameField() const { return nameField_; }
    // Hidden while there is no status.
    QLabel* statusLabel() const;
    QAbstractButton* saveButton() const { return save_; }
    QAbstractButton* resetViewButton() const { return reset_; }

signals:
    void saveRequested();
    void resetViewRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemedLabel* entryName_;
    QLineEdit* nameField_;
    ThemedLabel* status_;
    QAbstractButton* save_;
    QAbstractButton* reset_;
};

}  // namespace vantrel
