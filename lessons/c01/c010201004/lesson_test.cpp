#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/virtual_lab/labs/sublimation_lab_test.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c010201004 {

using namespace virtual_lab;

class SublimationLab01 : public SublimationLabPupil {};

TEST_P(SublimationLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201004");
    expectBackInTheCatalogue();
}

TEST_P(SublimationLab01, SkipsToTheDryIceAndRestartsWithTheIodineClearAgain) {
    skipToTheDryIce("c010201004");
    Shared<Material> iodine = manager()->iodineMaterial;
    iodine->setColor(iodine->color().withAlpha(1));
    use("Btn_Restart");
    driver.waitFor([] { return Scenes::activeName() != "c010201004"; }, "the first scene", 5);
    EXPECT_EQ(iodine->color().a, 0);
}

TEST_P(SublimationLab01, SkipsFromTheIntroductionToTheDryIceOnTheBench) {
    begin("c010201004");
    use("Btn_Skip");
    waitForPanel("P_DryIce", 5);
    EXPECT_TRUE(driver.find("DryIce")->activeInHierarchy()) << "the apparatus comes in as the start brings it";
    EXPECT_FALSE(driver.find("Cover")->activeInHierarchy());
    use("DryIce");
    waitForPanel("P_DryIceWatch", 10);
}

// The arrow that points to the heater, and then to the flask, keeps off the letters of its name, and the thermometer's
// notice off the flask's name, the cooling panel and the thermometer, as the pupil turns to them: the heater's arrow
// stood on its name, and the notice ran under the flask's name and the panel's corner.
TEST_P(SublimationLab01, TheArrowsNamesAndNoticeKeepOffEachOther) {
    begin("c010201004");
    waitForPanel("StartPanel");
    use("Btn_Start");
    waitForPanel("P_Heat");
    const auto expectApart = [&](const String& first, const String& second) {
        driver.waitFor([&] { return driver.isVisible(first) && driver.isVisible(second); }, first, 10);
        face(first);
        driver.wait(0.5f);
        const std::optional<Rect> one = Sight::screenArea(*driver.find(first));
        const std::optional<Rect> other = Sight::screenArea(*driver.find(second));
        ASSERT_TRUE(one && other) << first << " " << second;
        EXPECT_FALSE(one->overlaps(*other)) << first << " on " << second;
    };
    expectApart("Heater/Inter_Arrow", "Heater/IodineExplain/Plate");
    use("Heater");
    waitForPanel("P_Cool", 40);
    expectApart("Flask/Inter_Arrow", "Flask/IodineExplain/Plate");
    for (const char* other : {"Flask/IodineExplain/Plate", "P_Cool", "Thermometer"}) expectApart("Notice/Plate", other);
}

// On a 4:3 tablet, with the head at rest, the heater's name and then the flask's keep off the flask's glass and neck,
// and the thermometer's notice lies whole in each eye: the heater's name covered the glass, the flask's its neck, and
// the notice ran past the left eye's edge.
TEST_P(SublimationLab01, OnA4By3TabletTheNamesKeepOffTheFlaskAndTheNoticeIsWholeAtRest) {
    const ScreenSize screen(1024, 768);
    begin("c010201004");
    use("Btn_Start");
    waitForPanel("P_Heat");
    const auto expectOffTheFlask = [&](const char* name) {
        driver.waitFor([&] { return driver.isVisible(name); }, name, 10);
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> plate = areaInEachEye(*driver.find(name));
        ASSERT_FALSE(plate.empty()) << name;
        for (const char* part : {"Flask/Glass", "Flask/Neck"}) {
            for (const auto& [eye, area] : areaInEachEye<Renderer>(*driver.find(part))) {
                EXPECT_FALSE(plate.contains(eye) && plate.at(eye).overlaps(area)) << name << " on " << part;
            }
        }
    };
    expectOffTheFlask("Heater/IodineExplain/Plate");
    use("Heater");
    waitForPanel("P_Cool", 40);
    expectOffTheFlask("Flask/IodineExplain/Plate");
    ASSERT_TRUE(driver.isVisible("Notice"));
    EXPECT_EQ(inViewer() ? outsideEachEye(*driver.find("Notice")) : outsideTheScreen(*driver.find("Notice")),
              List<String>{});
}

// The dry ice's fog rose two metres over the bench, before the last panels: the summing-up's words and the end's way
// out stood faint under it. It creeps low over the bench and leaves both clear, in each eye as on the screen.
TEST_P(SublimationLab01, TheDryIcesFogKeepsBelowTheLastPanels) {
    skipToTheDryIce("c010201004");
    const Ref<Particles> fog = driver.get<Particles>("DryIceFog");
    for (const char* panel : {"P_Last", "P_End"}) {
        waitForPanel(panel, 30);
        face(panel);
        driver.wait(2);
        DrawnRecord::survey();
        List<String> under;
        for (const Ref<Graphic>& graphic : driver.find(panel)->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                for (const DrawnShape& smoke : DrawnRecord::of(*fog)) {
                    if (smoke.eye == shape.eye && smoke.area.overlaps(shape.area)) under.add(graphic->node().path());
                }
            }
        }
        EXPECT_EQ(under, List<String>{}) << panel;
    }
}

// The crystals that the cooled vapour leaves came as a purple plate across the flask's shoulders, outside the glass and
// wider than its neck: they lie inside the glass, under its cold top.
TEST_P(SublimationLab01, TheCrystalsFormInsideTheFlask) {
    begin("c010201004");
    use("Btn_Start");
    waitForPanel("P_Heat");
    use("Heater");
    waitForPanel("P_Cool", 40);
    use("Flask");
    waitForPanel("P_Crystal", 15);
    driver.wait(4);
    const Bounds glass = driver.get<Renderer>("Flask/Glass")->bounds();
    const auto expectInTheGlass = [&](const char* when) {
        const Bounds crystals = driver.get<Renderer>("Crystals")->bounds();
        const auto inTheGlass = [&](Vec3 point) {
            const Vec3 away = (point - glass.center) / glass.extents();
            return dot(away, away) <= 1;
        };
        const Vec3 middle = crystals.center, half = crystals.extents();
        for (const float y : {crystals.min().y, crystals.max().y}) {
            for (const Vec3 rim : {Vec3(half.x, 0, 0), Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
                EXPECT_TRUE(inTheGlass(Vec3(middle.x, y, middle.z) + rim)) << when << " " << y;
            }
        }
    };
    ASSERT_GT(driver.find("Crystals")->localScale().x, 0.9f) << "the crystals have grown";
    expectInTheGlass("grown");
    driver.gaze("Flask/Glass");  // a look at the flask again grows them more
    driver.waitFor([&] { return driver.find("Crystals")->localScale().x > 1.35f; }, "the crystals grown more", 10);
    expectInTheGlass("grown more");
}

// On a small tablet the side buttons' names read as the pupil looks at each, on the screen and in each eye of the
// viewer, where they stood 11 to just under 12 pixels high, the buttons seen aslant.
TEST_P(SublimationLab01, OnASmallTabletTheSideButtonsRead) {
    const ScreenSize screen(1024, 600);
    begin("c010201004");
    expectTheNamesRead({"Btn_Skip", "Btn_Restart", "Btn_Quit"});
}

INSTANTIATE_TEST_SUITE_P(Modes, SublimationLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// The start panel's narration begins as the lab comes into sight, where it played behind the choice, and is heard to
// its end: the start button, which takes the panel away, comes to the pupil once it has.
TEST(SublimationLab01Narration, TheStartPanelTellsOfTheLabInSight) {
    Driver driver;
    chooseTheScreenAfterReading(driver, "c010201004");
    NarrationsHeard heard(driver, {"StartPanel", "P_Intro"});
    heard.until("StartPanel");
    heard.tapAtOnce("Btn_Start", [&] { return driver.isVisible("P_Intro"); });
    heard.until("P_Heat");
}

}  // namespace vq::app::c010201004
