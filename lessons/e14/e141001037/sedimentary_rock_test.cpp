#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_rect.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "lessons/e14/e141001037/sedimentary_rock.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_compass.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141001037 {

namespace {

/// Into the viewer, the eyes at rest first, and on to the samples' button, which the gaze then chooses.
void lookAtTheSamplesInTheViewer(Driver& driver) {
    app::phase_scene::launchInTheViewer(driver, "e141001037");
    app::phase_scene::gazeOnceRested(driver, "Btn_Samples", 20);
}

/// On to the samples, their popups up and their ways to look closer offered, the eyes at rest.
void toTheSamplesLooks(Driver& driver) {
    lookAtTheSamplesInTheViewer(driver);
    driver.until("Btn_Look_0", 10);
    driver.until(JUtil::FindTransform(driver.find("Sample_1"), "Popup"), 40);
    driver.holdStill(Driver::stillSeconds);
}

/// Opens the three samples in turn by gaze at their ways to look closer; the check runs as each has opened.
void openEachSample(Driver& driver, const std::function<void(const char* look)>& opened = {}) {
    for (const char* look : {"Btn_Look_0", "Btn_Look_1", "Btn_Look_2"}) {
        driver.gaze(look);
        driver.waitFor([&] { return !JUtil::FindTransform(driver.find(look)->parent()->parent(), "Arrow")->active(); },
                       "the sample to open", 5);
        if (opened) opened(look);
    }
}

}  // namespace

TEST(E141001037, WatchesTheFilmsAndOpensEverySampleByGaze) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141001037");
    driver.until("Btn_Films", 20);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(driver.isVisible("Btn_Films")) << "the eyes at rest press no choice";
    driver.gaze("Btn_Films");
    driver.untilHidden("Btn_Films", 5);
    driver.holdStill(Driver::stillSeconds);
    driver.turn(0, 30);
    driver.until("흐르는 물이 실어 온 퇴적물", 10);
    EXPECT_EQ(Environment::current()->fog, Fog::Exponential);
    driver.turn(0, 0);
    driver.until("View_1", 3);
    const Ref<Node> skip = JUtil::FindTransform(driver.find("Phase1_1"), "Skip");
    driver.until(skip, 6);
    driver.gaze(skip);
    driver.untilHidden(skip, 5);
    driver.holdStill(Driver::stillSeconds);
    driver.turn(0, 30);
    driver.until("차례로 쌓이는 퇴적물", 10);
    EXPECT_EQ(Environment::current()->fog, Fog::Off) << "the fog lies only over the first film";
    for (const char* title : {"위에서 누르는 무게", "알갱이를 붙이는 물질", "땅 위로 드러난 퇴적암"}) {
        driver.turn(0, 30);  // nothing is pressed by a resting gaze
        driver.until(title, 20);
    }
    driver.turn(0, 0);
    app::phase_scene::gazeOnceRested(driver, "Btn_Details", 15);

    driver.until("Btn_Look_0", 10);
    driver.until(JUtil::FindTransform(driver.find("Sample_1"), "Popup"), 40);
    driver.holdStill(Driver::stillSeconds);
    openEachSample(driver);
    EXPECT_FALSE(driver.isVisible("Btn_Movie_0") || driver.isVisible("Btn_Movie_1"));
    EXPECT_TRUE(driver.isVisible("Btn_Movie_2")) << "the third choice shows its button";
    EXPECT_TRUE(JUtil::FindTransform(driver.find("Sample_2"), "Detail")->active());
    EXPECT_FALSE(JUtil::FindTransform(driver.find("Sample_2"), "Arrow")->active());
    driver.gaze("Btn_Movie_2");
    driver.until("Screen_2", 5);
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("Screen_2")->isPlaying());
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_End");
    driver.untilQuit();
}

/// The vertices of a sample's model by colour, in the model's own units: how many, and the range of their heights and
/// depths.
struct Shade {
    int vertices = 0;
    float low = 1e9f, high = -1e9f, front = 1e9f;
};
std::map<std::tuple<int, int, int>, Shade> shadesOf(const Ref<Node>& rock) {
    const Ref<MeshRenderer> renderer = rock->get<MeshRenderer>();
    EXPECT_TRUE(renderer) << rock->path() << " is no model";
    std::map<std::tuple<int, int, int>, Shade> shades;
    if (!renderer) return shades;
    const Shared<Mesh> mesh = renderer->sharedMesh();
    if (mesh->colors.size() != mesh->vertices.size()) return shades;
    for (int i = 0; i < mesh->vertices.size(); ++i) {
        const Color& c = mesh->colors[i];
        Shade& shade = shades[{int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}];
        const Vec3& at = mesh->vertices[i];
        ++shade.vertices, shade.low = std::min(shade.low, at.y), shade.high = std::max(shade.high, at.y),
                          shade.front = std::min(shade.front, at.z);
    }
    return shades;
}

// Each sample, before and after it is opened, looks like its rock, where all three were smooth eggs of one colour and
// the opened ones wore the same ring of cream beads: the conglomerate is pebbles of several colours set in a finer
// body and bulging from its face, the sandstone a block strewn with fine grains of several sands over its face, and
// the mudstone a slab of thin flat layers, each a shade apart, stacked one on another.
TEST(E141001037, EachSampleLooksLikeItsRock) {
    Driver driver;
    toTheSamplesLooks(driver);
    openEachSample(driver);
    for (const char* sample : {"Sample_1", "Sample_2", "Sample_3"}) {
        const Ref<Node> holder = driver.find(sample);
        EXPECT_EQ(JUtil::FindTransform(holder, "Grain_0"), nullptr) << sample << " still wears the ring of beads";
        for (const char* part : {"Stone", "Body"}) {
            SCOPED_TRACE(String(sample) + "/" + part);
            const auto shades = shadesOf(JUtil::FindTransform(holder, part));
            ASSERT_GE(shades.size(), 4u) << "a rock of one colour";
            float low = 1e9f, high = -1e9f, front = 1e9f;
            for (const auto& [colour, shade] : shades)
                low = std::min(low, shade.low), high = std::max(high, shade.high), front = std::min(front, shade.front);
            int atTheFront = 0, flat = 0;
            for (const auto& [colour, shade] : shades) {
                atTheFront += shade.front < front + 0.06f;
                flat += shade.high - shade.low < (high - low) / 4;
            }
            if (String(sample) == "Sample_3") {
                EXPECT_GE(flat, 4) << "too few thin layers";
                EXPECT_EQ(flat, int(shades.size())) << "a layer runs across the others";
            } else {
                EXPECT_GE(atTheFront, 4) << "too few pebbles or grains of other colours on its face";
                EXPECT_LT(flat, 2) << "layers in a rock of pebbles or grains";
            }
        }
    }
}

// The mudstone's film shows a slab of thin layers of dull brown mud, where a brick of a bright orange brown stood for
// it.
TEST(E141001037, TheMudstonesFilmShowsItsLayers) {
    Driver driver;
    toTheSamplesLooks(driver);
    openEachSample(driver);
    driver.until("Btn_Movie_2", 5);
    driver.gaze("Btn_Movie_2");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Screen_2");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 10);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    // Where the picture stands above the clock: how much is dark, and how much of a bright orange brown.
    int dark = 0, orange = 0, all = 0;
    for (int y = 90; y < 196; ++y)
        for (int x = 250; x < 400; ++x, ++all) {
            dark += picture.planes[0][y * picture.strides[0] + x] < 110;
            orange += picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128 > 24;
        }
    EXPECT_GT(dark, all / 2) << "too little of the dark slab";
    EXPECT_LT(orange, all / 50) << "the brick's orange";
    // Down the slab's face the layers come one after another, each of a shade of its own.
    int changes = 0;
    for (int y = 124, last = picture.planes[0][122 * picture.strides[0] + 340]; y < 190; y += 2) {
        const int grey = picture.planes[0][y * picture.strides[0] + 340];
        changes += std::abs(grey - last) > 6;
        last = grey;
    }
    EXPECT_GE(changes, 4) << "too few layers down its face";
}

// In the viewer of a 4:3 tablet, each film's words, on the board above its settling grains, lie whole in each eye, the
// first film's as the eyes come from the choice of the films and every film's looking ahead, each line as it comes,
// where they ran past the left eye's right edge.
TEST(E141001037, EachFilmsWordsLieWholeInEachEye) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141001037");
    app::phase_scene::gazeOnceRested(driver, "Btn_Films", 20);
    const auto expectWhole = [&](const Ref<Node>& board, const char* when) {
        for (int line = 0; line < 2; ++line) {
            driver.wait(line == 0 ? 0.5f : 4.5f);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*board), List<String>{}) << when << ", " << driver.text(board);
        }
    };
    const Ref<Node> first = JUtil::FindTransform(driver.find("Phase1_1"), "Board");
    driver.until(first, 10);
    expectWhole(first, "as the eyes come from the choice");
    driver.rest();
    for (const char* film : {"Phase1_2", "Phase1_3", "Phase1_4", "Phase1_5"}) {
        const Ref<Node> board = JUtil::FindTransform(driver.find(film), "Board");
        driver.until(board, 30);
        expectWhole(board, film);
    }
}

// The catalogue's first preview draws gravel, sand and mud settling in still water and lying in that order from the
// bottom, whole inside the card with its words on the tag, where a breaking sea wave stood for them.
TEST(E141001037, DrawsTheSettlingLayersInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e141001037", 3, {{0, "쌓이는 퇴적물"}});
}

// In the viewer the samples' popups read in each eye as the pupil looks at each, the side ones seen aslant too, from a
// small tablet to a wide phone; they stand apart in one line.
TEST(E141001037, TheSamplesPopupsReadInEachEye) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        lookAtTheSamplesInTheViewer(driver);
        driver.until(JUtil::FindTransform(driver.find("Sample_1"), "Popup"), 40);
        for (const char* sample : {"Sample_1", "Sample_2", "Sample_3"}) {
            const Ref<Node> popup = JUtil::FindTransform(driver.find(sample), "Popup");
            driver.gaze(popup);
            Text& text = *popup->getInChildren<Text>();
            EXPECT_GE(letterPixels(text), 12) << sample;
            EXPECT_EQ(text.layout().lines().size(), 1u) << sample;
        }
    });
}

/// Degrees above the eyes' level at which the eyes see a point.
float pitchOf(Vec3 point) {
    const Vec3 sight = point - Camera::main()->node().position();
    return std::atan2(sight.y, std::sqrt(sight.x * sight.x + sight.z * sight.z)) * 180 / pi;
}

// The samples' buttons keep clear of the look-down menu below them: eyes that slide down off a button by the width of
// the gaze's ring and rest there choose nothing, neither the sample again nor a menu button.
TEST(E141001037, EyesThatSlideDownOffASamplesButtonAndRestChooseNoMenuButton) {
    constexpr float gap = 2;  // degrees: the ring round the gaze's dot, and a little room
    Driver driver;
    toTheSamplesLooks(driver);
    openEachSample(driver, [&](const char* look) {
        const std::array<Vec3, 4> corners = UiRect::of(*driver.find(look)).worldCorners();
        const float edge = pitchOf((corners[0] + corners[3]) / 2);
        while (std::asin(Camera::main()->node().forward().y) * 180 / pi > edge - gap) driver.turn(0, -0.5f);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.isVisible("Phase2_1")) << look << ": the eyes stay with the samples";
    });
}

// In each eye of the viewer on a small tablet the third sample's way to its film reads as the eyes rest on it, where it
// stood just under 12 pixels high.
TEST(E141001037, NamesTheSamplesFilmLargeEnoughInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheSamplesLooks(driver);
    openEachSample(driver);
    driver.until("Btn_Movie_2", 5);
    driver.gaze("Btn_Movie_2/Text");
    driver.step();
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Movie_2/Text")), ScreenCheck::smallestLetters);
}

// In each eye of the viewer on a small tablet, the opening's two ways on are named in letters large enough to read as
// the eyes rest on each of them.
TEST(E141001037, NamesTheOpeningsChoicesLargeEnoughInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141001037");
    driver.until("Btn_Films", 20);
    driver.holdStill(Driver::stillSeconds);
    for (const char* choice : {"", "Btn_Films", "Btn_Samples"}) {
        if (*choice) driver.gaze(choice);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "Choice/"))
                ADD_FAILURE() << fault << ", looking at " << (*choice ? choice : "the title");
        }
    }
}

/// The map's heading and the name of the place stand at least 12 pixels high in each eye.
void expectTheMapReads(Driver& driver, const char* when) {
    Sight::lookAgain();
    for (const char* words : {"MiniMap/Heading", "View_1"}) {
        EXPECT_GE(letterPixels(*driver.find(words)->getInChildren<Text>()), ScreenCheck::smallestLetters)
            << words << ", " << when;
    }
}

// In the viewer, as the pupil watches the first film looking ahead, the map of where the pupil is lay cut at the left
// edge of each eye, its place's name running past it: it lies whole in each eye, from a 4:3 tablet to a 2:1 phone, its
// words large enough to read as the eyes come from the choice and looking ahead, where on a 4:3 tablet the place's
// name stood under 12 pixels high.
TEST(E141001037, TheMapOfThePlaceLiesWholeInEachEyeDuringTheFilms) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}, {1024, 600}}, [](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e141001037");
        app::phase_scene::gazeOnceRested(driver, "Btn_Films", 20);
        driver.until("View_1", 10);
        expectTheMapReads(driver, "as the eyes come from the choice");
        driver.turn(std::remainder(-Motion::yaw(), 360.0f), -Motion::pitch());
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("MiniMap")), List<String>{});
        expectTheMapReads(driver, "looking ahead");
    });
}

// The museum of rocks stood in a field under an open sky ringed with the compass's letters: it is a room, and its
// ceiling carries no compass.
TEST(E141001037, TheMuseumIsARoomWithoutACompass) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e141001037");
    const Shared<Texture> museum = driver.get<MeshRenderer>("Phase2_1/Surroundings")->material()->texture();
    ASSERT_TRUE(museum);
    EXPECT_EQ(museum->horizon, Horizon::Indoor);
    EXPECT_EQ(compassPoints(*museum), 0);
}

}  // namespace vq::app::e141001037

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E141001037Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e141001037");
}

}  // namespace vq
