#include "lessons/e14/e142001001/lesson.h"
#include "engine/render/effects/sprite_renderer.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001001 {
namespace {

/// The habitats in the order of their front buttons, each with its three plants.
const char* const habitats[][4] = {{"03_Plant_UnderWater", "Mulsusemi", "Nasamal", "Geumjungmal"},
                                   {"04_Plant_RootInWater", "Sengigare", "Mulsangchu", "Bureokjam"},
                                   {"05_Plant_SternInWater", "Sooryon", "Garae", "Marum"},
                                   {"06_Plant_TallOutWater", "Yeonkot", "Boodeul", "Changpo"}};

class E142001001 : public ViewerLessonTest {
protected:
    bool gazeable(const String& plant) { return driver.find(plant)->get<Collider>()->enabled(); }
    bool active(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool parameter(const String& name) { return driver.get<Animator>("CamRig")->getBool(name); }
    /// The parts of that name in the plant's model, as the scene shows them.
    List<Ref<Renderer>> parts(const String& plant, const String& name) {
        List<Ref<Renderer>> found;
        for (const Ref<Renderer>& part : driver.find(plant + "/Look")->getAllInChildren<Renderer>())
            if (part->node().name() == name && part->node().activeInHierarchy()) found.add(part);
        return found;
    }
};

TEST_P(E142001001, OpensAPlantOfEachHabitatAndGoesRoundThem) {
    enter("e142001001");
    EXPECT_TRUE(driver.get<AudioSource>("introMent")->isPlaying());
    dwell("Check_Btn");
    EXPECT_FALSE(driver.get<AudioSource>("introMent")->isPlaying());
    EXPECT_TRUE(driver.get<AudioSource>("mentSnd")->isPlaying());
    EXPECT_TRUE(driver.isVisible("MainTitle"));

    dwell("Go_To_Scene_03");
    untilClear("03_Plant_UnderWater");
    // A plant brings the view to it, puts the others and the menu away, and shows its panel a second later.
    dwell("Nasamal");
    EXPECT_TRUE(parameter("IsNasa"));
    EXPECT_FALSE(gazeable("Mulsusemi"));
    EXPECT_FALSE(active("Menu"));
    driver.until("Content_1", 1.5f);
    EXPECT_FALSE(active("Content_0"));
    dwell("Content_Exit_Btn");
    driver.wait(3);  // the eyes that leave the panel's button rest where they were, and open nothing again
    EXPECT_FALSE(active("Content_1"));
    EXPECT_FALSE(parameter("IsNasa"));
    EXPECT_TRUE(gazeable("Nasamal"));
    EXPECT_TRUE(active("Menu"));

    // Round the four habitats by the front button, with a plant opened in each.
    const char* const round[][2] = {{"04_Plant_RootInWater", "Bureokjam"},
                                    {"05_Plant_SternInWater", "Sooryon"},
                                    {"06_Plant_TallOutWater", "Yeonkot"},
                                    {"03_Plant_UnderWater", "Geumjungmal"}};
    for (const auto& [scene, plant] : round) {
        dwell("Front_Btn");
        untilClear(scene);
        dwell(plant);
        driver.waitFor([&] { return active("Content_0") || active("Content_1") || active("Content_2"); }, plant, 2);
        dwell("Content_Exit_Btn");
    }
    dwell("Main_Btn");
    untilClear("02_MainMenu");
    EXPECT_FALSE(active("Popup"));
    EXPECT_TRUE(active("MainTitle"));
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// Each plant, chosen with the eyes down on it, opens its panel whole on the screen and in each eye of the viewer, the
// dot at rest clear of its words and its button: the panels opened past the top of the view, and in the viewer some
// past a side of each eye.
TEST_P(E142001001, EachPlantsPanelOpensWholeWhereTheEyesRest) {
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    untilClear("03_Plant_UnderWater");
    const char* const round[][2] = {{"03_Plant_UnderWater", "Nasamal"},
                                    {"04_Plant_RootInWater", "Bureokjam"},
                                    {"05_Plant_SternInWater", "Sooryon"},
                                    {"06_Plant_TallOutWater", "Yeonkot"}};
    for (const auto& [scene, plant] : round) {
        SCOPED_TRACE(plant);
        untilClear(scene);
        dwell(plant);
        const auto open = [&] {
            for (const char* panel : {"Content_0", "Content_1", "Content_2"})
                if (active(panel)) return String(panel);
            return String();
        };
        driver.waitFor([&] { return !open().empty(); }, plant, 2);
        driver.wait(1);
        expectWholeWhereTheEyesRest(open());
        expectTheDotRestsClear(plant);
        dwell("Content_Exit_Btn");
        dwell("Front_Btn");
    }
}

// On a small tablet the choice of habitats and the exit, in two rows, lies whole on the screen and in each eye of the
// viewer, and its names read there: in one row the viewer's fit drew them under 12 pixels high.
TEST_P(E142001001, TheChoiceOfHabitatsReadsWholeOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    enter("e142001001");
    expectTheBoardWholeAndReadPast("Check_Btn", "MainTitle");
    dwell("Go_To_Scene_05", 0);  // straight on from where the eyes read the board
    untilClear("05_Plant_SternInWater");
}

// On a small tablet each habitat's way on lies whole on the screen and in each eye of the viewer, and
// its words read there: the viewer's fit to one eye drew them 10 to 12 pixels high.
TEST_P(E142001001, EachHabitatsWayOnReadsWholeOnASmallTablet) {
    const ScreenSize tablet(1024, 600);
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    const char* const next[] = {"04_Plant_RootInWater", "05_Plant_SternInWater", "06_Plant_TallOutWater"};
    untilClear("03_Plant_UnderWater");
    for (const char* scene : next) {
        driver.gaze("Menu");  // above the plants
        driver.step();
        if (inViewer()) {
            EXPECT_EQ(outsideEachEye(*driver.find("Menu/Buttons")), List<String>{});
        } else {
            const std::optional<Rect> seen = Sight::screenArea(*driver.find("Menu/Buttons"));
            ASSERT_TRUE(seen);
            EXPECT_TRUE(seen->x >= 0 && seen->y >= 0 && seen->max().x <= 1024 && seen->max().y <= 600)
                << "the way on lies whole on the screen";
        }
        EXPECT_GE(smallestLetters("Menu"), ScreenCheck::smallestLetters) << driver.text("Menu/Title");
        dwell("Front_Btn");
        untilClear(scene);
    }
}

// On a 4:3 tablet, round the habitats with a plant opened and closed in each, the way on reads in each
// eye of the viewer, as on the screen, as the eyes go from the plant onto it: there its names stood 11 pixels
// high.
TEST_P(E142001001, TheWayOnReadsOnA4By3TabletAfterAPlant) {
    const ScreenSize tablet(1024, 768);
    driver.checksLetterSizes = true;
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    const char* const round[][2] = {{"03_Plant_UnderWater", "Nasamal"},
                                    {"04_Plant_RootInWater", "Sengigare"},
                                    {"05_Plant_SternInWater", "Sooryon"},
                                    {"06_Plant_TallOutWater", "Yeonkot"}};
    for (const auto& [scene, plant] : round) {
        untilClear(scene);
        dwell(plant);
        driver.waitFor([&] { return active("Content_0") || active("Content_1") || active("Content_2"); }, plant, 2);
        dwell("Content_Exit_Btn");
        dwell("Front_Btn");
    }
    untilClear("03_Plant_UnderWater");
}

// Each plant's name card over it and its panel show a drawing of the plant itself beside its name, each plant its own,
// and the main menu's choice of each habitat a drawing of one of its plants: emoji stood for them, a cherry blossom
// for the lotus and the lotus's own for the water lily.
TEST_P(E142001001, EachPlantIsShownByADrawingOfItself) {
    const auto expectDrawn = [](const Shared<Texture>& picture, const String& where) {
        ASSERT_TRUE(picture) << where;
        EXPECT_TRUE(picture->emoji.empty()) << where << ": " << picture->emoji;
        EXPECT_GE(picture->draw.size(), 3u) << where << " draws its plant";
    };
    enter("e142001001");
    dwell("Check_Btn");
    // Each choice, its words and the plant that it shows.
    const char* const choices[][3] = {{"Go_To_Scene_03", "물속에 잠겨", "Mulsusemi"},
                                      {"Go_To_Scene_04", "물에 떠서", "Bureokjam"},
                                      {"Go_To_Scene_05", "잎이 물 위에", "Sooryon"},
                                      {"Go_To_Scene_06", "물 위로 높이", "Yeonkot"}};
    std::map<String, String> onChoices;  // the drawing's name by the plant's
    for (const auto& [choice, words, plant] : choices) {
        ASSERT_TRUE(driver.isVisible(String(choice) + "/Picture")) << choice;
        EXPECT_EQ(driver.get<Text>(String(choice) + "/Text")->text(), words);
        const Shared<Texture> picture = driver.get<Image>(String(choice) + "/Picture")->sprite();
        expectDrawn(picture, choice);
        if (picture) onChoices[plant] = picture->name();
    }
    dwell("Go_To_Scene_03");
    std::set<String> drawings;
    for (const auto& [scene, first, second, third] : habitats) {
        untilClear(scene);
        int entry = 0;
        for (const char* plant : {first, second, third}) {
            const String content = "Content_" + std::to_string(entry++);
            EXPECT_EQ(driver.get<Text3D>(String(plant) + "/Tag/Board")->text,
                      driver.get<Text>(content + "/Title")->text())
                << plant << "'s card holds its name alone";
            EXPECT_TRUE(driver.isVisible(String(plant) + "/Tag/Picture")) << plant;
            const Shared<Texture> card = driver.get<SpriteRenderer>(String(plant) + "/Tag/Picture")->sprite;
            expectDrawn(card, plant);
            EXPECT_EQ(driver.get<Image>(content + "/Picture")->sprite()->name(), card->name()) << plant << "'s panel";
            if (onChoices.count(plant)) EXPECT_EQ(onChoices[plant], card->name()) << plant << " on the main menu";
            drawings.insert(card->name());
        }
        dwell("Front_Btn");
    }
    untilClear("03_Plant_UnderWater");
    EXPECT_EQ(drawings.size(), 12u) << "each plant drawn as itself";
}

// The water milfoil and the hydrilla stand as stems with their fine leaves in whorls one above another, where the one
// was a green egg and the other a green ball on a stick.
TEST_P(E142001001, ThePlantsUnderWaterStandAsStemsWithWhorlsOfLeaves) {
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    untilClear("03_Plant_UnderWater");
    for (const char* plant : {"Mulsusemi", "Geumjungmal"}) {
        std::map<int, int> whorls;  // leaves by their height in centimetres
        for (const Ref<Node>& part : driver.find(String(plant) + "/Look")->children()) {
            if (part->name() == "Leaf" && driver.isVisible(part))
                ++whorls[int(std::lround(part->localPosition().y * 100))];
        }
        EXPECT_GE(whorls.size(), 4u) << plant << " has leaves at so many heights";
        for (const auto& [height, leaves] : whorls) EXPECT_GE(leaves, 3) << plant << " at " << height << " cm";
    }
}

// The plants that live under water stood on the pond's flat surface, their stems and whorls a metre above it: the
// pond's clear water stands over them, every part of them under its surface and within it, their names above, and each
// shows through it, looked at.
TEST_P(E142001001, ThePlantsUnderWaterStandWhollyUnderItsSurface) {
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    untilClear("03_Plant_UnderWater");
    const Ref<Renderer> water = driver.get<Renderer>("Water");
    const Bounds surface = water->bounds();
    EXPECT_LT(water->material()->color().a, 0.6f) << "the water is clear enough to see into";
    for (const char* plant : {"Mulsusemi", "Nasamal", "Geumjungmal"}) {
        const List<Ref<Renderer>> parts = driver.find(String(plant) + "/Look")->getAllInChildren<Renderer>();
        ASSERT_GE(parts.size(), 3u) << plant;
        for (const Ref<Renderer>& part : parts) {
            const Bounds at = part->bounds();
            EXPECT_LT(at.max().y, surface.max().y - 0.1f)
                << plant << "'s " << part->node().name() << " above the water";
            EXPECT_TRUE(at.min().x > surface.min().x && at.max().x < surface.max().x && at.min().z > surface.min().z &&
                        at.max().z < surface.max().z)
                << plant << "'s " << part->node().name() << " beside the pond";
        }
        EXPECT_GT(driver.find(String(plant) + "/Tag/Board")->position().y, surface.max().y) << plant << "'s name";
    }
    // Each is seen through the water, looked at.
    driver.holdStill(1);
    for (const char* plant : {"Mulsusemi", "Nasamal", "Geumjungmal"}) {
        face(plant);
        driver.gaze(String(plant) + "/Look");
        driver.wait(0.3f);
        for (const Ref<Renderer>& part : driver.find(String(plant) + "/Look")->getAllInChildren<Renderer>())
            EXPECT_TRUE(driver.isVisible(part->node())) << plant << "'s " << part->node().name() << " unseen";
    }
}

// Of the plants that float, the salvinia spreads small leaves in pairs along its stems and the water lettuce a rosette
// of thick leaves, where the one was a flat green disc and the other a pale dome.
TEST_P(E142001001, ThePlantsThatFloatLookEachLikeItself) {
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_04");
    untilClear("04_Plant_RootInWater");
    EXPECT_GE(parts("Sengigare", "Stem").size(), 1);
    EXPECT_GE(parts("Sengigare", "Leaf").size(), 8);
    EXPECT_GE(parts("Mulsangchu", "Leaf").size(), 6);
    EXPECT_GE(parts("Bureokjam", "Float").size(), 3);
    EXPECT_GE(parts("Bureokjam", "Flower").size(), 2);
}

// Of the plants whose leaves float, the water lily bears its flower over its round leaf, the pondweed several long
// leaves and the water chestnut a rosette of leaves, where all three were one and the same green disc.
TEST_P(E142001001, ThePlantsWithFloatingLeavesLookEachLikeItself) {
    enter("e142001001");
    dwell("Check_Btn");
    dwell("Go_To_Scene_05");
    untilClear("05_Plant_SternInWater");
    const List<Ref<Renderer>> pad = parts("Sooryon", "Pad");
    ASSERT_EQ(pad.size(), 1);
    const List<Ref<Renderer>> petals = parts("Sooryon", "Petal");
    EXPECT_GE(petals.size(), 6);
    for (const Ref<Renderer>& petal : petals) EXPECT_GT(petal->bounds().max().y, pad[0]->bounds().max().y);
    EXPECT_GE(parts("Garae", "Leaf").size(), 3);
    EXPECT_GE(parts("Marum", "Leaf").size(), 8);
    EXPECT_TRUE(parts("Garae", "Pad").size() == 0 && parts("Marum", "Pad").size() == 0);
}

TEST_P(E142001001, TheBackKeyQuits) {
    enter("e142001001");
    driver.key("back");
    driver.untilQuit(2);
}

// The gaze's dot at rest lies on no word or button of the opening popup nor of a plant's panel.
TEST_P(E142001001, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142001001");
    expectTheDotRestsClear("the opening popup");
    dwell("Check_Btn");
    dwell("Go_To_Scene_03");
    untilClear("03_Plant_UnderWater");
    dwell("Nasamal");
    driver.wait(1.5f);
    expectTheDotRestsClear("the plant's panel");
}

// The pupil who came into a habitat with the head at rest saw the way on below the view run past the left edge of each
// eye of the viewer on a 4:3 tablet and past its foot on a small one, and where it lay whole it covered the stems of
// the eelgrass and the floating leaves of the pondweed: round the four habitats, from the main menu and from the one
// before, it lies whole on the screen and in each eye with the head at rest where the pupil arrived, over none of the
// plants and their names, on each screen.
TEST_P(E142001001, TheWayOnLiesWholeAtRestClearOfThePlantsOnEachScreen) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        enter("e142001001");
        dwell("Check_Btn");
        dwell("Go_To_Scene_03");
        for (const auto& [scene, first, second, third] : habitats) {
            SCOPED_TRACE(scene);
            untilClear(scene);
            driver.holdStill(Driver::stillSeconds);
            expectWholeWhereTheEyesRest("Menu");
            const std::map<Eye, Rect> menu = areaInEachEye(*driver.find("Menu"));
            for (const char* plant : {first, second, third}) {
                for (const auto& [eye, seen] : areaInEachEye<Renderer>(*driver.find(plant)))
                    EXPECT_FALSE(menu.count(eye) && menu.at(eye).overlaps(seen))
                        << "the way on covers " << plant
                        << (eye == Eye::None   ? " on the screen"
                            : eye == Eye::Left ? " in the left eye"
                                               : " in the right eye");
            }
            dwell("Front_Btn");
        }
        untilClear("03_Plant_UnderWater");
        dwell("Main_Btn");
        untilClear("02_MainMenu");
        dwell("Exit_Btn");
        driver.untilScene("Main");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142001001, testing::Bool(), modeName);

// The catalogue card and the first two previews draw the pond's plants, where a lotus's, a sprig's and a hyacinth's
// emoji stood for them.
TEST(E142001001Catalogue, TheCardAndPreviewsDrawThePondsPlants) {
    Driver driver;
    expectDrawnPreviews(driver, "e142001001", 3, {{0, ""}, {1, ""}, {2, ""}});
    drawnThumbnail("Thumbnail/SC/e142001001");
}

}  // namespace
}  // namespace vq::app::e142001001
