/*
 * Maps the buttons of a three-group marker story to a few shared routines that differ only in
 * group, item and narration numbers. The OnClick methods replace the current routine through
 * openGroup(), while the Play methods start an animation beside it. The public lists are parallel:
 * an item number selects the object, its panel and its camera view, and a narration number selects
 * a clip and its text. A change to one list or number therefore has to be carried through to its
 * partners.
 */
#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/vr/narration_panel.h"

namespace vq::app::e161002014 {

/// One place of a group seen up close: the camera's distance, its two angles and the point it turns about.
struct ItemView {
    // Passed on to CamMove() in this order. The angles are written in degrees, as the 340 used for
    // the camera's home position suggests.
    float distance, horizontal, vertical;
    Vec3 pivot;
};

/// Steel works, car factory and shipyard on one marker: a menu opens a group, an item button shows one item with its
/// play panel, and the panel's controls run the item's animations with their sounds and narrations. The story starts
/// again whenever its object is enabled, that is, whenever the marker's content is shown.
class MarkerStory01 : public Component {
public:
    // Overwritten in wake() with the audio source of this node, and shared by all narrations.
    Ref<AudioSource> source;
    // By narration number: 0 is the menu, 1 to 9 steel, 11 to 21 cars and 23 to 28 ships. The
    // calls in this class do not use 10 and 22.
    List<Shared<AudioClip>> clip;
    // The caption for the clip of the same number, so it needs an entry wherever a clip is played.
    List<String> narrationText;
    Ref<ContentUIPanel> UIPanel;
    // Faded and closed to input rather than hidden, so alpha, interactable and blocksRaycasts have
    // to be changed together.
    Ref<CanvasGroup> IntroSelectCanvasGroup;
    List<Ref<Node>> SteelObject;
    // One node for the whole group's item buttons: shown in the overview, hidden while a single
    // item is open.
    Ref<Node> StellSelectBtn;
    List<Ref<Node>> steelPlayPanel;
    // Five animations for three items: 0 and 1 belong to the first, 2 and 3 to the second, 4 to
    // the third.
    List<Ref<Animator>> SteelAniCtr;
    // One sound for each animator, at the same index.
    List<Ref<AudioSource>> SteelSound;
    List<Ref<Node>> CarObject;
    Ref<Node> CarSelectBtn;
    List<Ref<Node>> CarPlayPanel;
    // By item number, unlike the steel animators, since each car item has one animation.
    List<Ref<Animator>> CarAniCtr;
    List<Ref<AudioSource>> CarSound;
    List<Ref<Node>> ShipObject;
    Ref<Node> ShipSelectBtn;
    List<Ref<Node>> ShipPlayPanel;
    List<Ref<Animator>> ShipAniCtr;
    List<Ref<AudioSource>> ShipSound;
    // Visible only in a group's overview. An open item hides it, and the way back from there is
    // the group's home button.
    Ref<Node> BackBtn;

    void Play();
    void Stop();
    void ContentReset();

    void OnClickSelBtn_01() { openGroup(CoIntroSteel()); }
    void OnClickSelBtn_02() { openGroup(CoIntroCar()); }
    void OnClickSelBtn_03() { openGroup(CoIntroShip()); }
    // Restarts the whole story, so the menu returns after its 1 second wait and its narration is
    // heard again.
    void OnClickBackBtn() { Play(); }
    void OnClickCamHomePosition();

    void OnClickSteelBtn_01() { openGroup(CoSteel_01()); }
    void OnClickSteelBtn_02() { openGroup(CoSteel_02()); }
    void OnClickSteelBtn_03() { openGroup(CoSteel_03()); }
    void OnClickCarBtn_01() { openGroup(CoCar_01()); }
    void OnClickCarBtn_02() { openGroup(CoCar_02()); }
    void OnClickCarBtn_03() { openGroup(CoCar_03()); }
    void OnClickCarBtn_04() { openGroup(CoCar_04()); }
    void OnClickCarBtn_05() { openGroup(CoCar_05()); }
    void OnClickShipBtn_01() { openGroup(CoShip_01()); }
    void OnClickShipBtn_02() { openGroup(CoShip_02()); }
    void OnClickShipBtn_03() { openGroup(CoShip_03()); }
    void OnClickShipBtn_04() { openGroup(CoShip_04()); }
    void OnClickShipBtn_05() { openGroup(CoShip_05()); }

    // The pair is animation and narration. The narrations follow the item's introduction: item 0
    // has 2, then 3 and 4 here.
    void Steel_01_Play_01() { steelPlay(0, 3); }
    void Steel_01_Play_02() { steelPlay(1, 4); }
    void Steel_02_Play_01() { steelPlay(2, 6); }
    void Steel_02_Play_02() { steelPlay(3, 7); }
    void Steel_03_Play_01() { steelPlay(4, 9); }
    void Car_01_Play_01() { carPlay(0); }
    void Car_02_Play_01() { carPlay(1); }
    void Car_03_Play_01() { carPlay(2); }
    void Car_04_Play_01() { carPlay(3); }
    void Car_05_Play_01() { carPlay(4); }
    // Ship items have just one narration each, the one from coShip(), and these calls add none.
    void Ship_01_Play_01() { shipPlay(0); }
    void Ship_02_Play_01() { shipPlay(1); }
    void Ship_03_Play_01() { shipPlay(2); }
    void Ship_04_Play_01() { shipPlay(3); }
    void Ship_05_Play_01() { shipPlay(4); }

    // Accepts -1 to put the group at rest. Steel and cars pass false, so a chosen animator is
    // enabled without being rebound; ships pass true and start over.
    void SteelAniPlay(int num) { aniPlay(SteelAniCtr, SteelSound, num, false); }
    void CarAniPlay(int num) { aniPlay(CarAniCtr, CarSound, num, false); }
    void ShipAniPlay(int num) { aniPlay(ShipAniCtr, ShipSound, num, true); }
    // Also puts the steel animations to rest, which the car and ship versions leave to their
    // callers.
    void SteelObjectShow(int num);
    void CarObjectShow(int num) { objectShow(CarObject, CarPlayPanel, num); }
    void ShipObjectShow(int num) { objectShow(ShipObject, ShipPlayPanel, num); }

    void OnClickSteelHome();
    void OnClickCarHome();
    void OnClickShipHome();

    Routine AudioPlay(Shared<AudioClip> playClip, String playText);
    // Adds hiding the text to the two-argument form. When hide is false, the caption stays up
    // after the clip.
    Routine AudioPlay(Shared<AudioClip> playClip, String playText, bool hide);

    // The sizes are the item counts, 3, 5 and 5. Item numbers are not checked against them.
    static const ItemView steelViews[3], carViews[5], shipViews[5];

protected:
    Routine ContentPlay();
    Routine CoIntroSteel();
    Routine CoIntroCar();
    Routine CoIntroShip();
    // Steel narrations are given one by one because the items have different numbers of
    // animations, so no formula fits 2, 5 and 8.
    Routine CoSteel_01() { return coSteel(0, 2); }
    Routine CoSteel_02() { return coSteel(1, 5); }
    Routine CoSteel_03() { return coSteel(2, 8); }
    Routine CoCar_01() { return coCar(0); }
    Routine CoCar_02() { return coCar(1); }
    Routine CoCar_03() { return coCar(2); }
    Routine CoCar_04() { return coCar(3); }
    Routine CoCar_05() { return coCar(4); }
    Routine CoShip_01() { return coShip(0); }
    Routine CoShip_02() { return coShip(1); }
    Routine CoShip_03() { return coShip(2); }
    Routine CoShip_04() { return coShip(3); }
    Routine CoShip_05() { return coShip(4); }

    // The menu, introduction or item routine now running. Each new one stops it first, so two of
    // them never compete for the same objects.
    RoutineHandle CurrentCoroutine;

private:
    void wake() override;
    void onEnable() override { Play(); }
    // Ends the narrations and hides the objects, so nothing of the story goes on while the
    // component is disabled.
    void onDisable() override { Stop(); }

    /// Stops the narration and the story routine and starts the routine in their place.
    void openGroup(Routine routine);
    /// Shows a group's items and buttons over the faded menu and narrates its introduction.
    Routine introduce(List<Ref<Node>> items, Ref<Node> buttons, int narration);
    Routine coItem(int group, int item, int narration);
    Routine coSteel(int item, int narration) { return coItem(0, item, narration); }
    // Cars take two narrations each, introduction then animation, so items 0 to 4 use 12, 14, 16,
    // 18 and 20 here and carPlay() the odd numbers between.
    Routine coCar(int item) { return coItem(1, item, 12 + 2 * item); }
    // One narration each, so items 0 to 4 use 24 to 28.
    Routine coShip(int item) { return coItem(2, item, 24 + item); }
    void steelPlay(int animation, int narration);
    void carPlay(int item);
    void shipPlay(int item);
    void aniPlay(const List<Ref<Animator>>& animators, const List<Ref<AudioSource>>& sounds, int num, bool restart);
    void objectShow(const List<Ref<Node>>& items, const List<Ref<Node>>& panels, int num);
    // Returns from an item to its group's overview without repeating the group's introduction.
    void goHome(int group, float distance);
    void resetGroup(int group);
    void showGroup(int group, int num);
    void narrate(int n, bool hide);
    static void view(const ItemView& item);

    VQ_EXPOSE(MarkerStory01, source, clip, narrationText, UIPanel, IntroSelectCanvasGroup, SteelObject, StellSelectBtn,
              steelPlayPanel, SteelAniCtr, SteelSound, CarObject, CarSelectBtn, CarPlayPanel, CarAniCtr, CarSound,
              ShipObject, ShipSelectBtn, ShipPlayPanel, ShipAniCtr, ShipSound, BackBtn, OnClickSelBtn_01,
              OnClickSelBtn_02, OnClickSelBtn_03, OnClickBackBtn, OnClickCamHomePosition, OnClickSteelBtn_01,
              OnClickSteelBtn_02, OnClickSteelBtn_03, OnClickCarBtn_01, OnClickCarBtn_02, OnClickCarBtn_03,
              OnClickCarBtn_04, OnClickCarBtn_05, OnClickShipBtn_01, OnClickShipBtn_02, OnClickShipBtn_03,
              OnClickShipBtn_04, OnClickShipBtn_05, Steel_01_Play_01, Steel_01_Play_02, Steel_02_Play_01,
              Steel_02_Play_02, Steel_03_Play_01, Car_01_Play_01, Car_02_Play_01, Car_03_Play_01, Car_04_Play_01,
              Car_05_Play_01, Ship_01_Play_01, Ship_02_Play_01, Ship_03_Play_01, Ship_04_Play_01, Ship_05_Play_01,
              OnClickSteelHome, OnClickCarHome, OnClickShipHome)
};

/// Particle objects that an item's animation or a control shows; they go when the component is disabled.
class ParticleAnimationShow : public Component {
public:
    List<Ref<Node>> particleObject;

    void ShowParticle();
    void HideParticle();

private:
    // Without this, particles shown earlier would be visible at once when the component's object
    // came back.
    void onDisable() override { HideParticle(); }

    VQ_EXPOSE(ParticleAnimationShow, particleObject, ShowParticle, HideParticle)
};

}  // namespace vq::app::e161002014
