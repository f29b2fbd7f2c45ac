/*
 * Drives a VR lesson through a menu, a waiting phase and four phases built round 360 videos. Each
 * video phase selects its slot in the shared NCommon, and that slot's timeline is the clock for
 * everything else: its duration ends the phase, and its current time triggers the plays and pauses
 * of the 360 video and the flat clips. Flags remember which cues are done, so the per-frame
 * updates fire each one once. The menu phase assigns and prepares the 360 videos before the others
 * use them.
 */
#include "lessons/e15/e151001045/life_scientist.h"

namespace vq::app::e151001045 {

void Lesson::wake() {
    PelzoSceneVR::wake();
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4, Phase5});
    Common->Initialize(this);
    Reset();
}

void Lesson::Reset() {
    PelzoSceneVR::Reset();
    Common->Reset();
}

void Lesson::onEnable() {
    PelzoSceneVR::onEnable();
    StartSceneAsync();
}

void Lesson::onDisable() {
    PelzoSceneVR::onDisable();
    TimelineAudio->stop();
    MovieAudio->stop();
}

void Lesson::MuteAll() {
    _movie_mute = !_movie_mute;
    TimelineAudio->mute = _movie_mute;
    MovieAudio->mute = _movie_mute;
}

// The slots

void NCommon::Director_Activate(eSubscene phase) {
    // The menu and Phase1 have no video, so Phase2 maps to slot 0 and Phase5 to slot 3. An earlier
    // phase would give a negative index.
    Index = static_cast<int>(phase) - 2;
    Movie[Index]->node().show();
    MoviePlay = false;
}

Task<> NCommon::Director_Update() { co_await Scene->WaitForSeconds(static_cast<float>(Director[Index]->duration())); }

void NCommon::Director_Deactivate() {
    Director[Index]->stop();
    Movie[Index]->setTime(0);
    Movie[Index]->node().hide();
    MoviePlay = MoviePause = false;
}

void NCommon::MoviePlayandPause(double playTime, double puaseTime) {
    const Ref<VideoPlayer> movie = Movie[Index];
    // Leaves both flags untouched, so a cue that falls due before the video is prepared is tried
    // again on the next call.
    if (!movie->isPrepared()) return;
    if (!MoviePlay && GetDirectorTime() > playTime) {
        movie->play();
        MoviePlay = true;
    }
    if (!MoviePause && GetDirectorTime() > puaseTime) {
        movie->pause();
        MoviePause = true;
    }
}

// What every phase does

int NPhase::PhaseIndex() const {
    // Several phases can share an index: the menu and Phase1 give 0, Phase4 and Phase5 both give
    // 3.
    if (SubsceneType < eSubscene::Phase2) return 0;
    if (SubsceneType == eSubscene::Phase2) return 1;
    if (SubsceneType == eSubscene::Phase3) return 2;
    return SubsceneType <= eSubscene::Phase5 ? 3 : 4;
}

void NPhase::Initialize(Ref<PhasedScene> scene) {
    SubscenePhase::Initialize(scene);
    CamTM = Scene->SceneCamera->node();
}

Task<> NPhase::Activate() {
    if (Scene->HmdSelectionWindow->HmdMode == eHmdMode::ModeHmd && MovieBackImage) {
        // Scaling to zero keeps the backdrop invisible even if its node is shown again.
        MovieBackImage->setLocalScale(Vec3::zero);
    }
    co_await SubscenePhase::Activate();
}

Task<> NPhase::Deactivate() {
    if (MovieBackImage) MovieBackImage->hide();
    co_await SubscenePhase::Deactivate();
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/18/na_18_01_00");
    look({34.48f, -0.96f, 0});
    const List<Ref<VideoPlayer>>& movies = Common()->Movie;
    const List<String> files = {"Pelzo18_360_movie1.mp4", "Pelzo18_360_movie2.mp4", "Pelzo18_360_movie3.mp4",
                                "Pelzo18_360_movie2.mp4"};
    // Slots 1 and 3 get the same file but keep separate players. Movie needs at least four
    // entries.
    for (int slot = 0; slot < files.size(); ++slot) PelzoMovieManager::Instance->setAddress(movies[slot], files[slot]);
    for (const Ref<VideoPlayer>& movie : movies) {
        movie->setTime(0);
        movie->prepare();  // ready when its phase comes
    }
}

Task<> NPhase0_MainMenu::Deactivate() {
    if (JSoundManager::Instance->IsPlayNarration()) JSoundManager::Instance->StopNarration();
    co_await NPhase::Deactivate();
}

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    look({34.48f, -0.96f, 0});
}

// Ends without calling NextPhase, unlike the video phases, so the lesson stays here.
Task<> NPhase1::UpdateAsync() { co_await Scene->WaitForSeconds(0); }

// The video phases

Task<> NVideoPhase::Activate() {
    co_await NPhase::Activate();
    // Must precede start() and any cue, because it sets the Index through which the timeline is
    // read.
    Common()->Director_Activate(SubsceneType);
    start();
    look(startView());
}

Task<> NVideoPhase::UpdateAsync() {
    co_await Common()->Director_Update();
    finish();
}

Task<> NVideoPhase::Deactivate() {
    Common()->Director_Deactivate();
    stop();
    co_await NPhase::Deactivate();
}

void NVideoPhase::finish() { Scene->NextPhase(); }

void NVideoPhase::prepareClips(const List<Ref<VideoPlayer>>& players, List<bool>& played, List<String> files) {
    for (int i = 0; i < files.size(); ++i) PelzoMovieManager::Instance->setAddress(players[i], files[i]);
    stopClips(players, played);
}

void NVideoPhase::stopClips(const List<Ref<VideoPlayer>>& players, List<bool>& played) {
    // Players and flags are walked separately since their counts may differ: NPhase4 has six
    // players but four flags.
    for (const Ref<VideoPlayer>& player : players) player->stop();
    for (bool& flag : played) flag = false;
}

void NVideoPhase::cue(double time, bool& played, const List<Ref<VideoPlayer>>& players) {
    if (played || Common()->GetDirectorTime() <= time) return;
    for (const Ref<VideoPlayer>& player : players) player->play();
    played = true;
}

void NPhase2::Update() {
    const Ref<VideoPlayer> movie = Common()->Movie[0];
    const float time = static_cast<float>(Common()->Director[0]->time());
    // NCommon's flags cover just one pause and one play, so this phase keeps its own pair for the
    // first stop. The video pauses past 19.0, plays past 24.3, pauses past 36.09 and plays again
    // past 38.273.
    if (!MoviePlay && time > 24.3f) {
        movie->play();
        MoviePlay = true;
    }
    if (!MoviePause && time > 19.0f) {
        movie->pause();
        MoviePause = true;
    }
    Common()->MoviePlayandPause(38.273, 36.09);
}

void NPhase3::start() {
    PelzoMovieManager::Instance->setAddress(Interview, "Pelzo18_movie1.mp4");
    Interviewplay = false;
    Interview->stop();
}

void NPhase4::start() {
    prepareClips(Videos, Videosplay,
                 {"Pelzo18_movie2.mp4", "Pelzo18_movie4.mp4", "Pelzo18_movie5.mp4", "Pelzo18_movie6.mp4",
                  "Pelzo18_movie7.mp4", "Pelzo18_movie8.mp4"});
}

void NPhase4::Update() {
    Common()->MoviePlayandPause(30.85, 6.35);
    cue(5.75, Videosplay[0], {Videos[0]});
    cue(30.0, Videosplay[1], {Videos[1]});
    // Three clips start together under one flag.
    cue(40.4833333333333, Videosplay[2], {Videos[2], Videos[3], Videos[4]});
    cue(51.4, Videosplay[3], {Videos[5]});
}

void NPhase5::start() {
    Button->hide();
    prepareClips(Videos, Videosplay, {"Pelzo18_movie3.mp4", "Pelzo18_movie9.mp4"});
}

void NPhase5::Update() {
    Common()->MoviePlayandPause(41.12, 10.805);
    cue(9.73333333333333, Videosplay[0], {Videos[0]});
    cue(27.45, Videosplay[1], {Videos[1]});
}

// Replaces the move to the next phase: the lesson waits here with the button turned the way the
// camera faces.
void NPhase5::finish() {
    Button->setLocalRotation(Camera::main()->node().localRotation());
    Button->show();
    stopClips(Videos, Videosplay);
}

void NPhase5::stop() {
    Button->hide();
    stopClips(Videos, Videosplay);
}

// The pointer

void e151001045_FindObject::update() {
    if (TargetTM) {
        node().lookAt(TargetTM->position(), Up);
    } else {
        node().setLocalRotation(Quat::identity);
    }
}

}  // namespace vq::app::e151001045
