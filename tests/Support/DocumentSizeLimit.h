#pragma once

#include "Core/Storage/AtomicFile.h"

namespace vantrel::test {

// Lowers the size limit of documents that have no limit of their own, for
// reads and writes alike, for as long as it lives: a test then tries files
// at the limit without writing 64 MB each time.
class DocumentSizeLimit {
public:
    explicit DocumentSizeLimit(qint64 bytes) : saved_(AtomicFile::documentLimit())
    {
        AtomicFile::setDocumentLimitForTesting(bytes);
    }
    ~DocumentSizeLimit() { AtomicFile::setDocumentLimitForTesting(saved_); }
    DocumentSizeLimit(const DocumentSizeLimit&) = delete;
    DocumentSizeLimit& operator=(const DocumentSizeLimit&) = delete;

private:
    qint64 saved_;
};

}  // namespace vantrel::test
