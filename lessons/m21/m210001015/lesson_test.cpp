#include <gtest/gtest.h>

#include "lessons/m21/m210001015/continents.h"
#include "tools/drive/driver.h"
#include "tools/drive/globe_lands.h"
#include "tools/drive/screens.h"

namespace vq::app::m210001015 {

namespace {

struct Map {
    Driver driver;
    Ref<Manager_m210001015> manager;

    Map() {
        driver.launch("m210001015");
        driver.tap("시작하기");
        driver.marker("PangaeaCard");
        driver.wait(0.5f);
        manager = driver.get<Manager_m210001015>();
    }

    bool playing(const char* video) { return driver.get<VideoPlayer>(video)->isPlaying(); }
    String narration() {
        const auto source = driver.get<AudioSource>("NarrationSound");
        return source->isPlaying() ? source->clip()->name() : String();
    }
};

}  // namespace

TEST(M210001015, FossilsFoundOnBothSidesOpenTheVideoThatPlaysForwardAndBack) {
    Map map;
    auto& driver = map.driver;
    driver.tap("화석");
    EXPECT_TRUE(driver.isVisible("FossilPin_0"));
    EXPECT_FALSE(driver.isVisible("Btn_Start_1"));
    for (const int pin : {0, 0, 1, 2}) driver.tap(formatText("FossilPin_{0}", pin));  // the same fossil counts once
    EXPECT_FALSE(driver.isVisible("Btn_Start_1"));
    EXPECT_TRUE(driver.isVisible("Found_0_1"));
    driver.tap("FossilPin_3");
    EXPECT_TRUE(driver.isVisible("Btn_Start_1"));
    EXPECT_TRUE(driver.isVisible("MapOutline"));

    driver.tap("▶ 영상 보기");
    EXPECT_TRUE(driver.isVisible("GuidePopup"));
    EXPECT_EQ(map.narration(), "guidenar_1");
    driver.wait(1.2f);
    EXPECT_TRUE(map.playing("Video_1"));
    EXPECT_TRUE(driver.isVisible("VideoScreen"));
    EXPECT_FALSE(driver.isVisible("Map"));
    driver.wait(3.5f);
    EXPECT_FALSE(driver.isVisible("GuidePopup"));   // gone with its narration
    EXPECT_TRUE(driver.isVisible("Btn_Finish_1"));  // the video has ended
    driver.tap("⏪ 되돌리기");
    driver.wait(1);
    EXPECT_TRUE(map.playing("Reverse_1"));
    driver.wait(3.5f);
    EXPECT_FALSE(map.playing("Reverse_1"));
    EXPECT_TRUE(driver.isVisible("Btn_Start_1"));  // the fossils stay found
    EXPECT_FALSE(driver.isVisible("Btn_Finish_1"));

    // Glaciers show their overlays; leaving during the video's wait lets no late start through.
    driver.tap("빙하");
    EXPECT_TRUE(driver.isVisible("Glacier_0"));
    driver.tap("▶ 영상 보기");
    driver.tap("산맥");
    driver.wait(1.5f);
    EXPECT_FALSE(map.playing("Video_2"));
    EXPECT_TRUE(driver.isVisible("Map"));
    EXPECT_TRUE(driver.isVisible("Ridge_0"));
    EXPECT_FALSE(driver.isVisible("Glacier_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Each fossil found shows its two marks beside the pins still to be tapped, none on a pin's question mark or on
// another mark, on phones' and tablets' screens, with the card laid before the tablet, further off and turned either
// way; the question marks and the fossils' marks read at 12 px or more, also as the pins come up, where with the card
// further off the question marks stood 9 to 11 px high.
TEST(M210001015, FoundFossilsMarksLieApartFromThePins) {
    for (const auto [x, y, angle] :
         {std::tuple{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 10.0f}, {0.5f, 0.5f, 20.0f}, {0.0f, 0.0f, -30.0f}}) {
        SCOPED_TRACE(formatText("the card at {0}, {1}, turned {2}", x, y, angle));
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2048, 1536}}, [&](Driver& driver, int, int) {
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.checksLetterSizes = true;
            driver.launch("m210001015");
            driver.tap("시작하기");
            driver.marker("PangaeaCard", x, y, angle);
            driver.wait(0.5f);
            driver.tap("화석");
            for (int pin = 0; pin < 4; ++pin) {
                driver.tap(formatText("FossilPin_{0}", pin));
                EXPECT_TRUE(driver.isVisible(formatText("Found_{0}_0/FoundMark", pin)));
                EXPECT_TRUE(driver.isVisible(formatText("Found_{0}_1/FoundMark", pin)));
            }
            driver.wait(1);
        });
    }
}

/// Whether the point, seen from straight above the map, lies on one of its lands' pieces.
bool onLand(Driver& driver, Vec3 point) {
    for (const Ref<MeshRenderer>& piece : driver.find("Land")->getAllInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = Mesh::primitive(piece->shape(), piece->size());
        const Vec3 at = piece->node().toLocalPoint(point);
        const List<int>& corners = mesh->triangles();
        for (int i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 a = mesh->vertices[corners[i]], b = mesh->vertices[corners[i + 1]],
                       c = mesh->vertices[corners[i + 2]];
            const auto side = [&](Vec3 from, Vec3 to) {
                return (to.x - from.x) * (at.z - from.z) - (to.z - from.z) * (at.x - from.x);
            };
            const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
    }
    return false;
}

// The map's lands have coasts that bend, and each fossil's two finds, the glaciers' traces and the mountains lie on
// land, where four bare rectangles stood for the continents and one of the finds of the lystrosaurus lay in the sea;
// each mountain range is a row of peaks that lines up with the other across the sea, where a lone mound stood for it.
TEST(M210001015, TheMapsMarksLieOnLandsThatAreNoRectangles) {
    Map map;
    auto& driver = map.driver;
    for (int land = 0; land < 4; ++land) {
        const Ref<Node> continent = driver.find(formatText("Continent_{0}", land));
        Vec3 low(1e9f, 0, 1e9f), high(-1e9f, 0, -1e9f);
        for (const Ref<MeshRenderer>& piece : continent->getAllInChildren<MeshRenderer>()) {
            const Vec3 half = piece->size() / 2, middle = piece->node().localPosition();
            low = {std::min(low.x, middle.x - half.x), middle.y, std::min(low.z, middle.z - half.z)};
            high = {std::max(high.x, middle.x + half.x), middle.y, std::max(high.z, middle.z + half.z)};
        }
        ASSERT_LT(low.x, high.x);
        const float inset = 0.004f;
        for (const Vec3 corner :
             {Vec3(low.x + inset, low.y, low.z + inset), Vec3(high.x - inset, low.y, low.z + inset),
              Vec3(low.x + inset, low.y, high.z - inset), Vec3(high.x - inset, low.y, high.z - inset)})
            EXPECT_FALSE(onLand(driver, continent->toWorldPoint(corner)))
                << "land " << land << " fills the corner of its rectangle";
    }
    driver.tap("화석");
    for (int pin = 0; pin < 4; ++pin) driver.tap(formatText("FossilPin_{0}", pin));
    List<String> marks;
    for (int pin = 0; pin < 4; ++pin)
        for (int find = 0; find < 2; ++find) marks.add(formatText("Found_{0}_{1}/FoundMark", pin, find));
    for (const String& mark : marks) {
        ASSERT_TRUE(driver.isVisible(mark)) << mark;
        EXPECT_TRUE(onLand(driver, driver.find(mark)->position())) << mark << " lies in the sea";
    }
    driver.tap("빙하");
    for (int n = 0; n < 3; ++n) {
        const String trace = formatText("Glacier_{0}", n);
        ASSERT_TRUE(driver.isVisible(trace)) << trace;
        EXPECT_TRUE(onLand(driver, driver.find(trace)->position())) << trace << " lies in the sea";
    }
    // Each mountain range is a row of peaks on its land, and the row on one side of the sea runs on into the other's.
    driver.tap("산맥");
    List<Vec3> peaks;
    for (int range = 0; range < 2; ++range) {
        const Ref<Node> ridge = driver.find(formatText("Ridge_{0}", range));
        ASSERT_TRUE(driver.isVisible(ridge)) << ridge->path();
        const List<Ref<MeshRenderer>> shapes = ridge->getAllInChildren<MeshRenderer>();
        EXPECT_GE(shapes.size(), 3) << ridge->path() << " is no row of peaks";
        for (const Ref<MeshRenderer>& peak : shapes) {
            EXPECT_TRUE(driver.isVisible(Ref<Node>(&peak->node()))) << peak->node().path();
            EXPECT_TRUE(onLand(driver, peak->node().position())) << peak->node().path() << " stands in the sea";
            peaks.add(driver.find("Land")->toLocalPoint(peak->node().position()));
        }
    }
    ASSERT_FALSE(peaks.empty());
    const Vec3 along = peaks.last() - peaks.first();
    for (const Vec3 peak : peaks) {
        const Vec3 off = peak - peaks.first();
        const float aside = std::abs(along.x * off.z - along.z * off.x) / std::hypot(along.x, along.z);
        EXPECT_LT(aside, 0.1f * std::hypot(along.x, along.z)) << "the ranges do not line up across the sea";
    }
}

// The globe's lands lie on its face as patches with coasts, each rising out of it by a little, where three pebbles
// stood out from a bare blue ball by a quarter of its radius.
TEST(M210001015, TheGlobesLandsLieOnItsFace) {
    Map map;
    auto& driver = map.driver;
    driver.tap("대륙의 이동");
    driver.wait(1.2f);
    driver.tap("🌐 3D 지구");
    driver.wait(1.2f);
    const List<std::pair<String, float>> lands = risesOfLands(driver, "Globe", "Plates");
    EXPECT_GE(lands.size(), 4);
    for (const auto& [land, rise] : lands) {
        SCOPED_TRACE(land);
        EXPECT_TRUE(driver.isVisible(land));
        EXPECT_GT(rise, 0.02f) << "sunk into the globe";
        EXPECT_LT(rise, 0.15f) << "of the radius out of the globe";
    }
}

TEST(M210001015, TheMovementVideoFollowsItsSegmentsAndTurnsToTheGlobe) {
    Map map;
    auto& driver = map.driver;
    driver.tap("대륙의 이동");
    driver.wait(1.2f);
    EXPECT_TRUE(map.playing("Video_4"));
    EXPECT_TRUE(driver.isVisible("TimeSlider"));
    EXPECT_FALSE(driver.isVisible("MenuButtonGroup"));
    EXPECT_EQ(map.manager->segment(), 0);
    EXPECT_TRUE(driver.isVisible("SegmentText_0"));

    // The slider follows the video, and a segment button moves the video.
    driver.tap("6500만 년 전");
    driver.wait(0.5f);
    EXPECT_EQ(map.manager->segment(), 2);
    EXPECT_EQ(map.narration(), "seg_2");
    EXPECT_NEAR(driver.get<Slider>("TimeSlider")->value(), 0.5f, 0.05f);
    EXPECT_TRUE(driver.isVisible("SegmentText_2"));
    driver.wait(1);
    EXPECT_EQ(map.narration(), "seg_2");  // inside a segment the narration goes on

    driver.tap("🌐 3D 지구");
    EXPECT_TRUE(map.manager->in3D());
    EXPECT_TRUE(driver.isVisible("Globe"));
    EXPECT_FALSE(driver.isVisible("VideoScreen"));
    EXPECT_FALSE(map.playing("Video_4"));
    EXPECT_EQ(map.manager->segment(), 2);
    driver.wait(1.2f);
    EXPECT_NEAR(driver.find("Plates")->localEuler().y, 90, 1);
    driver.tap("🌐 3D 지구");
    EXPECT_FALSE(map.manager->in3D());
    EXPECT_TRUE(map.playing("Video_4"));

    // Past the last segment's start, the globe shows the last segment.
    driver.tap("현재");
    driver.wait(2);
    driver.tap("🌐 3D 지구");
    EXPECT_EQ(map.manager->segment(), 3);
    driver.tap("🌐 3D 지구");

    driver.tap("◀ 메뉴로");
    EXPECT_TRUE(driver.isVisible("MenuButtonGroup"));
    EXPECT_FALSE(driver.isVisible("TimeSlider"));
    EXPECT_TRUE(driver.isVisible("Map"));
}

// The four segment buttons name their times in letters of one size: the longest, "2억 5천만 년 전", was shrunk to fit.
TEST(M210001015, TheSegmentButtonsNameTheirTimesInLettersOfOneSize) {
    Map map;
    auto& driver = map.driver;
    driver.tap("대륙의 이동");
    driver.wait(1.2f);
    const float first = driver.get<Text>("Btn_Segment_1/Text")->layout().fontSize();
    for (int index = 0; index < 4; ++index) {
        const Ref<Text> name = driver.get<Text>(formatText("Btn_Segment_{0}/Text", index));
        EXPECT_EQ(name->layout().fontSize(), first) << name->text();
        EXPECT_EQ(name->layout().lines().size(), 1u) << name->text();
    }
}

TEST(M210001015, BackToTheMenuMapLeavesNoMovementVideoToFinishOrStart) {
    Map map;
    auto& driver = map.driver;
    // Left while its video plays, the movement menu leaves no finish button on the map.
    driver.tap("대륙의 이동");
    driver.wait(1.2f);
    driver.tap("◀ 메뉴로");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Finish_4"));

    // Left while its video plays backward, nor a start button, which would bring the movement controls over the
    // menu buttons.
    driver.tap("대륙의 이동");
    driver.wait(1.2f);
    driver.tap("현재");
    driver.until("⏪ 되돌리기", 8);
    driver.tap("⏪ 되돌리기");
    driver.wait(1);
    EXPECT_TRUE(map.playing("Reverse_4"));
    driver.tap("◀ 메뉴로");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MenuButtonGroup"));
    EXPECT_FALSE(driver.isVisible("Btn_Start_4"));
    EXPECT_FALSE(driver.isVisible("TimeSlider"));
}

}  // namespace vq::app::m210001015
