#include <gtest/gtest.h>

#include <map>

#include "engine/render/drawn_record.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001082/embryo_stages.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001082 {
namespace {

using S = EGameStateType;
using video_lobby::selectAtOnce;
using video_lobby::selectByGaze;

const String ui = "BodyParts/Camera/UI_Canvas/";

S state() { return GameStateManager::Instance()->currentState; }

String clipOf(Driver& driver, const String& sound) {
    const Ref<AudioSource> source = driver.get<AudioSource>("BodyParts/Sounds/" + sound);
    return source->isPlaying() ? sound : String();
}

void untilState(Driver& driver, S wanted, float timeout = 60) {
    driver.waitFor([&] { return state() == wanted; }, "stage " + std::to_string(int(wanted)), timeout);
}

/// Shown, whether or not the view is turned to it.
bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

/// The embryo part from the lesson's entry, by touch, in the viewer or on the handheld screen.
void enter(Driver& driver, bool isViewer) {
    driver.launch("m232001082");
    driver.tap("Btn_Embryo");
    driver.untilScene("m232001082_02");
    EXPECT_EQ(state(), S::MAIN_1_01);
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("Btn_Start");
    EXPECT_TRUE(driver.get<AudioSource>("DravikHotfix")->isPlaying()) << "the start button's click";
    driver.tap(isViewer ? "Btn_Cardboard" : "Btn_Gyro");
    driver.wait(0.5f);
    EXPECT_EQ(Stereo::isActive(), isViewer);
    EXPECT_FALSE(driver.isVisible("StartCanvas"));
    EXPECT_EQ(driver.find("BodyParts/Camera/Head")->getAll<grade3_kit::GyroController>().size(), 1);
    EXPECT_EQ(state(), S::MAIN_2_01);
    EXPECT_FALSE(driver.isVisible(ui + "UI_MenusPanel"));
}

/// The stages' menu, opened by gaze from the first stage on the handheld screen.
void openTheMenu(Driver& driver) {
    enter(driver, false);
    driver.until("Btn_Next", 20);
    selectByGaze(driver, "Btn_Menu");
}

/// The highlighted button of the navigation bar; -1 for none.
int highlighted(Driver& driver) {
    int current = -1;
    for (int index = 0; index < NavBarScript::buttonCount; ++index) {
        const Ref<Node> button = driver.find("NavBar/Btn_Stage_" + std::to_string(index));
        if (button->tag() == "Untagged") {
            EXPECT_EQ(current, -1) << "two current buttons";
            current = index;
        }
    }
    return current;
}

/// Fertilisation, the microscope and back, then Next.
void fertilise(Driver& driver) {
    driver.until(ui + "UI_BottomButtons_Panel", 20);
    EXPECT_EQ(driver.text(ui + "UI_DetailPanel_Phase1/Txt_DetailTitle").find("수정란 형성"), 0);
    EXPECT_EQ(driver.get<Text>(ui + "Txt_WeekNumber")->text(), "1");
    EXPECT_EQ(clipOf(driver, MAIN_2_01::stageSound), MAIN_2_01::stageSound);
    EXPECT_EQ(highlighted(driver), 0);
    const Shared<IGameStateProcessorBase> fertilisation = GameStateManager::Instance()->currentProcessor;

    selectByGaze(driver, "Btn_Microscope");
    EXPECT_EQ(state(), S::MAIN_2_02);
    EXPECT_TRUE(shown(driver, ui + "UI_Microscope_Panel"));
    EXPECT_FALSE(driver.get<Button>("Btn_Next")->interactable);
    EXPECT_EQ(clipOf(driver, MAIN_2_02::stageSound), MAIN_2_02::stageSound);
    selectByGaze(driver, "UI_Microscope_Panel/Btn_Close");
    // The very stage that opened the microscope comes back, without its narration again.
    EXPECT_EQ(state(), S::MAIN_2_01);
    EXPECT_EQ(GameStateManager::Instance()->currentProcessor, fertilisation);
    EXPECT_EQ(GameStateManager::Instance()->PrevState(), S::MAIN_2_02);
    EXPECT_FALSE(driver.isVisible(ui + "UI_Microscope_Panel"));
    driver.until("Btn_Next", 5);
    EXPECT_EQ(clipOf(driver, MAIN_2_01::stageSound), "");
    EXPECT_TRUE(driver.get<Button>("Btn_Next")->interactable);
    selectByGaze(driver, "Btn_Next");
    EXPECT_EQ(state(), S::MAIN_3_01);
}

/// The six cleavage stages go by themselves, each once its narration has played through; neither the microscope nor
/// Next is offered.
void cleave(Driver& driver) {
    for (int stage = int(S::MAIN_3_01); stage <= int(S::MAIN_3_06); ++stage) {
        const CleavageInfo& row = cleavageInfoOf(S(stage));
        untilState(driver, S(stage));
        driver.waitFor([&] { return shown(driver, ui + "UI_DetailPanel_Phase1"); }, row.title, 20);
        EXPECT_EQ(driver.get<Text>(ui + "UI_DetailPanel_Phase1/Txt_DetailTitle")->text(), row.title);
        EXPECT_EQ(driver.get<Text>(ui + "Txt_WeekNumber")->text(), "1");
        EXPECT_EQ(clipOf(driver, row.sound), row.sound);
        for (int place = 1; place <= 7; ++place) {
            EXPECT_EQ(shown(driver, formatText("Img_Map/Img_Position_{0:00}", place)), place == row.position)
                << row.title << " " << place;
        }
        EXPECT_FALSE(shown(driver, "Btn_Next"));
        EXPECT_FALSE(shown(driver, "Btn_Microscope"));
        driver.holdStill(1);
        const float narration = SoundManager::Instance()->Length(row.sound);
        EXPECT_GT(narration, 1) << row.sound;
        EXPECT_EQ(state(), S(stage)) << "moved on before its narration ended";
    }
    untilState(driver, S::MAIN_4_01, 30);
}

/// The eight foetus stages, each waiting for Next once its loop has started.
void grow(Driver& driver) {
    for (int stage = int(S::MAIN_4_01); stage <= int(S::MAIN_5_06); ++stage) {
        const FoetusInfo& row = FoetusStage::infoOf(S(stage));
        untilState(driver, S(stage));
        driver.until("Btn_Next", 20);
        EXPECT_EQ(driver.get<Text>(ui + "UI_DetailPanel_Phase2/Txt_Week")->text(), row.week);
        EXPECT_EQ(driver.get<Text>(ui + "Txt_WeekNumber")->text(), row.week);
        EXPECT_EQ(driver.get<Text>("Txt_ReflexDetail")->text(), row.reflex);
        EXPECT_EQ(driver.get<Image>(ui + "UI_DetailPanel_Phase2/Img_Map")->sprite()->name(),
                  "Mother_0" + std::to_string(row.mother));
        EXPECT_EQ(clipOf(driver, row.sound), row.sound);
        EXPECT_EQ(highlighted(driver), row.highlight);
        for (const char* stimulus : {"Btn_MotherVoice", "Btn_Stroke", "Btn_Light", "Btn_AlertSound", "Btn_Microscope"})
            EXPECT_FALSE(shown(driver, stimulus)) << stimulus;
        // Resting eyes choose nothing: the foetus waits.
        driver.holdStill(3);
        EXPECT_EQ(state(), S(stage));
        selectByGaze(driver, "Btn_Next");
        EXPECT_EQ(state(), row.next);
    }
}

class EmbryoLesson : public testing::TestWithParam<bool> {};

TEST_P(EmbryoLesson, PlaysFromFertilisationToBirthAndLeavesOnceByItsEnd) {
    Driver driver;
    const bool keptAwake = Device::isScreenKeptOn();
    enter(driver, GetParam());
    EXPECT_TRUE(Device::isScreenKeptOn());
    fertilise(driver);
    cleave(driver);
    grow(driver);
    untilState(driver, S::MAIN_5_07);
    driver.until(ui + "UI_End_Panel");
    EXPECT_EQ(clipOf(driver, MAIN_5_07::endSound), MAIN_5_07::endSound);
    EXPECT_EQ(highlighted(driver), 9);
    static int mainLoads;
    mainLoads = 0;
    const Callback<String> counting = {Owner::application(), [](const String& name) { mainLoads += name == "Main"; }};
    Scenes::loaded.add(counting);
    selectByGaze(driver, "Btn_End");
    driver.untilScene("Main", 10);
    driver.wait(2);
    EXPECT_EQ(mainLoads, 1);
    Scenes::loaded.remove(counting);
    // The catalogue gets its screen back as it was: no stereo, and the sleep it had.
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_EQ(Device::isScreenKeptOn(), keptAwake);
}

INSTANTIATE_TEST_SUITE_P(Modes, EmbryoLesson, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

TEST(EmbryoLesson, TheMenuJumpsToAStageMarksItsButtonAndRestartsTheRunningOne) {
    Driver driver;
    openTheMenu(driver);
    EXPECT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    selectByGaze(driver, "UI_MenusPanel/Btn_Close");
    EXPECT_FALSE(driver.isVisible(ui + "UI_MenusPanel"));
    EXPECT_EQ(state(), S::MAIN_2_01);
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_3");
    EXPECT_FALSE(driver.isVisible(ui + "UI_MenusPanel"));
    EXPECT_EQ(state(), S::MAIN_5_01);
    EXPECT_EQ(highlighted(driver), 3);
    for (int index = 0; index < NavBarScript::buttonCount; ++index) {
        const Ref<Image> look = driver.get<Image>("NavBar/Btn_Stage_" + std::to_string(index));
        EXPECT_EQ(look->sprite()->name(), index == 3 ? "Nav_Current" : "Nav_Normal") << index;
    }
    driver.until("Btn_Next", 20);
    EXPECT_EQ(driver.get<Text>("Txt_ReflexDetail")->text(), "외부 자극에 반응 없음");

    // The running stage's own button cannot be chosen by gaze; its neighbour can, and a jump back to fertilisation
    // plays it afresh.
    selectByGaze(driver, "Btn_Menu");
    driver.gaze("NavBar/Btn_Stage_3");
    driver.wait(2.5f);
    EXPECT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    selectAtOnce(driver, "NavBar/Btn_Stage_0");
    EXPECT_EQ(state(), S::MAIN_2_01);
    EXPECT_TRUE(driver.get<Animator>("BodyParts")->state().isName("01_02"));
    driver.until(ui + "UI_BottomButtons_Panel", 20);
    EXPECT_EQ(highlighted(driver), 0);

    // Asked for the running stage, the manager starts it over on a new object.
    const Shared<IGameStateProcessorBase> running = GameStateManager::Instance()->currentProcessor;
    EXPECT_TRUE(GameStateManager::Instance()->moveState(S::MAIN_2_01));
    EXPECT_NE(GameStateManager::Instance()->currentProcessor, running);
    EXPECT_FALSE(driver.find(ui + "UI_BottomButtons_Panel")->active());
    driver.until(ui + "UI_BottomButtons_Panel", 20);
}

// In the viewer, with the head at rest on the womb, the first stage's panel, week, buttons and the menu's button lie
// whole in each eye on a small phone and on a 4:3 tablet: the menu's caption ran past the left eye's inner edge.
TEST(EmbryoLesson, TheFirstStageLiesWithinEachEyeAtRest) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        enter(driver, true);
        driver.until("Btn_Next", 20);
        driver.wait(0.2f);
        Sight::lookAgain();
        for (const char* part : {"UI_DetailPanel_Phase1", "Txt_WeekNumber", "UI_BottomButtons_Panel", "UI_MenuButton"})
            EXPECT_EQ(outsideEachEye(*driver.find(ui + part)), List<String>{}) << part;
    });
}

// The open menu, which would lie over the stage's detail panel in part, takes it out of sight until it closes.
TEST(EmbryoLesson, TheOpenMenuPutsTheDetailPanelOutOfSightUntilItCloses) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    enter(driver, false);
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_3");
    driver.until(ui + "UI_DetailPanel_Phase2", 20);
    EXPECT_TRUE(driver.isVisible(ui + "Txt_WeekNumber"));
    selectByGaze(driver, "Btn_Menu");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible(ui + "UI_DetailPanel_Phase2/Img_Map"));
    // The week's number beside the foetus, which the open menu's right side lay over, its "임신" cut.
    EXPECT_FALSE(driver.isVisible(ui + "Txt_WeekNumber"));
    selectByGaze(driver, "UI_MenusPanel/Btn_Close");
    driver.step();
    EXPECT_TRUE(driver.isVisible(ui + "UI_DetailPanel_Phase2/Img_Map"));
    EXPECT_TRUE(driver.isVisible(ui + "Txt_WeekNumber"));
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_0");
    driver.until(ui + "UI_BottomButtons_Panel", 20);
    EXPECT_EQ(driver.get<CanvasGroup>(ui + "UI_DetailPanel_Phase2")->alpha(), 1) << "a stage chosen gives it back";
}

// The menu opens in the middle of the view below its button: in the viewer, its eyes still on the button, the panel
// leaves the button's caption uncovered in each eye.
// The captions of the ways out, on, to the menu and to the microscope, and the microscope's panel, read on a small
// tablet and in each eye of the viewer: the menu's and the microscope's captions stood 10 pixels high.
class M232001082Captions : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M232001082Captions, TheBottomAndMenuButtonsCaptionsAreLargeEnoughToRead) {
    const auto [isViewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    enter(driver, isViewer);
    driver.until("Btn_Next", 20);
    for (const char* button : {"Btn_Menu", "Btn_Quit", "Btn_Next", "Btn_Microscope"}) {
        const String caption = String(button) + "/Caption/Text";
        driver.gaze(caption);
        ASSERT_TRUE(driver.isVisible(caption)) << caption;
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
    }
    // The microscope's panel, its words and its close: they stood 11 and 9 pixels high.
    selectByGaze(driver, "Btn_Microscope");
    for (const char* text :
         {"UI_Microscope_Panel/Title", "UI_Microscope_Panel/Text", "UI_Microscope_Panel/Btn_Close/Caption/Text"}) {
        driver.gaze(ui + text);
        ASSERT_TRUE(driver.isVisible(ui + text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(ui + text)), ScreenCheck::smallestLetters) << text;
    }
}

// The menu's stage names and the week's caption read likewise: they stood 9 and 11 pixels high.
TEST_P(M232001082Captions, TheMenusStagesAndTheWeeksCaptionAreLargeEnoughToRead) {
    const auto [isViewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    enter(driver, isViewer);
    selectByGaze(driver, "Btn_Menu");
    ASSERT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    for (int stage = 0; stage < NavBarScript::buttonCount; ++stage) {
        const String caption = "NavBar/Btn_Stage_" + toText(stage) + "/Caption/Text";
        driver.gaze(caption);
        ASSERT_TRUE(driver.isVisible(caption)) << caption;
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
    }
    selectByGaze(driver, "NavBar/Btn_Stage_5");
    driver.waitFor([&] { return shown(driver, ui + "Txt_WeekNumber/Caption"); }, "the week", 20);
    for (const char* text : {"Txt_WeekNumber/Caption", "Txt_WeekNumber/Unit"}) {
        driver.gaze(ui + text);
        EXPECT_GE(letterPixels(*driver.get<Text>(ui + text)), ScreenCheck::smallestLetters) << text;
    }
}

// The stages' detail panels beside the embryo read likewise: the stage's and the week's captions, the womb's labels and
// the foetus's response stood 8 to 11 pixels high.
TEST_P(M232001082Captions, TheDetailPanelsAndTheClosingPanelAreLargeEnoughToRead) {
    const auto [isViewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    enter(driver, isViewer);
    driver.until(ui + "UI_DetailPanel_Phase1", 20);
    for (const char* text : {"Caption", "Txt_DetailTitle", "Txt_DetailTitle/Img_Map/Label_Oviduct",
                             "Txt_DetailTitle/Img_Map/Label_Uterus"}) {
        const String path = ui + "UI_DetailPanel_Phase1/" + text;
        driver.gaze(path);
        ASSERT_TRUE(driver.isVisible(path)) << path;
        EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
    }
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_3");
    driver.until(ui + "UI_DetailPanel_Phase2", 20);
    for (const char* text : {"Caption", "Txt_Week", "Reflex_Caption", "Txt_ReflexDetail"}) {
        const String path = ui + "UI_DetailPanel_Phase2/" + text;
        driver.gaze(path);
        ASSERT_TRUE(driver.isVisible(path)) << path;
        EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
    }
    // The last stage ends on the closing panel, whose words stood 11 pixels high.
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_" + toText(NavBarScript::buttonCount - 1));
    driver.until(ui + "UI_End_Panel", 120);
    for (const char* text : {"Title", "Text"}) {
        const String path = ui + "UI_End_Panel/" + text;
        driver.gaze(path);
        EXPECT_GE(letterPixels(*driver.get<Text>(path)), ScreenCheck::smallestLetters) << path;
    }
}

// The words painted on the microscope's picture and on the mother's beside the foetus, "수정란" and "곧 아기가
// 태어나요" among them, stood 5 to 8 pixels high.
TEST_P(M232001082Captions, ThePicturesOfTheZygoteAndTheMotherCarryNoWordsTooSmallToRead) {
    const auto [isViewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    enter(driver, isViewer);
    const auto expectReadable = [&](const String& image, const List<Shared<Texture>>& pictures) {
        driver.gaze(image);
        driver.step();
        Sight::lookAgain();
        float shown = 0;
        for (const DrawnShape& drawn : DrawnRecord::of(*driver.get<Image>(image)))
            shown = std::max(shown, drawn.area.height);
        ASSERT_GT(shown, 0) << image;
        for (Shared<Texture> picture : pictures) {
            if (picture->atlas) picture = picture->atlas;
            // A line of Hangul inks some nine tenths of its letters' height.
            const float ink = captionInkHeight(*picture) * shown / picture->paintedSize().y;
            EXPECT_TRUE(ink == 0 || ink / 0.9f >= ScreenCheck::smallestLetters) << picture->name() << ": " << ink;
            for (const auto& [words, area] : paintedTexts(*picture))
                EXPECT_GE(area.height * shown / picture->paintedSize().y / 0.9f, ScreenCheck::smallestLetters)
                    << picture->name() << ": " << words;
        }
    };
    selectByGaze(driver, "Btn_Microscope");
    expectReadable(ui + "UI_Microscope_Panel/Picture",
                   {driver.get<Image>(ui + "UI_Microscope_Panel/Picture")->sprite()});
    selectByGaze(driver, "UI_Microscope_Panel/Btn_Close");
    selectByGaze(driver, "Btn_Menu");
    selectByGaze(driver, "NavBar/Btn_Stage_8");
    driver.until(ui + "UI_DetailPanel_Phase2", 20);
    expectReadable(ui + "UI_DetailPanel_Phase2/Img_Map", driver.get<TextureLinkScript>("GameInit")->MotherImage);
}

INSTANTIATE_TEST_SUITE_P(Views, M232001082Captions,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

TEST(EmbryoLesson, TheOpenMenuLeavesItsButtonsCaptionClear) {
    Driver driver;
    enter(driver, true);
    driver.until("Btn_Next", 20);
    selectByGaze(driver, "Btn_Menu");
    ASSERT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    driver.wait(0.2f);
    Sight::lookAgain();
    const auto areasOf = [&](const String& name) {
        std::map<Eye, Rect> areas;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Graphic>(name)))
            if (shape.eye != Eye::None && shape.alpha > 0.05f) areas[shape.eye] = shape.solid ? shape.fill : shape.area;
        return areas;
    };
    const auto panel = areasOf(ui + "UI_MenusPanel"), caption = areasOf("Btn_Menu/Caption");
    ASSERT_EQ(caption.size(), 2u);
    for (const auto& [eye, area] : caption) {
        ASSERT_TRUE(panel.contains(eye));
        EXPECT_FALSE(panel.at(eye).overlaps(area)) << (eye == Eye::Left ? "left" : "right") << " eye";
    }
}

// The open menu shows each of its ten stages by a picture of its own, the beating heart of the seventh week and the
// fingers of the sixteenth among them, where the fourth and seventh weeks showed one bean and the eighth and sixteenth
// one baby's face.
TEST(EmbryoLesson, EachStageOfTheMenuHasAPictureOfItsOwn) {
    Driver driver;
    openTheMenu(driver);
    ASSERT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    std::map<String, String> stageOf;
    for (int index = 0; index < NavBarScript::buttonCount; ++index) {
        const String button = "Btn_Stage_" + std::to_string(index);
        ASSERT_TRUE(driver.isVisible(button + "/Icon")) << button;
        const String picture = driver.text(button + "/Icon");
        EXPECT_FALSE(stageOf.contains(picture))
            << button << " shows " << picture << " as " << stageOf[picture] << " does";
        stageOf[picture] = button;
    }
}

// The 39th week showed a feeding bottle: it shows the baby grown full term in the womb, turned head down and ready to
// be born, drawn in the emoji's place as the other weeks show their stage.
TEST(EmbryoLesson, TheThirtyNinthWeekIsDrawnAsAFullTermBabyHeadDown) {
    Driver driver;
    openTheMenu(driver);
    ASSERT_TRUE(driver.isVisible(ui + "UI_MenusPanel"));
    const String button = "NavBar/Btn_Stage_8";
    ASSERT_EQ(driver.text(button + "/Caption/Text"), "39주");
    ASSERT_TRUE(driver.isVisible(button + "/Icon"));
    EXPECT_EQ(driver.text(button + "/Icon"), "") << "an emoji";
    const Shared<Texture> picture = driver.get<Image>(button + "/Icon")->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->emoji, "");
    // The womb round it, the body, and the head below the body.
    const List<Figure> womb = picture->draw.where([](const Figure& figure) { return figure.circle.size() == 4; });
    const List<Figure> head = picture->draw.where([](const Figure& figure) { return figure.circle.size() == 3; });
    ASSERT_EQ(womb.size(), 2u) << "the womb and the body";
    ASSERT_EQ(head.size(), 1u);
    const Figure& body = womb[0].circle[2] > womb[1].circle[2] ? womb[1] : womb[0];
    EXPECT_GT(head[0].circle[1], body.circle[1] + body.circle[3] / 2) << "the head lies below the body";
    EXPECT_GT(picture->draw.where([](const Figure& figure) { return figure.line.size() >= 6; }).size(), 2u)
        << "its folded arms and legs and its cord";
}

TEST(EmbryoLesson, TheDigitZeroHurriesTheStagesAndReplayReturnsToFertilisation) {
    Driver driver;
    enter(driver, false);
    driver.until("Btn_Next", 20);
    selectByGaze(driver, "Btn_Next");
    for (int stage = int(S::MAIN_3_01); stage <= int(S::MAIN_3_06); ++stage) {
        untilState(driver, S(stage), 10);
        driver.key("0");
    }
    for (int stage = int(S::MAIN_4_01); stage <= int(S::MAIN_5_06); ++stage) {
        untilState(driver, S(stage), 10);
        driver.key("0");
    }
    untilState(driver, S::MAIN_5_07, 10);
    driver.until(ui + "UI_End_Panel");
    selectByGaze(driver, "Btn_Replay");
    EXPECT_EQ(state(), S::MAIN_2_01);
    EXPECT_FALSE(driver.isVisible(ui + "UI_End_Panel"));
    EXPECT_TRUE(driver.get<Animator>("BodyParts")->state().isName("01_02"));
    EXPECT_EQ(clipOf(driver, MAIN_2_01::str_DescSound), MAIN_2_01::str_DescSound);
    driver.until("Btn_Next", 20);
    EXPECT_EQ(highlighted(driver), 0);
    // The digit ends the last stage too, with one exit.
    GameStateManager::Instance()->moveState(S::MAIN_5_07);
    driver.until(ui + "UI_End_Panel");
    driver.key("0");
    driver.untilScene("Main", 10);
}

TEST(EmbryoLesson, TheManagerRefusesNoStageAndAReturnWithNothingToReturnTo) {
    Driver driver;
    driver.launch("m232001082");
    driver.tap("Btn_Embryo");
    driver.untilScene("m232001082_02");
    const Ref<GameStateManager> manager = GameStateManager::Instance();
    ASSERT_EQ(manager->currentState, S::MAIN_1_01);
    ASSERT_FALSE(manager->prevProcessor);
    const Shared<IGameStateProcessorBase> intro = manager->currentProcessor;
    for (const S request : {S::PrevState, S::None}) {
        EXPECT_FALSE(manager->moveState(request));
        EXPECT_EQ(manager->currentState, S::MAIN_1_01);
        EXPECT_EQ(manager->currentProcessor, intro);
    }
    // Every state is a key of the table, and its 33 declared moves each hold a stage of the target's class.
    EXPECT_EQ(manager->gameStateTransitions.size(), int(S::PrevState) + 1);
    int moves = 0;
    for (const auto& [from, transitions] : manager->gameStateTransitions) moves += transitions.size();
    EXPECT_EQ(moves, 33);
    EXPECT_EQ(manager->gameStateTransitions[S::MAIN_2_02].size(), 7);
    // The intro moves on by itself to the title once the model's opening has reached its loop, and a wait for that
    // state calls back once.
    static int entered;
    entered = 0;
    ContentsManager::instance()->CallbackToEnterAnimatorState(driver.get<Animator>("BodyParts"), "01_01_Loop",
                                                              [] { ++entered; });
    EXPECT_EQ(entered, 0);
    untilState(driver, S::MAIN_1_02, 10);
    driver.wait(1);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(manager->moveState(S::PrevState));
    EXPECT_EQ(manager->currentProcessor, intro);
}

TEST(EmbryoLesson, TheDetailPanelFindsTheObjectsOfEachRunOfTheScene) {
    for (int run = 0; run < 2; ++run) {
        Driver driver;
        enter(driver, false);
        ASSERT_TRUE(DetailPanel2Data::Instance().isInitialized());
        EXPECT_EQ(DetailPanel2Data::Instance().panel(EDetailPanel_2::LeftPanel),
                  driver.find(ui + "UI_DetailPanel_Phase2"));
        selectByGaze(driver, "Btn_Quit");
        driver.untilScene("Main", 10);
        EXPECT_FALSE(DetailPanel2Data::Instance().isInitialized());
    }
}

TEST(EmbryoLesson, SoundsSearchAndTheDetailPanelKeepTheirRules) {
    Driver driver;
    enter(driver, false);
    const Ref<SoundManager> sounds = SoundManager::Instance();
    const Ref<AudioSource> music = driver.get<AudioSource>("BodyParts/Sounds/Sound_BGM");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(sounds->Has("Sound_BGM"));
    // Playing a sound that plays starts it over; stopping all leaves the music.
    const String narration = "Sound_10_31_MAIN_4_01";
    const Ref<AudioSource> voice = driver.get<AudioSource>("BodyParts/Sounds/" + narration);
    sounds->Play(narration);
    driver.wait(1);
    const float played = voice->time();
    sounds->Play(narration);
    EXPECT_LT(voice->time(), played);
    sounds->Play("no such sound");
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(sounds->Length("no such sound"), 0);
    sounds->AllStop();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    // A path is tried from each root of its first name in turn.
    Node::create("Twin");
    const Ref<Node> second = Node::create("Twin");
    const Ref<Node> leaf = Node::create("Leaf", second);
    EXPECT_EQ(VeskoUtils::findWithPath("Twin/Leaf"), leaf);
    EXPECT_FALSE(VeskoUtils::findWithPath("Twin/Leaf/Nothing"));
    EXPECT_EQ(VeskoUtils::GetObjectPath(leaf), "Twin/Leaf");
    EXPECT_EQ(VeskoUtils::findChild_obj("Leaf", second), leaf);
    EXPECT_FALSE(VeskoUtils::findChild_obj("Leaf", driver.find("BodyParts"))) << "direct children only";
    // The whole-memory searches take inactive objects too.
    leaf->setLayer(29);
    second->hide();
    EXPECT_EQ(VeskoUtils::FindInActiveObjectsByName("Leaf"), List<Ref<Node>>{leaf});
    EXPECT_EQ(VeskoUtils::FindInActiveObjectsByLayer(29), List<Ref<Node>>{leaf});
    EXPECT_EQ(VeskoUtils::FindInActiveObjectsByName("Twin").size(), 2);

    DetailPanel2Data& panel = DetailPanel2Data::Instance();
    ASSERT_TRUE(panel.isInitialized());
    const Ref<Image> mother = driver.get<Image>(ui + "UI_DetailPanel_Phase2/Img_Map");
    panel.switchImage(EDetailPanel_2_SwitchImages::MotherImage, 4);
    EXPECT_EQ(mother->sprite()->name(), "Mother_04");
    panel.switchImage(EDetailPanel_2_SwitchImages::MotherImage, 5);
    EXPECT_EQ(mother->sprite()->name(), "Mother_04");
    panel.AllPanelSetActive(true);
    for (const char* shown : {"UI_DetailPanel_Phase2", "Txt_WeekNumber", "UI_BottomButtons_Panel", "Btn_Next"})
        EXPECT_TRUE(driver.find(shown)->active()) << shown;
    for (const char* hidden : {"Btn_MotherVoice", "Btn_Stroke", "Btn_Light", "Btn_AlertSound", "Btn_Microscope"})
        EXPECT_FALSE(driver.find(hidden)->active()) << hidden;
    // After the listeners are taken off, a new one is the only one on Next.
    int first = 0, second_ = 0;
    panel.attachButtonEvent(EDetailPanel_2_Button::NextButton, [&] { ++first; });
    panel.dettachAllButtonEvent();
    panel.attachButtonEvent(EDetailPanel_2_Button::NextButton, [&] { ++second_; });
    driver.get<Button>("Btn_Next")->onClick.raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second_, 1);
    panel.buttonInteractive(EDetailPanel_2_Button::NextButton, false);
    EXPECT_FALSE(driver.find("Btn_Next")->active());
    EXPECT_FALSE(driver.get<Button>("Btn_Next")->interactable);
    panel.dettachAllButtonEvent();
}

TEST(EmbryoLesson, EveryObjectAndSoundThatTheStagesLookUpIsInTheShippedScene) {
    // The stages pass over an object or a sound that is missing, so a gap in the scene would only dim the lesson.
    Driver driver;
    driver.launch("m232001082");
    driver.tap("Btn_Embryo");
    driver.untilScene("m232001082_02");
    namespace P = embryo_paths;
    List<String> paths = {P::BodyParts,
                          P::Title,
                          P::TitleStart,
                          P::BottomButtons,
                          P::Microscope,
                          P::NextGroup,
                          P::Next,
                          P::Phase1,
                          P::Phase1Title,
                          P::WeekNumber,
                          P::MicroscopePanel,
                          P::MicroscopeClose,
                          P::EndPanel,
                          P::EndButton,
                          P::ReplayButton,
                          P::SpotLight,
                          "BodyParts/Sounds/Sound_BGM",
                          ComponentInit::exitButtonPath};
    for (int place = 1; place <= 7; ++place) paths.add(formatText(P::Position, place));
    for (int panel = 0; panel <= int(EDetailPanel_2::ControlPanelNextButton); ++panel)
        paths.add(DetailPanel2Data::pathOf(EDetailPanel_2(panel)));
    for (const String& path : paths) EXPECT_TRUE(VeskoUtils::findWithPath(path)) << path;

    List<String> sounds = {MAIN_2_01::str_DescSound, MAIN_2_01::stageSound, MAIN_2_02::stageSound, MAIN_5_07::endSound};
    for (int stage = int(S::MAIN_3_01); stage <= int(S::MAIN_3_06); ++stage) sounds.add(cleavageInfoOf(S(stage)).sound);
    for (int stage = int(S::MAIN_4_01); stage <= int(S::MAIN_5_06); ++stage)
        sounds.add(FoetusStage::infoOf(S(stage)).sound);
    const Ref<SoundManager> manager = SoundManager::Instance();
    driver.step();  // its table is built on its first frame
    for (const String& sound : sounds) EXPECT_GT(manager->Length(sound), 0) << sound;
}

TEST(EmbryoLesson, OnlyButtonsTaggedAtTheStartClickAndTheExitButtonLeaves) {
    Driver driver;
    enter(driver, false);
    const Ref<AudioSource> click = driver.get<AudioSource>("ComponentInit");
    const Ref<Node> late = Node::create("Btn_Late", driver.find(ui + "UI_BottomButtons_Panel/UI_ExitButton_Group"));
    late->add<Button>();
    late->setTag("Gaze_Button");
    late->get<Button>()->onClick.raise();
    EXPECT_FALSE(click->isPlaying());
    driver.get<Button>("Btn_Menu")->onClick.raise();
    EXPECT_TRUE(click->isPlaying());
    driver.until("Btn_Quit", 20);
    selectByGaze(driver, "Btn_Quit");
    driver.untilScene("Main", 10);
}

}  // namespace
}  // namespace vq::app::m232001082
