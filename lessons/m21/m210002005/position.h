#pragma once

#include "lessons/m21/m210002005/main_manager.h"

namespace vq::app::m210002005 {

/// "(127°E, 37°N)": whole degrees, letters chosen by the caller.
String coordinateText(int lon, const char* lonLetter, int lat, const char* latLetter);
/// The globe's reading at a texture coordinate: u = 0 on 150°W, v from pole to pole, 2° taken from the latitude.
String globeText(Vec2 uv);
/// The map's: u = 0.5 on 0°, v = 0.5 on the equator. The letters follow the coordinate, so just west of 0° is 0°W.
String mapText(Vec2 uv);
/// A stored answer, printed with its sign ("-30°W").
String answerText(int lon, int lat);
/// What the centre of the view meets, first hit only.
RayHit viewerHit();

/// Reads the place under the reticle on the globe, turns the globe, and asks for places.
class GlobePositionManager_m210002005 : public Component {
public:
    Ref<Node> Point;
    Ref<Node> Globe;
    Ref<Node> ReticlePointer;
    Ref<Text> TextValue;
    Nodes Questions, AnswerTriggers, AnswerPoints, TrigerMarks;
    List<int> AnswerX, AnswerY;  ///< whole degrees; west and south are negative
    Ref<Collider> LeftCollider, RightCollider;
    float RotateDelta = 40;  ///< degrees a turn
    float RotateTime = 1;    ///< seconds a turn
    Event<> ActiveEvent;

    void RotateLeft() { startTurn(false); }
    void RotateRight() { startTurn(true); }
    void ActivePointEvent();
    bool isActive() const { return is_active; }

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void startTurn(bool right);
    Routine turn(bool right);
    void setTurnButtons(bool enabled);
    void showReticle(bool shown);

    Ref<Graphic> reticle;
    bool is_active = false;
    bool is_rotating = false;

    VQ_EXPOSE(GlobePositionManager_m210002005, Point, Globe, ReticlePointer, TextValue, Questions, AnswerTriggers,
              AnswerPoints, TrigerMarks, AnswerX, AnswerY, LeftCollider, RightCollider, RotateDelta, RotateTime,
              ActiveEvent, RotateLeft, RotateRight, ActivePointEvent)
};

/// The same reading on the flat world map, with two lines through the pointed place.
class PlanePositionManager_m210002005 : public Component {
public:
    Ref<Node> Plane;
    Nodes LineLimits;  ///< entry 1: the lower limit (local y), entry 3: the right limit (local x)
    Ref<Node> HoriLine, VertiLine;
    Ref<Text> ValueText;  ///< its parent follows the pointed place
    Nodes Questions, AnswerTriggers, TrigerMarks;
    Ref<Event_Runner_Time_O> CorrectPopupEvent;
    List<int> AnswerPositionX, AnswerPositionY;
    Event<> ActiveEvent, FinishEvent;

    void ActivePointEvent();
    void ShowTextValue(float x, float y);

private:
    void onEnable() override;
    void update() override;

    bool is_active = false;

    VQ_EXPOSE(PlanePositionManager_m210002005, Plane, LineLimits, HoriLine, VertiLine, ValueText, Questions,
              AnswerTriggers, TrigerMarks, CorrectPopupEvent, AnswerPositionX, AnswerPositionY, ActiveEvent,
              FinishEvent, ActivePointEvent, ShowTextValue)
};

}  // namespace vq::app::m210002005
