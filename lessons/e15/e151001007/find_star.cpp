/*
 * Runs the star search from the narration to the guide animation. Init resets the page, and the
 * end of the narration starts the timer by which update offers hints. Select judges a pick: a
 * right one stops the hints and starts AnimationController, whose AnimationEnd calls back into
 * guided, and finishWith then turns the page. A hint counts only while timer is set and hintLevel
 * is below 2.
 */
#include "lessons/e15/e151001007/find_star.h"

#include "lessons/e15/e151001007/north_star.h"

namespace vq::app::e151001007 {

namespace {
constexpr float arrowReach = 75;
const char* const thickness = "_Thickness";
}  // namespace

// Returns whether the button is full, which is also when it accepts input. At 5 of 10 seconds the
// value is 0.5: half filled, still locked.
bool BtnHint::SetValue(float value) {
    fillImg->setFillAmount(value);
    const bool full = value >= 1;
    if (const Ref<Collider> box = node().get<Collider>()) box->setEnabled(full);
    if (const Ref<Button> button = node().get<Button>()) button->interactable = full;
    return full;
}

void FillText::wake() {
    own_ = node().get<Image>();
    parent_ = node().parent()->get<Image>();
}

void FillText::update() {
    if (own_ && parent_) own_->setFillAmount(parent_->fillAmount());
}

void AnimationController::Init(int _id, Ref<StarUI> start, Callback<> complete) {
    id = _id;
    tStart = start;
    complete_ = std::move(complete);
    index = 0;
    run(replay());
}

Routine AnimationController::replay() {
    animation->speed = 1;
    animation->playAt("Guide", 0);
    co_await nextFrame();
    animation->playAt("Guide", 0);
    // Holds the guide on its first frame for two seconds before it runs from the start.
    animation->speed = 0;
    co_await seconds(2);
    animation->speed = 1;
    animation->playAt("Guide", 0);
}

void AnimationController::PlaySound() {
    // Each call takes the next clip; past the end of the list, calls stay silent until Init resets
    // the index.
    if (!listSnd.hasIndex(index)) return;
    snd->setClip(listSnd[index++]);
    snd->play();
}

void AnimationController::AnimationEnd() {
    MainStar::Instance()->SetActive(true);
    if (complete_) complete_();
}

void AnimationController::lateUpdate() {
    if (!tStart) return;
    const Vec3 anchor = tStart->node().localPosition();
    node().setLocalPosition(anchor);
    const Vec3 marker = MainStar::Instance()->node().localPosition();
    const Vec3 way = marker - anchor;
    node().setLocalEuler({0, 0, Common::FindDegree(way.x, way.y)});
    if (const Ref<CanvasGroup> group = node().get<CanvasGroup>()) group->setAlpha(tStart->isVisible ? 1 : 0);
    const Vec2 screen = Common::ScreenSize();
    // Stretches the guide to reach the marker: with id 0, a distance of 300 gives 300 / 600 = 0.5.
    // While the marker is outside these bounds, the last scale stays.
    if (std::abs(marker.x) < screen.x && std::abs(marker.y) < screen.y)
        node().setLocalScale(Vec3::one * (way.length() / (id == 1 ? 500 : DISTANCE)));
}

void PageFindStar::onEnable() { goHints->show(); }

void PageFindStar::onDisable() {
    goHints->hide();
    setLines(false);
    if (const Ref<StarManager> stars = findComponent<StarManager>()) stars->SetActive(false);
}

void PageFindStar::setLines(bool shown) {
    if (matLine) matLine->setFloat(thickness, shown ? 3 : 0);
}

void PageFindStar::SetHint(int level) {
    hintLevel = level;
    // The class needs its namespace here, since the BtnHint method hides its name.
    for (const Ref<e151001007::BtnHint>& button : listHint) button->node().hide();
    script->node().hide();
}

void PageFindStar::Init(int _id) {
    timer.reset();
    id = _id;
    starTarget = {};
    tArrow->hide();
    hide(listAnswer);
    tMessage->hide();
    hide(goAnimation);
    hide(goImgStart);
    setLines(false);
    SetHint(0);
    for (const Ref<AudioSource>& voice : sndStart) voice->stop();
    // A narration left running from an earlier Init would otherwise set the timer again.
    stopAllRoutines();
    // The page is still coming in, so the narration starts from the scene's delay service.
    Delay::Run(0.5f, {this, [this] { beginSearch(); }});
    StarManager::Instance()->SetActive(true);
    MainStar::Instance()->SetActive(false);
}

void PageFindStar::beginSearch() {
    if (!node().activeInHierarchy()) return;  // the pupil has left the page
    sndStart[id]->play();
    goImgStart[id]->show();
    run(startNarration());
}

Routine PageFindStar::startNarration() {
    const Shared<AudioClip> clip = sndStart[id]->clip();
    co_await seconds(clip ? clip->length() : 0);
    timer = 0;
    hide(goImgStart);
}

void PageFindStar::update() {
    if (timer && (hintLevel == 0 || hintLevel == 1)) {
        *timer += Time::delta();
        const Ref<e151001007::BtnHint> button = listHint[hintLevel];
        // The button stays hidden until 10 / 10 = 1. From then on this branch runs every frame, so
        // a script already showing must not be started again.
        if (button->SetValue(*timer / TIME_HINT)) {
            button->node().show();
            if (!script->node().active()) script->Play({listScript[hintLevel]}, {sndHint[hintLevel]});
        }
    }
    pointArrow();
}

void PageFindStar::pointArrow() {
    if (!starTarget) return;
    const bool shown = !starTarget->isVisible();
    tArrow->setActive(shown);
    if (!shown) return;
    const Ref<Camera> camera = StarManager::Instance()->mainCamera;
    const Node& eye = camera->node();
    const Vec3 d = (starTarget->centerPosition - eye.position()).normalized();
    const Vec3 ahead = eye.forward();
    // Removes the part along the view direction, leaving the sideways offset. In camera space
    // (0.3, 0.4) becomes (0.6, 0.8), which puts the arrow at (45, 60).
    const Vec3 p = d - ahead * dot(d, ahead);
    const Vec3 local = eye.rotation().inverse() * p;
    Vec3 v = Vec3(local.x, local.y, 0).normalized();
    // A target straight ahead or behind has no sideways direction, so the arrow goes to the right.
    if (v == Vec3()) v = Vec3(1, 0, 0);
    tArrow->setLocalPosition(v * arrowReach);
    tArrow->setLocalEuler({0, 0, Common::FindDegree(v.x, v.y) + 90});
}

void PageFindStar::BtnHint() {
    timer = 0;
    // The first press shows the lines, the second sets the target that pointArrow follows. The
    // level is read before SetHint raises it; at 2 the timer is cleared.
    if (hintLevel == 1)
        starTarget = StarManager::Instance()->FindStar(strStar[id]);
    else if (hintLevel == 0)
        setLines(true);
    SetHint(hintLevel + 1);
    if (hintLevel > 1) timer.reset();
}

void PageFindStar::ShowMenu() { GameMain::Instance->SetMenu(true, true); }

void PageFindStar::NextPage() {
    if (firstComplete) {
        PageManager::Instance()->SetPage(GAME);
        return;
    }
    PageManager::Instance()->SetPage(SECOND_MENU);
    PageManager::GetPage<PageSecondMenu>(SECOND_MENU)->Set(id);
}

void PageFindStar::Select(Ref<StarItem> item, Vec3 pos, String name) {
    if (!node().activeInHierarchy()) return;  // the page is still coming in
    const bool right = name == strStar[id];
    if (right) {
        // Ends a narration that would later start the hint timer, and any showAnswer still waiting
        // to hide its panel; the loop below hides that panel instead.
        stopAllRoutines();
        hide(goImgStart);
        GameMain::Instance->SetMenu(false, false);
        tArrow->hide();
        StarManager::Instance()->SetActive(false);
        item->Set(true);
        goAnimation[id]->show();
        goAnimation[id]->get<AnimationController>()->Init(id, item->GetUI(nStarIndex[id]),
                                                          {this, [this, item] { guided(item); }});
        sndSuccess->play();
        timer.reset();
        hintLevel = 2;
    } else {
        sndFail->play();
    }
    // Panels come in pairs, right then wrong: with id 1, a right pick gives 2 and a wrong one 3.
    const int shownPanel = 2 * id + (right ? 0 : 1);
    for (int k = 0; k < listAnswer.size(); ++k) {
        if (k == shownPanel) {
            txtWrong->setText(item->strKorean);
            run(showAnswer(k));
        } else if (k % 2 == 0 || right) {
            listAnswer[k]->hide();
        }
    }
    tMessage->setLocalPosition(pos + Vec3(0, 50, 0));
    tMessage->show();
}

Routine PageFindStar::showAnswer(int k) {
    listAnswer[k]->show();
    const Ref<AudioSource> voice = sndWrong[id];
    logInfo("{0} {1}", listAnswer[k]->name(), voice->node().name());
    voice->play();
    co_await until([voice] { return !voice->isPlaying(); });
    co_await seconds(0.5f);
    listAnswer[k]->hide();
}

void PageFindStar::guided(Ref<StarItem> item) {
    sndSuccess->play();
    if (node().activeInHierarchy()) run(finishWith(item));
}

Routine PageFindStar::finishWith(Ref<StarItem> item) {
    co_await seconds(0.5f);
    sndComplete->play();
    co_await seconds(2.5f);
    // Undoes the Set(true) from Select, three seconds after the guide ends and before the page
    // changes.
    item->Set(false);
    NextPage();
}

}  // namespace vq::app::e151001007
