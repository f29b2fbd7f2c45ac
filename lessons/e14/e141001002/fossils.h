#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e141001002 {

using namespace image_target;

class AnimationManager_e141001002;

/// Observation of six fossils and the animations of how each one formed.
class ButtonManager_e141001002 : public ButtonManager {
public:
    enum Mode { Observation = 0, FossilAnimation_ = 1 };

    Ref<Node> Mode_Observer, Mode_FossilAnimation_root, watchingButton, stepButton;
    Ref<Node> observer_helpPopUpButton, observer_title, observer_titleButton;
    Ref<Node> observer_info, observer_infoDetailButton, observer_infoDetail;
    Ref<Node> Btn_Info;  ///< opens the information; it comes with the first fossil found, as there is none before
    List<Shared<AudioClip>> m_ResourcesSounds;  ///< 1: the loop after the trilobite's narration

    void ObserverMode();
    void FossilAnimation();
    void ShowTitle();
    void ShowMode(bool flag) { marker_kit::setActiveIfSet(mode, flag); }
    void ShowInfo();
    void ShowInfoDetail();
    /// The information and its detail, where shown, of the fossil now found.
    void FollowInfo();
    /// The trilobite's narration with its titles, on `audio`; run on the animation manager.
    Routine Play_Show_Title(Ref<AudioSource> audio);

private:
    void start() override;
    void findManagers() override;

    Ref<AnimationManager_e141001002> aniMgr;

    VQ_EXPOSE(ButtonManager_e141001002, Mode_Observer, Mode_FossilAnimation_root, watchingButton, stepButton,
              observer_helpPopUpButton, observer_title, observer_titleButton, observer_info, observer_infoDetailButton,
              observer_infoDetail, Btn_Info, m_ResourcesSounds, ObserverMode, FossilAnimation, ShowTitle, ShowMode,
              ShowInfo, ShowInfoDetail)
};

class PlayManager_e141001002 : public PlayManager {
public:
    Ref<Node> currObject;  ///< the holder of the fossil shown
    bool mIsReShowFossilObject = false;

    bool* reShowFlag() override { return &mIsReShowFossilObject; }

    VQ_EXPOSE(PlayManager_e141001002, mIsReShowFossilObject)
};

/// Plays how the fossil shown formed; a tap on the animation returns to observation.
class AnimationManager_e141001002 : public ButtonManagerUser {
public:
    List<Ref<Node>> fossilObj;  ///< by fossil number less one
    Ref<PlayManager_e141001002> playMgr;
    Ref<ClipPlayer> mAni;
    bool isLoopPlaying = false;
    String prefix_animation = "Fossil_";
    Ref<AudioSource> audio;

    void Play_Ani();
    Routine Play_Ani_Loop(String name, float time);
    bool IsAnimationPlaying() const { return !isLoopPlaying && mAni && mAni->isPlaying(); }
    void SetStopAllCoroutine() { stopAllRoutines(); }

private:
    void start() override;
    void update() override;
    ButtonManager_e141001002& buttons() const { return static_cast<ButtonManager_e141001002&>(*btnMgr); }

    VQ_EXPOSE(AnimationManager_e141001002, fossilObj, prefix_animation, Play_Ani, SetStopAllCoroutine)
};

/// Six fossil pictures to mark as animal or plant fossils.
class ClassificationManager_e141001002 : public Component {
public:
    Ref<Node> TrilobiteObj, MapleObj, DinoEggObj, BrackenObj, BirdFootStepObj, FishObj;
    Ref<Node> AnimalObj, PlantsObj, title, TryAgainObj, CorrectObj, ButtonManager;
    List<Shared<Material>> m_ResourcesMaterials;  ///< blue, default, red
    bool isCheck_Trilobite = false, isCheck_Maple = false, isCheck_DinoEgg = false, isCheck_Bracken = false,
         isCheck_BirdFootStep = false, isCheck_Fish = false;
    bool isCheck_Animal = true;  ///< the animal category is selected
    Shared<Material> mat_default, mat_red, mat_blue;
    bool isCheck = false;  ///< all six are marked
    float timeCheck = 0;

    void OnClassification(int index);
    void OnAnimal_PlantsClick(bool animal);
    void Init();
    Routine TryAgain();

private:
    void start() override;
    void update() override;
    Ref<Node> item(int index) const;
    bool* mark(int index);
    Shared<Material> selection() const { return isCheck_Animal ? mat_red : mat_blue; }
    void showCategory(bool animal);

    VQ_EXPOSE(ClassificationManager_e141001002, TrilobiteObj, MapleObj, DinoEggObj, BrackenObj, BirdFootStepObj,
              FishObj, AnimalObj, PlantsObj, title, TryAgainObj, CorrectObj, ButtonManager, m_ResourcesMaterials,
              OnClassification, OnAnimal_PlantsClick, Init)
};

/// A fossil's page; ignored while a formation plays. The trilobite's page alone keeps the mode bar.
class BrannokTrackableEventHandler_Fossil_e141001002 : public BrannokTrackableEventHandler {
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_Fossil_e141001002)
};

/// A fossil: it flies before the camera in its own pose, and hides while a formation plays.
class TouchCtrl_e141001002 : public TouchCtrl {
    ModelPose poseAtStart(int markerIndex) const override;
    ModelPose poseOnArrival(int markerIndex) const override;
    bool hidesAll() const override;
    void modelShown(bool shown) override;

    VQ_EXPOSE(TouchCtrl_e141001002)
};

}  // namespace vq::app::e141001002
