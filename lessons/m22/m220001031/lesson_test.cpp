#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"

namespace vq::app::m220001031 {

// Laid, the alveolus's marker brings a bunch of sacs at the end of a bronchiole, wound round by a capillary on the side
// turned to the pupil, where a cut-out of soap bubbles stood for it.
TEST(Breathing, TheAlveolusMarkerBringsSacsAtTheEndOfABronchiole) {
    Driver driver;
    driver.launch("m220001031");
    driver.marker("Alveolus");
    driver.until("Model_Alveolus");
    const Shared<Model> model = driver.get<SkinnedMeshRenderer>("Model_Alveolus")->model();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->emoji.empty()) << model->emoji;
    const auto part = [&](const char* name) { return marker_kit::partNamed(*model, name); };
    const ModelPart *bronchiole = part("bronchiole"), *sac = part("alveolus"), *capillary = part("capillary");
    ASSERT_TRUE(bronchiole && sac && capillary && bronchiole->to);
    EXPECT_LT(sac->at.y, bronchiole->to->y) << "the sacs hang from the bronchiole's end";
    int sacs = 0;
    for (const ModelPart& each : model->parts) sacs += each.shape == Shape::Sphere;
    EXPECT_GE(sacs, 6) << "a bunch, not one sac";
    EXPECT_LT(capillary->at.z, 0) << "the capillary lies on the front, which faces -z";
}

// The parts of the models below the node, by name.
static const ModelPart* partBelow(Driver& driver, const char* node, const char* name) {
    for (const Ref<SkinnedMeshRenderer>& each : driver.find(node)->getAllInChildren<SkinnedMeshRenderer>()) {
        if (const ModelPart* part = marker_kit::partNamed(*each->model(), name)) return part;
    }
    return nullptr;
}

// Laid, and without a marker too, the lung's marker brings the chest built of its parts, where a flat cut-out of the
// lungs stood for it: the pair of lungs on the windpipe, the ribs round them and the diaphragm's dome beneath.
TEST(Breathing, TheLungMarkerBringsTheChestWithRibsAndDiaphragm) {
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid" : "without a marker");
        Driver driver;
        driver.launch("m220001031");
        laid ? driver.marker("Lung") : driver.tap("마커 없이 보기");
        driver.until("Model_Lung");
        for (const Ref<SkinnedMeshRenderer>& each :
             driver.find("Model_Lung")->getAllInChildren<SkinnedMeshRenderer>()) {
            EXPECT_TRUE(each->model()->emoji.empty()) << each->model()->emoji;
        }
        const auto part = [&](const char* name) { return partBelow(driver, "Model_Lung", name); };
        const ModelPart *lung = part("lung"), *rib = part("rib"), *diaphragm = part("diaphragm"),
                        *windpipe = part("windpipe");
        ASSERT_TRUE(lung && rib && diaphragm && windpipe);
        EXPECT_TRUE(lung->mirror) << "a pair";
        const Bounds lungs = driver.get<MeshRenderer>("Breathing/Lungs")->bounds(),
                     ribs = driver.get<MeshRenderer>("Breathing/Ribs")->bounds(),
                     dome = driver.get<MeshRenderer>("Breathing/Diaphragm")->bounds(),
                     pipe = driver.get<MeshRenderer>("Breathing/Chest")->bounds();
        EXPECT_GT(ribs.size.x, lungs.size.x) << "the ribs go round the lungs";
        EXPECT_LT(dome.center.y, lungs.min().y) << "the dome lies beneath";
        EXPECT_GT(pipe.max().y, lungs.max().y) << "the windpipe comes down to them";
    }
}

// As the narration tells of a breath in, the pupil sees the ribs rise, the diaphragm go down and the lungs swell, and
// as it tells of a breath out all go back, where the chest stood still through both.
TEST(Breathing, TheChestBreathesInAndOutWithTheNarration) {
    Driver driver;
    driver.launch("m220001031");
    driver.marker("Lung");
    driver.until("Model_Lung");
    const auto where = [&](const char* name) {
        return driver.get<MeshRenderer>(formatText("Breathing/{0}", name))->bounds();
    };
    driver.waitFor([&] { return contains(driver.text("Subtitle"), "근육이 없어서"); }, "the first line", 10);
    const Bounds ribs = where("Ribs"), dome = where("Diaphragm"), lungs = where("Lungs");
    driver.waitFor([&] { return contains(driver.text("Subtitle"), "숨을 들이쉴"); }, "the breath in", 10);
    driver.wait(2);
    EXPECT_GT(where("Ribs").center.y, ribs.center.y + 0.01f) << "the ribs rise";
    EXPECT_LT(where("Diaphragm").center.y, dome.center.y - 0.02f) << "the diaphragm goes down";
    EXPECT_GT(where("Lungs").size.y, lungs.size.y * 1.05f) << "the lungs swell";
    driver.waitFor([&] { return contains(driver.text("Subtitle"), "숨을 내쉴"); }, "the breath out", 10);
    driver.wait(2);
    EXPECT_NEAR(where("Ribs").center.y, ribs.center.y, 0.002f);
    EXPECT_NEAR(where("Diaphragm").center.y, dome.center.y, 0.002f);
    EXPECT_NEAR(where("Lungs").size.y, lungs.size.y, 0.002f);
}

// Without a marker, the button that turns to the alveolus names it in words, where it showed soap bubbles.
TEST(Breathing, TheButtonsWithoutAMarkerNameTheModels) {
    Driver driver;
    marker_kit::expectFreeButtonsInWords(driver, "m220001031",
                                         {{"Btn_Free_Alveolus", "폐포 보기"}, {"Btn_Free_Lung", "폐 보기"}});
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(Breathing, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001031", "Lung", "Alveolus");
}

// The alveolus's printed card draws the pink sacs at the end of a bronchiole with the capillary round them, as its
// model shows, where soap bubbles stood for it.
TEST(Breathing, TheAlveolusCardDrawsTheSacsAndTheCapillary) {
    Driver driver;
    driver.launch("m220001031");
    expectDrawnMarkerCard("m220001031", "Alveolus", {Color::hex(0xf2b6bb), Color::hex(0x3b5fa8)});
}

// The catalogue's previews of the chest and of the gas exchange draw them as the models show them, where a single bone
// stood for the ribs and the diaphragm, and soap bubbles for the sacs and the capillary round them.
TEST(Breathing, ThePreviewsDrawTheChestAndTheSacs) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001031", 3, {{1, "갈비뼈와 가로막의 움직임"}, {2, "폐포에서의 기체 교환"}});
}

// The pages on a breath in and a breath out draw the chest with the ways its parts go, where a bone stood for the
// breath in: on the breath in the arrows beside the ribs rise and those by the diaphragm go down, on the breath out the
// other way round.
TEST(Breathing, TheFactsPagesDrawTheBreathInAndOut) {
    Driver driver;
    driver.launch("m220001031");
    driver.tap("설명");
    for (const auto& [index, word, rise] : {std::tuple{2, "들숨", 1}, std::tuple{3, "날숨", -1}}) {
        SCOPED_TRACE(word);
        driver.tap("Btn_Next");
        const String name = formatText("Facts/Window/Pages/Page_{0}/Picture", index);
        driver.until(name);
        const Shared<Texture> picture = driver.get<Image>(name)->sprite();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->emoji.empty()) << picture->emoji;
        bool named = false;
        for (const auto& [text, ink] : paintedTexts(*picture)) named |= text == word;
        EXPECT_TRUE(named) << "the picture names its breath";
        int ribs = 0, dome = 0;
        for (const Figure& figure : picture->draw) {
            if (figure.color != Color::hex(0x2f7fd0) || figure.arrow.size() < 4) continue;
            // Drawn from the top left: an arrow that rises ends higher, at a smaller y; the ribs' lie above the dome's.
            const int way = figure.arrow[1] > figure.arrow[3] ? 1 : -1;
            const bool byTheRibs = std::min(figure.arrow[1], figure.arrow[3]) < 200;
            (byTheRibs ? ribs : dome) += way;
        }
        EXPECT_EQ(ribs, 2 * rise) << "both arrows by the ribs";
        EXPECT_EQ(dome, -2 * rise) << "both arrows by the diaphragm";
    }
}

// On the detail page the words on the two small previews' tags stand at least 12 pixels high on every screen, where
// they came to 9 to 11 on a tablet.
TEST(Breathing, ThePreviewsWordsReadOnTheDetailPage) {
    for (const int index : {1, 2}) expectDrawnPreviewWordsReadable("m220001031", index);
}

// The first page, on the organs of breathing, draws the air coming in at the nose, down the windpipe and the bronchi
// into the two lungs, its words reading on every screen, where the emoji of a nose alone stood for them.
TEST(Breathing, TheOrgansPageDrawsTheWayOfTheAir) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("m220001031");
        const Shared<Texture> picture = marker_kit::expectDrawnFactsPicture(driver, 1, "호흡 기관");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), "airway");
    });
}

// Until the film plays, its poster draws the lungs within the ribs above the diaphragm, where a gust of wind stood for
// the film.
TEST(Breathing, TheFilmsPosterDrawsTheChestBreathing) {
    Driver driver;
    driver.launch("m220001031");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film", {Color::hex(0xe8868f), Color::hex(0xb9544f)});
}

}  // namespace vq::app::m220001031
