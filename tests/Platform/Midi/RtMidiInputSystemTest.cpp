#include "Input/MidiManager.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Platform/MidiEndpointId.h"
#include "Support/MidiRoute.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace vantrel;

// Against the real MIDI system (JACK under scripts/test): a note played on
// another program's port reaches the input once, carrying the port's stable id.
TEST(RtMidiInputSystemTest, ANoteFromAnotherProgramArrivesOnceWithItsPortsStableId)
{
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "neither ALSA nor the JACK server can be opened";
        GTEST_SKIP() << "no MIDI system (start jackd -d dummy, or use scripts/test)";
    }
    const std::string client = "keys-" + std::to_string(getpid());
    test::OtherMidiProgram keyboard(*api, client, "out");

    RtMidiInputSystem system;
    MidiManager manager(system, 0);
    std::uint32_t endpoint = 0;
    for (const std::uint32_t source : manager.sources())
        if (MidiPortName::portPart(manager.sourceNames().at(source)) == "out"
            && manager.sourceNames().at(source).rfind(client, 0) == 0)
            endpoint = source;
    ASSERT_NE(endpoint, 0u) << "the test port is not listed";
    EXPECT_EQ(endpoint, MidiEndpointId::fromName(client + ":out"));

    std::vector<MidiMessage> received;
    // Other programs on the same MIDI system may be playing too: keep ours.
    QObject::connect(&manager, &MidiManager::messageReceived, &manager, [&received, endpoint](const MidiMessage& m) {
        if (m.descriptor.sourceID == static_cast<std::int32_t>(endpoint)) received.push_back(m);
    });
    manager.connectToAllSources();
    ASSERT_TRUE(manager.connectedSources().contains(endpoint));
    ASSERT_TRUE(test::openMidiRoute([&](const std::vector<unsigned char>& bytes) { keyboard.play(bytes); },
                                    [&](const std::vector<unsigned char>& bytes) {
                                        return test::heardMessage(received, bytes);
                                    }))
        << "the MIDI route never opened";
    received.clear();

    keyboard.play({0x91, 0x3C, 0x64});
    // A second note after it: once that has come, a copy of the first would have too.
    keyboard.play({0x81, 0x3C, 0x00});
    ASSERT_TRUE(test::waitFor([&] { return received.size() >= 2; })) << "nothing arrived";
    manager.disconnectAllSources();  // no more packets from RtMidi's thread
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].descriptor.status, 0x81);
    EXPECT_EQ(received[0].descriptor.sourceID, static_cast<std::int32_t>(endpoint));
    EXPECT_EQ(received[0].descriptor.status, 0x91);
    EXPECT_EQ(received[0].descriptor.data1, 0x3C);
    EXPECT_EQ(received[0].value, 0x64);
}
