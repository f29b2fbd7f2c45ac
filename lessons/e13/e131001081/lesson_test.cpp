/*
 * Plays the lesson through a driver that presents markers and taps or strokes objects by name. The
 * first test runs the three experiments in order and checks heights and needle directions after
 * fixed waits; the second checks that going back drops the step in progress. The waits have to
 * outlast the movements and narrations before them, so longer durations in the lesson can fail a
 * test.
 */
#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::e131001081 {

namespace {

void start(Driver& driver) {
    driver.launch("e131001081");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
}

void openExperiment(Driver& driver, const String& marker) {
    driver.marker(marker);
    // `Btn_Prev` is the sign that the experiment has opened; the marker is changed no sooner than
    // that.
    driver.until("Btn_Prev");
    driver.marker("-");
}

float clipHeight(Driver& driver) { return driver.find("Target")->localPosition().y; }

/// How far to the right the red end of a needle points, from -1 to 1.
float redEnd(Driver& driver, const String& needle) { return (driver.find(needle)->rotation() * Vec3::down).x; }

/// Slides the compass along its rail to the middle, past which it counts as brought to the magnet.
void slideTheCompassToTheMiddle(Driver& driver) {
    const Ref<Node> compass = driver.find("Obj_Move_Compass");
    const Vec3 at = compass->localPosition();
    const Vec3 from = Camera::main()->worldToScreen(compass->position());
    // The goal is x = 0 on the parent at the compass's own height and depth. Both ends are
    // projected because the stroke is given as an offset on the screen, which keeps it right for
    // another camera position.
    const Vec3 to = Camera::main()->worldToScreen(compass->parent()->toWorldPoint({0, at.y, at.z}));
    driver.stroke(compass, {(to - from).xy()});
}

}  // namespace

TEST(E131001081, PlaysAllThreeExperiments) {
    Driver driver;
    start(driver);
    openExperiment(driver, "Magic");
    driver.wait(1);
    EXPECT_LT(clipHeight(driver), 0.3f);
    driver.stroke("Obj_Magic_Magnetic", {Vec2(-120, -20)});
    driver.wait(2);
    EXPECT_GT(clipHeight(driver), 1.3f);
    driver.tap("Btn_Prev");

    openExperiment(driver, "MagneticForce");
    driver.until("Btn_Paper");
    // Paper has no text to wait for: `ResetMagicContents` enables its button from the start and
    // disables the others.
    const std::pair<const char*, const char*> plates[] = {
        {"Paper", ""}, {"Glass", "유리판 버튼을 선택해 보세요."}, {"Plastic", "아크릴판 버튼을 선택해 보세요."}};
    for (const auto& [plate, asked] : plates) {
        const String button = String("Btn_") + plate;
        if (*asked) {
            // While the narration asks for the next plate, its button waits; it is offered as the narration ends.
            driver.until(asked);
            driver.tapUnusable(button);
            EXPECT_FALSE(driver.isVisible(String("Obj_Magic_Sample_") + plate));
            driver.untilUsable(button);
            EXPECT_FALSE(driver.isVisible("UI_Mission_Des")) << "offered before the narration ended";
        }
        driver.tap(button);
        driver.wait(2);
        EXPECT_TRUE(driver.isVisible(String("Obj_Magic_Sample_") + plate));
        EXPECT_NEAR(clipHeight(driver), 1.55f, 0.1f);
    }
    driver.until("Btn_Mission_ForceResult");
    driver.tap("Btn_Mission_ForceResult");

    openExperiment(driver, "Compass");
    // The compass is brought to the magnet twice, and the red end has to point left the first time
    // and right the second.
    for (const float side : {-1.f, 1.f}) {
        driver.wait(4);
        EXPECT_NEAR(redEnd(driver, "Obj_Move_Compass_Pointer"), 0, 0.2f);
        slideTheCompassToTheMiddle(driver);
        driver.wait(3);
        EXPECT_NEAR(redEnd(driver, "Obj_Move_Compass_Pointer"), side, 0.1f);
    }
    driver.tap("Btn_Mission_CompassResult_1");
    // Nine taps cover stops 0 to 8 of the tour.
    for (int step = 0; step < 9; ++step) {
        driver.until("Img_Direction_Move_Hand");
        // Checked before this round's tap, so three taps are done and the needle stands at stop 2.
        if (step == 3) {
            EXPECT_NEAR(redEnd(driver, "Needle_0"), 1, 0.01f);  // beside the magnet: towards its south pole
        }
        driver.tap("Btn_Direction_Move");
    }
    driver.until("Btn_Mission_CompassResult");
    EXPECT_TRUE(driver.isVisible("Compass_7"));
    driver.tap("Btn_Mission_CompassResult");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001081, GoingBackDropsTheStepInProgress) {
    Driver driver;
    start(driver);
    openExperiment(driver, "MagneticForce");
    driver.until("Btn_Paper");
    driver.tap("Btn_Paper");
    driver.tap("Btn_Prev");
    // Long enough for the dropped step's next instruction to have appeared, had it still been
    // running.
    driver.wait(4.5f);
    EXPECT_FALSE(driver.isVisible("UI_Mission_Des"));

    openExperiment(driver, "Compass");
    driver.wait(2);
    slideTheCompassToTheMiddle(driver);
    driver.tap("Btn_Prev");
    openExperiment(driver, "Compass");
    // The slide had brought the compass to about x = 0, so a value below -1 shows that it was put
    // back.
    EXPECT_LT(driver.find("Obj_Move_Compass")->localPosition().x, -1);
}

}  // namespace vq::app::e131001081
