#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "lessons/m23/m231001078/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001078 {

namespace {

/// From the title past the card to the subject choice.
void findTheCard(Driver& driver) {
    driver.launch("m231001078");
    EXPECT_TRUE(driver.isVisible("title"));
    EXPECT_FALSE(driver.isVisible("Txt_Notification"));
    driver.tap("Btn_Start");
    driver.until("Txt_Notification");
    driver.marker("Eye");
    driver.until("subjectSelect");
    driver.marker("-");
}

void choose(Driver& driver, const char* panel, const char* toggle) {
    driver.tap(toggle);
    driver.tap(String(panel) + "/Btn_Start");
}

float pupil(Driver& driver) { return driver.find("Point001")->localScale().y; }
int blurOf(Driver& driver, const char* renderer) {
    return driver.get<Renderer>(renderer)->material()->getInt("_Radius");
}

/// The card found, sight chosen, then the near-sighted eye, its mission begun.
void toTheNearSightedEye(Driver& driver) {
    findTheCard(driver);
    choose(driver, "subjectSelect", "Btn_Toggle_Sight");
    driver.until("subjectSelect2");
    choose(driver, "subjectSelect2", "Btn_Toggle_Near");
    driver.until("mission");
    driver.tap("mission/Btn_Start");
    driver.until("information_ShortSight_Normal");
}

/// From a mission back by the choice of eyes to the far-sighted eye's mission, started.
void backToTheFarSightedEye(Driver& driver) {
    driver.tap("Btn_Prev");
    driver.until("subjectSelect2");
    choose(driver, "subjectSelect2", "Btn_Toggle_Far");
    driver.until("mission");
    driver.tap("mission/Btn_Start");
    driver.until("information_FarSight_Normal");
}

}  // namespace

TEST(M231001078, ThePupilShrinksInLightTheLensFollowsThePlantAndTheImageForms) {
    Driver driver;
    findTheCard(driver);
    const Ref<Node> camera = driver.find("GameCamera");
    EXPECT_NEAR(camera->localPosition().x, -6.46f, 1e-4f);
    EXPECT_NEAR(camera->localEuler().y, 156.342f, 1e-3f);
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
    EXPECT_TRUE(driver.isVisible("btn_close") && driver.isVisible("btn_capture"));

    // No toggle chosen: the start does nothing.
    driver.tap("subjectSelect/Btn_Start");
    EXPECT_TRUE(driver.isVisible("subjectSelect"));
    choose(driver, "subjectSelect", "Btn_Toggle_Eye");

    // Light: a brighter room, a smaller pupil.
    driver.until("lightSlider");
    EXPECT_TRUE(driver.get<Toggle>("Btn_Toggle_01")->isOn());
    EXPECT_NEAR(pupil(driver), 1.5f, 1e-4f);
    driver.drag("lightSlider/Slider_Controller", "lightSlider/High");
    EXPECT_GT(driver.get<Slider>("lightSlider/Slider_Controller")->value(), 0.9f);
    EXPECT_LT(pupil(driver), 1.1f);
    EXPECT_GT(driver.get<Light>("RoomLight_1")->intensity, 1.05f);
    driver.tap("Btn_PrincipleView");
    driver.until("information_Light");
    driver.tap("information_Light/Btn_Close");
    EXPECT_FALSE(driver.isVisible("information_Light"));

    // Distance: the slider starts in the middle, the plant at 3.28; farther away, the eye's lens grows thinner.
    driver.tap("Btn_Toggle_02");
    driver.until("distSlider");
    EXPECT_FALSE(driver.isVisible("eyeLight"));
    EXPECT_FLOAT_EQ(driver.get<Slider>("lightSlider/Slider_Controller")->value(), 0.5f);
    const Ref<Node> plant = driver.find("plant");
    EXPECT_NEAR(plant->localPosition().x, 3.28f, 1e-4f);
    const float startZ = plant->localPosition().z;
    driver.drag("distSlider/Slider_Controller", "distSlider/High");
    const float far = driver.get<Slider>("distSlider/Slider_Controller")->value();
    EXPECT_NEAR(plant->localPosition().x, (far + 0.5f) * 3.28f, 1e-4f);
    EXPECT_NEAR(plant->localPosition().z, startZ + far - 0.5f, 1e-4f);
    EXPECT_LT(driver.find("Point002")->localScale().y, 0.8f);
    driver.tap("Btn_PrincipleView");
    driver.until("information_Distance");
    driver.tap("information_Distance/Btn_Close");

    // The image: both rays draw, then the plant's image shows on the retina.
    driver.tap("Btn_Toggle_03");
    driver.until("Txt_EyeImage");
    EXPECT_FALSE(driver.isVisible("plant"));
    driver.tap("Btn_PrincipleView");
    driver.until("information_Image");
    EXPECT_FALSE(driver.isVisible("Txt_EyeImage"));
    EXPECT_FALSE(driver.isVisible("eyeImageLine_Plant"));
    driver.until("eyeImageLine_Plant", 5);
    // The toggle of the current experiment changes nothing.
    driver.tap("Btn_Toggle_03");
    EXPECT_TRUE(driver.isVisible("information_Image"));

    // Back to the subject choice, with its narration again.
    driver.tap("Btn_Prev");
    driver.until("subjectSelect");
    EXPECT_FALSE(driver.isVisible("leftToggles") || driver.isVisible("eyeImage"));
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "Sound_NA_02");

    driver.tap("btn_close");
    driver.until("exit");
    driver.tap("Btn_Exit_No");
    EXPECT_FALSE(driver.isVisible("exit"));
    driver.tap("btn_close");
    driver.tap("Btn_Exit_Yes");
    driver.untilScene("Main");
}

TEST(M231001078, LensesCorrectTheNearAndTheFarSightedEye) {
    Driver driver;
    toTheNearSightedEye(driver);

    // The near-sighted eye sees the far plant blurred; the concave lens sharpens it, near and far.
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 50);
    EXPECT_TRUE(driver.isVisible("Btn_Near"));
    EXPECT_FALSE(driver.isVisible("Btn_Far"));
    driver.tap("Btn_Concave");
    driver.until("information_ShortSight_Concave");
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 0);
    EXPECT_FALSE(driver.isVisible("lensDescription"));
    driver.tap("Btn_Near");
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 0);
    EXPECT_FALSE(driver.isVisible("lensDescription"));
    EXPECT_NEAR(driver.find("convexPlantLens")->localPosition().y, -1.762f, 1e-4f);

    // Switching to the convex lens takes the concave one away; with the plant near it is the wrong lens.
    driver.tap("Btn_Convex");
    driver.until("lensDescription");
    EXPECT_FALSE(driver.get<Toggle>("Btn_Concave")->isOn());
    EXPECT_TRUE(driver.isVisible("information_ShortSight_Convex"));
    EXPECT_FALSE(driver.isVisible("information_ShortSight_Concave"));
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 50);
    driver.tap("Btn_Confirm");
    driver.tap("Btn_Far");
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 50);
    EXPECT_EQ(driver.find("convexLensSize")->localScale().x, 0.6f);
    // The only lens taken away: the eye without a lens, and its first panel.
    driver.tap("Btn_Convex");
    driver.until("information_ShortSight_Normal");
    EXPECT_EQ(blurOf(driver, "convexPlantLensBlur"), 50);

    // The far-sighted eye: the near plant blurred, the far one sharp, the concave lens wrong for it.
    driver.tap("Btn_Prev");
    driver.until("subjectSelect2");
    EXPECT_FALSE(driver.isVisible("selectLens") || driver.isVisible("information_ShortSight_Normal"));
    choose(driver, "subjectSelect2", "Btn_Toggle_Far");
    driver.until("mission");
    driver.tap("mission/Btn_Start");
    driver.until("information_FarSight_Normal");
    EXPECT_EQ(blurOf(driver, "concavePlantLensBlur"), 30);
    EXPECT_TRUE(driver.isVisible("Btn_Far"));
    driver.tap("Btn_Far");
    EXPECT_EQ(blurOf(driver, "concavePlantLensBlur"), 0);
    driver.tap("Btn_Concave");
    driver.until("lensDescription");
    EXPECT_EQ(blurOf(driver, "concavePlantLensBlur"), 30);
    driver.tap("Btn_Confirm");
    driver.tap("Btn_Convex");
    driver.until("lensDescription");
    driver.tap("Btn_Confirm");
    driver.tap("Btn_Near");
    EXPECT_EQ(blurOf(driver, "concavePlantLensBlur"), 0);
    EXPECT_FALSE(driver.isVisible("lensDescription"));

    // Previous leads from the eye to the defect choice, and from there to the subjects.
    driver.tap("Btn_Prev");
    driver.until("subjectSelect2");
    driver.tap("Btn_Prev");
    driver.until("subjectSelect");
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));
}

TEST(M231001078, TheRightLensBeforeANearPlantIsNotCalledWrong) {
    Driver driver;
    toTheNearSightedEye(driver);
    driver.tap("Btn_Near");
    driver.tap("Btn_Concave");
    driver.until("lensDescription");
    ASSERT_EQ(blurOf(driver, "convexPlantLensBlur"), 0) << "the concave lens shows the near plant sharp";
    const String said = driver.text("lensDescription");
    EXPECT_FALSE(contains(said, "잘못") || contains(said, "더 흐리게")) << said;
}

// The glasses stand before the eye only while a lens is chosen, where a lens stood there already for the eye without
// one, from the mission's start and after the only lens was taken away.
TEST(M231001078, TheGlassesStandBeforeTheEyeOnlyWithALens) {
    Driver driver;
    toTheNearSightedEye(driver);
    const char* glasses = "convexLens_Scale/Glasses";
    EXPECT_FALSE(driver.isVisible(glasses));
    driver.tap("Btn_Concave");
    driver.until("information_ShortSight_Concave");
    EXPECT_TRUE(driver.isVisible(glasses));
    driver.tap("Btn_Near");
    EXPECT_TRUE(driver.isVisible(glasses));
    driver.tap("Btn_Concave");
    driver.until("information_ShortSight_Normal");
    EXPECT_FALSE(driver.isVisible(glasses));

    backToTheFarSightedEye(driver);
    EXPECT_FALSE(driver.isVisible("concaveLens_Scale/Glasses"));
    driver.tap("Btn_Convex");
    driver.until("information_FarSight_Convex");
    EXPECT_TRUE(driver.isVisible("concaveLens_Scale/Glasses"));
}

// On a small tablet the name "식물" at the foot of the view of the plant on the board, blurred or sharp, stood 9 pixels
// high: the view shows the plant alone, as the eye sees it, and carries no words too small to read.
TEST(M231001078, ThePlantsViewOnTheBoardCarriesNoWordsTooSmall) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheNearSightedEye(driver);
    for (const char* view : {"convexPlantLensBlur", "concavePlantLensBlur"}) {
        const Ref<Renderer> board = driver.get<Renderer>(view);
        if (!driver.isVisible(view)) continue;
        const Shared<Texture> picture = board->material()->texture();
        const Rect ink = captionInk(*picture);
        const Bounds shown = board->bounds();
        const Vec3 top = Camera::main()->worldToScreen(shown.center + Vec3(0, shown.extents().y, 0));
        const Vec3 foot = Camera::main()->worldToScreen(shown.center - Vec3(0, shown.extents().y, 0));
        const float letters = ink.height * (top.y - foot.y) / picture->paintedSize().y / 0.9f;
        EXPECT_TRUE(ink.height == 0 || letters >= 12) << view << ": " << picture->caption << ", " << letters << " px";
    }
}

// With the far-sighted eye the plant starts near, and its view stood larger than the blackboard behind it, past the
// board's top: near or far, for either eye, no pixel of the view's pale plate shows above the board.
TEST(M231001078, TheBoardHoldsThePlantsViewNearAndFar) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        // Where the board's corners fall on the screen: the room stands turned, and the box round the board in the
        // world is larger than it.
        const auto board = [&] {
            const Ref<Renderer> shape = driver.get<Renderer>("Blackboard");
            const Bounds local = shape->localBounds();
            const Mat4 toWorld = shape->node().worldMatrix();
            Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
            for (const float x : {local.min().x, local.max().x}) {
                for (const float y : {local.min().y, local.max().y}) {
                    const Vec3 seen = Camera::main()->worldToScreen(toWorld.transformPoint(Vec3(x, y, local.max().z)));
                    low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
                    high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
                }
            }
            return Rect::between(low, high);
        };
        const auto expectOnTheBoard = [&](const char* view, const char* where) {
            driver.wait(0.2f);
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(view)) << where;
            const Rect on = board();
            const Bitmap shot = Display::screenshot();
            // The plate is all but white; the wall above the board stands in the room's grey light. Beside the board
            // and below it stand the lesson's white cards.
            int pale = 0, within = 0;
            for (int y = int(on.y) + 1; y < int(on.max().y) + 60; ++y) {
                for (int x = int(on.x) + 1; x < int(on.max().x) - 1; ++x) {
                    const Color pixel = shot.pixel(x, y);
                    if (std::min({pixel.r, pixel.g, pixel.b}) >= 0.85f) ++(y < int(on.max().y) ? within : pale);
                }
            }
            EXPECT_GT(within, 0) << where << ": the view is on the board";
            EXPECT_EQ(pale, 0) << where << ": pixels of the view above the board";
        };
        toTheNearSightedEye(driver);
        expectOnTheBoard("convexPlantLensBlur", "near-sighted, far");
        driver.tap("Btn_Near");
        expectOnTheBoard("convexPlantLensBlur", "near-sighted, near");
        backToTheFarSightedEye(driver);
        expectOnTheBoard("concavePlantLensBlur", "far-sighted, near");
        driver.tap("Btn_Convex");
        driver.until("information_FarSight_Convex");
        expectOnTheBoard("concavePlantLensBlur", "far-sighted, near, with the convex lens");
        driver.tap("Btn_Far");
        expectOnTheBoard("concavePlantLensBlur", "far-sighted, far");
    });
}

// On a wide phone the science room's back wall fills the view from side to side, in the experiments and in the lens
// mission, where the room ended short of both edges and the pale ground beyond stood in strips at the sides.
TEST(M231001078, TheRoomFillsAWidePhonesView) {
    onEachScreen({{2160, 1080}, {2400, 1080}}, [](Driver& driver, int width, int) {
        const auto expectTheWallAcross = [&](const char* where) {
            const std::optional<Rect> wall = Sight::screenArea(*driver.find("BackWall"));
            ASSERT_TRUE(wall) << where;
            EXPECT_LE(wall->x, 0) << where;
            EXPECT_GE(wall->x + wall->width, float(width)) << where;
        };
        findTheCard(driver);
        choose(driver, "subjectSelect", "Btn_Toggle_Eye");
        driver.until("lightSlider");
        expectTheWallAcross("the light experiment");
        driver.tap("Btn_Prev");
        driver.until("subjectSelect");
        choose(driver, "subjectSelect", "Btn_Toggle_Sight");
        driver.until("subjectSelect2");
        choose(driver, "subjectSelect2", "Btn_Toggle_Far");
        driver.until("mission");
        driver.tap("mission/Btn_Start");
        driver.until("information_FarSight_Normal");
        expectTheWallAcross("the lens mission");
    });
}

}  // namespace vq::app::m231001078
