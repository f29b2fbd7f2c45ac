#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/drawn_record.h"
#include "engine/render/mesh_renderer.h"
#include "lessons/m22/m220001102/habitats.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001102 {

namespace {

using Species = Manager_m220001102::SCENE2_TEMPLATE;

constexpr int speciesCount = 12;

String at(const char* name, int index) { return name + std::to_string(index); }

/// Looks at it until its dwell has chosen it.
void choose(Driver& driver, const String& target) {
    driver.gaze(target);
    driver.wait(2);
}

void findAll(Driver& driver, int upTo) {
    for (int i = 0; i < upTo; ++i) {
        choose(driver, at("Hidden_", i) + "/Collider");
        EXPECT_FALSE(driver.find(at("Hidden_", i))->active()) << i;
    }
}

/// Switched on, whether in view or not.
bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

bool choosable(Driver& driver, int place) { return driver.find(at("Place_", place) + "/Collider")->active(); }

/// The place the species' model stands on, or -1.
int placeOf(Driver& driver, int species) {
    const Ref<Node> model = driver.find(at("Model_", species));
    if (!model->active()) return -1;
    for (int place = 0; place < 6; ++place) {
        if (model->parent() == driver.find(at("Place_", place))) return place;
    }
    return -1;
}

/// The pads are wide: before one just chosen is chosen again, the eyes leave it.
void lookAway(Driver& driver) {
    driver.gaze("Card");
    driver.wait(0.5f);
}

void enterHabitats(Driver& driver) {
    choose(driver, "Btn_GoHabitats");
    EXPECT_TRUE(shown(driver, "Picker"));
    driver.holdStill(Driver::stillSeconds);
}

Ref<Manager_m220001102> manager(Driver& driver) { return driver.get<Manager_m220001102>("Manager"); }

}  // namespace

// Looked at, the way to the habitats stands whole above the forest floor, the button's foot and its name too, where
// the floor cut the lower half of the button away and hid its name.
TEST(M220001102, TheWayToTheHabitatsStandsAboveTheForestFloor) {
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    findAll(driver, speciesCount);
    driver.gaze("Btn_GoHabitats");
    const Ref<Node> floor = driver.find("ForestFloor");
    const float top = floor->position().y + floor->get<MeshRenderer>()->size().y / 2;
    for (const char* part : {"Btn_GoHabitats", "Btn_GoHabitats/Caption"}) {
        for (const Vec3& corner : driver.find(part)->get<UiRect>()->worldCorners()) EXPECT_GT(corner.y, top) << part;
    }
}

// At the start of the search its title reads whole before the pupil, on every screen, where its top ran past the
// screen's upper edge.
TEST(M220001102, TheSearchTitleStandsWholeInTheFirstView) {
    onEachScreen({std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)},
                 [&](Driver& driver, int width, int height) {
                     driver.launch("m220001102");
                     driver.tap("시작하기");
                     driver.wait(0.5f);
                     Sight::lookAgain();
                     const std::optional<Rect> title = Sight::screenArea(*driver.find("SearchTitle"));
                     ASSERT_TRUE(title);
                     EXPECT_TRUE(title->x >= 0 && title->y >= 0 && title->x + title->width <= float(width) &&
                                 title->y + title->height <= float(height))
                         << title->x << ", " << title->y << " " << title->width << " x " << title->height;
                 });
}

TEST(M220001102, AllSpeciesFoundThenPlacedSwappedAndPutBack) {
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    EXPECT_TRUE(shown(driver, "SearchTitle"));
    driver.holdStill(Driver::stillSeconds);  // nothing to choose at rest

    findAll(driver, speciesCount - 1);
    EXPECT_FALSE(shown(driver, "DonePanel"));
    choose(driver, "Hidden_11/Collider");
    driver.gaze("DonePanel");
    EXPECT_TRUE(driver.isVisible("DonePanel"));
    driver.wait(0.3f);
    EXPECT_NE(driver.text("DoneCount"), "12종을 모두 찾았어요!");
    driver.wait(1.5f);
    EXPECT_EQ(driver.text("DoneCount"), "12종을 모두 찾았어요!");

    enterHabitats(driver);
    EXPECT_FALSE(shown(driver, "Btn_BackToSearch"));  // nothing is missing
    driver.gaze("Card");
    EXPECT_TRUE(driver.isVisible("Name_0"));
    driver.gaze("Picker");
    EXPECT_TRUE(driver.isVisible("Picture_11"));
    for (int place = 0; place < 6; ++place) EXPECT_FALSE(choosable(driver, place)) << place;

    // The bear to the high mountain: land places only, and its model in hand until it is set down.
    choose(driver, "Btn_Species_0");
    EXPECT_TRUE(shown(driver, "InHand_0"));
    EXPECT_FALSE(shown(driver, "Btn_Species_0"));
    EXPECT_TRUE(shown(driver, "Btn_Cancel"));
    EXPECT_TRUE(choosable(driver, 0) && choosable(driver, 3));
    EXPECT_FALSE(choosable(driver, 4) || choosable(driver, 5));
    EXPECT_TRUE(shown(driver, "PlaceGlow_2"));
    EXPECT_FALSE(shown(driver, "PlaceGlow_4"));
    choose(driver, "Place_0/Collider");
    EXPECT_EQ(placeOf(driver, 0), 0);
    EXPECT_FALSE(shown(driver, "InHand_0"));
    EXPECT_FALSE(shown(driver, "PlaceGlow_0"));
    EXPECT_TRUE(choosable(driver, 0));  // to take it again
    EXPECT_FALSE(choosable(driver, 1));

    // The lenok fits only the water; the crane anywhere.
    choose(driver, "Btn_Species_6");
    EXPECT_FALSE(choosable(driver, 1));
    EXPECT_TRUE(choosable(driver, 4));
    EXPECT_TRUE(shown(driver, "PlaceGlow_5"));
    choose(driver, "Place_4/Collider");
    choose(driver, "Btn_Species_2");
    for (int place : {1, 2, 3, 5}) EXPECT_TRUE(choosable(driver, place)) << place;
    choose(driver, "Place_1/Collider");
    EXPECT_EQ(placeOf(driver, 2), 1);

    // The crane taken from the forest and set on the stream: the lenok goes to the forest, does not fit, and
    // returns to its button.
    ASSERT_TRUE(choosable(driver, 1));
    EXPECT_EQ(manager(driver)->m_eScene2_CurrentModel, Species::None);
    lookAway(driver);
    choose(driver, "Place_1/Collider");
    EXPECT_TRUE(shown(driver, "InHand_2"));
    EXPECT_FALSE(shown(driver, "Model_2"));
    EXPECT_TRUE(shown(driver, "Btn_CancelTaken"));
    choose(driver, "Place_4/Collider");
    EXPECT_EQ(placeOf(driver, 2), 4);
    EXPECT_EQ(placeOf(driver, 6), -1);
    EXPECT_TRUE(shown(driver, "Btn_Species_6"));
    EXPECT_TRUE(shown(driver, "PlaceGlow_1"));
    EXPECT_EQ(manager(driver)->m_eModel[1], Species::None);

    // Taken again and put back where it was.
    lookAway(driver);
    choose(driver, "Place_4/Collider");
    EXPECT_FALSE(shown(driver, "Model_2"));
    choose(driver, "Btn_CancelTaken");
    EXPECT_EQ(placeOf(driver, 2), 4);
    EXPECT_FALSE(shown(driver, "InHand_2"));
    EXPECT_FALSE(shown(driver, "Btn_CancelTaken"));

    // A pick cancelled: the button back, nothing in hand to place.
    choose(driver, "Btn_Species_4");
    choose(driver, "Btn_Cancel");
    EXPECT_TRUE(shown(driver, "Btn_Species_4"));
    EXPECT_FALSE(shown(driver, "InHand_4"));
    for (int place = 0; place < 6; ++place) EXPECT_FALSE(choosable(driver, place)) << place;

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220001102, ASpeciesNotFoundCannotBePlacedUntilItIsFound) {
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    findAll(driver, speciesCount - 1);  // the water bug stays hidden
    enterHabitats(driver);
    EXPECT_TRUE(shown(driver, "Btn_BackToSearch"));
    EXPECT_TRUE(shown(driver, "Unknown_11"));
    EXPECT_FALSE(shown(driver, "Picture_11"));

    // Its button does not take the gaze; stepping back from the first species reaches it.
    choose(driver, "Btn_Species_11");
    EXPECT_FALSE(shown(driver, "InHand_11"));
    choose(driver, "Btn_PrevSpecies");
    driver.gaze("Card");
    EXPECT_TRUE(driver.isVisible("Name_11"));
    EXPECT_TRUE(contains(driver.text("Card"), "물장군"));
    EXPECT_FALSE(shown(driver, "Name_0"));
    EXPECT_TRUE(shown(driver, "NotFound"));
    for (int place = 0; place < 6; ++place) EXPECT_FALSE(choosable(driver, place)) << place;
    choose(driver, "Btn_NextSpecies");
    EXPECT_TRUE(shown(driver, "Name_0"));
    EXPECT_FALSE(shown(driver, "NotFound"));
    EXPECT_TRUE(choosable(driver, 0));

    // Back to the search: only the water bug is still there to find.
    choose(driver, "Btn_BackToSearch");
    driver.holdStill(Driver::stillSeconds);  // no species where the button was
    EXPECT_TRUE(shown(driver, "SearchTitle"));
    EXPECT_FALSE(driver.find("Hidden_0")->active());
    choose(driver, "Hidden_11/Collider");
    EXPECT_TRUE(shown(driver, "DonePanel"));
    enterHabitats(driver);
    EXPECT_FALSE(shown(driver, "Btn_BackToSearch"));
    choose(driver, "Btn_Species_11");
    choose(driver, "Place_5/Collider");
    EXPECT_EQ(placeOf(driver, 11), 5);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The lady's slipper orchid, the crane, the goral, Siberian ginseng and the giant water bug, which no emoji pictures,
// are drawn models: the orchid with its two broad leaves and pink pouch, the crane white with a black neck on long
// legs, the goral grey-brown with short black horns, the thorny shrub with its hand-shaped leaves and black berries,
// the water bug broad and brown on a reed with its seizing front legs, each turned to show itself to the pupil in the
// forest, in hand and on its place, also on the pond at the far right, drawn so on its button and named without a mark,
// where a tulip stood for the orchid, a dove with an olive twig for the crane, a green beetle for the water bug, a farm
// goat for the goral and a bare sprig of herb for the shrub, and a drawn model on a place to the side showed the pupil
// its narrow side.
TEST(M220001102, TheDrawnSpeciesShowThemselves) {
    struct Drawn {
        int index;
        const char* name;
        int place;
    };
    const Drawn drawn[] = {
        {1, "광릉요강꽃", 1}, {2, "두루미", 0},  {4, "산양", 3},       {5, "노랑붓꽃", 2},
        {10, "묵납자루", 4},  {11, "물장군", 5}, {8, "가시오갈피", -1}};  // no land place is left for the last: in hand
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    const auto sideOn = [&](const String& name) {
        Sight::lookAgain();
        const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
        ASSERT_TRUE(area) << name;
        EXPECT_GT(area->width, 0.6f * area->height) << name << " is seen end on";
    };
    for (const Drawn& species : drawn) {
        driver.gaze(at("Hidden_", species.index) + "/Collider");
        sideOn(at("HiddenModel_", species.index));
        driver.wait(2);
    }
    for (int i = 0; i < speciesCount; ++i) {
        if (std::ranges::none_of(drawn, [&](const Drawn& species) { return species.index == i; }))
            choose(driver, at("Hidden_", i) + "/Collider");
    }
    enterHabitats(driver);
    for (const Drawn& species : drawn) {
        driver.gaze("Picker");
        EXPECT_TRUE(driver.isVisible(at("Picture_", species.index)));
        EXPECT_EQ(driver.text(at("Picture_", species.index)), "") << "a drawn picture, not a glyph";
        choose(driver, at("Btn_Species_", species.index));
        driver.gaze("Card");
        EXPECT_EQ(driver.text("Card"), species.name);
        sideOn(at("InHand_", species.index));
        if (species.place < 0) continue;
        choose(driver, at("Place_", species.place) + "/Collider");
        EXPECT_EQ(placeOf(driver, species.index), species.place);
        sideOn(at("Model_", species.index));
    }
}

/// The species whose models are in hand.
List<int> inHand(Driver& driver) {
    List<int> held;
    for (int i = 0; i < speciesCount; ++i) {
        if (shown(driver, at("InHand_", i))) held.add(i);
    }
    return held;
}

// On a small tablet the species' names under their buttons read as the pupil turns to them.
TEST(M220001102, TheSpeciesNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    findAll(driver, 3);
    enterHabitats(driver);
    driver.gaze("Picker");
    for (int i = 0; i < speciesCount; ++i)
        EXPECT_GE(letterPixels(*driver.get<Text>(at("Btn_Species_", i) + "/Caption/Text")), 12) << i;
}

// While a species is in hand, no other can be picked: not by a tap on its button, nor by a look at the stepping
// buttons or the one back to the search, which would show another species beside the one held, so that setting it
// down let go of the other and kept the first in hand, under the next one taken.
TEST(M220001102, TheSpeciesButtonsStayShutWhileOneIsInHand) {
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    findAll(driver, 3);
    enterHabitats(driver);

    driver.gaze("Picker");
    driver.tap("Btn_Species_3");  // not found
    EXPECT_FALSE(shown(driver, "InHand_3"));
    EXPECT_FALSE(shown(driver, "Btn_Cancel"));
    driver.tap("Btn_Species_0");
    EXPECT_EQ(inHand(driver), List<int>({0}));
    choose(driver, "Btn_NextSpecies");
    choose(driver, "Place_0/Collider");
    EXPECT_EQ(placeOf(driver, 0), 0) << "the bear that was in hand";
    EXPECT_EQ(inHand(driver), List<int>());
    EXPECT_TRUE(shown(driver, "Btn_Species_1"));

    // Taken from its place: nor can the pupil step, pick or go back to the search until it is set down.
    lookAway(driver);
    choose(driver, "Place_0/Collider");
    ASSERT_EQ(inHand(driver), List<int>({0}));
    driver.gaze("Picker");
    driver.tap("Btn_Species_1");
    driver.tap("Btn_Species_2");
    for (const char* other : {"Btn_NextSpecies", "Btn_BackToSearch"}) choose(driver, other);
    EXPECT_TRUE(shown(driver, "Picker")) << "still at the habitats";
    EXPECT_TRUE(shown(driver, "Name_0"));
    EXPECT_EQ(inHand(driver), List<int>({0}));
    driver.gaze("Board_Cancels");
    EXPECT_EQ(driver.text("Board_Cancels"), "제자리에 두기");
    driver.wait(2);
    EXPECT_EQ(placeOf(driver, 0), 0);
    EXPECT_EQ(inHand(driver), List<int>());

    // Open again once the bear is back.
    choose(driver, "Btn_NextSpecies");
    EXPECT_TRUE(shown(driver, "Name_1"));
    choose(driver, "Btn_Species_2");
    EXPECT_EQ(inHand(driver), List<int>({2}));
    driver.gaze("Board_Cancels");
    EXPECT_EQ(driver.text("Board_Cancels"), "고르기 취소");
    driver.wait(2);
    EXPECT_EQ(inHand(driver), List<int>());
    choose(driver, "Btn_BackToSearch");
    EXPECT_TRUE(shown(driver, "SearchTitle"));
}

// A species picked from the upper row is held low in the view, below the row under it: it hid the button below and
// to the right of the one picked, and that button's name.
TEST(M220001102, TheSpeciesInHandLeavesThePickersButtonsInSight) {
    Driver driver;
    driver.launch("m220001102");
    driver.tap("시작하기");
    findAll(driver, speciesCount);
    enterHabitats(driver);
    for (int picked = 0; picked < 6; ++picked) {
        choose(driver, at("Btn_Species_", picked));
        ASSERT_EQ(inHand(driver), List<int>({picked}));
        Sight::lookAgain();
        const List<DrawnShape> held = DrawnRecord::of(*driver.find(at("InHand_", picked))->get<Renderer>());
        ASSERT_FALSE(held.empty()) << picked;
        for (int other = 0; other < speciesCount; ++other) {
            for (const String& part : {at("Btn_Species_", other), at("Btn_Species_", other) + "/Caption"}) {
                Node& shown = *driver.find(part);
                if (other == picked || !Sight::isVisible(shown)) continue;
                const std::optional<Rect> area = Sight::screenArea(shown);
                for (const DrawnShape& model : held)
                    EXPECT_FALSE(area && area->overlaps(model.area)) << "species " << picked << " held over " << part;
            }
        }
        choose(driver, "Btn_Cancel");
        ASSERT_EQ(inHand(driver), List<int>());
    }
}

TEST(M220001102, TheCountReachesItsNumberAtItsTimeAndStops) {
    Driver driver;
    driver.scene("- UI: {use: theme/canvas, children: [{Count: {use: theme/label, text: ''}}]}\n");
    const Ref<CountAnim_m220001102> count = Node::create("Counter")->add<CountAnim_m220001102>();
    count->m_iCount = 100;
    count->m_strAdd = "점";
    count->m_textTarget = driver.find("Count")->get<Text>();
    count->ActiveTimer();
    driver.wait(0.5f);
    const int half = std::stoi(driver.text("Count"));
    EXPECT_NEAR(half, 50, 2);
    driver.wait(0.6f);
    EXPECT_EQ(driver.text("Count"), "100점");
    EXPECT_FALSE(count->m_bActive);
    EXPECT_EQ(count->m_fDeltaTime, 1);
}

// Numbers outside the lists are logged and change nothing.
TEST(M220001102, IndicesOutsideTheListsAreSkipped) {
    Driver driver;
    driver.scene("- Stage: {}\n");
    Log::record();
    const Ref<Manager_m220001102> lesson = Node::create("Lesson")->add<Manager_m220001102>();
    lesson->m_objScene1Template = {Node::create("Hidden")};
    lesson->InitScene();
    lesson->Scene2_SelectModel(-1);
    lesson->Scene1_Find(static_cast<Species>(7));
    lesson->Scene2_SelectPos(6);
    lesson->PlaySound(3);
    EXPECT_EQ(lesson->m_eScene2_CurrentModel, Species::None);
    EXPECT_EQ(lesson->m_bScene1Find, List<bool>{false});
    EXPECT_EQ(Log::count("Lesson"), 4);
}

}  // namespace vq::app::m220001102
