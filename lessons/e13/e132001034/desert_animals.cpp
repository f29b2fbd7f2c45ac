/*
 * Runs an augmented-reality lesson in which a desert overview leads to camel, fox, beetle and
 * lizard views. MainController shows the overview once, when the marker is tracked or the
 * no-marker button is pressed, and then moves between views by tap, button, stage number or next
 * button, keeping the current one in `key`. Inside a view TouchCollider turns a tap on a body part
 * into a voice line, a motion and a flight into a close-up, with `modeStr` deciding whether input
 * taps, orbits or does nothing. MainController runs TouchCollider's zoom-out on changes by stage,
 * next or home button, so no view is left in its close-up. Waits on voices, timelines and flights
 * are routines, which a view change stops before it starts new ones.
 */
#include "lessons/e13/e132001034/desert_animals.h"

namespace vq::app::e132001034 {
namespace {

// The value less one is the row in the explanation lists and in PictureAnimal, which is why the
// numbers skip 2: row 1 of the lists is the scorpion and picture 1 the second camel. `key` starts
// at 7, the value of FIRST_OVERVIEW, and becomes OVERVIEW through First or Next.
enum View { OVERVIEW = 0, CAMEL = 1, FOX = 3, BEETLE = 4, LIZARD = 5, FIRST_OVERVIEW = 7 };

// Closes the gap in the View values, as the stage bar counts its animals 1 to 4: FOX is view 3 but
// stage 2. Both overview values give 0, which SetUI takes as no animal stage.
int stageOf(int view) {
    switch (view) {
        case CAMEL: return 1;
        case FOX: return 2;
        case BEETLE: return 3;
        case LIZARD: return 4;
        default: return 0;
    }
}

// The inverse of stageOf for stages 1 to 4; stage 3 reads views[2], BEETLE. Any other number falls
// back to OVERVIEW, so the array is never read outside its four entries.
int viewOfStage(int stage) {
    static const int views[] = {CAMEL, FOX, BEETLE, LIZARD};
    return stage >= 1 && stage <= 4 ? views[stage - 1] : OVERVIEW;
}

// The introductory line of an animal. LIZARD has no case of its own and takes the default, so a
// new view needs a case here or it speaks the lizard's line.
int voiceOf(int view) {
    switch (view) {
        case CAMEL: return eAUDIO_VOICE_NA_06_01_02;
        case FOX: return eAUDIO_VOICE_NA_06_01_14;
        case BEETLE: return eAUDIO_VOICE_NA_06_01_12;
        default: return eAUDIO_VOICE_NA_06_01_08;
    }
}

}  // namespace

// The desert marker.

void ImageTargetControllerCustom::poseOverview(float tilt) {
    // SetUI hides DesertAll on entering an animal view, so marker events during a visit leave the
    // overview's pose as it is.
    if (!DesertAll->active()) return;
    DesertAll->setLocalPosition(Vec3());
    DesertAll->setLocalEuler(Vec3(tilt, 0, 0));
}

void ImageTargetControllerCustom::onFoundContent() {
    LocalObject->setLocalScale(Vec3::one * 0.2f);
    poseOverview(180);
}

// Sets the full tracked pose, including the zero rotation that removes the lean given by
// onLostContent.
void ImageTargetControllerCustom::onTrackingContent() {
    poseOverview(180);
    LocalObject->setLocalScale(Vec3::one * 0.2f);
    LocalObject->setLocalEuler(Vec3());
}

// Without the marker the animal views grow from 0.2 to 0.5 and take the configured lean. The
// overview's tilt of 220 is the one SetObject also gives it.
void ImageTargetControllerCustom::onLostContent() {
    LocalObject->setLocalScale(Vec3::one * 0.5f);
    LocalObject->setLocalEuler(lostLean);
    poseOverview(220);
}

void MarkerRecognize::physicsStep() {
    // bCheck makes this a single event: it is armed in start and cleared below, so losing and
    // finding the marker again doesn't show the description's replacement a second time.
    if (!bCheck || !imageTargetControllerDesert->Tracked) return;
    Desert->show();
    ActiveDescription->hide();
    bCheck = false;
}

void CameraZoomAndRotate::start() {
    // An empty target list gives a null reference, which update tests before turning anything; the
    // pinch works without a target.
    CurrentTarget = charTarget.empty() ? Ref<Node>() : charTarget[0];
    cameratarget = Camera::main();
}

void CameraZoomAndRotate::update() {
    if (!cameratarget) return;
    if (CurrentTarget && Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) {
        const Touch touch = Input::touch(0);
        PrevPoint = touch.position - touch.delta;
        // The two axes of a drag act on different things: the horizontal part spins the target
        // about the world's up axis, the vertical part swings the camera around the target at half
        // the rate. A drag of (10, 4) turns the target by -10 and the camera by -2 about the down
        // axis.
        CurrentTarget->rotate(Vec3::up, -touch.delta.x, Space::World);
        cameratarget->node().rotateAround(CurrentTarget->position(), Vec3::down, touch.delta.y * -0.5f);
    }
    if (Input::touchCount() != 2) return;
    const Touch first = Input::touch(0), second = Input::touch(1);
    // A touch's position less its delta is where it was a frame ago, so both distances come from
    // the same pair of fingers with no state kept between frames.
    const float previous = distance(first.position - first.delta, second.position - second.delta);
    const float current = distance(first.position, second.position);
    const Vec3 at = node().position();
    const Vec3 clamped(clamp(at.x, minZoom, maxZoom), clamp(at.y, minZoom, maxZoom), clamp(at.z, minZoom, maxZoom));
    // Fingers closing from 200 to 190 apart give 10 * 0.03 = 0.3 of PositionInfo at the default
    // speed; spreading them moves the node the opposite way.
    node().setPosition(clamped + PositionInfo * ((previous - current) * orthoZoomSpeed));
    logInfo("Tr.position :{0}", toText(node().position()));
}

// The body-part touch.

void TouchCollider::wake() { ZoomOffButton->onClick.add({this, &TouchCollider::ZoomOff}); }

void TouchCollider::start() { Beetle->get<Outline>()->setEnabled(false); }

// The table of touchable parts: the collider names that select a row, its voice, the root that
// flies, the pivot that the camera orbits, and the root's close-up pose. The row order is a
// contract with the enum in act, which picks the motion by index, so a row added or moved here
// must be added or moved there too. It is rebuilt at each call from the current fields.
List<TouchCollider::Part> TouchCollider::parts() const {
    return {
        {{"CamelEyelashes", "EyelashesButtonCol"},
         eAUDIO_VOICE_NA_06_01_07_01,
         camelMapObj,
         camelEyelashesRotateObj,
         detailCamelEyelashesPos,
         detailCamelEyelashesRotate},
        {{"Camel_Nose", "NoseButtonCol"},
         eAUDIO_VOICE_NA_06_01_05,
         camelMapObj,
         camelNoseRotateObj,
         detailCamelNosePos,
         detailCamelNoseRotate},
        {{"Camel_Mouth", "MouthButtonCol"},
         eAUDIO_VOICE_NA_06_01_06,
         camelMapObj,
         camelMouseRotateObjAfter,
         detailCamelMousePos,
         detailCamelMouseRotate},
        {{"Camel_Foot", "FootButtonCol"},
         eAUDIO_VOICE_NA_06_01_04,
         camelMapObj,
         camelFootRotateObj,
         detailCamelFootPos,
         detailCamelFootRotate},
        {{"Camel_Humps", "Camel_Humps_Head", "HumpbackButtonCol"},
         eAUDIO_VOICE_NA_06_01_03,
         camelMapObj,
         camelHumpbackRotateObj,
         detailCamelHumpbackPos,
         detailCamelHumpbackRotate},
        {{"Camel_Body", "FurButtonCol"},
         eAUDIO_VOICE_NA_06_01_07,
         camelMapObj,
         camelFurRotateObj,
         detailCamelFurPos,
         datailCamelFurRotate},
        {{"Fox_Ears", "FoxEarsCol"},
         eAUDIO_VOICE_NA_06_01_15,
         foxMapObj,
         foxEarRotateObj,
         detailFoxEarPos,
         detailFoxEarRotate},
        {{"Fox_Body", "FoxBodyCol"},
         eAUDIO_VOICE_NA_06_01_16,
         foxMapObj,
         foxFurRotateObj,
         detailFoxFurPos,
         detailFoxFurRotate},
        {{"Fox_Foots", "FoxFootCol"},
         eAUDIO_VOICE_NA_06_01_17,
         foxMapObj,
         foxFootRotateObj,
         detailFoxFootPos,
         detailFoxFootRotate},
        {{"Beetle_Idle", "BeetleBodyCol"},
         eAUDIO_VOICE_NA_06_01_13,
         beetleMapObj,
         beetleBodyRotateObj,
         detailBeetleBodyPos,
         detailBeetleBodyRotate},
        {{"Lizard_Eyes", "LizardEyesCol"},
         eAUDIO_VOICE_NA_06_01_09,
         lizardMapObj,
         lizardEyesObj,
         detailLizardEyesPos,
         detailLizardEyesRotate},
        {{"Lizard_Foots", "LizardFootCol"},
         eAUDIO_VOICE_NA_06_01_11,
         lizardMapObj,
         lizardFootObj,
         detailLizardFootPos,
         detailLizardFootRotate},
        {{"Lizard_Body", "LizardBodyCol"},
         eAUDIO_VOICE_NA_06_01_10,
         lizardMapObj,
         lizardScalesObj,
         detailLizardScalesPos,
         detailLizardScalesRotate},
    };
}

void TouchCollider::update() {
    // The camera rides with the walking lizard only while its walk shows: the home button or another animal leaves it
    // where their views put it.
    if (LizardWalkKey == 1 && Lizard_Anim->activeInHierarchy()) {
        const Vec3 walker = Lizard_Anim->localPosition();
        // The offset cancels the walker's starting height: from its reset position (0.126, -1.805,
        // 0) the camera begins at (0.126, 0, -2) and then follows x and y only.
        PlayerCamera->setLocalPosition(Vec3(walker.x, walker.y + 1.805f, -2));
    }
    // Collider and outline are rewritten each frame from the canvas state, so hiding or showing
    // BeetleTouchCanvas is what lastingly turns the beetle's touch off or on.
    const bool beetleTouchable = BeetleTouchCanvas->activeInHierarchy();
    Beetle->get<Collider>()->setEnabled(beetleTouchable);
    Beetle->get<Outline>()->setEnabled(beetleTouchable);
    // The third mode, "modeChange", matches neither test, so a flight in or out can't be disturbed
    // by a drag or a second tap.
    if (modeStr == "detail") return orbit();
    if (modeStr == "default" && (Input::touchCount() == 1 || Input::mouseUp())) tap();
}

void TouchCollider::tap() {
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    if (!hit.node) return;
    logInfo("hit된 것 : {0}", hit.node->name());
    const List<Part> all = parts();
    for (int i = 0; i < all.size(); ++i) {
        // A row can answer to several collider names, such as the body part itself and its button.
        // The first matching row wins and the search ends there.
        if (all[i].hitNames.contains(hit.node->name())) {
            act(i);
            break;
        }
    }
    // Hidden after a hit on any collider, whether or not it names a part; AnimalAutoZoomOut shows
    // both again.
    FoxCollider->hide();
    LizardCollider->hide();
}

// Starts the voice first, because the motion routines run below wait for that voice to end. It
// then records where the root is and where it should go, and only after that starts the flight,
// which reads those fields.
void TouchCollider::act(int index) {
    // Names for the row numbers of parts(), in the same order. The range test from NOSE to BODY
    // further down also relies on the camel's rows standing together.
    enum { EYELASHES, NOSE, MOUTH, FOOT, HUMP, BODY, FOX_EARS, FOX_BODY, FOX_FEET, BEETLE, EYES, FEET, SCALES };
    const Part part = parts()[index];
    mainController->ButtonAudioPlay();
    audioTextController->PlayVoice(part.voice);
    switch (index) {
        case EYELASHES: logInfo("속눈썹 클릭했는데?"); break;
        case NOSE:
        case FOOT:
            IdleCamel->setLocalPosition(Vec3(-2.11f, -1.33f, -0.127f));
            CamelAnim->setTrigger(index == NOSE ? "Nose" : "Foot");
            break;
        case MOUTH: CamelAnim->setTrigger("Eat"); break;
        case BODY: CamelAnim->setTrigger("Idle"); break;
        case FOX_FEET: FoxAnim->setTrigger("FootRaiseWalk"); break;
        case BEETLE:
            Beetle->get<Outline>()->setEnabled(false);
            run(BeetleAnimationEnded());
            break;
        case EYES: run(LizardAnimationEnded(eAUDIO_VOICE_NA_06_01_09)); break;
        case FEET:
            // The walking lizard must be active before the walk begins, as update moves the camera
            // with it only while it is shown.
            Lizard_Anim->show();
            Lizard->hide();
            run(LizardAnimationEnded(eAUDIO_VOICE_NA_06_01_11));
            break;
        default: break;
    }
    if (index >= NOSE && index <= BODY) run(AudioEndedAnimationStop());
    detailAnimalObj = part.root;
    detailRotateCenterObj = part.pivot;
    // The root's current pose is saved before the flight changes it. Zoom-in starts from both
    // values, and zoom-out returns to the saved angles.
    detailZoomOriginPos = part.root->localPosition();
    detailZoomOriginRotate = part.root->localEuler();
    detailZoomChangePos = part.position;
    detailZoomChangeRotate = part.angles;
    // The eyes' resting angles are read after the blink routine was started, which works because
    // that routine waits two seconds before it uses them.
    if (index == EYES) {
        OriginLizardLeyesRot = LizardLeyes->localEuler();
        OriginLizardReyesRot = LizardReyes->localEuler();
    }
    run(AnimalAutoZoomIn());
    run(AudioEndedAnimationStop());
}

void TouchCollider::zooms(bool enabled) {
    for (const Ref<ZoomView>& zoom : {camelZoomScript, foxZoomScript, beetleZoomScript, LizardZoomScript}) {
        zoom->setEnabled(enabled);
    }
}

// Clears the way for the close-up, then flies the chosen root from its saved pose to the part's
// pose. Touch canvases, zoom scripts, camel outlines and the image tracker are all switched off
// first, so that nothing else moves or selects the animal during the flight; AnimalAutoZoomOut
// switches them back.
Routine TouchCollider::AnimalAutoZoomIn() {
    hide(CamelTouchCanvas, FoxTouchCanvas, BeetleTouchCanvas, LizardTouchCanvas);
    Beetle->get<Collider>()->setEnabled(false);
    zooms(false);
    mainController->Camel_OutlineUse(false);
    imageTrackerBehaviourCustom->StopTracker();
    // With the tracker stopped, the target is put at a fixed place. The close-up poses are fixed
    // local numbers, so they need the same target pose and root scales at each flight.
    DesertImageTarget->setLocalPosition(Vec3(0, 0, 5));
    DesertImageTarget->setLocalRotation(Quat());
    DesertImageTarget->setLocalScale(Vec3::one);
    camelMapObj->setLocalScale(Vec3::one);
    for (const Ref<Node>& root : {foxMapObj, beetleMapObj, lizardMapObj}) root->setLocalScale(Vec3::one * 1.5f);
    modeStr = "modeChange";
    if (detailAnimalObj) {
        const Quat from = Quat::euler(detailZoomOriginRotate), to = Quat::euler(detailZoomChangeRotate);
        // t grows by the frame time, so the flight lasts about one unit of Time whatever the frame
        // rate. With frames of 0.25 the poses are taken at 0, 0.25, 0.5 and 0.75.
        for (float t = 0; t < 1; t += Time::delta()) {
            detailAnimalObj->setLocalPosition(lerp(detailZoomOriginPos, detailZoomChangePos, t));
            detailAnimalObj->setLocalRotation(lerp(from, to, t));
            co_await nextFrame();
        }
    }
    modeStr = "detail";
    // Shown only after the flight, together with the switch to "detail" that lets update orbit.
    ZoomOffButton->node().show();
}

// Flies the last chosen root back and restores what zoom-in and the part motions changed. It is
// also run on stage changes and by Next and First, perhaps before a part was ever tapped;
// detailAnimalObj is then null, the flight is skipped and only the restoring half runs.
Routine TouchCollider::AnimalAutoZoomOut() {
    modeStr = "modeChange";
    if (detailAnimalObj) {
        const Quat from = Quat::euler(detailZoomChangeRotate), to = Quat::euler(detailZoomOriginRotate);
        for (float t = 0; t < 1;) {
            // The position returns to the parent's origin, while the rotation returns to the
            // angles saved by act.
            detailAnimalObj->setLocalPosition(lerp(detailZoomChangePos, Vec3(), t));
            detailAnimalObj->setLocalRotation(lerp(from, to, t));
            // Advancing t here lets the camera's last step use a t of at least 1. With frames of
            // 0.25 the camera keeps 0.75, 0.375, 0.094 and then 0 of its offset, since each step
            // starts from where the previous one left it.
            t += Time::delta();
            rotateCamera->setLocalPosition(lerp(rotateCamera->localPosition(), Vec3(), t));
            rotateCamera->setLocalRotation(Quat::euler(lerp(rotateCamera->localEuler(), Vec3(), t)));
            co_await nextFrame();
        }
    }
    modeStr = "default";
    zooms(true);
    PlayerCamera->setLocalPosition(Vec3());
    LizardWalkKey = 0;
    // Ends blinks, walks and voice waits that would still change the animals. No co_await follows,
    // so the rest of the restoring runs through without another suspension.
    stopAllRoutines();
    ZoomOffButton->node().hide();
    // Only the map that is showing has its animal returned to idle.
    if (camelMapObj->activeInHierarchy()) IdleCamel->show();
    if (foxMapObj->activeInHierarchy()) FoxAnim->setTrigger("Idle");
    if (beetleMapObj->activeInHierarchy()) BeetleAnim->setTrigger("Idle");
    imageTrackerBehaviourCustom->StartTracker();
    show(FoxCollider, LizardCollider);
    Beetle->get<Collider>()->setEnabled(true);
    Beetle->get<Outline>()->setEnabled(true);
    Lizard_Anim->hide();
    Lizard->show();
    show(CamelTouchCanvas, FoxTouchCanvas, BeetleTouchCanvas, LizardTouchCanvas);
    // The camel's parts become touchable again only if its timeline has been marked as played;
    // otherwise their outlines and colliders stay off.
    const bool camelDone = mainController->Camel_TimelineCheck();
    mainController->Camel_OutlineUse(camelDone);
    logInfo(camelDone ? "타임라인 실행중이지 않음" : "타임라인 실행중");
    audioTextController->StopVoice();
    // The walk and its ending leave these two nodes elsewhere, so their starting poses are written
    // back for the next walk.
    LizardMeshes->setLocalPosition(Vec3(0.08f, -1.912f, 0.94f));
    LizardMeshes->setLocalEuler(Vec3(-174, -3.1f, 4));
    Lizard_Anim->setLocalPosition(Vec3(0.126f, -1.805f, 0));
}

// Stops the running routines before starting the flight back, since a zoom-in or a lizard walk
// still under way would write to the same nodes. The lizard's nodes and the button change at once
// instead of waiting for the flight to end.
void TouchCollider::ZoomOff() {
    stopAllRoutines();
    run(AnimalAutoZoomOut());
    ZoomOffButton->node().hide();
    Lizard_Anim->hide();
    Lizard->show();
    CamelAnim->setTrigger("Idle");
    mainController->ButtonAudioPlay();
    hide(LizardWorldMap, LizardMeshes);
    LizardMap->show();
}

void TouchCollider::orbit() {
    if (!detailRotateCenterObj) return;
    const Vec2 pointer = Input::mousePosition();
    // The press sets the anchor from which the drag is measured, so a new drag doesn't jump by the
    // distance to the previous one.
    if (Input::mouseDown()) {
        touchXfirstPos = pointer.x;
        touchYfirstPos = pointer.y;
    }
    if (!Input::mouseHeld()) return;
    touchXsecondPos = pointer.x;
    touchYsecondPos = pointer.y;
    const float dx = touchXsecondPos - touchXfirstPos, dy = touchYsecondPos - touchYfirstPos;
    const Vec3 centre = detailRotateCenterObj->position();
    // The anchor moves only on an axis that turned, so slow movement adds up: two steps of 0.06
    // make 0.12 and pass the threshold. A horizontal drag of 40 turns the camera by 2 about its
    // own up axis.
    if (std::abs(dx) > 0.1f) {
        rotateCamera->rotateAround(centre, rotateCamera->up(), dx / 20);
        touchXfirstPos = touchXsecondPos;
    }
    if (std::abs(dy) > 0.1f) {
        rotateCamera->rotateAround(centre, rotateCamera->right(), -dy / 20);
        touchYfirstPos = touchYsecondPos;
    }
}

// Relies on act having started the beetle's voice already; the motion then lasts exactly as long
// as that line is spoken.
Routine TouchCollider::BeetleAnimationEnded() {
    BeetleAnim->setTrigger("Anim");
    while (!audioTextController->IsPlayEnd()) co_await nextFrame();
    BeetleAnim->setTrigger("Idle");
}

// Handles the two lizard lines that need timing, feet and eyes; any other value ends at once.
Routine TouchCollider::LizardAnimationEnded(int audio) {
    if (audio == eAUDIO_VOICE_NA_06_01_11) {
        // Starts the camera following in update. The value 2 set below ends it, and
        // AnimalAutoZoomOut sets it back to 0.
        LizardWalkKey = 1;
        LizardMove_->play();
        while (LizardMove_->time() < 14.35) co_await nextFrame();
        co_await seconds(6);
        Lizard_Anim->hide();
        LizardMeshes->show();
        LizardWalkKey = 2;
        while (!audioTextController->IsPlayEnd()) co_await nextFrame();
    } else if (audio == eAUDIO_VOICE_NA_06_01_09) {
        show(LizardLeyes, LizardReyes);
        co_await seconds(2);
        // Each pass is one blink, there and back. Every blinkEyes call takes ten waits of 0.1
        // seconds, so the two blinks last about four seconds after the initial two.
        for (int blink = 0; blink < 2; ++blink) {
            co_await blinkEyes(OriginLizardLeyesRot, ChangeLizardLeyesRot, OriginLizardReyesRot, ChangeLizardReyesRot);
            co_await blinkEyes(ChangeLizardLeyesRot, OriginLizardLeyesRot, ChangeLizardReyesRot, OriginLizardReyesRot);
        }
        while (!audioTextController->IsPlayEnd()) co_await nextFrame();
        logInfo("오디오 끝");
    }
}

// Ten steps a tenth apart, the last a tenth short of the end.
Routine TouchCollider::blinkEyes(Vec3 fromLeft, Vec3 toLeft, Vec3 fromRight, Vec3 toRight) {
    // The call that follows begins at f = 0 with this call's target, which makes up the missing
    // tenth between the halves of a blink.
    for (int step = 0; step < 10; ++step) {
        const float f = step * 0.1f;
        LizardLeyes->setLocalRotation(lerp(Quat::euler(fromLeft), Quat::euler(toLeft), f));
        LizardReyes->setLocalRotation(lerp(Quat::euler(fromRight), Quat::euler(toRight), f));
        co_await seconds(0.1f);
    }
}

Routine TouchCollider::AudioEndedAnimationStop() {
    while (!audioTextController->IsPlayEnd()) co_await nextFrame();
}

// The lesson.

const List<String> MainController::listExplainTitleString = {
    "낙타", "전갈", "사막여우", "사막 딱정벌레", "삽 주둥이 도마뱀", "단봉 낙타", "쌍봉 낙타"};
// Like the lists below, read at view - 1, so camel, fox, beetle and lizard use rows 0, 2, 3 and 4.
// The rows in between hold the places and must stay, or each later animal shows its neighbour's
// text.
const List<String> MainController::listExplainSizeString = {"약 2m",  "약 14cm", "약 36~41cm",
                                                            "약 2cm", "약 5cm",  "70~80cm"};
const List<String> MainController::listExplainAreaString = {
    "서아시아, 북아프리카 사막", "대부분 사막 지대",        "아프리카와 아시아의 사막지대",
    "남 아프리카 나미브 사막",   "남 아프리카 나미브 사막", "아프리카 북중부, 사하라 / 사헬 사막"};
const List<String> MainController::listExplainFoodString = {"풀, 선인장 등의 사막 식물 (초식동물)",
                                                            "거미와 같은 곤충",
                                                            "작은 포유류와 곤충류, 열매와 뿌리",
                                                            "식물 파편(초식)",
                                                            "작은 딱정벌레, 곤충, 씨앗",
                                                            "다양한 식물(초식)"};
// The line breaks and the spaces after them are part of the layout: they indent wrapped lines
// under the first one, so edited text needs its breaks set by hand.
const List<String> MainController::listExplainLookString = {
    "목이 길고 혹이 하나 있다. 눈썹이 길며 여닫을 수\n   있는 구조의 콧구멍이 있다.",
    "걷는 다리 여덟 개와 커다란 집게 다리 한 쌍이\n  있다. 털이 있어 덥고 건조한 환경에 적응 하였다.",
    "털은 모래와 같은 황색을 띠고 있으며 \n  큰 귀를 가지고 있다.",
    "딱정벌레의 등껍질에는 지름이 약 0.5mm인\n   돌기가 촘촘히 나와 있다.",
    "특이한 납작한 코와 큰 뒷발을 가지고 있다.",
    "넓적다리에 가시 모양의 돌기가 있고 등껍질이\n  고랑처럼 움푹 파여있다."};
const List<String> MainController::listExplainCharacterString = {
    "낙타의 혹에는 지방이 들어 있어 물을 마시지 않고\n  약 2주 정도를 버틸 수 있다.",
    "전갈은 야행성으로 낮에는 수분을 함유한 바위\n  밑이나 땅 밑의 갈라진 틈에 있다가 밤이 되면\n  사냥을 한다.",
    "<size=27>몸에 비해 큰 귀를 가지고 있어서 체온 조절을 할 수 있다.</size>",
    "새벽에 땅 위로 나와 몸에 맺힌 이슬을 모아\n  마신다.",
    "서 있거나 뜨거운 땅에서 이동할 때 한 번에\n  두 발씩 번갈아 들어올리는 방법으로 열을 식히며\n  이동한다.",
    "사막거북은 앞다리로 땅을 잘 팔 수 있어서\n  땅굴을 만들어 뜨거운 낮에 쉴 수 있다. "};

// The handlers registered with `false` are the ones that call ButtonAudioPlay themselves.
void MainController::wireButtons() {
    onClick(buttonNext, {this, &MainController::Next}, false);
    onClick(ButtonOfFirst, {this, &MainController::First}, false);
    onClick(buttonDialogExit, {this, [this] { Dialog->hide(); }});
    onClick(ExplainExitButton, {this, [this] {
                                    hide(explainPanelNew, canvasExplainAnimal);
                                    // Undoes the mute that Detail applies when it opens the panel.
                                    audioTextController->UnMuteVoice();
                                }});
    onClick(buttonBgToggle, {this, &MainController::ToggleBackground});
    onClick(buttonAnimateToggle, {this, &MainController::ToggleMotion});
    onClick(buttonDetail, {this, &MainController::Detail});
    onClick(buttonCamel, {this, [this] { ChooseAnimal(CAMEL); }}, false);
    onClick(buttonFox, {this, [this] { ChooseAnimal(FOX); }}, false);
    onClick(buttonBeetle, {this, [this] { ChooseAnimal(BEETLE); }}, false);
    onClick(buttonLizard, {this, [this] { ChooseAnimal(LIZARD); }}, false);
    onClick(buttonSeeAnimal, {this, &MainController::SeeAnimal});
    onClick(buttonSeeAnimalExit, {this, &MainController::SeeAnimalExit});
    onClick(buttonNoMarker, {this, &MainController::NoMarker});
    for (const Ref<Button>& button : {buttonCamel, buttonFox, buttonBeetle, buttonLizard}) {
        SetupAnimalButton(button, button->node().getInChildren<Text>());
    }
}

// Builds one callback per pointer event, each holding its own reference to the label, so they stay
// valid after this method returns. The label is white only between press and release; leaving the
// button while pressed also turns it black again.
void MainController::SetupAnimalButton(Ref<Button> button, Ref<Text> animalText) {
    const Ref<EventTrigger> trigger = button->node().get<EventTrigger>();
    const auto paint = [this, animalText](Color color) {
        return Callback<Shared<PointerEvent>>{this,
                                              [animalText, color](Shared<PointerEvent>) { animalText->color = color; }};
    };
    trigger->enter.add(paint(Color::black));
    trigger->exit.add(paint(Color::black));
    trigger->down.add(paint(Color::white));
    trigger->up.add(paint(Color::black));
}

void MainController::start() {
    StageController::start();
    hide(canvasMarkerRecognition, canvasExplainAnimal, canvasQuitConfirm, DesertImageTarget, Dialog,
         stageMenuController->node(), buttonSeeAnimal->node());
    // The bCount flags mean "not counted yet" and bCheck means "desert not shown yet", so all of
    // them start true.
    bCount_Camel = bCount_Fox = bCount_Beetle = bCount_Lizard = bCheck = true;
    bCamelTimeLine = false;
    Camel_OutlineUse(false);
    hide(buttonDetail->node(), buttonAnimateToggle->node(), buttonBgToggle->node());
    LizardTimeline->node().setLocalPosition(Vec3(0, -1.879f, 0));
}

void MainController::onIntroEnded() { LoadingStart(); }

void MainController::LoadingStart() {
    show(canvasQuitConfirm, DesertImageTarget);
    // A marker found while the intro showed has brought the desert already, and hidden the marker screen for good.
    if (bCheck) canvasMarkerRecognition->show();
    hide(CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj);
    buttonMute->node().show();
    buttonUnmute->node().hide();
    ZARInputManager->setEnabled(true);
}

// The one entry to the overview from outside, shared by the tracked marker and the no-marker
// button. Clearing bCheck at the end keeps physicsStep from repeating it, which would hide an
// animal view being visited.
void MainController::showDesert() {
    show(Desert);
    canvasMarkerRecognition->hide();
    hide(CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj);
    show(DesertAll, Dialog, buttonBgToggle->node());
    audioTextController->PlayVoice(eAUDIO_VOICE_NA_06_01_01);
    stageMenuController->node().show();
    bCheck = false;
}

void MainController::physicsStep() {
    StageController::physicsStep();
    if (bCheck && imageTargetController->Tracked) showDesert();
}

void MainController::NoMarker() {
    Rotation->show();
    // Comes before OnLost because poseOverview passes over an inactive DesertAll, and showDesert
    // is what activates it.
    showDesert();
    imageTargetController->OnLost();
}

void MainController::update() {
    StageController::update();
    if (key == OVERVIEW) {
        // Eases the camera home by a share of what is left: a frame of 0.02 covers 4% of the
        // remaining distance.
        PlayerCamera->setPosition(lerp(PlayerCamera->position(), Vec3(), 2 * Time::delta()));
    }
    // Tested each frame, so once all four animals have been visited the button stays hidden even
    // though entering a view shows it.
    if (cnt == 4) buttonNext->node().hide();
    if (Input::touchCount() != 1 && !Input::mouseUp()) return;
    const RayHit hit = Physics::raycast(Camera::main()->screenRay(Input::mousePosition()));
    if (!hit.node) return;
    if (Input::mouseHeld()) logInfo("버튼을 눌렀다.");
    // A held touch only logs; the view is entered on release, so one tap enters it once.
    if (!Input::mouseUp()) return;
    const String& name = hit.node->name();
    if (name == "Camel") enterView(CAMEL);
    if (name == "Fox") enterView(FOX);
    if (name == "Beetle") enterView(BEETLE);
    if (name == "Lizard") enterView(LIZARD);
}

void MainController::ButtonAudioPlay() { PlayButtonSound(); }

Ref<Node> MainController::viewOf(int view) const {
    switch (view) {
        case CAMEL: return CamelObj;
        case FOX: return FoxMapObj;
        case BEETLE: return BeetleMapObj;
        default: return LizardMapObj;
    }
}

// Range and colour are written even when the fog is turned off, so each call leaves the
// environment fully defined.
void MainController::setFog(bool on) {
    const Ref<Environment> environment = Environment::current();
    environment->fog = on ? Fog::Linear : Fog::Off;
    environment->fogStart = 0;
    environment->fogEnd = 13;
    environment->fogColor = Color::white;
}

void MainController::resetZooms(const List<Ref<Node>>& nodes) {
    // Each node passed in must carry a ZoomView, as the component is used without a null test.
    for (const Ref<Node>& node : nodes) zoomOf(node)->fscale = 1;
}

// Sets `key` before SetUI, which chooses fog, light and stage number from it, and shows the animal
// before its timeline starts.
void MainController::enterView(int view) {
    Dialog->hide();
    resetZooms({CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj});
    ButtonAudioPlay();
    audioTextController->PlayVoice(voiceOf(view));
    show(buttonDetail->node(), buttonAnimateToggle->node());
    if (view == BEETLE) {
        setFog(true);
        DesertLight->hide();
    }
    PlayerCamera->setPosition(Vec3());
    key = view;
    // The list is in stage order, so stage less one is the index: the beetle is stage 3 and index
    // 2, and the other three are hidden.
    showOnly(List<Ref<Node>>{CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj}, stageOf(view) - 1);
    playTimelineOnce(view);
    countVisit(view);
    buttonNext->node().show();
    SetUI();
    SetARObjecPosition();
}

void MainController::countVisit(int view) {
    bool& uncounted = view == CAMEL    ? bCount_Camel
                      : view == FOX    ? bCount_Fox
                      : view == BEETLE ? bCount_Beetle
                                       : bCount_Lizard;
    // The exchange reads the flag and clears it in one step, so repeat visits don't count: camel,
    // fox, camel leaves cnt at 2.
    if (std::exchange(uncounted, false)) ++cnt;
}

// Watched to its end, which marks it played.
void MainController::playTimelineOnce(int view) {
    if (view == CAMEL && !bCamelTimeLine) run(TimelinePlay(CamelTimeline, "Camel"));
    if (view == FOX && !bFoxTimeLine) run(TimelinePlay(FoxTImeline, "Fox"));
    if (view == LIZARD && !bLizardTimeLine) run(TimelinePlay(LizardTimeline, "Lizard"));
}

void MainController::ChooseAnimal(int view) {
    if (view == CAMEL) stopAllRoutines();
    ButtonAudioPlay();
    audioTextController->PlayVoice(voiceOf(view));
    show(buttonDetail->node(), buttonAnimateToggle->node());
    setFog(view == BEETLE);
    if (view == BEETLE) DesertLight->hide();
    PlayerCamera->setPosition(Vec3());
    key = view;
    viewOf(view)->show();
    playTimelineOnce(view);
    if (view == LIZARD) hide(LizardMeshes, LizardWorldMap);
    countVisit(view);
    Dialog->hide();
    buttonNext->node().show();
    SetUI();
}

// Light and panels are reset for any stage number, but numbers outside 1 to 4 stop there and leave
// the current view alone. For an animal stage the old routines are stopped first, as stopping them
// later would also end the zoom-out and the timeline started here.
void MainController::OnStageChanged(int StageNum) {
    DesertLight->show();
    hide(canvasSeePicture, LizardMeshes, LizardWorldMap);
    bSeePicture = false;
    if (StageNum < 1 || StageNum > 4) return;
    stopAllRoutines();
    const int view = viewOfStage(StageNum);
    // enterView only ever turns fog on, for the beetle, so a change to another animal has to clear
    // it here.
    if (view != BEETLE) setFog(false);
    touchCollider->modeStr = "default";
    run(touchCollider->AnimalAutoZoomOut());
    SetObject();
    if (view == CAMEL) {
        if (bCamelTimeLine) {
            Camel_OutlineUse(true);
        } else {
            Camel_OutlineUse(false);
        }
    }
    enterView(view);
    if (view == CAMEL || view == FOX) buttonDialogExit->node().hide();
    if (view == LIZARD) {
        LizardIdle->show();
        LizardAnim->hide();
    }
}

void MainController::Next() {
    stopAllRoutines();
    touchCollider->modeStr = "default";
    run(touchCollider->AnimalAutoZoomOut());
    SetObject();
    setFog(false);
    ButtonAudioPlay();
    resetZooms({CamelPos, FoxPos, BeetlePos, LizardPos});
    hide(LizardMeshes, LizardWorldMap);
    // The visiting order as a ring, with the lizard leading back to the camel. An overview key
    // gives -1, and the method then settles on OVERVIEW without showing an animal.
    const int next = key == CAMEL ? FOX : key == FOX ? BEETLE : key == BEETLE ? LIZARD : key == LIZARD ? CAMEL : -1;
    if (next < 0) {
        key = OVERVIEW;
        return;
    }
    // Must use the old key, so it stands before the assignment further down.
    viewOf(key)->hide();
    if (next != BEETLE) DesertLight->show();
    audioTextController->PlayVoice(voiceOf(next));
    show(buttonDetail->node(), buttonAnimateToggle->node());
    if (next == BEETLE) {
        setFog(true);
        DesertLight->hide();
    }
    PlayerCamera->setPosition(Vec3());
    key = next;
    viewOf(next)->show();
    if (next == CAMEL && !bCamelTimeLine) {
        CamelTimeline->play();
        bCamelTimeLine = true;
    } else {
        playTimelineOnce(next);
    }
    countVisit(next);
    buttonNext->node().show();
    SetUI();
    SetARObjecPosition();
}

// Brings the shared controls into line with `key`, so callers set `key` first. Hiding DesertAll
// also stops marker events from posing the overview during the visit.
void MainController::SetUI() {
    ZARInputManager->setEnabled(false);
    hide(Desert, DesertAll);
    ButtonOfFirst->node().show();
    DesCriptionBar->hide();
    for (const Ref<Node>& view : {CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj}) zoomOf(view)->setEnabled(true);
    hide(explainPanelNew, canvasExplainAnimal, canvasSeePicture, Dialog);
    buttonSeeAnimal->node().show();
    if (key == BEETLE) setFog(true);
    if (key == LIZARD) {
        DesertLight->show();
        setFog(false);
    }
    if (stageOf(key) > 0) stageMenuController->ChangeStageMenu(stageOf(key));
}

// The upright starting poses of the four views. The scales, 1 for the camel and 1.5 for the
// others, are the same ones AnimalAutoZoomIn gives its roots.
void MainController::SetARObjecPosition() {
    CamelObj->setLocalEuler(Vec3(0, 0, 90));
    CamelObj->setLocalScale(Vec3::one);
    FoxMapObj->setLocalEuler(Vec3(-90, 0, 0));
    FoxMapObj->setLocalScale(Vec3::one * 1.5f);
    BeetleMapObj->setLocalEuler(Vec3(0, 0, -90));
    BeetleMapObj->setLocalScale(Vec3::one * 1.5f);
    LizardMapObj->setLocalEuler(Vec3());
    LizardMapObj->setLocalScale(Vec3::one * 1.5f);
}

void MainController::SetObject() {
    show(CamelMapBg, FoxMapBg, BeetleMapBg, LizardMapBg);
    // One flag serves every background, so it is reset along with all of them; otherwise the
    // button's text could disagree with the view shown next.
    bDesertToggle = true;
    BgToggleText->setText("배경 끄기");
    buttonBgToggle->node().show();
    DesertAll->setLocalPosition(Vec3());
    DesertAll->setLocalEuler(Vec3(220, 0, 0));
    DesertAll->setLocalScale(Vec3::one * 0.0022f);
    LizardTimeline->node().setLocalPosition(Vec3(0, -1.879f, 0));
    touchCollider->ZoomOffButton->node().hide();
}

// Returns to the overview and clears the timeline flags, so each timeline plays again at the next
// visit. The visit count is kept, so animals already seen don't count twice.
void MainController::First() {
    SetObject();
    setFog(false);
    stageMenuController->node().show();
    stageMenuController->ChangeStageMenu(0);
    hide(Dialog, buttonNext->node(), buttonSeeAnimal->node(), canvasSeePicture, LizardMeshes, LizardWorldMap);
    DesertAll->show();
    bSeePicture = false;
    audioTextController->StopVoice();
    ButtonAudioPlay();
    show(DesertLight, Desert);
    explainPanelNew->hide();
    // Placed ahead of the zoom-out started below, which it would otherwise stop as well.
    stopAllRoutines();
    hide(CamelObj, FoxMapObj, BeetleMapObj, LizardMapObj);
    ZARInputManager->setEnabled(true);
    setEnabled(true);
    ButtonOfFirst->node().hide();
    PlayerCamera->setPosition(Vec3());
    PlayerCamera->setRotation(Quat());
    for (const Ref<Node>& pos : {CamelPos, FoxPos, BeetlePos, LizardPos}) {
        zoomOf(pos)->setEnabled(false);
        zoomOf(pos)->fscale = 1;
    }
    key = OVERVIEW;
    Desert->setLocalRotation(Quat());
    SetARObjecPosition();
    buttonDetail->node().hide();
    buttonAnimateToggle->node().show();
    bDesertToggle = true;
    BgToggleText->setText("배경 끄기");
    show(CamelMapBg, FoxMapBg, BeetleMapBg, LizardMapBg);
    run(touchCollider->AnimalAutoZoomOut());
    touchCollider->modeStr = "default";
    bCamelTimeLine = bFoxTimeLine = bLizardTimeLine = false;
    // TimelinePlay disables a director when it ends, so the camel's is enabled again here.
    CamelTimeline->setEnabled(true);
    Camel_OutlineUse(false);
}

// Plays a timeline and waits for its end before setting the played flag that belongs to `str`. The
// names must match those passed by playTimelineOnce, as an unknown one sets no flag.
Routine MainController::TimelinePlay(Ref<Director> pd, String str) {
    pd->setEnabled(true);
    pd->play();
    while (pd->isPlaying()) co_await nextFrame();
    logInfo("타임라인 재생 끝");
    if (str == "Camel") {
        bCamelTimeLine = true;
        // Only now do the camel's parts take touches, so a tap can't start a close-up during the
        // timeline.
        Camel_OutlineUse(true);
    } else if (str == "Lizard") {
        bLizardTimeLine = true;
    } else if (str == "Fox") {
        bFoxTimeLine = true;
        FoxPivotObj->setLocalPosition(Vec3(-1.145f, -0.111f, 1.903f));
    }
    pd->setEnabled(false);
}

// Outline and collider are switched together, so a part is touchable exactly when it is outlined.
// Each node in CamelParts needs both components.
void MainController::Camel_OutlineUse(bool isOnOff) {
    for (const Ref<Node>& part : CamelParts) {
        part->get<Outline>()->setEnabled(isOnOff);
        part->get<Collider>()->setEnabled(isOnOff);
    }
}

void MainController::ToggleBackground() {
    bDesertToggle = !bDesertToggle;
    // Both overview values of `key` fall through to Desert.
    const Ref<Node> background = key == CAMEL    ? CamelMapBg
                                 : key == FOX    ? FoxMapBg
                                 : key == BEETLE ? BeetleMapBg
                                 : key == LIZARD ? LizardMapBg
                                                 : Desert;
    background->setActive(bDesertToggle);
    BgToggleText->setText(bDesertToggle ? "배경 끄기" : "배경 켜기");
}

void MainController::ToggleMotion() {
    // wasRunning is the state before the press: the first press gives true, sets the time scale to
    // 0 and offers to turn motion on. The label names what the next press will do.
    const bool wasRunning = std::exchange(bAniToggle, !bAniToggle);
    Time::setScale(wasRunning ? 0 : 1);
    AnimateToggleText->setText(wasRunning ? "동작 켜기" : "동작 끄기");
}

// The voice is muted, not stopped, so that closing the panel can bring it back.
void MainController::Detail() {
    audioTextController->MuteVoice();
    stopAllRoutines();
    if (key == OVERVIEW) return;
    canvasExplainAnimal->show();
    ShowExplainPanel(key);
    canvasSeePicture->hide();
}

void MainController::ShowExplainPanel(int view) {
    // For example the fox, view 3, reads row 2 of each list.
    const int row = view - 1;
    explainTitle->setText(listExplainTitleString[row]);
    explainSize->setText("크기\n: " + listExplainSizeString[row]);
    explainArea->setText("분포\n: " + listExplainAreaString[row]);
    explainFood->setText("먹이\n: " + listExplainFoodString[row]);
    explainLook->setText("생김새\n: " + listExplainLookString[row]);
    explainCharacter->setText("특징\n: " + listExplainCharacterString[row]);
    explainPanelNew->show();
}

void MainController::ShowPicturePanel(int view) {
    const String title = listExplainTitleString[view - 1];
    // The camel's list title is replaced by the one-humped camel's name, because the title doubles
    // as the state that tells SeeAnimalExit a second picture is still to come.
    seePictureTitle->setText(title == "낙타" ? "단봉 낙타" : title);
    Picture->setSprite(PictureAnimal[view - 1]);
    namePictureButton();
}

// The panel's button shows the camel's second picture after its first and closes the panel otherwise: it says which.
void MainController::namePictureButton() {
    // Inactive nodes are searched too, since SeeAnimal also fills the panel on the press that has
    // just hidden its canvas.
    if (const Ref<Text> label = buttonSeeAnimalExit->node().getInChildren<Text>(Inactive::Include)) {
        label->setText(seePictureTitle->text() == "단봉 낙타" ? "다음" : "닫기");
    }
}

void MainController::SeeAnimal() {
    bSeePicture = !bSeePicture;
    if (key == OVERVIEW) return;
    canvasSeePicture->setActive(bSeePicture);
    ShowPicturePanel(key);
}

// For the camel the first press goes on to the second picture and the next one closes the panel;
// for the other animals the first press closes it.
void MainController::SeeAnimalExit() {
    if (seePictureTitle->text() == "단봉 낙타") {
        // The title changes before namePictureButton, which reads it to switch the label from next
        // to close.
        seePictureTitle->setText("쌍봉 낙타");
        Picture->setSprite(PictureAnimal[1]);
        namePictureButton();
        return;
    }
    canvasSeePicture->hide();
    bSeePicture = false;
    Picture->setSprite(PictureAnimal[0]);
}

}  // namespace vq::app::e132001034
