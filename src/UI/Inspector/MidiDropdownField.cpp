#include "UI/Inspector/MidiDropdownField.h"

#include "UI/Inspector/StoredValueLineEdit.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <charconv>

namespace vantrel {

namespace {

std::optional<std::uint8_t> parseByte(const QString& digits, int base)
{
    // One optional sign, then digits of the base and nothing else; -0 is 0.
    QByteArray text = digits.toLatin1();
    bool negative = false;
    if (!text.isEmpty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove(0, 1);
    }
    if (text.isEmpty()) return std::nullopt;
    unsigned value = 0;
    const char* end = text.constData() + text.size();
    const auto [rest, error] = std::from_chars(text.constData(), end, value, base);
    if (error != std::errc() || rest != end || value > 255) return std::nullopt;
    if (negative && value != 0) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

MidiDropdownField::MidiDropdownField(const QString& label, std::vector<std::uint8_t> options, Formatter formatter,
                                     QWidget* parent)
    : QWidget(parent), options_(std::move(options)), formatter_(std::move(formatter))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (!label.isEmpty()) {
        caption_ = new QLabel(label, this);
        caption_->setFont(VTTheme::systemFont(11, QFont::DemiBold));
        caption_->setMinimumWidth(24);
        caption_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        row->addWidget(caption_, 0, Qt::AlignVCenter);
    }
    box_ = new QComboBox(this);
    edit_ = new StoredValueLineEdit;
    box_->setLineEdit(edit_);
    edit_->setStoredText([this] { return shownText(); });
    edit_->setShowStored([this] { showValue(); });
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setCompleter(nullptr);  // completion is ours: first entry in the order offered
    box_->setFont(VTTheme::systemFont(12));
    box_->setFixedWidth(110);
    row->addWidget(box_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    const auto restyle = [this] {
        if (caption_) {
            QPalette palette = caption_->palette();
            palette.setColor(QPalette::WindowText, VTTheme::textMain());
            caption_->setPalette(palette);
        }
        // The box and its list in the theme's field colours.
        QPalette palette = box_->palette();
        for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, VTTheme::panelSoft());
        for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, VTTheme::textMain());
        palette.setColor(QPalette::Highlight, VTTheme::accent());
        palette.setColor(QPalette::HighlightedText, VTTheme::inkOn(VTTheme::accent()));
        palette.setColor(QPalette::Mid, VTTheme::borderSubtle());
        box_->setPalette(palette);
        box_->view()->setPalette(palette);
    };
    restyle();
    observeTheme(this, restyle);

    connect(box_, &QComboBox::activated, this, &MidiDropdownField::picked);
    connect(edit_, &QLineEdit::textEdited, this, &MidiDropdownField::typed);
    connect(edit_, &QLineEdit::selectionChanged, this, &MidiDropdownField::rememberOwnText);
    connect(edit_, &QLineEdit::editingFinished, this, [this] { applyText(edit_->text()); });
    rebuildEntries();
}

MidiDropdownField::~MidiDropdownField()
{
    // The box itself reports `activated` too when its edit ends on the way
    // out (a window that goes takes the keyboard from it).
    edit_->forgetOwner(this);
    box_->disconnect(this);
}

QString MidiDropdownField::decimal(std::uint8_t value) { return QString::number(value); }

int MidiDropdownField::visibleRows(std::size_t optionCount)
{
    return static_cast<int>(std::clamp<std::size_t>(optionCount, 6, 20));
}

std::optional<std::uint8_t> MidiDropdownField::parseValue(const QString& text)
{
    const QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.startsWith(QLatin1String("0x"))) return parseByte(trimmed.mid(2), 16);
    if (trimmed.endsWith(QLatin1Char('h')) && trimmed.size() > 1) return parseByte(trimmed.chopped(1), 16);
    return parseByte(trimmed, 10);
}

std::optional<QString> MidiDropdownField::completion(const QString& typed, const std::vector<QString>& entries)
{
    if (typed.isEmpty()) return std::nullopt;
    for (const QString& entry : entries)
        if (entry.startsWith(typed, Qt::CaseInsensitive)) return entry;
    return std::nullopt;
}

void MidiDropdownField::setValue(std::uint8_t value)
{
    value_ = value;
    edit_->followStored();
}

void MidiDropdownField::setOptions(std::vector<std::uint8_t> options)
{
    options_ = std::move(options);
    rebuildEntries();
}

void MidiDropdownField::setFormatter(Formatter formatter)
{
    formatter_ = std::move(formatter);
    rebuildEntries();
}

void MidiDropdownField::rebuildEntries()
{
    const Formatter& format = formatter_ ? formatter_ : Formatter(&MidiDropdownField::decimal);
    entries_.clear();
    entries_.reserve(options_.size());
    for (const std::uint8_t option : options_) entries_.push_back(format(option));
    const QSignalBlocker quiet(box_);
    box_->clear();
    for (const QString& entry : entries_) box_->addItem(entry);
    box_->setMaxVisibleItems(visibleRows(options_.size()));
    showValue();
}

void MidiDropdownField::showValue()
{
    const QSignalBlocker quiet(box_);
    const auto found = std::find(options_.begin(), options_.end(), value_);
    // The index first: choosing none empties the text.
    box_->setCurrentIndex(found == options_.end() ? -1 : static_cast<int>(found - options_.begin()));
    const QString text = shownText();
    if (box_->lineEdit()->text() != text) box_->lineEdit()->setText(text);
    rememberOwnText();
}

QString MidiDropdownField::shownText() const { return formatter_ ? formatter_(value_) : decimal(value_); }

void MidiDropdownField::rememberOwnText()
{
    // Typing replaces the selection, so only the rest is the user's.
    const QLineEdit* edit = box_->lineEdit();
    ownText_ = edit->text();
    if (edit->hasSelectedText()) ownText_.remove(edit->selectionStart(), edit->selectionLength());
}

void MidiDropdownField::picked(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= options_.size()) return;
    if (options_[static_cast<std::size_t>(index)] == value_) return;
    write(options_[static_cast<std::size_t>(index)]);
}

void MidiDropdownField::typed(const QString& text)
{
    QLineEdit* edit = box_->lineEdit();
    // Only text added at the end completes: deleting a completed tail must
    // not bring it straight back.
    const bool added = text.size() > ownText_.size() && edit->cursorPosition() == text.size();
    const auto entry = added ? completion(text, entries_) : std::nullopt;
    if (entry && entry->size() > text.size()) {
        edit->setText(*entry);
        edit->setSelection(static_cast<int>(text.size()), static_cast<int>(entry->size() - text.size()));
    }
    rememberOwnText();
}

void MidiDropdownField::applyText(const QString& text)
{
    const auto value = parseValue(text);
    if (!value || std::find(options_.begin(), options_.end(), *value) == options_.end()) return;
    write(*value);
}

void MidiDropdownField::write(std::uint8_t value)
{
    value_ = value;
    showValue();
    // The box follows what is stored from here, whether or not its owner
    // binds the same value again.
    edit_->followStored();
    emit valueEdited(value);
}

}  // namespace vantrel
