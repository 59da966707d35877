#include "UI/Theme/ThemeFile.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>
#include <string_view>

namespace vantrel::ThemeFile {

std::optional<ThemeConfig> read(const QString& path)
{
    // Folders, pipes and devices are not theme files; a pipe would also
    // block the reader.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(maximumSize + 1);
    if (bytes.size() > maximumSize) return std::nullopt;
    try {
        return json::decodeDocument<ThemeConfig>(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // An uncommitted save file is thrown away and the earlier file stays.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
    // The last buffered bytes are written when the file is flushed. commit()
    // flushes too but does not look at the outcome, so a disk that filled up
    // there would have a cut-off theme replace the earlier file.
    if (!file.flush()) return false;
    return file.commit();
}

}  // namespace vantrel::ThemeFile
