#pragma once

#include "frameworks/event_task/game_manager.h"

namespace vq::app::m222002039 {

using namespace event_task;

/// The GDP lesson: a gate and three missions on one marker. The script starts on the first recognition of the marker
/// and ends on the open gate with the exit shown; a finished step's arrow plays it again.
class DovelGameManager : public event_task::DovelGameManager {
public:
    /// The marker's first recognition: the guide goes and the script plays. Later ones change nothing.
    void OnTargetFound();
    void InitData() override;

    Routine FadeIn();
    Routine FadeOut();
    Routine GetNaviStep(int step);
    /// A frame later the next step's arrow blinks.
    Routine GetBlinkNavi();
    /// A frame later the object turns to look at the target.
    Routine GetLook(Ref<Node> object, Ref<Node> target);
    Routine Mission2();
    Routine Mission3();

protected:
    void wake() override;
    void onStepChange() override;

private:
    static Shared<DovelEventTask> trigger(String name, String parameter) {
        return DovelEventTask::GetAnimationPlayByTrigger(std::move(name), std::move(parameter));
    }
    /// The opening that the second and third lists share: arrows at the step, gate shut, panels away, fade in.
    EventList missionOpening(int step);

    VQ_EXPOSE(DovelGameManager)
};

/// The definition of GDP with three blanks, each asked as an O/X question; a right answer fills its blank.
class Mission1 : public Component {
public:
    enum class MissionState { Quiz1, Quiz2, Quiz3, End };

    Ref<Node> txt2;
    Ref<Image> quiz1;
    Ref<Image> quiz2;
    Ref<Image> quiz3;
    Ref<Node> viewQuiz1;
    Ref<Node> viewQuiz2;
    Ref<Node> viewQuiz3;
    Ref<Node> lockImg;
    MissionState state = MissionState::Quiz1;

    /// The pupil's answer to the open question; 1 is right.
    void BtnOX(int answer);

private:
    void onEnable() override;
    Routine Narration();
    Routine Mission();
    Ref<Text> blankLabel(const Ref<Image>& blank) const;

    VQ_EXPOSE(Mission1, txt2, quiz1, quiz2, quiz3, viewQuiz1, viewQuiz2, viewQuiz3, lockImg, BtnOX)
};

/// A statement card with its two answer buttons.
class Switch : public Component {
public:
    Ref<Image> switchImg;
    Ref<Button> btnOn;
    Ref<Button> btnOff;

    /// Counts in GDP: yellow, answered.
    void SwitchTrue();
    /// Does not count: gray, answered.
    void SwitchFalse();
    /// White and open again.
    void SwitchReset();

private:
    void start() override;
    void answered(Color color);

    VQ_EXPOSE(Switch, switchImg, btnOn, btnOff)
};

/// Seven statements; the pupil finds the three that count in GDP, and hears why the others do not.
class Mission2 : public Component {
public:
    List<Ref<Switch>> switches;
    Ref<Text> resultTxt;
    Ref<Image> resultImg;
    Ref<Node> block;
    Ref<Image> chrImg;
    Ref<Node> talkBox;
    int sumNumber = 3;

    void MissionStart();
    void SwitchTrue(int card);
    void SwitchFalse(int card);

private:
    void onEnable() override;
    Routine Reset();
    Routine PanelSound();
    Routine TalkBox();
    Routine RightAnswer(int card);
    Routine WrongAnswer(int card);
    void showCounter();

    VQ_EXPOSE(Mission2, switches, resultTxt, resultImg, block, chrImg, talkBox, MissionStart, SwitchTrue, SwitchFalse)
};

class Hint;

/// Three choices in dropdown lists, judged together, with hints that change with the wrong answers.
class Mission3 : public Component {
public:
    List<Ref<Dropdown>> dropdowns;
    Ref<Node> block;
    Ref<Node> lockImg;
    Ref<Image> chrImg;
    int falseCount = 0;
    Ref<Hint> hint;

    void MissionStart();
    void CheckAnswer();

private:
    void onEnable() override;
    Routine PanelSound();
    Routine InputReset();
    Routine InputCheck();
    Routine Answer();

    VQ_EXPOSE(Mission3, dropdowns, block, lockImg, chrImg, falseCount, hint, MissionStart, CheckAnswer)
};

/// The hint of the current wrong count: hints 0 to 2, then hint 3 for good.
class Hint : public Component {
public:
    List<Ref<Node>> hints;
    Ref<Mission3> mission3;

    void ShowHint();
    void HideHint();

private:
    Ref<Node> current() const;

    VQ_EXPOSE(Hint, hints, mission3, ShowHint, HideHint)
};

/// A light whose intensity follows the mean of a moving window of random values.
class FlickeringLight : public Component {
public:
    Ref<Light> flickeringLight;
    List<float> smoothing = {0, 0, 0, 0, 0, 0, 0, 0};

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(FlickeringLight, flickeringLight, smoothing)
};

}  // namespace vq::app::m222002039
