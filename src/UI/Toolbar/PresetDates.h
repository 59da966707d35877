#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vantrel {

// How the preset browser writes a preset's modification date, in the
// user's locale.
namespace PresetDates {

// The date abbreviated (the locale's long date without the weekday, the
// month shortened) and the short time: "May 12, 2025, 2:03 PM".
QString dateAndTime(const QDateTime& when, const QLocale& locale = QLocale());

// The locale's short date alone: "5/12/25".
QString dateOnly(const QDateTime& when, const QLocale& locale = QLocale());

}  // namespace PresetDates

}  // namespace vantrel
