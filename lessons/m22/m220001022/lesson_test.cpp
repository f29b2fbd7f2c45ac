#include <gtest/gtest.h>

#include "lessons/m22/m220001022/heat_leaks.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001022 {

namespace {

Shared<Texture> pictureOf(Driver& driver, const char* name) { return driver.get<Image>(name)->sprite(); }

void solve(Driver& driver, const String& place) {
    driver.tap("Point_" + place);
    EXPECT_TRUE(driver.isVisible("Ask_" + place));
    driver.tap("Answer_" + place);
    EXPECT_TRUE(driver.isVisible("Solved_" + place));
    driver.tap("SolvedClose_" + place);
}

/// From the launch, on the house's marker, to the search for where the heat leaks, its opening narration closed.
void toTheLeaks(Driver& driver) {
    driver.launch("m220001022");
    driver.tap("시작하기");
    driver.marker("House");
    driver.wait(0.5f);
    driver.tap("열이 새는 곳 찾기");
    driver.tap("NarrStartClose");
}

}  // namespace

// The next place chosen while the last one's praise is still open: its question comes alone, without the praise for
// the other place over it, and its own praise sounds again.
TEST(M220001022, ChoosingTheNextPlaceClosesTheLastOnesPraise) {
    Driver driver;
    toTheLeaks(driver);
    driver.tap("Point_Window");
    driver.tap("Answer_Window");
    EXPECT_TRUE(driver.isVisible("Solved_Window"));
    EXPECT_TRUE(driver.find("SuccessSound")->active());
    driver.tap("Point_Door");
    EXPECT_TRUE(driver.isVisible("Ask_Door"));
    EXPECT_FALSE(driver.isVisible("Solved_Window"));
    EXPECT_FALSE(driver.find("SuccessSound")->active());
    driver.tap("Answer_Door");
    EXPECT_TRUE(driver.isVisible("Solved_Door"));
    EXPECT_TRUE(driver.find("SuccessSound")->active());
}

TEST(M220001022, TheRayViewShowsTheLeaksThatThePupilSealsAndTheRoomShowsWhereTheAirGoes) {
    Driver driver;
    driver.launch("m220001022");
    driver.tap("시작하기");
    driver.marker("House");
    driver.wait(0.5f);

    // The introduction: its pictures change on their own and its clips follow one another.
    EXPECT_TRUE(driver.isVisible("IntroPicture"));
    EXPECT_EQ(pictureOf(driver, "IntroPicture"), Assets::find<Texture>("Intro_0"));
    EXPECT_EQ(driver.get<AudioSource>("Sound")->clip(), Assets::find<AudioClip>("Intro_0"));
    driver.wait(9.5f);
    EXPECT_EQ(pictureOf(driver, "IntroPicture"), Assets::find<Texture>("Intro_1"));
    driver.tap("열이 새는 곳 찾기");
    EXPECT_FALSE(driver.isVisible("IntroPicture"));
    driver.tap("NarrStartClose");

    // The heat flows show only in the ray view.
    EXPECT_FALSE(driver.isVisible("Leak_Door"));
    driver.tap("RayOn");
    EXPECT_TRUE(driver.isVisible("Leak_Door"));
    EXPECT_TRUE(driver.isVisible("Leak_Wall"));
    EXPECT_TRUE(driver.isVisible("NarrSecond"));
    driver.tap("RayOff");
    EXPECT_FALSE(driver.isVisible("Leak_Door"));

    // A place chosen: its question, the leaks in sight and the ray view locked; a wrong answer says so.
    driver.tap("Point_Door");
    EXPECT_TRUE(driver.isVisible("Ask_Door"));
    EXPECT_FALSE(driver.isVisible("Ask_Window"));
    EXPECT_FALSE(driver.isVisible("PlacePanel"));
    EXPECT_TRUE(driver.isVisible("Leak_Door"));
    EXPECT_EQ(pictureOf(driver, "RayOn"), Assets::find<Texture>("Btn_RayLocked"));
    EXPECT_FALSE(driver.get<Button>("RayOn")->interactable);
    driver.tap("Wrong_Door_1");
    EXPECT_TRUE(driver.isVisible("WrongPop"));
    EXPECT_TRUE(driver.isVisible("Ask_Door"));
    driver.tap("Answer_Door");
    EXPECT_TRUE(driver.isVisible("Solved_Door"));
    EXPECT_FALSE(driver.isVisible("AskPanel"));
    EXPECT_FALSE(driver.isVisible("Leak_Door"));
    EXPECT_EQ(pictureOf(driver, "RayOn"), Assets::find<Texture>("Btn_RayOn"));
    EXPECT_EQ(driver.get<MeshRenderer>("Spot_Door")->sharedMaterial(), Assets::find<Material>("point_solved"));
    EXPECT_FALSE(driver.get<Button>("Point_Door")->interactable);
    driver.tap("SolvedClose_Door");

    // The ray view now outlines the sealed door and explains it, once.
    driver.tap("RayOn");
    EXPECT_TRUE(driver.isVisible("Outline_Door"));
    EXPECT_FALSE(driver.isVisible("Outline_Window"));
    EXPECT_TRUE(driver.isVisible("Explain_Door"));
    driver.wait(1.2f);
    EXPECT_LT(driver.find("Leak_Door")->localScale().x, 0.2f);
    // A place chosen while the door is explained: its question takes the explanation's place, where the word that
    // an answer is wrong comes.
    driver.tap("Point_Window");
    EXPECT_FALSE(driver.isVisible("Explain_Door"));
    driver.tap("Answer_Window");
    driver.tap("SolvedClose_Window");
    driver.tap("RayOn");
    EXPECT_FALSE(driver.isVisible("Explain_Door"));
    driver.tap("RayOff");

    EXPECT_FALSE(driver.isVisible("AllFound"));
    solve(driver, "Wall");
    EXPECT_TRUE(driver.isVisible("Insulation"));
    EXPECT_TRUE(driver.isVisible("AllFound"));

    // The room: the heater below warms the air that rises, the air conditioner above cools the air that sinks.
    driver.tap("다음 · 냉난방기 위치");
    EXPECT_FALSE(driver.isVisible("HouseModel"));
    EXPECT_TRUE(driver.isVisible("RoomPicture"));
    driver.tap("Btn_HeaterBottom");
    EXPECT_TRUE(driver.isVisible("HeaterBottom"));
    EXPECT_TRUE(driver.isVisible("HeaterPicture"));
    EXPECT_EQ(pictureOf(driver, "HeaterPicture"), Assets::find<Texture>("Heater_1"));
    EXPECT_EQ(pictureOf(driver, "Reticle"), Assets::find<Texture>("Reticle_Heater"));
    EXPECT_FALSE(driver.isVisible("ReticleMain"));
    const float low = driver.find("WarmUp_0")->localPosition().y;
    driver.wait(1);
    EXPECT_GT(driver.find("WarmUp_0")->localPosition().y, low + 0.1f);
    EXPECT_FALSE(driver.isVisible("Btn_Again"));
    driver.tap("Btn_AirconTop");
    EXPECT_FALSE(driver.isVisible("HeaterBottom"));
    EXPECT_FALSE(driver.isVisible("HeaterPicture"));
    EXPECT_EQ(pictureOf(driver, "AirconPicture"), Assets::find<Texture>("Aircon_0"));
    EXPECT_EQ(driver.get<AudioSource>("Sound")->clip(), Assets::find<AudioClip>("Aircon_Top"));
    const float high = driver.find("CoolDown_0")->localPosition().y;
    driver.wait(1);
    EXPECT_LT(driver.find("CoolDown_0")->localPosition().y, high - 0.1f);
    EXPECT_TRUE(driver.isVisible("Summary"));
    driver.wait(9);
    EXPECT_FALSE(driver.isVisible("AirconPicture"));

    // Again from the house, every place open.
    driver.tap("처음부터 다시");
    EXPECT_TRUE(driver.isVisible("HouseModel"));
    EXPECT_TRUE(driver.find("ReticleMain")->active());
    EXPECT_FALSE(driver.find("Reticle")->active());
    for (const char* place : {"Door", "Window", "Wall"})
        EXPECT_TRUE(driver.get<Button>(String("Point_") + place)->interactable);
    EXPECT_EQ(driver.get<MeshRenderer>("Spot_Door")->sharedMaterial(), Assets::find<Material>("point_open"));
    driver.tap("NarrStartClose");
    driver.tap("RayOn");
    EXPECT_FALSE(driver.isVisible("Outline_Door"));
    EXPECT_GT(driver.find("Leak_Door")->localScale().x, 0.9f);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The wall's right answer, "단열재", pictures the yellow insulating layer that its choice then sets into the wall,
// between brick faces: it was a plain brick wall, the very thing the question asked how to mend.
TEST(M220001022, TheWallsAnswerPicturesTheInsulationThatThenShowsInTheWall) {
    Driver driver;
    toTheLeaks(driver);
    driver.tap("Point_Wall");
    Shared<Texture> picture = pictureOf(driver, "Answer_Wall");
    if (picture->atlas) picture = picture->atlas;
    const Bitmap painted = picture->paint();
    driver.tap("Answer_Wall");
    ASSERT_TRUE(driver.isVisible("Insulation"));
    const Color layer = driver.find("Insulation")->get<MeshRenderer>()->color();
    int like = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const Color pixel = painted.pixel(x, y);
            like += std::max({std::abs(pixel.r - layer.r), std::abs(pixel.g - layer.g), std::abs(pixel.b - layer.b)}) <
                    0.08f;
        }
    EXPECT_GT(like, painted.width() * painted.height() / 20) << "a twentieth of the picture or more is the layer's";
}

/// How high the words of a button's picture stand on the screen, the letters themselves: those painted last, beneath
/// its sign, or else its caption's.
static float paintedWordsHeight(Driver& driver, const String& button) {
    EXPECT_TRUE(driver.isVisible(button)) << button;
    Shared<Texture> picture = pictureOf(driver, button.c_str());
    if (picture->atlas) picture = picture->atlas;
    const auto inks = paintedTexts(*picture);
    const float ink = inks.empty() ? captionInkHeight(*picture) : inks[inks.size() - 1].second.height;
    return ink * Sight::screenArea(*driver.find(button))->height / picture->paintedSize().y;
}

/// On a small tablet the words painted on the ray view's button, "열화상 켜기" and then "열화상 끄기", and on each
/// place's three answers, "문풍지", "이중창" and "단열재", stand 12 pixels high or more.
TEST(M220001022, TheRayButtonsAndTheAnswersWordsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheLeaks(driver);
    EXPECT_GE(paintedWordsHeight(driver, "RayOn"), 12);
    driver.tap("RayOn");
    EXPECT_GE(paintedWordsHeight(driver, "RayOff"), 12);
    for (const char* place : {"Door", "Window", "Wall"}) {
        driver.tap(String("Point_") + place);
        for (const Ref<Node>& choice : driver.find(String("Choices_") + place)->children())
            EXPECT_GE(paintedWordsHeight(driver, choice->name()), 12) << choice->name();
        driver.tap(String("Answer_") + place);
        driver.tap(String("SolvedClose_") + place);
    }
}

/// In the room each unit's sign stands whole before the back wall, wherever it is placed: the signs of the heater and
/// the air conditioner placed below, turned up to the eye, reached into the wall, which hid all but their lower edge.
TEST(M220001022, EachUnitsSignInTheRoomStandsWholeBeforeTheWall) {
    Driver driver;
    toTheLeaks(driver);
    for (const char* place : {"Door", "Window", "Wall"}) solve(driver, place);
    driver.tap("다음 · 냉난방기 위치");
    const Ref<Node> room = driver.find("RoomModel"), wall = driver.find("RoomBack");
    const float front = wall->localPosition().z - 0.02f, top = wall->localPosition().y + 0.4f;
    for (const char* unit : {"HeaterTop", "HeaterBottom", "AirconTop", "AirconBottom"}) {
        driver.tap(String("Btn_") + unit);
        driver.wait(0.5f);
        const String sign = String(unit) + "Mark/Plate";
        EXPECT_TRUE(driver.isVisible(sign)) << sign;
        for (const Vec3 corner : driver.get<Image>(sign)->uiRect().worldCorners()) {
            const Vec3 at = room->toLocalPoint(corner);
            EXPECT_TRUE(at.z < front || at.y > top) << sign << " in the wall at " << at.y << ", " << at.z;
        }
    }
}

/// From 4:3 to 21:9 the hint along the bottom of the ray view lies clear of the word that all leaks are sealed and of
/// the button on to the room, which come in the bottom right corner once the last one is.
class M220001022OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    /// On the screen of the test's size, with the screen checked, up to the search with its first guide open.
    void toTheSearch() {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m220001022");
        driver.tap("시작하기");
        driver.marker("House");
        driver.wait(0.5f);
        driver.tap("열이 새는 곳 찾기");
    }

    ScreenSize screen{GetParam().first, GetParam().second};
    Driver driver;
};

// The introduction starts before the house is found: its subtitle pictures keep clear of the marker guide's frame and
// words, and of the buttons, until the house comes.
TEST_P(M220001022OnEachScreen, TheIntroductionsPicturesLeaveTheMarkerGuideReadable) {
    driver.launch("m220001022");
    driver.tap("시작하기");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("IntroPicture") && driver.isVisible("MarkerHint/Hint"));
    const Rect picture = *Sight::screenArea(*driver.find("IntroPicture"));
    for (const char* other : {"MarkerHint/Hint", "MarkerHint/Frame", "Btn_Replay", "Btn_ToHouse", "Btn_NoMarker"}) {
        const Rect both = picture.intersection(*Sight::screenArea(*driver.find(other)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the picture meets " << other;
    }
}

TEST_P(M220001022OnEachScreen, TheRayViewsHintKeepsClearOfTheWayOnToTheRoom) {
    toTheSearch();
    driver.tap("NarrStartClose");
    for (const char* place : {"Door", "Window", "Wall"}) solve(driver, place);
    driver.tap("RayOn");
    ASSERT_TRUE(driver.isVisible("NarrSecond") && driver.isVisible("Btn_ToRoom"));
    const Rect hint = *Sight::screenArea(*driver.find("NarrSecond"));
    for (const char* other : {"AllFoundText", "Btn_ToRoom"}) {
        const Rect both = hint.intersection(*Sight::screenArea(*driver.find(other)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the hint meets " << other;
    }
}

// The hint to look at the red spots goes with the ray view that shows them, switched off or closed with a solved
// place: the plain house, all sealed or not, is left with no call to pick a leak by its red spots.
TEST_P(M220001022OnEachScreen, TheRedSpotsHintGoesWithTheRayView) {
    toTheSearch();
    driver.tap("NarrStartClose");
    driver.tap("RayOn");
    EXPECT_TRUE(driver.isVisible("NarrSecond"));
    driver.tap("RayOff");
    EXPECT_FALSE(driver.isVisible("NarrSecond"));
    driver.tap("RayOn");
    EXPECT_TRUE(driver.isVisible("NarrSecond"));
    for (const char* place : {"Door", "Window", "Wall"}) solve(driver, place);
    EXPECT_TRUE(driver.isVisible("AllFoundText"));
    driver.tap("RayOn");
    driver.tap("RayOff");
    EXPECT_FALSE(driver.isVisible("NarrSecond"));
}

// The subtitle pictures, the introduction's at the top and the room's along the foot, fill the bands made for them, as
// their proportions draw them there: each was a small card in the middle of its band, its words on four lines.
TEST_P(M220001022OnEachScreen, TheSubtitlePicturesStandAsBands) {
    const auto expectABand = [&](const char* name) {
        ASSERT_TRUE(driver.isVisible(name)) << name;
        const Rect band = *Sight::screenArea(*driver.find(name));
        const Vec2 picture = pictureOf(driver, name)->paintedSize();
        const float drawn = std::min(band.width, band.height * picture.x / picture.y);
        EXPECT_GT(drawn, band.width * 0.9f) << name << " is drawn " << drawn << " wide in a band of " << band.width;
    };
    driver.launch("m220001022");
    driver.tap("시작하기");
    driver.wait(1);
    expectABand("IntroPicture");
    driver.marker("House");
    driver.wait(0.5f);
    driver.tap("열이 새는 곳 찾기");
    driver.tap("NarrStartClose");
    for (const char* place : {"Door", "Window", "Wall"}) solve(driver, place);
    driver.tap("다음 · 냉난방기 위치");
    expectABand("RoomPicture");
    driver.tap("Btn_HeaterBottom");
    expectABand("HeaterPicture");
    driver.tap("Btn_AirconTop");
    expectABand("AirconPicture");
}

// The room's four ways to place the units stand as one column of equal buttons, where each was as wide as its words,
// the column's edges stepping in and out.
TEST_P(M220001022OnEachScreen, TheRoomsWaysToPlaceTheUnitsStandInAnEvenColumn) {
    toTheSearch();
    driver.tap("NarrStartClose");
    for (const char* place : {"Door", "Window", "Wall"}) solve(driver, place);
    driver.tap("다음 · 냉난방기 위치");
    const Rect first = *Sight::screenArea(*driver.find("Btn_HeaterTop"));
    for (const char* other : {"Btn_HeaterBottom", "Btn_AirconTop", "Btn_AirconBottom"}) {
        const Rect seen = *Sight::screenArea(*driver.find(other));
        EXPECT_NEAR(seen.x, first.x, 1) << other;
        EXPECT_NEAR(seen.width, first.width, 1) << other;
    }
}

// A place chosen while the first guide is still up closes it, so that the place's solved popup does not open under it.
TEST_P(M220001022OnEachScreen, APlaceChosenUnderTheFirstGuideClosesIt) {
    toTheSearch();
    ASSERT_TRUE(driver.isVisible("NarrStart"));
    driver.tap("Point_Door");
    EXPECT_FALSE(driver.isVisible("NarrStart"));
    driver.tap("Answer_Door");
    EXPECT_TRUE(driver.isVisible("Solved_Door"));
    driver.tap("SolvedClose_Door");
}

// A solved popup that the next place's popup covered, left open, is put away when the lesson starts again.
TEST_P(M220001022OnEachScreen, StartingAgainPutsAwayASolvedPopupLeftOpen) {
    toTheSearch();
    driver.tap("NarrStartClose");
    driver.tap("Point_Door");
    driver.tap("Answer_Door");
    for (const char* place : {"Window", "Wall"}) solve(driver, place);
    driver.tap("다음 · 냉난방기 위치");
    driver.tap("Btn_HeaterBottom");
    driver.tap("Btn_AirconTop");
    driver.tap("처음부터 다시");
    EXPECT_TRUE(driver.isVisible("NarrStart"));
    EXPECT_FALSE(driver.isVisible("Solved_Door"));
    driver.tap("NarrStartClose");
    solve(driver, "Door");
}

// A place chosen before the house is found: its question comes over the marker guide's words, which wait, put away,
// until the answer, as the question lay over half of them on a 3:2 tablet.
TEST_P(M220001022OnEachScreen, TheMarkerGuidesWordsWaitWhileAQuestionIsAsked) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m220001022");
    driver.tap("시작하기");
    driver.tap("열이 새는 곳 찾기");
    driver.tap("NarrStartClose");
    ASSERT_TRUE(driver.isVisible("MarkerHint/Hint"));
    driver.tap("Point_Door");
    ASSERT_TRUE(driver.isVisible("AskPanel"));
    if (driver.isVisible("MarkerHint/Hint")) {
        const Rect both = Sight::screenArea(*driver.find("MarkerHint/Hint"))
                              ->intersection(*Sight::screenArea(*driver.find("AskPanel")));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the question lies on the guide's words";
    }
    driver.tap("Answer_Door");
    driver.tap("SolvedClose_Door");
    EXPECT_TRUE(driver.isVisible("MarkerHint/Hint"));
}

INSTANTIATE_TEST_SUITE_P(Screens, M220001022OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1200, 800)));

}  // namespace vq::app::m220001022
