#include <gtest/gtest.h>

#include "common/vr_kit/kit_lesson_test.h"
#include "engine/render/display.h"
#include "lessons/e15/e151001001/house_flow.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151001001 {
namespace {

class E151001001 : public KitLessonTest {
protected:
    E151001001() : KitLessonTest("e151001001", "Start/Btn", 40, 2.8f) {}

    Ref<FlowManager> flow() { return FlowManager::Instance(); }
    Ref<MovePoint> point(const String& name) { return driver.get<MovePoint>("Point_" + name + "/Btn"); }
    /// In 3D, into the plain house, and the thermometer taken up at its point.
    void holdTheThermometer() {
        enter("3D로 보기");
        dwell("Btn_Normal");
        driver.waitFor([&] { return driver.find("Point_N4")->active(); }, "the plain house's points", 50);
        dwell("Point_N4/Btn");
        ASSERT_TRUE(driver.find("Thermometer")->active());
        driver.wait(0.5f);
    }
};

TEST_F(E151001001, ThePupilWalksIntoBothHousesAndUsesEveryKindOfPoint) {
    enter("3D로 보기");
    EXPECT_TRUE(driver.find("PlayContent")->active());
    EXPECT_NE(driver.get<Text>("DesText")->text().find("보통 집과 단열한 집"), String::npos);
    dwell("Btn_Normal");
    driver.wait(10);
    EXPECT_LT(distance(driver.find("Head")->position(), driver.find("NormalWay1")->position()), 0.01f);
    driver.waitFor([&] { return driver.find("Point_N1")->active(); }, "the plain house's points", 40);

    dwell("Point_N1/Btn");
    EXPECT_TRUE(driver.find("WallModel_N1")->active()) << "the wall opens";
    EXPECT_EQ(flow()->currentPoint(), point("N1"));
    driver.wait(7);
    EXPECT_GT(driver.find("Layer_N1_2")->localPosition().y, 0.4f) << "its layers spread";
    dwell("Btn_CloseObj");
    EXPECT_FALSE(driver.find("WallModel_N1")->active());

    dwell("Point_N3/Btn");
    EXPECT_TRUE(driver.find("ThermalView")->active());
    EXPECT_EQ(flow()->GetMode(), eModeType::Insulation);
    dwell("Point_N4/Btn");
    EXPECT_TRUE(driver.find("Thermometer")->active());
    driver.wait(0.5f);
    EXPECT_FALSE(driver.get<Text3D>("Integer")->text.empty());
    dwell("Point_N3/Btn");
    EXPECT_FALSE(driver.find("ThermalView")->active());
    EXPECT_EQ(flow()->GetMode(), eModeType::Normal);

    dwell("Point_N2/Btn");
    driver.wait(2);
    EXPECT_NEAR(driver.find("Window_N2")->localScale().x, 2, 0.01f) << "the window is enlarged";
    dwell("CloseWindow_N2/Btn");
    driver.wait(2);
    EXPECT_NEAR(driver.find("Window_N2")->localScale().x, 1, 0.01f);

    dwell("Btn_ToInsulation");
    EXPECT_LT(distance(driver.find("Head")->position(), driver.find("InsulationWay1")->position()), 0.01f);
    dwell("Btn_ClosePopup");
    EXPECT_TRUE(driver.find("Point_I1")->active());
    dwell("Point_I1/Btn");
    EXPECT_TRUE(driver.find("WallModel_I1")->active());
    driver.wait(7);
    EXPECT_GT(driver.find("Layer_I1_7")->localPosition().y, 0.6f) << "seven layers";

    dwell("Btn_Back");
    EXPECT_EQ(flow()->currentPoint(), Ref<MovePoint>());
    EXPECT_EQ(flow()->moveCount(), 0);
    EXPECT_TRUE(driver.find("Btn_Normal")->active());
}

// Each house's introduction reads on a plain card, where the window on the back wall behind it showed through the card
// as a pale pane among its words.
TEST_F(E151001001, TheWindowDoesNotShowThroughTheHousesIntroduction) {
    enter("3D로 보기");
    for (const auto [house, glass] :
         {std::pair("Btn_Normal", "Window_N2/Pane"), std::pair("Btn_Insulation", "Window_I2/Pane")}) {
        SCOPED_TRACE(house);
        dwell(house);
        driver.wait(10);
        ASSERT_TRUE(driver.isVisible("DesText"));
        const std::optional<Rect> card = Sight::areaInPicture(*driver.find("DesPopup"));
        const std::optional<Rect> pane = Sight::areaInPicture(*driver.find(glass));
        ASSERT_TRUE(card && pane);
        const Rect inner{card->x + 24, card->y + 24, card->width - 48, card->height - 48};
        const Rect both = inner.intersection(*pane);
        ASSERT_GT(both.width * both.height, 400) << "the window lies behind the card";
        // The card's white letters only bring its blue and its red closer; the pale blue glass through it drew the
        // blue away from the red.
        const Bitmap shot = Display::screenshot();
        const Color plain = shot.pixel(int(inner.x + 16), int(inner.y + 16));
        int pale = 0;
        for (int y = int(both.y); y < int(both.max().y); ++y) {
            for (int x = int(both.x); x < int(both.max().x); ++x) {
                const Color pixel = shot.pixel(x, y);
                pale += pixel.b - pixel.r > plain.b - plain.r + 0.02f;
            }
        }
        EXPECT_LT(pale, 20) << "pale blue pixels among " << int(both.width) * int(both.height) << ", the card "
                            << plain.r << ", " << plain.g << ", " << plain.b;
        dwell("Btn_Back");
    }
}

// Looking down inside a house, the pupil sees its floor whole, where the ground's grass showed through it in patches
// and stripes that shifted as the head moved.
TEST_F(E151001001, AHousesFloorShowsNoGrassThroughIt) {
    enter("3D로 보기");
    dwell("Btn_Normal");
    driver.wait(10);
    ASSERT_LT(distance(driver.find("Head")->position(), driver.find("NormalWay1")->position()), 0.01f);
    driver.turn(0, -70);
    const Bitmap shot = Display::screenshot();
    int grass = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Color pixel = shot.pixel(x, y);
            if (pixel.g > pixel.r + 0.03f && pixel.g > pixel.b + 0.03f) ++grass;
        }
    EXPECT_EQ(grass, 0) << "pixels of grass among " << shot.width() * shot.height();
}

// A move to the other house while this one's study words show leaves only the other's introduction.
TEST_F(E151001001, AMoveToTheOtherHouseTakesThisHousesWordsAway) {
    enter("3D로 보기");
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("StudyPopup")->active(); }, "the plain house's study words", 30);
    dwell("Btn_ToInsulation");
    EXPECT_TRUE(driver.isVisible("DesText"));
    EXPECT_FALSE(driver.find("StudyPopup")->active());
    driver.waitFor([&] { return driver.find("StudyPopup02")->active(); }, "the other house's study words", 30);
    dwell("Btn_ToNormal");
    EXPECT_TRUE(driver.isVisible("DesText"));
    EXPECT_FALSE(driver.find("StudyPopup02")->active());
    // And so does the way back to the start.
    driver.waitFor([&] { return driver.find("StudyPopup")->active(); }, "the plain house's study words again", 30);
    dwell("Btn_Back");
    EXPECT_FALSE(driver.find("StudyPopup")->active());
}

// A point chosen during a house's introduction stops it, and its words go with it: none came back to take them away.
TEST_F(E151001001, APointChosenDuringAHousesIntroductionTakesItsWordsAway) {
    enter("3D로 보기");
    dwell("Btn_Normal");
    dwell("Btn_ClosePopup");  // shows the points of both houses
    dwell("Btn_ToInsulation");
    ASSERT_TRUE(driver.isVisible("DesText"));
    dwell("Point_I1/Btn");
    EXPECT_TRUE(driver.isVisible("StudyText02"));
    EXPECT_FALSE(driver.find("DesPopup")->active());
    driver.wait(20);
    EXPECT_FALSE(driver.find("DesPopup")->active());
}

TEST_F(E151001001, TheStereoViewerLeadsToTheHousesAndOut) {
    enter("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    dwell("Btn_End");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

/// On the title screen, from 4:3 to 21:9, the head panel's buttons stand clear of the title and of the start button's
/// name: the close button beside the title card, the bottom row with its dwell bars below the name.
// The title screen offers the start and the way out only: a house chosen there walked the pupil into a house not
// shown, far behind the start, with no way back to it. The way out stands clear of the title and the start.
TEST(E151001001Screens, TheTitleScreenOffersTheStartAndTheWayOutOnly) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e151001001");
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap("3D로 보기");
        driver.until("Start/Btn");
        for (const char* name : {"Btn_Normal", "Btn_Insulation", "Btn_ClosePopup", "Btn_CloseObj", "Btn_Back",
                                 "Btn_ToNormal", "Btn_ToInsulation"})
            EXPECT_FALSE(driver.isVisible(name)) << name;
        const auto area = [&](const char* name) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            return Sight::screenArea(*driver.find(name)).value_or(Rect());
        };
        const Rect title = area("TitleCard"), start = area("Start/Btn/Caption");
        for (const char* name : {"Btn_End", "Btn_End/Caption", "Btn_End/Bar"})
            EXPECT_FALSE(title.overlaps(area(name)) || start.overlaps(area(name))) << name;
        // Started, the pupil has the house choice.
        driver.gaze("Start/Btn");
        driver.wait(2.8f);
        driver.until("Btn_Normal", 5);
    }
}

// The infrared thermometer held before the pupil lies clear of the row of buttons below the view, whose captions and
// exit button it lay across, as the eyes look down to each of them, on the screen and in the viewer; its readout's
// plates touched the caption of the way to the insulated house above them.
class E151001001Held : public E151001001, public testing::WithParamInterface<const char*> {};

TEST_P(E151001001Held, TheThermometerLeavesTheButtonsBelowTheViewClear) {
    enter(GetParam());
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("Point_N4")->active(); }, "the plain house's points", 50);
    dwell("Point_N4/Btn");
    ASSERT_TRUE(driver.find("Thermometer")->active());
    for (const char* button : {"Btn_End", "Btn_CloseObj", "Btn_Back", "Btn_ToInsulation"}) {
        if (!driver.find(button)->activeInHierarchy()) continue;
        driver.gaze(button);
        driver.step();
        for (const String& under : {String(button), String(button) + "/Caption"}) {
            const auto area = Sight::screenArea(*driver.find(under));
            ASSERT_TRUE(area) << under;
            for (const char* part : {"Thermometer/Gun", "Integer", "Decimal"}) {
                const auto held = Sight::screenArea(*driver.find(part));
                EXPECT_FALSE(held && held->overlaps(*area)) << part << " lies over " << under;
            }
        }
    }
}

// What a point opens, a wall's layers or an enlarged window, lies clear of the words that tell of it, on the screen and
// in each eye of the viewer, as the pupil rests the eyes on the point and then looks at what it opened: each lay under
// the words, which hid the top of the window and most of the wall for as long as they spoke.
TEST_P(E151001001Held, WhatAPointOpensLiesClearOfItsWords) {
    const ScreenSize screen(1024, 600);
    enter(GetParam());
    const auto clearOfTheWords = [&](const char* point, const char* opened, const char* words) {
        dwell(formatText("{0}/Btn", point));
        driver.wait(2);  // opened and in place
        ASSERT_TRUE(driver.isVisible(words)) << "the words of " << point;
        for (const char* look : {point, opened}) {
            driver.gaze(look);
            driver.step();
            Sight::lookAgain();
            const auto model = areaInEachEye<Renderer>(*driver.find(opened));
            const auto text = areaInEachEye(*driver.find(words));
            ASSERT_FALSE(model.empty()) << opened << " in sight, looking at " << look;
            for (const auto& [eye, area] : model)
                EXPECT_FALSE(text.contains(eye) && text.at(eye).overlaps(area))
                    << opened << " under the words, looking at " << look;
        }
    };
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("Point_N1")->active(); }, "the plain house's points", 50);
    clearOfTheWords("Point_N1", "WallModel_N1", "StudyPopup");
    clearOfTheWords("Point_N2", "Window_N2", "StudyPopup");
    dwell("CloseWindow_N2/Btn");
    dwell("Btn_ToInsulation");
    dwell("Btn_ClosePopup");
    clearOfTheWords("Point_I1", "WallModel_I1", "StudyPopup02");
    clearOfTheWords("Point_I2", "Window_I2", "StudyPopup03");
}

INSTANTIATE_TEST_SUITE_P(, E151001001Held, testing::Values("3D로 보기", "VR로 보기"),
                         [](const auto& test) { return test.index == 0 ? "OnTheScreen" : "InTheViewer"; });

// In the viewer on a small tablet, the buttons of the head's panel and the house's points are named in letters large
// enough to read as the eyes rest on each of them: the two houses', inside one its points, and the row below the view.
TEST_F(E151001001, NamesTheHeadPanelsButtonsLargeEnoughInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    const auto readsAt = [&](const char* button) {
        if (!driver.find(button)->activeInHierarchy()) return;
        driver.gaze(button);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "HeadUI/Panel/") || contains(fault, "Points/"))
                ADD_FAILURE() << fault << ", looking at " << button;
        }
    };
    enter("VR로 보기");
    readsAt("Btn_Insulation");
    readsAt("Btn_Normal");
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("Point_N4")->active(); }, "the plain house's points", 50);
    for (const char* point : {"Point_N1/Btn", "Point_N2/Btn", "Point_N3/Btn"}) readsAt(point);
    dwell("Point_N4/Btn");
    for (const char* button : {"Btn_Back", "Btn_ToInsulation", "Btn_CloseObj", "Btn_End"}) readsAt(button);
}

// Once the points of both houses show, their names read in each eye of a small tablet's viewer wherever the pupil
// sees them: on the walk in, where through the door they stood 7 pixels high, and from the other house.
TEST_F(E151001001, ThePointsNamesReadWhereverThePupilSeesThemInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    const auto expectTheNamesRead = [&](const char* point, const char* where) {
        driver.gaze(point);
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, "Points/")) ADD_FAILURE() << fault << ", looking at " << point << " " << where;
        }
    };
    enter("VR로 보기");
    dwell("Btn_ClosePopup");
    ASSERT_TRUE(driver.find("Point_N2")->active()) << "the points of both houses show";
    dwell("Btn_Normal");
    const char* points[] = {"Point_N1/Btn", "Point_N2/Btn", "Point_N3/Btn", "Point_N4/Btn"};
    for (int i = 0; i < 20; ++i) {
        expectTheNamesRead(points[i % 4], "on the walk in");
        driver.wait(0.5f);
    }
    dwell("Btn_ToInsulation");
    for (const char* point : points) expectTheNamesRead(point, "from the other house");
    // In its house each point's name shows, and reads.
    dwell("Btn_ToNormal");
    for (const char* point : points) {
        expectTheNamesRead(point, "in its house");
        EXPECT_TRUE(driver.isVisible(formatText("{0}/Caption/Text", point))) << point;
    }
}

// The thermometer held before the pupil reads the wall it points at: the plain house's colder than the insulated one's.
// The walls took no ray, and it showed its dashes wherever it pointed.
TEST_F(E151001001, TheThermometerReadsTheWallsOfEachHouse) {
    holdTheThermometer();
    EXPECT_EQ(driver.get<Text3D>("Integer")->text, "12.");
    EXPECT_EQ(driver.get<Text3D>("Decimal")->text, "5");
    dwell("Btn_ToInsulation");
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<Text3D>("Integer")->text, "20.");
    EXPECT_EQ(driver.get<Text3D>("Decimal")->text, "5");
}

// Once the points of both houses show, the eyes turned from inside one house to a point of the other, behind the walls,
// choose nothing: they chose it through the walls, and its words and its window came up in the wrong house.
TEST_F(E151001001, TheWallsKeepTheOtherHousesPointsFromTheGaze) {
    enter("3D로 보기");
    dwell("Btn_ClosePopup");
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("Btn_ToInsulation")->activeInHierarchy(); }, "the walk in", 20);
    dwell("Point_I2/Btn");
    driver.wait(1);
    EXPECT_EQ(flow()->currentPoint(), Ref<MovePoint>());
    EXPECT_FALSE(driver.find("StudyPopup03")->active());
    EXPECT_NEAR(driver.find("Window_I2")->localScale().x, 1, 0.01f) << "the other house's window stays as it is";
}

// Each house's window stood edge on to the pupil, its glass never seen, and once enlarged it rolled across the view as
// a thin diagonal slab over the points: the glass faces the pupil at rest and, tilted, once enlarged, in both houses,
// where it stands before its own point and clear of the points beside it.
TEST_F(E151001001, EachHousesWindowShowsItsGlassToThePupil) {
    const auto facing = [&](const char* pane) {
        driver.step();
        const Node& glass = *driver.find(pane);
        const Vec3 toEye = (Camera::main()->node().position() - glass.position()).normalized();
        return std::abs(dot(glass.rotation() * Vec3::up, toEye));
    };
    // Enlarged, it stands before its own point and beside the points next to it.
    const auto besideTheOtherPoints = [&](const char* pane, std::initializer_list<const char*> points) {
        Sight::lookAgain();
        const std::optional<Rect> glass = Sight::screenArea(*driver.find(pane));
        ASSERT_TRUE(glass) << pane << " in sight";
        for (const char* point : points) {
            const std::optional<Rect> button = Sight::screenArea(*driver.find(point));
            EXPECT_FALSE(button && button->overlaps(*glass)) << pane << " lies over " << point;
        }
    };
    enter("3D로 보기");
    dwell("Btn_Normal");
    driver.wait(10);
    driver.waitFor([&] { return driver.find("Point_N2")->active(); }, "the plain house's points", 40);
    EXPECT_GT(facing("Window_N2/Pane"), 0.9f) << "the plain house's window at rest";
    dwell("Point_N2/Btn");
    driver.wait(2);
    ASSERT_NEAR(driver.find("Window_N2")->localScale().x, 2, 0.01f);
    EXPECT_GT(facing("Window_N2/Pane"), 0.6f) << "the plain house's window enlarged";
    besideTheOtherPoints("Window_N2/Pane", {"Point_N1/Btn", "Point_N3/Btn"});

    dwell("CloseWindow_N2/Btn");
    dwell("Btn_ToInsulation");
    dwell("Btn_ClosePopup");
    driver.waitFor([&] { return driver.find("Point_I2")->active(); }, "the insulated house's points", 40);
    EXPECT_GT(facing("Window_I2/Pane"), 0.9f) << "the insulated house's window at rest";
    dwell("Point_I2/Btn");
    driver.wait(2);
    ASSERT_NEAR(driver.find("Window_I2")->localScale().x, 2, 0.01f);
    EXPECT_GT(facing("Window_I2/Pane"), 0.6f) << "the insulated house's window enlarged";
    besideTheOtherPoints("Window_I2/Pane", {"Point_I1/Btn", "Point_I3/Btn"});
}

// Enlarged, each house's window showed as a grey slab: its frame was a solid plate behind the see-through glass. Its
// frame is four bars round the glass, and what lies behind the window shows through the glass's middle.
TEST_F(E151001001, EachEnlargedWindowIsAFrameRoundItsGlass) {
    const auto framedRoundItsGlass = [&](const String& window) {
        driver.wait(2);
        ASSERT_NEAR(driver.find(window)->localScale().x, 2, 0.01f);
        Sight::lookAgain();
        const std::optional<Rect> glass = Sight::screenArea(*driver.find(window + "/Pane"));
        ASSERT_TRUE(glass) << window << " in sight";
        const Vec2 middle = glass->center();
        float left = middle.x, right = middle.x, bottom = middle.y, top = middle.y;
        for (const char* bar : {"RimTop", "RimBottom", "RimLeft", "RimRight"}) {
            const Ref<Node> part = driver.find(window + "/" + bar);
            ASSERT_TRUE(part) << window << " has no " << bar;
            const std::optional<Rect> area = Sight::screenArea(*part);
            ASSERT_TRUE(area) << window << "/" << bar << " in sight";
            left = std::min(left, area->x), right = std::max(right, area->max().x);
            bottom = std::min(bottom, area->y), top = std::max(top, area->max().y);
        }
        for (const Ref<Node>& part : driver.find(window)->children()) {
            if (part->name().starts_with("Pane")) continue;
            const std::optional<Rect> area = Sight::screenArea(*part);
            EXPECT_FALSE(area && area->contains(middle)) << window << "/" << part->name() << " lies behind the glass";
        }
        EXPECT_LE(left, glass->x + 1) << window;
        EXPECT_GE(right, glass->max().x - 1) << window;
        EXPECT_LE(bottom, glass->y + 1) << window;
        EXPECT_GE(top, glass->max().y - 1) << window;
    };
    enter("3D로 보기");
    dwell("Btn_Normal");
    driver.waitFor([&] { return driver.find("Point_N2")->active(); }, "the plain house's points", 50);
    dwell("Point_N2/Btn");
    framedRoundItsGlass("Window_N2");
    dwell("CloseWindow_N2/Btn");
    dwell("Btn_ToInsulation");
    dwell("Btn_ClosePopup");
    driver.waitFor([&] { return driver.find("Point_I2")->active(); }, "the insulated house's points", 40);
    dwell("Point_I2/Btn");
    framedRoundItsGlass("Window_I2");
}

// Each house's window was a grey pane before its wall, the brick or the board showing through the glass: it is a frame
// round its glass in an opening of the wall, the bright sky showing through the glass as the pupil stands in the house,
// on the screen and in the viewer, and through the opening once the window comes down to the eyes.
TEST_F(E151001001, EachHousesWindowOpensTheWallToTheSky) {
    // Of the screen's pixels in the middle half of `area`, the share of a bright sky: light and blue.
    const auto skyShare = [](Rect area) {
        const Bitmap shot = Display::screenshot();
        int sky = 0, all = 0;
        for (int y = int(area.y + area.height / 4); y < int(area.max().y - area.height / 4); ++y) {
            for (int x = int(area.x + area.width / 4); x < int(area.max().x - area.width / 4); ++x) {
                const Color pixel = shot.pixel(x, y);
                sky += pixel.b > 0.8f && pixel.b > pixel.r + 0.22f;
                ++all;
            }
        }
        return all ? float(sky) / float(all) : 0;
    };
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        for (const auto& [house, point] : {std::pair("Btn_Normal", "N2"), std::pair("Btn_Insulation", "I2")}) {
            SCOPED_TRACE(String(mode) + " " + point);
            const String window = String("Window_") + point, button = String("Point_") + point + "/Btn";
            enter(mode);
            dwell(house);
            driver.waitFor([&] { return driver.find(String("Point_") + point)->active(); }, "the house's points", 50);
            driver.gaze(button);
            driver.turn(0, 6);
            driver.wait(0.5f);
            Sight::lookAgain();
            const std::optional<Rect> glass = Sight::screenArea(*driver.find(window + "/Pane"));
            ASSERT_TRUE(glass) << "the window in sight";
            const Rect at = *glass;
            EXPECT_GT(skyShare(at), 0.8f) << "the sky through the glass";
            dwell(button);
            driver.wait(2);
            ASSERT_NEAR(driver.find(window)->localScale().x, 2, 0.01f);
            dwell("Btn_ClosePopup");  // the words that lie before the wall
            driver.gaze(button);
            driver.turn(0, 6);
            driver.wait(0.5f);
            Sight::lookAgain();
            const std::optional<Rect> moved = Sight::screenArea(*driver.find(window + "/Pane"));
            ASSERT_TRUE(moved);
            EXPECT_FALSE(moved->overlaps(at)) << "the window came away from its opening";
            EXPECT_GT(skyShare(at), 0.8f) << "the sky through the opening in the wall";
        }
    }
}

// The infrared thermometer was an orange capsule. It is held as one: a head aimed at the wall with its lens at the
// front, a pistol grip below it, and a small screen of the reading above it, the digits on the screen.
TEST_F(E151001001, TheThermometerIsAHandHeldInfraredThermometer) {
    holdTheThermometer();
    Sight::lookAgain();
    const auto area = [&](const String& part) {
        const std::optional<Rect> shown = Sight::screenArea(*driver.find("Thermometer/" + part));
        EXPECT_TRUE(shown) << part << " in sight";
        return shown.value_or(Rect{});
    };
    const Rect head = area("Gun/Barrel"), grip = area("Gun/Grip"), screen = area("Readout/Screen");
    EXPECT_LT(grip.y, head.y) << "the grip hangs below the head";
    EXPECT_GT(grip.max().y, head.y) << "the grip meets the head";
    EXPECT_GT(screen.y, head.center().y) << "the screen stands above the head";
    for (const char* digits : {"Integer", "Decimal"})
        EXPECT_TRUE(screen.contains(area("Readout/" + String(digits)).center())) << digits << " on the screen";
    const Node& thermometer = *driver.find("Thermometer");
    const Vec3 aim = thermometer.rotation() * Vec3::up;
    EXPECT_GT(
        dot(driver.find("Thermometer/Gun/Lens")->position() - driver.find("Thermometer/Gun/Barrel")->position(), aim),
        0.2f)
        << "the lens at the head's front";
}

// The thermal view was drawn from the ground between the two houses, whatever the pupil faced: inside a house the view
// showed both houses from outside, their walls over the points. It is drawn from the pupil's eyes, turned with them.
TEST_F(E151001001, TheThermalViewSeesWhatThePupilSees) {
    enter("3D로 보기");
    dwell("Btn_Normal");
    driver.wait(10);
    driver.waitFor([&] { return driver.find("Point_N3")->active(); }, "the plain house's points", 40);
    dwell("Point_N3/Btn");
    ASSERT_TRUE(driver.find("ThermalView")->active());
    for (const char* look : {"Point_N1/Btn", "Point_N4/Btn"}) {
        driver.gaze(look);
        driver.wait(0.5f);
        const Ref<Camera> thermal = driver.get<Camera>("ThermalCamera");
        for (const char* point : {"Point_N1/Btn", "Point_N2/Btn", "Point_N3/Btn", "Point_N4/Btn"}) {
            const Vec3 at = driver.find(point)->position();
            EXPECT_LT(distance(thermal->worldToScreen(at), Camera::main()->worldToScreen(at)), 2)
                << point << " looking at " << look;
        }
    }
}

TEST(E151001001Thermometer, ReadsTheTemperatureInTwoParts) {
    Driver driver;
    driver.scene("- Camera: {tag: MainCamera, Camera: {}}");
    const Ref<Node> wall = Node::create("Wall");
    wall->setPosition({0, 5, 0});
    wall->add<Collider>();
    const auto reading = wall->add<GetTemperature>();
    const Ref<Node> gun = Node::create("Gun");
    const auto integer = Node::create("I", gun)->add<Text3D>();
    const auto decimal = Node::create("D", gun)->add<Text3D>();
    const auto thermometer = gun->add<InfraredRayCast>();
    thermometer->_integerMesh = integer;
    thermometer->_decimalPointMesh = decimal;
    const std::tuple<float, const char*, const char*> cases[] = {
        {20, "20.", "0"}, {21.5f, "21.", "5"}, {-3.25f, "-3.", "25"}};
    for (const auto& [value, whole, part] : cases) {
        reading->_temperature = value;
        driver.step();
        driver.step();
        EXPECT_EQ(integer->text, whole);
        EXPECT_EQ(decimal->text, part);
    }
}

// From a small tablet to a wide phone, the head panel's way out and the rest of its bottom row, whose ends the viewer
// cut half away at each eye's side, stand whole in each eye and apart, clear of the words above them, on the title
// screen, at the house choice and in a house with an object shown.
TEST_F(E151001001, TheHeadPanelsButtonsStandWholeInEachEyeAndApart) {
    const List<String> buttons = {"Btn_ClosePopup", "Btn_Normal",   "Btn_Insulation",   "Btn_Back",
                                  "Btn_ToNormal",   "Btn_CloseObj", "Btn_ToInsulation", "Btn_End"};
    const List<String> words = {"DesText", "StudyText", "StudyText02", "StudyText03"};
    for (const auto& [width, height] :
         {std::pair(1024, 600), std::pair(1280, 720), std::pair(2224, 1668), std::pair(2400, 1080)}) {
        for (const char* mode : {"3D로 보기", "VR로 보기"}) {
            SCOPED_TRACE(formatText("{0} x {1}, {2}", width, height, mode));
            const ScreenSize screen(width, height);
            launchIn(mode);
            expectWholeAndApart("Panel", buttons, {"TitleCard", "Start/Btn"});
            dwell("Start/Btn");
            driver.until("Btn_Normal", 5);
            expectWholeAndApart("Panel", buttons, words);
            dwell("Btn_Normal");
            driver.waitFor([&] { return driver.find("Point_N4")->active(); }, "the plain house's points", 50);
            expectWholeAndApart("Panel", buttons, words);
            dwell("Point_N4/Btn");
            driver.until("Btn_CloseObj", 5);
            expectWholeAndApart("Panel", buttons, words);
        }
    }
}

// The head panel's close button shows only while a move point has something open: not at the house choice nor on
// entering a house, where it closed nothing, and gone again once it has closed it, after a jump into the other house
// and back at the house choice.
TEST_F(E151001001, TheCloseButtonShowsOnlyWhileAPointHasSomethingOpen) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter(mode);
        driver.until("Btn_Normal", 5);
        EXPECT_FALSE(driver.isVisible("Btn_CloseObj")) << "at the house choice";
        dwell("Btn_Normal");
        driver.waitFor([&] { return driver.find("Point_N1")->active(); }, "the plain house's points", 50);
        EXPECT_FALSE(driver.isVisible("Btn_CloseObj")) << "in the house, with nothing open";
        dwell("Point_N1/Btn");
        driver.gaze("Panel");
        driver.wait(0.2f);
        EXPECT_TRUE(driver.isVisible("Btn_CloseObj")) << "with the wall open";
        dwell("Btn_CloseObj");
        EXPECT_FALSE(driver.find("WallModel_N1")->active());
        EXPECT_FALSE(driver.find("Btn_CloseObj")->active()) << "once the wall is closed";
        dwell("Point_N4/Btn");
        dwell("Btn_ToInsulation");
        EXPECT_FALSE(driver.find("Btn_CloseObj")->active()) << "after the jump, which closed the object";
        dwell("Btn_Back");
        driver.until("Btn_Normal", 5);
        EXPECT_FALSE(driver.find("Btn_CloseObj")->active()) << "back at the house choice";
    }
}

}  // namespace
}  // namespace vq::app::e151001001

namespace vq::app::e151001001 {
namespace {

// The head panel's "설명 닫기" shows while words are up, which it closes: the description at the house choice and a
// house's words on entering it; once they are gone it goes too, where in a house it stood with nothing to close over
// the points, and at rest in the insulated house a small tablet's eye cut it at its top.
TEST_F(E151001001, TheWordsCloseButtonShowsOnlyWhileWordsAreUp) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        enter(mode);
        driver.until("Btn_Normal", 5);
        driver.gaze("Panel");
        driver.wait(0.2f);
        ASSERT_TRUE(driver.isVisible("DesText"));
        EXPECT_TRUE(driver.isVisible("Btn_ClosePopup")) << "with the description at the house choice";
        dwell("Btn_Normal");
        driver.waitFor([&] { return driver.find("StudyPopup")->active(); }, "the plain house's words", 30);
        driver.gaze("Panel");
        driver.wait(0.2f);
        EXPECT_TRUE(driver.isVisible("Btn_ClosePopup")) << "with the house's words";
        dwell("Btn_ClosePopup");
        EXPECT_FALSE(driver.find("StudyPopup")->active());
        EXPECT_TRUE(driver.find("Point_N1")->active()) << "the points show at once";
        driver.step();
        EXPECT_FALSE(driver.find("Btn_ClosePopup")->active()) << "once the words are closed";
        dwell("Btn_ToInsulation");
        driver.waitFor([&] { return driver.find("Btn_ClosePopup")->active(); }, "the other house's words", 10);
        driver.waitFor([&] { return !driver.find("StudyPopup02")->active() && !driver.find("DesPopup")->active(); },
                       "the end of the other house's words", 60);
        driver.step();
        EXPECT_FALSE(driver.find("Btn_ClosePopup")->active()) << "once the words have ended";
    }
}

}  // namespace
}  // namespace vq::app::e151001001
