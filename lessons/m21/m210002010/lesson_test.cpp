#include <gtest/gtest.h>

#include "engine/xr/desk.h"
#include "lessons/m21/m210002010/wave_erosion.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marks.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002010 {

namespace {

const char* const waveButton = "🌊 파도 보내기";

struct Coast {
    Driver driver;
    Ref<Manager_m210002010> manager;
    Ref<Slider> bar;

    Coast() {
        driver.launch("m210002010");
        driver.tap("시작하기");
        driver.marker("CoastCard");
        driver.wait(0.5f);
        manager = driver.get<Manager_m210002010>();
        bar = driver.get<Slider>("TimeBar");
    }

    /// Waits for the wave button and sends a stage's five waves.
    void sendWaves() {
        driver.until(waveButton, 20);
        for (int tap = 0; tap < 5; ++tap) driver.tap(waveButton);
    }
};

}  // namespace

// On a phone or a tablet the narration's lines never part the names of the landforms, nor leave "보세요." or "볼까요?"
// alone on the second line: "시" stood at the end of a line and "스택이라고" began the next on a small tablet, and
// "볼까요?" stood alone under the cave's narration on a 4:3 tablet.
TEST(M210002010, TheNarrationKeepsEachLandformsNameOnOneLine) {
    for (const auto [width, height] : {std::pair(1280, 720), {1024, 600}, {1024, 768}, {2160, 1080}}) {
        const ScreenSize screen(width, height);
        Coast coast;
        auto& driver = coast.driver;
        const Ref<Text> caption = driver.get<Text>("Caption");
        const auto linesKeepTheNames = [&] {
            const std::string words = caption->text();
            for (const auto& line : caption->layout().lines()) {
                const std::string_view shown =
                    std::string_view(words).substr(line.firstByte, line.endByte - line.firstByte);
                for (const char* parted : {"스택", "아치", "동굴", "보세요", "볼까요"}) {
                    EXPECT_FALSE(line.firstByte > 0 && shown.starts_with(parted))
                        << width << " x " << height << ": " << words;
                }
            }
        };
        driver.tap("▶ 파도 침식 시작하기");
        for (int stage = 0; stage < 4; ++stage) {
            for (int look = 0; look < 24 && !driver.isVisible(waveButton); ++look) {
                driver.wait(0.25f);
                linesKeepTheNames();
            }
            coast.sendWaves();
        }
        for (int look = 0; look < 24; ++look) {
            driver.wait(0.25f);
            linesKeepTheNames();
        }
    }
}

TEST(M210002010, FourStagesOfWavesCutACaveAnArchAndAStack) {
    Coast coast;
    auto& driver = coast.driver;
    driver.tap("▶ 파도 침식 시작하기");
    driver.wait(1.6f);
    EXPECT_EQ(driver.text("Caption"),
              "바다로 튀어나온 바위 해안에 파도가 부딪치고 있어요. 파도 버튼을 눌러 파도를 보내\u00a0보세요.");
    EXPECT_TRUE(driver.isVisible("HandMotionGuide"));
    EXPECT_TRUE(driver.isVisible("Circle0"));
    EXPECT_FALSE(driver.isVisible(waveButton));  // not while the narration runs

    // Stage 0: each wave deepens the notch at the foot of the headland.
    coast.sendWaves();
    EXPECT_FLOAT_EQ(coast.bar->value(), 0.1f);
    EXPECT_EQ(coast.manager->stage(), 1);
    EXPECT_FALSE(driver.isVisible(waveButton));
    driver.wait(1);
    EXPECT_NEAR(driver.find("Notch")->localScale().y, 1, 0.01f);
    EXPECT_FALSE(driver.isVisible("Circle0"));

    // Stage 1: the cave breaks through, and the arch is named.
    coast.sendWaves();
    EXPECT_FLOAT_EQ(coast.bar->value(), 0.32f);
    EXPECT_FALSE(driver.isVisible(waveButton));
    driver.wait(3);
    EXPECT_EQ(driver.text("Caption"), "동굴이 점점 깊어지더니 바위 반대편까지 뚫렸어요.");
    EXPECT_LT(driver.find("CaveFill")->localScale().x, 0.05f);
    driver.until("Label_Arch", 6);
    EXPECT_TRUE(driver.isVisible("SeaArchArrow1"));
    EXPECT_TRUE(driver.isVisible("Label_Cliff"));
    EXPECT_EQ(coast.manager->stage(), 2);

    // Stage 2: the arch's top falls and a stack is left.
    coast.sendWaves();
    EXPECT_FLOAT_EQ(coast.bar->value(), 0.5f);
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("ArchTop"));
    EXPECT_TRUE(driver.isVisible("Label_Stack"));
    EXPECT_FALSE(driver.isVisible("Label_Arch"));
    EXPECT_EQ(coast.manager->narration(), 4);

    // Stage 3: the stack wears down, and the lesson is complete.
    coast.sendWaves();
    EXPECT_FLOAT_EQ(coast.bar->value(), 0.8f);
    EXPECT_FALSE(driver.isVisible("Label_Stack"));
    driver.until("QuickButtonGroup", 6);
    EXPECT_EQ(coast.bar->value(), 1);
    EXPECT_EQ(coast.manager->stage(), 4);
    EXPECT_LT(driver.find("Tip")->localScale().y, 0.6f);
    EXPECT_TRUE(driver.isVisible("Label_Arch"));
    EXPECT_TRUE(driver.isVisible("Label_Stack"));
    EXPECT_TRUE(driver.isVisible("SeaArchArrow2"));
    EXPECT_FALSE(driver.isVisible("SeaArchArrow1"));
    EXPECT_FALSE(driver.isVisible("ProcessPress"));
    EXPECT_TRUE(driver.get<Particles>("Confetti_0")->isPlaying());
    driver.waitFor([&] { return driver.isVisible("PhotoHintText"); }, "the photo hint blinks", 2);

    // A quick jump goes back to the arch and runs on into the last stage's waves.
    driver.tap("시 아치까지");
    EXPECT_FLOAT_EQ(coast.bar->value(), 0.5f);
    EXPECT_EQ(coast.manager->stage(), 3);
    driver.step();
    EXPECT_EQ(
        driver.text("Caption"),
        "시\u00a0아치의 윗부분이 무너지고 바다에 홀로 선 바위 기둥이 남았어요. 이 바위를 시\u00a0스택이라고 해요.");
    EXPECT_FALSE(driver.isVisible("ArchTop"));
    EXPECT_NEAR(driver.find("Tip")->localScale().y, 1, 0.01f);  // the stack and the cliff stand whole again
    EXPECT_NEAR(driver.find("Neck")->localScale().z, 1, 0.01f);
    coast.sendWaves();
    driver.waitFor([&] { return coast.manager->stage() == 4; }, "the completion", 10);
    EXPECT_EQ(coast.bar->value(), 1);
    EXPECT_TRUE(driver.isVisible("Label_Stack"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On a small tablet the names of the cliff, the platform, the arch and the stack came to 6 pixels on the card as the
// camera sees it: the pupil reads them there now.
TEST(M210002010, OnASmallTabletTheNamesOfTheLandformsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Coast coast;
    auto& driver = coast.driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    const auto readable = [&](const List<String>& labels) {
        for (const String& label : labels) {
            const Ref<Text> name = driver.get<Text>(label + "/Plate/Text");
            ASSERT_TRUE(driver.isVisible(name->node())) << label;
            EXPECT_GE(letterPixels(*name), 12) << label;
        }
    };
    driver.tap("▶ 파도 침식 시작하기");
    coast.sendWaves();
    coast.sendWaves();
    driver.until("Label_Arch", 10);
    readable({"Label_Cliff", "Label_Platform", "Label_Arch"});
    coast.sendWaves();
    driver.until("Label_Stack", 10);
    readable({"Label_Stack"});
}

// The names of the landforms stand clear of the words above the coast, on a phone and on a small tablet, as the arch
// is named and with the coast zoomed in: the cliff's name stood under the strip of the three landforms' order below
// the narration, and zoomed in the arch's name lay under it too and the cliff's under the narration.
TEST(M210002010, TheLandformsNamesStandClearOfTheWordsAboveTheCoast) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Coast coast;
        auto& driver = coast.driver;
        driver.tap("▶ 파도 침식 시작하기");
        coast.sendWaves();
        coast.sendWaves();
        driver.until("Label_Arch", 10);
        const auto clear = [&](const char* view) {
            Sight::lookAgain();
            for (const char* label : {"Label_Cliff", "Label_Arch", "Label_Platform"}) {
                const auto name = Sight::screenArea(*driver.find(String(label) + "/Plate"));
                ASSERT_TRUE(name) << view << ": " << label;
                for (const char* words : {"CaptionBox", "ProcessPress"}) {
                    const auto over = Sight::screenArea(*driver.find(words));
                    ASSERT_TRUE(over) << view << ": " << words;
                    EXPECT_FALSE(name->overlaps(*over)) << view << ": " << label << " lies under " << words;
                }
            }
        };
        clear("as the arch is named");
        driver.tap("🔍 크게");
        driver.wait(0.7f);
        clear("zoomed in");
    }
}

// With the card taken off the desk the coast, zoomed in, stands above the strip along the picture's foot that names
// the number keys' card, as the cave is cut and once the arch is named, where its sea ran down over the strip and
// left only "숫자" of its words to read.
TEST(M210002010, TheZoomedCoastLeavesTheDesksKeyStripToRead) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int height) {
        driver.launch("m210002010");
        driver.tap("시작하기");
        driver.marker("CoastCard");
        driver.wait(0.5f);
        driver.tap("▶ 파도 침식 시작하기");
        driver.tap("🔍 크게");
        driver.marker("-");
        const auto clearOfTheStrip = [&](const char* when) {
            driver.wait(3);  // as the coast comes to its place before the camera
            ASSERT_FALSE(Desk::hint().empty());
            Sight::lookAgain();
            const auto coast = Sight::screenArea(*driver.find("ZoomRoot"));
            ASSERT_TRUE(coast) << when;
            EXPECT_GE(coast->y, Desk::hintHeight(float(height))) << when << ": the coast's foot over the strip";
        };
        clearOfTheStrip("as the cave is cut");
        for (int stage = 0; stage < 2; ++stage) {
            driver.until(waveButton, 20);
            for (int tap = 0; tap < 5; ++tap) driver.tap(waveButton);
        }
        driver.until("Label_Arch", 10);
        clearOfTheStrip("once the arch is named");
    });
}

TEST(M210002010, ThePhotoViewerPausesTheCoastAndPagesThroughThePhotographs) {
    Coast coast;
    auto& driver = coast.driver;
    driver.tap("▶ 파도 침식 시작하기");
    driver.wait(2);
    driver.tap("📷 다른 해안 보기");
    EXPECT_TRUE(driver.isVisible("OtherPhotoPopup"));
    EXPECT_FALSE(driver.isVisible("SliderPanel"));
    EXPECT_FALSE(driver.isVisible("TipRock"));
    EXPECT_FALSE(driver.get<AudioSource>("AmbientSound")->isPlaying());
    EXPECT_FALSE(driver.isVisible("Btn_PhotoLeft"));

    const auto photo = driver.get<RawImage>("OtherPhoto");
    for (int k = 1; k < 6; ++k) {
        driver.tap("Btn_PhotoRight");
        EXPECT_EQ(photo->texture->name(), formatText("coast_{0}", k));
    }
    EXPECT_FALSE(driver.isVisible("Btn_PhotoRight"));
    EXPECT_TRUE(driver.isVisible("PhotoDot_1"));  // photographs 4 and 5 are the second page
    EXPECT_FALSE(driver.isVisible("PhotoDot_0"));
    for (int k = 0; k < 5; ++k) driver.tap("Btn_PhotoLeft");
    EXPECT_EQ(photo->texture->name(), "coast_0");
    EXPECT_TRUE(driver.isVisible("PhotoDot_0"));

    driver.tap("닫기");
    EXPECT_TRUE(driver.isVisible("SliderPanel"));
    EXPECT_TRUE(driver.isVisible("TipRock"));
    EXPECT_TRUE(driver.get<AudioSource>("AmbientSound")->isPlaying());
    EXPECT_TRUE(driver.get<AudioSource>("NarrationSound")->isPlaying());  // the first narration goes on
}

TEST(M210002010, ButtonsAndPinchesZoomOnceEachWay) {
    Coast coast;
    auto& driver = coast.driver;
    const auto root = driver.find("ZoomRoot");
    driver.tap("🔍 크게");
    EXPECT_EQ(coast.manager->zoomState(), 1);
    EXPECT_FALSE(driver.isVisible("ZoomEvents"));
    driver.wait(0.7f);
    EXPECT_NEAR(root->localScale().x, 1.6f, 0.01f);
    EXPECT_TRUE(driver.isVisible("🔍 작게"));

    driver.pinch(2);  // already zoomed in
    driver.wait(0.7f);
    EXPECT_NEAR(root->localScale().x, 1.6f, 0.01f);
    driver.pinch(0.5f);
    driver.wait(0.7f);
    EXPECT_EQ(coast.manager->zoomState(), 0);
    EXPECT_NEAR(root->localScale().x, 1, 0.01f);
    EXPECT_TRUE(driver.isVisible("🔍 크게"));
    driver.pinch(2);
    driver.wait(0.7f);
    EXPECT_EQ(coast.manager->zoomState(), 1);
}

TEST(M210002010, StartingAgainLeavesNoRoutineOfTheLastRunBehind) {
    Coast coast;
    auto& driver = coast.driver;
    driver.tap("▶ 파도 침식 시작하기");
    driver.wait(3);
    coast.manager->Init();
    driver.wait(4.5f);  // the first run would have offered the wave button by now
    EXPECT_FALSE(driver.isVisible(waveButton));
    driver.until(waveButton, 3);
    EXPECT_EQ(coast.manager->stage(), 0);
}

/// The photo viewer's arrows draw an arrow that the pupil makes out on a small tablet: their text triangles, shrunk to
/// fit beside the button's padding, stood 10 pixels high in the middle of the button on a 600 high screen, where the
/// arrow signs stand 19.
TEST(M210002010, ThePhotoViewersArrowsDrawAClearMark) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Coast coast;
        auto& driver = coast.driver;
        driver.tap("▶ 파도 침식 시작하기");
        driver.wait(2);
        driver.tap("📷 다른 해안 보기");
        driver.tap("Btn_PhotoRight");
        for (const char* arrow : {"Btn_PhotoLeft", "Btn_PhotoRight"}) {
            ASSERT_TRUE(driver.isVisible(arrow)) << arrow;
            EXPECT_GE(markPixels(*driver.find(arrow)), 18.f * height / 600) << arrow;
        }
    }
}

}  // namespace vq::app::m210002010
