#include "UI/Theme/ThemeFile.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include "Core/Storage/AtomicFile.h"

#include <string>
#include <string_view>

namespace vantrel::ThemeFile {

std::optional<ThemeConfig> read(const QString& path)
{
    const auto bytes = AtomicFile::read(path, maximumSize);
    if (!bytes) return std::nullopt;
    try {
        return json::decodeDocument<ThemeConfig>(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

bool write(const ThemeConfig& theme, const QString& path)
{
    std::string text;
    try {
        text = json::writeDocument(theme);
    } catch (const json::EncodeError&) {
        return false;
    }
    if (path.isEmpty()) return false;
    return !AtomicFile::write(path, text, AtomicFile::Folders::mustExist);
}

}  // namespace vantrel::ThemeFile
