#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/ar/window_groups.h"
#include "frameworks/marker_story/marker_story.h"
#include "frameworks/marker_story/marker_tracking_manager.h"

namespace vq::app::e152002012 {

class MarkerStory01;

/// The lesson's title card. `CalderStart` also brings the view back to the handheld AR of the tablet, should a viewer
/// mode have been left on.
class CustomArTitleGroupUI : public ArTitleGroupUI {
public:
    Ref<ArTransition> transitionManager;

    void CalderStart();

private:
    VQ_EXPOSE(CustomArTitleGroupUI, transitionManager, CalderStart)
};

/// The four markers' stories, and the stage controls that pick one, step between them and go back to the pages.
class MarkerTrackingManager : public app::MarkerTrackingManager {
public:
    List<Ref<Node>> ContentObject;  ///< the stories' content roots, parallel to `StoryList`
    int contentIndex = 0;
    List<Ref<Node>> arrowBtn;
    Ref<CanvasGroup> stageUI, StageCanvasGroup, HomeAndCamPanel;
    Ref<MarkerStory01> markerStory01;

    void ContentNumberPlay(int num);
    void ContentNext();
    void ContentBack();
    void ContentShow();
    void ContentAllHideAndStartStage();
    void OnClickCamMove();
    void StageUiShow();
    void StageUiHide();
    void ArrowUiSet();
    /// As the framework's, and the opened marker's content root comes back if the stage path hid it or carried it
    /// onto another marker's map.
    void TargetContentShow(Ref<ImageTarget> marker) override;

private:
    /// Each story's root goes back under its own marker's content.
    void sendRootsHome();

    List<Ref<Node>> homes_;  ///< each root's own marker content, parallel to `ContentObject`

    VQ_EXPOSE(MarkerTrackingManager, ContentObject, contentIndex, arrowBtn, stageUI, StageCanvasGroup, HomeAndCamPanel,
              markerStory01, ContentNumberPlay, ContentNext, ContentBack, ContentShow, ContentAllHideAndStartStage,
              OnClickCamMove, StageUiShow, StageUiHide)
};

/// A story on one marker's map: it resets on every start and stop, and hands over to the stage controls at its end.
class MapStory : public MarkerStory {
public:
    Ref<MarkerTrackingManager> trackingManager;

protected:
    void Prepare() override { ContentReset(); }
    /// Until the animator's state is no longer `name`.
    static Wait stateOut(Ref<Animator> animator, const char* name);

    VQ_EXPOSE(MapStory, trackingManager)
};

/// A story that also carries introduction pages and a video.
class PagedStory : public MapStory {
public:
    Ref<PlaylistPlayer> mediaPlayer;
    Ref<CanvasGroup> mediaPlayerCanvasGroup;
    List<Ref<Node>> ArrowObj;
    List<Ref<Node>> PageImage;
    int pageNum = 0;
    Ref<CanvasGroup> StageCanvasGroup;

    virtual void OnClickNextBtn() = 0;
    virtual void OnClickBackBtn() = 0;
    virtual void StagePageImageShow() = 0;
    void StagePageImageShow(int page) {
        pageNum = page;
        StagePageImageShow();
    }

protected:
    void openVideo(const char* name);
    void closeVideo();
    void arrows(List<bool> shown);

    VQ_EXPOSE(PagedStory, mediaPlayer, mediaPlayerCanvasGroup, ArrowObj, PageImage, pageNum, StageCanvasGroup,
              OnClickNextBtn, OnClickBackBtn)
};

/// A story that stops twice at a touch hint on its map; each tap starts the sequence that follows.
class TwoTapStory : public MapStory {
public:
    void OnClickContentPlay_01() { CurrentCoroutine.start(*this, ContentPlay_01()); }
    void OnClickContentPlay_02() { CurrentCoroutine.start(*this, ContentPlay_02()); }

protected:
    virtual Routine ContentPlay_01() = 0;
    virtual Routine ContentPlay_02() = 0;

    VQ_EXPOSE(TwoTapStory, OnClickContentPlay_01, OnClickContentPlay_02)
};

class MarkerStory04;
class TankSoundPlay;

/// The war begins: the tanks cross the line and the route of the advance lengthens down the map. It carries the
/// first introduction pages and the opening video.
class MarkerStory01 : public PagedStory {
public:
    static constexpr const char* video = "e152002012_Clip_video004.mp4";

    Ref<CanvasGroup> mediaPlayerCloseCanvasGroup;
    Ref<MarkerStory04> markerStory04;
    Ref<Node> ContentObject, Content;
    Ref<Animator> ContentAniCTR, ParticleAniCTR;
    Shared<Material> MapMaterial, MapLineColor;
    Ref<TankSoundPlay> tankSoundPlay;

    void Play() override;
    void OnClickNextBtn() override;
    void OnClickBackBtn() override;
    using PagedStory::StagePageImageShow;
    void StagePageImageShow() override;
    void OnClickVideoRewind();
    void OnClickVideoClose();

protected:
    void ContentReset() override;
    Routine ContentPlay() override;
    Routine VideoPlay();

private:
    VQ_EXPOSE(MarkerStory01, mediaPlayerCloseCanvasGroup, markerStory04, ContentObject, Content, ContentAniCTR,
              ParticleAniCTR, MapMaterial, MapLineColor, tankSoundPlay, OnClickVideoRewind, OnClickVideoClose)
};

/// The battles: battle markers appear, and two taps on the map lead through the turn of the war.
class MarkerStory02 : public TwoTapStory {
public:
    Ref<Animator> ContentAniCTR, ParticleAniCTR;
    Shared<Material> MapMaterial, MapMaterial2, TouchHelpMaterial, TouchHelpMaterial1, TouchHelpMaterial1_1;
    Ref<Collider> TouchHelpColliderBox, TouchHelpColliderBox1;
    List<Ref<Node>> BattleItem;
    Ref<Node> MapObject1, MapObject2;
    Shared<Material> MapLineColor;

protected:
    void ContentReset() override;
    Routine ContentPlay() override;
    Routine ContentPlay_01() override;
    Routine ContentPlay_02() override;

private:
    VQ_EXPOSE(MarkerStory02, ContentAniCTR, ParticleAniCTR, MapMaterial, MapMaterial2, TouchHelpMaterial,
              TouchHelpMaterial1, TouchHelpMaterial1_1, TouchHelpColliderBox, TouchHelpColliderBox1, BattleItem,
              MapObject1, MapObject2, MapLineColor)
};

/// The retreat and the front that settles: two taps move the line north and back south.
class MarkerStory03 : public TwoTapStory {
public:
    Ref<Animator> ContentAniCTR, EffectAniCTR;
    Shared<Material> MapMaterial, MapMaterial1, MapMaterial2, LineMaterial, TouchHelpMaterial, TouchHelpMaterial1;
    Ref<Collider> TouchHelpColliderBox, TouchHelpColliderBox1;
    Ref<Node> MapObject1, MapObject2, MapObject3;
    Shared<Material> MapLineColor;

protected:
    void ContentReset() override;
    Routine ContentPlay() override;
    Routine ContentPlay_01() override;
    Routine ContentPlay_02() override;

private:
    VQ_EXPOSE(MarkerStory03, ContentAniCTR, EffectAniCTR, MapMaterial, MapMaterial1, MapMaterial2, LineMaterial,
              TouchHelpMaterial, TouchHelpMaterial1, TouchHelpColliderBox, TouchHelpColliderBox1, MapObject1,
              MapObject2, MapObject3, MapLineColor)
};

/// The armistice: the map settles, a tap raises a picture out of it. It carries the last introduction pages and the
/// closing video, after which the stage controls come.
class MarkerStory04 : public PagedStory {
public:
    static constexpr const char* video = "e152002012_Clip_video003.mp4";

    Ref<MarkerStory01> markerStory01;
    Ref<Animator> ContentAniCTR, MapAnimationCTR;
    Ref<Node> MapColorObject;
    Shared<Material> MapMaterial, TouchHelpMaterial;
    Ref<Collider> TouchHelpColliderBox;
    Ref<Node> ImagePanel;
    List<Ref<Node>> HideObject;
    Ref<Node> MapObject;

    void OnClickNextBtn() override;
    void OnClickBackBtn() override;
    using PagedStory::StagePageImageShow;
    void StagePageImageShow() override;
    void OnClickContentPlay_01() { CurrentCoroutine.start(*this, ContentPlay_01()); }

protected:
    void ContentReset() override;
    Routine ContentPlay() override;
    Routine ContentPlay_01();
    Routine ArrowWaitTimeShow();

private:
    VQ_EXPOSE(MarkerStory04, markerStory01, ContentAniCTR, MapAnimationCTR, MapColorObject, MapMaterial,
              TouchHelpMaterial, TouchHelpColliderBox, ImagePanel, HideObject, MapObject, OnClickContentPlay_01)
};

/// A sound for each tank that starts to move: once per movement, again only after it has stood still for a frame.
class TankSoundPlay : public Component {
public:
    Shared<AudioClip> tankClip;
    List<Ref<Node>> TankTransform;
    List<Vec3> TankOldPostion;
    List<bool> TankSoundTrriger;
    List<Ref<AudioSource>> TankSource;

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(TankSoundPlay, tankClip, TankTransform)
};

/// Puts a firing effect on every point below it named with "gun" or "po", and fires it whenever the animation swells
/// the point past 1.5 in x; the point is armed again below 1.2. The first gun shot after each enabling sounds.
class ParticleCreater : public Component {
public:
    List<Ref<Node>> gunArray, poArray;
    List<bool> gunTrriger, poTrriger;
    List<Ref<Particles>> gunParticle, poParticle;
    Vec3 gunScale{1, 1, 1}, gunRotation, poScale{1, 1, 1}, poRotation;
    Ref<Node> gunEffect, poEffect;  ///< the effects to copy onto each point
    Ref<AudioSource> source;
    bool isTrriger = false;

private:
    void wake() override;
    void onEnable() override;
    void update() override;
    void ChildFind(const Ref<Node>& parent);
    void fire(List<Ref<Node>>& points, List<bool>& fired, List<Ref<Particles>>& effects, bool sounds);

    VQ_EXPOSE(ParticleCreater, gunScale, gunRotation, poScale, poRotation, gunEffect, poEffect, source)
};

/// A 3D object with a collider that acts as a button.
class MouseButtonEvent : public Component, public PointerClickHandler {
public:
    Event<> OnClickEvent;

private:
    void onPointerClick(PointerEvent&) override { OnClickEvent(); }

    VQ_EXPOSE(MouseButtonEvent, OnClickEvent)
};

}  // namespace vq::app::e152002012
