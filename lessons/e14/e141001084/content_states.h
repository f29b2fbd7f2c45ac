/*
 * Names the states of the lesson and keeps the words of the quiz questions with the names of their
 * narrations. The quiz states look up words and sounds by the same question number.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e141001084 {

using namespace state_lesson;

// Quiz::next() adds the question number to QUIZ1 to find the state that follows, so the three
// quizzes must stay consecutive and in this order.
enum class ContentStates { INTRO, MARKER, MENU, PRACTICE1, PRACTICE2, QUIZ1, QUIZ2, QUIZ3 };

class Main : public MainOf<ContentStates> {
    void start() override;
    void OnCalderStarted() { logInfo("*** [Main] OnCalderStarted"); }

    VQ_EXPOSE(Main)
};

/// What the quizzes say, and the narrations that say it.
struct ContentsDes {
    struct Question {
        String quiz, hint, correct;
    };

    static inline const String Snd_QuizIntro = "Sound_NA_QuizIntro";
    static inline const String Snd_QuizIntro_1 = "Sound_NA_QuizIntro_1";
    /// By number, from 1.
    static inline const Question questions[] = {
        {},
        {"Q1. 몇 번에 올려야 수평대의 수평이 맞추어 질까요?", "무게가 같으므로 받침점으로부터 같은 거리에 놓아야 해요.",
         "무게가 같은 물체는 받침점으로부터 같은 거리에 있을 때 수평을 이룹니다."},
        {"Q2. 어느 물체가 더 무거울까요?", "두 물체와 받침대의 거리를 살펴보세요.",
         "무게가 다른 물체로 수평을 잡으려면 무거운 물체를 받침점 가까이에 놓아야 합니다."},
        {"Q3. 수평대는 어떻게 될까요?", "두 물체와 받침대의 거리를 살펴보세요.",
         "20kg 물체가 받침점으로부터 더 멀리 있으므로 수평대는 오른쪽으로 기울어집니다."},
    };

    static String Snd_Quiz(int number) { return "Sound_NA_Quiz" + toText(number); }
    static String Snd_Hint(int number) { return "Sound_NA_Hint" + toText(number); }
    // For 2 this gives "Sound_NA_Quiz2_Correct".
    static String Snd_Quiz_Correct(int number) { return Snd_Quiz(number) + "_Correct"; }
};

}  // namespace vq::app::e141001084
