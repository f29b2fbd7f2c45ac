#pragma once

#include "lessons/e13/e132002058/seasonal_customs.h"

namespace vq::app::e132002058 {

/// The phase's timeline opens and closes tap windows. A tap in time counts and starts the movement again; one at the
/// wrong moment, or none, ends the game.
class TapGame : public Component {
public:
    int count = 0;  ///< hits so far
    Ref<Text> score_count, result;
    Ref<Node> GameEnd;
    bool IsClick = false;  ///< a tap was taken in this window
    bool IsTimer = false;  ///< a window is open

    void OnEvent_Touch_Start();
    void OnEvent_Touch_End();
    /// Leaves nothing of this round for the next.
    void clear();

private:
    virtual NGamePhase& phase() const = 0;
    /// Where a tap takes the timeline, in seconds.
    virtual double restartTime() const = 0;
    virtual void showResult() = 0;

    void update() override;
    void takeTap();
    void endGame();

    VQ_EXPOSE(TapGame, score_count, result, GameEnd, OnEvent_Touch_Start, OnEvent_Touch_End)
};

class JegiGame : public TapGame {
public:
    static inline Ref<JegiGame> instance;

    Ref<Lesson> anicontrol;

private:
    void wake() override { instance = this; }
    NGamePhase& phase() const override { return *anicontrol->Phase1_3; }
    double restartTime() const override { return 4.08; }
    void showResult() override;

    VQ_EXPOSE(JegiGame, anicontrol)
};

class JwibulGame : public TapGame {
public:
    static inline Ref<JwibulGame> instance;

    Ref<Text> result2;  ///< tells of success; `result` of failure
    Ref<Lesson> Jwibulcontrol;

private:
    void wake() override { instance = this; }
    NGamePhase& phase() const override { return *Jwibulcontrol->Phase2_3; }
    double restartTime() const override { return 5.51; }
    void showResult() override;

    VQ_EXPOSE(JwibulGame, result2, Jwibulcontrol)
};

}  // namespace vq::app::e132002058
