/*
 * Handles the ways between a package's scenes and the catalogue scene "Main", and loads dialog
 * text for a lesson. The back key goes up one level at a time: a sub-scene returns to the start
 * scene, and the start scene to the catalogue. The exit button goes straight to the catalogue. The
 * text loader runs once at its start and passes its result on through DontDestroyString.
 */
#include "frameworks/vr_interaction/package_scene.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/event_graph/services/player.h"
#include "frameworks/job_launcher/ad_home_global.h"
#include "frameworks/job_launcher/ad_string_static_vars.h"
#include "frameworks/job_launcher/package_manager.h"

namespace vq::app::vr_interaction {

void EscapeButtonManager_QEV::wake() {
    SetInstance();
    logInfo("EscapeButtonManager_QEV is Running...");
}

void EscapeButtonManager_QEV::start() {
    // The flow manager is looked up only when no scene name was set by hand, so a set name takes
    // precedence.
    const Ref<Node> flow = exSceneName.empty() ? findNode("ADFlowManager") : Ref<Node>();
    if (const auto manager = flow ? flow->get<job_launcher::PackageManager>() : nullptr) {
        exSceneName = manager->bundleStartSceneName;
    }
    idxSceneName = exSceneName;
}

void EscapeButtonManager_QEV::update() {
    // The exit button and the menu leave for the catalogue without the back key, and so leave this manager behind;
    // there it would take the catalogue's own back key into a scene of a package that is closed.
    if (Scenes::activeName() == "Main") return node().destroy();
    if (!Input::keyDown(Key::Escape) || idxSceneName.empty()) return;
    const String active = Scenes::activeName();
    // Scenes with this mark in their name skip the start scene and go directly to the catalogue.
    if (active.find("c0003001") != String::npos) return goToCatalogue();
    leaveViewer();
    if (active == idxSceneName) return goToCatalogue();

    Scenes::load(idxSceneName);
    for (const String& name : destroyObj) {
        if (const Ref<Node> object = findNode(name)) object->destroy();
    }
}

// The flag decides which of the two controllers is asked; if that one has no instance, nothing
// happens.
void EscapeButtonManager_QEV::leaveViewer() const {
    if (isUsedCalderVRScript) {
        if (const auto controller = CalderVRController::Instance()) controller->SetVR(false);
    } else if (const auto controller = CalderController::Instance()) {
        controller->SetVR(false);
    }
}

void EscapeButtonManager_QEV::goToCatalogue() {
    Scenes::load("Main");
    idxSceneName.clear();
    for (const Ref<Node>& object : findAllNodes()) object->destroy();
}

Routine XmlPreLoader_QEV::fetch() {
    const String id = job_launcher::ADHomeGlobal::Instance()->id;
    const String address = formatText(job_launcher::ADStringStaticVars::BUNDLE_SERVER(), id, txtBundleName);
    const HttpRequest request = HttpRequest::get(address);
    co_await request;

    const Shared<Package> package = request.ok() ? Package::fromBytes(request.text()) : Shared<Package>();
    const Shared<DataFile> file = package ? package->asset<DataFile>(fileName) : Shared<DataFile>();
    // A failed request, an unreadable package and a missing asset all end in the one error below,
    // so its request error need not explain the cause.
    if (file) {
        event_graph::DontDestroyString::setResourcesTextString(file->content());
    } else {
        logError("No text {0} at {1}. {2}", fileName, address, request.error());
    }
    // Comes after the text has been handed over, since the file belongs to the package.
    if (package) package->unload(true);
}

void UIMenuButtonExit::OnExecute() {
    using event_graph::VantrySetting;
    EventObject::OnExecute();
    if (VantrySetting::isEnableXR) {
        const Ref<VantrySetting> setting = VantrySetting::Instance();
        // The setting object runs the routine, not this button, whose scene is about to be
        // replaced.
        setting->run(setting->SetEnableVRMode(false));
    }
    allAudioSources = findComponents<AudioSource>();
    for (const Ref<AudioSource>& source : allAudioSources) source->stop();
    Scenes::loadInBackground("Main");
}

}  // namespace vq::app::vr_interaction
