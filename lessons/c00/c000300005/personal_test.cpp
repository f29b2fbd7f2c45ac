#include "lessons/c00/c000300005/personal.h"
#include "frameworks/future_tech/pupil_test.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300005 {

class PersonalInEachMode : public FuturePlayOnEachScreen<> {
protected:
    int mission() { return common()->Scene3Score(); }

    /// Where the button's plate lies in each eye, or on the screen, as last drawn.
    std::map<Eye, Rect> plateOf(const String& button) {
        return areaInEachEye<Renderer>(driver.get<RayButton>(button)->plate->node());
    }

    /// The eyes, or the screen, where the two lie on each other.
    static List<String> meet(const std::map<Eye, Rect>& one, const std::map<Eye, Rect>& other) {
        List<String> met;
        for (const auto& [eye, area] : one) {
            const auto there = other.find(eye);
            if (there == other.end()) continue;
            const Rect common = area.intersection(there->second);
            if (common.width > 1 && common.height > 1)
                met.add(eye == Eye::None ? "on the screen" : eye == Eye::Left ? "in the left eye" : "in the right eye");
        }
        return met;
    }

    void waitForScore(int score) {
        driver.waitFor([&] { return mission() == score; }, "the points " + toText(score), 30);
        driver.wait(0.1f);
        EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), toText(score));
    }
};

TEST_P(PersonalInEachMode, PlaysByGazeFromTheChoiceToTheStamp) {
    // Every text on the way reads on each screen, the smallest tablet's too and in each eye of its viewer: the hint to
    // look at the buttons stood under 12 pixels high there.
    driver.checksLetterSizes = true;
    begin("c000300005", mode());
    playOpeningAndCapsules("Personal_Scene_2", "Personal_Scene_3");
    const int capsules = common()->Scene2Score();

    // The first customer: data, scan, analysis; the styles come one at a time, and only the third matches.
    choose("customer1InfoIcon", 30);
    // The customer stands before a mirror in its frame, where a bare pale slab stood for it.
    Sight::lookAgain();
    const auto frame = areaInEachEye<Renderer>(*driver.find("Mirror/Frame"));
    const auto glass = areaInEachEye<Renderer>(*driver.find("Mirror/Glass"));
    ASSERT_FALSE(frame.empty());
    ASSERT_EQ(frame.size(), glass.size());
    for (const auto& [eye, around] : frame) {
        const Rect inside = glass.at(eye);
        EXPECT_TRUE(around.x < inside.x - 1 && around.y < inside.y - 1 && around.max().x > inside.max().x + 1 &&
                    around.max().y > inside.max().y + 1);
    }
    choose("OKBtn", 20);
    choose("customer1BigDataBtn", 30);
    driver.waitFor([&] { return armed("AnalysisBtn"); }, "the collected data", 20);
    // Like every panel, 2.5 mm a pixel once open: larger, it ran past the view's edges.
    EXPECT_NEAR(driver.find("customer1BigData/Collected/Face")->worldScale().x, 0.0025f, 1e-4f);
    choose("AnalysisBtn", 20);
    for (int n = 1; n <= 3; ++n) {
        choose("StyleBtn_" + toText(n - 1), 20);
        if (n < 3) EXPECT_FALSE(armed("StyleBtn_" + toText(n))) << "the styles come in turn";
        driver.until("customer1BigData" + toText(n) + "Info", 10);
        choose("MatchingBtn" + toText(n), 20);
        if (n < 3) waitForScore(30 * n);
    }
    waitForScore(120);
    driver.until("missionCanvas", 20);
    driver.untilScene("Personal_Scene_4", 15);

    // The second customer: the interviews of the first two styles end wrong, the third right.
    EXPECT_EQ(driver.get<Text>("scoreCanvas/scoreText")->text(), "120");
    choose("infoIcon", 20);
    choose("OKBtn", 20);
    choose("customer2BigDataBtn", 30);
    choose("customer2BigDataCompletedBtn", 20);
    for (int n = 1; n <= 3; ++n) {
        choose("StyleBtn_" + toText(n - 1), 20);
        // The customer comes back in what the chosen button shows, where a rock singer stood for the magician's
        // clothes and a teacher for the dance clothes.
        const std::string chosen = driver.get<Text>("StyleBtn_" + toText(n - 1) + "/Face/Caption/Init")->text();
        const Ref<Node> figure = driver.find("character" + toText(n + 2));
        driver.waitFor([&] { return figure->activeInHierarchy(); }, "the customer in the chosen clothes", 5);
        EXPECT_EQ(std::string(driver.get<Text>("character" + toText(n + 2) + "/Figure/Emoji")->text()),
                  chosen.substr(0, chosen.find(' ')));
        // The customer stands on the shop's rug, where every figure hovered over half a metre above it.
        driver.gaze("character" + toText(n + 2));
        driver.step();
        Sight::lookAgain();
        const auto body = areaInEachEye(*driver.find("character" + toText(n + 2) + "/Figure/Emoji"));
        const auto rug = areaInEachEye<Renderer>(*driver.find("Shop/Rug"));
        ASSERT_FALSE(body.empty());
        for (const auto& [eye, feet] : body) {
            ASSERT_TRUE(rug.contains(eye)) << "the rug in sight beside the customer";
            EXPECT_LE(feet.y, rug.at(eye).max().y) << "the customer's feet on the rug, style " << n;
        }
        driver.gaze("StyleBtn_" + toText(n - 1));
        // The interview's button stands below the row of styles, clear of the one just chosen and its neighbours.
        driver.waitFor([&] { return armed("customer2InterviewBtn"); }, "the interview", 20);
        Sight::lookAgain();
        for (int style = 0; style < 3; ++style)
            EXPECT_EQ(meet(plateOf("customer2InterviewBtn"), plateOf("StyleBtn_" + toText(style))), List<String>())
                << "on style " << style;
        EXPECT_EQ(meet(plateOf("customer2InterviewBtn"), areaInEachEye(*driver.find("sightCanvas"))), List<String>())
            << "on the hint to look at the buttons";
        choose("customer2InterviewBtn", 20);
        if (n < 3) {
            driver.until("wrongImage", 10);
            waitForScore(120 + 30 * n);
        }
    }
    driver.until("rightImage", 10);
    driver.until("missionClear", 10);
    EXPECT_EQ(mission(), 240);

    // The film, then the board: no A on this one.
    driver.until("videoCanvas", 10);
    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 40);
    driver.gaze("scoreImage");
    driver.wait(2.5f);
    EXPECT_EQ(driver.text("score3Text"), "240 점");
    EXPECT_EQ(driver.text("totalText"), toText(capsules + 240) + " 점");
    EXPECT_TRUE(driver.isVisible(capsules + 240 >= 280 ? "rankS" : "rankB"));
    EXPECT_FALSE(driver.find("rankA")->activeInHierarchy());
    driver.untilScene("Main", 20);
}

INSTANTIATE_TEST_SUITE_P(Modes, PersonalInEachMode, playsOnEachScreen(), playName);

// The hint to look at the buttons shows while one of them can be chosen, and not while the customer's card opens or
// the data is gathered, where it stayed from the scene's start to the film.
TEST_F(FuturePupil, PersonalsHintToLookShowsOnlyWhileAButtonWaits) {
    const ScreenSize tablet(1024, 600);
    begin("c000300005", "Btn_VR");
    Scenes::load("Personal_Scene_4");
    driver.untilScene("Personal_Scene_4", 30);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("sightCanvas")) << "before the first button";
    choose("infoIcon", 30);
    EXPECT_FALSE(driver.isVisible("sightCanvas")) << "as the customer's card opens";
    driver.waitFor([&] { return armed("OKBtn"); }, "the card's button", 20);
    driver.step();
    EXPECT_TRUE(driver.isVisible("sightCanvas")) << "before the card's button";
    choose("OKBtn", 20);
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("sightCanvas")) << "while the customer is told of";
    choose("customer2BigDataBtn", 30);
}

}  // namespace vq::app::c000300005
