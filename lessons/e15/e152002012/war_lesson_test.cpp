#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "lessons/e15/e152002012/war_lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/held_video.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002012 {
namespace {

/// Whether the map of a marker's story shows land under the place, rather than sea: the map's picture spans the
/// sea's square, north up, with its bottom row first.
bool onLand(Driver& driver, int story, const String& place) {
    const String s = std::to_string(story);
    const Vec3 at = driver.find("Root_" + s)->toLocalPoint(driver.find(place)->position());
    const Shared<Texture> map = driver.get<MeshRenderer>("Sea_" + s)->material()->texture();
    const Color under = map->pixel(int((at.x + 4.5f) / 9 * map->width()), int((at.z + 4.5f) / 9 * map->height()));
    return under.g > under.b;
}

class WarLesson : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002012");
        driver.until("Btn_Quit");
    }

    String narration() { return driver.text("StoryNarrationText"); }
    void untilNarration(const String& text, float timeout = 60) {
        driver.waitFor([&] { return narration() == text; }, text, timeout);
    }
    bool stageShown() { return driver.get<CanvasGroup>("StageUI")->alpha() == 1; }
    void untilStage() {
        driver.waitFor([&] { return stageShown(); }, "the stage controls", 90);
    }
    /// Through the first pages to the start of the first story.
    void toFirstStory() {
        driver.marker("WarStart");
        driver.until("Btn_FirstNext");
        for (int page = 1; page <= 3; ++page) {
            driver.tap("Btn_FirstNext");
            driver.wait(0.3f);
        }
        driver.until("Btn_VideoClose");
    }

    Driver driver;
};

TEST_F(WarLesson, TheFirstMarkerShowsThePagesAndItsStoryThenTheStageLeadsToTheBattles) {
    driver.marker("WarStart");
    const auto opening = driver.get<PlaylistPlayer>("Video004Image");
    driver.waitFor([&] { return opening->isPlaying(); }, "the opening video");
    EXPECT_FALSE(driver.isVisible("Btn_FirstBack"));
    driver.tap("Btn_FirstNext");
    driver.wait(0.3f);
    EXPECT_FALSE(opening->isPlaying());
    EXPECT_TRUE(driver.isVisible("FirstPage_1"));
    driver.tap("Btn_FirstNext");
    driver.tap("Btn_FirstNext");
    driver.until("Btn_VideoClose");

    driver.tap("Btn_VideoClose");
    untilNarration("1950년 6월 25일 새벽, 북한군이 38도선을 넘어 남쪽으로 쳐들어왔어요.");
    const auto forces = driver.get<Animator>("Forces_0");
    EXPECT_TRUE(forces->state().isName("Take 001"));
    const auto tanks = driver.get<TankSoundPlay>("Forces_0");
    driver.waitFor([&] { return tanks->TankSource[0]->isPlaying(); }, "a tank's sound");
    untilNarration("북한군은 사흘 만에 서울을 점령하고 낙동강 가까이까지 내려왔어요.");
    untilStage();
    EXPECT_FALSE(driver.isVisible("Btn_PrevStory"));
    // The tanks stay at the river that the narration names, where they drove.
    for (const char* tank : {"Tank_0", "Tank_1"}) {
        EXPECT_LT(driver.find(tank)->localPosition().z, -3.5f) << tank;
        EXPECT_TRUE(onLand(driver, 0, tank)) << tank;
    }

    // Picked again from the stage, the first story shows the page it was started from.
    driver.tap("Btn_Story_0");
    driver.until("Btn_VideoClose");
    EXPECT_TRUE(driver.isVisible("FirstPage_3"));
    EXPECT_TRUE(driver.isVisible("Btn_Home"));

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("WarTurn");
    untilNarration("국군과 국제 연합군은 낙동강을 따라 방어선을 만들어 끝까지 싸웠어요. 빛나는 곳을 눌러 보세요.");
    driver.waitFor([&] { return driver.get<Collider>("TouchHint1_0")->enabled(); }, "the first touch hint");
    // The fleet lands where the second hint glows, and is still there when the pupil taps it; from there it
    // pushes north.
    const Ref<Node> fleet = driver.find("Forces_1");
    const auto landedAt = [&](const char* place) {
        const Vec3 at = fleet->localPosition() - driver.find(place)->localPosition();
        return std::hypot(at.x, at.z);
    };
    EXPECT_GT(landedAt("TouchHint1_1"), 1.5f);
    driver.tap("TouchHint1_0");
    driver.until("Battle_2");
    untilNarration(
        "1950년 9월, 국제 연합군은 인천 상륙 작전으로 전쟁의 흐름을 바꾸었어요. 다시 빛나는 곳을 눌러 보세요.");
    driver.waitFor([&] { return driver.get<Collider>("TouchHint1_1")->enabled(); }, "the second touch hint");
    EXPECT_LT(landedAt("TouchHint1_1"), 0.2f);
    driver.tap("TouchHint1_1");
    untilNarration("국군과 국제 연합군은 서울을 되찾고 압록강 가까이까지 올라갔어요.");
    untilStage();
    EXPECT_LT(landedAt("MapObject1_2"), 2.5f);

    // Home stops every story and shows the page with the first story's start.
    driver.tap("Btn_Home");
    driver.wait(0.5f);
    EXPECT_FALSE(stageShown());
    EXPECT_TRUE(driver.isVisible("FirstPage_3"));
    EXPECT_FALSE(driver.get<AudioSource>("Story1")->isPlaying());
}

TEST_F(WarLesson, TheLastPagesSkipTheirSecondAndBringTheStageAfterTheClosingVideo) {
    toFirstStory();
    driver.tap("Btn_FirstNext");
    driver.until("LastPage_0");
    EXPECT_FALSE(driver.isVisible("Btn_FirstNext"));
    driver.tap("Btn_LastNext");
    driver.until("LastPage_2");
    EXPECT_FALSE(driver.isVisible("LastPage_1"));
    driver.tap("Btn_LastNext");
    driver.until("LastPage_3");
    const auto closing = driver.get<PlaylistPlayer>("Video003Image");
    driver.waitFor([&] { return closing->isPlaying(); }, "the closing video");
    driver.wait(20);
    EXPECT_FALSE(stageShown());
    untilStage();

    // Back from the start of the last pages returns to the first story's start page.
    driver.tap("Btn_Story_3");
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    EXPECT_EQ(narration(), "");
}

// A story's end leaves the stage controls up; the first marker opened again brings its pages beside them, with the
// page arrows as free to touch as the story buttons.
TEST_F(WarLesson, TheFirstMarkerOpenedAgainAfterItsStoryShowsItsPagesBesideTheStageControls) {
    toFirstStory();
    driver.tap("Btn_VideoClose");
    untilStage();
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("WarStart");
    driver.wait(1);  // the pages have come in
    EXPECT_TRUE(driver.isVisible("FirstPage_3"));
    EXPECT_TRUE(stageShown());
    driver.tap("Btn_FirstNext");
    driver.until("LastPage_0");
}

// A story picked on the stage plays on the map that is open, the first marker's, and goes on there by taps; its own
// marker, opened later, shows it on its own card again.
TEST_F(WarLesson, AStoryPickedOnTheStagePlaysOnTheOpenMap) {
    toFirstStory();
    driver.tap("Btn_VideoClose");
    untilStage();
    driver.tap("Btn_Story_1");
    const String landing =
        "국군과 국제 연합군은 낙동강을 따라 방어선을 만들어 끝까지 싸웠어요. 빛나는 곳을 눌러 보세요.";
    untilNarration(landing);
    EXPECT_TRUE(driver.isVisible("Ship"));
    EXPECT_FALSE(driver.isVisible("Tank_0"));
    driver.waitFor([&] { return driver.get<Collider>("TouchHint1_0")->enabled(); }, "the first touch hint");
    driver.tap("TouchHint1_0");
    driver.until("Battle_2");

    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("WarTurn");
    untilNarration(landing);
    EXPECT_TRUE(driver.isVisible("Ship"));
    EXPECT_TRUE(driver.find("Root_1")->isInside(driver.find("ArObject_WarTurn")));
    driver.tap("Btn_CloseContent");
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("WarStart");
    driver.until("Btn_FirstNext");
    EXPECT_TRUE(driver.find("Root_0")->isInside(driver.find("ArObject_WarStart")));
}

TEST_F(WarLesson, TheRetreatAndTheTruceGoOnByTapsOnTheMap) {
    driver.marker("WarRetreat");
    driver.waitFor([&] { return driver.get<Collider>("TouchHint2_0")->enabled(); }, "the first touch hint");
    EXPECT_EQ(driver.get<MarkerStory03>("Story2")->LineMaterial->color().a, 1);
    driver.tap("TouchHint2_0");
    untilNarration("중국군이 전쟁에 끼어들자 국군과 국제 연합군은 다시 남쪽으로 물러났어요. 빛나는 곳을 눌러 보세요.");
    EXPECT_TRUE(driver.isVisible("MapObject2_2"));
    driver.tap("TouchHint2_1");
    untilNarration("전쟁은 38도선 부근에서 밀고 밀리는 싸움을 2년 넘게 되풀이했어요.");
    EXPECT_FALSE(driver.isVisible("MapObject2_2"));
    EXPECT_TRUE(driver.isVisible("MapObject2_3"));
    untilStage();
    // The front stays on the line where the fighting stopped, not back at the northern border.
    EXPECT_NEAR(driver.find("Forces_2")->localPosition().z, driver.find("MapObject2_3")->localPosition().z, 0.1f);

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.marker("WarTruce");
    const Ref<Node> picture = driver.find("TrucePicture");
    driver.waitFor([&] { return driver.get<Collider>("TouchHint3_0")->enabled(); }, "the touch hint", 30);
    EXPECT_EQ(picture->localScale().x, 0);
    driver.tap("TouchHint3_0");
    driver.waitFor([&] { return picture->localScale().x > 70; }, "the picture grown");
    EXPECT_FALSE(driver.isVisible("Flag"));
    untilNarration("1953년 7월 27일, 정전 협정이 맺어지고 휴전선이 그어졌어요.");
    EXPECT_EQ(picture->localScale().x, 0);
    untilNarration("전쟁으로 많은 사람이 목숨을 잃고 이산가족이 생겼으며, 국토는 폐허가 되었어요.");
    untilStage();
}

// On a small tablet the truce's picture, shown over the map after the tap on the truce line, carries its name in
// letters 12 pixels high or more, where they stood some 7 pixels high, the picture half as wide as the map.
TEST_F(WarLesson, OnASmallTabletTheTrucesPictureIsNamedReadably) {
    const ScreenSize screen(1024, 600);
    driver.marker("WarTruce");
    driver.untilUsable("TouchHint3_0", 30);
    driver.tap("TouchHint3_0");
    const Ref<Node> picture = driver.find("TrucePicture");
    driver.waitFor([&] { return picture->localScale().x > 79.9f; }, "the picture grown");
    Sight::lookAgain();
    const std::optional<Rect> shown = Sight::screenArea(*picture);
    ASSERT_TRUE(shown);
    const Shared<Texture> drawing = driver.get<MeshRenderer>("TrucePicture")->sharedMaterial()->texture();
    const std::optional<TextLayout> name = drawing->cardCaption();
    ASSERT_TRUE(name);
    EXPECT_GE(name->fontSize() * shown->height / drawing->paintedSize().y, ScreenCheck::smallestLetters)
        << drawing->caption;
}

// The map is the peninsula in its seas: the forces start and fight on its land, and the fleet waits off its coast and
// lands from the sea.
TEST_F(WarLesson, TheStoriesPlacesLieOnThePeninsulaOrOffItsCoast) {
    const struct {
        int story;
        const char* place;
        bool land;
    } places[] = {
        {0, "Tank_0", true},        {0, "Tank_1", true},       {0, "Haze", true},         {1, "TouchHint1_0", true},
        {1, "TouchHint1_1", false}, {1, "Ship", false},        {1, "Battle_0", true},     {1, "Battle_1", true},
        {1, "Battle_2", true},      {2, "TouchHint2_0", true}, {2, "TouchHint2_1", true}, {2, "Troops", true},
        {3, "TouchHint3_0", true},  {3, "Flag", true},
    };
    for (const auto& place : places) EXPECT_EQ(onLand(driver, place.story, place.place), place.land) << place.place;
}

// The route down the middle of the map shows its way in marks that run along it as the North drives south, where it
// was a plain red bar that no scroll changed.
TEST_F(WarLesson, TheRoutesMarksRunAlongItAsTheTanksDrive) {
    // Whether the route shows red at each of 62 places along it, from its south end, as its picture lies now.
    const auto marks = [&] {
        const Shared<Material> line = driver.get<MeshRenderer>("RouteLine_0")->sharedMaterial();
        const Shared<Texture> picture = line->texture();
        List<bool> red;
        for (int place = 0; place < 62; ++place) {
            const float v = float(place) / 62 + line->textureOffset().y;
            const Color seen = picture->pixel(picture->width() / 2, int((v - std::floor(v)) * picture->height()));
            red.add(seen.r > seen.g + 0.3f);
        }
        return red;
    };
    toFirstStory();
    driver.tap("Btn_VideoClose");
    untilNarration("1950년 6월 25일 새벽, 북한군이 38도선을 넘어 남쪽으로 쳐들어왔어요.");
    const List<bool> first = marks();
    int gaps = 0;
    for (int place = 1; place < first.size(); ++place) gaps += first[place - 1] && !first[place];
    EXPECT_GE(gaps, 6) << "pale gaps between the route's marks";
    untilStage();
    EXPECT_NE(marks(), first) << "the marks have moved along the route";
}

// The catalogue's previews draw each story on the peninsula: the tanks crossing the 38th parallel, the Nakdong line
// and the landing at Incheon, the Chinese army coming over the Yalu, and the truce line, where an emoji stood for each.
TEST(WarLessonCatalogue, ThePreviewsDrawEachStoryOnThePeninsula) {
    Driver driver;
    expectDrawnPreviews(
        driver, "e152002012", 4,
        {{0, "전쟁의 시작"}, {1, "낙동강과 인천 상륙 작전"}, {2, "중국군의 개입과 후퇴"}, {3, "정전 협정"}});
}

// The first marker, in view while the videos are still being fetched, is found only once they are in the cache and the
// title has gone: then its pages open with the opening video, and no video fails on the way.
TEST(WarLessonDownload, AMarkerShownDuringTheDownloadOpensNothingUntilTheVideosAreInTheCache) {
    HeldVideo held("e152002012", "e152002012_Clip_video004.mp4");
    Driver driver;
    driver.launch("e152002012");
    driver.until("DownLoadPanel", 30);
    driver.marker("WarStart");
    driver.wait(3);
    const auto opening = driver.get<PlaylistPlayer>("Video004Image");
    EXPECT_TRUE(opening->url().empty());
    EXPECT_FALSE(driver.isVisible("Btn_FirstNext"));
    EXPECT_FALSE(driver.find("TitleGroup")->active());

    held.release();
    driver.untilHidden("DownLoadPanel", 30);
    driver.waitFor([&] { return opening->isPlaying(); }, "the opening video", 10);
    EXPECT_TRUE(opening->error().empty());
    EXPECT_TRUE(driver.isVisible("Btn_FirstNext"));
}

// A viewer mode left on while the title shows gives way to the tablet's handheld AR as the title goes, so that the
// lesson is never seen split in two eyes.
TEST(WarLessonTitle, TheTitleGoingBringsBackTheHandheldAr) {
    Driver driver;
    driver.launch("e152002012");
    driver.until("TitleGroup/Content/Title", 30);
    ArTransition::fullScreen = false;
    driver.untilHidden("TitleGroup/Content/Title");
    driver.wait(1);
    EXPECT_TRUE(ArTransition::fullScreen);
    EXPECT_EQ(Ar::mode(), ViewMode::HandheldAr);
    EXPECT_TRUE(driver.get<ArTransition>("ARCamera")->inAr());
}

/// From 4:3 to 21:9 the buttons at the opening video's end lie on the video, none over its lower edge.
class WarLessonOnEachScreen : public WarLesson, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {}
};

TEST_P(WarLessonOnEachScreen, TheVideosButtonsLieOnTheVideo) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    WarLesson::SetUp();
    toFirstStory();
    const Rect video = *Sight::screenArea(*driver.find("Video004Image"));
    for (const char* button : {"Btn_VideoRewind", "Btn_VideoClose"}) {
        const Rect on = *Sight::screenArea(*driver.find(button));
        EXPECT_GE(on.y, video.y - 1) << button << " reaches below the video";
    }
}

// A story's end leaves the stage controls up after the content is closed; a story picked there then shows its pages
// while the marker guide asks for a marker, and the guide keeps clear of the page's buttons.
TEST_P(WarLessonOnEachScreen, TheMarkerGuideKeepsClearOfThePagesPickedWithTheContentClosed) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    WarLesson::SetUp();
    toFirstStory();
    driver.tap("Btn_VideoClose");
    untilStage();
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    driver.tap("Btn_Story_0");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    EXPECT_TRUE(driver.isVisible("FirstPage_3"));
    EXPECT_TRUE(driver.isVisible("Btn_VideoClose"));
    EXPECT_NO_THROW(driver.checkScreen());
}

INSTANTIATE_TEST_SUITE_P(Screens, WarLessonOnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080), std::pair(1024, 600)));

}  // namespace
}  // namespace vq::app::e152002012
