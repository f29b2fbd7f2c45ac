/*
 * Runs a gaze-driven lesson about a temple as a row of phases: Activate resets a phase,
 * UpdateAsync plays its narration and waits for the pupil, and Deactivate clears up. Picks arrive
 * in OnEvent_3DPicking, which hands them to the current phase; there they change a number or a
 * counter that the waiting coroutines poll. The two tower phases share a base in which pieces,
 * targets and highlights are matched by index, and their Initialize must run first, as it fills
 * the highlights and stores the pieces' starting transforms. The tour, the tower game and the
 * scripture each end by showing the restart button held in Common, while the opened treasure box
 * leads on to the scripture by itself.
 */
#include "lessons/e15/e152002070/bulguksa.h"

namespace vq::app::e152002070 {

void NCommon::Initialize(Ref<PhasedScene> scene) { Scene = scene.as<Lesson>(); }

// Names PhasedScene outright, which bypasses the VrLesson step in between and with it the back
// key's quit.
void Lesson::updatePhase() { PhasedScene::updatePhase(); }

void Lesson::OnEvent_3DPicking(Ref<Node> go) {
    logInfo("[OnEvent_3DPicking]" + go->name());
    switch (static_cast<eSubscene>(_learningPhase)) {
        case eSubscene::Phase3_1:
            if (go->name() == "TresureBox") {
                Phase3_1->OnClick_TreasureBox();
            } else {
                // The picked node is not passed on: that phase enables one stone's collider at a
                // time and keeps the index itself.
                Phase3_1->OnClick_TowerPiece();
            }
            break;
        case eSubscene::Phase2: Phase2->OnClick_TowerPiece(Phase2->FindPieceIndex(go)); break;
        case eSubscene::Phase1:
            // A pick without a tag leaves the last number as it was, so it neither starts a video
            // nor undoes an earlier pick.
            if (const Ref<PelzoObjectTag> tag = go->get<PelzoObjectTag>()) Phase1->InteractionNumber = tag->IntType;
            break;
        default: break;
    }
    if (_learningPhase == static_cast<int>(eSubscene::Phase3_2) && go->name() == "paper003") {
        Phase3_2->OnClick_Scriptures();
    }
}

void Lesson::OnClick_Speedplay(float speed) {
    // CurrentVideo is set just while playVideo runs a film, so a speed chosen between films
    // changes nothing. The time scale follows the film's speed, and the tour sets it back to 1
    // after each place.
    if (!Phase1->CurrentVideo) return;
    Phase1->CurrentVideo->speed = speed;
    Time::setScale(speed);
}

void Lesson::ShowErrorMessage(String type) {
    if (type == "error_order") JSoundManager::Instance->PlayEffect("button", 1.0f);
}

void Lesson::toMenu() { ChangePhase(static_cast<int>(eSubscene::Phase0_MainMenu), false, true); }

// What every phase does

int NPhase::PhaseIndex() const {
    // Both treasure phases share one index: Phase3_1 has the enum value 3 and Phase3_2, though its
    // value is 4, gives 3 as well. The earlier phases give their own values 0 to 2, and Max gives
    // 4.
    if (SubsceneType == eSubscene::Phase3_2) return 3;
    return static_cast<int>(SubsceneType) <= static_cast<int>(eSubscene::Phase3_1) ? static_cast<int>(SubsceneType) : 4;
}

// Derived phases await this first, so their root is already shown when they reset what lies under
// it.
Task<> NPhase::Activate() {
    if (Root) Root->show();
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase::Deactivate() {
    co_await SubscenePhase::Deactivate();
    if (Root) Root->hide();
}

Task<> NPhase0_MainMenu::UpdateAsync() {
    Scene->PlayNarrationSound("Social/21/21-01");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound("Social/21/21-01-1");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound("Social/21/21-01-2");
}

// The tour

void NPhase1::hidePlaces() {
    // The lists may hold empty entries, which are skipped. Activate and Deactivate both call this,
    // so a tour left halfway and a new one start from the same state: picture sphere on, video
    // sphere off.
    for (const List<Ref<Node>>* nodes : {&SubSceneObjs, &Minimaps, &Comments}) {
        for (const Ref<Node>& node : *nodes) {
            if (node) node->hide();
        }
    }
    BackSphere->show();
    VideoSphere->hide();
    if (SubScene4Image) SubScene4Image->hide();
}

// Evaluating at time 0 puts the nodes that the timeline drives back into their first pose;
// stopping alone would leave them where the film ended.
void rewind(Ref<Director> timeline) {
    timeline->stop();
    timeline->setTime(0);
    timeline->initialTime = 0;
    timeline->stop();
    timeline->evaluate();
}

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    for (const Ref<Director>& timeline : Timelines) timeline->node().hide();
    for (const Ref<Director>& timeline : Timelines) {
        rewind(timeline);
        routeimage->setLocalPosition({54, -199, 0});
    }
    CameraObject->setLocalEuler({0, -48.94f, 0});
    MainCamera->node().setLocalEuler({2.4f, 0, 0});
    // Matches no place, so a pick left from an earlier tour cannot open the first video unasked.
    InteractionNumber = -1;
    hidePlaces();
    // File names count from 1: player 0 gets Pelzo70_movie1.mp4. An empty entry uses up its number
    // too, which keeps the file's number one above the place's index.
    for (int k = 0; k < MoviePlayers.size(); ++k) {
        if (MoviePlayers[k])
            PelzoMovieManager::Instance->setAddress(MoviePlayers[k], formatText("Pelzo70_movie{}.mp4", k + 1));
    }
    for (const Ref<VideoPlayer>& player : MoviePlayers) {
        if (!player) continue;
        player->stop();
        player->node().hide();
    }
    MtrlBack->setTexture("_Tex", Backgrounds[0]);
}

Task<> NPhase1::UpdateAsync() {
    // Keys are place indices from 0 while clip names count from 1: place 2 opens with 21-02-03 and
    // goes on with 21-02-03-1 and 21-02-03-2.
    static const Map<int, List<String>> followUps = {{1, {"Social/21/21-02-02-1"}},
                                                     {2, {"Social/21/21-02-03-1", "Social/21/21-02-03-2"}},
                                                     {4, {"Social/21/21-02-05-1"}},
                                                     {6, {"Social/21/21-02-07-1", "Social/21/21-02-07-2"}}};
    // The root's fades outlive a change of phase, so after each one the loop makes sure that it is still the tour
    // the pupil is on: the tour chosen again from the menu starts a run of its own, which this one must leave alone.
    const int run = currentRun();
    SpeedBtn_Root->hide();
    // The backgrounds set the number of places. Minimaps is indexed without a check and needs an
    // entry for each of them; Comments and MoviePlayers may be shorter or have gaps.
    const int places = Backgrounds.size();
    for (int i = 0; i < places; ++i) {
        // Later places are reached with the view faded out, so the spheres and the picture are
        // swapped before the fade-in. The first place has no fade, as Activate has already set its
        // picture.
        if (i > 0) {
            VideoSphere->hide();
            BackSphere->show();
        }
        // Set for each place, so the tilt of place 2 does not carry over to place 3; the other two
        // angles stay.
        BackSphere->setLocalEuler(BackSphere->localEuler().withX(i == 2 ? -10 : 0));
        MtrlBack->setTexture("_Tex", Backgrounds[i]);
        if (i > 0) {
            co_await PelzoRoot::Instance->FadeInAsync(1);
            if (!isCurrent(run)) co_return;
        }

        // The zero is part of the text, so the names keep two digits up to i = 8, which gives
        // 21-02-09.
        Scene->PlayNarrationSound(formatText("Social/21/21-02-0{}", i + 1));
        if (const List<String>* more = followUps.find(i)) {
            for (const String& name : *more) {
                // Waits for the clip before, not for the one just started: the comment and the map
                // below come up while the last clip is still playing.
                co_await Scene->WaitForNarraionFin();
                Scene->PlayNarrationSound(name);
            }
        }
        if (Comments.hasIndex(i) && Comments[i]) {
            Comments[i]->show();
            // For places 5 to 8 the map keeps the previous place's mark during the narration and
            // then moves on: at i = 5, Minimaps[4] shows first and Minimaps[5] replaces it.
            if (i >= 5 && i <= 8) Minimaps[i - 1]->show();
        }
        // Place 4 shows a detail map for 14 s, then a picture for as long as the narration still
        // runs.
        if (i == 4) {
            Sub_Map[0]->show();
            co_await Scene->WaitForSeconds(14);
            Sub_Map[0]->hide();
            if (SubScene4Image) SubScene4Image->show();
        }
        co_await Scene->WaitForNarraionFin();
        if (i == 4 && SubScene4Image) SubScene4Image->hide();

        if (Comments.hasIndex(i) && Comments[i]) Comments[i]->hide();
        Minimaps[i]->show();
        if (i >= 5 && i <= 8) Minimaps[i - 1]->hide();
        // A place without a video goes straight on and needs no pick.
        if (MoviePlayers.hasIndex(i) && MoviePlayers[i]) co_await playVideo(i);
        Minimaps[i]->hide();
        // Undoes a speed chosen during the film, before the fade and the next narration run at it.
        Time::setScale(1);
        // The last place stays in view, with the restart button, instead of fading out.
        if (i < places - 1) {
            co_await PelzoRoot::Instance->FadeOutAsync(1);
            if (!isCurrent(run)) co_return;
        }
    }
    Common()->RestartButton->show();
    co_await Scene->WaitForUpdate();
}

// Shows the place's sign, waits for its pick, plays the film with its timeline and puts both away
// again. SubSceneObjs and Timelines need an entry at each index that has a player.
Task<> NPhase1::playVideo(int i) {
    const Ref<VideoPlayer> video = MoviePlayers[i];
    const Ref<Director> timeline = Timelines[i];
    SubSceneObjs[i]->show();
    timeline->node().show();
    // The timeline gets one update after its node is shown and is then held, so that it runs on
    // together with the film once the sign is picked.
    co_await Scene->WaitForUpdate();
    timeline->pause();
    co_await WaitInteraction(i);

    SubSceneObjs[i]->hide();
    VideoSphere->show();
    BackSphere->hide();
    video->node().show();
    SpeedBtn_Root->show();
    video->play();
    timeline->play();
    CurrentVideo = video;
    video->speed = 1;
    co_await Scene->WaitForVideoOpened(video);  // a video that fails ends at once
    while (video->isPlaying()) co_await Scene->WaitForUpdate();

    video->stop();
    video->node().hide();
    rewind(timeline);
    timeline->node().hide();
    SpeedBtn_Root->hide();
    CurrentVideo = {};
}

Task<> NPhase1::WaitInteraction(int place) {
    while (InteractionNumber != place) co_await Scene->WaitForUpdate();
}

Task<> NPhase1::Deactivate() {
    hidePlaces();
    // The phase can change in the middle of a film, before playVideo reaches its own clearing up,
    // so players, timelines and CurrentVideo are dealt with here too.
    for (const Ref<VideoPlayer>& player : MoviePlayers) {
        if (!player) continue;
        player->stop();
        player->node().hide();
    }
    CurrentVideo = {};
    Common()->RestartButton->hide();
    for (const Ref<Director>& timeline : Timelines) timeline->node().hide();
    co_await NPhase::Deactivate();
}

// What both tower phases do

void NTowerPhase::putBack() { JCacheTransform::Reset(TowerPieces); }

void NTowerPhase::SetTowerPieceCollider(int index, bool on) { TowerPieces[index]->get<Collider>()->setEnabled(on); }

// What glows depends on how the phase filled the list: in the game the highlights belong to the
// target places, in the treasure phase to the stones themselves.
void NTowerPhase::ActivateTowerPieceHighlight(int index) { highlights_[index]->setEnabled(true); }

// Starts two tweens of 1 s towards the target's world pose and returns at once; callers change
// colliders and counters without waiting for the stone to arrive.
void NTowerPhase::moveOnto(int piece, Ref<Node> place) {
    tween::move(TowerPieces[piece], place->position(), 1);
    tween::rotateTo(TowerPieces[piece], place->rotation(), 1);
}

// The tower game

void NPhase2::Initialize(Ref<PhasedScene> scene) {
    NTowerPhase::Initialize(scene);
    JCacheTransform::Add(TowerPieces, true);
    for (const Ref<Node>& target : TowerTargetTransform) highlights_.add(target->get<Highlight>());
}

Task<> NPhase2::Activate() {
    // Cleared before the first await, so picks are ignored until the opening narration is over.
    _phasedStarted = false;
    co_await NPhase::Activate();
    show(StartMessageBox, IconRoot);
    SuccessMessageBox->hide();
    for (const Ref<Node>& hint : message) hint->hide();  // a hint left from a game the pupil walked out of
    SetLifeCount(5);
    putBack();
    // Counts by the life icons but indexes the pieces, so there must be at least as many pieces as
    // icons, and a piece beyond the icons would not be switched.
    for (int k = 0; k < TowerPieceIcons.size(); ++k) SetTowerPieceCollider(k, false);
    for (const Ref<Highlight>& highlight : highlights_) highlight->setEnabled(false);
    _successCount = 0;
}

Task<> NPhase2::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Scene->PlayNarrationSound("Social/21/21-04-01");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound("Social/21/21-04-02");
    co_await Scene->WaitForNarraionFin();

    StartMessageBox->hide();
    ActivateTowerPieceHighlight(0);
    _phasedStarted = true;
    for (int k = 0; k < TowerPieceIcons.size(); ++k) SetTowerPieceCollider(k, true);
    Scene->PlayNarrationSound("Social/21/21-04-03");
    message[0]->show();

    while (_successCount <= 0) co_await Scene->WaitForUpdate();
    // Reached once the first piece stands. The waits poll the counter, so a lost game simply stays
    // at its current hint.
    message[0]->hide();
    Scene->PlayNarrationSound("Social/21/21-04-04");
    message[1]->show();

    while (_successCount <= 3) co_await Scene->WaitForUpdate();
    // Reached at a count of 4, with one piece to go; OnSucceedTowerPiece hides this last hint when
    // the count becomes 5.
    message[1]->hide();
    Scene->PlayNarrationSound("Social/21/21-04-05");
    message[2]->show();
}

int NPhase2::FindPieceIndex(Ref<Node> picked) const {
    for (int k = 0; k < TowerPieces.size(); ++k) {
        if (TowerPieces[k] == picked) return k;
    }
    return -1;
}

void NPhase2::OnClick_TowerPiece(int index) {
    if (!_phasedStarted || _lifeCount < 1) return;
    // Pieces must be picked in index order, as the count of placed pieces is also the index of the
    // next. With none placed, picking index 2 takes the lives from 5 to 4 and leaves the count at
    // 0. The fifth mistake brings the restart button, and the guard above then ignores further
    // picks.
    if (index == _successCount) {
        OnSucceedTowerPiece(index);
        return;
    }
    SetLifeCount(_lifeCount - 1);
    if (_lifeCount > 0) return;
    Common()->RestartButton->show();
    JSoundManager::Instance->PlayEffect("button", 1.0f);
}

void NPhase2::SetLifeCount(int lives) {
    // Icons go out from the end: with 4 lives, icons 0 to 3 stay on and icon 4 is hidden.
    for (int k = 0; k < TowerPieceIcons.size(); ++k) TowerPieceIcons[k]->setActive(k < lives);
    _lifeCount = lives;
}

void NPhase2::OnSucceedTowerPiece(int index) {
    ++_successCount;
    // A placed piece must not be picked again: its index would no longer match the count and would
    // cost a life.
    SetTowerPieceCollider(index, false);
    moveOnto(index, TowerTargetTransform[index]);
    // The game is fixed at five pieces. Returning here also keeps index + 1 below from running
    // past the last highlight.
    if (_successCount > 4) {
        message[2]->hide();
        Scene->PlayNarrationSound("Social/21/21-04-06");
        StartMessageBox->hide();
        show(SuccessMessageBox, Common()->RestartButton);
        return;
    }
    JSoundManager::Instance->PlayEffect("Positive sfx 5", 1.0f);
    ActivateTowerPieceHighlight(index + 1);
}

Task<> NPhase2::Deactivate() {
    // The restart button is shared through Common, so a phase that shows it has to hide it again
    // when it is left.
    hide(Common()->RestartButton, IconRoot);
    co_await NPhase::Deactivate();
}

// Taking the tower apart

void NPhase3_1::Initialize(Ref<PhasedScene> scene) {
    NTowerPhase::Initialize(scene);
    JCacheTransform::Add(TowerPieces, true);
    for (const Ref<Node>& piece : TowerPieces) highlights_.add(piece->get<Highlight>());
    // Its own copy: darkening the asset would darken the sky of the next visit, should the pupil leave meanwhile.
    origin_color = Mesh_Background->material()->getFloat("_Exposure");
}

Task<> NPhase3_1::Activate() {
    co_await NPhase::Activate();
    putBack();
    for (int k = 0; k < TowerPieces.size(); ++k) {
        highlights_[k]->setEnabled(false);
        SetTowerPieceCollider(k, false);
    }
    // Undoes the last visit: opening the box switched its collider off, and its tween moved it
    // away from the starting marker.
    TreasureBox->get<Collider>()->setEnabled(true);
    TreasureBox->setLocalPosition(TreasureBoxInitTM->localPosition());
    TreasureBox->hide();
    for (const Ref<Highlight>& highlight : TreasureBoxHighlighters) highlight->setEnabled(false);
    TreasureBoxAnimator->setBool("Open", false);
}

Task<> NPhase3_1::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Scene->PlayNarrationSound("Social/21/21-03-01");
    co_await Scene->WaitForNarraionFin(1);
    Scene->PlayNarrationSound("Social/21/21-03-02");
    co_await Scene->WaitForNarraionFin(1);
    // Every stone's collider is off until now, so the digging cannot begin during the narration.
    _currentPieceIndex = 0;
    SetTowerPieceCollider(0, true);
    ActivateTowerPieceHighlight(0);
}

void NPhase3_1::OnClick_TowerPiece() {
    // After the last stone the index equals the number of stones. With five, the first pick moves
    // stone 0 and enables stone 1, and the fifth raises the index to 5 and brings out the box.
    if (_currentPieceIndex >= TowerPieces.size()) return;
    SetTowerPieceCollider(_currentPieceIndex, false);
    highlights_[_currentPieceIndex]->setEnabled(false);
    moveOnto(_currentPieceIndex, TowerTargetTransform[_currentPieceIndex]);
    ++_currentPieceIndex;
    if (_currentPieceIndex < TowerPieces.size()) {
        SetTowerPieceCollider(_currentPieceIndex, true);
        ActivateTowerPieceHighlight(_currentPieceIndex);
        return;
    }
    TreasureBox->show();
    tween::moveLocal(TreasureBox, Vec3::zero, 3).delay(3);
    // Not awaited. It keeps step with the box's tween: both wait 3 s and then take 3 s, ending
    // about 6 s after the last pick.
    SetBackgroundColor(0.2f, 3, 3);
    for (const Ref<Highlight>& highlight : TreasureBoxHighlighters) highlight->setEnabled(true);
}

Task<> NPhase3_1::SetBackgroundColor(float exposure, float duration, float delay) {
    co_await seconds(delay);  // not the scene's: a phase change lets the darkening start all the same
    const Shared<Material> background = Mesh_Background->material();
    const int64_t start = JTimer::GetCurrentTick();
    for (float elapsed = 0; elapsed < duration; elapsed = JTimer::GetElaspedTime(start)) {
        // A straight line from the original exposure to the wanted one: from 1 to 0.2 over 3 s, it
        // gives 0.6 at 1.5 s. The loop ends without writing the end value, so the sky stops just
        // short of it.
        background->setFloat("_Exposure", origin_color + (exposure - origin_color) * elapsed / duration);
        co_await Scene->WaitForSeconds(0);
    }
}

Task<> NPhase3_1::OnClick_TreasureBox() {
    for (const Ref<Highlight>& highlight : TreasureBoxHighlighters) highlight->setEnabled(false);
    // Switched off at once, so that a second pick during the 3 s wait cannot start another change
    // of phase.
    TreasureBox->get<Collider>()->setEnabled(false);
    TreasureBoxAnimator->setBool("Open", true);
    co_await seconds(3);
    if (!isCurrent()) co_return;  // the pupil has gone elsewhere meanwhile
    co_await Scene->ChangePhase(static_cast<int>(eSubscene::Phase3_2), false, true);
}

Task<> NPhase3_1::Deactivate() {
    co_await NPhase::Deactivate();
    for (int k = 0; k < TowerPieces.size(); ++k) SetTowerPieceCollider(k, false);
    // Gives the sky its brightness back for the next visit.
    Mesh_Background->material()->setFloat("_Exposure", origin_color);
}

// The scripture

Task<> NPhase3_2::Activate() {
    co_await NPhase::Activate();
    // OnClick_Scriptures switches both off, so each visit has to switch them on again.
    ScripturesHighlighter->setEnabled(true);
    ScripturesCollider->setEnabled(true);
    ScripturesPopup->hide();
}

Task<> NPhase3_2::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Scene->PlayNarrationSound("Social/21/21-03-03");
    // The clips are spaced by fixed times, not by their ends: the second starts at 8 s and the
    // third at 14 s. Clips of another length need other numbers here.
    co_await Scene->WaitForSeconds(8);
    Scene->PlayNarrationSound("Social/21/21-03-04");
    co_await Scene->WaitForSeconds(6);
    Scene->PlayNarrationSound("Social/21/21-03-05");
}

void NPhase3_2::OnClick_Scriptures() {
    // With the glow and the collider off, the scripture opens once a visit and the popup stays
    // until the phase is left.
    ScripturesHighlighter->setEnabled(false);
    ScripturesCollider->setEnabled(false);
    show(ScripturesPopup, Common()->RestartButton);
}

Task<> NPhase3_2::Deactivate() {
    Common()->RestartButton->hide();
    co_await NPhase::Deactivate();
}

}  // namespace vq::app::e152002070
