#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/text/text_layout.h"
#include "engine/xr/gaze_onset.h"
#include "engine/xr/stereo.h"
#include "frameworks/safety_kit/quality.h"
#include "frameworks/safety_kit/settings.h"
#include "lessons/c00/c000300107/playground.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"
#include "tools/drive/signs_in_walls.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300107 {

namespace {

/// From the launch, by the mode's buttons, to the playground's scene of the tablet or of the viewer.
void launchIn(Driver& driver, bool viewer) {
    driver.launch("c000300107");
    driver.untilScene(indexScene);
    driver.wait(1);
    driver.tap("Btn_Play");
    driver.tap(viewer ? "Btn_VR" : "Btn_Tablet");
    driver.wait(1);
    driver.tap(viewer ? "Btn_CardboardStart" : "Btn_TabletStart");
    driver.untilScene(viewer ? viewerScene : tabletScene, 30);
}

}  // namespace

/// A pupil through the playground day: by touch and the walk button on the tablet, by a resting gaze in the viewer.
class PlaygroundPupil : public testing::Test {
public:
    void enter(bool inViewer) {
        viewer = inViewer;
        launchIn(driver, viewer);
        EXPECT_EQ(Stereo::enabled(), viewer);
        // The opening flight, the title board and the first narration.
        driver.waitFor([] { return !MainEventManager::Instance()->player->touch()->isMove; }, "the walk", 60);
        driver.wait(1);
    }

    Ref<MainEventManager> day() { return MainEventManager::Instance(); }
    int ended() { return day()->nowEventNum; }

    /// Uses a thing: a tap on the tablet, a resting gaze in the viewer after a still one.
    void press(const String& name, float timeout = 40) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, timeout);
        if (!viewer) {
            if (!driver.isVisible(name)) driver.gaze(name);
            return driver.tap(name);
        }
        restTheGaze();
        driver.turn(25, 0);
        driver.wait(0.2f);
        driver.gaze(name);
        driver.wait(2.6f);
    }

    /// Holds the gaze still for 6 s: the dwell chooses nothing.
    void restTheGaze() {
        const int64_t before = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chooses nothing";
    }

    /// Walks toward `target` until `arrived`: on the tablet looking at it (or `straightOn`, where the view is held)
    /// and holding the walk button, in the viewer
    /// choosing its footprints, or only waiting while the scenario's own walk carries the player.
    void walk(const String& target, const std::function<bool()>& arrived, const String& marker = "",
              bool straightOn = false) {
        if (viewer) {
            if (!marker.empty()) press(marker);
            driver.waitFor(arrived, "the walk to " + target, 40);
            return;
        }
        // The guide arrow hides while the button is held, and a start sign once its scenario opens.
        for (int tries = 0; tries < 80 && !arrived(); ++tries) {
            if (!driver.find("Btn_Walk")->activeInHierarchy()) {
                driver.wait(0.5f);
                continue;
            }
            if (!straightOn && driver.find(target)->activeInHierarchy()) driver.gaze(target);
            if (!arrived() && driver.find("Btn_Walk")->activeInHierarchy()) driver.hold("Btn_Walk", 0.4f);
        }
        driver.waitFor(arrived, "the walk to " + target, 40);
    }

    /// The scenario's end board, read and left by its return button.
    void endBoard(const String& scenario, const String& title) {
        driver.until(scenario + "_End_Panel", 60);
        if (atCard) atCard(scenario);
        EXPECT_EQ(driver.text(scenario + "_End_Title"), title);
        const int before = ended();
        press(scenario + "_Btn_Return");
        driver.waitFor([&] { return ended() == before + 1; }, scenario + "'s end", 10);
        driver.waitFor(
            [] { return MainEventManager::Instance()->player->moveBtn->activeInHierarchy() || Stereo::enabled(); },
            "the walk again", 10);
        driver.wait(1);
    }

    template <class T>
    Ref<T> manager(const String& name) {
        return driver.get<T>(name);
    }

    /// Into a scenario by its start ring.
    void open(const String& start) {
        walk(start + "_Ring", [&] { return !driver.find(start)->activeInHierarchy(); }, start + "_Walk");
    }

    /// The swings and the slide, by the slide's closing card unless `leaveSlide`.
    void swingAndSlide(bool leaveSlide = true) {
        const Ref<Frax_SwingManager> swing = manager<Frax_SwingManager>("Swing_Manager");
        open("Swing_Start");
        // In the viewer the scenario's own walk brings the player to the swings.
        if (!viewer) walk("Swing_Leg_1", [&] { return swing->swingEventNum >= 1; });
        driver.waitFor([&] { return swing->swingEventNum == 2; }, "the hit", 40);
        endBoard("Swing", "✅ 그네 가까이 가지 않아요");

        const Ref<Frax_SlideManager> slide = manager<Frax_SlideManager>("Slide_Manager");
        open("Slide_Back_Start");
        if (!viewer) walk("Slide_Stairs", [&] { return slide->slideEventNum >= 1; }, "", true);
        driver.waitFor([&] { return slide->slideEventNum == 3 && driver.find("Slide_Ramp_Step")->activeInHierarchy(); },
                       "the climb up the slide", 40);
        // At the slide and the tree the view stays where the scenario turned it.
        if (!viewer) {
            driver.until("Btn_Walk", 30);
            walk("Slide_Ramp", [&] { return slide->slideEventNum >= 4; }, "", true);
        }
        driver.waitFor([&] { return slide->slideEventNum == 6; }, "the girl coming down", 30);
        if (!leaveSlide) return;
        endBoard("Slide", "✅ 미끄럼틀은 계단으로 올라가요");
        EXPECT_FALSE(driver.find("Slide_Hurt_1")->activeInHierarchy()) << "the hurt children go with the closing";
    }

    void morning() {
        swingAndSlide();
        const Ref<Frax_TreeManager> tree = manager<Frax_TreeManager>("Tree_Manager");
        open("Tree_Start");
        if (!viewer) {
            walk("Tree_Trunk", [&] { return tree->treeEventNum >= 1; }, "", true);
            untilTheShuttlecockTakesATap();
            press("Shuttlecock");
        }
        driver.waitFor([&] { return tree->treeEventNum == 3; }, "the fall", 80);
        driver.waitFor([&] { return driver.find("Tree_Boy")->activeInHierarchy(); }, "the hurt friend under the tree",
                       5);
        endBoard("Tree", "✅ 나무에 오르지 않아요");
    }

    /// At the top of the climb the shuttlecock takes a tap.
    void untilTheShuttlecockTakesATap() {
        driver.waitFor([&] { return driver.get<Collider>("Shuttlecock")->enabled(); }, "the shuttlecock in reach", 60);
    }

    void afternoon() {
        driver.waitFor([&] { return day()->afternoon(); }, "the afternoon", 40);
        driver.waitFor([&] { return driver.find("Water_Start")->activeInHierarchy(); }, "the afternoon's rings", 20);
        EXPECT_TRUE(driver.find("Door_Open")->activeInHierarchy());
        EXPECT_TRUE(driver.find("Afternoon_Crowd")->activeInHierarchy());
        driver.wait(6);

        const Ref<Frax_WaterTapManager> tap = manager<Frax_WaterTapManager>("Water_Manager");
        open("Water_Start");
        driver.waitFor([&] { return driver.get<InteractOBJ>("Tap")->isInteraction; }, "the tap", 20);
        press("Tap");
        driver.waitFor([&] { return tap->waterTapEventNum == 2; }, "the slip", 20);
        endBoard("Water", "✅ 수돗가에서는 천천히 걸어요");

        const Ref<Frax_BenchManager> bench = manager<Frax_BenchManager>("Bench_Manager");
        open("Bench_Start");
        if (!viewer) walk("Bench_Back", [&] { return bench->BenchEventNum >= 2; });
        driver.waitFor([&] { return bench->BenchEventNum == 5; }, "the ball", 40);
        endBoard("Bench", "✅ 걸으며 휴대 전화를 보지 않아요");

        const Ref<Frax_FenceManager> fence = manager<Frax_FenceManager>("Fence_Manager");
        open("Fence_Start");
        if (!viewer) walk("Fence_Warning", [&] { return fence->fenceEventNum >= 1; });
        driver.waitFor([&] { return fence->fenceEventNum == 3; }, "the fall from the fence", 60);
        endBoard("Fence", "✅ 담장에 오르지 않아요");
        driver.wait(8);
    }

    void ending() {
        walk("End_Start_Ring", [&] { return day()->ended(); }, "End_Start_Walk");
        driver.until("End_Buttons", 20);
        driver.wait(1);
        for (const Ref<Node>& arrow : driver.find("Arrows")->children())
            EXPECT_FALSE(arrow->activeInHierarchy()) << arrow->name() << " outlives its scenario";
        EXPECT_EQ(driver.text("End_Line_2"), "놀이기구는 차례를 지키고, 주변을 살피며 안전하게 놀아요!");
    }

    Driver driver;
    bool viewer = false;
    /// Runs at each scenario's closing card as it comes, with the scenario's name.
    std::function<void(const String&)> atCard;
};

// Random play looked round the playground with the school's sign half inside the school: the sign turns to the view,
// and stood too near the wall. Looking all round from the start, it keeps its plate out of the school.
TEST_F(PlaygroundPupil, TheSchoolsSignStandsClearOfTheSchool) {
    enter(false);
    std::set<String> faults;
    for (int turn = 0; turn < 24; ++turn) {
        driver.turn(15, 0);
        faults.merge(signsInWalls(*driver.find("Ground")));
    }
    EXPECT_EQ(faults, std::set<String>{});
}

// The shuttlecock glows in the tree while the climb is still on its way up; a tap on it then started the fall at once,
// while the climb went on: under the closing card the view climbed the tree again, and the trunk stood over the card.
// A tap before the top selects nothing, and the card stays before the pupil where the fall left them.
TEST_F(PlaygroundPupil, OnTheTabletAnEarlyTapOnTheGlowingShuttlecockLeavesTheClimbToReachTheTop) {
    enter(false);
    swingAndSlide();
    const Ref<Frax_TreeManager> tree = manager<Frax_TreeManager>("Tree_Manager");
    open("Tree_Start");
    walk("Tree_Trunk", [&] { return tree->treeEventNum >= 1; }, "", true);
    driver.wait(10.5f);  // the view has turned to the shuttlecock, and it glows
    const Vec3 seen = Camera::main()->worldToScreen(driver.find("Shuttlecock")->position());
    driver.tapAt(Vec2(seen.x, seen.y));
    driver.wait(1);
    EXPECT_EQ(tree->treeEventNum, 1) << "the tap came before the top";
    untilTheShuttlecockTakesATap();
    press("Shuttlecock");
    driver.until("Tree_End_Panel", 60);
    const Ref<Node> view = driver.find("Player_Camera");
    const Vec3 first = view->position();
    for (int second = 0; second < 8; ++second) {
        driver.wait(1);
        EXPECT_LT(view->position().y, first.y + 0.2f) << "the view climbs behind the card at " << second << " s";
    }
    EXPECT_TRUE(driver.isVisible("Tree_End_Title"));
}

/// Where a model's name tag stands on the screen: its plate, which faces the camera at the tag's foot, moved by `shift`
/// in the world (as an eye aside from the camera sees it).
Rect tagOnScreen(Node& model, Vec3 shift = {}) {
    const Camera& camera = *Camera::main();
    const Ref<SkinnedMeshRenderer> renderer = model.get<SkinnedMeshRenderer>();
    SkinnedMeshRenderer::CaptionPlace place = *renderer->captionPlace(camera);
    place.foot += shift;
    const Vec2 words = TextLayout::measure(renderer->model()->caption, {.size = 32, .bold = true});
    const float scale = place.letters / 32;
    const Vec3 low = place.foot + camera.node().right() * (-words.x / 2 - 16) * scale + camera.node().up() * 8 * scale;
    const Vec3 high =
        place.foot + camera.node().right() * (words.x / 2 + 16) * scale + camera.node().up() * (words.y + 20) * scale;
    const Vec3 a = camera.worldToScreen(low), b = camera.worldToScreen(high);
    return Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
}

// At the slide's closing card on the tablet the two hurt children stood one behind the other as the pupil saw them,
// and the name of the one behind lay under the name of the one in front, by the card's edge. They stand apart, each
// name clear of the other and of the card.
TEST_F(PlaygroundPupil, OnATabletTheHurtChildrensNamesAtTheSlideStandClearOfEachOtherAndOfTheCard) {
    const ScreenSize screen(1024, 768);
    enter(false);
    swingAndSlide(false);
    driver.until("Slide_End_Panel", 60);
    driver.wait(1);
    const Rect card = *Sight::screenArea(*driver.find("Slide_End_Card"));
    const Rect front = tagOnScreen(*driver.find("Slide_Hurt_1"));
    const Rect behind = tagOnScreen(*driver.find("Slide_Hurt_2"));
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    for (const Rect& name : {front, behind}) {
        EXPECT_FALSE(name.overlaps(card)) << name.x << ", " << name.y;
        EXPECT_EQ(view.intersection(name), name) << name.x << ", " << name.y;
    }
    EXPECT_FALSE(front.overlaps(behind));
}

/// On the tablet from the start to the tree's closing card, by way of `atTheTop` once the shuttlecock takes a tap.
void toTheTreesCard(PlaygroundPupil& pupil, const std::function<void()>& atTheTop = {}) {
    pupil.enter(false);
    pupil.swingAndSlide();
    const Ref<Frax_TreeManager> tree = pupil.manager<Frax_TreeManager>("Tree_Manager");
    pupil.open("Tree_Start");
    pupil.walk("Tree_Trunk", [&] { return tree->treeEventNum >= 1; }, "", true);
    pupil.untilTheShuttlecockTakesATap();
    if (atTheTop) atTheTop();
    pupil.press("Shuttlecock");
    pupil.driver.until("Tree_End_Panel", 60);
}

// The shuttlecock caught in the tree, and the one that lies crushed at its foot after the fall, were plain balls. Each
// shows its cork and the skirt of feathers that widens from it.
TEST_F(PlaygroundPupil, OnTheTabletTheShuttlecockInTheTreeAndAtItsFootHasItsSkirt) {
    const auto skirtWiderThanCork = [&](const char* cork, const char* skirt) {
        EXPECT_TRUE(driver.isVisible(cork)) << cork;
        EXPECT_TRUE(driver.isVisible(skirt)) << skirt;
        const Rect round = Sight::screenArea(*driver.find(cork)).value_or(Rect{});
        const Rect feathers = Sight::screenArea(*driver.find(skirt)).value_or(Rect{});
        EXPECT_GT(std::max(feathers.width, feathers.height), 1.5f * std::max(round.width, round.height)) << skirt;
    };
    // The collider of the one in the tree spans the skirt too: its cork is measured at the band round it.
    toTheTreesCard(*this, [&] { skirtWiderThanCork("Shuttlecock_Band", "Shuttlecock_Skirt"); });
    skirtWiderThanCork("Shuttlecock_Broken", "Shuttlecock_Broken_Skirt");
}

/// The names of the children in sight that lie on the closing card of `scenario`, each with where it lies.
String namesOnTheCard(Driver& driver, const String& scenario) {
    const Rect card = *Sight::screenArea(*driver.find(scenario + "_End_Card"));
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    const Camera& camera = *Camera::main();
    String on;
    for (const char* place : {"Swings", "Slide", "Tree", "Water_Tap", "Bench", "Fence", "Crowds"}) {
        for (const Ref<Node>& child : driver.find(place)->descendants()) {
            const Ref<SkinnedMeshRenderer> body = child->get<SkinnedMeshRenderer>();
            if (!child->activeInHierarchy() || !body || !body->model() || body->model()->caption.empty()) continue;
            const auto shown = body->captionPlace(camera);
            if (!shown || shown->alpha <= 0 || camera.worldToScreen(shown->foot).z <= 0) continue;
            const Rect name = tagOnScreen(*child);
            if (name.overlaps(view) && name.overlaps(card))
                on += formatText("{0} at {1}, {2}; ", child->name(), name.x, name.y);
        }
    }
    return on;
}

/// The names of the children in sight that lie on the closing card of `scenario` in either eye of the viewer, or are
/// cut at the eye's edge, each with the eye and where it lies there: each eye sees the tags from its own place beside
/// the head's middle.
String namesOnTheCardInEachEye(Driver& driver, const String& scenario) {
    Sight::lookAgain();
    const std::map<Eye, Rect> card = areaInEachEye(*driver.find(scenario + "_End_Card"));
    const Camera& camera = *Camera::main();
    const Vec2 eye = Stereo::eyeSize();
    String on;
    for (const char* place : {"Swings", "Slide", "Tree", "Water_Tap", "Bench", "Fence", "Crowds"}) {
        for (const Ref<Node>& child : driver.find(place)->descendants()) {
            const Ref<SkinnedMeshRenderer> body = child->get<SkinnedMeshRenderer>();
            if (!child->activeInHierarchy() || !body || !body->model() || body->model()->caption.empty()) continue;
            const auto shown = body->captionPlace(camera);
            if (!shown || shown->alpha <= 0 || camera.worldToScreen(shown->foot).z <= 0) continue;
            for (const auto& [which, area] : card) {
                const float side = which == Eye::Left ? -1 : 1;
                const Vec3 aside = camera.node().right() * (side * StereoView::separation / 2);
                Rect name = tagOnScreen(*child, -aside);
                name.x += which == Eye::Right ? eye.x : 0;
                const Rect view{which == Eye::Right ? eye.x : 0, 0, eye.x, eye.y};
                if (name.overlaps(view) && name.overlaps(area))
                    on += formatText("{0} in the {1} eye at {2}, {3}; ", child->name(),
                                     which == Eye::Left ? "left" : "right", name.x, name.y);
                else if (name.overlaps(view) && (name.x < view.x - 2 || name.max().x > view.max().x + 2 ||
                                                 name.y < view.y - 2 || name.max().y > view.max().y + 2))
                    on += formatText("{0} cut at the edge of the {1} eye at {2}, {3}; ", child->name(),
                                     which == Eye::Left ? "left" : "right", name.x, name.y);
            }
        }
    }
    return on;
}

/// Through the day on the tablet, every name in sight clear of each closing card as it comes and once the view has
/// settled.
void expectNamesClearOfEachCard(PlaygroundPupil& pupil) {
    pupil.atCard = [&](const String& scenario) {
        EXPECT_EQ(namesOnTheCard(pupil.driver, scenario), "") << scenario << " as its card comes";
        pupil.driver.wait(8);
        EXPECT_EQ(namesOnTheCard(pupil.driver, scenario), "") << scenario << " once the view has settled";
        if (scenario != "Fence") return;
        const Rect sign = *Sight::screenArea(*pupil.driver.find("Fence_Warning")->findDescendant("Plate"));
        const Rect view = Rect::between(Vec2(0, 0), Screen::size());
        EXPECT_EQ(view.intersection(sign), sign) << "the fence's warning runs off the top at " << sign.max().y;
    };
    pupil.enter(false);
    pupil.morning();
    pupil.afternoon();
}

// At the closing cards the hurt children stood before the view, and their names lay behind the card or under its
// edge: one of the swings' at its middle, the slide's farther one at its edge, the tree's, the water tap's and the
// fence's below it; at the tree the badminton friend's lay over its second button. They stand off to the card's sides,
// every name in sight clear of it, on a wide screen and on a tablet of 4:3. The warning on the fence ran off the top of
// a tablet of 4:3; it stands lower on the wall, whole in sight.
TEST_F(PlaygroundPupil, OnTheTabletEveryNameInSightStandsClearOfEachClosingCard) { expectNamesClearOfEachCard(*this); }

TEST_F(PlaygroundPupil, OnATabletOf4By3EveryNameInSightStandsClearOfEachClosingCard) {
    const ScreenSize screen(1024, 768);
    expectNamesClearOfEachCard(*this);
}

TEST_F(PlaygroundPupil, OnAWidePhoneEveryNameInSightStandsClearOfEachClosingCard) {
    const ScreenSize screen(2160, 1080);
    expectNamesClearOfEachCard(*this);
}

/// Through the day in the viewer, every name in sight clear of each closing card in each eye, as it comes and once the
/// view has settled; and the board that ends the day hides the playground behind it in each eye.
void expectNamesClearOfEachCardInTheViewer(PlaygroundPupil& pupil) {
    pupil.atCard = [&](const String& scenario) {
        pupil.driver.step();
        EXPECT_EQ(namesOnTheCardInEachEye(pupil.driver, scenario), "") << scenario << " as its card comes";
        pupil.driver.wait(8);
        EXPECT_EQ(namesOnTheCardInEachEye(pupil.driver, scenario), "") << scenario << " once the view has settled";
    };
    pupil.enter(true);
    pupil.morning();
    pupil.afternoon();
    pupil.ending();
    Sight::lookAgain();
    const std::vector<DrawnShape> board = DrawnRecord::of(*pupil.driver.get<Image>("End_Board"));
    EXPECT_EQ(board.size(), 2u) << "the board in each eye";
    for (const DrawnShape& shape : board) EXPECT_GE(shape.alpha, 0.99f) << "the playground shows through the board";
}

// In the viewer the closing cards came up straight before the eyes, and the names of the teacher and the hurt children
// that the view was turned to lay behind them or on their edges in each eye (the teacher's at the swings, the hurt
// friend's at the slide and at the tree); the board that ends the day let the playground show through it. The cards
// come up somewhat below the look, every name in sight clear of them in each eye, and the board is opaque. At the
// tree the hurt friend's name, and at the tap the slipped friend's, were cut at the right edge of each eye: each name
// now shows whole or not at all.
TEST_F(PlaygroundPupil, InTheViewerEveryNameInSightStandsClearOfEachClosingCardInEachEye) {
    expectNamesClearOfEachCardInTheViewer(*this);
}

TEST_F(PlaygroundPupil, InTheViewerOnATabletOf4By3EveryNameInSightStandsClearOfEachClosingCardInEachEye) {
    const ScreenSize screen(1024, 768);
    expectNamesClearOfEachCardInTheViewer(*this);
}

TEST_F(PlaygroundPupil, InTheViewerOnAWidePhoneEveryNameInSightStandsClearOfEachClosingCardInEachEye) {
    const ScreenSize screen(2160, 1080);
    expectNamesClearOfEachCardInTheViewer(*this);
}

// The friend who kicked the ball at the bench stood as a football, which the closing view showed with his name. Every
// child and the teacher about the playground is pictured as a person or a face.
TEST_F(PlaygroundPupil, EveryoneAboutThePlaygroundIsPicturedAsAPerson) {
    enter(false);
    const auto person = [](char32_t first) {
        return (first >= 0x1F466 && first <= 0x1F478) || (first >= 0x1F600 && first <= 0x1F64F) ||
               (first >= 0x1F910 && first <= 0x1F92F) || first == 0x1F9D1 || first == 0x1F9D2 || first == 0x1F3C3 ||
               first == 0x1F6B6;
    };
    int people = 0;
    for (const char* place : {"Swings", "Slide", "Tree", "Water_Tap", "Bench", "Fence", "Crowds"}) {
        for (const Ref<Node>& child : driver.find(place)->descendants()) {
            const Ref<SkinnedMeshRenderer> body = child->get<SkinnedMeshRenderer>();
            if (!body || !body->model()) continue;
            const String& name = body->model()->caption;
            if (!name.ends_with("친구") && name != "선생님") continue;
            ++people;
            const std::u32string picture = codePoints(body->model()->emoji);
            EXPECT_TRUE(!picture.empty() && person(picture[0])) << child->name() << " " << name;
        }
    }
    EXPECT_GT(people, 10);
}

TEST_F(PlaygroundPupil, OnTheTabletLivesTheDayAndLeavesByTheExit) {
    enter(false);
    morning();
    EXPECT_EQ(ended(), 3);
    afternoon();
    EXPECT_EQ(ended(), 6);
    ending();
    press("Btn_Home");
    driver.untilScene(indexScene, 10);
    driver.wait(1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 10);
}

// On a small tablet the names of the places to go to, the school's and the arrows to each stood 6 to 7 pixels high
// from across the ground, and the cards that close each place 11: the names show once they read, and the cards read.
TEST_F(PlaygroundPupil, OnASmallTabletEveryLetterOfTheDayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enter(false);
    morning();
    afternoon();
    ending();
}

// In the viewer the pupil walks by choosing the footprints that stand at each place; on the small tablet their words
// stood 5 to 9 pixels high from across the ground. The footprints show from afar, their words once they read.
TEST_F(PlaygroundPupil, InTheViewerOnASmallTabletTheFootprintsShowFromAfarAndTheirWordsAsThePupilNears) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    enter(true);
    const Ref<Node> mark = driver.find("Swing_Start_Walk");
    const Ref<FarFade> word = mark->getInChildren<FarFade>();
    restTheGaze();
    driver.turn(25, 0);
    driver.wait(0.2f);
    driver.gaze("Swing_Start_Walk");
    EXPECT_TRUE(driver.isVisible(mark->findDescendant("Walk_Foot")));
    EXPECT_FALSE(driver.isVisible(mark->findDescendant("Walk_Text"))) << "too small yet to read";
    driver.waitFor([&] { return word->strength() >= 1; }, "the word, nearer", 20);
    EXPECT_TRUE(driver.isVisible(mark->findDescendant("Walk_Text")));
    driver.waitFor([&] { return !driver.find("Swing_Start")->activeInHierarchy(); }, "the swings", 40);
}

TEST_F(PlaygroundPupil, InTheViewerLivesTheDayAndStartsItAgain) {
    enter(true);
    morning();
    afternoon();
    ending();
    press("Btn_Diary");
    driver.untilScene(viewerScene, 10);
    driver.wait(1);
    EXPECT_EQ(MainEventManager::Instance()->nowEventNum, 0);
}

}  // namespace vq::app::c000300107

namespace vq::app::c000300107 {

TEST_F(PlaygroundPupil, SoundsRefusedOrOverlappingReportWhatTheyPlayed) {
    enter(false);
    const Ref<Frax_ManagerSound> sound = Frax_ManagerSound::Inn();
    const struct {
        int number;
        Type_AudioClip group;
        bool instant;
        int source;  // -2: any real source
        bool hasLength;
    } cases[] = {
        {17, Type_AudioClip::Effect, false, -1, false},     // past the table
        {-1, Type_AudioClip::Narration, false, -1, false},  // before it
        {0, Type_AudioClip::All, false, -1, false},         // no such group
        {3, Type_AudioClip::Effect, true, -1, true},        // a one-shot on the last source
        {5, Type_AudioClip::Effect, false, -2, true},
    };
    for (const auto& each : cases) {
        const ClipInfo info = sound->SetSound(each.number, each.group, true, each.instant);
        if (each.source == -2) {
            EXPECT_GE(info.sourceNum, 0) << each.number;
        } else {
            EXPECT_EQ(info.sourceNum, each.source) << each.number;
        }
        EXPECT_EQ(info.clipLenth > 0, each.hasLength) << each.number;
    }
    // A second narration cuts the first off on the same source.
    sound->SetSound(40, Type_AudioClip::Narration);
    const Ref<AudioSource> first = sound->narrationSource;
    sound->SetSound(41, Type_AudioClip::Narration);
    EXPECT_EQ(sound->narrationSource, first);
    EXPECT_EQ(first->clip(), sound->soundGroup_Narrations[41]);
}

TEST_F(PlaygroundPupil, TheAfternoonOpensAtTheThirdEndOnlyAndAGuideBeyondItsListsIsSkipped) {
    enter(false);
    const Ref<MainEventManager> main = day();
    main->Func_CheckMainEventPhase();
    main->Func_CheckMainEventPhase();
    driver.wait(20);
    EXPECT_FALSE(main->afternoon());
    main->Func_CheckMainEventPhase();
    driver.waitFor([&] { return main->afternoon(); }, "the afternoon", 20);
    driver.waitFor([&] { return driver.find("Bench_Start")->activeInHierarchy(); }, "the afternoon's rings", 15);
    EXPECT_TRUE(driver.find("Door_Open")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Door_Closed")->activeInHierarchy());
    // A fourth end opens no second afternoon: the player stays where the pupil walked.
    driver.wait(3);
    const Vec3 standing = main->player->node().position() + Vec3(1, 0, 0);
    main->player->node().setPosition(standing);
    main->Func_CheckMainEventPhase();
    driver.wait(30);
    EXPECT_EQ((main->player->node().position() - standing).length(), 0);

    // The guided phases have no entries here: every phase, the restart's 5 too, passes without a fault.
    main->startTriger = true;
    for (int phase = 0; phase < 5; ++phase) main->Func_NextPhaseGroundEvent();
    driver.untilScene(tabletScene, 10);
}

// The viewer's card, its text on two lines, stood taller than the tablet's, the two out of line at top and foot. The
// modes stand on cards of one height, level with each other.
TEST(PlaygroundOpening, TheTwoModesStandLevelOnCardsOfOneHeight) {
    Driver driver;
    driver.launch("c000300107");
    driver.untilScene(indexScene);
    driver.wait(1);
    driver.tap("Btn_Play");
    driver.until("Btn_Tablet");
    const Rect viewer = *Sight::screenArea(*driver.find("Btn_VR"));
    const Rect tablet = *Sight::screenArea(*driver.find("Btn_Tablet"));
    EXPECT_NEAR(viewer.y, tablet.y, 1);
    EXPECT_NEAR(viewer.height, tablet.height, 1);
    EXPECT_LT(viewer.max().x, tablet.x) << "side by side";
}

/// The opening flight looks over the playground all the way, on the tablet and in the viewer, where it began behind the
/// school with the view filled by the back of its wall and then flew through the building.
TEST(PlaygroundOpening, TheFlightNeverHasTheSchoolFillTheView) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the tablet");
        Driver driver;
        launchIn(driver, viewer);
        const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
        for (float time = 0; time < 26; time += 0.1f) {
            driver.wait(0.1f);
            const auto school = Sight::areaInPicture(*driver.find("School"));
            const Rect seen = school && driver.isVisible("School") ? screen.intersection(*school) : Rect();
            const float share = seen.width * seen.height / (screen.width * screen.height);
            ASSERT_LT(share, 0.9f) << "the school's wall fills the view " << time << " s into the flight";
        }
    }
}

/// In the viewer the ground lies level about the pupil once the opening flight has landed: the eyes look along it with
/// the head held level, and it does not lean with the head turned to either side, where the view stayed tipped down by
/// the flight's first pose and leaned by as much to the sides.
TEST_F(PlaygroundPupil, InTheViewerTheGroundLiesLevelAfterTheFlight) {
    enter(true);
    const Ref<Node> eye = driver.find("Main Camera");
    for (const float yaw : {0.f, 90.f, -90.f}) {
        driver.turn(yaw, 0);
        driver.wait(0.5f);
        EXPECT_NEAR(eye->forward().y, 0, 0.02f) << "looking " << yaw << " degrees round";
        EXPECT_NEAR(eye->right().y, 0, 0.02f) << "looking " << yaw << " degrees round";
    }
}

/// In the viewer a slow frame rate pauses the day with a notice before the eyes.
class SlowPlayground : public PlaygroundPupil {
public:
    void SetUp() override {
        enter(true);
        driver.wait(4);
        driver.get<safety_kit::AutomaticQualitySetting>("Frame_Watch")->automaticOptionList[0].Process(12);
        driver.until("Slow_Warning", 2);
        EXPECT_EQ(Time::scale(), 0) << "the day stands still under the notice";
    }
};

TEST_F(SlowPlayground, GoingOnClosesTheNoticeAndTheDayGoesOn) {
    press("Btn_Slow_Go_On");
    EXPECT_FALSE(driver.find("Slow_Warning")->activeInHierarchy());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Scenes::activeName(), viewerScene);
    EXPECT_FALSE(safety_kit::SettingCheck::Inn()->isSetting);
}

TEST_F(SlowPlayground, TheSettingsChoiceLeavesForTheIndexWhereTheWindowIsOpenOnce) {
    press("Btn_Slow_Setting");
    driver.untilScene(indexScene, 5);
    driver.until("Window_Setting", 3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Stereo::enabled()) << "the index is seen on the tablet's screen";
    EXPECT_FALSE(safety_kit::SettingCheck::Inn()->isSetting) << "the request is spent";
    // The tab highlight stands under the open tab.
    const auto under = [&](const char* tab) {
        return std::abs(driver.find("Bar")->position().x - driver.find(tab)->position().x) < 1;
    };
    EXPECT_TRUE(under("Btn_Quality"));
    EXPECT_FALSE(under("Btn_Factor"));
    driver.tap("Btn_Factor");
    EXPECT_TRUE(under("Btn_Factor"));
    EXPECT_EQ(driver.text("Bar_Title"), "휴먼팩터");
    driver.tap("Btn_CloseSetting");
    // The next visit of the index opens nothing.
    driver.tap("Btn_Play");
    driver.tap("Btn_Tablet");
    driver.wait(1);
    driver.tap("Btn_TabletStart");
    driver.untilScene(tabletScene, 30);
    EXPECT_FALSE(driver.find("Frame_Watch")->activeInHierarchy()) << "the tablet plays without the viewer's notice";
    driver.key("back");
    driver.untilScene(indexScene, 5);
    driver.wait(1);
    EXPECT_FALSE(driver.find("Window_Setting")->activeInHierarchy());
}

/// Paused, the think video shows its way out and its controls clear of its running clock, from 4:3 to 21:9.
TEST(PlaygroundVideo, ThePausedVideosWayOutLeavesItsClockInSight) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(2000, 1200), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("c000300107");
        driver.untilScene(indexScene);
        driver.wait(1);
        driver.tap("Btn_Think");
        driver.untilScene("#3_ThinkScene", 10);
        driver.wait(2);
        driver.tapAt(Vec2(float(width) / 2, float(height) / 2));
        driver.until("Btn_VideoExit", 2);
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Screen");
        EXPECT_EQ(buttonsOverTheClock(driver, *player, *driver.find("Screen")), List<String>{})
            << width << " x " << height;
        driver.tap("Btn_VideoExit");
        driver.untilScene(indexScene, 10);
    }
}

}  // namespace vq::app::c000300107

namespace vq::app::c000300107 {

/// How the pupil holds the head as a closing card opens: degrees to the right, upward and leaning to the right.
struct HeadPose {
    float yaw, pitch, roll;
};

class TreesCardInTheViewer : public PlaygroundPupil, public testing::WithParamInterface<HeadPose> {};

// In the viewer the tree's closing card opened far aside, turned over and half out of each eye for a pupil who looked
// down at the feet as it came, and past the top of each eye for one who looked up: it opens whole in each eye, the
// head level, looking down, up, aside or leaning.
TEST_P(TreesCardInTheViewer, OpensWholeInEachEye) {
    const HeadPose pose = GetParam();
    enter(true);
    swingAndSlide();
    const Ref<Frax_TreeManager> tree = manager<Frax_TreeManager>("Tree_Manager");
    open("Tree_Start");
    driver.waitFor([&] { return tree->treeEventNum == 3; }, "the fall", 80);
    driver.turn(pose.yaw, pose.pitch, pose.roll);
    driver.until("Tree_End_Panel", 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const String& fault : outsideEachEye(*driver.find("Tree_End_Panel"))) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Poses, TreesCardInTheViewer,
                         testing::Values(HeadPose{0, 0, 0}, HeadPose{0, -85, 0}, HeadPose{0, -50, 0},
                                         HeadPose{0, 60, 0}, HeadPose{70, -20, 0}, HeadPose{0, -30, 30}));

}  // namespace vq::app::c000300107
