#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// What the node library's search field asks of a row: every word of the
// query (split at blanks) appears, in any letter case, in the row's title,
// its detail or its section's title. An empty query (or blanks only) keeps
// every row.
class NodeLibrarySearch {
public:
    explicit NodeLibrarySearch(const QString& query);

    bool isEmpty() const { return words_.isEmpty(); }
    bool matches(const QString& title, const QString& detail, const QString& section) const;

private:
    QStringList words_;
};

}  // namespace vantrel
