/*
 * Drives the lesson's second step and its twinkle through a small scene and checks what they do as
 * time passes. The fixture builds the bus, two audio players and the interface, wires a step and
 * its view to them and starts the step. A listener writes down the step's bus messages in order,
 * and two tests compare that record and the state of the interface after calls and waits. The last
 * test needs no step: it reads a plate's material while the twinkle runs and after it stops.
 */
#include <gtest/gtest.h>

#include "lessons/m22/m222001062/effects.h"
#include "tools/drive/driver.h"

namespace vq::app::m222001062 {

/// Hears the bus, with the phase value of each start.
class StepListener : public Frax_Controller {
public:
    List<String> heard;

    // A start whose data is exactly one float is written with that number, so 2.0 becomes
    // "step2_phaseStart 2". Other messages with the step's prefix are written bare, and the
    // remaining bus traffic is dropped.
    void Func_Notificaiotn(const String& message, Ref<Object>, const MessageData& data) override {
        if (message == "step2_phaseStart" && data.size() == 1 && std::get_if<float>(&data[0])) {
            heard.add(formatText("{0} {1}", message, int(std::get<float>(data[0]))));
        } else if (message.starts_with("step2_")) {
            heard.add(message);
        }
    }

    VQ_EXPOSE(StepListener)
};

namespace {

class M222001062Frame : public testing::Test {
protected:
    Driver driver;

    // Returns a step that has just been started with the chosen phase. The node stays inactive
    // while the references are filled in and goes active before Func_StepStart, so that call meets
    // a wired step.
    Ref<m222001062_Step2> start(SELECT_STEP2_PHASE chosen) {
        driver.scene(R"(
- assets: {Frax_AudioClipData: {Clips: {}}}
- Bus: {use: message_bus/application}
- Sound: {use: message_bus/audio_player, kind: Sound, Frax_AudioPlayer: {audioClipData: Clips}}
- Music: {use: message_bus/audio_player, kind: Background, Frax_AudioPlayer: {audioClipData: Clips}}
- UI:
    use: theme/canvas
    children:
      - Bar: {}
      - Loading: {active: false}
      - Btn_Next: {use: theme/button, text: 다음}
      - Popup: {CanvasGroup: {}}
)",
                     {"message_bus"});
        listener = Node::create("Listener")->add<StepListener>();
        const Ref<Node> node = Node::create("Step");
        node->setActive(false);
        const auto step = node->add<m222001062_Step2>();
        const auto view = node->add<m222001062_Step2View>();
        step->contentData = make<m222001062_ContentData>();
        step->contentData->selectStep2Phase = chosen;
        step->stepView = view;
        step->soundAudioPlayer = driver.get<Frax_AudioPlayer>("Sound");
        step->backgroundAudioPlayer = driver.get<Frax_AudioPlayer>("Music");
        step->step2PhaseOrderList = {SELECT_STEP2_PHASE::DistributionOfHydrosphere,
                                     SELECT_STEP2_PHASE::CirculationOfHydrosphere, SELECT_STEP2_PHASE::UseFreshwater};
        view->stepController = step;
        view->stepPhaseSelectUI = driver.find("Bar");
        view->loadingTextObject = driver.find("Loading");
        view->nextPhaseButton = driver.get<Button>("Btn_Next");
        view->stepEndPopupCanvasGroup = driver.get<CanvasGroup>("Popup");
        node->setActive(true);
        step->Func_StepStart();
        return step;
    }

    Ref<StepListener> listener;
    List<String>& heard() { return listener->heard; }
};

// The order list holds three phases, so the indexes run from 0 to 2 while the start messages carry
// the phase values 1 to 3.
TEST_F(M222001062Frame, StartsTheChosenActivityAndStopsAllBeforeEachStart) {
    const auto step = start(SELECT_STEP2_PHASE::CirculationOfHydrosphere);
    driver.wait(1.1f);
    EXPECT_EQ(heard(), (List<String>{"step2_phaseStop", "step2_phaseStart 2"}));
    EXPECT_TRUE(driver.find("Bar")->activeInHierarchy());

    heard().clear();
    step->Func_NextPhase();
    EXPECT_EQ(heard(), (List<String>{"step2_phaseStop", "step2_phaseStop", "step2_phaseStart 3"}));

    heard().clear();
    step->Func_NextPhase();  // past the last one: it only stops
    // Index 3 lies past the list of three: it adds no message, and phaseIndex stays at 2.
    step->Func_SelectPhaseFromIndex(3);
    EXPECT_EQ(heard(), List<String>{"step2_phaseStop"});
    EXPECT_EQ(step->phaseIndex, 2);

    step->Func_SelectPhaseFromIndex(0);
    EXPECT_EQ(heard().last(), "step2_phaseStart 1");
    EXPECT_EQ(step->contentData->selectStep2Phase, SELECT_STEP2_PHASE::DistributionOfHydrosphere);
}

TEST_F(M222001062Frame, AnEndShowsThePopupAndANowPhaseEndTheNextButton) {
    start(SELECT_STEP2_PHASE::None);
    driver.wait(1.1f);
    EXPECT_EQ(heard().last(), "step2_phaseStart 1") << "no choice starts the first";
    EXPECT_FALSE(driver.find("Btn_Next")->activeInHierarchy());
    const auto bus = driver.get<message_bus::Frax_Application>();
    bus->Func_Notify("step2_nowPhaseEnd");
    EXPECT_TRUE(driver.find("Btn_Next")->activeInHierarchy());
    bus->Func_Notify("step2_end");
    EXPECT_FALSE(driver.find("Btn_Next")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Bar")->activeInHierarchy());
    const auto popup = driver.get<CanvasGroup>("Popup");
    EXPECT_FALSE(popup->interactable) << "only once it has faded in";
    driver.wait(0.6f);
    EXPECT_TRUE(popup->interactable);
    EXPECT_EQ(popup->alpha(), 1);
}

TEST_F(M222001062Frame, ATwinkleSwingsOneWayPerHalfCycleAndItsStopRestoresTheColour) {
    driver.scene("- Plate: {shape: cube, color: \"#000000\"}");
    const Ref<Node> plate = driver.find("Plate");
    plate->setActive(false);
    const auto twinkle = plate->add<m222001062_TwinkleObject>();
    twinkle->meshRenderer = plate->get<Renderer>();
    plate->setActive(true);
    // This step lets start() save the plate's black as the start colour, which the stop has to
    // bring back.
    driver.step();
    const Shared<Material> material = plate->get<Renderer>()->material();
    twinkle->Func_StartTwinkle();
    // A half-cycle lasts 1 second from black to white, so 0.5 s gives about 0.5. The later waits
    // add up to 1.05 s, close to the white turn, and to 1.55 s, about 0.45 on the way back.
    driver.wait(0.5f);
    EXPECT_NEAR(material->color().r, 0.5f, 0.05f);
    driver.wait(0.55f);
    EXPECT_GT(material->color().r, 0.95f);
    driver.wait(0.5f);
    EXPECT_LT(material->color().r, 0.6f) << "and back";
    twinkle->Func_StopTwinkle();
    EXPECT_EQ(material->color(), Color(0, 0, 0, 1));
    // A further wait shows that the stopped routine no longer writes to the colour.
    driver.wait(0.3f);
    EXPECT_EQ(material->color(), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace vq::app::m222001062
