/*
 * Pins down how long the quit button lives across three scene loads. Its kept root survives the
 * change to another scene, which gets a button of its own, and coming back to the first scene
 * yields the first button again.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/lesson/quit.h"
#include "tools/drive/launcher.h"

namespace vq::app::marker_kit {

TEST(KitLesson, TheQuitButtonOutlivesItsLessonButServesNoOther) {
    Launcher::sceneText("- Empty", {"marker_kit"}, "e100000001");
    const Ref<C_UIBtnApplicationQuit> first = C_UIBtnApplicationQuit::Instance();
    EXPECT_EQ(first->node().name(), "_C_UIBtnApplicationQuit");
    EXPECT_TRUE(first->node().isKept());

    Launcher::sceneText("- Empty", {"marker_kit"}, "e100000002");
    // The reference still holds after the load, so the kept root was not destroyed with its scene.
    ASSERT_TRUE(first);
    const Ref<C_UIBtnApplicationQuit> second = C_UIBtnApplicationQuit::Instance();
    EXPECT_NE(second, first) << "the quit button of the lesson before";
    EXPECT_TRUE(second->node().isKept());
    EXPECT_TRUE(C_UIBtnApplicationQuit::IsInstance());

    Launcher::sceneText("- Empty", {"marker_kit"}, "e100000001");
    EXPECT_EQ(C_UIBtnApplicationQuit::Instance(), first);
}

}  // namespace vq::app::marker_kit
