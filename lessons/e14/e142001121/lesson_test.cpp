#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "lessons/e14/e142001121/land_forms.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e142001121 {
namespace {

/// Launches the lesson and plays it to its menu.
void playToTheMenu(Driver& driver) {
    driver.launch("e142001121");
    driver.tap("Btn_Start");
    driver.until("Btn_Ok");
    driver.tap("Btn_Ok");
    driver.tap("다음");
    driver.until("Btn_Volcano");
}

/// The heights in screen pixels of the lines of dark letters drawn on it, from the last frame. A gap of a few rows,
/// as between the parts of a syllable, lies within a line.
List<int> letterLines(Node& card) {
    const Bitmap shot = Display::screenshot();
    const Rect area = *Sight::screenArea(card);
    const float scale = shot.height() / Screen::size().y;
    List<int> lines;
    int first = -1, last = -1;
    for (int y = int(area.y * scale) + 2; y < int((area.y + area.height) * scale) - 2; ++y) {
        bool ink = false;
        for (int x = int(area.x * scale) + 2; x < int((area.x + area.width) * scale) - 2 && !ink; ++x) {
            const Color seen = shot.pixel(x, y);
            ink = seen.r + seen.g + seen.b < 1.2f;
        }
        if (!ink) continue;
        if (first >= 0 && y - last > 4) {
            lines.add(last - first + 1);
            first = -1;
        }
        if (first < 0) first = y;
        last = y;
    }
    if (first >= 0) lines.add(last - first + 1);
    return lines;
}

/// The lesson launched and played to its menu.
struct E142001121 : ::testing::Test {
    Driver driver;

    void SetUp() override { playToTheMenu(driver); }

    String popup() { return StaticClass::popupController->selectChild(); }
    String page() { return StaticClass::contentController->selectChild(); }
};

TEST_F(E142001121, VolcanoPagesEndOnTheMenuAndTheIntroNarratesOnce) {
    driver.tap("Btn_Volcano");
    EXPECT_EQ(driver.text("top"), "화산이란?");
    EXPECT_FALSE(driver.isVisible("Thermometer")) << "no empty gauge before the lava's temperature is asked for";
    EXPECT_EQ(driver.text("Card/Text"), "화산은 땅속 깊은 곳의 마그마가 땅 위로 나와 만들어진 산이에요.");
    driver.tap("NextButton");
    EXPECT_EQ(driver.text("top"), "화산이 폭발하면");
    EXPECT_EQ(driver.text("Card/Text"), "화산이 폭발하면 화산재와 화산 가스, 용암이 나와요. 용암은 아주 뜨거워요.");
    // The second page offers the lava's temperature once its narration has ended.
    driver.until("NextButton2", 30);
    driver.tap("NextButton2");
    driver.until("Thermo_Hot", 15);
    const Rect both =
        Sight::screenArea(*driver.find("Thermo_Hot"))->intersection(*Sight::screenArea(*driver.find("Thermo_Fill")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the word of the heat stands beside the gauge";
    driver.tap("NextButton");
    EXPECT_FALSE(driver.isVisible("Thermo_Hot"));
    EXPECT_FALSE(driver.isVisible("Thermometer"));
    EXPECT_EQ(driver.text("Card/Text"), "화산은 꼭대기에 분화구가 있고, 산은 분화구가 없어요.")
        << "each page its own words";
    driver.tap("BackButton");
    EXPECT_EQ(driver.text("top"), "화산이 폭발하면");
    driver.tap("NextButton");
    driver.tap("NextButton");
    driver.until("Btn_Volcano");
    EXPECT_EQ(page(), "2");

    // The intro page shows its popup and narration on its first showing only.
    driver.get<GameController>()->setContentNum(1);
    driver.step();
    EXPECT_FALSE(driver.isVisible("Btn_Ok"));
}

TEST_F(E142001121, ThirtyOneTapsEruptAtOnceAndBig) {
    driver.tap("Btn_Game");
    driver.until("Dim");
    driver.tap("건너뛰기");
    driver.untilHidden("Dim");
    for (int i = 0; i < 31; ++i) driver.tap("Button");
    EXPECT_FALSE(driver.isVisible("Button"));
    EXPECT_EQ(popup(), "None");
    driver.until("1_Game_1", 30);
    driver.tap("확인");
    driver.tap("Btn_Result");
    driver.until("Btn_Volcano");
}

TEST_F(E142001121, FewTapsGiveASmallEruptionWhenTheClockRunsOut) {
    driver.tap("Btn_Game");
    driver.tap("건너뛰기");
    driver.untilHidden("Dim");
    for (int i = 0; i < 5; ++i) driver.tap("Button");
    driver.until("1_Game_2", 60);
    EXPECT_FLOAT_EQ(driver.get<VolcanoGame>()->audioSource->volume, 0.5f);
}

TEST_F(E142001121, RockPagesKeepTheirHistoryAndTheWordQuizIsSolved) {
    driver.tap("Btn_Rocks");
    const Ref<e142001121_4> rocks = driver.get<e142001121_4>();
    driver.until("Start");
    driver.tap("NextButton");
    driver.tap("BasaltBar");
    driver.tap("NextButton");
    driver.tap("NextButton");
    EXPECT_EQ(rocks->currentPage(), 7);
    EXPECT_EQ(rocks->LogPage, (List<int>{0, 1, 2, 4, 7}));
    driver.tap("BackButton");
    EXPECT_EQ(rocks->currentPage(), 4);
    EXPECT_TRUE(driver.isVisible("BackButton"));
    driver.tap("BackButton");
    EXPECT_EQ(rocks->currentPage(), 1);
    EXPECT_FALSE(driver.isVisible("BackButton"));

    // Basalt is studied: granite, then the quiz.
    driver.tap("GraniteBar");
    driver.tap("NextButton");
    driver.tap("NextButton");
    EXPECT_EQ(rocks->currentPage(), 7);
    const Ref<e142001121_4_Quiz> quiz = driver.get<e142001121_4_Quiz>();
    const Ref<Node> table = driver.find("Table");
    // A card dropped on the wrong slot goes back and can be dragged again.
    const Ref<Node> first = quiz->form->child(0);
    const Ref<Node> wrongSlot = table->find(first->name() == "Both" ? "B_Place" : "Both");
    driver.drag(first, wrongSlot);
    EXPECT_EQ(first->parent(), quiz->form);
    EXPECT_TRUE(first->get<Image>()->raycastTarget);
    driver.drag(first, table->find(first->name()));
    EXPECT_EQ(quiz->count(), 1);

    // Shown again, the quiz deals every card back onto the tray.
    driver.tap("BackButton");
    driver.tap("NextButton");
    EXPECT_EQ(quiz->count(), 0);
    EXPECT_EQ(quiz->form->childCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(quiz->form->child(i)->get<UiRect>()->anchoredPosition(), quiz->trayPlaces[i]);
    for (const Ref<Node>& card : quiz->form->children()) driver.drag(card, table->find(card->name()));
    EXPECT_EQ(quiz->count(), 13);
    EXPECT_EQ(table->find("Both")->childCount(), 1);
    driver.until("2_Game_End");
    driver.tap("Btn_Cross");
    EXPECT_EQ(rocks->currentPage(), 1);

    driver.until("NextButton");
    driver.tap("NextButton");
    EXPECT_EQ(rocks->currentPage(), 6);
    driver.tap("NextButton");
    driver.until("Btn_Volcano");
}

/// The word cards, which share the tray's places, are all written in one size of letters, a longer word on two lines.
TEST_F(E142001121, TheWordCardsShareOneSizeOfLetters) {
    const ScreenSize screen(2778, 1284);
    driver.tap("Btn_Rocks");
    driver.until("Start");
    driver.tap("NextButton");
    driver.tap("BasaltBar");
    driver.tap("NextButton");
    driver.tap("NextButton");
    driver.tap("BackButton");
    driver.tap("BackButton");
    driver.tap("GraniteBar");
    driver.tap("NextButton");
    driver.tap("NextButton");
    driver.until("Tray");
    driver.step();
    int smallest = 1 << 20, largest = 0;
    for (const Ref<Node>& card : driver.get<e142001121_4_Quiz>()->form->children()) {
        const List<int> lines = letterLines(*card);
        ASSERT_FALSE(lines.empty()) << card->name();
        EXPECT_LE(lines.size(), 2) << card->name();
        for (const int line : lines) {
            smallest = std::min(smallest, line);
            largest = std::max(largest, line);
        }
    }
    EXPECT_GE(smallest, largest * 0.8f) << "lines of letters from " << smallest << " to " << largest << " pixels high";
}

// On a small tablet the names of the mountains to sort read at the foot of their cards, each line of letters at least
// as high as the smallest letters a pupil reads.
TEST_F(E142001121, TheSortingCardsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.tap("Btn_Sort");
    driver.wait(1);
    driver.step();
    const Ref<MountainGameReset> game = driver.get<MountainGameReset>();
    ASSERT_EQ(game->M->childCount(), 7);
    for (int i = 2; i < game->M->childCount(); ++i) {
        const Ref<Node> card = game->M->child(i);
        const List<int> lines = letterLines(*card);
        ASSERT_GE(lines.size(), 2) << card->name() << ": a mountain over its name";
        EXPECT_GE(lines[0], ScreenCheck::smallestLetters) << card->get<DragTarget>()->Tag << "'s name";
    }
}

// So do the names on the map's cards of the places, beside the map.
TEST_F(E142001121, TheMapsCardsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.tap("Btn_Map");
    for (const char* place : {"Baekdu", "Halla", "Ulleung", "Jiri", "Seorak", "Taebaek", "Bukhan"}) {
        const String card = String("Picture_") + place;
        driver.until(card, 20);
        driver.step();
        const List<int> lines = letterLines(*driver.find(card));
        ASSERT_GE(lines.size(), 2) << card << ": a mountain over its name";
        EXPECT_GE(lines[0], ScreenCheck::smallestLetters) << card;
    }
}

TEST_F(E142001121, SortingCardsLightTheirMarkersAndBringTheAnswer) {
    driver.tap("Btn_Sort");
    const Ref<MountainGameReset> game = driver.get<MountainGameReset>();
    const Ref<Node> left = driver.find("L/Area"), right = driver.find("R/Area");
    List<Ref<Node>> cards;
    for (int i = 2; i < game->M->childCount(); ++i) cards.add(game->M->child(i));
    const auto areaOf = [&](const Ref<Node>& card, bool wrong) {
        const bool volcano = left->findDescendant(card->get<DragTarget>()->Tag + "_ON") == nullptr;
        return volcano != wrong ? right : left;
    };
    driver.drag(cards[0], areaOf(cards[0], true));
    EXPECT_TRUE(driver.isVisible(cards[0]));
    // A card let go over another card can still be sorted.
    driver.drag(cards[1], cards[2]);
    for (int i = 0; i < 4; ++i) driver.drag(cards[i], areaOf(cards[i], false));
    EXPECT_EQ(game->count(), 4);
    EXPECT_NE(popup(), "Answer");
    EXPECT_TRUE(driver.isVisible(left->findDescendant(cards[3]->get<DragTarget>()->Tag + "_ON")) ||
                driver.isVisible(right->findDescendant(cards[3]->get<DragTarget>()->Tag + "_ON")));
    driver.drag(cards[4], areaOf(cards[4], false));
    driver.until("Answer");
    driver.tap("Btn_Done");
    driver.until("Btn_Volcano");
}

TEST_F(E142001121, MapQuizCountsSevenRightAnswersAndMovesOnToTheSummary) {
    driver.tap("Btn_Map");
    const Ref<Node> quiz = driver.find("MapQuiz");
    driver.until(quiz->find("Map/Pin_Bukhan"), 30);
    driver.until("Hand2", 30);
    driver.untilHidden("Hand2", 30);
    const Ref<MapEnableEvent> map = quiz->get<MapEnableEvent>();
    map->bars.removeAt(6);  // the fade-out goes on without a bar
    const char* pins[] = {"Baekdu", "Halla", "Ulleung", "Jiri", "Seorak", "Taebaek", "Bukhan"};
    for (int i = 0; i < 7; ++i) {
        driver.tap(quiz->find(String("Map/Pin_") + pins[i]));
        driver.until(quiz->find("Popup"));
        if (i == 4) {  // a wrong answer first greys its button
            driver.tap(quiz->find("Popup/R"));
            EXPECT_FALSE(map->popupRButton->interactable);
        }
        driver.tap(quiz->find(i < 3 ? "Popup/R" : "Popup/L"));
        EXPECT_EQ(map->markerOf(i)->sprite(), i < 3 ? map->placepinRed : map->placepinBlue);
        driver.tap(quiz->find("Popup/X"));
        EXPECT_EQ(map->answerCount(), i + 1);
    }
    // An answered pin ignores further taps.
    driver.tap(quiz->find("Map/Pin_Baekdu"));
    EXPECT_FALSE(driver.isVisible(quiz->find("Popup")));
    driver.waitFor([&] { return driver.get<e142001121_5>()->pageStatus() == 1; }, "the summary", 30);
    driver.until("MapSummary", 30);
    driver.until("NextButton", 30);
    driver.tap("NextButton");
    driver.until("Btn_Volcano");
}

// A pin tapped while the hint to tap the map still shows opens its question without the hint standing over its top.
TEST_F(E142001121, APinTappedAtOnceLeavesNoHintOverItsQuestion) {
    driver.tap("Btn_Map");
    const Ref<Node> quiz = driver.find("MapQuiz");
    driver.until("Hand2", 30);
    driver.tap(quiz->find("Map/Pin_Baekdu"));
    driver.until(quiz->find("Popup"));
    EXPECT_FALSE(driver.isVisible("Hand2"));
    driver.wait(3);
    EXPECT_FALSE(driver.isVisible("Hand2")) << "nor comes back while the question is open";
}

TEST_F(E142001121, ModelsTurnEruptAndAlternate) {
    driver.tap("Btn_Models");
    const Ref<Node> first = driver.find("Volcano_1");
    EXPECT_FALSE(first->get<scene_modules::BaseObjectRotation>()->enabled());
    driver.tap("Btn_Turn");
    EXPECT_TRUE(first->get<scene_modules::BaseObjectRotation>()->enabled());
    driver.tap("Btn_Stage2");
    EXPECT_TRUE(first->find("leaking_particle")->active());
    driver.tap("Btn_Swap");
    EXPECT_EQ(StaticClass::objectController->selectChild(), "Volcano_2");
    driver.tap("Btn_Swap");
    EXPECT_EQ(StaticClass::objectController->selectChild(), "Volcano_1");
}

TEST_F(E142001121, ExitAsksAndQuits) {
    driver.tap("Btn_Exit");
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("아니요"));
    driver.tap("Btn_Exit");
    driver.tap("예");
    driver.untilQuit();
}

TEST_F(E142001121, ANarrationWithoutAClipCountsAsEnded) {
    const Ref<e142001121_3> pages = driver.get<e142001121_3>();
    pages->Pages[1].NarrationAudioClip = nullptr;
    driver.tap("Btn_Volcano");
    driver.tap("NextButton");
    // The page's steps after the narration still come: the model's cue after its 14.5 seconds, then the second next
    // button of page 1.
    driver.wait(14);
    EXPECT_FALSE(driver.isVisible("NextButton2"));
    driver.until("NextButton2", 2);
}

TEST_F(E142001121, TheDebugShortcutCutsEveryNarrationAfterTwoSeconds) {
    StaticClass::DebugMod = true;
    driver.tap("Btn_Volcano");
    const Ref<AudioSource> voice = driver.get<e142001121_3>()->audioSource;
    driver.wait(1);
    EXPECT_TRUE(voice->isPlaying());
    driver.wait(1.5f);
    EXPECT_FALSE(voice->isPlaying());
    StaticClass::DebugMod = false;
}

TEST_F(E142001121, BackWithNowhereToGoIsIgnored) {
    driver.tap("Btn_Volcano");
    const Ref<e142001121_3> volcano = driver.get<e142001121_3>();
    volcano->BackButton();
    EXPECT_EQ(volcano->currentPage(), 0);
    driver.get<GameController>()->setContentNum(5);
    driver.until("Start");
    const Ref<e142001121_4> rocks = driver.get<e142001121_4>();
    rocks->BackButton();
    EXPECT_EQ(rocks->currentPage(), 0);
    EXPECT_EQ(rocks->LogPage, List<int>{0});
}

TEST_F(E142001121, GamesDealOnlyTheCardsThatExist) {
    // One record more than the cards, in both games.
    const Ref<e142001121_4_Quiz> quiz = driver.get<e142001121_4_Quiz>();
    quiz->contents.add({{}, {}, "Extra"});
    const Ref<MountainGameReset> sorting = driver.get<MountainGameReset>();
    sorting->contents.add({{}, "Extra"});
    driver.tap("Btn_Sort");
    EXPECT_EQ(sorting->count(), 0);
    driver.tap("Btn_Menu");
    driver.get<GameController>()->setContentNum(5);
    driver.until("Start");
    driver.get<e142001121_4>()->setCurrentPage(7);
    driver.until("Tray");
    EXPECT_EQ(quiz->form->childCount(), 13);
}

/// A picture as the pupil sees it without the letters of the place's name: its figures with no Hangul syllable, whose
/// UTF-8 lead bytes run from 0xEA to 0xED, left painted.
std::string withoutTheName(const Texture& picture) {
    PictureStandIn bare = picture;
    bare.draw.removeIf([](const Figure& figure) {
        return std::ranges::any_of(figure.text, [](char c) { return uint8_t(c) >= 0xEA && uint8_t(c) <= 0xED; });
    });
    return bare.paint().encodePng();
}

// Before the pupil answers, the picture of a volcano and that of a mountain are one landscape over their names, in the
// sorting game and at the map's question, where a volcano's showed an erupting cone and a mountain's a grey peak, the
// signs over the two areas and on the two answers.
TEST_F(E142001121, ThePicturesToSortAndToAskAboutDoNotTellTheAnswer) {
    driver.tap("Btn_Sort");
    const Ref<MountainGameReset> game = driver.get<MountainGameReset>();
    ASSERT_EQ(game->M->childCount(), 7);
    const std::string first = withoutTheName(*game->M->child(2)->get<Image>()->sprite());
    for (int i = 3; i < game->M->childCount(); ++i) {
        EXPECT_TRUE(withoutTheName(*game->M->child(i)->get<Image>()->sprite()) == first)
            << game->M->child(i)->get<DragTarget>()->Tag << "'s card against "
            << game->M->child(2)->get<DragTarget>()->Tag << "'s";
    }

    driver.tap("Btn_Menu");
    driver.tap("Btn_Map");
    const Ref<Node> quiz = driver.find("MapQuiz");
    driver.until(quiz->find("Map/Pin_Bukhan"), 30);
    driver.until(quiz->find("Images/Picture_Bukhan"), 30);
    const Ref<Image> asked = quiz->find("Popup/Image")->get<Image>();
    List<std::string> seen;
    for (const char* place : {"Baekdu", "Jiri"}) {  // a volcano and a mountain
        EXPECT_TRUE(withoutTheName(*quiz->find(String("Images/Picture_") + place)->get<Image>()->sprite()) ==
                    withoutTheName(*quiz->find("Images/Picture_Bukhan")->get<Image>()->sprite()))
            << place << "'s card beside the map";
        driver.tap(quiz->find(String("Map/Pin_") + place));
        driver.until(quiz->find("Popup"));
        seen.add(withoutTheName(*asked->sprite()));
        driver.tap(quiz->find("Popup/X"));
    }
    EXPECT_TRUE(seen[0] == seen[1]) << "the question's picture";
}

TEST(E142001121Cards, CardsFollowThePointerOverTheReferenceArea) {
    const struct {
        Vec2 pointer, screen, canvas, expected;
    } cases[] = {
        {{0, 1080}, {1920, 1080}, {3840, 2160}, {0, 0}},
        {{1920, 0}, {1920, 1080}, {3840, 2160}, {3840, -2160}},
        {{960, 540}, {1920, 1080}, {4320, 2160}, {1920, -1080}},  // a wider canvas keeps the area in its middle
        {{-50, 2000}, {1920, 1080}, {3840, 2160}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(cardPosition(c.pointer, c.screen, c.canvas), c.expected);
}

TEST_F(E142001121, VolcanoLightsFollowItsScale) {
    const Ref<VolcanoZoomController> zoom = driver.get<VolcanoZoomController>();
    zoom->setScaleNum(1);
    EXPECT_NEAR(zoom->spotLight->range, 22.2857f, 1e-3);
    EXPECT_NEAR(zoom->pointLight->range, 11.8571f, 1e-3);
    zoom->setScaleNum(1.4f);
    EXPECT_FLOAT_EQ(zoom->spotLight->range, 32);
    EXPECT_FLOAT_EQ(zoom->pointLight->range, 21);
}

}  // namespace
/// From 4:3 to 21:9 the row of cards to sort lies above the menu button in the bottom right corner, and clear of the
/// two areas they are sorted into.
class E142001121OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E142001121OnEachScreen, TheCardsToSortKeepClearOfTheMenuButton) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    playToTheMenu(driver);
    driver.tap("Btn_Sort");
    const Ref<MountainGameReset> game = driver.get<MountainGameReset>();
    const Ref<Node> menu = driver.find("Contents/7/Btn_Menu");
    for (int i = 2; i < game->M->childCount(); ++i) {
        const Rect card = *Sight::screenArea(*game->M->child(i));
        for (const Ref<Node>& other : {menu, driver.find("L/Area"), driver.find("R/Area")}) {
            const Rect both = card.intersection(*Sight::screenArea(*other));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << game->M->child(i)->name() << " meets " << other->path();
        }
    }
}

/// The map's pins, which take touches in the quiz, and their names lie apart: the island's pin stood on the mountain's
/// beside it, its name half over the other's.
TEST_P(E142001121OnEachScreen, TheMapsPinsAndNamesLieApart) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    playToTheMenu(driver);
    driver.tap("Btn_Map");
    const Ref<Node> quiz = driver.find("MapQuiz");
    driver.until(quiz->find("Map/Pin_Bukhan"), 30);
    const char* pins[] = {"Baekdu", "Halla", "Ulleung", "Jiri", "Seorak", "Taebaek", "Bukhan"};
    const auto area = [&](const String& path) { return Sight::screenArea(*quiz->find(path)).value_or(Rect{}); };
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
            for (const char* part : {"", "/Name"}) {
                const String one = String("Map/Pin_") + pins[i] + part, other = String("Map/Pin_") + pins[j] + part;
                const Rect both = area(one).intersection(area(other));
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << one << " meets " << other;
            }
        }
    }
}

/// The brightness of each small part on the face of a rock turned to the pupil, and of the stone itself.
static std::pair<float, List<float>> stoneAndSpecks(Driver& driver, const char* rock) {
    const Shared<Model> model = driver.get<SkinnedMeshRenderer>(rock)->model();  // a model, not a plain shape
    const auto brightness = [](Color c) { return (c.r + c.g + c.b) / 3; };
    const ModelPart& stone = model->parts[0];
    List<float> specks;
    for (const ModelPart& part : model->parts)
        if (part.size.x < 0.15f * stone.size.x && part.at.z < 0) specks.add(brightness(part.color));
    return {brightness(stone.color), specks};
}

/// The rocks look like what the pages tell of them: basalt dark and pitted with holes, granite pale and speckled with
/// its large grains, black and light, where two smooth eggs stood there, one dark and one pale.
TEST_F(E142001121, TheRocksShowTheirHolesAndGrains) {
    driver.tap("Btn_Rocks");
    driver.until("Start");
    driver.tap("NextButton");
    driver.tap("BasaltBar");
    driver.until("Basalt");
    const auto [basalt, holes] = stoneAndSpecks(driver, "Basalt");
    EXPECT_LT(basalt, 0.35f) << "a dark stone";
    EXPECT_GE(holes.size(), 5);
    for (const float hole : holes) EXPECT_LT(hole, basalt) << "a hole shows darker than the stone";

    driver.tap("BackButton");
    driver.tap("GraniteBar");
    driver.until("Granite");
    const auto [granite, grains] = stoneAndSpecks(driver, "Granite");
    EXPECT_GT(granite, 0.7f) << "a pale stone";
    EXPECT_GE(grains.size(), 6);
    EXPECT_TRUE(std::any_of(grains.begin(), grains.end(), [&](float grain) { return grain < granite - 0.4f; }))
        << "black grains";
    EXPECT_TRUE(std::any_of(grains.begin(), grains.end(), [&](float grain) { return grain > granite; }))
        << "light grains";
}

/// The guide at the top right is a figure that stands, a young explorer in a hard hat, drawn above the pages, where a
/// bare orange ball floated there.
TEST_F(E142001121, TheGuideStandsAsAFigure) {
    ASSERT_TRUE(driver.isVisible("Guide"));
    const Ref<SkinnedMeshRenderer> guide = driver.get<SkinnedMeshRenderer>("Guide");
    ASSERT_TRUE(guide) << "a figure of parts, not a plain shape";
    EXPECT_EQ(guide->shape(), Shape::None);
    const Bounds body = guide->bounds();
    EXPECT_GT(body.size.y, 1.5f * body.size.x) << "a figure stands taller than it is wide";
    EXPECT_EQ(guide->sortingLayer, "LetterBox");
}

/// The guide at the top right stays clear of the exit button in the corner; on a 4:3 tablet it lay under it.
TEST_P(E142001121OnEachScreen, TheGuideKeepsClearOfTheExitButton) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    playToTheMenu(driver);
    ASSERT_TRUE(driver.isVisible("Guide"));
    const Rect guide = *Sight::screenArea(*driver.find("Guide"));
    const Rect both = guide.intersection(*Sight::screenArea(*driver.find("Btn_Exit")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0);
    EXPECT_LT(guide.max().x, Screen::size().x);
}

/// The guide, drawn over the pages, keeps above the map quiz's columns of cards as each answer lays one out: on a
/// 21:9 screen it stood on the corner of the first card of the right column.
TEST_P(E142001121OnEachScreen, TheGuideKeepsClearOfTheMapQuizCards) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    playToTheMenu(driver);
    driver.tap("Btn_Map");
    const Ref<Node> quiz = driver.find("MapQuiz");
    driver.until(quiz->find("Map/Pin_Bukhan"), 30);
    driver.until("Hand2", 30);
    driver.untilHidden("Hand2", 30);
    const char* pins[] = {"Baekdu", "Halla", "Ulleung", "Jiri", "Seorak", "Taebaek", "Bukhan"};
    for (int i = 0; i < 7; ++i) {
        driver.tap(quiz->find(String("Map/Pin_") + pins[i]));
        driver.until(quiz->find("Popup"));
        driver.tap(quiz->find(i < 3 ? "Popup/R" : "Popup/L"));
        driver.tap(quiz->find("Popup/X"));
        driver.wait(1);
        const Rect guide = *Sight::screenArea(*driver.find("Guide"));
        for (const char* pin : pins) {
            for (const char* part : {"Images/Picture_", "Bar/Bar_"}) {
                const Ref<Node> card = quiz->find(String(part) + pin);
                if (!driver.isVisible(card)) continue;
                const Rect both = guide.intersection(*Sight::screenArea(*card));
                EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the guide meets " << part << pin;
            }
        }
    }
}

/// The second volcano page's three buttons in the bottom row stand well apart: the lava's temperature, centred, came
/// within 3 pixels of the back button on a 4:3 tablet.
TEST_P(E142001121OnEachScreen, TheLavaButtonStandsApartFromTheBackButton) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    playToTheMenu(driver);
    driver.tap("Btn_Volcano");
    driver.tap("NextButton");
    driver.until("NextButton2", 30);
    const auto area = [&](const char* name) { return *Sight::screenArea(*driver.find(name)); };
    const Rect lava = area("NextButton2"), back = area("BackButton"), next = area("NextButton");
    EXPECT_GE(back.min().x - lava.max().x, 12) << "the lava's button ends at " << lava.max().x;
    EXPECT_GE(next.min().x - back.max().x, 12);
    EXPECT_GE(lava.min().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, E142001121OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

// The hint to tap a place on the map stands between the pins, over none of them, on a wide phone, a 16:10 tablet and a
// 4:3 one: it lay over the top pin's head.
TEST(E142001121Screens, TheHintToTapTheMapCoversNoPin) {
    onEachScreen({{2340, 1080}, {1600, 1000}, {1024, 768}}, [](Driver& driver, int, int) {
        playToTheMenu(driver);
        driver.tap("Btn_Map");
        driver.until("Hand2", 30);
        const Ref<Node> quiz = driver.find("MapQuiz");
        const Rect hint = *Sight::screenArea(*driver.find("Hand2/Badge"));
        const auto clear = [&](const Ref<Node>& other, const String& what) {
            const Rect area = *Sight::screenArea(*other);
            EXPECT_FALSE(hint.overlaps(area)) << what << " at " << area.x << ", " << area.y << " under the hint at "
                                              << hint.x << ", " << hint.y << ", " << hint.width << " x " << hint.height;
        };
        for (const char* place : {"Baekdu", "Halla", "Ulleung", "Jiri", "Seorak", "Taebaek", "Bukhan"}) {
            for (const char* part : {"Marker", "Name"})
                clear(quiz->find(String("Map/Pin_") + place + "/" + part), String(place) + "/" + part);
        }
        clear(quiz->parent()->parent()->find("Title"), "the page's title");
        EXPECT_TRUE(driver.isVisible(quiz->parent()->parent()->find("Title")));
    });
}

}  // namespace vq::app::e142001121
