#include "lessons/e14/e142002002/lesson.h"
#include "engine/render/drawn_record.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/sight.h"

namespace vq::app::e142002002 {
namespace {

/// A family's home: the place's button, its street, the street's popup button (none in the village), the house and
/// its inside.
struct Home {
    const char *place, *outside, *check, *house, *inside;
};
constexpr Home city{"City_Btn", "03_City_Outside", "CheckButtonOut", "DayoungHouse", "04_City_Apt_Inside"},
    village{"Country_Btn", "05_Country_Outside", "", "MinJunHouse", "06_Country_House_Inside"};

class E142002002 : public ViewerLessonTest {
protected:
    /// From the choice of places into the home, once the inside has faded in.
    void walkInto(const Home& home) {
        dwell(home.place);
        untilClear(home.outside);
        if (*home.check) dwell(home.check);
        dwell(home.house);
        untilClear(home.inside);
    }
    bool active(const String& name) { return driver.find(name)->activeInHierarchy(); }
    bool talking(const String& member, const String& parameter) {
        return driver.get<Animator>(member)->getBool(parameter);
    }
};

TEST_P(E142002002, VisitsBothFamiliesAndHearsThemTalk) {
    enter("e142002002");
    dwell("CheckButton");
    EXPECT_TRUE(active("MainTitle"));
    EXPECT_FALSE(active("Popup"));

    dwell("City_Btn");
    EXPECT_FALSE(driver.find("Country_Btn")->get<Collider>()->enabled()) << "no second choice during the fade";
    untilClear("03_City_Outside");
    dwell("CheckButtonOut");
    EXPECT_FALSE(active("Popup"));
    expectWholeInEachPicture("Menu");
    driver.wait(8);
    EXPECT_FALSE(active("Effect"));
    driver.wait(1.5f);
    EXPECT_TRUE(active("Effect")) << "the hint comes nine seconds later";
    dwell("DayoungHouse");
    untilClear("04_City_Apt_Inside");

    // The family talks by itself: Dayoung first, then Mom, and the closing popup, then back to the choice.
    driver.waitFor([&] { return talking("Dayoung", "Talk"); }, "Dayoung's first line", 12);
    EXPECT_FALSE(active("Popup"));
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("InOut"), 1);
    driver.waitFor([&] { return talking("Mom", "Talk"); }, "Mom's line", 20);
    EXPECT_FALSE(talking("Dayoung", "Talk"));
    driver.waitFor([&] { return active("Bubble_0"); }, "the first bubble", 20);
    EXPECT_TRUE(talking("Dad", "Talk"));
    driver.waitFor([&] { return active("Closing"); }, "the closing popup", 120);
    EXPECT_EQ(driver.get<Animator>("CamRig")->getInt("InOut"), 2);
    for (const char* member : {"Dad", "Dayoung", "Mom"}) EXPECT_FALSE(talking(member, "Talk")) << member;
    driver.wait(3);
    EXPECT_TRUE(active("Closing")) << "the resting look presses no button of the summary";
    untilClear("02_Stage_Select");
    EXPECT_FALSE(active("Popup")) << "the first-visit popup is past";

    dwell("Country_Btn");
    untilClear("05_Country_Outside");
    dwell("MinJunHouse");
    untilClear("06_Country_House_Inside");
    driver.waitFor([&] { return talking("Mom", "MomTalk"); }, "Mom's line", 30);
    EXPECT_FALSE(active("Popup")) << "the talk puts the opening popup away";
    driver.waitFor([&] { return active("Closing"); }, "the closing popup", 90);
    dwell("CheckButtonCounIn");
    untilClear("02_Stage_Select");
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

TEST_P(E142002002, GoesBetweenThePlacesWithoutListening) {
    enter("e142002002");
    dwell("CheckButton");
    dwell("Country_Btn");
    untilClear("05_Country_Outside");
    dwell("Front_Btn");
    untilClear("03_City_Outside");
    dwell("DayoungHouse");
    untilClear("04_City_Apt_Inside");
    dwell("Back_BtnCiIn");
    untilClear("03_City_Outside");
    dwell("Back_Btn");
    untilClear("02_Stage_Select");
}

// The village's menu holds both its ways, back to the start and on to the city, within its board: they reached past
// its sides by 14 pixels of its canvas.
TEST_P(E142002002, TheVillagesMenuHoldsBothItsButtons) {
    enter("e142002002");
    dwell("CheckButton");
    dwell("Country_Btn");
    untilClear("05_Country_Outside");
    const Ref<UiRect> menu = driver.find("Menu")->get<UiRect>();
    const Rect board = menu->rect();
    for (const char* name : {"Back_Btn", "Front_Btn"}) {
        const Ref<UiRect> button = driver.find(name)->get<UiRect>();
        const Rect own = button->rect();
        for (const Vec2 corner : {Vec2(own.x, own.y), Vec2(own.x + own.width, own.y + own.height)}) {
            const Vec3 onBoard = menu->node().toLocalPoint(button->node().toWorldPoint(Vec3(corner.x, corner.y, 0)));
            EXPECT_GE(onBoard.x, board.x) << name << " past the board's left side";
            EXPECT_LE(onBoard.x, board.x + board.width) << name << " past the board's right side";
        }
    }
    expectWholeInEachPicture("Menu");
}

class E142002002Names : public E142002002 {
protected:
    /// Each family member's name is in sight and lies nowhere under the board, in each eye that draws both.
    void expectTheNamesClearOf(const String& board) {
        const std::vector<DrawnShape> boards = DrawnRecord::of(*driver.get<Image>(board));
        ASSERT_FALSE(boards.empty()) << board << " is in sight";
        for (const Ref<Text3D>& name : findComponents<Text3D>()) {
            if (name->node().name() != "Name") continue;
            const std::vector<DrawnShape> shapes = DrawnRecord::of(*name);
            EXPECT_FALSE(shapes.empty()) << name->text << " is in sight";
            for (const DrawnShape& shape : shapes)
                for (const DrawnShape& drawn : boards)
                    if (drawn.eye == shape.eye)
                        EXPECT_FALSE(shape.area.overlaps(drawn.fill)) << name->text << " lies under " << board;
        }
    }
};

// As the pupil comes into each home the opening popup stands above the family, each name whole below it, where in
// the apartment Dad's name was hidden behind it and Mom's showed only its foot under its edge. At the end of each
// talk so does the summary: in the village the ends of Dad's and Mom's names showed under the summary's lower edge,
// and in the city the two were gone behind it.
TEST_P(E142002002Names, EachFamilysNamesStandClearOfThePopups) {
    enter("e142002002");
    dwell("CheckButton");
    for (const Home& home : {city, village}) {
        SCOPED_TRACE(home.inside);
        walkInto(home);
        driver.until("CheckButtonIn", 10);
        expectTheNamesClearOf("Popup");
        driver.waitFor([&] { return active("Closing"); }, "the closing popup", 120);
        driver.wait(1.5f);
        face("Closing/Title");
        driver.gaze("Closing/Title");
        driver.wait(0.5f);
        expectWholeWhereTheEyesRest("Closing");
        expectTheNamesClearOf("Closing");
        if (*home.check) untilClear("02_Stage_Select");
    }
}

// As each speaker talks its head nods below its name's plate, on the screen and in each eye: at the top of each nod
// the head rose into the foot of the plate, and in the village Mom's name was half hidden behind her head.
TEST_P(E142002002Names, EachSpeakersHeadNodsBelowItsName) {
    enter("e142002002");
    dwell("CheckButton");
    for (const Home& home : {city, village}) {
        SCOPED_TRACE(home.inside);
        walkInto(home);
        int seen = 0;
        while (!active("Closing")) {
            driver.wait(0.1f);
            for (const Ref<Animator>& member : findComponents<Animator>()) {
                const Ref<Node> name = member->node().findDescendant("Name");
                if (!name) continue;
                for (const DrawnShape& plate : DrawnRecord::of(*name->get<Text3D>()))
                    for (const DrawnShape& head : DrawnRecord::of(*member->node().find("Head")->get<Renderer>()))
                        if (head.eye == plate.eye) {
                            EXPECT_LE(head.area.max().y, plate.body().y) << member->node().name() << "'s head";
                            ++seen;
                        }
            }
        }
        EXPECT_GT(seen, 0) << "the names and heads in sight";
        if (*home.check) untilClear("02_Stage_Select");
    }
}

INSTANTIATE_TEST_SUITE_P(, E142002002Names, testing::Bool(), modeName);

// As each family talks, every speech bubble that comes up over a speaker lies whole on the screen and within each
// eye of the viewer while the head rests where it came in: in the viewer Dad's bubbles ran past the left edge of each
// eye, "💬 회사와 가게에서 일해요" showing only its end.
TEST_P(E142002002, EachSpeechBubbleShowsWholeWhereTheEyesRest) {
    enter("e142002002");
    dwell("CheckButton");
    for (const auto& [home, bubbles] : {std::pair{city, 3}, std::pair{village, 2}}) {
        SCOPED_TRACE(home.inside);
        walkInto(home);
        for (int bubble = 0; bubble < bubbles; ++bubble) {
            const String name = "Bubble_" + std::to_string(bubble);
            driver.waitFor([&] { return active(name); }, name, 120);
            driver.wait(0.1f);
            Sight::lookAgain();
            const std::vector<DrawnShape> shapes = DrawnRecord::of(*driver.get<Text3D>(name));
            EXPECT_EQ(shapes.size(), inViewer() ? 2u : 1u) << name << " in each picture";
            for (const DrawnShape& shape : shapes) {
                EXPECT_GE(shape.whole.x, shape.picture.x) << name << " past the left edge";
                EXPECT_LE(shape.whole.max().x, shape.picture.max().x) << name << " past the right edge";
                EXPECT_LE(shape.whole.max().y, shape.picture.max().y) << name << " past the top edge";
            }
        }
        driver.waitFor([&] { return active("Closing"); }, "the closing popup", 120);
        if (*home.check) untilClear("02_Stage_Select");
    }
}

// Each home's name, turned to the pupil who looks at it from the street, hangs clear of the home: in the city the front
// half of "다영이네 아파트" ran into the apartment's wall. The home shows its door and windows.
TEST_P(E142002002, EachHomeShowsItsDoorAndWindowsWithItsNameClearOfIt) {
    enter("e142002002");
    dwell("CheckButton");
    for (const auto& [place, outside, house] : {std::tuple{"City_Btn", "03_City_Outside", "DayoungHouse"},
                                                std::tuple{"Country_Btn", "05_Country_Outside", "MinJunHouse"}}) {
        SCOPED_TRACE(house);
        dwell(place);
        untilClear(outside);
        dwell("CheckButtonOut");
        const Ref<Text3D> name = driver.find(String(house) + "/Board")->get<Text3D>();
        face(String(house) + "/Board");
        driver.gaze(String(house) + "/Board");
        // The plate as it is drawn, turned as the camera is.
        const Rect plate = name->localArea();
        const Mat4 toWorld =
            Mat4::compose(name->node().position(), Camera::main()->node().rotation(), name->node().worldScale());
        for (const Ref<Renderer>& part : driver.find(house)->getAllInChildren<Renderer>()) {
            if (part == name) continue;
            int inside = 0;
            const Bounds box = part->localBounds();
            for (int across = 0; across <= 32; ++across)
                for (int up = 0; up <= 4; ++up) {
                    const Vec3 point = toWorld.transformPoint(
                        Vec3(plate.x + plate.width * across / 32.f, plate.y + plate.height * up / 4.f, 0));
                    if (box.contains(part->node().toLocalPoint(point))) ++inside;
                }
            EXPECT_EQ(inside, 0) << name->text << " runs into " << part->node().name();
        }
        EXPECT_TRUE(driver.isVisible(String(house) + "/Board"));

        // Its door and windows show on the walls turned to the street, where the home was a blank box.
        face(String(house) + "/Door");
        driver.gaze(String(house) + "/Door");
        driver.wait(0.5f);
        Sight::lookAgain();
        const Ref<Node> home = driver.find(house);
        const Ref<Node> walls = home->find(house == String("DayoungHouse") ? "Block" : "Walls");
        std::map<String, int> onTheWalls;
        for (const DrawnShape& wall : DrawnRecord::of(*walls->get<Renderer>()))
            for (const Ref<Renderer>& part : home->getAllInChildren<Renderer>())
                for (const DrawnShape& shape : DrawnRecord::of(*part))
                    if (shape.eye == wall.eye && wall.area.contains(shape.area.center()))
                        ++onTheWalls[part->node().name().starts_with("Window_") ? "windows" : part->node().name()];
        EXPECT_GE(onTheWalls["Door"], 1) << "the door in sight";
        EXPECT_GE(onTheWalls["windows"], 3) << "the windows in sight";
        dwell("Back_Btn");
        untilClear("02_Stage_Select");
    }
}

// Inside each home the pupil who looks up sees its ceiling, where the sky showed over the walls.
TEST_P(E142002002, EachHomeHasACeiling) {
    enter("e142002002");
    dwell("CheckButton");
    for (const auto& [place, house, inside] : {std::tuple{"City_Btn", "DayoungHouse", "04_City_Apt_Inside"},
                                               std::tuple{"Country_Btn", "MinJunHouse", "06_Country_House_Inside"}}) {
        SCOPED_TRACE(inside);
        dwell(place);
        dwell("CheckButtonOut");
        dwell(house);
        untilClear(inside);
        driver.turn(0, 60);
        const Node& eye = Camera::main()->node();
        const Vec3 from = eye.position(), to = from + eye.forward() * 20;
        const Ref<Node> rig = driver.find("CamRig");
        const auto carried = [&](const Node& node) {
            for (Ref<Node> above = node.parent(); above; above = above->parent())
                if (above == rig) return true;
            return false;
        };
        List<String> overhead;
        for (const Ref<Renderer>& thing : findComponents<Renderer>()) {
            if (carried(thing->node())) continue;
            const Vec3 start = thing->node().toLocalPoint(from), end = thing->node().toLocalPoint(to);
            const std::optional<float> hit = thing->localBounds().raycast(Ray(start, end - start));
            if (hit && *hit <= (end - start).length()) overhead.add(thing->node().name());
        }
        EXPECT_FALSE(overhead.empty()) << "the sky shows overhead";
        driver.turn(0, -60);
        // straight on to the way out: there the eyes rest on the opening popup's button, as they came in
        dwell(inside == String("04_City_Apt_Inside") ? "Back_BtnCiIn" : "Back_BtnCounIn", 0);
        dwell("Back_Btn");
        untilClear("02_Stage_Select");
    }
}

// The gaze's dot at rest lies on no word or button of the popups on the way into the apartment, nor inside it, where
// on the screen it lay on Dayoung's name, as the pupil came in and as the family talked; nor, past the first popup, on
// the choice of homes, where it lay on its heading "어느 집에 가 볼까요?".
TEST_P(E142002002, TheGazesDotRestsClearOfThePopupsWords) {
    enter("e142002002");
    expectTheDotRestsClear("the opening popup");
    dwell("CheckButton");
    expectTheDotRestsClear("the choice of homes");
    dwell("City_Btn");
    untilClear("03_City_Outside");
    expectTheDotRestsClear("the city's popup");
    dwell("CheckButtonOut");
    dwell("DayoungHouse");
    untilClear("04_City_Apt_Inside");
    expectTheDotRestsClear("inside the apartment");
    driver.waitFor([&] { return talking("Dayoung", "Talk"); }, "Dayoung's first line", 12);
    driver.wait(1.5f);  // as the viewer has come nearer
    expectTheDotRestsClear("as the family talks");
}

INSTANTIATE_TEST_SUITE_P(, E142002002, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142002002
