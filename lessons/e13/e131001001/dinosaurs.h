#pragma once

#include "frameworks/image_target/classification.h"
#include "frameworks/image_target/touch.h"

namespace vq::app::e131001001 {

using namespace image_target;

class AniManager_e131001001;
class AniManagerClassification_e131001001;

/// One dinosaur by marker number: its clip prefix and its picture numbers.
struct Dinosaur {
    const char* marker;
    const char* prefix;
    int title, info, detail;
};

/// Observation of the eight dinosaurs, and the classification board.
class ButtonManager_e131001001 : public ButtonManager {
public:
    enum Mode { Observation = 0, Classification = 2 };

    Ref<Node> Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background;
    Ref<Node> observer_helpPopUpButton, observer_titleButton, observer_title, observer_info;
    Ref<Node> observer_infoDetailButton, observer_infoDetail;
    List<String> AnimationArr = {"Stay01", "Stay02", "Stay03"};
    int animation_index = 0;
    Ref<ClipPlayer> mAni;
    List<Ref<ClipPlayer>> mAni_k = List<Ref<ClipPlayer>>::filled(8);  // mAni_1 to mAni_8

    static const Dinosaur* dinosaur(int k);

    void ObserverMode();
    void ClassificationMode();
    void ShowTitle();
    void ShowInfo();
    void ShowInfoDetail();
    void Play_Ani_Random();
    void Play_Ani_Random_Classification(int index);
    bool IsAnimationPlaying() const { return mAni && mAni->isPlaying(); }
    static bool IsAnimationPlaying(Ref<ClipPlayer> animation) { return animation && animation->isPlaying(); }

private:
    void findManagers() override;
    PlayManager& play() const;

    Ref<AniManager_e131001001> aniMgr;
    Ref<AniManagerClassification_e131001001> aniClassMgr;

    VQ_EXPOSE(ButtonManager_e131001001, Mode_Classification, Mode_Classification_Canvas, Mode_Classification_Background,
              observer_helpPopUpButton, observer_titleButton, observer_title, observer_info, observer_infoDetailButton,
              observer_infoDetail, ObserverMode, ClassificationMode, ShowTitle, ShowInfo, ShowInfoDetail)
};

class PlayManager_e131001001 : public ClassificationPlayManager {
public:
    bool mIsReShowDinoObject = false;  ///< the current dinosaur centres once more when observation resumes

    bool* reShowFlag() override { return &mIsReShowDinoObject; }

    VQ_EXPOSE(PlayManager_e131001001, mIsReShowDinoObject)
};

/// Plays the current dinosaur's idle clips.
class AniManager_e131001001 : public Component {
public:
    List<Ref<Node>> dinoObj;  ///< by marker number less one

private:
    void start() override { btnMgr = findNode("ButtonManager")->get<ButtonManager_e131001001>(); }
    void update() override { btnMgr->Play_Ani_Random(); }

    Ref<ButtonManager_e131001001> btnMgr;

    VQ_EXPOSE(AniManager_e131001001, dinoObj)
};

/// Plays the idle clips of the eight dinosaurs on the board.
class AniManagerClassification_e131001001 : public Component {
public:
    List<Ref<Node>> dinoObj;

private:
    void start() override { btnMgr = findNode("ButtonManager")->get<ButtonManager_e131001001>(); }
    void update() override {
        for (int k = 1; k <= 8; ++k) btnMgr->Play_Ani_Random_Classification(k);
    }

    Ref<ButtonManager_e131001001> btnMgr;

    VQ_EXPOSE(AniManagerClassification_e131001001, dinoObj)
};

/// A dinosaur's page: ignored on the board; in observation it shows the dinosaur's title and information.
class BrannokTrackableEventHandler_DinoFootStep_e131001001 : public BrannokTrackableEventHandler {
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_DinoFootStep_e131001001)
};

/// The dinosaurs' poses before the camera.
class TouchCtrl_e131001001 : public TouchCtrl {
    ModelPose poseAtStart(int markerIndex) const override;
    ModelPose poseOnArrival(int markerIndex) const override;

    VQ_EXPOSE(TouchCtrl_e131001001)
};

}  // namespace vq::app::e131001001
