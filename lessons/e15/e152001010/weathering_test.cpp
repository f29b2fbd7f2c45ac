#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "lessons/e15/e152001010/weathering.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e152001010 {
namespace {

/// On a fresh launch, with the pagoda's case lifted: the condition chosen by its button.
void chooseCondition(Driver& driver, const String& button) {
    driver.launch("e152001010");
    driver.until("Btn_Quit");
    driver.marker("Pagoda");
    driver.wait(8);
    driver.tap("Glass");
    driver.wait(1.2f);
    driver.tap(button);
    driver.wait(1);
}

class E152001010 : public ::testing::Test {
protected:
    Driver driver;

    void SetUp() override {
        driver.launch("e152001010");
        driver.until("Btn_Quit");
        driver.marker("Pagoda");
        driver.wait(8);
        EXPECT_TRUE(driver.get<Outline>("Glass")->enabled()) << "the case glows after the opening";
        driver.tap("Glass");
        driver.wait(1.2f);
    }
    changectrl& lesson() { return *driver.get<changectrl>("Lesson"); }
    float group(const String& name) { return driver.get<CanvasGroup>(name)->alpha(); }
    bool on(const String& name) { return driver.find(name)->active(); }
};

// A condition chosen with the case put back changes nothing; home brings the glass button back to lift the case.
TEST_F(E152001010, AfterAConditionUnderTheCaseTheGlassButtonLiftsItAgain) {
    driver.tap("Btn_Glass");
    driver.wait(0.6f);
    EXPECT_TRUE(lesson().Isglass);
    EXPECT_TRUE(driver.isVisible("Glass")) << "the case put back is seen";
    driver.tap("Btn_Rain");
    EXPECT_FALSE(on("Btn_Glass"));
    driver.wait(3);
    EXPECT_FALSE(driver.get<Particles>("AcidRain")->isEmitting());
    driver.tap("Btn_Reset");
    driver.wait(0.3f);
    driver.tap("Btn_Glass");
    driver.wait(1.2f);
    EXPECT_FALSE(lesson().Isglass);
    driver.tap("Btn_Rain");
    driver.wait(3);
    EXPECT_TRUE(driver.get<Particles>("AcidRain")->isEmitting());
}

TEST_F(E152001010, AcidRainWearsThePagodaAndTheBeforeAndAfterButtonsShowIt) {
    EXPECT_FALSE(lesson().Isglass);
    EXPECT_FALSE(on("GlassCase"));
    EXPECT_EQ(group("MenuGroup"), 1);

    driver.tap("Btn_Rain");
    EXPECT_EQ(lesson().state, 3);
    EXPECT_NE(driver.get<Text>("StateText")->text().find("산성비"), String::npos);
    driver.wait(3);
    EXPECT_TRUE(driver.get<Particles>("AcidRain")->isEmitting());
    EXPECT_EQ(driver.get<Renderer>("Wongak")->sharedMaterial()->name(), "PagodaWet");
    driver.wait(11);
    EXPECT_TRUE(on("WongakBroken"));
    EXPECT_FALSE(on("Wongak"));
    EXPECT_EQ(group("BtnGroup"), 1);
    driver.tap("Btn_Before/Press");
    EXPECT_TRUE(on("Wongak"));
    EXPECT_TRUE(on("Btn_Before/Lit"));
    driver.tap("Btn_After/Press");
    EXPECT_TRUE(on("WongakBroken"));
    EXPECT_FALSE(on("Wongak"));

    driver.wait(7.5f);
    driver.tap("Btn_AddExplain");
    EXPECT_TRUE(driver.isVisible("AddCanvas"));
    EXPECT_EQ(driver.get<Text>("AddText")->text(), driver.get<mediactrl>("Lesson")->addexplain[0]);
    driver.wait(16.5f);
    EXPECT_FALSE(on("AddCanvas")) << "the extra explanation closes itself";

    // Sunlight and then the birds: the comparison opens, and the birds leave their stains.
    driver.tap("Btn_Reset");
    driver.wait(0.3f);
    EXPECT_FALSE(on("Btn_Compare"));
    driver.tap("Btn_Sun");
    driver.wait(10.5f);
    EXPECT_EQ(group("BtnGroup"), 1);
    driver.tap("Btn_Reset");
    driver.wait(0.3f);
    driver.tap("Btn_Bird");
    driver.wait(0.3f);
    EXPECT_TRUE(on("Btn_Compare"));
    EXPECT_FALSE(on("WongakBroken")) << "a new condition starts afresh";
    const auto card = Sight::screenArea(*driver.find("StateCard"));
    const auto sun = Sight::screenArea(*driver.find("Btn_Sun"));
    ASSERT_TRUE(card && sun);
    EXPECT_FALSE(card->overlaps(*sun)) << "the card of the condition leaves the menu clear";
    driver.wait(2);
    EXPECT_TRUE(on("Pigeon_0"));
    EXPECT_FALSE(on("Pigeon_4"));
    driver.wait(14);
    EXPECT_FALSE(on("Pigeon_0")) << "they have flown";
    EXPECT_NEAR(driver.get<Renderer>("Birdshit2")->material()->color().a, 0.5f, 0.02f);
    driver.tap("Btn_Before/Press");
    EXPECT_EQ(driver.get<Renderer>("Birdshit2")->material()->color().a, 0);

    // The extra explanation opens beside the compare button, which stays shown, rather than under it.
    driver.until("Btn_AddExplain", 10);
    driver.tap("Btn_AddExplain");
    ASSERT_TRUE(driver.isVisible("AddCard") && driver.isVisible("Btn_Compare"));
    EXPECT_FALSE(Sight::screenArea(*driver.find("AddCard"))->overlaps(*Sight::screenArea(*driver.find("Btn_Compare"))));
    driver.tap("Btn_AddClose");

    // The comparison dims the lesson behind it, rather than lying on part of its buttons, until it is closed.
    driver.tap("Btn_Compare");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("ComparePicture"));
    EXPECT_ANY_THROW(driver.tap("Btn_Reset")) << "the buttons behind wait for the picture to close";
    driver.tap("Btn_CompareClose");
    EXPECT_FALSE(on("CompareImage"));
    EXPECT_TRUE(on("Btn_Compare"));
    driver.tap("Btn_Reset");
}

// Once sunlight, acid rain and the birds have been seen, the comparison shows the pagoda before the weather beside each
// of the three, where it showed a steel tower under its caption.
TEST_F(E152001010, TheComparisonShowsThePagodaBeforeAndAfterEachCondition) {
    driver.tap("Btn_Sun");
    driver.wait(11);
    for (const char* condition : {"Btn_Rain", "Btn_Bird"}) {
        driver.tap("Btn_Reset");
        driver.wait(0.5f);
        driver.tap(condition);
        driver.wait(1);
    }
    driver.tap("Btn_Reset");
    driver.wait(0.5f);
    driver.tap("Btn_Compare");
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("ComparePicture"));
    List<String> names;
    for (const auto& [name, ink] : paintedTexts(*driver.get<Image>("ComparePicture")->sprite())) names.add(name);
    EXPECT_EQ(join(names, ", "), "풍화 전, ☀️ 햇빛, 🌧️ 산성비, 🐦 새");
}

// The pagoda before the weather is a pagoda: its roof stones stand out on both sides of its body and its tip rises
// above it, and after the acid rain the worn one stands without them, so that the before and after buttons show two
// plainly different stones.
TEST_F(E152001010, TheCleanPagodaShowsItsRoofsAndTipAndTheWornOneLacksThem) {
    Sight::lookAgain();
    const auto area = [&](const char* name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const Rect body = area("Wongak"), roof = area("Roof_1"), tip = area("Tip");
    ASSERT_GT(body.width, 0);
    EXPECT_LT(roof.x, body.x - 2) << "the lowest roof stands out at the left";
    EXPECT_GT(roof.max().x, body.max().x + 2) << "and at the right";
    EXPECT_GT(tip.max().y, body.max().y + 2) << "the tip rises above the body";

    driver.tap("Btn_Rain");
    driver.wait(14);
    EXPECT_TRUE(driver.isVisible("WongakBroken"));
    for (const char* part : {"Roof_1", "Roof_2", "Tip"}) EXPECT_FALSE(driver.isVisible(part)) << part;
}

TEST_F(E152001010, TheCaseKeepsTheRainAndTheBirdsOff) {
    driver.tap("Btn_Glass");  // the case goes back on
    EXPECT_TRUE(lesson().Isglass);
    driver.tap("Btn_Rain");
    driver.wait(4);
    EXPECT_FALSE(driver.get<Particles>("AcidRain")->isEmitting()) << "no rain inside the case";
    EXPECT_EQ(group("BtnGroup"), 0);
    EXPECT_FALSE(on("Btn_Glass"));
    driver.tap("Btn_Reset");
    driver.wait(0.3f);
    driver.tap("Btn_Bird");
    driver.wait(3);
    EXPECT_FALSE(on("Pigeon_0")) << "no birds at the case";
}

/// The card of a condition lies below the home button, from 4:3 to 21:9, and its word in yellow stands out from the
/// card by at least 3 to 1, as the screen shows it.
// The glass case is glass: the pupil sees the pagoda through it on the marker, before and while the case glows to be
// opened, as the opening's words say.
TEST(E152001010Opening, ThePagodaShowsThroughItsGlassCase) {
    Driver driver;
    driver.launch("e152001010");
    driver.until("Btn_Quit");
    driver.marker("Pagoda");
    for (float seconds : {1.f, 8.f}) {
        driver.wait(seconds);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible("Glass")) << seconds;
        EXPECT_LT(Sight::opacity(*driver.find("Glass")), 0.5f) << seconds;
        EXPECT_TRUE(driver.isVisible("Wongak")) << seconds;
    }
}

TEST(E152001010Screens, TheConditionsCardReadsClearOfTheHomeButton) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        chooseCondition(driver, "Btn_Snow");
        ASSERT_TRUE(driver.isVisible("StateText"));
        const auto card = Sight::screenArea(*driver.find("StateCard"));
        const auto home = Sight::screenArea(*driver.find("Btn_Reset"));
        ASSERT_TRUE(card && home);
        EXPECT_FALSE(card->overlaps(*home)) << "the home button lies on the card";

        const Ref<Text> text = driver.get<Text>("StateText");
        const String& words = text->text();
        const auto tag = words.find("<color=");
        ASSERT_NE(tag, String::npos);
        const float word = relativeLuminance(*Color::parse(words.substr(tag + 7, 7)));
        const Bitmap shot = Display::screenshot();
        std::vector<float> ground;
        for (const DrawnShape& shape : DrawnRecord::of(*text)) {
            for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                    ground.push_back(relativeLuminance(shot.pixel(x, y)));
            }
        }
        ASSERT_FALSE(ground.empty());
        std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
        const float under = ground[ground.size() / 2];
        EXPECT_GE((std::max(under, word) + 0.05f) / (std::min(under, word) + 0.05f), 3.0f);
    }
}

// The birds' words stand on one line across their card, from 4:3 to 2:1, where the last word, "갑니다.", stood alone on
// a second line; the card stays within the screen and clear of the home button.
TEST(E152001010Screens, TheBirdsWordsStandOnOneLine) {
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        chooseCondition(driver, "Btn_Bird");
        ASSERT_TRUE(driver.isVisible("StateText"));
        EXPECT_EQ(driver.get<Text>("StateText")->layout().lines().size(), 1u);
        const auto card = Sight::screenArea(*driver.find("StateCard"));
        const auto home = Sight::screenArea(*driver.find("Btn_Reset"));
        ASSERT_TRUE(card && home);
        EXPECT_EQ(card->intersection(Rect(0, 0, float(width), float(height))), *card) << "past the screen's edge";
        EXPECT_FALSE(card->overlaps(*home)) << "the home button lies on the card";
    }
}

// The rain cloud hangs whole below the condition's card on every screen, the rain falling from it
// onto the pagoda, where on a phone and a small tablet the cloud's top third lay under the card.
TEST(E152001010Screens, TheRainCloudHangsClearOfTheConditionsCard) {
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        chooseCondition(driver, "Btn_Rain");
        driver.wait(3);
        ASSERT_TRUE(driver.isVisible("StateText"));
        ASSERT_TRUE(driver.isVisible("WeatherCloud"));
        const auto card = Sight::screenArea(*driver.find("StateCard"));
        // Where the cloud shows, with the card set aside: what of the screen changes once the cloud is gone too.
        driver.find("StateCard")->setActive(false);
        const Bitmap withCloud = Display::screenshot();
        driver.find("WeatherCloud")->setActive(false);
        const Bitmap without = Display::screenshot();
        float top = -1, bottom = float(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color a = withCloud.pixel(x, y), b = without.pixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f) continue;
                top = std::max(top, float(y + 1));
                bottom = std::min(bottom, float(y));
            }
        }
        ASSERT_GT(top, bottom) << "the cloud shows nowhere";
        EXPECT_LE(top, card->y) << "the cloud from " << bottom << " up to " << top << " runs under the card from "
                                << card->y;
        const Rect cloud(0, bottom, float(width), top - bottom);
        const auto rain = Sight::screenArea(*driver.find("AcidRain"));
        const auto pagoda = Sight::screenArea(*driver.find("Wongak"));
        ASSERT_TRUE(rain && pagoda);
        EXPECT_TRUE(rain->overlaps(*pagoda)) << "the rain misses the pagoda";
        EXPECT_TRUE(rain->overlaps(cloud)) << "the rain does not come from the cloud";
    }
}

// The case lifted as the opening's explanation fades in leaves it shown (a hide acts only on a panel fully shown); the
// menu that the lift brings stands clear of it, its glass button above the panel's top.
TEST(E152001010Opening, TheMenuStandsClearOfAnExplanationLeftShown) {
    Driver driver;
    driver.launch("e152001010");
    driver.marker("Pagoda");
    const Ref<CanvasGroup> explanation = driver.get<CanvasGroup>("ExplainGroup");
    driver.waitFor([&] { return explanation->alpha() > 0; }, "the explanation fading in", 3);
    ASSERT_LT(explanation->alpha(), 1);
    driver.tap("Glass");
    driver.wait(1.5f);
    ASSERT_EQ(explanation->alpha(), 1) << "the explanation stays";
    ASSERT_EQ(driver.get<CanvasGroup>("MenuGroup")->alpha(), 1);
    const auto panel = Sight::screenArea(*driver.find("ExplainGroup"));
    const auto glass = Sight::screenArea(*driver.find("Btn_Glass"));
    ASSERT_TRUE(panel && glass);
    EXPECT_FALSE(panel->overlaps(*glass));
    driver.tap("Btn_Glass");
    driver.wait(0.6f);
    EXPECT_TRUE(driver.get<changectrl>("Lesson")->Isglass);
}

}  // namespace
}  // namespace vq::app::e152001010
