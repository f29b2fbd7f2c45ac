#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "lessons/e16/e162002018/globe_lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002018 {
namespace {

/// From the launch, by the globe's marker taken away again, to the free view.
void toTheFreeView(Driver& driver) {
    driver.launch("e162002018");
    driver.marker("WorldGlobe");
    driver.until("Btn_Wedo", 10);
    driver.marker("-");
    driver.wait(1);
}

/// From the lesson's menu, by the map folded into a globe, to the first pair compared with Greenland.
void toTheGreenlandPairs(Driver& driver) {
    driver.tap("Btn_Compare");
    driver.tap("Btn_Right");
    driver.until("Slider2", 12);
    driver.tap("Btn_Right");
    driver.until("Greenland2D_5", 2);
}

class E162002018 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002018");
        driver.marker("WorldGlobe");
        driver.until("Btn_Wedo", 10);
        driver.wait(0.5f);
        driver.marker("-");  // the free view, where the globes may be turned
        driver.wait(0.5f);
    }

    Ref<globectrl> lesson() { return driver.get<globectrl>("Lesson"); }
    Ref<mediactrl> media() { return driver.get<mediactrl>("Lesson"); }
    /// The narration in the source, by its number; -1 for none.
    int playing() {
        const Ref<AudioSource> source = media()->audiosource;
        if (!source->isPlaying()) return -1;
        for (int clip = 0; clip < media()->audioclip.size(); ++clip)
            if (media()->audioclip[clip] && media()->audioclip[clip] == source->clip()) return clip;
        return -1;
    }
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    void untilCaption(const String& text, float timeout) {
        driver.waitFor([&] { return driver.text("Caption").find(text) != String::npos; }, text, timeout);
    }
    /// Holds a dial button until the value reaches `target`, a step at a time near the end.
    void dialTo(const String& dial, int& value, int target) {
        for (int guard = 0; value != target && guard < 400; ++guard) {
            const int gap = std::abs(target - value);
            const String button = dial + (target > value ? "/Btn_Plus" : "/Btn_Minus");
            driver.hold(button, gap > 4 ? 0.1f * (gap - 2) : 0.02f);
            driver.wait(0.12f);
        }
        ASSERT_EQ(value, target);
    }

    Driver driver;
};

TEST_F(E162002018, TheLatitudeActivityBlinksTheEquatorShowsTheHemispheresAndFlipsTheirMaps) {
    EXPECT_EQ(playing(), 25) << "the intro narration";
    driver.tap("Btn_Wedo");
    EXPECT_EQ(lesson()->statename, "wedo");
    EXPECT_TRUE(shown("WedoGlobe"));
    EXPECT_FALSE(shown("MenuGlobe"));
    untilCaption("적도라고", 1);
    EXPECT_EQ(playing(), 0);
    driver.waitFor([&] { return !shown("WedoMapLine_0"); }, "the equator to blink", 1);
    driver.waitFor([&] { return shown("WedoRing_N30") && shown("WedoMapLine_1"); }, "the parallels", 4);
    untilCaption("위선이라고", 4);
    driver.waitFor([&] { return shown("WedoMapLine_3"); }, "the last line", 6);
    driver.untilHidden("Caption", 3);

    driver.tap("Btn_Right");
    EXPECT_FALSE(shown("WedoGlobe"));
    EXPECT_FALSE(shown("Earth2D"));
    EXPECT_TRUE(shown("North"));
    untilCaption("북반구라고", 1);
    driver.waitFor([&] { return shown("South") && !shown("North"); }, "the southern half", 7);
    untilCaption("남반구라고", 1);
    driver.until("WedoMap_North", 6);
    EXPECT_TRUE(driver.get<Button>("North")->interactable) << "the hemispheres take taps from now on";
    driver.waitFor([&] { return shown("MapFinger2") && !shown("MapFinger1"); }, "the finger to blink", 2);

    driver.tap("Btn_ToSouth");  // the map folds flat and the other opens
    driver.until("WedoMap_South", 2);
    EXPECT_FALSE(shown("WedoMap_North"));
    driver.until("WedoOverlay_South", 2);
    EXPECT_NEAR(driver.find("WedoMap_South")->localScale().y, 1, 1e-3);
    driver.tap("WedoMap_South");  // turning back to the north
    driver.until("WedoMap_North", 2);
    driver.until("NorthernCompass", 1);
    EXPECT_FALSE(shown("SouthernCompass"));

    driver.tap("Btn_Left");
    EXPECT_TRUE(shown("WedoGlobe"));
    EXPECT_TRUE(shown("Earth2D"));
    EXPECT_FALSE(shown("WedoMap_North"));
    EXPECT_TRUE(shown("WedoMapLine_0"));
    EXPECT_FALSE(shown("Btn_Left"));
    EXPECT_TRUE(shown("Btn_Right"));
}

// The five names of the parallels stand at the map's edge 30 degrees apart: each is read on its own, whether the
// marker holds the map or the pupil looks on it freely.
// Each half is the globe seen from the side, the other half in the shade, in its own colours: where it stood a globe
// sign greyed half clear by the button that it becomes later, as if it could not be had.
TEST_F(E162002018, EachHemisphereShowsTheGlobeWithTheOtherHalfInTheShade) {
    driver.tap("Btn_Wedo");
    driver.tap("Btn_Right");
    for (const char* half : {"North", "South"}) {
        driver.until(half, 7);
        const Ref<Image> picture = driver.get<Image>(half);
        EXPECT_EQ(picture->color * picture->tint, Color(1, 1, 1, 1)) << half;
        // The mean brightness of the disc's upper and lower halves, the top row first.
        const Shared<Texture> sprite = picture->sprite();
        const int size = sprite->width();
        float upper = 0, lower = 0;
        for (int y = 0; y < size; y += 4) {
            for (int x = 0; x < size; x += 4) {
                const float dx = x - size / 2.0f, dy = y - size / 2.0f;
                if (dx * dx + dy * dy > 0.8f * size * size / 4 || std::abs(dy) < 10) continue;
                const Color pixel = sprite->pixel(x, y);
                (dy > 0 ? upper : lower) += pixel.r + pixel.g + pixel.b;
            }
        }
        if (String(half) == "North")
            EXPECT_GT(upper, 1.6f * lower) << "the southern half shaded";
        else
            EXPECT_GT(lower, 1.6f * upper) << "the northern half shaded";
    }
}

TEST_F(E162002018, TheNamesOfTheParallelsOnTheMapLieClearOfEachOther) {
    driver.tap("Btn_Wedo");
    driver.waitFor([&] { return shown("WedoMapLine_3"); }, "the last line", 10);
    driver.wait(1);
    const std::vector<String> names = {"LatLabel_0", "LatLabel_1", "WedoMapLine_4", "LatLabel_2", "LatLabel_3"};
    for (const bool onMarker : {false, true}) {
        if (onMarker) {
            driver.marker("WorldGlobe");
            driver.wait(0.5f);
        }
        Sight::lookAgain();
        std::vector<Rect> plates;
        for (const String& name : names) {
            const Ref<Node> plate = driver.find(name + "/Plate");
            ASSERT_TRUE(Sight::isVisible(*plate)) << name << (onMarker ? " on the marker" : "");
            plates.push_back(*Sight::screenArea(*plate));
        }
        for (size_t a = 0; a < plates.size(); ++a)
            for (size_t b = a + 1; b < plates.size(); ++b)
                EXPECT_FALSE(plates[a].overlaps(plates[b]))
                    << names[a] << " and " << names[b] << (onMarker ? " on the marker" : " in the free view");
    }
}

// The prime meridian's name on the map reads whole, clear of the home button, in the free view and on the marker: in
// the free view of a 16:9 screen its plate stood over the map's top edge, under the button, which hid "본초".
TEST_F(E162002018, ThePrimeMeridiansNameOnTheMapLiesClearOfTheHomeButton) {
    driver.tap("Btn_Gyeongdo");
    driver.waitFor([&] { return media()->audionum == 5; }, "the meridian narration", 20);
    for (const bool onMarker : {false, true}) {
        if (onMarker) {
            driver.marker("WorldGlobe");
            driver.wait(0.5f);
        }
        Sight::lookAgain();
        const Ref<Node> plate = driver.find("GyeongdoMapLine_7/Plate");
        ASSERT_TRUE(Sight::isVisible(*plate)) << (onMarker ? "on the marker" : "in the free view");
        EXPECT_FALSE(Sight::screenArea(*plate)->overlaps(*Sight::screenArea(*driver.find("Btn_Home"))))
            << (onMarker ? "on the marker" : "in the free view");
    }
}

// The prime meridian's name on the globe reads whole as the meridian blinks after the sweep, in the free view clear of
// the reposition button and on the marker clear of the globe's dots: standing over the globe's pole, on a 16:9 screen
// and a small tablet it ran under the button, which hid "선".
TEST(E162002018Screens, ThePrimeMeridiansNameOnTheGlobeReadsWhole) {
    for (const bool onTheMarker : {false, true}) {
        SCOPED_TRACE(onTheMarker ? "on the marker" : "in the free view");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
            toTheFreeView(driver);
            if (onTheMarker) driver.marker("WorldGlobe");
            driver.tap("Btn_Gyeongdo");
            const Ref<mediactrl> media = driver.get<mediactrl>("Lesson");
            driver.waitFor([&] { return media->audionum == 5; }, "the meridian narration", 20);
            const Ref<Node> name = driver.find("PrimeName");
            driver.waitFor([&] { return name->activeInHierarchy(); }, "the name's blink", 2);
            driver.wait(0.1f);
            Sight::lookAgain();
            ASSERT_TRUE(Sight::isVisible(*driver.find("PrimeName/Plate"))) << width << " x " << height;
            EXPECT_FALSE(Sight::screenArea(*driver.find("PrimeName/Plate"))
                             ->overlaps(*Sight::screenArea(*driver.find("Btn_Repos"))))
                << width << " x " << height;
            EXPECT_EQ(outsideTheScreen(*name), List<String>{}) << width << " x " << height;
        });
    }
}

// On a 16:10 tablet the view is narrower than on a 16:9 screen, and the names of the parallels, at the map's far left,
// lay past the screen's edge: beside the map's right edge, towards the globe, they show whole.
TEST(E162002018OnA16By10Tablet, TheNamesOfTheParallelsShowWholeBesideTheMap) {
    const ScreenSize screen(1280, 800);
    Driver driver;
    driver.launch("e162002018");
    driver.marker("WorldGlobe");
    driver.until("Btn_Wedo", 10);
    driver.wait(0.5f);
    driver.marker("-");
    driver.wait(0.5f);
    driver.tap("Btn_Wedo");
    driver.waitFor([&] { return driver.find("WedoMapLine_3")->activeInHierarchy(); }, "the last line", 10);
    driver.wait(1);
    Sight::lookAgain();
    for (const char* name : {"LatLabel_0", "LatLabel_1", "WedoMapLine_4", "LatLabel_2", "LatLabel_3"}) {
        EXPECT_TRUE(Sight::isVisible(*driver.find(String(name) + "/Plate"))) << name;
        EXPECT_EQ(outsideTheScreen(*driver.find(name)), List<String>{}) << name;
    }
}

// On a 4:3 tablet the free view sees as wide as a 16:9 screen, where it cut the map at the left edge and the capitals'
// globe at the right; on the marker the content keeps to the card as the device's camera sees it.
TEST(E162002018OnA4By3Tablet, TheFreeViewShowsTheMapsAndTheGlobesWhole) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("e162002018");
    driver.marker("WorldGlobe");
    driver.until("Btn_Wedo", 10);
    driver.wait(0.5f);
    EXPECT_FALSE(Camera::main()->keepsWidth) << "on the marker";
    driver.marker("-");
    driver.wait(1);
    Sight::lookAgain();
    for (const char* model : {"Earth2D", "MenuGlobe"})
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find(model)), List<String>{}) << "the menu's " << model;
    driver.tap("Btn_Capital");
    driver.until("WedoCapital", 7);
    driver.wait(1);
    Sight::lookAgain();
    for (const char* model : {"CapitalSheet", "CapitalGlobe"})
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find(model)), List<String>{}) << model;
}

// In the free view on a 16:9 screen and on a 4:3 tablet the capitals' map lies whole on its board, where the board ran
// past the left edge under the menu's map; home brings the menu's map back.
TEST(E162002018Screens, InTheFreeViewTheCapitalsBoardLiesWhole) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheFreeView(driver);
        driver.tap("Btn_Capital");
        driver.until("WedoCapital", 7);
        driver.wait(1);
        Sight::lookAgain();
        for (const char* model : {"CapitalBoard", "CapitalSheet"})
            EXPECT_EQ(modelsOutsideTheScreen(*driver.find(model)), List<String>{}) << model;
        EXPECT_FALSE(driver.isVisible("Earth2D"));
        driver.tap("Btn_Home");
        driver.until("Btn_Wedo", 5);
        EXPECT_TRUE(driver.isVisible("Earth2D"));
    }
}

// Off the marker the hint to change latitude and longitude lay over the top strip of the capitals' map and the
// latitude dial over its lower edge, and on the marker the latitude dial over the map's lower corner: on each screen,
// on the marker and off it, the map lies between the buttons above it and the dials, and the hint between the dials,
// above the check, clear of all of them.
TEST(E162002018Screens, TheCapitalsMapAndItsHintStandClearOfTheDials) {
    for (const bool onTheMarker : {true, false}) {
        SCOPED_TRACE(onTheMarker ? "on the marker" : "off it");
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
            if (onTheMarker) {
                driver.launch("e162002018");
                driver.marker("WorldGlobe");
                driver.until("Btn_Wedo", 10);
            } else {
                toTheFreeView(driver);
            }
            driver.tap("Btn_Capital");
            driver.until("Arrow", 10);
            driver.wait(0.5f);
            Sight::lookAgain();
            const auto area = [&](const char* name) {
                const std::optional<Rect> shown = Sight::screenArea(*driver.find(name));
                EXPECT_TRUE(shown) << name;
                return shown.value_or(Rect());
            };
            const Rect map = area("CapitalBoard");
            const List<std::pair<const char*, Rect>> around{{"Arrow", area("Arrow")},
                                                            {"WedoCapital", area("WedoCapital/Card")},
                                                            {"GyeongdoCapital", area("GyeongdoCapital/Card")},
                                                            {"Btn_Home", area("Btn_Home")},
                                                            {"Btn_TurnGlobe", area("Btn_TurnGlobe")}};
            for (const auto& [name, shown] : around)
                EXPECT_FALSE(shown.overlaps(map)) << name << " on the map at " << width << " x " << height;
            const Rect hint = around[0].second;
            for (const char* other : {"WedoCapital/Card", "GyeongdoCapital/Card", "Btn_Check"})
                EXPECT_FALSE(hint.overlaps(area(other)))
                    << "the hint on " << other << " at " << width << " x " << height;
            EXPECT_EQ(outsideTheScreen(*driver.find("Arrow")), List<String>{});
        });
    }
}

/// Where a ball that a sphere's renderer draws lies on the screen: round its outline, where its box reaches past it.
Rect ballOnScreen(const MeshRenderer& ball) {
    const Camera& camera = *Camera::main();
    const float radius = ball.size().x / 2;
    constexpr float far = std::numeric_limits<float>::max();
    Vec2 low(far, far), high(-far, -far);
    for (int across = 0; across < 72; ++across) {
        for (int up = 0; up <= 36; ++up) {
            const float lon = across * std::numbers::pi_v<float> / 36, lat = (up - 18) * std::numbers::pi_v<float> / 36;
            const Vec3 on(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            const Vec3 at = camera.worldToScreen(ball.node().toWorldPoint(on * radius));
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return Rect::between(low, high);
}

// In the free view, on each screen, the capital globe shows whole, clear of the dials, of the hint and the check
// between them, and of the buttons above it: the longitude dial lay over its bottom tenth.
TEST(E162002018Screens, InTheFreeViewTheCapitalGlobeShowsWholeBesideTheControls) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        toTheFreeView(driver);
        driver.tap("Btn_Capital");
        driver.until("Arrow", 10);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find("CapitalGlobe")), List<String>{});
        const Rect globe = ballOnScreen(*driver.get<MeshRenderer>("CapitalGlobe/Earth/Ocean"));
        for (const char* control : {"WedoCapital/Card", "GyeongdoCapital/Card", "Arrow", "Btn_Check", "Btn_TurnGlobe",
                                    "Btn_StopGlobe", "Btn_Repos", "CapitalQuestion"})
            EXPECT_FALSE(globe.overlaps(*Sight::screenArea(*driver.find(control))))
                << control << " on the globe at " << width << " x " << height;
    });
}

// The buttons that let the capital globe be turned and hold it again say so in words, in a row left of the
// reposition button and clear of it and of the question, on each screen, on the marker and off it: they were a
// turning arrow and a square.
TEST(E162002018Screens, TheCapitalGlobesButtonsSayWhatTheyDo) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        for (const bool onTheMarker : {true, false}) {
            SCOPED_TRACE(formatText("{0} x {1}{2}", width, height, onTheMarker ? " on the marker" : ""));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.launch("e162002018");
            driver.marker("WorldGlobe");
            driver.until("Btn_Wedo", 10);
            if (!onTheMarker) driver.marker("-");
            driver.tap("Btn_Capital");
            driver.until("WedoCapital", 7);
            Sight::lookAgain();
            EXPECT_NE(driver.text("Btn_TurnGlobe").find("돌려 보기"), String::npos);
            EXPECT_NE(driver.text("Btn_StopGlobe").find("멈추기"), String::npos);
            const Rect turn = *Sight::screenArea(*driver.find("Btn_TurnGlobe"));
            const Rect stop = *Sight::screenArea(*driver.find("Btn_StopGlobe"));
            const Rect repos = *Sight::screenArea(*driver.find("Btn_Repos"));
            const Rect question = *Sight::screenArea(*driver.find("CapitalQuestion"));
            EXPECT_TRUE(turn.max().x < stop.x && stop.max().x < repos.x) << "in a row";
            for (const Rect& button : {turn, stop}) EXPECT_FALSE(button.overlaps(question) || button.overlaps(repos));
            driver.tap("Btn_TurnGlobe");
            driver.wait(0.5f);
            EXPECT_TRUE(driver.get<globectrl>("Lesson")->objrotatesccap->enabled());
            driver.tap("Btn_StopGlobe");
            driver.wait(0.5f);
            EXPECT_FALSE(driver.get<globectrl>("Lesson")->objrotatesccap->enabled());
        }
    }
}

// Once the map has folded into a globe, the name of the slider that unfolds it stands clear of the globe, on a phone,
// a small tablet and a 2:1 phone, where it lay over the globe's lower edge.
TEST(E162002018Screens, TheFoldSlidersNameStandsClearOfTheGlobe) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheFreeView(driver);
        driver.tap("Btn_Compare");
        driver.wait(1);
        driver.tap("Btn_Right");
        driver.until("Slider2", 12);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> name = Sight::screenArea(*driver.find("SliderText"));
        const std::optional<Rect> globe = Sight::screenArea(*driver.find("MapToGlobe/Ball"));
        ASSERT_TRUE(name && globe);
        EXPECT_FALSE(name->overlaps(*globe));
    }
}

TEST_F(E162002018, HomeDuringAnIntroStopsItAndTakesTheActivityDown) {
    driver.tap("Btn_Wedo");
    driver.waitFor([&] { return !shown("WedoGlobe/WedoModel/EquatorRing"); }, "the equator ring to blink off", 1);
    driver.tap("Btn_Home");
    EXPECT_EQ(playing(), -1) << "the narration stops";
    EXPECT_EQ(lesson()->statename, "menu");
    EXPECT_FALSE(shown("WedoGlobe"));
    EXPECT_TRUE(driver.find("WedoGlobe/WedoModel/EquatorRing")->active()) << "home brings the ring back";
    for (const Ref<Node>& line : lesson()->wedomapline) EXPECT_FALSE(line->active());
    driver.wait(10);
    EXPECT_FALSE(shown("WedoMapLine_1")) << "the intro does not go on";
    driver.until("Btn_Wedo", 1);
    EXPECT_TRUE(shown("MenuGlobe"));
    EXPECT_TRUE(shown("Btn_Repos"));
}

// A panel switched while it still fades in or out goes where it was sent: the menu that home brings back goes
// again for an activity chosen at once, and the activity's buttons for home pressed as they come.
TEST_F(E162002018, APanelSwitchedWhileItFadesGoesWhereItWasSent) {
    const auto alpha = [&](const String& panel) { return driver.get<CanvasGroup>(panel)->alpha(); };
    driver.tap("Btn_Gyeongdo");
    driver.wait(2);
    driver.tap("Btn_Home");
    driver.wait(0.1f);
    ASSERT_GT(alpha("IntroPanel"), 0);
    ASSERT_LT(alpha("IntroPanel"), 1);
    driver.tap("Btn_Wedo");
    driver.wait(1);
    EXPECT_EQ(lesson()->statename, "wedo");
    EXPECT_EQ(alpha("IntroPanel"), 0) << "the menu went";
    driver.tap("Btn_Home");
    driver.tap("Btn_Capital");
    ASSERT_GT(alpha("ButtonPanel"), 0);
    ASSERT_LT(alpha("ButtonPanel"), 1);
    driver.tap("Btn_Home");
    driver.wait(1);
    EXPECT_EQ(lesson()->statename, "menu");
    EXPECT_EQ(alpha("ButtonPanel"), 0) << "the activity's buttons went";
    EXPECT_EQ(alpha("IntroPanel"), 1);
}

TEST_F(E162002018, TheLongitudeSweepTurnsTheGlobeAndTheContinentMapNarratesWhereItIsMoved) {
    driver.tap("Btn_Gyeongdo");
    EXPECT_FALSE(lesson()->isglobemove) << "the globe is not turned by hand during the sweep";
    driver.waitFor([&] { return shown("GlobeMeridian_3"); }, "the meridians", 5);
    EXPECT_FALSE(lesson()->objrotatescgd->enabled());
    driver.waitFor([&] { return lesson()->isglobemove; }, "the sweep to end", 8);
    driver.untilHidden("ZeroPoint", 5);
    driver.waitFor([&] { return media()->audionum == 5; }, "the meridian narration", 12);

    driver.tap("Btn_Right");
    EXPECT_TRUE(shown("AsiaCenter"));
    EXPECT_NEAR(lesson()->threecountrymap->node().localPosition().x, 1372.365f, 1e-2);
    driver.until("ArrowNav", 1);
    driver.untilHidden("ArrowNav", 4);

    // slide the map until Asia stands in the middle: its narration plays once
    const auto mapX = [&] { return lesson()->threecountrymap->node().localPosition().x; };
    // The map's units on the screen
    const float scale = Canvas::of(lesson()->threecountrymap->node())->root().scaleFactor();
    driver.stroke("MapViewport", {Vec2(-300, 0) * scale, Vec2(-350, 0) * scale});
    driver.step();
    ASSERT_GE(mapX(), 600);
    ASSERT_LE(mapX(), 835);
    EXPECT_TRUE(shown("CenterName_0"));
    untilCaption("아시아가 가운데", 1);
    EXPECT_EQ(playing(), 6);
    EXPECT_EQ(media()->audionum, 6);

    // on through Europe to America and back: each plays its own narration as the map enters it
    const auto slideInto = [&](float from, float to, int plate, int narration) {
        driver.stroke("MapViewport", {Vec2(((to + from) / 2 - mapX()) * scale, 0)});
        driver.step();
        ASSERT_GE(mapX(), from);
        ASSERT_LE(mapX(), to);
        EXPECT_TRUE(shown("CenterName_" + toText(plate)));
        EXPECT_EQ(media()->audionum, narration);
        EXPECT_EQ(playing(), narration);
    };
    slideInto(0, 255, 1, 7);
    slideInto(-833, -601, 2, 8);
    slideInto(0, 255, 1, 7);
    driver.stroke("MapViewport", {Vec2((-300 - mapX()) * scale, 0)});
    driver.step();
    EXPECT_FALSE(shown("Caption")) << "between the continents there is no caption";

    // the continent button: Europe, America, Europe, Asia, Europe
    const char* views[] = {"EuropeCenter", "AmericaCenter", "EuropeCenter", "AsiaCenter", "EuropeCenter"};
    for (const char* view : views) {
        driver.tap("Btn_NextMap");
        EXPECT_TRUE(shown(view)) << view;
    }

    driver.tap("Btn_Left");
    EXPECT_EQ(media()->audionum, 5);
    EXPECT_FALSE(shown("AsiaCenter"));
    EXPECT_TRUE(lesson()->objrotatescgd->enabled());
}

// The maps centred on Europe and on America stand whole below their titles, where each title lay on the map's top.
TEST_F(E162002018, TheEuropeAndAmericaMapsStandBelowTheirTitles) {
    driver.tap("Btn_Gyeongdo");
    driver.tap("Btn_Right");
    for (const char* centre : {"Europe", "America"}) {
        driver.tap("Btn_NextMap");  // from Asia to Europe, then to America
        driver.until(String(centre) + "Center", 2);
        Sight::lookAgain();
        const Rect map = *Sight::screenArea(*driver.find(String(centre) + "Map"));
        const Rect title = *Sight::screenArea(*driver.find(String(centre) + "Title"));
        EXPECT_FALSE(map.overlaps(title)) << centre;
        EXPECT_TRUE(Sight::screenArea(*driver.find(String(centre) + "Card"))->contains(map.min())) << centre;
    }
}

// The continent map opens west of Asia, on the ocean: what lies there tells the pupil to slide it, and goes with it.
TEST_F(E162002018, TheContinentMapOpensOnWhatToDoAndSlidesItAway) {
    driver.tap("Btn_Gyeongdo");
    driver.tap("Btn_Right");
    driver.untilHidden("ArrowNav", 4);
    Sight::lookAgain();
    EXPECT_EQ(driver.text("ThreeCountryMap"), "👈 지도를 왼쪽으로 밀어 보세요");
    const std::optional<Rect> viewport = Sight::screenArea(*driver.find("MapViewport"));
    const std::optional<Rect> hint = Sight::screenArea(*driver.find("MapHint/Text"));
    ASSERT_TRUE(viewport && hint);
    EXPECT_TRUE(viewport->contains(hint->min()) && viewport->contains(hint->max())) << "whole on the ocean";

    const float scale = Canvas::of(lesson()->threecountrymap->node())->root().scaleFactor();
    driver.stroke("MapViewport", {Vec2(-300, 0) * scale, Vec2(-350, 0) * scale});
    driver.step();
    EXPECT_TRUE(shown("CenterName_0"));
    EXPECT_FALSE(driver.isVisible("MapHint")) << "Asia in the middle";
}

// Once the pupil has tapped Greenland on the globe, nothing on the screen asks for it any more: the caption, which
// the tap leaves up, asked for it below the pictures of the first pair.
TEST_F(E162002018, AfterGreenlandIsTappedNothingAsksForTheTap) {
    toTheGreenlandPairs(driver);
    EXPECT_NE(driver.tree().find("눌러 보세요"), String::npos) << "the prompt before the tap";
    driver.tap("Greenland3D_0");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Caption"));
    EXPECT_EQ(driver.tree().find("눌러 보세요"), String::npos) << driver.tree();
}

// The blinking hand stands beside Greenland on the globe and points at it, clear of the globe's label above it, with
// the globe on its marker and without: where it kept a place of its own on the screen, over the label's words on the
// marker.
TEST(E162002018Views, TheHandPointsAtGreenlandClearOfItsLabel) {
    for (const bool onTheMarker : {true, false}) {
        Driver driver;
        driver.launch("e162002018");
        driver.marker("WorldGlobe");
        driver.until("Btn_Wedo", 10);
        if (!onTheMarker) driver.marker("-");
        driver.wait(0.5f);
        toTheGreenlandPairs(driver);
        for (const char* frame : {"Greenland2D_6", "Greenland2D_7"}) {
            driver.until(frame, 2);
            Sight::lookAgain();
            const std::optional<Rect> hand = Sight::screenArea(*driver.find(String(frame) + "/Hand"));
            const std::optional<Rect> mark = Sight::screenArea(*driver.find("Greenland3D_0/Mark"));
            const std::optional<Rect> label = Sight::screenArea(*driver.find("Greenland3D_0/GlobeText/Plate"));
            ASSERT_TRUE(hand && mark && label) << frame;
            EXPECT_FALSE(hand->overlaps(*label)) << frame << (onTheMarker ? " on the marker" : "");
            const float tip = hand->x + hand->width;
            EXPECT_TRUE(tip < mark->center().x && tip > mark->x - 40) << frame << ": just left of Greenland";
            EXPECT_TRUE(hand->y < mark->center().y && mark->center().y < hand->y + hand->height) << frame;
        }
    }
}

// Each pair's map picture draws Greenland and the place beside it as the world map does: Greenland as wide as Africa
// and ever wider than the others, where the card showed a map's emoji beside the place's, and no Greenland at all.
TEST_F(E162002018, EachPairsMapPictureDrawsGreenlandBesideThePlace) {
    toTheGreenlandPairs(driver);
    driver.tap("Greenland3D_0");
    float lastPlace = 1e9f;
    for (int pair = 0; pair < 5; ++pair) {
        if (pair > 0) driver.tap("Btn_PairDown");
        const String card = formatText("Greenland2D_{0}", pair);
        driver.until(card + "/PairMap", 1);
        // The pixels of Greenland's ice on the left half, and of the place's land on the right.
        const Shared<Texture> picture = driver.get<Image>(card + "/PairMap")->sprite();
        float ice = 0, land = 0;
        for (int y = 0; y < picture->height(); y += 2) {
            for (int x = 0; x < picture->width(); x += 2) {
                const Color pixel = picture->pixel(x, y);
                if (x < picture->width() / 2 && pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f) ++ice;
                if (x >= picture->width() / 2 && pixel.g > 0.6f && pixel.g > pixel.r + 0.1f && pixel.g > pixel.b + 0.1f)
                    ++land;
            }
        }
        EXPECT_GT(land, 0) << card;
        if (pair == 0)
            EXPECT_NEAR(land / ice, 1, 0.5f) << "Africa as wide as Greenland";
        else
            EXPECT_LT(land, 0.8f * lastPlace) << card << " smaller than the one before";
        lastPlace = land;
        EXPECT_EQ(driver.text(card).find("🗺️"), String::npos) << driver.text(card);
    }
}

TEST_F(E162002018, TheMapFoldsIntoAGlobeAndGreenlandIsComparedPairByPair) {
    driver.tap("Btn_Compare");
    untilCaption("평평하게 펼쳐서", 1);
    driver.tap("Btn_Right");
    EXPECT_TRUE(shown("MapToGlobe"));
    EXPECT_FALSE(shown("MenuGlobe"));
    EXPECT_TRUE(shown("Btn_Left") && shown("Btn_Right"));
    driver.wait(3);
    EXPECT_FALSE(shown("Slider2")) << "the fold plays by itself first";
    EXPECT_FALSE(lesson()->objrotatescmaptoglobe->enabled());
    const float halfway = driver.find("MapToGlobe/Ball")->localScale().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 4.4f);
    driver.until("Slider2", 5);
    EXPECT_NEAR(driver.get<Slider>("Slider2")->value(), 6, 0.1f);
    driver.step();
    EXPECT_NEAR(driver.find("MapToGlobe/Ball")->localScale().x, 4.4f, 1e-2);
    EXPECT_TRUE(lesson()->objrotatescmaptoglobe->enabled());

    driver.tap("Btn_Right");
    EXPECT_FALSE(shown("MapToGlobe"));
    EXPECT_TRUE(shown("Greenland2D_5"));
    untilCaption("그린란드는 아프리카만큼", 1);
    driver.waitFor([&] { return shown("Greenland2D_7"); }, "the hand to blink", 2);
    driver.tap("Greenland3D_0");
    EXPECT_TRUE(lesson()->island);
    EXPECT_FALSE(shown("Greenland2D_5"));
    EXPECT_TRUE(shown("GreenlandSlider"));
    driver.wait(8);
    EXPECT_EQ(driver.text("Caption").find("극"), String::npos) << "the tap ends the narration's steps";

    // the buttons step through the five pairs and stop at the last
    for (int tap = 0; tap < 6; ++tap) driver.tap("Btn_PairDown");
    EXPECT_EQ(lesson()->udbtn, 4);
    EXPECT_TRUE(shown("Greenland2D_4"));
    EXPECT_TRUE(shown("Greenland3D_4"));
    for (int tap = 0; tap < 6; ++tap) driver.tap("Btn_PairUp");
    EXPECT_EQ(lesson()->udbtn, 0);
    EXPECT_TRUE(shown("Greenland2D_0"));
    EXPECT_FALSE(shown("Greenland2D_1"));

    // past the track's end, by a quarter more than its length as the canvas draws it
    const Ref<Node> track = driver.find("GreenlandSlider/Handle Slide Area");
    const float length = track->get<UiRect>()->rect().width * Canvas::of(*track)->root().scaleFactor();
    driver.stroke("GreenlandSlider/Handle Slide Area/Handle", {Vec2(1.25f * length, 0)});
    EXPECT_TRUE(shown("Greenland2D_4")) << "the slider's end shows the last pair";
    EXPECT_FALSE(shown("Greenland2D_0"));
    EXPECT_EQ(lesson()->udbtn, 0);
}

TEST_F(E162002018, TheCapitalQuizAcceptsTheDialOnEachCapitalInTurn) {
    driver.tap("Btn_Capital");
    EXPECT_TRUE(shown("CapitalMap"));
    EXPECT_FALSE(shown("Btn_Left") || shown("Btn_Right"));
    driver.until("WedoCapital", 7);
    driver.wait(0.1f);
    EXPECT_EQ(lesson()->capitalname, "rondon");
    EXPECT_NE(driver.text("CapitalQuestion").find("런던"), String::npos);

    dialTo("WedoCapital", lesson()->wedodegree, 51);
    EXPECT_EQ(driver.text("WedoCapital/Value/Number"), "51");
    EXPECT_TRUE(shown("WedoNorth"));
    EXPECT_TRUE(lesson()->iswedo);
    EXPECT_TRUE(lesson()->isgyeongdo);
    driver.tap("Btn_Check");
    EXPECT_EQ(playing(), 16) << "the sound of a right answer";
    driver.wait(1.2f);
    EXPECT_EQ(lesson()->wedodegree, 0) << "the dial goes back to 0";
    EXPECT_EQ(playing(), 18);
    driver.waitFor([&] { return lesson()->capitalname == "washington"; }, "the next capital", 20);
    EXPECT_FALSE(lesson()->iscorrect);

    // a wrong place is not accepted
    dialTo("WedoCapital", lesson()->wedodegree, 38);
    driver.tap("Btn_Check");
    EXPECT_NE(playing(), 16);
    dialTo("GyeongdoCapital", lesson()->gyeongdodegree, -77);
    EXPECT_TRUE(shown("GyeongdoWest"));
    EXPECT_EQ(driver.text("GyeongdoCapital/Value/Number"), "77");
    driver.tap("Btn_Check");
    EXPECT_EQ(playing(), 16);
    driver.waitFor([&] { return lesson()->capitalname == "Brasília"; }, "Brasília", 20);

    driver.tap("Btn_Home");
    EXPECT_EQ(lesson()->capitalname, "");
    EXPECT_FALSE(shown("CapitalMap"));
    driver.wait(0.3f);  // the panels' fades
    driver.tap("Btn_Capital");
    driver.until("WedoCapital", 7);
    EXPECT_EQ(lesson()->capitalname, "rondon") << "a new entry starts the quiz again";
}

TEST_F(E162002018, TheDialKeepsToItsRangeAndMovesRingsAndPointers) {
    driver.tap("Btn_Capital");
    driver.until("WedoCapital", 7);
    Ref<globectrl> dial = lesson();

    dialTo("WedoCapital", dial->wedodegree, 89);
    const float north = dial->pointzmap;
    driver.hold("WedoCapital/Btn_Plus", 0.5f);
    EXPECT_EQ(dial->wedodegree, 90) << "a further press does nothing at the pole";
    EXPECT_NEAR(dial->pointzmap - north, 0.045f, 1e-4);
    EXPECT_NEAR(dial->globewedoline->localPosition().y, 0.453f, 1e-4);
    EXPECT_NEAR(dial->globewedoline->localScale().x, 0.018f, 1e-4);
    EXPECT_EQ(dial->globegyeongdoline->parent(), dial->arrowglobe);

    driver.tap("WedoCapital/Btn_Reset");
    EXPECT_EQ(dial->wedodegree, 0);
    EXPECT_EQ(driver.text("WedoCapital/Value/Number"), "0");

    // westwards across 30° west the map pointer jumps to the map's east edge
    dialTo("GyeongdoCapital", dial->gyeongdodegree, -29);
    driver.hold("GyeongdoCapital/Btn_Minus", 0.02f);
    EXPECT_EQ(dial->gyeongdodegree, -30);
    driver.step();
    EXPECT_NEAR(dial->mappoint->localPosition().x, -481.8432f, 1e-3);

    // of two held buttons only the first in the order steps
    driver.tap("GyeongdoCapital/Btn_Reset");
    clickctrl::iswedodoP = clickctrl::iswedodoM = true;
    driver.wait(0.5f);
    clickctrl::iswedodoP = clickctrl::iswedodoM = false;
    EXPECT_GT(dial->wedodegree, 2);
    clickctrl::iswedobunP = clickctrl::isgyeongdodoP = true;
    driver.wait(0.5f);
    clickctrl::iswedobunP = clickctrl::isgyeongdodoP = false;
    EXPECT_EQ(dial->gyeongdodegree, 0) << "a held minute button keeps the clock";
}

TEST_F(E162002018, WhileTheMarkerIsTrackedADragLeavesNoTurn) {
    driver.stroke("MenuGlobe", {Vec2(-200, 0)});
    EXPECT_NE(lesson()->objectroateglobe->x, 0) << "in the free view a finger turns the globe";
    driver.marker("WorldGlobe");
    driver.waitFor([&] { return ArCamZoomRotation::Instance()->isTracking; }, "tracking", 2);
    driver.wait(1);  // the view settles on the marker
    driver.stroke("MenuGlobe", {Vec2(-200, 0)});
    driver.wait(0.1f);
    EXPECT_EQ(lesson()->objectroateglobe->x, 0);
    EXPECT_NEAR(lesson()->objectroateglobe->distance, 5.5f, 1e-4);
}

TEST(E162002018Screen, OnAScreenTallerThan1920PixelsAFingerStillTurnsAGlobe) {
    Screen::resize(3840, 2160);
    Driver driver;
    driver.launch("e162002018");
    driver.marker("WorldGlobe");
    driver.until("Btn_Wedo", 10);
    driver.marker("-");
    driver.wait(0.5f);
    const Ref<objectrotate> menuGlobe = driver.get<objectrotate>("MenuGlobe");
    driver.stroke("MenuGlobe", {Vec2(-300, 0)});
    EXPECT_GT(menuGlobe->x, 0) << "a drag to the left turns it";
}

}  // namespace
}  // namespace vq::app::e162002018
