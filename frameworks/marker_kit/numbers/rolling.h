#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Counts labels up or down to a new value at constant speed.
class QbRollingNumbers_G : public Component {
public:
    List<Ref<Text>> m_Label;  ///< the first is the one that is read
    float m_During = 1;       ///< seconds

    /// Ends a roll, and shows the value without grouping.
    void InitValue(int _value);
    void MoveToTime(int _value);
    /// "1,200"; "" for 0.
    static String GetThousandCommaText(int data) { return data == 0 ? "" : formatNumber(data, "#,###"); }

private:
    Routine UpdateMoveToTime(int target);
    void showOnAll(int value);

    VQ_EXPOSE(QbRollingNumbers_G, m_Label, m_During, InitValue, MoveToTime)
};

/// The index of a number drum.
class RollingNumberHandler : public Component {
public:
    Nodes MemberPivot;         ///< one for each position
    Ref<Node> EventContainer;  ///< optional; a child for each position
    Event<> startEvent, finishEvent;
    int NowIndex = 0;

    /// The drum turns against its buttons: plus lowers the index.
    void PlusClick() { OnRolling(-1); }
    void MinusClick() { OnRolling(1); }
    void RunEventContainer() {
        if (EventContainer) EventContainer->child(NowIndex)->show();
    }
    void ResetAngle() { node().setEuler(Vec3::zero); }

private:
    void OnRolling(int Direction);

    VQ_EXPOSE(RollingNumberHandler, MemberPivot, EventContainer, startEvent, finishEvent, NowIndex, PlusClick,
              MinusClick, RunEventContainer, ResetAngle)
};

/// A board game: a click rolls the die, the piece glides to its square, and that square's object is shown.
class blmrMngr_G : public Component {
public:
    Nodes m_eventBlock;  ///< the squares
    Ref<Node> m_player, m_resetPos;
    Ref<Animator> m_diceAnim;
    Ref<AudioSource> m_diceAudio;
    int m_diceMin = 1;
    int m_diceMax = 6;  ///< never rolled: write 7 for six faces
    int m_diceCur = 1;
    int m_index = 0;
    float m_magnutiteTick = 0.01f;  ///< the squared distance that counts as arrived
    float moveSpeed = 0.1f;         ///< of the remaining way, per frame
    bool isMove = false;

    void OnClick();
    void ResetBlueMarble();

private:
    Routine RollDice();

    VQ_EXPOSE(blmrMngr_G, m_eventBlock, m_player, m_resetPos, m_diceAnim, m_diceAudio, m_diceMin, m_diceMax, m_index,
              m_magnutiteTick, moveSpeed, OnClick, ResetBlueMarble)
};

}  // namespace vq::app::marker_kit
