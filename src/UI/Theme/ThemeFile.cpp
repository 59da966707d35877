#include "UI/Theme/ThemeFile.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include "Core/Storage/AtomicFile.h"
#include "Platform/ConsoleLog.h"

#include <string>
#include <string_view>

namespace vantrel::ThemeFile {

std::optional<ThemeConfig> read(const QString& path)
{
    QString ignored;
    return read(path, ignored);
}

std::optional<ThemeConfig> read(const QString& path, QString& failure)
{
    const auto bytes = AtomicFile::read(path, failure, maximumSize);
    if (!bytes) return std::nullopt;
    try {
        return json::decodeDocument<ThemeConfig>(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    } catch (const json::DecodeError& error) {
        failure = QStringLiteral("it is not a complete theme (%1)").arg(error.what());
        return std::nullopt;
    }
}

bool write(const ThemeConfig& theme, const QString& path)
{
    QString ignored;
    return write(theme, path, ignored);
}

bool write(const ThemeConfig& theme, const QString& path, QString& failure)
{
    std::string text;
    try {
        text = json::writeDocument(theme);
    } catch (const json::EncodeError& error) {
        failure = QString::fromStdString(error.what());
        return false;
    }
    if (path.isEmpty()) {
        failure = QStringLiteral("no file was named");
        return false;
    }
    // Never more than a read takes back.
    if (auto problem = AtomicFile::write(path, text, AtomicFile::Folders::mustExist, maximumSize)) {
        ConsoleLog::write("❌ Themes: Could not write " + path.toStdString() + ": " + problem->toStdString());
        failure = *problem;
        return false;
    }
    return true;
}

}  // namespace vantrel::ThemeFile
