/*
 * Runs the explanation scene as a chain of numbered steps: Next_Phase() takes the next number, and
 * a step leads on through a delay, a fade, a move or a narration's callback. Depending on the
 * program's state and the traffic flag, the chain plays a video or opens the matching quiz. There
 * Interact_LineToggles::Func_Enter() hands a switched-on toggle to LineToggleWork(), which sets
 * the current topic or judges a picture against it; the last right pick calls for the closing
 * step. startToggle and two counters carry the quiz's state between clicks.
 */
#include "frameworks/safety_kit/explain.h"

#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/media.h"

namespace vq::app::safety_kit {
namespace {

using UI_Group = Frax_CanvasController::UI_Group;

Ref<Image> firstImage(const Node& node) { return node.getInChildren<Image>(Inactive::Include); }

/// Where a picture shows whether it was right.
Ref<Image> markOf(const Interact_LineToggles& picture) {
    return picture.toggle ? picture.toggle->graphic().as<Image>() : Ref<Image>();
}

}  // namespace

// Matching toggles.

void Interact_LineToggles::start() {
    toggle = node().get<Toggle>();
    if (!isStartToggle) return;
    isDone.clear();
    for (int i = 0; i < type.size(); ++i) isDone.add(false);
}

void Interact_LineToggles::onPointerClick(PointerEvent&) { Click_OBJ(); }

void Interact_LineToggles::Func_Enter() {
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    if (isStartToggle) {
        if (const Ref<Node> group = node().parent()) {
            // The loop greys this topic as well, so the white below has to come after it.
            for (const Ref<Node>& child : group->children()) {
                if (const Ref<Image> image = firstImage(*child)) image->color = Color::bytes(128, 128, 128);
            }
        }
        // The pictures' toggles go off before the new topic is taken up; in the traffic copy they
        // are locked too, until beginTopic() opens them again.
        if (explain) explain->ToggleStateClear(false);
    }
    if (const Ref<Image> image = firstImage(node())) image->color = Color::white;
    if (toggle && toggle->isOn() && explain) explain->LineToggleWork(this);
    // The school's copy switches each toggle off again a second after its click; the traffic lessons' keeps the
    // marks the pupil has earned, so that the answered pictures and the picked topic stay marked.
    if (explain && explain->isTrafficVariant) return;
    // Without this a second click would inherit the first one's timer: clicked at 0 s and 0.6 s,
    // the toggle would go off at 1 s instead of 1.6 s.
    StopTimer();
    // The last right picture may close the quiz with it; a closed toggle has nothing left to switch off.
    if (node().activeInHierarchy()) resetTimer = run(switchOff());
}

void Interact_LineToggles::StopTimer() {
    if (resetTimer) stopRoutine(resetTimer);
    resetTimer = {};
}

Routine Interact_LineToggles::switchOff() {
    co_await seconds(1);
    if (toggle) toggle->setIsOn(false);
    resetTimer = {};
}

// The organising scene.

void Frax_Manager_Explain::start() {
    if (image_fadeAll) {
        image_fadeAll->node().show();
        image_fadeAll->color = Color::black;
    }
    if (!narrationSource) {
        if (const Ref<Camera> camera = Camera::main()) narrationSource = camera->node().get<AudioSource>();
    }
    // Step 0 runs while the black image still covers the scene, so its set-up is not seen.
    Next_Phase();
    if (image_fadeAll) {
        tween::fade(image_fadeAll, 0, isTrafficVariant ? 3.0f : 0.5f).onComplete({this, [this] {
                                                                                      image_fadeAll->node().hide();
                                                                                  }});
    }
    if (!isTrafficVariant) isPause = true;
}

void Frax_Manager_Explain::update() {
    if (isTrafficVariant) Click();
}

void Frax_Manager_Explain::Click() {
    if (Input::mouseDown() && !cube.empty() && cube[0]) cube[0]->show();
}

void Frax_Manager_Explain::RaycastOn() {
    for (const Ref<Node>& group : toggleGroup) RaycastReceiver(group, true);
}

void Frax_Manager_Explain::narrate(int n) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(n, Type_AudioClip::Narration, narrationSource, {});
}

void Frax_Manager_Explain::effect(int n, bool instant) {
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        sound->SetSound(n, Type_AudioClip::Effect, {}, {}, true, instant);
}

void Frax_Manager_Explain::Next_Phase() {
    // The number is taken before the step runs, because a step may call Next_Phase() itself: step
    // 1 without a sound manager finds phase already at 2, so the nested call runs step 2 and not
    // step 1 again.
    const int step = phase++;
    if (isTrafficVariant) return trafficPhase(step);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program || !program->isCleared) {
        if (step != 0) return;
        Device::keepScreenOn();
        PlayVideo();
        return;
    }
    const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn();
    // These steps need group_UI filled up to index 3, a stateTXT and a canvas. Steps 0 and 2 lead
    // on by themselves; step 1 with a sound manager, and step 3, wait for another call, which
    // after step 3 comes from the quiz's last right pick.
    switch (step) {
        case 0:
            if (mri) {
                if (!objPosi.empty() && objPosi[0] && objPosi[0]->childCount() > 2)
                    mri->setPosition(objPosi[0]->child(2)->position());
                mri->show();
            }
            group_UI[1]->show();
            run(Next_Phase(0.5f));
            break;
        case 1:
            if (!Manager_Sound::Inn()) {
                logWarning("Sound Manager not found.");
                Next_Phase();
                break;
            }
            narrate(5);
            break;
        case 2:
            stateTXT->Update_Text("Select_Section");
            // The overlay is made clear before it is switched on, so it does not flash up black;
            // the panels change in step 3, called once the fade is done.
            canvas->UI_ImageChange(UI_Group::Fade_2, Color::black.withAlpha(0));
            canvas->UI_OnOff(UI_Group::Fade_2, true);
            canvas->FadeInOut(1, 0.5f, UI_Group::Fade_2, {this, [this] { Next_Phase(); }});
            break;
        case 3:
            narrate(7);
            if (mri) mri->hide();
            group_UI[1]->hide();
            group_UI[2]->show();
            canvas->FadeInOut(0, 0.5f, UI_Group::Fade_2, {this, [this] { MatchQuizSet(); }});
            break;
        case 4:
            group_UI[2]->hide();
            group_UI[3]->show();
            if (returnButtons) returnButtons->show();
            break;
        default: break;
    }
}

void Frax_Manager_Explain::trafficPhase(int step) {
    const auto show = [this](int i, bool on) {
        if (i < startDesc.size() && startDesc[i]) startDesc[i]->setActive(on);
    };
    const auto place = [this](int i) {
        return !objPosi.empty() && objPosi[0] && objPosi[0]->childCount() > i ? objPosi[0]->child(i) : Ref<Node>();
    };
    const auto narrateThenNext = [this](int n) {
        const Ref<Manager_Sound> sound = Manager_Sound::Inn();
        // With no manager there is no narration whose end could call back, so the intro goes on at
        // once rather than stopping here.
        if (!sound) {
            logWarning("Sound Manager not found.");
            return Next_Phase();
        }
        sound->SetSound(n, Type_AudioClip::Narration, narrationSource, {this, [this] { Next_Phase(); }});
    };
    const auto moveThenNext = [&](int i) {
        const Ref<Node> to = place(i);
        if (!mri || !to) return Next_Phase();
        tween::move(mri, to->position(), 1).onComplete({this, [this] { Next_Phase(); }});
    };
    // Steps 0 to 6 each call for the next one; 7 leaves the last text up and waits for the pupil,
    // and 8 comes from trafficPick().
    switch (step) {
        case 0:
            if (mri && place(2)) mri->setPosition(place(2)->position());
            if (!startDesc.empty() && startDesc[0]) {
                if (const Ref<Node> parent = startDesc[0]->parent()) parent->show();
            }
            show(0, true);
            if (mri) mri->show();
            run(Next_Phase(3));
            break;
        case 1: narrateThenNext(0); break;
        case 2:
            show(0, false);
            show(1, true);
            narrateThenNext(1);
            break;
        case 3: moveThenNext(3); break;
        case 4: narrateThenNext(2); break;
        case 5: moveThenNext(2); break;
        case 6:
            show(2, true);
            narrateThenNext(3);
            break;
        case 7:
            show(2, false);
            show(3, true);
            break;
        case 8:
            // The quiz's last right pick: without this step the pupil would be left on a finished quiz.
            if (group_UI.size() > 3 && group_UI[3]) {
                if (group_UI[2]) group_UI[2]->hide();
                group_UI[3]->show();
            }
            break;
        default: break;
    }
}

Routine Frax_Manager_Explain::Next_Phase(float _time) {
    co_await seconds(_time);
    Next_Phase();
}

void Frax_Manager_Explain::PauseB() {
    // A press before playback has moved past 0 is ignored; the check also covers the two functions
    // below, which use uVP directly.
    if (!uVP || uVP->time() <= 0) return;
    togglePause(isPause, [this] { Func_VideoPause(); }, [this] { Func_VideoRePlay(); });
}

void Frax_Manager_Explain::Func_VideoPause() {
    if (pauseBack) pauseBack->show();
    if (pauseButton) pulseIcon(*this, pauseButton);
    uVP->pause();
}

void Frax_Manager_Explain::Func_VideoRePlay() {
    if (pauseBack) pauseBack->hide();
    if (rePlayButton) pulseIcon(*this, rePlayButton);
    uVP->play();
}

void Frax_Manager_Explain::PlayVideo() { run(QuorraPlayerWait()); }

Routine Frax_Manager_Explain::QuorraPlayerWait() {
    if (!uVP) co_return;
    // Each replay comes through here again; the flag keeps the handler from being added twice,
    // which would call VideoEnd() twice at one end.
    if (!listening_) uVP->ended += {this, [this] { VideoEnd(); }};
    listening_ = true;
    // A video that cannot be read offers the end buttons rather than a blank screen for good.
    co_await playWhenPrepared(uVP, {this, [this] { VideoEnd(); }});
}

void Frax_Manager_Explain::VideoEnd() {
    if (endButton) endButton->show();
}

void Frax_Manager_Explain::ExitScene() {
    tween::killAll();
    if (const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn()) program->Load_Scene("Cover");
}

void Frax_Manager_Explain::MatchQuizSet() {
    RaycastReceiver(toggleGroup[4], true);
    if (const Ref<Frax_CanvasController> canvas = Frax_CanvasController::Inn())
        canvas->UI_OnOff(UI_Group::Fade_2, false);
}

void Frax_Manager_Explain::RaycastReceiver(Ref<Node> _targer, bool _isOn) {
    // Locking works in the traffic copy alone; in the school's copy a call with false does
    // nothing. Unlocking works in both.
    if (!_targer || (!_isOn && !isTrafficVariant)) return;
    for (const Ref<Graphic>& graphic : _targer->getAllInChildren<Graphic>(Inactive::Include))
        graphic->raycastTarget = _isOn;
    for (const Ref<Collider>& collider : _targer->getAllInChildren<Collider>(Inactive::Include))
        collider->setEnabled(_isOn);
}

// Ends the lock that a wrong pick sets in trafficPick(). If picture 0 was right and picture 1 is
// the topic's first wrong one, revivalTargets holds 2 and 3, and these open again together with
// the topics.
void Frax_Manager_Explain::IncorrectOff() {
    for (const Ref<Node>& target : revivalTargets) RaycastReceiver(target, true);
    RaycastReceiver(toggleGroup[4], true);
}

// With false only the pictures are switched off, with true every group. The counters, the current
// topic and the topics' Cleared flags stay as they are.
void Frax_Manager_Explain::ToggleStateClear(bool _includeStart) {
    if (!_includeStart) {
        for (const Ref<Toggle>& each : toggleGroup[5]->getAllInChildren<Toggle>(Inactive::Include))
            each->setIsOn(false);
        if (isTrafficVariant) RaycastReceiver(toggleGroup[5], false);
        return;
    }
    for (const Ref<Node>& group : toggleGroup) {
        if (!group) continue;
        for (const Ref<Toggle>& each : group->getAllInChildren<Toggle>(Inactive::Include)) each->setIsOn(false);
        RaycastReceiver(group, true);
    }
}

Ref<Interact_LineToggles> Frax_Manager_Explain::answerToggle(int i) const {
    const Ref<Node> answers = toggleGroup[5];
    return i < answers->childCount() ? answers->child(i)->get<Interact_LineToggles>() : Ref<Interact_LineToggles>();
}

// A topic with first picture 8 fills the four places with pictures 8 to 11 and the texts
// MatchQuiz_picto_8 to MatchQuiz_picto_11. A number past pictoSprites leaves the old image but
// still changes the text. Stopping the timers keeps one started under the last topic from acting
// on the new pictures.
void Frax_Manager_Explain::showPictures(int first) {
    for (int i = 0; i < 4; ++i) {
        const Ref<Interact_LineToggles> answer = answerToggle(i);
        if (!answer) continue;
        const int picture = first + i;
        if (answer->pictoIMG && picture < pictoSprites.size()) answer->pictoIMG->setSprite(pictoSprites[picture]);
        if (answer->descTXT) answer->descTXT->Update_Text(formatText("MatchQuiz_picto_{0}", picture));
        answer->StopTimer();
    }
}

// Right picks of a topic left unfinished are lost, as only full topics enter correctCount_.
// Callers that still need the previous topic must use startToggle before this call.
void Frax_Manager_Explain::beginTopic(Ref<Interact_LineToggles> topic) {
    startToggle = topic;
    tempCorrectCount = 0;
    RaycastReceiver(toggleGroup[5], true);
    revivalTargets.clear();
}

// One shared number is enough: a topic with 2 and 5 matches a picture with 5 and 7. A topic must
// have been picked before.
bool Frax_Manager_Explain::matchesTopic(const Interact_LineToggles& picture) const {
    for (const int mine : picture.type) {
        if (startToggle->type.contains(mine)) return true;
    }
    return false;
}

// A topic is full after as many right picks as it has numbers in type, and totalCorrects has to be
// the sum over the topics: with sizes 2 and 3 it is 5, and correctCount_ goes 0, 2, 5. A topic
// already cleared adds nothing when it is picked again.
bool Frax_Manager_Explain::countRight() {
    if (startToggle->Cleared) return false;
    ++tempCorrectCount;
    if (tempCorrectCount != startToggle->type.size()) return false;
    correctCount_ += tempCorrectCount;
    startToggle->Cleared = true;
    return correctCount_ == totalCorrects;
}

void Frax_Manager_Explain::LineToggleWork(Ref<Interact_LineToggles> _LineToggles) {
    if (isTrafficVariant) return trafficPick(_LineToggles);
    if (_LineToggles->isStartToggle) {
        narrate(8);
        selectedNum = _LineToggles->PictoStartNum;
        toggleGroup[5]->show();
        if (startToggle) RaycastReceiver(startToggle->node(), true);
        if (toggleCover) toggleCover->hide();
        showPictures(_LineToggles->PictoStartNum);
        // Topics own four pictures in a row, so first picture 8 gives topic 2.
        const int topic = _LineToggles->PictoStartNum / 4;
        if (const Ref<Node> line = stateTXT->node().parent()) line->show();
        stateTXT->Update_Text(formatText("Select_Section_{0}", topic));
        if (matchDesc) matchDesc->DescReset();
        if (matchBack && topic < matchBackSp.size()) matchBack->setSprite(matchBackSp[topic]);
        beginTopic(_LineToggles);
        return;
    }
    if (!startToggle) {
        logInfo("no select");
        return;
    }
    const bool right = matchesTopic(*_LineToggles);
    const Ref<Image> mark = markOf(*_LineToggles);
    if (!right) {
        effect(2, true);
        narrate(6);
        if (mark && oxSprite.size() > 1) mark->setSprite(oxSprite[1]);
        stateTXT->Update_Text("MatchFail");
        return;
    }
    effect(1, true);
    stateTXT->Update_Text(formatText("Match_Desc_{0}", _LineToggles->PictoStartNum / 4));
    float length = 0;
    // Topic narrations start at number 9: with selectedNum 8 this plays 8 / 4 + 9 = 11. Its length
    // delays the closing step, so the end panel does not come up while the voice still speaks; a
    // negative length counts as 0.
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn())
        length = sound->SetSound(selectedNum / 4 + 9, Type_AudioClip::Narration, narrationSource, {}).clipLenth;
    if (matchDesc) matchDesc->DescSet(startToggle->PictoStartNum);
    if (countRight()) run(Next_Phase(std::max(length, 0.0f)));
    if (mark && !oxSprite.empty()) mark->setSprite(oxSprite[0]);
}

void Frax_Manager_Explain::trafficPick(Ref<Interact_LineToggles> _LineToggles) {
    if (_LineToggles->isStartToggle) {
        toggleGroup[5]->show();
        // The old topic is opened before the new one is locked; the other way round, picking the
        // same topic again would leave it open.
        if (startToggle) RaycastReceiver(startToggle->node(), true);
        RaycastReceiver(_LineToggles->node(), false);
        if (toggleCover) toggleCover->hide();
        showPictures(_LineToggles->PictoStartNum);
        beginTopic(_LineToggles);
        return;
    }
    if (!startToggle) {
        logInfo("no select");
        return;
    }
    const bool right = matchesTopic(*_LineToggles);
    const Ref<Image> mark = markOf(*_LineToggles);
    if (right) {
        effect(1, true);
        if (countRight()) Next_Phase();
        if (mark && !oxSprite.empty()) mark->setSprite(oxSprite[0]);
    } else {
        effect(2, true);
        // Everything is locked until IncorrectOff(). The pictures still off are noted for it
        // below; the wrong one is on and so is left out.
        for (const Ref<Node>& group : toggleGroup) RaycastReceiver(group, false);
        if (mark && oxSprite.size() > 1) mark->setSprite(oxSprite[1]);
        if (matchDesc) matchDesc->DescSet(startToggle->PictoStartNum);
        for (int i = 0; i < toggleGroup[5]->childCount(); ++i) {
            const Ref<Node> answer = toggleGroup[5]->child(i);
            const Ref<Toggle> toggle = answer->get<Toggle>();
            if (toggle && !toggle->isOn()) revivalTargets.add(answer);
        }
    }
    // The answered picture is locked whether right or wrong; after a right one nothing else in
    // this function locks it.
    RaycastReceiver(_LineToggles->node(), false);
}

// Buttons.

void Frax_VideoButton::Func_Enter() {
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    if (!explain) return;
    if (buttonType == ButtonType::Replay) {
        if (explain->uVP) explain->uVP->setTime(0);
        explain->PlayVideo();
    } else {
        explain->ExitScene();
    }
    if (explain->endButton) explain->endButton->hide();
}

void Frax_ReloadScene::Func_Enter() {
    const Ref<Frax_Manager_Explain> explain = Frax_Manager_Explain::Inn();
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (!program) return;
    // The name is copied now and the program looked up again later, because the load may come only
    // after the 0.5 s fade.
    const String scene = program->nowScene;
    const auto reload = [scene] {
        if (const Ref<Frax_Manager_Program> now = Frax_Manager_Program::Inn()) now->Load_Scene(scene);
    };
    if (!explain || !explain->image_fadeAll) return reload();
    explain->image_fadeAll->node().show();
    tween::fade(explain->image_fadeAll, 1, 0.5f).onComplete({this, reload});
}

}  // namespace vq::app::safety_kit
