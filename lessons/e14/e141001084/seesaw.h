#pragma once

#include "lessons/e14/e141001084/content_states.h"

namespace vq::app::e141001084 {

/// The beam on its fulcrum. It sums the moments of the weights that stand on it and tilts by them, and it keeps the
/// five positions of each side: their markers, and whether a weight stands there. Index 0 is nearest the fulcrum.
class SeeSaw : public Singleton<SeeSaw> {
public:
    Ref<Node> Obj_Seet;    ///< the beam; it tilts about its local z axis
    float angleValue = 5;  ///< degrees for each unit of moment
    List<Ref<Node>> Area_Left, Area_Right;
    List<bool> stayEnable_Left = List<bool>::filled(5, false), stayEnable_Right = List<bool>::filled(5, false);
    int blockCount = 1;  ///< the number in the next block copy's name

    static constexpr float maxAngle = 13;

    /// Ignored for a name that either side holds already, except "Seat".
    void AddSeeSawMass(const String& objName, float mass, bool isLeft);
    void AddSeeSawPosX(const String& objName, float posX, bool isLeft);
    void RemoveSeeSawMass(const String& objName, bool isLeft);
    void RemoveSeeSawPosX(const String& objName, bool isLeft);
    /// Tilts towards the heavier moment in a second: positive lowers the left side.
    void SetSeeSawAngle();
    /// Empties both sides and levels the beam.
    void Reset();
    void ResetLeftArea() { hide(Area_Left); }
    void ResetRightArea() { hide(Area_Right); }
    void AddBlockObject(Ref<Node> /*block*/) {}

    List<Ref<Node>>& areas(bool isLeft) { return isLeft ? Area_Left : Area_Right; }
    List<bool>& stayEnable(bool isLeft) { return isLeft ? stayEnable_Left : stayEnable_Right; }

private:
    /// By weight name, in the order they came.
    using Entries = List<std::pair<String, float>>;

    void wake() override;
    static bool holds(const Entries& entries, const String& name);
    static void add(Entries& left, Entries& right, const String& name, float value, bool isLeft);
    static void remove(Entries& left, Entries& right, const String& name, bool isLeft, const char* what);
    float momentOf(const Entries& masses, const Entries& positions) const;

    Entries seeSawMassLeft, seeSawMassRight, seeSawPosXLeft, seeSawPosXRight;

    VQ_EXPOSE(SeeSaw, Obj_Seet, angleValue, Area_Left, Area_Right, stayEnable_Left, stayEnable_Right, Reset)
};

/// A weight that the pupil drags onto a position of the beam, and that stands there as the beam tilts. Released
/// elsewhere it goes home; a copy source leaves a copy of itself at home when it is picked up.
class Box : public Component, public MouseHandler {
public:
    enum class Block_State { None, Stay, Move };

    Ref<Node> Obj_Spawn;  ///< the marker it stands on
    float blockWeight = 1;
    Vec3 originPos;  ///< in the world; where the scene put it, unless the scene says otherwise
    Block_State blockState = Block_State::None;
    int blockIdx = 0;  ///< of the last release; -1 for none
    bool isCopy = false;
    float HeightControll = 0.6f;  ///< above its marker
    bool isDrag = true;
    /// At every release: whether it was over the right side, and the position's index (-1 for none).
    Callback<bool, int> callback;

    static constexpr float highestRelease = 4;  ///< above the beam, a release counts for no position
    static constexpr StringView copyPrefix = "Block";

    /// The position of a spot along the beam, or -1.
    static int positionIndex(float x);

    void SetCallBack(Callback<bool, int> _callback) { callback = _callback; }
    void setIsDrag(bool _isDrag) { isDrag = _isDrag; }
    /// Stands on that position of the left side, and counts there.
    void setLeft(int index);
    /// Stands there without counting.
    void setRight(int index);
    /// Home, at rest, draggable again.
    void ResetObject();
    void DestroyObject();

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

private:
    void wake() override;
    void update() override;
    /// Its place in the beam's own space.
    Vec3 onBeam() const;
    std::optional<Vec3> pointerOnBeam() const;
    void standOnMarker();
    void place(int index, bool isLeft);
    void leavePosition();
    void showMarkerUnder();

    /// `originPos`, or else where the scene put it.
    Vec3 home();

    Vec3 offset;
    bool standsLeft = false;
    bool hasHome = false;

    VQ_EXPOSE(Box, Obj_Spawn, blockWeight, originPos, isCopy, HeightControll, isDrag)
};

}  // namespace vq::app::e141001084
