#pragma once

#include <QWidget>

class QVBoxLayout;

namespace vantrel {

class DisclosureHeader;

// A titled group whose content shows only while it is expanded; it starts
// collapsed, and clicking the title (or Space on it) flips it.
class DisclosureGroup : public QWidget {
    Q_OBJECT

public:
    explicit DisclosureGroup(const QString& title, QWidget* parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    QVBoxLayout* contentLayout() const { return contentLayout_; }
    QWidget* header() const;

private:
    DisclosureHeader* header_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
};

}  // namespace vantrel
