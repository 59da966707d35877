#include "UI/Inspector/TypeTextActionEditor.h"

#include "Core/CountedNoun.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/InspectorStyle.h"
#include "UI/Inspector/StoredValueTextEdit.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace Parts = EditorParts;
using TypeText = OutputType::TypeText;

int TypeTextActionEditor::visibleCharacterCount(const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() > 0) ++count;
    return count;
}

QString TypeTextActionEditor::characterCountText(const QString& text)
{
    return QString::fromStdString(
        countedNoun(static_cast<std::size_t>(visibleCharacterCount(text)), "character", "characters"));
}

TypeTextActionEditor::TypeTextActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : ActionOutputEditor(node, editing, parent),
      text_(new StoredValueTextEdit),
      count_(Parts::note(QString())),
      pace_(Parts::numberField(NumberTextField::NumberKind::wholeNumber, 52, QStringLiteral("Pace in milliseconds")))
{
    QVBoxLayout* column = Parts::column(this, 6);
    text_->setAccessibleName(QStringLiteral("Text to type"));
    text_->setFixedHeight(96);
    text_->setTabChangesFocus(true);
    InspectorStyle::styleTextEditor(text_);
    column->addWidget(text_);

    QHBoxLayout* paceRow = Parts::row();
    count_->setWordWrap(false);
    paceRow->addWidget(count_);
    paceRow->addStretch(1);
    paceRow->addWidget(Parts::fieldLabel(QStringLiteral("Pace (ms)")));
    paceRow->addWidget(pace_);
    column->addLayout(paceRow);
    column->addWidget(
        Parts::note(QStringLiteral("Types Unicode into the currently focused field. Use Delay after focus-changing actions.")));

    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        const QString typed = text_->toPlainText();
        count_->setText(characterCountText(typed));
        edit<TypeText>([&typed](TypeText& action) { action.text = typed.toStdString(); });
    });
    connect(pace_, &EditableNumberTextField::valueEdited, this, [this](double pace) {
        // Clamped as a double: the field reads whole numbers as large as 64 bits hold.
        const auto clamped = static_cast<std::int64_t>(
            std::clamp(pace, static_cast<double>(minPace), static_cast<double>(maxPace)));
        edit<TypeText>([clamped](TypeText& action) { action.intervalMilliseconds = clamped; });
    });
    show(definition());
}

TypeTextActionEditor::~TypeTextActionEditor() { text_->forgetOwner(this); }

QPlainTextEdit* TypeTextActionEditor::textEditor() const { return text_; }

void TypeTextActionEditor::show(const ActionDefinition& definition)
{
    const TypeText& action = *definition.output.get<TypeText>();
    const QString text = QString::fromStdString(action.text);
    // The user's own typing is already stored: leave the cursor where it is.
    text_->showStored(text);
    count_->setText(characterCountText(text));
    pace_->setValue(static_cast<double>(action.intervalMilliseconds));
}

}  // namespace vantrel
