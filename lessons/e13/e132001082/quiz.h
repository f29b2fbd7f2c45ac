#pragma once

#include "lessons/e13/e132001082/ui_canvas.h"

namespace vq::app::e132001082 {

/// Four questions, each answered by showing two cards.
class QUIZ : public State {
    static constexpr int questionsInRun = 4;
    static const List<String> quiz;
    static const List<String> quizCorrectString;  ///< for each question, the right animals with commas between

    void Enter() override;
    void Exit() override;
    void initButton();
    void SetQuiz();
    void quizRemoveAll();
    void TrackMarker(String name);
    void LostMarker(String /*name*/) {}
    void judge();
    bool isRight(const String& name) const;
    void showProgress(int solved);

    int quizIndex = 0;         ///< the questions solved in this run
    int quizNum = 0;           ///< the one being asked
    bool isTrack = false;      ///< whether a found card counts as a pick
    List<String> quizCorrect;  ///< the picks
    List<int> quizRanNum;      ///< the questions that can be drawn, with those left from earlier runs
};

}  // namespace vq::app::e132001082
