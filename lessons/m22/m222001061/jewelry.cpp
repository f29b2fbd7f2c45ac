/*
 * Runs the lesson's way in and way out. The intro covers the screen, finds or opens the package
 * and loads the scene whose name matches, closing the package only once the active scene has
 * changed. In the content scene a routine polls the marker every frame until it is first seen,
 * then moves the content off the marker and starts the activity in Frax_Jewelry. The remaining
 * methods answer buttons by swapping panels, reloading a scene or quitting.
 */
#include "lessons/m22/m222001061/jewelry.h"

#include "lessons/m22/m222001061/activity.h"

namespace vq::app::m222001061 {

// The intro.

void Frax_Intro::Button_Start() {
    if (clicksound) clicksound->play();
    run(Co_ChangeScene());
}

Routine Frax_Intro::Co_ChangeScene() {
    // Awaited, so the image is opaque before any loading begins behind it.
    co_await tween::fade(fadeImg, 1, 0.5f);
    co_await seconds(0.5f);
    logInfo("시작");
    logInfo("중간1");
    // The catalogue may hold the package open already; a second open of the same file would give nothing.
    package = Package::find("m222001061");
    const String file = Storage::path(Paths::join("AssetData", "m222001061"));
    if (!package && Files::exists(file)) package = Package::open(file);
    logInfo("중간2");
    logInfo("중간3");
    bool loaded = false;
    if (package && !package->scenePaths().empty()) {
        logInfo("중간4");
        for (const String& path : package->scenePaths()) {
            logInfo("중간5 {0}", path);
            // _sceneName has to be the bare scene name, since it is compared with the path's stem
            // and not with the whole path.
            if (Paths::stem(path) != _sceneName) continue;
            logInfo("중간6");
            logInfo("중간7");
            logInfo("Start :{0}", _sceneName);
            // Subscribed before the load, so the change of scene cannot come before the handler is
            // in place.
            Scenes::activeChanged += Callback<String, String>(
                Owner(this), [this](const String&, const String&) { SceneManager_activeSceneChanged(); });
            Scenes::load(_sceneName);
            loaded = true;
        }
        logInfo("끝");
    }
    if (!loaded) {
        // Give the start button back rather than leave the pupil before a black screen.
        logError("Intro: the package m222001061 holds no scene {0}", _sceneName);
        tween::fade(fadeImg, 0, 0.5f);
    }
}

void Frax_Intro::SceneManager_activeSceneChanged() {
    // What came from the package stays loaded; the package itself belongs to the catalogue.
    if (package && package->isOpen() && !Package::find(package->name())) package->unload(false);
}

// The main object.

Routine Frax_Main::Co_Recognition() {
    // prevTrackedState starts false, so the first difference is Tracked turning true. The loop
    // then ends, and losing the marker later changes nothing. While arTarget is unset it simply
    // keeps waiting.
    while (!isFirstTracked) {
        if (arTarget && arTarget->Tracked != prevTrackedState) {
            isFirstTracked = true;
            Func_CheckMarkerTracked();
        }
        co_await endOfFrame();
    }
}

void Frax_Main::Func_CheckMarkerTracked() {
    prevTrackedState = arTarget->Tracked;
    if (!prevTrackedState) return;
    // The parent comes first because the local values below are measured from it.
    contentObject->setParent(markerFreeParent);
    contentObject->setLocalPosition(Vec3(0, 0, 0));
    contentObject->setLocalScale(Vec3(1, 1, 1));
    contentObject->setLocalEuler(Vec3(90, 0, 0));
    Func_MakerFound();
}

void Frax_Main::Func_MakerFound() {
    trackingGuide->hide();
    Frax_Jewelry::Instance()->Func_Start();
}

void Frax_Main::sound(const String& name) {
    if (const Ref<Frax_Main> main = Instance()) main->audioSystem->Func_PlaySound(name);
}

// Index 0 opens the cylinder; any other value, 1 or 7 alike, opens the sandbox. Both lists need at
// least one entry.
void Frax_Main::Func_ContentSelect(int index) {
    sound("ButtonClick");
    contentSellect->hide();
    (index == 0 ? cylinderUI[0] : sandboxUI[0])->show();
}

void Frax_Main::Func_CylinderContentStart() {
    sound("ButtonClick");
    Instance()->audioSystem->Func_PlayVoice("MixWater_Narr_1");
    cylinderUI[0]->hide();
    mapKitchen->show();
}

void Frax_Main::Func_ContentReselect(bool isCylinder) {
    contentsButton->show();
    if (isCylinder) {
        mapKitchen->hide();
        ex1_Result->hide();
    } else {
        sandbox->hide();
    }
}

void Frax_Main::Func_SandBoxContentStart() {
    sound("ButtonClick");
    sandboxUI[0]->hide();
    sandbox->show();
}

void Frax_Main::Func_ContentRePlay() {
    tween::fade(fadeImg, 0, 0.5f);
    run(Co_FadeOut("#_1.Experiment"));
}

// The name is taken by value because the routine outlives the caller's temporary string: it is
// read only after two waits of 0.5 each.
Routine Frax_Main::Co_FadeOut(String sceneName) {
    co_await tween::fade(fadeImg, 1, 0.5f);
    co_await seconds(0.5f);
    Scenes::load(sceneName);
}

void Frax_Main::Func_TouchObjPosInit(Ref<Node> obj, Vec3 pos) {
    // Remembered at the start: a move begun with MoveCup false leaves the flag alone when it ends,
    // even if it was raised meanwhile.
    const bool wasMoving = MoveCup;
    tween::moveLocal(obj, pos, 1).onComplete(Callback<>(Owner(this), [this, wasMoving] {
        if (wasMoving) MoveCup = false;
    }));
}

void Frax_Main::Func_ContentClose() {
    sound("ButtonClick");
    for (const Ref<Node>& stage : {sandbox, mapKitchen, ex1_Result})
        if (stage) stage->hide();
    endUI->show();
    // The method is named by a string, so renaming it means changing this text too.
    callLater("Func_ContentExperimentEnd", 2);
}

void Frax_Main::Func_ContentExperimentEnd() {
    logInfo("종료!!!!!");
    Application::quit();
}

void Frax_Main::Set_WaterInteract(bool isOn) {
    if (const Ref<Button> button = waterpouringButton->get<Button>()) button->interactable = isOn;
}

}  // namespace vq::app::m222001061
