#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/e14/e141001036/stratum.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::e141001036 {

namespace {

/// From the launch to the menu, without the marker.
void launchWithoutTheMarker(Driver& driver) {
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Markerless(Clone)");
    driver.until("Entry_1");
}

/// From the launch without the marker to the introduction's gallery of strata photos.
void openTheGallery(Driver& driver) {
    launchWithoutTheMarker(driver);
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    driver.tap("Btn_Gallery");
}

}  // namespace

TEST(E141001036, ScansTheLayersThenWeathersCarriesAndFoldsThem) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("Stratum");
    driver.until("ScanBadge");
    driver.wait(2);
    driver.until("Entry_1", 8);
    const Ref<Lesson> lesson = driver.get<Lesson>();
    EXPECT_FALSE(lesson->picked_color) << "the scan samples while the marker stays";
    driver.marker("-");
    driver.wait(2);
    EXPECT_TRUE(lesson->picked_color);
    EXPECT_FALSE(lesson->lock_change_scene);
    const Color bottom = lesson->Common->ScanColors[0];
    EXPECT_EQ(bottom.a, 1);

    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    driver.tap("Btn_Gallery");
    driver.tap("Btn_Next");
    EXPECT_EQ(driver.text("Picture/Frame"), "인천 옹진군 백령도");
    driver.tap("Btn_Prev");
    driver.tap("Btn_Prev");
    EXPECT_EQ(driver.text("Picture/Frame"), "경상남도 고성군 덕명리 해안");
    driver.tap("Btn_CloseGallery");
    driver.wait(20);
    EXPECT_TRUE(driver.find("Block/Layer_1")->get<MeshRenderer>()->material()->color() == bottom);

    driver.tap("Btn_Experiments");
    driver.until("Entry_1");
    driver.wait(2);
    driver.tap("Entry_1");
    driver.until("Rock_1");
    const float top = driver.find("Rock_1")->localPosition().y;
    driver.wait(20);
    EXPECT_LT(driver.find("Rock_1")->localPosition().y, top - 0.5f) << "the rocks fall";
    driver.tap("실험 고르기");

    driver.until("Entry_2");
    driver.wait(2);
    driver.tap("Entry_2");
    driver.until("Stone_1");
    const float start = driver.find("Stone_1")->position().x;
    driver.wait(16);
    EXPECT_GT(driver.find("Stone_1")->position().x, start + 0.3f) << "the stream carries the stones";
    driver.tap("실험 고르기");

    driver.until("Entry_3");
    driver.wait(2);
    driver.tap("Entry_3");
    driver.until("DragHint", 60);
    driver.until("FoldModel", 60);
    const Ref<Node> bone = driver.find("FoldModel/Hinge/Bone");
    driver.stroke("FoldModel", {Vec2(0, -100), Vec2(0, 200), Vec2(0, 200)});
    driver.until("Folded", 3);
    EXPECT_GT(bone->localEuler().y, 25);
    driver.until("마치기", 20);
    driver.tap("마치기");
    driver.untilQuit();
}

TEST(E141001036, WithoutAMarkerGoesStraightToTheMenuWithWhiteLayers) {
    Driver driver;
    launchWithoutTheMarker(driver);
    const Ref<Lesson> lesson = driver.get<Lesson>();
    EXPECT_TRUE(lesson->IsMarkerless);
    EXPECT_FALSE(lesson->picked_color);
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    EXPECT_TRUE(driver.find("Block/Layer_1")->get<MeshRenderer>()->material()->color() == Color::white);
    driver.tap("Btn_Pause");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("Btn_Phase_2");
    driver.until("Entry_1");
    EXPECT_EQ(Time::scale(), 1) << "a phase change restarts the paused clock";
}

TEST(E141001036, AScanOfFewerSectorsKeepsTheColoursItCannotRead) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.get<PelzoColorTracker>()->_sectors.resize(2);
    driver.marker("Stratum");
    driver.until("Entry_1", 10);
    driver.marker("-");
    const Ref<Lesson> lesson = driver.get<Lesson>();
    driver.waitFor([&] { return lesson->picked_color; }, "the scan to end", 4);
    EXPECT_FALSE(lesson->lock_change_scene);
    EXPECT_EQ(lesson->Common->ScanColors[1].a, 1);
    EXPECT_EQ(lesson->Common->ScanColors[2].a, 0) << "the third layer keeps its colour";
    driver.tap("Btn_Phase_2");
    driver.until("Entry_1", 5);
    EXPECT_TRUE(driver.find("Btn_Phase_1")->get<Button>()->interactable);
}

TEST(E141001036, TheMarkerFoundAgainAfterTheIntroductionKeepsTheContentShown) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("Stratum");
    driver.until("Entry_1", 10);
    driver.marker("-");
    driver.wait(2);
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    driver.marker("Stratum");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Layer_1")) << "no scan runs again to show it";
    driver.tap("Btn_Experiments");
    driver.until("Entry_1");
    driver.wait(2);
    driver.tap("Entry_1");
    driver.until("Rock_1");
    const float top = driver.find("Rock_1")->localPosition().y;
    driver.wait(20);
    EXPECT_LT(driver.find("Rock_1")->localPosition().y, top - 0.5f) << "the rocks fall";
}

TEST(E141001036, TheMenuUnlockedByAnEarlierScanShowsTheContent) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("Stratum");
    driver.wait(0.4f);
    driver.marker("-");
    driver.wait(0.8f);  // the first scan ends meanwhile, as it looks for the marker again
    driver.marker("Stratum");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.find("Btn_Phase_1")->get<Button>()->interactable);
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1", 5);
}

/// From 4:3 to 21:9 the window of strata photos puts the hint away while it is open, which it covered in part on
/// some screens, and brings it back as it closes.
class E141001036OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    const ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

TEST_P(E141001036OnEachScreen, TheGalleryPutsTheHintAwayWhileItIsOpen) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    launchWithoutTheMarker(driver);
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    const Ref<Node> hint = driver.find("Phase1_1_UI/Hint");
    ASSERT_TRUE(driver.isVisible(hint));
    driver.tap("Btn_Gallery");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible(hint));
    driver.tap("Btn_CloseGallery");
    EXPECT_TRUE(driver.isVisible(hint));
    // Left open with the step, the gallery leaves the hint to come back with it.
    driver.tap("Btn_Gallery");
    driver.tap("Btn_Phase_2");
    driver.until("Entry_1");
    driver.tap("Btn_Phase_1");
    driver.until("Layer_1");
    EXPECT_TRUE(driver.isVisible(hint));
}

INSTANTIATE_TEST_SUITE_P(Screens, E141001036OnEachScreen,
                         testing::Values(std::pair(1024, 600), std::pair(1280, 720), std::pair(1280, 800),
                                         std::pair(1024, 768), std::pair(2560, 1080)));

// From 4:3 to 21:9 the window of strata photos stands clear above the caption along the bottom, whose top edge it
// covered.
TEST(E141001036, TheGalleryStandsAboveTheCaption) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                       std::pair(2400, 1080), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openTheGallery(driver);
        driver.wait(1);
        const Rect caption = *Sight::screenArea(*driver.find("Phase1_1_UI/Caption"));
        const Rect gallery = *Sight::screenArea(*driver.find("GalleryHud"));
        EXPECT_GE(gallery.y, caption.y + caption.height) << width << " x " << height;
    }
}

// The windows of the weathering and stream experiments hang on leader lines as wide as their card: the line along the
// card's top ran through the foot of the title's letters and, like the one along its foot, far past the card.
TEST(E141001036, TheExperimentWindowsLinesStayClearOfTheTitleAndEndWithTheCard) {
    for (const auto [width, height] : {std::pair(1280, 800), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e141001036");
        driver.until("Btn_Markerless(Clone)");
        driver.tap("Btn_Markerless(Clone)");
        for (const auto [entry, window] :
             {std::pair("Entry_1", "WeatherWindow"), std::pair("Entry_2", "StreamWindow")}) {
            driver.until(entry);
            driver.wait(2);
            driver.tap(entry);
            driver.until(String(window) + "/TitleText");
            driver.wait(2);
            const auto area = [&](const char* part) {
                return *Sight::screenArea(*driver.find(String(window) + "/" + part));
            };
            const Rect card = area("BorderRoot"), title = area("TitleText");
            for (const char* line : {"Line3", "Line4"}) {
                EXPECT_FALSE(area(line).overlaps(title)) << window << " " << line << " at " << width << " x " << height;
                EXPECT_LE(area(line).max().x, card.max().x + 2)
                    << window << " " << line << " at " << width << " x " << height;
            }
            driver.tap("실험 고르기");
        }
    }
}

// The window of each experiment shows its models whole, where the camera stood below the cliff's top and the window
// cut the cliff off at its upper edge.
TEST(E141001036, TheExperimentWindowsShowTheirModelsWhole) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Markerless(Clone)");
    for (const auto& [entry, window, models] :
         {std::tuple{"Entry_1", "WeatherWindow", std::vector<const char*>{"Cliff", "Phase2/Ground"}},
          std::tuple{"Entry_2", "StreamWindow", std::vector<const char*>{"Bank", "StreamBed"}}}) {
        driver.until(entry);
        driver.wait(2);
        driver.tap(entry);
        driver.until(String(window) + "/TitleText");
        driver.wait(2);
        const Ref<Camera> camera = driver.find("HudCamera")->get<Camera>();
        for (const char* name : models) {
            const Ref<Node> model = driver.find(name);
            const Bounds local = model->get<MeshRenderer>()->localBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? local.max().x : local.min().x, corner & 2 ? local.max().y : local.min().y,
                              corner & 4 ? local.max().z : local.min().z);
                const Vec3 seen = camera->worldToViewport(model->toWorldPoint(at));
                EXPECT_TRUE(seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1)
                    << window << ": " << name << "'s corner " << corner << " at " << seen.x << ", " << seen.y;
            }
        }
        driver.tap("실험 고르기");
    }
}

// The layers bent by the board keep their colours as the fold closes into its arch, where the arch came in sand, clay
// and gravel whatever the pupil had coloured the sheet with, and white layers turned brown at the fold's end.
TEST(E141001036, TheClosedFoldKeepsTheLayersColours) {
    Driver driver;
    driver.launch("e141001036");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Markerless(Clone)");
    driver.until("Entry_3");
    driver.wait(2);
    driver.tap("Entry_3");
    driver.until("FoldModel", 60);
    driver.stroke("FoldModel", {Vec2(0, -100), Vec2(0, 200), Vec2(0, 200)});
    driver.until("Folded", 3);
    driver.wait(3);
    for (int band = 1; band <= 3; ++band) {
        for (const char* side : {"Slope_-1", "Slope_1"}) {
            const String slope = formatText("Folded/Arch/Band_{0}/{1}", band, side);
            ASSERT_TRUE(driver.isVisible(slope)) << slope;
            EXPECT_TRUE(driver.find(slope)->get<MeshRenderer>()->material()->color() == Color::white) << slope;
        }
    }
}

// The wind of the weathering blows across the cliff in gusts, where it rose from behind it as a column of dark smoke.
TEST(E141001036, TheWeatheringsWindBlowsAcrossTheCliff) {
    Driver driver;
    launchWithoutTheMarker(driver);
    driver.wait(2);
    driver.tap("Entry_1");
    driver.until("Rock_1");
    driver.wait(6);
    // The puffs' cloud as the screen shows it, not in the window's picture of the cliff, which a camera draws apart.
    std::optional<Rect> cloud;
    for (const DrawnShape& puffs : DrawnRecord::of(*driver.get<Particles>("Phase2/Wind")))
        if (!puffs.inTexture) cloud = puffs.whole;
    ASSERT_TRUE(cloud);
    const Rect cliff = *Sight::screenArea(*driver.find("Phase2/Cliff"));
    EXPECT_GT(cloud->width, 1.5f * cloud->height) << "blown sideways";
    EXPECT_LT(cloud->max().y, cliff.max().y) << "not rising over the cliff";
}

// Each site of the gallery is a picture of its layered rock, where a river valley, an island and a wave stood for them:
// down some column above the caption the picture passes one wide band of rock after another.
TEST(E141001036, TheGalleryShowsEachSitesLayeredRock) {
    Driver driver;
    openTheGallery(driver);
    for (int site = 0; site < 3; ++site) {
        const String name = driver.text("Picture/Frame");
        Shared<Texture> picture = driver.get<Image>("Picture")->sprite();
        ASSERT_TRUE(picture) << name;
        if (picture->atlas) picture = picture->atlas;
        EXPECT_TRUE(picture->emoji.empty()) << name << " stands in an emoji";
        const Bitmap painted = picture->paint();
        const int above = painted.height() * 270 / 330;  // the caption's plate covers what lies below
        int most = 0;
        for (int x = 0; x < painted.width(); x += 8) {
            // A band is a run of one colour down the column that reaches 16 pixels to either side at its middle.
            const auto unlike = [](Color a, Color b) {
                return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
            };
            int bands = 0, run = 0;
            Color last = painted.pixel(x, 0);
            for (int y = 1; y < above; ++y) {
                const Color seen = painted.pixel(x, y);
                if (!unlike(seen, last)) {
                    ++run;
                    continue;
                }
                const int middle = y - 1 - run / 2;
                bands += run >= 6 && !unlike(painted.pixel(x - 16, middle), last) &&
                         !unlike(painted.pixel(x + 16, middle), last);
                run = 0;
                last = seen;
            }
            most = std::max(most, bands);
        }
        EXPECT_GE(most, 16) << name << " shows no layers";
        driver.tap("Btn_Next");
    }
}

// The shore at Deokmyeong-ri keeps the trackways of dinosaurs in its rock, where small prints of thin splayed toes drew
// a bird's tracks there: the prints, dark hollows in the platform between the sea and the caption, are broad and large,
// the nearest a tenth of the picture's width across and filling more than half of its box.
TEST(E141001036, TheLastSitesFootprintsAreADinosaurs) {
    Driver driver;
    openTheGallery(driver);
    driver.tap("Btn_Prev");
    ASSERT_EQ(driver.text("Picture/Frame"), "경상남도 고성군 덕명리 해안");
    Shared<Texture> picture = driver.get<Image>("Picture")->sprite();
    ASSERT_TRUE(picture);
    if (picture->atlas) picture = picture->atlas;
    const Bitmap painted = picture->paint();
    const int width = painted.width(), height = painted.height();
    // Rows count up from the foot: above the caption's plate, below the sea.
    const int foot = height * 60 / 330, sea = height * 160 / 330;
    const auto dark = [&](int x, int y) {
        const Color c = painted.pixel(x, y);
        return c.r + c.g + c.b < 1;
    };
    struct Print {
        int area = 0, left, right, low, high;
    };
    std::vector<Print> prints;
    std::vector<char> seen(static_cast<size_t>(width * height));
    for (int y = foot; y < sea; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || !dark(x, y)) continue;
            Print print{.left = x, .right = x, .low = y, .high = y};
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[y * width + x] = 1;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                ++print.area;
                print.left = std::min(print.left, px), print.right = std::max(print.right, px);
                print.low = std::min(print.low, py), print.high = std::max(print.high, py);
                for (const auto [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
                    if (nx < 0 || nx >= width || ny < foot || ny >= sea || seen[ny * width + nx] || !dark(nx, ny))
                        continue;
                    seen[ny * width + nx] = 1;
                    open.push_back({nx, ny});
                }
            }
            if (print.area >= 40) prints.push_back(print);
        }
    }
    EXPECT_GE(prints.size(), 4u) << "a trackway";
    const auto largest = std::ranges::max_element(prints, {}, &Print::area);
    ASSERT_NE(largest, prints.end());
    const int across = largest->right - largest->left + 1, tall = largest->high - largest->low + 1;
    EXPECT_GE(across, width / 10) << "a small print";
    EXPECT_GT(largest->area, across * tall / 2) << "thin toes";
}

}  // namespace vq::app::e141001036
