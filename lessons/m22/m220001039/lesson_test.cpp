#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"

namespace vq::app::m220001039 {

/// The planets of a model, by name, each as wide as its part, in the order given; an absent one fails the test.
std::vector<float> widths(Driver& driver, const char* model, std::initializer_list<const char*> planets) {
    const Shared<Model> shown = driver.get<SkinnedMeshRenderer>(model)->model();
    EXPECT_TRUE(shown && shown->emoji.empty()) << "a single emoji stands for the group";
    std::vector<float> result;
    for (const char* planet : planets) {
        const ModelPart* part = shown ? marker_kit::partNamed(*shown, planet) : nullptr;
        EXPECT_TRUE(part) << planet;
        result.push_back(part ? part->size.x : 0);
    }
    return result;
}

// Laid, and without a marker too, each marker brings its four planets side by side at their sizes to one another, the
// Earth the largest of the rocky ones and Jupiter of the giants, Saturn in its ring, where the Earth alone stood for
// the four rocky planets and Saturn alone for the four giants, and their sizes could not be compared.
TEST(Planets, EachMarkerBringsItsFourPlanetsAtTheirSizes) {
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid" : "without a marker");
        Driver driver;
        driver.launch("m220001039");
        laid ? driver.marker("Inner") : driver.tap("마커 없이 보기");
        driver.until("Model_Inner");
        const std::vector<float> rocky = widths(driver, "Model_Inner", {"mercury", "venus", "earth", "mars"});
        EXPECT_TRUE(rocky[0] < rocky[3] && rocky[3] < rocky[1] && rocky[1] < rocky[2]) << "Mercury, Mars, Venus, Earth";

        laid ? (driver.marker("-"), driver.marker("Outer")) : driver.tap("Btn_Free_Outer");
        driver.until("Model_Outer");
        const std::vector<float> giants = widths(
            driver, "Model_Outer",
            {"jupiter", "saturn", "uranus", "neptune", "jupiter ring", "saturn ring", "uranus ring", "neptune ring"});
        EXPECT_TRUE(giants[3] <= giants[2] && giants[2] < giants[1] && giants[1] < giants[0])
            << "Neptune, Uranus, Saturn, Jupiter";
        for (int giant = 0; giant < 4; ++giant) EXPECT_GT(giants[giant + 4], giants[giant] * 1.2f) << "its ring";
        EXPECT_GT(giants[5], giants[1] * 2) << "Saturn's ring reaches far beyond the planet";
    }
}

// The catalogue's third preview draws the eight planets in a row at their sizes to one another, where a ruler stood
// for the comparison of the planets.
TEST(Planets, ThePreviewDrawsThePlanetsAtTheirSizes) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001039", 3, {{2, "행성의 크기 비교"}});
}

// The page of the planets' sizes shows Jupiter beside the Earth, some eleven times as wide, where a ruler stood for
// them.
TEST(Planets, TheSizesPageShowsJupiterBesideTheEarth) {
    Driver driver;
    driver.launch("m220001039");
    driver.tap("설명");
    driver.tap("Btn_Next");
    ASSERT_TRUE(driver.isVisible("Page_2/Picture"));
    const Shared<Texture> picture = driver.get<Image>("Page_2/Picture")->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->emoji, "");
    std::vector<float> radii;
    for (const Figure& figure : picture->over) {
        if (figure.circle.size() == 3) radii.push_back(figure.circle[2]);
    }
    ASSERT_GE(radii.size(), 2);
    const auto [smallest, largest] = std::minmax_element(radii.begin(), radii.end());
    EXPECT_NEAR(*largest / *smallest, 11, 1.5f) << "Jupiter beside the Earth";
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(Planets, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001039", "Inner", "Outer");
}

// Until the film plays, its poster draws the Sun amid the planets, where a sun emoji stood for the film.
TEST(Planets, TheFilmsPosterDrawsTheSunAmidThePlanets) {
    Driver driver;
    driver.launch("m220001039");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film", {Color::hex(0xf4a62a), Color::hex(0x3b7fd4)});
}

}  // namespace vq::app::m220001039
