#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e14/e141002002/directions.h"
#include "tools/drive/folder_server.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::e141002002 {

namespace {

using image_target::showsPicture;

/// The device reports its position for the length of a test.
struct LocatedDevice {
    LocatedDevice() { Device::profile().locationEnabled = true; }
    ~LocatedDevice() { Device::profile().locationEnabled = false; }
};

/// A place search on the loopback that answers every query with `answer`.
struct PlaceSearchStandIn {
    explicit PlaceSearchStandIn(const String& answer) {
        Files::writeText(folder + "/maps/api/place/textsearch/json", answer);
        Settings::set("place_search_host", server.url());
        Settings::set("place_search_key", "test-key");
    }
    ~PlaceSearchStandIn() {
        Settings::set("place_search_host", "");
        Settings::set("place_search_key", "");
    }
    const String folder = testing::TempDir() + "place-search-" + std::to_string(::getpid());
    const bool written = (Files::writeText(folder + "/index.html", ""), true);
    const WebServer server{folder};
};

float dialAngle(Driver& driver) { return driver.find("CompassDial")->localEuler().z; }

/// Without a marker, from the town's buttons to the hospital's map.
void toTheHospitalMap(Driver& driver) {
    driver.launch("e141002002");
    driver.tap("마커 없이 보기");
    driver.until("placeButtonObj");
    driver.tap("Btn_Hospital");
    driver.untilScene(mapScene);
}

void answer(Driver& driver, int question, int choice) {
    driver.until(formatText("Quiz{0}", question), 4);
    driver.tap(formatText("Answer{0}_{1}", question, choice));
}

}  // namespace

TEST(E141002002, FindsTheTownAsksTheFourDirectionsAndOpensThePostOfficeMap) {
    const LocatedDevice device;
    const PlaceSearchStandIn search(R"({"results": [
        {"name": "새싹 우체국", "geometry": {"location": {"lat": 37.5675, "lng": 126.979}}},
        {"name": "이름 없는 곳", "geometry": {"location": {"lat": "north", "lng": 126.98}}},
        {"geometry": {"location": {"lat": 37.566, "lng": 126.977}}}]})");
    Driver driver;
    driver.launch("e141002002");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("placeButtonObj"));
    EXPECT_FALSE(driver.isVisible("Town")) << "no town stands on the empty desk under the scanning view";

    // The dial follows the heading.
    driver.turn(90, 0);
    driver.wait(3);
    EXPECT_NEAR(std::abs(dialAngle(driver)), 90, 3);

    driver.marker("SO41_002_mark1");
    driver.until("placeButtonObj");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Title"));
    EXPECT_TRUE(driver.isVisible("Town"));
    driver.marker("-");  // once found, the town stays open
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("placeButtonObj"));
    EXPECT_TRUE(driver.isVisible("Town"));

    driver.tap("quizButton");
    driver.until("Quiz1", 4);
    EXPECT_EQ(driver.text("Quiz1/Ask"), "1. 학교는 우리 집에서 어느 쪽에 있나요?")
        << "each place with its own particle";
    EXPECT_FALSE(driver.isVisible("placeButtonObj"));
    EXPECT_FALSE(driver.isVisible("observer_title"));
    answer(driver, 1, 2);
    driver.until("TryAgainObj");
    driver.untilHidden("TryAgainObj", 3);
    EXPECT_TRUE(driver.isVisible("Quiz1"));  // the same question at once
    for (const auto& [question, choice] : {std::pair{1, 1}, {2, 4}, {3, 3}}) {
        answer(driver, question, choice);
        EXPECT_TRUE(driver.isVisible("CorrectObj"));
    }
    answer(driver, 4, 2);
    EXPECT_TRUE(driver.isVisible("replayButton"));
    driver.wait(4.5f);
    EXPECT_FALSE(driver.isVisible("Quiz1"));  // nothing follows the last question
    driver.tap("replayButton");
    driver.until("Quiz1", 4);
    EXPECT_FALSE(driver.isVisible("replayButton")) << "gone with the first question, whose choices it stood on";

    driver.tap("compassButton");
    EXPECT_FALSE(driver.isVisible("Quiz1"));
    EXPECT_TRUE(driver.isVisible("placeButtonObj"));
    driver.tap("Epost");  // the post office on the town
    driver.untilScene(mapScene);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Map_Title_Epost"));
    EXPECT_TRUE(showsPicture(driver, "marker02_explainImage", "Map_Explain_Epost"));
    driver.waitFor([&] { return bool(driver.find("MapArea")->findDescendant("Pin_1")); }, "the post office's pin");
    EXPECT_EQ(driver.text("Pin_0"), "내 위치");
    EXPECT_EQ(driver.text("Pin_1"), "새싹 우체국");
    EXPECT_FALSE(driver.find("MapArea")->findDescendant("Pin_2"));
    EXPECT_TRUE(driver.find("MapArea")->findDescendant("OwnPosition"));
    const MapOptions& options = driver.get<PlaceMap_e141002002>("Map")->_map->options();
    EXPECT_NEAR(options.camera.target.latitude, Device::profile().latitude, 1e-4);
    EXPECT_EQ(options.camera.zoom, 15);
    EXPECT_EQ(options.maxZoom, 20);
    EXPECT_FALSE(options.bounds);
    driver.tap("observer_titleButton");
    EXPECT_FALSE(driver.isVisible("observer_title"));
    EXPECT_TRUE(driver.isVisible("observer_Guide"));

    // Back in the town the kept play manager takes over, and the places are open without the card.
    driver.tap("Btn_Back");
    driver.untilScene(mainScene);
    driver.step();
    EXPECT_EQ(findComponents<PlayManager_e141002002>().size(), 1);
    EXPECT_FALSE(PlayManager_e141002002::instance()->mIsFirstLoad);
    EXPECT_TRUE(driver.isVisible("placeButtonObj"));
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
    EXPECT_TRUE(findComponents<PlayManager_e141002002>(Inactive::Include).empty());

    // A new start looks for the town again.
    driver.launch("e141002002");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("placeButtonObj"));
}

// A place search that fails or answers nonsense leaves the map with the pupil's own position alone.
TEST(E141002002, ShowsOnlyTheOwnPositionWhenThePlaceSearchAnswersNonsense) {
    const LocatedDevice device;
    const PlaceSearchStandIn search("<html>오류</html>");
    Driver driver;
    toTheHospitalMap(driver);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Map_Title_Hospital"));
    driver.waitFor([&] { return bool(driver.find("MapArea")->findDescendant("Pin_0")); }, "the own pin");
    driver.wait(1);
    EXPECT_EQ(driver.text("Pin_0"), "내 위치");
    EXPECT_FALSE(driver.find("MapArea")->findDescendant("Pin_1"));
    driver.tap("Btn_Back");
    driver.untilScene(mainScene);
}

// A tap on the town in the last frames before the change to the map lets the map in starts another change, which the
// map's arrival ends halfway; the package that this one had opened is closed with it, so that the map's back button
// can open it again.
TEST(E141002002, ReturnsFromAMapThatASecondTapOnTheTownFollowed) {
    Driver driver;
    driver.launch("e141002002");
    driver.tap("마커 없이 보기");
    driver.until("placeButtonObj");
    driver.tap("School");
    const Ref<ButtonManager_e141002002> buttons = driver.get<ButtonManager_e141002002>("ButtonManager");
    driver.waitFor([&] { return buttons->sceneAO && buttons->sceneAO->progress() >= SceneLoad::readyProgress; },
                   "the map, held back");
    driver.wait(0.95f);  // of the second that the change waits before it lets the map in
    driver.tap("Police");
    driver.untilScene(mapScene);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Map_Title_Police"));
    driver.tap("Btn_Back");
    driver.untilScene(mainScene);
}

// The mode outlives the lesson: left during the quiz, the lesson entered again starts on the compass's screen as ever,
// where its quiz button, the mode being the quiz's still, started nothing.
TEST(E141002002, LeftDuringTheQuizStartsAgainWithAQuizButtonThatWorks) {
    {
        Driver driver;
        driver.launch("e141002002");
        driver.until("progressView");
        driver.tap("quizButton");
        driver.until("Quiz1", 4);
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    }
    Driver driver;
    driver.launch("e141002002");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("CompassQuizObj"));
    driver.tap("quizButton");
    driver.until("Quiz1", 4);
    driver.tap("compassButton");  // and leaves in the compass mode, as the other tests start
    driver.until("progressView");
}

// A town brought in while the quiz is open, without its card or on it, opens its places once the pupil is back in the
// compass mode, where the scanning view stood over it asking for the card and its places took no taps.
TEST(E141002002, ATownBroughtInDuringTheQuizOpensItsPlacesBackInTheCompassMode) {
    for (const bool onItsCard : {false, true}) {
        SCOPED_TRACE(onItsCard ? "on its card" : "without it");
        Driver driver;
        driver.launch("e141002002");
        driver.until("progressView");
        driver.tap("quizButton");
        driver.until("Quiz1", 4);
        if (onItsCard) {
            driver.marker("SO41_002_mark1");
        } else {
            driver.tap("markerlessButton");
        }
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Town"));
        EXPECT_TRUE(driver.isVisible("Quiz1")) << "the quiz goes on";
        driver.tap("compassButton");
        driver.wait(0.2f);
        EXPECT_FALSE(driver.isVisible("progressView"));
        EXPECT_TRUE(driver.isVisible("placeButtonObj"));
        EXPECT_FALSE(driver.isVisible("markerlessButton"));
        driver.tap("Hospital");
        driver.untilScene(mapScene);
    }
}

/// The dial's north mark points to the north as the device turns: up while the pupil faces north, to the left once
/// they face east, where the mark along the dial's foot pointed south.
TEST(E141002002, TheDialsNorthMarkPointsNorth) {
    Driver driver;
    driver.launch("e141002002");
    driver.until("progressView");
    const Ref<Node> dial = driver.find("CompassDial");
    const Shared<Texture> card = driver.get<Image>("CompassDial")->sprite();
    std::optional<Rect> ink;
    for (const auto& [text, where] : paintedTexts(*card)) {
        if (contains(text, "북")) ink = where;
    }
    if (!ink && contains(card->caption, "북")) ink = captionInk(*card);
    ASSERT_TRUE(ink) << "the dial names no north";
    const Vec2 size = card->paintedSize();
    const Vec2 fromMiddle = (ink->center() - size / 2) / size * UiRect::of(*dial).width();
    const auto seen = [&] {
        return dial->toWorldPoint(Vec3(fromMiddle.x, fromMiddle.y, 0)) - dial->toWorldPoint(Vec3());
    };
    driver.wait(1);
    EXPECT_GT(seen().y, std::abs(seen().x)) << "facing north, the mark stands over the middle";
    driver.turn(90, 0);
    driver.wait(3);
    EXPECT_LT(seen().x, -std::abs(seen().y)) << "facing east, the mark points to the left";
}

/// From 4:3 to 21:9 each question's card lies clear of the marker-free button in the corner beside it, and its four
/// answers stay on it. Each screen in a test of its own: the town, once found, stays open.
class E141002002OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E141002002OnEachScreen, TheQuestionsCardKeepsClearOfTheMarkerFreeButton) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e141002002");
    driver.marker("SO41_002_mark1");
    driver.until("placeButtonObj");
    driver.tap("quizButton");
    driver.until("Quiz1", 4);
    const Rect card = *Sight::screenArea(*driver.find("Quiz1"));
    const Rect both = card.intersection(*Sight::screenArea(*driver.find("markerlessButton")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0);
    for (int choice = 1; choice <= 4; ++choice) {
        const Rect answer = *Sight::screenArea(*driver.find(formatText("Answer1_{0}", choice)));
        EXPECT_EQ(card.intersection(answer), answer) << choice;
    }
}

namespace {

/// Through the quiz each question's card leaves the town's four places in sight, and the `parts` of each: it lies on
/// none of them.
void answerEachQuestionClearOf(Driver& driver, const List<String>& parts) {
    driver.until("placeButtonObj");
    driver.tap("quizButton");
    const int answers[] = {1, 4, 3, 2};
    for (int question = 1; question <= 4; ++question) {
        const String quiz = formatText("Quiz{0}", question);
        driver.until(quiz, 6);
        const Rect card = *Sight::screenArea(*driver.find(quiz));
        for (const char* place : {"School", "Police", "Epost", "Hospital"}) {
            for (const String& end : parts) {
                const String part = place + end;
                ASSERT_TRUE(driver.isVisible(part)) << quiz << ": " << part;
                const Rect both = card.intersection(*Sight::screenArea(*driver.find(part)));
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << quiz << " lies on " << part;
            }
        }
        driver.tap(formatText("Answer{0}_{1}", question, answers[question - 1]));
    }
}

}  // namespace

/// Each question's card leaves the town's four places in sight: the post office, which the third question asks about,
/// stood under the card at the foot of the screen.
TEST_P(E141002002OnEachScreen, EachQuestionLeavesTheTownsPlacesInSight) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("e141002002");
    driver.marker("SO41_002_mark1");
    answerEachQuestionClearOf(driver, {""});
}

/// Without the card the town stands low in the view, as a page on the desk shows it, and each question's card leaves
/// its four places and their signs in sight: it stood in the middle, where the card covered the school and the signs.
TEST_P(E141002002OnEachScreen, WithoutTheCardEachQuestionLeavesTheTownsPlacesInSight) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("e141002002");
    driver.tap("마커 없이 보기");
    answerEachQuestionClearOf(driver, {"", "/Sign"});
}

/// The dial turns with the heading about its middle and stays where it stands, whole on the screen; turned about its
/// right edge it swung past the screen's edge.
TEST_P(E141002002OnEachScreen, TheDialTurnsInPlace) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e141002002");
    driver.marker("SO41_002_mark1");
    driver.until("placeButtonObj");
    const auto middle = [&] { return Sight::screenArea(*driver.find("CompassDial"))->center(); };
    const Vec2 before = middle();
    const float side =
        UiRect::of(*driver.find("CompassDial")).width() * Canvas::of(*driver.find("CompassDial"))->scaleFactor();
    float heading = 0;
    for (const float step : {90.f, 45.f}) {
        driver.turn(step, 0);
        heading += step;
        driver.wait(3);
        ASSERT_NEAR(std::abs(dialAngle(driver)), heading, 3);
        EXPECT_LT(distance(middle(), before), 2) << heading;
        EXPECT_LT(middle().x + side / 2, Screen::size().x) << heading;
    }
}

/// The map's title stands wholly on the map: centred on the screen rather than on the map, which stands right of the
/// middle beside the buttons on the left, it reached past the map's left edge.
TEST_P(E141002002OnEachScreen, TheMapsTitleStandsOnTheMap) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    const LocatedDevice device;
    const PlaceSearchStandIn search("<html>오류</html>");
    Driver driver;
    toTheHospitalMap(driver);
    driver.until("MapPanel");
    driver.wait(1);
    const Rect map = *Sight::screenArea(*driver.find("MapPanel"));
    const Rect title = *Sight::screenArea(*driver.find("observer_title"));
    EXPECT_EQ(map.intersection(title), title)
        << "the title " << title.x << " to " << title.max().x << ", the map " << map.x << " to " << map.max().x;
}

/// The guide under the post office's map, the longest of the four, reads on one line within the map's sides, where
/// "위치" broke onto a line of its own under "내".
TEST_P(E141002002OnEachScreen, TheMapsGuideReadsOnOneLineOnTheMap) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    const LocatedDevice device;
    const PlaceSearchStandIn search("<html>오류</html>");
    Driver driver;
    driver.launch("e141002002");
    driver.tap("마커 없이 보기");
    driver.until("placeButtonObj");
    driver.tap("Btn_Epost");
    driver.untilScene(mapScene);
    driver.until("MapPanel");
    driver.tap("observer_titleButton");
    driver.until("observer_Guide");
    const Shared<Texture> guide = driver.get<Image>("marker02_explainImage")->sprite();
    PictureStandIn oneLine = *guide;
    oneLine.caption = "빨간 표시";
    EXPECT_LT(captionInkHeight(*guide), 1.5f * captionInkHeight(oneLine)) << guide->caption;
    const Rect map = *Sight::screenArea(*driver.find("MapPanel"));
    const Rect words = *Sight::screenArea(*driver.find("observer_Guide"));
    EXPECT_GE(words.x, map.x);
    EXPECT_LE(words.max().x, map.max().x);
}

INSTANTIATE_TEST_SUITE_P(Screens, E141002002OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::e141002002
