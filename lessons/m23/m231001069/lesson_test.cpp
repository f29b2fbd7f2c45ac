#include <gtest/gtest.h>

#include "engine/physics/queries.h"

#include "lessons/m23/m231001069/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001069 {

namespace {

void tapWhenArmed(Driver& driver, const String& name) {
    driver.waitFor([&] { return driver.get<Button>(name)->interactable; }, name + " to take taps", 30);
    driver.tap(name);
}

void openTheApparatus(Driver& driver) {
    driver.launch("m231001069");
    driver.tap("Btn_Start");
    driver.until("ui_obj_arNotification");
    driver.marker("Syringe");
    driver.until("ui_obj_popupDescription");
}

/// One round: the volumes by their buttons' index, both injections, the quiz's answer, the firing and the result.
void playRound(Driver& driver, int hydrogen, int oxygen, const char* answer, bool isRight) {
    tapWhenArmed(driver, formatText("hydrogen_button_{0}", hydrogen));
    tapWhenArmed(driver, formatText("oxyzen_button_{0}", oxygen));
    const auto handler = GameObjectHandler::Instance();
    driver.waitFor([&] { return handler->btn_syringeH2->isArmed(); }, "the hydrogen syringe", 20);
    driver.tap("SyringeHydrogen/Syringe_Body");
    driver.waitFor([&] { return handler->btn_syringeO2->isArmed(); }, "the oxygen syringe", 10);
    EXPECT_FALSE(driver.find("SyringeHydrogen")->active());
    driver.tap("SyringeOxyzen/Syringe_Body");
    driver.until("ui_quiz");
    driver.tap(answer);
    driver.until("ui_quiz_result");
    EXPECT_TRUE(driver.text("quiz_result_text").starts_with(isRight ? "정답입니다." : "오답입니다.")) << answer;
    driver.tap("btn_quiz_confirm");
    driver.waitFor([&] { return handler->btn_fire->isArmed(); }, "the fire button", 15);
    driver.tap("Btn_Fire");
    driver.until("ui_result");
}

String row(Driver& driver, int round) {
    String cells;
    for (const char* column : {"hydrogen_input_text", "oxyzen_input_text", "h2o_input_text", "hydrogen__mix_text",
                               "oxyzen_mix_text", "h2o_mix_text", "gas_rest_text"}) {
        cells += driver.get<Text>(formatText("{0}_{1}", column, round))->text() + " ";
    }
    return cells;
}

void typeRatios(Driver& driver, const std::vector<const char*>& ratios) {
    for (int i = 0; i < 9; ++i) {
        driver.tap(formatText("Field_{0}", i));
        driver.type(ratios[i]);
    }
    driver.key("Enter");
}

}  // namespace

TEST(M231001069, ThreeRoundsFillTheTableAndTheRatioEndsTheLesson) {
    Driver driver;
    openTheApparatus(driver);

    playRound(driver, 1, 0, "btn_quizNot", true);
    EXPECT_EQ(driver.text("result_text"), "20mL의 수증기 생성\n(남은 기체 : 없음)");
    EXPECT_EQ(MoleManager::Instance()->waterCount(), 4);
    driver.tap("Btn_RoundConfirm");
    EXPECT_EQ(row(driver, 0), "20mL 10mL - 20mL 10mL 20mL 없음 ");

    playRound(driver, 2, 0, "btn_quizH2", true);
    EXPECT_EQ(driver.text("result_text"), "20mL의 수증기 생성\n(남은 기체 : 수소10mL)");
    driver.tap("Btn_RoundConfirm");
    EXPECT_EQ(row(driver, 1), "30mL 10mL - 20mL 10mL 20mL 수소 10mL ");

    playRound(driver, 0, 2, "btn_quizNot", false);
    EXPECT_EQ(driver.text("result_text"), "10mL의 수증기 생성\n(남은 기체 : 산소25mL)");
    driver.tap("Btn_RoundConfirm");
    EXPECT_EQ(row(driver, 2), "10mL 30mL - 10mL 5mL 10mL 산소 25mL ");

    driver.until("ui_obj_popupResult_Input");
    driver.tap("Btn_InputConfirm");
    typeRatios(driver, {"2", "1", "2", " 2", "1", "2", "2", "1", "2"});
    driver.until("ui_obj_Popup_Result_Quiz_Fail");
    driver.tap("다시 쓰기");
    typeRatios(driver, {"2", "1", "2", "2", "1", "2", "2", "1", "2"});
    driver.until("ui_obj_Popup_Result_Quiz_Success");
    driver.tap("Btn_Complete");
    EXPECT_FALSE(driver.isVisible("Field_0"));
    EXPECT_FALSE(driver.isVisible("Colon_A") || driver.isVisible("Colon_B")) << "the colons go with the fields";
    driver.tap("처음부터 다시 하기");
    driver.until("ui_obj_popupDescription");
    driver.untilHidden("ui_obj_popupDescription");
    EXPECT_EQ(ContentMain::Instance()->currentRound(), 0);
    EXPECT_TRUE(driver.isVisible("Round_On_1"));

    driver.tap("ui_obj_btn_close");
    driver.tap("아니요");
    driver.tap("ui_obj_btn_close");
    driver.tap("예");
    driver.untilScene("Main");
}

// Once the mixture has fired, the view that moves to the vessel reads the volume on the gauge: its numbers stand
// before the syringe, whose barrel lay over "20" there and where the needle crossed it before.
TEST(M231001069, TheSyringeLeavesTheGaugesNumbersInSight) {
    Driver driver;
    openTheApparatus(driver);
    const auto numbersBehindTheSyringe = [&] {
        String behind;
        const Vec3 eye = Camera::main()->node().position();
        for (int k = 0; k <= 6; ++k) {
            const Vec3 mark = driver.find(formatText("Gauge/Mark_{0}", k))->position();
            const RayHit hit = Physics::raycast(Ray(eye, mark - eye), distance(eye, mark));
            if (hit.collider) behind += formatText("{0} behind {1}; ", k * 10, hit.node->name());
        }
        return behind;
    };
    playRound(driver, 1, 0, "btn_quizNot", true);
    driver.wait(1.5f);
    EXPECT_EQ(numbersBehindTheSyringe(), "");
}

TEST(M231001069, AVolumeBeyondTheMarksUsesTheModelsThereAre) {
    Driver driver;
    openTheApparatus(driver);
    ContentMain::Instance()->animator_parameters = {"10mL", "20mL", "40mL"};
    tapWhenArmed(driver, "hydrogen_button_2");
    EXPECT_EQ(driver.get<Text>("hydrogen_rule_text")->text(), "수소 40mL");
    driver.wait(2);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(driver.find(formatText("SyringeH2_{0}", k))->active()) << k;
    tapWhenArmed(driver, "oxyzen_button_0");
    const auto handler = GameObjectHandler::Instance();
    driver.waitFor([&] { return handler->btn_syringeH2->isArmed(); }, "the hydrogen syringe", 20);
    driver.tap("SyringeHydrogen/Syringe_Body");
    driver.waitFor([&] { return handler->btn_syringeO2->isArmed(); }, "the oxygen syringe", 10);
}

// The volume buttons and the volumes' badges stay clear of the selection syringes, which fill beneath them, and of the
// lesson's other badges and buttons, on a 4:3 screen as on a wide one.
// On a small tablet the gauge's numbers and its unit over the cylinder stood 10 pixels high where the pupil watches the
// piston move: they read there now.
TEST(M231001069, OnASmallTabletTheGaugeReads) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openTheApparatus(driver);
    tapWhenArmed(driver, "hydrogen_button_0");
    tapWhenArmed(driver, "oxyzen_button_0");
    driver.wait(1);
    List<String> texts = {"Gauge/Unit"};
    for (int k = 0; k <= 6; ++k) texts.add(formatText("Gauge/Mark_{0}", k));
    for (const String& words : texts) {
        ASSERT_TRUE(driver.isVisible(words)) << words;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(words), *Camera::main()), 12) << words;
    }
}

// The gauge's numbers and its unit stand on a light strip of their own, where they lay on the card's dark and
// pale patches and some of them, dark on dark, could not be told.
TEST(M231001069, TheGaugeReadsOnItsStrip) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        openTheApparatus(driver);
        tapWhenArmed(driver, "hydrogen_button_0");
        driver.wait(1);
        List<String> texts = {"Gauge/Unit"};
        for (int k = 0; k <= 6; ++k) texts.add(formatText("Gauge/Mark_{0}", k));
        for (const String& words : texts) {
            EXPECT_GE(letterContrast(*driver.get<Text3D>(words)), 4.5f) << words;
        }
    });
}

TEST(M231001069, TheVolumeButtonsLeaveTheSelectionSyringesClear) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 800}, {1920, 1080}, {2048, 1536}, {2560, 1440}},
                 [](Driver& driver, int, int) {
                     const auto area = [&](const String& name) {
                         const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
                         EXPECT_TRUE(area) << name << " is drawn nowhere";
                         return area.value_or(Rect());
                     };
                     const auto expectApart = [&](const char* moment) {
                         SCOPED_TRACE(moment);
                         List<String> controls;
                         for (const char* gas : {"hydrogen", "oxyzen"}) {
                             controls.add(formatText("{0}_Rule", gas));
                             for (int k = 0; k < 3; ++k) {
                                 for (const char* part : {"button", "rule"}) {
                                     const String name = formatText("{0}_{1}_{2}", gas, part, k);
                                     if (driver.isVisible(name)) controls.add(name);
                                 }
                             }
                         }
                         List<String> others = {"SelectLeft", "SelectRight", "ui_obj_topPanel", "ui_obj_btn_close",
                                                "ui_obj_btn_screenCapture"};
                         for (const char* badge : {"ui_obj_selectH2", "ui_obj_selectO2"}) {
                             if (driver.isVisible(badge)) others.add(badge);
                         }
                         for (const String& control : controls) {
                             for (const String& other : others) {
                                 EXPECT_FALSE(area(control).overlaps(area(other))) << control << " lies on " << other;
                             }
                         }
                     };
                     openTheApparatus(driver);
                     driver.until("ui_obj_selectH2");
                     expectApart("all the volumes offered");
                     tapWhenArmed(driver, "hydrogen_button_2");
                     driver.until("ui_obj_selectO2");
                     tapWhenArmed(driver, "oxyzen_button_2");
                     driver.wait(1);
                     expectApart("both syringes filled to 30 mL");
                 });
}

// A round confirmed as soon as its result shows, while the view still flies to the result, begins the next round
// back at the apparatus: before, the view stayed at the result, the gauge lay over the volume buttons, the selection
// syringes were out of sight and the fire button ran past the bottom of the screen.
TEST(M231001069, ARoundConfirmedAtOnceBringsTheViewBackToTheApparatus) {
    Driver driver;
    openTheApparatus(driver);
    playRound(driver, 1, 0, "btn_quizNot", true);
    driver.tap("Btn_RoundConfirm");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.isVisible("SelectLeft") && driver.isVisible("SelectRight"));
    const std::optional<Rect> gauge = Sight::screenArea(*driver.find("Gauge"));
    ASSERT_TRUE(gauge);
    for (const char* gas : {"hydrogen", "oxyzen"}) {
        for (int k = 0; k < 3; ++k) {
            const String button = formatText("{0}_button_{1}", gas, k);
            EXPECT_FALSE(Sight::screenArea(*driver.find(button)).value_or(Rect()).overlaps(*gauge)) << button;
        }
    }
}

// The fire button's word reads on a plate of its own, on a small tablet as on a wide screen, where it stood 10 pixels
// high in white over the wooden desk.
TEST(M231001069, TheFireButtonsWordReads) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        openTheApparatus(driver);
        tapWhenArmed(driver, "hydrogen_button_1");
        tapWhenArmed(driver, "oxyzen_button_0");
        driver.until("Btn_Fire/Label");
        driver.wait(1);
        EXPECT_GE(letterContrast(*driver.get<Text3D>("Btn_Fire/Label")), 4.5f);
    });
}

// The flame of the firing burns out with the explosion: the next round's empty vessel no longer burns on while the
// pupil chooses the new volumes.
TEST(M231001069, TheFlameDiesOutBeforeTheNextRound) {
    Driver driver;
    openTheApparatus(driver);
    playRound(driver, 1, 0, "btn_quizNot", true);
    EXPECT_TRUE(driver.isVisible("FireEffect")) << "the mixture bursts into flame";
    driver.tap("Btn_RoundConfirm");
    driver.until("ui_obj_selectH2");
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("FireEffect"));
}

// The final table's column names stand apart, each within its column, where the names of the middle columns filled
// their cells and ran together into one line.
TEST(M231001069, TheTablesColumnNamesStandApart) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        openTheApparatus(driver);
        for (int round = 0; round < 3; ++round) {
            playRound(driver, 1, 0, "btn_quizNot", true);
            driver.wait(1);
            driver.tap("Btn_RoundConfirm");
        }
        driver.until("ui_obj_popupResult_Input");
        driver.tap("Btn_InputConfirm");
        for (int k = 1; k <= 9; ++k) {
            const String name = formatText("Head_{0}", k);
            ASSERT_TRUE(driver.isVisible(name)) << name;
            const Ref<Text> text = driver.get<Text>(name);
            EXPECT_LE(text->preferredWidth(), text->uiRect().rect().width - 16) << text->text();
        }
    });
}

// The fire button goes once it has fired: the result, the final table and the next round's choices show none, where
// it stood cut off at the screen's bottom right corner in the result views and stayed, unusable, through the next
// round's choices; it comes again with each round's gases in hand.
TEST(M231001069, TheFireButtonLeavesOnceItHasFired) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const Rect screen(0, 0, float(width), float(height));
        const auto wholeOrGone = [&](const char* view) {
            driver.wait(1.5f);  // the view's flight
            Sight::lookAgain();
            if (!driver.isVisible("FireButton")) return;
            const std::optional<Rect> area = Sight::screenArea(*driver.find("FireButton"));
            ASSERT_TRUE(area) << view;
            EXPECT_EQ(area->intersection(screen), *area) << "cut off in " << view;
        };
        openTheApparatus(driver);
        for (int round = 0; round < 3; ++round) {
            playRound(driver, 1, 0, "btn_quizNot", true);  // the button shows again, to be armed and tapped
            wholeOrGone("the result");
            driver.tap("Btn_RoundConfirm");
            if (round == 2) break;
            driver.until("ui_obj_selectH2");
            EXPECT_FALSE(driver.isVisible("FireButton")) << "unusable in round " << round + 2 << "'s choices";
        }
        driver.until("ui_obj_popupResult_Input");
        wholeOrGone("the final table");
    });
}

}  // namespace vq::app::m231001069
