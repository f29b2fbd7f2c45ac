#include <gtest/gtest.h>

#include <map>

#include "engine/engine.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/facing.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002077 {

namespace {

/// Whether the narration of that name sounds now.
/// Whether both are on the screen and overlap there.
bool overlap(Driver& driver, const String& a, const String& b) {
    // Of what lies past the screen's edges, only the part on the screen counts: two things turned away from both lie
    // off it, where their areas may meet.
    const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
    const auto seen = [&](const String& name) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
        return area ? area->intersection(screen) : Rect{};
    };
    const Rect one = seen(a), other = seen(b);
    return one.width > 0 && one.height > 0 && other.width > 0 && other.height > 0 && one.overlaps(other);
}

bool says(const String& narration) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) {
        return each->name() == narration || each->name().ends_with("/" + narration);
    });
}

void waitToSay(Driver& driver, const String& narration, float seconds = 20) {
    driver.waitFor([&] { return says(narration); }, "narration " + narration, seconds);
}

}  // namespace

TEST(E162002077, IsExploredByGazeFromTheTopicsToTheAnimals) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    driver.until("Btn_About");
    waitToSay(driver, "24-01");
    waitToSay(driver, "24-01-1");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_About");

    driver.until("Btn_Topic_2");
    waitToSay(driver, "24-02-01");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Topic_2");
    driver.until("TopicPopup_1");
    EXPECT_FALSE(driver.isVisible("Btn_Topic_1")) << "the topic buttons make room for the pop-up";
    EXPECT_TRUE(says("24-02-03"));
    waitToSay(driver, "24-02-03-1");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("TopicPopup_1/Btn_Close");
    driver.untilHidden("TopicPopup_1");
    EXPECT_FALSE(says("24-02-03-1")) << "closing cuts the pop-up's narrations";
    driver.holdStill(12);
    EXPECT_FALSE(says("24-02-03-2"));
    driver.gaze("Btn_ToSearch");

    driver.until("Plant3");
    waitToSay(driver, "24-02-06");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Plant4");
    driver.until("PlantPopup_4");
    EXPECT_EQ(driver.text("PlantPopup_4/Heading"), "층층둥굴레");
    EXPECT_TRUE(says("24-02-06-6"));
    driver.holdStill(10);
    EXPECT_FALSE(says("24-02-06-1") || says("24-02-06-2")) << "a pick ends the introduction";
    driver.gaze("PlantPopup_4/Btn_Close");
    driver.untilHidden("PlantPopup_4");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Plant1");
    driver.until("PlantPopup_1");
    driver.holdStill(Driver::stillSeconds);
    EXPECT_FALSE(driver.isVisible("PlantPopup_4"));
    driver.gaze("PlantPopup_1/Btn_Close");
    driver.untilHidden("PlantPopup_1");  // the way onward comes back with it closed
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Onward");

    driver.until("Animal03");
    waitToSay(driver, "24-02-07");
    waitToSay(driver, "24-02-07-1");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Animal05");
    driver.until("AnimalPopup_5");
    EXPECT_TRUE(says("24-02-07-6"));
    EXPECT_TRUE(driver.get<VideoPlayer>("Movie_5")->url().ends_with("Pelzo77_movie6.mp4"));
    driver.gaze("AnimalPopup_5/Btn_Close");
    driver.untilHidden("AnimalPopup_5");
    driver.holdStill(Driver::stillSeconds);
    // Leaving by the menu while a card is open: the card goes with the animals, rather than staying over the topics.
    driver.gaze("Animal01");
    driver.until("AnimalPopup_1");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Phase_1");
    driver.until("Btn_Topic_2");
    EXPECT_FALSE(driver.isVisible("AnimalPopup_1"));
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_End");
    driver.untilQuit();
}

namespace {

/// From the launch to the story, in the headset's mode.
void toTheStoryIn3D(Driver& driver) {
    driver.launch("e162002077");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Story");
    driver.tap("Btn_Story");
}

}  // namespace

TEST(E162002077, TheStoryMoviesOnThroughItsTopicsAndWaitsForThePupilAtItsEnd) {
    Driver driver;
    toTheStoryIn3D(driver);
    driver.until("WindowMovie");
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("NextButton")) << "the button waits for the movie, also while it opens";
    EXPECT_TRUE(driver.get<VideoPlayer>("WindowMovie/Screen")->isPlaying());
    driver.until("NextButton", 20);
    driver.tap("NextButton/Btn_Next");
    driver.until("Phase1_2");
    waitToSay(driver, "24-02-03");
    driver.tap("Phase1_2/Next/Btn_Next");
    driver.until("Phase1_3");
    EXPECT_FALSE(says("24-02-03")) << "a topic's narration ends with its phase";
    waitToSay(driver, "24-02-04");
    driver.tap("Phase1_3/Next/Btn_Next");
    driver.until("Phase1_4");
    driver.tap("Phase1_4/Next/Btn_Next");
    driver.until("Plant3");

    driver.tap("Btn_Home");
    driver.until("Btn_Story");
    driver.tap("Btn_Story");
    driver.until("WindowMovie");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("NextButton")) << "coming back plays the movie again";
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

// Drawn over everything, a card keeps clear of the menu at the feet, and the way onward makes room for it meanwhile;
// the story's movie keeps clear of the button that goes on below it, wherever the pupil looks.
TEST(E162002077, TheCardsAndTheMovieLeaveTheButtonsClear) {
    Driver driver;
    toTheStoryIn3D(driver);
    driver.until("NextButton", 30);
    for (const float pitch : {-20.f, -10.f, 0.f}) {
        driver.turn(0, pitch);
        EXPECT_FALSE(overlap(driver, "WindowMovie/Screen", "NextButton/Btn_Next")) << "looking " << pitch;
    }

    driver.tap("Btn_Home");
    driver.until("Btn_Search");
    driver.tap("Btn_Search");
    app::phase_scene::levelTheHead(driver);
    driver.until("Phase2_1/Onward/Btn_Onward");
    driver.tap("Phase2_1/Onward/Btn_Onward");
    driver.until("Animal02");
    driver.gaze("Animal02");
    driver.until("AnimalPopup_2");
    EXPECT_FALSE(driver.isVisible("Phase2_2/Onward/Btn_Onward")) << "the way onward makes room for the card";
    for (const float yaw : {-40.f, -20.f}) {
        for (const float pitch : {-30.f, -20.f, 0.f, 15.f}) {
            driver.turn(yaw, pitch);
            for (const char* button : {"Btn_Home", "Btn_End"})
                EXPECT_FALSE(overlap(driver, "AnimalPopup_2", button)) << button << " looking " << yaw << ", " << pitch;
        }
    }
    driver.gaze("AnimalPopup_2/Btn_Close");
    driver.untilHidden("AnimalPopup_2");
    driver.until("Phase2_2/Onward/Btn_Onward");
}

// In 3D mode each plant's and animal's card leaves the thing's name tag in sight, and with the eyes on its heading or
// its close button the menu at the feet stays whole: the animals' cards, a film over the words, stood so tall that
// their foot lay over the menu's middle buttons, and each card stood over the tag of what it told of.
TEST(E162002077, TheCardsLeaveTheNameTagAndTheMenuClearIn3DMode) {
    Driver driver;
    driver.launch("e162002077");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Search");
    driver.tap("Btn_Search");
    app::phase_scene::levelTheHead(driver);
    const auto reads = [&](const String& kind, const auto& living) {
        for (int number = 1; number <= 5; ++number) {
            const String card = kind + "Popup_" + toText(number), thing = living(number);
            SCOPED_TRACE(card);
            driver.waitFor([&] { return driver.find(thing)->activeInHierarchy(); }, thing, 30);
            driver.gaze(thing);
            driver.until(card, 10);
            driver.wait(1);
            const Camera& camera = *Camera::main();
            const auto tag = driver.get<SkinnedMeshRenderer>(thing)->captionPlace(camera);
            ASSERT_TRUE(tag);
            const Vec3 letters = camera.worldToScreen(tag->foot + Vec3(0, tag->letters, 0));
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_FALSE(area.contains(Vec2(letters.x, letters.y))) << "over the name tag of " << thing;
            for (const char* part : {"/Heading", "/Btn_Close"}) {
                driver.gaze(card + part);
                driver.wait(0.3f);
                for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_End"})
                    EXPECT_FALSE(overlap(driver, card, button)) << "over " << button << " with the eyes on " << part;
            }
            driver.wait(3);
            driver.untilHidden(card, 10);
        }
    };
    reads("Plant", [](int number) { return "Plant" + toText(number); });
    driver.waitFor([&] { return driver.find("Phase2_1/Onward/Btn_Onward")->activeInHierarchy(); }, "the way on", 10);
    driver.gaze("Phase2_1/Onward/Btn_Onward");
    driver.tap("Phase2_1/Onward/Btn_Onward");
    reads("Animal", [](int number) { return "Animal0" + toText(number); });
}

/// In the viewer, the opening's heading and its three ways on lie whole within each eye as the pupil looks ahead, on a
/// phone of 16:10 and a tablet of 4:3 as on a wide phone.
// The pink lily grew inside the rock that the goat stands on later, which hid all of it but the top of its flower.
TEST(E162002077Screens, TheLilyStandsClearOfTheRock) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e162002077");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Phase_2");
        driver.tap("Btn_Phase_2");
        driver.until("Plant2", 30);
        driver.turn(yawTo(driver, "Plant2"), 0);
        driver.step();
        Sight::lookAgain();
        const std::optional<Rect> lily = Sight::screenArea(*driver.find("Plant2")),
                                  rock = Sight::screenArea(*driver.find("Rock"));
        ASSERT_TRUE(lily && rock);
        const Vec2 middle(lily->x + lily->width / 2, lily->y + lily->height / 2);
        EXPECT_FALSE(rock->contains(middle)) << "the lily's middle at " << middle.x << ", " << middle.y;
    });
}

TEST(E162002077Screens, TheOpeningsWaysOnLieWithinEachEye) {
    const auto sizes = {std::pair(1152, 720), std::pair(1024, 768), std::pair(2960, 1440)};
    onEachScreen(sizes, [&](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e162002077");
        driver.until("Btn_About");
        driver.wait(1);
        Sight::lookAgain();
        for (const char* part : {"Phase0/Choice", "Phase0/Board"})
            for (const String& fault : outsideEachEye(*driver.find(part))) ADD_FAILURE() << fault;
    });
}

/// In the viewer the first part's four topics and its way to the search lie whole within each eye as the pupil looks at
/// them, on a 4:3 tablet and a small one: in one row of five, the first and the last ran past each eye's edges.
TEST(E162002077Screens, TheTopicsLieWithinEachEye) {
    onEachScreen({{2224, 1668}, {1024, 600}}, [&](Driver& driver, int, int) {
        app::phase_scene::launchInTheViewer(driver, "e162002077");
        app::phase_scene::gazeOnceRested(driver, "Btn_About");
        driver.until("Btn_Topic_2", 30);
        const Ref<Node> topics = driver.find("Phase1_Menu/Topics");
        driver.gaze(topics);
        driver.wait(0.3f);
        for (const String& fault : outsideEachEye(*topics)) ADD_FAILURE() << fault;
    });
}

// In the viewer on a small tablet the sign that names the demilitarised zone by its fence stood 7 pixels high in each
// eye, looked at from where the pupil stands.
TEST(E162002077Screens, TheSignOfTheZoneReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_About");
    app::phase_scene::gazeOnceRested(driver, "Btn_ToSearch", 60);
    driver.until("Plant3", 30);
    driver.gaze("World/Sign");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("World/Sign/Plate/Text")), ScreenCheck::smallestLetters);
}

// In the viewer on a small tablet a topic's card, its words squeezed into their box, was written 11 pixels high in each
// eye and its close button too: every card now reads there and lies whole within each eye.
TEST(E162002077Screens, TheTopicsCardsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_About");
    for (int topic = 1; topic <= 4; ++topic) {
        const String button = "Btn_Topic_" + toText(topic), card = "TopicPopup_" + toText(topic - 1);
        driver.until(button, 30);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(button);
        driver.until(card, 10);
        driver.wait(1);
        driver.gaze(card + "/Text");
        driver.wait(0.3f);
        for (const String& text : {card + "/Text", card + "/Btn_Close/Text"})
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        EXPECT_EQ(outsideEachEye(*driver.find(card)), List<String>{}) << card;
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(card + "/Btn_Close");
        driver.untilHidden(card, 10);
    }
}

}  // namespace vq::app::e162002077

namespace vq::app::e162002077 {

// In the viewer on a small tablet the cards of the plants and the animals, looked at, read in each eye, their words and
// close button, lie whole within each eye and keep clear of the menu at the feet.
TEST(E162002077Screens, ThePlantsAndAnimalsCardsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_Search");
    const auto readEach = [&](const String& kind, const auto& living) {
        for (int number = 1; number <= 5; ++number) {
            SCOPED_TRACE(kind + toText(number));
            const String card = kind + "Popup_" + toText(number);
            const String name = living(number);
            const String words = card + (kind == "Animal" ? "/Body/Text" : "/Text");  // an animal's beside its film
            driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
            driver.holdStill(Driver::stillSeconds);
            driver.gaze(living(number));
            driver.until(card, 10);
            driver.wait(1);
            driver.gaze(words);
            driver.wait(0.3f);
            for (const String& text : {card + "/Heading", words, card + "/Btn_Close/Text"})
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            EXPECT_EQ(outsideEachEye(*driver.find(card)), List<String>{}) << card;
            for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_End"})
                EXPECT_FALSE(overlap(driver, card, button)) << card << " over " << button;
            driver.holdStill(Driver::stillSeconds);
            driver.gaze(card + "/Btn_Close");
            driver.untilHidden(card, 10);
        }
    };
    readEach("Plant", [](int number) { return "Plant" + toText(number); });
    driver.waitFor([&] { return driver.find("Phase2_1/Onward/Btn_Onward")->activeInHierarchy(); }, "the way on", 10);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Phase2_1/Onward/Btn_Onward");
    readEach("Animal", [](int number) { return "Animal0" + toText(number); });
}

// Each way on through the story is chosen by the eyes: the next topic's came in just where they rested, under the
// gaze's mark, so that a glance away and back skipped the topic while its narration began.
TEST(E162002077Screens, EachTopicsWayOnStandsOffTheEyesThatChoseIt) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_Story");
    app::phase_scene::gazeOnceRested(driver, "NextButton/Btn_Next", 30);
    for (const char* topic : {"Phase1_2", "Phase1_3", "Phase1_4"}) {
        SCOPED_TRACE(topic);
        driver.wait(2.5f);
        const String next = String(topic) + "/Next/Btn_Next";
        driver.until(next, 10);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(onEyeMiddles(*driver.find(String(topic) + "/Next")), List<String>());
        driver.gaze(next);
    }
}

// The way on from the plants is chosen by the eyes: the animals' way back to the start came in just where they rested,
// under the gaze's mark, so that a glance away and back took the pupil to the start.
TEST(E162002077Screens, TheAnimalsWayBackStandsOffTheEyesThatChoseThem) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_Search");
    app::phase_scene::gazeOnceRested(driver, "Phase2_1/Onward/Btn_Onward", 30);
    driver.wait(2.5f);
    driver.until("Phase2_2/Onward/Btn_Onward", 10);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(onEyeMiddles(*driver.find("Phase2_2/Onward")), List<String>());
    driver.turn(15, 0);
    driver.wait(0.5f);
    driver.turn(-15, 0);
    driver.wait(3);
    EXPECT_TRUE(driver.find("Phase2_2")->activeInHierarchy()) << "still among the animals";
}

// In the viewer a card stays open while the pupil reads it: the eyes rise from what opened it, the topic below or the
// plant on the ground, to its heading and words, and the head then rests. Its close button stood at the card's foot,
// where the rising eyes met it and the dwell, going on over the words, shut the card unread.
TEST(E162002077Screens, ACardStaysOpenAsTheEyesRiseToReadIt) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    const auto reads = [&](const String& card) {
        SCOPED_TRACE(card);
        driver.until(card);
        for (const char* part : {"/Heading", "/Text"}) {
            driver.gaze(card + part);
            driver.wait(3);
            EXPECT_TRUE(driver.isVisible(card)) << "read to its " << part;
        }
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.isVisible(card)) << "with the head at rest";
        driver.gaze(card + "/Btn_Close");
        driver.untilHidden(card, 10);
    };
    app::phase_scene::gazeOnceRested(driver, "Btn_About");
    app::phase_scene::gazeOnceRested(driver, "Btn_Topic_2");
    reads("TopicPopup_1");
    app::phase_scene::gazeOnceRested(driver, "Btn_ToSearch");
    app::phase_scene::gazeOnceRested(driver, "Plant2", 30);
    reads("PlantPopup_2");
}

}  // namespace vq::app::e162002077

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E162002077Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e162002077");
}

// A pupil in the viewer who bows to the main menu and keeps the head down finds each next phase ahead and the menu at
// the same bow, and the lesson ahead, not the sky, as the head lifts.
TEST(E162002077Menu, EachPhaseChosenInTheViewerStartsAsBowedAsTheHead) {
    app::phase_scene::expectEachChoiceAsksTheSameBow("e162002077", {"Btn_Phase_2", "Btn_Phase_1", "Btn_Phase_2"});
}

}  // namespace vq

namespace vq::app::e162002077 {

namespace {

/// The things whose name tags a card, as the viewer last drew it, lies over in either eye: in each eye a thing's tag
/// comes after its model.
List<String> tagsUnder(Driver& driver, const String& card) {
    Sight::lookAgain();
    const auto cards = areaInEachEye(*driver.find(card));
    List<String> under;
    for (const auto& model : driver.find("Common")->getAllInChildren<SkinnedMeshRenderer>()) {
        const auto place = model->captionPlace(*Camera::main());
        if (!place || place->alpha <= 0) continue;
        std::map<Eye, Rect> tags;
        for (const DrawnShape& shape : DrawnRecord::of(*model)) tags[shape.eye] = shape.whole;
        for (const auto& [eye, tag] : tags) {
            const auto area = cards.find(eye);
            if (area != cards.end() && area->second.overlaps(tag)) {
                under.add(model->node().name());
                break;
            }
        }
    }
    return under;
}

}  // namespace

// In the viewer each plant's and animal's card lay over the name tags of the fences and the watchtower along the
// horizon behind it, and the goat's card, looked at, over the goat's own. With the eyes on the thing or on the card's
// words, heading or close button, no name tag lies under the card in either eye, and the landscape's names come back
// as the card goes.
// In the viewer a glance at a card's close button, then onto the card's words, let the dwell run on under the words and
// the card closed by itself: the close button lets go once the eyes leave it.
TEST(E162002077Screens, InTheViewerACardsCloseLetsGoOnceTheEyesLeaveIt) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e162002077");
    app::phase_scene::gazeOnceRested(driver, "Btn_Search");
    driver.waitFor([&] { return driver.find("Plant1")->activeInHierarchy(); }, "Plant1", 30);
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Plant1");
    driver.until("PlantPopup_1", 10);
    driver.wait(1);
    driver.gaze("PlantPopup_1/Btn_Close/Text");
    driver.wait(0.5f);
    driver.gaze("PlantPopup_1/Text");
    const int64_t choices = GazeOnset::choices();
    driver.wait(3);
    EXPECT_EQ(GazeOnset::choices(), choices) << GazeOnset::lastChoice();
    EXPECT_TRUE(driver.find("PlantPopup_1")->activeInHierarchy());
}

TEST(E162002077Screens, InTheViewerTheCardsLeaveTheNameTagsClear) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [](Driver& driver, int width, int height) {
        const String where = formatText(" at {0} x {1}", width, height);
        app::phase_scene::launchInTheViewer(driver, "e162002077");
        app::phase_scene::gazeOnceRested(driver, "Btn_Search");
        const auto readEach = [&](const String& kind, const auto& living) {
            for (int number = 1; number <= 5; ++number) {
                const String card = kind + "Popup_" + toText(number), name = living(number);
                SCOPED_TRACE(card + where);
                driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
                driver.holdStill(Driver::stillSeconds);
                driver.gaze(name);
                driver.until(card, 10);
                driver.wait(1);
                EXPECT_EQ(tagsUnder(driver, card), List<String>()) << "with the eyes on " << name;
                for (const String part : {kind == "Animal" ? "/Body/Text" : "/Text", "/Heading", "/Btn_Close/Text"}) {
                    driver.gaze(card + part);
                    driver.wait(0.3f);
                    EXPECT_EQ(tagsUnder(driver, card), List<String>()) << "with the eyes on " << part;
                }
                driver.holdStill(Driver::stillSeconds);
                driver.gaze(card + "/Btn_Close");
                driver.untilHidden(card, 10);
                EXPECT_TRUE(driver.get<SkinnedMeshRenderer>("World/Fence_2")->captionShown()) << "once the card goes";
            }
        };
        readEach("Plant", [](int number) { return "Plant" + toText(number); });
        driver.waitFor([&] { return driver.find("Phase2_1/Onward/Btn_Onward")->activeInHierarchy(); }, "the way on",
                       10);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Phase2_1/Onward/Btn_Onward");
        readEach("Animal", [](int number) { return "Animal0" + toText(number); });
    });
}

// Soaring over the border, the vulture leaves the name tags of the fences and the watchtower behind it clear, where it
// flew low across the tag of the fence on its right.
TEST(E162002077Screens, TheVultureFliesClearOfTheLandmarksTags) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        const String where = formatText(" at {0} x {1}", width, height);
        driver.launch("e162002077");
        driver.until("Btn_3DMode");
        driver.tap("Btn_3DMode");
        driver.until("Btn_Search");
        driver.tap("Btn_Search");
        driver.untilUsable("Phase2_1/Onward/Btn_Onward", 30);
        driver.tap("Phase2_1/Onward/Btn_Onward");
        driver.until("Animal04", 30);
        driver.turn(yawTo(driver, "Animal04"), 0);
        driver.wait(0.5f);
        Sight::lookAgain();
        const List<DrawnShape> vulture = DrawnRecord::of(*driver.get<SkinnedMeshRenderer>("Animal04"));
        ASSERT_FALSE(vulture.empty());
        for (const char* landmark : {"World/Fence_1", "World/Fence_2", "World/Fence_3", "World/Tower"}) {
            const List<DrawnShape> drawn = DrawnRecord::of(*driver.get<SkinnedMeshRenderer>(landmark));
            if (drawn.size() < 2) continue;  // its tag lies out of view
            EXPECT_FALSE(vulture[0].area.overlaps(drawn[drawn.size() - 1].area)) << landmark << "'s tag" << where;
        }
    });
}

}  // namespace vq::app::e162002077
