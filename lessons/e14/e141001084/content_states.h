#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e141001084 {

using namespace state_lesson;

enum class ContentStates { INTRO, MARKER, MENU, PRACTICE1, PRACTICE2, QUIZ1, QUIZ2, QUIZ3 };

class Main : public MainOf<ContentStates> {
    void start() override;
    void OnCalderStarted() { logInfo("*** [Main] OnCalderStarted"); }

    VQ_EXPOSE(Main)
};

/// What the quizzes say, and the narrations that say it.
struct ContentsDes {
    static inline const String Des_QuizIntro;
    static inline const String Snd_QuizIntro = "Sound_NA_QuizIntro";
    static inline const String Snd_QuizIntro_1 = "Sound_NA_QuizIntro_1";

    static inline const String Des_Quiz1 = "Q1. 몇 번에 올려야 수평대의 수평이 맞추어 질까요?";
    static inline const String Des_Hint1 = "무게가 같으므로 받침점으로부터 같은 거리에 놓아야 해요.";
    static inline const String Des_Quiz1_Correct =
        "무게가 같은 물체는 받침점으로부터 같은 거리에 있을 때 수평을 이룹니다.";
    static inline const String Snd_Quiz1 = "Sound_NA_Quiz1";
    static inline const String Snd_Hint1 = "Sound_NA_Hint1";
    static inline const String Snd_Quiz1_Correct = "Sound_NA_Quiz1_Correct";

    static inline const String Des_Quiz2 = "Q2. 어느 물체가 더 무거울까요?";
    static inline const String Des_Hint2 = "두 물체와 받침대의 거리를 살펴보세요.";
    static inline const String Des_Quiz2_Correct =
        "무게가 다른 물체로 수평을 잡으려면 무거운 물체를 받침점 가까이에 놓아야 합니다.";
    static inline const String Snd_Quiz2 = "Sound_NA_Quiz2";
    static inline const String Snd_Hint2 = "Sound_NA_Hint2";
    static inline const String Snd_Quiz2_Correct = "Sound_NA_Quiz2_Correct";

    static inline const String Des_Quiz3 = "Q3. 수평대는 어떻게 될까요?";
    static inline const String Des_Hint3 = "두 물체와 받침대의 거리를 살펴보세요.";
    static inline const String Des_Quiz3_Correct =
        "20kg 물체가 받침점으로부터 더 멀리 있으므로 수평대는 오른쪽으로 기울어집니다.";
    static inline const String Snd_Quiz3 = "Sound_NA_Quiz3";
    static inline const String Snd_Hint3 = "Sound_NA_Hint3";
    static inline const String Snd_Quiz3_Correct = "Sound_NA_Quiz3_Correct";
};

}  // namespace vq::app::e141001084
