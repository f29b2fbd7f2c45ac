#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/drawn_record.h"
#include "engine/scene/scenes.h"
#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e15/e151002067/transport_change.h"
#include "tools/drive/legibility.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002067 {
namespace {

using State = MainController::EGameState;

Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }
bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
String sprite(Driver& driver, const String& name) {
    const Shared<Texture> texture = driver.get<Image>(name)->sprite();
    return texture ? texture->name() : String();
}
String voice(Driver& driver) {
    const Shared<AudioClip> clip = driver.get<AudioSource>("Lesson")->clip();
    return clip ? clip->name() : String();
}
/// The share of the shown board of words alone, a heading and a line or two, that lies blank below its words.
float blankUnderTheWords(Driver& driver, const String& canvas) {
    EXPECT_TRUE(shows(driver, canvas + "/Board/Words")) << canvas;
    const auto board = UiRect::of(*driver.find(canvas + "/Board")).worldCorners();
    const auto words = UiRect::of(*driver.find(canvas + "/Board/Words")).worldCorners();
    const Vec3 up = board[1] - board[0];
    return dot(words[0] - board[0], up.normalized()) / up.length();
}
/// Of each board of words alone, little lies blank below them: it stood a tall empty board before the subway, the
/// train and the airport that it tells of.
void expectNoBlankBoard(Driver& driver, const String& canvas) {
    EXPECT_LT(blankUnderTheWords(driver, canvas), 0.4f) << canvas;
}

/// How high the smallest letters painted on the shown picture `name` stand on the screen, or in the eye that shows it
/// larger, once the pupil looks at it: a line inks some nine tenths of its letters' height.
float paintedLetters(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.step();
    Sight::lookAgain();
    const Ref<Image> image = driver.get<Image>(name);
    Shared<Texture> picture = image->sprite();
    if (picture->atlas) picture = picture->atlas;
    float shown = 0;
    for (const DrawnShape& drawn : DrawnRecord::of(*image)) shown = std::max(shown, drawn.area.height);
    float smallest = 1e9f;
    for (const auto& [text, ink] : paintedTexts(*picture))
        smallest = std::min(smallest, ink.height * shown / picture->paintedSize().y / 0.9f);
    return smallest;
}

void expectPaintedLettersRead(Driver& driver, const String& name) {
    EXPECT_GE(paintedLetters(driver, name), 12) << "the words painted on " << name << ", " << sprite(driver, name);
}

/// The eight corners of the shape's box in the world.
std::array<Vec3, 8> boxCorners(Node& shape) {
    const Bounds box = shape.get<Renderer>()->localBounds();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                         corner & 4 ? box.max().z : box.min().z);
        corners[corner] = shape.toWorldPoint(local);
    }
    return corners;
}

/// Where the eight corners of the shape's box fall on the undivided screen, of a box before the eyes: the bounds of a
/// box turned aside take in more than the box.
std::optional<Rect> boxOnTheScreen(Node& shape) {
    std::optional<Rect> area;
    for (const Vec3& corner : boxCorners(shape)) {
        const Vec3 seen = Camera::main()->worldToScreen(corner);
        if (seen.z <= 0) return std::nullopt;
        const Rect point(seen.x, seen.y, 0, 0);
        area = area ? Rect::between(Vec2(std::min(area->x, point.x), std::min(area->y, point.y)),
                                    Vec2(std::max(area->max().x, point.x), std::max(area->max().y, point.y)))
                    : point;
    }
    return area;
}

float hand(Driver& driver, const String& name) { return driver.find(name)->localRotation().eulerAngles().z; }

void waitState(Driver& driver, State state, float timeout = 8) {
    driver.waitFor([&] { return lesson(driver)->gameState == state; }, MainController::stateName(state), timeout);
    stage_menu::untilFadeLifts(driver);
}

/// A pupil who waits until the button shows and can be pressed, as one does while a screen unlocks.
struct Traveller {
    Driver& driver;
    bool viewer;

    void press(const String& name, float patience = 12) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                return node->activeInHierarchy() && node->get<Button>()->isUsable();
            },
            name + " usable", patience);
        Pupil{driver, viewer}.press(name);
    }
    /// Looks away first, so that the same button is pressed afresh.
    void pressAgain(const String& name) {
        driver.gaze("buttonReturnFirst");
        driver.wait(0.3f);
        press(name);
    }
};

void launch(Driver& driver, bool viewer) {
    driver.launch("e151002067");
    driver.step();
    EXPECT_TRUE(driver.isVisible("canvasIntro"));
    driver.until("button3D", 10);
    driver.tap(viewer ? "buttonHMD" : "button3D");
    waitState(driver, State::eGame_SELECT);
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(shows(driver, "canvasOverlayButton"), !viewer);
}

/// A course in the view of the parameter: the viewer when true.
class E151002067 : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { launch(driver, viewer); }

    const bool viewer = GetParam();
    const ScreenSize screen{1024, 600};
    Driver driver;
    Traveller pupil{driver, viewer};
};

// 1980 to Busan: the wrong bus and the right one, the ride, the stop's sign and the map walk, with the clock at each
// step; then 2020 by KTX there and back in a day, and home to the menu.
TEST_P(E151002067, GoesToBusanIn1980AndIn2020) {
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    EXPECT_EQ(driver.text("textYear1980"), "1980년 부산 전시회 참석하기");
    pupil.press("button1980");
    EXPECT_EQ(lesson(driver)->gameState, State::eGame_ACTIVITY1_1) << "set at the press";
    driver.until("CanvasActivity1_1", 2);
    EXPECT_EQ(lesson(driver)->textTitle->text(), "1980년 부산 전시회 참석하기");
    EXPECT_EQ(lesson(driver)->textTitle_HMD->text(), "1980년 부산 전시회 참석하기");

    pupil.press("buttonGotoBusStop");
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
    EXPECT_TRUE(driver.text("BusStopTitleText").starts_with("59번 버스가 왔습니다."));
    EXPECT_NEAR(hand(driver, "Hours"), 360 - 233, 0.5f) << "a quarter to eight";
    pupil.press("buttonDonotGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_1, 1);
    EXPECT_TRUE(driver.text("BusStopTitleText").starts_with("100번 버스가 왔습니다."));
    pupil.press("buttonGetOnBus");
    const Vec3 before = driver.find("SuitMan_1_1_1")->localPosition();
    driver.wait(2);
    EXPECT_GT(distance(driver.find("SuitMan_1_1_1")->localPosition(), before), 1) << "the man walks to the bus";
    waitState(driver, State::eGame_ACTIVITY1_1_2, 8);
    EXPECT_TRUE(shows(driver, "MoveBus"));

    waitState(driver, State::eGame_ACTIVITY1_1_3, 30);
    EXPECT_NEAR(hand(driver, "Hours"), 90, 0.5f) << "past nine at night: most of a day on the road";
    EXPECT_EQ(sprite(driver, "Activity1_1_3"), "busstop_sign");
    expectPaintedLettersRead(driver, "Activity1_1_3");
    pupil.press("buttonGotoBusStopStation");
    driver.waitFor([&] { return sprite(driver, "Activity1_1_3") == "busstop_route"; }, "the route on the sign", 3);
    expectPaintedLettersRead(driver, "Activity1_1_3");
    pupil.pressAgain("buttonGotoBusStopStation");
    waitState(driver, State::eGame_ACTIVITY1_1_4);
    EXPECT_FALSE(shows(driver, "Gallery"));
    expectPaintedLettersRead(driver, "Activity1_1_4_Map");
    pupil.press("buttonBexcoAttend", 30);
    EXPECT_TRUE(shows(driver, "Gallery")) << "the walk on the map ends at the exhibition";
    waitState(driver, State::eGame_ACTIVITY1_2);

    pupil.press("buttonAttendingWork");
    waitState(driver, State::eGame_ACTIVITY1_2_2);
    expectPaintedLettersRead(driver, "TicketImage");
    pupil.press("buttonAM11o_Clock", 30);
    EXPECT_EQ(sprite(driver, "TicketImage"), "ticket_busan_11");
    expectPaintedLettersRead(driver, "TicketImage");
    pupil.press("buttonPM5o_Clock");
    waitState(driver, State::eGame_ACTIVITY1_2_3);
    expectNoBlankBoard(driver, "CanvasActivity1_2_3");
    // The route buttons that the last unlock freed in the frame of the change stay free.
    pupil.press("buttonGoToSeoul");
    waitState(driver, State::eGame_ACTIVITY1_2_4);
    expectNoBlankBoard(driver, "CanvasActivity1_2_4");
    pupil.press("buttonGoToBusan");
    waitState(driver, State::eGame_ACTIVITY1_2_5);
    EXPECT_NEAR(hand(driver, "Hours"), 45 * -1 + 360, 0.5f) << "half past one in Busan";
    waitState(driver, State::eGame_ACTIVITY1_2_6, 12);
    expectNoBlankBoard(driver, "CanvasActivity1_2_6");
    pupil.press("buttonGoToSeoulStation");
    waitState(driver, State::eGame_ACTIVITY1_2_7);
    EXPECT_TRUE(shows(driver, "FrontDoor360"));
    driver.waitFor([&] { return voice(driver) == "NA_17_03_12"; }, "the summing-up line", 20);
    EXPECT_TRUE(shows(driver, "PanelDialogue"));
    EXPECT_TRUE(driver.get<Text>("PanelDialogue/Text")->text().find("1일 생활권") != String::npos);
    pupil.press("buttonFromFirst");
    waitState(driver, State::eGame_SELECT);
    EXPECT_FALSE(shows(driver, "FrontDoor360"));
    EXPECT_NEAR(hand(driver, "Hours"), 0, 0.01f);
}

// Yeosu: by two buses in 1980, each terminal button usable after the leg before it; then by KTX, and by plane, to
// the end of the stage and out of the lesson.
TEST_P(E151002067, GoesToYeosuByBusTrainAndPlane) {
    pupil.press("buttonGoToYeosu");
    waitState(driver, State::eGame_ACTIVITY2);
    if (!viewer) EXPECT_EQ(litStage(driver), 2);
    pupil.press("buttonYeosu1980");
    waitState(driver, State::eGame_ACTIVITY2_1);
    expectNoBlankBoard(driver, "CanvasActivity2_1");
    EXPECT_EQ(lesson(driver)->textTitle_HMD->text(), "1980년 여수 가기");
    EXPECT_EQ(shows(driver, "textTitle_HMD"), viewer);
    waitState(driver, State::eGame_ACTIVITY2_1_1, 7);
    EXPECT_FALSE(driver.get<Button>("buttonGwangJuBusTerminal")->interactable);
    expectPaintedLettersRead(driver, "CanvasActivity2_1_1/Board/Map");
    pupil.press("buttonGwangJuBusTerminal", 40);
    EXPECT_FALSE(driver.get<Button>("buttonYeosuBusTerminal")->interactable);
    pupil.press("buttonYeosuBusTerminal", 40);
    EXPECT_GE(driver.get<Director>("Activity2_1_1_CanvasActivity2_1_1")->time(), 48.5);
    EXPECT_TRUE(shows(driver, "GwangJuTerminal"));
    pupil.press("buttonYeosuByTime", 20);
    EXPECT_TRUE(shows(driver, "SevenHours"));
    waitState(driver, State::eGame_ACTIVITY2);

    pupil.press("buttonYeosu2020");
    waitState(driver, State::eGame_ACTIVITY2_2);
    pupil.press("buttonKTXYeosu", 30);
    waitState(driver, State::eGame_ACTIVITY2_2_1);
    expectPaintedLettersRead(driver, "YeosuTicketImage_KTX");
    pupil.press("LookUpButton", 30);
    EXPECT_EQ(sprite(driver, "YeosuTicketImage_KTX"), "ticket_yeosu_ktx_found");
    expectPaintedLettersRead(driver, "YeosuTicketImage_KTX");
    pupil.press("ReservationButton");
    waitState(driver, State::eGame_ACTIVITY2_2_2, 1);
    expectNoBlankBoard(driver, "CanvasActivity2_2_2");
    pupil.press("buttonGoToSeoul");
    waitState(driver, State::eGame_ACTIVITY2_2_3);
    expectNoBlankBoard(driver, "CanvasActivity2_2_3");
    pupil.press("buttonGoToYeosuExpoStation");
    waitState(driver, State::eGame_ACTIVITY2_2_4);
    expectNoBlankBoard(driver, "CanvasActivity2_2_4");
    EXPECT_TRUE(shows(driver, "YeosuExpo360"));
    pupil.press("buttonOtherWayMoving");
    waitState(driver, State::eGame_ACTIVITY2_3_1);
    expectPaintedLettersRead(driver, "YeosuTicketImage_AIR");
    pupil.press("SearchingButton", 30);
    EXPECT_EQ(sprite(driver, "YeosuTicketImage_AIR"), "ticket_air_found");
    expectPaintedLettersRead(driver, "YeosuTicketImage_AIR");
    waitState(driver, State::eGame_ACTIVITY2_3_2, 3);
    expectNoBlankBoard(driver, "CanvasActivity2_3_2");
    pupil.press("buttonToKimpoAir");
    waitState(driver, State::eGame_ACTIVITY2_3_3);
    expectNoBlankBoard(driver, "CanvasActivity2_3_3");
    driver.waitFor([&] { return shows(driver, "InKimpoAir360"); }, "the cabin", 4);
    waitState(driver, State::eGame_ACTIVITY2_3_4, 40);
    EXPECT_TRUE(shows(driver, "yeosuAIR"));
    int canvases = 0;
    for (const char* name :
         {"CanvasActivity2", "CanvasActivity2_1", "CanvasActivity2_1_1", "CanvasActivity2_2", "CanvasActivity2_2_1",
          "CanvasActivity2_2_2", "CanvasActivity2_2_3", "CanvasActivity2_2_4", "CanvasActivity2_3_1",
          "CanvasActivity2_3_2", "CanvasActivity2_3_3", "CanvasActivity2_3_4"}) {
        canvases += shows(driver, name) ? 1 : 0;
    }
    EXPECT_EQ(canvases, 1);

    if (viewer) {
        pupil.press("buttonMenuExit");
    } else {
        driver.until("buttonExit");  // once the menu has faded in
        driver.tap("buttonExit");
        EXPECT_EQ(Time::scale(), 0);
        driver.tap("예");
    }
    driver.untilScene("Main");
    EXPECT_EQ(Time::scale(), 1);
}

// The narration's words over the way to Busan in 1980 read in white, in either view: they lay under their own glass
// plate, dim as a shadow behind it, with the home's sign drawn over them.
TEST_P(E151002067, TheNarrationsWordsShowOverTheirPlate) {
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    driver.waitFor([&] { return shows(driver, "PanelDialogue/Text"); }, "the narration's words", 10);
    driver.gaze("PanelDialogue/Text");
    driver.wait(1);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const List<DrawnShape> lines = DrawnRecord::of(*driver.get<Text>("PanelDialogue/Text"));
    ASSERT_EQ(lines.size(), viewer ? 2u : 1u) << "the words in each eye";
    for (const DrawnShape& shape : lines) {
        std::vector<float> seen;
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                seen.push_back(relativeLuminance(shot.pixel(x, y)));
        }
        std::nth_element(seen.begin(), seen.begin() + seen.size() * 99 / 100, seen.end());
        EXPECT_GE(seen[seen.size() * 99 / 100], 0.6f) << "the brightest of the letters";
    }
}

// At the stop the hint to read the bus's number shows its dark letters on its pale plate, in each eye of the viewer,
// where the plate was drawn over them and the pupil saw a blank bar.
TEST_P(E151002067, TheStopsHintReadsOnItsPlate) {
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    driver.until("CanvasActivity1_1", 2);
    pupil.press("buttonGotoBusStop");
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
    pupil.press("buttonDonotGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_1, 1);
    driver.gaze("Hint");
    driver.wait(1);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const List<DrawnShape> lines = DrawnRecord::of(*driver.get<Text>("Hint"));
    ASSERT_EQ(lines.size(), viewer ? 2u : 1u) << "the hint in each eye";
    const std::optional<Rect> plate = Sight::screenArea(*driver.find("HintPlate"));
    ASSERT_TRUE(plate);
    for (const DrawnShape& shape : lines) {
        float darkest = 1;
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                darkest = std::min(darkest, relativeLuminance(shot.pixel(x, y)));
        }
        EXPECT_LT(darkest, 0.1f) << "the hint's letters show on its plate";
        if (!viewer) EXPECT_TRUE(plate->contains(shape.area.center())) << "the letters on the plate";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, E151002067, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// Boarding bus 59 is wrong: the wrong sound and its line, and bus 100 six seconds later. The quit question holds the
// wait; the back key keeps its own toggle, so after the buttons it needs a second press.
TEST(E151002067Course, TheWrongBusWaitsAndTheQuitQuestionHoldsTime) {
    Driver driver;
    launch(driver, false);
    Traveller pupil{driver, false};
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    driver.until("CanvasActivity1_1", 2);
    pupil.press("buttonGotoBusStop");
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
    const Ref<SpriteRenderer> marker = driver.get<SpriteRenderer>("StopMarker");
    const float before = marker->color.a;
    driver.wait(0.5f);
    EXPECT_GT(std::abs(marker->color.a - before), 0.2f) << "the stop's marker pulses";
    pupil.press("buttonGetOnBus");
    EXPECT_EQ(voice(driver), "NA_17_02_04");
    bool wrong = false;
    for (const Shared<AudioClip>& clip : AudioSource::sounding()) wrong = wrong || clip->name() == "transport_wrong";
    EXPECT_TRUE(wrong) << "the wrong sound";

    driver.tap("buttonExit");
    EXPECT_EQ(Time::scale(), 0);
    driver.wait(8);
    EXPECT_EQ(lesson(driver)->gameState, State::eGame_ACTIVITY1_1_1_Clone) << "the wait stands still";
    driver.key("back");
    EXPECT_TRUE(shows(driver, "panelQuitConfirm")) << "the key's own toggle was off";
    driver.key("back");
    EXPECT_FALSE(shows(driver, "panelQuitConfirm"));
    EXPECT_EQ(Time::scale(), 1);
    waitState(driver, State::eGame_ACTIVITY1_1_1, 7);
    EXPECT_FALSE(shows(driver, "CanvasActivity1_1_1_Clone"));
}

// Off the bus in Busan at night in 1980, and on the walk to the exhibition, the pupil stands in Busan's streets with
// their lit windows: the home town, its sign and the pupil's own house stood all round as in the morning. Home again
// for 2020.
TEST(E151002067Course, InBusanIn1980ThePupilSeesBusanAtNight) {
    Driver driver;
    launch(driver, false);
    Traveller pupil{driver, false};
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    pupil.press("buttonGotoBusStop");
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
    EXPECT_TRUE(driver.isVisible("HomeTown")) << "the home town of the morning";
    pupil.press("buttonDonotGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_1, 1);
    pupil.press("buttonGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_3, 40);
    const auto inBusan = [&](const char* where) {
        EXPECT_TRUE(driver.isVisible("Busan1980_360")) << where;
        EXPECT_FALSE(driver.isVisible("HomeTown")) << where;
    };
    inBusan("off the bus");
    pupil.press("buttonGotoBusStopStation");
    pupil.pressAgain("buttonGotoBusStopStation");
    waitState(driver, State::eGame_ACTIVITY1_1_4);
    inBusan("on the walk");
    pupil.press("buttonBexcoAttend", 30);
    inBusan("at the exhibition");
    waitState(driver, State::eGame_ACTIVITY1_2);
    EXPECT_FALSE(driver.isVisible("Busan1980_360"));
    EXPECT_TRUE(driver.isVisible("HomeTown"));
}

// In the viewer the back key's question shows in each eye, where its No lets time run again.
TEST(E151002067Quit, InTheViewerTheBackKeysQuestionShowsAndItsNoLetsTimeRunAgain) {
    Driver driver;
    launch(driver, true);
    stage_menu::expectTheBackKeysQuestionAnsweredNo(driver);
}

// The stage bar leaves a running timeline: it is set back and stopped, and nothing of the trip carries on.
TEST(E151002067Course, TheStageBarEndsATripOnTheWay) {
    Driver driver;
    launch(driver, false);
    Traveller pupil{driver, false};
    pupil.press("buttonGoToYeosu");
    waitState(driver, State::eGame_ACTIVITY2);
    pupil.press("buttonYeosu1980");
    waitState(driver, State::eGame_ACTIVITY2_1_1, 8);
    EXPECT_EQ(sprite(driver, "buttonYeosuBusTerminal"), "switch_blue") << "not usable yet: it rests blue";
    const auto flashes = [&](const char* name) {
        const String now = sprite(driver, name);
        driver.wait(0.5f);
        return sprite(driver, name) != now;
    };
    driver.waitFor([&] { return driver.get<Button>("buttonGwangJuBusTerminal")->interactable; }, "Gwangju", 40);
    EXPECT_TRUE(flashes("buttonGwangJuBusTerminal")) << "usable, it flashes";
    pupil.press("buttonGwangJuBusTerminal", 40);
    driver.wait(3);
    const Ref<Director> ride = driver.get<Director>("Activity2_1_1_CanvasActivity2_1_1");
    EXPECT_TRUE(ride->isPlaying());
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
    waitState(driver, State::eGame_ACTIVITY1, 1);
    EXPECT_FALSE(ride->isPlaying());
    EXPECT_EQ(ride->time(), 0);
    driver.wait(40);
    EXPECT_EQ(lesson(driver)->gameState, State::eGame_ACTIVITY1);
    EXPECT_FALSE(driver.get<Button>("buttonYeosuBusTerminal")->interactable);
}

// The stage bar comes with the choice of 3D, a second before the menu: a stage chosen then takes the title away.
TEST(E151002067Course, AStageChosenRightAfterTheViewTakesTheTitleAway) {
    Driver driver;
    driver.launch("e151002067");
    driver.until("button3D", 10);
    driver.tap("button3D");
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
    waitState(driver, State::eGame_ACTIVITY1, 2);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("modeSelectAnd3D"));
    EXPECT_TRUE(driver.isVisible("button1980"));
}

// Without a gyroscope the viewer's choice stays flat: no stereo, the viewer's own menu a second later, and a finger
// that turns the view and presses what the reticle rests on.
TEST(E151002067Course, WithoutAGyroscopeAFingerTurnsTheViewAndPresses) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("e151002067");
    driver.until("buttonHMD", 10);
    driver.tap("buttonHMD");
    waitState(driver, State::eGame_SELECT);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_TRUE(shows(driver, "HmdMenu")) << "a second after the choice";
    EXPECT_FALSE(shows(driver, "canvasOverlayButton"));
    driver.wait(1.5f);
    // The view turns by the stroke's share of the screen's width.
    driver.strokeAt(Screen::size() / 2, {Vec2(150, 125) * (Screen::width() / 1280.0f)});
    driver.waitFor([&] { return driver.find("buttonAttendingBusanMeeting")->get<Button>()->isUsable(); }, "usable", 3);
    driver.tapAt(Screen::size() * Vec2(0.9f, 0.15f));
    waitState(driver, State::eGame_ACTIVITY1, 2);
}

/// Where the top of the first line of the text stands on the screen, in pixels from the bottom.
float firstLinesTop(Text& text) {
    const Rect box = text.uiRect().rect();
    const Rect line = text.layout().caret(text.layout().lines().front().firstByte);
    const std::array<Vec3, 4> corners = text.uiRect().worldCorners();
    const Vec3 top = corners[1] + (corners[2] - corners[1]) * ((line.x - box.x) / box.width) +
                     (corners[0] - corners[1]) * ((box.max().y - line.max().y) / box.height);
    return Canvas::of(text.node())->eventCamera()->worldToScreen(top).y;
}

// On the screen, with the head at rest, the narration's heading over the way to Busan in 1980 and over the way to Yeosu
// stood under the stage menu and the title along the screen's top, cut by them.
TEST(E151002067Course, TheNarrationsHeadingStandsClearOfTheStageMenuAndTheTitle) {
    for (const auto& [width, height] : {std::pair(1024, 600), {1024, 768}, {1280, 720}, {2160, 1080}}) {
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, false);
        Traveller pupil{driver, false};
        const auto expectClear = [&](const char* where) {
            driver.waitFor([&] { return shows(driver, "PanelDialogue/Text"); }, "the narration's words", 10);
            driver.rest();
            driver.wait(0.5f);
            Sight::lookAgain();
            const float heading = firstLinesTop(*driver.get<Text>("PanelDialogue/Text"));
            for (const char* bar : {"canvasOverlayButton/Bar", "canvasOverlayButton/ImageTitle"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(bar));
                ASSERT_TRUE(area) << bar;
                EXPECT_LE(heading, area->y) << where << ", under " << bar << " at " << width << "x" << height;
            }
        };
        pupil.press("buttonAttendingBusanMeeting");
        waitState(driver, State::eGame_ACTIVITY1);
        pupil.press("button1980");
        expectClear("the way to Busan");
        pupil.press("buttonReturnFirst");
        waitState(driver, State::eGame_SELECT);
        pupil.press("buttonGoToYeosu");
        waitState(driver, State::eGame_ACTIVITY2);
        pupil.press("buttonYeosu1980");
        waitState(driver, State::eGame_ACTIVITY2_1_1, 7);
        expectClear("the way to Yeosu");
    }
}

// In the viewer of a 4:3 tablet the menu and the board of the years stood 1378 pixels wide in an eye 1366 wide, cut at
// its side.
TEST(E151002067Viewer, TheBoardsStandWithinEachEyeOfATablet) {
    stage_menu::expectBoardsWithinEachEyeOfATablet(
        "e151002067", {{nullptr, "canvasSelectMenu"}, {"buttonAttendingBusanMeeting", "CanvasAttendingBusanMeeting"}});
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E151002067Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e151002067", {"HmdMenu/buttonMenuHome", "HmdMenu/buttonMenuExit"});
}

// In the viewer on a 4:3 tablet the title above, the menu home and out at the feet and the way back to the start go
// with the pupil to the 1980 bus stop and onto the bus, and read there: they stayed at the start, 20 m away, 2 to 7
// pixels high. So does the watch's name in the corner of the view, under 12.
TEST(E151002067Viewer, ItsTitleAndMenuGoWithThePupilToTheStopAndTheBus) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    launch(driver, true);
    Traveller pupil{driver, true};
    const auto expectReadable = [&](const char* where) {
        for (const char* name :
             {"textTitle_HMD", "buttonMenuHome/Text", "buttonMenuExit/Text", "buttonReturnFirst/Text"}) {
            const Ref<Text> text = driver.get<Text>(name);
            if (!text->node().activeInHierarchy()) continue;
            driver.gaze(name);
            driver.wait(0.3f);
            Sight::lookAgain();
            EXPECT_TRUE(driver.isVisible(name)) << name << " " << where;
            EXPECT_GE(letterPixels(*text), 12) << name << " " << where;
        }
        // The watch in the corner of the view, wherever the eyes are.
        EXPECT_GE(letterPixels(*driver.get<Text>("watchAll/Face/Caption")), 12) << "the watch " << where;
    };
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    pupil.press("buttonGotoBusStop");
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
    ASSERT_TRUE(shows(driver, "textTitle_HMD") && shows(driver, "buttonReturnFirst"));
    expectReadable("at the stop");
    pupil.press("buttonDonotGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_1, 1);
    pupil.press("buttonGetOnBus");
    waitState(driver, State::eGame_ACTIVITY1_1_2, 8);
    expectReadable("on the bus");
}

// At the 1980 stop, the head at rest, the choice to board the bus or not lies whole on the screen and in each eye of
// the viewer, on the screen below the stopped bus and clear of it, and a still gaze there for six seconds chooses
// neither: standing far to the right, it ran past the right edge, "타지 않기" seen only once the pupil turned, and with
// the bus stopped just before the pupil it lay over the bus's lower body.
TEST(E151002067AtRest, TheBusChoiceLiesWholeInTheView) {
    for (const auto [viewer, width, height] :
         {std::tuple(false, 1024, 768), std::tuple(false, 1280, 720), std::tuple(false, 1024, 600),
          std::tuple(true, 1024, 768), std::tuple(true, 1280, 720), std::tuple(true, 2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << (viewer ? " in the viewer" : " on the screen"));
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, viewer);
        Traveller pupil{driver, viewer};
        pupil.press("buttonAttendingBusanMeeting");
        waitState(driver, State::eGame_ACTIVITY1);
        pupil.press("button1980");
        pupil.press("buttonGotoBusStop");
        waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
        driver.rest();
        driver.wait(viewer ? Driver::stillSeconds : 5.5f);  // until the bus has stopped
        Sight::lookAgain();
        EXPECT_EQ(lesson(driver)->gameState, State::eGame_ACTIVITY1_1_1_Clone) << "nothing chosen at rest";
        const Node& choice = *driver.find("BusChoice");
        EXPECT_EQ(join(viewer ? outsideEachEye(choice) : outsideTheScreen(choice), "; "), "");
        if (viewer) continue;
        for (const char* part : {"Bus59/Body", "Bus59/Wheels"}) {
            const std::optional<Rect> bus = boxOnTheScreen(*driver.find(part));
            ASSERT_TRUE(bus) << part << " is in sight";
            for (const auto& [eye, area] : areaInEachEye(choice))
                EXPECT_FALSE(area.overlaps(*bus)) << "the choice lies over " << part;
        }
    }
}

// Whether, seen from the camera, any of `under`'s corners or the middles of its sides lies within `over`.
bool liesOver(UiRect& over, UiRect& under, const Camera& camera) {
    std::array<Vec2, 4> quad;
    const std::array<Vec3, 4> corners = over.worldCorners();
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = camera.worldToViewport(corners[i]);
        quad[i] = Vec2(at.x, at.y);
    }
    const auto within = [&](Vec2 point) {
        bool left = false, right = false;
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = quad[(i + 1) % 4] - quad[i], to = point - quad[i];
            const float side = edge.x * to.y - edge.y * to.x;
            left |= side > 0;
            right |= side < 0;
        }
        return !(left && right);
    };
    const std::array<Vec3, 4> c = under.worldCorners();
    for (const Vec3& point :
         {c[0], c[1], c[2], c[3], (c[0] + c[1]) / 2, (c[1] + c[2]) / 2, (c[2] + c[3]) / 2, (c[3] + c[0]) / 2}) {
        const Vec3 at = camera.worldToViewport(point);
        if (at.z > 0 && within(Vec2(at.x, at.y))) return true;
    }
    return false;
}

/// When the device turns on the way to the stop: as the screen fades out of the street, before the stop opens, or as
/// it fades in to the stop just opened.
enum class Turn { AsItOpens, AsItFadesIn };

/// From the menu to the 1980 stop, where the 59 bus comes, with the device turned `yaw` degrees to the right of rest.
void toTheStop(Driver& driver, Traveller& pupil, float yaw = 0, Turn when = Turn::AsItOpens) {
    pupil.press("buttonAttendingBusanMeeting");
    waitState(driver, State::eGame_ACTIVITY1);
    pupil.press("button1980");
    if (when == Turn::AsItFadesIn) {
        pupil.press("buttonGotoBusStop");
    } else {
        // Pressed as the pupil does, but turned as soon as the screen begins to fade.
        const String button = "buttonGotoBusStop";
        driver.waitFor(
            [&] { return driver.find(button)->activeInHierarchy() && driver.get<Button>(button)->isUsable(); },
            button + " usable", 12);
        if (pupil.viewer) driver.holdStill(Driver::stillSeconds);
        driver.gaze(button);
        if (!pupil.viewer) driver.tap(button);
        const Ref<stage_menu::FadeImage> fade = driver.get<stage_menu::FadeImage>("Fade/FadeImage");
        driver.waitFor([&] { return fade->isPlaying; }, "the fade out of the street", 5);
        EXPECT_NE(lesson(driver)->gameState, State::eGame_ACTIVITY1_1_1_Clone) << "the stop opened before the turn";
    }
    driver.rest();
    if (yaw != 0) driver.turn(yaw, 0);
    waitState(driver, State::eGame_ACTIVITY1_1_1_Clone);
}

// In the viewer, the choice that opens while the pupil looks left, towards the 59 bus's card, turns into each eye below
// the card, clear of it: it lay under the card's foot, which covered its top lines.
TEST(E151002067Viewer, TheBusChoiceOpenedWhileLookingLeftLiesClearOfTheBussCard) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, true);
        Traveller pupil{driver, true};
        toTheStop(driver, pupil, -34);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("BusChoice")), "; "), "");
        EXPECT_FALSE(liesOver(*driver.get<UiRect>("CanvasActivity1_1_1_Clone"), *driver.get<UiRect>("BusChoice"),
                              *Camera::main()))
            << "the card lies over the choice";
    }
}

/// The models of the scene drawn over the node's pictures and wholly nearer than they are, in the same eye: one
/// sentence for each model and eye.
List<String> modelsBefore(Node& node) {
    List<String> faults;
    for (const Ref<Node>& root : Scenes::roots()) {
        for (const Ref<Renderer>& model : root->getAllInChildren<Renderer>()) {
            if (model->node().isInside(&node)) continue;
            for (const DrawnShape& front : DrawnRecord::of(*model)) {
                const bool before =
                    std::ranges::any_of(node.getAllInChildren<Graphic>(), [&](const Ref<Graphic>& part) {
                        return std::ranges::any_of(DrawnRecord::of(*part), [&](const DrawnShape& shape) {
                            return shape.eye == front.eye && shape.alpha > 0.05f && shape.area.overlaps(front.area) &&
                                   front.farthest < shape.nearest;
                        });
                    });
                if (before)
                    faults.add(model->node().path() + " stands before it in the " +
                               (front.eye == Eye::Left ? "left" : "right") + " eye");
            }
        }
    }
    return faults;
}

// In the viewer the choice of the 59 bus opens whole and in clear view wherever the pupil looks as it opens: opened
// while looking left, the stop sign's pole stood before it, over "타기".
TEST(E151002067Viewer, TheBusChoiceOpensInClearViewWhereverThePupilLooks) {
    const ScreenSize screen(1024, 768);
    for (const float yaw : {-90.0f, -67.5f, -45.0f, -34.0f, -17.0f, 0.0f, 17.0f, 45.0f, 67.5f}) {
        SCOPED_TRACE(testing::Message() << "the device turned " << yaw << " degrees to the right");
        Driver driver;
        launch(driver, true);
        Traveller pupil{driver, true};
        toTheStop(driver, pupil, yaw);
        driver.wait(1);
        Sight::lookAgain();
        Node& choice = *driver.find("BusChoice");
        EXPECT_EQ(join(outsideEachEye(choice), "; "), "");
        EXPECT_EQ(join(modelsBefore(choice), "; "), "");
    }
}

// The stopped bus shows whole, below the title and the buttons along the top and the side of the screen, and beside
// its card, which hides none of it, on the screen and in each eye of the viewer, from 4:3 to 2:1: it stopped to the
// right, its front under the sound, capture and exit buttons of a tablet and past the edge of the viewer's eye, and
// its card, nearer, stood over its rear.
TEST(E151002067AtRest, TheStoppedBusShowsWholeBesideItsCard) {
    for (const auto [viewer, width, height] :
         {std::tuple(false, 1280, 720), std::tuple(false, 1024, 600), std::tuple(false, 1024, 768),
          std::tuple(false, 2160, 1080), std::tuple(true, 1280, 720), std::tuple(true, 1024, 600),
          std::tuple(true, 1024, 768), std::tuple(true, 2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << (viewer ? " in the viewer" : " on the screen"));
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, viewer);
        Traveller pupil{driver, viewer};
        toTheStop(driver, pupil);
        driver.rest();
        driver.wait(5.5f);  // until the bus has stopped
        Sight::lookAgain();
        const Node& bus = *driver.find("Bus59");
        EXPECT_EQ(join(viewer ? outsideEachEye<Renderer>(bus) : modelsOutsideTheScreen(bus), "; "), "");

        // Below what stands along the top and the side.
        const std::map<Eye, Rect> busArea = areaInEachEye<Renderer>(bus);
        const List<const char*> above = viewer ? List<const char*>{"ImageTitle_HMD"}
                                               : List<const char*>{"canvasOverlayButton/Bar", "ImageTitle",
                                                                   "buttonMute", "buttonCapture", "buttonExit"};
        for (const char* name : above) {
            const std::map<Eye, Rect> areas = areaInEachEye(*driver.find(name));
            EXPECT_FALSE(areas.empty()) << name << " shows";
            for (const auto& [eye, area] : areas) {
                const auto at = busArea.find(eye);
                EXPECT_TRUE(at != busArea.end() && !at->second.overlaps(area)) << "the bus lies under " << name;
            }
        }

        // Nothing of the bus lies behind its card, seen from either eye.
        UiRect& card = *driver.get<UiRect>("CanvasActivity1_1_1_Clone");
        if (!viewer) EXPECT_TRUE(driver.isVisible("CanvasActivity1_1_1_Clone")) << "the card beside the bus";
        const std::array<Vec3, 4> plane = card.worldCorners();
        const Vec3 normal = cross(plane[1] - plane[0], plane[3] - plane[0]);
        const Camera& camera = *Camera::main();
        const Vec3 aside = camera.node().right() * (viewer ? StereoView::eyeShift(camera) : 0);
        for (const Vec3& eye : {camera.node().position() - aside, camera.node().position() + aside}) {
            for (const char* part : {"Bus59/Body", "Bus59/Windows", "Bus59/Wheels"}) {
                for (const Vec3& corner : boxCorners(*driver.find(part))) {
                    const float along = dot(corner - eye, normal);
                    if (std::abs(along) < 1e-6f) continue;
                    const float share = dot(plane[0] - eye, normal) / along;
                    EXPECT_FALSE(share > 0 && share < 1 && card.liesNear(eye + (corner - eye) * share, 0))
                        << "the card hides a corner of " << part;
                }
            }
        }
    }
}

/// The view's heading in the world, in degrees to the right of the world's forward.
float heading() {
    const Vec3 ahead = Camera::main()->node().forward();
    return std::atan2(ahead.x, ahead.z) * 180 / std::numbers::pi_v<float>;
}

// A device turned during the stop's fade-in turns the view as far as it turned, on the screen and in the viewer: in
// the viewer the view turned twice as far, as the head above the eyes turned with the device as well as they did.
TEST(E151002067Course, ADeviceTurnedAsTheStopFadesInTurnsTheViewAsFar) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        launch(driver, viewer);
        Traveller pupil{driver, viewer};
        toTheStop(driver, pupil, 30, Turn::AsItFadesIn);
        driver.wait(1);
        const float turned = heading();
        driver.rest();
        driver.wait(1);
        EXPECT_NEAR(deltaAngle(heading(), turned), 30, 1) << "the view turned from where it rests at the stop";
    }
}

// On the screen, turned upright to the 100 bus's card, the pupil reads the hint above it whole below the stage bar and
// the title and clear of the card, from a small tablet to a wide phone: on a small tablet its plate's top lay under
// the bar.
TEST(E151002067AtRest, TheHintAboveTheCardStandsBelowTheStageBar) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        launch(driver, false);
        Traveller pupil{driver, false};
        toTheStop(driver, pupil);
        pupil.press("buttonDonotGetOnBus");
        waitState(driver, State::eGame_ACTIVITY1_1_1, 1);
        driver.rest();
        driver.turn(-45, 0);
        driver.wait(0.5f);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("HintPlate"));
        const Rect plate = *Sight::screenArea(*driver.find("HintPlate"));
        for (const char* above : {"canvasOverlayButton/Bar", "ImageTitle", "CanvasActivity1_1_1"})
            EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(above)))) << "the hint lies under " << above;
    }
}

}  // namespace
}  // namespace vq::app::e151002067
