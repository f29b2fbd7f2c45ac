#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/time.h"
#include "engine/render/display.h"
#include "frameworks/stage_menu/stage_menu.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::stage_menu {

/// A phone, a small and a 4:3 tablet and a 2:1 phone, each in the viewer and then in the 3D view: width, height and
/// whether in the viewer.
inline constexpr std::tuple<int, int, bool> everyScreenInBothViews[] = {
    {1280, 720, true},  {1024, 600, true},  {1024, 768, true},  {2160, 1080, true},
    {1280, 720, false}, {1024, 600, false}, {1024, 768, false}, {2160, 1080, false}};

/// A button round the pupil of a stage-menu VR lesson is pressed by resting the eyes on it, in the viewer, or by
/// turning the device to it and touching the screen once it shows there, after any fade, and takes touches. In the
/// viewer the eyes first rest still where the last choice left them, and nothing may be chosen meanwhile.
struct Pupil {
    Driver& driver;
    bool viewer;

    void press(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 10);
        if (viewer) driver.holdStill(Driver::stillSeconds);
        if (!viewer) {
            const Ref<Node> button = driver.find(name);
            driver.waitFor([&] { return !contains(Sight::whyHidden(*button), "under the opaque"); },
                           name + " out of the dark", 10);
        }
        driver.gaze(name);
        if (viewer) return driver.wait(1.7f);
        // A lesson locks its choices for a moment after each step, greyed out: the pupil waits for them.
        driver.untilUsable(name, 10);
        driver.tap(name);
    }

    /// Leaves for the catalogue, out of the viewer. In the viewer the menu's exit leaves without asking; on the screen
    /// the quit button asks, its "no" stays, and the back key leaves.
    void leave() {
        if (viewer) {
            press("ButtonMenuExit");
        } else {
            driver.tap("ButtonQuit");
            driver.until("학습을 종료하시겠습니까?", 2);
            driver.tap("아니요");
            EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
            driver.key("back");
        }
        driver.untilScene("Main");
        EXPECT_FALSE(Stereo::enabled());
    }
};

/// Waits until the fade over a change of state has begun to lift, so that the pupil sees the new state.
inline void untilFadeLifts(Driver& driver, float timeout = 5) {
    const Ref<Node> fade = driver.find("Fade/FadeImage");
    driver.waitFor([&] { return Sight::opacity(*fade) < 1; }, "the fade to lift", timeout);
}

/// The stage that the bar lights, from 1; 0 for none.
inline int litStage(Driver& driver, const String& bar = "Bar") {
    const Ref<StageMenu> menu = driver.get<StageMenu>(bar);
    for (int i = 0; i < menu->stageCount(); ++i) {
        if (menu->listStageImage[i]->sprite() == menu->spriteStageSelected) return i + 1;
    }
    return 0;
}

/// How many dark pixels of what lies behind the bar of stages (the overlay taken away for a moment) the bar covers: the
/// plate of a name painted in the sky, which the bar would hide, where the sky and its clouds are light.
inline int darkPixelsUnderTheBar(Driver& driver, const String& overlay = "CanvasOverlay3D", const String& bar = "Bar") {
    Sight::lookAgain();
    const Rect under = *Sight::screenArea(*driver.find(bar));
    driver.find(overlay)->hide();
    driver.step();
    const Bitmap shot = Display::screenshot();
    driver.find(overlay)->show();
    driver.step();
    int dark = 0;
    for (int y = std::max(0, int(under.y)); y < std::min(shot.height(), int(under.max().y)); ++y) {
        for (int x = std::max(0, int(under.x)); x < std::min(shot.width(), int(under.max().x)); ++x) {
            dark += shot.pixel(x, y).r < 0.3f;
        }
    }
    return dark;
}

/// Bows the head step by step, 4 degrees at a time, down to the menu at the feet: the menu comes up, none of `buttons`
/// ever lies on `board` while both are seen, and the board, which makes way while the menu crosses it, comes back once
/// it has passed.
inline void expectFeetMenuClearOf(Driver& driver, const String& board, std::initializer_list<const char*> buttons) {
    int seen = 0;
    bool back = false;
    for (int pitch = 4; pitch <= 80; pitch += 4) {
        driver.turn(0, -4);
        Sight::lookAgain();
        const bool shown = driver.isVisible(board);
        for (const char* button : buttons) {
            if (!driver.isVisible(button)) continue;
            ++seen;
            if (!shown) continue;
            back = true;
            const Rect both =
                Sight::screenArea(*driver.find(button))->intersection(*Sight::screenArea(*driver.find(board)));
            EXPECT_FALSE(both.width > 0 && both.height > 0) << button << " on " << board << ", " << pitch << " down";
        }
    }
    EXPECT_GT(seen, 0) << "the menu never came up";
    EXPECT_TRUE(back) << board << " stays away over the menu";
}

/// Each tile of a choice panel shows its picture over its name, neither beside it nor across it.
inline void expectPicturesOverNames(Driver& driver, std::initializer_list<const char*> tiles,
                                    const String& name = "Name") {
    for (const char* tile : tiles) {
        const auto picture = Sight::screenArea(*driver.find(String(tile) + "/Emoji"));
        const auto label = Sight::screenArea(*driver.find(String(tile) + "/" + name));
        ASSERT_TRUE(picture && label) << tile;
        EXPECT_FALSE(picture->overlaps(*label)) << tile;
        EXPECT_NEAR(picture->center().x, label->center().x, label->width / 4) << tile << "'s picture over its name";
    }
}

/// In the viewer, while the eyes rest on each of the buttons, the gaze's dot and its filling ring show over it in both
/// eyes.
inline void expectGazeShowsOver(Driver& driver, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        driver.gaze(button);
        driver.wait(1);  // the ring fills meanwhile
        Sight::lookAgain();
        for (const String& fault :
             gazeMarksUnder(*driver.find(button), {driver.get<Graphic>("ReticleDot"), driver.get<Graphic>("Reticle")}))
            ADD_FAILURE() << fault;
    }
}

/// From the launch through the choice of view, once it takes a tap, into the viewer.
inline void enterTheViewer(Driver& driver, const String& code, const String& viewerChoice) {
    driver.launch(code);
    driver.until(viewerChoice, 15);
    const Ref<Button> choice = driver.find(viewerChoice)->getInParent<Button>();
    driver.waitFor([&] { return choice->interactable; }, viewerChoice, 5);
    driver.tap(viewerChoice);
    driver.waitFor([] { return Stereo::enabled(); }, "the viewer", 10);
}

/// On each screen from 4:3 to 21:9, from the launch through the choice of view into the viewer, where the gaze's dot
/// and ring show over each of the buttons while the eyes rest on it. Each ends with the viewer put away.
inline void expectGazeShowsOverInTheViewer(const String& code, std::initializer_list<const char*> buttons,
                                           const String& viewerChoice = "VR 기기로 보기") {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080), std::pair(2520, 1080)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterTheViewer(driver, code, viewerChoice);
        for (const char* button : buttons) {
            driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 15);
        }
        expectGazeShowsOver(driver, buttons);
        Stereo::loadDevice("None");  // the next screen starts outside the viewer
    }
}

/// In the viewer of a 4:3 tablet, whose eyes are tall and narrow, each of the boards stands whole within each eye: the
/// first of them as it shows after the choice of view, before the eyes move, and each other, opened by a choice on the
/// last one shown, as the eyes rest on it.
inline void expectBoardsWithinEachEyeOfATablet(const String& code,
                                               std::initializer_list<std::pair<const char*, const char*>> boards,
                                               const String& viewerChoice = "VR 기기로 보기") {
    const ScreenSize screen(2732, 2048);
    Driver driver;
    enterTheViewer(driver, code, viewerChoice);
    for (const auto& [press, board] : boards) {
        if (press) Pupil{driver, true}.press(press);
        driver.waitFor([&] { return driver.find(board)->activeInHierarchy(); }, board, 15);
        press ? driver.gaze(board) : driver.wait(1);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find(board)), "; "), "") << board;
    }
    Stereo::loadDevice("None");  // the next screen starts outside the viewer
}

/// The back key stops time with the quit question up, whose No takes it away and lets time run again.
inline void expectTheBackKeysQuestionAnsweredNo(Driver& driver) {
    driver.key("back");
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
    driver.tap("아니요");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
}

}  // namespace vq::app::stage_menu
