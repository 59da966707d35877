#include "UI/Toolbar/PresetDates.h"

#include <QRegularExpression>

namespace vantrel::PresetDates {

QString dateAndTime(const QDateTime& when, const QLocale& locale)
{
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // The weekday with the punctuation and space that follow it.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*"));
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(when.date(), pattern.trimmed()) + QStringLiteral(", ")
        + locale.toString(when.time(), QLocale::ShortFormat);
}

QString dateOnly(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat);
}

}  // namespace vantrel::PresetDates
