/*
 * Checks the place search and the desktop map from outside. The search tests feed hand-made JSON
 * to `readPlaces` and look at what survives, with no network. The map test steps frames by hand,
 * since the ready callback and the layout of the pins both happen in the panel's update.
 */
#include <gtest/gtest.h>

#include "common/map/place_search.h"
#include "tools/drive/driver.h"

namespace vq::app {

namespace {

// The arguments go in as raw JSON, so a caller writes the quotes itself and can pass a number as a
// name or a text as a latitude.
String place(StringView name, StringView lat, StringView lng) {
    return formatText(R"({{"name": {0}, "geometry": {{"location": {{"lat": {1}, "lng": {2}}}}}}})", name, lat, lng);
}

}  // namespace

TEST(PlaceSearch, KeepsOnlyPlacesWithANameAndAPosition) {
    // Of the eight entries the first and the last pass. The others have an empty name, a number as
    // name, a text as latitude, a latitude of 91, no geometry, or are a bare number.
    const String answer = "{\"status\": \"OK\", \"results\": [" + place("\"새싹 초등학교\"", "37.5", "126.9") + ", " +
                          place("\"\"", "37.5", "126.9") + ", " + place("3", "37.5", "126.9") + ", " +
                          place("\"이름만\"", "\"37.5\"", "126.9") + ", " + place("\"먼 곳\"", "91", "126.9") +
                          ", {\"name\": \"자리 없음\"}, 7, " + place("\"한빛 초등학교\"", "37.51", "-126.95") + "]}";
    const std::optional<List<FoundPlace>> places = PlaceSearch::readPlaces(answer);
    ASSERT_TRUE(places);
    ASSERT_EQ(places->size(), 2);
    EXPECT_EQ((*places)[0].name, "새싹 초등학교");
    EXPECT_NEAR((*places)[1].position.latitude, 37.51, 1e-5);
    EXPECT_NEAR((*places)[1].position.longitude, -126.95, 1e-5);
}

TEST(PlaceSearch, GivesNothingForAnAnswerItCannotTrust) {
    // This is valid JSON with a list of results, so its length alone can refuse it.
    const String tooLong = R"({"results": [], "padding": ")" + String(PlaceSearch::maxAnswer, 'x') + "\"}";
    for (const String& answer :
         {tooLong, String("<html>busy</html>"), String(R"({"status": "DENIED"})"),
          String(R"({"results": {"name": "a"}})"), String("[1, 2]"), String(R"({"results": [)")}) {
        EXPECT_FALSE(PlaceSearch::readPlaces(answer)) << answer.substr(0, 40);
    }
    // An empty list is still an answer: the optional holds a value, with no places in it.
    EXPECT_TRUE(PlaceSearch::readPlaces(R"({"results": []})"));
}

TEST(PlaceSearch, AsksNobodyWithoutAHostAndEncodesTheWord) {
    Settings::set("place_search_host", "");
    EXPECT_FALSE(PlaceSearch::request("학교", {37.5, 127}));
    EXPECT_EQ(percentEncoded("학교 a,b"), "%ED%95%99%EA%B5%90%20a%2Cb");
}

// The desktop map draws its pins about the camera target, north up, and goes with its view.
TEST(MapView, TheDesktopViewPlacesItsPinsByTheirPosition) {
    Driver driver;
    driver.scene("- UI: {use: theme/canvas, children: [{Area: {size: [800, 600]}}]}");
    bool ready = false;
    MapOptions options;
    options.camera.target = {37.5, 127};
    std::unique_ptr<MapView> map = MapView::open(options, {}, driver.find("Area"), [&] { ready = true; });
    EXPECT_FALSE(ready);
    driver.step();
    EXPECT_TRUE(ready);
    map->addPin({.title = "북쪽", .position = {37.501, 127}});
    map->addPin({.title = "동쪽", .position = {37.5, 127.001}});
    driver.step();
    // At zoom 15 a thousandth of a degree here is about 29 pixels north and 23 pixels east.
    const Vec3 north = driver.find("Pin_0")->position(), east = driver.find("Pin_1")->position();
    EXPECT_GT(north.y, east.y);
    EXPECT_GT(east.x, north.x);
    EXPECT_EQ(driver.text("Pin_0"), "북쪽");
    map->close();
    driver.step();
    EXPECT_FALSE(driver.find("Area")->find("MapPanel"));
}

}  // namespace vq::app
