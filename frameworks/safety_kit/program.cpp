/*
 * Carries a lesson's state from scene to scene and sends named scene changes through an in-between
 * scene. Load_Scene called with a name stores it in targetScene and loads middleScene; there
 * Memory_Clear calls Load_Scene again with an empty name, which loads the stored scene. The
 * manager's wake notes the engine's settings before the lesson changes them, and release puts them
 * back once, when "Main" has loaded or the lesson is left. The popup and the cover at the end work
 * with the same manager, fetched with Inn().
 */
#include "frameworks/safety_kit/program.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::safety_kit {

// Language texts.

void LanguageTexts::load(StringView xml) {
    // A file whose root is not "Root" leaves no records, so later lookups log the key and return
    // an empty text instead of failing here.
    const XmlElement root = XmlElement::parse(xml);
    nodes_ = root.name == "Root" ? root.childrenNamed("Element") : List<XmlElement>{};
}

String LanguageTexts::find(StringView key, StringView language) const {
    String text;
    for (const XmlElement& node : nodes_) {
        if (node.childText("Name") != key) continue;
        const XmlElement* inLanguage = node.child(language);
        if (!inLanguage) throw Fault(formatText("{0} has no {1} text", key, language));
        text = inLanguage->innerText;
        break;
    }
    if (text.empty()) logInfo("{0} Not Found", key);
    return text;
}

String formatTexts(const String& format, const List<float>& numbers) {
    std::vector<Value> values;
    for (const float number : numbers) values.push_back(Value(number));
    try {
        return formatValues(format, values);
    } catch (const Fault& fault) {
        logWarning("Bug Catch : {0}", fault.what());
        return format;
    }
}

// Program manager.

Ref<Frax_Manager_Program> Frax_Manager_Program::Inn() {
    if (const Ref<Frax_Manager_Program> found = find()) return found;
    // The scene's "PrepareObject" names the template; a packaged one serves a scene without it.
    Ref<Node> prototype = Assets::prototype("SystemPrefabs/Manager_Program");
    if (const Ref<Node> prepare = findNode("PrepareObject")) {
        if (const Ref<PrepareObject> holder = prepare->get<PrepareObject>(); holder && !holder->Prefabs.empty())
            prototype = holder->Prefabs.first();
    }
    // Only the first prefab counts: if it is null or carries no manager, the result is empty and
    // the packaged template is not tried again.
    if (!prototype || !prototype->get<Frax_Manager_Program>()) return {};
    adopt(prototype->clone()->get<Frax_Manager_Program>());
    return find();
}

void Frax_Manager_Program::wake() {
    const bool wasKeptOn = Device::isScreenKeptOn();
    Device::keepScreenOn();
    // A second manager removes its object, yet reads the texts and the settings in this frame.
    const bool isSecond = !claimInstance();
    try {
        if (!isSecond) {
            // Taken before SettingInit changes the texture limit and the frame rate. A second
            // manager must not take them, as by then they may be the lesson's own values and not
            // the ones to give back.
            found_ = {vq::Quality::level(), vq::Quality::textureLimit, Application::targetFrameRate(), Time::scale(),
                      wasKeptOn};
            Scenes::loaded += {this, &Frax_Manager_Program::OnSceneLoaded};
        }
        nowScene = Scenes::activeName();
        language = Set_Language("");
        Setting_XML();
        SettingInit();
    } catch (const Fault& fault) {
        logError("{0}", fault.what());
    }
    clearLog.chapters = {false, false};
    if (openSetting && !isSecond) {
        if (const Ref<Frax_Setting> setting = Frax_Setting::Inn()) setting->Set_SettingWindow(true);
        openSetting = false;
    }
}

void Frax_Manager_Program::onDestroy() { Scenes::loaded -= {this, &Frax_Manager_Program::OnSceneLoaded}; }

// Load_Scene loads "Main" in the background and leaves the manager alive; only here does it then
// give the settings back and go.
void Frax_Manager_Program::OnSceneLoaded(String name) {
    if (name == "Main") release();
}

void Frax_Manager_Program::release() {
    // ExitToMain, the back key and the loading of "Main" can each get here for the same manager;
    // the flag lets only the first call through.
    if (std::exchange(released_, true)) return;
    vq::Quality::setLevel(found_.qualityLevel);
    vq::Quality::textureLimit = found_.textureLimit;
    Application::setTargetFrameRate(found_.frameRate);
    Time::setScale(found_.timeScale);
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
    Gyroscope::enabled = false;
    CalderController::isVR = false;
    if (!found_.screenKeptOn) Device::letScreenSleep();
    node().destroy();
}

void Frax_Manager_Program::SettingInit() {
    if (settingFile == SettingFile::Untouched) return;
    if (settingFile == SettingFile::None) return applyQuality();
    settingPath = settingFilePath();
    List<String> fields = readSettingFields(settingPath);
    if (fields.empty()) {
        // Missing, empty or unreadable all read as a fresh file.
        Files::writeText(settingPath, "Joystic,High\n");
        fields = {"Joystic", "High"};
    }
    // A one-field line, as the settings window saves it, holds the quality alone.
    const String& word = fields.size() > 1 ? fields[1] : fields.empty() ? String("High") : fields[0];
    // Any word but "High" means Low. "Gyro,High" has two fields and gives High; a lone "Low" is
    // read from the first field. The play style in the first of two fields is not taken over here.
    quality = word == "High" ? Quality::High : Quality::Low;
    applyQuality();
}

// The engine's quality level stays as it is; the lesson's High or Low turns into a texture limit
// and a target frame rate, nothing more.
void Frax_Manager_Program::applyQuality() {
    const bool isHigh = quality == Quality::High;
    vq::Quality::textureLimit = isHigh ? 0 : 1;
    Application::setTargetFrameRate(isHigh ? 60 : 30);
}

void Frax_Manager_Program::Save_Setting() {
    // Calder has no word of its own: Calder with Low is saved as "Gyro,Low", of which SettingInit
    // takes the Low.
    const String line = formatText("{0},{1}", playStyle == Playstyle::Joystic ? "Joystic" : "Gyro",
                                   quality == Quality::High ? "High" : "Low");
    logInfo("{0}", line);
    if (settingPath.empty()) settingPath = settingFilePath();
    Files::writeText(settingPath, line + "\n");
}

void Frax_Manager_Program::update() {
    if (!handlesBackKey || !Input::keyDown(Key::Escape) || Scenes::isBusy()) return;
    Load_Scene(Scenes::activeName() == "Cover" ? "Main" : "Cover");
}

void Frax_Manager_Program::Load_Scene(String _sceneName) {
    // The popup's own SetPopup may have taken it out of its parent; parking puts it back before
    // the scene goes.
    if (canvProg && canvProg->isOpen()) OffPopup();
    const String& wanted = _sceneName.empty() ? targetScene : _sceneName;
    if (wanted.empty() || !Scenes::canLoad(wanted)) {
        // Logged before the clear, because wanted may refer to targetScene itself and would then
        // read empty.
        logError("No scene \"{0}\" to load", wanted);
        targetScene.clear();
        return;
    }
    // First half of a change, for example Load_Scene("Cover"): targetScene becomes "Cover" and
    // only middleScene is loaded. The later call with an empty name skips this block and goes on
    // below with targetScene.
    if (!_sceneName.empty()) {
        targetScene = _sceneName;
        Scenes::load(middleScene);
        return;
    }
    if (targetScene == "Main") {
        CalderController::isVR = false;
        Scenes::loadInBackground("Main");
        return;
    }
    if (targetScene == "Explain" || targetScene == "Earthqueke_Main" || targetScene == "Extinguisher") {
        for (const char* name : {"Player", "NonVR"}) {
            if (const Ref<Node> found = findNode(name); found && RunningLesson::owns(*found)) found->destroy();
        }
    } else if (targetScene == "Cover") {
        lifeDecre = 0;
        phase = PhaseInfo::Start;
        isCleared = false;
        if (resetsChapterOnCover) {
            selectedChapter = 0;
            if (CalderController::Instance()) CalderController::Instance()->SetVR(false);
        }
    }
    Scenes::load(targetScene);
    // The load above needs the name, so it is moved out only now. With targetScene empty again, a
    // stray call with an empty name is refused and does not repeat the change.
    nowScene = std::exchange(targetScene, String());
}

Routine Frax_Manager_Program::Set_XR(bool _isOn, Callback<> _callback) {
    // The device is loaded first and gets a frame before stereo is switched; the callback comes
    // last, so it finds the switch made.
    Stereo::loadDevice(_isOn ? "Calder" : "None");
    co_await nextFrame();
    Stereo::setEnabled(_isOn);
    // Without an AR camera in the scene there is no flag to set; the switch still ends.
    if (xrSetsVrFlag) CalderController::isVR = true;
    if (_isOn && xrOnSetsVrFlag) {
        if (const auto controller = CalderController::Instance()) controller->SetVR(true);
    }
    if (_callback) _callback();
}

void Frax_Manager_Program::ExitToMain() {
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    CalderController::isVR = false;
    // Uses find() and not Inn(), which could build a manager only to release it.
    if (const Ref<Frax_Manager_Program> program = find()) program->release();
    for (const Ref<Node>& object : findAllNodes()) {
        if (RunningLesson::owns(*object)) object->destroy();
    }
    // Loaded directly, because the way through middleScene needs the manager that has just been
    // released.
    Scenes::loadInBackground("Main");
}

void Frax_Manager_Program::SetPopup() {
    if (canvProg) canvProg->WorldPopupSet();
}

void Frax_Manager_Program::OffPopup() {
    if (canvProg) canvProg->OffPopup();
}

String Frax_Manager_Program::Set_Language(String objName) {
    // An empty name asks for the language itself, which is how wake fills the field before any
    // text is looked up.
    if (objName.empty()) return "Korean";
    if (!toleratesMissingTexts) return nodes.find(objName, language);
    try {
        return nodes.find(objName, language);
    } catch (const Fault& fault) {
        if (!std::exchange(toldMissingTexts_, true)) logError("{0}", fault.what());
        logInfo("{0} Not Found", objName);
        return {};
    }
}

void Frax_Manager_Program::Setting_XML() {
    if (xmlFilePath.empty()) return;
    const Shared<DataFile> file = Assets::find<DataFile>(xmlFilePath);
    if (!file) throw Fault(formatText("{0} Not Found", xmlFilePath));
    nodes.load(file->content());
}

void Frax_Manager_Program::ExitRule(const String& home, bool throughProgram) {
    if (const auto controller = CalderController::Instance()) controller->SetVR(false);
    if (Scenes::activeName() == home) return ExitToMain();
    if (!throughProgram) return Scenes::load(home);
    if (const Ref<Frax_Manager_Program> program = Inn()) program->Load_Scene(home);
}

void Frax_BackKey::update() {
    if (!Input::keyDown(Key::Escape) || Scenes::isBusy()) return;
    if (freshHome && Scenes::activeName() != homeScene) {
        if (const auto program = findComponent<Frax_Manager_Program>()) program->release();
    }
    Frax_Manager_Program::ExitRule(homeScene, throughProgram);
}

// Clean-up scene.

void Memory_Clear::start() {
    if (stereoOff) Stereo::setEnabled(false);
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("");
}

// Program popup.

namespace {

void inTheWorld(Canvas& popup, const Camera& camera) {
    popup.setMode(CanvasMode::World);
    popup.camera = Ref<Camera>(const_cast<Camera*>(&camera));
    popup.node().lookAt(camera.node().position());
    // One canvas unit becomes 0.0005 world units, so without a scaled parent a popup 1000 wide
    // spans 0.5.
    popup.node().setLocalScale(Vec3(0.0005f, 0.0005f, 0.0005f));
}

}  // namespace

void Frax_Canvas_ProgramPopup::SetPopup() {
    if (opensByUseCanvas) return WorldPopupSet();
    const Ref<Camera> camera = Camera::main();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (camera && program) program->node().setPosition(camera->node().position());
    if (Stereo::isActive()) {
        WorldPopupSet();
    } else {
        popup->setMode(CanvasMode::Overlay);
        if (popupContent) popupContent->setLocalRotation(Quat());
    }
    popup->node().setParent({});
    if (popupPosi) popup->node().setPosition(popupPosi->position());
    popup->node().show();
    // Turned again here, because WorldPopupSet faced the camera from the popup's old place and the
    // position may have changed since.
    if (popup->mode() == CanvasMode::World && camera) inTheWorld(*popup, *camera);
}

void Frax_Canvas_ProgramPopup::WorldPopupSet() {
    const Ref<Camera> camera = Camera::main();
    if (!opensByUseCanvas) {
        popup->setMode(CanvasMode::World);
        if (popupContent) popupContent->setLocalRotation(Quat());
        if (camera) popup->node().lookAt(camera->node().position());
        // Showing is left to SetPopup, which moves the popup after this call.
        return;
    }
    if (useCanvas == UseCanvasType::ScreenOverlay) {
        popup->setMode(CanvasMode::Overlay);
    } else if (useCanvas == UseCanvasType::ScreenSpace) {
        popup->setMode(CanvasMode::Camera);
        popup->camera = camera;
    } else if (camera) {
        if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) {
            program->node().setPosition(camera->node().position());
            // Only the heading is taken: a camera at (20, 90, 5) gives (0, 90, 0), so the manager
            // stays upright when the pupil looks up or down.
            program->node().setEuler(Vec3(0, camera->node().euler().y, 0));
        }
        if (popupPosi) popup->node().setPosition(popupPosi->position());
        if (popupContent) popupContent->setLocalPosition(Vec3());
        inTheWorld(*popup, *camera);
    }
    popup->node().show();
}

void Frax_Canvas_ProgramPopup::OffPopup() {
    if (popupPosi) {
        popup->node().setParent(popupPosi);
        popup->node().setLocalPosition(Vec3(50, 50, 0));
        popup->node().setLocalRotation(Quat());
    }
    popup->node().hide();
}

// The cover is the flat screen's: a lesson that ended in the viewer comes back to it with the phone out of the viewer,
// which would draw none of it.
void Frax_Manager_Cover::start() {
    if (Stereo::enabled()) Stereo::loadDevice("None");
    Next_Phase();
}

void Frax_Manager_Cover::Next_Phase() {
    // Counts the calls: start makes call 0, which lifts the curtain; call 1 lowers it and loads
    // nextScene; later calls do nothing, so a double tap starts one load only.
    const int now = phase++;
    if (now == 0) {
        fadeImage->node().show();
        tween::fade(fadeImage, 0, 0.5f).onComplete({this, [this] { fadeImage->node().hide(); }});
    } else if (now == 1) {
        fadeImage->node().show();
        tween::fade(fadeImage, 1, 0.5f).onComplete({this, [this] {
                                                        if (const Ref<Frax_Manager_Program> program =
                                                                Frax_Manager_Program::Inn())
                                                            program->Load_Scene(nextScene);
                                                    }});
    }
}

}  // namespace vq::app::safety_kit
