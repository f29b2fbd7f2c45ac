/*
 * Runs a drag-to-answer exercise by touch: pressing a card shows the slot to fill, dragging moves
 * the card, and letting go casts a ray to decide whether it glides into the slot or back to where
 * it started. Cards that refer to the same LocationHelper share its Index, which moves on with
 * each correct drop. Both glides use one tween, built on the card's first move.
 */
#include "frameworks/task_runner/answers.h"

#include "frameworks/task_runner/popups.h"

namespace vq::app::task_runner {

void LocationHelper::start() {
    Hide();
    Index = 1;
}

Ref<Image> LocationHelper::current() {
    // Index counts from 1 and is clamped to the list: with three slots, Index 1 gives element 0,
    // and after the third correct drop Index 4 still gives element 2.
    const int last = m_LocationList.size() - 1;
    return m_LocationList[std::clamp(Index - 1, 0, std::max(last, 0))];
}

void LocationHelper::Show() {
    Hide();
    current()->node().show();
}

void LocationHelper::Hide() {
    for (const Ref<Image>& slot : m_LocationList) slot->node().hide();
}

Vec2 LocationHelper::GetLocation() { return UiRect::of(current()->node()).anchoredPosition(); }

UiRect& Draggable::Placard() {
    if (!m_Placard) m_Placard = &UiRect::of(node());
    return *m_Placard;
}

void Draggable::start() {
    if (!hasRunner_) {
        m_MoveTweenRunner.Init(this);
        hasRunner_ = true;
    }
    m_OriginPosition = Placard().anchoredPosition();
}

void Draggable::onPointerDown(PointerEvent&) { m_LocationHelper->Show(); }

void Draggable::onPointerUp(PointerEvent&) { m_LocationHelper->Hide(); }

void Draggable::onBeginDrag(PointerEvent&) {
    // Only a touch sets m_Dragging, and without it onDrag and onEndDrag do nothing.
    if (Input::touchCount() > 0) {
        m_Dragging = true;
    } else if (!m_Dragging) {
        return;
    }
    node().moveToLastSibling();
    // The nearest canvas above is looked up once and kept, so onEndDrag lowers the same one even
    // after the card has changed parent.
    if (!m_Canvas) {
        for (Ref<Node> above = node().parent(); above && !m_Canvas; above = above->parent()) {
            m_Canvas = above->get<Canvas>();
        }
    }
    if (m_Canvas) m_Canvas->sortingOrder = 1;
}

void Draggable::onDrag(PointerEvent& event) {
    if (m_Dragging) node().setPosition(Vec3(event.position.x, event.position.y, 0));
}

void Draggable::onEndDrag(PointerEvent& event) {
    if (!m_Dragging) return;
    const bool correct = CheckAnswer(event.position);
    String sound;
    if (correct) {
        node().setParent(m_LocationHelper->Anchor());
        // The target is read before Index moves on, or the card would glide to the following slot.
        const Vec2 target = m_LocationHelper->GetLocation();
        if (logsExercise) logInfo(m_LocationHelper->node().name());
        const Vec2 from = Placard().anchoredPosition();
        TweenTransformMove(Vec3(from.x, from.y, 0), Vec3(target.x, target.y, 0));
        m_LocationHelper->Index += 1;
        setEnabled(false);
        if (const Ref<EndingPopupController> ending =
                PopupManager::Instance()->controllerOf<EndingPopupController>("Ending")) {
            ending->HandleResult();
        }
        sound = "FX_Answer";
    } else {
        const Vec2 from = Placard().anchoredPosition();
        TweenTransformMove(Vec3(from.x, from.y, 0), Vec3(m_OriginPosition.x, m_OriginPosition.y, 0));
        sound = "FX_Alert";
    }
    SoundManager::Instance()->PlaySoundByClipName(SOUND_TYPE::SE, sound, 0);
    if (m_Canvas) m_Canvas->sortingOrder = 0;
    m_LocationHelper->Hide();
    m_Dragging = false;
}

bool Draggable::CheckAnswer(Vec2 screenPoint) {
    const Vec2 at = Input::touchCount() > 0 ? Input::touch(0).position : screenPoint;
    // All hits are searched, not just the first, because the dragged card itself may lie over the
    // area.
    for (const PointerHit& hit : EventSystem::current()->raycastAll(at)) {
        if (hit.node == m_LocationHelper->HitTarget()) return true;
    }
    return false;
}

void Draggable::TweenTransformMove(Vec3 InStartValue, Vec3 InTargetValue) {
    // While the tween has a valid target only its end points change, so later edits to m_EaseType
    // or m_Duration don't reach it.
    if (m_MoveTween.ValidTarget()) {
        m_MoveTween.setStartValue(InStartValue);
        m_MoveTween.setTargetValue(InTargetValue);
    } else {
        m_MoveTween = {};
        m_MoveTween.setEaseType(m_EaseType);
        m_MoveTween.setDuration(m_Duration);
        m_MoveTween.setIgnoreTimeScale(false);
        m_MoveTween.setStartValue(InStartValue);
        m_MoveTween.setTargetValue(InTargetValue);
        m_MoveTween.AddOnChangedCallback(
            {this, [this](Vec3 value) { Placard().setAnchoredPosition(Vec2(value.x, value.y)); }});
        m_MoveTween.AddOnFinishCallback({this, [] {}});
    }
    // This method is public and may be called before start, so it sets up the runner itself if
    // need be.
    if (!hasRunner_) {
        m_MoveTweenRunner.Init(this);
        hasRunner_ = true;
    }
    m_MoveTweenRunner.StartTween(m_MoveTween);
}

}  // namespace vq::app::task_runner
