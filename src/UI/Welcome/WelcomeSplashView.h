#pragma once

#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QSettings;

namespace vantrel {

// A welcome card for first-time users: the application icon, a title and a
// pitch, four how-to hints, the credit line, a "Don't show again" switch and
// "Get Started". A host shows the card while isPresented is true; "Get
// Started" stores the switch under "VantrelHasSeenWelcomeSplash" and sets
// isPresented to false. Closing the card any other way stores nothing.
class WelcomeSplashView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY presentedChanged)

public:
    static const QString creditLine;
    // The card's title, also its name where sheets are named (the state
    // report's "shown:" line), as every sheet card is named by its title.
    static const QString title;

    explicit WelcomeSplashView(QSettings& userDefaults, QWidget* parent = nullptr);

    bool isPresented() const { return presented_; }
    void setPresented(bool presented);

    bool dontShowAgain() const;
    QAbstractButton* getStartedButton() const { return getStarted_; }

    // 520 wide, as tall as its wrapped lines need.
    QSize sizeHint() const override;

    // The application's icon (AppIcon), else the "flowchart" symbol; 72 by
    // 72 with rounded corners.
    static QPixmap iconImage();
    // The same with the icon found given; a null one gives the symbol.
    static QPixmap iconImage(const QPixmap& appIcon);

    void getStarted();

signals:
    void presentedChanged(bool presented);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* header();
    QWidget* howTo();
    QWidget* credit();
    QWidget* bullet(const QString& text);
    QLayout* footer();
    void restyle();

    QSettings& userDefaults_;
    bool presented_ = true;
    QCheckBox* dontShowAgain_;
    QAbstractButton* getStarted_ = nullptr;
};

}  // namespace vantrel
