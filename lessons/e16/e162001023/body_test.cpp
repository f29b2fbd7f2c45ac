#include <gtest/gtest.h>

#include "common/ar/cam_zoom_rotation.h"
#include "lessons/e16/e162001023/body.h"
#include "tools/drive/driver.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001023 {
namespace {

class E162001023 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001023");
        driver.until("Btn_Quit");
        driver.wait(1);
        driver.marker("HumanBody");
        driver.until("Btn_Blood");
    }

    int step(const String& page) { return driver.get<PageInfo>(page)->nStep; }
    bool playing(const String& name) { return driver.get<AudioSource>(name)->isPlaying(); }

    Driver driver;
};

TEST_F(E162001023, ThePupilVisitsEachTopicWithItsNarrationStepsAndAnswers) {
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
    EXPECT_FALSE(driver.isVisible("MenuArrow"));

    driver.tap("Btn_Blood");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("HeartModel"));
    EXPECT_FALSE(playing("BloodVoiceSource"));
    driver.wait(0.4f);
    EXPECT_TRUE(playing("BloodVoiceSource")) << "half a second after the page starts";
    EXPECT_NE(driver.text("LeftPulseBox/Reading").find("회/분"), String::npos);
    driver.tap("Btn_BloodNext");
    driver.wait(0.5f);
    EXPECT_EQ(step("Blood"), 1);
    driver.tap("AskBlood");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("AskBlood")) << "the answer takes the button's place";
    EXPECT_EQ(driver.text("BloodAnswerBubble/Caption"), "운동을 하면 심장이 더 빨리 뛰어서 맥박 수가 늘어나요.");
    driver.tap("Btn_Again");
    driver.wait(0.5f);
    EXPECT_EQ(step("Blood"), 0);

    driver.tap("Btn_Home");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MenuArrow"));
    driver.tap("Btn_Blood");
    driver.wait(0.5f);
    EXPECT_EQ(step("Blood"), 0) << "the page starts afresh";

    driver.tap("Btn_Home");
    driver.wait(0.5f);
    driver.tap("Btn_BoneMuscle");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Skull"));
    driver.tap("Btn_Muscle");
    driver.wait(0.6f);
    EXPECT_TRUE(driver.isVisible("Chest"));
    EXPECT_FALSE(driver.isVisible("Skull"));
    EXPECT_TRUE(playing("MuscleVoiceSource"));
    driver.tap("Btn_Bone");
    EXPECT_FALSE(playing("MuscleVoiceSource")) << "a switch stops the other narration";
    driver.wait(0.6f);
    EXPECT_TRUE(playing("BoneVoiceSource"));
    driver.tap("Btn_BoneDone");
    driver.wait(0.5f);

    for (const auto& [button, next, ask, page] : {std::tuple{"Btn_Face", "Btn_FaceNext", "AskFace", "Face"},
                                                  std::tuple{"Btn_Breath", "Btn_BreathNext", "AskBreath", "Breath"}}) {
        driver.tap(button);
        driver.wait(0.7f);
        driver.tap(next);
        driver.wait(0.5f);
        driver.tap(ask);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible(ask)) << page;
        driver.tap(String("Btn_") + page + "Done");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Btn_Blood")) << page;
    }

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Blood"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
}

TEST_F(E162001023, TheViewGoesBackToTheMarkersStartAndTheBoxesKeepTheirSidesWhenTurned) {
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    const float start = camera->distance;
    camera->CamMove(start + 5, 120, 40, Vec3::zero);
    driver.wait(1);
    driver.tap("Btn_View");
    driver.wait(2);
    EXPECT_NEAR(camera->distance, start, 0.1f);

    driver.tap("Btn_Blood");
    driver.wait(1.2f);
    const auto leftOf = [&] {
        return driver.find("LeftPulseBox")->localPosition().x < driver.find("RightPulseBox")->localPosition().x;
    };
    EXPECT_TRUE(leftOf());
    const String pulse = driver.text("LeftPulseBox/Reading");
    EXPECT_NE(pulse.find("회/분"), String::npos);
    driver.find("BloodSet")->setLocalEuler({0, 180, 0});
    driver.wait(1.1f);
    EXPECT_TRUE(leftOf()) << "turned round, the boxes swap anchors";
    EXPECT_TRUE(driver.get<ImgBoxManager>("BloodLabels")->change);
    EXPECT_EQ(driver.get<TextRandom>("LeftPulseBox/Reading")->min, 90) << "each reading goes with its point";
    driver.find("BloodSet")->setLocalEuler({0, 0, 0});
    driver.wait(1.1f);
    EXPECT_FALSE(driver.get<ImgBoxManager>("BloodLabels")->change);
    EXPECT_EQ(driver.get<TextRandom>("LeftPulseBox/Reading")->min, 60);
}

// The two pulse boxes are named apart, the pulse at rest and after exercise, and each name goes with its reading as the
// figure is turned round: both were named alike, so that the pupil could not tell which was which.
TEST_F(E162001023, ThePulseBoxesAreNamedApartEachWithItsReading) {
    driver.tap("Btn_Blood");
    driver.wait(1.2f);
    const auto expectNames = [&](const char* left, const char* right, const char* when) {
        EXPECT_EQ(driver.text("LeftPulseBox/Name"), left) << when;
        EXPECT_EQ(driver.text("RightPulseBox/Name"), right) << when;
    };
    expectNames("운동 전 맥박", "운동 후 맥박", "facing the pupil");
    EXPECT_LT(driver.get<TextRandom>("LeftPulseBox/Reading")->max,
              driver.get<TextRandom>("RightPulseBox/Reading")->min);
    driver.find("BloodSet")->setLocalEuler({0, 180, 0});
    driver.wait(1.1f);
    ASSERT_EQ(driver.get<TextRandom>("LeftPulseBox/Reading")->min, 90);
    expectNames("운동 후 맥박", "운동 전 맥박", "turned round");
    driver.find("BloodSet")->setLocalEuler({0, 0, 0});
    driver.wait(1.1f);
    expectNames("운동 전 맥박", "운동 후 맥박", "turned back");
}

TEST_F(E162001023, TheBoxesStandSideBySideWhereTheirPointsComeClose) {
    driver.tap("Btn_Blood");
    driver.wait(1.2f);
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    const auto corners = [&](const char* box) { return driver.get<UiRect>(box)->worldCorners(); };
    driver.marker("-");
    driver.wait(2);
    // Seen side on from above, one wrist stands before the other and both boxes go to the top edge.
    for (const float heading : {70.0f, 84.0f, 96.0f, 110.0f}) {
        camera->CamMove(camera->distance, heading, 20, Vec3::zero);
        driver.wait(2);
        const auto left = corners("LeftPulseBox"), right = corners("RightPulseBox");
        const bool apart = left[2].x < right[0].x || left[2].y < right[0].y || right[2].y < left[0].y;
        EXPECT_TRUE(apart) << "seen from a heading of " << heading;
    }
}

/// From the launch, with the marker before the camera, to the page of the menu's button `page`.
void openOnTheMarker(Driver& driver, const char* page) {
    driver.launch("e162001023");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("HumanBody");
    driver.until(page);
    driver.tap(page);
    driver.wait(1.5f);
}

/// However the pupil turns and scales the figure, the pulse boxes keep clear of the card of the step and of the answer,
/// from 4:3 to 21:9.
// The viewfinder that asks for the card shows the figure printed on it, where its frame stood empty.
TEST(E162001023Screens, TheGuideShowsTheFigureOnItsCard) {
    Driver driver;
    driver.launch("e162001023");
    driver.until("카메라로 마커를 비춰 주세요");
    expectTheGuideShowsItsCard(driver, "e162001023", "HumanBody", "MarkerGuide");
}

TEST(E162001023Screens, ThePulseBoxesKeepClearOfTheCards) {
    const auto sizes = {std::pair(1600, 1200), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int width, int height) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the boxes are asked below
        openOnTheMarker(driver, "Btn_Blood");
        const Vec2 middle(float(width) / 2, float(height) / 2);
        const auto clear = [&](const char* card, const String& after) {
            Sight::lookAgain();
            const Rect onto = *Sight::screenArea(*driver.find(card));
            for (const char* box : {"LeftPulseBox", "RightPulseBox"}) {
                EXPECT_FALSE(Sight::screenArea(*driver.find(box))->overlaps(onto)) << box << " on " << card << after;
            }
        };
        for (const float turn : {-60.0f, -60.0f, -60.0f, 200.0f, 100.0f, 100.0f, -40.0f, -40.0f}) {
            driver.strokeAt(middle, {Vec2(turn, 0)});
            driver.wait(0.5f);
            clear("BloodCard0", " after a turn by " + toText(turn));
        }
        for (const float scale : {1.6f, 1.6f, 0.5f}) {
            driver.pinch(scale);
            driver.wait(0.5f);
            clear("BloodCard0", " after a pinch by " + toText(scale));
        }
        driver.tap("Btn_BloodNext");
        driver.until("AskBlood");
        driver.tap("AskBlood");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("BloodAnswerBubble"));
        for (const float turn : {-80.0f, 160.0f, 80.0f}) {
            driver.strokeAt(middle, {Vec2(turn, 0)});
            driver.wait(0.5f);
            clear("BloodCard1", " after a turn by " + toText(turn));
            clear("BloodAnswerBubble", " after a turn by " + toText(turn));
        }
    });
}

/// On the marker, the breath box stands beside the lungs on each screen, also with the answer shown under it: the
/// answer's bubble pushed it sideways over the right lung on a wide screen.
TEST(E162001023Screens, TheBreathBoxLeavesTheLungsInSight) {
    const auto sizes = {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        openOnTheMarker(driver, "Btn_Breath");
        const auto clearOfTheLungs = [&](const char* step) {
            Sight::lookAgain();
            const Rect box = *Sight::screenArea(*driver.find("BreathBox"));
            for (const char* lung : {"LungL", "LungR"})
                EXPECT_FALSE(box.overlaps(*Sight::screenArea(*driver.find(lung)))) << lung << step;
        };
        clearOfTheLungs(" on the first step");
        driver.tap("Btn_BreathNext");
        driver.until("AskBreath");
        driver.tap("AskBreath");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("BreathAnswerBubble"));
        clearOfTheLungs(" with the answer");
    });
}

/// Off the marker, with the figure moved and scaled, the breath box keeps clear of the buttons at the top right, on the
/// first step and with the answer shown beside them on the second, and, with the figure turned round so that its lungs'
/// point lies left of it, of the replay button at the top left.
TEST(E162001023Screens, TheBreathBoxKeepsClearOfTheButtons) {
    const auto sizes = {std::pair(1024, 768),  std::pair(1280, 800), std::pair(1280, 720),
                        std::pair(2520, 1080), std::pair(1152, 720), std::pair(1024, 600)};
    onEachScreen(sizes, [&](Driver& driver, int width, int height) {
        driver.checksScreen = Driver::ScreenChecks::Never;  // the box is asked below
        openOnTheMarker(driver, "Btn_Breath");
        driver.marker("-");
        driver.wait(2);
        const auto clearOfTheButtons = [&](const String& after) {
            driver.wait(0.5f);
            Sight::lookAgain();
            const Rect box = *Sight::screenArea(*driver.find("BreathBox"));
            for (const char* button :
                 {"Btn_Home", "Btn_View", "Btn_Again", "Btn_Quit", "Btn_Capture", "Btn_CloseContent"}) {
                EXPECT_FALSE(box.overlaps(*Sight::screenArea(*driver.find(button)))) << button << after;
            }
        };
        const auto moveAbout = [&](const String& step) {
            driver.tap("Btn_View");
            driver.wait(1);
            driver.pinch(2.5f);
            for (const Vec2 move : {Vec2(100, 100), Vec2(100, 100), Vec2(60, 60), Vec2(-80, 40), Vec2(160, 0)}) {
                driver.pan(move);
                clearOfTheButtons(" after a move by " + toText(move.x) + ", " + toText(move.y) + step);
            }
        };
        moveAbout(" on the first step");
        driver.tap("Btn_View");
        driver.wait(1);
        driver.pinch(2.5f);
        for (int turn = 0; turn < 7; ++turn) {
            driver.strokeAt(Vec2(float(width) / 2, float(height) / 2), {Vec2(200, 0)});
            clearOfTheButtons(" after " + toText(turn + 1) + " turns");
        }
        for (int move = 0; move < 3; ++move) {
            driver.pan(Vec2(-100, 0));
            clearOfTheButtons(" turned round and moved left");
        }
        driver.tap("Btn_View");
        driver.wait(1);
        driver.tap("Btn_BreathNext");
        driver.until("AskBreath");
        driver.tap("AskBreath");
        driver.wait(1.5f);
        ASSERT_TRUE(driver.isVisible("BreathAnswerBubble"));
        moveAbout(" with the answer shown");
    });
}

// The pulse is read at the wrists of a figure with arms, its vessels running down each arm to the wrist, where they
// stood in the air beside a bare pill with the vessels turned up away from the boxes' points; the boxes stand beyond
// the hands where there is room, where each lay on its wrist.
TEST_F(E162001023, ThePulseIsReadAtTheWristsOfTheFiguresArms) {
    driver.tap("Btn_Blood");
    driver.wait(1);
    const Ref<Node> heart = driver.find("HeartModel");
    const auto holds = [](const Ref<Renderer>& part, Vec3 point, float margin = 0) {
        Bounds box = part->localBounds();
        box.size += Vec3(margin, margin, margin) / part->node().worldScale().x;
        return box.contains(part->node().toLocalPoint(point));
    };
    for (const auto& [wrist, vessel] : {std::pair{"WristL", "ArteryArm"}, std::pair{"WristR", "VeinArm"}}) {
        const Vec3 point = driver.find(wrist)->position();
        // The skin round the organs: what is neither the heart nor a vessel. The trunk holds the heart.
        bool inALimb = false;
        for (const Ref<Renderer>& part : driver.find("BloodSet")->getAllInChildren<Renderer>()) {
            const String& name = part->node().name();
            if (name.starts_with("Artery") || name.starts_with("Vein") || name == "HeartModel") continue;
            inALimb |= holds(part, point) && !holds(part, heart->position()) && driver.isVisible(part->node());
        }
        EXPECT_TRUE(inALimb) << wrist << " lies in no arm of the figure";
        EXPECT_TRUE(holds(driver.get<Renderer>(vessel), point, 0.1f)) << vessel << " does not reach " << wrist;
        EXPECT_TRUE(driver.isVisible(vessel)) << vessel;
    }
    // Seen whole off the marker, each box stands beyond its hand, leaving the wrist that it reads in sight.
    driver.marker("-");
    driver.wait(2);
    Sight::lookAgain();
    for (const auto& [wrist, box] : {std::pair{"WristL", "LeftPulseBox"}, std::pair{"WristR", "RightPulseBox"}}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(box));
        ASSERT_TRUE(area) << box;
        const Vec3 point = Camera::main()->worldToScreen(driver.find(wrist)->position());
        EXPECT_FALSE(area->contains(Vec2(point.x, point.y))) << box << " covers " << wrist;
    }
}

// With the card turned on the desk, the pulse boxes keep off the figure's head, trunk and heart as they show on the
// screen and stay beside the wrists, where at 40° and -70° they lay over the trunk and the head and hid the heart and
// the vessels.
TEST(E162001023Screens, ThePulseBoxesLeaveTheFigureInSightHoweverTheCardTurns) {
    const auto sizes = {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)};
    onEachScreen(sizes, [&](Driver& driver, int width, int height) {
        for (const float turn : {0.0f, 40.0f, -70.0f}) {
            const String at = formatText(" with the card turned {0}° on {1}x{2}", turn, width, height);
            driver.launch("e162001023");
            driver.until("Btn_Quit");
            driver.wait(1);
            driver.marker("HumanBody", 0, 0, turn);
            driver.until("Btn_Blood");
            driver.tap("Btn_Blood");
            driver.wait(1.5f);
            Sight::lookAgain();
            List<Vec2> wrists;
            for (const char* wrist : {"WristL", "WristR"})
                wrists.add(Camera::main()->worldToScreen(driver.find(wrist)->position()).xy());
            for (const char* name : {"LeftPulseBox", "RightPulseBox"}) {
                const std::optional<Rect> box = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(box) << name << at;
                for (const char* part : {"BloodHead", "BloodTrunk", "HeartModel"}) {
                    EXPECT_FALSE(box->overlaps(*Sight::screenArea(*driver.find(part)))) << name << " on " << part << at;
                }
                float nearest = 1e9f;
                for (const Vec2 wrist : wrists) {
                    const float dx = std::max({box->x - wrist.x, 0.0f, wrist.x - box->max().x});
                    const float dy = std::max({box->y - wrist.y, 0.0f, wrist.y - box->max().y});
                    nearest = std::min(nearest, std::hypot(dx, dy));
                }
                EXPECT_LT(nearest, 2 * box->height) << name << " far from the wrists" << at;
            }
        }
    });
}

TEST_F(E162001023, OffTheMarkerTheFreeViewShowsTheWholeFigure) {
    driver.tap("Btn_BoneMuscle");
    driver.wait(0.5f);
    driver.marker("-");
    driver.wait(2);
    const Ref<Camera> camera = Camera::main();
    const Vec3 crown = camera->worldToScreen(driver.find("Skull")->position() + Vec3(0, 0.8f, 0));
    const Vec3 feet = camera->worldToScreen(driver.find("LegL")->position() - Vec3(0, 1.8f, 0));
    EXPECT_LT(crown.y, float(Screen::height())) << "the head stays in view";
    EXPECT_GT(feet.y, 0) << "and so do the feet";
}

}  // namespace
}  // namespace vq::app::e162001023
