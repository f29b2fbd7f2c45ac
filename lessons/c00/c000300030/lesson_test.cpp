#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/drawn_record.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300030/factory.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300030 {
namespace {

/// A pupil who plays the space factory from its title to its end, in the viewer by gaze or in 3D by touch. Before
/// each choice the view rests for 6 s, and nothing may be chosen by that alone.
class FactoryPupil : public testing::TestWithParam<bool> {
protected:
    bool vr() const { return GetParam(); }
    int score() const { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

    void begin() {
        driver.launch("c000300030");
        driver.until("Btn_3D", 60);
        driver.tap(vr() ? "Btn_VR" : "Btn_3D");
        driver.untilScene("SP01_1_0", 10);
        EXPECT_EQ(Stereo::isActive(), vr());
    }

    /// Waits until the control takes a press, rests, then presses it by gaze or by touch.
    void press(const String& name, float timeout = 90) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                const Ref<Selectable> control = node->get<Selectable>();
                return node->activeInHierarchy() && (!control || control->isUsable()) && !Scenes::isBusy();
            },
            name + " to take a press", timeout);
        const int before = score();
        const String scene = Scenes::activeName();
        driver.wait(6);
        ASSERT_EQ(scene, Scenes::activeName()) << name << ": the scene went on by a resting view";
        ASSERT_EQ(before, score()) << name << ": a resting view chose something";
        ASSERT_TRUE(driver.find(name)->activeInHierarchy()) << name << " was taken by a resting view";
        if (vr()) {
            driver.gaze(name);
            driver.wait(1.3f);
        } else {
            driver.tap(name);
        }
    }

    /// From the title by the shortest way to the search for the broken parts.
    void toTheSearchForTheParts() {
        begin();
        driver.untilScene("SP01_1_0_1", 60);
        press("DockingButton");
        driver.untilScene("SP01_1_1", 30);
        press("Row/Avatar_3");
        press("Btn_Ok");
        driver.untilScene("SP01_2_1", 30);
        press("Card_1/Closed/Btn_Open");
        press("Card_3/Closed/Btn_Open");
        press("Quiz/Answers/Answer_2");
        driver.untilScene("SP01_3_1", 150);
    }

    /// What a pupil sees of a picture with words on it, as it comes up on the way.
    virtual void lookAtThePicture(const String&) {}

    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd() {
        begin();
        driver.until("VideoPanel/Picture", 5);  // the opening film

        driver.untilScene("SP01_1_0_1", 60);
        driver.until("InfoUI/Picture", 10);
        lookAtThePicture("InfoUI/Picture");
        press("DockingButton");
        const float start = driver.find("SpaceFactory")->position().z;
        driver.wait(8);
        EXPECT_LT(driver.find("SpaceFactory")->position().z, start - 100) << "the factory comes close";

        driver.untilScene("SP01_1_1", 30);
        press("Row/Avatar_3");
        press("Btn_Ok");
        driver.untilScene("SP01_2_1", 30);
        EXPECT_EQ(Main::instance().contantData.AvatarID, 3);

        press("Card_1/Closed/Btn_Open");
        EXPECT_EQ(score(), 30);
        press("Card_3/Closed/Btn_Open");
        press("Quiz/Answers/Answer_2");
        EXPECT_EQ(score(), 60 + 50);
        driver.until("EmergencyCurtain", 30);
        driver.untilScene("SP01_2_2", 90);
        driver.until("PartsR", 40);
        lookAtThePicture("PartsR/Picture");

        driver.untilScene("SP01_3_1", 60);
        press("Part_5");
        EXPECT_EQ(score(), 110 - 30) << "a sound part costs 30";
        for (const char* part : {"Part_1", "Part_2", "Part_3"}) press(part);
        driver.untilScene("SP01_3_2", 60);
        EXPECT_EQ(score(), 80 + 150);

        for (const char* part : {"PartsL/Row/Part_1", "PartsL/Row/Part_2", "PartsL/Row/Part_3"}) press(part);
        press("WorkButton/Btn");
        press("Quiz/Answers/Answer_2");
        press("AnalyseButton/Btn");
        driver.waitFor([&] { return driver.find("Info/Picture")->activeInHierarchy(); }, "the analysis", 30);
        lookAtThePicture("Info/Picture");
        driver.untilScene("SP01_4_1", 90);
        driver.wait(1.5f);  // the chapter's first view, before its mission is told
        for (const Ref<Node>& mission : driver.find("MissionInfo/Missions")->children()) {
            const String caption = mission->get<Text>()->text();
            if (mission->active())
                EXPECT_FALSE(contains(caption, "퀴즈")) << "no quiz as the printing begins: " << caption;
        }
        EXPECT_EQ(score(), 230 + 50 + 50);

        press("Stage_1");
        press("Btn_Patient");
        press("Stage_2");
        press("HeartPart/Part2", 60);
        EXPECT_FALSE(driver.get<Animator>("HeartPart/Part2")->enabled()) << "the parts fit in their order";
        for (const char* part : {"HeartPart/Part1", "HeartPart/Part2", "HeartPart/Part3"}) press(part);
        press("HeartOkButton/Btn");
        press("Stage_3");
        press("Inlet");
        press("LinkOkButton/Btn");
        press("Stage_4");
        press("PrintCompleteOkButton/Btn");
        driver.untilScene("SP01_4_2", 60);
        EXPECT_EQ(score(), 330 + 250);

        press("Answer_O");
        driver.untilScene("SP01_4_3", 30);
        driver.untilScene("SP01_5_1", 60);
        driver.until("TotalScoreUI", 10);
        EXPECT_EQ(driver.text("TotalScoreUI/Rows/Total/Value"), "630");
        lookAtThePicture("TotalScoreUI/Grade");
        press("Btn_Ok");
        EXPECT_TRUE(driver.isVisible("Card/Photo"));
        driver.until("UIConnect", 60);
        driver.untilScene("Main", 60);
        EXPECT_FALSE(Stereo::isActive()) << "the catalogue gets its screen back";
        EXPECT_FALSE(VRControl::instance()) << "the rig went with the lesson";
    }

    Driver driver;
};

TEST_P(FactoryPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// Each damaged part that the pupil finds leaves its note where it stood: the notes stood in a row of their own and lay
// on one another, and on the task's panel, whose bottom the names of the parts standing high ran onto besides.
TEST_P(FactoryPupil, TheFoundPartsNotesStandClearOfTheNamesAndOfTheTask) {
    toTheSearchForTheParts();
    const List<String> shown = {"PartUI",           "Part1UI/Plate",    "Part2UI/Plate",    "Part3UI/Plate",
                                "Part_1/Tag/Plate", "Part_2/Tag/Plate", "Part_3/Tag/Plate", "Part_4/Tag/Plate",
                                "Part_5/Tag/Plate", "Part_6/Tag/Plate"};
    const auto expectApart = [&](const String& after) {
        Sight::lookAgain();
        for (int one = 0; one < shown.size(); ++one) {
            if (!driver.isVisible(shown[one])) continue;
            for (int other = one + 1; other < shown.size(); ++other) {
                if (!driver.isVisible(shown[other])) continue;
                const std::map<Eye, Rect> mine = areaInEachEye(*driver.find(shown[one]));
                for (const auto& [eye, area] : areaInEachEye(*driver.find(shown[other])))
                    EXPECT_FALSE(mine.contains(eye) && mine.at(eye).overlaps(area))
                        << shown[one] << " meets " << shown[other] << " after " << after;
            }
        }
    };
    for (const char* part : {"Part_1", "Part_2", "Part_3"}) {
        press(part);
        EXPECT_TRUE(driver.isVisible("PartUI")) << "the task stays up while the parts are sought";
        expectApart(part);
    }
}

// Each part of the machine among which the pupil seeks the damaged ones has a build of its own, as the pupil sees it
// in a row: the battery tall and narrow, the bent robot arm lying wider than high, where each was one plain cube,
// cylinder, capsule or cone of one size.
TEST_P(FactoryPupil, EachPartOfTheMachineLooksLikeItself) {
    toTheSearchForTheParts();
    Sight::lookAgain();
    std::map<String, float> tallness;
    for (const char* part : {"Part_1", "Part_2", "Part_3", "Part_4", "Part_5", "Part_6"}) {
        if (vr()) driver.gaze(part);
        driver.step();
        const Ref<MeshRenderer> body = driver.find(part)->get<MeshRenderer>();
        ASSERT_TRUE(body) << part << " has no body";
        std::optional<Rect> area;
        for (const DrawnShape& shape : DrawnRecord::of(*body))
            if (shape.eye != Eye::Right) area = shape.area;
        ASSERT_TRUE(area) << part << " is not in sight";
        tallness[part] = area->height / area->width;
    }
    for (const char* other : {"Part_1", "Part_2", "Part_3", "Part_6"})
        EXPECT_GT(tallness["Part_4"], 1.35f * tallness[other]) << "the battery beside " << other;
    for (const char* other : {"Part_1", "Part_4", "Part_6"})
        EXPECT_LT(tallness["Part_3"], 0.85f * tallness[other]) << "the bent arm beside " << other;
}

// What is shown at `name` is up and lies clear of the mission's panel on the screen and in each eye of the viewer.
static void expectClearOfTheMission(Driver& driver, const char* name, const char* what) {
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible(name)) << what << " is up";
    ASSERT_TRUE(driver.isVisible("MissionInfo/Back"));
    const std::map<Eye, Rect> mission = areaInEachEye(*driver.find("MissionInfo/Back"));
    for (const auto& [eye, area] : areaInEachEye(*driver.find(name)))
        EXPECT_FALSE(mission.contains(eye) && mission.at(eye).overlaps(area)) << what << " meets the mission";
}

// As the broken parts come off, the picture of the stopped machine hangs below the mission's panel, on the screen and
// in each eye of the viewer: its top corner lay under the panel's score.
TEST_P(FactoryPupil, TheStoppedMachineHangsClearOfTheMission) {
    toTheSearchForTheParts();
    for (const char* part : {"Part_1", "Part_2", "Part_3"}) press(part);
    driver.untilScene("SP01_3_2", 60);
    press("PartsL/Row/Part_1");
    if (vr()) driver.gaze("PartsR");  // the pupil looks up to it
    driver.step();
    expectClearOfTheMission(driver, "PartsR", "the machine's picture");
}

// The heart's manual stands clear below the mission's panel, on the screen and in each eye of the viewer: on the screen
// its top corner ran under the panel's foot.
TEST_P(FactoryPupil, TheHeartsManualStandsClearOfTheMission) {
    toTheSearchForTheParts();
    for (const char* part : {"Part_1", "Part_2", "Part_3"}) press(part);
    driver.untilScene("SP01_3_2", 60);
    for (const char* part : {"PartsL/Row/Part_1", "PartsL/Row/Part_2", "PartsL/Row/Part_3"}) press(part);
    press("WorkButton/Btn");
    press("Quiz/Answers/Answer_2");
    press("AnalyseButton/Btn");
    driver.untilScene("SP01_4_1", 90);
    press("Stage_1");
    if (vr()) driver.gaze("GameUI/Title");  // the pupil looks up to it
    driver.step();
    expectClearOfTheMission(driver, "GameUI", "the manual");
}

INSTANTIATE_TEST_SUITE_P(, FactoryPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a small tablet the avatar choice's hint and the names under its three pictures stood under 12 pixels high, in 3D
// and in each eye of the viewer, and so did the mission board's mission and score caption: they read there now.
class FactoryOnASmallTablet : public FactoryPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(FactoryOnASmallTablet, ReadsTheAvatarChoice) {
    begin();
    driver.untilScene("SP01_1_0_1", 60);
    press("DockingButton");
    driver.untilScene("SP01_1_1", 30);
    driver.waitFor([&] { return driver.find("Row/Avatar_3")->activeInHierarchy(); }, "the avatar choice", 30);
    driver.wait(1);
    for (const char* name : {"AvatarList/Title", "AvatarList/Hint", "Avatar_1/Name", "Avatar_2/Name", "Avatar_3/Name"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    // The mission board that rides along below the view in the viewer then names the mission and the score as large.
    if (!vr()) return;
    press("Row/Avatar_3");
    press("Btn_Ok");
    driver.untilScene("SP01_2_1", 30);
    driver.waitFor([&] { return driver.find("MissionInfo")->activeInHierarchy(); }, "the mission board", 30);
    driver.gaze("MissionInfo/Score/Caption");  // the pupil looks down to it
    driver.wait(1);
    int missions = 0;
    for (const Ref<Text>& text : driver.find("MissionInfo")->getAllInChildren<Text>()) {
        if (!driver.isVisible(text->node())) continue;
        ++missions;
        EXPECT_GE(letterPixels(*text), 12) << text->node().path();
    }
    EXPECT_GE(missions, 3) << "a mission, the score's caption and its value";
}

// In the search for the broken parts the six parts' names stood 7 to 9 pixels high there: each reads where the pupil
// looks at it, and none lies on a neighbour's.
TEST_P(FactoryOnASmallTablet, ReadsThePartsNames) {
    toTheSearchForTheParts();
    // The head is left where the quiz's answer was: the pupil turns to the parts.
    driver.waitFor([&] { return driver.find("Part_1")->activeInHierarchy(); }, "the parts", 60);
    driver.wait(1);
    for (int n = 1; n <= 6; ++n) {
        const String tag = "Part_" + toText(n) + "/Tag/Plate/Text";
        driver.gaze(tag);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(tag)), 12) << tag;
        const std::map<Eye, Rect> mine = areaInEachEye(*driver.find("Part_" + toText(n) + "/Tag/Plate"));
        for (int other = 1; other <= 6; ++other) {
            if (other == n) continue;
            for (const auto& [eye, area] : areaInEachEye(*driver.find("Part_" + toText(other) + "/Tag/Plate")))
                EXPECT_FALSE(mine.contains(eye) && mine.at(eye).overlaps(area)) << tag << " meets Part_" << other;
        }
    }
}

// The cards' buttons in the factory, the manual's four steps and the names of the heart's parts and of the printer's
// inlet stood 9 to 11 pixels high there: the letters of the whole play read.
TEST_P(FactoryOnASmallTablet, PlaysToTheEndWithLettersThatRead) {
    driver.checksLetterSizes = true;
    playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, FactoryOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

/// How high the tallest line of a picture's caption leaves its ink, in the picture's pixels: the rows that painting it
/// with a blank caption changes, taken apart where more than a few rows between them are left as they were.
float captionLineInk(const PictureStandIn& picture) {
    PictureStandIn blank = picture;
    blank.caption = " ";
    const Bitmap with = picture.paint(), without = blank.paint();
    int tallest = 0, first = -1, last = -1;
    for (int y = 0; y < with.height(); ++y) {
        bool changed = false;
        for (int x = 0; x < with.width() && !changed; ++x) changed = with.pixel(x, y) != without.pixel(x, y);
        if (!changed) continue;
        if (last < 0 || y - last > 6) first = y;
        last = y;
        tallest = std::max(tallest, last - first + 1);
    }
    return float(tallest);
}

/// On a small tablet, on the screen and in each eye of the viewer: how high the words of each picture on the way
/// stand, those that it draws or else the tallest line of its caption, once the pupil looks at it.
class FactoryPicturesOnASmallTablet : public FactoryOnASmallTablet {
protected:
    void lookAtThePicture(const String& name) override {
        if (vr()) driver.gaze(name);
        driver.wait(0.5f);
        Sight::lookAgain();
        Shared<Texture> picture = driver.get<Image>(name)->sprite();
        if (picture->atlas) picture = picture->atlas;
        // Words, not signs: Hangul syllables, Latin letters or figures.
        float ink = picture->draw.empty() ? captionLineInk(*picture) : 0;
        for (const auto& [text, area] : paintedTexts(*picture))
            if (hasLetters(text)) ink = ink == 0 ? area.height : std::min(ink, area.height);
        if (ink == 0) return;  // signs alone
        const std::map<Eye, Rect> seen = areaInEachEye(*driver.find(name));
        ASSERT_FALSE(seen.empty()) << name << " is not in sight";
        for (const auto& [eye, area] : seen)
            EXPECT_GE(ink * area.height / picture->paintedSize().y, 12) << name << " in eye " << int(eye);
    }
};

// The pictures of the factory, of the damage report, of the fibre's analysis and of the grade beside the total: the
// damage report's and the grade's bore words along a caption band that stood 9 pixels high there.
TEST_P(FactoryPicturesOnASmallTablet, ReadOnTheWay) { playToTheEnd(); }

INSTANTIATE_TEST_SUITE_P(, FactoryPicturesOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a small tablet the heading over the cards of the factory's products lay under the mission board's mission as the
// pupil looked at the cards' buttons, in each eye of the viewer: it stands clear of the board, there and in 3D.
class FactoryCardsOnASmallTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(FactoryCardsOnASmallTablet, TheCardsHeadingStandsClearOfTheMissionBoard) {
    driver.launch("c000300030");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    driver.untilScene("SP01_1_0_1", 60);
    press("DockingButton");
    driver.untilScene("SP01_1_1", 30);
    press("Row/Avatar_3");
    press("Btn_Ok");
    driver.untilScene("SP01_2_1", 30);
    openCardsClearOfTheMissionBoard({"Card_2/Closed/Btn_Open", "Card_3/Closed/Btn_Open"}, "CommInfo/Heading/Plate");
    driver.until("Quiz/Answers/Answer_2", 60);
}

INSTANTIATE_TEST_SUITE_P(, FactoryCardsOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// In 3D the middle product's name lay under the resting dot as the cards came, and its words once it opened, and the
// top card, raised as another opened, met the mission board: the first card now stands above the dot and the others
// below it, clear of it and of the mission board as each opens and closes.
TEST(C000300030, TheProductCardsLeaveTheResting3DDotClear) {
    scenario::expectTheCardsLeaveTheResting3DDotClear(
        "c000300030", "SP01_2_1", "CommInfo",
        {"Card_1/Closed/Btn_Open", "Card_2/Closed/Btn_Open", "Card_3/Closed/Btn_Open"});
}

// In the viewer the second product's card opened with its detail line under the gaze's dot, where the pupil had looked
// at its button: each card opens with its words clear of where its button was, and a still gaze chooses nothing.
TEST(C000300030, InTheViewerAnOpenedProductCardLeavesTheGazesDotClear) {
    scenario::expectAnOpenedCardLeavesTheGazesDotClear(
        "c000300030", "SP01_2_1", {"Card_1/Closed/Btn_Open", "Card_2/Closed/Btn_Open", "Card_3/Closed/Btn_Open"});
}

// In the viewer the product cards lie whole in each eye while the pupil looks at each card's button, and so does the
// card that the look opens, and the head at rest before them chooses nothing: the cards' left ends ran past the left
// edge of each eye.
TEST(C000300030, InTheViewerTheProductCardsLieWholeInEachEyeAsThePupilLooksAtTheirButtons) {
    onEachScreen(scenario::restingDotScreens, [](Driver& driver, int, int) {
        Main::Clear();
        scenario::startAtChapter(driver, "c000300030", "SP01_2_1", true);
        const List<Ref<Node>> cards = driver.get<Comm_info>("CommInfo")->InfoList;
        const auto expectWhole = [&](const String& when) {
            Sight::lookAgain();
            for (const Ref<Node>& card : cards) EXPECT_EQ(outsideEachEye(*card), List<String>{}) << when;
        };
        const auto usable = [&](const String& button) {
            driver.waitFor([&] { return driver.get<Button>(button)->isUsable(); }, button + " to take a look", 60);
        };
        usable("Card_1/Closed/Btn_Open");
        driver.rest();
        const int64_t choices = GazeOnset::choices();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(GazeOnset::choices(), choices) << "a still gaze chose " << GazeOnset::lastChoice();
        // The third card's button is only looked at; the first two are chosen, which moves the lesson on.
        for (const char* card : {"Card_3", "Card_1", "Card_2"}) {
            const String button = String(card) + "/Closed/Btn_Open";
            usable(button);
            driver.gaze(button);
            expectWhole("looking at " + button);
            if (String(card) == "Card_3") {
                driver.gaze("CommInfo/Heading");
                continue;
            }
            driver.waitFor([&] { return !driver.find(button)->activeInHierarchy(); }, button + " chosen", 5);
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*driver.find(String(card) + "/Open")), List<String>{}) << "looking at it open";
        }
    });
}

/// What of the node's pictures, as the viewer last drew them, runs past the left or right edge of an eye (by more than
/// two pixels); none when each eye drew it within its sides, or, unless it must be `seen`, drew none of it.
List<String> pastTheSidesOfEachEye(const Node& node, bool seen) {
    List<String> faults;
    std::set<Eye> eyes;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.eye == Eye::None || shape.alpha <= 0.05f) continue;
            eyes.insert(shape.eye);
            if (shape.whole.x < shape.picture.x - 2 || shape.whole.max().x > shape.picture.max().x + 2)
                faults.add(graphic->node().path() + " runs past a side of the " +
                           (shape.eye == Eye::Left ? "left" : "right") + " eye");
        }
    }
    if (seen && eyes.size() != 2) faults.add(node.path() + " is not seen by both eyes");
    return faults;
}

// In the viewer the three product cards lie whole in each eye, and the mission board within the sides of each eye,
// while the pupil looks at each card's button, and once the first card opens with the gaze where its button was: the
// board ran past the left edge of each eye as the pupil looked at the buttons on the cards' right, and the third card
// past the bottom as the first opened.
TEST(C000300030, InTheViewerTheMissionBoardAndTheCardsLieWholeInEachEyeAtEachCard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        Main::Clear();
        scenario::startAtChapter(driver, "c000300030", "SP01_2_1", true);
        const List<Ref<Node>> cards = driver.get<Comm_info>("CommInfo")->InfoList;
        // The board stands high on the left: looking down to the lowest card takes it above the view.
        const auto expectWhole = [&](const String& when, bool boardSeen = true) {
            Sight::lookAgain();
            EXPECT_EQ(pastTheSidesOfEachEye(*driver.find("MissionInfo"), boardSeen), List<String>{}) << when;
            for (const Ref<Node>& card : cards) EXPECT_EQ(outsideEachEye(*card), List<String>{}) << when;
        };
        for (const char* card : {"Card_1", "Card_2", "Card_3"}) {
            const String button = String(card) + "/Closed/Btn_Open";
            driver.waitFor([&] { return driver.get<Button>(button)->isUsable(); }, button + " to take a look", 60);
            driver.gaze(button);
            expectWhole("looking at " + button, String(card) != "Card_3");
            driver.gaze("CommInfo/Heading");
        }
        driver.gaze("Card_1/Closed/Btn_Open");
        driver.waitFor([&] { return !driver.find("Card_1/Closed/Btn_Open")->activeInHierarchy(); }, "chosen", 5);
        driver.wait(0.5f);
        expectWhole("the first card open");
        driver.holdStill(Driver::stillSeconds);
    });
}

TEST(C000300030, AViewDraggedWhileTheLessonOpensFacesTheModeChoice) {
    Driver driver;
    driver.launch("c000300030");
    driver.until("ReadyPanel", 60);
    // The rig is in 3D until the choice, where a drag turns the view, and the choice has no look to turn it back.
    driver.stroke("ReadyPanel", {Vec2(0, -300)});
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("SP01_1_0", 10);
}

// In 3D the mission board rides at the top of the view as the pupil drags it round, and the work button at rest in the
// room came to lie over its mission as the view turned down to the button: the board stays over the room, its mission
// read wherever the view turns.
TEST(C000300030, In3DTheMissionBoardStaysOverTheRoomAsTheViewTurns) {
    const ScreenSize screen(1366, 768);
    Driver driver;
    driver.launch("c000300030");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("SP01_1_0", 10);
    Scenes::loadInBackground(scene(EScene::SP01_Chapter3_2).sceneName());  // straight to the parts' change
    driver.untilScene("SP01_3_2", 20);
    for (const char* part : {"PartsL/Row/Part_1", "PartsL/Row/Part_2", "PartsL/Row/Part_3"}) {
        driver.waitFor([&] { return driver.find(part)->get<Button>()->isUsable(); }, part, 60);
        driver.tap(part);
    }
    driver.until("WorkButton/Btn", 30);
    const Ref<Text> mission = driver.get<Text>("MissionInfo/Missions/Mission_2");
    const Ref<Text> work = driver.get<Text>("WorkButton/Btn/Text");
    const auto drawnOrder = [](const Ref<Text>& text) {
        for (const DrawnShape& shape : DrawnRecord::shapes())
            if (shape.owner == text) return shape.order;
        return -1;
    };
    driver.checksScreen = Driver::ScreenChecks::Always;
    const Ref<Node> look = driver.find("ControlFrame");
    bool met = false;
    // Down by two degrees at a time, from the screen's left edge, where nothing takes a touch.
    for (int step = 0; step < 20 && !met; ++step) {
        driver.strokeAt(Vec2(Screen::size().x * 0.04f, Screen::size().y * 0.5f), {Vec2(0, 15)});
        Sight::lookAgain();
        const std::optional<Rect> a = Sight::screenArea(mission->node()), b = Sight::screenArea(work->node());
        met = a && b && a->overlaps(*b);
    }
    ASSERT_TRUE(met) << "the view turned down until the button came to the board, to "
                     << VRControl::RotationX(look->euler().x);
    EXPECT_TRUE(driver.isVisible(mission->node()));
    EXPECT_GT(drawnOrder(mission), drawnOrder(work)) << "the board's mission is drawn over the button";
}

TEST(C000300030, TheHeartManualEndsOnceWhenItsTimeRunsOut) {
    Driver driver;
    driver.launch("c000300030");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("SP01_1_0", 10);
    Scenes::loadInBackground(scene(EScene::SP01_Chapter4_1).sceneName());  // straight to the heart printing
    driver.untilScene("SP01_4_1", 20);
    driver.waitFor([&] { return driver.find("Stage_1")->get<Button>()->enabled(); }, "the manual", 60);
    driver.get<GameTimer>("GameUI")->timeLimit = 2;
    driver.tap("Stage_1");
    const int before = Main::instance().contantData.MissonScore;
    driver.wait(4);
    EXPECT_FALSE(driver.find("Stage_2")->get<Button>()->enabled()) << "every button goes off at the time-out";
    EXPECT_FALSE(driver.find("Btn_Patient")->get<Button>()->enabled());
    driver.wait(2);
    EXPECT_EQ(Main::instance().contantData.MissonScore, before + 50) << "the last step runs once";
}

/// Taps the button once it takes a press.
void pressWhenUsable(Driver& driver, const String& name) {
    driver.waitFor([&] { return driver.find(name)->get<Button>()->isUsable(); }, name, 90);
    driver.tap(name);
}

/// In 3D, straight to the heart printing, through the manual's first stages until the heart is whole.
void toTheWholeHeart(Driver& driver) {
    driver.launch("c000300030");
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.untilScene("SP01_1_0", 10);
    Scenes::loadInBackground(scene(EScene::SP01_Chapter4_1).sceneName());
    driver.untilScene("SP01_4_1", 20);
    for (const char* name :
         {"Stage_1", "Btn_Patient", "Stage_2", "HeartPart/Part1", "HeartPart/Part2", "HeartPart/Part3"})
        pressWhenUsable(driver, name);
    driver.until("HeartOkButton/Btn", 30);
    Sight::lookAgain();
}

// Once the heart was whole, the name of the atrium lay on that of the vessel and the ventricle's lay on the heart.
TEST(C000300030, TheNamesOfTheFittedHeartsPartsStandApartAndClearOfIt) {
    Driver driver;
    toTheWholeHeart(driver);
    const std::optional<Rect> heart = Sight::screenArea(*driver.find("HeartPart/Core"));
    ASSERT_TRUE(heart);
    std::vector<Rect> plates;
    for (const char* part : {"Part1", "Part2", "Part3"}) {
        const Ref<Node> plate = driver.find(String("HeartPart/") + part + "/Tag/Plate");
        ASSERT_TRUE(driver.isVisible(plate)) << part << ": " << Sight::whyHidden(*plate);
        const std::optional<Rect> area = Sight::screenArea(*plate);
        ASSERT_TRUE(area);
        EXPECT_FALSE(area->overlaps(*heart)) << part << "'s name stands on the heart";
        for (const Rect& other : plates) EXPECT_FALSE(area->overlaps(other)) << part << "'s name lies on another";
        plates.push_back(*area);
    }
}

// The way on from the whole heart stood behind the hologram's stage, whose glass lay over the upper half of its words.
TEST(C000300030, TheWayOnFromTheWholeHeartStandsBeforeTheHologramsStage) {
    Driver driver;
    toTheWholeHeart(driver);
    const Ref<Node> button = driver.find("HeartOkButton/Btn"), stage = driver.find("Holo_Stage");
    ASSERT_TRUE(driver.isVisible(button));
    if (Sight::screenArea(*stage)->overlaps(*Sight::screenArea(*button)))
        EXPECT_LT(Sight::worldMiddle(*button).z, stage->position().z - 0.45f) << "the way on stands under the stage";
}

// Once printed, the way on stood behind the printer's case, which hid the right end of its button.
TEST(C000300030, TheWayOnFromThePrintedHeartStandsBeforeThePrinter) {
    Driver driver;
    toTheWholeHeart(driver);
    for (const char* name : {"HeartOkButton/Btn", "Stage_3", "Inlet", "LinkOkButton/Btn", "Stage_4"})
        pressWhenUsable(driver, name);
    driver.until("PrintCompleteOkButton/Btn", 60);
    Sight::lookAgain();
    const Ref<Node> button = driver.find("PrintCompleteOkButton/Btn"), body = driver.find("GameSet/Printer/Body");
    ASSERT_TRUE(driver.isVisible(button));
    if (Sight::screenArea(*body)->overlaps(*Sight::screenArea(*button)))
        EXPECT_LT(Sight::worldMiddle(*button).z, Sight::worldMiddle(*body).z - 0.3f) << "the way on stands in the case";
}

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(FactoryModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300030");
}

}  // namespace
}  // namespace vq::app::c000300030

namespace vq::app::c000300030 {
namespace {

TEST(C000300030, TheBackKeyLeavesOnlyInTheViewerAndTheExitSignAlways) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "in 3D");
        Driver driver;
        driver.launch("c000300030");
        driver.until("Btn_3D", 60);
        driver.tap(viewer ? "Btn_VR" : "Btn_3D");
        driver.untilScene("SP01_1_0_1", 60);
        driver.key("back");
        driver.wait(1);
        if (viewer) {
            driver.untilScene("Main", 10);
            continue;
        }
        EXPECT_EQ(Scenes::activeName(), "SP01_1_0_1");
        driver.find("ControlFrame")->setEuler(Vec3(80, 0, 0));  // looking down at the sign below
        driver.wait(0.1f);
        driver.tap("Btn_Exit");
        driver.untilScene("Main", 10);
        EXPECT_FALSE(VRControl::instance());
    }
}

// On a small tablet the line under the title that asks how to play stood at 12 pixels high faced and under that in
// each eye of the viewer: every text of the mode choice reads there now, with the line written larger.
TEST(C000300030, OnASmallTabletTheModeChoiceReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("c000300030");
    driver.until("Btn_3D", 60);
    for (const char* name : {"ModePanel/Title", "ModePanel/Hint", "Btn_VR/Text", "Btn_3D/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    EXPECT_GE(letterPixels(*driver.get<Text>("ModePanel/Hint")), 14) << "the hint keeps a margin for an eye";
}

// Random play in the viewer found the opening film wider than each eye at 1366 x 768, cut at both sides: from 4:3 to
// 2:1 it is seen whole in each eye.
class OpeningFilmOnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(OpeningFilmOnEachScreen, InTheViewerLiesWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("c000300030");
    driver.until("Btn_VR", 60);
    driver.tap("Btn_VR");
    driver.until("VideoPanel/Picture", 30);
    driver.wait(1);
    EXPECT_EQ(outsideEachEye(*driver.find("VideoPanel")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, OpeningFilmOnEachScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1366, 768),
                                         std::pair(2160, 1080)));

}  // namespace
}  // namespace vq::app::c000300030
