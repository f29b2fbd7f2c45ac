#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"

namespace vq::app::m220001035 {

namespace {

/// Whether the colour is mostly that of oil (yellow) or of water (blue).
bool oily(const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; }
bool watery(const Color& c) { return c.b > 0.7f && c.r < 0.4f; }

void expectAFunnelWithOilOnWater(Driver& driver) {
    driver.until("Model_Funnel");
    const Shared<Model> model = driver.get<SkinnedMeshRenderer>("Model_Funnel")->model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->emoji, "") << "a test tube's cut-out stands for the separatory funnel";
    float oil = -1, water = 99;
    for (const ModelPart& part : model->parts) {
        EXPECT_EQ(part.emoji, "");
        if (oily(part.color)) oil = std::max(oil, part.at.y);
        if (watery(part.color) && part.color.a > 0.9f) water = std::min(water, part.at.y);
    }
    EXPECT_GT(oil, water) << "the funnel shows no oil floating on water";
}

}  // namespace

// The separatory funnel, on its marker and without one, is modelled as the pupil hears of it: glass holding oil on
// water, with a tap on its stem; no emoji of one exists, and a test tube stood for it.
TEST(M220001035, TheSeparatoryFunnelIsModelledWithOilOnWater) {
    Driver driver;
    driver.launch("m220001035");
    driver.tap("마커 없이 보기");
    driver.tap("Btn_Free_Funnel");
    expectAFunnelWithOilOnWater(driver);
    EXPECT_FALSE(driver.isVisible("Model_Still"));

    driver.marker("Funnel");
    driver.wait(1);
    expectAFunnelWithOilOnWater(driver);
}

// Without a marker, the button that turns to the funnel names it in words, where a test tube stood before its name.
TEST(M220001035, TheButtonsWithoutAMarkerNameTheModels) {
    Driver driver;
    marker_kit::expectFreeButtonsInWords(
        driver, "m220001035", {{"Btn_Free_Funnel", "분별 깔때기 보기"}, {"Btn_Free_Still", "증류 장치 보기"}});
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(M220001035, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001035", "Still", "Funnel");
}

// With both cards laid side by side on the desk of a small tablet, the camera held back to see them both, the name of
// the model shown reads at 12 pixels or more, where the funnel's came to 10.
TEST(M220001035, EachNameReadsWithBothCardsOnTheDeskOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const auto& [first, second] : {std::pair("Still", "Funnel"), {"Funnel", "Still"}}) {
        SCOPED_TRACE(second);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;  // a model's name on its tag is judged as a text is
        driver.launch("m220001035");
        driver.marker(first, -2, 0);
        driver.wait(2);
        driver.marker(second, 2, 0);
        driver.until(String("Model_") + second);
        driver.wait(2);
        EXPECT_TRUE(driver.get<SkinnedMeshRenderer>(String("Model_") + second)->captionPlace(*Camera::main()));
    }
}

// Pinched larger, each model keeps its name on its tag over its top, as high up the model as before, where the name
// stood on a board at one height that the growing funnel reached past, its stopper standing up behind the words.
TEST(M220001035, EachNameStaysOverItsModelPinchedLarger) {
    for (const char* name : {"Still", "Funnel"}) {
        SCOPED_TRACE(name);
        Driver driver;
        driver.launch("m220001035");
        driver.marker(name);
        driver.until(String("Model_") + name);
        const Ref<SkinnedMeshRenderer> body = driver.get<SkinnedMeshRenderer>(String("Model_") + name);
        // How far up the model the foot of its tag stands, from its base (0) to its top (1).
        const auto tagUpTheModel = [&]() -> float {
            const auto tag = body->captionPlace(*Camera::main());
            const Bounds bounds = body->bounds();
            return tag ? (tag->foot.y - bounds.min().y) / bounds.size.y : -1;
        };
        const float before = tagUpTheModel();
        ASSERT_GT(before, 0.8f) << "the model has no name of its own over its top";
        driver.pinch(3);
        driver.wait(1);
        ASSERT_GT(body->node().localScale().x, 1.4f);
        EXPECT_NEAR(tagUpTheModel(), before, 0.02f);
    }
}

// The pages of facts on density and on chromatography draw what they tell of, rice seeds sorted in salt water and ink
// drawn up a paper strip into bands, where an oil drum and a crayon stood for them.
TEST(M220001035, TheFactsPagesDrawWhatTheyTellOf) {
    Driver driver;
    driver.launch("m220001035");
    driver.tap("설명");
    for (const auto& [page, caption] : {std::pair(2, "밀도 차 이용"), {3, "크로마토그래피"}}) {
        SCOPED_TRACE(caption);
        driver.tap("Btn_Next");
        const String picture = formatText("Facts/Window/Pages/Page_{0}/Picture", page);
        ASSERT_TRUE(driver.isVisible(picture));
        const Shared<Texture> shown = driver.get<Image>(picture)->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->emoji, "") << "an emoji stands for it";
        EXPECT_EQ(shown->caption, caption);
        EXPECT_GE(shown->over.size(), 8) << "it draws next to nothing";
    }
}

// The funnel's printed card draws the separatory funnel with yellow oil on blue water, as its model shows, where a
// test tube stood for it.
TEST(M220001035, TheFunnelCardDrawsOilOnWater) {
    Driver driver;
    driver.launch("m220001035");
    expectDrawnMarkerCard("m220001035", "Funnel", {Color::hex(0xf2c232), Color::hex(0x3f8fe0)});
}

// The catalogue's previews of distillation and of the separatory funnel draw them as their models show them, the
// flask over its flame with the condenser, and oil floating on water, where the emoji of an old alembic and an oil
// drum stood for them.
TEST(M220001035, ThePreviewsDrawTheStillAndTheFunnel) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001035", 3, {{0, "끓는점 차로 나누는 증류"}, {2, "분별 깔때기로 나누기"}});
}

// The distillation set, on its marker and without one, is modelled as the pupil hears of it, where the emoji of an old
// alembic stood for it: the flask of the mixture over the lamp's flame, a thermometer in its neck, and the condenser
// sloping down from it to the flask at its foot.
TEST(M220001035, TheStillIsModelledWithItsFlaskFlameAndCondenser) {
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid" : "without a marker");
        Driver driver;
        driver.launch("m220001035");
        laid ? driver.marker("Still") : driver.tap("마커 없이 보기");
        driver.until("Model_Still");
        const Shared<Model> model = driver.get<SkinnedMeshRenderer>("Model_Still")->model();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->emoji, "");
        EXPECT_EQ(model->caption, "증류 장치");
        const auto part = [&](const char* name) { return marker_kit::partNamed(*model, name); };
        const ModelPart *flask = part("flask"), *flame = part("flame"), *thermometer = part("thermometer"),
                        *condenser = part("condenser");
        ASSERT_TRUE(flask && flame && thermometer && condenser && thermometer->to && condenser->to);
        EXPECT_NEAR(flame->at.x, flask->at.x, 0.05f) << "the flame under the flask";
        EXPECT_LT(flame->at.y, flask->at.y);
        EXPECT_GT(thermometer->to->y, flask->at.y) << "the thermometer stands up out of its neck";
        EXPECT_GT(condenser->to->x, flask->at.x);
        EXPECT_LT(condenser->to->y, condenser->at.y) << "the condenser slopes down away from the flask";
    }
}

// The film on separating mixtures shows the distillation set drawn as the model shows it, where the emoji of an old
// alembic stood in its middle.
TEST(M220001035, TheFilmShowsTheStillDrawn) {
    Driver driver;
    driver.launch("m220001035");
    driver.tap("동영상");
    driver.tap("Btn_Play");
    driver.wait(1);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Film");
    ASSERT_TRUE(player->isPlaying());
    const Shared<VideoClip> clip = player->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->emoji, "");
    int blue = 0;
    for (const Figure& figure : clip->draw) blue += figure.color == Color::hex(0x8cc4ec);
    EXPECT_GE(clip->draw.size(), 10);
    EXPECT_GE(blue, 2) << "the mixture in its flask and the drops gathered at the foot";
}

// The still's printed card and the catalogue's card draw the flask of the mixture and the condenser in its jacket, as
// its model shows them, where the emoji of an old alembic stood for them.
TEST(M220001035, ItsCardsDrawTheStill) {
    Driver driver;
    driver.launch("m220001035");
    expectDrawnMarkerCard("m220001035", "Still", {Color::hex(0x8cc4ec), Color::hex(0xa9d6f2)});
    expectDrawnThumbnailNamed("Thumbnail/SC/m220001035", "혼합물의 분리");
}

// The funnel preview's words read on the lesson's detail page as the other previews' do, where they stood 7 pixels
// high on a small tablet.
TEST(M220001035, TheFunnelPreviewsWordsReadOnTheDetailPage) { expectDrawnPreviewWordsReadable("m220001035", 2); }

// Until the film plays, its poster draws the distillation set, the flask over the flame and the condenser, where a
// bottle stood for the film.
TEST(M220001035, TheFilmsPosterDrawsTheDistillationSet) {
    Driver driver;
    driver.launch("m220001035");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film", {Color::hex(0xff9a30), Color::hex(0xa9d6f2)});
}

}  // namespace vq::app::m220001035
