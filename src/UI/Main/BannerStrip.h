#pragma once

#include "UI/Main/PermissionActions.h"

#include <QWidget>

#include <string>

class QVBoxLayout;

namespace vantrel {

class BannerView;
class GraphEngine;
class UpdateChecker;

// The strip of banners at the top of a main window: a failed save, input
// modules that could not be loaded, sending input unavailable (no XTEST),
// watching input unavailable (no XInput 2) and an available update, in that
// order. Hidden, taking no space, while there is nothing to show. Rebuilt
// whenever the engine or the update checker publishes a change (the engine
// probes again once the input modules were tried). What its buttons could
// not open is said on the window's notice board.
class BannerStrip : public QWidget {
    Q_OBJECT

public:
    BannerStrip(GraphEngine& engine, UpdateChecker& updates, PermissionActions permissions, QWidget* parent = nullptr);

    static const QString sendingInputTitle;
    static const QString sendingInputMessage;
    static const QString watchingInputTitle;
    static const QString watchingInputMessage;

    // "Version <latestVersion> is available for download."
    static QString updateMessage(const std::string& latestVersion);
    // "Input Module Missing", or "Input Modules Missing" for more than one.
    static QString moduleTitle(qsizetype modules);

    // The banners shown, top to bottom.
    QList<BannerView*> banners() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    BannerView* addBanner(const char* icon, const QString& title, const QString& message);
    void addHelpButton(BannerView* banner, PermissionHelpTopic topic);
    void checkSendingInputAgain();

    GraphEngine& engine_;
    UpdateChecker& updates_;
    PermissionActions permissions_;
    QVBoxLayout* column_;
};

}  // namespace vantrel
