#pragma once

#include <QWidget>

class QLineEdit;

namespace vantrel {

// The search row: a magnifying-glass glyph and a plain text field on the
// glass background, outlined in the accent colour while the field has focus.
class LibrarySearchRow : public QWidget {
    Q_OBJECT

public:
    explicit LibrarySearchRow(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    bool fieldHasFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* field_;
};

}  // namespace vantrel
