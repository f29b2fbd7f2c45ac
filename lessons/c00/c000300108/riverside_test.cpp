/*
 * Loads one small scene text and drives the riverside's components by calling their public methods
 * directly, without taps on the screen. The four tests each load that text afresh, so lives, flags
 * and thrown things do not carry over from one to the next. The components refer to nodes by name
 * and the tests look up the same names, so a renamed node must be changed in both places. Outcomes
 * are read from active nodes, the life counter, the area and rescue flags and counts of logged
 * lines, with waits where an effect takes time.
 */
#include <gtest/gtest.h>

#include "lessons/c00/c000300108/rescue.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::app::c000300108 {
namespace {

// A riverside's hub and buttons without the riverside: the footwear, the warning popups, the markers and lives.
const char* const hub = R"(
- assets:
    AudioClip:
      Step: {effect: Click}
      Wade: {effect: Tick}
      Aqua: {effect: Select}
      Bare: {effect: Wrong}
      Speak: {text: 조심해요, length: 1}
- Main Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}, {}, {}, {}]}
- Sound:
    Manager_Sound:
      soundGroup_BGMs: []
      soundGroup_Effects: [Step, Step, ~, Step, ~, ~, ~, ~, ~, ~, Step, Wade, Aqua, Bare, Step, Step]
      soundGroup_Narrations: [{clips: []}, {clips: []}, {clips: [Speak]}, {clips: [Speak]}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: [Speak]}, {clips: [Speak]}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: [Speak]}, {clips: [Speak]}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: []}, {clips: [Speak]}]
      instantOnNewSource: true
- Program: {Frax_Manager_Program: {others: ~, handlesBackKey: false, settingFile: Untouched}}
- Hub:
    Frax_WaterManager: {players: Players, playerCamera: ~, moveButton: Move, joystickButton: ~, ResetCamera: ~, audioSuourceControl: ~,
      BGMSourceControl: ~, MainCamera: Main Camera, realPlayer: ~, FadeImg: [], completeButton: Complete, warningPopup: [Popup_Stumble, Popup_Fall, Popup_Bare],
      lc: Lives, blood: ~, light: ~, joystickParent: ~, CanvasPosCanvas: ~, waterFallUiPos: ~, safeWaterUiPos: ~, deepWaterUiPos: ~}
    Frax_UIEventManager: {player: Players, joystick: ~, UI: [~, Shoes_UI, Walk_UI, After_UI, ~, ~, ~, Save_UI, Fail_UI], flippers: Flippers, sandals: Sandals, aquaShoes: AquaShoes, foot: Foot,
      flippersGlow: Flippers_Glow, sandalsGlow: Sandals_Glow, aquaShoesGlow: AquaShoes_Glow, footGlow: Foot_Glow,
      deepWaterPos: Deep_Marker, safeWaterPos: Safe_Marker, WaterFallPos: Fall_Marker, deepCol: Deep_Block, safeCol1: Safe_Block, safeCol2: ~, waterFallCol: Fall_Block,
      deepPosUI: ~, safePosUI: ~, waterFallPosUI: ~, saveBySwimCamera: ~, clothesFailUI: ~, clothesNpc: Clothes_Npc, helpNpc: Person, soundManager: Sound, moveAudio: Walker,
      playerCamera: ~, realCamera: ~, playerResetPos: ~, resetCameraParent: ~, freeMoveButton: ~, HelpmeManObstacleGroup: ~, wavingPoint: ~,
      VRdeepwaterUI: ~, VRsafewaterUI: ~, VRwaterfallUI: ~, swim_fade: ~, waterFall_blood: ~, vrClothes: ~, shoutMan: ~, recordBoardUI: ~,
      recordMaanger: ~, Popup: ~, setting_Fade: ~, setting: ~, swim: ~, swimPos: ~}
- Players:
    tag: Player
    rotation: [0, 90, 0]
    Frax_FreeMove: {playerCamera: View, speed: 2, mySource: ~}
    children: [{View: {}}]
- Save_UI: {active: false}
- Fail_UI: {active: false}
- Throws:
    Frax_TrowManager: {throwthing: [Clothes, Tube, Rope]}
    children:
      - Clothes: {shape: sphere, size: 0.3, collider: sphere, RigidBody: {isKinematic: true}, Frax_Throwable: {kind: Clothes, target: Person, nameTag: ~, isInteraction: true, isInteractionOnce: true}}
      - Tube: {shape: sphere, size: 0.3, collider: sphere, RigidBody: {isKinematic: true}, Frax_Throwable: {kind: Tube, target: Person, nameTag: ~, isInteraction: true, isInteractionOnce: true}}
      - Rope: {shape: sphere, size: 0.3, collider: sphere, RigidBody: {isKinematic: true}, Frax_Throwable: {kind: Rope, target: ~, nameTag: ~, isInteraction: true, isInteractionOnce: true}}
- Person: {position: [0, 0, 10], Collider: {kind: Sphere, radius: 0.6, isTrigger: true}, Frax_Help_Man: {sellectPopUp: ~, swimPungdung: ~, TubeNpcGroundPos: ~, throwThings: [Clothes, Tube, Rope], Pungdung: ~, TubeNpc: Tube_Npc, RopeNpc: ~, ClothesNpc: Clothes_Npc}}
- Tube_Npc: {active: false, position: [0, 0, 10], Frax_TubeNpc: {TubeNpcGroundPos: Bank, helpman: Person}}
- Clothes_Npc: {active: false, position: [0, 0, 10], Frax_ClothesNpc: {ClothesNpcDownPos: Bank, Clothes: Clothes, helpman: Person}}
- Bank: {position: [0, 0, 2]}
- Walker: {AudioSource: {}}
- Move: {}
- Complete: {active: false}
- Lives: {LifeController: {brakeAnim: []}, children: [{Life_1: {}}, {Life_2: {}}, {Life_3: {}}]}
- Shoes_UI: {}
- Walk_UI: {active: false}
- After_UI: {active: false}
- Popup_Stumble: {active: false}
- Popup_Fall: {active: false}
- Popup_Bare: {active: false}
- Items: {children: [{Flippers: {}}, {Sandals: {}}, {AquaShoes: {}}, {Foot: {}}]}
- Glows: {children: [{Flippers_Glow: {active: false}}, {Sandals_Glow: {active: false}}, {AquaShoes_Glow: {active: false}}, {Foot_Glow: {active: false}}]}
- Markers: {children: [{Deep_Marker: {active: false}}, {Safe_Marker: {active: false}}, {Fall_Marker: {active: false}}]}
- Blocks: {children: [{Deep_Block: {}}, {Safe_Block: {}}, {Fall_Block: {}}]}
)";

}  // namespace

// The warning depends on the footwear chosen before it, so the order is always choice, then
// warning. The scene is loaded once for all the rounds, and lost lives add up across them.
TEST(WaterHub, EachFootwearGivesItsWalkingSoundAndItsOwnFall) {
    Driver driver;
    Log::record();
    Launcher::sceneText(hub, {"safety_kit"}, "c000300108");
    // From here on `hub` is the component and hides the scene text of the same name, so the scene
    // has to be loaded above this line.
    const Ref<Frax_WaterManager> hub = Frax_WaterManager::Inn();
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    const Ref<LifeController> lives = driver.get<LifeController>("Lives");

    // Before any choice a warning only takes the controls and sounds the alarm.
    hub->Func_Warning();
    // The same two seconds that bring up a popup in the rounds below, so that finding none here
    // means none is coming.
    driver.wait(2);
    EXPECT_FALSE(driver.find("Move")->active());
    EXPECT_EQ(lives->lifeIDX, 0);
    EXPECT_FALSE(driver.isVisible("Popup_Fall") || driver.isVisible("Popup_Stumble") || driver.isVisible("Popup_Bare"));

    // A row holds the button, the walking sound, the lives the warning costs and its popup. The
    // counter therefore goes 0 to 0 with the aqua shoes, 0 to 1 with the flippers and 1 to 2 with
    // bare feet.
    for (const auto& [button, clip, lost, popup] :
         {std::tuple{&Frax_UIEventManager::Button_OneofFour_3, "Aqua", 0, "Popup_Stumble"},
          {&Frax_UIEventManager::Button_OneofFour_1, "Step", 1, "Popup_Fall"},
          {&Frax_UIEventManager::Button_OneofFour_4, "Bare", 1, "Popup_Bare"}}) {
        // Nobody confirms the popup of the round before, so it is put away here and the round
        // starts with none showing.
        for (const char* shown : {"Popup_Stumble", "Popup_Fall", "Popup_Bare"}) driver.find(shown)->hide();
        // Read anew in each round because the counter is not reset: the bare feet start from the 1
        // that the flippers left.
        const int before = lives->lifeIDX;
        ((*ui).*button)();
        // Walker is the scene's `moveAudio`. In `soundGroup_Effects` the clips Step, Aqua and Bare
        // stand at places 10, 12 and 13, counted from 0, which is 9 plus the footwear's number;
        // keep that order when adding sounds.
        EXPECT_EQ(driver.get<AudioSource>("Walker")->clip()->name(), clip);
        EXPECT_TRUE(driver.find("Walk_UI")->active());
        EXPECT_FALSE(driver.find("Shoes_UI")->active());
        hub->Func_Warning();
        // Checked before any waiting: the life has to be gone when the call returns, while the
        // popup is given two seconds.
        EXPECT_EQ(lives->lifeIDX, before + lost) << popup;
        driver.wait(2);
        EXPECT_TRUE(driver.find(popup)->active()) << popup;
    }
    // Bare feet were the last choice, so their item is hidden and their glow lit. The aqua shoes,
    // chosen in the first round, must be back on offer, which shows that a new choice undoes the
    // former one.
    EXPECT_TRUE(driver.find("Foot_Glow")->active());
    EXPECT_FALSE(driver.find("Foot")->active());
    EXPECT_TRUE(driver.find("AquaShoes")->active());
}

// Takes the areas in the order safe, deep, waterfall, so the markers are seen to follow what is
// still open and not a fixed sequence.
TEST(WaterHub, EachAreaDoneOpensTheOthersUntilTheLast) {
    Driver driver;
    Log::record();
    Launcher::sceneText(hub, {"safety_kit"}, "c000300108");
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    ui->Button_Safe();
    EXPECT_TRUE(driver.find("Deep_Marker")->active());
    EXPECT_TRUE(driver.find("Fall_Marker")->active());
    // The block of a finished area goes away together with its marker; it was active when the
    // scene loaded.
    EXPECT_FALSE(driver.find("Safe_Block")->active());
    ui->Button_DeepWater();
    EXPECT_FALSE(driver.find("Deep_Marker")->active());
    EXPECT_TRUE(driver.find("Fall_Marker")->active());
    ui->Button_WaterFall();
    // The count covers all three buttons, so 1 means the end was not announced again for each
    // finished area.
    EXPECT_EQ(Log::count("이벤트 끝"), 1);
    EXPECT_FALSE(driver.find("Fall_Marker")->active());
    EXPECT_TRUE(ui->deep && ui->safe && ui->waterfall);

    // A second fall in the area walks is not shown once its popup has been.
    ui->falldown = true;
    Frax_WaterManager::Inn()->Func_VRWarning();
    EXPECT_EQ(Log::count("이미 넘어지는 이벤트 종료"), 1);
    // The call must turn back before it takes the controls: a warning that runs its course hides
    // Move, as the footwear test shows.
    EXPECT_TRUE(driver.find("Move")->active());
}

// Plays a failed throw and then a good one in the same scene, since the second depends on what the
// first leaves behind: the person hidden, the clothes used up and the other things locked.
TEST(WaterHub, TheBuoySavesTheClothesFailAndATryAgainLeavesOnlyWhatWasNotThrown) {
    Driver driver;
    Log::record();
    Launcher::sceneText(hub, {"safety_kit"}, "c000300108");
    const Ref<Frax_UIEventManager> ui = Frax_UIEventManager::Inn();
    driver.get<Frax_Throwable>("Clothes")->Click_OBJ();
    EXPECT_FALSE(driver.get<Frax_Throwable>("Tube")->isInteraction) << "one throw locks the others";
    // The 3 is a limit in seconds, not a fixed pause. On the hit the person in the water is
    // swapped for the figure that belongs to the thing thrown, so one appears as the other goes.
    driver.waitFor([&] { return driver.find("Clothes_Npc")->active(); }, "the clothes to reach the person", 3);
    EXPECT_FALSE(driver.find("Person")->active());
    driver.waitFor([&] { return driver.find("Fail_UI")->active(); }, "the failure popup", 6);
    EXPECT_FALSE(ui->tube);

    ui->Button_FailClothes();  // with the throws re-armed, as its button does
    // The person has to be back before the next throw, being the target that the buoy must reach.
    EXPECT_TRUE(driver.find("Person")->active());
    EXPECT_FALSE(driver.find("Clothes_Npc")->active());
    driver.get<Frax_TrowManager>("Throws")->ClickAble();
    // The three things have the same interaction settings in the scene text, so what counts is the
    // use: the rope was locked by the first throw but never thrown, and comes back.
    EXPECT_FALSE(driver.get<Frax_Throwable>("Clothes")->isInteraction) << "the clothes were used";
    EXPECT_TRUE(driver.get<Frax_Throwable>("Rope")->isInteraction);
    driver.get<Frax_Throwable>("Tube")->Click_OBJ();
    driver.waitFor([&] { return driver.find("Tube_Npc")->active(); }, "the buoy to reach the person", 3);
    // A longer limit than for the clothes, as the person is first brought from z 10 to the bank at
    // z 2.
    driver.waitFor([&] { return driver.find("Save_UI")->active(); }, "the save popup", 12);
    EXPECT_TRUE(ui->tube);
    // The bank is at z 2, so below 3 means within one unit of it.
    EXPECT_LT(driver.find("Tube_Npc")->position().z, 3) << "brought ashore";
}

// Covers two rules of the walk: its direction comes from the camera, flattened to the ground, and
// its holding time is summed over separate presses.
TEST(WaterHub, TheWalkGoesWhereTheCameraLooksAndWarnsOnceAfterASecondInAll) {
    Driver driver;
    Log::record();
    Launcher::sceneText(hub, {"safety_kit"}, "c000300108");
    const Ref<Frax_FreeMove> walk = Frax_FreeMove::Inn();
    const Ref<Node> player = driver.find("Players");
    // The player is turned by 90 degrees, so its own forward is the world's +x. Walking by the
    // player's heading would show in x, and following the camera's downward tilt would show in y.
    driver.find("View")->setRotation(Quat::euler(30, 0, 0));  // looking down and ahead, the world's +z
    walk->Func_BtnDown();
    driver.wait(0.6f);
    walk->Func_BtnUp();
    EXPECT_NEAR(player->position().x, 0, 0.01f) << "a turned player walks the camera's way";
    EXPECT_NEAR(player->position().y, 0, 0.01f);
    // At the scene's speed of 2, a hold of 0.6 s covers about 1.2 units; asking for more than 1
    // leaves room for uneven frames.
    EXPECT_GT(player->position().z, 1);
    EXPECT_EQ(Log::count("2초눌림"), 0);
    walk->Func_BtnDown();
    driver.wait(0.5f);
    // This hold of 0.5 s is shorter than the first, which gave no warning, so it can pass the mark
    // only if the first still counts: 0.6 + 0.5 = 1.1 s.
    EXPECT_EQ(Log::count("2초눌림"), 1);
    walk->Func_BtnDown();
    driver.wait(3);
    // Three more seconds would be enough for a warning on their own, so an unchanged count shows
    // that it is not given twice.
    EXPECT_EQ(Log::count("2초눌림"), 1);
}

}  // namespace vq::app::c000300108
