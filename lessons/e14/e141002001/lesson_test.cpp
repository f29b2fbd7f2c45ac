#include <gtest/gtest.h>

#include "lessons/e14/e141002001/maps.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e141002001 {

namespace {

bool titleShows(Driver& driver, const char* texture) {
    return driver.get<RawImage>("observer_title")->texture == Assets::find<Texture>(texture);
}

/// From the title, with the card or without, to the three clay maps to choose from, the clay shaped.
void toTheMapsToChooseFrom(Driver& driver, bool withTheCard) {
    driver.launch("e141002001");
    if (withTheCard) {
        driver.marker("SO41_001_mark1");
    } else {
        driver.tap("마커 없이 보기");
    }
    driver.until("ClayRoot");
    driver.tap("clayEventBtn");
    for (int tap = 0; tap < 6; ++tap) driver.tap("Clay");
}

}  // namespace

TEST(E141002001, MakesAClayMapAndLightsIt) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark1");
    driver.until("ClayRoot");
    EXPECT_TRUE(titleShows(driver, "Title_Clay"));
    driver.tap("clayEventBtn");
    const auto clay = driver.get<ClayMapManager_e141002001>("ClayRoot");
    for (int tap = 0; tap < 5; ++tap) driver.tap("Clay");
    EXPECT_EQ(clay->clayTouchCnt, 5);
    EXPECT_FALSE(clay->GetEventClearState(0));
    driver.tap("Clay");  // the sixth brings the step picture
    EXPECT_TRUE(driver.isVisible("clay_step_1"));
    driver.wait(2.2f);
    driver.until("ClayMap02_C");
    const Vec3 leftEdge = driver.find("ClayMap01_C")->toWorldPoint({-0.5f, 0, 0});
    const Vec3 onScreen = Camera::main()->worldToScreen(leftEdge);
    const Vec2 seen{onScreen.x, onScreen.y};
    EXPECT_FALSE(driver.get<UiRect>("observer_info")->containsScreenPoint(seen))
        << "the first map hides behind the hint";
    driver.tap("ClayMap02_C");
    EXPECT_EQ(clay->clayMapSelectNum, 1);
    // The sun page finishes at once.
    driver.marker("SO41_001_mark4");
    driver.wait(0.2f);
    EXPECT_TRUE(clay->GetEventClearState(2));
    EXPECT_EQ(driver.get<Renderer>("Surface")->material()->texture(), Assets::find<Texture>("ClayMapSunTex_2"));
    EXPECT_TRUE(driver.isVisible("Btn_Replay"));
    EXPECT_TRUE(titleShows(driver, "Title_Sun"));
    driver.tap("Btn_Break");
    EXPECT_TRUE(driver.isVisible("clay_destroyObj"));
    driver.wait(1.6f);
    driver.tap("Btn_EventEnd");
    EXPECT_FALSE(driver.isVisible("ClayRoot"));
    EXPECT_TRUE(driver.isVisible("progressView"));
    EXPECT_TRUE(titleShows(driver, "Title_First"));
}

// A replayed clay activity keeps the picture of the clay map for its ending, beside its buttons, where the whole clay
// map's picture stood at the right through the new activity, beside the maps to choose from.
TEST(E141002001, AReplayKeepsTheClayMapsPictureForTheEnding) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark1");
    driver.until("ClayRoot");
    const auto choose = [&](const char* map) {
        for (int tap = 0; tap < 6; ++tap) driver.tap("Clay");
        driver.until(map, 5);
        driver.tap(map);
        driver.until("Btn_Replay", 5);
    };
    driver.tap("clayEventBtn");
    choose("ClayMap02_C");
    EXPECT_TRUE(driver.isVisible("clay_Obj"));
    driver.tap("Btn_Break");
    EXPECT_TRUE(driver.isVisible("clay_destroyObj"));
    EXPECT_FALSE(driver.isVisible("clay_Obj"));
    driver.wait(1.6f);
    driver.tap("Btn_Replay");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("clay_Obj"));
    EXPECT_FALSE(driver.isVisible("clay_destroyObj"));
    choose("ClayMap03_C");
    EXPECT_TRUE(driver.isVisible("clay_Obj"));
    EXPECT_FALSE(driver.isVisible("clay_destroyObj"));
}

// Without the cards the clay activity's end brings back the button to go on without them, where the scanning view
// came back with no way to the other maps but the cards.
TEST(E141002001, WithoutTheCardsTheClayActivitysEndLeadsOnToTheMaps) {
    Driver driver;
    toTheMapsToChooseFrom(driver, false);
    driver.until("ClayMap02_C", 5);
    driver.tap("ClayMap02_C");
    driver.until("Btn_EventEnd");
    driver.tap("Btn_EventEnd");
    EXPECT_TRUE(driver.isVisible("progressView"));
    driver.tap("마커 없이 보기");
    driver.until("ClayRoot");
    driver.tap("nextMarkerButton");
    driver.until("DaeDong");
}

// With the clay map's card still in view, the old map and the modern map stand on their own cards, where they stood
// on the clay map's card, the first one seen.
TEST(E141002001, EachMapStandsOnItsOwnCardBesideTheOthers) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark1");
    driver.until("ClayRoot");
    const auto onScreen = [&](const char* name) {
        const Vec3 point = Camera::main()->worldToScreen(driver.find(name)->position());
        return Vec2{point.x, point.y};
    };
    for (const auto& [card, map] : {std::pair{"SO41_001_mark2", "OldMap"}, std::pair{"SO41_001_mark3", "Map_2"}}) {
        driver.marker(card);
        driver.until("endButton", 20);
        const float toItsCard = (onScreen(map) - onScreen(card)).length();
        const float toTheClayCard = (onScreen(map) - onScreen("SO41_001_mark1")).length();
        EXPECT_LT(toItsCard, 5) << map << " stands off its card";
        EXPECT_GT(toTheClayCard, 50) << map << " stands on the clay map's card";
        driver.tap("endButton");
    }
}

class E141002001OnATablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 768};
};

/// On a 4:3 tablet the three maps to choose from stand clear of the hint at the left, as on 16:9, and the first one
/// takes a tap.
TEST_F(E141002001OnATablet, TheMapsToChooseFromStandClearOfTheHint) {
    Driver driver;
    toTheMapsToChooseFrom(driver, true);
    driver.until("ClayMap01_C", 5);
    const Ref<UiRect> hint = driver.get<UiRect>("observer_info");
    for (const Vec3 corner : {Vec3(-0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f)}) {
        const Vec3 point = Camera::main()->worldToScreen(driver.find("ClayMap01_C")->toWorldPoint(corner));
        EXPECT_FALSE(hint->containsScreenPoint({point.x, point.y})) << "the first map hides behind the hint";
    }
    driver.tap("ClayMap01_C");
    EXPECT_EQ(driver.get<ClayMapManager_e141002001>("ClayRoot")->clayMapSelectNum, 0);
}

/// Each of the three clay maps to choose from reads its name on one line, 12 pixels high or more, on a small tablet as
/// on a phone, where the large letters of a card of text alone broke "강이 흐르는 땅" before its last word.
TEST(E141002001, EachClayMapToChooseFromReadsItsNameOnOneLine) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheMapsToChooseFrom(driver, true);
        driver.until("ClayMap03_C", 5);
        for (int map = 1; map <= 3; ++map) {
            const Ref<Node> tile = driver.find(formatText("ClayMap0{0}_C", map));
            ASSERT_TRUE(driver.isVisible(tile));
            const Shared<Texture> picture = tile->get<Renderer>()->material()->texture();
            const List<std::pair<String, Rect>> drawn = paintedTexts(*picture);
            const String name = drawn.empty() ? picture->caption : drawn.last().first;
            const Rect ink = drawn.empty() ? captionInk(*picture) : drawn.last().second;
            // The picture covers the top of the tile, its height along the tile's depth.
            const Camera& eye = *Camera::main();
            const float near = eye.worldToScreen(tile->toWorldPoint({0, 0.5f, -0.5f})).y;
            const float far = eye.worldToScreen(tile->toWorldPoint({0, 0.5f, 0.5f})).y;
            const float shown = std::abs(far - near) / picture->paintedSize().y;
            EXPECT_GT(ink.width, 3.5f * ink.height) << name << ": on one line";
            EXPECT_TRUE(ink.x > 0 && ink.max().x < picture->paintedSize().x) << name << ": whole";
            EXPECT_GE(ink.height * shown, 12) << name << " " << ink.height * shown;
        }
    });
}

/// Each clay map to choose from shows its land on the far half of its slab, past its name: mountains, a river, a shore
/// with the sea. A touch on the land chooses that map. The three were bare slabs of colour under their names alone.
TEST(E141002001, EachClayMapToChooseFromShowsItsLandPastItsName) {
    for (int chosen = 1; chosen <= 3; ++chosen) {
        Driver driver;
        toTheMapsToChooseFrom(driver, chosen != 2);
        driver.until("ClayMap03_C", 5);
        const Camera& eye = *Camera::main();
        for (int map = 1; map <= 3; ++map) {
            const Ref<Node> tile = driver.find(formatText("ClayMap0{0}_C", map));
            const Ref<Node> land = driver.find(formatText("ClayLand0{0}", map));
            ASSERT_TRUE(driver.isVisible(land)) << map << ": " << Sight::whyHidden(*land);
            const Rect seen = *Sight::screenArea(*land);
            const Shared<Texture> picture = tile->get<Renderer>()->material()->texture();
            const Rect ink = paintedTexts(*picture).last().second;
            const float height = picture->paintedSize().y;
            const float nameReach = std::max(std::abs(ink.y / height - 0.5f), std::abs(ink.max().y / height - 0.5f));
            const Vec3 pastTheName = eye.worldToScreen(tile->toWorldPoint({0, 0.5f, nameReach}));
            float left = Screen::size().x, right = 0;
            for (const float x : {-0.5f, 0.5f}) {
                for (const float z : {-0.5f, 0.5f}) {
                    const float corner = eye.worldToScreen(tile->toWorldPoint({x, 0.5f, z})).x;
                    left = std::min(left, corner);
                    right = std::max(right, corner);
                }
            }
            EXPECT_GE(seen.y, pastTheName.y) << map << ": the land lies over the name";
            EXPECT_GT(seen.width, 0.6f * (right - left)) << map << ": the land fills its slab's width";
            EXPECT_TRUE(seen.x >= left - 2 && seen.max().x <= right + 2)
                << map << ": the land runs off its slab " << seen.x << ".." << seen.max().x << " " << left << ".."
                << right;
        }
        driver.tapAt(Sight::screenArea(*driver.find(formatText("ClayLand0{0}", chosen)))->center());
        EXPECT_EQ(driver.get<ClayMapManager_e141002001>("ClayRoot")->clayMapSelectNum, chosen - 1);
    }
}

/// How high the name painted on a map lying on the desk stands on the screen, or 0 if none is painted on it.
float nameLetters(const Node& map, const String& name) {
    const Shared<Texture> picture = map.get<Renderer>()->material()->texture();
    const List<std::pair<String, Rect>> drawn = paintedTexts(*picture);
    if (drawn.empty()) return 0;
    EXPECT_EQ(drawn.last().first, name);
    const Camera& eye = *Camera::main();
    const float near = eye.worldToScreen(map.toWorldPoint({0, -0.5f, 0})).y;
    const float far = eye.worldToScreen(map.toWorldPoint({0, 0.5f, 0})).y;
    return drawn.last().second.height * std::abs(far - near) / picture->paintedSize().y;
}

/// The old map shows the peninsula drawn in the browns of old paper, and the modern ones a town by a river from above
/// and a phone's street map with its way; each carries its name, 12 pixels high or more on a small tablet as on a
/// phone. A modern world map's blue seas and green lands stood for the old map, and a satellite and a phone alone for
/// the modern ones.
TEST(E141002001, EachMapLooksLikeTheMapItNames) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("e141002001");
        driver.marker("SO41_001_mark2");
        driver.until("OldMap");
        driver.wait(9);  // the map has unrolled
        const Ref<Node> map = driver.find("OldMap");
        const Bitmap painted = map->get<Renderer>()->material()->texture()->paint();
        int modern = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const Color pixel = painted.pixel(x, y);
                modern += pixel.b > pixel.r + 0.15f || (pixel.g > pixel.r + 0.1f && pixel.g > pixel.b);
            }
        }
        EXPECT_LT(modern, 0.03f * painted.width() * painted.height()) << "blue seas and green lands";
        EXPECT_GE(nameLetters(*map, "대동여지도"), 12);
        driver.until("endButton", 60);
        driver.marker("-");
        driver.tap("endButton");
        driver.marker("SO41_001_mark3");
        driver.until("Sat");
        driver.wait(4);  // risen
        EXPECT_GE(nameLetters(*driver.find("Sat"), "오늘날의 지도"), 12);
        driver.until("Phone", 20);
        driver.wait(4);  // zoomed in
        EXPECT_GE(nameLetters(*driver.find("Phone"), "길 찾기 지도"), 12);
    });
}

TEST(E141002001, NarratesTheOldMapAndDrivesThroughTheModernOne) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark2");
    driver.until("DaeDong");
    EXPECT_TRUE(titleShows(driver, "Title_DaeDong"));
    EXPECT_TRUE(driver.get<Image>("observer_info")->sprite() == Assets::find<Texture>("Sprite_6"));
    driver.marker("SO41_001_mark3");  // the old map keeps the screen
    driver.wait(16);
    EXPECT_FALSE(driver.isVisible("Modern"));
    EXPECT_TRUE(driver.get<Image>("observer_info")->sprite() == Assets::find<Texture>("Sprite_7"));
    EXPECT_TRUE(driver.isVisible("endButton"));
    driver.marker("-");
    driver.tap("endButton");
    EXPECT_FALSE(driver.isVisible("DaeDong"));
    EXPECT_TRUE(driver.isVisible("markerlessButton"));
    EXPECT_TRUE(titleShows(driver, "Title_End"));
    driver.wait(2.1f);
    EXPECT_TRUE(titleShows(driver, "Explain_1"));

    driver.tap("markerlessButton");
    driver.until("ClayRoot");
    driver.tap("nextMarkerButton");  // the clay model gives way; the old map hides the arrows
    driver.until("DaeDong");
    EXPECT_FALSE(driver.isVisible("ClayRoot"));
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
    driver.until("endButton");
    driver.tap("endButton");

    driver.marker("SO41_001_mark3");
    driver.until("Modern");
    driver.until("Car", 6);
    EXPECT_FALSE(driver.isVisible("Anim_1"));
    driver.until("Anim_2", 8);
    driver.until("endButton", 6);
    EXPECT_TRUE(driver.isVisible("Map_2"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Between the satellite's picture and the phone's the car drove over the bare card, the modern map gone: it drives
// along a road across the map's ground now, from its first metre to its last.
TEST(E141002001, TheModernMapsCarDrivesAlongARoad) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark3");
    driver.until("Car", 6);
    const Ref<Node> car = driver.find("Car");
    for (int step = 0; step < 12; ++step, driver.wait(0.5f)) {
        ASSERT_TRUE(driver.isVisible(car)) << "at " << step * 0.5f << " s of the drive";
        const std::optional<Rect> body = Sight::screenArea(*car);
        const std::optional<Rect> under = Sight::screenArea(*driver.find("Drive/Road"));
        ASSERT_TRUE(body && under) << "at " << step * 0.5f << " s of the drive";
        const Vec2 wheels(body->center().x, body->y + 2);
        EXPECT_TRUE(under->contains(wheels)) << "at " << step * 0.5f << " s of the drive";
    }
}

// The old map's end button, tapped as soon as it shows, ends its narration too: the clay activity shown next keeps its
// own hint, which the old map's pictures took over until the narration's end.
TEST(E141002001, TheOldMapsNarrationEndsWithTheMap) {
    Driver driver;
    driver.launch("e141002001");
    driver.marker("SO41_001_mark2");
    driver.until("DaeDong");
    driver.until("endButton", 20);
    driver.marker("-");
    driver.tap("endButton");
    driver.marker("SO41_001_mark1");
    driver.until("ClayRoot");
    driver.tap("clayEventBtn");
    const auto hint = [&] { return driver.get<Image>("observer_info")->sprite(); };
    ASSERT_TRUE(hint() == Assets::find<Texture>("Sprite_11"));
    driver.wait(40);
    EXPECT_TRUE(driver.isVisible("observer_info"));
    EXPECT_TRUE(hint() == Assets::find<Texture>("Sprite_11")) << "the clay activity's first hint stays";
}

}  // namespace vq::app::e141002001
