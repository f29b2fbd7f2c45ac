/*
 * Runs the pages of a lesson on non-governmental organisations: an introduction and menu, then one
 * section each for a medical-aid, an environmental and a housing organisation. Button handlers
 * swap canvases and start coroutines that time the narration, captions and camera moves. The
 * sections share the orbit camera, whose `contentsname` they set through `setView`; the camera
 * code reads that name to pick a pivot, scale models and limit the zoom. Each section holds its
 * main sequence in `last_` and stops it before starting another, so two sequences don't write to
 * the same panels. Closing a photo page or resetting a section stops sound and coroutines first,
 * then restores the starting state.
 */
#include "lessons/e16/e162002024/ngo_lesson.h"

namespace vq::app::e162002024 {

namespace {

// `clear` is white with zero alpha, so swapping it with `white` changes an image's opacity and not
// its tint.
const Color paleYellow(0.95f, 0.95f, 0.8f, 1), white(1, 1, 1, 1), clear(1, 1, 1, 0);

/// A camera view: distance, yaw, pitch and the pivot.
struct View {
    float distance, yaw, pitch;
    Vec3 pivot;
};

void lookAt(const View& view) {
    CustomArCamZoomRotation::Instance()->CamMove(view.distance, view.yaw, view.pitch, view.pivot);
}

// The name is matched as plain text in `pivotHome`, `shownTrackingChanged` and `viewRules`, so a
// new or changed name must be kept in step there. "menu" and "picture" have no pivot of their own.
void setView(const char* name) { CustomArCamZoomRotation::Instance()->contentsname = name; }

const View outsideTent{8, 45, 29, {0.20336f, -0.03677f, -0.23155f}};
const View insideTent{1.6f, 90, 10, {0.5f, 0.72f, 0.1f}};
const View streetView{1.847578f, 89, 24, {0.42f, 0.2918f, 0.2f}};
const View arctic{2.48f, 129, 27.9f, {1.17f, 0.08f, -0.5f}};
const View houseSite{9.7f, 0, 20, {-0.05257738f, 1.490515f, -0.9701799f}};
const View houseFrame{9, 0, 15, {-0.01042524f, 2.159356f, -1.305737f}};
const View finishedHouse{6.6f, 0, 14, {-0.09017345f, 0.8923529f, -0.389843f}};

constexpr float tentInsideScale = 2, tentScale = 1.06f, streetScale = 2;
// The tent limit equals the distance in `insideTent`, so that view opens right at its zoom limit.
constexpr float tentZoomLimit = 1.6f, menuZoomLimit = 30;

}  // namespace

// Plays one clip and finishes when the source falls silent, so callers can await clips in
// sequence. It takes at least one frame, even when nothing is playing. Stopping a coroutine that
// awaits this does not silence the source, which is why handlers stop the audio as well.
Routine narrate(Ref<AudioSource> source, Shared<AudioClip> clip) {
    source->setClip(clip);
    source->play();
    co_await nextFrame();
    co_await until([source] { return !source->isPlaying(); });
}

// The orbit camera

Ref<Node> CustomArCamZoomRotation::pivotHome(ArMarkerObject& object) {
    // The order must match the `point` array: "polar" is entry 3 and so selects `point[3]`. A name
    // not listed returns an empty reference and leaves the object's `startTargetPoint` as it was.
    static const char* const views[] = {"outent", "intent", "people", "polar", "building", "tobuild", "complete"};
    const auto view = std::ranges::find(views, contentsname);
    if (view == std::end(views)) return {};
    object.startTargetPoint = point[int(view - std::begin(views))];
    return object.startTargetPoint;
}

// Losing tracking brings the tent top back in every view; gaining it hides the top just for the
// inside view, where it would cover the interior.
void CustomArCamZoomRotation::shownTrackingChanged() {
    if (!isTracking) {
        tenttop->show();
    } else if (contentsname == "intent") {
        logInfo("tenttop");
        tenttop->hide();
    }
}

// Zero seconds means snap: the running tween is killed first, or it would go on overwriting the
// scale just set. With a positive time, a call does nothing if the node is at the goal or a tween
// is active, so repeating the call doesn't restart the animation.
void CustomArCamZoomRotation::scaleTo(Ref<Node> node, Tween& running, float scale, float seconds) {
    const Vec3 goal(scale, scale, scale);
    if (seconds <= 0) {
        running.kill();
        node->setLocalScale(goal);
    } else if (node->localScale() != goal && !running.isActive()) {
        // Only this one tweens the node, so a running tween already heads for the goal.
        running = tween::scale(node, goal, seconds);
    }
}

// Applies the scale, zoom and rotation rules for the current view name and tracking state.
// Repeated calls settle on the same result, since `scaleTo` ignores a goal already reached or
// under way.
void CustomArCamZoomRotation::viewRules() {
    if (isTracking) {
        if (contentsname == "intent") {
            tenttop->hide();
            // With tracking, the tent grows from 1.06 to 2 over 0.2 seconds on entering; leaving
            // the inside view snaps it back with no animation.
            scaleTo(tent, tentTween_, tentInsideScale, 0.2f);
        } else {
            scaleTo(tent, tentTween_, tentScale, 0);
            tenttop->show();
        }
    }
    // The polar view enlarges the street model with or without tracking, while the people view
    // does so just with tracking and otherwise snaps back to 1. Other views leave its scale alone.
    if (contentsname == "polar" || (isTracking && contentsname == "people")) {
        scaleTo(greenpeaceload, streetTween_, streetScale, 0.2f);
    } else if (!isTracking && contentsname == "people") {
        scaleTo(greenpeaceload, streetTween_, 1, 0);
        IsClampedRotAngle = true;
    }
    // The zoom limits and rotation clamp below are set just while there is no tracking. The limit
    // goes to both the marker object and this camera, which each hold a copy.
    if (isTracking) return;
    if (contentsname == "intent") {
        tenttop->show();
        scaleTo(tent, tentTween_, tentScale, 0);
        customarmarkerobject->_maxDis = maxDistance = tentZoomLimit;
        IsClampedRotAngle = true;
    } else if (contentsname == "menu") {
        customarmarkerobject->_maxDis = maxDistance = menuZoomLimit;
        IsClampedRotAngle = false;
    }
}

// The introduction and the menu

void contentsStart::picstart() {
    // This also ends a slideshow left from an earlier run. `intro` keeps no handle to it, so
    // stopping `intro_` alone would not be enough.
    stopAllRoutines();
    for (int photo = 5; photo <= 9; ++photo) images[photo]->hide();
    stopRoutine(intro_);
    intro_ = run(intro());
}

Routine contentsStart::intro() {
    static const char* const lines[] = {
        "현대사회는 인권, 환경, 보건, 빈곤, 성차별 등 다양한 사회적 갈등이 있어요.",
        ("그러나 이와 같은 사회적 갈등을 정부가 해결하는 데는 한계가 있으므로\n모든 것을 정부에게만 맡기는 것이 "
         "아니라 시민사회가 스스로 나서서 행동하는 것이 중요해요."),
        "비정부기구는 이와 같은 현대 사회의 문제점을 해결하고 \n인간다운 삶을 실현하는 데 중요한 역할을 해요.",
    };
    // Not awaited, so the photos run on their own clock beside the narration, whose pace depends
    // on the clip lengths.
    run(slideshow());
    for (int line = 0; line < 3; ++line) {
        introexplain->setText(lines[line]);
        co_await narrate(Startaudio, Startclip[line]);
    }
    introexplain->node().parent()->hide();
}

// Shows each photo without hiding the one before. Photo 1 comes after 4 seconds and the rest at
// steps of 4.5, so photo 6 appears at 4 + 5 × 4.5 = 26.5 seconds.
Routine contentsStart::slideshow() {
    images[0]->show();
    co_await seconds(4);
    for (int photo = 1; photo <= 6; ++photo) {
        images[photo]->show();
        if (photo < 6) co_await seconds(4.5f);
    }
}

void contentsStart::photoreset() {
    for (int photo = 5; photo <= 9; ++photo) images[photo]->hide();
}

void contentsStart::soundstop() {
    stopAllRoutines();
    Startaudio->stop();
}

void contentsStart::firstphotoclose() {
    // The coroutines must stop before the images are hidden, or the slideshow could show another
    // photo over the menu.
    soundstop();
    hide(images);
    photoreset();
    contents[1]->show();
    Startaudio->playClip(Startclip[3]);
}

void contentsStart::Home() {
    hide(contents);
    show(contents[1], contents[2]);
    contents[2]->child(2)->hide();
    setView("menu");
}

void contentsStart::firstpage() {
    hide(contents);
    // `intro` hides the caption's parent when it ends, so a replay has to show it again before
    // `picstart`.
    show(contents[0], introexplain->node().parent(), contents[0]->child(0), contents[0]->child(7), contents[2]);
    picstart();
}

void contentsStart::homebtnOn() { show(contents[2]->child(0), contents[2]->child(2)); }

// Photo pages

void PhotoStack::forward() {
    const int now = ++index;
    if (now < 1 || now > 3) return;
    photos[now]->show();
    caption->setText(captions[now]);
    if (now == 1) before->show();
    if (now == 3) next->hide();
}

// Undoes one step of `forward` by hiding the top photo, which uncovers the one below. From index
// 3, photo 3 is hidden, caption 2 returns and the next button comes back.
void PhotoStack::back() {
    const int was = index--;
    if (was < 1 || was > 3) return;
    photos[was]->hide();
    caption->setText(captions[was - 1]);
    if (was == 1) before->hide();
    if (was == 3) next->show();
}

// Photo 0 is left alone as the bottom of the stack. The next button is hidden too, because the
// photo pages reveal it after their opening pause.
void PhotoStack::reset() {
    index = 0;
    hide(photos[1], photos[2], photos[3], next, before);
}

// The medical-aid organisation

void Medicins::wake() {
    // The captions are in photo order; entry 0 belongs to the bottom photo and is used when
    // stepping back from photo 1.
    stack_ = {MedicinImage,
              MDNextButton,
              MDbeforeButton,
              meditext,
              {"'국경없는의사회'가 남수단 전 지역에서 여러 프로젝트를 운영하며, 양질의 의료를 무상으로 지원하는 모습",
               "잠바브웨를 덮친 태풍으로 발생한 콜레라를 치료하기 위해서 '국경없는의사회'를 비롯하여 사람들이 구호 "
               "활동을 펼치고 있는 모습",
               "'국경없는의사회'가 짐바브웨에서 영양 센터를 개설하고 \n환자 치료 프로그램을 시행하는 모습",
               "'국경없는의사회'가 어려운 환경의 가정을 보호하기 위해서 \n각종 구호품의 적절한 사용에 대한 교육을 "
               "제공하는 모습"}};
}

void Medicins::restart(Routine routine) {
    stopRoutine(last_);
    last_ = run(std::move(routine));
}

void Medicins::Medicinclick() {
    restart(outside());
    setView("outent");
    logInfo("텐트켜짐");
}

// Each caption is set just before its clip, and awaiting `narrate` holds it on screen until that
// clip ends.
Routine Medicins::outside() {
    lookAt(outsideTent);
    show(Homecanvas, TentOBJ);
    selectcanvas->hide();
    co_await seconds(1);
    show(tentCanvas, medicineTextcanvas);
    mediextext->setText(
        "'국경없는의사회'는 국제 인도주의 의료 구호 단체로서, 의료 지원을 받지 못하거나\n무력 다툼, 전염병, 자연재해로 "
        "생존을 위협 받는 사람들을 돕고자 긴급 구호 활동을 하고 있어요.");
    co_await narrate(DoctorAudio, Doctorclips[0]);
    mediextext->setText("또한 인종, 종교, 성별, 정치적인 문제를 떠나 가장 도움이 필요한 곳에 도움을 주고 있어요.");
    co_await narrate(DoctorAudio, Doctorclips[1]);
    mediextext->setText("'국경없는의사회'에서 운영하는 천막으로 들어가 어떤 활동을 하는지 알아볼까요?");
    co_await narrate(DoctorAudio, Doctorclips[2]);
    co_await nextFrame();
}

void Medicins::IntoTentButton() {
    // The introduction may be in mid-sentence, so both the clip and the coroutine that would start
    // the next one are stopped before the inside sequence begins.
    DoctorAudio->stop();
    stopAllRoutines();
    restart(inside());
    setView("intent");
}

Routine Medicins::inside() {
    hide(medicineTextcanvas, tentCanvas);
    lookAt(insideTent);
    show(PatientText, MedicinCanvas);
    co_await seconds(3);
    PatientText->hide();
    co_await nextFrame();
}

// The animator is rebound before playing so that a tool starts from the initial pose, not from
// where the last one left off.
void Medicins::playTool(const String& state) {
    CureAni->rebind();
    CureAni->play(state);
}

// Sets the starting point for `update`: entry 0 is hidden and the others are shown.
void Medicins::firstGates() {
    show(doctorbtns);
    doctorbtns[0]->hide();
}

// Moves the hidden entry of `doctorbtns` on once a tool's animation is 80% through. When tool 2
// gets there, entry 2 is shown and entry 3 hidden; after tool 5 the modulo wraps to entry 0. The
// names must match the animator's states, and their order sets the sequence.
void Medicins::update() {
    static const char* const tools[] = {"Stethoscope", "Flashlight",  "Nee check",
                                        "Nee cure",    "Nee bandage", "Injection"};
    if (!CureAni->node().activeInHierarchy()) return;
    const AnimatorState now = CureAni->state(0);
    if (now.normalizedTime < 0.8f) return;
    for (int tool = 0; tool < 6; ++tool) {
        if (!now.isName(tools[tool])) continue;
        doctorbtns[tool]->show();
        doctorbtns[(tool + 1) % 6]->hide();
    }
}

void Medicins::tentcloseButton() {
    MDimageCanvas->show();
    hide(MedicinCanvas, TentOBJ);
    restart(photoPage());
    setView("picture");
}

// Gives the question two seconds alone before the explanation and next button replace it.
Routine Medicins::photoPage() {
    co_await seconds(2);
    imagequestion->hide();
    show(imageexplain, MDNextButton);
}

void Medicins::PictureNext() { stack_.forward(); }

void Medicins::PictureBefore() { stack_.back(); }

void Medicins::imageclose() {
    TentOBJ->show();
    // The reset stops all coroutines and hides `MedicinCanvas`, so `inside` must be started after
    // it; that routine shows the canvas again.
    medicinsreset();
    MDimageCanvas->hide();
    firstGates();
    restart(inside());
}

void Medicins::medicinsreset() {
    DoctorAudio->stop();
    stopAllRoutines();
    stack_.reset();
    MedicinCanvas->hide();
    imagequestion->show();
    imageexplain->hide();
    firstGates();
}

// The environmental organisation

void GreenPeace::wake() {
    stack_ = {
        GreenPeaceImage,
        GreenPeaceNextButton,
        GreenPeaceBeforeButton,
        greentext,
        {"파리에서 열린 UNFCCC 기후 변화 협약에서 \n세계 기후 행진에 참가한 '그린피스'의 활동가들과 지지자들의 모습",
         "'그린피스'와 지역 환경 단체 회원들이 집회를 열기 위해 \n맨체스터 타운홀 외곽의 알버트 광장에 모여 있는 "
         "모습",
         "'그린피스' 활동가들이 미국의 전 대통령에게 \n북극에서 석유 시추를 멈춰 달라고 요구하는 모습",
         "'그린피스' 활동가들이 유독성 침전물을 쏟아 부으면서 \n화학 폐기물의 위험성을 상기시키고 있는 모습"}};
}

// Stops just the sequence held in `last_`. `cars`, and the `polarBear` that `join` launches, are
// run without keeping a handle, so it takes `stopAll` to end them.
void GreenPeace::restart(Routine routine) {
    stopRoutine(last_);
    last_ = run(std::move(routine));
}

void GreenPeace::stopAll() {
    stopAllRoutines();
    GreenPeaceAudio->stop();
}

void GreenPeace::GreenPeaceButton() {
    HomeCanvas->show();
    GreenPeaceAudio->stop();
    SelectCanvas->hide();
    restart(street());
    setView("people");
}

Routine GreenPeace::street() {
    run(cars());
    getoutbtn->hide();
    show(greenPeaceOBJ, campaincanvas);
    lookAt(streetView);
    GreenpeaceAni->play("walk");
    co_await seconds(1);
    GreenPeaceAudio->playClip(GreenPeaceclips[0]);
    co_await seconds(1);
    joincanvas->show();
    co_await seconds(3);
    campaincanvas->hide();
    // The first clip was started without waiting so that the panels could change on fixed times
    // while it plays. This wait keeps the second clip from cutting it off.
    co_await until([this] { return !GreenPeaceAudio->isPlaying(); });
    co_await narrate(GreenPeaceAudio, GreenPeaceclips[1]);
    GreenPeaceAudio->playClip(GreenPeaceclips[2]);
    // `restart` would stop `last_`, which is this very coroutine, so the follow-up is stored
    // directly as this one ends.
    last_ = run(join());
}

void GreenPeace::joincampain() {
    GreenPeaceAudio->stop();
    restart(join());
}

Routine GreenPeace::join() {
    lookAt(arctic);
    setView("polar");
    // Runs beside this routine: the bear's narration plays through its three clips while the
    // campaign panel closes after five seconds.
    run(polarBear());
    campaincanvas->show();
    joincanvas->child(0)->hide();
    signtext->setText("지나가는 시민들에게 북극의 중요성을 설명하고 \n북극 지킴에 동참하는 서명을 받아 보세요.");
    GreenPeaceButtonCanvas->node().show();
    GreenPeaceButtonCanvas->node().child(0)->show();
    GreenPeaceButtonCanvas->node().child(1)->hide();
    co_await seconds(5);
    campaincanvas->hide();
}

void GreenPeace::PolarBear() {
    // Ends the street, the traffic and any bear narration already running, so that two narrations
    // don't compete for the one audio source.
    stopAll();
    campaincanvas->hide();
    restart(polarBear());
    setView("polar");
}

Routine GreenPeace::polarBear() {
    womanbox->hide();
    show(getoutbtn, PolarBearOBJ);
    // The petition's band goes with its pages, as the campaign panel that the join shows stands where it does.
    hide(pad2, pad1, siteTextcanvas);
    PolarBearAni->play("PolarBear");
    for (int clip = 3; clip <= 5; ++clip) co_await narrate(GreenPeaceAudio, GreenPeaceclips[clip]);
    GreenpeaceAni->play("not");
}

// Sends one car at a time down the road: 9.5 seconds of driving, removal, then a 2 second gap. At
// 11.5 seconds a round, a million rounds last about 133 days, so in practice it runs until
// stopped.
Routine GreenPeace::cars() {
    constexpr float driveSeconds = 9.5f, gapSeconds = 2, roadEnd = -62;
    for (int car = 0; car < 1000000; ++car) {
        Car1 = Car1parent->clone(carstart->position(), node().rotation(), carstart);
        Car1->setLocalScale(Vec3(3, 3, 3));
        // The wheels are found by position: three first-child steps down from the clone, then
        // children 0 to 3. Changing the car model's hierarchy breaks this.
        tireparent = Car1->child(0)->child(0)->child(0);
        for (int wheel = 0; wheel < 4; ++wheel) tires[wheel] = tireparent->child(wheel);
        // x and y keep their present values, so the car travels along its parent's z axis alone.
        tween::moveLocal(Car1, Vec3(Car1->localPosition().x, Car1->localPosition().y, roadEnd), driveSeconds);
        carmoving = true;
        co_await seconds(driveSeconds);
        // The clone was parented to `carstart`, so it is child 0 there; the count check covers the
        // case where it is already gone.
        if (carstart->childCount() > 0) carstart->child(0)->destroy();
        carmoving = false;
        co_await seconds(gapSeconds);
    }
}

void GreenPeace::update() {
    if (carmoving) {
        // Scaling by the frame time keeps the wheel speed the same at any frame rate. Empty wheel
        // references are skipped.
        for (const Ref<Node>& wheel : tires) {
            if (wheel) wheel->rotate(Vec3(1, 0, 0), 120 * Time::delta());
        }
    }
    // The reminder changes just when the ticked boxes and the drawing permission agree; if one is
    // set without the other, it stays as it was.
    if (signcheck && drawscript->canDraw) {
        pleasesigntext->hide();
    } else if (!signcheck && !drawscript->canDraw) {
        pleasesigntext->show();
    }
}

void GreenPeace::SignButton() {
    GreenPeaceAudio->stop();
    campaincanvas->hide();
    carmoving = false;
    stopAll();
    // Raises the signing sheet's sorting order while names are drawn; confirming, closing and
    // resetting each set it back to 0.
    sheet()->sortingOrder = 1424;
    GreenPeaceButtonCanvas->node().child(0)->hide();
    pad2->hide();
    show(pad1, siteTextcanvas, GreenPeaceSignatureCanvas);
}

// Fills the next of three slots and moves the highlight on. With `signum` at 0, slot 0 swaps its
// first image for the second, its frame turns white, frame 1 turns pale yellow and `signum`
// becomes 1. The third call has no next frame to highlight, and later calls do nothing.
void GreenPeace::signature() {
    if (signum == 3) return;
    signatureimage[signum]->color = clear;
    signatureimage2[signum]->color = white;
    frameOf(signum)->color = white;
    if (signum < 2) frameOf(signum + 1)->color = paleYellow;
    ++signum;
}

// Box 0 sums up boxes 1 to 3: it is on exactly when all three are. With 1 and 2 ticked, ticking 3
// also turns on box 0 and `signcheck`; unticking any of them turns both off.
void GreenPeace::toggleBox(int box) {
    CheckBox[box]->setActive(!CheckBox[box]->active());
    signcheck = CheckBox[1]->active() && CheckBox[2]->active() && CheckBox[3]->active();
    CheckBox[0]->setActive(signcheck);
}

// Works from the combined state and not from single boxes, so with one of the three ticked the
// first call ticks them all.
void GreenPeace::checkAll() {
    signcheck = !signcheck;
    for (const Ref<Node>& box : CheckBox) box->setActive(signcheck);
}

void GreenPeace::SignNextButton() {
    // Going on needs all three signatures and all the consent boxes.
    if (signum != 3 || !signcheck) return;
    pad1->hide();
    pad2->show();
    GreenPeaceButtonCanvas->node().show();
}

namespace {

/// A copy of a piece of the user interface that lies in the middle of `spot`, with its own size.
Ref<Node> copyOnto(Ref<Node> original, Ref<Node> spot) {
    const Ref<Node> copy = original->clone(spot);
    UiRect& rect = UiRect::of(*copy);
    // The size is read before the anchors change and written back afterwards, because a
    // rectangle's size can depend on its anchors.
    const Vec2 size = rect.size();
    rect.setAnchor(Anchor::at(Align::Center));
    rect.setSize(size);
    rect.setAnchoredPosition(Vec2());
    return copy;
}

}  // namespace

void GreenPeace::signcheckbtn() {
    sheet()->sortingOrder = 0;
    GreenPeaceButtonCanvas->node().child(1)->show();
    // Earlier copies are destroyed first so that confirming twice doesn't pile them up. `sign`
    // must be made before `sign2`, which is cloned from its first child.
    if (sign) sign->destroy();
    sign = copyOnto(pad2->child(0), pad2);
    pad2->child(3)->hide();
    const Ref<Node> spot = pad2->child(2);
    if (sign2) sign2->destroy();
    sign2 = copyOnto(sign->child(0), spot);
    spot->show();
    sign2->setLocalScale(Vec3(2, 2, 2));
}

// Returns slots and boxes to their unsigned look, with `signcheck` cleared to match the boxes. It
// doesn't touch `signum`, so callers set that to 0 themselves.
void GreenPeace::blankSlots() {
    for (int slot = 0; slot < 3; ++slot) {
        signatureimage[slot]->color = white;
        signatureimage2[slot]->color = clear;
        frameOf(slot)->color = white;
    }
    for (const Ref<Node>& box : CheckBox) box->hide();
    signcheck = false;
    // Comes after the loop, which has just turned every frame white; slot 0 is the next to sign.
    frameOf(0)->color = paleYellow;
}

void GreenPeace::signcloseButton() {
    signum = 0;
    GreenpeaceAni->play("not");
    GreenPeaceButtonCanvas->node().child(0)->show();
    hide(pad2, pad1, siteTextcanvas, GreenPeaceSignatureCanvas);
    sheet()->sortingOrder = 0;
    pad2->child(2)->hide();
    campaincanvas->show();
    blankSlots();
    if (sign) sign->destroy();
    if (sign2) sign2->destroy();
}

void GreenPeace::greenclose() {
    GreenPeaceAudio->stop();
    campaincanvas->hide();
    restart(photoPage());
}

Routine GreenPeace::photoPage() {
    hide(GreenPeaceNextButton, greenPeaceOBJ, GreenPeaceButtonCanvas->node(), PolarBearOBJ, pad1, pad2, siteTextcanvas);
    GreenPeaceimagecanvas->show();
    co_await seconds(2);
    imagequestion->hide();
    show(imageexplain, GreenPeaceNextButton);
    co_await nextFrame();
}

void GreenPeace::PictureNext() { stack_.forward(); }

void GreenPeace::PictureBefore() { stack_.back(); }

void GreenPeace::imageclose() {
    // Stops a photo page still in its two-second pause, which would otherwise swap the question
    // for the explanation after this has put them back.
    stopAll();
    stack_.reset();
    GreenPeaceimagecanvas->hide();
    imagequestion->show();
    imageexplain->hide();
    show(GreenPeaceButtonCanvas->node(), GreenPeaceSignatureCanvas, pad2, siteTextcanvas);
}

void GreenPeace::greenpeacereset() {
    stopAll();
    stack_.reset();
    signum = 0;
    GreenpeaceAni->rebind();
    sheet()->sortingOrder = 0;
    // `stopAll` has cut off `cars` before it could remove its car, so the one on the road is
    // destroyed here.
    if (Car1) Car1->destroy();
    carmoving = false;
    GreenPeaceImage[0]->show();
    signtext->setText("그린피스가 진행하는 북극 살리기 캠페인 서명 운동에 동참해 볼까요?");
    joincanvas->child(0)->show();
    GreenPeaceButtonCanvas->node().child(0)->show();
    GreenPeaceButtonCanvas->node().child(1)->hide();
    pad2->child(2)->hide();
    campaincanvas->show();
    imagequestion->show();
    imageexplain->hide();
    blankSlots();
    womanbox->show();
    if (sign) sign->destroy();
    if (sign2) sign2->destroy();
    GreenpeaceAni->play("fisrt");
}

// The housing organisation

void Hatbitat::start() {
    // Gives each part an entry, which `PartClick333` requires before it will mark that part.
    for (int part = 0; part < Frame.size(); ++part) buildic[part] = false;
}

void Hatbitat::restart(Routine routine) {
    stopRoutine(last_);
    last_ = run(std::move(routine));
}

void Hatbitat::Hatbitatclick() {
    Homecanvas->show();
    restart(intro());
    logInfo("집 켜짐");
}

Routine Hatbitat::intro() {
    setView("building");
    hide(Frame);
    lookAt(houseSite);
    selectcanvas->hide();
    show(buildingqustioncanvas, buildingmiddle, buildingobj);
    for (int clip = 0; clip < 3; ++clip) co_await narrate(HatbitatAudio, Hatbitatclips[clip]);
    // Stored directly, since `restart` would stop the coroutine that is running this line.
    last_ = run(build());
}

Routine Hatbitat::build() {
    setView("tobuild");
    // Brings back the whole frame, including part 12, which finishing the house hides and
    // `buildingreset` leaves hidden.
    show(Frame);
    lookAt(houseFrame);
    hide(buildingqustioncanvas, buildingobj);
    buildingclickobj->show();
    buildingstart();
    co_await seconds(0.1f);
    buildingtext->hide();
    show(buildingcanvas, buildingcanvas->child(1));
    HatbitatAudio->playClip(Hatbitatclips[3]);
    co_await seconds(5.2f);
    buildingcanvas->hide();
}

// Switches the part's outline entry and, if its node carries one, the `Outline` component, so the
// two stay in step.
void Hatbitat::outline(int part, bool on) {
    frameoutlines[part]->setEnabled(on);
    if (const Ref<Outline> line = frameoutlines[part]->node().get<Outline>()) line->setEnabled(on);
}

// Makes part 0 the first one to build. Does nothing once the house is finished, until
// `buildingreset` clears `isbuild`.
void Hatbitat::buildingstart() {
    if (isbuild) return;
    buildingclickobj->show();
    outline(0, true);
    BuildingMaterial[0]->setEnabled(true);
    buildingobj->hide();
}

void Hatbitat::finishedView() { lookAt(finishedHouse); }

// Builds the current part and opens the next. With `PartIndex` at 4, finished part 4 appears, its
// placeholder and outline go, part 5 is enabled and outlined, and the index becomes 5. Part 12 is
// the last: it has no successor, so it shows the closing panel and camera view instead.
void Hatbitat::PartClick222() {
    const int part = PartIndex;
    if (!hasPart(part)) return;
    if (part < 12) {
        building[part]->show();
        BuildingMaterial[part]->node().hide();
        BuildingMaterial[part + 1]->setEnabled(true);
        frameoutlines[part]->node().hide();
        outline(part + 1, true);
        PartIndex = part + 1;
        return;
    }
    Frame[12]->hide();
    building[12]->show();
    hide(BuildingMaterial[12]->node(), frameoutlines[12]->node());
    buildingcanvas->show();
    buildingcanvas->child(1)->hide();
    buildingcanvas->child(0)->show();
    finishedView();
    isbuild = true;
    setView("complete");
}

// Marks the current part once and turns its outline red, without moving `PartIndex` on. A part
// already marked, or with no entry, is ignored.
void Hatbitat::PartClick333() {
    const int part = PartIndex;
    if (!hasPart(part) || !buildic.contains(part) || buildic[part]) return;
    buildic[part] = true;
    if (const Ref<Outline> line = frameoutlines[part]->node().get<Outline>()) line->color = Color(1, 0, 0, 1);
    for (const auto& [index, marked] : buildic) {
        logInfo("key : {0}  ,Value : {1}", index, marked ? "True" : "False");
    }
}

void Hatbitat::buildingclose() {
    hide(buildingobj, buildingclickobj, buildingcanvas->child(0), buildingmiddle);
    buildingimage->show();
    restart(photoPage());
}

Routine Hatbitat::photoPage() {
    nextbtn->hide();
    co_await seconds(2);
    imagequestion->hide();
    show(imageexplain, nextbtn);
}

// Unlike `PhotoStack`, this swaps images, hiding the old one. From 0 it shows image 1 and both
// buttons; the second test then reads the updated number and hides the next button if that was the
// last image.
void Hatbitat::buildingnextbtn() {
    if (currentnum != finalnum) {
        buildingimages[currentnum + 1]->show();
        buildingimages[currentnum]->hide();
        hatbitext->setText(explain[currentnum + 1]);
        ++currentnum;
        show(nextbtn, beforebtn);
    }
    if (currentnum == finalnum) {
        nextbtn->hide();
        beforebtn->show();
    }
}

// Mirrors the forward step: from 1 it returns to image 0, and the second test then hides the back
// button.
void Hatbitat::buildingbeforebtn() {
    if (currentnum != 0) {
        buildingimages[currentnum - 1]->show();
        buildingimages[currentnum]->hide();
        hatbitext->setText(explain[currentnum - 1]);
        --currentnum;
        show(nextbtn, beforebtn);
    }
    if (currentnum == 0) {
        nextbtn->show();
        beforebtn->hide();
    }
}

void Hatbitat::imageclose() {
    HatbitatAudio->stop();
    stopAllRoutines();
    finishedView();
    currentnum = 0;
    hatbitext->setText(explain[0]);
    buildingimage->hide();
    hide(buildingimages[1], buildingimages[2], buildingimages[3], nextbtn, beforebtn);
    buildingimages[0]->show();
    imagequestion->show();
    imageexplain->hide();
    buildingmiddle->show();
    // Showing the parent doesn't switch on children that were hidden one by one, so each is shown
    // as well.
    for (int child = 0; child < buildingmiddle->childCount(); ++child) buildingmiddle->child(child)->show();
    buildingcanvas->child(0)->show();
}

void Hatbitat::buildingreset() {
    PartIndex = 0;
    HatbitatAudio->stop();
    stopAllRoutines();
    currentnum = 0;
    isbuild = false;
    hatbitext->setText(explain[0]);
    hide(buildingimages[1], buildingimages[2], buildingimages[3]);
    buildingimages[0]->show();
    hide(buildingcanvas->child(0), buildingcanvas->child(1), nextbtn, beforebtn);
    imagequestion->show();
    imageexplain->hide();
    // Reverses what building changed: finished parts are hidden, while the placeholder and outline
    // nodes are shown again with their components disabled. `buildingstart` then enables part 0
    // alone.
    for (int part = 0; part < Frame.size(); ++part) {
        building[part]->hide();
        BuildingMaterial[part]->node().show();
        BuildingMaterial[part]->setEnabled(false);
        frameoutlines[part]->node().show();
        outline(part, false);
    }
}

}  // namespace vq::app::e162002024
