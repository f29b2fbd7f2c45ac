#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/render/bitmap.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/stand_in/picture.h"
#include "engine/ui/image.h"
#include "lessons/m23/m230001121/energy.h"
#include "tools/drive/driver.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m230001121 {
namespace {

/// Taps it once it shows, and lets what it opens come.
void choose(Driver& driver, const String& name) {
    driver.until(name, 60);
    driver.tap(name);
    driver.wait(0.3f);
}

/// From the launch through Korea's seasons and spots and the globe's turning to Jeju's and New York's answers.
void toNewYorksAnswer(Driver& driver) {
    driver.launch("m230001121");
    for (const char* step : {"시작하기", "찾아보기", "Spot_Korea", "다음"}) choose(driver, step);
    for (const char* spot : {"Spot_North", "Spot_North", "Spot_South"}) {
        choose(driver, spot);
        choose(driver, "확인");
    }
    choose(driver, "다음으로 ▶");
    choose(driver, "찾아보기");
    // Jeju faces the pupil as the globe starts; New York comes round once the globe is turned to the right.
    for (const char* step : {"Spot_Jeju", "확인"}) choose(driver, step);
    driver.stroke("Slider_Earth", {Vec2(1000, 0)});
    for (const char* step : {"Spot_NewYork", "확인"}) choose(driver, step);
}

/// On from New York's answer into the energy village, its tray of devices before the pupil.
void toTheVillage(Driver& driver) {
    toNewYorksAnswer(driver);
    for (const char* step : {"알아보기", "Pic_0", "Pic_1", "Pic_2", "에너지 마을로", "시작"}) choose(driver, step);
}

/// Drags the device from the tray onto its place and closes the popup that tells of it.
void placeDevice(Driver& driver, const String& device) {
    if (device == "Water") driver.stroke("Tray", {Vec2(-90, 0)});
    driver.drag("Item_" + device, "Box_" + device);
    driver.until("Popup_" + device, 20);
    choose(driver, "확인");
}

/// Plays the exploration by touch, as a pupil would.
class M230001121 : public testing::Test {
protected:
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    void choose(const String& name) { m230001121::choose(driver, name); }
    Ref<GameController> game() { return driver.get<GameController>("Game"); }

    Driver driver;
};

TEST_F(M230001121, VisitsTheGlobesSpotsOpensTheEnergiesAndFillsTheVillageThenLeaves) {
    Log::record();
    driver.launch("m230001121");
    choose("시작하기");
    driver.until("Popup_Guid_1", 10);
    EXPECT_EQ(driver.get<SkeletonAnimation>("Guide")->current(), "talk01");
    choose("찾아보기");
    EXPECT_FALSE(shown("Spot_North")) << "only Korea at first";

    choose("Spot_Korea");
    const Ref<Animator> seasons = driver.get<Animator>("KoreaMap");
    driver.stroke("Slider_Season", {Vec2(-200, 0)});
    EXPECT_LT(seasons->getFloat("TimeLine"), 0.5f) << "the slider moves the seasons";
    choose("다음");
    for (const char* spot : {"Spot_North", "Spot_North", "Spot_South"}) {
        choose(spot);
        choose("확인");
    }
    choose("다음으로 ▶");
    driver.until("Popup_Guid_3", 10);
    EXPECT_FALSE(shown("Spot_Korea")) << "the globe started again with its spots hidden";
    choose("찾아보기");
    const Ref<Animator> globe = driver.get<Animator>("Globe");
    choose("Spot_Jeju");
    choose("확인");
    driver.stroke("Slider_Earth", {Vec2(1000, 0)});
    EXPECT_GT(globe->getFloat("TimeLine"), 0.5f);
    choose("Spot_NewYork");
    choose("확인");
    driver.until("Popup_Guid_4", 10);
    EXPECT_TRUE(shown("Top_Title_0"));

    // Three pictures to open before the way to the village.
    choose("알아보기");
    for (const int item : {0, 1, 2}) {
        EXPECT_FALSE(shown("Btn_Energy_Next"));
        choose(formatText("Pic_{0}", item));
    }
    EXPECT_TRUE(shown("Btn_Energy_Next"));
    choose("에너지 마을로");
    choose("시작");

    // A wrong target only sounds; each device fits its own target.
    const int errors = Log::count("Error");
    driver.drag("Item_Solar", "Box_Wind");
    driver.wait(0.3f);
    EXPECT_TRUE(shown("Item_Solar")) << "it went back to the tray";
    EXPECT_FALSE(shown("Info_Solar"));
    (void)errors;
    for (const char* device : {"Solar", "Wind", "Water"}) {
        SCOPED_TRACE(device);
        const String target = String("Box_") + device;
        // The river lies to the right: a short drag turns the view there (the made-up mouse turns it too).
        if (String(device) == "Water") driver.stroke("Tray", {Vec2(-90, 0)});
        driver.drag(String("Item_") + device, target);
        driver.waitFor([&] { return shown(String("Info_") + device); }, "the device's button", 5);
        EXPECT_FALSE(shown(String("Item_") + device));
        driver.waitFor([&] { return shown(String("Popup_") + device); }, "its popup after the narration", 20);
        choose("확인");
    }

    // The look stays within 85 degrees of pitch however far the finger goes.
    driver.stroke("Tray", {Vec2(0, 3000)});
    const Vec3 euler = driver.find("View360Camera")->localEuler();
    const float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
    EXPECT_LE(std::abs(pitch), 85.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);

    driver.until("Popup_Guid_5", 30);
    choose("끝내기");
    driver.untilQuit();
}

// The guide who tells each popup's words stands whole beside the popup, her face and her name clear of it, on a tablet
// and a wide phone as on a 16:9 screen, where the popup hid half of her face and of her name.
TEST(M230001121Guide, TheGuideStandsBesideThePopupsThatSheTells) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m230001121");
        choose(driver, "시작하기");
        for (const char* popup : {"Popup_Guid_1", "Popup_Korea"}) {
            driver.until(popup, 10);
            driver.wait(1);
            const Rect guide = Sight::screenArea(*driver.find("Guide")).value_or(Rect{});
            const Rect window = Sight::screenArea(*driver.find(popup)).value_or(Rect{});
            const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
            EXPECT_GT(guide.width, 0);
            EXPECT_EQ(whole.intersection(guide), guide)
                << "the guide runs past the screen's edge: " << guide.x << " to " << guide.max().x;
            EXPECT_FALSE(guide.overlaps(window))
                << popup << ": the guide reaches " << guide.max().x << ", the popup " << window.x;
            choose(driver, popup == String("Popup_Guid_1") ? "찾아보기" : "다음");
            if (popup == String("Popup_Guid_1")) choose(driver, "Spot_Korea");
        }
    });
}

// The label of Korea's spot stood over the globe beside the popup that the spot opens, and random play on a 5:3 screen
// turned it half under the popup's edge: it stays behind with the globe while a popup is up.
TEST_F(M230001121, TheKoreaLabelStaysBehindWithTheGlobeWhileAPopupIsUp) {
    {
        ScreenSize screen(2000, 1200);
        replayRandomPlay("m230001121", {.seed = 19, .seconds = 30, .screen = Driver::ScreenChecks::InLessons});
    }
    driver.launch("m230001121");
    choose("시작하기");
    driver.until("Popup_Guid_1", 10);
    EXPECT_FALSE(driver.isVisible("TagPoint/Korea"));
    choose("찾아보기");
    EXPECT_TRUE(driver.isVisible("TagPoint/Korea"));
    choose("Spot_Korea");
    driver.until("Popup_Korea", 5);
    EXPECT_FALSE(driver.isVisible("TagPoint/Korea"));
}

// The title bar of the globe's last step stood zero pixels wide in the middle of the top: its white plate drew nothing,
// its dark title stood faint on the night sky, and the menu's button, held at the bar's left, stood on the title's
// letters with the menu opening from the middle of the screen. The bar spans the top, its button at the left.
TEST_F(M230001121, TheLastStepsTitleBarSpansTheTopWithItsMenuButtonClearOfTheTitle) {
    ScreenSize screen(1180, 820);
    toNewYorksAnswer(driver);
    driver.until("Popup_Guid_4", 10);
    choose("Btn_Menu");
    driver.until("Btn_Restart", 5);

    const Rect bar = Sight::screenArea(*driver.find("Top_Title_0")).value();
    const Rect title = Sight::screenArea(*driver.find("Top_Title_0/Title")).value();
    const Rect menu = Sight::screenArea(*driver.find("Btn_Menu")).value();
    const Rect restart = Sight::screenArea(*driver.find("Btn_Restart")).value();
    EXPECT_GE(bar.width, Screen::size().x - 1) << "the bar's white plate spans the screen";
    EXPECT_FALSE(menu.overlaps(title)) << "the menu's button stands clear of the title";
    EXPECT_LT(menu.x, Screen::size().x * 0.1f) << "at the bar's left";
    EXPECT_LT(restart.center().x, Screen::size().x * 0.3f) << "the menu opens below its button";
}

// In the energy village the button that each placed device leaves, to hear of it again, stands low at the right beside
// the tray, below the horizon over which the village's picture writes the names of its places: it stood at the top
// right over the river's name, hiding its plate, on 16:9 and 2:1 screens.
TEST(M230001121Village, EachDevicesButtonStandsBelowTheVillagesNamesBesideTheTray) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheVillage(driver);
        for (const char* device : {"Solar", "Wind", "Water"}) {
            SCOPED_TRACE(device);
            placeDevice(driver, device);
            const Node& camera = *driver.find("View360Camera");
            Vec3 ahead = camera.forward();
            ahead.y = 0;
            const float horizon =
                driver.get<Camera>("View360Camera")->worldToScreen(camera.position() + ahead.normalized() * 10).y;
            const Rect button = Sight::screenArea(*driver.find(String("Info_") + device)).value();
            EXPECT_LT(button.max().y, horizon) << "the button's top, under the village's names";
            EXPECT_FALSE(button.overlaps(Sight::screenArea(*driver.find("Tray")).value())) << "the tray";
        }
    });
}

// In the energy village the hill's name shows whole, as much of it as it shows turned away to the south, where the
// village's own name above the north lay over its side when the hill stood only 10 degrees from the north.
TEST(M230001121Village, TheHillsNameClearsTheVillagesName) {
    Driver driver;
    driver.launch("m230001121");
    driver.until("시작하기", 60);
    PictureStandIn village = *driver.get<Renderer>("Energy_360_ani/Scene/Surface")->material()->texture();
    village.size = {2048, 1024};
    int hill = 0;
    while (hill < village.landmarks.size() && village.landmarks[hill].caption != "언덕") ++hill;
    ASSERT_LT(hill, village.landmarks.size());
    // How much its name changes the picture, painted with it and without it: not much under another plate.
    const auto nameInk = [&](float yaw) {
        PictureStandIn named = village, unnamed = village;
        named.landmarks[hill].yaw = yaw;
        unnamed.landmarks[hill].yaw = yaw;
        unnamed.landmarks[hill].caption.clear();
        const Bitmap with = named.paint(), without = unnamed.paint();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width() * 4; ++x) changed += std::abs(with.row(y)[x] - without.row(y)[x]) > 48;
        return changed;
    };
    const int south = nameInk(180);
    ASSERT_GT(south, 100);
    const float yaw = village.landmarks[hill].yaw;
    EXPECT_GE(nameInk(yaw), south * 0.98f) << "the hill at " << yaw << " degrees";
}

// The devices that the pupil sets in the village are a solar panel, a windmill and a dam with its power house, where a
// sun, a blowing face and a drop of water stood on the roof, the hill and the river for them.
TEST(M230001121Village, EachPlacedDeviceIsAModelOfItNotAnEmoji) {
    Driver driver;
    toTheVillage(driver);
    for (const char* device : {"Solar", "Wind", "Water"}) {
        SCOPED_TRACE(device);
        placeDevice(driver, device);
        const String placed = String("Box_") + device + "/" + device;
        driver.waitFor([&] { return driver.isVisible(placed); }, "the placed device", 5);
        const Ref<SkinnedMeshRenderer> renderer = driver.get<SkinnedMeshRenderer>(placed);
        ASSERT_TRUE(renderer && renderer->model());
        EXPECT_EQ(renderer->model()->emoji, "") << "a cut-out stood for the device";
        EXPECT_GE(renderer->model()->parts.size(), 5);
    }
}

// The village's lights, which grow with each device placed, stand as a street lamp with its two lamps, where a light
// bulb's emoji hung in the sky with a name too small to read, a few pixels high on a small tablet.
TEST(M230001121Village, ItsLightsAreALampWithNoWordsTooSmallToRead) {
    onEachScreen({{1024, 600}}, [](Driver& driver, int, int) {
        toTheVillage(driver);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        placeDevice(driver, "Solar");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Energy_360_ani/Scene/Lights"));
        const Ref<SkinnedMeshRenderer> lights = driver.get<SkinnedMeshRenderer>("Energy_360_ani/Scene/Lights");
        ASSERT_TRUE(lights && lights->model());
        EXPECT_EQ(lights->model()->emoji, "");
        EXPECT_GE(lights->model()->parts.size(), 5);
    });
}

// The button that each placed device leaves, to hear of it again, carries the sign of what it tells before the device's
// name, where the sun, the blowing face and the drop of water stood there for a solar panel, a windmill and a dam.
TEST(M230001121Village, EachDevicesButtonCarriesTheInfoSignBeforeItsName) {
    Driver driver;
    toTheVillage(driver);
    for (const auto& [device, name] : {std::pair{"Solar", "태양광 판"}, {"Wind", "풍차"}, {"Water", "수력 발전소"}}) {
        SCOPED_TRACE(device);
        placeDevice(driver, device);
        const String button = String("Info_") + device;
        driver.waitFor([&] { return driver.isVisible(button); }, "the device's button", 5);
        EXPECT_EQ(driver.text(button), name);
        ASSERT_TRUE(driver.isVisible(button + "/Icon"));
        EXPECT_EQ(driver.get<Image>(button + "/Icon")->sprite(), Assets::find<Texture>("icon_info"));
    }
}

// The map that the seasons' slider tints is the peninsula with Jeju below it, taller than wide, where a card with the
// emoji of a world map stood for it.
TEST(M230001121Korea, TheSeasonsMapIsThePeninsula) {
    Driver driver;
    driver.launch("m230001121");
    choose(driver, "시작하기");
    choose(driver, "찾아보기");
    choose(driver, "Spot_Korea");
    driver.until("Popup_Korea", 5);
    ASSERT_TRUE(driver.isVisible("KoreaMap/Shape"));
    const PictureStandIn map = *driver.get<Image>("KoreaMap/Shape")->sprite();
    EXPECT_EQ(map.emoji, "");
    const Bitmap picture = map.paint();
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.row(y)[x * 4 + 3] > 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GT(right, left) << "nothing drawn";
    EXPECT_GT(bottom - top, (right - left) * 1.1f) << "the land stands taller than wide";
}

// The button on from the poles goes as the pupil takes it, where it stayed through Jeju and New York and beside the
// energies' guide, and a tap on it there started Jeju and New York over again.
TEST(M230001121Globe, TheButtonOnFromThePolesGoesOnceTaken) {
    Driver driver;
    toNewYorksAnswer(driver);
    driver.until("Popup_Guid_4", 10);
    EXPECT_FALSE(driver.isVisible("다음으로 ▶"));
}

// With the slider at the right Jeju's pin stands behind the globe, and a tap where it would be reached it through the
// globe; turned back before the globe, the pin opens again.
TEST_F(M230001121, APinBehindTheGlobeTakesNoTapAndOneInSightDoes) {
    driver.launch("m230001121");
    for (const char* step : {"시작하기", "찾아보기", "Spot_Korea", "다음"}) choose(step);
    for (const char* spot : {"Spot_North", "Spot_South"}) {
        choose(spot);
        choose("확인");
    }
    choose("다음으로 ▶");
    choose("찾아보기");
    driver.until("Spot_Jeju", 10);
    driver.stroke("Slider_Earth", {Vec2(1000, 0)});
    driver.wait(0.3f);
    const Ref<Node> jeju = driver.find("Spot_Jeju");
    const Ref<vq::Camera> camera = driver.get<vq::Camera>("MainCamera");
    const Vec3 globe = driver.find("Ball")->position();
    ASSERT_GT(jeju->position().z, globe.z) << "the pin has turned behind the globe";
    const Vec3 behind = camera->worldToScreen(jeju->position());
    driver.tapAt(Vec2(behind.x, behind.y));
    driver.wait(0.3f);
    EXPECT_FALSE(shown("Popup_Jeju")) << "a tap through the globe chose the pin behind it";

    driver.stroke("Slider_Earth", {Vec2(-1000, 0), Vec2(1000, 0)});
    driver.wait(0.3f);
    ASSERT_LT(jeju->position().z, globe.z) << "the pin has turned back before the globe";
    choose("Spot_Jeju");
    EXPECT_TRUE(shown("Popup_Jeju"));
}

// The south pole's pin stood on its head, its head in the globe and its needle out into space. Each pin that the pupil
// sees stands out of the globe, its head outwards, at every turn of the globe.
TEST_F(M230001121, EachPinStandsOutOfTheGlobeHeadOutwards) {
    const auto onScreen = [&](Vec3 point) { return driver.get<vq::Camera>("MainCamera")->worldToScreen(point).xy(); };
    std::set<String> checked;  // each pin seen at least once
    const auto expectHeadsOutwards = [&](std::initializer_list<const char*> spots) {
        const Vec3 globe = driver.find("Ball")->position();
        for (const char* spot : spots) {
            const Node& pin = *driver.find(spot);
            if (!pin.activeInHierarchy() || pin.position().z > globe.z) continue;  // hidden, or turned behind
            // Up its picture as drawn: a picture turned over points the other way.
            const Vec3 head = pin.up() * (pin.get<SpriteRenderer>()->flipY ? -1.f : 1.f);
            const Vec2 drawn = (onScreen(pin.position() + head * 0.1f) - onScreen(pin.position())).normalized();
            const Vec2 outwards = (onScreen(pin.position()) - onScreen(globe)).normalized();
            checked.insert(spot);
            EXPECT_GT(dot(drawn, outwards), 0.5f)
                << spot << " at " << driver.get<Animator>("Globe")->getFloat("TimeLine");
        }
    };
    // At rest, turned each way, and back at rest for the pupil to choose.
    const auto acrossTheTurns = [&](std::initializer_list<const char*> spots) {
        expectHeadsOutwards(spots);
        for (const float move : {-150.f, 150.f, 0.f}) {
            driver.stroke("Slider_Earth", {Vec2(move, 0)});
            driver.wait(0.3f);
            expectHeadsOutwards(spots);
        }
    };

    driver.launch("m230001121");
    for (const char* step : {"시작하기", "찾아보기"}) choose(step);
    driver.until("Spot_Korea", 10);
    acrossTheTurns({"Spot_Korea"});
    for (const char* step : {"Spot_Korea", "다음"}) choose(step);
    driver.until("Spot_South", 10);
    acrossTheTurns({"Spot_North", "Spot_South"});
    for (const char* spot : {"Spot_North", "Spot_South"}) {
        choose(spot);
        choose("확인");
    }
    choose("다음으로 ▶");
    choose("찾아보기");
    driver.until("Spot_Jeju", 10);
    acrossTheTurns({"Spot_Jeju", "Spot_NewYork"});
    EXPECT_EQ(checked.size(), 5);
}

TEST(M230001121Names, TheMatchNameIsTheSecondPartAndANameWithoutOneMatchesNothing) {
    const struct {
        const char *name, *match;
    } names[] = {{"Item_Solar", "Solar"}, {"Box_Solar_2", "Solar"}, {"Solar", ""}, {"_Wind", "Wind"}, {"", ""}};
    for (const auto& [name, match] : names) EXPECT_EQ(matchName(name), match) << name;
}

TEST_F(M230001121, AMissingSuccessAnimationOrNarrationStopsNothing) {
    Log::record();
    driver.launch("m230001121");
    choose("시작하기");
    const Ref<GameController> controller = game();
    controller->StartThirdStep();
    driver.wait(0.2f);
    const Ref<Energy360Controller> energy = driver.get<Energy360Controller>("Energy_360_ani");
    energy->PlaySuccessAni("Coal", true);
    EXPECT_EQ(Log::count("has no success animation Coal"), 1);
    EXPECT_TRUE(energy->DropSuccess()) << "the drop still counts";
    int called = 0;
    controller->PlayNarration(99, {energy.pointer(), [&called] { ++called; }});
    EXPECT_EQ(called, 1) << "a narration that cannot play ends at once";
    controller->SetCamera("Nowhere");
    EXPECT_EQ(Log::count("has no camera Nowhere"), 1);
}

}  // namespace
}  // namespace vq::app::m230001121
