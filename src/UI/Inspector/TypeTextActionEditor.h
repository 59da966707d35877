#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

class QPlainTextEdit;

namespace vantrel {

class EditableNumberTextField;
class StoredValueTextEdit;
class ThemedLabel;

// A type-text action: the text (written on every change), its length in
// the characters a reader sees, and the pace between typed characters,
// kept within 0 to 100 milliseconds when stored.
class TypeTextActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    static constexpr std::int64_t minPace = 0;
    static constexpr std::int64_t maxPace = 100;

    TypeTextActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);
    ~TypeTextActionEditor() override;

    QPlainTextEdit* textEditor() const;
    ThemedLabel* characterCount() const { return count_; }
    EditableNumberTextField* paceField() const { return pace_; }

    // What the user sees as characters: a composed character or an emoji
    // counts once.
    static int visibleCharacterCount(const QString& text);
    // "12 characters" (no singular form).
    static QString characterCountText(const QString& text);

private:
    void show(const ActionDefinition& definition) override;

    StoredValueTextEdit* text_;
    ThemedLabel* count_;
    EditableNumberTextField* pace_;
};

}  // namespace vantrel
