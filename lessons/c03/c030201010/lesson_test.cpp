#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/image_target/pictures_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c030201010 {

void readPages(Driver& driver) {
    driver.until("Btn_Next");
    for (const char* button : {"Btn_Next", "Btn_Next", "Btn_Done"}) {
        driver.wait(1.2f);
        driver.tap(button);
    }
}

/// The popup shows a drawing of its own in place of an emoji, without words, which are the popup's.
void expectDrawnPicture(Driver& driver, const String& popup) {
    SCOPED_TRACE(popup);
    ASSERT_TRUE(driver.isVisible(popup + "/Window/Picture"));
    const Shared<Texture> shown = driver.get<Image>(popup + "/Window/Picture")->sprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->emoji, "");
    EXPECT_FALSE(shown->draw.empty());
    EXPECT_TRUE(paintedTexts(*shown).empty());
}

/// The share of the pixels over the node on the screen that show the red of painted wood.
float redShare(Node& node) {
    Sight::lookAgain();
    const Rect area = *Sight::screenArea(node);
    const Bitmap picture = Display::screenshot();
    int red = 0, all = 0;
    for (int y = int(area.y); y < int(area.max().y); ++y) {
        for (int x = int(area.x); x < int(area.max().x); ++x) {
            const Color pixel = picture.pixel(x, y);
            red += pixel.r > 0.5f && pixel.g < 0.3f && pixel.b < 0.3f;
            ++all;
        }
    }
    return float(red) / float(std::max(all, 1));
}

/// On the marker, coloured, at the first page.
void colour(Driver& driver) {
    driver.launch("c030201010");
    driver.marker("Marker");
    driver.tap("시작");
    driver.until("Btn_Coloring");
    driver.tap("Btn_Coloring");
    driver.until("Btn_Next");
}

/// On the marker, coloured, past the first pages.
void pastThePages(Driver& driver) {
    colour(driver);
    readPages(driver);
}

/// On the marker, coloured, past the pages, until the stone hangs from the crane.
void hangTheStone(Driver& driver) {
    pastThePages(driver);
    driver.tap("거중기 움직이기");
    driver.until("돌 매달기");
    driver.tap("돌 매달기");
    driver.wait(1);
}

/// Whether the way from `from` to `to` meets one of the model's faces before it ends.
bool crossesModel(Vec3 from, Vec3 to, Node& model) {
    const Shared<Mesh> mesh = model.get<MeshRenderer>()->sharedMesh();
    const Vec3 start = model.toLocalPoint(from), way = model.toLocalPoint(to) - start;
    for (const List<int>& triangles : mesh->subMeshes) {
        for (int i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = mesh->vertices[triangles[i]], ab = mesh->vertices[triangles[i + 1]] - a,
                       ac = mesh->vertices[triangles[i + 2]] - a;
            const Vec3 across = cross(way, ac);
            const float det = dot(ab, across);
            if (std::abs(det) < 1e-12f) continue;
            const Vec3 off = start - a, up = cross(off, ab);
            const float u = dot(off, across) / det, v = dot(way, up) / det, share = dot(ac, up) / det;
            if (u >= 0 && v >= 0 && u + v <= 1 && share > 0 && share < 0.999f) return true;
        }
    }
    return false;
}

TEST(C030201010, ColoursLiftsAnswersAndBuildsTheFortress) {
    Driver driver;
    driver.launch("c030201010");
    driver.marker("Marker");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("ModelObject")) << "not before the title has gone";
    driver.tap("시작");
    driver.until("Btn_Coloring");
    driver.tap("Btn_Coloring");
    readPages(driver);
    EXPECT_TRUE(driver.get<Renderer>("Robe")->material()->texture());
    driver.tap("GujoonggiZoomButton");
    driver.tap("Btn_Close");
    driver.tap("거중기 움직이기");
    driver.until("돌 매달기");
    driver.tap("돌 매달기");
    driver.wait(1);

    for (const float height : {0.18f, 0.28f, 0.38f}) {
        for (int count = 0; count < 3; ++count) driver.tap("물레 돌리기");  // the hasty presses do not count
        driver.wait(1.5f);
        EXPECT_NEAR(driver.find("ModelGujoonggi/Load")->localPosition().y, height, 0.01);
    }
    driver.until("Answer_0");
    for (const char* answer : {"Answer_0", "Answer_1"}) {
        driver.tap(answer);
        driver.tap("Btn_Close");
    }
    readPages(driver);
    // The other machines, a lifting pole and a cart, are drawn, where a gear stood for them.
    driver.tap("더 알아보기");
    expectDrawnPicture(driver, "PopupScene_2_10");
    driver.tap("Btn_Close");
    driver.tap("돌 다듬기");
    readPages(driver);
    driver.until("화성 완성하기");
    driver.tap("화성 완성하기");
    driver.until("ModelCastle");
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("PagePopupScene1"));
    // The gate pavilion's red walls show under each of its two roofs, where round roofs like hats hid them.
    EXPECT_GT(redShare(*driver.find("ModelCastle")), 0.01f);
    // The fortress's close-up shows its wall and gate pavilion, where the emoji of a castle of another land stood.
    driver.tap("CastleZoomButton");
    expectDrawnPicture(driver, "PopupScene_4_2");
    driver.tap("Btn_Close");
    driver.tap("다시 해 보기");
    driver.until("돌 매달기");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The crane's close-up opened in the moment before the stone is to be hooked on goes with its button: left open, and
// closed later over the rock or the castle, it brought back the button of a crane no longer shown (random play, seed
// 208, 600 s).
TEST(C030201010, CloseUpOpenedAtTheLastMomentGoesWithItsButton) {
    Driver driver;
    pastThePages(driver);
    driver.tap("거중기 움직이기");
    driver.tap("GujoonggiZoomButton");
    driver.until("돌 매달기");
    EXPECT_FALSE(driver.isVisible("PopupGujoonggi"));
    EXPECT_FALSE(driver.isVisible("GujoonggiZoomButton"));
}

// The crane's close-up button follows the crane's top wherever the sheet is moved: carried onto the button to scene 2,
// it fades out and takes no touch until it is clear again (random play, seed 120, 120 s).
TEST(C030201010, CloseUpButtonKeepsOffTheButtonToSceneTwo) {
    Driver driver;
    pastThePages(driver);
    driver.wait(1.5f);
    // The sheet is slid to the right until the crane's top stands on the button, which lies farther out on a wider
    // screen.
    const Rect toSceneTwo = *Sight::screenArea(*driver.find("GoScene2Button"));
    const Ref<Node> top = driver.find("ModelGujoonggi/Top");
    const auto onTheButton = [&] { return toSceneTwo.contains(Camera::main()->worldToScreen(top->position()).xy()); };
    for (float x = 0; x < 12 && !onTheButton(); x += 0.1f) {
        driver.marker("Marker", x, 0.8f);
        driver.step();
    }
    ASSERT_TRUE(onTheButton());
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("GujoonggiZoomButton"));
    driver.tap("거중기 움직이기");
    EXPECT_TRUE(driver.isVisible("PopupScene_2_1"));
    EXPECT_FALSE(driver.isVisible("PopupGujoonggi"));
    driver.marker("Marker", 0, 0);
    driver.wait(1);
    driver.tap("GujoonggiZoomButton");
    EXPECT_TRUE(driver.isVisible("PopupGujoonggi"));
}

// Turned until the crane's top nears the right edge of the screen, the close-up button fades out as soon as its soft
// shadow reaches past the edge, not only once the button itself does; the screen is checked after every turn (random
// play, seed 299, 1,200 s).
TEST(C030201010, CloseUpButtonFadesBeforeItsShadowLeavesTheScreen) {
    Driver driver;
    colour(driver);
    for (int page = 0; page < 2; ++page) {
        driver.wait(1.2f);
        driver.tap("Btn_Next");
    }
    driver.wait(1.5f);
    EXPECT_TRUE(driver.isVisible("GujoonggiZoomButton"));
    // A narrower screen loses the marker sooner, so the turn goes on only until the button has faded.
    float yaw = -20;
    driver.turn(yaw, 0);
    for (int step = 0; step < 160 && driver.isVisible("GujoonggiZoomButton"); ++step) {
        driver.turn(-0.25f, 0);
        yaw -= 0.25f;
        driver.wait(0.1f);
    }
    EXPECT_FALSE(driver.isVisible("GujoonggiZoomButton"));
    Sight::lookAgain();
    const float crane = Sight::screenArea(*driver.find("ModelGujoonggi"))->center().x;
    EXPECT_GT(crane, Screen::width() / 2.0f) << "the crane is still on its marker, at the right of the screen";
    driver.turn(-yaw - 11, 0);
    driver.wait(1);
    driver.tap("GujoonggiZoomButton");
    EXPECT_TRUE(driver.isVisible("PopupGujoonggi"));
}

// While the stone is lifted, each wheel's turning handle stands whole before the crane, where the frame's front leg
// ran across its inner side.
TEST(C030201010, TheTurningHandlesStandBeforeTheCrane) {
    Driver driver;
    hangTheStone(driver);
    const Vec3 eye = Camera::main()->node().position();
    for (const char* side : {"Left", "Right"}) {
        const Bounds handle = driver.find(String("Handle") + side)->get<Renderer>()->bounds();
        ASSERT_TRUE(driver.isVisible(String("Handle") + side));
        for (const Vec2 toward :
             {Vec2(0, 0), Vec2(-0.35f, -0.35f), Vec2(0.35f, -0.35f), Vec2(-0.35f, 0.35f), Vec2(0.35f, 0.35f)}) {
            const Vec3 point = handle.center + Vec3(toward.x * handle.size.x, toward.y * handle.size.y, 0);
            for (const char* part : {"ModelGujoonggi", "ModelGujoonggi/WheelLeft", "ModelGujoonggi/WheelRight"})
                EXPECT_FALSE(crossesModel(eye, point, *driver.find(part)))
                    << side << " handle at " << toward.x << ", " << toward.y << " lies behind " << part;
        }
    }
}

// Lifted, the stone hangs from ropes that end at the pulley block over it, where the two ropes from the top pulleys
// kept their length and stood out below the raised stone down to where it had lain.
TEST(C030201010, TheLiftedStoneLeavesNoRopeBelowIt) {
    Driver driver;
    hangTheStone(driver);
    for (int turn = 0; turn < 3; ++turn) {
        driver.tap("물레 돌리기");
        driver.wait(1.5f);
    }
    driver.until("Answer_0");
    const Ref<Node> crane = driver.find("ModelGujoonggi"), load = driver.find("ModelGujoonggi/Load");
    const Bounds stone = load->get<Renderer>()->bounds();
    ASSERT_GT(stone.min().y, crane->position().y + 0.2f) << "the stone is up";
    int below = 0;
    for (const Ref<MeshRenderer>& part : crane->getAllInChildren<MeshRenderer>()) {
        bool onTheLoad = &part->node() == load.pointer();
        for (Ref<Node> at = part->node().parent(); at; at = at->parent()) onTheLoad = onTheLoad || at == load;
        if (onTheLoad) continue;
        for (const Vec3& vertex : part->sharedMesh()->vertices) {
            const Vec3 point = part->node().toWorldPoint(vertex);
            below += point.y < stone.min().y && std::abs(point.x - stone.center.x) < stone.extents().x &&
                     std::abs(point.z - stone.center.z) < stone.extents().z;
        }
    }
    EXPECT_EQ(below, 0) << "points of the crane under the lifted stone";
}

TEST(C030201010, StartsWithoutMarkerOrColouring) {
    Driver driver;
    driver.launch("c030201010");
    driver.tap("시작");
    driver.tap("마커 없이 보기");
    driver.tap("색칠 없이 시작");
    driver.until("나는 정약용");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("ModelChar"));
}

// The camera saw the marker while the title was up and lost it again: after the start the guide asks for the marker
// again, in place of a bare table, and its button starts without one.
TEST(C030201010, MarkerLostUnderTheTitleLeavesTheGuide) {
    Driver driver;
    driver.launch("c030201010");
    driver.marker("Marker");
    driver.wait(1);
    driver.marker("-");
    driver.wait(1);
    driver.tap("시작");
    driver.until("Guide");
    driver.tap("마커 없이 보기");
    driver.until("Btn_Plain");
}

// While 정약용 speaks his first pages he stands on the ground beside the crane, whole above the speech along the
// screen's foot, his face showing under his hat, where he stood past the ground's front edge, his robe under the
// speech and the brim of his hat over his face.
TEST(C030201010, TheGuideStandsInSightAboveHisSpeech) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        colour(driver);
        driver.wait(1.2f);
        const Ref<Node> guide = driver.find("ModelChar");
        const Vec3 foot = driver.find("Ground")->toLocalPoint(guide->position());
        EXPECT_LT(foot.x * foot.x / (0.65f * 0.65f) + foot.z * foot.z / (0.45f * 0.45f), 1)
            << "on the ground at " << width << "x" << height;
        const Rect speech = *Sight::screenArea(*driver.find("PagePopupScene1"));
        // The robe, below the head, reaches lowest.
        const Rect robe = *Sight::screenArea(*driver.find("ModelChar/Robe"));
        EXPECT_GT(robe.y, speech.max().y) << "above the speech at " << width << "x" << height;
        // The middle of the face, a little before the head's middle, shows the skin and not the hat's brim.
        const Vec2 face = Camera::main()->worldToScreen(guide->toWorldPoint(Vec3(0, 0.3f, -0.04f))).xy();
        const Color pixel = Display::screenshot().pixel(int(face.x), int(face.y));
        EXPECT_GT(pixel.r, 0.6f) << "the face at " << width << "x" << height << ": " << pixel.r << ", " << pixel.g
                                 << ", " << pixel.b;
    });
}

// The crane's close-up shows a drawing of the wooden crane, its four pulleys under the beam and four over the stone
// as the words under it say, where it showed the emoji of a steel tower crane. (The other machines' note and the
// fortress's close-up are looked at on the main path.)
TEST(C030201010, TheCloseUpShowsTheWoodenCrane) {
    Driver driver;
    driver.launch("c030201010");
    driver.marker("Marker");
    driver.tap("시작");
    driver.until("Btn_Coloring");
    driver.tap("Btn_Plain");
    driver.until("Btn_Next");
    for (int page = 0; page < 2; ++page) {
        driver.wait(1.2f);
        driver.tap("Btn_Next");
    }
    driver.wait(1.5f);
    driver.tap("GujoonggiZoomButton");
    expectDrawnPicture(driver, "PopupGujoonggi");
}

// The title's emblem is a drawing of the fortress's gate, without words, where the emoji of a castle of another land
// stood in it.
TEST(C030201010, TheTitlesEmblemDrawsTheFortresssGate) {
    Driver driver;
    driver.launch("c030201010");
    driver.until("시작");
    EXPECT_FALSE(driver.isVisible("🏯"));
    ASSERT_TRUE(driver.isVisible("UI_Title/Content/Emblem/Picture"));
    const Shared<Texture> emblem = driver.get<Image>("UI_Title/Content/Emblem/Picture")->sprite();
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->emoji, "");
    EXPECT_TRUE(paintedTexts(*emblem).empty());
    // The two tiers of roofs, and the round of the arch in the wall.
    EXPECT_EQ(emblem->draw.where([](const Figure& figure) { return figure.polygon.size() == 12; }).size(), 2u);
    EXPECT_EQ(emblem->draw.where([](const Figure& figure) { return !figure.circle.empty(); }).size(), 1u);
}

// The fortress's gate, as the title's emblem draws it, stands on the marker's card, on the lesson's card in the
// catalogue and in the guide that asks for the card, where a castle of another land stood on all three.
TEST(C030201010, TheCardTheThumbnailAndTheGuideDrawTheFortresssGate) {
    Driver driver;
    driver.launch("c030201010");
    driver.until("시작");
    driver.tap("시작");
    driver.until("Guide");
    const Shared<Texture> guide = driver.get<Image>("Guide/Frame/Picture")->sprite();
    EXPECT_EQ(guide ? guide->name() : "", "title_emblem");
    image_target::expectNoPictureShows("c030201010", "🏯", "Marker");
    expectDrawnThumbnailNamed("Thumbnail/CO/c030201010", "거중기와 수원 화성");
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/CO/c030201010");
    EXPECT_EQ(thumbnail->draw.where([](const Figure& figure) { return figure.polygon.size() == 12; }).size(), 2u);
}

// The detail page's three tiles draw the sheet to colour, the crane and the finished fortress, where a palette, a
// modern tower crane and a pile of bricks stood for them.
TEST(C030201010, TheDetailPagesTilesDrawTheSheetTheCraneAndTheFortress) {
    Driver driver;
    expectDrawnPreviews(driver, "c030201010", 3, {{0, ""}, {1, ""}, {2, ""}});
}

}  // namespace vq::app::c030201010
