#pragma once

#include <QString>

namespace vantrel {

// Compares two version texts the way people read them: where both have a run
// of digits at the same place the runs compare by value ("1.10" > "1.9"),
// every other character by its code; the first difference decides, and a
// text that ends first is the smaller. Nothing is split, padded or rejected.
// Negative, zero or positive like a three-way comparison.
int compareVersions(const QString& a, const QString& b);

// Whether `candidate` is strictly newer than `current`.
inline bool isNewerVersion(const QString& candidate, const QString& current)
{
    return compareVersions(candidate, current) > 0;
}

}  // namespace vantrel
