/*
 * Requests permissions, plays named music, labels a slider, draws scene buttons and hands per-eye
 * values to shaders, in components that share nothing with each other.
 */
#include "frameworks/scene_modules/utilities.h"

namespace vq::app::scene_modules {

void PermissionController::ask() {
    for (const char* permission : {Permissions::camera, Permissions::location, Permissions::readStorage}) {
        const bool isGranted = Permissions::has(permission);
        logInfo(toText(isGranted));
        if (!isGranted) Permissions::request(permission);
    }
}

void BGM::start() {
    for (const Shared<AudioClip>& clip : bgms) {
        if (BGMs.contains(clip->name())) {
            logWarning("{0} lists {1} twice", describe(), clip->name());
        } else {
            BGMs.add(clip->name(), clip);
        }
    }
}

void BGM::selectBGM(const String& name) {
    logInfo(name);
    SelectBGM = name;
    // Stopping comes before the lookup, so an unknown name leaves silence and not the previous
    // clip.
    audioSource->stop();
    if (!BGMs.contains(name)) return logError("{0} has no music named {1}", describe(), name);
    audioSource->playClip(BGMs[name]);
}

void SliderText::start() {
    slider = node().get<Slider>();
    text = node().getInChildren<Text>();
    // The original label is kept because update rebuilds the text from it; appending to the
    // current text would make it grow every frame.
    content = text->text();
}

void LevelSwitcher::start() {
    for (const LevelCombination& level : levels) levelNames.add(level.levelName);
}

void LevelSwitcher::onGui() {
    const Rect area{Screen::width() * 0.5f - 200, Screen::height() - 100.0f, 400, 50};
    // The grid counts positions in levels, while the active scene gives its build index, so the
    // matching button is highlighted when levels follow the build order.
    const int chosen = Gui::selectionGrid(area, Scenes::activeBuildIndex(), levelNames, 4);
    if (chosen != Scenes::activeBuildIndex()) Scenes::load(levels[chosen].levelId);
}

void EyesParameterProvider::onPreRender(Camera& cam) {
    const Eye eye = cam.activeEye();
    // When neither eye is active, shaders get rightEye with the flag 0.
    Shader::setGlobal("_EyeTransformVector", eye == Eye::Left ? leftEye : rightEye);
    Shader::setGlobal("_EyeFloatFlag", eye == Eye::Left ? -1.0f : eye == Eye::Right ? 1.0f : 0.0f);
}

void TestScript::Button() {
    Color& background = Camera::main()->backgroundColor;
    background = background == Color::white ? Color::black : Color::white;
}

}  // namespace vq::app::scene_modules
