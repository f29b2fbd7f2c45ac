#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "lessons/e15/e151002002/peninsula_map.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002002 {
namespace {

class E151002002 : public VrMenuLessonTest {
protected:
    void enter(const String& mode) {
        VrMenuLessonTest::enter("e151002002", mode);
        driver.until("Item_MOUNTAINOUS");
    }

    /// Into a region from its category, until its buttons are offered.
    void visit(const String& category, const String& region) {
        dwellOn("Item_" + category);
        dwellOn("Item_" + region);
        driver.waitFor([&] { return driver.isVisible("PreAndNextMenu"); }, "the video buttons", 30);
    }

    MAPINFOVIEW_DATA& data() { return *driver.get<MAPINFOVIEW_DATA>(); }
    String narrating() {
        const Ref<AudioSource> voice = data().narration;
        return voice->isPlaying() && voice->clip() ? voice->clip()->name() : "";
    }
    String video() { return driver.get<VideoPlayer>("Video")->url(); }
};

// The four kinds of land beside the map read by their names, each as the pupil turns to it, in the viewer of a small
// tablet.
TEST_F(E151002002, TheKindsOfLandReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    for (const char* kind : {"MOUNTAINOUS", "PLAIN", "COAST", "OTHER"}) {
        driver.gaze(formatText("Item_{0}", kind));
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("Item_{0}/Label/Name/Text", kind))), 12) << kind;
    }
}

// In the viewer of a small tablet the previous button's word under a region's page reads as large as the home and exit
// buttons' beside it, seen from the home button, where it stood 10 to 11 pixels high.
TEST_F(E151002002, ThePreviousButtonsWordReadsInTheViewer) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    dwellOn("Item_MOUNTAINOUS");
    driver.until("BackToMap/PreviousMenu", 10);
    driver.gaze("HomeBtn");
    EXPECT_GE(letterPixels(*driver.get<Text>("BackToMap/PreviousMenu/Caption/Text")), 12);
}

// In the viewer of the smallest tablet the words of the buttons to the next and the previous video read large enough,
// each as the pupil turns to it: the next one's stood under 12 pixels high.
TEST_F(E151002002, TheVideoButtonsWordsReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    enter("VR로 보기");
    visit("MOUNTAINOUS", "JILISAN");
    const auto reads = [&](const List<const char*>& buttons) {
        driver.wait(1);
        for (const char* button : buttons) {
            driver.gaze(button);
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", button))), 12) << button;
        }
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "MovieBtn")) << fault;
    };
    reads({"NextMovieBtn"});
    dwellOn("NextMovieBtn");
    driver.waitFor([&] { return driver.isVisible("PreMovieBtn") && driver.isVisible("NextMovieBtn"); }, "both", 30);
    reads({"NextMovieBtn", "PreMovieBtn"});
}

TEST_F(E151002002, ARegionFliesInWithItsVideoAndNarrationAndBackAndHomeLeadOut) {
    enter("3D로 보기");
    EXPECT_EQ(data().Depth, 1);
    EXPECT_FALSE(driver.isVisible("Item_JILISAN"));

    driver.gaze("Item_MOUNTAINOUS");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Item_MOUNTAINOUS/Lit"));
    driver.gaze("Board");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Item_MOUNTAINOUS/Lit"));
    dwellOn("Item_MOUNTAINOUS");
    EXPECT_EQ(data().Depth, 21) << "a second look counts from nothing again";
    EXPECT_TRUE(driver.isVisible("Item_SEOLAGSAN"));
    EXPECT_FALSE(driver.isVisible("Item_GEUMGANG"));

    dwellOn("Item_JILISAN");
    EXPECT_EQ(data().Depth, 100);
    EXPECT_TRUE(driver.isVisible("ViewSky"));
    EXPECT_FALSE(driver.isVisible("Board"));
    EXPECT_TRUE(video().ends_with("MediaData/e151002002/e151002002_video_00.mp4")) << video();
    driver.waitFor([&] { return narrating() == "Region_00"; }, "the narration of Jirisan", 5);
    EXPECT_TRUE(driver.isVisible("Fuselage"));
    EXPECT_TRUE(driver.get<VideoPlayer>("Video")->isPlaying());
    EXPECT_TRUE(driver.isVisible("NaviPicture"));
    EXPECT_FALSE(driver.isVisible("PreAndNextMenu")) << "not before the narration has ended";
    driver.waitFor([&] { return driver.isVisible("NextMovieBtn"); }, "the next button", 30);
    EXPECT_FALSE(driver.isVisible("PreMovieBtn"));
    EXPECT_EQ(driver.find("NextMovieBtn")->localPosition(), Vec3(0, 260, 72));

    dwellOn("NextMovieBtn");
    EXPECT_EQ(data().movieState, 1);
    EXPECT_TRUE(video().ends_with("e151002002_video_01.mp4"));
    driver.waitFor([&] { return driver.isVisible("PreMovieBtn") && driver.isVisible("NextMovieBtn"); }, "both", 30);
    EXPECT_EQ(driver.find("PreMovieBtn")->localPosition(), Vec3(-160, 260, 72));

    dwellOn("PreBtn/PreviousMenu");
    EXPECT_EQ(data().Depth, 21) << "back to the page of the region";
    EXPECT_TRUE(driver.isVisible("Item_JILISAN"));
    EXPECT_FALSE(driver.isVisible("ViewSky"));
    EXPECT_FALSE(driver.isVisible("Fuselage"));
    EXPECT_EQ(narrating(), "");

    dwellOn("Item_SEOLAGSAN");
    driver.waitFor([&] { return narrating() == "Region_03"; }, "the narration of Seoraksan", 5);
    dwellOn("HomeBtn");
    EXPECT_EQ(data().Depth, 1);
    EXPECT_TRUE(driver.isVisible("Item_COAST"));
    EXPECT_FALSE(driver.isVisible("Item_SEOLAGSAN")) << "home is the map, not the region's page";
    EXPECT_EQ(narrating(), "");
    EXPECT_FALSE(driver.isVisible("PreBtn") || driver.isVisible("BackToMap")) << "nothing before the map";

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

TEST_F(E151002002, TheSandyBeachSkipsItsMiddleVideoAndTheLastOffersOnlyTheWayBack) {
    enter("VR로 보기");
    visit("COAST", "MOLAESAJANG");
    dwellOn("NextMovieBtn");
    EXPECT_EQ(data().movieState, 2);
    EXPECT_TRUE(video().ends_with("e151002002_video_47.mp4"));
    driver.waitFor([&] { return driver.isVisible("PreMovieBtn"); }, "the previous button", 30);
    EXPECT_FALSE(driver.isVisible("NextMovieBtn"));
    EXPECT_EQ(driver.find("PreMovieBtn")->localPosition(), Vec3(0, 260, 72));
    dwellOn("PreMovieBtn");
    EXPECT_EQ(data().movieState, 0);
    EXPECT_TRUE(video().ends_with("e151002002_video_45.mp4"));
}

TEST_F(E151002002, TheAeroplaneFadesWhileLookedAtUnlessItMustStay) {
    enter("3D로 보기");
    visit("MOUNTAINOUS", "JILISAN");
    const Ref<AimController> aim = driver.get<AimController>();
    const Shared<Material> body = driver.get<MeshRenderer>("Fuselage")->material();
    driver.gaze("ColliderCube");
    driver.wait(0.55f);
    EXPECT_LT(body->color().a, 0.7f);
    EXPECT_GT(body->color().a, 0.2f);
    driver.gaze("NaviPicture");
    driver.wait(0.2f);
    EXPECT_LT(body->color().a, 0.5f) << "a fade that has begun runs to its end";
    driver.waitFor([&] { return aim->colorCount == 11; }, "the aeroplane back", 5);
    EXPECT_EQ(body->color().a, 1);

    driver.gaze("PreBtn/PreviousMenu");
    driver.wait(2);
    driver.gaze("HomeBtn");
    driver.wait(2);
    visit("COAST", "SUNCHEONMAN");
    driver.gaze("Fuselage");
    driver.wait(1.5f);
    EXPECT_EQ(body->color().a, 1) << "Suncheon bay's first videos keep the aeroplane";
    EXPECT_FALSE(driver.get<Collider>("ColliderCube")->enabled());
}

// Flying over the west, east and south coasts, Suncheon bay, Seonginbong or Uirimji, the card beside the aeroplane
// shows that place, where it kept the picture of the place seen before, Jirisan's after Jirisan.
TEST_F(E151002002, TheCardBesideTheAeroplaneShowsThePlaceFlownOver) {
    enter("3D로 보기");
    const auto picture = [&] { return driver.get<Image>("NaviPicture")->sprite()->name(); };
    visit("MOUNTAINOUS", "JILISAN");
    EXPECT_EQ(picture(), "Navi_00");
    const std::tuple<const char*, const char*, const char*> places[] = {
        {"COAST", "SEOHAEAN", "Navi_12"},    {"COAST", "DONGHAEAN", "Navi_13"},   {"COAST", "NAMHAEAN", "Navi_14"},
        {"COAST", "SUNCHEONMAN", "Navi_15"}, {"OTHER", "SEONGINBONG", "Navi_16"}, {"OTHER", "UILIMJI", "Navi_17"}};
    for (const auto& [category, place, expected] : places) {
        dwellOn("HomeBtn");
        driver.until("Item_COAST");
        visit(category, place);
        ASSERT_TRUE(driver.isVisible("NaviPicture")) << place;
        EXPECT_EQ(picture(), expected) << place;
    }
}

// The aeroplane has a tail, a fin standing above its body and a tailplane across it, and wings as wide as it is long,
// where a bare capsule crossed by a red stick stood for it.
TEST_F(E151002002, TheAeroplaneHasWingsAndATail) {
    enter("3D로 보기");
    visit("COAST", "SUNCHEONMAN");
    ASSERT_TRUE(driver.isVisible("Fuselage") && driver.isVisible("Wings"));
    const Bounds body = driver.get<MeshRenderer>("Fuselage")->mesh()->bounds();
    const Bounds wings = driver.get<MeshRenderer>("Wings")->mesh()->bounds();
    EXPECT_GT(body.max().y, 1.5f * 0.09f) << "a fin above the body";
    EXPECT_GT(body.size.z, 1.5f * 0.18f) << "a tailplane across the tail";
    EXPECT_LT(body.center.x, 0) << "the tail at the back";
    EXPECT_GT(wings.size.z, body.size.x) << "wings as wide as the body is long";
}

// Between the buttons to the previous and the next film, beside the card of the place, the aeroplane flies clear of
// them all, on the screen and in each eye of the viewer, where it flew behind the next film's button and its word and
// a wing ran under the card.
class E151002002AeroplaneOnEachScreen : public VrMenuLessonTest,
                                        public testing::WithParamInterface<std::tuple<int, int, const char*>> {};

TEST_P(E151002002AeroplaneOnEachScreen, TheAeroplaneFliesClearOfTheButtonsAndTheCard) {
    const auto [width, height, mode] = GetParam();
    const ScreenSize screen(width, height);
    enter("e151002002", mode);
    driver.until("Item_MOUNTAINOUS");
    dwellOn("Item_PLAIN");
    dwellOn("Item_HANGANG");
    driver.waitFor([&] { return driver.isVisible("NextMovieBtn"); }, "the next film's button", 30);
    dwellOn("NextMovieBtn");
    driver.waitFor([&] { return driver.isVisible("PreMovieBtn") && driver.isVisible("NextMovieBtn"); }, "both", 30);
    int seen = 0;
    for (const char* looked : {"NextMovieBtn", "PreMovieBtn", "NaviPicture"}) {
        driver.gaze(looked);
        driver.step();
        Sight::lookAgain();
        const auto plane = areaInEachEye<Renderer>(*driver.find("FlyModel"));
        seen += !plane.empty();
        for (const char* other : {"NextMovieBtn", "PreMovieBtn", "NaviCard", "PreBtn", "HomeBtn", "ExitBtn"})
            for (const auto& [eye, area] : areaInEachEye(*driver.find(other)))
                if (plane.contains(eye)) {
                    const Rect both = plane.at(eye).intersection(area);
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                        << "the aeroplane under " << other << ", looking at " << looked;
                }
    }
    EXPECT_GT(seen, 0) << "the aeroplane out of sight";
}

// The eyes that chose a place on the map, resting there, do not lie on the aeroplane as it comes, which would fade it
// away before the pupil had seen it.
TEST_P(E151002002AeroplaneOnEachScreen, TheAeroplaneComesWhereTheEyesDidNotChooseThePlace) {
    const auto [width, height, mode] = GetParam();
    const ScreenSize screen(width, height);
    enter("e151002002", mode);
    driver.until("Item_MOUNTAINOUS");
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"MOUNTAINOUS", {"JILISAN", "SEOLAGSAN"}},
        {"PLAIN", {"GEUMGANG", "HANGANG"}},
        {"COAST",
         {"SEOHAEAN", "BYEONSANBANDO", "HOMIGOJ", "DONGHAEAN", "NAMHAEAN", "SUNCHEONMAN", "GAESBEOL", "MOLAESAJANG"}},
        {"OTHER", {"HANLASAN", "SEONGINBONG", "UILIMJI", "ISLAND"}}};
    for (const auto& [category, places] : pages)
        for (const char* place : places) {
            dwellOn(formatText("Item_{0}", category));
            dwellOn(formatText("Item_{0}", place));
            driver.waitFor([&] { return driver.isVisible("Fuselage"); }, "the aeroplane", 10);
            driver.wait(1.5f);
            EXPECT_EQ(driver.get<MeshRenderer>("Fuselage")->material()->color().a, 1) << place;
            dwellOn("HomeBtn");
            driver.until("Item_COAST");
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002002AeroplaneOnEachScreen,
                         testing::Values(std::tuple(1280, 720, "3D로 보기"), std::tuple(1024, 600, "VR로 보기"),
                                         std::tuple(2160, 1080, "VR로 보기")));

TEST_F(E151002002, TheGazeMovedStraightOntoAnotherItemStillFiresIt) {
    enter("3D로 보기");
    driver.gaze("Item_MOUNTAINOUS");
    driver.wait(0.5f);
    driver.gaze("Item_PLAIN");
    driver.wait(2);
    EXPECT_EQ(data().Depth, 22);
    EXPECT_TRUE(driver.isVisible("Item_HANGANG"));
}

/// In the viewer of a small and a middling tablet, the places of each page of the map read by their names, each as the
/// pupil turns to it, and no name lies over another or over a place: over the map they stood 8 to 11 pixels high, and
/// the tidal flat's ball lay over the west coast's name.
class E151002002PlacesOnEachScreen : public VrMenuLessonTest,
                                     public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(E151002002PlacesOnEachScreen, ThePlacesOfEachPageReadApart) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    enter("e151002002", "VR로 보기");
    driver.until("Item_MOUNTAINOUS");
    const std::pair<const char*, std::vector<const char*>> pages[] = {
        {"MOUNTAINOUS", {"JILISAN", "SEOLAGSAN"}},
        {"PLAIN", {"GEUMGANG", "HANGANG"}},
        {"COAST",
         {"SEOHAEAN", "BYEONSANBANDO", "HOMIGOJ", "DONGHAEAN", "NAMHAEAN", "SUNCHEONMAN", "GAESBEOL", "MOLAESAJANG"}},
        {"OTHER", {"HANLASAN", "SEONGINBONG", "UILIMJI", "ISLAND"}}};
    for (const auto& [category, places] : pages) {
        SCOPED_TRACE(category);
        dwellOn(formatText("Item_{0}", category));
        driver.waitFor([&] { return driver.isVisible(formatText("Item_{0}", places[0])); }, "the page", 10);
        driver.gaze("Board");
        driver.step();
        std::vector<std::pair<String, Rect>> drawn;
        for (const char* place : places) {
            for (const char* part : {"Label/Name", "Ball"}) {
                const String name = formatText("Item_{0}/{1}", place, part);
                const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(area) << name;
                for (const auto& [other, there] : drawn)
                    EXPECT_FALSE(area->overlaps(there)) << name << " lies over " << other;
                drawn.push_back({name, *area});
            }
        }
        for (const char* place : places) {
            driver.gaze(formatText("Item_{0}/Label", place));
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("Item_{0}/Label/Name/Text", place))), 12) << place;
        }
        dwellOn("HomeBtn");
        driver.until("Item_COAST");
    }
}

/// Where a point of the map's picture, in its pixels from the bottom left, lies on the screen with the map before the
/// eyes.
Vec2 onTheScreen(Driver& driver, const Vec2 pixel) {
    const Rect board = *Sight::screenArea(*driver.find("Board"));
    const Vec2 size = Assets::find<Texture>("peninsula")->paintedSize();
    return {board.x + pixel.x / size.x * board.width, board.y + pixel.y / size.y * board.height};
}

// On each page the balls of its places leave the names of the seas painted on the map clear, where the balls of the
// tidal flat and of the west coast touched the west sea's name and the sandy beach's ball lay on the east sea's.
TEST_F(E151002002, TheBallsLeaveTheSeasNamesClear) {
    enter("3D로 보기");
    const auto seas = paintedTexts(*Assets::find<Texture>("peninsula"));
    ASSERT_EQ(seas.size(), 3);
    for (const auto& [category, page] : {std::pair("MOUNTAINOUS", "MountainDepth"), std::pair("PLAIN", "PlainDepth"),
                                         std::pair("COAST", "CoastDepth"), std::pair("OTHER", "OtherDepth")}) {
        SCOPED_TRACE(category);
        dwellOn(formatText("Item_{0}", category));
        driver.wait(1);
        driver.gaze("Board");
        driver.step();
        for (const Ref<Node>& place : driver.find(page)->children()) {
            const Ref<Node> ball = driver.find(place->name() + "/Ball");
            ASSERT_TRUE(driver.isVisible(ball)) << place->name();
            const Rect area = *Sight::screenArea(*ball);
            for (const auto& [sea, ink] : seas)
                EXPECT_FALSE(
                    area.overlaps(Rect::between(onTheScreen(driver, ink.min()), onTheScreen(driver, ink.max()))))
                    << place->name() << " lies on " << sea;
        }
        dwellOn("HomeBtn");
        driver.until("Item_COAST");
    }
}

// Seonginbong's ball lies on the island of Ulleungdo that the map draws in the east sea, where it lay in the sea
// beside it.
TEST_F(E151002002, SeonginbongLiesOnItsIsland) {
    enter("3D로 보기");
    dwellOn("Item_OTHER");
    driver.wait(1);
    driver.gaze("Board");
    driver.step();
    const auto& map = *Assets::find<Texture>("peninsula");
    const auto island =
        std::find_if(map.draw.begin(), map.draw.end(), [](const Figure& f) { return f.circle.size() == 3; });
    ASSERT_NE(island, map.draw.end());
    const Vec2 middle = onTheScreen(driver, {island->circle[0], map.paintedSize().y - island->circle[1]});
    EXPECT_TRUE(Sight::screenArea(*driver.find("Item_SEONGINBONG/Ball"))->contains(middle));
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002002PlacesOnEachScreen,
                         testing::Values(std::pair(1024, 600), std::pair(1280, 800)));

/// On screens from 4:3 to 21:9 and in the viewer, a region's page on the map ends above the previous, home and exit
/// buttons below the view, where the buttons lay over the map's bottom.
class E151002002OnEachScreen : public VrMenuLessonTest,
                               public testing::WithParamInterface<std::tuple<int, int, const char*>> {};

TEST_P(E151002002OnEachScreen, TheMapEndsAboveTheButtonsBelowIt) {
    const auto [width, height, mode] = GetParam();
    const ScreenSize screen(width, height);
    enter("e151002002", mode);
    ASSERT_EQ(Screen::size(), Vec2(float(width), float(height)));
    driver.until("Item_MOUNTAINOUS");
    dwellOn("Item_MOUNTAINOUS");
    driver.waitFor([&] { return driver.isVisible("Item_JILISAN"); }, "the mountains' page", 10);
    driver.holdStill(Driver::stillSeconds);
    const Rect map = *Sight::screenArea(*driver.find("Board"));
    ASSERT_TRUE(driver.isVisible("HomeBtn"));
    for (const char* button : {"BackToMap/PreviousMenu", "HomeBtn", "ExitBtn"}) {
        if (!driver.isVisible(button)) continue;  // in the viewer the eyes rest on the left, past the exit
        const Rect both = map.intersection(*Sight::screenArea(*driver.find(button)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the map lies over " << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002002OnEachScreen,
                         testing::Values(std::tuple(1024, 768, "3D로 보기"), std::tuple(2000, 1200, "3D로 보기"),
                                         std::tuple(2520, 1080, "3D로 보기"), std::tuple(2000, 1200, "VR로 보기")));

}  // namespace
}  // namespace vq::app::e151002002
