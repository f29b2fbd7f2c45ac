#include "engine/render/drawn_record.h"
#include "frameworks/event_graph/actions/dialog.h"
#include "frameworks/event_graph/game_event_player.h"
#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

// The materials of the organs are drawn as they look under the microscope, where a flexed arm, a drop of water, a drop
// of blood and a microscope stood for the heart's muscle cells, the collagen, the vessel's cells and the cornea's.
TEST_F(C000300101, PrintsBothOrgansAndTransplantsThem) {
    enter("Doctor", "미래의 의사");
    driver.waitFor([&] { return driver.isVisible("Material_4"); }, "the materials", 10);
    for (const auto& [n, drawing] : {std::pair{0, "Cells_Heart"},
                                     {1, "Cells_Collagen"},
                                     {2, "Cells_Vessel"},
                                     {3, "Cells_Cornea"},
                                     {4, "Cells_Bone"}}) {
        expectDrawn(driver, formatText("Material_{0}/Icon", n), drawing);
    }
    choose("Btn_Theracic");
    EXPECT_TRUE(driver.isVisible("인공 심장의 재료"));
    choose("Material_4");
    hear("쓰지 않는 재료");
    choose("Material_0");
    hear("알맞은 재료");
    choose("Material_2");
    hear("모두 모았어요");
    EXPECT_FALSE(seenOn("Board", "Pointer_Theracic"));
    EXPECT_TRUE(seenOn("Board", "Pointer_Eye"));
    choose("Btn_Eye");
    choose("Material_1");
    hear("알맞은 재료");
    choose("Material_3");
    for (const char* doctor : {"Eye", "Theracic"}) {
        choose(String("Model_") + doctor);
        // The print and the organ that it leaves lie in view of the button, where the eyes rest: the print is over, and
        // the last organ's printer gone, before six seconds have passed.
        choose("Btn_Print");
        EXPECT_TRUE(driver.isVisible(String("Printing_") + doctor));
        EXPECT_FALSE(driver.isVisible(String("Organ_") + doctor));
        hear("완성되었어요");
        EXPECT_FALSE(driver.isVisible(String("Printing_") + doctor));
        EXPECT_TRUE(driver.isVisible(String("Organ_") + doctor));
    }

    hear("옮겨 심을 차례");
    choose("Op_Eye");
    for (const char* step : {"Step_Eye_2", "Step_Eye_0", "Step_Eye_1"}) {
        EXPECT_TRUE(driver.isVisible(String("StepPointer_") + (step + 5)));
        choose(step);
    }
    hear("인공 각막을 붙였어요");
    EXPECT_FALSE(seenOn("Surgery", "OpPointer_Eye"));
    EXPECT_TRUE(seenOn("Surgery", "OpPointer_Theracic"));
    choose("Op_Theracic");
    for (const char* step : {"Step_Theracic_0", "Step_Theracic_1", "Step_Theracic_2"}) choose(step);
    hear("인공 심장을");
    finish("거부 반응");
}

// Every line that the guides of the jobs say keeps to the dialog's box at its letters' size: a longer one ran its last
// words past the panel's bottom.
TEST_F(C000300101, EveryLineOfTheGuidesKeepsToTheDialogsBox) {
    enter("Car", "정해진 하늘길");
    const Ref<Text> line = driver.get<event_graph::DialogCanvas>()->dialogText;
    const float height = line->uiRect().rect().height;
    int captions = 0;
    for (const List<event_graph::XMLData>& row : driver.get<event_graph::GameEventPlayer>()->dialogXML) {
        for (const event_graph::XMLData& each : row) {
            if (each.key != "Caption") continue;
            ++captions;
            line->setText(each.value);
            EXPECT_LE(line->layout().size().y, height + 1) << each.value;
        }
    }
    EXPECT_GT(captions, 20);
}

TEST_F(C000300101, ScansTheEyeAndHealsItWithTwoShotsInStereo) {
    choose("Btn_Stereo");
    enter("Eye", "망막에 상처");
    EXPECT_TRUE(Stereo::isActive());
    driver.until("상처 두 군데를 찾았어요");
    for (const char* wound : {"Wound_1", "Wound_2"}) EXPECT_TRUE(driver.isVisible(wound)) << wound;
    driver.untilHidden("상처 두 군데를 찾았어요");
    choose("Aim_2");
    hear("정확하게 막았어요");
    EXPECT_TRUE(driver.isVisible("Eye_2"));
    EXPECT_FALSE(driver.isVisible("Wound_2"));
    EXPECT_TRUE(driver.isVisible("Wound_1"));
    EXPECT_TRUE(driver.isVisible("Healing"));
    choose("Aim_1");
    EXPECT_TRUE(driver.isVisible("Eye_3"));
    EXPECT_TRUE(driver.isVisible("Healed"));
    EXPECT_FALSE(driver.isVisible("Healing"));
    finish("수술 성공");
}

TEST_F(C000300101, DressesTheAvatarAsAdvisedThenByChoice) {
    enter("Fashion", "스마트 의류는");
    const struct {
        const char *next, *worn, *words, *line;
    } advice[] = {{nullptr, "Outfit_0", "몸을 따뜻하게", "전기가 흘러"},
                  {"Next_0", "Outfit_1", "심장 박동과 체온", "센서로"},
                  {"Next_1", "Outfit_2", "밤길에서도", "스스로 빛나요"}};
    for (int turn = 0; turn < 3; ++turn) {
        if (advice[turn].next) choose(advice[turn].next);
        hear(advice[turn].line);
        EXPECT_TRUE(driver.isVisible(advice[turn].worn));
        EXPECT_TRUE(driver.isVisible(advice[turn].words));
        if (turn > 0) EXPECT_FALSE(driver.isVisible(advice[turn - 1].worn));
    }
    EXPECT_TRUE(seenOn("Advice", "마지막 추천"));
    choose("Next_2");
    hear("직접 골라");
    for (const char* outfit : {"2", "0", "1"}) {
        choose(String("Wear_") + outfit);
        driver.until(String("Outfit_") + outfit, 5);
    }
    finish("가상으로 입어 보면");
}

// The crawler track is drawn as one, belt, treads and road wheels, on its tile and on the robot once fitted, where a
// tractor stood for it.
TEST_F(C000300101, EquipsTheFireRobot) {
    enter("Fire", "불이 났어요");
    driver.waitFor([&] { return driver.isVisible("Btn_Track"); }, "the tools", 10);
    expectDrawn(driver, "Btn_Track/Icon", "Track_Drawing");
    expectDrawn(driver, "Board/Figure", "FireRobot_Drawing");  // the red fire robot to equip, not a toy robot's head
    choose("Btn_Fan");
    choose("Slot_Upper");
    hear("맞지 않는 장비");
    choose("Btn_Arm");
    choose("Slot_Upper");
    hear("발화점");
    look("DialogPoint");
    EXPECT_TRUE(driver.isVisible("Fitted_Arm"));
    EXPECT_TRUE(driver.isVisible("Machine_1"));
    EXPECT_FALSE(driver.get<Particles>("Flame_1")->isEmitting());
    EXPECT_TRUE(driver.get<Particles>("Flame_2")->isEmitting());
    choose("Btn_Track");
    choose("Slot_Lower");
    look("DialogPoint");
    expectDrawn(driver, "Fitted_Track", "Track_Drawing");
    finish("불을 모두 껐어요");
}

// The kingfisher, whose bill the train's nose borrows, is drawn with its long pointed bill on its tile and as it is
// carried, where a small bluebird stood for it.
TEST_F(C000300101, PairsCreaturesWithInventions) {
    enter("Bio", "생물의 특징");
    expectDrawn(driver, "Btn_Bird/Icon", "Kingfisher_Drawing");
    for (const auto& [creature, words] :
         {std::pair{"Shark", "작은 돌기"}, {"Gecko", "가는 털"}, {"Bird", "열차의 소음"}}) {
        choose(String("Btn_") + creature);
        EXPECT_TRUE(driver.isVisible(String("Carried_") + creature));
        if (creature == String("Bird")) expectDrawn(driver, "Carried_Bird", "Kingfisher_Drawing");
        choose(String("Use_") + creature);
        hear(words);
    }
    finish("모두 찾았어요");
}

// The painting's crane is drawn as the red-crowned crane of the old paintings, its piece and its faded trace on the
// painting, where a dove with an olive twig stood for it.
TEST_F(C000300101, RestoresThePainting) {
    enter("Picture", "문화유산");
    expectDrawn(driver, "Piece_Crane", "Crane_Drawing");
    expectDrawn(driver, "Place_Crane", "Crane_Drawing");
    choose("Piece_Sun");
    choose("Place_Pine");
    hear("그 자리가 아니에요");
    choose("Place_Sun");
    for (const char* piece : {"Crane", "Pine"}) {
        driver.wait(1);
        choose(String("Piece_") + piece);
        choose(String("Place_") + piece);
    }
    finish("되살아났어요");
}

// The piece being carried follows the gaze over a piece still waiting, and lies over it, as what the pupil moves
// does; put in its place, it lies on the board again (random play, seed 201, 600 s).
TEST_F(C000300101, ACarriedPieceTravelsOverTheWaitingOnes) {
    enter("Picture", "문화유산");
    choose("Piece_Crane");
    look("Piece_Pine");
    driver.wait(1);
    const auto drawn = [&](const char* name) {
        const Ref<Node> piece = driver.find(name);
        const Ref<Text> text = piece->get<Text>();
        return DrawnRecord::of(text ? static_cast<const Component&>(*text) : *piece->get<RawImage>()).front();
    };
    ASSERT_GT(drawn("Piece_Crane").area.intersection(drawn("Piece_Pine").area).width, 0) << "it lies on the pine";
    EXPECT_GT(drawn("Piece_Crane").order, drawn("Piece_Pine").order);
    choose("Place_Crane");
    EXPECT_EQ(driver.find("Piece_Crane")->parent(), driver.find("Board"));
    // Placed, it lies where the scene had it among the board's children, under the drag root: the next piece carried
    // over it lies over it too (random play, seed 207, 600 s).
    driver.wait(2);
    choose("Piece_Pine");
    look("Place_Crane");
    driver.wait(1);
    ASSERT_GT(drawn("Piece_Pine").area.intersection(drawn("Piece_Crane").area).width, 0) << "it lies on the crane";
    EXPECT_GT(drawn("Piece_Pine").order, drawn("Piece_Crane").order);
}

}  // namespace vq::app::c000300101
