#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "lessons/m23/m232001085/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001085 {

namespace {

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

Ref<ProgressBar> chargeOf(Driver& driver) { return driver.get<ProgressBar>("UI_ProgressBar"); }

void expectViewAt(Vec3 position) {
    const Vec3 at = Camera::main()->node().position();
    EXPECT_NEAR((at - position).length(), 0, 1e-4f) << formatText("{0}", at);
}

/// From the title through the card and the alarm to the mission menu.
void toLobby(Driver& driver) {
    driver.launch("m232001085");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.marker("Generator");
    driver.until("Btn_GoMain");
    driver.tap("Btn_GoMain");
    driver.until("UI_MissionMenu");
}

/// Whole clockwise turns of a finger on the wheel in one press, round a hexagon whose corners lie straight above and
/// below the middle, and on a sixth of a turn.
void turnWheel(Driver& driver, int turns) {
    std::vector<Vec2> moves = {Vec2(0, 110)};
    for (int n = 0; n < turns; ++n) {
        for (Vec2 move : {Vec2(95, -55), Vec2(0, -110), Vec2(-95, -55), Vec2(-95, 55), Vec2(0, 110), Vec2(95, 55)}) {
            moves.push_back(move);
        }
    }
    moves.push_back(Vec2(95, -55));  // a sixth more, so that float sums reach each whole turn
    driver.stroke("Img_Wheel", moves);
}

/// The result popup's close, then the next door's chime back to the menu.
void closeResult(Driver& driver, const String& popup) {
    driver.tap(popup + "/Window/Btn_Close");
    driver.until("UI_MissionMenu");
    EXPECT_EQ(state(), ContentStates::LOBBY);
}

}  // namespace

TEST(M232001085, ThreeMachinesChargeTheGaugeUntilTheFinalPopupAndTheExit) {
    Driver driver;
    driver.launch("m232001085");
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("UI_Intro_Step1");
    EXPECT_EQ(state(), ContentStates::RECOGNITION);
    EXPECT_TRUE(driver.isVisible("Btn_Close") && driver.isVisible("Btn_ScreenCapture"));
    driver.wait(6);  // the first narration ends, and still no card
    EXPECT_TRUE(driver.isVisible("UI_Intro_Step1"));
    EXPECT_FALSE(driver.isVisible("UI_Siren"));

    driver.marker("Generator");
    driver.until("Btn_GoMain");
    EXPECT_FALSE(driver.isVisible("UI_Intro_Step1"));
    const Ref<Image> siren = driver.get<Image>("UI_Siren");
    float faintest = 1, strongest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        driver.step();
        faintest = std::min(faintest, siren->color.a);
        strongest = std::max(strongest, siren->color.a);
    }
    EXPECT_LT(faintest, 0.05f);  // it pulses
    EXPECT_GT(strongest, 0.35f);
    driver.marker("-");
    driver.marker("Generator");
    driver.tap("Btn_GoMain");
    driver.until("UI_MissionMenu");
    EXPECT_FALSE(driver.isVisible("UI_Siren"));
    for (const char* mark : {"Check_1", "Check_2", "Check_3"}) EXPECT_FALSE(driver.isVisible(mark));

    // The foot pad: every press charges, less as the gauge fills.
    driver.tap("Btn_Mission3");
    driver.until("UI_Game_Intro");
    EXPECT_FALSE(driver.isVisible("Btn_InteractionMission3"));
    driver.until("Btn_InteractionMission3");
    EXPECT_FALSE(driver.isVisible("UI_Game_Intro"));
    const auto charge = chargeOf(driver);
    driver.tap("Btn_InteractionMission3");
    EXPECT_FLOAT_EQ(charge->GetProgressValue(), 0.015f);
    int presses = 1;
    while (!charge->IsFullCharge() && presses < 200) {
        driver.tap("Btn_InteractionMission3");
        ++presses;
    }
    EXPECT_EQ(presses, 143);
    EXPECT_FALSE(driver.isVisible("Btn_InteractionMission3"));
    EXPECT_FALSE(driver.isVisible("Btn_ReturnLobby"));
    // The view glides to the door, which opens before the result shows.
    const Ref<Node> hinge = driver.find("Door/Hinge");
    driver.waitFor([&] { return hinge->localEuler().y > 90; }, "the door opens", 5);
    EXPECT_FALSE(driver.isVisible("UI_Result3"));
    EXPECT_GT(Camera::main()->node().position().x, -4.7f);
    driver.until("UI_Result3");
    expectViewAt(Vec3(0, 0, -20));
    EXPECT_TRUE(driver.isVisible("GameCheck_3"));
    closeResult(driver, "UI_Result3");
    EXPECT_TRUE(driver.isVisible("Check_3"));
    EXPECT_FALSE(driver.get<Button>("Btn_Mission3")->interactable);
    EXPECT_FALSE(driver.isVisible("Door"));

    // The water mill: the handle held high turns the mill fast and fills the gauge in time.
    driver.tap("Btn_Mission2");
    driver.until("Btn_ReturnLobby");
    const Ref<Node> handle = driver.find("Watermill/Handle");
    const Ref<Node> mill = driver.find("Watermill/Mill");
    EXPECT_NEAR(handle->position().y, DragHandle::minHeight, 1e-4f);
    const Vec3 millAtStart = mill->localEuler();
    // Held high: above the handle, near the top of the screen.
    const Vec2 high(Camera::main()->worldToScreen(handle->position()).x, Screen::height() * 0.97f);
    driver.dragViaPoints("Watermill/Handle", {{high, 0.5f}});
    EXPECT_GT(handle->position().y, 1.97f);
    const auto water = driver.get<Particles>("WaterMill_Particle");
    EXPECT_GT(water->lifetime.min, 0.42f);
    EXPECT_TRUE(water->isEmitting());
    EXPECT_NE(mill->localEuler(), millAtStart);
    for (int hold = 0; hold < 40 && !charge->IsFullCharge(); ++hold) {
        driver.dragViaPoints("Watermill/Handle", {{high, 0.3f}});
    }
    EXPECT_TRUE(charge->IsFullCharge());
    EXPECT_FALSE(water->isEmitting());
    driver.until("UI_Result2");
    closeResult(driver, "UI_Result2");
    EXPECT_TRUE(driver.isVisible("Check_2") && driver.isVisible("Check_3"));

    // The crank: each whole turn of the wheel on the screen charges once, and the crank turns with it.
    driver.tap("Btn_Mission1");
    driver.until("Img_Wheel");
    const Ref<Node> crank = driver.find("InteractionMission1/Axle/Crank");
    turnWheel(driver, 3);
    EXPECT_NEAR(charge->GetProgressValue(), 3 * 0.032f, 1e-5f);
    EXPECT_GT(driver.get<SteeringWheel>("Crank")->GetAngle(), 3 * 360 - 1);
    // 74 turns are more than the driver's finger draws in 30 seconds: start the last one near the top.
    charge->SetProgressValue(0.998f);
    turnWheel(driver, 1);
    EXPECT_TRUE(charge->IsFullCharge());
    EXPECT_FALSE(driver.isVisible("Img_Wheel"));
    driver.until("UI_Result1");
    EXPECT_NE(crank->localEuler(), Vec3());
    driver.tap("UI_Result1/Window/Btn_Close");
    driver.until("UI_ResultAll");
    EXPECT_FALSE(driver.isVisible("UI_ProgressBar"));
    driver.tap("UI_ResultAll/Window/Btn_Close");
    driver.until("UI_MissionMenu");
    for (const char* mark : {"Check_1", "Check_2", "Check_3"}) EXPECT_FALSE(driver.isVisible(mark));
    for (const char* button : {"Btn_Mission1", "Btn_Mission2", "Btn_Mission3"}) {
        EXPECT_TRUE(driver.get<Button>(button)->interactable) << button;
    }

    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Buttons/Btn_Yes");
    driver.untilScene("Main");
}

TEST(M232001085, ATimedOutMissionStartsAgainFromItsIntro) {
    Driver driver;
    toLobby(driver);
    driver.tap("UI_MissionMenu/Window/Btn_Machine");
    driver.until("UI_MachineView");
    driver.tap("Btn_CloseView");
    EXPECT_FALSE(driver.isVisible("UI_MachineView"));

    // The handle left low: 0.015 a second cannot fill the gauge in 30 seconds.
    driver.tap("Btn_Mission2");
    driver.until("Btn_ReturnLobby");
    EXPECT_EQ(driver.text("Timer"), "30초");
    driver.wait(1.2f);
    EXPECT_NE(driver.text("Timer"), "30초");
    driver.tap("UI_GameUI/Btn_Machine");
    driver.until("UI_MachineView");
    driver.tap("Btn_CloseView");
    driver.until("UI_Failed2", 32);
    EXPECT_NEAR(chargeOf(driver)->GetProgressValue(), 0.43f, 0.03f);
    EXPECT_EQ(driver.text("Timer"), "0초");
    EXPECT_FALSE(driver.isVisible("Btn_ReturnLobby"));
    expectViewAt(Vec3(0, 0, -20));
    driver.tap("UI_Failed2/Window/Btn_Close");
    driver.until("UI_Game_Intro");
    EXPECT_EQ(driver.text("Timer"), "30초");
    EXPECT_FLOAT_EQ(chargeOf(driver)->GetProgressValue(), 0);
    EXPECT_EQ(state(), ContentStates::MISSION_02);

    // No in the exit panel leaves the game running.
    driver.until("Btn_ReturnLobby");
    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Buttons/Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    EXPECT_EQ(state(), ContentStates::MISSION_02);
    // Back to the menu leaves the view where the game put it.
    driver.tap("Btn_ReturnLobby");
    driver.until("UI_MissionMenu");
    expectViewAt(Vec3(-10.219f, 0.919f, -14.875f));
    EXPECT_FALSE(driver.isVisible("Watermill/Handle"));
    driver.tap("Btn_Mission1");
    driver.until("Img_Wheel");
    driver.tap("Btn_ReturnLobby");
    driver.until("UI_MissionMenu");
    expectViewAt(Vec3(0, 0, -20));
}

TEST(M232001085, TheGaugeClampsAndDrainsFastestInItsMiddleBand) {
    Driver driver;
    driver.launch("m232001085");
    const auto gauge = chargeOf(driver);
    gauge->SetProgressValue(-0.5f);
    EXPECT_EQ(gauge->GetProgressValue(), 0);
    gauge->SetProgressValue(1.2f);
    EXPECT_EQ(gauge->GetProgressValue(), 1);
    EXPECT_TRUE(gauge->IsFullCharge() && !gauge->isStart);
    gauge->AddProgressValue(-2);
    EXPECT_EQ(gauge->GetProgressValue(), 0);
    EXPECT_TRUE(gauge->IsFullCharge());  // until the reset
    gauge->Reset();
    EXPECT_FALSE(gauge->IsFullCharge());

    gauge->SetCurrentMinusRange({0.5f, 0.85f});
    gauge->SetCurrentMinusValue(0.01f);
    struct Case {
        float from, to;
        bool running = true;
    };
    for (const Case& c :
         {Case{0.6f, 0.57f}, Case{0.9f, 0.88f}, Case{0.4f, 0.39f}, Case{0.005f, 0}, Case{0.6f, 0.6f, false}}) {
        gauge->SetProgressValue(c.from);
        gauge->isStart = c.running;
        gauge->CheckMinusValue();
        EXPECT_NEAR(gauge->GetProgressValue(), c.to, 1e-5f) << c.from;
    }
}

// The water mill's view stands still: its hint to pull the handle lay half past the screen's left edge on a 4:3
// tablet and on a 16:10 one, where the view is narrower, and then over the top of the mill and the water falling on it.
TEST(M232001085, TheWaterMillsHintLiesWholeOnTheScreenClearOfTheMill) {
    onEachScreen({{1024, 768}, {1280, 720}, {1600, 1000}, {2340, 1080}}, [](Driver& driver, int, int) {
        toLobby(driver);
        driver.tap("Btn_Mission2");
        driver.until("Btn_ReturnLobby");
        driver.until("Watermill/Hint");
        bool drawn = false;
        for (const Ref<Graphic>& graphic : driver.find("Watermill/Hint")->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                if (shape.alpha <= 0.05f) continue;
                drawn = true;
                const Rect &screen = shape.picture, &whole = shape.whole;
                EXPECT_TRUE(whole.x >= screen.x - 2 && whole.max().x <= screen.max().x + 2 && whole.y >= screen.y - 2 &&
                            whole.max().y <= screen.max().y + 2)
                    << graphic->node().path() << " runs past the screen's edge";
            }
        }
        EXPECT_TRUE(drawn);
        const std::optional<Rect> hint = Sight::screenArea(*driver.find("Watermill/Hint/Plate"));
        const std::optional<Rect> mill = Sight::screenArea(*driver.find("Watermill/Mill"));
        ASSERT_TRUE(hint && mill);
        EXPECT_FALSE(hint->overlaps(*mill)) << "the hint covers the mill";
    });
}

// In the water mill's view the pool that the mill's water falls into ran past the screen's foot, only its far edge
// showing: the mill stands farther off, its pool whole on the screen and clear of the button back to the missions,
// and the hint to pull the handle clear of the lamp of the generator's line.
TEST(M232001085, TheWaterMillsPoolShowsWholeClearOfTheButton) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toLobby(driver);
        driver.tap("Btn_Mission2");
        driver.until("Btn_ReturnLobby");
        Sight::lookAgain();
        for (const char* part : {"InteractionMission2/Pool", "Watermill/Mill", "Watermill/Tank"})
            EXPECT_EQ(modelsOutsideTheScreen(*driver.find(part)), List<String>{});
        const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
        EXPECT_FALSE(area("InteractionMission2/Pool").overlaps(area("Btn_ReturnLobby"))) << "the pool under the button";
        EXPECT_FALSE(area("Watermill/Hint/Plate").overlaps(area("ElectricLine/Lamp"))) << "the hint over the lamp";
    });
}

// In each mission the lamp at the end of the generator's line shows whole, clear of the charge gauge and the timer
// along the top of the view, where it hung over the door under the gauge.
TEST(M232001085, TheLinesLampStandsClearOfTheGaugeInEachMission) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        toLobby(driver);
        for (const char* mission : {"Btn_Mission1", "Btn_Mission2", "Btn_Mission3"}) {
            SCOPED_TRACE(mission);
            driver.tap(mission);
            driver.until("Btn_ReturnLobby");
            const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
            const Rect lamp = area("ElectricLine/Lamp");
            EXPECT_TRUE(driver.isVisible("ElectricLine/Lamp"));
            EXPECT_TRUE(Rect::between(Vec2(0, 0), Screen::size()).contains(lamp.center()));
            EXPECT_FALSE(lamp.overlaps(area("UI_ProgressBar"))) << "under the gauge";
            EXPECT_FALSE(lamp.overlaps(area("UI_GameUI"))) << "under the timer";
            driver.tap("Btn_ReturnLobby");
            driver.until("UI_MissionMenu");
        }
    });
}

// In the crank's and the foot pad's missions the generator stands clear of the wheel and the button at the foot of the
// view's right, from a 4:3 tablet to a wide phone, where the wheel and the button were drawn over it.
TEST(M232001085, TheGeneratorStandsClearOfTheMissionsControls) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        toLobby(driver);
        for (const auto& [mission, control] : {std::pair{"Btn_Mission1", "Btn_InteractionMission1"},
                                               std::pair{"Btn_Mission3", "Btn_InteractionMission3"}}) {
            SCOPED_TRACE(mission);
            driver.tap(mission);
            driver.until("Btn_ReturnLobby");
            const std::optional<Rect> over = Sight::screenArea(*driver.find(control));
            ASSERT_TRUE(over);
            for (const char* part : {"Generator/Body", "Generator/Coil", "Generator/Gauge"}) {
                const std::optional<Rect> seen = Sight::screenArea(*driver.find(part));
                ASSERT_TRUE(seen) << part;
                EXPECT_FALSE(seen->overlaps(*over)) << part << " under " << control;
            }
            driver.tap("Btn_ReturnLobby");
            driver.until("UI_MissionMenu");
        }
    });
}

// On the screen of a phone or a wide tablet the generator stands whole in the view of the crank and of the foot pad,
// where in the crank's view its coil ran past the right edge.
TEST(M232001085, TheGeneratorStandsWholeOnAWideScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        toLobby(driver);
        for (const char* mission : {"Btn_Mission1", "Btn_Mission3"}) {
            SCOPED_TRACE(mission);
            driver.tap(mission);
            driver.until("Btn_ReturnLobby");
            for (const char* part : {"Generator/Body", "Generator/Coil", "Generator/Gauge"})
                EXPECT_EQ(modelsOutsideTheScreen(*driver.find(part)), List<String>{});
            driver.tap("Btn_ReturnLobby");
            driver.until("UI_MissionMenu");
        }
    });
}

// The water mill's view, which stands farther back and higher than the others, sees the plant's wall up to the top of
// the screen, where a band of the desk behind showed over the wall's top and at its right end.
TEST(M232001085, TheWaterMillsViewSeesThePlantsWallUpToTheTop) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toLobby(driver);
        driver.tap("Btn_Mission2");
        driver.until("Btn_ReturnLobby");
        DrawnRecord::survey();
        List<Rect> walls;
        for (const char* wall : {"Door/Wall_L", "Door/Wall_R", "Door/Wall_Top"}) {
            for (const DrawnShape& shape : DrawnRecord::of(*driver.get<MeshRenderer>(wall))) walls.add(shape.area);
        }
        for (const float x : {0.5f, width / 2.0f, width - 0.5f}) {
            const Vec2 point(x, height - 0.5f);
            bool covered = false;
            for (const Rect& wall : walls) covered = covered || wall.contains(point);
            EXPECT_TRUE(covered) << formatText("the top of the screen at x = {0} shows what lies beyond the wall", x);
        }
    });
}

// Every corner of each machine's view shows the plant, its floor reaching the wall however wide the screen, where on a
// phone's screen a wedge of the desk behind showed at the foot of the wall in the water mill's view.
TEST(M232001085, EachMachinesViewShowsThePlantToItsEdges) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toLobby(driver);
        for (const char* mission : {"Btn_Mission1", "Btn_Mission2", "Btn_Mission3"}) {
            SCOPED_TRACE(mission);
            driver.tap(mission);
            driver.until("Btn_ReturnLobby");
            List<Bounds> plant;
            for (const Ref<MeshRenderer>& part : driver.find("GameObjects")->getAllInChildren<MeshRenderer>())
                plant.add(part->bounds());
            for (int row = 0; row <= 48; ++row) {
                for (int column = 0; column <= 48; ++column) {
                    const Vec2 point(0.5f + (width - 1) * column / 48.0f, 0.5f + (height - 1) * row / 48.0f);
                    const Ray ray = Camera::main()->screenRay(point);
                    bool seen = false;
                    for (const Bounds& part : plant) seen = seen || part.raycast(ray).has_value();
                    EXPECT_TRUE(seen) << formatText("the screen at {0} shows what lies beyond the plant", point);
                }
            }
            driver.tap("Btn_ReturnLobby");
            driver.until("UI_MissionMenu");
        }
    });
}

// The hall behind the door keeps behind the plant's wall, where the front edge of its ceiling stood out of the wall and
// drew a grey band along the top of the water mill's view.
TEST(M232001085, TheHallKeepsBehindThePlantsWall) {
    Driver driver;
    toLobby(driver);
    driver.tap("Btn_Mission2");
    driver.until("Btn_ReturnLobby");
    const float wall = driver.get<MeshRenderer>("Door/Wall_R")->bounds().min().x;
    for (const Ref<MeshRenderer>& part : driver.find("Door")->getAllInChildren<MeshRenderer>()) {
        if (!part->node().name().starts_with("Hall_")) continue;
        EXPECT_GE(part->bounds().min().x, wall - 1e-3f) << part->node().name() << " stands out of the wall";
    }
}

// The catalogue's previews draw the crank, the water mill and the foot pad beside the generator, where a gear, a drop
// of water and a foot stood for them.
TEST(M232001085, ThePreviewsDrawTheThreeMachines) {
    Driver driver;
    expectDrawnPreviews(driver, "m232001085", 3, {{0, ""}, {1, ""}, {2, ""}});
}

// The mission menu's buttons show the crank, the water mill and the foot pad drawn, and the machine's view the magnet
// turning in the coil that lights a lamp, where a gear, a drop of water, a foot and emoji of a magnet, a loop and a
// bulb stood for them.
TEST(M232001085, TheMenuAndTheMachinesViewDrawTheirPictures) {
    Driver driver;
    toLobby(driver);
    const auto expectDrawn = [&](const String& picture) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(driver.isVisible(picture));
        const Shared<Texture> drawing = driver.get<Image>(picture)->sprite();
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->emoji, "");
        EXPECT_FALSE(drawing->draw.empty());
    };
    for (const char* button : {"Btn_Mission1", "Btn_Mission2", "Btn_Mission3"})
        expectDrawn(String(button) + "/Picture");
    driver.tap("UI_MissionMenu/Window/Btn_Machine");
    driver.until("UI_MachineView");
    expectDrawn("UI_MachineView/Window/Picture");
}

TEST(M232001085, TheHandleSinksBackWhenLetGoAndStaysWithinItsRange) {
    Driver driver;
    toLobby(driver);
    driver.tap("Btn_Mission2");
    const Ref<Node> handle = driver.find("Watermill/Handle");
    driver.until("Btn_ReturnLobby");
    driver.dragViaPoints("Watermill/Handle", {{Vec2(400, 1400), 0.1f}});
    const float top = handle->position().y;
    EXPECT_LE(top, DragHandle::maxHeight);
    EXPECT_GT(top, DragHandle::maxHeight - 0.2f);
    driver.wait(0.5f);
    EXPECT_LT(handle->position().y, top - 0.05f);
    driver.wait(10);
    EXPECT_LE(handle->position().y, DragHandle::minHeight);
    EXPECT_GT(handle->position().y, DragHandle::minHeight - 0.005f);
    const auto water = driver.get<Particles>("WaterMill_Particle");
    EXPECT_NEAR(water->lifetime.min, 0.42f, 1e-4f);
    EXPECT_FLOAT_EQ(water->fadingVelocity.x, 28);
}

}  // namespace vq::app::m232001085

namespace vq::app::m232001085 {

TEST(M232001085, ADragSidewaysTurnsTheObjectHalfADegreeAPixelWhereDraggingIsOn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -5]}
- Spinner: {shape: cube, size: 1, position: [-1.5, 0, 0]}
- Still: {shape: cube, size: 1, position: [1.5, 0, 0]}
)");
    driver.find("Spinner")->add<DragRotate>()->canDrag = true;
    driver.find("Still")->add<DragRotate>();
    driver.find("Still")->add<DragObject>();
    const auto middle = [](const String& name) {
        const Vec3 at = Camera::main()->worldToScreen(findNode(name)->position());
        return Vec2(at.x, at.y);
    };
    const Vec2 from = middle("Spinner");
    driver.dragViaPoints("Spinner", {{from - Vec2(100, 0), 2}});
    // Half a degree for each pixel left of where the press began, eased there while the finger rests.
    const float pressedAt = driver.get<DragRotate>("Spinner")->beginPosition.x;
    EXPECT_GT(pressedAt - (from.x - 100), 80);
    EXPECT_NEAR(driver.find("Spinner")->localEuler().y, 0.5f * (pressedAt - (from.x - 100)), 0.5f);
    const auto still = driver.get<DragRotate>("Still");
    EXPECT_NEAR((still->beginPosition - from).length(), 0, 30);  // a press anywhere counts as its beginning
    EXPECT_NEAR(driver.find("Still")->localEuler().y, 0, 1e-3f);
    EXPECT_NEAR((driver.get<DragObject>("Still")->beginPosition - still->beginPosition).length(), 0, 1e-3f);
}

}  // namespace vq::app::m232001085
