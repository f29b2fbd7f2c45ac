#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "lessons/e15/e151001005/video_lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e151001005 {
namespace {

class E151001005 : public VrMenuLessonTest {
protected:
    void enter(const String& mode) {
        VrMenuLessonTest::enter("e151001005", mode);
        driver.until("startbtn");
    }

    bool playing(int n) { return driver.get<VideoPlayer>(formatText("Video_{0}", n))->isPlaying(); }
    String narrating() {
        const Shared<AudioClip> clip = driver.get<AudioSource>("Lesson")->clip();
        return driver.get<AudioSource>("Lesson")->isPlaying() && clip ? clip->name() : "";
    }

    /// The introduction, up to the menu.
    void watchIntroduction() {
        driver.tap("startbtn");
        driver.wait(0.7f);
        driver.waitFor([&] { return playing(0); }, "the first video", 5);  // opening takes longer on a busy machine
        EXPECT_TRUE(driver.isVisible("sky360"));
        EXPECT_EQ(narrating(), "Narration0");
        driver.waitFor([&] { return playing(1); }, "the second video", 20);
        driver.wait(0.1f);
        EXPECT_EQ(narrating(), "Narration1");
        driver.until("Point_0", 30);
        EXPECT_TRUE(driver.isVisible("gotofirstbtn"));
        EXPECT_FALSE(driver.isVisible("backbtn"));
        driver.waitFor([&] { return narrating().empty(); }, "the end of the narration", 20);
    }
};

TEST_F(E151001005, ThePupilWatchesTheIntroductionAndEveryExperimentByGaze) {
    enter("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    watchIntroduction();

    driver.gaze("Point_1");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Point_1/Pointed"));
    EXPECT_FALSE(driver.isVisible("Point_1/Normal"));
    driver.wait(1.5f);
    driver.wait(1);
    EXPECT_TRUE(playing(4));
    EXPECT_TRUE(driver.isVisible("eggplane"));
    EXPECT_FALSE(driver.isVisible("menu"));
    EXPECT_EQ(narrating(), "Narration5");

    dwellOn("backbtn");
    EXPECT_FALSE(playing(4));
    EXPECT_TRUE(driver.isVisible("menu"));
    EXPECT_FALSE(driver.isVisible("eggplane"));

    dwellOn("Point_2");
    driver.wait(1);
    EXPECT_TRUE(playing(3));
    EXPECT_EQ(narrating(), "Narration6");
    driver.until("detailbtn", 20);
    EXPECT_TRUE(driver.isVisible("viewSky2"));
    dwellOn("detailbtn");
    EXPECT_TRUE(playing(5));
    EXPECT_TRUE(driver.isVisible("videoplane"));

    dwellOn("backbtn");
    dwellOn("Point_0");
    driver.wait(1);
    EXPECT_TRUE(playing(2));
    EXPECT_EQ(narrating(), "Narration4");

    dwellOn("ExitBtn");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

TEST_F(E151001005, OnTheScreenTapsChooseAndTheFirstButtonStartsAgain) {
    enter("3D로 보기");
    EXPECT_FALSE(Stereo::isActive());
    watchIntroduction();
    driver.tap("Point_3");
    driver.wait(1);
    EXPECT_TRUE(playing(5));
    EXPECT_TRUE(driver.isVisible("videoplane"));
    EXPECT_EQ(narrating(), "");

    driver.tap("gotofirstbtn");
    driver.wait(0.1f);
    EXPECT_FALSE(playing(5)) << "the first button stops the chosen video";
    driver.wait(0.7f);
    EXPECT_TRUE(playing(0));
    EXPECT_EQ(narrating(), "Narration0");
    EXPECT_FALSE(driver.isVisible("videoplane"));
    EXPECT_FALSE(driver.isVisible("gotofirstbtn"));
}

// Started again after an experiment, the first film shows on the room's 360 sky, where the last picture of the
// alum's film stood still there, its clock at its end, through the whole introduction.
TEST_F(E151001005, TheFirstButtonShowsTheFirstFilmAfterAnExperiment) {
    enter("3D로 보기");
    watchIntroduction();
    driver.tap("Point_2");
    driver.until("detailbtn", 20);
    driver.tap("backbtn");
    driver.tap("gotofirstbtn");
    driver.wait(0.7f);
    ASSERT_TRUE(playing(0));
    EXPECT_TRUE(driver.isVisible("sky360"));
    const auto onTheSky = [&](int n) {
        return driver.get<Renderer>("sky360")->material()->texture() ==
               driver.get<VideoPlayer>(formatText("Video_{0}", n))->texture();
    };
    EXPECT_TRUE(onTheSky(0)) << "another film stands on the sky";
    driver.waitFor([&] { return playing(1); }, "the second video", 20);
    EXPECT_TRUE(onTheSky(1)) << "another film stands on the sky";
}

// On a small tablet the menu's names read where the pupil stands, on the screen and in each eye of the viewer: in the
// viewer they stood 9 pixels high.
class E151001005OnASmallTablet : public E151001005, public testing::WithParamInterface<const char*> {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(E151001005OnASmallTablet, TheMenusNamesRead) {
    driver.checksLetterSizes = true;
    enter(GetParam());
    watchIntroduction();
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Point_1");
}

// At an experiment the way back to the menu and the way to the start read as the pupil looks down at each: the way
// back stood 10 pixels high in each eye of the viewer.
TEST_P(E151001005OnASmallTablet, TheWaysBackRead) {
    enter(GetParam());
    watchIntroduction();
    dwellOn("Point_1");
    driver.wait(1);
    for (const char* way : {"backbtn", "gotofirstbtn"}) {
        driver.gaze(way);
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(String(way) + "/Caption/Text")), ScreenCheck::smallestLetters) << way;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, E151001005OnASmallTablet, testing::Values("VR로 보기", "3D로 보기"));

// Each point of the menu holds its experiment's picture in the middle of its ball, where the salt and the notebook of
// the two outer points stood off the balls' outer sides.
TEST_F(E151001005, EachPointsPictureStandsOnItsBall) {
    enter("3D로 보기");
    watchIntroduction();
    Sight::lookAgain();
    for (int point = 0; point < 4; ++point) {
        const String name = formatText("Point_{0}", point);
        const Rect ball = *Sight::screenArea(*driver.find(name + "/Normal"));
        const Vec2 picture = Sight::screenArea(*driver.find(name + "/Icon"))->center();
        EXPECT_LT(std::abs(picture.x - ball.center().x), ball.width * 0.2f)
            << name << "'s picture at " << picture.x << ", its ball from " << ball.x << " to " << ball.max().x;
    }
}

namespace {

/// Where the room's name, painted on the menu's 360 picture, lies on the screen: what of the picture changes when the
/// name is painted far below the view instead, as the camera sees it.
Rect roomNameOnScreen(Driver& driver) {
    const Shared<Texture> room = driver.get<Renderer>("viewSky")->material()->texture();
    PictureStandIn below = *room;
    below.captionPitch = -80;
    const Bitmap with = room->paint(), without = below.paint();
    float left = 180, right = -180, bottom = 90, top = -90;
    for (int y = 0; y < with.height(); ++y) {
        const float pitch = (y + 0.5f) / with.height() * 180 - 90;
        if (pitch < -60) continue;  // where the name went
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            const float yaw = ((x + 0.5f) / with.width() - 0.5f) * 360;
            left = std::min(left, yaw), right = std::max(right, yaw);
            bottom = std::min(bottom, pitch), top = std::max(top, pitch);
        }
    }
    const Camera& camera = *driver.get<Camera>("ARCamera");
    const auto seen = [&](float yaw, float pitch) {
        const float y = toRadians(yaw), p = toRadians(pitch);
        const Vec3 way(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
        const Vec3 point = camera.worldToScreen(camera.node().position() + way * 10);
        return Vec2(point.x, point.y);
    };
    Vec2 low(infinity, infinity), high(-infinity, -infinity);
    for (const Vec2 corner : {seen(left, bottom), seen(left, top), seen(right, bottom), seen(right, top)}) {
        low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return Rect::between(low, high);
}

}  // namespace

// The science room's name over the menu reads whole, where the names of the two middle experiments lay over its ends.
TEST_F(E151001005, TheRoomsNameStandsClearOfTheExperimentsNames) {
    enter("3D로 보기");
    watchIntroduction();
    Sight::lookAgain();
    const Rect name = roomNameOnScreen(driver);
    for (int point = 0; point < 4; ++point) {
        const Rect words = *Sight::screenArea(*driver.find(formatText("Point_{0}/Label/Name", point)));
        EXPECT_FALSE(words.overlaps(name)) << point << ": from " << words.x << " to " << words.max().x
                                           << ", the room's name from " << name.x << " to " << name.max().x;
    }
}

// The way to the detailed film, which stays while it plays, stands in the row of ways below the view, where it lay on
// the film's caption.
TEST_F(E151001005, TheWayToTheDetailLeavesItsFilmClear) {
    enter("3D로 보기");
    watchIntroduction();
    driver.tap("Point_2");
    driver.until("detailbtn", 30);
    driver.tap("detailbtn");
    driver.wait(1);
    ASSERT_TRUE(playing(5));
    Sight::lookAgain();
    const Rect film = *Sight::screenArea(*driver.find("videoplane")),
               way = *Sight::screenArea(*driver.find("detailbtn"));
    EXPECT_FALSE(film.overlaps(way)) << "the film from " << film.y << " to " << film.max().y << ", the way from "
                                     << way.y << " to " << way.max().y;
}

TEST(E151001005Points, AClickShowsTheNormalLookAtOnce) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}}");
    const Ref<Node> node = Node::create("Point");
    node->setPosition({0, 0, 3});
    for (const char* look : {"Pointed", "Normal"}) Node::create(look, node);
    node->add<PointController>();
    driver.step();
    const auto point = driver.get<PointController>("Point");
    const auto shown = [&] { return formatText("{0} {1}", node->child(0)->active(), node->child(1)->active()); };
    EXPECT_EQ(shown(), "False True");
    point->Over();
    point->Over();
    EXPECT_EQ(shown(), "True False");
    point->Click();
    EXPECT_EQ(shown(), "False True");
}

}  // namespace
}  // namespace vq::app::e151001005
