#pragma once

#include "frameworks/video_lobby/managers.h"

/// The murals of a VR walk: paintings told line by line, description walls and position pins, of which the pupil has
/// entered one at a time. The lesson's main object derives `MuralHome` too.
namespace vq::app::video_lobby {

class IMural;

/// What the murals keep on the lesson's main object: the spot entered last, and the gaze objects that the pins show.
class MuralHome {
public:
    virtual ~MuralHome() = default;

    Ref<Component> CurrentMural;  ///< an IMural, or none

    /// Once each.
    void AddMuralGazeObject(Ref<Node> object) {
        if (!_muralGazeObjects.contains(object)) _muralGazeObjects.add(object);
    }
    void DisableMuralGazeObjectAll() { hide(_muralGazeObjects); }

    /// The lesson's, or none before its main object wakes.
    static MuralHome* find();

protected:
    List<Ref<Node>> _muralGazeObjects;
};

/// Flies a camera rig to a local position, or turns it to local angles; a missing rig is logged and nothing follows.
void moveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete = {});
void rotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete = {});

enum class MuralType { Mural, MuralDesWall, PosPin };

/// A spot of the murals: at most one is current.
class IMural {
public:
    virtual ~IMural() = default;
    virtual void Leave(IMural* moveTo) = 0;
    virtual MuralType GetMuralType() const = 0;

protected:
    /// Leaves the current spot and makes this one current, then flies the camera to `viewpoint`. With `handsOver` the
    /// objects that pins show are hidden first.
    void enter(Component& self, Ref<Node> camera, Ref<Node> viewpoint, bool handsOver, Callback<> onArrival);
};

/// Shows and hides the speaker button, and mutes the narration with it.
struct Speaker {
    Ref<Node> group, on, off;
    bool isOn = true;

    void find(Ref<Node> speakerGroup);
    void show(bool keepsVolume);
    void hide();
    void toggle();
};

/// A painting told in parts, each with its blinking line, then details that open in popups. The parts' clips are the
/// mural's name with "_1", "_2"… appended.
class MuralCtrl : public Component, public IMural {
public:
    Ref<Node> _title, _description, _muralGazeObject, _mainCam, _muralCamPos, _speakerImgGroup;
    List<Ref<Node>> _narrationLines, _zoomInButtons, _zoomInImages, _zoomInPopupCloseButtons, _zoomInPopups,
        _zoomInPositions;

    Ref<Node> MuralGazeObject() const { return _muralGazeObject; }
    void Leave(IMural* moveTo) override;
    MuralType GetMuralType() const override { return MuralType::Mural; }
    void OnEnterGazeClcked(Ref<Node> object);
    void StartEnterSequence();
    void RecursivePlaySoundAndDisplayBoxLine(int idx, Callback<> onComplete);
    void OnMuralZoomInButtonClicked(Ref<Node> object);
    void OnMuralZoomInPopupCloseButtonClicked(Ref<Node> object);
    void ClosePopup(bool isLeave);
    void ResetObjects();
    void OnSpeakerGazeClicked(Ref<Node> object);
    void ShowSpeaker() { speaker.show(true); }
    void HideSpeaker() { speaker.hide(); }

private:
    void wake() override;
    void start() override;
    void hideDetails();
    String clipName(int idx) const { return _ownerMuralName + "_" + toText(idx); }

    String _ownerMuralName;
    Ref<Collider> _muralGazeCollider;
    Speaker speaker;
    String _currPopupIdxString;
    Ref<Node> _currZoomInPopup, _currZoomInImage, _currZoomInCloseBtn;
    Vec3 _currZoomInPopupOriginPos;

    VQ_EXPOSE(MuralCtrl, _title, _description, _muralGazeObject, _mainCam, _muralCamPos, _speakerImgGroup,
              _narrationLines, _zoomInButtons, _zoomInImages, _zoomInPopupCloseButtons, _zoomInPopups, _zoomInPositions)
};

/// A wall with an entry narration and marker buttons that each open a description; its image may be zoomed.
class MuralDesWallCtrl : public Component, public IMural {
public:
    Ref<Node> _wallGazeObject, _mainCam, _wallCamPos, _wallImage, _speakerImgGroup;
    List<Ref<Node>> _linkedGazeObjects, _titles, _descriptions, _samjokoButtons;
    Shared<AudioClip> _entryNarration, _samjokoBtnNarrations;
    bool _isEnableEntryNarrationDelay = false;
    float _entryNarrationDelayTimeSec = 3;
    bool _playOnceSamjokoBtnNarration = false;
    Ref<Node> _zoomWallBtn, _zoomWallBtn_Plus, _zoomWallBtn_Minus, _zoomWallImg_Pos, _zoomWallImg_OriginPos;

    void Leave(IMural* moveTo) override;
    MuralType GetMuralType() const override { return MuralType::MuralDesWall; }
    void OnEnterGazeClcked(Ref<Node> object);
    void OnOpenDesGazeClicked(Ref<Node> object);
    void OnZoomWallImageGazeClicked(Ref<Node> object);
    void MoveZoomWallImage(bool isForceReset);
    void ShowWallImageZoomButton();
    void SetActiveSamjokoButtonColliders(bool isActive);
    void OnSpeakerGazeClicked(Ref<Node> object);
    void ShowSpeaker() { speaker.show(false); }
    void HideSpeaker() { speaker.hide(); }

private:
    void wake() override { speaker.find(_speakerImgGroup); }
    void start() override;
    void arrive();

    Map<String, Ref<Collider>> _samjokoBtnColliders;
    int _entryNarrationPlayCnt = 0, _playCountSamjokoBtnNarration = 0;
    bool _isWallImgZoomed = false;
    Speaker speaker;

    VQ_EXPOSE(MuralDesWallCtrl, _wallGazeObject, _mainCam, _wallCamPos, _wallImage, _speakerImgGroup,
              _linkedGazeObjects, _titles, _descriptions, _samjokoButtons, _entryNarration, _samjokoBtnNarrations,
              _isEnableEntryNarrationDelay, _entryNarrationDelayTimeSec, _playOnceSamjokoBtnNarration, _zoomWallBtn,
              _zoomWallBtn_Plus, _zoomWallBtn_Minus, _zoomWallImg_Pos, _zoomWallImg_OriginPos)
};

/// A pin that the camera flies to; the objects of that place appear, and the pin hides while the camera stands on it.
class MuralPosPinCtrl : public Component, public IMural {
public:
    Ref<Node> _mainCam;
    List<Ref<Node>> _linkedGazeObjects;

    void Leave(IMural* moveTo) override;
    MuralType GetMuralType() const override { return MuralType::PosPin; }
    void OnEnterGazeClcked(Ref<Node> object);

private:
    /// Tells the main object which objects the pins show.
    void wake() override;
    void start() override;

    Ref<Node> _self, _myTr;

    VQ_EXPOSE(MuralPosPinCtrl, _mainCam, _linkedGazeObjects)
};

/// Blinks the line of the narration's present part.
class MuralNarrationLineCtrl : public Component {
public:
    float _interval = 0.4f;  // seconds
    List<Ref<Image>> _childSpriteRenderers;

    static void Reset() { _isReset = true; }

private:
    void start() override;
    void update() override;

    void setShown(bool shown);

    static inline bool _isReset = false;
    float _timeStart = 0;
    bool _isDisappeared = false;
    Ref<Image> _mySpriteRenderer;
    Ref<Renderer> _myRenderer;  ///< a box drawn as a shape blinks as a picture does

    VQ_EXPOSE(MuralNarrationLineCtrl, _interval, _childSpriteRenderers)
};

/// Fades its picture out and in, about a second each way.
class BlinkSprite : public Component {
    void start() override { _renderer = node().get<Image>(); }
    void update() override;

    Ref<Image> _renderer;
    float _direction = -1;

    VQ_EXPOSE(BlinkSprite)
};

}  // namespace vq::app::video_lobby
