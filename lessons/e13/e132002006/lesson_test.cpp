#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/assets/houses_test.h"
#include "engine/render/mesh_renderer.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132002006/houses.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132002006 {

TEST(E132002006, LooksIntoEachHouse) {
    Driver driver;
    driver.launch("e132002006");
    driver.marker("SO32_006_mark5");
    driver.until("House_5");
    EXPECT_TRUE(showsPicture(driver, "MarkerPicture", "Page_5"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "Sprite_9"));
    EXPECT_TRUE(driver.isVisible("Cover_TileHouse"));
    driver.tap("InnerViewButton");
    EXPECT_FALSE(driver.isVisible("Cover_TileHouse"));
    EXPECT_TRUE(showsPicture(driver, "InnerViewButton", "Sprite_0"));
    driver.tap("observer_infoDetailButton");
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetail", "Sprite_16"));
    driver.tap("observer_infoDetailButton");
    EXPECT_FALSE(driver.isVisible("observer_infoDetail"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetailButton", "Sprite_4"));

    // Another house starts with its cover on; a lost one comes forward and stays visible.
    driver.marker("-");
    driver.marker("SO32_006_mark6");
    driver.until("House_6");
    EXPECT_FALSE(driver.isVisible("House_5"));
    EXPECT_TRUE(driver.isVisible("Cover_Apartment"));
    driver.marker("-");
    driver.wait(3);
    const Ref<Node> root = driver.find("Root_6");
    EXPECT_EQ(root->parent(), driver.find("CenterPos"));
    EXPECT_NEAR(root->localScale().x, 40, 0.01f);
    EXPECT_TRUE(driver.isVisible("House_6"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// While the camera waits for a page no house is named: the name card came up as the cave's before any page was seen.
TEST(E132002006, NoHouseIsNamedBeforeAPageIsFound) {
    Driver driver;
    driver.launch("e132002006");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("MarkerPicture"));
    driver.marker("SO32_006_mark3");
    driver.until("MarkerPicture");
    EXPECT_TRUE(showsPicture(driver, "MarkerPicture", "Page_3"));
}

// The tile-roofed house wears a gabled roof: its highest points run along a ridge most of the house's length, where a
// low cone on a flat slab peaked in one point and looked from above like a dark tray with a hollow in it.
TEST(E132002006, TheTileRoofRunsAlongARidge) {
    Driver driver;
    driver.launch("e132002006");
    driver.marker("SO32_006_mark5");
    driver.until("Cover_TileHouse");
    const Shared<Mesh> mesh = driver.find("Cover_TileHouse")->get<MeshRenderer>()->sharedMesh();
    float top = -1e9f;
    for (const Vec3& vertex : mesh->vertices) top = std::max(top, vertex.y);
    float left = 1e9f, right = -1e9f;
    for (const Vec3& vertex : mesh->vertices)
        if (vertex.y > top - 0.02f) {
            left = std::min(left, vertex.x);
            right = std::max(right, vertex.x);
        }
    const Bounds bounds = mesh->bounds();
    EXPECT_GT(right - left, 0.9f * bounds.size.x) << "the roof's top spans " << left << " to " << right;
}

// The thatched house's roof lies on its walls as thatch does, where a flattened ball sat on them: the eaves overhang
// the walls all round, and nothing of the roof hangs down past the walls' tops where the walls are not.
TEST(E132002006, TheThatchedRoofOverhangsItsWalls) {
    Driver driver;
    driver.launch("e132002006");
    driver.marker("SO32_006_mark4");
    driver.until("Cover_ThatchHouse");
    expectTheRoofOverhangsTheWalls(*driver.find("Cover_ThatchHouse"), Color::hex(0xe8dcc0));
}

// The cave is a hill of rock with the dark mouth of the cave in its front, where a smooth round stone with no way in
// stood for it: dark parts of the hill face the front, a good share of its width and height above the ground.
TEST(E132002006, TheCaveOpensItsMouthInFront) {
    Driver driver;
    driver.launch("e132002006");
    driver.marker("SO32_006_mark1");
    driver.until("Cover_Cave");
    const Shared<Mesh> mesh = driver.find("Cover_Cave")->get<MeshRenderer>()->sharedMesh();
    ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
    const Bounds bounds = mesh->bounds();
    float left = 1e9f, right = -1e9f, top = -1e9f, front = 1e9f;
    for (int i = 0; i < mesh->vertices.size(); ++i) {
        const Color color = mesh->colors[i];
        const Vec3& vertex = mesh->vertices[i];
        if (color.r + color.g + color.b > 0.5f || vertex.y < 0) continue;
        left = std::min(left, vertex.x), right = std::max(right, vertex.x), top = std::max(top, vertex.y),
        front = std::min(front, vertex.z);
    }
    ASSERT_LT(left, right) << "nothing dark on the hill";
    EXPECT_GT(right - left, 0.25f * bounds.size.x);
    EXPECT_GT(top, 0.4f * bounds.max().y);
    EXPECT_LT(front, bounds.min().z + 0.05f * bounds.size.z) << "the dark part lies inside the hill";
}

// The log cabin is stacked of round logs laid crosswise, where its walls were flat boards that met flush at the
// corners like the sides of a box: seen along the front and back logs, their faces curve through many depths.
TEST(E132002006, TheCabinIsStackedOfRoundLogs) {
    Driver driver;
    driver.launch("e132002006");
    driver.marker("SO32_006_mark3");
    driver.until("Cover_LogCabin");
    const Shared<Mesh> mesh = driver.find("Cover_LogCabin")->get<MeshRenderer>()->sharedMesh();
    std::set<int> depths;  // of the front and back walls, by hundredths
    for (const Vec3& vertex : mesh->vertices)
        if (vertex.y < 0.75f && std::abs(vertex.z) > 0.4f) depths.insert(int(std::round(std::abs(vertex.z) * 100)));
    EXPECT_GT(depths.size(), 6u);
}

TEST(E132002006, StepsThroughTheHousesWithoutPages) {
    Driver driver;
    driver.launch("e132002006");
    driver.tap("마커 없이 보기");
    for (int k = 1; k <= 6; ++k) {
        driver.until("House_" + toText(k));
        driver.step();
        EXPECT_LT(distance(driver.find("Root_" + toText(k))->position(), driver.find("CenterPos")->position()), 0.01f);
        k < 6 ? driver.tap("nextMarkerButton") : driver.tapUnusable("nextMarkerButton");  // it stays at the last
    }
    EXPECT_TRUE(showsPicture(driver, "MarkerPicture", "Page_6"));
}

// The house's details open clear of its name at the top and of the marker-free buttons at the bottom (a grid
// finer than the narrowest strip either could overlap by).
TEST(E132002006, TheDetailsCoverNeitherTheNameNorTheButtons) {
    Driver driver;
    driver.launch("e132002006");
    driver.tap("markerlessButton");
    driver.until("House_1");
    driver.tap("observer_infoDetailButton");
    driver.until("observer_infoDetail");
    driver.step();
    const Ref<UiRect> details = driver.get<UiRect>("observer_infoDetail");
    const Ref<Camera> camera = Camera::main();
    for (const char* other : {"MarkerPicture", "prevMarkerButton", "markerlessButton", "nextMarkerButton"}) {
        const Ref<UiRect> rect = driver.get<UiRect>(other);
        for (int i = 0; i <= 128; ++i)
            for (int j = 0; j <= 72; ++j) {
                const Vec3 point = camera->viewportToScreen(Vec3(i / 128.f, j / 72.f, 0));
                const Vec2 seen{point.x, point.y};
                EXPECT_FALSE(details->containsScreenPoint(seen) && rect->containsScreenPoint(seen))
                    << "the details cover " << other << " at " << seen.x << ", " << seen.y;
            }
    }
}

// Without pages each house comes before the camera whole between its information and its details, below the title,
// from a 4:3 tablet to a 2:1 phone: none of the house's pixels lie where a card stands.
TEST(E132002006, EachHouseWithoutItsPageStandsBetweenItsCards) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e132002006");
        driver.tap("markerlessButton");
        const std::vector<const char*> cards = {"observer_info", "observer_infoDetail", "observer_title"};
        for (int k = 1; k <= 6; ++k) {
            const String house = "House_" + toText(k);
            driver.until(house);
            driver.tap("observer_infoDetailButton");
            driver.until("observer_infoDetail");
            image_target::expectClearOfTheCards(driver, {house}, cards);
            if (k < 6) driver.tap("nextMarkerButton");
        }
    });
}

// The houses that no emoji shows are drawn on their names, their information, their details and their printed cards:
// the tile-roofed house, its dark tiled roof with up-turned eaves over white walls between wooden posts and lattice
// doors, where a castle of many storeys on stone walls stood for it; and the cave, a hill of rock with its dark mouth
// and a fire inside, where a rough rock stood for it; and the thatched house, its rounded roof of rice straw over
// earthen walls between wooden posts, where a sheaf of rice stood for it; and the log cabin, walls of round logs
// crossing at the corners under a roof of two planks, where a single log stood for it.
TEST(E132002006, TheHousesThatNoEmojiShowsAreDrawn) {
    struct Drawn {
        int house;
        const char* emoji;
        Color main, other;  // the colour that fills much of each picture, and another of the card
    };
    for (const Drawn& drawn : {Drawn{5, "🏯", Color::hex(0x3d4452), Color::hex(0xc89a62)},
                               Drawn{1, "🪨", Color::hex(0x7a6a5a), Color::hex(0x221c18)},
                               Drawn{4, "🌾", Color::hex(0xd8b060), Color::hex(0x6e4a2e)},
                               Drawn{3, "🪵", Color::hex(0x8a5a3a), Color::hex(0x5a4a30)}}) {
        const String marker = formatText("SO32_006_mark{0}", drawn.house);
        SCOPED_TRACE(marker);
        Driver driver;
        driver.launch("e132002006");
        driver.marker(marker);
        driver.until(formatText("House_{0}", drawn.house));
        driver.tap("observer_infoDetailButton");
        driver.until("observer_infoDetail");
        image_target::expectNoPictureShows("e132002006", drawn.emoji, marker.c_str());
        expectDrawnMarkerCard("e132002006", marker, {drawn.main, drawn.other});
        for (const auto& [image, picture] : {std::pair("MarkerPicture", formatText("Page_{0}", drawn.house)),
                                             {"observer_info", formatText("Sprite_{0}", drawn.house + 4)},
                                             {"observer_infoDetail", formatText("Sprite_{0}", drawn.house + 11)}}) {
            SCOPED_TRACE(picture);
            EXPECT_TRUE(showsPicture(driver, image, picture.c_str()));
            const Bitmap painted = Assets::find<Texture>(picture)->paint();
            int inked = 0;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x) {
                    const Color pixel = painted.pixel(x, y);
                    inked += std::abs(pixel.r - drawn.main.r) + std::abs(pixel.g - drawn.main.g) +
                                 std::abs(pixel.b - drawn.main.b) <
                             0.1f;
                }
            EXPECT_GT(inked, painted.width() * painted.height() / 50) << "too little of the house";
        }
    }
}

// The detail page's preview of the inside view draws a hut with its roof cut open over its hearth, where a magnifying
// glass stood for it.
TEST(E132002006, ThePreviewOfTheInsideDrawsTheInsideOfAHouse) { expectDrawnPreviewWordsReadable("e132002006", 1); }

}  // namespace vq::app::e132002006
