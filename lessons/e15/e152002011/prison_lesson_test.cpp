#include <gtest/gtest.h>

#include "engine/media/audio_source.h"
#include "lessons/e15/e152002011/prison_lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002011 {
namespace {

/// Launches the lesson and, once its introduction has handed over to the marker search, lays the prison's card and
/// waits for its content.
void openThePrisonsContent(Driver& driver) {
    driver.launch("e152002011");
    driver.until("Btn_Quit");
    driver.untilHidden("ImgBtnPanel");
    driver.marker("Prison");
    driver.until("ShowVideoButton", 60);
}

/// With a content found, its marker taken away and the help asked for, on to the hint for the next marker that the
/// help ends on.
void toTheHintThatTheHelpLeaves(Driver& driver) {
    driver.wait(3.5f);
    driver.marker("-");
    driver.tap("Btn_StartHelp");
    driver.until("StartPicture");
    driver.untilHidden("StartPicture", 30);
    driver.until("HintWindow");
}

class PrisonLesson : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002011");
        driver.until("Btn_Quit");
        // The introduction ends by handing over to the marker search.
        driver.untilHidden("ImgBtnPanel");
    }

    String narration() { return driver.text("StoryNarrationText"); }
    String popup() { return driver.text("MarkerPopupText"); }
    float alphaOf(const String& control) { return driver.get<Image>(control)->color.a; }
    bool overlap(const String& a, const String& b) {
        const auto one = UiRect::of(*driver.find(a)).worldCorners();
        const auto two = UiRect::of(*driver.find(b)).worldCorners();
        return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
    }
    void closeContent() {
        driver.marker("-");
        driver.tap("Btn_CloseContent");
        driver.wait(0.5f);
    }

    Driver driver;
};

// A card laid while the introduction tells opens its story only as the introduction hands over to the marker search,
// and then at once: opened at the card, its narration came in the band among the introduction's lines, each voice over
// the other.
TEST(PrisonLessonIntro, ACardLaidDuringTheIntroductionTellsOnlyOnceTheIntroductionEnds) {
    Driver driver;
    driver.launch("e152002011");
    driver.until("StoryPicture", 10);
    driver.marker("Prison");
    const List<String> intro = {
        "서대문 형무소는 1908년에 문을 연 감옥이에요. 일제 강점기에 많은 독립운동가가 이곳에 갇혀 고통을 받았어요.",
        "형무소 지도 마커와 인물 마커를 카메라로 비추어 서대문 형무소의 역사를 알아보세요."};
    for (int check = 0; check < 200 && driver.isVisible("ImgBtnPanel"); ++check) {
        const String line = driver.text("StoryNarration");
        EXPECT_TRUE(line.empty() || intro.contains(line)) << line;
        EXPECT_FALSE(driver.isVisible("SeoButton"));
        driver.wait(0.25f);
    }
    driver.until("SeoButton", 2);
    driver.waitFor(
        [&] {
            return driver.text("StoryNarration") == "단추를 눌러 형무소의 시설을 둘러보거나 360도 영상을 살펴보세요.";
        },
        "the prison's narration", 2);
    EXPECT_FALSE(driver.get<AudioSource>("StoryRun")->isPlaying()) << "the introduction still tells";
}

// No card is asked for while the introduction tells, which opens none: the marker hint comes as it hands over to the
// marker search, where its frame stood round the introduction's pictures from the start, the title on the frame's edge.
TEST(PrisonLessonIntro, TheMarkerHintComesOnlyAsTheIntroductionEnds) {
    Driver driver;
    driver.launch("e152002011");
    driver.until("Btn_Quit");
    driver.until("StoryPicture", 10);
    while (driver.isVisible("ImgBtnPanel")) {
        EXPECT_FALSE(driver.isVisible("HintGroup/MarkerGuide")) << "the marker hint round the introduction";
        driver.wait(0.5f);
    }
    driver.until("HintGroup/MarkerGuide", 5);
}

// The help asked for as the introduction tells its last: the introduction's end leaves the marker hint to the help's
// end, as brought in at once it lay under the help's picture with its words hidden.
TEST(PrisonLessonIntro, TheHelpAskedForDuringTheIntroductionKeepsTheHintUntilItEnds) {
    Driver driver;
    driver.launch("e152002011");
    driver.until("StoryPicture", 10);
    driver.wait(10);
    ASSERT_TRUE(driver.isVisible("ImgBtnPanel")) << "the introduction still tells";
    driver.tap("Btn_StartHelp");
    driver.until("StartPicture");
    driver.untilHidden("ImgBtnPanel", 30);
    ASSERT_TRUE(driver.isVisible("StartPicture")) << "the help still tells as the introduction ends";
    while (driver.isVisible("StartPicture")) {
        EXPECT_FALSE(driver.isVisible("HintGroup/HintWindow") || driver.isVisible("HintGroup/MarkerGuide"))
            << "the marker hint under the help's picture";
        driver.wait(0.5f);
    }
    driver.until("HintWindow", 5);
}

// A person's first line taken away as its band comes, by the content closed, takes the band away with it, which stayed
// empty along the foot of the screen.
TEST_F(PrisonLesson, ALineTakenAwayAsItsBandComesLeavesNoEmptyBand) {
    driver.marker("Person");
    driver.until("Btn_Dorvo");
    driver.wait(3.5f);
    driver.tap("Btn_Dorvo");
    const Ref<Text> line = driver.get<Text>("StoryNarrationText");
    driver.waitFor([&] { return !line->text().empty(); }, "Dorvo's first line", 5);
    closeContent();
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("StoryNarration"));
}

// The prison story played again, after the content was closed on an open map, puts that map away under its controls.
TEST_F(PrisonLesson, ThePrisonStoryPlayedAgainPutsAwayTheMapLeftOpen) {
    driver.marker("Prison");
    driver.until("SeoButton", 60);
    driver.tap("SeoButton");
    driver.until("InfoMapPanel");
    closeContent();
    driver.marker("Prison");
    driver.until("SeoButton", 60);
    EXPECT_FALSE(driver.isVisible("InfoMapPanel"));
    driver.tap("SeoButton");
    driver.until("Btn_LeaveMap", 60);
}

// The map opened while the video's close still leads back drops that way back, whose controls came over the map.
TEST_F(PrisonLesson, TheMapOpenedAsTheVideoClosesKeepsItsControlsAway) {
    driver.marker("Prison");
    driver.until("ShowVideoButton", 60);
    driver.tap("ShowVideoButton");
    driver.wait(2);
    driver.tap("Btn_CloseVideo");
    driver.wait(0.2f);
    driver.tap("SeoButton");
    driver.until("InfoMapPanel");
    driver.wait(1.5f);
    for (const char* control : {"SeoButton", "ShowMapButton", "ShowVideoButton"})
        EXPECT_FALSE(driver.isVisible(control)) << control;
}

// A person's story goes on when the prison marker comes; a prison map then opened ends it, told to its end: its scene
// controls go with it, and the map stands alone.
TEST_F(PrisonLesson, APrisonMapOpenedAfterAPersonsScenesTakesTheirControlsAway) {
    const std::pair<const char*, const char*> maps[] = {{"SeoButton", "Btn_LeaveMap"},
                                                        {"ShowMapButton", "Btn_CloseAreaMap"}};
    for (const auto& [opener, closer] : maps) {
        driver.marker("Person");
        driver.until("Btn_Dorvo");
        driver.wait(3.5f);
        driver.tap("Btn_Dorvo");
        driver.until("Btn_NextScene", 30);
        driver.tap("Btn_NextScene");
        driver.until("Btn_SceneSelect", 30);
        closeContent();
        driver.marker("Prison");
        driver.until(opener, 60);
        driver.tap(opener);
        driver.until(closer, 60);
        EXPECT_FALSE(driver.isVisible("Btn_FirstScene") || driver.isVisible("Btn_SceneSelect"));
        driver.tap(closer);
        driver.until(opener, 5);
        closeContent();
    }
}

// With both cards laid, one story tells at a time: a person's story, started beside a prison map left open, puts the
// map away with its picture and narration, and the prison's buttons come back; a prison map opened while Serrin tells
// ends her story, whose lines at the top stood over the map's at the foot.
TEST_F(PrisonLesson, WithBothMarkersOneStoryTellsAtATime) {
    struct Case {
        const char *opener, *place, *picture, *person;
    };
    for (const auto& [opener, place, picture, person] :
         {Case{"SeoButton", "Btn_Facility_5", "FacilitySlide", "Btn_Dorvo"},
          Case{"ShowMapButton", "AreaButtons/0", "AreaSlide", "Btn_Serrin"}}) {
        SCOPED_TRACE(opener);
        driver.marker("Prison");
        driver.until(opener, 60);
        driver.tap(opener);
        driver.until(place, 60);
        driver.tap(place);
        driver.until(picture, 5);
        closeContent();
        driver.marker("Person");
        driver.until(person, 60);
        driver.wait(3.5f);
        driver.tap(person);
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible(picture));
        EXPECT_FALSE(driver.isVisible("InfoMapPanel") || driver.isVisible("AreaMapPanel"));
        EXPECT_NE(narration(), "서대문 형무소 안내 지도예요. 알고 싶은 시설을 눌러 사진과 설명을 살펴보세요.");
        for (const char* control : {"SeoButton", "ShowMapButton", "ShowVideoButton"})
            EXPECT_TRUE(driver.isVisible(control)) << control;
        closeContent();
    }

    // Serrin, started last, still tells when the prison marker comes.
    driver.waitFor([&] { return popup().starts_with("1919년"); }, "Serrin's first line");
    driver.marker("Prison");
    driver.until("SeoButton", 60);
    driver.wait(3.5f);
    ASSERT_TRUE(driver.find("SerrinStory")->active());
    driver.tap("SeoButton");
    driver.waitFor([&] { return narration().starts_with("서대문 형무소 안내 지도예요."); }, "the map narration");
    driver.wait(8);
    EXPECT_FALSE(driver.isVisible("MarkerPopup")) << popup();
    EXPECT_FALSE(driver.find("SerrinStory")->active());
}

// A prison map opened while the help still tells cuts the help short, and gives back the markers that it kept off;
// the help asked for again puts the map away, whose pictures it would tell over.
TEST_F(PrisonLesson, AMapOpenedDuringTheHelpGivesTheMarkersBack) {
    driver.marker("Prison");
    driver.until("ShowMapButton", 60);
    driver.wait(3.5f);
    driver.marker("-");
    driver.tap("Btn_StartHelp");
    driver.until("StartPicture");
    driver.tap("ShowMapButton");
    driver.until("AreaMapPanel");
    EXPECT_FALSE(driver.isVisible("StartPicture"));
    for (const char* marker : {"Prison", "Person"}) EXPECT_TRUE(driver.get<ImageTarget>(marker)->enabled()) << marker;

    driver.tap("Btn_StartHelp");
    driver.until("StartPicture");
    EXPECT_FALSE(driver.isVisible("AreaMapPanel"));
    EXPECT_TRUE(driver.isVisible("ShowMapButton"));
}

// The prison's buttons stay when the person marker comes, beside Serrin's story and its arrows.
TEST_F(PrisonLesson, SerrinsArrowsComeClearOfThePrisonsButtons) {
    driver.marker("Prison");
    driver.until("ShowVideoButton", 60);
    closeContent();
    driver.marker("Person");
    driver.until("Btn_Serrin");
    driver.wait(3.5f);
    driver.tap("Btn_Serrin");
    driver.until("Btn_Right", 90);
    EXPECT_TRUE(driver.isVisible("ShowVideoButton"));
    driver.tap("Btn_Right");
    driver.until("Btn_Left", 5);
}

// The help asked for beside a content kept open without its marker ends on the hint for the next marker, which stays
// while the content does: Serrin's arrows, which come at the end of her story's first part, stand clear of it.
TEST_F(PrisonLesson, SerrinsArrowsComeClearOfTheHintThatTheHelpLeaves) {
    driver.marker("Person");
    driver.until("Btn_Serrin");
    toTheHintThatTheHelpLeaves(driver);
    driver.tap("Btn_Serrin");
    driver.until("Btn_Right", 90);
    EXPECT_TRUE(driver.isVisible("HintWindow"));
    driver.tap("Btn_Right");
    driver.until("Btn_Left", 60);
}

// The same hint beside the prison's content kept open stands between the prison's buttons and the people's, from 4:3
// to 21:9: on a wide screen it lay under the video button.
TEST(PrisonLessonScreens, TheHintThatTheHelpLeavesStandsClearOfThePrisonsButtons) {
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2520, 1080}}) {
        const String where = formatText("{0}x{1}", width, height);
        ScreenSize screen(width, height);
        Driver driver;
        openThePrisonsContent(driver);
        toTheHintThatTheHelpLeaves(driver);
        EXPECT_NO_THROW(driver.wait(1)) << where;
        ASSERT_TRUE(driver.isVisible("ShowVideoButton")) << where;
        EXPECT_NO_THROW(driver.checkScreen()) << where;
    }
}

// With the prison card taken away the prison stands upright, whole on the screen and clear of its buttons, from 4:3
// to 21:9: it lay tipped towards the pupil, grown past every edge of the screen, its cell blocks standing on end.
TEST(PrisonLessonScreens, WithoutItsCardThePrisonStandsWholeBesideItsButtons) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openThePrisonsContent(driver);
        driver.marker("-");
        driver.wait(3);
        const Rect prison = *Sight::screenArea(*driver.find("PrisonModel"));
        EXPECT_EQ(Rect(0, 0, width, height).intersection(prison), prison) << "the prison whole on the screen";
        EXPECT_FALSE(prison.overlaps(*Sight::screenArea(*driver.find("PrisonButtons"))));
        const Rect tower = *Sight::screenArea(*driver.find("Tower"));
        EXPECT_GT(tower.height, 2 * tower.width) << "the watchtower stands";
    });
}

// The help's picture, asked for beside the prison's content kept open, stands between the prison's buttons and the
// people's, from 4:3 to 21:9: it lay over the left ends of the prison's buttons.
TEST(PrisonLessonScreens, TheHelpsPictureLeavesThePrisonsButtonsUncovered) {
    onEachScreen({{2732, 2048}, {1440, 900}, {1280, 720}, {2520, 1080}}, [](Driver& driver, int, int) {
        openThePrisonsContent(driver);
        driver.wait(3.5f);
        driver.marker("-");
        driver.tap("Btn_StartHelp");
        driver.until("StartPicture");
        const Rect help = *Sight::screenArea(*driver.find("StartPanel"));
        for (const char* button : {"SeoButton", "ShowMapButton", "ShowVideoButton", "Btn_StartHelp"}) {
            ASSERT_TRUE(driver.isVisible(button)) << button;
            const Rect both = help.intersection(*Sight::screenArea(*driver.find(button)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << button;
        }
    });
}

// On the prison's guide map each facility's name stands within its own place on the map, a long name on two lines,
// where "통곡의 미루나무" ran past its place to the panel's edge and against its neighbour's name.
TEST(PrisonLessonScreens, EachFacilitysNameStandsWithinItsPlaceOnTheMap) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e152002011");
        driver.until("Btn_Quit");
        driver.untilHidden("ImgBtnPanel");
        driver.marker("Prison");
        driver.until("SeoButton", 60);
        driver.tap("SeoButton");
        driver.until("Btn_LeaveMap", 60);
        for (const Ref<Node>& place : driver.find("FacilityButtons")->children()) {
            const auto area = UiRect::of(*place).worldCorners();
            const auto name = UiRect::of(*place->find("Caption")).worldCorners();
            EXPECT_GE(name[0].x, area[0].x - 0.5f) << place->name();
            EXPECT_LE(name[2].x, area[2].x + 0.5f) << place->name();
        }
    });
}

TEST_F(PrisonLesson, ThePrisonMarkerLeadsThroughTheMapItsFacilitiesAndTheVideo) {
    driver.marker("Prison");
    driver.until("SeoButton");
    EXPECT_EQ(popup(), "서대문 형무소 지도");
    driver.waitFor([&] { return narration() == "단추를 눌러 형무소의 시설을 둘러보거나 360도 영상을 살펴보세요."; },
                   "the prison narration");

    driver.tap("SeoButton");
    driver.until("InfoMapPanel");
    EXPECT_FALSE(driver.isVisible("SeoButton"));
    driver.waitFor([&] { return narration().starts_with("서대문 형무소 안내 지도예요."); }, "the map narration");
    driver.until("Btn_LeaveMap");
    EXPECT_TRUE(driver.isVisible("FacilityButtons"));

    // The poplar's slide shows its picture while its narration plays, as every facility's does; it dims like the rest.
    driver.tap("Btn_Facility_9");
    driver.until("FacilitySlide");
    ASSERT_TRUE(driver.get<Image>("FacilitySlide")->sprite()) << "the poplar's slide stands blank";
    EXPECT_EQ(driver.get<Image>("FacilitySlide")->sprite()->name(), "Facility_9_0");
    EXPECT_FALSE(driver.isVisible("Btn_LeaveMap"));
    driver.untilHidden("FacilitySlide");
    driver.until("Btn_LeaveMap");
    EXPECT_NEAR(alphaOf("Btn_Facility_9"), 127 / 255.f, 1e-3);
    EXPECT_EQ(alphaOf("Btn_Facility_0"), 1);

    driver.tap("Btn_Facility_5");
    driver.until("FacilitySlide");
    const auto slide = driver.get<Image>("FacilitySlide");
    EXPECT_EQ(slide->sprite()->name(), "Facility_5_0");
    driver.waitFor([&] { return slide->sprite()->name() == "Facility_5_2"; }, "the last picture of the cells");
    driver.until("Btn_LeaveMap");

    driver.tap("Btn_LeaveMap");
    driver.until("ShowVideoButton");
    EXPECT_FALSE(driver.isVisible("InfoMapPanel"));

    driver.tap("ShowVideoButton");
    driver.until("VideoPanel");
    const auto player = driver.get<PlaylistPlayer>("VideoSphere");
    driver.waitFor([&] { return player->isPlaying() || !player->error().empty(); }, "the video");
    ASSERT_EQ(player->error(), "") << player->url();
    driver.until("Btn_Replay", 60);
    driver.tap("Btn_CloseVideo");
    driver.untilHidden("VideoPanel");
    EXPECT_FALSE(player->isPlaying());
    driver.until("SeoButton");

    // Opened again, the prison sequence forgets the facilities already seen.
    driver.tap("Btn_Home");
    driver.wait(0.5f);
    EXPECT_EQ(alphaOf("Btn_Facility_9"), 1);
}

// The 360 video plays on a sphere round a camera that the device turns, its front ahead as it opens, its view across
// the screen at the screen's own shape: the whole panorama lay flattened across the screen, and turning the device
// changed nothing of it.
TEST(PrisonLessonScreens, TurningTheDeviceTurnsTheViewOfTheVideo) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openThePrisonsContent(driver);
        driver.turn(50, 0);  // the pupil has turned aside over the desk
        driver.tap("ShowVideoButton");
        driver.until("VideoPanel");
        const auto player = driver.get<PlaylistPlayer>("VideoSphere");
        driver.waitFor([&] { return player->isPlaying(); }, "the video");
        ASSERT_TRUE(driver.isVisible("VideoSphere")) << Sight::whyHidden(*driver.find("VideoSphere"));
        const Camera& camera = *driver.get<Camera>("VideoCamera");
        ASSERT_TRUE(camera.targetTexture);
        EXPECT_EQ(driver.get<RawImage>("VideoImage")->texture.pointer(),
                  static_cast<Texture*>(camera.targetTexture.pointer()))
            << "the panel shows its view";
        EXPECT_EQ(camera.targetTexture->resolution(), Vec2(float(width), float(height))) << "at the screen's shape";
        EXPECT_LT(distance(camera.node().position(), driver.find("VideoSphere")->position()), 0.5f)
            << "in the sphere's middle";

        const auto ahead = [&] { return camera.node().rotation() * Vec3::forward; };
        const auto yaw = [](Vec3 way) { return toDegrees(std::atan2(way.x, way.z)); };
        const Vec3 before = ahead();
        EXPECT_NEAR(yaw(before), 0, 3) << "the video opens with its front where the device faces";
        driver.turn(40, 0);
        driver.wait(0.2f);
        EXPECT_NEAR(deltaAngle(yaw(before), yaw(ahead())), 40, 3) << "the view turns right with the device";
        driver.turn(0, 30);
        driver.wait(0.2f);
        EXPECT_GT(ahead().y, before.y + 0.3f) << "and up";
        EXPECT_TRUE(driver.isVisible("Btn_CloseVideo"));
        driver.tap("Btn_CloseVideo");
        driver.untilHidden("VideoPanel");
        EXPECT_FALSE(driver.find("VideoView")->activeInHierarchy()) << "the sphere goes with the panel";
    });
}

// The watchtower's button and its slide show a drawn watchtower, a lookout under its roof on a brick shaft, where they
// showed the emoji of a city's broadcasting tower.
TEST_F(PrisonLesson, TheWatchtowerShowsAWatchtower) {
    driver.marker("Prison");
    driver.until("SeoButton");
    driver.tap("SeoButton");
    driver.until("Btn_LeaveMap", 60);
    const Shared<Texture> icon = driver.get<Image>("Btn_Facility_2")->sprite();
    EXPECT_EQ(icon->emoji, "");
    EXPECT_FALSE(icon->draw.empty());
    driver.tap("Btn_Facility_2");
    driver.until("FacilitySlide");
    const Shared<Texture> slide = driver.get<Image>("FacilitySlide")->sprite();
    EXPECT_EQ(slide->emoji, "");
    EXPECT_FALSE(slide->over.empty());
    EXPECT_EQ(slide->caption, "망루 1");
}

// An area of the photo map shows its pictures in the map's place while its narration plays, then the map returns.
TEST_F(PrisonLesson, AnAreaOfThePhotoMapShowsItsSlidesWhileItIsTold) {
    driver.marker("Prison");
    driver.until("ShowMapButton", 60);
    driver.tap("ShowMapButton");
    driver.until("AreaMapPanel");
    driver.tap("AreaButtons/0");
    driver.until("AreaSlide", 2);
    EXPECT_FALSE(driver.isVisible("AreaMapPanel"));
    const auto slide = driver.get<Image>("AreaSlide");
    ASSERT_TRUE(slide->sprite());
    EXPECT_EQ(slide->sprite()->name().substr(0, 9), "Facility_");
    driver.until("AreaMapPanel", 60);
    EXPECT_FALSE(driver.isVisible("AreaSlide"));
}

TEST_F(PrisonLesson, TheStartNarrationsKeepTheMarkersOffUntilTheyEnd) {
    driver.tap("Btn_StartHelp");
    driver.until("StartPicture");
    driver.waitFor([&] { return popup() == "형무소 지도 마커를 비추면 형무소의 시설과 360도 영상을 볼 수 있어요."; },
                   "the first start narration");
    EXPECT_FALSE(driver.isVisible("HintGroup"));
    EXPECT_FALSE(driver.get<ImageTarget>("Prison")->enabled());
    driver.waitFor([&] { return popup() == "형무소의 사람들 마커를 비추면 독립운동가들의 이야기를 들을 수 있어요."; },
                   "the second start narration");
    driver.untilHidden("StartPicture", 30);
    EXPECT_TRUE(driver.get<ImageTarget>("Person")->enabled());
    driver.marker("Person");
    driver.until("Btn_Serrin");
}

// As Serrin's story tells, her button goes and the other people's stay where the pupil saw them, where they moved up
// into its place.
TEST_F(PrisonLesson, TheOtherPeoplesButtonsStayWhileSerrinsStoryTells) {
    driver.marker("Person");
    driver.until("Btn_Serrin");
    driver.wait(3.5f);
    const auto dorvo = UiRect::of(*driver.find("Btn_Dorvo")).worldCorners(),
               brelka = UiRect::of(*driver.find("Btn_Brelka")).worldCorners();
    driver.tap("Btn_Serrin");
    driver.until("SerrinStory");
    driver.wait(1);
    ASSERT_FALSE(driver.isVisible("Btn_Serrin"));
    EXPECT_EQ(UiRect::of(*driver.find("Btn_Dorvo")).worldCorners(), dorvo);
    EXPECT_EQ(UiRect::of(*driver.find("Btn_Brelka")).worldCorners(), brelka);
}

// The people stand in their cell with the card laid and taken away, their heads above their bodies: with the card
// taken away the cell and its people lay toppled towards the pupil, heads down and the bars hanging from the floor.
TEST_F(PrisonLesson, ThePeopleStandInTheirCellWithTheCardLaidAndTakenAway) {
    const auto expectStanding = [&](const String& figure) {
        const Rect head = *Sight::screenArea(*driver.find(figure + "/Head"));
        const Rect body = *Sight::screenArea(*driver.find(figure + "/Body"));
        EXPECT_GT(head.center().y, body.center().y) << figure << "'s head above its body";
    };
    driver.marker("Person");
    driver.until("Btn_Serrin");
    driver.wait(3.5f);
    for (const auto& [button, figure] : {std::pair("Btn_Serrin", "Serrin"), std::pair("Btn_Dorvo", "DorvoFigure")}) {
        SCOPED_TRACE(figure);
        driver.marker("Person");
        driver.tap(button);
        driver.until(figure);
        driver.wait(1);
        expectStanding(figure);
        driver.marker("-");
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible(figure));
        expectStanding(figure);
    }
}

TEST_F(PrisonLesson, SerrinsStoryMovesBetweenItsTwoPartsAndThePeopleTakeTurns) {
    driver.marker("Person");
    driver.until("Btn_Serrin");
    EXPECT_EQ(popup(), "서대문 형무소의 사람들");
    driver.wait(3.5f);

    driver.tap("Btn_Serrin");
    driver.until("SerrinStory");
    EXPECT_FALSE(driver.isVisible("Btn_Serrin"));
    driver.waitFor([&] { return popup() == "1919년 3월, 세린은 친구들과 함께 거리에서 독립 만세를 외쳤어요."; },
                   "the first narration");
    const auto serrin = driver.get<Animator>("Serrin");
    EXPECT_TRUE(serrin->state().isName("act01"));
    driver.waitFor([&] { return serrin->state().isName("act02"); }, "Serrin's raised hands");

    // The right control comes at the end of the first part; the police stay until the second part's second step.
    driver.until("Btn_Right", 90);
    EXPECT_TRUE(serrin->state().isName("act03"));
    driver.tap("Btn_Right");
    driver.waitFor([&] { return popup() == "시간이 흘러 1945년 8월 15일, 우리나라는 마침내 광복을 맞았어요."; },
                   "the second part");
    EXPECT_TRUE(driver.isVisible("Police_0"));
    EXPECT_FALSE(driver.isVisible("Btn_Right"));
    EXPECT_TRUE(driver.isVisible("Btn_Left"));
    driver.waitFor([&] { return !driver.isVisible("Police_0"); }, "the police leaving");
    EXPECT_EQ(popup(), "감옥 문이 열리고, 독립을 위해 싸운 사람들은 자유를 되찾았어요.");
    driver.waitFor([&] { return serrin->state().isName("act01"); }, "the end of the second part", 60);

    driver.tap("Btn_Left");
    driver.waitFor([&] { return popup() == "1919년 3월, 세린은 친구들과 함께 거리에서 독립 만세를 외쳤어요."; },
                   "the first part again");
    EXPECT_TRUE(driver.isVisible("Police_0"));
}

TEST_F(PrisonLesson, EachPersonSequencePlaysItsTwoScenesInTurnAndLeadsBack) {
    // The prison's controls stay when its marker gives way to the person marker.
    driver.marker("Prison");
    driver.until("ShowVideoButton");
    closeContent();
    driver.marker("Person");
    driver.until("Btn_Dorvo");
    driver.wait(3.5f);
    driver.tap("Btn_Dorvo");
    driver.until("DorvoFigure");
    driver.waitFor([&] { return narration() == "도르보는 독립 신문을 만들어 사람들에게 몰래 나누어 주었어요."; },
                   "the first subtitle");
    driver.until("Btn_NextScene", 30);
    EXPECT_FALSE(driver.isVisible("Btn_SceneSelect"));
    const auto director = driver.get<Director>("DorvoSequence");
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(director->speed, 0);

    driver.tap("Btn_NextScene");
    driver.waitFor([&] { return narration() == "붙잡힌 도르보는 옥사의 좁은 감방에 갇혔어요."; }, "the second scene");
    EXPECT_FALSE(driver.isVisible("Btn_NextScene"));
    driver.until("Btn_FirstScene", 30);
    driver.until("Btn_SceneSelect");
    for (const char* control : {"Btn_FirstScene", "Btn_SceneSelect"})
        for (const char* other : {"Btn_Serrin", "Btn_Dorvo", "Btn_Brelka", "SeoButton", "ShowMapButton",
                                  "ShowVideoButton", "StoryNarration"}) {
            ASSERT_TRUE(driver.isVisible(other)) << other;
            EXPECT_FALSE(overlap(control, other)) << control << " lies over " << other;
        }

    // The two scenes alternate.
    driver.tap("Btn_FirstScene");
    driver.waitFor([&] { return narration() == "도르보는 독립 신문을 만들어 사람들에게 몰래 나누어 주었어요."; },
                   "the first scene again");
    driver.until("Btn_NextScene", 30);

    driver.tap("Btn_Brelka");
    driver.until("BrelkaFigure");
    EXPECT_FALSE(driver.isVisible("DorvoFigure"));
    EXPECT_FALSE(driver.isVisible("Btn_NextScene"));
    driver.until("Btn_NextScene", 30);
    driver.tap("Btn_NextScene");
    driver.until("Btn_SceneSelect", 30);
    driver.tap("Btn_SceneSelect");
    driver.untilHidden("BrelkaFigure");
    EXPECT_FALSE(driver.isVisible("Btn_FirstScene"));

    // A timeline that asks for one subtitle too many gets none.
    const auto subtitles = driver.get<SubtitleManager>("BrelkaSubtitles_1");
    subtitles->subtitleNum = subtitles->subtitleList.size();
    const String shown = narration();
    subtitles->SubtitleChange();
    EXPECT_EQ(narration(), shown);
}

// A prison map or the video opened while a person's scene still tells ends that person's story, as it does Serrin's:
// the person's next line came in the band at the foot over the map's narration, or beside the photo map.
TEST_F(PrisonLesson, APrisonMapOpenedWhileAPersonTellsEndsTheirStory) {
    driver.marker("Prison");
    driver.until("ShowVideoButton", 60);
    closeContent();
    driver.marker("Person");
    driver.until("Btn_Dorvo");
    driver.wait(3.5f);
    struct Case {
        const char *person, *figure, *subtitles, *opener, *closer;
    };
    for (const auto& [person, figure, subtitles, opener, closer] :
         {Case{"Btn_Dorvo", "DorvoFigure", "DorvoSubtitles_0", "SeoButton", "Btn_LeaveMap"},
          Case{"Btn_Brelka", "BrelkaFigure", "BrelkaSubtitles_0", "ShowMapButton", "Btn_CloseAreaMap"},
          Case{"Btn_Dorvo", "DorvoFigure", "DorvoSubtitles_0", "ShowVideoButton", "Btn_CloseVideo"}}) {
        SCOPED_TRACE(String(person) + ", " + opener);
        driver.tap(person);
        driver.until(figure);
        const List<String> lines = driver.get<SubtitleManager>(subtitles)->subtitleList;
        driver.waitFor([&] { return narration() == lines[0]; }, "the first line");
        driver.tap(opener);
        driver.wait(5);  // past the time of the scene's next line
        EXPECT_FALSE(driver.find(figure)->activeInHierarchy());
        EXPECT_FALSE(lines.contains(narration())) << narration();
        if (String(opener) == "SeoButton")
            EXPECT_TRUE(narration().starts_with("서대문 형무소 안내 지도예요.")) << "the map's narration";
        driver.until(closer, 60);
        driver.tap(closer);
        driver.until(opener, 5);
    }
}

// A prison button tapped as the marker's popup comes in takes the popup away with the rest: tapped in the popup's
// fade, the popup stayed over the map for good.
TEST_F(PrisonLesson, AMapOpenedAsTheMarkersPopupComesInTakesThePopupAway) {
    const Ref<CanvasGroup> popup = driver.get<CanvasGroup>("MarkerPopup");
    for (const auto& [opener, map] :
         {std::pair{"SeoButton", "InfoMapPanel"}, std::pair{"ShowMapButton", "AreaMapPanel"}}) {
        SCOPED_TRACE(opener);
        driver.marker("Prison");
        driver.waitFor([&] { return popup->alpha() > 0 && driver.isVisible(opener); }, "the popup coming in", 60);
        ASSERT_LT(popup->alpha(), 1);
        driver.tap(opener);
        driver.until(map, 5);
        driver.wait(4);
        EXPECT_FALSE(driver.isVisible("MarkerPopup"));
        closeContent();
    }
}

}  // namespace
}  // namespace vq::app::e152002011
