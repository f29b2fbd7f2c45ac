#include <filesystem>

#include "common/media/media_download_manager.h"
#include "common/vr/menu_lesson_test.h"
#include "engine/core/settings.h"
#include "lessons/e16/e161002015/exhibits.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161002015 {
namespace {

using SceneName = SceneManager::SceneName;

/// The museum played by gaze alone: the mode by touch, then every choice by resting the eyes on it.
class E161002015 : public VrMenuLessonTest {
protected:
    /// From the catalogue to the lobby's doors, past its narration.
    void open(const String& mode = "3D로 보기") {
        driver.launch("e161002015");
        driver.untilHidden("BackPanel");
        driver.tap(mode);
        driver.until("StartBtn");
        dwell("StartBtn");
        driver.until("TVEnterBtnObj", 120);
    }
    /// Rests the eyes on it for the whole dwell, then a little more.
    void dwell(const String& name) {
        driver.gaze(name);
        driver.wait(2.3f);
    }
    PhoneManager& room(const String& key) { return *driver.get<PhoneManager>(key + "Room"); }
    bool selectable(const String& name) {
        return driver.find(name)->activeInHierarchy() && driver.get<Collider>(name)->enabled();
    }
    void waitUntilSelectable(const String& name, const String& what, float timeout = 90) {
        driver.waitFor([&] { return selectable(name); }, what, timeout);
    }
    /// Through the door; the room's narration ends with its screen as the one choice.
    void enterRoom(const String& key) {
        dwell(key + "EnterBtnObj");
        waitUntilSelectable(key + "Screen", "the room's narration ends", 120);
    }
    /// The room's video from its screen; afterwards the viewer is back in the middle and every exhibit can be chosen.
    void watchVideo(const String& key) {
        dwell(key + "Screen");
        driver.waitFor([&] { return room(key).IsVideoPlayed; }, "the room's video ends", 90);
        waitUntilSelectable(key + "Obj_1", "the exhibits open");
    }
    /// Walks to it and waits until its showing is over and the stepping buttons are up; then looks away.
    void visit(const String& exhibit, const String& key) {
        dwell(exhibit);
        untilStepping(key);
    }
    /// Once the showing is over, the eyes come back to rest straight ahead, and must choose nothing there.
    void restAfterTheShowing(const String& key) {
        driver.waitFor([&] { return driver.find(key + "Canvas")->active(); }, "the exhibit's showing ends", 120);
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
    }
    void untilStepping(const String& key, float timeout = 120) {
        driver.waitFor([&] { return driver.find(key + "Canvas")->active(); }, "the exhibit's showing ends", timeout);
        driver.gaze("Floor_" + key);  // looks away, at nothing that can be chosen
    }
    Vec3 viewer() { return driver.find("Player")->position(); }
    Vec3 standOf(const String& group) { return driver.find(group)->child(1)->position(); }
    String videoOf(const String& name) { return driver.get<PlaylistPlayer>(name)->url(); }
    static String cached(const String& clip) {
        return MediaDownloadManager::Instance()->GetMediaPath("e161002015_Clip_" + clip + ".mp4");
    }
};

TEST_F(E161002015, ThePhoneRoomOpensWithItsVideoThenThePhonesStepOneByOne) {
    open();
    EXPECT_FALSE(driver.isVisible("StartBtn")) << "the start screen has gone";
    enterRoom("Phone");
    EXPECT_FALSE(selectable("PhoneObj_3")) << "on the first visit the video comes first";
    EXPECT_TRUE(driver.find("PhoneScreenMark")->activeInHierarchy());

    dwell("PhoneScreen");
    driver.waitFor([&] { return driver.get<PlaylistPlayer>("PhoneScreen")->isPlaying(); }, "the room video plays");
    EXPECT_EQ(videoOf("PhoneScreen"), cached("1280x720_video008"));
    EXPECT_LT(distance(viewer(), standOf("ScreenGroup_Phone")), 0.01f) << "the viewer walked to the screen";
    watchVideo("Phone");
    EXPECT_LT(distance(viewer(), Vec3()), 0.01f) << "and back to the middle";
    EXPECT_TRUE(driver.find("Marker_Phone3")->activeInHierarchy());

    driver.gaze("PhoneObj_3");
    driver.wait(1.5f);
    driver.gaze("RoomName_Phone");
    driver.wait(1);
    EXPECT_EQ(room("Phone").current(), 0) << "a dwell cut short chooses nothing";
    EXPECT_EQ(driver.get<Image>("Reticle")->fillAmount(), 0);
    dwell("PhoneObj_3");
    EXPECT_EQ(room("Phone").current(), 3);
    driver.until("Learning_Phone");
    EXPECT_EQ(driver.text("Learning_Phone"), room("Phone").learningText[3]);
    untilStepping("Phone");
    EXPECT_LT(distance(viewer(), standOf("Group_Phone3")), 0.01f);
    EXPECT_EQ(driver.get<MeshRenderer>("Display_3")->texture(), driver.get<AnimBtn>("PhoneObj_3")->materials[2])
        << "the screen shows what the last key dialled";
    EXPECT_TRUE(driver.find("PhoneButtons/PrevBtn")->activeInHierarchy());

    dwell("PhoneButtons/NextBtn");
    EXPECT_EQ(room("Phone").current(), 4);
    driver.until("Bubble4_0", 60);
    untilStepping("Phone");
    EXPECT_LT(distance(viewer(), standOf("Group_Phone4")), 0.01f);
    for (int exhibit = 5; exhibit <= 6; ++exhibit) {
        dwell("PhoneButtons/NextBtn");
        untilStepping("Phone");
        EXPECT_EQ(room("Phone").current(), exhibit);
    }
    EXPECT_FALSE(driver.isVisible("PhoneButtons/NextBtn")) << "the last phone has no next one";

    dwell("PhoneButtons/BackBtn");
    driver.waitFor([&] { return distance(viewer(), Vec3()) < 0.01f; }, "the walk back to the middle", 10);
    EXPECT_EQ(room("Phone").current(), 0);
    EXPECT_FALSE(driver.find("PhoneCanvas")->active());
    dwell("PhoneRoom/LobbyBtnObj");
    driver.waitFor([&] { return SceneManager::currentScene == SceneName::LobbyScene; }, "the lobby", 5);
    EXPECT_TRUE(driver.isVisible("TVEnterBtnObj")) << "the narration does not hold the doors back again";
}

// Before a phone, its learning card stands beside it, whole on the screen and clear of the phone, where the card hung
// nearer, ran past the left of the screen and covered the left of the phone's screen that shows what was dialled.
TEST_F(E161002015, BeforeAPhoneItsLearningCardLiesWholeBesideIt) {
    open();
    enterRoom("Phone");
    watchVideo("Phone");
    dwell("PhoneObj_3");
    driver.until("Learning_Phone");
    driver.step();
    Sight::lookAgain();
    const auto card = Sight::screenArea(*driver.find("Learning_Phone/Box"));
    const auto phone = Sight::screenArea(*driver.find("Display_3"));
    ASSERT_TRUE(card && phone);
    EXPECT_FALSE(card->overlaps(*phone));
    EXPECT_GE(card->x, 0) << "and lies whole on the screen";
}

// Before a television, the old box set and the wide flat one, its learning card and the instruction under it stand
// whole on the screen beside the set, where the wide card hung nearer, ran past the left of the screen and covered the
// left of the set and its knobs.
class E161002015Cards : public E161002015 {
protected:
    /// The panel lies whole on the screen and clear of the exhibit.
    void expectBesideTheSet(const String& panel, int set, const String& body = "TVBody_") {
        Sight::lookAgain();
        const auto card = Sight::screenArea(*driver.find(panel));
        const auto tv = Sight::screenArea(*driver.find(body + toText(set)));
        ASSERT_TRUE(card && tv && driver.isVisible(panel)) << panel;
        EXPECT_FALSE(card->overlaps(*tv)) << panel << " clear of the exhibit";
        EXPECT_TRUE(card->x >= 0 && card->y >= 0 && card->x + card->width <= Screen::size().x &&
                    card->y + card->height <= Screen::size().y)
            << panel << " whole on the screen";
    }
    void expectEachCardBesideItsSet() {
        open();
        enterRoom("TV");
        dwell("TVScreen");
        watchVideo("TV");
        for (const int set : {1, 4}) {
            SCOPED_TRACE(set);
            dwell("TVObj_" + toText(set));
            driver.until("Learning_TV");
            driver.wait(1);
            expectBesideTheSet("Learning_TV/Box", set);
            if (set == 1) {
                waitUntilSelectable("Power1", "the activity after the first video");
                expectBesideTheSet("Instruction_TV/Box", set);
                dwell("Power1");
                waitUntilSelectable("Tuner1", "the next part", 30);
                dwell("Tuner1");
                waitUntilSelectable("Channel1", "the last part", 30);
                dwell("Channel1");
            }
            untilStepping("TV", 60);
        }
    }
    /// Before the second car and the hybrid, as their showing begins.
    void expectEachCardBesideItsCar() {
        open();
        enterRoom("Car");
        dwell("CarScreen");
        watchVideo("Car");
        for (const int car : {2, 5}) {
            SCOPED_TRACE(car);
            dwell("CarObj_" + toText(car));
            driver.until("Learning_Car");
            driver.wait(1);
            expectBesideTheSet("Learning_Car/Box", car, "CarBody_");
            if (car == 5) break;
            untilStepping("Car");
            dwell("CarButtons/BackBtn");
            driver.waitFor([&] { return distance(viewer(), Vec3()) < 0.01f; }, "the walk back to the middle", 60);
        }
    }
};

TEST_F(E161002015Cards, BeforeATelevisionItsLearningCardLiesWholeBesideIt) { expectEachCardBesideItsSet(); }
TEST_F(E161002015Cards, OnATabletBeforeATelevisionItsLearningCardLiesWholeBesideIt) {
    const ScreenSize tablet(1024, 768);
    expectEachCardBesideItsSet();
}
TEST_F(E161002015Cards, BeforeACarItsLearningCardLiesWholeBesideIt) { expectEachCardBesideItsCar(); }
TEST_F(E161002015Cards, OnATabletBeforeACarItsLearningCardLiesWholeBesideIt) {
    const ScreenSize tablet(1024, 768);
    expectEachCardBesideItsCar();
}

// The crank phone's receiver hangs on a hook at the box's side, and the dial phone's lies on the prongs of its cradle
// and goes back there after each call, where the one stood in the air beside the box and the other floated over it.
TEST_F(E161002015, TheFirstTwoPhonesAreCalledByGazingAtTheirLitParts) {
    const auto bounds = [&](const String& name) { return driver.get<Renderer>(name)->bounds(); };
    const auto touch = [](const Bounds& a, const Bounds& b) {
        return Bounds{a.center, a.size + Vec3(0.01f, 0.01f, 0.01f)}.overlaps(b);
    };
    const auto expectInItsCradle = [&] {
        for (const char* prong : {"Cradle2_0", "Cradle2_1"}) {
            EXPECT_NEAR(bounds("Receiver2").min().y, bounds(prong).max().y, 0.005f) << "the receiver on " << prong;
            EXPECT_NEAR(bounds(prong).min().y, bounds("Phone2Body").max().y, 0.005f) << prong << " on the phone";
        }
    };
    open();
    enterRoom("Phone");
    watchVideo("Phone");
    EXPECT_TRUE(touch(bounds("Hook1"), bounds("Receiver1")) && touch(bounds("Hook1"), bounds("Phone1Body")))
        << "the crank phone's receiver hangs on its hook";
    expectInItsCradle();

    dwell("PhoneObj_1");
    waitUntilSelectable("Crank", "the crank is offered after the showing");
    EXPECT_TRUE(driver.isVisible("Instruction_Phone"));
    EXPECT_FALSE(driver.find("PhoneCanvas")->active()) << "the room stays closed during the activity";
    dwell("Crank");
    waitUntilSelectable("Receiver1", "the crank stops and offers the receiver", 30);
    dwell("Receiver1");
    driver.until("Bubble1_0", 30);
    untilStepping("Phone", 60);
    EXPECT_TRUE(driver.get<AnimActivity>("PhoneObj_1")->IsActivityPlayed);

    dwell("PhoneObj_2");
    waitUntilSelectable("Dial2", "the dial is offered after the showing");
    dwell("Dial2");
    waitUntilSelectable("Receiver2", "the receiver follows the dial", 30);
    dwell("Receiver2");
    driver.until("Bubble2_1", 30);
    waitUntilSelectable("Receiver2", "a second call is offered", 60);
    dwell("Receiver2");
    driver.until("Bubble2_2", 30);
    untilStepping("Phone", 60);
    EXPECT_TRUE(driver.get<AnimActivity>("PhoneObj_2")->IsActivityPlayed);
    expectInItsCradle();
}

TEST_F(E161002015, TheFirstTvTurnsItsChannelsAndTheThreeDTvPutsOnItsGlasses) {
    open();
    enterRoom("TV");
    dwell("TVScreen");
    driver.waitFor([&] { return !videoOf("TVScreen").empty(); }, "the room video opens");
    EXPECT_EQ(videoOf("TVScreen"), cached("1280x720_video009"));
    watchVideo("TV");

    dwell("TVObj_1");
    driver.waitFor([&] { return !videoOf("TVObj_1").empty(); }, "the set switches on", 30);
    EXPECT_EQ(videoOf("TVObj_1"), cached("1620x1022_video001"));
    waitUntilSelectable("Power1", "the activity after the first video");
    dwell("Power1");
    waitUntilSelectable("Tuner1", "the next part after the first pause", 30);
    EXPECT_EQ(videoOf("TVObj_1"), cached("1620x1022_video002"));
    dwell("Tuner1");
    waitUntilSelectable("Channel1", "the last part after the second pause", 30);
    EXPECT_EQ(videoOf("TVObj_1"), cached("1620x1022_video003"));
    dwell("Channel1");
    untilStepping("TV", 60);
    EXPECT_FALSE(driver.isVisible("Video_1")) << "the set is off again";

    dwell("TVButtons/NextBtn");
    driver.waitFor([&] { return videoOf("TVObj_2") == cached("1920x1012_video004_1"); }, "the colour set's video", 30);
    untilStepping("TV");

    // The 3D glasses, a red and a cyan lens side by side in their frame, wait beside the set clear of its name,
    // where a red bar hung over the set under its name.
    driver.gaze("TVObj_5");
    Sight::lookAgain();
    const auto glasses = Sight::screenArea(*driver.find("Glasses5"));
    const auto name = Sight::screenArea(*driver.find("Label_TV5"));
    ASSERT_TRUE(glasses && name && driver.isVisible("Lens5_0") && driver.isVisible("Lens5_1"));
    EXPECT_FALSE(glasses->overlaps(*name)) << "the glasses over the set's name";
    const auto red = driver.get<MeshRenderer>("Lens5_0"), cyan = driver.get<MeshRenderer>("Lens5_1");
    EXPECT_GT(red->color().r, red->color().b) << "a red lens";
    EXPECT_GT(cyan->color().b, cyan->color().r) << "and a cyan one";
    EXPECT_NEAR(red->bounds().center.y, cyan->bounds().center.y, 0.01f);
    EXPECT_GT(distance(red->bounds().center, cyan->bounds().center), 0.2f) << "side by side";
    dwell("TVObj_5");
    driver.until("Earth5", 60);
    EXPECT_NEAR(driver.find("Glasses5")->position().y, 1.62f, 0.05f) << "put on before the eyes";
    untilStepping("TV");
    EXPECT_FALSE(driver.isVisible("Earth5")) << "the glasses came off";
}

TEST_F(E161002015, TheFirstCarIsDrivenAndTheHybridIsRefuelledAndCharged) {
    open();
    enterRoom("Car");
    dwell("CarScreen");
    driver.waitFor([&] { return !videoOf("CarScreen").empty(); }, "the room video opens");
    EXPECT_EQ(videoOf("CarScreen"), cached("1280x720_video010"));
    watchVideo("Car");

    dwell("CarObj_1");
    waitUntilSelectable("DoorHandle_1", "the car turns its door to the viewer");
    dwell("DoorHandle_1");
    waitUntilSelectable("Ignition_1", "the viewer is in the car", 30);
    EXPECT_TRUE(room("Car").infoPanelManager->IsInTheCar);
    EXPECT_LT(driver.find("ARCamera")->localPosition().y, 1.3f) << "seated";
    // Seated, the instruction stands over the dashboard and its buttons, where it stood behind them, its words cut.
    driver.waitFor([&] { return driver.get<CanvasGroup>("Instruction_Car")->alpha() >= 1; }, "the instruction", 10);
    for (const char* sight : {"Instruction_Car", "Ignition_1"}) {
        driver.gaze(sight);
        Sight::lookAgain();
        const auto words = Sight::screenArea(*driver.find("Instruction_Car/Box"));
        ASSERT_TRUE(words);
        for (const char* part : {"Dashboard_1", "Ignition_1", "StopPart_1"}) {
            const auto seen = Sight::screenArea(*driver.find(part));
            EXPECT_FALSE(seen && seen->overlaps(*words)) << part << " before the instruction, looking at " << sight;
        }
    }
    dwell("Ignition_1");
    waitUntilSelectable("StopPart_1", "the drive", 30);
    EXPECT_TRUE(driver.get<AudioSource>("CarObj_1")->isPlaying()) << "the engine runs";
    dwell("StopPart_1");
    untilStepping("Car", 60);
    EXPECT_FALSE(room("Car").infoPanelManager->IsInTheCar);
    EXPECT_NEAR(driver.find("ARCamera")->localPosition().y, 1.6f, 0.01f) << "out of the car";

    dwell("CarObj_5");
    waitUntilSelectable("FuelCap_5", "the fuel cap is offered");
    dwell("FuelCap_5");
    waitUntilSelectable("Charger_5", "the charging follows the refuelling", 60);
    dwell("Charger_5");
    untilStepping("Car", 60);
    EXPECT_EQ(driver.get<Animator>("Player")->getInt("Observe"), 0);

    dwell("CarObj_6");
    driver.waitFor([&] { return driver.isVisible("Instruction_Car"); }, "the instruction", 60);
    EXPECT_EQ(driver.text("Instruction_Car"), room("Car").instructionText[4]) << "the hydrogen car's own text";
}

TEST_F(E161002015, InTheViewerHomeStartsTheMuseumAgainAndTheExitLeaves) {
    open("VR로 보기");
    EXPECT_TRUE(Stereo::enabled());
    enterRoom("TV");
    watchVideo("TV");
    visit("TVObj_3", "TV");
    dwell("TVButtons/BackBtn");
    driver.waitFor([&] { return selectable("TVRoom/LobbyBtnObj"); }, "back in the middle", 10);
    dwell("TVRoom/LobbyBtnObj");
    driver.until("HomeBtn", 10);

    dwell("HomeBtn");
    EXPECT_FALSE(driver.isVisible("TVEnterBtnObj")) << "the lobby narration plays again first";
    driver.until("TVEnterBtnObj", 120);
    EXPECT_FALSE(room("TV").IsEntered);
    enterRoom("TV");
    EXPECT_FALSE(selectable("TVObj_3")) << "after home the room is new again";
    watchVideo("TV");
    dwell("TVRoom/LobbyBtnObj");
    driver.until("ExitBtn", 10);
    dwell("ExitBtn");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

TEST_F(E161002015, InTheViewerEveryTvAndCarIsReachedByStepping) {
    open("VR로 보기");
    enterRoom("TV");
    watchVideo("TV");
    visit("TVObj_2", "TV");
    for (int set = 3; set <= 6; ++set) {
        dwell("TVButtons/NextBtn");
        untilStepping("TV");
        EXPECT_EQ(room("TV").current(), set);
    }
    dwell("TVButtons/BackBtn");
    driver.waitFor([&] { return selectable("TVRoom/LobbyBtnObj"); }, "back in the middle", 10);
    dwell("TVRoom/LobbyBtnObj");
    driver.until("TVEnterBtnObj", 10);

    enterRoom("Car");
    watchVideo("Car");
    visit("CarObj_2", "Car");
    const struct {
        int car;
        List<String> parts;  // gazed in turn
    } cars[] = {{3, {}}, {4, {"FuelCap_4"}}, {5, {"FuelCap_5", "Charger_5"}}, {6, {"FuelCap_6"}}};
    for (const auto& [car, parts] : cars) {
        SCOPED_TRACE(car);
        dwell("CarButtons/NextBtn");
        for (const String& part : parts) {
            waitUntilSelectable(part, "the part is offered");
            dwell(part);
        }
        untilStepping("Car");
        EXPECT_EQ(room("Car").current(), car);
        EXPECT_LT(distance(viewer(), standOf("Group_Car" + toText(car))), 0.01f);
    }
}

// At the stand before an exhibit, its showing over, the eyes that rest straight ahead choose nothing: they lay on
// another exhibit across the ring and chose it, the third television from before the second, the fourth from before
// the fifth and the sixth, and so in the phone and car rooms.
TEST_F(E161002015, TheEyesRestingAtAnExhibitsStandChooseNoOtherExhibit) {
    const struct {
        String key;
        int first, last;  // stepped through in turn
    } rooms[] = {{"TV", 2, 6}, {"Phone", 3, 6}, {"Car", 2, 3}};
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        open(mode);
        for (const auto& [key, first, last] : rooms) {
            SCOPED_TRACE(key);
            enterRoom(key);
            watchVideo(key);
            dwell(key + "Obj_" + toText(first));
            for (int exhibit = first;; ++exhibit) {
                restAfterTheShowing(key);
                EXPECT_EQ(room(key).current(), exhibit);
                if (exhibit == last) break;
                dwell(key + "Buttons/NextBtn");
            }
            dwell(key + "Buttons/BackBtn");
            driver.waitFor([&] { return selectable(key + "Room/LobbyBtnObj"); }, "back in the middle", 10);
            dwell(key + "Room/LobbyBtnObj");
            driver.until("TVEnterBtnObj", 10);
        }
        dwell("ExitBtn");
        driver.untilScene("Main");
    }
}

// On a small tablet, in each eye of the viewer, the name over each exhibit reads from the middle of its room, where
// the pupil chooses among them once the room's video has played.
TEST_F(E161002015, InTheViewerOnASmallTabletTheExhibitsNamesReadFromTheMiddle) {
    const ScreenSize tablet(1024, 600);
    open("VR로 보기");
    for (const char* key : {"Phone", "TV", "Car"}) {
        SCOPED_TRACE(key);
        enterRoom(key);
        watchVideo(key);
        for (int n = 1; n <= 6; ++n) {
            const String label = String(key) + "Obj_" + toText(n) + "/Label_" + key + toText(n);
            driver.gaze(label);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(label + "/Plate/Text")), ScreenCheck::smallestLetters) << label;
        }
        dwell(String(key) + "Room/LobbyBtnObj");
        const String next = String(key == String("Phone") ? "TV" : "Car") + "EnterBtnObj";
        driver.waitFor([&] { return selectable(next); }, "back in the lobby", 20);
    }
}

// On a small tablet, in each eye of the viewer, the stepping buttons beside an exhibit read as the pupil looks at each,
// and their board lies whole in each eye: the car room's, lower and nearer than the others, stood 10 to 12 pixels high.
TEST_F(E161002015, InTheViewerOnASmallTabletTheSteppingButtonsRead) {
    const ScreenSize tablet(1024, 600);
    open("VR로 보기");
    for (const char* key : {"TV", "Car"}) {
        SCOPED_TRACE(key);
        enterRoom(key);
        watchVideo(key);
        visit(String(key) + "Obj_2", key);
        const String board = String(key) + "Buttons";
        driver.gaze(board);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>{});
        for (const char* button : {"PrevBtn", "BackBtn", "NextBtn"}) {
            const String caption = board + "/" + button + "/Caption/Text";
            driver.gaze(board + "/" + button);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
        }
        if (key == String("Car")) break;
        dwell(board + "/BackBtn");
        driver.waitFor([&] { return selectable(String(key) + "Room/LobbyBtnObj"); }, "back in the middle", 10);
        dwell(String(key) + "Room/LobbyBtnObj");
        driver.until(String(key) + "EnterBtnObj", 10);
    }
}

// In the viewer of a phone and of a tall 4:3 tablet, the museum's start card and its way in stand whole in each eye at
// rest, where the card's sides were cut at the eyes' edges on the tablet.
TEST(E161002015Screens, InTheViewerTheStartCardLiesWholeInEachEyeAtRest) {
    onEachScreen({{1600, 720}, {2732, 2048}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e161002015");
        driver.untilHidden("BackPanel");
        driver.tap("VR로 보기");
        driver.until("StartBtn");
        driver.holdStill(Driver::stillSeconds);
        Sight::lookAgain();
        for (const char* board : {"StartCard", "StartCanvas"}) {
            for (const String& fault : outsideEachEye(*driver.find(board))) ADD_FAILURE() << fault;
        }
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "StartCard")) ADD_FAILURE() << fault;
        }
    });
}

// In the viewer of a small tablet, in each room, the learning card that opens as the pupil looks at an exhibit lies
// whole in each eye, where it ran past each eye's left edge.
TEST_F(E161002015, InTheViewerOfASmallTabletEachLearningCardOpensWholeInEachEye) {
    const ScreenSize tablet(1024, 600);
    open("VR로 보기");
    for (const auto& [key, exhibit] : {std::pair("Phone", 3), {"TV", 4}, {"Car", 2}}) {
        SCOPED_TRACE(key);
        enterRoom(key);
        watchVideo(key);
        dwell(String(key) + "Obj_" + toText(exhibit));
        driver.until(String("Learning_") + key);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(String("Learning_") + key + "/Box")), List<String>{});
        untilStepping(key);
        dwell(String(key) + "Buttons/BackBtn");
        driver.waitFor([&] { return selectable(String(key) + "Room/LobbyBtnObj"); }, "back in the middle", 10);
        dwell(String(key) + "Room/LobbyBtnObj");
        driver.until("TVEnterBtnObj", 10);
    }
}

// In the viewer of a tall 4:3 tablet each room's video, which the pupil watches from the stand before its screen,
// lies whole in each eye with the eyes on its middle, where its sides and its title were cut at the eyes' edges.
TEST_F(E161002015, InTheViewerOfATallTabletEachRoomsVideoLiesWholeInEachEye) {
    const ScreenSize tablet(1366, 1024);
    open("VR로 보기");
    for (const char* key : {"Phone", "TV", "Car"}) {
        SCOPED_TRACE(key);
        enterRoom(key);
        dwell(String(key) + "Screen");
        driver.waitFor([&] { return driver.find(String(key) + "Picture")->activeInHierarchy(); }, "the video shows");
        driver.gaze(String(key) + "Picture");
        driver.step();
        Sight::lookAgain();
        std::set<Eye> eyes;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<MeshRenderer>(String(key) + "Picture"))) {
            if (shape.eye == Eye::None) continue;
            eyes.insert(shape.eye);
            EXPECT_GE(shape.whole.x, shape.picture.x - 2) << "cut at the left of an eye";
            EXPECT_LE(shape.whole.max().x, shape.picture.max().x + 2) << "cut at the right of an eye";
            EXPECT_GE(shape.whole.y, shape.picture.y - 2) << "cut at the bottom of an eye";
            EXPECT_LE(shape.whole.max().y, shape.picture.max().y + 2) << "cut at the top of an eye";
        }
        EXPECT_EQ(eyes.size(), 2u) << "both eyes see the video";
        driver.waitFor([&] { return room(key).IsVideoPlayed; }, "the room's video ends", 90);
        waitUntilSelectable(String(key) + "Obj_1", "the exhibits open");
        dwell(String(key) + "Room/LobbyBtnObj");
        if (String(key) != "Car") {
            const String next = String(key == String("Phone") ? "TV" : "Car") + "EnterBtnObj";
            driver.waitFor([&] { return selectable(next); }, "back in the lobby", 20);
        }
    }
}

TEST_F(E161002015, WithoutAGyroscopeAFingerBringsDoorScreenAndPhoneUnderTheReticle) {
    const ScreenSize screen(2160, 1080);  // where a pixel of the finger turns the view by another angle
    Device::profile().gyroscope = false;
    driver.launch("e161002015");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.until("StartBtn");
    dwellByFinger("StartBtn");
    // The door may stand beside the view as the lobby opens, as on a 4:3 tablet: the finger finds it there.
    waitUntilSelectable("PhoneEnterBtnObj", "the lobby opens", 120);
    dwellByFinger("PhoneEnterBtnObj");
    waitUntilSelectable("PhoneScreen", "the room's narration ends", 120);
    dwellByFinger("PhoneScreen");
    driver.waitFor([&] { return room("Phone").IsVideoPlayed; }, "the room's video ends", 90);
    waitUntilSelectable("PhoneObj_5", "the exhibits open");
    dwellByFinger("PhoneObj_5");
    EXPECT_EQ(room("Phone").current(), 5);
    driver.waitFor([&] { return driver.find("PhoneCanvas")->active(); }, "the showing ends", 120);
}

// Once the lobby's narration has shown the doors, the eyes that rest straight ahead, on the screen and in the viewer,
// open none of them: the television room's door stood there and opened by itself.
TEST_F(E161002015, TheEyesRestingAfterTheLobbysNarrationOpenNoDoor) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        open(mode);
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(SceneManager::currentScene, SceneName::LobbyScene) << mode;
        dwell("ExitBtn");
        driver.untilScene("Main");
    }
}

TEST_F(E161002015, ASecondLaunchStartsAtTheStartScreenWhateverRoomTheLastOneLeft) {
    SceneManager::currentScene = SceneName::CarScene;
    open();
    EXPECT_FALSE(driver.find("StartRoot")->active());
    EXPECT_FALSE(driver.find("CarRoom")->active());
    EXPECT_EQ(SceneManager::currentScene, SceneName::LobbyScene);
}

TEST_F(E161002015, AVideoThatCannotBeOpenedEndsAndTheWarningGoesWithItsChecker) {
    open();
    std::filesystem::remove(std::string(cached("1280x720_video009")));
    enterRoom("TV");
    watchVideo("TV");  // ends though the file is missing
    EXPECT_FALSE(driver.get<PlaylistPlayer>("TVScreen")->error().empty());

    dwell("TVRoom/LobbyBtnObj");
    // The phone room's door may stand beside the view of a narrower screen; the gaze turns to it.
    driver.waitFor([&] { return selectable("PhoneEnterBtnObj"); }, "back in the lobby", 10);
    enterRoom("Phone");
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    dwell("PhoneScreen");
    driver.until("OfflinePopup", 10);
    watchVideo("Phone");
    Settings::set("probe_address", "");
    EXPECT_FALSE(driver.isVisible("OfflinePopup")) << "the warning ends with the video";
}

TEST(E161002015Transition, AForwardTransitionTurnsToTheViewerVrPastTwoThirdsAndIsDarkInBetween) {
    Driver driver;
    driver.scene(R"(
- ARCamera: {use: theme/ar_camera, CameraFade: {}}
- Transition: {}
)");
    TM& transition = *driver.find("Transition")->add<TM>();
    driver.step();
    const CameraFade& mask = *driver.get<CameraFade>("ARCamera");
    transition.Play(false);
    transition.Play(true);  // ignored while the first runs
    driver.wait(0.6f);
    EXPECT_EQ(Ar::mode(), ViewMode::ViewerAr);
    EXPECT_FLOAT_EQ(mask.cover(), 1) << "dark between a third and two thirds";
    driver.wait(0.5f);
    EXPECT_EQ(Ar::mode(), ViewMode::ViewerVr);
    driver.wait(0.6f);
    EXPECT_FALSE(transition.isPlaying());
    EXPECT_EQ(transition.mTransitionCursor, 1);
    EXPECT_EQ(mask.cover(), 0);
}

// On a small tablet the hint on the museum's start card, that resting the eyes on a button chooses it, reads on the
// screen and in each eye of the viewer, where it stood 11 pixels high.
TEST(E161002015OnASmallTablet, TheStartCardsHintReads) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            driver.launch("e161002015");
            driver.untilHidden("BackPanel");
            driver.tap(mode);
            driver.until("StartBtn");
            driver.wait(1);
            EXPECT_GE(letterPixels(*driver.get<Text>("StartCard/Hint")), ScreenCheck::smallestLetters);
        });
    }
}

// On a small tablet, on the screen, the names over the far exhibits read from beside the second one, where the pupil
// stands once its showing is over: the 3D and the smart television's and the hybrid car's stood 11 pixels high.
TEST_F(E161002015, OnASmallTabletTheExhibitsNamesReadFromBesideTheSecond) {
    const ScreenSize tablet(1024, 600);
    open();
    for (const char* key : {"TV", "Car"}) {
        SCOPED_TRACE(key);
        enterRoom(key);
        watchVideo(key);
        visit(String(key) + "Obj_2", key);
        for (int n : {1, 3, 4, 5, 6}) {
            const String label = String(key) + "Obj_" + toText(n) + "/Label_" + key + toText(n);
            driver.gaze(label);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(label + "/Plate/Text")), ScreenCheck::smallestLetters) << label;
        }
        if (key == String("Car")) break;
        dwell(String(key) + "Buttons/BackBtn");
        driver.waitFor([&] { return selectable(String(key) + "Room/LobbyBtnObj"); }, "back in the middle", 10);
        dwell(String(key) + "Room/LobbyBtnObj");
        driver.until("CarEnterBtnObj", 10);
    }
}

}  // namespace
}  // namespace vq::app::e161002015
