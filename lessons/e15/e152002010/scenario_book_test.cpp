#include <gtest/gtest.h>

#include "engine/render/effects/text_3d.h"
#include "lessons/e15/e152002010/scenario_book.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002010 {
namespace {

class E152002010 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e152002010");
        driver.until("Btn_Quit");
        driver.wait(2);
        driver.marker("Hwaseong");
        scenario = driver.get<ScenarioManager>("Scenario");
        data = driver.get<AR_DATA>("AR_DATA");
    }

    String subtitle() { return driver.isVisible("UI_Subtitles") ? driver.text("SubtitleText") : String(); }
    Shared<AudioClip> playing() {
        const auto source = driver.get<AudioSource>("Narration");
        return source->isPlaying() ? source->clip() : nullptr;
    }
    Shared<AudioClip> pageClip(int set, int k) { return data->audioClipSets[set].narrations[k]; }
    void untilBook() {
        driver.until("RightArrow", 60);
        driver.waitFor([&] { return !scenario->isBookPlay && playing() == pageClip(1, 0); }, "the first page", 10);
    }
    void turnRight(int page) {
        driver.tap("RightArrow");
        driver.waitFor([&] { return int(scenario->Sequence) == page && !scenario->isBookPlay; }, "the page", 10);
    }
    float bookTime() { return driver.get<Animator>("PageBook")->state().normalizedTime; }
    void untilModel() {
        driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("Btn_OK"); }, "the model", 10);
    }

    Driver driver;
    Ref<ScenarioManager> scenario;
    Ref<AR_DATA> data;
};

TEST_F(E152002010, TheIntroRaisesTheBooksAndOpensThePageBookOnce) {
    driver.waitFor([&] { return subtitle() == data->audioClipSets[0].subtitle[2]; }, "the first intro subtitle", 5);
    EXPECT_TRUE(driver.isVisible("StartPanel"));
    EXPECT_EQ(scenario->Process(), PROCESS::Intro);
    driver.waitFor([&] { return subtitle() == data->audioClipSets[0].subtitle[0]; }, "the rising books", 30);
    EXPECT_FALSE(driver.isVisible("StartPanel"));
    EXPECT_TRUE(driver.isVisible("Desk"));
    untilBook();
    EXPECT_EQ(scenario->Process(), PROCESS::OpenBook);
    EXPECT_FALSE(driver.isVisible("OpeningBook"));
    EXPECT_TRUE(driver.isVisible("PageBook"));
    EXPECT_FALSE(driver.isVisible("LeftArrow"));
    EXPECT_NEAR(bookTime(), 0, 0.02f);

    // Closing and opening the content keeps the page and does not start the intro again.
    turnRight(1);
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(1);
    EXPECT_FALSE(data->isTracking);
    driver.marker("Hwaseong");
    driver.wait(1);
    EXPECT_TRUE(data->isTracking);
    EXPECT_EQ(scenario->Process(), PROCESS::OpenBook);
    EXPECT_EQ(driver.get<Animator>("PageBook")->state().name, "Book");
    EXPECT_NEAR(bookTime(), 0.25f, 0.02f);
    EXPECT_FALSE(driver.get<InitBookAni>("IntroBooks")->isOneRun);
}

// The cover stands over the intro only: the gate restored on a model raised during the intro cuts the intro short,
// and takes the cover away with it, where it stayed under the gate's before-and-after picture.
TEST_F(E152002010, TheGateRestoredDuringTheIntroTakesTheCoverAway) {
    driver.until("StartPanel", 5);
    driver.tap("Btn_Apply");
    driver.until("Btn_PaldalRestore", 10);
    driver.tap("Btn_PaldalRestore");
    driver.until("PaldalBeforeAfter", 1);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("StartPanel")) << "the cover under the gate's picture";
}

TEST_F(E152002010, ThePagesTurnBothWaysAndTheLastPageNarratesOnlyOnce) {
    untilBook();
    turnRight(1);
    EXPECT_NEAR(bookTime(), 0.25f, 0.03f);
    EXPECT_GT(driver.find("LeafBack_0")->position().y, driver.find("LeafPage_0")->position().y)
        << "a turned leaf lies on the left with its plain back up, not its record upside down";
    EXPECT_LT(driver.find("LeafBack_1")->position().y, driver.find("LeafPage_1")->position().y)
        << "the next leaf still shows its record";
    EXPECT_TRUE(driver.isVisible("LeftArrow"));
    EXPECT_EQ(subtitle(), "왼쪽 상단 홈버튼을 누르면 화성성역의궤로 돌아와요.");
    driver.waitFor([&] { return playing() == pageClip(2, 0); }, "the tower's page narration", 5);
    turnRight(2);
    driver.tap("LeftArrow");
    driver.waitFor([&] { return scenario->Sequence == RECORD::SEOBUG && !scenario->isBookPlay; }, "back a page", 10);
    EXPECT_EQ(driver.get<Animator>("PageBook")->state().name, "reBook");
    EXPECT_NEAR(bookTime(), 0.75f, 0.03f) << "the mirrored time of the tower's page";

    turnRight(2);
    turnRight(3);
    turnRight(4);
    EXPECT_FALSE(driver.isVisible("RightArrow"));
    EXPECT_TRUE(driver.isVisible("RightArrow_Add"));
    driver.waitFor([&] { return playing() == pageClip(5, 0); }, "the pulley's page narration", 5);
    driver.tap("LeftArrow");
    driver.waitFor([&] { return scenario->Sequence == RECORD::GEOJUNGGI && !scenario->isBookPlay; }, "page 3", 10);
    driver.get<AudioSource>("Narration")->stop();
    turnRight(4);
    driver.wait(2);
    EXPECT_EQ(playing(), nullptr) << "the pulley's page narration plays once";
}

TEST_F(E152002010, AModelRisesWithItsNarrationsAndItsControlsAndSinksBackIntoTheBook) {
    untilBook();
    const auto note = driver.find("NoteHalf_0");
    const Vec3 notePlace = note->localPosition();
    driver.tap("Btn_Apply");
    EXPECT_TRUE(data->isApplyRun);
    EXPECT_FALSE(driver.isVisible("LeftArrow"));
    EXPECT_FALSE(driver.isVisible("RightArrow"));
    untilModel();
    EXPECT_TRUE(driver.isVisible("Model_0"));
    EXPECT_TRUE(driver.isVisible("Btn_PaldalRestore"));
    driver.waitFor([&] { return subtitle() == data->audioClipSets[1].subtitle[1]; }, "the gate's narration", 5);

    driver.tap("Btn_PaldalRestore");
    driver.until("PaldalBeforeAfter", 1);
    EXPECT_NEAR(driver.find("PaldalPart_0")->localPosition().y, 40, 1e-3f);
    driver.waitFor([&] { return subtitle().starts_with("팔달문은 일제 강점기"); }, "the gate's history", 2);
    driver.untilHidden("PaldalBeforeAfter", 7);
    driver.waitFor([&] { return driver.find("PaldalPart_1")->localPosition().y < 1.9f; }, "the restored gate", 12);

    driver.tap("Btn_OK");
    driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("RightArrow"); }, "the book again", 10);
    EXPECT_FALSE(driver.isVisible("Model_0"));
    EXPECT_FALSE(driver.isVisible("Btn_PaldalRestore"));
    driver.wait(1.5f);
    EXPECT_NEAR(note->localPosition().x, notePlace.x, 1e-3f) << "the notebook half is back where it started";
    EXPECT_EQ(driver.get<Renderer>("Cover")->sharedMaterial()->name(), "PageMat_4");
}

TEST_F(E152002010, TheCraneAndThePulleyMoveAndTheWallSceneBuildsWithBoth) {
    untilBook();
    for (int page = 1; page <= 3; ++page) turnRight(page);
    driver.tap("Btn_Apply");
    untilModel();
    EXPECT_TRUE(driver.isVisible("Btn_Geojunggi"));
    EXPECT_FALSE(driver.get<Animator>("CraneStone")->enabled());
    driver.tap("Btn_Geojunggi");
    EXPECT_TRUE(driver.get<Animator>("CraneStone")->enabled());
    driver.tap("Btn_OK");
    driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("RightArrow"); }, "the book again", 10);
    EXPECT_FALSE(driver.get<Animator>("CraneStone")->enabled());

    turnRight(4);
    driver.tap("Btn_Apply");
    untilModel();
    driver.until("Btn_BuildWall", 2);
    driver.tap("Btn_NogloRun");
    EXPECT_TRUE(driver.get<Animator>("Winch")->enabled());
    driver.tap("Btn_BuildWall");
    driver.until("WallScene", 1);
    EXPECT_FALSE(driver.isVisible("Model_4"));
    // Both machines stand at the wall's ends, where only the pulley crane stood beside stones that fell from the air.
    EXPECT_TRUE(driver.isVisible("WallCrane"));
    EXPECT_TRUE(driver.isVisible("WallPulley"));
    driver.waitFor([&] { return subtitle() == "거중기와 녹로를 이용하여 성벽을 쌓아 볼까요?"; }, "the wall narration",
                   2);
    driver.waitFor([&] { return driver.get<Animator>("WallWinch")->state().name == "Play"; }, "the wall's pulley", 3);
    driver.tap("Btn_CloseWall");
    EXPECT_FALSE(driver.isVisible("WallScene"));
    driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("Btn_Apply"); }, "the book again", 10);
}

TEST_F(E152002010, TheBeaconViewerStaysWithinItsPicturesAndTheTowerOpens) {
    untilBook();
    turnRight(1);
    driver.tap("Btn_Apply");
    untilModel();
    driver.tap("Btn_SeobugInside");
    driver.waitFor([&] { return driver.find("TowerFront")->localPosition().y < -9.9f; }, "the opened tower", 3);
    driver.tap("Btn_OK");
    driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("Btn_Apply"); }, "the book again", 10);
    EXPECT_NEAR(driver.find("TowerFront")->localPosition().y, 0, 1e-3f);

    turnRight(2);
    driver.tap("Btn_Apply");
    untilModel();
    driver.tap("Btn_Beacon");
    const auto viewer = driver.get<ImageStageContent>("ImageStage");
    driver.waitFor([&] { return driver.get<CanvasGroup>("ImagePanel")->alpha() == 1; }, "the viewer", 1);
    EXPECT_FALSE(driver.isVisible("Btn_ImageBack"));
    EXPECT_FALSE(driver.isVisible("Btn_ImageClose"));
    viewer->OnClickImageBack();
    EXPECT_EQ(viewer->index, 0);
    driver.tap("Btn_ImageNext");
    driver.tap("Btn_ImageNext");
    EXPECT_EQ(viewer->index, 2);
    EXPECT_FALSE(driver.isVisible("Btn_ImageNext"));
    EXPECT_EQ(subtitle(), "적과 싸움이 벌어지면 굴뚝 다섯에 모두 불을 피웠어요.");
    viewer->OnClickImageNext();
    EXPECT_EQ(viewer->index, 2);
    driver.tap("Btn_ImageClose");
    driver.wait(0.3f);
    EXPECT_EQ(driver.get<CanvasGroup>("ImagePanel")->alpha(), 0);
}

// Under each page's risen model the notebook lies open on the record's writing and, on the right, its picture of the
// building or machine, where the right page was a bare sheet that only its caption called a picture: the gate, the
// watchtower and the two machines drawn as they stand in the record, where they were a Japanese castle, Tokyo's tower,
// a tower crane of a building site and a Ferris wheel; so is the restored gate beside the torn-down one.
TEST_F(E152002010, UnderEachModelTheNotebookShowsItsPicture) {
    untilBook();
    const List<String> emoji = {"", "", "🔥", "", ""};
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        if (page > 0) turnRight(page);
        driver.tap("Btn_Apply");
        untilModel();
        for (const char* half : {"NoteHalf_0", "NoteHalf_1"}) ASSERT_TRUE(driver.isVisible(half)) << half;
        const Shared<Texture> writing = driver.get<Renderer>("NoteHalf_0")->sharedMaterial()->texture();
        const Shared<Texture> picture = driver.get<Renderer>("NoteHalf_1")->sharedMaterial()->texture();
        EXPECT_EQ(picture->emoji, emoji[page]) << picture->caption;
        EXPECT_EQ(picture->over.empty(), !emoji[page].empty()) << picture->caption;
        EXPECT_TRUE(picture->caption.ends_with("그림")) << picture->caption;
        EXPECT_NE(writing->emoji, picture->emoji);
        if (page == 0) {
            driver.tap("Btn_PaldalRestore");
            driver.until("PaldalBeforeAfter", 1);
            const Shared<Texture> restored = driver.get<Image>("PaldalBeforeAfter")->sprite();
            EXPECT_TRUE(restored->emoji.empty()) << restored->emoji;
            EXPECT_FALSE(restored->over.empty());
            driver.untilHidden("PaldalBeforeAfter", 7);
        }
        driver.untilUsable("Btn_OK");
        driver.tap("Btn_OK");
        driver.waitFor([&] { return !data->isApplyRun && driver.isVisible("Btn_Apply"); }, "the book again", 20);
    }
}

// The book's title before it, tilted to the camera, reads upright and from left to right on the marker.
TEST_F(E152002010, TheTitleBeforeTheBookReadsUpright) {
    driver.wait(1);
    const Ref<Node> board = driver.find("TitleBoard/Board");
    ASSERT_TRUE(driver.isVisible("TitleBoard/Board"));
    const Ref<Camera> camera = Camera::main();
    const auto seen = [&](Vec3 local) { return camera->worldToScreen(board->toWorldPoint(local)); };
    const Vec3 middle = seen(Vec3::zero), above = seen(Vec3(0, 0.2f, 0)), right = seen(Vec3(0.2f, 0, 0));
    EXPECT_GT(above.y, middle.y) << "upside down";
    EXPECT_GT(right.x, middle.x) << "mirrored";
}

// The book's title before it stands clear of the subtitles along the foot of the screen, as the intro narrates and
// once the book lies open: the lower half of it lay under them, over the card's own name.
TEST_F(E152002010, TheTitleBeforeTheBookStandsClearOfTheSubtitles) {
    const auto clear = [&](const char* when) {
        driver.step();
        const std::optional<Rect> title = Sight::screenArea(*driver.find("TitleBoard/Board"));
        const std::optional<Rect> subtitles = Sight::screenArea(*driver.find("UI_Subtitles"));
        ASSERT_TRUE(title && subtitles) << when;
        EXPECT_FALSE(title->overlaps(*subtitles)) << when;
    };
    driver.until("UI_Subtitles", 10);
    clear("as the intro narrates");
    untilBook();
    clear("before the open book");
}

// With a model up, the way back to the book reads as large as the buttons under it, where its name, beside the home
// mark, had shrunk to fit the corner's width and stood a quarter lower (22 pixels to 29).
TEST_F(E152002010, TheWayBackToTheBookReadsAsLargeAsTheCornersOtherButtons) {
    untilBook();
    driver.tap("Btn_Apply");
    untilModel();
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_OK/Text")), letterPixels(*driver.get<Text>("Btn_CamHome/Text")) - 1);
}

// On a small tablet the book's title on the marker reads before the book opens, where it stood just under 12 pixels
// high across its line, lying on the marker.
TEST(E152002010OnASmallTablet, TheTitleBeforeTheBookReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152002010");
    driver.until("Btn_Quit");
    driver.wait(2);
    driver.marker("Hwaseong");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("TitleBoard/Board"));
    EXPECT_GE(letterPixels(*driver.get<Text3D>("TitleBoard/Board"), *Camera::main()), ScreenCheck::smallestLetters);
}

}  // namespace
}  // namespace vq::app::e152002010
