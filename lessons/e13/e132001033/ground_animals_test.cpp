#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "frameworks/ground_animals/ground_animals_test.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

using app::ground_animals::drawnAreas;
using app::ground_animals::dwellOn;
using app::ground_animals::expectMenuTitleClearOfTheCornerButtons;

/// How many pixels of the animal's models the movie hides, as the screen would show them now.
int hiddenPixels(Node& movie, Node& animal) {
    Sight::lookAgain();
    List<Rect> areas;
    for (const Ref<Graphic>& graphic : movie.getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.alpha > 0.05f) areas.add(shape.area);
        }
    }
    if (areas.empty()) return 0;
    const auto drawnWithout = [](const auto& components) {
        for (const auto& component : components) component->setEnabled(false);
        Canvas::forceUpdate();
        Bitmap screen = Display::screenshot();
        for (const auto& component : components) component->setEnabled(true);
        Canvas::forceUpdate();
        return screen;
    };
    const List<Ref<Graphic>> pictures = movie.getAllInChildren<Graphic>();
    const Bitmap shown = drawnWithout(pictures);
    List<Ref<Component>> hidden;
    for (const Ref<Graphic>& picture : pictures) hidden.add(picture);
    for (const Ref<Renderer>& model : animal.getAllInChildren<Renderer>()) hidden.add(model);
    const Bitmap gone = drawnWithout(hidden);
    int pixels = 0;  // both pictures, as the screen, from the bottom left
    for (const Rect& area : areas) {
        for (int y = int(area.y); y < int(area.y + area.height); ++y) {
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                pixels += shown.pixel(x, y) != gone.pixel(x, y);
        }
    }
    return pixels;
}

void openAnimalMenu(Driver& driver, const String& mode = "Btn_3DMode") {
    driver.launch("e132001033");
    driver.until(mode);
    driver.tap(mode);
}

}  // namespace

class E132001033Modes : public testing::TestWithParam<const char*> {};

TEST_P(E132001033Modes, VisitsAllFiveAnimalsBeforeItOffersTheEnd) {
    Driver driver;
    openAnimalMenu(driver, GetParam());
    dwellOn(driver, "Btn_Place_1");
    dwellOn(driver, "EndSquirrel");
    driver.until("SquirrelText", 2);
    for (const char* button : {"Btn_ToCow", "Btn_Cow", "Btn_CowDone", "Btn_Place_2", "Btn_Ant"})
        dwellOn(driver, button);
    driver.until("Workers");
    dwellOn(driver, "Btn_ToSnake");
    dwellOn(driver, "GroundUpSnakePlay");
    driver.until("DenSnake");
    dwellOn(driver, "Btn_SnakeDone");

    driver.until("Btn_Place_3");
    EXPECT_FALSE(driver.isVisible("Btn_Finish"));
    for (const char* button : {"Btn_Place_3", "Btn_MoleDone", "Btn_Finish"}) dwellOn(driver, button);
    driver.untilQuit();
}

// Close up the animal fills the middle of the view and moves about; its description's movie keeps off it throughout.
TEST_P(E132001033Modes, TheMovieNeverCoversTheAnimalThatItShows) {
    Driver driver;
    openAnimalMenu(driver, GetParam());
    const auto expectUncovered = [&](const char* description, const char* animal) {
        driver.until(description);
        const Ref<Node> movie = driver.find(String(description) + "/Movie");
        for (float seconds = 0; driver.isVisible(description); seconds += 0.25f) {
            if (const int pixels = hiddenPixels(*movie, *driver.find(animal))) {
                ADD_FAILURE() << movie->path() << " hides " << pixels << " pixels of " << animal << " after " << seconds
                              << " s";
                return;
            }
            driver.wait(0.25f);
        }
    };
    dwellOn(driver, "Btn_Place_1");
    dwellOn(driver, "EndSquirrel");
    expectUncovered("SquirrelText", "EndSquirrel");
    dwellOn(driver, "Btn_ToCow");
    dwellOn(driver, "Btn_Cow");
    expectUncovered("CowText", "MainCow");
}

// Close up the cow walks into the middle of the view and stays there whole for the rest of its description, on the
// screen and in each eye of the viewer: it walked out at the left, three quarters of it off the screen and all of it
// out of each eye.
TEST_P(E132001033Modes, TheCowStaysInTheViewCloseUp) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, GetParam());
        for (const char* button : {"Btn_Place_1", "EndSquirrel", "Btn_ToCow", "Btn_Cow"}) dwellOn(driver, button);
        driver.until("CowText");
        driver.wait(2.5f);  // the walk into the middle
        for (float seconds = 3; driver.isVisible("CowText"); seconds += 0.5f) {
            Sight::lookAgain();
            EXPECT_EQ(modelsOutsideTheScreen(*driver.find("MainCow")), List<String>()) << "after " << seconds << " s";
            driver.wait(0.5f);
        }
    });
}

// Close up the squirrel shows how it moves and comes to rest whole on the screen and in each eye of the viewer: at rest
// after its description it stood past each eye's left edge, its face cut off.
TEST_P(E132001033Modes, TheSquirrelStaysInTheViewCloseUp) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, GetParam());
        for (const char* button : {"Btn_Place_1", "EndSquirrel"}) dwellOn(driver, button);
        driver.until("SquirrelText");
        for (float seconds = 0; !driver.isVisible("Btn_ToCow") || seconds < 10; seconds += 0.5f) {
            Sight::lookAgain();
            EXPECT_EQ(modelsOutsideTheScreen(*driver.find("EndSquirrel")), List<String>())
                << "after " << seconds << " s";
            driver.wait(0.5f);
        }
    });
}

// Zoomed in, the ants on the meadow walk home in the middle of the view, the whole column on the screen and its middle
// ants in each eye of the viewer, where the zoom looked past them at bare grass, every ant but the last off the screen
// and none in either eye.
TEST_P(E132001033Modes, TheZoomOnTheAntsHoldsThem) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, GetParam());
        for (const char* button :
             {"Btn_Place_1", "EndSquirrel", "Btn_ToCow", "Btn_Cow", "Btn_CowDone", "Btn_Place_2", "Btn_Ant"})
            dwellOn(driver, button);
        const bool inViewer = String(GetParam()) == "Btn_HmdMode";
        driver.wait(1);  // the zoom
        for (float seconds = 1; seconds <= 3; seconds += 0.5f) {
            Sight::lookAgain();
            for (const char* ants : inViewer ? std::initializer_list<const char*>{"Ant_2", "Ant_3"}
                                             : std::initializer_list<const char*>{"Column"})
                EXPECT_EQ(modelsOutsideTheScreen(*driver.find(ants)), List<String>()) << "after " << seconds << " s";
            driver.wait(0.5f);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, E132001033Modes, testing::Values("Btn_3DMode", "Btn_HmdMode"),
                         [](const auto& mode) { return std::string(mode.param).substr(4); });

// In the headset the menu's title wrapped in each eye of a phone with "있어요." alone on its second line.
TEST(E132001033Viewer, TheMenusTitleLeavesNoWordAloneInAHeadset) {
    app::ground_animals::expectMenuTitleLeavesNoWordAloneInAHeadset("e132001033");
}

// Out of its hole the snake stops whole in each eye of the viewer, beside its card, where it stood past each eye's left
// edge, its head cut off.
// The catalogue's third preview draws the mole digging its tunnel under the ground, for which there is no emoji, whole
// inside the card with its words on the tag, where the detail page showed the catalogue's placeholder.
TEST(E132001033, DrawsTheDiggingMoleInItsThirdPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e132001033", 3, {{2, "땅속에 굴을 파는 두더지"}});
}

TEST(E132001033Viewer, TheSnakeComesOutWithinEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, "Btn_HmdMode");
        for (const char* button : {"Btn_Place_2", "Btn_Ant", "Btn_ToSnake"}) dwellOn(driver, button);
        driver.until("SnakeCard");
        driver.wait(2.5f);  // past the fade
        Stereo::recenter();
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find("GroundUpSnakePlay")), List<String>());
    });
}

// In the viewer of a 21:9 phone, whose eyes are wider than a 16:9 screen's, the places' cards shrink as far as on a
// 4:3 tablet, so that their buttons keep above the resting gaze: the middle place's button lay on the middle of each
// eye.
TEST(E132001033Viewer, OnAWidePhoneThePlacesButtonsKeepOffTheRestingGaze) {
    const ScreenSize screen(2560, 1080);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openAnimalMenu(driver, "Btn_HmdMode");
    driver.until("Btn_Place_2");
    driver.wait(2.5f);  // past the fade
    Sight::lookAgain();
    EXPECT_EQ(onEyeMiddles(*driver.find("Menu")), List<String>{});
    EXPECT_EQ(outsideEachEye(*driver.find("Places")), List<String>{});
    driver.holdStill(Driver::stillSeconds);
    dwellOn(driver, "Btn_Place_2");
    driver.untilHidden("Btn_Place_2");
}

// In the viewer each eye sees the menu and every description screen whole: the menu's title, cards and buttons, and
// each caption, movie, card and button at each zoom. The menu's buttons keep off the middle of each eye, where the gaze
// lies, with the head at rest and with the head still turned as it was for the button that brought the menu back.
TEST(E132001033Viewer, TheMenuAndEachDescriptionLieWithinEachEye) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openAnimalMenu(driver, "Btn_HmdMode");
    const auto expectWithinEyes = [&](std::initializer_list<const char*> names) {
        Stereo::recenter();
        driver.wait(0.2f);
        for (const char* name : names) {
            for (const String& fault : outsideEachEye(*driver.find(name))) ADD_FAILURE() << fault;
        }
    };
    const auto expectMenuOffTheGaze = [&](const char* when) {
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        Sight::lookAgain();
        for (const String& fault : onEyeMiddles(*driver.find("Menu"))) ADD_FAILURE() << fault << ", " << when;
    };
    const auto expectMenuWhole = [&](std::initializer_list<const char*> names) {
        expectWithinEyes(names);
        expectMenuOffTheGaze("at rest");
        driver.holdStill(Driver::stillSeconds);
    };

    expectMenuOffTheGaze("at first");
    expectMenuWhole({"Menu/Title", "Place_1", "Place_2", "Place_3"});
    dwellOn(driver, "Btn_Place_1");
    driver.until("Btn_Squirrel");
    expectWithinEyes({"SquirrelCard"});
    dwellOn(driver, "EndSquirrel");
    driver.until("SquirrelText", 2);
    driver.wait(1);
    expectWithinEyes({"SquirrelText/Caption", "SquirrelText/Movie"});
    driver.until("Btn_ToCow");
    expectWithinEyes({"Btn_ToCow"});
    for (const char* button : {"Btn_ToCow", "Btn_Cow", "Btn_CowDone"}) dwellOn(driver, button);
    expectMenuOffTheGaze("after Btn_CowDone");
    dwellOn(driver, "Btn_Place_2");
    dwellOn(driver, "Btn_Ant");
    driver.until("AntText");
    driver.wait(1);
    expectWithinEyes({"AntText/Caption", "AntText/Movie"});
    dwellOn(driver, "Btn_ToSnake");
    driver.until("Btn_Snake");
    expectWithinEyes({"SnakeCard"});
    dwellOn(driver, "GroundUpSnakePlay");
    driver.until("SnakeText");
    expectWithinEyes({"SnakeText/Caption"});
    dwellOn(driver, "Btn_SnakeDone");
    expectMenuOffTheGaze("after Btn_SnakeDone");
    dwellOn(driver, "Btn_Place_3");
    driver.until("MoleText");
    driver.wait(1);
    expectWithinEyes({"MoleText/Caption", "MoleText/Movie"});
    driver.until("Btn_MoleDone");
    expectWithinEyes({"MoleCard"});
    dwellOn(driver, "Btn_MoleDone");
    driver.until("Btn_Finish");
    expectMenuOffTheGaze("after Btn_MoleDone");
    expectMenuWhole({"Menu/Title", "Place_1", "Place_2", "Place_3", "Btn_Finish"});
}

// In the viewer each eye is narrow, and the card of the animal close up lies over the middle of the view: its buttons
// stay below the resting gaze, on a tablet's and a phone's screen alike.
TEST(E132001033Viewer, EachAnimalCardsButtonKeepsOffTheRestingGaze) {
    onEachScreen({{2048, 1536}, {1920, 1200}, {1280, 720}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, "Btn_HmdMode");
        const auto expectOffTheGaze = [&](const char* card) {
            driver.until(card);
            driver.wait(2.5f);  // past the zoom
            Stereo::recenter();
            driver.wait(0.2f);
            Sight::lookAgain();
            for (const String& fault : onEyeMiddles(*driver.find(card))) ADD_FAILURE() << fault;
        };
        dwellOn(driver, "Btn_Place_1");
        expectOffTheGaze("SquirrelCard");
        dwellOn(driver, "EndSquirrel");
        dwellOn(driver, "Btn_ToCow");
        expectOffTheGaze("CowCard");
        for (const char* button : {"Btn_Cow", "Btn_CowDone", "Btn_Place_2"}) dwellOn(driver, button);
        expectOffTheGaze("AntCard");
        for (const char* button : {"Btn_Ant", "Btn_ToSnake"}) dwellOn(driver, button);
        expectOffTheGaze("SnakeCard");
        for (const char* button : {"GroundUpSnakePlay", "Btn_SnakeDone", "Btn_Place_3"}) dwellOn(driver, button);
        expectOffTheGaze("MoleCard");
    });
}

// In the headset the card of each of the five animals stands whole in each eye beside the animal it tells of, not over
// it, on a phone and on small tablets.
TEST(E132001033Viewer, EachAnimalStandsBesideItsCard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        openAnimalMenu(driver, "Btn_HmdMode");
        const auto expectBeside = [&](const char* card, const char* animal) {
            driver.until(card);
            driver.wait(2.5f);  // past the zoom
            Stereo::recenter();
            driver.wait(0.2f);
            EXPECT_EQ(app::ground_animals::cardOverAnimal(*driver.find(card), *driver.find(animal)), List<String>());
            EXPECT_EQ(outsideEachEye(*driver.find(card)), List<String>());
        };
        dwellOn(driver, "Btn_Place_1");
        expectBeside("SquirrelCard", "EndSquirrel");
        dwellOn(driver, "EndSquirrel");
        dwellOn(driver, "Btn_ToCow");
        expectBeside("CowCard", "MainCow");
        for (const char* button : {"Btn_Cow", "Btn_CowDone", "Btn_Place_2"}) dwellOn(driver, button);
        expectBeside("AntCard", "Column");
        for (const char* button : {"Btn_Ant", "Btn_ToSnake"}) dwellOn(driver, button);
        expectBeside("SnakeCard", "GroundUpSnakePlay");
        for (const char* button : {"GroundUpSnakePlay", "Btn_SnakeDone", "Btn_Place_3"}) dwellOn(driver, button);
        expectBeside("MoleCard", "RestingMole");
    });
}

// At the cow's card no cow of the herd in the meadow behind lies partly under the card, in 3D and in each eye of the
// viewer, on a phone and on tablets: one peeked out at the card's edge, or hid wholly under it.
TEST(E132001033Viewer, NoCowOfTheHerdPeeksOutBehindTheCowsCard) {
    for (const char* mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            openAnimalMenu(driver, mode);
            dwellOn(driver, "Btn_Place_1");
            dwellOn(driver, "EndSquirrel");
            dwellOn(driver, "Btn_ToCow");
            driver.until("CowCard");
            driver.wait(2.5f);  // past the zoom
            Stereo::recenter();
            driver.wait(0.2f);
            const auto inEachEye = [](const List<DrawnShape>& shapes) {
                std::map<Eye, Rect> areas;
                for (const DrawnShape& shape : shapes) {
                    const auto [at, fresh] = areas.try_emplace(shape.eye, shape.area);
                    if (fresh) continue;
                    const Rect all = at->second;
                    at->second = Rect::between(
                        Vec2(std::min(all.x, shape.area.x), std::min(all.y, shape.area.y)),
                        Vec2(std::max(all.max().x, shape.area.max().x), std::max(all.max().y, shape.area.max().y)));
                }
                return areas;
            };
            List<DrawnShape> card;
            for (const Ref<Graphic>& graphic : driver.find("CowCard")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*graphic)) card.add(shape);
            }
            const std::map<Eye, Rect> cards = inEachEye(card);
            ASSERT_FALSE(cards.empty());
            for (int cow = 1; cow <= 3; ++cow) {
                List<DrawnShape> herd;
                for (const Ref<Renderer>& model : driver.find("Herd_" + toText(cow))->getAllInChildren<Renderer>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*model)) herd.add(shape);
                }
                for (const auto& [eye, area] : inEachEye(herd)) {
                    const auto over = cards.find(eye);
                    EXPECT_FALSE(over != cards.end() && over->second.overlaps(area))
                        << "Herd_" << cow << " under the card in eye " << int(eye);
                }
            }
        });
    }
}

// Without the headset, on a 4:3 tablet's narrow view as on wider screens, the menu's title keeps out from under the
// buttons at the screen's top right, and the places' buttons keep off the gaze's dot in the middle of the screen.
TEST(E132001033, TheMenuLiesClearOfTheCornerButtonsAndTheRestingGaze) {
    onEachScreen({{2048, 1536}, {1024, 768}, {1920, 1200}, {1280, 720}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver);
        expectMenuTitleClearOfTheCornerButtons(driver);
        const List<Rect> dot = drawnAreas(*driver.find("GazeDot"));
        ASSERT_FALSE(dot.empty());
        for (const Ref<Button>& button : driver.find("Places")->getAllInChildren<Button>()) {
            for (const Rect& area : drawnAreas(button->node()))
                EXPECT_FALSE(area.contains(dot[0].center())) << button->node().name() << " lies under the gaze";
        }
    });
}

// In the viewer the menu's title wraps in as many lines as an eye's narrow view asks, three on a 4:3 tablet: its last
// line stays clear of the cards of places below it, on every screen.
TEST(E132001033Viewer, TheMenusTitleLiesWhollyAboveThePlaces) {
    onEachScreen({{2048, 1536}, {1920, 1200}, {1280, 720}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, "Btn_HmdMode");
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        Stereo::recenter();
        driver.wait(0.2f);
        Sight::lookAgain();
        const List<Rect> title = drawnAreas(*driver.find("Menu/Title"));
        ASSERT_FALSE(title.empty());
        for (const char* place : {"Place_1", "Place_2", "Place_3"}) {
            for (const DrawnShape& card : DrawnRecord::of(*driver.find(place)->get<Graphic>())) {
                for (const Rect& line : title)
                    EXPECT_FALSE(card.body().overlaps(line)) << place << "'s card lies over the title";
            }
        }
    });
}

// In the viewer of a small tablet, where an eye's narrow view shrinks the cards of places (narrowest on a 4:3 one), the
// names on their buttons still read, 12 px high or more, with the cards whole within each eye.
TEST(E132001033Viewer, ThePlacesNamesReadOnASmallTablet) {
    onEachScreen({{1024, 600}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, "Btn_HmdMode");
        driver.until("Btn_Place_1");
        driver.wait(2.5f);  // past the fade
        Stereo::recenter();
        driver.wait(0.2f);
        EXPECT_EQ(outsideEachEye(*driver.find("Places")), List<String>());
        for (const char* button : {"Btn_Place_1", "Btn_Place_2", "Btn_Place_3"})
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), 12) << button;
    });
}

// The menu at the feet is made no larger than keeps its whole row within each eye as the pupil looks down at it, and
// its words still read there, 12 px high or more, in the narrow eye of a 4:3 tablet too.
TEST(E132001033Viewer, TheMenuAtTheFeetLiesWithinEachEye) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver, "Btn_HmdMode");
        driver.until("Btn_Place_1");
        driver.gaze("MainMenu");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Btn_End"));
        for (const String& fault : outsideEachEye(*driver.find("MainMenu"))) ADD_FAILURE() << fault;
        for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"})
            EXPECT_GE(letterPixels(*driver.get<Text>(String("MainMenu/") + button + "/Text")), 12) << button;
    });
}

// While the view is zoomed in on the ants, ten degrees high, the menu at the feet still lies whole within each eye on a
// small tablet with words 12 px high or more: kept a unit away it shrank to 9 px to keep clear of the eyes' edges.
TEST(E132001033Viewer, TheMenuAtTheFeetReadsWhileTheAntsAreZoomedIn) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openAnimalMenu(driver, "Btn_HmdMode");
    dwellOn(driver, "Btn_Place_2");
    dwellOn(driver, "Btn_Ant");
    driver.wait(2);
    ASSERT_NEAR(Camera::main()->fieldOfView, 10, 0.5f);
    const Ref<Node> menu = driver.find("MainMenu");
    driver.gaze(menu);
    driver.wait(0.5f);
    EXPECT_EQ(outsideEachEye(*menu), List<String>());
    for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"})
        EXPECT_GE(letterPixels(*driver.get<Text>(String("MainMenu/") + button + "/Text")), 12) << button;
}

// Random play that looked steeply down at the menu at the feet while zoomed in on the ants, on a wide phone's viewer:
// the menu, drawn twice as large as in a usual view, came over the ants' next-animal button, which stands low in the
// view, with its buttons for the ground and for leaving. It runs from where the fault came.
TEST(E132001033Viewer, TheMenuAtTheFeetKeepsOffTheAntsNextButtonWhileZoomedIn) {
    const ScreenSize phone(2400, 1080);
    EXPECT_NO_THROW(replayRandomPlay("e132001033", {.seed = 29715088, .seconds = 312.66f}));
}

// The ants' panel is put before the viewer where they look as the colony's timeline ends: looking steeply down, its
// next-animal button stands low in the view, where the menu at the feet lay on it with its lower row on a 4:3 tablet.
// The menu keeps off it in the viewer of a 4:3 tablet, of a 16:9 screen and of a wide phone, however steeply the pupil
// looked down.
TEST(E132001033Viewer, TheMenuAtTheFeetKeepsOffTheAntsPanelPutWhereThePupilLooksDown) {
    for (const float down : {55.0f, 65.0f, 75.0f}) {
        SCOPED_TRACE(testing::Message() << "looking " << down << " degrees down");
        onEachScreen({{2048, 1536}, {1280, 720}, {2400, 1080}}, [&](Driver& driver, int, int) {
            driver.checksScreen = Driver::ScreenChecks::Always;
            openAnimalMenu(driver, "Btn_HmdMode");
            dwellOn(driver, "Btn_Place_2");
            dwellOn(driver, "Btn_Ant");
            driver.until("Workers");
            driver.turn(0, -down);
            driver.until("Btn_ToSnake");
            const Ref<Node> next = driver.find("Btn_ToSnake");
            for (const float look : {0.0f, -10.0f, 20.0f}) {
                driver.turn(0, look);
                driver.wait(0.5f);
                Sight::lookAgain();
                const auto shown = areaInEachEye(*next);
                for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"}) {
                    for (const auto& [eye, area] : areaInEachEye(*driver.find(String("MainMenu/") + button))) {
                        if (const auto at = shown.find(eye); at != shown.end())
                            EXPECT_FALSE(at->second.overlaps(area)) << button << " lies on Btn_ToSnake";
                    }
                }
            }
        });
    }
}

TEST(E132001033, LeavingTheAntsEarlyKeepsTheMenuInPlaceAndLit) {
    Driver driver;
    openAnimalMenu(driver);
    dwellOn(driver, "Btn_Place_2");
    dwellOn(driver, "Btn_Ant");
    driver.waitFor([&] { return driver.get<Director>("AntsGoHome")->isPlaying(); }, "the ants to set off");
    driver.turn(0, -40);
    driver.wait(0.3f);
    driver.tap("Btn_Home");  // in 3D mode the menu lies along the lower edge of the screen
    driver.until("Btn_Place_1");
    driver.wait(4);
    EXPECT_NEAR(Camera::main()->node().forward().y, 0, 0.01f);
    EXPECT_FALSE(driver.find("Below")->active());
    EXPECT_FALSE(driver.isVisible("FadeImage"));
}

}  // namespace vq

namespace vq {

// The menu's title says where the menu is: below, along the screen's lower edge, in 3D mode; at the feet in the
// headset.
TEST(E132001033, TheMenusTitleTellsWhereTheMenuLiesInEachMode) {
    app::ground_animals::expectMenuTitleTellsWhereTheMenuLies("e132001033");
}

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E132001033Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e132001033");
}

// In 3D mode the menu lies along the screen's lower edge: the caption of each animal, close up or underground, stands
// above it, where the menu hid the mole's words.
TEST(E132001033, EachCaptionStandsAboveTheMenuOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        openAnimalMenu(driver);
        const auto expectAboveTheMenu = [&](const char* description) {
            driver.until(description);
            driver.wait(1);
            Sight::lookAgain();
            const std::optional<Rect> caption = Sight::screenArea(*driver.find(String(description) + "/Caption/Text"));
            ASSERT_TRUE(caption) << description;
            for (const char* button : {"Btn_Home", "Btn_Phase_1", "Btn_Phase_2", "Btn_Phase_3", "Btn_End"}) {
                const Ref<Node> node = driver.find(String("MainMenu/") + button);
                if (!node->activeInHierarchy()) continue;
                const std::optional<Rect> area = Sight::screenArea(*node);
                EXPECT_FALSE(area && area->overlaps(*caption)) << description << " under " << button;
            }
        };
        dwellOn(driver, "Btn_Place_1");
        dwellOn(driver, "EndSquirrel");
        expectAboveTheMenu("SquirrelText");
        for (const char* button : {"Btn_ToCow", "Btn_Cow"}) dwellOn(driver, button);
        expectAboveTheMenu("CowText");
        for (const char* button : {"Btn_CowDone", "Btn_Place_2", "Btn_Ant"}) dwellOn(driver, button);
        expectAboveTheMenu("AntText");
        dwellOn(driver, "Btn_ToSnake");
        dwellOn(driver, "GroundUpSnakePlay");
        expectAboveTheMenu("SnakeText");
        dwellOn(driver, "Btn_SnakeDone");
        dwellOn(driver, "Btn_Place_3");
        expectAboveTheMenu("MoleText");
    });
}

// In the viewer the places' buttons lie clear of the middle of each eye by more than a resting head's sway, and a
// still gaze there chooses no place, on small tablets, a 720p phone and a wide phone: they lay 16 to 92 px from the
// gaze's dot, the middle place's right above it.
TEST(E132001033Viewer, TheRestingGazeChoosesNoPlace) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        app::phase_scene::expectTheRestingGazeChoosesNothing(driver, "e132001033", "Places");
    });
}

// In the viewer a card stays open while the pupil reads it: eyes that rose over its button below the words went on
// filling it as they read, and the close-up it leads to took the card away unread.
TEST(E132001033Viewer, ACardStaysOpenAsTheEyesRiseOverItsButtonToItsWords) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e132001033");
    dwellOn(driver, "Btn_Place_1");
    app::ground_animals::riseFromTheButtonToTheWords(driver, "Btn_Squirrel", "SquirrelCard/Text");
    EXPECT_TRUE(driver.isVisible("SquirrelCard"));
    EXPECT_TRUE(driver.isVisible("Btn_Squirrel"));
}

}  // namespace vq
