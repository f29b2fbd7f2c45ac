#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/xr/desk.h"
#include "lessons/m21/m210001004/mirror.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001004 {

namespace {

void start(Driver& driver, const char* activity) {
    driver.launch("m210001004");
    driver.tap(activity);
    driver.marker("MirrorCard");
    driver.wait(0.5f);
}

/// Slides the named slider's handle to about that value, measuring first how far a pixel moves it (a slider on the
/// card is seen at a slant).
void slideTo(Driver& driver, const String& slider, float value) {
    const auto bar = driver.get<Slider>(slider);
    const String handle = slider + "/Handle Slide Area/Handle";
    const float before = bar->value();
    const float probe = before < 0.5f ? 20.0f : -20.0f;
    driver.stroke(handle, {Vec2(probe, 0)});
    const float perPixel = (bar->value() - before) / probe;
    ASSERT_GT(perPixel, 0);
    driver.stroke(handle, {Vec2((value - bar->value()) / perPixel, 0)});
    ASSERT_NEAR(bar->value(), std::clamp(value, bar->minValue(), bar->maxValue()), 0.03f);
}

bool touchable(Driver& driver, const char* button) { return driver.find(button)->get<Collider>()->enabled(); }

/// The share of the top three tenths of a figure's picture, as drawn now, that its warm face and hair paint, not the
/// mirror's grey and blue: red above blue by the margin, less for the image, which the glass and its tint cool; and
/// red above green by the second margin, where a skin is to stay a skin, not turn the green of a sickly face.
float headShare(Driver& driver, const String& figurePath, float margin = 0.25f, float overGreen = -1.0f) {
    const Ref<Renderer> figure = driver.find(figurePath)->get<Renderer>();
    driver.step();
    const Bitmap shot = Display::screenshot();
    int warm = 0, all = 0;
    for (const DrawnShape& shape : DrawnRecord::of(*figure)) {
        if (shape.inTexture) continue;
        for (int y = int(shape.area.max().y - shape.area.height * 0.3f); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x, ++all) {
                const Color pixel = shot.pixel(x, y);
                warm += pixel.r > pixel.b + margin && pixel.r > pixel.g + overGreen;
            }
        }
    }
    return all ? float(warm) / float(all) : 0.0f;
}

}  // namespace

TEST(M210001004, EachMirrorChangesThenTheSliderMovesTheCharacterAndItsImage) {
    Driver driver;
    start(driver, "Btn_Act1");
    const auto manager = driver.get<Manager_m210001004>();
    EXPECT_EQ(manager->currentMirror(), 1);
    EXPECT_TRUE(driver.isVisible("PlaneLens"));

    driver.tap("Btn_Concave");
    // During the change the buttons are dead and the character is away.
    EXPECT_FALSE(touchable(driver, "Btn_Plane"));
    EXPECT_FALSE(driver.isVisible("DistanceSlider"));
    EXPECT_FALSE(driver.isVisible("DistancePanel")) << "the bar's panel goes with it, not left with its two ends";
    EXPECT_FALSE(driver.isVisible("ConcaveCharacter"));
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("DistanceSlider"));
    EXPECT_TRUE(touchable(driver, "Btn_Plane"));
    EXPECT_TRUE(driver.isVisible("ConcaveCharacter"));
    EXPECT_TRUE(driver.isVisible("ScrollGuide"));
    EXPECT_TRUE(driver.isVisible("CurveLens"));
    const Ref<Node> image = driver.find("ConcaveCharacter");
    EXPECT_NEAR(image->localScale().x, 1.8f, 1e-4f);
    EXPECT_NEAR(image->localPosition().y, -1, 1e-4f);

    // The first touch of the slider opens the explanation that then follows it.
    slideTo(driver, "DistanceSlider", 0.2f);
    EXPECT_TRUE(manager->isScrolling());
    EXPECT_FALSE(driver.isVisible("ScrollGuide"));
    EXPECT_TRUE(driver.isVisible("ConcavePopup"));
    EXPECT_TRUE(driver.isVisible("ConcaveScale1"));
    const float v = driver.get<Slider>("DistanceSlider")->value();
    EXPECT_NEAR(image->localScale().x, 1.8f - 2.5f * v, 1e-3f);
    EXPECT_NEAR(driver.find("Stage1/MirrorRig/Walker/Character")->localPosition().z, 0.8f + 0.9f * v, 1e-3f);
    slideTo(driver, "DistanceSlider", 0.7f);
    EXPECT_FALSE(driver.isVisible("ConcaveScale1"));
    EXPECT_TRUE(driver.isVisible("ConcaveScale2"));
    EXPECT_FLOAT_EQ(image->localScale().x, 1);
    driver.tap("Btn_ConcaveClose");
    EXPECT_FALSE(driver.isVisible("ConcavePopup"));

    // The convex mirror places the camera; its explanation waits for a touch as well.
    driver.tap("Btn_Convex");
    driver.wait(1);
    const Ref<Node> camera = driver.find("Camera1");
    EXPECT_NEAR(camera->localPosition().z, 2.0f, 1e-4f);
    EXPECT_FALSE(driver.isVisible("ConvexPopup"));
    slideTo(driver, "DistanceSlider", 0.5f);
    EXPECT_TRUE(driver.isVisible("ConvexPopup"));
    // The concave mirror leaves the camera where the convex one put it.
    driver.tap("Btn_Concave");
    driver.wait(1);
    EXPECT_NEAR(camera->localPosition().z, 2.0f, 1e-4f);
    EXPECT_FALSE(driver.isVisible("ConcavePopup"));
    driver.tap("Btn_Plane");
    driver.wait(1);
    EXPECT_NEAR(camera->localPosition().z, 2.337f, 1e-4f);
    EXPECT_TRUE(driver.isVisible("PlaneLens"));
    EXPECT_FALSE(driver.isVisible("CurveLens"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001004, BackToTheTitleDuringAChangeOfMirrorLeavesTheMirrorScreenWholeForTheReturn) {
    Driver driver;
    start(driver, "Btn_Act1");
    const struct {
        const char* button;
        const char* lens;
        const char* otherLens;
    } changes[] = {{"Btn_Concave", "CurveLens", "PlaneLens"},
                   {"Btn_Plane", "PlaneLens", "CurveLens"},
                   {"Btn_Convex", "CurveLens", "PlaneLens"}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.button);
        driver.tap(change.button);
        driver.wait(0.2f);
        driver.tap("Btn_Home1");
        driver.wait(1);
        driver.tap("Btn_Act1");
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("DistanceSlider"));
        EXPECT_TRUE(driver.isVisible("Stage1/MirrorRig/Walker/Character"));
        EXPECT_TRUE(driver.isVisible(change.lens));
        EXPECT_FALSE(driver.isVisible(change.otherLens));
        EXPECT_NEAR(driver.find(change.lens)->localScale().y, 1, 1e-4f);
        EXPECT_TRUE(touchable(driver, "Btn_Concave"));
        slideTo(driver, "DistanceSlider", 0.5f);
    }
}

TEST(M210001004, ThePlaneDemonstrationsRevealTheirPicturesAndACurvedMirrorStopsThem) {
    Driver driver;
    start(driver, "Btn_Act1");
    driver.tap("Btn_PlaneInfo");
    EXPECT_TRUE(driver.isVisible("PlanePopup"));
    driver.tap("Btn_Size");
    EXPECT_FALSE(touchable(driver, "Btn_Position"));
    driver.wait(1.1f);
    EXPECT_TRUE(driver.isVisible("ScaleImg_0"));
    EXPECT_FALSE(driver.isVisible("ScaleImg_1"));
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("ScaleImg_2"));
    driver.wait(2);
    EXPECT_TRUE(touchable(driver, "Btn_Position"));

    // The plane button leaves the demonstration running.
    driver.tap("Btn_Position");
    driver.wait(1.1f);
    EXPECT_FALSE(driver.isVisible("ScaleImg_0"));
    EXPECT_TRUE(driver.isVisible("PositionImg_0"));
    driver.tap("Btn_Plane");
    EXPECT_TRUE(driver.isVisible("PlanePopup"));
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("PositionImg_1"));

    // A curved mirror closes the popup and stops the demonstration part-way.
    driver.wait(1);
    driver.tap("Btn_Convex");
    EXPECT_FALSE(driver.isVisible("PlanePopup"));
    driver.wait(5);
    EXPECT_FALSE(touchable(driver, "Btn_Size"));
    // Opening the popup again, before the plane mirror, gives its buttons back.
    driver.tap("Btn_Plane");
    driver.untilUsable("Btn_PlaneInfo");
    driver.tap("Btn_PlaneInfo");
    EXPECT_TRUE(touchable(driver, "Btn_Size"));
    EXPECT_TRUE(touchable(driver, "Btn_Position"));
    EXPECT_FALSE(driver.isVisible("PositionImg_0"));
    driver.tap("Btn_PlaneClose");
    EXPECT_FALSE(driver.isVisible("PlanePopup"));
}

TEST(M210001004, BackToTheTitleWhileADiagramsMirrorComesInShowsThatDiagramOnTheReturn) {
    Driver driver;
    start(driver, "Btn_Act2");
    const char* buttons[] = {"Btn_D_Concave", "Btn_D_Plane", "Btn_D_Convex"};
    for (int mirror = 0; mirror < 3; ++mirror) {
        SCOPED_TRACE(buttons[mirror]);
        driver.tap(buttons[mirror]);
        driver.wait(0.2f);
        driver.tap("Btn_Home2");
        driver.wait(1);
        driver.tap("Btn_Act2");
        driver.wait(1);
        const String index = formatText("{0}", mirror);
        EXPECT_TRUE(driver.find("View_" + index)->active());
        EXPECT_TRUE(driver.isVisible("Picture_" + index));
        EXPECT_TRUE(driver.isVisible("DiagramTexture"));
    }
}

TEST(M210001004, TheRayDiagramsFollowTheSliderAndTheirSwitches) {
    Driver driver;
    start(driver, "Btn_Act2");
    const auto manager = driver.get<Manager2_m210001004>();
    // Nothing is explained before a mirror is chosen.
    driver.tap("Btn_Explain");
    EXPECT_FALSE(driver.isVisible("ExplainPress"));
    EXPECT_EQ(manager->currentMirror(), -1);

    driver.tap("Btn_D_Concave");
    EXPECT_TRUE(driver.isVisible("Guide_0"));
    EXPECT_FALSE(manager->isShowingMirror());
    driver.wait(1);
    ASSERT_TRUE(manager->isShowingMirror());
    EXPECT_TRUE(driver.find("View_0")->active());
    EXPECT_TRUE(driver.isVisible("CurvatureUI"));
    // Rays start switched off: only the character and its image show.
    EXPECT_TRUE(driver.isVisible("Picture_0"));
    EXPECT_FALSE(driver.isVisible("Line0"));
    EXPECT_FALSE(driver.isVisible("Focus_0"));
    EXPECT_FALSE(driver.isVisible("DotParentB"));

    driver.tap("Btn_LineOn");
    EXPECT_TRUE(driver.isVisible("Line0"));
    EXPECT_TRUE(driver.isVisible("LineR"));
    EXPECT_TRUE(driver.isVisible("Focus_0"));
    EXPECT_TRUE(driver.isVisible("DotParent"));
    EXPECT_TRUE(driver.isVisible("DotParentB"));
    EXPECT_TRUE(driver.isVisible("OnMirror_0"));
    // The extension behind the mirror is longer than a chain: its last piece ends short of it.
    const auto& chain = manager->chain(2);
    const Vec3 m = driver.find("Hit_0")->position(), f = driver.find("Focus_0")->position();
    const Vec3 far = m + (m - f).normalized() * 25;
    EXPECT_TRUE(chain.last()->node().active());
    EXPECT_GT((chain.last()->points[1] - far).length(), 0.1f);
    EXPECT_NEAR((chain.last()->points[1] - m).length(), 0.2f * 30, 1e-3f);

    // Between 0.33 and 0.48 neither the extensions nor the image on the mirror show.
    slideTo(driver, "DiagramSlider", 0.4f);
    EXPECT_FALSE(driver.isVisible("DotParentB"));
    EXPECT_FALSE(driver.isVisible("OnMirror_0"));
    slideTo(driver, "DiagramSlider", 0.7f);
    EXPECT_TRUE(driver.isVisible("OnMirror_0"));

    // With the images off the first chain goes too.
    driver.tap("Btn_D_Plane");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Image_1"));
    EXPECT_TRUE(driver.isVisible("DotParent"));
    EXPECT_TRUE(driver.isVisible("DotParent1"));
    driver.tap("Btn_IllusionOff");
    EXPECT_FALSE(driver.isVisible("DotParent"));
    EXPECT_TRUE(driver.isVisible("DotParent1"));
    EXPECT_FALSE(driver.find("Picture_1")->get<MeshRenderer>()->enabled());
    driver.tap("Btn_IllusionOn");
    EXPECT_TRUE(driver.find("Picture_1")->get<MeshRenderer>()->enabled());
    const float v = driver.get<Slider>("DiagramSlider")->value();
    EXPECT_NEAR(driver.find("Image_1")->localPosition().z, 36 + 567 * v, 1e-2f);

    // The convex slider cannot stay below 0.16.
    driver.tap("Btn_D_Convex");
    driver.wait(1);
    driver.stroke("DiagramSlider/Handle Slide Area/Handle", {Vec2(-600, 0)});
    EXPECT_NEAR(driver.get<Slider>("DiagramSlider")->value(), 0.16f, 1e-4f);
    EXPECT_TRUE(driver.isVisible("Image_2"));

    // The explanation opens with its narration and closes from its button or the explain button.
    driver.tap("Btn_Explain");
    EXPECT_TRUE(driver.isVisible("Explain_2"));
    EXPECT_TRUE(driver.get<AudioSource>("Narration")->isPlaying());
    driver.tap("Btn_Explain");
    EXPECT_FALSE(driver.isVisible("Explain_2"));
    EXPECT_FALSE(driver.get<AudioSource>("Narration")->isPlaying());

    driver.tap("Btn_LineOff");
    EXPECT_FALSE(driver.isVisible("Line0"));
    EXPECT_FALSE(driver.isVisible("Focus_2"));

    // Without the card the screen slider moves the diagram.
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ScreenSlider"));
    slideTo(driver, "ScreenSlider", 0.8f);
    EXPECT_NEAR(driver.get<Slider>("DiagramSlider")->value(), driver.get<Slider>("ScreenSlider")->value(), 1e-4f);

    driver.tap("Btn_Home2");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The way to the plane mirror's popup is offered before the plane mirror alone, the first: a curved mirror takes it
// away with the popup, and the plane mirror brings it back, where it stayed in its corner before the curved mirrors,
// opening the plane mirror's popup over their own explanations.
TEST(M210001004, TheWayToThePlaneMirrorsPopupStandsBeforeThePlaneMirrorOnly) {
    Driver driver;
    start(driver, "Btn_Act1");
    EXPECT_TRUE(driver.isVisible("Btn_PlaneInfo"));
    for (const String mirror : {"Convex", "Concave", "Plane", "Concave"}) {
        driver.tap("Btn_" + mirror);
        driver.wait(1);
        EXPECT_EQ(driver.isVisible("Btn_PlaneInfo"), mirror == "Plane") << mirror;
        if (mirror == "Plane") driver.tap("Btn_PlaneInfo");
        EXPECT_EQ(driver.isVisible("PlanePopup"), mirror == "Plane") << mirror;
    }
}

// From 4:3 to 21:9 the mirror's view from behind the person stands below the way back to the start in the corner
// above it, whose foot lay over the view's top edge on a wide phone.
TEST(M210001004, TheViewFromBehindStandsBelowTheWayBack) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, "Btn_Act1");
        const Rect view = *Sight::screenArea(*driver.find("MirrorView"));
        const Rect back = *Sight::screenArea(*driver.find("Btn_Home1"));
        EXPECT_GE(back.y, view.y + view.height + 4) << width << " x " << height;
    }
}

// Standing nearest, the person before each mirror shows whole, head and all, where before the plane mirror's backing
// hid the head of the cut-out, which leans back as the card is seen from above.
TEST(M210001004, ThePersonNearestTheMirrorShowsItsHead) {
    Driver driver;
    start(driver, "Btn_Act1");
    const String figure = "Stage1/MirrorRig/Walker/Character/Figure";
    EXPECT_GT(headShare(driver, figure), 0.04f) << "at the start";
    for (const char* mirror : {"Btn_Concave", "Btn_Convex", "Btn_Plane"}) {
        driver.tap(mirror);
        driver.wait(1);
        EXPECT_GT(headShare(driver, figure), 0.04f) << mirror;
    }
}

// Before the plane and the convex mirror the image stands as each shows it, where after the concave mirror it kept the
// size and the height that the concave mirror last gave it: enlarged and lowered in the plane mirror and the convex
// one.
TEST(M210001004, OnlyTheConcaveMirrorResizesTheImage) {
    Driver driver;
    start(driver, "Btn_Act1");
    const Ref<Node> image = driver.find("ConcaveCharacter");
    const Vec3 planeAt = image->localPosition(), planeScale = image->localScale();
    for (const char* mirror : {"Btn_Plane", "Btn_Convex"}) {
        driver.tap("Btn_Concave");
        driver.wait(1);
        slideTo(driver, "DistanceSlider", 0.15f);
        ASSERT_GT(image->localScale().x, 1.4f);
        driver.tap(mirror);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("ConcaveCharacter")) << mirror;
        const bool plane = String(mirror) == "Btn_Plane";
        EXPECT_FLOAT_EQ(image->localScale().x, plane ? planeScale.x : 1) << mirror;
        EXPECT_NEAR(image->localPosition().y, plane ? planeAt.y : 0, 1e-4f) << mirror;
        EXPECT_NEAR(image->localPosition().z, planeAt.z, 1e-4f) << mirror;
    }
}

// The plane mirror's image stands as tall as the person and level with them, as its popup tells (both 160 cm), at the
// start and back from the curved mirrors, where it stood a quarter smaller with its feet halfway up the glass; the
// convex mirror's stays smaller.
TEST(M210001004, ThePlaneMirrorsImageIsAsTallAsThePerson) {
    Driver driver;
    start(driver, "Btn_Act1");
    // In the mirror's own frame, upright on the card whichever way the card lies
    const Mat4 toRig = driver.find("Stage1/MirrorRig")->worldMatrix().inverse();
    const auto box = [&](const char* figure) {
        const Ref<Renderer> model = driver.find(figure)->get<Renderer>();
        return model->localBounds().transformed(toRig * model->node().worldMatrix());
    };
    const auto expectEqual = [&](const char* when) {
        const Bounds person = box("Walker/Character/Figure"), image = box("ConcaveCharacter/Figure");
        EXPECT_NEAR(image.size.y, person.size.y, person.size.y * 0.02f) << when;
        EXPECT_NEAR(image.min().y, person.min().y, person.size.y * 0.02f) << when;
    };
    expectEqual("at the start");
    driver.tap("Btn_Convex");
    driver.wait(1);
    EXPECT_LT(box("ConcaveCharacter/Figure").size.y, box("Walker/Character/Figure").size.y * 0.9f);
    driver.tap("Btn_Concave");
    driver.wait(1);
    driver.tap("Btn_Plane");
    driver.wait(1);
    expectEqual("back from the curved mirrors");
}

// The image stands in the plane mirror as in the curved ones, seen through the glass within its frame, where the
// plane mirror's solid backing hid it whole and the mirror stood empty behind the person.
TEST(M210001004, ThePlaneMirrorShowsTheImage) {
    Driver driver;
    start(driver, "Btn_Act1");
    const String image = "ConcaveCharacter/Figure";
    EXPECT_GT(headShare(driver, image, 0.15f), 0.04f) << "at the start";
    for (const char* mirror : {"Btn_Convex", "Btn_Plane"}) {
        driver.tap(mirror);
        driver.wait(1);
        EXPECT_GT(headShare(driver, image, 0.15f), 0.04f) << mirror;
    }
}

// The image in each mirror keeps the person's warm face, only a little cooled by the glass, where the mirror's blue
// tint turned its skin olive green, a sickly stranger's face beside the person's.
TEST(M210001004, TheImageHasThePersonsFace) {
    Driver driver;
    start(driver, "Btn_Act1");
    const String image = "ConcaveCharacter/Figure";
    for (const char* mirror : {"Btn_Plane", "Btn_Concave", "Btn_Convex"}) {
        driver.tap(mirror);
        driver.wait(1);
        EXPECT_GT(headShare(driver, image, 0.15f, 0.03f), 0.04f) << mirror;
    }
}

// The view from behind the person comes with the mirror once the card is found, as before it the card showed a blank
// picture; it stays when the card is taken away, with the mirror left before the camera.
TEST(M210001004, TheViewFromBehindComesWithTheMirror) {
    Driver driver;
    driver.launch("m210001004");
    driver.tap("Btn_Act1");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Plane"));
    EXPECT_FALSE(driver.isVisible("MirrorView")) << "a blank picture before the card is found";
    driver.marker("MirrorCard");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MirrorView"));
    EXPECT_TRUE(driver.isVisible("MirrorViewTexture"));
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MirrorView"));
}

// The view from behind the person shows them whole, hair and all, before each mirror, and the mirror's frame whole
// round them, where the convex mirror's nearer camera cut the top of the head off at the picture's edge, and then the
// top of the convex mirror's ring.
TEST(M210001004, TheViewFromBehindShowsThePersonAndTheMirrorWhole) {
    Driver driver;
    start(driver, "Btn_Act1");
    const String rig = "Stage1/MirrorRig/";
    const std::pair<const char*, std::vector<String>> mirrors[] = {
        {"Btn_Concave", {"CurveLens/Rim"}},
        {"Btn_Convex", {"CurveLens/Rim"}},
        {"Btn_Plane",
         {"PlaneLens/Border/Top", "PlaneLens/Border/Bottom", "PlaneLens/Border/Left", "PlaneLens/Border/Right"}}};
    for (const auto& [mirror, frame] : mirrors) {
        driver.tap(mirror);
        driver.wait(1);
        driver.step();
        std::vector<String> parts = frame;
        parts.push_back("Walker/Character/Figure");
        for (const String& part : parts) {
            int seen = 0;
            for (const DrawnShape& shape : DrawnRecord::of(*driver.find(rig + part)->get<Renderer>())) {
                if (!shape.inTexture) continue;
                ++seen;
                EXPECT_LE(shape.whole.max().y, shape.picture.max().y - 4) << mirror << " " << part;
                EXPECT_GE(shape.whole.y, shape.picture.y) << mirror << " " << part;
                EXPECT_GE(shape.whole.x, shape.picture.x) << mirror << " " << part;
                EXPECT_LE(shape.whole.max().x, shape.picture.max().x) << mirror << " " << part;
            }
            EXPECT_GT(seen, 0) << mirror << " " << part;
        }
    }
}

// Standing before the mirrors without the card, the pupil is asked for it, where the table lay bare with only the
// mirror buttons; the request stays clear of what those buttons bring meanwhile, from a 4:3 tablet to a wide phone.
// Once found, the mirror stays before the camera without the card, and the request does not come back.
TEST(M210001004, TheFirstActivityAsksForTheCardUntilItIsFound) {
    onEachScreen({{1600, 1000}, {2340, 1080}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m210001004");
        EXPECT_FALSE(driver.isVisible("거울 카드를 비춰 주세요")) << "not over the title";
        driver.tap("Btn_Act1");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("거울 카드를 비춰 주세요"));
        driver.tap("Btn_PlaneInfo");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("PlanePopup"));
        EXPECT_TRUE(driver.isVisible("거울 카드를 비춰 주세요"));
        driver.tap("Btn_PlaneClose");
        driver.tap("Btn_Concave");
        driver.marker("MirrorCard");
        driver.wait(1.5f);
        EXPECT_TRUE(driver.isVisible("ScrollGuide"));
        EXPECT_FALSE(driver.isVisible("거울 카드를 비춰 주세요"));
        driver.marker("-");
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible("거울 카드를 비춰 주세요"));
        EXPECT_TRUE(driver.isVisible("CurveLens"));
        driver.tap("Btn_Home1");
        driver.tap("Btn_Act2");
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible("거울 카드를 비춰 주세요"));
    });
}

// With the card away the slider shows on the screen under the diagram; from 4:3 to 21:9 each mirror's explanation
// stands between them, clear of both and of the buttons at the sides, where it covered the slider.
TEST(M210001004, TheExplanationLeavesTheScreensSliderAndTheDiagramFree) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m210001004");
        driver.tap("Btn_Act2");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("ScreenSlider"));
        for (int mirror = 0; mirror < 3; ++mirror) {
            driver.tap(formatText("Btn_D_{0}", std::array{"Concave", "Plane", "Convex"}[mirror]));
            driver.wait(1);
            driver.tap("Btn_Explain");
            const String panel = formatText("Explain_{0}", mirror);
            ASSERT_TRUE(driver.isVisible(panel));
            const Rect area = *Sight::screenArea(*driver.find(panel));
            for (const char* other : {"ScreenSlider", "DiagramScreen", "Switches", "DiagramMirrors", "CurvatureUI"}) {
                if (!driver.isVisible(other)) continue;
                EXPECT_FALSE(Sight::screenArea(*driver.find(other))->overlaps(area))
                    << panel << " over " << other << " at " << width << " x " << height;
            }
            driver.tap(formatText("Btn_Explain{0}Close", mirror));
            EXPECT_FALSE(driver.isVisible(panel));
        }
    }
}

// With the card away the slider under the diagram stands on the screen whole, its handle above the strip of number
// keys that the desktop lays along the foot of the picture, where the handle lay half over its words and all but
// touched the screen's lower edge.
TEST(M210001004, TheScreensSliderStandsAboveTheFootOfTheScreen) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001004");
        driver.tap("Btn_Act2");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("ScreenSlider"));
        ASSERT_FALSE(Desk::hint().empty());
        slideTo(driver, "ScreenSlider", 0.5f);
        const Rect handle = *Sight::screenArea(*driver.find("ScreenSlider/Handle Slide Area/Handle"));  // y up
        EXPECT_GT(handle.y, Desk::hintHeight(float(height))) << width << " x " << height;
    }
}

// Before the diagrams one slider moves the person at a time: the card's while the card is seen, the screen's while it
// is away, where the card's stayed floating before the camera over the bare table beside the screen's, seen edge on.
TEST(M210001004, TheDiagramsSliderIsTheCardsOrTheScreensNeverBoth) {
    onEachScreen({{1024, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m210001004");
        driver.tap("Btn_Act2");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("ScreenSlider"));
        EXPECT_FALSE(driver.isVisible("DiagramSlider"));
        for (int round = 0; round < 2; ++round) {
            driver.marker("MirrorCard");
            driver.wait(1);
            EXPECT_TRUE(driver.isVisible("DiagramSlider"));
            EXPECT_FALSE(driver.isVisible("ScreenSlider"));
            driver.tap("Btn_D_Plane");
            driver.marker("-");
            driver.wait(1);
            EXPECT_TRUE(driver.isVisible("ScreenSlider"));
            EXPECT_FALSE(driver.isVisible("DiagramSlider")) << "round " << round;
            slideTo(driver, "ScreenSlider", 0.7f);
            EXPECT_NEAR(driver.get<Slider>("DiagramSlider")->value(), 0.7f, 0.05f);
        }
    });
}

TEST(M210001004, FarFromTheConcaveMirrorTheImageStandsUpsideDownInTheGlass) {
    Driver driver;
    start(driver, "Btn_Act1");
    driver.tap("Btn_Concave");
    driver.wait(1);
    const Ref<Node> rig = driver.find("Stage1/MirrorRig");
    const Ref<Node> image = driver.find("ConcaveCharacter");
    const auto upright = [&] { return dot(image->up(), rig->up()) > 0.9f; };
    const auto upsideDown = [&] { return dot(image->up(), rig->up()) < -0.9f; };

    slideTo(driver, "DistanceSlider", 0.2f);
    EXPECT_TRUE(upright()) << "near, the enlarged image stands upright";
    slideTo(driver, "DistanceSlider", 0.7f);
    EXPECT_TRUE(upsideDown()) << "far, the caption says the image stands upside down: so does the image";
    driver.step();
    const Rect seen = *Sight::screenArea(*driver.find("ConcaveCharacter/Figure"));
    const Rect glass = *Sight::screenArea(*driver.find("CurveLens/Dish"));
    EXPECT_EQ(glass.intersection(seen), seen) << "the image lies within the mirror, not over its rim";
    slideTo(driver, "DistanceSlider", 0.1f);
    EXPECT_TRUE(upright()) << "back near, it stands up again";

    // A mirror chosen after it shows its image upright.
    slideTo(driver, "DistanceSlider", 0.9f);
    driver.tap("Btn_ConcaveClose");
    for (const char* mirror : {"Btn_Plane", "Btn_Convex"}) {
        driver.tap(mirror);
        driver.wait(1);
        EXPECT_TRUE(upright()) << mirror;
    }
}

}  // namespace vq::app::m210001004
