#include <gtest/gtest.h>

#include "common/assets/organs_test.h"
#include "lessons/e16/e162001022/digestion.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001022 {
namespace {

/// From the launch, the card laid, until its menu of organs shows.
void untilTheOrgans(Driver& driver) {
    driver.launch("e162001022");
    driver.until("Btn_Quit");
    driver.wait(1);
    driver.marker("Digestion");
    driver.until("Btn_PlayAll");
}

/// The tags beside the model, and the organs' buttons, in the order of the pages.
constexpr const char* tags[] = {"Label_Mouth/Tag", "Label_Esophagus/Tag", "Label_Stomach/Tag",
                                "Label_Small/Tag", "Label_Large/Tag",     "Label_Anus/Tag"};
constexpr const char* organs[] = {"Btn_Mouse",          "Btn_Esophagus",      "Btn_Stomach",
                                  "Btn_SmallIntestine", "Btn_LargeIntestine", "Btn_Anus"};

class E162001022 : public testing::Test {
protected:
    void SetUp() override { untilTheOrgans(driver); }

    Ref<PageManager> book() { return PageManager::Instance(); }
    float animSpeed() { return driver.get<Animator>("Model")->speed; }

    Driver driver;
};

// Random play that turned and zoomed the model until a tag ran past the top of the screen, onto the step menu, onto
// the narration or onto another tag, until two tags' words met at their corners by the letters' edges, or until a tag's
// words reached under the edge of an organ's card.
TEST(E162001022Play, KeepsEveryTagOnTheScreenAndClearOfThePanelsAndTheOtherTags) {
    struct Play {
        unsigned seed;
        float seconds;
        int width, height;
    };
    for (const Play play : {Play{4, 120, 1280, 720}, Play{104, 120, 1280, 720}, Play{105, 120, 1280, 720},
                            Play{108, 120, 1280, 720}, Play{19, 300, 2000, 1200}}) {
        ScreenSize screen(play.width, play.height);
        replayRandomPlay("e162001022",
                         {.seed = play.seed, .seconds = play.seconds, .screen = Driver::ScreenChecks::InLessons});
    }
}

TEST_F(E162001022, PlayingAllRunsFromTheMouthToTheAnusAndThenStops) {
    EXPECT_FALSE(driver.isVisible("Stomach")) << "the introduction shows no model";
    EXPECT_FALSE(driver.isVisible("Label_Mouth/Tag"));
    EXPECT_FALSE(driver.isVisible("Btn_Stop")) << "the introduction has no run to stop";
    EXPECT_FALSE(driver.isVisible("Btn_Home")) << "nor a home to go to";
    driver.tap("Btn_PlayAll");
    driver.until("MousePage/OrganCard", 2);
    EXPECT_TRUE(book()->relay);
    driver.wait(1);
    EXPECT_EQ(animSpeed(), 0) << "the model holds still for three seconds";
    EXPECT_EQ(driver.text("MousePage/Narration/Caption"), "입에서는 이로 음식물을 잘게 부수고, 침과 섞어요.");
    EXPECT_TRUE(driver.isVisible("OrganFilm"));
    EXPECT_TRUE(driver.isVisible("Btn_Stop"));
    EXPECT_NEAR(driver.find("Model")->localScale().x, 2, 0.01f);
    EXPECT_NEAR(driver.find("Model")->localPosition().y, -9, 0.01f);
    driver.wait(2.5f);
    EXPECT_EQ(animSpeed(), 1);
    for (const int page : {ESOPHAGUS, STOMACH, SMALL_INTESTINE, LARGE_INTESTINE, ANUS})
        driver.waitFor([&] { return book()->curPage == page; }, "the next organ", 30);
    EXPECT_NEAR(driver.find("Model")->localScale().x, 3, 0.01f);
    driver.waitFor([&] { return !book()->relay; }, "the end of the run", 30);
    driver.wait(2);
    EXPECT_EQ(book()->curPage, ANUS) << "nothing follows the anus";

    driver.tap("AnusPage/OrganCard/Btn_Done");
    driver.until("Btn_Stomach", 2);
    driver.tap("Btn_Stomach");
    driver.wait(12);
    EXPECT_EQ(book()->curPage, STOMACH) << "after the run an organ page stays";
    EXPECT_NEAR(driver.find("Model")->localScale().x, 2, 0.01f);
    EXPECT_NEAR(driver.find("Model")->localPosition().y, -2.5f, 0.01f);
    EXPECT_TRUE(driver.isVisible("Label_Stomach/Tag"));

    driver.tap("Toggle_Outside");
    driver.wait(0.2f);
    EXPECT_EQ(driver.get<Renderer>("Outer/Stomach")->sharedMaterial()->name(), "OrganInner");
    driver.tap("Toggle_Outside");
    driver.wait(0.2f);
    EXPECT_EQ(driver.get<Renderer>("Outer/Stomach")->sharedMaterial()->name(), "OrganOuter");
}

TEST_F(E162001022, HomeDuringARunShowsTheIntroductionAndEndsTheRun) {
    driver.tap("Btn_PlayAll");
    driver.until("MousePage/OrganCard", 2);
    driver.wait(1);
    driver.tap("Btn_Home");
    driver.until("Btn_PlayAll", 2);
    EXPECT_FALSE(book()->relay);
    EXPECT_FALSE(driver.isVisible("OrganFilm"));
    EXPECT_NEAR(driver.find("Model")->localScale().x, 1, 0.01f);
    driver.tap("Btn_Esophagus");
    driver.wait(15);
    EXPECT_EQ(book()->curPage, ESOPHAGUS) << "an organ page hands over only while playing all";

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("EsophagusPage/OrganCard"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
}

// The way to end a run through all the organs shows only while one runs, where an organ chosen by itself offered it
// too, to no end.
TEST_F(E162001022, OnlyARunThroughAllTheOrgansOffersItsEnd) {
    driver.tap("Btn_Stomach");
    driver.until("StomachPage/OrganCard", 2);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
    EXPECT_FALSE(driver.isVisible("Btn_Stop"));
    driver.tap("Btn_Home");
    driver.until("Btn_PlayAll", 2);
    driver.tap("Btn_PlayAll");
    driver.until("Btn_Stop", 2);
    driver.tap("Btn_Stop");
    driver.step();
    EXPECT_FALSE(book()->relay);
    EXPECT_FALSE(driver.isVisible("Btn_Stop"));
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
}

// With the card out of sight the tags are gone, their words with their plates, lines and points: the words stayed,
// floating bare beside the model; once the card is seen again they come back.
TEST_F(E162001022, TheTagsGoWithTheirWordsWhileTheCardIsOutOfSight) {
    driver.tap("Btn_Stomach");
    driver.until("StomachPage/OrganCard", 2);
    driver.wait(1);
    for (const char* tag : tags) ASSERT_TRUE(driver.isVisible(String(tag) + "/TagText")) << tag;
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("StomachPage/OrganCard")) << "the page stays";
    for (const char* tag : tags) {
        EXPECT_FALSE(driver.isVisible(tag)) << tag;
        EXPECT_FALSE(driver.isVisible(String(tag) + "/TagText")) << tag;
    }
    driver.marker("Digestion");
    driver.wait(0.5f);
    for (const char* tag : tags) EXPECT_TRUE(driver.isVisible(String(tag) + "/TagText")) << tag;
}

// Random play that left the model hidden while all the organs played: an organ's page showed the labels of the hidden
// model, one of them on the hint to point the camera at the marker.
TEST(E162001022Play, HidesTheTagsWithTheModel) { replayRandomPlay("e162001022", {.seed = 6951, .seconds = 260}); }

// On the stomach's page the model's stomach is the common J-shaped bag, where a slanting capsule stood for it, seen
// from outside and through its see-through wall.
TEST(E162001022Play, TheStomachIsAJShapedBag) {
    Driver driver;
    untilTheOrgans(driver);
    driver.tap("Btn_Stomach");
    driver.until("StomachPage", 2);
    driver.wait(1);
    Renderer& outer = *driver.get<Renderer>("Outer/Stomach");
    Renderer& inner = *driver.get<Renderer>("Inner/Stomach");
    expectAJShapedBag(outer, {&inner});
    driver.tap("겉모습 보기");
    driver.wait(1);
    expectAJShapedBag(outer, {&inner});
}

// On every organ's page, from a small tablet to a wide phone, the tags beside the model stand apart, each plate whole
// by itself, where the mouth's and the oesophagus's plates, and the small intestine's and the anus's, ran into one.
TEST(E162001022Play, TheTagsPlatesStandApartOnEveryOrgansPage) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        untilTheOrgans(driver);
        for (int page = 0; page < 6; ++page) {
            const char* organ = organs[page];
            driver.tap(organ);
            driver.wait(1);
            EXPECT_TRUE(driver.isVisible(tags[page])) << "the page's own organ keeps its tag";
            for (int a = 0; a < 6; ++a) {
                if (!driver.isVisible(tags[a])) continue;
                const Rect one = *Sight::screenArea(*driver.find(tags[a]));
                for (int b = a + 1; b < 6; ++b) {
                    if (!driver.isVisible(tags[b])) continue;
                    const Rect both = one.intersection(*Sight::screenArea(*driver.find(tags[b])));
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                        << tags[a] << " meets " << tags[b] << " by " << both.height << " px on the page of " << organ
                        << " at " << width << " x " << height;
                }
            }
            driver.tap("Btn_Home");
            driver.until("Btn_PlayAll", 2);
        }
    });
}

// From a small tablet to a wide phone the film of each organ names what it shows in letters that read, where on a small
// tablet they stood 8 pixels high.
TEST(E162001022Play, EachOrgansFilmReadsOnEveryScreen) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        untilTheOrgans(driver);
        for (const char* organ : organs) {
            driver.tap(organ);
            driver.until("OrganFilm", 2);
            driver.wait(1);
            const Shared<VideoClip> clip = driver.get<VideoPlayer>("OrganFilm")->clip();
            PictureStandIn frame;
            frame.caption = clip->caption;
            frame.emoji = clip->emoji;
            frame.over = clip->draw;
            frame.color = Color(0.5f, 0.5f, 0.5f);  // fixed, as it would follow the caption otherwise
            frame.size = Vec2(640, 360);
            const Rect film = *Sight::screenArea(*driver.find("OrganFilm"));
            // The ink of a line of Hangul stands some nine tenths of its letters' height.
            const float letters = captionInkHeight(frame) * film.height / frame.size.y / 0.9f;
            EXPECT_GE(letters, ScreenCheck::smallestLetters) << organ << " at " << width << " x " << height;
            driver.tap("Btn_Home");
            driver.until("Btn_PlayAll", 2);
        }
    });
}

// The stomach's film shows a stomach, a pouch in the colour of the model's organs between the gullet above and the
// bowel at its side, where a pregnant man's emoji stood for it.
TEST(E162001022Play, TheStomachsFilmDrawsAStomach) {
    Driver driver;
    untilTheOrgans(driver);
    driver.tap("Btn_Stomach");
    driver.until("OrganFilm", 2);
    const Shared<VideoClip> clip = driver.get<VideoPlayer>("OrganFilm")->clip();
    ASSERT_EQ(clip, Assets::find<VideoClip>("Film_Stomach"));
    EXPECT_EQ(clip->emoji, "");
    const Color organ = Assets::find<Material>("OrganOuter")->color();
    EXPECT_EQ(
        clip->draw.where([&](const Figure& figure) { return figure.polygon.size() >= 24 && figure.color == organ; })
            .size(),
        1u)
        << "the pouch";
    EXPECT_EQ(
        clip->draw.where([](const Figure& figure) { return figure.line.size() >= 6 && figure.width >= 16; }).size(), 2u)
        << "the gullet and the bowel";
}

// On every organ's page, from a small tablet to a wide phone, the tags beside the model stand whole above the
// narration, where on a wide phone the anus's stood half under it.
TEST(E162001022Play, TheTagsStandClearOfTheNarration) {
    const std::pair<const char*, const char*> pages[] = {
        {"Btn_Mouse", "MousePage"},          {"Btn_Esophagus", "EsophagusPage"},  {"Btn_Stomach", "StomachPage"},
        {"Btn_SmallIntestine", "SmallPage"}, {"Btn_LargeIntestine", "LargePage"}, {"Btn_Anus", "AnusPage"}};
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        untilTheOrgans(driver);
        for (const auto& [button, page] : pages) {
            driver.tap(button);
            driver.until(String(page) + "/Narration", 2);
            const Rect narration = *Sight::screenArea(*driver.find(String(page) + "/Narration"));
            for (const char* tag : tags) {
                if (!driver.isVisible(tag)) continue;
                const Rect plate = *Sight::screenArea(*driver.find(tag));
                EXPECT_FALSE(plate.overlaps(narration))
                    << tag << " reaches " << narration.max().y - plate.y << " px under the narration on " << page
                    << " at " << width << " x " << height;
            }
            driver.wait(1);
            driver.tap("Btn_Home");
            driver.until("Btn_PlayAll", 2);
        }
    });
}

// While the card lies in view at the foot, the narration leaves its printed name "소화 기관" to read and keeps clear of
// the controls in the corners, on the introduction and on an organ's page, where it lay over the name.
TEST(E162001022Play, TheNarrationLeavesTheCardsNameToRead) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheOrgans(driver);
        for (const auto& [organ, narration] :
             {std::pair("", "IntroNarration"), std::pair("Btn_Stomach", "StomachPage/Narration")}) {
            if (*organ) driver.tap(organ);
            driver.wait(2);
            ASSERT_TRUE(driver.isVisible(narration));
            Sight::lookAgain();
            const Rect bar = *Sight::screenArea(*driver.find(narration));
            EXPECT_FALSE(bar.overlaps(cardsNameOnScreen(*driver.get<ImageTarget>("Digestion"))))
                << narration << " lies over the card's name";
            for (const char* control : {"Btn_CloseContent", "Btn_Capture", "Btn_Quit", "Btn_Home"}) {
                if (!driver.isVisible(control)) continue;
                EXPECT_FALSE(bar.overlaps(*Sight::screenArea(*driver.find(control)))) << narration << " " << control;
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::e162001022
