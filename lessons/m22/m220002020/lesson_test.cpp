#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002020 {

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other marker's model could not be seen without its card.
TEST(ClimateChange, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220002020", "Greenhouse", "Recycle");
}

// Until the film plays, its poster draws the Earth under the Sun by a thermometer running high, a solar panel and a
// wind turbine, where a recycling sign stood for the film.
TEST(ClimateChange, TheFilmsPosterDrawsTheWarmingEarthAndWhatWeDo) {
    Driver driver;
    driver.launch("m220002020");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film",
                                  {Color::hex(0x3f8fd8), Color::hex(0xe03131), Color::hex(0x2b4c7e)});
}

}  // namespace vq::app::m220002020
