#pragma once

#include <QAbstractButton>

namespace vantrel {

// One row of the recent folders: a clock, then the path on one line
// (shortened in the middle when too long), on the accent tint while it is
// the action's current path.
class RecentFolderButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit RecentFolderButton(QWidget* parent = nullptr);

    QString path() const { return text(); }
    bool isCurrent() const { return current_; }
    void showPath(const QString& path, bool current);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool current_ = false;
};

}  // namespace vantrel
