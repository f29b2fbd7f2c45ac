#include <gtest/gtest.h>

#include "frameworks/grade3_kit/room_test.h"
#include "lessons/m23/m231001067/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001067 {

namespace {

struct Experiment {
    const char* material;      ///< its button
    const char* firstAnswer;   ///< with the lids closed
    const char* secondAnswer;  ///< for opening them
    bool leftRises;            ///< the burnt side goes up once the lids are open
    bool secondIsRight;
};

// Wood and ethanol lose gas once the lids open; steel wool takes up oxygen.
const Experiment experiments[] = {
    {"Btn_Wood", "Btn_SelectEqual", "Btn_SelectRight", true, true},
    {"Btn_Alcohol", "Btn_SelectLeft", "Btn_SelectEqual", true, false},
    {"Btn_SteelWool", "Btn_SelectRight", "Btn_SelectLeft", false, true},
};

float fogOf(Driver& driver, const char* pan) { return driver.get<BottleGlass>(String(pan) + "/Bottle")->fog(); }
float heightOf(Driver& driver, const char* pan) { return driver.find(pan)->position().y; }
float burntOf(Driver& driver, const char* piece) { return driver.get<Renderer>(piece)->material()->getFloat("_Ani"); }

/// From the material choice to the result page of one experiment, checking the balance on the way.
void playExperiment(Driver& driver, const Experiment& experiment) {
    driver.until(experiment.material);
    driver.tap(experiment.material);
    driver.tap("Btn_Next");
    driver.until("Txt_CloseCap");
    EXPECT_FALSE(driver.isVisible("UI_DescriptionPanel_Matters"));
    driver.wait(1);
    driver.tap("Pan_Left/Bottle");

    // Closed lids: the beam stays level before and after burning.
    driver.until("Btn_Zoom");
    EXPECT_NEAR(heightOf(driver, "Pan_Left"), heightOf(driver, "Pan_Right"), 1e-4f);
    driver.tap("Btn_Zoom");
    driver.until("Btn_Confirm");
    driver.tap("Btn_Confirm");
    driver.until("Btn_Fire2");
    driver.tap("Btn_Fire2");
    driver.until("Txt_FireStart");
    driver.until(experiment.firstAnswer);
    EXPECT_GT(fogOf(driver, "Pan_Left"), 0.1f) << "the burnt vessel fogs";
    EXPECT_EQ(fogOf(driver, "Pan_Right"), 0) << "the reference stays clear";
    driver.tap(experiment.firstAnswer);
    EXPECT_FALSE(driver.get<Button>("Btn_SelectRight")->interactable &&
                 driver.get<Button>("Btn_SelectLeft")->interactable);
    driver.until("Txt_EndFire");
    driver.until("Btn_Zoom");
    driver.tap("Btn_Zoom");
    driver.until("PopupMain");
    const bool saidEqual = String(experiment.firstAnswer) == "Btn_SelectEqual";
    EXPECT_EQ(driver.text("PopupMain/Img_BG/Description"),
              saidEqual ? "정답입니다. 반응 후에도 양쪽의 질량은 같네요."
                        : "저울이 수평을 이루고 있습니다! 양쪽의 질량은 같네요.");
    EXPECT_NEAR(heightOf(driver, "Pan_Left"), heightOf(driver, "Pan_Right"), 1e-4f);
    driver.tap("PopupMain/Img_BG/Btn_Ok");

    // Open lids: the beam tips by the material.
    driver.until(experiment.secondAnswer);
    driver.tap(experiment.secondAnswer);
    driver.until("PopupBottom");
    driver.tap("PopupBottom/Img_BG/Btn_Ok");
    driver.until("Btn_Zoom");
    driver.wait(2);
    const float rise = heightOf(driver, "Pan_Left") - heightOf(driver, "Pan_Right");
    EXPECT_GT(experiment.leftRises ? rise : -rise, 0.02f) << experiment.material;
    driver.tap("Btn_Zoom");
    driver.until("Btn_Confirm");
    driver.tap("Btn_Confirm");
    driver.until("UI_MissionSuccess");
    EXPECT_EQ(driver.isVisible("Txt_Description"), experiment.secondIsRight) << experiment.material;
    EXPECT_EQ(driver.isVisible("Txt_Description_Incorrect"), !experiment.secondIsRight) << experiment.material;
}

void openTheBalance(Driver& driver) {
    driver.launch("m231001067");
    driver.tap("Btn_Start");
    EXPECT_TRUE(driver.isVisible("Txt_ARNotification"));
    EXPECT_FALSE(driver.isVisible("Balancer"));
    driver.marker("Balance");
}

}  // namespace

TEST(M231001067, BurnsTheThreeMaterialsToTheSummaryAndStartsOverAtTheMarker) {
    Driver driver;
    openTheBalance(driver);

    playExperiment(driver, experiments[0]);
    EXPECT_GT(burntOf(driver, "Pan_Left/FireWood/Log_1"), 0.1f) << "the wood darkens";
    EXPECT_EQ(burntOf(driver, "Pan_Right/FireWood/Log_1"), 0);
    EXPECT_TRUE(driver.isVisible("Txt_1st_Now"));
    // The details name the material in its open vessel.
    driver.tap("Btn_Details");
    driver.until("Txt_Title_Open_Wood");
    driver.tap("UI_DetailDescriptions/Img_BG/Btn_Confirm");
    driver.until("UI_MissionSuccess");
    EXPECT_FALSE(driver.isVisible("Btn_MissionResult"));
    driver.tap("Btn_OtherMission");

    // A tested material cannot be chosen again, and the last choice before Next is the one that counts.
    driver.until("Btn_SteelWool");
    EXPECT_FALSE(driver.get<Button>("Btn_Wood")->interactable);
    EXPECT_TRUE(driver.isVisible("Txt_2nd_Now"));
    driver.tap("Btn_SteelWool");
    playExperiment(driver, experiments[1]);
    driver.tap("Btn_OtherMission");

    driver.until("Btn_SteelWool");
    EXPECT_FALSE(driver.get<Button>("Btn_Alcohol")->interactable);
    playExperiment(driver, experiments[2]);
    EXPECT_GT(burntOf(driver, "Pan_Left/SteelWool/Wool"), 0.1f) << "the steel wool darkens";
    EXPECT_FALSE(driver.isVisible("Btn_OtherMission"));
    driver.tap("Btn_MissionResult");

    // The summary lists the experiments in their order, a page each.
    driver.until("UI_AllResultView");
    EXPECT_EQ(driver.get<Text>("Page_1/Title")->text(), "🪵 나무");
    EXPECT_EQ(driver.get<Text>("Page_2/Title")->text(), "🧪 에탄올");
    EXPECT_EQ(driver.get<Text>("Page_3/Title")->text(), "🧽 강철솜");
    EXPECT_FALSE(driver.isVisible("Btn_PageLeft"));
    driver.tap("Btn_PageRight");
    driver.tap("Btn_PageRight");
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("Btn_PageRight"));
    EXPECT_TRUE(driver.isVisible("Page_3/Title"));
    driver.marker("-");
    driver.tap("Btn_AllConfirm");

    // Back at the marker with everything to do again; the tracker finds the card once more.
    driver.until("Txt_ARNotification");
    EXPECT_FALSE(driver.isVisible("Balancer"));
    EXPECT_FALSE(driver.isVisible("experimentCounter"));
    driver.marker("Balance");
    driver.until("Btn_Wood");
    EXPECT_TRUE(driver.get<Button>("Btn_Wood")->interactable && driver.get<Button>("Btn_SteelWool")->interactable);
    EXPECT_TRUE(driver.isVisible("Txt_1st_Now"));

    driver.tap("Btn_Close");
    driver.tap("Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    driver.tap("Btn_Close");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

// The card moves across the picture as the device turns, but the balance stood fixed on the screen, turning with the
// device. It stands in the room now: it goes the other way on the screen as the device turns, and comes back; and it
// keeps to the card under it as the device turns, tilts and leans, where it turned about the device's upright while
// the card turned about the desk's, and slid a little across it.
TEST(M231001067, TheBalanceStandsInTheRoomAsTheDeviceTurns) {
    Driver driver;
    openTheBalance(driver);
    driver.until("Balancer");
    driver.wait(1);
    grade3_kit::expectStandsInTheRoom(driver, "Balancer/Base");
    grade3_kit::expectKeepsToTheCard(driver, "Balancer/Base", "Balance");
}

// The summary of the three experiments stands clear of the counter that names the last one, from a 16:9 tablet to a
// wide phone.
TEST(M231001067, TheSummaryLeavesTheExperimentCounterUncovered) {
    onEachScreen({{1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openTheBalance(driver);
        for (int index = 0; index < 3; ++index) {
            if (index > 0) driver.tap("Btn_OtherMission");
            playExperiment(driver, experiments[index]);
        }
        driver.tap("Btn_MissionResult");
        driver.until("UI_AllResultView");
        const Rect window = *Sight::screenArea(*driver.find("UI_AllResultView/Img_BG"));
        const Rect counter = *Sight::screenArea(*driver.find("experimentCounter"));
        EXPECT_FALSE(window.overlaps(counter)) << width << " x " << height << ": the window reaches " << window.max().y
                                               << ", the counter " << counter.min().y;
    });
}

// The zoom button brings the balance nearer, so that its pointer and scale stand larger and whole on the screen, where
// the balance only slid down across the card as large as before.
TEST(M231001067, TheZoomBringsTheBalanceNearer) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openTheBalance(driver);
        driver.until("Btn_Wood");
        driver.tap("Btn_Wood");
        driver.tap("Btn_Next");
        driver.until("Txt_CloseCap");
        driver.wait(1);
        driver.tap("Pan_Left/Bottle");
        driver.until("Btn_Zoom");
        const Rect before = *Sight::screenArea(*driver.find("Balancer/Base"));
        driver.tap("Btn_Zoom");
        driver.until("Btn_Confirm");
        const Rect zoomed = *Sight::screenArea(*driver.find("Balancer/Base"));
        EXPECT_GT(zoomed.height, before.height * 1.4f) << width << " x " << height;
        EXPECT_GT(zoomed.min().y, 0) << "the foot stays on the screen";
        EXPECT_LT(zoomed.max().y, height * 0.9f) << "the pointer stays below the counter";
        driver.tap("Btn_Confirm");
        driver.until("Btn_Fire2");
        const Rect back = *Sight::screenArea(*driver.find("Balancer/Base"));
        EXPECT_NEAR(back.height, before.height, 1) << "and goes back";

        // After burning, the judgement of the guess leaves the zoomed beam in view, which it says is level.
        driver.tap("Btn_Fire2");
        driver.until("Btn_SelectEqual");
        driver.tap("Btn_SelectEqual");
        driver.until("Btn_Zoom");
        driver.tap("Btn_Zoom");
        driver.until("PopupMain");
        const Rect window = *Sight::screenArea(*driver.find("PopupMain/Img_BG"));
        const Rect beam = *Sight::screenArea(*driver.find("Beam"));
        EXPECT_LT(window.max().y, beam.min().y) << width << " x " << height << ": the window stands over the beam";
    });
}

TEST(M231001067, TheLidsTurnAThirdOfATurnAndTheArrowKeysTipTheBeam) {
    Driver driver;
    openTheBalance(driver);
    driver.until("Btn_Wood");
    const Quat open = driver.find("Pan_Left/Bottle/CapHinge")->localRotation();
    driver.tap("Btn_Wood");
    driver.tap("Btn_Next");
    driver.until("Txt_CloseCap");
    driver.wait(1);
    driver.tap("Pan_Right/Bottle");
    driver.wait(1);
    EXPECT_NEAR(angleBetween(open, driver.find("Pan_Left/Bottle/CapHinge")->localRotation()), 120, 0.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Zoom") || driver.isVisible("Txt_ViewBalance"));

    const float level = heightOf(driver, "Pan_Left");
    driver.key("Right");
    driver.wait(0.5f);
    EXPECT_GT(heightOf(driver, "Pan_Left") - level, 0.005f) << "the right arrow raises the left pan";
    driver.key("Left");
    driver.wait(0.5f);
    EXPECT_NEAR(heightOf(driver, "Pan_Left"), level, 1e-3f);

    // The developer's key burns the wood that shows, and not the steel wool that does not.
    driver.key("1");
    driver.wait(1);
    EXPECT_GT(burntOf(driver, "Pan_Left/FireWood/Log_2"), 0.05f);
    EXPECT_EQ(burntOf(driver, "Pan_Left/SteelWool/Strand_1"), 0);
}

// The catalogue's previews of the burning draw the wood and the ethanol, and the steel wool, burning in their closed
// vessels on the pans, where a flame and a sponge stood for them.
TEST(M231001067, ThePreviewsDrawTheMaterialsBurningInTheirVessels) {
    Driver driver;
    expectDrawnPreviews(driver, "m231001067", 3, {{1, "나무와 에탄올"}, {2, "강철솜 태우기"}});
}

}  // namespace vq::app::m231001067
