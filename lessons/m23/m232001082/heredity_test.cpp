#include <gtest/gtest.h>

#include "lessons/m23/m232001082/heredity.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

// A namespace of its own, so that the embryo part's test helpers may bear the same names.
namespace vq::app::m232001082::heredity_walk {

namespace {

using S = m232001082_ContentStates;

S state() { return m232001082_Logic::Instance()->StateMachine()->CurrentState(); }
Ref<m232001082_Models> model() { return m232001082_Models::Instance(); }

/// From the entry through the title and the card to the man's panels.
void reachTheMan(Driver& driver) {
    driver.launch("m232001082");
    driver.tap("Btn_Heredity");
    driver.untilScene("m232001082_01");
    driver.until("UI_Title/Content/Title");
    EXPECT_EQ(state(), S::INTRO);
    EXPECT_TRUE(driver.isVisible("Btn_Close")) << "the title has its way out too";
    driver.tap("Btn_Start");
    driver.until("Txt_FindCard");
    EXPECT_EQ(state(), S::m232001082_RECOGNITION);
    EXPECT_TRUE(driver.isVisible("Btn_Close") && driver.isVisible("Btn_ScreenCapture"));
    driver.marker("Heredity");
    driver.until("Txt_MyGeneticTrait");
    EXPECT_EQ(state(), S::MISSION_01_1);
    EXPECT_TRUE(model()->isTrackMission_01);
    EXPECT_TRUE(driver.isVisible("Man"));
    EXPECT_FALSE(driver.isVisible("UI_SelectPanel"));
    driver.until("UI_SelectPanel", 30);
    EXPECT_FALSE(driver.isVisible("Txt_MyGeneticTrait"));
    EXPECT_FALSE(driver.isVisible("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Prev"));
}

bool shown(Driver& driver, const String& face, const String& group, const String& variant) {
    return driver.find(face + "/Active/" + group + "/" + variant)->activeInHierarchy();
}

void choose(Driver& driver, const String& group, const String& genotype) {
    driver.tap("UI_SelectPanel/Group_Mission_01/" + group + "/Row/" + genotype);
}

String panelText(Driver& driver, const String& panel, const String& path) {
    return driver.get<Text>("NEWUI/" + panel + "/" + path)->text();
}

/// Whether the parents' genotypes on a family tree stand above the line that joins the parents, which the tree's
/// picture draws a fifth of the way down through the middle of their two circles.
void expectGenotypesAboveTheParentsLine(Driver& driver, const String& tree) {
    Sight::lookAgain();
    const std::optional<Rect> picture = Sight::screenArea(*driver.find(tree));
    ASSERT_TRUE(picture) << tree;
    const float lineTop = picture->max().y - picture->height * 77 / 360;
    // The circles, 92 wide about 150 and 530 of the picture's 680.
    const float fatherRight = picture->x + picture->width * 196 / 680;
    const float motherLeft = picture->x + picture->width * 484 / 680;
    for (const char* parent : {"Txt_Father", "Txt_Mother"}) {
        const std::optional<Rect> letters = Sight::screenArea(*driver.find(tree + "/" + parent));
        ASSERT_TRUE(letters) << tree << "/" << parent;
        EXPECT_GE(letters->y, lineTop) << tree << "/" << parent << " struck through by the line";
        EXPECT_TRUE(letters->x >= fatherRight && letters->max().x <= motherLeft)
            << tree << "/" << parent << " on a parent's circle";
    }
}

}  // namespace

TEST(M232001082Heredity, APupilSetsBothParentsMeetsTheBabyAndLeaves) {
    Driver driver;
    reachTheMan(driver);
    // The card's picture was written into the lesson's media folder, and the tracker reads it from there.
    const String marker = Storage::path("MediaData/m232001082/Heredity.png");
    EXPECT_TRUE(Files::exists(marker));
    EXPECT_EQ(driver.get<PictureTargetController>("ImageTargets/Heredity")->path, marker);
    // The tracker is off for the rest of the lesson.
    EXPECT_FALSE(driver.find("Marqet_Setup/ImageTracker")->active());

    // A drag on the face turns it; one that starts on the panel leaves it; the screenshot lands in the album.
    const Quat facing = driver.find("Man")->localRotation();
    driver.stroke("Man/Head", {{-60, 0}, {-60, 0}});
    EXPECT_NE(driver.find("Man")->localRotation(), facing);
    const Quat turned = driver.find("Man")->localRotation();
    driver.stroke("UI_SelectPanel/Group_Mission_01/Title", {{-60, 0}, {-60, 0}});
    EXPECT_EQ(driver.find("Man")->localRotation(), turned);
    driver.tap("Btn_ScreenCapture");
    driver.wait(0.2f);
    Files::finishWrites();
    const String album = Gallery::localPath("/mnt/sdcard/DCIM/Screenshots");
    ASSERT_TRUE(Files::directoryExists(album));
    EXPECT_EQ(Files::namesIn(album).size(), 1);

    // The man: a mixed hairline shows the widow's peak, no dimples show a smooth cheek.
    choose(driver, "Group_Hairline", "Hh");
    choose(driver, "Group_Dimple", "dd");
    EXPECT_EQ(driver.text("Group_Face/Group_Hairline/Txt_HairlineValue"), "Hh");
    EXPECT_EQ(driver.text("Group_Face/Group_Dimple/Txt_DimpleValue"), "dd");
    EXPECT_TRUE(shown(driver, "Man", "Hairline", "HH"));
    EXPECT_FALSE(shown(driver, "Man", "Hairline", "hh"));
    EXPECT_TRUE(shown(driver, "Man", "Dimple", "dd") && !shown(driver, "Man", "Dimple", "DD"));
    EXPECT_EQ(model()->f_hair, "Hh");

    // The woman, then back to the man, whose panels come at once with his choices, and on again.
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.until("Txt_SpouseGeneticTrait");
    EXPECT_EQ(state(), S::MISSION_01_2);
    EXPECT_TRUE(driver.isVisible("Woman") && !driver.isVisible("Man"));
    driver.until("UI_SelectPanel", 30);
    choose(driver, "Group_Hairline", "hh");
    choose(driver, "Group_DoubleEyelid", "ee");
    EXPECT_TRUE(shown(driver, "Woman", "Hairline", "hh") && !shown(driver, "Woman", "Hairline", "HH"));
    EXPECT_EQ(driver.text("Group_Face_Mother/Group_Hairline/Txt_HairlineValue"), "hh");
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Prev");
    driver.step();
    EXPECT_EQ(state(), S::MISSION_01_1);
    EXPECT_TRUE(driver.isVisible("UI_SelectPanel") && !driver.isVisible("UI_NotificationPanel_02"));
    EXPECT_FALSE(driver.isVisible("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Prev"));
    EXPECT_TRUE(driver.get<Toggle>("Group_Hairline/Row/Hh")->isOn());
    EXPECT_TRUE(shown(driver, "Man", "Hairline", "HH") && shown(driver, "Man", "Dimple", "dd"));
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.step();
    EXPECT_TRUE(driver.isVisible("UI_SelectPanel"));  // no second narration
    EXPECT_TRUE(driver.get<Toggle>("Group_Hairline/Row/hh")->isOn());
    EXPECT_TRUE(shown(driver, "Woman", "DoubleEyelid", "ee"));

    // The check panel: its confirm waits for the narration, then the baby with its panels.
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.until("UI_CheckPanel");
    EXPECT_EQ(state(), S::MISSION_01_3);
    EXPECT_EQ(model()->hairPercent, 50);
    EXPECT_EQ(model()->dimplePercent, 100);
    EXPECT_EQ(model()->doubleEyelidPercent, 100);
    EXPECT_FALSE(driver.isVisible("UI_CheckPanel/Group_Mission_01/Btn_Confirm"));
    driver.wait(grade3_kit::SoundManager::Length("Sound_04") - 0.5f);
    EXPECT_FALSE(driver.isVisible("UI_CheckPanel/Group_Mission_01/Btn_Confirm"));
    driver.until("UI_CheckPanel/Group_Mission_01/Btn_Confirm", 2);
    driver.tap("UI_CheckPanel/Group_Mission_01/Btn_Confirm");
    driver.until("NEWUI");
    EXPECT_FALSE(driver.isVisible("UI_CheckPanel"));
    EXPECT_TRUE(driver.isVisible("Baby") && driver.isVisible("Btn_Previous") && driver.isVisible("Btn_FindMore"));
    EXPECT_FALSE(driver.isVisible("UI_MissionPanel_Top"));
    EXPECT_EQ(panelText(driver, "UI_HairInfo", "Tree/Txt_ImageTitle/Img_FamilyTree/Txt_Father"), "Hh");
    EXPECT_EQ(panelText(driver, "UI_HairInfo", "Tree/Txt_ImageTitle/Img_FamilyTree/Txt_Mother"), "hh");
    EXPECT_EQ(panelText(driver, "UI_HairInfo", "Tree/Txt_ImageTitle/Img_FamilyTree/Txt_Dominance_01"), "우성\n50%");
    EXPECT_EQ(panelText(driver, "UI_HairInfo", "Tree/Txt_ImageTitle/Img_FamilyTree/Txt_Recessive"), "열성\n50%");
    EXPECT_EQ(panelText(driver, "UI_HairInfo", "Txt_Dom"), "우성 형질 (Hh) 발현됨");
    EXPECT_EQ(driver.isVisible("NEWUI/UI_HairInfo/Txt_Dom"), model()->hairUpper);
    EXPECT_EQ(shown(driver, "Baby", "Hairline", "HH"), model()->hairUpper);
    EXPECT_TRUE(model()->dimpleUpper && shown(driver, "Baby", "Dimple", "DD"));

    // The baby counts fingers over the screen's panels too, so its trait panels hold it still while pressed.
    const Quat babyFacing = driver.find("Baby")->localRotation();
    driver.stroke("NEWUI/UI_HairInfo/Title", {{60, 0}, {60, 0}});
    EXPECT_EQ(driver.find("Baby")->localRotation(), babyFacing);
    driver.stroke("Baby/Head", {{60, 0}, {60, 0}});
    EXPECT_NE(driver.find("Baby")->localRotation(), babyFacing);

    // A refresh draws the hairline again, glows its arrow and leaves the other traits as they were.
    const bool earlobe = model()->earBallUpper;
    driver.tap("NEWUI/UI_HairInfo/Btn_Refresh");
    EXPECT_TRUE(driver.get<m232001082_coloranim>("Baby/Active/ArrowMark_Hair")->ison);
    EXPECT_FALSE(driver.get<m232001082_coloranim>("Baby/Active/ArrowMark_Dimple")->ison);
    EXPECT_EQ(model()->earBallUpper, earlobe);
    EXPECT_EQ(shown(driver, "Baby", "Hairline", "HH"), model()->hairUpper);

    // More information, its second page, and back to the baby.
    driver.tap("Btn_FindMore");
    driver.until("UI_MoreInformations");
    EXPECT_FALSE(driver.isVisible("NEWUI") || driver.isVisible("Baby") || driver.isVisible("Btn_Previous"));
    EXPECT_FALSE(driver.isVisible("MoreInformationPanel1"));
    driver.tap("Btn_MoreNext");
    driver.until("MoreInformationPanel2");
    driver.tap("Btn_MorePrev");
    driver.untilHidden("MoreInformationPanel2");
    EXPECT_TRUE(driver.isVisible("MoreInformationPanel1"));
    driver.tap("Btn_Confirm_MoreInfo");
    driver.untilHidden("UI_MoreInformations");
    EXPECT_TRUE(driver.isVisible("NEWUI") && driver.isVisible("Baby") && driver.isVisible("Btn_Previous"));

    // Back to the woman: the baby goes and her panels come with the back button.
    driver.tap("Btn_Previous");
    driver.step();
    EXPECT_EQ(state(), S::MISSION_01_2);
    EXPECT_FALSE(driver.isVisible("Baby") || driver.isVisible("NEWUI"));
    EXPECT_TRUE(driver.isVisible("Woman") && driver.isVisible("UI_SelectPanel"));
    EXPECT_TRUE(driver.isVisible("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Prev"));
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.step();
    EXPECT_FALSE(driver.isVisible("UI_CheckPanel"));  // once only
    EXPECT_TRUE(driver.isVisible("NEWUI") && driver.isVisible("Baby"));

    // The exit's question, declined once, then taken.
    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("UI_ExitPanel/Img_BG/Buttons/Btn_No");
    driver.untilHidden("UI_ExitPanel");
    driver.tap("Btn_Close");
    driver.tap("UI_ExitPanel/Img_BG/Buttons/Btn_Yes");
    driver.untilScene("Main");
}

// A face turned by the finger, to see its ear, turned its name with it: seen edge on and then from behind, "👨 아빠"
// above the head shrank to a sliver, mirrored. The name now stays turned to the pupil, as wide as the face's own.
TEST(M232001082Heredity, AFaceTurnedByTheFingerKeepsItsNameTurnedToThePupil) {
    Driver driver;
    reachTheMan(driver);
    Sight::lookAgain();
    const float facing = Sight::screenArea(*driver.find("Man/NameTag/Text"))->width;
    for (int turn = 1; turn <= 3; ++turn) {
        driver.stroke("Man/Head", {{-60, 0}, {-60, 0}});
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_GT(Sight::screenArea(*driver.find("Man/NameTag/Text"))->width, 0.9f * facing)
            << "the face turned by " << driver.find("Man")->localEuler().y << "°";
    }
}

TEST(M232001082Heredity, TheChanceOfTheDominantFormAndTheBloodTypes) {
    const struct {
        const char *man, *woman;
        int percent;
    } faces[] = {{"HH", "hh", 100}, {"hh", "HH", 100}, {"Hh", "Hh", 75},  {"Hh", "hh", 50},
                 {"hh", "Hh", 50},  {"hh", "hh", 0},   {"Dd", "DD", 100}, {"H", "h", 50}};
    for (const auto& each : faces) {
        EXPECT_EQ(FaceConstant::GetFace(each.man, each.woman), each.percent) << each.man << " " << each.woman;
    }

    const BloodConstant blood;
    EXPECT_EQ(blood.bloodList.size(), 21);
    using C = BloodConstant::Chances;
    const struct {
        const char *man, *woman;
        C chances;
    } pairs[] = {{"AA", "BB", {0, 0, 0, 100}},  {"AO", "AO", {75, 0, 25, 0}}, {"BO", "AO", {25, 25, 25, 25}},
                 {"AO", "AB", {50, 25, 0, 25}}, {"AB", "OO", {50, 50, 0, 0}}, {"AB", "AB", {25, 25, 0, 50}}};
    for (const auto& each : pairs) {
        ASSERT_TRUE(blood.GetBlood(each.man, each.woman)) << each.man << " " << each.woman;
        EXPECT_EQ(*blood.GetBlood(each.man, each.woman), each.chances) << each.man << " " << each.woman;
    }
    EXPECT_FALSE(blood.GetBlood("AX", "AO"));
}

TEST(M232001082Heredity, TheBabysPanelsFollowTheParentsAndTheChance) {
    Driver driver;
    reachTheMan(driver);
    const auto models = model();
    const struct {
        const char *father, *mother;
        const char *shownText, *tip, *dominance, *recessive;
        bool tipDom, tipRec;
        int sprite;
    } rows[] = {
        {"Hh", "hh", "우성 형질 (Hh) 발현됨", "(Hh)", "우성\n50%", "열성\n50%", true, true, 0},
        {"HH", "Hh", "우성 형질 (HH 혹은 Hh) 발현됨", "(HH , Hh)", "우성\n100%", "", true, false, 1},
        {"HH", "HH", "우성 형질 (HH) 발현됨", "(HH)", "우성\n100%", "", true, false, 1},
        {"hh", "hh", "우성 형질 (Hh) 발현됨", "(Hh)", "", "열성\n100%", false, true, 2},
    };
    const auto images = driver.get<m232001082_images>("UI_HairInfo/Tree/Txt_ImageTitle/Img_FamilyTree");
    for (const auto& row : rows) {
        models->f_hair = row.father;
        models->m_hair = row.mother;
        models->hairPercent = FaceConstant::GetFace(row.father, row.mother);
        models->noti3 = false;
        m232001082_Logic::Instance()->StateMachine()->ChangeState(S::MISSION_01_3);
        driver.step();
        const String tree = "UI_HairInfo/Tree/Txt_ImageTitle/Img_FamilyTree/";
        EXPECT_EQ(driver.get<Text>("UI_HairInfo/Txt_Dom")->text(), row.shownText) << row.father << row.mother;
        EXPECT_EQ(driver.isVisible("UI_HairInfo/Txt_Dom"), models->hairUpper);
        EXPECT_EQ(driver.isVisible("UI_HairInfo/Txt_Rec"), !models->hairUpper);
        EXPECT_EQ(driver.get<Text>(tree + "Txt_Tip_Dom")->text(), row.tip);
        EXPECT_EQ(driver.text(tree + "Txt_Dominance_01"), row.dominance);
        EXPECT_EQ(driver.text(tree + "Txt_Recessive"), row.recessive);
        EXPECT_EQ(driver.find(tree + "Txt_Tip_Dom")->active(), row.tipDom);
        EXPECT_EQ(driver.find(tree + "Txt_Tip_Rec")->active(), row.tipRec);
        EXPECT_EQ(driver.get<Image>("UI_HairInfo/Tree/Txt_ImageTitle/Img_FamilyTree")->sprite(),
                  images->imgs[row.sprite]);
        // The chance of 100 or 0 leaves nothing to luck.
        if (models->hairPercent == 100) EXPECT_TRUE(models->hairUpper && shown(driver, "Baby", "Hairline", "HH"));
        if (models->hairPercent == 0) EXPECT_TRUE(!models->hairUpper && shown(driver, "Baby", "Hairline", "hh"));
        const Color orange(1, 0.49019608f, 0.19607843f, 1);
        EXPECT_EQ(driver.get<Text>(tree + (models->hairUpper ? "Txt_Dominance_01" : "Txt_Recessive"))->color, orange);
        m232001082_Logic::Instance()->StateMachine()->ChangeState(S::MISSION_01_2);
        driver.step();
    }
}

TEST(M232001082Heredity, TheModelDrawsOnlyInTheFaceMissionAndKeepsItsSize) {
    Driver driver;
    reachTheMan(driver);
    const auto models = model();
    // In the blood-type mission the baby is only shown.
    models->isTrackMission_01 = false;
    models->hairPercent = models->dimplePercent = 0;
    models->hairUpper = models->dimpleUpper = true;
    models->Setm232001082_ActiveModel(FACEMODEL::BABY);
    EXPECT_TRUE(models->hairUpper && models->dimpleUpper);
    models->isTrackMission_01 = true;
    models->SetDimple(FACEMODEL::BABY);
    EXPECT_FALSE(models->dimpleUpper);
    EXPECT_TRUE(models->hairUpper);  // the other traits keep their forms
    models->Setm232001082_ActiveModel();
    EXPECT_FALSE(driver.isVisible("Baby"));
    EXPECT_EQ(models->Getm232001082_ActiveModelName(), "Baby");

    models->Setm232001082_ActiveModel(FACEMODEL::MAN);
    for (const auto& [given, kept] : {std::pair{0.5f, 0.8f}, {2.5f, 1.95f}, {1.2f, 1.2f}}) {
        models->activeModel->setLocalScale(Vec3(given, given, given));
        driver.step();
        EXPECT_FLOAT_EQ(models->activeModel->localScale().x, kept);
    }
}

TEST(M232001082Heredity, ThePrincipleViewPagesThroughTheTraitsAndShowsTheBloodTypes) {
    Driver driver;
    reachTheMan(driver);
    const auto models = model();
    models->hairPercent = 75;
    const auto view = m232001082_UI_PrincipleView::Instance();
    view->node().show();
    driver.step();
    const String tree = "UI_PrincipleView/Group_Mission_01/Pages/Img_01_Hairline/Txt_ImageTitle/Img_FamilyTree/";
    EXPECT_EQ(driver.text(tree + "Txt_Dominance_01"), "우성\n75%");
    EXPECT_EQ(driver.text(tree + "Txt_Recessive"), "열성\n25%");
    EXPECT_TRUE(driver.isVisible("Img_01_Hairline") && !driver.isVisible("Img_02_Eyelid"));
    EXPECT_FALSE(driver.isVisible("UI_PrincipleView/Group_Mission_01/Buttons/Btn_Prev"));
    for (int page = 1; page < 4; ++page) driver.tap("UI_PrincipleView/Group_Mission_01/Buttons/Btn_Next");
    EXPECT_EQ(view->index, 3);
    EXPECT_TRUE(driver.isVisible("Img_04_Dimple") && !driver.isVisible("Img_01_Hairline"));
    EXPECT_FALSE(driver.isVisible("UI_PrincipleView/Group_Mission_01/Buttons/Btn_Next"));
    driver.tap("UI_PrincipleView/Group_Mission_01/Buttons/Btn_Prev");
    EXPECT_TRUE(driver.isVisible("Img_03_Earlobe"));
    view->node().hide();

    // The blood types: "AO" and "BO" give a quarter to each type.
    models->isTrackMission_01 = false;
    const auto top = m232001082_UI_MissionPanel_Top::Instance();
    top->Txt_MyBloodTypeValue->setText("AO");
    top->Txt_SpouseBloodTypeValue->setText("BO");
    top->CalcValue();
    view->node().show();
    driver.step();
    const String blood = "Img_01_BloodType/Txt_ImageTitle/Img_FamilyTree/";
    EXPECT_TRUE(driver.isVisible("UI_PrincipleView/Group_Mission_02"));
    EXPECT_EQ(driver.text(blood + "Txt_Father"), "AO");
    for (const auto& [name, text] :
         {std::pair{"Txt_A", "A형\n25%"}, {"Txt_B", "B형\n25%"}, {"Txt_AB", "AB형\n25%"}, {"Txt_O", "O형\n25%"}}) {
        EXPECT_EQ(driver.text(blood + "Row/" + name), text);
    }
}

// The parents' genotypes on the baby's trees and on the principle pages stood on the line that joins the parents,
// which struck their letters through.
TEST(M232001082Heredity, TheParentsGenotypesStandClearOfTheLineThatJoinsThem) {
    Driver driver;
    reachTheMan(driver);
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.until("UI_SelectPanel", 30);
    driver.tap("UI_SelectPanel/Group_Mission_01/Buttons/Btn_Next");
    driver.until("UI_CheckPanel/Group_Mission_01/Btn_Confirm", 30);
    driver.tap("UI_CheckPanel/Group_Mission_01/Btn_Confirm");
    driver.until("NEWUI");
    for (const char* panel : {"UI_HairInfo", "UI_DoubleEyelidInfo", "UI_EarballInfo", "UI_DimpleInfo"})
        expectGenotypesAboveTheParentsLine(driver, String("NEWUI/") + panel + "/Tree/Txt_ImageTitle/Img_FamilyTree");
    m232001082_UI_PrincipleView::Instance()->node().show();
    driver.step();
    expectGenotypesAboveTheParentsLine(
        driver, "UI_PrincipleView/Group_Mission_01/Pages/Img_01_Hairline/Txt_ImageTitle/Img_FamilyTree");
    // The blood types' page draws the tree wider.
    m232001082_UI_PrincipleView::Instance()->node().hide();
    model()->isTrackMission_01 = false;
    m232001082_UI_PrincipleView::Instance()->node().show();
    driver.step();
    expectGenotypesAboveTheParentsLine(
        driver, "UI_PrincipleView/Group_Mission_02/Img_01_BloodType/Txt_ImageTitle/Img_FamilyTree");
}

}  // namespace vq::app::m232001082::heredity_walk
