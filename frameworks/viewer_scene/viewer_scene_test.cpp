#include <gtest/gtest.h>

#include "engine/physics/queries.h"
#include "engine/render/drawn_record.h"

#include "frameworks/viewer_scene/fade_manager.h"
#include "frameworks/viewer_scene/gaze.h"
#include "frameworks/viewer_scene/look.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/sight.h"

namespace vq::app::viewer_scene {
namespace {

constexpr const char* twoButtons = R"(
- Head: {tag: MainCamera, Camera: {}, Hollin_GyroNTouchRotation: {}, EyeRayCast: {m_setting: {mainCamera: ., layer: UI}},
        VRSelectionRadial: {m_selection: ~}}
- Picture: {position: [0, 2, 5], shape: cube, size: 0.5}
- Plain_Btn: {position: [-1.5, 0, 5], layer: UI, shape: cube, collider: box, Interactive: {}, ButtonHandler: {others: ~}}
- SceneA_Btn: {position: [1.5, 0, 5], layer: UI, shape: cube, collider: box, Interactive: {},
               ButtonHandler: {VRsel: Head, m_menuImage: Picture, others: ~}})";

TEST(GazeButtons, ADwellClicksOnlyTheGazedButtonOnceAndVRselShortensIt) {
    Driver driver;
    driver.scene(twoButtons, {"viewer_scene"});
    List<String> clicks;
    for (const char* name : {"Plain_Btn", "SceneA_Btn"}) {
        driver.get<ButtonHandler>(name)->OnClick.add([&](Ref<Node> sender) { clicks.add(sender->name()); });
    }
    driver.gaze("Plain_Btn");
    driver.wait(1.5f);
    EXPECT_TRUE(clicks.empty());
    driver.wait(0.7f);
    driver.wait(3);
    EXPECT_EQ(clicks, List<String>{"Plain_Btn"}) << "one click, however long the gaze rests";

    driver.gaze("SceneA_Btn");
    EXPECT_EQ(driver.find("Picture")->localScale(), Vec3::one * 2);
    driver.wait(1.2f);
    EXPECT_EQ(clicks, (List<String>{"Plain_Btn", "SceneA_Btn"})) << "a one-second dwell";
    EXPECT_EQ(driver.get<VRSelectionRadial>("Head")->m_duration, 2);
    driver.gaze("Picture");
    EXPECT_EQ(driver.find("Picture")->localScale(), Vec3::one * 1.7f);
}

// The eyes meet on the button they look at: the dot stands there too, else it lies on another spot in each eye.
TEST(GazeButtons, InTheViewerTheDotLiesOnTheGazedButtonAtTheSameSpotInBothEyes) {
    Driver driver;
    driver.scene(twoButtons, {"viewer_scene"});
    Stereo::loadDevice("Calder");
    Stereo::setEnabled(true);
    Stereo::setHeadTracking(driver.get<Camera>("Head"), false);  // the head turns it by its gyroscope already
    driver.gaze("Plain_Btn");
    driver.wait(0.3f);  // resting on it, short of the dwell
    Sight::lookAgain();
    const Ref<Node> point = driver.get<VRSelectionRadial>("Head")->m_selection->node().parent();
    const float seen =
        expectTheDotOnTheSameSpotInEachEye(*point->find("Dot")->get<Graphic>(), *driver.get<Renderer>("Plain_Btn"), 2);

    driver.turn(0, 40);  // onto nothing: back where it started, as large in the eye
    driver.step();
    Sight::lookAgain();
    EXPECT_NEAR(distance(point->position(), driver.find("Head")->position()), 1.2f, 0.01f);
    EXPECT_NEAR(DrawnRecord::of(*point->find("Dot")->get<Graphic>())[0].area.width, seen, 0.5f);
}

TEST(GazeButtons, AGazeStraightFromOneButtonOntoTheNextHidesTheRingAndTheFirstFillClicksTheSecond) {
    Driver driver;
    driver.scene(R"(
- Head: {tag: MainCamera, Camera: {}, Hollin_GyroNTouchRotation: {}, EyeRayCast: {m_setting: {mainCamera: ., layer: UI}},
        VRSelectionRadial: {m_selection: ~}}
- Left_Btn: {position: [-1.5, 0, 5], layer: UI, shape: cube, size: [3, 3, 1], collider: box, Interactive: {}, ButtonHandler: {others: ~}}
- Right_Btn: {position: [1.5, 0, 5], layer: UI, shape: cube, size: [3, 3, 1], collider: box, Interactive: {}, ButtonHandler: {others: ~}})",
                 {"viewer_scene"});
    List<String> clicks;
    for (const char* name : {"Left_Btn", "Right_Btn"}) {
        driver.get<ButtonHandler>(name)->OnClick.add([&](Ref<Node> sender) { clicks.add(sender->name()); });
    }
    const Ref<VRSelectionRadial> ring = driver.get<VRSelectionRadial>("Head");
    driver.gaze("Left_Btn");
    driver.wait(1);
    driver.turn(33.4f, 0);  // to the middle of the right one, without a gap between the two
    EXPECT_EQ(driver.get<EyeRayCast>("Head")->current(), driver.get<Interactive>("Right_Btn"));
    EXPECT_FALSE(ring->m_selection->node().active()) << "the ring is hidden";
    driver.waitFor([&] { return !clicks.empty(); }, "a click", 1.5f);
    EXPECT_EQ(clicks, List<String>{"Right_Btn"});
}

// A panel on the line of sight: as it opens it rises until the line passes between its words and its button, and
// opened anew it starts again from where the scene put it, whatever its last place.
TEST(GazeClearance, APanelOpensWithTheLineOfSightBetweenItsWordsAndItsButton) {
    Driver driver;
    driver.scene(R"(
- Head: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}, EyeRayCast: {m_setting: {mainCamera: ., layer: UI}},
        VRSelectionRadial: {m_selection: ~}}
- Board: {use: viewer_scene/panel, position: [0, 1.45, 3], title: 바다, text: 바닷물은 짜고 물고기가 살아요.,
          children: [{Ok_Btn: {use: viewer_scene/panel_button, text: 확인}}]})",
                 {"viewer_scene"});
    const auto heights = [&](const char* name) {
        const std::array<Vec3, 4> corners = driver.find(name)->get<UiRect>()->worldCorners();
        return std::pair(corners[0].y, corners[1].y);
    };
    const auto expectClear = [&](const char* when) {
        EXPECT_GT(heights("Board/Text").first, 1.6f) << when << ": the words stand above the line of sight";
        EXPECT_LT(heights("Ok_Btn").second, 1.6f) << when << ": the button stands below it";
    };
    driver.step();
    const Vec3 opened = [&] {
        for (int frame = 0; frame < 12; ++frame) driver.step();
        return driver.find("Board")->position();
    }();
    EXPECT_GT(opened.y, 1.45f) << "raised";
    expectClear("opened");

    // A head held lower looks level through the band of the panel where the scene put it.
    driver.find("Board")->hide();
    driver.find("Head")->setPosition(Vec3(0, 1.6f - 3 * std::tan(toRadians(3.0f)), 0));
    driver.step();
    driver.find("Board")->show();
    for (int frame = 0; frame < 12; ++frame) driver.step();
    EXPECT_NEAR(driver.find("Board")->position().y, 1.45f, 1e-4f) << "placed from the scene's place again";
}

// In the viewer and on the screen, the head bowed from the button that opened it, a panel opens with that line of
// sight clear of its words and buttons, and the level one that the eyes look along at rest, at any heading across
// the panel, clear of its buttons, and for the row here of its words too: a still gaze at rest chose the button that
// lay there, on the screen at any heading, and in the viewer where the panel came aside into the eyes.
TEST(GazeClearance, APanelOpenedToABowedHeadLeavesTheLevelLineOfSightClear) {
    struct Case {
        const char* board;  // the panel's title and buttons
        float heading;      // of the head as the panel opens, degrees right
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {R"(title: 가 보고 싶은 곳을 바라보세요,
          children: [{Sea_Btn: {use: viewer_scene/panel_button, text: 바다}},
                     {Hill_Btn: {use: viewer_scene/panel_button, text: 산}},
                     {Field_Btn: {use: viewer_scene/panel_button, text: 들}}])",
         0,
         {"Board/Title", "Sea_Btn", "Hill_Btn", "Field_Btn"}},
        // Opened to a head turned aside, it comes whole into each eye from the side, its button with it.
        {R"(title: 바다, text: 바닷물은 짜고 물고기가 살아요.,
          children: [{Ok_Btn: {use: viewer_scene/panel_button, text: 확인}}])",
         14,
         {"Ok_Btn"}},
    };
    for (const Case& each : cases) {
        for (const bool viewer : {true, false}) {
            SCOPED_TRACE(testing::Message() << (viewer ? "in the viewer, " : "on the screen, ") << each.parts.back());
            Driver driver;
            driver.scene(formatText(R"(
- Head: {{tag: MainCamera, position: [0, 1.6, 0], rotation: [12, {0}, 0], Camera: {{}},
        EyeRayCast: {{m_setting: {{mainCamera: ., layer: UI}}}}, VRSelectionRadial: {{m_selection: ~}}}}
- Board: {{use: viewer_scene/panel, position: [0, 1.75, 3], active: false, {1}}})",
                                    each.heading, each.board),
                         {"viewer_scene"});
            Stereo::setEnabled(false);
            if (viewer) {
                Stereo::loadDevice("Calder");
                Stereo::setEnabled(true);
                Stereo::setHeadTracking(driver.get<Camera>("Head"), false);
            }
            const Ref<Node> head = driver.find("Head");
            // Whether the line of sight from the head passes over a word or a button of the board, turned to it as it
            // is now.
            const auto crossed = [&] {
                const Vec3 eye = head->position(), ahead = head->forward();
                List<String> met;
                const auto meet = [&](UiRect& part) {
                    const std::array<Vec3, 4> corners = part.worldCorners();
                    const Vec3 facing = cross(corners[3] - corners[0], corners[1] - corners[0]).normalized();
                    const Vec3 hit = eye + ahead * (dot(corners[0] - eye, facing) / dot(ahead, facing));
                    const float up = dot(hit - corners[0], (corners[1] - corners[0]).normalized());
                    const float across = dot(hit - corners[0], (corners[3] - corners[0]).normalized());
                    if (up >= 0 && up <= (corners[1] - corners[0]).length() && across >= 0 &&
                        across <= (corners[3] - corners[0]).length())
                        met.add(part.node().path());
                };
                for (const char* name : each.parts) meet(*driver.find(name)->get<UiRect>());
                return met;
            };
            driver.find("Board")->show();
            for (int frame = 0; frame < 14; ++frame) driver.step();
            EXPECT_EQ(crossed(), List<String>{}) << "the line of sight as it opens";

            // From the board's left edge to its right one, and with the heading that it opened to.
            for (const float heading : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f, each.heading}) {
                head->setRotation(Quat::euler(0, heading, 0));
                driver.step();
                EXPECT_EQ(crossed(), List<String>{}) << "the level line of sight, " << heading << " degrees aside";
                const RayHit hit =
                    Physics::raycast(Ray(head->position(), head->forward()), 100, LayerMask::named("UI"));
                EXPECT_FALSE(hit && hit.node->get<Interactive>())
                    << heading << " degrees aside, the gaze at rest lies on " << hit.node->path();
            }
        }
    }
}

TEST(CameraShake, OverlappingShakesMoveTheCameraAndDieAway) {
    Driver driver;
    driver.scene(R"(
- Head: {tag: MainCamera, Camera: {}, CameraShaker: {}, CameraShake: {shake: 0.5}})",
                 {"viewer_scene"});
    driver.wait(0.3f);
    EXPECT_GT(driver.get<CameraShaker>("Head")->shakeCount(), 5);
    EXPECT_GT(driver.find("Head")->localPosition().length(), 0);
    driver.wait(1.5f);
    EXPECT_EQ(driver.get<CameraShake>("Head")->shake, 0);
    EXPECT_EQ(driver.get<CameraShaker>("Head")->shakeCount(), 0);
    EXPECT_LT(driver.find("Head")->localPosition().length(), 1e-4f) << "the camera is back where it stood";
}

}  // namespace
}  // namespace vq::app::viewer_scene
