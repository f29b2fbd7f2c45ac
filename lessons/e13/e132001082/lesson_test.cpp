#include <gtest/gtest.h>

#include <cmath>

#include "shell/catalogue/common_show_image.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001082 {

namespace {

void showCard(Driver& driver, const String& animal) {
    driver.marker("Marker_" + animal);
    driver.wait(0.2f);
    driver.marker("-");
    driver.wait(0.2f);
}

/// Two animals that fit the question on the screen.
List<String> rightPair(Driver& driver) {
    const std::pair<const char*, List<String>> byWord[] = {
        {"날개", {"Duck", "Eagle"}},        {"새끼", {"Lion", "Stag"}},          {"알을", {"Frog", "Stagbeetle"}},
        {"곤충", {"Pieris", "Stagbeetle"}}, {"초식", {"Elephant", "Stag"}},      {"잡아", {"Lion", "Frog"}},
        {"초원", {"Lion", "Elephant"}},     {"둥지", {"Sparrow", "Duck"}},       {"교과서", {"Dragonfly", "Frog"}},
        {"헤엄", {"Duck", "Frog"}},         {"더듬이", {"Pieris", "Dragonfly"}},
    };
    for (const auto& [word, pair] : byWord) {
        if (driver.text("Tx_Quiz").find(word) != String::npos) return pair;
    }
    return {};
}

void openMenu(Driver& driver) {
    driver.launch("e132001082");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
}

}  // namespace

TEST(E132001082, ObservesAnAnimalAndSolvesTheQuiz) {
    Driver driver;
    openMenu(driver);
    driver.tap("Bt_Menu_Left");
    driver.marker("Marker_Lion");
    driver.until("Bt_Observe_State");
    driver.marker("-");
    EXPECT_TRUE(driver.isVisible("Lion"));
    driver.tap("Bt_Observe_State");
    EXPECT_EQ(driver.text("Fact_3"), "165~250cm");
    EXPECT_FALSE(driver.isVisible("Bt_Observe_First"));
    driver.until("Bt_Observe_First");
    driver.tap("Bt_Observe_First");

    driver.tap("Bt_Menu_Right");
    driver.tap("Bt_QuizIntro");
    for (const String progress : {"0", "25", "50", "75"}) {
        EXPECT_EQ(driver.text("Tx_Quiz_Gaze"), progress);
        const List<String> pair = rightPair(driver);
        showCard(driver, pair[0]);
        showCard(driver, pair[0]);  // the same card twice is refused, and stays picked
        driver.tap("Bt_Popup_QuizFail");
        showCard(driver, pair[1]);
        if (progress != "75") driver.tap("Bt_Popup_QuizSuccess");
    }
    EXPECT_EQ(driver.text("Tx_Quiz_Gaze"), "100");
    driver.until("UI_Menu");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E132001082, TheDeerIsNoInsectAndAnEarlyRetryStartsAfresh) {
    Driver driver;
    openMenu(driver);
    driver.tap("Bt_Menu_Right");
    driver.tap("Bt_QuizIntro");
    for (int run = 0; run < 200 && !rightPair(driver).contains("Stagbeetle"); ++run) {
        driver.tap("Btn_Prev");
        driver.tap("Bt_QuizIntro");
    }
    const List<String> pair = rightPair(driver);
    ASSERT_EQ(pair[1], "Stagbeetle");

    showCard(driver, "Stag");
    showCard(driver, pair[0]);
    driver.tap("Bt_Popup_QuizFail");
    EXPECT_FALSE(driver.isVisible("Stag"));
    showCard(driver, "Stagbeetle");
    driver.wait(10);  // past the end of the try-again narration
    showCard(driver, pair[0]);
    EXPECT_TRUE(driver.isVisible("UI_Popup_QuizSuccess"));
}

// The insects' cards are drawn as their models are, where a feathered wing stood for the dragonfly, an orange
// butterfly for the cabbage white and a green beetle for the stag beetle; each card still brings its own animal.
TEST(E132001082, TheInsectsCardsShowTheirInsects) {
    Driver driver;
    openMenu(driver);
    driver.tap("Bt_Menu_Left");
    const std::pair<const char*, Color> cards[] = {
        {"Dragonfly", Color::hex(0xe0452b)},   // the red tail
        {"Pieris", Color::hex(0x55595c)},      // the grey body between the white wings
        {"Stagbeetle", Color::hex(0x5a2f17)},  // the brown wing cases
    };
    for (const auto& [animal, body] : cards) {
        SCOPED_TRACE(animal);
        // The body's colour fills some of the card's middle, where the stand-in has its emoji.
        expectDrawnMarkerCard("e132001082", String("Marker_") + animal, {body});

        driver.marker(String("Marker_") + animal);
        driver.until("Bt_Observe_State");
        driver.marker("-");
        EXPECT_TRUE(driver.isVisible(String("Herd/") + animal));
        driver.tap("Btn_Prev");
        driver.until("UI_MarkerAnimal");
        driver.wait(2.2f);  // the tracker starts again
    }
}

// The quiz's introduction draws the lion of its cards, tawny with its dark mane as the lesson models it, where a
// cartoon face stood for it.
TEST(E132001082, TheQuizIntroductionDrawsTheLionOfItsCards) {
    Driver driver;
    openMenu(driver);
    driver.tap("Bt_Menu_Right");
    driver.until("UI_QuizIntro");
    const Ref<Image> image = driver.find("UI_QuizIntro")->findDescendant("Picture")->get<Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_TRUE(image->sprite()->emoji.empty()) << image->sprite()->emoji;
    EXPECT_FALSE(image->sprite()->draw.empty()) << "drawn";
    const Bitmap pixels = image->sprite()->pixels();
    int tawny = 0, mane = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Color c = pixels.pixel(x, y);
            tawny += std::abs(c.r - 0.85f) < 0.06f && std::abs(c.g - 0.65f) < 0.06f && std::abs(c.b - 0.32f) < 0.08f;
            mane += std::abs(c.r - 0.54f) < 0.06f && std::abs(c.g - 0.32f) < 0.06f && std::abs(c.b - 0.13f) < 0.06f;
        }
    }
    const float all = float(pixels.width() * pixels.height());
    EXPECT_GT(tawny / all, 0.05f) << "its tawny body";
    EXPECT_GT(mane / all, 0.02f) << "its dark mane";
}

// The catalogue's detail page shows three previews of the lesson's own, the two activities with the pictures of
// their cards on the menu, where the third was the catalogue's placeholder and a joker's card stood for the quiz.
TEST(E132001082, ItsDetailShowsThreePreviewsOfItsOwn) {
    Driver driver;
    openMenu(driver);
    const List<Shared<Texture>> previews = app::Common_ShowImage::previewsOf("e132001082");
    ASSERT_EQ(previews.size(), 3);
    const auto pictureOf = [&](const char* card) {
        return driver.get<Image>(String(card) + "/Picture")->sprite()->emoji;
    };
    EXPECT_EQ(previews[0]->emoji, pictureOf("Bt_Menu_Left"));
    EXPECT_EQ(previews[1]->emoji, pictureOf("Bt_Menu_Right"));
    for (const Shared<Texture>& preview : previews) EXPECT_FALSE(preview->caption.empty()) << preview->name();
}

namespace {

/// Pinches until the stage grows no more.
void growAll(Driver& driver) {
    const Ref<Node> stage = driver.find("Models/Animal");
    for (float before = 0; stage->localScale().x > before + 0.001f;) {
        before = stage->localScale().x;
        driver.pinch(1.5f);
    }
    EXPECT_GT(stage->localScale().x, 1.2f) << "the animals grow";
}

void expectBelow(Driver& driver, const char* animal, const char* panel) {
    const std::optional<Rect> tag = Sight::screenArea(*driver.find(String("Herd/") + animal + "/Tag/Plate"));
    ASSERT_TRUE(tag) << animal;
    EXPECT_FALSE(tag->overlaps(*Sight::screenArea(*driver.find(panel))))
        << "the name of the " << animal << " lies under " << panel;
}

}  // namespace

// Grown as far as the fingers let them, the animals keep their names in sight below the quiz's question and below
// the observing hint.
TEST(E132001082, TheAnimalsNamesStayBelowTheTopPanelsWhenGrown) {
    onEachScreen({{1280, 720}, {1334, 750}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        openMenu(driver);
        driver.tap("Bt_Menu_Right");
        driver.tap("Bt_QuizIntro");
        showCard(driver, "Eagle");
        showCard(driver, "Sparrow");
        growAll(driver);
        for (const char* animal : {"Eagle", "Sparrow"}) expectBelow(driver, animal, "Question");

        openMenu(driver);
        driver.tap("Bt_Menu_Left");
        driver.marker("Marker_Stag");
        driver.until("Bt_Observe_State");
        driver.marker("-");
        growAll(driver);
        expectBelow(driver, "Stag", "UI_Observe_Rotate");
    });
}

}  // namespace vq::app::e132001082
