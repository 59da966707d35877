#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace vantrel {

class ContentUnavailableView;
class PetalEditorController;
class PetalPreviewTopBar;

// The editor's middle column: the top bar, the draft drawn live (or "Select
// a Petal" without one), and under it the status, notice and error lines.
class PetalPreviewPane : public QWidget {
    Q_OBJECT

public:
    PetalPreviewPane(PetalEditorController& editor, QWidget* flower, QWidget* parent = nullptr);

    PetalPreviewTopBar* topBar() const { return topBar_; }
    QWidget* flower() const { return flower_; }
    ContentUnavailableView* placeholder() const { return placeholder_; }
    QLabel* statusLine() const { return status_; }
    QLabel* noticeLine() const { return notice_; }
    QLabel* errorLine() const { return error_; }
    bool showsPlaceholder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    PetalEditorController& editor_;
    PetalPreviewTopBar* topBar_;
    QStackedLayout* body_;
    ContentUnavailableView* placeholder_;
    QWidget* flower_;
    QLabel* status_;
    QLabel* notice_;
    QLabel* error_;
};

}  // namespace vantrel
