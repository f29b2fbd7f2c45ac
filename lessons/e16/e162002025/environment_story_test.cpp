#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/ar/window_groups.h"
#include "common/media/media_download_manager.h"
#include "engine/render/display.h"
#include "lessons/e16/e162002025/environment_story.h"
#include "tools/drive/driver.h"
#include "tools/drive/held_video.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002025 {
namespace {

class E162002025 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002025");
        driver.until("Btn_Quit", 30);
        manager = driver.get<StroyManager>("Manager");
        driver.marker("Environment");
        driver.until("VideoPanel", 5);
    }

    Shared<AudioClip> narrating() {
        const auto source = driver.get<AudioSource>("Manager");
        return source->isPlaying() ? source->clip() : nullptr;
    }
    bool learningWindowShows() {
        for (int i = 1; i <= 5; ++i)
            if (driver.isVisible("LearningWindow_" + toText(i))) return true;
        return false;
    }
    /// Closes the opening film and follows the rubbish from the house to the sea.
    void toTheSea() {
        driver.tap("Btn_CloseFilm");
        driver.until("TouchObj_01_Bag", 2);
        EXPECT_TRUE(driver.isVisible("Student"));
        driver.tap("TouchObj_01_Bag");
        EXPECT_FALSE(driver.isVisible("TouchObj_01_Bag"));
        EXPECT_FALSE(driver.isVisible("Student"));
        EXPECT_TRUE(driver.isVisible("Thrower"));
        driver.waitFor([&] { return narrating() == manager->_audioClipArray[3]; }, "the first step's narration", 2);
        driver.until("Family", 90);  // the screen dips to black and the family walks by the river
        EXPECT_EQ(driver.get<CanvasGroup>("StepNum_2")->alpha(), 1);
        driver.until("Btn_Microplastics", 90);
        EXPECT_TRUE(driver.isVisible("Btn_Garbage"));
        EXPECT_FALSE(driver.isVisible("Btn_CloseFilm"));
    }

    /// On from the sea into the deep sea's second page, up to the plankton, once the learning window over it has gone.
    void toThePlankton() {
        toTheSea();
        driver.tap("Btn_Microplastics");
        driver.until("Btn_Right", 60);
        driver.tap("Btn_Right");
        driver.until("InducePoint", 13);
    }

    Driver driver;
    Ref<StroyManager> manager;
};

TEST_F(E162002025, FromTheHouseThroughTheDeepSeaToTheSeaFilm) {
    toTheSea();
    driver.tap("Btn_Microplastics");
    driver.until("Seabed", 2);
    EXPECT_FALSE(driver.isVisible("ButtonBar"));
    driver.waitFor([&] { return learningWindowShows(); }, "the learning window", 2);
    driver.until("Btn_Right", 60);
    EXPECT_FALSE(learningWindowShows()) << "the window shows for its time only";

    driver.tap("Btn_Right");
    driver.until("TouchObj_03_Plankton", 10);
    driver.until("InducePoint", 3);  // once the learning window over it has gone
    EXPECT_NEAR(driver.find("Plankton_3")->localScale().x, 0.2f, 0.01f);
    driver.tap("TouchObj_03_Plankton");
    EXPECT_NEAR((driver.find("Plankton_3")->localPosition() - Vec3(-1, 1.4f, 0.6f)).length(), 0, 0.01f);
    driver.waitFor([&] { return narrating() == manager->_audioClipArray[8]; }, "the plankton's narration", 2);

    driver.tap("Btn_Right");
    driver.until("TouchObj_04_Fish", 10);
    EXPECT_TRUE(driver.isVisible("BigFish"));
    driver.tap("TouchObj_04_Fish");

    driver.tap("Btn_Right");
    driver.until("Table", 2);
    EXPECT_FALSE(driver.isVisible("Btn_Right"));
    driver.until("Btn_ToTable", 60);
    EXPECT_TRUE(driver.isVisible("SequencePicture"));
    EXPECT_GT(driver.get<UiRect>("SequencePicture")->worldCorners()[0].x,
              driver.get<UiRect>("Btn_Left")->worldCorners()[3].x)
        << "the picture leaves the left arrow free";
    driver.tap("Btn_SeaFilm");
    driver.until("VideoPanel", 2);
    EXPECT_FALSE(driver.isVisible("Btn_Left")) << "no page turns under the sea film";
    EXPECT_FALSE(driver.isVisible("Btn_ToTable"));
    driver.tap("Btn_CloseFilm");
    EXPECT_FALSE(driver.isVisible("VideoPanel"));
    EXPECT_TRUE(driver.isVisible("Btn_Microplastics")) << "the sea film closes to the two choices";
    EXPECT_FALSE(driver.isVisible("SequencePicture")) << "the cycle's picture goes with the film it opened";
    driver.tap("Btn_Microplastics");
    driver.waitFor([&] { return learningWindowShows(); }, "the learning window", 2);
    EXPECT_FALSE(driver.isVisible("Btn_SeaFilm")) << "no film opens under the learning window";
}

// The way back to the table, in one picture: the four things that the rubbish becomes turn round the card's middle,
// each large enough to make out, where on a 720-pixel screen they stood 26 to 41 pixels high, close round the
// recycling mark.
TEST_F(E162002025, TheWayBacksFourThingsAreLargeEnoughToMakeOut) {
    toThePlankton();
    driver.tap("TouchObj_03_Plankton");
    driver.tap("Btn_Right");
    driver.until("TouchObj_04_Fish", 10);
    driver.tap("TouchObj_04_Fish");
    driver.tap("Btn_Right");
    driver.until("Btn_ToTable", 60);
    driver.tap("Btn_ToTable");
    driver.until("Cycle", 5);
    driver.wait(2);
    Sight::lookAgain();
    for (int step = 0; step < 4; ++step) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find("CycleStep_" + toText(step)));
        ASSERT_TRUE(area) << step;
        EXPECT_GE(std::max(area->width, area->height), 720 / 12) << "CycleStep_" << step;
    }
}

// At the house the pupil and the bag stand on the lawn, the bag's ring on top of it: the lawn lay off to the house's
// side, the bag and its ring beside it on the bare card.
TEST_F(E162002025, ThePupilAndTheBagStandOnTheLawn) {
    driver.tap("Btn_CloseFilm");
    driver.until("TouchObj_01_Bag", 2);
    const Bounds lawn = driver.get<Renderer>("Lawn")->bounds();
    for (const char* standing : {"Student", "TouchObj_01_Bag"}) {
        const Vec3 foot = driver.find(standing)->position();
        EXPECT_TRUE(foot.x > lawn.min().x && foot.x < lawn.max().x && foot.z > lawn.min().z && foot.z < lawn.max().z)
            << standing << " off the lawn";
    }
    EXPECT_GT(driver.get<Renderer>("TouchObj_01_Bag/Ring")->bounds().max().y, lawn.max().y)
        << "the bag's ring under the lawn";
}

// The family's house stands under a gable roof, its ridge running the house's depth over the walls' middle, where a
// flat cone wider than the walls sat on them like a mushroom's cap, its point the top.
TEST_F(E162002025, TheHouseStandsUnderAGableRoof) {
    driver.tap("Btn_CloseFilm");
    driver.until("TouchObj_01_Bag", 2);
    const Shared<Mesh> mesh = driver.get<MeshRenderer>("House")->mesh();
    float top = -1e9f;
    for (const Vec3& corner : mesh->vertices) top = std::max(top, corner.y);
    float aside = 0, front = 1e9f, back = -1e9f;
    for (const Vec3& corner : mesh->vertices) {
        if (corner.y < top - 0.05f) continue;
        aside = std::max(aside, std::abs(corner.x));
        front = std::min(front, corner.z);
        back = std::max(back, corner.z);
    }
    EXPECT_LT(aside, 0.2f) << "the top stands over the walls' middle";
    EXPECT_GT(back - front, 2.4f) << "the top is a point, not a ridge along the house";
}

// The one who throws the rubbish away and the family by the river show faces in the colour of skin, their shirts in
// their own colours: each figure was dyed whole, face and all, which left the family two green bottles.
TEST_F(E162002025, TheFiguresShowTheirFaces) {
    // Light, and warmer than it is green or blue.
    const auto expectAFace = [&](const char* figure) {
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        const Vec3 head = Camera::main()->worldToScreen(driver.find(figure)->toWorldPoint(Vec3(0, 1.25f, 0)));
        const Color face = shot.pixel(int(head.x), int(head.y));
        EXPECT_TRUE(face.g > 0.6f && face.r >= face.g && face.g > face.b + 0.05f)
            << figure << "'s face is " << face.r << ", " << face.g << ", " << face.b;
    };
    driver.tap("Btn_CloseFilm");
    driver.until("TouchObj_01_Bag", 2);
    expectAFace("Student");
    driver.tap("TouchObj_01_Bag");
    driver.until("Thrower", 2);
    expectAFace("ThrowerBody");
    driver.until("Family", 90);
    driver.wait(2);
    for (const char* member : {"FamilyBody_0", "FamilyBody_1"}) expectAFace(member);
}

// Once the bag is tapped and gone, the first step's words tell of the family throwing the rubbish away and ask no more
// to tap the bag: they asked for it as it vanished.
TEST_F(E162002025, OnceTheBagIsTakenTheWordsNoLongerAskForIt) {
    driver.tap("Btn_CloseFilm");
    driver.until("TouchObj_01_Bag", 2);
    driver.tap("TouchObj_01_Bag");
    driver.until("PopupText", 2);
    ASSERT_FALSE(driver.isVisible("TouchObj_01_Bag"));
    EXPECT_EQ(driver.text("PopupText").find("쓰레기봉투"), String::npos) << driver.text("PopupText");
    EXPECT_NE(driver.text("PopupText").find("버리고 있어요"), String::npos) << driver.text("PopupText");
}

// The numbers of the steps that the rubbish has gone through read clearly on their yellow plates.
TEST_F(E162002025, TheStepsNumbersReadOnTheirPlates) {
    toTheSea();
    for (const char* number : {"StepNumText_0", "StepNumText_1", "StepNumText_2"}) {
        ASSERT_TRUE(driver.isVisible(number)) << number;
        EXPECT_GE(letterContrast(*driver.get<Text>(number)), 4.5f) << number;
    }
}

// The first scene, taken during the opening film, brings the river's steps along the top with its two choices, as the
// way there from the house does: the top stayed bare.
TEST_F(E162002025, TheFirstSceneTakenDuringTheOpeningFilmShowsItsSteps) {
    driver.tap("Btn_Home");
    driver.until("Btn_Microplastics", 5);
    for (const char* number : {"StepNumText_0", "StepNumText_1", "StepNumText_2"}) {
        EXPECT_TRUE(driver.isVisible(number)) << number;
    }
    EXPECT_TRUE(driver.isVisible("StepTitleText_2"));
    EXPECT_FALSE(driver.isVisible("StepNumText_3"));
}

// The way back, taken as the plankton's popup fades in, takes the popup with it: it stayed over the two choices and
// under the next film.
TEST_F(E162002025, TheWayBackTakesAPopupThatStillFadesIn) {
    toThePlankton();
    driver.tap("TouchObj_03_Plankton");
    const Ref<CanvasGroup> popup = driver.get<CanvasGroup>("CustomPopup");
    ASSERT_GT(popup->alpha(), 0);
    ASSERT_LT(popup->alpha(), 1);
    driver.tap("Btn_Home");
    driver.until("Btn_Garbage", 5);
    driver.wait(1);
    EXPECT_EQ(popup->alpha(), 0) << driver.text("PopupText");
    driver.tap("Btn_Garbage");
    driver.until("VideoPanel", 2);
    EXPECT_EQ(popup->alpha(), 0);
}

/// On a 16:10 tablet the deep sea's learning window along the bottom would lie over half of the marker hint, which
/// asks for the marker once the content is closed: the window steps aside while the hint shows and comes back with the
/// content.
class E162002025OnA16To10Tablet : public E162002025 {
protected:
    void SetUp() override {
        driver.checksScreen = Driver::ScreenChecks::Always;
        E162002025::SetUp();
    }
    const ScreenSize screen{1280, 800};
};

TEST_F(E162002025OnA16To10Tablet, TheLearningWindowGivesWayToTheMarkerHint) {
    toTheSea();
    driver.tap("Btn_Microplastics");
    driver.until("LearningWindow_2", 2);
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.until("MarkerGuide/Hint", 2);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("LearningWindow_2"));
    driver.marker("Environment");
    driver.until("LearningWindow_2", 2);
    EXPECT_FALSE(driver.isVisible("MarkerGuide"));
}

// The plankton's popup along the top would lie under the hint's frame once the content is closed: it steps aside while
// the hint asks for the card and comes back with it.
TEST_F(E162002025OnA16To10Tablet, ThePopupGivesWayToTheMarkerHint) {
    toThePlankton();
    driver.tap("TouchObj_03_Plankton");
    driver.until("PopupText", 2);
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.until("MarkerGuide/Hint", 2);
    EXPECT_FALSE(driver.isVisible("PopupText"));
    driver.marker("Environment");
    driver.untilHidden("MarkerGuide", 2);
    driver.until("PopupText", 1);
}

// The deep sea's arrow and the steps along the top go with the closed content, so that no lone arrow turns pages of a
// sea that is not there, and come back with the card.
TEST_F(E162002025, TheArrowAndTheStepsGoWithTheClosedContent) {
    toTheSea();
    driver.tap("Btn_Microplastics");
    driver.until("Btn_Right", 60);
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.until("MarkerGuide/Hint", 2);
    EXPECT_FALSE(driver.isVisible("Btn_Right"));
    EXPECT_FALSE(driver.isVisible("StepGroup"));
    EXPECT_THROW(driver.tap("Btn_Right"), std::exception) << "the hidden arrow takes no touch";
    driver.marker("Environment");
    driver.untilHidden("MarkerGuide", 2);
    driver.until("Btn_Right", 1);
    EXPECT_TRUE(driver.isVisible("StepGroup"));
    driver.tap("Btn_Right");
    driver.until("InducePoint", 13);
}

TEST_F(E162002025, FromTheFishToTheTableAndBack) {
    toTheSea();
    driver.tap("Btn_Microplastics");
    driver.until("Btn_Right", 60);
    driver.tap("Btn_Right");
    driver.until("TouchObj_03_Plankton", 10);
    driver.tap("Btn_Right");
    driver.until("TouchObj_04_Fish", 10);
    driver.tap("Btn_Right");
    driver.until("Btn_ToTable", 60);
    driver.tap("Btn_ToTable");
    driver.until("Cycle", 2);
    EXPECT_FALSE(driver.isVisible("Btn_ToTable")) << "at the table there is no second way there";
    driver.waitFor([&] { return driver.get<CanvasGroup>("AddPopup")->alpha() == 1; }, "the add popup", 60);
    driver.waitFor([&] { return driver.get<CanvasGroup>("EndPopup")->alpha() == 1; }, "the end popup", 60);

    driver.tap("Btn_Home");
    driver.until("Family", 2);
    EXPECT_TRUE(driver.isVisible("Btn_Microplastics"));
    EXPECT_FALSE(driver.isVisible("Btn_Left"));
}

TEST_F(E162002025, TheSecondFilmReturnsToTheTwoChoicesAndTheMarkerNeverReplaysTheFirst) {
    toTheSea();
    driver.marker("-");
    driver.marker("Environment");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("VideoPanel"));

    driver.tap("Btn_Garbage");
    driver.until("VideoPanel", 2);
    EXPECT_TRUE(driver.isVisible("Btn_CloseGarbage"));
    EXPECT_FALSE(driver.isVisible("Btn_Microplastics"));
    const auto player = driver.get<VideoPlayer>("VideoHolder");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 5);
    EXPECT_EQ(player->url(), MediaDownloadManager::Instance()->GetMediaPath("e162002025_garbage.mp4"));

    EXPECT_FALSE(driver.isVisible("Btn_FilmExpand")) << "this lesson's panel offers no enlarging";
    EXPECT_TRUE(driver.isVisible("Btn_FilmReplay"));

    driver.tap("Btn_CloseGarbage");
    EXPECT_FALSE(driver.isVisible("VideoPanel"));
    EXPECT_TRUE(driver.isVisible("Btn_Microplastics"));
    EXPECT_TRUE(driver.isVisible("Btn_Garbage"));

    // The way back to the first scene closes a film still open, which the deep sea's window would lie over.
    driver.tap("Btn_Garbage");
    driver.until("VideoPanel", 2);
    driver.tap("Btn_Home");
    EXPECT_FALSE(driver.isVisible("VideoPanel"));
    EXPECT_FALSE(player->isPlaying());
    driver.tap("Btn_Microplastics");
    driver.waitFor([&] { return learningWindowShows(); }, "the learning window", 2);
    // and the deep sea's window, which would lie over the two choices.
    driver.tap("Btn_Home");
    driver.until("Btn_Microplastics", 2);
    driver.wait(1);
    EXPECT_FALSE(learningWindowShows());
}

// The marker, in view while the films are still being fetched, is found only once they are in the cache and the title
// has gone: then the opening film plays, and none fails on the way.
TEST(E162002025Download, TheMarkerShownDuringTheDownloadStartsNothingUntilTheFilmsAreInTheCache) {
    HeldVideo held("e162002025", "e162002025_intro.mp4");
    Driver driver;
    driver.launch("e162002025");
    driver.until("DownLoadPanel", 30);
    driver.marker("Environment");
    driver.wait(3);
    const auto player = driver.get<VideoPlayer>("VideoHolder");
    EXPECT_TRUE(player->url().empty());
    EXPECT_FALSE(driver.get<StroyManager>("Manager")->_isVideoPlay);

    held.release();
    driver.untilHidden("DownLoadPanel", 30);
    driver.until("VideoPanel", 10);
    driver.waitFor([&] { return player->isPlaying(); }, "the opening film", 10);
    EXPECT_TRUE(player->error().empty());
}

// The opening film plays on when the pupil closes the marker's content and the card is away, and the guide that comes
// back then keeps to a small row in the lower left corner, clear of the film, its controls and the buttons below it: in
// the middle it lay over the film's picture and its time, its words on the film's progress bar.
// The small viewfinder that asks for the card shows the recycling sign printed on it, where its frame stood empty.
TEST(E162002025Guide, TheMarkerGuideShowsTheCardsSign) {
    Driver driver;
    driver.launch("e162002025");
    driver.until("Btn_Quit", 30);
    ASSERT_TRUE(driver.isVisible("MarkerGuide/Frame/Picture"));
    EXPECT_EQ(driver.get<Image>("MarkerGuide/Frame/Picture")->sprite()->emoji, "♻️");
}

TEST(E162002025Guide, TheMarkerGuideKeepsOffTheFilmWhileTheCardIsAway) {
    onEachScreen({{1280, 720}, {1600, 1200}, {2960, 1440}}, [](Driver& driver, int width, int height) {
        driver.launch("e162002025");
        driver.until("Btn_Quit", 30);
        driver.marker("Environment");
        driver.until("VideoPanel", 5);
        driver.tap("Btn_CloseContent");
        driver.marker("-");
        driver.until("MarkerGuide", 5);
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("VideoPanel"));
        for (const char* part : {"MarkerGuide/Frame", "MarkerGuide/Hint"}) {
            const std::optional<Rect> guide = Sight::screenArea(*driver.find(part));
            ASSERT_TRUE(guide) << part;
            EXPECT_TRUE(guide->x >= 0 && guide->y >= 0 && guide->max().x <= width && guide->max().y <= height) << part;
            for (const char* other : {"VideoPanel", "Btn_CloseFilm", "Btn_Quit", "Btn_Capture"}) {
                if (!driver.isVisible(other)) continue;
                const std::optional<Rect> shown = Sight::screenArea(*driver.find(other));
                ASSERT_TRUE(shown) << other;
                EXPECT_FALSE(guide->overlaps(*shown)) << part << " on " << other;
            }
        }
        driver.marker("Environment");  // the card again: the guide goes and the film is still there
        driver.untilHidden("MarkerGuide", 3);
        EXPECT_TRUE(driver.isVisible("VideoPanel"));
    });
}

}  // namespace
}  // namespace vq::app::e162002025
