#include "lessons/c00/c000300001/flu.h"
#include "frameworks/future_tech/pupil_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300001 {

class FluInEachMode : public FuturePlayOnEachScreen<> {
protected:
    /// The four viruses of scene 1, the bat's last.
    void lookIntoTheViruses() {
        for (int i = 0; i < 4; ++i) {
            choose("Virus_" + toText(i), 60);
            driver.until("Info_" + toText(i), 8);
            EXPECT_EQ(driver.isVisible("batObj"), false);
        }
    }

    void holdAndResume(const String& model, int holds) {
        for (int hold = 0; hold < holds; ++hold) choose(model + "/Model/Target", 20);
    }
};

// The alert over the laboratory blinks see-through: it stands above the centre's mark, whose words showed through it
// under its own.
TEST_P(FluInEachMode, TheAlertStandsClearOfTheCentresMark) {
    begin("c000300001", mode());
    choose("tutorialOKBtn");
    driver.waitFor([&] { return driver.isVisible("emergencyCanvas/Text"); }, "the alert", 40);
    driver.gaze("emergencyCanvas/Text");
    driver.checksScreen = Driver::ScreenChecks::Always;
    for (int blink = 0; blink < 4; ++blink) {
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> alert = Sight::screenArea(*driver.find("emergencyCanvas/Text")),
                                  mark = Sight::screenArea(*driver.find("centerPoint/Mark/Plate"));
        ASSERT_TRUE(alert && mark && driver.isVisible("centerPoint/Mark/Plate"));
        EXPECT_FALSE(alert->overlaps(*mark));
    }
}

TEST_P(FluInEachMode, PlaysByGazeFromTheChoiceToTheStamp) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the results
    // beside the vials, the hints over the RNA models, the words in the vaccine and virus panels and on their cards
    // stood under 12 pixels high there.
    driver.checksLetterSizes = true;
    begin("c000300001", mode());
    EXPECT_EQ(common()->Scene3Score(), 0);
    playOpeningAndCapsules("Flu_Scene_2", "Flu_Scene_3", [this] { lookIntoTheViruses(); });
    const int capsules = common()->Scene2Score();

    choose("PatientOkBtn", 30);
    driver.waitFor([&] { return armed("InfoBtn"); }, "the vaccine panel", 20);
    EXPECT_FALSE(driver.isVisible("vaccineInfoImage1")) << "the folded panel holds its sentence alone, uncovered";
    choose("InfoBtn", 20);
    driver.waitFor([&] { return driver.isVisible("vaccineInfoImage1"); }, "the picture in the unfolded panel", 5);
    choose("OkBtn", 20);
    driver.wait(5);  // the pictures change by themselves
    EXPECT_TRUE(driver.find("vaccineInfoImage3")->activeInHierarchy());
    EXPECT_FALSE(driver.find("vaccineInfoImage1")->activeInHierarchy());
    choose("NextSceneBtn", 20);
    driver.untilScene("Flu_Scene_4");

    choose("VaccineBtn_0", 30);  // the flu vaccine: wrong
    EXPECT_EQ(common()->Scene3Score(), 25);
    choose("VaccineBtn_2", 20);  // found again once the wrong choice has played out
    EXPECT_EQ(common()->Scene3Score(), 125);
    driver.untilScene("Flu_Scene_5", 20);

    choose("PatientOkBtn", 30);
    choose("MapOkBtn", 30);
    EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), "125");
    choose("InfoBtn", 30);
    choose("RnaBtn", 30);
    driver.untilScene("Flu_Scene_6", 40);

    const std::pair<const char*, int> models[] = {{"RanAObj", 3}, {"RanBObj", 3}, {"RanCObj", 1}};
    const char* buttons[] = {"RnaBtn_A", "RnaBtn_B", "RnaBtn_C"};
    for (int i = 0; i < 3; ++i) {
        choose(buttons[i], 40);
        holdAndResume(models[i].first, models[i].second);
    }
    holdAndResume("RanVaccineObj", 1);
    driver.untilScene("Flu_Scene_7", 30);
    EXPECT_EQ(common()->Scene3Score(), 275);

    choose("MapOkBtn", 20);
    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 20);
    driver.wait(1);
    EXPECT_EQ(driver.text("score2Text"), toText(capsules));
    EXPECT_EQ(driver.text("score3Text"), "275");
    EXPECT_EQ(driver.text("totalText"), toText(capsules + 275));
    const int total = capsules + 275;
    EXPECT_TRUE(driver.isVisible(total >= 320 ? "rankS" : total >= 220 ? "rankA" : "rankB"));
    driver.untilScene("Main", 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, FluInEachMode, playsOnEachScreen(), playName);

}  // namespace vq::app::c000300001

namespace vq::app::c000300001 {

class FluVaccines : public FuturePupil {};

TEST_F(FluVaccines, AVaccineTheSceneLacksCountsAsWrongAndTheChoiceGoesOn) {
    begin("c000300001", "Btn_2D");
    Scenes::load("Flu_Scene_4");
    driver.untilScene("Flu_Scene_4");
    driver.waitFor([&] { return armed("VaccineBtn_1"); }, "the vaccines", 20);
    const int before = common()->Scene3Score();
    Log::record();
    driver.get<c000300001_FluScene4Manager>()->VaccineBtnSelect(7);
    EXPECT_EQ(Log::count("vaccine 7"), 1);
    EXPECT_EQ(common()->Scene3Score(), before + 25);
    EXPECT_FALSE(armed("VaccineBtn_1")) << "no choice while one plays out";
    driver.wait(6.6f);
    EXPECT_TRUE(armed("VaccineBtn_1"));
    choose("VaccineBtn_2");
    EXPECT_EQ(common()->Scene3Score(), before + 125);
    driver.untilScene("Flu_Scene_5", 15);
}

// While a wrong vaccine's result plays out, the three vials stand whole on the bench under it and only their glow
// goes: the vials' bodies went, and their caps hung in the air.
TEST_F(FluVaccines, TheVialsStayWholeWhileAChoicePlaysOut) {
    begin("c000300001", "Btn_2D");
    Scenes::load("Flu_Scene_4");
    driver.untilScene("Flu_Scene_4");
    choose("VaccineBtn_0", 30);
    ASSERT_TRUE(driver.isVisible("Result_0"));
    Sight::lookAgain();
    for (int i = 0; i < 3; ++i) {
        const String vial = "Vial_" + toText(i);
        EXPECT_TRUE(driver.isVisible(vial + "/Glass")) << vial;
        EXPECT_TRUE(driver.isVisible(vial + "/Cap")) << vial;
        EXPECT_FALSE(driver.isVisible(vial + "/Skin")) << vial << "'s glow";
    }
    driver.waitFor([&] { return armed("VaccineBtn_1"); }, "the choice again", 10);
    EXPECT_TRUE(driver.isVisible("Vial_1/Skin")) << "the glow comes back with the choice";
}

}  // namespace vq::app::c000300001

namespace vq::app::c000300001 {

/// On a small tablet, in the viewer or not.
class FluVirusNamesOnASmallTablet : public FuturePupil, public testing::WithParamInterface<bool> {
protected:
    const ScreenSize screen{1024, 600};
};

// The four viruses' names, and the marks of those looked into, stood 7 pixels high on a small tablet and in its
// viewer: the pupil looks at each, it reads and keeps clear of its neighbours' names and of the hint
// to look ahead.
TEST_P(FluVirusNamesOnASmallTablet, EachNameReadsWhereThePupilLooksAtItBesideTheOthers) {
    begin("c000300001", GetParam() ? "Btn_VR" : "Btn_2D");
    choose("tutorialOKBtn");
    driver.until("Virus_0", 60);
    const auto readsBesideTheOthers = [&](const char* object, const char* label) {
        for (int i = 0; i < 4; ++i) {
            const String name = object + toText(i) + label;
            driver.gaze(name);
            driver.wait(0.3f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(name + "/Plate/Text")), ScreenCheck::smallestLetters) << name;
            const Rect plate = *Sight::screenArea(*driver.find(name + "/Plate"));
            List<String> others = {"centerPoint/Mark/Plate"};  // the hint to look ahead, between the middle two
            for (int j : {i - 1, i + 1}) {
                if (j >= 0 && j <= 3) others.add(object + toText(j) + label + "/Plate");
            }
            for (const String& other : others) {
                if (!driver.isVisible(other)) continue;
                EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(other)))) << name << " meets " << other;
            }
        }
    };
    readsBesideTheOthers("Virus_", "/Name");
    for (int i = 0; i < 4; ++i) {
        choose("Virus_" + toText(i), 60);
        driver.until("Info_" + toText(i), 8);
    }
    driver.until("Shown_3", 20);
    readsBesideTheOthers("Shown_", "/Mark");
}

INSTANTIATE_TEST_SUITE_P(Modes, FluVirusNamesOnASmallTablet, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace vq::app::c000300001
