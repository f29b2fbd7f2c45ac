#pragma once

#include <optional>

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/marker_story/marker_story.h"
#include "lessons/e16/e162001020/circuit_parts.h"

namespace vq::app::e162001020 {

class MarkerStory01;

/// The board's touch controller: the first finger picks an element, slides it over the ground and drops it, a second
/// finger turns it. Every one-finger touch recomputes the circuit as it begins and as it ends.
class PropDragToRayCastHit : public Component {
public:
    /// The phase ("begin", "move", "end"), the screen position and the offset from where the touch began.
    using listener = Event<String, float, float, float, float>;

    static inline Ref<PropDragToRayCastHit> Instance;
    bool isMove = false;
    Ref<Camera> arCam;
    Vec3 hitPoint, objectPoint, moveStartPoint;
    float spin_Speed = 10.0f;
    Vec3 finger0;
    float lastAngle = 0;
    bool spinning = false;
    Ref<MarkerStory01> manager;
    listener begin0, move0, end0, begin1, move1, end1;
    Vec2 delta[5];

    Ref<ICirculetPart> Selected() const { return _Selected; }
    void setSelected(Ref<ICirculetPart> value);

    /// Everything of that kind on the board, in hierarchy order.
    List<Ref<ICirculetPart>> circulets() const { return node().getAllInChildren<ICirculetPart>(); }
    List<Ref<CSocket>> sockets() const { return node().getAllInChildren<CSocket>(); }
    List<Ref<CHub>> hubs() const { return node().getAllInChildren<CHub>(); }
    List<Ref<ICirculetPart>> circuletBranch(Ref<ICirculetPart> arg1, Ref<ICirculetPart> arg2, Ref<CSocket> s_skt) const;

    void Select(Ref<Node> tg);
    void Delete(Ref<ICirculetPart> obj);
    void MoveStart() { isMove = true; }
    void MoveStop() { isMove = false; }
    void ReCalculate();
    void checkWire(Ref<ICirculetPart> tg);
    /// A trace of a pointer's drag.
    void MoveEventData() { logInfo("CK Log : {0}", Vec2(1, 1)); }

private:
    void wake() override { Instance = this; }
    void start() override;
    void onDestroy() override;
    void update() override;
    void oneTouch(String type, float x, float y, float dx, float dy);
    void twoTouch(String type, float x, float y, float dx, float dy);
    void orbitCamera(bool on);

    Ref<ICirculetPart> _Selected;

    VQ_EXPOSE(PropDragToRayCastHit, isMove, arCam, manager, spin_Speed, Select, MoveStart, MoveStop, ReCalculate)
};

/// A one-digit counter that rolls its strip of digits like a mechanical counter.
class SpinNumber : public Component {
public:
    Ref<UiRect> myImage;
    List<float> pos = {-238.0f, -196.8f, -149.5f, -111.7f, -62.0f, -19.5f, 23.1f, 68.0f, 112.8f, 156.2f, 196.9f};
    int currentNo = 0;
    float spinSpeed = 1.0f;
    float targetY = 0;
    float currentY = 0;
    bool speedy = false;

    void ShowNumber(int no, float speed, bool dirToPlus, bool moveNow);
    int num() const;
    bool finishedMove() const { return currentY == targetY; }

private:
    void wake() override { ShowNumber(0, spinSpeed, true, true); }
    void update() override { roll(); }
    void roll();
    void place();

    VQ_EXPOSE(SpinNumber, myImage, pos, speedy, ShowNumber)
};

/// The circuit builder's story and controller: after the opening narration the pupil puts elements from the menu on
/// the board, wires them, and sees after every touch which of them carry current.
class MarkerStory01 : public MarkerStory {
public:
    static inline Ref<MarkerStory01> Instance;
    Ref<PropDragToRayCastHit> moveRoot;
    Ref<AudioSource> _audioSource1, _audioSource2, _audioSource3, _audioSource4, _audioSource5, _audioSource6,
        _audioSource7, _audioSource8;
    bool m_bSpinBackGround = true;
    Ref<CanvasGroup> ContentSelectUI;
    List<int> CirculetMaxCount;
    List<int> CirculetCount;
    List<Ref<CanvasGroup>> SelectBtnCanvasGroup;
    List<Ref<SpinNumber>> CirculetNumbers;
    List<Ref<Node>> SelectShowItem;
    Ref<Particles> CandleFireParticle;
    Ref<Node> Solver;  ///< the ropes' simulation; held only

    void PlaySound(int no);
    void addedHub(Ref<CHub>) {}
    void updateNodeLineStatus(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, CheckingStatus cs, LiveStatus ls);

    void OnClickSelect(int num) { selectNew(num, false); }
    /// A new element of menu entry `num` on the board, or none when none is left. `initPosition` changes nothing.
    Ref<Node> selectNew(int num, bool initPosition);
    void OnClickUnselect();
    void OnClickDelete();
    void OnClickDeleteAll();
    void OnClickLocationOn();
    void OnClickLocationOff();
    void OnClickSwitchToMotor() { swap(0, 4); }
    void OnClickSwitchToBulb() { swap(4, 0); }

    // The solver.
    void ReCalculate();
    void checkBatterys(Ref<CBattery> tb, Ref<CBattery> cb);
    void calculateLine(Ref<ICirculetPart> nod);
    void updateNodeLineLink(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, Ref<ICirculetPart> newSn,
                            Ref<ICirculetPart> newEn);
    float updateNodeLineVolt(Ref<ICirculetPart> sn, Ref<ICirculetPart> en, float newVolt);
    float updateNodeLineVolt(Ref<CSocket> sn, Ref<CSocket> en, float newVolt);
    float updateNodeLineVolt(Ref<CSocket> sn, Ref<ICirculetPart> en, float newVolt);
    float updateNodeLineVolt(Ref<ICirculetPart> sn, Ref<CSocket> en, float newVolt);

protected:
    void wake() override;
    void onDestroy() override;
    void Prepare() override;
    Routine ContentPlay() override;
    void ContentReset() override;

private:
    void swap(int from, int to);
    void orbitCamera(bool on);
    static CirculetType typeOf(Ref<Node> item);
    List<Ref<CBattery>> batteries() const;
    List<Ref<ICirculetPart>> elements() const;
    float lineVolts(Ref<CBattery> b1, Ref<CBattery> b2);
    void batteryPair(Ref<CBattery> b1, Ref<CBattery> b2);

    Tween menuFade_;
    float lastLineSum_ = 0;  ///< the line voltages' sum of the last run; 0 only for a loop without resistance

    VQ_EXPOSE(MarkerStory01, moveRoot, _audioSource1, _audioSource2, _audioSource3, _audioSource4, _audioSource5,
              _audioSource6, _audioSource7, _audioSource8, ContentSelectUI, CirculetMaxCount, SelectBtnCanvasGroup,
              CirculetNumbers, SelectShowItem, CandleFireParticle, Solver, PlaySound, OnClickSelect, OnClickUnselect,
              OnClickDelete, OnClickDeleteAll, OnClickLocationOn, OnClickLocationOff, OnClickSwitchToMotor,
              OnClickSwitchToBulb)
};

}  // namespace vq::app::e162001020
