/*
 * Drives a lesson in which three printed markers each start a story: a turning globe, a world map
 * with a quiz, and route maps. The manager picks the story from the markers' tracking states,
 * while its stage buttons lead from the globe to the world map without a change of marker. Each
 * story's Play stops the running routine, resets the scene and starts a timed routine that awaits
 * narration and tweens. Touch handlers steer that routine through shared state, such as a step
 * counter or a list of flags, or put a new routine in its place through CurrentCoroutine. The
 * camera is shared too: the world map clamps its angles, and cameraHome lifts the clamp again.
 */
#include "lessons/e15/e151002001/globe_lesson.h"

#include <cmath>

#include "lessons/e15/e151002001/marker_objects.h"

namespace vq::app::e151002001 {

namespace {
constexpr float quick = 0.2f;  // seconds of a panel's fade
constexpr float rest = 20;     // seconds that each globe section stays before the next
const Color shown{1, 1, 1, 1}, faded{1, 1, 1, 0}, red{1, 0, 0, 1};
// No zone has index -1, so MaterialAlphaChange finds none of them lit.
const List<int> none{-1};
const String cameraHint = "좌측 상단의 [화면 원위치]을 터치하시면 카메라 화면초기상태로 돌아갑니다.";
const String koreaHint = "찾아서 터치해보세요.";

// Both flags change together: a group that is faded out but still blocks raycasts would catch
// touches meant for what lies behind it.
void setUsable(CanvasGroup& group, bool usable) {
    group.interactable = usable;
    group.blocksRaycasts = usable;
}

/// Fades the group and lets it take touches, or not, at once.
void fadeGroup(const Ref<CanvasGroup>& group, float alpha, float seconds, bool usable) {
    tween::fade(group, alpha, seconds);
    setUsable(*group, usable);
}

/// At once, and out of reach.
void clearGroup(const Ref<CanvasGroup>& group) {
    group->setAlpha(0);
    setUsable(*group, false);
}

// The manager holds its stories by their base type, and the stage buttons need methods that only
// the globe has. A story of another type ends in a Fault here, before the caller has changed
// anything on the stage.
template <class Story>
Ref<Story> storyAt(const List<Ref<StoryPlay>>& stories, int index) {
    const Ref<Story> story = stories[index].as<Story>();
    if (!story) throw Fault("The story is not the globe's");
    return story;
}
}  // namespace

void cameraHome() {
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    // The world map leaves the angles clamped to 360 and 90, so the clamp has to go before a move
    // to 340 and 20. The distance comes to 10 and the pivot's height to about 3.85.
    camera->IsClampedRotAngle = false;
    camera->CamMove(1 * unit, 340, 20, Vec3(0, 0.3847049f, 0) * unit);
}

// ---- the manager

void MarkerTrackingManager::ContentShow() {
    try {
        const auto at = [this](int i) { return MarkerTrackableBehaviour[i]->status(); };
        using enum TrackingStatus;
        // A match calls Play, and Play resets its story, so calling this again while the same
        // marker stays tracked starts that story over from the beginning.
        if (at(0) == Tracked && at(1) == NoPose && at(2) == NoPose) {
            StoryList[0]->Play();
            StoryList[1]->Stop();
            StoryList[2]->Stop();
        }
        if (at(0) == NoPose && at(1) == Tracked && at(2) == NoPose) {
            StoryList[0]->Stop();
            StoryList[1]->Play();
            StoryList[2]->Stop();
        }
        if (at(0) == NoPose && at(1) == NoPose && at(2) == Tracked) {
            StoryList[0]->Stop();
            StoryList[1]->Stop();
            StoryList[2]->Play();
        }
        if (at(0) == NoPose && at(1) == NoPose && at(2) == NoPose) {
            for (int i = 0; i < 3; ++i) StoryList[i]->Stop();
        }
    } catch (const Fault&) {
        // A scene with fewer than three markers or stories switches what it can.
    }
}

void MarkerTrackingManager::TargetContentShow(Ref<ImageTarget> marker) {
    // The stage buttons put the world map in the globe's place; a marker opened later must not find it there.
    ContentObject_01->show();
    // The second marker is the world map's own, so for that one the map is left as it is. The
    // index check lets a scene with a single marker pass; there the map is hidden for whatever
    // marker comes.
    if (!MarkerTrackableBehaviour.hasIndex(1) || marker != MarkerTrackableBehaviour[1]) ContentObject_02->hide();
    app::MarkerTrackingManager::TargetContentShow(marker);
}

// Opens the world map from the globe. The globe's story is not stopped, only put out of sight,
// which lets OnClickStageBack return to its pages without playing the sections again.
void MarkerTrackingManager::OnClickStageNext() {
    const Ref<MarkerStory01> globe = storyAt<MarkerStory01>(StoryList, 0);
    globe->HideMapImage();
    globe->HIdeNaviPanel();
    stageBtn[0]->show();
    stageBtn[1]->hide();
    ContentObject_01->hide();
    ContentObject_02->show();
    StoryList[1]->Play();
}

// Undoes OnClickStageNext and returns to the globe's pages, where the story had got to.
// OnClickHomeBtn differs in that it plays the globe from its first section.
void MarkerTrackingManager::OnClickStageBack() {
    const Ref<MarkerStory01> globe = storyAt<MarkerStory01>(StoryList, 0);
    globe->HideMapImage();
    globe->ShowNaviPanel();
    globe->HideStageWindowsPanel();
    // AnswerPlay faded this button out and took it out of reach before the stage window opened, so
    // the way back has to restore it.
    globe->CameraHomePosition->setAlpha(1);
    setUsable(*globe->CameraHomePosition, true);
    cameraHome();
    stageBtn[0]->show();
    stageBtn[1]->show();
    ContentObject_01->show();
    ContentObject_02->hide();
    StoryList[1]->Stop();
}

void MarkerTrackingManager::OnClickHomeBtn() {
    StoryList[0]->Play();
    StoryList[1]->Stop();
    ContentObject_01->show();
    ContentObject_02->hide();
    cameraHome();
}

// ---- the globe

void MarkerStory01::Play() {
    // A section or answer sequence under way has to end first, or it could go on changing what
    // ContentReset has just put in order.
    CurrentCoroutine.stop();
    ContentReset();
    restart();
    rotateZoom->RotateZoomStart();
}

void MarkerStory01::Stop() {
    MarkerStory::Stop();
    rotateZoom->RotateZoomStop();
}

// Sets most values directly instead of by tween, so the first section starts from a finished
// state. The step must return to 0 because ContentPlay enters its loop at that number, and
// quizMode must be off because PageContentShow does nothing while it is on.
void MarkerStory01::ContentReset() {
    clearGroup(CameraHomePosition);
    clearGroup(NextCanvasGroup);
    for (const Shared<Material>& zone : earthMat) zone->setColor(faded);
    hide(earthLineArray);
    hide(Latitude);
    hide(Longitude);
    earthDetachObject->setLocalPosition(Vec3::zero);
    angleCanvasGropup->setAlpha(0);
    angleCanvasGroup2->setAlpha(0);
    earthMatDown->setColor(shown);
    earthMatUp->setColor(shown);
    earthDownObject->setLocalPosition(Vec3::zero);
    northernGroup->setAlpha(0);
    SouthernGroup->setAlpha(0);
    clearGroup(naviGroup);
    koreaPointBtnObject->hide();
    answertGroup->setAlpha(0);
    hide(quizBtnObject);
    marker_Play_Step = 0;
    quizMode = false;
    clearGroup(stageWindowsCanvasGroup);
    show(lineObject);
}

// Each call names the whole set, so zones from the call before need no separate clearing. With {0,
// 2, 5}, zones 0, 2 and 5 go to full alpha over one second and the rest fade; their outlines
// switch at once.
void MarkerStory01::MaterialAlphaChange(List<int> num) {
    for (int i = 0; i < earthMat.size(); ++i) {
        const bool lit = num.contains(i);
        tween::color(earthMat[i], lit ? shown : faded, 1);
        // There may be fewer outlines than zones; a zone without one changes colour only.
        if (earthLineArray.hasIndex(i)) earthLineArray[i]->setActive(lit);
    }
}

void MarkerStory01::detach(float x, float seconds) { tween::moveLocalX(earthDetachObject, x, seconds); }

void MarkerStory01::lower(float z, float seconds) { tween::moveLocalZ(earthDownObject, z, seconds); }

// Takes two seconds in all. The first wait lets the half reach red before the second tween starts
// it back to its own colour.
Routine MarkerStory01::flash(Shared<Material> half) {
    tween::color(half, red, 1);
    co_await seconds(1);
    tween::color(half, shown, 1);
    co_await seconds(1);
}

// Runs the sections from marker_Play_Step on, then opens the pages. Since the step is read anew on
// each pass, a restart picks up at whichever section the step names.
Routine MarkerStory01::ContentPlay() {
    fadeGroup(CameraHomePosition, 1, quick, true);
    while (marker_Play_Step < 8) co_await section(marker_Play_Step);

    MaterialAlphaChange(none);
    // A skip during the last section can leave a half partly red with its tween still running. The
    // tween is killed first, then the colour is led back.
    tween::kill(earthMatUp);
    tween::kill(earthMatDown);
    co_await nextFrame();
    tween::color(earthMatUp, shown, 1);
    tween::color(earthMatDown, shown, 1);
    fadeGroup(NextCanvasGroup, 0, quick, false);
    co_await run(narrate(16));
    tween::fade(SouthernGroup, 0, 1);
    tween::fade(northernGroup, 0, 1);
    lower(0);
    UIPanel->TextHidePanel();
    koreaPointBtnObject->hide();
    // The page is laid out before the panel with its arrows fades in, so the pupil finds the
    // picture and the arrows already matching.
    PageContentShow();
    fadeGroup(naviGroup, 1, quick, true);
}

// Plays one section. A skip can cut a section short at any wait, so later sections begin by
// clearing what an earlier one may have left on, even where that one clears it at its own end.
Routine MarkerStory01::section(int step) {
    switch (step) {
        case 0:
            co_await seconds(1);
            UIPanel->TextShowPanel(cameraHint);
            co_await seconds(5);
            UIPanel->TextHidePanel();
            co_await seconds(1);
            fadeGroup(NextCanvasGroup, 1, quick, true);
            co_await narrate(0);
            co_await narrate(1);
            co_await seconds(2);
            // The narration is held and not awaited, so the zones light up while it speaks;
            // whileSpeaking then waits for the rest of it.
            hold(narrate(2));
            co_await nextFrame();
            MaterialAlphaChange({0});
            co_await whileSpeaking();
            co_await seconds(2);
            hold(narrate(3));
            co_await nextFrame();
            MaterialAlphaChange({0, 1});
            co_await whileSpeaking();
            co_await seconds(rest);
            MaterialAlphaChange(none);
            break;
        case 1:
            hold(narrate(5));
            co_await nextFrame();
            MaterialAlphaChange({0, 2, 5});
            co_await whileSpeaking();
            co_await seconds(rest);
            MaterialAlphaChange(none);
            break;
        case 2:
            hold(narrate(7));
            co_await nextFrame();
            MaterialAlphaChange({1, 3, 6});
            co_await whileSpeaking();
            co_await seconds(rest);
            break;
        case 3:
            hold(narrate(9));
            MaterialAlphaChange({0});
            // The waits are timed to the narration: the first line of latitude comes 6 s after it
            // starts, the second at 7.5 s.
            co_await seconds(6);
            Latitude[0]->show();
            co_await seconds(1.5f);
            Latitude[1]->show();
            co_await whileSpeaking();
            co_await seconds(rest);
            break;
        case 4:
            hide(Latitude);
            detach(-5);
            tween::fade(angleCanvasGropup, 1, 1);
            MaterialAlphaChange(none);
            co_await run(narrate(10));
            detach(0);
            tween::fade(angleCanvasGropup, 0, 1);
            co_await seconds(rest);
            break;
        case 5:
            // Repeats the end of the section before, which never ran if the pupil skipped during
            // its narration; the slice would otherwise stay pulled out.
            detach(0);
            tween::fade(angleCanvasGropup, 0, 1);
            MaterialAlphaChange({1});
            co_await run(narrate(11));
            hold(narrate(12));
            co_await seconds(3);
            Longitude[0]->show();
            co_await seconds(2);
            Longitude[1]->show();
            co_await whileSpeaking();
            co_await seconds(rest);
            break;
        case 6:
            MaterialAlphaChange(none);
            hide(Longitude);
            lower(-2);
            co_await seconds(1);
            tween::fade(angleCanvasGroup2, 1, 1);
            co_await run(narrate(13));
            co_await seconds(rest);
            break;
        case 7:
            tween::fade(angleCanvasGroup2, 0, 1);
            lower(-2);
            run(narrate(14));
            MaterialAlphaChange({0});
            // The flash is awaited while the narration runs, so the hemisphere's name starts to
            // appear about two seconds in, once the half has its own colour back.
            co_await flash(earthMatUp);
            tween::fade(northernGroup, 1, 1);
            co_await whileSpeaking();
            run(narrate(15));
            co_await flash(earthMatDown);
            tween::fade(SouthernGroup, 1, 1);
            co_await whileSpeaking();
            co_await seconds(rest);
            page = 0;
            break;
    }
    // Moves on only after the closing rest, so a skip at any moment of the section still counts
    // from the section being shown.
    marker_Play_Step = step + 1;
}

void MarkerStory01::OnClickAudioStop() {
    // In section 3 this gives 4, and the restarted ContentPlay goes on from there without a reset.
    // From 7 it gives 8, which passes over the loop to the closing narration and the pages.
    marker_Play_Step = std::clamp(marker_Play_Step + 1, 0, 8);
    restart();
}

// Lays out the current page. The arrow handlers change page without a check and rely on the clamp
// here: 6 becomes 5 and -1 becomes 0. The number also picks the panel's picture, so that list
// needs six entries.
void MarkerStory01::PageContentShow() {
    if (quizMode) return;
    page = std::clamp(page, 0, 5);
    naviBtnImage->setSprite(naviBtnImageList[page]);
    switch (page) {
        case 0: MaterialAlphaChange({0, 1}); break;
        case 1: MaterialAlphaChange({0, 2}); break;
        case 2:
            MaterialAlphaChange({1, 3});
            detach(0);
            hide(Latitude);
            tween::fade(angleCanvasGropup, 0, quick);
            lineObject[1]->hide();
            break;
        case 3:
            // This page can be reached from either side, so it sets its own slice and latitude
            // lines and also takes away the longitude lines, angle and lowered half of page 4.
            MaterialAlphaChange({0});
            detach(-5);
            lower(0);
            tween::fade(angleCanvasGropup, 1, quick);
            tween::fade(angleCanvasGroup2, 0, quick);
            show(Latitude);
            hide(Longitude);
            lineObject[1]->hide();
            break;
        case 4:
            tween::fade(angleCanvasGropup, 0, quick);
            tween::fade(angleCanvasGroup2, 1, quick);
            MaterialAlphaChange(none);
            detach(0);
            lower(-2);
            show(Longitude);
            hide(Latitude);
            tween::fade(northernGroup, 0, quick);
            tween::fade(SouthernGroup, 0, quick);
            lineObject[1]->show();
            break;
        case 5:
            tween::fade(angleCanvasGroup2, 0, quick);
            MaterialAlphaChange(none);
            lower(-2);
            tween::fade(northernGroup, 1, quick);
            tween::fade(SouthernGroup, 1, quick);
            hide(Longitude);
            break;
    }
    naviLeft->setActive(page > 0);
    naviRight->setActive(page < 5);
    // The button's own state serves as the memory that the invitation has been spoken: leafing
    // back and forth to page 5 does not repeat it. ContentPlay and ContentReset hide the button,
    // which arms it again.
    if (page == 5 && !koreaPointBtnObject->active()) {
        koreaPointBtnObject->show();
        run(narrate(17));
    }
}

void MarkerStory01::OnClickNaviLeft() {
    --page;
    PageContentShow();
}

void MarkerStory01::OnClickNaviRight() {
    ++page;
    PageContentShow();
}

void MarkerStory01::OnClickLocate() {
    // The globe turns about its pole until Korea faces the pupil, the shortest way.
    if (korea && rotateZoom) {
        const Vec3 at = korea->localPosition();
        // The angle is taken from the mark's local x and y: a mark straight up the y axis gives 0,
        // one along the x axis gives 90.
        const float facing = 90 - toDegrees(std::atan2(at.y, at.x));
        // Rounding to whole turns keeps the change within half a turn. With x at 400 and facing 90
        // the difference is -310, which rounds to -1 turn, so x grows by 50 to 450, the same
        // direction as 90.
        rotateZoom->x += facing - rotateZoom->x - 360 * std::round((facing - rotateZoom->x) / 360);
    }
    hold(AudioPlay(List<Shared<AudioClip>>{clipAt(18)}, List<String>{textAt(18)}));
    show(quizBtnObject);
    // From here PageContentShow returns at once, so the arrows cannot light zones over the
    // question. AnswerPlay lifts this when it ends.
    quizMode = true;
    MaterialAlphaChange(none);
    detach(0);
    lower(0);
    hide(Longitude);
    hide(Latitude);
    tween::fade(northernGroup, 0, quick);
    tween::fade(SouthernGroup, 0, quick);
}

void MarkerStory01::OnClickWrongAnswer() {
    // Ends the narration still held, so that quick wrong touches do not speak over one another.
    stopHeld();
    hold(narrate(20));
}

// Runs as the current routine, so Play can stop it like any section.
void MarkerStory01::OnClickAnswer() { CurrentCoroutine.start(*this, AnswerPlay()); }

// The way to the world map opens only after the answer has been spoken. The answer buttons go
// first, so no second answer can be touched meanwhile.
Routine MarkerStory01::AnswerPlay() {
    fadeGroup(CameraHomePosition, 0, quick, false);
    hide(quizBtnObject);
    stopHeld();
    hold(narrate(21));
    co_await nextFrame();
    tween::fade(answertGroup, 1, quick);
    co_await whileSpeaking();
    fadeGroup(stageWindowsCanvasGroup, 1, quick, true);
    UIPanel->TextHidePanel();
    quizMode = false;
}

void MarkerStory01::HideMapImage() { tween::fade(answertGroup, 0, quick); }

void MarkerStory01::HIdeNaviPanel() { fadeGroup(naviGroup, 0, quick, false); }

void MarkerStory01::ShowNaviPanel() { fadeGroup(naviGroup, 1, quick, true); }

void MarkerStory01::HideStageWindowsPanel() { fadeGroup(stageWindowsCanvasGroup, 0, quick, false); }

// ---- the world map

void MarkerStory02::Play() {
    CurrentCoroutine.stop();
    ContentReset();
    restart();
}

void MarkerStory02::ContentReset() {
    for (const Ref<CanvasGroup>& group : AzimuthCanvasGroup) group->setAlpha(0);
    for (const Ref<CanvasGroup>& group : countryNameCanvasGroup) group->setAlpha(0);
    worldMapObject->hide();
    clearGroup(puzzleCanvasGroup);
    for (const Shared<Material>& country : countryMat) country->setColor(faded);
    // The loop variables are references, so the flags are cleared in place and the lists keep the
    // length set up for them.
    for (bool& placed : PuzzleCompleteList) placed = false;
    for (bool& found : QuizCompleteList) found = false;
    koreaCanvasGroup->setAlpha(0);
    for (const Ref<Collider>& collider : quizBtnMeshCollider) collider->setEnabled(false);
    hide(arrowUp, ArrowDown);
    // Half a turn is the map's resting position; the closing part turns it to 0 and back to this.
    worldTransform->setLocalRotation(Quat::euler(0, 180, 0));
    koreaBoxCanvasGroup->setAlpha(0);
    koreaPointMat->setColor({0, 1, 0.148f, 0});
    koreaBoxCollider->setEnabled(true);
    clearGroup(koreaFindCanvasGroup);
    nameCanvasGroup->setAlpha(0);
    for (int i = 0; i < 4; ++i) tween::color(countryMat[i], faded, 1);
    panningZoom->PanningZoomStop();
    latitudeLine->hide();
    marker_Play_Step = 0;
}

Routine MarkerStory02::ContentPlay() {
    tween::fade(AzimuthCanvasGroup[0], 1, quick);
    AzimuthCanvasGroup[1]->setAlpha(0);
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    camera->IsClampedRotAngle = true;
    // Both ends of each range are equal and match the angles given to CamMove, so the map is seen
    // from the one direction it was laid out for.
    camera->clampedValueX = {360, 360};
    camera->clampedValueY = {90, 90};
    camera->CamMove(1.5f * unit, 360, 90, Vec3(0.1f, 0.3847049f, -0.07f) * unit);
    for (const Ref<Collider>& collider : quizBtnMeshCollider) collider->setEnabled(false);
    co_await nextFrame();
    worldMapObject->show();
    co_await run(narrate(0));
    fadeGroup(puzzleCanvasGroup, 1, 1, true);
    // Must be set before the quiz starts, since OnClickQuiz takes the first country only at step
    // 1.
    marker_Play_Step = 1;
    co_await PuzzleCompleteAndQuizPlay();  // nested, so that the last piece's new quiz replaces it
}

// Marks one piece as laid. When no piece is left open, the quiz begins again from its first
// question; a country found earlier keeps its flag, so its question passes as soon as its
// narration ends.
void MarkerStory02::OnClickPuzzle(int num) {
    tween::color(countryMat[num], shown, 1);
    PuzzleCompleteList[num] = true;
    answerSource->play();
    if (PuzzleCompleteList.contains(false)) return;
    marker_Play_Step = 1;
    CurrentCoroutine.start(*this, PuzzleCompleteAndQuizPlay());
}

void MarkerStory02::OnClickQuiz(int num) {
    // Has to agree with the table in PuzzleCompleteAndQuizPlay, which sets these steps. At step 10
    // only country 3 is right; at step 2 the same country plays the wrong sound.
    static constexpr std::pair<int, int> rightAt[] = {{1, 0}, {2, 1}, {10, 3}, {3, 2}};  // step, country
    const bool right =
        std::ranges::any_of(rightAt, [&](auto pair) { return pair.first == marker_Play_Step && pair.second == num; });
    if (!right) {
        wrongAnswerSource->play();
        return;
    }
    answerSource->play();
    QuizCompleteList[num] = true;
    tween::color(countryMat[num], shown, 1);
    tween::fade(countryNameCanvasGroup[num], 1, quick);
}

Wait MarkerStory02::answered(int country) const {
    // Holds a pointer to the list, not a copy, so the wait sees a flag that OnClickQuiz sets
    // later. The story must therefore outlive the wait.
    return until([list = &QuizCompleteList, country] { return (*list)[country]; });
}

// Asks for the four countries in turn, then runs the closing part. The routine only waits on the
// flags; OnClickQuiz judges the touches and sets them.
Routine MarkerStory02::PuzzleCompleteAndQuizPlay() {
    fadeGroup(puzzleCanvasGroup, 1, 1, true);
    tween::fade(nameCanvasGroup, 1, 1);
    // The last number is the step for the following row. After {3, 0, 2}, country 0 is found and
    // the step becomes 2, at which OnClickQuiz takes country 1. The step is set before the next
    // narration, so an answer given while it speaks counts. The last row leaves step 4, at which
    // no country is right.
    static constexpr int questions[][3] = {{3, 0, 2}, {4, 1, 10}, {12, 3, 3}, {5, 2, 4}};  // narration, country, next
    for (const auto& [narration, country, next] : questions) {
        co_await run(narrate(narration));
        co_await answered(country);
        marker_Play_Step = next;
    }
    fadeGroup(puzzleCanvasGroup, 0, 1, false);
    // Slightly longer than the puzzle's one-second fade, so it is gone before the countries start
    // to fade.
    co_await seconds(1.1f);
    for (const Shared<Material>& country : countryMat) {
        // A country found late may still be brightening; that tween is ended so it cannot work
        // against the fade. The wait in the loop starts the countries one frame apart.
        tween::kill(country);
        co_await nextFrame();
        tween::color(country, faded, quick);
    }
    tween::fade(nameCanvasGroup, 0, quick);
    tween::fade(koreaCanvasGroup, 1, 1);
    for (const Ref<Collider>& collider : quizBtnMeshCollider) collider->setEnabled(false);
    co_await run(narrate(6));
    run(narrate(7));
    source->volume = 0.45f;
    co_await seconds(4);
    // Two yoyo loops take one second to the colour and one second back, so the country ends as
    // faded as it began.
    tween::color(countryMat[5], {0, 0.678f, 1, 1}, 1).loops(2, Loop::Yoyo);
    co_await whileSpeaking();
    run(narrate(8));
    co_await seconds(1);
    tween::color(countryMat[4], shown, 1).loops(2, Loop::Yoyo);
    co_await whileSpeaking();
    source->volume = 1;
    marker_Play_Step = 5;
    // The angles stay the clamped 360 and 90; only the distance drops from 15 to 5 and the pivot
    // shifts.
    ArCamZoomRotation::Instance()->CamMove(0.5f * unit, 360, 90, Vec3(0.1452686f, 0.3847049f, -0.05556403f) * unit);
    run(narrate(9));
    co_await seconds(2.5f);
    arrowUp->show();
    co_await seconds(2.5f);
    ArrowDown->show();
    tween::fade(koreaCanvasGroup, 0, 1);
    // The two direction overlays change places as the map turns and change back with it below, so
    // the one on show fits the map's position.
    tween::fade(AzimuthCanvasGroup[0], 0, quick);
    tween::fade(AzimuthCanvasGroup[1], 1, quick);
    tween::rotateLocal(worldTransform, {0, 0, 0}, 0.5f);
    co_await whileSpeaking();
    co_await seconds(2);
    tween::fade(AzimuthCanvasGroup[0], 1, quick);
    tween::fade(AzimuthCanvasGroup[1], 0, quick);
    tween::rotateLocal(worldTransform, {0, 180, 0}, 0.5f);
    show(arrowUp, ArrowDown);
    marker_Play_Step = 6;
}

void MarkerStory02::OnClickKoreaFindComplete() {
    tween::color(koreaPointMat, {0, 1, 0.148f, 0.3f}, 1);
    tween::fade(koreaBoxCanvasGroup, 1, 1);
    run(narrate(11));
    // The collider doubles as the sign that Korea is still to be found: once it is off,
    // KoreaFindTextShow gives no more hints. ContentReset turns it on again.
    koreaBoxCollider->setEnabled(false);
    ArCamZoomRotation::Instance()->CamMove(0.3f * unit, 0, 40, Vec3(0.2807f, 0.008f, 0.0953f) * unit);  // over Korea
}

void MarkerStory02::KoreaFindTextShow() {
    if (koreaBoxCollider->enabled()) UIPanel->TextShowPanel(koreaHint);
}

// Stops the sound and leaves marker_Play_Step alone, whereas the globe's method of this name moves
// to the next section.
void MarkerStory02::OnClickAudioStop() { source->stop(); }

// ---- the route maps

void MarkerStory03::Play() {
    CurrentCoroutine.stop();
    ContentReset();
    restart();
}

void MarkerStory03::ContentReset() {
    RailPathActive(false);
    CargoPathActive(false);
    FerryPathActive(false);
    for (const Ref<Node>& button : Map01Button) {
        // A scale tween still running would go on writing over the zero set here, and the button
        // would show before its time.
        tween::kill(button);
        button->setLocalScale(Vec3::zero);
    }
    hide(Map);
    asiaBtn->show();
    AsiaPathActive(false);
}

void MarkerStory03::showMapButtons() {
    // The list must hold flags for the three routes only. With rail and ferry seen but not cargo,
    // three buttons come; with all seen, four. Button 3 never marks a flag, so a fourth entry
    // would stay false and keep that button away.
    const int count = ButtonCompleteList.contains(false) ? 3 : 4;
    for (int i = 0; i < count; ++i) tween::scale(Map01Button[i], 1, quick).ease(Ease::OutBack);
}

Routine MarkerStory03::ContentPlay() {
    Map[0]->show();
    co_await run(narrate(0));
    showMapButtons();
}

void MarkerStory03::OnClick_Map01_Btn_Event(int num) {
    // The fourth button is no route: it only swaps the maps and returns before the flags and the
    // route routine.
    if (num == 3) {
        Map[0]->hide();
        Map[1]->show();
        return;
    }
    ButtonCompleteList[num] = true;
    CurrentCoroutine.start(*this, Map01_PathAnimation(num));
}

Routine MarkerStory03::Map01_PathAnimation(int num) {
    // All the buttons shrink away before the route is drawn and come back through showMapButtons
    // at the end, which is where the fourth appears once the last route has been seen.
    for (const Ref<Node>& button : Map01Button) tween::scale(button, 0, quick).ease(Ease::OutBack);
    if (num >= 0 && num <= 2) {
        // Each path is told on or off, so a route drawn before cannot remain. For num 1 only the
        // cargo path is shown, with narration 2.
        RailPathActive(num == 0);
        CargoPathActive(num == 1);
        FerryPathActive(num == 2);
        co_await run(narrate(num + 1));
    }
    // The finished route stays in view for six seconds after its narration.
    co_await seconds(6);
    UIPanel->TextHidePanel();
    RailPathActive(false);
    CargoPathActive(false);
    FerryPathActive(false);
    showMapButtons();
}

void MarkerStory03::OnClick_Map02_Btn_Event() { CurrentCoroutine.start(*this, Map02_PathAnimation()); }

// Shows the Asian route through two narrations in a row, with the button shrunk meanwhile, then
// returns both to their starting state so that the route can be played again.
Routine MarkerStory03::Map02_PathAnimation() {
    AsiaPathActive(true);
    tween::scale(asiaBtn, 0, 0.5f);
    co_await run(narrate(4));
    co_await run(narrate(5));
    UIPanel->TextHidePanel();
    tween::scale(asiaBtn, 1, 0.5f);
    AsiaPathActive(false);
}

}  // namespace vq::app::e151002001
