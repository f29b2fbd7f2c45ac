#include <gtest/gtest.h>

#include "engine/xr/gaze_onset.h"
#include "engine/xr/stereo.h"
#include "lessons/c00/c000300108/rescue.h"
#include "lessons/c00/c000300108/swim.h"
#include "lessons/c00/c000300108/viewer.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300108 {

/// A pupil at the riverside in the viewer, choosing by the gaze alone.
class WaterViewer : public testing::Test {
public:
    /// From the index through the notice into the viewer's riverside.
    void enter() {
        driver.launch("c000300108");
        driver.untilScene("#00.Index");
        driver.until("Btn_Play", 20);
        driver.tap("Btn_Play");
        driver.wait(1);
        driver.tap("Btn_VR");
        driver.wait(1);
        driver.tap("Btn_CardboardStart");
        driver.untilScene("#01.Norvale Warning Notify VR", 20);
        driver.untilScene("#03.Norvale_VR", 30);
    }

    /// Waits for a control, holds a still gaze that must choose nothing, then turns onto it and dwells.
    void press(const String& name, float timeout = 30) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(name);
        driver.wait(2.5f);
    }

    /// Waits for an object to be shown, wherever the view is turned.
    void shown(const String& name, float timeout) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }

    /// The three areas, the first with the warning of `shoes`, up to the rescue choice.
    void visitTheAreas(const String& shoes, const String& warning) {
        press(shoes);
        press("Deep_Marker");
        shown(warning, 20);
        EXPECT_TRUE(ui()->falldown);
        driver.wait(1);
        press("VR_Btn_Warn_" + warning.substr(String("VR_Popup_").size()));
        shown("VR_Deep_UI", 30);
        press("VR_Btn_Deep_Ok");
        press("Safe_Marker");
        shown("VR_Safe_UI", 30);
        driver.wait(5);
        EXPECT_FALSE(driver.isVisible("VR_Warning")) << "the fall is shown once a scene";
        press("VR_Btn_Safe_Ok");
        press("Fall_Marker");
        shown("VR_Fall_UI", 40);
        EXPECT_TRUE(driver.isVisible("VR_Blood"));
        press("VR_Btn_Fall_Ok");
        EXPECT_FALSE(driver.isVisible("VR_Blood"));
        shown("VR_Choice", 40);
        EXPECT_TRUE(ui()->deep && ui()->safe && ui()->waterfall);
    }

    Ref<Frax_UIEventManager> ui() { return driver.get<Frax_UIEventManager>(); }

    Driver driver;
};

TEST_F(WaterViewer, ByGazeThroughTheAreasTheClothesFailTheBuoySavesAndTheBackKeyLeavesTheReplay) {
    enter();
    EXPECT_TRUE(Stereo::enabled());
    driver.wait(2.5f);
    EXPECT_GT(driver.find("Lid_Top")->localPosition().y, 0) << "the eyes have opened";
    visitTheAreas("VR_Flippers", "VR_Popup_Fall");
    press("VR_Choice_Throw");
    press("Clothes", 10);
    driver.wait(1);  // the lock reaches the colliders a little later
    EXPECT_FALSE(driver.get<Collider>("Tube")->enabled()) << "the others are no longer offered to the gaze";
    driver.until("VR_Fail", 20);
    press("VR_Btn_Retry");
    driver.wait(1);
    EXPECT_TRUE(driver.get<Collider>("Tube")->enabled());
    EXPECT_FALSE(driver.get<Collider>("Clothes")->enabled()) << "what was thrown stays locked";
    EXPECT_TRUE(driver.isVisible("Person"));
    EXPECT_FALSE(driver.isVisible("Clothes_Npc"));
    press("Tube");
    driver.until("VR_Praise_Tube", 40);
    EXPECT_TRUE(ui()->tube);
    driver.until("VR_Praise_End", 30);
    press("VR_Btn_Again");
    driver.untilScene("#04.Norvale_VRReplay", 10);
    shown("VR_Shoes", 25);
    EXPECT_TRUE(Stereo::enabled());
    EXPECT_FALSE(ui()->tube || ui()->deep || ui()->falldown) << "the replay starts afresh";
    driver.key("Escape");
    driver.untilScene("#00.Index", 10);
    driver.wait(1);
    EXPECT_FALSE(Stereo::enabled()) << "the index is on the screen again";
}

// In the viewer each footwear's picture stands over its name, the flippers a pair of swim fins, where the flippers'
// button showed a diving mask.
TEST_F(WaterViewer, EachFootwearsPictureStandsOverItsName) {
    enter();
    shown("VR_Shoes", 40);
    driver.wait(1);
    EXPECT_EQ(driver.text("VR_Flippers"), "오리발");
    for (const char* shoe : {"VR_Flippers", "VR_Sandals", "VR_AquaShoes", "VR_Foot"}) {
        const String picture = String(shoe) + "_Picture";
        EXPECT_TRUE(driver.isVisible(picture)) << shoe;
        EXPECT_GT(Sight::worldMiddle(*driver.find(picture)).y, Sight::worldMiddle(*driver.find(shoe)).y) << shoe;
    }
}

// The hint to look at a marker stood over the safe area's walk: close by, each eye saw only a part of its line.
TEST_F(WaterViewer, TheHintToLookAtAMarkerGoesOnceOneIsChosen) {
    enter();
    press("VR_Flippers");
    shown("Safe_Marker", 30);
    EXPECT_TRUE(driver.find("VR_Marker_Hint")->activeInHierarchy());
    press("Safe_Marker");
    driver.wait(8);  // walked to the area
    EXPECT_FALSE(driver.find("VR_Marker_Hint")->activeInHierarchy());
    driver.gaze("Safe_Tag");
    driver.wait(1);
}

// Once the footwear was picked, the warning's card stood blank before the markers, over the safe area's marker and
// its name, until the walk to an area brought its popup. It comes with the popup, at the area.
TEST_F(WaterViewer, NoBlankCardStandsBeforeTheMarkersUntilTheWarningComes) {
    enter();
    press("VR_Flippers");
    shown("Safe_Marker", 30);
    driver.wait(3);
    EXPECT_FALSE(driver.find("VR_Warning")->activeInHierarchy());
    driver.gaze("Safe_Tag");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Safe_Tag"));
    press("Deep_Marker");
    shown("VR_Popup_Fall", 20);
    driver.until("VR_Fall_Title", 10);
    EXPECT_TRUE(driver.isVisible("VR_Btn_Warn_Fall"));
}

// At the bank the safe area's marker stood where the eyes rest: a pupil who looked straight ahead again for a few
// seconds walked off to it. The three markers stand above that line of sight.
TEST_F(WaterViewer, AtTheBankTheRestingGazeChoosesNoArea) {
    enter();
    press("VR_Flippers");
    shown("Safe_Marker", 30);
    driver.rest();
    driver.holdStill(Driver::stillSeconds);
    EXPECT_FALSE(ui()->deep || ui()->safe || ui()->waterfall);
}

class WaterViewerOnEachScreen : public WaterViewer, public testing::WithParamInterface<std::pair<int, int>> {};

// From the bank, the markers' names stood 8 to 9 pixels high in each eye of the viewer on a tablet of 1366 x 768, and
// 10 to 11 on one of 1024 x 600, the safe area's the farthest; each reads there as the pupil looks at it to choose.
TEST_P(WaterViewerOnEachScreen, TheMarkersNamesReadFromTheBank) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter();
    press("VR_Flippers");
    shown("Safe_Marker", 30);
    for (const char* name : {"Deep_Tag", "Safe_Tag", "Fall_Tag"}) {
        const String text = String(name) + "/Plate/Text";
        driver.gaze(text);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WaterViewerOnEachScreen,
                         testing::Values(std::pair(1366, 768), std::pair(1024, 600), std::pair(1280, 720),
                                         std::pair(2732, 2048)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

class WaterViewerAreaPanels : public WaterViewerOnEachScreen {};

// The deep water's and the waterfall's panels came up ahead of the rig while the pupil's head was still turned to the
// marker walked to: each lay partly outside both eyes, the deep water's cut on the right, the waterfall's and its
// button on the left. Each comes up whole in each eye where the pupil looks, and its button leaves the resting gaze
// clear (`press` rests the head first).
TEST_P(WaterViewerAreaPanels, ComeUpWholeInEachEyeWhereThePupilLooks) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter();
    press("VR_Flippers");
    for (const auto& [marker, panel, ok] : {std::tuple{"Deep_Marker", "VR_Deep_UI", "VR_Btn_Deep_Ok"},
                                            std::tuple{"Safe_Marker", "VR_Safe_UI", "VR_Btn_Safe_Ok"},
                                            std::tuple{"Fall_Marker", "VR_Fall_UI", "VR_Btn_Fall_Ok"}}) {
        press(marker);
        if (String(marker) == "Deep_Marker") press("VR_Btn_Warn_Fall", 20);
        shown(panel, 40);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(panel)), List<String>{}) << panel;
        press(ok);
    }
    shown("VR_Choice", 40);
}

INSTANTIATE_TEST_SUITE_P(Screens, WaterViewerAreaPanels, testing::Values(std::pair(1024, 600), std::pair(2160, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

// On a tablet of 1024 x 600 the viewer's panels wrote their words 10 to 11 pixels high, the start's second line and
// the footwear's hint among them: the pupil looks at each line of each panel on the way to the shout, and reads it.
// In each eye of a small tablet's viewer the areas' signs across the river stood 5 to 8 pixels high from the bank, and
// the hint to look at a marker 9: the hint reads from the bank, and each sign shows once it reads, through the three
// areas.
TEST_F(WaterViewer, OnASmallTabletTheHintReadsAndTheSignsShowOnceTheyRead) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enter();
    shown("VR_Shoes", 40);
    press("VR_Flippers");
    shown("VR_Marker_Hint", 20);
    driver.gaze("VR_Marker_Hint/Plate");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("VR_Marker_Hint/Plate/Text")), ScreenCheck::smallestLetters);
    press("Deep_Marker");
    press("VR_Btn_Warn_Fall");
    press("VR_Btn_Deep_Ok");
    press("Safe_Marker");
    press("VR_Btn_Safe_Ok");
    press("Fall_Marker");
    press("VR_Btn_Fall_Ok");
}

TEST_F(WaterViewer, ThePanelsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter();
    const auto reads = [&](const String& panel) {
        shown(panel, 40);
        driver.wait(3.5f);  // the start's lines fade in
        for (const Ref<Text>& text : driver.find(panel)->getAllInChildren<Text>()) {
            driver.gaze(text->node());
            driver.wait(0.2f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
        }
    };
    // Read, a panel's button is looked at straight away: the still gazes after the choices are the other tests'.
    const auto pressRead = [&](const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
        driver.gaze(name);
        driver.wait(2.5f);
    };
    reads("VR_Start");
    reads("VR_Shoes");
    pressRead("VR_Flippers");
    press("Deep_Marker");
    reads("VR_Popup_Fall");
    pressRead("VR_Btn_Warn_Fall");
    reads("VR_Deep_UI");
    pressRead("VR_Btn_Deep_Ok");
    press("Safe_Marker");
    press("VR_Btn_Safe_Ok");
    press("Fall_Marker");
    press("VR_Btn_Fall_Ok");
    reads("VR_Choice");
    pressRead("VR_Choice_Swim");
    reads("VR_Swim_Popup");
    pressRead("VR_Btn_SwimEnd");
    press("VR_Choice_Shout");
    reads("VR_Shout");
    pressRead("VR_Btn_Shout");
    reads("VR_Record");
}

TEST_F(WaterViewer, SwimmingOutPullsThePupilUnderAndAShoutBringsTheRescuer) {
    enter();
    visitTheAreas("VR_AquaShoes", "VR_Popup_Stumble");
    press("VR_Choice_Swim");
    driver.until("VR_Swim_Popup", 40);
    driver.wait(5);  // pulled under
    press("VR_Btn_SwimEnd");
    EXPECT_TRUE(driver.isVisible("VR_Choice"));
    press("VR_Choice_Shout");
    press("VR_Btn_Shout");
    press("VR_Btn_Record");
    EXPECT_TRUE(driver.isVisible("VR_Btn_Stop"));
    driver.until("VR_Btn_Play", 8);  // the first recording stops by itself
    press("VR_Btn_Play");
    driver.until("Rescuer", 8);
    EXPECT_FALSE(driver.isVisible("VR_Record"));
    driver.until("VR_Praise_Record", 40);
    EXPECT_TRUE(ui()->record);
    driver.until("VR_Praise_End", 30);
    press("VR_Btn_End");
    driver.untilScene("#00.Index", 10);
    driver.wait(1);
    EXPECT_FALSE(Stereo::enabled());
}

}  // namespace vq::app::c000300108

namespace vq::app::c000300108 {

// The call for help goes once the pupil chooses how to help, as on the tablet: in the viewer it stayed over the
// throw, the praise and the closing panel after the person was saved.
TEST_F(WaterViewer, TheCallForHelpGoesOnceAWayToHelpIsChosen) {
    enter();
    visitTheAreas("VR_AquaShoes", "VR_Popup_Stumble");
    EXPECT_TRUE(driver.find("VR_Help")->activeInHierarchy());
    press("VR_Choice_Throw");
    EXPECT_FALSE(driver.find("VR_Help")->activeInHierarchy());
    press("Tube");
    driver.until("VR_Praise_End", 60);
    EXPECT_FALSE(driver.isVisible("VR_Help_Text"));
}

}  // namespace vq::app::c000300108
