#include <gtest/gtest.h>

#include "lessons/m21/m210001120/areas.h"
#include "lessons/m21/m210001120/pieces.h"
#include "tools/drive/driver.h"

namespace vq::app::m210001120 {
namespace {

/// Plays the hunt as a pupil would: by taps on the screen, or by resting the gaze in the viewer.
class M210001120 : public testing::TestWithParam<bool> {
protected:
    bool viewer() const { return GetParam(); }

    void choose(const String& name) {
        if (viewer()) {
            // What lies outside the view is turned to.
            driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
            // Rests the eyes on it until the three-second dwell has pressed it.
            // A point takes the gaze again only once the gaze has left it; a "Next" stays where the last one was.
            if (name == lastChoice) driver.turn(45, 0);
            lastChoice = name;
            const int64_t choices = GazeOnset::choices();
            driver.gaze(name);
            driver.waitFor([&] { return GazeOnset::choices() > choices; }, "the dwell on " + name, 12);
        } else {
            driver.until(name, 60);
            driver.tap(name);
            driver.wait(0.3f);
        }
    }

    /// A still gaze, wherever the last choice left it, chooses nothing on the new screen.
    void holdStill() {
        if (viewer()) driver.holdStill(6);
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    Ref<MainController> main() { return driver.get<MainController>("Main"); }

    void waitSilent() {
        driver.waitFor([&] { return !main()->audioSource->isPlaying(); }, "the narration's end", 60);
    }

    /// Answers the search popup of a hint spot with yes; the proviso icons come.
    void searchHere() {
        driver.until("이곳에서 단서를 찾아볼까요?", 30);
        holdStill();
        choose("네");
    }

    void closeProgress() {
        driver.waitFor([&] { return !shown("Progress"); }, "the progress badge goes", 10);
    }

    void watchVideo() {
        driver.until("다 보았어요", 30);
        EXPECT_TRUE(shown("Area_Hint_Video"));
        choose("다 보았어요");
        EXPECT_EQ(main()->Popup->selectChild(), "Progress");
    }

    void takeCard(int n) {
        driver.waitFor([&] { return shown(formatText("Card{0}", n)); }, "the card", 30);
        driver.until("단서를 찾았어요!", 10);
        holdStill();
        choose("확인");
    }

    Driver driver;
    String lastChoice;
};

TEST_P(M210001120, FindsTheTenHintsAndTheThreeProvisosAndLeaves) {
    Log::record();
    driver.launch("m210001120");
    // The title and the choice of mode are touched; the viewer comes on with the choice.
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Areas/Area0"); }, "the entrance", 10);
    EXPECT_EQ(Stereo::isActive(), viewer());
    EXPECT_EQ(main()->ARMode, viewer());

    // The entrance: the narrated spot, the shaking spot, then the clue list.
    driver.waitFor([&] { return shown("Provisos"); }, "the clue list", 90);
    const Ref<ProvisosController> list = driver.get<ProvisosController>("Provisos");
    EXPECT_FALSE(shown("Provisos Off"));
    holdStill();
    choose("Proviso 1/Go");

    // Area 1: hint 1 by its video at spot 2, hint 2 by its narration at spot 4.
    const Ref<Area1> area1 = driver.get<Area1>("Areas/Area1");
    driver.waitFor([&] { return shown("Areas/Area1"); }, "area 1", 10);
    choose("Next_1");
    choose("Next_1");
    searchHere();
    EXPECT_EQ(list->Provisos["1_1"].status(), 1);
    choose("Icon_Hint1");
    driver.until("🎬 영상 보기", 20);
    choose("🎬 영상 보기");
    watchVideo();
    EXPECT_TRUE(area1->hint1Success());
    EXPECT_EQ(list->Provisos["1_1"].status(), 2);
    closeProgress();
    choose("Next_1");
    choose("Next_1");
    searchHere();
    choose("Icon_Hint2");
    driver.waitFor([&] { return area1->hint2Success(); }, "hint 2 of area 1", 40);
    takeCard(1);
    EXPECT_TRUE(list->area1());

    // Area 2: the table and the screen, each by its video.
    choose("📜 단서 목록");
    choose("Proviso 2/Go");
    const Ref<Area2> area2 = driver.get<Area2>("Areas/Area2");
    driver.waitFor([&] { return shown("Areas/Area2"); }, "area 2", 10);
    choose("Next_2");
    choose("Next_2");
    searchHere();
    choose("Icon_Table");
    watchVideo();
    closeProgress();
    choose("Icon_Screen");
    watchVideo();
    EXPECT_TRUE(area2->hint1Success() && area2->hint2Success());
    takeCard(2);

    // Area 3: hint 1 by its video, hint 5 by its two right choices, hint 6 by its right choice, the others by the
    // spot's narration.
    choose("📜 단서 목록");
    choose("Proviso 3/Go");
    const Ref<Area3> area3 = driver.get<Area3>("Areas/Area3");
    driver.waitFor([&] { return shown("Areas/Area3"); }, "area 3", 10);
    for (int spot = 1; spot <= 13; ++spot) {
        SCOPED_TRACE(formatText("spot {0}", spot));
        choose("Next_3");
        driver.waitFor([&] { return area3->currentSpot() == spot; }, "the next spot", 20);
        const int hint = spot == 2    ? 1
                         : spot == 4  ? 2
                         : spot == 6  ? 3
                         : spot == 9  ? 4
                         : spot == 11 ? 5
                         : spot == 13 ? 6
                                      : 0;
        if (!hint) continue;
        searchHere();
        if (hint == 1) {
            choose("Point1");
            watchVideo();
        } else if (hint == 5) {
            // Each choice's clip follows the spot's narration on the shared source, so both are made while it plays.
            choose("세운 사람");
            EXPECT_FALSE(area3->hint5Success());
            choose("세운 해");
            driver.waitFor([&] { return area3->hint5Success(); }, "hint 5", 20);
        } else if (hint == 6) {
            choose("바위");
        } else {
            waitSilent();
        }
        if (hint < 6) driver.waitFor([&] { return shown("Progress") || !shown("Popup"); }, "the hint recorded", 40);
    }
    driver.waitFor([&] { return area3->hint6Success(); }, "hint 6", 40);
    takeCard(3);
    EXPECT_TRUE(list->area3());

    // The end: the ghost's way opens on the clue list, and area 4 ends with the three buttons.
    // Hint 6 completes twice (its choice and the spot's narration), so the proviso is set twice and the end
    // sequence runs twice; the clue list comes back after the second.
    driver.waitFor([&] { return Log::count("End") >= 2; }, "the second end sequence", 30);
    driver.waitFor([&] { return shown("Provisos") && shown("GoGhost") && !main()->audioSource->isPlaying(); },
                   "the clue list with the ghost", 60);
    choose("👹 도깨비에게 가기");
    driver.waitFor([&] { return shown("Btn_Quit"); }, "the closing buttons", 90);
    holdStill();
    choose("Btn_Quit/Face");
    driver.untilQuit();
}

INSTANTIATE_TEST_SUITE_P(Modes, M210001120, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Touch"; });

}  // namespace
}  // namespace vq::app::m210001120
