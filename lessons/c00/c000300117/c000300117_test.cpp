#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/job_activities/item_pairing.h"
#include "frameworks/vr_interaction/lobby.h"
#include "lessons/c00/c000300117/energy_story.h"
#include "lessons/c00/c000300117/guide.h"
#include "lessons/c00/c000300117/scene_flow.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300117 {
namespace {

bool isSounding(const String& clip) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == clip; });
}

/// A pupil who has opened the lesson and stands at home.
class C000300117 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("c000300117");
        driver.untilScene("Wyke_Start");
    }

    /// Looks at it for the dwell time, which chooses it. The eyes then rest there until the next look, for six seconds
    /// at least, and nothing may be chosen meanwhile.
    void choose(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
        look(name);
        const int64_t before = GazeOnset::choices();
        driver.wait(2.2f);
        EXPECT_GT(GazeOnset::choices(), before) << "the dwell on " << name << " is told as a choice";
        restsSince = Time::unscaledNow();
        choicesAtRest = GazeOnset::choices();
    }

    /// Moves the eyes, once they have rested still where the last choice left them.
    void look(const String& name) {
        if (restsSince >= 0) {
            EXPECT_EQ(GazeOnset::choices(), choicesAtRest) << "a still gaze chose " << GazeOnset::lastChoice();
            const float rested = float(Time::unscaledNow() - restsSince);
            if (rested < Driver::stillSeconds) driver.holdStill(Driver::stillSeconds - rested);
            restsSince = -1;
        }
        driver.gaze(name);
    }

    /// Waits for a line of the guide, and for its end.
    void hear(const String& words) {
        driver.until(words, 30);
        driver.untilHidden(words, 30);
        driver.wait(0.3f);
    }

    /// The switch pulled, the pupil hears the generator light up and the town's lights come on, then the plea to save.
    void hearTheTownLightUp() {
        hear("발전기에 불이 들어왔어요");
        hear("마을에 불이 켜졌어요");
        EXPECT_TRUE(driver.get<PeoplePictureSequence>("Town")->isComplete);
        hear("전기를 아껴 쓰는 것도");
    }

    void enterThePlant(const char* mode = "Btn_Screen") {
        choose(mode);
        driver.untilScene("Wyke_Main_Start");
        hear("발전소에 가서");
        hear("발전소 문을");
        choose("Btn_Enter");
        driver.untilScene("Scene2Event");
    }

    void matchEveryEnergy() {
        hear("발전소 제어실이에요");
        choose("Item_Sun");
        choose("Target_Wind");  // the wrong generator
        hear("다른 에너지를 써요");
        EXPECT_TRUE(driver.isVisible("Target_Sun")) << "the choice stays after a wrong answer";
        for (const char* energy : {"Sun", "Wind", "Water"}) {
            if (energy != String("Sun")) choose(String("Item_") + energy);
            choose(String("Target_") + energy);
            hear("맞아요!");
        }
    }

    /// From the plant to the hill, past its three points, until the guide asks for the switch to be pulled.
    void reachTheSwitch(const char* mode = "Btn_Screen") {
        enterThePlant(mode);
        matchEveryEnergy();
        look("DialogPoint");
        hear("바람 언덕으로");
        driver.untilScene("Scene6Event");
        hear("바람 언덕에 왔어요");
        for (const auto& [point, words] :
             {std::pair{"Btn_Wind", "날개를 돌리면"}, std::pair{"Btn_Tower", "송전탑의 전선"},
              std::pair{"Btn_Cell", "배터리에 모아"}}) {
            choose(point);
            hear(words);
        }
        hear("스위치 레버를");
    }

    Driver driver;
    double restsSince = -1;
    int64_t choicesAtRest = 0;
};

TEST_F(C000300117, PlaysFromHomeToTheLitTownAndLeavesByTheBackKey) {
    enterThePlant();
    driver.wait(2.5f);
    EXPECT_TRUE(isSounding("Music_Interior"));

    matchEveryEnergy();
    look("Meter");
    EXPECT_EQ(driver.text("Level_3/Count"), "발전기 3 / 3대");
    EXPECT_FALSE(driver.isVisible("Level_2"));
    look("DialogPoint");
    hear("바람 언덕으로");
    driver.untilScene("Scene6Event");
    driver.wait(2.5f);
    EXPECT_TRUE(isSounding("Music_Exterior"));
    EXPECT_FALSE(isSounding("Music_Interior")) << "the indoor music has faded out";
    using Music = vr_interaction::BGMPlayer::BGMType;
    const Ref<vr_interaction::BGMPlayer> music = driver.get<vr_interaction::BGMPlayer>("Music");
    EXPECT_EQ(music->currentPlayingType, Music::Exterior);
    EXPECT_EQ(music->lastPlayingType, Music::Interior);

    hear("바람 언덕에 왔어요");
    for (const auto& [point, words] : {std::pair{"Btn_Wind", "날개를 돌리면"}, std::pair{"Btn_Tower", "송전탑의 전선"},
                                       std::pair{"Btn_Cell", "배터리에 모아"}}) {
        look(point);
        EXPECT_TRUE(driver.isVisible(point)) << "every point not yet visited shows";
        choose(point);
        EXPECT_FALSE(driver.isVisible(point));
        hear(words);  // below the sign, where the eyes rest
    }
    hear("스위치 레버를");
    EXPECT_FALSE(isSounding("Generator_Hum"));
    driver.hold("SwitchSlider", 0.3f);
    EXPECT_FALSE(driver.isVisible("Town")) << "a touch without a pull does nothing";
    driver.drag("SwitchSlider", "SwitchArrow");
    driver.until("발전기에 불이 들어왔어요", 10);
    EXPECT_FALSE(driver.isVisible("Hand"));
    EXPECT_TRUE(isSounding("Generator_Hum"));
    hearTheTownLightUp();

    choose("Btn_Exit");
    driver.untilScene("Wyke_Main_Start");
    EXPECT_TRUE(isSounding("Music_Exterior")) << "the music goes on outside the plant";
    driver.key("back");
    driver.untilScene("Wyke_Start");
    driver.key("back");
    driver.untilScene("Main");
}

// Once the town lights up, the switch's name stands over its board, beside the town's panel, as the pupil looks on to
// the way home: it stood left of the board, over the panel's last picture and its words.
TEST_F(C000300117, TheSwitchsNameStandsBesideTheLitTown) {
    reachTheSwitch();
    driver.drag("SwitchSlider", "SwitchArrow");
    hear("발전기에 불이 들어왔어요");
    hear("마을에 불이 켜졌어요");
    hear("전기를 아껴 쓰는 것도");
    for (const char* where : {"Switchboard", "Btn_Exit"}) {
        look(where);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> town = areaInEachEye(*driver.find("Town"));
        int seen = 0;
        for (const DrawnShape& name : DrawnRecord::of(*driver.get<Text3D>("Switchboard/Mark"))) {
            ++seen;
            EXPECT_FALSE(town.contains(name.eye) && town.at(name.eye).overlaps(name.area))
                << "looking at " << where << ", the switch's name lies on the town's panel";
        }
        EXPECT_GT(seen, 0) << "the switch's name is in sight from " << where;
    }
}

// On a wide phone the finger that pulls the switch home slides on past its goal, as far down the screen as on a smaller
// one, and so further in pixels: the view stays, and the guide's line about the lit generator comes in sight below it.
// The rest of the pull swung the view up, and the line was past the bottom of the screen.
TEST_F(C000300117, TheViewStaysWhileTheSwitchIsPulledHomeOnAWidePhone) {
    const ScreenSize screen(2160, 1080);
    reachTheSwitch();
    const Vec3 ahead = Camera::main()->node().forward();
    driver.drag("SwitchSlider", "SwitchArrow");
    driver.until("발전기에 불이 들어왔어요", 10);
    EXPECT_LT(angleBetween(Camera::main()->node().forward(), ahead), 1) << "the pull turned the view";
}

// The arrow that shows where to pull the switch stands whole on the screen, on the board at the foot of the rail where
// the lever goes home: it lay nearer the eye below the board, mostly past the bottom of the screen.
TEST_F(C000300117, TheArrowShowsWhereToPullTheSwitch) {
    reachTheSwitch();
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::optional<Rect> arrow = Sight::screenArea(*driver.find("SwitchArrow"));
    const std::optional<Rect> board = Sight::screenArea(*driver.find("Switchboard/Box"));
    ASSERT_TRUE(arrow && board) << "the arrow and the board are in sight";
    EXPECT_GE(arrow->y, 0) << "the arrow runs past the bottom of the screen";
    EXPECT_LE(arrow->max().y, 720);
    EXPECT_TRUE(board->contains(arrow->center())) << "the arrow points down the rail on the board";
    driver.drag("SwitchSlider", "SwitchArrow");
    driver.until("발전기에 불이 들어왔어요", 10);
}

// The right generator chosen while the wrong one's line still stands brings its own line in that line's place, not
// over it.
// In the viewer the hand is where the pupil looks: a press of the screen, held while the look goes down the rail, pulls
// the switch home, and the look goes on to the lit town and home again, every choice by gaze.
TEST_F(C000300117, InTheViewerAPressHeldWhileLookingDownPullsTheSwitch) {
    reachTheSwitch("Btn_Viewer");
    ASSERT_TRUE(Stereo::isActive());
    look("SwitchSlider");
    driver.wait(2.2f);
    EXPECT_FALSE(driver.find("Town")->activeInHierarchy()) << "a look alone pulls nothing";
    const Vec2 middle = Screen::size() / 2;
    InputFeed::press(0, middle);
    driver.wait(0.3f);
    for (int step = 0; step < 20; ++step) driver.turn(0, -1.5f);
    InputFeed::release(0, middle);
    driver.until("발전기에 불이 들어왔어요", 10);
    EXPECT_TRUE(isSounding("Generator_Hum"));
    driver.rest();
    hearTheTownLightUp();
    choose("Btn_Exit");
    driver.untilScene("Wyke_Main_Start");
    EXPECT_TRUE(Stereo::isActive()) << "the viewer stays on at the main start";
}

// The pupil who looks straight ahead again at the plant's door, in the control room and on the hill, on the screen and
// in the viewer, sees the view level and chooses nothing with the eyes at rest there. On the screen, where the look
// adds up the phone's turns from where the phone was held as the scene began, the phone held level left the view off
// level.
TEST_F(C000300117, LookingStraightAheadAgainChoosesNothing) {
    for (const char* mode : {"Btn_Screen", "Btn_Viewer"}) {
        SCOPED_TRACE(mode);
        const auto restHere = [&](const char* where) {
            driver.rest();
            const Vec3 ahead = Camera::main()->node().forward();
            EXPECT_NEAR(toDegrees(std::asin(ahead.y)), 0, 1) << where << ": the view is level";
            const int64_t before = GazeOnset::choices();
            driver.holdStill(Driver::stillSeconds);
            EXPECT_EQ(GazeOnset::choices(), before) << where << ": a still gaze chose " << GazeOnset::lastChoice();
            restsSince = -1;
        };
        choose(mode);
        driver.untilScene("Wyke_Main_Start");
        hear("발전소에 가서");
        hear("발전소 문을");
        restHere("the plant's door");
        choose("Btn_Enter");
        driver.untilScene("Scene2Event");
        restHere("the control room");
        matchEveryEnergy();
        look("DialogPoint");
        driver.untilScene("Scene6Event");
        hear("바람 언덕에 왔어요");
        restHere("the hill");
        driver.launch("c000300117");
        driver.untilScene("Wyke_Start");
    }
}

TEST_F(C000300117, ALineOfTheGuideTakesThePlaceOfTheOneBefore) {
    enterThePlant();
    hear("발전소 제어실이에요");
    choose("Item_Sun");
    choose("Target_Wind");
    driver.until("다른 에너지를 써요", 5);
    driver.gaze("Target_Sun");  // at once, as the wrong one's line is told
    driver.until("맞아요!", 5);
    EXPECT_FALSE(driver.isVisible("다른 에너지를 써요"));
    EXPECT_EQ(driver.find("DialogPoint")->childCount(), 1);
}

TEST_F(C000300117, TheViewerChoiceTurnsStereoOn) {
    choose("Btn_Viewer");
    driver.untilScene("Wyke_Main_Start");
    EXPECT_TRUE(Stereo::enabled());
    hear("발전소에 가서");
}

TEST_F(C000300117, TheGuideGoesAlongUntilHomeAgain) {
    const Ref<Node> guide = driver.find("Guide");
    enterThePlant();
    EXPECT_TRUE(guide && guide->activeInHierarchy());
    driver.key("back");
    driver.untilScene("Wyke_Start");
    driver.wait(0.5f);
    EXPECT_FALSE(guide) << "the guide of the first visit is gone";
    const Ref<Node> next = driver.find("Guide");
    choose("Btn_Screen");
    driver.untilScene("Wyke_Main_Start");
    EXPECT_TRUE(next && next->activeInHierarchy()) << "and the new one goes along";
}

TEST_F(C000300117, TheGuideGesturesThroughItsLineAndRestsAfterIt) {
    using Guide = job_activities::LobbyRobotAction;
    const Ref<Animator> guide = driver.get<Animator>("Guide");
    const auto plays = [&](const char* clip) { return guide->state().isName(clip); };
    choose("Btn_Screen");
    driver.untilScene("Wyke_Main_Start");
    driver.until("발전소에 가서", 30);
    driver.wait(0.3f);
    EXPECT_EQ(guide->getInt("Index"), Guide::Action_Welcome);
    EXPECT_TRUE(plays("ZuzUr_Welcome_v02"));
    driver.waitFor([&] { return plays("ZuzUr_Hello_v02"); }, "the second gesture", 5);
    EXPECT_TRUE(driver.isVisible("발전소에 가서")) << "while the line still shows";
    driver.untilHidden("발전소에 가서", 30);
    EXPECT_EQ(guide->getInt("Index"), Guide::Action_Idle) << "the end of the line rests the guide";
}

TEST_F(C000300117, TheLookDownMenuReturnsToTheMainStart) {
    enterThePlant();
    hear("발전소 제어실이에요");
    look("DialogPoint");
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    driver.turn(0, -45);
    driver.wait(1);
    driver.gaze("Btn_Home");
    driver.wait(2.2f);
    driver.untilScene("Wyke_Main_Start", 10);
}

TEST_F(C000300117, AMatchedEnergyIgnoresTheGaze) {
    enterThePlant();
    hear("발전소 제어실이에요");
    choose("Item_Sun");
    choose("Target_Sun");
    hear("맞아요!");
    const Ref<job_activities::SelecItemtButton> sun = driver.get<job_activities::SelecItemtButton>("Item_Sun");
    EXPECT_TRUE(sun->isComplete);
    look("Item_Sun");
    driver.wait(2.2f);
    EXPECT_EQ(driver.get<job_activities::SelectItemButtonGroup>("Pairs")->groupState,
              job_activities::ButtonGroupState::None);
    EXPECT_FALSE(driver.isVisible("Target_Wind")) << "no target shows without a choice";
}

/// The pupil of the fixture on the smallest tablet's screen.
class C000300117OnASmallTablet : public C000300117 {
protected:
    const ScreenSize screen{1024, 600};
};

// On the smallest tablet the names on the control room's cards of the energies and of the generators read, 15 to 18
// px high, where the energies' names came to 9 to 10 px under their pictures.
TEST_F(C000300117OnASmallTablet, TheControlRoomsCardsNamesRead) {
    enterThePlant();
    hear("발전소 제어실이에요");
    choose("Item_Sun");
    Sight::lookAgain();
    for (const char* energy : {"Sun", "Wind", "Water"}) {
        for (const String& card : {String("Item_") + energy + "/Card", String("Target_") + energy + "/Card"}) {
            const Shared<Texture> picture = driver.get<MeshRenderer>(card)->texture();
            const auto inks = paintedTexts(*picture);
            const float ink = inks.empty() ? captionInkHeight(*picture) : inks.last().second.height;
            const std::optional<Rect> area = Sight::screenArea(*driver.find(card));
            ASSERT_TRUE(area) << card << " is not seen";
            EXPECT_GE(ink * area->height / picture->paintedSize().y, ScreenCheck::smallestLetters) << card;
        }
    }
}

// On the smallest tablet the words on the town's pictures read, before the light and with it, where they came to
// 8 to 10 px under the pictures.
// In the viewer of the smallest tablet, each eye half its width, the meter of the electricity made reads as the pupil
// looks up to it from the energies' cards, where its heading and its count of generators stood under 12 px high.
TEST_F(C000300117OnASmallTablet, InTheViewerTheMeterReads) {
    enterThePlant("Btn_Viewer");
    hear("발전소 제어실이에요");
    look("Meter");
    driver.wait(0.5f);
    for (const char* text : {"Meter/Heading", "Level_0/Count"}) {
        EXPECT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

TEST_F(C000300117OnASmallTablet, TheTownsPicturesWordsRead) {
    reachTheSwitch();
    const auto expectWordsRead = [&](std::initializer_list<const char*> cards) {
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const char* card : cards) {
            const Shared<Texture> picture = driver.get<MeshRenderer>(card)->texture();
            List<float> lines;  // a drawing's emoji comes first, then its lines; else the caption of a card
            const auto inks = paintedTexts(*picture);
            for (int n = 1; n < inks.size(); ++n) lines.add(inks[n].second.height);
            if (inks.empty()) lines.add(captionInkHeight(*picture));
            const std::optional<Rect> area = Sight::screenArea(*driver.find(card));
            ASSERT_TRUE(area) << card << " is not seen";
            for (const float ink : lines)
                EXPECT_GE(ink * area->height / picture->paintedSize().y, ScreenCheck::smallestLetters) << card;
        }
    };
    driver.drag("SwitchSlider", "SwitchArrow");
    driver.waitFor([&] { return driver.isVisible("Before_Read"); }, "the dark town", 20);
    expectWordsRead({"Before_Read", "Before_Cook"});
    hear("마을에 불이 켜졌어요");
    look("Switchboard");
    expectWordsRead({"After_Read", "After_Cook", "After_Street", "After_School"});
}

/// The pupil of the fixture on another screen, with the viewer or without.
class C000300117OnScreens : public C000300117, public testing::WithParamInterface<std::tuple<int, int, bool>> {
protected:
    void SetUp() override {
        screen_.emplace(std::get<0>(GetParam()), std::get<1>(GetParam()));
        C000300117::SetUp();
    }

    /// Turns the device until the view looks level and straight ahead, whichever way a turn of it turns the view.
    void lookAhead() {
        const auto way = [] {
            const Vec3 ahead = Camera::main()->node().forward();
            return Vec2(toDegrees(std::atan2(ahead.x, ahead.z)), toDegrees(std::asin(ahead.y)));
        };
        Vec2 sense(1, 1);
        for (int tries = 0; tries < 10 && way().length() > 0.5f; ++tries) {
            const Vec2 before = way();
            driver.turn(-before.x * sense.x, -before.y * sense.y);
            if (std::abs(way().x) > std::abs(before.x)) sense.x = -sense.x;
            if (std::abs(way().y) > std::abs(before.y)) sense.y = -sense.y;
        }
        ASSERT_LE(way().length(), 0.5f) << "the view does not come straight ahead";
        driver.wait(0.3f);
    }

    /// From home through the plant to the windy hill, by the viewer or on the screen, until the guide has greeted it.
    void reachTheHill() {
        choose(std::get<2>(GetParam()) ? "Btn_Viewer" : "Btn_Screen");
        driver.untilScene("Wyke_Main_Start");
        hear("발전소에 가서");
        hear("발전소 문을");
        choose("Btn_Enter");
        driver.untilScene("Scene2Event");
        matchEveryEnergy();
        look("DialogPoint");
        hear("바람 언덕으로");
        driver.untilScene("Scene6Event");
        hear("바람 언덕에 왔어요");
    }

    /// What of the board an eye of the viewer, or the screen, draws past its edge.
    List<String> cut(const String& board) {
        if (!Stereo::isActive()) return outsideTheScreen(*driver.find(board));
        return driver.isVisible(board) ? outsideEachEye(*driver.find(board)) : List<String>{};
    }

private:
    std::optional<ScreenSize> screen_;
};

// As the pupil looks ahead on the windy hill, on a 16:9 screen, the smallest tablet's and a 2:1 phone's, and in each
// eye of their viewers, the turbine's and the pylon's signs lie out of sight, and each lies whole as the pupil turns
// to it: they stood half past the screen's sides.
TEST_P(C000300117OnScreens, TheHillsSignsLieWholeOrOutOfSight) {
    reachTheHill();
    lookAhead();
    Sight::lookAgain();
    for (const char* sign : {"Sign_Wind", "Sign_Tower", "Sign_Cell"}) EXPECT_EQ(cut(sign), List<String>{}) << sign;
    for (const char* sign : {"Sign_Wind", "Sign_Tower"}) {
        look(String(sign) + "/" + "Btn_" + (sign + 5));
        driver.step();
        ASSERT_TRUE(driver.isVisible(sign));
        EXPECT_EQ(cut(sign), List<String>{}) << "turned to it";
    }
}

// On the windy hill, on a 16:9 screen and the others, and in each eye of their viewers, the guide's line about the
// turbine, the pylon or the battery lies whole where the pupil who chose its sign faces: the turbine's and the pylon's
// stood below the view ahead, out of sight, and the battery's, under its sign high ahead, ran past the view's foot.
TEST_P(C000300117OnScreens, TheGuidesLineAboutAChosenSignIsSeenFacingIt) {
    reachTheHill();
    for (const auto& [name, words] : {std::pair{"Wind", "날개를 돌리면"}, std::pair{"Tower", "송전탑의 전선"},
                                      std::pair{"Cell", "배터리에 모아"}}) {
        choose(String("Btn_") + name);
        driver.until(words, 10);
        driver.wait(0.5f);
        Sight::lookAgain();
        const String line = String("DialogPoint_") + name;
        ASSERT_TRUE(driver.isVisible(line)) << line;
        EXPECT_EQ(cut(line), List<String>{}) << line;
        driver.untilHidden(words, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, C000300117OnScreens,
                         testing::Values(std::tuple(1280, 720, false), std::tuple(1024, 600, false),
                                         std::tuple(2160, 1080, false), std::tuple(1280, 720, true),
                                         std::tuple(1024, 600, true), std::tuple(2160, 1080, true)));

}  // namespace
}  // namespace vq::app::c000300117
