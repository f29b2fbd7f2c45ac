#include <gtest/gtest.h>

#include "engine/media/video_player.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001032 {

const ModelPart* partOf(const Model& model, const char* name) {
    for (const ModelPart& each : model.parts)
        if (each.name == name) return &each;
    return nullptr;
}

// Laid, each marker brings the organ it names built of its parts, where cut-outs of beans and a microscope stood for
// them: the pair of kidneys whose ureters run down into the bladder below them, and the nephron's knot of capillaries
// within its cup, with the tubule that runs from it to the duct that takes the urine away.
TEST(Excretion, EachMarkerBringsTheOrganItNames) {
    struct Case {
        const char* marker;
        const char* upper;  ///< a part
        const char* lower;  ///< a part that lies below or beside the other
    };
    for (const Case& each : {Case{"Kidney", "kidney", "bladder"}, Case{"Nephron", "capsule", "duct"}}) {
        SCOPED_TRACE(each.marker);
        Driver driver;
        driver.launch("m220001032");
        driver.marker(each.marker);
        driver.until(String("Model_") + each.marker);
        const Shared<Model> model = driver.get<SkinnedMeshRenderer>(String("Model_") + each.marker)->model();
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->emoji.empty()) << model->emoji;
        ASSERT_TRUE(partOf(*model, each.upper) && partOf(*model, each.lower));
    }
    Driver driver;
    driver.launch("m220001032");
    driver.marker("Kidney");
    driver.until("Model_Kidney");
    const Model& kidneys = *driver.get<SkinnedMeshRenderer>("Model_Kidney")->model();
    const ModelPart *kidney = partOf(kidneys, "kidney"), *ureter = partOf(kidneys, "ureter"),
                    *bladder = partOf(kidneys, "bladder");
    ASSERT_TRUE(kidney && ureter && bladder && ureter->to);
    EXPECT_TRUE(kidney->mirror && ureter->mirror) << "a pair";
    EXPECT_LT(bladder->at.y, kidney->at.y);
    EXPECT_NEAR(bladder->at.x, 0, 0.01f) << "the bladder lies between them";
    EXPECT_LT(std::abs(ureter->to->x), bladder->size.x / 2) << "the ureter ends in the bladder";
    driver.marker("-");
    driver.marker("Nephron");
    driver.until("Model_Nephron");
    const Model& nephron = *driver.get<SkinnedMeshRenderer>("Model_Nephron")->model();
    const ModelPart *capsule = partOf(nephron, "capsule"), *knot = partOf(nephron, "glomerulus"),
                    *tubule = partOf(nephron, "tubule"), *duct = partOf(nephron, "duct");
    ASSERT_TRUE(capsule && knot && tubule && duct);
    EXPECT_LT((knot->at - capsule->at).length(), capsule->size.x / 2) << "the knot lies within its cup";
    EXPECT_GT(duct->at.x, tubule->at.x) << "the tubule runs from the cup to the duct";
}

// Without a marker, the buttons that turn between the two models name them in words, where they showed the beans and
// the microscope that no longer stand for them.
TEST(Excretion, TheButtonsWithoutAMarkerNameTheModels) {
    Driver driver;
    marker_kit::expectFreeButtonsInWords(driver, "m220001032",
                                         {{"Btn_Free_Nephron", "네프론 보기"}, {"Btn_Free_Kidney", "콩팥 보기"}});
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(Excretion, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001032", "Kidney", "Nephron");
}

// The printed cards draw what their models show, where a bean stood for the kidneys and a microscope for the
// nephron: the dark red pair with their yellow ureters, and the red knot in its cup with the yellow tubule.
TEST(Excretion, TheCardsDrawTheKidneysAndTheNephron) {
    Driver driver;
    driver.launch("m220001032");
    expectDrawnMarkerCard("m220001032", "Kidney", {Color::hex(0x9c3b32), Color::hex(0xe8c46a)});
    expectDrawnMarkerCard("m220001032", "Nephron", {Color::hex(0xc62f3a), Color::hex(0xe8b84a)});
}

// The catalogue's card and previews draw what the lesson's models show, where a bean stood for the kidneys, a
// microscope for the nephron's cup and a sign of going round for the tubule: the kidneys with their ureters and the
// bladder, the knot of capillaries in its cup, and the tubule giving and taking with the blood beside it.
TEST(Excretion, TheCardAndThePreviewsDrawTheKidneysTheCupAndTheTubule) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001032", 3,
                        {{0, "콩팥에서 방광까지 오줌이 가는 길"}, {1, "사구체의 여과"}, {2, "세뇨관의 재흡수와 분비"}});
    drawnThumbnail("Thumbnail/SC/m220001032");
}

// The film on how urine is made draws the kidneys on their vessels, the urine running down the ureters and gathering in
// the bladder by its end, where a bean and then a water drop stood in its middle.
TEST(Excretion, TheFilmDrawsTheUrineGoingFromTheKidneysToTheBladder) {
    Driver driver;
    driver.launch("m220001032");
    driver.tap("동영상");
    driver.tap("Btn_Play");
    driver.wait(1);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Film");
    ASSERT_TRUE(player->isPlaying());
    const Shared<VideoClip> clip = player->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->emoji, "");
    const auto draws = [](const List<Figure>& figures, Color color) {
        for (const Figure& figure : figures)
            if (figure.color == color) return true;
        return false;
    };
    const Color kidney = Color::hex(0x9c3b32), gathered = Color::hex(0xf2d36b);
    EXPECT_TRUE(draws(clip->draw, kidney));
    EXPECT_FALSE(draws(clip->draw, gathered)) << "the bladder fills as the film goes on";
    ASSERT_FALSE(clip->spots.empty());
    EXPECT_TRUE(draws(clip->spots.last().draw, kidney) && draws(clip->spots.last().draw, gathered));
}

// Until the film plays, its poster draws the kidneys and the bladder, where a water drop stood for the film.
TEST(Excretion, TheFilmsPosterDrawsTheKidneysAndTheBladder) {
    Driver driver;
    driver.launch("m220001032");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film", {Color::hex(0x9c3b32), Color::hex(0xe9a89a)});
}

// The pages on how urine is made draw what each step does, where a test tube stood for filtration and signs of going
// round and of going on for reabsorption and secretion: the red knot in its cup, pressing what it filters into the
// tubule, then arrows that rise from the tubule into the capillary above it and arrows that go down from it.
TEST(Excretion, TheFactsPagesDrawTheKnotAndTheTubule) {
    struct Page {
        const char* word;
        Color ink;  ///< of the knot, or of the arrows
        int rise;   ///< the arrows' way: 1 up from the tubule, -1 down into it, 0 not looked at
    };
    const Page pages[] = {
        {"여과", Color::hex(0xc62f3a), 0}, {"재흡수", Color::hex(0x2f7fd0), 1}, {"분비", Color::hex(0x7a4f9a), -1}};
    Driver driver;
    driver.launch("m220001032");
    driver.tap("설명");
    for (int index = 0; index < 3; ++index) {
        const Page& page = pages[index];
        SCOPED_TRACE(page.word);
        const String name = "Facts/Window/Pages/Page_" + std::to_string(index + 1) + "/Picture";
        driver.until(name);
        const Shared<Texture> picture = driver.get<Image>(name)->sprite();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->emoji.empty()) << picture->emoji;
        bool named = false;
        for (const auto& [text, ink] : paintedTexts(*picture)) named |= text == page.word;
        EXPECT_TRUE(named) << "the picture names its step";
        int inked = 0;
        for (const Figure& figure : picture->draw) {
            if (figure.color != page.ink) continue;
            ++inked;
            if (page.rise == 0) continue;
            ASSERT_GE(figure.arrow.size(), 4u);
            // Drawn from the top left: an arrow that rises ends higher, at a smaller y.
            EXPECT_EQ(figure.arrow[1] > figure.arrow[figure.arrow.size() - 1] ? 1 : -1, page.rise);
        }
        EXPECT_GE(inked, 3);
        if (index < 2) driver.tap("Btn_Next");
    }
}

// On the detail page the words on the two small previews' tags stand at least 12 pixels high, where those of the cup
// and of the tubule came to 10 and 11 on a small tablet.
TEST(Excretion, ThePreviewsWordsReadOnASmallTabletsDetailPage) {
    for (const int index : {1, 2}) expectDrawnPreviewWordsReadable("m220001032", index);
}

// Laid, each card tells its organ in three lines under the view, one after another, and the other card starts its own
// from the first; the exit then takes the pupil back to the catalogue.
TEST(Excretion, EachCardTellsItsOrganAndTheExitLeaves) {
    Driver driver;
    driver.launch("m220001032");
    const auto untilSubtitle = [&](const char* line) {
        driver.waitFor([&] { return driver.text("Subtitle") == line; }, line, 10);
    };
    driver.until("Subtitle");
    EXPECT_EQ(driver.text("Subtitle"), "콩팥이나 네프론 마커를 비추어 보세요.");
    driver.marker("Kidney");
    for (const char* line : {"콩팥은 등허리 쪽에 좌우 한 쌍이 있는 강낭콩 모양의 기관이에요.",
                             "콩팥은 혈액 속의 요소 같은 노폐물을 걸러 오줌을 만들어요.",
                             "오줌은 오줌관을 지나 방광에 모였다가 요도를 통해 몸 밖으로 나가요."})
        untilSubtitle(line);
    driver.marker("-");
    driver.marker("Nephron");
    untilSubtitle("네프론은 오줌을 만드는 단위로, 사구체와 보먼주머니와 세뇨관으로 되어 있어요.");
    EXPECT_TRUE(driver.isVisible("Model_Nephron"));
    EXPECT_FALSE(driver.isVisible("Model_Kidney"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The nephron's loop turns beneath its two limbs as a U, as the card draws it, where a ring stood between their lower
// ends like a knot.
TEST(Excretion, TheNephronsLoopTurnsBeneathItsLimbs) {
    Driver driver;
    driver.launch("m220001032");
    driver.marker("Nephron");
    driver.until("Model_Nephron");
    const Model& nephron = *driver.get<SkinnedMeshRenderer>("Model_Nephron")->model();
    const ModelPart *down = partOf(nephron, "descending"), *up = partOf(nephron, "ascending");
    ASSERT_TRUE(down && up && down->to && up->to);
    const float ends = std::min(down->to->y, up->at.y), thickness = down->size.x;
    int between = 0;
    float lowest = ends;
    for (const ModelPart& part : nephron.parts) {
        const Vec3 other = part.to.value_or(part.at);
        const float middle = (part.at.x + other.x) / 2;
        if (middle <= down->at.x + 0.01f || middle >= up->at.x - 0.01f) continue;
        ++between;
        const float reach = std::max({part.size.x, part.size.y, part.size.z}) / 2;
        EXPECT_LE(std::max(part.at.y, other.y) + reach, ends + thickness / 2 + 0.001f)
            << "a part rises between the limbs";
        lowest = std::min({lowest, part.at.y, other.y});
    }
    EXPECT_GE(between, 3);
    EXPECT_LT(lowest, ends - 0.1f) << "the loop turns beneath the limbs";
}

}  // namespace vq::app::m220001032
