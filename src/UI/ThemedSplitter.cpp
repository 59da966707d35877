#include "UI/ThemedSplitter.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QSplitterHandle>

namespace vantrel {

namespace {

class LineHandle final : public QSplitterHandle {
public:
    LineHandle(Qt::Orientation orientation, QSplitter* parent) : QSplitterHandle(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), VTTheme::borderSubtle()); }
};

}  // namespace

ThemedSplitter::ThemedSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    observeTheme(this);
}

QSplitterHandle* ThemedSplitter::createHandle() { return new LineHandle(orientation(), this); }

}  // namespace vantrel
