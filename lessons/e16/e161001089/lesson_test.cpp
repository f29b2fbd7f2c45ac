#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e16/e161001089/ui_canvas.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001089 {

namespace {

using state_lesson::tapWhenEnabled;

void openMenu(Driver& driver) {
    driver.launch("e161001089");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Gas");
    driver.until("UI_Menu", 60);
}

/// From the menu, the gas's flask chosen and the water, the powder and the liquid put in.
void startTheGas(Driver& driver, const char* gas) {
    openMenu(driver);
    tapWhenEnabled(driver, gas);
    driver.waitFor([&] { return driver.get<ObjectTouch>("TriAngleFlask")->isButtonEnabled; }, "the flask", 60);
    driver.tap("TriAngleFlask");
    tapWhenEnabled(driver, "Btn_Water");
    tapWhenEnabled(driver, "Btn_Garu");
    tapWhenEnabled(driver, "Btn_Element");
}

/// From the menu to the oxygen experiment, its flask set up.
void toTheOxygenFlask(Driver& driver) {
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_O2");
    driver.waitFor([&] { return driver.get<ObjectTouch>("TriAngleFlask")->isButtonEnabled; }, "the flask", 60);
    driver.tap("TriAngleFlask");
}

/// Whether the eye's line to the middle of the turned-over vessel's mouth, at its own foot, meets a face of it there,
/// facing either way, as a lid seen through clear glass is.
bool facesAcrossTheMouth(Node& vessel) {
    const Ref<MeshRenderer> renderer = vessel.get<MeshRenderer>();
    const Mesh& mesh = *renderer->sharedMesh();
    const Bounds bounds = renderer->localBounds();
    const Vec3 mouth(bounds.center.x, bounds.min().y, bounds.center.z);
    const Vec3 eye = vessel.toLocalPoint(Camera::main()->node().position());
    const Ray ray(eye, mouth - eye);
    const float reach = (mouth - eye).length();
    for (const List<int>& corners : mesh.subMeshes) {
        for (int i = 0; i + 2 < int(corners.size()); i += 3) {
            const std::optional<float> distance = meetsTriangle(
                ray, mesh.vertices[corners[i]], mesh.vertices[corners[i + 1]], mesh.vertices[corners[i + 2]], true);
            if (distance && std::abs(*distance - reach) <= 0.02f * bounds.size.y) return true;
        }
    }
    return false;
}

float gasFill() { return models().Stage_4_InBottle->get<Renderer>()->sharedMaterial()->getFloat("_Ani"); }

}  // namespace

TEST(E161001089, MakesOxygenAndWatchesTheIncenseGlowGrow) {
    Driver driver;
    toTheOxygenFlask(driver);

    tapWhenEnabled(driver, "Btn_Water");
    driver.wait(4);
    EXPECT_GT(driver.find("WaterFlask")->localScale().y, 0.5f);
    driver.until("Btn_Garu", 30);
    EXPECT_EQ(driver.text("Btn_Garu"), "이산화 망가니즈");
    driver.tap("Btn_Garu");

    // The warning of the peroxide comes first, then its button.
    driver.until("Img_Warning", 10);
    driver.until("Btn_Element", 30);
    EXPECT_EQ(driver.text("Btn_Element"), "묽은 과산화 수소 넣기");
    driver.tap("Btn_Element");
    driver.waitFor([&] { return driver.get<ObjectTouch>("Stage_4_Clip")->isButtonEnabled; }, "the clamp", 60);
    EXPECT_FLOAT_EQ(gasFill(), 0.2f);
    driver.tap("Stage_4_Clip");
    driver.until("UI_Step3_Warning", 30);
    driver.wait(6);
    EXPECT_GT(gasFill(), 0.3f);
    EXPECT_LT(gasFill(), 0.7f);

    driver.until("UI_CharacterMenu", 60);
    EXPECT_FALSE(driver.isVisible("Btn_CO2Water"));
    tapWhenEnabled(driver, "Btn_Character");
    tapWhenEnabled(driver, "Btn_Hyang");
    const Ref<Node> glow = driver.find("Stage_5_Fire1");
    driver.wait(2.5f);
    const float before = glow->localScale().x;
    driver.wait(2);
    EXPECT_GT(glow->localScale().x, before);
    driver.until("UI_CharacterMenu", 60);

    tapWhenEnabled(driver, "Btn_Color");
    driver.until("Img_Hand", 60);
    const Rect hand = *Sight::screenArea(*driver.find("Img_Hand/Hand")),
               paper = *Sight::screenArea(*driver.find("Stage_5_Paper"));
    EXPECT_TRUE(paper.contains(Vec2(hand.center().x, paper.center().y))) << "the hand first shows over the paper";
    // The camera keeps its height of view, so a finger goes as far down the screen's height on any screen.
    const float step = -80 * Screen::height() / 720.0f;
    driver.stroke("Stage_5_Paper", {Vec2(0, step), Vec2(0, step), Vec2(0, step)});
    EXPECT_FALSE(driver.isVisible("Img_Hand"));
    EXPECT_LT(driver.find("Stage_5_Paper")->localPosition().y, 6);
    driver.until("UI_CharacterMenu", 60);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The jar of the powder, the beaker of the peroxide and the funnel that takes it stand open at the top: seen from above
// as the spoon takes from one and the other pours, what each holds shows through the mouth, where a milky lid lay over
// it; and the funnel, seen from a little below its rim as the gas forms, shows no lid through its glass.
TEST(E161001089, TheJarTheBeakerAndTheFunnelAreOpenAtTheTop) {
    Driver driver;
    toTheOxygenFlask(driver);
    tapWhenEnabled(driver, "Btn_Water");
    driver.until("Btn_Garu", 30);
    expectOpenAtTheTop(driver, "Stage_2_black/Jar_2/Jar_Glass");
    driver.tap("Btn_Garu");
    tapWhenEnabled(driver, "Btn_Element");
    driver.wait(3);
    expectOpenAtTheTop(driver, "Stage_3_Beaker/Cup");
    driver.waitFor([&] { return driver.get<ObjectTouch>("Stage_4_Clip")->isButtonEnabled; }, "the clamp", 60);
    EXPECT_FALSE(facesAcrossTheMouth(*driver.find("Funnel_4/Cup")))
        << "a milky lid over the funnel, seen through its glass";
}

// In the gas step the flask's body ends at its shoulder, under the clear neck, where it was one cone whose point stood
// up within the neck and showed through its glass in the close-ups.
TEST(E161001089, TheFlasksBodyEndsAtTheShoulderUnderTheNeck) {
    Driver driver;
    startTheGas(driver, "Btn_O2");
    const Ref<Node> flask = driver.find("TriAngleFlask");
    const Bounds neck = flask->find("Neck")->get<Renderer>()->bounds();
    float shoulder = -1e9f, shoulderWidth = 0;
    for (const Ref<Node>& part : flask->children()) {
        const String& name = part->name();
        if (name == "Neck" || name == "SideArm" || name == "Stopper" || name == "Flask_Glow") continue;
        const Bounds body = part->get<Renderer>()->bounds();
        EXPECT_LE(body.max().y, neck.min().y + 0.01f) << part->name() << " stands up within the neck";
        if (body.max().y > shoulder) shoulder = body.max().y, shoulderWidth = body.size.x;
    }
    EXPECT_NEAR(shoulder, neck.min().y, 0.01f) << "the neck stands on the shoulder";
    EXPECT_GE(shoulderWidth, neck.size.x) << "the shoulder closes about the neck's foot";
}

TEST(E161001089, CarbonDioxideClousTheLimewaterAndPutsTheIncenseOut) {
    Driver driver;
    openMenu(driver);
    tapWhenEnabled(driver, "Btn_CO2");
    driver.waitFor([&] { return driver.get<ObjectTouch>("TriAngleFlask")->isButtonEnabled; }, "the flask", 60);
    driver.tap("TriAngleFlask");
    tapWhenEnabled(driver, "Btn_Water");
    driver.until("Btn_Garu", 30);
    EXPECT_EQ(driver.text("Btn_Garu"), "탄산수소 나트륨");
    driver.tap("Btn_Garu");
    driver.until("Btn_Element", 30);
    EXPECT_EQ(driver.text("Btn_Element"), "진한 식초 넣기");
    driver.tap("Btn_Element");
    EXPECT_FALSE(driver.isVisible("Img_Warning"));
    driver.waitFor([&] { return driver.get<ObjectTouch>("Stage_4_Clip")->isButtonEnabled; }, "the clamp", 60);
    driver.tap("Stage_4_Clip");
    driver.until("UI_CharacterMenuCO2", 90);

    tapWhenEnabled(driver, "Btn_CO2Character");
    tapWhenEnabled(driver, "Btn_Hyang");
    driver.waitFor([&] { return driver.find("Stage_5_Fire1")->localScale() == Vec3::zero; }, "the glow to die", 30);
    driver.until("UI_CharacterMenuCO2", 60);

    tapWhenEnabled(driver, "Btn_CO2Water");
    tapWhenEnabled(driver, "Btn_Beaker");
    const Ref<LimeWater> lime = driver.get<LimeWater>("Stage_5_LimeWater");
    driver.wait(8);
    EXPECT_TRUE(driver.isVisible("Stage_5_LimeWater"));
    const Color clouding = lime->waterColor->color();
    EXPECT_LT(clouding.g, 0.9f);  // on its way from clear blue to grey
    EXPECT_GT(clouding.b, 0.5f);
    driver.until("UI_Character3_NA", 60);
    driver.until("UI_CharacterMenuCO2", 60);
}

TEST(E161001089, NamesWhereTheGasGathersLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    startTheGas(driver, "Btn_O2");
    driver.until("Gas_Label", 60);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Gas_Label")) << fault;
}

// While the camera looks down at the clamp, the name over the bottle where the gas gathers is away: the bottle stands
// at the screen's edge there, and its name stood cut by it. It is back over the bottle as the gas fills it.
TEST(E161001089, TheBottlesNameIsNotCutAtTheClamp) {
    Driver driver;
    startTheGas(driver, "Btn_O2");
    driver.waitFor([&] { return driver.get<ObjectTouch>("Stage_4_Clip")->isButtonEnabled; }, "the clamp", 60);
    Sight::lookAgain();
    Node& label = *driver.find("Gas_Label");
    if (Sight::isVisible(label)) EXPECT_EQ(modelsOutsideTheScreen(label), List<String>{});
    driver.tap("Stage_4_Clip");
    driver.until("UI_Step3_Warning", 30);
    EXPECT_TRUE(driver.isVisible("Gas_Label"));
    EXPECT_EQ(modelsOutsideTheScreen(label), List<String>{});
}

// On a wide screen the buttons that pour the water and the powder stand beside the flask: they lay over its foot, where
// the water and the powder gather, and the powder's jar beside it.
TEST(E161001089, TheWaterAndPowderButtonsStandClearOfTheFlask) {
    onEachScreen({{1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        openMenu(driver);
        tapWhenEnabled(driver, "Btn_O2");
        driver.waitFor([&] { return driver.get<ObjectTouch>("TriAngleFlask")->isButtonEnabled; }, "the flask", 60);
        driver.tap("TriAngleFlask");
        driver.until("Btn_Water", 30);
        Sight::lookAgain();
        EXPECT_FALSE(
            Sight::screenArea(*driver.find("Btn_Water"))->overlaps(*Sight::screenArea(*driver.find("Flask_1"))));
        driver.tap("Btn_Water");
        driver.until("Btn_Garu", 30);
        Sight::lookAgain();
        const Rect button = *Sight::screenArea(*driver.find("Btn_Garu"));
        for (const char* model : {"Stage_2_black/Flask_2", "Garu_black"})
            EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find(model)))) << model;
    });
}

TEST(E161001089, LeavingTheCollectionDropsItsPendingSteps) {
    Driver driver;
    startTheGas(driver, "Btn_CO2");
    driver.waitFor([&] { return driver.get<ObjectTouch>("Stage_4_Clip")->isButtonEnabled; }, "the clamp", 60);
    driver.tap("Stage_4_Clip");
    driver.until("UI_Step3_Warning", 30);
    driver.wait(3);
    driver.tap("Btn_Prev");
    driver.until("UI_Menu", 30);
    driver.wait(15);
    // Neither the filling nor the camera goes on: the gas menu stays, its camera at home.
    EXPECT_TRUE(driver.isVisible("UI_Menu"));
    EXPECT_FALSE(driver.isVisible("UI_CharacterMenuCO2"));
    EXPECT_EQ(models().ARCamera->localPosition(), Vec3::zero);
    EXPECT_EQ(gasFill(), 0);
    // The opening narration of the menu is not heard again.
    EXPECT_NE(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_MENU_1");
}

}  // namespace vq::app::e161001089
