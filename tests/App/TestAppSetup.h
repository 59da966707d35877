#pragma once

#include "App/VantrelApp.h"
#include "Infrastructure/UpdateChecker.h"
#include "Support/LocalHttpResponder.h"

#include <QSettings>

namespace vantrel::test {

// The application as the window tests start it: their scheduler, their
// settings (none: the shared ones), and an update check that asks the local
// `server` instead of the Internet. The server outlives the application.
inline VantrelApp::Setup testAppSetup(Scheduler& scheduler, LocalHttpResponder& server, QSettings* defaults = nullptr)
{
    VantrelApp::Setup setup;
    setup.scheduler = &scheduler;
    setup.makeUpdateChecker = [&server](QObject* parent) {
        return new UpdateChecker(server.url(), QStringLiteral("1.0.0"), parent);
    };
    setup.userDefaults = defaults;
    return setup;
}

}  // namespace vantrel::test
