#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/scenario/pupil_test.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/c00/c000300031/communication.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300031 {
namespace {

/// The texts of those named on which the gaze's dot lies, as last drawn on the screen or in an eye of the viewer.
List<String> dotOnWords(Driver& driver, std::initializer_list<const char*> texts) {
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle"));
    if (dots.empty()) return {"the dot is not drawn"};
    List<String> meets;
    for (const char* text : texts) {
        for (const DrawnShape& letters : DrawnRecord::of(*driver.get<Text>(text))) {
            for (const DrawnShape& dot : dots) {
                if (dot.eye == letters.eye && dot.area.overlaps(letters.area)) meets.add(text);
            }
        }
    }
    return meets;
}

/// How high each line of a picture's words leaves its ink, in the picture's pixels: of a drawing each of its texts
/// after the first, its sign; of a card each band of rows that its caption changes.
List<float> lineInks(const PictureStandIn& picture) {
    List<float> lines;
    const auto inks = paintedTexts(picture);
    for (int n = 1; n < inks.size(); ++n) lines.add(inks[n].second.height);
    if (!inks.empty() || picture.caption.empty()) return lines;
    PictureStandIn blank = picture;
    blank.caption = " ";
    const Bitmap with = picture.paint(), without = blank.paint();
    int band = 0;
    for (int y = 0; y <= with.height(); ++y) {
        bool changed = false;
        for (int x = 0; y < with.height() && x < with.width() && !changed; ++x)
            changed = !(with.pixel(x, y) == without.pixel(x, y));
        if (changed)
            ++band;
        else if (band > 0)
            lines.add(float(band)), band = 0;
    }
    return lines;
}

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(CommunicationModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300031");
}

// In 3D the welcome's board and the ending's board of the job's class open with the dot of the resting aim, at the
// middle of the screen, on none of their words, where it lay on their last line.
TEST(CommunicationIn3D, TheRestingAimLiesOnNoWordsOfTheWelcomeNorOfTheJobsClass) {
    for (const auto& [chapter, board] : {std::pair("SP02_1_1", "InfoUI"), {"SP02_5_1", "Class"}}) {
        SCOPED_TRACE(board);
        Main::Clear();
        Driver driver;
        scenario::startAtChapter(driver, "c000300031", chapter, false);
        const String title = String(board) + "/Title", words = String(board) + "/Text";
        driver.until(words, 120);
        driver.holdStill(1);
        EXPECT_EQ(dotOnWords(driver, {title.c_str(), words.c_str()}), List<String>{});
    }
}

/// A pupil who plays the space-communication lesson from its title to its end; the timed games are played at once.
class CommunicationPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
    /// Plays from the title to Mars, where the search on Mount Olympus is to come.
    void playToMars();
};

void CommunicationPupil::playToMars() {
    begin("c000300031", "SP02", 2);

    press("Card_1/Closed/Btn_Open");
    press("Card_2/Closed/Btn_Open");
    driver.waitFor([&] { return score() == 30; }, "30 once, after the second card", 40);
    press("CommButtons/Answers/Answer_1");
    EXPECT_EQ(score(), 20) << "a wrong answer costs 10";
    press("CommButtons/Answers/Answer_2");
    driver.untilScene("SP02_2_2", 60);
    EXPECT_EQ(score(), 70);

    press("Planet_Moon");
    EXPECT_EQ(score(), 60) << "out of order";
    for (const char* planet : {"Planet_Earth", "Planet_Moon", "Planet_Mars"}) press(planet, true, 60);
    press("Quiz/Answers/Answer_2");
    driver.untilScene("SP02_3_1", 60);
    untilChapter("SP02_3_1");
    EXPECT_FALSE(contains(missionCaption(), "퀴즈")) << "no quiz as the hologram comes: " << missionCaption();
    EXPECT_EQ(score(), 60 + 90 + 50);

    press("Satelite02");
    EXPECT_EQ(score(), 180) << "a weather satellite does not fit";
    press("Satelite01");
    press("Connect/Btn");
    driver.until("Garbage_1", 40);
    int shot = 0;
    for (int n = 1; n <= 5; ++n) {
        const String piece = "Garbage_" + toText(n) + "/Piece";
        driver.waitFor([&] { return driver.find(piece)->get<Button>()->enabled(); }, piece + " to fly", 30);
        press(piece, false);
        ++shot;
    }
    driver.until("MClear", 20);
    EXPECT_EQ(score(), 180 + 50 + 30 * shot);
    driver.until("OXQuiz", 40);
    driver.wait(1);
    lookAt("Answer_O");
    driver.wait(3);
    driver.untilScene("SP02_4_1", 60);
    EXPECT_EQ(score(), 230 + 150 + 50);
}

void CommunicationPupil::playToTheEnd() {
    playToMars();
    for (const char* spot : {"Now/Spot_1", "Now/Spot_2", "Now/Spot_3"}) press(spot, false, 60);
    press("Quiz/Answers/Answer_2");
    press("MessageButton/Btn");
    driver.untilScene("SP02_5_1", 60);
    EXPECT_EQ(score(), 430 + 90 + 50 + 20);

    end(590, false);
}

TEST_P(CommunicationPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// With the view straight ahead, at the cards of the ways of communicating and at the quiz of the planets' link, the
// gaze's dot rests in the gap between the first two cards and in the band between the question and the answers, on the
// screen and in each eye, where it lay on the middle card's "레이저" and on the question's "무엇이".
TEST_P(CommunicationPupil, TheGazesDotRestsClearOfTheCardsAndTheQuiz) {
    begin("c000300031", "SP02", 2);
    driver.until("Card_1/Closed/Btn_Open", 60);
    if (vr()) video_lobby::restHead(driver);
    driver.holdStill(1);
    EXPECT_EQ(dotOnWords(driver, {"Card_1/Closed/Title", "Card_2/Closed/Title", "Card_3/Closed/Title",
                                  "Card_1/Closed/Btn_Open/Text", "Card_2/Closed/Btn_Open/Text"}),
              List<String>{});
    press("Card_1/Closed/Btn_Open");
    press("Card_2/Closed/Btn_Open");
    press("CommButtons/Answers/Answer_2");
    driver.untilScene("SP02_2_2", 60);
    for (const char* planet : {"Planet_Earth", "Planet_Moon", "Planet_Mars"}) press(planet, true, 60);
    driver.until("Quiz/Answers/Answer_2", 60);
    if (vr()) video_lobby::restHead(driver);
    driver.holdStill(1);
    EXPECT_EQ(dotOnWords(driver, {"Quiz/Question", "Answer_1/Text", "Answer_2/Text", "Answer_3/Text"}), List<String>{});
}

/// How opaque the named control's face was last drawn, at its most opaque: on the screen or in either eye.
float faceDrawnAlpha(Driver& driver, const String& name) {
    Sight::lookAgain();
    float alpha = 0;
    for (const DrawnShape& face : DrawnRecord::of(*driver.get<Image>(name))) alpha = std::max(alpha, face.alpha);
    return alpha;
}

// While a card tells its story the other cards' buttons take no press, and they look it: dimmed, where they looked
// just as they do when they take one; plain again once the story ends.
TEST_P(CommunicationPupil, ACardsButtonLooksDimmedWhileItTakesNoPress) {
    begin("c000300031", "SP02", 2);
    const String other = "Card_2/Closed/Btn_Open";
    press("Card_1/Closed/Btn_Open", false);
    driver.wait(0.5f);
    ASSERT_FALSE(driver.get<Button>(other)->isUsable());
    EXPECT_LT(faceDrawnAlpha(driver, other), 0.6f) << "a button that takes no press looks as one that does";
    driver.waitFor([&] { return driver.get<Button>(other)->isUsable(); }, other + " to take a press", 60);
    driver.wait(0.2f);
    EXPECT_EQ(faceDrawnAlpha(driver, other), 1.0f);
}

// Over the Earth's hologram the hint of the arrow that turns it stands clear of the mission board and of the
// satellites' names, on the screen and in each eye of the viewer: in 3D the board lay over its first words.
TEST_P(CommunicationPupil, TheTurningHintStandsClearOfTheMissionBoard) {
    begin("c000300031", "SP02", 2);
    press("Card_1/Closed/Btn_Open");
    press("Card_2/Closed/Btn_Open");
    press("CommButtons/Answers/Answer_2");
    driver.untilScene("SP02_2_2", 60);
    for (const char* planet : {"Planet_Earth", "Planet_Moon", "Planet_Mars"}) press(planet, true, 60);
    press("Quiz/Answers/Answer_2");
    driver.untilScene("SP02_3_1", 60);
    driver.waitFor([&] { return driver.find("RotationInfo")->activeInHierarchy(); }, "the turning hint", 60);
    lookAt("EarthSystem/Earth/Globe");  // the pupil looks at the hologram
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> hint = areaInEachEye(*driver.find("RotationInfo/Plate"));
    ASSERT_FALSE(hint.empty());
    List<String> others = {"MissionInfo"};
    for (int n = 1; n <= 6; ++n) others.add(formatText("Satelite0{0}/Tag/Plate", n));
    for (const String& other : others) {
        if (!driver.isVisible(other)) continue;
        for (const auto& [eye, area] : areaInEachEye(*driver.find(other)))
            EXPECT_FALSE(hint.contains(eye) && hint.at(eye).overlaps(area)) << "the hint meets " << other;
    }
}

// At the search on Mount Olympus the last slide of the show, which stays, lies under today's picture and the older one
// wherever it meets them, on the screen and in each eye of the viewer: it stood between them, over the inner half of
// each and two of the three spots to find; and the two lie whole within each eye, where they ran past its sides.
TEST_P(CommunicationPupil, TheLastSlideLiesUnderThePicturesOfTheSearch) {
    playToMars();
    driver.waitFor([&] { return driver.find("Olympus/Timer/Value")->activeInHierarchy(); }, "the search", 60);
    lookAt("Olympus/Slides");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::vector<DrawnShape> slide = DrawnRecord::of(*driver.get<Graphic>("Slides/Slide_5"));
    ASSERT_FALSE(slide.empty()) << "the last slide stays";
    for (const char* picture : {"Olympus/Now", "Olympus/Old"}) {
        const std::vector<DrawnShape> drawn = DrawnRecord::of(*driver.get<Graphic>(picture));
        ASSERT_FALSE(drawn.empty()) << picture;
        EXPECT_EQ(vr() ? outsideEachEye(*driver.find(picture)) : outsideTheScreen(*driver.find(picture)),
                  List<String>{});
        for (const DrawnShape& shape : drawn) {
            for (const DrawnShape& over : slide) {
                if (over.eye == shape.eye && over.area.overlaps(shape.area))
                    EXPECT_LT(over.order, shape.order) << "the last slide covers " << picture;
            }
        }
    }
}

// At the search on Mount Olympus the spots to find show only once the pupil has found them, on the screen and in each
// eye of the viewer: their rings stood on today's picture from the start, the answers given away.
TEST_P(CommunicationPupil, TheSpotsToFindShowOnlyOnceFound) {
    playToMars();
    driver.waitFor([&] { return driver.find("Olympus/Timer/Value")->activeInHierarchy(); }, "the search", 60);
    lookAt("Olympus/Now");
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const char* spot : {"Now/Spot_1", "Now/Spot_2", "Now/Spot_3"})
        EXPECT_LT(Sight::opacity(*driver.find(spot)), 0.05f) << spot << " shows before it is found";
    press("Now/Spot_2", false);
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_GT(Sight::opacity(*driver.find("Now/Spot_2")), 0.9f) << "the spot found shows";
    EXPECT_LT(Sight::opacity(*driver.find("Now/Spot_1")), 0.05f);
}

// At the search on Mount Olympus the counter's plate shows only while it counts, on the screen and in each eye of the
// viewer: below the pictures it stood empty through the slide show and after the last spot was found.
TEST_P(CommunicationPupil, TheSearchsCounterShowsOnlyWhileItCounts) {
    playToMars();
    const Ref<Node> slides = driver.find("Olympus/Slides"), value = driver.find("Olympus/Timer/Value");
    driver.waitFor([&] { return slides->activeInHierarchy(); }, "the slide show", 60);
    lookAt("Olympus/Slides");
    driver.wait(1);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible(slides));
    EXPECT_FALSE(driver.isVisible("Olympus/Timer")) << "an empty plate under the slide show";
    driver.waitFor([&] { return value->activeInHierarchy(); }, "the search", 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_TRUE(driver.isVisible(value));
    EXPECT_EQ(driver.text(value), "14");
    for (const char* spot : {"Now/Spot_1", "Now/Spot_2", "Now/Spot_3"}) press(spot, false, 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Olympus/Now")) << "the search's pictures stay a while";
    EXPECT_FALSE(driver.isVisible("Olympus/Timer")) << "an empty plate once the search is over";
}

// On a small tablet, on its screen and in each eye of its viewer, the words of the message from Mars read, where they
// stood 8 to 9 px high along the foot of its picture.
TEST_P(CommunicationPupil, TheMessageFromMarsReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    playToMars();
    for (const char* spot : {"Now/Spot_1", "Now/Spot_2", "Now/Spot_3"}) press(spot, false, 60);
    press("Quiz/Answers/Answer_2");
    driver.waitFor([&] { return driver.find("MessageButton/Btn")->activeInHierarchy(); }, "the message", 60);
    lookAt("Message/Picture");
    driver.wait(0.5f);
    Sight::lookAgain();
    const Shared<Texture> picture = driver.get<Image>("Message/Picture")->sprite();
    const List<float> lines = lineInks(*picture);
    ASSERT_FALSE(lines.empty()) << "the message has no words";
    const std::map<Eye, Rect> seen = areaInEachEye(*driver.find("Message/Picture"));
    ASSERT_FALSE(seen.empty()) << "the message is not seen";
    for (const auto& [eye, area] : seen)
        for (const float ink : lines)
            EXPECT_GE(ink * area.height / picture->paintedSize().y, ScreenCheck::smallestLetters);
}

// On a small tablet, on its screen and in each eye of its viewer, the cards' buttons, the satellites' names, the marks
// on the debris and the hint under the O/X quiz stood 7 to 11 pixels high, and a shot piece of debris shrank its mark
// away to specks: every letter of the play reads there now.
TEST_P(CommunicationPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// On the screen, through the game of linking the planets and the choice of the satellite, the mission board with its
// score stays at the top of the view: it gave way to the Moon's name and to the weather satellite's, which touched its
// foot, and so stood hidden while those games scored.
TEST_P(CommunicationPupil, TheMissionBoardStaysInSightThroughThePlanetsAndTheSatellites) {
    if (vr()) GTEST_SKIP() << "in the viewer the board rests above the view, where the planets' names do not pass";
    begin("c000300031", "SP02", 2);
    press("Card_1/Closed/Btn_Open");
    press("Card_2/Closed/Btn_Open");
    press("CommButtons/Answers/Answer_2");
    driver.untilScene("SP02_2_2", 60);
    for (const char* planet : {"Planet_Earth", "Planet_Moon", "Planet_Mars"}) {
        press(planet, true, 60);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("MissionInfo/Score/Value")) << "after " << planet;
    }
    press("Quiz/Answers/Answer_2");
    driver.untilScene("SP02_3_1", 60);
    untilChapter("SP02_3_1");
    for (const char* satellite : {"Satelite02", "Satelite01"}) {
        press(satellite);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("MissionInfo/Score/Value")) << "after " << satellite;
    }
}

INSTANTIATE_TEST_SUITE_P(, CommunicationPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On a small tablet's screen and in its viewer the planets' names in the game of linking them stood 7 to 10 pixels
// high: each reads now where the pupil looks at it, and the screen check finds nothing while the game is played.
class CommunicationPupilOnASmallTablet : public ScenarioPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(CommunicationPupilOnASmallTablet, ReadsThePlanetsNames) {
    begin("c000300031", "SP02", 2);
    press("Card_1/Closed/Btn_Open");
    press("Card_2/Closed/Btn_Open");
    press("CommButtons/Answers/Answer_2");
    driver.untilScene("SP02_2_2", 60);
    driver.until("Planet_Earth", 60);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    for (const char* planet : {"Earth", "Moon", "Mars", "Venus", "Jupiter"}) {
        const String tag = String("Planet_") + planet + "/Tag/Plate/Text";
        lookAt(tag);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(tag)), ScreenCheck::smallestLetters) << tag;
    }
    // So do the signal's and the link's words over each planet that the pupil links, where they came to 11 pixels.
    for (const char* planet : {"Earth", "Moon", "Mars"}) {
        press(String("Planet_") + planet, true, 60);
        for (const char* word : {"Wifi_", "Popup_"}) {
            const String text = String(word) + planet + "/Plate/Text";
            driver.waitFor([&] { return driver.find(text)->activeInHierarchy(); }, text, 30);
            lookAt(text);
            driver.wait(0.3f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
    }
    driver.until("Quiz/Answers/Answer_2", 60);
}

// The heading over the cards of the ways of communicating lay under the mission board's score, which rests above the
// view, as the pupil looked at the first card's button to open it. It stands clear of the board while each card is
// opened.
TEST_P(CommunicationPupilOnASmallTablet, TheCardsHeadingStandsClearOfTheMissionBoard) {
    begin("c000300031", "SP02", 2);
    openCardsClearOfTheMissionBoard({"Card_1/Closed/Btn_Open", "Card_2/Closed/Btn_Open"}, "CommInfo/Heading/Plate");
}

INSTANTIATE_TEST_SUITE_P(, CommunicationPupilOnASmallTablet, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the ending, the licence's two photo buttons lie on the card's blank photo place, where under the card they stood
// over the dish that the room shows straight ahead.
TEST(CommunicationEnding, ThePhotoButtonsLieOnTheLicence) {
    scenario::expectThePhotoButtonsLieOnTheLicence("c000300031", "SP02_5_1");
}

}  // namespace
}  // namespace vq::app::c000300031
