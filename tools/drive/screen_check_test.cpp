#include "tools/drive/screen_check.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/drawn_record.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

String faults() {
    Sight::lookAgain();
    return join(ScreenCheck::faults(true), "\n");
}

/// Where the named node's picture or text was last drawn on the screen.
template <class Drawn>
Rect drawnArea(const char* name) {
    return DrawnRecord::of(*findNode(name)->get<Drawn>()).front().area;
}

Rect area(const char* name) { return drawnArea<Image>(name); }
Rect box(const char* name) { return drawnArea<Text>(name); }

/// Whether two areas overlap by more than `slack` each way.
/// An eye at standing height and, 3 m ahead, a sign whose letters stand 2 px high: a fault wherever it is seen.
const String smallSignAhead = R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- Sign:
    use: theme/world_canvas
    position: [0, 1.6, 3]
    size: [400, 30]
    scale: 0.001
    children:
      - Text: {use: theme/label, text: 작은 글씨, fontSize: 10, anchor: fill}
)";

/// Shows the loaded scene in the viewer, as a pupil who chooses it does.
void enterTheViewer(Driver& driver) {
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    driver.step();
}

bool meet(const Rect& a, const Rect& b, float slack = 0) {
    const Rect both = a.intersection(b);
    return both.width > slack && both.height > slack;
}

/// How much of the first area the second covers.
float shareUnder(const Rect& under, const Rect& over) {
    const Rect both = under.intersection(over);
    return both.width * both.height / (under.width * under.height);
}

/// The screen is clean until the panel moves by `by` over more of the button, which then lies half under it.
void expectHalfUnderOnceMoved(Driver& driver, const char* button, const char* panel, Vec3 by, const char* before = "") {
    EXPECT_THAT(faults(), IsEmpty()) << before;
    driver.find(panel)->setLocalPosition(driver.find(panel)->localPosition() + by);
    EXPECT_THAT(faults(), HasSubstr(String("the button UI/") + button + " lies half under UI/" + panel));
}

TEST(Seeing, OnlyWhatTheRendererDrewAndNothingPaintedOverCounts) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Can: {shape: cylinder}
- UI:
    Canvas: {}
    children:
      - Fact: {use: theme/label, text: 물의 온도, anchor: top, size: [300, 60], offset: [0, -80]}
      - Blank: {use: theme/label, text: "", anchor: top, size: [300, 60], offset: [0, -80]}
      - Cover: {anchor: top, size: [400, 120], offset: [0, -80], Image: {color: "#20304a"}}
)");
    EXPECT_TRUE(driver.isVisible("Can"));
    EXPECT_FALSE(driver.isVisible("Blank")) << "an empty text paints nothing";
    EXPECT_FALSE(driver.isVisible("Fact"));
    EXPECT_THAT(Sight::whyHidden(*driver.find("Fact")), HasSubstr("hidden under UI/Cover"));
    EXPECT_EQ(driver.text("UI"), "");

    driver.get<Image>("Cover")->color.a = 0.5f;
    EXPECT_TRUE(driver.isVisible("Fact")) << "seen through a panel that is not opaque";
    driver.find("Cover")->hide();
    EXPECT_EQ(driver.text("UI"), "물의 온도");
}

TEST(Seeing, AButtonCountsOnceItHasFadedIn) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    children:
      - Menu: {CanvasGroup: {alpha: 0}, children: [{Go: {use: theme/button, text: 시작}}]}
)");
    tween::fade(*driver.get<CanvasGroup>("Menu"), 1, 1);
    driver.step();
    EXPECT_TRUE(driver.isVisible("Go")) << "already drawn, faintly";
    driver.until("Go");
    EXPECT_GE(driver.get<CanvasGroup>("Menu")->alpha(), 0.99f);
    EXPECT_GT(Time::now(), 0.8f);
}

/// A shape less than two pixels across, as a text while it grows from nothing, is hidden only by what lies over it, not
/// by any solid panel drawn after it elsewhere on the screen.
TEST(Seeing, WhatIsDrawnSmallerThanTwoPixelsIsHiddenOnlyUnderWhatLiesOverIt) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    children:
      - Sub: {use: theme/label, text: 급여 +300p, fontSize: 22, anchor: center, size: [160, 36], scale: 0.06}
      - Corner: {anchor: top-right, size: [70, 70], offset: [-40, -40], Image: {color: "#20304a"}}
      - Over: {anchor: center, size: [40, 40], active: false, Image: {color: "#20304a"}}
)");
    Sight::lookAgain();
    ASSERT_LT(box("Sub").height, 2);
    EXPECT_TRUE(driver.isVisible("Sub")) << Sight::whyHidden(*driver.find("Sub"));
    driver.find("Over")->show();
    EXPECT_THAT(Sight::whyHidden(*driver.find("Sub")), HasSubstr("hidden under UI/Over"));
}

/// A panel hides what lies under its card: not what lies under its soft shadow alone, nor within a clear frame; and a
/// card of the same size over it hides a panel whose own shadow reaches past that card.
TEST(Seeing, APanelHidesWhatLiesUnderItsCardAlone) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    children:
      - Note: {use: theme/label, text: 석회 동굴, fontSize: 14, anchor: center, size: [200, 20], offset: [0, -92]}
      - Panel: {use: theme/panel, anchor: center, size: [300, 160]}
      - Answer: {use: theme/label, text: 아니요, anchor: center, size: [200, 40], offset: [400, -200]}
      - Ring: {anchor: center, size: [220, 60], offset: [400, -200], Image: {color: clear, radius: 28, border: 5, borderColor: "#c9184a"}}
      - Under: {use: theme/panel, anchor: center, size: [200, 100], offset: [-400, 200]}
      - Over: {use: theme/panel, anchor: center, size: [200, 100], offset: [-400, 200]}
)");
    Sight::lookAgain();
    ASSERT_GT(shareUnder(box("Note"), area("Panel")), 0.999f) << "it lies within the shadow's reach";
    EXPECT_TRUE(driver.isVisible("Note")) << Sight::whyHidden(*driver.find("Note"));
    EXPECT_TRUE(driver.isVisible("Answer")) << Sight::whyHidden(*driver.find("Answer"));
    EXPECT_THAT(Sight::whyHidden(*driver.find("Under")), HasSubstr("hidden under UI/Over"));
    driver.get<UiRect>("Note")->setAnchoredPosition(Vec2(0, -60));
    EXPECT_THAT(Sight::whyHidden(*driver.find("Note")), HasSubstr("hidden under UI/Panel"));
}

/// A picture over the whole screen hides what was drawn before it only while nothing of it lets anything through.
TEST(Seeing, AFadeOverTheWholeScreenHidesAllOnlyAtItsDarkest) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -6]}
- Can: {shape: cylinder}
- UI:
    Canvas: {}
    children: [{Go: {use: theme/button, text: 시작, anchor: center, size: [240, 80]}}]
- Fading:
    Canvas: {sortingOrder: 5}
    CanvasGroup: {}
    children: [{Fade: {anchor: fill, margin: -40, Image: {color: black, raycastTarget: false}}}]
)");
    EXPECT_FALSE(driver.isVisible("Go"));
    EXPECT_FALSE(driver.isVisible("Can")) << "a model is hidden as well as a canvas";
    EXPECT_EQ(Sight::whyHidden(*driver.find("Go")), "lies under the opaque Fading/Fade");
    EXPECT_THAT(driver.tree(), Not(HasSubstr("Go")));
    try {
        driver.tap("Go");
        ADD_FAILURE() << "tapped under the fade";
    } catch (const OutOfReach& refused) {
        EXPECT_THAT(refused.what(), HasSubstr("lies under the opaque Fading/Fade"));
    }

    const Ref<Image> fade = driver.get<Image>("Fade");
    fade->color.a = 0.99f;
    EXPECT_TRUE(driver.isVisible("Go")) << "a fade on its way hides nothing";
    EXPECT_TRUE(driver.isVisible("Can"));
    fade->color.a = 1;
    driver.get<CanvasGroup>("Fading")->setAlpha(0.99f);
    EXPECT_TRUE(driver.isVisible("Go")) << "nor one that a group fades";

    driver.get<CanvasGroup>("Fading")->setAlpha(1);
    UiRect& half = UiRect::of(*driver.find("Fade"));
    half.setAnchorMax(Vec2(0.5f, 1));
    half.setOffsetMax(Vec2::zero);
    EXPECT_TRUE(driver.isVisible("Go")) << "half the button shows beside a cover of half the screen";
    EXPECT_TRUE(driver.isVisible("Can"));
}

TEST(Seeing, InTheViewerAFadeInOneEyeLeavesTheOtherEyeSeeing) {
    Driver driver;
    driver.scene(R"(
- LeftEye: {tag: MainCamera, Camera: {eye: Left}}
- RightEye: {Camera: {eye: Right}}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    position: [0, 0, 6]
    children: [{Go: {use: theme/button, text: 다음, anchor: fill}}]
- Fading:
    Canvas: {mode: Camera, camera: LeftEye, planeDistance: 1, alwaysOnTop: true}
    children: [{Fade: {anchor: fill, margin: -40, Image: {color: black, raycastTarget: false}}}]
)");
    enterTheViewer(driver);
    const auto eyesShowing = [&] {
        Sight::lookAgain();
        String eyes;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>("Go"))) {
            if (!DrawnRecord::opaqueCoverOf(shape)) eyes += shape.eye == Eye::Left ? "left " : "right ";
        }
        return eyes;
    };
    EXPECT_EQ(eyesShowing(), "right ");
    EXPECT_TRUE(driver.isVisible("Go"));
    driver.find("Fading")->get<Canvas>()->camera = driver.get<Camera>("RightEye");
    EXPECT_EQ(eyesShowing(), "left ");
    driver.find("Fading")->get<Canvas>()->camera = driver.get<Camera>("LeftEye");
    driver.find("RightEye")->hide();
    EXPECT_FALSE(driver.isVisible("Go")) << "the one eye left shows it under the fade";
}

/// A floor that runs from behind the eye far ahead, as a mat on a world canvas and as a model; a wall wholly behind the
/// eye, and a speck before it but nearer than the camera's near plane; a sign ahead.
const String floorsBehindAndAhead = R"(
- Camera: {tag: MainCamera, Camera: {}}
- Mat:
    Canvas: {mode: World}
    size: [400, 400]
    scale: 1
    position: [0, -1, 0]
    rotation: [90, 0, 0]
    children: [{Face: {anchor: fill, Image: {color: "#406080"}}}]
- Floor: {shape: quad, size: [400, 400, 1], position: [0, -1, 0], rotation: [90, 0, 0], collider: box}
- Behind: {shape: quad, size: [2, 2, 1], position: [0, 0, -5]}
- Speck: {shape: quad, size: [0.01, 0.01, 1], position: [0, 0, 0.05]}
- Ahead: {shape: quad, size: [2, 2, 1], position: [0, 0, 5]}
- Aside:
    Canvas: {mode: World}
    size: [50, 50]
    scale: 0.01
    children: [{Mark: {anchor: fill, Image: {color: "#ffffff"}}}]
)";

TEST(Seeing, TheAreaOfAShapeIsWhatTheCameraDrawsOfItBeyondItsNearPlane) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(floorsBehindAndAhead);
        if (viewer) enterTheViewer(driver);
        Sight::lookAgain();
        const Rect picture = Camera::main()->pixelRect();
        for (const char* name : {"Mat", "Floor"}) {
            SCOPED_TRACE(name);
            // What lies nearer than the near plane is cut away, not dropped with the corners beyond it.
            const std::optional<Rect> floor = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(floor);
            EXPECT_LE(floor->x, picture.x);
            EXPECT_GE(floor->max().x, picture.max().x);
            EXPECT_LE(floor->y, picture.y) << "the floor runs down past the foot of the picture";
            EXPECT_NEAR(floor->max().y, picture.center().y, picture.height * 0.01f) << "up to the horizon";
            const std::optional<Rect> seen = Sight::areaInPicture(*driver.find(name));
            ASSERT_TRUE(seen);
            EXPECT_EQ(seen->x, picture.x);
            EXPECT_EQ(seen->y, picture.y);
            EXPECT_EQ(seen->max().x, picture.max().x);
            EXPECT_NEAR(seen->max().y, picture.center().y, picture.height * 0.01f);
            EXPECT_TRUE(driver.isVisible(name)) << Sight::whyHidden(*driver.find(name));
        }
        // As the renderer drew it, in each eye of the viewer: the lower half of its picture.
        const std::map<Eye, Rect> drawn = areaInEachEye<Renderer>(*driver.find("Floor"));
        EXPECT_EQ(drawn.size(), viewer ? 2u : 1u);
        for (const auto& [eye, area] : drawn) {
            const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<Renderer>("Floor"));
            const Rect eyes = std::ranges::find(shapes, eye, &DrawnShape::eye)->picture;
            EXPECT_EQ(area.x, eyes.x);
            EXPECT_EQ(area.y, eyes.y);
            EXPECT_EQ(area.width, eyes.width);
            EXPECT_NEAR(area.max().y, eyes.center().y, eyes.height * 0.01f);
        }
        for (const char* name : {"Behind", "Speck"}) {
            EXPECT_FALSE(Sight::screenArea(*driver.find(name))) << name;
            EXPECT_FALSE(Sight::areaInPicture(*driver.find(name))) << name;
            EXPECT_FALSE(driver.isVisible(name)) << name;
        }
        // A sign 2 m wide, 5 m ahead: on the screen, of a camera that sees 60 degrees from foot to head.
        const std::optional<Rect> ahead = Sight::screenArea(*driver.find("Ahead"));
        ASSERT_TRUE(ahead);
        if (!viewer) EXPECT_NEAR(ahead->height, picture.height / (5 * std::tan(toRadians(30.0f))), 1);
        EXPECT_NEAR(ahead->width, ahead->height, 1);
        EXPECT_NEAR(ahead->center().x, picture.center().x, 1);
        EXPECT_NEAR(ahead->center().y, picture.center().y, 1);
        EXPECT_EQ(Sight::areaInPicture(*driver.find("Ahead")), ahead);
        // A mark just past the right edge of the picture, within the screen's width in the viewer, which the eye's
        // picture does not reach.
        driver.find("Aside")->setPosition(
            Camera::main()->screenToWorld(Vec3(picture.max().x + 100, picture.center().y, 5)));
        Sight::lookAgain();
        EXPECT_FALSE(Sight::areaInPicture(*driver.find("Aside")));
        EXPECT_EQ(Sight::whyHidden(*driver.find("Aside")), "is outside the screen");
    }
}

TEST(ScreenCheck, FindsTextsAndButtonsCutOnTopOfEachOtherOrHalfHidden) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Title: {use: theme/heading, text: 오늘의 실험, anchor: top, size: [400, 60], offset: [0, -40]}
      - Go: {use: theme/button, text: 시작하기, anchor: center, size: [240, 80], offset: [0, 0]}
      - Help: {use: theme/button, text: 도움말, anchor: bottom-right, size: [240, 80], offset: [-160, 60]}
- More:
    Canvas: {sortingOrder: 1}
    active: false
    children:
      - Note: {use: theme/label, text: 실험 순서, anchor: top, size: [400, 60], offset: [40, -40]}
      - Card: {anchor: center, size: [400, 300], offset: [200, 0], Image: {color: "#20304a"}}
      - Tiny: {use: theme/label, text: 작은 글씨, fontSize: 8, anchor: left, size: [200, 20], offset: [120, 0]}
      - Cut: {use: theme/label, text: 잘린 글, anchor: right, size: [300, 60], offset: [150, 200]}
)");
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("More")->show();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the texts UI/Title and More/Note lie on each other"),
                                HasSubstr("the button UI/Go lies half under More/Card"),
                                HasSubstr("the letters of More/Tiny are 8 px high"),
                                HasSubstr("the text More/Cut runs past the right edge of the screen")));
}

// A plate listed after the text on one node is painted over its letters, and the pupil sees the plate blank; the same
// plate listed first, or one clear of the letters, leaves them to be read.
TEST(ScreenCheck, FindsLettersThatAPlateOfTheirOwnNodePaintsOver) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Blank: {use: theme/heading, text: 오늘의 실험, anchor: top, size: [400, 60], offset: [0, -60], Image: {color: primary, radius: 20}}
      - Read: {anchor: center, size: [400, 60], Image: {color: primary, radius: 20}, Text: {text: 실험 순서, fontSize: 30, color: white, align: Center}}
      - Clear: {use: theme/label, text: 관찰, anchor: bottom, size: [400, 60], offset: [0, 60], Image: {color: "#20304a00"}}
)");
    EXPECT_EQ(faults(), "the letters of UI/Blank lie under the Image of their own node, painted after them");
    driver.get<Image>("Blank")->setAlpha(0);
    EXPECT_THAT(faults(), IsEmpty()) << "a clear plate";
}

// Down the road a sign's letters come to a speck, which is no fault: the pupil goes nearer to read it. A sign as far
// whose letters are drawn large enough to make out from there is judged, and so is a speck of a text close by.
TEST(ScreenCheck, LettersOfASpeckFarDownTheRoadAreNotJudgedButThoseMadeToBeReadFromThereAndANearSpeckAre) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {farClip: 400}}
- Far:
    use: theme/world_canvas
    position: [-4, 1.6, 30]
    size: [400, 60]
    scale: 0.005
    children:
      - Text: {use: theme/label, text: 오른쪽 길, anchor: fill}
- Large:
    use: theme/world_canvas
    position: [4, 1.6, 30]
    size: [400, 60]
    scale: 0.013
    active: false
    children:
      - Text: {use: theme/label, text: 왼쪽 길, anchor: fill}
- Near:
    use: theme/world_canvas
    position: [0, 1.2, 3]
    size: [400, 30]
    scale: 0.001
    active: false
    children:
      - Text: {use: theme/label, text: 작은 글씨, fontSize: 10, anchor: fill}
)");
    ASSERT_GT(letterPixels(*driver.get<Text>("Far/Text")), 0) << "the far sign is in sight";
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("Large")->show();
    driver.find("Near")->show();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of Large/Text are 8 px high"),
                                HasSubstr("the letters of Near/Text are 2 px high"), Not(HasSubstr("Far/Text"))));
}

// A model's name tag is judged as a text is, on the screen and in each eye of the viewer: a small thing's tag too small
// to read is a fault until it is drawn larger, and neither one under a card on the screen nor a mountain's far down
// the valley that comes to a speck is.
TEST(ScreenCheck, LettersOfAModelsTagAreJudgedAsDrawn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {farClip: 400}}
- Ant: {model: 🐜 개미, size: 0.1, position: [-0.4, 1.4, 3]}
- Cow: {model: 🐄 소, size: 1, position: [0.6, 1, 3]}
- Far: {model: ⛰️ 산, size: 2, position: [0, 1, 60]}
- UI:
    Canvas: {}
    children:
      - Card: {size: [500, 300], Image: {color: "#f4f1ea"}, active: false}
)");
    driver.find("Card")->show();
    EXPECT_THAT(faults(), Not(HasSubstr("Ant"))) << "hidden under a card";
    driver.find("Card")->hide();
    for (const bool inTheViewer : {false, true}) {
        if (inTheViewer) enterTheViewer(driver);
        EXPECT_THAT(faults(),
                    AllOf(HasSubstr("the letters of the tag of Ant are"), Not(HasSubstr("Cow")), Not(HasSubstr("Far"))))
            << (inTheViewer ? "in the viewer" : "on the screen");
    }
    driver.get<SkinnedMeshRenderer>("Ant")->captionScale = 4;
    EXPECT_THAT(faults(), Not(HasSubstr("Ant")));
}

// A model's tag at the side of the view, which the flat picture draws larger there, is judged as the pupil reads it
// turned to the model, on the screen and in each eye of the viewer; drawn larger, it reads there.
TEST(ScreenCheck, TheTagOfAModelAtTheSideOfTheViewIsJudgedAsThePupilFacesIt) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- Ant: {model: 🐜 개미, size: 0.1, position: [0, 1.4, 3], SkinnedMeshRenderer: {captionScale: 3.4}}
)");
    const Ref<SkinnedMeshRenderer> ant = driver.get<SkinnedMeshRenderer>("Ant");
    for (const bool inTheViewer : {false, true}) {
        SCOPED_TRACE(inTheViewer ? "in the viewer" : "on the screen");
        if (inTheViewer) enterTheViewer(driver);
        driver.find("Camera")->setRotation(Quat::euler(0, inTheViewer ? 24 : 32, 0));
        ant->captionScale = 3.4f;
        EXPECT_THAT(faults(), HasSubstr("the letters of the tag of Ant are 10 px high"));
        ant->captionScale = 4.2f;
        EXPECT_THAT(faults(), Not(HasSubstr("Ant")));
    }
}

// A model's tag that solid models nearer the eye hide whole, as a model's beyond the walls of the room the pupil stands
// in, is not read; one behind glass is.
TEST(ScreenCheck, TheTagOfAModelBehindSolidModelsIsNotReadButOneBehindGlassIs) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- Ant: {model: 🐜 개미, size: 0.1, position: [-0.4, 1.4, 3]}
- Wall: {shape: cube, size: [3, 3, 0.1], position: [0, 1.6, 2], color: "#eef0e6", active: false}
- Glass: {shape: cube, size: [3, 3, 0.1], position: [0, 1.6, 2], color: "#dff3ff40", active: false}
)");
    const struct {
        const char* wall;
        bool hides;
    } cases[] = {{"Wall", true}, {"Glass", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.wall);
        driver.find(each.wall)->show();
        if (each.hides) {
            EXPECT_THAT(faults(), Not(HasSubstr("the tag of Ant")));
        } else {
            EXPECT_THAT(faults(), HasSubstr("the letters of the tag of Ant are"));
        }
        driver.find(each.wall)->hide();
    }
}

// A 3D text's letters are judged as a canvas text's are, on the screen and in each eye of the viewer: one too small
// before the pupil is a fault, a board turned to the camera is measured as it is drawn, facing the eye whatever its
// node's turn, and a sign far down the road that comes to a speck is not judged.
TEST(ScreenCheck, LettersOfA3DTextAreJudgedAsDrawn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {farClip: 400}}
- Small: {text3d: 물의 순환, size: 0.04, position: [-0.4, 1.6, 3]}
- Large: {text3d: 구름, size: 0.1, billboard: true, rotation: [85, 0, 0], position: [0.4, 1.6, 3]}
- Far: {text3d: 바다로 가는 길, size: 0.2, position: [0, 1.6, 30]}
)");
    for (const bool inTheViewer : {false, true}) {
        if (inTheViewer) enterTheViewer(driver);
        const String found = faults();
        EXPECT_THAT(found, AllOf(HasSubstr("the letters of Small are"), Not(HasSubstr("Large")), Not(HasSubstr("Far"))))
            << (inTheViewer ? "in the viewer" : "on the screen");
        ASSERT_GT(letterPixels(*driver.get<Text3D>("Far"), *Camera::main()), 1) << "the far sign is in sight";
    }
}

// A solid 360 picture round the eye, or an opaque ball turned inside out, hides what lies beyond it, as the hall of a
// meeting past the room where its videos play: its small letters are not seen, and a sign within the ball still is.
TEST(ScreenCheck, WhatLiesBeyondASolidShellRoundTheEyeIsNotSeen) {
    for (const char* shell : {"{shape: panorama, size: 12, material: {shader: Unlit, color: '#203a4f'}}",
                              "{shape: sphere, size: [12, 8, 12], material: {shader: Unlit, color: '#203a4f'}}"}) {
        SCOPED_TRACE(shell);
        Driver driver;
        driver.scene(formatText(R"(
- Camera: {{tag: MainCamera, position: [0, 1.6, 0], Camera: {{farClip: 400}}}
- Room: {0}
- Hall:
    use: theme/world_canvas
    position: [0, 1.6, 14]
    size: [400, 60]
    scale: 0.002
    children:
      - Text: {{use: theme/label, text: 의장, anchor: fill}}
- Sign:
    use: theme/world_canvas
    position: [0, 1.6, 3]
    size: [400, 30]
    scale: 0.001
    active: false
    children:
      - Text: {{use: theme/label, text: 작은 글씨, fontSize: 10, anchor: fill}}
)",
                                shell));
        const Ref<Node> room = driver.find("Room");
        room->setPosition(Vec3(0, 1.6f, 0));
        const Shared<Mesh> ball = room->get<MeshRenderer>()->mesh();
        room->hide();
        EXPECT_THAT(faults(), HasSubstr("the letters of Hall/Text are")) << "without the room";
        EXPECT_TRUE(driver.isVisible("Hall/Text"));
        room->show();
        if (room->get<MeshRenderer>()->shape() == Shape::Sphere) {
            EXPECT_THAT(faults(), HasSubstr("the letters of Hall/Text are")) << "a ball seen from inside shows nothing";
            ball->turnInsideOut();
        }
        EXPECT_THAT(faults(), IsEmpty());
        EXPECT_FALSE(driver.isVisible("Hall/Text"));
        driver.find("Sign")->show();
        EXPECT_THAT(faults(), HasSubstr("the letters of Sign/Text are 2 px high"));
    }
}

// A picture over the whole screen hides what lies behind it where none of its pixels lets anything through, as its
// file or stand-in tells before it is ever uploaded: a title's backdrop before a room's signs, or a photo without
// alpha.
TEST(ScreenCheck, WhatLiesBehindAnOpaquePictureOverTheWholeScreenIsNotSeen) {
    Driver driver;
    driver.scene(smallSignAhead + R"(
- UI:
    use: theme/canvas
    children:
      - Backdrop: {anchor: fill, image: theme_backdrop}
)");
    const Ref<Image> backdrop = driver.get<Image>("Backdrop");
    const Bitmap photo(64, 36, Color(0.3f, 0.5f, 0.2f, 1));
    const struct {
        const char* what;
        Shared<Texture> picture;
        bool hides;
    } cases[] = {
        {"the theme's backdrop", backdrop->sprite(), true},
        {"a photo",
         [&] {
             const Shared<Texture> picture = make<Texture>();
             picture->load(photo.encodeJpeg());
             return picture;
         }(),
         true},
        {"a picture with alpha",
         [&] {
             const Shared<Texture> picture = make<Texture>();
             picture->load(photo.encodePng());
             return picture;
         }(),
         false},
        {"a cut-out", Assets::find<Texture>("icon_close"), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(each.picture);
        backdrop->setSprite(each.picture);
        if (each.hides) {
            EXPECT_THAT(faults(), IsEmpty());
            EXPECT_FALSE(driver.isVisible("Sign/Text"));
        } else {
            EXPECT_THAT(faults(), HasSubstr("the letters of Sign/Text are 2 px high"));
        }
    }
}

// A text that solid models nearer the eye hide whole, as a banner beyond the walls of the room the pupil stands in, is
// not seen; one that a model hides in part, or that lies behind glass, is.
TEST(ScreenCheck, ATextBehindSolidModelsIsNotSeenButOneBehindGlassOrPartlyHiddenIs) {
    Driver driver;
    driver.scene(smallSignAhead + R"(
- Wall: {shape: cube, size: [3, 3, 0.1], position: [0, 1.6, 2], color: "#eef0e6", active: false}
- Half: {shape: cube, size: [3, 3, 0.1], position: [-1.5, 1.6, 2], color: "#eef0e6", active: false}
- Glass: {shape: cube, size: [3, 3, 0.1], position: [0, 1.6, 2], color: "#dff3ff40", active: false}
)");
    const struct {
        const char* wall;
        bool hides;
    } cases[] = {{"Wall", true}, {"Half", false}, {"Glass", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.wall);
        driver.find(each.wall)->show();
        if (each.hides) {
            EXPECT_THAT(faults(), IsEmpty());
        } else {
            EXPECT_THAT(faults(), HasSubstr("the letters of Sign/Text are 2 px high"));
        }
        driver.find(each.wall)->hide();
    }
}

// The head of an arrow drawn to grow with a force, or an arrow emoji that shows which way a field runs, is a part of
// the drawing, not letters; an emoji icon and words, with or without such a mark, are judged for their letters' size.
TEST(ScreenCheck, MarksWithoutLettersAreNotJudgedForTheirSize) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Head: {use: theme/label, text: ▲, fontSize: 6, anchor: top, size: [60, 20]}
      - Back: {use: theme/label, text: ↩️, fontSize: 6, anchor: top-left, size: [60, 20]}
      - Along: {use: theme/label, text: ➡️, fontSize: 6, anchor: top-right, size: [60, 20]}
      - Up: {use: theme/label, text: ⬆️, fontSize: 6, anchor: bottom-left, size: [60, 20]}
      - Current: {use: theme/label, text: ⬆️ 전류, fontSize: 6, anchor: bottom-right, size: [120, 20]}
      - Icon: {use: theme/label, text: 🔍, fontSize: 6, anchor: left, size: [60, 20]}
      - Value: {use: theme/label, text: ▲ 2 N, fontSize: 6, anchor: right, size: [120, 20]}
      - Name: {use: theme/label, text: 부력, fontSize: 6, anchor: bottom, size: [120, 20]}
)");
    const String found = faults();
    EXPECT_THAT(found, Not(HasSubstr("the letters of UI/Head ")));
    EXPECT_THAT(found, Not(HasSubstr("the letters of UI/Back ")));
    EXPECT_THAT(found, Not(HasSubstr("the letters of UI/Along ")));
    EXPECT_THAT(found, Not(HasSubstr("the letters of UI/Up ")));
    EXPECT_THAT(found, AllOf(HasSubstr("the letters of UI/Icon "), HasSubstr("the letters of UI/Value "),
                             HasSubstr("the letters of UI/Name "), HasSubstr("the letters of UI/Current ")));
}

// A picture set over the corner of a menu hides the start of its title, and a panel drawn later over half of its text
// cuts its lines: once they lie so at two checks, the pupil reads both cut. Under a panel whole, a text is not seen; a
// mark smaller than the text lies on it and leaves it read; a panel on its way in, or moved since the last check, as an
// animation turns a book's cover over its page, passes.
TEST(ScreenCheck, ATextHalfUnderAPanelAtRestIsFoundButNotOneUnderItWholeUnderAMarkOrUnderAPanelOnItsWay) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Menu:
          use: theme/panel
          anchor: [0, 0, 0.3, 1]
          margin: [0, 150]
          children:
            - Title: {use: theme/heading, text: 물에 의한 풍화, anchor: [0.06, 0.82, 0.94, 0.96]}
            - Text: {use: theme/label, text: 지하수는 석회암을 녹여 석회 동굴을 만들어요., fontSize: 24, anchor: [0.08, 0.06, 0.92, 0.8]}
      - Inset: {use: theme/panel, anchor: [0, 1], size: [300, 160], offset: [175, -110]}
      - Middle: {anchor: center, size: [720, 440], Image: {color: "#1f2945"}}
      - Dot: {anchor: [0, 1], size: [60, 40], offset: [130, -196], Image: {color: "#e03131", radius: 20}, active: false}
)");
    // Checked once, then again a frame later.
    const auto looked = [&] {
        faults();
        driver.step();
        return faults();
    };
    EXPECT_THAT(faults(), IsEmpty()) << "first seen";
    EXPECT_THAT(faults(), IsEmpty()) << "seen again at the same moment";
    driver.step();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the text UI/Menu/Title lies half under UI/Inset"),
                                HasSubstr("the text UI/Menu/Text lies half under UI/Middle")));
    const Ref<Node> inset = driver.find("Inset");
    const Vec3 rest = inset->localPosition();
    inset->setLocalPosition(rest + Vec3(40, 0, 0));
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("UI/Inset"))) << "moved since the last check";
    inset->setLocalPosition(rest);
    const Tween in = tween::moveLocal(inset, rest, 1);
    EXPECT_THAT(looked(), Not(HasSubstr("UI/Inset"))) << "on its way in";
    in.kill();
    EXPECT_THAT(looked(), HasSubstr("the text UI/Menu/Title lies half under UI/Inset")) << "at rest";

    inset->hide();
    driver.find("Middle")->setLocalPosition(Vec3(-400, 0, 0));
    EXPECT_THAT(looked(), IsEmpty()) << "the menu's texts under the panel whole";
    driver.find("Middle")->hide();
    driver.find("Dot")->show();
    Sight::lookAgain();
    ASSERT_GT(shareUnder(box("Title"), area("Dot")), 0.1f);
    EXPECT_THAT(looked(), IsEmpty()) << "a mark smaller than the title on it";
}

// In the viewer a board nearer the eye in the world that hides half of a banner farther off stands before it, as near
// things hide far ones; a picture that takes touches over half of a text on the same board still lies over it.
TEST(ScreenCheck, InTheViewerABoardBeforeAFarBannerDoesNotLieOverItButAPictureOnItsOwnBoardDoes) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- Banner:
    use: theme/world_canvas
    position: [0, 1.6, 6]
    size: [800, 160]
    scale: 0.004
    children:
      - Text: {use: theme/heading, text: 투표소 안내, anchor: fill, fontSize: 100}
      - Cover: {anchor: [0, 0, 1, 0.5], image: theme_backdrop, active: false}
- Board:
    use: theme/world_canvas
    position: [0, 1.35, 2]
    size: [800, 200]
    scale: 0.002
    children:
      - Picture: {anchor: fill, image: theme_backdrop}
)");
    enterTheViewer(driver);
    const auto looked = [&] {
        driver.step();
        faults();
        driver.step();
        return faults();
    };
    Sight::lookAgain();
    const Rect letters = box("Banner/Text"), picture = area("Board/Picture");
    ASSERT_GT(shareUnder(letters, picture), 0.1f);
    ASSERT_LT(shareUnder(letters, picture), 0.9f);
    EXPECT_THAT(looked(), IsEmpty());
    driver.find("Board")->hide();
    driver.find("Cover")->show();
    EXPECT_THAT(looked(), HasSubstr("the text Banner/Text lies half under Banner/Cover"));
}

// A popup's soft shadow takes no touches: a title whose letters the popup's card hides but for their top, which its
// shadow reaches over, lies half under the popup and is not shut away.
TEST(ScreenCheck, ATextHalfUnderAPopupIsFoundThoughThePopupsShadowReachesOverTheRest) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Table:
          use: theme/panel
          anchor: [0.1, 0.1, 0.9, 0.9]
          children:
            - Title: {use: theme/heading, text: 생물 분류표, anchor: top, size: [400, 60], offset: [0, -40]}
      - Medal: {use: theme/window, anchor: center, size: [420, 340]}
)");
    Sight::lookAgain();
    const Rect title = box("Title");
    const Rect card = DrawnRecord::of(*findNode("Medal")->get<Image>()).front().fill;
    // In screen pixels, and then in the canvas's units.
    const float by = title.y + title.height * 0.78f - (card.y + card.height);
    const float scale = driver.get<Canvas>("UI")->scaleFactor();
    driver.find("Medal")->setLocalPosition(driver.find("Medal")->localPosition() + Vec3(0, by / scale, 0));
    Sight::lookAgain();
    ASSERT_GT(shareUnder(box("Title"), area("Medal")), 0.999f) << "the shadow reaches over the rest";
    faults();
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the text UI/Table/Title lies half under UI/Medal"));
}

// A mark that follows a model, itself a button, may be carried onto a button in the corner: a touch there goes to one
// of them. Two buttons side by side, whose soft shadows alone meet, lie apart.
TEST(ScreenCheck, ButtonsThatLieOnEachOtherMeetButButtonsWhoseShadowsAloneMeetDoNot) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Cut: {use: theme/button, text: 자르기, anchor: bottom-right, size: [200, 72], offset: [-140, 80]}
      - Back: {use: theme/button, text: 뒤로, anchor: bottom-right, size: [200, 72], offset: [-352, 80]}
      - A: {use: theme/icon_button, text: A, anchor: center, offset: [0, 0]}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(area("Cut"), area("Back"))) << "their shadows meet";
    EXPECT_THAT(faults(), IsEmpty());
    // Carried onto the cut button's top edge, the mark's letter stays clear of its caption.
    driver.find("A")->setLocalPosition(driver.find("Cut")->localPosition() + Vec3(-30, 95, 0));
    EXPECT_THAT(faults(), AllOf(HasSubstr("the buttons UI/Cut and UI/A lie on each other"), Not(HasSubstr("the texts")),
                                Not(HasSubstr("UI/Back"))));
}

TEST(ScreenCheck, AButtonThatASequenceSwellsOverTheNextIsInMotionUntilTheSequenceEnds) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Fish: {use: theme/button, text: 생선, anchor: center, size: [150, 90], offset: [-81, 0]}
      - Doll: {use: theme/button, text: 인형, anchor: center, size: [150, 90], offset: [81, 0]}
)");
    EXPECT_THAT(faults(), IsEmpty());
    const Ref<Node> fish = driver.find("Fish");
    const Tween pulse = tween::sequence().append(tween::scale(fish, 1.2f, 1)).loops(-1, Loop::Yoyo);
    fish->setLocalScale(Vec3(1.2f, 1.2f, 1));  // at the top of its swell
    EXPECT_THAT(faults(), IsEmpty()) << "while it swells and shrinks, as a hint does";
    pulse.kill();
    EXPECT_THAT(faults(), HasSubstr("the buttons UI/Fish and UI/Doll lie on each other")) << "left swollen";
}

TEST(ScreenCheck, AnOpenDropdownListIsNoFaultOfItsOwnDropdownButStillOfTheOthers) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - First: {use: theme/dropdown, anchor: bottom, size: [200, 60], offset: [0, 40], Dropdown: {options: [가, 나, 다]}}
      - Second: {use: theme/dropdown, anchor: bottom, size: [200, 60], offset: [0, 250], Dropdown: {options: [라, 마]}}
)");
    driver.tap("First");
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button UI/Second lies half under"),
                                testing::Not(HasSubstr("the button UI/First lies"))));
}

// A sheet of lines close together: the list of the first line's dropdown lies over the next lines' dropdowns whole,
// as wide as they are; on a large tablet the smooth edge of their rounded boxes reaches past the list.
TEST(ScreenCheck, ADropdownWhollyUnderAnOpenListIsShutAwayOnALargeTablet) {
    const ScreenSize screen(2224, 1668);
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - First: {use: theme/dropdown, anchor: center, size: [240, 48], offset: [0, 60], Dropdown: {options: [가, 나, 다, 라]}}
      - Second: {use: theme/dropdown, anchor: center, size: [240, 48], offset: [0, 0], Dropdown: {options: [마, 바]}}
      - Third: {use: theme/dropdown, anchor: center, size: [240, 48], offset: [0, -60], Dropdown: {options: [사, 아]}}
)");
    EXPECT_THAT(faults(), IsEmpty());
    driver.tap("First");
    ASSERT_TRUE(driver.isVisible("Dropdown List"));
    EXPECT_THAT(faults(), IsEmpty()) << "the list takes every touch over the dropdowns it lies on";
}

TEST(ScreenCheck, APanelsShadowOverAButtonDoesNotHideItButThePanelItselfDoes) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Home: {use: theme/button, text: 메뉴로, anchor: top-left, size: [220, 72], offset: [24, -120]}
      - Pad: {use: theme/panel, anchor: top, size: [1100, 400], offset: [0, -196]}
)");
    expectHalfUnderOnceMoved(driver, "Home", "Pad", Vec3(0, 30, 0), "only the shadow reaches over the button");
}

// A form's rows stand close: the soft shadow below a button in one row reaches onto the next row, which is no
// panel over the button; the row itself over the button is.
TEST(ScreenCheck, AButtonsOwnShadowUnderTheNextRowDoesNotPutItHalfUnderButTheRowOverItDoes) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Today: {use: theme/button, text: 오늘, style: soft, anchor: center, size: [124, 42], offset: [0, 50]}
      - Row: {anchor: center, size: [616, 50], Image: {color: white, radius: 12}}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(area("Today"), area("Row"))) << "the shadow reaches onto the row";
    expectHalfUnderOnceMoved(driver, "Today", "Row", Vec3(0, 16, 0));
}

// The next row lit by its outline, as a form shows the field to fill next: the outline takes no touches, so it puts
// the button at its edge under no panel; the row itself over the button does.
TEST(ScreenCheck, TheOutlineRoundTheNextRowDoesNotPutAButtonHalfUnderItButTheRowOverItDoes) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Today: {use: theme/button, text: 오늘, style: soft, anchor: center, size: [124, 42], offset: [0, 53]}
      - Row: {anchor: center, size: [600, 50], Image: {color: white, radius: 12}, UiOutline: {color: "#ff9a00/0.6", width: 6}}
)");
    Sight::lookAgain();
    const Rect rowArea = area("Row"), todayArea = area("Today");
    const float shadow = 11 * driver.get<Canvas>("UI")->scaleFactor();
    ASSERT_GT(rowArea.y + rowArea.height, todayArea.y + shadow) << "the outline reaches past the button's shadow";
    expectHalfUnderOnceMoved(driver, "Today", "Row", Vec3(0, 16, 0));
}

// Drawn over a panel or a picture that does not hold it, a button that lies partly on it and partly beside it covers
// its edge, as a back button that a row of clocks grew under or a size button at a photo's corner; a pin wholly on a
// map, a window's own close button at its corner, a button onto which only a panel's shadow reaches, and one over a
// panel that a backdrop drawn between them hides do not.
TEST(ScreenCheck, AButtonOverTheEdgeOfAPanelOrAPictureDrawnBeforeItCoversIt) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Clock: {use: theme/panel, anchor: top, size: [330, 200], offset: [0, -24]}
      - Map: {anchor: bottom, size: [600, 300], offset: [0, 40], Image: {color: "#79bde8", raycastTarget: false}}
      - Window: {use: theme/panel, anchor: right, size: [300, 300], offset: [-24, 0], children: [{Close: {use: theme/close_corner}}]}
      - Title: {use: theme/backdrop, active: false}
      - Home: {use: theme/button, text: 메뉴로, anchor: top-left, size: [184, 72], offset: [24, -24]}
      - Pin: {use: theme/icon_button, text: 📍, anchor: bottom, offset: [0, 190]}
      - Zoom: {use: theme/button, text: 크게, anchor: bottom, size: [168, 72], offset: [200, 60]}
)");
    EXPECT_THAT(faults(), IsEmpty());
    const auto move = [&](const char* name, Vec3 by) {
        driver.find(name)->setLocalPosition(driver.find(name)->localPosition() + by);
    };
    move("Close", Vec3(40, 40, 0));
    move("Clock", Vec3(-263, 0, 0));  // its shadow reaches over the back button
    Sight::lookAgain();
    ASSERT_TRUE(meet(area("Home"), area("Clock")));
    EXPECT_THAT(faults(), IsEmpty());

    move("Clock", Vec3(-23, 0, 0));
    move("Zoom", Vec3(60, 0, 0));
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button UI/Home lies over the edge of UI/Clock"),
                                HasSubstr("the button UI/Zoom lies over the edge of UI/Map"), Not(HasSubstr("Pin")),
                                Not(HasSubstr("Close"))));
    driver.find("Title")->show();
    EXPECT_THAT(faults(), IsEmpty()) << "a title screen's backdrop hides the clock and the map whole";
}

// A title screen's bubbles carry nothing, and the corner's buttons lie over them by design; a button set against a
// rounded picture's edge meets it only where the picture's smooth edge reaches past its outline. Tagged otherwise, the
// bubble has an edge, and a button moved onto the picture covers it.
TEST(ScreenCheck, AButtonOverADecorationOrARoundedPicturesSmoothEdgeLiesOverNoEdge) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Title: {use: theme/title, text: 물의 순환}
      - Photo: {anchor: bottom-left, size: [400, 200], offset: [24, 24], Image: {color: "#f49ac1", radius: 24, raycastTarget: false}}
      - More: {use: theme/button, text: 더 보기, anchor: bottom-left, size: [200, 72], offset: [423, 60]}
      - Capture: {use: theme/icon_button, icon: camera, anchor: top-right, offset: [-108, -24]}
)");
    EXPECT_THAT(faults(), IsEmpty());
    ASSERT_TRUE(meet(area("Capture"), area("Bubble_3"), ScreenCheck::slack));
    ASSERT_TRUE(meet(area("More"), area("Photo"), ScreenCheck::slack));

    driver.find("Bubble_3")->setTag("Untagged");
    driver.find("More")->setLocalPosition(driver.find("More")->localPosition() - Vec3(4, 0, 0));
    Sight::lookAgain();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button UI/Capture lies over the edge of UI/Title/Bubble_3"),
                                HasSubstr("the button UI/More lies over the edge of UI/Photo")));
}

// A page's arrows at its sides and a popup's cross at its corner, made to stand on the edge beside them, are tagged
// OnEdge where they are made; the same arrow untagged lies over the page's edge.
TEST(ScreenCheck, AButtonMadeToStandOnAPanelsEdgeLiesOverNoEdge) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Pages:
          size: [760, 460]
          children:
            - Base: {use: theme/panel, anchor: fill}
            - Next: {use: theme/icon_button, icon: right, anchor: right, offset: [36, 0], tag: OnEdge}
            - Cross: {use: theme/icon_button, icon: close, anchor: top-right, offset: [36, 36], tag: OnEdge}
)");
    EXPECT_THAT(faults(), IsEmpty());
    ASSERT_TRUE(meet(area("Next"), area("Base"), ScreenCheck::slack));
    driver.find("Next")->setTag("Untagged");
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button UI/Pages/Next lies over the edge of UI/Pages/Base"),
                                Not(HasSubstr("Cross"))));
}

// A minimap's button stands on the minimap's bottom edge, where the map that its mask cuts to the minimap ends: the map
// shows as the minimap's own face. The same button beside the minimap, not its own, lies over the map's edge.
TEST(ScreenCheck, AButtonOnTheEdgeOfItsMinimapLiesOverNoEdgeOfTheMaskedMap) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - MiniMap:
          anchor: top-right
          margin: [40, 40]
          size: [300, 240]
          Image: {color: "#00000060", radius: 12}
          children:
            - Mask: {anchor: fill, Mask: {}, children: [{Map: {size: [800, 560], Image: {color: "#d8cfa0", raycastTarget: false}}}]}
            - Show: {use: theme/button, text: 지도, size: [160, 70], anchor: bottom, offset: [0, -35]}
      - Other: {use: theme/button, text: 다른 곳, size: [160, 70], anchor: top-right, offset: [-260, -140]}
)");
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button UI/Other lies over the edge of UI/MiniMap/Mask/Map"),
                                Not(HasSubstr("UI/MiniMap/Show"))));
    EXPECT_TRUE(meet(area("Show"), area("Map"), ScreenCheck::slack));
}

// Two boxes that only share an edge on their canvas do not meet, whatever its place in the world rounds that edge
// to, though seen with the head to one side their boxes on the screen do.
TEST(ScreenCheck, TextsApartOnASlantedCanvasDoNotMeetThoughTheirBoxesOnTheScreenDo) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    use: theme/world_canvas
    position: [0.9, 0.55, 1.3]
    rotation: [0, 65, 0]
    size: [1000, 300]
    scale: 0.001
    ColumnLayout: {spacing: 10, padding: [20, 20]}
    children:
      - Title: {use: theme/heading, text: 고체가 바로 기체로, fontSize: 60}
      - Text: {use: theme/label, text: 아이오딘을 가열해 보아요, fontSize: 60}
      - Over: {use: theme/label, text: 뜨거워요, fontSize: 60, LayoutElement: {ignoreLayout: true}, anchor: top, size: [900, 80], offset: [0, -60], active: false}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(box("Title"), box("Text"), ScreenCheck::slack)) << "seen so slanted, they meet";
    EXPECT_THAT(faults(), IsEmpty());

    driver.find("Over")->show();
    EXPECT_THAT(faults(), HasSubstr("the texts Board/Title and Board/Over lie on each other"));
}

// A sign that reaches behind the eye, seen from above its far end as the head tilts away, is not read there: its
// letters are judged once the pupil turns to it. One wholly before the eye keeps its small letters a fault.
TEST(ScreenCheck, SmallLettersOfATextThatReachesBehindTheEyeAreNotJudged) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Path:
    Canvas: {mode: World}
    size: [80, 600]
    scale: 0.002
    position: [0, -0.1, 0.3]
    rotation: [90, 0, 0]
    children: [{Name: {use: theme/label, text: 연습 코스, fontSize: 24, anchor: fill}}]
- Sign:
    Canvas: {mode: World}
    size: [300, 80]
    scale: 0.001
    position: [0, 0.1, 2]
    children: [{Name: {use: theme/label, text: 연습 코스, fontSize: 24, anchor: fill}}]
)");
    ASSERT_TRUE(driver.isVisible("Path/Name"));
    EXPECT_THAT(faults(), AllOf(Not(HasSubstr("the letters of Path/Name")), HasSubstr("the letters of Sign/Name are")));
}

// Letters are measured as they stand in their box: in a view turned on its side a narrow sign's letters keep their
// height, and small ones stay a fault.
TEST(ScreenCheck, LettersInAViewTurnedOnItsSideAreMeasuredAlongTheirOwnHeight) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, rotation: [0, 0, 90]}
- Sign:
    Canvas: {mode: World}
    size: [60, 100]
    scale: 0.001
    position: [0.15, 0, 2]
    children: [{Name: {use: theme/label, text: 가, fontSize: 48, anchor: fill}}]
- Small:
    Canvas: {mode: World}
    size: [60, 100]
    scale: 0.001
    position: [-0.15, 0, 2]
    children: [{Name: {use: theme/label, text: 가, fontSize: 24, anchor: fill}}]
)");
    ASSERT_TRUE(driver.isVisible("Sign/Name"));
    EXPECT_THAT(faults(),
                AllOf(Not(HasSubstr("the letters of Sign/Name")), HasSubstr("the letters of Small/Name are")));
}

// A card seen at a slant and turned shows its line of text tilted on the screen, its box reaching far up and down:
// its letters are as high as they stand across the line, on a canvas and in 3D alike. Upright, the same letters read.
TEST(ScreenCheck, LettersSeenAtASlantAreMeasuredAcrossTheirLine) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Card:
    position: [0, 0, 0.6]
    rotation: [-50, 0, 35]
    children:
      - Sign:
          Canvas: {mode: World}
          size: [300, 40]
          scale: 0.0005
          position: [0, 0.02, 0]
          children: [{Name: {use: theme/label, text: 행운을 빌어요, fontSize: 28, anchor: fill}}]
      - Words: {text3d: 행운을 빌어요, size: 0.014, position: [0, -0.02, 0]}
)");
    ASSERT_TRUE(driver.isVisible("Sign/Name") && driver.isVisible("Words"));
    EXPECT_THAT(faults(),
                AllOf(HasSubstr("the letters of Card/Sign/Name are"), HasSubstr("the letters of Card/Words are")));
    driver.find("Card")->setRotation(Quat());
    EXPECT_THAT(faults(), IsEmpty());
}

// A box squeezed to nothing across its line, as a text that a pop has shrunk to no width, keeps the height of its
// sides, where the rounding left between them turned the line any way and the letters came to a pixel.
TEST(ScreenCheck, ABoxOfNoWidthStandsAsHighAsItsSides) {
    const std::array<Vec3, 4> squeezed = {Vec3(1556.10f, 488.97f, 1), Vec3(1558.08f, 572.74f, 1),
                                          Vec3(1558.0802f, 572.7399f, 1), Vec3(1556.1001f, 488.9703f, 1)};
    EXPECT_NEAR(heightAcrossTheLine(squeezed), 83.8f, 0.1f);
    const std::array<Vec3, 4> upright = {Vec3(0, 0, 1), Vec3(0, 20, 1), Vec3(200, 20, 1), Vec3(200, 0, 1)};
    EXPECT_FLOAT_EQ(heightAcrossTheLine(upright), 20);
}

TEST(ScreenCheck, TextsWhoseBoxesShareAnEdgeOnTheirCanvasDoNotMeet) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [300, 1.6, 0], rotation: [0, 0, 40], Camera: {}}
- Card:
    use: theme/world_canvas
    position: [300, 1.45, 3.4]
    children:
      - Picture:
          size: [700, 420]
          offset: [0, 60]
          children:
            - Look:
                size: [640, 300]
                children:
                  - Big: {use: theme/label, text: 🎈, fontSize: 94, anchor: top, size: [640, 200]}
                  - Caption: {use: theme/label, text: 땅 가까이에서는 공기의 압력이 커서 풍선이 작아요., fontSize: 28, anchor: bottom, size: [640, 100]}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(box("Big"), box("Caption"), ScreenCheck::slack)) << "turned so, their boxes meet";
    EXPECT_THAT(faults(), IsEmpty());
}

// A sign in the world is read facing it: at the middle of the view its small letters are a fault, and at the side of
// the view too, where the flat picture draws them larger than they stand once the pupil turns to read them; a sign
// whose letters read faced is no fault there. What turns with the view is read where it stands.
TEST(ScreenCheck, SmallLettersInTheWorldCountAsThePupilFacesThemAndOnAHeadUpPanelWhereTheyStand) {
    Driver driver;
    driver.scene(R"(
- Camera:
    tag: MainCamera
    position: [300, 1.6, 0]
    Camera: {}
    children:
      - Hud:
          Canvas: {mode: World}
          size: [300, 80]
          scale: 0.001
          position: [0, 0, 2]
          active: false
          children: [{Note: {use: theme/label, text: 남은 시간, fontSize: 30, anchor: fill}}]
- Sign:
    Canvas: {mode: World}
    size: [300, 80]
    scale: 0.001
    position: [300, 1.75, 1.36]
    children: [{Name: {use: theme/label, text: 연습 코스, fontSize: 24, anchor: fill}}]
- Board:
    Canvas: {mode: World}
    size: [300, 80]
    scale: 0.001
    position: [300, 1.45, 1.2]
    children: [{Name: {use: theme/label, text: 출발점, fontSize: 24, anchor: fill}}]
)");
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of Sign/Name are 11 px high"), Not(HasSubstr("Board"))));

    driver.find("Camera")->setRotation(Quat::euler(0, 32, 0));
    ASSERT_TRUE(driver.isVisible("Sign/Name")) << "at the side of the view";
    ASSERT_GE(letterPixels(*driver.get<Text>("Sign/Name")), ScreenCheck::smallestLetters) << "drawn larger there";
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of Sign/Name are 11 px high as the pupil turns to read them"),
                                Not(HasSubstr("Board"))));

    driver.find("Camera/Hud")->show();
    driver.find("Camera/Hud")->setLocalPosition(Vec3(1.3f, 0, 2));
    EXPECT_THAT(faults(), HasSubstr("the letters of Camera/Hud/Note are"));
}

// A box that a camera of the lesson's own shows at the foot of the screen, set far aside from the scene's camera, which
// shows every layer but looks elsewhere: its names' letters are judged as that camera draws them, too small where
// they are and not where they read, not as specks a hundred metres off the scene's camera.
TEST(ScreenCheck, LettersThatALessonsOwnCameraShowsAsideAreJudgedAsThatCameraDrawsThem) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- BoxCamera:
    position: [100, 0, -4]
    Camera: {clear: Depth, order: 10, cullingMask: Panel, eye: None}
- Small:
    Canvas: {mode: World}
    layer: Panel
    size: [300, 80]
    scale: 0.004
    position: [99, -1.6, 0]
    children: [{Name: {use: theme/label, text: 수소 H, fontSize: 12, anchor: fill}}]
- Large:
    Canvas: {mode: World}
    layer: Panel
    size: [300, 80]
    scale: 0.004
    position: [101, -1.6, 0]
    children: [{Name: {use: theme/label, text: 산소 O, fontSize: 40, anchor: fill}}]
)");
    ASSERT_TRUE(driver.isVisible("Small/Name"));
    ASSERT_TRUE(driver.isVisible("Large/Name"));
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of Small/Name are"), Not(HasSubstr("Large"))));
}

// A sign that turns with the camera every frame faces the pupil who turns to read it: seen at the side of a view that
// looks down past it, where it leans back with the camera, its letters are judged as they stand once faced, where they
// were judged leaning, a tenth smaller, and a sign 12 pixels high faced was taken for 11.
TEST(ScreenCheck, LettersOfASignThatTurnsWithTheCameraCountAsTheyStandOnceFaced) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], rotation: [24, 0, 0], Camera: {}}
- Sign:
    Canvas: {mode: World, faceCamera: true}
    size: [300, 80]
    scale: 0.004
    position: [0, 1.6, 5]
    children: [{Name: {use: theme/label, text: 가운데를 보세요, fontSize: 25, anchor: fill}}]
)");
    ASSERT_TRUE(driver.isVisible("Sign/Name")) << "at the top of the view";
    EXPECT_THAT(faults(), Not(HasSubstr("Sign/Name")));
    driver.get<Text>("Sign/Name")->setFontSize(22);
    EXPECT_THAT(faults(), HasSubstr("the letters of Sign/Name are 11 px high as the pupil turns to read them"));
}

// A menu that the lesson sets along the foot of the view every frame is never turned to: its letters are read where
// they stand from the first check, before the head has turned at all. A sign at rest there in the world is still
// judged as the pupil faces it, and so is the menu once the lesson no longer keeps it before the view.
TEST(ScreenCheck, LettersOfAMenuKeptBeforeTheViewCountWhereTheyStandFromTheFirstCheck) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [300, 1.6, 0], rotation: [0, 32, 0], Camera: {}}
- Menu:
    Canvas: {mode: World}
    size: [300, 80]
    scale: 0.001
    position: [300, 1.75, 1.36]
    children: [{Name: {use: theme/label, text: 연습 코스, fontSize: 24, anchor: fill}}]
)");
    ASSERT_TRUE(driver.isVisible("Menu/Name")) << "at the side of the view";
    ASSERT_GE(letterPixels(*driver.get<Text>("Menu/Name")), ScreenCheck::smallestLetters) << "drawn larger there";
    EXPECT_THAT(faults(), HasSubstr("the letters of Menu/Name are 11 px high as the pupil turns to read them"))
        << "at rest in the world";

    KeptBeforeView::mark(*driver.find("Menu"));
    EXPECT_THAT(faults(), Not(HasSubstr("Menu/Name"))) << "set before the view this frame";

    driver.step();
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of Menu/Name are 11 px high as the pupil turns to read them"))
        << "no longer kept before the view";
}

// An icon that a tween grows from nothing is not seen while its letters are drawn less than a pixel high; once grown,
// too small still, it is, as soon as it stands still.
TEST(ScreenCheck, LettersDrawnLessThanAPixelHighAreNotYetSeen) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Badge:
          anchor: center
          size: [200, 60]
          scale: 0.05
          children: [{Icon: {use: theme/label, text: 📦, fontSize: 8, anchor: fill}}]
)");
    EXPECT_THAT(faults(), Not(HasSubstr("the letters of")));

    driver.find("UI/Badge")->setLocalScale(Vec3::one);
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("the letters of"))) << "it has just grown";
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of UI/Badge/Icon are 8 px high"));
}

/// A card whose letters stand 8 px high at its full size, and beside it a note whose letters do, at rest.
const String growingCard = R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Card:
          anchor: center
          size: [300, 60]
          scale: 0.1
          children: [{Title: {use: theme/label, text: 경기 변동, fontSize: 8, anchor: fill}}]
      - Note: {use: theme/label, text: 작은 글씨, fontSize: 8, anchor: top, size: [300, 30], offset: [0, -40]}
- Ant: {model: 🐜 개미, size: 0.1, scale: 0.1, position: [-0.4, 1.4, 3]}
)";

// A card and a model that a component grows by setting their scale each frame are on their way to their size: their
// letters, and the model's tag, are judged once they stand still, and then reported if they stopped too small. What
// stands still beside them is judged all along, and checked twice within one frame the growing ones are still growing.
TEST(ScreenCheck, LettersThatGrowEachFrameAreJudgedOnceTheyStandStill) {
    Driver driver;
    driver.scene(growingCard);
    driver.step();
    faults();
    for (const float scale : {0.3f, 0.6f, 1.0f}) {
        driver.find("UI/Card")->setLocalScale(Vec3(scale, scale, 1));
        driver.find("Ant")->setLocalScale(Vec3(scale, scale, scale));
        driver.step();
        const String found = faults();
        EXPECT_THAT(found, AllOf(Not(HasSubstr("UI/Card/Title")), Not(HasSubstr("the tag of Ant")),
                                 HasSubstr("the letters of UI/Note are 8 px high")))
            << "grown to " << scale;
        EXPECT_EQ(faults(), found) << "checked again in the same frame, at " << scale;
    }
    driver.step();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of UI/Card/Title are 8 px high"),
                                HasSubstr("the letters of the tag of Ant are")))
        << "at rest";
}

/// Gives the node each scale in turn, one a frame, as a routine that grows a button in does.
Routine growEachFrame(Ref<Node> node, std::vector<float> scales) {
    for (const float scale : scales) {
        node->setLocalScale(Vec3(scale, scale, 1));
        co_await nextFrame();
    }
}

// A card that comes on with a scene after a check, and that a routine grows each frame, is first seen part-grown: its
// letters are judged once it has been seen still. The note at rest beside it, which stood still over the frame, is
// judged at once, as the first check of a run judges all that it sees.
TEST(ScreenCheck, LettersFirstSeenSinceTheLastCheckAreJudgedOnceSeenStill) {
    Driver driver;
    driver.scene(smallSignAhead);
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of Sign/Text are 2 px high")) << "the first check";
    driver.scene(growingCard);
    driver.find("UI")->get<Canvas>()->run(growEachFrame(driver.find("UI/Card"), {0.3f, 0.6f, 1}));
    driver.step();
    EXPECT_THAT(faults(), AllOf(Not(HasSubstr("UI/Card/Title")), HasSubstr("the letters of UI/Note are 8 px high")))
        << "first seen, growing";
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("UI/Card/Title"))) << "still growing";
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of UI/Card/Title are 8 px high")) << "at rest";
}

// A board in the world that a component shrinks as it comes on, and then grows each frame, is on its way to its size
// at the first check that sees it, some frames into its growth: its letters are judged once it stands still.
TEST(ScreenCheck, LettersOfABoardThatComesOnGrowingAreJudgedOnceItStandsStill) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [0, 1.6, 0], Camera: {}}
- Card:
    use: theme/world_canvas
    active: false
    position: [0, 1.6, 3]
    size: [400, 60]
    scale: 0.001
    children: [{Text: {use: theme/label, text: 작은 글씨, fontSize: 30, anchor: fill}}]
)");
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("Card/Text")));
    driver.find("Card")->show();
    for (const float scale : {0.0006f, 0.001f}) {
        driver.find("Card")->setLocalScale(Vec3(scale, scale, scale));
        driver.step();
        EXPECT_THAT(faults(), Not(HasSubstr("Card/Text"))) << "grown to " << scale;
    }
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of Card/Text are")) << "at rest";
}

// A card that an animator grows is judged once the animator has played its state to the end: at the first check, with
// nothing seen before to tell that it moves, the animator does.
TEST(ScreenCheck, LettersThatAnAnimatorGrowsAreJudgedOnceItHasPlayed) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Card:
          anchor: center
          size: [300, 60]
          scale: [0.5, 0.5, 1]
          Animator: {states: {Grow: {length: 0.6, keys: {scale: [[0.5, 0.5, 1], [1, 1, 1]]}}}}
          children: [{Title: {use: theme/label, text: 경기 변동, fontSize: 8, anchor: fill}}]
)");
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("UI/Card/Title"))) << "first seen half grown, as it plays";
    for (int frame = 0; frame < 20; ++frame) {
        driver.step();
        EXPECT_THAT(faults(), Not(HasSubstr("UI/Card/Title"))) << "growing, at frame " << frame;
    }
    driver.wait(0.5f);
    faults();
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the letters of UI/Card/Title are 8 px high")) << "at rest";
}

// A button that swells and shrinks for ever never stands still, yet the pupil reads it all along: its letters are
// judged as they stand at the smallest of its pulse, at the top of its swell too. A card that a tween grows in once is
// left until it stands, and so is a pulsing button on a panel that slides in.
TEST(ScreenCheck, LettersOfAButtonThatPulsesForEverAreJudgedAtTheSmallestOfItsPulse) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Zoom:
          anchor: center
          size: [200, 60]
          offset: [0, 200]
          children: [{Label: {use: theme/label, text: 눈금 확대, fontSize: 9, anchor: fill}}]
      - Card:
          anchor: center
          size: [300, 60]
          scale: [0.5, 0.5, 1]
          children: [{Title: {use: theme/label, text: 경기 변동, fontSize: 8, anchor: fill}}]
      - Panel:
          anchor: center
          size: [300, 60]
          offset: [0, -200]
          children:
            - Hint:
                anchor: fill
                children: [{Label: {use: theme/label, text: 다음, fontSize: 9, anchor: fill}}]
)");
    for (const char* button : {"UI/Zoom", "UI/Panel/Hint"})
        tween::scale(driver.find(button), 1.1f, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
    tween::scale(driver.find("UI/Card"), 1, 1.5f);
    tween::moveLocalX(driver.find("UI/Panel"), 10, 1.5f);
    driver.step();
    for (const float seconds : {0.1f, 0.4f, 0.5f}) {
        driver.wait(seconds);
        EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of UI/Zoom/Label are 9 px high"),
                                    Not(HasSubstr("UI/Card/Title")), Not(HasSubstr("UI/Panel/Hint/Label"))))
            << "pulsing, " << seconds << " s on, at " << driver.find("UI/Zoom")->localScale().y;
    }
    EXPECT_NEAR(driver.find("UI/Zoom")->localScale().y, 1.1f, 0.03f) << "at the top of its swell";
    driver.wait(0.6f);
    faults();
    driver.step();
    EXPECT_THAT(faults(), AllOf(HasSubstr("the letters of UI/Card/Title are 8 px high"),
                                HasSubstr("the letters of UI/Panel/Hint/Label are 9 px high")))
        << "the card grown and the panel come to rest, the hint still pulsing";
}

// The food chain's arrow stands where the box of the link before it ends, clear of its letters, which the box fills
// little of; seen with the head to one side, the boxes round the letters on the screen meet.
TEST(ScreenCheck, TextsWhoseBoxesMeetOnTheirCanvasAreApartWhileTheirLettersAre) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [300, 1.6, 0], rotation: [0, 0, 40], Camera: {}}
- Chain:
    use: theme/world_canvas
    position: [300, 1.6, 2.2]
    children:
      - Link: {use: theme/label, text: 🦗 메뚜기, fontSize: 46, bestFit: true, anchor: center, size: [186, 130]}
      - Arrow: {use: theme/label, text: ⬅, fontSize: 44, anchor: center, size: [50, 60], offset: [108, 0]}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(box("Link"), box("Arrow"), ScreenCheck::slack)) << "turned so, they meet";
    EXPECT_THAT(faults(), IsEmpty());

    driver.get<UiRect>("Arrow")->setAnchoredPosition(Vec2(70, 0));
    EXPECT_THAT(faults(), HasSubstr("the texts Chain/Link and Chain/Arrow lie on each other"));
}

// The labels of the things on one shelf, each on a canvas of its own, lie in one plane: seen with the head to one
// side, the boxes round two apart meet on the screen, but only two that meet on the shelf lie on each other. A label
// that stands out before the shelf lies on another where the eye sees it so.
TEST(ScreenCheck, TextsOfCanvasesInOnePlaneMeetAsOnOneCanvas) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, position: [300, 1.6, 0], rotation: [0, 0, 40], Camera: {}}
- Shelf:
    position: [300, 1.6, 2.2]
    children:
      - Left:
          Canvas: {mode: World}
          size: [300, 160]
          scale: 0.001
          position: [-0.155, 0, 0]
          children: [{Name: {use: theme/label, text: 팝콘과 영화, fontSize: 60, anchor: fill}}]
      - Right:
          Canvas: {mode: World}
          size: [300, 160]
          scale: 0.001
          position: [0.155, 0, 0]
          children: [{Name: {use: theme/label, text: 좋아하는 배우, fontSize: 60, anchor: fill}}]
)");
    const auto meetOnTheScreen = [&] {
        Sight::lookAgain();
        return meet(DrawnRecord::of(*driver.get<Text>("Left/Name")).front().area,
                    DrawnRecord::of(*driver.get<Text>("Right/Name")).front().area, ScreenCheck::slack);
    };
    ASSERT_TRUE(meetOnTheScreen()) << "turned so, their boxes meet";
    EXPECT_THAT(faults(), IsEmpty());

    driver.find("Right")->setLocalPosition(Vec3(0.05f, 0, 0));
    EXPECT_THAT(faults(), HasSubstr("the texts Shelf/Left/Name and Shelf/Right/Name lie on each other"));

    driver.find("Right")->setLocalPosition(Vec3(0.05f, 0, -0.2f));
    ASSERT_TRUE(meetOnTheScreen());
    EXPECT_THAT(faults(), HasSubstr("the texts Shelf/Left/Name and Shelf/Right/Name lie on each other"));
}

// A board on a canvas of its own below a panel set, swung round out of the set's plane to face the pupil who turned
// aside, is judged in its own plane: laid into the set's plane, its title and its words, one above the other, met as
// the head leaned.
TEST(ScreenCheck, TextsOfACanvasTurnedOutOfItsSetsPlaneMeetInItsOwn) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, rotation: [-30, 60, 10]}
- Set:
    Canvas: {mode: World}
    size: [1600, 900]
    scale: 0.0025
    position: [0, 1.5, 2.6]
    rotation: [-30, 0, 0]
    children:
      - Page:
          Canvas: {mode: World, overrideSorting: true}
          anchor: center
          size: [1200, 200]
          offset: [0, 380]
          children:
            - Title: {use: theme/heading, text: 북두칠성, fontSize: 40, anchor: top, size: [860, 60], offset: [0, -22]}
            - Words: {use: theme/label, text: "국자 모양의 북두칠성을 찾았어요. 이제 W자 모양의 카시오페이아자리를 찾아보세요.", fontSize: 30, anchor: center, size: [860, 96], offset: [0, -44]}
)");
    const Ref<Node> page = driver.find("Page");
    const Vec3 centre = driver.find("Camera")->position();
    const Quat turn = Quat::angleAxis(60, Vec3::up);
    page->setPosition(centre + turn * (page->position() - centre));
    page->setRotation(turn * page->rotation());
    driver.step();
    EXPECT_THAT(faults(), IsEmpty()) << "one above the other on the page";

    driver.get<UiRect>("Words")->setOffset(Vec2(0, 40));
    EXPECT_THAT(faults(), HasSubstr("the texts Set/Page/Title and Set/Page/Words lie on each other"));
}

// Tags that turn to face the camera, each on a canvas of its own at its own depth, as those on atoms or planets, lie on
// each other where the pupil sees them so; apart, behind a board or a wall nearer the eye, on its way by a tween, or
// seen from behind, a tag lies on none, and a note that turns with the view passes over them as the pupil turns.
TEST(ScreenCheck, TextsOfCanvasesAtDifferentDepthsMeetWhereTheEyeSeesThem) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Near:
    Canvas: {mode: World, faceCamera: true}
    size: [300, 80]
    scale: 0.002
    position: [0, 0, 3]
    children: [{Tag: {use: theme/label, text: 전자 2개, fontSize: 50, anchor: fill}}]
- Far:
    Canvas: {mode: World, faceCamera: true}
    size: [300, 80]
    scale: 0.002
    position: [0.2, 0.05, 4.5]
    children: [{Tag: {use: theme/label, text: 전자 3개, fontSize: 50, anchor: fill}}]
- Board:
    Canvas: {mode: World}
    size: [500, 300]
    scale: 0.002
    position: [0.2, 0.05, 4]
    children: [{Card: {anchor: fill, Image: {color: "#20304a"}}}]
- Wall: {shape: quad, size: [1, 0.6, 1], position: [0.2, 0.05, 4], color: "#20304a", active: false}
- UI:
    Canvas: {}
    children: [{Note: {use: theme/label, text: 원자를 보세요, anchor: center, size: [400, 60], offset: [0, 250]}}]
)");
    const Ref<Node> far = driver.find("Far"), board = driver.find("Board");
    board->hide();
    EXPECT_THAT(faults(), HasSubstr("the texts Far/Tag and Near/Tag lie on each other"));
    board->show();
    EXPECT_THAT(faults(), IsEmpty()) << "the far one behind the board";
    board->hide();
    driver.find("Wall")->show();
    EXPECT_THAT(faults(), IsEmpty()) << "the far one behind a wall";
    driver.find("Wall")->hide();
    far->setPosition(Vec3(1.4f, 0, 4.5f));
    EXPECT_THAT(faults(), IsEmpty()) << "apart";
    const Tween by = tween::move(far, Vec3(0.2f, 0.05f, 4.5f), 2);
    driver.wait(1.5f);
    EXPECT_THAT(faults(), IsEmpty()) << "on its way past";
    by.kill();
    EXPECT_THAT(faults(), HasSubstr("the texts Far/Tag and Near/Tag lie on each other")) << "left there";

    far->setPosition(Vec3(1.4f, 0, 4.5f));
    driver.get<UiRect>("Note")->setAnchoredPosition(Vec2(0, 0));
    EXPECT_THAT(faults(), IsEmpty()) << "the note turns with the view, over what lies in the world";
    driver.get<Canvas>("Far")->faceCamera = false;
    far->setPosition(Vec3(0.2f, 0.05f, 4.5f));
    ASSERT_THAT(faults(), HasSubstr("the texts Far/Tag and Near/Tag lie on each other"));
    far->setRotation(Quat::euler(0, 180, 0));
    EXPECT_THAT(faults(), IsEmpty()) << "seen from behind";
}

// The lines of a card, each a 3D text of its own, seen at a slant: the boxes round their pictures on the screen meet,
// but the lines lie apart on the card until one is set on the other.
TEST(ScreenCheck, LinesOfACardSeenAtASlantMeetOnlyWhereTheyDoOnTheCard) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Card:
    position: [0, 0, 0.45]
    rotation: [-50, 0, 35]
    children:
      - Upper: {text3d: 돋보기를 찾아보세요!, size: 0.018, position: [0, 0.02, 0]}
      - Lower: {text3d: 행운을 빌어요, size: 0.014, position: [0, -0.01, 0]}
)");
    Sight::lookAgain();
    ASSERT_TRUE(meet(drawnArea<Text3D>("Upper"), drawnArea<Text3D>("Lower"), ScreenCheck::slack))
        << "at a slant, their boxes meet";
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("Lower")->setLocalPosition(Vec3(0, 0.015f, 0));
    EXPECT_THAT(faults(), HasSubstr("the texts Card/Lower and Card/Upper lie on each other"));
}

// The whole degrees and the tenths of a readout, two 3D texts on plates of their own side by side, whose plates touch
// at their margins: the pupil reads one number, and only a plate set on the other's words hides them.
TEST(ScreenCheck, PlatesOf3DTextsThatTouchAtTheirMarginsLeaveTheWordsRead) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Readout:
    position: [0.1, -0.2, 1.2]
    rotation: [0, 15, 0]
    children:
      - Integer: {text3d: "12.", size: 0.1, position: [-0.09, 0, 0], color: "#22304a", plate: white}
      - Decimal: {text3d: "5", size: 0.1, position: [0.12, 0, 0], color: "#22304a", plate: white}
)");
    const Rect whole = driver.get<Text3D>("Integer")->localArea(), part = driver.get<Text3D>("Decimal")->localArea();
    ASSERT_GT(-0.09f + whole.x + whole.width, 0.12f + part.x + 0.002f) << "their plates overlap by a hair";
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("Decimal")->setLocalPosition(Vec3(0.03f, 0, 0));
    EXPECT_THAT(faults(), HasSubstr("the texts Readout/Integer and Readout/Decimal lie on each other"));
}

// A glyph's quad keeps a soft edge round its letter where nothing shows, and a canvas drawn larger widens it past the
// slack: texts set close side by side lie apart for as long as their letters do.
TEST(ScreenCheck, TextsSetCloseSideBySideOnALargerCanvasMeetOnlyWhereTheirLettersDo) {
    const ScreenSize screen(1920, 1080);
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Hours: {use: theme/label, text: "12", fontSize: 40, align: Right, anchor: center, size: [100, 60], offset: [-51, 0]}
      - Minutes: {use: theme/label, text: "34", fontSize: 40, align: Left, anchor: center, size: [100, 60], offset: [51, 0]}
)");
    Sight::lookAgain();
    ASSERT_FLOAT_EQ(findNode("UI")->get<Canvas>()->scaleFactor(), 1.5f);
    const Rect hours = box("Hours"), minutes = box("Minutes");
    EXPECT_GT(minutes.x - (hours.x + hours.width), 2 * ScreenCheck::slack) << "their letters stand apart";
    EXPECT_THAT(faults(), IsEmpty());

    driver.get<UiRect>("Minutes")->setAnchoredPosition(Vec2(30, 0));
    EXPECT_THAT(faults(), HasSubstr("the texts UI/Hours and UI/Minutes lie on each other"));
}

// A picture piece carried by the gaze travels under the board's drag root, over the pieces still waiting, and lies on
// one where the pupil looks; one drawn under what it lies on still lies on it.
TEST(ScreenCheck, WhatIsCarriedLiesOverTheRest) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    use: theme/world_canvas
    position: [0, 0, 2]
    size: [1000, 600]
    scale: 0.001
    children:
      - Waiting: {use: theme/label, text: 🌲, fontSize: 110, size: [170, 170], offset: [0, 0]}
      - Carried: {anchor: fill, DragRoot: {}, children: [{Crane: {use: theme/label, text: 🕊️, fontSize: 110, size: [170, 170], offset: [40, 30]}}]}
)");
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("Carried")->setSiblingIndex(0);
    driver.step();
    EXPECT_THAT(faults(), HasSubstr("the texts Board/Carried/Crane and Board/Waiting lie on each other"));
}

// Labels on a model before the camera, such as the pots' steps in the old-ages lesson, stand side by side with their
// plates touching: a rounded plate's quads reach past its outline for the smooth edge, where nothing of it shows.
TEST(ScreenCheck, LabelsWhosePlatesTouchDoNotLieOnEachOther) {
    Driver driver;
    driver.scene(R"(
- Camera:
    tag: MainCamera
    Camera: {}
    children:
      - First: {text3d: 빗살무늬 새기기, size: 0.3, color: white, plate: "#5a4a3a", billboard: true, position: [-1, 0, 5]}
      - Second: {text3d: 불에 굽기, size: 0.3, color: white, plate: "#5a4a3a", billboard: true, position: [1, 0.1, 5]}
)");
    const Ref<Camera> camera = driver.get<Camera>("Camera");
    const Ref<Text3D> first = driver.get<Text3D>("First"), second = driver.get<Text3D>("Second");
    // Moves the second along, so that its plate begins that many pixels after where the first one's ends.
    const auto place = [&](float gap) {
        const Rect a = first->screenArea(*camera), b = second->screenArea(*camera);
        const float perUnit = camera->worldToScreen(Vec3(1, 0, 5)).x - camera->worldToScreen(Vec3(0, 0, 5)).x;
        Node& node = second->node();
        node.setLocalPosition(node.localPosition() + Vec3((a.x + a.width + gap - b.x) / perUnit, 0, 0));
        driver.step();
    };
    place(0);
    EXPECT_THAT(faults(), IsEmpty());
    ASSERT_TRUE(meet(drawnArea<Text3D>("First"), drawnArea<Text3D>("Second"), ScreenCheck::slack))
        << "their quads meet by more than the slack";
    place(-6);
    EXPECT_THAT(faults(), HasSubstr("the texts Camera/First and Camera/Second lie on each other"));
}

// Of a 3D text as of one on a canvas, its letters are what the pupil reads, without the soft edge that their quads keep
// round them: two turned to the camera side by side, as a sign's mark below a menu's caption, lie apart for as long as
// their letters do.
TEST(ScreenCheck, ThreeDTextsSetCloseSideBySideMeetOnlyWhereTheirLettersDo) {
    Driver driver;
    driver.scene(R"(
- Camera:
    tag: MainCamera
    Camera: {}
    children:
      - Hours: {text3d: "12", size: 1, billboard: true, position: [-2, 0, 5]}
      - Minutes: {text3d: "34", size: 1, billboard: true, position: [2, 0, 5]}
)");
    const Ref<Camera> camera = driver.get<Camera>("Camera");
    const Ref<Text3D> hours = driver.get<Text3D>("Hours"), minutes = driver.get<Text3D>("Minutes");
    // Moves the minutes along, so that their box begins that many pixels after where that of the hours ends.
    const auto place = [&](float gap) {
        const Rect a = hours->screenArea(*camera), b = minutes->screenArea(*camera);
        const float perUnit = camera->worldToScreen(Vec3(1, 0, 5)).x - camera->worldToScreen(Vec3(0, 0, 5)).x;
        Node& node = minutes->node();
        node.setLocalPosition(node.localPosition() + Vec3((a.x + a.width + gap - b.x) / perUnit, 0, 0));
        driver.step();
    };
    // Their letters stand some 4 pixels apart.
    place(-10);
    EXPECT_THAT(faults(), IsEmpty());
    place(-20);
    EXPECT_THAT(faults(), HasSubstr("the texts Camera/Hours and Camera/Minutes lie on each other"));
}

TEST(ScreenCheck, AButtonBesideAPanelOnASlantedCanvasIsNotUnderItThoughTheirBoxesOnTheScreenMeet) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    use: theme/world_canvas
    position: [0.3, 0.1, 1.2]
    rotation: [0, 40, 0]
    size: [1000, 300]
    scale: 0.001
    children:
      - Exit: {use: theme/button, text: 나가기, anchor: top-left, size: [200, 80], offset: [20, -20]}
      - Zoom: {anchor: bottom, size: [960, 150], offset: [0, 20], Image: {color: "#ffffff"}}
)");
    Sight::lookAgain();
    const float share = shareUnder(area("Exit"), area("Zoom"));
    ASSERT_TRUE(share > 0.1f && share < 0.9f) << "seen at a slant, the button looks half under the panel";
    EXPECT_THAT(faults(), IsEmpty());

    driver.get<UiRect>("Exit")->setAnchoredPosition(Vec2(120, -90));
    driver.find("Board")->setEuler(Vec3::zero);
    EXPECT_THAT(faults(), HasSubstr("the button Board/Exit lies half under Board/Zoom"));
}

TEST(ScreenCheck, InTheViewerAButtonBesideAPanelInOneSlantedWallIsNotUnderItThoughTheirBoxesOnTheScreenMeet) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Wall:
    position: [0.3, 0.1, 1.2]
    rotation: [0, 40, 0]
    children:
      - Beside:
          Canvas: {mode: World}
          size: [200, 80]
          scale: 0.001
          position: [-0.38, 0.09, 0]
          children: [{Exit: {use: theme/button, text: 나가기, anchor: fill}}]
      - Over:
          Canvas: {mode: World}
          size: [200, 80]
          scale: 0.001
          position: [-0.1, 0.045, 0]
          children: [{Next: {use: theme/button, text: 다음, anchor: fill}}]
      - Sheet:
          Canvas: {mode: World}
          size: [960, 150]
          scale: 0.001
          position: [0, -0.055, 0]
          children: [{Zoom: {anchor: fill, Image: {color: "#ffffff"}}}]
)");
    enterTheViewer(driver);
    Sight::lookAgain();
    const float share = shareUnder(area("Exit"), area("Zoom"));
    ASSERT_TRUE(share > 0.1f && share < 0.9f) << "seen at a slant, the button looks half under the panel";
    EXPECT_THAT(faults(),
                AllOf(HasSubstr("the button Wall/Over/Next lies half under Wall/Sheet/Zoom"), Not(HasSubstr("Exit"))));
}

// The observatory lesson's play button below its film, with the head leant to one side.
TEST(ScreenCheck, InTheViewerAButtonBelowAPanelOfAnotherCanvasIsNotUnderItThoughLeaningMakesTheirBoxesMeet) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Row:
    Canvas: {mode: World}
    size: [200, 80]
    scale: 0.001
    position: [0, -0.11, 1]
    rotation: [20, 0, 0]
    children: [{Play: {use: theme/button, text: 재생, anchor: fill}}]
- Film:
    Canvas: {mode: World}
    size: [400, 100]
    scale: 0.001
    position: [0, 0.01, 1]
    rotation: [10, 0, 0]
    children: [{Screen: {anchor: fill, Image: {color: "#ffffff"}}}]
)");
    enterTheViewer(driver);
    driver.turn(0, 0, 25);
    Sight::lookAgain();
    const float share = shareUnder(area("Play"), area("Screen"));
    ASSERT_TRUE(share > 0.1f && share < 0.9f) << "leant, the button looks half under the panel";
    EXPECT_THAT(faults(), IsEmpty());

    driver.find("Film")->setLocalPosition(Vec3(0, -0.035, 1));
    EXPECT_THAT(faults(), HasSubstr("the button Row/Play lies half under Film/Screen"));
}

// A look-down menu near the eyes and a row of a lesson further off, both at rest in the world: where they meet as the
// eyes see them they meet whichever way the head turns; apart, their boxes on the screen meet only while it leans.
TEST(ScreenCheck, InTheViewerButtonsAtDifferentDepthsMeetAsTheEyesSeeThem) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Menu:
    Canvas: {mode: World, alwaysOnTop: true}
    size: [300, 80]
    scale: 0.002
    position: [0, -0.4, 2]
    rotation: [11, 0, 0]
    children: [{Home: {use: theme/button, text: 처음으로, anchor: fill}}]
- Row:
    Canvas: {mode: World, alwaysOnTop: true}
    size: [300, 90]
    scale: 0.0026
    position: [0, -0.33, 3.4]
    children: [{Look: {use: theme/button, text: 살펴보기, anchor: fill}}]
)");
    enterTheViewer(driver);
    driver.turn(0, 0, 25);
    Sight::lookAgain();
    ASSERT_TRUE(meet(area("Look"), area("Home"), 10)) << "leant, their boxes on the screen meet";
    EXPECT_THAT(faults(), IsEmpty());

    driver.turn(0, 0);
    driver.find("Row")->setLocalPosition(Vec3(0, -0.48, 3.4));
    EXPECT_THAT(faults(), HasSubstr("the buttons Row/Look and Menu/Home lie on each other"));
    driver.turn(15, -10);
    EXPECT_THAT(faults(), HasSubstr("the buttons Row/Look and Menu/Home lie on each other")) << "turned aside";
    Stereo::setEnabled(false);
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("lie on each other"))) << "off the viewer the view may move the eyes";
}

TEST(ScreenCheck, WhatAScrollViewCutsOffIsScrolledInButTheViewItselfKeepsToTheScreen) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - List:
          use: theme/scroll_view
          anchor: bottom-fill
          size: [0, 400]
          children:
            - for i in 0..4:
                - Place_$i: {use: theme/button, text: 장소, size: [560, 160]}
)");
    const String inside = faults();
    EXPECT_THAT(inside, IsEmpty()) << "the list ends at the screen's bottom; the rest of its rows scroll in";
    driver.get<UiRect>("List")->setAnchoredPosition(Vec2(0, -100));
    EXPECT_THAT(faults(),
                HasSubstr("the button UI/List/Viewport/Content/Place_1 runs past the bottom edge of the screen"));
}

TEST(ScreenCheck, ALongTypedLineRunsOnUnderItsFieldsMaskButTheFieldItselfKeepsToTheScreen) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Field: {use: theme/input_field, placeholder: 번호, anchor: right, margin: [40, 0], size: [200, 42]}
)");
    driver.tap("Field");
    driver.type("가1가1가1가1가1가1가1가1가1가1가1가1가1가1");
    driver.step();
    EXPECT_GT(driver.get<Text>("Field/Text Area/Text")->layout().size().x, 400) << "the line outgrows the field";
    EXPECT_THAT(faults(), IsEmpty()) << "the field's mask cuts the line within the screen";
    driver.get<UiRect>("Field")->setAnchoredPosition(Vec2(100, 0));
    EXPECT_THAT(faults(), HasSubstr("the text UI/Field/Text Area/Text runs past the right edge of the screen"));
}

// A name wrapped into two lines in a box one line high rises past the box's top when it stands on the box's bottom,
// and falls past its bottom when it hangs from its top, over what lies beside the box; in a box two lines high, or in
// a window whose mask cuts it, it does not.
TEST(ScreenCheck, ATextWrappedPastItsBoxIsFoundButNotOneThatFitsOrThatAMaskCuts) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Rising: {use: theme/label, text: 완성된 피라미드, fontSize: 24, align: Bottom, anchor: left, size: [110, 30], offset: [200, 200]}
      - Falling: {use: theme/label, text: 완성된 피라미드, fontSize: 24, align: Top, anchor: left, size: [110, 30], offset: [400, 200]}
      - Roomy: {use: theme/label, text: 완성된 피라미드, fontSize: 24, align: Bottom, anchor: left, size: [110, 70], offset: [600, 200]}
      - Window:
          anchor: left
          size: [110, 30]
          offset: [800, 200]
          Mask: {}
          children:
            - Clipped: {use: theme/label, text: 완성된 피라미드, fontSize: 24, align: Bottom, anchor: fill}
)");
    ASSERT_EQ(driver.get<Text>("Rising")->layout().lines().size(), 2u) << "the name wraps";
    const String found = faults();
    EXPECT_THAT(found,
                AllOf(HasSubstr("the text UI/Rising breaks into 2 lines that rise past the top of its box"),
                      HasSubstr("the text UI/Falling breaks into 2 lines that fall past the bottom of its box")));
    EXPECT_THAT(found, AllOf(Not(HasSubstr("Roomy")), Not(HasSubstr("Clipped"))));
}

TEST(ScreenCheck, APopupFadingInOverATextDoesNotLieOnItUnlessItsWindowStaysSeeThrough) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Item: {use: theme/label, text: 미래직업 체험 콘텐츠 전체 목록, anchor: center, size: [640, 60]}
      - Popup:
          anchor: fill
          CanvasGroup: {alpha: 0.5}
          children:
            - Box:
                anchor: center
                size: [700, 240]
                Image: {color: "#ffffff"}
                children:
                  - Message: {use: theme/label, text: 설치하시겠습니까?, anchor: center, size: [500, 60]}
)");
    EXPECT_THAT(faults(), IsEmpty()) << "half faded in, the window will hide the item";
    driver.get<Image>("Box")->color.a = 0.5f;
    EXPECT_THAT(faults(), HasSubstr("the texts UI/Item and UI/Popup/Box/Message lie on each other"));

    driver.get<Image>("Box")->color.a = 1;
    driver.find("Box")->setLocalScale({0.5f, 0.5f, 1});
    EXPECT_THAT(faults(), HasSubstr("the texts UI/Item and UI/Popup/Box/Message lie on each other"))
        << "a half-seen popup that does not cover the item";
    tween::fade(driver.get<CanvasGroup>("Popup"), 1, 1);
    tween::scale(driver.find("Box"), Vec3::one, 1);
    driver.step();
    EXPECT_THAT(faults(), IsEmpty()) << "while it grows and fades in";
}

TEST(ScreenCheck, APanelFadingOutUnderTheNextOneIsNoFaultButAPanelLeftShowingIs) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Menu: {anchor: fill, CanvasGroup: {}, children: [{Go: {use: theme/button, text: 시작하기, anchor: bottom, size: [300, 80], offset: [0, 60]}}]}
      - Caption: {use: theme/label, text: 지구본을 돌려 보아요, anchor: bottom, size: [600, 80], offset: [0, 60], active: false}
)");
    driver.find("Caption")->show();
    EXPECT_THAT(faults(), HasSubstr("the texts UI/Menu/Go/Text and UI/Caption lie on each other"));

    const Ref<CanvasGroup> menu = driver.get<CanvasGroup>("Menu");
    tween::fade(menu, 0, 1);
    EXPECT_THAT(faults(), HasSubstr("lie on each other")) << "a fade that still takes touches is not a way out";
    menu->interactable = menu->blocksRaycasts = false;
    EXPECT_THAT(faults(), IsEmpty()) << "while the menu fades out";
    tween::kill(menu);
    EXPECT_THAT(faults(), HasSubstr("lie on each other")) << "a menu left half faded still shows";
}

TEST(ScreenCheck, APageFadingItsOwnTextsOutUnderTheNextOneIsNoFaultButOneLeftShowingIs) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Old: {use: theme/label, text: 물의 흔적, anchor: center, size: [600, 80]}
      - New: {use: theme/label, text: 얼음, anchor: center, size: [600, 80]}
)");
    const auto fade = [&](float old, float next) {
        driver.get<Text>("Old")->color.a = old;
        driver.get<Text>("New")->color.a = next;
        driver.step();
        return faults();
    };
    EXPECT_THAT(fade(1, 0.4f), HasSubstr("the texts UI/Old and UI/New lie on each other"))
        << "the new one over the old";
    EXPECT_THAT(fade(0.7f, 0.7f), IsEmpty()) << "the old one grows fainter";
    EXPECT_THAT(fade(0.4f, 1), IsEmpty());
    EXPECT_THAT(fade(0.4f, 1), IsEmpty()) << "checked again before its fade's next step";
    driver.wait(0.3f);
    EXPECT_THAT(faults(), HasSubstr("lie on each other")) << "the old one left half faded still shows";

    // Out of sight while they trade places, and turned to halfway: neither is whole, so one is on its way out.
    EXPECT_THAT(fade(0, 0), IsEmpty());
    EXPECT_THAT(fade(0.6f, 0.5f), IsEmpty()) << "first seen halfway through";
    EXPECT_THAT(fade(0.5f, 0.6f), IsEmpty()) << "the old one grows fainter";
    EXPECT_THAT(fade(0, 0), IsEmpty());
    EXPECT_THAT(fade(0.6f, 0.5f), IsEmpty());
    driver.wait(0.3f);
    EXPECT_THAT(faults(), HasSubstr("lie on each other")) << "both left halfway";
}

TEST(ScreenCheck, ARowSlidingInPastTheEdgeIsNoFaultOnlyWhileItTakesNoTouches) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Row:
          size: [480, 200]
          CanvasGroup: {}
          children:
            - Title: {use: theme/label, text: 미래직업 콘텐츠, size: [440, 56], offset: [0, 40]}
            - Go: {use: theme/button, text: 설치, size: [200, 80], offset: [0, -50]}
)");
    const Ref<Node> row = driver.find("Row");
    const Ref<CanvasGroup> group = driver.get<CanvasGroup>("Row");
    const Vec3 home = row->position();
    const auto place = [&](float x) { row->setPosition({x, home.y, 0}); };
    place(home.x + Screen::size().x * 0.47f);
    const String pastTheEdge = "UI/Row/Title runs past the right edge of the screen";
    tween::value(row, row->position().x, home.x, 10, place);
    driver.step();
    EXPECT_THAT(faults(), AllOf(HasSubstr(pastTheEdge), HasSubstr("the button UI/Row/Go runs past the right edge")))
        << "it can be touched half off the screen";
    group->interactable = group->blocksRaycasts = false;
    EXPECT_THAT(faults(), IsEmpty()) << "on its way in, out of reach";
    tween::kill(row);
    EXPECT_THAT(faults(), HasSubstr(pastTheEdge)) << "left past the edge at rest";
}

TEST(ScreenCheck, AWindowOverPartOfABigTextHidesWhereTheyMeet) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Shop: {use: theme/label, text: 🍕🍔🌮, fontSize: 140, anchor: center, size: [700, 200], offset: [0, 60]}
      - Info:
          use: theme/popup
          title: 🍕 피자 가게
          text: 밀가루 반죽 위에 토마토와 치즈를 올려 구운 음식이에요.
          width: 560
)");
    EXPECT_THAT(faults(), IsEmpty()) << "the shop peeks out beside the window, but not under its words";
    driver.get<Image>("Info/Window")->color.a = 0.6f;
    EXPECT_THAT(faults(), HasSubstr("lie on each other")) << "seen through the window";
}

TEST(ScreenCheck, AButtonHalfUnderAPanelFadingOutIsNoFaultButUnderOneLeftShowingIs) {
    Driver driver;
    driver.scene(R"(
- UI:
    Canvas: {}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Menu: {anchor: fill, children: [{Go: {use: theme/button, text: 봄, anchor: right, size: [300, 80], offset: [-24, 0]}}]}
      - Lists: {anchor: fill, CanvasGroup: {}, children: [{List: {anchor: right, size: [300, 300], offset: [-24, -150], Image: {color: "#20304a"}}}]}
)");
    EXPECT_THAT(faults(), HasSubstr("the button UI/Menu/Go lies half under UI/Lists/List"));

    const Ref<CanvasGroup> lists = driver.get<CanvasGroup>("Lists");
    tween::fade(lists, 0, 1);
    EXPECT_THAT(faults(), HasSubstr("lies half under")) << "a fade that still takes touches is not a way out";
    lists->interactable = lists->blocksRaycasts = false;
    EXPECT_THAT(faults(), IsEmpty()) << "while the lists fade out and the menu comes back";
    tween::kill(lists);
    EXPECT_THAT(faults(), HasSubstr("the button UI/Menu/Go lies half under UI/Lists/List"))
        << "lists left half faded still show";
}

// A canvas before the camera draws what it holds at the depth that each part's place gives it, as a list that a lesson
// leaves far behind the canvas's plane: drawn there, nearer the middle of the view and smaller, the note lies over the
// title, which it would pass by in the plane.
TEST(ScreenCheck, WhatACanvasBeforeTheCameraHoldsLiesAtItsOwnDepth) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {fieldOfView: 60}}
- Hud:
    Canvas: {mode: Camera, planeDistance: 2}
    CanvasScaler: {referenceResolution: [1280, 720]}
    children:
      - Title: {use: theme/label, text: 열이 이동하는 방법, fontSize: 60, anchor: center, size: [600, 100], align: Center}
      - Far:
          anchor: center
          size: [10, 10]
          position: [0, 0, 625]
          children:
            - Note: {use: theme/label, text: 오늘 할 일, fontSize: 40, anchor: center, size: [300, 60], offset: [-300, 60], align: Center}
)");
    Sight::lookAgain();
    const Ref<Node> note = driver.find("Note");
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3 corner : note->get<UiRect>()->worldCorners()) {
        const Vec3 seen = Camera::main()->worldToScreen(corner);
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    const Rect drawn = box("Note"), corners = Rect::between(low, high);
    EXPECT_TRUE(meet(drawn, corners) && shareUnder(drawn, corners) > 0.99f)
        << "drawn at " << drawn.x << ", " << drawn.y << " where its corners lie at " << corners.x << ", " << corners.y;
    EXPECT_THAT(faults(), HasSubstr("the texts Hud/Title and Hud/Far/Note lie on each other"));
    driver.find("Far")->setLocalPosition(Vec3());
    EXPECT_THAT(faults(), Not(HasSubstr("lie on each other"))) << "in the canvas's plane";
}

TEST(ScreenCheck, KeepsWhatTheViewCarriesInsideEachEye) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Hud:
    Canvas: {mode: Camera}
    children:
      - Task: {use: theme/label, text: 탐사선을 찾아 화면 가운데로 가져와 보세요, fontSize: 48, anchor: top, size: [1000, 60], offset: [0, -40]}
- Sign:
    Canvas: {mode: World}
    size: [2000, 200]
    scale: 0.01
    position: [0, 0, 8]
    children: [{Wide: {use: theme/label, text: 멀리 있는 안내판, anchor: fill}}]
)");
    EXPECT_THAT(faults(), IsEmpty());
    enterTheViewer(driver);
    const String found = faults();
    EXPECT_THAT(found, AllOf(HasSubstr("the text Hud/Task runs past the left and right edge of the left eye"),
                             HasSubstr("of the right eye")));
    EXPECT_THAT(found, Not(HasSubstr("Sign"))) << "turning brings the rest of the world into view";
}

// A world board that the lesson places before the camera every frame turns with the view, so that no turn brings its
// cut part in; the same board at rest in the world, or one that follows lazily and is still catching up, is turned to.
TEST(ScreenCheck, InTheViewerABoardCarriedBeforeTheEyesIsJudgedAtTheirEdgesOnceTheHeadHasTurned) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    children: [{Go: {use: theme/button, text: 지도, anchor: fill}}]
)");
    enterTheViewer(driver);
    const Ref<Node> head = driver.find("Camera");
    const Ref<Node> board = driver.find("Board");
    const Vec3 before(3.4f, 0, 6);  // half of it past the right edge of each eye
    // Brings the board that share of the way from where it lies to its place before the eyes.
    const auto carry = [&](float share = 1) {
        board->setPosition(lerp(board->position(), head->position() + head->rotation() * before, share));
        board->setRotation(slerp(board->rotation(), head->rotation(), share));
        return faults();
    };
    const String cut = "the button Board/Go runs past the right edge of the left eye";
    EXPECT_THAT(carry(), IsEmpty()) << "the head has not turned yet";
    driver.turn(10, 0);
    EXPECT_THAT(carry(0.5f), IsEmpty()) << "on its way";
    EXPECT_THAT(carry(), AllOf(HasSubstr(cut), HasSubstr("of the right eye"))) << "caught up with the turned head";
    driver.wait(0.5f);
    EXPECT_THAT(carry(), HasSubstr(cut)) << "still carried while the head rests";
    driver.turn(8, 0);
    EXPECT_THAT(faults(), IsEmpty()) << "left at rest in the world";
    EXPECT_THAT(carry(), IsEmpty()) << "brought before the eyes once more, to rest there";
}

// Buttons kept below the view as it turns to the side are looked down to; a board on a vehicle that rounds a bend holds
// its place before the eyes, but the pupil may turn to it.
TEST(ScreenCheck, InTheViewerABoardIsJudgedOnlyAtTheEdgesThatTheHeadsOwnTurnsCannotBringIn) {
    Driver driver;
    driver.scene(R"(
- Car:
    children:
      - Camera: {tag: MainCamera, Camera: {}}
      - Board:
          Canvas: {mode: World}
          size: [300, 100]
          scale: 0.01
          position: [3.4, -3.3, 6]
          children: [{Go: {use: theme/button, text: 나가기, anchor: fill}}]
)");
    enterTheViewer(driver);
    const Ref<Node> head = driver.find("Camera"), board = driver.find("Board");
    const Vec3 before(3.4f, -3.3f, 6);  // past the bottom and right edges of each eye
    // Carried before the eyes, turned with the head to the side alone or also up and down.
    const auto carry = [&](bool alsoUpAndDown) {
        const Quat turn = alsoUpAndDown ? head->rotation() : Quat::euler(0, head->euler().y, 0);
        board->setPosition(head->position() + turn * before);
        board->setRotation(turn);
        return faults();
    };
    EXPECT_THAT(faults(), IsEmpty());
    driver.find("Car")->setEuler(Vec3(0, 20, 0));
    EXPECT_THAT(faults(), IsEmpty()) << "the car turns, not the head";
    driver.turn(10, 0);
    EXPECT_THAT(carry(false), AllOf(HasSubstr("the button Car/Board/Go runs past the right edge of the left eye"),
                                    Not(HasSubstr("bottom"))))
        << "the pupil looks down to it";
    driver.turn(0, 8);
    EXPECT_THAT(carry(true), HasSubstr("the button Car/Board/Go runs past the right and bottom edge of the left eye"))
        << "carried up and down as well";
}

// A lesson that turns the view itself, by the gyroscope, leaves its camera out of the viewer's tracking: the head's
// turn is then read anew as the viewer comes on, and may run ahead of the view. A board at rest in the world is not
// carried by that, but one that the lesson carries as it turns the view after the head is.
TEST(ScreenCheck, InTheViewerABoardIsNotCarriedByTheHeadsTurnWhileTheViewStays) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, rotation: [40, 0, 0]}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    children: [{Go: {use: theme/button, text: 소리, anchor: fill}}]
)");
    const Ref<Node> head = driver.find("Camera"), board = driver.find("Board");
    Stereo::setHeadTracking(head->get<Camera>(), false);
    const Vec3 before(0, -3.3f, 6);  // past the bottom edge of each eye
    const auto carry = [&] {
        board->setPosition(head->position() + head->rotation() * before);
        board->setRotation(head->rotation());
        return faults();
    };
    EXPECT_THAT(carry(), IsEmpty());
    enterTheViewer(driver);
    EXPECT_THAT(faults(), IsEmpty()) << "the head's turn read anew, the view as it was";
    driver.turn(0, 8);
    EXPECT_THAT(faults(), IsEmpty()) << "the head turns ahead of the view";
    driver.turn(0, 8);
    head->setLocalRotation(Stereo::headRotation());
    EXPECT_THAT(carry(), HasSubstr("the button Board/Go runs past the bottom edge of the left eye"))
        << "carried as the lesson turns the view after the head";
}

TEST(ScreenCheck, InTheViewerJudgesWorldPanelsByWhatEachEyeShowsOfThem) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    Canvas: {mode: World}
    size: [2000, 400]
    scale: 0.01
    position: [0, 0.6, 8]
    children:
      - Back: {anchor: fill, Image: {color: "#20304a"}}
      - Words: {use: theme/label, text: 한 눈에 다 들어오지 않는 설명판, fontSize: 96, anchor: center, size: [1900, 160]}
- Controls:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    position: [0, -1, 6]
    children: [{Go: {use: theme/button, text: 다음, anchor: fill}}]
- Cover:
    Canvas: {mode: World}
    size: [300, 300]
    scale: 0.01
    position: [1.2, -1, 5.5]
    children: [{Sheet: {anchor: fill, Image: {color: "#f0f0f0"}}}]
)");
    EXPECT_THAT(faults(), IsEmpty()) << "on the screen the device moves, and the canvases part";
    enterTheViewer(driver);
    EXPECT_THAT(faults(), AllOf(HasSubstr("the text Board/Words is wider than the left eye, so it is never seen whole"),
                                HasSubstr("the text Board/Words is wider than the right eye"),
                                HasSubstr("the button Controls/Go lies half under Cover/Sheet")));
    driver.find("Cover")->hide();
    driver.find("Board")->setLocalScale(Vec3(0.004f, 0.004f, 0.004f));
    driver.step();
    EXPECT_THAT(faults(), IsEmpty());
}

// What turns with the view and lies wholly past an edge is never drawn, and no turn brings it in; what is switched off,
// faded, scaled or masked away, or lies on a panel put away past the edge, is hidden on purpose.
TEST(ScreenCheck, AButtonThatTurnsWithTheViewWhollyPastAnEdgeIsOutOfSight) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Hud:
    Canvas: {mode: Camera}
    children:
      - Far: {use: theme/button, text: 다음, anchor: right, size: [240, 80], offset: [400, 0]}
      - Cut:
          anchor: center
          size: [200, 100]
          Image: {}
          Mask: {}
          children: [{Hidden: {use: theme/button, text: 숨김, anchor: center, size: [100, 60], offset: [0, 900]}}]
      - Drawer:
          anchor: left
          size: [300, 400]
          offset: [-400, 0]
          Image: {}
          children: [{Shut: {use: theme/button, text: 서랍, anchor: center, size: [200, 80]}}]
- Fading:
    active: false
    Canvas: {mode: Camera, sortingOrder: 5}
    children: [{Fade: {anchor: fill, margin: -40, Image: {color: black, raycastTarget: false}}}]
)");
    EXPECT_THAT(faults(), AllOf(HasSubstr("the button Hud/Far lies out of sight past the right edge of the screen"),
                                Not(HasSubstr("Hidden")), Not(HasSubstr("Shut"))))
        << "a drawer slid shut past the edge is put away";
    UiRect::of(*driver.find("Drawer")).setOffset(Vec2(-299.999f, 0));
    driver.step();
    EXPECT_THAT(faults(), Not(HasSubstr("Shut"))) << "slid shut but for a sliver thinner than a pixel";
    UiRect::of(*driver.find("Drawer")).setOffset(Vec2(-400, 0));
    const Ref<Node> button = driver.find("Far");
    const Ref<CanvasGroup> group = button->add<CanvasGroup>();
    const std::function<void(bool)> hidings[] = {
        [&](bool hidden) { button->setActive(!hidden); },
        [&](bool hidden) { group->setAlpha(hidden ? 0 : 1); },
        [&](bool hidden) { button->setLocalScale(hidden ? Vec3::zero : Vec3::one); },
    };
    for (const auto& hide : hidings) {
        hide(true);
        EXPECT_THAT(faults(), IsEmpty()) << "hidden on purpose";
        hide(false);
    }
    enterTheViewer(driver);
    EXPECT_THAT(faults(), HasSubstr("the button Hud/Far lies out of sight past the right edge of each eye"));
    driver.find("Fading")->show();
    EXPECT_THAT(faults(), IsEmpty()) << "nothing else shows under a fade at its darkest";
}

// A board carried before the eyes wholly out of sight is never turned to; one at rest in the world behind the pupil is.
TEST(ScreenCheck, InTheViewerABoardCarriedWhollyOutOfSightIsReportedButOneAtRestBehindIsNot) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    children: [{Go: {use: theme/button, text: 지도, anchor: fill}}]
- Behind:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    position: [0, 0, -6]
    rotation: [0, 180, 0]
    children: [{Back: {use: theme/button, text: 뒤로, anchor: fill}}]
)");
    enterTheViewer(driver);
    const Ref<Node> head = driver.find("Camera"), board = driver.find("Board");
    const auto carry = [&](Vec3 before) {
        board->setPosition(head->position() + head->rotation() * before);
        board->setRotation(head->rotation());
        return faults();
    };
    const Vec3 aside(9, 0, 6);  // wholly past the right edge of each eye
    EXPECT_THAT(carry(aside), IsEmpty()) << "the head has not turned yet";
    driver.turn(10, 0);
    EXPECT_THAT(carry(aside), AllOf(HasSubstr("the button Board/Go lies out of sight past the right edge of each eye"),
                                    Not(HasSubstr("Behind"))));
    const Vec3 behind(0, 0, -6);
    carry(behind);
    EXPECT_THAT(carry(behind), IsEmpty()) << "brought to a new place, to rest there";
    driver.turn(10, 0);
    EXPECT_THAT(carry(behind), HasSubstr("the button Board/Go lies out of sight behind each eye"));
    driver.turn(8, 0);
    EXPECT_THAT(faults(), IsEmpty()) << "left at rest in the world";
    const Vec3 below(0, -8, 0.5f);  // well below the eyes, and kept there as the head turns to the side
    carry(below);
    carry(below);
    driver.turn(10, 0);
    EXPECT_THAT(carry(below), IsEmpty()) << "the pupil looks down to it";
}

// A lesson that moves the pupil on to the next place sets its rig's turn itself, and may bring a board back before the
// camera as it was although the head has turned meanwhile: the view did not turn, so the board is not carried.
TEST(ScreenCheck, InTheViewerABoardIsCarriedOnlyWhenTheViewTurnedWithTheHead) {
    Driver driver;
    driver.scene(R"(
- Rig: {children: [{Camera: {tag: MainCamera, Camera: {}}}]}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    children: [{Go: {use: theme/button, text: 지도, anchor: fill}}]
)");
    enterTheViewer(driver);
    const Ref<Node> rig = driver.find("Rig"), head = driver.find("Camera"), board = driver.find("Board");
    const auto carry = [&] {
        board->setPosition(head->position() + head->rotation() * Vec3(9, 0, 6));  // wholly past the right edges
        board->setRotation(head->rotation());
        return faults();
    };
    EXPECT_THAT(carry(), IsEmpty());
    driver.turn(20, 0);
    rig->setPosition(Vec3(0, 0, 2));
    rig->setRotation(head->localRotation().inverse());
    EXPECT_THAT(carry(), IsEmpty()) << "the view set back as it was, at the next place";
    rig->setRotation(Quat());
    EXPECT_THAT(carry(), HasSubstr("the button Board/Go lies out of sight past the right edge of each eye"))
        << "the view turned with the head";
}

// In the viewer both eyes see the same controls: a button near the view, by one edge, may lie in one eye only.
TEST(ScreenCheck, InTheViewerAButtonThatOneEyeSeesAndTheOtherDoesNotIsReported) {
    Driver driver;
    driver.scene(R"(
- Camera:
    tag: MainCamera
    Camera: {}
    children:
      - Near:
          Canvas: {mode: World}
          size: [20, 12]
          scale: 0.001
          children: [{Go: {use: theme/button, text: 끝, anchor: fill}}]
)");
    enterTheViewer(driver);
    const Camera& camera = *driver.get<Camera>("Camera");
    const Ref<Node> near = driver.find("Near");
    const float distance = 0.5f;
    near->setLocalPosition(Vec3(0, 0, distance));
    EXPECT_THAT(faults(), IsEmpty());
    // Metres at that distance of a pixel of an eye, and the button's half width.
    const Vec2 eye = Stereo::eyeSize();
    const float metres = 2 * distance * std::tan(toRadians(camera.fieldOfView / 2)) / eye.y;
    const float half = DrawnRecord::of(*driver.get<Image>("Go")).front().whole.width * metres / 2;
    ASSERT_LT(2 * half, StereoView::separation - 20 * metres);
    // Ten pixels within the left edge of the left eye, which stands aside to the left, and so wholly past the left edge
    // of the right eye.
    near->setLocalPosition(Vec3(-StereoView::separation / 2 - eye.x / 2 * metres + 10 * metres + half, 0, distance));
    EXPECT_THAT(faults(), HasSubstr("the button Camera/Near/Go is seen by the left eye only: it lies past the left "
                                    "edge of the right eye"));
}

TEST(ScreenCheck, AStepOfTheDriverThrowsUnlessTheFaultIsAllowed) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.scene(R"(
- UI:
    Canvas: {}
    children:
      - A: {use: theme/label, text: 첫째 줄, anchor: center, size: [300, 60]}
      - B: {use: theme/label, text: 둘째 줄, anchor: center, size: [300, 60], active: false}
)");
    driver.wait(0.1f);
    driver.find("B")->show();
    EXPECT_THROW(driver.wait(0.1f), OutOfReach);
    driver.allowScreenFault("UI/A and UI/B", "kept for the test");
    driver.wait(0.1f);
}

// Looking straight down, the line of sight's heading is lost in rounding, and the same view, rounded otherwise, may
// seem to have turned half round: a board at rest in the world is not taken for one carried as the head turns. Turned
// to the side, which rolls such a view about the line of sight, one kept before the eyes still is.
TEST(ScreenCheck, ABoardAtRestIsNotCarriedByTheHeadingOfAViewLookingStraightDown) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, rotation: [90, 0, 0]}
- Board:
    Canvas: {mode: World}
    size: [300, 100]
    scale: 0.01
    children: [{Go: {use: theme/button, text: 지도, anchor: fill}}]
)");
    const Ref<Node> head = driver.find("Camera"), board = driver.find("Board");
    const auto carry = [&] {
        board->setPosition(head->position() + head->rotation() * Vec3(9, 0, 6));  // wholly past the right edge
        board->setRotation(head->rotation());
        return faults();
    };
    EXPECT_THAT(carry(), IsEmpty());
    for (const float side : {10.0f, 20.0f, 30.0f, 40.0f}) {  // the same view, rounded otherwise
        head->setRotation(Quat::euler(0, side, 0) * Quat::euler(90, 0, 0) * Quat::euler(0, 0, side));
        EXPECT_THAT(faults(), IsEmpty()) << "the head did not turn";
    }
    head->setRotation(Quat::euler(0, 20, 0) * head->rotation());
    EXPECT_THAT(carry(), HasSubstr("the button Board/Go lies out of sight past the right edge of the screen"))
        << "turned to the side, and the board carried along";
}

// A label that turns to face the camera, at rest up beside the pupil, lies near the line about which the head turns as
// it looks down and to the right: it keeps its place before the eyes then, as it keeps its place in the world, and is
// not carried. Carried along before the eyes, it is.
TEST(ScreenCheck, InTheViewerALabelFacingTheCameraIsCarriedOnlyWhenItMovesWithTheHead) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Sign: {use: theme/world_label, text: 보관함, position: [-5.5, 2.3, 0]}
)");
    enterTheViewer(driver);
    EXPECT_THAT(faults(), IsEmpty());
    for (int look = 0; look < 3; ++look) {
        driver.turn(1.6f, 3.7f);
        EXPECT_THAT(faults(), IsEmpty()) << "at rest in the world";
    }
    const Ref<Node> head = driver.find("Camera"), sign = driver.find("Sign");
    const auto carry = [&] {
        sign->setPosition(head->position() + head->rotation() * Vec3(9, 0, 6));  // wholly past the right edges
        return faults();
    };
    carry();
    EXPECT_THAT(carry(), IsEmpty()) << "brought to a new place, to rest there";
    driver.turn(10, 0);
    EXPECT_THAT(carry(), HasSubstr("the text Sign/Plate/Text lies out of sight past the right edge of each eye"))
        << "carried as the head turns";
}

}  // namespace
}  // namespace vq
