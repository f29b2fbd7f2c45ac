#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/marker_kit/view/transition.h"
#include "lessons/m21/m210002012/island_tour.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marks.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002012 {

namespace {

struct Tour {
    Driver driver;
    Ref<Manager_m210002012> manager;

    explicit Tour(bool checksLetters = false, bool withCard = true) {
        driver.checksLetterSizes = checksLetters;
        driver.launch("m210002012");
        driver.tap("시작하기");
        if (withCard)
            driver.marker("JejuCard");
        else
            driver.tap("마커 없이 보기");
        driver.wait(2.5f);  // the island rises
        manager = driver.get<Manager_m210002012>();
    }

    /// Highlights the site's pin and goes in.
    void open(int site) {
        driver.tap(formatText("Pin_{0}", site));
        driver.wait(0.4f);
        driver.tap(formatText("Btn_Enter_{0}", site));
        driver.wait(0.5f);
    }

    /// Each pin shows its number, and the board behind the island each number with its site's name, all large
    /// enough to read.
    void expectMapReads() {
        const char* names[] = {"성산 일출봉", "만장굴", "주상 절리대",  "산방산",
                               "용머리 해안", "오름",   "한라산 백록담"};
        for (int pin = 1; pin <= 7; ++pin) {
            for (const String& text : {formatText("Pin_{0}/Label_{0}/Plate/Text", pin),
                                       formatText("LegendName_{0}", pin), formatText("LegendNumber_{0}/Text", pin)}) {
                EXPECT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
            EXPECT_EQ(driver.text(formatText("Label_{0}", pin)), toText(pin));
            EXPECT_EQ(driver.text(formatText("Legend_{0}", pin)), toText(pin) + "\n" + names[pin - 1]);
        }
    }

    String shown(const char* image) { return driver.get<RawImage>(image)->texture->name(); }
    String sphere() { return driver.get<MeshRenderer>("Sphere360")->sharedMaterial()->texture()->name(); }
    String narration() { return driver.get<AudioSource>("NarrationAudio")->clip()->name(); }
    float cursor() { return C_TransitionManager::Instance->mTransitionCursor; }
};

}  // namespace

TEST(M210002012, ASiteOpensInItsPanoramasAndShowsItsModelPhotographsAndVideo) {
    Tour tour;
    auto& driver = tour.driver;
    EXPECT_EQ(tour.narration(), "MainNarration");
    const auto details = driver.find("MapDetails");
    EXPECT_LT(details->localScale().x, 0.05f);
    driver.pinch(2);  // spreading two fingers brings the map's details in
    driver.wait(0.5f);
    EXPECT_NEAR(details->localScale().x, 1, 0.01f);

    // A pin is highlighted first; only then does its button go in.
    driver.tap("Pin_3");
    driver.wait(0.4f);
    EXPECT_TRUE(driver.isVisible("Btn_Enter_3"));
    EXPECT_FALSE(driver.get<Collider>("Pin_3")->enabled());
    tour.open(1);
    EXPECT_FALSE(driver.isVisible("Btn_Enter_3"));
    EXPECT_EQ(tour.manager->site(), 1);
    EXPECT_EQ(driver.get<AnimatedPanel_O>("Pin_4")->Depth, 15);  // the fourth pin draws above the others
    EXPECT_EQ(driver.get<AnimatedPanel_O>("Enter_4")->Depth, 16);
    EXPECT_EQ(driver.get<AnimatedPanel_O>("Pin_2")->Depth, 3);

    // The 360 view: full-screen VR, the site's first panorama with its caption and narration.
    EXPECT_TRUE(tour.manager->in360());
    EXPECT_FLOAT_EQ(tour.cursor(), 1.66f);
    EXPECT_TRUE(driver.isVisible("TopName_1"));
    EXPECT_EQ(tour.sphere(), "pano_1_0");
    EXPECT_EQ(tour.shown("BottomText"), "text_1_0");
    EXPECT_EQ(tour.narration(), "nar_1_0");
    EXPECT_FALSE(driver.isVisible("Btn_Prev360"));
    EXPECT_FALSE(driver.isVisible("MainGroup"));
    driver.tap("Btn_Next360");
    driver.tap("Btn_Next360");
    EXPECT_EQ(tour.sphere(), "pano_1_2");
    EXPECT_EQ(tour.narration(), "nar_1_2");
    EXPECT_FALSE(driver.isVisible("Btn_Next360"));
    EXPECT_TRUE(driver.isVisible("Btn_Prev360"));
    EXPECT_FALSE(driver.get<TweenActive_O>("Btn_GoMain")->enabled());
    driver.wait(4.5f);  // the back button's hint starts after the first narration's length
    EXPECT_TRUE(driver.get<TweenActive_O>("Btn_GoMain")->enabled());

    // The model on the marker, with caption pages, three zoom levels and its camera spots.
    driver.tap("🧊 3D 모형");
    EXPECT_FALSE(tour.manager->in360());
    EXPECT_EQ(tour.cursor(), 0);
    EXPECT_TRUE(driver.isVisible("Site_1"));
    EXPECT_FALSE(driver.isVisible("Sphere360"));
    EXPECT_EQ(driver.get<MarkerFree_O>("Content")->OriginScale, Vec3::one);
    EXPECT_EQ(tour.shown("BottomText"), "page_1_0");
    EXPECT_EQ(tour.narration(), "nar3d_1");
    driver.tap("Btn_PageNext");
    EXPECT_EQ(tour.shown("BottomText"), "page_1_1");
    EXPECT_FALSE(driver.isVisible("Btn_PageNext"));
    const auto root = driver.find("ZoomRoot");
    for (const auto& [level, scale] : {std::pair{0, 1.f}, std::pair{1, 1.4f}, std::pair{1, 1.4f}}) {
        driver.tap("➕");
        driver.wait(0.7f);
        EXPECT_EQ(tour.manager->zoomLevel(), level);
        EXPECT_NEAR(root->localScale().x, scale, 0.01f);
    }
    driver.tap("➖");
    driver.tap("➖");
    driver.wait(0.7f);
    EXPECT_EQ(tour.manager->zoomLevel(), -1);
    EXPECT_NEAR(root->localScale().x, 0.7f, 0.01f);

    driver.tap("Spot_1_1");
    EXPECT_TRUE(driver.isVisible("PhotoPopup"));
    EXPECT_EQ(tour.shown("PhotoTexture"), "photo_1_1");
    EXPECT_FALSE(driver.isVisible("Spot_1_0"));
    driver.pinch(2);
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("PhotoTexture")->localScale().x, 1.3f, 0.01f);
    // Grown so, the photo stays clear of its close button below it, and the button of the text along the bottom, from
    // 4:3 to 21:9.
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        const Rect photo = *Sight::screenArea(*driver.find("PhotoTexture"));
        const Rect close = *Sight::screenArea(*driver.find("Btn_PhotoClose"));
        const Rect text = *Sight::screenArea(*driver.find("BottomText"));
        EXPECT_GE(photo.y, close.y + close.height) << width << " x " << height;
        EXPECT_GE(close.y, text.y + text.height) << width << " x " << height;
    }
    driver.tap("Btn_PhotoClose");
    EXPECT_FALSE(driver.isVisible("PhotoPopup"));
    EXPECT_TRUE(driver.isVisible("Spot_1_0"));

    // The video plays over the model and gives it back when it closes.
    driver.tap("🎬 생성 과정");
    EXPECT_TRUE(driver.isVisible("Video_1"));
    EXPECT_TRUE(driver.get<VideoPlayer>("Video_1")->isPlaying() || driver.get<VideoPlayer>("Video_1")->isPrepared());
    EXPECT_TRUE(driver.get<AudioSource>("LoopAudio")->isPlaying());
    EXPECT_EQ(tour.shown("VideoBottomText"), "videotext_1");
    EXPECT_FALSE(driver.isVisible("Site_1"));
    driver.wait(1);
    driver.tap("✕ 영상 닫기");
    EXPECT_FALSE(driver.isVisible("Video_1"));
    EXPECT_FALSE(driver.get<AudioSource>("LoopAudio")->isPlaying());
    EXPECT_TRUE(driver.isVisible("Site_1"));
    EXPECT_FALSE(tour.manager->in360());

    // Back to the map; the models of later sites are scaled down while tracked.
    driver.tap("🗺️ 지도로");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MainGroup"));
    EXPECT_FALSE(driver.isVisible("RightButtonGroup"));
    for (int pin = 1; pin <= 7; ++pin) EXPECT_TRUE(driver.get<Collider>(formatText("Pin_{0}", pin))->enabled());
    tour.open(2);
    driver.tap("🧊 3D 모형");
    EXPECT_EQ(driver.get<MarkerFree_O>("Content")->OriginScale, Vec3(0.32f, 0.32f, 0.32f));
    EXPECT_TRUE(driver.isVisible("Site_2"));
    EXPECT_FALSE(driver.isVisible("Site_1"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A finger on a pin's number, or on its ball, highlights that pin, with the card on the desk and away, on tablets and
// phones alike: only the ball and its stick, some 20 px across on a small tablet, took the touch, and a tap on the
// number over them did nothing.
TEST(M210002012, AFingerOnAPinsNumberOrItsBallHighlightsThatPin) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool card : {true, false}) {
            SCOPED_TRACE(card ? "on the card" : "without the card");
            driver.launch("m210002012");
            driver.tap("시작하기");
            if (card)
                driver.marker("JejuCard");
            else
                driver.tap("마커 없이 보기");
            driver.wait(2.5f);
            for (int pin = 1; pin <= 7; ++pin) {
                for (const String& part : {formatText("Pin_{0}/Label_{0}/Plate", pin), formatText("Head_{0}", pin)}) {
                    // Another pin highlighted first, so that this one takes touches.
                    if (!driver.isVisible(formatText("Btn_Enter_{0}", pin % 7 + 1))) {
                        driver.tap(formatText("Pin_{0}", pin % 7 + 1));
                        driver.wait(0.4f);
                    }
                    Sight::lookAgain();
                    driver.tapAt(Sight::screenArea(*driver.find(part))->center());
                    driver.wait(0.4f);
                    EXPECT_TRUE(driver.isVisible(formatText("Btn_Enter_{0}", pin)))
                        << part << " at " << width << " x " << height;
                }
            }
            driver.tap("Btn_Exit");
            driver.untilScene("Main");
        }
    });
}

// On a small tablet a finger on a camera spot's 📷, or just beside its ball, opens the spot's photograph: only the
// ball, some 15 px across, took the touch, and a tap on the picture of the camera over it did nothing.
TEST(M210002012, AFingerOnACameraSpotsPictureOpensItsPhotograph) {
    const ScreenSize screen(1024, 600);
    Tour tour;
    auto& driver = tour.driver;
    tour.open(1);
    driver.tap("🧊 3D 모형");
    driver.wait(1);
    for (const int spot : {0, 1}) {
        SCOPED_TRACE(spot);
        const String name = formatText("Spot_1_{0}", spot);
        Sight::lookAgain();
        const Rect icon = *Sight::screenArea(*driver.find(name + "/Icon"));
        const Rect ball = *Sight::screenArea(*driver.find(name));
        for (const Vec2 at : {icon.center(), ball.center() + Vec2(spot == 0 ? -12 : 12, 0)}) {
            driver.tapAt(at);
            ASSERT_TRUE(driver.isVisible("PhotoPopup")) << at.x << ", " << at.y;
            EXPECT_EQ(tour.shown("PhotoTexture"), formatText("photo_1_{0}", spot));
            driver.tap("Btn_PhotoClose");
        }
    }
}

// Each site's two photographs picture what their captions name, a crater, layers of ash, a cave, a column of stone, a
// cliff in the waves, where every one showed the camera of the spot that opens it.
TEST(M210002012, EverySitesPhotographsPictureTheirLandforms) {
    Tour tour(false, false);
    auto& driver = tour.driver;
    for (int site = 1; site <= 7; ++site) {
        tour.open(site);
        driver.tap("🧊 3D 모형");
        driver.wait(1);
        for (const int spot : {0, 1}) {
            SCOPED_TRACE(formatText("site {0}, spot {1}", site, spot));
            driver.tap(formatText("Spot_{0}_{1}", site, spot));
            ASSERT_TRUE(driver.isVisible("PhotoPopup"));
            const Shared<Texture> photo = driver.get<RawImage>("PhotoTexture")->texture;
            EXPECT_EQ(photo->name(), formatText("photo_{0}_{1}", site, spot));
            EXPECT_NE(photo->emoji, "");
            EXPECT_NE(photo->emoji, "📷");
            driver.tap("Btn_PhotoClose");
        }
        driver.tap("🗺️ 지도로");
        driver.wait(1);
    }
}

/// Whether two drawings lay out the same shapes, figure by figure.
bool sameShapes(const List<Figure>& one, const List<Figure>& other) {
    if (one.size() != other.size()) return false;
    for (int k = 0; k < one.size(); ++k) {
        const Figure &a = one[k], &b = other[k];
        if (a.rect != b.rect || a.circle != b.circle || a.polygon != b.polygon || a.line != b.line) return false;
    }
    return true;
}

// Each site's three panoramas draw the landform that they name ahead, the cone from the sea, its layers of ash, its
// crater, a cave's mouth, columns of stone, sea cliffs, a crater lake, each unlike the others, where every panorama
// of a site showed one emoji, Yongmeori's a dragon.
TEST(M210002012, EverySitesPanoramasDrawTheirLandforms) {
    Tour tour(false, false);
    auto& driver = tour.driver;
    List<List<Figure>> drawings;
    for (int site = 1; site <= 7; ++site) {
        tour.open(site);
        for (const int view : {0, 1, 2}) {
            SCOPED_TRACE(formatText("site {0}, panorama {1}", site, view));
            if (view > 0) driver.tap("Btn_Next360");
            ASSERT_EQ(tour.sphere(), formatText("pano_{0}_{1}", site, view));
            const PictureStandIn picture = *driver.get<MeshRenderer>("Sphere360")->sharedMaterial()->texture();
            EXPECT_EQ(picture.emoji, "");
            EXPECT_FALSE(picture.draw.empty());
            for (const List<Figure>& other : drawings) EXPECT_FALSE(sameShapes(picture.draw, other));
            drawings.add(picture.draw);
        }
        driver.tap("🧊 3D 모형");
        driver.wait(1);
        driver.tap("🗺️ 지도로");
        driver.wait(1);
    }
}

// The way back to the map from a site, with the card out of sight, brings the map before the camera, its pins in view:
// it floated above the screen where the panoramas had left the anchor.
// On a small tablet the map's seven pins read: each carries its number, and the board behind the island names each
// number, where the names over the pins stood 7 and 8 pixels high and would have lain on each other any larger. They
// read with the map's details spread open, on the way back from a site, and with the card taken away, where the map
// stands farther off; the button that enters a chosen site reads too.
TEST(M210002012, ThePinsAndTheirNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Tour tour(true);
    auto& driver = tour.driver;
    tour.expectMapReads();
    driver.pinch(1.6f);
    driver.wait(0.5f);
    for (const char* detail : {"Detail_Halla/Plate/Text", "Detail_Coast/Plate/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(detail)), ScreenCheck::smallestLetters) << detail;
    driver.tap("Pin_7");
    driver.wait(0.4f);
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Enter_7/Text")), ScreenCheck::smallestLetters);
    driver.tap("Btn_Enter_7");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("TopName_7"));
    driver.tap("Btn_GoMain");  // the screen is checked on the first frame back
    driver.wait(1);
    tour.expectMapReads();
    driver.marker("-");
    driver.wait(4);
    tour.expectMapReads();
}

TEST(M210002012, TheMapComesBeforeTheCameraWithTheCardAway) {
    Tour tour;
    auto& driver = tour.driver;
    tour.open(1);
    driver.wait(1);
    driver.marker("-");
    driver.wait(1);
    driver.tap("🗺️ 지도로");
    driver.wait(3);
    for (int pin = 1; pin <= 7; ++pin) EXPECT_TRUE(driver.isVisible(formatText("Pin_{0}", pin))) << pin;
}

// With no card ever laid, "마커 없이 보기" brings the map before the camera, where the view stayed blank: the button
// showed the title screen's own content instead of the map's.
TEST(M210002012, WithoutTheCardTheMapStandsBeforeTheCameraAndItsSitesOpen) {
    const ScreenSize screen(1024, 600);
    Tour tour(true, false);
    auto& driver = tour.driver;
    EXPECT_TRUE(driver.isVisible("MainGroup"));
    EXPECT_TRUE(driver.isVisible("Ocean"));
    EXPECT_TRUE(driver.isVisible("MainHint"));
    tour.expectMapReads();
    tour.open(3);
    EXPECT_TRUE(driver.isVisible("TopName_3"));
    EXPECT_FALSE(driver.isVisible("MainHint"));
    EXPECT_EQ(tour.sphere(), "pano_3_0");
    driver.tap("🧊 3D 모형");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Site_3"));
    driver.tap("🗺️ 지도로");
    driver.wait(2);
    tour.expectMapReads();
    // Back on the map, its hint tells again how to open a site.
    EXPECT_TRUE(driver.isVisible("MainHint"));
}

// Without the card each site's model stands whole before the camera, clear of its caption, with its camera spots read:
// from the second site on the models stood at their full size, Hallasan filling the screen and running under the
// caption and off its bottom edge.
TEST(M210002012, WithoutTheCardEachSitesModelStandsWholeAboveItsCaption) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.checksLetterSizes = true;
        driver.launch("m210002012");
        driver.tap("시작하기");
        driver.tap("마커 없이 보기");
        driver.wait(2.5f);
        for (int site = 1; site <= 7; ++site) {
            SCOPED_TRACE(site);
            driver.tap(formatText("Pin_{0}", site));
            driver.wait(0.4f);
            driver.tap(formatText("Btn_Enter_{0}", site));
            driver.wait(0.5f);
            driver.tap("🧊 3D 모형");
            driver.wait(3);
            Sight::lookAgain();
            const Rect model = *Sight::screenArea(*driver.find(formatText("Model_{0}", site)));
            EXPECT_TRUE(model.x >= 0 && model.y >= 0 && model.max().x <= width && model.max().y <= height)
                << "off the screen";
            const Rect both = model.intersection(*Sight::screenArea(*driver.find("BottomText")));
            EXPECT_FALSE(both.width > 0 && both.height > 0) << "under the caption";
            driver.tap("🗺️ 지도로");
            driver.wait(2);
        }
    });
}

// Back to the map from a site whose model was shown on the card, the card taken away since, the map comes at its
// size, its letters read on a small tablet at once, and the model's guide is gone: the map grew slowly from the
// model's smaller size, its pins' numbers 11 px high, under the guide left over the board of names.
TEST(M210002012, TheMapComesBackWholeFromAModelWhoseCardWasTakenAway) {
    const ScreenSize screen(1024, 600);
    Tour tour(true);
    auto& driver = tour.driver;
    tour.open(5);
    driver.tap("🧊 3D 모형");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Guide"));
    driver.marker("-");
    driver.wait(0.5f);
    driver.tap("🌐 360° 사진");
    driver.wait(1);
    driver.tap("🗺️ 지도로");  // the screen, letters too, is checked on the first frame back
    EXPECT_FALSE(driver.isVisible("Guide"));
    tour.expectMapReads();
}

TEST(M210002012, AVideoOpenedFromThePanoramasReturnsToThemAndTheSummitShowsItsArrow) {
    Tour tour;
    auto& driver = tour.driver;
    tour.open(7);
    EXPECT_TRUE(driver.isVisible("Sphere360Arrow"));
    EXPECT_FALSE(driver.isVisible("Btn_Principle"));  // no video for this site
    driver.tap("Btn_Next360");
    EXPECT_FALSE(driver.isVisible("Sphere360Arrow"));

    driver.tap("🗺️ 지도로");
    driver.wait(0.5f);
    tour.open(2);
    EXPECT_TRUE(driver.isVisible("Btn_Principle"));
    driver.tap("🎬 생성 과정");
    EXPECT_TRUE(driver.isVisible("Video360Background"));
    EXPECT_FALSE(driver.isVisible("Sphere360"));
    driver.tap("✕ 영상 닫기");
    EXPECT_TRUE(tour.manager->in360());
    EXPECT_TRUE(driver.isVisible("Sphere360"));
    EXPECT_EQ(tour.sphere(), "pano_2_0");
    EXPECT_FALSE(driver.isVisible("Video360Background"));
}

// Shut by its window's corner, a video brings the site's panoramas back as its close button does: no dark backdrop
// stays with the video's caption and that button over it.
TEST(M210002012, AVideoShutByItsWindowsCornerReturnsToTheSite) {
    Tour tour;
    auto& driver = tour.driver;
    tour.open(2);
    driver.tap("🎬 생성 과정");
    EXPECT_EQ(driver.text("Video_2/Window/Controls/VideoTimeLabel"), "00:08");  // the clip's length
    driver.tap("Video_2/Window/Btn_Close");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.isVisible("Video360Background"));
    EXPECT_FALSE(driver.isVisible("Btn_VideoClose"));
    EXPECT_FALSE(driver.isVisible("VideoBottomText"));
    EXPECT_TRUE(tour.manager->in360());
    EXPECT_TRUE(driver.isVisible("Sphere360"));
    EXPECT_TRUE(driver.isVisible("Btn_Principle"));
}

TEST(M210002012, AVideoShutByItsWindowsCornerTakesItsCloseButtonAwayOnTheWayToTheMap) {
    Tour tour;
    auto& driver = tour.driver;
    tour.open(2);
    driver.tap("🎬 생성 과정");
    driver.tap("Video_2/Window/Btn_Close");
    EXPECT_FALSE(driver.isVisible("Video_2"));
    driver.tap("🗺️ 지도로");
    driver.wait(0.5f);
    driver.checksScreen = Driver::ScreenChecks::Always;
    tour.open(2);
    EXPECT_FALSE(driver.isVisible("Btn_VideoClose"));
    EXPECT_TRUE(driver.isVisible("Btn_Principle"));
}

// The button that enters a chosen site stood over the pin and hid the numbers of the pins behind it: it stands on
// the sea before its pin now, clear of every pin's number, of the map's notes and of the board of names, with the card
// on the desk and away, on tablets and phones alike.
TEST(M210002012, TheEnterButtonLeavesThePinsNumbersAndTheBoardInSight) {
    const auto area = [](const Ref<Node>& node) {
        Rect whole;
        for (const DrawnShape& shape : DrawnRecord::shapes()) {
            if (!shape.owner || !shape.owner->node().isInside(node)) continue;
            const Rect body = shape.body();
            whole =
                whole.width <= 0
                    ? body
                    : Rect::between(Vec2(std::min(whole.x, body.x), std::min(whole.y, body.y)),
                                    Vec2(std::max(whole.max().x, body.max().x), std::max(whole.max().y, body.max().y)));
        }
        return whole;
    };
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1280, 960), std::pair(2048, 1536), std::pair(2400, 1080)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Tour tour;
        auto& driver = tour.driver;
        driver.pinch(1.6f);  // with the map's details open
        driver.wait(0.5f);
        for (int site = 1; site <= 7; ++site) {
            if (site == 5) {  // and with the card taken away, where the map stands before the camera
                driver.marker("-");
                driver.wait(4);
            }
            driver.tap(formatText("Pin_{0}", site));
            driver.wait(0.4f);
            DrawnRecord::survey();
            const Rect button = area(driver.find(formatText("Btn_Enter_{0}", site)));
            ASSERT_GT(button.width, 0) << site;
            List<String> covered;
            for (int pin = 1; pin <= 7; ++pin)
                if (button.overlaps(area(driver.find(formatText("Label_{0}", pin))))) covered.add(toText(pin));
            for (const char* other : {"MapLegend", "Detail_Halla", "Detail_Coast"})
                if (button.overlaps(area(driver.find(other)))) covered.add(other);
            EXPECT_EQ(covered, List<String>{}) << "site " << site;
            // The map's notes lie clear of the pins' numbers too.
            for (const char* note : {"Detail_Halla", "Detail_Coast"}) {
                const Rect seen = area(driver.find(String(note) + "/Plate"));
                ASSERT_GT(seen.width, 0) << note;
                for (int pin = 1; pin <= 7; ++pin)
                    EXPECT_FALSE(seen.overlaps(area(driver.find(formatText("Label_{0}/Plate", pin)))))
                        << note << " on " << pin;
            }
        }
    }
}

/// The panoramas' arrows and the model's page arrows each draw their mark at a size the pupil makes out on a small
/// tablet: their text triangles, shrunk to fit beside the button's padding, stood 8 to 16 pixels high on a 600 high
/// screen, where the arrow signs stand 20.
TEST(M210002012, TheArrowsDrawAClearMark) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Tour tour;
        auto& driver = tour.driver;
        const auto expectClear = [&](std::initializer_list<const char*> buttons) {
            for (const char* button : buttons) {
                ASSERT_TRUE(driver.isVisible(button)) << button;
                EXPECT_GE(markPixels(*driver.find(button)), 18.f * height / 600) << button;
            }
        };
        tour.open(1);
        driver.tap("Btn_Next360");
        expectClear({"Btn_Prev360", "Btn_Next360"});
        driver.tap("🧊 3D 모형");
        driver.wait(0.5f);
        expectClear({"Btn_PageNext"});
        driver.tap("Btn_PageNext");
        expectClear({"Btn_PagePrev"});
    }
}

// While the card is sought, the map's hint at the foot of the screen keeps clear of the way past the card on a tablet:
// its pill ran on to the button's edge, the two one long bar.
TEST(M210002012, WhileTheCardIsSoughtTheMapsHintKeepsClearOfTheWayPastIt) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1024, 600}, {1280, 720}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210002012");
        driver.tap("시작하기");
        driver.until("Btn_NoMarker", 5);
        ASSERT_TRUE(driver.isVisible("MainHint"));
        const std::optional<Rect> hint = Sight::screenArea(*driver.find("MainUIGroup"));
        const std::optional<Rect> button = Sight::screenArea(*driver.find("Btn_NoMarker"));
        ASSERT_TRUE(hint && button);
        EXPECT_GE(button->x - (hint->x + hint->width), 24.0f) << width << " x " << height;
    }
}

}  // namespace vq::app::m210002012
