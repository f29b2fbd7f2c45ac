#pragma once

#include "common/vr_kit/selection.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e151001001 {

enum class eBtnType {
    None,
    Start,
    Normal,
    Insulation,
    ViewPoint,
    NormalMove,
    InsulationMove,
    ClosePopup,
    CloseObj,
    Back,
    End
};
enum class eGameState { Noen, Init, Start, Play, End };
enum class eObjectType { None, Scale, ThermalBurn, Show };
enum class eModeType { Normal, Insulation };
enum class eHouseType { None, NormalHouse, InsulationHouse };

class MovePoint;

/// The insulation lesson: a plain house and an insulated one, walked into by gaze, each with its narration and its
/// points that open walls, enlarge windows, switch to the thermal view or show a thing.
class FlowManager : public SingletonBase<FlowManager> {
public:
    Ref<Node> _startContent, _playContent, _camTrans, _startInitCamPos, _playInitCamPos, _arCamera;
    Ref<CanvasGroup> _desPopup, _studyPopup, _studyPopup02, _studyPopup03;
    Ref<Text> _desText, _studyText, _studyText02, _studyText03;
    List<String> _commonDescStringList;
    List<Shared<AudioClip>> _commonDescNarrationArray;
    List<Shared<AudioClip>> _normalNarrationArray, _insulationNarrationArray;
    List<String> _normalStudyStringList, _insulationStudyStringList;
    String _normalDescString, _insulationDescString;
    Ref<Node> _btnReset, _btnEnd, _normalBtn, _insulationBtn, _moveNormalHouseBtn, _moveInsulationHouseBtn;
    List<Ref<Node>> _doorObjArray, _normalMovePointArray, _insulationMovePointArray;
    List<Ref<Node>> _normalPointArray, _InsulationPointArray;
    List<Ref<MovePoint>> _movePointArray;
    Ref<Node> _theramlBurnObj, _normalObj, _thermometer;
    Ref<Node> buttonCanvas;  ///< the gaze canvas, carried with the camera rig
    /// The head panel's controls of the play (the house choice, the walks and the closes), which stand on the panel
    /// carried with the rig and so show with the play group only: on the title screen a house chosen walked the pupil
    /// into a house not shown, far from the start.
    Ref<Node> playControls;
    /// The head panel's close button of what a move point opened: shown once a point is chosen, hidden while nothing
    /// is open, at the house choice, after a jump and once it has closed it.
    Ref<Node> closeObjButton;
    /// The head panel's close button of the words: shown while a description or a study's words are up, which it
    /// closes, and hidden while none is, where it closed nothing.
    Ref<Node> closeWordsButton;
    const List<String> NotSupportedDevices = {"Galaxy Tab A(2016)", "SM-P600"};
    eModeType _eModeType = eModeType::Normal;
    eObjectType _eCurretnObjType = eObjectType::None;

    void ButtonEvent(eBtnType type);
    void Init();
    void GoStart();
    void PlaySound(bool isNormal);
    void ShowNarraitionPopup(String text, float length, bool isWindows, eHouseType eHouse, Ref<CanvasGroup> canvas,
                             Ref<Text> textObj);
    Routine coShownarrationPopup(String text, float length, bool isWindows, eHouseType eHouse, Ref<CanvasGroup> canvas,
                                 Ref<Text> textObj);
    void HideNarraitionPopup();
    void InitMovePoint(Ref<MovePoint> mp);
    void NormalPointController(bool isShow);
    void InsulationPointController(bool isShow);
    void SetMode(eModeType mode) { _eModeType = mode; }
    eModeType GetMode() const { return _eModeType; }
    void SetObjectType(eObjectType type) { _eCurretnObjType = type; }
    Ref<Node> ARCamera() const { return _arCamera; }
    Ref<Node> CamTrans() const { return _camTrans; }
    Ref<MovePoint> currentPoint() const { return _currentPoint; }
    int moveCount() const { return _moveCount; }

private:
    void wake() override;
    void start() override { Init(); }
    void update() override;
    void lateUpdate() override;
    void walkIn(bool normal);
    void jump(bool normal);
    Routine coNormalPlayNarration();
    Routine coInsulationPlayNarration();
    Routine studies(List<Shared<AudioClip>> clips, List<String> texts, Ref<CanvasGroup> popup, Ref<Text> text,
                    bool normal);
    void place(Ref<Node> reference);

    eGameState _eGameState = eGameState::Noen;
    Ref<MovePoint> _currentPoint;
    int _moveCount = 0;
    bool onetimeQuit = false;
    float x = 0, y = 0, xSpeed = 20, ySpeed = 15, _touchSpeed = 1;
    Quat rigTurn_;

    VQ_EXPOSE(FlowManager, _startContent, _playContent, _camTrans, _startInitCamPos, _playInitCamPos, _arCamera,
              _desPopup, _studyPopup, _studyPopup02, _studyPopup03, _desText, _studyText, _studyText02, _studyText03,
              _commonDescStringList, _commonDescNarrationArray, _normalNarrationArray, _insulationNarrationArray,
              _normalStudyStringList, _insulationStudyStringList, _normalDescString, _insulationDescString, _btnReset,
              _btnEnd, _normalBtn, _insulationBtn, _moveNormalHouseBtn, _moveInsulationHouseBtn, _doorObjArray,
              _normalMovePointArray, _insulationMovePointArray, _normalPointArray, _InsulationPointArray,
              _movePointArray, _theramlBurnObj, _normalObj, _thermometer, buttonCanvas, playControls, closeObjButton,
              closeWordsButton, ButtonEvent)
};

/// A point in a house: a marker, a narration with its popup text, and one action by its type.
class MovePoint : public Component {
public:
    Ref<Node> _pointObj;
    Shared<Material> _grayMaterial, _greenMaterial;
    Ref<Node> _showObjParent, _showObject;
    List<Ref<Node>> _showObjectSub;  ///< layers 1 to 7
    Ref<Node> _showObjParent02, _showObject02;
    List<Ref<Node>> _showObject02Sub;
    Ref<Node> _objectMovePoint, _scaleCloseBtn01, _scaleCloseBtn02;
    Shared<AudioClip> _narrationClip;
    String _narrationString;
    bool _isWindows = false;
    List<Ref<Node>> _theramlBurnObjArray, _normalObjArray;
    Shared<AudioClip> _fxClip;
    eObjectType _eObjectType = eObjectType::None;
    eHouseType _eHouseType = eHouseType::NormalHouse;
    eModeType _eModeType = eModeType::Normal;

    void ViewObject(eObjectType type);
    void Init(bool isback);
    void InitMateraial() { paint(_greenMaterial); }
    void ChangeMaterial() { paint(_grayMaterial); }
    void PlaySound();

private:
    void start() override;
    void update() override;
    void paint(const Shared<Material>& material);
    void selectable(bool on);
    void wall(bool second);
    void scale();
    void thermal();
    Routine coRotateObj(Ref<Node> parent, Ref<Node> obj, List<Ref<Node>> layers);
    void spread(const List<Ref<Node>>& layers);
    void shrink(Ref<Node> model, Ref<Node> closeButton);

    VQ_EXPOSE(MovePoint, _pointObj, _grayMaterial, _greenMaterial, _showObjParent, _showObject, _showObjectSub,
              _showObjParent02, _showObject02, _showObject02Sub, _objectMovePoint, _scaleCloseBtn01, _scaleCloseBtn02,
              _narrationClip, _narrationString, _isWindows, _theramlBurnObjArray, _normalObjArray, _fxClip,
              _eObjectType, _eHouseType)
};

/// A gaze button: when the shared ring fills over its slider it fires its type, or its move point's action.
class ButtonEvent : public VR_Common_by_quib::RingButton {
public:
    eBtnType _eBtnType = eBtnType::None;

private:
    bool fire() override;

    VQ_EXPOSE(ButtonEvent, _eBtnType)
};

/// A point's name, shown only while the eyes are within `readsWithin` metres of it, where its letters stand large
/// enough to read in each eye of a small tablet's viewer. Seen through the door on the walk in, or from the other
/// house, once the points of both houses show, the names stood 5 to 10 pixels high.
class NearCaption : public Component {
public:
    Ref<Node> caption;
    float readsWithin = 5.25f;

private:
    void lateUpdate() override;

    VQ_EXPOSE(NearCaption, caption, readsWithin)
};

/// Opens the scene from black along a curve of alpha over seconds.
class FadeCamera : public Component {
public:
    Curve FadeCurve = builtCurve();
    Ref<Image> screen;  ///< the black cover

    void RedoFade();

private:
    static Curve builtCurve();
    void update() override;
    float _alpha = 1, _time = 0;
    bool _done = false;

    VQ_EXPOSE(FadeCamera, FadeCurve, screen, RedoFade)
};

/// A temperature that the infrared thermometer reads.
class GetTemperature : public Component {
public:
    float _temperature = 20;
    float Temperature() const { return _temperature; }

private:
    VQ_EXPOSE(GetTemperature, _temperature)
};

/// The infrared thermometer: the temperature of what its up axis points at, in two parts.
class InfraredRayCast : public Component {
public:
    Ref<Text3D> _integerMesh, _decimalPointMesh;

private:
    void update() override;

    VQ_EXPOSE(InfraredRayCast, _integerMesh, _decimalPointMesh)
};

/// A thermal-camera look for the camera it is on, through the two passes of its material.
class CameraEffect : public Component, public ImageEffect {
public:
    Shared<Material> m_Mat;
    bool m_Enable = true;
    float m_ThermalHigh = 0.3f, m_BlurAmount = 0.5f, m_DimensionsX = 0.5f, m_DimensionsY = 0.5f;

private:
    void start() override;
    void update() override;
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;
    Shared<RenderTexture> m_RT;

    VQ_EXPOSE(CameraEffect, m_Mat, m_Enable, m_ThermalHigh, m_BlurAmount, m_DimensionsX, m_DimensionsY)
};

/// Follows its target at the distance of its start, turning with it.
class SmoothFollowScript : public Component {
public:
    Ref<Node> target;
    float damping = 1;

private:
    void start() override;
    void lateUpdate() override;
    Vec3 offset;

    VQ_EXPOSE(SmoothFollowScript, target, damping)
};

/// Has no behaviour; the scene may name a camera on it.
class FollowCam : public Component {
public:
    Ref<Node> _camTrans;

private:
    VQ_EXPOSE(FollowCam, _camTrans)
};

}  // namespace vq::app::e151001001
