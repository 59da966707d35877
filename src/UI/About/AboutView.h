#pragma once

#include "Infrastructure/BundleInfo.h"

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vantrel {

class UpdateChecker;

// The About window: the application's icon, name and version, and the state
// of the update checker with buttons to check again or download a newer
// version. "Close" is the default button, so Return closes the window in
// every state.
class AboutView : public QDialog {
    Q_OBJECT

public:
    // The states of the update area: `notChecking` for a build without an
    // update host, else the first of the other five that matches.
    enum class Status { checking, failed, updateAvailable, upToDate, neverChecked, notChecking };

    AboutView(UpdateChecker& updates, BundleInfo bundle, QIcon icon, QWidget* parent = nullptr);

    Status status() const { return status_; }
    // Which state a checker's published fields select.
    static Status statusFor(bool isChecking, bool hasError, bool updateAvailable, bool hasManifest, bool hasLastChecked);
    // The version line, empty when the build lacks either version text.
    static QString versionLine(const BundleInfo& bundle);

    QLabel* iconLabel() const { return icon_; }
    QLabel* versionLabel() const { return version_; }
    QPushButton* closeButton() const { return close_; }
    // The button of the current status area with this text, or none.
    QPushButton* statusButton(const QString& text) const;
    // The texts of the current status area's labels, top to bottom.
    QStringList statusTexts() const;

private:
    void rebuildStatus();
    void restyle();

    UpdateChecker& updates_;
    Status status_ = Status::neverChecked;
    QLabel* icon_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QWidget* statusArea_;
    QVBoxLayout* statusLayout_;
    QPushButton* close_;
};

}  // namespace vantrel
