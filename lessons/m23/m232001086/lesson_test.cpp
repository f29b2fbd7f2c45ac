#include <gtest/gtest.h>

#include <map>

#include "lessons/m23/m232001086/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m232001086 {

namespace {

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

String text(Driver& driver, const String& path) { return driver.get<Text>(path)->text(); }

const EnergyManager::ButtonToEnergy& entry(const String& name) {
    for (const auto& each : EnergyManager::Instance()->buttonToEnergies) {
        if (each.name == name) return each;
    }
    throw std::runtime_error("no entry " + name);
}

/// From the launch, past the mission, to the room's bottom bar, the card laid straight or turned by `angle` degrees.
void enterTheRoom(Driver& driver, float angle = 0) {
    driver.launch("m232001086");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("Txt_Notification");
    if (angle == 0)
        driver.marker("Home");
    else
        driver.marker("Home", 0, 0, angle);
    driver.until("UI_Mission", 3);
    driver.tap("UI_Mission/Img_BG/Btn_Confirm");
    driver.until("UI_Bottom");
}

/// From the bottom bar: a product from the list, a place for it, and its card's add button.
void place(Driver& driver, const String& button, const String& product, const String& point) {
    driver.tap("UI_Bottom/Btn_Add");
    driver.until("UI_ProductList");
    driver.tap(button);
    driver.until("Select_" + product);
    driver.tap("Select_" + product + "/Btn_" + point);
    driver.until("Img_" + product + "_" + point);
    EXPECT_TRUE(driver.isVisible("Img_" + product + "_" + point + "/Img_BG/Buttons/Btn_Add"));
    EXPECT_FALSE(driver.isVisible("Img_" + product + "_" + point + "/Img_BG/Buttons/Btn_Delete"));
    driver.tap("Img_" + product + "_" + point + "/Img_BG/Buttons/Btn_Add");
    driver.until("UI_ProductSelect/Btn_Next");
}

/// Opens the hours of the product on the select panel, switches on `hours` / 3 toggles and goes back to the room.
void setHours(Driver& driver, int toggles) {
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("UI_TimeController");
    for (int n = 1; n <= toggles; ++n) driver.tap(formatText("Button_{0}", n));
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
}

/// From the select panel through the hours, the window of a product with special hours closed, back to the room.
void keepTheHours(Driver& driver) {
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("UI_TimeController");
    for (const char* window : {"RefrigeratorWindow", "AdapterWindow", "PhoneWindow"}) {
        if (driver.isVisible(window)) {
            driver.tap(String(window) + "/Window/Btn_OK");
            driver.untilHidden(window);
        }
    }
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
}

}  // namespace

// The room comes with its roof on, which lifts off and is gone as the mission shows: left lifted, it hung over the
// view as a dark band cut by the top of the screen.
TEST(M232001086, TheRoofLiftsOffAndLeavesTheView) {
    Driver driver;
    driver.launch("m232001086");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("Txt_Notification");
    driver.marker("Home");
    driver.until("Room");
    driver.wait(0.4f);
    EXPECT_TRUE(driver.isVisible("Room/Roof")) << "on the room as it grows";
    driver.until("UI_Mission", 3);
    EXPECT_FALSE(driver.isVisible("Room/Roof"));
    EXPECT_TRUE(driver.isVisible("Room/Floor"));
}

TEST(M232001086, FurnishesTheRoomSetsTheHoursAndBillsTheMonth) {
    Driver driver;
    driver.launch("m232001086");
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("Room"));
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("Txt_Notification");
    EXPECT_TRUE(driver.isVisible("btn_close") && driver.isVisible("btn_capture"));
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    Logic::Instance()->month = 1;
    driver.tap("btn_capture");
    driver.wait(0.2f);
    Files::finishWrites();
    const String album = Paths::join(Gallery::folder(), "Gallery");
    ASSERT_TRUE(Files::directoryExists(album));
    ASSERT_EQ(Files::namesIn(album).size(), 1);
    EXPECT_GT(Files::size(Paths::join(album, Files::namesIn(album)[0])), 1000);

    // The card brings the room; the mission waits for its two clips.
    driver.marker("Home");
    driver.until("Room");
    EXPECT_EQ(state(), ContentStates::MISSION);
    EXPECT_FALSE(driver.isVisible("Txt_Notification"));
    driver.wait(1.2f);
    EXPECT_FALSE(driver.isVisible("UI_Mission"));
    driver.until("UI_Mission", 2);
    EXPECT_TRUE(driver.isVisible("Btn_Home"));
    driver.marker("-");
    driver.marker("Home");
    driver.step();
    EXPECT_EQ(state(), ContentStates::MISSION);  // a marker counts once
    driver.tap("UI_Mission/Img_BG/Btn_Confirm");
    driver.until("UI_Bottom");
    EXPECT_FALSE(driver.isVisible("Btn_Complete"));

    // Light at A for six hours: next only shows once it stands in the room.
    driver.tap("UI_Bottom/Btn_Add");
    driver.tap("Btn_1_Light");
    driver.until("Select_Light");
    EXPECT_FALSE(driver.isVisible("UI_ProductSelect/Btn_Next"));
    driver.tap("Select_Light/Btn_A");
    driver.until("Img_Light_A");
    EXPECT_EQ(text(driver, "Img_Light_A/Img_BG/Row_Power/Txt_PowerValue"), "16.2");
    EXPECT_EQ(driver.get<Image>("Img_Light_A/Img_BG/Img_PowerLevel")->sprite()->name(), "Grade_2");
    driver.tap("Img_Light_A/Img_BG/Buttons/Btn_Add");
    driver.until("UI_ProductSelect/Btn_Next");
    EXPECT_TRUE(driver.isVisible("ItemPoint_A/Model_1_Light"));
    setHours(driver, 2);
    EXPECT_EQ(entry("Light_A").time, 6);
    EXPECT_EQ(entry("Light_B").time, 6);
    EXPECT_TRUE(driver.isVisible("Btn_Complete"));
    EXPECT_EQ(text(driver, "Txt_TotalSum"), "10.8 kWh");

    // Moved to B and back to A: shown at one point only.
    place(driver, "Btn_1_Light", "Light", "B");
    EXPECT_TRUE(driver.isVisible("ItemPoint_B/Model_1_Light"));
    EXPECT_FALSE(driver.isVisible("ItemPoint_A/Model_1_Light"));
    driver.tap("Select_Light/Btn_A");
    driver.tap("Img_Light_A/Img_BG/Buttons/Btn_Add");
    driver.until("ItemPoint_A/Model_1_Light");
    EXPECT_FALSE(driver.isVisible("ItemPoint_B/Model_1_Light"));
    driver.tap("UI_ProductSelect/Btn_None");
    driver.until("UI_Bottom");
    EXPECT_FALSE(driver.isVisible("ItemPoint_A/Model_1_Light"));  // none takes the last point's product away
    place(driver, "Btn_1_Light", "Light", "A");
    setHours(driver, 2);

    // The refrigerator runs all day, its toggles locked.
    place(driver, "Btn_3_Refrigerator", "Refrigerator", "B");
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("RefrigeratorWindow");
    const auto toggles = driver.find("Group_Timer")->getAllInChildren<Toggle>();
    EXPECT_EQ(toggles.size(), 8);
    for (const Ref<Toggle>& toggle : toggles) EXPECT_TRUE(toggle->isOn() && !toggle->interactable);
    EXPECT_EQ(text(driver, "Txt_OneDayTimeSum"), "소비전력: 21.6 kWh/월    일일 전력 사용량: 21.6 kWh");
    driver.tap("RefrigeratorWindow/Window/Btn_OK");
    driver.untilHidden("RefrigeratorWindow");
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
    EXPECT_EQ(entry("Refrigerator_B").time, 24);
    EXPECT_EQ(text(driver, "Txt_TotalSum"), "32.4 kWh");

    // A product in the room opens its card with delete; delete takes it out.
    driver.tap("ItemPoint_A/Model_1_Light");
    driver.until("Img_Light_A/Img_BG/Buttons/Btn_Delete");
    EXPECT_FALSE(driver.isVisible("Img_Light_A/Img_BG/Buttons/Btn_Add"));
    driver.tap("Img_Light_A/Img_BG/Buttons/Btn_Prev");
    driver.until("Select_Light");
    driver.tap("Select_Light/Btn_A");
    driver.tap("Img_Light_A/Img_BG/Buttons/Btn_Add");
    driver.until("UI_ProductSelect/Btn_Next");
    driver.tap("UI_ProductSelect/Btn_None");
    driver.until("UI_Bottom");
    place(driver, "Btn_1_Light", "Light", "A");
    setHours(driver, 2);

    // The result: 10.8 + 21.6 kWh in the first tier, with the small-user deduction.
    driver.tap("Btn_Complete");
    driver.until("Txt_Notification_02");
    EXPECT_FALSE(driver.isVisible("UI_Result"));
    driver.until("UI_Result", 2);
    const String bill = "UI_Result/Img_BG/Group_02/";
    EXPECT_EQ(text(driver, bill + "Row_0/Txt_Deduction"), "32.4 kWh");
    EXPECT_EQ(text(driver, bill + "Row_1/Txt_Basic"), "910");
    EXPECT_EQ(text(driver, bill + "Row_2/Txt_PowerAmount"), "3,888");
    EXPECT_EQ(text(driver, bill + "Row_3/Txt_PowerSum"), "2,798");
    EXPECT_EQ(text(driver, bill + "Row_4/Txt_Vat"), "280");
    EXPECT_EQ(text(driver, bill + "Row_5/Txt_Fund"), "100");
    EXPECT_EQ(text(driver, bill + "Row_6/Txt_Rounddown"), "-8");
    EXPECT_EQ(text(driver, bill + "Row_7/Txt_Total"), "3,170");
    EXPECT_EQ(text(driver, "Group_01/Txt_Total"), "3,170");
    EXPECT_EQ(text(driver, "Txt_Percent_01"), "10.8\n0\n21.6\n0");
    EXPECT_EQ(text(driver, "Desc"), "냉장고는 전체 사용 전력의 66.7%를 차지합니다.");
    EXPECT_EQ(text(driver, "Percent1"), "33.3%");
    EXPECT_EQ(text(driver, "Percent2"), "0%");
    EXPECT_FLOAT_EQ(driver.find("Bar3")->get<UiRect>()->size().y, 450);
    EXPECT_NEAR(driver.find("Bar1")->get<UiRect>()->size().y, 225, 0.01f);
    EXPECT_FLOAT_EQ(driver.find("Bar2")->get<UiRect>()->size().y, 0);
    driver.tap("Text01");
    EXPECT_EQ(text(driver, "Desc"), "조명은 전체 사용 전력의 33.3%를 차지합니다.");
    driver.tap("Bar3");
    EXPECT_EQ(text(driver, "Desc"), "냉장고는 전체 사용 전력의 66.7%를 차지합니다.");

    // Retry keeps the room and shows the mission at once.
    driver.tap("UI_Result/Img_BG/Buttons/Btn_Retry");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("UI_Mission"));
    EXPECT_TRUE(driver.isVisible("ItemPoint_A/Model_1_Light"));

    // No in the exit popup goes back to the mission anew; home empties the room.
    driver.tap("btn_close");
    driver.until("UI_Exit");
    EXPECT_FALSE(driver.isVisible("Btn_Home"));
    driver.tap("UI_Exit/Img_BG/Buttons/Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_Exit"));
    driver.until("UI_Mission", 3);
    driver.tap("Btn_Home");
    driver.until("Txt_Notification");
    EXPECT_FALSE(driver.isVisible("Room"));
    EXPECT_FALSE(driver.find("ItemPoint_A/Model_1_Light")->active());
    EXPECT_FALSE(driver.find("ItemPoint_B/Model_3_Refrigerator")->active());

    // Space passes the marker; the result's confirm leads out.
    driver.key("Space");
    driver.until("UI_Mission", 3);
    driver.tap("UI_Mission/Img_BG/Btn_Confirm");
    driver.tap("Btn_Complete");
    driver.until("UI_Result", 3);
    driver.tap("UI_Result/Img_BG/Buttons/Btn_Confirm");
    driver.until("UI_Exit");
    driver.tap("UI_Exit/Img_BG/Buttons/Btn_Yes");
    driver.untilScene("Main");
}

TEST(M232001086, TheMobilePhoneHoursFollowItsPoint) {
    Driver driver;
    driver.launch("m232001086");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.marker("Home");
    driver.until("UI_Mission", 3);
    driver.tap("UI_Mission/Img_BG/Btn_Confirm");
    place(driver, "Btn_7_MobilePhone", "MobilePhone", "A");
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("AdapterWindow");
    for (const Ref<Toggle>& toggle : driver.find("Group_Timer")->getAllInChildren<Toggle>()) {
        EXPECT_FALSE(toggle->interactable || toggle->isOn());
        EXPECT_TRUE(toggle->node().find("Background/Text")->activeInHierarchy());
    }
    driver.tap("AdapterWindow/Window/Btn_OK");
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
    // The adapter alone: standby all day.
    EXPECT_EQ(text(driver, "Txt_TotalSum"), "0.36 kWh");

    place(driver, "Btn_7_MobilePhone", "MobilePhone", "B");
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("PhoneWindow");
    driver.tap("PhoneWindow/Window/Btn_OK");
    driver.tap("Button_1");
    driver.tap("Button_2");
    EXPECT_FALSE(driver.isVisible("Button_1/Background/Text"));
    EXPECT_TRUE(driver.isVisible("Button_3/Background/Text"));
    EXPECT_EQ(driver.get<Image>("Button_1/Background/Checkmark")->sprite()->name(), "Check_Charge");
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
    // 0.3 for each of six hours and 0.015 for each of the other 18.
    EXPECT_EQ(text(driver, "Txt_TotalSum"), "2.07 kWh");
}

TEST(M232001086, TheBillFollowsTheTariff) {
    Driver driver;
    driver.launch("m232001086");
    const auto bill = driver.get<EnergyManager>("Logic");
    const auto logic = driver.get<Logic>("Logic");
    const auto show = [&](const String& name) {
        return driver.find("UI_Result/Img_BG/Group_02/" + name)->get<Text>()->text();
    };
    struct Case {
        int month;
        float total;
        List<int> basic;
        List<float> rate;
        int deduction;
        const char *basicShown, *sum, *vat, *fund, *rounddown, *due;
    };
    const List<int> tiers = {100, 200, 300};
    const List<float> none = {0, 0, 0}, one = {1, 1, 1};
    for (const Case& c : {
             // A limit belongs to the lower tier; the charge is at least 1000.
             Case{1, 200, tiers, none, 0, "100", "1,000", "100", "30", "", "1,130"},
             Case{1, 200.5f, tiers, none, 0, "200", "1,000", "100", "30", "", "1,130"},
             Case{1, 400.5f, tiers, none, 0, "300", "1,000", "100", "30", "", "1,130"},
             // Summer's limits for both of its bounding months, not the months beside them.
             Case{7, 250, tiers, none, 0, "100", "1,000", "100", "30", "", "1,130"},
             Case{8, 250, tiers, none, 0, "100", "1,000", "100", "30", "", "1,130"},
             Case{6, 250, tiers, none, 0, "200", "1,000", "100", "30", "", "1,130"},
             Case{9, 250, tiers, none, 0, "200", "1,000", "100", "30", "", "1,130"},
             // The deduction below 200 kWh only.
             Case{1, 199.99f, {0, 0, 0}, none, 5000, "", "5,000", "500", "180", "", "5,680"},
             Case{1, 200, {0, 0, 0}, none, 5000, "", "1,000", "100", "30", "", "1,130"},
             // VAT rounds halves to the even number; the fund and the sum are cut to tens.
             Case{1, 1005, {0, 0, 0}, one, 0, "", "1,005", "100", "30", "-5", "1,130"},
             Case{1, 1015, {0, 0, 0}, one, 0, "", "1,015", "102", "30", "-7", "1,140"},
             Case{1, 1234, {0, 0, 0}, one, 0, "", "1,234", "123", "40", "-7", "1,390"},
         }) {
        logic->month = c.month;
        bill->basicRate = c.basic;
        bill->powerRate = c.rate;
        bill->_deduction = c.deduction;
        bill->total = c.total;
        bill->CalcPowerConsume();
        const String at = formatText("month {0}, {1} kWh", c.month, c.total);
        EXPECT_EQ(show("Row_1/Txt_Basic"), c.basicShown) << at;
        EXPECT_EQ(show("Row_3/Txt_PowerSum"), c.sum) << at;
        EXPECT_EQ(show("Row_4/Txt_Vat"), c.vat) << at;
        EXPECT_EQ(show("Row_5/Txt_Fund"), c.fund) << at;
        EXPECT_EQ(show("Row_6/Txt_Rounddown"), c.rounddown) << at;
        EXPECT_EQ(show("Row_7/Txt_Total"), c.due) << at;
    }
}

// Each appliance set in the room has a build of its own, as the pupil sees it at the same place: the refrigerator and
// the standing air conditioner tall and narrow, the television and the computer on its desk wide and low, the phone
// narrower than both, where all seven were one cube under an emoji.
TEST(M232001086, EachApplianceInTheRoomLooksLikeItself) {
    Driver driver;
    enterTheRoom(driver);
    std::map<String, Rect> seen;
    for (const auto& [slot, product] : {std::pair{1, "Light"},
                                        {2, "Television"},
                                        {3, "Refrigerator"},
                                        {4, "WashingMachine"},
                                        {5, "AirConditioner"},
                                        {6, "Computer"},
                                        {7, "MobilePhone"}}) {
        place(driver, formatText("Btn_{0}_{1}", slot, product), product, "A");
        const Ref<Node> body = driver.find(formatText("ItemPoint_A/Model_{0}_{1}/Body", slot, product));
        const std::optional<Rect> area = Sight::screenArea(*body);
        ASSERT_TRUE(area) << product << " is not in sight";
        seen[product] = *area;
        driver.tap("UI_ProductSelect/Btn_None");
        driver.until("UI_Bottom");
    }
    const auto tallness = [&](const String& product) { return seen[product].height / seen[product].width; };
    for (const char* tall : {"Refrigerator", "AirConditioner", "Light"})
        for (const char* wide : {"Television", "Computer"})
            EXPECT_GT(tallness(tall), 1.4f * tallness(wide)) << tall << " beside " << wide;
    for (const char* wide : {"Television", "Computer"})
        EXPECT_LT(seen["MobilePhone"].width, 0.8f * seen[wide].width) << "the phone beside " << wide;
}

// All seven appliances set at one place each stand on a spot of their own in that half of the room, their tags
// apart, the card laid straight or upside down, and a touch on each opens its own card, where they stood one in
// another, their tags on each other and the front one taking every touch, and with the card upside down neighbouring
// tags met.
TEST(M232001086, AppliancesAtOnePlaceStandApart) {
    for (const float angle : {0.0f, 180.0f}) {
        SCOPED_TRACE(formatText("turned by {0}", angle));
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            enterTheRoom(driver, angle);
            const std::vector<std::pair<int, String>> products = {
                {1, "Light"},          {2, "Television"}, {3, "Refrigerator"}, {4, "WashingMachine"},
                {5, "AirConditioner"}, {6, "Computer"},   {7, "MobilePhone"}};
            for (const auto& [slot, product] : products) {
                place(driver, formatText("Btn_{0}_{1}", slot, product), product, "B");
                keepTheHours(driver);
            }
            driver.checkScreen();
            for (const auto& [slot, product] : products) {
                SCOPED_TRACE(product);
                driver.tap(formatText("ItemPoint_B/Model_{0}_{1}", slot, product));
                driver.until("Img_" + product + "_B/Img_BG/Buttons/Btn_Delete");
                EXPECT_EQ(driver.get<RoomManager>("Logic")->currentProductName, product);
                driver.tap("Img_" + product + "_B/Img_BG/Buttons/Btn_Prev");
                driver.until("UI_ProductSelect/Btn_None");
                keepTheHours(driver);
            }
        });
    }
}

// The hours panel reads the figures of the product that it opens for before any hour is touched, where its line was
// empty for the first product and then kept the figures of the product set before.
TEST(M232001086, TheHoursPanelReadsTheProductItOpensFor) {
    Driver driver;
    enterTheRoom(driver);
    place(driver, "Btn_1_Light", "Light", "A");
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("UI_TimeController");
    EXPECT_EQ(text(driver, "Txt_OneDayTimeSum"), "소비전력: 16.2 kWh/월    일일 전력 사용량: 0 kWh");
    driver.tap("Button_1");
    driver.tap("Button_2");
    driver.tap("UI_TimeController/Btn_Next");
    driver.until("UI_Bottom");
    place(driver, "Btn_5_AirConditioner", "AirConditioner", "B");
    driver.tap("UI_ProductSelect/Btn_Next");
    driver.until("UI_TimeController");
    EXPECT_EQ(text(driver, "Txt_OneDayTimeSum"), "소비전력: 194.4 kWh/월    일일 전력 사용량: 0.72 kWh");
    // The room's 10.8 kWh of light, the conditioner standing in it at its stored hours, and at the hours chosen now.
    EXPECT_EQ(text(driver, "Txt_TotalSum"), "12.24 kWh");
}

// An appliance's tag faces the pupil however the card lies on the desk, where with the card turned sideways the tags
// turned with the room and showed their edges, the refrigerator's 7 pixels high.
TEST(M232001086, TheTagsFaceThePupilWithTheCardTurned) {
    const ScreenSize screen(1024, 600);
    for (const float angle : {90.0f, -90.0f, 45.0f}) {
        SCOPED_TRACE(formatText("turned by {0}", angle));
        Driver driver;
        enterTheRoom(driver, angle);
        place(driver, "Btn_3_Refrigerator", "Refrigerator", "A");
        keepTheHours(driver);
        place(driver, "Btn_2_Television", "Television", "B");
        keepTheHours(driver);
        for (const char* tag :
             {"ItemPoint_A/Model_3_Refrigerator/Label/Text", "ItemPoint_B/Model_2_Television/Label/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(tag)), 12) << tag;
    }
}

TEST(M232001086, AnEmptyRoomSharesNothing) {
    Driver driver;
    driver.launch("m232001086");
    const auto result = driver.get<DravikHotfix>("Logic");
    result->CalcPowerConsume();
    for (const String& share : result->ProdsPercent()) EXPECT_EQ(share, "0%");
    for (int n = 1; n <= 7; ++n) EXPECT_FLOAT_EQ(driver.find(formatText("Bar{0}", n))->get<UiRect>()->size().y, 0);
    EXPECT_EQ(driver.find("Desc")->get<Text>()->text(), "조명은 전체 사용 전력의 0%를 차지합니다.");
}

TEST(M232001086, TheCardLaidAgainAfterHomeBringsTheRoomBack) {
    Driver driver;
    driver.launch("m232001086");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("Txt_Notification");
    driver.marker("Home");
    driver.until("UI_Mission", 3);
    driver.tap("Btn_Home");
    driver.until("Txt_Notification");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Room"));  // the card left lying does not bounce the pupil back
    EXPECT_EQ(state(), ContentStates::MAIN);
    driver.marker("-");
    driver.step();
    driver.marker("Home");
    driver.until("Room");
    EXPECT_EQ(state(), ContentStates::MISSION);
    EXPECT_FALSE(driver.isVisible("Txt_Notification"));
    driver.until("UI_Mission", 3);
    driver.tap("UI_Mission/Img_BG/Btn_Confirm");
    driver.until("UI_Bottom");
    driver.marker("-");
    driver.step();
    driver.marker("Home");
    driver.wait(0.5f);
    EXPECT_EQ(state(), ContentStates::BOTTOM);  // past the notice a card still counts once
}

// The mission's window was shorter than its title, words and button: its title stood above its top edge and its
// button hung below its foot. Each lies within the window on a phone, a tablet and a wide screen.
TEST(M232001086, TheMissionWindowHoldsItsTitleWordsAndButton) {
    onEachScreen({{1280, 720}, {1366, 768}, {1024, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        driver.launch("m232001086");
        driver.tap("UI_Title/Content/Buttons/Btn_Start");
        driver.until("Txt_Notification");
        driver.marker("Home");
        driver.until("UI_Mission", 3);
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const Vec3& corner : driver.get<UiRect>("UI_Mission/Img_BG")->worldCorners()) {
            low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
            high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
        }
        for (const char* part : {"Title", "Txt_Mission", "Btn_Confirm"}) {
            for (const Vec3& corner : driver.get<UiRect>(String("UI_Mission/Img_BG/") + part)->worldCorners()) {
                EXPECT_TRUE(corner.x >= low.x - 0.5f && corner.x <= high.x + 0.5f && corner.y >= low.y - 0.5f &&
                            corner.y <= high.y + 0.5f)
                    << part;
            }
        }
        driver.tap("UI_Mission/Img_BG/Btn_Confirm");
        driver.until("UI_Bottom");
    });
}

// On the panel that asks where to put a product its question stands clear above the two places' buttons, where its
// letters ran down onto their tops.
TEST(M232001086, TheQuestionOfWhereStandsClearOfThePlacesButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        enterTheRoom(driver);
        driver.tap("UI_Bottom/Btn_Add");
        driver.until("UI_ProductList");
        driver.tap("Btn_7_MobilePhone");
        driver.until("Select_MobilePhone");
        const Rect question = *Sight::screenArea(*driver.find("UI_ProductSelect/Caption"));
        for (const char* place : {"Btn_A", "Btn_B"}) {
            const Rect button = *Sight::screenArea(*driver.find(String("Select_MobilePhone/") + place));
            EXPECT_GT(question.y, button.y + button.height) << place;
        }
    });
}

}  // namespace vq::app::m232001086
