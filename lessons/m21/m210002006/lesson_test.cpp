#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq::app::m210002006 {

TEST(M210002006, TheSameBeamLightsMoreGroundTowardsThePoleAndEachBandNamesItsClimate) {
    Driver driver;
    driver.launch("m210002006");
    driver.tap("시작하기");
    driver.marker("SunlightCard");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Rays"));
    EXPECT_FALSE(driver.isVisible("Btn_Low"));

    driver.tap("☀️ 햇빛 비추기");
    EXPECT_TRUE(driver.isVisible("Rays"));
    EXPECT_EQ(driver.text("Caption"),
              "둥근 지구에서는 위도에 따라 햇빛이 비치는 각도가 달라요. 위도 버튼을 눌러 같은 양의 "
              "햇빛이 비치는 넓이를 비교해 보세요.");
    struct Band {
        const char *id, *button, *climate;
    };
    const Band bands[] = {
        {"Low", "저위도 (0°)", "🌴 열대 기후"},
        {"Mid", "중위도 (40°)", "🍂 온대 기후"},
        {"High", "고위도 (60°)", "❄️ 한대 기후"},
    };
    for (const auto& band : bands) {
        SCOPED_TRACE(band.id);
        const String id = band.id;
        EXPECT_FALSE(driver.isVisible("Btn_Summary"));
        driver.tap(band.button);
        driver.wait(0.2f);
        EXPECT_TRUE(driver.isVisible("Patch_" + id));
        EXPECT_EQ(driver.text("Climate_" + id), band.climate);
        for (const auto& other : bands)
            if (other.id != id) {
                EXPECT_FALSE(driver.isVisible(String("Patch_") + other.id));
                EXPECT_FALSE(driver.isVisible(String("Info_") + other.id));
            }
    }
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Btn_Summary"));
    driver.tap("📖 정리하기");
    EXPECT_TRUE(driver.isVisible("Summary"));
    EXPECT_FALSE(driver.isVisible("Info_High"));
    driver.tap("Summary/Window/Btn_Close");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The sunlight's beams come only when the pupil shines the light: before, the sun and the globe stand alone.
TEST(M210002006, NoBeamReachesTheGlobeBeforeTheLightIsShone) {
    Driver driver;
    driver.launch("m210002006");
    driver.tap("시작하기");
    driver.marker("SunlightCard");
    driver.wait(0.5f);
    const auto visibleRays = [&] {
        int count = 0;
        for (const auto& part : driver.find("System")->getAllInChildren<MeshRenderer>())
            if (part->node().name().starts_with("Ray_") && driver.isVisible(part->node())) ++count;
        return count;
    };
    EXPECT_EQ(visibleRays(), 0);
    driver.tap("☀️ 햇빛 비추기");
    EXPECT_EQ(visibleRays(), 6);  // the two edges of each band's beam
}

// The globe turns land and the ice of the north pole to the pupil, where a bare blue ball stood for the earth; the
// lit patch of each band still shows beside the land.
TEST(M210002006, TheGlobeShowsLandAndIceBesideTheLitPatches) {
    Driver driver;
    driver.launch("m210002006");
    driver.tap("시작하기");
    driver.marker("SunlightCard");
    driver.wait(0.5f);
    int land = 0;
    for (const Ref<Node>& part : driver.find("Globe")->children())
        if (part->name().starts_with("Land_") && driver.isVisible(*part)) ++land;
    EXPECT_GE(land, 2);
    EXPECT_TRUE(driver.isVisible("Ice_N"));
    driver.tap("☀️ 햇빛 비추기");
    for (const char* band : {"저위도 (0°)", "중위도 (40°)", "고위도 (60°)"}) {
        driver.tap(band);
        driver.wait(0.2f);
    }
    EXPECT_TRUE(driver.isVisible("Patch_High"));
}

// The first words about the sunlight come with the sun and the globe, however long the card takes to lay: they wait
// while the viewfinder asks for the card, where they spoke over it and had ended before the light could be shone.
TEST(M210002006, TheSunlightsFirstWordsComeWithTheSunAndTheGlobe) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        Driver driver;
        driver.launch("m210002006");
        driver.tap("시작하기");
        driver.wait(8);
        EXPECT_TRUE(driver.isVisible("MarkerHint"));
        EXPECT_FALSE(driver.isVisible("CaptionBox"));
        if (withCard)
            driver.marker("SunlightCard");
        else
            driver.tap("마커 없이 보기");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Sun"));
        EXPECT_TRUE(driver.isVisible("CaptionBox"));
        EXPECT_EQ(driver.text("Caption"), "태양에서 온 햇빛은 지구에 거의 나란하게 들어와요. 햇빛을 비추어 볼까요?");
        EXPECT_TRUE(driver.isVisible("☀️ 햇빛 비추기"));
    }
}

// The sun's name reads on a small tablet, with the card or without it.
TEST(M210002006, TheSunsNameReadsOnASmallTablet) {
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "on the card" : "without the card");
        ScreenSize screen(1024, 600);
        Driver driver;
        marker_kit::startWithOrWithoutTheCard(driver, "m210002006", "SunlightCard", withCard);
        marker_kit::expectReadable(driver, {"Label_Sun/Plate/Text"});
    }
}

// The catalogue's picture of the sunlight draws the sun's parallel beams reaching the globe, its far side dark, that of
// the lit ground the same beam lighting more of the globe towards the pole, and that of the climates a palm, an
// autumn tree and snow side by side, whole inside their tiles with their words on their tags, where the sun's emoji,
// a set square and a palm alone stood for them (the words' size on the detail page is every lesson's test).
TEST(M210002006, ItsPreviewsDrawTheSunlightTheBeamsOnEachLatitudeAndTheThreeClimates) {
    Driver driver;
    expectDrawnPreviews(driver, "m210002006", 3,
                        {{0, "지구에 비치는 햇빛"}, {1, "위도마다 다른 빛의 넓이"}, {2, "열대 · 온대 · 한대 기후"}});
    const Texture& sunlight = *Assets::folder<Texture>("Sarvo/ContImage/m210002006")[0];
    int beams = 0;
    for (const Figure& figure : sunlight.draw) beams += figure.arrow.size() == 4 && figure.arrow[1] == figure.arrow[3];
    EXPECT_GE(beams, 3) << "the sun's light comes in parallel beams";
}

}  // namespace vq::app::m210002006
