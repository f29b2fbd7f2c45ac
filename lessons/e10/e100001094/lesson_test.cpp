#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/open_mouth.h"

namespace vq::app::e100001094 {

namespace {

void tapWhenLive(Driver& driver, const String& name) {
    driver.waitFor([&] { return driver.find(name)->get<Collider>()->isLive(); }, name + " to take taps");
    driver.tap(name);
}

Shared<Material> liquid(Driver& driver, const String& vessel) {
    return driver.get<Renderer>("Obj_" + vessel + "_Water_Control")->material();
}

float level(Driver& driver, const String& vessel) { return liquid(driver, vessel)->getFloat("_Height"); }

/// From the start, the dropper's card laid, through the first practice drops to the petri dish.
void toTheDish(Driver& driver) {
    driver.launch("e100001094");
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Dropper");
    for (const char* target : {"Obj_Spuit_Rubber", "Obj_Hand_Touch", "Obj_Hand_Touch"}) tapWhenLive(driver, target);
    driver.until("Obj_Schale");
}

}  // namespace

TEST(E100001094, PractisesAndMixesThreeColours) {
    Driver driver;
    toTheDish(driver);
    EXPECT_EQ(level(driver, "Spuit1"), 0.5f);
    tapWhenLive(driver, "Obj_Hand_Touch");
    driver.wait(3.5f);
    EXPECT_EQ(level(driver, "Spuit1"), 0);
    EXPECT_EQ(level(driver, "Schale"), 1.15f);

    // Skipping ahead in the middle of the hand's last movement leaves the mixing beaker empty.
    driver.until("UI_Detail_Spuit7");
    driver.wait(7.5f);
    driver.key("space");
    driver.wait(3);
    EXPECT_EQ(level(driver, "Beaker2"), 0);

    const struct {
        const char *first, *second;
        Color result;
    } recipes[] = {{"Red", "Yellow", {1, 0.32f, 0}}, {"Red", "Blue", {0.6f, 0, 1}}, {"Yellow", "Blue", {0, 1, 0}}};
    for (const auto& recipe : recipes) {
        for (const String color : {recipe.first, recipe.second}) {
            tapWhenLive(driver, "Obj_Step2_Spuit_" + color);
            driver.wait(1.9f);
            EXPECT_EQ(level(driver, "Spuit2_" + color), 0);  // a hint's wait must not hurry it
            tapWhenLive(driver, "Obj_Step2_Beaker");
        }
        driver.until("UI_O_Img");
        EXPECT_EQ(liquid(driver, "Beaker2")->getColor("_node_4285"), recipe.result);
        EXPECT_EQ(level(driver, "Beaker2"), 1.1f);
    }

    state_lesson::tapWhenEnabled(driver, "Btn_First");
    tapWhenLive(driver, "Obj_Spuit_Rubber");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Skipped ahead to the mixing, the practice's caution goes with the practice, and leaves the red beaker and its
// dropper clear, where it stood on over them to the end.
TEST(E100001094, ASkipToTheMixingTakesThePracticesCautionAway) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e100001094");
        state_lesson::tapWhenEnabled(driver, "Btn_Start");
        driver.marker("Dropper");
        for (const char* target : {"Obj_Spuit_Rubber", "Obj_Hand_Touch", "Obj_Hand_Touch"}) tapWhenLive(driver, target);
        driver.until("Obj_Schale");
        tapWhenLive(driver, "Obj_Hand_Touch");
        driver.until("UI_Warning_Spuit3");
        driver.key("space");
        tapWhenLive(driver, "Obj_Step2_Spuit_Red");
        EXPECT_FALSE(driver.isVisible("UI_Warning_Spuit3")) << width << " x " << height;
    }
}

// The catalogue's card and first preview draw a dropper letting a drop fall into a dish beside a beaker of water,
// where a drop of water stood for the dropper; the second the coloured water in its beakers and the mixing beaker
// turning orange, where a painter's palette stood for the mixing.
TEST(E100001094, DrawsTheDropperAndTheMixingInTheCatalogue) {
    Driver driver;
    expectDrawnPreviews(driver, "e100001094", 3, {{0, "물 옮기기"}, {1, "색 섞기"}});
    expectDrawnThumbnailNamed("Thumbnail/SC/e100001094", "스포이트 사용하기");
}

// The title's emblem, the printed card and the guide that asks for it show the lesson's dropper, its red bulb and the
// water in its tube, where a drop of water stood for it.
TEST(E100001094, TheTitleTheCardAndItsGuideShowTheDropper) {
    Driver driver;
    driver.launch("e100001094");
    const String dropper = Assets::find<Texture>("dropper_picture")->name();
    driver.until("UI_Title");
    EXPECT_FALSE(driver.isVisible("UI_Title/Content/Emblem/Emoji"));
    const Shared<Texture> emblem = driver.get<Image>("UI_Title/Content/Emblem/Picture")->sprite();
    EXPECT_EQ(emblem ? emblem->name() : "", dropper);
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.until("UI_Marker");
    const Shared<Texture> sprite = driver.get<Image>("UI_Marker/Frame/Picture")->sprite();
    EXPECT_EQ(sprite ? sprite->name() : "", dropper);
    expectDrawnMarkerCard("e100001094", "Dropper", {Color::hex(0xc2452f), Color::hex(0x59a6f2)});
}

// The petri dish and the beakers of the mixing stand open at the top: seen from above, the water dropped in them shows
// through the mouth within the rim, where a milky lid lay over it.
TEST(E100001094, TheDishAndTheBeakersAreOpenAtTheTop) {
    Driver driver;
    toTheDish(driver);
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "Obj_Schale/Glass");
    tapWhenLive(driver, "Obj_Hand_Touch");
    driver.until("UI_Detail_Spuit7");
    driver.wait(7.5f);
    driver.key("space");
    driver.until("Obj_Step2_Beaker");
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "Obj_Step2_Beaker/Glass");
}

}  // namespace vq::app::e100001094
