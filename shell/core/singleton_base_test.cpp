/*
 * Checks how `Instance` finds, makes and remembers a component, up to the shutdown and across the
 * scenes of two lessons.
 */
#include "shell/core/singleton_base.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tools/drive/launcher.h"
#include "tools/pack/compiler.h"

namespace vq::app::singleton_test {

class Keeper : public SingletonBase<Keeper> {};

TEST(SingletonBase, FindsOrMakesOneUntilTheApplicationQuits) {
    const Ref<Node> sleeping = Node::create("Sleeping");
    // Hidden, so the keeper on it must be passed over and a new one made.
    sleeping->hide();
    sleeping->add<Keeper>();
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made->node().name(), "singleton_test.Keeper");

    // Gone at once, so the next lookup has to search again.
    made->node().destroyNow();
    const Ref<Keeper> first = Node::create("First")->add<Keeper>();
    Node::create("Second")->add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    // The second lookup must not report the surplus keeper again.
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Log::count("There is more than one Keeper in the scene."), 1);

    World::shutDown();
    EXPECT_FALSE(Keeper::Instance());
}

TEST(SingletonBase, PassesOverWhatAnotherLessonKeptAlive) {
    const auto keeperIn = [](const String& code) {
        const Shared<Package> package =
            Package::fromBytes(pack::packScene(Launcher::repository(), code, "- Empty", {}));
        Scenes::load(package->scenePaths().first());
        package->unload();
        World::runFrame();
        // Carries this keeper into the next lesson's scene, where it must not be taken.
        Keeper::Instance()->node().keepAcrossScenes();
        return Keeper::Instance();
    };
    const Ref<Keeper> first = keeperIn("e100000001");
    EXPECT_NE(keeperIn("e100000002"), first);
    // Back in the first lesson, its kept keeper is in reach again.
    EXPECT_EQ(keeperIn("e100000001"), first);
}

}  // namespace vq::app::singleton_test
