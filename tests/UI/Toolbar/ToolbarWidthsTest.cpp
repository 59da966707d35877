#include "Core/LabelDefinition.h"
#include "Support/RenderToPng.h"
#include "Support/WaitFor.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/ShellFixture.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/Toolbar/ActivePresetView.h"
#include "UI/Toolbar/GraphNameField.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/SymbolLabel.h"
#include "UI/Toolbar/TitleButton.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Toolbar/ToolbarLayout.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

using namespace vantrel;

namespace {

// The main window's content with the toolbar at its fullest: a preset with a
// long name holding changes not saved in it, and a long graph name.
class ToolbarWidthsTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        view = std::make_unique<ContentView>(*engine, *updates, scheduler, PermissionActions{});
        Graph live("Live set for the Sunday evening service");
        live.nodes.emplace_back(LabelDefinition{}, Point{}, true);
        engine->setGraph(live);
        ASSERT_TRUE(engine->saveFlow(files.filePath("Evening service, second half.json")));
        live.name += " (louder)";
        engine->setGraph(live);
        ASSERT_TRUE(view->toolbar()->activePreset()->showsEdited());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
    }

    // The content `width` wide, its layouts settled.
    void resizeTo(int width)
    {
        view->resize(width, 700);
        ASSERT_TRUE(test::waitFor([&] { return view->toolbar()->width() == width; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    QTemporaryDir files;
    std::unique_ptr<ContentView> view;
};

// The controls a person reads or clicks on the toolbar: every visible widget
// that has no visible child widgets of its own.
QList<QWidget*> leafControls(QWidget* toolbar)
{
    QList<QWidget*> leaves;
    for (QWidget* w : toolbar->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(toolbar) || w->isWindow()) continue;
        bool hasVisibleChild = false;
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(toolbar) && !c->isWindow()) hasVisibleChild = true;
        if (!hasVisibleChild) leaves.append(w);
    }
    return leaves;
}

std::string describe(const QWidget* w)
{
    QString name = w->accessibleName();
    if (name.isEmpty())
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) name = b->text();
    if (name.isEmpty())
        if (auto* l = qobject_cast<const SymbolLabel*>(w)) name = l->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), name).toStdString();
}

// The caption as a control shows it, and the whole caption.
struct Caption {
    QString shown;
    QString whole;
};

Caption captionOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const ToolbarButton*>(w)) return {b->shownCaption(), b->text()};
    if (auto* b = qobject_cast<const TitleButton*>(w)) return {b->showsCaption() ? b->text() : QString(), b->text()};
    if (auto* b = qobject_cast<const ReadableBorderedButton*>(w)) return {b->isSymbolOnly() ? QString() : b->text(), b->text()};
    if (auto* l = qobject_cast<const SymbolLabel*>(w)) return {l->shownText(), l->text()};
    if (auto* f = qobject_cast<const GraphNameField*>(w)) return {f->shownText(), f->text()};
    if (auto* l = qobject_cast<const QLabel*>(w)) return {l->text(), l->text()};
    return {};
}

// Shown whole, shortened with an ellipsis at its end, or left out whole.
bool wholeShortenedOrLeftOut(const Caption& caption)
{
    if (caption.shown.isEmpty() || caption.shown == caption.whole) return true;
    return caption.shown.endsWith(QChar(0x2026)) && caption.shown.size() > 1
           && caption.whole.startsWith(caption.shown.chopped(1));
}

// What a control shows is whole, shortened or left out, in the room it has;
// a control that leaves its caption out says it in its tool tip.
void expectReadable(QWidget* w)
{
    const Caption caption = captionOf(w);
    EXPECT_TRUE(wholeShortenedOrLeftOut(caption))
        << describe(w) << " shows \"" << caption.shown.toStdString() << "\"";
    if (caption.shown.isEmpty() && !caption.whole.isEmpty()) {
        EXPECT_EQ(w->toolTip(), caption.whole) << describe(w) << " left its caption out";
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << describe(w);
    }
    if (auto* f = qobject_cast<GraphNameField*>(w)) {
        EXPECT_LE(f->fontMetrics().horizontalAdvance(f->shownText()),
                  f->width() - f->textMargins().left() - f->textMargins().right())
            << describe(w);
    }
    if (auto* b = qobject_cast<ReadableBorderedButton*>(w); b && !b->isSymbolOnly()) {
        EXPECT_GE(b->width(), b->widthShowing(false)) << describe(w);
    }
}

void expectNothingCutOrCovered(MainToolbar* toolbar)
{
    const QList<QWidget*> leaves = leafControls(toolbar);
    for (QWidget* w : leaves) {
        const QRect at(w->mapTo(toolbar, QPoint(0, 0)), w->size());
        EXPECT_TRUE(toolbar->rect().contains(at)) << describe(w) << " runs off the toolbar";
        for (QWidget* p = w->parentWidget(); p != toolbar; p = p->parentWidget()) {
            EXPECT_TRUE(QRect(QPoint(0, 0), p->size()).contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size())))
                << describe(w) << " is cut by " << describe(p);
        }
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << describe(w) << " is narrower than it needs";
        expectReadable(w);
    }
    for (int i = 0; i < leaves.size(); ++i)
        for (int j = i + 1; j < leaves.size(); ++j) {
            const QRect a(leaves[i]->mapTo(toolbar, QPoint(0, 0)), leaves[i]->size());
            const QRect b(leaves[j]->mapTo(toolbar, QPoint(0, 0)), leaves[j]->size());
            EXPECT_FALSE(a.intersects(b)) << describe(leaves[i]) << " and " << describe(leaves[j]) << " overlap";
        }
}

}  // namespace

// Each caption on the toolbar shows whole, shortened with an ellipsis, or is
// left out whole (its control then shows its symbol and says the caption in
// its tool tip); no control is cut or lies under another, at every width the
// window allows. The pictures are of the widths a small screen gives.
TEST_F(ToolbarWidthsTest, NoCaptionIsCutAndNoControlCoversAnotherAtAnyWidthTheWindowAllows)
{
    MainToolbar* toolbar = view->toolbar();
    for (int width : {1280, 1024, 900, 700, view->minimumWidth()}) {
        SCOPED_TRACE(width);
        resizeTo(width);
        EXPECT_EQ(toolbar->height(), toolbar->heightForWidth(width)) << "every row shows";
        expectNothingCutOrCovered(toolbar);
        test::renderToPng(*toolbar, QStringLiteral("main-toolbar-%1").arg(width));
    }
    for (int width = view->minimumWidth(); width <= 1300; width += 7) {
        SCOPED_TRACE(width);
        resizeTo(width);
        expectNothingCutOrCovered(toolbar);
    }
    // The whole window at its smallest, its toolbar on three rows.
    view->resize(view->minimumSize());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    test::renderToPng(*view, "main-window-smallest");
}

// Room is given up in a clear order: names shorten first, then "Revert to
// Saved" shows its symbol, then every caption gives way to its symbol, then
// the groups wrap onto more rows.
TEST_F(ToolbarWidthsTest, NamesShortenFirstThenCaptionsGiveWayThenRowsWrap)
{
    MainToolbar* toolbar = view->toolbar();
    ActivePresetView* preset = toolbar->activePreset();
    auto* revert = static_cast<ReadableBorderedButton*>(preset->revertButton());

    resizeTo(1280);
    EXPECT_TRUE(toolbar->rows()->showsCaptions());
    EXPECT_EQ(toolbar->rows()->rowCount(), 1);
    EXPECT_FALSE(revert->isSymbolOnly());
    EXPECT_EQ(toolbar->nameField()->width(), GraphNameField::idealWidth);

    resizeTo(1024);
    EXPECT_TRUE(toolbar->rows()->showsCaptions());
    EXPECT_EQ(toolbar->rows()->rowCount(), 1);
    EXPECT_TRUE(revert->isSymbolOnly());
    EXPECT_EQ(revert->toolTip(), ActivePresetView::revertText);
    EXPECT_LT(toolbar->nameField()->width(), GraphNameField::idealWidth);
    EXPECT_TRUE(toolbar->nameField()->shownText().endsWith(QChar(0x2026)));

    resizeTo(900);
    EXPECT_FALSE(toolbar->rows()->showsCaptions());
    EXPECT_EQ(toolbar->rows()->rowCount(), 1);
    EXPECT_EQ(toolbar->button("Settings")->shownCaption(), QString());
    EXPECT_EQ(toolbar->button("Settings")->toolTip(), "Settings");
    EXPECT_EQ(toolbar->titleButton()->toolTip(), "Vantrel");

    resizeTo(700);
    EXPECT_GT(toolbar->rows()->rowCount(), 1);
    EXPECT_GT(toolbar->height(), toolbar->sizeHint().height()) << "the toolbar grows by its rows";
    EXPECT_LT(toolbar->geometry().bottom(), view->canvasArea()->mapTo(view.get(), QPoint(0, 0)).y())
        << "the canvas starts below the rows";

    // Back at its first width it is one row with every caption again.
    resizeTo(1280);
    EXPECT_TRUE(toolbar->rows()->showsCaptions());
    EXPECT_EQ(toolbar->rows()->rowCount(), 1);
    EXPECT_EQ(toolbar->button("Settings")->toolTip(), QString());
    EXPECT_FALSE(revert->isSymbolOnly());
}
