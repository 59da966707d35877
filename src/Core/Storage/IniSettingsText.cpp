#include "Core/Storage/IniSettingsText.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

namespace vantrel::IniSettingsText {

namespace {

bool isHexDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int hexValue(char32_t c)
{
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

int octalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// --- Keys ------------------------------------------------------------------
// A key's "/" is written "\"; letters, digits and "_-." stay; any other
// UTF-16 unit is "%XX" (up to FF) or "%UXXXX".

void appendEscapedKey(const QString& key, QByteArray& out)
{
    static const char digits[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += digits[(c >> shift) & 0xF];
        }
    }
}

QString unescapedKey(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString key;
    key.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool wide = text.at(i + 1) == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype count = wide ? 4 : 2;
            char16_t unit = 0;
            bool valid = first + count <= text.size();
            for (qsizetype k = first; valid && k < first + count; ++k) {
                const int digit = hexValue(text.at(k).unicode());
                valid = digit >= 0;
                unit = static_cast<char16_t>(unit * 16 + digit);
            }
            if (valid) {
                key += QChar(unit);
                i = first + count;
                continue;
            }
        }
        key += c;
        ++i;
    }
    return key;
}

// --- Values ----------------------------------------------------------------

QString toText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType: return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        if (text.contains(QChar::Null)) return QStringLiteral("@String(") + text + u')';
        return text.startsWith(u'@') ? u'@' + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        // Any other type as its data stream, in the stream versions Qt's
        // reader expects for each form.
        const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return (dateTime ? QStringLiteral("@DateTime(") : QStringLiteral("@Variant(")) + QString::fromLatin1(bytes) + u')';
    }
    }
}

QStringList splitArguments(const QString& text, qsizetype open)
{
    return text.mid(open + 1, text.size() - open - 2).split(u' ');
}

QVariant fromText(const QString& text)
{
    if (!text.startsWith(u'@')) return text;
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray("))) return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String("))) return text.mid(8, text.size() - 9);
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = text.mid(dateTime ? 10 : 9, text.size() - (dateTime ? 11 : 10)).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 4) return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(text, 5);
            if (a.size() == 2) return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(text, 6);
            if (a.size() == 2) return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@"))) return text.mid(1);
    return text;
}

// A list reads as text items unless one of them holds a typed value.
QVariant fromTextList(QStringList items)
{
    for (const QString& item : items) {
        if (item.startsWith(u'@') && !item.startsWith(QLatin1String("@@"))) {
            QVariantList values;
            values.reserve(items.size());
            for (const QString& each : items) values.append(fromText(each));
            return values;
        }
    }
    for (QString& item : items)
        if (item.startsWith(QLatin1String("@@"))) item.remove(0, 1);
    return items;
}

// Writes a value's text: quoted when it holds ";", "," or "=" or starts or
// ends with a space; backslash escapes for quotes, backslashes and control
// characters. Text kept as bytes ("@ByteArray(", "@Variant(", "@DateTime(")
// has every character past ASCII escaped too; other text is UTF-8.
void appendEscapedText(const QString& text, QByteArray& out)
{
    const bool bytesForm = text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("))
                           || text.startsWith(QLatin1String("@DateTime("));
    const qsizetype start = out.size();
    bool quoted = false;
    // A hexadecimal or octal escape reads every digit after it, so a digit
    // that follows one is escaped as well.
    bool escapeNextDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar qc = text.at(i);
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') quoted = true;
        if (escapeNextDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextDigit = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextDigit = true;
            break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && bytesForm)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextDigit = true;
            } else if (c >= 0x7F) {
                out += toUtf8(QStringView(&qc, 1));
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    if (quoted || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Reads a value's text, or a list when it holds commas outside quotes.
struct ValueText {
    QString text;
    QStringList list;
    bool isList = false;
};

ValueText unescapedValue(QByteArrayView bytes)
{
    ValueText value;
    QString& current = value.text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    bool inQuotes = false;
    bool currentQuoted = false;
    qsizetype keepUpTo = 0;  // spaces before this were escaped or quoted: never chopped
    const auto chopTrailingSpaces = [&] {
        while (current.size() > keepUpTo && (current.back() == u' ' || current.back() == u'\t')) current.chop(1);
    };
    const auto skipSpaces = [&](qsizetype& i) {
        while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
    };

    qsizetype i = 0;
    skipSpaces(i);
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= bytes.size()) break;
            const char escaped = bytes[i++];
            switch (escaped) {
            case 'a': current += u'\a'; break;
            case 'b': current += u'\b'; break;
            case 'f': current += u'\f'; break;
            case 'n': current += u'\n'; break;
            case 'r': current += u'\r'; break;
            case 't': current += u'\t'; break;
            case 'v': current += u'\v'; break;
            case '"':
            case '?':
            case '\'':
            case '\\': current += QLatin1Char(escaped); break;
            case 'x': {
                if (i >= bytes.size() || !isHexDigit(static_cast<unsigned char>(bytes[i]))) break;
                char16_t unit = 0;
                while (i < bytes.size() && isHexDigit(static_cast<unsigned char>(bytes[i])))
                    unit = static_cast<char16_t>((unit << 4) + hexValue(static_cast<unsigned char>(bytes[i++])));
                current += QChar(unit);
                break;
            }
            case '\n':
            case '\r':
                // A line continued on the next.
                if (i < bytes.size() && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != escaped) ++i;
                break;
            default:
                if (octalValue(escaped) >= 0) {
                    char16_t unit = static_cast<char16_t>(octalValue(escaped));
                    while (i < bytes.size() && octalValue(bytes[i]) >= 0)
                        unit = static_cast<char16_t>((unit << 3) + octalValue(bytes[i++]));
                    current += QChar(unit);
                }
                break;  // any other escaped character is dropped
            }
            keepUpTo = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces(i);
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted) chopTrailingSpaces();
            if (!value.isList) {
                value.isList = true;
                value.list.clear();
            }
            value.list.append(current);
            current.clear();
            keepUpTo = 0;
            currentQuoted = false;
            ++i;
            skipSpaces(i);
        } else {
            qsizetype end = i + 1;
            while (end < bytes.size() && bytes[end] != '\\' && bytes[end] != '"' && bytes[end] != ',') ++end;
            current += fromUtf8(bytes.sliced(i, end - i));
            i = end;
        }
    }
    if (!currentQuoted) chopTrailingSpaces();
    if (value.isList) value.list.append(current);
    return value;
}

// --- Lines -----------------------------------------------------------------

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Line {
    QByteArrayView text;
    qsizetype equals = -1;  // the first "=" outside quotes, within `text`
};

// The next line: a newline inside quotes or after a backslash continues it,
// and a ";" outside quotes starts a comment.
bool nextLine(QByteArrayView data, qsizetype& position, Line& line)
{
    for (;;) {
        qsizetype start = position;
        while (start < data.size() && isSpace(data[start])) ++start;
        if (start >= data.size()) {
            position = start;
            return false;
        }
        if (data[start] == ';') {  // a comment line
            qsizetype end = start;
            while (end < data.size() && data[end] != '\n' && data[end] != '\r') ++end;
            position = end;
            continue;
        }
        bool inQuotes = false;
        qsizetype equals = -1;
        qsizetype i = start;
        while (i < data.size()) {
            const char c = data[i];
            if ((c == '\n' || c == '\r' || c == ';') && !inQuotes) break;
            if (c == '=' && !inQuotes && equals < 0) equals = i - start;
            if (c == '"') inQuotes = !inQuotes;
            if (c == '\\' && i + 1 < data.size()) {
                ++i;
                if (i + 1 < data.size()
                    && ((data[i] == '\n' && data[i + 1] == '\r') || (data[i] == '\r' && data[i + 1] == '\n')))
                    ++i;
            }
            ++i;
        }
        position = i;
        line = {data.sliced(start, i - start), equals};
        // The rest of a line after a ";" is a comment.
        if (i < data.size() && data[i] == ';')
            while (position < data.size() && data[position] != '\n' && data[position] != '\r') ++position;
        return true;
    }
}

}  // namespace

QSettings::SettingsMap read(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    QSettings::SettingsMap settings;
    QString section;  // with its trailing "/", or empty for the top level
    qsizetype position = 0;
    Line line;
    while (nextLine(text, position, line)) {
        if (line.text.startsWith('[')) {
            qsizetype close = line.text.indexOf(']');
            if (close < 0) close = line.text.size();
            const QByteArrayView name = line.text.sliced(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            } else {
                section = unescapedKey(name) + u'/';
            }
            continue;
        }
        if (line.equals < 0) continue;
        const QString key = section + unescapedKey(line.text.first(line.equals).trimmed());
        const ValueText value = unescapedValue(line.text.sliced(line.equals + 1));
        settings.insert(key, value.isList ? fromTextList(value.list) : fromText(value.text));
    }
    return settings;
}

QByteArray write(const QSettings::SettingsMap& settings)
{
    // Keys by section: the part before the first "/", the top level first.
    QMap<QString, QList<std::pair<QString, QVariant>>> sections;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].append({slash < 0 ? it.key() : it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
        if (!out.isEmpty()) out += '\n';
        QByteArray name;
        appendEscapedKey(section.key(), name);
        if (name.isEmpty())
            out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + name + ']';
        out += '\n';
        for (const auto& [key, value] : section.value()) {
            appendEscapedKey(key, out);
            out += '=';
            // A one-item list of values is written as its item, as Qt does.
            const int type = value.metaType().id();
            if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
                const QVariantList items = value.toList();
                if (items.isEmpty()) out += "@Invalid()";
                for (qsizetype i = 0; i < items.size(); ++i) {
                    if (i > 0) out += ", ";
                    appendEscapedText(toText(items[i]), out);
                }
            } else {
                appendEscapedText(toText(value), out);
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace vantrel::IniSettingsText
