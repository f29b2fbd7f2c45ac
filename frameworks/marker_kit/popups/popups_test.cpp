/*
 * Plays small scenes with taps and waits, and checks what a user would see or hear. Each test
 * loads its scene from inline text together with a tally, which scene events raise when they fire.
 * The waits are chosen against the delays and lengths in the scene, so changing one of those means
 * working out the waits again.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/popups/fade_control.h"
#include "frameworks/marker_kit/popups/page_popup.h"
#include "frameworks/marker_kit/tally_test.h"
#include "frameworks/marker_kit/video/video_controls.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitPopups, PagesSlideAndNarrateOnlyOnTheirFirstShowing) {
    Driver driver;
    loadWithTally(driver, R"(
- Book:
    use: theme/canvas
    AudioSource: {}
    PageManager: {leftButton: Prev, rightButton: Next}
    PageObjectPool: {pages: Page_*, audioClip: [{tone: 220, length: 9}, {tone: 330, length: 9}]}
    children:
      - for i in 1..2:
          - Page_$i:
              anchor: fill
              QuorraFadeCtrl: {targets: Sheet_$i, animationType: Slide_Left, isPermit_SetActiveTargets: true, others: ~}
              children: [{Sheet_$i: {text: $i쪽, size: [300, 100], active: false}}]
      - Prev: {use: theme/button, text: 이전, anchor: left}
      - Next: {use: theme/button, text: 다음, anchor: right}
)");
    const auto voice = driver.get<AudioSource>("Book");
    driver.get<PageObjectPool>()->SetPages();
    // Longer than the fade-in's default delay and time together, 0.3 + 0.25 = 0.55 s.
    driver.wait(1);
    // The text read back covers only what is visible: the left button is missing on the first
    // page, and the right one on the last.
    EXPECT_EQ(driver.text("Book"), "1쪽\n다음");
    driver.tap("Next");
    // A slide takes until 0.55 s at the earliest, so at 0.4 s the new sheet is still to the right
    // of its place.
    driver.wait(0.4f);
    EXPECT_GT(driver.find("Sheet_2")->localPosition().x, 0);
    driver.wait(1);
    EXPECT_EQ(driver.text("Book"), "2쪽\n이전");
    EXPECT_TRUE(voice->isPlaying());
    driver.tap("Prev");
    // Page 1 has had its narration, so going back only silences page 2. The clips last 9 s, so the
    // silence cannot come from one running out.
    EXPECT_FALSE(voice->isPlaying());
}

TEST(KitPopups, AFadeOutEndsAFadeInWithoutItsEndEvent) {
    Driver driver;
    loadWithTally(driver, R"(
- Panel:
    QuorraFadeCtrl:
      {targets: ., fadeInEndEvent: Tally.NumberAddint(1), fadeOutEndEvent: Tally.NumberAddint(10), others: ~}
)");
    const auto fade = driver.get<QuorraFadeCtrl>();
    // Left alone, this would end after 0.3 + 2 = 2.3 s; the fade-out cuts in at 1 s.
    fade->Fade_InOver(2);
    driver.wait(1);
    fade->Fade_Out();
    driver.wait(3);
    // The amounts tell the events apart: 11 would mean that the fade-in had reported its end as
    // well.
    EXPECT_EQ(tally(driver), 10);
    // The default animation is the zoom, which leaves the target at scale zero.
    EXPECT_EQ(fade->node().localScale(), Vec3::zero);
}

TEST(KitPopups, AListReportsTheIdOfTheChosenItem) {
    Driver driver;
    loadWithTally(driver, R"(
- assets: {Texture: {apple: {emoji: 🍎, size: [64, 64]}, pear: {emoji: 🍐, size: [64, 64]}}}
- UI:
    use: theme/canvas
    PopupList_O: {Toggle: Main, BtnSprite: Main, PopupGrid: PopupWindow, Buttons: Item_*, Sprites: Item_*, others: ~}
    children:
      - Main: {size: [64, 64], anchor: top, LegacySprite: {atlas: [apple, pear]}, Toggle: {}}
      - PopupWindow:
          column: 8
          children:
            - for i in 1..3:
                - Item_$i: {size: [64, 64], LegacySprite: {atlas: [apple, pear]}, Button: {}}
)");
    const auto list = driver.get<PopupList_O>();
    // Two items for three buttons, so `Item_3` must stay hidden when the list opens.
    list->SetPopup({7, 9}, {"apple", "pear"});
    EXPECT_EQ(list->SelectedIndex(), -1);
    driver.tap("Main");
    EXPECT_FALSE(driver.isVisible("Item_3"));
    driver.tap("Item_2");
    // `Item_2` stands at position 1; the result is its id, 9, and not the position.
    EXPECT_EQ(list->SelectedIndex(), 9);
    EXPECT_EQ(list->BtnSprite->spriteName(), "pear");
    EXPECT_FALSE(driver.isVisible("PopupWindow"));
}

TEST(KitPopups, AVideoSurfaceWaitsForItsPreparationAndTellsItsEnd) {
    Driver driver;
    loadWithTally(driver, R"(
- Screen:
    shape: quad
    VideoPlayer: {clip: {caption: 바다, seconds: 2}}
    Video3D_O: {VideoStartEvent: Started, VideoPreparedEvent: ~}
    ExportMovieEnd: {m_objEnable: Done}
- Started: {C_Event_Runner_k: Tally.NumberAddint(1)}
- Done: {active: false}
)");
    driver.get<Video3D_O>()->PlayAfterWaiting();
    // Longer than the 2 s clip, to show that the request to play really is held back until the
    // preparation.
    driver.wait(3);
    EXPECT_EQ(tally(driver), 0);
    driver.get<Video3D_O>()->Prepare();
    driver.wait(1);
    // One second into the clip: it has started but not ended. Two more seconds take it past its
    // end.
    EXPECT_EQ(tally(driver), 1);
    EXPECT_FALSE(driver.find("Done")->active());
    driver.wait(2);
    EXPECT_TRUE(driver.find("Done")->active());
}

}  // namespace vq::app::marker_kit
