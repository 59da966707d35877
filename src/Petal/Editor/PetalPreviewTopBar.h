#pragma once

#include <QWidget>

class QLabel;

namespace vantrel {

class PetalEditorController;
class ReadableBorderedButton;
class SymbolLabel;

// The bar above the live preview: the Petal's name with the last status
// under it (with a symbol that tells whether edits wait to be written), then
// Save, Inspector, Preview Test and Test + Execute, which keep their names
// while the name and status are cut to the room left.
class PetalPreviewTopBar : public QWidget {
    Q_OBJECT

public:
    explicit PetalPreviewTopBar(PetalEditorController& editor, QWidget* parent = nullptr);

    SymbolLabel* title() const { return title_; }
    QLabel* noPetalTitle() const { return noPetal_; }
    SymbolLabel* status() const { return status_; }
    ReadableBorderedButton* saveButton() const { return save_; }
    ReadableBorderedButton* inspectorButton() const { return inspector_; }
    ReadableBorderedButton* previewTestButton() const { return previewTest_; }
    ReadableBorderedButton* executeTestButton() const { return executeTest_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // Turns buttons to their symbols only where the row has no room for
    // their names beside a short name.
    void fitRow();

    PetalEditorController& editor_;
    SymbolLabel* title_;
    QLabel* noPetal_;
    SymbolLabel* status_;
    ReadableBorderedButton* save_;
    ReadableBorderedButton* inspector_;
    ReadableBorderedButton* previewTest_;
    ReadableBorderedButton* executeTest_;
};

}  // namespace vantrel
