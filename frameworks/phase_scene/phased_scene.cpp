/*
 * Runs a lesson's phases by index and decides which one counts as current. A change of phase goes
 * through `beginLeaving` and then `enter`; in between, the old phase no longer counts as current.
 * The running number of changes lets an older change or script find out that a newer one has
 * begun.
 */
#include "frameworks/phase_scene/phased_scene.h"

#include "frameworks/phase_scene/movie_manager.h"

namespace vq::app::phase_scene {

void Phase::setShown(bool shown) {
    if (Root) Root->setActive(shown);
    if (CanvasRoot) CanvasRoot->setActive(shown);
}

Task<> Phase::Activate() {
    setShown(true);
    co_await host_->WaitForSeconds(0);
}

Task<> Phase::UpdateAsync() { co_await host_->WaitForSeconds(0); }

Task<> Phase::Deactivate() {
    setShown(false);
    co_await host_->WaitForSeconds(0);
}

bool Phase::isCurrent() const {
    return host_ && host_->_phases.hasIndex(host_->_learningPhase) && host_->_phases[host_->_learningPhase] == this &&
           host_->leaving_ != this;
}

int Phase::currentRun() const { return host_ ? host_->changes_ : 0; }

void PhasedScene::setPhases(List<Ref<Phase>> phases) {
    _phases = std::move(phases);
    for (Ref<Phase> phase : _phases) phase->Initialize(this);
}

void PhasedScene::Reset() {
    // Goes first, so that no script goes on over phases that have been reset.
    stopAllRoutines();
    for (Ref<Phase> phase : _phases) phase->Reset();
}

void PhasedScene::SetGuiPhaseIndex(int phase, bool visible) {
    for (int mark = 1; mark < ButtonPhaseSelected.size(); ++mark) {
        ButtonPhaseSelected[mark]->setActive(visible && mark == phase);
    }
}

void PhasedScene::updatePhase() {
    if (_phases.hasIndex(_learningPhase)) _phases[_learningPhase]->Update();
}

Task<> PhasedScene::whenReady(Callback<> start) {
    co_await nextFrame();
    if (!PelzoMovieManager::Instance) {
        start();
        co_return;
    }
    // Registered before the download starts, so that a completion during the call is not missed.
    PelzoMovieManager::Instance->onCompleted += start;
    co_await PelzoMovieManager::Instance->DownloadAllVideos();
}

int PhasedScene::beginLeaving() {
    if (_phases.hasIndex(_learningPhase)) leaving_ = _phases[_learningPhase];
    // Counts up even with no current phase. If change 3 is still fading when another begins, the
    // count is 4 and `superseded(3)` holds.
    return ++changes_;
}

void PhasedScene::enter(int phase) {
    _learningPhase = phase;
    // Needed when a phase is entered again from itself: while `leaving_` still names it,
    // `isCurrent` stays false.
    leaving_ = {};
}

bool PhasedScene::canChangeTo(int phase) const {
    // Negative values pass, as they stand for no phase.
    if (phase < _phases.size()) return true;
    logError("{0} has no phase {1}", Name(), phase);
    return false;
}

}  // namespace vq::app::phase_scene
