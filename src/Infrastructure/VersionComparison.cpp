#include "Infrastructure/VersionComparison.h"

namespace vantrel {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The end of the run of digits starting at `start`.
qsizetype digitRunEnd(const QString& text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && isAsciiDigit(text[end])) ++end;
    return end;
}

// Compares two runs of digits by value without converting them, so runs
// longer than any integer type still compare correctly.
int compareDigitRuns(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.sliced(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.sliced(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // namespace

int compareVersions(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            const qsizetype endA = digitRunEnd(a, i);
            const qsizetype endB = digitRunEnd(b, j);
            if (const int order = compareDigitRuns(QStringView(a).sliced(i, endA - i),
                                                   QStringView(b).sliced(j, endB - j)))
                return order;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    const bool aEnded = i >= a.size();
    const bool bEnded = j >= b.size();
    if (aEnded && bEnded) return 0;
    return aEnded ? -1 : 1;
}

}  // namespace vantrel
