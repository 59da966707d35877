#include "Core/MagicMouseGestureType.h"
#include "Petal/Editor/EditorFields.h"
#include "Petal/Editor/ModuleKindUI.h"
#include "Petal/Editor/TargetKindUI.h"
#include "Support/PictureColours.h"
#include "Support/RenderToPng.h"
#include "Support/WaitFor.h"
#include "UI/ApplicationPalette.h"
#include "UI/Inspector/GestureTypePicker.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace vantrel {
namespace {

// The titles a menu of the editor lists, as the editor makes them.
QStringList titles(auto kinds, auto title)
{
    QStringList out;
    for (auto kind : kinds) {
        const std::string_view text = title(kind);
        out.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return out;
}

const ThemeConfig& themeNamed(const std::string& name)
{
    for (const ThemeConfig& t : ThemeConfig::themes())
        if (t.name == name) return t;
    throw std::runtime_error("no theme " + name);
}

class DropDownPopUpsTest : public ::testing::Test {
protected:
    void TearDown() override { ThemeManager::shared().setCurrentTheme(ThemeConfig::defaultTheme()); }

    ApplicationPalette palette;  // as the application has it
};

}  // namespace

// The pop-up lists of the inspectors' menus (the gesture, Module and Target
// menus) are painted in the theme from their top to their bottom: their
// frame and the bands above and below the rows take the list's own colour,
// in every theme.
TEST_F(DropDownPopUpsTest, AreInTheThemeFromTopToBottom)
{
    struct Case {
        const char* name;
        std::function<QComboBox*()> make;
    };
    const Case cases[] = {
        {"gesture", [] { return new GestureTypePicker(MagicMouseGestureTypes::pickerCases()); }},
        {"module",
         [] {
             return EditorFields::menu(QStringLiteral("Module"), titles(ModuleKindsUI::allCases, ModuleKindsUI::title));
         }},
        {"target",
         [] {
             return EditorFields::menu(QStringLiteral("Target"), titles(TargetKindsUI::allCases, TargetKindsUI::title));
         }},
    };
    QWidget window;
    window.resize(320, 200);
    auto* column = new QVBoxLayout(&window);
    for (const Case& c : cases) column->addWidget(c.make());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));

    for (const char* theme : {"Apple Dark", "Ocean Blue"}) {
        ThemeManager::shared().setCurrentTheme(themeNamed(theme));
        for (int i = 0; i < column->count(); ++i) {
            auto* menu = static_cast<QComboBox*>(column->itemAt(i)->widget());
            SCOPED_TRACE(std::string(theme) + " " + cases[i].name);
            menu->showPopup();
            QWidget* popUp = menu->view()->window();
            ASSERT_TRUE(QTest::qWaitFor([popUp] { return popUp->isVisible(); }, test::eventDeadlineMilliseconds));
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("pop-up-list-%1-%2").arg(cases[i].name, theme);
            const QImage picture = test::renderToPng(*popUp, name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
            EXPECT_EQ(test::lightRows(picture), QList<int>()) << "rows painted in the platform's light colours";
            EXPECT_EQ(test::dominantColour(picture), VTTheme::panel());
            menu->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([popUp] { return !popUp->isVisible(); }, test::eventDeadlineMilliseconds));
        }
    }
}

}  // namespace vantrel
