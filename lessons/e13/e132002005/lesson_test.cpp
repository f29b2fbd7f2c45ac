#include <gtest/gtest.h>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132002005/ages.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132002005 {

namespace {

/// What the timeline's board draws beside its words, painted alone on a clear picture of the board's size.
Bitmap boardFigures() {
    const Shared<Texture> board = Assets::find<Texture>("Era_Board");
    PictureStandIn figures{.size = board->paintedSize()};
    for (const Figure& figure : board->draw) {
        if (figure.text.empty()) figures.draw.add(figure);
    }
    return figures.paint();
}

/// Where the figures leave their ink between two columns of the board, in its pixels from its bottom left.
Rect inkBetweenColumns(const Bitmap& figures, float left, float right) {
    int low = figures.height(), high = -1, from = figures.width(), to = -1;
    for (int y = 0; y < figures.height(); ++y) {
        for (int x = int(std::max(0.0f, left)); x < int(std::min(float(figures.width()), right)); ++x) {
            if (figures.pixel(x, y).a <= 0.1f) continue;
            low = std::min(low, y), high = std::max(high, y), from = std::min(from, x), to = std::max(to, x);
        }
    }
    return high < 0 ? Rect{} : Rect{float(from), float(low), float(to - from + 1), float(high - low + 1)};
}

/// How wide the ink is on the row that lies `fromTop` of the way down the ink's own height.
float widthAt(const Bitmap& figures, const Rect& ink, float fromTop) {
    const int y = int(ink.max().y - 1 - fromTop * (ink.height - 1));
    int from = -1, to = -1;
    for (int x = int(ink.x); x < int(ink.max().x); ++x) {
        if (figures.pixel(x, y).a <= 0.1f) continue;
        if (from < 0) from = x;
        to = x;
    }
    return from < 0 ? 0 : float(to - from + 1);
}

/// The ages of the timeline, from the oldest.
const char* const ages[] = {"구석기", "신석기", "청동기", "삼국"};

/// The columns of the board that each age's name stands under, from the middle to its neighbours' middles.
List<std::pair<float, float>> ageColumns() {
    const Shared<Texture> drawing = Assets::find<Texture>("Era_Board");
    List<float> middles;
    for (const char* age : ages) {
        for (const auto& [text, ink] : paintedTexts(*drawing)) {
            if (text == age) middles.add(ink.center().x);
        }
    }
    List<std::pair<float, float>> columns;
    for (int i = 0; i < middles.size(); ++i) {
        columns.add({i == 0 ? 0 : (middles[i - 1] + middles[i]) / 2,
                     i + 1 == middles.size() ? drawing->paintedSize().x : (middles[i] + middles[i + 1]) / 2});
    }
    return columns;
}

}  // namespace

// Random play that turned the pots' row end-on, so that two labels met, and zoomed it until one ran past the bottom.
TEST(E132002005, KeepsThePotsLabelsApartAndOnTheScreen) {
    for (const unsigned seed : {100u, 98246u}) {
        replayRandomPlay("e132002005", {.seed = seed, .seconds = 135, .screen = Driver::ScreenChecks::InLessons});
    }
}

TEST(E132002005, HidesThePotsLabelsThatLieBehindThePotsInFront) {
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark2");
    driver.until("Model_1");
    driver.wait(13);  // the sequence ends on all four pots
    driver.pinch(1.8f);
    driver.wait(1);
    // The clay's label would run under the card of the pottery (see below).
    for (const char* label : {"Label_2", "Label_3", "Label_4"}) EXPECT_TRUE(driver.isVisible(label)) << label;
    // Tipped over towards the pupil, the pots' rims rise before the labels of the three larger pots.
    for (int turn = 0; turn < 4; ++turn) {
        driver.stroke("Scene_2", {Vec2(0, 150), Vec2(0, 150)});
        driver.wait(0.5f);
    }
    for (const char* label : {"Label_2", "Label_3", "Label_4"}) EXPECT_FALSE(driver.isVisible(label)) << label;
    // Turned back, they show again.
    for (int turn = 0; turn < 4; ++turn) {
        driver.stroke("Scene_2", {Vec2(0, -150), Vec2(0, -150)});
        driver.wait(0.5f);
    }
    for (const char* label : {"Label_2", "Label_3", "Label_4"}) EXPECT_TRUE(driver.isVisible(label)) << label;
}

// The clay was the same pot at all four steps, from its kneading on, and the pot a pile of square slabs each turned a
// little, reaching well past its round body.
TEST(E132002005, EachStepOfThePotteryShowsWhatTheClayHasBecome) {
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark2");
    driver.until("Model_1");
    driver.wait(13);  // the sequence ends on all four steps in a row
    for (int step = 1; step <= 4; ++step) {
        const String piece = formatText("Scene_{0}/Piece", step);
        const Ref<MeshRenderer> renderer = driver.get<MeshRenderer>(piece);
        const Vec3 size = renderer->localBounds().size;
        const float tall = size.y / std::max(size.x, size.z);
        if (step == 1) {
            EXPECT_LT(tall, 0.7f) << "the kneaded clay lies in a lump";
            continue;
        }
        EXPECT_GT(tall, 1.2f) << piece << " stands as a vessel, taller than its round body is wide";
    }
}

// Grown large, the label of the clay ran under the card of the pottery and that of the firing under the panel of
// modes, cut off by the one and read through the veil of the other.
TEST(E132002005, HidesThePotsLabelsThatWouldRunUnderTheCardsAndPanels) {
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark2");
    driver.until("Model_1");
    driver.wait(13);
    driver.pinch(1.8f);
    driver.wait(1);
    List<Rect> panels;
    for (const Ref<Graphic>& graphic : driver.find("UI")->getAllInChildren<Graphic>()) {
        const std::optional<Rect> area = Sight::areaInPicture(graphic->node());
        if (area && Sight::isVisible(graphic->node())) panels.add(*area);
    }
    int showing = 0;
    for (int step = 1; step <= 4; ++step) {
        const String label = formatText("Label_{0}", step);
        if (!driver.isVisible(label)) continue;
        ++showing;
        const Rect area = driver.get<Text3D>(label)->screenArea(*Camera::main());
        for (const Rect panel : panels) {
            const Rect both = area.intersection(panel);
            EXPECT_FALSE(both.width > 1 && both.height > 1) << label << " lies under the screen's " << panel.x << ", "
                                                            << panel.y << ", " << panel.width << "x" << panel.height;
        }
    }
    EXPECT_GE(showing, 2);
}

// Pinched as small as it goes on a small tablet, the smallest pot's label stood 9 pixels high.
TEST(E132002005, ThePotsLabelsShowOnlyWhileTheyRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark2");
    driver.until("Model_1");
    driver.wait(13);
    const auto labelsThatShow = [&] {
        int showing = 0;
        for (int step = 1; step <= 4; ++step) {
            const String label = formatText("Label_{0}", step);
            if (!driver.isVisible(label)) continue;
            ++showing;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(label), *Camera::main()), 12) << label;
        }
        return showing;
    };
    EXPECT_EQ(labelsThatShow(), 4) << "as the sequence ends";
    for (int pinch = 0; pinch < 4; ++pinch) {
        driver.pinch(0.5f);
        driver.wait(0.5f);
    }
    labelsThatShow();
}

TEST(E132002005, ViewsHistoryAndObservation) {
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark2");
    driver.until("Model_1");
    EXPECT_FALSE(driver.isVisible("Btn_Observe")) << "two buttons for the first two subjects";
    EXPECT_TRUE(driver.isVisible("info2Img"));
    EXPECT_TRUE(driver.isVisible("Scene_1"));
    // The sequence shows its scenes in turn and ends on all of them, with the first picture.
    driver.wait(3.2f);
    EXPECT_FALSE(driver.isVisible("Scene_1"));
    EXPECT_TRUE(driver.isVisible("Scene_2"));
    driver.wait(9);
    for (const char* scene : {"Scene_1", "Scene_2", "Scene_3", "Scene_4"}) EXPECT_TRUE(driver.isVisible(scene));
    EXPECT_TRUE(driver.isVisible("infoImg"));

    driver.tap("Btn_History");
    driver.until("historyContent");
    EXPECT_FALSE(driver.isVisible("Model_1"));
    EXPECT_NEAR(driver.find("historyCircle")->localPosition().x, -0.45f, 0.001f);
    EXPECT_EQ(driver.get<RawImage>("info2Img")->texture, Assets::find<Texture>("Info2_4"));
    driver.tap("Btn_View");
    EXPECT_EQ(driver.get<RawImage>("info2Img")->texture, Assets::find<Texture>("Info2_1"));
    driver.until("Scene_1");  // shown again, the sequence starts over

    driver.marker("-");
    driver.marker("SO32_005_mark4");
    driver.until("Model_3");
    driver.tap("Btn_Observe");
    driver.until("Observe_Tower");
    EXPECT_FALSE(driver.isVisible("guideImg"));
    EXPECT_LT(distance(driver.find("Sun")->localEuler(), Vec3(56, 332, 330)), 0.1f);
    driver.tap("Btn_History");
    EXPECT_LT(distance(driver.find("Sun")->localEuler(), Vec3(23.4f, 350, 342)), 0.1f);
    EXPECT_TRUE(driver.isVisible("guideImg"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On the timeline the circle is a round ring on the line, right above the name of its subject's age, and leaves the
// name's letters clear; above it stands the age's relic, where the board's upper part stood empty.
TEST(E132002005, TheTimelinesCircleRingsTheLineBetweenItsAgesRelicAndName) {
    Driver driver;
    driver.launch("e132002005");
    const Bitmap figures = boardFigures();
    const List<std::pair<float, float>> columns = ageColumns();
    ASSERT_EQ(columns.size(), 4);
    for (int subject = 0; subject < 4; ++subject) {
        SCOPED_TRACE(ages[subject]);
        driver.marker("-");
        driver.marker(formatText("SO32_005_mark{0}", subject + 1));
        driver.until(formatText("Model_{0}", subject));
        driver.tap("Btn_History");
        driver.until("historyContent");
        const auto ring = Sight::screenArea(*driver.find("historyCircle"));
        ASSERT_TRUE(ring);
        EXPECT_GT(ring->height, 0.8f * ring->width) << "seen round, facing the pupil";

        // Where the age's name is painted on the board, as the camera shows it.
        const Shared<Texture> drawing = Assets::find<Texture>("Era_Board");
        const Vec2 drawn = drawing->paintedSize();
        Rect name;
        for (const auto& [text, ink] : paintedTexts(*drawing)) {
            if (text == ages[subject]) name = ink;
        }
        const Rect relic = inkBetweenColumns(figures, columns[subject].first, columns[subject].second);
        ASSERT_GT(name.width, 0);
        ASSERT_GT(relic.width, 0) << "the age's relic on the board";
        const Mat4 board = driver.find("historyContent/Board")->worldMatrix();
        const auto onScreen = [&](Vec2 drawnAt) {
            return Camera::main()->worldToScreen(
                board.transformPoint(Vec3(drawnAt.x / drawn.x - 0.5f, drawnAt.y / drawn.y - 0.5f, 0)));
        };
        const Vec3 left = onScreen(Vec2(name.x, name.max().y)), right = onScreen(name.max());
        EXPECT_NEAR(ring->center().x, (left.x + right.x) / 2, (right.x - left.x) / 6);
        EXPECT_GT(ring->y, std::max(left.y, right.y)) << "clear of the name's letters";
        const Vec3 relicLeft = onScreen(relic.min()), relicRight = onScreen(Vec2(relic.max().x, relic.y));
        EXPECT_NEAR(ring->center().x, (relicLeft.x + relicRight.x) / 2, (right.x - left.x) / 6) << "the relic";
        EXPECT_LT(ring->max().y, std::min(relicLeft.y, relicRight.y)) << "clear of the relic";
    }
}

// Each age's relic on the timeline is drawn as it is: the hand axe a stone chipped to a point over its round butt, the
// comb-pattern pot narrowing to a pointed foot, the dolmen a capstone on two stones with the chamber open between them,
// and the observatory a tower narrowing to its top. A woodcutter's axe on its handle, an amphora, a lump of rock and a
// temple of columns under its roof stood for them.
TEST(E132002005, TheTimelineDrawsEachAgesRelicAsItIs) {
    Driver driver;
    driver.launch("e132002005");
    const Bitmap figures = boardFigures();
    const List<std::pair<float, float>> columns = ageColumns();
    ASSERT_EQ(columns.size(), 4);
    for (const auto& [text, ink] : paintedTexts(*Assets::find<Texture>("Era_Board"))) {
        EXPECT_TRUE(std::find(std::begin(ages), std::end(ages), text) != std::end(ages)) << text << " is an emoji";
    }
    List<Rect> inks;
    for (const auto& [left, right] : columns) inks.add(inkBetweenColumns(figures, left, right));
    const auto width = [&](int relic, float fromTop) { return widthAt(figures, inks[relic], fromTop); };
    EXPECT_LT(width(0, 0.03f), 0.35f * inks[0].width) << "the hand axe's point";
    EXPECT_GT(width(0, 0.7f), 0.8f * inks[0].width) << "its round butt, wide low down";
    EXPECT_LT(width(1, 0.95f), 0.3f * inks[1].width) << "the pot's pointed foot";
    EXPECT_GT(width(1, 0.05f), 0.9f * inks[1].width) << "its wide mouth";
    EXPECT_GT(width(2, 0.15f), 0.9f * inks[2].width) << "the dolmen's capstone";
    const int middle = int(inks[2].center().x), low = int(inks[2].y + 0.2f * inks[2].height);
    EXPECT_LE(figures.pixel(middle, low).a, 0.1f) << "the open chamber between its standing stones";
    EXPECT_LT(width(3, 0.3f), 0.7f * width(3, 0.85f)) << "the observatory narrowing from its foot to its top";
}

// The exit button stands clear of the panel of three modes, which reaches high at the right, on every shape of screen.
TEST(E132002005, TheExitStandsClearOfThePanelOfThreeModes) {
    onEachScreen({{1280, 720}, {1024, 600}, {1600, 1200}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("e132002005");
        driver.marker("SO32_005_mark4");
        driver.until("Btn_Observe");
        driver.tap("Btn_History");
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    });
}

TEST(E132002005, ALostSubjectComesToTheCameraAndBack) {
    Driver driver;
    driver.launch("e132002005");
    driver.marker("SO32_005_mark1");
    driver.until("Model_0");
    const Ref<Node> model = driver.find("Model_0");
    EXPECT_LT(distance(model->position(), Vec3(0, 60, 0)), 0.01f);
    driver.marker("-");
    driver.wait(3);
    EXPECT_LT(distance(model->position(), driver.find("CamCenter")->position()), 0.01f);
    driver.marker("SO32_005_mark1");
    driver.wait(3);
    EXPECT_LT(distance(model->position(), Vec3(0, 60, 0)), 0.01f);
}

TEST(E132002005, MarkerFreeSubjectsStayAtTheCamera) {
    Driver driver;
    driver.launch("e132002005");
    driver.tap("마커 없이 보기");
    driver.until("Model_0");
    driver.step();
    EXPECT_LT(distance(driver.find("Model_0")->position(), driver.find("CamCenter")->position()), 0.01f);
    for (int step = 0; step < 3; ++step) driver.tap("nextMarkerButton");
    driver.until("Model_3");
    EXPECT_TRUE(driver.isVisible("Btn_Observe"));
}

// The board of the ages lies clear of the panel at the left, of the row of modes at the right and of the marker-free
// buttons at the foot, with or without the card, on every shape of screen: at 2160 x 1080 and 1024 x 600 the
// previous button's top touched the board's lower right corner.
TEST(E132002005, TheBoardOfTheAgesIsNotCoveredByThePanels) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const bool markerFree : {false, true}) {
            SCOPED_TRACE(markerFree ? "marker-free" : "on the card");
            driver.launch("e132002005");
            if (markerFree) {
                driver.tap("마커 없이 보기");
                driver.until("Model_0");
                driver.tap("nextMarkerButton");
            } else {
                driver.marker("SO32_005_mark2");
            }
            driver.until("Model_1");
            driver.tap("Btn_History");
            driver.until("historyContent");
            driver.step();
            const Rect board = *Sight::screenArea(*driver.find("Board"));
            for (const char* other :
                 {"Infos", "eventMode", "prevMarkerButton", "markerlessButton", "nextMarkerButton"}) {
                if (!driver.isVisible(other)) continue;
                // A few pixels apart, so that a button's rim does not touch the board.
                const Rect rect = *Sight::screenArea(*driver.find(other));
                const Rect apart{rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8};
                EXPECT_FALSE(apart.overlaps(board)) << other << " meets the board";
            }
        }
    });
}

// The names of what the pupil observes, the star over the tower and the people under the dolmen, read on a small
// tablet as on a wide phone, where their letters stood 6 to 11 pixels high.
TEST(E132002005, TheObservedThingsNamesRead) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(1280, 720)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e132002005");
        for (const auto [marker, thing] :
             {std::pair("SO32_005_mark3", "Person"), std::pair("SO32_005_mark4", "Star")}) {
            driver.marker("-");
            driver.marker(marker);
            driver.until("Btn_Observe");
            driver.tap("Btn_Observe");
            driver.until(thing);
            driver.wait(1);
            const Camera& camera = *Camera::main();
            const auto tag = driver.get<SkinnedMeshRenderer>(thing)->captionPlace(camera);
            ASSERT_TRUE(tag) << thing;
            const float letters = std::abs(camera.worldToScreen(tag->foot + Vec3(0, tag->letters, 0)).y -
                                           camera.worldToScreen(tag->foot).y);
            EXPECT_GE(letters, ScreenCheck::smallestLetters) << thing << " at " << width << " x " << height;
        }
    }
}

}  // namespace vq::app::e132002005
