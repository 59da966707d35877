#pragma once

#include <QAbstractButton>

#include <functional>

namespace vantrel {

// The face and the life of a learn control: a prominent button titled
// "Learn" or "Listen" that reads "Listening…" in the system blue while it
// listens for the user's next input. A click starts listening and a second
// click ends it; hiding, disabling or destroying the button ends it too, so
// a control the user no longer sees or may not use never captures anything. What a subclass captures
// ends the listening at once and reaches the embedding view on a later turn
// of the event loop, never from inside an input handler, and only while the
// button exists.
class ListeningButton : public QAbstractButton {
    Q_OBJECT

public:
    // The blue of a control that is listening.
    static const QColor listeningTint;

    bool isListening() const { return listening_; }
    // Ends any earlier listening first; a subclass that cannot listen at all
    // comes back to idle at once.
    void startListening();
    void stopListening();

    QString idleTitle() const { return idleTitle_; }
    static QString listeningTitle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void listeningChanged(bool listening);

protected:
    ListeningButton(const QString& idleTitle, QWidget* parent);

    // Installs what the button listens with; false when nothing could be.
    virtual bool beginListening() = 0;
    // Removes it; runs also when nothing is installed.
    virtual void endListening() = 0;

    // Ends listening with a capture; `deliver` hands it to the embedding view.
    void capture(std::function<void()> deliver);

    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setListening(bool listening);

    QString idleTitle_;
    bool listening_ = false;
};

}  // namespace vantrel
