#include "shell/core/unique_component.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "shell/core/singleton_base.h"
#include "tools/drive/launcher.h"

namespace vq::app::singleton_test {

void enterLesson(const String& code) { Launcher::sceneText("- Empty", {}, code); }

class Keeper : public SingletonBase<Keeper> {};

TEST(SingletonBase, FindsOrMakesOneUntilTheApplicationQuits) {
    const Ref<Node> sleeping = Node::create("Sleeping");
    sleeping->hide();
    sleeping->add<Keeper>();
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made->node().name(), "singleton_test.Keeper");

    made->node().destroyNow();
    const Ref<Keeper> first = Node::create("First")->add<Keeper>();
    Node::create("Second")->add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(Log::count("There is more than one Keeper in the scene."), 1);

    World::shutDown();
    EXPECT_FALSE(Keeper::Instance());
}

TEST(SingletonBase, PassesOverWhatAnotherLessonKeptAlive) {
    const auto keeperIn = [](const String& code) {
        enterLesson(code);
        Keeper::Instance()->node().keepAcrossScenes();
        return Keeper::Instance();
    };
    const Ref<Keeper> first = keeperIn("e100000001");
    EXPECT_NE(keeperIn("e100000002"), first);
    EXPECT_EQ(keeperIn("e100000001"), first);
}

class Sleeper : public UniqueComponent<Sleeper, SingletonRules{.includeInactive = true, .home = "@{name}"}> {};
class Absent : public UniqueComponent<Absent, SingletonRules{.home = "", .reportMissing = true}> {};
class Claimer : public UniqueComponent<Claimer, SingletonRules{.keepAcrossScenes = Keep::WhenClaimed,
                                                               .duplicate = Duplicate::RemovesItself}> {
    void wake() override { claimInstance(); }
};
class Remover : public UniqueComponent<Remover, SingletonRules{.duplicate = Duplicate::RemovesItsObject}> {
    void wake() override { claimInstance(); }
};
class Reached : public UniqueComponent<Reached, SingletonRules{.keepAcrossScenes = Keep::WhenReached}> {};

TEST(UniqueComponent, FindsMakesAndKeepsAsItsRulesSay) {
    const Ref<Node> sleeping = Node::create("Sleeping");
    sleeping->hide();
    const Ref<Sleeper> asleep = sleeping->add<Sleeper>();
    EXPECT_EQ(Sleeper::Instance(), asleep) << "one on an inactive object counts";
    EXPECT_FALSE(Absent::Instance());
    EXPECT_EQ(Log::count("Absent이 씬에 존재하지않음"), 1);
    sleeping->destroyNow();
    EXPECT_EQ(Sleeper::Instance()->node().name(), "@Sleeper");

    const Ref<Claimer> first = Node::create("First")->add<Claimer>();
    const Ref<Node> second = Node::create("Second");
    second->add<Claimer>();
    EXPECT_FALSE(second->get<Claimer>()) << "a second one removes itself and leaves its object";
    EXPECT_TRUE(first->node().isKept());
    EXPECT_EQ(Log::count("Duplicated UniqueComponent <"), 1);

    Node::create("A")->add<Remover>();
    const Ref<Node> other = Node::create("B");
    other->add<Remover>();
    World::runFrame();
    EXPECT_FALSE(other) << "a second one removes its object";

    const Ref<Reached> reached = Reached::Instance();
    EXPECT_TRUE(reached->node().isKept()) << "kept as soon as it is the instance";
}

TEST(UniqueComponent, NeitherFindsNorYieldsToWhatAnotherLessonKept) {
    enterLesson("e100000001");
    const Ref<Reached> reached = Reached::Instance();
    const Ref<Claimer> claimer = Node::create("Claimer")->add<Claimer>();
    const Ref<Sleeper> sleeper = Sleeper::Instance();
    sleeper->node().keepAcrossScenes();

    enterLesson("e100000002");
    ASSERT_TRUE(reached && claimer && sleeper);
    EXPECT_NE(Reached::Instance(), reached);
    EXPECT_NE(Sleeper::Instance(), sleeper);
    const Ref<Node> own = Node::create("Own");
    own->add<Claimer>();
    EXPECT_TRUE(own->get<Claimer>()) << "no duplicate of what another lesson kept";
    EXPECT_EQ(Claimer::Instance(), own->get<Claimer>());
    EXPECT_FALSE(Absent::Instance());

    enterLesson("e100000001");
    EXPECT_EQ(Reached::Instance(), reached);
    EXPECT_EQ(Claimer::Instance(), claimer);
}

}  // namespace vq::app::singleton_test
