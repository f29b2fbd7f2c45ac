/*
 * Runs the fades in a small scene through the driver, frame by frame, and checks the values and
 * colours they end on. The fixture puts one kind of fade on each of four nodes and steps once, so
 * that each test begins after start() has run. The wireframe test builds its own scene instead and
 * counts dark and white pixels in screenshots, as its lines can only be judged once drawn.
 */
#include "lessons/m23/m232001089/fades.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::m232001089 {

namespace {

// Hidden is inactive from the outset, which is what makes the page leave it out; Ball offers a
// renderer whose material can dissolve.
constexpr const char* stage = R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    Canvas: {}
    children:
      - Label: {Text: {text: 측정 결과}}
      - Black: {RawImage: {}}
      - Page:
          Image: {}
          children:
            - Title: {Text: {text: 대기}}
            - Hidden: {active: false, Text: {text: 숨김}}
- Ball: {shape: sphere}
)";

struct Fades : testing::Test {
    void SetUp() override {
        driver.scene(stage);
        driver.find("Label")->add<Appear>();
        driver.find("Black")->add<ScreenEff>();
        driver.find("Page")->add<InterfacePageScript>();
        driver.find("Ball")->add<DissolveSphere>();
        driver.step();
    }

    template <class T>
    Ref<T> at(const char* name) {
        return driver.get<T>(name);
    }
    /// Frames until the fade rests again, counting its steps.
    int stepsUntilRest(const Ref<FadeStep>& fade) {
        int steps = 0;
        float last = fade->visibility;
        // The frame limit ends the loop if a fade never rests, so a broken one fails the count
        // instead of hanging the test.
        for (int frame = 0; frame < 2000 && !fade->resting(); ++frame) {
            driver.step();
            if (fade->visibility != last) ++steps, last = fade->visibility;
        }
        return steps;
    }

    Driver driver;
};

TEST_F(Fades, AFadeInEndsExactlyAtOneAndTintsTheTextCyan) {
    const Ref<Appear> fade = at<Appear>("Label");
    EXPECT_EQ(at<Text>("Label")->color, Color(1, 1, 1, 0));
    fade->ToVisible();
    // Forty steps of 0.025 make 1 on paper, but the float sum ends just short of it, so a 41st
    // step is needed and clamped.
    EXPECT_EQ(stepsUntilRest(fade), 41);
    EXPECT_EQ(fade->visibility, 1.0f);
    EXPECT_EQ(at<Text>("Label")->color, Appear::textColor(1));

    // Fading out wins over a fade in set at the same time, and ends exactly at 0; a second fade out stays there.
    fade->ToVisible();
    fade->ToInvisible();
    EXPECT_EQ(stepsUntilRest(fade), 41);
    EXPECT_EQ(fade->visibility, 0.0f);
    fade->ToInvisible();
    // Long enough for a step to fall due: it takes the value to -0.025, which is clamped to 0 and
    // ends the fade.
    driver.wait(0.2f);
    EXPECT_TRUE(fade->resting());
    EXPECT_EQ(at<Text>("Label")->color.a, 0.0f);
}

TEST_F(Fades, AFadeAtItsEndStepsOnceAndIsClampedBack) {
    const Ref<Appear> fade = at<Appear>("Label");
    fade->visibility = 1;
    fade->ToVisible();
    // The one step goes to 1.025 and is clamped to 1, which also clears the direction.
    driver.wait(0.2f);
    EXPECT_TRUE(fade->resting());
    EXPECT_EQ(fade->visibility, 1.0f);
}

TEST_F(Fades, TheScreenOpensFromBlackAndWaitsForExactlyOpaqueBlack) {
    const Ref<ScreenEff> black = at<ScreenEff>("Black");
    // A single frame has passed, so the full black comes from start() and not from a step.
    EXPECT_EQ(at<RawImage>("Black")->color, Color(0, 0, 0, 1));
    driver.wait(2.5f);
    EXPECT_TRUE(black->resting());
    EXPECT_EQ(at<RawImage>("Black")->color, Color(0, 0, 0, 0));
    black->ToVisible();
    EXPECT_EQ(stepsUntilRest(black), 41);
    EXPECT_EQ(at<RawImage>("Black")->color.a, 1.0f);
}

TEST_F(Fades, APageFadesTheDescendantsThatWereActiveOnItsFirstFrame) {
    const Ref<InterfacePageScript> page = at<InterfacePageScript>("Page");
    // The page itself and Title; Hidden was inactive when the list was made.
    EXPECT_EQ(page->Objs.size(), 2u);
    EXPECT_EQ(at<Text>("Title")->color, Color(1, 1, 1, 0));
    page->ToVisible();
    driver.wait(3);
    EXPECT_EQ(at<Text>("Title")->color, Appear::textColor(1));
    EXPECT_EQ(at<Image>("Page")->color, Color(1, 1, 1, 1));
    // Still the alpha it had at the outset: neither the page's start() nor its fade touched it.
    EXPECT_EQ(driver.find("Page")->find("Hidden")->get<Text>()->color.a, 1.0f);
}

TEST_F(Fades, ADissolveTakesTwoSecondsEitherWay) {
    const Ref<DissolveSphere> dissolve = at<DissolveSphere>("Ball");
    EXPECT_EQ(dissolve->dnum, 1.0f);
    dissolve->ToVisible();
    driver.wait(1);
    // One second at 0.5 a second takes 1 to 0.5; the tolerance of 0.05 allows for 0.1 s of frame
    // rounding.
    EXPECT_NEAR(dissolve->dnum, 0.5f, 0.05f);
    driver.wait(1.1f);
    EXPECT_EQ(dissolve->dnum, 0.0f);
    EXPECT_TRUE(dissolve->resting());
    dissolve->ToInvisible();
    driver.wait(2.1f);
    EXPECT_EQ(dissolve->dnum, 1.0f);
}

TEST(Wireframe, ShowsTheMeshEdgesOnlyWhileItsFadeShowsAnything) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {clear: Color, backgroundColor: "#3060c0"}}
- Globe: {position: [0, 0, 5], shape: sphere, size: 3, material: {shader: Unlit, color: white}}
- Bare: {position: [0, 0, 5]}
)");
    const Ref<Node> globe = driver.find("Globe");
    const Ref<Appear> fade = globe->add<Appear>();
    const Ref<StaticWireframeRenderer> wire = globe->add<StaticWireframeRenderer>();
    // Both components must be on the globe before this step, because Appear switches off the
    // wireframe it finds when it starts.
    driver.step();
    // The middle of the screen, over the globe: its white faces and the black lines across them, a square a sixth of
    // the screen's height across. The counts are those of a screen 720 pixels high.
    const float size = Screen::height() / 720.0f;
    const auto countInMiddle = [&](auto wanted) {
        const Bitmap shot = Display::screenshot();
        int count = 0;
        // On a screen 720 high, half is 60, so the square is 120 by 120, or 14400 pixels.
        const int half = shot.height() / 12;
        for (int y = shot.height() / 2 - half; y < shot.height() / 2 + half; ++y) {
            for (int x = shot.width() / 2 - half; x < shot.width() / 2 + half; ++x) count += wanted(shot.pixel(x, y));
        }
        return count;
    };
    // Red and blue must both be low: the background is low in red but has blue at 0.75, so it does
    // not count as a line.
    const auto dark = [](Color seen) { return seen.r < 0.5f && seen.b < 0.5f; };
    const auto white = [](Color seen) { return seen.r > 0.9f && seen.g > 0.9f; };
    EXPECT_FALSE(wire->enabled());
    EXPECT_EQ(countInMiddle(white), 0) << "the mesh hides with its fade";

    fade->ToVisible();
    driver.wait(0.1f);
    EXPECT_TRUE(wire->enabled());
    // Lines one pixel wide grow with the screen's height, faces with its square, hence size here
    // and size * size below.
    EXPECT_GT(countInMiddle(dark), 500 * size) << "every edge drawn over the faces";
    EXPECT_GT(countInMiddle(white), 4000 * size * size) << "a pixel wide, not filled";

    fade->ToInvisible();
    driver.wait(2.2f);
    EXPECT_FALSE(wire->enabled());
    EXPECT_EQ(countInMiddle(dark), 0);

    // Without a mesh beside it there is nothing to draw, and each drawing says so.
    Log::record();
    driver.find("Bare")->add<StaticWireframeRenderer>();
    Display::screenshot();
    Display::screenshot();
    EXPECT_EQ(Log::count("No mesh detected atBare"), 2);
}

}  // namespace

}  // namespace vq::app::m232001089
