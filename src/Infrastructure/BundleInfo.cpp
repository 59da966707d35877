#include "Infrastructure/BundleInfo.h"

namespace vantrel {

namespace {
std::optional<QString> nonEmpty(const char* text)
{
    const QString value = QString::fromUtf8(text);
    if (value.isEmpty()) return std::nullopt;
    return value;
}
}  // namespace

BundleInfo BundleInfo::main()
{
    return {nonEmpty(VANTREL_SHORT_VERSION), nonEmpty(VANTREL_BUILD_VERSION)};
}

QString BundleInfo::currentVersion() const { return shortVersion.value_or(QStringLiteral("1.0.0")); }

}  // namespace vantrel
