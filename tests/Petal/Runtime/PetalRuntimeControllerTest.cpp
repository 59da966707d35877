#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalRuntimeController.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

namespace {

std::string lastWarning;

void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) lastWarning = message.toStdString();
}

}  // namespace

TEST(PetalRuntimeController, ReportsAPetalItCannotLoadAndRegistersItself)
{
    PetalRuntimeController& controller = PetalRuntimeController::shared();
    EXPECT_EQ(&PetalRuntime::shared(), &controller);

    const auto previous = qInstallMessageHandler(captureWarnings);
    lastWarning.clear();
    const PetalPresentationRequest missing{Uuid::random(), PetalPresentationMode::adaptive,
                                           PetalCursorAnchor::currentCursor, true, false, true};
    const std::optional<std::string> failure = controller.present(missing);
    EXPECT_EQ(lastWarning.rfind("Petal present failed: ", 0), 0u) << lastWarning;
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ("Petal present failed: " + *failure, lastWarning);

    const PetalDefinition petal = PetalDefinition::empty("Shown", 4);
    PetalStore::shared().save(petal);
    lastWarning.clear();
    // Until the overlay exists nothing is shown, and the caller hears so.
    EXPECT_TRUE(controller
                    .present({petal.id, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true,
                              false, true})
                    .has_value());
    EXPECT_TRUE(lastWarning.empty()) << lastWarning;
    qInstallMessageHandler(previous);
}
