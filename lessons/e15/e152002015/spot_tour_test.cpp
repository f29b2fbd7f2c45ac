#include "lessons/e15/e152002015/spot_tour.h"
#include "common/vr/menu_lesson_test.h"
#include "engine/render/stand_in/panorama.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/facing.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002015 {
namespace {

class E152002015 : public VrMenuLessonTest {
protected:
    Ref<pointctrl> tour() { return driver.get<pointctrl>(); }
    Ref<AudioSource> narration() { return tour()->AudioSource; }
    bool says(const String& text) { return driver.isVisible("NarBox") && driver.text("NarText") == text; }
    void untilSaid(const String& text) {
        driver.waitFor([&] { return says(text); }, "the narration \"" + text + "\"");
    }
    void untilSilent() {
        driver.waitFor([&] { return !narration()->isPlaying() && !driver.isVisible("NarBox"); }, "silence", 60);
    }
    /// Its point's narration, and the view that it opens.
    String spotText(int spot) { return driver.get<LongnarrationText>("Spot_" + toText(spot))->NarText[0]; }
};

// Looking level ahead at the menu, on a wide and a 4:3 screen, the exit button and its name stand clear of the
// menu's explanation: the button hung on the explanation's corner and its name lay on it.
TEST_F(E152002015, TheExitKeepsClearOfTheMenusExplanation) {
    for (const auto& [width, height] : {std::pair(1366, 768), std::pair(2048, 1536)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        enter("e152002015");
        driver.until("ExplainText");
        lookLevel();
        Sight::lookAgain();
        const Rect explanation = *Sight::screenArea(*driver.find("ExplainText"));
        for (const char* part : {"ExitBtn", "ExitBtn/Caption"})
            EXPECT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(explanation)) << part;
    }
}

TEST_F(E152002015, TheMenuLeadsToAMainSpotWhosePointsOpenSpotsAndBackReturnsToIt) {
    enter("e152002015");
    driver.until("Menu_0");
    EXPECT_TRUE(driver.isVisible("ExplainText"));
    driver.waitFor([&] { return tour()->audiosource_menu->isPlaying(); }, "the menu's narration");
    driver.untilHidden("ExplainText", 8);

    // The fourth main spot tells its two lines one after the other.
    dwellOn("Menu_3");
    EXPECT_FALSE(driver.isVisible("MainSpotMenu"));
    EXPECT_TRUE(driver.isVisible("MainSpot_3"));
    EXPECT_TRUE(driver.isVisible("Selected_3"));
    // Home stands at rest on the row below, beside the view of a 4:3 screen, for the pupil to turn to at the end.
    EXPECT_TRUE(driver.find("GoFirstBtn")->activeInHierarchy());
    untilSaid(tour()->NarText[3]);
    untilSaid(tour()->NarText[4]);
    untilSilent();

    dwellOn("Pt_23");
    EXPECT_TRUE(driver.isVisible("Spot_23"));
    EXPECT_FALSE(driver.isVisible("MainSpot_3"));
    EXPECT_FALSE(driver.isVisible("Pt_24"));
    untilSaid(spotText(23));
    dwellOn("BackBtn");
    EXPECT_FALSE(driver.isVisible("Spot_23"));
    EXPECT_FALSE(driver.isVisible("NarBox")) << "going back silences the spot";
    EXPECT_TRUE(driver.isVisible("MainSpot_3"));
    EXPECT_TRUE(driver.isVisible("Pt_24"));

    // A main spot of no narration, then home: the menu over the last main spot's view.
    dwellOn("GoFirstBtn");
    EXPECT_TRUE(driver.isVisible("Menu_2"));
    EXPECT_TRUE(driver.isVisible("MainSpot_3"));
    EXPECT_FALSE(driver.isVisible("Pt_24"));
    dwellOn("Menu_2");
    EXPECT_TRUE(driver.isVisible("Pt_6"));
    driver.wait(3);
    EXPECT_FALSE(narration()->isPlaying());
    EXPECT_FALSE(driver.isVisible("NarBox"));

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

// In each eye of the viewer on a small tablet, the main spots of the menu are named in letters large enough to read as
// the eyes rest on each of them.
TEST_F(E152002015, NamesTheMenusMainSpotsLargeEnoughInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e152002015", "VR로 보기");
    driver.until("Menu_0");
    for (const char* entry : {"Menu_0", "Menu_1", "Menu_2", "Menu_3"}) {
        driver.gaze(entry);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "MainSpotMenu/")) ADD_FAILURE() << fault << ", looking at " << entry;
        }
    }
}

// On a small tablet, on the screen and in each eye of the viewer, the menu's explanation is in letters large enough to
// read as the eyes rest on it, where they stood under 12 pixels high.
TEST_F(E152002015, TheMenusExplanationReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter("e152002015", mode);
        driver.until("ExplainText");
        driver.gaze("ExplainText");
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Explain"));
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "ExplainText/")) << fault;
    }
}

// In each eye of the viewer on a small tablet the narration's words read, each line of the tour whole on its box.
TEST_F(E152002015, TheNarrationReadsInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e152002015", "VR로 보기");
    dwellOn("Menu_0");
    driver.until("NarText", 30);
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "NarBox/")) << fault;
    const Ref<Text> words = driver.get<Text>("NarText");
    const float room = driver.get<UiRect>("NarText")->height();
    for (int spot = 0; spot < 8; ++spot) {
        words->setText(spotText(spot));
        EXPECT_LE(words->preferredHeight(), room) << spotText(spot);
    }
}

// In each eye of the viewer on a small tablet, at a main spot, the buttons below the view and the badge naming the
// spot are in letters large enough to read as the eyes look down to them.
TEST_F(E152002015, NamesTheButtonsAndTheSpotBelowTheViewLargeEnoughInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e152002015", "VR로 보기");
    dwellOn("Menu_1");
    driver.until("Selected_1");
    // At the main spot, then at one of its spots, where the way back shows too.
    for (const char* spot : {"", "Pt_21"}) {
        if (*spot) dwellOn(spot);
        for (const char* button : {"Selected_1", "GoFirstBtn", "BackBtn", "ExitBtn"}) {
            if (!driver.find(button)->activeInHierarchy()) continue;
            driver.gaze(button);
            driver.step();
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) {
                if (contains(fault, "TitleMenu/")) ADD_FAILURE() << fault << ", looking at " << button;
            }
        }
    }
}

// On the screen of a small tablet, as the pupil turns to each point round a main spot, its name reads: those of
// 석가탑 and 천마도 stood a hair under 12 pixels high.
TEST_F(E152002015, NamesEachPointLargeEnoughAsThePupilTurnsToItOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e152002015");
    // Every frame of the play, as the names come into view and the eyes settle on them.
    driver.checksLetterSizes = true;
    for (const auto& [menu, points] : {std::pair("Menu_0", "Points_0"), std::pair("Menu_3", "Points_3")}) {
        SCOPED_TRACE(menu);
        dwellOn(menu);
        driver.until(points);
        for (const Ref<Node>& point : driver.find(points)->children()) {
            driver.gaze(*point);
            driver.wait(0.5f);
        }
        driver.rest();
        dwellOn("GoFirstBtn");
    }
}

TEST_F(E152002015, TheSubTourOfTheStonePagodaReturnsToItsSpotWithoutItsNarration) {
    enter("e152002015", "VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    dwellOn("Menu_0");
    untilSaid(tour()->NarText[0]);
    dwellOn("Pt_3");
    untilSaid(spotText(3));
    dwellOn("Spot4_1");
    EXPECT_TRUE(driver.isVisible("Spot_8"));
    EXPECT_FALSE(driver.isVisible("Spot_3"));
    EXPECT_FALSE(driver.isVisible("BackBtn")) << "the sub-tour's first view goes on only by its points";
    untilSaid(spotText(8));

    dwellOn("SubPt_0_1");
    EXPECT_TRUE(driver.isVisible("Spot_9"));
    EXPECT_FALSE(driver.isVisible("Spot_8"));
    EXPECT_EQ(tour()->number, 9);
    untilSaid(spotText(9));
    dwellOn("SubPt_1_4");
    EXPECT_TRUE(driver.isVisible("Spot_12"));
    untilSaid(spotText(12));

    // Back in spot 3 with its entry, and its narration stays silent until a main spot enables it again.
    dwellOn("BackBtn");
    EXPECT_TRUE(driver.isVisible("Spot_3"));
    EXPECT_TRUE(driver.isVisible("Spot4_1"));
    EXPECT_TRUE(driver.isVisible("BackBtn"));
    EXPECT_FALSE(driver.isVisible("Spot_12"));
    EXPECT_EQ(tour()->number, 3);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("NarBox"));
    EXPECT_FALSE(driver.get<LongnarrationText>("Spot_3")->enabled());

    // The back button stands where it stood: the eyes leave it and come back.
    driver.gaze("GoFirstBtn");
    driver.wait(0.5f);
    dwellOn("BackBtn");
    EXPECT_TRUE(driver.find("Points_0")->activeInHierarchy());
    EXPECT_TRUE(driver.find("MainSpot_0")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Spot_3")->activeInHierarchy());
    EXPECT_FALSE(driver.isVisible("Spot4_1"));
    EXPECT_TRUE(driver.get<LongnarrationText>("Spot_3")->enabled());
    dwellOn("Pt_3");
    untilSaid(spotText(3));
}

// In the pagoda's sub-tour, looking ahead and then down at the buttons below the view, the names of the points round
// the pupil stand clear of those buttons: the name of the point a little to the right lay on the top of the exit.
TEST_F(E152002015, TheSubToursPointsStandClearOfTheButtonsBelowTheView) {
    enter("e152002015");
    dwellOn("Menu_0");
    untilSaid(tour()->NarText[0]);
    dwellOn("Pt_3");
    dwellOn("Spot4_1");
    for (const int view : {0, 1}) {
        SCOPED_TRACE(formatText("the view of spot {0}", 8 + view));
        if (view == 1) dwellOn("SubPt_0_1");
        for (const char* button : {"TitleMenu", "ExitBtn", "GoFirstBtn", "BackBtn"}) {
            if (!driver.find(button)->activeInHierarchy()) continue;
            driver.gaze(driver.find(button));
            driver.step();
            Sight::lookAgain();
            for (const char* below : {"ExitBtn", "GoFirstBtn", "BackBtn"}) {
                if (!driver.isVisible(below)) continue;
                const Rect area = *Sight::screenArea(*driver.find(below));
                for (int j = 0; j < 6; ++j) {
                    const String name = formatText("SubPt_{0}_{1}/Btn/Caption", view, j);
                    if (j == view || !driver.isVisible(name)) continue;
                    const Rect caption = *Sight::screenArea(*driver.find(name));
                    EXPECT_FALSE(caption.overlaps(area)) << name << " lies on " << below << ", looking at " << button;
                }
            }
        }
    }
}

TEST_F(E152002015, WithoutAGyroscopeAFingerBringsEachButtonUnderTheReticle) {
    Device::profile().gyroscope = false;
    driver.launch("e152002015");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    dwellByFinger("Menu_1");
    untilSaid(tour()->NarText[1]);
    dwellByFinger("Pt_21");
    untilSaid(spotText(21));
    dwellByFinger("GoFirstBtn");
    EXPECT_TRUE(driver.isVisible("Menu_1"));
    EXPECT_FALSE(driver.isVisible("Spot_21"));
    EXPECT_FALSE(driver.isVisible("BackBtn"));
    dwellByFinger("ExitBtn");
    driver.untilScene("Main", 5);
}

// The menu's exit button, which the viewer's left eye cut at its side beside the title, stands whole in each eye,
// clear of the title and the start button, and then of the menu's explanation.
TEST_F(E152002015, TheMenusExitStandsWholeInEachEye) {
    expectTheMenusSideButtonsWholeAndClear("e152002015", {"ExplainText"});
}

// Looking ahead at a spot, on a 4:3 tablet and the smallest one, the ways home and back above the view lie whole on the
// screen and in each eye of the viewer: the way home lay cut at each eye's left edge.
TEST_F(E152002015, TheWaysHomeAndBackLieWholeInEachEyeAsThePupilLooksAhead) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1024, 600)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            enter("e152002015", mode);
            dwellOn("Menu_1");
            untilSaid(tour()->NarText[1]);
            dwellOn("Pt_21");
            driver.gaze(driver.find("TitleMenu"));
            driver.wait(0.2f);
            Sight::lookAgain();
            for (const char* button : {"GoFirstBtn", "BackBtn"}) {
                ASSERT_TRUE(driver.isVisible(button));
                EXPECT_EQ(
                    Stereo::isActive() ? outsideEachEye(*driver.find(button)) : outsideTheScreen(*driver.find(button)),
                    List<String>{});
            }
        }
    }
}

// Looking ahead at a spot on a 4:3 tablet while its narration is told, on the screen and in each eye of the viewer,
// the narration's box lies clear of the buttons below the view and of the badge naming the main spot: it lay on the
// exit and its name "나가기".
TEST_F(E152002015, TheNarrationLiesClearOfTheButtonsBelowTheViewOnA4To3Tablet) {
    const ScreenSize screen(1024, 768);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter("e152002015", mode);
        dwellOn("Menu_1");
        untilSaid(tour()->NarText[1]);
        dwellOn("Pt_21");
        untilSaid(spotText(21));
        driver.gaze(driver.find("TitleMenu"));
        driver.wait(0.2f);
        Sight::lookAgain();
        for (const char* below : {"ExitBtn", "ExitBtn/Caption", "Selected_1", "GoFirstBtn", "BackBtn"}) {
            EXPECT_FALSE(drawnByEachEye(below).empty()) << below << " is not seen";
            expectApartInEachEye("NarBox", below);
        }
    }
}

// The temple's halls and stairway, the grotto, the stone pagodas, the grotto's seated figure, the relics' casket, the
// printing block, the stone embankment, the observatory, the royal tombs, the flying horse's painting and the gold
// crown are drawn in the views that the pupil opens for them, where an emoji of something else stood in each: a lone
// lotus flower for 불국사, a ladder for its stone stairway, a door for its gate, a temple of another land for 대웅전, a
// candle, a book, praying hands and sparkles for the temple's other halls, a brick wall for its stone embankment, a
// person at yoga for 석굴암 and its seated figure, a bare rocky peak for the grotto's entrance, a steel tower for
// 다보탑, a classical temple for 석가탑, a cardboard box for the golden casket, a log for the printing block, a
// telescope for the stone tower of 첨성대, a crown over the tombs of 대릉원, a shield for the grotto's carved
// guardians, a full moon for its domed ceiling and a galloping horse for the tomb of 천마총, a framed picture of no
// kind for 천마도 and a jewelled crown of another land for its gold crown.
TEST_F(E152002015, TheStoneTowersAndTheTombsAreDrawnInTheirViews) {
    enter("e152002015");
    const auto expectDrawn = [&](const char* view) {
        ASSERT_TRUE(driver.isVisible(view)) << view;
        const Shared<Texture> picture = driver.get<Renderer>(view)->material()->texture();
        ASSERT_TRUE(picture) << view;
        EXPECT_EQ(picture->emoji, "") << view;
        EXPECT_FALSE(picture->draw.empty()) << view;
    };
    // Each step: what the eyes dwell on, and the view that it opens.
    const std::pair<const char*, const char*> steps[] = {
        {"Menu_0", "MainSpot_0"}, {"Pt_0", "Spot_0"},       {"BackBtn", nullptr},     {"Pt_14", "Spot_14"},
        {"BackBtn", nullptr},     {"Pt_1", "Spot_1"},       {"BackBtn", nullptr},     {"Pt_2", "Spot_2"},
        {"BackBtn", nullptr},     {"Pt_16", "Spot_16"},     {"BackBtn", nullptr},     {"Pt_17", "Spot_17"},
        {"BackBtn", nullptr},     {"Pt_18", "Spot_18"},     {"BackBtn", nullptr},     {"Pt_19", "Spot_19"},
        {"BackBtn", nullptr},     {"Pt_20", "Spot_20"},     {"BackBtn", nullptr},     {"Pt_3", "Spot_3"},
        {"Spot4_1", nullptr},     {"SubPt_0_1", "Spot_9"},  {"SubPt_1_2", "Spot_10"}, {"SubPt_2_4", "Spot_12"},
        {"GoFirstBtn", nullptr},  {"Menu_1", "MainSpot_1"}, {"Pt_4", "Spot_4"},       {"BackBtn", nullptr},
        {"Pt_5", "Spot_5"},       {"BackBtn", nullptr},     {"Pt_21", "Spot_21"},     {"BackBtn", nullptr},
        {"Pt_22", "Spot_22"},     {"GoFirstBtn", nullptr},  {"Menu_2", "MainSpot_2"}, {"Pt_6", "Spot_6"},
        {"GoFirstBtn", nullptr},  {"Menu_3", "MainSpot_3"}, {"Pt_7", "Spot_7"},       {"BackBtn", nullptr},
        {"Pt_24", "Spot_24"},     {"BackBtn", nullptr},     {"Pt_23", "Spot_23"},     {"BackBtn", nullptr},
        {"Pt_25", "Spot_25"},     {"BackBtn", nullptr},     {"Pt_26", "Spot_26"},
    };
    for (const auto& [target, view] : steps) {
        dwellOn(target);
        if (view) expectDrawn(view);
        // Of the print that the pagoda kept, the scroll stands for Silla's printing, where a desk printer did.
        if (String(target) == "SubPt_2_4") {
            dwellOn("SubPt_4_5");
            ASSERT_TRUE(driver.isVisible("Spot_13"));
            EXPECT_EQ(driver.get<Renderer>("Spot_13")->material()->texture()->emoji, "📜");
            dwellOn("SubPt_5_4");
        }
    }
}

// The grotto's guardians stand carved in granite on its wall and its domed ceiling is of fitted stone round a pink
// lotus, 천마총 is a grassy mound, and 연화교 and 칠보교 are a stone stairway with pink lotuses on its lower steps:
// their drawings paint mostly grey stone and green grass, where a steel shield, a yellow full moon, a brown horse and a
// lotus flower stood for them.
TEST_F(E152002015, TheGrottosGuardiansAndCeilingTheTombOfTheFlyingHorseAndTheLotusBridgesAreDrawnInStoneAndGrass) {
    enter("e152002015");
    const auto stone = [](Color c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.12f && c.r > 0.3f && c.r < 0.9f;
    };
    const auto grass = [](Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.15f; };
    const auto pink = [](Color c) { return c.r > 0.8f && c.g > 0.7f && c.b > 0.7f && c.r > c.g + 0.05f; };
    struct Case {
        const char* view;
        std::function<bool(Color)> ink;
        float share;
    };
    for (const Case& each :
         {Case{"Spot_21", stone, 0.8f}, Case{"Spot_22", stone, 0.7f}, Case{"Spot_22", pink, 0.02f},
          Case{"Spot_23", grass, 0.7f}, Case{"Spot_15", stone, 0.75f}, Case{"Spot_15", pink, 0.005f}}) {
        const Shared<Texture> picture = driver.get<Renderer>(each.view)->material()->texture();
        ASSERT_TRUE(picture && !picture->draw.empty()) << each.view;
        EXPECT_EQ(picture->emoji, "") << each.view;
        const Bitmap drawn = PictureStandIn{.draw = picture->draw}.paint();
        int inked = 0, matching = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const Color c = drawn.pixel(x, y);
                if (c.a < 0.5f) continue;
                ++inked;
                if (each.ink(c)) ++matching;
            }
        }
        ASSERT_GT(inked, 0) << each.view;
        EXPECT_GE(float(matching) / float(inked), each.share) << each.view;
    }
}

// While the pagoda's spot tells the pupil to look at the button of its relics, that button stands clear of the
// narration's box as the pupil looks level toward it or toward the pagoda, on a wide screen, a small or a 4:3 tablet
// and in the viewer of a 4:3 tablet: it stood above the eyes, under the box's lower edge.
TEST_F(E152002015, TheWayIntoThePagodaStandsClearOfTheNarrationThatPointsToIt) {
    struct Case {
        int width, height;
        const char* mode;
    };
    for (const Case& each : {Case{1280, 720, "3D로 보기"}, Case{1024, 600, "3D로 보기"}, Case{1024, 768, "3D로 보기"},
                             Case{1024, 768, "VR로 보기"}}) {
        SCOPED_TRACE(formatText("{0} at {1} x {2}", each.mode, each.width, each.height));
        const ScreenSize screen(each.width, each.height);
        enter("e152002015", each.mode);
        dwellOn("Menu_0");
        dwellOn("Pt_3");
        untilSaid(spotText(3));
        for (const float aside : {0.f, 20.f}) {  // toward the button, then toward the pagoda to its right
            faceRoughly(driver, "Spot4_1/Btn", 2, 5, 40);
            driver.turn(aside, 0);
            lookLevel();
            Sight::lookAgain();
            ASSERT_TRUE(says(spotText(3)));
            const std::optional<Rect> box = Sight::screenArea(*driver.find("NarBox"));
            const std::optional<Rect> button = Sight::screenArea(*driver.find("Spot4_1/Btn"));
            ASSERT_TRUE(box && button) << aside;
            EXPECT_FALSE(box->overlaps(*button)) << "turned " << aside << " degrees from the button";
        }
    }
}

// While the narration is told, on a wide screen, a small and a 4:3 tablet and a wide phone, the name of every view
// painted in its sky stands clear of the narration's box as the pupil looks level toward it: the box lay over the
// names, over the north or beside its picture.
TEST_F(E152002015, TheNamesOfTheViewsStandClearOfTheNarration) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        enter("e152002015");
        dwellOn("Menu_1");
        untilSaid(tour()->NarText[1]);
        List<String> views;
        for (int main = 0; main < 4; ++main) views.add("MainSpot_" + toText(main));
        for (int spot = 0; spot < 27; ++spot) views.add("Spot_" + toText(spot));
        for (const String& view : views) {
            const Shared<Texture> picture = driver.get<Renderer>(view)->material()->texture();
            ASSERT_TRUE(picture) << view;
            const std::optional<Rect> name = captionArea(*picture);
            ASSERT_TRUE(name) << view;
            // The view turned until the name lies ahead, then level.
            const auto off = [&] {
                const Vec3 ahead = Camera::main()->node().forward();
                return std::remainder(name->center().x - toDegrees(std::atan2(ahead.x, ahead.z)), 360.0f);
            };
            float way = 4;
            for (int turn = 0; turn < 60 && std::abs(off()) > 2; ++turn) {
                const float before = off();
                driver.turn(before > 0 ? way : -way, 0);
                if (std::abs(off()) > std::abs(before)) way = -way;
            }
            lookLevel();
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("NarBox"));
            const Rect box = *Sight::screenArea(*driver.find("NarBox"));
            const Camera& camera = *Camera::main();
            const Vec3 eye = camera.node().position();
            const auto onScreen = [&](float yaw, float pitch) {
                const float y = toRadians(yaw), p = toRadians(pitch);
                return camera
                    .worldToScreen(eye + Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)) * 50)
                    .xy();
            };
            Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
            for (const float yaw : {name->min().x, name->center().x, name->max().x}) {
                for (const float pitch : {name->min().y, name->max().y}) {
                    const Vec2 at = onScreen(yaw, pitch);
                    low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                    high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
                }
            }
            const Rect seen = Rect::between(low, high);
            EXPECT_FALSE(seen.overlaps(box)) << view << "'s name " << picture->caption << " lies under the narration";
            EXPECT_TRUE(seen.min().y >= 0 && seen.max().y <= height) << view << "'s name runs past the screen";
        }
    }
}

// The catalogue's card and its previews of the temple's two pagodas, of the grotto's seated figure, of the
// observatory and of the royal tombs draw the stone towers, the stone figure and the grassy mounds, where a lotus, a
// carved stone head, a telescope and a crown stood for them.
TEST(E152002015Pictures, TheCardAndThePreviewsDrawThePagodasTheGrottosFigureTheObservatoryAndTheTombs) {
    Driver driver;
    expectDrawnPreviews(driver, "e152002015", 4,
                        {{0, "불국사의 다보탑과 석가탑"}, {1, "석굴암 본존불"}, {2, "첨성대"}, {3, "대릉원의 천마총"}});
    drawnThumbnail("Thumbnail/SO/e152002015");
}

}  // namespace
}  // namespace vq::app::e152002015
