/*
 * Declares the manager of the plate markers, the four plate kinds and the two touch controls. The
 * manager holds the shared state: plates report into its isState, isDistance and isPlateState, its
 * listener compares these with the pre fields, and isEnterContents pauses both sides. Plates find
 * the manager themselves and override SetState to name the boundary they form with a partner. The
 * touch controls know nothing of the manager; PositionCtrl switches them on and off below the
 * container.
 */
#pragma once

#include <map>

#include "frameworks/marker_kit/popups/fade_control.h"
#include "frameworks/marker_kit/sound/sound_controls.h"
#include "lessons/m21/m210001100/relation.h"

namespace vq::app::m210001100 {

class PlateMgr;

/// Follows which plate markers lie on the desk, tells the pupil what is wrong with them, and switches the boundary
/// views.
class MarkerMgr : public Component {
public:
    // The numbers are part of the contract: viewOf uses number minus 1 as an index, SetPlate takes
    // them from scene text and SetContents receives them. New views go at the end, with viewOf
    // extended to match.
    enum class PlateState {
        none,
        mm_Divergent,
        cc_Divergent,
        cc_Convergent,
        mm_Convergent,
        mc_Convergent,
        mm_Conservative,
        mc_Conservative,
        island,
        andes
    };
    enum class RecogMarkers { none, zero, one, incorrect, distance, overRecog };

    Ref<PlateMgr> default_cL, default_cR, default_mL, default_mR;
    Ref<QuorraFadeCtrl> recogMarker_0, recogMarker_1, recogMarker_2_Wrong, recogMarker_3_Distance,
        recogMarker_4_OverRecog;
    Ref<UIPlaySound> sound1, sound2;
    Ref<Node> mm_Divergent, cc_Divergent, cc_Convergent, mm_Convergent, mc_Convergent, mm_Conservative, mc_Conservative,
        island, andes;
    Ref<Node> multiPlateContainer, markerLessContainer;
    Event<> setPlateEvent;

    // A pair is in range strictly between 0.08 and 0.12 world units; the angle may be off by under
    // 10 degrees and the position by under 20.
    MarkerRelationMgr mRm{0.08f, 0.12f, 10, 20};
    std::map<String, Ref<PlateMgr>> targets;
    // After start() each plate is in exactly one of these; onList is in the order the markers
    // appeared.
    List<std::pair<String, Ref<PlateMgr>>> onList, offList;
    // ISetPlate raises it and SetIsEnterContents lowers it; choosing view none does not.
    bool isEnterContents = false;
    bool isDistance = false;
    int isState = 0;
    PlateState isPlateState = PlateState::none;
    // -1 equals no list size, so the listener's first pass always announces; SetRecogMarker writes
    // it again to force another announcement.
    int preRecogMarkerCount = -1;
    bool preDistance = true;
    PlateState prePlateState = PlateState::none;
    int preState = 0;
    bool recogMarkerDelay = false;
    RecogMarkers currentRecogMarker = RecogMarkers::none;
    List<std::pair<PlateState, int>> plateBuffer;  ///< requests by view, in the order they first came
    // tempPlateState is the view last asked for, tempState the one SetCurrentPlate would go back
    // to.
    PlateState tempPlateState = PlateState::none;
    PlateState tempState = PlateState::none;

    void StatePlateCtrl(PlateState plateState, bool distance);
    /// From scene text, by number: 0 none, 1 to 9 the views.
    void SetPlate(int plateState) { run(ISetPlate(PlateState(plateState), false)); }
    void SetPlateForced(int plateState, bool isForce) { run(ISetPlate(PlateState(plateState), isForce)); }
    void SetIsland();
    void SetAndes();
    void SetCurrentPlate();
    // After a return from island or andes, tempState still holds that view and keeps setPlateEvent
    // silent; this lets it fire again.
    void HomeInit() { tempState = PlateState::none; }
    void SetIsEnterContents(bool value) { isEnterContents = value; }
    void SetDefaultActive(bool value);
    void SetMultiPlateActive(bool value);
    void SetObjectActive(bool value);
    void SetObjectsPosition(Node& plate1, Node& plate2);
    void SetRecog(int count);
    Routine SetRecogMarker(RecogMarkers kind, bool isForce);
    Routine ISetPlate(PlateState plateState, bool isForce);
    bool PlateBuffer(PlateState plateState);

private:
    void start() override;
    void update() override { PlateCtrl(); }
    void PlateCtrl();
    Routine RunMarkerListner();
    Routine RunRecogMarkerDelay(float value);
    List<Ref<QuorraFadeCtrl>> panels() const;
    Ref<Node> viewOf(PlateState plateState) const;

    VQ_EXPOSE(MarkerMgr, default_cL, default_cR, default_mL, default_mR, recogMarker_0, recogMarker_1,
              recogMarker_2_Wrong, recogMarker_3_Distance, recogMarker_4_OverRecog, sound1, sound2, multiPlateContainer,
              mm_Divergent, cc_Divergent, cc_Convergent, mm_Convergent, mc_Convergent, mm_Conservative, mc_Conservative,
              island, andes, multiPlateContainer, markerLessContainer, setPlateEvent, isEnterContents, SetPlate,
              SetPlateForced, SetIsland, SetAndes, SetCurrentPlate, HomeInit, SetIsEnterContents, SetDefaultActive,
              SetMultiPlateActive, SetObjectActive)
};

/// A plate marker: its class decides which boundary it forms with another plate, and it places the boundary models
/// between the two markers.
class PlateMgr : public Component {
public:
    static inline const String MARINE_L = "MARINE_L", MARINE_R = "MARINE_R", CONTI_R = "CONTI_R", CONTI_L = "CONTI_L";
    static inline RoutineHandle currentCo;
    // Must equal the flags in MarkerRelationMgr, as rows compare these sums with State::result.
    // Positions fill the low four bits and angles the high four, so a sum has one reading: 65 is
    // left + angle_180.
    static constexpr uint8_t left = 1, right = 2, up = 4, down = 8;
    static constexpr uint8_t angle_0 = 16, angle_90 = 32, angle_180 = 64, angle_270 = 128;

    String plateName;
    Ref<MarkerMgr> markerMgr;
    Ref<Node> originPlate;
    Nodes SinglePlateChilds;  ///< entry 0 anchors the placement
    // -1 matches neither 2 nor 0, so the first count of either kind is acted on.
    int currentCount = -1;

    virtual void SetState(int state, bool distance, PlateMgr& target);
    Routine PositionCtrl(Ref<PlateMgr> target);
    void Markerless(Ref<PlateMgr>) {}

protected:
    struct Row {
        int code;
        const String* partner;
        MarkerMgr::PlateState boundary;
    };
    /// Writes the verdict of the first matching rows; the last match wins.
    void applyRows(std::span<const Row> rows, int state, bool distance, const PlateMgr& target);

private:
    void wake() override;

    VQ_EXPOSE(PlateMgr, originPlate, SinglePlateChilds, currentCount)
};

class Continental_Plate_Left : public PlateMgr {
public:
    void SetState(int state, bool distance, PlateMgr& target) override;

private:
    VQ_EXPOSE(Continental_Plate_Left)
};

class Continental_Plate_Right : public PlateMgr {
public:
    void SetState(int state, bool distance, PlateMgr& target) override;

private:
    VQ_EXPOSE(Continental_Plate_Right)
};

class Marine_Plate_Left : public PlateMgr {
public:
    void SetState(int state, bool distance, PlateMgr& target) override;

private:
    VQ_EXPOSE(Marine_Plate_Left)
};

class Marine_Plate_Right : public PlateMgr {
public:
    void SetState(int state, bool distance, PlateMgr& target) override;

private:
    VQ_EXPOSE(Marine_Plate_Right)
};

/// One finger turns the models about their up axis.
class Obj_DragRotation : public Component {
public:
    float correctionValue = 0.001f;  ///< degrees a pixel

private:
    void update() override;
    // Without this a drag under way could go on turning the node after PositionCtrl has disabled
    // the component.
    void onDisable() override { drag.stop(); }
    Routine DragRotationCtrl();

    RoutineHandle drag;

    VQ_EXPOSE(Obj_DragRotation, correctionValue)
};

/// Two fingers scale the models, within bounds.
class Obj_PinchScale : public Component {
public:
    // Exclusive bounds, tested on x alone, so the node should start with an even scale inside
    // them.
    float max = 0.12f, minimum = 0.08f;
    float correctionValue = 0.001f;  ///< scale a pixel

private:
    void update() override;
    void onDisable() override { pinch.stop(); }
    Routine PinchScaleCtrl();

    RoutineHandle pinch;

    VQ_EXPOSE(Obj_PinchScale, max, minimum, correctionValue)
};

}  // namespace vq::app::m210001100
