#pragma once

#include <QWidget>

#include <string>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace vantrel {

// One banner of the main window's strip: a yellow symbol, a title over a
// message, and its buttons at the trailing edge, on the card look (corner
// radius 10). Title and message are plain text.
class BannerView : public QWidget {
    Q_OBJECT

public:
    BannerView(std::string icon, const QString& title, const QString& message, QWidget* parent = nullptr);

    // Appends a button; returns it so the caller can connect it.
    QAbstractButton* addButton(const QString& label);

    const std::string& icon() const { return icon_; }
    QString title() const;
    QString message() const;
    QStringList buttonLabels() const;
    QAbstractButton* button(const QString& label) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    std::string icon_;
    QLabel* title_;
    QLabel* message_;
    QHBoxLayout* buttons_;
    QList<QAbstractButton*> buttonList_;
};

}  // namespace vantrel
