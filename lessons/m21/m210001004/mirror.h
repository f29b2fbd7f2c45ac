#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::m210001004 {

using namespace marker_kit;

/// First activity: choose a mirror, then slide the character nearer or farther and watch its image.
class Manager_m210001004 : public Component {
public:
    static inline Ref<Manager_m210001004> Instance;

    Ref<Node> Camera1;    ///< looks at the mirror; placed for the convex and plane mirrors
    Ref<Node> CurveLens;  ///< the concave and convex mirror, turned about its z axis
    Ref<Node> PlaneLens;
    Ref<Node> Character;
    Ref<Node> ConcaveCharacter;  ///< the character's image
    Ref<Node> ConcavePopup, ConvexPopup;
    Ref<Node> ConcaveScale1, ConcaveScale2;  ///< concave explanations below 0.4 and from 0.4 on
    Ref<Node> PlanePopup, PlanePopupButtonGroup;
    List<Ref<Node>> ScaleImgs, PositionImgs;  ///< revealed in order
    List<Ref<Collider>> MirrorButtons;
    Ref<Collider> SizeButton, PositionButton;
    Ref<Node> ScrollGuide;
    Ref<Slider> CharacterPositionSlider;
    Ref<Animator> MirrorAnimator;  ///< "concave", "normal", "convex"; each clip ends in `FinishMirrorAni`
    Ref<C_Event_Runner_k> Guide1CloseEvent, Guide2Event, ScrollGuideCloseEvent;
    Ref<AudioSource> Effect2;  ///< the plane demonstrations
    Ref<AudioSource> Effect3;  ///< the mirror change
    float MinPositionZ = 0;
    float MaxPositionZ = 0.1f;

    void ClickConcaveMirror();
    void ClickPlaneMirror();
    void ClickConvexMirror();
    void FinishMirrorAni();
    void OnSliderValueChange(float value);
    void TouchScroll();
    void OpenPlanePopup();
    void ClosePlanePopup();
    /// Back to the title: also ends a change of mirror under way, which the stage's animator forgets as it goes.
    void LeaveMirrors();
    void ClickShowPlaneScale() { showPlane(ScaleImgs); }
    void ClickShowPlanePosition() { showPlane(PositionImgs); }
    void HideGuides();
    void HideBottomPopup();
    void MirrorButtonEnable(bool enable);

    int currentMirror() const { return current_mirror; }
    bool isScrolling() const { return is_scrollling; }

private:
    void wake() override;
    void onDestroy() override;
    /// The steps every mirror button shares; `trigger` starts the change on the animator.
    void changeMirror(int mirror, const String& trigger);
    void showPlane(const List<Ref<Node>>& pictures);
    Routine reveal(List<Ref<Node>> pictures);
    void hidePictures();
    void enableDemonstrations(bool enable);

    int current_mirror = 1;
    bool is_scrollling = false;
    bool changing = false;  ///< from a mirror button until its clip ends
    /// The image's pose before the plane mirror, the first, as the scene places it: as tall as the person and standing
    /// level with them.
    Vec3 planeImageAt, planeImageScale{1, 1, 1};

    VQ_EXPOSE(Manager_m210001004, Camera1, CurveLens, PlaneLens, Character, ConcaveCharacter, ConcavePopup, ConvexPopup,
              ConcaveScale1, ConcaveScale2, PlanePopup, PlanePopupButtonGroup, ScaleImgs, PositionImgs, MirrorButtons,
              SizeButton, PositionButton, ScrollGuide, CharacterPositionSlider, MirrorAnimator, Guide1CloseEvent,
              Guide2Event, ScrollGuideCloseEvent, Effect2, Effect3, MinPositionZ, MaxPositionZ, ClickConcaveMirror,
              ClickPlaneMirror, ClickConvexMirror, FinishMirrorAni, OnSliderValueChange, TouchScroll, OpenPlanePopup,
              ClosePlanePopup, LeaveMirrors, ClickShowPlaneScale, ClickShowPlanePosition, HideGuides, HideBottomPopup,
              MirrorButtonEnable)
};

/// Second activity: the ray diagrams of the three mirrors, redrawn every frame for the slider's position.
class Manager2_m210001004 : public Component {
public:
    static inline Ref<Manager2_m210001004> Instance;
    static constexpr int concave = 0, plane = 1, convex = 2;

    Ref<C_TrackableEventHandler> ImageTarget;
    Ref<Animator> MirrorAni;          ///< "Concave_1", "Convex_1", "Plane"
    Ref<Animator> MirrorIllusionAni;  ///< states "Concave" and "Convex" scrubbed by the slider
    Ref<vq::Slider> Slider;           ///< beside the diagram
    Ref<vq::Slider> SliderUI;         ///< on the screen, while the card is out of sight
    Ref<Node> Character, CharacterHead, CharacterFoot;
    Ref<Node> CharacterOnMirror0;      ///< the image on the concave mirror's surface
    Ref<Node> CharacterOnMirrorHead2;  ///< its parent is the convex image
    Ref<Node> DotLineEnd2;
    List<Ref<Node>> ChracterIllusions, ChracterIllusionHeads, ChracterIllusionFoots;
    List<Ref<Node>> FocusTrs, CenterTrs, Line0MirrorPositions, Cameras;
    List<Ref<MeshRenderer>> IllusionRenders;  ///< an entry may be absent
    List<Ref<Node>> GuidePopups, ExplainPopups;
    List<Shared<AudioClip>> ExplainNarrations;
    Ref<Node> CenterTr;
    Ref<Node> DotParent, DotParent1, DotParentB;
    Ref<LineRenderer> DotLine;  ///< one dash, copied into each chain
    Shared<Material> DotLineBMat;
    Ref<LineRenderer> Line0;  ///< the incoming ray, from its own position
    Ref<LineRenderer> LineR;
    Ref<Node> CurvatureUI, CurvatureUpDim, CurvatureDownDim;
    Ref<Node> BottomLine;
    Ref<Node> ExplainPress;
    Ref<AudioSource> NarrationSound;
    float DotLineGap = 0.2f;
    int DotLineNum = 30;

    void ClickConcave() { choose(concave); }
    void ClickPlane() { choose(plane); }
    void ClickConvex() { choose(convex); }
    void FinishConcaveAni(int index) { finishCurved("Concave", index); }
    void FinishConvexAni(int index) { finishCurved("Convex", index); }
    void FinishPlaneAni();
    void ClickLineOn() { line_on = true; }
    void ClickLineOff() { line_on = false; }
    void ClickIllusionOn() { illusion_on = true; }
    void ClickIllusionOff() { illusion_on = false; }
    void ClickExplainButton();
    void CloseExplainPopup();
    void ShowCamera();
    /// Back from the title: plays again the change of mirror that the stage's animator forgot as it went away.
    void ReturnToDiagrams();
    void OnSliderUIChangedValue(float value) { Slider->setValue(value); }
    void OnSliderValueChange(float) {}
    void SetCurvatureButton();
    void EventMirror();
    void HideLines();
    void HideFocus();
    void PlayNarrationSound(Shared<AudioClip> clip);
    void StopNarrationSound() { NarrationSound->stop(); }
    void DrawDotLine(Vec3 start_pos, Vec3 end_pos) { drawChain(dotlines, start_pos, end_pos); }
    void DrawDotLine1(Vec3 start_pos, Vec3 end_pos);
    void DrawDotLineB(Vec3 start_pos, Vec3 end_pos);

    int currentMirror() const { return current_mirror; }
    bool isShowingMirror() const { return is_showing_mirror; }
    const List<Ref<LineRenderer>>& chain(int which) const {
        return which == 0 ? dotlines : which == 1 ? dotlines1 : dotlinesb;
    }

private:
    void start() override;
    void update() override;
    void onDestroy() override;
    void choose(int mirror);
    void finishCurved(const String& state, int index);
    void drawChain(const List<Ref<LineRenderer>>& pieces, Vec3 start_pos, Vec3 end_pos);
    void setIllusionRenders(bool enabled);
    static void setLine(const Ref<LineRenderer>& line, std::initializer_list<Vec3> points);

    List<Ref<LineRenderer>> dotlines, dotlines1, dotlinesb;
    int current_mirror = -1;
    int mirror_cnt = 3;
    int curvature = 0;
    bool is_showing_mirror = false;
    bool line_on = false;
    bool illusion_on = true;
    bool explain_on = false;

    VQ_EXPOSE(Manager2_m210001004, ImageTarget, MirrorAni, MirrorIllusionAni, Slider, SliderUI, Character,
              CharacterHead, CharacterFoot, CharacterOnMirror0, CharacterOnMirrorHead2, DotLineEnd2, ChracterIllusions,
              ChracterIllusionHeads, ChracterIllusionFoots, FocusTrs, CenterTrs, Line0MirrorPositions, Cameras,
              IllusionRenders, GuidePopups, ExplainPopups, ExplainNarrations, CenterTr, DotParent, DotParent1,
              DotParentB, DotLine, DotLineBMat, Line0, LineR, CurvatureUI, CurvatureUpDim, CurvatureDownDim, BottomLine,
              ExplainPress, NarrationSound, DotLineGap, DotLineNum, ClickConcave, ClickPlane, ClickConvex,
              FinishConcaveAni, FinishConvexAni, FinishPlaneAni, ClickLineOn, ClickLineOff, ClickIllusionOn,
              ClickIllusionOff, ClickExplainButton, CloseExplainPopup, ShowCamera, ReturnToDiagrams,
              OnSliderUIChangedValue, OnSliderValueChange)
};

/// On the mirror's animated node: passes the entrance clips' end events to the diagram.
class Mirror_m210001004 : public Component {
public:
    void ConcaveAni(int index) { Manager2_m210001004::Instance->FinishConcaveAni(index); }
    void ConvexAni(int index) { Manager2_m210001004::Instance->FinishConvexAni(index); }
    void PlaneAni() { Manager2_m210001004::Instance->FinishPlaneAni(); }

private:
    VQ_EXPOSE(Mirror_m210001004, ConcaveAni, ConvexAni, PlaneAni)
};

}  // namespace vq::app::m210001004
