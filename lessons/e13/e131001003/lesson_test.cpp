#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131001003/animals.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e131001003 {

TEST(E131001003, ComparesTheFemaleAndTheMaleOfEachAnimal) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("watchingGenderButton");  // nothing to compare yet
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_1"));
    driver.marker("SC31_004_mark1");
    driver.until("LadyBug_MaleModel");
    EXPECT_TRUE(driver.isVisible("LadyBug_FemaleModel"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_3"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_9"));
    driver.wait(5);
    EXPECT_TRUE(driver.get<ClipPlayer>("LadyBug_FemaleModel")->isPlaying());

    driver.tap("watchingGenderButton");
    driver.until("LadyBug_Female");
    EXPECT_FALSE(driver.isVisible("LadyBug_FemaleModel"));
    EXPECT_TRUE(showsPicture(driver, "Female_Box", "Pic_23"));
    // Another page in this mode changes the pictures and keeps the mode.
    driver.marker("SC31_004_mark2");
    driver.until("Lion_Male");
    EXPECT_FALSE(driver.isVisible("LadyBug_Female"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_6"));

    driver.tap("watchingButton");
    driver.until("Lion_MaleModel");
    EXPECT_FALSE(driver.isVisible("Lion_Male"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_2"));
    EXPECT_TRUE(showsPicture(driver, "watchingButton", "Pic_39"));

    // The mandarin's hearts follow its third clip, and go when the page is lost.
    driver.marker("SC31_004_mark4");
    driver.until("Mandarin_MaleModel");
    driver.waitFor([&] { return driver.isVisible("Hearts_Male") || driver.isVisible("Hearts_Female"); },
                   "a third idle clip", 60);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Hearts_Male"));
    EXPECT_FALSE(driver.isVisible("Hearts_Female"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Mandarin_MaleModel")->isPlaying("Stay01"));
    EXPECT_EQ(driver.find("Root_4")->parent(), driver.find("CenterPos"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001003, SortsThePiecesIntoTheBoxes) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("마커 없이 보기");
    driver.until("LadyBug_MaleModel");
    driver.tap("nextMarkerButton");
    driver.until("Lion_MaleModel");
    driver.tap("classificationButton");
    driver.until("Piece_1");
    EXPECT_TRUE(showsPicture(driver, "Female_Box", "Pic_22"));
    EXPECT_FALSE(driver.isVisible("Lion_MaleModel"));
    EXPECT_FALSE(driver.isVisible("observer_info"));
    const Ref<Node> piece = driver.find("Piece_1");
    const Vec3 start = piece->localPosition();
    driver.drag("Piece_1", "Male_Box");
    EXPECT_GT(distance(piece->localPosition(), start), 150);
    driver.tap("Btn_BackToObserve");
    driver.until("Lion_MaleModel");
    driver.tap("classificationButton");
    driver.wait(0.1f);
    EXPECT_LT(distance(piece->localPosition(), start), 0.01f);
}

// A page found while the pupil sorts keeps the mode buttons hidden: they stood under the board's hint, beside the way
// back.
TEST(E131001003, APageFoundWhileSortingKeepsTheModeButtonsHidden) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("classificationButton");
    driver.until("Piece_1");
    driver.marker("SC31_004_mark2");
    driver.wait(1);
    for (const char* name : {"watchingButton", "watchingGenderButton", "classificationButton"}) {
        EXPECT_FALSE(driver.isVisible(name)) << name;
    }
    EXPECT_TRUE(driver.isVisible("Hint"));
    driver.tap("Btn_BackToObserve");
    driver.until("Lion_MaleModel");
    EXPECT_TRUE(driver.isVisible("classificationButton"));
}

class E131001003OnATablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 768};
};

/// On a 4:3 tablet the four pieces are whole on the screen, and each dragged by the finger into its box lands there.
TEST_F(E131001003OnATablet, ThePiecesFitTheScreenAndLandInTheBoxes) {
    Driver driver;
    driver.launch("e131001003");
    driver.tap("classificationButton");
    driver.until("Piece_4");
    const Rect screen = Rect::between(Vec2(0, 0), Screen::size());
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    // The lions at the left reach the screen's edge as at 16:9, where the boxes that take their touches stand a little
    // past it.
    for (const char* piece : {"Piece_1", "Piece_2", "Piece_3", "Piece_4"}) {
        const Rect span = area(piece);
        const float seen = std::min(span.max().x, screen.max().x) - std::max(span.x, screen.x);
        EXPECT_GT(seen, 0.85f * span.width) << piece << " is cut at the side";
        EXPECT_TRUE(span.y > 0 && span.max().y < screen.max().y) << piece;
    }
    for (const auto& [piece, box] : {std::pair{"Piece_1", "Male_Box"},
                                     {"Piece_2", "Female_Box"},
                                     {"Piece_3", "Female_Box"},
                                     {"Piece_4", "Male_Box"}}) {
        driver.drag(piece, box);
        const Vec3 at = Camera::main()->worldToScreen(driver.find(piece)->position());
        EXPECT_TRUE(area(box).contains(Vec2(at.x, at.y))) << piece << " missed the " << box;
    }
}

/// From 4:3 to 21:9 the detail opened in the comparison lies over the information card, clear of the female's and the
/// male's pictures at the right and of the button that closes it; while the models are watched it stands at the right.
class E131001003OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E131001003OnEachScreen, TheComparisonsDetailKeepsClearOfThePictures) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e131001003");
    driver.marker("SC31_004_mark4");
    driver.until("Mandarin_MaleModel");
    driver.tap("watchingGenderButton");
    driver.until("Mandarin_Male");
    driver.tap("observer_infoDetailButton");
    driver.until("observer_infoDetail");
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect detail = area("observer_infoDetail");
    for (const char* other :
         {"Female_Box", "Male_Box", "Mandarin_Female", "Mandarin_Male", "observer_infoDetailButton"}) {
        ASSERT_TRUE(driver.isVisible(other)) << other;
        const Rect both = detail.intersection(area(other));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the detail meets " << other;
    }
    EXPECT_LT(detail.max().x, Screen::size().x / 2);
    driver.tap("observer_infoDetailButton");  // closes it
    EXPECT_FALSE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(driver.isVisible("observer_info"));

    driver.tap("watchingButton");
    driver.until("Mandarin_MaleModel");
    driver.tap("observer_infoDetailButton");
    driver.until("observer_infoDetail");
    EXPECT_GT(area("observer_infoDetail").x, Screen::size().x / 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, E131001003OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2560, 1080)));

// With the lion's and the ladybug's cards side by side on the desk, the ladybugs come back onto their own card from the
// sorting board: they landed on the lion's, the first card seen, with the ladybug's bare beside it.
TEST(E131001003, BackFromSortingTheModelsStandOnTheirOwnCard) {
    Driver driver;
    driver.launch("e131001003");
    driver.marker("SC31_004_mark2", -1.2f, -0.3f);
    driver.until("Lion_MaleModel");
    driver.marker("SC31_004_mark1", 1, 0.4f);
    driver.until("LadyBug_MaleModel");
    driver.tap("classificationButton");
    driver.until("Piece_1");
    driver.tap("Btn_BackToObserve");
    driver.until("LadyBug_MaleModel");
    driver.wait(3);
    const auto onScreen = [&](const char* name) {
        const Vec3 at = Camera::main()->worldToScreen(driver.find(name)->position());
        return Vec2(at.x, at.y);
    };
    const Vec2 ladybugs = onScreen("Root_1");
    EXPECT_LT(distance(ladybugs, onScreen("SC31_004_mark1")), 20) << "beside their card";
    EXPECT_GT(distance(ladybugs, onScreen("SC31_004_mark2")), 200) << "on the lion's card";
    EXPECT_EQ(driver.find("Root_1")->parent(), driver.find("SC31_004_mark1"));
}

// On a phone wider than 16:9 the sorting's plain ground fills the screen from edge to edge behind the pieces and the
// boxes: the desk before the camera showed in a strip down each side, with the way back half on it.
TEST(E131001003, TheSortingsGroundFillsAWidePhonesScreen) {
    image_target::expectTheGroundFillsEachScreen("e131001003", "classificationButton", "Piece_1",
                                                 "Mode_Classification_Background");
}

// Without its page, or once its page is lost, each pair stands before the camera whole below its name and between its
// information and its details, from a 4:3 tablet to a 2:1 phone: the lions ran under the name and both cards.
TEST(E131001003, EachPairBeforeTheCameraStandsClearOfItsCards) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        const char* keys[] = {"LadyBug", "Lion", "Fish", "Mandarin"};
        driver.launch("e131001003");
        driver.tap("markerlessButton");
        const std::vector<const char*> cards = {"observer_title", "observer_info", "observer_infoDetailButton",
                                                "observer_infoDetail"};
        for (int k = 1; k <= 4; ++k) {
            const String animal = String(keys[k - 1]);
            const String female = animal + "_FemaleModel", male = animal + "_MaleModel";
            driver.until(female);
            driver.tap("observer_infoDetailButton");
            driver.until("observer_infoDetail");
            image_target::expectClearOfTheCards(driver, {female, male}, cards);
            if (k < 4) driver.tap("nextMarkerButton");
        }
    });
}

TEST(E131001003, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e131001003");
    image_target::expectPinchedToAboutHalf(driver, "SC31_004_mark1", "Root_1");
}

namespace {

/// The share of the pixels that two pictures paint apart, each on a clear ground and without its words: what the
/// pictures themselves show differently.
float shareApart(const PictureStandIn& one, const PictureStandIn& other) {
    const auto bare = [](PictureStandIn picture) {
        picture.color.reset();
        picture.caption = " ";
        List<Figure> kept;
        for (const Figure& figure : picture.draw) {
            const bool words = std::any_of(figure.text.begin(), figure.text.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0xEA && static_cast<unsigned char>(c) <= 0xED;  // Hangul
            });
            if (!words) kept.add(figure);
        }
        picture.draw = kept;
        return picture.paint();
    };
    const Bitmap a = bare(one), b = bare(other);
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            apart += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) > 0.2f;
        }
    }
    return float(apart) / float(a.width() * a.height());
}

}  // namespace

// One emoji showed the female and the male of each animal alike as the pupil compared them: a lion with a mane over
// "the lioness has no mane", a drake's green head over "the female's plain brown feathers", one fish for the plump and
// the red belly. Each pair is drawn apart now, whole within its card and clear of its words; the details of the lion
// and the mandarin, which tell of the female, show her, and the stickleback's, a generic fish before, shows the spined,
// red-bellied male whose nest it tells of.
TEST(E131001003, TheComparisonShowsHowTheFemaleAndTheMaleDiffer) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("e131001003");
        const char* const keys[] = {"LadyBug", "Lion", "Fish", "Mandarin"};
        for (int k = 1; k <= 4; ++k) {
            const String key = keys[k - 1];
            driver.marker("-");
            driver.marker("SC31_004_mark" + toText(k));
            driver.until(key + "_MaleModel");
            driver.tap("watchingGenderButton");
            driver.until(key + "_Male");
            ASSERT_TRUE(driver.isVisible(key + "_Female"));
            const Shared<Texture> female = driver.get<Image>(key + "_Female")->sprite(),
                                  male = driver.get<Image>(key + "_Male")->sprite();
            ASSERT_TRUE(female && male);
            EXPECT_GT(shareApart(*female, *male), 0.02f) << key << ": the female and the male look alike";
            for (const auto& [image, picture] : {std::pair{key + "_Female", female}, {key + "_Male", male}}) {
                EXPECT_EQ(picture->emoji, "") << picture->name();
                image_target::expectDrawnWithinAndClearOfItsWords(*picture);
                image_target::expectItsWordsWholeAndReadable(driver, image.c_str(), *picture);
            }
            driver.tap("watchingButton");
        }
        for (const auto& [detail, card] : {std::pair{"Pic_8", "Lion_FemalePicture"},
                                           {"Pic_14", "Mandarin_FemalePicture"},
                                           {"Pic_12", "Fish_MalePicture"}}) {
            const Shared<Texture> picture = Assets::find<Texture>(detail);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->emoji, "") << detail << " shows an emoji, not the animal it tells of";
            EXPECT_GE(image_target::expectDrawnWithinAndClearOfItsWords(*picture),
                      image_target::expectDrawnWithinAndClearOfItsWords(*Assets::find<Texture>(card)))
                << detail << " draws less than " << card;
        }
    });
}

// The lions and the sticklebacks stood facing the pupil, the lioness a round head on legs and each fish a ball, so that
// neither the lion's long body behind its mane nor the male fish's red belly showed. Both pairs stand half turned to
// the side now, on their page and before the camera.
TEST(E131001003, TheLionsAndTheSticklebacksShowTheirSides) {
    Driver driver;
    driver.launch("e131001003");
    // How far a model stands turned from facing the pupil, about the camera's up, on average over its idling.
    const auto turnFromThePupil = [&](const String& name) {
        float sum = 0;
        constexpr int frames = 180;
        for (int frame = 0; frame < frames; ++frame) {
            driver.step();
            const Vec3 face =
                Camera::main()->node().rotation().inverse() * (driver.find(name)->rotation() * -Vec3::forward);
            sum += std::abs(std::atan2(face.x, -face.z)) * 57.3f;
        }
        return sum / frames;
    };
    for (const char* animal : {"Lion", "Fish"}) {
        const String page = animal == String("Lion") ? "SC31_004_mark2" : "SC31_004_mark3";
        driver.marker(page);
        driver.until(String(animal) + "_MaleModel");
        for (const char* sex : {"_FemaleModel", "_MaleModel"}) {
            EXPECT_GT(turnFromThePupil(animal + String(sex)), 30) << animal << sex << " on its page";
        }
        driver.marker("-");
        driver.wait(3);
        for (const char* sex : {"_FemaleModel", "_MaleModel"}) {
            EXPECT_GT(turnFromThePupil(animal + String(sex)), 30) << animal << sex << " before the camera";
        }
    }
}

}  // namespace vq::app::e131001003
