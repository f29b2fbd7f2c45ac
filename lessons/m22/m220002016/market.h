#pragma once

#include "frameworks/marker_kit/basics.h"
#include "frameworks/marker_kit/events/checks.h"

namespace vq::app::m220002016 {

using namespace marker_kit;

/// Sends the characters from their home points to the shops by the other marker while the two cards lie close, and
/// home again when they part.
class MoveToShop_m22000201610 : public Component {
public:
    static constexpr float arrival = 0.02f;

    Ref<Node> m_objTargetMarker;   ///< the marker with the shops
    Ref<Node> m_objCurrentMarker;  ///< the marker the characters stand on
    Nodes m_objShop;               ///< shop point i for character i
    Nodes m_objCharacter;          ///< each may have its animated model as its first child
    Nodes m_objCharacterPos;       ///< home point i for character i
    float m_fLimitLength = 0.1f;   ///< world units
    bool m_bActive = false;
    bool m_bMove = false;

    void SetActiveMove(bool bActive) { m_bActive = bActive; }

private:
    void update() override;
    void onDisable() override;
    /// One frame of a character's way to the point, turning it with that up direction; then its rest facing `face`.
    void walk(Node& character, Node& point, Vec3 up, Vec3 face, bool toShop);

    VQ_EXPOSE(MoveToShop_m22000201610, m_objTargetMarker, m_objCurrentMarker, m_objShop, m_objCharacter,
              m_objCharacterPos, m_fLimitLength, m_bActive, m_bMove, SetActiveMove)
};

/// Slides the two halves of the graph together into one while the cards lie close, and apart when they part.
class SyncGraph_m22000201610 : public Component {
public:
    static constexpr float arrival = 0.01f;

    Ref<Node> m_objTargetMarker, m_objCurrentMarker;
    Ref<Node> m_objShop, m_objCharacter;        ///< the halves that move
    Ref<Node> m_objShopPos, m_objCharacterPos;  ///< their home anchors
    float m_fLimitLength = 0.1f;
    bool m_bMove = false;  ///< merged
    Ref<Node> m_objEffectSound;
    Nodes m_objDotLine, m_objBg, m_objAxis;
    bool m_bFirst = false;  ///< the axes have been switched since `m_bMove` last changed

private:
    void update() override;

    VQ_EXPOSE(SyncGraph_m22000201610, m_objTargetMarker, m_objCurrentMarker, m_objShop, m_objCharacter, m_objShopPos,
              m_objCharacterPos, m_fLimitLength, m_bMove, m_objEffectSound, m_objDotLine, m_objBg, m_objAxis, m_bFirst)
};

/// Steps through the quiz pages; each page is one event list.
class BtnQuizManager_m220002016 : public Component {
public:
    int32_t m_iCount = 0;
    List<Event<>> m_event;

    void SetCountValue(int32_t iValue) { m_iCount = iValue; }
    void SetCount(int32_t iValue);

    VQ_EXPOSE(BtnQuizManager_m220002016, m_iCount, m_event, SetCountValue, SetCount)
};

/// Raises one list when its target is switched on and another when it is switched off.
class CheckSingle_m220002016 : public ActivityWatch {
public:
    Event<> m_eventActiveOn, m_eventActiveOff;

private:
    void activeOn() override { m_eventActiveOn(); }
    void activeOff() override { m_eventActiveOff(); }

    VQ_EXPOSE(CheckSingle_m220002016, m_eventActiveOn, m_eventActiveOff)
};

/// Brings its objects in at full size while its target is on, and shrinks them away while it is off.
class CheckSingle2_m220002016 : public ActivityWatch {
public:
    Nodes m_objScaleOn;

private:
    void activeOn() override { scaleAll(true); }
    void activeOff() override { scaleAll(false); }
    void scaleAll(bool on);

    VQ_EXPOSE(CheckSingle2_m220002016, m_objScaleOn)
};

/// Keeps a copy playing the same state as its original, at the same point.
class SaveAnimateState_m220002016 : public Component {
public:
    Ref<Animator> m_animTarget, m_animTargetCopy;
    int32_t m_iSaveAnimName = 0;  ///< hash of the state's name
    float m_fSaveTime = 0;        ///< normalised

private:
    void update() override;

    VQ_EXPOSE(SaveAnimateState_m220002016, m_animTarget, m_animTargetCopy, m_iSaveAnimName, m_fSaveTime)
};

}  // namespace vq::app::m220002016
