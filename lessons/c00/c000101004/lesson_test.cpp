#include <algorithm>

#include "engine/xr/marker_dataset.h"
#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000101004 {

using namespace model_viewer;

TEST(C000101004, TheDrawingSwitchesBetweenInsideAndOutside) {
    Driver driver;
    viewSingleModel(driver, "c000101004");
    for (const char* picture : {"inside", "outside", "inside"}) {
        driver.tap("Drawing");
        EXPECT_EQ(driver.get<Image>("Drawing")->sprite()->name(), picture);
    }
    leave(driver);
}

// The tower's window is dark through and through, where the stone course below its middle showed through the
// window's foot as a pale post.
TEST(C000101004, TheWindowShowsNoStoneThroughIt) {
    Driver driver;
    driver.launch("c000101004");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    Sight::lookAgain();
    const Ref<Node> tower = shownModel();
    float left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const float x : {-0.08f, 0.08f}) {
        for (const float y : {0.705f, 0.855f}) {
            const Vec3 corner = Camera::main()->worldToScreen(tower->toWorldPoint({x, y, -0.36f}));
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
    }
    ASSERT_GT(right - left, 20) << "the window is too small to judge";
    const Bitmap shot = Display::screenshot();
    int pale = 0;
    for (int y = int(bottom) + 3; y < int(top) - 3; ++y) {
        for (int x = int(left) + 3; x < int(right) - 3; ++x) {
            const Color pixel = shot.pixel(x, y);
            pale += std::min({pixel.r, pixel.g, pixel.b}) > 0.4f;
        }
    }
    EXPECT_EQ(pale, 0) << "window " << left << ".." << right << ", " << bottom << ".." << top;
    leave(driver);
}

// Seen from the side the tower's window keeps within its wall, where a box stood out of the narrower courses above
// the widest one that it cut: wherever the window is, its face stands no farther out than the courses beside it.
TEST(C000101004, TheWindowKeepsWithinTheWallSeenFromTheSide) {
    Driver driver;
    driver.launch("c000101004");
    driver.tap("마커 없이 보기");
    driver.until("Model");
    const Shared<Mesh> mesh = shownModel()->get<MeshRenderer>()->sharedMesh();
    ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
    const auto dark = [](const Color& color) { return color.r + color.g + color.b < 0.6f; };
    float farthest = 0;
    for (int i = 0; i < mesh->vertices.size(); ++i) {
        if (!dark(mesh->colors[i])) continue;
        const Vec3& window = mesh->vertices[i];
        // the wall's outline beside it: the stone about the same height, from the front to the back
        float wall = 0;
        for (int j = 0; j < mesh->vertices.size(); ++j) {
            const Vec3& stone = mesh->vertices[j];
            if (!dark(mesh->colors[j]) && std::abs(stone.y - window.y) < 0.03f)
                wall = std::max(wall, std::abs(stone.z));
        }
        farthest = std::max(farthest, std::abs(window.z) - wall);
    }
    EXPECT_LT(farthest, 0.004f * mesh->bounds().size.x) << "the window stands out of the wall";
    leave(driver);
}

// With its card low in the picture, the hint stands clear of the card's printed name and of the controls along the top,
// where it lay over the name along the foot of the screen; with the card high, it keeps to the foot. On a phone and
// on a small tablet.
TEST(C000101004, TheHintLeavesTheCardsNameToRead) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("c000101004");
        for (const float away : {0.0f, 0.6f}) {
            driver.marker("Marker", 0, away);
            driver.wait(1);
            ASSERT_TRUE(driver.isVisible("Hint"));
            Sight::lookAgain();
            const Rect name = cardsNameOnScreen(*driver.get<ImageTarget>("Marker"));
            const Rect hint = *Sight::screenArea(*driver.find("Hint"));
            EXPECT_FALSE(hint.overlaps(name)) << "the hint lies over the card's name, the card " << away << " away";
            for (const char* control : {"Topic", "Btn_Exit"})
                EXPECT_FALSE(hint.overlaps(*Sight::screenArea(*driver.find(control)))) << control;
            if (away > 0) EXPECT_LT(hint.y, name.y) << "with the card high the hint keeps to the foot";
        }
    });
}

// The catalogue's first preview draws the tower of stone courses with its window and the frame on its top, with the way
// the pupil turns it, where a telescope stood for it, and the third the tower seen from above, its courses round the
// open neck and the frame across it, where the detail page showed the catalogue's placeholder; the second the tower cut
// open, hollow above and filled with earth and gravel below, where a lone rock stood for them: whole inside the card,
// with their words on the tag.
TEST(C000101004, DrawsTheStoneTowerInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101004", 3,
                        {{0, "여러 방향에서 본 첨성대"}, {1, "안을 채운 흙과 자갈"}, {2, "위에서 내려다본 첨성대"}});
}

// The tower is drawn as its model stands, courses of stone with the window and the frame on its top, in the catalogue's
// card, in the viewfinder and on the marker card, where a telescope on its tripod stood for it.
TEST(C000101004, TheTowerIsDrawnWhereATelescopeStoodForIt) {
    Driver driver;
    driver.launch("c000101004");
    driver.until("Guide/Frame/Picture");
    image_target::expectNoPictureShows("c000101004", "🔭", "Marker");
    const Shared<Texture> picture = Assets::find<Texture>("tower_card");
    ASSERT_TRUE(picture);
    EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*picture), 6);
    const Shared<Texture> shown = driver.get<Image>("Guide/Frame/Picture")->sprite();
    EXPECT_EQ(shown ? shown->name() : "", picture->name());
    leave(driver);
}

// Enlarged without its marker, the tower stands whole on the screen, the frame on its top with it, where it rose past
// the top edge on every screen and the pupil could not see the frame at all.
TEST(C000101004, EnlargedWithoutItsMarkerTheTowerStaysWholeOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("c000101004");
        driver.tap("마커 없이 보기");
        driver.wait(3);
        driver.pinch(6);
        driver.wait(1);
        ASSERT_EQ(shownModel()->localScale().x, 1.5f);
        Sight::lookAgain();
        const std::optional<Rect> seen = Sight::screenArea(*shownModel());
        ASSERT_TRUE(seen);
        EXPECT_TRUE(seen->x >= 0 && seen->y >= 0 && seen->max().x <= width && seen->max().y <= height)
            << "the tower lies at " << seen->x << ", " << seen->y << " to " << seen->max().x << ", " << seen->max().y;
    });
}

}  // namespace vq::app::c000101004
