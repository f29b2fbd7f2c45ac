#pragma once

#include "common/vr_kit/selection.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e151001003 {

enum class eBtnType {
    None,
    Start,
    Play_Room,
    Play_Mount,
    MovePoint,
    ObservePoint,
    MissionCard,
    Details,
    LeftPoint,
    RightPoint,
    BackPoint,
    ObserveClose,
    Back,
    End,
    TeleportPoint
};
enum class eGameState { None, Init, Start, Play_Room, Play_Mount, End };
enum class ePlayMode { None, Room, Mount };

/// A mould of a room.
struct sRoomObserveData {
    int _idx = 0, _missionIdx = 0, _audioIdx = 0;
    Shared<Texture> _sprite;
    Ref<Node> _observeObj, _pointObj;
    Ref<CanvasGroup> _observeCanvasGroup;
    Ref<Image> _observePopupImage;
    VQ_EXPOSE(sRoomObserveData, _idx, _missionIdx, _audioIdx, _sprite, _observeObj, _pointObj, _observeCanvasGroup,
              _observePopupImage)
};

/// A room of the house.
struct sRoomMoveData {
    int _idx = 0;
    Ref<Node> _moveTrans;
    List<sRoomObserveData> _observePointList;
    Ref<Node> _movePoint, _pointObj;
    VQ_EXPOSE(sRoomMoveData, _idx, _moveTrans, _observePointList, _movePoint, _pointObj)
};

/// A mushroom of a mountain spot.
struct sMountObserveData {
    int _idx = 0, _missionIdx = 0, _audionIdx = 0;
    List<Shared<Texture>> _spriteList;
    Ref<Node> _observeObj, _pointObj;
    Ref<CanvasGroup> _observeCanvasGroup;
    Ref<Image> _observePopupImage;
    VQ_EXPOSE(sMountObserveData, _idx, _missionIdx, _audionIdx, _spriteList, _observeObj, _pointObj,
              _observeCanvasGroup, _observePopupImage)
};

/// A spot on the mountain, with its photo sphere's material.
struct sMountMoveData {
    int _idx = 0;
    Ref<Node> _moveTrans;
    Shared<Material> _material;
    sMountObserveData _observePoint;
    Ref<Node> _movePoint, _pointObj;
    VQ_EXPOSE(sMountMoveData, _idx, _moveTrans, _material, _observePoint, _movePoint, _pointObj)
};

/// The mould and mushroom search: title, menu, and the house or the mountain, each with five things to find by gaze.
class FlowManager : public SingletonBase<FlowManager> {
public:
    static inline const String MOLDSEARCHTEXT = "곰팡이 5개중 {0}개를 찾으셨습니다.";
    static inline const String MOLDCOMPLETTEXT = "곰팡이 5개를 모두 찾으셨습니다.";
    static inline const String MUSHROOMSEARCHTEXT = "버섯 5개중 {0}개를 찾으셨습니다.";
    static inline const String MUSHROOMCOMPLETTEXT = "버섯 5개를 모두 찾으셨습니다.";

    Ref<Node> _camTrans, _startInitCamPos, _roomInitCamPos, _mountInitCamPos;
    Ref<Node> _startContent, _playContent, _playRoomContent, _playMountContent;
    Ref<Node> _startBtn, _playRoomBtn, _playMountBtn, _homeBtn, _missionCardBtn, _moveBathroomBtn, _moveLivingRoomBtn;
    Ref<Node> _titleObj;
    Ref<Renderer> _mountSphere;
    Shared<Material> _mountInitMaterial, _pointGreenM, _pointGrayM;
    Ref<CanvasGroup> _desPopupCanvasGroup;
    Ref<Text> _desText;
    Ref<CanvasGroup> _observePopupCanvasGroup;
    Ref<Image> _observePopupImage;
    Ref<CanvasGroup> _searchPopupCanvasGroup;
    Ref<Text> _searchPopupText;
    Ref<CanvasGroup> _moldObserveCanvasGroup, _mushroomObserveCanvasGroup;
    Ref<Image> _fadeImg;
    List<Shared<AudioClip>> _narrationClipList;
    List<String> _descTextList;
    Shared<AudioClip> _successFXClip;
    Ref<Node> _moldMissionCardObj;
    List<Ref<Image>> _moldMissionCardImgArray;
    List<Shared<Texture>> _moldDisableCardSpriteArray, _moldEnableCardSpriteArray;
    List<Ref<Node>> _moldDetailsObjArray;
    Ref<Node> _mushroomMissionCardObj;
    List<Ref<Image>> _mushroomMissionCardImgArray;
    List<Shared<Texture>> _mushroomDisableCardSpriteArray, _mushroomEnableCardSpriteArray;
    List<Ref<Node>> _mushroomDetailsObjArray;
    List<sRoomMoveData> _sRoomMoveDataList;
    List<sMountMoveData> _sMountMoveDataList;
    Ref<Node> buttonCanvas;  ///< the gaze canvas, carried with the camera rig
    const List<String> NotSupportedDevices = {"Galaxy Tab A(2016)", "SM-P600"};

    void ButtonEvent(eBtnType type);
    void ButtonEventAt(eBtnType type, int idx);
    void Init(bool isFStart);
    void Completed();
    ePlayMode PlayMode() const { return _ePlayMode; }
    Ref<Node> CamTrans() const { return _camTrans; }
    eGameState gameState() const { return _eGameState; }
    int found() const { return _eGameState == eGameState::Play_Mount ? _mushroomSearchCount : _moldSearchCount; }

private:
    void wake() override;
    void start() override { Init(false); }
    void update() override;
    void lateUpdate() override;

    Routine coPlayNarration(Ref<CanvasGroup> canvasGroup, Shared<AudioClip> clip, bool isPopup, String text,
                            bool isStart);
    void place(Ref<Node> reference, bool position, bool rotation);
    void playNarration(Shared<AudioClip> clip);
    Shared<AudioClip> clipAt(int index) const;
    String textAt(int index) const { return _descTextList.hasIndex(index) ? _descTextList[index] : String(); }
    void fadeOutAndHide(Ref<CanvasGroup> group);
    void transparentIfShown(Ref<CanvasGroup> group);
    void setCard(bool mould, bool found);
    void cardIn(bool mould);
    void cardOut(bool mould);
    /// Shows the button that leads on from the room of `idx` where it has one, in place of the other.
    void showRoomButtonAt(int idx);
    void walk(int idx);
    void fly(int idx);
    void teleport(int idx);
    /// A first find of this play counts; the last one schedules the all-found step after its narration.
    void count(int idx, int& counter, const String& text, int all, const Shared<AudioClip>& clip);
    /// The point's popup with its narration, and its slot on the card in colour.
    void open(Ref<CanvasGroup> group, const Shared<AudioClip>& clip, const List<Ref<Image>>& slots,
              const List<Shared<Texture>>& found, int mission);
    void observeRoom(int idx);
    void observeMount(int idx);
    void details(int idx);
    void stepSprite(int idx, int step);
    void closeObserve(int idx);
    bool allFound() const;

    eGameState _eGameState = eGameState::None;
    ePlayMode _ePlayMode = ePlayMode::None;
    int _moldSearchCount = 0, _mushroomSearchCount = 0;
    List<int> _tempList;
    int _mountObservePopupSpriteCount = 0;
    bool _isEndPlay = false, onetimeQuit = false;
    float x = 0, y = 0, xSpeed = 20, ySpeed = 15, _touchSpeed = 1;
    Quat rigTurn_;
    /// Where each spot's move point and each mushroom's point and window stand with the rig at the mountain's start,
    /// to keep their distance from it while it flies to a spot.
    List<std::pair<Ref<Node>, Vec3>> onTheWay_;

    VQ_EXPOSE(FlowManager, _camTrans, _startInitCamPos, _roomInitCamPos, _mountInitCamPos, _startContent, _playContent,
              _playRoomContent, _playMountContent, _startBtn, _playRoomBtn, _playMountBtn, _homeBtn, _missionCardBtn,
              _moveBathroomBtn, _moveLivingRoomBtn, _titleObj, _mountSphere, _mountInitMaterial, _pointGreenM,
              _pointGrayM, _desPopupCanvasGroup, _desText, _observePopupCanvasGroup, _observePopupImage,
              _searchPopupCanvasGroup, _searchPopupText, _moldObserveCanvasGroup, _mushroomObserveCanvasGroup, _fadeImg,
              _narrationClipList, _descTextList, _successFXClip, _moldMissionCardObj, _moldMissionCardImgArray,
              _moldDisableCardSpriteArray, _moldEnableCardSpriteArray, _moldDetailsObjArray, _mushroomMissionCardObj,
              _mushroomMissionCardImgArray, _mushroomDisableCardSpriteArray, _mushroomEnableCardSpriteArray,
              _mushroomDetailsObjArray, _sRoomMoveDataList, _sMountMoveDataList, buttonCanvas, ButtonEvent,
              ButtonEventAt, Completed)
};

/// A gaze button or point: when the shared ring fills while the gaze is on its slider, it passes its type on.
class ButtonEvent : public VR_Common_by_quib::RingButton {
public:
    eBtnType _eBtnType = eBtnType::None;
    Ref<AudioSource> _audioSource;
    int _index = 0;

private:
    bool fire() override;

    VQ_EXPOSE(ButtonEvent, _eBtnType, _audioSource, _index)
};

}  // namespace vq::app::e151001003
