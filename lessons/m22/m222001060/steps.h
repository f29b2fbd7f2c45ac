#pragma once

#include "common/objects/solar_effects.h"
#include "lessons/m22/m222001060/organs.h"

namespace vq::app::m222001060 {

/// Step 1: a guide, then the whole body to turn, zoom and reset before step 2.
class Step1 : public Frax_Singleton<Step1> {
public:
    Ref<Image> fadeImage;
    Ref<Node> guidePopup;
    Ref<Node> mainBody;
    Ref<Node> mainBtns;
    Ref<Node> perspectiveObj;
    bool isZoom = false;
    bool isFocus = false;

    void Button_MainBodyDisplay();
    void Button_OrganZoom();
    void Button_MainBodyRotation();
    void Button_MainBodyInit();
    void Button_NextSceneLoad();
    void Button_ContentClose();
    void Func_FadeDisable();
    void Func_BodyInit();
    void Func_SetPerspectiveEnable(Ref<Node> obj, bool isEnable) { obj->setActive(isEnable); }
    void Func_NextSceneLoad(String sceneName) { Frax_SceneManager::Instance()->Load_Scene(sceneName); }

private:
    void wake() override { claimInstance(); }
    void start() override;

    VQ_EXPOSE(Step1, fadeImage, guidePopup, mainBody, mainBtns, perspectiveObj, Button_MainBodyDisplay,
              Button_OrganZoom, Button_MainBodyRotation, Button_MainBodyInit, Button_NextSceneLoad, Button_ContentClose)
};

/// An organ of the body or of the quiz: its system, and the places it is drawn at and jumps to.
class Organs : public Component {
public:
    String Type;  ///< "Digestive", "Respiratory", "Circulatory" or "Excrement"
    String OrganName;
    Vec3 InitPos, InitRot, InitScale;
    Vec3 JumpPos, JumpScale, JumpRotation;

private:
    void wake() override;

    VQ_EXPOSE(Organs, Type, OrganName, JumpPos, JumpScale, JumpRotation)
};

enum class ORGAN_TYPE { Digestive, Circulatory, Respiratory, Excrement };
enum class QUIZ_TYPE { Digestive, Circulatory, Respiratory, Excrement };

/// A name tag: where it flies to, and the system it belongs to.
class Tag : public Component {
public:
    Vec3 EndPos;
    String OrganName;
    ORGAN_TYPE Type = ORGAN_TYPE::Digestive;

    VQ_EXPOSE(Tag, EndPos, OrganName, Type)
};

/// The scene references of step 2.
class Step2UI : public Component {
public:
    Ref<Image> FadeImage;
    List<Ref<Image>> ButtonImage;
    List<Ref<Text>> ButtonText;
    Ref<Node> LungDesText, BloodDesText;
    Ref<Node> MuscleCell, MuscleTissue, Heart, IntroPopup;
    List<Ref<Node>> Organ;
    List<Ref<Node>> QuizOrgan, OrganButton, Quiz;
    Ref<Node> QuizBody, GhostOrgan, Result, QuizCreateButton;
    List<Ref<Node>> AnimationObj;
    Ref<Node> MainBody, MainButton;
    Ref<Node> Stomach, SmallIntestine, Colon, Bladder;
    Ref<Node> Stomach_Half, SmallIntestine_Half, Colon_Half, Bladder_Half;
    Ref<Node> Eat_Stomach, Eat_SmallIntestine, Eat_Colon, Out_Yorn;
    Ref<Image> WashroomIcon;
    Ref<ScrollMaterialTexture> BlueBlood, RedBlood;
    List<Ref<Node>> CO2, O2;
    Ref<Node> CO2O2Info;
    Ref<TweenAnimation> CO2Path1, CO2Path2, O2Path1, O2Path2;
    List<Ref<Node>> NameTag;
    Ref<Animator> BodyAnimator, LungAnimator, HeartAnimator;
    Ref<AudioSource> HeartBeatSound;

    VQ_EXPOSE(Step2UI, FadeImage, ButtonImage, ButtonText, LungDesText, BloodDesText, MuscleCell, MuscleTissue, Heart,
              IntroPopup, Organ, QuizOrgan, OrganButton, Quiz, QuizBody, GhostOrgan, Result, QuizCreateButton,
              AnimationObj, MainBody, MainButton, Stomach, SmallIntestine, Colon, Bladder, Stomach_Half,
              SmallIntestine_Half, Colon_Half, Bladder_Half, Eat_Stomach, Eat_SmallIntestine, Eat_Colon, Out_Yorn,
              WashroomIcon, BlueBlood, RedBlood, CO2, O2, CO2O2Info, CO2Path1, CO2Path2, O2Path1, O2Path2, NameTag,
              BodyAnimator, LungAnimator, HeartAnimator, HeartBeatSound)
};

class Step2;

/// Step 2's opening: the muscle cell, the muscle tissue and the heart, then the whole body.
class Intro : public Component {
public:
    void Func_MuscleCellRotation();
    void Func_IntroPopupDisplay();
    void Func_MuscleTissueRotation();
    void Func_MuscleCellScaleDown();
    void Func_MuscleTissueScaleUp();
    void Func_MuscleTissueScaleDown();
    void Func_HeartScaleUp();

private:
    void start() override;
    Step2UI& ui() const;

    VQ_EXPOSE(Intro)
};

/// The name tags of the systems, shown one by one.
class NameTag : public Component {
public:
    /// Waits each delay in real time, then flies the next tag to its place.
    Routine Co_NameTagDisplay(List<float> delay, List<int> index);
    void Func_TagClick(Ref<Node> obj);

    VQ_EXPOSE(NameTag, Func_TagClick)
};

/// Step 2: the intro, the four organ systems with their animations, and the organ quiz.
class Step2 : public Frax_Singleton<Step2> {
public:
    enum class ZOOM_TYPE { In, Out };

    Ref<Step2UI> CStep2UI;
    Ref<Intro> CIntro;
    Ref<NameTag> CNameTag;
    List<bool> isOrgansViewComlete = {false, false, false, false};
    ORGAN_TYPE organType = ORGAN_TYPE::Digestive;
    List<Color> buttonColor;
    RoutineHandle coNameTag;

    // The quiz.
    List<Ref<Node>> OrganList;
    List<bool> isQuizCheck = {false, false, false, false};
    QUIZ_TYPE quizType = QUIZ_TYPE::Digestive;
    int organCatchedCount = 0;
    int quizCount = 0;

    void Button_DigestiveClick() { openSystem(0); }
    void Button_RespiratoryClick() { openSystem(1); }
    void Button_CirculatoryClick() { openSystem(2); }
    void Button_ExcrementClick() { openSystem(3); }
    void Func_MuscleCellClick();
    void Func_MainBodyDisplay();
    void Func_OrganZoom(ZOOM_TYPE zoomType, float posY, float posZ);
    void Button_Close();
    void Button_Return();

    void Func_OrgansInit();
    void Func_ButtonColorInit();
    void Func_OrganNameTagInit();
    void Func_OrganAnimationInit();
    void Func_OrganDisable(const String& organType);
    void Func_OrgansViewCheck();
    void Func_CO2O2Init();
    void Func_DigestiveAniStart();
    void Func_RespiratoryAniStart();
    void Func_CirculatoryAniStart();
    void Func_ExcrementAniStart();
    void Func_CO2AnimationPlay();
    void Func_O2AnimationPlay();
    Routine Co_Lung_Inflation();
    void Func_FadeDisable() { CStep2UI->FadeImage->node().hide(); }

    void Button_QuizDisplay();
    void Func_OrganCatch_VR(Ref<Node> obj);
    void Func_QuizRandomIndexOut();
    void Func_OrganRandomQuizDisplay(int index);
    void Func_OrganRandomJump();
    void Func_OrgansColliderEnable(bool isEnable);
    void Func_OrganCatch_Tablet(Ref<Node> obj);
    void Func_OrgansMoveInBody(Ref<Node> obj);
    Routine Co_OrgansMoveInBody(Ref<Node> obj);
    void Func_OrganQuizCheck();
    void Func_QuizInfoCheck(List<Ref<Node>> objs, String organType);
    Routine Co_QuizOrganPosInit();

private:
    void wake() override { claimInstance(); }
    void start() override;
    void openSystem(int button);
    void setGhost(bool isEnable);
    void setOutline(Ref<Node> organ, bool isOn);
    /// An organ's name shows only while it lies round the body, apart from the others.
    void showName(const Ref<Node>& organ, bool isOn);
    Step2UI& ui() const { return *CStep2UI; }

    VQ_EXPOSE(Step2, CStep2UI, CIntro, CNameTag, Button_DigestiveClick, Button_RespiratoryClick,
              Button_CirculatoryClick, Button_ExcrementClick, Func_MuscleCellClick, Button_Close, Button_Return,
              Button_QuizDisplay)
};

/// Reports an organ that reaches the body.
class Frax_ColliderCheck : public Component, public TriggerHandler {
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_ColliderCheck)
};

/// Draws questions without repeating one; not used by the step, which draws its own.
class Quiz : public Component {
public:
    static constexpr int digestiveCount = 4, circulatoryCount = 2, respiratoryCount = 2, excrementCount = 2;

    QUIZ_TYPE quizType = QUIZ_TYPE::Digestive;
    List<bool> quizCheck = {false, false, false, false};
    int quizCount = 0;
    int quizIdx = 0;

    int Func_SetRandomQuiz() { return Random::range(0, 4); }
    void Func_GetRandomQuiz() { Func_QuizDisplay(Func_SetRandomQuiz()); }
    void Func_QuizDisplay(int idx);

    VQ_EXPOSE(Quiz, quizCount)
};

}  // namespace vq::app::m222001060
