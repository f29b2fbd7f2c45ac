#include <gtest/gtest.h>

#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::program_kit {
namespace {

TEST(ProgramKitSingletons, TheFirstManagerStaysAndALaterOneRemovesItsOwnObject) {
    Driver driver;
    driver.scene(R"(
- ProgramManager: {Frax_ProgramManager: {isStart: true}}
- Second: {Frax_ProgramManager: {}})",
                 {"program_kit"});
    const Ref<Frax_ProgramManager> kept = Frax_ProgramManager::Instance();
    EXPECT_EQ(kept->node().name(), "ProgramManager");
    EXPECT_TRUE(kept->isStart);
    driver.step();
    EXPECT_FALSE(findNode("Second"));
}

TEST(ProgramKitSingletons, AMissingManagerIsMadeOnANodeNamedAfterItsClass) {
    Driver driver;
    driver.scene("- Empty", {"program_kit"});
    const Ref<Frax_SceneManager> made = Frax_SceneManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->node().name(), "program_kit.Frax_SceneManager");
    EXPECT_EQ(Frax_SceneManager::Instance(), made);
    EXPECT_EQ(made->sceneKind, SCENE_KIND::Intro);
}

}  // namespace
}  // namespace vq::app::program_kit
