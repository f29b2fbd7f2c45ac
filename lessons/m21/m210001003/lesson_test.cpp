#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/xr/desk.h"
#include "engine/xr/image_target.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210001003/sound.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001003 {

namespace {

void openActivity(Driver& driver, const char* entry) {
    driver.launch("m210001003");
    driver.tap(entry);
    driver.wait(0.3f);
}

String playing(Driver& driver) {
    const auto sound = driver.get<AudioSource>("Sound");
    return sound->isPlaying() && sound->clip() ? sound->clip()->name() : String();
}

List<Vec3> trace(Driver& driver) { return driver.get<LineRenderer>("Trace")->points; }

/// The trace's height, how often it crosses its axis, and how peaked it is against its mean height.
float height(const List<Vec3>& points) {
    float most = 0;
    for (const Vec3& point : points) most = std::max(most, std::abs(point.y));
    return most;
}
int crossings(const List<Vec3>& points) {
    int count = 0;
    for (int i = 1; i < points.size(); ++i) count += (points[i - 1].y < 0) != (points[i].y < 0);
    return count;
}
float peakiness(const List<Vec3>& points) {
    float sum = 0;
    for (const Vec3& point : points) sum += std::abs(point.y);
    return height(points) / (sum / float(points.size()));
}

/// The waves that a compare popup's picture draws: each one's heights from its axis, the straight line drawn before it.
std::vector<std::vector<float>> wavesOf(Driver& driver, const char* picture) {
    std::vector<std::vector<float>> waves;
    float axis = 0;
    for (const Figure& figure : driver.get<Image>(picture)->sprite()->draw) {
        if (figure.line.size() == 4) axis = figure.line[1];
        if (!figure.smooth || figure.line.size() < 40) continue;
        std::vector<float>& wave = waves.emplace_back();
        for (int at = 1; at < figure.line.size(); at += 2) wave.push_back(figure.line[at] - axis);
    }
    return waves;
}

}  // namespace

TEST(M210001003, TheStationsShowLoudnessPitchAndTimbreOnTheLiveTrace) {
    Driver driver;
    openActivity(driver, "소리 내어 보기");

    // Loudness: a strong stroke draws a taller trace than a soft one; the buttons come back when the wave ends.
    driver.tap("세게 치기");
    EXPECT_FALSE(driver.isVisible("Btn_Strong") || driver.isVisible("Btn_Soft"));
    EXPECT_EQ(playing(driver), "DrumStrong");
    driver.wait(0.3f);
    const float strong = height(trace(driver));
    driver.wait(2.2f);
    EXPECT_TRUE(driver.isVisible("Btn_Soft"));
    driver.tap("약하게 치기");
    driver.wait(0.3f);
    EXPECT_GT(strong, 3 * height(trace(driver)));

    // Pitch: la crosses the axis about 1.5 times as often as re; the bells take no touch while one rings.
    driver.tap("Tab_Bell");
    driver.tap("Bell_Re");
    driver.wait(0.3f);
    const int re = crossings(trace(driver));
    EXPECT_TRUE(driver.isVisible("ReWave"));
    EXPECT_FALSE(driver.get<Collider>("Bell_La")->enabled());
    driver.tapAt(driver.find("Bell_La")->position().xy());
    EXPECT_EQ(playing(driver), "BellRe");
    driver.wait(1.6f);
    EXPECT_TRUE(driver.get<Collider>("Bell_La")->enabled());
    driver.tap("Bell_La");
    driver.wait(0.3f);
    EXPECT_NEAR(float(crossings(trace(driver))) / float(re), 440 / 293.7f, 0.2f);
    EXPECT_TRUE(driver.isVisible("LaWave"));
    EXPECT_FALSE(driver.isVisible("ReWave"));

    // Timbre: the same pitch, another shape of wave; the buttons wait for both animations.
    driver.tap("Tab_Shape");
    driver.tap("피아노");
    driver.wait(0.3f);
    const List<Vec3> piano = trace(driver);
    EXPECT_FALSE(driver.isVisible("Btn_Shape_1"));
    driver.wait(1.4f);
    driver.tap("바이올린");
    driver.wait(0.3f);
    EXPECT_EQ(playing(driver), "ShapeViolin");
    EXPECT_TRUE(driver.isVisible("ShapeView_1"));
    EXPECT_FALSE(driver.isVisible("ShapeView_0"));
    const List<Vec3> violin = trace(driver);
    EXPECT_NEAR(crossings(violin), crossings(piano), 6);  // the same pitch
    EXPECT_GT(std::abs(peakiness(violin) - peakiness(piano)), 0.1f);
    driver.wait(1.4f);
    EXPECT_TRUE(driver.isVisible("Btn_Shape_0"));
}

// A station left by its tab while its bell or instrument still sounds takes touches again when the pupil comes back,
// where the bells stayed deaf and the instrument buttons gone, as the sound's end that brings them back never came.
TEST(M210001003, AStationLeftWhileItSoundsTakesTouchesOnTheWayBack) {
    Driver driver;
    openActivity(driver, "소리 내어 보기");
    for (const auto& [tab, press, again, sound] : {std::tuple{"Tab_Bell", "Bell_Re", "Bell_La", "BellLa"},
                                                   {"Tab_Shape", "바이올린", "트럼펫", "ShapeTrumpet"}}) {
        driver.tap(tab);
        driver.tap(press);
        driver.wait(0.2f);
        driver.tap("Tab_Drum");
        driver.wait(3);
        driver.tap(tab);
        driver.wait(0.2f);
        driver.tap(again);
        EXPECT_EQ(playing(driver), sound) << "back at " << tab;
    }
}

// The tab of the station on the screen looks chosen and the others soft, from the drum that the activity opens with to
// each station the pupil goes to, where all four tabs looked alike.
TEST(M210001003, TheTabOfTheStationOnTheScreenLooksChosen) {
    Driver driver;
    openActivity(driver, "🥁 소리 내어 보기");
    const auto chosen = [&] { return marker_kit::chosenTab(driver, "Act1/Tabs", "Btn_ComposePlay"); };
    EXPECT_EQ(chosen(), "🥁 세기");
    const std::pair<const char*, const char*> stations[] = {{"🔔 높낮이", "Station_Bell"},
                                                            {"🎼 작곡하기", "Desk"},
                                                            {"🥁 세기", "Station_Drum"},
                                                            {"🎻 맵시", "Station_Shape"}};
    for (const auto& [tab, station] : stations) {
        driver.tap(tab);
        EXPECT_TRUE(driver.isVisible(station)) << tab;
        EXPECT_EQ(chosen(), tab);
    }
    driver.tap("Btn_Home1");
    driver.tap("🥁 소리 내어 보기");
    EXPECT_EQ(chosen(), "🥁 세기") << "opened again, the activity starts at the drum";
}

/// The scale's notes climb the staff a line or a space at a time, its lines 16 apart, from the low sol under two ledger
/// lines to the high la over one, all on the staff's picture.
TEST(M210001003, TheDesksNotesSitOnTheStaffsLinesAndSpaces) {
    Driver driver;
    openActivity(driver, "소리 내어 보기");
    driver.tap("Tab_Desk");
    const Rect staff = Sight::screenArea(*driver.find("StaffPicture")).value();
    const float unit = staff.height / 144;  // the staff's picture is 144 high, its lines 16 apart
    for (const int first : {0, 8}) {
        driver.tap("모두 지우기");
        for (int key = first; key < first + 8; ++key) driver.tap("Key_" + toText(key));
        List<float> heights;
        for (int slot = 0; slot < 8; ++slot) {
            const float head = Sight::screenArea(*driver.find("NoteImg_" + toText(slot))).value().center().y;
            EXPECT_GT(head - 7 * unit, staff.y) << "key " << first + slot;
            EXPECT_LT(head + 7 * unit, staff.max().y) << "key " << first + slot;
            heights.add(head);
        }
        for (int slot = 2; slot < 8; ++slot)
            EXPECT_NEAR(heights[slot] - heights[slot - 2], 16 * unit, 0.5f) << first + slot;
    }
}

TEST(M210001003, TheDeskWritesNotesPlaysThemBackAndErasesFromTheRight) {
    Driver driver;
    openActivity(driver, "소리 내어 보기");
    driver.tap("Tab_Desk");
    const auto staff = driver.get<Note_m210001003>();

    // An empty staff plays nothing, but the wave display opens.
    driver.tap("▶ 연주하기");
    EXPECT_TRUE(driver.isVisible("WavePadGroup"));
    EXPECT_TRUE(driver.isVisible("Btn_ComposePlay"));

    // A note, a rest and a note: the first ends as a last note, the rest is a second of silence.
    for (const char* key : {"Key_0", "Key_Rest", "Key_7"}) driver.tap(key);
    EXPECT_EQ(staff->NoteValues[1], 16);
    EXPECT_TRUE(driver.isVisible("NoteImg_2"));
    EXPECT_TRUE(driver.isVisible("Cursor_3"));
    driver.wait(1.3f);
    driver.tap("▶ 연주하기");
    EXPECT_TRUE(driver.isVisible("ComposeBlock"));
    EXPECT_EQ(playing(driver), "Scale_0");
    EXPECT_TRUE(driver.find("ScaleWave_0")->active());
    driver.wait(1.4f);  // into the rest
    EXPECT_EQ(playing(driver), "");
    driver.wait(1);
    EXPECT_EQ(playing(driver), "Scale_7");
    EXPECT_TRUE(driver.get<Animator>("WavePadGroup")->state(0).isName("PlayLast"));
    driver.wait(1.3f);
    EXPECT_TRUE(driver.isVisible("Btn_ComposePlay"));
    EXPECT_FALSE(driver.isVisible("ComposeBlock") || driver.isVisible("WavePadGroup"));

    // A full staff takes no more notes until one is erased; erasing takes the last note first.
    for (int i = 0; i < 5; ++i) driver.tap("Key_3");
    EXPECT_TRUE(driver.isVisible("WriteBlock"));
    driver.tap("지우기");
    EXPECT_EQ(staff->NoteValues[7], -1);
    EXPECT_EQ(staff->NoteValues[6], 3);
    EXPECT_FALSE(driver.isVisible("WriteBlock"));
    driver.tap("Key_15");
    EXPECT_EQ(staff->NoteValues[7], 15);
    driver.tap("모두 지우기");
    EXPECT_EQ(staff->NoteValues[0], -1);
    EXPECT_TRUE(driver.isVisible("Cursor_0"));

    driver.tap("처음으로");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001003, TheCardPagesPlayEachInstrumentAndTheEnsemble) {
    Driver driver;
    openActivity(driver, "악기 카드로 합주하기");
    driver.marker("InstrumentCard");
    driver.wait(0.5f);
    const auto manager = driver.get<Manager2_m210001003>();
    EXPECT_FALSE(driver.isVisible("Btn_Prev"));

    // The strong stroke frames its shorter, taller trace with the camera moved.
    driver.tap("Btn_DrumStrong");
    driver.wait(0.4f);
    EXPECT_EQ(playing(driver), "DrumStrong");
    EXPECT_TRUE(driver.isVisible("DynamicWave"));
    EXPECT_LT(distance(driver.find("WaveCamera")->localPosition(), Vec3(2.56f, 0, -6)), 1e-4f);

    // The compare popup hides the live wave.
    driver.tap("파형 비교");
    EXPECT_TRUE(driver.isVisible("Compare_0"));
    EXPECT_FALSE(driver.isVisible("DynamicWave"));
    driver.tap("Btn_CompareClose_0");

    driver.tap("다음 악기 ▶");
    EXPECT_TRUE(driver.isVisible("Btn_Prev"));
    driver.tap("Btn_PianoHigh");
    EXPECT_EQ(playing(driver), "PianoKey_6");
    EXPECT_EQ(driver.find("WaveCamera")->localPosition(), Vec3(5.12f, 0, -6));
    driver.tap("다음 악기 ▶");
    driver.tap("ViolinKey_9");
    EXPECT_EQ(playing(driver), "ViolinKey_9");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.get<Animator>("Violin3D")->state().isName("Play3"));

    driver.tap("다음 악기 ▶");
    EXPECT_FALSE(driver.isVisible("Btn_Next"));
    driver.tap("▶ 함께 연주");  // nothing chosen: nothing plays and the compare button stays usable
    EXPECT_EQ(playing(driver), "");
    EXPECT_FALSE(driver.isVisible("CompareButtonDim"));
    driver.tap("Btn_ClickEnsembleDrum");
    driver.tap("Btn_ClickEnsemblePiano");
    driver.tap("Btn_ClickEnsemblePiano");  // twice: off again
    driver.tap("Btn_ClickEnsembleViolin");
    driver.tap("▶ 함께 연주");
    EXPECT_EQ(playing(driver), "Ensemble_VD");
    EXPECT_TRUE(driver.isVisible("CompareButtonDim"));
    EXPECT_FALSE(driver.isVisible("PianoEffect"));
    driver.tap("Btn_ClickEnsemblePiano");  // refused while it plays
    EXPECT_FALSE(driver.isVisible("Mark_Piano"));
    driver.wait(4.2f);  // the recording ends, and the ensemble with it
    EXPECT_FALSE(driver.isVisible("CompareButtonDim"));
    EXPECT_TRUE(driver.get<Animator>("EnsembleViolin")->state().isName("Idle"));

    // A page change while a compare popup is open lets the live wave show again.
    manager->ShowComparePopup();
    manager->ClickPrevPage();
    driver.tap("ViolinKey_2");
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("DynamicWave"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On the card's drum page the strong stroke's live trace stands well above the soft one's, as loudness is what the
// page compares, where the strong stroke's lower gain drew the two strokes alike; the taller still fits the screen.
TEST(M210001003, TheCardsStrongStrokeDrawsATallerTraceThanItsSoftOne) {
    Driver driver;
    openActivity(driver, "악기 카드로 합주하기");
    driver.marker("InstrumentCard");
    driver.wait(0.5f);
    const float halfView = driver.get<Camera>("WaveCamera")->orthographicSize;
    // The tallest trace of a stroke, as a share of the wave screen's half height.
    const auto tallest = [&](const char* button) {
        driver.tap(button);
        float most = 0;
        for (float at = 0; at < 1.2f; at += 0.1f) {
            driver.wait(0.1f);
            most = std::max(most, height(trace(driver)) / halfView);
        }
        driver.wait(1.5f);
        return most;
    };
    const float strong = tallest("Btn_DrumStrong");
    const float soft = tallest("Btn_DrumSoft");
    EXPECT_GT(strong, 2.5f * soft);
    EXPECT_LT(strong, 0.95f);
    EXPECT_GT(soft, 0.1f);
}

// The violin's compare popup, which says that instruments differ in the shape of their waves at one pitch, sets the
// violin's wave beside the piano's at the same pitch: as many rises in the picture's width, in shapes of their own,
// where it showed the violin's low and high sounds, as the piano's popup does.
TEST(M210001003, TheViolinsComparePictureSetsItsWaveBesideThePianosAtOnePitch) {
    Driver driver;
    openActivity(driver, "악기 카드로 합주하기");
    driver.marker("InstrumentCard");
    driver.tap("다음 악기 ▶");
    driver.tap("다음 악기 ▶");
    driver.tap("파형 비교");
    driver.until("ComparePicture_2");
    EXPECT_EQ(driver.text("CompareNote_2"), "같은 높이라도 악기마다 파형의 모양이 달라요.");
    const std::vector<std::vector<float>> waves = wavesOf(driver, "ComparePicture_2");
    ASSERT_EQ(waves.size(), 2);
    // Its period: the shift, in points, at which the wave best matches itself.
    const auto period = [](const std::vector<float>& wave) {
        size_t best = 0;
        float bestMatch = -1e9f;
        for (size_t shift = 10; shift < wave.size() / 2; ++shift) {
            float match = 0;
            for (size_t i = 0; i + shift < wave.size(); ++i) match += wave[i] * wave[i + shift];
            match /= float(wave.size() - shift);
            if (match > bestMatch) bestMatch = match, best = shift;
        }
        return int(best);
    };
    EXPECT_NEAR(period(waves[0]), period(waves[1]), 3) << "one pitch";
    // Each wave scaled to the same height: they stray from each other by a good part of it.
    const auto tallest = [](const std::vector<float>& wave) {
        float most = 0;
        for (const float height : wave) most = std::max(most, std::abs(height));
        return most;
    };
    float stray = 0;
    for (size_t i = 0; i < waves[0].size() && i < waves[1].size(); ++i)
        stray = std::max(stray, std::abs(waves[0][i] / tallest(waves[0]) - waves[1][i] / tallest(waves[1])));
    EXPECT_GT(stray, 0.3f);
    List<String> names;
    for (const Figure& figure : driver.get<Image>("ComparePicture_2")->sprite()->draw)
        if (!figure.text.empty()) names.add(figure.text);
    EXPECT_EQ(names, List<String>({"피아노", "바이올린"}));
}

// The ensemble's compare popup, which says that the waves of instruments sounding together add up, shows the piano's
// wave, the violin's and below them the wave of both: at every moment the sum of the two, where only the two stood.
TEST(M210001003, TheEnsemblesComparePictureShowsTheTwoWavesAndTheirSum) {
    Driver driver;
    openActivity(driver, "악기 카드로 합주하기");
    driver.marker("InstrumentCard");
    for (int page = 0; page < 3; ++page) driver.tap("다음 악기 ▶");
    driver.tap("파형 비교");
    driver.until("ComparePicture_3");
    const std::vector<std::vector<float>> waves = wavesOf(driver, "ComparePicture_3");
    ASSERT_EQ(waves.size(), 3);
    ASSERT_TRUE(waves[0].size() == waves[2].size() && waves[1].size() == waves[2].size());
    // The third against the sum of the first two, at one scale: they agree to within a pixel or two everywhere.
    float across = 0, alone = 0;
    for (size_t i = 0; i < waves[2].size(); ++i) {
        const float sum = waves[0][i] + waves[1][i];
        across += sum * waves[2][i], alone += sum * sum;
    }
    ASSERT_GT(alone, 0);
    const float scale = across / alone;
    EXPECT_GT(scale, 0.3f);
    for (size_t i = 0; i < waves[2].size(); ++i)
        ASSERT_NEAR(waves[2][i], scale * (waves[0][i] + waves[1][i]), 2) << "at point " << i;
}

/// Before the card is seen each page's controls show at the foot, and the card's hint stands clear above them on a
/// 20:9 phone as on a 16:9 screen.
TEST(M210001003OnAWidePhone, TheCardsHintStandsAboveEachPagesControls) {
    const ScreenSize screen(2400, 1080);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openActivity(driver, "악기 카드로 합주하기");
    for (const char* controls : {"DrumControls", "PianoKeys", "ViolinKeys", "EnsembleControls"}) {
        EXPECT_TRUE(driver.isVisible("CardHint")) << controls;
        EXPECT_TRUE(driver.isVisible(controls));
        if (strcmp(controls, "EnsembleControls") != 0) driver.tap("Btn_Next");
    }
}

// The instruments on the card belong to the ensemble activity: in the sound activity, whether the card lies before
// the camera or was taken away in the ensemble, no instrument stands behind its wave screen, tabs and staff, where a
// piano left floating before the camera showed between them.
TEST(M210001003, TheCardsInstrumentsStayOutOfTheSoundActivity) {
    for (const bool cardStays : {false, true}) {
        Driver driver;
        openActivity(driver, "악기 카드로 합주하기");
        driver.tap("Btn_Next");
        driver.marker("InstrumentCard");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Piano3D"));
        if (!cardStays) driver.marker("-");
        driver.wait(0.5f);
        driver.tap("Btn_Home2");
        driver.tap("소리 내어 보기");
        driver.tap("Tab_Desk");
        driver.wait(0.5f);
        for (const char* instrument : {"Drum3D", "Piano3D", "Violin3D", "EnsemblePiano"}) {
            EXPECT_FALSE(driver.isVisible(instrument))
                << instrument << (cardStays ? " over the card" : " left before the camera");
        }
        driver.tap("Btn_Home1");
        driver.tap("악기 카드로 합주하기");
        driver.wait(0.5f);
        if (!cardStays) driver.marker("InstrumentCard");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Page3D_0") || driver.isVisible("Page3D_1")) << "back on the card in the ensemble";
    }
}

// On each card page the page's controls lay over the card's foot and its name, with the page buttons below them: the
// controls stand below the card, clear of it and of the desk's band along the screen's foot, and the page and compare
// buttons beside it, from a 4:3 tablet to a wide phone.
TEST(M210001003, TheCardPagesButtonsStandClearOfTheCard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openActivity(driver, "악기 카드로 합주하기");
        // Before the card is laid they leave the band that names the desk's cards free.
        EXPECT_GE(Sight::screenArea(*driver.find("DrumControls"))->y, Desk::hintHeight(float(height)));
        driver.marker("InstrumentCard");
        driver.wait(0.5f);
        for (const char* controls : {"DrumControls", "PianoKeys", "ViolinKeys", "EnsembleControls"}) {
            ASSERT_TRUE(driver.isVisible(controls));
            const Rect card = marker_kit::cardOnTheScreen(driver, "InstrumentCard");
            const Rect clear{card.x - 4, card.y - 4, card.width + 8, card.height + 8};
            for (const char* button : {controls, "Btn_Prev", "Btn_Next", "Btn_Compare"}) {
                if (!driver.isVisible(button)) continue;
                EXPECT_FALSE(clear.overlaps(*Sight::screenArea(*driver.find(button))))
                    << button << " on the card at " << width << " x " << height;
            }
            if (strcmp(controls, "EnsembleControls") != 0) driver.tap("Btn_Next");
        }
    });
}

}  // namespace vq::app::m210001003
