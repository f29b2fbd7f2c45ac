#include <gtest/gtest.h>

#include "lessons/m21/m210002061/criminal_court.h"
#include "tools/drive/driver.h"

namespace vq::app::m210002061 {
namespace {

/// A pupil in the criminal court: presses by touch, or by a gaze held on the button that then looks away.
class Juror {
public:
    Juror(Driver& driver, bool byGaze) : driver(driver), byGaze(byGaze) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        // In the viewer, on a small tablet's screen, whose eyes are the narrowest, the letters read.
        if (byGaze) small.emplace(1024, 600);
        driver.checksLetterSizes = byGaze;
    }

    Driver& driver;
    bool byGaze;
    std::optional<ScreenSize> small;

    /// `still`: after the dwell the gaze rests where the button was for 6 s, and nothing may be chosen meanwhile.
    /// `pressed` runs as soon as the press is made.
    void press(const String& button, bool still = false, const std::function<void()>& pressed = {}) {
        const Ref<Node> node = driver.find(button);
        driver.waitFor([&] { return node->activeInHierarchy(); }, button);
        if (!byGaze) {
            driver.tap(node);
            if (pressed) pressed();
            return;
        }
        const int64_t before = GazeOnset::choices();
        driver.gaze(node);
        driver.waitFor([&] { return GazeOnset::choices() > before; }, "a dwell on " + button, 10);
        if (pressed) pressed();
        if (still) driver.holdStill(6);
        driver.turn(0, 12);
    }

    void choose(const String& button, const String& next) {
        press(button, true);
        driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next);
    }

    Criminal_SoundManager& sound() { return *driver.get<Criminal_SoundManager>(); }
    CrimialScene& court() { return *driver.get<CrimialScene>(); }
    Shared<AudioClip> heard() { return driver.get<AudioSource>("CriminalVoice")->clip(); }
    bool plays(const char* figure, const char* state) {
        return driver.get<Animator>(String("CriminalCast/") + figure)->state().isName(state);
    }

    Shared<AudioClip> clipOf(const CourseLine& line, const String& clips) {
        const String& list = line.list.empty() ? clips : line.list;
        if (list == "new") return sound().New_Criminal_Clip[line.clip];
        if (list == "prosecutor") return sound().Criminal_ProsecutorSide[line.clip];
        if (list == "lawyer") return sound().Criminal_LawyerSide[line.clip];
        return sound().Criminal_JudgeSide[line.clip];
    }

    const List<DialogLine>& side(const String& name) {
        const Criminal_Json& files = *driver.get<Criminal_Json>();
        if (name == "prosecutor") return files.Get_Criminal_ProsecutorSide_Dialog().Prosecutor;
        if (name == "lawyer") return files.Get_Criminal_LawyerSide_Dialog().Lawyer;
        return files.Get_Criminal_JudgeSide_Dialog().Judge;
    }

    /// Says every line of a step, checking each one's voice (after its delay), speaker and text, and that it hands on.
    void hear(const String& step) {
        const Ref<DialogStep> dialog = driver.get<DialogStep>(step);
        driver.waitFor([&] { return dialog->node().activeInHierarchy(); }, step);
        const List<CourseLine>& lines = dialog->table().lines;
        const Course& course = Course::named(dialog->course);
        const List<DialogLine>& file = side(course.side);
        while (dialog->node().activeInHierarchy()) {
            const CourseLine& line = lines[dialog->dialogIndex - 1];
            SCOPED_TRACE(step + " line " + toText(dialog->dialogIndex - 1));
            driver.waitFor([&] { return heard() == clipOf(line, course.clips); }, "the line's voice", line.delay + 2);
            EXPECT_FALSE(trim(dialog->role->text()).empty());
            EXPECT_EQ(dialog->dialog->text(), line.line >= 0 ? file[line.line].TEXT : line.text);
            // The last press opens the next step: a gaze resting there chooses nothing.
            press(step + "/Btn_Next", dialog->dialogIndex >= lines.size());
        }
    }

    /// Ticks statements of a check panel, and leaves it; the balance and the marker move together.
    void weigh(const String& step, int panel, std::initializer_list<int> ticks, float expected) {
        driver.waitFor([&] { return driver.find(step)->activeInHierarchy(); }, step);
        EXPECT_EQ(heard(), sound().Criminal_JudgeSide[driver.get<EvidenceCheck>(step)->clip]);
        const String prefix = "Ck" + toText(panel);
        for (const int each : ticks) press(prefix + "_" + toText(each));
        EXPECT_NEAR(court().ratio, expected, 1e-4f);
        EXPECT_NEAR(driver.find(prefix + "_Marker")->localPosition().x, expected, 1e-4f);
        press("Btn_" + prefix + "_Quit", true);
    }

    /// From the title to the tutorial's last page, the seat chosen.
    void tutorial(const char* seat = "Btn_CrRoleJudge", int number = 0) {
        driver.launch("m210002061");
        driver.tap("Btn_Start");
        driver.tap(byGaze ? "Btn_VR" : "Btn_Touch");
        driver.until("TitlePage");
        if (byGaze) driver.holdStill(6);
        choose("Btn_Criminal", "Cr_00");
        EXPECT_EQ(heard(), sound().Common_Audio[0]);
        // The case's details hold the way on until they are closed.
        choose("Btn_CrCase", "Cr_TipImg00");
        EXPECT_FALSE(driver.get<Button>("Btn_Cr00")->interactable);
        choose("Btn_CrCaseClose", "Btn_Cr00");
        EXPECT_TRUE(driver.get<Button>("Btn_Cr00")->interactable);
        choose("Btn_Cr00", "Cr_01");
        EXPECT_EQ(heard(), sound().Common_Audio[5]);
        choose(seat, "Cr_02");
        EXPECT_EQ(court().Role_Number, number);
        choose("Btn_Cr02", "Cr_03");
        EXPECT_EQ(heard(), sound().Common_Audio[number + 1]);
        choose("Btn_Cr03", "Cr_First_Tutorial");
        choose("Btn_CrTut1", "Cr_Second_Tutorial");
    }

    /// From the title to the first step of a seat.
    void enter(const char* seat = "Btn_CrRoleJudge", int number = 0, const char* first = "S_01_Start") {
        tutorial(seat, number);
        choose("Btn_CrGoPlay", first);
        EXPECT_FALSE(driver.find("CriminalCommon")->activeInHierarchy());
        EXPECT_EQ(court().tutorial_num, 1);
        EXPECT_TRUE(court().bDialog);
    }
};

/// The judge's seat from the role choice to the verdict given, the real result and back to the choice of role.
void judge(bool byGaze, int verdict) {
    Driver driver;
    Juror pupil(driver, byGaze);
    pupil.enter();
    pupil.hear("S_01_Start");
    // The charge: its voice comes after 2 s, its second picture after 13.5 s.
    pupil.driver.waitFor([&] { return pupil.heard() == pupil.sound().Criminal_JudgeSide[1]; }, "the charge", 3);
    EXPECT_EQ(driver.get<Image>("S_02_Prosecutor_1/SubImg")->sprite(), pupil.court().Criminal_Insert_Sprites[0]);
    driver.wait(12);
    const Shared<Texture> alley = driver.get<Image>("S_02_Prosecutor_1/SubImg")->sprite();
    EXPECT_EQ(alley, pupil.court().Criminal_Insert_Sprites[1]);
    // The alley in front of the laundry is drawn, where a map of the world stood for it.
    EXPECT_EQ(alley->emoji, "");
    EXPECT_FALSE(alley->draw.empty());
    // The dialogue box hidden on one step stays hidden on the next.
    pupil.press("S_02_Prosecutor_1/DialogBtn");
    EXPECT_FALSE(driver.find("S_02_Prosecutor_1/DialogBox")->activeInHierarchy());
    pupil.press("S_02_Prosecutor_1/Btn_Next");
    driver.waitFor([&] { return driver.find("S_03_Laywer_1")->activeInHierarchy(); }, "the defence's answer");
    EXPECT_FALSE(driver.find("S_03_Laywer_1/DialogBox")->activeInHierarchy());
    pupil.press("S_03_Laywer_1/DialogBtn");
    pupil.hear("S_03_Laywer_1");
    pupil.hear("S_04_Evidence");
    EXPECT_TRUE(pupil.plays("HaiYan", "Sitting Idle (1)_2"));
    pupil.hear("S_05_First_Evidence");
    pupil.weigh("S_05_First_Evi_Judge", 1, {0, 1, 4, 2, 2}, 1.8f);
    pupil.hear("S_06_Second_Evidence");
    pupil.weigh("S_06_Second_Evi_Judge", 2, {1, 2}, 0.6f);
    pupil.hear("S_07_Third_Evidence");
    pupil.weigh("S_07_Third_Evi_Judge", 3, {2}, 1.2f);
    pupil.hear("S_08_Fourth_Evidence");
    EXPECT_TRUE(pupil.plays("Prosecutor", "Sitting Idle (1)"));
    pupil.weigh("S_08_Fourth_Evi_Judge", 4, {}, 1.2f);
    pupil.hear("S_09_LastOpinion");
    // One answer a page; the page moves on by itself.
    pupil.press("Pv1_1", true, [&] {
        EXPECT_FALSE(driver.get<Button>("Pv1_0")->interactable);
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_JudgeSide[76]);
    });
    driver.waitFor([&] { return driver.find("S_09_Prev_Result02")->activeInHierarchy(); }, "the second page", 5);
    pupil.press("Pv2_1", true, [&] { EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_JudgeSide[78]); });
    driver.waitFor([&] { return driver.find("S_09_Your_Opinion")->activeInHierarchy(); }, "the balance", 7);
    EXPECT_EQ(driver.get<Text>("Op_Point")->text(), "1.2");
    EXPECT_NEAR(driver.find("Op_Marker")->localPosition().x, 1.2f, 1e-4f);
    pupil.choose("Btn_OpNext", "S_09_Choice_Opinion");
    pupil.choose(verdict == 1 ? "Btn_Guilty" : "Btn_NotGuilty", "S_10_Result");
    EXPECT_EQ(pupil.heard(), pupil.sound().New_Criminal_Clip[12]);
    // Guilty takes two lines, not guilty one, before the end buttons.
    const DialogFile& file = driver.get<Criminal_Json>()->Get_Criminal_JudgeSide_Dialog();
    for (const int line : verdict == 1 ? List<int>{83, 84} : List<int>{85}) {
        EXPECT_TRUE(driver.find("Btn_VrNext")->activeInHierarchy());
        pupil.press("Btn_VrNext");
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_JudgeSide[line]);
        EXPECT_EQ(driver.get<Text>("Vr_Line")->text(), file.Judge[line].TEXT);
    }
    driver.waitFor([&] { return driver.find("Vr_Buttons")->activeInHierarchy(); }, "the end buttons");
    EXPECT_FALSE(driver.find("Btn_VrNext")->activeInHierarchy());
    pupil.choose("Btn_VrRealPicture", "Vr_Real");
    EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_JudgeSide[86]);
    pupil.press("Btn_VrRealClose", true);
    EXPECT_FALSE(driver.find("Vr_Real")->activeInHierarchy());
    pupil.choose("Btn_VrReal", "S_11_Real");
    pupil.choose("Btn_CrRealRole", "Cr_00");
    EXPECT_EQ(pupil.court().Role_Number, -1);
    EXPECT_EQ(pupil.court().ratio, 0);
    EXPECT_EQ(pupil.court().result, 0);
    EXPECT_FALSE(driver.find("S_11_Real")->activeInHierarchy());
}

TEST(M210002061Criminal, TheJudgeWeighsTheWitnessesAndFindsGuilty) { judge(false, 1); }

TEST(M210002061Criminal, TheJudgePlaysInTheViewerByGazeAndAcquits) {
    judge(true, 2);
    EXPECT_TRUE(Stereo::enabled());
}

TEST(M210002061Criminal, AGazeChoosesNothingThatAnOpenMenuCovers) {
    Driver driver;
    Juror pupil(driver, true);
    pupil.tutorial();
    driver.gaze("Btn_CrGoPlay");
    driver.tap("Btn_CrCommonMenu");
    driver.until("Cr_Title_Menu");
    // The gaze rests on the menu's dim, over the button that it covers, which keeps the tutorial.
    const int64_t before = GazeOnset::choices();
    driver.wait(5);
    EXPECT_EQ(GazeOnset::choices(), before) << GazeOnset::lastChoice();
    EXPECT_TRUE(driver.find("Cr_Title_Menu")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Cr_Second_Tutorial")->activeInHierarchy());
    pupil.press("Cr_Title_Menu_Close", true);
    EXPECT_FALSE(driver.find("Cr_Title_Menu")->activeInHierarchy());
    EXPECT_EQ(pupil.court().tutorial_num, 0);
    driver.turn(0, 12);
    pupil.choose("Btn_CrGoPlay", "S_01_Start");
    EXPECT_EQ(pupil.court().tutorial_num, 1);
}

/// One witness of a counsel's seat: its announcement, its two lines of questioning and the judge's lines.
struct Witness {
    const char *announce, *scenario1, *scenario2;
    int judge1, judge2;
};

/// Questions the four witnesses: `lines` true takes the first line of questioning, which is button `first` of the
/// choice `Qc<offset + k>`; each choice is marked in `marks`. The judge's button, shown after the last question, says
/// its line and moves nothing on.
void examine(Juror& pupil, const Witness (&witnesses)[4], const List<bool>& lines, int offset, int first,
             const List<bool>& marks, const String& side) {
    Driver& driver = pupil.driver;
    for (int k = 0; k < 4; ++k) {
        const Witness& witness = witnesses[k];
        SCOPED_TRACE(witness.announce);
        if (k > 0) pupil.hear(witness.announce);
        const String choice = "Qc" + toText(k + offset) + "_" + toText(lines[k] ? first : 1 - first);
        const String scenario = lines[k] ? witness.scenario1 : witness.scenario2;
        pupil.choose(choice, scenario);
        EXPECT_EQ(marks[k], lines[k]);
        const Ref<DialogStep> step = driver.get<DialogStep>(scenario);
        // The lawyer's third witness's second line of questioning ends without the judge's closing line.
        const int shown = step->table().lines.size() - (scenario == "Lw_S_07_Third_Evi_Scenario2" ? 0 : 1);
        while (step->dialogIndex < shown) pupil.press(scenario + "/Btn_Next");
        EXPECT_TRUE(driver.find(scenario + "/Btn_Judge")->activeInHierarchy());
        pupil.press(scenario + "/Btn_Judge");
        const int said = lines[k] ? witness.judge1 : witness.judge2;
        const Course& course = Course::named(step->course);
        EXPECT_EQ(pupil.heard(), pupil.clipOf(CourseLine{.clip = said}, course.clips));
        EXPECT_EQ(step->dialog->text(), pupil.side(side)[said].TEXT);
        EXPECT_EQ(step->dialogIndex, shown);
        if (shown == step->table().lines.size()) {
            pupil.press(scenario + "/Btn_Next", true);
            continue;
        }
        pupil.press(scenario + "/Btn_Next");
        pupil.hear(scenario);
    }
}

/// Opens the outcome of two pieces of evidence on a seat's review, `p` naming its objects: each follows its line of
/// questioning. Then goes on to the judgment.
void reviewEvidence(Juror& pupil, const String& p, const String& page, const List<bool>& lines, int a, int b) {
    Driver& driver = pupil.driver;
    const EvidenceReview& review = *driver.get<EvidenceReview>(page);
    const List<Shared<Texture>>* pictures[] = {&review.first_Evi_Sprites, &review.second_Evi_Sprites,
                                               &review.third_Evi_Sprites, &review.fourth_Evi_Sprites};
    for (const int k : {a, b}) {
        pupil.choose(p + "Rv_" + toText(k), p + "Rv_Outcome");
        const int shown = lines[k - 1] ? 0 : 1;
        EXPECT_EQ(driver.get<Image>(p + "Rv_Picture")->sprite(), (*pictures[k - 1])[shown]);
        EXPECT_EQ(driver.get<Image>(p + "Rv_Mark")->sprite(), review.fail_successed[shown]);
        pupil.choose("Btn_" + p + "RvClose", "Btn_" + p + "RvNext");
    }
    pupil.choose("Btn_" + p + "RvNext", p + "_S_10_Result");
}

/// What differs between the two counsel's seats, from their witnesses to the judgment.
struct CounselSeat {
    String p, side, review;
    Witness witnesses[4];
    int offset, first;  ///< the first choice's number, and the button of the first line of questioning
    int a, b;           ///< the evidence whose outcome is opened
    int success;        ///< the judgment's picture when every first line was taken
    int won, lost;      ///< the judgment's first clip either way
};

/// The prosecutor's and the lawyer's seats. The lawyer's first line of questioning is button 1, and the lawyer's
/// success the first picture.
const CounselSeat counselSeats[] = {
    {"Pr",
     "prosecutor",
     "Pr_S_09_Evidence_Result",
     {
         {"Pr_S_05_First_Evidence", "Pr_S_05_First_Evi_Scenario1", "Pr_S_05_First_Evi_Scenario2", 32, 45},
         {"Pr_S_06_Second_Evidence", "Pr_S_06_Second_Evi_Scenario1", "Pr_S_06_Second_Evi_Scenario2", 72, 89},
         {"Pr_S_07_Third_Evidence", "Pr_S_07_Third_Scenario1", "Pr_S_07_Third_Scenario2", 103, 113},
         {"Pr_S_08_Fourth_Evidence", "Pr_S_08_Fourth_Evi_Scenario1", "Pr_S_08_Fourth_Evi_Scenario2", 125, 133},
     },
     1,
     0,
     1,
     4,
     1,
     143,
     146},
    {"Lw",
     "lawyer",
     "Lw_S_09_Evidence_Reuslt",
     {
         {"Lw_S_05_First_Evidence", "Lw_S_05_First_Evi_Scenario1", "Lw_S_05_First_Evi_Scenario2", 33, 47},
         {"Lw_S_06_Second_Evidence", "Lw_S_06_Second_Evi_scenario1", "Lw_S_06_Second_Evi_scenario2", 71, 87},
         {"Lw_S_07_Third_Evidence", "Lw_S_07_Third_Evi_Scenario1", "Lw_S_07_Third_Evi_Scenario2", 100, 112},
         {"Lw_S_08_Fourth_Evidence", "Lw_S_08_Fourth_Evi_Scenario1", "Lw_S_08_Fourth_Evi_Scenario2", 127, 135},
     },
     5,
     1,
     2,
     3,
     0,
     147,
     144},
};

/// From the first witness to the judgment's first line.
void pleadTheCase(Juror& pupil, const CounselSeat& seat, const List<bool>& lines, const List<bool>& marks) {
    Driver& driver = pupil.driver;
    examine(pupil, seat.witnesses, lines, seat.offset, seat.first, marks, seat.side);
    pupil.hear(seat.p + "_S_09_LastOpinion");
    reviewEvidence(pupil, seat.p, seat.review, lines, seat.a, seat.b);
    bool all = true;
    for (const bool each : lines) all = all && each;
    const Ref<DialogStep> result = driver.get<DialogStep>(seat.p + "_S_10_Result");
    EXPECT_EQ(driver.get<Image>(seat.p + "ResultImg")->sprite(),
              result->pictures[all ? seat.success : 1 - seat.success]);
    const Course& course = Course::named(result->course);
    EXPECT_EQ(pupil.heard(), pupil.clipOf(CourseLine{.clip = all ? seat.won : seat.lost}, course.clips));
}

/// The prosecutor's seat: the wrong statements first when `retries`, then a line of questioning per evidence (true
/// for the first), the review and the judgment, and back to the choice of role.
void prosecute(bool byGaze, bool retries, const List<bool>& lines) {
    Driver driver;
    Juror pupil(driver, byGaze);
    pupil.enter("Btn_CrRoleProsecutor", 1, "Pr_S_01_Start");
    CrimialScene& court = pupil.court();
    pupil.hear("Pr_S_01_Start");
    if (retries) {
        // A wrong statement is turned back by the host, at the end of the voice or on a press; it is not offered again.
        pupil.choose("Pc_2", "Pr_S_02_Prosecutor_1");
        EXPECT_EQ(court.choice_NUM, 2);
        EXPECT_FALSE(driver.find("Pr_S_02_Prosecutor_1/Btn_Tip")->activeInHierarchy());
        pupil.press("Pr_S_02_Prosecutor_1/Btn_Next");
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_ProsecutorSide[4]);
        driver.waitFor([&] { return driver.find("Pr_S_02_Pro_Select")->activeInHierarchy(); }, "the choice again", 30);
        EXPECT_FALSE(driver.find("Pc_2")->activeInHierarchy());
        pupil.choose("Pc_3", "Pr_S_02_Prosecutor_1");
        pupil.press("Pr_S_02_Prosecutor_1/Btn_Next");
        pupil.press("Pr_S_02_Prosecutor_1/Btn_Next", true);
        driver.waitFor([&] { return driver.find("Pr_S_02_Pro_Select")->activeInHierarchy(); }, "the choice again");
        EXPECT_FALSE(driver.find("Pc_2")->activeInHierarchy());
        EXPECT_FALSE(driver.find("Pc_3")->activeInHierarchy());
    }
    pupil.choose("Pc_1", "Pr_S_02_Prosecutor_1");
    EXPECT_TRUE(driver.find("Pr_S_02_Prosecutor_1/Btn_Tip")->activeInHierarchy());
    EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_ProsecutorSide[2]);
    pupil.press("Pr_S_02_Prosecutor_1/Btn_Next", true);
    // The choice is whole again once the right statement is taken.
    EXPECT_TRUE(driver.find("Pc_2")->active());
    for (const char* step : {"Pr_S_03_Lawyer_1", "Pr_S_04_Evidence", "Pr_S_05_First_Evidence"}) pupil.hear(step);
    pleadTheCase(pupil, counselSeats[0], lines, court.select_num);
    bool all = true;
    for (const bool each : lines) all = all && each;
    while (!driver.find("Pr_S_10_Result/SubImg/ResultBox")->activeInHierarchy()) pupil.press("Pr_S_10_Result/Btn_Next");
    EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_ProsecutorSide[all ? 145 : 147]);
    pupil.choose("Btn_PrToReal", "Pr_S_11_Real");
    pupil.choose("Btn_PrRealRole", "Cr_00");
    EXPECT_EQ(court.Role_Number, -1);
    EXPECT_EQ(court.choice_NUM, 0);
    EXPECT_FALSE(driver.find("Pr_S_11_Real")->activeInHierarchy());
}

TEST(M210002061Criminal, TheProsecutorProvesTheChargeWithTheFirstLinesOfQuestioning) {
    prosecute(false, false, {true, true, true, true});
}

TEST(M210002061Criminal, TheProsecutorPlaysByGazeAfterTheWrongStatementsAndFallsShort) {
    prosecute(true, true, {false, true, false, true});
}

/// The defence lawyer's seat: the wrong statement first when `retries`, then a line of questioning per evidence
/// (true for the first, on button 1), the review and the judgment, and back to the choice of role.
void defend(bool byGaze, bool retries, const List<bool>& lines) {
    Driver driver;
    Juror pupil(driver, byGaze);
    pupil.enter("Btn_CrRoleLawyer", 2, "Lw_S_01_Start");
    CrimialScene& court = pupil.court();
    for (const char* step : {"Lw_S_01_Start", "Lw_S_02_Prosecutor", "Lw_S_03_Pre_Lawyer"}) pupil.hear(step);
    if (retries) {
        pupil.choose("Lc_2", "Lw_S_03_Lawyer_01");
        EXPECT_EQ(court.lw_Choice_NUM, 2);
        pupil.press("Lw_S_03_Lawyer_01/Btn_Next");
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_LawyerSide[6]);
        // The host's line hands back by itself when its voice ends.
        driver.waitFor([&] { return driver.find("Lw_S_03_Lawyer_Select")->activeInHierarchy(); }, "the choice again",
                       30);
        EXPECT_FALSE(driver.find("Lc_2")->activeInHierarchy());
    }
    pupil.choose("Lc_1", "Lw_S_03_Lawyer_01");
    EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_LawyerSide[4]);
    pupil.press("Lw_S_03_Lawyer_01/Btn_Next", true);
    EXPECT_TRUE(driver.find("Lc_2")->active());
    for (const char* step : {"Lw_S_04_Evidence", "Lw_S_05_First_Evidence"}) pupil.hear(step);
    pleadTheCase(pupil, counselSeats[1], lines, court.lw_Select_NUM);
    bool all = true;
    for (const bool each : lines) all = all && each;
    if (all) {
        pupil.press("Lw_S_10_Result/Btn_Next");
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_LawyerSide[148]);
        // The host's line leaves for the real result by itself.
        driver.waitFor([&] { return driver.find("Lw_S_11_Real")->activeInHierarchy(); }, "the real result", 40);
    } else {
        while (!driver.find("Lw_S_10_Result/SubImg/ResultBox")->activeInHierarchy())
            pupil.press("Lw_S_10_Result/Btn_Next");
        EXPECT_EQ(pupil.heard(), pupil.sound().Criminal_LawyerSide[146]);
        pupil.choose("Btn_LwToReal", "Lw_S_11_Real");
    }
    pupil.choose("Btn_LwRealRole", "Cr_00");
    EXPECT_EQ(court.Role_Number, -1);
    EXPECT_EQ(court.lw_Choice_NUM, 0);
}

TEST(M210002061Criminal, TheLawyerRaisesDoubtWithTheFirstLinesOfQuestioning) {
    defend(false, true, {true, true, true, true});
}

TEST(M210002061Criminal, TheLawyerPlaysByGazeAndFallsShort) {
    defend(true, false, {true, false, true, false});
    EXPECT_TRUE(Stereo::enabled());
}

TEST(M210002061Criminal, AResetWhileAnEarlierResultPageWaitsOpensNoFurtherPage) {
    Driver driver;
    driver.launch("m210002061");
    driver.until("Btn_Start");
    CrimialScene& court = *driver.get<CrimialScene>();
    court.Role_Number = 0;
    court.tutorial_num = 1;
    court.showStep("S_09_Prev_Result01");
    driver.get<EarlierResult>("S_09_Prev_Result01")->Click_CheckBtn(0);
    driver.wait(1);
    court.AllReset();
    court.Start_Criminal();
    driver.wait(5);
    EXPECT_FALSE(driver.find("S_09_Prev_Result02")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Cr_00")->activeInHierarchy());
}

TEST(M210002061Criminal, AClipOrLineOutsideItsListIsLoggedAndLeavesThingsAsTheyWere) {
    Driver driver;
    driver.launch("m210002061");
    driver.until("Btn_Start");
    Criminal_SoundManager& sound = *driver.get<Criminal_SoundManager>();
    sound.JudgeSide_Play(3);
    const Shared<AudioClip> before = sound.audioSource->clip();
    for (const int wrong : {-1, 87}) sound.JudgeSide_Play(wrong);
    sound.NewPlaySound(13);
    sound.ProsecutorSide_Play(148);
    EXPECT_FALSE(sound.audioSource->isPlaying());
    EXPECT_EQ(sound.audioSource->clip(), before);
    const Ref<Text> text = driver.get<Text>("S_01_Start/DialogBox/Dialog");
    text->setText("kept");
    driver.get<Criminal_Dialog>()->JudgeSide_SetDialog(text, 86);
    EXPECT_EQ(text->text(), "kept");
    driver.get<Criminal_Dialog>()->JudgeSide_SetDialog(text, 0);
    EXPECT_EQ(text->text(), driver.get<Criminal_Json>()->Get_Criminal_JudgeSide_Dialog().Judge[0].TEXT);
}

TEST(M210002061Criminal, EveryWayBackIntoTheCourtStartsItAfresh) {
    Driver driver;
    Juror pupil(driver, false);
    pupil.enter();
    CrimialScene& court = pupil.court();
    court.ratio = 1.8f;
    court.result = 2;
    // The seat's menu opens once a seat is entered; its way to the title resets the court.
    pupil.choose("S_01_Start/Btn_Menu", "Cr_Judge_Menu");
    pupil.choose("Cr_Judge_Menu_Title", "TitlePage");
    EXPECT_FALSE(driver.find("S_01_Start")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Cr_Judge_Menu")->activeInHierarchy());
    EXPECT_EQ(court.Role_Number, -1);
    EXPECT_EQ(court.ratio, 0);
    // The civil court's reset puts the criminal one back too.
    court.showStep("S_05_First_Evidence");
    driver.get<Civil_Scene>()->ALLRESET();
    EXPECT_FALSE(driver.find("S_05_First_Evidence")->activeInHierarchy());
}

}  // namespace
}  // namespace vq::app::m210002061
