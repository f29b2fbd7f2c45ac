/*
 * Drives an augmented-reality lesson on weathering, in which a globe serves as the lobby, step 1
 * offers three contents and step 2 a set of capture points. Set-up hides nearly everything, then a
 * routine polls the tracker and the first detection opens the lobby. From there the buttons work
 * through a pair of scale tweens: a hide, whose completion swaps the visible node, and then a
 * show. InteractionObj is the node on display, IsInteraction marks a content or card in use, and
 * contentStep picks the step. The routines at the end belong to the entry scenes, which provide
 * the package and lead on to the play scene.
 */
#include "lessons/m21/m211001050/weathering.h"

#include <cmath>

namespace vq::app::m211001050 {

namespace {

// Serves both as the file name under AssetData and as the name looked for among the open packages
// in Co_Load, so it has to fit both.
constexpr const char* lessonCode = "m211001050";
constexpr const char* plantsMusic =
    "SNW_14_Nature_Forest_Birds_Insects_Morning_Spring_Early Summer_South Black Sea_Bulgaria";

/// The stage that a slider value selects: the nearest whole number, halves to the even one.
int stageOf(float value) { return static_cast<int>(std::nearbyint(value)); }

// An empty reference is passed over, so a slot left unassigned in the scene needs no test at the
// call.
void setShown(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void setAll(const List<Ref<Node>>& nodes, bool on) {
    for (const Ref<Node>& node : nodes) setShown(node, on);
}

// Scales evenly on all axes. Size 0 makes a node invisible while it stays active, which is how
// objects are prepared for a show transition.
void setScale(const Ref<Node>& node, float size) {
    if (node) node->setLocalScale(Vec3(size, size, size));
}

}  // namespace

// The main object: set-up, placement and the first detection.

void Frax_Main::wake() {
    // Starts from opaque black and clears within half a second. The image's node is hidden at the
    // end instead of staying active at alpha 0.
    fadeImage->node().show();
    fadeImage->color = Color(0, 0, 0, 1);
    tween::fade(fadeImage, 0, 0.5f).onComplete(Callback<>(Owner(this), [this] { fadeImage->node().hide(); }));
    // Holds for as long as this object lives; onDestroy lets the screen sleep again.
    Device::keepScreenOn();
    contentSetup();
}

void Frax_Main::contentSetup() {
    // The sizes set by this call are put back to 0 further down. Co_FirstTracking therefore calls
    // it a second time when the marker is found.
    placeContent();
    if (renderTexture360View) {
        // The width follows the screen, while the height keeps the value the texture already has.
        const Vec2 size = renderTexture360View->resolution();
        renderTexture360View->setResolution(Vec2(static_cast<float>(Screen::width()), size.y));
    }
    closeMenuAtOnce();
    setShown(markerGuideObj, true);
    setShown(trackingGuidePanel, true);
    // Everything that belongs to a later state starts hidden; the lobby, openContent and the
    // button handlers bring the pieces back when their turn comes.
    for (const Ref<Node>& node :
         {lobbyButton, prevStepButton, worldWeatherButton, sliderPanel, resetEarthButton, resetInteractionButton,
          pictureStartObj, worldWeatherCapturePanel, worldWeatherCaptureButton, captureCompletePanel,
          rockAnimExplainPanel, rockAnimExplainButton, blockingObjectClickPanel, contentSideButton, contentTimeButton,
          rotateGestureObj, zommGestureObj, sliderGestureObj})
        setShown(node, false);
    hideContentPanels();
    if (cave360Explain) {
        cave360Explain->Func_HideSpeleothemExplain();
        cave360Explain->Func_HideLimestoneCaveExplain();
    }
    if (cave360SpeleothemAnimExplain) {
        cave360SpeleothemAnimExplain->Func_StopAnim();
        cave360SpeleothemAnimExplain->Func_HideObject();
    }
    if (cave360LimestoneCaveAnimExplain) {
        cave360LimestoneCaveAnimExplain->Func_HideObject();
        cave360LimestoneCaveAnimExplain->Func_StopAnim();
    }
    setAll(worldWeatherCaptureObjArr, false);
    setScale(weatherLobbyObject, 0);
    setShown(weatherLobbyObject, false);
    setScale(earthObj, 0);
    for (const Ref<Node>& node : contentTypes) setScale(node, 0);
    for (const Ref<Node>& node : sideContentTypes) setScale(node, 0);
    // Active but at scale 0, so the globe stays out of sight until the lobby's show transition
    // makes it grow.
    setShown(earthObj, true);
    setAll(contentInteractionArr, false);
    // Each flag lets one thing happen a single time: the first detection, the gesture guide on the
    // globe, and the gesture guide in the contents.
    isFirstTracked = isFirstGestureGuide = isFirstContentGestureGuide = true;
    contentStep = 1;
    run(Co_FirstTracking());
}

// Called twice at start-up, from the set-up and again a frame later from Co_StartNarration, when
// the menu's width is known.
void Frax_Main::closeMenuAtOnce() {
    if (!slidingMenuUI) return;
    slidingMenuUI->Func_MenuCloseRightNow();
    slidingMenuUI->Func_HideButton();
}

Routine Frax_Main::Co_StartNarration() {
    // The menu knows its width only once the canvas has been laid out, after this scene's first frame.
    co_await nextFrame();
    // Left out when a content is already in use, since it would take away the menu button
    // belonging to that content.
    if (!IsInteraction) closeMenuAtOnce();
    co_await seconds(1);
    // Once the marker was found the lobby speaks for itself.
    if (isFirstTracked) audioSystem->Func_PlayVoice("Narration_01");
}

// Shared by the set-up, the way to step 2 and the return to the lobby, so a new panel of a content
// has to be added here to vanish in all three cases.
void Frax_Main::hideContentPanels() {
    for (const Ref<Node>& node : {windStartObj, waterStartObj, plantsStartObj, windStartPanel, waterStartPanel,
                                  plantsStartPanel, windExplainPanel, waterExplainPanel, plantExplainPanel})
        setShown(node, false);
}

// Puts the whole content at the origin of the marker-free parent, turned 90 degrees about x, and
// gives the globe, the contents and the side contents their working sizes.
void Frax_Main::placeContent() {
    contentObject->setParent(markerFreeParent);
    contentObject->setLocalPosition(Vec3(0, 0, 0));
    contentObject->setLocalScale(Vec3(1, 1, 1));
    contentObject->setLocalEuler(Vec3(90, 0, 0));
    // With a content in use the globe keeps its scale, because it may have been shrunk to make
    // room and would otherwise come back into view.
    if (!IsInteraction) setScale(earthObj, earthDefaultSize);
    for (const Ref<Node>& node : contentTypes) setScale(node, contentDefaultSize);
    // The common parent is hung where the first side content hangs, so without that entry the rest
    // of the method has no place to start from.
    if (sideContentTypes.empty() || !sideContentTypes[0]) return;
    Ref<Node> parent = Node::create("Marker Free SideContent Parent");
    parent->setParent(sideContentTypes[0]->parent());
    parent->setLocalScale(Vec3(0.6f, 0.6f, 0.6f));
    parent->setLocalPosition(Vec3(0, 0, 0));
    parent->setLocalEuler(Vec3(0, 0, 0));
    for (const Ref<Node>& side : sideContentTypes) {
        if (!side) continue;
        side->attachTo(parent);
        // Set after the change of parent, so the local size is right whatever that change did to
        // it. The parent's 0.6 multiplies it on screen.
        setScale(side, contentDefaultSize);
    }
    resetSideChildren();
}

// Clears the turn and size of up to two children of each side content. Button_ContentSideType
// calls it on each opening, so nothing left over from an earlier visit remains.
void Frax_Main::resetSideChildren() {
    for (int i = 0; i < static_cast<int>(sideContentTypes.size()); ++i) {
        const Ref<Node>& side = sideContentTypes[i];
        if (!side) continue;
        for (int c = 0; c < 2 && c < side->childCount(); ++c) {
            Ref<Node> child = side->child(c);
            child->setLocalEuler(Vec3(0, 0, 0));
            // The list is indexed by E_CONTENT_TYPE, so i == 1 is the water content; its children
            // get 0.85 and those of the others 1.
            setScale(child, i == 1 ? 0.85f : 1);
        }
    }
}

// Looks at the tracker once a frame until the marker is first seen. The routine then ends, so
// losing or finding the marker later changes nothing here.
Routine Frax_Main::Co_FirstTracking() {
    while (isFirstTracked) {
        if (IsTracked()) {
            // Cleared before the lobby opens, as Co_StartNarration reads this flag to decide
            // whether its own voice may still play.
            isFirstTracked = false;
            // Has to come before Func_MakerFound: it gives the globe its full size, which the
            // lobby then takes back to 0 to let it grow. In the other order the growth would be
            // overridden.
            placeContent();
            Func_MakerFound();
            break;
        }
        co_await endOfFrame();
    }
}

void Frax_Main::Func_MakerFound() {
    audioSystem->Func_StopVoice();
    setShown(markerGuideObj, false);
    setShown(trackingGuidePanel, false);
    // Raised before the lobby starts, because the lobby's completion callback and openContent show
    // gesture guides only while it is set.
    IsTutorial = true;
    Func_LobbyStart();
}

// Transitions.

Tween Frax_Main::hideTransition(Ref<Node> obj, bool move) {
    // Hide and show share this one handle, so starting either ends the one still running and two
    // tweens never pull at the scale together. The sequence is returned for the caller to attach
    // its next step.
    interactionObjSeq.kill();
    interactionObjSeq = tween::sequence().ease(Ease::InOutCirc);
    // Both parts are inserted at time 0, so the move to the origin and the shrink run side by side
    // for 1.5 seconds. Without the move the object shrinks where it stands.
    if (move) interactionObjSeq.insert(0, tween::moveLocal(obj, Vec3(0, 0, 0), 1.5f));
    interactionObjSeq.insert(0, tween::scale(obj, 0.0f, 1.5f));
    sound("Slidewhistledown");
    return interactionObjSeq;
}

// Takes 2 seconds and bounces at the end. It grows from whatever scale the object has at the time,
// which is why a newly opened content is set to 0 first.
Tween Frax_Main::showTransition(Ref<Node> obj, float size, bool move) {
    interactionObjSeq.kill();
    interactionObjSeq = tween::sequence().ease(Ease::OutBounce);
    if (move) interactionObjSeq.insert(0, tween::moveLocal(obj, Vec3(0, 0, 0), 2));
    interactionObjSeq.insert(0, tween::scale(obj, size, 2));
    sound("Slidewhistleup_cut");
    return interactionObjSeq;
}

void Frax_Main::voice(const String& clip, Ref<Node> hideAtEnd) {
    audioSystem->Func_PlayVoice(clip);
    if (hideAtEnd)
        audioSystem->Func_PlayVoice(clip, Callback<>(Owner(this), [hideAtEnd] { setShown(hideAtEnd, false); }));
}

// The lobby and the two steps.

void Frax_Main::Func_LobbyStart() {
    // The globe becomes the object on display again, so that the next hide transition acts on it
    // and not on the content just left.
    InteractionObj = earthObj;
    // In step 1 openContent has hidden the globe's node, so it must be shown again at scale 0. In
    // step 2 it was merely shrunk and is still active.
    if (contentStep == 1) {
        setScale(earthObj, 0);
        earthObj->show();
    }
    if (contentStep == 1 && static_cast<int>(content1CompleteList.size()) >= contentTypeCount)
        setShown(worldWeatherButton, true);
    setAll(contentInteractionArr, false);
    // Steps count from 1 and the list from 0, so step 2 uses entry 1. The bound lets a scene with
    // fewer groups pass.
    if (contentStep - 1 < static_cast<int>(contentInteractionArr.size()))
        setShown(contentInteractionArr[contentStep - 1], true);
    // Both are switched off again in openContent, so the globe and the contents respond to turning
    // by different settings.
    touchClass->rotateAxisX = touchClass->rotateWorld = true;
    showTransition(earthObj, earthDefaultSize, false).onComplete(Callback<>(Owner(this), [this] {
        if (IsTutorial && isFirstGestureGuide) {
            isFirstGestureGuide = false;
            setShown(rotateGestureObj, true);
            setShown(zommGestureObj, true);
            TutorialClass->Func_ShowGestureTutorial();
        }
        // The ways back to the lobby put up the click blocker; it is removed here, once the globe
        // has reached its size.
        setShown(blockingObjectClickPanel, false);
        if (contentStep == 2) {
            audioSystem->Func_PlayVoice("Narration_07");
        } else {
            audioSystem->Func_PlayVoice("Narration_02");
            // The way to step 2 opens once all three contents were seen.
            if (static_cast<int>(content1CompleteList.size()) >= contentTypeCount) setShown(worldWeatherButton, true);
        }
        setShown(resetEarthButton, true);
    }));
}

// Leads from step 1 to step 2. The globe shrinks and grows again, and its interaction group is
// exchanged in between, while the scale is 0 and the change cannot be seen.
void Frax_Main::Button_WorldWeather() {
    if (transitionPlaying() || contentStep != 1) return;
    setShown(worldWeatherButton, false);
    InteractionObj = earthObj;
    contentStep = 2;
    hideTransition(earthObj, false).onComplete(Callback<>(Owner(this), [this] {
        earthObj->show();
        setAll(contentInteractionArr, false);
        if (contentInteractionArr.size() > 1) setShown(contentInteractionArr[1], true);
        showTransition(earthObj, earthDefaultSize, false).onComplete(Callback<>(Owner(this), [this] {
            setShown(prevStepButton, true);
            setShown(blockingObjectClickPanel, false);
            setShown(resetEarthButton, true);
        }));
        audioSystem->Func_PlayBGM("9. Happy Park");
        audioSystem->Func_PlayVoice("Narration_07");
        // The blocker stays up for the 2 seconds in which the globe grows; the inner callback
        // takes it down.
        setShown(blockingObjectClickPanel, true);
    }));
    // From here on the lines run as soon as the shrink has been started, ahead of both callbacks.
    // The reset button hidden below returns in the inner one.
    hideContentPanels();
    setShown(rockAnimExplainPanel, false);
    setShown(rockAnimExplainButton, false);
    setShown(resetEarthButton, false);
    IsInteraction = false;
}

void Frax_Main::Button_PrevStep() {
    if (contentStep != 2) return;
    // Set before the lobby starts, since Func_LobbyStart picks the interaction group, the
    // narration and the globe's preparation by this number.
    contentStep = 1;
    hideTransition(InteractionObj, false).onComplete(Callback<>(Owner(this), [this] { Func_LobbyStart(); }));
    setShown(prevStepButton, false);
    setShown(blockingObjectClickPanel, true);
    setShown(resetEarthButton, false);
    audioSystem->Func_StopBGM();
}

void Frax_Main::Func_CapturePointSelect(int _index) {
    if (transitionPlaying()) return;
    // Checked up front, because the callback uses the index only after the 1.5 second shrink and
    // makes no test of its own.
    if (_index < 0 || _index >= static_cast<int>(worldWeatherCaptureObjArr.size())) {
        logError("Frax_Main: no capture point {0}", _index);
        return;
    }
    contentStep = 2;
    // One card at a time: further choices are ignored until the flag is cleared, as
    // Button_LobbyReturn does.
    if (IsInteraction) return;
    IsInteraction = true;
    sound("click");
    hideTransition(InteractionObj, true).onComplete(Callback<>(Owner(this), [this, _index] {
        for (const Ref<Node>& node :
             {lobbyButton, pictureStartObj, worldWeatherCapturePanel, worldWeatherCaptureButton})
            setShown(node, true);
        setShown(captureCompletePanel, false);
        // Not the same button as worldWeatherCaptureButton: this one gives way while a card is
        // open and comes back in Button_LobbyReturn.
        setShown(captureButton, false);
        setAll(worldWeatherCaptureObjArr, false);
        setShown(worldWeatherCaptureObjArr[_index], true);
        audioSystem->Func_PlayVoice("Narration_08");
    }));
    setShown(prevStepButton, false);
    setShown(resetEarthButton, false);
}

void Frax_Main::Button_Capture() {
    const Ref<ScreenCaptureButton> capture = findComponent<ScreenCaptureButton>();
    if (!capture) {
        logError("Frax_Main: the scene has no screen capture");
        return;
    }
    // The message is shown from the capture's callback and not at the press.
    capture->CaptureThen(Callback<>(Owner(this), [this] {
        captureCompleteCanvasGroup->setAlpha(1);
        captureCompletePanel->show();
        // The first fade goes from 1 to 1 and so merely holds the message for a second; the second
        // one clears it in 2 seconds.
        tween::sequence()
            .append(tween::fade(captureCompleteCanvasGroup, 1, 1))
            .append(tween::fade(captureCompleteCanvasGroup, 0, 2));
    }));
}

// Leaves a card or a content for the lobby. When IsInteraction is not set, neither branch runs and
// only the common clean-up below takes effect.
void Frax_Main::Button_LobbyReturn() {
    if (transitionPlaying()) return;
    if (contentStep == 2 && IsInteraction) {
        audioSystem->Func_StopVoice();
        IsInteraction = false;
        for (const Ref<Node>& node :
             {pictureStartObj, worldWeatherCapturePanel, worldWeatherCaptureButton, captureCompletePanel})
            setShown(node, false);
        setAll(worldWeatherCaptureObjArr, false);
        setShown(prevStepButton, true);
        setShown(blockingObjectClickPanel, true);
        setShown(captureButton, true);
        // No hide transition is needed here: the card is switched off at once, and the globe grows
        // back from the 0 at which Func_CapturePointSelect left it.
        Func_LobbyStart();
    } else if (contentStep == 1 && IsInteraction) {
        audioSystem->Func_StopVoice();
        IsInteraction = false;
        hideTransition(InteractionObj, true).onComplete(Callback<>(Owner(this), [this] {
            InteractionObj->hide();
            // The scale goes back to 1 only after the node is hidden, so the content just shrunk
            // does not reappear.
            InteractionObj->setLocalScale(Vec3(1, 1, 1));
            if (cave360Explain) {
                cave360Explain->Func_HideSpeleothemExplain();
                cave360Explain->Func_HideLimestoneCaveExplain();
            }
            // The cave animations are stopped and hidden whichever of the three contents was open.
            cave360SpeleothemAnimExplain->Func_StopAnim();
            cave360SpeleothemAnimExplain->Func_HideObject();
            cave360LimestoneCaveAnimExplain->Func_StopAnim();
            cave360LimestoneCaveAnimExplain->Func_HideObject();
            Func_LobbyStart();
        }));
        audioSystem->Func_StopBGM();
        setShown(prevStepButton, false);
        setShown(blockingObjectClickPanel, true);
    }
    // Runs at once in both cases. In step 1 the lobby starts only after the 1.5 second shrink, so
    // worldWeatherButton, hidden here, can be shown again at that point.
    for (const Ref<Node>& node :
         {lobbyButton, worldWeatherButton, sliderPanel, rotateGestureObj, zommGestureObj, sliderGestureObj,
          contentSideButton, contentTimeButton, resetInteractionButton, rockAnimExplainButton, rockAnimExplainPanel})
        setShown(node, false);
    hideContentPanels();
    setAll(slidingMenuExplainObjectList, false);
    if (slidingMenuUI) {
        slidingMenuUI->Func_MenuClose();
        slidingMenuUI->Func_HideButton();
    }
    IsInteraction = false;
}

void Frax_Main::Button_ResetEarthTransform() {
    // An absolute turn, so the result does not depend on how far the globe was turned before. Its
    // position is left alone.
    earthObj->setLocalEuler(Vec3(5.046f, -88.35001f, 108.137f));
    setScale(earthObj, earthDefaultSize);
}

void Frax_Main::Button_ResetInteractionTransform() {
    // With no content in use there is nothing to put back; the globe has its own reset above.
    if (!IsInteraction || !InteractionObj) return;
    InteractionObj->setLocalPosition(Vec3(0, 0, 0));
    // The -90 about x is the opposite of the 90 that placeContent gives to contentObject.
    InteractionObj->setLocalEuler(Vec3(-90, 0, 0));
    setScale(InteractionObj, contentDefaultSize);
}

void Frax_Main::Button_ContentExit() {
    fadeImage->node().show();
    fadeImage->color = Color(0, 0, 0, 0);
    tween::fade(fadeImage, 1, 0.5f).onComplete(Callback<>(Owner(this), [this] { run(Co_Exit()); }));
}

Routine Frax_Main::Co_Exit() {
    // The cameras let go of their render textures before the scene is left.
    for (const Ref<Camera>& camera : {rockFragmentCamera, cave360Camera})
        if (camera) camera->targetTexture = {};
    co_await seconds(0.5f);
    // The local handle keeps the package for the unload below, while the shared slot is emptied.
    // Co_Load opens a package only when it finds that slot empty, so a later visit gets a fresh
    // one.
    Shared<Package> held = *m211001050Trellbin;
    *m211001050Trellbin = {};
    Scenes::load("Main");
    if (held && held->isOpen()) held->unload(true);
}

// Step 1: the three contents.

void Frax_Main::Func_ContentTypeSelect(String tag) {
    // Choosing a content only prepares it: the type is recorded and its start object and panel
    // appear. Button_InteractionStart opens it.
    if (transitionPlaying()) return;
    for (const Ref<Node>& node :
         {windStartObj, waterStartObj, plantsStartObj, windStartPanel, waterStartPanel, plantsStartPanel})
        setShown(node, false);
    Ref<Node> startObj, startPanel;
    if (tag == "Wind") {
        enContentType = E_CONTENT_TYPE::Wind;
        startObj = windStartObj, startPanel = windStartPanel;
    } else if (tag == "Water") {
        enContentType = E_CONTENT_TYPE::Water;
        startObj = waterStartObj, startPanel = waterStartPanel;
    } else if (tag == "Plants") {
        enContentType = E_CONTENT_TYPE::Plants;
        startObj = plantsStartObj, startPanel = plantsStartPanel;
    } else {
        // For an unknown tag the start pieces are already hidden, while enContentType and
        // IsInteraction keep their former values.
        return;
    }
    index = static_cast<int>(enContentType);
    IsInteraction = true;
    setShown(startObj, true);
    setShown(startPanel, true);
    sound("click");
}

// Starts the content chosen before. _index picks the panel and the music, enContentType the
// content and its slider stages, so both have to name the same one.
void Frax_Main::Button_InteractionStart(int _index) {
    if (transitionPlaying()) return;
    if (_index < 0 || _index >= contentTypeCount || _index >= static_cast<int>(contentTypes.size())) {
        logError("Frax_Main: no content {0}", _index);
        return;
    }
    if (IsInteraction) {
        setShown(blockingObjectClickPanel, true);
        // The content appears in openContent after the 1.5 second shrink; the rest of this method
        // runs before that.
        hideTransition(InteractionObj, true).onComplete(Callback<>(Owner(this), [this] { openContent(); }));
        audioSystem->Func_StopVoice();
        if (enContentType == E_CONTENT_TYPE::Wind) {
            // Puts back what Co_MushroomRockIntro changed on an earlier visit, when it faded the
            // background and set this limit to 0, so that a second visit begins like the first.
            if (windBackgroundParticle) windBackgroundParticle->maxCount = 1000;
            mushroomRockBackground->Func_ChangeAllMaterialInstanceToOriginal();
            mushroomRockBackground->Func_SetAlphaAllInstanceMaterial(1);
        }
        setShown(resetEarthButton, false);
    }
    static const char* const music[] = {"Desert Soundscape - Wind - Loop",
                                        "W 04 Water_05_Cave, Ambience, Water Drops, River_T05", plantsMusic};
    const Ref<Node> panels[] = {windStartPanel, waterStartPanel, plantsStartPanel};
    setShown(panels[_index], false);
    audioSystem->Func_PlayBGM(music[_index]);
    // The slider begins at its far end. The value is set silently and Func_BlendShapeChange is
    // called by hand below, once the state it compares with is ready.
    ageSlider->setValueSilently(ageSlider->maxValue());
    // With no stage active, Func_BlendShapeChange finds -1 as the former stage, takes the new one
    // as an advance and plays its breaking animation.
    if (enContentType == E_CONTENT_TYPE::Plants) setAll(plantsObjectList, false);
    // Equal old and new ages make the call below neither move the emitters nor let them emit.
    if (enContentType == E_CONTENT_TYPE::Wind) oldWindWeatheringAge = ageSlider->value();
    Func_BlendShapeChange();
    for (const Ref<Node>& node : {worldWeatherButton, rotateGestureObj, zommGestureObj, sliderGestureObj})
        setShown(node, false);
    // Kept free of duplicates, because the lobby takes a size of contentTypeCount to mean that all
    // the contents were opened.
    if (!content1CompleteList.contains(enContentType)) content1CompleteList.add(enContentType);
}

// Runs when the former object has shrunk: hides it, grows the chosen content from 0 and makes that
// the InteractionObj. The wind content gets its voice and controls later, from
// Co_MushroomRockIntro.
void Frax_Main::openContent() {
    InteractionObj->hide();
    const int i = static_cast<int>(enContentType);
    Ref<Node> content = contentTypes[i];
    content->show();
    setScale(content, 0);
    // The water content opens at size 1 whatever contentDefaultSize holds.
    const float size = enContentType == E_CONTENT_TYPE::Water ? 1.0f : contentDefaultSize;
    Tween shown = showTransition(content, size, true);
    // The intro starts when the 2 seconds of growth are over, not when the content opens.
    if (enContentType == E_CONTENT_TYPE::Wind)
        shown.onComplete(Callback<>(Owner(this), [this] { run(Co_MushroomRockIntro()); }));
    InteractionObj = content;
    // Water shows no guide and leaves the flag for the next content. Plants has its slider at once
    // and clears the flag here, while wind clears it in its intro, where its slider appears.
    if (IsTutorial && isFirstContentGestureGuide && enContentType != E_CONTENT_TYPE::Water) {
        if (enContentType == E_CONTENT_TYPE::Plants) {
            isFirstContentGestureGuide = false;
            setShown(sliderGestureObj, true);
        }
        setShown(rotateGestureObj, true);
        setShown(zommGestureObj, true);
        TutorialClass->Func_ShowGestureTutorial();
    }
    switch (enContentType) {
        case E_CONTENT_TYPE::Plants:
            voice("Narration_05", plantExplainPanel);
            for (const Ref<Node>& node : {plantExplainPanel, sliderPanel, contentSideButton, resetInteractionButton})
                setShown(node, true);
            break;
        case E_CONTENT_TYPE::Water:
            voice("Narration_04", waterExplainPanel);
            setShown(waterExplainPanel, true);
            cave360Explain->Func_ShowSpeleothemExplain();
            cave360Explain->Func_ShowLimestoneCaveExplain();
            break;
        case E_CONTENT_TYPE::Wind:
            setShown(windExplainPanel, true);
            mushroomRockBackground->Func_SetEnabledAllBackgroundMeshRenderer(true);
            break;
    }
    setAll(slidingMenuExplainObjectList, false);
    if (i < static_cast<int>(slidingMenuExplainObjectList.size())) setShown(slidingMenuExplainObjectList[i], true);
    if (slidingMenuUI) slidingMenuUI->Func_ShowButton();
    setShown(lobbyButton, true);
    setShown(blockingObjectClickPanel, false);
    touchClass->rotateAxisX = touchClass->rotateWorld = false;
}

Routine Frax_Main::Co_MushroomRockIntro() {
    co_await seconds(2);
    mushroomRockBackground->Func_FadeOut();
    if (windBackgroundParticle) windBackgroundParticle->maxCount = 0;
    co_await seconds(1);
    // The user may have returned to the lobby during the 3 seconds of waiting; without this test
    // the content's controls would appear over the globe.
    if (!IsInteraction) co_return;
    voice("Narration_03", windExplainPanel);
    for (const Ref<Node>& node : {sliderPanel, contentSideButton, resetInteractionButton, rockAnimExplainButton})
        setShown(node, true);
    isFirstContentGestureGuide = false;
    setShown(sliderGestureObj, true);
    TutorialClass->Func_ShowGestureTutorial();
}

// The wind emitters are turned on and off by their particle limit, with 1000 or 0. The
// background's emitter is not among them and is set separately.
void Frax_Main::setParticles(int count) {
    for (const Ref<Particles>& particles : {windWeatheringParticle, windTempParticle, windSandParticle})
        if (particles) particles->maxCount = count;
}

// Turns the slider's value into a stage and shows that stage's object of the chosen content. A
// value of 1.6 gives stage 2, and so does 2.5, as halves go to the even number.
void Frax_Main::Func_BlendShapeChange() {
    const float v = ageSlider->value();
    const int i = stageOf(v);
    switch (enContentType) {
        case E_CONTENT_TYPE::Plants: {
            if (i < 0 || i >= static_cast<int>(plantsObjectList.size())) break;
            // Ends as the highest stage that was active before this change, or stays -1 when none
            // was.
            int c = -1;
            for (int k = 0; k < static_cast<int>(plantsObjectList.size()); ++k)
                if (plantsObjectList[k]->active()) c = k;
            if (!plantsObjectList[i]->active()) setAll(plantsObjectList, false);
            plantsObjectList[i]->show();
            if (const Ref<m211001050_BrokenRockAnim> anim = plantsObjectList[i]->get<m211001050_BrokenRockAnim>()) {
                // Coming from stage 1 to 3 plays the animation of stage 3, and coming from 3 to 1
                // stops that of stage 1. A move within one stage does neither, so a running
                // animation is not restarted.
                if (c < i) anim->Func_Play();
                if (i < c) anim->Func_Stop();
            }
            break;
        }
        case E_CONTENT_TYPE::Water:
            if (i < 0 || i >= static_cast<int>(waterObjectList.size())) break;
            setAll(waterObjectList, false);
            waterObjectList[i]->show();
            break;
        case E_CONTENT_TYPE::Wind:
            if (i >= 0 && i < static_cast<int>(windObjectList.size())) {
                setAll(windObjectList, false);
                windObjectList[i]->show();
                // The emitters move only when the stage changes: from 1.4 to 1.6 it goes from 1 to
                // 2 and they jump to point 2 with a random turn about y, while from 1.6 to 1.9
                // they stay.
                if (i != stageOf(oldWindWeatheringAge) && i < static_cast<int>(windParticlePointList.size())) {
                    windParticleParentObject->setPosition(windParticlePointList[i]->position());
                    windParticleParentObject->setLocalEuler(Vec3(0, Random::range(0.0f, 360.0f), 0));
                }
            }
            // Particles fly only while the age increases; a move back, or an equal value, turns
            // them off.
            setParticles(oldWindWeatheringAge < v ? 1000 : 0);
            // Has to come after both comparisons above, which need the former value.
            oldWindWeatheringAge = v;
            break;
    }
    if (IsTutorial && TutorialClass) TutorialClass->Func_SlidebarTutorial();
}

// Without this call the limit of 1000 set by the last forward move would stay in force after the
// slider comes to rest.
void Frax_Main::Func_BlendShapeChangeEnd() {
    if (enContentType == E_CONTENT_TYPE::Wind) setParticles(0);
}

// Exchanges the content for its side view; enContentType stays the same and indexes both lists, so
// Button_ContentType can find the way back.
void Frax_Main::Button_ContentSideType() {
    if (transitionPlaying() || !IsInteraction) return;
    hideTransition(InteractionObj, true).onComplete(Callback<>(Owner(this), [this] {
        InteractionObj->hide();
        Ref<Node> side = sideContentTypes[static_cast<int>(enContentType)];
        side->show();
        setScale(side, 0);
        InteractionObj = side;
        resetSideChildren();
        showTransition(side, contentDefaultSize, true);
        setShown(lobbyButton, true);
        setShown(blockingObjectClickPanel, false);
        setShown(contentTimeButton, true);
    }));
    audioSystem->Func_StopVoice();
    // The rock animation belongs to the wind content alone. Its button comes back in
    // Button_ContentType.
    if (enContentType == E_CONTENT_TYPE::Wind) {
        rockAnimExplain->Func_Stop();
        setShown(rockAnimExplainButton, false);
        setShown(rockAnimExplainPanel, false);
    }
    setShown(blockingObjectClickPanel, true);
    for (const Ref<Node>& node : {sliderPanel, contentSideButton, resetInteractionButton}) setShown(node, false);
}

// Returns from the side view to the content. Func_BlendShapeChange is not called, so the stage
// chosen earlier is still the one shown.
void Frax_Main::Button_ContentType() {
    if (transitionPlaying() || !IsInteraction) return;
    hideTransition(InteractionObj, true).onComplete(Callback<>(Owner(this), [this] {
        if (enContentType == E_CONTENT_TYPE::Wind) setShown(rockAnimExplainButton, true);
        InteractionObj->hide();
        Ref<Node> content = contentTypes[static_cast<int>(enContentType)];
        content->show();
        setScale(content, 0);
        InteractionObj = content;
        showTransition(content, contentDefaultSize, true);
        for (const Ref<Node>& node : {lobbyButton, contentSideButton, sliderPanel, resetInteractionButton})
            setShown(node, true);
        setShown(blockingObjectClickPanel, false);
    }));
    audioSystem->Func_StopVoice();
    setShown(blockingObjectClickPanel, true);
    setShown(contentTimeButton, false);
}

// The button and the panel take turns: opening one puts the other away, and
// Button_HideRockAnimExplain reverses it.
void Frax_Main::Button_ShowRockAnimExplain() {
    rockAnimExplain->Func_Play();
    setShown(rockAnimExplainButton, false);
    setShown(rockAnimExplainPanel, true);
}

void Frax_Main::Button_HideRockAnimExplain() {
    rockAnimExplain->Func_Stop();
    setShown(rockAnimExplainButton, true);
    setShown(rockAnimExplainPanel, false);
}

void Frax_Main::Button_ReplayRockAnimExplain() { rockAnimExplain->Func_Play(); }

// The entry scenes.

Routine m211001050_IntroLoad::Co_Load() {
    co_await seconds(0.5f);
    co_await endOfFrame();
    // A package already held in the static slot is used as it is; Co_Exit is what empties the
    // slot.
    if (isTrellbinUse && !*Frax_Main::m211001050Trellbin) {
        // The catalogue may hold the package open already; a second open of the same file gives nothing.
        for (const Shared<Package>& package : Package::allOpen())
            if (package->name() == lessonCode) *Frax_Main::m211001050Trellbin = package;
        const String file = Storage::path(Paths::join("AssetData", lessonCode));
        // When the file does not exist the slot stays empty, and the intro scene is requested all
        // the same.
        if (!*Frax_Main::m211001050Trellbin && Files::exists(file))
            *Frax_Main::m211001050Trellbin = Package::open(file);
    }
    co_await endOfFrame();
    Scenes::load("m211001050_Intro");
}

Routine Frax_Start::Co_Permission() {
    float waited = 0;
    Permissions::request(Permissions::writeStorage);
    Permissions::request(Permissions::readStorage);
    co_await nextFrame();
    // A refusal looks the same as an answer still to come, so it is waited out for the whole of
    // permissionWaitTime. The wait ends early only when both permissions are granted.
    while (waited <= permissionWaitTime &&
           !(Permissions::has(Permissions::writeStorage) && Permissions::has(Permissions::readStorage))) {
        co_await endOfFrame();
        waited += Time::delta();
    }
    // The play scene's session opens the camera itself; here the storage answers are only awaited.
    logInfo("Storage permissions: write {0}, read {1}", Permissions::has(Permissions::writeStorage),
            Permissions::has(Permissions::readStorage));
}

void Frax_Start::Button_ContentStart() {
    run(Co_Fade(0.5f, Callback<>(Owner(this), [this] { run(Co_SceneLoad("m211001050_play")); })));
}

Routine Frax_Start::Co_Fade(float t, Callback<> end) {
    fadeIamge->node().show();
    Color colour = fadeIamge->color;
    for (float elapsed = 0; elapsed < t; elapsed += Time::delta()) {
        colour.a = elapsed / t;
        fadeIamge->color = colour;
        co_await endOfFrame();
    }
    // The loop stops short of 1, so the full value is set here and given a frame before the
    // callback starts the next step.
    colour.a = 1;
    fadeIamge->color = colour;
    co_await endOfFrame();
    if (end) end();
}

Routine Frax_Start::Co_SceneLoad(String scene) {
    setShown(loadingTextObject, true);
    // Leaves the loading text a frame to appear before the load begins.
    co_await endOfFrame();
    Scenes::load(scene);
}

}  // namespace vq::app::m211001050
