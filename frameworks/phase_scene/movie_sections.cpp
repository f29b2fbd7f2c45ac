/*
 * Runs a lesson built round one long movie: panorama phases show a still sphere with narration,
 * and section phases play a stretch of the movie in step with a timeline. Each phase takes its
 * data from the scene's sections by its own index. A section's UpdateAsync pauses at set times and
 * waits for _Play, which the scene's OnClick_NextUI sets from a button. Common holds the shared
 * movie, spheres and play button, and its PlayNum tells the scene which section that button
 * controls.
 */
#include "frameworks/phase_scene/movie_sections.h"

#include "frameworks/phase_scene/movie_manager.h"

namespace vq::app::phase_scene {

void SectionedMovieCommon::ChangeText(bool bValue) {
    // The label names what a press will do: true, while playing, offers to stop, and false offers
    // to play.
    if (PlayButtonText) PlayButtonText->setText(bValue ? "정지하기" : "재생하기");
}

// The first two phases share a place: indices 0 to 4 give 0, 0, 1, 2, 3.
int MoviePanoramaPhase::PhaseIndex() const { return std::clamp(index_ - 1, 0, 3); }

void MoviePanoramaPhase::Initialize(Ref<PhasedScene> scene) {
    VrPhase::Initialize(scene);
    scene_ = scene.as<SectionedMovieScene>();
    index_ = scene->_phases.indexOf(Ref<Phase>(this));
    // A phase with no entry keeps a default section.
    if (scene_->sections().hasIndex(index_)) section_ = scene_->sections()[index_];
}

void MoviePanoramaPhase::setView() {
    if (!section_.view || !Camera || !CameraObject) return;
    // Yaw goes on the outer node and pitch on the camera, so the pitch is applied within the
    // turned frame.
    CameraObject->setLocalEuler({0, section_.view->x, 0});
    Camera->setLocalEuler({section_.view->y, 0, 0});
}

Task<> MoviePanoramaPhase::Activate() {
    co_await VrPhase::Activate();
    setView();
    const auto common = scene_->Common;
    common->MovieSphere->hide();
    // Set only in the first phase; the sections later seek within this same movie.
    if (index_ == 0 && !common->MovieFile.empty())
        PelzoMovieManager::Instance->setAddress(common->Movie, common->MovieFile);
    if (common->BackgroundSphere) common->BackgroundSphere->show();
}

Task<> MoviePanoramaPhase::UpdateAsync() {
    if (!section_.narration.empty()) scene_->PlayNarrationSound(section_.narration);
    co_await scene_->WaitForSeconds(0);
}

Task<> MoviePanoramaPhase::Deactivate() {
    // Keeps the narration from running on into the next phase.
    if (JSoundManager::Instance->IsPlayNarration()) JSoundManager::Instance->StopNarration();
    if (const auto background = scene_->Common->BackgroundSphere) background->hide();
    co_await VrPhase::Deactivate();
}

Task<> MovieSectionPhase::Activate() {
    co_await VrPhase::Activate();
    setView();
    const auto common = scene_->Common;
    section_.closing ? show(NextUI) : hide(NextUI);
    // Drops a press left from an earlier visit, which would otherwise end the first wait at once.
    _Play = false;
    common->MovieSphere->show();
    common->Movie->play();
    co_await scene_->WaitForSeconds(0.1f);
    common->Movie->pause();
    // The movie is left paused at the section's start; UpdateAsync then starts it together with
    // the timeline.
    common->Movie->setTime(section_.movieStart);
    for (int each = 0; each < PopupMoives.size() && each < section_.popupFiles.size(); ++each)
        PelzoMovieManager::Instance->setAddress(PopupMoives[each], section_.popupFiles[each]);
    common->PlayNum = index_;
    if (common->PlayButton) {
        // turned with the section's starting view, about the eyes where it stands, to come up below what it shows
        const Vec2 view = section_.view.value_or(Vec2(0, 0));
        common->PlayButton->setLocalEuler({view.y, view.x, 0});
        common->PlayButton->show();
    }
}

// Looks at the flag again after each zero-second wait and leaves it set, so the caller has to
// clear it before waiting anew.
Task<> MovieSectionPhase::untilPressed() {
    while (!_Play) co_await scene_->WaitForSeconds(0);
}

Task<> MovieSectionPhase::UpdateAsync() {
    if (section_.closing) {
        scene_->PlayNarrationSound(section_.narration);
        co_await untilPressed();
        hide(NextUI);
    }
    playBoth();
    // With stops at 5 and 12 seconds, both players pause at 5 under prompt 0 and at 12 under
    // prompt 1. NextUI needs at least as many entries as there are stops. The isDone test keeps
    // the wait from hanging when the timeline ends before a stop.
    for (int stop = 0; stop < section_.stops.size(); ++stop) {
        while (Director->time() < section_.stops[stop] && !Director->isDone()) co_await scene_->WaitForSeconds(0);
        NextUI[stop]->show();
        pauseBoth();
        co_await untilPressed();
        NextUI[stop]->hide();
        // Cleared so that the next stop waits for a press of its own.
        _Play = false;
        playBoth();
    }
    co_await scene_->WaitForDirectorEnd(Director);
    if (section_.closing)
        Button_End->show();
    else
        scene_->NextPhase();
}

Task<> MovieSectionPhase::Deactivate() {
    co_await VrPhase::Deactivate();
    const auto common = scene_->Common;
    // Also after the closing section, so that the movie does not play on into the menu.
    common->Movie->stop();
    hide(NextUI);
    if (section_.closing) {
        _Play = false;
        if (Button_End) Button_End->hide();
        hide(PopupMoives);
    }
    // Puts the shared label back to its playing state, as the next section starts by playing.
    common->ChangeText(true);
    if (common->PlayButton) common->PlayButton->hide();
}

void MovieSectionPhase::playBoth() {
    scene_->Common->Movie->play();
    Director->play();
}

void MovieSectionPhase::pauseBoth() {
    scene_->Common->Movie->pause();
    Director->pause();
}

void MovieSectionPhase::PlayAndStop() {
    // While a prompt is up, only that prompt may resume; otherwise the play button would run the
    // movie on while UpdateAsync is still waiting.
    if (NextUI.any([](const Ref<Node>& prompt) { return prompt->active(); })) return;
    // Read once before the players change, so that the popups follow the same direction as the
    // movie. Hidden popups are left alone.
    const bool pausing = Director->isPlaying();
    pausing ? pauseBoth() : playBoth();
    for (const auto& popup : PopupMoives) {
        if (!popup->node().active()) continue;
        pausing ? popup->pause() : popup->play();
    }
    scene_->Common->ChangeText(Director->isPlaying());
}

void SectionedMovieScene::wake() {
    // The phases must be in place first, since everything later finds them by their index in this
    // order.
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4});
    Common->Reset();
    Reset();
}

void SectionedMovieScene::onEnable() {
    VrScene::onEnable();
    StartSceneAsync();
}

void SectionedMovieScene::MuteAll() {
    _movie_mute = !_movie_mute;
    TimelineAudio->mute = _movie_mute;
    MovieAudio->mute = _movie_mute;
}

void SectionedMovieScene::OnClick_NextUI(int Phase) {
    // Only phases 2 to 4 are treated as movie sections here; the cast result is used unchecked, so
    // other numbers are turned away.
    if (Phase < 2 || Phase > 4) return;
    _phases[Phase].as<MovieSectionPhase>()->_Play = true;
    if (Phase == 4 && JSoundManager::Instance->IsPlayNarration()) JSoundManager::Instance->StopNarration();
}

void SectionedMovieScene::OnClick_PlayingButton() {
    // A current phase of another kind gives an empty cast, and the press does nothing.
    if (const auto section = _phases[Common->PlayNum].as<MovieSectionPhase>()) section->PlayAndStop();
}

}  // namespace vq::app::phase_scene
