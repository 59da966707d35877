#pragma once

#include "UI/Main/PermissionActions.h"

#include <QWidget>

#include <string>

class QVBoxLayout;

namespace vantrel {

class BannerView;
class GraphEngine;
class UpdateChecker;

// The strip of banners at the top of a main window: a failed save, each
// missing permission (Accessibility first) and an available update, in that
// order. Hidden, taking no space, while there is nothing to show. Rebuilt
// whenever the engine or the update checker publishes a change.
class BannerStrip : public QWidget {
    Q_OBJECT

public:
    BannerStrip(GraphEngine& engine, UpdateChecker& updates, PermissionActions permissions, QWidget* parent = nullptr);

    // "Version <latestVersion> is available for download."
    static QString updateMessage(const std::string& latestVersion);

    // The banners shown, top to bottom.
    QList<BannerView*> banners() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    BannerView* addBanner(const char* icon, const QString& title, const QString& message);

    GraphEngine& engine_;
    UpdateChecker& updates_;
    PermissionActions permissions_;
    QVBoxLayout* column_;
};

}  // namespace vantrel
