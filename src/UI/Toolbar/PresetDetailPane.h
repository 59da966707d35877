#pragma once

#include "UI/Toolbar/GraphPresetInfo.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QStackedLayout;

namespace vantrel {

class ContentUnavailableView;
class LineLimitedLabel;
class MetricTile;
class SymbolLabel;

// The right side of the preset browser: the selected preset's name (and its
// graph's name when that differs), whether it is active, its graph summary,
// when it last changed and its file, with the buttons that act on it; or a
// hint to select a preset when none is.
class PresetDetailPane : public QWidget {
    Q_OBJECT

public:
    explicit PresetDetailPane(QWidget* parent = nullptr);

    void showPreset(const std::optional<GraphPresetInfo>& preset, bool active);

    bool showsPreset() const;
    QString titleText() const;
    // The graph's name line; empty while hidden.
    QString graphNameText() const;
    // The labels of the names, showing what fits of them.
    LineLimitedLabel* titleLabel() const { return title_; }
    LineLimitedLabel* graphNameLabel() const { return graphName_; }
    bool showsActive() const;
    QString dateText() const;
    QString fileText() const;
    // The tile of a figure by its plural ("Actions"), whatever it shows.
    MetricTile* tile(const QString& plural) const;
    QAbstractButton* button(const QString& text) const;
    ContentUnavailableView* placeholder() const { return placeholder_; }

signals:
    void openRequested();
    void overwriteRequested();
    void revealRequested();
    void trashRequested();

private:
    QWidget* buildDetail();

    QStackedLayout* stack_;
    ContentUnavailableView* placeholder_;
    QWidget* detail_ = nullptr;
    LineLimitedLabel* title_ = nullptr;
    LineLimitedLabel* graphName_ = nullptr;
    SymbolLabel* active_ = nullptr;
    SymbolLabel* date_ = nullptr;
    LineLimitedLabel* file_ = nullptr;
    QList<MetricTile*> tiles_;
    QList<QAbstractButton*> buttons_;
};

}  // namespace vantrel
