/*
 * Splits the lesson into components that work through references to one another: one holds
 * pictures and nodes, while others play clips, follow the chosen place, poll for completion and
 * time the subtitle pictures. Many public handlers take no arguments and pass fixed indices to a
 * shared private method, so the order of entries in the assigned lists is part of the contract.
 * The button and narration managers both draw on the image manager, and the button manager also
 * asks the sound manager for a clip when the ray view opens.
 */
#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220001022 {

using namespace marker_kit;

// The order matters: choose and OnCheck subtract 1 to get a place index, so DOOR gives 0, WINDOW 1
// and WALL 2. NONE would give -1 and must not reach that step.
enum class PointState { NONE, DOOR, WINDOW, WALL };

/// The pictures and reticle objects the other managers draw from.
class Mott_ImageManager_m220001022 : public Component {
public:
    Ref<Node> scene0_2;
    // The introduction reads entries 0 to 3; a missing entry leaves the previous picture up for
    // that step.
    List<Shared<Texture>> scene0_2_Image;
    Ref<Node> scene2_1;
    List<Shared<Texture>> scene2_1_Image;
    Ref<Node> Heater;
    List<Shared<Texture>> Heater_Image;
    Ref<Node> Aircon;
    List<Shared<Texture>> Aircon_Image;
    // The first two take turns: showReticle hides recticle_main and shows recticle, and
    // Recticle_Return swaps them back. The active state of recticle_sub is not changed there, just
    // its picture.
    Ref<Node> recticle_main, recticle, recticle_sub;
    // Entries 2 and 3 serve the heater and 4 and 5 the air conditioner, main picture first.
    List<Shared<Texture>> recticle_Image;
    // Entries 3 to 5 are the answers' pictures, 9 and 10 the two unlocked ray buttons and 11 the
    // locked one, so 12 entries are needed.
    List<Shared<Texture>> button_Image;
    List<Shared<Material>> point_button_Image;  ///< 0 solved, 1 open

    VQ_EXPOSE(Mott_ImageManager_m220001022, scene0_2, scene0_2_Image, scene2_1, scene2_1_Image, Heater, Heater_Image,
              Aircon, Aircon_Image, recticle_main, recticle, recticle_sub, recticle_Image, button_Image,
              point_button_Image)
};

/// The narration clips: the introduction queue and one clip per step.
class Mott_SoundManager_m220001022 : public Component {
public:
    Ref<Node> g_soundMgr;
    List<Shared<AudioClip>> scene0_2_Panel;
    Shared<AudioClip> scene1_1_Panel, scene2_1_Panel;
    // The orders differ between lists: scene1_2_Point runs door, window, wall, but scene1_2_Button
    // runs door, wall, window. Top comes first for the heater and second for the air conditioner.
    List<Shared<AudioClip>> scene1_2_Point, scene1_2_Button, scene2_1_Heater, scene2_1_Aircon, correct;
    // Overwritten with the source on this component's own node in wake and again before each clip
    // is played, so a value assigned beforehand does not last.
    Ref<AudioSource> audioSource;

    void StartScene();
    void scene1_1() { play(scene1_1_Panel); }
    void scene1_1_2() { playAt(correct, 0); }
    void OnSuccess1() { playAt(correct, 0); }
    void OnDoorPoint() { playAt(scene1_2_Point, 0); }
    void OnWindowPoint() { playAt(scene1_2_Point, 1); }
    void OnWallPoint() { playAt(scene1_2_Point, 2); }
    void OnDoorButton() { playAt(scene1_2_Button, 0); }
    void OnWallButton() { playAt(scene1_2_Button, 1); }
    void OnWindowButton() { playAt(scene1_2_Button, 2); }
    void scene2_1() { play(scene2_1_Panel); }
    void OnHeaterTop() { playAt(scene2_1_Heater, 0); }
    void OnHeaterBottom() { playAt(scene2_1_Heater, 1); }
    void OnAirconTop() { playAt(scene2_1_Aircon, 1); }
    void OnAirconBottom() { playAt(scene2_1_Aircon, 0); }
    void ResetSound();
    void SueccessSound();

private:
    void wake() override { audioSource = node().get<AudioSource>(); }
    // The introduction plays without being asked for; StartScene clears the clip and runs the
    // queue again.
    void start() override { run(introQueue()); }
    Routine introQueue();
    void restartSoundObject();
    void play(Shared<AudioClip> clip);
    void playAt(const List<Shared<AudioClip>>& clips, int index);

    VQ_EXPOSE(Mott_SoundManager_m220001022, g_soundMgr, scene0_2_Panel, scene1_1_Panel, scene2_1_Panel, scene1_2_Point,
              scene1_2_Button, scene2_1_Heater, scene2_1_Aircon, correct, audioSource, StartScene, scene1_1, scene1_1_2,
              OnSuccess1, OnDoorPoint, OnWindowPoint, OnWallPoint, OnDoorButton, OnWallButton, OnWindowButton, scene2_1,
              OnHeaterTop, OnHeaterBottom, OnAirconTop, OnAirconBottom, ResetSound, SueccessSound)
};

/// The start sound: plays its first clip when it starts.
class Mott_SoundManager_m220001022_1 : public Component {
public:
    Ref<Node> g_soundMgr;
    List<Shared<AudioClip>> success;
    // Has to be assigned from outside, as start uses it without a lookup on the node.
    Ref<AudioSource> audioSource;

private:
    void start() override;

    VQ_EXPOSE(Mott_SoundManager_m220001022_1, g_soundMgr, success, audioSource)
};

/// Holds a sound object and its clips for the scene.
class Mott_SoundManager_m220001022_2 : public Component {
public:
    Ref<Node> g_soundMgr;
    List<Shared<AudioClip>> success;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(Mott_SoundManager_m220001022_2, g_soundMgr, success, audioSource)
};

/// The places, the ray view, the checks and the reticle pictures of the house.
class Mott_ButtonManager_m220001022 : public Component {
public:
    // Set by choose and cleared once OnCheck has accepted the answer; a wrong answer leaves it in
    // place.
    PointState pState = PointState::NONE;
    Ref<Mott_ImageManager_m220001022> imageMgr;
    Ref<Mott_SoundManager_m220001022> soundMgr;
    // In g_success, entries 0 to 2 mark solved places, 5 to 7 the outlines to show and 8 to 10 the
    // explanations still due, each in the order door, window, wall. Entries 3 and 4 are what
    // GoodTwo_1 waits for.
    Nodes panel, answer, point, pop, point_Button, g_success, successSound, scene, answerNarration, rayCamera,
        outline3D, rayModel;
    Ref<Node> narr_Second, narr_Start;
    // Text i explains place i. GoodOne_1 shows button 0, GoodTwo_1 shows buttons 1 and 2, and
    // ResetPoint hides all three.
    Nodes narr_Text, firstButton;

    void ResetScene();
    void ResetPoint();
    void ResetAnswer();
    void Point_Door() { choose(PointState::DOOR); }
    void Point_Window() { choose(PointState::WINDOW); }
    void Point_Wall() { choose(PointState::WALL); }
    void Point_CameraOn();
    void Point_CameraOff();
    void OnCheck();
    void OnCheck_Default();
    // Disables the point only; the marks in g_success are left to OnCheck.
    void success_Door() { setPointEnabled(0, false); }
    void success_Window() { setPointEnabled(1, false); }
    void success_Wall() { setPointEnabled(2, false); }
    void GoodOne_1();
    void GoodTwo_1();
    void Recticle_Heater() { showReticle(2, 3); }
    void Recticle_Aircon() { showReticle(4, 5); }
    void Recticle_Return();

private:
    void start() override;
    void choose(PointState state);
    /// The place's solved pop-up and its marks; see `OnCheck`.
    void solve(int place, int popIndex, int ownMark, int otherMark0, int otherMark1);
    void setPointEnabled(int place, bool enabled);
    void setPointMaterial(int place, int material);
    void setRayModelLayer(int layer);
    void setRayButtons(bool open);
    void showReticle(int picture, int subPicture);
    bool shown(int marker) const;

    VQ_EXPOSE(Mott_ButtonManager_m220001022, pState, imageMgr, soundMgr, panel, answer, point, pop, point_Button,
              g_success, successSound, scene, answerNarration, rayCamera, outline3D, rayModel, narr_Second, narr_Start,
              narr_Text, firstButton, ResetScene, ResetPoint, ResetAnswer, Point_Door, Point_Window, Point_Wall,
              Point_CameraOn, Point_CameraOff, OnCheck, OnCheck_Default, success_Door, success_Window, success_Wall,
              GoodOne_1, GoodTwo_1, Recticle_Heater, Recticle_Aircon, Recticle_Return)
};

/// Shows the way on once all three places are solved.
class Mott_MainManager_m220001022 : public Component {
public:
    Ref<Mott_ButtonManager_m220001022> buttonMgr;
    // The first three entries must all be set and active before the panel is shown; with fewer
    // than three, update does nothing.
    Nodes success;

private:
    void update() override;

    VQ_EXPOSE(Mott_MainManager_m220001022, buttonMgr, success)
};

/// The timed subtitle pictures.
class Mott_NarrationManager_m220001022 : public Component {
public:
    Ref<Mott_ImageManager_m220001022> imageMgr;

    void scene0_2();
    void scene2_1();
    void Heater_0() { showDevice(false, 0); }
    void Heater_1() { showDevice(false, 1); }
    void Aircon_0() { showDevice(true, 0); }
    void Aircon_1() { showDevice(true, 1); }
    // Stops this component's pending waits, such as the nine-second ones begun by showDevice and
    // scene2_1.
    void StopCrtine() { stopAllRoutines(); }

private:
    Routine introduction();
    void showDevice(bool aircon, int index);
    /// Sets the picture on the holder, waits, and hides the holder.
    Routine showFor(Ref<Node> holder, List<Shared<Texture>> pictures, int index, float seconds);

    VQ_EXPOSE(Mott_NarrationManager_m220001022, imageMgr, scene0_2, scene2_1, Heater_0, Heater_1, Aircon_0, Aircon_1,
              StopCrtine)
};

}  // namespace vq::app::m220001022
