#include <gtest/gtest.h>

#include <optional>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/stand_in/picture.h"
#include "lessons/m21/m211001050/weathering.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m211001050 {
namespace {

/// Plays the lesson by touch and the card, as a pupil would.
class WeatheringLesson : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("m211001050");
        driver.untilScene("m211001050_Intro");
        driver.until("시작하기");
    }

    void toLobby() {
        driver.tap("시작하기");
        driver.untilScene("m211001050_play");
        driver.until("풍화 작용 카드를 카메라로 비춰 보세요.");
        driver.marker("WeatheringCard");
        driver.until("Btn_ResetEarth");
        driver.wait(0.3f);
    }

    Ref<Frax_Main> main() { return driver.get<Frax_Main>(); }
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }
    Ref<Slider> slider() { return driver.get<Slider>("AgeSlider"); }

    /// Picks a content on the globe and opens it; back at the globe once it has been looked at.
    void open(const String& pin, const String& shownStage) {
        driver.tap(pin);
        driver.tap("살펴보기");
        driver.until("Btn_Lobby", 4);
        driver.wait(2.1f);  // the object grows in; the buttons wait for it
        EXPECT_TRUE(shown(shownStage)) << "the oldest stage shows first";
    }

    /// Picks a content on the globe, opens it and turns to its cut-away view, grown whole.
    void openCutAway(const String& pin, const String& shownStage) {
        open(pin, shownStage);
        driver.until("Btn_Side", 5);
        driver.tap("자른 면 보기");
        driver.until("Btn_Outside", 4);
        driver.wait(2.1f);  // a press while the side view grows does nothing
    }

    /// The content's cut-away view and back to its outside. The cut-away stands at least half as tall to the eye as the
    /// rock outside, where it shrank to a small block on the card.
    void sideView(const String& side, const String& outside) {
        const float rock = Sight::screenArea(*driver.find(outside + "/Model/Stages"))->height;
        driver.tap("자른 면 보기");
        driver.until("Btn_Outside", 4);
        driver.wait(2.1f);  // a press while the side view grows does nothing
        EXPECT_TRUE(shown(side));
        EXPECT_FALSE(shown(outside));
        const Rect first = *Sight::screenArea(*driver.find(side)->child(0)),
                   second = *Sight::screenArea(*driver.find(side)->child(1));
        const float cut = std::max(first.max().y, second.max().y) - std::min(first.y, second.y);
        EXPECT_GT(cut, rock / 2) << side;
        EXPECT_EQ(driver.find(side)->childCount(), 2);
        driver.tap("겉모습 보기");
        driver.until("Btn_Side", 4);
        driver.wait(2.1f);
        EXPECT_TRUE(shown(outside));
        EXPECT_FALSE(shown(side));
    }

    void toGlobe() {
        driver.tap("Btn_Lobby");
        driver.until("Btn_ResetEarth", 5);
        driver.wait(0.3f);
    }

    /// Opens each content and goes back to the globe, which then offers the way to step 2.
    void seeTheThreeContents() {
        for (const char* pin : {"Pin_Wind", "Pin_Water", "Pin_Plants"}) {
            driver.wait(2);  // the globe grows in
            driver.tap(pin);
            driver.tap("살펴보기");
            driver.until("Btn_Lobby", 4);
            driver.wait(2.1f);
            toGlobe();
        }
        driver.until("Btn_WorldWeather");
    }

    /// Moves the age slider to a value, as a drag of its handle would end.
    void age(float value) {
        slider()->setValue(value);
        driver.step();
    }

    Driver driver;
};

TEST_F(WeatheringLesson, TheThreeContentsThenTheWorldAndACapture) {
    toLobby();
    EXPECT_FALSE(driver.isVisible("Btn_WorldWeather"));
    EXPECT_TRUE(driver.isVisible("Guide_Rotate"));

    // Wind: the slider comes 3 s after the rock stands, and streams sand only while it grows.
    open("Pin_Wind", "Wind_4");
    driver.until("SliderPanel", 5);
    const Ref<Particles> sand = driver.get<Particles>("Sand");
    EXPECT_EQ(sand->maxCount, 0);
    age(2.5f);
    EXPECT_TRUE(shown("Wind_2")) << "a half goes to the even stage";
    EXPECT_FALSE(shown("Wind_4"));
    age(3.6f);
    EXPECT_TRUE(shown("Wind_4"));
    EXPECT_EQ(sand->maxCount, 1000);
    EXPECT_EQ(driver.find("WindParticles")->position(), driver.find("Point_4")->position());
    age(3.4f);
    EXPECT_TRUE(shown("Wind_3"));
    EXPECT_EQ(sand->maxCount, 0);
    // By a finger: pressed in its middle and pulled to either end, then let go.
    driver.stroke("AgeSlider", {Vec2(-2000, 0)});
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_TRUE(shown("Wind_0"));
    driver.stroke("AgeSlider", {Vec2(2000, 0)});
    EXPECT_EQ(slider()->value(), 4);
    EXPECT_TRUE(shown("Wind_4"));
    EXPECT_FALSE(shown("Wind_0"));
    driver.tap("모래바람 보기");
    driver.until("RockPanel");
    driver.wait(3);
    EXPECT_TRUE(driver.get<RigidBody>("Fragment_1")->useGravity) << "worn loose by the sand";
    driver.tap("RockPanel/Btn_Close");
    sideView("Wind_Side", "Wind");
    toGlobe();
    EXPECT_FALSE(driver.isVisible("Btn_WorldWeather")) << "one of three seen";

    // Water: the cave's speleothem grows drop by drop, and the cave's past and present cross-fade.
    open("Pin_Water", "Water_4");
    driver.until("종유석 자라기");
    const Ref<m211001050_SpeleothemAnim> speleothem = driver.get<m211001050_SpeleothemAnim>();
    driver.tap("종유석 자라기");
    EXPECT_TRUE(shown("Grow_0"));
    driver.waitFor([&] { return speleothem->animIndex >= 1; }, "a drop-fed stage", 10);
    driver.tap("종유석 닫기");
    EXPECT_FALSE(shown("Grow_0"));
    driver.tap("동굴의 옛날과 지금");
    driver.wait(2.5f);
    driver.tap("옛날과 지금 닫기");
    EXPECT_FALSE(driver.isVisible("Btn_Side")) << "the cave has its own pictures instead";
    toGlobe();

    // Plants: a larger stage plays its broken-rock pieces, a smaller one stops them.
    open("Pin_Plants", "Plants_4");
    EXPECT_EQ(main()->audioSystem->voiceAudioSource->clip()->name(), "Narration_05") << "the plants' own narration";
    driver.until("SliderPanel", 4);
    age(0);
    EXPECT_EQ(driver.find("Sapling")->localScale(), Vec3(0, 0, 0)) << "a seed first";
    driver.wait(3.1f);
    EXPECT_EQ(driver.find("Sapling")->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(driver.find("Seed")->localScale(), Vec3(0, 0, 0));
    age(1);
    EXPECT_TRUE(shown("Plants_1"));
    age(2);
    EXPECT_TRUE(shown("Plants_2/Fragments/Chip_1"));
    sideView("Plants_Side", "Plants");
    toGlobe();
    EXPECT_EQ(main()->content1CompleteList.size(), 3);

    // Step 2: the world's landforms, a card turned over, and a capture into the gallery.
    driver.until("Btn_WorldWeather");
    driver.tap("Btn_WorldWeather");
    driver.until("Btn_PrevStep", 6);
    EXPECT_EQ(main()->contentStep, 2);
    EXPECT_TRUE(driver.isVisible("Name_TaProhm"));
    driver.tap("Point_TaProhm");
    driver.until("Card_TaProhm", 4);
    driver.tap("Card_TaProhm/ClickArea");
    driver.wait(1.1f);  // two quarter turns
    EXPECT_TRUE(shown("Card_TaProhm/Card/Explain"));
    EXPECT_FALSE(driver.isVisible("Btn_Capture")) << "the explanation side has no capture";
    driver.tap("Card_TaProhm/ClickArea");
    driver.until("Btn_Capture", 2);
    EXPECT_FALSE(shown("Card_TaProhm/Card/Explain"));
    const String roll = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots");
    const int photos = Files::namesIn(roll).size();
    driver.tap("Btn_Capture");
    driver.until("사진을 앨범에 저장했어요", 3);
    EXPECT_EQ(Files::namesIn(roll).size(), photos + 1);
    toGlobe();
    driver.tap("Btn_PrevStep");
    driver.until("Btn_WorldWeather", 6);
    EXPECT_EQ(main()->contentStep, 1);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The plants' cut-away shows the root that its name tells of, down the crack that it widens, where the crack stood
// before the root and hid it whole.
TEST_F(WeatheringLesson, ThePlantsCutAwayShowsTheRootInTheCrack) {
    toLobby();
    openCutAway("Pin_Plants", "Plants_4");
    const Rect root = *Sight::screenArea(*driver.find("Plants_Side/Roots/Root"));
    const Color brown = driver.find("Plants_Side/Roots/Root")->get<MeshRenderer>()->material()->color();
    const Bitmap shot = Display::screenshot();
    int shown = 0, all = 0;
    for (int y = int(root.y); y < int(root.max().y); ++y) {
        for (int x = int(root.x); x < int(root.max().x); ++x, ++all) {
            const Color pixel = shot.pixel(x, y);
            shown += std::abs(pixel.r - brown.r) + std::abs(pixel.g - brown.g) + std::abs(pixel.b - brown.b) < 0.25f;
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_GT(float(shown) / float(all), 0.3f) << "of the root's place shows the root";
}

// Once all three contents were seen, a content picked again on the globe brings its start panel beside the way to
// step 2, not under it (random play, seed 201, 600 s).
TEST_F(WeatheringLesson, AContentPickedAgainLeavesTheWayToTheWorldClear) {
    toLobby();
    seeTheThreeContents();
    driver.tap("Pin_Water");
    driver.until("Start_Water");
    driver.tap("Btn_WorldWeather");
    driver.until("Btn_PrevStep", 6);
    EXPECT_EQ(main()->contentStep, 2);
}

// A card put away while it turns back to its picture does not bring its capture button back over the globe, nor into
// step 1 over a content's start button (random play, seed 299, 1,200 s).
TEST_F(WeatheringLesson, ACardPutAwayAsItTurnsBackLeavesNoCaptureButton) {
    toLobby();
    seeTheThreeContents();
    driver.tap("Btn_WorldWeather");
    driver.until("Btn_PrevStep", 6);
    driver.tap("Point_Guilin");
    driver.until("Card_Guilin", 4);
    driver.tap("Card_Guilin/ClickArea");
    driver.wait(1.1f);                    // over to the explanation
    driver.tap("Card_Guilin/ClickArea");  // and back, a quarter turn at a time
    driver.wait(0.3f);
    driver.tap("Btn_Lobby");
    driver.until("Btn_ResetEarth", 5);
    driver.wait(0.3f);
    EXPECT_FALSE(driver.isVisible("Btn_Capture")) << "the card was put away before it showed its picture again";
    driver.tap("Btn_PrevStep");
    driver.until("Btn_WorldWeather", 6);
    driver.wait(2);
    driver.tap("Pin_Plants");
    driver.until("Start_Plants");
    EXPECT_FALSE(driver.isVisible("Btn_Capture"));

    // The card opened again shows its picture, and its capture button with it.
    driver.tap("Btn_WorldWeather");
    driver.until("Btn_PrevStep", 6);
    driver.tap("Point_Guilin");
    driver.until("Btn_Capture", 4);
    EXPECT_FALSE(shown("Card_Guilin/Card/Explain"));
    EXPECT_EQ(driver.find("Card_Guilin/Card")->localEuler(), Vec3(0, 0, 0));
}

TEST_F(WeatheringLesson, FingersTurnAndResizeTheGlobeWithinItsLimits) {
    toLobby();
    const Ref<Node> earth = driver.find("Earth");
    const Quat before = earth->rotation();
    driver.stroke("Globe", {Vec2(80, 0), Vec2(80, 0)});
    EXPECT_NE(earth->rotation(), before);
    EXPECT_FALSE(driver.isVisible("Guide_Rotate")) << "the turn hides its guide";
    // A wide spread starts with both fingers on the globe; a narrow pinch that starts beside it moves nothing.
    driver.pinch(0.5f);
    EXPECT_EQ(earth->localScale(), Vec3(1, 1, 1));
    for (int i = 0; i < 60; ++i) driver.pinch(3);
    EXPECT_GT(earth->localScale().x, 1.05f);
    EXPECT_LE(earth->localScale().x, 3);
    driver.tap("지구본 제자리");
    EXPECT_EQ(earth->localScale(), Vec3(1, 1, 1));
}

TEST_F(WeatheringLesson, TheSpeleothemGrowsDropByDropAndStartsOver) {
    toLobby();
    driver.tap("Pin_Water");
    driver.tap("살펴보기");
    driver.until("종유석 자라기", 5);
    driver.wait(2.1f);
    driver.tap("종유석 자라기");
    const Ref<m211001050_SpeleothemAnim> growth = driver.get<m211001050_SpeleothemAnim>();
    growth->dropWaterCount = 0;
    for (int drop = 0; drop < 3 * growth->maxDropWaterCount; ++drop) growth->Func_DropWater();
    EXPECT_TRUE(shown("Grow_3"));
    EXPECT_FALSE(shown("Grow_0"));
    driver.wait(3.1f);
    EXPECT_TRUE(shown("Grow_0")) << "the grown one stays 3 s, then the growth starts over";
    EXPECT_FALSE(shown("Grow_3"));
}

TEST_F(WeatheringLesson, APackageFileOpensTheSceneItNames) {
    const Ref<Node> holder = Node::create("Loader");
    holder->setActive(false);
    const Ref<Frax_AssetBundleSceneLoader> loader = holder->getOrAdd<Frax_AssetBundleSceneLoader>();
    loader->assetBundleName = "m211001050";
    loader->sceneName = "m211001050_play";
    const Ref<Slider> bar = Node::create("Bar")->getOrAdd<Slider>();
    loader->slider = bar;
    holder->setActive(true);
    ASSERT_TRUE(Files::exists(loader->assetBundleFilePath)) << loader->assetBundleFilePath;
    EXPECT_EQ(bar->value(), 1) << "a package opens at once, so its bar is full";
    driver.untilScene("m211001050_play", 3);
}

TEST_F(WeatheringLesson, NumbersOutsideTheListsChangeNothing) {
    toLobby();
    main()->Func_CapturePointSelect(7);
    main()->Button_InteractionStart(-1);
    main()->Button_InteractionStart(3);
    driver.step();
    EXPECT_FALSE(main()->IsInteraction);
    EXPECT_EQ(main()->contentStep, 1);
    EXPECT_TRUE(main()->content1CompleteList.empty());
    EXPECT_EQ(driver.find("Earth")->localScale(), Vec3(1, 1, 1));

    // Empty lists of sounds and of speleothem stages play nothing.
    const Ref<Node> empty = Node::create("Empty");
    empty->getOrAdd<m211001050_RockAnimSFX>()->Func_PlayOneShotRandom();
    const Ref<m211001050_SpeleothemAnim> growth = empty->getOrAdd<m211001050_SpeleothemAnim>();
    growth->Func_PlayAnim();
    EXPECT_FALSE(growth->isPlaying);
}

/// A screen of the lesson's own, from 4:3 to 21:9.
class WeatheringOnScreen : public testing::TestWithParam<std::pair<int, int>> {};

/// The sliding menu, opened over the water content with the cave's past and present shown, lies beside the middle
/// panel and below the cave's picture, and its close button lies apart from its text.
TEST_P(WeatheringOnScreen, TheMenuThePictureAndTheMiddlePanelKeepApart) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m211001050");
    driver.untilScene("m211001050_Intro");
    driver.tap("시작하기");
    driver.untilScene("m211001050_play");
    driver.until("풍화 작용 카드를 카메라로 비춰 보세요.");
    driver.marker("WeatheringCard");
    driver.until("Btn_ResetEarth");
    driver.wait(2.5f);
    driver.tap("Pin_Water");
    driver.tap("살펴보기");
    driver.until("Btn_MenuOpen", 5);
    driver.tap("Btn_MenuOpen");
    driver.wait(0.6f);
    driver.tap("동굴의 옛날과 지금");
    driver.until("LimestoneAnim/Back");
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect menu = area("SlideBack"), picture = area("CaveView"), panel = area("LimestoneAnim/Back");
    EXPECT_FALSE(menu.overlaps(panel));
    EXPECT_FALSE(menu.overlaps(picture));
    EXPECT_FALSE(picture.overlaps(panel));
    const Rect close = area("Btn_MenuClose");
    EXPECT_EQ(menu.intersection(close), close);
    EXPECT_FALSE(close.overlaps(area("Page_Water/Text")));
    // Slid shut, the page's words wait wholly past the left edge, out of sight on purpose.
    driver.tap("Btn_MenuClose");
    driver.wait(0.6f);
    EXPECT_TRUE(driver.isVisible("Btn_MenuOpen"));
    EXPECT_LE(area("SlideBack").max().x, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WeatheringOnScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720),
                                         std::pair(1366, 768), std::pair(2400, 1080), std::pair(2520, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

/// Where a picture's caption leaves its ink, in shares of the picture from its bottom left: what painting it without
/// its caption changes.
Rect captionOf(const PictureStandIn& picture) {
    PictureStandIn bare = picture;
    bare.caption = " ";
    const Bitmap with = picture.paint(), without = bare.paint();
    int left = with.width(), right = -1, bottom = with.height(), top = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    return {float(left) / with.width(), float(bottom) / with.height(), float(right - left + 1) / with.width(),
            float(top - bottom + 1) / with.height()};
}

/// The hint to tap a place's picture stands clear of the picture's own caption, where it lay over its words.
TEST_F(WeatheringLesson, EachPicturesTapHintLeavesItsCaptionClear) {
    toLobby();
    driver.find("CapturePanel")->show();
    for (const char* card : {"Card_Cappadocia", "Card_Guilin", "Card_TaProhm", "Card_Maisan"}) {
        driver.find(card)->show();
        driver.step();
        const String path = String(card) + "/Card";
        ASSERT_TRUE(driver.isVisible(String(card) + "/TapGuide")) << card;
        const Rect picture = *Sight::screenArea(*driver.find(path));
        const Rect share = captionOf(*driver.get<Image>(path)->sprite());
        const Rect caption{picture.x + share.x * picture.width, picture.y + share.y * picture.height,
                           share.width * picture.width, share.height * picture.height};
        EXPECT_FALSE(Sight::screenArea(*driver.find(String(card) + "/TapGuide"))->overlaps(caption)) << card;
        driver.find(card)->hide();
    }
}

/// Where a graphic was drawn on the screen: of a text, its letters.
Rect drawnArea(const Component& graphic) {
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const DrawnShape& shape : DrawnRecord::of(graphic)) {
        low = Vec2(std::min(low.x, shape.area.x), std::min(low.y, shape.area.y));
        high = Vec2(std::max(high.x, shape.area.max().x), std::max(high.y, shape.area.max().y));
    }
    return Rect::between(low, high);
}

/// On each screen of the list, from the launch to the globe.
class WeatheringOnEachScreen : public WeatheringLesson, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        screen.emplace(GetParam().first, GetParam().second);
        WeatheringLesson::SetUp();
        toLobby();
    }

    std::optional<ScreenSize> screen;
};

/// From 4:3 to 21:9 each capture point's card lies left of the column of controls at the right edge.

TEST_P(WeatheringOnEachScreen, EachCardLiesLeftOfTheControls) {
    driver.find("CapturePanel")->show();
    driver.find("Btn_Lobby")->show();
    for (const char* card : {"Card_Cappadocia", "Card_Guilin", "Card_TaProhm", "Card_Maisan"}) {
        driver.find(card)->show();
        driver.step();
        const Rect both =
            Sight::screenArea(*driver.find(card))->intersection(*Sight::screenArea(*driver.find("Btn_Lobby")));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << card << " meets the way to the globe";
        driver.find(card)->hide();
    }
}

/// From a small tablet to a wide phone the age bar's far end, "오랜 시간 뒤", stands whole inside its panel, apart from
/// the bar's handle at its end and from the panel's edge, where its letters ran from the handle to the edge.
TEST_P(WeatheringOnEachScreen, TheAgeBarsEndsReadApartFromTheHandleAndTheEdge) {
    driver.wait(2);
    open("Pin_Wind", "Wind_4");
    driver.until("SliderPanel", 5);
    EXPECT_EQ(slider()->value(), 4) << "the bar opens at its end";
    const Rect panel = *Sight::screenArea(*driver.find("SliderPanel"));
    const Rect handle = drawnArea(*driver.get<Image>("AgeSlider/Handle Slide Area/Handle"));
    for (const char* end : {"Young", "Old"}) {
        const Rect words = drawnArea(*driver.get<Text>(String("SliderPanel/") + end));
        const float apart = std::min(words.x - panel.x, panel.max().x - words.max().x);
        const float fromHandle = std::max(words.x - handle.max().x, handle.x - words.max().x);
        EXPECT_GE(apart, 16) << end << " lies " << apart << " px from the panel's edge";
        EXPECT_GE(fromHandle, 12) << end << " lies " << fromHandle << " px from the handle";
    }
}

/// From a small tablet to a wide phone the wind's cut-away shows the hard cap and the soft neck that its names tell,
/// each name beside its part, clear of the controls at the right edge and in letters that read, where the names lay
/// over most of the parts.
TEST_P(WeatheringOnEachScreen, TheWindsCutAwayShowsThePartsItsNamesTell) {
    driver.wait(2);
    openCutAway("Pin_Wind", "Wind_4");
    const Rect controls = *Sight::screenArea(*driver.find("RightButtons"));
    for (const char* part : {"Cut_Hard/Cap", "Cut_Soft/Neck"}) {
        const String holder = String(part).substr(0, String(part).find('/'));
        const Rect body = *Sight::screenArea(*driver.find(part));
        const Rect name = *Sight::screenArea(*driver.find(holder + "/Label"));
        const Rect both = body.intersection(name);
        const float hidden = both.width * both.height / (body.width * body.height);
        EXPECT_LT(hidden, 0.1f) << "the name hides " << hidden << " of " << part;
        EXPECT_FALSE(name.overlaps(controls)) << holder << "'s name meets the controls";
        EXPECT_GE(name.x, 0) << holder << "'s name runs past the left edge";
        // The ink of a line of Hangul stands some nine tenths of its letters' height.
        const float letters = captionOf(*driver.get<SpriteRenderer>(holder + "/Label")->sprite).height * name.height;
        EXPECT_GE(letters / 0.9f, ScreenCheck::smallestLetters) << holder << "'s name";
    }
}

/// From a small tablet to a wide phone the speleothem grows whole in sight beside the cave, apart from the cave's
/// ceiling and from the way into the menu at the left edge, where on a 4:3 tablet its roof ran past the edge, under
/// that button and behind the cave's ceiling; and the cave's past and present, opened with it, leave it in sight, where
/// their pictures lay over it.
TEST_P(WeatheringOnEachScreen, TheSpeleothemGrowsWholeBesideTheCave) {
    driver.wait(2);
    open("Pin_Water", "Water_4");
    driver.until("종유석 자라기");
    driver.tap("종유석 자라기");
    driver.wait(1);
    const Rect ceiling = *Sight::screenArea(*driver.find("Water/Model/Ceiling"));
    const Rect menu = *Sight::screenArea(*driver.find("Btn_MenuOpen"));
    for (const char* part : {"AnimBack/Panel", "AnimBack/Roof", "Grow_0"}) {
        const Rect area = *Sight::screenArea(*driver.find(part));
        EXPECT_GE(area.x, 0) << part << " runs past the left edge";
        EXPECT_FALSE(area.overlaps(ceiling)) << part << " lies behind the cave's ceiling";
        EXPECT_FALSE(area.overlaps(menu)) << part << " lies under the way into the menu";
    }
    // The cave's past and present, opened beside it, leave it in sight.
    driver.tap("동굴의 옛날과 지금");
    driver.until("LimestoneAnim/Back");
    const Rect pictures = *Sight::screenArea(*driver.find("LimestoneAnim/Back"));
    for (const char* part : {"AnimBack/Panel", "AnimBack/Roof", "Grow_0"})
        EXPECT_FALSE(Sight::screenArea(*driver.find(part))->overlaps(pictures))
            << part << " lies under the cave's pictures";
}

/// From a small tablet to a wide phone each content's start panel, picked while the globe's guides still show, stands
/// clear of them, the globe's pins whole above it, where the guides lay over the panel's edge and the plants' pin stood
/// half behind the panel.
TEST_P(WeatheringOnEachScreen, EachStartPanelLeavesTheGuidesAndThePinsClear) {
    driver.wait(2);
    const auto area = [&](const String& name) { return *Sight::screenArea(*driver.find(name)); };
    for (const char* pin : {"Pin_Wind", "Pin_Water", "Pin_Plants"}) {
        driver.tap(pin);
        const String panel = String("Start_") + String(pin).substr(4);
        ASSERT_TRUE(driver.isVisible(panel));
        ASSERT_TRUE(driver.isVisible("Guide_Zoom")) << "the guides still show";
        for (const char* guide : {"Guide_Rotate", "Guide_Zoom"})
            EXPECT_FALSE(area(guide).overlaps(area(panel))) << guide << " meets " << panel;
        for (const char* each : {"Pin_Wind", "Pin_Water", "Pin_Plants"})
            EXPECT_FALSE(area(each).overlaps(area(panel))) << each << " stands behind " << panel;
    }
}

// The cave's past and present are drawn as one block of limestone cut open: a narrow dark crack running down through
// the rock, then a wide dark hollow with pale speleothems hanging in it and rising from its floor, where a rock and a
// hole stood for them; the words at their foot read from a small tablet to a wide phone.
TEST_P(WeatheringOnEachScreen, TheCavesPastAndPresentShowTheLimestoneCutOpen) {
    driver.wait(2);
    open("Pin_Water", "Water_4");
    driver.tap("동굴의 옛날과 지금");
    // Each as painted, its rows counted from the top: where a row's pixels are dark, as runs from left to right.
    const auto darkRuns = [&](const String& name, int row) {
        driver.until(name, 8);
        const Texture& picture = *driver.get<Image>(name)->sprite();
        EXPECT_EQ(picture.emoji, "") << name;
        const Bitmap painted =
            PictureStandIn{.color = picture.color, .size = picture.size, .draw = picture.draw}.paint();
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < painted.width(); ++x) {
            const Color c = painted.pixel(x, painted.height() - 1 - row);
            if (c.r + c.g + c.b >= 1.2f) continue;
            if (!runs.empty() && runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, x + 1});
        }
        return runs;
    };
    for (const int row : {90, 150, 210, 270}) {
        const std::vector<std::pair<int, int>> crack = darkRuns("LimestoneAnim/Past", row);
        ASSERT_EQ(crack.size(), 1u) << "one crack across row " << row;
        EXPECT_LT(crack[0].second - crack[0].first, 40) << "a narrow crack at row " << row;
    }
    const std::vector<std::pair<int, int>> roof = darkRuns("LimestoneAnim/Now", 180),
                                           floor = darkRuns("LimestoneAnim/Now", 285);
    ASSERT_FALSE(roof.empty());
    EXPECT_GT(roof.back().second - roof.front().first, 400) << "a wide cave";
    EXPECT_GE(roof.size(), 4u) << "stalactites hang across it";
    EXPECT_GE(floor.size(), 4u) << "stalagmites rise from its floor";
}

// From a small tablet to a wide phone the note that the photo was saved comes up beside the capture button, whole on
// the screen, where it lay in the middle of the card over the foot of its picture.
TEST_P(WeatheringOnEachScreen, TheSavedPhotosNoteLeavesTheCardClear) {
    seeTheThreeContents();
    driver.tap("Btn_WorldWeather");
    driver.until("Btn_PrevStep", 6);
    driver.tap("Point_TaProhm");
    driver.until("Btn_Capture", 4);
    driver.tap("Btn_Capture");
    driver.until("사진을 앨범에 저장했어요", 3);
    const Rect note = *Sight::screenArea(*driver.find("CaptureDone"));
    for (const char* other : {"Card_TaProhm/Card", "Btn_Capture"}) {
        const Rect both = note.intersection(*Sight::screenArea(*driver.find(other)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the note lies over " << other;
    }
    EXPECT_EQ(outsideTheScreen(*driver.find("CaptureDone")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, WeatheringOnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1024, 600), std::pair(2160, 1080)));

}  // namespace
}  // namespace vq::app::m211001050
