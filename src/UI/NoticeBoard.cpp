#include "UI/NoticeBoard.h"

#include "Platform/ConsoleLog.h"

#include <QMainWindow>
#include <QWidget>

namespace vantrel {

NoticeBoard* NoticeBoard::of(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* board = dynamic_cast<NoticeBoard*>(w)) return board;
        if (auto* main = qobject_cast<QMainWindow*>(w))
            if (auto* board = dynamic_cast<NoticeBoard*>(main->centralWidget())) return board;
    }
    return nullptr;
}

void NoticeBoard::post(QWidget* from, const QString& message, const QString& detail)
{
    ConsoleLog::write("⚠️ " + message.toStdString() + ": " + detail.toStdString());
    if (NoticeBoard* board = of(from)) board->showNotice(message, detail);
}

}  // namespace vantrel
