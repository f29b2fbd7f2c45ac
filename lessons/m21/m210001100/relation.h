#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001100 {

using namespace marker_kit;

/// How two markers lie on the desk: distance, relative turn and where one lies seen from the other.
class MarkerRelationMgr {
public:
    static constexpr int Position_left = 1, Position_right = 2, Position_up = 4, Position_down = 8;
    static constexpr int Angle_0 = 16, Angle_90 = 32, Angle_180 = 64, Angle_270 = 128;

    /// One evaluation of an ordered pair.
    struct State {
        float targetDistance = 0;
        float targetAngle = 0;     ///< degrees, 0 to under 360
        float targetPosition = 0;  ///< degrees, 0 to under 360
        bool distanceState = false;
        int angleState = 0;
        int positionState = 0;
        int result = 0;  ///< angle flag + position flag

        State(float distance, float angle, float position, bool distanceOk, int angleFlag, int positionFlag)
            : targetDistance(distance),
              targetAngle(angle),
              targetPosition(position),
              distanceState(distanceOk),
              angleState(angleFlag),
              positionState(positionFlag),
              result(angleFlag + positionFlag) {}
        String ToString() const;
    };

    const float distanceMin, distanceMax, angleGap, positionGap;

    MarkerRelationMgr(float distanceMin, float distanceMax, float angleGap, float positionGap)
        : distanceMin(distanceMin), distanceMax(distanceMax), angleGap(angleGap), positionGap(positionGap) {}

    static float Converting360(float value);
    /// Signed, about the world's up axis; turning forward toward right counts positive.
    static float GetValueByAngle(const Node& targetA, const Node& targetB);
    /// The marker's heading on the screen: 0 up, 90 right.
    static float GetValueBySelfAngle(const Node& targetA);
    /// 270: B lies to A's right, 90 to its left, 180 ahead, 0 behind.
    static float GetValueByPosition(const Node& targetA, const Node& targetB);
    static float GetValueByDistance(const Node& targetA, const Node& targetB);
    static int GetStateByAngle(float angle, float gap);
    static int GetStateByPosition(float angle, float gap);
    static bool GetStateByDistance(float value, float min, float max) { return value > min && value < max; }
    static String GetStringByAngle(int state);
    static String GetStringByPosition(int state);

    State GetState(const Node& targetA, const Node& targetB) const;
    /// The same from values already measured.
    State stateOf(float distance, float angle, float position) const;
};

}  // namespace vq::app::m210001100
