#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/ground_animals/ground_animals_test.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

using app::ground_animals::dwellOn;
using app::ground_animals::expectMenuTitleClearOfTheCornerButtons;

/// The model of a node that shows an animal: one of its own parts, with no emoji cut out among them.
void expectModelledAnimal(const Node& animal) {
    SCOPED_TRACE(animal.name());
    const Ref<SkinnedMeshRenderer> body = animal.get<SkinnedMeshRenderer>();
    ASSERT_TRUE(body && body->model());
    const Model& model = *body->model();
    EXPECT_TRUE(model.emoji.empty()) << "an emoji " << model.emoji;
    EXPECT_GE(model.parts.size(), 8u) << "a body, a head, legs";
    for (const ModelPart& part : model.parts) EXPECT_TRUE(part.emoji.empty()) << "an emoji " << part.emoji;
}

}  // namespace

// On the screen without the headset the menu's title keeps out from under the buttons at the top right, on a 4:3
// tablet, where the view is narrow and the title wraps, as on wider screens.
TEST(E132001057, TheMenusTitleLiesClearOfTheCornerButtons) {
    onEachScreen({{2048, 1536}, {1024, 768}, {1920, 1200}, {1280, 720}}, [](Driver& driver, int, int) {
        driver.launch("e132001057");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        expectMenuTitleClearOfTheCornerButtons(driver);
    });
}

// The menu's title says where the menu is: below, along the screen's lower edge, in 3D mode; at the feet in the
// headset.
TEST(E132001057, TheMenusTitleTellsWhereTheMenuLiesInEachMode) {
    app::ground_animals::expectMenuTitleTellsWhereTheMenuLies("e132001057");
}

// In the headset the menu's title wrapped in each eye of a phone with "있어요." alone on its second line.
TEST(E132001057, TheMenusTitleLeavesNoWordAloneInAHeadset) {
    app::ground_animals::expectMenuTitleLeavesNoWordAloneInAHeadset("e132001057");
}

TEST(E132001057, ToursAboveAndBelowTheGroundInAHeadset) {
    Driver driver;
    driver.launch("e132001057");
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");

    // A tour that was left half-way starts from its beginning.
    dwellOn(driver, "Btn_Place_1");
    dwellOn(driver, "Btn_Detail_0");
    dwellOn(driver, "Btn_Next_0");
    driver.until("PopUp_1");
    driver.turn(0, -60);
    driver.wait(0.5f);
    driver.gaze("Btn_Home");

    for (int animal = 0; animal < 6; ++animal) {
        if (animal % 3 == 0) dwellOn(driver, "Btn_Place_" + toText(animal / 3 + 1));
        dwellOn(driver, "Btn_Detail_" + toText(animal));
        dwellOn(driver, "Btn_Next_" + toText(animal));
    }
    // Back at the menu, with the head still turned as it was for the last card's button, none of the menu's buttons
    // lies on the gaze.
    driver.until("Btn_Finish");
    driver.wait(2.5f);  // past the fade
    Sight::lookAgain();
    for (const String& fault : onEyeMiddles(*driver.find("Menu"))) ADD_FAILURE() << fault;
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Finish");
    driver.wait(2.5f);
    driver.untilQuit();
}

// In the headset each eye sees the menu whole, with the title, the cards and the buttons, and the gaze at rest lies on
// none of its buttons; and each eye sees an animal's card whole, with its buttons, before and after its timeline.
TEST(E132001057, TheMenuAndAnAnimalsCardLieWithinEachEyeInAHeadset) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("e132001057");
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    const auto expectWithinEyes = [&](const char* name) {
        Stereo::recenter();
        driver.wait(0.2f);
        for (const String& fault : outsideEachEye(*driver.find(name))) ADD_FAILURE() << fault;
    };

    driver.until("Btn_Place_1");
    driver.wait(2.5f);  // past the fade
    for (const char* name : {"Menu/Title", "Place_1", "Place_2", "Btn_Finish"}) expectWithinEyes(name);
    for (const String& fault : onEyeMiddles(*driver.find("Menu"))) ADD_FAILURE() << fault;
    dwellOn(driver, "Btn_Place_1");
    driver.until("Btn_Detail_0");
    expectWithinEyes("PopUp_0/Card");
    dwellOn(driver, "Btn_Detail_0");
    driver.until("Btn_Next_0");
    expectWithinEyes("PopUp_0/Card");
}

// In the headset, at each of the six animals, the card that tells of it stands whole in each eye beside the animal, not
// over it, on a phone and on small tablets.
TEST(E132001057, EachAnimalStandsBesideItsCardInAHeadset) {
    const char* const animals[] = {"Stump/Squirrel", "Rabbit", "Pasture", "Dweller_3", "Dweller_4", "Dweller_5"};
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("e132001057");
        driver.until("Btn_HmdMode");
        driver.tap("Btn_HmdMode");
        for (int animal = 0; animal < 6; ++animal) {
            SCOPED_TRACE(animals[animal]);
            if (animal % 3 == 0) dwellOn(driver, "Btn_Place_" + toText(animal / 3 + 1));
            driver.until("Btn_Detail_" + toText(animal));
            Stereo::recenter();
            driver.wait(2.5f);
            const Node& card = *driver.find("PopUp_" + toText(animal) + "/Card");
            EXPECT_EQ(app::ground_animals::cardOverAnimal(card, *driver.find(animals[animal])), List<String>());
            EXPECT_EQ(outsideEachEye(card), List<String>());
            dwellOn(driver, "Btn_Detail_" + toText(animal));
            dwellOn(driver, "Btn_Next_" + toText(animal));
        }
    });
}

// At each stop of both tours the pupil sees the animal modelled, a striped squirrel, a long-eared rabbit, a horned cow,
// an ant on three pairs of legs and a ringed earthworm beside the mole, where emoji cut-outs stood for all but the
// mole.
TEST(E132001057, EachAnimalIsModelledNotAnEmoji) {
    const char* const animals[] = {"Stump/Squirrel", "Rabbit", "WalkingCow", "Dweller_3", "Dweller_4", "Dweller_5"};
    Driver driver;
    driver.launch("e132001057");
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    const auto expectShownModelled = [&](const char* name) {
        ASSERT_TRUE(driver.isVisible(name)) << name;
        expectModelledAnimal(*driver.find(name));
    };
    for (int animal = 0; animal < 6; ++animal) {
        const String number = toText(animal);
        if (animal % 3 == 0) dwellOn(driver, "Btn_Place_" + toText(animal / 3 + 1));
        driver.until("Btn_Detail_" + number);
        expectShownModelled(animals[animal]);
        dwellOn(driver, "Btn_Detail_" + number);
        if (animal == 0) expectShownModelled("SquirrelRun");
        driver.until("Btn_Next_" + number);
        if (animal == 2) expectShownModelled("GrazingCow");
        dwellOn(driver, "Btn_Next_" + number);
    }
}

// The meadow's flowers, seen round the menu and along the tour above the ground, are modelled daisies and leafy herbs,
// each a stem with its leaves or petals, where emoji cut-outs stood for them.
TEST(E132001057, TheMeadowsFlowersAreModelledNotEmoji) {
    Driver driver;
    driver.launch("e132001057");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Place_1");
    const auto expectModelledFlowers = [&] {
        int seen = 0;
        for (const Ref<Node>& part : driver.find("Meadow")->descendants()) {
            if (!part->name().starts_with("Flower_") || !driver.isVisible(*part)) continue;
            SCOPED_TRACE(part->name());
            const Ref<SkinnedMeshRenderer> body = part->get<SkinnedMeshRenderer>();
            ASSERT_TRUE(body && body->model());
            EXPECT_TRUE(body->model()->emoji.empty()) << "an emoji " << body->model()->emoji;
            EXPECT_GE(body->model()->parts.size(), 5u) << "a stem with its leaves or petals";
            for (const ModelPart& piece : body->model()->parts) EXPECT_TRUE(piece.emoji.empty()) << piece.emoji;
            ++seen;
        }
        EXPECT_GE(seen, 3) << "flowers in sight";
    };
    expectModelledFlowers();
    driver.tap("Btn_Place_1");
    driver.until("Btn_Detail_0");
    expectModelledFlowers();
}

// The start screen, the menu's two places, the catalogue card and the three previews draw the animals above and below
// the ground, where their emoji stood for them.
TEST(E132001057, TheMenuCardAndPreviewsDrawTheAnimals) {
    Driver driver;
    expectDrawnPreviews(driver, "e132001057", 3, {{0, ""}, {1, ""}, {2, ""}});
    drawnThumbnail("Thumbnail/SC/e132001057");
    // the start screen's emblem
    const Ref<Image> emblem = driver.get<Image>("StartScene/Content/Emblem/Picture");
    ASSERT_TRUE(emblem && emblem->sprite());
    EXPECT_FALSE(emblem->sprite()->draw.empty()) << "a drawn rabbit";
    for (const Ref<Node>& part : driver.find("StartScene")->descendants()) {
        if (const Ref<Text> words = part->get<Text>()) EXPECT_FALSE(contains(words->text(), "🐇"));
    }
    driver.until("Btn_HmdMode");
    driver.tap("Btn_HmdMode");
    driver.until("Btn_Place_1");
    for (const char* place : {"Place_1/Picture", "Place_2/Picture"}) {
        ASSERT_TRUE(driver.isVisible(place)) << place;
        const Ref<Image> picture = driver.get<Image>(place);
        ASSERT_TRUE(picture && picture->sprite()) << place;
        EXPECT_EQ(picture->sprite()->emoji, "") << place;
        EXPECT_FALSE(picture->sprite()->draw.empty()) << place << " is drawn";
    }
}

// In the viewer of a small tablet, where an eye's narrow view shrinks the cards of places (narrowest on a 4:3 one), the
// names on their buttons still read, 12 px high or more, with the cards whole within each eye.
TEST(E132001057, ThePlacesNamesReadInAHeadsetOnASmallTablet) {
    onEachScreen({{1024, 600}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e132001057");
        driver.until("Btn_HmdMode");
        driver.tap("Btn_HmdMode");
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        Stereo::recenter();
        driver.wait(0.2f);
        EXPECT_EQ(outsideEachEye(*driver.find("Places")), List<String>());
        for (const char* button : {"Btn_Place_1", "Btn_Place_2"})
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), 12) << button;
    });
}

// In the headset, as each animal shows how it moves and the pupil looks ahead again from its button, the animal stays
// whole in each eye and clear of its card, there and back, and so does the pose it ends in, where every animal walked
// out of both eyes at the left, on a phone and on small tablets alike.
TEST(E132001057, EachAnimalMovesWithinEachEyeInAHeadset) {
    const char* const movers[] = {"SquirrelRun", "Rabbit", "WalkingCow", "Dweller_3", "Dweller_4", "Dweller_5"};
    const char* const ends[] = {"Stump/Squirrel", "Rabbit", "GrazingCow", "Dweller_3", "Dweller_4", "Dweller_5"};
    const char* const timelines[] = {"Stump", "Rabbit", "Pasture", "Dweller_3", "Dweller_4", "Dweller_5"};
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("e132001057");
        driver.until("Btn_HmdMode");
        driver.tap("Btn_HmdMode");
        for (int animal = 0; animal < 6; ++animal) {
            SCOPED_TRACE(movers[animal]);
            const String number = toText(animal);
            if (animal % 3 == 0) dwellOn(driver, "Btn_Place_" + toText(animal / 3 + 1));
            driver.until("Btn_Detail_" + number);
            driver.holdStill(Driver::stillSeconds);
            Stereo::recenter();
            driver.wait(0.2f);
            const float yaw = Motion::yaw(), pitch = Motion::pitch();
            driver.gaze("Btn_Detail_" + number);
            driver.waitFor([&] { return driver.find(timelines[animal])->get<Director>()->isPlaying(); },
                           "the movement");
            const Node& card = *driver.find("PopUp_" + number + "/Card");
            driver.turn(yaw - Motion::yaw(), pitch - Motion::pitch());  // looking ahead again
            for (bool ended = false; !ended; driver.wait(0.25f)) {
                ASSERT_TRUE(driver.find(timelines[animal])->get<Director>()->isPlaying() ||
                            driver.isVisible("Btn_Next_" + number));
                Sight::lookAgain();
                ended = driver.isVisible("Btn_Next_" + number);
                const Node& shown = *driver.find(ended ? ends[animal] : movers[animal]);
                EXPECT_EQ(modelsOutsideTheScreen(shown), List<String>());
                EXPECT_EQ(app::ground_animals::cardOverAnimal(card, shown), List<String>());
            }
            dwellOn(driver, "Btn_Next_" + number);
        }
    });
}

// In the viewer the places' buttons lie clear of the middle of each eye by more than a resting head's sway, and a
// still gaze there chooses no place, on three screens: they lay 17 to 46 px from the gaze's dot.
TEST(E132001057, TheRestingGazeChoosesNoPlaceInTheViewer) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        app::phase_scene::expectTheRestingGazeChoosesNothing(driver, "e132001057", "Places");
    });
}

// In the viewer eyes that rose over an animal's first button below its card's words, and on to read them, went on
// filling it and started the animal's movement while the pupil read of it still.
TEST(E132001057, TheEyesRisingOverACardsButtonToItsWordsLeaveTheCardAsItWas) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e132001057");
    driver.until("Btn_Place_1");
    driver.wait(2.5f);
    dwellOn(driver, "Btn_Place_1");
    app::ground_animals::riseFromTheButtonToTheWords(driver, "Btn_Detail_0", "PopUp_0/Card/Text");
    EXPECT_TRUE(driver.isVisible("PopUp_0/Card"));
    EXPECT_TRUE(driver.isVisible("Squirrel"));
    EXPECT_FALSE(driver.isVisible("SquirrelRun")) << "the squirrel runs, unasked";
}

}  // namespace vq
