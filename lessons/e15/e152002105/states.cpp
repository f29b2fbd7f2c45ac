/*
 * Runs a pottery lesson as a set of states, from the opening through making, kiln and result. Each
 * panel state defined here loads the models, opens its own panel and starts a narration, and the
 * narration's callback brings the next control, tool or state. The index of the chosen vessel
 * lives in `models()`, so the choice made in `ANIM` carries over to the kiln and the result.
 * Buttons and touch objects outlive a state, so handlers added on entering are removed on leaving.
 * In `ANIM` a click starts a tool's clip and `Update` turns its time into the inlay; in `GAMA` a
 * chain of callbacks carries the firing.
 */
#include "lessons/e15/e152002105/ui_canvas.h"

namespace vq::app::e152002105 {

using State = state_machine::Quorra::StateBase<ContentStates>;

namespace {

// Clips are played by name, so these strings must match the clips held by the tools' players.
// Brush and plane knife each have their own player and share one clip name.
constexpr const char* specialKnife = "Knife2 Animation";
constexpr const char* generalKnife = "KnifeArmature|KnifeArmatureAction";
constexpr const char* toolClip = "Scene";
// Divisors that turn a clip's time into a channel value: 2.5 on the brush gives 2.5 / 5 = 0.5.
// When a clip is replaced, its number must change too, or the inlay grows out of pace with the
// tool.
constexpr float specialKnifeLength = 5, generalKnifeLength = 7.9f, brushLength = 5, planeKnifeLength = 8.3f;

enum class Tool { Knife, Brush, PlaneKnife };

/// One making step: its title, narration and tool, the channel its tool fills, and what follows the tool's clip.
struct MakingStep {
    const char* title;  ///< empty: the title stays
    const char* narration;
    Tool tool;
    const char* channel;
    const char* after;  ///< the narration before the next step; empty: the next step at once
};

// Rows are played top to bottom, and `step` counts them from 1. The number 6 is also written into
// `finishStep` and `Update`, so a row added or removed means changing both. The last row needs a
// closing narration: with an empty one, `finishStep` would go on to a seventh row.
const MakingStep makingSteps[] = {
    {"", "Sound_NA_Anim_2", Tool::Knife, "_01Ani", "Sound_NA_Anim_3"},
    {"② 흰색 흙 채우기", "Sound_NA_Anim_4", Tool::Brush, "_02Ani", ""},
    {"", "Sound_NA_Anim_5", Tool::PlaneKnife, "_03Ani", "Sound_NA_Anim_6"},
    {"③ 2차 무늬새기기", "Sound_NA_Anim_2", Tool::Knife, "_04Ani", "Sound_NA_Anim_7"},
    {"④ 붉은 흙 채우기", "", Tool::Brush, "_05Ani", ""},
    {"", "Sound_NA_Anim_8", Tool::PlaneKnife, "_06Ani", "Sound_NA_Anim_9"},
};

/// Leaves the tool at the first pose of the clip, and still.
void rewind(Ref<ClipPlayer> player, const String& clip) {
    player->speed = 1;
    player->play(clip);
    player->setTime(0);
    // Applies the pose of time 0 before the player stops; setting the time alone is not relied on
    // to move the tool.
    player->sample();
    // Stopping comes last because `Update` reads a visible, playing tool as a step in progress and
    // would write its channel.
    player->stop();
}

void enterPanel(Ref<Node> panel) {
    ui().HideStateUI();
    panel->show();
    ui().SetDefaultButton(true);
}

}  // namespace

class INTRO : public ResettingIntroState<ContentStates, UI_Canvas, Models> {};
class MARKER : public ResettingMarkerState<ContentStates, UI_Canvas, Models> {};

/// A panel with a narration and then a button into the making.
template <ContentStates self>
class ButtonPanel : public State {
protected:
    virtual Ref<Node> panel() const = 0;
    virtual Ref<Button> button() const = 0;
    virtual String narration() const { return "Sound_NA_AR"; }

    void Enter() override {
        logInfo("*** [ {0} ] INTRO", enumName(self == ContentStates::GAME_INTRO ? ContentStates::STEP2 : self));
        models().LoadModel();
        enterPanel(panel());
        // The button is filled before the narration starts, though it is shown by the narration's
        // callback.
        button()->onClick.add([] {
            logInfo("*** [UI_Step2_Bt] ");
            playClick();
            changeState(ContentStates::ANIM);
        });
        narrate(narration(), [this] { button()->node().show(); });
    }
    void Exit() override {
        stopSound();
        // Without this, coming back to the panel would add a second handler and one press would
        // act twice.
        button()->onClick.clear();
    }
};

class STEP1 : public State {
    void Enter() override {
        logInfo("*** [ STEP1 ] INTRO");
        // Starts the lesson over at the first vessel, whatever an earlier round chose.
        models().selectIndex = 0;
        models().LoadModel();
        enterPanel(ui().UI_Step1);
        // This panel has no button of its own: the narration's callback leads on to `STEP2`.
        narrate("Sound_NA_AR", [] { changeState(ContentStates::STEP2); });
    }
    void Exit() override { stopSound(); }
};

class STEP2 : public ButtonPanel<ContentStates::STEP2> {
    Ref<Node> panel() const override { return ui().UI_Step2; }
    Ref<Button> button() const override { return ui().UI_Step2_Bt; }
};

class GAME_INTRO : public ButtonPanel<ContentStates::GAME_INTRO> {
    Ref<Node> panel() const override { return ui().UI_Game_Intro; }
    Ref<Button> button() const override { return ui().UI_Game_Intro_Bt; }
    String narration() const override { return "Sound_NA_GameIntro"; }
};

/// The vessel's choice and the six making steps; each tool's clip grows its step's channel.
class ANIM : public State {
public:
    // Kept equal to `models().selectIndex`; `Enter` and `SetSelect` write both together.
    int selectIndex = 0;
    // Set by the click on a tool and cleared when its clip has ended. They let `Update` tell a
    // finished clip from a tool that is still waiting to be clicked, since neither is playing.
    bool isKnifeAni = false, isBrushAni = false, isPlaneKnifeAni = false;
    Ref<ClipPlayer> ani_Knife, ani_Brush, ani_PlaneKnife;
    // 1 to 6 during the making, 0 until a vessel is chosen. At 0 there is no row to read, so
    // `setChannel` and `finishStep` must not run yet.
    int step = 0;

    void SetSelect(int index) {
        for (const Ref<Node> vessel : models().chungja) vessel->hide();
        models().selectIndex = selectIndex = index;
        // The kiln leaves the chosen vessel's channels at 1 and `RestModel` does not touch them,
        // so a vessel made a second time has to be emptied here.
        models().setChannels(index, 0);
        models().chungja[index]->show();
        SetActiveSelect(false);
        SetStep(1);
    }

    // Takes 1 to 6. The tool appears from the narration's callback, so it cannot be clicked while
    // the step is being introduced.
    void SetStep(int next) {
        step = next;
        const MakingStep& data = makingSteps[step - 1];
        // An empty title keeps the one before: step 3 still shows the title set by step 2.
        if (*data.title) SetTitle(data.title);
        narrate(data.narration, [this, tool = data.tool] { showTool(tool); });
    }

    void SetTitle(const String& text) { ui().Anim_Title->setText(text); }
    void SetActiveSelect(bool on) { ui().UI_Anim_BtBackGround->node().setActive(on); }

    void ShowKnife() {
        Models& map = models();
        // Undoes the shift that the click handler gives the special cut.
        map.KnifePlace->setLocalPosition(Vec3::zero);
        map.Knife->setLocalPosition(Vec3(0, -0.8f, 0));
        map.Knife->show();
        rewind(ani_Knife, generalKnife);
        // The knife is posed twice: at once on the general clip, then after 0.1 seconds on the
        // clip picked by the step, when its glow also starts.
        startTimer(0.1f, whileHere([this] {
                       models().Knife_Particle->hide();
                       models().Knife->get<ObjectTouch>()->RunGlow();
                       rewind(ani_Knife, step == 1 ? specialKnife : generalKnife);
                   }));
    }

    void ShowBrush() {
        models().Brush->find("BrushArma")->setLocalPosition(Vec3(-0.007f, 1.561f, -1.342f));
        models().Brush->show();
        models().Brush->get<ObjectTouch>()->RunGlow();
        rewind(ani_Brush, toolClip);
    }

    void ShowPlaneKnife() {
        models().PlaneKnife->find("PlaneKnifeArma")->setLocalPosition(Vec3(0.124f, 1.456f, -1.535f));
        models().PlaneKnife->show();
        models().PlaneKnife_Particle->hide();
        models().PlaneKnife->get<ObjectTouch>()->RunGlow();
        rewind(ani_PlaneKnife, toolClip);
    }

    void OnKnifeClickEvent(String name) {
        logInfo("OnKnifeClickEvent " + name);
        models().Knife->get<ObjectTouch>()->StopGlow();
        // The first vessel's first cut has its own clip, length and place. Its second cut, in step
        // 4, uses the general clip and divides by 7.9 instead of 5.
        const bool special = selectIndex == 0 && step == 1;
        // The pattern follows the clip that plays, each at its own length.
        knifeClip = special ? specialKnife : generalKnife;
        knifeLength = special ? specialKnifeLength : generalKnifeLength;
        ani_Knife->speed = 1;
        ani_Knife->play(knifeClip);
        ani_Knife->setTime(0);
        models().KnifePlace->setLocalPosition(special ? Vec3(1.7f, 0.2f, -1.25f) : Vec3::zero);
        // From here on `Update` finishes the step as soon as the clip no longer plays.
        isKnifeAni = true;
        models().Knife_Particle->show();
    }

    void OnBrushClickEvent(String name) {
        logInfo("OnBrushClickEvent " + name);
        models().Brush->get<ObjectTouch>()->StopGlow();
        ani_Brush->play(toolClip);
        isBrushAni = true;
    }

    void OnPlaneKnifeClickEvent(String name) {
        logInfo("OnPlaneKnifeClickEvent " + name);
        models().PlaneKnife->get<ObjectTouch>()->StopGlow();
        ani_PlaneKnife->play(toolClip);
        isPlaneKnifeAni = true;
        models().PlaneKnife_Particle->show();
    }

private:
    void Enter() override {
        logInfo("*** [ State ] ANIM : ");
        Models& map = models();
        // Must come first: it hides the tools and puts the vessels back, and for this state it
        // shows the vessel at index 0 whatever was chosen before.
        map.LoadModel();
        map.selectIndex = selectIndex = 0;
        step = 0;
        // The vessel at index 0 is on view before any choice, and may still carry the full inlay
        // of an earlier round.
        map.setChannels(0, 0);
        enterPanel(ui().UI_Anim);
        initButton();
        init();
        // The choice buttons are offered from the callback, after `init` has fetched the players
        // that the steps use.
        narrate("Sound_NA_Anim_1", [this] { SetActiveSelect(true); });
    }

    void Exit() override {
        stopSound();
        // The handlers hold `this` and are added on every entry, so they must not pile up.
        for (const Ref<Button> button : choices()) button->onClick.clear();
        for (const Ref<Node> tool : {models().Knife, models().Brush, models().PlaneKnife}) {
            tool->get<ObjectTouch>()->RemoveClickListener();
            tool->get<ObjectTouch>()->StopGlow();
        }
    }

    // The order is the vessels' order: a button's position here becomes the index passed to
    // `SetSelect`.
    List<Ref<Button>> choices() const {
        return {ui().UI_Anim_Bt1, ui().UI_Anim_Bt2, ui().UI_Anim_Bt3, ui().UI_Anim_Bt4};
    }

    void initButton() {
        const List<Ref<Button>> buttons = choices();
        for (int index = 0; index < buttons.size(); ++index) {
            buttons[index]->onClick.add([this, index] {
                logInfo("*** [UI_Anim_Bt{0}] ", index + 1);
                playClick();
                SetSelect(index);
            });
        }
        models().Knife->get<ObjectTouch>()->AddClickListener({this, &ANIM::OnKnifeClickEvent});
        models().Brush->get<ObjectTouch>()->AddClickListener({this, &ANIM::OnBrushClickEvent});
        models().PlaneKnife->get<ObjectTouch>()->AddClickListener({this, &ANIM::OnPlaneKnifeClickEvent});
    }

    void init() {
        // A state left in the middle of a clip may still have a flag set; left so, the first
        // `Update` would finish a step that never began.
        isKnifeAni = isBrushAni = isPlaneKnifeAni = false;
        ani_Knife = models().Knife->get<ClipPlayer>();
        ani_Brush = models().Brush->get<ClipPlayer>();
        ani_PlaneKnife = models().PlaneKnife->get<ClipPlayer>();
        SetTitle("① 무늬 새기기");
    }

    void showTool(Tool tool) {
        if (tool == Tool::Knife) return ShowKnife();
        if (tool == Tool::Brush) return ShowBrush();
        ShowPlaneKnife();
    }

    void setChannel(float value) { models().inlayOf(selectIndex)->setFloat(makingSteps[step - 1].channel, value); }

    /// After the tool's clip: the step complete, and its closing narration or the next step.
    void finishStep() {
        // The last frame seen can fall short of the end, such as 4.9 / 5 = 0.98, so the channel is
        // filled here. It has to happen before `SetStep`, which moves `step` to another channel.
        setChannel(1);
        const char* after = makingSteps[step - 1].after;
        // Steps 2 and 5 have no closing narration and pass straight on to the plane knife.
        if (!*after) return SetStep(step + 1);
        narrate(after, [this] {
            if (step == 6) return changeState(ContentStates::GAMA);
            SetStep(step + 1);
        });
    }

    // Each tool is in one of three conditions: playing, which feeds the channel; ended with its
    // flag set, which finishes the step once; or idle, which does nothing.
    void Update() override {
        Models& map = models();
        if (map.Knife->activeInHierarchy() && ani_Knife->isPlaying()) {
            setChannel(ani_Knife->time() / knifeLength);
        } else if (isKnifeAni) {
            logInfo("aniEnd : " + knifeClip);
            map.KnifePlace->setLocalPosition(Vec3::zero);
            map.Knife->setLocalPosition(Vec3(0, -0.8f, 0));
            rewind(ani_Knife, generalKnife);
            // Cleared before `finishStep`, so that the next frame does not finish the same step
            // again.
            isKnifeAni = false;
            map.Knife->hide();
            finishStep();
        }
        if (map.Brush->activeInHierarchy() && ani_Brush->isPlaying()) {
            logInfo("Brush : {0} / {1} / {2}", ani_Brush->time() / brushLength, ani_Brush->time(), brushLength);
            setChannel(ani_Brush->time() / brushLength);
        } else if (isBrushAni) {
            map.Brush->hide();
            isBrushAni = false;
            finishStep();
        }
        if (map.PlaneKnife->activeInHierarchy() && ani_PlaneKnife->isPlaying()) {
            logInfo("PlaneKnife : {0} / {1} / {2}", ani_PlaneKnife->time() / planeKnifeLength, ani_PlaneKnife->time(),
                    planeKnifeLength);
            setChannel(ani_PlaneKnife->time() / planeKnifeLength);
        } else if (isPlaneKnifeAni) {
            if (step == 6) {
                // The kiln's title is already shown while the closing narration of the last step
                // plays.
                SetTitle("⑤ 초벌구이");
                map.PlaneKnife_Particle->hide();
            }
            isPlaneKnifeAni = false;
            map.PlaneKnife->hide();
            finishStep();
        }
    }

    // Chosen at the click and read by `Update`, so that time and length belong to the same clip.
    String knifeClip = generalKnife;
    float knifeLength = generalKnifeLength;
};

/// The kiln: a gauge dragged into a window fires the vessel, it is glazed, and fired again.
class GAMA : public State {
public:
    // The gauge answers only while one of these is set: the first for the first firing, the
    // second, after the glaze popup is closed, for the final one.
    bool isDragStep1 = false, isDragStep2 = false;
    float gazeHandleH = 0;

    void onMove(float y) {
        if (!isDragStep1 && !isDragStep2) return;
        logInfo("moveY : {0}", setGauge(y));
    }

    void onUp(float y) {
        // The gauge is moved to the release point before it is judged. Let go outside the window,
        // it keeps its flag, so the drag can be tried again.
        const float v = isDragStep1 || isDragStep2 ? setGauge(y) : 0;
        if (isDragStep1 && v >= 160 && v <= 190) {
            isDragStep1 = false;
            return bisqueFiring();
        }
        if (!isDragStep1 && isDragStep2 && v >= 308 && v <= 341) {
            isDragStep2 = false;
            finalFiring();
        }
    }

private:
    Ref<Node> vessel() const { return models().chungja[models().selectIndex]; }
    Ref<Node> finished() const { return models().chungja_end[models().selectIndex]; }
    static Action& action() { return *Action::Instance(); }

    float firstY() const { return ui().UI_Gama_GazeHandle_First->position().y; }
    float lastY() const { return ui().UI_Gama_GazeHandle_Last->position().y; }

    /// The gauge's value for a touch at that height, shown by the bar and the handle.
    float setGauge(float y) {
        // The clamp expects the first mark to be lower than the last.
        const float clamped = std::min(std::max(y, firstY()), lastY());
        // Scales the travel to 0 to 370. With marks at 200 and 940 the height is 740, and a touch
        // at 550 gives 350 / 740 * 370 = 175, inside the first window of 160 to 190. A height of
        // zero gives 0 instead of a division by zero.
        const float v = gazeHandleH > 0 ? (clamped - firstY()) / gazeHandleH * 370 : 0;
        UiRect::of(*ui().UI_Gama_GazeBar).setSizeDelta(Vec2(30, v));
        ui().UI_Gama_GazeHandle->setPosition(Vec3(ui().UI_Gama_GazeHandle_First->position().x, clamped, 0));
        return v;
    }

    void Enter() override {
        logInfo("*** [ STEP1 ] INTRO");
        models().LoadModel();
        enterPanel(ui().UI_Gama);
        initButton();
        // Measured before the first `setGauge`, which would otherwise divide by an old height or
        // give 0.
        gazeHandleH = lastY() - firstY();
        ui().UI_Gama_Title->setText("⑤ 초벌구이");
        // The take-out button draws the vessel chosen, as its button of the choice does.
        const Ref<Button> choice = List<Ref<Button>>{ui().UI_Anim_Bt1, ui().UI_Anim_Bt2, ui().UI_Anim_Bt3,
                                                     ui().UI_Anim_Bt4}[models().selectIndex];
        ui().UI_Gama_Bt->node().find("Icon")->get<Image>()->setSprite(
            choice->node().find("Icon")->get<Image>()->sprite());
        narrate("Sound_NA_Gama_1", [this] {
            isDragStep1 = true;
            show(ui().UI_Gama_Gaze, ui().UI_Gama_GazeGuide_1);
        });
        isDragStep1 = isDragStep2 = false;
        const Ref<GazeTouch> gauge = ui().UI_Gama_GazeHandle->get<GazeTouch>();
        gauge->SetMoveListener({this, &GAMA::onMove});
        gauge->SetUpListener({this, &GAMA::onUp});
        const Ref<Node> end = finished();
        // Pinch and drag are off while the vessel is moved by the kiln's animation. `RestModel`
        // turns them on again when the next state loads its models.
        end->get<TovinPinchScaleLimit>()->setEnabled(false);
        end->get<TovinDragRotate>()->setEnabled(false);
        // The finished vessel waits, hidden and small, at the kiln, so that `finalFiring` can let
        // it grow out from there. This has to follow `LoadModel`, which resets its place and size.
        end->setLocalPosition(Vec3(-2.38f, -0.975f, 0.98f));
        end->setLocalScale(Vec3::one * 0.3f);
        // Puts the gauge at its empty end, clearing what an earlier firing left.
        setGauge(std::min(firstY(), lastY()));
    }

    void Exit() override {
        stopSound();
        // The vessels' movements end with the kiln; the next state places them itself.
        for (const Ref<Node> vessel : {vessel(), finished()}) tween::kill(vessel);
        for (const Ref<Button> button :
             {ui().UI_Gama_Bt, ui().UI_Gama_Popup_Left, ui().UI_Gama_Popup_Right, ui().UI_Gama_Popup_Close}) {
            button->onClick.clear();
        }
    }

    void initButton() {
        const auto withLog = [](Ref<Button> button, Callback<> action) {
            button->onClick.add([action] {
                logInfo("*** [UI_Gama_Bt] ");
                playClick();
                action();
            });
        };
        withLog(ui().UI_Gama_Bt, [this] {
            vessel()->show();
            hide(models().GamaEffect, models().GamaBlock);
            // Size and place are those `RestModel` gives a vessel in the making, so it returns to
            // where it stood before the kiln.
            action().ScaleTo(vessel(), 2, Vec3::one * 100);
            action().MoveTo(vessel(), 2, Vec3(0, -0.8f, 0), whileHere([] {
                                narrate("Sound_NA_Gama_4");
                                show(ui().UI_Gama_Popup, ui().UI_Gama_Popup_Uyak_1);
                                ui().UI_Gama_Popup_Uyak_2->hide();
                            }));
            // Hidden at once, so that a second press cannot restart the movement.
            ui().UI_Gama_Bt->node().hide();
            ui().UI_Gama_Title->setText("⑥ 유약 바르기");
        });
        withLog(ui().UI_Gama_Popup_Left,
                [] { turnPage(ui().UI_Gama_Popup_Uyak_1, ui().UI_Gama_Popup_Uyak_2, "Sound_NA_Gama_4"); });
        withLog(ui().UI_Gama_Popup_Right,
                [] { turnPage(ui().UI_Gama_Popup_Uyak_2, ui().UI_Gama_Popup_Uyak_1, "Sound_NA_Gama_5"); });
        withLog(ui().UI_Gama_Popup_Close, [this] {
            ui().UI_Gama_Popup->hide();
            ui().UI_Gama_Title->setText("⑦ 마침구이");
            ui().UI_Gama_Gaze->show();
            // The gauge is visible during the narration but answers only from its callback on.
            narrate("Sound_NA_Gama_6", [this] {
                isDragStep2 = true;
                // The window of this firing, where the gauge must be let go.
                ui().UI_Gama_GazeGuide_1->hide();
                ui().UI_Gama_GazeGuide_2->show();
            });
        });
    }

    static void turnPage(Ref<Node> to, Ref<Node> from, const String& narration) {
        // The page already open is left alone, so pressing its arrow again does not restart the
        // narration.
        if (to->active()) return;
        to->show();
        from->hide();
        narrate(narration);
    }

    /// Into the kiln, which closes and fires.
    void intoKiln(Callback<> fired) {
        action().ScaleTo(vessel(), 2, Vec3::one * 30);
        action().MoveTo(vessel(), 2, Vec3(-2.38f, -1.21f, 0.98f), whileHere([this, fired] {
                            vessel()->hide();
                            show(models().GamaEffect, models().GamaBlock);
                            fired();
                        }));
    }

    // Narration, kiln, two more narrations, then the take-out button, whose press leads on to the
    // glaze.
    void bisqueFiring() {
        narrate("Sound_NA_Gama_2", [this] {
            intoKiln([] {
                narrate("Sound_NA_Gama_3",
                        [] { narrate("Sound_NA_Gama_3_1", [] { ui().UI_Gama_Bt->node().show(); }); });
            });
        });
    }

    void finalFiring() {
        narrate("Sound_NA_Gama_7", [this] {
            intoKiln([this] {
                narrate("Sound_NA_Gama_8", [this] {
                    // The finished vessel takes the place of the one hidden in the kiln.
                    show(ui().UI_Gama_TouchBlock, finished());
                    action().ScaleTo(finished(), 2, Vec3::one);
                    // Ends at the place and size `RestModel` sets, so the vessel does not jump
                    // when `RESULT` loads the models.
                    action().MoveTo(finished(), 2, Vec3::zero);
                    hide(models().GamaEffect, models().GamaBlock);
                    narrate("Sound_NA_Gama_9",
                            [] { startTimer(2, whileHere([] { changeState(ContentStates::RESULT); })); });
                });
            });
        });
    }
};

class RESULT : public State {
    void Enter() override {
        logInfo("*** [ STEP1 ] INTRO");
        // Shows the finished vessel chosen in `ANIM`, with its pinch and drag enabled again.
        models().LoadModel();
        enterPanel(ui().UI_Result);
        ui().UI_Result_Bt->onClick.add([] {
            logInfo("*** [UI_Result_Bt] ");
            playClick();
            // Back to the choice for another round; `ANIM` resets the index and the step itself.
            changeState(ContentStates::ANIM);
        });
        narrate("Sound_NA_Result", [] { ui().UI_Result_Bt->node().show(); });
    }
    void Exit() override {
        stopSound();
        ui().UI_Result_Bt->onClick.clear();
    }
};

VQ_STATES(INTRO, MARKER, GAME_INTRO, STEP1, STEP2, ANIM, GAMA, RESULT)

}  // namespace vq::app::e152002105
