#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/drawn_record.h"
#include "engine/xr/gaze_onset.h"
#include "frameworks/safety_kit/pupil_test.h"
#include "lessons/c00/c000300115/dust.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300115 {

/// A pupil who plays the fine-dust lesson, on the tablet by touch or in the viewer by the gaze ring.
class DustPupil : public testing::Test {
public:
    void index() {
        driver.launch("c000300115");
        driver.untilScene("#01.New Index");
        driver.wait(1);
    }

    /// From the index through the how-to page and the notice into the street.
    void enter(bool inViewer) {
        viewer = inViewer;
        index();
        safety_kit::playThroughTheNotice(driver, viewer, viewer ? "Step1" : "Step1_Tablet");
        EXPECT_EQ(Stereo::isActive(), viewer);
    }

    /// Uses a button of the world: a tap on the tablet; in the viewer a still gaze first, which chooses nothing,
    /// then a look onto it until the ring is full.
    void press(const String& name, float timeout = 60) {
        const Ref<Node> target = driver.find(name);
        driver.waitFor([&] { return target->activeInHierarchy() && touch()->enabled(); }, name, timeout);
        if (!viewer) {
            // What lies beyond the edge of the screen is turned to first, with the device.
            if (!driver.isVisible(name)) driver.gaze(name);
            return driver.tap(name);
        }
        restTheGaze();
        driver.gaze(name);
        driver.wait(2.5f);
    }

    /// The selection is off while a part's narration speaks.
    Ref<Touch> touch() { return Camera::main()->node().get<Touch>(); }

    void restTheGaze() {
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing";
    }

    /// From the title on the tablet to the second step, the first one's ride left to run.
    void toTheSecondStepOnTheTablet() {
        enter(false);
        breatheIn();
        driver.untilScene("Norvale_Bronchus_Nose_Main_Tablet", 10);
        driver.untilScene("Step1_Tablet", 140);
        press("Btn_Next", 30);
        driver.untilScene("Step2_Tablet", 10);
    }

    /// Breathes in the armed dust: a finger rubs it on the tablet, the gaze rests on it in the viewer.
    void breatheIn() {
        const Ref<Frax_Dusty> dust = driver.get<Frax_Dusty>("General_Dust");
        driver.waitFor([&] { return dust->isInteraction; }, "the dust to breathe in", 60);
        EXPECT_TRUE(driver.get<Outline>("General_Dust")->enabled()) << "the armed dust glows";
        if (viewer) {
            restTheGaze();
            driver.gaze("General_Dust");
            driver.wait(2.5f);
        } else {
            driver.hold("General_Dust", 0.5f);
        }
    }

    /// Picks the label of a part, reads its popup or visits its close-up, and comes back to the boy.
    void seePart(const String& label, const String& popup) {
        press(label, 30);
        if (popup.empty()) {
            driver.untilScene(viewer ? "Norvale_Bronchus_Nose_Step2" : "Norvale_Bronchus_Nose_Step2_Tablet", 20);
            press("Btn_Return", 20);
            driver.untilScene(viewer ? "Step2" : "Step2_Tablet", 20);
        } else {
            driver.until(popup, 30);
            driver.wait(1);
            if (atThePopup) atThePopup(popup);
            EXPECT_FALSE(touch()->enabled()) << "the part's narration speaks first";
            // The screen's return button serves the tablet's popups, but for the eyes and the vessels, whose popups
            // close by their own button only.
            const bool returns = !viewer && popup != "Pop_Eyes" && popup != "Pop_Vessel";
            EXPECT_EQ(driver.find("Btn_PopupReturn")->activeInHierarchy(), returns) << popup;
            press(popup + "_Close", 30);
            driver.waitFor([&] { return !driver.isVisible(popup); }, popup + " closed", 5);
        }
    }

    Driver driver;
    bool viewer = false;
    /// Looks at a part's popup before it is read.
    std::function<void(const String&)> atThePopup;
    /// In the viewer by gaze: from the breath in through the three steps and the quiz to the end.
    void playTheWholeWayInTheViewer();
};

TEST_F(DustPupil, BreathesTheDustInAndFollowsItToTheAlveoliOnTheTablet) {
    enter(false);
    // A rub before the dust is armed breathes nothing in.
    driver.waitFor([&] { return Step1::Inn()->phase >= 3; }, "the big dust", 30);
    driver.hold("Main_Dusty_Ball", 0.3f);
    EXPECT_LT(Step1::Inn()->phase, 5);
    breatheIn();
    driver.untilScene("Norvale_Bronchus_Nose_Main_Tablet", 10);
    EXPECT_EQ(Frax_Manager_Program::Inn()->phase, PhaseInfo::Nose);
    // The ride lasts 33 s of moves; then the lung, where a coarse particle comes back and a fine one stays.
    driver.until("Bubble_0", 10);
    EXPECT_EQ(driver.get<Text>("Bubble_0")->text(), "코 안으로 들어왔어! 깜깜하다!");
    driver.waitFor([&] { return Nose::Inn()->phase > 12; }, "the lung", 50);
    const Vec3 before = driver.find("Dust_G0")->position();
    driver.waitFor([&] { return Nose::Inn()->phase > 14; }, "the coarse dust's visit", 10);
    EXPECT_LT((driver.find("Dust_G0")->position() - before).length(), 0.01f) << "thrown back where it was";
    driver.waitFor([&] { return Nose::Inn()->phase > 21; }, "the fine dust's visit", 60);
    EXPECT_LT((driver.find("Dust_U0")->position() - driver.find("Sac_Ultra")->position()).length(), 0.01f)
        << "it stays in the alveolus";
    // Back in the street for the second half: the vessels, the last words and the step's end.
    driver.untilScene("Step1_Tablet", 60);
    driver.until("Veins", 5);
    EXPECT_FALSE(driver.isVisible("Cough_Man"));
    press("Btn_Next");
    driver.untilScene("Step2_Tablet", 10);
}

/// Seven parts of the body in turn, three of them in their close-up; then the game and its end. `atTheEnd` looks at
/// the step's end board before its next button is pressed.
void playBodyAndGame(DustPupil& pupil, const std::function<void()>& atTheEnd = {}) {
    Driver& driver = pupil.driver;
    driver.until("Labels", 20);
    pupil.seePart("Label_Brain", "Pop_Brain");
    pupil.seePart("Label_Nose", "");
    pupil.seePart("Label_Skin", "Pop_Skin");
    pupil.seePart("Label_Eyes", "Pop_Eyes");
    EXPECT_FALSE(driver.isVisible("Step_End")) << "four parts are not all";
    pupil.seePart("Label_Neck", "");
    pupil.seePart("Label_Lung", "");
    pupil.seePart("Label_Vessel", "Pop_Vessel");
    EXPECT_EQ(std::ranges::count(Frax_Manager_Program::Inn()->clearLog.chapters, true), 7);
    driver.until("Step_End", 5);
    if (atTheEnd) atTheEnd();
    pupil.press("Btn_Next");
    driver.untilScene(pupil.viewer ? "Step3" : "Step3_Tablet", 10);
    EXPECT_TRUE(Frax_Manager_Program::Inn()->clearLog.chapters[0] == false) << "the next step clears the parts";
}

// The coughing man came up the street with his side to the pupil and coughed the dust out towards the buildings: he
// turns to the pupil as he coughs, in the viewer and on the tablet, and stands on the pavement, a man's height tall.
TEST_F(DustPupil, TheCoughingManFacesThePupilAsHeCoughs) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the tablet");
        enter(inViewer);
        driver.waitFor([&] { return Step1::Inn()->phase >= 3; }, "the big dust", 30);
        const Ref<Node> man = driver.find("Cough_Man");
        Vec3 toThePupil = Camera::main()->node().position() - man->position();
        toThePupil.y = 0;
        EXPECT_GT(dot(man->forward(), toThePupil.normalized()), std::cos(toRadians(30.0f))) << "he looks aside";
        const Bounds body = driver.get<Renderer>("Cough_Man/Body")->bounds();
        EXPECT_NEAR(body.min().y, 0, 0.06f);
        EXPECT_NEAR(body.max().y, 1.75f, 0.1f);
    }
}

// Random play rode to the lung with its sign for the alveoli inside the bronchiole, which hid its middle: the sign
// stands before the bronchiole, clear of it while the pupil watches the dust there.
TEST_F(DustPupil, TheAlveolisSignStandsClearOfTheBronchiole) {
    enter(false);
    driver.waitFor([&] { return Step1::Inn()->phase >= 3; }, "the big dust", 30);
    breatheIn();
    driver.untilScene("Norvale_Bronchus_Nose_Main_Tablet", 10);
    driver.waitFor([&] { return Nose::Inn()->phase > 12; }, "the lung", 50);
    std::set<String> faults;
    while (Nose::Inn()->phase <= 21) {
        faults.merge(signsInWalls(*driver.find("Lung_Set")));
        driver.wait(0.5f);
    }
    EXPECT_EQ(faults, std::set<String>{});
}

// Over the boy the task of the second step reads, in white on its dark plate: the plate lay over its letters, which
// showed dark through it, and its longest line ran to both of the plate's edges.
TEST_F(DustPupil, TheSecondStepsTaskReadsOnItsPlate) {
    toTheSecondStepOnTheTablet();
    driver.until("Labels", 20);
    driver.wait(1);
    const Ref<Text> task = driver.get<Text>("Hint_Text");
    // Its letters show white on the screen, not only in their colour.
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    float brightest = 0;
    for (const DrawnShape& letters : DrawnRecord::of(*task)) {
        for (int y = int(letters.area.y); y < int(letters.area.max().y); ++y) {
            for (int x = int(letters.area.x); x < int(letters.area.max().x); ++x)
                brightest = std::max(brightest, relativeLuminance(shot.pixel(x, y)));
        }
    }
    EXPECT_GT(brightest, 0.8f) << "the task's letters show through its plate";
    const std::optional<Rect> plate = Sight::screenArea(*driver.find("Label_Hint/Plate"));
    ASSERT_TRUE(plate);
    for (const DrawnShape& letters : DrawnRecord::of(*task)) {
        EXPECT_GE(letters.area.x, plate->x + 8) << "the task's line reaches the plate's side";
        EXPECT_LE(letters.area.max().x, plate->max().x - 8) << "the task's line reaches the plate's side";
    }
}

TEST_F(DustPupil, SeesSevenPartsAndKeepsTheDustOutOnTheTablet) {
    toTheSecondStepOnTheTablet();
    playBodyAndGame(*this);

    // The game: the tutorial, then the gauge rises by itself and falls with each protective item given.
    driver.waitFor([&] { return !driver.find("Cover_Panel")->activeInHierarchy(); }, "the title read out", 20);
    press("Btn_Start", 20);
    const Ref<Step3> game = Step3::Instance();
    // The tutorial's finger runs along the items, left to right: a plain white dot, it slid from the middle of the room
    // up past the boy's name.
    const std::optional<Rect> items = Sight::screenArea(*driver.find("Item_Row"));
    ASSERT_TRUE(items);
    float leftmost = 1e9f, rightmost = -1e9f;
    for (int look = 0; look < 10; ++look) {
        driver.wait(0.3f);
        if (!driver.isVisible("Tooth_Image")) continue;
        const Rect finger = *Sight::screenArea(*driver.find("Tooth_Image"));
        EXPECT_TRUE(finger.overlaps(*items)) << "the finger at " << finger.center().x << ", " << finger.center().y;
        leftmost = std::min(leftmost, finger.center().x), rightmost = std::max(rightmost, finger.center().x);
    }
    EXPECT_GT(rightmost - leftmost, Screen::size().x / 4) << "along the items";
    EXPECT_EQ(game->tutorialCount, 1) << driver.isVisible("Title_Panel");
    driver.waitFor([&] { return driver.get<Collider>("Boy1")->enabled(); }, "the tutorial's end", 10);
    driver.waitFor([&] { return game->gauge() >= 15; }, "the gauge to rise", 6);
    // The pupil gives whichever good item is in view, again and again, until the time is up.
    const List<String> good{"DustyMask", "GeneralMask", "WashHands", "Shower", "DrinkWater", "Gargle", "WearEyes"};
    int given = 0;
    while (!driver.isVisible("Result_Panel")) {
        driver.waitFor(
            [&] {
                return driver.isVisible("Result_Panel") ||
                       (game->itemGrop->interactable && !driver.find("List_Blind")->activeInHierarchy());
            },
            "the items back", 15);
        if (driver.isVisible("Result_Panel")) break;
        const int index = good.indexWhere([&](const String& name) { return driver.isVisible(name); });
        if (index < 0) {
            driver.wait(0.5f);
            continue;
        }
        const float gauge = game->gauge();
        // Into the boy's hands, at the height of his chest.
        const Vec3 hands = Camera::main()->worldToScreen(driver.find("Boy_Hands")->position());
        driver.dragViaPoints(good[index], {{Vec2(hands.x, hands.y), 0.2f}});
        EXPECT_LT(game->gauge(), gauge + 1) << good[index] << " keeps the dust out";
        ++given;
    }
    EXPECT_GE(given, 5);
    driver.until("Result_Panel", 60);
    EXPECT_LT(game->gauge(), 30);
    EXPECT_EQ(driver.get<Text>("Result_Text")->text(), "미세먼지를 잘 막아냈어요!");
    EXPECT_TRUE(driver.isVisible("Fanfare"));
    press("Btn_First");
    driver.untilScene("#01.New Index", 10);
    driver.key("back");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Frax_Manager_Program::Inn()) << "the program manager ends with its lesson";
}

/// In the viewer the tutorial's words, which stay the whole game there, stood on a plate before the gauge and hid its
/// name and its per cent: they stand below it now, and in each eye the plate lies on none of the gauge's words. The
/// window's name "창문" lay under that plate, and the window's top with it: the window stands below it.
void expectTheHintClearOfTheGauge(Driver& driver) {
    driver.gaze("Protect_List");
    driver.step();
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Tutorial_Text"));
    const std::map<Eye, Rect> hint = areaInEachEye(*driver.find("Tutorial_Panel"));
    for (const char* words : {"Gauge_Title", "Protect_Value", "Timer_Text"}) {
        for (const auto& [eye, area] : areaInEachEye(*driver.find(words))) {
            const auto plate = hint.find(eye);
            EXPECT_TRUE(plate == hint.end() || !plate->second.overlaps(area)) << words;
        }
    }
    const std::map<Eye, Rect> window = areaInEachEye<Renderer>(*driver.find("Window_Blend"));
    EXPECT_EQ(window.size(), hint.size()) << "the window is seen in each eye";
    for (const auto& [eye, area] : window) {
        const auto plate = hint.find(eye);
        EXPECT_TRUE(plate == hint.end() || !plate->second.overlaps(area))
            << formatText("the window's top at {0}, the hint's foot at {1}", area.max().y,
                          plate == hint.end() ? 0.f : plate->second.y);
    }
}

void DustPupil::playTheWholeWayInTheViewer() {
    enter(true);
    breatheIn();
    driver.untilScene("Norvale_Bronchus_Nose_Main", 10);
    EXPECT_TRUE(Stereo::isActive());
    driver.untilScene("Step1", 140);
    press("Btn_Next");
    driver.untilScene("Step2", 10);
    playBodyAndGame(*this);

    // In the viewer the items come to the boy by the gaze, and the clock starts by itself.
    driver.waitFor([&] { return !driver.find("Cover_Panel")->activeInHierarchy(); }, "the title read out", 20);
    press("Btn_Start", 20);
    const Ref<Step3> game = Step3::Instance();
    driver.waitFor([&] { return game->itemGrop->interactable; }, "the items", 10);
    expectTheHintClearOfTheGauge(driver);
    for (const char* item : {"DustyMask", "WashHands", "Pork"}) {
        driver.waitFor([&] { return game->itemGrop->interactable; }, "the items back", 15);
        const float gauge = game->gauge();
        press(item);
        driver.waitFor([&] { return game->gauge() != gauge || !game->itemGrop->interactable; }, item, 3);
    }
    EXPECT_TRUE(game->isComplete[3]) << "the pork was given";
    driver.until("Result_Panel", 70);
    press("Btn_Exit");
    driver.untilScene("#01.New Index", 10);
    EXPECT_FALSE(Stereo::isActive()) << "the index is seen on the screen";
    driver.wait(0.5f);
    EXPECT_EQ(Frax_Manager_Program::Inn()->playStyle, Playstyle::Gyro) << "nothing of the run is left";
}

TEST_F(DustPupil, PlaysTheWholeWayInTheViewerByGaze) { playTheWholeWayInTheViewer(); }

// In each eye of a small tablet's viewer the words that close the second step stood just under 12 pixels high: every
// letter on the way reads there now.
TEST_F(DustPupil, InTheViewerOfASmallTabletEveryLetterOnTheWayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playTheWholeWayInTheViewer();
}

TEST_F(DustPupil, TheRidesTwoTalkBubblesFitInEachEyeOfTheViewer) {
    enter(true);
    breatheIn();
    driver.untilScene("Norvale_Bronchus_Nose_Main", 10);
    // Each wait checks the screen: in the lung bubble 0 tells of the coarse dust thrown back, its longest line, and
    // comes back later while bubble 1 still speaks.
    driver.waitFor([&] { return Nose::Inn()->phase > 14; }, "the lung's first bubble", 90);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Bubble_0"));
    driver.waitFor([&] { return Nose::Inn()->phase > 19; }, "the lung's second bubble", 30);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Bubble_0"));
    EXPECT_TRUE(driver.isVisible("Bubble_1"));
}

// On a small tablet the street's sign of today's fine dust stood 9 pixels high in each eye of the viewer as the pupil
// looked at it from the pavement: it reads there now, and on the tablet's screen.
TEST_F(DustPupil, OnASmallTabletTheStreetsDustSignReads) {
    const ScreenSize screen(1024, 600);
    for (const bool inViewer : {true, false}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the tablet");
        enter(inViewer);
        driver.wait(1);
        driver.gaze("Sign_Dust/Plate/Text");
        EXPECT_GE(letterPixels(*driver.get<Text>("Sign_Dust/Plate/Text")), 12);
        driver.key("back");
        driver.untilScene("#01.New Index", 10);
    }
}

// On a small tablet's screen the nose's sign stood under 12 pixels high as the ride set off, and in the viewer it stood
// 6 pixels high to a pupil who looked back down the nose: every letter of the ride reads now, each half second checked
// until the street comes back, on the tablet and in the viewer looking back.
TEST_F(DustPupil, EveryLetterOfTheRideReads) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer, looking back" : "on a small tablet");
        const ScreenSize screen(inViewer ? 1280 : 1024, inViewer ? 720 : 600);
        enter(inViewer);
        breatheIn();
        driver.checksLetterSizes = true;
        driver.untilScene(inViewer ? "Norvale_Bronchus_Nose_Main" : "Norvale_Bronchus_Nose_Main_Tablet", 10);
        if (inViewer) driver.waitFor([&] { return Nose::Inn()->phase > 3; }, "the ride under way", 30);
        if (inViewer) driver.turn(180, 0);
        const String street = inViewer ? "Step1" : "Step1_Tablet";
        for (int check = 0; Scenes::activeName() != street; ++check) {
            ASSERT_LT(check, 280) << "the ride ends within 140 s";
            driver.wait(0.5f);
        }
        driver.checksLetterSizes = false;
        driver.rest();
        driver.key("back");
        driver.untilScene("#01.New Index", 10);
    }
}

// In the street the dust facts' panel stands clear of the fine particle coughed out beside it and of the sign of
// today's fine dust: the particle lay on its words and the sign peeked out from behind its corner.
TEST_F(DustPupil, TheDustFactsStandClearOfTheParticleAndTheStreetsSign) {
    const auto meet = [](Rect a, Rect b) {
        const Rect both = a.intersection(b);
        return both.width > 0 && both.height > 0;
    };
    for (const auto [width, height] : {std::pair(1280, 800), std::pair(2400, 1080), std::pair(1024, 768)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        for (const bool inViewer : {false, true}) {
            SCOPED_TRACE(inViewer ? "in the viewer" : "on the tablet");
            enter(inViewer);
            driver.waitFor([&] { return Step1::Inn()->phase >= 4; }, "the dust doctor", 60);
            driver.wait(1);
            driver.turn(0, 0);
            driver.step();
            Sight::lookAgain();
            const Rect words = *Sight::screenArea(*driver.find("Info_Text"));
            for (const char* dust : {"General_Dust", "Ultra_Dust", "Link_1", "Link_2"})
                EXPECT_FALSE(meet(words, *Sight::screenArea(*driver.find(dust)))) << "the facts meet " << dust;
            const Rect facts = *Sight::screenArea(*driver.find("Info_Panel"));
            if (!inViewer) {
                EXPECT_EQ(facts.intersection(Rect{0, 0, Screen::size().x, Screen::size().y}), facts)
                    << "the facts lie whole on the screen";
            }
            const Rect sign = *Sight::screenArea(*driver.find("Sign_Dust"));
            for (const char* board : {"Info_Panel", "Doctor_First"})
                EXPECT_FALSE(meet(sign, *Sight::screenArea(*driver.find(board)))) << "the sign meets " << board;
            driver.key("back");
            driver.untilScene("#01.New Index", 10);
        }
    }
}

TEST_F(DustPupil, TheBackKeyInAStepLeavesForAFreshIndex) {
    enter(false);
    driver.wait(2);
    driver.key("back");
    driver.untilScene("#01.New Index", 10);
    driver.wait(0.5f);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    ASSERT_TRUE(program);
    EXPECT_EQ(program->phase, PhaseInfo::Start);
    EXPECT_EQ(program->playStyle, Playstyle::Gyro) << "the play style is chosen again";
}

// The big particle's name comes once the particle has grown before the pupil, on the tablet and in the viewer: it grew
// with it, a speck of letters 3 px high at first.
TEST_F(DustPupil, TheBigParticlesNameComesOnceItHasGrown) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the tablet");
        enter(inViewer);
        const Ref<Node> particle = driver.find("Main_Dusty");
        const Ref<Text> name = driver.get<Text>("Main_Dusty_Label/Plate/Text");
        driver.waitFor([&] { return particle->localScale().x > 0; }, "the particle to grow", 60);
        for (int frame = 0; frame < 120 && particle->localScale().x < 0.11f; ++frame) {
            Sight::lookAgain();
            if (driver.isVisible(name->node()))
                ASSERT_GE(letterPixels(*name), ScreenCheck::smallestLetters) << "frame " << frame;
            driver.step();
        }
        driver.wait(0.1f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(name->node()));
        EXPECT_GE(letterPixels(*name), ScreenCheck::smallestLetters);
    }
}

TEST_F(DustPupil, TheSlowScreenNoticeStopsTheClockUntilThePupilChooses) {
    enter(false);
    driver.wait(1);
    const Ref<Node> caution = driver.find("Caution_UI");
    const auto slow = [&] {
        caution->show();
        Time::setScale(0);
    };
    slow();
    press("Btn_Quality_Continue");
    EXPECT_FALSE(caution->activeInHierarchy());
    EXPECT_EQ(Time::scale(), 1);
    slow();
    press("Btn_Quality_Setting");
    driver.untilScene("#01.New Index", 10);
    driver.until("Window_Setting", 5);
    EXPECT_EQ(Time::scale(), 1);
}

/// From the launch by the index's summing-up to the quiz's first question.
void toTheQuiz(Driver& driver) {
    driver.launch("c000300115");
    driver.untilScene("#01.New Index");
    driver.wait(1);
    driver.tap("Btn_Organize");
    driver.untilScene("Outro", 10);
    driver.untilHidden("Cover_Panel", 12);
    driver.tap("Btn_QuizStart");
}

/// Answers the quiz, each question rightly or wrongly, and reads the result.
String playQuiz(Driver& driver, bool rightly, bool fromIndex) {
    if (fromIndex) driver.tap("Btn_Organize");
    driver.untilScene("Outro", 10);
    const Ref<Outro> outro = driver.get<Outro>();
    driver.untilHidden("Cover_Panel", 12);
    driver.tap("Btn_QuizStart");
    List<int> asked;
    for (int question = 1; question <= 3; ++question) {
        driver.until("Quiz_Panel", 5);
        driver.untilHidden("Cover_Panel", 20);
        EXPECT_EQ(driver.get<Text>("Quiz_No")->text(), formatText("문제{0}", question));
        const int q = outro->enQuizIndex;
        EXPECT_FALSE(asked.contains(q)) << "never the same question twice";
        asked.add(q);
        EXPECT_EQ(driver.get<Text>("Quiz_Text")->text(), Outro::questions[q - 1].text);
        driver.tap(Outro::questions[q - 1].isTrue == rightly ? "Btn_O" : "Btn_X");
        const String panel = rightly ? "Right" : "Wrong";
        driver.until(panel + "_Panel", 5);
        EXPECT_TRUE(driver.isVisible(formatText("{0}_Text_{1}", panel, q)));
        driver.untilHidden("Cover_Panel", 20);
        EXPECT_EQ(driver.isVisible(panel + "_Result"), question == 3);
        driver.tap(question == 3 ? panel + "_Result" : panel + "_Next");
    }
    driver.until("Result_Panel", 5);
    return driver.get<Text>("Result_Title")->text();
}

TEST_F(DustPupil, TheQuizGivesItsResultByTheRightAnswers) {
    index();
    EXPECT_EQ(playQuiz(driver, true, true), "미세먼지는 철벽 방어 OK!");
    driver.untilHidden("Cover_Panel", 20);
    driver.tap("Btn_Again");
    driver.wait(1);
    EXPECT_EQ(playQuiz(driver, false, false), "미세먼지는 내 친구!");
    driver.untilHidden("Cover_Panel", 20);
    driver.tap("Btn_Home");
    driver.untilScene("#01.New Index", 10);
}

// While a question or its answer is read out, the hint to listen stands below the quiz's panel, clear of it, from a
// 4:3 tablet to a wide phone: it lay over the panel's bottom edge.
TEST(DustQuiz, TheHintToListenStandsClearOfTheQuestionAndItsAnswer) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheQuiz(driver);
        const auto clear = [&](const char* panel) {
            driver.until(panel, 5);
            driver.wait(0.5f);
            ASSERT_TRUE(driver.isVisible("Cover_Hint")) << panel;
            Sight::lookAgain();
            const Rect hint = *Sight::screenArea(*driver.find("Cover_Hint"));
            const Rect both = hint.intersection(*Sight::screenArea(*driver.find("Quiz_Panel")));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << panel << " at " << width << " x " << height;
            EXPECT_EQ(outsideTheScreen(*driver.find("Cover_Hint")), List<String>{}) << panel;
        };
        clear("Quiz_Panel");
        driver.untilHidden("Cover_Panel", 20);
        driver.tap("Btn_O");
        driver.waitFor([&] { return driver.isVisible("Right_Panel") || driver.isVisible("Wrong_Panel"); }, "the answer",
                       5);
        clear(driver.isVisible("Right_Panel") ? "Right_Panel" : "Wrong_Panel");
    });
}

// The quiz's marks were emoji on its buttons, an orange cross on the red button of X and a red ring on the blue one
// of O, which read poorly there: each button's marks are white, as its letter is, every pixel of its words a blend of
// white and the button's own colour.
TEST(DustQuiz, TheMarksOnTheQuizButtonsArePlainWhite) {
    Driver driver;
    toTheQuiz(driver);
    for (const auto& [button, words] : {std::pair("Btn_O", "○ O"), {"Btn_X", "✕ X"}}) {
        driver.until(button, 5);
        Sight::lookAgain();
        // Within its rounded edge and its shadow.
        const Rect whole = *Sight::screenArea(*driver.find(button));
        const Rect area(whole.x + 16, whole.y + 16, whole.width - 32, whole.height - 32);
        const Bitmap shot = Display::screenshot();
        const Color plate = shot.pixel(int(area.x), int(area.center().y));
        int other = 0;
        for (int y = int(area.y); y < int(area.max().y); ++y) {
            for (int x = int(area.x); x < int(area.max().x); ++x) {
                const Color pixel = shot.pixel(x, y);
                // How far towards white the pixel lies, by its brightest channel's way there; the rest must follow.
                const float toWhite = std::clamp((pixel.b - plate.b) / std::max(1 - plate.b, 0.01f), 0.f, 1.f);
                const auto apart = [&](float own, float seen) { return std::abs(own + (1 - own) * toWhite - seen); };
                other += std::max({apart(plate.r, pixel.r), apart(plate.g, pixel.g), apart(plate.b, pixel.b)}) > 0.2f;
            }
        }
        EXPECT_EQ(other, 0) << button << ": pixels of another colour on its words";
        EXPECT_EQ(driver.text(button), words);
    }
}

// The catalogue's previews were emoji over their captions: each draws its scene, the street where the dust is
// coughed out, the way down the nose, the boy among the names of his body's parts and the game in his room.
TEST_F(DustPupil, TheCataloguesPreviewsDrawTheLessonsScenes) {
    expectDrawnPreviews(driver, "c000300115", 4, {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
}

TEST_F(DustPupil, TheVideoPausesAtATapAndLeadsBackToTheIndex) {
    index();
    driver.tap("Btn_Think");
    driver.untilScene("Intro", 10);
    driver.wait(1);
    driver.tapAt(Vec2(640, 360));
    driver.until("PauseIcon", 2);
    driver.wait(1.5f);
    driver.tapAt(Vec2(640, 360));
    driver.until("PlayIcon", 2);
    driver.until("End_Buttons", 30);
    driver.tap("Btn_Close");
    driver.untilScene("#01.New Index", 10);
}

// A highlight that has reached the last section stays there: a further call past the row is ignored.
TEST_F(DustPupil, TheSectionHighlightStopsAtTheLastSection) {
    driver.scene(R"(
- UI: {use: theme/canvas, children: [{A: {size: [50, 50], Image: {}}}, {B: {size: [50, 50], Image: {}}}]}
)");
    const Ref<Section_Flicker> row = driver.find("UI")->add<Section_Flicker>();
    row->sections = {driver.get<Image>("A"), driver.get<Image>("B")};
    for (int call = 0; call < 3; ++call) row->Set_SectionFlicker();
    driver.wait(0.25f);
    EXPECT_EQ(driver.get<Image>("A")->color, Color::white);
    EXPECT_LT(driver.get<Image>("B")->color.r, 1) << "the last section is still lit";
}

TEST_F(DustPupil, TheChapterChoiceShowsOnlyTheSecondOfChapterOne) {
    driver.scene(R"(
- assets: {AudioClip: {Click: {effect: Click}}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}]}
- Sound: {use: safety_kit/sounds, effects: [Click]}
- Screens: {children: [{First: {}}, {Second: {active: false}}, {Third: {}}]}
)",
                 {"safety_kit"});
    const Ref<Node> screens = driver.find("Screens");
    const Ref<Chapter> chapter = screens->add<Chapter>();
    chapter->Chapters1 = {driver.find("First"), driver.find("Second"), driver.find("Third")};
    chapter->Func_ChapterSet(2);
    EXPECT_TRUE(driver.find("First")->active()) << "only chapter 1 has a choice";
    chapter->Func_ChapterSet(1);
    EXPECT_FALSE(driver.find("First")->active());
    EXPECT_TRUE(driver.find("Second")->active());
    EXPECT_FALSE(driver.find("Third")->active());
    // The choice remembers where it goes.
    const Ref<ContentSelect> choice = screens->add<ContentSelect>();
    choice->Button_ArrangementStart();
    EXPECT_EQ(choice->sceneName, "Outro");
    choice->Button_IntroStart();
    EXPECT_EQ(choice->sceneName, "Intro");
}

}  // namespace vq::app::c000300115

namespace vq::app::c000300115 {

/// In the viewer on a 20:9 phone, a 4:3 tablet and a small tablet.
class DustViewerOnEachScreen : public DustPupil, public testing::WithParamInterface<std::pair<int, int>> {
public:
    /// Looks at the middle of the board: it stands whole in each eye, and its words read.
    void lookAt(const String& board) {
        driver.gaze(board);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>{}) << board;
        for (const Ref<Text>& text : driver.find(board)->getAllInChildren<Text>()) {
            if (driver.isVisible(text->node()))
                EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
        }
    }
};

/// Where ink of the lining's picture, in its pixels, lies on its face before the pupil, mirrored as well: across and
/// up that face, in the world.
Rect inkOnTheFace(MeshRenderer& lining, const Rect& ink) {
    const Vec2 picture = lining.texture()->paintedSize();
    const Bounds face = lining.bounds();
    const float left = std::min(ink.x, picture.x - ink.max().x), right = std::max(ink.max().x, picture.x - ink.x);
    return Rect::between(
        Vec2(face.min().x + face.size.x * left / picture.x, face.min().y + face.size.y * ink.y / picture.y),
        Vec2(face.min().x + face.size.x * right / picture.x, face.min().y + face.size.y * ink.max().y / picture.y));
}

/// The same as the screen shows it.
Rect inkOnTheLining(MeshRenderer& lining, const Rect& ink) {
    const Rect area = inkOnTheFace(lining, ink);
    const float z = lining.bounds().min().z;
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const float x : {area.x, area.max().x}) {
        for (const float y : {area.y, area.max().y}) {
            const Vec3 seen = Camera::main()->worldToScreen(Vec3(x, y, z));
            low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
            high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
        }
    }
    return Rect::between(low, high);
}

/// Where a board before the lining lies over the lining's face as the eye between the pupil's eyes sees it: across and
/// up that face, in the world.
Rect boardOverTheFace(MeshRenderer& lining, Node& board) {
    const Vec3 eye = Camera::main()->node().position();
    const float z = lining.bounds().min().z;
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec3& corner : UiRect::of(board).worldCorners()) {
        const Vec3 at = eye + (corner - eye) * ((z - eye.z) / (corner.z - eye.z));
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return Rect::between(low, high);
}

/// How high on the lining's face its picture's drawing reaches down at its lowest over the span of the area, which
/// lies across and up that face, its picture seen either way round; its faint soft edge counts.
float drawingsFootAbove(MeshRenderer& lining, const Rect& area) {
    const Shared<Texture> picture = lining.texture();
    PictureStandIn blank = *picture;
    blank.emoji = " ";
    const Bitmap with = picture->paint(), without = blank.paint();
    const Bounds face = lining.bounds();
    const float from = (area.x - face.min().x) / face.size.x * with.width(),
                to = (area.max().x - face.min().x) / face.size.x * with.width();
    int foot = with.height();
    for (int x = 0; x < with.width(); ++x) {
        const float mirrored = with.width() - 1 - x;
        if ((x < from || x > to) && (mirrored < from || mirrored > to)) continue;
        for (int y = 0; y < foot; ++y) {
            const Color a = with.pixel(x, y), b = without.pixel(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 0.05f)
                foot = y;
        }
    }
    return face.min().y + face.size.y * foot / with.height();
}

/// On the tablet, on a 16:9, a 4:3 and a 2:1 screen.
class DustTabletOnEachScreen : public DustPupil, public testing::WithParamInterface<std::pair<int, int>> {};

// In the nose's close-up on the tablet the button back to the body stood on the words at the foot of the lining's
// picture, and the picture lay on the ceiling and the floor too, its words cut by the edge of the screen: the button
// stands clear of the words, on each screen, and only the lining carries the picture.
TEST_P(DustTabletOnEachScreen, TheNosesButtonBackStandsClearOfTheLiningsWords) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    toTheSecondStepOnTheTablet();
    driver.until("Labels", 20);
    press("Label_Nose", 30);
    driver.untilScene("Norvale_Bronchus_Nose_Step2_Tablet", 20);
    driver.until("Btn_Return", 30);
    driver.wait(12);  // the lining swells, and its picture says so
    const Ref<MeshRenderer> lining = driver.get<MeshRenderer>("Lining");
    EXPECT_EQ(lining->texture()->caption, "부어오른 점막");
    for (const char* wall : {"Lining_Top", "Lining_Bottom"}) EXPECT_FALSE(driver.get<MeshRenderer>(wall)->texture());
    const Rect words = inkOnTheLining(*lining, captionInk(*lining->texture()));
    const std::optional<Rect> button = Sight::screenArea(*driver.find("Return_Panel/Card"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->overlaps(words))
        << formatText("the button's foot at {0}, the words' top at {1}", button->y, words.max().y);
}

INSTANTIATE_TEST_SUITE_P(Screens, DustTabletOnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2160, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

/// In the viewer or on the tablet, on a 16:9, a 4:3, a small tablet's and a 2:1 screen.
class DustCloseUpsOnEachScreen : public DustPupil, public testing::WithParamInterface<std::tuple<int, int, bool>> {
public:
    /// How far above the line of sight at rest a point stands, as the tangent of its angle there.
    static float above(const Node& rig, Vec3 point) {
        const Vec3 from = point - Camera::main()->node().position();
        return dot(from, rig.up()) / dot(from, rig.forward());
    }

    /// Through the street and the nose to the second step's labels of the body's parts, in the viewer or on the tablet.
    void toTheLabels(bool inViewer) {
        if (inViewer) {
            enter(true);
            breatheIn();
            driver.untilScene("Norvale_Bronchus_Nose_Main", 10);
            driver.untilScene("Step1", 140);
            press("Btn_Next");
            driver.untilScene("Step2", 10);
        } else {
            toTheSecondStepOnTheTablet();
        }
        driver.until("Labels", 20);
    }

    /// Visits the part's close-up, and with the head at rest finds its card whole in view, above its picture.
    void lookAtTheCard(const String& label, const String& card, const std::function<float(const Node&)>& pictureTop) {
        press(label, 30);
        driver.untilScene(viewer ? "Norvale_Bronchus_Nose_Step2" : "Norvale_Bronchus_Nose_Step2_Tablet", 20);
        driver.until(card + "/Card", 10);
        driver.wait(12);  // the nose's lining swells meanwhile
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        const Ref<Node> plate = driver.find(card + "/Card");
        EXPECT_EQ(viewer ? outsideEachEye(*plate) : outsideTheScreen(*plate), List<String>{}) << card;
        const Node& rig = *Camera::main()->node().parent();
        float foot = 1e9f;
        for (const Vec3& corner : UiRect::of(*plate).worldCorners()) foot = std::min(foot, above(rig, corner));
        const float top = pictureTop(rig);
        EXPECT_GT(foot, top) << card
                             << formatText(": the card's foot {0} over the line of sight, the picture's top {1}", foot,
                                           top);
        press("Btn_Return", 20);
        driver.untilScene(viewer ? "Step2" : "Step2_Tablet", 20);
    }
};

// The cards of the nose's and the lung's close-ups stood on the right, over part of the nose's picture and of the
// see-through body, and in the viewer past the right edge of each eye: with the head at rest each stands above its
// picture, whole on the screen and in each eye.
TEST_P(DustCloseUpsOnEachScreen, TheCloseUpsCardsStandAboveTheirPicturesWhole) {
    const auto [width, height, inViewer] = GetParam();
    const ScreenSize screen(width, height);
    toTheLabels(inViewer);
    // The top of the nose's drawing, the emoji's ink, on the lining's face before the pupil.
    lookAtTheCard("Label_Nose", "Desc_Nose", [&](const Node& rig) {
        const Ref<MeshRenderer> lining = driver.get<MeshRenderer>("Lining");
        const Shared<Texture> picture = lining->texture();
        const Rect ink = drawingInk(*picture);
        EXPECT_GT(ink.height, 0) << "the lining shows its emoji";
        const Bounds face = lining->bounds();
        return above(rig, Vec3(face.center.x, face.min().y + face.size.y * ink.max().y / picture->paintedSize().y,
                               face.min().z));
    });
    lookAtTheCard("Label_Lung", "Desc_Lung", [&](const Node& rig) {
        const Bounds body = driver.get<MeshRenderer>("Ghost")->bounds();
        return above(rig, Vec3(body.center.x, body.max().y, body.min().z));
    });
}

// In the nose's close-up the button back to the body touched the lower corner of the lining's drawing, the tissue of
// its sneezing face: on each screen and in the viewer, with the head at rest, its card stands below the drawing's foot,
// as the lining first shows it and once it has swollen.
TEST_P(DustCloseUpsOnEachScreen, TheNosesButtonBackStandsClearOfItsPicture) {
    const auto [width, height, inViewer] = GetParam();
    const ScreenSize screen(width, height);
    toTheLabels(inViewer);
    press("Label_Nose", 30);
    driver.untilScene(viewer ? "Norvale_Bronchus_Nose_Step2" : "Norvale_Bronchus_Nose_Step2_Tablet", 20);
    driver.until("Btn_Return", 30);
    for (const float later : {0.5f, 12.0f}) {
        driver.wait(later);
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Return_Panel/Card"));
        const Ref<MeshRenderer> lining = driver.get<MeshRenderer>("Lining");
        const Rect card = boardOverTheFace(*lining, *driver.find("Return_Panel/Card"));
        const float foot = drawingsFootAbove(*lining, card);
        EXPECT_LT(card.max().y, foot) << lining->texture()->caption
                                      << formatText(
                                             ": the button's card's top at {0} on the lining, the drawing's "
                                             "foot above it at {1}",
                                             card.max().y, foot);
    }
}

// The popups of the brain, the skin, the eyes and the veins stood over the very things that they tell of, the brain's
// picture, the dusty shirt, the dust in the eyes and the sticky veins, which showed only at their edges, if at all:
// with the head at rest each stands above its popup, on each screen and in the viewer.
TEST_P(DustCloseUpsOnEachScreen, EachPartStandsAboveItsPopup) {
    const auto [width, height, inViewer] = GetParam();
    const ScreenSize screen(width, height);
    toTheLabels(inViewer);
    for (const auto& [label, popup, part] : {std::tuple("Label_Brain", "Pop_Brain", "Brain_Pic"),
                                             {"Label_Skin", "Pop_Skin", "Torso"},
                                             {"Label_Eyes", "Pop_Eyes", "Eye_Dust"},
                                             {"Label_Vessel", "Pop_Vessel", "Veins"}}) {
        press(label, 30);
        const String card = String(popup) + "/Card";
        driver.until(card, 30);
        driver.wait(1);
        driver.rest();
        driver.wait(0.5f);
        const Node& rig = *Camera::main()->node().parent();
        float top = -1e9f;
        for (const Vec3& corner : UiRect::of(*driver.find(card)).worldCorners())
            top = std::max(top, above(rig, corner));
        const Bounds bounds = driver.get<Renderer>(part)->bounds();
        float foot = 1e9f;
        for (const float x : {bounds.min().x, bounds.max().x})
            for (const float y : {bounds.min().y, bounds.max().y})
                for (const float z : {bounds.min().z, bounds.max().z}) foot = std::min(foot, above(rig, Vec3(x, y, z)));
        EXPECT_GT(foot, top) << formatText("{0}'s foot {1} over the line of sight, the top of {2} {3}", part, foot,
                                           popup, top);
        press(String(popup) + "_Close", 30);
        driver.waitFor([&] { return !driver.isVisible(popup); }, String(popup) + " closed", 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DustCloseUpsOnEachScreen,
                         testing::Values(std::tuple(1280, 720, false), std::tuple(1024, 768, false),
                                         std::tuple(1024, 600, false), std::tuple(2160, 1080, false),
                                         std::tuple(1280, 720, true), std::tuple(1024, 768, true),
                                         std::tuple(1024, 600, true), std::tuple(2160, 1080, true)),
                         [](const auto& info) {
                             return formatText("{0}x{1}{2}", std::get<0>(info.param), std::get<1>(info.param),
                                               std::get<2>(info.param) ? "InTheViewer" : "OnTheTablet");
                         });

// The boards that end the first two steps and the game's title, how-to and result boards stand whole in each eye
// when looked at: 1100 and 1300 wide they ran past both sides of each eye on a 4:3 tablet, the game's title and result
// boards on a 20:9 phone too. On a small tablet the words of the steps' end boards stood 11 pixels high. The parts'
// popups, 0.6 m before the eyes, ran past the inner side of the right eye on a 4:3 and a small tablet.
TEST_P(DustViewerOnEachScreen, TheStepsEndAndTheGamesBoardsLieWholeInEachEyeAndRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enter(true);
    breatheIn();
    driver.untilScene("Norvale_Bronchus_Nose_Main", 10);
    driver.untilScene("Step1", 140);
    driver.until("Step_End", 30);
    lookAt("Step_End");
    press("Btn_Next");
    driver.untilScene("Step2", 10);
    atThePopup = [&](const String& popup) { lookAt(popup + "/Card"); };
    playBodyAndGame(*this, [&] { lookAt("Step_End"); });

    driver.waitFor([&] { return !driver.find("Cover_Panel")->activeInHierarchy(); }, "the title read out", 20);
    lookAt("Title_Panel");
    press("Btn_Start", 20);
    driver.until("Tutorial_Panel", 10);
    lookAt("Tutorial_Panel");
    const Ref<Step3> game = Step3::Instance();
    for (const char* item : {"DustyMask", "WashHands"}) {
        driver.waitFor([&] { return game->itemGrop->interactable; }, "the items back", 15);
        press(item);
    }
    driver.until("Result_Panel", 70);
    lookAt("Result_Panel");
}

INSTANTIATE_TEST_SUITE_P(Screens, DustViewerOnEachScreen,
                         testing::Values(std::pair(1600, 720), std::pair(2732, 2048), std::pair(1024, 600)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

// On a 16:9 screen and wider, the index's cards and then the two ways of playing lay over the lower half of the
// question under the title: from 4:3 to 2:1 both rows stand below it.
TEST(DustIndex, TheCardsStandInARowOfOneHeightBelowTheQuestionUnderTheTitle) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("c000300115");
        driver.untilScene("#01.New Index");
        driver.wait(1);
        const auto clearOfTheQuestion = [&](std::initializer_list<const char*> cards) {
            Sight::lookAgain();
            const Rect question = *Sight::screenArea(*driver.find("Index_Sub"));
            const Rect first = *Sight::screenArea(*driver.find(*cards.begin()));
            for (const char* card : cards) {
                ASSERT_TRUE(driver.isVisible(card)) << card;
                const Rect area = *Sight::screenArea(*driver.find(card));
                EXPECT_LT(area.max().y, question.y) << card << " at " << width << " x " << height;
                // a card with a shorter text is as tall as its neighbours, not a smaller one sunk between their tops
                EXPECT_NEAR(area.y, first.y, 1) << card << " at " << width << " x " << height;
                EXPECT_NEAR(area.max().y, first.max().y, 1) << card << " at " << width << " x " << height;
            }
        };
        clearOfTheQuestion({"Btn_Think", "Btn_Play", "Btn_Organize"});
        driver.tap("Btn_Play");
        driver.wait(1);
        clearOfTheQuestion({"Btn_VR", "Btn_Tablet"});
    });
}

namespace {

/// On the tablet from the title to the game's items, the tutorial over and the clock running.
Ref<Step3> toTheGameOnTheTablet(DustPupil& pupil) {
    Driver& driver = pupil.driver;
    pupil.toTheSecondStepOnTheTablet();
    playBodyAndGame(pupil);
    driver.waitFor([&] { return !driver.find("Cover_Panel")->activeInHierarchy(); }, "the title read out", 20);
    pupil.press("Btn_Start", 20);
    driver.waitFor([&] { return driver.get<Collider>("Boy1")->enabled(); }, "the tutorial's end", 10);
    return Step3::Instance();
}

/// Gives an item from the bar into the boy's hands, once the bar has brought it into view.
void give(Driver& driver, const Ref<Step3>& game, const String& item) {
    driver.waitFor([&] { return game->itemGrop->interactable && driver.isVisible(item); }, item + " in view", 20);
    const Vec3 hands = Camera::main()->worldToScreen(driver.find("Boy_Hands")->position());
    driver.dragViaPoints(item, {{Vec2(hands.x, hands.y), 0.2f}});
}

}  // namespace

// In the game the boy was an emoji face, 🧒 under his name, dizzy 😵 and drinking 🥤, the window on the wall 🪟 and
// the fifteen items and what he holds of them emoji too: he stands as a whole boy, from his shoes to his hair, his eyes
// blinking and his brows knitting by the shapes of his model, the window's sash slides open, and the items are drawn
// things under their names.
TEST_F(DustPupil, TheBoyAndHisThingsAreModelsNotEmoji) {
    toTheGameOnTheTablet(*this);
    const std::pair<const char*, const char*> named[] = {{"Boy_Body", "민준"},
                                                         {"Boy2", "민준"},
                                                         {"Drink_Body", "물 마시는 민준"},
                                                         {"Window_Blend", "창문"},
                                                         {"GeneralMask", "보건용 마스크"},
                                                         {"DustyMask", "KF94 마스크"},
                                                         {"Tooth", "이 닦기"},
                                                         {"Pork", "삼겹살 먹기"},
                                                         {"Vegetable", "채소 먹기"},
                                                         {"OutDoor", "밖에 나가기"},
                                                         {"WearEyes", "보안경 쓰기"},
                                                         {"WashHair", "머리 감기"},
                                                         {"OpenWindow", "창문 오래 열기"},
                                                         {"WashHands", "손 씻기"},
                                                         {"Shower", "샤워하기"},
                                                         {"ShakeCloth", "옷 털기"},
                                                         {"DrinkWater", "물 마시기"},
                                                         {"Gargle", "가글하기"},
                                                         {"WashEyes", "눈 씻기"},
                                                         {"Prop_GeneralMask", "마스크"},
                                                         {"Prop_DustyMask", "마스크"},
                                                         {"Prop_Tooth", "칫솔"},
                                                         {"Prop_Pork", "삼겹살"},
                                                         {"Prop_Vegetable", "채소"},
                                                         {"Prop_OutDoor", "문"},
                                                         {"Prop_WearEyes", "보안경"},
                                                         {"Prop_WashHair", "샴푸"},
                                                         {"Prop_OpenWindow", "창문"},
                                                         {"Prop_WashHands", "비누"},
                                                         {"Prop_Shower", "샤워기"},
                                                         {"Prop_ShakeCloth", "옷"},
                                                         {"Prop_DrinkWater", "물컵"},
                                                         {"Prop_Gargle", "가글"},
                                                         {"Prop_WashEyes", "세안컵"}};
    for (const auto& [thing, name] : named) {
        SCOPED_TRACE(thing);
        const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(thing);
        const Shared<Model> model = body->model();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->caption, name);
        EXPECT_TRUE(model->emoji.empty()) << model->emoji;
        EXPECT_FALSE(model->parts.empty());
        for (const ModelPart& part : model->parts) EXPECT_TRUE(part.emoji.empty()) << part.emoji;
    }
    // A boy from his feet to his head, not a face as wide as he is high, standing on the floor.
    Sight::lookAgain();
    const Ref<SkinnedMeshRenderer> boy = driver.get<SkinnedMeshRenderer>("Boy_Body");
    const std::vector<DrawnShape> drawn = DrawnRecord::of(*boy);
    ASSERT_FALSE(drawn.empty());
    EXPECT_GT(drawn.front().whole.height, 2.5f * drawn.front().whole.width);
    EXPECT_LT(boy->bounds().min().y, 0.05f) << "he stands on the floor";
    EXPECT_GT(boy->bounds().size.y, 1.2f) << "a boy's height";
    for (const char* shape : {"Blink_L", "Blink_R", "Frown"}) EXPECT_GE(boy->blendShapeIndex(shape), 0) << shape;
    EXPECT_EQ(boy->blendShapeIndex("Frown"), 2) << "the one that the rising dust turns up";
    const Ref<SkinnedMeshRenderer> window = driver.get<SkinnedMeshRenderer>("Window_Blend");
    EXPECT_EQ(window->blendShapeIndex("Open"), 0) << "the one that the open window turns up";
}

// Among the body's labels the boy had an emoji face, 🙂 on his head over a name tag: he is the game's Minjun, whole,
// in pieces that the dust changes each on its own, his face blinking and frowning by the shapes of his model.
TEST_F(DustPupil, TheBoyAmongTheLabelsIsAModelNotEmoji) {
    toTheSecondStepOnTheTablet();
    driver.until("Labels", 20);
    std::optional<Bounds> whole;
    for (const Ref<Renderer>& body : driver.find("Boy")->getAllInChildren<Renderer>()) {
        if (!body->node().activeInHierarchy()) continue;
        SCOPED_TRACE(body->node().path());
        whole ? whole->include(body->bounds()) : void(whole = body->bounds());
        const Ref<SkinnedMeshRenderer> piece = body.as<SkinnedMeshRenderer>();
        ASSERT_TRUE(piece) << "a piece of the modelled boy";
        const Shared<Model> model = piece->model();
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->emoji.empty()) << model->emoji;
        EXPECT_TRUE(model->caption.empty()) << "no tag over his head: " << model->caption;
        EXPECT_FALSE(model->parts.empty());
        for (const ModelPart& part : model->parts) EXPECT_TRUE(part.emoji.empty()) << part.emoji;
    }
    ASSERT_TRUE(whole);
    EXPECT_LT(whole->min().y, 0.05f) << "he stands on the floor";
    EXPECT_GT(whole->size.y, 2.5f * whole->size.x) << "a boy from his feet to his head";
    const Ref<SkinnedMeshRenderer> face = driver.get<Frax_FaceBlender>("Face")->blenderTarget;
    ASSERT_TRUE(face);
    EXPECT_EQ(face->blendShapeIndex("Blink_L"), 0);
    EXPECT_EQ(face->blendShapeIndex("Blink_R"), 1);
    EXPECT_EQ(face->blendShapeIndex("Frown"), 2);
}

// Given the glass of water, the boy vanished for six seconds and the room stood empty: the drinking boy stood inside
// the boy that the drink hides. He drinks where the boy stood, the glass at his mouth, and the boy comes back after.
TEST_F(DustPupil, TheBoyDrinksTheWaterInSight) {
    const Ref<Step3> game = toTheGameOnTheTablet(*this);
    give(driver, game, "DrinkWater");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Boy_Body"));
    EXPECT_TRUE(driver.isVisible("Drink_Body")) << "the boy drinks in sight";
    EXPECT_TRUE(driver.isVisible("Prop_DrinkWater")) << "his glass";
    const Bounds drinker = driver.get<Renderer>("Drink_Body")->bounds();
    EXPECT_TRUE(drinker.contains(driver.get<Renderer>("Prop_DrinkWater")->bounds().center)) << "at his mouth";
    driver.waitFor([&] { return game->itemGrop->interactable; }, "the items back", 10);
    EXPECT_TRUE(driver.isVisible("Boy_Body"));
    EXPECT_FALSE(driver.isVisible("Drink_Body"));
}

}  // namespace vq::app::c000300115
