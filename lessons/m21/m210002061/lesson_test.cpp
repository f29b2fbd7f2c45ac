#include <gtest/gtest.h>

#include "engine/device/sensors.h"

#include "lessons/m21/m210002061/civil_trial.h"
#include "lessons/m21/m210002061/counsel_steps.h"
#include "lessons/m21/m210002061/first_generation.h"
#include "lessons/m21/m210002061/judge_steps.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m210002061 {
namespace {

/// The voice of a line of a course table.
Shared<AudioClip> clipOf(const CourseLine& line, const String& course) {
    const Ref<Civil_SoundManager> sound = findComponent<Civil_SoundManager>(Inactive::Include);
    const String& list = line.list.empty() ? Course::named(course).clips : line.list;
    if (list == "new") return sound->Civil_NewClip[line.clip];
    if (list == "judge") return sound->Civil_JudgeSide[line.clip];
    if (list == "prosecutor") return sound->Civil_ProsecutorSide[line.clip];
    return sound->Civil_LawyerSide[line.clip];
}

/// A pupil in the courtroom: presses by touch, or by a gaze held on the button, which then looks away so that the
/// same button can be pressed again.
class Pupil {
public:
    Pupil(Driver& driver, bool byGaze) : driver(driver), byGaze(byGaze) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        // In the viewer, on a small tablet's screen, whose eyes are the narrowest, the letters read.
        if (byGaze) small.emplace(1024, 600);
        driver.checksLetterSizes = byGaze;  // in both eyes too
    }

    Driver& driver;
    bool byGaze;
    std::optional<ScreenSize> small;

    /// `still`: after the dwell the gaze rests where the button was for 6 s, and nothing may be chosen meanwhile.
    void press(const String& button, const String& away, bool still = false) {
        const Ref<Node> node = driver.find(button);
        driver.waitFor([&] { return node->activeInHierarchy(); }, button);
        if (!byGaze) return driver.tap(node);
        const int64_t before = GazeOnset::choices();
        driver.gaze(node);
        driver.waitFor([&] { return GazeOnset::choices() > before; }, "a dwell on " + button, 10);
        if (still) driver.holdStill(6);
        // Looks off the button: onto what stays, or up when the press closed it.
        if (away.empty() || !driver.find(away)->activeInHierarchy()) return driver.turn(0, 12);
        driver.gaze(away);
    }

    /// Waits until it is seen on the screen; in the viewer, where the head may look elsewhere, until it is shown.
    void until(const String& name, float timeout = 60) {
        if (!byGaze) return driver.until(name, timeout);
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
    }

    /// Presses a button of a page and waits for what it opens.
    void choose(const String& button, const String& page, const String& next) {
        EXPECT_TRUE(driver.find(page)->activeInHierarchy()) << button << " pressed off its page";
        press(button, "", true);
        driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next);
    }

    /// Waits for a dialogue step, then says `lines` of it: each with its voice, its speaker and its text.
    void listen(const String& step, int lines) {
        const Ref<DialogStep> dialog = driver.get<DialogStep>(step);
        const Ref<AudioSource> voice = driver.get<AudioSource>("CivilVoice");
        driver.waitFor([&] { return dialog->node().activeInHierarchy(); }, step);
        for (int line = 0; line < lines; ++line) {
            SCOPED_TRACE(step + " line " + toText(dialog->dialogIndex - 1));
            EXPECT_EQ(voice->clip(), clipOf(dialog->table().lines[dialog->dialogIndex - 1], dialog->course));
            EXPECT_FALSE(dialog->role->text().empty());
            EXPECT_FALSE(dialog->dialog->text().empty());
            press(step + "/Btn_Next", step + "/DialogBox");
        }
    }

    /// Says all the lines of a step, which then hands on.
    void hear(const String& step) {
        const Ref<DialogStep> dialog = driver.get<DialogStep>(step);
        driver.waitFor([&] { return dialog->node().activeInHierarchy(); }, step);
        listen(step, dialog->table().lines.size() - dialog->dialogIndex + 1);
        EXPECT_FALSE(dialog->node().activeInHierarchy()) << step << " has more lines";
    }

    /// From the launch through the first generation's tutorial as the role of `roleButton`, to that role's first page.
    void enterTheFirstGeneration(const char* roleButton, const char* firstPage) {
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap(byGaze ? "Btn_VR" : "Btn_Touch");
        until("TitlePage");
        choose("Btn_FirstCivil", "TitlePage", "F_01");
        choose("Btn_F01", "F_01", "F_02");
        choose(roleButton, "F_02", "F_03");
        choose("Btn_F03", "F_03", "F_04");
        choose("Btn_F04", "F_04", "F_Tutorial");
        choose("Btn_FGo", "F_Tutorial", firstPage);
    }

    /// From the title to the chosen role's first step.
    void enter(const char* roleButton) {
        driver.launch("m210002061");
        // The viewing mode is chosen on the screen, before the phone goes into the viewer.
        driver.tap("Btn_Start");
        driver.tap(byGaze ? "Btn_VR" : "Btn_Touch");
        until("TitlePage");
        // Nothing of the title page lies on the line of sight of a head held still.
        if (byGaze) driver.holdStill(6);
        choose("Btn_Civil", "TitlePage", "Civil_00");
        choose("Btn_Civil00", "Civil_00", "Civil_01");
        choose(roleButton, "Civil_01", "Civil_02");
        choose("Btn_Civil02", "Civil_02", "Civil_03");
        choose("Btn_Civil03", "Civil_03", "First_Tutorial");
        choose("Btn_Tut1", "First_Tutorial", "Second_Tutorial");
        press("Btn_GoPlay", "", true);
    }

    /// Reads a judgment to its end on the real verdict, and goes back from there to the choice of role.
    void backToTheRoles(const String& real) {
        until(real);
        choose(real + "/Buttons/Btn_RealRole", real, "Civil_00");
        EXPECT_FALSE(driver.find(real)->activeInHierarchy());
        choose("Btn_Civil00", "Civil_00", "Btn_RoleJudge");
    }
};

const Civil_Scene& civil(Driver& driver) { return *driver.get<Civil_Scene>(); }

bool plays(Driver& driver, const char* figure, const char* state) {
    return driver.get<Animator>(String("CivilCast/") + figure)->state().isName(state);
}

Shared<AudioClip> heard(Driver& driver) { return driver.get<AudioSource>("CivilVoice")->clip(); }

/// The judge's course up to the judgment, with the decisions given: the first answer, a share, the second answer
/// and an amount.
void playJudge(Pupil& pupil, bool responsible, int share, bool compensation, int amount) {
    Driver& driver = pupil.driver;
    pupil.enter("Btn_RoleJudge");
    EXPECT_TRUE(civil(driver).bDialog);
    EXPECT_EQ(heard(driver), driver.get<Civil_SoundManager>()->Civil_NewClip[0]);
    pupil.hear("j_01");
    pupil.listen("j_02", 1);
    EXPECT_TRUE(plays(driver, "Loywer2", "Sit To Stand"));
    EXPECT_EQ(driver.get<Text>("j_02/DialogBox/Role/Text")->text(), "원고 소송대리인");
    EXPECT_TRUE(driver.find("j_02/SubImg")->activeInHierarchy());
    pupil.listen("j_02", 1);
    // The dialogue box hidden in one step stays hidden in the next, until it is shown again.
    pupil.press("j_02/DialogBtn", "j_02/SubImg");
    EXPECT_FALSE(driver.find("j_02/DialogBox")->activeInHierarchy());
    pupil.press("j_02/Btn_Next", "j_02/SubImg");
    pupil.until("j_03/Btn_Next");
    EXPECT_FALSE(driver.find("j_03/DialogBox")->activeInHierarchy());
    EXPECT_EQ(driver.get<Image>("j_03/DialogBtn")->sprite(), civil(driver).dialogSprites[0]);
    pupil.press("j_03/DialogBtn", "j_03/DialogBox");
    EXPECT_TRUE(driver.find("j_03/DialogBox")->activeInHierarchy());
    pupil.hear("j_03");

    // A wrong option stays marked and cannot be chosen again; both right ones open the answer.
    pupil.choose("Q1_1", "j_04_WhatOP1", "Q1_1");
    EXPECT_FALSE(driver.get<Button>("Q1_1")->interactable);
    EXPECT_FALSE(driver.find("Q1_Answer")->activeInHierarchy());
    pupil.press("Q1_0", "j_04_WhatOP1/Title");
    pupil.press("Q1_2", "j_04_WhatOP1/Title");
    pupil.until("Q1_Answer");
    pupil.choose("Btn_Q1Next", "j_04_WhatOP1", "j_04_WhatOP2");
    pupil.choose("Q2_1", "j_04_WhatOP2", "Q2_Mark0");
    pupil.press("Q2_3", "j_04_WhatOP2/Title");
    pupil.until("Q2_Answer");
    pupil.choose("Btn_Q2Next", "j_04_WhatOP2", "j_04_CleanUP");

    for (const char* step : {"j_04_CleanUP", "j_05_ProSide", "j_05_LawSide", "j_05_Evidence", "j_06_First_Evi"})
        pupil.hear(step);
    // Marking and unmarking a statement offers no way on; a mark does.
    pupil.choose("S1_0", "j_06_fir_evi_op", "S1_Next");
    pupil.press("S1_0", "j_06_fir_evi_op/Title");
    driver.waitFor([&] { return !driver.find("S1_Next")->activeInHierarchy(); }, "Next hidden again");
    pupil.press("S1_3", "j_06_fir_evi_op/Title");
    pupil.choose("S1_Next", "j_06_fir_evi_op", "j_07_Second_Evi");
    pupil.hear("j_07_Second_Evi");
    pupil.choose("S2_1", "j_07_sec_evi_op", "S2_Next");
    pupil.choose("S2_Next", "j_07_sec_evi_op", "j_08_LastOP");
    EXPECT_EQ(civil(driver).selectOP1, (List<bool>{false, false, false, true}));
    EXPECT_EQ(civil(driver).selectOP2, (List<bool>{false, true, false, false}));
    pupil.hear("j_08_LastOP");
    EXPECT_EQ(driver.get<Text>("Chosen")->text(),
              "치료비가 많은 것은 크게 다쳤기 때문이다.\n승용차 왼쪽 앞바퀴에 보배가 부딪쳤다.\n");
    pupil.choose("Btn_ShowNext", "j_08_ShowEvi_Result", "j_08_Responsible");
    if (!responsible) return pupil.choose("j_08_Responsible_No", "j_08_Responsible", "j_09_Result");
    pupil.choose("j_08_Responsible_Yes", "j_08_Responsible", "j_08_Respo_Ratio");
    pupil.choose("Pct_" + toText(share), "j_08_Respo_Ratio", "j_08_Responsible2");
    if (!compensation) return pupil.choose("j_08_Responsible2_No", "j_08_Responsible2", "j_09_Result");
    pupil.choose("j_08_Responsible2_Yes", "j_08_Responsible2", "j_08_Respo_Ratio2");
    pupil.choose("Won_" + toText(amount), "j_08_Respo_Ratio2", "j_09_Result");
}

struct JudgeCase {
    bool responsible;
    int share;
    bool compensation;
    int amount;
    const char *heading, *percent, *money;
    int clip;
};

void judgeTheCase(bool byGaze, const JudgeCase& each) {
    Driver driver;
    Pupil pupil(driver, byGaze);
    playJudge(pupil, each.responsible, each.share, each.compensation, each.amount);
    pupil.until("Result_Box");
    EXPECT_EQ(driver.get<Text>("Result_Text")->text(), each.heading);
    EXPECT_EQ(driver.get<Text>("Result_Percent")->text(), each.percent);
    EXPECT_EQ(driver.get<Text>("Result_Money")->text(), each.money);
    const Ref<Civil_SoundManager> sound = driver.get<Civil_SoundManager>();
    pupil.press("Btn_ResultNext", "Result_LineBox");
    pupil.until("Result_Reading");
    EXPECT_EQ(heard(driver), sound->Civil_JudgeSide[each.clip]);
    EXPECT_TRUE(plays(driver, "Judge3", "Sitting Talking"));
    pupil.press("Btn_ResultNext", "Result_LineBox");
    pupil.until("j_10_RealResult");
    EXPECT_EQ(heard(driver), sound->Civil_JudgeSide[56]);
    pupil.backToTheRoles("j_10_RealResult");
    EXPECT_EQ(civil(driver).position, 0);
}

TEST(M210002061, TheJudgeDecidesAndHearsEachJudgment) {
    const JudgeCase cases[] = {
        {false, 0, false, 0, "피고의 책임이 없다고 판결함", "없음", "없음", 53},
        {true, 30, false, 0, "피고의 책임이 있지만\n 정신적 피해보상의 책임은 없다고\n 판결함", "30%", "없음", 55},
        {true, 70, true, 300, "피고의 책임도 있고\n 정신적 피해보상의 책임도 있다고\n 판결함", "70%", "300만원", 54},
    };
    for (const JudgeCase& each : cases) {
        SCOPED_TRACE(each.heading);
        judgeTheCase(false, each);
    }
}

TEST(M210002061, TheJudgePlaysInTheViewerByGaze) {
    judgeTheCase(true, {true, 50, true, 700, "피고의 책임도 있고\n 정신적 피해보상의 책임도 있다고\n 판결함", "50%",
                        "700만원", 54});
}

/// The plaintiff's counsel states the claim wrongly twice, then rightly, and hears the pleadings up to the choice of
/// the first witness's questioning.
void toTheFirstWitness(Pupil& pupil) {
    Driver& driver = pupil.driver;
    pupil.enter("Btn_RolePlaintiff");
    EXPECT_TRUE(civil(driver).opinion == (List<bool>{false, false, false}));
    pupil.hear("pr_01_Start");
    pupil.hear("pr_02_Opinion");
    // A criminal accusation and the defendant's own position are turned back; each leaves the choice.
    for (const char* wrong : {"Pr_Op0", "Pr_Op2"}) {
        pupil.choose(wrong, "pr_02_Choice_Opinion", "pr_02_Opinion");
        pupil.listen("pr_02_Opinion", 1);
        EXPECT_EQ(driver.get<Text>("pr_02_Opinion/DialogBox/Role/Text")->text(), "진행자");
        pupil.hear("pr_02_Opinion");
        pupil.until("pr_02_Choice_Opinion");
        EXPECT_FALSE(driver.find(wrong)->activeInHierarchy());
    }
    pupil.choose("Pr_Op1", "pr_02_Choice_Opinion", "pr_02_Opinion");
    pupil.hear("pr_02_Opinion");
    for (const char* step : {"pr_03_OP_Lawyer", "pr_04_CleanUp_OP", "pr_05_Evidence", "pr_06_First_Evidence"})
        pupil.hear(step);
}

/// ... and questions the witnesses as given.
void playPlaintiff(Pupil& pupil, int first, int second) {
    Driver& driver = pupil.driver;
    toTheFirstWitness(pupil);
    const String one = "pr_06_First_Evi_S0" + toText(first), two = "pr_07_Second_Evi_S0" + toText(second);
    pupil.choose("Pr_Wit1_" + toText(first), "pr_06_First_Evi_Choice", one);
    EXPECT_TRUE(plays(driver, "ChoiSunny", "Sit To Stand 0"));
    pupil.hear(one);
    pupil.hear("pr_07_Second_Evidence");
    pupil.choose("Pr_Wit2_" + toText(second), "pr_07_Second_Evi_Choice", two);
    pupil.hear(two);
    EXPECT_TRUE(plays(driver, "SimJi", "Stand To Sit"));
    pupil.hear("pr_08_LastOP");
}

/// A counsel's proof summary by presses, and the judgment.
void hearTheJudgment(Pupil& pupil, const String& proof, const String& result, const char* picture, const char* heading,
                     const char* text) {
    Driver& driver = pupil.driver;
    driver.waitFor([&] { return driver.find(proof)->activeInHierarchy(); }, proof);
    EXPECT_TRUE(driver.find(proof + "/Proven/" + picture)->active());
    pupil.press(proof + "/Btn_Next", proof + "/LineBox");
    pupil.until(proof + "/Proven");
    pupil.press(proof + "/Btn_Next", proof + "/LineBox");
    pupil.until(result);
    pupil.press(result + "/Btn_Next", result + "/LineBox");
    pupil.until(result + "/Reading");
    EXPECT_EQ(driver.get<Text>(result + "/Reading/Heading")->text(), heading);
    // Its lines, three of them at most, keep to their box between the gavel and the button.
    const Ref<Text> reading = driver.get<Text>(result + "/Reading/Heading");
    const Rect box = reading->uiRect().rect();
    for (const TextLayout::Line& line : reading->layout().lines()) {
        EXPECT_LE(line.top, box.y + box.height + 1) << "a line of the judgment rises over the gavel";
        EXPECT_GE(line.top - line.height, box.y - 1) << "a line of the judgment falls onto the button";
    }
    EXPECT_EQ(driver.get<Text>(result + "/LineBox/Dialog")->text(), text);
    pupil.press(result + "/Btn_Next", result + "/LineBox");
}

struct CounselCase {
    int first, second, result;
    const char* picture;
    const char* heading;
};

/// In the veterinarian's examination the picture beside a line shows what it tells: the plaintiff watching every
/// treatment in tears, and the leash that would have prevented the accident, where a receipt and a hospital building
/// stood beside them.
TEST(M210002061, TheVeterinariansPicturesShowWhatTheLinesTell) {
    for (const auto& [questioning, words, picture] : {std::tuple{1, "울면서 지켜보았습니다", "울면서 치료를 지켜본"},
                                                      std::tuple{2, "사고를 예방해야", "목줄을 했다면"}}) {
        Driver driver;
        Pupil pupil(driver, false);
        toTheFirstWitness(pupil);
        const String step = "pr_06_First_Evi_S0" + toText(questioning);
        pupil.choose("Pr_Wit1_" + toText(questioning), "pr_06_First_Evi_Choice", step);
        const Ref<DialogStep> dialog = driver.get<DialogStep>(step);
        while (!contains(dialog->dialog->text(), words)) {
            ASSERT_TRUE(dialog->node().activeInHierarchy()) << step << " never says " << words;
            pupil.press(step + "/Btn_Next", step + "/DialogBox");
        }
        ASSERT_TRUE(driver.isVisible(step + "/SubImg")) << words;
        EXPECT_TRUE(contains(dialog->subImg->sprite()->caption, picture))
            << words << " beside " << dialog->subImg->sprite()->caption;
    }
}

TEST(M210002061, ThePlaintiffsQuestioningsDecideTheJudgment) {
    const CounselCase cases[] = {
        {1, 1, 1, "Case1", "전적으로 피고의 책임이 있고\n 정신적 피해보상의 책임도 있다고 판결함"},
        {1, 2, 2, "Case2", "피고의 책임이 일부있고\n 정신적 피해보상의 책임도 있다고 판결함"},
        {2, 1, 3, "Case3", "전적으로 피고의 책임이 있고\n 정신적 피해보상의 책임은 없다고 판결함"},
        {2, 2, 4, "Case4", "피고의 책임이 일부 있고\n 정신적 피해보상의 책임은 없다고 판결함"},
    };
    for (const CounselCase& each : cases) {
        SCOPED_TRACE(each.heading);
        Driver driver;
        Pupil pupil(driver, false);
        playPlaintiff(pupil, each.first, each.second);
        const JudgmentRow& judgment = Course::named("CivilCourse_Plaintiff.json").judgments[each.result - 1];
        hearTheJudgment(pupil, "pr_08_Proof", "pr_09_Result", each.picture, each.heading, judgment.text.c_str());
        EXPECT_EQ(civil(driver).pr_result, each.result);
        EXPECT_EQ(heard(driver), driver.get<Civil_SoundManager>()->Civil_ProsecutorSide[88]);
        pupil.backToTheRoles("pr_10_RealResult");
    }
}

TEST(M210002061, TheProofSummaryMovesOnByItselfAndThePlaintiffPlaysByGaze) {
    Driver driver;
    Pupil pupil(driver, true);
    playPlaintiff(pupil, 1, 2);
    const Ref<Civil_SoundManager> sound = driver.get<Civil_SoundManager>();
    driver.waitFor([&] { return driver.find("pr_08_Proof/Proven/Case2")->active(); }, "the proof of (1, 2)");
    EXPECT_EQ(heard(driver), sound->Civil_ProsecutorSide[78]);
    pupil.until("pr_08_Proof/Proven", 60);
    EXPECT_EQ(heard(driver), sound->Civil_ProsecutorSide[80]);
    pupil.until("pr_09_Result", 60);
    EXPECT_EQ(heard(driver), sound->Civil_ProsecutorSide[83]);
    pupil.press("pr_09_Result/Btn_Next", "pr_09_Result/LineBox");
    pupil.until("pr_09_Result/Reading");
    EXPECT_EQ(heard(driver), sound->Civil_ProsecutorSide[85]);
    // The result button leaves at once, in silence.
    pupil.press("pr_09_Result/Reading/Btn_Result", "pr_09_Result/LineBox");
    pupil.until("pr_10_RealResult");
    EXPECT_FALSE(driver.get<AudioSource>("CivilVoice")->isPlaying());
    pupil.backToTheRoles("pr_10_RealResult");
}

/// The defendant's counsel admits the fault first and is turned back, then answers and questions as given.
void playDefendant(Pupil& pupil, int first, int second) {
    Driver& driver = pupil.driver;
    pupil.enter("Btn_RoleDefendant");
    for (const char* step : {"lw_01_Start", "lw_02_OP_Prosecutor", "lw_03_Opinion"}) pupil.hear(step);
    pupil.choose("Lw_Op0", "lw_03_Choice_OP", "lw_03_Opinion");
    pupil.hear("lw_03_Opinion");
    pupil.until("lw_03_Choice_OP");
    EXPECT_FALSE(driver.find("Lw_Op0")->activeInHierarchy());
    pupil.choose("Lw_Op1", "lw_03_Choice_OP", "lw_03_Opinion");
    pupil.hear("lw_03_Opinion");
    for (const char* step : {"lw_04_CleanUp_OP", "lw_05_Evidence", "lw_06_First_Evidence"}) pupil.hear(step);
    const String one = "lw_06_First_Evi_S0" + toText(first), two = "lw_07_Second_Evi_S0" + toText(second);
    pupil.choose("Lw_Wit1_" + toText(first), "lw_06_First_Evi_Choice", one);
    pupil.hear(one);
    pupil.hear("lw_07_Second_Evidence");
    pupil.choose("Lw_Wit2_" + toText(second), "lw_07_Second_Evi_Choice", two);
    pupil.hear(two);
    pupil.hear("lw_08_LastOP");
}

void defend(bool byGaze, const CounselCase& each) {
    Driver driver;
    Pupil pupil(driver, byGaze);
    playDefendant(pupil, each.first, each.second);
    const Course& course = Course::named("CivilCourse_Defendant.json");
    const JudgmentRow& judgment = course.judgments[each.result - 1];
    hearTheJudgment(pupil, "lw_09_proof", "lw_09_Result", each.picture, each.heading, judgment.text.c_str());
    EXPECT_EQ(civil(driver).lw_Result, each.result);
    EXPECT_EQ(heard(driver), driver.get<Civil_SoundManager>()->Civil_LawyerSide[85]);
    pupil.backToTheRoles("lw_10_RealResult");
}

TEST(M210002061, TheDefendantsQuestioningsDecideTheJudgment) {
    // Two pairs lead to the same judgment, each with a picture of its own.
    const CounselCase cases[] = {
        {1, 1, 3, "Case1",
         "피고의 책임이 없으므로\n 치료비와 정신적 피해보상에 대한 원고측의 주장을\n 기각한다고 판결함"},
        {1, 2, 1, "Case2", "피고의 책임이 일부 있고\n 정신적 피해보상의 책임도 있다고 판결함"},
        {2, 1, 3, "Case3",
         "피고의 책임이 없으므로\n 치료비와 정신적 피해보상에 대한 원고측의 주장을\n 기각한다고 판결함"},
        {2, 2, 2, "Case4", "피고의 책임이 일부 있으나\n 정신적 피해보상의 책임은 없다고 판결함"},
    };
    for (const CounselCase& each : cases) {
        SCOPED_TRACE(each.picture);
        defend(false, each);
    }
}

TEST(M210002061, TheDefendantPlaysInTheViewerByGaze) {
    defend(true, {2, 1, 3, "Case3",
                  "피고의 책임이 없으므로\n 치료비와 정신적 피해보상에 대한 원고측의 주장을\n 기각한다고 판결함"});
    EXPECT_TRUE(Stereo::enabled());
}

TEST(M210002061, TheMenusLeadBackAndTheTitleQuits) {
    Driver driver;
    Pupil pupil(driver, false);
    driver.launch("m210002061");
    pupil.choose("Btn_Start", "Intro", "Select");
    pupil.choose("Btn_Touch", "Select", "TitlePage");
    // The criminal court is reached, and leads back to the title.
    pupil.choose("Btn_Criminal", "TitlePage", "Cr_00");
    pupil.choose("Btn_CrCommonMenu", "Cr_00", "Cr_Title_Menu");
    pupil.choose("Cr_Title_Menu_Title", "Cr_Title_Menu", "TitlePage");
    EXPECT_FALSE(driver.find("CriminalCommon")->activeInHierarchy());
    pupil.choose("Btn_Civil", "TitlePage", "Civil_00");
    // Before the tutorial is left the common menu opens; afterwards that of the role last played, also after a reset.
    pupil.choose("Btn_CommonMenu", "Civil_00", "Common_Menu");
    pupil.choose("Common_Menu_Close", "Common_Menu", "Civil_00");
    pupil.choose("Btn_Civil00", "Civil_00", "Civil_01");
    pupil.choose("Btn_RoleJudge", "Civil_01", "Civil_02");
    pupil.choose("Btn_Civil02", "Civil_02", "Civil_03");
    pupil.choose("Btn_Civil03", "Civil_03", "First_Tutorial");
    pupil.choose("Btn_Tut1", "First_Tutorial", "Second_Tutorial");
    pupil.choose("Btn_GoPlay", "Second_Tutorial", "j_01");
    pupil.choose("j_01/Btn_Menu", "j_01/DialogBox", "Judge_Menu");
    pupil.choose("Judge_Menu_Title", "Judge_Menu", "TitlePage");
    EXPECT_FALSE(driver.find("j_01")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Judge_Menu")->activeInHierarchy());
    EXPECT_LT((driver.find("Player")->position() - driver.find("Title_Seat")->position()).length(), 0.01f);
    pupil.choose("Btn_Civil", "TitlePage", "Civil_00");
    pupil.choose("Btn_CommonMenu", "Civil_00", "Judge_Menu");
    pupil.choose("Judge_Menu_Role", "Judge_Menu", "Civil_00");
    pupil.choose("Btn_CommonMenu", "Civil_00", "Judge_Menu");
    pupil.choose("Judge_Menu_Title", "Judge_Menu", "TitlePage");
    pupil.choose("Btn_Intro", "TitlePage", "Intro");
    EXPECT_FALSE(driver.find("TitlePage")->activeInHierarchy());
    pupil.choose("Btn_Start", "Intro", "Select");
    pupil.choose("Btn_Touch", "Select", "TitlePage");
    driver.tap("Btn_Quit");
    driver.untilQuit();
}

/// The first generation's judge: the whole-trial file line by line, up to the deliberation.
void deliberate(Pupil& pupil) {
    Driver& driver = pupil.driver;
    pupil.enterTheFirstGeneration("Btn_F02Judge", "F_05");
    const Ref<DialogManager> dialog = driver.get<DialogManager>();
    const Ref<AudioSource> voice = driver.get<AudioSource>("CourtVoice");
    const auto pressUntil = [&](const char* screen) {
        while (!driver.find(screen)->activeInHierarchy()) {
            const String before = dialog->dialog->text();
            pupil.press("Btn_FNext", "F_05/Box");
            EXPECT_NE(dialog->dialog->text(), before);
            EXPECT_TRUE(voice->isPlaying() || driver.find(screen)->activeInHierarchy() || pupil.byGaze);
            ASSERT_LT(dialog->dialogIndex, 140);
        }
    };
    pressUntil("F_06");
    EXPECT_EQ(dialog->dialogIndex, 19);
    EXPECT_EQ(driver.get<Image>("F_05/SceneName")->sprite(), driver.get<CivilScene>()->sceneSprites[3]);
    // A wrong option is marked so and can be taken back; both right ones show the answer.
    pupil.press("F_Chk2", "F_06/Title");
    EXPECT_FALSE(driver.find("F_Name2")->activeInHierarchy());
    pupil.press("F_Chk1", "F_06/Title");
    pupil.press("F_Chk3", "F_06/Title");
    pupil.choose("Btn_FAnswer", "F_06", "F_Chk4");
    pupil.press("F_Chk2", "F_06/Title");
    pupil.press("F_Chk4", "F_06/Title");
    pupil.choose("Btn_FAnswer", "F_06", "F_05");
    pressUntil("F_07");
    EXPECT_EQ(dialog->dialogIndex, 79);
    EXPECT_FALSE(voice->isPlaying());
    pupil.press("F_S1", "F_07/Title");
    pupil.press("F_S3", "F_07/Title");
    pupil.choose("Btn_F07Next", "F_07", "F_05");
    pressUntil("F_07");
    EXPECT_EQ(dialog->dialogIndex, 118);
    pupil.press("F_S2", "F_07/Title");
    pupil.choose("Btn_F07Next", "F_07", "F_05");
    pressUntil("F_08");
    // The statements marked after each witness, in order.
    EXPECT_EQ(driver.get<Text>("F_Slot0")->text(), "보배는 사고로 다리가 부러져 수술을 받았다.");
    EXPECT_EQ(driver.get<Text>("F_Slot1")->text(), "보배와 비슷한 개의 값은 10만원 정도이다.");
    EXPECT_EQ(driver.get<Text>("F_Slot2")->text(), "원고와 보배는 꽤 멀리 떨어져 있었다.");
    EXPECT_EQ(driver.get<Text>("F_Slot3")->text(), "");
    pupil.choose("Btn_F08Next", "F_Obj00", "F_Obj01");
}

TEST(M210002061, TheFirstGenerationJudgeSentencesFromTheDecisions) {
    const struct {
        bool byGaze, compensation;
        int share, amount;
        const char *percent, *cash;
        int clip;
    } cases[] = {{false, true, 30, 50, "30 %", "50 만원", 52},
                 {false, false, 70, 0, "70 %", "없음", 53},
                 {true, true, 50, 100, "50 %", "100 만원", 52}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cash);
        Driver driver;
        Pupil pupil(driver, each.byGaze);
        deliberate(pupil);
        pupil.choose("F_Resp_Yes", "F_Obj01", "F_Obj02");
        pupil.choose("F_Pct_" + toText(each.share), "F_Obj02", "F_Obj03");
        if (each.compensation) {
            pupil.choose("F_Resp2_Yes", "F_Obj03", "F_Obj04");
            pupil.choose("F_Won_" + toText(each.amount), "F_Obj04", "F_09");
        } else {
            pupil.choose("F_Resp2_No", "F_Obj03", "F_09");
        }
        EXPECT_EQ(driver.get<Text>("F_Percent")->text(), each.percent);
        EXPECT_EQ(driver.get<Text>("F_Cash")->text(), each.cash);
        EXPECT_NE(driver.get<Text>("F_JLine")->text().find(each.percent), String::npos);
        EXPECT_EQ(driver.get<AudioSource>("CourtVoice")->clip(), driver.get<SoundManager>()->c_JudgeSide[each.clip]);
        EXPECT_EQ(driver.find("F_JBG")->active(), !each.compensation);
        pupil.choose("Btn_FJNext", "F_09", "F_10");
        pupil.choose("Btn_FAgain", "F_10", "F_01");
        EXPECT_EQ(driver.get<DialogManager>()->dialogIndex, 0);
    }
}

TEST(M210002061, TheFirstGenerationJudgeFindingNoFaultReadsOnToTheEnd) {
    Driver driver;
    Pupil pupil(driver, false);
    deliberate(pupil);
    pupil.choose("F_Resp_No", "F_Obj01", "F_05");
    const Ref<DialogManager> dialog = driver.get<DialogManager>();
    EXPECT_EQ(dialog->dialogIndex, 131);
    pupil.press("Btn_FNext", "F_05/Box");
    EXPECT_FALSE(driver.find("F_05/Btn_FResult")->activeInHierarchy());
    pupil.press("Btn_FNext", "F_05/Box");
    EXPECT_EQ(dialog->dialogIndex, 133);
    EXPECT_TRUE(driver.find("F_05/Btn_FResult")->activeInHierarchy());
    pupil.choose("F_05/Btn_FResult", "F_05", "F_05/RealImg");
    pupil.choose("Btn_FRealClose", "F_05/RealImg", "F_05/Box");
    pupil.press("Btn_FNext", "F_05/Box");
    pupil.until("F_10");
    // The last line plays the closing clip whatever the count of lines before it.
    EXPECT_EQ(dialog->judgeIndex, 51);
    pupil.choose("Btn_FTitle", "F_10", "TitlePage");
}

TEST(M210002061, ChoosingTheScreenAfterTheViewerLeavesTheViewer) {
    Driver driver;
    Pupil pupil(driver, false);
    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap("Btn_VR");
    pupil.until("TitlePage");
    EXPECT_TRUE(Stereo::enabled());
    pupil.choose("Btn_Intro", "TitlePage", "Intro");
    pupil.choose("Btn_Start", "Intro", "Select");
    driver.tap("Btn_Touch");
    EXPECT_FALSE(Stereo::enabled());
    // The court's pages, sized for the screen, fit it.
    pupil.choose("Btn_Civil", "TitlePage", "Civil_00");
    pupil.choose("Btn_Civil00", "Civil_00", "Civil_01");
}

TEST(M210002061, TheFirstGenerationPlaintiffWritesTheComplaintAndQuestionsBothWitnesses) {
    const struct {
        int first, second, result, pictures;
        const char* answer;
    } cases[] = {{1, 2, 2, 3, "피고의 책임이 일부 있고 정신적 피해보상의 책임도 있다고 판결함."},
                 {2, 1, 3, 2, "전적으로 피고의 책임이 있고 정신적 피해보상의 책임은 없다고 판결함."}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        Driver driver;
        Pupil pupil(driver, false);
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap("Btn_Touch");
        pupil.choose("Btn_FirstCivil", "TitlePage", "F_01");
        pupil.choose("Btn_F01", "F_01", "F_02");
        pupil.choose("Btn_F02Plaintiff", "F_02", "F_03");
        // The role's description is heard on its page.
        pupil.press("Btn_F03Listen", "F_03/Title");
        EXPECT_EQ(driver.get<AudioSource>("CourtVoice")->clip(), driver.get<SoundManager>()->commonClip[2]);
        pupil.choose("Btn_F03", "F_03", "F_04");
        pupil.choose("Btn_F04", "F_04", "F_Tutorial");
        pupil.choose("Btn_FGo", "F_Tutorial", "F2_05");
        const auto next = [&](const char* until) {
            while (!driver.find(until)->activeInHierarchy()) pupil.press("F2_05/Btn_F2Next", "F2_05/Box");
        };
        next("F2_06");
        // The two wrong statements are explained and withdrawn, and the right one leads back.
        for (const char* wrong : {"F2_Opt0", "F2_Opt2"}) {
            pupil.press(wrong, "F2_06/Title");
            pupil.press("Btn_F2Pleading", "F2_06/Title");
            EXPECT_EQ(driver.get<Text>("F2_Speaker")->text(), "선생님");
            EXPECT_FALSE(driver.find(wrong)->activeInHierarchy());
        }
        pupil.press("F2_Opt1", "F2_06/Title");
        for (int line = 0; line < 3; ++line) pupil.press("Btn_F2Pleading", "F2_06/Title");
        EXPECT_FALSE(driver.find("F2_06")->activeInHierarchy());
        for (const int variant : {each.first, each.second}) {
            next("F2_07");
            pupil.press("F2_W" + toText(variant - 1), "F2_Choice/Title");
            pupil.choose("Btn_F2ChoiceNext", "F2_Choice", "F2_Dialog");
            while (driver.find("F2_07")->activeInHierarchy()) pupil.press("Btn_F2WitNext", "F2_Dialog/Box");
        }
        EXPECT_EQ(driver.get<Role2_Scene07>()->witness_select, (List<int>{each.first, each.second}));
        next("F2_08");
        EXPECT_EQ(driver.get<Proof>()->result, each.result);
        int shown = 0;
        for (const char* picture : {"F2_Proof0", "F2_Proof1", "F2_Proof2"}) shown += driver.find(picture)->active();
        EXPECT_EQ(shown, each.pictures);
        pupil.press("Btn_F2Proof", "F2_08/Title");
        pupil.choose("Btn_F2Proof", "F2_08", "F2_09");
        pupil.press("Btn_F2Judge", "F2_09/Title");
        EXPECT_EQ(driver.get<Text>("F2_Answer/Text")->text(), each.answer);
        EXPECT_EQ(driver.get<AudioSource>("CourtVoice")->clip(), driver.get<SoundManager>()->c_result[each.result]);
        pupil.choose("Btn_F2Judge", "F2_09", "F2_10");
        pupil.choose("Btn_F2Again", "F2_10", "F_01");
    }
}

TEST(M210002061, TheFirstGenerationDefendantAnswersAndQuestionsBothWitnesses) {
    const struct {
        bool byGaze;
        int first, second, result, pictures;
        const char* answer;
    } cases[] = {{false, 1, 1, 6, 1,
                  "피고의 책임이 없으므로 치료비와 정신적 피해보상에 대한 원고측의 주장을 기각한다고 판결함."},
                 {true, 2, 2, 9, 3, "피고의 책임이 일부 있고 정신적 피해보상의 책임도 있다고 판결함."}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        Driver driver;
        Pupil pupil(driver, each.byGaze);
        pupil.enterTheFirstGeneration("Btn_F02Defendant", "F3_05");
        const Ref<DialogManager> dialog = driver.get<DialogManager>();
        const auto next = [&](const char* until) {
            while (!driver.find(until)->activeInHierarchy()) {
                pupil.press("F3_05/Btn_F3Next", "F3_05/Box");
                ASSERT_LT(dialog->dialogIndex, 41);
            }
        };
        next("F3_06");
        // Admitting the defendant's fault is turned back, and the option is withdrawn.
        pupil.press("F3_Opt0", "F3_06/Title");
        pupil.press("Btn_F3Pleading", "F3_06/Title");
        EXPECT_EQ(driver.get<Text>("F3_Speaker")->text(), "선생님");
        EXPECT_FALSE(driver.find("F3_Opt0")->activeInHierarchy());
        pupil.press("F3_Opt1", "F3_06/Title");
        for (int line = 0; line < 3; ++line) pupil.press("Btn_F3Pleading", "F3_06/Title");
        EXPECT_FALSE(driver.find("F3_06")->activeInHierarchy());
        for (const int variant : {each.first, each.second}) {
            next("F3_07");
            pupil.press("F3_W" + toText(variant - 1), "F3_Choice/Title");
            pupil.choose("Btn_F3ChoiceNext", "F3_Choice", "F3_Dialog");
            while (driver.find("F3_07")->activeInHierarchy()) pupil.press("Btn_F3WitNext", "F3_Dialog/Box");
        }
        next("F3_08");
        EXPECT_EQ(driver.get<Proof>("F3_08")->result, each.result);
        int shown = 0;
        for (const char* picture : {"F3_Proof0", "F3_Proof1", "F3_Proof2"}) shown += driver.find(picture)->active();
        EXPECT_EQ(shown, each.pictures);
        pupil.press("Btn_F3Proof", "F3_08/Title");
        pupil.choose("Btn_F3Proof", "F3_08", "F3_09");
        pupil.press("Btn_F3Judge", "F3_09/Title");
        EXPECT_EQ(driver.get<Text>("F3_Answer/Text")->text(), each.answer);
        pupil.choose("Btn_F3Judge", "F3_09", "F3_10");
        pupil.choose("Btn_F3Again", "F3_10", "F_01");
    }
}

}  // namespace
/// The tip opened on the trial's first page stands clear of the page, on every shape of screen, and goes with it: the
/// role page that follows shows whole, not under the tip.
TEST(M210002061, TheFirstPagesTipStandsClearOfThePageAndClosesWithIt) {
    onEachScreen({{1280, 720}, {1024, 600}, {1600, 1200}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        Pupil pupil(driver, false);
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap("Btn_Touch");
        pupil.choose("Btn_FirstCivil", "TitlePage", "F_01");
        driver.tap("Btn_F01Tip");
        driver.until("F_TipImg");
        driver.tap("F_TipImg");
        EXPECT_FALSE(driver.isVisible("F_TipImg")) << "a touch closes it";
        driver.tap("Btn_F01Tip");
        driver.until("F_TipImg");
        pupil.choose("Btn_F01", "F_01", "F_02");
        driver.until("Btn_F02Judge");
        EXPECT_FALSE(driver.isVisible("F_TipImg"));
    });
}

TEST(M210002061, TheHelpTipOfACounselsCourtKeepsClearOfItsButtonToHearAgain) {
    Driver driver;
    Pupil pupil(driver, false);
    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap("Btn_Touch");
    pupil.choose("Btn_FirstCivil", "TitlePage", "F_01");
    pupil.choose("Btn_F01", "F_01", "F_02");
    pupil.choose("Btn_F02Plaintiff", "F_02", "F_03");
    pupil.choose("Btn_F03", "F_03", "F_04");
    pupil.choose("Btn_F04", "F_04", "F_Tutorial");
    pupil.choose("Btn_FGo", "F_Tutorial", "F2_05");
    driver.tap("F2_05/Btn_FTip");
    driver.until("F2_05/TipImgJudge");
    EXPECT_TRUE(driver.isVisible("Btn_FAgain2"));
    driver.tap("F2_05/TipImgJudge");
    EXPECT_FALSE(driver.isVisible("F2_05/TipImgJudge"));
}

/// In the viewer of a small tablet, whose eyes are the narrowest, the screens are narrower and taller than on the
/// screen: every page, step, menu and tip of both courts and of the first-generation court, shown in turn, keeps its
/// texts and buttons within the screens and its panel, and its panel clear of the buttons in the screens' corners, and
/// its letters, the dialogue boxes' first lines too, read. They stood 10 px high on pages 1600 wide, and a long line in
/// a dialogue box shrank to 6 px. On the screen each does so too.
class M210002061Viewing : public testing::TestWithParam<bool> {};

TEST_P(M210002061Viewing, EveryPageFitsTheScreensAndReadsOnASmallTablet) {
    const bool inTheViewer = GetParam();
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Never;  // what it judges is seen below
    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap(inTheViewer ? "Btn_VR" : "Btn_Touch");
    driver.wait(1);
    const Ref<Node> screens = driver.find("Screens");
    for (Ref<Node> child : screens->children()) child->hide();
    // Everything that is switched on by itself and holds a text.
    List<Ref<Node>> pages;
    for (Ref<Text> text : screens->getAllInChildren<Text>(Inactive::Include)) {
        for (Ref<Node> at = text->node(); at && at != screens; at = at->parent()) {
            if (!at->active() && !pages.contains(at)) pages.add(at);
        }
    }
    EXPECT_GT(pages.size(), 150u);
    // Where it lies on the screens, in their units.
    const auto onScreens = [&](Node& node) {
        Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
        for (const Vec3& corner : UiRect::of(node).worldCorners()) {
            const Vec3 at = screens->toLocalPoint(corner);
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
        return Rect::between(low, high);
    };
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x - 1 && inner.max().x <= outer.max().x + 1 && inner.y >= outer.y - 1 &&
               inner.max().y <= outer.max().y + 1;
    };
    const Rect whole = onScreens(*screens);
    EXPECT_EQ(whole.width <= whole.height, inTheViewer);
    for (const Ref<Node>& page : pages) {
        SCOPED_TRACE(page->path());
        List<Ref<Node>> shown;
        for (Ref<Node> at = page; at && at != screens; at = at->parent()) {
            if (!at->active()) at->show(), shown.add(at);
        }
        driver.step();
        const std::optional<Rect> panel = page->get<Image>() ? std::optional(onScreens(*page)) : std::nullopt;
        for (Ref<Text> text : page->getAllInChildren<Text>()) {
            if (trim(text->text()).empty() || !Sight::isVisible(text->node())) continue;
            EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
            const Ref<Button> button = text->node().getInParent<Button>();
            const Rect area = onScreens(button ? button->node() : text->node());
            EXPECT_TRUE(inside(whole, area)) << text->node().path() << " runs past the screens";
            if (panel) EXPECT_TRUE(inside(*panel, area)) << text->node().path() << " runs past its page";
        }
        // Nor does its panel, or a panel on the dim that it is, reach under a button beside it that stays, as the menu
        // button in a corner of the screens.
        List<Ref<Node>> panels;
        if (!page->get<Button>()) panels.add(page);
        for (Ref<ColumnLayout> column : page->getAllInChildren<ColumnLayout>())
            if (column->node().get<Image>() && !column->node().get<Button>()) panels.add(column->node());
        for (const Ref<Node>& each : panels) {
            const Rect card = onScreens(*each);
            if (!each->get<Image>() || card.width >= whole.width - 1) continue;  // a dim over all of the screens
            for (Ref<Node> at = page; at != screens; at = at->parent()) {
                for (Ref<Node> beside : at->parent()->children()) {
                    if (beside == at || !beside->get<Button>() || !Sight::isVisible(*beside)) continue;
                    const Rect both = card.intersection(onScreens(*beside));
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << beside->path() << " lies over " << each->path();
                }
            }
        }
        for (const Ref<Node>& each : shown) each->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, M210002061Viewing, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

/// In the viewer, from a small tablet to 21:9, the courts' title page and the courts' menus rest above the line of
/// sight: the dwell of a head at rest chooses none of their buttons, where the middle of the title page's lower row,
/// the way back to the first page, and each menu's way back to the title lay on the middle of each eye.
TEST(M210002061, TheTitlePageAndTheMenusInTheViewerKeepTheirButtonsOffTheRestingLineOfSight) {
    onEachScreen({{1024, 600}, {1366, 1024}, {2560, 1080}}, [](Driver& driver, int, int) {
        const auto atRest = [&](const String& page) {
            driver.waitFor([&] { return driver.find(page)->activeInHierarchy(); }, page);
            driver.turn(-Motion::yaw(), -Motion::pitch());
            driver.wait(2);
            EXPECT_EQ(onEyeMiddles(*driver.find(page)), List<String>{}) << page;
        };
        const auto choose = [&](const String& button, const String& next) {
            driver.gaze(button);
            driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next, 10);
        };
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap("Btn_VR");
        atRest("TitlePage");
        choose("Btn_Civil", "Civil_00");
        choose("Btn_CommonMenu", "Common_Menu");
        atRest("Common_Menu");
        choose("Common_Menu_Title", "TitlePage");
        choose("Btn_Criminal", "Cr_00");
        choose("Btn_CrCommonMenu", "Cr_Title_Menu");
        atRest("Cr_Title_Menu");
    });
}

/// From 4:3 to 21:9 every page of a court's opening lies clear of the menu button in the top right corner, the case's
/// details too, which open over the criminal court's first page.
class M210002061OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M210002061OnEachScreen, TheOpeningPagesKeepClearOfTheMenuButton) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    Pupil pupil(driver, false);
    driver.checksScreen = Driver::ScreenChecks::Never;  // what it judges is seen below
    const auto clear = [&](const char* page, const char* menu) {
        const Rect both = Sight::screenArea(*driver.find(page))->intersection(*Sight::screenArea(*driver.find(menu)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << page << " meets " << menu;
    };
    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap("Btn_Touch");
    pupil.choose("Btn_Civil", "TitlePage", "Civil_00");
    clear("Civil_00", "Btn_CommonMenu");
    pupil.choose("Btn_Civil00", "Civil_00", "Civil_01");
    clear("Civil_01", "Btn_CommonMenu");
    pupil.choose("Btn_RoleJudge", "Civil_01", "Civil_02");
    clear("Civil_02", "Btn_CommonMenu");
    pupil.choose("Btn_Civil02", "Civil_02", "Civil_03");
    clear("Civil_03", "Btn_CommonMenu");
    pupil.choose("Btn_Civil03", "Civil_03", "First_Tutorial");
    clear("First_Tutorial", "Btn_CommonMenu");
    pupil.choose("Btn_Tut1", "First_Tutorial", "Second_Tutorial");
    clear("Second_Tutorial", "Btn_CommonMenu");

    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap("Btn_Touch");
    pupil.choose("Btn_Criminal", "TitlePage", "Cr_00");
    clear("Cr_00", "Btn_CrCommonMenu");
    pupil.choose("Btn_CrCase", "Cr_00", "Cr_CasePage");
    clear("Cr_CasePage", "Btn_CrCommonMenu");
    pupil.choose("Btn_CrCaseClose", "Cr_CasePage", "Btn_Cr00");
    pupil.choose("Btn_Cr00", "Cr_00", "Cr_01");
    clear("Cr_01", "Btn_CrCommonMenu");
    pupil.choose("Btn_CrRoleJudge", "Cr_01", "Cr_02");
    clear("Cr_02", "Btn_CrCommonMenu");
    pupil.choose("Btn_Cr02", "Cr_02", "Cr_03");
    clear("Cr_03", "Btn_CrCommonMenu");
    pupil.choose("Btn_Cr03", "Cr_03", "Cr_First_Tutorial");
    clear("Cr_First_Tutorial", "Btn_CrCommonMenu");
    pupil.choose("Btn_CrTut1", "Cr_First_Tutorial", "Cr_Second_Tutorial");
    clear("Cr_Second_Tutorial", "Btn_CrCommonMenu");
}

/// The first-generation court's button to hear a line again stands below the menu button, clear of the picture that
/// a step puts at the top, and the judgment's real verdict lies clear of the menu button.
TEST_P(M210002061OnEachScreen, TheButtonsInTheTopRightCornerKeepClearOfThePicturesAtTheTop) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("m210002061");
    driver.tap("Btn_Start");
    driver.tap("Btn_Touch");
    struct Corner {
        const char* step;
        const char* picture;
        std::vector<const char*> buttons;
    };
    for (const Corner& each : {Corner{"F2_05", "F2_05/InsertImg", {"F2_05/Btn_FAgain2", "F2_05/Btn_FMenu"}},
                               Corner{"F3_05", "F3_05/InsertImg", {"F3_05/Btn_FAgain3", "F3_05/Btn_FMenu"}},
                               Corner{"S_10_Result", "Vr_Real", {"S_10_Result/Btn_VrMenu"}}}) {
        driver.find(each.step)->show();
        driver.find(each.picture)->show();
        driver.step();
        const Rect picture = *Sight::screenArea(*driver.find(each.picture));
        for (const char* button : each.buttons) {
            const Rect both = picture.intersection(*Sight::screenArea(*driver.find(button)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << each.picture << " meets " << button;
        }
        driver.find(each.step)->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M210002061OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

/// In the viewer, from the place where the pupil enters each court and from each seat of its roles, wherever the head
/// turns the eye meets the court's floor, walls or ceiling: it saw past the end of the one wall behind the bench the
/// open sky and the horizon, and from the civil court the other court's figures far off. From the counsel's seats the
/// emblem over the bench bears the scales of justice, where it was a plain gold disc.
TEST(M210002061, EachCourtIsARoomClosedRoundThePupil) {
    struct Seat {
        const char* court;  // the page's button on the title page
        const char* room;
        const char* choose;  // the opening page's way to the choice of role
        const char* role;
    };
    for (const Seat& seat : {Seat{"Btn_Civil", "CivilRoom", "Btn_Civil00", "Btn_RoleJudge"},
                             Seat{"Btn_Civil", "CivilRoom", "Btn_Civil00", "Btn_RolePlaintiff"},
                             Seat{"Btn_Civil", "CivilRoom", "Btn_Civil00", "Btn_RoleDefendant"},
                             Seat{"Btn_Criminal", "CriminalRoom", "Btn_Cr00", "Btn_CrRoleJudge"},
                             Seat{"Btn_Criminal", "CriminalRoom", "Btn_Cr00", "Btn_CrRoleProsecutor"},
                             Seat{"Btn_Criminal", "CriminalRoom", "Btn_Cr00", "Btn_CrRoleLawyer"}}) {
        Driver driver;
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap("Btn_VR");
        const auto choose = [&](const char* button) {
            driver.gaze(button);
            driver.waitFor([&] { return !driver.isVisible(button); }, button, 10);
            driver.wait(1);
        };
        // Whether the eye, turned every way, meets something of the room.
        const auto lookRound = [&](const String& where) {
            List<Bounds> room;
            for (Ref<Renderer> shape : driver.find(seat.room)->getAllInChildren<Renderer>()) room.add(shape->bounds());
            ASSERT_FALSE(room.empty());
            const Ref<Node> eye = driver.find("VRCam");
            for (const float pitch : {-40.0f, -10.0f, 20.0f, 50.0f}) {
                driver.turn(0, pitch - Motion::pitch());
                for (int step = 0; step < 12; ++step) {
                    const Ray ray(eye->position(), eye->forward());
                    EXPECT_TRUE(room.any([&](const Bounds& shape) { return bool(shape.raycast(ray)); }))
                        << where << ": looking " << Motion::yaw() << " degrees right of north and " << Motion::pitch()
                        << " up, the eye sees past " << seat.room;
                    driver.turn(30, 0);
                }
            }
            driver.turn(-Motion::yaw(), -Motion::pitch());
            driver.wait(1);
        };
        choose(seat.court);
        lookRound(String(seat.court) + "'s first page");
        choose(seat.choose);
        choose(seat.role);
        if (!contains(seat.role, "Judge")) {
            const String room = seat.room, court = room.substr(0, room.size() - 4);
            const std::optional<Rect> emblem = Sight::screenArea(*driver.find(court + "Emblem"));
            ASSERT_TRUE(emblem) << seat.role;
            for (const char* part : {"ScalesBeam", "ScalesPost", "ScalesLeftPan", "ScalesRightPan"}) {
                const std::optional<Rect> drawn = Sight::screenArea(*driver.find(court + "Scales/" + part));
                ASSERT_TRUE(drawn) << seat.role << ": " << part;
                EXPECT_TRUE(emblem->intersection(*drawn) == *drawn) << seat.role << ": " << part << " off the emblem";
            }
        }
        lookRound(seat.role);
    }
}

/// The catalogue draws the court as the pupil enters it and a witness questioned beside the dog's photo, whole inside
/// the card with their words on its tag, where the scales stood for the court and a dog's face for the questioning.
TEST(M210002061, TheCatalogueDrawsTheCourtAndTheQuestioningOfAWitness) {
    Driver driver;
    expectDrawnPreviews(driver, "m210002061", 4, {{0, "법정에 들어가기"}, {2, "보배 사건의 증인 신문"}});
}

}  // namespace vq::app::m210002061
