#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e14/e141002062/institution_visit.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002062 {
namespace {

struct Visit {
    Driver& driver;
    bool viewer;
    Pupil pupil{driver, viewer};

    Ref<VideoController> visits() { return driver.get<VideoController>(); }
    Ref<VideoPlayer> video() { return driver.get<VideoPlayer>("Video360"); }
    bool shows(const String& name) { return driver.find(name)->activeInHierarchy(); }
    int voice() { return driver.get<AudioTextController>("Lesson")->currentAudioVoice; }

    void launch() {
        driver.launch("e141002062");
        driver.step();
        EXPECT_TRUE(driver.isVisible("CanvasIntro"));
        driver.until("Button3D", 10);
        driver.tap(viewer ? "ButtonHMD" : "Button3D");
        driver.waitFor([&] { return shows("PanelVisitSelect"); }, "the choice of places", 5);
        EXPECT_EQ(voice(), SO_09_02_01_1);
    }

    // Looks away first, so that the eyes come to the button anew.
    void press(const String& name, float timeout = 40) {
        driver.waitFor([&] { return shows(name); }, name, timeout);
        driver.gaze("LookMenu");
        driver.wait(0.1f);
        pupil.press(name);
    }

    // In the viewer the exit leaves at once; on the screen it asks, with time and narration going on, and the back key
    // leaves without asking.
    void leave() {
        press("ButtonExit");
        if (!viewer) {
            driver.until("학습을 종료하시겠습니까?", 2);
            EXPECT_EQ(Time::scale(), 1);
            driver.tap("아니요");
            EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
            driver.key("back");
        }
        driver.untilScene("Main");
        EXPECT_FALSE(Stereo::enabled());
    }

    /// Neither the figure's head nor its body lies on any of the words, as the pupil sees them now.
    void expectClearOf(const String& figure, std::initializer_list<const char*> texts) {
        Sight::lookAgain();
        for (const Ref<Node>& part : driver.find(figure)->children()) {
            const std::optional<Rect> area = Sight::screenArea(*part);
            ASSERT_TRUE(area) << figure << "/" << part->name();
            for (const char* text : texts) {
                const std::optional<Rect> words = Sight::screenArea(*driver.find(text));
                ASSERT_TRUE(words) << text;
                EXPECT_FALSE(area->overlaps(*words)) << figure << "/" << part->name() << " on " << text;
            }
        }
    }

    void meetAndAsk(const char* first, const char* second) {
        press("BtnFaceToFace", 60);
        driver.waitFor([&] { return shows("BtnWork1") && shows("BtnWork2"); }, "the questions", 5);
        EXPECT_EQ(driver.get<Text>("BtnWork1/Face/Text")->text(), first);
        EXPECT_EQ(driver.get<Text>("BtnWork2/Face/Text")->text(), second);
        expectQuestionsInTheirOrder();
    }
    /// Looking at the figure between them, the pupil reads the first question on the left of the second, in each
    /// eye: the canvas stands turned about, and the first stood on the right.
    void expectQuestionsInTheirOrder() {
        driver.gaze(shows("ModelFireFighter") ? "Figures/ModelFireFighter/Body" : "Figures/ModelPublicServant/Body");
        driver.wait(0.2f);
        Sight::lookAgain();
        const std::map<Eye, Rect> first = areaInEachEye(*driver.find("BtnWork1/Face"));
        const std::map<Eye, Rect> second = areaInEachEye(*driver.find("BtnWork2/Face"));
        ASSERT_FALSE(first.empty());
        for (const auto& [eye, area] : first) {
            ASSERT_TRUE(second.contains(eye)) << int(eye);
            EXPECT_LT(area.center().x, second.at(eye).center().x) << int(eye);
        }
    }
    /// The fire station from the choice of places: its three stops played through, up to its two questions.
    void meetTheFireFighter() {
        press("ButtonFireStation");
        press("BtnEntry", 60);
        driver.waitFor([&] { return visits()->fireVideoState == 2; }, "the garage", 20);
        press("BtnEntry");
        driver.waitFor([&] { return visits()->fireVideoState == 3; }, "the equipment", 40);
        press("BtnEntry");
        meetAndAsk("소방서에서 하는 일은 무엇인가요?", "소방차의 종류에 대해 알려주세요.");
    }
};

class E141002062 : public testing::TestWithParam<bool> {};

// The office: the entrance and the way to the service centre played through, three panorama stops in one run, the
// meeting, both questions answered, and the way to another place.
TEST_P(E141002062, VisitsTheOfficeAndAsksBothQuestions) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    driver.wait(0.5f);
    expectPicturesOverNames(driver, {"ButtonCountyOffice", "ButtonCoastGuard"});
    const Ref<VideoController> visits = visit.visits();
    visit.press("ButtonCountyOffice");
    driver.waitFor([&] { return visit.shows("Step1"); }, "the arrival", 5);
    EXPECT_EQ(driver.get<Text>("TextTitle")->text(), "시·군·구청");
    EXPECT_TRUE(visit.video()->url().ends_with("/e141002062/video/VideoCountyOfficeGoInside.mp4"));
    if (!visit.viewer) EXPECT_EQ(litStage(driver), 2);
    driver.waitFor([&] { return visit.video()->isPaused(); }, "the still", 5);
    EXPECT_FALSE(visit.shows("BtnEntry")) << "the entry waits for the narration chain";

    visit.press("BtnEntry", 60);
    driver.waitFor([&] { return visits->countyVideoState == 2; }, "the way to the service centre", 20);
    EXPECT_TRUE(visit.video()->url().ends_with("VideoCountyOfficeGoServiceCenter.mp4"));
    visit.press("BtnEntry");
    driver.waitFor([&] { return visits->countyVideoState == 3; }, "the service centre", 20);
    EXPECT_EQ(driver.get<Text>("Step1CountyOffice/Header")->text(), "민원실");
    EXPECT_TRUE(visit.shows("Image360Space"));
    visit.meetAndAsk("시·군·구청에서 하는 일은 무엇인가요?", "민원이 생기면 어떻게 해결하나요?");
    EXPECT_EQ(visits->countyVideoState, 5);
    EXPECT_TRUE(visit.shows("ModelPublicServant"));

    visit.press("BtnWork1");
    EXPECT_FALSE(visit.shows("BtnWork1"));
    driver.waitFor(
        [&] { return driver.get<Text>("Step3ImageText")->text() == "4. 지역의 다양한 시설 관리 및 세금 확보"; },
        "the fourth work", 60);
    driver.waitFor([&] { return visit.shows("Step2"); }, "the meeting again", 30);
    EXPECT_TRUE(visit.shows("BtnWork2"));
    EXPECT_FALSE(visit.shows("BtnOtherPlace"));
    visit.press("BtnWork2");
    EXPECT_EQ(driver.get<Text>("Step3Dialogue/Content")->text(),
              "민원인이 직접 방문, 전화, 홈페이지 등을 통해 접수하는 것부터 시작\n");
    visit.press("BtnOtherPlace", 30);
    driver.waitFor([&] { return visit.shows("PanelVisitSelect"); }, "the choice again", 5);
    EXPECT_FALSE(visit.shows("WorldCanvasPlay"));
    EXPECT_EQ(visit.voice(), SO_09_02_01_1);

    visit.leave();
}

// At the office the official stands between the two questions, as the fire fighter does at the fire station: the
// official's body stood before the second question and hid its end.
TEST_P(E141002062, TheOfficialStandsClearOfTheQuestionsWords) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    visit.press("ButtonCountyOffice");
    driver.waitFor([&] { return visit.shows("Step1"); }, "the arrival", 5);
    visit.press("BtnEntry", 60);
    driver.waitFor([&] { return visit.visits()->countyVideoState == 2; }, "the way to the service centre", 20);
    visit.press("BtnEntry");
    driver.waitFor([&] { return visit.visits()->countyVideoState == 3; }, "the service centre", 20);
    visit.meetAndAsk("시·군·구청에서 하는 일은 무엇인가요?", "민원이 생기면 어떻게 해결하나요?");
    driver.gaze("Figures/ModelPublicServant/Body");
    driver.wait(0.2f);
    visit.expectClearOf("ModelPublicServant", {"BtnWork1/Face/Text", "BtnWork2/Face/Text"});
}

// The fire fighter's first answer stands on a board beside the fire fighter, as the pictures do: the board stood behind
// the fire fighter, whose head and body hid the end of "1. 화재 진압".
TEST_P(E141002062, TheFireFighterStandsClearOfTheAnswersWords) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    visit.meetTheFireFighter();
    visit.press("BtnWork1");
    driver.waitFor([&] { return visit.shows("Step3Dialogue"); }, "the answer", 5);
    driver.gaze("Step3Dialogue/Content");
    driver.wait(0.2f);
    EXPECT_EQ(driver.text("Step3Dialogue/Content"), "1. 화재 진압\n");
    visit.expectClearOf("ModelFireFighter", {"Step3Dialogue/Content"});
}

// The fire engines asked for first: each picture stands beside the fire fighter, where it stood in the middle behind
// the fire fighter, who hid the end of its caption. The pictures show the fire service's engines without words of
// their own, where a police car stood for the command car, a bare ladder for the ladder truck, and each card wrote
// its name again over the caption below it.
TEST_P(E141002062, TheFireEnginesStandBesideTheFireFighterAndLookTheirPart) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    visit.meetTheFireFighter();
    visit.press("BtnWork2");
    const Ref<RawImage> picture = driver.get<RawImage>("Step3Image");
    Shared<Texture> commandCar, ladderTruck;
    for (const char* engine : {"지휘차", "응급차", "구조버스", "펌프차", "물탱크차", "구조공작차", "사다리차"}) {
        SCOPED_TRACE(engine);
        driver.waitFor([&] { return driver.get<Text>("Step3ImageText")->text() == engine; }, engine, 30);
        driver.gaze("Step3ImageText");
        driver.wait(0.2f);
        visit.expectClearOf("ModelFireFighter", {"Step3ImageText"});
        const Shared<Texture> shown = picture->texture;
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->caption, "");
        EXPECT_FALSE(shown->draw.any([](const Figure& figure) { return !figure.text.empty(); }));
        if (String(engine) == "지휘차") commandCar = shown;
        if (String(engine) == "사다리차") ladderTruck = shown;
    }
    EXPECT_NE(commandCar->emoji, "🚓");
    EXPECT_GE(ladderTruck->draw.where([](const Figure& figure) { return figure.circle.size() == 3; }).size(), 4u)
        << "the truck on its wheels";
    EXPECT_GE(ladderTruck->draw.where([](const Figure& figure) { return figure.line.size() == 4; }).size(), 10u)
        << "the ladder's rails and rungs";
}

// The coast guard and the court have no visit: each names itself over an empty world and says that it waits, with the
// way back, where the fire station's name stood over nothing. The fire station chosen after shows its own name alone.
TEST_P(E141002062, APlaceWithoutAVisitSaysSoUnderItsName) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    for (const auto& [button, place] :
         {std::pair{"ButtonCoastGuard", "해양 경찰서"}, std::pair{"ButtonCourt", "법원"}}) {
        SCOPED_TRACE(place);
        visit.press(button);
        driver.waitFor([&] { return visit.shows("PlaceNotReady"); }, "the notice", 5);
        untilFadeLifts(driver);
        driver.gaze("PlaceNotReady/Content");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("PlaceNotReady/Content"));
        EXPECT_EQ(driver.text("PlaceNotReady/Header"), place);
        EXPECT_EQ(driver.get<Text>("TextTitle")->text(), place);
        visit.press(visit.viewer ? "ButtonMenuHome" : "ButtonReturn");
        driver.waitFor([&] { return visit.shows("PanelVisitSelect"); }, "the choice of places", 5);
    }
    visit.press("ButtonFireStation");
    driver.waitFor([&] { return visit.shows("Step1"); }, "the arrival", 5);
    EXPECT_EQ(driver.get<Text>("TextTitle")->text(), "소방서");
    EXPECT_FALSE(visit.shows("PlaceNotReady"));
}

// Each way's film shows its running clock whole and uncovered as it starts, as the pupil looks then: the fire station's
// way to the garage, the office's way in and its way to the service centre; it stood right of the place ahead, past
// the edge of the view.
TEST_P(E141002062, EachWaysClockShowsUncoveredAsItStarts) {
    for (const bool fire : {false, true}) {
        SCOPED_TRACE(fire ? "the fire station" : "the office");
        onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
            Visit visit{driver, GetParam()};
            visit.launch();
            const auto expectClock = [&](const char* what) {
                driver.wait(1);
                expectTheClockUncovered(driver, *visit.video(), what);
            };
            const auto stop = [&] { return fire ? visit.visits()->fireVideoState : visit.visits()->countyVideoState; };
            visit.press(fire ? "ButtonFireStation" : "ButtonCountyOffice");
            driver.waitFor([&] { return visit.video()->isPaused(); }, "the still", 10);
            expectClock("the arrival");
            visit.press("BtnEntry", 60);
            driver.waitFor([&] { return stop() == 2; }, "the way on", 20);
            expectClock("the way on");
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, E141002062, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E141002062Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e141002062", {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"},
                                               "ButtonHMD");
}

// In the viewer the entry button's shadow spread metres round it, a dark blot over the fire station's garage below it,
// as the visit scales the button up from its few units (random play, seed 3): it keeps to the button, and the button
// shows whole before the eyes at each place's entry.
TEST(E141002062Viewer, TheEntryButtonShowsWholeWithoutABlotRoundIt) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        visit.launch();
        driver.checksScreen = Driver::ScreenChecks::Always;
        for (const char* place : {"ButtonFireStation", "ButtonCountyOffice"}) {
            SCOPED_TRACE(place);
            visit.press(place);
            driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the entry", 60);
            driver.gaze("BtnEntry");
            driver.wait(0.2f);
            EXPECT_TRUE(driver.isVisible("BtnEntry"));
            visit.press("ButtonMenuHome");
            driver.waitFor([&] { return visit.shows("PanelVisitSelect"); }, "the choice of places", 5);
        }
    });
}

// In the viewer, by gaze: the fire station, then its way to the garage, until the film stops before the door.
void toTheGarage(Driver& driver, Visit& visit) {
    visit.launch();
    visit.pupil.press("ButtonFireStation");
    driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the way to the garage", 60);
    visit.pupil.press("BtnEntry");
    driver.waitFor([&] { return visit.visits()->fireVideoState == 2; }, "the garage", 30);
}

// In the viewer the garage's film shows its running clock whole in each eye once it stops before the door, both where
// the way's button left the eyes and with the head at rest: the stop turned aside, the clock stood past the left edge
// of each eye at rest.
TEST(E141002062Viewer, TheGaragesClockShowsWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        toTheGarage(driver, visit);
        expectTheClockUncovered(driver, *visit.video(), "the garage, the eyes where the way's button left them");
        driver.rest();
        driver.wait(0.5f);
        expectTheClockUncovered(driver, *visit.video(), "the garage, the head at rest");
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(visit.visits()->fireVideoState, 2) << "nothing was chosen";
    });
}

// In the viewer the garage's film shows its own name whole in each eye, clear of the place's name board and of the
// door's button, with the head at rest: the stop turned aside, the name stood right of the station, cut at the right
// edge of each eye and under the board's corner.
TEST(E141002062Viewer, TheGaragesNameShowsWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        toTheGarage(driver, visit);
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        const Shared<VideoClip> clip = shippedVideo("e141002062", "VideoFireStationGoGarage.mp4");
        ASSERT_TRUE(clip);
        EXPECT_EQ(whatCoversTheCaptionRoundTheViewer(driver, *visit.video(), *Camera::main(), *clip), List<String>{});
        EXPECT_FALSE(clockOverTheCaption(*visit.video(), *clip));
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(visit.visits()->fireVideoState, 2) << "nothing was chosen";
    });
}

// In the viewer nothing is chosen at a stop of either place while the eyes rest straight ahead, or where the last
// stop's button left them: the garage's wide door button stood on the line of sight, and so did the meeting's button
// just below the eyes, so that a pupil looking about went on unasked. Nor at either meeting, with both questions, with
// the one left and with the way to another place, from 4:3 to 2:1: the first question stood on the line of sight and
// where the meeting button left the eyes, and the way on after it, so that a pupil looking at the official asked.
TEST(E141002062Viewer, NothingIsChosenWhereTheEyesRestAtAStopOrTheMeeting) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        visit.launch();
        const auto restHere = [&](const char* stop) {
            SCOPED_TRACE(stop);
            driver.holdStill(Driver::stillSeconds);  // where the last choice left the eyes
            driver.rest();
            driver.holdStill(Driver::stillSeconds);
        };
        const auto onTo = [&](const std::function<bool()>& stop, const char* what) {
            visit.pupil.press("BtnEntry");
            driver.waitFor([&] { return stop() && visit.shows("BtnEntry"); }, what, 60);
            restHere(what);
        };
        // Asks the question and waits for the meeting again, with the other question or the way on.
        const auto ask = [&](const char* question, const char* after) {
            visit.pupil.press(question);
            driver.waitFor([&] { return visit.shows("Step2") && visit.shows(after); }, after, 120);
            restHere(after);
        };
        const auto meet = [&](const char* meeting) {
            visit.pupil.press("BtnFaceToFace");
            driver.waitFor([&] { return visit.shows("BtnWork1") && visit.shows("BtnWork2"); }, meeting, 5);
            untilFadeLifts(driver);
            restHere(meeting);
        };
        const Ref<VideoController> visits = visit.visits();
        visit.pupil.press("ButtonFireStation");
        driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the way to the garage", 60);
        restHere("the way to the garage");
        onTo([&] { return visits->fireVideoState == 2; }, "the garage");
        onTo([&] { return visits->fireVideoState == 3; }, "the equipment");
        visit.pupil.press("BtnEntry");
        driver.waitFor([&] { return visit.shows("BtnFaceToFace"); }, "the fire station's office", 60);
        restHere("the fire station's office");
        meet("the fire fighter");
        ask("BtnWork2", "BtnWork1");

        visit.pupil.press("ButtonMenuHome");
        visit.pupil.press("ButtonCountyOffice");
        driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the way in", 60);
        restHere("the way in");
        onTo([&] { return visits->countyVideoState == 2; }, "the way to the service centre");
        visit.pupil.press("BtnEntry");
        driver.waitFor([&] { return visit.shows("BtnFaceToFace"); }, "the offices", 90);
        restHere("the offices");
        meet("the official");
        ask("BtnWork1", "BtnWork2");
        ask("BtnWork2", "BtnOtherPlace");
    });
}

// In the viewer the boards of the office's answers stand whole in each eye, their letters large enough to read, from
// 16:9 to 4:3 and 21:9.
TEST(E141002062Viewer, TheAnswerBoardFitsEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {1600, 1200}, {2400, 1080}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        driver.checksScreen = Driver::ScreenChecks::Never;
        visit.launch();
        visit.press("ButtonCountyOffice");
        visit.press("BtnEntry", 60);
        driver.waitFor([&] { return visit.visits()->countyVideoState == 2; }, "the way to the service centre", 20);
        visit.press("BtnEntry");
        driver.waitFor([&] { return visit.visits()->countyVideoState == 3; }, "the service centre", 20);
        visit.meetAndAsk("시·군·구청에서 하는 일은 무엇인가요?", "민원이 생기면 어떻게 해결하나요?");
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        visit.press("BtnWork1");
        visit.press("BtnWork2", 90);
        EXPECT_TRUE(driver.isVisible("Step3Dialogue/Content"));
        driver.gaze("Step3Dialogue/Content");
        driver.gaze("Step3Header");
        visit.press("BtnOtherPlace", 30);
    });
}

// With the head at rest before the choice of places, the gaze's dot stands in the band between the question and the
// places, where it lay on the question's "기관을", on the screen and in each eye.
TEST_P(E141002062, TheGazesDotRestsClearOfTheQuestion) {
    Driver driver;
    Visit visit{driver, GetParam()};
    visit.launch();
    driver.holdStill(1);
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("ReticleDot"));
    ASSERT_EQ(dots.size(), visit.viewer ? 2u : 1u);
    for (const DrawnShape& words : DrawnRecord::of(*driver.get<Graphic>("PanelVisitSelect/Title"))) {
        for (const DrawnShape& dot : dots) {
            if (dot.eye == words.eye) EXPECT_FALSE(dot.area.overlaps(words.area));
        }
    }
    for (const char* place : {"ButtonFireStation", "ButtonCountyOffice", "ButtonCoastGuard", "ButtonCourt"}) {
        for (const DrawnShape& button : DrawnRecord::of(*driver.get<Graphic>(place))) {
            for (const DrawnShape& dot : dots) {
                if (dot.eye == button.eye) EXPECT_FALSE(dot.area.overlaps(button.area)) << place;
            }
        }
    }
}

// In the viewer the choice of places stood wider than each eye, the fire station and the court cut at the eyes' sides
// as the pupil rests the eyes on its title: it stands whole in each eye, from 16:9 to a small tablet and a 4:3 one.
TEST(E141002062Viewer, TheChoiceOfPlacesStandsWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        Visit visit{driver, true};
        visit.launch();
        driver.holdStill(1);
        EXPECT_EQ(outsideEachEye(*driver.find("PanelVisitSelect")), List<String>{});
    });
}

// The fire station on the screen: three stops, then the first question's fire, honeycomb and emergency exit, each
// waiting for the pupil's hands, and the fire engines' slides.
TEST(E141002062Screen, VisitsTheFireStationAndDoesItsWork) {
    Driver driver;
    Visit visit{driver, false};
    // A bag for the nest: round, where it was a box or a flat square.
    const auto expectASack = [&](const char* name) {
        const Shared<Model> bag = driver.get<SkinnedMeshRenderer>(name)->model();
        const auto widest = std::ranges::max_element(
            bag->parts, [](const ModelPart& a, const ModelPart& b) { return a.size.x < b.size.x; });
        EXPECT_EQ(widest->shape, Shape::Sphere) << name << " is no sack";
        EXPECT_GT(widest->size.z, widest->size.x / 2) << name << " is flat";
        return std::pair{bag, *widest};
    };
    visit.launch();
    const Ref<VideoController> visits = visit.visits();
    const Ref<StageMenu> bar = driver.get<StageMenu>("Bar");
    driver.until(bar->listStageButton[0]->node());  // once the start has faded in
    driver.tap(bar->listStageButton[0]->node());
    driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the entry", 40);
    EXPECT_EQ(litStage(driver), 1);
    EXPECT_EQ(visits->fireVideoState, 1);
    EXPECT_TRUE(visit.video()->url().ends_with("VideoFireStationGoGarage.mp4"));

    visit.press("BtnEntry");
    driver.wait(6.5f);
    EXPECT_TRUE(visit.video()->isPlaying()) << "the garage plays for 7 seconds";
    driver.waitFor([&] { return visit.video()->isPaused(); }, "the garage held", 2);
    visit.press("BtnEntry");
    driver.waitFor([&] { return visits->fireVideoState == 3; }, "the equipment", 40);
    visit.press("BtnEntry");
    visit.meetAndAsk("소방서에서 하는 일은 무엇인가요?", "소방차의 종류에 대해 알려주세요.");
    EXPECT_EQ(driver.get<Text>("BtnFaceToFace/Text")->text(), "소방관 만나보기");

    visit.press("BtnWork1");
    visit.press("BtnFireFighting", 40);
    EXPECT_TRUE(visit.shows("ObjFire"));
    driver.waitFor([&] { return !visit.shows("ObjFire"); }, "the fire out", 8);
    driver.waitFor([&] { return visit.voice() == SO_09_02_09_3; }, "the fire's end", 5);
    {
        // The bee flies off on its wings; the bag held up to the nest is a round white sack, open at the top, where it
        // was a flat white square, and the nest shows through it once taken, where a yellow box stood for both.
        const Shared<Model> bee = driver.get<SkinnedMeshRenderer>("ObjBee/Bee")->model();
        EXPECT_TRUE(std::ranges::any_of(bee->parts, [](const ModelPart& part) {
            return part.mirror && part.size.y < part.size.x / 4 && part.color.a < 1;
        })) << "a bee without its wings";
        driver.waitFor([&] { return visit.shows("ObjRecoveryBag"); }, "the bag", 60);
        EXPECT_TRUE(driver.isVisible("ObjRecoveryBag"));
        expectASack("ObjRecoveryBag");
    }
    visit.press("BtnHoneycombRecovery", 60);
    EXPECT_TRUE(visit.shows("ObjHoneyCombInRecoveryBag"));
    {
        const auto [bag, sack] = expectASack("ObjHoneyCombInRecoveryBag");
        EXPECT_LT(sack.color.a, 0.8f) << "the nest hidden in its sack";
        EXPECT_TRUE(std::ranges::any_of(bag->parts, [&](const ModelPart& part) {
            return part.size.x < sack.size.x && part.shape == Shape::Sphere && part.color.a == 1 &&
                   distance(part.at, sack.at) < 0.1f;
        })) << "no nest inside its sack";
    }
    visit.press("BtnRecoverybagSeal", 5);
    EXPECT_TRUE(visit.shows("ObjHoneyCombInSealedRecoveryBag"));
    {
        // Sealed, the sack is gathered at its neck: what stands on it is narrower than half the sack.
        const auto [sealed, body] = expectASack("ObjHoneyCombInSealedRecoveryBag");
        for (const ModelPart& part : sealed->parts)
            if (part.at.y > body.at.y + body.size.y / 2) EXPECT_LT(part.size.x, body.size.x / 2) << "no neck tied";
        EXPECT_TRUE(std::ranges::any_of(sealed->parts, [&](const ModelPart& part) {
            return part.at.y > body.at.y + body.size.y / 2;
        })) << "its neck left open";
    }
    visit.press("BtnDoorClose", 60);
    {
        // The bicycle in the way stands on wheels in the plane of its frame, with a seat and a handlebar, where its
        // two wheels stood across a bare bar like a pair of rings.
        const Ref<Node> bicycle = driver.find("ObjBicycle");
        EXPECT_TRUE(driver.isVisible(bicycle));
        const Vec3 along =
            (driver.find("ObjBicycle/Wheel2")->position() - driver.find("ObjBicycle/Wheel1")->position()).normalized();
        for (const char* wheel : {"ObjBicycle/Wheel1", "ObjBicycle/Wheel2"})
            EXPECT_NEAR(std::abs(dot(driver.find(wheel)->up(), along)), 0, 0.05f)
                << wheel << "'s axle across the frame";
        for (const char* part :
             {"ObjBicycle/Seat", "ObjBicycle/Handlebar", "ObjBicycle/TopTube", "ObjBicycle/DownTube"})
            EXPECT_TRUE(driver.isVisible(part)) << part;
    }
    driver.wait(5);
    EXPECT_TRUE(visit.shows("ApartmentSpace")) << "one of the two is not enough";
    visit.press("BtnBicycle", 5);
    driver.waitFor([&] { return visit.shows("Step2"); }, "the meeting again", 30);
    EXPECT_FALSE(visit.shows("ObjBicycle"));
    EXPECT_EQ(visit.voice(), SO_09_02_07);

    visit.press("BtnWork2");
    driver.waitFor([&] { return driver.get<Text>("Step3ImageText")->text() == "사다리차"; }, "the last fire engine",
                   60);
    visit.press("BtnOtherPlace", 10);
    driver.waitFor([&] { return visit.shows("PanelVisitSelect"); }, "the choice again", 5);
}

// As each place starts from the stage bar, the pupil looking ahead as before reads its name clear of the bar's
// buttons, on each screen: on most the name's plate ran in under the last of them.
TEST(E141002062Screen, ThePlacesNameStandsClearOfTheStageBar) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (int stage : {0, 1}) {
            SCOPED_TRACE(stage);
            Visit visit{driver, false};
            visit.launch();
            const Ref<StageMenu> bar = driver.get<StageMenu>("Bar");
            driver.until(bar->listStageButton[stage]->node());
            driver.tap(bar->listStageButton[stage]->node());
            driver.waitFor([&] { return visit.shows("BtnEntry"); }, "the entry", 40);
            Sight::lookAgain();
            const std::optional<Rect> name = Sight::screenArea(*driver.find("ImgTitle"));
            ASSERT_TRUE(name);
            for (const Ref<Node>& part : driver.find("Bar")->children()) {
                const std::optional<Rect> button = Sight::screenArea(*part);
                ASSERT_TRUE(button) << part->name();
                const Rect both = name->intersection(*button);
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << part->name() << " on the place's name";
            }
        }
    });
}

// At the office each slide of the first answer has its caption on the foot of its picture, and the question reads
// above them, where their plates were drawn in place of their letters: a blank bar below the middle of the board,
// away from the picture that the answer moves to its side, and another over the place's name.
TEST(E141002062Screen, TheAnswersCaptionsAndQuestionRead) {
    Driver driver;
    Visit visit{driver, false};
    visit.launch();
    visit.pupil.press("ButtonCountyOffice");
    visit.press("BtnEntry", 60);
    driver.waitFor([&] { return visit.visits()->countyVideoState == 2; }, "the way to the service centre", 20);
    visit.press("BtnEntry");
    driver.waitFor([&] { return visit.visits()->countyVideoState == 3; }, "the service centre", 20);
    visit.meetAndAsk("시·군·구청에서 하는 일은 무엇인가요?", "민원이 생기면 어떻게 해결하나요?");
    visit.press("BtnWork1");
    for (const char* caption :
         {"1. 어린이집과 노인정 운영 및 어려운 가정 돕기", "2. 시민들을 위한 다양한 문화 생활 제공"}) {
        driver.waitFor([&] { return driver.get<Text>("Step3ImageText")->text() == caption; }, caption, 30);
        driver.gaze("Step3Image");
        driver.wait(0.5f);
        EXPECT_EQ(driver.text("Step3ImageText"), caption);
        const Rect picture = *Sight::screenArea(*driver.find("Step3Image"));
        const Rect words = *Sight::screenArea(*driver.find("Step3ImageText"));
        EXPECT_LE(words.y + words.height, picture.y + 10) << caption << ": below its picture";
        EXPECT_GT(std::min(words.x + words.width, picture.x + picture.width) - std::max(words.x, picture.x),
                  words.width * 0.9f)
            << caption << ": under its picture";
    }
    driver.gaze("Step3Header");
    driver.wait(0.5f);
    EXPECT_EQ(driver.text("Step3Header"), "시·군·구청에서 하는 일은 무엇인가요?");
    const Rect both =
        Sight::screenArea(*driver.find("Step3Header"))->intersection(*Sight::screenArea(*driver.find("ImgTitle")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the question clear of the place's name";
}

// Each stop stretched the round entry button more in height than in width, an upright oval round its play sign: at
// the fire station's first two stops and at the office it stands round before the pupil.
TEST(E141002062Screen, TheEntryButtonStandsRound) {
    Driver driver;
    Visit visit{driver, false};
    visit.launch();
    const auto expectRound = [&](const char* stop) {
        driver.waitFor([&] { return visit.shows("BtnEntry"); }, stop, 60);
        driver.gaze("BtnEntry");
        driver.step();
        Sight::lookAgain();
        const Rect area = *Sight::screenArea(*driver.find("BtnEntry"));
        EXPECT_NEAR(area.height / area.width, 1, 0.1f) << stop << ": " << area.width << " x " << area.height;
    };
    visit.press("ButtonFireStation");
    expectRound("the garage's way");
    visit.press("BtnEntry");
    driver.waitFor([&] { return visit.visits()->fireVideoState == 2; }, "the garage", 20);
    expectRound("the garage");
    driver.tap("ButtonReturn");
    driver.waitFor([&] { return visit.shows("PanelVisitSelect"); }, "the choice of places", 5);
    visit.press("ButtonCountyOffice");
    expectRound("the office's way in");
}

// At the fire the pupil is put down in the street, lower and turned: the menu at the feet stayed behind at the eyes'
// height, seen edge on, its ways home and out 3 pixels high. It goes with the pupil, above the street, and reads where
// they look down.
TEST(E141002062Fire, TheMenuAtTheFeetGoesWithThePupil) {
    const ScreenSize screen(1024, 600);
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        Visit visit{driver, viewer};
        visit.launch();
        visit.press("ButtonFireStation");
        const Ref<VideoController> visits = visit.visits();
        visit.press("BtnEntry", 60);
        driver.wait(6.5f);
        driver.waitFor([&] { return visit.video()->isPaused(); }, "the garage held", 2);
        visit.press("BtnEntry");
        driver.waitFor([&] { return visits->fireVideoState == 3; }, "the equipment", 40);
        visit.press("BtnEntry");
        visit.meetAndAsk("소방서에서 하는 일은 무엇인가요?", "소방차의 종류에 대해 알려주세요.");
        visit.press("BtnWork1");
        driver.waitFor([&] { return visit.shows("CitySpace"); }, "the street", 40);
        EXPECT_GT(driver.find("ModeCommon")->position().y, driver.find("Street")->position().y + 0.1f)
            << "the menu stands whole above the street";
        for (const char* button : {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"}) {
            driver.gaze(button);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), ScreenCheck::smallestLetters)
                << button;
        }
    }
}

}  // namespace
}  // namespace vq::app::e141002062
