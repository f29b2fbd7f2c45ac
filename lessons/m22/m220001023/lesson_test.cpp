#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/marker_kit/card_test.h"
#include "frameworks/marker_kit/film_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"

// The eight marker lessons of the second middle-school year that are scene data only: each one plays here from its
// markers through its narration, pages and film to its exit.
namespace vq::app::m220001023 {

struct MarkerLesson {
    const char* code;
    std::vector<std::pair<const char*, const char*>> markers;  ///< a marker and a word of its last narration line
    int pages;
    const char* lastPage;  ///< a word of the last page
    const char* film;
};

const std::vector<MarkerLesson> lessons = {
    {"m220001023", {{"Heart", "판막은"}, {"Vessel", "모세 혈관은"}}, 3, "폐정맥", "돌아오는 혈액"},
    {"m220001031", {{"Lung", "가로막이 올라가"}, {"Alveolus", "표면적"}}, 3, "내쉴 때", "숨을 쉬는"},
    {"m220001032", {{"Kidney", "방광"}, {"Nephron", "재흡수"}}, 3, "분비", "오줌이 만들어지는"},
    {"m220001033", {{"Wood", "뜹니다"}, {"Iron", "가라앉습니다"}}, 3, "특성", "뜨고 가라앉는"},
    {"m220001035", {{"Still", "냉각"}, {"Funnel", "꼭지"}}, 3, "크로마토그래피", "나누어"},
    {"m220001039", {{"Inner", "단단한"}, {"Outer", "고리"}}, 3, "위성", "여덟 행성"},
    {"m220002017", {{"Constitution", "존엄성"}, {"Ballot", "참정권"}}, 3, "청구권", "기본권"},
    {"m220002020", {{"Greenhouse", "해수면"}, {"Recycle", "지속 가능한"}}, 3, "파리 협정", "온난화"},
};

TEST(DataMarkerLessons, PlayMarkersPagesAndFilmToTheExit) {
    for (const MarkerLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.code);
        Driver driver;
        driver.launch(lesson.code);
        EXPECT_TRUE(driver.isVisible("Hint"));
        for (const auto& [marker, lastLine] : lesson.markers) {
            driver.marker("-");
            driver.marker(marker);
            driver.until(String("Model_") + marker);
            EXPECT_FALSE(driver.isVisible("Hint"));
            driver.wait(10.5f);
            EXPECT_TRUE(contains(driver.text("Subtitle/Text"), lastLine)) << driver.text("Subtitle/Text");
            EXPECT_TRUE(driver.get<AudioSource>("Voice")->isPlaying());
        }

        driver.tap("설명");
        for (int page = 1; page < lesson.pages; ++page) {
            EXPECT_FALSE(driver.isVisible("Page_" + toText(page + 1)));
            driver.tap("Btn_Next");
        }
        EXPECT_TRUE(driver.isVisible("Page_" + toText(lesson.pages)));
        EXPECT_TRUE(contains(driver.text("Page_" + toText(lesson.pages) + "/Text"), lesson.lastPage));
        driver.tap("Btn_Close");
        EXPECT_FALSE(driver.isVisible("Facts"));

        driver.tap("동영상");
        EXPECT_TRUE(contains(driver.text("Film/Window/Title"), lesson.film));
        driver.tap("Btn_Play");
        driver.wait(2);
        EXPECT_TRUE(driver.get<VideoPlayer>("Film")->isPlaying());
        driver.tap("Btn_Close");
        EXPECT_FALSE(driver.get<VideoPlayer>("Film")->isPlaying());

        EXPECT_FALSE(driver.isVisible("마커 없이 보기"));
        driver.tap("Btn_Exit");
        driver.untilScene("Main");

        // Without a marker the first marker's content stands before the camera and tells its story.
        driver.launch(lesson.code);
        driver.tap("마커 없이 보기");
        driver.until(String("Model_") + lesson.markers.front().first);
        EXPECT_FALSE(driver.isVisible("Hint"));
        driver.wait(10.5f);
        EXPECT_TRUE(contains(driver.text("Subtitle/Text"), lesson.markers.front().second));
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    }
}

// Without a marker the pupil sees the second marker's model too: the button that showed the first turns into one
// that shows the second in its place and tells its story, and that one into one that brings the first back. A marker
// laid afterwards takes the buttons away.
TEST(DataMarkerLessons, WithoutAMarkerEitherModelCanBeSeen) {
    for (const MarkerLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.code);
        const auto& [first, firstLine] = lesson.markers.front();
        const auto& [second, secondLine] = lesson.markers.back();
        Driver driver;
        driver.launch(lesson.code);
        driver.tap("마커 없이 보기");
        driver.until(String("Model_") + first);
        EXPECT_FALSE(driver.isVisible("마커 없이 보기"));
        driver.tap(String("Btn_Free_") + second);
        driver.until(String("Model_") + second);
        EXPECT_FALSE(driver.isVisible(String("Model_") + first));
        driver.wait(10.5f);
        EXPECT_TRUE(contains(driver.text("Subtitle/Text"), secondLine)) << driver.text("Subtitle/Text");
        EXPECT_FALSE(driver.isVisible(String("Btn_Free_") + second));
        driver.tap(String("Btn_Free_") + first);
        driver.until(String("Model_") + first);
        EXPECT_FALSE(driver.isVisible(String("Model_") + second));
        driver.wait(10.5f);
        EXPECT_TRUE(contains(driver.text("Subtitle/Text"), firstLine)) << driver.text("Subtitle/Text");

        driver.marker(second);
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible(String("Btn_Free_") + first));
        EXPECT_FALSE(driver.isVisible(String("Btn_Free_") + second));
    }
}

// Turning from one marker to the other and back: the narration is always the one of the marker before the camera,
// never the other's running on over it, nor the other's last line left under a model it does not speak of.
TEST(DataMarkerLessons, NarrationFollowsTheMarkerBeforeTheCamera) {
    for (const MarkerLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.code);
        const auto& [firstMarker, firstLine] = lesson.markers.front();
        const auto& [secondMarker, secondLine] = lesson.markers.back();
        Driver driver;
        driver.launch(lesson.code);
        driver.marker(firstMarker);
        driver.until(String("Model_") + firstMarker);
        driver.wait(2);
        driver.marker("-");
        driver.marker(secondMarker);
        driver.until(String("Model_") + secondMarker);
        for (int tick = 0; tick < 12; ++tick) {
            driver.wait(1);
            EXPECT_FALSE(contains(driver.text("Subtitle/Text"), firstLine)) << driver.text("Subtitle/Text");
        }
        EXPECT_TRUE(contains(driver.text("Subtitle/Text"), secondLine)) << driver.text("Subtitle/Text");

        driver.marker("-");
        driver.marker(firstMarker);
        driver.until(String("Model_") + firstMarker);
        driver.wait(10.5f);
        EXPECT_TRUE(contains(driver.text("Subtitle/Text"), firstLine)) << driver.text("Subtitle/Text");
        EXPECT_FALSE(driver.isVisible(String("Model_") + secondMarker));
    }
}

// The film's seek slider, slid to its middle before the film plays, reads the middle of the clip beside it, not the
// 00:00 it was opened with.
TEST(DataMarkerLessons, SeekingThePausedFilmTellsItsTime) {
    for (const MarkerLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.code);
        Driver driver;
        driver.launch(lesson.code);
        driver.tap("동영상");
        EXPECT_EQ(driver.text("PlayTimeLabel"), "00:00");
        driver.stroke("PlaySlider", {Vec2(1, 0)});
        EXPECT_EQ(driver.text("PlayTimeLabel"), "00:03");
        EXPECT_FALSE(driver.get<VideoPlayer>("Film")->isPlaying());
    }
}

// Laid, and without a marker too, the heart's marker brings a heart with its chambers and great vessels, where a
// valentine's heart stood for it, and the vessels' marker a red artery and a blue vein with a net of capillaries
// between their feet, where a drop of blood stood for them.
TEST(Circulation, TheMarkersBringAHeartAndItsVessels) {
    for (const bool laid : {true, false}) {
        SCOPED_TRACE(laid ? "laid" : "without a marker");
        Driver driver;
        driver.launch("m220001023");
        laid ? driver.marker("Heart") : driver.tap("마커 없이 보기");
        driver.until("Model_Heart");
        const Shared<Model> heart = driver.get<SkinnedMeshRenderer>("Model_Heart")->model();
        ASSERT_TRUE(heart);
        EXPECT_EQ(heart->emoji, "🫀");

        laid ? (driver.marker("-"), driver.marker("Vessel")) : driver.tap("Btn_Free_Vessel");
        driver.until("Model_Vessel");
        const Shared<Model> model = driver.get<SkinnedMeshRenderer>("Model_Vessel")->model();
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->emoji.empty()) << model->emoji;
        const ModelPart *artery = marker_kit::partNamed(*model, "artery"),
                        *vein = marker_kit::partNamed(*model, "vein"),
                        *capillary = marker_kit::partNamed(*model, "capillary");
        ASSERT_TRUE(artery && vein && capillary && artery->to && vein->to);
        EXPECT_GT(artery->color.r, artery->color.b) << "the artery is red";
        EXPECT_GT(vein->color.b, vein->color.r) << "the vein is blue";
        EXPECT_GE(artery->size.x, vein->size.x) << "the artery's wall is the thicker";
        EXPECT_LT(capillary->size.x, vein->size.x / 3) << "the capillaries are fine";
        const float feet = std::min({artery->at.y, artery->to->y, vein->at.y, vein->to->y});
        EXPECT_LE(std::max(capillary->at.y, capillary->to->y), feet + 0.01f) << "they join the two feet";
    }
}

// Without a marker, the buttons that turn between the two models name them in words, where they showed a valentine's
// heart and a drop of blood that no longer stand for the models.
TEST(Circulation, TheButtonsWithoutAMarkerNameTheModels) {
    Driver driver;
    marker_kit::expectFreeButtonsInWords(driver, "m220001023",
                                         {{"Btn_Free_Vessel", "혈관 보기"}, {"Btn_Free_Heart", "심장 보기"}});
}

// The catalogue's preview of the vessels draws the red artery, the blue vein and the capillaries between them, where a
// drop of blood stood for them; that of the two circulations draws the heart between the lungs and the body with the
// blood's round to each, where the lungs alone stood for both.
TEST(Circulation, ThePreviewsDrawTheVesselsAndTheTwoCirculations) {
    Driver driver;
    expectDrawnPreviews(driver, "m220001023", 3, {{1, "동맥과 정맥과 모세 혈관"}, {2, "온몸 순환과 폐순환"}});
}

// The vessels' printed card draws what its model shows, where a drop of blood stood for them: the red artery and the
// blue vein.
TEST(Circulation, TheVesselsCardDrawsTheArteryAndTheVein) {
    Driver driver;
    driver.launch("m220001023");
    expectDrawnMarkerCard("m220001023", "Vessel", {Color::hex(0xc62f3a), Color::hex(0x3b5fa8)});
}

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(Circulation, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001023", "Heart", "Vessel");
}

// The page on the body's round draws a child with the heart in the chest, the red blood going out of it to the head,
// the arms and the legs and coming back blue, its words reading on every screen, where the emoji of a runner stood
// for it.
TEST(Circulation, TheBodysRoundPageDrawsTheBloodGoingOutAndBack) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("m220001023");
        const Shared<Texture> picture = marker_kit::expectDrawnFactsPicture(driver, 2, "온몸 순환");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name(), "body_round");
        int out = 0, back = 0;
        for (const Figure& figure : picture->draw) {
            if (figure.arrow.empty()) continue;
            out += figure.color == Color::hex(0xc62f3a);
            back += figure.color == Color::hex(0x3b5fa8);
        }
        EXPECT_GE(out, 3) << "red arrows out of the heart";
        EXPECT_GE(back, 3) << "blue arrows back to it";
    });
}

// Until the film plays, its poster draws the heart with the blood going out to the lungs and the body and coming back,
// where a drop of blood stood for the film.
TEST(Circulation, TheFilmsPosterDrawsTheBloodGoingRoundTheHeart) {
    Driver driver;
    driver.launch("m220001023");
    marker_kit::expectDrawnPoster(driver, "동영상", "Film",
                                  {Color::hex(0xc8463f), Color::hex(0x3b5fa8), Color::hex(0xc62f3a)});
}

}  // namespace vq::app::m220001023
