/*
 * Ties a lesson about four animal pairs to the image target framework by deriving its button,
 * play, page and touch classes. The button class holds the views and switches between three modes,
 * while the play class keeps flags about the pages and the pair on show. The animation component
 * owns the lists of models and calls the button class once per frame to keep the idle clips going.
 * The button class refers back to that component, so the two depend on each other at run time.
 */
#pragma once

#include "frameworks/image_target/classification.h"
#include "frameworks/image_target/touch.h"

namespace vq::app::e131001003 {

using namespace image_target;

// Declared ahead because the button class below holds a reference to one and returns the other by
// reference before either is defined.
class AnimationManager_e131001003;
class PlayManager_e131001003;

/// The female and the male of four animals: observation, comparison by pictures, and sorting on a board.
class ButtonManager_e131001003 : public ButtonManager {
public:
    enum Mode { Observation = 0, Classification = 1, Gender = 2 };

    Ref<Node> Mode_Observer, Mode_Observer_Gender, Mode_Classification, Mode_Classification_Canvas,
        Mode_Classification_Background;
    Ref<Node> watchingButton, classificationButton, watchingGenderButton;
    Ref<Node> observer_helpPopUpButton, observer_titleButton, observer_infoDetailButton;
    Ref<Node> observer_title, observer_info, observer_infoDetail, Female_Box, Male_Box;
    /// Shows the two boxes while a mode other than observation is on.
    Ref<Node> genderBoxes;
    List<Ref<Node>> class_LadyBugImgObj, class_LionImgObj, class_FishImgObj, class_MandarinImgObj;
    Ref<Node> mandarinParticle_female, mandarinParticle_male;
    List<String> AnimationArr = {"Stay01", "Stay02", "Stay03"};
    int animation_index = 0;
    // Entry 0 is read as the female's player and entry 1 as the male's, with no size check in the
    // two readers below. Fill both places before asking; a null entry is fine and counts as not
    // playing.
    List<Ref<ClipPlayer>> mAni;

    void ObserverMode();
    void ClassificationMode();
    void ObserverGenderMode();
    // There is no replay state of its own here: replaying means entering observation again.
    void ReplayMode() { ObserverMode(); }
    void ShowTitle();
    void ShowInfo(bool flag);
    void ShowInfoDetail();
    void ShowAnimal_FemaleMale();
    void Play_Ani_Random();
    bool IsAnimationPlaying_FeMale() const { return IsAnimationPlaying(mAni[0]); }
    bool IsAnimationPlaying_Male() const { return IsAnimationPlaying(mAni[1]); }
    static bool IsAnimationPlaying(Ref<ClipPlayer> animation) { return animation && animation->isPlaying(); }

private:
    void findManagers() override;
    PlayManager_e131001003& play() const;
    const List<Ref<Node>>* genderPictures(int k) const;
    void showModeButtons(int watching, int classification, int gender);
    void placeDetail();
    void playIdle(int model, int clips, Ref<Node> particle);

    Ref<AnimationManager_e131001003> aniMgr;

    VQ_EXPOSE(ButtonManager_e131001003, Mode_Observer, Mode_Observer_Gender, Mode_Classification,
              Mode_Classification_Canvas, Mode_Classification_Background, watchingButton, classificationButton,
              watchingGenderButton, observer_helpPopUpButton, observer_titleButton, observer_infoDetailButton,
              observer_title, observer_info, observer_infoDetail, Female_Box, Male_Box, genderBoxes,
              class_LadyBugImgObj, class_LionImgObj, class_FishImgObj, class_MandarinImgObj, mandarinParticle_female,
              mandarinParticle_male, ObserverMode, ClassificationMode, ObserverGenderMode, ReplayMode, ShowTitle,
              ShowInfo, ShowInfoDetail, ShowAnimal_FemaleMale)
};

class PlayManager_e131001003 : public ClassificationPlayManager {
public:
    // Counted from 1 to match the page names: SC31_004_mark2 brings the lion, number 2. A list
    // that starts at 0 needs the number less one.
    static constexpr int LADYBUG = 1, LION = 2, FISH = 3, MANDARIN = 4;

    bool mIsReShowAnimalObject = false;  ///< the pair centres once more, posed afresh
    bool mIsWaitingMode = true;          ///< pages are taken
    bool isTargetLost = false;           ///< the current page is lost

    // Hands out the address of the field itself, so a write through the pointer changes this
    // object's flag. The pointer is good only as long as this object lives.
    bool* reShowFlag() override { return &mIsReShowAnimalObject; }

    VQ_EXPOSE(PlayManager_e131001003, mIsReShowAnimalObject, mIsWaitingMode, isTargetLost)
};

/// The two models of each animal, female first.
class AnimationManager_e131001003 : public Component {
public:
    List<Ref<Node>> class_LadyBugObj, class_LionObj, class_FishObj, class_MandarinObj;

    const List<Ref<Node>>* pair(int k) const;

private:
    // The lookup goes by node name, so renaming that node in the scene breaks it. It has to run
    // before the first update, which uses the result unchecked.
    void start() override { btnMgr = findNode("ButtonManager")->get<ButtonManager_e131001003>(); }
    void update() override { btnMgr->Play_Ani_Random(); }

    Ref<ButtonManager_e131001003> btnMgr;

    VQ_EXPOSE(AnimationManager_e131001003, class_LadyBugObj, class_LionObj, class_FishObj, class_MandarinObj)
};

/// An animal's page: taken while the lesson waits for pages; it shows the pair and their pictures.
class BrannokTrackableEventHandler_e131001003 : public BrannokTrackableEventHandler {
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e131001003)
};

/// Both models of a pair, posed alike before the camera.
class TouchCtrl_e131001003 : public TouchCtrl {
    void wake() override {
        modelCount = 2;
        reShowClearsParent = true;
    }
    bool hidesAll() const override;
    ModelPose poseAtStart(int markerIndex) const override;
    // The same pose serves both moments, so a change to poseAtStart also moves the models on
    // arrival.
    ModelPose poseOnArrival(int markerIndex) const override { return poseAtStart(markerIndex); }

    VQ_EXPOSE(TouchCtrl_e131001003)
};

}  // namespace vq::app::e131001003
