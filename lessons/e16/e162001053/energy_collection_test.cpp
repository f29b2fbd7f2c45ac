#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/engine.h"
#include "engine/render/drawn_record.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "lessons/e16/e162001053/energy_collection.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162001053 {

namespace {

/// Looks away from what was picked before, waits until the thing can be picked, and rests the eyes on it until the
/// pick.
void pick(Driver& driver, const String& thing) {
    driver.turn(0, 40);  // off everything, the menu's rows at the feet too
    driver.wait(0.1f);
    const auto setting = driver.get<PelzoSceneScience28_ObjSetting>(thing);
    driver.waitFor([&] { return setting->Collider->enabled(); }, thing + " to be pickable", 40);
    driver.gaze(thing);
    const Ref<Node> right = driver.find(thing + "/Mark_O"), wrong = driver.find(thing + "/Mark_X");
    driver.waitFor([&] { return right->active() || wrong->active(); }, thing + " to be picked", 8);
}

/// In 3D mode, by touch, from the launch to the search of that energy.
void openSearch(Driver& driver, int energy) {
    driver.launch("e162001053");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Choose");
    driver.tap("Btn_Choose");
    driver.until("Button_" + toText(energy));
    driver.tap("Button_" + toText(energy));
}

Color barColor(Driver& driver, int bar) {
    return driver.get<MeshRenderer>("Bar_" + toText(bar))->sharedMaterial()->getColor("_Color");
}

/// In the viewer, from the launch through every search, each thing picked as the eyes rest on it, to the end.
void findAllSixByGaze(Driver& driver) {
    app::phase_scene::launchInTheViewer(driver, "e162001053");
    driver.until("Btn_Start");
    EXPECT_FALSE(driver.isVisible("World/TheHouse"));
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Start");
    driver.until("Phase_Opening/Subtitle", 5);
    driver.holdStill(2);  // the opening goes on to the energy menu by itself
    driver.until("Button_0", 20);

    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Button_0");
    driver.until("MessageBox_1");
    pick(driver, "GasFlame");
    EXPECT_TRUE(driver.isVisible("Right_MessageBox"));
    EXPECT_EQ(driver.text("write_Text"), "열 에너지가 이용되는 곳을 잘 찾았습니다.");
    EXPECT_TRUE(driver.isVisible("GasFlame/Mark_O"));
    EXPECT_NEAR(barColor(driver, 1).r, 0.5f, 0.01f) << "the bar grows by one thing's share";
    pick(driver, "Boy");
    EXPECT_TRUE(driver.isVisible("Boy/Mark_X")) << "the boy eats: chemical energy";
    EXPECT_TRUE(driver.isVisible("Rethink_MessageBox"));
    EXPECT_FALSE(driver.get<PelzoSceneScience28_ObjSetting>("Boy")->Collider->enabled());
    pick(driver, "Firewood");

    const List<List<String>> searches = {{"Man", "Cow", "Tree"},
                                         {"StreetLamp", "Speaker", "HouseLamp"},
                                         {"HouseLight", "StreetLight"},
                                         {"Dog"},
                                         {"Waterfall"}};
    for (int energy = 1; energy <= 5; ++energy) {
        SCOPED_TRACE(energy);
        driver.until("Button_" + toText(energy), 40);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.find("ImageSelectUI_" + toText(energy - 1))->active()) << "the energy before is found";
        driver.gaze("Button_" + toText(energy));
        driver.until("MessageBox_" + toText(energy + 1), 10);
        for (const String& thing : searches[energy - 1]) pick(driver, thing);
        if (energy == 1) {
            EXPECT_TRUE(driver.find("Woman/Mark_O")->active()) << "one of the eating people stands for all four";
            EXPECT_NEAR(barColor(driver, 2).r, 0.5f, 0.01f) << "the group counts once: three sixths";
        }
        if (energy == 4) EXPECT_NEAR(barColor(driver, 5).r, 0.5f, 0.01f);
    }
    app::phase_scene::gazeOnceRested(driver, "Btn_Finish", 40);
    driver.untilQuit();
}

}  // namespace

TEST(E162001053, FindsAllSixEnergiesByGazeAndEnds) {
    Driver driver;
    findAllSixByGaze(driver);
}

// In the viewer of a small tablet the names of the small things, as the flame, the lamps, the speaker and the dog,
// stood 6 to 9 pixels high in each eye as the pupil gazed at them.
TEST(E162001053, InTheViewerEveryThingsNameReadsAsThePupilGazesAtIt) {
    for (const auto [width, height] : {std::pair{1024, 600}, {1280, 720}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        findAllSixByGaze(driver);
    }
}

// In the viewer of a small tablet the mark of an energy found reads in each eye wherever on the menu the eyes rest
// to choose the next, where it stood 11 pixels high.
TEST(E162001053, InTheViewerOfASmallTabletAFoundEnergysMarkReadsOnTheMenu) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162001053");
    app::phase_scene::gazeOnceRested(driver, "Btn_Start");
    driver.until("Phase_Opening/Subtitle", 5);
    driver.holdStill(2);
    app::phase_scene::gazeOnceRested(driver, "Button_0", 20);
    driver.until("MessageBox_1");
    for (const char* thing : {"GasFlame", "Boy", "Firewood"}) pick(driver, thing);
    driver.until("Button_1", 40);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("ImageButton_0"));
    driver.checksLetterSizes = true;
    for (int energy = 1; energy <= 5; ++energy) {
        SCOPED_TRACE(energy);
        driver.gaze("Button_" + toText(energy));
        driver.step();
    }
    driver.gaze("ImageButton_0");
    driver.step();
}

TEST(E162001053, ASearchLeftEarlyLeavesNothingPickableAndItsBarDark) {
    Driver driver;
    openSearch(driver, 4);
    driver.until("MessageBox_5");
    const auto dog = driver.get<PelzoSceneScience28_ObjSetting>("Dog");
    driver.waitFor([&] { return dog->Collider->enabled(); }, "the dog to be pickable", 30);
    EXPECT_TRUE(driver.isVisible("RunBoy"));
    driver.tap("Btn_Phase_1");
    driver.until("MessageBox_1", 10);
    EXPECT_FALSE(dog->Collider->enabled()) << "the kinetic search left early";
    EXPECT_FALSE(driver.isVisible("RunBoy"));
    EXPECT_FLOAT_EQ(driver.find("Hmk")->localEuler().y, 360 - 22.26f);
    EXPECT_EQ(barColor(driver, 1), Color(0, 0, 0, 1));
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

// The name of the energy found, in its own colour in the box that says so, stands out from the box: the light's yellow
// lay faint on white, as the kinetic green and the potential cyan did, while the heat's red stays clear too.
TEST(E162001053, TheEnergyFoundReadsInItsColourOnItsBox) {
    for (const auto& [energy, thing, ink] :
         {std::tuple(0, "GasFlame", 0xff0000u), std::tuple(3, "HouseLight", 0xffff00u)}) {
        SCOPED_TRACE(thing);
        Driver driver;
        openSearch(driver, energy);
        pick(driver, thing);
        driver.until("Right_MessageBox");
        driver.wait(0.5f);
        const Ref<Text> words = driver.get<Text>("write_Text2");
        EXPECT_GE(letterContrast(*words, Color::hex(ink)), 4.5f) << words->text();
        EXPECT_GE(letterContrast(*words), 4.5f) << "the words after it";
        EXPECT_GE(letterContrast(*driver.get<Text>("write_Text")), 4.5f) << "the heading";
    }
}

// Of the electric things, the lamp before the house is drawn as a lamp that stands on its foot under a lit shade, where
// a couch stood for 전등, and the speaker as a speaker beside a smartphone, where a smartphone alone stood for it; the
// speaker stands wider than it is high, as a speaker box with the phone beside it.
TEST(E162001053, TheElectricThingsLookLikeWhatTheyAre) {
    Driver driver;
    openSearch(driver, 2);
    driver.until("MessageBox_3");
    const Ref<Renderer> lamp = driver.get<Renderer>("HouseLamp");
    const Shared<Texture> cutOut = lamp->material()->texture();
    EXPECT_TRUE(!cutOut || cutOut->emoji.empty()) << cutOut->emoji;
    const Bounds lampBounds = lamp->bounds();
    EXPECT_GT(lampBounds.size.y, 1.5f * lampBounds.size.x) << "a lamp stands taller than it is wide";
    const Ref<Renderer> speaker = driver.get<Renderer>("Speaker");
    const Shared<Texture> speakerCutOut = speaker->material()->texture();
    EXPECT_TRUE(!speakerCutOut || speakerCutOut->emoji.empty()) << speakerCutOut->emoji;
    EXPECT_GT(speaker->bounds().size.x, 1.5f * speaker->bounds().size.y);
}

// The things of the town to be found, the music note over the speaker and the robot that gathers the energies are
// modelled, each with the name it had, where emoji cut-outs stood for them: the flame, the firewood in its stones, the
// cow and the tree, the speaker, the lamp's light, the dog and the water on the waterfall.
TEST(E162001053, TheThingsToFindAreModelsNotEmoji) {
    const ScreenSize screen(1280, 720);
    // The search that shows it, and its name (none for the note and the robot, which say nothing).
    const std::tuple<int, const char*, const char*> things[] = {
        {0, "GasFlame", "가스 불꽃"}, {0, "Firewood", "장작불"},
        {0, "Campfire", ""},          {1, "Cow", "풀을 먹는 소"},
        {1, "Tree", "나무"},          {2, "Speaker", "스피커"},
        {2, "Music_Note", ""},        {3, "HouseLight", "전등 불빛"},
        {4, "Dog", "강아지"},         {5, "Waterfall", "폭포 위의 물"}};
    for (int energy = 0; energy < 6; ++energy) {
        SCOPED_TRACE(energy);
        Driver driver;
        openSearch(driver, energy);
        driver.until("MessageBox_" + toText(energy + 1));
        driver.wait(1);
        std::vector<String> shown = {"Robot/Body"};
        for (const auto& [search, thing, name] : things)
            if (search == energy) shown.push_back(thing);
        for (const String& thing : shown) {
            SCOPED_TRACE(thing);
            const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(thing);
            const Shared<Texture> cutOut = body->material()->texture();
            EXPECT_TRUE(!cutOut || cutOut->emoji.empty()) << cutOut->emoji;
            EXPECT_TRUE(driver.find(thing)->activeInHierarchy());
            for (const auto& [search, named, name] : things)
                if (thing == named) EXPECT_EQ(body->model()->caption, name);
        }
    }
}

// The townsfolk stand as people, whole figures with their names: the family seated at the table with their bowls,
// the grandfather on his walk, the girl by the speaker and the running child, where emoji faces stood for them, the
// mother's ribbon a ribbon, not its emoji.
TEST(E162001053, TheTownsfolkAreWholeFiguresNotEmoji) {
    const ScreenSize screen(1280, 720);
    // The search that shows it, its name, and how much higher than wide it stands on the screen at least: the running
    // child's stride is wide.
    const std::tuple<int, const char*, const char*, float> figures[] = {
        {1, "Man", "밥을 먹는 아빠", 1.4f},       {1, "Boy", "밥을 먹는 아이", 1.4f},
        {1, "Girl", "밥을 먹는 아이", 1.4f},      {1, "Woman", "밥을 먹는 엄마", 1.4f},
        {1, "Walker", "산책하는 할아버지", 1.4f}, {2, "ListeningGirl", "음악을 듣는 아이", 1.4f},
        {4, "RunBoy", "달리는 아이", 1.15f}};
    for (const int energy : {1, 2, 4}) {
        Driver driver;
        openSearch(driver, energy);
        driver.until("MessageBox_" + toText(energy + 1));
        driver.wait(1);
        Sight::lookAgain();
        for (const auto& [search, figure, name, upright] : figures) {
            if (search != energy) continue;
            SCOPED_TRACE(figure);
            const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(figure);
            const Shared<Texture> cutOut = body->material()->texture();
            EXPECT_TRUE(!cutOut || cutOut->emoji.empty()) << cutOut->emoji;
            EXPECT_EQ(body->model()->caption, name);
            const std::vector<DrawnShape> drawn = DrawnRecord::of(*body);
            ASSERT_FALSE(drawn.empty());
            // A figure from its feet to its head, not a face as wide as it is high.
            EXPECT_GT(drawn.front().area.height, upright * drawn.front().area.width);
        }
        if (energy == 1) {
            const Shared<Texture> bow = driver.get<Renderer>("Hair")->material()->texture();
            EXPECT_TRUE(!bow || bow->emoji.empty()) << bow->emoji;
        }
    }
}

/// Where a collider's box lies on the screen.
Rect hitAreaOnScreen(Driver& driver, const char* thing) {
    const Bounds box = driver.get<Collider>(thing)->bounds();
    const Camera& camera = *Camera::main();
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at =
            box.min() + Vec3(corner & 1 ? box.size.x : 0, corner & 2 ? box.size.y : 0, corner & 4 ? box.size.z : 0);
        const Vec3 seen = camera.worldToScreen(at);
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    return Rect::between(low, high);
}

// The street lamp stands as a street lamp, a post with its head at the top and the light at the head, where a paper
// lantern hung halfway up the post under the name 가로등; a gaze at the lamp's post meets neither its light nor the
// tree behind, nor does a gaze at the light meet the lamp.
TEST(E162001053, TheStreetLampIsAPostWithItsLightAtItsHead) {
    for (const int energy : {2, 3}) {
        SCOPED_TRACE(energy);
        Driver driver;
        openSearch(driver, energy);
        driver.until("MessageBox_" + toText(energy + 1));
        driver.gaze("StreetLamp");
        driver.wait(0.5f);
        const Ref<Renderer> lamp = driver.get<Renderer>("StreetLamp");
        const Shared<Texture> cutOut = lamp->material()->texture();
        EXPECT_TRUE(!cutOut || cutOut->emoji.empty()) << cutOut->emoji;
        const Bounds post = lamp->bounds(), light = driver.get<Renderer>("StreetLight")->bounds();
        EXPECT_LT(post.min().y, 0.1f) << "the post stands on the ground";
        EXPECT_GT(post.size.y, 2.4f) << "a street lamp stands tall";
        EXPECT_GT(light.center.y, post.min().y + 0.8f * post.size.y) << "the light shines at the lamp's head";
        EXPECT_LT(light.max().y, post.max().y + 0.05f) << "under the head";
        const Rect hit = hitAreaOnScreen(driver, "StreetLamp");
        for (const char* other : {"StreetLight", "Tree"})
            EXPECT_FALSE(hit.overlaps(hitAreaOnScreen(driver, other))) << other;
    }
}

// From the far places that the searches of motion and position take the pupil to, the names of the things read on a
// small tablet, where the firewood's, the lamp's and its light's stood 9 to 11 pixels high.
TEST(E162001053, FromTheFarPlacesOfMotionAndPositionTheNamesRead) {
    const ScreenSize screen(1024, 600);
    for (const int energy : {4, 5}) {
        SCOPED_TRACE(energy);
        Driver driver;
        openSearch(driver, energy);
        driver.until("MessageBox_" + toText(energy + 1));
        driver.untilHidden("MessageBox_" + toText(energy + 1), 40);
        driver.checksLetterSizes = true;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.turn(0, 40);  // off everything, then to the thing of the search
        driver.gaze(energy == 4 ? "Dog" : "Waterfall");
        driver.checkScreen();
    }
}

// Eyes resting on the burner as the pupil chooses the viewer pick nothing while the lesson goes on to its menu: the
// burner was judged found then, and "위치 에너지가 이용되는 곳을 잘 찾았습니다" came up over the potential search
// later, with the burner's heat explained.
TEST(E162001053, EyesOnTheVillageAsTheViewerComesPickNothing) {
    Driver driver;
    driver.launch("e162001053");
    driver.until("Btn_HmdMode");
    driver.gaze("GasFlame");
    driver.tap("Btn_HmdMode");
    driver.wait(4);
    EXPECT_FALSE(driver.find("GasFlame/Mark_O")->active());
    EXPECT_FALSE(driver.find("Right_MessageBox")->active());
    EXPECT_EQ(barColor(driver, 1), Color(0, 0, 0, 1));
}

// The fade hangs on the camera's canvas, and each eye, standing aside from the camera, sees past the canvas's edge on
// its own side: the fade reaches beyond it and darkens that strip too.
TEST(E162001053, TheFadeBetweenPhasesDarkensAllOfEachEye) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162001053");
    app::phase_scene::gazeOnceRested(driver, "Btn_Start");
    const auto fade = driver.get<Image>("ViewCanvas/FadeImage");
    driver.waitFor([&] { return fade->node().activeInHierarchy() && fade->color.a >= 1; }, "the fade at its darkest",
                   5);
    const Bitmap picture = Display::screenshot();
    const int width = picture.width(), height = picture.height();
    for (int x : {0, 1, width / 2 - 1, width / 2, width - 2, width - 1}) {
        for (int y : {1, height / 2, height - 2}) {
            const Color seen = picture.pixel(x, y);
            EXPECT_LT(std::max({seen.r, seen.g, seen.b}), 0.02f) << x << ", " << y;
        }
    }
}

/// A look at one of the eating family picks that one and marks no neighbour (in the heat search each is wrong).
// Under the start image and while the way of viewing is asked, the village behind them is not judged: eyes resting
// on a figure there brought up the search's "think again" board over the question.
TEST(E162001053, EyesOnTheVillageBeforeTheWayOfViewingIsChosenPickNothing) {
    Driver driver;
    driver.launch("e162001053");
    driver.step();
    EXPECT_TRUE(driver.isVisible("StartScene"));
    const auto look = [&](const char* figure) {
        driver.gaze(figure);
        driver.wait(3);
        EXPECT_FALSE(driver.find(String(figure) + "/Mark_X")->active()) << figure;
        EXPECT_FALSE(driver.find(String(figure) + "/Mark_O")->active()) << figure;
    };
    look("Boy");
    driver.until("Btn_3DMode");
    for (const char* figure : {"GasFlame", "Cow", "Man"}) look(figure);
    EXPECT_FALSE(driver.find("Rethink_MessageBox")->active());
    EXPECT_FALSE(driver.find("Right_MessageBox")->active());
    driver.tap("Btn_3DMode");
    driver.until("Btn_Choose");
    EXPECT_FALSE(driver.find("Rethink_MessageBox")->active());
}

TEST(E162001053, ALookAtOneFigurePicksNoNeighbour) {
    Driver driver;
    openSearch(driver, 0);
    pick(driver, "Boy");
    EXPECT_TRUE(driver.find("Boy/Mark_X")->active());
    for (const char* other : {"Man", "Girl", "Woman"})
        EXPECT_FALSE(driver.find(String(other) + "/Mark_X")->active()) << other;
}

/// The phase menu below the view: by touch on the screen or by gaze alone in the viewer, every energy's search, the
/// start again and the end are reached through it, and a still gaze at every screen chooses nothing.
class PhaseMenu : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }
    /// In the viewer it may lie outside the view until the pupil turns to it.
    void choose(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
        driver.waitFor([&] { return !driver.isVisible("FadeImage"); }, "the fade", 5);
        if (!inViewer()) {
            driver.tap(name);
            return;
        }
        driver.holdStill(Driver::stillSeconds);
        // The head lifts again after a choice: each phase levels the view, and a head that only ever bowed to the
        // menu would reach the device's steepest pitch after three choices.
        driver.turn(0, 30);
        driver.gaze(name);
        driver.wait(2.5f);
    }
    Driver driver;
};

TEST_P(PhaseMenu, LeadsToEverySearchBackToTheStartAndOut) {
    driver.launch("e162001053");
    driver.until(inViewer() ? "Btn_HmdMode" : "Btn_3DMode");
    driver.tap(inViewer() ? "Btn_HmdMode" : "Btn_3DMode");
    driver.until("Btn_Start");
    for (int energy = 1; energy <= 6; ++energy) {
        SCOPED_TRACE(energy);
        choose("Btn_Phase_" + toText(energy));
        driver.waitFor([&] { return driver.find("MessageBox_" + toText(energy))->activeInHierarchy(); }, "its search",
                       10);
    }
    choose("Btn_Home");
    choose("Btn_Choose");
    driver.waitFor([&] { return driver.find("Button_5")->activeInHierarchy(); }, "the energy menu", 10);
    choose("Btn_Phase_2");
    driver.waitFor([&] { return driver.find("MessageBox_2")->activeInHierarchy(); }, "the chemical search", 10);
    choose("Btn_End");
    driver.untilQuit();
}

// The energy menu comes before the eyes at rest: its heading stood on the middle of the view, under the gaze's mark
// and ring, and its top edge ran across the names of the eating family behind it.
TEST_P(PhaseMenu, TheEnergyMenusHeadingStandsBelowTheGazesRing) {
    driver.launch("e162001053");
    driver.until(inViewer() ? "Btn_HmdMode" : "Btn_3DMode");
    driver.tap(inViewer() ? "Btn_HmdMode" : "Btn_3DMode");
    choose("Btn_Choose");
    driver.until("Button_5", 10);
    driver.holdStill(Driver::stillSeconds);
    const List<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("GazeDot"));
    ASSERT_FALSE(dots.empty());
    const float ringOverDot = 10;  // the ring reaches this far round the dot
    int seen = 0;
    for (const DrawnShape& heading : DrawnRecord::of(*driver.get<Text>("MenuTitle"))) {
        for (const DrawnShape& dot : dots) {
            if (dot.eye != heading.eye) continue;
            ++seen;
            EXPECT_LT(heading.area.y + heading.area.height, dot.area.y - ringOverDot) << "the heading meets the ring";
        }
    }
    EXPECT_EQ(seen, inViewer() ? 2 : 1);
}

// In the viewer a search begun with the head raised keeps the menu below the level, under the figures: the pupil who
// then looks ahead at the boy picks the boy alone, and neither a button of the menu behind the look nor its box over
// the menu.
TEST(E162001053Viewer, ASearchBegunWithTheHeadRaisedKeepsTheMenuBelowTheFigures) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    app::phase_scene::launchInTheViewer(driver, "e162001053");
    driver.until("Btn_Start");
    driver.holdStill(Driver::stillSeconds);
    driver.turn(0, 30);
    driver.gaze("Btn_Phase_2");
    driver.wait(2.1f);
    driver.turn(0, 33 - Motion::pitch());  // the head lifts above the level while the phase fades
    const Ref<Node> search = driver.find("MessageBox_2");
    driver.waitFor([&] { return search->activeInHierarchy(); }, "the chemical search", 10);
    const auto boy = driver.get<PelzoSceneScience28_ObjSetting>("Boy");
    driver.waitFor([&] { return boy->Collider->enabled(); }, "the boy to be pickable", 40);
    const int phase = driver.get<phase_scene::VrScene>()->_learningPhase;
    driver.gaze("Boy");
    driver.waitFor([&] { return driver.find("Boy/Mark_O")->active(); }, "the boy to be picked", 8);
    driver.wait(3);
    EXPECT_EQ(driver.get<phase_scene::VrScene>()->_learningPhase, phase) << "still the chemical search";
    EXPECT_TRUE(GazeOnset::lastChoice().ends_with("Boy")) << GazeOnset::lastChoice();
}

// A search begun with the head bowed to the feet keeps the phase menu below its board and within a look down: the
// menu lay behind the feet then, its lower rows past the bottom of each eye however far the pupil looked down.
TEST(E162001053Viewer, ASearchBegunWithTheHeadBowedToTheFeetKeepsTheMenuUnderItsBoardWithinALookDown) {
    onEachScreen({{2048, 1536}, {1280, 800}}, [](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e162001053");
        driver.until("Btn_Start");
        driver.holdStill(Driver::stillSeconds);
        driver.turn(0, 30);
        driver.gaze("Btn_Phase_3");
        driver.wait(2.1f);
        driver.turn(0, -86.8f - Motion::pitch());  // bowed straight down while the phase fades
        const Ref<Node> board = driver.find("MessageBox_3");
        driver.waitFor([&] { return board->activeInHierarchy(); }, "the electric search", 10);
        driver.wait(1.5f);
        driver.checksScreen = Driver::ScreenChecks::Always;
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        const Vec3 eyes = driver.find("Main Camera")->position();
        const float menuPitch = phase_scene::pitchAndHeading(menu->position() - eyes).x;
        EXPECT_LT(menuPitch, phase_scene::pitchAndHeading(board->position() - eyes).x) << "the menu under the board";
        EXPECT_GT(menu->up().y, 0) << "upright";
        for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
            const Ref<Node> shown = button->node();
            if (!shown->activeInHierarchy()) continue;
            SCOPED_TRACE(shown->path());
            driver.gaze(shown);
            EXPECT_EQ(outsideEachEye(*shown), List<String>());
            const std::map<Eye, Rect> boardAreas = areaInEachEye(*board);
            for (const auto& [eye, area] : areaInEachEye(*shown))
                if (boardAreas.contains(eye)) EXPECT_FALSE(area.overlaps(boardAreas.at(eye))) << "under the board";
        }
        driver.gaze(board);
        for (const char* words : {"Heading", "Line"})  // its card is as wide as an eye, its soft shadow past it
            EXPECT_EQ(outsideEachEye(*board->find(words)), List<String>()) << "the board within a look up";
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, PhaseMenu, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByGaze" : "ByTouch"; });

}  // namespace vq::app::e162001053

namespace vq {

// The guide robot came forward in front of the running dog: its body hid the dog's head and its name lay over the
// dog's.
TEST(E162001053Menu, TheRobotStandsClearOfTheRunningDog) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 0);
        driver.until("Robot/Body");
        driver.wait(1);
        Sight::lookAgain();
        const std::optional<Rect> robot = Sight::screenArea(*driver.find("Robot/Body")),
                                  dog = Sight::screenArea(*driver.find("Dog"));
        ASSERT_TRUE(robot && dog);
        EXPECT_FALSE(robot->overlaps(*dog))
            << "robot " << robot->x << ", " << robot->y << "; dog " << dog->x << ", " << dog->y;
    });
}

// The running child stood at the right edge of the view of the outdoor searches, behind the mother at the table, and
// its name lay over hers.
TEST(E162001053Menu, TheRunningChildStandsWholeAndClearInTheOutdoorSearch) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        app::e162001053::openSearch(driver, 4);
        driver.until("RunBoy");
        driver.untilHidden("MessageBox_5", 40);
        Sight::lookAgain();
        const std::optional<Rect> child = Sight::screenArea(*driver.find("RunBoy"));
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->x >= 0 && child->y >= 0 && child->x + child->width <= width &&
                    child->y + child->height <= height);
        for (const Ref<Node>& thing : driver.find("PickingObjects")->children()) {
            if (thing->name() == "RunBoy" || !Sight::isVisible(*thing)) continue;
            const std::optional<Rect> other = Sight::screenArea(*thing);
            EXPECT_FALSE(other && child->overlaps(*other)) << thing->name();
        }
    });
}

namespace {

/// Where a figure's name tag lies on the screen: what its model draws highest.
std::optional<Rect> nameTag(Driver& driver, const String& figure) {
    std::optional<Rect> top;
    for (const DrawnShape& shape : DrawnRecord::of(*driver.find(figure)->get<Renderer>()))
        if (!top || shape.area.y > top->y) top = shape.area;
    return top;
}

}  // namespace

// The two children at the table stood so near that the girl's name tag ran over the end of the boy's.
TEST(E162001053Menu, TheChildrenAtTheTableShowTheirNamesApart) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 1);
        driver.untilHidden("MessageBox_2", 40);
        Sight::lookAgain();
        const std::optional<Rect> boy = nameTag(driver, "Boy"), girl = nameTag(driver, "Girl");
        ASSERT_TRUE(boy && girl);
        EXPECT_FALSE(boy->overlaps(*girl))
            << "the boy's tag ends at " << boy->x + boy->width << ", the girl's begins at " << girl->x;
    });
}

// The grandfather's name tag lay over the corner of the father's behind him, in the searches by the house and more
// outdoors; and the mother's bow, on top of her head, lay on the middle of her name.
TEST(E162001053Menu, TheGrandfathersAndTheMothersNamesReadWhole) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        for (const int energy : {1, 4}) {
            SCOPED_TRACE(energy);
            if (energy == 1) {
                app::e162001053::openSearch(driver, energy);
            } else {
                driver.wait(2);      // until the screen is clear again
                driver.tap("운동");  // on the bar along the foot
            }
            driver.untilHidden("MessageBox_" + toText(energy + 1), 40);
            Sight::lookAgain();
            const std::optional<Rect> grandfather = nameTag(driver, "Walker"), father = nameTag(driver, "Man"),
                                      mother = nameTag(driver, "Woman"), bow = Sight::screenArea(*driver.find("Hair"));
            ASSERT_TRUE(grandfather && father && mother && bow);
            EXPECT_FALSE(grandfather->overlaps(*father));
            EXPECT_FALSE(bow->overlaps(*mother));
        }
    });
}

// Over the whole town at the opening and the ending the grandfather stands near, at the left edge, before the family
// at the table: his name tag lay over the father's, the boy's over the father's too, the grandfather's and the
// father's ran past the left edge (the boy's too on a 4:3 tablet) and the dog's lay under the subtitles. Each name tag
// there stands clear of the others and of the subtitles, whole on the screen where its thing is, and the searches keep
// their own places.
TEST(E162001053Menu, AtTheOpeningAndTheEndingTheNamesOfTheFiguresStandApartAndOnTheScreen) {
    const auto tagOf = [](Driver& driver, const String& figure) -> std::optional<Rect> {
        const auto shapes = DrawnRecord::of(*driver.find(figure)->get<Renderer>());
        if (shapes.size() < 2) return std::nullopt;  // the model, then its tag
        return shapes[1].whole;
    };
    const String figures[] = {"Walker", "Man", "Boy", "Girl", "Woman", "Dog"};
    const std::pair<app::e162001053::eSubscene, String> framings[] = {
        {app::e162001053::eSubscene::Phase_Opening, "Phase_Opening"},
        {app::e162001053::eSubscene::Phase_Ending, "Phase_Ending"}};
    for (const auto& [framing, phase] : framings)
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
            const String where = formatText(" at {0} x {1}", width, height) + " in " + phase;
            app::e162001053::openSearch(driver, 0);
            driver.wait(2);
            const Vec3 before = driver.get<SkinnedMeshRenderer>("Dog")->captionOffset;
            driver.get<app::e162001053::e162001053_EnergyCollectionVR>()->OnClick_ChangePhase(int(framing));
            driver.until(phase + "/Subtitle", 5);
            driver.wait(5);
            Sight::lookAgain();
            const auto subtitles = Sight::screenArea(*driver.find(phase + "/Subtitle"));
            ASSERT_TRUE(subtitles);
            std::map<String, Rect> tags;
            for (const String& figure : figures) {
                const auto tag = tagOf(driver, figure);
                if (!tag || tag->max().x <= 0) continue;  // its thing lies past the edge, and so does its name
                tags[figure] = *tag;
                EXPECT_FALSE(tag->overlaps(*subtitles)) << figure << where;
                EXPECT_TRUE(tag->x >= 0 && tag->max().x <= width && tag->y >= 0 && tag->max().y <= height)
                    << figure << " runs past the edge" << where;
            }
            EXPECT_TRUE(tags.contains("Boy") && tags.contains("Girl") && tags.contains("Dog")) << where;
            for (const auto& [one, a] : tags)
                for (const auto& [other, b] : tags)
                    if (one < other) EXPECT_FALSE(a.overlaps(b)) << one << " and " << other << where;
            driver.get<app::e162001053::e162001053_EnergyCollectionVR>()->OnClick_ChangePhase(
                int(app::e162001053::eSubscene::Phase_SubMenu));
            driver.wait(2);
            EXPECT_EQ(driver.get<SkinnedMeshRenderer>("Dog")->captionOffset, before) << "back in its search's place";
        });
}

// Started from the main menu in 3D mode, the opening's view over the whole town shows the grandfather's name beside
// his feet in letters that read on a small tablet, where they stood 8 pixels high.
TEST(E162001053Menu, In3DModeTheOpeningsNamesReadOnASmallTablet) {
    for (const auto [width, height] : {std::pair{1024, 600}, {1280, 720}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e162001053");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.until("Phase_Opening/Subtitle", 5);
        driver.checksLetterSizes = true;
        driver.checksScreen = Driver::ScreenChecks::Always;
        for (int second = 0; second < 6; ++second) driver.wait(1);
    }
}

// In each eye of the viewer the view over the whole town at the ending is narrower than on a screen: the names of the
// figures at its left edge, of the dog and of the lamp's light over the house stood cut at the eye's edge. Each name
// there shows whole within each eye or not at all, and the father's comes whole as the pupil turns to him.
TEST(E162001053Menu, InTheViewerAtTheEndingEachNameShowsWholeInEachEyeOrNotAtAll) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        const String where = formatText(" at {0} x {1}", width, height);
        app::phase_scene::launchInTheViewer(driver, "e162001053");
        driver.until("Btn_Start");
        driver.get<app::e162001053::e162001053_EnergyCollectionVR>()->OnClick_ChangePhase(
            int(app::e162001053::eSubscene::Phase_Ending));
        driver.until("Phase_Ending/Subtitle", 5);
        driver.wait(5);
        const auto namesShown = [&] {
            Sight::lookAgain();
            std::set<String> shown;
            for (const auto& model : driver.find("PickingObjects")->getAllInChildren<SkinnedMeshRenderer>()) {
                const auto place = model->captionPlace(*Camera::main());
                if (!place || place->alpha <= 0) continue;
                std::map<Eye, DrawnShape> tags;  // in each eye its tag comes last, after the model's parts
                for (const DrawnShape& shape : DrawnRecord::of(*model)) tags[shape.eye] = shape;
                EXPECT_EQ(tags.size(), 2u) << model->node().name() << where;
                for (const auto& [eye, shape] : tags) {
                    const Rect &tag = shape.whole, &picture = shape.picture;
                    EXPECT_TRUE(tag.x >= picture.x && tag.max().x <= picture.max().x && tag.y >= picture.y &&
                                tag.max().y <= picture.max().y)
                        << model->node().name() << " runs past the edge of an eye" << where;
                }
                shown.insert(model->node().name());
            }
            return shown;
        };
        EXPECT_TRUE(namesShown().contains("Woman")) << where;
        driver.turn(-30, 0);
        driver.wait(1);
        EXPECT_TRUE(namesShown().contains("Man")) << "as the pupil turns to the father" << where;
    });
}

// In the searches among the devices the tag of the girl with the music lay over the lower half of the mother's name,
// and over the start of the speaker's.
TEST(E162001053Menu, TheGirlWithTheMusicLeavesTheNamesBesideHerWhole) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 2);
        driver.untilHidden("MessageBox_3", 40);
        driver.wait(10);  // the view comes to rest over the village
        Sight::lookAgain();
        const std::optional<Rect> girl = nameTag(driver, "ListeningGirl");
        ASSERT_TRUE(girl);
        for (const char* beside : {"Woman", "Speaker"}) {
            const std::optional<Rect> tag = nameTag(driver, beside);
            ASSERT_TRUE(tag) << beside;
            EXPECT_FALSE(girl->overlaps(*tag)) << beside;
        }
    });
}

// In the search for energy of position the water on the waterfall, the one thing to find, stood behind the street
// lamp's post and its name.
TEST(E162001053Menu, TheWaterfallStandsClearOfTheStreetLamp) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 5);
        driver.untilHidden("MessageBox_6", 40);
        driver.wait(10);  // the view comes to rest over the village
        Sight::lookAgain();
        const std::optional<Rect> water = Sight::screenArea(*driver.find("Waterfall"));
        ASSERT_TRUE(water);
        for (const char* part : {"StreetLamp", "StreetLight"}) {
            const std::optional<Rect> lamp = Sight::screenArea(*driver.find(part));
            EXPECT_FALSE(lamp && water->overlaps(*lamp)) << part;
        }
    });
}

// The street lamp's name stood on its post, the post running through its words.
TEST(E162001053Menu, TheStreetLampsNameStandsOffItsPost) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 4);
        driver.untilHidden("MessageBox_5", 40);
        driver.wait(10);  // the view comes to rest over the village
        Sight::lookAgain();
        // The lamp draws itself and its tag: the tag is the smaller of the two.
        std::optional<Rect> tag, post;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>("StreetLamp"))) {
            std::optional<Rect>& which = post && post->height > shape.area.height ? tag : post;
            if (&which == &post && post) tag = post;
            which = shape.area;
        }
        ASSERT_TRUE(tag && post);
        EXPECT_FALSE(tag->overlaps(*post)) << "the tag spans " << tag->x << " to " << tag->x + tag->width
                                           << ", the post " << post->x << " to " << post->x + post->width;
    });
}

// In 3D mode the menu along the screen's foot, in two rows on a small or a 4:3 tablet, covered the guide robot and its
// light bars: they stand above it now, on every screen.
TEST(E162001053Menu, TheRobotAndItsLightBarsStandAboveTheMenu) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        app::e162001053::openSearch(driver, 2);
        driver.until("MessageBox_3");
        driver.wait(10);  // the view comes to rest over the village
        Sight::lookAgain();
        float menuTop = -1e9f;
        for (const Ref<Button>& button : driver.find("Viewer/MainMenu")->getAllInChildren<Button>())
            if (const std::optional<Rect> area = Sight::screenArea(button->node()))
                menuTop = std::max(menuTop, area->max().y);
        ASSERT_GT(menuTop, 0);
        for (const char* part : {"Robot/Body", "Bar_1", "Bar_6"}) {
            EXPECT_TRUE(driver.isVisible(part)) << part;
            const std::optional<Rect> area = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(area) << part;
            EXPECT_GT(area->y, menuTop) << part << " lies under the menu";
        }
    });
}

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E162001053Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e162001053");
}

// In 3D mode on a small tablet, 16:9 or 4:3, the menu's eight buttons stand in two rows of four along the lower edge,
// their words half as large again as in one row of eight, where they stood hardly above the least that reads; on a wide
// phone one row has room enough. Either way the menu lies whole on the screen, clear of the phase's own buttons, and
// leads on.
TEST(E162001053Menu, TheMenuIn3DModeReadsOnASmallTablet) {
    struct Case {
        int width, height, columns;
    };
    for (const Case& screenCase : {Case{1024, 600, 4}, Case{1024, 768, 4}, Case{2400, 1080, 8}}) {
        const int width = screenCase.width, height = screenCase.height;
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e162001053");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Choose");
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.wait(0.5f);
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        EXPECT_EQ(menu->get<GridLayout>()->columns(), screenCase.columns);
        for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
            const Ref<Node> shown = button->node();
            Node& node = *shown;
            if (!node.activeInHierarchy()) continue;
            EXPECT_TRUE(driver.isVisible(shown)) << node.path();
            const std::optional<Rect> area = Sight::screenArea(node);
            ASSERT_TRUE(area) << node.path();
            EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= width && area->max().y <= height)
                << node.path();
            EXPECT_GE(letterPixels(*node.getInChildren<Text>()), 16) << node.path();
        }
        driver.tap("빛");
        driver.waitFor([&] { return driver.find("MessageBox_4")->activeInHierarchy(); }, "the search for light", 10);
        driver.wait(3);
        EXPECT_TRUE(driver.isVisible("Btn_End"));
    }
}

// A pupil who touches the flat screen's way and then, before the question goes, the viewer's finds the menu at the
// feet as large as when the viewer is chosen at once: its words read in each eye of a 4:3 tablet and a small one, both
// as the head rests and as the pupil looks down at it, where they stood 7 to 9 pixels high, drawn at the flat screen's
// size.
TEST(E162001053Menu, TheViewerChosenJustAfterTheFlatScreenKeepsTheMenuLargeEnoughToRead) {
    onEachScreen({{1600, 1200}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e162001053");
        driver.until("Btn_HmdMode");
        driver.tap("Btn_3DMode");
        driver.wait(0.3f);
        driver.tap("Btn_HmdMode");
        const Ref<Node> menu = driver.find("Viewer/MainMenu");
        driver.waitFor([&] { return menu->activeInHierarchy(); }, "the main menu", 60);
        ASSERT_TRUE(Stereo::isActive());
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        driver.wait(3);  // the first phase fades in and sets its view
        EXPECT_TRUE(driver.isVisible("Btn_Phase_1"));
        EXPECT_EQ(onEyeMiddles(*menu), List<String>()) << "at rest";
        driver.gaze(menu);
        EXPECT_EQ(outsideEachEye(*menu), List<String>());
        for (const Ref<Button>& button : menu->getAllInChildren<Button>()) {
            if (!button->node().activeInHierarchy()) continue;
            EXPECT_GE(letterPixels(*button->node().getInChildren<Text>()), 12) << button->node().path();
        }
    });
}

}  // namespace vq
