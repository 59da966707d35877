#include "Petal/Editor/PetalGraphToolbar.h"

#include "UI/Icons/SymbolView.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/GraphNameField.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The 22-point rule between the title and the name field.
class VerticalRule : public QWidget {
public:
    explicit VerticalRule(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(1, 22); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), VTTheme::borderSubtle()); }
};

}  // namespace

PetalGraphToolbar::PetalGraphToolbar(GraphEngine& engine, const QString& entryName, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* symbol = new SymbolView("point.3.connected.trianglepath.dotted", 18, [] { return VTTheme::accent(); },
                                  QSize(22, 22));

    auto* title = new ThemedLabel(QStringLiteral("Petal Graph"), 13, QFont::DemiBold, ThemedLabel::Ink::main);
    entryName_ = new ThemedLabel(entryName, 11, QFont::Normal, ThemedLabel::Ink::muted);
    entryName_->setTextFormat(Qt::PlainText);
    entryName_->setWordWrap(false);  // one line; a long name is cut at the column's edge
    entryName_->setMaximumWidth(entryNameMaximumWidth);
    entryName_->setToolTip(entryName);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->addWidget(title);
    titles->addWidget(entryName_);

    auto* name = new GraphNameField(engine);
    name->setPlaceholderText(QStringLiteral("Graph name"));
    name->setMinimumWidth(120);
    name->setMaximumWidth(nameFieldMaximumWidth);
    nameField_ = name;

    status_ = new ThemedLabel(QString(), 11, QFont::Normal, ThemedLabel::Ink::muted);
    status_->setTextFormat(Qt::PlainText);
    status_->hide();

    save_ = new ProminentButton(QStringLiteral("Save"));
    reset_ = new ReadableBorderedButton(QStringLiteral("Reset View"));
    connect(save_, &QAbstractButton::clicked, this, &PetalGraphToolbar::saveRequested);
    connect(reset_, &QAbstractButton::clicked, this, &PetalGraphToolbar::resetViewRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    row->addWidget(symbol, 0, Qt::AlignVCenter);
    row->addLayout(titles);
    row->addWidget(new VerticalRule, 0, Qt::AlignVCenter);
    row->addWidget(nameField_, 1, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(status_, 0, Qt::AlignVCenter);
    row->addWidget(save_, 0, Qt::AlignVCenter);
    row->addWidget(reset_, 0, Qt::AlignVCenter);

    observeTheme(this);
}

QLabel* PetalGraphToolbar::entryNameLabel() const { return entryName_; }
QLabel* PetalGraphToolbar::statusLabel() const { return status_; }

void PetalGraphToolbar::setEntryName(const QString& name)
{
    entryName_->setText(name);
    entryName_->setToolTip(name);
}

void PetalGraphToolbar::setStatus(const std::optional<QString>& status)
{
    status_->setText(status.value_or(QString()));
    status_->setVisible(status.has_value());
}

void PetalGraphToolbar::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), VTTheme::panel()); }

}  // namespace vantrel
