/*
 * Runs the components in small scenes written as text, or in a launched fixture, and checks the
 * state they reach. These tests build their own Driver, then alternate between changing something
 * and letting frames or seconds pass, because the components react over time. Those that count log
 * lines start recording before the Driver exists, so that messages from the launch count too. The
 * last test needs no scene and works on the shared dialog text directly.
 */
#include <gtest/gtest.h>

#include "frameworks/event_graph/services/dialog_text.h"
#include "frameworks/vr_interaction/lobby.h"
#include "frameworks/vr_interaction/menu_canvas.h"
#include "frameworks/vr_interaction/package_scene.h"
#include "frameworks/vr_interaction/scene_services.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::app::vr_interaction {

TEST(VrServices, TheMenuComesAndGoesWithTheHeadsPitch) {
    Driver driver;
    driver.scene(R"(
- Head: {tag: MainCamera, Camera: {}}
- Menu:
    Collider: {}
    UIMenuCanvasV2: {cameraForceName: Head, ShowAngle: 30, HideAngle: 20, showDistance: 2, showDuration: 0.2,
                     hideDuration: 0.2, colliders: [.], texts: [Label], others: ~}
    children: [{Label: {Text: 나가기}}])",
                 {"vr_interaction"});
    // The pitch of 25 comes twice because it lies between the two angles: on the way up from -10
    // the menu is still hidden, on the way down from 35 it is still shown. Each wait of 0.5
    // seconds outlasts the 0.2 second fade.
    const std::pair<float, bool> steps[] = {{-10, false}, {25, false}, {35, true}, {25, true}, {15, false}};
    for (const auto& [pitch, isShown] : steps) {
        driver.find("Head")->setLocalEuler({pitch, 0, 0});
        driver.wait(0.5f);
        EXPECT_EQ(driver.get<Collider>("Menu")->enabled(), isShown) << pitch;
        EXPECT_EQ(driver.get<Text>("Label")->color.a > 0.5f, isShown) << pitch;
    }
    // The height is that of a point 2 away at a pitch of 35 degrees, -2 * sin(35°) = -1.147. The
    // later pitches of 25 and 15 would give -0.845 and -0.518, so the menu stayed where it had
    // appeared.
    EXPECT_NEAR(driver.find("Menu")->position().y, -1.147f, 0.01f);
}

TEST(VrServices, AFadingMenuFadesOutAsItWakesAndShowsOnlyBeyondItsAngle) {
    Driver driver;
    driver.scene(R"(
- Head: {tag: MainCamera, Camera: {}}
- Menu:
    Collider: {}
    FadingMenuCanvas: {uiCam: Head, ShowAngle: 50, HideAngle: 40, showDistance: 1, showDuration: 0.5, hideDuration: 0.5,
                       colliders: [.], texts: [Label], others: ~}
    children: [{Label: {Text: 나가기}}])",
                 {"vr_interaction"});
    const auto menu = driver.get<FadingMenuCanvas>();
    const auto label = driver.get<Text>("Label");
    EXPECT_FALSE(driver.get<Collider>("Menu")->enabled());
    // Half of the 0.5 second fade leaves the alpha at about a half. The collider was already off
    // before the fade had run.
    driver.wait(0.25f);
    EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
    driver.wait(0.3f);
    EXPECT_LE(label->color.a, 0);
    // Exactly the ShowAngle is not enough, as the comparison is strict; 51 below is the first
    // pitch that counts.
    driver.find("Head")->setLocalEuler({50, 0, 0});
    driver.wait(0.6f);
    EXPECT_FALSE(menu->isShow);
    // A call by hand brings the menu up, but isShow stays false until the head's pitch itself
    // passes the angle.
    menu->Show();
    driver.wait(0.6f);
    EXPECT_TRUE(driver.get<Collider>("Menu")->enabled());
    EXPECT_FALSE(menu->isShow);
    driver.find("Head")->setLocalEuler({51, 0, 0});
    driver.step();
    EXPECT_TRUE(menu->isShow);
}

// Cloud is 90 up but at level distance 0, so it stays on. Tower is exactly 5 away, which is not
// nearer than 5, and goes off until the head's move to x = 1 makes it 4. Ruin was inactive when
// the nodes were gathered, so the culling never touches it.
TEST(VrServices, CullingGoesByLevelDistance) {
    Driver driver;
    driver.scene(R"(
- Head: {CullingByDistance: {cameraTarget: ., cullingTargets: [Town], activateDistance: 5}}
- Town: {children: [{Cloud: {position: [0, 90, 0]}}, {Tower: {position: [5, 0, 0]}}, {Ruin: {active: false}}]})",
                 {"vr_interaction"});
    driver.step();
    EXPECT_TRUE(driver.find("Cloud")->active());
    EXPECT_FALSE(driver.find("Tower")->active() || driver.find("Ruin")->active());
    driver.find("Head")->setPosition({1, 0, 0});
    driver.step();
    EXPECT_TRUE(driver.find("Tower")->active());
}

TEST(VrServices, ACharacterShowsOneLevelForThePlayersDistance) {
    Driver driver;
    driver.scene(R"(
- Player: {InAppPlayer: {enabled: false, others: ~}}
- Guest:
    LobbyCharacterLOD: {characterInfos: [{lodCloth: [[3, Fine], [9, Coarse]]}], lodAcc: [{lodCloth: [[9, ""]]}]}
    children: [Fine, Coarse])",
                 {"vr_interaction"});
    // Each level's number is an upper bound that is itself excluded: 1 is under 3 and gives Fine,
    // 3 falls to Coarse, and 9 is past both, so neither node is active.
    const std::pair<float, String> steps[] = {{1, "Fine"}, {3, "Coarse"}, {9, ""}};
    for (const auto& [away, level] : steps) {
        driver.find("Player")->setPosition({away, 0, 0});
        driver.step();
        for (const char* name : {"Fine", "Coarse"}) EXPECT_EQ(driver.find(name)->active(), level == name) << away;
    }
}

// Nothing here has the partner it looks for: no player for the character, no start scene for the
// back key, and an empty entry among the fire's particles. The test passes if all of them carry on
// and the scene stays the same.
TEST(VrServices, AMissingPlayerOrManagerIsPassedOver) {
    Driver driver;
    driver.scene(R"(
- ADFlowManager: {}
- BackKey: {EscapeButtonManager_QEV: {}}
- Guest: {LobbyCharacterLOD: {characterInfos: [{lodCloth: [[3, Fine]]}]}, children: [Fine]}
- Fire: {WildFire: {particles: [~]}})",
                 {"vr_interaction"});
    const String scene = Scenes::activeName();
    driver.wait(0.5f);
    driver.key("Escape");
    driver.get<WildFire>()->Play();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("Fine")->active());
    EXPECT_EQ(Scenes::activeName(), scene) << "the back key knows no start scene";

    // With no packages listed the loader goes straight to its scene, and having no text to write
    // to does not stop it. The level is read when the load runs, so it can be set after the
    // component is added.
    Node::create("Loader")->add<QuorraAssetBundleLoader>()->loadLevel = "Main";
    driver.untilScene("Main");
}

TEST(VrServices, TheBackKeyLeadsThroughTheStartSceneToTheCatalogue) {
    Driver driver;
    driver.launchFixture("frameworks/vr_interaction/fixtures/back_key");
    driver.step();
    Scenes::load("Job");
    driver.untilScene("Job");
    driver.key("Escape");
    driver.untilScene("Lobby");
    // One back key manager is left after passing from the fixture through Job to Lobby; a second
    // one would answer the same key press twice.
    EXPECT_EQ(findComponents<EscapeButtonManager_QEV>().size(), 1);
    driver.key("Escape");
    driver.untilScene("Main");
    EXPECT_FALSE(findComponent<EscapeButtonManager_QEV>());
}

TEST(VrServices, AnotherLessonsKeptBackKeyLeavesThisLessonsOwnInPlace) {
    Log::record();
    Driver driver;
    // The two scenes differ in their last argument, the lesson they belong to. The earlier manager
    // is still held when the second scene wakes, so the new one has to tell a foreign instance
    // from a duplicate of its own.
    Launcher::sceneText("- BackKey: {EscapeButtonManager_QEV: {}}", {"vr_interaction"}, "e100000001");
    const Ref<EscapeButtonManager_QEV> earlier = EscapeButtonManager_QEV::Instance();
    Launcher::sceneText("- OwnBackKey: {EscapeButtonManager_QEV: {}}", {"vr_interaction"}, "e100000002");
    const Ref<EscapeButtonManager_QEV> own = driver.get<EscapeButtonManager_QEV>("OwnBackKey");
    ASSERT_TRUE(own) << "it took the earlier lesson's for its own and removed itself";
    EXPECT_NE(own, earlier);
    EXPECT_EQ(EscapeButtonManager_QEV::Instance(), own);
    EXPECT_EQ(Log::count("Duplicated UniqueComponent"), 0);
}

TEST(VrServices, TheBackKeyStaysBehindWhenTheRunLeavesByAnotherWay) {
    Log::record();
    Driver driver;
    driver.launchFixture("frameworks/vr_interaction/fixtures/back_key");
    driver.step();
    Scenes::load("Main");  // as the menu's exit and the launcher's exit button do
    driver.untilScene("Main");
    // The extra step gives the manager a frame in the new scene to remove itself before it is
    // looked for.
    driver.step();
    EXPECT_FALSE(findComponent<EscapeButtonManager_QEV>());
    driver.key("Escape");
    driver.wait(0.5f);
    EXPECT_EQ(Scenes::activeName(), "Main");
    EXPECT_EQ(Log::count("cannot be loaded"), 0) << "it looked for the start scene";
}

TEST(VrServices, AMissingPackageEndsTheLoad) {
    Log::record();
    Driver driver;
    driver.scene(R"(
- Loader: {Text: {}, QuorraAssetBundleLoader: {BundleURL: [/absent], loadLevel: Lobby}})",
                 {"vr_interaction"});
    // The message begins with the whole URL, which ends in the entry's name, so the search text
    // starts there and holds for any streaming directory. Waiting for the count also proves that
    // the routine got as far as its error branch.
    driver.waitFor([] { return Log::count("/absent WWW 다운로드에 에러가 생겼습니다.:") == 1; }, "the error");
    EXPECT_NE(driver.get<Text>("Loader")->text(), "완료");
}

TEST(VrServices, TheMusicFollowsTheScenesEvenDuringAFade) {
    Driver driver;
    driver.scene(R"(
- assets: {AudioClip: {Indoor: {tone: 220, length: 3}, Outdoor: {tone: 440, length: 3}}}
- Music: {BGMPlayer: {interiorClip: Indoor, exteriorClip: Outdoor, fadeTime: 0.5}}
- Second: {BGMPlayer: {interiorClip: Indoor, exteriorClip: Outdoor}})",
                 {"vr_interaction"});
    // Reports the scenes as loaded with no frame between them, then waits longer than the 0.5
    // second fade. The names of all sounding clips are joined, so two players sounding at once
    // would give a doubled name such as IndoorIndoor and fail.
    const auto soundingAfter = [&](const List<String>& scenes) {
        for (const String& scene : scenes) Scenes::loaded(scene);
        driver.wait(1);
        String names;
        for (const auto& clip : AudioSource::sounding()) names += clip->name();
        return names;
    };
    EXPECT_EQ(soundingAfter({"ZH_Scene2Event"}), "Indoor");
    // The second scene arrives while the change for the first has had no time to run, and the
    // music has to settle on the second.
    EXPECT_EQ(soundingAfter({"ZH_Scene6Event", "ZH_Scene3Event"}), "Indoor");
    EXPECT_EQ(soundingAfter({"LobbyScene_02"}), "");
    EXPECT_EQ(soundingAfter({"ZH_Scene7Event"}), "Outdoor");
}

TEST(VrServices, AGlowSwingsToItsColourAndBack) {
    Driver driver;
    driver.scene(R"(
- Lamp: {shape: cube, EmmisionColorLerpByMaterial: {target: [.], targetColor: "#ff0000", lerpTime: 1, isAuto: true}})",
                 {"vr_interaction"});
    // One swing takes a second, so the checks at 1, 2 and 3 seconds meet the full red, the
    // original colour and the red again. The tolerance allows for frames that do not end exactly
    // on the turn.
    for (const float red : {1.0f, 0.0f, 1.0f}) {
        driver.wait(1);
        EXPECT_NEAR(driver.get<Renderer>("Lamp")->material()->emission().r, red, 0.15f);
    }
}

TEST(VrServices, EveryIdentityHasItsIdentifierAndObjectsAreFoundByNumber) {
    Driver driver;
    driver.scene(R"(
- Guids: {SceneGUIDManager: {}}
- Door: {SceneIdentity: {id: front_door}}
- Lamp: {SceneIdentity: {}}
- Shed: {active: false, SceneIdentity: {}})",
                 {"vr_interaction"});
    const auto guids = driver.get<SceneGUIDManager>();
    // Three identities are counted although Shed is inactive, because a reference from elsewhere
    // may name an inactive object too.
    ASSERT_EQ(guids->guidComponents.size(), 3);
    EXPECT_EQ(driver.get<event_graph::SceneIdentity>("Door")->id, "front_door");
    for (const char* name : {"Lamp", "Shed"}) {
        const String id = driver.get<event_graph::SceneIdentity>(name)->id;
        EXPECT_FALSE(id.empty()) << name;
        // An identifier made at the start must also be registered, or it would be filled in and
        // still not resolve to its node.
        EXPECT_EQ(event_graph::SceneReference{.id = id}.resolve(), driver.find(name)) << name;
    }
    EXPECT_NE(driver.get<event_graph::SceneIdentity>("Lamp")->id, driver.get<event_graph::SceneIdentity>("Shed")->id);

    const Ref<Node> lamp = driver.find("Lamp");
    const int number = instanceId(*lamp);
    EXPECT_EQ(SceneGUIDManager::FindObjectFromInstanceID(number), lamp);
    lamp->destroy();
    driver.step();
    EXPECT_FALSE(SceneGUIDManager::FindObjectFromInstanceID(number));
    // Numbers that belong to no object, negative or very large, must give an empty reference.
    EXPECT_FALSE(SceneGUIDManager::FindObjectFromInstanceID(-1) || SceneGUIDManager::FindObjectFromInstanceID(1 << 30));
}

// The text is offered both as a parsed tree and as a byte stream, so each replacement is checked
// through both; a tree kept from an earlier read would still answer Lobby_Hello.
TEST(VrServices, ANewDialogTextReplacesWhatWasReadOfTheOld) {
    using event_graph::DontDestroyString;
    const auto firstIndex = [] {
        const XmlElement* line = DontDestroyString::resourcesXml()->child("Line");
        return line ? line->childText("Index") : String("none");
    };
    const auto streamed = [] {
        const auto stream = DontDestroyString::resourcesStream();
        return String(stream->bytes.begin(), stream->bytes.end());
    };
    const String first = "<Dialog><Line><Index>Lobby_Hello</Index></Line></Dialog>";
    const String second = "<Dialog><Line><Index>Ship_Hello</Index></Line></Dialog>";
    DontDestroyString::setResourcesTextString(first);
    EXPECT_EQ(firstIndex(), "Lobby_Hello");
    EXPECT_EQ(streamed(), first);
    DontDestroyString::setResourcesTextString(second);
    EXPECT_EQ(firstIndex(), "Ship_Hello");
    EXPECT_EQ(streamed(), second);
    // Text that breaks off in the middle of an element gives an empty tree, not the previous one
    // and not a partial one.
    DontDestroyString::setResourcesTextString("<Dialog><Line><Index>cut");
    EXPECT_EQ(firstIndex(), "none");
    EXPECT_TRUE(DontDestroyString::resourcesXml()->children.empty());
}

}  // namespace vq::app::vr_interaction
