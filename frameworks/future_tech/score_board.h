#pragma once

#include "frameworks/future_tech/scene_manager.h"

namespace vq::app::future_tech {

/// The closing board: the lesson's two scores count up one after the other, then their total, and a rank stamp.
class ScoreBoard : public Component {
public:
    Ref<Node> scoreImage;
    Ref<Node> score2BG, score3BG, totalBG;
    Ref<Text> score2Text, score3Text, totalText;
    Ref<Node> rank;
    Ref<Node> rankS, rankA, rankB;
    int rankSFrom = 500;   ///< the least total that earns S
    int rankAFrom = 450;   ///< the least total that earns A; above `rankSFrom`, A is never given
    String unit = " 점";   ///< after each number
    float stampWait = 10;  ///< seconds after the stamp
    float totalRate = 1;   ///< of the total's count-up: 0.5 takes it two seconds

    /// The face that a total earns.
    Ref<Node> rankFor(int total) const;
    /// Plays the board to the end of its wait after the stamp.
    Routine showBoard();

    Routine Score2Count(float target, float current) { return count(score2Text, target, current, 1); }
    Routine Score3Count(float target, float current) { return count(score3Text, target, current, 1); }
    Routine TotalCount(float target, float current) { return count(totalText, target, current, totalRate); }

private:
    /// Raises the scene's exit button, as far from the eye and as far to the side, to just under the board, so that a
    /// pupil who looks up to read the board still sees it whole: low in the corner of the view it dropped out of sight.
    void bringTheExitUnder();
    /// About a second (divided by `rate`) from `current` to `target`, truncated on the way and exact at the end.
    Routine count(Ref<Text> text, float target, float current, float rate);
    void write(const Ref<Text>& text, int value) const { text->setText(toText(value) + unit); }

    VQ_EXPOSE(ScoreBoard, scoreImage, score2BG, score3BG, totalBG, score2Text, score3Text, totalText, rank, rankS,
              rankA, rankB, rankSFrom, rankAFrom, unit, stampWait, totalRate)
};

/// A closing scene that shows the board at once and leaves the lesson.
class BoardScene : public FutureSceneManager {
public:
    Ref<ScoreBoard> board;

private:
    Routine startRoutine() override;

    VQ_EXPOSE(BoardScene, board)
};

}  // namespace vq::app::future_tech
