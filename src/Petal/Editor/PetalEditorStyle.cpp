#include "Petal/Editor/PetalEditorStyle.h"

#include "UI/Inspector/InspectorStyle.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QLabel>
#include <QScrollArea>
#include <QSlider>

#include <functional>

namespace vantrel::PetalEditorStyle {

namespace {

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

void follow(QWidget* widget, const std::function<void()>& restyle)
{
    restyle();
    observeTheme(widget, restyle);
}

QLabel* inkedLabel(const QString& text, const QFont& font, QWidget* parent, std::function<QColor()> ink)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    follow(label, [label, ink = std::move(ink)] {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ink());
        label->setPalette(p);
    });
    return label;
}

}  // namespace

QFont headline() { return VTTheme::systemFont(13, QFont::DemiBold); }
QFont title3() { return VTTheme::systemFont(15, QFont::DemiBold); }
QFont subheadline() { return VTTheme::systemFont(12); }
QFont body() { return VTTheme::systemFont(12); }
QFont callout() { return VTTheme::systemFont(12); }
QFont caption() { return VTTheme::systemFont(11); }
QFont caption2() { return VTTheme::systemFont(10); }

// The editor's fields and menus look like the node inspector's.
void styleTextField(QLineEdit* field) { InspectorStyle::styleTextField(field); }

void styleMenuPicker(QComboBox* picker) { InspectorStyle::styleMenuPicker(picker); }

void styleSlider(QSlider* slider)
{
    follow(slider, [slider] {
        slider->setStyleSheet(
            QStringLiteral("QSlider { min-height: 20px; }"
                           "QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: %1; }"
                           "QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: %2; }"
                           "QSlider::handle:horizontal { width: 16px; height: 16px; margin: -6px 0;"
                           " border-radius: 8px; background: %3; border: 1px solid %4; }"
                           "QSlider::handle:horizontal:focus { border-color: %2; }")
                .arg(hex(VTTheme::withOpacity(VTTheme::textMuted(), 0.35)), hex(VTTheme::accent()),
                     hex(VTTheme::textMain()), hex(VTTheme::borderSubtle())));
    });
}

void styleScrollArea(QScrollArea* area)
{
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    themeScrollBars(area);
}

QLabel* label(const QString& text, const QFont& font, QWidget* parent)
{
    return inkedLabel(text, font, parent, [] { return VTTheme::textMain(); });
}

QLabel* mutedLabel(const QString& text, const QFont& font, QWidget* parent)
{
    return inkedLabel(text, font, parent, [] { return VTTheme::textMuted(); });
}

QLabel* errorLabel(const QString& text, const QFont& font, QWidget* parent)
{
    return inkedLabel(text, font, parent, [] { return VTTheme::error(); });
}

QLabel* wrappingNote(const QString& text, const QFont& font, QWidget* parent)
{
    QLabel* note = mutedLabel(text, font, parent);
    note->setWordWrap(true);
    note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return note;
}

}  // namespace vantrel::PetalEditorStyle
