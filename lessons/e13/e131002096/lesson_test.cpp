#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "frameworks/video_lobby/motion.h"
#include "lessons/e13/e131002096/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e131002096 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

/// How near the node's pictures, as the viewer last drew them, come to a side of either eye, as a share of the eye's
/// width: below 0 where they run past it; 1 if no eye drew them.
float nearestSideOfAnEye(const Node& node) {
    float nearest = 1;
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.eye == Eye::None || shape.alpha <= 0.05f) continue;
            const Rect &eye = shape.picture, &whole = shape.whole;
            nearest = std::min({nearest, (whole.x - eye.x) / eye.width, (eye.max().x - whole.max().x) / eye.width});
        }
    }
    return nearest;
}

void untilState(Driver& driver, ContentStates state) {
    driver.waitFor([&] { return currentState() == state; }, enumName(state), 30);
}

/// Opens an item by its zoom button and closes it again.
void openAndClose(Driver& driver, const String& zoom, const String& item, const String& close = "Menus/Btn_Close") {
    select(driver, zoom);
    EXPECT_TRUE(driver.find(item)->activeInHierarchy()) << item;
    select(driver, close);
    EXPECT_FALSE(driver.find(item)->activeInHierarchy()) << item;
    // The sight still rests on the close button's spot: the place's way back to the map may not come up there.
    driver.wait(2.5f);
    EXPECT_NE(currentState(), ContentStates::MAP) << item;
}

/// From a place, back to the map and into the last place, the Morrat, until the mission is completed.
void lastToTheMorrat(Driver& driver) {
    select(driver, "GlobalButtons/Btn_GoFirst");
    untilState(driver, ContentStates::MAP);
    select(driver, "Map/ZoomBtn_Morrat");
    untilState(driver, ContentStates::PLAY_MORRAT);
    openAndClose(driver, "Play_Morrat/ZoomBtn_Morrat", "Des_Morrat");
    untilState(driver, ContentStates::MISSION_COMPLETED);
}

void expectVideo(Driver& driver, const char* file) {
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    EXPECT_TRUE(player->url().ends_with(String("/") + file)) << player->url();
    EXPECT_TRUE(Files::exists(player->url()));
}

class E131002096 : public testing::TestWithParam<bool> {};

TEST_P(E131002096, VisitsEveryPlaceByGazeAndTurnsThePersonsCards) {
    const bool isHMD = GetParam();
    Driver driver;
    driver.launch("e131002096");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(driver.find("CamRig")->getAll<video_lobby::GyroController>().size(), isHMD ? 0 : 1);
    driver.until("Pin", 3);
    untilState(driver, ContentStates::MAP);
    expectVideo(driver, "e131002096_011-012.mp4");

    select(driver, "Map/ZoomBtn_Ojh");
    untilState(driver, ContentStates::PLAY_OJH);
    expectVideo(driver, "e131002096_013.mp4");
    openAndClose(driver, "ZoomBtn_Room_Ojh", "Des_Ojh");
    openAndClose(driver, "ZoomBtn_Room_Mrs", "Des_Mrs");
    openAndClose(driver, "ZoomBtn_Wood_Oj", "Des_Oj");
    select(driver, "Play_Ojh/Btn_GoFirst");
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return driver.find("Map/ZoomBtn_Ojh")->activeInHierarchy(); }, "the map's buttons");
    EXPECT_EQ(driver.get<Renderer>("Map/ZoomBtn_Ojh/pin")->material()->color(), Color::red);
    EXPECT_EQ(driver.get<Renderer>("Map/ZoomBtn_Ccd/pin")->material()->color(), Color::white);

    select(driver, "Map/ZoomBtn_Ccd");
    untilState(driver, ContentStates::MAP_CCD_ULVO);
    openAndClose(driver, "Map_Ccd_Ulvo/ZoomBtn_Ulvo", "Des_Ulvo");
    select(driver, "Map_Ccd_Ulvo/ZoomBtn_Ccd");
    untilState(driver, ContentStates::PLAY_CCD);
    expectVideo(driver, "e131002096_018.mp4");
    // The inkstone's button comes where the pupil looked at the hall's: resting eyes leave it closed.
    driver.waitFor([&] { return driver.find("ZoomBtn_Ccd_1")->activeInHierarchy(); }, "벼루", 30);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_FALSE(driver.find("Ani_Ccd_1")->activeInHierarchy());
    openAndClose(driver, "ZoomBtn_Ccd_1", "Ani_Ccd_1", "Ani_Ccd_1/Btn_Close");
    openAndClose(driver, "ZoomBtn_Ccd_2", "Ani_Ccd_2", "Ani_Ccd_2/Btn_Close");
    lastToTheMorrat(driver);
    EXPECT_TRUE(main().IsContentsMissionCompleted);

    // The second card is turned while the first one's button is still away; both come back.
    select(driver, "Btn_Flip_Ulvo");
    driver.gaze("Btn_Flip_Morrat");
    driver.wait(2.2f);
    driver.wait(1);
    EXPECT_TRUE(driver.find("Btn_Flip_Ulvo")->active());
    EXPECT_TRUE(driver.find("Btn_Flip_Morrat")->active());
    EXPECT_NEAR(std::abs(driver.find("FlipUI_Ulvo_Des")->localEuler().y), 180, 0.5);
    EXPECT_TRUE(driver.isVisible("UI_Money_Image_Source"));

    // Turned, each card shows the note that carries its person, its value and the person's name on it, where both
    // showed a yen note.
    driver.wait(1);
    for (const auto [back, value, person] :
         {std::tuple("Img_Ulvo_Back", "오천 원", "율곡 이이"), std::tuple("Img_Morrat_Back", "오만 원", "신사임당")}) {
        EXPECT_TRUE(driver.isVisible(back)) << back;
        const auto inks = paintedTexts(*driver.get<MeshRenderer>(back)->texture());
        List<String> words;
        for (const auto& ink : inks) words.add(ink.first);
        EXPECT_EQ(join(words, " / "), String(value) + " / " + person) << back;
    }

    select(driver, "Completed/Btn_GoFirst");
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return driver.find("Map/ZoomBtn_Morrat")->activeInHierarchy(); }, "the map's buttons");
    EXPECT_EQ(driver.get<Renderer>("Map/ZoomBtn_Ccd/pin")->material()->color(), Color::red);
    select(driver, "Map/ZoomBtn_Oj");
    untilState(driver, ContentStates::PLAY_OJH);
    select(driver, "GlobalButtons/Btn_Exit");
    driver.untilScene("Main");
}

/// In the viewer the pupil looks down to a description card's close button, and the home button below the view comes
/// round with the head: the close button stands beside the card, clear of it, so that the eyes never see the two meet.
TEST(E131002096InTheViewer, TheDescriptionsCloseButtonKeepsClearOfTheHomeButton) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    video_lobby::startInMode(driver, "e131002096", true);
    untilState(driver, ContentStates::MAP);
    select(driver, "Map/ZoomBtn_Ojh");
    untilState(driver, ContentStates::PLAY_OJH);
    ASSERT_TRUE(driver.find("GlobalButtons/Btn_GoFirst")->active());
    openAndClose(driver, "ZoomBtn_Room_Ojh", "Des_Ojh");
    openAndClose(driver, "ZoomBtn_Wood_Oj", "Des_Oj");
}

/// In the viewer of 4:3 tablets, large and small, a place's description card lies whole in each eye as the pupil looks
/// at it, its words readable, and so does its close button beside it: the card ran past both sides of each eye.
TEST(E131002096InTheViewer, ADescriptionCardLiesWithinEachEyeOfA43Tablet) {
    onEachScreen({{2732, 2048}, {1024, 768}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e131002096", true);
        untilState(driver, ContentStates::MAP);
        select(driver, "Map/ZoomBtn_Ojh");
        untilState(driver, ContentStates::PLAY_OJH);
        for (const auto [zoom, card] :
             {std::pair("ZoomBtn_Room_Ojh", "Des_Ojh"), std::pair("ZoomBtn_Wood_Oj", "Des_Oj")}) {
            select(driver, zoom);
            for (const String& part : {String(card), String("Menus/Btn_Close")}) {
                driver.gaze(part);
                driver.wait(0.3f);
                Sight::lookAgain();
                const List<String> faults = outsideEachEye(*driver.find(part));
                EXPECT_TRUE(faults.empty()) << join(faults, "; ");
            }
            EXPECT_GE(letterPixels(*driver.get<Text>(String(card) + "/Text")), ScreenCheck::smallestLetters) << card;
            select(driver, "Menus/Btn_Close");
            EXPECT_FALSE(driver.find(card)->activeInHierarchy()) << card;
            driver.wait(2.5f);
        }
    });
}

/// In the viewer, as the pupil arrives at the shrine and the statue by either of the map's two buttons, the shrine's
/// button and the statue's lie whole in each eye, on a wide phone, a small and a 4:3 tablet and a long phone, where
/// the shrine's lay past the left edge of each eye and the statue's, come by the shrine's pin, at the right edge of a
/// 4:3 tablet's; and the eyes resting where they chose on the map, or ahead, choose nothing there.
TEST(E131002096InTheViewer, TheShrinesAndTheStatuesButtonsLieWithinEachEyeOnArrival) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e131002096", true);
        for (const char* chosen : {"Map/ZoomBtn_Ccd", "Map/ZoomBtn_Ulvo"}) {
            SCOPED_TRACE(chosen);
            untilState(driver, ContentStates::MAP);
            select(driver, chosen);
            untilState(driver, ContentStates::MAP_CCD_ULVO);
            const Ref<Node> shrine = driver.find("Map_Ccd_Ulvo/ZoomBtn_Ccd");
            driver.waitFor([&] { return shrine->activeInHierarchy(); }, "the shrine's button", 10);
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const char* button : {"Map_Ccd_Ulvo/ZoomBtn_Ccd", "Map_Ccd_Ulvo/ZoomBtn_Ulvo"}) {
                const List<String> faults = outsideEachEye(*driver.find(button));
                EXPECT_TRUE(faults.empty()) << button << ": " << join(faults, "; ");
                EXPECT_GE(nearestSideOfAnEye(*driver.find(button)), 0.1f) << button << " stands at a side of an eye";
            }
            driver.holdStill(Driver::stillSeconds);
            driver.rest();
            driver.holdStill(Driver::stillSeconds);
            ASSERT_EQ(currentState(), ContentStates::MAP_CCD_ULVO);
            select(driver, "GlobalButtons/Btn_GoFirst");
        }
    });
}

/// The lobby's pin leaves with its clouds: it stood on, straight ahead behind the map's pins and the places' buttons.
TEST_P(E131002096, ThePinLeavesWithTheClouds) {
    Driver driver;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    const Ref<Node> pin = driver.find("Pin");
    driver.until(pin, 3);
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return driver.find("Map/ZoomBtn_Ojh")->activeInHierarchy(); }, "the map's buttons", 10);
    driver.turn(0, 0);
    EXPECT_FALSE(driver.isVisible(pin)) << "at the map";
    driver.checksScreen = Driver::ScreenChecks::Always;
    select(driver, "Map/ZoomBtn_Ojh");
    untilState(driver, ContentStates::PLAY_OJH);
    driver.waitFor([&] { return driver.find("ZoomBtn_Room_Mrs")->activeInHierarchy(); }, "몽룡실", 30);
    driver.turn(0, 0);
    EXPECT_FALSE(driver.isVisible(pin)) << "at a place";
}

/// On a small tablet the map's title at the top of the view reads, and, looked down to, so do the names of the ways
/// back to the map and out below the view, on the screen and in each eye of the viewer, where they stood under 12
/// pixels high.
TEST_P(E131002096, TheMapsTitleAndTheButtonsBelowTheViewReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    untilState(driver, ContentStates::MAP);
    driver.until("UI_Map_Title");
    EXPECT_GE(letterPixels(*driver.get<Text>("UI_Map_Title/Text")), ScreenCheck::smallestLetters);
    select(driver, "Map/ZoomBtn_Ojh");
    untilState(driver, ContentStates::PLAY_OJH);
    for (const char* button : {"Play_Ojh/Btn_GoFirst", "GlobalButtons/Btn_GoFirst", "GlobalButtons/Btn_Exit"}) {
        driver.gaze(button);
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Button/Caption/Text")),
                  ScreenCheck::smallestLetters)
            << button;
    }
}

/// On a small tablet, on the screen and in each eye of the viewer, the lobby's sign reads as the pupil looks at it
/// where it has landed, low beside the clouds, where its letters stood under 12 pixels high: the screen is checked, its
/// letters too, all the way there, and its words stand that high across their line.
TEST_P(E131002096, TheLobbysSignReadsWhereItLandsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    const Ref<Node> sign = driver.find("Lobby/GdoInCamera");
    driver.waitFor([&] { return (sign->localPosition() - Vec3(-1, 0.26f, 3)).length() < 0.01f; }, "the sign's landing",
                   10);
    driver.gaze("Lobby/GdoInCamera/Banner");
    driver.step();
    ASSERT_EQ(currentState(), ContentStates::LOBBY);
    Text& words = *driver.get<Text>("Lobby/GdoInCamera/Banner/Text");
    EXPECT_GE(letterPixels(words), ScreenCheck::smallestLetters);
}

/// From the map by its zoom buttons into the hall of 어제각.
void toTheHall(Driver& driver) {
    untilState(driver, ContentStates::MAP);
    select(driver, "Map/ZoomBtn_Ccd");
    untilState(driver, ContentStates::MAP_CCD_ULVO);
    select(driver, "Map_Ccd_Ulvo/ZoomBtn_Ccd");
    untilState(driver, ContentStates::PLAY_CCD);
}

/// In the hall each treasure turns above the caption that tells of it: as the eyes move about it, on the screen and in
/// each eye of the viewer, the treasure keeps off the caption's words, where the inkstone's brush lay on them.
TEST_P(E131002096, EachTreasureKeepsOffItsCaption) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    toTheHall(driver);
    for (const char* treasure : {"Ani_Ccd_1", "Ani_Ccd_2"}) {
        SCOPED_TRACE(treasure);
        driver.waitFor([&] { return driver.find(String("ZoomBtn_Ccd_") + treasure[8])->activeInHierarchy(); },
                       "the treasure's button", 30);
        select(driver, String("ZoomBtn_Ccd_") + treasure[8]);
        ASSERT_TRUE(driver.find(treasure)->activeInHierarchy());
        driver.gaze(String(treasure) + "/Caption");
        // Round the caption and through a whole turn of the treasure, a quarter of a second a step.
        for (const auto [yaw, pitch] : {std::pair(-12, 8), std::pair(12, 0), std::pair(12, 0), std::pair(0, -16),
                                        std::pair(-12, 0), std::pair(-12, 0), std::pair(12, 8)}) {
            driver.turn(float(yaw), float(pitch));
            driver.wait(0.6f);
        }
        select(driver, String(treasure) + "/Btn_Close");
    }
}

/// Of the screen's pixels within `area`, the share that `is` takes.
float shareWithin(const Bitmap& shot, Rect area, const std::function<bool(Color)>& is) {
    int taken = 0, all = 0;
    for (int y = std::max(int(area.y), 0); y < std::min(int(area.max().y), shot.height()); ++y) {
        for (int x = std::max(int(area.x), 0); x < std::min(int(area.max().x), shot.width()); ++x) {
            taken += is(shot.pixel(x, y));
            ++all;
        }
    }
    return all ? float(taken) / float(all) : 0;
}

/// Of the screen's pixels in the middle `middle` of the width and height of each shape drawn by `node`, or by what lies
/// within it unless `alone`, the share that `is` takes.
float shareOf(const Node& node, const std::function<bool(Color)>& is, float middle = 1, bool alone = false) {
    const Bitmap shot = Display::screenshot();
    float taken = 0, all = 0;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        bool within = false;
        for (const Node* each = &shape.owner->node(); each && !within;
             each = alone ? nullptr : each->parent().pointer())
            within = each == &node;
        if (!within) continue;
        const Vec2 size = shape.area.size() * middle, from = shape.area.center() - size / 2;
        const float pixels = std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
        taken += shareWithin(shot, {from.x, from.y, size.x, size.y}, is) * pixels;
        all += pixels;
    }
    return all > 0 ? taken / all : 0;
}

/// A dark grey stone: neither bright, nor of a colour as a paintbrush's blue handle and orange bristles are.
bool isStoneGrey(Color pixel) {
    const float high = std::max({pixel.r, pixel.g, pixel.b}), low = std::min({pixel.r, pixel.g, pixel.b});
    return high < 0.45f && high - low < 0.12f;
}

/// Bronze: a dull brown, as a grey stone head is not.
bool isBronze(Color pixel) {
    return pixel.r > pixel.g && pixel.g > pixel.b && pixel.r - pixel.b > 0.1f && pixel.r < 0.65f;
}

/// In the hall the inkstone's button and the treasure that turns when it is opened show a dark stone slab with its
/// pool of ink, on the screen and in each eye of the viewer, where both showed a paintbrush.
TEST_P(E131002096, TheInkstoneLooksLikeAStone) {
    Driver driver;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    toTheHall(driver);
    driver.waitFor([&] { return driver.find("ZoomBtn_Ccd_1")->activeInHierarchy(); }, "벼루", 30);
    driver.gaze("ZoomBtn_Ccd_1/Button/Caption");
    driver.wait(0.2f);
    EXPECT_GT(shareOf(*driver.find("ZoomBtn_Ccd_1/Button"), isStoneGrey, 0.4f, true), 0.4f);  // the middle of its face
    select(driver, "ZoomBtn_Ccd_1");
    ASSERT_TRUE(driver.find("Ani_Ccd_1")->activeInHierarchy());
    driver.gaze("Ani_Ccd_1/Caption");
    driver.turn(0, 10);
    for (int step = 0; step < 3; ++step) {  // as it turns, face on and half round
        driver.wait(step == 0 ? 0.2f : 2);
        EXPECT_GT(shareOf(*driver.find("Ani_Ccd_1/Treasure"), isStoneGrey), 0.4f) << step;
    }
}

/// Yulgok's statue shows as a seated scholar in bronze on a stone base in its film, on its button at the shrine and
/// on its pin on the map, on the screen and in each eye of the viewer, where all three showed a grey stone head.
TEST_P(E131002096, YulgoksStatueIsABronzeScholar) {
    Driver driver;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    untilState(driver, ContentStates::MAP);
    driver.waitFor([&] { return driver.find("Map/ZoomBtn_Ulvo")->activeInHierarchy(); }, "the map's buttons", 10);
    driver.wait(0.2f);
    EXPECT_GT(shareOf(*driver.find("Map/ZoomBtn_Ulvo/Icon"), isBronze, 0.5f, true), 0.25f) << "the map's pin";
    select(driver, "Map/ZoomBtn_Ulvo");
    untilState(driver, ContentStates::MAP_CCD_ULVO);
    driver.waitFor([&] { return driver.find("Map_Ccd_Ulvo/ZoomBtn_Ulvo")->activeInHierarchy(); }, "the statue's button",
                   10);
    driver.gaze("Map_Ccd_Ulvo/ZoomBtn_Ulvo/Button/Caption");
    driver.wait(0.2f);
    EXPECT_GT(shareOf(*driver.find("Map_Ccd_Ulvo/ZoomBtn_Ulvo/Button"), isBronze, 0.3f, true), 0.25f)
        << "the shrine's button";
    // The film's statue, ahead in the video: its robe between its hat and its base.
    driver.gaze("Map_Ccd_Ulvo/ZoomBtn_Ccd/Button/Caption");
    driver.turn(12, 8);
    driver.wait(0.2f);
    Sight::lookAgain();
    const Camera& camera = *Camera::main();
    const Quat turn = driver.find("Video")->rotation();
    const auto seen = [&](float yaw, float pitch) {
        const float y = toRadians(yaw), p = toRadians(pitch);
        return camera
            .worldToScreen(camera.node().position() +
                           turn * Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)) * 10)
            .xy();
    };
    const Rect robe = Rect::between(seen(-4, -2), seen(4, 4));
    ASSERT_GT(robe.width, 4) << "the statue is out of sight";
    EXPECT_GT(shareWithin(Display::screenshot(), robe, isBronze), 0.5f) << "the film's statue";
}

/// The words of the navigation map in the corner of the view read, on the screen and in each eye of the viewer, and the
/// board's map keeps its caption: the corner's copy carried the caption too, some 5 pixels high there.
TEST_P(E131002096, TheCornersMapCarriesNoWordsTooSmallToRead) {
    Driver driver;
    video_lobby::startInMode(driver, "e131002096", GetParam());
    untilState(driver, ContentStates::MAP);
    driver.until("UI_Navi", 10);
    Sight::lookAgain();
    const Ref<Image> navi = driver.get<Image>("UI_Navi/Navi_Map");
    Shared<Texture> picture = navi->sprite();
    if (picture->atlas) picture = picture->atlas;
    const std::vector<DrawnShape> drawn = DrawnRecord::of(*navi);
    ASSERT_EQ(drawn.size(), GetParam() ? 2u : 1u);
    for (const DrawnShape& shape : drawn) {
        for (const auto& [words, ink] : paintedTexts(*picture)) {
            EXPECT_GE(ink.height * shape.whole.height / picture->paintedSize().y / 0.9f, ScreenCheck::smallestLetters)
                << words << " in eye " << int(shape.eye);
        }
    }
    const auto board = paintedTexts(*driver.get<MeshRenderer>("Board")->texture());
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].first, "오죽헌 안내도");
}

/// At the end the two notes of the money picture show over the view, and their values and the names of the persons on
/// them read, on the screen and in each eye of the viewer, on a wide phone and on a small tablet, where in the viewer
/// their letters stood some 6 to 8 pixels high.
TEST_P(E131002096, TheMoneysWordsReadAtTheEnd) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int width, int height) {
        video_lobby::startInMode(driver, "e131002096", GetParam());
        untilState(driver, ContentStates::MAP);
        select(driver, "Map/ZoomBtn_Ojh");
        untilState(driver, ContentStates::PLAY_OJH);
        for (const auto [zoom, item] :
             {std::pair("ZoomBtn_Room_Ojh", "Des_Ojh"), std::pair("ZoomBtn_Room_Mrs", "Des_Mrs"),
              std::pair("ZoomBtn_Wood_Oj", "Des_Oj")})
            openAndClose(driver, zoom, item);
        select(driver, "Play_Ojh/Btn_GoFirst");
        untilState(driver, ContentStates::MAP);
        select(driver, "Map/ZoomBtn_Ccd");
        untilState(driver, ContentStates::MAP_CCD_ULVO);
        openAndClose(driver, "Map_Ccd_Ulvo/ZoomBtn_Ulvo", "Des_Ulvo");
        select(driver, "Map_Ccd_Ulvo/ZoomBtn_Ccd");
        untilState(driver, ContentStates::PLAY_CCD);
        for (const char* treasure : {"Ani_Ccd_1", "Ani_Ccd_2"}) {
            const String zoom = String("ZoomBtn_Ccd_") + treasure[8];
            driver.waitFor([&] { return driver.find(zoom)->activeInHierarchy(); }, zoom, 30);
            openAndClose(driver, zoom, treasure, String(treasure) + "/Btn_Close");
        }
        lastToTheMorrat(driver);
        driver.until("UI_Money_Image_Source", 10);
        driver.wait(0.5f);
        Sight::lookAgain();

        const Ref<Image> money = driver.get<Image>("UI_Money_Image_Source");
        Shared<Texture> picture = money->sprite();
        if (picture->atlas) picture = picture->atlas;
        const auto inks = paintedTexts(*picture);
        ASSERT_EQ(inks.size(), 4u);
        const std::vector<DrawnShape> drawn = DrawnRecord::of(*money);
        ASSERT_EQ(drawn.size(), GetParam() ? 2u : 1u);
        for (const DrawnShape& shape : drawn) {
            const float shown = shape.whole.height / picture->paintedSize().y;
            for (const auto& [words, ink] : inks) {
                // A line of Hangul inks some nine tenths of its letters' height.
                EXPECT_GE(ink.height * shown / 0.9f, ScreenCheck::smallestLetters)
                    << words << " at " << width << "x" << height << " in eye " << int(shape.eye);
            }
        }
    });
}

/// Each film shows its running clock uncovered as it starts, at the map and at each place, on a wide phone, a small
/// and a 4:3 tablet and a long phone, on the screen and in the viewer, and clear of the place's name that the film
/// paints in its sky: at the map it lay under the board's map, "0:12" peeking out at its right and in the viewer
/// past the right edge of each eye, at the places past the edge of the view that the pupil's choice on the map left,
/// under the places' buttons, and at the shrine and the statue over the first letter of the place's name.
TEST_P(E131002096, EachFilmsClockShowsUncoveredAsItStarts) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        const auto expectUncovered = [&](const char* what) {
            const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
            driver.waitFor([&] { return player->isPlaying(); }, what, 10);
            driver.wait(1);
            expectTheClockUncovered(driver, *player, what);
            const String file = player->url().substr(player->url().rfind('/') + 1);
            EXPECT_FALSE(clockOverTheCaption(*player, *shippedVideo("e131002096", file)))
                << "the clock of " << what << " over the place's name";
        };
        video_lobby::startInMode(driver, "e131002096", GetParam());
        untilState(driver, ContentStates::MAP);
        driver.waitFor([&] { return driver.find("Map/ZoomBtn_Ojh")->activeInHierarchy(); }, "the map's buttons", 10);
        expectUncovered("the map");
        select(driver, "Map/ZoomBtn_Ojh");
        untilState(driver, ContentStates::PLAY_OJH);
        expectUncovered("the Ojukheon");
        select(driver, "Play_Ojh/Btn_GoFirst");
        untilState(driver, ContentStates::MAP);
        select(driver, "Map/ZoomBtn_Ccd");
        untilState(driver, ContentStates::MAP_CCD_ULVO);
        expectUncovered("the shrine and the statue");
        select(driver, "Map_Ccd_Ulvo/ZoomBtn_Ccd");
        untilState(driver, ContentStates::PLAY_CCD);
        expectUncovered("the shrine");
        select(driver, "GlobalButtons/Btn_GoFirst");
        untilState(driver, ContentStates::MAP);
        select(driver, "Map/ZoomBtn_Morrat");
        untilState(driver, ContentStates::PLAY_MORRAT);
        expectUncovered("the statue of Saimdang");
    });
}

INSTANTIATE_TEST_SUITE_P(, E131002096, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::e131002096

namespace vq::app::e131002096 {
namespace {

// The mode screen's note keeps "VR 안경에" on one line, where "VR" stood alone at the end of the first; and the gaze
// pointer waits for the lobby, where its dot stood on the note's words with nothing to choose by gaze.
TEST(E131002096ModeScreen, TheNoteKeepsVrWithTheViewer) {
    Driver driver;
    video_lobby::expectTheModeScreenReadWhole(driver, "e131002096");
}

}  // namespace
}  // namespace vq::app::e131002096
