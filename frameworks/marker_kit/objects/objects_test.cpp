/*
 * Checks pooling, state resets, swarms and scene settings in small scenes written as inline text.
 * Each test loads its scene into its own driver, acts on components by method or message, and
 * compares the nodes or global settings afterwards. Where the outcome depends on time, it first
 * lets the driver wait.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/objects/initial_state.h"
#include "frameworks/marker_kit/objects/spawning.h"
#include "frameworks/marker_kit/objects/switching.h"
#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitObjects, ADespawnedObjectGoesBackToItsOwnPool) {
    Driver driver;
    loadWithTally(driver, R"(
- for name in [First, Second]:
    - $name:
        ObjectPool_G: {ObjectPrefab: Drop, ParentTransform: Store, PoolSize: 2, m_isStart: true}
        children: [Store]
- Tap: {ObjectPoolSpawner_G: {Pool: First, SpawnInterval: 1, m_isStart: true, others: ~}}
- prototypes:
    - Drop: {shape: sphere}
)");
    const Ref<Node> tap = driver.find("Tap");
    // Attempts come at 1, 2 and 3 seconds, but the pool holds two objects, so the third gets
    // nothing.
    driver.wait(3.5f);
    ASSERT_EQ(tap->childCount(), 2);
    driver.get<ObjectPool_G>("First")->DeSpawn(tap->child(0));
    EXPECT_EQ(tap->childCount(), 1);
    // The attempt at 4 seconds can succeed only if the object went back to `First`, which was
    // empty.
    driver.wait(1);
    EXPECT_EQ(tap->childCount(), 2);
}

TEST(KitObjects, ResetsRestoreTheStartAndOnlyOneObeysIgnoreInit) {
    Driver driver;
    loadWithTally(driver, R"(
- Content:
    InitalizeContent: {}
    GetInitState: {}
    children: [Shown, {Always: {active: false, IgnoreInit: {AllWays: true}}}]
)");
    driver.find("Shown")->hide();
    driver.get<GetInitState>()->resetInit();
    EXPECT_TRUE(driver.find("Shown")->active());
    EXPECT_TRUE(driver.find("Always")->active());
    // This one recorded the node as inactive and disregards `AllWays`, so it undoes what
    // `resetInit` did.
    driver.get<InitalizeContent>()->ResetContent();
    EXPECT_FALSE(driver.find("Always")->active());
}

TEST(KitObjects, CreaturesWobbleAndSceneSettingsComeBack) {
    Driver driver;
    loadWithTally(driver, R"(
- Swarm: {Swarm_G: {bird: Gull, birdsCount: 3, swarmRadius: 2}}
- Mood: {LightSettingChanger_G: "#102030", ShadowDistanceChange_G: 40}
- prototypes:
    - Gull:
        Animator: {Fly: {length: 1, then: NewAnim}, NewAnim: {length: 9, to: {Fly: AnimNum > 5}}}
        Bird_G: {speedY: 90, amplitudeY: 1}
)");
    Log::record();
    const Ref<Node> gull = driver.find("Swarm")->child(2);
    const Vec3 before = gull->position();
    // Taken before the click, to tell both the change and the return.
    const Color ambient = Environment::atmosphere().ambient;
    driver.find("Mood")->send("OnClick");
    driver.wait(2);
    EXPECT_NE(gull->position().y, before.y);
    EXPECT_EQ(Log::count("Bird anim: "), 3);
    EXPECT_NE(Environment::atmosphere().ambient, ambient);
    EXPECT_EQ(Quality::shadowDistance, 40);

    driver.find("Mood")->destroyNow();
    EXPECT_EQ(Environment::atmosphere().ambient, ambient);
    EXPECT_EQ(Quality::shadowDistance, 0);
}

}  // namespace vq::app::marker_kit
