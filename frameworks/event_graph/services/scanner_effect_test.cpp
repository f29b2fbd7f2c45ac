/*
 * Drives a small story scene through a scan and checks which markers are pinged and how often the
 * following event runs. The crate spawned by that event serves as the counter: exactly one means
 * that the scan ended its event once.
 */
#include <gtest/gtest.h>

#include "frameworks/event_graph/game_event_player.h"
#include "frameworks/event_graph/services/scanner_effect.h"
#include "tools/drive/driver.h"

namespace vq::app::event_graph {
namespace {

class Scanner : public testing::Test {
protected:
    /// A scanner at the origin, markers at 1 and 20 units, and a scan of `reach` that drops a crate when it ends.
    void play(const String& reach) {
        driver.scene(R"(
- Eye: {Camera: {}, ScannerEffect: {ScannerOrigin: ., EffectMaterial: {shader: ScanWave}}}
- for name, z in [[Near, 1], [Far, 20]]:
    - $name: {z: $z, Animator: {parameters: {isPing: false}}, Scannable: {UIAnim: .}}
- prototypes: [Crate]
- Story:
    use: story
    children:
      - Scan: {use: event, when: Trigger_Start, does: {Action_ScanRader: {scanner: Eye, scanMaxDistance: )" +
                         reach + R"(}}, then: Drop}
      - Drop: {use: event, does: {Action_SpawnObject: {prefab: Crate}}}
)",
                     {"event_graph"});
    }
    static int crates() {
        // Matches part of the name, so an addition to a spawned copy's name does not matter.
        return findAllNodes().where([](Ref<Node> node) { return contains(node->name(), "Crate"); }).size();
    }
    bool isPinged(const char* name) { return driver.get<Animator>(name)->getBool("isPing"); }

    Driver driver;
};

TEST_F(Scanner, TheWavePingsWhatItReachesAndEndsItsEventOnce) {
    play("10");
    // At 50 units a second the wave is about 2.5 units out: past Near at 1, but short of its reach
    // of 10.
    driver.wait(0.05f);
    EXPECT_TRUE(isPinged("Near"));
    EXPECT_EQ(crates(), 0);
    // The scan needs about 0.2 s for 10 units, so it is over by now.
    driver.wait(0.5f);
    EXPECT_TRUE(isPinged("Near")) << "pings stay after a scan";
    EXPECT_FALSE(isPinged("Far"));
    EXPECT_EQ(crates(), 1);
}

TEST_F(Scanner, ASkippedScanClearsItsPingsAndStartsTheNextEventsOnce) {
    // This reach would take 20 s, so within the test only the skip can end the scan.
    play("1000");
    driver.wait(0.1f);
    ASSERT_TRUE(isPinged("Near"));
    driver.get<GameEvent>("Scan")->SkipEvent(true);
    // A wave still running would cover 50 more units in this second and ping Far at 20.
    driver.wait(1);
    EXPECT_FALSE(isPinged("Near"));
    EXPECT_FALSE(isPinged("Far"));
    EXPECT_EQ(crates(), 1);
}

}  // namespace
}  // namespace vq::app::event_graph
