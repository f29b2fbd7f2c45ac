#include <gtest/gtest.h>

#include <algorithm>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132001002/animals.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"

namespace vq::app::e132001002 {

TEST(E132001002, WatchesTheAnimalsMoveAndHoldStill) {
    Driver driver;
    driver.launch("e132001002");
    EXPECT_TRUE(driver.isVisible("Btn_Reset"));
    driver.marker("SC42_002_mark3");
    driver.until("Animal_3");
    EXPECT_FALSE(driver.isVisible("Btn_Reset"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Title_3"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Info_3"));
    driver.wait(3);
    const Ref<ClipPlayer> fish = driver.get<ClipPlayer>("Animal_3");
    EXPECT_TRUE(fish->isPlaying()) << "the clip starts again when it ends";

    driver.tap("observer_WatchDetailButton");
    driver.step();
    EXPECT_FALSE(fish->isPlaying());
    EXPECT_TRUE(showsPicture(driver, "observer_WatchDetailButton", "Btn_WatchOn"));
    driver.tap("observer_info");
    EXPECT_TRUE(driver.isVisible("observer_infoDetail"));
    driver.tap("observer_infoDetailButton");
    EXPECT_FALSE(driver.isVisible("observer_infoDetail"));
    driver.tap("observer_WatchDetailButton");
    driver.step();
    EXPECT_TRUE(fish->isPlaying());

    // Lost, it flies before the camera; found again, it glides back and only then stands straight.
    const Ref<Node> root = driver.find("Root_3");
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(root->parent(), driver.find("CenterPos"));
    EXPECT_NEAR(root->localScale().x, 50, 0.01f);
    driver.marker("SC42_002_mark3");
    driver.step();
    driver.step();
    const Ref<Node> page = driver.find("SC42_002_mark3");
    EXPECT_EQ(root->parent(), page);
    EXPECT_GT(distance(root->position(), page->position()), 20) << "on its way";
    EXPECT_GT(angleBetween(root->rotation(), page->rotation()), 1);
    driver.wait(3);
    EXPECT_LT(distance(root->position(), page->position()), 0.01f);
    EXPECT_LT(angleBetween(root->rotation(), page->rotation()), 0.01f);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E132001002, StepsThroughTheAnimalsAndStartsAfresh) {
    Driver driver;
    driver.launch("e132001002");
    driver.tap("마커 없이 보기");
    for (int k = 1; k <= 6; ++k) {
        driver.until("Animal_" + toText(k));
        k < 6 ? driver.tap("nextMarkerButton") : driver.tapUnusable("nextMarkerButton");  // it stays at the last
    }
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Title_6"));
    EXPECT_LT(distance(driver.find("Root_6")->localPosition(), Vec3(0, -45, 0)), 0.01f);
}

TEST(E132001002, TheResetButtonGoesToTheApplicationsFirstScene) {
    Driver driver;
    driver.launch("e132001002");
    driver.tap("처음으로");
    driver.untilScene("Start");
}

TEST(E132001002, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e132001002");
    image_target::expectPinchedToAboutHalf(driver, "SC42_002_mark1", "Root_1");
}

// A name's tag shrinks with its model: pinched to half and held still by 멈추어 보기, each read 9 to 11 pixels high on
// a small tablet.
TEST(E132001002, EachAnimalsNameReadsPinchedToHalfAndHeldStillOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        Driver driver;
        driver.checksLetterSizes = true;
        driver.launch("e132001002");
        expectPinchedToAboutHalf(driver, formatText("SC42_002_mark{0}", k).c_str(), formatText("Root_{0}", k).c_str());
        driver.tap("observer_WatchDetailButton");  // the clip stands still, and the tag with it
        driver.wait(1);
    }
}

// With four cards laid across the desk of a small tablet the camera stands back to show them all, and each animal's
// name still reads, where the name of the card laid last came to 10 pixels.
TEST(E132001002, EachNameReadsWithFourCardsAcrossTheDeskOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("e132001002");
    driver.marker("SC42_002_mark2", -2.5f, 0);
    driver.marker("SC42_002_mark3", 2.5f, 0);
    driver.marker("SC42_002_mark6", 0, -2.5f);
    driver.marker("SC42_002_mark4", 0, 2.5f);
    driver.until("Animal_4");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Animal_4"));
}

/// The animal of page `k` is modelled, not a cut-out, and named `name` on its tag; its title and its information are
/// drawings of their own, whole within the screen and clear of their words, and its card is a picture of its own.
void expectModelledAndDrawn(Driver& driver, int k, const char* name, int width, int height) {
    const String animal = "Animal_" + toText(k);
    driver.until(animal);
    driver.wait(2);
    const Shared<Model> model = driver.get<SkinnedMeshRenderer>(animal)->model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->emoji, "") << "a cut-out stands for the " << name;
    EXPECT_EQ(model->caption, name);
    EXPECT_GE(model->parts.size(), 10) << "the " << name << " is no model of its own";
    for (const ModelPart& part : model->parts) EXPECT_EQ(part.emoji, "");
    for (const String& picture : {"Title_" + toText(k), "Info_" + toText(k)}) {
        const char* image = picture.starts_with("Title") ? "observer_title" : "observer_info";
        ASSERT_TRUE(showsPicture(driver, image, picture.c_str()));
        EXPECT_GE(expectDrawnWithinAndClearOfItsWords(*Assets::find<Texture>(picture)), 10)
            << picture << " draws no " << name;
        expectWholeOnTheScreen(driver, image, width, height);
    }
    EXPECT_FALSE(MarkerLibrary::find("e132001002", formatText("SC42_002_mark{0}", k)).file.empty())
        << "the card of page " << k << " is no picture of its own";
}

// There is no emoji of a mole: where a hedgehog stood for it on the title, the information, the model and the marker's
// card, a pupil learning where animals live was shown another animal. It is modelled, dark with a pink snout and broad
// front paws, its name on a tag that reads also off the card on a small tablet, and drawn so on the pictures, whole
// within the title and the information as they show it, clear of their words.
TEST(E132001002, ThePicturesAndTheModelShowAMoleNotAHedgehog) {
    const String hedgehog = "\U0001F994";
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;  // the mole's tag, which its size gives, as large as a cut-out's
        driver.launch("e132001002");
        expectNoPictureShows("e132001002", hedgehog, "SC42_002_mark1");
        driver.tap("마커 없이 보기");
        driver.until("Animal_1");
        driver.wait(2);
        driver.marker("SC42_002_mark1");
        expectModelledAndDrawn(driver, 1, "두더지", width, height);
    });
}

// The frog's page tells of the long, strong hind legs that it jumps and swims with, where the frog's emoji showed its
// face alone, on the page, its title, its information and its card: it is modelled and drawn sitting, its long hind
// legs folded at its sides.
TEST(E132001002, TheFrogIsShownWithItsLongHindLegs) {
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;
        driver.launch("e132001002");
        driver.marker("SC42_002_mark2");
        expectModelledAndDrawn(driver, 2, "개구리", width, height);
        const Shared<Model> frog = driver.get<SkinnedMeshRenderer>("Animal_2")->model();
        // Its limbs are its rods thicker than a line; it faces -x, so a hind leg starts behind its middle.
        float front = 0, hind = 0;
        for (const ModelPart& part : frog->parts) {
            if (!part.to || part.size.x < 0.03f) continue;
            float& limb = part.at.x > 0 ? hind : front;
            limb = std::max(limb, distance(part.at, *part.to));
        }
        EXPECT_GT(hind, front * 1.5f) << "the frog's hind legs are no longer than its front legs";
    });
}

// The crucian carp of the water's page swims in the water over its ground, where the emoji of a blue fish of the sea
// stood for it on the page, its title, its information and its card: it is modelled and drawn deep in the body and
// golden, with its long fin along the back and its forked tail.
TEST(E132001002, TheCarpIsShownDeepBodiedAndGolden) {
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;
        driver.launch("e132001002");
        driver.marker("SC42_002_mark3");
        expectModelledAndDrawn(driver, 3, "붕어", width, height);
        const Shared<Model> carp = driver.get<SkinnedMeshRenderer>("Animal_3")->model();
        const ModelPart& body = carp->parts[0];
        EXPECT_GT(body.size.y, body.size.x * 0.5f) << "a slender fish";
        EXPECT_GT(body.color.r, body.color.b * 1.5f) << "a blue fish";
        for (const ModelPart& part : carp->parts) EXPECT_GT(part.at.y - part.size.y / 2, 0.1f) << "lying on the ground";
    });
}

// The polar bear of the last page walks to and fro, where its emoji showed its face alone gliding over the ice: it is
// modelled and drawn whole, on four legs that reach the ground.
TEST(E132001002, ThePolarBearIsShownWholeOnItsFourLegs) {
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;
        driver.launch("e132001002");
        driver.marker("SC42_002_mark6");
        expectModelledAndDrawn(driver, 6, "북극곰", width, height);
        int legs = 0;
        for (const ModelPart& part : driver.get<SkinnedMeshRenderer>("Animal_6")->model()->parts)
            legs += part.to && part.to->y < 0.1f;
        EXPECT_EQ(legs, 4);
    });
}

}  // namespace vq::app::e132001002
