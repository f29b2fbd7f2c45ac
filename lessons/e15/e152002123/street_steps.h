/*
 * Gives each step of the street part a method of its own, so that scene buttons and animation
 * events can call it by name. Most of the methods just hand their own name to step(), which looks
 * up what to do. The start, the ending and the three Check methods have bodies of their own, since
 * they branch or drive the animator directly.
 */
#pragma once

#include "engine/engine.h"
#include "frameworks/panel_kit/panels.h"

namespace vq::app::e152002123 {

// Declared here and included in the .cpp file, because the two controllers refer to each other.
class MainController;
struct StreetStep;

/// The street part and the ending: narrated panels, questions answered by picking choices, and the street's
/// animations. What each step does is a row of the street's step table.
class S01_Controller : public Component {
public:
    // Supplies the effect sounds and the street animator, so answers and animations need it set.
    Ref<MainController> main;
    Ref<panel_kit::ChildController> popUp;
    // Cleared by N05, N10 and N15, raised by the rows marked as counting, and compared with 2 by
    // the Check methods.
    int count = 0;  // right picks in the current two-answer question
    // Groups whose direct children are the answer buttons.
    List<Ref<Node>> Choices;
    Ref<AudioSource> s01_AS;
    // Indices 0 to 17 are in use, so the list needs at least 18 clips. Clip 3 serves three
    // different wrong answers.
    List<Shared<AudioClip>> narrations;

    void N00_Start();
    void A00_ani1() { step("A00_ani1"); }
    void N01_Step1_1() { step("N01_Step1_1"); }
    void N02_Step1_1_Choices() { step("N02_Step1_1_Choices"); }
    // The button passed in is the answer that was picked; step() disables it.
    void N03_Step1_1_Wrong(Ref<Button> button) { step("N03_Step1_1_Wrong", button); }
    // Takes no button, so this answer stays enabled.
    void N04_Step1_1_Right() { step("N04_Step1_1_Right"); }
    void A01_s01_fance() { step("A01_s01_fance"); }
    void A02_s01_ani2() { step("A02_s01_ani2"); }
    void N05_Step1_2() { step("N05_Step1_2"); }
    void N06_Step1_2_Choices() { step("N06_Step1_2_Choices"); }
    void N07_Step1_2_Wrong(Ref<Button> button) { step("N07_Step1_2_Wrong", button); }
    void N08_Step1_2_Right(Ref<Button> button) { step("N08_Step1_2_Right", button); }
    void N09_Step1_2_Right(Ref<Button> button) { step("N09_Step1_2_Right", button); }
    void A03_s01_yellowZone() { step("A03_s01_yellowZone"); }
    void A04_s01_yellowPole() { step("A04_s01_yellowPole"); }
    // Decides by count whether the question goes on, so it must run after the pick has been
    // counted.
    void Check_Step1_2();
    void A10_s01_GreenLight() { step("A10_s01_GreenLight"); }
    void A09_s01_ani3() { step("A09_s01_ani3"); }
    void N25_Step1_Help() { step("N25_Step1_Help"); }
    void N26_Step1_Help_Choices() { step("N26_Step1_Help_Choices"); }
    void N27_Step1_Help_Wrong(Ref<Button> button) { step("N27_Step1_Help_Wrong", button); }
    void N28_Step1_Help_Right(Ref<Button> button) { step("N28_Step1_Help_Right", button); }
    void A11_s01_YellowBlock() { step("A11_s01_YellowBlock"); }
    void N09_1_GreenLight() { step("N09_1_GreenLight"); }
    void N10_Step1_3() { step("N10_Step1_3"); }
    void N11_Step1_3_Choices() { step("N11_Step1_3_Choices"); }
    void N12_Step1_3_Wrong(Ref<Button> button) { step("N12_Step1_3_Wrong", button); }
    // Despite the 1_2 in their names, this step and N14 show panels of question 1_3 and count
    // towards Check_Step1_3.
    void N13_Step1_2_Right(Ref<Button> button) { step("N13_Step1_2_Right", button); }
    void N14_Step1_2_Right(Ref<Button> button) { step("N14_Step1_2_Right", button); }
    void A05_s01_bump() { step("A05_s01_bump"); }
    void A06_s01_road_marking() { step("A06_s01_road_marking"); }
    void Check_Step1_3();
    void N15_Step1_4() { step("N15_Step1_4"); }
    void N16_Step1_4_Choices() { step("N16_Step1_4_Choices"); }
    void N17_Step1_4_Wrong(Ref<Button> button) { step("N17_Step1_4_Wrong", button); }
    void N18_Step1_4_Wrong(Ref<Button> button) { step("N18_Step1_4_Wrong", button); }
    void N19_Step1_4_Right(Ref<Button> button) { step("N19_Step1_4_Right", button); }
    void N20_Step1_4_Right(Ref<Button> button) { step("N20_Step1_4_Right", button); }
    void A07_s01_sigh2() { step("A07_s01_sigh2"); }
    void A08_s01_sigh3() { step("A08_s01_sigh3"); }
    // With both answers found it plays an animator state directly instead of calling another step.
    void Check_Step1_4();
    void N21_To_ClassRoom() { step("N21_To_ClassRoom"); }
    void N22_Ending();
    void N23_EndPopup() { step("N23_EndPopup"); }
    void N24_Restart() { step("N24_Restart"); }

    void Reset_Choices();
    void Play_Sound(Shared<AudioClip> clip);

private:
    // The default empty button is for steps that are not an answer.
    void step(StringView operation, Ref<Button> button = {});
    void select(StringView panel);
    void playState(StringView state);

    // A step from the table has its name in three places that must agree: its method above, its
    // row and this list.
    VQ_EXPOSE(S01_Controller, main, popUp, Choices, s01_AS, narrations, N00_Start, A00_ani1, N01_Step1_1,
              N02_Step1_1_Choices, N03_Step1_1_Wrong, N04_Step1_1_Right, A01_s01_fance, A02_s01_ani2, N05_Step1_2,
              N06_Step1_2_Choices, N07_Step1_2_Wrong, N08_Step1_2_Right, N09_Step1_2_Right, A03_s01_yellowZone,
              A04_s01_yellowPole, Check_Step1_2, A10_s01_GreenLight, A09_s01_ani3, N25_Step1_Help,
              N26_Step1_Help_Choices, N27_Step1_Help_Wrong, N28_Step1_Help_Right, A11_s01_YellowBlock, N09_1_GreenLight,
              N10_Step1_3, N11_Step1_3_Choices, N12_Step1_3_Wrong, N13_Step1_2_Right, N14_Step1_2_Right, A05_s01_bump,
              A06_s01_road_marking, Check_Step1_3, N15_Step1_4, N16_Step1_4_Choices, N17_Step1_4_Wrong,
              N18_Step1_4_Wrong, N19_Step1_4_Right, N20_Step1_4_Right, A07_s01_sigh2, A08_s01_sigh3, Check_Step1_4,
              N21_To_ClassRoom, N22_Ending, N23_EndPopup, N24_Restart, Reset_Choices, Play_Sound)
};

}  // namespace vq::app::e152002123
