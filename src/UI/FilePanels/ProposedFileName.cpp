#include "UI/FilePanels/ProposedFileName.h"

namespace vantrel::ProposedFileName {

namespace {

QString baseName(const QString& name)
{
    QString base;
    base.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            base.append(QLatin1Char('-'));
        else
            base.append(c);
    }
    base = base.trimmed();
    qsizetype dots = 0;
    while (dots < base.size() && base.at(dots) == QLatin1Char('.')) ++dots;
    base = base.mid(dots).trimmed();
    if (base.size() > maximumBaseLength) {
        qsizetype cut = maximumBaseLength;
        // Never split a surrogate pair.
        if (base.at(cut - 1).isHighSurrogate()) --cut;
        base = base.left(cut).trimmed();
    }
    return base;
}

}  // namespace

QString make(const QString& name, const QString& fallback, const QString& extension)
{
    QString base = baseName(name);
    if (base.isEmpty()) base = baseName(fallback);
    return base + extension;
}

}  // namespace vantrel::ProposedFileName
