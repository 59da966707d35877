#pragma once

#include <QWidget>

#include <map>

class QVBoxLayout;

namespace vantrel {

// The inspector's "Flower" page: the sections that edit the Petal as a
// whole, stacked 16 apart in the order of their slots. Sections are plain
// widgets that show the editor's draft and edit it through the controller;
// the page only places them, so new sections plug in at their slot.
class PetalFlowerPage : public QWidget {
    Q_OBJECT

public:
    // Where a section goes, top to bottom.
    enum Slot : int {
        identity = 100,       // name and leaf count
        look = 200,           // the look inspector
        sizeAndScroll = 300,  // layout, size, centre hole, scroll sensitivity
        appWorkspaces = 400,  // workspace bindings and the Global Petal
    };

    explicit PetalFlowerPage(QWidget* parent = nullptr);

    // Takes the section; sections of one slot keep the order they came in.
    void addSection(int slot, QWidget* section);
    QList<QWidget*> sections() const;

private:
    QVBoxLayout* column_;
    std::multimap<int, QWidget*> sections_;
};

}  // namespace vantrel
