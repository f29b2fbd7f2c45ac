/*
 * Runs the lesson as numbered steps held in a static index. A step plays its staging and a
 * narration, which shows text, plays a clip and then reports the end through ChapterFin. That
 * raises the index and offers a button, or lets the planets be chosen, or sends an observed planet
 * back. Steps 0 to 4 move and scale the planets by tweens, building on what the step before left.
 * Step 5 hands over to the orbits, where a click sets an index of 6 or more. The index must be set
 * before a chapter or narration starts, since both read it.
 */
#include "lessons/e15/e151001006/solar_flow.h"

#include "common/vr_kit/mode_selection.h"
#include "lessons/e15/e151001006/solar_effects.h"

namespace vq::app::e151001006 {

namespace {
using Planets = Chapter::Planets;
// Planet i is observed at step i + 6, so Saturn, number 6, has step 12 for its text and clip.
constexpr int lastChapterOneStep = 5, firstObservedStep = 6;
// In the order of Planets. The factor multiplies the body's scale: from the resting 15, Jupiter's
// 0.15 gives 2.25.
constexpr float observeScales[Chapter::planetCount] = {0.5f, 1, 0.9f, 0.9f, 1, 0.15f, 0.2f, 0.25f, 0.3f};
constexpr float earthOrbitShare = 0.33802816f;
/// The scale of the names of the planets and of the Sun once they lie fifteen kilometres off, where at scale 1 their
/// diameters under them stood 6 pixels high in the viewer of a 16:10 tablet.
constexpr float farLabelScale = 2;
}  // namespace

// ---- steps

void ProgressController::wake() {
    // The step, the observed planet and the viewing mode are kept for the whole run; a new visit starts afresh, as
    // a visit that came back at step 6 or later would otherwise find no way on.
    ProgressController::curChapterIndex = 0;
    Chapter2::curPlanetIndex = -1;
    VR_Common_by_quib::InitCalder::_isFullScreenMode = false;
}

void ProgressController::onEnable() {
    hide(nextBtn, firstNextBtn);
    NextChapterStart();
}

// Steps above 5 belong to an observed planet and are started by PlanetClick, so here they only
// lose their buttons. At step 5 the reset of chapter 2 hides the solar system at once, and chapter
// 1 brings it in about two seconds later.
void ProgressController::NextChapterStart() {
    hide(nextBtn, firstNextBtn);
    if (curChapterIndex > lastChapterOneStep) return;
    chapters[0]->ChapterPlay();
    chapters[1]->InitChapter();
}

void ProgressController::ChapterFin() { run("ChapterFinCoroutine", ChapterFinCoroutine()); }

// The index goes up here, not when the button is chosen: after step 0 it is already 1 while the
// button waits, and NextChapterStart simply plays the current index.
Routine ProgressController::ChapterFinCoroutine() {
    co_await seconds(1);
    CompleteSoundPlay();
    if (curChapterIndex < lastChapterOneStep) {
        // This and the choice of button below go by the step just ended, so both must come before
        // the index is raised.
        if (curChapterIndex == 0) show(chapters[0]->homeBtn, chapters[0]->previousBtn);
        run("WayOn", ShowWayOn(curChapterIndex == 0 ? firstNextBtn : nextBtn));
        ++curChapterIndex;
    } else if (Chapter2::curPlanetIndex == -1) {
        AllColliderOnOff(true);
        chapters[0]->homeBtn->show();
    } else {
        chapters[1]->ObservePlanetFin();
    }
}

// The collider stays off while the camera points within the arm angle of the button, checked once
// a frame, and comes on when the view first leaves it.
Routine ProgressController::ShowWayOn(Ref<Node> button) {
    const Ref<Collider> target = button->getInChildren<Collider>(Inactive::Include);
    target->setEnabled(false);
    button->show();
    const auto looksAtIt = [&] {
        const Node& eye = Camera::main()->node();
        const Vec3 toTarget = (target->node().position() - eye.position()).normalized();
        // Between unit vectors the dot product is the cosine of the angle, so a larger value means
        // a smaller angle: at 5 degrees the limit is about 0.996.
        return dot(toTarget, eye.forward()) > std::cos(toRadians(wayOnArmDegrees));
    };
    while (looksAtIt()) co_await nextFrame();
    target->setEnabled(true);
}

void ProgressController::AllColliderOnOff(bool TrueNFalse) {
    for (const Ref<Collider>& collider : planetColliders) collider->setEnabled(TrueNFalse);
}

void ProgressController::CompleteSoundPlay() {
    audioSource->setClip(completeSound);
    audioSource->play();
}

// The index is zeroed before onEnable, which plays whatever step it holds. A pending end of step
// or waiting button is stopped too, as it would otherwise raise the fresh index or switch on a
// button's collider.
void ProgressController::InitProgress() {
    curChapterIndex = 0;
    onEnable();
    stopRoutine("ChapterFinCoroutine");
    stopRoutine("WayOn");
    AllColliderOnOff(false);
}

// ---- restart, skip, aim

void InitManager::update() {
    // The flag makes this a single switch: once the mode selector has gone, the aim is enabled one
    // time and later frames return here.
    if (modeSelector->active() || IsAimOn) return;
    IsAimOn = true;
    aimController->setEnabled(true);
}

void InitManager::InitScene() {
    // Tweens are rewound before the chapters reset, so that the positions and scales set by
    // InitChapter are the last ones written.
    for (Tween each : tween::all()) each.rewind();
    chapters[0]->homeBtn->hide();
    // Step 5 hides this child when chapter 1 hands over.
    chapters[0]->node().child(0)->show();
    chapters[0]->InitChapter();
    chapters[1]->InitChapter();
    narrationController->InitNarration();
    // Comes last because it starts step 0 with its narration, which InitNarration would stop
    // again.
    progressController->InitProgress();
}

void InitManager::ChapterSkip() {
    logInfo("Skip");
    hide(progressController->nextBtn, progressController->firstNextBtn, chapters[0]->previousBtn);
    // Stopping the narration keeps the skipped step from reaching its ChapterFin later on.
    narrationController->InitNarration();
    progressController->CompleteSoundPlay();
    // ChapterPlay picks its staging by this index, so it is set first.
    ProgressController::curChapterIndex = lastChapterOneStep;
    chapters[0]->ChapterPlay();
}

// ---- chapter 1

void Chapter1::wake() {
    planetPosOG.clear();
    // The lists share the index of planets, and so the order of Planets. They hold the positions
    // and body scales found at waking, to which InitChapter returns after the steps have
    // multiplied them.
    for (const Ref<Node>& each : planets) {
        planetPosOG.add(each->localPosition());
        planetObjs.add(each->child(int(Children::PlanetObj)));
        nameCanvases.add(each->child(int(Children::NameCanvas)));
        planetObjsOGScales.add(planetObjs.last()->localScale());
    }
}

void Chapter1::InitChapter() {
    currentEnumerator.stop();
    for (int i = 0; i < planets.size(); ++i) {
        planets[i]->show();
        planets[i]->setLocalPosition(planetPosOG[i]);
        planetObjs[i]->setLocalScale(planetObjsOGScales[i]);
        nameCanvases[i]->setLocalPosition({0, 15, 0});
        nameCanvases[i]->setLocalScale(Vec3::one * 0.01f);
        nameCanvases[i]->show();
        // Undoes step 1, which hides child 1 of the labels and later shows child 2.
        nameCanvases[i]->child(1)->show();
        nameCanvases[i]->child(2)->hide();
    }
    // The loop has shown the Sun too, but it first appears during step 1.
    planet(Planets::Sun)->hide();
}

void Chapter1::ChapterPlay() {
    currentEnumerator.stop();
    currentEnumerator = run(ChapterPlayCoroutine());
}

void Chapter1::showLabel(Planets which, float scale, float height) {
    label(which)->setLocalScale(Vec3::one * scale);
    label(which)->setLocalPosition({0, height, 0});
    label(which)->show();
}

// The factor applies to the scale at the moment of the call, so successive calls compound, and an
// earlier scaling must have ended first. The Earth's 1/9 and then 30 come to 30/9 of its starting
// scale.
void Chapter1::grow(Planets which, float factor, float seconds, Ease ease) {
    tween::scale(body(which), body(which)->localScale() * factor, seconds).ease(ease);
}

Routine Chapter1::ChapterPlayCoroutine() {
    const int step = ProgressController::curChapterIndex;
    // Step 5 leaves its narration to chapter 2, which starts it as the solar system arrives.
    if (step != lastChapterOneStep) narrationController->NarrationStart();
    const float D = moveDuration;
    switch (step) {
        case 0:
            SolarPack_01->show();
            hide(SolarPack_02, previousBtn, homeBtn, planet(Planets::Sun));
            break;
        case 1: {
            for (int i = 0; i < planetCount; ++i) {
                planets[i]->hide();
                nameCanvases[i]->child(1)->hide();
            }
            planet(Planets::Earth)->show();
            // The Sun appears only when the Earth has arrived after 2 seconds; the wait of 4
            // seconds below leaves room for that before the Sun moves.
            tween::move(planet(Planets::Earth), {30, 0, 60}, D).onComplete({this, [this] {
                                                                                planet(Planets::Sun)->show();
                                                                            }});
            co_await seconds(4);
            hide(label(Planets::Sun), label(Planets::Earth));
            tween::move(planet(Planets::Sun), {-90, 0, 240}, 2 * D).ease(Ease::OutSine);
            grow(Planets::Sun, 12, 2 * D, Ease::OutSine);
            grow(Planets::Earth, 1.0f / 9, 2 * D, Ease::OutSine);
            // The moves above take 4 seconds, so after 5 the next ones start from settled
            // positions and scales.
            co_await seconds(5);
            tween::move(planet(Planets::Sun), {-5633, 0, 15000}, 2 * D)
                .ease(Ease::InQuart)
                .onComplete({this, [this] { showLabel(Planets::Sun, farLabelScale, 1000); }});
            grow(Planets::Earth, 30, 2 * D, Ease::InQuart);
            tween::move(planet(Planets::Earth), {6030, 0, 15000}, 2 * D)
                .ease(Ease::InQuart)
                .onComplete({this, [this] {
                                 showLabel(Planets::Earth, farLabelScale, 1000);
                                 // Set on the labels of planets still hidden as well, so those
                                 // that appear in later steps already have it.
                                 for (const Ref<Node>& canvas : nameCanvases) canvas->child(2)->show();
                             }});
            break;
        }
        case 2: {
            co_await seconds(2);
            // The Sun and the Earth both shift by 6000 to the left, from -5633 to -11633 and from
            // 6030 to 30, so the gap between them stays the same.
            tween::move(planet(Planets::Sun), {-11633, 0, 15000}, 2 * D).ease(Ease::InOutSine);
            tween::move(planet(Planets::Earth), {30, 0, 15000}, 2 * D).ease(Ease::InOutSine);
            co_await seconds(3.1f);
            const std::tuple<Planets, float, float> inner[] = {
                {Planets::Mercury, -31.5f, 0.65f}, {Planets::Venus, -11, 2.5f}, {Planets::Mars, 25, 2}};
            for (const auto& [which, x, pause] : inner) {
                planet(which)->setPosition({x, 0, 60});
                planet(which)->show();
                co_await seconds(pause);
            }
            hide(label(Planets::Mercury), label(Planets::Venus), label(Planets::Mars));
            const std::pair<Planets, float> out[] = {
                {Planets::Mercury, -7097}, {Planets::Venus, -3209}, {Planets::Mars, 6078}};
            for (const auto& [which, x] : out) {
                // Matches the Earth's net factor from step 1, 1/9 times 30, so the four planets
                // keep their proportions.
                grow(which, 30.0f / 9, D, Ease::InQuart);
                // The callback runs after the loop has moved on, so it holds its own copy of the
                // planet.
                const Planets shown = which;
                tween::move(planet(which), {x, 0, 15000}, D)
                    .ease(Ease::InQuart)
                    .onComplete({this, [this, shown] { showLabel(shown, farLabelScale, 1000); }});
                if (which != Planets::Mars) co_await seconds(1);
            }
            break;
        }
        case 3: {
            co_await seconds(8);
            // These 2 seconds of growth end well within the wait of 10, so the factors below
            // multiply a finished scale.
            for (const Planets which : {Planets::Mercury, Planets::Venus, Planets::Earth, Planets::Mars})
                grow(which, 3, D, Ease::Linear);
            co_await seconds(10);
            const std::tuple<Planets, float, float> sizes[] = {{Planets::Mercury, 1300, 0.44f},
                                                               {Planets::Venus, 2150, 1},
                                                               {Planets::Earth, 2150, 1},
                                                               {Planets::Mars, 1500, 0.55f}};
            for (const auto& [which, height, share] : sizes) {
                tween::moveLocalY(label(which), height, 2 * D);
                // For the Earth this is 1500 / 90, about 16.7, and for Mars 0.55 of that, about
                // 9.2.
                grow(which, share * 1500 / 90, 2 * D, Ease::Linear);
            }
            break;
        }
        case 4: {
            co_await seconds(3);
            // The five shift by 170000 to the left, as the Earth does from 30 to -169970, so their
            // spacing across is kept as they recede.
            const std::pair<Planets, float> away[] = {{Planets::Sun, -181633},
                                                      {Planets::Mercury, -177097},
                                                      {Planets::Venus, -173209},
                                                      {Planets::Earth, -169970},
                                                      {Planets::Mars, -163922}};
            for (const auto& [which, x] : away) tween::move(planet(which), {x, 0, 200000}, D).ease(Ease::InQuart);
            after(D, {this, [this] { planet(Planets::Sun)->hide(); }});
            co_await seconds(2);
            struct Outer {
                Planets which;
                float x, size, label, height;
            };
            const Outer outer[] = {{Planets::Jupiter, -109520, 20.6f, 17, 27000},
                                   {Planets::Saturn, -59084, 17.3f, 17, 26000},
                                   {Planets::Uranus, 53776, 7.4f, 15, 16000},
                                   {Planets::Neptune, 180676, 7.1f, 15, 16000}};
            for (const Outer& each : outer) {
                planet(each.which)->setPosition({each.x, 0, 200000});
                planet(each.which)->show();
                const Outer shown = each;
                // The factor is size times the net one Mars has reached: 30/9 x 3 x 0.55 x 1500/90
                // equals 0.55 x 1500/9, about 91.7. Jupiter's 20.6 makes it about 1888.
                tween::scale(body(each.which), body(each.which)->localScale() * (0.55f * 1500 * each.size / 9), D / 5)
                    .onComplete({this, [this, shown] { showLabel(shown.which, shown.label, shown.height); }});
                co_await seconds(each.which == Planets::Neptune ? 10 : 1);
            }
            // The ride has its own handle because it goes on after this routine ends; step 5 stops
            // it through that handle.
            SolarPackMoveEnumerator = run(CoSolraMove());
            break;
        }
        case lastChapterOneStep: {
            // The ride hides this pack, so it is brought back before the planets fly out of it.
            SolarPack_01->show();
            tween::kill(SolarPack_02);
            SolarPack_02->hide();
            SolarPackMoveEnumerator.stop();
            co_await nextFrame();
            for (int i = 0; i < planetCount; ++i) {
                const Vec3 at = planets[i]->position();
                // Only the depth changes, so the planets recede parallel to the view axis while
                // they shrink to 1/1800.
                tween::move(planets[i], {at.x, at.y, 1000000}, D);
                tween::scale(planetObjs[i], planetObjs[i]->localScale() / 1800, D);
            }
            co_await seconds(2);
            chapters[1]->ChapterPlay();
            node().child(0)->hide();
            break;
        }
        default: break;
    }
}

// The ruler moves past the viewer, not the camera along it. The clips play on the source that
// narrate() listens to, so one begun while that routine waits for silence delays the end of step
// 4.
Routine Chapter1::CoSolraMove() {
    SolarPack_01->hide();
    SolarPack_02->setPosition({-20.9f, -11.3f, 72.9f});
    SolarPack_02->show();
    co_await nextFrame();
    narrationController->NarrationStartClip(0);
    co_await seconds(8);
    narrationController->NarrationStartClip(1);
    co_await seconds(3);
    // About 4523 units in 90.2 seconds, close to 50 a second. The four pauses below add up to
    // 88.2, so the last clip begins 2 seconds before the ride ends.
    tween::move(SolarPack_02, {-20.9f, -11.3f, -4450}, 90.2f);
    const std::pair<int, float> clips[] = {{2, 7.8f}, {3, 7.3f}, {4, 20}, {5, 53.1f}};
    for (const auto& [clip, pause] : clips) {
        narrationController->NarrationStartClip(clip);
        co_await seconds(pause);
    }
    narrationController->NarrationStartClip(6);
}

// ---- chapter 2

void AnimatorSpeedController::onEnable() {
    // Successive orbits start at 0.75, 0.6825, 0.621 and so on, each 0.91 of the one before, which
    // keeps the planets from starting in line. The list of speeds needs an entry for each
    // animator.
    float t = 0.75f;
    for (int i = 0; i < animators.size(); ++i) {
        animators[i]->speed = animatorSpeedsOG[i];
        animators[i]->playAt("OrbitAnim", t, 0);
        t *= 0.91f;
    }
}

Ref<PlanetRotation> Chapter2::spinOf(int planetIndex) const {
    return planets[planetIndex]->getInChildren<PlanetRotation>(Inactive::Include);
}

void Chapter2::start() {
    for (int i = 0; i < planets.size(); ++i) {
        const Ref<PlanetRotation> spin = spinOf(i);
        // A planet without a spin still gets an entry, so that the list stays aligned with
        // planets.
        planetRotationSpeedOG.add(spin ? spin->planetSpeedRotation : 1);
    }
}

void Chapter2::ChapterPlay() {
    currentEnumerator.stop();
    currentEnumerator = run(chapterRoutine());
}

Routine Chapter2::chapterRoutine() {
    previousBtn->hide();
    solarSystem->setPosition({0, 0, 500000});
    solarSystem->show();
    tween::moveLocal(solarSystem, Vec3(), moveDuration).ease(Ease::OutQuart);
    // Just short of the 2 seconds of the flight, so the narration starts as the system settles.
    co_await seconds(1.9f);
    narrationController->NarrationStart();
    co_await nextFrame();
}

void Chapter2::ReticleOver(int planetIndex) {
    if (!animatorSpeedController->animators.hasIndex(planetIndex)) return;
    animatorSpeedController->AnimatorPause(planetIndex);
    // Starts at 1, so animator 0 stops only when it is itself the one looked at.
    for (int i = 1; i < planetCount; ++i) animatorSpeedController->AnimatorPause(i);
}

void Chapter2::ReticleExit(int planetIndex) {
    // After a choice the gaze may leave the planet, and that must not set the orbits going again
    // during the observation.
    if (isClick || !animatorSpeedController->animators.hasIndex(planetIndex)) return;
    animatorSpeedController->AnimatorSpeedReset(planetIndex);
    for (int i = 1; i < planetCount; ++i) animatorSpeedController->AnimatorSpeedReset(i);
}

void Chapter2::PlanetClick(int planetIndex) {
    if (planetIndex < 0 || planetIndex >= planetCount) return;
    isClick = true;
    // Both indices are set before ObservePlanet and the narration, which use them to find the
    // planet, the text and the clip.
    curPlanetIndex = planetIndex;
    progressController->AllColliderOnOff(false);
    ProgressController::curChapterIndex = planetIndex + firstObservedStep;
    observeScale = observeScales[planetIndex];
    ObservePlanet();
    narrationController->NarrationStart();
}

void Chapter2::ObservePlanet() {
    // Hides the chosen planet along with the others, so it is shown again just after.
    AllPlanetsTurnOnOff(false);
    curPlanetTransform = planets[curPlanetIndex];
    curPlanetTransform->show();
    SunLightDirectionFromTheSun(false);
    // Only the body flies to the viewer; its parent stays on the orbit, which is why a local
    // position of zero later brings it home.
    const Ref<Node> body = curPlanetTransform->child(0);
    tween::move(body, planetMoveTarget->position(), moveDuration).ease(Ease::OutCirc);
    tween::scale(body, body->localScale() * observeScale, moveDuration)
        .ease(Ease::OutCirc)
        .onComplete({this, [this] {
                         // The observing spin starts once the body has arrived. A planet with no
                         // PlanetRotation leaves this null and is skipped here and when the speed
                         // is restored.
                         curPlanetRotation = spinOf(curPlanetIndex);
                         if (curPlanetRotation) curPlanetRotation->planetSpeedRotation = rotationObserveSpeed;
                     }});
}

void Chapter2::ObservePlanetFin() {
    if (!curPlanetTransform) return;
    const Ref<Node> body = curPlanetTransform->child(0);
    tween::moveLocal(body, Vec3(), moveDuration).ease(Ease::InCirc);
    // An absolute scale, not a division by observeScale, so rounding cannot build up over repeated
    // visits.
    tween::scale(body, Vec3::one * 15, moveDuration)
        .ease(Ease::InCirc)
        .onComplete({this, [this] {
                         AllPlanetsTurnOnOff(true);
                         progressController->AllColliderOnOff(true);
                         // Needs curPlanetTransform, as the speed below needs curPlanetIndex, so
                         // the three are cleared only at the end.
                         SunLightDirectionFromTheSun(true);
                         isClick = false;
                         if (curPlanetRotation)
                             curPlanetRotation->planetSpeedRotation = planetRotationSpeedOG[curPlanetIndex];
                         curPlanetRotation = {};
                         curPlanetTransform = {};
                         curPlanetIndex = -1;
                     }});
}

void Chapter2::AllPlanetsTurnOnOff(bool trueOrFalse) {
    for (int i = 0; i < planets.size(); ++i) {
        planets[i]->setActive(trueOrFalse);
        orbits->setActive(trueOrFalse);
        if (trueOrFalse) {
            animatorSpeedController->AnimatorSpeedReset(i);
        } else {
            animatorSpeedController->AnimatorPause(i);
            if (curPlanetIndex == int(Planets::Earth)) {
                // Runs again on each pass of the loop, but the reset comes before the
                // multiplication, so the share does not compound: a speed of 1 stays at about
                // 0.338.
                animatorSpeedController->AnimatorSpeedReset(0);
                animatorSpeedController->animators[0]->speed *= earthOrbitShare;
            }
        }
    }
}

// Does nothing until curPlanetTransform is set, so callers assign it first. With false, the
// receivers take the player's node as their Sun.
void Chapter2::SunLightDirectionFromTheSun(bool TrueOrFalse) {
    if (!curPlanetTransform) return;
    for (const Ref<SunLightReceiver>& receiver :
         curPlanetTransform->getAllInChildren<SunLightReceiver>(Inactive::Include))
        receiver->Sun = TrueOrFalse ? sun : player;
}

void Chapter2::InitChapter() {
    currentEnumerator.stop();
    // An observation cut short is put back at once, without the flight of ObservePlanetFin, and
    // before the index that identifies the planet is cleared.
    if (curPlanetIndex != -1 && planets.hasIndex(curPlanetIndex)) {
        const Ref<Node> observed = planets[curPlanetIndex];
        observed->child(0)->setLocalPosition({});
        observed->child(0)->setLocalScale(Vec3::one * 15);
        curPlanetTransform = observed;
        SunLightDirectionFromTheSun(true);
        observed->setLocalPosition({});
        if (curPlanetRotation) curPlanetRotation->planetSpeedRotation = planetRotationSpeedOG[curPlanetIndex];
        curPlanetRotation = {};
    }
    solarSystem->hide();
    AllPlanetsTurnOnOff(true);
    progressController->AllColliderOnOff(false);
    curPlanetIndex = -1;
    isClick = false;
}

// ---- narration

void NarrationController::NarrationStart() {
    // A narration that is replaced never reaches ChapterFin, so it cannot end the step as well.
    currentEnumerator.stop();
    currentEnumerator = run(narrate());
}

void NarrationController::NarrationStartClip(int num) {
    if (!SolraMoveClip.hasIndex(num)) return;
    audioSource->setClip(SolraMoveClip[num]);
    audioSource->play();
}

void NarrationController::AudioPlay() {
    const int step = ProgressController::curChapterIndex;
    audioSource->setClip(audioClips.hasIndex(step) ? audioClips[step] : nullptr);
    audioSource->play();
}

Routine NarrationController::narrate() {
    const bool second = ProgressController::curChapterIndex >= lastChapterOneStep;
    curContentUIPanel = contentUIPanels[second ? 1 : 0];
    // While a planet is observed, the second panel is first turned by its position; at the
    // overview the panel keeps its rotation.
    if (second && Chapter2::curPlanetIndex != -1) {
        const Vec3 at = chapter2->planets[Chapter2::curPlanetIndex]->position();
        curContentUIPanel->node().lookAt(at);
    }
    co_await seconds(2);
    // Read after the wait, so the text belongs to the step current at that moment.
    const int step = ProgressController::curChapterIndex;
    curContentUIPanel->TextShowPanel(narrationText.hasIndex(step) ? narrationText[step] : String());
    co_await seconds(1);
    AudioPlay();
    co_await until([this] { return !audioSource->isPlaying(); });
    co_await seconds(1);
    curContentUIPanel->TextHidePanel();
    // Step 2 holds back its end: with the second before this and the one in ChapterFinCoroutine, 6
    // seconds pass after the clip instead of 2.
    if (ProgressController::curChapterIndex == 2) co_await seconds(4);
    progressController->ChapterFin();
}

void NarrationController::InitNarration() {
    currentEnumerator.stop();
    audioSource->stop();
    // The stopped routine will not get to hide its panel, so both are made transparent here.
    narrationCanvasGroup1->setAlpha(0);
    narrationCanvasGroup2->setAlpha(0);
}

}  // namespace vq::app::e151001006
