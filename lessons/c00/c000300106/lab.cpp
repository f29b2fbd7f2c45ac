/*
 * Runs a two-chapter laboratory lesson as a chain of numbered steps. Next_Phase() takes steps 0 to
 * 9 from commonStep() and later ones from the selected chapter's function, and a step either hands
 * a completion callback to a narration, fade or timer or stops until something else calls
 * Next_Phase(). The fire, eye-washing and wrong-answer branches run beside this chain on counters
 * of their own. Chapter, resume point, book state and clear log live in Frax_Manager_Program, and
 * start() reads the first three to rebuild the room after a restart. Canvas_Table shows the
 * results and calls back into the lab, so the order of calls between the two matters.
 */
#include "lessons/c00/c000300106/lab.h"

#include "common/ar/runtime_controllers.h"
#include "lessons/c00/c000300106/lab_objects.h"

namespace vq::app::c000300106 {

using Playstyle = Frax_Manager_Program::Playstyle;
using PhaseInfo = Frax_Manager_Program::PhaseInfo;

Ref<Frax_Manager_Program> Manager_Lab::program() const { return Frax_Manager_Program::Inn(); }

Ref<Manager_Sound> Manager_Lab::sound() const { return Manager_Sound::Inn(); }

// Without a sound manager nothing plays and `after` is not called from here, so a step that relies
// on it to go on stays where it is. `pooled` reaches the manager inverted, as its last argument.
void Manager_Lab::narrate(int n, Callback<> after, bool pooled) {
    if (const Ref<Manager_Sound> manager = sound())
        manager->SetSound(n, Type_AudioClip::Narration, {}, after, true, !pooled);
}

void Manager_Lab::bgm(int number) {
    if (const Ref<Manager_Sound> manager = sound()) manager->SetSound(number, Type_AudioClip::BGM, {}, {}, false, true);
}

// The title's parent is switched, not the title itself, so whatever surrounds the text appears and
// disappears with it. captionOff() leaves the old text in place.
void Manager_Lab::caption(const String& key) {
    chapterTitle->node().parent()->show();
    chapterTitle->Update_Text(key);
}

void Manager_Lab::captionOff() { chapterTitle->node().parent()->hide(); }

// A negative duration stands for the program's own fade time. The overlay is shown first because
// several steps hide its node once a fade-in is over, and a hidden overlay would cover nothing.
void Manager_Lab::fadeOut(Callback<> after, float duration) {
    _fade2->node().show();
    tween::fade(_fade2, 1, duration < 0 ? program()->fadeTime : duration).onComplete(after);
}

// Leaves the overlay's node active at zero alpha; a caller that wants it gone hides it in its
// callback or in the next step.
void Manager_Lab::fadeIn(Callback<> after) { tween::fade(_fade2, 0, program()->fadeTime).onComplete(after); }

// Turns the target's collider on, then lets the first matching component flicker and stops there.
// The plain outline gets its turn when none of the three interactive kinds is on the node.
void Manager_Lab::flicker(Ref<Node> target) {
    if (const Ref<Collider> collider = target->get<Collider>()) collider->setEnabled(true);
    if (const Ref<Interact_BoilOBJ> boil = target->get<Interact_BoilOBJ>()) return boil->OutlineFlicker();
    if (const Ref<Interact_Toothpaste> paste = target->get<Interact_Toothpaste>()) return paste->OutlineFlicker();
    if (const Ref<Interact_Antifire> fighter = target->get<Interact_Antifire>()) return fighter->OutlineFlicker();
    if (const Ref<Frax_OutlineFlicker> plain = target->get<Frax_OutlineFlicker>()) plain->OutlineFlicker();
}

// The stations are children of camPosi: 1 is where the equipment is put on, 2 the table, 3 the
// pouring and 4 the sink. The camera's own rotation is zeroed because it adds to the player's, and
// a leftover turn would make the view miss the station's direction.
void Manager_Lab::Set_CameraPosi(int _posiNum) {
    const Ref<Node> station = camPosi->child(_posiNum);
    player->player->warp(station->position());
    player->node().setEuler(station->euler());
    if (const Ref<Camera> camera = Camera::main()) camera->node().setLocalEuler(Vec3());
}

void Manager_Lab::wake() {
    const Ref<Frax_Manager_Program> manager = program();
    if (manager && manager->playStyle != Playstyle::Joystic) joystic->hide();
}

// Start and resume.

void Manager_Lab::dressAgain() {
    // Repeats the room setup of step 4 for a pupil who comes back to a chapter without a resume
    // point, and forgets which pieces were worn.
    equipState = {false, false, false};
    for (const Ref<Node>& icon : equipUI) icon->hide();
    // Index 3 has no counterpart among the three entries of equipState. This icon shows from the
    // equipment step on, until Set_Clear() hides it.
    equipUI[3]->show();
    chapterBox->show();
    player->player->baseOffset = 15.37f;
    Set_CameraPosi(1);
    clothCaseTag->show();
    // `phase` names the step that runs next, not the one last run. The fade at the end of start()
    // therefore leads into step 5, which lets the pieces be picked up.
    phase = 5;
}

void Manager_Lab::placeBoilingSet() {
    // The last two children stay where they are; the others take the x and z of boilPosi and keep
    // their own height. With nine children, for example, 0 to 6 move and 7 and 8 do not.
    const int count = boilOBJ->childCount();
    for (int each = 0; each < count - 2; ++each) {
        const Ref<Node> part = boilOBJ->child(each);
        part->setPosition(Vec3(boilPosi->position().x, part->position().y, boilPosi->position().z));
    }
    for (const Ref<Node>& fighter : antiFire->children()) {
        if (const Ref<Interact_Antifire> object = fighter->get<Interact_Antifire>()) object->Set_MainPosi();
    }
}

// Rebuilds the table as it stands just before the accident, for a pupil who restarts while
// fighting the fire. The book is laid out again if it was left on the table after the first quiz.
void Manager_Lab::resumeFire() {
    group_npc->show();
    title->parent()->hide();
    if (program()->isOnBook) {
        book->show();
        book->get<Book_Accident>()->BookMove();
    }
    // With all three pieces marked as worn, step 31 finds nothing missing and passes straight on
    // to step 32, where the fire is fought.
    equipState = {true, true, true};
    placeBoilingSet();
    for (const Ref<Node>& icon : equipUI) icon->show();
    interactions[0]->show();
    antiFire->hide();
    phase = 29;
    lampFire->show();
    Set_CameraPosi(2);
    lampCapAnim->hide();
    // Step 28, which starts Sihoon_Phase(), is skipped on this path, so the place and the
    // animations are set directly.
    sihoon->node().setPosition(sihoon->goals->child(1)->position());
    sihoon->anim->setTrigger("BackWalk");
    assassin->setTrigger("Surprise");
}

void Manager_Lab::start() {
    const Ref<Frax_Manager_Program> manager = program();
    bgm(0);
    sound()->VolumeControl(0.3f, Type_AudioClip::BGM);
    _fade2->node().show();
    _fade2->color = Color::black;
    const PhaseInfo saved = manager->phase;
    const auto openTitle = [this] {
        title->hide();
        fadeIn({this, [this] { _fade2->node().hide(); }});
    };
    // Chapter 0 is a fresh start that leads to the chapter menu. For chapters 1 and 2 the saved
    // phase picks the place to resume, and a phase without a branch of its own falls back to
    // dressAgain().
    switch (manager->selectedChapter) {
        case 0:
            narrate(0);
            Set_CameraPosi(0);
            player->player->baseOffset = playerboardOffset;
            joystic->hide();
            break;
        case 1:
            equipUI[0]->show();
            openTitle();
            if (saved == PhaseInfo::Fire) {
                resumeFire();
            } else if (saved == PhaseInfo::FireOff) {
                // Back from the practice: the clear, whose last narration leads to the chapter's end step.
                Set_CameraPosi(2);
                // Set before Set_Clear(), whose ClearCheck() may start the closing narration that
                // ends in step 34. The return below skips the fade at the end of start(), which
                // would run that step as soon as the fade was over.
                phase = 34;
                canvas_Table->Set_Clear();
                return;
            } else {
                dressAgain();
            }
            break;
        case 2:
            openTitle();
            equipState = {false, false, false};
            if (saved == PhaseInfo::EyeHurt) {
                for (int each = 0; each <= equipUI.size() - 3; ++each) equipUI[each]->show();
                equipGlows->child(0)->get<Animator>()->setTrigger("Glow");
                toothpasteOBJ[9]->Set_BeakerColor(false);
                waterLiq->setLocalScale(Vec3(1, 0.3f, 1));
                interactions[1]->show();
                Set_CameraPosi(2);
                // Step 17 runs the equipment check again. As equipState was reset to all false,
                // the first missing piece is 0, so the accident and quiz 2 come back.
                phase = 17;
            } else if (saved == PhaseInfo::Pour) {
                group_npc->show();
                sihoon->node().hide();
                assassin->node().hide();
                for (const Ref<Node>& icon : equipUI) icon->show();
                pourBeaker->Set_BeakerColor();
                interactions[1]->show();
                Set_CameraPosi(3);
                canvas_Table->Set_CanvasPosi(2);
                title->parent()->hide();
                // Resumes at step 24, which asks quiz 3. What step 23 would have prepared, station
                // 3, pourBeaker shown and toothpasteOBJ[9] hidden, is therefore done in this
                // branch.
                phase = 24;
                toothpasteOBJ[9]->node().hide();
                pourBeaker->node().show();
            } else {
                dressAgain();
            }
            break;
        default: break;
    }
    tween::fade(_fade2, 0, manager->fadeTime).onComplete(advance());
}

// The phase step.

void Manager_Lab::Next_Phase() {
    // The counter is raised before the step's body runs, so a step may call Next_Phase() itself
    // and get the following one. After step 9 it stands at 10, and from there the same number
    // means a different step in each chapter.
    if (phase < 10) return commonStep(phase++);
    // Once ClearCheck() has switched selectedChapter, the counter still belongs to the chapter
    // just finished. Clearing chapter two first, for example, leaves it at 26, and the end of
    // narration 43 would then run step 26 of chapter one.
    if (chapterSwitched_) return;
    switch (program()->selectedChapter) {
        case 1: return chapterOneStep(phase++);
        case 2: return chapterTwoStep(phase++);
        default: return;
    }
}

// Waits, then takes the main line or the wrong-answer branch. The branch is chosen by the
// argument, but which step runs depends on the counters at the end of the wait, not at its start.
Routine Manager_Lab::Next_Phase(float _waitTime, bool _isCorrect) {
    co_await seconds(_waitTime);
    _isCorrect ? Next_Phase() : Other_Phase();
}

Routine Manager_Lab::NarrationWait(int _soundNum) {
    co_await seconds(4.5f);
    narrate(_soundNum, advance());
}

void Manager_Lab::commonStep(int step) {
    const Ref<Frax_Manager_Program> manager = program();
    switch (step) {
        case 0: _fade2->node().hide(); break;
        case 1: run(Next_Phase(0.25f, true)); break;
        case 2:
            narrate(1);
            title->hide();
            chapterSelect->show();
            break;
        case 3: fadeOut(advance()); break;
        case 4:
            equipUI[3]->show();
            clothCaseTag->show();
            Set_CameraPosi(1);
            player->player->baseOffset = 15.37f;
            chapterSelect->hide();
            chapterBox->show();
            fadeIn(advance());
            break;
        case 5:
            if (manager->playStyle == Playstyle::Joystic) joystic->show();
            _fade2->node().hide();
            narrate(2);
            // The pieces can be hit while this step waits for the pupil; step 6 turns their
            // colliders off again, which settles what is worn.
            for (const Ref<Node>& piece : equips->children()) {
                if (const Ref<Collider> collider = piece->get<Collider>()) collider->setEnabled(true);
            }
            break;
        case 6:
            // Marks what was left behind without stopping the lesson. With equipState {true,
            // false, true}, child 1 glows; the consequence comes later, in step 31 of chapter one
            // or step 17 of chapter two.
            for (int each = 0; each < equipState.size(); ++each) {
                if (!equipState[each]) equipGlows->child(each)->get<Animator>()->setTrigger("Glow");
            }
            for (const Ref<Node>& piece : equips->children()) {
                if (const Ref<Collider> collider = piece->get<Collider>()) collider->setEnabled(false);
            }
            _fade2->node().show();
            narrate(3, {this, [this] { fadeOut(advance()); }}, true);
            break;
        case 7: {
            title->parent()->hide();
            player->player->baseOffset = playerTableOffset;
            group_npc->show();
            if (manager->selectedChapter == 2) {
                sihoon->node().hide();
                assassin->node().hide();
            }
            clothCaseTag->hide();
            equips->hide();
            Set_CameraPosi(2);
            chapterBox->hide();
            // No callback is given, so step 7 does not go on by itself. The next call of
            // Next_Phase() runs steps 8 and 9, a quarter of a second each, and then the chapter's
            // first step.
            fadeIn();
            const int chapter = manager->selectedChapter;
            if (chapter == 1 || chapter == 2) interactions[chapter - 1]->show();
            if (chapter == 1) {
                narrate(4);
                book->show();
                group_npc->show();
            } else if (chapter == 2) {
                narrate(50);
                caption("Chapter_2_title");
                canvas_Table->chapterStartB->show();
            }
            break;
        }
        case 8:
            _fade2->node().hide();
            run(Next_Phase(0.25f, true));
            break;
        case 9: run(Next_Phase(0.25f, true)); break;
        default: break;
    }
}

void Manager_Lab::chapterOneStep(int step) {
    // Where a step gives `off` to its narration, the end of the line clears the caption and the
    // step goes on waiting. Where it gives advance(), the end of the line starts the next step.
    const Callback<> off{this, [this] { captionOff(); }};
    switch (step) {
        case 10: book->get<Animator>()->setTrigger("Lay"); break;
        case 11:
            SetQuiz(1);
            narrate(5);
            break;
        case 12:
            group_Tag[0]->show();
            bookTag->hide();
            // The first entry is the answer to quiz 1, asked in the step before. A right answer
            // takes the book off the table; after a wrong one it stays, and Set_Alert() later
            // finds it active and sets it on fire.
            if (!answerList.empty() && answerList[0]) book->hide();
            run(Next_Phase(3, true));
            break;
        case 13:
            group_Tag[0]->hide();
            fadeOut(advance());
            break;
        case 14:
            book->get<Book_Accident>()->BookMove();
            boilOBJ->show();
            antiFire->hide();
            placeBoilingSet();
            fadeIn(advance());
            break;
        case 15:
            narrate(6, off, true);
            _fade2->node().hide();
            caption("Chapter_1_Start");
            flicker(boilOBJ->child(0));
            break;
        case 16:
            narrate(7, advance(), true);
            caption("Chapter_1_2");
            break;
        case 17:
            narrate(8, off, true);
            // Step 16 showed the caption and does not hide it, so changing the text is enough.
            chapterTitle->Update_Text("Chapter_1_3");
            lampCapMain->show();
            lampCapAnim->hide();
            flicker(boilOBJ->child(5));
            break;
        case 18:
            captionOff();
            lampFire->show();
            run(Next_Phase(3.5f, true));
            break;
        case 19:
            caption("Chapter_1_4");
            narrate(9, advance());
            beakerSmoke->show();
            break;
        case 20:
            captionOff();
            // child(6) is what step 29 calls the tongs. Steps 21 to 23 switch the cap and the
            // flame without advancing, so their pace is set by whoever calls Next_Phase().
            flicker(boilOBJ->child(6));
            break;
        case 21: lampCapMain->hide(); break;
        case 22: lampFire->hide(); break;
        case 23:
            // Puts the animator back to its starting state before the node is shown, so the cap's
            // movement begins from the start.
            lampCapAnim->get<Animator>()->rebind();
            lampCapAnim->show();
            break;
        case 24:
            narrate(10, advance());
            caption("Chapter_1_5");
            break;
        case 25:
            captionOff();
            flicker(boilOBJ->child(6));
            break;
        case 26:
            captionOff();
            lampCapAnim->hide();
            lampFire->show();
            break;
        case 27:
            narrate(11, advance());
            caption("Chapter_1_6");
            break;
        case 28:
            captionOff();
            narrate(36);
            sihoon->Sihoon_Phase();
            break;
        case 29: {
            sound()->StopSound(Type_AudioClip::BGM);
            bgm(1);
            // The accident is not left to the pupil: the tongs are silenced, made interactive and
            // then clicked from code.
            const Ref<InteractOBJ> tongs = boilOBJ->child(6)->get<InteractOBJ>();
            tongs->SoundOff();
            tongs->isInteraction = true;
            tongs->Click_OBJ();
            alcoholHori->show();
            Destroyer->show();
            Destroyer->get<Destroyer_Physics>()->Set_Destroy();
            // The splash belongs to a missing first piece and lasts until step 30. A pupil resumed
            // by resumeFire() counts as fully equipped and does not see it.
            if (!equipState[0]) waterpop->show();
            lampFire->child(0)->get<Particles>()->size = 5;
            run(Next_Phase(4, true));
            tween::move(Camera::main()->node().parent(), camPosi->child(6)->position(), 1);
            break;
        }
        case 30:
            Set_Alert();
            waterpop->hide();
            break;
        case 31:
            boilOBJ->child(6)->hide();
            // A true result means that nothing was missing. Otherwise the failure popup is up and
            // the step stops, but `phase` already stands at 32, so the next Next_Phase() goes on
            // to the fire.
            if (canvas_Table->Set_FailPopupTXT()) {
                Next_Phase();
            } else {
                captionOff();
            }
            break;
        case 32:
            // Records the resume point: a restart from here on goes through resumeFire() and not
            // back to the equipment.
            program()->phase = PhaseInfo::Fire;
            narrate(17, off, true);
            antiFire->show();
            for (const Ref<Node>& fighter : antiFire->children()) flicker(fighter);
            caption("Chapter_1_11");
            // Holds while the fire is being fought; step 33 sets it back. Steps 21 and 22 of
            // chapter two form the same pair.
            player->isEvent = false;
            break;
        case 33:
            Set_FireOff();
            lampFire->hide();
            player->isEvent = true;
            break;
        case 34: {
            sound()->StopSound(Type_AudioClip::BGM);
            bgm(0);
            // Next_Phase() lets this step run only if ClearCheck() did not switch chapters, so the
            // switch made here does not undo that one.
            const Ref<Frax_Manager_Program> manager = program();
            manager->selectedChapter = manager->selectedChapter == 1 ? 2 : 1;
            manager->phase = PhaseInfo::Start;
            canvas_Table->Off_Clear();
            canvas_Table->Set_EndPopup();
            narrate(42);
            break;
        }
        default: break;
    }
}

void Manager_Lab::chapterTwoStep(int step) {
    const Callback<> off{this, [this] { captionOff(); }};
    switch (step) {
        case 10:
            captionOff();
            canvas_Table->chapterStartB->hide();
            group_Tag[1]->show();
            run(Next_Phase(3, true));
            break;
        case 11:
            group_Tag[1]->hide();
            caption("Chapter_2_Detergent_In");
            narrate(21, off);
            toothpasteOBJ[0]->OutlineFlicker();
            break;
        case 12:
            caption("Chapter_2_Iodin_In");
            toothpasteOBJ[1]->OutlineFlicker();
            narrate(22, off);
            break;
        case 13:
            caption("Chapter_2_Paint");
            // The objects 2 to 5 are offered at the same time, and the step does not choose
            // between them.
            for (int each = 2; each <= 5; ++each) toothpasteOBJ[each]->OutlineFlicker();
            narrate(23, off);
            break;
        case 14:
            caption("Chapter_2_Mix");
            toothpasteOBJ[6]->OutlineFlicker();
            narrate(24, off);
            break;
        case 15:
            caption("Chapter_2_MixEnd");
            toothpasteOBJ[6]->OutlineFlicker();
            narrate(25, off);
            break;
        case 16:
            caption("Chapter_2_Hydrogen");
            toothpasteOBJ[7]->OutlineFlicker();
            narrate(26, off);
            break;
        case 17:
            // The counter is already at 18. A pupil who lacks a piece therefore continues with the
            // reaction once the popup or the eye washing leads to Next_Phase().
            if (canvas_Table->Set_FailPopupTXT()) Next_Phase();
            break;
        case 18:
            sound()->StopSound(Type_AudioClip::BGM);
            bgm(0);
            // Undoes the red tint that Set_FailPopupTXT() raises through Set_Alert() when
            // something was missing, just as the music above is put back to number 0. The colour
            // is reset to transparent red so that a later fade starts from nothing.
            alert_Red->node().hide();
            alert_Red->color = Color(1, 0, 0, 0);
            caption("Chapter_2_ViewReaction");
            toothpasteOBJ[9]->Set_BeakerColor(false);
            run(Next_Phase(1, true));
            break;
        case 19:
            narrate(31, advance());
            // The liquid rises within half a second and the bubbles start at its end, while
            // narration 31 runs independently and decides when step 20 comes.
            tween::scaleY(waterLiq, 0.8f, 0.5f).ease(Ease::InCubic).onComplete({this, [this] {
                                                                                    toothpasteOBJ[9]->Set_Bubble();
                                                                                }});
            break;
        case 20:
            caption("Chapter_2_ViewEnd");
            narrate(32, advance());
            break;
        case 21:
            caption("Chapter_2_ViewEnd_2");
            narrate(33, {this, [this] { BubbleEventEnd(); }});
            player->isEvent = false;
            break;
        case 22:
            player->isEvent = true;
            fadeOut(advance());
            break;
        case 23:
            toothpasteOBJ[9]->node().hide();
            Set_CameraPosi(3);
            _fade2->node().hide();
            // The overlay is already hidden, so the view opens at once and this fade merely delays
            // step 24 by the fade time.
            tween::fade(_fade2, 0, program()->fadeTime).onComplete(advance());
            pourBeaker->node().show();
            break;
        case 24:
            program()->phase = PhaseInfo::Pour;
            canvas_Table->Set_CanvasPosi(2);
            SetQuiz(3);
            narrate(51);
            break;
        case 25:
            // Step 24 had turned the canvas towards the camera, but a right answer in quiz 3 moves
            // the player, so the result gets a fixed place of its own.
            canvas_Table->node().setPosition(Vec3(-16.09f, 14.018f, -31.48f));
            canvas_Table->node().setEuler(Vec3(0, 180, 0));
            // Must be read before Set_Clear(), whose ClearCheck() empties the log when both
            // chapters are done. Read afterwards, chapter one would look uncleared, and narration
            // 43 would play as well as the closing 44.
            if (!program()->clearLog.chapters[0]) run(NarrationWait(43));
            canvas_Table->Set_Clear();
            sound()->SetSound(4, Type_AudioClip::Effect, {}, {}, true, true);
            break;
        case 26:
            narrate(42);
            canvas_Table->Off_Clear();
            canvas_Table->Set_EndPopup();
            break;
        default: break;
    }
}

// Quizzes and branches.

void Manager_Lab::SetQuiz(int _quizNum) {
    // Remembered because CheckAnswer() and Other_Phase() choose their branch by it.
    quizNum = _quizNum;
    quizPopup->show();
    quiz_title->Update_Text(formatText("Quiz_{0}", _quizNum));
    Set_QuizButton(true);
    for (int each = 0; each < quiz_Buttons.size(); ++each) {
        quiz_Buttons[each]->Update_Text(formatText("Quiz_{0}_{1}", _quizNum, each + 1));
        const Ref<Interact_UI> button = quiz_Buttons[each]->node().parent()->get<Interact_UI>();
        // In quiz 1 the first button is right; in the other quizzes every button but the first is.
        // With two buttons, quiz 3 thus accepts index 1, whose text key is Quiz_3_2.
        button->isCorrect = _quizNum == 1 ? each == 0 : each != 0;
    }
    if (_quizNum != 1) captionOff();
}

void Manager_Lab::Set_QuizButton(bool _sign) {
    for (const Ref<Language_Set>& label : quiz_Buttons) {
        if (const Ref<InteractOBJ> button = label->node().parent()->get<InteractOBJ>()) button->isInteraction = _sign;
    }
}

void Manager_Lab::CheckAnswer(bool _isCorrect) {
    // The buttons are turned off before the answer is recorded and acted on; SetQuiz() turns them
    // on for the next question.
    Set_QuizButton(false);
    answerList.add(_isCorrect);
    quizPopup->hide();
    if (!_isCorrect) {
        // Starts the wrong-answer branch from its first step, whatever an earlier question left in
        // the counter.
        otherPhase = 0;
        return Other_Phase();
    }
    if (quizNum == 1) {
        program()->isOnBook = false;
        Next_Phase();
    } else if (quizNum == 2) {
        eyePhase = 0;
        EyesWash_Phase();
    } else if (quizNum == 3) {
        // The beaker starts towards goal 1 when the player has arrived. A wrong answer leaves the
        // player in place and sends it to goal 0.
        tween::move(player->node(), Vec3(-15.875f, 13.903f, -23.679f), 1.5f).onComplete({this, [this] {
                                                                                             pourBeaker->Set_Goal(1);
                                                                                         }});
    }
}

Routine Manager_Lab::otherAfter(float duration) {
    co_await seconds(duration);
    Other_Phase();
}

void Manager_Lab::Other_Phase() {
    // What a wrong answer leads to depends on the quiz. Quiz 1 leaves the book on the table and
    // continues the main line; quiz 2 waits three seconds and shows a failure popup.
    const int step = otherPhase++;
    if (quizNum == 1) {
        program()->isOnBook = true;
        Next_Phase();
    } else if (quizNum == 2) {
        if (step == 0) run(otherAfter(3));
        if (step == 1) {
            narrate(30);
            canvas_Table->showFail("Chapter_2_fail_0", 4);
        }
    } else if (quizNum == 3) {
        // Quiz 3 needs two more calls after this one: step 1 does nothing, and step 2 shows the
        // failure.
        if (step == 0) pourBeaker->Set_Goal(0);
        if (step == 2) {
            narrate(48);
            alert_Red->node().show();
            tween::fade(alert_Red, 0.2f, 0.5f);
            canvas_Table->showFail("Chapter_2_fail_1", 5);
            // This failure offers no way on, so the restart button moves to the middle and keeps
            // its height and depth.
            canvas_Table->_failContinueButton->hide();
            const Vec3 at = canvas_Table->_failRestartButton->localPosition();
            canvas_Table->_failRestartButton->setLocalPosition(Vec3(0, at.y, at.z));
        }
    }
}

void Manager_Lab::Set_Alert() {
    // In chapter one the alert also speaks, with a line that depends on whether the book is there
    // to burn, and the end of that line advances the lesson. In chapter two the words come from
    // Set_FailPopupTXT().
    if (program()->selectedChapter == 1) {
        if (book->activeInHierarchy()) {
            narrate(12, advance());
            caption("Chapter_1_7");
            book->get<Book_Accident>()->Set_BookFire();
        } else {
            narrate(13, advance());
            caption("Chapter_1_8");
        }
    }
    alertBox->show();
    alert_Red->node().show();
    tween::fade(alert_Red, 0.2f, 0.5f);
}

void Manager_Lab::Set_FireOff() {
    joystic->hide();
    book->get<Book_Accident>()->Off_Fire();
    alertBox->hide();
    alert_Red->node().hide();
    captionOff();
    // Comes last because it shows alert_Red again as a dark veil; hiding the node afterwards would
    // take the veil away.
    canvas_Table->Set_Clear();
}

void Manager_Lab::Fire_WaterPhase() {
    // Plays the wrong choice of water as a sequence of its own without touching `phase`. Cases 3
    // and 9 give their narration no way on, so they wait for the basin to be used; the others lead
    // on by themselves up to case 10.
    const Ref<Interact_Antifire> basin = antiFire->child(0)->get<Interact_Antifire>();
    const Callback<> again{this, [this] { Fire_WaterPhase(); }};
    switch (fireWaterPhase++) {
        case 0: fadeOut(again); break;
        case 1:
            Set_CameraPosi(4);
            canvas_Table->Set_CanvasPosi(1);
            // Nothing here takes time, so the next case is called directly. The view thus moves to
            // the sink while the screen is still dark, and the fade-in follows.
            Fire_WaterPhase();
            break;
        case 2: fadeIn(again); break;
        case 3:
            narrate(37, {this, [this] { captionOff(); }}, true);
            _fade2->node().hide();
            caption("Fire_WaterPhase_0");
            basin->OutlineFlicker();
            break;
        case 4: tween::moveLocal(basin->node(), Vec3(15.22f, 14.821f, 1.805f), 1).onComplete(again); break;
        case 5: {
            const Ref<Node> tap = interior_Sink->child(interior_Sink->childCount() - 1);
            if (const Ref<Particles> water = tap->get<Particles>()) water->play();
            if (const Ref<AudioSource> running = tap->get<AudioSource>()) running->play();
            run(DaeyaWaterIncrease());
            break;
        }
        case 6: {
            narrate(38, again, true);
            const Ref<Node> tap = interior_Sink->child(interior_Sink->childCount() - 1);
            if (const Ref<Particles> water = tap->get<Particles>()) water->stop();
            if (const Ref<AudioSource> running = tap->get<AudioSource>()) running->stop();
            caption("Fire_WaterPhase_1");
            break;
        }
        case 7:
            captionOff();
            fadeOut(again);
            break;
        case 8:
            Set_CameraPosi(2);
            canvas_Table->Set_CanvasPosi(0);
            basin->node().setLocalPosition(Vec3(-9.66f, 14.821f, -5.92f));
            fadeIn(again);
            break;
        case 9:
            narrate(39, {this, [this] { captionOff(); }}, true);
            caption("Fire_WaterPhase_2");
            basin->OutlineFlicker();
            break;
        case 10:
            if (const Ref<Animator> animator = basin->node().get<Animator>()) {
                animator->setEnabled(true);
                animator->setTrigger("WaterDrop");
            }
            run(Fire_Increase());
            break;
        default: break;
    }
}

Routine Manager_Lab::DaeyaWaterIncrease() {
    const Ref<LiquidVolumeAnimator> liquid = antiFire->child(0)->get<Interact_Antifire>()->lva;
    // Fills in steps of 0.05 every tenth of a second: from empty to half takes about ten steps, or
    // one second. Reaching the level starts case 6, which stops the tap, and the liquid's animator
    // stays on for three more seconds.
    while (liquid->level < 0.5f) {
        co_await seconds(0.1f);
        liquid->level += 0.05f;
    }
    Fire_WaterPhase();
    co_await seconds(3);
    liquid->setEnabled(false);
}

Routine Manager_Lab::Fire_Increase() {
    co_await seconds(1);
    lampFire->child(1)->show();
    const Ref<Particles> flame = lampFire->child(0)->get<Particles>();
    // Grows by ten units a second whatever the frame rate. From the 5 that step 29 sets, the flame
    // reaches 10 in about half a second, and the line after the loop trims what the last frame
    // overshot.
    while (flame->size.max < 10) {
        co_await endOfFrame();
        flame->size = flame->size.max + 10 * Time::delta();
        logInfo("scale: {0}", flame->size.max);
    }
    flame->size = 10;
}

void Manager_Lab::EyesWash_Phase() {
    const Callback<> again{this, [this] { EyesWash_Phase(); }};
    const Ref<Frax_Manager_Program> manager = program();
    // Washes the eyes after a right answer in quiz 2. Case 2 waits for toothpasteOBJ[8] to be
    // used, and case 7 ends in a success popup. The main counter stays at 18 throughout, so the
    // next Next_Phase() shows the reaction.
    switch (eyePhase++) {
        case 0: fadeOut(again); break;
        case 1:
            Set_CameraPosi(4);
            canvas_Table->Set_CanvasPosi(1);
            fadeIn(again);
            break;
        case 2:
            _fade2->node().hide();
            caption("Chapter_2_washEyes1");
            narrate(34, {this, [this] { captionOff(); }});
            toothpasteOBJ[8]->OutlineFlicker();
            break;
        case 3: {
            const Ref<Node> camera(&Camera::main()->node());
            // Both movements take three seconds, so one callback, on the second, is enough to wait
            // for the two.
            tween::rotateLocalTo(camera, Quat(), 3);
            tween::moveLocal(camera, Vec3(), 3).onComplete(again);
            toothpasteOBJ[8]->OutlineOff();
            break;
        }
        case 4:
            EyesWash_Phase();
            alert_Red->node().hide();
            alertBox->hide();
            break;
        case 5:
            // Head tracking is turned on after the camera has come back to its resting pose,
            // because the movement in case 3 writes the same local rotation. Which tracker is used
            // depends on the play style and on whether stereo is active.
            if (manager->playStyle == Playstyle::Calder && Stereo::isActive()) {
                Stereo::setHeadTracking(Camera::main(), true);
            } else if (manager->playStyle == Playstyle::Gyro) {
                if (const Ref<XRRotate> look = findComponent<XRRotate>()) look->SetTracking(true);
                if (Stereo::isActive()) Stereo::setHeadTracking(Camera::main(), true);
            }
            narrate(35, again);
            break;
        case 6: fadeOut(again); break;
        case 7:
            narrate(47);
            captionOff();
            Set_CameraPosi(2);
            canvas_Table->Set_CanvasPosi(0);
            fadeIn();
            canvas_Table->Set_EyeClear();
            break;
        default: break;
    }
}

void Manager_Lab::AntiFireReady(int _objNum) {
    // Commits the pupil to one means of fighting the fire: the other children lose their outline
    // and their interaction. Number 1, for example, then gets the caption Chapter_1_AntiFire_1.
    for (int each = 0; each < antiFire->childCount(); ++each) {
        if (each == _objNum) continue;
        if (const Ref<Interact_Antifire> other = antiFire->child(each)->get<Interact_Antifire>()) {
            other->OutlineOff();
            other->isInteraction = false;
        }
    }
    caption(formatText("Chapter_1_AntiFire_{0}", _objNum));
}

void Manager_Lab::FireFail(int _usedOBJ) {
    captionOff();
    canvas_Table->Set_FireFailPopup(_usedOBJ);
    narrate(40);
    canvas_Table->_failContinueButton->hide();
    const Vec3 at = canvas_Table->_failRestartButton->localPosition();
    canvas_Table->_failRestartButton->setLocalPosition(Vec3(0, at.y, at.z));
}

void Manager_Lab::EquipMove(int _equipNum) { equipState[_equipNum] = true; }

// Piece n plays effect n + 1, so the three pieces use effects 1 to 3; effect 4 is played when
// chapter two is cleared.
void Manager_Lab::Set_EquipSound(int _equipNum) {
    equips->child(_equipNum)->hide();
    sound()->SetSound(_equipNum + 1, Type_AudioClip::Effect, {}, {}, true, true);
}

void Manager_Lab::Fanfared(int _soundNum) { narrate(_soundNum, advance()); }

void Manager_Lab::AllChapterEnd() {
    const Ref<Frax_Manager_Program> manager = program();
    manager->selectedChapter = manager->selectedChapter == 1 ? 2 : 1;
    manager->phase = PhaseInfo::Start;
}

void Manager_Lab::BubbleEventEnd() {
    captionOff();
    // The lesson waits here for the player to get to the pouring place. In the Calder style the
    // walk is started from code.
    pourTrigger->show();
    if (program()->playStyle == Playstyle::Calder) player->Set_Goal(4, 10.5f);
}

void Manager_Lab::ClearCheck() {
    const Ref<Frax_Manager_Program> manager = program();
    // Marks the chapter as done. From an empty log, clearing chapter 1 gives {true, false}: the
    // other chapter is selected and the clear buttons appear. With both done the log is emptied,
    // so that another round starts afresh, and the closing narration leads to the chapter's end
    // step.
    const int chapter = manager->selectedChapter;
    if (chapter != 1 && chapter != 2) return;
    manager->clearLog.chapters[chapter - 1] = true;
    if (manager->clearLog.chapters.contains(false)) {
        manager->phase = PhaseInfo::Start;
        canvas_Table->clearButtons->show();
        manager->selectedChapter = chapter == 1 ? 2 : 1;
        chapterSwitched_ = true;
        return;
    }
    manager->clearLog.chapters = {false, false};
    run(NarrationWait(chapter == 1 ? 41 : 44));
}

void Manager_Lab::leave(float duration, String scene, bool readNameLate) {
    // With readNameLate the scene's name is read when the fade is over, and `scene` is ignored;
    // otherwise the name fixed at the call is used.
    fadeOut({this, [this, scene, readNameLate] { program()->Load_Scene(readNameLate ? Scenes::activeName() : scene); }},
            duration);
}

void Manager_Lab::Scene_Restart() {
    // Keeps the chapter and the saved phase, so start() resumes at the last recorded point.
    // SceneCompleteRestart() clears both and leads back to the chapter menu.
    canvas_Table->node().hide();
    leave(program()->fadeTime, Scenes::activeName());
}

void Manager_Lab::SceneCompleteRestart() {
    const Ref<Frax_Manager_Program> manager = program();
    manager->isOnBook = false;
    canvas_Table->node().hide();
    manager->phase = PhaseInfo::Start;
    manager->selectedChapter = 0;
    leave(0.5f, "", true);
}

void Manager_Lab::AppExit() {
    canvas_Table->node().hide();
    leave(0.5f, "Cover");
}

void Manager_Lab::GoExtinguisherScene() { leave(0.5f, "Extinguisher"); }

// Result canvas.

void Canvas_Table::showFail(const String& key, int back) {
    // Clears the previous backing first, so that one at most is visible. An index beyond the last
    // backing shows the text alone.
    for (const Ref<Node>& each : _failPopupTXTBacks->children()) each->hide();
    _failPopupTXT->Update_Text(key);
    if (back < _failPopupTXTBacks->childCount()) _failPopupTXTBacks->child(back)->show();
    _failPopup->show();
}

bool Canvas_Table::Set_FailPopupTXT() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    // Reports the first missing piece and ignores later ones. With {true, false, false} the index
    // is 1: chapter one plays narration 15, chapter two narration 28, and both show the text
    // Chapter_1_Fail_1.
    const int missing = lab->equipState.indexOf(false);
    if (missing < 0) return true;
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    if (program->selectedChapter == 1) {
        lab->narrate(missing + 14);
        showFail(formatText("Chapter_1_Fail_{0}", missing), missing);
    } else if (program->selectedChapter == 2) {
        const Ref<Manager_Sound> sound = Manager_Sound::Inn();
        sound->StopSound(Type_AudioClip::BGM);
        sound->SetSound(1, Type_AudioClip::BGM, {}, {}, false, true);
        lab->Set_Alert();
        // Without the first piece the eyes are hurt: there is no popup, and quiz 2 follows the
        // narration. The phase is saved so that a restart comes back to this accident.
        if (missing == 0) {
            lab->narrate(27, {this, [lab] { lab->SetQuiz(2); }});
            lab->waterpop->show();
            lab->caption("Chapter_2_Accident");
            program->phase = Frax_Manager_Program::PhaseInfo::EyeHurt;
        } else {
            lab->narrate(missing + 27);
            lab->captionOff();
            showFail(formatText("Chapter_1_Fail_{0}", missing), missing);
        }
    }
    return false;
}

void Canvas_Table::Set_FireFailPopup(int _usedOBJ) {
    // The numbers 0 to 2 belong to missing pieces of equipment, so a wrongly used object starts at
    // 3: object 0 gives Chapter_1_Fail_3 and backing 3.
    showFail(formatText("Chapter_1_Fail_{0}", _usedOBJ + 3), _usedOBJ + 3);
}

void Canvas_Table::Off_FailPopup() {
    for (const Ref<Node>& each : _failPopupTXTBacks->children()) each->hide();
    _failPopup->hide();
}

void Canvas_Table::Set_FireClear() {
    _SucessPopup->show();
    _SucessPopupTXT->Update_Text("Chapter_1_FireClear");
    _SuccessTextBack->child(0)->show();
}

void Canvas_Table::Set_EyeClear() {
    _SucessPopup->show();
    _SucessPopupTXT->Update_Text("Chapter_2_Desc_1");
    _SuccessTextBack->child(1)->show();
}

void Canvas_Table::Set_Clear() {
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    lab->alert_Red->node().show();
    // The image that tints the view red in an alert serves here as a dark veil, fading from clear
    // to half black behind the result.
    lab->alert_Red->color = Color::black.withAlpha(0);
    tween::fade(lab->alert_Red, 0.5f, 0.5f);
    _SucessPopup->hide();
    clearPopup->show();
    lab->equipUI[3]->hide();
    clearTXT->Update_Text(formatText("Chapter_{0}_End", Frax_Manager_Program::Inn()->selectedChapter));
    // Must follow the title: ClearCheck() may select the other chapter, and the text would then
    // announce the end of a chapter not yet played.
    lab->ClearCheck();
}

void Canvas_Table::Set_CanvasPosi(int _childNum) {
    const Ref<Node> station = canPosi->child(_childNum);
    node().setPosition(station->position());
    if (_childNum != 2) return node().setRotation(station->rotation());
    // lookAt() turns the canvas's forward side to the camera, but it is read from the other side.
    // Turning it half round and reversing the pitch corrects that: angles of 10 and 30 become -10
    // and 210, with no roll.
    node().lookAt(Camera::main()->node().position());
    const Vec3 angles = node().euler();
    node().setEuler(Vec3(-angles.x, angles.y + 180, 0));
}

// Props.

void Book_Accident::Set_BookFire() {
    bookFire->show();
    tween::moveLocal(bookFire, Vec3(0, 0, 3.47f), 0.5f);
}

void Book_Accident::DecreaseFire() { tween::move(bookFire, firePosi->position(), 1); }

void Book_Accident::BookMove() {
    // The animator is stopped first because, while enabled, it could write its own pose over the
    // one set here.
    if (const Ref<Animator> animator = node().get<Animator>()) animator->setEnabled(false);
    node().setLocalPosition(destPosi);
    node().setLocalEuler(Vec3(-90, -90, 90));
    node().setLocalScale(Vec3(0.8f, 0.8f, 0.8f));
    if (startButton) startButton->hide();
}

Routine Destroyer_Physics::knock() {
    co_await endOfFrame();
    for (const Ref<Node>& each : offOBJ) each->hide();
    if (const Ref<RigidBody> body = node().get<RigidBody>()) {
        // A kinematic body does not respond to forces, so this has to be switched off before the
        // push. Without a rigid body the object is not knocked away and merely disappears after a
        // second.
        body->isKinematic = false;
        body->useGravity = true;
        body->addForce(node().forward() * power, ForceMode::Impulse);
    }
    co_await seconds(1);
    node().hide();
}

void Player_trigger::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "Player") return;
    const Ref<Manager_Lab> lab = Manager_Lab::Inn();
    if (!lab) return;
    // A fire trigger starts FirePhase() on the second fire fighter; the other kind advances the
    // lesson. The trigger then hides itself so that it works once, but it stays active if
    // something other than the player enters or there is no lab.
    if (triggerType == TriggerType::Fire_Phase) {
        lab->antiFire->child(1)->get<Interact_Antifire>()->FirePhase();
    } else {
        lab->Next_Phase();
    }
    node().hide();
}

}  // namespace vq::app::c000300106
