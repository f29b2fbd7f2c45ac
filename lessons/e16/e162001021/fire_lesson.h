#pragma once

#include "common/flow/sequence.h"
#include "common/vr/narration_panel.h"

namespace vq::app::e162001021 {

class MarkerStory01;

/// A burnable set-up on the marker: its heat gauge fills at the pace of the fire source brought to it. With air,
/// smoke rises and, once the gauge is full, it burns for a while as the fed gas lets it: brighter with oxygen, plainly
/// with no gas, and carbon dioxide puts it out. Without air, its paper and the wood char step by step instead.
class FireAnimation : public Component {
public:
    enum class FireType { MagnifyingGlass, Torch, FireStick, None };

    FireType fireType = FireType::None;
    Ref<MarkerStory01> markerstory;
    List<Shared<Texture>> imageSprite;  ///< the gauge, a picture a step
    List<float> delayTime;              ///< seconds a gauge step, by fire source
    Ref<Image> gaugeImage;
    int index = 0;  ///< the gauge step shown
    bool aniPlayMode = false;
    List<Ref<Node>> aniObject;  ///< shown while it burns
    Ref<Animator> animator;     ///< "Play" and "Stop"
    Ref<Animator> animatorADD;  ///< may be empty
    Ref<Node> fireTarget;       ///< where the fire source goes
    int MagnifyingGlassSmokeTime = 0, TorchSmokeTime = 0, FireStickSmokeTime = 0;
    Ref<Node> smoke;
    List<Ref<Node>> OxfireObject;  ///< the fire with oxygen
    List<Ref<Node>> NofireObject;  ///< the fire with no gas fed
    float destroyTime = 5;         ///< seconds of burning
    float _time = 0;               ///< the burning timer; not 0 from the first burning frame until the next reset
    bool delayObject = false;      ///< the gauge waits 1 s before it starts
    List<Shared<Material>> SmokeMats;
    Ref<MeshRenderer> PaperZip;  ///< may be empty
    Shared<Material> PaperZipOrgMat;

    void AnimationPlay();
    void AnimationStop();
    bool GetTimeFireState() const { return _time == 0; }

private:
    Routine CoAniPlay();
    Routine CoMatchange();
    Routine FireStateChange();
    int smokeStep() const;
    void showGauge(int step);
    /// Whether the wood is this set-up's: the lesson's wood stands in "Fire_03".
    bool holdsTheWood() const;

    RoutineHandle currentCorotine;

    VQ_EXPOSE(FireAnimation, fireType, markerstory, imageSprite, delayTime, gaugeImage, index, aniPlayMode, aniObject,
              animator, animatorADD, fireTarget, MagnifyingGlassSmokeTime, TorchSmokeTime, FireStickSmokeTime, smoke,
              OxfireObject, NofireObject, destroyTime, _time, delayObject, SmokeMats, PaperZip, PaperZipOrgMat,
              AnimationPlay, AnimationStop, GetTimeFireState)
};

/// A fire source, the magnifying glass, the torch or the fire stick: it glides to the fire it works on and back home.
class ObjectMove : public Component {
public:
    Vec3 startPos;
    Ref<Node> target;
    bool isMove = false;
    List<Ref<Node>> ShowObejct;  ///< shown while it works
    Ref<Collider> collider;
    Ref<Node> Root;  ///< its home
    Ref<MarkerStory01> story;
    bool torch = false;         ///< its objects need air
    Ref<AudioSource> effSound;  ///< may be empty

    void SetTarget(bool value);
    void SetTarget(bool value, Ref<Node> tran);

private:
    void wake() override;
    void update() override;
    void showObjects();

    VQ_EXPOSE(ObjectMove, startPos, target, isMove, ShowObejct, collider, Root, story, torch, effSound)
};

/// A gas stream: its objects show while it flows.
class ObjectRotation : public Component {
public:
    bool isRotation = false;
    List<Ref<Node>> ShowObject;

private:
    void update() override;

    VQ_EXPOSE(ObjectRotation, isRotation, ShowObject)
};

/// Fire and oxygen on the marker: the set-ups one at a time behind two arrows, three fire sources to bring to them,
/// oxygen and carbon dioxide to feed, and the air around them chosen with buttons.
class MarkerStory01 : public Component {
public:
    enum class GasType { None, Oxygen, CarbonDioxide };

    Ref<AudioSource> source;
    Ref<ContentUIPanel> UIPanel;
    List<Ref<Node>> fireObject;  ///< each with a `FireAnimation`
    List<Ref<Node>> fireObjectName;
    int fireSelectNum = 0;
    List<Ref<Node>> arrowObject;       ///< left, right
    List<Ref<ObjectMove>> objectMove;  ///< by fire source
    GasType gasType = GasType::None;
    List<Ref<ObjectRotation>> objectrotation;  ///< oxygen, carbon dioxide
    Ref<Node> MsgPanel, SelectBtn, ContentObejct;
    bool onAir = true;
    List<Ref<Button>> selectBtn;
    FireAnimation::FireType currentFire = FireAnimation::FireType::None;

    void OnPlay();
    void ContentReset();
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void SetGasType(int num);
    void OnClickFireSelect(FireAnimation::FireType fire);
    void OnClickGasSelect(GasType gas);
    void ObjectMoveCall();
    void InitSelectBtnEvent(int num);
    void SelectObjectShow();
    void OnClickCamHomePosition();
    void OnClickHomeBtn() { ContentReset(); }

private:
    void onEnable() override;
    Routine ContentPlay_01();
    Ref<FireAnimation> shownFire() const;
    void sendToolsHome();
    void showChoice(int num);

    /// A choice button's face and text colours.
    struct Look {
        Color face, text;
    };
    std::optional<std::pair<Look, Look>> looks_;  ///< chosen and not chosen, as the scene first shows them

    SequenceSlot CurrentCoroutine;

    VQ_EXPOSE(MarkerStory01, source, UIPanel, fireObject, fireObjectName, fireSelectNum, arrowObject, objectMove,
              gasType, objectrotation, MsgPanel, SelectBtn, ContentObejct, onAir, selectBtn, currentFire, OnPlay,
              ContentReset, OnClickLeftBtn, OnClickRightBtn, SetGasType, OnClickFireSelect, OnClickGasSelect,
              ObjectMoveCall, InitSelectBtnEvent, SelectObjectShow, OnClickCamHomePosition, OnClickHomeBtn)
};

/// Starts the lesson each time the marker's content shows.
class ContentStart : public Component {
public:
    Ref<MarkerStory01> story;

private:
    void onEnable() override { story->OnPlay(); }

    VQ_EXPOSE(ContentStart, story)
};

/// A fire source to touch.
class FireSelectBtn : public Component, public MouseHandler {
public:
    Ref<MarkerStory01> markerStory;
    FireAnimation::FireType fireType = FireAnimation::FireType::None;

private:
    void onMouseUp() override { markerStory->OnClickFireSelect(fireType); }

    VQ_EXPOSE(FireSelectBtn, markerStory, fireType)
};

/// A gas to touch.
class GasSelectBtn : public Component, public MouseHandler {
public:
    MarkerStory01::GasType gasType = MarkerStory01::GasType::None;
    Ref<MarkerStory01> markerStory;

private:
    void onMouseUp() override { markerStory->OnClickGasSelect(gasType); }

    VQ_EXPOSE(GasSelectBtn, gasType, markerStory)
};

/// A particle fire that grows while it is shown.
class FireScaleUp : public Component {
public:
    Ref<Particles> Fire;
    float Size = 2;

private:
    void onEnable() override { grow(); }
    void update() override { grow(); }
    void onDisable() override { Size = 2; }
    void grow();

    VQ_EXPOSE(FireScaleUp, Fire, Size)
};

/// The wood that chars step by step where there is no air; the scene has one.
class WoodNoOxygen : public Component {
public:
    Ref<MeshRenderer> Wood;
    List<Shared<Material>> woodMaterial;
    Shared<Material> OriginMat;

    static inline Ref<WoodNoOxygen> instnace;

    void woodmatChange();
    /// The wood as it was, its charring stopped.
    void WoodMatOrigin();

private:
    void wake() override { instnace = this; }
    Routine CoWoodChange();

    SequenceSlot charring;

    VQ_EXPOSE(WoodNoOxygen, Wood, woodMaterial, OriginMat, woodmatChange, WoodMatOrigin)
};

}  // namespace vq::app::e162001021
