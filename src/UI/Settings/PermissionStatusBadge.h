#pragma once

#include <QWidget>

namespace vantrel {

// A small capsule with a green or red dot and a permission's name.
class PermissionStatusBadge : public QWidget {
    Q_OBJECT

public:
    // The dot uses the desktop's usual green and red, not the theme's.
    static const QColor okColor;
    static const QColor missingColor;

    explicit PermissionStatusBadge(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    bool isOk() const { return ok_; }
    void setOk(bool ok);
    QColor dotColor() const { return ok_ ? okColor : missingColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    bool ok_ = true;
};

}  // namespace vantrel
