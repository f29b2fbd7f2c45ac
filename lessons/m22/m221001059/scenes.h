/*
 * Declares the components for the scenes of one space lesson, from the Moon crossing the Sun to
 * the ship's closing flight. The managers that build on Frax_SceneManager each pass their own
 * overlay image to the inherited fadeTo through Set_Fade, with a callback for what comes next, and
 * several override Next_Phase to take the scene's next step. Classes built on InteractOBJ receive
 * a press in Func_Enter and hold references to whatever the press concerns. Members listed in
 * VQ_EXPOSE are registered by name, while the others are set in code. Managers with a static Inn()
 * can be reached without a reference.
 */
#pragma once

#include "lessons/m22/m221001059/kit.h"

namespace vq::app::m221001059 {

// Focus and Detail.

/// The Moon passes before the Sun, the chromosphere shows, the view closes in and a box explains; the pupil's press
/// sends the Moon on and leads back to the universe.
class Manager_Focus : public Frax_SceneManager {
public:
    Ref<Node> moonAxis;
    Ref<Image> _fade2;
    Ref<Frax_TextBox> popup;
    List<Ref<MeshRenderer>> sunEffect;  ///< two coloured layers, then the one turned black
    Ref<MeshRenderer> sunRender;
    float rotateTime = 3;
    Ref<Node> sunTra;
    Ref<Node> moonTra;
    Ref<Node> nameTag;
    Ref<Node> sizeCoution;
    int phase = 0;

    void NextPhase();
    // NextPhase is the exposed entry and this one is the base class's. Forwarding keeps both on
    // one path, so a change to the step logic belongs in NextPhase alone.
    void Next_Phase() override { NextPhase(); }
    void Set_Fade(float endValue, Callback<> callback) override { fadeTo(_fade2, endValue, callback); }

private:
    void start() override;
    Routine RotateReady();
    Routine SunFocus();
    // Overloads the public Next_Phase(): a call with a number picks this routine, a call without
    // one picks the override. The bare name is therefore ambiguous, and VQ_EXPOSE lists NextPhase.
    Routine Next_Phase(float waitTime);
    void Set_Chromoshpere();

    Tween sequence2;

    VQ_EXPOSE(Manager_Focus, moonAxis, _fade2, popup, sunEffect, sunRender, rotateTime, sunTra, moonTra, nameTag,
              sizeCoution, NextPhase)
};

/// The camera closes in on the Sun to 23 degrees with a halo about it, and a narration explains.
class Manager_Detail : public Component {
public:
    int phase = 0;
    Ref<Image> _fade2;
    Ref<Node> sunFlare;  ///< the halo, shown on `flareTarget`
    Ref<Light> flareTarget;
    float fOV_Speed = 10;
    bool fovEnd = false;
    Ref<Node> returnB;

    void Next_Phase();

private:
    void start() override;
    Routine FOVSet();
    Routine HaloOn();
    Routine HaloOff();

    VQ_EXPOSE(Manager_Detail, _fade2, sunFlare, flareTarget, fOV_Speed, fovEnd, returnB, Next_Phase)
};

// Refers to two managers of different kinds: Manager_Detail is a plain Component, so its
// Next_Phase can't be called through a Frax_SceneManager reference and the press handler has to
// name the manager it means.
class Focus_Button : public InteractOBJ {
public:
    Ref<Manager_Focus> focus;
    Ref<Manager_Detail> detail;

    void Func_Enter() override;

    VQ_EXPOSE(Focus_Button, focus, detail)
};

// The universe.

/// Steps a material's texture through its frames; frame 7 is the resting one.
class MaterialTextureAnim : public Component {
public:
    Ref<MeshRenderer> targetMesh;
    // The resting frame is number 7, so a list counted from zero needs at least eight textures to
    // hold it.
    List<Shared<Texture>> animationClipTextureArr;
    float frameTime = 0.05f;
    bool isPlayOnce = false;

    void Set_TextureAnim(bool _isPlayOnce);
    void Func_StopAnim();
    // Read-only view of the private counter, which is 7 until the animation first changes it.
    int frame() const { return frame_; }

private:
    void onEnable() override;
    Routine animProcess();
    void show(int frame);

    Shared<Material> instanceMaterial;
    RoutineHandle anim;
    bool created_ = false;
    bool resumed_ = false;
    bool played_ = false;
    int frame_ = 7;
    float clock_ = 0;
    bool finished_ = false;

    VQ_EXPOSE(MaterialTextureAnim, targetMesh, animationClipTextureArr, frameTime, Set_TextureAnim, Func_StopAnim)
};

class Frax_Manager_Universe;

/// A panel that plays its section of a video and opens its box.
class Frax_PanelButton : public InteractOBJ {
public:
    // Frax_Manager_Universe aliases this type for Set_NormalLabel, so this class has to be fully
    // defined before the manager; a forward declaration wouldn't do.
    enum class LabelType { None, UV, Visible };

    Ref<Text> buttonTXT;
    // Color::bytes counts from 0 to 255 and the constructor from 0 to 1, so the second entry is
    // about (0.557, 1, 0).
    List<Color> textColors = {Color::black, Color::bytes(142, 255, 0, 255), Color(1, 0.92f, 0.016f, 1), Color::white};
    // The section's bounds are integers, so neither can hold a fraction: 12.5 assigned here would
    // become 12.
    int64_t startSec = 0;
    int64_t endSec = 0;
    float playSpeed = 1;
    float targetPivotX = 0.5f;
    float targetPivotY = 0.5f;
    // Together with the zero scaleChangeTime the default describes no zoom: a scale of one on each
    // axis and no time to reach it.
    Vec3 targetScale = {1, 1, 1};
    float scaleChangeTime = 0;
    int myIDX = 0;
    bool isPopup = true;
    Ref<MaterialTextureAnim> mta;
    // The only public field here that VQ_EXPOSE leaves out: it is a record of what has happened
    // during the visit, not a setting.
    bool isPlayed = false;
    int videoNum = 0;
    bool isGroudiant = false;
    LabelType labelType = LabelType::None;
    Event<> enableEvent;
    Event<> disableEvent;

    void Set_Interact(bool _isOn);
    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Frax_PanelButton, buttonTXT, textColors, startSec, endSec, playSpeed, targetPivotX, targetPivotY,
              targetScale, scaleChangeTime, myIDX, isPopup, mta, videoNum, isGroudiant, labelType, enableEvent,
              disableEvent)
};

/// A notice that leads to another scene, or opens the send notice.
class Frax_SpacialNotice : public InteractOBJ {
public:
    Ref<Text> buttonTXT;
    List<Color> textColors = {Color::black, Color::bytes(142, 255, 0, 255), Color(1, 0.92f, 0.016f, 1)};
    // Five panels counted from zero take 0 to 4, so the default of 5 is the first number that
    // doesn't collide with them.
    int myIDX = 5;
    String loadSceneName;
    Ref<MaterialTextureAnim> mta;
    Event<> enableEvent;
    Event<> disableEvent;

    void Set_Interact(bool _isOn);
    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Frax_SpacialNotice, buttonTXT, textColors, myIDX, loadSceneName, mta, enableEvent, disableEvent)
};

/// The flight to the ship's cinema, the five panels about the Sun's light, and on a second visit the comparison of
/// two videos before the aurora.
class Frax_Manager_Universe : public Frax_SceneManager {
public:
    using LabelType = Frax_PanelButton::LabelType;

    int phase = 0;
    Ref<Frax_VideoController> videoManager;
    Ref<Image> _fadeIMG;
    List<Ref<TGBlinds>> blindAnims;
    List<Ref<Frax_PanelButton>> panelButtons;
    // Kept apart from panelButtons because Frax_SpacialNotice doesn't derive from
    // Frax_PanelButton; a loop over that list doesn't reach these two, so they have to be handled
    // by name.
    Ref<Frax_SpacialNotice> panelOther_0;
    Ref<Frax_SpacialNotice> panelOther_1;
    Ref<Node> player;
    Ref<Node> player_Posi;
    List<Ref<Frax_TextBox>> textBoxes;
    Ref<Frax_TextBox> spacialNotice;
    Ref<Frax_TextBox> spacialNotice2;
    Ref<Frax_TextBox> SendNotice;
    Ref<Node> ship;
    Ref<Node> room;
    Ref<Node> shipAxis;
    float primFOV = 60;
    List<Ref<Frax_TextBox>> textBox_NarrOnly;
    Ref<Node> exitButton;
    bool SettedOtherPanel_0 = false;
    Ref<Node> groudiantIMG;
    Ref<Node> compareLabel;
    List<Ref<Node>> normalLabels;

    // Keeps no static copy: each call asks findComponent again, so nothing here has to be reset
    // when the scene changes.
    static Ref<Frax_Manager_Universe> Inn() { return findComponent<Frax_Manager_Universe>(); }

    void Next_Phase() override;
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fadeIMG, _endValue, _callback); }
    // The name comes by value, so a fade callback that captures this parameter by copy doesn't
    // depend on the caller's string still being there.
    void Func_LoadScene(String _sceneName);
    void Set_PopupQuitEvent(int _idx, Callback<> callback);
    void Set_PanelButtons(bool _isOn);
    void Func_ClearCheck();
    void Set_TextBox(int _idx);
    void Set_SendPopup();
    void Set_PlayButton();
    void Set_SendDataButton();
    void Set_GroudiantIMG(bool _isOn);
    void Set_NormalLabel(LabelType _type);
    void Func_BlindControl(bool _isOn);
    // Starts the wait as a routine of this manager and returns at once, so code after the call
    // runs without waiting for the callback's delay. What must follow the delay belongs in the
    // callback.
    void Func_WaitMethod(float _waitTime, Callback<> _callback) { run(Func_Waiter(_waitTime, _callback)); }

private:
    void start() override;
    void place(int seat);
    // The callback is taken by value because a coroutine keeps its own copy of such parameters. A
    // reference could dangle once the caller's argument is gone and the routine is still waiting.
    Routine Func_Waiter(float waitTime, Callback<> callback);
    Routine Func_FovControll(float _fov);
    void openNarration(int number);

    // Private and not exposed, so unlike the references above it has to be assigned by the
    // manager's own code before use.
    Ref<Camera> mainCam;
    Tween shipMove;

    VQ_EXPOSE(Frax_Manager_Universe, videoManager, _fadeIMG, blindAnims, panelButtons, panelOther_0, panelOther_1,
              player, player_Posi, textBoxes, spacialNotice, spacialNotice2, SendNotice, ship, room, shipAxis,
              textBox_NarrOnly, exitButton, groudiantIMG, compareLabel, normalLabels, Set_PlayButton,
              Set_SendDataButton, Set_SendPopup, Func_BlindControl, Set_GroudiantIMG)
};

// The Sun's main scene.

class Frax_Manager_SunMain;

/// One of the seven places on the Sun: a popup in place, or a scene of its own.
class Interact_LocationButtons : public InteractOBJ {
public:
    /// The same numbers as the lesson's topics.
    enum class Locations { Chromosphere, Corona, Red_Flame, Photosphere, Granulation, Sunspot, Flare };

    // Chromosphere is 0 and Flare is 6. Because the numbers are shared with the lesson's topics, a
    // new place can't be slipped in between without shifting those after it.
    Locations location = Locations::Chromosphere;
    int myID = 0;
    Ref<Node> popup;
    bool isChangeScene = false;
    String sceneName;
    List<Ref<Image>> myIMG;
    List<Shared<Texture>> othersIMG;
    Ref<Text> buttonTXT;
    Ref<Interact_LocationButtons> imageTarget;
    Ref<Button> myButton;
    Ref<Collider> myCollider;

    void Func_Enter() override;
    void ImageChange();
    void ResetCollider();
    bool isMarked() const;

private:
    void start() override;

    VQ_EXPOSE(Interact_LocationButtons, location, myID, popup, isChangeScene, sceneName, myIMG, othersIMG, buttonTXT,
              imageTarget, myButton, myCollider)
};

// Carries what one press concerns: a node and the place it goes with. isStartPopup sets the
// opening popup apart and is false unless set.
class Interact_PopupOff : public InteractOBJ {
public:
    Ref<Node> targer;
    Ref<Interact_LocationButtons> ImageTarget;
    bool isStartPopup = false;

    void Func_Enter() override;

    VQ_EXPOSE(Interact_PopupOff, targer, ImageTarget, isStartPopup)
};

// Holds the places in one list, so that switching them together and checking for completion can go
// through a single object.
class Frax_Manager_SunMain : public Frax_SceneManager {
public:
    Ref<Image> _fade2;
    Ref<Canvas> canvasMain;
    List<Ref<Interact_LocationButtons>> locationButtons;
    Ref<Node> startPopup;
    Ref<Node> joystic;
    Ref<XRRotate> rotater;
    Ref<Node> player;
    Ref<CanvasGroup> group;
    Ref<Node> clearPopup;

    static Ref<Frax_Manager_SunMain> Inn() { return findComponent<Frax_Manager_SunMain>(); }

    void FirstPlayEnd();
    void Set_ButtonInteract(bool _isOn);
    void ClearCheck();
    void locationControl(int _targetID);
    void Control_LocationButton(bool _value);
    void Set_EndPopup();
    void ChangeScene(String _targetName);
    void Set_Outtro();
    void Set_Joystic(bool _active);
    void Func_ExitApp() override;
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fade2, _endValue, _callback); }

private:
    void start() override;
    Routine Func_narrWait(Callback<> _callback);
    Ref<Node> buttonsParent() const;

    VQ_EXPOSE(Frax_Manager_SunMain, _fade2, canvasMain, locationButtons, startPopup, joystic, rotater, player, group,
              clearPopup, Set_Outtro, Set_Joystic, FirstPlayEnd)
};

// The phenomena.

class Frax_Manager_ETC;

// Three lists of frames stand beside three lists of images. Anim_RedFlame takes one of each, with
// the timing and the ending as parameters, so one routine can serve them all.
class Frax_SubManager_Redflame : public Component {
public:
    List<Shared<Texture>> anim_Redflames;
    List<Shared<Texture>> anim_Redflames2;
    List<Shared<Texture>> anim_Redflames3;
    List<Ref<Image>> animTargets;
    List<Ref<Image>> animTargets2;
    List<Ref<Image>> animTargets3;
    List<bool> animCompleted;
    Ref<Node> arrow;

    // The step number comes from the caller: none of the four sub-managers has a phase field, and
    // the count is kept in Frax_Manager_ETC.
    void Next_Phase(int _phase);

private:
    // Chooses the ending of an Anim_RedFlame run; as an enum it lets exactly one of the three hold
    // at a time.
    enum class Wrap { Completes, Goes, FadesAndRests };
    // The lists are taken by value so that the coroutine holds its own list objects while it waits
    // between frames, whatever happens to the caller's arguments.
    Routine Anim_RedFlame(List<Ref<Image>> targets, List<Shared<Texture>> frames, int target, float frameTime,
                          float delay, Wrap wrap);
    void Check_Complete();

    bool checked_ = false;

    VQ_EXPOSE(Frax_SubManager_Redflame, anim_Redflames, anim_Redflames2, anim_Redflames3, animTargets, animTargets2,
              animTargets3, animCompleted, arrow)
};

class Frax_SubManager_Granulation : public Component {
public:
    Ref<Node> explain;
    Ref<Image> animTarget;
    List<Shared<Texture>> animSpr;

    void Next_Phase(int _phase);

private:
    Routine cycle();

    VQ_EXPOSE(Frax_SubManager_Granulation, explain, animTarget, animSpr)
};

// Has no routine of its own, and neither has the flare's sub-manager; Frax_Manager_ETC::Set_Waiter
// offers such a class a delayed callback.
class Frax_SubManager_Sunspot : public Component {
public:
    Ref<Node> player;
    Ref<Node> sunSpotPosi;
    Ref<Node> tag;
    Ref<Node> arrow;

    void Next_Phase(int _phase);

    VQ_EXPOSE(Frax_SubManager_Sunspot, player, sunSpotPosi, tag, arrow)
};

class Frax_SubManager_Flare : public Component {
public:
    Ref<Node> flareParticle;
    Ref<Node> flarePosi;
    Ref<Node> player;
    Ref<Node> arrow;

    void Next_Phase(int _phase);

    VQ_EXPOSE(Frax_SubManager_Flare, flareParticle, flarePosi, player, arrow)
};

/// One scene for four phenomena: the chosen one's steps, the Sun turning, and the way back to the Sun's main scene.
class Frax_Manager_ETC : public Component {
public:
    Ref<Image> _fadeAll;
    int phase = 0;
    Ref<Node> sunOBJ;
    // At 3 degrees a second a full turn takes 360 / 3 = 120 seconds.
    float sunSpeed = 3;  ///< degrees a second

    static Ref<Frax_Manager_ETC> Inn() { return findComponent<Frax_Manager_ETC>(); }

    void Phase_Increase();
    // Not the Set_Fade of Frax_SceneManager: this class is a plain Component and the first
    // argument is a direction, not an end value. A float converts to bool without an error, so 0.5
    // would arrive as true.
    void Set_Fade(bool _fadeIn, Callback<> _callback);
    // The wait runs on this manager, not on the object that asked for it, so it is this manager's
    // routines that have to be stopped to cancel it.
    void Set_Waiter(float _waitTime, Callback<> _callback) { run(Waiter(_waitTime, _callback)); }
    void Return_Main();

private:
    void wake() override;
    void start() override;
    void physicsStep() override;
    Routine Waiter(float waitTime, Callback<> callback);

    // One scene serves four phenomena, and these four types share no base with a Next_Phase, so
    // the manager has to pick the right reference itself.
    Ref<Frax_SubManager_Granulation> granulation;
    Ref<Frax_SubManager_Redflame> redflame;
    Ref<Frax_SubManager_Sunspot> sunspot;
    Ref<Frax_SubManager_Flare> flare;

    VQ_EXPOSE(Frax_Manager_ETC, _fadeAll, sunOBJ, sunSpeed, Return_Main, Phase_Increase)
};

/// Opens a scene straight in flare mode.
class Frax_MultyLocation : public InteractOBJ {
public:
    List<Ref<Image>> myIMG;
    List<Shared<Texture>> myOtherIMG;
    String sceneName;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_MultyLocation, myIMG, myOtherIMG, sceneName)
};

// The aurora and the satellite.

class Manager_Aurora : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Image> _fade2;

    void Next_Phase() override;
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fade2, _endValue, _callback); }

private:
    void start() override;

    VQ_EXPOSE(Manager_Aurora, _fade2)
};

class Interact_Aurora : public InteractOBJ {
public:
    Ref<Manager_Aurora> manager_Aurora;

    // manager_Aurora has to be set before the first press, as it is used unchecked. Each press is
    // passed on, so whether it counts is for the manager to decide.
    void Func_Enter() override { manager_Aurora->Next_Phase(); }

    VQ_EXPOSE(Interact_Aurora, manager_Aurora)
};

/// The satellite shakes, its lights go out and its body greys; then the way on.
class Frax_Manager_Satellite : public Frax_SceneManager {
public:
    Ref<Image> _fadeIMG;
    Ref<Node> satellite;
    // Shared, not a private copy: a colour changed on it shows on everything else that uses the
    // same material, and stays until something sets it back.
    Shared<Material> satelliteMat;
    Ref<Node> endPopup;
    Ref<Canvas> mainCanvas;
    float matSpeed = 10;
    int phase = 0;

    void Set_BreakSatellite();
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fadeIMG, _endValue, _callback); }
    void Func_ReturnButton();
    void Set_EndPopup(bool _isOn) { endPopup->setActive(_isOn); }

private:
    void start() override;
    Routine PhaseWait();
    Routine Func_MatEmissColorChange();
    Routine Func_Waiter(float time, Callback<> callback);

    VQ_EXPOSE(Frax_Manager_Satellite, _fadeIMG, satellite, satelliteMat, endPopup, mainCanvas, matSpeed,
              Func_ReturnButton, Set_EndPopup)
};

// The outros.

/// The lit city with three tags: the aurora, the satellite and the black-out.
class Frax_Manager_Outtro : public Frax_SceneManager {
public:
    // With no explicit values the names count 0, 1 and 2. Func_SelectLocation takes a plain int,
    // so any number cast to this type depends on the order here.
    enum class Outtro_Location { Aurora, Satellite, BlackOut };

    Ref<Image> _fadeIMG;
    Ref<Canvas> manCanvas;
    Ref<Node> group_tag;
    List<TagImage> tags;
    List<Shared<Texture>> otherTagSp;
    Ref<Node> endPopup;
    Shared<Material> satelliteMat;
    Ref<Node> satellite;
    Ref<Frax_BlackOut> blackOut;
    Ref<Node> phone;

    void Func_SelectLocation(int _locationNum);
    void Set_clearLocation();
    // Gives the end of the black-out an exposed entry to the same clearing step, since
    // Set_clearLocation itself isn't in the exposed list.
    void Func_BlackOutEnd() { Set_clearLocation(); }
    void Func_ReturnStart() override;
    void Func_ExitApp() override;
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fadeIMG, _endValue, _callback); }

private:
    void start() override;
    Routine Func_EndPopUpWait();

    VQ_EXPOSE(Frax_Manager_Outtro, _fadeIMG, manCanvas, group_tag, tags, otherTagSp, endPopup, satelliteMat, satellite,
              blackOut, phone, Func_SelectLocation, Func_BlackOutEnd)
};

/// The ship again: a closing narration, the ship flying off, and the choice to start again or leave.
class Frax_Manager_SciOuttro : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Image> _fadeIMG;
    Ref<Node> endPopup;
    Ref<Node> shipMovePosi;
    Ref<Node> ship;
    List<Ref<Frax_TextBox>> boxes;

    void Next_Phase() override;
    void Set_Fade(float _endValue, Callback<> _callback) override { fadeTo(_fadeIMG, _endValue, _callback); }
    void Func_Restart();
    void Func_ExitApp() override;

private:
    // Hands the next step over as the fade's callback, so the steps are tied to the fade and don't
    // begin directly in start.
    void start() override { Set_Fade(0, nextPhase()); }
    // The tween is separate from the component's routines; without the kill it could go on moving
    // the ship after the component is switched off.
    void onDisable() override { sequence.kill(); }

    Tween sequence;

    VQ_EXPOSE(Frax_Manager_SciOuttro, _fadeIMG, endPopup, shipMovePosi, ship, boxes, Func_Restart, Func_ExitApp)
};

}  // namespace vq::app::m221001059
