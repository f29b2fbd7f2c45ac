/*
 * Holds the components of a lesson that follows food through the body. Manager2_m220001034 keeps
 * the state and the scene references, and its public methods are the handlers for buttons, timers
 * and animation events. The mouth, stomach and duodenum components keep no state and call it
 * through its static Instance, so it has to have started before their events arrive.
 * Manager_m220001034 is a separate, simpler stepper that runs event lists, and the video and
 * activity components work on their own references alone.
 */
#pragma once

#include "frameworks/marker_kit/basics.h"
#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/sound/audio_pool.h"

namespace vq::app::m220001034 {

using namespace marker_kit;

/// A video screen that prepares its clip turned away, so that its first frames are never seen.
class Video_m220001034 : public Component {
public:
    Ref<vq::VideoPlayer> VideoPlayer;
    Ref<MeshRenderer> VideoRenderer;
    Ref<C_Event_Runner_k> VideoPreparedEvent;  ///< optional

    // Both start a coroutine and return no result; VideoPreparedEvent reports the end of the
    // preparation. PlayAfterWaiting does not prepare the clip itself, so something, such as
    // Prepare, has to do that or it goes on waiting.
    void Prepare() { run(prepare()); }
    void PlayAfterWaiting() { run(waitAndPlay()); }
    void Play();
    void Stop();

private:
    Routine prepare();
    Routine waitAndPlay();

    VQ_EXPOSE(Video_m220001034, VideoPlayer, VideoRenderer, VideoPreparedEvent, Prepare, PlayAfterWaiting, Play, Stop)
};

/// Leads the food through the digestive organs in seven steps: each step shows its organ, its buttons and labels, and
/// a place popup that marks where in the body the food is.
class Manager2_m220001034 : public Component {
public:
    // A further step needs more than a higher count: an entry in placeButtonOf, a case in FadeEnd
    // and, if it has a popup, in FinishPlacePopupTime, and a wider range in DirectGo.
    static constexpr int stepCount = 7;
    // The relays find the journey here. start fills it, and a second manager that starts while it
    // is set does not replace the first.
    static inline Ref<Manager2_m220001034> Instance;

    // It is -1 until First or DirectGo sets it, and then the running step, counted from 0.
    int current_step = -1;
    // Index into Places, which differs from the step: steps 0 and 1 use place 0, step 2 uses place
    // 1 and step 6 place 5.
    int current_place = 0;
    // Goes together with Audios into playInPool and stopPool, so the two belong to one pool.
    int current_audio = 0;
    // Set when the activity of step 4 ends; CanNext_04 depends on it.
    bool finished_04 = false;
    // True once the popup of step 5 has run out; the delayed ShowGlassesButton_05 does nothing
    // without it.
    bool intro_05 = false;
    // Set when the close-up opens, not when its video ends, and cleared when the close-up is
    // closed.
    bool video_played_05 = false;

    AudioSources Audios;
    // Separate from Audios, so the ambient sound plays on when a button calls StopSoundAll to cut
    // off a voice.
    Ref<AudioSource> AmbientSound;
    // Places is indexed by place and UIGroups by step; ShowPlace and ShowGroup leave at most one
    // entry of each active.
    Nodes Places, UIGroups;
    Ref<Node> Fade, Block, Block2;
    Ref<Node> PlacePopup, PlacePopupBlock;
    Ref<RawImage> PlacePopupTexture;
    List<Shared<Texture>> PlacePopupTextures;
    // The presses go by placeButtonOf, whose results run from 0 to 4, whereas the blinks go by
    // step, up to 6.
    Nodes PlacePopupBlinks, PopupButtonPresses;
    List<Ref<Selectable>>
        PopupButtonColliders;  ///< the place buttons, not pressable while the popup only shows the way
    // Its time is set anew for each timed popup, so a time given in the scene is replaced.
    Ref<Event_Runner_Time_O> PlacePopupTime;
    Ref<Node> FirstButton, StartPopup;
    Ref<Animator> MoveAni;
    Ref<Node> FoodButton_00, Add_01;
    Ref<Animator> PlaceAni_00;
    Ref<Node> CharButton_01, CharButton_01_Press, NextButton_01;
    // Reads 녹말 (starch) until the mouth's activity ends, then 엿당 (maltose).
    Ref<Text> Nutrient_Name_01;
    Ref<Node> NextButton_02, GlassesButton_02, GlassesGroup_02;
    Ref<Animator> PlaceAni_02;
    Ref<Node> CharButton_03, CharButton_03_Press, NextButton_03, GlassesButton_03, GlassesGroup_03;
    Ref<Node> Text_03_01, Text_03_02, Text_03_03, Text_03_04;
    Ref<Animator> PlaceAni_03;
    Ref<Node> CharButton_04, CharButton_04_Press, NextButton_04;
    Ref<Text> Text_04_01, Text_04_02, Text_04_03, Text_04_05;
    // A node, not a Text like its neighbours: its wording is not changed here, it is just shown or
    // hidden.
    Ref<Node> Text_04_04;
    Ref<Animator> PlaceAni_04_01, PlaceAni_04_02;
    Ref<Node> Character_04_01, Character_04_02, Character_04_03;
    // GlassesFrame_05 and Particles_05 go on and off with the close-up, while GlassesGroup_05 is
    // on from the start of the step until Go hides it.
    Ref<Node> NextButton_05, GlassesButton_05, CloseGlassesButton_05, GlassesGroup_05, GlassesFrame_05, Particles_05,
        UIGroup_05;
    Ref<Animator> PlaceAni_05;
    Ref<Video_m220001034> Video_05;  ///< the close-up's video screen; the scene's events drive it
    Ref<Node> GlassesButton_06, GlassesGroup_06;
    Ref<Animator> PlaceAni_06;
    Shared<AudioClip> Effect_00, Effect_02, CharEffect_01, CharEffect_03, CharEffect_04_01, CharEffect_04_02,
        CharEffect_04_03;
    Shared<AudioClip> Voice_00, Voice_01, Voice_02, Voice_03, Voice_04, Voice_05_01, Voice_05_02, Voice_06;
    Shared<AudioClip> Ambient_02, Ambient_03_01, Ambient_03_02, Ambient_04, Ambient_05, Ambient_06;

    void PlaySound(Shared<AudioClip> clip) { playInPool(Audios, current_audio, clip); }
    void StopSoundAll() { stopPool(Audios, current_audio); }
    void PlayAmbientSound(Shared<AudioClip> clip);
    void StopAmbientSound();

    // First and DirectGo are the ways into the journey. Both clear the flags of a former visit
    // before they set the step.
    void First();
    void DirectGo(int step);
    // Has to be called once the fade that Go replays is over; until then the blocks stay up and
    // the new step is not set up. Without a fade Go calls it itself.
    void FadeEnd();
    void FinishPlacePopupTime();
    void ShowPlacePopup(bool timed);
    // Also makes the place buttons pressable again, which ClearPlacePopup had switched off.
    void ClosePlacePopup();
    void Move();

    void ClickFoodButton_00();
    // Step 1 goes on in the place of step 0, so it is entered without a fade.
    void FinishIntro_01() { Next(false); }
    void ClickCharButton_01();
    void CharCutAni_01() { PlaySound(CharEffect_01); }
    void FinishActivity_01();
    void ClickNext_01();
    void ClickGlassesButton_02();
    void ClickNext_02();
    void FinishIntro_03();
    void ClickCharButton_03();
    void CharCutAni_03() { PlaySound(CharEffect_03); }
    void FinishActivity_03();
    void ClickNext_03();
    void ClickGlassesButton_03() { openGlasses(GlassesButton_03, GlassesGroup_03, true); }
    void ClickCloseGlassesButton_03() { openGlasses(GlassesButton_03, GlassesGroup_03, false); }
    void PlaceAni_04();
    void ClickCharButton_04();
    void CharCutAni_04_01() { PlaySound(CharEffect_04_01); }
    void CharCutAni_04_02() { PlaySound(CharEffect_04_02); }
    void CharCutAni_04_03() { PlaySound(CharEffect_04_03); }
    void Disassemble01();
    void Disassemble02();
    void Disassemble03();
    void Disassemble04_Add01();
    void Disassemble04_Add02();
    void FinishActivity_04();
    void CanNext_04();
    void ClickNext_04();
    void ShowGlassesButton_05();
    void ClickGlassesButton_05();
    void CanNext_05();
    void ClickCloseGlassesButton_05();
    void ClickNext_05();
    void ClickGlassesButton_06() { openGlasses(GlassesButton_06, GlassesGroup_06, true); }
    void ClickCloseGlassesButton_06() { openGlasses(GlassesButton_06, GlassesGroup_06, false); }

    // These put a button back to its unpressed look. They serve both the start of an activity and
    // its end, so that it can be run again.
    void ResetCharButton_01() { resetCharButton(CharButton_01, CharButton_01_Press); }
    void ResetCharButton_03() { resetCharButton(CharButton_03, CharButton_03_Press); }
    void ResetCharButton_04() { resetCharButton(CharButton_04, CharButton_04_Press); }

    /// The pressed place button of each step.
    static int placeButtonOf(int step);

private:
    void start() override {
        if (!Instance) Instance = this;
    }
    // Leaves current_step alone; First and DirectGo set it between Init and Go.
    void Init();
    void Next(bool withFade);
    void Go(bool withFade);
    void ClearPlacePopup();
    void ShowPlace(int place);
    void ShowGroup(int step);
    void enablePlaceButtons(bool enabled);
    void openGlasses(const Ref<Node>& button, const Ref<Node>& group, bool open);
    void resetCharButton(const Ref<Node>& button, const Ref<Node>& press);
    static void setText(const Ref<Text>& label, const char* text);

    // The members are listed by name, so one that is renamed or removed above has to be changed
    // here as well.
    VQ_EXPOSE(Manager2_m220001034, current_step, current_place, current_audio, finished_04, intro_05, video_played_05,
              Audios, AmbientSound, Places, UIGroups, Fade, Block, Block2, PlacePopup, PlacePopupBlock,
              PlacePopupTexture, PlacePopupTextures, PlacePopupBlinks, PopupButtonPresses, PopupButtonColliders,
              PlacePopupTime, FirstButton, StartPopup, MoveAni, FoodButton_00, Add_01, PlaceAni_00, CharButton_01,
              CharButton_01_Press, NextButton_01, Nutrient_Name_01, NextButton_02, GlassesButton_02, GlassesGroup_02,
              PlaceAni_02, CharButton_03, CharButton_03_Press, NextButton_03, GlassesButton_03, GlassesGroup_03,
              Text_03_01, Text_03_02, Text_03_03, Text_03_04, PlaceAni_03, CharButton_04, CharButton_04_Press,
              NextButton_04, Text_04_01, Text_04_02, Text_04_03, Text_04_04, Text_04_05, PlaceAni_04_01, PlaceAni_04_02,
              Character_04_01, Character_04_02, Character_04_03, NextButton_05, GlassesButton_05, CloseGlassesButton_05,
              GlassesGroup_05, GlassesFrame_05, Particles_05, UIGroup_05, PlaceAni_05, Video_05, GlassesButton_06,
              GlassesGroup_06, PlaceAni_06, Effect_00, Effect_02, CharEffect_01, CharEffect_03, CharEffect_04_01,
              CharEffect_04_02, CharEffect_04_03, Voice_00, Voice_01, Voice_02, Voice_03, Voice_04, Voice_05_01,
              Voice_05_02, Voice_06, Ambient_02, Ambient_03_01, Ambient_03_02, Ambient_04, Ambient_05, Ambient_06,
              PlaySound, StopSoundAll, PlayAmbientSound, StopAmbientSound, First, DirectGo, FadeEnd,
              FinishPlacePopupTime, ShowPlacePopup, ClosePlacePopup, Move, ClickFoodButton_00, FinishIntro_01,
              ClickCharButton_01, CharCutAni_01, FinishActivity_01, ClickNext_01, ClickGlassesButton_02, ClickNext_02,
              FinishIntro_03, ClickCharButton_03, CharCutAni_03, FinishActivity_03, ClickNext_03, ClickGlassesButton_03,
              ClickCloseGlassesButton_03, PlaceAni_04, ClickCharButton_04, CharCutAni_04_01, CharCutAni_04_02,
              CharCutAni_04_03, Disassemble01, Disassemble02, Disassemble03, Disassemble04_Add01, Disassemble04_Add02,
              FinishActivity_04, CanNext_04, ClickNext_04, ShowGlassesButton_05, ClickGlassesButton_05, CanNext_05,
              ClickCloseGlassesButton_05, ClickNext_05, ClickGlassesButton_06, ClickCloseGlassesButton_06,
              ResetCharButton_01, ResetCharButton_03, ResetCharButton_04)
};

/// Forwards the mouth's animation events to the journey.
class Mouth_m220001034 : public Component {
public:
    // Has to fire once for each intro: it leads to Next, which adds one to the step without
    // checking it, so a second call would go on from step 1 to step 2.
    void FinishIntro();
    void StartCharAni();
    void FinishActivity1();

    VQ_EXPOSE(Mouth_m220001034, FinishIntro, StartCharAni, FinishActivity1)
};

/// Forwards the stomach's animation events to the journey.
class Stomach_m220001034 : public Component {
public:
    void StartCharAni();
    void FinishActivity();

    VQ_EXPOSE(Stomach_m220001034, StartCharAni, FinishActivity)
};

/// Forwards the duodenum's animation events to the journey.
class Duodenum_m220001034 : public Component {
public:
    void Watery();
    void StartCharAni01();
    void StartCharAni02();
    void StartCharAni03();
    // The number picks the label that changes: 01 the maltose, 02 the protein, 03 the fat.
    void Disassemble01();
    void Disassemble02();
    void Disassemble03();
    void Dissemble02_1();
    void FinishActivity();

    VQ_EXPOSE(Duodenum_m220001034, Watery, StartCharAni01, StartCharAni02, StartCharAni03, Disassemble01, Disassemble02,
              Disassemble03, Dissemble02_1, FinishActivity)
};

/// Forwards the events of the starch's further breakdown in the duodenum to the journey.
class Duodenum_Add_m220001034 : public Component {
public:
    // Both change the one label Text_04_05, first to 엿당 and then to 포도당, so 01 has to come before
    // 02.
    void Disassemble01();
    void Disassemble02();

    VQ_EXPOSE(Duodenum_Add_m220001034, Disassemble01, Disassemble02)
};

/// Runs one event list per step once the fade that `Goto` replays has ended.
class Manager_m220001034 : public Component {
public:
    // Not the instance that the organ relays use; those go to Manager2_m220001034.
    static inline Ref<Manager_m220001034> Instance;

    Ref<Node> Fade;
    List<Ref<C_Event_Runner_k>> StepStartEvents;  ///< entries may be empty
    // Index into StepStartEvents. It is 0 before the first Goto, so a FadeEnd that comes before
    // then runs entry 0.
    int current_step = 0;

    void Goto(int step);
    void FadeEnd();

private:
    void start() override {
        if (!Instance) Instance = this;
    }

    VQ_EXPOSE(Manager_m220001034, Fade, StepStartEvents, current_step, Goto, FadeEnd)
};

/// Plays a character's activity by triggers and reports its end.
class Activity_m220001034 : public Component {
public:
    // Optional: without it the triggers are dropped, while Finish still runs its event.
    Ref<Animator> CharAnimator;
    Ref<C_Event_Runner_k> FinishEvent;

    void Play() { trigger("Play"); }
    void Play2() { trigger("Play2"); }
    void Play3() { trigger("Play3"); }
    void Show() {}
    void Show2() {}
    void Show3() { trigger("Show3"); }
    void Hide() { trigger("Hide"); }
    void Idle() { trigger("Idle"); }
    // The end of an activity is not detected here; something, such as an animation event, has to
    // call this.
    void Finish() {
        if (FinishEvent) FinishEvent->OnClick();
    }

private:
    void trigger(const char* name) {
        if (CharAnimator) CharAnimator->setTrigger(name);
    }

    VQ_EXPOSE(Activity_m220001034, CharAnimator, FinishEvent, Play, Play2, Play3, Show, Show2, Show3, Hide, Idle,
              Finish)
};

}  // namespace vq::app::m220001034
