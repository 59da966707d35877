#include "UI/Main/UnkeptWorkSheet.h"

#include "Engine/GraphEngine.h"
#include "UI/FilePanels/FilePanels.h"
#include "UI/FilePanels/ProposedFileName.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/SheetOverlay.h"

#include <QFileInfo>
#include <QPointer>

namespace vantrel {

const QString UnkeptWorkSheet::sheetTitle = QStringLiteral("Your Latest Changes Are Not Kept");

namespace {

ThemedLabel* wrapped(const QString& text, ThemedLabel::Ink ink)
{
    auto* label = new ThemedLabel(text, 12, QFont::Normal, ink);
    label->setWordWrap(true);
    return label;
}

}  // namespace

QString UnkeptWorkSheet::message(const QString& file, const QString& reason)
{
    return QStringLiteral("The canvas could not be kept in %1: %2.\n\nIf Vantrel quits now, your latest changes are "
                          "lost. Save them elsewhere as a preset file, or keep editing.")
        .arg(QFileInfo(file).fileName(), reason);
}

UnkeptWorkSheet::UnkeptWorkSheet(const QString& file, const QString& reason, QWidget* parent)
    : SheetCard(sheetTitle, QStringLiteral("Quit Anyway"), parent), status_(wrapped(QString(), ThemedLabel::Ink::main))
{
    addContent(wrapped(message(file, reason), ThemedLabel::Ink::muted));
    addContent(status_);
    status_->setObjectName(QStringLiteral("saveElsewhereStatus"));
    status_->hide();
    cancelButton()->setText(QStringLiteral("Keep Editing"));
    saveElsewhere_ = addButton(QStringLiteral("Save Elsewhere…"));
    action()->setDestructive(true);
    // Three buttons side by side.
    setCardWidth(420);
    connect(saveElsewhere_, &QAbstractButton::clicked, this, &UnkeptWorkSheet::saveElsewhereRequested);
    connect(action(), &QAbstractButton::clicked, this, &UnkeptWorkSheet::quitRequested);
    setFocusProxy(cancelButton());
}

SheetOverlay* UnkeptWorkSheet::ask(QWidget* host, const QString& reason, GraphEngine& engine, FilePanels& panels,
                                   std::function<void()> quit)
{
    auto* card = new UnkeptWorkSheet(engine.workingGraphFile(), reason);
    SheetOverlay* sheet = present(card, host);
    // Tab goes along the buttons as they stand (once the card is in its window).
    setTabOrder(card->cancelButton(), card->saveElsewhere_);
    setTabOrder(card->saveElsewhere_, card->actionButton());
    connect(card, &UnkeptWorkSheet::quitRequested, sheet, [sheet, quit] {
        sheet->dismiss();
        quit();
    });
    QPointer<SheetOverlay> shown = sheet;
    connect(card, &UnkeptWorkSheet::saveElsewhereRequested, sheet, [card, shown, host, &engine, &panels, quit] {
        // The graph's name is the user's text: a plain file name, never a path.
        const QString proposed = ProposedFileName::make(QString::fromStdString(engine.graph().name),
                                                        QStringLiteral("Untitled Flow"), QStringLiteral(".json"));
        panels.chooseSaveLocation(host->window(), QStringLiteral("Save Elsewhere"), QStringLiteral("JSON (*.json)"),
                                  proposed,
                                  [card, shown, &engine, quit](const QUrl& file) {
                                      if (!shown) return;  // the sheet went meanwhile
                                      const FlowFileResult saved = engine.keepCanvasIn(file.toLocalFile());
                                      if (saved) {
                                          shown->dismiss();
                                          quit();
                                          return;
                                      }
                                      card->status_->setText(
                                          QStringLiteral("Could not save to %1: %2.")
                                              .arg(QFileInfo(file.toLocalFile()).fileName(), *saved.failure));
                                      card->status_->show();
                                      shown->placeCard();  // the card grows by the line
                                  });
    });
    return sheet;
}

}  // namespace vantrel
