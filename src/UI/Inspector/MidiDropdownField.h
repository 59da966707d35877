#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;

namespace vantrel {

class StoredValueLineEdit;

// A caption and an editable combo box for one MIDI byte (a status byte, a
// note, a controller number, a value) chosen from the values the embedding
// view offers, each shown through its formatter. The user picks an entry or
// types: typed text completes to the first entry that starts with it
// (ignoring case), and when editing ends it is read as a number, decimal or
// hexadecimal ("0x40", "40h"), and taken only if that number is offered.
// Anything else stays in the box after Return, to be mended; leaving the box
// or Escape shows the bound value again (StoredValueLineEdit).
//
// Embedding: `setValue` binds the value, which the box shows unless the user
// is typing in it (StoredValueLineEdit::followStored; no signal);
// `valueEdited` reports a value the user picked or typed, which the field
// then shows.
class MidiDropdownField final : public QWidget {
    Q_OBJECT

public:
    using Formatter = std::function<QString(std::uint8_t value)>;

    // `label` empty: no caption. `formatter` empty: plain decimal.
    MidiDropdownField(const QString& label, std::vector<std::uint8_t> options, Formatter formatter = {},
                      QWidget* parent = nullptr);
    ~MidiDropdownField() override;

    std::uint8_t value() const { return value_; }
    void setValue(std::uint8_t value);
    const std::vector<std::uint8_t>& options() const { return options_; }
    void setOptions(std::vector<std::uint8_t> options);
    void setFormatter(Formatter formatter);

    QComboBox* comboBox() const { return box_; }

    // The byte a typed text stands for: decimal, or hexadecimal after "0x"
    // or before a final "h" (either case), with one optional sign, white
    // space around; none for anything else or beyond 0 to 255.
    static std::optional<std::uint8_t> parseValue(const QString& text);
    // The first entry that starts with `typed`, ignoring case.
    static std::optional<QString> completion(const QString& typed, const std::vector<QString>& entries);
    // Rows the open list shows: as many as offered, 6 to 20.
    static int visibleRows(std::size_t optionCount);
    static QString decimal(std::uint8_t value);

signals:
    void valueEdited(std::uint8_t value);

private:
    void rebuildEntries();
    void showValue();
    // The bound value as the box shows it.
    QString shownText() const;
    void picked(int index);
    void typed(const QString& text);
    void rememberOwnText();
    void applyText(const QString& text);
    void write(std::uint8_t value);

    QLabel* caption_ = nullptr;
    QComboBox* box_ = nullptr;
    StoredValueLineEdit* edit_ = nullptr;  // the box's
    std::vector<std::uint8_t> options_;
    Formatter formatter_;
    std::vector<QString> entries_;
    std::uint8_t value_ = 0;
    QString ownText_;  // what the user has typed, without a completed tail
};

}  // namespace vantrel
