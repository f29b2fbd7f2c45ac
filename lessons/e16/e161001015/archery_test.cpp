#include "lessons/e16/e161001015/archery.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/vr/menu_lesson_test.h"
#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001015 {
namespace {

class E161001015 : public VrMenuLessonTest {
protected:
    void startGame(const String& mode = "3D로 보기") {
        enter("e161001015", mode);
        aim = driver.get<AimController_e161001015>("Aim");
        game = driver.get<GameController>("Game");
        EXPECT_TRUE(driver.find("Contents")->active()) << "the start button opens the field";
        EXPECT_TRUE(aim->m_bPlaying);
    }

    /// The game started on a small tablet, a 4:3 one, a wide phone and a 16:9 screen, in 3D and in the viewer, and
    /// played by `play`, which is given the mode.
    template <class Play>
    void onEachScreenInEachMode(const Play& play) {
        for (const auto& [width, height] :
             {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
            for (const char* mode : {"3D로 보기", "VR로 보기"}) {
                SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
                const ScreenSize screen(width, height);
                startGame(mode);
                play(mode);
            }
        }
    }

    /// Through the opening narration, then a first look at the fruits asks for the aiming one; after it the aim shoots.
    void readyToShoot() {
        driver.waitFor([&] { return aim->nNarationState == -1; }, "the opening narration", 60);
        driver.gaze("Orange2");
        driver.step();
        EXPECT_EQ(aim->nNarationState, 4);
        EXPECT_TRUE(driver.isVisible("Caption_3"));
        driver.waitFor([&] { return aim->m_bTargettingStart; }, "the aiming narration", 30);
    }

    /// Rests the eyes on it until the arrow sticks.
    void shootAt(const String& name) {
        driver.waitFor([&] { return aim->m_nArrowState == 0; }, "the bow reloaded", 10);
        driver.gaze(name);
        driver.waitFor([&] { return aim->m_nArrowState == 3; }, "the arrow stuck", 10);
    }

    bool marked(const String& fruit) { return driver.find("Shot_" + fruit)->active(); }

    Ref<AimController_e161001015> aim;
    Ref<GameController> game;
};

TEST_F(E161001015, FiveSecondsOnAnOrangeCountDownShootAndMarkIt) {
    startGame();
    EXPECT_TRUE(driver.isVisible("Caption_1"));
    driver.gaze("Orange1");
    driver.wait(0.5f);
    EXPECT_EQ(aim->nNarationState, 2) << "a look during the opening asks for nothing";
    EXPECT_EQ(driver.text("AimText"), "") << "no countdown before aiming is allowed";
    readyToShoot();

    driver.gaze("Orange1");
    driver.waitFor([&] { return driver.text("AimText") == "3"; }, "the countdown at 3", 4);
    EXPECT_EQ(aim->m_nArrowState, 0);
    driver.waitFor([&] { return aim->m_nArrowState != 0; }, "the shot", 4);
    EXPECT_EQ(driver.text("AimText"), "");
    driver.waitFor([&] { return aim->m_nArrowState == 3; }, "the arrow stuck", 2);
    EXPECT_FALSE(driver.isVisible("BowArrow")) << "the arrow has left the bow";
    EXPECT_TRUE(marked("Orange1"));
    EXPECT_FALSE(marked("Orange2"));
    EXPECT_TRUE(driver.isVisible("Popup_Hit"));
    EXPECT_EQ(game->stuckArrows(), 1);
    EXPECT_EQ(aim->nNarationState, 5) << "the first arrow asks to compare";

    driver.waitFor([&] { return aim->m_nArrowState == 0; }, "the reload", 6);
    EXPECT_TRUE(driver.isVisible("BowArrow"));
    EXPECT_FALSE(driver.isVisible("Popup_Hit"));
}

TEST_F(E161001015, EverySixFruitsAreHitByTheirNamesAndTheEmptyBasketIsAMiss) {
    startGame();
    readyToShoot();
    shootAt("Watermelon1");
    EXPECT_TRUE(marked("Watermelon1"));
    const Ref<Node> stuck = driver.find("ArrowOnTarget");
    EXPECT_LT(distance(stuck->position() + stuck->forward(), Vec3(-0.42f, -0.716f, 3.986f)), 0.01f)
        << "an arrow in a watermelon sits at its fixed place";

    shootAt("FruitBasket");
    EXPECT_TRUE(driver.isVisible("Popup_Miss"));
    EXPECT_EQ(game->stuckArrows(), 2) << "a miss leaves its arrow too";

    for (const char* fruit : {"Watermelon2", "Orange1", "Orange2", "OrientalMelon1"}) {
        shootAt(fruit);
        EXPECT_TRUE(marked(fruit)) << fruit;
    }
    EXPECT_FALSE(game->bhitAll);
    shootAt("OrientalMelon2");
    EXPECT_TRUE(marked("OrientalMelon2"));
    driver.step();
    EXPECT_TRUE(game->bhitAll);
    EXPECT_TRUE(driver.isVisible("Popup_All"));
    EXPECT_FALSE(driver.isVisible("Popup_Hit"));
    EXPECT_TRUE(driver.get<AudioSource>("AllHitSound")->isPlaying());
}

TEST_F(E161001015, LeaningTheHeadTurnsTheRigAQuarterTurnEachWayButNotWhileLookingUp) {
    startGame();
    const Ref<Node> camera = driver.find("ARCamera");
    const float yaw = camera->euler().y;
    driver.turn(0, 60, 20);  // up, leaning to the left
    driver.wait(0.5f);
    EXPECT_EQ(game->rigTurn(), 0);

    driver.turn(0, -70, 0);  // a little down
    driver.wait(0.5f);
    EXPECT_LT(game->rigTurn(), -20);
    driver.wait(2);
    EXPECT_EQ(game->rigTurn(), -90);
    EXPECT_NEAR(std::remainder(camera->euler().y - yaw, 360.0f), 90, 0.5f) << "the view has turned with the rig";
    EXPECT_EQ(driver.get<Image>("MoveGuideRight")->color, Color(0.5f, 0.5f, 0.5f, 0.5f)) << "no further that way";
    EXPECT_EQ(driver.get<Image>("MoveGuideLeft")->color, Color(1, 1, 1, 1));

    driver.turn(0, 0, -40);  // leaning to the right
    driver.wait(3.2f);
    EXPECT_EQ(game->rigTurn(), 90);
    EXPECT_EQ(driver.get<Image>("MoveGuideLeft")->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

// The gaze going straight from the fruits' ground onto a menu button still completes its dwell.
TEST_F(E161001015, HomeFromTheFieldRestartsTheGameInPlace) {
    startGame();
    readyToShoot();
    shootAt("Orange1");
    driver.gaze("Orange2");
    driver.step();
    dwellOn("HomeBtn");
    driver.wait(1.2f);
    EXPECT_EQ(game->stuckArrows(), 0);
    EXPECT_FALSE(marked("Orange1"));
    EXPECT_EQ(aim->nNarationState, 2);
    EXPECT_FALSE(aim->m_bTargettingStart);
    EXPECT_TRUE(driver.find("Contents")->active()) << "the game restarts where it stands";
    EXPECT_FALSE(driver.isVisible("TitleCard"));
}

// A caption still up when the request becomes 20 stays, and the next request closes it without its own voice.
TEST_F(E161001015, ACaptionOutlivesAShotRequestUntilTheNextNarrationIsAskedFor) {
    startGame();
    driver.until("Caption_1", 2);
    aim->nNarationState = 20;
    driver.wait(8);
    EXPECT_EQ(aim->nNarationState, -1);
    EXPECT_TRUE(driver.isVisible("Caption_1"));
    aim->nNarationState = 4;
    driver.step();
    EXPECT_FALSE(driver.isVisible("Caption_1"));
    EXPECT_FALSE(driver.isVisible("Caption_3"));
    EXPECT_FALSE(driver.get<AudioSource>("Voice3")->isPlaying());
    EXPECT_TRUE(aim->m_bTargettingStart);
}

TEST_F(E161001015, InTheStereoViewerAShotHitsAndTheExitLeaves) {
    startGame("VR로 보기");
    readyToShoot();
    shootAt("OrientalMelon1");
    EXPECT_TRUE(marked("OrientalMelon1"));
    dwellOn("ExitBtn");
    driver.untilScene("Main", 10);
}

// The countdown beside the aim stands out from the field behind it, the mat, the grass or a fruit, where its thin
// yellow digits faded into the tan mat.
TEST_F(E161001015, TheCountdownReadsOverTheField) {
    startGame();
    readyToShoot();
    for (const char* fruit : {"Orange1", "Watermelon2", "OrientalMelon2", "FruitBasket"}) {
        driver.waitFor([&] { return aim->m_nArrowState == 0; }, "the bow reloaded", 10);
        driver.gaze(fruit);
        driver.waitFor([&] { return driver.text("AimText") == "3"; }, "the countdown at 3", 4);
        EXPECT_GE(letterContrast(*driver.get<Text>("AimText")), 3) << fruit;
        driver.waitFor([&] { return aim->m_nArrowState == 3; }, "the arrow stuck", 10);
    }
}

/// How often the shade changes round a ring about the middle of what the eye sees of `body`, at 0.6 of its size: a
/// band that crosses the fruit is met twice.
int bandEdgesAround(Driver& driver, const String& body) {
    Sight::lookAgain();
    const std::optional<Rect> area = Sight::screenArea(*driver.find(body));
    if (!area) return 0;
    const Bitmap screen = Display::screenshot();
    const Vec2 middle = area->center();
    const float radius = 0.3f * std::min(area->width, area->height);
    std::vector<float> shades;
    for (int step = 0; step < 360; ++step) {
        const float angle = float(step) * pi / 180;
        const Color color =
            screen.pixel(int(middle.x + radius * std::cos(angle)), int(middle.y + radius * std::sin(angle)));
        shades.push_back(0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    }
    std::vector<float> sorted = shades;
    std::sort(sorted.begin(), sorted.end());
    const float usual = sorted[sorted.size() / 2];
    int edges = 0;
    bool banded = std::abs(shades.back() - usual) > 0.25f * usual;
    for (const float shade : shades) {
        const bool here = std::abs(shade - usual) > 0.25f * usual;
        edges += here != banded;
        banded = here;
    }
    return edges;
}

// Looked at, each watermelon shows the dark bands of its rind meeting on its top, and each oriental melon its pale
// furrows, where a single thin band that hid in the rind left a plain green ball and a plain yellow egg.
TEST_F(E161001015, TheWatermelonsAndTheOrientalMelonsShowTheirBands) {
    startGame();
    for (const char* fruit : {"Watermelon1", "Watermelon2", "OrientalMelon1", "OrientalMelon2"}) {
        driver.gaze(fruit);
        driver.wait(0.5f);
        EXPECT_GE(bandEdgesAround(driver, String("Body_") + fruit), 14) << fruit;
    }
}

/// What of a picture shows the oriental melon: the box round its yellow pixels, how many there are, and how many pale
/// ones of its furrows lie within that box.
struct MelonInk {
    Rect yellow;
    int yellows = 0, pales = 0;
};

MelonInk melonInk(const Bitmap& picture) {
    MelonInk ink;
    int left = picture.width(), right = -1, low = picture.height(), high = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color c = picture.pixel(x, y);
            if (c.a < 0.5f || !(c.r > 0.85f && c.g > 0.6f && c.b < 0.35f)) continue;
            ++ink.yellows;
            left = std::min(left, x), right = std::max(right, x), low = std::min(low, y), high = std::max(high, y);
        }
    }
    if (right < 0) return ink;
    ink.yellow = Rect(float(left), float(low), float(right - left + 1), float(high - low + 1));
    for (int y = low; y <= high; ++y) {
        for (int x = left; x <= right; ++x) {
            const Color c = picture.pixel(x, y);
            ink.pales += c.a > 0.5f && c.r > 0.9f && c.g > 0.9f && c.b > 0.75f;
        }
    }
    return ink;
}

/// The picture shows a yellow oblong, wider than high, crossed by pale furrows.
void expectAnOrientalMelon(const Bitmap& picture, const String& what) {
    const MelonInk ink = melonInk(picture);
    ASSERT_GT(ink.yellows, 400) << what << " shows nothing yellow";
    EXPECT_GT(ink.yellow.width, 1.3f * ink.yellow.height) << what << " is not oblong";
    EXPECT_GT(ink.pales, ink.yellows / 20) << what << " shows no pale furrows";
}

// The oriental melons on the fruit board, their tags over the field and the catalogue's preview of the fruits show the
// lesson's drawing of a yellow oblong melon with pale furrows, as the model is, where the emoji of a green netted melon
// stood for it.
TEST_F(E161001015, TheOrientalMelonsPictureIsAYellowFurrowedOne) {
    startGame();
    const Shared<Texture> drawing = Assets::find<Texture>("OrientalMelon");
    ASSERT_TRUE(drawing) << "the lesson draws no oriental melon";
    expectAnOrientalMelon(drawing->paint(), "the drawing");
    const auto expectTheDrawingOn = [&](const String& place) {
        Sight::lookAgain();
        EXPECT_FALSE(contains(driver.text(place), "🍈")) << place;
        const List<Ref<Image>> pictures = driver.find(place)->getAllInChildren<Image>();
        EXPECT_TRUE(std::any_of(
            pictures.begin(), pictures.end(),
            [&](const Ref<Image>& image) { return image->sprite() == drawing && Sight::isVisible(image->node()); }))
            << place << " does not show the drawing";
    };
    driver.gaze(driver.find("TitleMenu"));
    driver.wait(1);
    for (const char* melon : {"OrientalMelon1", "OrientalMelon2"}) expectTheDrawingOn("SlotFruit_" + String(melon));
    for (const char* melon : {"OrientalMelon1", "OrientalMelon2"}) {
        driver.gaze(melon);
        driver.wait(0.5f);
        expectTheDrawingOn("Tag_" + String(melon));
    }
    bool previewed = false;
    for (const Shared<Texture>& preview : Assets::folder<Texture>("Sarvo/ContImage/e161001015")) {
        EXPECT_FALSE(contains(preview->emoji + preview->caption, "🍈")) << preview->name();
        for (const Figure& figure : preview->draw) EXPECT_FALSE(contains(figure.text, "🍈")) << preview->name();
        const Bitmap painted = preview->paint();
        if (melonInk(painted).yellows <= 400) continue;
        previewed = true;
        expectAnOrientalMelon(painted, preview->name());
    }
    EXPECT_TRUE(previewed) << "no preview shows the oriental melon";
}

class E161001015OnASmallTablet : public E161001015 {
protected:
    const ScreenSize screen{1024, 600};
};

// In the viewer on a small tablet the captions of the narration, one line or two, are large enough to read.
TEST_F(E161001015OnASmallTablet, ItsCaptionsReadInTheViewer) {
    startGame("VR로 보기");
    const auto reads = [&] {
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "CaptionBack/")) ADD_FAILURE() << fault;
        }
    };
    driver.until("Caption_1", 15);
    reads();
    readyToShoot();
    reads();
}

class E161001015OnATablet : public E161001015 {
protected:
    const ScreenSize screen{1024, 768};
};

// In the viewer on a 4:3 tablet the marks of the fruits hit on the board over the field are large enough to read as the
// eyes rest on it: they stood 11 px high.
TEST_F(E161001015OnATablet, TheBoardsMarksOfHitFruitsReadInTheViewer) {
    startGame("VR로 보기");
    readyToShoot();
    shootAt("OrientalMelon2");
    ASSERT_TRUE(marked("OrientalMelon2"));
    driver.rest();
    driver.wait(1);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) {
        if (contains(fault, "FruitBoard/")) ADD_FAILURE() << fault;
    }
}

class E161001015InTheViewer : public E161001015, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    const ScreenSize screen{GetParam().first, GetParam().second};
};

// In the viewer of a phone and of a tall 4:3 tablet, the way home and the exit beside the start stand whole in each
// eye at rest, and so they do over the field, where the pupil looks up to them from the fruits.
TEST_P(E161001015InTheViewer, TheMenuBesideTheStartLiesWholeInEachEye) {
    driver.launch("e161001015");
    driver.untilHidden("BackPanel");
    driver.tap("VR로 보기");
    driver.untilHidden("Loading");
    driver.holdStill(Driver::stillSeconds);
    expectWholeInEachEye({"TitleCard", "StartBtn", "HomeBtn", "ExitBtn"});
    expectApartInEachEye("HomeBtn", "StartBtn");
    expectApartInEachEye("ExitBtn", "StartBtn");
    dwellOn("StartBtn");
    EXPECT_TRUE(driver.find("Contents")->active());
    expectWholeInEachEye({"HomeBtn", "ExitBtn"});
}

// In each eye of the viewer the guides of the turn lie in the lower corners, clear of the way home and the exit, as the
// field opens with the eyes still on the start and once they rest ahead, where at the middle of each eye's edges they
// lay on the two buttons.
TEST_P(E161001015InTheViewer, TheTurnsGuidesKeepClearOfTheWayHomeAndTheExit) {
    driver.launch("e161001015");
    driver.untilHidden("BackPanel");
    driver.tap("VR로 보기");
    driver.untilHidden("Loading");
    dwellOn("StartBtn");
    for (const bool resting : {false, true}) {
        SCOPED_TRACE(resting ? "at rest" : "on the start");
        if (resting) driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        for (const char* button : {"HomeBtn", "ExitBtn"}) {
            for (const char* guide : {"MoveGuideLeft", "MoveGuideRight"}) {
                EXPECT_FALSE(drawnByEachEye(guide).empty()) << guide << " is not seen";
                expectApartInEachEye(button, guide);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E161001015InTheViewer,
                         testing::Values(std::pair(1600, 720), std::pair(2732, 2048), std::pair(1024, 600)));

// Once the field opens, the way home and the exit lie clear of the fruit board over them, on the screen and in each
// eye of the viewer, where they stood on its lower corners.
TEST_F(E161001015, TheMenusHomeAndExitKeepClearOfTheFruitBoard) {
    expectTheMenusSideButtonsWholeAndClear("e161001015", {"BoardBack"});
}

/// How many pixels of the node's pictures, as the screen shows them now, the bow changes: the screen drawn with and
/// without it, within what the node's graphics take of it, in any eye.
int bowPixelsOn(Driver& driver, const String& name) {
    Sight::lookAgain();
    List<Rect> areas;
    for (const Ref<Graphic>& graphic : driver.find(name)->getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
            if (shape.alpha > 0.05f) areas.add(shape.area);
        }
    }
    const Ref<Node> bow = driver.find("Bow");
    const Bitmap held = Display::screenshot();
    bow->hide();
    const Bitmap without = Display::screenshot();
    bow->show();
    int changed = 0;
    for (int y = 0; y < held.height(); ++y) {
        for (int x = 0; x < held.width(); ++x) {
            const Vec2 pixel(x + 0.5f, y + 0.5f);
            if (std::none_of(areas.begin(), areas.end(), [&](const Rect& area) { return area.contains(pixel); }))
                continue;
            const Color a = held.pixel(x, y), b = without.pixel(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
        }
    }
    return changed;
}

// The bow held low at the right, its limb and grip in sight, lies clear of the exit and the way home, of the fruit
// board over the field and of the countdown beside the aim, on the screen and in each eye of the viewer, where held at
// the eye line it lay across the exit's button and its caption and over the board's last slot.
TEST_F(E161001015, TheBowKeepsClearOfTheMenuTheBoardAndTheCountdown) {
    onEachScreenInEachMode([&](const char* mode) {
        const auto expectClearOf = [&](std::initializer_list<const char*> names) {
            Sight::lookAgain();
            for (const char* part : {"BowLimbTop", "BowGrip"}) {
                const std::vector<DrawnShape> drawn = DrawnRecord::of(*driver.get<Renderer>(part));
                EXPECT_EQ(drawn.size(), String(mode) == "VR로 보기" ? 2 : 1) << part << " is out of sight";
            }
            for (const char* name : names) EXPECT_LE(bowPixelsOn(driver, name), 2) << "the bow lies on " << name;
        };
        driver.gaze(driver.find("TitleMenu"));
        driver.wait(1);
        expectClearOf({"ExitBtn", "HomeBtn", "BoardBack"});
        readyToShoot();
        driver.gaze("Orange2");
        driver.waitFor([&] { return driver.text("AimText") == "3"; }, "the countdown at 3", 6);
        expectClearOf({"AimText"});
    });
}

// Looking up to the fruit board after a hit, the popup that tells it lies clear of the board's fruits and of the mark
// of the one hit, on the screen and in each eye of the viewer, where it lay over the top of the fruits, in the viewer
// over three of them whole.
TEST_F(E161001015, TheHitsPopupLeavesTheBoardsFruitsInSight) {
    onEachScreenInEachMode([&](const char*) {
        readyToShoot();
        shootAt("OrientalMelon2");
        driver.gaze(driver.find("TitleMenu"));
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Popup_Hit"));
        Sight::lookAgain();
        const std::vector<DrawnShape> popup = DrawnRecord::of(*driver.get<Image>("PopupBack"));
        ASSERT_FALSE(popup.empty());
        List<String> fruits;
        for (const char* fruit :
             {"Watermelon1", "Watermelon2", "Orange1", "Orange2", "OrientalMelon1", "OrientalMelon2"}) {
            fruits.add(String("SlotFruit_") + fruit);
        }
        fruits.add("Shot_OrientalMelon2");
        for (const String& fruit : fruits) {
            for (const Ref<Graphic>& graphic : driver.find(fruit)->getAllInChildren<Graphic>()) {
                for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                    for (const DrawnShape& over : popup) {
                        EXPECT_FALSE(over.eye == shape.eye && over.body().overlaps(shape.area))
                            << "the popup lies on " << graphic->node().path();
                    }
                }
            }
        }
    });
}

TEST_F(E161001015, WithoutAGyroscopeAFingerAimsAtTheMenu) {
    Device::profile().gyroscope = false;
    driver.launch("e161001015");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    EXPECT_TRUE(driver.find("Contents")->active());
}

}  // namespace
}  // namespace vq::app::e161001015
