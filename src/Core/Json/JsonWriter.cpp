#include "Core/Json/JsonWriter.h"

#include "Core/Json/JsonError.h"

#include <cmath>

namespace vantrel::json {

namespace {

template <class Document>
void check(const Document& value, std::string& path)
{
    switch (value.type()) {
    case Document::value_t::number_float:
        if (!std::isfinite(value.template get<double>()))
            throw EncodeError(path, "cannot write a number that is not finite (NaN or infinity)");
        return;
    case Document::value_t::object:
        for (auto it = value.begin(); it != value.end(); ++it) {
            const auto length = path.size();
            if (!path.empty()) path += '.';
            path += it.key();
            check(it.value(), path);
            path.resize(length);
        }
        return;
    case Document::value_t::array:
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto length = path.size();
            path += '[' + std::to_string(i) + ']';
            check(value[i], path);
            path.resize(length);
        }
        return;
    default:
        return;
    }
}

}  // namespace

void checkWritable(const Json& document)
{
    std::string path;
    check(document, path);
}

std::string write(const Json& document, WriteOptions options)
{
    checkWritable(document);
    const int indent = options.pretty ? 2 : -1;
    constexpr auto handler = nlohmann::json::error_handler_t::replace;
    if (options.sortKeys) {
        const nlohmann::json sorted = document;  // std::map objects: keys sorted
        return sorted.dump(indent, ' ', false, handler);
    }
    return document.dump(indent, ' ', false, handler);
}

}  // namespace vantrel::json
