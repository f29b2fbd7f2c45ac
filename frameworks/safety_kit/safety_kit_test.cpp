/*
 * Exercises the safety kit's components in small scenes written as text, which a `Driver` builds
 * and then steps through time. A test sets fields or calls methods, lets the driver wait, tap,
 * turn or gaze, and reads back nodes, the settings file and counts of log lines. Several tests
 * lean on state that belongs to no scene, such as the quality level, stereo, the
 * `CalderController::isVR` flag and the settings file, so they set it to a known value first or
 * put it back at the end. Log lines are counted after a call to `Log::record`, made before the
 * code that writes them.
 */
#include <gtest/gtest.h>

#include "common/ar/runtime_controllers.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/media.h"
#include "frameworks/safety_kit/practice.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/quality.h"
#include "frameworks/safety_kit/settings.h"
#include "frameworks/safety_kit/texts.h"
#include "tools/drive/driver.h"

namespace vq::app::safety_kit {
namespace {

// The smallest scene that gives `Frax_Setting` each node it refers to by name. The window and the
// factor group start hidden, and only Page1 of the three pages starts shown, so the tests can see
// what the component itself switches.
const char* const settingsWindow = R"(
- Settings:
    Frax_Setting: {testTXT: Debug, window_setting: Window, toggle_High: High, toggle_Low: Low, contentBar_Selected: Bar,
      group_Quality: Quality, group_HumanFactor: Factors, text_Factors: [Page1, Page2, Page3], button_LR: [Left, Right]}
    children:
      - Debug: {Text: ""}
      - Window:
          active: false
          children:
            - Bar: {children: [{Title: {Text: ""}}]}
            - High: {Toggle: {}}
            - Low: {Toggle: {}}
            - Quality
            - Factors:
                active: false
                children: [{Page1: {}}, {Page2: {active: false}}, {Page3: {active: false}}, {Left: {}}, {Right: {}}]
)";

String settingFile() { return Files::readText(settingFilePath()); }

}  // namespace

TEST(SafetySettings, CreateTheFileAndApplyItsFirstField) {
    Driver driver;
    driver.scene(settingsWindow, {"safety_kit"});
    EXPECT_EQ(settingFile(), "High\n");
    EXPECT_EQ(Quality::level(), 5);

    const Ref<Frax_Setting> setting = driver.get<Frax_Setting>("Settings");
    // Only an exact "High" in the first field gives level 5. A leading blank or a small letter
    // makes it another word and gives 0, the same as "Low". The debug text shows the fields as
    // read, one to a line, so "High,Gyro" becomes two lines.
    for (const auto& [line, level, shown] : {std::tuple{"High,Gyro\n", 5, "High\nGyro\n"},
                                             {" High\n", 0, " High\n"},
                                             {"high\n", 0, "high\n"},
                                             {"Low\n", 0, "Low\n"}}) {
        Files::writeText(settingFilePath(), line);
        // Reads the file again in the same scene, so the rows need no new driver.
        setting->SettingInit();
        EXPECT_EQ(Quality::level(), level) << line;
        EXPECT_EQ(driver.get<Text>("Debug")->text(), shown);
    }
}

TEST(SafetySettings, SaveTheLowToggleAndPageTheHumanFactors) {
    Driver driver;
    Log::record();
    driver.scene(settingsWindow, {"safety_kit"});
    const Ref<Frax_Setting> setting = driver.get<Frax_Setting>("Settings");
    // Level 3 is neither the high level 5 nor the low level 0. The file still says High, so the
    // Low toggle coming on shows that the window goes by the level in force and not by the file.
    Quality::setLevel(3);
    setting->Set_SettingWindow(true);
    EXPECT_TRUE(driver.find("Window")->activeInHierarchy());
    EXPECT_FALSE(driver.get<Toggle>("High")->isOn());
    EXPECT_TRUE(driver.get<Toggle>("Low")->isOn());
    EXPECT_EQ(driver.get<Text>("Title")->text(), "고사양 / 저사양");

    // The toggles were set by opening the window, so saving with no further click must write Low
    // and bring the level from 3 down to 0.
    setting->Save_Quality();
    EXPECT_EQ(settingFile(), "Low\n");
    EXPECT_EQ(Quality::level(), 0);
    EXPECT_EQ(Log::count("Quality Setted"), 1);

    setting->Set_SettingContent(1);
    EXPECT_EQ(driver.get<Text>("Title")->text(), "휴먼팩터");
    EXPECT_EQ(driver.find("Bar")->localPosition(), Vec3(461, 0, 0));
    // Puts what is visible into one string, the pages first and then the arrows, so that one
    // comparison also catches a second page left on or an arrow that should be hidden.
    const auto shownPage = [&] {
        String shown;
        const auto shows = [&](const char* name) { return driver.find(name)->activeInHierarchy(); };
        for (const char* page : {"Page1", "Page2", "Page3"}) shown += shows(page) ? page : "";
        return shown + (shows("Left") ? " <" : "") + (shows("Right") ? " >" : "");
    };
    EXPECT_EQ(shownPage(), "Page1 >");
    setting->Factor_Controller(true);
    setting->Factor_Controller(true);
    EXPECT_EQ(shownPage(), "Page3 <");
    // A third step forward from the last page must stay there instead of running past the list.
    setting->Factor_Controller(true);
    EXPECT_EQ(shownPage(), "Page3 <");
    setting->Factor_Controller(false);
    EXPECT_EQ(shownPage(), "Page2 < >");
    // From Page2 the first step back reaches Page1 and the second must change nothing.
    setting->Factor_Controller(false);
    setting->Factor_Controller(false);
    EXPECT_EQ(shownPage(), "Page1 >");
}

TEST(SafetySettings, TwoHumanFactorPagesCanBeTurnedBothWays) {
    Driver driver;
    String scene = settingsWindow;
    // 21 is the length of "[Page1, Page2, Page3]", so the whole list is replaced. Page3 remains in
    // the scene as a hidden node that the component no longer knows.
    scene.replace(scene.find("[Page1, Page2, Page3]"), 21, "[Page1, Page2]");
    driver.scene(scene, {"safety_kit"});
    const Ref<Frax_Setting> setting = driver.get<Frax_Setting>("Settings");
    setting->Set_SettingWindow(true);
    setting->Set_SettingContent(1);
    const auto arrows = [&] {
        return String(driver.find("Left")->activeInHierarchy() ? "<" : "") +
               (driver.find("Right")->activeInHierarchy() ? ">" : "");
    };
    // With two pages each one is an end of the list, so exactly one arrow shows at a time. A rule
    // that needed a middle page to show the way back would fail here.
    EXPECT_EQ(arrows(), ">");
    setting->Factor_Controller(true);
    EXPECT_TRUE(driver.find("Page2")->activeInHierarchy());
    EXPECT_EQ(arrows(), "<");
    setting->Factor_Controller(false);
    EXPECT_TRUE(driver.find("Page1")->activeInHierarchy());
    EXPECT_EQ(arrows(), ">");
}

TEST(SafetySettings, TheProgramReadsQualityFromTheSecondFieldOrFromALoneOne) {
    Driver driver;
    driver.scene("- Program: {Frax_Manager_Program: {others: ~, settingFile: StyleAndQuality}}", {"safety_kit"});
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // With no usable line to read, the program writes its own default, a style and a quality, and
    // the quality High asks for 60 frames a second.
    EXPECT_EQ(settingFile(), "Joystic,High\n");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // With two fields the quality is the second; a lone field is taken as the quality itself. Low
    // goes with 30 frames a second and High with 60. The last row returns to High, so a value
    // stuck at Low would show.
    for (const auto& [line, quality, rate] : {std::tuple{"Gyro,Low\n", Frax_Manager_Program::Quality::Low, 30},
                                              {"Low\n", Frax_Manager_Program::Quality::Low, 30},
                                              {"Joystic,High\n", Frax_Manager_Program::Quality::High, 60}}) {
        Files::writeText(settingFilePath(), line);
        program->SettingInit();
        EXPECT_EQ(program->quality, quality) << line;
        EXPECT_EQ(Application::targetFrameRate(), rate) << line;
    }
    // The style is set to the viewer by hand, because the saved line does not keep it: the file
    // gets Gyro in its place, together with the quality.
    program->playStyle = Frax_Manager_Program::Playstyle::Calder;
    program->quality = Frax_Manager_Program::Quality::Low;
    program->Save_Setting();
    EXPECT_EQ(settingFile(), "Gyro,Low\n") << "the viewer is saved as the gyroscope";
}

TEST(SafetySettings, AnEmptyOrUnreadableFileIsWrittenAfreshWithTheCopysFirstLine) {
    Driver driver;
    for (const auto& [firstLine, level] : {std::pair{"High", 5}, {"Low", 0}}) {
        Files::writeText(settingFilePath(), "");
        // Starting from 3 makes both results visible, since neither 5 nor 0 can be left over from
        // before.
        Quality::setLevel(3);
        // Doubled braces stand for single ones in the formatted text; only {0} is filled, with the
        // first line of this copy.
        driver.scene(formatText("- Settings: {{Frax_Setting: {{others: ~, firstLine: {0}}}}}", firstLine),
                     {"safety_kit"});
        EXPECT_EQ(settingFile(), String(firstLine) + "\n");
        EXPECT_EQ(Quality::level(), level) << firstLine;
    }
    Files::remove(settingFilePath());
    // A directory in the file's place makes both reading and writing fail, yet the program must
    // still come up, with High as its quality. The file has to be removed first, as the two would
    // share one path.
    Files::makeDirectory(settingFilePath());  // cannot be read as a file
    driver.scene("- Program: {Frax_Manager_Program: {others: ~, settingFile: StyleAndQuality}}", {"safety_kit"});
    EXPECT_EQ(Frax_Manager_Program::Inn()->quality, Frax_Manager_Program::Quality::High);
    // Takes the directory away again, or later tests could not write their settings file.
    Files::remove(settingFilePath());
}

TEST(SafetyProgram, ASceneThatCannotLoadIsRefusedBeforeMiddle) {
    Driver driver;
    Log::record();
    driver.scene("- Program: {Frax_Manager_Program: {others: ~}}", {"safety_kit"});
    const String before = Scenes::activeName();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->Load_Scene("#09.Nowhere");
    program->Load_Scene("");
    // Leaves time for a load to begin, so an unchanged scene means that it was refused and not
    // merely late. The empty `targetScene` shows that nothing was recorded for a later load
    // either.
    driver.wait(0.5f);
    EXPECT_EQ(Scenes::activeName(), before);
    EXPECT_EQ(program->targetScene, "");
    EXPECT_EQ(Log::count("No scene \"#09.Nowhere\" to load"), 1);
    EXPECT_EQ(Log::count("No scene \"\" to load"), 1);
}

TEST(SafetyProgram, TheExitToMainGivesTheApplicationBackAndLeavesNothingOfTheLesson) {
    Driver driver;
    // Taken before the scene loads, as this is the level that the exit has to bring back.
    const int level = Quality::level();
    driver.scene(R"(
- Program: {Frax_Manager_Program: {others: ~, handlesBackKey: false, xrOnSetsVrFlag: true}}
- Camera: {Camera: {}, CalderController: {}}
- Kept: {}
)",
                 {"safety_kit"});
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // `Set_XR` is a routine, so it is run on the program and given a moment. Switching off comes
    // first, while the flag is still false; the flag then turning true can only come from
    // switching on.
    program->run(program->Set_XR(false, {}));
    driver.wait(0.1f);
    EXPECT_FALSE(CalderController::isVR) << "switching off leaves the flag";
    program->run(program->Set_XR(true, {}));
    driver.wait(0.1f);
    EXPECT_TRUE(CalderController::isVR);
    EXPECT_TRUE(Stereo::enabled());
    // Moves the level away from the one stored above, to 0 if that was 5 and otherwise to 5.
    // Without a change the last check would pass even if nothing were restored.
    Quality::setLevel(level == 5 ? 0 : 5);
    driver.key("back");
    driver.wait(0.2f);
    // The node belongs to the first scene, so finding it means that the back key has not left that
    // scene. After the exit the same node must be gone.
    EXPECT_TRUE(findNode("Kept")) << "this copy's back key is the scenes' own";

    Frax_Manager_Program::ExitToMain();
    driver.untilScene("Main", 5);
    EXPECT_FALSE(findNode("Kept"));
    EXPECT_FALSE(findComponent<Frax_Manager_Program>());
    EXPECT_FALSE(CalderController::isVR);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_EQ(Quality::level(), level);
}

TEST(SafetyTexts, ACopyThatToleratesMissingTextsShowsNothingAndTellsOnce) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- assets: {DataFile: {Texts: {text: "<Root><Element><Name>Broken</Name><English>Fire</English></Element></Root>"}}}
- Program: {Frax_Manager_Program: {others: ~, xmlFilePath: Texts, toleratesMissingTexts: true}}
)",
                 {"safety_kit"});
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    // The record exists but has only an English text. Asked twice, it gives an empty string both
    // times; the missing language is logged once, while the "Not Found" line comes with each
    // request.
    EXPECT_EQ(program->Set_Language("Broken"), "");
    EXPECT_EQ(program->Set_Language("Broken"), "");
    EXPECT_EQ(Log::count("Broken has no Korean text"), 1);
    EXPECT_EQ(Log::count("Broken Not Found"), 2);
}

TEST(SafetyTexts, FindTheFirstRecordOfAKeyInTheLanguage) {
    Log::record();
    // Holds two records of one key, a key that differs only in its first letter's case, a record
    // with an empty Korean text and one with no Korean element. Each stands for one rule of
    // `find`.
    LanguageTexts texts;
    texts.load(R"(<Root>
  <Element><Name>Quiz_1</Name><Korean>불이 났어요</Korean></Element>
  <Element><Name>Quiz_1</Name><Korean>두 번째</Korean></Element>
  <Element><Name>quiz_1</Name><Korean>작은 글자</Korean></Element>
  <Element><Name>Empty</Name><Korean></Korean></Element>
  <Element><Name>English</Name><English>Fire</English></Element>
</Root>)");
    EXPECT_EQ(texts.find("Quiz_1", "Korean"), "불이 났어요");
    EXPECT_EQ(texts.find("quiz_1", "Korean"), "작은 글자");
    // An empty text and a missing key both return an empty string and log "Not Found". A record
    // without the language's element is a different case and throws, as the last check shows.
    EXPECT_EQ(texts.find("Empty", "Korean"), "");
    EXPECT_EQ(texts.find("Missing", "Korean"), "");
    EXPECT_EQ(Log::count("Empty Not Found") + Log::count("Missing Not Found"), 2);
    EXPECT_THROW(texts.find("English", "Korean"), Fault);
}

TEST(SafetyTexts, ALabelKeepsItsTextWhenItsRecordLacksTheLanguage) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- assets: {DataFile: {Texts: {text: "<Root><Element><Name>Broken</Name><English>Fire</English></Element></Root>"}}}
- Program: {Frax_Manager_Program: {others: ~, xmlFilePath: Texts}}
- Label: {Text: 그대로, Language_Set: {xmlNodeName: Broken}}
)",
                 {"safety_kit"});
    // This copy does not tolerate missing texts, so looking up the label's record fails. The label
    // must catch that, log it once and leave the Korean text it was given in the scene.
    driver.wait(0.1f);
    EXPECT_EQ(driver.get<Text>("Label")->text(), "그대로");
    EXPECT_EQ(Log::count("Bug Catch"), 1);
}

TEST(SafetyTexts, FormatWithTheNumbersOrShowTheTextAsItStands) {
    Log::record();
    // Whole numbers are shown without decimals, so 3 gives "3", while 1.5 keeps its fraction. The
    // third row asks for a second number that is not there and the fourth never closes its brace;
    // both come back unchanged, and each logs "Bug Catch", which makes two.
    for (const auto& [format, numbers, shown] : {std::tuple{"{0}", List<float>{3}, "3"},
                                                 {"남은 불 {0}개, {1}초", List<float>{2, 1.5f}, "남은 불 2개, 1.5초"},
                                                 {"{0}와 {1}", List<float>{1}, "{0}와 {1}"},
                                                 {"괄호 {0", List<float>{1}, "괄호 {0"}}) {
        EXPECT_EQ(formatTexts(format, numbers), shown) << format;
    }
    EXPECT_EQ(Log::count("Bug Catch"), 2);
}

TEST(SafetyTexts, TypeOneCharacterAStepKeepingTagsWhole) {
    Driver driver;
    // A typing speed of 0 leaves no wait between characters, so each driver step types one, and
    // the samples below can be compared exactly.
    driver.scene(R"(
- Typer: {Text: {text: "", richText: true}, Frax_UGUITextTyper: {others: ~, typingSpeed: 0}})",
                 {"safety_kit"});
    const Ref<Frax_UGUITextTyper> typer = driver.get<Frax_UGUITextTyper>("Typer");
    int ends = 0;
    typer->typingEndEvent += [&] { ++ends; };
    // Takes one sample more than `steps`, because the loop includes both ends: 7 gives the eight
    // texts expected below. The samples are joined by bars so that a single string shows the whole
    // course of the typing.
    const auto typed = [&](const String& text, int steps) {
        typer->TextTyping(text);
        List<String> shown;
        for (int step = 0; step <= steps; ++step) {
            driver.step();
            shown.add(driver.get<Text>("Typer")->text());
        }
        return join(shown, "|");
    };
    // The opening and the closing tag each take a step that types nothing.
    EXPECT_EQ(typed("ab <b>cde</b>", 7),
              "a|ab|ab |ab |ab <b>c</b>|ab <b>c</b><b>d</b>|ab <b>c</b><b>d</b><b>e</b>|"
              "ab <b>c</b><b>d</b><b>e</b>");
    // The last sample has the full text, but the end is reported one step later, when the typer
    // finds nothing left. Checking before and after that step pins down the moment.
    EXPECT_EQ(ends, 0);
    driver.step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(typer->IsTyping());
    // Too short to be bold, and a colour around one letter.
    EXPECT_EQ(typed("<b>a</b>", 0), "a");
    EXPECT_NE(typed("<color=#ff0000>불</color>", 3).find("<color=#ff0000>불</color>"), String::npos);
    // A whole size is kept around each letter; any other is typed as text.
    EXPECT_NE(typed("<size=40>물</size>", 3).find("<size=40>물</size>"), String::npos);
    // The text has 18 characters, tags included, and all are typed one by one, so the 26 samples
    // are enough to see it to its end.
    const String typedText = typed("<size=big>물</size>", 25);
    EXPECT_NE(typedText.find("<size=big>물"), String::npos) << typedText;
}

TEST(SafetyQuality, FireTheBandsThatTheRateFallsIn) {
    Driver driver;
    driver.scene(R"(
- Watch:
    AutomaticQualitySetting:
      others: ~
      averageCalculateTime: 1
      automaticOptionList:
        - {minimumFrame: 30, maximumFrame: 61, qualityLevel: 1, rightNowChangeQualityLevel: true, onceOptionEvent: true,
           optionEvent: Hits.send(Low)}
        - {minimumFrame: 60, maximumFrame: 61, qualityLevel: 4}
- Hits
)",
                 {"safety_kit"});
    // Begins at 5, so a change to 1 must come from the first band. If the second band also fired,
    // the level would end at 4.
    Quality::setLevel(5);
    AutomaticQualitySetting::ClearSavedQualityLevel();
    // The count is kept outside the scene and may already hold events from earlier, so only the
    // difference is compared. Two periods fall in the band, but `onceOptionEvent` allows a single
    // event.
    const int before = AutomaticQualitySetting::saved->eventCount;
    driver.wait(2.05f);  // two periods at 60 frames a second: 60 is in the first band only
    EXPECT_EQ(Quality::level(), 1);
    EXPECT_EQ(AutomaticQualitySetting::saved->eventCount - before, 1);
    // The last and the lowest saved levels move to 1. The highest stays at 3, which is also what
    // the next test finds in all three after clearing.
    EXPECT_EQ(AutomaticQualitySetting::saved->savedQualityLevel, 1);
    EXPECT_EQ(AutomaticQualitySetting::saved->savedLowQualityLevel, 1);
    EXPECT_EQ(AutomaticQualitySetting::saved->savedHighQualityLevel, 3);
}

TEST(SafetyQuality, TheSampleScreensShowTheSavedLevelsAndTheRate) {
    Driver driver;
    driver.scene(R"(
- Check: {Text: "", SampleQualityCheck: {levelText: Check}}
- Rate: {Text: 처음, SampleNorvaleQualitySetting: {frameText: Rate}}
)",
                 {"safety_kit"});
    AutomaticQualitySetting::ClearSavedQualityLevel();
    driver.step();
    EXPECT_EQ(driver.get<Text>("Check")->text(), "Saved High: 3\nSaved Low: 3\nSaved: 3");
    EXPECT_EQ(driver.get<Text>("Rate")->text(), "처음") << "before a whole second";
    // The sample asks for 15 frames a second, but the driver goes on stepping at 60, which is why
    // the rate shown below is near 60 and the frame time is 1000 / 60, or 16.67 ms.
    EXPECT_EQ(Application::targetFrameRate(), 15);
    driver.wait(1.1f);
    // The second that passes 1 s holds the frame that passed it.
    EXPECT_EQ(driver.get<Text>("Rate")->text(), "FPS : 61, FrameTime : 16.67 ms");
}

TEST(SafetyQuality, ASecondPauseStillReturnsToTheScaleBeforeTheFirst) {
    Driver driver;
    driver.scene("- Watch: {AutomaticQualitySetting: {others: ~, averageCalculateTime: 0}}", {"safety_kit"});
    const Ref<AutomaticQualitySetting> watch = driver.get<AutomaticQualitySetting>("Watch");
    // If the second call stored the scale in force at that moment, it would store 0, and returning
    // would leave the scene paused. The scale from before the first call, 1, has to survive.
    watch->SetTimeScale(0);
    watch->SetTimeScale(0);
    driver.wait(0.5f);  // a period of no length counts without dividing by it
    watch->ReturnTimeScale(false);
    EXPECT_EQ(Time::scale(), 1);
}

TEST(SafetyPointer, ATapUsesAnObjectOnceAndHidesIt) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, Touch: {others: ~}}
- Lamp: {position: [0, 0, 5], shape: cube, collider: box,
    InteractOBJ: {isInteraction: true, isInteractionOnce: true, isHide: true}}
)",
                 {"safety_kit"});
    const Ref<InteractOBJ> lamp = driver.get<InteractOBJ>("Lamp");
    // The single tap must do three things: use the lamp, hide it, and clear `isInteraction`
    // because it is marked for one use.
    driver.tap("Lamp");
    EXPECT_FALSE(driver.isVisible("Lamp"));
    EXPECT_FALSE(lamp->isInteraction);
    lamp->Click_OBJ();  // inert now
    // Shown again, the lamp must remain used. Its collider is off as well, so a pointer cannot hit
    // it even while it is visible.
    lamp->node().show();
    EXPECT_FALSE(lamp->isInteraction);
    EXPECT_FALSE(lamp->node().get<Collider>()->enabled());
}

// Sets up viewer play with two boxes to gaze at: the pot to one side, and the lamp straight ahead
// but hidden at first. The test framework builds a new fixture for each test, so the click counts
// start at 0. Stereo is loaded and switched on by hand after the scene.
class SafetyGaze : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(R"(
- Program: {Frax_Manager_Program: {others: ~, playStyle: Calder}}
- Camera: {tag: MainCamera, Camera: {}, Touch: {others: ~}, VRCircle: {others: ~, circleImage: Ring}}
- Ring: {Image: {fill: Radial}}
- Pot: {position: [3, 0, 5], shape: cube, collider: box}
- Lamp: {position: [0, 0, 5], shape: cube, collider: box, active: false}
)",
                     {"safety_kit"});
        Stereo::loadDevice("Calder");
        Stereo::setEnabled(true);
        for (const char* name : {"Pot", "Lamp"}) driver.find(name)->add<Counted>()->isInteraction = true;
    }

    // Replaces the action that a chosen object performs with a counter, so a test can tell one
    // click from several.
    struct Counted : InteractOBJ {
        int clicks = 0;
        void Func_Enter() override { ++clicks; }
        VQ_EXPOSE(Counted)
    };

    int clicks(const char* name) { return driver.get<Counted>(name)->clicks; }

    Driver driver;
};

TEST_F(SafetyGaze, ARestingGazeFillsTheRingAndClicksOnce) {
    driver.gaze("Pot");
    // The ring takes 2 seconds to fill. At 1.9 it must be nearly full without a click, and 0.2
    // later the click must have come and the ring must have started over.
    driver.wait(1.9f);
    EXPECT_EQ(clicks("Pot"), 0);
    EXPECT_GT(driver.get<Image>("Ring")->fillAmount(), 0.9f);
    driver.wait(0.2f);
    EXPECT_EQ(clicks("Pot"), 1);
    EXPECT_LT(driver.get<Image>("Ring")->fillAmount(), 0.1f);
    // Three more seconds are longer than a whole filling, so a ring that ran again on the same
    // target would give a second click.
    driver.wait(3);
    EXPECT_EQ(clicks("Pot"), 1) << "a gaze that stays on it chooses it once";
    driver.turn(0, 60);  // away: the ring empties at once
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
}

TEST_F(SafetyGaze, ATargetThatAppearsUnderAStillGazeWaitsForALook) {
    driver.wait(0.5f);  // the head rests towards the lamp's place
    driver.find("Lamp")->show();
    // Six seconds would fill the ring three times over, so the missing click comes from the gaze
    // having been at rest when the lamp appeared, not from a short wait.
    driver.wait(6);
    EXPECT_EQ(clicks("Lamp"), 0);
    // Looking away to the pot and back counts as a new look at the lamp, and the usual 2 seconds
    // then suffice.
    driver.gaze("Pot");
    driver.gaze("Lamp");
    driver.wait(2.1f);
    EXPECT_EQ(clicks("Lamp"), 1);
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

/// A lesson manager that counts its steps.
struct Counter : Frax_SceneManager {
    int steps = 0;
    // Takes the place of moving the lesson on, so a test can check that the step came, and came
    // once.
    void Next_Phase() override { ++steps; }
    VQ_EXPOSE(Counter)
};

TEST(SafetySubtitles, LinesBeyondTheTablesAreSkippedAndTheStepStillEnds) {
    Driver driver;
    driver.scene(R"(
- Box: {children: [{Line: {Text: "", Language_Set: {iDXOnly: true}}}]}
- Subtitles: {Frax_Manager_Subtitles: {subtitle_Target: Line, subtitle_Image: ~, dimmer: ~, startWaitTime: 0.1,
    xmlKeys: [A, B], xmlTimes: [0.5, 0.5], stepFlags: [{start_IDX: 0, end_IDX: 5}]}}
)",
                 {"safety_kit"});
    const Ref<Frax_Manager_Subtitles> subtitles = driver.get<Frax_Manager_Subtitles>("Subtitles");
    int ended = 0;
    subtitles->SetSubtitles(0, [&] { ++ended; });
    // A step that does not exist calls back at once, which is the single end counted on the next
    // line. The first step's callback is still to come and must not be lost through this call.
    subtitles->SetSubtitles(3, [&] { ++ended; });  // no such step
    EXPECT_EQ(ended, 1);
    driver.wait(1.5f);
    EXPECT_EQ(ended, 2);
    // The box is the parent of the line of text; it must be hidden when the step ends, even though
    // the last lines had nothing to show.
    EXPECT_FALSE(driver.find("Box")->active());
}

TEST(SafetyVideo, AVideoThatCannotPlayStillMovesTheSceneOn) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- Manager: {Counter: {}}
- Back:
    children:
      - Wait: {VideoWait: {player: Screen, videos: [missing.mp4], isEnd: true, haveBack: true}, children: [{Screen: {RawImage: {}, VideoPlayer: {}}}]}
)",
                 {"safety_kit"});
    // The file does not exist, so the player never reaches an end of its own. The wait must still
    // call the manager's next step exactly once and hide the parent node.
    driver.get<VideoWait>("Wait")->VideoRun(0, true);
    driver.wait(3);
    EXPECT_EQ(driver.get<Counter>("Manager")->steps, 1);
    EXPECT_FALSE(driver.find("Back")->active());
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

TEST(SafetyLook, TheAttitudeFollowerStartsWhereTheViewStoodAndThenTurnsWithTheDevice) {
    Driver driver;
    // Gives the device a heading of 70 while the head stands at 30, so a follower that skipped its
    // calibration would end far from 30.
    driver.turn(70, 0);  // the device points elsewhere
    driver.scene("- Parent\n- Head: {rotation: [0, 30, 0], Frax_GyroscopeRotate: {gyroParentTransform: Parent}}",
                 {"safety_kit"});
    // Longer than the calibration delay of 0.1 seconds plus the frame in which the view snaps to
    // its heading.
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("Head")->euler().y, 30, 1);
    driver.turn(20, 0);
    driver.wait(1);
    // Measures the turn as an angle in either direction. A heading of 50 gives 380, which wraps to
    // 20; a heading of 10 gives 340, and the smaller of 340 and 20 is again 20.
    const float turned = std::fmod(driver.find("Head")->euler().y - 30 + 360, 360);
    EXPECT_NEAR(std::min(turned, 360 - turned), 20, 2);
}

}  // namespace vq::app::safety_kit

#include "frameworks/safety_kit/liquids.h"

namespace vq::app::safety_kit {

TEST(SafetyLiquids, ATippedBottlePoursDownToWhatItsTiltHolds) {
    Driver driver;
    driver.scene(R"(
- Bottle:
    LiquidVolumeAnimator: {level: 1, surface: ~}
    PourLiquid: {liquid: Bottle, controllingTransform: Bottle, smashScript: ~, pouringParticleSystem: Stream, rateOfFlow: 1}
    children: [{Stream: {particles: pour, Particles: {playOnEnable: false}}}]
)",
                 {"safety_kit"});
    const Ref<LiquidVolumeAnimator> liquid = driver.get<LiquidVolumeAnimator>("Bottle");
    const Ref<Particles> stream = driver.get<Particles>("Stream");
    driver.wait(1);
    EXPECT_FLOAT_EQ(liquid->level, 1) << "upright, it keeps all";
    // Tips the bottle to about 78.5 degrees, where the cosine of the tilt is 0.2. The checks below
    // take 0.6 as the level that it still holds at this angle.
    driver.find("Bottle")->setEuler(Vec3(0, 0, std::acos(0.2f) * 180 / 3.14159265f));  // t = 0.2
    driver.wait(0.1f);
    EXPECT_LT(liquid->level, 1);
    // The stream follows the excess over what the tilt holds: at a level of 0.9 it would be 0.3 *
    // 70 = 21. The tolerance allows for the level changing within a frame.
    EXPECT_NEAR(stream->rate, (liquid->level - 0.6f) * 70, 3);
    driver.wait(8);
    EXPECT_NEAR(liquid->level, 0.6f, 0.01f);
    // Beyond 90 degrees the opening points down, so nothing should be held back.
    driver.find("Bottle")->setEuler(Vec3(0, 0, 120));
    driver.wait(8);
    EXPECT_NEAR(liquid->level, 0, 0.01f);
}

TEST(SafetyLiquids, AVesselTakesTheColourOfWhatFillsIt) {
    Driver driver;
    driver.scene(R"(
- Red: {BottleSmash: {color: [1, 0, 0, 1], Cork: ~}, children: [{Drops: {}}]}
- Holder: {children: [{Vessel: {LiquidVolumeAnimator: {surface: ~}, BottleSmash: {color: [0, 0, 1, 1], Cork: ~}, LiquidAbsorption: {smashScript: Vessel, LVA: Vessel}}}]}
)",
                 {"safety_kit"});
    const Ref<LiquidAbsorption> vessel = driver.get<LiquidAbsorption>("Vessel");
    ParticleCollisionHandler& catcher = *vessel;
    // The drops carry no colour themselves; the red comes from the bottle that is their parent.
    // The vessel starts with a level of 0, so nothing dilutes it.
    catcher.onParticleCollision(driver.find("Drops"));
    EXPECT_EQ(driver.get<BottleSmash>("Vessel")->color, Color(1, 0, 0, 1)) << "empty, it takes the colour whole";
    // Back to blue, since the first drop turned the vessel red and a further share of red could
    // not be seen.
    driver.get<BottleSmash>("Vessel")->color = Color(0, 0, 1, 1);
    driver.get<LiquidVolumeAnimator>("Vessel")->level = 0.5f;
    catcher.onParticleCollision(driver.find("Drops"));
    EXPECT_NEAR(driver.get<LiquidVolumeAnimator>("Vessel")->level, 0.52f, 1e-5f);
    // One drop raises the level by 0.02, and 0.02 / 0.5 is 0.04, the share of the level before the
    // drop. Taken over the new level, 0.52, it would be 0.0385 and outside the tolerance.
    EXPECT_NEAR(driver.get<BottleSmash>("Vessel")->color.r, 0.04f, 1e-4f);
    // Another 0.02 would bring the level to 1.01, so the drop must be left out altogether and not
    // cut to fit.
    driver.get<LiquidVolumeAnimator>("Vessel")->level = 0.99f;
    catcher.onParticleCollision(driver.find("Drops"));
    EXPECT_FLOAT_EQ(driver.get<LiquidVolumeAnimator>("Vessel")->level, 0.99f) << "full";
}

TEST(SafetyLiquids, APuddleGrowsFadesAndGoes) {
    Driver driver;
    // Equal smallest and largest sizes leave no room for chance, so the puddle's full size is
    // known to be 1.
    driver.scene("- Puddle: {shape: cylinder, material: {color: \"#5dade2\"}, LiquidPool: {minSize: 1, maxSize: 1}}",
                 {"safety_kit"});
    const Ref<Node> puddle = driver.find("Puddle");
    driver.wait(0.5f);
    EXPECT_NEAR(puddle->localScale().x, 1, 0.05f);
    driver.wait(0.6f);
    // The reference tests false once its node is destroyed, which tells a puddle that is gone from
    // one that has only faded.
    EXPECT_FALSE(puddle);
}

TEST(SafetyLiquids, ABottleHeldFromTheScreensEdgeStaysWhereItCanBeSeen) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}, PickUpPotion: {}}\n- Potion: {position: [0, 0, 5]}",
                 {"safety_kit"});
    const Ref<PickUpPotion> hand = driver.get<PickUpPotion>("Camera");
    // Sets by hand what a grab would have set, so the test can choose the exact corner of the
    // screen, where both coordinates are 0.
    hand->Obj = driver.find("Potion");
    hand->dist = 5;
    hand->beginDist = Vec2(0, 0);  // grabbed at the corner
    driver.step();
    const Vec3 at = driver.find("Potion")->position();
    // A division by a zero coordinate would give infinity or a value that is not a number;
    // `isfinite` refuses both.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

TEST(SafetyRig, TheLaboratorysWalkCallsBackAtOnceTheSchoolsOnArrival) {
    Driver driver;
    driver.scene(R"(
- Goal: {position: [0, 0, 20]}
- Rig: {NavAgent: {speed: 5}, Frax_Player_Nav_Controller: {playerPosi: [Goal], obj_VR: [], mySource: ~, playerBackpack: ~, playerJacket: ~}}
)",
                 {"safety_kit"});
    const Ref<Frax_Player_Nav_Controller> rig = driver.get<Frax_Player_Nav_Controller>("Rig");
    int arrived = 0;
    // The callback has already come when `Set_Goal` returns, because `run` carries the routine on
    // until its first wait and here there is none.
    rig->Set_Goal(0, 1, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1) << "before the walk, as the laboratory has it";
    // The goal is 20 units away and the agent moves 5 a second, so 4 seconds cover the way and 5
    // leave a margin.
    driver.wait(5);
    EXPECT_LT((rig->node().position() - Vec3(0, 0, 20)).length(), 1.5f) << "and it walks on";

    rig->node().setPosition(Vec3());
    rig->reportsArrival = true;
    rig->Set_Goal(0, 1, [&] { ++arrived; });
    // After 1 second the rig has gone about 5 of the 19 units that bring it within the end
    // distance, so the count must still be 1. It gets there after about 3.8 seconds.
    driver.wait(1);
    EXPECT_EQ(arrived, 1);
    driver.wait(5);
    EXPECT_EQ(arrived, 2);
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

TEST(SafetyCanvas, PopupsParkFadeOnceAndPickTheirDescriptions) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Place: {position: [0, 0, 5]}
- Popup: {use: theme/world_canvas, active: false, children: [{Content: {}}]}
- Holder: {Frax_Canvas_ProgramPopup: {popup: Popup, popupContent: Content, popupPosi: Place, opensByUseCanvas: false}}
- UI:
    use: theme/canvas
    Frax_CanvasController: {group_UI: [Fade_1, ~, ~, Fade_2], controller_Collider: ~, quizExplainTXT: ~, equips: [], alert_Red: ~, titleBox: ~, endTXT: ~, lifeController: ~}
    children:
      - Fade_1: {anchor: fill, Image: {color: black}}
      - Fade_2: {anchor: fill, Image: {color: black}}
      - Describe:
          Frax_Popup: {txtBacks: Backs, descTXT: ~, stateText: ~}
          children: [{Backs: {children: [{Back_0: {}}, {Back_1: {active: false}}, {Back_2: {active: false}}]}}]
)",
                 {"safety_kit"});
    const Ref<Frax_Canvas_ProgramPopup> program = driver.get<Frax_Canvas_ProgramPopup>("Holder");
    program->SetPopup();
    EXPECT_TRUE(driver.find("Popup")->activeInHierarchy());
    // Closing does more than hide the popup: it is also put under its place node, at a fixed
    // offset, ready for the next opening.
    program->OffPopup();
    EXPECT_FALSE(driver.find("Popup")->active());
    EXPECT_TRUE(driver.find("Popup")->parent() == driver.find("Place"));
    EXPECT_EQ(driver.find("Popup")->localPosition(), Vec3(50, 50, 0));

    int faded = 0;
    using Group = Frax_CanvasController::UI_Group;
    // Two images fade together, but the callback belongs to the whole fade and must come once, not
    // once for each image.
    driver.get<Frax_CanvasController>("UI")->FadeInOut(0, 1, List<Group>{Group::Fade_1, Group::Fade_2},
                                                       [&] { ++faded; });
    driver.wait(1.5f);
    EXPECT_EQ(faded, 1);

    const Ref<Frax_Popup> describe = driver.get<Frax_Popup>("Describe");
    // 12 is a number with a description of its own: it shows Back_1 and hides the one shown
    // before. 3 has none, so the choice made by 12 must stay.
    describe->DescSet(12);
    EXPECT_TRUE(driver.find("Back_1")->active());
    EXPECT_FALSE(driver.find("Back_0")->active());
    describe->DescSet(3);
    EXPECT_TRUE(driver.find("Back_1")->active()) << "another number only shows the popup";
}

}  // namespace vq::app::safety_kit

#include "frameworks/safety_kit/index.h"

namespace vq::app::safety_kit {

TEST(SafetyIndex, TheTrafficCopyRecordsTheModeAndLoadsNoScene) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Curtain: {anchor: fill, Image: {color: black}}
      - Others: {}
      - Modes: {active: false}
      - Play: {}
      - Index: {Frax_Index: {anotherButton: Others, modeButton: Modes, fadeImage: Curtain, playButton: Play, loadsScenes: false, fadesForMode: true}}
)",
                 {"safety_kit"});
    const Ref<Frax_Index> index = driver.get<Frax_Index>("Index");
    const String scene = Scenes::activeName();
    // Play only swaps its button for the choice of modes; the mode itself is set by the button
    // pressed next.
    index->Button_Play();
    EXPECT_FALSE(driver.find("Play")->active());
    EXPECT_TRUE(driver.find("Modes")->active());
    index->Button_Tablet();
    // Long enough for the fade to end, so a load that waited for it would have happened by the
    // checks below.
    driver.wait(1);
    EXPECT_EQ(index->mode, Frax_Index::KIND_MODE::Tablet);
    EXPECT_EQ(Log::count("모드 : Tablet"), 1);
    EXPECT_EQ(Scenes::activeName(), scene);
    EXPECT_FALSE(Frax_Manager_Program::Inn()) << "no program manager is asked for";
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {
namespace {

// Shared by the tests of both flows; FLOW is a placeholder that each test replaces before the
// scene is built. Page_2 starts shown and Page_1 hidden, so opening the panel has to swap them to
// pass.
const char* const panelsIndex = R"(
- Program: {Frax_Manager_Program: {others: ~, handlesBackKey: false}}
- Camera: {Camera: {}, CalderController: {}}
- UI:
    use: theme/canvas
    children:
      - Others: {}
      - Modes: {active: false}
      - Play: {}
      - Cardboard: {Frax_LearnCardboard: {learnText: [Page_1, Page_2], background: Cardboard_Back, clicks: false},
          children: [{Cardboard_Back: {active: false}}, {Page_1: {active: false, Text: 하나}}, {Page_2: {Text: 둘}}]}
      - Tablet: {Frax_LearnTablet: {background: Tablet_Back, clicks: false}, children: [{Tablet_Back: {active: false}}]}
      - Index: {Frax_Index: {anotherButton: Others, modeButton: Modes, fadeImage: Curtain, playButton: Play, flow: FLOW,
          thinkScene: "#00.Intro", summaryScene: "#05.Outro", viewerWarning: Viewer, tabletWarning: Pad}}
      - Curtain: {anchor: fill, Image: {color: black}}
)";

// Works on its own copy, so the shared scene text stays as it is. Only the first match is
// replaced, and `what` must occur in the text.
String replaced(String text, StringView what, StringView with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

// Counts the loads that were tried for a scene: the names used here have no scene behind them, so
// a try ends in this log line and the test stays where it is.
int asked(const String& scene) { return Log::count(formatText("No scene \"{0}\" to load", scene)); }

}  // namespace

TEST(SafetyIndex, ThePanelsFirstCopyShowsAPanelForEachStyleAndTheTabletLeavesAtOnce) {
    Driver driver;
    Log::record();
    driver.scene(replaced(panelsIndex, "FLOW", "Panels"), {"safety_kit"});
    const Ref<Frax_Index> index = driver.get<Frax_Index>("Index");
    driver.wait(1);
    index->Button_Play();
    EXPECT_FALSE(driver.find("Play")->active());
    EXPECT_FALSE(driver.find("Others")->active());
    EXPECT_TRUE(driver.find("Modes")->active());

    index->Button_Joystick();
    EXPECT_EQ(index->mode, Frax_Index::KIND_MODE::Joystick);
    EXPECT_TRUE(driver.find("Tablet_Back")->active());
    driver.wait(1);
    EXPECT_EQ(Log::count("No scene"), 0) << "the joystick waits for its panel's start";

    // Cleared so that the flag found true further down must have been set by `Func_VRFade`.
    CalderController::isVR = false;
    index->Button_VR();
    EXPECT_TRUE(driver.find("Cardboard_Back")->active());
    EXPECT_TRUE(driver.find("Page_1")->active());
    EXPECT_FALSE(driver.find("Page_2")->active());
    driver.wait(1);
    EXPECT_EQ(Log::count("No scene"), 0) << "the viewer waits for its panel's start";
    // Stands for the start on the viewer's panel. The flag is set at once, but the scene is asked
    // for only when the fade has ended.
    index->Func_VRFade();
    EXPECT_TRUE(CalderController::isVR) << "set before the fade ends";
    EXPECT_EQ(asked("Viewer"), 0);
    driver.wait(1);
    EXPECT_EQ(asked("Viewer"), 1);

    index->Button_Tablet();
    EXPECT_EQ(asked("Pad"), 1) << "at once, not after the fade";
    driver.wait(1);
    // Still 1 after a fade's length, so the tablet's scene is not asked for a second time at the
    // end of it.
    EXPECT_EQ(asked("Pad"), 1);
}

TEST(SafetyIndex, TheDirectCopyLoadsHalfASecondAfterItsFadeOrAfterAModeButton) {
    Driver driver;
    Log::record();
    driver.scene(replaced(panelsIndex, "FLOW", "Direct"), {"safety_kit"});
    const Ref<Frax_Index> index = driver.get<Frax_Index>("Index");
    driver.wait(1);
    const String scene = Scenes::activeName();
    index->Button_Think();
    // Less than the half second that follows the fade, so the scene must still be the old one,
    // with the curtain drawn.
    driver.wait(0.4f);
    EXPECT_EQ(Scenes::activeName(), scene);
    EXPECT_TRUE(driver.find("Curtain")->active());
    index->Button_VR();
    EXPECT_TRUE(CalderController::isVR);
    EXPECT_TRUE(Stereo::enabled());
    driver.wait(0.7f);
    EXPECT_TRUE(driver.find("Cardboard_Back")->active()) << "the panel comes with the fade's end";
    EXPECT_EQ(Log::count("No scene"), 0) << "a direct load goes by the engine, not the program";
    // Stereo and the flag were switched on by the viewer button and are not tied to this scene, so
    // they are put back for whatever runs next.
    Stereo::setEnabled(false);
    CalderController::isVR = false;
}

}  // namespace vq::app::safety_kit
