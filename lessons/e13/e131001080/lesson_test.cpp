#include <gtest/gtest.h>

#include "engine/render/effects/text_3d.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e13/e131001080/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/facing.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e131001080 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

void untilState(Driver& driver, ContentStates state) {
    driver.waitFor([&] { return currentState() == state; }, enumName(state), 60);
}

/// Launches the lesson on the screen or in the viewer and waits for the choice of missions.
void toTheMissionChoice(Driver& driver, bool inViewer = false) {
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap(inViewer ? "btn_HMD" : "btn_Normal");
    untilState(driver, ContentStates::MISSION_SELECT);
}

/// Launches the lesson in the viewer or on the screen and picks the beetle's mission.
void startBeetleMission(Driver& driver, bool inViewer) {
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap(inViewer ? "btn_HMD" : "btn_Normal");
    select(driver, "Btn_Select_Beetle");
    untilState(driver, ContentStates::MISSION_B_GAME);
}

/// Visits each stage's place, looks at its model there, and waits for the rig to fly back. At each place the pupil
/// first looks straight ahead again and rests the eyes there, which choose nothing: the stage's model lies off the
/// resting line of sight, where it lay for all but the dragonfly's eggs and was chosen by eyes that only rested.
void findStages(Driver& driver, const List<std::array<const char*, 3>>& stages) {
    for (const auto& [hint, place, model] : stages) {
        select(driver, hint);
        driver.waitFor(
            [&] { return distance(driver.find("ARCamRig")->position(), driver.find(place)->position()) < 0.01f; },
            String("the flight to ") + place, 10);
        EXPECT_TRUE(driver.find(model)->activeInHierarchy()) << model;
        // Once the place's words are told and the pointer is back, the pupil looks straight ahead again.
        driver.waitFor([&] { return driver.find("GazePointer")->activeInHierarchy(); }, "the gaze pointer", 60);
        video_lobby::restHead(driver);
        select(driver, model);
        EXPECT_FALSE(driver.find(model)->active()) << model;
        driver.wait(5.6f);
    }
}

/// Where the node's rectangle lies on the card of `card`, in the card's own units.
Rect onCard(Node& card, Node& node) {
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec3 corner : UiRect::of(node).worldCorners()) {
        const Vec3 at = card.toLocalPoint(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return Rect::between(low, high);
}

/// Once the menu has come, the name under each of its buttons lies wholly on its card, not over the card's lower edge.
void expectNamesOnTheCard(Driver& driver, const String& menu) {
    driver.waitFor([&] { return driver.find(menu)->activeInHierarchy(); }, menu, 60);
    driver.wait(0.5f);
    const Ref<Node> card = driver.find(menu);
    const Rect area = onCard(*card, *card);
    int names = 0;
    for (const Ref<Button>& button : card->getAllInChildren<Button>()) {
        const Ref<Node> caption = button->node().find("Caption");
        if (!caption) continue;
        ++names;
        const Rect name = onCard(*card, *caption);
        EXPECT_GE(name.y, area.y) << button->node().path() << " has its name over the card's lower edge";
        EXPECT_LE(name.max().y, area.max().y) << button->node().path();
    }
    EXPECT_GT(names, 0) << menu;
}

// Random play that left the beetle's game for the mission's introduction while the adult beetle's words showed at its
// place: they stayed, on the introduction's.
TEST(E131001080Play, LeavingTheBeetleGameTakesTheAdultBeetlesWordsAlong) {
    replayRandomPlay("e131001080", {.seed = 226, .seconds = 150});
}

// Random play left the beetle's game by the 2D exit while the rig glided to the adult beetle's place: its words came
// when the glide ended, over the introduction.
TEST(E131001080Play, TheAdultBeetlesWordsDoNotComeAfterItsGameIsLeft) {
    for (float delay = 0; delay < 8; delay += 0.5f) {
        SCOPED_TRACE(delay);
        Driver driver;
        startBeetleMission(driver, false);
        select(driver, "PosHintBeetleAdult");
        driver.wait(delay);
        driver.tap("btn_Exit");
        untilState(driver, ContentStates::MISSION_INTRO);
        for (int half = 0; half < 16; ++half) {
            driver.wait(0.5f);
            EXPECT_FALSE(driver.isVisible("UI_MissionDes_B_Adult")) << "after " << half * 0.5f << " s";
        }
        EXPECT_TRUE(driver.isVisible("UI_MissionIntro"));
    }
}

class E131001080 : public testing::TestWithParam<bool> {};

TEST_P(E131001080, FindsBothLifeCyclesByGazeAndAnswersTheQuiz) {
    const bool isHMD = GetParam();
    Driver driver;
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(driver.find("Main Camera")->getAll<video_lobby::GyroController>().size(), isHMD ? 0 : 1);

    select(driver, "Btn_Select_Beetle");
    untilState(driver, ContentStates::MISSION_B_GAME);
    EXPECT_TRUE(driver.isVisible("UI_MissionResultSmall_Beetle"));
    driver.wait(0.1f);
    const Ref<Node> menu = driver.find("BeetleMenu");
    ASSERT_TRUE(menu->activeInHierarchy()) << "the beetle's places are offered during its mission";
    EXPECT_GT(dot(menu->forward(), menu->position() - driver.find("Main Camera")->position()), 0)
        << "the menu turns its face, not its back, to the pupil";
    findStages(driver, {{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                        {"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"},
                        {"PosHintBeetlePupa", "CamPosBeetlePupa", "SasumBug_Bun"},
                        {"PosHintBeetleAdult", "CamPosBeetleAdult", "Stagbeetle@idle"}});
    driver.until("UI_MissionResult_B_End");
    for (const char* stage : {"Egg", "Larva", "Pupa", "Adult"}) {
        EXPECT_TRUE(driver.find(String("UI_MissionResult_B_") + stage)->active()) << stage;
    }
    expectNamesOnTheCard(driver, "MissionEnd_Beetle_Menu");
    select(driver, "MissionEnd_Beetle_Menu/Row/Btn_Mission_Go_Next");
    untilState(driver, ContentStates::MISSION_D_GAME);
    EXPECT_FALSE(driver.find("BeetleMenu")->activeInHierarchy()) << "its buttons would fly into the beetle's tree";

    findStages(driver, {{"PosHintDragonflyEgg", "CamPosDragonflyEgg", "Cube.001"},
                        {"PosHintDragonflyBug", "CamPosDragonflyBug", "DragonFly_Bug"},
                        {"PosHintDragonflyAdult", "CamPosDragonflyAdult", "Dragonfly"}});
    driver.until("UI_MissionResult_D_End");
    untilState(driver, ContentStates::MISSION_QUEEZE_Q);
    expectNamesOnTheCard(driver, "MissionQueeze");
    // The answers carry the pictures of the beetle's stages that its board showed, where a hen's egg, a caterpillar, a
    // brown dot and a round green beetle stood for them.
    for (const char* stage : {"Egg", "Larva", "Pupa", "Adult"}) {
        const String picture = String("MissionQueeze/Row/GazingQueeze") + stage + "/Picture";
        EXPECT_TRUE(driver.isVisible(picture)) << picture;
        EXPECT_EQ(driver.get<Image>(picture)->sprite(),
                  driver.get<Image>(String("UI_MissionResult_B_") + stage + "/Picture")->sprite())
            << picture;
    }

    select(driver, "GazingQueezeEgg");
    EXPECT_GT(driver.get<ObjectShakeEffect>("MissionQueeze")->shakeTime, 0);
    select(driver, "GazingQueezePupa");
    driver.until("UI_Queeze_A");
    // The end menu comes under the resting eyes, which do not leave by it.
    driver.waitFor([&] { return driver.find("MissionEndAll_Menu/Row/Btn_Exit")->activeInHierarchy(); }, "나가기", 60);
    expectNamesOnTheCard(driver, "MissionEndAll_Menu");
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.isVisible("MissionEndAll_Menu/Row/Btn_Exit"));
    select(driver, "MissionEndAll_Menu/Row/Btn_Exit");
    driver.untilScene("Main");
}

// On a small tablet the names under the end menus' buttons stood 11 pixels high, on the screen and in each eye of the
// viewer, and so did the quiz's answer in each eye: they read there now, the names clear of each other.
TEST_P(E131001080, OnASmallTabletTheEndMenusNamesAndTheQuizsAnswerRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto readable = [&](const String& menu, std::initializer_list<const char*> buttons) {
        driver.waitFor([&] { return driver.find(menu)->activeInHierarchy(); }, menu, 60);
        driver.wait(1);
        List<Rect> names;
        for (const char* button : buttons) {
            const String name = menu + "/Row/" + button + "/Caption";
            ASSERT_TRUE(driver.isVisible(name + "/Text")) << name;
            EXPECT_GE(letterPixels(*driver.get<Text>(name + "/Text")), ScreenCheck::smallestLetters) << name;
            const Rect at = *Sight::screenArea(*driver.find(name));
            for (const Rect& other : names) EXPECT_FALSE(at.overlaps(other)) << name << " on the name before";
            names.add(at);
        }
    };
    startBeetleMission(driver, GetParam());
    findStages(driver, {{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                        {"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"},
                        {"PosHintBeetlePupa", "CamPosBeetlePupa", "SasumBug_Bun"},
                        {"PosHintBeetleAdult", "CamPosBeetleAdult", "Stagbeetle@idle"}});
    readable("MissionEnd_Beetle_Menu", {"Btn_Mission_Try_Again", "Btn_Mission_Go_Next", "Btn_Go_First", "Btn_Exit"});
    select(driver, "MissionEnd_Beetle_Menu/Row/Btn_Mission_Go_Next");
    findStages(driver, {{"PosHintDragonflyEgg", "CamPosDragonflyEgg", "Cube.001"},
                        {"PosHintDragonflyBug", "CamPosDragonflyBug", "DragonFly_Bug"},
                        {"PosHintDragonflyAdult", "CamPosDragonflyAdult", "Dragonfly"}});
    untilState(driver, ContentStates::MISSION_QUEEZE_Q);
    select(driver, "GazingQueezePupa");
    driver.until("UI_Queeze_A");
    for (const char* answer : {"Beetle_Name/Text", "Dragon_Name/Text", "DesUI"})
        EXPECT_GE(letterPixels(*driver.get<Text>(answer)), ScreenCheck::smallestLetters) << answer;
    readable("MissionEndAll_Menu", {"Btn_Go_First", "Btn_Exit"});
}

// The dragonfly's mission taken first ends with a menu of what to do next, each button's name on its card.
TEST(E131001080Menus, TheDragonflysEndMenuHoldsItsButtonsNames) {
    Driver driver;
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    select(driver, "Btn_Select_Dragon");
    untilState(driver, ContentStates::MISSION_D_GAME);
    findStages(driver, {{"PosHintDragonflyEgg", "CamPosDragonflyEgg", "Cube.001"},
                        {"PosHintDragonflyBug", "CamPosDragonflyBug", "DragonFly_Bug"},
                        {"PosHintDragonflyAdult", "CamPosDragonflyAdult", "Dragonfly"}});
    expectNamesOnTheCard(driver, "MissionEnd_Dragon_Menu");
}

/// The glide to a stage's place takes its whole second.
// At the adult beetle, reached by the menu of places, the point that leads there still shows: it stood on the way
// from the pupil to the menu, before its title.
TEST_P(E131001080, AtTheAdultBeetleThePointThatLeadsThereStandsClearOfTheMenu) {
    Driver driver;
    startBeetleMission(driver, GetParam());
    select(driver, "GazingMenuBeetleAdult");
    driver.waitFor(
        [&] {
            return distance(driver.find("ARCamRig")->position(), driver.find("BeetleAdult_Start")->position()) < 0.01f;
        },
        "the flight to the adult beetle", 10);
    ASSERT_TRUE(driver.find("gazing_b_out")->activeInHierarchy());
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.gaze("BeetleMenu/Title");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::optional<Rect> title = Sight::screenArea(*driver.find("BeetleMenu/Title")),
                              point = Sight::screenArea(*driver.find("gazing_b_out/Sign"));
    ASSERT_TRUE(title && point);
    EXPECT_FALSE(title->overlaps(*point));
}

// At the egg's and the larva's places in the old tree, its bark door swung open towards the pupil and stood across
// the left half of the view, over the menu of places: hinged on the hollow's right, it swings back along the trunk.
TEST(E131001080Screens, TheOpenBarkStandsBesideTheHollow) {
    Driver driver;
    startBeetleMission(driver, false);
    const Ref<Node> bark = driver.find("Obj_Gomok/Hinge/Bark");
    const Bounds box = bark->get<MeshRenderer>()->localBounds();
    const Ref<Camera> eye = driver.get<Camera>("Main Camera");
    for (const auto& [hint, place, model] : {std::array{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                                             std::array{"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"}}) {
        SCOPED_TRACE(place);
        select(driver, hint);
        driver.waitFor(
            [&] { return distance(driver.find("ARCamRig")->position(), driver.find(place)->position()) < 0.01f; },
            String("the flight to ") + place, 10);
        driver.wait(1.5f);  // the door swings open, the eyes still on the way there
        // How far across the screen the door's corners lie; one beside or behind the pupil reaches the screen's edge.
        const float width = float(Screen::width());
        float left = width, right = 0;
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                for (const float z : {-0.5f, 0.5f}) {
                    const Vec3 corner = bark->toWorldPoint(box.center + box.size * Vec3(x, y, z));
                    const Vec3 at = eye->worldToScreen(corner);
                    const float side = eye->node().toLocalPoint(corner).x < 0 ? 0 : width;
                    left = std::min(left, at.z > 0 ? std::clamp(at.x, 0.0f, width) : side);
                    right = std::max(right, at.z > 0 ? std::clamp(at.x, 0.0f, width) : side);
                }
        EXPECT_LT((right - left) / width, 0.25f) << "of the screen's width";
        select(driver, model);
        driver.wait(5.6f);
    }
}

// From the mission's start the menu of places stood over the upper part of the mark above the pupa's earth: the mark
// stands lower, whole below the menu, whether the pupil looks at it or at the menu.
TEST(E131001080Screens, ThePupasMarkStandsClearOfTheMenuOfPlaces) {
    Driver driver;
    startBeetleMission(driver, false);
    const Ref<Node> menu = driver.find("BeetleMenu"), mark = driver.find("PosHintBeetlePupa");
    driver.waitFor([&] { return menu->activeInHierarchy(); }, "the menu of places", 10);
    for (const char* target : {"PosHintBeetlePupa", "BeetleMenu/Title"}) {
        SCOPED_TRACE(target);
        driver.gaze(target);
        driver.step();
        Sight::lookAgain();
        const std::optional<Rect> area = Sight::screenArea(*mark), card = Sight::screenArea(*menu);
        ASSERT_TRUE(area && card);
        EXPECT_FALSE(area->overlaps(*card));
    }
}

// At the pond's edge the dragonfly's eggs lay deep under the water, which tinted them its own blue: the pupil looked
// down at plain water. They lie at its surface, their yellow showing above it.
TEST(E131001080Screens, TheDragonflysEggsShowInThePond) {
    Driver driver;
    toTheMissionChoice(driver);
    select(driver, "Btn_Select_Dragon");
    untilState(driver, ContentStates::MISSION_D_GAME);
    select(driver, "PosHintDragonflyEgg");
    driver.waitFor(
        [&] {
            return distance(driver.find("ARCamRig")->position(), driver.find("CamPosDragonflyEgg")->position()) < 0.01f;
        },
        "the flight to the eggs", 10);
    driver.gaze("Cube.001");
    driver.step();
    const Bitmap picture = Display::screenshot();
    int yellow = 0;  // pixels about the middle of the view, where the eggs lie, warmer than the water's blue
    for (int x = picture.width() / 2 - 60; x <= picture.width() / 2 + 60; ++x)
        for (int y = picture.height() / 2 - 40; y <= picture.height() / 2 + 40; ++y) {
            const Color seen = picture.pixel(x, y);
            yellow += seen.r > seen.b + 0.1f;
        }
    EXPECT_GT(yellow, 200);
}

TEST_P(E131001080, TheGlideToAPlaceTakesASecond) {
    Driver driver;
    startBeetleMission(driver, GetParam());
    driver.wait(1.5f);  // the flight to the mission's start
    const Ref<Node> rig = driver.find("ARCamRig");
    const Vec3 from = rig->position(), to = driver.find("CamPosBeetleEgg")->position();
    select(driver, "PosHintBeetleEgg");
    driver.waitFor([&] { return distance(rig->position(), from) > 0.01f; }, "the glide's start", 20);
    const float start = Time::now();
    driver.waitFor([&] { return distance(rig->position(), to) < 0.001f; }, "the glide's end", 5);
    EXPECT_NEAR(Time::now() - start, 1, 0.05f);
}

/// The rotten tree's name stands above the stump, where the sky lies behind it as the pupil looks up at it from the
/// mission's start and from the egg's place: its letters stand out clearly from what lies round them.
TEST_P(E131001080, TheRottenTreesNameReadsClearlyAgainstTheSky) {
    Driver driver;
    startBeetleMission(driver, GetParam());
    const Ref<Node> rig = driver.find("ARCamRig");
    const Ref<Text3D> name = driver.get<Text3D>("Stump_Label");
    for (const char* place : {"CamPosMissionBeetleStart", "CamPosBeetleEgg"}) {
        if (String(place) == "CamPosBeetleEgg") select(driver, "PosHintBeetleEgg");
        driver.waitFor([&] { return distance(rig->position(), driver.find(place)->position()) < 0.01f; }, place, 10);
        driver.gaze("Stump_Label");
        driver.wait(0.3f);
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        std::vector<float> ground;
        for (const DrawnShape& shape : DrawnRecord::of(*name)) {
            for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                    ground.push_back(relativeLuminance(shot.pixel(x, y)));
            }
        }
        ASSERT_FALSE(ground.empty()) << place;
        std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
        const float under = ground[ground.size() / 2], letters = relativeLuminance(name->color);
        EXPECT_GE((std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f), 4.5f) << "from " << place;
    }
}

/// The rotten tree's name keeps off the hints of the stages left to find as the eyes move about it, from the mission's
/// start, from each stage's place and on the glides there and back: from beside the adult beetle's place the larva's
/// hint stood before it.
TEST_P(E131001080, TheRottenTreesNameKeepsOffTheHints) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    startBeetleMission(driver, GetParam());
    const Ref<Node> rig = driver.find("ARCamRig");
    const auto lookAboutTheName = [&] {
        driver.gaze("Stump_Label");
        for (const auto [yaw, pitch] : {std::pair(-10, 6), std::pair(10, 0), std::pair(10, 0), std::pair(0, -12),
                                        std::pair(-10, 0), std::pair(-10, 0), std::pair(10, 6)})
            driver.turn(float(yaw), float(pitch));
    };
    driver.wait(1.5f);  // the flight to the mission's start
    lookAboutTheName();
    for (const auto& [hint, place, model] : {std::array{"PosHintBeetleAdult", "CamPosBeetleAdult", "Stagbeetle@idle"},
                                             std::array{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                                             std::array{"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"}}) {
        SCOPED_TRACE(place);
        select(driver, hint);
        const auto arrived = [&] { return distance(rig->position(), driver.find(place)->position()) < 0.01f; };
        for (float waited = 0; !arrived() && waited < 10; waited += 0.1f) {
            lookAboutTheName();
            driver.wait(0.1f);
        }
        ASSERT_TRUE(arrived());
        lookAboutTheName();
        select(driver, model);
        for (float waited = 0; waited < 5.6f; waited += 0.4f) {
            lookAboutTheName();
            driver.wait(0.4f);
        }
    }
}

/// Under the ground the beetle's menu of places would stand in the earth, unseen, with its buttons under the way back
/// up and still taking the gaze: it goes with the way down and comes back with the way up.
TEST_P(E131001080, TheMenuOfPlacesStaysAboveTheGround) {
    Driver driver;
    startBeetleMission(driver, GetParam());
    const Ref<Node> rig = driver.find("ARCamRig"), menu = driver.find("BeetleMenu");
    const auto untilAt = [&](const char* place) {
        driver.waitFor([&] { return distance(rig->position(), driver.find(place)->position()) < 0.01f; }, place, 10);
    };
    select(driver, "GazingMenuBeetlePupa");
    untilAt("BeetleUnderGround_Start");
    EXPECT_FALSE(menu->activeInHierarchy());
    select(driver, "Gazing_BeetleBun");
    ASSERT_TRUE(driver.find("Btn_Exit_Under_Ground")->activeInHierarchy());
    select(driver, "Btn_Exit_Under_Ground");
    untilAt("CamPosMissionBeetleStart");
    EXPECT_TRUE(menu->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("GazingMenuBeetleAdult"));
}

/// The hint under the ground can be gazed at through the earth from the mission's start too, where the way back up
/// would stand over the menu of places: it is brought out only under the ground, and goes as the rig comes up.
TEST_P(E131001080, TheWayUpShowsOnlyUnderTheGround) {
    Driver driver;
    startBeetleMission(driver, GetParam());
    const Ref<Node> rig = driver.find("ARCamRig"), wayUp = driver.find("Btn_Exit_Under_Ground");
    const auto untilAt = [&](const char* place) {
        driver.waitFor([&] { return distance(rig->position(), driver.find(place)->position()) < 0.01f; }, place, 10);
    };
    untilAt("CamPosMissionBeetleStart");
    select(driver, "Gazing_BeetleBun");
    EXPECT_FALSE(wayUp->activeInHierarchy());
    select(driver, "GazingMenuBeetlePupa");
    untilAt("BeetleUnderGround_Start");
    select(driver, "Gazing_BeetleBun");
    ASSERT_TRUE(wayUp->activeInHierarchy());
    select(driver, "Btn_Exit_Under_Ground");
    untilAt("CamPosMissionBeetleStart");
    EXPECT_FALSE(wayUp->activeInHierarchy());
}

/// The adult beetle's words belong to its place on the log: a menu's place chosen on the way there or while they show,
/// in the tree or under the ground, where the pupa lies, takes them away, and they do not come after it.
TEST_P(E131001080, TheAdultBeetlesWordsStayAtItsPlace) {
    for (const auto [item, place] : {std::pair("GazingMenuBeetlePupa", "BeetleUnderGround_Start"),
                                     std::pair("GagingMenuBeetleEgg", "BeetleTreeIn_Start")}) {
        for (float delay = 0; delay < 6; delay += 1) {
            SCOPED_TRACE(formatText("{0} after {1} s", item, delay));
            Driver driver;
            startBeetleMission(driver, GetParam());
            const Ref<Node> rig = driver.find("ARCamRig");
            select(driver, "PosHintBeetleAdult");
            driver.wait(delay);
            select(driver, item);
            driver.waitFor([&] { return distance(rig->position(), driver.find(place)->position()) < 0.01f; }, place,
                           10);
            for (int half = 0; half < 10; ++half) {
                driver.wait(0.5f);
                EXPECT_FALSE(driver.isVisible("UI_MissionDes_B_Adult")) << "after " << half * 0.5f << " s";
            }
        }
    }
}

/// The 2D exit leaves the mission choice for its introduction, while the rig glides back for the choice or once the
/// choice's words show and its buttons glide away: the words neither come nor stay over the introduction, which stays
/// when the glides end.
TEST_P(E131001080, LeavingTheMissionChoiceTakesItsWordsAlong) {
    for (const bool wordsShown : {false, true}) {
        SCOPED_TRACE(wordsShown ? "the words shown" : "during the glide back");
        Driver driver;
        driver.launch("e131001080");
        driver.until("btn_Start");
        driver.tap("btn_Start");
        driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
        untilState(driver, ContentStates::MISSION_SELECT);
        wordsShown ? driver.until("UI_MissionSelect") : driver.wait(0.3f);
        driver.tap("btn_Exit");
        untilState(driver, ContentStates::MISSION_INTRO);
        for (int half = 0; half < 8; ++half) {  // past the glides of the rig and the choice's buttons
            driver.step();
            EXPECT_FALSE(driver.isVisible("UI_MissionSelect"));
            EXPECT_TRUE(driver.isVisible("UI_MissionIntro"));
            driver.wait(0.5f);
        }
    }
}

/// Each mission shows its way out of the forest once the rig has flown to its start: the choice's buttons, as their
/// glide away ended, stopped the timer that shows it, so that neither mission had one.
TEST_P(E131001080, EachMissionShowsItsWayOut) {
    for (const auto [mission, exit] : {std::pair("Btn_Select_Beetle", "Btn_Exit_WhenBeetle"),
                                       std::pair("Btn_Select_Dragon", "Btn_Exit_WhenDragonfly")}) {
        SCOPED_TRACE(mission);
        Driver driver;
        driver.launch("e131001080");
        driver.until("btn_Start");
        driver.tap("btn_Start");
        driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
        untilState(driver, ContentStates::MISSION_SELECT);
        select(driver, mission);
        driver.waitFor([&] { return currentState() != ContentStates::MISSION_SELECT; }, "the mission", 10);
        driver.wait(3);
        EXPECT_TRUE(driver.find(exit)->activeInHierarchy());
        EXPECT_FALSE(driver.find("Btn_Exit_WhenSelect")->activeInHierarchy());
    }
}

/// The way out of the forest names itself in letters large enough to read, also as the pupil looks at it, at the
/// mission choice and at each mission's start: its board stood so small and far that "나가기" came 9 pixels high on a
/// 1024 x 600 screen when the pupil turned to it, and in each eye of that tablet's viewer the choice's stood just under
/// 12 pixels high.
TEST(E131001080Screens, TheWayOutReadsClearly) {
    struct Place {
        const char* mission;  // the choice's card that leads there, none for the choice itself
        const char* exit;
    };
    for (const auto [width, height, viewer] : {std::tuple(1024, 600, false), std::tuple(1280, 720, false),
                                               std::tuple(2340, 1080, false), std::tuple(1024, 600, true)}) {
        for (const Place& place :
             {Place{nullptr, "Btn_Exit_WhenSelect"}, Place{"Btn_Select_Beetle", "Btn_Exit_WhenBeetle"},
              Place{"Btn_Select_Dragon", "Btn_Exit_WhenDragonfly"}}) {
            SCOPED_TRACE(formatText("{0} x {1}{2}, {3}", width, height, viewer ? " in the viewer" : "", place.exit));
            const ScreenSize screen(width, height);
            Driver driver;
            toTheMissionChoice(driver, viewer);
            if (place.mission) {
                select(driver, place.mission);
                driver.waitFor([&] { return currentState() != ContentStates::MISSION_SELECT; }, "the mission", 10);
                driver.wait(2);  // the rig at the mission's start
            }
            const String title = String(place.exit) + "/Title";
            if (viewer) {
                // Beside the view, out of each eye until the pupil turns to it.
                driver.waitFor([&] { return driver.find(place.exit)->activeInHierarchy(); }, place.exit, 10);
            } else {
                driver.until(place.exit, 10);
                EXPECT_GE(letterPixels(*driver.get<Text>(title)), ScreenCheck::smallestLetters);
            }
            faceRoughly(driver, place.exit, 3, 4, 60);
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>(title)), ScreenCheck::smallestLetters) << "looked at";
        }
    }
}

/// While the pupil chooses a mission the forest's observation points wait for it: resting the eyes on the beetle's or
/// the dragonfly's flew the rig into the forest, behind the choice's cards, which the pupil then saw mirrored.
TEST_P(E131001080, TheObservationPointsWaitForTheirMission) {
    for (const char* point : {"gazing_b_out", "dragonfly_gaze_collider", "dragonfly_egg"}) {
        SCOPED_TRACE(point);
        Driver driver;
        driver.launch("e131001080");
        driver.until("btn_Start");
        driver.tap("btn_Start");
        driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
        untilState(driver, ContentStates::MISSION_SELECT);
        driver.wait(2.5f);  // the rig back at its first place, the choice's cards out
        const Vec3 start = driver.find("ARCamRig")->position();
        driver.gaze(point);
        driver.wait(3);
        EXPECT_EQ(currentState(), ContentStates::MISSION_SELECT);
        EXPECT_LT(distance(driver.find("ARCamRig")->position(), start), 0.01f) << "the rig stays at the choice";
        EXPECT_TRUE(driver.find(point)->activeInHierarchy()) << "the point waits";
    }
}

/// In the viewer of a small tablet the mission's name at the top left corner reads in each eye: it stood just under 12
/// pixels high there.
TEST(E131001080Screens, TheMissionsNameReadsInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    for (const auto [mission, name] : {std::pair("Btn_Select_Beetle", "UI_MissionResultSmall_B_Start"),
                                       std::pair("Btn_Select_Dragon", "UI_MissionResultSmall_D_Start")}) {
        SCOPED_TRACE(mission);
        Driver driver;
        driver.launch("e131001080");
        driver.until("btn_Start");
        driver.tap("btn_Start");
        driver.tap("btn_HMD");
        untilState(driver, ContentStates::MISSION_SELECT);
        select(driver, mission);
        driver.until(name, 10);
        EXPECT_GE(letterPixels(*driver.get<Text>(String(name) + "/Text")), ScreenCheck::smallestLetters);
    }
}

// Each stage found shows on the mission's result with its name, read on a small tablet and a 16:10 one, on the screen
// and in each eye of the viewer: in the viewer of the small tablet the names stood just under 12 pixels high.
TEST(E131001080Screens, TheStagesFoundAreNamedLargeEnoughToRead) {
    for (const bool viewer : {false, true}) {
        onEachScreen({{1024, 600}, {1280, 800}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
            driver.launch("e131001080");
            driver.until("btn_Start");
            driver.tap("btn_Start");
            driver.tap(viewer ? "btn_HMD" : "btn_Normal");
            untilState(driver, ContentStates::MISSION_SELECT);
            select(driver, "Btn_Select_Dragon");
            untilState(driver, ContentStates::MISSION_D_GAME);
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.checksLetterSizes = true;
            // Each stage's name shows on the result as it is found, the screen checked all the while.
            for (const auto& [stage, hint, model] :
                 {std::array<const char*, 3>{"Egg", "PosHintDragonflyEgg", "Cube.001"},
                  {"Bug", "PosHintDragonflyBug", "DragonFly_Bug"},
                  {"Adult", "PosHintDragonflyAdult", "Dragonfly"}}) {
                select(driver, hint);
                driver.wait(1.5f);
                select(driver, model);
                const String name = String("UI_MissionResult_D_") + stage + "/Name";
                driver.until(name, 5);
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
                EXPECT_LE(driver.get<Text>(name)->preferredWidth(), driver.get<Text>(name)->uiRect().rect().width)
                    << name;
                driver.wait(5.6f);
            }
        });
    }
}

/// In the viewer of a small tablet the mark over each of the dragonfly's points reads in each eye as the pupil finds
/// its stages one by one: the mark of the adult's point stood 11 pixels high.
TEST(E131001080Screens, TheDragonflysPointsAreMarkedLargeEnoughToSeeInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    untilState(driver, ContentStates::MISSION_SELECT);
    select(driver, "Btn_Select_Dragon");
    untilState(driver, ContentStates::MISSION_D_GAME);
    for (const auto& [hint, model] : {std::array<const char*, 2>{"PosHintDragonflyEgg", "Cube.001"},
                                      {"PosHintDragonflyBug", "DragonFly_Bug"},
                                      {"PosHintDragonflyAdult", "Dragonfly"}}) {
        select(driver, hint);
        driver.wait(1.5f);
        select(driver, model);
        driver.wait(6);  // the rig flown back to where the pupil stands between the stages
        for (const char* point : {"dragonfly_egg", "dragonfly_bug_gaze_collider", "dragonfly_gaze_collider"}) {
            if (!driver.isVisible(point)) continue;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(String(point) + "/Sign"), *Camera::main()),
                      ScreenCheck::smallestLetters)
                << point << " after " << model;
        }
    }
}

/// The dragonfly's points far off give way rather than show marks too small to read: from the choice of missions on a
/// 2:1 phone, where they stood 5 pixels high, and from the beetle's end on the wide screen, where they stood 9.
TEST(E131001080Screens, TheDragonflysPointsFarOffGiveWay) {
    {
        const ScreenSize phone(2160, 1080);
        Driver driver;
        toTheMissionChoice(driver);
        driver.wait(2.5f);  // the rig back at its first place, the choice's cards out
        driver.checksLetterSizes = true;
        for (const char* point : {"dragonfly_egg", "dragonfly_bug_gaze_collider", "dragonfly_gaze_collider"}) {
            driver.gaze(point);
            driver.checkScreen();
        }
    }
    Driver driver;
    startBeetleMission(driver, false);
    findStages(driver, {{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                        {"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"},
                        {"PosHintBeetlePupa", "CamPosBeetlePupa", "SasumBug_Bun"},
                        {"PosHintBeetleAdult", "CamPosBeetleAdult", "Stagbeetle@idle"}});
    driver.waitFor([&] { return driver.find("MissionEnd_Beetle_Menu")->activeInHierarchy(); }, "the beetle's end", 60);
    driver.checksLetterSizes = true;
    select(driver, "MissionEnd_Beetle_Menu/Row/Btn_Mission_Go_Next");
    untilState(driver, ContentStates::MISSION_D_GAME);
}

/// In the viewer of a small tablet the beetle's menu of places names its places in letters large enough to read in
/// each eye as the pupil turns to it: they stood 11 pixels high.
TEST(E131001080Screens, TheBeetlesPlacesReadInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    startBeetleMission(driver, true);
    driver.until("BeetleMenu", 10);
    driver.wait(2);  // the rig at the mission's start
    faceRoughly(driver, "BeetleMenu", 3, 4, 60);
    driver.step();
    for (const char* place :
         {"GagingMenuBeetleEgg", "GazingMenuBeetleLarva", "GazingMenuBeetlePupa", "GazingMenuBeetleAdult"}) {
        const String caption = String("BeetleMenu/Row/") + place + "/Caption/Text";
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << place;
    }
    EXPECT_GE(letterPixels(*driver.get<Text>("BeetleMenu/Title")), ScreenCheck::smallestLetters);
}

/// The same menu, standing aslant where it followed the eyes, reads as the pupil finds the beetle's stages one by one:
/// back between the stages its names stood just under 12 pixels high in each eye.
TEST(E131001080Screens, TheBeetlesPlacesReadInTheViewerOfASmallTabletWhileItsStagesAreFound) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    startBeetleMission(driver, true);
    findStages(driver, {{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                        {"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"},
                        {"PosHintBeetlePupa", "CamPosBeetlePupa", "SasumBug_Bun"},
                        {"PosHintBeetleAdult", "CamPosBeetleAdult", "Stagbeetle@idle"}});
    driver.until("UI_MissionResult_B_End");
}

/// In the viewer, from the launch to the dragonfly's mission, whose three points it gazes at until the words that its
/// whole life was observed come.
void observeTheDragonflyInTheViewer(Driver& driver) {
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    select(driver, "Btn_Select_Dragon");
    untilState(driver, ContentStates::MISSION_D_GAME);
    driver.wait(2);  // the rig at the pond
    for (const char* point : {"dragonfly_egg", "dragonfly_bug_gaze_collider", "dragonfly_gaze_collider"}) {
        select(driver, point);
    }
    driver.waitFor([&] { return driver.find("Dragon_Observed")->activeInHierarchy(); }, "the dragonfly's end", 10);
}

/// In the viewer of a small tablet the words that the dragonfly's whole life was observed read in each eye as the pupil
/// turns to them: they stood 9 pixels high.
TEST(E131001080Screens, TheDragonflysEndReadsInTheViewerOfASmallTablet) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    observeTheDragonflyInTheViewer(driver);
    driver.wait(1.5f);  // the rig's glide back to the pond
    faceRoughly(driver, "Dragon_Observed", 3, 4, 60);
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("Dragon_Observed/Title")), ScreenCheck::smallestLetters);
}

/// The words that the dragonfly was all observed go with its mission: they stood on at the pond through the beetle's.
TEST(E131001080Play, TheDragonflysEndGoesWithItsMission) {
    Driver driver;
    observeTheDragonflyInTheViewer(driver);
    driver.wait(1.5f);
    findStages(driver, {{"PosHintDragonflyEgg", "CamPosDragonflyEgg", "Cube.001"},
                        {"PosHintDragonflyBug", "CamPosDragonflyBug", "DragonFly_Bug"},
                        {"PosHintDragonflyAdult", "CamPosDragonflyAdult", "Dragonfly"}});
    untilState(driver, ContentStates::MISSION_D_END);
    EXPECT_FALSE(driver.find("Dragon_Observed")->activeInHierarchy());
}

/// On a small tablet the missions' names read as their cards come up, in each eye of the viewer too, where they stood
/// 11 pixels high; and what lies too far off in the forest to read, from the first place and on the glide to the
/// beetle's mission, the rotten tree's name and the marks of two of its points, no longer shows as a smudge of 6 to 11
/// pixels there.
TEST_P(E131001080, OnASmallTabletTheMissionsChoiceAndTheForestBehindItRead) {
    const ScreenSize tablet(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e131001080");
    driver.until("btn_Start");
    driver.tap("btn_Start");
    driver.tap(GetParam() ? "btn_HMD" : "btn_Normal");
    untilState(driver, ContentStates::MISSION_SELECT);
    driver.step();
    for (const char* name : {"Btn_Select_Beetle/Title", "Btn_Select_Dragon/Title"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    select(driver, "Btn_Select_Beetle");
    untilState(driver, ContentStates::MISSION_B_GAME);
    driver.waitFor(
        [&] {
            return distance(driver.find("ARCamRig")->position(), driver.find("CamPosMissionBeetleStart")->position()) <
                   0.01f;
        },
        "the flight to the mission's start", 10);
    for (const char* name : {"Stump_Label", "gazing_b_out/Sign", "Gazing_BeetleBun/Sign"}) {
        driver.gaze(name);
        driver.wait(0.3f);
        EXPECT_TRUE(driver.isVisible(name)) << name << " reads from the mission's start";
    }
}

INSTANTIATE_TEST_SUITE_P(, E131001080, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// The exit in the top right corner of the screen's canvas stands whole within each eye of the viewer, on a large 4:3
/// tablet (whose narrow eyes see the canvas reach furthest past their sides) as on a 21:9 phone.
TEST(E131001080Screens, TheExitStandsWithinEachEyeInTheViewer) {
    for (const auto [width, height] : {std::pair(2732, 2048), std::pair(2560, 1600), std::pair(3200, 1440)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Never;
        driver.launch("e131001080");
        driver.until("btn_Start");
        driver.tap("btn_Start");
        driver.tap("btn_HMD");
        driver.wait(1);
        ASSERT_TRUE(Stereo::isActive());
        EXPECT_EQ(outsideEachEye(*driver.find("btn_Exit")), List<String>{});
    }
}

/// Whether two colours differ by no more than a tenth in each channel.
bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
}

// The beetle's stages beside its name are drawn as its models show them: the eggs small cream ovals, the larva a pale
// grub curled into a C with an orange head, the adult a dark brown stag beetle with the big jaws that its narration
// speaks of, where a hen's egg, a green caterpillar and a round green beetle without jaws stood for them.
TEST(E131001080Screens, TheBeetlesStagesLookAsTheirModels) {
    Driver driver;
    // Each as painted, its pixels counted from the top left of its 160 x 160.
    const auto painted = [&](const String& name) {
        EXPECT_TRUE(driver.isVisible(name)) << name;
        const Texture& picture = *driver.get<Image>(name)->sprite();
        const PictureStandIn drawing{.color = picture.color, .size = picture.size, .draw = picture.draw};
        EXPECT_EQ(picture.emoji, "") << name;
        EXPECT_TRUE(paintedTexts(drawing).empty()) << name << " is an emoji";
        return [bitmap = drawing.paint()](int x, int y) { return bitmap.pixel(x, bitmap.height() - 1 - y); };
    };
    const Color ground = Color::hex(0xfff4d6);
    // The adult on the card of its mission, the eggs and the larva beside the beetle's name once they are found.
    toTheMissionChoice(driver);
    driver.until("Beetle_Face");
    const auto adult = painted("Beetle_Face");
    EXPECT_TRUE(near(adult(70, 108), Color::hex(0x4a2c1a))) << "its back";
    for (const auto [x, y] : {std::pair(60, 24), std::pair(100, 24)})
        EXPECT_TRUE(near(adult(x, y), Color::hex(0x5a3420))) << "a jaw at " << x << ", " << y;
    EXPECT_TRUE(near(adult(80, 24), ground)) << "between the jaws";
    select(driver, "Btn_Select_Beetle");
    findStages(driver, {{"PosHintBeetleEgg", "CamPosBeetleEgg", "SasumBug_Egg"},
                        {"PosHintBeetleLarva", "CamPosBeetleLarva", "SasumBug_Larva"}});
    const auto egg = painted("UI_MissionResultSmall_B_Egg");
    for (const auto [x, y] : {std::pair(48, 74), std::pair(100, 104)}) {
        EXPECT_TRUE(near(egg(x, y), Color::hex(0xf4efd8))) << "an egg at " << x << ", " << y;
        // A darker rim sets each egg apart from the cream ground, where the eggs all but vanished on the small boards.
        EXPECT_TRUE(near(egg(x - 17, y), Color::hex(0xb8a46a))) << "the rim of the egg at " << x << ", " << y;
    }
    const auto larva = painted("UI_MissionResultSmall_B_Larva");
    for (const auto [x, y] : {std::pair(50, 68), std::pair(90, 44), std::pair(66, 111)})
        EXPECT_TRUE(near(larva(x, y), Color::hex(0xf2ead0))) << "the grub's body at " << x << ", " << y;
    EXPECT_TRUE(near(larva(114, 101), Color::hex(0xc9702e))) << "its head";
    EXPECT_TRUE(near(larva(84, 80), ground)) << "the hollow of the C";
}

// Where the rig stops before the adult dragonfly, level with it, its four wings show raised over its back, where they
// lay flat and one-sided and the pupil saw a red stick with eyes.
TEST(E131001080Screens, TheAdultDragonflyShowsItsWingsFromItsPlace) {
    Driver driver;
    toTheMissionChoice(driver);
    select(driver, "Btn_Select_Dragon");
    untilState(driver, ContentStates::MISSION_D_GAME);
    findStages(driver, {{"PosHintDragonflyEgg", "CamPosDragonflyEgg", "Cube.001"},
                        {"PosHintDragonflyBug", "CamPosDragonflyBug", "DragonFly_Bug"}});
    select(driver, "PosHintDragonflyAdult");
    driver.waitFor(
        [&] {
            return distance(driver.find("ARCamRig")->position(), driver.find("CamPosDragonflyAdult")->position()) <
                   0.01f;
        },
        "the flight to the adult", 10);
    driver.step();
    Sight::lookAgain();
    const std::optional<Rect> area = Sight::screenArea(*driver.find("Dragonfly"));
    ASSERT_TRUE(area);
    // Its body and eyes alone stand some 145 pixels high there.
    EXPECT_GT(area->height, 250) << "its wings stand over its back";
}

// The catalogue's preview of the dragonfly's life cycle draws the red dragonfly of the pond, where a fly stood for it.
TEST(E131001080Screens, TheDragonflysPreviewDrawsADragonfly) {
    Driver driver;
    expectDrawnPreviews(driver, "e131001080", 3, {{1, "잠자리의 한살이"}});
}

/// The way home in the top right corner waits under the title and the choice of a view: a finger there on either went
/// to the forest without a view chosen, whose view then turned neither with the device nor with a finger, so that the
/// pupil could not look to the insects to choose one.
TEST(E131001080Screens, TheWayHomeWaitsForAViewToBeChosen) {
    Driver driver;
    driver.launch("e131001080");
    driver.until("btn_Start");
    const Ref<Node> home = driver.find("btn_Exit");
    const auto touchHome = [&] {
        const std::optional<Rect> area = Sight::screenArea(*home);
        ASSERT_TRUE(area);
        driver.tapAt(area->center());
        driver.wait(0.5f);
    };
    touchHome();
    EXPECT_EQ(currentState(), ContentStates::INTRO);
    driver.tap("btn_Start");
    touchHome();
    EXPECT_EQ(currentState(), ContentStates::INTRO);
    driver.tap("btn_Normal");
    untilState(driver, ContentStates::MISSION_INTRO);
    driver.wait(1.5f);  // the device's sensor warms up
    const Ref<Node> eye = driver.find("Main Camera");
    const float yaw = eye->rotation().eulerAngles().y;
    driver.turn(40, 0);
    driver.wait(1);
    EXPECT_GT(std::abs(eye->rotation().eulerAngles().y - yaw), 20) << "the view turns with the device";
    untilState(driver, ContentStates::MISSION_SELECT);
    driver.tap("btn_Exit");
    EXPECT_EQ(currentState(), ContentStates::MISSION_INTRO) << "and the way home is open once a view is chosen";
}

}  // namespace
}  // namespace vq::app::e131001080

namespace vq::app::e131001080 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first; and the gaze
// pointer waits for the lobby, where its dot stood on the note's words with nothing to choose by gaze.
TEST(E131001080ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    driver.launch("e131001080");
    driver.until("시작", 30);
    driver.tap("시작");
    driver.until("어떻게 볼까요?");
    EXPECT_FALSE(partsOnLines(*driver.get<Text>("UI_Mode/Window/Text"), "VR", "안경에"));
    EXPECT_FALSE(driver.isVisible("GazePointer"));
    driver.tap("화면으로 보기");
    driver.until("GazePointer", 30);
}

}  // namespace
}  // namespace vq::app::e131001080
