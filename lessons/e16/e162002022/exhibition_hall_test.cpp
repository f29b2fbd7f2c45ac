#include "lessons/e16/e162002022/exhibition_hall.h"

#include <algorithm>
#include <utility>

#include "common/vr/menu_lesson_test.h"
#include "common/vr/player_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002022 {
namespace {

/// A hall of booths: its point at the entrance and its place there, its booths' points and the place of the first
/// booth.
struct BoothHall {
    const char* point;
    int place;
    const char* points;
    List<String> booths;
    int firstBooth;
};

const BoothHall boothHalls[] = {
    {"FilmHallPoint",
     1,
     "FilmPoints",
     {"FilmPoint_0", "FilmPoint_1", "FilmPoint_2", "FilmPoint_3", "FilmPoint_4", "FilmPoint_5"},
     3},
    {"PhotoHallPoint",
     2,
     "PhotoPoints",
     {"PhotoPoint_Sports", "PhotoPoint_Economy", "PhotoPoint_Culture", "PhotoPoint_Family"},
     9},
};

class E162002022 : public VrMenuLessonTest {
protected:
    playerctrl& hall() { return *driver.get<playerctrl>("Hall"); }
    mediactrl& media() { return *driver.get<mediactrl>("Media"); }
    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
    String clip() {
        const Shared<AudioClip> playing = media().audiosource->clip();
        return playing ? playing->name() : String();
    }
    void untilClip(const String& name, float timeout) {
        driver.waitFor([&] { return clip() == name; }, name, timeout);
    }
    /// Until the pupil stands at that place and the fade has cleared.
    void untilAt(int place) {
        driver.waitFor(
            [&] {
                return distance(PlayerController::Instance()->node().position(), hall().movepoints[place]->position()) <
                           0.01f &&
                       !PlayerController::Instance()->isMove;
            },
            "place " + toText(place), 10);
    }
    void enterAndWaitForHalls() { enterAndWaitForHallsIn("3D로 보기"); }
    void enterAndWaitForHallsIn(const String& mode) {
        enter("e162002022", mode);
        driver.waitFor([&] { return on("FilmHallPoint") && on("PhotoHallPoint"); }, "the hall points", 12);
    }
    /// The aim fires a button again only after the gaze has left it.
    void dwellAgain(const String& name) {
        driver.gaze("WelcomeBoard");
        driver.step();
        driver.step();
        dwellOn(name);
    }
    /// Into each hall's entrance, and then into its last booth, where the pupil turns to each booth's point in turn:
    /// its name reads there, the farthest some 30 m away.
    void expectTheBoothPointsNamesRead(const String& mode) {
        enter("e162002022", mode);
        for (const BoothHall& hall : boothHalls) {
            driver.waitFor([&] { return on(hall.point); }, "the hall points", 12);
            dwellOn(String(hall.point) + "/Btn");
            untilAt(hall.place);
            driver.waitFor([&] { return on(hall.points); }, "the booth points", 12);
            const auto expectTheNamesRead = [&](int points, const char* where) {
                for (int k = 0; k < points; ++k) {
                    const String caption = hall.booths[k] + "/Btn/Caption";
                    driver.gaze(caption);
                    driver.step();
                    Sight::lookAgain();
                    EXPECT_GE(letterPixels(*driver.get<Text>(caption + "/Text")), ScreenCheck::smallestLetters)
                        << where << ' ' << caption;
                }
            };
            expectTheNamesRead(hall.booths.size(), "from the entrance");
            dwellOn(hall.booths[hall.booths.size() - 1] + "/Btn");
            untilAt(hall.firstBooth + hall.booths.size() - 1);
            expectTheNamesRead(hall.booths.size() - 1, "from the last booth");
            dwellOn("GoFirstBtn");
            untilAt(0);
        }
    }
    bool sharedAimOn() { return driver.get<AimController>("Aim")->enabled(); }
    bool quizAimOn() { return driver.get<CustomAimController>("QuizAim")->enabled(); }
};

TEST_F(E162002022, TheFilmHallPlaysABoothsFilmJumpsAndClosesItsBarAtTheEnd) {
    enter("e162002022");
    EXPECT_TRUE(on("WelcomeBoard"));
    EXPECT_FALSE(on("FilmHallPoint"));
    untilClip("Nar_00", 1.5f);
    driver.waitFor([&] { return media().textcanvasGroup->alpha() == 1; }, "the welcome caption", 7.5f);
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 2);
    untilClip("Nar_01", 0.1f);

    dwellOn("FilmHallPoint/Btn");
    untilAt(1);
    EXPECT_TRUE(on("GoFirstBtn"));
    EXPECT_FALSE(on("EntrancePoints"));
    driver.waitFor([&] { return driver.text("HallCaption").find("영상을 통해") != String::npos; }, "the hall's caption",
                   5);
    driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 4);

    dwellOn("FilmPoint_1/Btn");
    untilAt(4);
    EXPECT_FALSE(on("FilmPoint_1")) << "its own point goes";
    EXPECT_TRUE(on("FilmPoint_0"));
    EXPECT_TRUE(on("FilmBar_1"));
    driver.waitFor([&] { return media().video[1]->isPlaying(); }, "film 1", 3);
    EXPECT_EQ(media().videocount, 1);
    EXPECT_EQ(media().tvbar[1]->fillAmount(), 0) << "empty through the first second";
    driver.wait(2);
    EXPECT_GT(media().tvbar[1]->fillAmount(), 0.02f) << "the bar follows the film";

    dwellOn("Jump_1_80");
    EXPECT_FALSE(media().isUN[3]) << "the jump is done";
    EXPECT_NEAR(media().video[1]->time(), 36.8 + 0.3, 0.4);
    EXPECT_NEAR(media().tvbar[1]->fillAmount(), 0.8f, 0.02f);
    driver.waitFor([&] { return on("PlayBtn_1"); }, "the end of the film", 12);
    EXPECT_EQ(media().tvbar[1]->fillAmount(), 1);
    EXPECT_FALSE(on("PauseBtn_1"));
    driver.waitFor([&] { return !media().video[1]->isPlaying(); }, "the film's last frame", 2);
    dwellOn("PlayBtn_1");
    driver.waitFor([&] { return media().video[1]->isPlaying(); }, "the film again", 2);
    EXPECT_LT(media().video[1]->time(), 2) << "an ended film's play button starts it over";
    EXPECT_TRUE(on("PauseBtn_1"));

    // Another booth pauses this film and starts its own a second later.
    dwellOn("FilmPoint_2/Btn");
    untilAt(5);
    driver.waitFor([&] { return media().video[2]->isPlaying(); }, "film 2", 3);
    EXPECT_FALSE(media().video[1]->isPlaying());
    EXPECT_FALSE(on("FilmBar_1"));
    dwellAtOnce("PauseBtn_2");  // before the film ends
    EXPECT_FALSE(media().video[2]->isPlaying());
    EXPECT_TRUE(on("PlayBtn_2"));
    dwellOn("PlayBtn_2");
    EXPECT_TRUE(media().video[2]->isPlaying()) << "the toggle plays it again";
}

TEST_F(E162002022, PhotoBoothsPageTheirPhotosAndTheStartBringsEveryPhotoBack) {
    enterAndWaitForHalls();
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    EXPECT_EQ(media().photocanvasGroup->alpha(), 1);

    dwellOn("PhotoPoint_Sports/Btn");
    untilAt(9);
    driver.waitFor([&] { return on("Next_Sports"); }, "the sports controls", 2);
    EXPECT_FALSE(on("PhotoUI_Economy"));
    EXPECT_FALSE(on("Before_Sports"));
    untilClip("Nar_18", 1);
    for (int photo = 1; photo <= 4; ++photo) {
        dwellAgain("Next_Sports");
        EXPECT_TRUE(on("Photo_Sports_" + toText(photo)));
        EXPECT_FALSE(on("Photo_Sports_" + toText(photo - 1)));
    }
    EXPECT_FALSE(on("Next_Sports")) << "the last photo";
    EXPECT_TRUE(on("Before_Sports"));
    EXPECT_EQ(driver.text("CaptionText_Sports"), media().explainsports[4]);
    dwellOn("Before_Sports");
    EXPECT_EQ(hall().btnnum, 3);

    dwellOn("PhotoPoint_Family/Btn");
    untilAt(12);
    driver.waitFor([&] { return on("Next_Family"); }, "the family controls", 2);
    dwellOn("Next_Family");
    EXPECT_TRUE(on("Photo_Family_1"));
    EXPECT_FALSE(on("Next_Family"));
    dwellOn("Before_Family");
    EXPECT_TRUE(on("Photo_Family_0"));
    EXPECT_FALSE(on("Before_Family"));

    dwellOn("GoFirstBtn");
    untilAt(0);
    EXPECT_EQ(hall().btnnum, 0);
    EXPECT_TRUE(on("Photo_Sports_0"));
    EXPECT_FALSE(on("Photo_Sports_3"));
    EXPECT_TRUE(on("FilmHallPoint"));
    driver.wait(9);
    EXPECT_FALSE(on("QuizPoint")) << "the film hall is still to be seen";
}

// Back at the start, a set paged to its last photo shows photo 0 with the caption and arrows of photo 0: the previous
// arrow left there paged it before its first photo (random play, seed 209, 600 s).
TEST_F(E162002022, TheStartBringsBackTheArrowsOfEveryFirstPhoto) {
    enterAndWaitForHalls();
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    dwellOn("PhotoPoint_Economy/Btn");
    untilAt(10);
    driver.waitFor([&] { return on("Next_Economy"); }, "the economy controls", 2);
    dwellAgain("Next_Economy");
    dwellAgain("Next_Economy");
    ASSERT_FALSE(on("Next_Economy")) << "the last photo";

    dwellOn("GoFirstBtn");
    untilAt(0);
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    dwellOn("PhotoPoint_Economy/Btn");
    untilAt(10);
    driver.waitFor([&] { return on("PhotoUI_Economy"); }, "the economy controls", 2);
    EXPECT_TRUE(on("Photo_Economy_0"));
    EXPECT_EQ(driver.text("CaptionText_Economy"), media().explaineconomy[0]);
    EXPECT_TRUE(on("Next_Economy"));
    EXPECT_FALSE(on("Before_Economy"));
    dwellAgain("Next_Economy");
    EXPECT_TRUE(on("Photo_Economy_1"));
    EXPECT_TRUE(on("Before_Economy"));
}

TEST_F(E162002022, BackFromBothHallsTheQuizIsOfferedAndAnsweredByTheQuizAim) {
    enterAndWaitForHalls();
    dwellOn("FilmHallPoint/Btn");
    driver.wait(2);
    dwellOn("GoFirstBtn");
    untilAt(0);
    dwellOn("PhotoHallPoint/Btn");
    driver.wait(2);
    dwellOn("GoFirstBtn");
    driver.waitFor([&] { return driver.text("HallCaption").find("퀴즈를 풀어") != String::npos; }, "the invitation", 2);
    untilClip("Nar_22", 1);
    driver.waitFor([&] { return on("QuizPoint"); }, "the quiz point", 8);
    EXPECT_EQ(clip(), "Nar_23");
    EXPECT_TRUE(on("QuizRoom"));

    dwellOn("QuizPoint/Btn");
    untilAt(13);
    driver.waitFor([&] { return media().quizcanvasGroup->alpha() == 1; }, "the quiz", 5);
    EXPECT_TRUE(quizAimOn());
    EXPECT_FALSE(sharedAimOn());
    untilClip("Nar_24", 1);
    EXPECT_FALSE(driver.get<Collider>("Number_1")->enabled()) << "the answers wait for the question";
    driver.wait(2);

    dwellOn("Number_2");
    driver.wait(0.6f);
    EXPECT_EQ(clip(), "Nar_33") << "a wrong answer";
    driver.wait(1.2f);
    EXPECT_EQ(clip(), "Nar_31");
    EXPECT_TRUE(driver.get<Collider>("Number_2")->enabled()) << "another try";
    EXPECT_FALSE(on("QuizExplain"));

    dwellOn("QuizRight");
    EXPECT_EQ(hall().quiznum, 1);
    EXPECT_TRUE(on("QuizNumber_2"));
    EXPECT_TRUE(on("Option_1_2"));
    EXPECT_FALSE(on("Option_0_2"));
    EXPECT_TRUE(on("QuizLeft"));
    driver.wait(3);
    dwellOn("Number_3");
    driver.wait(0.6f);
    EXPECT_TRUE(on("QuizExplain")) << "the right answer";
    EXPECT_EQ(clip(), "Nar_32");
    EXPECT_FALSE(driver.get<Collider>("Number_1")->enabled());
    driver.wait(1.5f);
    EXPECT_EQ(clip(), "Nar_34");

    // An arrow taken during the praise cuts it short.
    dwellAgain("QuizRight");
    driver.wait(3);
    dwellOn("Number_1");
    driver.gaze("QuizRight");
    driver.wait(1.8f);
    EXPECT_EQ(hall().quiznum, 3);
    EXPECT_FALSE(on("QuizExplain"));
    driver.wait(1);
    EXPECT_EQ(clip(), "Nar_27") << "the praise's last clip is never played";
    EXPECT_FALSE(on("QuizRight")) << "question 4 is the last";
    EXPECT_EQ(hall().quizsound, 27);

    // Leaving by the start and coming back begins at question 1 again.
    dwellOn("QuizGoFirst/Btn");
    untilAt(0);
    EXPECT_TRUE(sharedAimOn());
    EXPECT_FALSE(quizAimOn());
    driver.waitFor([&] { return on("QuizPoint"); }, "the quiz point", 9);
    hall().quizsound = 27;  // as a visit without the way back leaves it
    dwellOn("QuizPoint/Btn");
    untilClip("Nar_24", 6);
    EXPECT_TRUE(on("QuizNumber_1"));
    EXPECT_FALSE(on("QuizNumber_4"));
    EXPECT_TRUE(on("QuizRight"));
    EXPECT_TRUE(on("Option_0_0"));
}

TEST_F(E162002022, AMoveDuringATeleportIsDroppedButItsStepsRun) {
    enterAndWaitForHalls();
    dwellOn("FilmHallPoint/Btn");
    hall().intro2();  // no gaze is that quick: a second move within the fade
    untilAt(1);
    driver.wait(1.5f);
    EXPECT_TRUE(distance(PlayerController::Instance()->node().position(), hall().movepoints[1]->position()) < 0.01f);
    EXPECT_EQ(media().photocanvasGroup->alpha(), 1) << "the photo hall's own steps ran";
    untilClip("Nar_16", 1);

    dwellOn("ExitBtn");
    driver.untilScene("Main");
}

// Arrived by gaze at a booth far down the row, or at a hall from the entrance, the pupil faces the booth's photos or
// the hall, in 3D and in the viewer, and a still gaze there chooses nothing, where the head's turn to the point was
// kept and the family booth's photo lay out of view.
TEST_F(E162002022, ArrivingByGazeThePupilFacesWhatThePlaceIsAbout) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enterAndWaitForHallsIn(mode);
        // Within a fifth of a right angle of the middle of the view.
        const auto expectAhead = [&](const String& shown) {
            driver.step();
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(shown)) << Sight::whyHidden(*driver.find(shown));
            const Node& eye = Camera::main()->node();
            EXPECT_LT(
                angleBetween(eye.rotation() * Vec3::forward, Sight::worldMiddle(*driver.find(shown)) - eye.position()),
                18)
                << shown << " lies aside";
        };
        dwellOn("PhotoHallPoint/Btn");
        untilAt(2);
        expectAhead("PhotoGuide");
        driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
        dwellOn("PhotoPoint_Sports/Btn");
        untilAt(9);
        driver.waitFor([&] { return on("Next_Sports"); }, "the sports controls", 2);
        dwellOn("PhotoPoint_Family/Btn");
        untilAt(12);
        driver.waitFor([&] { return on("Next_Family"); }, "the family controls", 2);
        expectAhead("Photo_Family_0");
        // The booths' hint lies clear of the way back and the exit, where it lay over their tops.
        driver.waitFor([&] { return driver.get<CanvasGroup>("PhotoTextPanel")->alpha() == 1; }, "the booths' hint", 10);
        Sight::lookAgain();
        for (const char* button : {"GoFirstBtn", "ExitBtn"}) {
            EXPECT_FALSE(
                Sight::screenArea(*driver.find("PhotoTextPanel"))->overlaps(*Sight::screenArea(*driver.find(button))))
                << button;
        }
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(on("Next_Family")) << "the still gaze paged nothing";
        dwellOn("GoFirstBtn");
        untilAt(0);
        driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
        dwellOn("FilmHallPoint/Btn");
        untilAt(1);
        expectAhead("Screen_2");
        dwellOn("ExitBtn");
        driver.untilScene("Main");
    }
}

class E162002022InTheViewer : public E162002022, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    const ScreenSize screen{GetParam().first, GetParam().second};
};

// In the viewer of a phone and of a tall 4:3 tablet, the exit above the title stands whole in each eye at rest, clear
// of the title, and so do it and the way back to the entrance in a hall.
TEST_P(E162002022InTheViewer, TheExitAndTheWayBackLieWholeInEachEye) {
    driver.launch("e162002022");
    driver.untilHidden("BackPanel");
    driver.tap("VR로 보기");
    driver.untilHidden("Loading");
    driver.holdStill(Driver::stillSeconds);
    expectWholeInEachEye({"TitleCard", "StartBtn", "ExitBtn"});
    expectApartInEachEye("ExitBtn", "TitleCard");
    dwellOn("StartBtn");
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
    dwellOn("FilmHallPoint/Btn");
    untilAt(1);
    expectWholeInEachEye({"GoFirstBtn", "ExitBtn"});
}

INSTANTIATE_TEST_SUITE_P(Screens, E162002022InTheViewer,
                         testing::Values(std::pair(1600, 720), std::pair(2732, 2048), std::pair(1024, 600)));

TEST_F(E162002022, TheViewerWalksTheHallByGazeInBothEyes) {
    enter("e162002022", "VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
    dwellOn("FilmHallPoint/Btn");
    untilAt(1);
    driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 8);
    dwellOn("FilmPoint_5/Btn");
    untilAt(8);
    driver.waitFor([&] { return media().video[5]->isPlaying(); }, "film 5", 3);
}

// In the viewer on a small tablet the caption along the bottom of the view, and the photo booths' hint at the top,
// stood 9 and 8 pixels high in each eye, and the word of a booth's arrow 8.
TEST_F(E162002022, TheCaptionReadsInEachEyeOfTheViewerOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e162002022", "VR로 보기");
    driver.waitFor([&] { return driver.get<CanvasGroup>("TextPanel")->alpha() == 1; }, "the caption", 10);
    EXPECT_GE(letterPixels(*driver.get<Text>("HallCaption")), ScreenCheck::smallestLetters);
    driver.waitFor([&] { return on("PhotoHallPoint"); }, "the hall points", 12);
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    dwellOn("PhotoPoint_Sports/Btn");
    untilAt(9);
    driver.waitFor([&] { return driver.get<CanvasGroup>("PhotoTextPanel")->alpha() == 1; }, "the booths' hint", 10);
    EXPECT_GE(letterPixels(*driver.get<Text>("PhotoHint")), ScreenCheck::smallestLetters);
    // The arrow to the next photo.
    driver.gaze("Next_Sports/Caption");
    driver.step();
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Next_Sports/Caption/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet, on the screen and in each eye of the viewer, the name under each booth's point in the film hall
// and the photo hall reads from the hall's entrance and from a booth, as the pupil turns to it: they stood 6 to 9
// pixels high and less.
TEST_F(E162002022, TheBoothPointsNamesReadFromTheEntranceAndABoothOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    expectTheBoothPointsNamesRead("3D로 보기");
}

TEST_F(E162002022, TheBoothPointsNamesReadFromTheEntranceAndABoothInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    expectTheBoothPointsNamesRead("VR로 보기");
}

// On a small tablet, in each eye of the viewer, the film hall's name reads from the start and from the hall's entrance,
// where it stood 7 to 10 pixels high, and from the booths at either end of the row, where it stood edge-on to them.
TEST_F(E162002022, TheFilmHallsNameReadsInEachEyeOfTheViewerOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e162002022", "VR로 보기");
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
    const auto expectTheNameReads = [&](const char* where) {
        driver.gaze("FilmHallSign/Badge");
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("FilmHallSign/Badge/Text")), ScreenCheck::smallestLetters) << where;
    };
    expectTheNameReads("from the start");
    dwellOn("FilmHallPoint/Btn");
    untilAt(1);
    expectTheNameReads("from the hall's entrance");
    driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 12);
    dwellOn("FilmPoint_0/Btn");
    untilAt(3);
    expectTheNameReads("from the first booth");
    dwellOn("FilmPoint_5/Btn");
    untilAt(8);
    expectTheNameReads("from the last booth");
}

// In the viewer on a small tablet the words under a film's controls, its pause, jumps and replay, read in each eye from
// where the pupil stands in the booth, and the bar lies whole within each eye.
TEST_F(E162002022, TheFilmsControlsReadInEachEyeOfTheViewerOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e162002022", "VR로 보기");
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
    dwellOn("FilmHallPoint/Btn");
    untilAt(1);
    driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 8);
    dwellOn("FilmPoint_1/Btn");
    untilAt(4);
    driver.waitFor([&] { return on("FilmBar_1"); }, "the film's bar", 3);
    for (const char* control : {"PauseBtn_1", "Jump_1_20", "Jump_1_40", "Jump_1_60", "Jump_1_80", "Replay_1"}) {
        driver.gaze(String(control) + "/Caption");
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(String(control) + "/Caption/Text")), ScreenCheck::smallestLetters)
            << control;
    }
    driver.gaze("Screen_1");
    driver.step();
    EXPECT_EQ(outsideEachEye(*driver.find("FilmBar_1")), List<String>{});
}

// On a small tablet the quiz's words read as the pupil looks at each from where it stands before the quiz, on the
// screen and in each eye of the viewer: the question's number and the ways between the questions stood 7 pixels high,
// and the way back to the entrance beside the stage just under 12.
TEST_F(E162002022, TheQuizReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter("e162002022", mode);
        driver.waitFor([&] { return on("FilmHallPoint") && on("PhotoHallPoint"); }, "the hall points", 12);
        for (const char* hallPoint : {"FilmHallPoint/Btn", "PhotoHallPoint/Btn"}) {
            dwellOn(hallPoint);
            driver.wait(2);
            dwellOn("GoFirstBtn");
            untilAt(0);
        }
        driver.waitFor([&] { return on("QuizPoint"); }, "the quiz point", 20);
        dwellOn("QuizPoint/Btn");
        untilAt(13);
        driver.waitFor([&] { return media().quizcanvasGroup->alpha() == 1; }, "the quiz", 5);
        for (const char* text :
             {"QuizNumber_1/Text", "QuestionText", "Option_0_0", "Option_0_3", "QuizRight/Caption/Text"}) {
            driver.gaze(text);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
        dwellOn("QuizRight");
        driver.waitFor([&] { return on("QuizLeft"); }, "the way back to the first question", 5);
        driver.gaze("QuizLeft/Caption/Text");
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("QuizLeft/Caption/Text")), ScreenCheck::smallestLetters);
    }
}

// On a small tablet the welcome board's name reads from the entrance and from the entrance of either hall, on the
// screen and in each eye of the viewer: it stood 11 pixels high from the entrance and 6 to 7 from the halls.
TEST_F(E162002022, TheWelcomeBoardReadsFromTheEntranceAndBothHallsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enterAndWaitForHallsIn(mode);
        const auto expectTheNameReads = [&](const char* where) {
            driver.gaze("WelcomeBoard/Badge");
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("WelcomeBoard/Badge/Text")), ScreenCheck::smallestLetters)
                << where;
        };
        expectTheNameReads("from the entrance");
        for (const auto& [point, place] : {std::pair{"FilmHallPoint/Btn", 1}, std::pair{"PhotoHallPoint/Btn", 2}}) {
            dwellOn(point);
            untilAt(place);
            expectTheNameReads(point);
            dwellOn("GoFirstBtn");
            untilAt(0);
        }
    }
}

// In the viewer on a small tablet the photo hall's guide shows at the hall's entrance and, behind the pupil in a booth,
// reads wherever it shows as the pupil turns to it from each booth, where from the booths at the ends of the row its
// back showed mirrored words 10 pixels high.
TEST_F(E162002022, ThePhotoHallsGuideReadsWhereverItShowsFromTheBoothsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterAndWaitForHallsIn("VR로 보기");
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    driver.gaze("PhotoGuide/Text");
    driver.step();
    Sight::lookAgain();
    EXPECT_GT(Sight::opacity(*driver.find("PhotoGuide/Text")), 0.9f) << "it shows at the hall's entrance";
    for (int s = 0; s < 4; ++s) {
        const String booth = boothHalls[1].booths[s];
        dwellOn(booth + "/Btn");
        untilAt(9 + s);
        driver.gaze("PhotoGuide/Text");
        driver.step();
        Sight::lookAgain();
        Node& guide = *driver.find("PhotoGuide/Text");
        if (Sight::opacity(guide) < 0.05f) continue;
        EXPECT_GE(letterPixels(*guide.get<Text>()), ScreenCheck::smallestLetters) << "from " << booth;
        const Vec3 toEyes = Camera::main()->node().position() - guide.position();
        EXPECT_LT(dot(guide.forward(), toEyes), 0) << "its words face the eyes from " << booth;
    }
}

// On a small tablet the way back to the entrance is named large enough in each hall, on the screen and in each eye of
// the viewer, where its name stood 11 pixels high.
TEST_F(E162002022, TheWayBackToTheEntranceReadsInEachHallOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enterAndWaitForHallsIn(mode);
        for (const auto& [point, place] : {std::pair{"FilmHallPoint/Btn", 1}, std::pair{"PhotoHallPoint/Btn", 2}}) {
            dwellOn(point);
            untilAt(place);
            driver.waitFor([&] { return driver.find("GoFirstBtn")->activeInHierarchy(); }, "처음으로", 30);
            driver.gaze("GoFirstBtn");
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>("GoFirstBtn/Caption/Text")), ScreenCheck::smallestLetters)
                << point;
            dwellOn("GoFirstBtn");
            untilAt(0);
        }
    }
}

// On a small tablet a booth's controls, shown as the pupil is sent there from the hall's entrance, come into sight only
// near enough to read, on the screen and in each eye of the viewer: seen across the hall while the way faded, their
// words stood 3 and 4 pixels high.
TEST_F(E162002022, ABoothsControlsComeIntoSightOnlyNearEnoughToReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enterAndWaitForHallsIn(mode);
        dwellOn("FilmHallPoint/Btn");
        untilAt(1);
        driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 8);
        driver.checksLetterSizes = true;
        dwellOn("FilmPoint_5/Btn");
        untilAt(8);
        EXPECT_EQ(driver.get<FarFade>("FilmBar_5")->strength(), 1);
        for (const char* control : {"PauseBtn_5", "Jump_5_20", "Jump_5_80", "Replay_5"}) {
            driver.gaze(String(control) + "/Caption");
            driver.step();
        }
        driver.checksLetterSizes = false;
    }
}

TEST_F(E162002022, WithoutAGyroscopeAFingerBringsEachPointUnderTheReticle) {
    Device::profile().gyroscope = false;
    driver.launch("e162002022");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    driver.waitFor([&] { return on("FilmHallPoint"); }, "the hall points", 12);
    dwellByFinger("FilmHallPoint/Btn");
    untilAt(1);
    driver.waitFor([&] { return on("FilmPoints"); }, "the booth points", 8);
    dwellByFinger("FilmPoint_3/Btn");
    untilAt(6);
    driver.waitFor([&] { return media().video[3]->isPlaying(); }, "film 3", 3);
    dwellByFinger("GoFirstBtn");
    untilAt(0);
}

/// The share of the plate's face that the booths' walls hide from the main camera: points over it, a little within its
/// edges, whose sight from the eye meets a wall first.
float hiddenByWalls(Driver& driver, const String& plate) {
    const Vec3 eye = Camera::main()->node().position();
    List<Ref<Renderer>> walls;
    for (const char* hall : {"FilmHall", "PhotoHall"}) {
        for (const Ref<Renderer>& wall : driver.find(hall)->getAllInChildren<Renderer>()) {
            const String name = wall->node().name();
            if (name == "Back" || name == "Left" || name == "Right") walls.add(wall);
        }
    }
    const auto corners = driver.get<UiRect>(plate)->worldCorners();
    int hidden = 0, points = 0;
    for (int across = 1; across < 20; ++across) {
        for (int up = 1; up < 4; ++up) {
            const Vec3 point =
                corners[0] + (corners[3] - corners[0]) * (across / 20.f) + (corners[1] - corners[0]) * (up / 4.f);
            ++points;
            hidden += std::ranges::any_of(walls, [&](const Ref<Renderer>& wall) {
                const Vec3 from = wall->node().toLocalPoint(eye), to = wall->node().toLocalPoint(point);
                const std::optional<float> at = wall->localBounds().raycast(Ray(from, to - from));
                return at && *at < distance(from, to);
            });
        }
    }
    return float(hidden) / points;
}

class E162002022AtEachHallsEntrance : public E162002022,
                                      public testing::WithParamInterface<std::tuple<bool, std::pair<int, int>>> {
protected:
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// At each hall's entrance, as the pupil turns to each booth's point, its name lies clear of the way back to the
// entrance and of the exit, which stand over the hall on the screen and in each eye of the viewer: in the photo hall
// they lay over the names of the middle two booths.
TEST_P(E162002022AtEachHallsEntrance, TheBoothsNamesLieClearOfTheWayBackAndTheExit) {
    enter("e162002022", std::get<0>(GetParam()) ? "VR로 보기" : "3D로 보기");
    for (const BoothHall& hall : boothHalls) {
        driver.waitFor([&] { return on(hall.point); }, "the hall points", 12);
        dwellOn(String(hall.point) + "/Btn");
        untilAt(hall.place);
        driver.waitFor([&] { return on(hall.points) && on("GoFirstBtn"); }, "the booth points", 12);
        for (const String& booth : hall.booths) {
            const String name = booth + "/Btn/Caption/Text";
            driver.gaze(name);
            driver.step();
            Sight::lookAgain();
            for (const auto& [eye, letters] : areaInEachEye(*driver.find(name))) {
                for (const char* button : {"GoFirstBtn", "ExitBtn"}) {
                    const std::map<Eye, Rect> over = areaInEachEye(*driver.find(button));
                    const auto seen = over.find(eye);
                    EXPECT_FALSE(seen != over.end() && seen->second.overlaps(letters)) << name << " under " << button;
                }
            }
        }
        dwellOn("GoFirstBtn");
        untilAt(0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, E162002022AtEachHallsEntrance,
    testing::Values(std::tuple(false, std::pair(1280, 720)), std::tuple(false, std::pair(1024, 600)),
                    std::tuple(true, std::pair(1024, 600)), std::tuple(false, std::pair(1024, 768)),
                    std::tuple(true, std::pair(2160, 1080))),
    [](const auto& info) { return modeAndScreenName(std::get<0>(info.param), std::get<1>(info.param)); });

class E162002022FromEveryBooth : public E162002022,
                                 public testing::WithParamInterface<std::tuple<bool, std::pair<int, int>>> {
protected:
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// From every booth of both halls, as the pupil turns to each other booth's point down the row, its name reads and lies
// clear of every other booth's point, of the entrance's welcome board and of the booths' walls, on the screen and in
// each eye of the viewer: from the film hall's booths the nearer points covered the names of the farther ones, the far
// names, turned to the pupil, stood up to half behind the walls of their booths, and the welcome board, grown to read
// from the halls' entrances, stood behind the names down the row.
TEST_P(E162002022FromEveryBooth, EachBoothsNameReadsClearOfTheOthers) {
    enter("e162002022", std::get<0>(GetParam()) ? "VR로 보기" : "3D로 보기");
    for (const BoothHall& hall : boothHalls) {
        driver.waitFor([&] { return on(hall.point); }, "the hall points", 12);
        dwellOn(String(hall.point) + "/Btn");
        untilAt(hall.place);
        driver.waitFor([&] { return on(hall.points); }, "the booth points", 12);
        for (int from = 0; from < hall.booths.size(); ++from) {
            dwellOn(hall.booths[from] + "/Btn");
            untilAt(hall.firstBooth + from);
            for (int k = 0; k < hall.booths.size(); ++k) {
                if (k == from) continue;
                const String name = hall.booths[k] + "/Btn/Caption/Text";
                driver.gaze(name);
                driver.step();
                Sight::lookAgain();
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters)
                    << name << " from " << hall.booths[from];
                EXPECT_EQ(hiddenByWalls(driver, hall.booths[k] + "/Btn/Caption"), 0)
                    << name << " behind the walls from " << hall.booths[from];
                List<String> covers = {"WelcomeBoard"};
                for (int other = 0; other < hall.booths.size(); ++other)
                    if (other != k && other != from) covers.add(hall.booths[other] + "/Btn");
                for (const auto& [eye, letters] : areaInEachEye(*driver.find(name))) {
                    for (const String& cover : covers) {
                        const std::map<Eye, Rect> over = areaInEachEye(*driver.find(cover));
                        const auto seen = over.find(eye);
                        EXPECT_FALSE(seen != over.end() && seen->second.overlaps(letters))
                            << name << " under " << cover << " from " << hall.booths[from];
                    }
                }
            }
        }
        dwellOn("GoFirstBtn");
        untilAt(0);
    }
}

// In each photo booth, on the screen and in each eye of the viewer, the way back and the exit stand above the photo,
// clear of it, where they lay over its top corners.
TEST_P(E162002022FromEveryBooth, TheMenuLiesClearOfEachPhoto) {
    enter("e162002022", std::get<0>(GetParam()) ? "VR로 보기" : "3D로 보기");
    driver.waitFor([&] { return on("PhotoHallPoint"); }, "the hall points", 12);
    dwellOn("PhotoHallPoint/Btn");
    untilAt(2);
    driver.waitFor([&] { return on("PhotoPoints"); }, "the booth points", 12);
    const BoothHall& photos = boothHalls[1];
    const char* const keys[] = {"Sports", "Economy", "Culture", "Family"};
    for (int booth = 0; booth < photos.booths.size(); ++booth) {
        dwellOn(photos.booths[booth] + "/Btn");
        untilAt(photos.firstBooth + booth);
        const String photo = String("Photo_") + keys[booth] + "_0";
        driver.gaze(photo);
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::map<Eye, Rect> seen = areaInEachEye<Renderer>(*driver.find(photo));
        ASSERT_FALSE(seen.empty()) << photo << " is not seen";
        for (const char* button : {"GoFirstBtn", "ExitBtn"}) {
            const std::map<Eye, Rect> menu = areaInEachEye(*driver.find(button));
            EXPECT_EQ(menu.size(), seen.size()) << button << " is not seen in each eye with " << photo;
            for (const auto& [eye, area] : menu) {
                const auto in = seen.find(eye);
                EXPECT_FALSE(in != seen.end() && in->second.overlaps(area)) << button << " lies on " << photo;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, E162002022FromEveryBooth,
    testing::Values(std::tuple(false, std::pair(1280, 720)), std::tuple(false, std::pair(1024, 600)),
                    std::tuple(true, std::pair(1024, 600)), std::tuple(false, std::pair(1024, 768)),
                    std::tuple(true, std::pair(2160, 1080))),
    [](const auto& info) { return modeAndScreenName(std::get<0>(info.param), std::get<1>(info.param)); });

}  // namespace
}  // namespace vq::app::e162002022
