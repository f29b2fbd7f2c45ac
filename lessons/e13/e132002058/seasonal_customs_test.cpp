#include <gtest/gtest.h>

#include "common/assets/houses_test.h"
#include "lessons/e13/e132002058/seasonal_customs.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/video_clock.h"

namespace vq {
namespace {

void openCustomsMenu(Driver& driver) {
    driver.launch("e132002058");
    driver.until("마커 없이 시작하기");
    driver.marker("SeasonalCustoms");
    driver.until("Btn_Jegi");
}

/// Starts the game and taps whenever its cue shows.
void playRound(Driver& driver, const char* cue, int hits) {
    driver.until("놀이 시작");
    driver.tap("놀이 시작");
    for (int hit = 0; hit < hits; ++hit) {
        driver.until(cue, 10);
        driver.tapAt(Vec2(640, 360));
    }
}

}  // namespace

TEST(E132002058, PlaysBothGamesAndThrowsTheCan) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_First");
    driver.until("Btn_Begin");
    driver.tap("Btn_Begin");
    driver.until("Btn_Jegi");
    driver.tap("Btn_Jegi");
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("JegiMovie_UI")->isPlaying());

    playRound(driver, "JegiNow", 3);
    EXPECT_EQ(driver.text("JegiScore"), "성공 횟수 : 3");
    driver.wait(0.9f);
    driver.tapAt(Vec2(640, 360));  // too early
    EXPECT_EQ(driver.text("JegiResult"), "게임종료!\n 당신이 성공한 횟수는 3개 입니다.");
    driver.tap("쥐불놀이 하기");

    playRound(driver, "JwibulNow", 4);
    driver.until("MissionFail", 3);
    driver.tap("다시 하기");
    playRound(driver, "JwibulNow", 5);
    driver.until("MissionSuccess", 3);
    EXPECT_FALSE(driver.isVisible("MissionFail"));
    driver.tap("날리러 가기");

    driver.until("Btn_Throw");
    driver.tap("Btn_Throw");
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("Btn_End"));
    driver.until("Btn_End", 1);
    driver.tap("Btn_End");
    driver.untilQuit();
}

// In the yard the thatched house wears the common thatched roof, whose eaves overhang its walls, where a flattened ball
// sat on them.
TEST(E132002058, TheThatchedHousesRoofOverhangsItsWalls) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_Jegi");
    driver.until("House");
    expectTheRoofOverhangsTheWalls(*driver.find("House"), Color::hex(0xead9b5));
}

// As the green sign asks for the tap, the shuttlecock has come down near the foot, so that the kick the tap brings
// meets it where it is: it hung at head height as the sign came, and a tap sent it down to the foot in one frame.
TEST(E132002058, TheShuttlecockIsNearTheFootWhenTheSignAsksForTheKick) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_Jegi");
    driver.until("놀이 시작", 60);
    driver.tap("놀이 시작");
    const Ref<Node> jegi = driver.find("GameJegi");
    for (int kick = 0; kick < 2; ++kick) {
        driver.until("JegiNow", 10);
        const float before = jegi->localPosition().y;
        driver.tapAt(Vec2(640, 360));
        driver.step();
        EXPECT_LT(std::abs(jegi->localPosition().y - before), 0.15f) << "kick " << kick << " from " << before;
    }
}

// The film of the jegi game shows a jegi, a weight wrapped in paper with strips of five colours fanning up from it,
// where a bare yellow foot stood for it, and so does the catalogue's first preview: above its clock and caption it
// shows the blue and the red of the strips.
TEST(E132002058, TheJegiFilmShowsAJegi) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_Jegi");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("JegiMovie_UI");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 5);
    EXPECT_TRUE(player->url().ends_with("Pelzo58_movie1.mp4")) << player->url();
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    int blue = 0, red = 0;
    for (int y = 0; y < picture.height * 2 / 3; ++y)
        for (int x = 0; x < picture.width; ++x) {
            blue += picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128 > 40;
            red += picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128 > 40;
        }
    EXPECT_GT(blue, picture.width * picture.height / 500) << "the blue strip";
    EXPECT_GT(red, picture.width * picture.height / 500) << "the red strip";
    // So does the catalogue's first preview of the game, where the foot stood too; the fire can's two, where a flame
    // and a moon stood, draw theirs.
    expectDrawnPreviews(driver, "e132002058", 3, {{0, "제기차기"}, {1, ""}, {2, ""}});
}

// The film of the fire-can game shows the can pierced with glowing holes swung round on its wire, its fire drawing a
// ring, where a flame stood for it: the ring's orange lies all round the hand in the middle, and none within.
TEST(E132002058, TheFireCansFilmShowsTheCanSwungRound) {
    Driver driver;
    openCustomsMenu(driver);
    driver.tap("Btn_Jwibul");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("JwibulMovie_UI");
    driver.waitFor([&] { return player->isPlaying(); }, "the film", 5);
    EXPECT_TRUE(player->url().ends_with("Pelzo58_movie2.mp4")) << player->url();
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    const auto orange = [&](int x, int y) {
        return picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128 > 30 &&
               picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128 < -20;
    };
    for (const auto& [x, y] : {std::pair(250, 128), {390, 128}, {320, 58}, {320, 198}})
        EXPECT_TRUE(orange(x, y)) << "no ring of fire at " << x << ", " << y;
    for (const auto& [x, y] : {std::pair(300, 100), {340, 100}, {300, 150}})
        EXPECT_FALSE(orange(x, y)) << "fire within the ring at " << x << ", " << y;
}

// The opening points both films at the lesson's downloaded insert films, where their names were garbled.
TEST(E132002058, TheOpeningPointsTheFilmsAtTheDownloadedInserts) {
    Driver driver;
    driver.launch("e132002058");
    driver.until("마커 없이 시작하기");
    const auto& movies = driver.get<app::e132002058::NCommon>("Common")->Movies;
    ASSERT_EQ(movies.size(), 2u);
    for (const auto& [player, file] :
         {std::pair{movies[0], "/Phase3_Insert1.mp4"}, {movies[1], "/Phase3_Insert2.mp4"}}) {
        EXPECT_TRUE(player->url().ends_with(file)) << player->url();
    }
}

TEST(E132002058, ShowsNoEmptyScoreOverTheRules) {
    Driver driver;
    openCustomsMenu(driver);
    for (const char* game : {"Btn_Jegi", "Btn_Phase_2"}) {
        driver.tap(game);
        driver.until("놀이 시작", 60);
        EXPECT_FALSE(driver.isVisible("JegiScore") || driver.isVisible("JwibulScore")) << game;
    }
}

}  // namespace vq
