#pragma once

#include "common/flow/sequence.h"
#include "common/ui/panel_fade.h"
#include "common/vr/player_controller.h"

namespace vq::app::e161001016 {

/// A level's picture: its button, the picture and a pointer arrow that blinks when it opens.
class ImageShowBtn : public Component {
public:
    Ref<CanvasGroup> imageGroup, imageArrowGroup, buttonGroup;
    List<Ref<Collider>> buttonCollider;
    Ref<UiRect> ItemRect;  ///< kept at the middle of its parent; may be empty
    bool isOver = false;   ///< the gaze rests on the button

    void Show();
    void Hide();
    void ReSetHide();
    void OnClickImageBtn();
    void ImageHide();
    void ImageShow() { imageGroup->setAlpha(1); }
    void AimOver() { isOver = true; }
    void AimExit() { isOver = false; }

private:
    void update() override;
    void enableButton(bool enabled);

    VQ_EXPOSE(ImageShowBtn, imageGroup, imageArrowGroup, buttonGroup, buttonCollider, ItemRect, isOver, Show, Hide,
              ReSetHide, OnClickImageBtn, ImageHide, ImageShow, AimOver, AimExit)
};

/// Shows the camera's height on a bar: an arrow beside it, and an item that grows from half to full size on the way
/// up. Neither is held to the bar's ends.
class DepthWaterArrow : public Component {
public:
    Ref<UiRect> DepthWaterRect, WaterDepthArrow, ViewItemRect;
    Ref<Node> camTransform;
    float camStartPoint = 0;  ///< the camera's height at the bar's bottom
    float camEndPoint = 1;    ///< and at its top

    /// `value` taken from min..max to minScale..maxScale, unclamped.
    static float Scale(float value, float min, float max, float minScale, float maxScale) {
        return (value - min) / (max - min) * (maxScale - minScale) + minScale;
    }

private:
    void wake() override { rectHeight = DepthWaterRect->sizeDelta().y; }
    void update() override;

    float rectHeight = 0;

    VQ_EXPOSE(DepthWaterArrow, DepthWaterRect, WaterDepthArrow, ViewItemRect, camTransform, camStartPoint, camEndPoint)
};

/// Keeps its object's collider on exactly while the group takes input, so that a gaze finds only live buttons.
class ColliderAutoEnable : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

private:
    void update() override;

    Ref<Collider> objectCollider;

    VQ_EXPOSE(ColliderAutoEnable, canvasGroup)
};

/// A stage's exploration: a narrated flight up through it and back, then levels to visit, a picture to open at each,
/// and once all are seen, a closing narration and an overview of every picture.
class MarkerStory01 : public Component {
public:
    Ref<AudioSource> source;
    List<Shared<AudioClip>> clip;  ///< 0 the opening, 2 after the flight, 3 once every picture is seen
    List<String> narrationText;    ///< parallel to `clip`
    Ref<CanvasGroup> narCanvasGroup;
    Ref<Text> narTextUI;
    Ref<Node> cameraTransform;  ///< what the flight and the levels move
    Ref<Image> fadeImage;
    int depthNum = 0;
    List<Ref<Collider>> depthBtn;  ///< level n's button
    Ref<CanvasGroup> DepthRectGroup;
    List<Ref<ImageShowBtn>> imageShowBtns;  ///< level n's picture
    Ref<CanvasGroup> ViewAllBtnGroup, ViewAllImageGroup;
    List<bool> ToSeeContent;  ///< one a picture: seen
    List<Ref<Particles>> particle;
    bool one = false;  ///< the closing narration has started in this play
    Ref<Node> ViewItmeObject, ArrowTarget;

    void Play();
    void Stop();
    void OnClickDepthMove(int num);
    void OnClickSeeBtn(int num);
    void OnClickViewAll() { CurrentCoroutine.start(*this, ViewAllContent()); }
    void OnClickViewAllHide() { CurrentCoroutine.start(*this, ViewAllHide()); }
    void DepthBtnStateChange(int num);
    void ImageShowBtnStateChange(int num);
    void CamMoveComplete();
    void ContentReset();

    /// Where the camera was at the last `Play`.
    Vec3 camStartPos() const { return _camStartPos; }

private:
    void checkComplete();
    void showViewAllButton() { fadePanel(*ViewAllBtnGroup, true); }

    Routine ContentPlay();
    Routine ViewAllContent();
    Routine ViewAllHide();
    Routine WaitAudioPlay(Shared<AudioClip> playClip, String playText, float time);
    Routine AudioPlay(Shared<AudioClip> playClip, String playText);
    /// The clips one after another; no text is shown.
    Routine AudioPlay(List<Shared<AudioClip>> clips, List<String> texts);

    SequenceSlot CurrentCoroutine;
    Vec3 _camStartPos;

    VQ_EXPOSE(MarkerStory01, source, clip, narrationText, narCanvasGroup, narTextUI, cameraTransform, fadeImage,
              depthBtn, DepthRectGroup, imageShowBtns, ViewAllBtnGroup, ViewAllImageGroup, ToSeeContent, particle,
              ViewItmeObject, ArrowTarget, Play, Stop, OnClickDepthMove, OnClickSeeBtn, OnClickViewAll,
              OnClickViewAllHide, DepthBtnStateChange, ImageShowBtnStateChange)
};

/// Takes the pupil between the start, the sky stage and the seabed stage through a fade, shows what each place
/// offers and starts its story; the way back to the start stops both stories.
class StoryManager : public Component {
public:
    List<Shared<AudioClip>> clip;  ///< 0 the welcome at the start
    List<String> narrationText;
    Ref<AudioSource> source;
    Ref<Text> narTextUI;
    Ref<CanvasGroup> narCanvasGroup;
    Ref<Node> mainStartPostion, stage01StartPostion, stage02StartPostion;
    Ref<CanvasGroup> mainUiCanvasGroup, stage01UiCanvasGroup, stage02UiCanvasGroup;
    List<Ref<Collider>> mainUiButtonCollider;
    List<Ref<MarkerStory01>> markerStorys;  ///< the sky's, the seabed's

    void MainContentStart();
    void Stage01ContentStart();
    void Stage02ContentStart();
    void TeleportMainCallBack();
    void TeleportStage01CallBack();
    void TeleportStage02CallBack();
    void MainUIShow();
    void MainUIHide();
    void Stage01UiShow() { fadePanel(*stage01UiCanvasGroup, true); }
    void Stage01UiHide() { fadePanel(*stage01UiCanvasGroup, false); }
    void Stage02UiShow() { fadePanel(*stage02UiCanvasGroup, true); }
    void Stage02UiHide() { fadePanel(*stage02UiCanvasGroup, false); }

private:
    /// Dropped while the rig is on its way somewhere.
    void teleport(Ref<Node> to, int sceneNum, void (StoryManager::*arrived)());
    Routine AudioPlay(Shared<AudioClip> playClip, String playText, bool showText);

    VQ_EXPOSE(StoryManager, clip, narrationText, source, narTextUI, narCanvasGroup, mainStartPostion,
              stage01StartPostion, stage02StartPostion, mainUiCanvasGroup, stage01UiCanvasGroup, stage02UiCanvasGroup,
              mainUiButtonCollider, markerStorys, MainContentStart, Stage01ContentStart, Stage02ContentStart,
              TeleportMainCallBack, TeleportStage01CallBack, TeleportStage02CallBack, MainUIShow, MainUIHide,
              Stage01UiShow, Stage01UiHide, Stage02UiShow, Stage02UiHide)
};

}  // namespace vq::app::e161001016
