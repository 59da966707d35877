#pragma once

#include "UI/Inspector/InspectorSection.h"

#include <QWidget>

#include <string>

class QVBoxLayout;

namespace vantrel {

class ThemedLabel;

// One section card of the inspector: a header row (the section's symbol in
// the accent colour and its title), then the card body in the panel look
// holding the content, inset 12 with 12 between the content's rows. The
// body's shadow falls outside the card and is drawn by the card's parent
// (see bodyGeometry). A small grip at the top trailing corner shows that the
// card can be dragged to another place.
class InspectorSectionView : public QWidget {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 10;
    static constexpr double shadowRadius = 8;
    static constexpr double shadowY = 4;

    InspectorSectionView(InspectorSection section, const QString& title, std::string icon, QWidget* content,
                         QWidget* parent = nullptr);

    InspectorSection section() const { return section_; }
    QString title() const;
    QWidget* content() const { return content_; }
    // Puts another content in the body; the previous one is deleted once
    // control returns to the event loop.
    void setContent(QWidget* content);

    // The body's rectangle in the card's coordinates.
    QRect bodyGeometry() const;
    // Drawn at 0.6 opacity while it is being dragged.
    void setDimmed(bool dimmed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InspectorSection section_;
    ThemedLabel* title_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    QWidget* content_;
};

}  // namespace vantrel
