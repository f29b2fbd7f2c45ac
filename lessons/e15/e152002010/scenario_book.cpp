/*
 * Runs an AR lesson about a book with five pages, from the intro through page turns to a model
 * that rises from a notebook and sinks back. Shared state sits in AR_DATA, which the other classes
 * reach through data(). Buttons do little themselves: they change Sequence or set flags such as
 * isOneRun, and ScenarioManager::update picks these up on a frame to turn the book and start
 * narration. Model movement is timed by fixed waits, with isApplyRun marking the time when page
 * turns and further model changes are refused. Narration runs in two separate slots that share one
 * audio source.
 */
#include "lessons/e15/e152002010/scenario_book.h"

namespace vq::app::e152002010 {

namespace {
const String homeHint = "왼쪽 상단 홈버튼을 누르면 화성성역의궤로 돌아와요.";

/// Where each page lies on the book's page animation, by normalized time.
float pageTime(RECORD page) { return float(int(page)) * 0.25f; }
// NONE is -1, so this test must come before a record is used as an index or an animation time.
bool isPage(RECORD record) { return int(record) >= 0 && int(record) <= 4; }

struct Placement {
    float distance, x, y;
};
// The numbers are distance, x and y, in the order CamMove takes them; the rotation offset is the
// same for each view and stays in moveCamera.
constexpr Placement modelView{1.4f, 0, 20}, bookView{1.4f, 0, 60}, homeView{1.4f, 0, 65}, towerView{0.8f, -2, 53};

void moveCamera(const Placement& at) {
    ArCamZoomRotation::Instance()->CamMove(at.distance, at.x, at.y, {0, 0.1008f, -0.1316f});
}

// Needs a live AR_DATA. Code that can run before it starts or after it is destroyed tests
// AR_DATA::instance first, as StoryOne::Stop and InitBookAni::update do.
AR_DATA& data() { return *AR_DATA::instance; }
}  // namespace

// ---- the scene's objects

void AR_DATA::start() {
    // The first one to start keeps the place, and onDestroy gives it up only if it is the holder.
    if (!instance) instance = this;
    // Inactive children are included so that animators under hidden nodes are found too. They stay
    // disabled until GeoJoongGiRun or NogloRun, and Rewind disables them again.
    Ani_Geojunggi = geojunggi->getAllInChildren<Animator>(Inactive::Include);
    Ani_Noglo = noglo->getAllInChildren<Animator>(Inactive::Include);
    for (const Ref<Animator>& controller : Ani_Geojunggi) controller->setEnabled(false);
    for (const Ref<Animator>& controller : Ani_Noglo) controller->setEnabled(false);
}

void AR_DATA::update() { isTracking = storyOne->isTracking; }

void AR_DATA::showSubtitle(const String& text) {
    UI_Subtitles->show();
    if (const Ref<Text> line = UI_Subtitles->getInChildren<Text>(Inactive::Include)) line->setText(text);
}

// ---- the marker's story

void StoryOne::Play() {
    logInfo("AR 인식중.....................");
    isTracking = true;
    data().isTracking = true;
    // preStop is set only by Stop, so the first sighting of the marker asks for no replay; only a
    // return after a loss does. ScenarioManager::update then uses up RePlayMark.
    if (preStop) {
        preStop = false;
        RePlayMark = true;
    }
    data().ARContentClose->hide();
}

void StoryOne::Stop() {
    logInfo("AR 사라짐.....................");
    isTracking = false;
    // The marker may be lost while the scene is going away, when AR_DATA has already cleared its
    // instance.
    if (AR_DATA::instance) {
        data().isTracking = false;
        data().ARContentClose->hide();
    }
    preStop = true;
}

void BtnMaster::start() {
    // The button passes its own node along, because TouchMaster hides that node, or its parent,
    // after some actions.
    if (const Ref<Button> button = node().get<Button>()) button->onClick.add([this] { Touch(FnType, &node()); });
}

void BtnMaster::Touch(int fnType, Ref<Node> obj) { data().scenarioManager->TouchMaster(BTN_FN(fnType), obj); }

// ---- pages and models

void ScenarioManager::setProcess(PROCESS process) {
    // The effects run even when the process is set to the value it already has.
    process_ = process;
    OnProcessChange();
}

void ScenarioManager::OnProcessChange() {
    AR_DATA& scene = data();
    switch (process_) {
        case PROCESS::NONEMarker:
            hide(scene.UI_Subtitles, scene.BtnGeojunggi, scene.BtnNoglo, scene.Btn_OK);
            scene.ContentRestartBtn->show();
            break;
        case PROCESS::Intro:
            scene.UI_Btn_TransparencyApply->show();
            scene.Btn_OK->hide();
            scene.ContentRestartBtn->show();
            break;
        case PROCESS::OpenBook: scene.UI_Subtitles->hide(); break;
        case PROCESS::Init: break;
    }
}

Ref<Animator> ScenarioManager::bookAnimator() const { return data().book->animator; }

// The order matters: a finished turn is stopped first, then a changed Sequence starts a new one,
// then a returning marker resets the pose, and last the narration control starts.
void ScenarioManager::update() {
    const Ref<Animator> book = bookAnimator();
    if (!book) return;
    normalizedTime = book->state().normalizedTime;
    if (isBookPlay) {
        logInfo("normalizedTime : {0}", normalizedTime);
        // The backward clip runs the same motion in mirrored time, so a page at t lies at 1 - t
        // there. Turning back to SEOBUG gives EndTime 0.25, and the book stops once the clip
        // reaches 0.75.
        if ((sign == 1 && normalizedTime >= EndTime) || (sign == -1 && normalizedTime >= 1 - EndTime)) {
            book->speed = 0;
            isBookPlay = false;
        }
    }
    // preSequence starts as NONE, so the first pass with an animator counts as a forward turn to
    // PALDAL with end time 0. ChangeRecord compares the two values, so preSequence may be updated
    // only after it.
    if (Sequence != preSequence) {
        ChangeRecord();
        preSequence = Sequence;
    }
    if (data().storyOne->RePlayMark) {
        // After the marker returns, the book is put straight on its page and held there, without
        // playing the turn.
        if (isPage(Sequence)) book->playAt("Book", pageTime(Sequence), 0);
        book->speed = 0;
        data().storyOne->RePlayMark = false;
    }
    // A one-shot request: clearing the flag here keeps the control from starting again on each
    // frame.
    if (isOneRun) {
        run(NarrationPlayControl());
        isOneRun = false;
    }
}

void ScenarioManager::ChangeRecord() {
    sign = int(Sequence) < int(preSequence) ? -1 : 1;
    if (!isPage(Sequence)) return;
    run(BookAniControl(pageTime(Sequence), sign));
}

// Starts the clip and leaves the stopping to update, which sets the speed to 0 and clears
// isBookPlay when EndTime is reached.
Routine ScenarioManager::BookAniControl(float endTime, int direction) {
    const Ref<Animator> book = bookAnimator();
    isBookPlay = true;
    book->speed = 1;
    // From GEOJUNGGI at 0.75 in "Book", turning back begins at 0.25 in "reBook" and runs to 0.5,
    // which is BONGDON. Without the mirroring the book would jump to another pose.
    if (direction != preSign) normalizedTime = 1 - normalizedTime;  // the same pose in the other direction's clip
    book->playAt(direction == 1 ? "Book" : "reBook", normalizedTime, 0);
    preSign = direction;
    EndTime = endTime;
    logInfo("모델 애니메이션 플레이 속도 :{0}", book->speed);
    co_await until([this] { return !isBookPlay; });
    logInfo("BookAniControl 다음 작업을 진행하세요");
}

void ScenarioManager::TouchMaster(BTN_FN fnType, Ref<Node> obj) {
    AR_DATA& scene = data();
    switch (fnType) {
        case BTN_FN::Normal: logInfo("눌리고 있습니다..............................."); break;
        case BTN_FN::Left:
            logInfo("왼쪽 페이지 이동");
            // The ends of the book are guarded here; LeftSequence and RightSequence step without a
            // range check of their own, so Sequence must not already be at the end.
            if (Sequence != RECORD::PALDAL) LeftSequence();
            break;
        case BTN_FN::Right:
            logInfo("오른쪽 페이지 이동");
            if (Sequence != RECORD::NOGLO) RightSequence();
            break;
        case BTN_FN::Apply:
            logInfo("적용 페이지 이동");
            ApplyModel(false);
            obj->hide();
            moveCamera(bookView);
            break;
        case BTN_FN::GeoJoongGiRun:
            logInfo("거중기 애니메이션 적용");
            GeoJoongGiRun();
            obj->hide();
            break;
        case BTN_FN::NogloRun:
            logInfo("노곤 애니메이션 적용");
            NogloRun();
            obj->hide();
            break;
        case BTN_FN::ApplyTrue:
            logInfo("모델 올라오기");
            ApplyModel(true);
            obj->parent()->hide();
            hide(scene.LeftArrow_Add, scene.RightArrow_Add, scene.UI_Subtitles);
            moveCamera(modelView);
            break;
    }
}

// While turning, both arrows come on and the caller hides the one at the end it has reached.
// Otherwise Sequence decides: at PALDAL only the right arrow shows, at NOGLO only the left one.
void ScenarioManager::arrowsFor(bool turning) {
    AR_DATA& scene = data();
    show(scene.LeftArrow, scene.RightArrow);
    if (!turning) {
        scene.LeftArrow->setActive(Sequence != RECORD::PALDAL);
        scene.RightArrow->setActive(Sequence != RECORD::NOGLO);
    }
    scene.LeftArrow_Add->hide();
    scene.RightArrow_Add->setActive(Sequence == RECORD::NOGLO);
}

void ScenarioManager::RightSequence() {
    // No page turn while a model is moving (isApplyRun) or standing (isApplySwitch), since the
    // model and the notebook pictures belong to the current page.
    if (data().isApplyRun || isApplySwitch) return;
    Sequence = RECORD(int(Sequence) + 1);
    isOneRun = true;
    arrowsFor(true);
    if (Sequence == RECORD::NOGLO) data().RightArrow->hide();
    data().showSubtitle(homeHint);
}

void ScenarioManager::LeftSequence() {
    if (data().isApplyRun || isApplySwitch) return;
    Sequence = RECORD(int(Sequence) - 1);
    arrowsFor(true);
    if (Sequence == RECORD::PALDAL) data().LeftArrow->hide();
    data().RightArrow_Add->hide();
    data().showSubtitle(homeHint);
}

// Decides what to play only after the waits, so isApplySwitch is read once the model has settled.
// With a raised model it plays the subtitled narrations and shows the model's buttons; otherwise
// it plays the page's own narration and offers the apply button.
Routine ScenarioManager::NarrationPlayControl() {
    AR_DATA& scene = data();
    scene.narrationManager->Stop();
    co_await seconds(1);
    // Raising takes 2.75 seconds in Chapter_00::coRun, so the one second above is not enough by
    // itself.
    co_await until([] { return !data().isApplyRun; });
    if (isApplySwitch) {
        scene.narrationManager->Play(Sequence, true);
        scene.Btn_OK->show();
        scene.ContentRestartBtn->hide();
        if (Sequence == RECORD::GEOJUNGGI) scene.BtnGeojunggi->show();
        if (Sequence == RECORD::NOGLO) scene.BtnNoglo->show();
    } else {
        scene.narrationManager->Play(Sequence, false);
        scene.UI_Btn_TransparencyApply->parent()->show();
    }
}

// Raises the current page's model with true and lowers it with false. A call during a movement is
// dropped whole, before isApplySwitch changes, so the flag keeps matching the movement under way.
void ScenarioManager::ApplyModel(bool isApply) {
    AR_DATA& scene = data();
    if (scene.isApplyRun) return;
    isApplySwitch = isApply;
    if (!isPage(Sequence)) return;
    // viewSet is indexed by the page itself, while audioClipSets has the intro in front and needs
    // page + 1.
    const ViewSet& view = scene.viewSet[int(Sequence)];
    const Ref<Chapter_00> chapter = scene.book->chapter_00;
    if (isApply) {
        // The next update starts NarrationPlayControl, which finds isApplySwitch set and plays the
        // model's narrations.
        isOneRun = true;
        hide(scene.LeftArrow, scene.RightArrow);
        scene.book->FadeOut();
        for (int half = 0; half < 2 && half < chapter->objObject00->childCount(); ++half)
            if (const Ref<Renderer> page = chapter->objObject00->child(half)->get<Renderer>())
                page->setSharedMaterial(half == 0 ? view.ImgA : view.ImgB);
        view.obj->show();
        // Chapter_00 moves whatever tfCastle points to, so the model must be shown and assigned
        // before Run. Its position is saved before the rise, which lets Reset put it back there.
        chapter->tfCastle = view.obj;
        chapter->initCastlePos = view.obj->localPosition();
        chapter->Run();
        scene.UI_Btn_TransparencyApply->parent()->hide();
        switch (Sequence) {
            case RECORD::PALDAL:
                logInfo("팔달문외도 표시");
                palbalBtnObject->show();
                for (const Ref<Node>& part : pabalPartObject) {
                    part->show();
                    // The same resting place CoPaldalRestore moves the parts to; setting it here
                    // undoes a restoration that was cut short.
                    part->setLocalPosition({0, 1.89f, -4.4f});
                }
                scene.narrationManager->AddNarrationStop();
                break;
            case RECORD::SEOBUG:
                seobugBtnObject->show();
                seobugPartObject->show();
                seobugPartObject->setLocalPosition({});
                scene.narrationManager->AddNarrationStop();
                break;
            case RECORD::BONGDON: bongdonBtnObject->show(); break;
            default: break;
        }
        return;
    }
    // From here on the model is lowered: added narration stops, Rewind starts the sinking, and the
    // page's own extras are put away.
    scene.narrationManager->AddNarrationStop();
    Rewind();
    switch (Sequence) {
        case RECORD::BONGDON: bongdonBtnObject->hide(); break;
        case RECORD::SEOBUG:
            seobugBtnObject->hide();
            seobugPartObject->show();
            // OnClickSeobugPartHide leaves this part moved aside, so it returns to its origin for
            // the next showing.
            seobugPartObject->setLocalPosition({});
            break;
        case RECORD::PALDAL:
            logInfo("팔달문외도 숨김");
            hide(palbalBtnObject, paldalBeforeAfterImage);
            break;
        default: break;
    }
}

// Brings the controls back to the page view and starts the sinking. It does not touch
// isApplySwitch, so ApplyModel clears that first; the narration asked for at the end is then the
// page's own.
void ScenarioManager::Rewind() {
    AR_DATA& scene = data();
    arrowsFor(false);
    hide(scene.UI_Subtitles, scene.Btn_OK);
    scene.ContentRestartBtn->show();
    scene.UI_Btn_TransparencyApply->parent()->hide();
    scene.book->chapter_00->UnRun();
    hide(scene.BtnGeojunggi, scene.BtnNoglo);
    for (const Ref<Animator>& controller : scene.Ani_Geojunggi) controller->setEnabled(false);
    for (const Ref<Animator>& controller : scene.Ani_Noglo) controller->setEnabled(false);
    logInfo("되감기 중입니다");
    // The bar was hidden above with the model's text and comes on again with the hint.
    scene.showSubtitle(homeHint);
    isOneRun = true;
}

void ScenarioManager::GeoJoongGiRun() {
    for (const Ref<Animator>& controller : data().Ani_Geojunggi) controller->setEnabled(true);
}

void ScenarioManager::NogloRun() {
    for (const Ref<Animator>& controller : data().Ani_Noglo) controller->setEnabled(true);
}

// Kept in a slot so that the close button can stop it before it has shown its scene.
void ScenarioManager::OnClickGeoJoongiAndNolgo() { CoGeoJoongiAndNolgo.start(*this, coGeoJoongiAndNolgo()); }

Routine ScenarioManager::coGeoJoongiAndNolgo() {
    data().BtnNoglo->hide();
    co_await nextFrame();
    if (isPage(Sequence)) data().viewSet[int(Sequence)].obj->hide();
    GeoJoongiAndNolgo->show();
    if (const Ref<Animator> scene = GeoJoongiAndNolgo->get<Animator>()) scene->rebind();
    data().narrationManager->AddNarrationStart(2);
}

void ScenarioManager::OnClickGeoJoongiAndBolgoAniStop() {
    geojoongiAnNolgoCloseBtn->hide();
    // The opening routine is stopped before the scene is hidden; otherwise one still waiting for
    // its frame could show the scene again.
    CoGeoJoongiAndNolgo.stop();
    data().narrationManager->Stop();
    GeoJoongiAndNolgo->hide();
    // Besides lowering the model, this ends the added narration through AddNarrationStop, which
    // Stop above does not do.
    ApplyModel(false);
    moveCamera(bookView);
}

void ScenarioManager::OnClickSeobugPartHide() {
    moveCamera(towerView);
    // The targets are absolute and run one after the other: half a second to z 10, then half a
    // second to y -10.
    tween::sequence()
        .append(tween::moveLocalZ(seobugPartObject, 10, 0.5f))
        .append(tween::moveLocalY(seobugPartObject, -10, 0.5f));
    data().narrationManager->AddNarrationStart(1);
}

void ScenarioManager::OnClickPadalRestore() {
    run(CoPaldalRestore());
    data().narrationManager->AddNarrationStart(0);
}

Routine ScenarioManager::CoPaldalRestore() {
    paldalBeforeAfterImage->show();
    // The parts wait high above, at y 40, while the picture is shown for five seconds.
    for (const Ref<Node>& part : pabalPartObject) part->setLocalPosition({0, 40, -4.4f});
    co_await seconds(5);
    paldalBeforeAfterImage->hide();
    for (const Ref<Node>& part : pabalPartObject) {
        // Each move lasts as long as the wait before the next, so one part lands about when the
        // next sets off. The first starts 8 seconds after the click, the second at 11.
        co_await seconds(3);
        tween::moveLocal(part, {0, 1.89f, -4.4f}, 3);
    }
}

void ScenarioManager::OnClickCamHomePosition() {
    ArCamZoomRotation::Instance()->IsClampedRotAngle = false;
    moveCamera(homeView);
}

// Loading the scene again replaces resetting the flags, slots and models one by one.
void ScenarioManager::ContentRestart() { Scenes::load("e152002010"); }

// ---- the book, the notebook and the chapters

void Book::start() {
    animator = node().get<Animator>();
    // The book holds its pose until BookAniControl sets the speed to 1. Before this start runs,
    // animator is empty and ScenarioManager::update returns early.
    animator->speed = 0;
}

void Book::putOn(const List<Shared<Material>>& materials) {
    meshRenderer->setSharedMaterial(materials[0]);
    // Entry 0 is the cover, so page i takes entry i + 1; the list must hold one more material than
    // the pages dressed here.
    for (int i = 0; i < 4 && i < skinnedMesh.size(); ++i) skinnedMesh[i]->setSharedMaterial(materials[i + 1]);
}

void Book::FadeOut() {
    touchObject->hide();
    putOn(fadeMaterials);
    for (const Shared<Material>& material : fadeMaterials) tween::fade(material, 0, 1);
}

void Book::FadeIn() {
    touchObject->show();
    putOn(fadeMaterials);
    for (const Shared<Material>& material : fadeMaterials) material->setColor("_Color", Color(1, 1, 1, 0));
    // The default materials go back on only when the fade has ended; putting them on sooner would
    // show the whole book at once.
    tween::fade(fadeMaterials[0], 1, 1).onComplete([this] { putOn(defaultMaterials); });
}

void Book::SwapRenderingMode(int mode) {
    renderingMode = RenderingMode(mode);
    for (const Shared<Material>& material : defaultMaterials)
        material->setFloat("_Mode", renderingMode == RenderingMode::Opaque ? 0 : 2);
}

// Saves the folded scales and the starting positions that Fold and GatherNote rely on, so it must
// run before either and needs at least two notes.
void Notes::start() {
    for (const Ref<Node>& note : notes) scales.add(note->localScale());
    if (const Ref<Renderer> first = notes[0]->get<Renderer>()) initColor = first->material()->getColor("_TintColor");
    saveNoteLocalPos = {notes[0]->localPosition(), notes[1]->localPosition()};
}

void Notes::UnFold() {
    for (int i = 0; i < notes.size(); ++i) {
        Tween fold = tween::scaleZ(notes[i], 0.1f, 1);
        // The pieces scale together for one second, and only the last one carries the follow-up,
        // so GatherNote runs once.
        if (i == notes.size() - 1) fold.onComplete([this] { GatherNote(); });
    }
}

void Notes::GatherNote() {
    // The moves below are relative, so the halves start from their saved places; otherwise
    // leftover offsets would add up over repeated showings.
    notes[0]->setLocalPosition(saveNoteLocalPos[0]);
    notes[1]->setLocalPosition(saveNoteLocalPos[1]);
    tween::moveLocalX(notes[0], xGab, 0.75f).relative();
    tween::moveLocalX(notes[1], -xGab, 0.75f).relative();
}

void Notes::Fold() {
    logInfo("공책 다시 구부리기");
    for (int i = 0; i < notes.size(); ++i) {
        Tween fold = tween::scaleZ(notes[i], scales[i].z, 1);
        if (i == notes.size() - 1) fold.onComplete([this] { UnGatherNote(); });
    }
}

// The exact reverse of GatherNote's moves: with xGab 0.34, a half that went 0.34 one way comes
// back by 0.34.
void Notes::UnGatherNote() {
    tween::moveLocalX(notes[0], -xGab, 0.75f).relative();
    tween::moveLocalX(notes[1], xGab, 0.75f).relative();
}

void Notes::FadeOut() {
    for (const Ref<Node>& note : notes)
        if (const Ref<Renderer> renderer = note->get<Renderer>()) tween::color(renderer, Color(1, 1, 1, 0), 1);
}

void Chapter_00::Up() { tween::moveLocalY(tfCastle, yGab, 1).relative(); }
// Relative like Up, so the model ends where it began only if Up has finished and yGab is
// unchanged.
void Chapter_00::Down() { tween::moveLocalY(tfCastle, -yGab, 1).relative(); }

Routine Chapter_00::coRun() {
    data().isApplyRun = true;
    notes->UnFold();
    // One second of unfolding plus 0.75 of gathering in Notes. The wait is not tied to those
    // tweens, so changing their lengths means changing this too.
    co_await seconds(1.75f);
    Up();
    co_await seconds(1);
    data().isApplyRun = false;
}

Routine Chapter_00::coUnRun() {
    data().isApplyRun = true;
    Down();
    co_await seconds(1);
    // The models are hidden only after the second of sinking, and each page's model is hidden, not
    // just the current one.
    for (const ViewSet& view : data().viewSet) view.obj->hide();
    notes->Fold();
    // Folding and moving apart take 1.75 seconds, so the notebook is done before the book fades
    // in.
    co_await seconds(2);
    data().book->FadeIn();
    data().isApplyRun = false;
}

// ---- the intro books

void InitBookAni::update() {
    // Only the pile starts the intro, once, on the first frame the marker is tracked.
    if (bookType != int(BookType::BOOKS) || !isOneRun || !AR_DATA::instance || !data().isTracking) return;
    data().narrationManager->Play(RECORD::NONE, false);
    isOneRun = false;
}

void InitBookAni::Play() {
    if (bookType == int(BookType::BOOKS) && !swayleAnimations.empty()) swayleAnimations[0]->play();
    if (bookType == int(BookType::SINGLE)) {
        for (const Ref<TweenAnimation>& animation : swayleAnimations) animation->play();
        logInfo("Play() , BookType.SINGLE ");
    }
}

void InitBookAni::Change() {
    if (bookType == int(BookType::SINGLE) && !swayleAnimations.empty()) swayleAnimations[0]->play();
}

void InitBookAni::Stop() {
    for (const Ref<TweenAnimation>& animation : swayleAnimations) {
        animation->rewind();
        animation->pause();
    }
}

void InitBookAni::BookAniStart() {
    logInfo("서서히 떠오를 것입니다.");
    // The book rises by 4 over three seconds, and its opening animation starts only after that.
    tween::moveLocalY(node(), 4, 3).relative().onComplete([this] { StartBooksAni(); });
}

void InitBookAni::StartBooksAni() {
    if (!childObject || childObject->childCount() == 0) return;
    if (const Ref<TweenAnimation> open = childObject->child(0)->get<TweenAnimation>()) open->play();
}

void InitBookAni::FadeInOrgBook() {
    node().hide();
    data().book->node().show();
}

// Runs on each enabling, so the animations are back at "Stop" whenever the scene is shown again.
void NogloAnimationEvent::onEnable() {
    for (const Ref<Animator>& controller : animators) {
        controller->setEnabled(true);
        controller->play("Stop");
    }
}

void NogloAnimationEvent::OnClickAnimationPlay() {
    for (const Ref<Animator>& controller : animators) controller->play("Play");
}

void PointRotateController::update() {
    if (CamDummy) setAnglesX(CamDummy->localEuler().x);
}

void PointRotateController::setAnglesX(float x) {
    // Both ends are excluded, and an angle outside the range keeps the last tilt. For example, 30
    // gives -60, while 0, 90 and 350 change nothing.
    if (!(x > 0 && x < 90)) return;
    const Vec3 angles = node().localEuler();
    node().setLocalRotation(Quat::euler(x - 90, angles.y, angles.z));
    _anglesX = x - 90;
}

// ---- narration

void NarrationManager::start() {
    audioSource = node().get<AudioSource>();
    isOnePlay.clear();
    // Two flags a page: 2 * page for the page's own narration and 2 * page + 1 for the model's.
    // Five pages need ten, so narrationMax must not be smaller.
    for (int i = 0; i < narrationMax; ++i) isOnePlay.add(true);
}

void NarrationManager::Play(RECORD record, bool touch) {
    logInfo("내레이션 매니저 시작 합니다.");
    played_ = true;
    playerSequence.start(*this, Player(record, touch));
}

// Ends the intro or page narration only; an added narration runs in CurrentNarration and needs
// AddNarrationStop. Before the first Play there is nothing to stop.
void NarrationManager::Stop() {
    if (!played_) return;
    playerSequence.stop();
    audioSource->stop();
    // The cover belongs to the intro: an intro cut short would leave it over all that follows.
    StartPanelImage->hide();
}

void NarrationManager::AddNarrationStart(int num) {
    // Both slots use the same audio source and subtitle bar, so the page narration has to end
    // first.
    Stop();
    CurrentNarration.start(*this, CoAddNarration(num));
}

void NarrationManager::AddNarrationStop() {
    CurrentNarration.stop();
    // The source is shared, so this also silences a page narration that is sounding.
    audioSource->stop();
}

Routine NarrationManager::subtitled(Shared<AudioClip> clip, String text, float margin) {
    audioSource->setClip(clip);
    audioSource->play();
    data().showSubtitle(text);
    // A clip of 4 seconds with margin 0.5 holds its text for 4.5 seconds; without a clip only the
    // margin is waited.
    co_await seconds((clip ? clip->length() : 0) + margin);
}

Routine NarrationManager::Player(RECORD record, bool touch) {
    AR_DATA& scene = data();
    if (record == RECORD::NONE) {
        const AudioClipSet& intro = scene.audioClipSets[0];
        scene.scenarioManager->setProcess(PROCESS::Intro);
        StartPanelImage->show();
        // The intro's subtitles are not stored in narration order: narrations 0, 1, 2, 3 take
        // subtitles 2, 3, 0, 1. Both lists need four entries.
        co_await subtitled(intro.narrations[0], intro.subtitle[2], 1);
        co_await subtitled(intro.narrations[1], intro.subtitle[3], 1);
        StartPanelImage->hide();
        BookObject->show();
        co_await nextFrame();
        initBook->BookAniStart();
        co_await subtitled(intro.narrations[2], intro.subtitle[0], 1);
        co_await subtitled(intro.narrations[3], intro.subtitle[1], 1);
        if (const Ref<Renderer> opening = scene.initBooks[1]->get<Renderer>()) opening->setEnabled(true);
        scene.initBooks[1]->get<InitBookAni>()->Play();
        scene.scenarioManager->setProcess(PROCESS::OpenBook);
        co_await seconds(1.5f);
        scene.showSubtitle(homeHint);
        // The page narration starts in the slot this routine runs in, so it comes last, right
        // before the return.
        Play(RECORD::PALDAL, false);
        co_return;
    }
    if (!isPage(record)) co_return;
    const int page = int(record);
    const AudioClipSet& set = scene.audioClipSets[page + 1];
    if (!touch) {
        if (isOnePlay[2 * page]) {
            audioSource->setClip(set.narrations[0]);
            audioSource->play();
        }
        // Flag 8 is 2 * 4, the last page's own narration: it is heard once, and later visits or
        // rewinds stay silent.
        if (record == RECORD::NOGLO) isOnePlay[8] = false;
        co_return;
    }
    if (!isOnePlay[2 * page + 1]) co_return;
    // Clip 0 is the page's own narration, so the model's start at 1. A clip beyond the end of the
    // subtitle list plays with an empty line.
    for (int k = 1; k < set.narrations.size(); ++k)
        co_await subtitled(set.narrations[k], k < set.subtitle.size() ? set.subtitle[k] : String(), 0.5f);
    scene.UI_Subtitles->hide();
}

// The number picks the text: 0 for the restoration, 1 for the part moved aside, 2 for the scene
// with both machines. Another number only switches the bar on and off.
Routine NarrationManager::CoAddNarration(int num) {
    co_await nextFrame();
    data().UI_Subtitles->show();
    switch (num) {
        case 0:
            co_await subtitled(paldalClip_01,
                               "팔달문은 일제 강점기 때 수리 공사와 시가지 정리라는 이유로 양쪽 성벽을 비롯하여 많은 "
                               "부분이 헐려 나갔어요.",
                               0.5f);
            co_await subtitled(
                paldalClip_02,
                "화성성역의궤에 나타난 고증 자료를 통해 대대적인 복원 공사를 거쳐 성벽을 제외하고 현재의 "
                "모습을 지니게 되었어요.",
                0.5f);
            break;
        case 1:
            co_await subtitled(seebugClip,
                               "공심돈은 돈의 가운데가 비어있는 구조로서, 군사들이 밖을 내다보면서 화살과 화포로 적을 "
                               "공격할 수 있었어요.",
                               0.5f);
            break;
        case 2: co_await subtitled(lastClip, "거중기와 녹로를 이용하여 성벽을 쌓아 볼까요?", 0.5f); break;
        default: break;
    }
    data().UI_Subtitles->hide();
}

// ---- the picture viewer and the short sounds

void ImageStageContent::OnClickShowImage() {
    data().narrationManager->Stop();
    index = 0;
    SetContentImage();
    tween::fade(panelCanvasGroup, 1, 0.2f);
    panelCanvasGroup->interactable = true;
    panelCanvasGroup->blocksRaycasts = true;
    // Needed when there are no pictures, because SetContentImage then returns before it sets this
    // button.
    closeBtn->hide();
}

void ImageStageContent::SetContentImage() {
    const int last = contentImageArray.size() - 1;
    // Next and back step without checking, and the clamp brings them back: with three pictures, 3
    // becomes 2 and -1 becomes 0. The inner max keeps the upper bound from falling below 0 when
    // the list is empty.
    index = std::clamp(index, 0, std::max(last, 0));
    if (last < 0) return;
    contentImage->setSprite(contentImageArray[index]);
    arrowObject[0]->setActive(index > 0);
    arrowObject[1]->setActive(index < last || last == 0);
    // Closing is offered only on the last of several pictures. With three, the first shows next,
    // the second both arrows, the third back and close.
    closeBtn->setActive(index == last && last > 0);
    if (index < narrationText.size()) data().showSubtitle(narrationText[index]);
}

void ImageStageContent::OnClickImageNext() {
    ++index;
    SetContentImage();
}

void ImageStageContent::OnClickImageBack() {
    --index;
    SetContentImage();
}

void ImageStageContent::OnClickHideImage() {
    tween::fade(panelCanvasGroup, 0, 0.2f);
    // Fading changes only the alpha, so input is switched off separately; otherwise the invisible
    // panel would still catch touches.
    panelCanvasGroup->interactable = false;
    panelCanvasGroup->blocksRaycasts = false;
    data().UI_Subtitles->hide();
}

void AudioManager::start() {
    instance = this;
    // Six sources let six sounds overlap before one has to be reused.
    for (int i = 0; i < 6; ++i) audioOneShotSourceArr.add(node().add<AudioSource>());
}

Ref<AudioSource> AudioManager::freeSource() {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr)
        if (!source->isPlaying()) return source;
    // With all of them busy the first is reused, which cuts off its sound. The result is empty
    // only when no sources have been added yet.
    return audioOneShotSourceArr.empty() ? Ref<AudioSource>() : audioOneShotSourceArr[0];
}

// Returns how long to wait for the sound: a 2 second clip gives 2.5, an empty clip 0.5, and no
// source at all -1. The index must lie within oneShotClipArr.
float AudioManager::OneShot(int index) {
    const Ref<AudioSource> source = freeSource();
    if (!source) return -1;
    source->setClip(oneShotClipArr[index]);
    source->volume = 1;
    source->play();
    return (oneShotClipArr[index] ? oneShotClipArr[index]->length() : 0) + 0.5f;
}

void AudioManager::OneShot(int index, float volume) {
    const Ref<AudioSource> source = freeSource();
    if (!source) return;
    source->setClip(oneShotClipArr[index]);
    // Set on each play because sources are reused and would otherwise keep the volume of the sound
    // before.
    source->volume = volume;
    source->play();
}

void AudioManager::Mute(bool isMute) {
    // Reaches only the short sounds; narration plays through NarrationManager's own source.
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->mute = isMute;
}

void AudioManager::StopOnShot() {
    for (const Ref<AudioSource>& source : audioOneShotSourceArr) source->stop();
}

}  // namespace vq::app::e152002010
