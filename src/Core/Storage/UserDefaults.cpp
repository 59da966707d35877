#include "Core/Storage/UserDefaults.h"

#include "Core/Storage/AppPaths.h"

#include <QSettings>

namespace vantrel::UserDefaults {

QSettings& shared()
{
    static QSettings settings(AppPaths::userDefaultsFile(), QSettings::IniFormat);
    return settings;
}

}  // namespace vantrel::UserDefaults
