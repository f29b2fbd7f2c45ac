#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131001004/insects.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e131001004 {

namespace {

/// Lays that page alone before the camera.
void showOnly(Driver& driver, const String& page) {
    driver.marker("-");
    driver.wait(0.2f);
    driver.marker(page);
    driver.wait(0.5f);
}

/// The screen pixels that the boxes of the models below the node span, as the camera draws them.
std::optional<Rect> areaThrough(const Camera& camera, Node& node) {
    std::optional<Rect> area;
    const auto add = [&](Vec3 point) {
        const Vec3 seen = camera.worldToScreen(point);
        const Rect old = area.value_or(Rect(seen.x, seen.y, 0, 0));
        const float low_x = std::min(old.x, seen.x), low_y = std::min(old.y, seen.y);
        area = Rect(low_x, low_y, std::max(old.x + old.width, seen.x) - low_x,
                    std::max(old.y + old.height, seen.y) - low_y);
    };
    for (Ref<Renderer> renderer : node.getAllInChildren<Renderer>()) {
        const Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            add(Vec3(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                     corner & 4 ? box.max().z : box.min().z));
        }
    }
    return area;
}

}  // namespace

TEST(E131001004, PutsTheLifeCyclesInOrder) {
    Driver driver;
    driver.launch("e131001004");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("markerPicture")) << "no page yet: the title alone names the mode";
    showOnly(driver, "SC31_003_mark7");
    driver.until("Insect_7");
    EXPECT_TRUE(showsPicture(driver, "markerPicture", "Pic_13"));

    driver.tap("quizButton");
    EXPECT_FALSE(driver.isVisible("Insect_7"));
    EXPECT_FALSE(driver.isVisible("markerPicture")) << "the observed page's picture is gone with its mode";
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_14"));
    showOnly(driver, "SC31_003_mark2");  // out of order before any cycle: nothing
    EXPECT_FALSE(driver.isVisible("tryAgain"));
    EXPECT_FALSE(driver.isVisible("Insect_2"));
    showOnly(driver, "SC31_003_mark1");
    driver.until("Insect_1");
    EXPECT_FALSE(driver.isVisible("correct"));
    EXPECT_TRUE(showsPicture(driver, "markerPicture", "Pic_10"));
    driver.wait(2);
    EXPECT_EQ(driver.find("Root_1")->parent(), driver.find("CenterPos")) << "an accepted page's insect comes forward";
    showOnly(driver, "SC31_003_mark5");
    EXPECT_TRUE(driver.isVisible("tryAgain"));
    driver.untilHidden("tryAgain");
    showOnly(driver, "SC31_003_mark2");
    EXPECT_TRUE(driver.isVisible("correct"));
    showOnly(driver, "SC31_003_mark3");
    EXPECT_TRUE(showsPicture(driver, "markerPicture", "Pic_16"));
    driver.until("QuizCanvas_DragonFlyBG", 6);
    driver.step();
    EXPECT_FALSE(driver.isVisible("Insect_3"));
    EXPECT_TRUE(driver.get<Camera>("QuizCamera_DragonFly")->enabled());

    // On the background the stag beetle's cycle can begin at once.
    showOnly(driver, "SC31_003_mark4");
    EXPECT_TRUE(showsPicture(driver, "markerPicture", "Pic_10"));
    for (const char* page : {"SC31_003_mark5", "SC31_003_mark6", "SC31_003_mark7"}) showOnly(driver, page);
    driver.wait(4.5f);
    EXPECT_TRUE(driver.isVisible("QuizCanvas_LucanusBG"));
    EXPECT_FALSE(driver.isVisible("QuizCanvas_DragonFlyBG"));

    driver.tap("다시 하기");
    EXPECT_FALSE(driver.isVisible("QuizCanvas"));
    EXPECT_TRUE(driver.isVisible("progressView"));
    driver.tap("observerButton");
    showOnly(driver, "SC31_003_mark6");
    driver.until("Insect_6");
    EXPECT_TRUE(showsPicture(driver, "markerPicture", "Pic_6"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001004, KeepsTheReplayButtonClearOfTheMarkerFreeControls) {
    // The background comes 4 s after a cycle's last page, also once the pupil has gone back to observing and
    // started the marker-free mode: the replay button then shares the corner with the stepping arrows.
    Driver driver;
    driver.launch("e131001004");
    driver.tap("quizButton");
    for (const char* page : {"SC31_003_mark1", "SC31_003_mark2", "SC31_003_mark3"}) showOnly(driver, page);
    driver.marker("-");
    driver.untilHidden("correct");
    driver.tap("observerButton");
    driver.tap("마커 없이 보기");
    driver.until("QuizCanvas_DragonFlyBG", 6);
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    EXPECT_TRUE(driver.isVisible("Btn_Replay"));
    EXPECT_NO_THROW(driver.checkScreen());
}

TEST(E131001004, ShowsEachInsectWithoutPages) {
    Driver driver;
    driver.launch("e131001004");
    driver.tap("마커 없이 보기");
    for (int k = 1; k <= 7; ++k) {
        driver.until("Insect_" + toText(k));
        driver.wait(0.1f);
        EXPECT_LT(distance(driver.find("Root_" + toText(k))->position(), driver.find("CenterPos")->position()), 1);
        k < 7 ? driver.tap("nextMarkerButton") : driver.tapUnusable("nextMarkerButton");  // it stays at the last
    }
    driver.tap("quizButton");
    driver.tap("observerButton");  // marker-free mode goes on with the first insect
    driver.until("Insect_1");
}

// From 4:3 to 21:9 the page's picture in the top right corner stands below the mode's title, in the observing mode and
// in the quiz: on a screen of 16:9 or narrower its corner lay over the title's.
TEST(E131001004, ThePagesPictureStandsClearOfTheTitle) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1600, 900), std::pair(2340, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e131001004");
        driver.until("progressView");
        for (const auto [mode, page] :
             {std::pair("observerButton", "SC31_003_mark3"), std::pair("quizButton", "SC31_003_mark1")}) {
            driver.tap(mode);
            showOnly(driver, page);
            driver.until("markerPicture");
            const std::optional<Rect> picture = Sight::screenArea(*driver.find("markerPicture")),
                                      title = Sight::screenArea(*driver.find("observer_title"));
            ASSERT_TRUE(picture && title) << mode;
            EXPECT_FALSE(picture->overlaps(*title))
                << mode << ": the picture at " << picture->x << ", " << picture->y << " " << picture->width << " x "
                << picture->height << "; the title at " << title->x << ", " << title->y << " " << title->width << " x "
                << title->height;
        }
    }
}

// At a cycle's end the grown insect turns on its stand in the right part of the screen, below the page's picture that
// says the cycle is complete and above the replay button: on a wide phone the picture hid the dragonfly.
TEST(E131001004, TheGrownInsectTurnsClearOfThePictureAndTheReplayButton) {
    const auto describe = [](const Rect& area) {
        return formatText("{0}, {1} {2} x {3}", area.x, area.y, area.width, area.height);
    };
    onEachScreen({{1024, 768}, {1366, 1024}, {1280, 720}, {2160, 1080}, {2340, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("e131001004");
        driver.until("progressView");
        driver.tap("quizButton");
        for (const auto& [pages, stage, background] :
             {std::tuple(std::vector<String>{"SC31_003_mark1", "SC31_003_mark2", "SC31_003_mark3"}, "DragonflyStage",
                         "QuizCanvas_DragonFlyBG"),
              std::tuple(std::vector<String>{"SC31_003_mark4", "SC31_003_mark5", "SC31_003_mark6", "SC31_003_mark7"},
                         "LucanusStage", "QuizCanvas_LucanusBG")}) {
            SCOPED_TRACE(stage);
            const String camera = stage == String("DragonflyStage") ? "QuizCamera_DragonFly" : "QuizCamera_Lucanus";
            for (const String& page : pages) showOnly(driver, page);
            driver.marker("-");
            driver.until(background, 6);
            ASSERT_TRUE(driver.isVisible("markerPicture"));
            for (int turn = 0; turn < 8; ++turn) {  // the stand turns once in 8 s
                driver.wait(1);
                const Camera& view = *driver.get<Camera>(camera);
                const std::optional<Rect> insect = areaThrough(view, *driver.find(String(stage) + "/Spin")),
                                          stand = areaThrough(view, *driver.find(String(stage) + "/Stand")),
                                          picture = Sight::screenArea(*driver.find("markerPicture")),
                                          replay = Sight::screenArea(*driver.find("Btn_Replay"));
                ASSERT_TRUE(insect && stand && picture && replay);
                EXPECT_FALSE(insect->overlaps(*picture))
                    << "the insect at " << describe(*insect) << ", the picture at " << describe(*picture);
                EXPECT_FALSE(insect->overlaps(*replay) || stand->overlaps(*replay))
                    << "the insect at " << describe(*insect) << ", its stand at " << describe(*stand)
                    << ", the replay button at " << describe(*replay);
            }
        }
    });
}

TEST(E131001004, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e131001004");
    image_target::expectPinchedToAboutHalf(driver, "SC31_003_mark1", "Root_1");
}

// Without its page, or once its page is lost, each insect stands before the camera whole below the title and beside
// the page's picture, from a 4:3 tablet to a 2:1 phone: the stag beetle's grub rose under both.
TEST(E131001004, EachInsectBeforeTheCameraStandsClearOfItsCards) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e131001004");
        driver.tap("markerlessButton");
        const std::vector<const char*> cards = {"observer_title", "markerPicture"};
        for (int k = 1; k <= 7; ++k) {
            const String insect = "Insect_" + toText(k);
            driver.until(insect);
            image_target::expectClearOfTheCards(driver, {insect}, cards);
            if (k < 7) driver.tap("nextMarkerButton");
        }
    });
}

// No emoji shows a dragonfly, its nymph, or a stag beetle, its grub or its pupa: a fly with two wings stood for the
// grown dragonfly said to have four, a green caterpillar for the nymph and the grub, and red beans for the pupa, on
// their pictures, their life cycles and their pages. They are drawn, whole within their pictures and clear of the
// words, which stand whole on them and read at 12 pixels on a small tablet.
TEST(E131001004, TheStagesThatNoEmojiShowsAreDrawnNotShownAsOtherThings) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.launch("e131001004");
        image_target::expectNoPictureOrCardShows("e131001004", {{"\U0001FAB0", "SC31_003_mark3"},
                                                                {"\U0001F41B", "SC31_003_mark2"},
                                                                {"\U0001F41B", "SC31_003_mark5"},
                                                                {"\U0001FAD8", "SC31_003_mark6"}});
        // A green beetle without jaws stood for the stag beetle, whose great jaws its picture tells of; the lesson's
        // own pictures of insects keep it.
        EXPECT_EQ(MarkerLibrary::find("e131001004", "SC31_003_mark7").emoji, "");
        for (const auto& [page, name] :
             {std::pair{2, "Pic_8"}, {3, "Pic_9"}, {5, "Pic_5"}, {6, "Pic_6"}, {7, "Pic_13"}}) {
            showOnly(driver, "SC31_003_mark" + toText(page));
            driver.until("markerPicture");
            ASSERT_TRUE(image_target::showsPicture(driver, "markerPicture", name));
            const Texture& picture = *Assets::find<Texture>(name);
            EXPECT_EQ(picture.emoji, "") << name;
            EXPECT_GE(image_target::expectDrawnWithinAndClearOfItsWords(picture), 5) << name << " draws no insect";
            image_target::expectWholeOnTheScreen(driver, "markerPicture", width, height);
            image_target::expectItsWordsWholeAndReadable(driver, "markerPicture", picture);
        }
        for (const char* cycle : {"dragonfly_cycle", "lucanus_cycle"}) {
            EXPECT_GE(image_target::expectDrawnWithinAndClearOfItsWords(*Assets::find<Texture>(cycle)), 10)
                << cycle << " draws its stages";
        }
    });
}

// The grown dragonfly stood on two legs, like a pin on its page and on the stand of its finished life cycle. The
// insects that walk, the dragonfly's nymph, the grown dragonfly and the grown stag beetle, stand on six.
TEST(E131001004, EachInsectThatWalksStandsOnSixLegs) {
    Driver driver;
    driver.launch("e131001004");
    driver.tap("마커 없이 보기");
    for (int k = 1; k <= 7; ++k) {
        const String insect = "Insect_" + toText(k);
        driver.until(insect);
        if (k == 2 || k == 3 || k == 7) {
            const Shared<Model> model = driver.get<SkinnedMeshRenderer>(insect)->model();
            ASSERT_TRUE(model);
            int legs = 0;
            for (const ModelPart& part : model->parts) {
                if (part.to && std::min(part.at.y, part.to->y) < 0.05f) ++legs;  // a rod that reaches the ground
            }
            EXPECT_EQ(legs, 6) << insect;
        }
        if (k < 7) driver.tap("nextMarkerButton");
    }
}

}  // namespace vq::app::e131001004
