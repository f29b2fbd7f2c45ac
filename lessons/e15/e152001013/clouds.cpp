/*
 * Connects the lesson's three marker cards to their clouds and drives what each cloud does. The
 * marker manager receives image targets from the orbit camera's event, and either plays the
 * matching cloud, shows a message, or stops the clouds. Once playing, the ordinary cloud is driven
 * by its buttons, which all work from one level index, while the rain and snow clouds run a timed
 * routine held in a sequence slot. The clouds change their camera between perspective and
 * orthographic for the magnifier, so closing or going home has to put that camera back.
 */
#include "lessons/e15/e152001013/clouds.h"

#include "common/ar/window_groups.h"

namespace vq::app::e152001013 {

namespace {
const Color darkCloud{0.4f, 0.4f, 0.4f, 1}, lightCloud{0.8f, 0.8f, 0.8f, 1};

Routine clickSound(Ref<AudioSource> source, Shared<AudioClip> clip) {
    source->setClip(clip);
    source->play();
    co_await nextFrame();
}
}  // namespace

// ---- the markers

void CustomArCamZoomRotation::CustomCamMove(float _x, float Camdummy_x, float Camdummy_y, float Camdummy_z) {
    x = _x;
    target->setLocalPosition({Camdummy_x, Camdummy_y, Camdummy_z});
}

void MarkerTrackingManager::wake() { arCam->imageTargetEvent.add({this, &MarkerTrackingManager::TargetContentShow}); }

void MarkerTrackingManager::onDestroy() {
    // The handler is bound to this object, so it has to come off the event before the object goes.
    // The camera is tested first because it may already be gone at teardown.
    if (arCam) arCam->imageTargetEvent.remove({this, &MarkerTrackingManager::TargetContentShow});
}

// A null target gives -1 and falls to the last branch, which stops the clouds. Marker 0 sets
// Cloudclear, and nothing in this class clears it again, so from then on markers 1 and 2 play at
// once. Before that, marker 1 or 2 only gets its message and the content is closed again.
void MarkerTrackingManager::TargetContentShow(Ref<ImageTarget> target) {
    const int marker = target ? MarkerTrackableBehaviour.indexOf(target) : -1;
    if (marker == 0) {
        CloudList[0]->Play();
        Cloudclear = true;
        run(coNarPlay(Cloudfirst[0]));
    } else if ((marker == 1 || marker == 2) && Cloudclear) {
        CloudList[marker]->Play();
    } else if (marker == 1 || marker == 2) {
        run(marker == 1 ? coRainCanvasShow() : coSnowCanvasShow());
        CustomArCamZoomRotation::Instance()->OnClickARContentClose();
    } else {
        // Bounded by the shorter list, so a marker without a cloud, or a cloud without a marker,
        // does not index past the end.
        for (int i = 0; i < MarkerTrackableBehaviour.size() && i < CloudList.size(); ++i) CloudList[i]->Stop();
    }
}

void CustomArMarkerObject::OnTrackableStateChanged() {
    ArMarkerObject::OnTrackableStateChanged();
    Ocean->setLocalEuler(isTracking ? Vec3(0, 90, 0) : Vec3(0, 90, -9));
}

Routine MarkerTrackingManager::coNarPlay(Shared<AudioClip> clip) {
    co_await seconds(2);
    NarSource->stop();
    NarSource->setClip(clip);
    NarSource->play();
    co_await nextFrame();
}

Routine MarkerTrackingManager::showMessage(Ref<CanvasGroup> message, float hold) {
    // A marker seen while the title still shows is told about once the title has gone, rather than over its words.
    if (const Ref<ArTitleGroupUI> title = findComponent<ArTitleGroupUI>(); title && title->canvasGroup)
        while (title->canvasGroup->alpha() > 0) co_await nextFrame();
    // The two messages share the middle of the screen: the one asked for last takes it, also from one that began to
    // fade in this very frame, as both do once a title that held them back has gone.
    for (const Ref<CanvasGroup>& other : {cloudFirstMsgRain, cloudFirstMsgSnow}) {
        if (!other || other == message || (other->alpha() <= 0 && !tween::changes(other))) continue;
        tween::kill(other);
        tween::fade(other, 0, 0.2f);
    }
    tween::fade(message, 1, 0.2f);
    // The hold counts from the start of the fade in: with 2 s, the message is fully visible for
    // about 1.8 s.
    co_await seconds(hold);
    tween::fade(message, 0, 0.2f);
    co_await nextFrame();
}

void ObjectLookAtcam::update() {
    const Ref<CustomArCamZoomRotation> camera = CustomArCamZoomRotation::Instance();
    if (!LookObject || !camera) return;
    LookObject->lookAt(camera->node().position());
    // lookAt aims the forward axis at the camera. The quarter turn is multiplied on the right, so
    // it is about the object's own x axis and brings its up axis to where forward pointed.
    LookObject->setRotation(LookObject->rotation() * Quat::euler(90, 0, 0));
}

void UILookAtCam::update() {
    const Ref<CustomArCamZoomRotation> camera = CustomArCamZoomRotation::Instance();
    if (!uiRect || !camera) return;
    uiRect->lookAt(camera->node().position());
    // The half turn about the label's own up axis swings round the side that lookAt left facing
    // away.
    uiRect->setRotation(uiRect->rotation() * Quat::euler(0, 180, 0));
}

// ---- the ordinary cloud

void Normalcloud::arrowTo(float height, float time) { tween::moveLocalY(TempArrow, height, time); }

// Upindex is raised before use, so level runs from 1 to 9 and heights[0] is never read here. A
// press from home goes to level 1: the gauge falls from 0.65 to 0.61, the camera pivot rises by
// 0.4 and the arrow goes to 26. While magnified, the level still changes but the pivot stays.
void Normalcloud::UpButton() {
    static constexpr float heights[] = {0, 26, 18, 9, -8, -16, -25, -40, -43, -43};
    if (Upindex >= 9) return;  // the up control is hidden at the top
    Fillvalue = temperatureFillImage->fillAmount();
    run(cobuttonsoundPlay(ButtonclickSound));
    const int level = ++Upindex;
    tween::fill(temperatureFillImage, Fillvalue - 0.04f, 0.5f);
    hightup = CamDummy->localPosition().y;
    if (!expansioncheck) tween::moveLocalY(CamDummy, hightup + 0.4f, 0);
    pMain->size = FloatRange(1, float(level));
    run(TextCanvasshow());
    logInfo("{0}", level);
    // The whole list is hidden before one entry is shown, so a single level's droplets remain.
    // Levels 0 to 9 index it directly, so it needs ten entries.
    hide(waterparticles);
    waterparticles[level]->show();
    if (level == 1) {
        pMain->color = Color(0.8f, 0.8f, 0.8f, 0.25f);
        Airobj->hide();
        downbtn->show();
    }
    if (level == 2) run(coNarPlay(cloudnar[1]));
    if (level == 9) {
        Upbtn->hide();
        run(HomeButtonBlink());
    }
    arrowTo(heights[level], level == 9 ? 0.2f : 0.01f);
}

void Normalcloud::DownButton() {
    // Indexed after the decrement, so entries 0 to 8 are used. Levels 1 to 8 match the table in
    // UpButton, which keeps the arrow at the same mark whichever way a level is reached.
    static constexpr float heights[] = {35, 26, 18, 9, -8, -16, -25, -40, -43};
    if (Upindex <= 0) return;  // the down control is hidden at the bottom
    Fillvalue = temperatureFillImage->fillAmount();
    const float arrow = TempArrow->localPosition().y;
    run(cobuttonsoundPlay(ButtonclickSound));
    const int level = --Upindex;
    tween::fill(temperatureFillImage, Fillvalue + 0.04f, 0.01f);
    arrowTo(arrow + 8.2f);
    hightdown = CamDummy->localPosition().y;
    if (!expansioncheck) tween::moveLocalY(CamDummy, hightdown - 0.4f, 0);
    pMain->size = FloatRange(1, float(level));
    hide(waterparticles);
    waterparticles[level]->show();
    if (level == 0) {
        downbtn->hide();
        Airobj->show();
        tween::fill(temperatureFillImage, 0.65f, 0.01f);
        // Replaces the range of 1 to 0 that the general line above sets at level 0.
        pMain->size = FloatRange(0, 0);
    }
    if (level == 8) Upbtn->show();
    arrowTo(heights[level]);
    run(TextCanvasshow());
}

// Callers change Upindex first, as it decides the path: at level 9 the text fades in and is held
// before fading out, at other levels it just fades out.
Routine Normalcloud::TextCanvasshow() {
    if (Upindex == 9) {
        tween::fade(Textcanvas, 1, 1);
        co_await seconds(3);
    }
    tween::fade(Textcanvas, 0, 0.5f);
    co_await nextFrame();
}

Routine Normalcloud::HomeButtonBlink() {
    // The level is tested once per blink of 1.1 s, so after Down or Home the current blink
    // finishes before the loop ends.
    while (Upindex == 9) {
        tween::fade(blinkhomebutton, 1, 0.5f);
        co_await seconds(0.5f);
        tween::fade(blinkhomebutton, 0, 0.6f);
        co_await seconds(0.6f);
    }
    tween::fade(blinkhomebutton, 0, 0.3f);
}

Routine Normalcloud::coNarPlay(Shared<AudioClip> clip) {
    co_await seconds(1);
    cloudaudio->setClip(clip);
    cloudaudio->play();
    logInfo("나레이션 재생");
    // Stopping the source also ends this wait, as HomeButton does. The lambda holds its own
    // reference to the source instead of going through this object.
    co_await until([voice = cloudaudio] { return !voice->isPlaying(); });
    tween::fade(Textcanvas, 0, 0.5f);
    co_await nextFrame();
}

Routine Normalcloud::cobuttonsoundPlay(Shared<AudioClip> clip) { return clickSound(Buttonaudio, clip); }

void Normalcloud::HomeButton() {
    run(cobuttonsoundPlay(ButtonclickSound));
    CamDummy->setLocalPosition({0.19f, 1.435586f, 0.1939946f});
    // Back at level 0, which also ends the loop in HomeButtonBlink.
    Upindex = 0;
    pMain->size = FloatRange(0);
    downbtn->hide();
    temperatureFillImage->setFillAmount(0.65f);
    Upbtn->show();
    tween::fade(Textcanvas, 0, 0.5f);
    Airobj->show();
    showAirsName(true);
    cloudaudio->stop();
    hide(Magnifier, waterparticle);
    expansionindex = 0;
    ArCamera->orthographicSize = 5;
    ArCamera->orthographic = false;
    arrowTo(28);
    gExpansionButton->show();
    gShrinkButton->hide();
    expansioncheck = false;
}

void Normalcloud::ExpansionButton() {
    expansioncheck = true;
    ArCamera->orthographic = true;
    // Only the step from 0 to 1 opens the magnifier; later calls just raise the count.
    if (++expansionindex != 1) return;
    ExpansionCanvas->node().hide();
    showAirsName(false);
    show(waterparticle, gShrinkButton);
    gExpansionButton->hide();
    ArCamera->orthographicSize = 2.8f;
}

// Under the lens the air's name stood large across the screen's edge and under the close-up droplets.
void Normalcloud::showAirsName(bool shown) {
    if (const Ref<Node> name = Airobj ? Airobj->findDescendant("AirLabel") : Ref<Node>()) name->setActive(shown);
}

// Left on as the content closed, the magnifier went on zooming the shared camera in on the cloud of the next card.
void Normalcloud::Stop() {
    if (expansionindex <= 0) return;
    // Setting the count to 1 lets a single ShrinkButton call reach 0 and do the full reset, even
    // if the count stood at 2.
    expansionindex = 1;
    ShrinkButton();
}

void Normalcloud::ShrinkButton() {
    if (--expansionindex != 0) return;
    pMain->size = FloatRange(0, float(Upindex));
    hide(waterparticle, gShrinkButton);
    expansioncheck = false;
    ArCamera->orthographicSize = float(orthographicSize);
    // Left flat at that size, the camera showed the mountain and the air close up, as under the lens.
    ArCamera->orthographic = false;
    ExpansionCanvas->node().show();
    showAirsName(true);
    gExpansionButton->show();
}

// ---- the rain and the snow

Routine FallingCloud::coNarPlay(Shared<AudioClip> clip, bool logged) {
    // This second adds to the caller's own waits. The routine does not wait for the clip to end,
    // unlike the ordinary cloud's.
    co_await seconds(1);
    narrationSource()->setClip(clip);
    narrationSource()->play();
    if (logged) logInfo("나레이션 재생");
    co_await nextFrame();
}

Routine FallingCloud::cobuttonsoundPlay(Shared<AudioClip> clip) { return clickSound(Buttonaudio, clip); }

void FallingCloud::HomeButton() {
    run(cobuttonsoundPlay(ButtonclickSound));
    // The fall would start again at the sequence's next step, and the magnifier would stay on.
    sequence.stop();
    expansioncheck = false;
    ArCamera->orthographic = false;
    pmain->color = lightCloud;
    narrationSource()->stop();
    fall()->stop();
    gExpansionButton->show();
    hide(gShrinkButton, waterparticle);
    expansionindex = 0;
    ArCamera->orthographicSize = 5;
    homeExtra();
}

// The first step sets the orthographic size to 3 and the second to 2.8, a smaller size being a
// closer view. firstStepIn lets a subclass add its own move; the rain lowers its cloud to 2.6, and
// lastStepOut returns it to 3.
void FallingCloud::ExpansionButton() {
    expansioncheck = true;
    ArCamera->orthographic = true;
    ++expansionindex;
    if (expansionindex == 2) {
        ArCamera->orthographicSize = 2.8f;
    } else if (expansionindex == 1) {
        show(waterparticle, gShrinkButton);
        ArCamera->orthographicSize = 3;
        pmain->size = FloatRange(20);
        firstStepIn();
        gExpansionButton->hide();
    }
}

void FallingCloud::Stop() {
    if (expansionindex <= 0) return;
    // From step 2, a plain ShrinkButton call would only go back to size 3.5 and stay orthographic.
    // Forcing 1 takes the branch that restores perspective.
    expansionindex = 1;
    ShrinkButton();
}

void FallingCloud::ShrinkButton() {
    // Tests the count as it was before the decrement, so 2 means leaving the closer step and 1
    // means leaving the magnifier.
    const int before = expansionindex--;
    if (before == 2) {
        ArCamera->orthographicSize = 3.5f;
    } else if (before == 1) {
        hide(waterparticle, gShrinkButton);
        ArCamera->orthographicSize = 5;
        ArCamera->orthographic = false;
        expansioncheck = false;
        pmain->size = outSize();
        gExpansionButton->show();
        lastStepOut();
    }
}

void RainCloud::update() {
    // Written again on each update while magnified, so other movement of this camera does not
    // last.
    if (expansioncheck && calderCamera) calderCamera->node().setLocalPosition({0.7f, 2.5f, -20});
}

void RainCloud::Play() {
    run(coNarPlay(rainNar[0], true));
    cloudDummy->show();
    sequence.start(*this, coRaincloud());
}

// Counted from Play, the cloud darkens at once, the second narration sounds at 13 s, the rain
// falls from 16 s, RainParticle appears at 18 s and the third narration sounds at 19 s. Each
// narration comes one second after its run call because of the delay in coNarPlay.
Routine RainCloud::coRaincloud() {
    pmain->color = darkCloud;
    co_await seconds(12);
    run(coNarPlay(rainNar[1], true));
    co_await seconds(4);
    fall()->play();
    co_await seconds(2);
    RainParticle->show();
    run(coNarPlay(rainNar[2], true));
    logInfo("비구름 시작합니다");
}

// The routine goes through the slot so that HomeButton can stop it before the snow starts at 9 s.
void SnowCloud::Play() { sequence.start(*this, coSnowcloud()); }

Routine SnowCloud::coSnowcloud() {
    run(coNarPlay(SnowNar, false));
    pmain->color = darkCloud;
    co_await seconds(9);
    fall()->play();
    co_await nextFrame();
    logInfo("눈구름 시작합니다");
}

void SnowCloud::SnowExpansionButton() {
    run(cobuttonsoundPlay(ButtonclickSound));
    snowexp = !snowexp;
    expansion->setActive(snowexp);
    tween::scale(ScaleUpcloudobj, snowexp ? 0.8f : 0.2f, 0.2f);
    // The closed range equals outSize(), so both magnifiers leave the cloud with the same particle
    // sizes. This toggle keeps its own flag and touches neither expansionindex nor the camera.
    pmain->size = snowexp ? FloatRange(50) : FloatRange(1, 10);
}

}  // namespace vq::app::e152001013
