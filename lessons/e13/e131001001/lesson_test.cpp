#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e131001001/dinosaurs.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e131001001 {
namespace {

/// The lesson launched and the page of dinosaur `number` laid, the model of the dinosaur that stands over it.
Shared<Model> dinosaurOnItsPage(Driver& driver, int number) {
    driver.launch("e131001001");
    driver.marker(formatText("SC31_001_mark{0}", number));
    driver.until(formatText("Dino_{0}", number));
    return driver.get<SkinnedMeshRenderer>(formatText("Dino_{0}", number))->model();
}

}  // namespace

TEST(E131001001, ObservesADinosaurTurnsItAndFollowsItsPage) {
    Driver driver;
    driver.launch("e131001001");
    driver.until("progressView");
    driver.marker("SC31_001_mark2");
    driver.until("Dino_2");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_31"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_23"));

    driver.tap("observer_infoDetailButton");
    EXPECT_TRUE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetail", "Pic_24"));
    driver.tap("observer_infoDetailButton");
    EXPECT_FALSE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetailButton", "Pic_43"));
    driver.tap("observer_titleButton");
    EXPECT_FALSE(driver.isVisible("observer_title"));

    const Ref<Node> root = driver.find("Root_2");
    const Quat before = root->localRotation();
    driver.stroke("Dino_2", {Vec2(150, 0)});
    EXPECT_GT(angleBetween(before, root->localRotation()), 3);
    driver.pinch(1.8f);
    EXPECT_GT(root->localScale().x, 100);
    EXPECT_LE(root->localScale().x, 253);

    // A lost page sends the dinosaur before the camera, in its own pose.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(root->parent(), driver.find("CenterPos"));
    EXPECT_NEAR(root->localScale().x, 120, 0.01f);
    EXPECT_TRUE(driver.isVisible("Dino_2"));
    // Seen again, it lands on the page, and another page takes over.
    driver.marker("SC31_001_mark2");
    driver.wait(0.5f);
    EXPECT_EQ(root->parent(), driver.find("SC31_001_mark2"));
    EXPECT_LT(distance(root->position(), driver.find("SC31_001_mark2")->position()), 0.01f);
    driver.marker("SC31_001_mark5");
    driver.until("Dino_5");
    EXPECT_FALSE(driver.isVisible("Dino_2"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_9"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E131001001, StepsThroughTheDinosaursWithoutPages) {
    Driver driver;
    driver.launch("e131001001");
    driver.tap("마커 없이 보기");
    driver.until("Dino_1");
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("Root_1")->position(), driver.find("CenterPos")->position() + Vec3(0, -5, 0)), 30);
    EXPECT_TRUE(driver.isVisible("nextMarkerButton"));
    driver.tapUnusable("prevMarkerButton");  // stays at the first
    EXPECT_TRUE(driver.isVisible("Dino_1"));
    for (int step = 0; step < 7; ++step) driver.tap("nextMarkerButton");
    driver.tapUnusable("nextMarkerButton");  // and at the last
    driver.until("Dino_8");
    EXPECT_FALSE(driver.isVisible("Dino_7"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_26"));
    driver.tap("prevMarkerButton");
    driver.until("Dino_7");
    // A real page in view hides the stepping.
    driver.marker("SC31_001_mark3");
    driver.until("Dino_3");
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
}

TEST(E131001001, SortsTheBoardAndStartsItAfreshEachTime) {
    Driver driver;
    driver.launch("e131001001");
    driver.marker("SC31_001_mark1");
    driver.until("Dino_1");
    driver.tap("분류하기");
    driver.until("Figure_4");
    EXPECT_FALSE(driver.isVisible("Dino_1"));
    EXPECT_FALSE(driver.isVisible("mode"));
    EXPECT_FALSE(driver.isVisible("observer_info"));
    EXPECT_FALSE(driver.isVisible("observer_infoDetailButton"));
    driver.marker("SC31_001_mark6");  // ignored on the board
    driver.wait(1);
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->pmIndex, 1);
    driver.wait(3);
    EXPECT_TRUE(driver.get<ClipPlayer>("Figure_3/Model")->isPlaying());

    const Ref<Node> trex = driver.find("Figure_2");
    const Vec3 start = trex->localPosition();
    driver.drag("Figure_2", "Figure_7");
    EXPECT_GT(distance(trex->localPosition(), start), 60);
    driver.tap("Btn_BackToObserve");
    driver.until("Dino_1");
    EXPECT_FALSE(driver.isVisible("Figure_2"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Pic_21"));
    driver.tap("분류하기");
    driver.wait(0.1f);
    EXPECT_LT(distance(trex->localPosition(), start), 0.01f);
}

class E131001001OnATablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 768};
};

/// On a 4:3 tablet the sorting board is whole on the screen, its title and both panels, and dinosaurs dragged by the
/// finger to the far sides of their panels land there.
TEST_F(E131001001OnATablet, TheBoardFitsTheScreenAndTheDinosaursLandOnItsPanels) {
    Driver driver;
    driver.launch("e131001001");
    driver.tap("분류하기");
    driver.until("Figure_8");
    const Ref<Camera> camera = Camera::main();
    Ref<Renderer> board;
    for (const Ref<Renderer>& each : driver.find("Mode_Classification_Background")->getAllInChildren<Renderer>()) {
        if (each->material()->texture() == Assets::find<Texture>("board")) board = each;
    }
    ASSERT_TRUE(board);
    // A point of the board's 1280 × 720 picture, on the screen in pixels, y up.
    const auto onScreen = [&](Vec2 pixel) {
        const Vec3 local(pixel.x / 1280 - 0.5f, 0.5f - pixel.y / 720, 0);
        const Vec3 point = camera->worldToScreen(board->node().toWorldPoint(local));
        return Vec2(point.x, point.y);
    };
    const auto within = [](Vec2 point, Vec2 low, Vec2 high) {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    };
    const Vec2 screen = Screen::size();
    struct Panel {
        Vec2 topLeft, bottomRight;  // in the picture
    };
    const Panel meat{{40, 336}, {620, 612}}, plants{{660, 336}, {1240, 612}};
    for (const Vec2 corner :
         {Vec2(40, 108), Vec2(1240, 108), meat.topLeft, meat.bottomRight, plants.topLeft, plants.bottomRight}) {
        EXPECT_TRUE(within(onScreen(corner), Vec2(0, 0), screen))
            << "the board's corner " << corner.x << ", " << corner.y;
    }

    struct Drop {
        const char* figure;
        Vec2 spot;  // in the picture, by the outer edge of the panel
        Panel panel;
    };
    for (const Drop drop : {Drop{"Figure_2", {110, 520}, meat}, Drop{"Figure_1", {1170, 520}, plants}}) {
        driver.dragViaPoints(drop.figure, {{onScreen(drop.spot), 0.2f}});
        const Vec3 at = camera->worldToScreen(driver.find(drop.figure)->position());
        const Vec2 landed(at.x, at.y);
        EXPECT_TRUE(within(landed, Vec2(0, 0), screen)) << drop.figure << " left the screen";
        const Vec2 a = onScreen(drop.panel.topLeft), b = onScreen(drop.panel.bottomRight);
        EXPECT_TRUE(within(landed, Vec2(a.x, b.y), Vec2(b.x, a.y))) << drop.figure << " missed its panel";
    }
}

// From 4:3 to 21:9 the exit button in the top right corner, the way back and the hint along the bottom lie on the
// sorting board's plain ground, clear of its row and panels: the exit button lay on the row's corner and the way back
// on the meat eaters' panel on a screen of 16:9 or wider.
TEST(E131001001, TheButtonsAndTheHintLieClearOfTheBoardsRowAndPanels) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                       std::pair(2400, 1080), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e131001001");
        driver.tap("분류하기");
        driver.until("Figure_8");
        for (const char* name : {"Btn_Exit", "Btn_BackToObserve", "Hint"}) {
            EXPECT_EQ(onBoardPanels(driver, name), 0) << name << " at " << width << " x " << height;
        }
    }
}

// On a phone wider than 16:9 the sorting board's plain ground fills the screen from edge to edge behind the picture:
// the desk before the camera showed in a strip down each side, with the way back half on it.
TEST(E131001001, TheBoardsGroundFillsAWidePhonesScreen) {
    image_target::expectTheGroundFillsEachScreen("e131001001", "분류하기", "Figure_8",
                                                 "Mode_Classification_Background/Ground");
}

// Without its page, or once its page is lost, each dinosaur stands before the camera whole below its name and between
// its information and its details, from a 4:3 tablet to a 2:1 phone: the tyrannosaur's, the pteranodon's and the
// brachiosaur's heads ran under the name and the bodies past the cards.
TEST(E131001001, EachDinosaurBeforeTheCameraStandsClearOfItsCards) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e131001001");
        driver.tap("markerlessButton");
        const std::vector<const char*> cards = {"observer_title", "observer_info", "observer_infoDetailButton",
                                                "observer_infoDetail"};
        for (int k = 1; k <= 8; ++k) {
            const String dinosaur = "Dino_" + toText(k);
            driver.until(dinosaur);
            driver.tap("observer_infoDetailButton");
            driver.until("observer_infoDetail");
            image_target::expectClearOfTheCards(driver, {dinosaur}, cards);
            if (k < 8) driver.tap("nextMarkerButton");
        }
    });
}

TEST(E131001001, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e131001001");
    image_target::expectPinchedToAboutHalf(driver, "SC31_001_mark1", "Root_1");
}

// A giraffe stood for the brachiosaurus on its name, its details and its page: the long-necked dinosaur is the one
// that the sauropod's emoji shows.
TEST(E131001001, TheBrachiosaurusIsShownAsADinosaurNotAGiraffe) {
    Driver driver;
    driver.launch("e131001001");
    image_target::expectNoPictureOrCardShows("e131001001", "\U0001F992", "SC31_001_mark8");
    driver.marker("SC31_001_mark8");
    driver.until("observer_title");
    ASSERT_TRUE(image_target::showsPicture(driver, "observer_title", "Pic_26"));
    EXPECT_EQ(Assets::find<Texture>("Pic_26")->emoji, "\U0001F995");
}

// No emoji shows six of the dinosaurs, and an eagle, a rhinoceros, a duck, a hedgehog, a lizard and the long-necked
// sauropod stood for them on their names, their details and their pages. They are drawn, each whole within its picture
// and clear of the words, and their pages carry their names alone.
TEST(E131001001, TheDinosaursThatNoEmojiShowsAreDrawnNotShownAsOtherAnimals) {
    Driver driver;
    driver.launch("e131001001");
    // The sauropod's emoji is the brachiosaurus's own, and the lesson's: that stood for the stegosaurus too.
    image_target::expectNoPictureOrCardShows("e131001001", {{"\U0001F985", "SC31_001_mark3"},
                                                            {"\U0001F98F", "SC31_001_mark4"},
                                                            {"\U0001F986", "SC31_001_mark5"},
                                                            {"\U0001F994", "SC31_001_mark6"},
                                                            {"\U0001F98E", "SC31_001_mark7"}});
    struct Case {
        int page;
        const char* title;
        const char* detail;
    };
    for (const Case& each : {Case{1, "Pic_30", "Pic_22"}, Case{3, "Pic_27", "Pic_14"}, Case{4, "Pic_28", "Pic_16"},
                             Case{5, "Pic_25", "Pic_10"}, Case{6, "Pic_32", "Pic_18"}, Case{7, "Pic_29", "Pic_20"}}) {
        const String marker = "SC31_001_mark" + toText(each.page);
        EXPECT_EQ(MarkerLibrary::find("e131001001", marker).emoji, "") << marker;
        driver.marker("-");
        driver.marker(marker);
        driver.until("observer_infoDetailButton");
        driver.tap("observer_infoDetailButton");
        driver.until("observer_infoDetail");
        ASSERT_TRUE(image_target::showsPicture(driver, "observer_title", each.title)) << marker;
        ASSERT_TRUE(image_target::showsPicture(driver, "observer_infoDetail", each.detail)) << marker;
        for (const char* name : {each.title, each.detail}) {
            const Shared<Texture> picture = Assets::find<Texture>(name);
            EXPECT_EQ(picture->emoji, "") << name;
            EXPECT_GE(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 6) << name << " draws no dinosaur";
        }
        driver.tap("observer_infoDetailButton");  // closes it
    }
}

// The pteranodon's wings were one flat plank across its back, which stood over its page like a board on a post. They
// are two wings of skin now, broad at the body and narrowing to their tips, one to either side.
TEST(E131001001, ThePteranodonsWingsNarrowToTheirTipsOnEitherSide) {
    Driver driver;
    const Shared<Model> model = dinosaurOnItsPage(driver, 3);
    ASSERT_TRUE(model);
    int wings[2] = {0, 0};
    for (const ModelPart& part : model->parts) {
        EXPECT_NE(part.shape, Shape::Cube) << "a plank for its wings";
        if (part.shape == Shape::Cone && !part.to && std::abs(part.at.z) > 0.2f) ++wings[part.at.z > 0];
    }
    EXPECT_EQ(wings[0], 1);
    EXPECT_EQ(wings[1], 1);
}

// The pteranodon looked like a tent or a paper hat before the camera, its two wings raised steeply over its back, and
// like a flat cap on a post on the sorting board. Over its page and before the camera it flies, its wings of skin
// spread almost flat and wider than it is long; the board, which sees it from the side, shows it standing on four
// limbs with its wings folded to its sides.
TEST(E131001001, ThePteranodonFliesOverItsPageAndStandsOnFourLimbsOnTheBoard) {
    Driver driver;
    const Shared<Model> flying = dinosaurOnItsPage(driver, 3);
    ASSERT_TRUE(flying);
    float left = 0, right = 0;
    for (const ModelPart& part : flying->parts) {
        if (part.shape != Shape::Cone || part.to || std::abs(part.at.z) < 0.2f) continue;  // a wing's membrane
        const Quat turn = Quat::euler(part.rotation);
        EXPECT_GT(std::abs((turn * Vec3(0, 0, 1)).y), std::cos(toRadians(30.0f)))
            << "a wing stands up like a tent's side";
        const Vec3 tip = part.at + turn * Vec3(0, part.size.y / 2, 0);
        left = std::min(left, tip.z), right = std::max(right, tip.z);
    }
    EXPECT_GE(right - left, 1.6f) << "the wings' span, where the pteranodon is about 1.6 long";

    driver.tap("분류하기");
    driver.until("Figure_3");
    const Shared<Model> standing = driver.get<SkinnedMeshRenderer>("Figure_3/Model")->model();
    ASSERT_TRUE(standing);
    int limbs = 0;
    for (const ModelPart& part : standing->parts) {
        if (part.to && std::min(part.at.y, part.to->y) < 0.1f) ++limbs;
        const float reach = part.to ? std::max(std::abs(part.at.z), std::abs(part.to->z))
                                    : std::abs(part.at.z) + std::max(part.size.x, part.size.z) / 2;
        EXPECT_LT(reach, 0.3f) << "a wing spread to the side, which the board sees edge on";
    }
    EXPECT_EQ(limbs, 4) << "limbs that reach the ground";
}

// The tyrannosaur's head was a brown box over a pale slab, like a closed book on its neck. Its jaws stand open on two
// rows of sharp teeth now, the upper ones pointing down and the lower ones up, as its information tells of.
TEST(E131001001, TheTyrannosaursJawsOpenOnSharpTeeth) {
    Driver driver;
    const Shared<Model> model = dinosaurOnItsPage(driver, 2);
    ASSERT_TRUE(model);
    int down = 0, up = 0;
    for (const ModelPart& part : model->parts) {
        if (part.shape != Shape::Cone || !part.to || part.at.x < 0.5f) continue;  // the head, ahead of the neck
        const Vec3 tooth = *part.to - part.at;
        if (tooth.length() > 0.1f || std::abs(tooth.y) < 0.8f * tooth.length()) continue;
        ++(tooth.y < 0 ? down : up);
    }
    EXPECT_GE(down, 4) << "teeth of the upper jaw";
    EXPECT_GE(up, 4) << "teeth of the lower jaw";
}

// The lambeosaurus's head ended in a round snout under a red card that floated behind it. Its information tells of a
// bill broad and flat like a duck's: the foremost part of its head is flat, twice as wide as it is high or more.
TEST(E131001001, TheLambeosaurusHasADucksFlatBill) {
    Driver driver;
    const Shared<Model> model = dinosaurOnItsPage(driver, 5);
    ASSERT_TRUE(model);
    const ModelPart* front = nullptr;
    for (const ModelPart& part : model->parts) {
        if (!part.to && (!front || part.at.x + part.size.x / 2 > front->at.x + front->size.x / 2)) front = &part;
    }
    ASSERT_TRUE(front);
    EXPECT_GE(front->size.z, 2 * front->size.y) << "the snout is as high as it is wide";
}

// The stegosaurus carried one row of plates down the middle of its back, where its information tells of two rows.
TEST(E131001001, TheStegosaurusCarriesTwoRowsOfPlates) {
    Driver driver;
    const Shared<Model> model = dinosaurOnItsPage(driver, 1);
    ASSERT_TRUE(model);
    int rows[2] = {0, 0};
    for (const ModelPart& part : model->parts) {
        // A plate stands on the back, on one side of the middle.
        if (part.shape == Shape::Cone && !part.to && part.at.y > 0.75f && std::abs(part.at.z) > 0.02f) {
            ++rows[part.at.z > 0];
        }
    }
    EXPECT_GE(rows[0], 4);
    EXPECT_GE(rows[1], 4);
}

}  // namespace vq::app::e131001001
