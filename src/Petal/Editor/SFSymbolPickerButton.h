#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace vantrel {

class ReadableBorderedButton;
class SFSymbolPicker;
class SheetOverlay;

// A leaf's symbol field: the symbol with its caption ("web browser" for
// "safari"; "No symbol" when there is none) and "Choose…", which opens the symbol picker as a sheet over the
// window. A symbol chosen there is reported; closing the sheet otherwise
// reports nothing. Shows what its owner gives.
class SFSymbolPickerButton : public QWidget {
    Q_OBJECT

public:
    explicit SFSymbolPickerButton(QWidget* parent = nullptr);
    // A sheet still open goes with the field it chooses for.
    ~SFSymbolPickerButton() override;

    void setSymbolName(const QString& symbolName);
    const QString& symbolName() const { return symbolName_; }

    ReadableBorderedButton* chooseButton() const { return choose_; }
    // The open picker; none while the sheet is closed.
    SFSymbolPicker* picker() const;
    void openPicker();
    void closePicker();

signals:
    void symbolChosen(const QString& symbolName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbolName_;
    QLabel* name_;
    ReadableBorderedButton* choose_;
    QPointer<SheetOverlay> sheet_;
    QPointer<SFSymbolPicker> picker_;
};

}  // namespace vantrel
