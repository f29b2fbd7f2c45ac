/*
 * Runs a timed creature-catching lesson scene, from the opening's picture book through catching
 * and counting to a chart of the results. PlayMap coordinates: it switches the creatures'
 * colliders, hands a catch to Fishing or Collecting, and owns the book and the canvas's drawing
 * mode. Those two play their scenes as routines, turn catching back on and report through
 * PlayMap::count, while Timer ends the play by calling Func_ResultDisplay. The objects and totals
 * they share sit in PlayMapView. A creature's biologyIndex ties its announcement, narration,
 * picture, page and count together, so those lists must keep one order.
 */
#include "lessons/m21/m211001052/play.h"

namespace vq::app::m211001052 {
namespace {

// The position here is the creature's biologyIndex, 0 to 14. Each name already carries its Korean
// subject particle, so it fits only in front of a verb, as in the announcement built below.
const char* const creatureNames[] = {"민무늬좀사마귀가", "꽃매미가",       "비단벌레가",   "하늘소가",
                                     "왕풍뎅이가",       "미국흰불나방이", "꼬치동자개가", "얼룩새코미꾸리가",
                                     "흰수마자가",       "모래주사가",     "남생이가",     "배스가",
                                     "블루길이",         "붉은귀거북이",   "황소개구리가"};

Ref<Frax_SoundManager> sound() { return Frax_SoundManager::GetInstance(); }

/// How wide the result panel grows on the camera's canvas, in its units: about as wide as it then stands in the world
/// on the screen, and never wider than seven eighths of what one eye of the viewer sees of the canvas.
constexpr float cameraWidth = 560;
constexpr float eyeShare = 0.875f;

/// How much of the camera's canvas one eye sees across, in the canvas's units, which are the view's pixels: the canvas
/// is as high as the view, and an eye of the viewer sees of it as much as its own picture's shape lets, on a 4:3
/// tablet much less than on a wide phone.
float seenWidth() {
    const Ref<Camera> camera = Camera::main();
    const float high = camera ? camera->pixelRect().height : float(Screen::height());
    // With a view 1080 high and an eye picture of 600 by 1200, this gives 1080 * 600 / 1200 = 540
    // units. An eye size without height falls back to the view's height, which also avoids
    // dividing by zero.
    const Vec2 eye = Stereo::eyeSize();
    return eye.y > 0 ? high * eye.x / eye.y : high;
}
}  // namespace

void PlayMapView::start() {
    // Emptied first, so that the texts stay aligned with biologyIndex even if this runs again.
    CatchedNotifyTxt.clear();
    for (const char* name : creatureNames) CatchedNotifyTxt.add(String(name) + " \n 추가되었습니다.");
}

template <class T>
T PlayMap::entry(const List<T>& list, int index, StringView what) const {
    // In a list of 15, index 14 is the last one given; 15 or -1 logs and gives T(), an empty text
    // or a null reference, which callers that fetch a node test for.
    if (index >= 0 && index < list.size()) return list[index];
    logError("Play map: no {0} {1}", what, index);
    return T();
}

// Opening and the timed play.

void PlayMap::start() {
    // Narrations 0 to 14 belong to the creatures, so the opening's is 15. The delayed call names
    // its method as text: renaming the method means changing this string too.
    try {
        sound()->Func_NarrationPlay(15);
        callLater("Invoke_NotifyTextDisable", 5);
        run(Co_IllustratedBookEnable(true));
    } catch (const Fault& fault) {
        logInfo(String("Play map: the opening stopped: ") + fault.what());
    }
}

void PlayMap::Invoke_NotifyTextDisable() { cPlayMapView->notifyText->node().hide(); }

// Starts the play itself. isStart lets the book be opened from now on. Hiding the start button
// matters, since a second call would run a second Timer::Co_Timer and both would take time off the
// same playTime.
void PlayMap::Func_ExperienceStart() {
    isStart = true;
    sound()->Func_EffectPlay(0);
    cPlayMapView->experienceBtn->node().hide();
    cPlayMapView->fishingRod->show();
    Func_BiologyEnableSet(true);
    const Ref<Node> badge = &cPlayMapView->illustratedBookNotifyImg->node();
    badge->show();
    tween::moveLocalY(badge, 685, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
    CTimer->Func_TimerStart();
}

// Swaps rod and net by the area the player is in. An area of another StateType changes nothing, so
// the last tool stays. interType remembers the choice for Func_IllustratedBookDisable, which has
// to bring the right tool back after the book hid both.
void PlayMap::Func_PlayerStateChange(Ref<Node> obj) {
    const Ref<Frax_State> area = obj->get<Frax_State>();
    if (!area) return;
    if (area->StateType == "FishCollider") {
        interType = INTERACTION_TYPE::FishCatched;
        cPlayMapView->fishingRod->show();
        cPlayMapView->jamjalichae->hide();
    } else if (area->StateType == "BugCollider") {
        interType = INTERACTION_TYPE::InsectCatched;
        cPlayMapView->jamjalichae->show();
        cPlayMapView->fishingRod->hide();
    }
}

// Catching is switched off before the scene starts, so no second creature can be caught during it;
// the catch routines switch it on again when they are done. Fish, turtles and frogs all go to
// Fishing, which tells them apart itself.
void PlayMap::Func_BiologyCatched(BIOLOGY_TYPE type, Ref<Node> obj) {
    Func_BiologyEnableSet(false);
    if (type == BIOLOGY_TYPE::Insect) {
        if (const Ref<Collecting> collecting = findComponent<Collecting>()) collecting->Func_InsectCatched(type, obj);
    } else if (const Ref<Fishing> fishing = findComponent<Fishing>()) {
        fishing->Func_FishCatched(type, obj);
    }
}

void PlayMap::Func_BiologyEnableSet(bool isEnable) {
    // Once the chart shows, a catch that ends late makes nothing catchable under it.
    if (isEnable && over_) return;
    for (const List<Ref<Node>>* group :
         {&cPlayMapView->interFishes, &cPlayMapView->interNotFises, &cPlayMapView->interInsects}) {
        for (const Ref<Node>& creature : *group) {
            for (const Ref<Collider>& box : creature->getAll<Collider>()) {
                // Only box colliders are switched; a creature's colliders of other kinds keep
                // their state.
                if (box->kind == ColliderKind::Box) box->setEnabled(isEnable);
            }
        }
    }
}

// Announces a catch: text, picture and narration all come from the same biologyIndex, and after
// three seconds the text turns into the invitation to open the book. The catch routines start it
// without waiting for it, so it runs alongside their own effects. catchedObj must carry a Biology.
Routine PlayMap::Co_CatchedNotifyPopupSet(Ref<Node> catchedObj) {
    const int i = catchedObj->get<Biology>()->biologyIndex;
    const PlayMapView& view = *cPlayMapView;
    view.illustratedBookNotifyTxt->setText(entry(view.CatchedNotifyTxt, i, "announcement"));
    if (const Ref<Node> picture = entry(view.colorThumbnails, i, "picture")) {
        picture->setLocalScale(Vec3(0.08f, 0.08f, 0.08f));
    }
    sound()->Func_NarrationPlay(i);
    co_await realSeconds(3);
    view.illustratedBookNotifyTxt->setText("터치해서 도감을 확인해보세요.");
}

void PlayMap::count(Ref<Node> catchedObj) {
    const int i = catchedObj->get<Biology>()->biologyIndex;
    if (i < 0 || i >= cPlayMapView->catchCount.size()) return logError("Play map: no count {0}", i);
    ++cPlayMapView->catchCount[i];
    // Before the end there is nothing to redraw, as the chart reads the totals when it is first
    // drawn. A catch begun in the last seconds is counted after that and needs its bar updated.
    if (over_ && CResult) CResult->redraw(i);
}

void PlayMap::Func_ResultDisplay() {
    // Set before anything else here: from now on Func_BiologyEnableSet(true) and opening the book
    // are both refused, so a catch routine still running cannot undo this state.
    over_ = true;
    PlayMapView& view = *cPlayMapView;
    view.illustratedBookIcon->hide();
    view.illustratedBookNotifyImg->node().hide();
    // The last catch's announcement invites the pupil to the book, which no longer opens; on the camera's canvas it
    // would also stand above the view.
    view.illustratedBookNotifyTxt->node().hide();
    // The time may run out with the book open, which would stand over the chart at the camera's scale: it is shut.
    view.illustratedBookCloseBtn->node().hide();
    view.illustratedBookLeftInfo->hide();
    view.illustratedBook->hide();
    Func_DetailInfoSet(false, {});
    Func_BiologyEnableSet(false);
    // The canvas goes to the camera before the panel is shown, because Result::start sizes the
    // panel for the camera's canvas. Once the panel has grown, Result sends the canvas back to the
    // world.
    setCanvasSpace(CanvasMode::Camera);
    CResult->node().show();
}

void PlayMap::setCanvasSpace(CanvasMode space) {
    const Ref<Canvas> canvas = cPlayMapView->worldCanvas1;
    // Without this return, a second switch to the camera would save the camera's placement over
    // the one in the world, and the way back would be lost.
    if (canvas->mode() == space) return;
    Node& holder = canvas->node();
    const Ref<Node> downButtons = cPlayMapView->downBtn;
    if (space == CanvasMode::Camera) {
        canvasPosition_ = holder.localPosition();
        canvasRotation_ = holder.localRotation();
        canvasScale_ = holder.localScale();
        // The camera's view lends the canvas its own size, which on a screen of another shape than the canvas's
        // would bring the guide at its foot down onto the buttons below it once it stands in the world again.
        canvasSize_ = canvas->uiRect().sizeDelta();
        downButtonsShown_ = downButtons && downButtons->active();
        if (downButtons) downButtons->hide();
    }
    // The mode changes before the placement is restored, so the saved position, rotation, scale
    // and size are written to a canvas that already stands in the world. The buttons come back
    // only if they were showing when the canvas left.
    canvas->setMode(space);
    if (space != CanvasMode::World) return;
    holder.setLocalPosition(canvasPosition_);
    holder.setLocalRotation(canvasRotation_);
    holder.setLocalScale(canvasScale_);
    canvas->uiRect().setSizeDelta(canvasSize_);
    if (downButtons && downButtonsShown_) downButtons->show();
}

void PlayMap::Button_ContentReturn() {
    // Hiding the buttons first keeps either of them from being pressed again while the scene
    // loads.
    cPlayMapView->downBtn->hide();
    Frax_SceneControl::GetInstance()->CSceneLoader->Func_LoadScene("m211001052_#_2.Mode");
}

void PlayMap::Button_ContentExit() {
    cPlayMapView->downBtn->hide();
    Frax_SceneControl::GetInstance()->CSceneLoader->Func_Exit();
}

// The book.

Routine PlayMap::Co_IllustratedBookEnable(bool isRewind) {
    // Brings the book before the viewer. With isRewind true, as in the opening, it is shown,
    // turned back and put away by itself; with false it stays open until the pupil closes it, and
    // the routine ends after the first wait.
    PlayMapView& view = *cPlayMapView;
    view.jamjalichae->hide();
    view.fishingRod->hide();
    view.illustratedBookIcon->hide();
    view.illustratedBookNotifyImg->node().hide();
    Func_BiologyEnableSet(false);
    // The open book fills the view and the clock would stand on its title; it keeps counting and shows again once
    // the book is shut.
    if (CTimer && CTimer->timerCanvas) CTimer->timerCanvas->node().hide();
    // So does the announcement of the last catch, which lies over its title.
    view.illustratedBookNotifyTxt->node().hide();
    setCanvasSpace(CanvasMode::Camera);
    const Ref<Node> book = view.illustratedBook;
    book->show();
    const Vec3 shown = mode() == MODE_TYPE::VR ? Vec3(0, 0, 300) : Vec3(0, 0, -700);
    // Two seconds of moving, then two of growing, each started by the end of the one before. The
    // close button appears only after both, and only for a book the pupil opened; BookCaption
    // takes that button as its sign to show names.
    tween::moveLocal(book, shown, 2)
        .onComplete(
            {this, [this, book, isRewind] {
                 tween::scale(book, 1, 2).onComplete({this, [this, isRewind] {
                                                          if (!isRewind)
                                                              cPlayMapView->illustratedBookCloseBtn->node().show();
                                                      }});
             }});
    setCanvasSpace(CanvasMode::World);
    co_await realSeconds(mode() == MODE_TYPE::VR ? 2.5f : 1.5f);
    if (!isRewind) co_return;
    // Outside VR the waits add up to 1.5 + 2 + 1.8 + 1.5 = 6.8 seconds, longer than the four
    // seconds of moving and growing above. Cut below that, Func_IllustratedBookInitMove would
    // start its own tweens on the book while the earlier ones still run.
    co_await realSeconds(2);
    view.illustratedBookAnim->setFloat("Book", -1);
    co_await realSeconds(1.8f);
    view.illustratedBookLeftInfo->hide();
    co_await realSeconds(1.5f);
    Func_IllustratedBookInitMove();
    view.guidePopup1->node().hide();
}

// Puts the opening's book away: one second of shrinking, one of moving, then it is hidden. The
// start button shows only at the very end, so the timed play cannot be started from it while the
// book is still in view.
void PlayMap::Func_IllustratedBookInitMove() {
    const Ref<Node> book = cPlayMapView->illustratedBook;
    tween::scale(book, 0.25f, 1).onComplete({this, [this, book] {
                                                 tween::moveLocal(book, Vec3(542.6f, 166.8f, -700), 1)
                                                     .onComplete(
                                                         {this, [this, book] {
                                                              book->hide();
                                                              cPlayMapView->illustratedBookIcon->show();
                                                              cPlayMapView->experienceBtn->node().show();
                                                              cPlayMapView->illustratedBookNotifyTxt->node().show();
                                                              CTimer->node().show();
                                                          }});
                                             }});
}

void PlayMap::Button_IllustratedBookOpen() {
    sound()->Func_EffectPlay(0);
    if (isStart && !over_) run(Co_IllustratedBookEnable(false));  // the chart, once shown, stays alone
}

void PlayMap::Func_GazeBook(Ref<Node> book) {
    // The collider is switched off only when the book can really open. Before the start the
    // opening is refused, so no closing would follow to switch the collider on again.
    if (isStart) {
        if (const Ref<Collider> box = book->get<Collider>()) box->setEnabled(false);
    }
    Button_IllustratedBookOpen();
}

void PlayMap::Button_IllustratedBookClose() {
    sound()->Func_EffectPlay(0);
    Func_IllustratedBookDisable();
    Func_DetailInfoSet(false, {});
}

// Undoes what Co_IllustratedBookEnable hid and sets the book back to its small size and corner,
// from where the next opening moves and grows it. The clock returns only if the timing has begun,
// and the tool shown is the one interType recalls.
void PlayMap::Func_IllustratedBookDisable() {
    PlayMapView& view = *cPlayMapView;
    view.illustratedBookCloseBtn->node().hide();
    view.illustratedBookLeftInfo->hide();
    view.illustratedBook->setLocalPosition(Vec3(494.2f, 285.6f, -700));
    view.illustratedBook->setLocalScale(Vec3(0.25f, 0.25f, 0.25f));
    view.illustratedBookIcon->show();
    view.illustratedBook->hide();
    view.illustratedBookNotifyImg->node().show();
    view.illustratedBookNotifyTxt->node().show();
    if (CTimer && CTimer->isTimer && CTimer->timerCanvas) CTimer->timerCanvas->node().show();
    Func_BiologyEnableSet(true);
    (interType == INTERACTION_TYPE::FishCatched ? view.fishingRod : view.jamjalichae)->show();
    if (mode() == MODE_TYPE::VR && view.illustrated3DBook) {
        if (const Ref<Collider> box = view.illustrated3DBook->get<Collider>()) box->setEnabled(true);
    }
}

// A null obj means all pages, so (false, {}) shuts every one. With an obj only its own page
// changes, and an obj without a Biology changes none.
void PlayMap::Func_DetailInfoSet(bool isEnable, Ref<Node> obj) {
    if (!obj) {
        for (const Ref<Node>& page : cPlayMapView->illustratedBookRightInfo) page->setActive(isEnable);
        return;
    }
    const Ref<Biology> record = obj->get<Biology>();
    if (!record) return;
    if (const Ref<Node> page = entry(cPlayMapView->illustratedBookRightInfo, record->biologyIndex, "page")) {
        page->setActive(isEnable);
    }
}

void PlayMap::Func_DetailDescriptionDisplay(Ref<Node> obj) {
    // All pages are shut first, so that no more than one stands open.
    Func_DetailInfoSet(false, {});
    Func_DetailInfoSet(true, obj);
}

// Watches the page animation until its normalized time reaches 1, the end of the first pass.
// isAnimation then stops the check, so the left page is not shown again after other code hides it;
// onEnable clears the flag for the next showing.
void IllustratedBookAni::physicsStep() {
    if (!CPlayMap || isAnimation) return;
    const Ref<Animator> pages = CPlayMap->cPlayMapView->illustratedBookAnim;
    if (pages && pages->state(0).normalizedTime >= 1) {
        CPlayMap->cPlayMapView->illustratedBookLeftInfo->show();
        // The opening's notice that the book will open has served, and would lie over the page's title.
        CPlayMap->cPlayMapView->notifyText->node().hide();
        isAnimation = true;
    }
}

void BookCaption::update() {
    if (!caption) return;
    if (closeButton && !closeButton->activeInHierarchy()) {
        // The text is compared before it is set, here and below, so an unchanged caption is not
        // written again every frame.
        if (!caption->text().empty()) caption->setText("");
        return;
    }
    const Ref<Camera> camera = Camera::main();
    const Ref<Node> slot = camera ? slotOnRay(Ray(camera->node().position(), camera->node().forward())) : Ref<Node>();
    // The Biology may sit on an inactive child and still give its name. Without a camera, a place
    // under the ray or a record, the hint is shown.
    const Ref<Biology> record = slot ? slot->getInChildren<Biology>(Inactive::Include) : Ref<Biology>();
    const String shown = record ? record->Name : hint;
    if (caption->text() != shown) caption->setText(shown);
}

// Tests the places in list order and gives the first one hit, so of two that overlap the earlier
// wins. Empty or inactive places are passed over.
Ref<Node> BookCaption::slotOnRay(Ray ray) const {
    for (const Ref<Node>& slot : slots) {
        if (!slot || !slot->activeInHierarchy()) continue;
        // Where the ray crosses the place's own plane, in its own units.
        const Vec3 from = slot->toLocalPoint(ray.origin), to = slot->toLocalPoint(ray.origin + ray.direction);
        // In the place's own units its plane is z = 0. If the ray starts at z = -10 and one step
        // along it lies at -8, along is 2 and t is 10 / 2 = 5 steps. A ray nearly parallel to the
        // plane is skipped, which avoids dividing by almost zero, and so is a plane behind the
        // viewer, where t is not positive.
        const float along = to.z - from.z;
        if (std::abs(along) < 1e-6f) continue;
        const float t = -from.z / along;
        if (t <= 0) continue;
        const Vec3 met = from + (to - from) * t;
        if (UiRect::of(*slot).rect().contains(Vec2(met.x, met.y))) return slot;
    }
    return {};
}

// Timer.

void Timer::Func_TimerStart() {
    // Stays true from here on, so that closing the book knows the clock has to be shown again.
    isTimer = true;
    timerCanvas->node().show();
    run(Co_Timer());
}

Routine Timer::Co_Timer() {
    while (playTime >= 0) {
        playTime -= Time::delta();
        timerText->setText(formatText("{0}", std::max(0, int(playTime))));
        timerSlider->setValue(playTime);
        // isChange lets this happen once; the clock's pulsing repeats forever, and without the
        // flag a new tween would be started in each remaining frame.
        if (playTime < 15 && !isChange) {
            isChange = true;
            Func_ClockImageScaleChange();
        }
        if (playTime <= 0) break;
        co_await nextFrame();
    }
    timerText->setText("0");
    co_await seconds(0.5f);
    if (const Ref<PlayMap> map = findComponent<PlayMap>()) map->Func_ResultDisplay();
    node().hide();
}

void Timer::Func_ClockImageScaleChange() { tween::scale(clockImg, 0.7f, 1).loops(Tween::forever, Loop::Yoyo); }

// Result.

void Result::start() {
    CPlayMap = findComponent<PlayMap>();
    // The panel stands nearer than its canvas in the world, to be read there; as near on the camera's canvas, it would
    // fill the view many times over while it grows. It grows on that canvas itself, whole before the eyes, and takes
    // its place in the world with the canvas.
    stand(CanvasMode::Camera);
    // After two seconds of growing, the bars are started and both the panel's holder and the
    // canvas go back to their places in the world.
    tween::scale(node(), 1, 2).onComplete({this, [this] {
                                               Func_CatchedCountDisplay();
                                               stand(CanvasMode::World);
                                               CPlayMap->setCanvasSpace(CanvasMode::World);
                                           }});
}

// Saves the holder's world placement on the way to the camera and restores it on the way back.
// Asking for the space it already stands in does nothing, so the saved values are not overwritten
// and Button_Return may call this at any time.
void Result::stand(CanvasMode space) {
    const Ref<Node> holder = node().parent();
    if (!holder || space == standsIn_) return;
    standsIn_ = space;
    if (space == CanvasMode::World) {
        holder->setLocalPosition(worldPlace_);
        holder->setLocalScale(worldScale_);
        return;
    }
    worldPlace_ = holder->localPosition();
    worldScale_ = holder->localScale();
    holder->setLocalPosition(Vec3());
    const Ref<UiRect> rect = node().get<UiRect>();
    // A panel 400 wide, seen by an eye that takes in 540 units, gets min(560, 0.875 * 540) / 400 =
    // 472.5 / 400, a scale of about 1.18. A width of zero leaves the scale alone, as it cannot be
    // divided by.
    if (rect && rect->size().x > 0) {
        holder->setLocalScale(Vec3::one * (std::min(cameraWidth, eyeShare * seenWidth()) / rect->size().x));
    }
}

void Result::Func_CatchedCountDisplay() {
    // Must be set before the loop, since redraw does nothing until the chart counts as drawn.
    drawn_ = true;
    for (int i = 0; i < catchedCount.size(); ++i) redraw(i);
}

// A catch counted while the panel still grows is ignored here, but not lost: the first drawing
// reads the totals afresh. Three catches stretch the bar to 0.1 * 3 = 0.3 of its height, ten to
// the full height.
void Result::redraw(int i) {
    if (!drawn_ || i < 0 || i >= catchedCount.size() || i >= countText.size()) return;
    const int n = CPlayMap->cPlayMapView->catchCount[i];
    tween::scale(catchedCount[i], Vec3(1, 0.1f * n, 1), 2);
    tween::scale(countText[i], 1, 2);
    countText[i]->setText(toText(n));
}

void Result::Button_Return() {
    // The button may be pressed while the panel still grows, so panel and canvas are first put
    // back in the world; if they already are, both calls do nothing.
    stand(CanvasMode::World);
    CPlayMap->setCanvasSpace(CanvasMode::World);
    Frax_SceneControl::GetInstance()->CSceneLoader->Func_LoadScene("m211001052_#_2.Mode");
}

// Catch scenes.

void Fishing::Func_FishCatched(BIOLOGY_TYPE type, Ref<Node> catchedObj) {
    // A fish goes through the throw and the pull of the rod, while a turtle or a frog is lifted by
    // hand straight away.
    if (type == BIOLOGY_TYPE::Fish) run(Co_FishingrodThrow(catchedObj));
    if (type == BIOLOGY_TYPE::Turtle || type == BIOLOGY_TYPE::Frog) run(Co_NotFishCatched(catchedObj));
}

// The throw takes four seconds, with its sound after the first, and then hands over to
// Co_FishCatched.
Routine Fishing::Co_FishingrodThrow(Ref<Node> catchedObj) {
    CPlayMap->cPlayMapView->fishingAnim->play("Throw");
    co_await seconds(1);
    sound()->Func_EffectPlay(1);
    co_await seconds(3);
    run(Co_FishCatched(catchedObj));
}

Routine Fishing::Co_FishCatched(Ref<Node> catchedObj) {
    const PlayMapView& view = *CPlayMap->cPlayMapView;
    Device::vibrate();
    view.fishingAnim->play("Catched");
    co_await seconds(0.5f);
    sound()->Func_EffectPlay(2);
    co_await seconds(1);
    CPlayMap->run(CPlayMap->Co_CatchedNotifyPopupSet(catchedObj));
    catchedObj->hide();
    view.starParticle->node().show();
    view.starParticle->play();
    // Runs beside this routine and ends later: the stars stop and catching resumes after 1.5
    // seconds, while the fish hangs on the line for two and is counted only then.
    run(Co_CatchedFishDisplay(catchedObj));
    co_await seconds(1.5f);
    view.starParticle->node().hide();
    CPlayMap->Func_BiologyEnableSet(true);
}

Routine Fishing::Co_CatchedFishDisplay(Ref<Node> catchedObj) {
    // catchedIndex is the position in catchedFishes, not the biologyIndex used elsewhere. A bad
    // one logs and shows no fish, yet the catch is still counted.
    const int index = catchedObj->get<Biology>()->catchedIndex;
    const Ref<Node> fish = index >= 0 && index < CPlayMap->cPlayMapView->catchedFishes.size()
                               ? CPlayMap->cPlayMapView->catchedFishes[index]
                               : Ref<Node>();
    if (!fish) logError("Fishing: no fish on the line {0}", index);
    if (fish) fish->show();
    co_await seconds(2);
    if (fish) fish->hide();
    CPlayMap->count(catchedObj);
}

// The rod gives way to the picture of the hands for 1.5 seconds and then returns. The creature
// itself stays visible until the hands go, and here catchedIndex points into catchedHands.
Routine Fishing::Co_NotFishCatched(Ref<Node> catchedObj) {
    const PlayMapView& view = *CPlayMap->cPlayMapView;
    Device::vibrate();
    const int index = catchedObj->get<Biology>()->catchedIndex;
    const Ref<Node> hands = index >= 0 && index < view.catchedHands.size() ? view.catchedHands[index] : Ref<Node>();
    if (!hands) logError("Fishing: no hands picture {0}", index);
    view.fishingRod->hide();
    if (hands) hands->show();
    CPlayMap->run(CPlayMap->Co_CatchedNotifyPopupSet(catchedObj));
    view.starParticle->node().show();
    view.starParticle->play();
    co_await seconds(1.5f);
    view.starParticle->node().hide();
    if (hands) hands->hide();
    catchedObj->hide();
    view.fishingRod->show();
    CPlayMap->Func_BiologyEnableSet(true);
    CPlayMap->count(catchedObj);
}

void Collecting::Func_InsectCatched(BIOLOGY_TYPE type, Ref<Node> catchedObj) {
    Device::vibrate();
    if (type == BIOLOGY_TYPE::Insect) run(Co_InsectCatched(catchedObj));
}

// Sweeps the net and hides the insect after a second, together with the stars. Half a second more
// passes before catching resumes and the insect is counted.
Routine Collecting::Co_InsectCatched(Ref<Node> catchedObj) {
    const PlayMapView& view = *CPlayMap->cPlayMapView;
    sound()->Func_EffectPlay(1);
    view.collectingAnim->play("Snatch");
    CPlayMap->run(CPlayMap->Co_CatchedNotifyPopupSet(catchedObj));
    view.starParticle->node().show();
    view.starParticle->play();
    co_await seconds(1);
    catchedObj->hide();
    view.starParticle->node().hide();
    co_await seconds(0.5f);
    CPlayMap->Func_BiologyEnableSet(true);
    CPlayMap->count(catchedObj);
}

void StandardWater::update() {
    offsetX += Time::delta() * currentSpeed.x;
    offsetY += Time::delta() * currentSpeed.y;
    altOffsetX += Time::delta() * altCurrentSpeed.x;
    altOffsetY += Time::delta() * altCurrentSpeed.y;
    if (!renderer) return;
    const Shared<Material> material = renderer->material();
    material->setTextureOffset(Vec2(offsetX, offsetY));
    material->setTextureOffset(Vec2(altOffsetX, altOffsetY), "_DetailAlbedoMap");
}

}  // namespace vq::app::m211001052
