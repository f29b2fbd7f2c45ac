/*
 * Drives the kit's button components through small scenes written as text, tapping real buttons
 * and checking what changed. One test runs a table of controls against the same scene and measures
 * where a node ends up; the other follows a texture, a fade and a saved screenshot.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitButtons, SmallControlsMoveAndScaleTheirTargets) {
    struct Case {
        const char* control;
        int clicks;
        Vec3 position;  // of "Tip", two seconds later; it starts at (0, 0, 1) below "Arm"
    };
    // "Tip" shows what happened to "Arm" above it: a quarter turn about y carries (0, 0, 1) to (1,
    // 0, 0), and a scale of 3 puts it at z = 3, even after a second click. Three clicks through
    // the ratios 1 and 2 end on 2. The four-second move is halfway to x = 4 after two seconds, and
    // "Lift" rises one unit a second, so a start at 5 gives 7.
    const Case cases[] = {
        {"ExportBtnRotate: {m_objTarget: Arm, m_vec3Rotate: [0, 90, 0]}", 1, {1, 0, 0}},
        {"AnimScale: {targets: Arm, toScale: 3}", 2, {0, 0, 3}},
        {"ScaleChanger_G: {m_targetOBJ: Arm, m_ratio: [1, 2], m_index: 0}, click: ScaleChanger_G.OnClick(1)",
         3,
         {0, 0, 2}},
        {"C_MoveToCamera: {m_objMove: Spot, m_objCamera: Arm}", 1, {4, 0, 1}},
        {"MoveToAnim_wendl: {m_objTarget: Spot, m_objCamera: Arm, m_fTargetTime: 4}", 1, {2, 0, 1}},
        {"SetParent_G: {m_targetParent: Spot, m_sourceSon: Tip, m_vec3Pos: [0, 1, 0]}", 1, {4, 1, 0}},
        {"TranslateMoveObj_G: {m_targetObj: Tip, m_posSet: [Arm, Spot], moveFloat: 0.2}, click: "
         "TranslateMoveObj_G.OnClick(7)",
         1,
         {4, 0, 0}},
        {"C_UIBtnPlayAnim: {m_objAnim: Arm, m_strName: Lift}", 1, {0, 2, 1}},
        {"StartSetTimeAnimator_G: {m_SourceAnimator: Arm, m_StateName: Lift, m_StartingTime: 5}", 1, {0, 7, 1}},
        {"AnimatorSetBool_G: {m_targetAnimator: Arm}", 1, {0, 2, 1}},
    };
    Driver driver;
    for (const Case& each : cases) {
        // The control's text lands inside the entry of "Go", so it can add further keys, such as a
        // click list, after its component.
        loadWithTally(driver, String(R"(
- Arm:
    Animator: {Idle: {rest: false}, Lift: {length: 10, keys: {y: [0, 10]}, when: boolEvent}}
    children: [{Tip: {position: [0, 0, 1]}}]
- Spot: {position: [4, 0, 0]}
- UI: {use: theme/canvas, children: [{Go: {use: icon_button, icon: play, )") +
                                  each.control + "}}]}");
        for (int click = 0; click < each.clicks; ++click) driver.tap("Go");
        driver.wait(2);
        EXPECT_LT(distance(driver.find("Tip")->position(), each.position), 0.15f) << each.control;
    }
}

TEST(KitButtons, TexturesToggleMaterialsFadeAndTheScreenIsSaved) {
    Driver driver;
    loadWithTally(driver, R"(
- Cube: {shape: cube, texture: 🍎}
- UI:
    use: theme/canvas
    children:
      - Look: {use: button, text: 바꾸기, ExportDrawTextureChange: {m_texTarget: 🍐, m_objTarget: Cube}, ExportAlphaCtrl: Cube}
      - Save: {use: button, text: 저장, anchor: bottom, ScreenShot_G: {}}
)");
    const auto cube = driver.get<MeshRenderer>("Cube");
    const Shared<Texture> apple = cube->texture();
    for (bool isChanged : {true, false}) {
        driver.tap("Look");
        // The alpha is compared exactly, so the fade has to be over by now.
        driver.wait(1.1f);
        EXPECT_EQ(cube->texture() != apple, isChanged);
        EXPECT_EQ(cube->color().a, isChanged ? 1 : 0);
    }

    // The saved file is named after the clock, so a fixed time makes its path predictable.
    DateTime::simulate({2019, 3, 5, 14, 7, 9});
    driver.tap("Save");
    // The capture waits for the end of a frame.
    driver.step();
    EXPECT_TRUE(Files::exists(Storage::path("gallery/ScreenShot/2019-03-05_14-07-09_1.png")));
}

}  // namespace vq::app::marker_kit
