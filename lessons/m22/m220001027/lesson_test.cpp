#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/marker_kit/card_test.h"
#include "lessons/m22/m220001027/solubility.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001027 {

namespace {

/// From the launch to the comparison, its beakers' card laid.
void toTheComparison(Driver& driver) {
    driver.launch("m220001027");
    driver.tap("Btn_Compare");
    driver.untilScene("1");
    driver.marker("Beakers");
    driver.wait(2);
}

void load(Driver& driver, const String& text) {
    Launcher::sceneText("- Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n" + text, {"marker_kit"},
                        "m220001027");
    driver.step();
}

// A pile whose clip lays a tenth of a gram a frame's worth: 16 s from nothing to 160 g.
const char* pileScene = R"(
- Pile:
    MatterPowder_m220001027: {ani: Pile, TriggerName: Grow}
    Animator:
      Idle: {}
      Grow: {length: 16, keys: {Pile:MatterPowder_m220001027.Value: [0, 160]}, speed: Direction}
)";

}  // namespace

TEST(M220001027, ThePileCurveAndTheTablesKeepTheLessonsNumbers) {
    for (const auto& [mass, scale] :
         {std::pair(0.f, 0.f), std::pair(-3.f, 0.f), std::pair(5.f, 1.f), std::pair(10.f, 2.f), std::pair(30.f, 4.f),
          std::pair(100.f, 6.9995f), std::pair(160.f, 8.0002f)})
        EXPECT_NEAR(GetScale(mass), scale, 1e-4f) << mass;
    EXPECT_EQ(Manager2_m220001027::GetScale(95), GetScale(95.f));

    using Mgr = Manager_m220001027;
    EXPECT_EQ(Mgr::GetSolubility(0, 20), 90);
    EXPECT_EQ(Mgr::GetSolubility(1, 80), 40);
    EXPECT_FLOAT_EQ(Mgr::GetRealSolubility(1, 60), 37.1f);
    EXPECT_EQ(Mgr::GetSolubility(0, 50), 0);  // logged: no such temperature
    EXPECT_EQ(Mgr::GetRealSolubility(2, 20), 0);
}

TEST(M220001027, ThePileGrowsAndShrinksToItsTargetAndAnAskForWhatItHoldsEndsAtOnce) {
    Driver driver;
    load(driver, pileScene);
    const auto pile = driver.get<MatterPowder_m220001027>("Pile");
    int ends = 0;
    pile->FinishAniEvent += [&] { ++ends; };

    pile->SetMass(30, false);
    EXPECT_EQ(pile->ani_dir, 1);
    driver.wait(1);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(pile->Value, 5);
    driver.wait(3);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(pile->Value, 30, 0.5f);
    EXPECT_EQ(pile->ani->speed, 0);

    pile->SetMass(15, false);
    EXPECT_EQ(pile->ani->getFloat("Direction"), -1);
    driver.wait(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(static_cast<int>(pile->Value), 15);

    // Nothing to move: the end is reported now, or its owner would wait for ever.
    pile->SetMass(15, true);
    pile->SetMass(15, false);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(pile->ani_dir, 0);
    driver.wait(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(static_cast<int>(pile->Value), 15);

    pile->node().hide();
    EXPECT_EQ(pile->Value, 0);
}

TEST(M220001027, TheStepperDimsItsEndsAndBlocksUntilItsOwnerIsDone) {
    Driver driver;
    load(driver, R"(
- Stepper:
    use: theme/canvas
    UIValue_m220001027: {Block: Block, DownDim: DownDim, UpDim: UpDim, Value: Number, Values: [20, 40, 60, 80], UnitText: ℃}
    children:
      - Number: {text: ""}
      - Block: {}
      - Down: {children: [{DownDim: {}}]}
      - Up: {children: [{UpDim: {}}]}
)");
    const auto stepper = driver.get<UIValue_m220001027>("Stepper");
    stepper->ShowUI();
    EXPECT_EQ(stepper->current, 0);
    EXPECT_TRUE(stepper->DownDim->active());
    EXPECT_FALSE(stepper->UpDim->active());
    EXPECT_FALSE(stepper->Block->active());

    stepper->ClickUp();
    EXPECT_EQ(stepper->current, 1);
    EXPECT_TRUE(stepper->Block->active());
    EXPECT_TRUE(stepper->DownDim->active() && stepper->UpDim->active());
    stepper->SetFinish();
    EXPECT_FALSE(stepper->Block->active() || stepper->DownDim->active() || stepper->UpDim->active());

    stepper->SetCurrent(80);
    EXPECT_EQ(stepper->current, 3);
    stepper->SetFinish();
    EXPECT_TRUE(stepper->UpDim->active());
    stepper->ClickUp();  // at the last step
    EXPECT_EQ(stepper->current, 3);
    stepper->SetCurrent(50);  // not a step
    EXPECT_EQ(stepper->current, 3);

    stepper->SetValue(59.9f);
    EXPECT_EQ(stepper->Value->text(), "59℃");
    stepper->HideButtons();
    EXPECT_FALSE(driver.find("Down")->active() || driver.find("Up")->active());
}

namespace {

void stepTo(Driver& driver, const char* stepper, int times, float seconds) {
    for (int each = 0; each < times; ++each) {
        driver.tap(String(stepper) + "/Btn_Up");
        driver.wait(seconds);
    }
}

/// From the title to the hot plate's marker, laid.
void toTheHotPlate(Driver& driver) {
    driver.launch("m220001027");
    driver.tap("시작하기");
    driver.marker("HotPlate");
    driver.wait(0.5f);
}

/// Takes the chosen mass from the matter marker back to the hot plate's.
void backToPlate(Driver& driver) {
    driver.tap("Btn_Melt");
    driver.marker("-");
    EXPECT_TRUE(driver.isVisible("MarkerPopup_0"));
    driver.marker("HotPlate");
    driver.wait(0.5f);
}

void pourAndStir(Driver& driver) {
    driver.tap("Btn_PutIn");
    driver.until("ResultPopup", 8);
}

/// From the hot plate's marker to the matter's, where the pile grows to the last mass.
void fetchMatter(Driver& driver, float seconds) {
    driver.tap("Btn_GetMatter");
    driver.marker("-");
    EXPECT_TRUE(driver.isVisible("MarkerPopup_1"));
    driver.marker("Matter");
    driver.wait(seconds);
}

}  // namespace

TEST(M220001027, TheHotPlateHeatsThePupilsMassMeltsAndOnlyTheExactAmountOpensTheGraph) {
    Driver driver;
    driver.launch("m220001027");
    driver.tap("시작하기");
    EXPECT_TRUE(driver.isVisible("MarkerPopup_0"));
    driver.marker("HotPlate");
    driver.wait(0.5f);
    const auto manager = driver.get<Manager_m220001027>("Manager");
    const auto plate = driver.get<HotPlate_m220001027>("Plate");
    EXPECT_EQ(manager->current_phase, Phase_m220001027::Temperature_Set);

    // The plate heats by degrees and keeps the stepper blocked until it is there; it cools back the same way.
    driver.tap("TemperatureStepper/Btn_Up");
    driver.wait(0.75f);
    EXPECT_GT(plate->Value, 25);
    EXPECT_LT(plate->Value, 35);
    EXPECT_TRUE(driver.find("TemperatureStepper/Block")->active());
    EXPECT_FALSE(driver.isVisible("Btn_GetMatter"));
    driver.wait(1);
    EXPECT_EQ(plate->Value, 40);
    EXPECT_EQ(driver.text("TemperatureStepper/Number"), "40 ℃");
    EXPECT_FALSE(driver.find("TemperatureStepper/Block")->active());
    stepTo(driver, "TemperatureStepper", 2, 3.2f);
    EXPECT_EQ(plate->Value, 80);
    EXPECT_TRUE(driver.find("TemperatureStepper/Btn_Up/UpDim")->active());
    driver.tap("TemperatureStepper/Btn_Down");
    driver.wait(0.75f);
    EXPECT_GT(plate->Value, 65);
    EXPECT_LT(plate->Value, 75);
    driver.wait(1);
    EXPECT_EQ(plate->Value, 60);

    // Sodium chloride at 60 ℃: 35 g dissolve, the 10 g first proposed and five steps of 5 g.
    fetchMatter(driver, 1.5f);
    driver.tap("Btn_MatterRight");
    driver.wait(1);
    stepTo(driver, "MassStepper", 5, 0.4f);
    backToPlate(driver);
    pourAndStir(driver);
    EXPECT_EQ(manager->selected_temperature, 60);
    EXPECT_EQ(manager->selected_value, 35);
    EXPECT_TRUE(driver.isVisible("Result_Exact"));
    EXPECT_FALSE(driver.isVisible("Btn_Retry"));
    EXPECT_NEAR(driver.find("Rest_1")->localScale().x, 0, 1e-4f);
    driver.tap("Btn_Graph");
    const auto dots = driver.find("Dots")->getAllInChildren<GraphDot_m220001027>();
    ASSERT_EQ(dots.size(), 1);
    EXPECT_EQ(dots[0]->Temperature, 60);
    EXPECT_NEAR(dots[0]->node().localPosition().y, -112.5f + (37.1f - 20) * 1.875f, 0.01f);
    driver.tap("Btn_ShowLine");
    EXPECT_TRUE(driver.isVisible("Curves"));

    // A wrong answer sets the way back blinking; the right one says there is another matter to try.
    driver.tap("크게 늘어나요");
    EXPECT_TRUE(driver.isVisible("Wrong"));
    EXPECT_TRUE(driver.get<marker_kit::TweenActive_O>("Btn_GoToTemperature")->enabled());
    driver.tap("Btn_No");
    driver.tap("Btn_ShowLine");
    driver.tap("거의 변하지 않아요");
    EXPECT_TRUE(driver.isVisible("FinishNotAll_1"));
    driver.tap("Btn_Yes");
    EXPECT_TRUE(driver.isVisible("Guide_Restart"));
    driver.wait(4.9f);
    EXPECT_FALSE(driver.isVisible("TemperatureStepper"));
    driver.wait(0.2f);
    EXPECT_FALSE(driver.isVisible("Guide_Restart"));
    EXPECT_EQ(manager->current_phase, Phase_m220001027::Temperature_Set);
    EXPECT_FALSE(driver.isVisible("GoToBlink"));

    // The plate starts again at 20 ℃ with the stepper.
    EXPECT_EQ(plate->Value, 20);
    EXPECT_EQ(driver.text("TemperatureStepper/Number"), "20 ℃");
    driver.tap("TemperatureStepper/Btn_Up");
    driver.wait(1.7f);
    EXPECT_EQ(driver.text("TemperatureStepper/Number"), "40 ℃");

    // Sodium nitrate at 20 ℃: 95 g is 5 g too much, which stays at the bottom; 90 g is exact.
    driver.tap("TemperatureStepper/Btn_Down");
    driver.wait(1.7f);
    fetchMatter(driver, 2.5f);
    driver.tap("Btn_MatterLeft");
    driver.wait(2);
    EXPECT_EQ(driver.text("PileLabel"), "35");
    stepTo(driver, "MassStepper", 12, 0.4f);
    EXPECT_GT(driver.find("Pile_0")->localScale().x, 6.5f);
    backToPlate(driver);
    EXPECT_EQ(manager->selected_value, 95);
    EXPECT_NEAR(driver.find("Rest_0")->localScale().x, 1, 1e-4f);
    pourAndStir(driver);
    EXPECT_TRUE(driver.isVisible("Result_Above"));
    EXPECT_TRUE(driver.isVisible("RestMound_0"));
    driver.tap("Btn_Retry");
    driver.marker("-");
    driver.marker("Matter");
    driver.wait(5.5f);  // the pile grows again to the last mass
    driver.tap("MassStepper/Btn_Down");
    driver.wait(0.5f);
    backToPlate(driver);
    pourAndStir(driver);
    EXPECT_TRUE(driver.isVisible("Result_Exact"));
    driver.tap("Btn_Graph");
    EXPECT_EQ(driver.find("Dots")->getAllInChildren<GraphDot_m220001027>().size(), 1);  // the other matter's is hidden
    driver.tap("Btn_ShowLine");
    driver.tap("크게 늘어나요");
    EXPECT_TRUE(driver.isVisible("FinishAll_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A retry taken while the hot plate's marker is lost goes back to the matter's marker alone: the plate's is no longer
// looked for, and its ask goes with it rather than lying on the matter's.
/// The powder poured into one beaker: the mounds that carry it, and where it was last seen, in the beaker's frame.
struct Pour {
    const char* beaker;
    std::vector<const char*> mounds;
    std::optional<Vec3> lastSeen = {};
};

/// Plays on until the result shows, following each pour's powder.
void watchThePours(Driver& driver, std::vector<Pour>& pours, const char* result) {
    driver.waitFor(
        [&] {
            for (Pour& pour : pours) {
                const Mat4 toBeaker = driver.find(pour.beaker)->worldMatrix().inverse();
                for (const char* mound : pour.mounds)
                    if (driver.isVisible(mound))
                        pour.lastSeen = toBeaker.transformPoint(driver.find(mound)->position());
            }
            return driver.isVisible(result);
        },
        result, 8);
}

/// Last seen within the beaker's wall and below its rim: it went into the water.
void expectItWentIn(const Pour& pour) {
    SCOPED_TRACE(pour.beaker);
    ASSERT_TRUE(pour.lastSeen);
    EXPECT_LT(Vec2(pour.lastSeen->x, pour.lastSeen->z).length(), 0.12f) << "within the beaker's wall";
    EXPECT_LT(pour.lastSeen->y, 0.15f) << "below its rim";
}

// Poured, the powder slides off the paper's low edge into the beaker and leaves the paper bare.
// Each viewfinder that asks for a card shows in its frame the picture printed on that card, where the frame stood
// empty: the hot plate's and the matter's on the way between them, and the three beakers' as the comparison opens.
TEST(M220001027, EachViewfinderShowsItsCardsPicture) {
    {
        Driver driver;
        toTheHotPlate(driver);
        driver.tap("Btn_GetMatter");
        driver.marker("-");
        marker_kit::expectCardsPictureIn(driver, "MarkerPopup_1", "🧂");
        driver.marker("Matter");
        driver.wait(1);
        driver.tap("Btn_Melt");
        driver.marker("-");
        marker_kit::expectCardsPictureIn(driver, "MarkerPopup_0", "🔥");
    }
    Driver comparing;
    comparing.launch("m220001027");
    comparing.tap("Btn_Compare");
    comparing.untilScene("1");
    comparing.wait(1);
    marker_kit::expectCardsPictureIn(comparing, "MarkerHint", "🧫");
}

TEST(M220001027, ThePouredPowderSlidesOffThePaperIntoTheBeaker) {
    Driver driver;
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    driver.tap("Btn_MatterRight");
    driver.wait(1);
    backToPlate(driver);
    EXPECT_TRUE(driver.isVisible("PaperMound_1")) << "the powder lies on the paper before it is poured";
    driver.tap("Btn_PutIn");
    std::vector<Pour> pours = {{"Beaker", {"PaperMound_1", "PourMound_1"}}};
    watchThePours(driver, pours, "ResultPopup");
    expectItWentIn(pours[0]);
    EXPECT_FALSE(driver.isVisible("PaperMound_1") || driver.isVisible("PourMound_1")) << "the paper is bare";

    // So do the three piles of the comparison, each into its own beaker.
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
    toTheComparison(driver);
    driver.tap("Btn_Melt");
    pours = {
        {"BeakerGlass_0", {"PourMound_0"}}, {"BeakerGlass_1", {"PourMound_1"}}, {"BeakerGlass_2", {"PourMound_2"}}};
    watchThePours(driver, pours, "Result_2");
    for (const Pour& pour : pours) expectItWentIn(pour);
}

// The hot plate's gauge shows its heat as a red column up its face, low at 20 ℃ and nearly to the top at 80 ℃, where
// the column stood behind the white gauge and the gauge looked the same whatever the heat.
TEST(M220001027, TheHotPlatesGaugeShowsItsHeat) {
    Driver driver;
    toTheHotPlate(driver);
    // The share of the gauge's height that shows red down its middle.
    const auto red = [&] {
        Sight::lookAgain();
        const auto gauge = Sight::screenArea(*driver.find("Gauge"));
        if (!gauge) return 0.f;
        const Bitmap shot = Display::screenshot();
        const int x = int(gauge->x + gauge->width / 2);
        int reds = 0;
        for (int y = int(gauge->y); y < int(gauge->max().y); ++y) {
            const Color pixel = shot.pixel(x, y);
            reds += pixel.r > 0.6f && pixel.g < 0.35f && pixel.b < 0.35f;
        }
        return reds / gauge->height;
    };
    const float cold = red();
    EXPECT_LT(cold, 0.3f);
    stepTo(driver, "TemperatureStepper", 3, 2);
    ASSERT_EQ(driver.text("TemperatureStepper/Number"), "80 ℃");
    EXPECT_GT(red(), 0.7f) << "at 20 ℃ " << cold;
}

// Emptied into the beaker, the paper is laid back flat on the bench where it lay, beside the beaker: before, it stayed
// tipped in the air over the beaker's rim through the result, the graph and the quiz.
TEST(M220001027, TheEmptiedPaperLiesBackOnTheBench) {
    Driver driver;
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    backToPlate(driver);
    const auto before = Sight::screenArea(*driver.find("Sheet_0"));
    pourAndStir(driver);
    Sight::lookAgain();
    const auto after = Sight::screenArea(*driver.find("Sheet_0"));
    const auto beaker = Sight::screenArea(*driver.find("Beaker"));
    ASSERT_TRUE(before && after && beaker);
    EXPECT_FALSE(after->overlaps(*beaker)) << "the paper over the beaker";
    EXPECT_NEAR(after->x, before->x, 1);
    EXPECT_NEAR(after->y, before->y, 1);
    EXPECT_NEAR(after->height, before->height, 1);
}

// Too much matter at 20 ℃: what stayed undissolved lies on the beaker's bottom, on the hot plate's top, beside the
// result's card that tells of it, on a phone and on a small tablet. Before, the rest lay inside the plate, unseen, and
// the card stood over the beaker in the middle of the screen.
TEST(M220001027, TheRestThatStaysUndissolvedShowsBesideTheResult) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        toTheHotPlate(driver);
        fetchMatter(driver, 1.5f);
        stepTo(driver, "MassStepper", 17, 0.4f);  // 95 g of sodium nitrate, where 90 g dissolve
        backToPlate(driver);
        pourAndStir(driver);
        ASSERT_TRUE(driver.isVisible("Result_Above"));
        // Heights on the bench, whichever way its card lies before the camera.
        const Ref<Node> bench = driver.find("Bench_0");
        const auto height = [&](const char* name, bool top) {
            const Ref<MeshRenderer> shape = driver.get<MeshRenderer>(name);
            const Bounds own = shape->localBounds();
            const Vec3 at = shape->node().toWorldPoint(Vec3(0, top ? own.max().y : own.min().y, 0));
            return bench->toLocalPoint(at).y;
        };
        EXPECT_GE(height("RestMound_0", false), height("PlateTop", true) - 1e-4f)
            << "the rest lies inside the hot plate";
        Sight::lookAgain();
        const std::optional<Rect> rest = Sight::screenArea(*driver.find("RestMound_0"));
        const std::optional<Rect> card = Sight::screenArea(*driver.find("ResultPopup/Window"));
        ASSERT_TRUE(rest && card);
        EXPECT_FALSE(rest->overlaps(*card)) << "the result's card lies over the rest";
    });
}

// On the way back from the graph to the temperature step the pupil is told to wait, the hot plate's card still laid:
// no marker is asked for meanwhile, and the step comes back on that card. Before, the ask for the hot plate's marker
// stood over the card all through the wait, as the last phase still followed a marker no longer looked for.
TEST(M220001027, TheWayBackToTheTemperatureAsksForNoMarkerWhileItWaits) {
    Driver driver;
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    driver.tap("Btn_MatterRight");
    driver.wait(1);
    stepTo(driver, "MassStepper", 5, 0.4f);  // 35 g of sodium chloride, which dissolve at 20 ℃
    backToPlate(driver);
    pourAndStir(driver);
    driver.tap("Btn_Graph");
    driver.tap("Btn_GoToTemperature");
    for (int tenth = 0; tenth < 48; ++tenth) {
        driver.wait(0.1f);
        ASSERT_TRUE(driver.isVisible("Guide_Restart")) << tenth;
        ASSERT_FALSE(driver.isVisible("MarkerPopup_0"))
            << "asked for the hot plate's marker after " << tenth / 10.f << " s";
    }
    driver.wait(0.5f);
    EXPECT_EQ(driver.get<Manager_m220001027>("Manager")->current_phase, Phase_m220001027::Temperature_Set);
    EXPECT_TRUE(driver.isVisible("TemperatureStepper"));
    EXPECT_FALSE(driver.isVisible("MarkerPopup_0"));
}

TEST(M220001027, ARetryWithThePlatesMarkerLostAsksForTheMatterOnly) {
    Driver driver;
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    backToPlate(driver);
    pourAndStir(driver);
    EXPECT_TRUE(driver.isVisible("Result_Below"));
    driver.marker("-");
    EXPECT_TRUE(driver.isVisible("MarkerPopup_0"));
    driver.tap("Btn_Retry");
    EXPECT_TRUE(driver.isVisible("MarkerPopup_1"));
    EXPECT_FALSE(driver.isVisible("MarkerPopup_0"));
    driver.marker("Matter");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("MarkerPopup_0"));
    EXPECT_TRUE(driver.isVisible("Guide_Mass"));
}

// The matter's card went away while its marker was not looked for: a retry waits for it to be laid again, asking for it
// alone, and the matter's step with its narration begins only then.
TEST(M220001027, ARetryWithoutTheMatterCardWaitsForIt) {
    Driver driver;
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    backToPlate(driver);
    pourAndStir(driver);
    const auto manager = driver.get<Manager_m220001027>("Manager");
    driver.tap("Btn_Retry");
    driver.wait(1);
    EXPECT_EQ(manager->current_phase, Phase_m220001027::Get_Matter);
    EXPECT_TRUE(driver.isVisible("MarkerPopup_1"));
    EXPECT_FALSE(driver.isVisible("Guide_Mass"));
    EXPECT_FALSE(manager->Sound->isPlaying());

    driver.marker("-");
    driver.marker("Matter");
    driver.wait(0.5f);
    EXPECT_EQ(manager->current_phase, Phase_m220001027::Matter_Quantity);
    EXPECT_FALSE(driver.isVisible("MarkerPopup_1"));
    EXPECT_TRUE(driver.isVisible("Guide_Mass"));
    EXPECT_EQ(manager->Sound->clip(), manager->NarrationMarker1);
}

namespace {

/// Slides the handle by that share of its track.
void slide(Driver& driver, const char* slider, float share) {
    const float track = driver.find(String(slider) + "/Handle Slide Area")->get<UiRect>()->rect().width;
    driver.stroke(String(slider) + "/Handle Slide Area/Handle", {Vec2(share * track, 0)});
}

void meltAll(Driver& driver) {
    driver.tap("Btn_Melt");
    EXPECT_TRUE(driver.find("SliderBlock")->active());
    driver.wait(3.5f);
}

}  // namespace

// The comparison opens on the marker guide: the bench with its labelled beakers comes with the marker, not under the
// guide's frame and words, and stays before the camera once the marker is lost.
TEST(M220001027, TheComparisonsBenchComesWithItsMarkerAndLeavesTheGuideClear) {
    Driver driver;
    driver.launch("m220001027");
    driver.tap("Btn_Compare");
    driver.untilScene("1");
    driver.wait(3);
    ASSERT_TRUE(driver.isVisible("MarkerHint/Frame") && driver.isVisible("MarkerHint/Hint"));
    for (const char* guide : {"MarkerHint/Frame", "MarkerHint/Hint"}) {
        if (driver.isVisible("Bench"))
            EXPECT_FALSE(Sight::screenArea(*driver.find(guide))->overlaps(*Sight::screenArea(*driver.find("Bench"))))
                << guide;
    }
    driver.marker("Beakers");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
    EXPECT_TRUE(driver.isVisible("Bench"));
    driver.marker("-");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Bench"));
    EXPECT_FALSE(driver.isVisible("MarkerHint"));
}

// Emptied into its beaker, each paper lies flat on the bench again, where its pile lay, and leaves the beaker's name
// whole: before, it stayed tipped in the air above the beaker, its edge running down through the name's words.
TEST(M220001027, TheEmptiedPapersLeaveTheBeakersNamesWhole) {
    Driver driver;
    toTheComparison(driver);
    meltAll(driver);
    for (int beaker = 0; beaker < 3; ++beaker) {
        const auto paper = Sight::screenArea(*driver.find(formatText("Paper_{0}", beaker)));
        const auto name = Sight::screenArea(driver.get<Text>(formatText("Name_{0}", beaker))->node());
        ASSERT_TRUE(paper && name) << beaker;
        EXPECT_FALSE(paper->overlaps(*name)) << driver.text(formatText("Name_{0}", beaker));
    }
}

namespace {

// Where on the screen a beaker's mouth lies: the box about its rim.
Rect mouthOnScreen(Driver& driver, const String& glass) {
    const Ref<Node> node = driver.find(glass);
    const Bounds bounds = node->get<MeshRenderer>()->localBounds();
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int step = 0; step < 24; ++step) {
        const float turn = float(step) * 2 * float(M_PI) / 24;
        const Vec3 rim = bounds.center + Vec3(std::cos(turn) * bounds.size.x / 2, bounds.size.y / 2,
                                              std::sin(turn) * bounds.size.z / 2);
        const Vec3 seen = Camera::main()->worldToScreen(node->toWorldPoint(rim));
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    return Rect::between(low, high);
}

}  // namespace

// In the comparison each beaker's name lies below it on the bench, clear of its mouth, and reads on each screen:
// before, the three names stood over the mouths and hid what the water held.
TEST(M220001027, TheBeakersNamesLieClearOfTheirMouths) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        toTheComparison(driver);
        for (int beaker = 0; beaker < 3; ++beaker) {
            const String name = formatText("Name_{0}", beaker);
            const Ref<Text> text = driver.get<Text>(name);
            ASSERT_TRUE(driver.isVisible(text->node())) << name;
            const auto plate = Sight::screenArea(*driver.find(name + "/Plate"));
            ASSERT_TRUE(plate) << name;
            EXPECT_FALSE(plate->overlaps(mouthOnScreen(driver, formatText("BeakerGlass_{0}", beaker))))
                << driver.text(name) << " over its beaker's mouth";
            EXPECT_GE(letterPixels(*text), 12) << driver.text(name);
        }
    });
}

TEST(M220001027, ThreeBeakersMeltAtEachStepLightTheirDotsAndTheLastStepOpensTheQuiz) {
    Driver driver;
    driver.launch("m220001027");
    driver.tap("Btn_Compare");
    driver.untilScene("1");
    driver.marker("Beakers");
    const auto manager = driver.get<Manager2_m220001027>("Manager2");
    EXPECT_TRUE(driver.isVisible("IntroGuide"));
    driver.wait(2);
    EXPECT_EQ(manager->current, Phase2_m220001027::Waiting);
    EXPECT_NEAR(driver.get<MatterPowder_m220001027>("Pile_0")->Value, 30, 0.5f);

    // Step 0, 20 ℃ and 30 g: only copper sulphate leaves a rest, which stays after the stirring.
    meltAll(driver);
    EXPECT_EQ(driver.get<RawImage>("Result_0")->texture, driver.get<RawImage>("Result_1")->texture);
    EXPECT_NE(driver.get<RawImage>("Result_0")->texture, driver.get<RawImage>("Result_2")->texture);
    EXPECT_TRUE(driver.isVisible("Result_2"));
    EXPECT_TRUE(driver.isVisible("RestMound_2"));
    EXPECT_NEAR(driver.find("Rest_2")->localScale().x, GetScale(9.f), 1e-4f);
    EXPECT_FALSE(driver.find("SliderBlock")->active());
    EXPECT_TRUE(driver.isVisible("Btn_ShowGraph"));
    EXPECT_TRUE(driver.find("Dot_0_1")->active());
    EXPECT_FALSE(driver.find("Dot_1_1")->active());

    // Moving one slider moves the other; the piles grow to the next mass before the melt comes back.
    slide(driver, "TempSlider", 0.5f);
    EXPECT_EQ(Log::count("SetTemperature 1"), 1);
    EXPECT_NEAR(driver.get<Slider>("MassSlider")->value(), 0.5f, 1e-4f);
    EXPECT_FALSE(driver.isVisible("Btn_Melt"));
    driver.wait(2.2f);
    EXPECT_TRUE(driver.isVisible("Btn_Melt"));
    meltAll(driver);

    // Two steps melted: the graph shows their dots and no quiz.
    driver.tap("Btn_ShowGraph");
    driver.tap("Entry_1");
    EXPECT_TRUE(driver.find("Over_1")->active());
    EXPECT_FALSE(driver.isVisible("QuizPopup"));
    EXPECT_TRUE(driver.isVisible("Dot_1_1"));
    driver.tap("Btn_HideGraph");

    slide(driver, "MassSlider", 0.5f);
    EXPECT_EQ(Log::count("SetMass 2"), 1);
    driver.wait(2.7f);
    meltAll(driver);
    EXPECT_TRUE(driver.isVisible("Btn_CompleteGraph"));
    driver.tap("Btn_CompleteGraph");
    for (int line = 1; line <= 4; ++line) driver.tap("Btn_Line");
    EXPECT_TRUE(driver.find("Line_0")->active() && driver.find("Line_1")->active() && driver.find("Line_2")->active());

    // The quiz: the touched matter is the answer.
    driver.tap("Entry_0");
    EXPECT_TRUE(driver.isVisible("Question_0"));
    driver.tap("Btn_Answer_2");
    EXPECT_TRUE(driver.isVisible("Wrong"));
    for (int matter = 0; matter < 3; ++matter) {
        driver.tap(formatText("Entry_{0}", matter));
        driver.tap(formatText("Btn_Answer_{0}", matter));
        EXPECT_TRUE(driver.isVisible(formatText("Mark_{0}", matter)));
    }
    driver.wait(4.9f);
    EXPECT_FALSE(driver.isVisible("LastGuide"));
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("LastGuide"));
    driver.tap("확인");

    // From the start again: the emptied piles grow back to the step's mass.
    driver.tap("Btn_Prev");
    driver.wait(3);
    EXPECT_EQ(manager->current, Phase2_m220001027::Waiting);
    EXPECT_TRUE(driver.isVisible("Btn_Melt"));
    EXPECT_FALSE(driver.find("SliderBlock")->active());

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220001027, TheComparisonComesBackFromSettingWhenThePilesAlreadyHoldTheMass) {
    Driver driver;
    toTheComparison(driver);
    const auto manager = driver.get<Manager2_m220001027>("Manager2");
    ASSERT_EQ(manager->current, Phase2_m220001027::Waiting);

    // The intro again while every pile stands at the step's 30 g: nothing moves, and nothing is awaited.
    for (const char* pile : {"Pile_0", "Pile_1", "Pile_2"})
        driver.get<MatterPowder_m220001027>(pile)->SetMass(30, true);
    manager->Intro();
    driver.step();
    EXPECT_EQ(manager->current, Phase2_m220001027::Waiting);
    EXPECT_TRUE(driver.isVisible("Btn_Melt"));
    EXPECT_FALSE(driver.find("SliderBlock")->active());
}

// As the comparison opens, its first guide picture stands clear of the frame that asks for the beakers' marker, on a
// small phone and on a wide screen.
TEST(M220001027, TheComparisonsFirstGuideKeepsClearOfTheMarkersFrame) {
    onEachScreen({{1024, 600}, {1334, 750}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m220001027");
        driver.tap("Btn_Compare");
        driver.untilScene("1");
        driver.until("IntroGuide");
        ASSERT_TRUE(driver.isVisible("MarkerHint/Frame"));
        EXPECT_FALSE(Sight::screenArea(*driver.find("IntroGuide"))
                         ->overlaps(*Sight::screenArea(*driver.find("MarkerHint/Frame"))));
    });
}

/// The pictures with words, the matter's card, the graph's name, the comparison's guide, its results and the button of
/// its curves, keep their shape where they are shown, their words neither squashed nor stretched.
TEST(M220001027, ThePicturesWithWordsKeepTheirShape) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    const auto expectReads = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(driver.isVisible(name));
        const Shared<Texture> picture = driver.get<RawImage>(name)->texture;
        const Rect shown = *Sight::screenArea(*driver.find(name));
        const Vec2 drawn = picture->paintedSize();
        const float squeeze = (shown.width / drawn.x) / (shown.height / drawn.y);
        EXPECT_NEAR(squeeze, 1, 0.1f) << "as wide for its height as it was painted";
    };
    toTheHotPlate(driver);
    fetchMatter(driver, 1.5f);
    driver.tap("Btn_MatterRight");
    driver.wait(1);
    expectReads("MatterName");
    stepTo(driver, "MassStepper", 5, 0.4f);
    backToPlate(driver);
    pourAndStir(driver);
    driver.tap("Btn_Graph");
    expectReads("GraphName");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");

    driver.launch("m220001027");
    driver.tap("Btn_Compare");
    driver.untilScene("1");
    driver.until("IntroGuide");
    expectReads("IntroGuidePicture");
    driver.marker("Beakers");
    driver.wait(2);
    meltAll(driver);
    for (const char* result : {"Result_0", "Result_1", "Result_2"}) expectReads(result);
    // And the button of the curves, once all three temperatures are melted.
    slide(driver, "TempSlider", 0.5f);
    driver.wait(2.2f);
    meltAll(driver);
    slide(driver, "MassSlider", 0.5f);
    driver.wait(2.7f);
    meltAll(driver);
    driver.tap("Btn_CompleteGraph");
    expectReads("LineBtnPicture");
}

/// On a small tablet the graphs' titles, their scales and their curves' names read.
TEST(M220001027, TheGraphsWordsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    toTheHotPlate(driver);
    // Sodium chloride at 20 ℃ dissolves 35 g: the 10 g first proposed and five steps of 5 g.
    fetchMatter(driver, 1.5f);
    driver.tap("Btn_MatterRight");
    driver.wait(1);
    stepTo(driver, "MassStepper", 5, 0.4f);
    backToPlate(driver);
    pourAndStir(driver);
    ASSERT_TRUE(driver.isVisible("Result_Exact"));
    driver.tap("Btn_Graph");
    driver.tap("Btn_ShowLine");
    ASSERT_TRUE(driver.isVisible("Curves"));
    List<String> texts = {"GraphTitle", "CurveName_0", "CurveName_1"};
    for (const char* mass : {"Mass_0", "Mass_40", "Mass_80", "Mass_120", "Mass_160"}) texts.add(mass);
    for (const char* tick : {"Tick_20", "Tick_40", "Tick_60", "Tick_80"}) texts.add(tick);
    for (const String& text : texts) EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;

    // The comparison's graph, once one step has melted.
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
    toTheComparison(driver);
    meltAll(driver);
    driver.tap("Btn_ShowGraph");
    for (const char* text : {"GraphPanel/GraphTitle", "GraphPanel/Plot/Mass_0", "GraphPanel/Plot/Mass_40",
                             "GraphPanel/Plot/Mass_80", "GraphPanel/Plot/Mass_120", "GraphPanel/Plot/Tick_20"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
}

/// Under the comparison's graph the three matters' buttons read alike, where the longest name was shrunk to fit
/// between its button's wide margins, its letters smaller than its neighbours'.
TEST(M220001027, TheComparisonsMatterButtonsReadAlike) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        toTheComparison(driver);
        meltAll(driver);
        driver.tap("Btn_ShowGraph");
        const float longest = letterPixels(*driver.get<Text>("Entry_0/Text"));
        for (const char* entry : {"Entry_1/Text", "Entry_2/Text"})
            EXPECT_NEAR(longest, letterPixels(*driver.get<Text>(entry)), 1) << driver.text(entry);
    });
}

/// The stepper's arrows and the matter's arrows read at their own size on a small tablet, not squeezed to a dot by
/// the padding of a wide button.
TEST(M220001027, TheArrowsOfTheSteppersReadOnASmallTablet) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int height) {
        toTheHotPlate(driver);
        const float least = 12.0f * height / 600;
        const auto readable = [&](const char* button) {
            const Ref<Text> arrow = driver.get<Text>(String(button) + "/Text");
            EXPECT_GE(letterPixels(*arrow), least) << button;
        };
        readable("TemperatureStepper/Btn_Down");
        readable("TemperatureStepper/Btn_Up");
        fetchMatter(driver, 1.5f);
        readable("Btn_MatterLeft");
        readable("Btn_MatterRight");
        readable("MassStepper/Btn_Down");
        readable("MassStepper/Btn_Up");
    });
}

// The beakers are open at the top, on the hot plate and in the comparison: seen from above, the water shows through
// each mouth, where a milky lid lay over it.
TEST(M220001027, TheBeakersAreOpenAtTheTop) {
    Driver driver;
    driver.launch("m220001027");
    driver.tap("시작하기");
    driver.marker("HotPlate");
    driver.wait(0.5f);
    expectOpenAtTheTop(driver, "Beaker");
    toTheComparison(driver);
    for (const char* glass : {"BeakerGlass_0", "BeakerGlass_1", "BeakerGlass_2"}) expectOpenAtTheTop(driver, glass);
}

}  // namespace vq::app::m220001027
