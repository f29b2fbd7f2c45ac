/*
 * Spreads a counting label and a gliding game piece over many frames with routines. A new request
 * stops the running routine before it starts its own, so that two never write to the same label or
 * piece. The drum, by contrast, changes its index at once, between two events.
 */
#include "frameworks/marker_kit/numbers/rolling.h"

namespace vq::app::marker_kit {

void QbRollingNumbers_G::InitValue(int _value) {
    m_Label[0]->setText(toText(_value));
    stopAllRoutines();
}

void QbRollingNumbers_G::MoveToTime(int _value) {
    m_Label[0]->node().show();
    stopAllRoutines();
    run(UpdateMoveToTime(_value));
}

void QbRollingNumbers_G::showOnAll(int value) {
    for (Ref<Text> label : m_Label) label->setText(value == 0 ? "0" : GetThousandCommaText(value));
}

Routine QbRollingNumbers_G::UpdateMoveToTime(int target) {
    // Starts from what the label shows, so a roll interrupted at "1,200" goes on from 1200.
    const float from = tryParseFloat(replaceAll(m_Label[0]->text(), ",", "")).value_or(0);
    for (float elapsed = 0; elapsed < m_During; elapsed += Time::delta()) {
        showOnAll(int(lerp(from, float(target), elapsed / m_During)));
        co_await nextFrame();
    }
    // The loop ends before the share reaches 1, so the exact target is set here. With m_During at
    // 0 the loop is skipped, division included.
    showOnAll(target);
}

void RollingNumberHandler::OnRolling(int Direction) {
    startEvent();
    // An empty MemberPivot keeps the index at 0. Both events fire even if the index stays at an
    // end.
    NowIndex = clampInt(NowIndex + Direction, 0, std::max(MemberPivot.size() - 1, 0));
    finishEvent();
}

void blmrMngr_G::ResetBlueMarble() {
    stopAllRoutines();
    m_index = 0;
    isMove = false;
    m_player->setPosition(m_resetPos->position());
}

void blmrMngr_G::OnClick() {
    isMove = true;
    m_diceAudio->play();
    m_diceAnim->setTrigger("Roll");
    m_diceCur = Random::range(m_diceMin, m_diceMax);
    m_index += m_diceCur;
    setAllActive(m_eventBlock, false);
    stopAllRoutines();
    run(RollDice());
}

Routine blmrMngr_G::RollDice() {
    if (!m_eventBlock.hasIndex(m_index)) co_return;
    const Ref<Node> m_targetPos = m_eventBlock[m_index];
    while (isMove) {
        m_player->lookAt(m_targetPos->position());
        m_player->setPosition(lerp(m_player->position(), m_targetPos->position(), moveSpeed));
        co_await endOfFrame();
        // Each step covers a share of what remains, 1 to 0.9 to 0.81, so arrival needs a
        // tolerance.
        isMove = (m_targetPos->position() - m_player->position()).lengthSquared() >= m_magnutiteTick;
    }
    m_targetPos->show();
}

}  // namespace vq::app::marker_kit
