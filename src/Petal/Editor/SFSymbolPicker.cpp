#include "Petal/Editor/SFSymbolPicker.h"

#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Icons/SymbolCaption.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>

namespace vantrel {

namespace {

constexpr int minimumColumn = SFSymbolPicker::minimumCellWidth;
constexpr int spacing = 10;
constexpr int padding = SFSymbolPicker::cellPadding;
constexpr int symbolHeight = 28;
constexpr int captionLineCount = 2;

}  // namespace

// The cells, laid out in as many columns of at least 72 as the width allows.
class SFSymbolPicker::Grid final : public QWidget {
public:
    explicit Grid(SFSymbolPicker& picker) : picker_(picker)
    {
        setObjectName(QStringLiteral("symbols"));
        setMouseTracking(true);
        observeTheme(this);
    }

    void show(QStringList names)
    {
        names_ = std::move(names);
        hovered_ = -1;
        fitHeight();
        update();
    }
    const QStringList& names() const { return names_; }

    int columns() const { return std::max(1, (width() - 2 * margin() + spacing) / (minimumColumn + spacing)); }
    static int margin() { return 12; }
    int cellHeight() const
    {
        return padding + symbolHeight + 6
               + captionLineCount * QFontMetrics(PetalEditorStyle::caption2()).lineSpacing() + padding;
    }
    QRect cellRect(int index) const
    {
        const int n = columns();
        const int cellWidth = (width() - 2 * margin() - (n - 1) * spacing) / n;
        const int row = index / n;
        const int column = index % n;
        return {margin() + column * (cellWidth + spacing), margin() + row * (cellHeight() + spacing), cellWidth,
                cellHeight()};
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int n = std::max(1, (width - 2 * margin() + spacing) / (minimumColumn + spacing));
        const int rows = (static_cast<int>(names_.size()) + n - 1) / n;
        return 2 * margin() + rows * cellHeight() + std::max(0, rows - 1) * spacing;
    }
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void resizeEvent(QResizeEvent*) override { fitHeight(); }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFont caption = PetalEditorStyle::caption2();
        for (int i = 0; i < names_.size(); ++i) {
            const QRect cell = cellRect(i);
            if (!cell.intersects(event->rect())) continue;
            const bool current = names_[i] == picker_.selection();
            QPainterPath shape;
            shape.addRoundedRect(QRectF(cell), 10, 10);
            QColor fill = current ? VTTheme::withOpacity(VTTheme::accent(), 0.18)
                                  : VTTheme::withOpacity(VTTheme::textMain(), 0.05);
            if (i == hovered_ && !current) fill = VTTheme::withOpacity(VTTheme::textMain(), 0.1);
            painter.fillPath(shape, fill);
            const QByteArray name = names_[i].toUtf8();
            SymbolIcon::paint(painter, QRectF(cell.left(), cell.top() + padding, cell.width(), symbolHeight),
                              std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                              VTTheme::textMain(), 22);
            drawCaption(painter, names_[i], caption,
                        QRectF(cell.left() + padding, cell.top() + padding + symbolHeight + 6,
                               cell.width() - 2 * padding, cell.bottom() - cell.top()));
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int over = cellAt(event->position().toPoint());
        if (over == hovered_) return;
        hovered_ = over;
        setCursor(over >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    void leaveEvent(QEvent*) override
    {
        hovered_ = -1;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        const int cell = cellAt(event->position().toPoint());
        if (cell >= 0) emit picker_.chosen(names_[cell]);
    }

private:
    // The scroll area gives the grid its width; the grid takes the height
    // its rows need at that width.
    void fitHeight()
    {
        const int needed = heightForWidth(width());
        if (minimumHeight() != needed) setMinimumHeight(needed);
    }

    int cellAt(QPoint point) const
    {
        for (int i = 0; i < names_.size(); ++i)
            if (cellRect(i).contains(point)) return i;
        return -1;
    }

    // The caption centred under the symbol, in at most two lines.
    static void drawCaption(QPainter& painter, const QString& name, const QFont& font, const QRectF& box)
    {
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(VTTheme::textMuted());
        double y = box.top();
        for (const QString& line : SFSymbolPicker::captionLines(SymbolCaption::of(name), font, box.width())) {
            painter.drawText(QRectF(box.left(), y, box.width(), metrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignTop,
                             line);
            y += metrics.lineSpacing();
        }
    }

    SFSymbolPicker& picker_;
    QStringList names_;
    int hovered_ = -1;
};

const QStringList& SFSymbolPicker::catalog()
{
    static const QStringList names = {
        "magnifyingglass", "plus.magnifyingglass", "minus.magnifyingglass", "viewfinder", "scope", "cursorarrow",
        "cursorarrow.rays", "cursorarrow.click", "macwindow", "macwindow.on.rectangle", "rectangle.on.rectangle",
        "app.badge", "switch.2", "command", "option", "shift", "arrow.up", "arrow.down", "arrow.left", "arrow.right",
        "arrow.up.left", "arrow.up.right", "arrow.down.left", "arrow.down.right", "arrow.clockwise",
        "arrow.counterclockwise", "arrow.triangle.2.circlepath", "play.fill", "pause.fill", "stop.fill",
        "backward.fill", "forward.fill", "gobackward", "goforward", "record.circle", "repeat", "shuffle",
        "speaker.wave.2.fill", "speaker.slash.fill", "mic.fill", "mic.slash.fill", "music.note",
        "music.quarternote.3", "metronome.fill", "waveform", "piano.keys", "guitars", "hifispeaker.fill",
        "folder.fill", "doc.fill", "tray.full.fill", "archivebox.fill", "externaldrive.fill", "opticaldisc",
        "sdcard.fill", "safari", "globe", "link", "paperplane.fill", "envelope.fill", "message.fill", "phone.fill",
        "video.fill", "desktopcomputer", "laptopcomputer", "ipad", "iphone", "applewatch", "keyboard",
        "computermouse", "headphones", "gearshape.fill", "slider.horizontal.3", "dial.low.fill", "switch.2",
        "hammer.fill", "wrench.and.screwdriver.fill", "paintbrush.fill", "wand.and.stars", "sparkles", "star.fill",
        "heart.fill", "bolt.fill", "flame.fill", "drop.fill", "leaf.fill", "camera.macro", "sun.max.fill",
        "moon.fill", "cloud.fill", "snowflake", "eye.fill", "hand.tap.fill", "hand.point.up.left.fill", "plus",
        "minus", "xmark", "checkmark", "trash.fill", "square.and.arrow.up", "square.and.arrow.down", "clipboard",
        "list.bullet", "rectangle.split.3x1", "square.grid.2x2.fill", "circle.grid.3x3.fill", "app.fill",
        "puzzlepiece.fill", "shippingbox.fill", "cart.fill", "creditcard.fill", "banknote.fill", "person.fill",
        "person.2.fill", "figure.walk", "map.fill", "mappin.and.ellipse", "location.fill", "clock.fill", "timer",
        "alarm.fill", "calendar", "flag.fill", "bookmark.fill", "tag.fill", "bell.fill", "lock.fill",
        "lock.open.fill", "key.fill", "gamecontroller.fill", "tv.fill", "film.fill", "photo.fill", "camera.fill",
        "scissors", "text.bubble", "quote.bubble.fill", "note.text",
    };
    return names;
}

QStringList SFSymbolPicker::captionLines(const QString& caption, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    qsizetype next = 0;
    while (next < words.size() && lines.size() < captionLineCount) {
        QString line = words[next++];
        while (next < words.size() && fits(line + QLatin1Char(' ') + words[next]))
            line += QLatin1Char(' ') + words[next++];
        lines.append(line);
    }
    // What does not fit is cut with an ellipsis, never broken to the next line.
    if (next < words.size()) lines.last() += QLatin1Char(' ') + words.mid(next).join(QLatin1Char(' '));
    for (QString& line : lines)
        if (!fits(line)) line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

QStringList SFSymbolPicker::filtered(const QString& query)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty()) return catalog();
    QStringList found;
    for (const QString& name : catalog())
        if (name.toLower().contains(q) || SymbolCaption::of(name).contains(q)) found.append(name);
    return found;
}

SFSymbolPicker::SFSymbolPicker(const QString& selection, QWidget* parent)
    : QWidget(parent), selection_(selection), grid_(new Grid(*this))
{
    setObjectName(QStringLiteral("SF Symbols"));
    setMinimumSize(minimumWidth, minimumHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* title = new QHBoxLayout;
    title->setContentsMargins(16, 14, 16, 12);
    title->addWidget(PetalEditorStyle::label(QStringLiteral("Symbols"), PetalEditorStyle::headline()));
    title->addStretch();
    done_ = new ReadableBorderedButton(QStringLiteral("Done"));
    done_->setObjectName(QStringLiteral("Done"));
    title->addWidget(done_);
    column->addLayout(title);

    search_ = EditorFields::textField(QStringLiteral("Search symbols…"));
    QAction* glass = search_->addAction(QIcon(), QLineEdit::LeadingPosition);
    auto drawGlass = [glass] {
        QPixmap picture(32, 32);
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        SymbolIcon::paint(painter, QRectF(0, 0, 16, 16), "magnifyingglass", VTTheme::textMuted(), 14);
        painter.end();
        glass->setIcon(QIcon(picture));
    };
    drawGlass();
    observeTheme(search_, drawGlass);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 8);
    searchRow->addWidget(search_);
    column->addLayout(searchRow);

    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PetalEditorStyle::styleScrollArea(scroll_);
    scroll_->setWidget(grid_);
    grid_->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);

    grid_->show(catalog());
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { grid_->show(filtered(text)); });
    connect(done_, &QAbstractButton::clicked, this, &SFSymbolPicker::dismissRequested);
    connect(this, &SFSymbolPicker::chosen, this, &SFSymbolPicker::dismissRequested);
}

void SFSymbolPicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (revealed_) return;
    // The current symbol in view, once the sheet has its size.
    revealed_ = true;
    QTimer::singleShot(0, this, [this] {
        const int index = static_cast<int>(grid_->names().indexOf(selection_));
        if (index < 0) return;
        const QRect cell = grid_->cellRect(index);
        scroll_->ensureVisible(cell.center().x(), cell.center().y(), 0, cell.height());
    });
}

const QStringList& SFSymbolPicker::shownNames() const { return grid_->names(); }
QWidget* SFSymbolPicker::grid() const { return grid_; }
QRect SFSymbolPicker::cellRect(int index) const { return grid_->cellRect(index); }

}  // namespace vantrel
