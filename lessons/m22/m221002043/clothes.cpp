/*
 * Runs a lesson that starts when a printed picture is detected and then leads through England,
 * Benin, Italy, Tunisia and Korea, with a small touch task in each. TrackingTarget opens the start
 * scene, and UIManager switches between the world map and the stage of the current country. Touch,
 * trigger and animation handlers carry out the tasks; finishing one sets that country's flag in
 * GameManager, which UIManager checks before it opens the next. Managers find each other through
 * Instance(), scene objects are fetched by name through registered(), and static events carry
 * resets and map flights to the handlers enabled at that moment.
 */
#include "lessons/m22/m221002043/clothes.h"

namespace vq::app::m221002043 {

namespace {

void effect(int n) { ETCSoundEffectManager::Instance()->PlayEffectSound(n); }
void narration(int n) { SoundManager::Instance()->PlayAudio(n); }

/// Keeps the first of its kind in the scene; a later one removes its own object.
template <class T>
void keepFirst(T& self) {
    // The lookup decides which instance stays, so the comparison is by identity. The whole node is
    // destroyed, and any other components on it go too. The caller's wake() still runs on to its
    // end after this.
    if (T::Instance() != Ref<T>(&self)) self.node().destroy();
}

/// The angle in degrees, 0 to 360, of the way from one point to another on the map.
float directionDegrees(Vec3 from, Vec3 to) {
    // atan2 gives -180 to 180 degrees, with 0 along the positive x axis. Negative results are
    // moved up by a full turn: a target straight below the start gives -90, returned as 270.
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / float(M_PI);
    return degrees < 0 ? degrees + 360 : degrees;
}

/// Turns a map rectangle about its z axis toward a point, as the map's pieces do.
void lookTarget(Node& node, Vec3 target) {
    // The node's own anchored position is the starting point, so the target must be given in
    // anchored coordinates as well, as anchored() returns them. Move the node first and turn it
    // afterwards, or the angle belongs to the old place.
    const Ref<UiRect> rect = node.get<UiRect>();
    const Vec2 at = rect->anchoredPosition();
    node.setLocalRotation(Quat::euler(0, 0, directionDegrees(Vec3(at.x, at.y, 0), target)));
}

Vec3 anchored(const Ref<UiRect>& rect) {
    const Vec2 at = rect->anchoredPosition();
    return Vec3(at.x, at.y, 0);
}

}  // namespace

Ref<Node> registered(const String& name) {
    // Gives an empty reference when there is no registry. Most callers use the result without
    // testing it, so the names they pass must be registered by the time they run.
    const Ref<ObjectManager> registry = ObjectManager::Instance();
    return registry ? registry->InstanceIDToObject(name) : Ref<Node>();
}

// Narration

Ref<SoundManager> SoundManager::Instance() { return findComponent<SoundManager>(Inactive::Include); }

void SoundManager::wake() {
    keepFirst(*this);
    if (!audiosource) audiosource = node().get<AudioSource>();
}

// Measures the clip set at this moment, so read it after the narration to wait for has been
// started. Without a clip it is 0 and a wait on it takes no time.
float SoundManager::clipLength() const { return audiosource->clip() ? audiosource->clip()->length() : 0; }

void SoundManager::PlayAudio(int i) {
    logInfo(">>> PlayAudio: {0}", i);
    // Ends a pair begun by PlayTwoAudio. Left running, its routine would wake later and replace
    // this clip with the second one of the pair.
    c.stop();
    PlayIEnumAudio(i);
}

void SoundManager::PlayFirstAudio() {
    c.stop();
    PlayAudio(0);
    clickHandBySound[0]->show();
}

void SoundManager::PlayTwoAudio(int a, int b) {
    c.stop();
    c = run(PlayAudioNext(a, b));
}

// Plays a, waits for its length, then plays b. Clip 5 is England's introduction (nation 0 plus 5,
// as UIManager counts), and its pointing hand shows only until England's task has been done once.
// The handle c stays on this routine so that PlayAudio can cut the sequence at any point.
Routine SoundManager::PlayAudioNext(int a, int b) {
    if (a == 5 && !GameManager::Instance()->isEngland) {
        clickHandBySound[1]->show();
    } else if (a == 0) {
        clickHandBySound[0]->show();
    }
    PlayIEnumAudio(a);
    co_await seconds(clipLength());
    PlayIEnumAudio(b);
    co_await seconds(clipLength());
}

void SoundManager::PlayIEnumAudio(int i) {
    audiosource->stop();
    // The index goes straight into the list, so every number used for a narration must have its
    // entry in narationNeffect. The source is stopped before the clip is exchanged.
    audiosource->setClip(narationNeffect[i]);
    audiosource->play();
}

// Effects

Ref<ETCSoundEffectManager> ETCSoundEffectManager::Instance() {
    return findComponent<ETCSoundEffectManager>(Inactive::Include);
}

void ETCSoundEffectManager::wake() { keepFirst(*this); }

void ETCSoundEffectManager::PlayEffectSound(int n) {
    // The volume is put back on each call because TouchCotton::InputProcess lowers it on this same
    // source after its picking sound. Without this line the effects that follow would stay quiet.
    EffectAudioSource->volume = 1;
    EffectAudioSource->stop();
    EffectAudioSource->setClip(AudioSource[n]);
    EffectAudioSource->play();
}

void ETCSoundEffectManager::PlayEffectSound2(int n, float delay) {
    // A second source keeps the delayed sound independent: PlayEffectSound stops only its own
    // source, so touches during the delay or the playback don't cut this one off. DovelNiddleCtrl
    // stops it when it is disabled.
    EffectAudioSource2->volume = 1;
    EffectAudioSource2->stop();
    EffectAudioSource2->setClip(AudioSource[n]);
    EffectAudioSource2->playDelayed(delay);
}

// Game manager

Event<>& GameManager::EnglandReset() {
    // The static inside the function makes one event for the whole program, created on first use.
    // It outlives the objects that listen, which is why listeners add themselves in onEnable and
    // take themselves off in onDisable. The other event accessors work the same way.
    static Event<> hook;
    return hook;
}
Event<>& GameManager::BerninReset() {
    static Event<> hook;
    return hook;
}
Event<>& GameManager::ItalyReset() {
    static Event<> hook;
    return hook;
}
Event<>& GameManager::TunuisiaReset() {
    static Event<> hook;
    return hook;
}
Event<>& GameManager::KoreaReset() {
    static Event<> hook;
    return hook;
}

Ref<GameManager> GameManager::Instance() { return findComponent<GameManager>(Inactive::Include); }

void GameManager::wake() { keepFirst(*this); }

void GameManager::start() {
    CommonUI->show();
    // The flags and the saved positions run parallel to dpDecoTr: entry i belongs to decoration i
    // in each list. The positions have to be recorded here, before any decoration has flown, since
    // ResetTunuisiaDpDeco puts the decorations back to them.
    isDecoAttached = List<bool>::filled(dpDecoTr.size(), false);
    dpDecoPos.clear();
    for (const Ref<Node>& deco : dpDecoTr) dpDecoPos.add(deco->position());
    for (const Ref<Node>& place : pantsDecoTr) place->hide();
}

void GameManager::onQuit() {
    logInfo("종료");
    Application::quit();
}

void GameManager::ResetEngland() {
    // The animator was switched on by RayCast::EnglandMission; with it off, the pants can be
    // turned by hand again. The two pocket flags are static and must be cleared here, or a single
    // touch after a restart would count as both pockets. isEngland is left as it is, so Benin
    // stays open.
    registered("PantsPivot")->get<Animator>()->setEnabled(false);
    registered("england_fx_pants")->hide();
    SoundManager::Instance()->clickHandBySound[1]->show();
    RayCast::isPocketFront = RayCast::isPocketBack = false;
    UIManager::Instance()->EngPolyPants->setLocalRotation(Quat());
    for (const Ref<Node>& pocket : InitPantsPocket) pocket->show();
    for (const Ref<Node>& pocket : AttachedPantsPocket) pocket->hide();
}

void GameManager::ENGAttachPantsPocket(int pocket) {
    // Pocket 0 is the back one and 1 the front one, as RayCast::TouchPhaseBegan passes them. Other
    // numbers change nothing. The loose pocket and the sewn-on one are separate objects, and the
    // swap shows one in place of the other.
    if (pocket != 0 && pocket != 1) return;
    InitPantsPocket[pocket]->hide();
    AttachedPantsPocket[pocket]->show();
}

// The animator sits on the parent of the pants, not on the pants themselves. ResetItly and
// ItlyDyPants both fetch it here, so moving B0Pants in the scene's tree breaks both.
Ref<Animator> GameManager::dyeingAnimator() const { return B0Pants->parent()->get<Animator>(); }

void GameManager::ResetItly() {
    registered("italy_fx_pants")->hide();
    registered("italy_label")->show();
    const Ref<Animator> animator = dyeingAnimator();
    animator->setEnabled(false);
    animator->node().parent()->show();
}

void GameManager::ItlyDyPants() {
    registered("italy_label")->hide();  // the hint to dye has been followed
    const Ref<Animator> animator = dyeingAnimator();
    animator->setEnabled(true);
    animator->rebind();
}

void GameManager::ResetTunuisiaDpDeco() {
    registered("tunisia_sewing_machine_label")->show();
    const Ref<Node> label = registered("tunisia_deco_label");
    logInfo("{0}", label->name());
    label->hide();
    // DecoNum is the static count by which DecoTriggerEvent picks the next decoration, so it has
    // to go back to 0 together with the flags and the positions. start() must have run before,
    // because it fills isDecoAttached and dpDecoPos.
    DecoTriggerEvent::DecoNum = 0;
    for (int i = 0; i < dpDecoTr.size(); ++i) {
        pantsDecoTr[i]->hide();
        isDecoAttached[i] = false;
        dpDecoTr[i]->hide();
        dpDecoTr[i]->setPosition(dpDecoPos[i]);
    }
}

void GameManager::PantsDecoTunisia(int n) {
    // The loose decoration is hidden until the needle sews it on; it shows for its flight.
    dpDecoTr[n]->show();
    if (const Ref<DovelDecoCtrl> owner = dpDecoTr[n]->get<DovelDecoCtrl>()) owner->run(DecoToPants(n));
    run(DecoToPants(n));
}

// Flies decoration n along a quadratic curve whose middle point lies 60 above the halfway point.
// At t = 0.5 the decoration is 30 above the straight line, since the middle point counts for half
// there. Reaching t = 1 doesn't end the loop; the decoration then rests at its goal until
// DecoTriggerEvent sets isDecoAttached[n]. Start, middle, goal and speed are members, so they
// describe one flight at a time.
Routine GameManager::DecoToPants(int n) {
    speed = 0;
    initPos = dpDecoTr[n]->position();
    arrivePos = pantsDecoTr[n]->position();
    midPos = (initPos + arrivePos) * 0.5f + Vec3(0, 60, 0);
    while (!isDecoAttached[n]) {
        speed += Time::delta();
        const float t = std::clamp(speed, 0.0f, 1.0f);
        dpDecoTr[n]->setPosition(lerp(lerp(initPos, midPos, t), lerp(midPos, arrivePos, t), t));
        co_await nextFrame();
    }
}

void GameManager::StopIndicators() {
    InitBlinkingIndicator.stop();
    BlinkingIndicator.stop();
}

void GameManager::InitIndicator() {
    StopIndicators();
    InitBlinkingIndicator = run(IndicatorBlink(0));
}

void GameManager::ResetIndicator() {
    // Stopping a blink can leave its indicator in the visible half of the cycle. All of them are
    // therefore hidden after the stop, not before.
    StopIndicators();
    for (const Ref<Node>& each : Indicator) each->hide();
}

Routine GameManager::IndicatorBlink(int k) {
    for (const Ref<Node>& each : Indicator) each->hide();
    // The loop has no end of its own and runs until its handle is stopped. One cycle is half a
    // second shown and half a second hidden, counted in real seconds.
    while (true) {
        Indicator[k]->show();
        co_await realSeconds(0.5f);
        Indicator[k]->hide();
        co_await realSeconds(0.5f);
    }
}

void GameManager::AnimCtrl(Ref<Animator> animator, bool, int part) {
    // A new call replaces a wait that is still running, so only the latest animation's end is
    // acted on.
    IndicatorCoroutine.stop();
    IndicatorCoroutine = run(AnimationEnd(animator, part));
}

Routine GameManager::AnimationEnd(Ref<Animator> animator, int part) {
    co_await seconds(animator->state(0).length);
    // Animators on nodes of other names are waited for and then ignored. For the needle, parts 0
    // to 3 move the blinking on to the next indicator, so part 2 lights indicator 3; from part 4
    // on the blinking just stops.
    if (animator->node().name() != "Needle_New") co_return;
    BlinkingIndicator.stop();
    if (part <= 3) {
        BlinkingIndicator = run(IndicatorBlink(part + 1));
        narration(13);
    }
}

// World map

TripRoute::TripRoute(bool move, Ref<Node> s_tr, Ref<Node> e_tr, Vec2 mappos, Vec2 map_s, int img_s)
    : needMove(move),
      startPos(anchored(s_tr->get<UiRect>())),
      endPos(anchored(e_tr->get<UiRect>())),
      mapPosition(mappos),
      mapScale(map_s),
      Image_Index(img_s) {}

void DovelAirplaneCtrl::MovePlane(Vec3 start, Vec3 end) {
    startPos = Vec2(start.x, start.y);
    endPos = Vec2(end.x, end.y);
    // The plane must be set on its start before the tween is built, because the tween takes its
    // first point from this position.
    tempPlane->setAnchoredPosition(startPos);
    TweenObjectToPostion(end, 2);
}

void DovelAirplaneCtrl::TweenObjectToPostion(Vec3 target, float time) {
    lookTarget(node(), target);
    tween::value(*this, anchored(tempPlane), target, time, [this](Vec3 point) { OnUpdateTween(point); })
        .ease(Ease::Linear)
        .onComplete({this, &DovelAirplaneCtrl::OnCompleteTween});
    // SetScale uses half the time it is given. For a flight of 2 seconds the plane grows to 3
    // during the first second; SetScaleDown waits out that second and then shrinks it to 1 during
    // the other. The full time is passed on there because SetScale halves it again.
    SetScale(Vec3(3, 3, 0), time);
    run(SetScaleDown(Vec3(1, 1, 1), time));
}

void DovelAirplaneCtrl::SetScale(Vec3 size, float time) {
    tween::value(*this, node().localScale(), size, time / 2, [this](Vec3 scale) {
        OnUpdateScale(scale);
    }).ease(Ease::Linear);
}

Routine DovelAirplaneCtrl::SetScaleDown(Vec3 size, float time) {
    co_await seconds(time / 2);
    SetScale(size, time);
}

void DovelArrowGridCtrl::SetData(Vec3 start, Vec3 target) {
    startPos = start;
    targetPos = target;
    rectTr->setAnchoredPosition(Vec2(start.x, start.y));
    lookTarget(node(), target);
    distance = vq::distance(target, start);
    // Cuts the distance to whole arrow widths and takes two off. With a width of 50, a distance of
    // 420 gives 8 - 2 = 6 arrows. Below three widths the result is 0 or less and no arrow shows; a
    // result above the list's size shows all of them. size_Width must not be 0.
    const int shown = int(distance / float(size_Width)) - 2;
    for (int i = 0; i < arrows.size(); ++i) arrows[i]->setActive(i < shown);
}

Ref<DovelDirectionArrow> DovelDirectionArrow::Get() { return findComponent<DovelDirectionArrow>(); }

void DovelDirectionArrow::wake() { newAngle = Vec3(180, 0, 0); }

float DovelDirectionArrow::GetDegree(Vec3 from, Vec3 to) {
    float degrees = std::atan2(to.y - from.y, std::abs(to.x) - from.x) * 180 / float(M_PI);
    return degrees < 0 ? degrees + 360 : degrees;
}

void DovelDirectionArrow::update() {
    // Without a target the arrow is hidden and nothing is computed. Without a main camera it stays
    // visible at its last angle, because that test comes after show().
    if (!TargetObject) {
        Arrow->hide();
        return;
    }
    Arrow->show();
    const Ref<Camera> view = Camera::main();
    if (!view) return;
    mp = view->worldToScreen(node().position());
    const auto corners = TargetObject->worldCorners();
    tp_temp = (corners[0] + corners[2]) * 0.5f;
    tp = view->worldToScreen(tp_temp);
    tp.y = float(Screen::height()) - tp.y;
    if (is3D) {
        node().lookAt(TargetObject->node().position());
    } else {
        newAngle = Vec3(180, 0, GetDegree(mp, tp));
        node().setLocalRotation(Quat::euler(newAngle));
    }
}

void Curve::start() {
    const Vec3 from = planeTR->node().position(), to = redcube->node().position();
    // Both ends are flattened to z = 0, as is each position in IPlaneMoving. The loop there ends
    // on equality with target, which a differing z would prevent.
    plane = Vec3(from.x, from.y, 0);
    target = Vec3(to.x, to.y, 0);
    mid = (plane + target) * 0.5f + Vec3(0, 600, 0);
}

void Curve::update() {
    if (Input::keyDown(Key::A)) run(IPlaneMoving());
}

Routine Curve::IPlaneMoving() {
    while (planeTR->node().position() != target) {
        Speed += Time::delta() * 0.3f;
        const float t = std::clamp(Speed, 0.0f, 1.0f);
        Vec3 at = lerp(lerp(plane, mid, t), lerp(mid, target, t), t);
        at.z = 0;
        newPos = Vec2(at.x, at.y);
        planeTR->node().setPosition(at);
        co_await seconds(0.01f);
    }
}

Event<int>& DovelWorldMapManager::MovePlaneInMap() {
    static Event<int> hook;
    return hook;
}

Event<int>& DovelWorldMapManager::MoveWorldArround() {
    static Event<int> hook;
    return hook;
}

Ref<UiRect> DovelWorldMapManager::position(COUNTRY_TYPE country) const {
    switch (country) {
        case COUNTRY_TYPE::ENGLAND: return Pos_England;
        case COUNTRY_TYPE::BENIN: return Pos_Benin;
        case COUNTRY_TYPE::ITALY: return Pos_Italy;
        case COUNTRY_TYPE::TUNISIA: return Pos_Tunisi;
        case COUNTRY_TYPE::KOREA: return Pos_Korea;
    }
    return Pos_England;
}

const List<Shared<Texture>>& DovelWorldMapManager::pictures(int country) const {
    switch (country) {
        case 1: return sprite_benin;
        case 2: return sprite_italy;
        case 3: return sprite_tunisi;
        case 4: return sprite_korea;
        default: return sprite_england;
    }
}

TripRoute DovelWorldMapManager::legOf(bool move, COUNTRY_TYPE from, COUNTRY_TYPE to, int picture) const {
    return TripRoute(move, &position(from)->node(), &position(to)->node(), Vec2(331, -141), Vec2(1.4f, 1.4f), picture);
}

void DovelWorldMapManager::InitData() {
    using C = COUNTRY_TYPE;
    // The index of a leg is the nation number that UIManager raises, 0 to 4. England's entry stays
    // put and only selects its picture. Korea's leg starts from England, not from Tunisia.
    routes.clear();
    routes.add(legOf(false, C::ENGLAND, C::ENGLAND, 0));
    routes.add(legOf(true, C::ENGLAND, C::BENIN, 1));
    routes.add(legOf(true, C::BENIN, C::ITALY, 2));
    routes.add(legOf(true, C::ITALY, C::TUNISIA, 3));
    routes.add(legOf(true, C::ENGLAND, C::KOREA, 4));
}

void DovelWorldMapManager::start() {
    InitData();
    airplane->node().hide();
}

void DovelWorldMapManager::onEnable() {
    MovePlaneInMap().add({this, &DovelWorldMapManager::MoveAirplane});
    MoveWorldArround().add({this, &DovelWorldMapManager::EpilogueMoveAirPlane});
}

void DovelWorldMapManager::onDisable() {
    MovePlaneInMap().remove({this, &DovelWorldMapManager::MoveAirplane});
    MoveWorldArround().remove({this, &DovelWorldMapManager::EpilogueMoveAirPlane});
    Canavs_Pic_Large->hide();
}

void DovelWorldMapManager::update() {
    // A developer's key: the routes one after another, and nothing once they are all flown.
    if (Input::keyDown(Key::T) && routeIndex < routes.size()) {
        MoveAirplane(routeIndex);
        ++routeIndex;
    }
}

// Common opening of lesson legs and epilogue legs. All flags go down first and then those from 0
// to flagsUpTo come up, so going back to an earlier country also removes the later flags: 2 shows
// flags 0, 1 and 2. Stopping PlaneMove drops a leg that was requested but hasn't begun.
void DovelWorldMapManager::prepareLeg(int flagsUpTo) {
    airplane->node().show();
    Pic_Large_bg->hide();
    pic_large->node().hide();
    for (const Ref<Node>& flag : Nation_Flag) flag->hide();
    for (int i = 0; i <= flagsUpTo && i < Nation_Flag.size(); ++i) Nation_Flag[i]->show();
    PlaneMove.stop();
}

void DovelWorldMapManager::MoveAirplane(int n) {
    prepareLeg(n);
    PlaneMove = run(PlayRoute(n));
}

// Starts the whole closing tour and ignores its number, which is there only to fit the event.
// EpilogueMoveAirplane below, spelled with a small p, flies a single leg of that tour.
void DovelWorldMapManager::EpilogueMoveAirPlane(int) {
    Epilogue.stop();
    Epilogue = run(EpilogueEnum());
}

void DovelWorldMapManager::EpilogueMoveAirplane(int NationIndex, int PlayIndex) {
    prepareLeg(NationIndex);
    PlaneMove = run(EpiloguePlayRoute(PlayIndex));
}

Routine DovelWorldMapManager::flyLeg(TripRoute leg) {
    if (leg.needMove) {
        arrowGrid->node().show();
        airplane->node().show();
        arrowGrid->SetData(leg.startPos, leg.endPos);
        airplane->MovePlane(leg.startPos, leg.endPos);
    } else {
        arrowGrid->node().hide();
        airplane->node().hide();
    }
    currentPicIndex = leg.Image_Index;
    for (int i = 0; i < pic_small.size(); ++i) pic_small[i]->setActive(i == currentPicIndex);
    // The routine ends as soon as the flight has been launched; the tweens carry on by themselves.
    // Callers that want to see the plane arrive have to wait on their own, as EpilogueEnum does.
    co_return;
}

Routine DovelWorldMapManager::PlayRoute(int index) {
    // start() fills routes, and UIManager raises the flight right after showing the map. The
    // frame's wait gives start() its turn before routes is read, and flyLeg then sets the plane's
    // visibility after start() has hidden it.
    co_await nextFrame();
    co_await flyLeg(routes[index]);
}

Routine DovelWorldMapManager::EpiloguePlayRoute(int index) {
    co_await nextFrame();
    co_await flyLeg(epilogueRoutes[index]);
}

Routine DovelWorldMapManager::EpilogueEnum() {
    using C = COUNTRY_TYPE;
    epilogueRoutes.clear();
    epilogueRoutes.add(legOf(false, C::ENGLAND, C::ENGLAND, 0));
    epilogueRoutes.add(legOf(true, C::ENGLAND, C::BENIN, 1));
    epilogueRoutes.add(legOf(true, C::BENIN, C::ITALY, 2));
    epilogueRoutes.add(legOf(true, C::ITALY, C::TUNISIA, 3));
    epilogueRoutes.add(legOf(true, C::TUNISIA, C::ENGLAND, 0));
    epilogueRoutes.add(legOf(true, C::ENGLAND, C::KOREA, 4));
    // Each pair holds the last flag to show and the index into epilogueRoutes. They differ from
    // {3, 4} on, because the flight home from Tunisia to England adds a leg but no flag. Each step
    // lasts 3 seconds, a second longer than the flight, so the six take about 18 seconds before
    // Close is raised.
    const int steps[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 5}};
    for (const auto& [nation, play] : steps) {
        EpilogueMoveAirplane(nation, play);
        if (play == 5) registered("spread_effect")->show();
        co_await seconds(3);
    }
    DovelCommonAssetCtrl::Close().raise();
}

void DovelWorldMapManager::OnClick_ShowPicture() {
    if (!Pic_Large_bg->active()) effect(0);
    Canavs_Pic_Large->show();
    Pic_Large_bg->show();
    // currentPicIndex was set by the last leg flown, so the large view opens the set of the
    // country now on the map. The cast matters: it selects the overload that loads a set, while a
    // plain int would select a single picture within the set.
    SetLargeImage(COUNTRY_TYPE(currentPicIndex));
    pic_large->node().show();
    pic_small[currentPicIndex]->hide();
}

void DovelWorldMapManager::SetLargeImage(COUNTRY_TYPE country) {
    currentPicNum = 0;
    const int set = int(country);
    if (set < 0 || set > 4) return;
    const List<Shared<Texture>>& list = pictures(set);
    // An empty set leaves the former sprite in place, and picCount becomes 0. The buttons are then
    // hidden, which keeps OnClick_Pic_Prev from arriving at index -1.
    if (!list.empty()) pic_large->setSprite(list[0]);
    picCount = list.size();
    // A set of one picture has nothing to turn to; a larger one after it shows the buttons again.
    NextPictureButton->setActive(picCount > 1);
    PrevPictureButton->setActive(picCount > 1);
}

void DovelWorldMapManager::SetLargeImage(int picture) { pic_large->setSprite(pictures(currentPicIndex)[picture]); }

void DovelWorldMapManager::OnClick_Pic_Next() {
    // Turns in a ring: with three pictures, next after 2 is 0, and OnClick_Pic_Prev goes from 0 to
    // 2.
    currentPicNum = currentPicNum + 1 >= picCount ? 0 : currentPicNum + 1;
    SetLargeImage(currentPicNum);
}

void DovelWorldMapManager::OnClick_Pic_Prev() {
    currentPicNum = currentPicNum - 1 < 0 ? picCount - 1 : currentPicNum - 1;
    SetLargeImage(currentPicNum);
}

void DovelWorldMapManager::OnClick_ClosePicture() {
    effect(0);
    Pic_Large_bg->hide();
    pic_large->node().hide();
    pic_small[currentPicIndex]->show();
}

void arrowTest::update() {
    if (Input::keyDown(Key::A)) run(IArrowFollow());
}

Routine arrowTest::IArrowFollow() {
    initTR = init->get<UiRect>();
    targetTR = target->get<UiRect>();
    const float d = distance(anchored(targetTR), anchored(initTR));
    logInfo("{0}", d);
    // Whole-number division: a distance of 670 gives 4 arrows. They are 150 apart in x, with y
    // taken from the line through both points. From (0, 0) to (600, 300), where anchored and world
    // coordinates agree, they land at (0, 0), (150, 75), (300, 150) and (450, 225), one every half
    // second.
    const int n = int(d) / 150;
    logInfo("{0}", n);
    List<Vec3> positions = List<Vec3>::filled(n);
    const Vec3 from = init->position(), to = target->position();
    // A trail straight up or down has no slope to follow.
    if (to.x == from.x) {
        logWarning("the two points share x: no trail");
        co_return;
    }
    const float a = (to.y - from.y) / (to.x - from.x);
    const float b = to.y - a * to.x;
    float x = from.x;
    const Quat q = Quat::fromTo(from.normalized(), to.normalized());
    for (int i = 0; i < n; ++i) {
        positions[i] = Vec3(x, a * x + b, 0);
        x += to.x > from.x ? 150 : -150;
        logInfo("{0}", positions[i]);
        arrowTranz->clone(positions[i], q, canvas);
        arrowTranz->lookAt(to);
        co_await seconds(0.5f);
    }
}

// Touches on the scene

void RayCast::onEnable() {
    // Three countries share one handler, so resetting Benin, Tunisia or Korea restores the models
    // of all three. The list in onDisable has to match this one.
    for (Event<>* hook : {&GameManager::BerninReset(), &GameManager::TunuisiaReset(), &GameManager::KoreaReset()}) {
        hook->add({this, &RayCast::returnSizeNRot});
    }
}

void RayCast::onDisable() {
    for (Event<>* hook : {&GameManager::BerninReset(), &GameManager::TunuisiaReset(), &GameManager::KoreaReset()}) {
        hook->remove({this, &RayCast::returnSizeNRot});
    }
}

void RayCast::update() {
    if (Input::touchCount() >= 1) {
        touch = Input::touch(0);
        const Ref<Camera> view = Camera::main();
        touchPosVector3 = Vec3(touch.position.x, touch.position.y, 3.03f);
        ray = view->screenRay(touch.position);
        hit = Physics::raycast(ray);
        if (hit) {
            target = hit.node;
            touchPos = view->screenToWorld(Vec3(touch.position.x, touch.position.y, target->position().z));
            Name = target->name();
            Tag = target->tag();
            // Only the first finger's beginning and movement act on the object under it; other
            // phases merely refresh the stored target, name and point. The ray is cast anew each
            // frame, so a drag acts on whatever lies under the finger at that moment.
            if (touch.phase == TouchPhase::Began && Input::touchCount() > 0) {
                TouchPhaseBegan(target);
            } else if (touch.phase == TouchPhase::Moved) {
                TouchPhaseMoved(Name, touchPos, Vec3(touch.delta.x, touch.delta.y, 0));
            }
        }
    }
    if (Input::touchCount() == 2) twoFingers();
    // Kept until the next frame, where twoFingers compares the new distance with it: wider means
    // enlarge, narrower means shrink. Moving this line ahead of twoFingers would make it compare
    // with an older value.
    initTouchDist = lastTouchDIst;
}

void RayCast::twoFingers() {
    lastTouchDIst = distance(Input::touch(0).position, Input::touch(1).position);
    const Vec3 step(0.05f, 0.05f, 0.05f);
    const auto shown = [](const Ref<Node>& model) { return model && model->activeInHierarchy(); };
    const Ref<Node> models[] = {BerninStuff, PantsPivotTunisiaPants, PantsPivotKorea};
    if (lastTouchDIst > initTouchDist) {
        maxSize = Vec3(1.3f, 1.3f, 1.3f);
        minSize = Vec3(0.5f, 0.5f, 0.5f);
        // The limits are in the order of models. Benin's scene may grow to 1, and the two pairs of
        // pants to 1.3; further down, Korea's pants stop at 1 while the others go to 0.5. The test
        // comes before the step of 0.05, so Benin's scene needs about 10 frames from 0.5 to 1.
        // Index 1, Tunisia's pants, responds only once sewing has set isCanMove.
        const float upper[] = {1, maxSize.x, maxSize.x};
        for (int i = 0; i < 3; ++i) {
            if (!shown(models[i]) || (i == 1 && !GameManager::isCanMove)) continue;
            if (models[i]->localScale().x < upper[i]) models[i]->setLocalScale(models[i]->localScale() + step);
        }
    } else if (lastTouchDIst < initTouchDist) {
        const float lower[] = {minSize.x, minSize.x, 1};
        for (int i = 0; i < 3; ++i) {
            if (!shown(models[i]) || (i == 1 && !GameManager::isCanMove)) continue;
            if (models[i]->localScale().x > lower[i]) models[i]->setLocalScale(models[i]->localScale() - step);
        }
    }
}

void RayCast::TouchPhaseBegan(Ref<Node> hitObject) {
    // Compares the node itself with the registered one, so a second object with the same name
    // doesn't count.
    const auto is = [&](const char* name) { return hitObject == registered(name); };
    if (is("DpBackPocket")) {
        GameManager::Instance()->ENGAttachPantsPocket(0);
        effect(1);
        // The flag has to be set before EngMission, which starts the closing part on the touch
        // that makes both flags true.
        isPocketBack = true;
        EngMission();
    } else if (is("DpFrontPocket")) {
        GameManager::Instance()->ENGAttachPantsPocket(1);
        effect(1);
        isPocketFront = true;
        EngMission();
    } else if (is("Courier_Box")) {
        UIManager::Instance()->KROpenBox();
    } else if (is("SewingMachine")) {
        DovelNiddleCtrl::NiddleSewingMachine().raise();
    } else if (is("DyeWater")) {
        GameManager::Instance()->ItlyDyPants();
        effect(1);
    }
}

void RayCast::TouchPhaseMoved(const String& name, Vec3 worldPoint, Vec3 movement) {
    if (name == "Cube") {
        target->setPosition(moveTowards(target->position(), worldPoint, 1000 * Time::delta()));
    } else if (name == "PantsPivot") {
        const Ref<Node> sparkle = registered("england_fx_pants");
        if (sparkle->active()) sparkle->hide();
        const Ref<Animator> animator = registered("PantsPivot")->get<Animator>();
        // An animator that is running would write its own rotation over the finger's, so it is
        // switched off before the pants are turned.
        if (animator->enabled()) animator->setEnabled(false);
        target->rotate(Vec3(0, 0, -movement.x));
    } else if (name == "TunuisiaPants") {
        if (GameManager::isCanMove) target->rotate(Vec3(0, -movement.x, 0));
    }
}

void RayCast::EngMission() {
    if (!isPocketFront && !isPocketBack) return;
    // The first pocket already takes the pointing hand away. The mission needs both, in either
    // order.
    SoundManager::Instance()->clickHandBySound[1]->hide();
    if (isPocketFront && isPocketBack) run(EnglandMission());
}

Routine RayCast::EnglandMission() {
    registered("PantsPivot")->get<Animator>()->setEnabled(true);
    registered("england_fx_pants")->show();
    narration(17);
    // The length is read after narration(17) has set its clip, so the wait fits that clip. Only
    // afterwards does isEngland open Benin's button and NaviBlink point to it. The missions of
    // Benin and Tunisia keep the same order.
    co_await seconds(SoundManager::Instance()->clipLength());
    narration(3);
    GameManager::Instance()->isEngland = true;
    UIManager::Instance()->NaviBlink(UIManager::Instance()->NationStageState);
}

void RayCast::returnSizeNRot() {
    BerninStuff->setLocalScale(Vec3(0.5f, 0.5f, 0.5f));
    PantsPivotTunisiaPants->setLocalScale(Vec3(1, 1, 1));
    PantsPivotTunisiaPants->setLocalRotation(Quat::euler(UIManager::Instance()->TunisiaFront, 90, 90));
    PantsPivotKorea->setLocalScale(Vec3(1, 1, 1));
    PantsPivotKorea->setLocalRotation(Quat::euler(90, 0, 0));
}

Ref<Node> RayCast::PhysicsRaycast(Vec2 screenPoint) {
    const RayHit found = Physics::raycast(Camera::main()->screenRay(screenPoint));
    return found ? found.node : Ref<Node>();
}

// Sewing

Event<>& DovelNiddleCtrl::NiddleSewing() {
    static Event<> hook;
    return hook;
}

Event<>& DovelNiddleCtrl::NiddleSewingMachine() {
    static Event<> hook;
    return hook;
}

void DovelNiddleCtrl::start() {
    for (const Ref<Node>& each : needle) each->hide();
    for (const Ref<Node>& each : thread) each->hide();
    for (const Ref<Collider>& each : part) each->setEnabled(false);
    // Only one part can be touched at a time. Sewing switches the current collider off and the
    // next one on, which fixes the order of the stitches.
    part[0]->setEnabled(true);
}

void DovelNiddleCtrl::onEnable() {
    NiddleSewing().add({this, &DovelNiddleCtrl::Sewing});
    NiddleSewingMachine().add({this, &DovelNiddleCtrl::SewingMachine});
    GameManager::TunuisiaReset().add({this, &DovelNiddleCtrl::ResetTunuisia});
}

void DovelNiddleCtrl::onDisable() {
    NiddleSewing().remove({this, &DovelNiddleCtrl::Sewing});
    NiddleSewingMachine().remove({this, &DovelNiddleCtrl::SewingMachine});
    GameManager::TunuisiaReset().remove({this, &DovelNiddleCtrl::ResetTunuisia});
    // The sound manager may already be gone when this object is disabled, for instance while the
    // scene closes, so it is tested first.
    if (const Ref<ETCSoundEffectManager> sounds = ETCSoundEffectManager::Instance()) sounds->StopEffectSound2();
}

void DovelNiddleCtrl::SewingMachine() {
    // The enabled animator doubles as the sign that the machine is running. Further touches
    // neither restart it nor repeat the sounds until ResetTunuisia switches it off; they only
    // clear the indicators.
    if (!sewingMachine->enabled()) {
        effect(0);
        ETCSoundEffectManager::Instance()->PlayEffectSound2(7, 1);
        sewingMachine->setEnabled(true);
        sewingMachine->rebind();
    }
    GameManager::Instance()->ResetIndicator();
}

void DovelNiddleCtrl::Sewing() {
    effect(3);
    if (needlePart < part.size()) part[needlePart]->setEnabled(false);
    if (needlePart >= part.size()) return;
    // Has to be tested before needlePart moves on. With five needles the closing mission starts at
    // index 4, together with the launch of the fifth decoration. Calls after the last part play
    // the sound and do nothing else.
    if (needlePart == needle.size() - 1) run(TunuisiaMission());
    GameManager::Instance()->PantsDecoTunisia(needlePart);
    ++needlePart;
    if (needlePart < part.size()) part[needlePart]->setEnabled(true);
}

Routine DovelNiddleCtrl::TunuisiaMission() {
    for (const Ref<Node>& each : FrontBackButtons) each->show();
    // Leaves time for the last decoration, whose curve is complete within about a second, before
    // the narration begins.
    co_await seconds(1.2f);
    narration(19);
    co_await seconds(SoundManager::Instance()->clipLength());
    narration(3);
    GameManager::Instance()->isTunusia = true;
    GameManager::isCanMove = true;
    UIManager::Instance()->NaviBlink(UIManager::Instance()->NationStageState);
}

void DovelNiddleCtrl::ResetTunuisia() {
    logInfo(">>>>> ResetTunuisia");
    const Ref<GameManager> game = GameManager::Instance();
    game->StopIndicators();
    GameManager::isCanMove = false;
    for (const Ref<Node>& each : FrontBackButtons) each->hide();
    for (const Ref<Node>& each : game->Indicator) each->hide();
    // The indicators are stopped and hidden first so that the blinking starts afresh at indicator
    // 0. Below, the machine's animator is switched off, which lets SewingMachine start it again.
    game->InitIndicator();
    needlePart = 0;
    part[0]->setEnabled(true);
    Label->hide();
    sewingMachine->node().show();
    sewingMachine->setEnabled(false);
}

void SewingAnimationHandler::OnNeedlePart6Event() {
    registered("tunisia_sewing_machine_label")->hide();
    registered("tunisia_deco_label")->show();
    logInfo("__AAA OnNeedlePart6Event");
    // One raise sews one part: DovelNiddleCtrl::Sewing launches one decoration and moves on to the
    // next.
    DovelNiddleCtrl::NiddleSewing().raise();
}

// Decorations

void DecoTriggerEvent::onTriggerEnter(Ref<Collider> other) {
    const Ref<Node> entering = &other->node();
    if (entering != registered("Tunisia_BO_Sin1_Incompletion") && entering->tag() != "DECO") return;
    logInfo("{0} {1}", node().name(), entering->name());
    const Ref<GameManager> game = GameManager::Instance();
    if (DecoNum >= game->dpDecoTr.size()) return;
    // The decoration is chosen by the running count, not by the object that entered, so arrivals
    // must come in the order in which Sewing launches them. Setting the flag ends the loop in
    // GameManager::DecoToPants; the sewn copy on the pants then takes the place of the flying one.
    // The fifth arrival, count 4, also turns the pants to their back.
    game->isDecoAttached[DecoNum] = true;
    game->pantsDecoTr[DecoNum]->show();
    game->dpDecoTr[DecoNum]->hide();
    if (DecoNum == 4) UIManager::Instance()->TunMuteTunBack();
    ++DecoNum;
}

void DovelPantsCtrl::onTriggerEnter(Ref<Collider> other) {
    const Ref<Node> entering = &other->node();
    if (entering->tag() != "DECO") return;
    logInfo("{0} {1}", node().name(), entering->name());
    // The place on the pants is found by the name of the loose piece, so both must be named alike.
    // A name without a match shows nothing, yet the loose piece is hidden all the same.
    DovelDecoManager::Get()->ShowPantsDeco(entering->name());
    entering->hide();
}

Ref<DovelDecoManager> DovelDecoManager::Get() { return findComponent<DovelDecoManager>(Inactive::Include); }

void DovelDecoManager::start() {}

void DovelDecoManager::ShowPantsDeco(const String& name) {
    for (const Ref<Node>& place : decoList_Pants) {
        if (place->name() == name) place->show();
    }
}

void DovelDecoManager::Submit() {
    // The pants are turned to the front before they are cloned, since the copy takes over the
    // state they are in at that moment.
    ShowFront();
    const Ref<Node> copy = Pants->clone(Pants->parent());
    copy->setPosition(CopyPos->position());
    copy->setLocalRotation(Quat::euler(-90, 180, 0));
    copy->setLocalScale(Pants->localScale());
    Canvas_Sub->hide();
}

void DovelDecoManager::DragObject(RayHit rayHit) {
    const Vec3 toHit = rayHit.point - rayHit.node->position();
    // The limit equals the length of a step, so an object this close stays put and doesn't jump
    // back and forth across the point.
    if (toHit.length() <= 0.1f) return;
    rayHit.node->translate(toHit.normalized() * 0.1f, Space::Own);
}

void DovelDecoCtrl::MoveTo(Ref<Node> to) {
    target = to;
    isMove = true;
}

void DovelDecoCtrl::update() {
    if (!isMove || !target) return;
    node().setPosition(moveTowards(node().position(), target->position(), 1.5f * Time::delta()));
}

void DovelDecoCtrl::CheckPosition(Vec3 point) {
    logInfo("CheckPosition : {0}", point);
    node().setPosition(point);
    if (const RayHit below = Physics::raycast(Ray(point, -node().up()))) {
        node().setPosition(below.node->position() + point);
    }
}

Vec3 DovelDecoCtrl::GetMouseRayPosition() {
    const RayHit found = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    // A miss gives the zero vector, which a caller can't tell from a hit on an object standing at
    // the origin.
    return found ? found.node->position() : Vec3();
}

// Dyeing

void BtnColorChange::start() {
    mDyeWater = node().get<Renderer>()->material();
    mIncompletion = incompletion->get<Renderer>()->material();
    mDyeWater->setColor(Color(0, 0, 0, 1));
}

void BtnColorChange::SetColor(String colour) {
    waterColor = colour;
    narration(4);
    // Adds channel by channel without limiting the sum, so Red becomes (2, 0, 0, 1.1). ColorChange
    // counts on these raised values when it applies its offsets. An unknown colour name leaves the
    // water as it was, though the narration plays.
    const auto add = [](Color a, Color b) { return Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a); };
    if (colour == "Red") {
        mDyeWater->setColor(add(Color(1, 0, 0, 1), Color(1, 0, 0, 0.1f)));
    } else if (colour == "Yellow") {
        mDyeWater->setColor(add(Color(1, 0.92156863f, 0.015686275f, 1), Color(0.8f, 0.5f, 0, 0.2f)));
    } else if (colour == "Green") {
        mDyeWater->setColor(add(Color(0, 1, 0, 1), Color(0, 1, 0, 0.1f)));
    } else if (colour == "Blue") {
        mDyeWater->setColor(add(Color(0, 0, 1, 1), Color(0, 0, 1, 0.1f)));
    } else if (colour == "Black") {
        mDyeWater->setColor(Color(0, 0, 0, 1));
    }
}

void BtnColorChange::ColorChange() {
    Color offset;
    if (waterColor == "Red" || waterColor == "Green" || waterColor == "Blue") {
        // Takes the water's raised values down again for the cloth. Where the material keeps
        // values as given, Red water (2, 0, 0, 1.1) yields (1, -1, -1, 2.1), leaving red alone
        // above zero. Yellow has its own red offset, 1.8 - 1.1 = 0.7, and Black is lifted to a
        // dark grey of 0.3. Before a colour has been chosen the method returns and the cloth keeps
        // its own.
        offset = Color(-1, -1, -1, 1);
    } else if (waterColor == "Yellow") {
        offset = Color(-1.1f, -1, -1, 1);
    } else if (waterColor == "Black") {
        offset = Color(0.3f, 0.3f, 0.3f, 1);
    } else {
        return;
    }
    const Color water = mDyeWater->color();
    mIncompletion->setColor(Color(water.r + offset.r, water.g + offset.g, water.b + offset.b, water.a + offset.a));
    PantsColorAllChange();
}

void BtnColorChange::PantsColorAllChange() {
    for (const Ref<Renderer>& each : changedPantsMaterial) each->material()->setColor(mIncompletion->color());
}

void BtnColorChange::onTriggerEnter(Ref<Collider> other) {
    if (&other->node() != registered("DyeWater")) return;
    ColorChange();
    const Ref<GameManager> game = GameManager::Instance();
    if (!game->isItaly) {
        run(ItalyMission());
        // Set at once, not at the end of the mission as in the other countries, so that dipping
        // again during the narration only dyes and doesn't start a second mission. Tunisia's
        // button is therefore open before the narration ends.
        game->isItaly = true;
    }
}

Routine BtnColorChange::ItalyMission() {
    co_await seconds(2);
    narration(20);
    co_await seconds(SoundManager::Instance()->clipLength());
    narration(3);
    UIManager::Instance()->NaviBlink(UIManager::Instance()->NationStageState);
    co_await seconds(SoundManager::Instance()->clipLength());
}

void PantsAnimationHandler::OnPantsDyeing() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<Renderer> pants = game->B0Pants->get<Renderer>();
    const Ref<Renderer> water = game->DyeWaterMat->get<Renderer>();
    if (pants && water && pants->material() && water->material()) {
        // Takes the water's colour as it stands, without the offsets that
        // BtnColorChange::ColorChange applies to its own pants.
        pants->material()->setColor(water->material()->color());
    }
}

void PantsAnimationHandler::OnAnimationComplete() { registered("italy_fx_pants")->show(); }

// Stages

Ref<UIManager> UIManager::Instance() { return findComponent<UIManager>(Inactive::Include); }

void UIManager::wake() { keepFirst(*this); }

void UIManager::start() {
    NationObjectLength = float(NationObject.size());
    // Speed 0 holds the box and the pants still until KROpenBox sets it to 1.
    krBoxAnim->speed = 0;
    krPantsAnim->speed = 0;
}

void UIManager::NationOnOffCtrlByButton(int NationNum) {
    // Stops a leg or a closing tour still under way on the map before anything else is chosen.
    if (mapManager) mapManager->stopAllRoutines();
    const Ref<GameManager> game = GameManager::Instance();
    game->StopIndicators();
    logInfo(">>>> NationOnOffCtrlByButton: {0}", NationNum);
    if (NationNum >= 0 && NationNum <= 4) {
        bool* flags[] = {&game->isEngland, &game->isBernin, &game->isItaly, &game->isTunusia, &game->isKorea};
        // Choosing a nation discards its own progress and that of the later ones, but not
        // England's, as k starts at 1 at the lowest. Then the flag of the nation before is asked
        // for: 2 clears Italy, Tunisia and Korea and needs Benin done. Nation 0 needs England
        // itself done, so this button only serves for a return.
        for (int k = std::max(NationNum, 1); k <= 4; ++k) *flags[k] = false;
        const bool allowed = NationNum == 0 ? game->isEngland : *flags[NationNum - 1];
        if (!allowed) return;
        // Must come before MapReset: shrinkPhoto finds the enlarged photo by its active BlueArrow,
        // and MapReset hides all of those.
        shrinkPhoto();
        MapReset();
        WorldMapMovingCanvas->show();
        const bool korea = NationNum == 4;
        PictureButton->setActive(!korea);
        ExperienceButton->setActive(!korea);
        DeliveryButton->setActive(korea);
        BlueArrow[NationNum]->show();
        // The map manager listens only while it is enabled, so the canvas is shown before the
        // flight is raised.
        DovelWorldMapManager::MovePlaneInMap().raise(NationNum);
        NationStageState = NationNum;
        SoundManager::Instance()->PlayTwoAudio(NationNum + 5, korea ? 16 : 2);
        ChangeColorClearedNavi(NationStageState);
        effect(0);
    } else if (NationNum == 5) {
        MapReset();
        WorldMapMovingCanvas->show();
        PictureButton->hide();
        ExperienceButton->hide();
        DeliveryButton->hide();
        narration(21);
        DovelWorldMapManager::MoveWorldArround().raise(0);
        ChangeColorClearedNavi(5);
    }
}

void UIManager::ChangeColorClearedNavi(int nation) {
    // A blink stopped halfway leaves its arrow faded, so each arrow gets full alpha back below.
    // Then the arrows before the given nation are marked as cleared: 3 marks 0, 1 and 2, and 5
    // marks them all.
    AlphaCoroutine.stop();
    for (int k = 0; k < 5; ++k) {
        GrayArrow[k]->get<Image>()->setSprite(missionNotClearedImage);
        GrayArrow[k]->get<CanvasGroup>()->setAlpha(1);
    }
    for (int k = 0; k < nation && k < 5; ++k) {
        GrayArrow[k]->get<Image>()->setSprite(k == 0 ? missionClearedImageFirstPos : missionClearedImage);
    }
}

void UIManager::NaviBlink(int nownation) {
    // The arrow that blinks is the next nation's, so nownation may be 3 at the most with five
    // arrows. Korea, the last, goes to the epilogue instead. Alpha must be set before Blinking
    // starts, because that routine works on this member.
    Alpha = GrayArrow[nownation + 1]->get<CanvasGroup>();
    AlphaCoroutine.stop();
    AlphaCoroutine = run(Blinking(nownation + 1));
    effect(5);
}

Routine UIManager::Blinking(int nowNation) {
    // Ends by itself once another nation has been chosen, but looks only between cycles. A cycle
    // is about 25 frames up and 25 down, so its pace follows the frame rate.
    while (nowNation == Instance()->NationStageState + 1) {
        float counter = 0;
        while (counter < 1) {
            counter = std::min(counter + 0.04f, 1.0f);
            Alpha->setAlpha(Alpha->alpha() + 0.04f);
            co_await nextFrame();
        }
        while (counter > 0) {
            counter -= 0.04f;
            Alpha->setAlpha(Alpha->alpha() - 0.04f);
            co_await nextFrame();
        }
    }
}

void UIManager::MapReset() {
    registered("spread_effect")->hide();
    for (int k = 0; k < int(NationObjectLength); ++k) {
        NationObject[k]->hide();
        BlueArrow[k]->hide();
    }
}

void UIManager::FalseNationObject() {
    for (int k = 0; k < int(NationObjectLength); ++k) NationObject[k]->hide();
}

void UIManager::ClickPants_AtStart() {
    effect(0);
    StartScene->hide();
    WorldMapMovingCanvas->show();
    // The first visit to England goes straight to the narration and the flight, because
    // NationOnOffCtrlByButton would refuse nation 0 until England is done. The numbers are the
    // same: clip 5 and leg 0.
    if (EnglandArrow->activeInHierarchy()) {
        SoundManager::Instance()->PlayTwoAudio(5, 2);
        DovelWorldMapManager::MovePlaneInMap().raise(0);
    }
}

void UIManager::Experience() {
    effect(0);
    // A photo left enlarged would come back laid into its card at twice its size, past the edge of the screen, as it
    // would at a press of a nation.
    shrinkPhoto();
    for (const Ref<Node>& each : NationObject) each->hide();
    WorldMapMovingCanvas->hide();
    // The stage must be active before resetNation, because handlers on it join the reset events in
    // their onEnable and would otherwise miss the raise.
    NationObject[NationStageState]->show();
    narration(NationStageState + 10);
    GameManager::Instance()->StopIndicators();
    // A reset that throws is logged and the stage stays open. The steps after the failing one are
    // not carried out.
    try {
        resetNation();
    } catch (const std::exception& failure) {
        logWarning("{0}", failure.what());
    }
}

void UIManager::resetNation() {
    const Ref<GameManager> game = GameManager::Instance();
    switch (COUNTRY_TYPE(NationStageState)) {
        case COUNTRY_TYPE::ENGLAND: game->ResetEngland(); break;
        case COUNTRY_TYPE::BENIN: GameManager::BerninReset().raise(); break;
        case COUNTRY_TYPE::ITALY: game->ResetItly(); break;
        case COUNTRY_TYPE::TUNISIA:
            // DovelNiddleCtrl goes back to its first part here, and the decorations are put back
            // after it. Both have to start from 0 together, since needlePart launches the
            // decorations and DecoNum counts them in.
            GameManager::TunuisiaReset().raise();
            game->ResetTunuisiaDpDeco();
            break;
        case COUNTRY_TYPE::KOREA: ResetKorea(); break;
    }
}

void UIManager::shrinkPhoto() {
    if (!Maximize) return;
    bool shown = false;
    for (int k = 0; k < int(NationObjectLength); ++k) {
        if (!BlueArrow[k]->active()) continue;
        shown = true;
        NationImage[k]->setPosition(initImagePos);
        NationImage[k]->setLocalScale(Vec3(1, 1, 1));
    }
    if (shown) Maximize = false;
}

void UIManager::MaxmizePhoto() {
    effect(0);
    // Pressed while no nation's card is up, it enlarges nothing, and so leaves the next press enlarging too: else
    // that press would put the photo of the card shown by then back where no photo was saved.
    bool shown = false;
    for (int k = 0; k < int(NationObjectLength); ++k) {
        if (!BlueArrow[k]->active()) continue;
        shown = true;
        if (!Maximize) {
            // There is one saved position for all nations, which works because MapReset leaves no
            // arrow active before a single one is shown. The flag is flipped after the loop so
            // that its value stays the same throughout.
            initImagePos = NationImage[k]->position();
            NationImage[k]->setPosition(centerPivot->position());
            NationImage[k]->setLocalScale(Vec3(2, 2, 2));
        } else {
            NationImage[k]->setPosition(initImagePos);
            NationImage[k]->setLocalScale(Vec3(1, 1, 1));
        }
    }
    if (shown) Maximize = !Maximize;
}

void UIManager::TunFrontButton() {
    effect(0);
    PantsPivot->setLocalRotation(Quat::euler(TunisiaFront, 90, 90));
}

void UIManager::TunBackButton() {
    effect(0);
    TunMuteTunBack();
}

// Turns the pants without the click sound. DecoTriggerEvent uses it when the fifth decoration
// arrives, and TunBackButton adds the sound for a press.
void UIManager::TunMuteTunBack() { PantsPivot->setLocalRotation(Quat::euler(TunisiaBack, 90, 90)); }

void UIManager::turnEngland(float degrees) {
    const Ref<Node> sparkle = registered("england_fx_pants");
    if (sparkle->active()) sparkle->hide();
    const Ref<Animator> animator = registered("PantsPivot")->get<Animator>();
    if (animator->enabled()) animator->setEnabled(false);
    effect(0);
    EngPolyPants->setLocalRotation(Quat::euler(0, 0, degrees));
}

void UIManager::ResetKorea() {
    for (const Ref<Animator>& each : {krBoxAnim, krPantsAnim}) {
        // startEpilogue switches the pants' animator off at its end, so a repeat has to enable it
        // first. Speed 0 then holds both until the box is touched.
        each->setEnabled(true);
        each->rebind();
        each->speed = 0;
    }
    CelebrationEffect->hide();
    registered("korea_label")->show();
}

void UIManager::KROpenBox() {
    krBoxAnim->speed = 1;
    krPantsAnim->speed = 1;
    CelebrationEffect->show();
    registered("korea_label")->hide();
    effect(4);
    run(startEpilogue());
}

Routine UIManager::startEpilogue() {
    co_await seconds(3);
    narration(15);
    co_await seconds(SoundManager::Instance()->clipLength());
    // The narration has finished by now, so the pants' animation can be frozen before the map
    // returns. Nation 5 then shows the map and starts the closing tour.
    krPantsAnim->setEnabled(false);
    GameManager::Instance()->isKorea = true;
    NationOnOffCtrlByButton(5);
}

Routine UIManager::EpilouGue() {
    for (int i = 0; i < Picture.size() && i < 5; ++i) Picture[i]->hide();
    for (int i = 1; i < Picture.size() && i < 5; ++i) {
        for (int k = 0; k < Picture.size() && k < 5; ++k) Picture[k]->setActive(k == i);
        co_await seconds(3);
    }
}

// Cotton

void TouchCotton::onEnable() {
    GameManager::BerninReset().add({this, &TouchCotton::ResetBernin});
    MouseState = false;
    cottonCount = 0;
}

void TouchCotton::onDisable() { GameManager::BerninReset().remove({this, &TouchCotton::ResetBernin}); }

void TouchCotton::update() {
    if (Input::touchCount() >= 1) {
        const Vec2 at = Input::touch(0).position;
        InputProcess(Vec3(at.x, at.y, 100));
    } else if (scytheImg && scytheImg->node().active()) {
        scytheImg->node().setActive(false);  // the hand goes with the lifted finger
    }
}

void TouchCotton::InputProcess(Vec3 position) {
    // The scythe is shown only while fewer than 20 bolls are picked, and it follows the finger
    // when the point can be mapped to the world.
    scytheImg->node().setActive(cottonCount < 20);
    if (const std::optional<Vec3> at = scytheImg->screenToWorld(Vec2(position.x, position.y))) {
        scytheImg->node().setPosition(*at);
    }
    const RayHit found = Physics::raycast(Camera::main()->screenRay(Vec2(position.x, position.y)), 50000);
    if (!found) return;
    const String& name = found.node->name();
    // Drops the last three characters and compares the rest, so "BO_Sin1_Cotton_07" counts as a
    // boll. Shorter names are turned away first, as the subtraction needs at least three
    // characters.
    if (name.size() < 3 || name.substr(0, name.size() - 3) != "BO_Sin1_Cotton") return;
    const Ref<Node> boll = found.node;
    boll->translate(Vec3(0, -10 * Time::delta(), 0), Space::Own);
    if (const Ref<Renderer> look = boll->get<Renderer>(); look && look->material()) {
        Color faded = look->material()->color();
        faded.a = 0.2f;
        look->material()->setColor(faded);
    }
    // With its collider off and the boll hidden, a finger resting on the spot can't count it again
    // in the next frame.
    if (const Ref<Collider> box = boll->get<Collider>()) box->setEnabled(false);
    boll->hide();
    if (cottonCount < BasketCtnObj.size()) BasketCtnObj[cottonCount]->show();
    effect(3);
    // Has to follow effect(3), which sets the volume to 1. The next effect raises it again.
    ETCSoundEffectManager::Instance()->EffectAudioSource->volume = 0.2f;
    // The count is raised only at the end, so 19 here means the twentieth boll. The equality
    // starts the mission once per round; ResetBernin puts the count back to 0.
    if (cottonCount == 19) {
        registered("benin_label")->hide();  // nothing is left to pick
        run(BerninMission());
    }
    ++cottonCount;
}

Routine TouchCotton::BerninMission() {
    narration(18);
    co_await seconds(SoundManager::Instance()->clipLength());
    narration(3);
    GameManager::Instance()->isBernin = true;
    UIManager::Instance()->NaviBlink(UIManager::Instance()->NationStageState);
}

void TouchCotton::ResetBernin() {
    cottonCount = 0;
    registered("benin_label")->show();
    for (int i = 0; i < GardenCtnObj.size(); ++i) {
        GardenCtnObj[i]->show();
        // InputProcess switched the colliders off one by one. Showing the bolls alone would bring
        // them back without making them pickable.
        if (const Ref<Collider> box = GardenCtnObj[i]->get<Collider>()) box->setEnabled(true);
        if (i < BasketCtnObj.size()) BasketCtnObj[i]->hide();
    }
}

// The printed picture

void TrackingTarget::start() {}

void TrackingTarget::onEnable() {
    if (!track) track = node().get<ImageTarget>();
    if (track) track->onStatusChanged.add({this, &TrackingTarget::OnTrackableStateChanged});
    // A picture already in view when the handler is switched on counts as found.
    if (track && track->isTracked()) OnTrackableStateChanged(TrackingStatus::NoPose, track->status());
}

void TrackingTarget::onDisable() {
    if (track) track->onStatusChanged.remove({this, &TrackingTarget::OnTrackableStateChanged});
}

void TrackingTarget::OnTrackableStateChanged(TrackingStatus, TrackingStatus status) {
    const bool seen = status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
                      status == TrackingStatus::ExtendedTracked;
    // Only the first sighting starts the lesson. Losing the picture and finding it again, or
    // enabling this handler anew, changes nothing, because targetDetected stays set.
    if (seen && !targetDetected) found();
}

void TrackingTarget::found() {
    targetDetected = true;
    YellowPanel->hide();
    SoundManager::Instance()->PlayFirstAudio();
    ARCamera->order = 0;
    camera->order = 1;
    NationStart->show();
    Floor->show();
}

Routine TrackingTarget::DoSkipARTargetFound() {
    co_await seconds(3);
    // Takes the same way as a real sighting, so a picture detected before or after the 3 seconds
    // can't start the lesson twice.
    OnTrackableStateChanged(TrackingStatus::NoPose, TrackingStatus::Detected);
}

}  // namespace vq::app::m221002043
