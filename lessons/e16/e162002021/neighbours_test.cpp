#include <gtest/gtest.h>

#include <map>

#include "lessons/e16/e162002021/neighbours.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002021 {
namespace {

class E162002021 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162002021");
        driver.until("Btn_Quit");
        driver.marker("NeighbourMap");
        driver.waitFor([&] { return alpha("IntroPanel") == 1; }, "the intro", 2);
    }

    btnctrl2& lesson() { return *driver.get<btnctrl2>("Lesson"); }
    characterctrl& characters() { return *driver.get<characterctrl>("Characters"); }
    float alpha(const String& name) { return driver.get<CanvasGroup>(name)->alpha(); }
    float scaleOf(const String& name) { return driver.find(name)->localScale().x; }
    String clip() {
        const Shared<AudioClip> playing = driver.get<AudioSource>("Narration")->clip();
        return playing ? playing->name() : String();
    }
    /// Taps a friend and waits for its country's topic.
    void choose(const String& country) {
        driver.tap("Friend_" + country);
        untilTopic(country);
    }
    void untilTopic(const String& country) {
        driver.waitFor([&] { return alpha("TextPanel") == 1 && driver.isVisible("Country_" + country); },
                       country + "'s topic", 4);
    }
    void next(const String& state) {
        driver.tap("Btn_Next");
        EXPECT_EQ(lesson().state, state);
    }
    void before(const String& state) {
        driver.tap("Btn_Before");
        EXPECT_EQ(lesson().state, state);
    }
    void untilText(int explanation) {
        const String wanted = characters().explain[explanation];
        driver.waitFor([&] { return driver.text("MainText") == wanted; }, wanted, 1);
    }

    Driver driver;
};

// The hint to press the arrow for the next topic leaves with the arrow at a country's last topic, where it still asked
// for an arrow that was gone: Korea's, which the pupil may choose first and walk to its end by going back and on.
TEST_F(E162002021, TheHintToPressTheArrowLeavesWithTheArrow) {
    choose("Korea");
    EXPECT_TRUE(driver.isVisible("FirstHint"));
    next("area");
    before("climate");
    EXPECT_FALSE(driver.isVisible("FirstHint")) << "once the arrow has been pressed, it does not come back";
    for (const char* state : {"area", "population", "capital"}) next(state);
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    EXPECT_FALSE(driver.isVisible("FirstHint"));
}

TEST_F(E162002021, ChinasTopicsWalkForwardAndBackShowingOnlyTheirOwnObjects) {
    driver.wait(0.2f);
    EXPECT_EQ(clip(), "Nar_19") << "the intro narration";
    EXPECT_FALSE(driver.isVisible("WelcomeSign"));

    driver.tap("Friend_China");
    EXPECT_EQ(lesson().states, 1);
    EXPECT_EQ(characterctrl::countrynum, 1);
    EXPECT_FALSE(driver.get<Collider>("Friend_Japan")->enabled()) << "a choice closes the other friends";
    driver.wait(2.9f);
    EXPECT_FALSE(driver.isVisible("ClimateView_China")) << "the topic waits three seconds";
    untilTopic("China");
    EXPECT_EQ(lesson().state, "climate");
    untilText(0);
    EXPECT_TRUE(driver.isVisible("ClimateView_China"));
    EXPECT_TRUE(driver.isVisible("ClimateLegend"));
    EXPECT_FALSE(driver.isVisible("Btn_Before"));
    EXPECT_FALSE(driver.isVisible("Mat"));
    EXPECT_EQ(scaleOf("Friend_China"), 0);

    next("area");
    untilText(1);
    EXPECT_FALSE(driver.isVisible("ClimateView_China"));
    EXPECT_FALSE(driver.isVisible("ClimateLegend"));
    EXPECT_TRUE(driver.isVisible("AreaView_China"));
    EXPECT_TRUE(driver.isVisible("AreaKorea_China"));
    driver.waitFor([&] { return clip() == "Nar_01"; }, "the area narration", 1);

    next("population");
    EXPECT_FALSE(driver.isVisible("AreaView_China"));
    EXPECT_TRUE(driver.isVisible("PopulationImage_China"));
    driver.wait(1.3f);
    EXPECT_NEAR(scaleOf("People_China/Icon_12"), 0.5f, 0.01f) << "thirteen people of a hundred million";
    EXPECT_EQ(scaleOf("People_China/Icon_13"), 0);
    driver.wait(0.9f);
    EXPECT_NEAR(scaleOf("People_China/Icon_20"), 0.3f, 0.01f) << "then eight of ten million";

    next("capital");
    EXPECT_FALSE(driver.isVisible("People_China"));
    EXPECT_FALSE(driver.isVisible("CapitalCard_China")) << "the card waits for the pin";
    driver.wait(0.6f);
    EXPECT_NEAR(scaleOf("CapitalPin_China"), 0.2549692f, 1e-4f);
    EXPECT_TRUE(driver.isVisible("CapitalCard_China"));
    EXPECT_FALSE(lesson().ischina);
    driver.tap("Pin_China");
    EXPECT_FALSE(driver.isVisible("CapitalCards")) << "the pin puts the card away";
    driver.tap("Pin_China");
    EXPECT_TRUE(driver.isVisible("CapitalCard_China")) << "and brings it back";

    next("geo");
    untilText(16);
    EXPECT_TRUE(driver.isVisible("GeoImage_China"));
    EXPECT_FALSE(driver.isVisible("CapitalPin_China"));
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    EXPECT_TRUE(driver.isVisible("Btn_OtherCountry"));

    before("capital");
    EXPECT_FALSE(driver.isVisible("GeoImage_China"));
    driver.wait(0.6f);
    before("population");
    EXPECT_FALSE(driver.isVisible("CapitalCards"));
    EXPECT_FALSE(driver.isVisible("CapitalPin_China"));
    driver.step();
    EXPECT_EQ(scaleOf("CapitalPin_China"), 0) << "the pin shrinks for its next bounce";
    EXPECT_LT(scaleOf("People_China/Icon_0"), 0.4f) << "the people grow again from nothing";
    for (int topic = 0; topic <= 4; ++topic) EXPECT_TRUE(characters().countrydic[topic]) << topic;
}

TEST_F(E162002021, BackResumesACountryUntilChinaIsFullyVisited) {
    choose("Japan");
    next("area");
    next("population");
    driver.tap("Btn_Back");
    EXPECT_TRUE(driver.isVisible("Mat"));
    EXPECT_FALSE(driver.isVisible("Country_Japan"));
    driver.wait(0.2f);
    EXPECT_EQ(alpha("TextPanel"), 0);
    EXPECT_NEAR(scaleOf("Friend_Japan"), 0.464785f, 1e-5f);
    EXPECT_EQ(driver.get<MeshRenderer>("Mat")->material()->name(), "Mat_Neutral");

    choose("Japan");
    EXPECT_EQ(lesson().state, "population") << "the pupil goes on where she left";

    driver.tap("Btn_Back");
    choose("China");
    for (const char* state : {"area", "population", "capital", "geo"}) next(state);
    driver.tap("Btn_OtherCountry");
    EXPECT_EQ(lesson().nationum2, 0) << "all of China seen: every country starts again";
    EXPECT_EQ(lesson().nationum, 0);
}

TEST_F(E162002021, BackOrHomeRightAfterAChoiceBringsNoTopic) {
    // The controls are faded out while a choice runs; the calls stand for a control that a scene may offer then.
    driver.tap("Friend_Russia");
    driver.wait(1);
    lesson().backbtn();
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("Country_Russia")) << "the choice was taken back";
    EXPECT_EQ(alpha("TextPanel"), 0);
    EXPECT_NEAR(scaleOf("Friend_Russia"), 0.464785f, 1e-5f);
    EXPECT_TRUE(driver.isVisible("Mat"));
    EXPECT_EQ(driver.get<MeshRenderer>("Mat")->material()->name(), "Mat_Neutral");

    driver.tap("Friend_Japan");
    driver.wait(2);
    lesson().Home();
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("Country_Japan"));

    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("NeighbourMap");
    driver.waitFor([&] { return alpha("IntroPanel") == 1; }, "the intro after home", 2);
    choose("Korea");
    EXPECT_FALSE(driver.get<Collider>("Friend_Korea")->enabled()) << "a second tap chooses nothing";
    next("area");
    driver.tap("Btn_Home");
    EXPECT_FALSE(driver.isVisible("Stand"));
    EXPECT_EQ(lesson().nationum4, 0);
    for (int topic = 0; topic < 19; ++topic) EXPECT_FALSE(characters().countrydic[topic]);

    // Home waits for the marker again and gives the intro once more; losing and finding it alone does not.
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("NeighbourMap");
    driver.waitFor([&] { return alpha("IntroPanel") == 1; }, "the intro again", 2);
    EXPECT_TRUE(driver.isVisible("Friend_Korea"));
    driver.tap("Friend_Korea");
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("NeighbourMap");
    driver.wait(0.5f);
    EXPECT_FALSE(lesson().iscontentshow);
    EXPECT_EQ(alpha("IntroPanel"), 0);
}

TEST_F(E162002021, TheMatBlinksTheChosenCountryAndTheViewResetsByTopic) {
    const auto mat = [&] { return driver.get<MeshRenderer>("Mat")->material()->name(); };
    driver.tap("Friend_Japan");
    EXPECT_EQ(mat(), "Mat_Japan");
    driver.wait(0.35f);
    EXPECT_EQ(mat(), "Mat_Neutral");
    driver.wait(0.25f);
    EXPECT_EQ(mat(), "Mat_Japan");
    driver.wait(1.7f);
    EXPECT_EQ(mat(), "Mat_Japan") << "the country's colour stays after the last blink";
    EXPECT_NEAR(scaleOf("Friend_Japan"), 0.75f, 1e-4f);
    untilTopic("Japan");
    next("area");
    next("population");
    next("capital");
    driver.wait(0.6f);
    const Vec3 pin = driver.find("CapitalPin_Japan")->localScale();
    EXPECT_NEAR(pin.z, 0.00456366f, 1e-6f) << "Japan's pin is taller than wide";

    ArCamZoomRotation& camera = *ArCamZoomRotation::Instance();
    camera.y = camera.distance = camera.minDistance = 0;
    driver.tap("Btn_Reposition");
    EXPECT_EQ(camera.y, 42);
    EXPECT_EQ(camera.distance, 8);
    EXPECT_EQ(camera.minDistance, 5);
    next("geo");
    camera.y = 0;
    driver.tap("Btn_Reposition");
    EXPECT_EQ(camera.y, 0) << "the landforms have no view to reset";
}

// Russia's second landform picture comes over the first a little lower and leaves only the first's top edge in sight,
// where the first showed at the second's side, with the last letter of its caption cut there.
TEST_F(E162002021, RussiasSecondPictureLeavesOnlyTheFirstsTopEdgeInSight) {
    choose("Russia");
    for (const char* state : {"area", "population", "capital", "geo"}) next(state);
    driver.waitFor([&] { return driver.isVisible("GeoImage_Russia2"); }, "the second picture", 5);
    Sight::lookAgain();
    const Rect first = *Sight::screenArea(*driver.find("GeoImage_Russia")),
               second = *Sight::screenArea(*driver.find("GeoImage_Russia2"));
    EXPECT_GE(first.x, second.x) << "nothing of the first at the second's left";
    EXPECT_LE(first.max().x, second.max().x) << "nor at its right";
    EXPECT_GE(first.y, second.y) << "nor below it";
    EXPECT_GT(first.max().y, second.max().y) << "the first's top edge shows above the second";
}

TEST_F(E162002021, RussiasSecondLandformPictureAndKoreasCapital) {
    choose("Russia");
    for (const char* state : {"area", "population", "capital", "geo"}) next(state);
    driver.wait(3.8f);
    EXPECT_FALSE(driver.isVisible("GeoImage_Russia2"));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("GeoImage_Russia2"));
    before("capital");
    EXPECT_FALSE(driver.isVisible("GeoImage_Russia2"));
    next("geo");
    driver.wait(2);
    before("capital");
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("GeoImage_Russia2")) << "leaving early stops the second picture";

    driver.tap("Btn_Back");
    choose("Korea");
    for (const char* state : {"area", "population", "capital"}) next(state);
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    EXPECT_TRUE(driver.isVisible("CapitalCard_Korea"));
    driver.tap("CapitalPrompt_Korea");
    EXPECT_FALSE(driver.isVisible("CapitalCard_Korea"));
    EXPECT_TRUE(driver.isVisible("SeoulView"));
    driver.wait(1.1f);
    EXPECT_NEAR(scaleOf("CapitalPin_Korea"), 0.31f, 1e-4f);
    driver.tap("HanRiverBridge");
    EXPECT_TRUE(driver.isVisible("CapitalCard_Korea"));
    EXPECT_FALSE(driver.isVisible("SeoulView"));
    EXPECT_FALSE(driver.isVisible("CapitalPin_Korea"));
}

TEST_F(E162002021, TheNextCountryShowsNoneOfKoreasCapitalControls) {
    for (const char* way : {"Btn_Back", "Btn_OtherCountry"}) {
        SCOPED_TRACE(way);
        choose("Korea");
        while (lesson().state != "capital") driver.tap("Btn_Next");
        EXPECT_TRUE(driver.isVisible("CapitalPrompt_Korea"));
        EXPECT_TRUE(driver.isVisible("Btn_OtherCountry"));
        driver.tap(way);
        choose("China");
        EXPECT_EQ(lesson().state, "climate");
        EXPECT_FALSE(driver.isVisible("CapitalPrompt_Korea"));
        EXPECT_FALSE(driver.isVisible("Btn_OtherCountry"));
        driver.tap("Btn_Back");
    }
}

TEST_F(E162002021, QuitAsksAndLeavesByTheReturnRule) {
    choose("China");
    driver.tap("Btn_Quit");
    driver.wait(0.3f);
    EXPECT_EQ(alpha("TextPanel"), 0);
    EXPECT_EQ(alpha("HomePanel"), 0);
    driver.tap("Btn_No");
    driver.wait(0.3f);
    EXPECT_EQ(alpha("TextPanel"), 1) << "staying brings the arrows back";
    EXPECT_EQ(alpha("HomePanel"), 1);
    driver.tap("Btn_Quit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

TEST(E162002021Title, AMapInViewFromTheStartOpensTheIntroOnlyOnceTheTitleHasGone) {
    Driver driver;
    driver.launch("e162002021");
    driver.marker("NeighbourMap");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("TitleGroup"));
    EXPECT_EQ(driver.get<CanvasGroup>("IntroPanel")->alpha(), 0) << "the intro lies over the title";
    driver.until("Btn_Quit");
    driver.waitFor([&] { return driver.get<CanvasGroup>("IntroPanel")->alpha() == 1; }, "the intro", 3);
}

// A friend chosen as the intro fades in takes the intro away: it stayed over the country's topic, under the home
// buttons (random play, seed 185, 900 s).
TEST(E162002021Title, AFriendChosenAsTheIntroFadesInTakesItAway) {
    Driver driver;
    driver.launch("e162002021");
    driver.marker("NeighbourMap");  // the intro comes as the title goes
    const Ref<CanvasGroup> intro = driver.get<CanvasGroup>("IntroPanel");
    for (int frame = 0; frame < 1200 && intro->alpha() == 0; ++frame) driver.step();
    ASSERT_GT(intro->alpha(), 0);
    ASSERT_LT(intro->alpha(), 1);
    driver.tap("Friend_Japan");
    driver.waitFor([&] { return driver.isVisible("Country_Japan"); }, "Japan's topic", 5);
    driver.wait(0.5f);
    EXPECT_EQ(intro->alpha(), 0);
    EXPECT_FALSE(driver.isVisible("IntroPanel"));
    EXPECT_TRUE(driver.isVisible("Btn_Back"));
}

// Home, or the way back, taken as a topic's panels fade in, takes them away with the topic.
TEST_F(E162002021, HomeOrBackAsTheTopicComesTakeItsPanelsAway) {
    for (const char* leave : {"Btn_Home", "Btn_Back"}) {
        SCOPED_TRACE(leave);
        if (String(leave) == "Btn_Home") {
            driver.tap("Friend_China");
        } else {
            driver.marker("-");
            driver.marker("NeighbourMap");
            driver.waitFor([&] { return alpha("IntroPanel") == 1; }, "the intro again", 5);
            driver.tap("Friend_Japan");
        }
        driver.waitFor([&] { return alpha("HomePanel") > 0; }, "the topic's panels", 5);
        ASSERT_LT(alpha("HomePanel"), 1);
        driver.tap(leave);
        driver.wait(1);
        EXPECT_EQ(alpha("TextPanel"), 0);
        EXPECT_EQ(alpha("HomePanel"), 0);
    }
}

TEST_F(E162002021, StayingWhileAChoiceIsUnderWayBringsTheTopicWithoutTheIntro) {
    driver.tap("Friend_Japan");
    driver.tap("Btn_Quit");
    driver.tap("Btn_No");
    untilTopic("Japan");
    driver.wait(0.3f);
    EXPECT_EQ(alpha("HomePanel"), 1);
    EXPECT_EQ(alpha("IntroPanel"), 0) << "the intro lies under the home buttons";
}

}  // namespace
/// From 4:3 to 21:9 the button on to another country stands above the explanation's panel, clear of its edge, and
/// below the landform pictures and Korea's prompt to find its capital.
class E162002021OnEachScreen : public E162002021, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {}
};

TEST_P(E162002021OnEachScreen, TheButtonToAnotherCountryStandsAboveTheExplanation) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    choose("China");
    driver.find("Btn_OtherCountry")->show();
    driver.step();
    const Rect button = *Sight::screenArea(*driver.find("Btn_OtherCountry"));
    const Rect panel = *Sight::screenArea(*driver.find("TextPanel/Backdrop"));
    EXPECT_GE(button.y, panel.y + panel.height) << "the button reaches onto the panel";
    // Nor does it reach onto the lowest of the landform pictures in the top right corner.
    driver.find("GeoImage_Russia2")->show();
    driver.step();
    const Rect picture = *Sight::screenArea(*driver.find("GeoImage_Russia2"));
    EXPECT_LE(button.y + button.height, picture.y) << "the button reaches onto the picture";
    // Nor onto Korea's prompt to find its capital, which stands above it.
    driver.find("CapitalPrompt_Korea")->show();
    driver.step();
    EXPECT_LE(button.y + button.height, Sight::screenArea(*driver.find("CapitalPrompt_Korea"))->y)
        << "the button reaches onto the prompt";
}

/// With the card where the pupil lays it, a country's name and area on the card over the map, and the two areas' labels
/// that its area compares, read: Russia's long name and area ran onto two lines of 10 pixels, and on a small tablet the
/// names and the labels stood 11 pixels high.
TEST_P(E162002021OnEachScreen, TheCountrysCardAndItsAreasLabelsRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    const auto expectItReads = [&](const String& text) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    for (const char* country : {"China", "Japan", "Russia"}) {
        SCOPED_TRACE(country);
        choose(country);
        expectItReads(String("TopicCard_") + country + "/Text");
        next("area");
        driver.wait(2);
        expectItReads(String("AreaView_") + country + "/Label/Plate/Text");
        expectItReads(String("AreaKorea_") + country + "/Label/Plate/Text");
        driver.tap("Btn_Back");
        driver.wait(2);
    }
}

/// At each country's climate the names of its zones read on their tags over the map, where painted on it they stood 5
/// to 8 pixels high.
TEST_P(E162002021OnEachScreen, EachClimateZonesNameReads) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    const std::map<String, List<String>> zones = {{"China", {"건조", "냉대", "고산", "온대"}},
                                                  {"Japan", {"냉대", "온대", "아열대"}},
                                                  {"Russia", {"한대", "냉대"}},
                                                  {"Korea", {"온대"}}};
    for (const auto& [country, names] : zones) {
        SCOPED_TRACE(country);
        choose(country);
        driver.wait(2);
        Sight::lookAgain();
        List<String> shown;
        List<Rect> words;
        for (const Ref<Node>& tag : driver.find("ClimateView_" + country)->children()) {
            if (!driver.isVisible(tag)) continue;
            const Ref<Text> name = driver.get<Text>(tag->path() + "/Plate/Text");
            shown.add(name->text());
            EXPECT_GE(letterPixels(*name), ScreenCheck::smallestLetters) << name->text();
            words.add(*Sight::screenArea(name->node()));
            EXPECT_TRUE(driver.isVisible(tag->path() + "/Dot")) << "the point of " << name->text() << " is hidden";
        }
        EXPECT_EQ(shown, names);
        // Nor do two names stand on each other.
        for (int i = 0; i < words.size(); ++i)
            for (int j = i + 1; j < words.size(); ++j)
                EXPECT_FALSE(words[i].overlaps(words[j])) << shown[i] << shown[j];
        const Texture& map = *driver.get<Renderer>("ClimateView_" + country)->material()->texture();
        for (const Figure& figure : map.draw) EXPECT_TRUE(figure.text.empty()) << "painted on the map: " << figure.text;
        driver.tap("Btn_Back");
        driver.wait(2);
    }
}

/// When a country's pictogram has grown, each of its people stands high enough on the map to be seen as one: a large
/// one 20 pixels high or more, a small one 12, where on a small tablet they stood as pegs of 14 and 9.
TEST_P(E162002021OnEachScreen, ThePeopleOfThePictogramStandTallEnoughToSee) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    choose("China");
    for (const char* state : {"area", "population"}) next(state);
    driver.wait(3);  // the pictogram grows icon by icon
    Sight::lookAgain();
    for (const auto& [icon, least] : {std::pair("Icon_0", 20.0f), std::pair("Icon_20", 12.0f)}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(String("People_China/") + icon));
        ASSERT_TRUE(area) << icon;
        EXPECT_GE(area->height, least) << icon;
    }
}

/// At each country's capital the country's name painted on its map stands 12 pixels high or more, where it stood 5
/// to 7.
TEST_P(E162002021OnEachScreen, TheCountrysNameOnTheCapitalsMapReads) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    for (const char* country : {"China", "Japan", "Russia", "Korea"}) {
        SCOPED_TRACE(country);
        choose(country);
        for (const char* state : {"area", "population", "capital"}) next(state);
        driver.wait(2);
        const Ref<Node> map = driver.find(String("MapView_") + country);
        ASSERT_TRUE(driver.isVisible(map));
        const Texture& picture = *map->get<Renderer>()->material()->texture();
        const List<std::pair<String, Rect>> names = paintedTexts(picture);
        ASSERT_EQ(names.size(), 1u);
        // A pixel of the map lies at (x / 80 - 4, 2.5 - y / 80) on it, y from its top.
        const Rect ink = names[0].second;
        const auto onScreen = [&](float x, float yFromBottom) {
            const float top = picture.paintedSize().y - yFromBottom;
            return Camera::main()->worldToScreen(map->toWorldPoint(Vec3(x / 80 - 4, 0, 2.5f - top / 80)));
        };
        const float middle = ink.center().x;
        EXPECT_GE(std::abs(onScreen(middle, ink.max().y).y - onScreen(middle, ink.y).y), ScreenCheck::smallestLetters)
            << names[0].first;
        driver.tap("Btn_Back");
        driver.wait(2);
    }
}

/// At a country's capital the name on its landmark over the map reads, and so does that of Seoul's river, where they
/// stood 5 to 8 pixels high.
TEST_P(E162002021OnEachScreen, TheCapitalsNameOnItsLandmarkReads) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    driver.checksLetterSizes = true;
    for (const char* country : {"China", "Japan", "Russia"}) {
        SCOPED_TRACE(country);
        choose(country);
        for (const char* state : {"area", "population", "capital"}) next(state);
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible(String("Landmark_") + country));
        driver.checkScreen();
        driver.tap("Btn_Back");
        driver.wait(2);
    }
    // Korea's capital shows its river's bridge once the pupil presses the prompt.
    choose("Korea");
    for (const char* state : {"area", "population", "capital"}) next(state);
    driver.tap("CapitalPrompt_Korea");
    driver.wait(2);
    ASSERT_TRUE(driver.isVisible("HanRiverBridge"));
    driver.checkScreen();
}

/// The hint to press the arrow leaves once the arrow has been pressed, so that it lies over none of the models of the
/// topics after the first: it stayed until the last topic, over the square of a country's area.
TEST_P(E162002021OnEachScreen, TheArrowsHintLiesOverNoneOfTheTopicsModels) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002021::SetUp();
    for (const char* country : {"China", "Russia"}) {
        SCOPED_TRACE(country);
        choose(country);
        EXPECT_EQ(driver.isVisible("FirstHint"), String(country) == "China") << "until the arrow is first pressed";
        next("area");
        driver.wait(2);
        for (const String& block : {String("AreaView_") + country, String("AreaKorea_") + country}) {
            ASSERT_TRUE(driver.isVisible(block + "/Block")) << block;
            if (!driver.isVisible("FirstHint")) continue;
            Sight::lookAgain();
            EXPECT_FALSE(Sight::screenArea(*driver.find("FirstHint"))
                             ->overlaps(*Sight::screenArea(*driver.find(block + "/Block"))))
                << "the hint lies over " << block;
        }
        driver.tap("Btn_Back");
        driver.wait(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E162002021OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1024, 600)));

// The four friends' names read on a small tablet with the card where the pupil holds it: they stood 5 to 6 px high.
TEST(E162002021Title, TheFriendsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e162002021");
    driver.until("Btn_Quit");
    driver.marker("NeighbourMap");
    driver.waitFor([&] { return driver.get<CanvasGroup>("IntroPanel")->alpha() == 1; }, "the intro", 3);
    driver.wait(1);
    for (const char* friendName : {"Friend_China", "Friend_Japan", "Friend_Russia", "Friend_Korea"})
        EXPECT_TRUE(driver.isVisible(friendName)) << friendName;
}

}  // namespace vq::app::e162002021
