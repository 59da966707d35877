#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QAbstractButton;

namespace vantrel {

class DividerHandle;

// The place of a side panel (node library, inspector) beside the canvas: the
// panel at its width with the resize handle on its inner edge, or, while
// collapsed, a 62-wide button column that expands it again. The width and
// the collapse flag live only as long as the window.
class SidePanelSlot : public QWidget {
    Q_OBJECT

public:
    struct Config {
        QString label;          // "Library", "Inspector"
        std::string icon;       // "sidebar.left", "sidebar.right"
        Qt::Edge innerEdge;     // the edge facing the canvas
        double defaultWidth;
        double minimumWidth;
        double maximumWidth;
        // Makes the face that stands in for the collapsed panel (its size
        // hint's width is the collapsed width); none: a CollapsedSidebarButton.
        std::function<QAbstractButton*(QWidget* parent)> makeCollapsedFace = {};
    };

    SidePanelSlot(Config config, QWidget* panel, QWidget* parent = nullptr);

    QWidget* panel() const { return panel_; }
    // Puts another panel in place of the current one (which is deleted).
    void setPanel(QWidget* panel);

    double panelWidth() const { return width_; }
    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

    DividerHandle* handle() const { return handle_; }
    QAbstractButton* collapsedButton() const { return collapsedButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWidth();
    void layoutChildren();

    Config config_;
    QWidget* panel_;
    DividerHandle* handle_;
    QAbstractButton* collapsedButton_;
    double width_;
    double dragStartWidth_ = 0;
    bool collapsed_ = false;
};

}  // namespace vantrel
