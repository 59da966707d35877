#include "UI/Library/NodeLibrarySearch.h"

namespace vantrel {

NodeLibrarySearch::NodeLibrarySearch(const QString& query)
    : words_(query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
}

bool NodeLibrarySearch::matches(const QString& title, const QString& detail, const QString& section) const
{
    for (const QString& word : words_)
        if (!title.contains(word, Qt::CaseInsensitive) && !detail.contains(word, Qt::CaseInsensitive)
            && !section.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

}  // namespace vantrel
