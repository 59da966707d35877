#pragma once

#include <QString>

namespace vantrel {

// The user-defaults keys of the application shell, named in one place. Both
// hold Booleans; an absent value reads as false.
namespace AppStorageKeys {
// Set to true by the start-up setup after the first launch; nothing else reads it.
inline const QString initialSetupComplete = QStringLiteral("VantrelInitialSetupComplete");
// Written by the welcome splash's "Get Started" button.
inline const QString hasSeenWelcome = QStringLiteral("VantrelHasSeenWelcomeSplash");
}  // namespace AppStorageKeys

}  // namespace vantrel
