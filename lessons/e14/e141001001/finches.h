#pragma once

#include "frameworks/image_target/classification.h"
#include "frameworks/image_target/touch.h"

namespace vq::app::e141001001 {

using namespace image_target;

class AnimationManager_e141001001;
class AnimationManager_Classification;
class PlayManager_e141001001;

/// Observation of the eight finches, feeding the one shown, and the classification board.
class ButtonManager_e141001001 : public ButtonManager {
public:
    enum Mode { Observation = 0, Feeding = 1, Classification = 2 };

    Ref<Node> Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background;
    Ref<Node> watchingButton, feedingButton, classificationButton;
    Ref<Node> observer_helpPopUpButton, observer_title, observer_titleButton;
    Ref<Node> observer_infoDetailButton, observer_infoDetail;
    List<String> AnimationArr = {"Stay01", "Stay02", "Stay03", "Food"};
    int animation_index = 0;
    int animation_index_feed = 3;
    Ref<ClipPlayer> mAni;
    String mAniName;
    List<Ref<ClipPlayer>> mAni_k = List<Ref<ClipPlayer>>::filled(8);  // mAni_1 to mAni_8

    void ObserverMode();
    void FeedingMode();
    void ClassificationMode();
    void ShowTitle();
    void Play_Ani_Random();
    void Play_Ani_Random_Classification(int index);
    bool IsAnimationPlaying() const { return mAni && mAni->isPlaying(); }
    static bool IsAnimationPlaying(Ref<ClipPlayer> animation) { return animation && animation->isPlaying(); }

private:
    void start() override;
    void findManagers() override;
    PlayManager_e141001001& play() const;
    Ref<ClipPlayer> shownBird() const;
    String clipName(int bird, int entry) const;

    Ref<AnimationManager_e141001001> aniMgr;
    Ref<AnimationManager_Classification> aniClassMgr;

    VQ_EXPOSE(ButtonManager_e141001001, Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background,
              watchingButton, feedingButton, classificationButton, observer_helpPopUpButton, observer_title,
              observer_titleButton, observer_infoDetailButton, observer_infoDetail, ObserverMode, FeedingMode,
              ClassificationMode, ShowTitle, Play_Ani_Random_Classification)
};

class PlayManager_e141001001 : public ClassificationPlayManager {
public:
    Ref<Node> currObject;   ///< the holder of the bird shown
    Vec3 currDefaultScale;  ///< its scale at rest
    bool mIsReShowDinoObject = false;

    bool* reShowFlag() override { return &mIsReShowDinoObject; }

    VQ_EXPOSE(PlayManager_e141001001, mIsReShowDinoObject)
};

/// Plays the idle clips of the bird shown.
class AnimationManager_e141001001 : public ButtonManagerUser {
public:
    List<Ref<Node>> Ani_Finch;  ///< by bird number less one

private:
    void update() override;

    VQ_EXPOSE(AnimationManager_e141001001, Ani_Finch)
};

/// Holds the clip players of the eight figures on the board; nothing idles them unasked.
class AnimationManager_Classification : public ButtonManagerUser {
public:
    List<Ref<Node>> finchObj;  ///< by figure number less one

    VQ_EXPOSE(AnimationManager_Classification, finchObj)
};

/// A bird or food page. A food page is only remembered; in feeding a bird page keeps the bird shown; the board
/// ignores every page.
class BrannokTrackableEventHandlerFinch_e141001001 : public BrannokTrackableEventHandler {
public:
    List<Shared<Texture>> m_Sprites;  ///< captions, by marker number less one

private:
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerFinch_e141001001, m_Sprites)
};

/// A bird: it flies before the camera in one pose, and turns and pinches while watched or fed.
class TouchCtrl_e141001001 : public TouchCtrl {
    ModelPose poseAtStart(int) const override { return pose(); }
    ModelPose poseOnArrival(int) const override { return pose(); }
    bool touches() const override { return ButtonManager::kept().mObserverMode != 2; }
    void modelShown(bool shown) override;
    ModelPose pose() const { return {mDefaultScale.x, {-30, 10, -9}, {}}; }

    VQ_EXPOSE(TouchCtrl_e141001001)
};

}  // namespace vq::app::e141001001
