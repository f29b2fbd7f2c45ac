#include "frameworks/job_activities/ai_matching.h"
#include "lessons/c00/c000300101/pupil_test.h"

namespace vq::app::c000300101 {

using job_activities::ButtonTexture;
using job_activities::EventObject;

TEST_F(C000300101, FollowsTheArrowToThePlantsChargesTheBatteryInStereoAndLeaves) {
    choose("Btn_Stereo");
    choose("Btn_Energy");
    driver.untilScene("Job_Energy");
    look("DialogPoint");  // the guide stands where it stood in the lobby
    hear("화살표를 따라가");
    EXPECT_TRUE(Stereo::isActive());
    const Shared<Material> glow = driver.find("Generator")->get<Renderer>()->sharedMaterial();
    EXPECT_EQ(glow->getFloat("_EMISSION"), 0);
    look("Board");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Tip"));  // the wind lies to the left
    EXPECT_FALSE(driver.isVisible("Btn_Sun"));
    // The board draws the village's three houses, dark in the night, and lights one more as each plant runs.
    const auto village = [&](int lit) {
        const String shown = formatText("Level_{0}/Lamps", lit);
        EXPECT_TRUE(driver.find(shown)->activeInHierarchy()) << shown;
        EXPECT_EQ(driver.get<RawImage>(shown)->texture->name(), formatText("Village_{0}", lit)) << "no emoji";
    };
    village(0);
    for (const auto& [plant, words, share, lit] : {std::tuple{"Wind", "바람이 날개를", "30%", 1},
                                                   {"Sun", "햇빛을 바로", "70%", 2},
                                                   {"Water", "물이 터빈을", "100%", 3}}) {
        // The guide tells of the plant at once, for some two and a half seconds: the eyes rest on the button as long
        // as that allows, then turn to the guide.
        choose(String("Btn_") + plant);
        rest(1.8f);
        driver.gaze("DialogPoint");
        EXPECT_TRUE(driver.isVisible(String("전기 공급 ") + share));
        village(lit);
        EXPECT_EQ(glow->getFloat("_EMISSION"), 1);
        hear(words);
    }
    hear("배터리에 3칸까지");
    EXPECT_FALSE(driver.isVisible("Btn_Spend"));
    choose("Btn_Charge");
    choose("Btn_Charge");
    choose("Btn_Spend");
    EXPECT_EQ(driver.text("Stock"), "1");
    choose("Btn_Charge");
    choose("Btn_Charge");
    EXPECT_EQ(driver.text("Stock"), "3");
    hear("배터리가 가득");
    finish("마을이 환해졌어요");

    lookDownAt("Btn_Quit");
    driver.untilScene("Main", 10);
    EXPECT_ANY_THROW(driver.find("BackKey"));
}

TEST_F(C000300101, BuildsTheChipsAndTeachesTheOrderOfBothTrades) {
    enter("Chip", "요청 편지");
    EXPECT_FALSE(driver.get<EventObject>("Letter_Chef")->isEnableEvent);  // the fashion letter comes first
    for (const auto& [guest, request] : {std::pair{"Fashion", "어울리는 옷 색"}, {"Chef", "맛을 분석해서"}}) {
        choose(String("Letter_") + guest);
        hear(request);
    }
    hear("알맞은 칩을 바라보세요");
    EXPECT_TRUE(driver.isVisible("칩 기능 0개"));

    choose("Guest_Chef");
    EXPECT_TRUE(driver.isVisible("재료의 맛을 분석하는 칩이 필요해요"));
    choose("Part_Drive");
    EXPECT_EQ(driver.get<ButtonTexture>("Part_Drive")->buttonState, ButtonTexture::ButtonState::Negative);
    hear("쓰이지 않아요");
    choose("Part_Taste");
    hear("새 기능");
    EXPECT_TRUE(driver.isVisible("칩 기능 1개"));
    choose("Guest_Fashion");
    EXPECT_TRUE(driver.isVisible("손님 사진에서 색과 모양을 알아보는 칩이 필요해요"));
    choose("Part_Vision");
    EXPECT_TRUE(driver.isVisible("칩 기능 2개"));
    hear("새 기능");

    hear("일의 순서를 가르쳐요");
    EXPECT_FALSE(driver.isVisible("Part_Vision"));
    // Seen from the trades' buttons at the board's top, the guide's line lies past the bottom of the view: the eyes
    // turn down to it.
    choose("Btn_Chef", false);
    hear("요리하는 순서");
    choose("Chef_1");
    hear("순서가 달라요");
    for (const char* chip : {"Chef_2", "Chef_0", "Chef_1"}) {
        choose(chip);
        driver.wait(0.5f);
    }
    hear("배웠어요");
    choose("Btn_Fashion");
    hear("치수부터");
    for (const char* chip : {"Fashion_1", "Fashion_2", "Fashion_0"}) {
        choose(chip);
        driver.wait(0.5f);
    }
    finish("모두 만족");
}

TEST_F(C000300101, TrainsTheChipsWithFittingExpertsAndLinksWhatWasLearnt) {
    const auto teach = [&](const String& expert, const String& line) {
        choose(expert);
        driver.wait(2);
        choose(line);
    };
    enter("Learn", "좋은 자료");
    choose("Btn_Chef");
    teach("Chef_0", "LineChef_0");
    hear("관계없는 전문가");
    EXPECT_EQ(driver.text("LineChef_0"), "?\n?\n?");
    teach("Chef_1", "LineChef_0");
    hear("새 낱말");
    EXPECT_EQ(driver.text("LineChef_0"), "단백질\n지방\n비타민");
    teach("Chef_2", "LineChef_1");
    hear("다른 손님");
    choose("Btn_Fashion");
    teach("Fashion_2", "LineFashion_0");
    hear("새 낱말");
    teach("Fashion_0", "LineFashion_1");

    driver.until("칩에 저장되었어요", 10);
    EXPECT_EQ(driver.get<Text>("LineFashion_1/Word_0")->color, Color::hex(0x9be3b0));
    hear("칩에 저장되었어요");
    driver.until("Network", 5);
    EXPECT_FALSE(driver.isVisible("LineFashion_1"));
    driver.until("규칙을 찾아요", 10);  // every line is drawn by then
    look("Network");
    for (int line = 0; line < 9; ++line) EXPECT_TRUE(driver.isVisible("Link_" + toText(line))) << line;
    for (int word = 0; word < 6; ++word) EXPECT_TRUE(driver.isVisible("Dot_" + toText(word))) << word;
    for (int neuron = 0; neuron < 3; ++neuron) EXPECT_TRUE(driver.isVisible("Neuron_" + toText(neuron))) << neuron;
    hear("규칙을 찾아요");
    finish("똑똑해졌어요");
}

}  // namespace vq::app::c000300101
