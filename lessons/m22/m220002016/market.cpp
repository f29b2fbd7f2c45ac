/*
 * Turns the distance between two tracked cards into motion: characters walk between home and shop
 * points, and two graph halves slide into one or back to their anchors. Both movers re-read the
 * markers on every update and ease from the present position, so cards that part midway reverse
 * the motion from where it stands. The remaining classes are small helpers for quiz paging,
 * showing and hiding objects with a scale change, and mirroring an animator.
 */
#include "lessons/m22/m220002016/market.h"

#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::m220002016 {

namespace {

void play(Node& character, const char* state) {
    if (character.children().empty()) return;
    if (const Ref<Animator> animator = character.children()[0]->get<Animator>()) animator->play(state);
}

/// Looks at the point with that up, keeping the character upright: the first Euler angle is cleared.
Quat uprightLook(Node& character, Vec3 point, Vec3 up) {
    // Turns the character itself as a side effect, so a caller wanting a gradual turn must save
    // the old rotation first.
    character.lookAt(point, up);
    Vec3 euler = character.localEuler();
    euler.x = 0;
    character.setLocalEuler(euler);
    return character.rotation();
}

}  // namespace

void MoveToShop_m22000201610::update() {
    const bool close = markersWithin(m_objTargetMarker, m_objCurrentMarker, m_fLimitLength);
    // A character sets off only once `m_bActive` is set too; with it off, closeness alone sends
    // everyone home.
    m_bMove = close && markerDetected(m_objTargetMarker) ? m_bActive : false;
    if (!m_objTargetMarker || !m_objCurrentMarker) return;

    for (int i = 0; i < m_objCharacter.size(); ++i) {
        const Ref<Node>& character = m_objCharacter[i];
        if (!character || !character->active()) continue;
        const Nodes& points = m_bMove ? m_objShop : m_objCharacterPos;
        // The lists are paired by index, so a character without a point of its own stays where it
        // is.
        if (!points.hasIndex(i) || !points[i]) continue;
        if (m_bMove) {
            walk(*character, *points[i], m_objTargetMarker->up(), m_objTargetMarker->position(), true);
        } else {
            walk(*character, *points[i], m_objCurrentMarker->up(), -m_objCurrentMarker->forward(), false);
        }
    }
}

void MoveToShop_m22000201610::walk(Node& character, Node& point, Vec3 up, Vec3 face, bool toShop) {
    const Vec3 goal = point.position();
    // The eased step below only approaches the goal, so this threshold ends the walk with an exact
    // snap. From 1 unit away, the distance shrinks to 0.02 in about 8 seconds.
    if (distance(character.position(), goal) < arrival) {
        character.setPosition(goal);
        if (!toShop) play(character, "idle_10");
        const Quat from = character.rotation();
        const Quat to = uprightLook(character, face, up);
        character.setRotation(slerp(from, to, 4 * Time::delta()));
        if (toShop) play(character, "idle_10");
        return;
    }
    play(character, "walk");
    const Vec3 before = character.position();
    const Vec3 after = lerp(before, goal, 0.5f * Time::delta());
    character.setPosition(after);
    // Faces one step further along the path, which is the direction of travel.
    uprightLook(character, after + (after - before), up);
}

void MoveToShop_m22000201610::onDisable() {
    // Updates stop here, so characters caught midway are put home at once instead of walking.
    for (int i = 0; i < m_objCharacter.size(); ++i) {
        if (m_objCharacter[i] && m_objCharacterPos.hasIndex(i) && m_objCharacterPos[i]) {
            m_objCharacter[i]->setPosition(m_objCharacterPos[i]->position());
        }
    }
}

void SyncGraph_m22000201610::update() {
    const bool together = markersWithin(m_objTargetMarker, m_objCurrentMarker, m_fLimitLength) &&
                          markerDetected(m_objTargetMarker) && markerDetected(m_objCurrentMarker);
    if (together) {
        // Must run before `m_bMove` changes: clearing the flag only on a change lets the axes
        // switch once per merge or parting.
        if (!m_bMove) m_bFirst = false;
        m_bMove = true;
        setActiveIfSet(m_objEffectSound, true);
    } else {
        if (m_bMove) m_bFirst = false;
        setActiveIfSet(m_objEffectSound, false);
        m_bMove = false;
    }
    if (!m_objShop || !m_objCharacter || !m_objShopPos || !m_objCharacterPos) return;

    const float share = 4 * Time::delta();
    if (m_bMove) {
        const Vec3 meeting = (m_objShopPos->position() + m_objCharacterPos->position()) * 0.5f;
        // Testing one half is enough to snap both, as they ease by the same share towards their
        // midpoint.
        if (distance(m_objShop->position(), meeting) < arrival) {
            m_objShop->setPosition(meeting);
            m_objCharacter->setPosition(meeting);
            setAllActive(m_objDotLine, true);
            setAllActive(m_objBg, false);
            if (!m_bFirst) {
                m_bFirst = true;
                setAllActive(m_objAxis, true);
            }
        } else {
            m_objShop->setPosition(lerp(m_objShop->position(), meeting, share));
            m_objCharacter->setPosition(lerp(m_objCharacter->position(), meeting, share));
        }
        return;
    }
    // Once home, this returns before the switching below, which therefore runs only while the
    // halves are still travelling back.
    if (distance(m_objShop->position(), m_objShopPos->position()) < arrival) {
        m_objShop->setPosition(m_objShopPos->position());
        m_objCharacter->setPosition(m_objCharacterPos->position());
        return;
    }
    setAllActive(m_objDotLine, false);
    setAllActive(m_objBg, true);
    if (!m_bFirst) {
        m_bFirst = true;
        setAllActive(m_objAxis, false);
    }
    m_objShop->setPosition(lerp(m_objShop->position(), m_objShopPos->position(), share));
    m_objCharacter->setPosition(lerp(m_objCharacter->position(), m_objCharacterPos->position(), share));
}

void BtnQuizManager_m220002016::SetCount(int32_t iValue) {
    // Without pages the clamping below would end at index 0 of an empty list.
    if (m_event.empty()) {
        logWarning("{0}: no quiz pages to show", describe());
        return;
    }
    m_iCount += iValue;
    // With three pages, a step on from 2 gives 3 and falls back to 2; a step back from 0 gives -1
    // and returns to 0. The page's event is raised again even then.
    if (m_iCount >= m_event.size()) m_iCount = m_event.size() - 1;
    if (m_iCount < 0) m_iCount = 0;
    m_event[m_iCount]();
}

void CheckSingle2_m220002016::scaleAll(bool on) {
    for (const Ref<Node>& each : m_objScaleOn) {
        if (!each) continue;
        // Full size is always one, so a different scale set beforehand is lost.
        each->setLocalScale(on ? Vec3::one : Vec3::zero);
        each->setActive(on);
    }
}

void SaveAnimateState_m220002016::update() {
    if (!m_animTarget || !m_animTargetCopy) return;
    const AnimatorState state = m_animTarget->state(0);
    m_iSaveAnimName = state.hash;
    m_fSaveTime = state.normalizedTime;
    // Overwrites the copy's own progress on every update, so the two cannot drift apart; only
    // layer 0 is mirrored.
    m_animTargetCopy->playAt(m_iSaveAnimName, m_fSaveTime, 0);
}

}  // namespace vq::app::m220002016
