#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "lessons/e15/e151001004/bacteria_lens.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e151001004 {
namespace {

class E151001004 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e151001004");
        driver.until("Btn_Quit");
        driver.wait(1);
    }

    /// The marker in view, the introduction heard, and the lens on the dish's middle.
    void introduce() {
        driver.marker("Bacteria");
        driver.waitFor([&] { return driver.text("LearningGroup").find("세균") != String::npos; }, "the introduction");
        EXPECT_FALSE(driver.isVisible("Lens"));
        driver.until("FindPanel", 30);
        driver.waitFor([&] { return manager()->isFindStart(); }, "the search");
    }

    Ref<StoryManager> manager() { return driver.get<StoryManager>("Lesson"); }
    String lensPicture() { return driver.get<Image>("LensPicture")->sprite()->name(); }
    String slot(const String& name) { return driver.get<Image>("Slot_" + name)->sprite()->name(); }
    String narrating() {
        const auto voice = driver.get<AudioSource>("Lesson");
        return voice->isPlaying() ? voice->clip()->name() : "";
    }

    Driver driver;
};

TEST_F(E151001004, TheLensFindsABacteriumThatThePupilThenReadsAbout) {
    introduce();
    driver.until("Btn_ReFind", 3);
    EXPECT_EQ(lensPicture(), "ecoli_lens");
    EXPECT_EQ(slot("ecoli"), "ecoli_color");
    EXPECT_EQ(slot("staph"), "staph_black");
    EXPECT_EQ(narrating(), "Found");
    EXPECT_GT(driver.find("Lens")->get<UiRect>()->sizeDelta().x, 400) << "the lens grows over a bacterium";
    EXPECT_FALSE(driver.isVisible("Btn_View"));
    driver.until("Btn_View", 10);

    driver.tap("Btn_View");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("DescPicture"));
    EXPECT_EQ(driver.get<Image>("DescPicture")->sprite()->name(), "ecoli_desc");
    EXPECT_FALSE(driver.isVisible("Lens"));
    EXPECT_FALSE(driver.isVisible("FindPanel"));
    EXPECT_EQ(driver.find("ecoli_model")->localScale().x, 3);
    EXPECT_EQ(narrating(), "DescEcoli");

    driver.tap("Btn_Close");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("DescPicture"));
    EXPECT_EQ(narrating(), "Found") << "the lens still rests on it, so it is found again";
    EXPECT_TRUE(driver.isVisible("FindPanel"));
    driver.tap("Slot_staph");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("DescPicture")) << "a slot opens only once its bacterium is found";

    driver.turn(-10, -6);
    driver.waitFor([&] { return lensPicture() == "staph_lens"; }, "the second bacterium", 10);
    EXPECT_EQ(slot("staph"), "staph_color");
    EXPECT_EQ(slot("ecoli"), "ecoli_color");
    driver.tap("Slot_ecoli");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("DescPicture"));
    EXPECT_EQ(driver.get<Image>("DescPicture")->sprite()->name(), "ecoli_desc");
    EXPECT_EQ(narrating(), "DescEcoli");
    driver.tap("Btn_Close");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("ecoli_model")->active());
}

// Through the search, the reset-view button stands in sight and takes a tap, which brings the orbit camera back to the
// marker's own view: it lay under the exit button in the corner, neither seen nor reached.
TEST_F(E151001004, TheResetViewButtonBringsTheMarkersViewBack) {
    introduce();
    driver.untilUsable("Btn_ResetView");
    const Ref<ArCamZoomRotation> orbit = driver.get<ArCamZoomRotation>("OrbitCamera");
    const Ref<ArMarkerObject> marker = driver.get<ArMarkerObject>("ArObject_Bacteria");
    orbit->x = marker->_x + 40;  // a view turned away, as a free orbit leaves it
    orbit->y = marker->_y + 20;
    orbit->distance = marker->_dis * 2;
    driver.tap("Btn_ResetView");
    EXPECT_EQ(orbit->x, marker->_x);
    EXPECT_EQ(orbit->y, marker->_y);
    EXPECT_EQ(orbit->distance, marker->_dis);
    EXPECT_TRUE(driver.isVisible("Btn_Quit"));
    EXPECT_TRUE(driver.isVisible("Btn_Capture"));
}

TEST_F(E151001004, ReFindingCancelsTheViewButtonAndLosingTheMarkerHidesTheContentAndTheLens) {
    driver.marker("Bacteria");
    driver.wait(1);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("ecoli_model")->activeInHierarchy());
    EXPECT_EQ(narrating(), "Intro") << "the introduction goes on";
    driver.until("FindPanel", 30);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Lens")) << "the lens stays away with the marker, off the hint to show it";
    driver.marker("Bacteria");
    driver.until("Btn_ReFind", 10);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Lens")) << "lost again";
    driver.marker("Bacteria");
    driver.until("Lens", 2);
    driver.tap("Btn_ReFind");
    driver.wait(0.3f);
    EXPECT_EQ(narrating(), "");
    EXPECT_FALSE(driver.find("ecoli_model")->active());
    EXPECT_GT(driver.find("Lens")->get<UiRect>()->sizeDelta().x, 400) << "the lens rests on it again";
    driver.until("Btn_ReFind", 5);
    driver.wait(0.2f);
    manager()->OnClick_BacteriaAt(9);
    driver.tap("Btn_ReFind");
    driver.wait(6);
    EXPECT_FALSE(driver.isVisible("Btn_View"));
}

/// Launched, to the marker's first bacterium found.
void toTheFirstFind(Driver& driver) {
    driver.launch("e151001004");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("Bacteria");
    driver.until("Btn_ReFind", 60);
}

/// Closing the marker's content takes the lens away with it, off the hint to show the card, and the card laid again
/// brings both back: the grown lens stayed, with its last find, over the hint.
TEST(E151001004Screens, ClosingTheContentTakesTheLensAway) {
    Driver driver;
    toTheFirstFind(driver);
    driver.tap("Btn_CloseContent");
    driver.until("카메라로 마커를 비춰 주세요");
    EXPECT_FALSE(driver.isVisible("Lens"));
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("Bacteria");
    driver.until("Lens", 2);
    EXPECT_TRUE(driver.isVisible("Dish"));
}

/// What the lens shows of each bacterium lies on its glass, the circle of radius 112 of its picture, as the lens shows
/// it grown over the first find: the tails of the rod and of the spiral ran out past the lens's rim.
TEST(E151001004Screens, EachBacteriumInTheLensStaysOnItsGlass) {
    Driver driver;
    toTheFirstFind(driver);
    driver.until("Btn_View", 10);
    ASSERT_EQ(driver.get<Image>("LensPicture")->sprite()->name(), "ecoli_lens");
    for (const char* bacterium : {"Ecoli", "Staph", "Lacto", "Helico"}) {
        SCOPED_TRACE(bacterium);
        const Shared<Texture> lens = driver.get<BacteriaData>(bacterium)->_bacteriaLeansSprite;
        const Bitmap picture = lens->paint();
        ASSERT_EQ(picture.width(), 256);
        int pastTheRim = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.row(y)[x * 4 + 3] > 8 && (Vec2(x + 0.5f, y + 0.5f) - Vec2(128, 128)).length() > 113)
                    ++pastTheRim;
        EXPECT_EQ(pastTheRim, 0);
    }
}

/// The grown lens leaves the buttons below it clear, from a 4:3 tablet's screen to 21:9.
TEST(E151001004Screens, TheGrownLensLeavesTheButtonsClear) {
    const auto sizes = {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        toTheFirstFind(driver);
        driver.until("Btn_View", 10);
        ASSERT_GT(driver.find("Lens")->get<UiRect>()->sizeDelta().x, 470) << "grown";
        const Rect lens = *Sight::screenArea(*driver.find("Lens"));
        for (const char* button : {"Btn_ReFind", "Btn_View"})
            EXPECT_FALSE(lens.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
    });
}

/// A slot opened while the lens flashes over a bacterium again: the find that follows shows the re-find button and,
/// when its narration ends, the view button over the description. The picture keeps clear of all three, from a 4:3
/// tablet's screen to 21:9.
TEST(E151001004Screens, TheDescriptionLeavesTheButtonsOfALateFindClear) {
    const auto sizes = {std::pair(1024, 768), std::pair(1280, 720), std::pair(1366, 768), std::pair(2520, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        toTheFirstFind(driver);
        driver.tap("Btn_ReFind");
        driver.wait(0.2f);
        driver.tap("Slot_ecoli");
        driver.until("Btn_View", 10);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("DescPicture"));
        ASSERT_TRUE(driver.isVisible("Btn_ReFind"));
        const Rect picture = *Sight::screenArea(*driver.find("DescPicture"));
        for (const char* button : {"Btn_View", "Btn_ReFind", "Btn_Close"})
            EXPECT_FALSE(picture.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
    });
}

/// Each bacterium's model, shown by its slot once the lens has found all four, stands whole beside its description
/// picture, from a small tablet's screen to 21:9: the tails of the spiral and of the rod and the last of the short rods
/// ran under the picture, and on a 4:3 tablet a ball of the cluster too.
TEST(E151001004Screens, EachDescribedModelStandsBesideItsPicture) {
    const auto sizes = {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)};
    onEachScreen(sizes, [](Driver& driver, int, int) {
        toTheFirstFind(driver);
        // The lens passes over the cluster, the short rods, the middle and the spiral in turn.
        for (const auto [yaw, pitch] : {std::pair(-10, -6), std::pair(20, 0), std::pair(-10, 6), std::pair(0, -12)}) {
            driver.turn(yaw, pitch);
            driver.wait(2);
        }
        driver.turn(0, 12);
        driver.tap("Btn_ReFind");
        for (const char* name : {"ecoli", "staph", "lacto", "helico"}) {
            SCOPED_TRACE(name);
            driver.tap(String("Slot_") + name);
            driver.wait(0.5f);
            ASSERT_TRUE(driver.isVisible("DescPicture"));
            const Rect picture = *Sight::screenArea(*driver.find("DescPicture"));
            const Rect model = *Sight::screenArea(*driver.find(String(name) + "_model"));
            EXPECT_FALSE(picture.overlaps(model)) << "the model spans " << model.x << " to " << model.x + model.width
                                                  << ", the picture starts at " << picture.x;
            EXPECT_GE(model.x, 0) << "within the screen";
            driver.tap("Btn_Close");
            driver.wait(0.5f);
            driver.tap("Btn_ReFind");
        }
    });
}

/// The catalogue shows the rod with its tails, the cluster of round cells and the chain of short rods as the lesson
/// draws them, where a round blob of a germ stood for the rod, a plain yellow dot for the cluster and a glass of milk
/// for the rods.
TEST(E151001004Screens, ItsPreviewsDrawTheBacteriaTheyName) {
    Driver driver;
    expectDrawnPreviews(driver, "e151001004", 3, {{0, ""}, {1, "포도상 구균"}, {2, "젖산균"}});
}

}  // namespace
}  // namespace vq::app::e151001004
