/*
 * Runs the shared life of a lesson: holding one object across its scenes, playing sounds by name,
 * filling a loading bar, timing the title overlay, tweening panels and leaving. The common object
 * subscribes to scene loads when it wakes and cleans up once, either on an explicit quit or when
 * "Main" loads. The sound manager builds its name table and music source on waking, so lookups
 * depend on that having run. The loading scene takes its target from a static string set before
 * the scene change.
 */
#include "frameworks/future_tech/frame.h"

#include "common/return_rule.h"

namespace vq::app::future_tech {

void FutureCommon::wake() {
    // A copy that loses the claim stops here, so it neither records the screen state nor
    // subscribes.
    if (!claimInstance()) return;
    screenWasKeptOn_ = Device::isScreenKeptOn();
    Scenes::loaded += {this, &FutureCommon::OnSceneLoaded};
}

void FutureCommon::OnSceneLoaded(String name) {
    if (name == "Main") release();
}

void FutureCommon::release() {
    // The flag lets the cleanup run once, though both QuitApp and the loading of "Main" can ask
    // for it.
    if (std::exchange(released_, true)) return;
    if (const Shared<Package> package = std::exchange(bundle, nullptr)) package->unload();
    Stereo::setEnabled(false);
    Stereo::loadDevice("None");
    Gyroscope::enabled = false;
    // A screen that was already kept on before the lesson stays so.
    if (!screenWasKeptOn_) Device::letScreenSleep();
    node().destroy();
}

void FutureCommon::onDestroy() { Scenes::loaded -= {this, &FutureCommon::OnSceneLoaded}; }

void FutureCommon::QuitApp() {
    release();
    // The node has been told to destroy itself by now, so this step is a free function that uses
    // no member.
    applyExitContract();
}

void applyExitContract() {
    if (!wasLaunchedFromCatalogue()) return Application::quit();
    ArTransition::fullScreen = true;
    if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    leaveLesson(true);
}

// Sound manager.

void c00030000_SoundManager::wake() {
    AwakeAfter();
    SetupBGM();
}

void c00030000_SoundManager::AwakeAfter() { sfxPlayer = node().getOrAdd<AudioSource>(); }

void c00030000_SoundManager::SetupBGM() {
    // Without a clip bgmPlayer stays empty, which is why its other users test it first.
    if (BGMClip) {
        const Ref<Node> holder = Node::create("BGM", node());
        bgmPlayer = holder->add<AudioSource>();
        bgmPlayer->setClip(BGMClip);
        bgmPlayer->volume = masterVolumeBGM;
        bgmPlayer->loop = true;
    }
    for (const Shared<AudioClip>& clip : audioClip) {
        // Empty slots are skipped, and of two clips with one name the first in the list wins.
        if (clip && !audioClipsDic.contains(clip->name())) audioClipsDic.add(clip->name(), clip);
    }
}

void c00030000_SoundManager::start() {
    if (bgmPlayer) bgmPlayer->play();
}

Shared<AudioClip> c00030000_SoundManager::clipNamed(const String& name) const {
    if (const Shared<AudioClip>* found = audioClipsDic.find(name)) return *found;
    logInfo("{0} is not Contained audioClipsDic", name);
    return nullptr;
}

void c00030000_SoundManager::PlaySound(const String& name, float volume) {
    // The two volumes multiply: a master of 0.5 and a volume of 0.8 play at 0.4.
    if (const Shared<AudioClip> clip = clipNamed(name)) sfxPlayer->playOneShot(clip, masterVolumeSFX * volume);
}

Ref<AudioSource> c00030000_SoundManager::PlaySoundObj(const String& name, float volume) {
    const Shared<AudioClip> clip = clipNamed(name);
    if (!clip) return {};
    const Ref<AudioSource> source = Node::create("SoundObj")->add<AudioSource>();
    source->setClip(clip);
    source->volume = volume;
    source->play();
    return source;
}

void c00030000_SoundManager::PlayRandomSound(const List<String>& names, float volume) {
    // An empty list has no element to index, so it is silently ignored.
    if (!names.empty()) PlaySound(names[Random::range(0, int(names.size()))], volume);
}

Ref<Node> c00030000_SoundManager::PlayLoopSound(const String& name, float volume) {
    const Shared<AudioClip> clip = clipNamed(name);
    if (!clip) return {};
    const Ref<Node> holder = Node::create("LoopSound");
    const Ref<AudioSource> source = holder->add<AudioSource>();
    source->setClip(clip);
    source->volume = volume;
    source->loop = true;
    source->play();
    return holder;
}

void c00030000_SoundManager::StopBGM() {
    if (bgmPlayer) bgmPlayer->stop();
}

void c00030000_SoundManager::SetVolumeBGM(float volume) {
    masterVolumeBGM = volume;
    if (bgmPlayer) bgmPlayer->volume = volume;
}

void c00030000_SoundManager::play(const String& name, float volume) {
    if (const Ref<c00030000_SoundManager> sounds = Instance()) sounds->PlaySound(name, volume);
}

// Loading scene.

void c00030000_LoadingSceneManager::LoadScene(const String& sceneName) {
    // Set before the load, because the loading scene's own component reads it later.
    nextScene = sceneName;
    Scenes::load("01.LoadingScene");
}

Routine c00030000_LoadingSceneManager::LoadSceneRoutine() {
    co_await nextFrame();
    timer = 0;
    const Shared<SceneLoad> load =
        co_await Scenes::loadHeld(nextScene, {this, &c00030000_LoadingSceneManager::followLoad});
    if (!load) co_return;
    // The bar runs on to full before the scene comes in.
    while (progressBar->fillAmount() != 1.0f) {
        co_await nextFrame();
        timer += Time::delta();
        // Each step starts from the present fill while timer keeps growing, so the bar speeds up:
        // from 0.5 with timer at 0.2 it goes to 0.6, then with 0.3 to 0.72. The loop ends only at
        // exactly 1.
        progressBar->setFillAmount(lerp(progressBar->fillAmount(), 1.0f, timer));
    }
    // Until this is set the loaded scene is held back.
    load->allowActivation = true;
}

void c00030000_LoadingSceneManager::followLoad(float progress) {
    timer += Time::delta();
    const float fill = progressBar->fillAmount();
    if (progress < SceneLoad::readyProgress) {
        progressBar->setFillAmount(lerp(fill, progress, timer));
        // Having caught up, the bar starts its next move slowly again.
        if (progressBar->fillAmount() >= progress) timer = 0;
    } else {
        progressBar->setFillAmount(lerp(fill, 1.0f, timer));
    }
}

void c00030000_LoadingImageRotate::start() {
    tween::rotate(node(), Vec3(0, 0, 45), 0.5f).ease(Ease::OutQuad).loops(Tween::forever, Loop::Incremental);
}

Routine c00030000_TitleCanvas::reveal() {
    panel->node().show();
    tween::fade(panel, 1, 0).ease(Ease::Linear);
    // The panel is opaque at once. The title starts at 3 seconds and takes one to appear; both
    // start fading at 7 and are gone at 9.
    co_await seconds(3);
    titleText->node().show();
    tween::fade(titleText, 1, 1).ease(Ease::Linear);
    co_await seconds(4);
    tween::fade(titleText, 0, 2).ease(Ease::Linear).onComplete([text = titleText] { text->node().hide(); });
    tween::fade(panel, 0, 2).ease(Ease::Linear).onComplete([self = Ref<Node>(node())] { self->hide(); });
}

// Panels.

namespace panels {

Tween popIn(Ref<Node> panel, float scale, bool pop, Ease ease) {
    // Showing waits for the tween's start, so a delayed tween leaves the panel as it was until
    // then.
    return tween::scaleX(panel, scale, 0.5f).ease(ease).onStart([panel, pop] {
        if (pop) c00030000_SoundManager::play("팝업02");
        panel->show();
    });
}

Tween popOut(Ref<Node> panel, Ease ease) {
    // The x scale is left at 0, from where a later popIn grows it again.
    return tween::scaleX(panel, 0, 0.5f).ease(ease).onComplete([panel] { panel->hide(); });
}

void showAll(const List<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& each : nodes) each->setActive(shown);
}

}  // namespace panels

}  // namespace vq::app::future_tech
