#include "UI/Welcome/WelcomeSplashView.h"

#include "Infrastructure/AppStorageKeys.h"
#include "UI/Icons/AppIcon.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int iconSize = 72;

ThemedLabel* text(const QString& content, int size, QFont::Weight weight, bool muted, bool wrap = false)
{
    auto* label = new ThemedLabel(content, size, weight, muted ? ThemedLabel::Ink::muted : ThemedLabel::Ink::main);
    label->setWordWrap(wrap);
    return label;
}

// The "flowchart" symbol, drawn in the main text colour on the soft panel.
QPixmap flowchartSymbol()
{
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(VTTheme::panelSoft());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(0, 0, iconSize, iconSize), "flowchart", VTTheme::textMain(), 40);
    return pixmap;
}

QPixmap rounded(const QPixmap& source)
{
    QPixmap clipped(iconSize, iconSize);
    clipped.fill(Qt::transparent);
    QPainter painter(&clipped);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, iconSize, iconSize), 16, 16);
    painter.setClipPath(shape);
    painter.drawPixmap(QRect(0, 0, iconSize, iconSize), source);
    return clipped;
}

}  // namespace

const QString WelcomeSplashView::title = QStringLiteral("Welcome to Vantrel");

const QString WelcomeSplashView::creditLine =
    QStringLiteral("The Vantrel developers \u00B7 Vantrel Project \u00B7 Online \u00B7 2026");

WelcomeSplashView::WelcomeSplashView(QSettings& userDefaults, QWidget* parent)
    : QWidget(parent), userDefaults_(userDefaults), dontShowAgain_(new QCheckBox)
{
    setObjectName(title);
    setMinimumWidth(480);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(20);
    column->addWidget(header());
    column->addWidget(howTo());
    column->addWidget(credit());
    column->addLayout(footer());

    restyle();
    observeTheme(this, [this] { restyle(); });
}

void WelcomeSplashView::setPresented(bool presented)
{
    if (presented == presented_) return;
    presented_ = presented;
    emit presentedChanged(presented_);
}

bool WelcomeSplashView::dontShowAgain() const { return dontShowAgain_->isChecked(); }

QPixmap WelcomeSplashView::iconImage() { return iconImage(AppIcon::pixmap(iconSize)); }

QPixmap WelcomeSplashView::iconImage(const QPixmap& appIcon)
{
    return rounded(appIcon.isNull() ? flowchartSymbol() : appIcon);
}

QWidget* WelcomeSplashView::header()
{
    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(iconImage());
    icon->setFixedSize(iconSize, iconSize);
    auto* shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor(0, 0, 0, 84));
    // Black at a third, blurred over 8 points on each side (Qt's blur
    // radius spans both sides).
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 0);
    icon->setGraphicsEffect(shadow);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(text(title, 22, QFont::Bold, false));
    titles->addWidget(text(QStringLiteral("Connect triggers to actions to automate your entire studio or workspace."),
                           13, QFont::Normal, true, true));

    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addLayout(titles, 1);
    return widget;
}

QWidget* WelcomeSplashView::howTo()
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(text(QStringLiteral("Quick How-To"), 15, QFont::DemiBold, false));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(6);
    for (const char* line : {"Use the Library to add Trigger, Action, and Delay nodes.",
                             "Drag from a node's output port to an input to create connections.",
                             "Use Learn buttons to capture MIDI, gesture, or keyboard inputs instantly.",
                             "Save reusable setups as Presets from the toolbar."})
        lines->addWidget(bullet(QString::fromUtf8(line)));
    column->addLayout(lines);
    return widget;
}

QWidget* WelcomeSplashView::bullet(const QString& line)
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("bullet"));
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* dot = new ThemedLabel(QStringLiteral("\u2022"), 13, QFont::Bold, ThemedLabel::Ink::accent);
    // A wrapped line hangs under its own first line, not under the bullet.
    row->addWidget(dot, 0, Qt::AlignTop);
    row->addWidget(text(line, 12, QFont::Normal, true, true), 1, Qt::AlignTop);
    return widget;
}

QWidget* WelcomeSplashView::credit()
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(text(QStringLiteral("Credit"), 11, QFont::DemiBold, true));
    column->addWidget(text(creditLine, 12, QFont::Medium, false));
    return widget;
}

QLayout* WelcomeSplashView::footer()
{
    dontShowAgain_->setText(QStringLiteral("Don't show again"));
    dontShowAgain_->setObjectName(QStringLiteral("Don't show again"));
    dontShowAgain_->setChecked(true);
    auto* start = new ProminentButton(QStringLiteral("Get Started"));
    connect(start, &QAbstractButton::clicked, this, &WelcomeSplashView::getStarted);
    getStarted_ = start;
    // The keyboard starts on "Get Started": Space presses it.
    setFocusProxy(start);

    auto* row = new QHBoxLayout;
    row->addWidget(dontShowAgain_);
    row->addStretch();
    row->addWidget(start);
    return row;
}

void WelcomeSplashView::getStarted()
{
    userDefaults_.setValue(AppStorageKeys::hasSeenWelcome, dontShowAgain_->isChecked());
    userDefaults_.sync();
    setPresented(false);
}

void WelcomeSplashView::restyle()
{
    QPalette p = dontShowAgain_->palette();
    p.setColor(QPalette::WindowText, VTTheme::textMain());
    dontShowAgain_->setPalette(p);
}

QSize WelcomeSplashView::sizeHint() const
{
    constexpr int width = 520;
    return {width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height()};
}

void WelcomeSplashView::paintEvent(QPaintEvent*)
{
    // Rounded like the sheet's card it sits in.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(shape, VTTheme::panel());
}

}  // namespace vantrel
