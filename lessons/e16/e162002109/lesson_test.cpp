#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e16/e162002109/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002109 {

namespace {

using state_lesson::tapWhenEnabled;

void waitForState(Driver& driver, ContentStates state) {
    driver.waitFor([state] { return currentState() == state; }, enumName(state), 60);
}

void openMap(Driver& driver) {
    driver.launch("e162002109");
    tapWhenEnabled(driver, "Btn_Start");
    driver.marker("World");
    driver.until("UI_Menu_Country", 30);
}

/// Chooses a country and waits for its category menu.
void visit(Driver& driver, const String& button) {
    driver.tap(button);
    driver.until("UI_Select_FCS", 40);
}

/// Opens a category and answers it once its choices are on screen.
void answer(Driver& driver, const String& menu, const String& choice) {
    tapWhenEnabled(driver, menu);
    driver.until(choice, 10);
    driver.waitFor([&] { return driver.get<Button>(choice)->interactable; }, choice);
    driver.tap(choice);
}

}  // namespace

TEST(E162002109, CanadaIsDressedFedAndHousedAndThenMarkedDone) {
    Driver driver;
    openMap(driver);
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    driver.tap("Btn_Canada");
    driver.until("UI_Cha_Na", 10);
    EXPECT_EQ(driver.text("Cha_Na_Text"), PopUpText::NA_Canada);
    driver.until("UI_Select_FCS", 40);
    EXPECT_TRUE(driver.isVisible("Canada_Map_Pos"));
    // The pin sits well inside the map corner, not cut by the edge of the screen.
    const auto pin = Sight::screenArea(*driver.find("Canada_Map_Pos"));
    const auto map = Sight::screenArea(*driver.find("Canada_Map_Pos")->parent());
    ASSERT_TRUE(pin && map);
    EXPECT_GE(pin->x, map->x);
    EXPECT_LE(pin->max().x, map->max().x);

    // The light clothes leave the character cold; the choices come back after the narration.
    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Egypt");
    EXPECT_TRUE(driver.isVisible("Obj_Cha_Clothing_Egypt"));
    EXPECT_TRUE(driver.isVisible("Img_Clothes_Egypt_X"));
    EXPECT_TRUE(driver.isVisible("Obj_Canada_Cloud"));
    EXPECT_FALSE(driver.get<Button>("Btn_Clothes_Canada")->interactable);
    driver.untilHidden("Img_Clothes_Egypt_X", 30);
    EXPECT_TRUE(driver.isVisible("UI_Clothes_Menu"));

    // The fur clothes are right; they count once their pictures are closed.
    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Canada");
    driver.until("Btn_PopUpClick", 30);
    EXPECT_FALSE(models().Answered(Country::CANADA, FcsState::CLOTHING));
    driver.tap("Btn_PopUpClick");
    EXPECT_TRUE(driver.isVisible("Img_Canada_FM"));
    EXPECT_FALSE(driver.isVisible("Btn_Right_Arrow"));
    driver.tap("Btn_PopUpExit");
    waitForState(driver, ContentStates::CANADA);
    EXPECT_TRUE(driver.isVisible("Obj_Cha_Clothing_Canada"));
    EXPECT_FALSE(driver.get<Button>("Btn_Menu_Clothing_Basic")->interactable);
    driver.waitFor([] { return models().Obj_Happy_Gage->get<Image>()->fillAmount() > 0.29f; }, "a third of the gauge");

    answer(driver, "Btn_Menu_Food_Basic", "Btn_Food_Canada");
    EXPECT_TRUE(driver.isVisible("Img_Canada_Food"));
    waitForState(driver, ContentStates::CANADA);
    answer(driver, "Btn_Menu_Shelter_Basic", "Btn_Shelter_Snow");
    EXPECT_TRUE(driver.isVisible("Obj_House_Canada"));
    waitForState(driver, ContentStates::SELECT);
    EXPECT_TRUE(driver.isVisible("Canada_SuccessImg"));
    EXPECT_FALSE(driver.get<Button>("Btn_Canada")->enabled());

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E162002109, EgyptsPicturesHaveTwoPagesAndAStepLeadsBackToItsCountry) {
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Egypt");
    tapWhenEnabled(driver, "Btn_Menu_Shelter_Basic");
    waitForState(driver, ContentStates::EGYPTSHELTER);
    EXPECT_FALSE(driver.get<Button>("Btn_Menu_Shelter_Basic")->interactable);
    driver.tap("Btn_Prev");
    waitForState(driver, ContentStates::EGYPT);
    EXPECT_FALSE(driver.isVisible("UI_Shelter_Menu"));

    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Egypt");
    driver.until("Btn_PopUpClick", 30);
    driver.tap("Btn_PopUpClick");
    EXPECT_TRUE(driver.isVisible("Img_Egypt_F"));
    EXPECT_TRUE(driver.isVisible("Img_List1"));
    driver.tap("Btn_Right_Arrow");
    EXPECT_TRUE(driver.isVisible("Img_Egypt_M"));
    EXPECT_FALSE(driver.isVisible("Img_Egypt_F"));
    driver.tap("Btn_Left_Arrow");
    EXPECT_TRUE(driver.isVisible("Img_Egypt_F"));
    driver.tap("Btn_PopUpExit");
    waitForState(driver, ContentStates::EGYPT);
    EXPECT_TRUE(models().Answered(Country::EGYPT, FcsState::CLOTHING));

    // A wrong house only sounds, and the menu comes back.
    answer(driver, "Btn_Menu_Shelter_Basic", "Btn_Shelter_Snow");
    EXPECT_FALSE(driver.isVisible("Obj_House_Egypt"));
    driver.untilHidden("Img_shelter_Snow_X", 30);
    EXPECT_TRUE(driver.isVisible("Btn_Shelter_Send"));
    EXPECT_EQ(currentState(), ContentStates::EGYPTSHELTER);
}

// The clothes' pictures open beside the category column, which stays: from 4:3 to 21:9 their page arrows stand clear
// of its buttons and of the picture panel.
class E162002109Screens : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E162002109Screens, ThePageArrowsStandClearOfTheCategoryButtonsAndThePanel) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Egypt");
    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Egypt");
    driver.until("Btn_PopUpClick", 30);
    driver.tap("Btn_PopUpClick");
    const auto clear = [&](const char* arrow) {
        ASSERT_TRUE(driver.isVisible(arrow)) << arrow;
        const Rect area = *Sight::screenArea(*driver.find(arrow));
        for (const char* other : {"UI_PopUpImg", "Btn_Menu_FCS", "Btn_Menu_Clothing_Basic", "Btn_Menu_Food_Basic",
                                  "Btn_Menu_Shelter_Basic"})
            EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(other)))) << arrow << " meets " << other;
    };
    clear("Btn_Left_Arrow_Select");
    clear("Btn_Right_Arrow");
    driver.tap("Btn_Right_Arrow");
    clear("Btn_Left_Arrow");
    clear("Btn_Right_Arrow_Select");
}

// Once rightly dressed, the character shows its new clothes whole: the button that opens their pictures stands
// below it, where it lay in the middle of the screen over the character's face and parka.
TEST_P(E162002109Screens, TheButtonToTheClothesPicturesLeavesTheDressedCharacterInSight) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Canada");
    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Canada");
    driver.until("Btn_PopUpClick", 30);
    ASSERT_TRUE(driver.isVisible("Obj_Cha_Clothing_Canada"));
    const Rect button = *Sight::screenArea(*driver.find("Btn_PopUpClick"));
    for (const char* part : {"Character/Head", "Character/Face", "Obj_Cha_Clothing_Canada"})
        EXPECT_FALSE(button.overlaps(*Sight::screenArea(*driver.find(part)))) << part;
}

// The pin of each country stands on the map's picture, not past its edge onto the panel's rim.
TEST_P(E162002109Screens, EachCountrysPinLiesOnTheMap) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const char* country : {"Vietnam", "Egypt", "Canada"}) {
        Driver driver;
        openMap(driver);
        visit(driver, String("Btn_") + country);
        const String pinName = String(country) + "_Map_Pos";
        ASSERT_TRUE(driver.isVisible(pinName)) << pinName;
        const Rect pin = *Sight::screenArea(*driver.find(pinName)),
                   map = *Sight::screenArea(*driver.find("UI_Map/Map"));
        EXPECT_GE(pin.x, map.x) << pinName;
        EXPECT_LE(pin.max().x, map.max().x) << pinName;
        EXPECT_GE(pin.y, map.y) << pinName;
        EXPECT_LE(pin.max().y, map.max().y) << pinName;
    }
}

// The small map is a map of the world, its pin on the chosen country's land and the country's name below the map,
// where a pin's badge lay over half of a picture of a folded map that showed no country.
TEST_P(E162002109Screens, EachCountrysPinStandsOnItsLandAndItsNameBelowTheMap) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    for (const auto& [country, name] :
         {std::pair{"Vietnam", "📍 베트남"}, {"Egypt", "📍 이집트"}, {"Canada", "📍 캐나다 북부"}}) {
        SCOPED_TRACE(country);
        Driver driver;
        openMap(driver);
        visit(driver, String("Btn_") + country);
        const String pin = String(country) + "_Map_Pos";
        ASSERT_TRUE(driver.isVisible(pin + "/Pin"));
        const Rect map = *Sight::screenArea(*driver.find("UI_Map/Map")),
                   dot = *Sight::screenArea(*driver.find(pin + "/Pin")),
                   words = *Sight::screenArea(*driver.find(pin + "/Name"));
        EXPECT_EQ(driver.text(pin + "/Name"), name);
        EXPECT_FALSE(words.overlaps(map)) << "the name lies over the map";
        const Bitmap painted = driver.get<Image>("UI_Map/Map")->sprite()->paint();
        const Vec2 at = (dot.center() - map.min()) / map.size();
        const Color ground = painted.pixel(int(at.x * painted.width()), int(at.y * painted.height()));
        EXPECT_TRUE(ground.g > ground.b && ground.g > ground.r) << "the pin stands on the sea";
    }
}

// Each step's words, along the screen's lower edge, stand beside the map's card in the lower left corner.
TEST_P(E162002109Screens, EachStepsBarLiesClearOfTheMap) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Vietnam");
    for (const auto& [menu, step] : {std::pair{"Btn_Menu_Clothing_Basic", "UI_Des_Step2"},
                                     {"Btn_Menu_Food_Basic", "UI_Des_Step3"},
                                     {"Btn_Menu_Shelter_Basic", "UI_Des_Step4"}}) {
        SCOPED_TRACE(step);
        tapWhenEnabled(driver, menu);
        driver.until(step, 10);
        ASSERT_TRUE(driver.isVisible("UI_Map"));
        const Rect bar = *Sight::screenArea(*driver.find(step)), map = *Sight::screenArea(*driver.find("UI_Map"));
        EXPECT_FALSE(bar.overlaps(map)) << "the bar from x " << bar.x << " runs under the map to x " << map.max().x;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, E162002109Screens,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800),
                                         std::pair(2520, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The catalogue's card shows the world, a fur coat and a stilt hut, clothes and a house of the lands the lesson
// visits, where a kimono stood for clothes that none of them wears.
TEST(E162002109Catalogue, ItsCardShowsClothesOfTheLandsItVisits) {
    Driver driver;
    driver.launch("e162002109");
    const Shared<Texture> card = Assets::find<Texture>("Thumbnail/SO/e162002109");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->emoji.find("👘"), String::npos);
    EXPECT_NE(card->emoji.find("🧥"), String::npos);
}

// Each house to choose shows a drawing of the house it builds, a stilt house, a house of earth and an igloo, where a
// hut on the ground, a pile of fired bricks and a snowman stood for them.
TEST(E162002109, EachHouseToChooseIsDrawnAsItIsBuilt) {
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Canada");
    tapWhenEnabled(driver, "Btn_Menu_Shelter_Basic");
    driver.until("Btn_Shelter_Snow", 10);
    for (const auto& [house, name] : {std::pair{"Btn_Shelter_Wood", "나무로 지은 고상 가옥"},
                                      {"Btn_Shelter_Send", "흙으로 지은 집"},
                                      {"Btn_Shelter_Snow", "눈으로 지은 이글루"}}) {
        SCOPED_TRACE(house);
        ASSERT_TRUE(driver.isVisible(String(house) + "/Picture"));
        EXPECT_EQ(driver.text(String(house) + "/Picture"), "");
        EXPECT_EQ(driver.text(house), name);
    }
}

// On a small tablet the face beside the character's happiness reads in each country, where it stood 11 pixels high.
TEST(E162002109, OnASmallTabletTheCharactersFaceReads) {
    const ScreenSize screen(1024, 600);
    for (const char* country : {"Vietnam", "Egypt", "Canada"}) {
        Driver driver;
        openMap(driver);
        visit(driver, String("Btn_") + country);
        ASSERT_TRUE(driver.isVisible("Gauge_Board/Heart")) << country;
        EXPECT_GE(letterPixels(*driver.get<Text>("Gauge_Board/Heart")), ScreenCheck::smallestLetters) << country;
    }
}

// Too warm in a coat in Egypt, the character sways and stands as tall as before, its face beside the happiness
// reading on a small tablet throughout, where the sway left it squashed to five eighths of its height and the face at
// 9 pixels.
TEST(E162002109, TheCharacterFeelingHotStaysItsHeight) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Egypt");
    tapWhenEnabled(driver, "Btn_Menu_Clothing_Basic");
    driver.until("Btn_Clothes_Canada", 10);
    driver.waitFor([&] { return driver.get<Button>("Btn_Clothes_Canada")->interactable; }, "the coat");
    const Rect head = *Sight::screenArea(*driver.find("Character/Head"));
    Text& face = *driver.get<Text>("Gauge_Board/Heart");
    driver.tap("Btn_Clothes_Canada");
    float smallest = letterPixels(face);
    for (int frame = 0; frame < 180; ++frame) {
        driver.step();
        smallest = std::min(smallest, letterPixels(face));
    }
    EXPECT_GE(smallest, ScreenCheck::smallestLetters);
    const Rect after = *Sight::screenArea(*driver.find("Character/Head"));
    EXPECT_NEAR(after.y, head.y, 1) << "the head stood at " << head.y << " and stands at " << after.y;
}

TEST(E162002109, TheWayBackFromTheClothesClosesTheirPopup) {
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Canada");
    answer(driver, "Btn_Menu_Clothing_Basic", "Btn_Clothes_Canada");
    driver.until("Btn_PopUpClick", 30);
    driver.tap("Btn_Prev");
    waitForState(driver, ContentStates::CANADA);
    EXPECT_FALSE(driver.find("UI_PopUp_Menu")->activeInHierarchy()) << "it would open on the next step's menu";
    EXPECT_FALSE(models().Answered(Country::CANADA, FcsState::CLOTHING))
        << "the clothes count once their pictures close";
}

/// A country's greeting leads to its menu a second after the clip's length in whole seconds.
TEST(E162002109, TheCountrysMenuComesASecondAfterTheGreetingsWholeSeconds) {
    Driver driver;
    openMap(driver);
    driver.tap("Btn_Canada");
    const auto narrating = [] { return state_lesson::SoundManager::Instance()->NarrationPlaying(); };
    driver.waitFor([&] { return narrating() == "Sound_NA_Canada"; }, "the greeting", 5);
    const float start = Time::now();
    const float length = Assets::find<AudioClip>(narrating())->length();
    ASSERT_GT(length - std::floor(length), 0.1f);  // the stand-in has a fraction to drop
    driver.waitFor([&] { return driver.find("UI_Select_FCS")->activeInHierarchy(); }, "the menu", 40);
    EXPECT_NEAR(Time::now() - start, std::floor(length) + 1, 0.05f);
}

// The igloo that the right answer builds stands whole above the row of houses to choose, which stays up while it is
// told about: it stood low behind the row, hidden by two of its buttons.
TEST(E162002109Shelter, TheBuiltIglooStandsAboveTheRowOfHouses) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        openMap(driver);
        visit(driver, "Btn_Canada");
        answer(driver, "Btn_Menu_Shelter_Basic", "Btn_Shelter_Snow");
        driver.until("Obj_House_Canada", 2);
        const Rect igloo = *Sight::screenArea(*driver.find("Obj_House_Canada"));
        for (const char* choice : {"Btn_Shelter_Wood", "Btn_Shelter_Send", "Btn_Shelter_Snow_Select"}) {
            if (!driver.isVisible(choice)) continue;
            EXPECT_FALSE(igloo.overlaps(*Sight::screenArea(*driver.find(choice))))
                << "the igloo lies behind " << choice;
        }
    });
}

// Egypt's house of earth, once built, stands before the pyramid, where it stood half inside it.
TEST(E162002109Shelter, EgyptsHouseStandsClearOfThePyramid) {
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Egypt");
    answer(driver, "Btn_Menu_Shelter_Basic", "Btn_Shelter_Send");
    driver.until("Obj_House_Egypt", 2);
    const Bounds pyramid = driver.get<Renderer>("Pyramid")->bounds(),
                 house = driver.get<Renderer>("Obj_House_Egypt/Walls")->bounds();
    EXPECT_FALSE((Bounds{pyramid.center, pyramid.size - Vec3(0.4f, 0.4f, 0.4f)}.overlaps(house)));
}

// The right food's picture comes up clear of the row of foods, of the character's words and of the column of
// categories: it lay over the top of the row's buttons, from 1024 × 600 to 21:9; and clear of the character and its
// happiness, which it hid as the food made the character happy.
TEST(E162002109Food, TheRightFoodsPictureStandsClearOfTheFoodsRow) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        openMap(driver);
        visit(driver, "Btn_Egypt");
        answer(driver, "Btn_Menu_Food_Basic", "Btn_Food_Egypt");
        driver.until("Img_Egypt_Food", 2);
        const Rect picture = *Sight::screenArea(*driver.find("Food_Pictures"));
        for (const char* other :
             {"Btn_Food_Vietnam", "Btn_Food_Egypt_Select", "Btn_Food_Canada", "UI_Cha_Na", "UI_Select_FCS", "UI_Map",
              "Character/Head", "Character/Legs", "Gauge_Board", "Btn_Prev"}) {
            if (!driver.isVisible(other)) continue;
            const Rect both = picture.intersection(*Sight::screenArea(*driver.find(other)));
            EXPECT_FALSE(both.width > 0 && both.height > 0) << "the picture lies on " << other;
        }
        EXPECT_TRUE(driver.isVisible("Btn_Food_Vietnam")) << "the row stays up while the answer is told";
    });
}

// Egypt's food is drawn as it is: the choice shows a bunch of dates under the palm's fronds, and the picture of the
// right answer dates beside the cookies filled with them, where a palm tree stood for the fruit on both.
TEST(E162002109Food, EgyptsDatesAreDrawn) {
    Driver driver;
    openMap(driver);
    visit(driver, "Btn_Egypt");
    answer(driver, "Btn_Menu_Food_Basic", "Btn_Food_Egypt");
    driver.until("Img_Egypt_Food", 2);
    for (const char* shown : {"Btn_Food_Egypt_Select/Picture", "Img_Egypt_Food"}) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(driver.isVisible(shown));
        EXPECT_EQ(driver.text(shown), "");
        const Shared<Texture> picture = driver.get<Image>(shown)->sprite();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->emoji, "");
        EXPECT_GT(picture->draw.where([](const Figure& figure) { return !figure.circle.empty(); }).size(), 10u);
    }
}

}  // namespace vq::app::e162002109
