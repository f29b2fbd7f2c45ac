#include <gtest/gtest.h>

#include <map>

#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e15/e152002104/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002104 {
namespace {

constexpr auto select = video_lobby::selectByGaze;

bool isShown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

void expectRigAt(Driver& driver, const String& place) {
    const Vec3 rig = driver.find("CamRig")->position(), target = driver.find(place)->position();
    EXPECT_LT((rig - target).length(), 0.01f) << place;
}

/// Takes the title and a mode by touch, and waits in the hall for the first pin.
void enterHall(Driver& driver, bool isHMD) {
    driver.launch("e152002104");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(driver.find("Main Camera")->getAll<video_lobby::GyroController>().size(), isHMD ? 0 : 1);
    EXPECT_FALSE(isShown(driver, "PosPin_1"));  // until the entrance narration has ended
    EXPECT_FALSE(isShown(driver, "PosPin_2"));
    driver.waitFor([&] { return isShown(driver, "PosPin_1"); }, "the first pin", 30);
}

/// Gazes at a place and waits through the walk there.
void walkTo(Driver& driver, const String& name) {
    select(driver, name);
    driver.wait(1.1f);
}

// Before a mural, its details' buttons name themselves large enough to read in each eye of a 4:3 tablet's viewer: they
// stood 10 pixels high.
TEST(E152002104Hall, AMuralsDetailsReadInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    enterHall(driver, true);
    walkTo(driver, "PosPin_1");
    walkTo(driver, "Mural_Hunting/_muralGazeObject");
    driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Hunting_1"); }, "the details", 40);
    driver.gaze("ZoomIn_Btn_Hunting_1/Face/Caption");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("ZoomIn_Btn_Hunting_1/Face/Caption/Text")), 12);
}

// The line that the narration reads stands in words beneath the mural, in the box that blinks round it while it is
// read, where a bare orange bar blinked across the painting.
TEST(E152002104Hall, TheNarrationsLineReadsInItsBoxBeneathThePainting) {
    Driver driver;
    enterHall(driver, false);
    walkTo(driver, "PosPin_1");
    walkTo(driver, "Mural_Hunting/_muralGazeObject");
    driver.waitFor([&] { return isShown(driver, "Line_Hunting_1"); }, "the first line", 3);
    driver.gaze("Mural_Hunting/Painting");
    const Ref<MeshRenderer> box = driver.get<MeshRenderer>("Line_Hunting_1");
    driver.waitFor([&] { return box->enabled(); }, "the box drawn", 2);
    driver.step();
    Sight::lookAgain();
    const std::optional<Rect> painting = Sight::screenArea(*driver.find("Mural_Hunting/Painting"));
    const std::optional<Rect> frame = Sight::screenArea(*driver.find("Line_Hunting_1"));
    const std::optional<Rect> words = Sight::screenArea(*driver.find("Line_Hunting_1/Words"));
    ASSERT_TRUE(painting && frame && words);
    EXPECT_FALSE(frame->overlaps(*painting)) << "the line's box lies over the painting";
    EXPECT_TRUE(frame->contains(words->center()) && frame->width > words->width) << "the box does not frame the words";
    EXPECT_EQ(driver.text("Line_Hunting_1/Words"), "호랑이와 사슴을 쫓아 사냥해요");
    driver.waitFor([&] { return !box->enabled(); }, "the box blinking off", 2);
    EXPECT_TRUE(driver.isVisible("Line_Hunting_1/Words")) << "the words blink with their box";
}

/// Walks to the guardians' wall and looks at it.
void faceTheGuardians(Driver& driver) {
    enterHall(driver, false);
    walkTo(driver, "PosPin_1");
    walkTo(driver, "PosPin_2");
    walkTo(driver, "Wall_Sasin_Enter");
    driver.gaze("Wall_Sasin_Image/Picture");
    driver.wait(0.5f);
}

/// Where the wall's painted guardians leave their ink on the screen.
List<std::pair<String, Rect>> guardiansOnScreen(Driver& driver) {
    Sight::lookAgain();
    const Ref<Node> wall = driver.find("Wall_Sasin_Image/Picture");
    const Ref<MeshRenderer> renderer = wall->get<MeshRenderer>();
    const Texture& picture = *renderer->texture();
    const Vec2 size = picture.paintedSize(), extent = renderer->size().xy();
    const auto onScreen = [&](Vec2 pixel) {
        const Vec3 local((pixel.x / size.x - 0.5f) * extent.x, (pixel.y / size.y - 0.5f) * extent.y, 0);
        return Camera::main()->worldToScreen(wall->toWorldPoint(local)).xy();
    };
    List<std::pair<String, Rect>> figures;
    for (const auto& [figure, ink] : paintedTexts(picture)) {
        const Vec2 low = onScreen(ink.min()), high = onScreen(ink.max());
        figures.add({figure, Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                  std::abs(high.y - low.y))});
    }
    // The white tiger is drawn, not an emoji: what the wall's shapes paint beyond its round middle.
    PictureStandIn unpainted = picture;
    unpainted.draw.clear();
    for (int i = 0; i < int(picture.draw.size()); ++i) {
        if (i == 0 || !picture.draw[i].text.empty()) unpainted.draw.add(picture.draw[i]);
    }
    const Rect tiger = inkBetween(picture, unpainted);
    const Vec2 low = onScreen(tiger.min()), high = onScreen(tiger.max());
    figures.add({"백호", Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                              std::abs(high.y - low.y))});
    return figures;
}

// At the guardians' wall each mark that opens a guardian's words stands clear of the painted guardians, where each lay
// on its figure and hid the turtle's head and the red bird.
TEST(E152002104Hall, TheGuardiansMarksStandClearOfTheirFigures) {
    Driver driver;
    faceTheGuardians(driver);
    const auto figures = guardiansOnScreen(driver);
    ASSERT_EQ(figures.size(), 5u) << "four guardians, the turtle with its snake";
    for (int mark = 1; mark <= 4; ++mark) {
        const std::optional<Rect> drawn = Sight::screenArea(*driver.find(formatText("Wall_Sasin_Btn_{0}", mark)));
        ASSERT_TRUE(drawn) << mark;
        for (const auto& [figure, inked] : figures) {
            EXPECT_FALSE(drawn->overlaps(inked)) << "mark " << mark << " lies on " << figure;
        }
    }
}

// The black tortoise is a turtle with a snake coiled about it, as its words say, where a turtle stood alone; and the
// guardians' words, all four opened, leave every painted figure whole, where the tortoise's lay over the turtle's feet.
TEST(E152002104Hall, TheGuardiansWordsLeaveTheirFiguresWhole) {
    Driver driver;
    faceTheGuardians(driver);
    driver.waitFor([&] { return driver.find("Wall_Sasin_Btn_1")->get<Collider>()->enabled(); }, "the markers", 5);
    for (int mark = 1; mark <= 4; ++mark) select(driver, formatText("Wall_Sasin_Btn_{0}", mark));
    driver.gaze("Wall_Sasin_Image/Picture");
    driver.wait(0.5f);
    const auto figures = guardiansOnScreen(driver);
    EXPECT_TRUE(std::any_of(figures.begin(), figures.end(), [](const auto& figure) { return figure.first == "🐍"; }));
    for (int mark = 1; mark <= 4; ++mark) {
        const String words = formatText("Wall_Sasin_Des_{0}", mark);
        ASSERT_TRUE(driver.isVisible(words)) << words;
        const std::optional<Rect> plate = Sight::screenArea(*driver.find(words));
        ASSERT_TRUE(plate) << words;
        for (const auto& [figure, inked] : figures) {
            EXPECT_FALSE(plate->overlaps(inked)) << driver.text(words) << " lies on " << figure;
        }
    }
}

// The white tiger of the west is white with black stripes, as its words say, where an orange tiger stood for it.
TEST(E152002104Hall, TheWhiteTigerIsWhite) {
    Driver driver;
    faceTheGuardians(driver);
    const Bitmap painted = driver.get<MeshRenderer>("Wall_Sasin_Image/Picture")->texture()->paint();
    int white = 0, orange = 0, black = 0;
    for (int y = int(0.35f * painted.height()); y < int(0.65f * painted.height()); ++y) {
        for (int x = 0; x < int(0.35f * painted.width()); ++x) {
            const Color pixel = painted.pixel(x, y);
            if (std::min({pixel.r, pixel.g, pixel.b}) > 0.9f) ++white;
            if (pixel.r > 0.7f && pixel.g > 0.3f && pixel.g < 0.7f && pixel.b < 0.35f) ++orange;
            if (std::max({pixel.r, pixel.g, pixel.b}) < 0.2f) ++black;
        }
    }
    EXPECT_GT(white, 4000) << "a white body";
    EXPECT_GT(black, 300) << "its stripes";
    EXPECT_LT(orange, 100) << "no orange coat";
}

/// How many of a picture's pixels beside the rider, behind his back, are dark as a bow's wood and an arrow's shaft.
int inkBehindTheRider(Texture& picture) {
    const auto figures = paintedTexts(picture);
    const auto rider =
        std::find_if(figures.begin(), figures.end(), [](const auto& figure) { return figure.first == "🏇"; });
    if (rider == figures.end()) return -1;
    const Rect ink = rider->second;
    const Bitmap painted = picture.paint();
    int dark = 0;
    for (int x = int(ink.x + ink.width); x < int(ink.x + ink.width * 1.3f); ++x) {
        for (int y = int(ink.y); y < int(ink.y + ink.height); ++y) {
            const Color pixel = painted.pixel(x, y);
            if (pixel.a > 0.5f && pixel.r + pixel.g + pixel.b < 0.9f) ++dark;
        }
    }
    return dark;
}

// The hunter of the hunting mural, and its detail of the turn in the saddle, draw him shooting his bow at the game
// behind him, where a jockey rode alone with neither bow nor arrow.
TEST(E152002104Hall, TheHunterTurnsInTheSaddleWithHisBow) {
    Driver driver;
    enterHall(driver, false);
    walkTo(driver, "PosPin_1");
    walkTo(driver, "Mural_Hunting/_muralGazeObject");
    EXPECT_GT(inkBehindTheRider(*driver.get<MeshRenderer>("Mural_Hunting/Painting")->texture()), 40);
    driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Hunting_2"); }, "the details", 40);
    select(driver, "ZoomIn_Btn_Hunting_2");
    ASSERT_TRUE(driver.isVisible("ZoomIn_Img_Hunting_2/Picture"));
    EXPECT_GT(inkBehindTheRider(*driver.get<MeshRenderer>("ZoomIn_Img_Hunting_2/Picture")->texture()), 40);
}

// The dancers' dress of the dance mural's detail is a long robe dotted all over, with long sleeves, where a plain blue
// dress without a dot or a sleeve stood for it.
TEST(E152002104Hall, TheDancersDressIsDotted) {
    Driver driver;
    enterHall(driver, false);
    walkTo(driver, "PosPin_1");
    walkTo(driver, "Mural_Dance/_muralGazeObject");
    driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Dance_2"); }, "the details", 40);
    select(driver, "ZoomIn_Btn_Dance_2");
    ASSERT_TRUE(driver.isVisible("ZoomIn_Img_Dance_2/Picture"));
    const Bitmap painted = driver.get<MeshRenderer>("ZoomIn_Img_Dance_2/Picture")->texture()->paint();
    // The dots, dark red on the pale robe, each of them a small patch of their own.
    int dotted = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color pixel = painted.pixel(x, y);
            if (pixel.r > 0.35f && pixel.g < 0.2f && pixel.b < 0.15f) ++dotted;
        }
    }
    EXPECT_GT(dotted, 20 * 100) << "some twenty dots";
}

class E152002104 : public testing::TestWithParam<bool> {};

TEST_P(E152002104, WalksToTheMuralsAndTheGuardiansWallByGaze) {
    Driver driver;
    enterHall(driver, GetParam());

    walkTo(driver, "PosPin_1");
    expectRigAt(driver, "PosPin_1");
    EXPECT_FALSE(isShown(driver, "PosPin_1"));
    EXPECT_TRUE(isShown(driver, "Mural_Hunting/_muralGazeObject"));
    EXPECT_TRUE(isShown(driver, "PosPin_2"));

    // The mural tells its two lines, then offers its details.
    walkTo(driver, "Mural_Hunting/_muralGazeObject");
    expectRigAt(driver, "Mural_Hunting/_muralCamPos");
    driver.waitFor([&] { return isShown(driver, "Line_Hunting_1"); }, "the first line", 3);
    EXPECT_TRUE(isShown(driver, "Mural_Hunting/_description"));
    const Ref<MeshRenderer> box = driver.get<MeshRenderer>("Line_Hunting_1");
    bool drawn = false, blanked = false;
    for (int frame = 0; frame < 60; ++frame, driver.step()) (box->enabled() ? drawn : blanked) = true;
    EXPECT_TRUE(drawn && blanked) << "the box round the line being read blinks";
    driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Hunting_1"); }, "the details", 40);
    EXPECT_FALSE(isShown(driver, "Line_Hunting_2"));
    select(driver, "ZoomIn_Btn_Hunting_1");
    EXPECT_TRUE(isShown(driver, "ZoomIn_Img_Hunting_1"));
    EXPECT_FALSE(isShown(driver, "ZoomIn_Btn_Hunting_2"));
    select(driver, "ZoomIn_Close_Hunting_1");
    driver.wait(1.2f);
    EXPECT_FALSE(isShown(driver, "ZoomIn_Img_Hunting_1"));
    EXPECT_TRUE(isShown(driver, "ZoomIn_Btn_Hunting_2"));
    // The sight rests where the close button was: the other detail may not open by itself.
    driver.wait(2.5f);
    EXPECT_FALSE(isShown(driver, "ZoomIn_Img_Hunting_2"));

    // From the mural the second pin is still in view; it hands the hall over to the wall.
    walkTo(driver, "PosPin_2");
    expectRigAt(driver, "PosPin_2");
    EXPECT_FALSE(isShown(driver, "Mural_Hunting/_muralGazeObject"));
    EXPECT_FALSE(isShown(driver, "ZoomIn_Btn_Hunting_1"));
    EXPECT_TRUE(isShown(driver, "PosPin_1"));

    walkTo(driver, "Wall_Sasin_Enter");
    expectRigAt(driver, "Wall_Sasin_CamPos");
    EXPECT_TRUE(isShown(driver, "Wall_Sasin_Speaker"));
    EXPECT_FALSE(driver.find("Wall_Sasin_Btn_1")->get<Collider>()->enabled());
    driver.waitFor([&] { return driver.find("Wall_Sasin_Btn_1")->get<Collider>()->enabled(); }, "the markers", 5);
    select(driver, "Wall_Sasin_Btn_1");
    EXPECT_TRUE(isShown(driver, "Wall_Sasin_Des_1"));
    EXPECT_FALSE(isShown(driver, "Wall_Sasin_Btn_1"));
    driver.gaze("Wall_Sasin_Title");  // off the markers, so that no dwell carries over
    driver.wait(0.5f);
    select(driver, "Wall_Sasin_Speaker");
    EXPECT_FALSE(SoundManager::Instance()->IsVolumeOn());
    select(driver, "Wall_Sasin_Zoom/Plus");
    driver.wait(1.2f);
    EXPECT_TRUE(isShown(driver, "Wall_Sasin_Zoom/Minus"));
    EXPECT_NEAR(driver.find("Wall_Sasin_Image")->localPosition().z,
                driver.find("Wall_Sasin_ZoomPos")->localPosition().z, 0.01f);

    // Leaving puts the image back and the sound on; the opened description stays.
    walkTo(driver, "PosPin_1");
    expectRigAt(driver, "PosPin_1");
    driver.wait(1.2f);
    EXPECT_NEAR(driver.find("Wall_Sasin_Image")->localPosition().z, -0.01f, 0.01f);
    EXPECT_FALSE(isShown(driver, "Wall_Sasin_Zoom"));
    EXPECT_TRUE(SoundManager::Instance()->IsVolumeOn());
    EXPECT_TRUE(isShown(driver, "Wall_Sasin_Des_1"));

    select(driver, "Btn_Quit");
    driver.untilScene("Main");
}

// On a small tablet the hall's marks, names and words that lie too far off to read go from where the pupil stands,
// and come as it walks near: behind the title the murals' marks stood 10 pixels high, and from before a mural the way
// out 6, the guardians' wall's name 10 and, walking on, the mural's words 5; back in the middle of the hall, a
// guardian's words opened at the wall stood 7.
TEST_P(E152002104, OnASmallTabletWhatLiesTooFarOffToReadGoes) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    enterHall(driver, GetParam());
    walkTo(driver, "PosPin_1");
    walkTo(driver, "Mural_Hunting/_muralGazeObject");
    driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Hunting_1"); }, "the details", 40);
    EXPECT_TRUE(driver.isVisible("Mural_Hunting/_description")) << "read before the mural";
    walkTo(driver, "PosPin_2");
    walkTo(driver, "Wall_Sasin_Enter");
    driver.gaze("Wall_Sasin_Title");
    driver.step();
    EXPECT_TRUE(driver.isVisible("Wall_Sasin_Title")) << "read at the wall";
    select(driver, "Wall_Sasin_Btn_1");
    EXPECT_TRUE(driver.isVisible("Wall_Sasin_Des_1")) << "read at the wall";
    walkTo(driver, "PosPin_1");
    driver.gaze("Wall_Sasin_Des_1");  // the guardian's words, opened, stay; from here they are too far off to read
    driver.wait(0.5f);
    driver.gaze("Btn_Exit");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Exit")) << "read from the middle of the hall";
}

INSTANTIATE_TEST_SUITE_P(, E152002104, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// The hall's own marks: back to the entrance, and the door out.
TEST(E152002104Hall, TheEntranceMarkBringsTheViewBackAndTheDoorLeaves) {
    Driver driver;
    enterHall(driver, false);
    select(driver, "PosPin_1");
    walkTo(driver, "PosPin_Enter");
    expectRigAt(driver, "PosPin_Enter");
    select(driver, "Lobby/Btn_Exit");
    driver.untilScene("Main");
}

// From the middle of the hall the way out's name reads on a 16:10 screen and on 16:10, 4:3 and small tablets, on the
// screen and in the viewer: on a small tablet it stood 11 pixels high, and it was seen from behind, mirrored.
TEST(E152002104Hall, TheWayOutsNameReadsFromTheMiddleOfTheHall) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1440, 900}, {1280, 800}, {1024, 768}, {1024, 600}}, [isHMD](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            enterHall(driver, isHMD);
            walkTo(driver, "PosPin_1");
            expectRigAt(driver, "PosPin_1");
            driver.checksLetterSizes = true;
            driver.gaze("Lobby/Btn_Exit");
            driver.wait(0.3f);
            EXPECT_NO_THROW(driver.checkScreen());
            // Its readable side, the canvas's back, is turned to the pupil: its name does not read mirrored.
            const Ref<Node> exit = driver.find("Lobby/Btn_Exit");
            EXPECT_GT(dot(exit->forward(), exit->position() - Camera::main()->node().position()), 0)
                << "the way out is seen from behind";
        });
    }
}

// The close button of a mural's detail and the guardians' wall's zoom button name themselves in letters large enough to
// read, on the screen and in each eye of the viewer, on a small and a 16:10 tablet and a wide phone: they stood 9 to 11
// pixels high.
TEST(E152002104Hall, TheDetailsCloseAndTheWallsZoomReadOnTabletsAndPhones) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1280, 800}, {2400, 1080}, {1024, 600}}, [isHMD](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            enterHall(driver, isHMD);
            walkTo(driver, "PosPin_1");
            walkTo(driver, "Mural_Hunting/_muralGazeObject");
            driver.waitFor([&] { return isShown(driver, "ZoomIn_Btn_Hunting_1"); }, "the details", 40);
            select(driver, "ZoomIn_Btn_Hunting_1");
            driver.until("ZoomIn_Close_Hunting_1", 5);
            const auto readsAt = [&](const String& button) {
                driver.gaze(button);
                driver.wait(0.3f);
                driver.checksLetterSizes = true;
                EXPECT_NO_THROW(driver.checkScreen()) << button;
                driver.checksLetterSizes = false;
            };
            readsAt("ZoomIn_Close_Hunting_1");
            select(driver, "ZoomIn_Close_Hunting_1");
            driver.wait(1.2f);
            walkTo(driver, "PosPin_2");
            walkTo(driver, "Wall_Sasin_Enter");
            driver.waitFor([&] { return isShown(driver, "Wall_Sasin_Zoom"); }, "the zoom button", 10);
            readsAt("Wall_Sasin_Zoom/Plus");
        });
    }
}

// Before the guardians' wall, in each eye of the viewer on phones and tablets, the speaker and the zoom button with its
// name stand whole, as the pupil looks at the wall's middle and at each of them, and none lies on that middle: they
// stood beside the painting, cut off at the right edge of each eye.
TEST(E152002104Hall, TheWallsSpeakerAndZoomStandWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        SCOPED_TRACE(formatText("{0}x{1}", width, height));
        enterHall(driver, true);
        walkTo(driver, "PosPin_1");
        walkTo(driver, "PosPin_2");
        walkTo(driver, "Wall_Sasin_Enter");
        driver.waitFor([&] { return isShown(driver, "Wall_Sasin_Zoom"); }, "the zoom button", 10);
        for (const char* looked : {"Wall_Sasin_Image/Picture", "Wall_Sasin_Speaker", "Wall_Sasin_Zoom/Plus"}) {
            SCOPED_TRACE(looked);
            driver.gaze(looked);
            driver.wait(0.3f);
            if (String(looked) == "Wall_Sasin_Image/Picture") {
                const Node& camera = Camera::main()->node();
                const RayHit hit = Physics::raycast(Ray(camera.position(), camera.forward()));
                EXPECT_FALSE(hit.node && hit.node->tag() == VRControl::Tag_Gaze_Object) << hit.node->path();
            }
            for (const char* part : {"Wall_Sasin_Speaker", "Wall_Sasin_Zoom/Plus"})
                EXPECT_EQ(outsideEachEye(*driver.find(part)), List<String>{});
        }
        // Zoomed, the picture comes nearer, and the speaker does not lie on it as the pupil looks at its middle, where
        // it stood on the phoenix's feet. The button, now to make it small again, stands whole as it is looked at.
        select(driver, "Wall_Sasin_Zoom/Plus");
        driver.wait(1.2f);
        driver.gaze("Wall_Sasin_Image/Picture");
        driver.wait(0.3f);
        const std::map<Eye, Rect> painting = areaInEachEye<Renderer>(*driver.find("Wall_Sasin_Image/Picture")),
                                  speaker = areaInEachEye(*driver.find("Wall_Sasin_Speaker"));
        ASSERT_EQ(painting.size(), 2u);
        for (const auto& [eye, area] : speaker) EXPECT_FALSE(area.overlaps(painting.at(eye))) << "the speaker";
        driver.gaze("Wall_Sasin_Zoom/Minus");
        driver.wait(0.3f);
        EXPECT_EQ(outsideEachEye(*driver.find("Wall_Sasin_Zoom/Minus")), List<String>{});
        select(driver, "Wall_Sasin_Zoom/Minus");
        driver.wait(1.2f);
        EXPECT_NEAR(driver.find("Wall_Sasin_Image")->localPosition().z, -0.01f, 0.01f) << "the picture goes back";
    });
}

// Where the hall, or a walk across it, leaves the view, the reticle at rest lies on nothing that a gaze chooses: the
// first pin came straight ahead of the entrance, under the reticle, and now and then walked the pupil off by itself.
TEST(E152002104Hall, TheReticleAtRestLiesOnNoTargetAfterEachWalk) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        Driver driver;
        const auto expectNothingUnderTheReticle = [&](const String& where) {
            const Node& camera = Camera::main()->node();
            const RayHit hit = Physics::raycast(Ray(camera.position(), camera.forward()));
            EXPECT_FALSE(hit.node && hit.node->tag() == VRControl::Tag_Gaze_Object)
                << hit.node->path() << " lies under the reticle at " << where;
        };
        enterHall(driver, isHMD);
        expectNothingUnderTheReticle("the entrance");
        for (const char* pin : {"PosPin_1", "PosPin_2"}) {
            walkTo(driver, pin);
            driver.wait(1);
            expectNothingUnderTheReticle(pin);
        }
        // Before the guardians' wall the way out stands well aside of the sight, where it loomed a step ahead of the
        // second pin, its edge beside the reticle and its name cut by the screen's foot.
        const Node& camera = Camera::main()->node();
        const Vec3 toExit = (driver.find("Lobby/Btn_Exit")->position() - camera.position()).normalized();
        EXPECT_LT(dot(camera.forward(), toExit), std::cos(toRadians(45))) << "the way out lies near the sight";
    }
}

/// The first pin waits for the whole entrance narration, and comes as it ends.
TEST(E152002104Hall, TheFirstPinComesAsTheEntranceNarrationEnds) {
    Driver driver;
    driver.launch("e152002104");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    const auto narrating = [] { return SoundManager::Instance()->NarrationPlaying(); };
    driver.waitFor([&] { return narrating() == "Entrance_1"; }, "the entrance narration", 5);
    driver.waitFor([&] { return narrating().empty() || isShown(driver, "PosPin_1"); }, "its end", 60);
    EXPECT_TRUE(narrating().empty()) << "the pin came first";
    driver.wait(0.1f);
    EXPECT_TRUE(isShown(driver, "PosPin_1"));
}

}  // namespace
}  // namespace vq::app::e152002104

namespace vq::app::e152002104 {
namespace {

// From the entrance the hall's name and the two murals' names read on the smallest tablet, on the screen and in each
// eye of the viewer: they stood 8 and 6 pixels high.
TEST(E152002104Screens, TheHallsAndTheMuralsNamesReadFromTheEntranceOnTheSmallestTablet) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        const ScreenSize screen(1024, 600);
        Driver driver;
        enterHall(driver, isHMD);
        for (const char* name : {"Hall/Sign_Hall", "Mural_Hunting/_title", "Mural_Dance/_title"}) {
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
        }
    }
}

}  // namespace
}  // namespace vq::app::e152002104

namespace vq::app::e152002104 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first; and the gaze
// pointer waits for the lobby, where its dot stood on the note's words with nothing to choose by gaze.
TEST(E152002104ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    video_lobby::expectTheModeScreenReadWhole(driver, "e152002104");
}

}  // namespace
}  // namespace vq::app::e152002104
