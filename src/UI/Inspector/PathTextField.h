#pragma once

#include <QWidget>

namespace vantrel {

class StoredValueLineEdit;

// A single-line text field for a path: monospaced text on the theme's glass
// background (a diagonal panel gradient under an accent sheen), rounded.
class PathTextField final : public QWidget {
    Q_OBJECT

public:
    explicit PathTextField(const QString& placeholder, QWidget* parent = nullptr);

    StoredValueLineEdit* lineEdit() const { return edit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StoredValueLineEdit* edit_;
};

}  // namespace vantrel
