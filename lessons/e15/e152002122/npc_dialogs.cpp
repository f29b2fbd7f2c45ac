/*
 * Runs the conversations of a temple lesson, either with one guide in the 360 view or with a row
 * of NPCs at a restored site. A press is ray-cast: a hit on a mark opens a conversation through
 * Dialog_View_Open, a hit on a bubble goes to Dialog_Controller, which plays the step given by the
 * speaker's line counter and then raises that counter. NpcController holds the counter and unlocks
 * its mark while the avatar stands in its trigger. The hub's guideNpcIndex, raised as
 * conversations end, decides who is ready to talk. The popup pager at the end works independently
 * of this.
 */
#include "lessons/e15/e152002122/temple_site.h"

namespace vq::app::e152002122 {

namespace {

String talkingState() { return formatText("Talking ({0})", Random::range(1, 4)); }

// A null animator is ignored, so Player_Ani_Talk and Ani_Idle still work when the hub has no
// avatar animator.
void playFromStart(const Ref<Animator>& animator, const String& state) {
    if (animator) animator->playAt(state, 0, 0);
}

}  // namespace

/// The 360 view's hint to tap the guide's mark, shown while the mark is.
void NpcDialogController::viewHint(bool shown) {
    if (const Ref<Node> hint = node().parent()->find("UiCanvas/bg/Hint")) hint->setActive(shown);
}

// The parent's name fixes the mode here. Under "360Object" just the vr fields are filled and the
// per-NPC node lists stay empty, so calls that take an index k belong to the other mode.
void NpcDialogController::wake() {
    vrMode_ = node().parent()->name() == "360Object";
    if (vrMode_) {
        vrNpcMark = node().find("mark");
        vrNpcDialog = node().find("dialog");
        vrNpcController = node().get<NpcController>();
        vrNpcDialogSprite = vrNpcDialog->get<SpriteRenderer>();
        // The steps overwrite the bubble's picture, so the starting one is kept for onEnable to
        // put back.
        vrBaseNpcDialogSprite = vrNpcDialogSprite->sprite;
        vrNpcAni = node().child(0)->child(0)->get<Animator>();
        vrPlayerAni = node().parent()->find("Me")->child(0)->get<Animator>();
        return;
    }
    npcCount = node().childCount();
    npcDialog.clear(), npcMark.clear(), npcDialogSprite.clear(), baseNpcDialogSprite.clear();
    npcControllers.clear(), npcAni.clear(), npcActive.clear();
    // The lists are filled in child order, so one k means the same NPC in each. Dialog_Controller
    // derives k from the name, "Npc3" giving 2, so the children have to stand in the order of
    // their numbers.
    for (const Ref<Node>& npc : node().children()) {
        npcDialog.add(npc->find("dialog"));
        npcDialogSprite.add(npcDialog.last()->get<SpriteRenderer>());
        baseNpcDialogSprite.add(npcDialogSprite.last()->sprite);
        npcMark.add(npc->find("mark"));
        npcControllers.add(npc->get<NpcController>());
        npcAni.add(npc->child(0)->child(0)->get<Animator>());
        npcActive.add(false);
    }
    guidPoint = node().parent()->find("click_Ani");
    playerAni = hub().playerAni;
    const bool atMiReuk = node().parent()->parent()->name() == "MiReuk";
    // The order matters: Guid_CurrentPos takes a position in this list. The marker starts at 0,
    // and advanceMiReuk moves it to 1, 2 and then 4, which is "Door (1)".
    static const char* const miReukTargets[] = {"StoneTower (1)", "gmdang02 (1)", "Door",
                                                "WoodTower",      "Door (1)",     "StoneTower"};
    static const char* const hwangnyongTargets[] = {"TOWER", "HOUSE_D"};
    const Ref<Node> holder = node().parent()->find(atMiReuk ? "Temple" : "Hwangnyongsa_BG");
    guidPos.clear();
    if (atMiReuk) {
        for (const char* name : miReukTargets) guidPos.add(holder->find(name));
    } else {
        for (const char* name : hwangnyongTargets) guidPos.add(holder->find(name));
    }
}

// Puts bubbles, marks, pictures and flags back to their starting state at each enabling. The hub's
// guideNpcIndex is not touched, so progress through the NPCs is not reset here.
void NpcDialogController::onEnable() {
    if (vrMode_) {
        vrNpcMark->show();
        vrNpcDialog->hide();
        viewHint(true);
        currentCamera = node().parent()->find("Camera")->get<Camera>();
        vrNpcDialogSprite->sprite = vrBaseNpcDialogSprite;
    } else {
        guidPoint->show();
        Guid_CurrentPos(0);
        for (int k = 0; k < npcCount; ++k) {
            npcDialog[k]->hide();
            npcMark[k]->show();
            npcDialogSprite[k]->sprite = baseNpcDialogSprite[k];
            npcActive[k] = false;
        }
        // The NPCs between the guided ones only ever show their greeting.
        const List<int> silent = hub().selectName == "MiReuk" ? List<int>{1, 3, 5} : List<int>{1};
        for (int k : silent) {
            // A site with fewer NPCs passes over the places it lacks: with npcCount 4, k = 5 is
            // skipped.
            if (k >= npcCount) continue;
            npcDialog[k]->show();
            npcMark[k]->hide();
        }
        currentCamera = Camera::main();
    }
    // With no name set, a bubble pressed before a mark reaches Dialog_Controller but advances no
    // conversation.
    npcName.clear();
}

void NpcDialogController::update() {
    if (hub().ingRestore) return;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        if (touch.phase == TouchPhase::Began)
            pick(touch.position);
        else if (touch.isLifted())
            hub().rotate = true;
        // While a finger is down the mouse is not read, so one press cannot be picked twice in a
        // frame.
        return;
    }
    if (Input::mouseDown(0))
        pick(Input::mousePosition());
    else if (Input::mouseUp(0))
        hub().rotate = true;
}

// Follows a press on the UI layer, up to 1000 units away. A hit ends by turning hub().rotate off,
// and update turns it on again at release; a miss leaves the flag as it was.
void NpcDialogController::pick(Vec2 point) {
    if (!vrMode_) currentCamera = Camera::main();
    if (!currentCamera) return;
    const RayHit hit = Physics::raycast(currentCamera->screenRay(point), 1000, LayerMask::named("UI"));
    if (!hit) return;
    const String& name = hit.collider->node().name();
    logInfo(name);
    if (name == "mark") {
        const Ref<Node> npc = hit.collider->node().parent();
        npcName = npc->name();
        if (node().name() != "360Object" && node().parent()->name() == "realObject") {
            // In the walk, a mark answers only while onTriggerEnter has set this NPC's flag. The
            // bounds test covers a child that has no entry in npcActive.
            const int index = npc->siblingIndex();
            const bool active = index < int(npcActive.size()) && npcActive[index];
            logInfo(formatText("{0} {1}", index, active));
            if (active) Dialog_View_Open();
        } else {
            Dialog_View_Open();
        }
    } else if (name == "dialog") {
        Dialog_Controller(npcName);
    }
    hub().rotate = false;
}

bool NpcDialogController::miReuk() const { return hub().selectName == "MiReuk"; }

// An empty name keeps the picture already on the bubble, which may come from an earlier step;
// baseBubble is the call that brings back the starting one. playerSays treats an empty name the
// same way.
void NpcDialogController::showBubble(int k, StringView picture) {
    if (!picture.empty()) npcDialogSprite[k]->sprite = hub().sprite(picture);
    npcDialog[k]->show();
}

void NpcDialogController::baseBubble(int k) {
    npcDialogSprite[k]->sprite = baseNpcDialogSprite[k];
    npcDialog[k]->show();
}

void NpcDialogController::playerSays(StringView picture) {
    if (!picture.empty()) hub().playerDialogSprite->sprite = hub().sprite(picture);
    hub().playerDialog->show();
}

void NpcDialogController::playerQuiet() { hub().playerDialog->hide(); }

void NpcDialogController::npcSays(int k, int narration, StringView picture) {
    audio().Narration_Sound(narration);
    Npc_Ani_Talk(k);
    playerQuiet();
    showBubble(k, picture);
}

void NpcDialogController::pupilSays(int k, int narration, StringView picture) {
    audio().Narration_Sound(narration);
    Player_Ani_Talk();
    hideBubble(k);
    playerSays(picture);
}

// The joystick is looked up two parents above the animator's node. Without an animator neither the
// talk flag nor the animation is touched.
void NpcDialogController::Player_Ani_Talk() {
    if (const Ref<Node> walker = playerAni ? playerAni->node().parent()->parent() : Ref<Node>())
        if (const auto joystick = walker->get<JoystickController>()) joystick->talk = true;
    const String state = talkingState();
    playFromStart(playerAni, state);
    logInfo(state);
}

void NpcDialogController::Npc_Ani_Talk(int k) { playFromStart(npcAni[k], talkingState()); }

void NpcDialogController::Ani_Idle(int k) {
    playFromStart(playerAni, "Idle");
    playFromStart(npcAni[k], "Idle");
}

// Only x and z follow the target, so the marker keeps its own height: a target at (4, 7, 9) and a
// marker at height 1 give (4, 1, 9). An index outside the list, or a target that was not found,
// leaves it in place.
void NpcDialogController::Guid_CurrentPos(int i) {
    if (i < 0 || i >= int(guidPos.size()) || !guidPos[i]) return;
    const Vec3 target = guidPos[i]->position(), own = guidPoint->position();
    guidPoint->setPosition(Vec3(target.x, own.y, target.z));
}

// dialogEnd makes onTriggerEnter ignore the avatar from now on and keeps onTriggerExit from
// showing the mark again. Raising guideNpcIndex is what lets the next NPC in turn speak.
void NpcDialogController::EndDialog(int k) {
    if (k < int(npcDialog.size())) npcDialog[k]->hide();
    if (k < int(npcControllers.size())) npcControllers[k]->dialogEnd = true;
    npcName.clear();
    ++hub().guideNpcIndex;
}

// Opens the conversation of the NPC in npcName. At MiReuk, Npc3, Npc5 and Npc7 expect
// guideNpcIndex to be 1, 2 and 3; at a lower value they show a "check" picture instead of starting
// their talk.
void NpcDialogController::Dialog_View_Open() {
    audio().PlayOneShot(clickClip);
    audio().isClickStop = false;
    logInfo("마크클릭");
    const int guide = hub().guideNpcIndex;
    const bool atMiReuk = miReuk();
    if (npcName == "Npc") {
        vrNpcDialog->show();
        vrNpcMark->hide();
        viewHint(false);  // it asks for the mark, which has gone
        playFromStart(vrNpcAni, talkingState());
        audio().Narration_Sound(atMiReuk ? 14 : 23);
        // The guide's mark is already hidden above, so the search by name at the end is not
        // needed.
        return;
    }
    if (npcName == "Npc1") {
        // Here the avatar speaks first. Npc1's own bubble comes up at step 0 of advanceMiReuk.
        if (atMiReuk) {
            Player_Ani_Talk();
            audio().Narration_Sound(1);
            logInfo("애니 실행");
            playerSays({});
            playFromStart(hub().floorCountAni, "Show");
        } else {
            Npc_Ani_Talk(0);
            audio().Narration_Sound(26);
            showBubble(0);
        }
    } else if (npcName == "Npc3") {
        if (guide == 0) {
            logInfo("1번 부터 갔다와");
            showBubble(2, atMiReuk ? "btn-talk-d-9-check" : "btn-talk-h-check");
        } else if (guide == 1) {
            Npc_Ani_Talk(2);
            audio().Narration_Sound(atMiReuk ? 17 : 30);
            // Prepared for step 20 of advanceMiReuk, which shows the avatar's bubble without
            // naming a picture.
            if (atMiReuk) hub().playerDialogSprite->sprite = hub().sprite("btn-talk-me-4");
            baseBubble(2);
        }
    } else if (npcName == "Npc5") {
        if (guide == 0)
            showBubble(4, "btn-talk-d-9-check");
        else if (guide == 1)
            showBubble(4, "btn-talk-d-check");
        else if (guide == 2) {
            Player_Ani_Talk();
            audio().Narration_Sound(3);
            playerSays("btn-talk-me-6");
        }
    } else if (npcName == "Npc7") {
        static const char* const hints[] = {"btn-talk-d-9-check", "btn-talk-d-check", "btn-talk-m-check"};
        // The index is the number of conversations finished so far: after Npc1 alone, guide is 1
        // and hints[1] is shown. It must not be negative.
        if (guide < 3) {
            showBubble(6, hints[guide]);
        } else if (guide == 3) {
            Npc_Ani_Talk(6);
            audio().Narration_Sound(20);
            baseBubble(6);
            playFromStart(hub().floorCount2Ani, "Show");
        }
    } else {
        // An unknown or empty name leaves before the mark is hidden, so no mark disappears without
        // a conversation.
        return;
    }
    const Ref<Node> npc = node().find(npcName);
    if (npc) npc->find("mark")->hide();
}

// Plays one step for the named speaker. Sound stops and the click plays even when the name is then
// rejected; the line counter moves only once a speaker has been found.
void NpcDialogController::Dialog_Controller(String name) {
    audio().SoundStop();
    audio().PlayOneShot(clickClip);
    const bool atMiReuk = miReuk();
    Ref<NpcController> speaker;
    int k = -1;
    if (name == "Npc") {
        speaker = vrNpcController;
    } else {
        // The NPCs in between have a bubble but no steps, so pressing theirs ends here. The check
        // also ensures that a number follows "Npc" before stoi reads it.
        const bool listed = atMiReuk ? (name == "Npc1" || name == "Npc3" || name == "Npc5" || name == "Npc7")
                                     : (name == "Npc1" || name == "Npc3");
        if (!listed || vrMode_) return;
        k = std::stoi(std::string(name.substr(3))) - 1;
        if (k < 0 || k >= npcCount) return;
        speaker = npcControllers[k];
    }
    if (!speaker) return;
    const int line = speaker->currentDialog;
    // Read before the step runs, because EndDialog raises the hub's value during it.
    const int guide = hub().guideNpcIndex;
    if (k < 0) {
        playFromStart(vrNpcAni, "Idle");
        playFromStart(vrPlayerAni, "Idle");
        advanceGuide(line);
    } else {
        // Both figures go idle first; the step then restarts the talking animation for whoever
        // speaks, so the previous speaker does not go on gesturing.
        Ani_Idle(k);
        if (atMiReuk)
            advanceMiReuk(k, line, guide);
        else
            advanceHwangnyong(k, line, guide);
    }
    // Counts even a step that merely dismissed a hint. Walking out of the trigger sets the counter
    // back to 0, so the next meeting starts at the first step.
    ++speaker->currentDialog;
}

void NpcDialogController::restorePanel() {
    vrNpcController->currentDialog = 0;
    audio().isClickStop = true;
    node().parent()->find("UiCanvas")->child(0)->show();
    logInfo("복원하기 등장");
}

// The guide's talk in the 360 view, alternating between pupil and guide until the restore panel
// appears: at step 2 for MiReuk, at step 3 otherwise. Later steps do nothing.
void NpcDialogController::advanceGuide(int line) {
    const Ref<Node> pupil = node().parent()->find("Me/dialog");
    const Ref<SpriteRenderer> pupilSprite = pupil->get<SpriteRenderer>();
    // This view has its own pupil bubble, so these local helpers stand in for the members that
    // write to the hub's playerDialog and to the per-NPC lists.
    const auto pupilSays = [&](StringView picture) {
        if (!picture.empty()) pupilSprite->sprite = hub().sprite(picture);
        pupil->show();
    };
    const auto guideSays = [&](StringView picture) {
        vrNpcDialogSprite->sprite = hub().sprite(picture);
        vrNpcDialog->show();
    };
    if (miReuk()) {
        switch (line) {
            case 0:
                audio().Narration_Sound(0);
                playFromStart(vrPlayerAni, talkingState());
                vrNpcDialog->hide();
                pupilSays({});
                break;
            case 1:
                audio().Narration_Sound(15);
                playFromStart(vrNpcAni, talkingState());
                pupil->hide();
                guideSays("btn-talk-npc-1-2");
                break;
            case 2:
                vrNpcDialog->hide();
                restorePanel();
                break;
            default: break;
        }
        return;
    }
    switch (line) {
        case 0:
            audio().Narration_Sound(6);
            playFromStart(vrPlayerAni, talkingState());
            vrNpcDialog->hide();
            pupilSays("btn-talk-h-me-1-1");
            break;
        case 1:
            audio().Narration_Sound(24);
            playFromStart(vrNpcAni, talkingState());
            pupil->hide();
            guideSays("btn-talk-h-npc-1-2");
            break;
        case 2:
            audio().Narration_Sound(7);
            playFromStart(vrPlayerAni, talkingState());
            vrNpcDialog->hide();
            pupilSays("btn-talk-h-me-1-2");
            break;
        case 3:
            audio().Narration_Sound(25);
            pupil->hide();
            restorePanel();
            break;
        default: break;
    }
}

void NpcDialogController::advanceMiReuk(int k, int line, int guide) {
    Controller& lesson = hub();
    switch (k * 10 + line) {
        case 0:  // Npc1
            npcSays(0, 16, {});
            break;
        case 1:
            EndDialog(0);
            Guid_CurrentPos(1);
            break;
        case 20:  // Npc3
            // Hidden whatever the progress, so a hint shown at guide 0 is dismissed as well; the
            // avatar answers only when it is Npc3's turn.
            hideBubble(2);
            if (guide == 1) {
                audio().Narration_Sound(2);
                Player_Ani_Talk();
                playerSays({});
            }
            break;
        case 21: npcSays(2, 18, "btn-talk-npc-4-2"); break;
        case 22:
            lesson.actionButton(0)->show();
            EndDialog(2);
            Guid_CurrentPos(2);
            lesson.doorLight[1]->show();
            break;
        case 40:  // Npc5
            if (guide == 2) {
                audio().Narration_Sound(19);
                Npc_Ani_Talk(4);
                playerQuiet();
                baseBubble(4);
            } else if (guide < 2) {
                hideBubble(4);
            }
            break;
        case 41:
            EndDialog(4);
            // Position 3 of the target list is passed over.
            Guid_CurrentPos(4);
            lesson.doorLight[0]->show();
            break;
        case 60:  // Npc7
            // The popup interrupts the talk, but the counter still rises, so the next call goes on
            // at 61.
            if (guide == 3) {
                hideBubble(6);
                lesson.popUp->show();
                lesson.popUp->find("MiReuk2")->show();
                audio().isClickStop = true;
            } else if (guide < 3) {
                hideBubble(6);
            }
            break;
        case 61:
            logInfo("여긴가?");
            npcSays(6, 21, "btn-talk-npc-8-2");
            break;
        case 62: pupilSays(6, 5, "btn-talk-me-8-2"); break;
        case 63: npcSays(6, 22, "btn-talk-npc-8-3"); break;
        case 64:
            audio().Narration_Sound(12);
            EndDialog(6);
            lesson.popUp->show();
            lesson.popUp->find("MiReuk3")->show();
            guidPoint->hide();
            break;
        default: break;
    }
}

// Uses the same key as advanceMiReuk. No step here calls EndDialog, so these steps leave
// guideNpcIndex alone, although Npc3's first line needs it to be 1.
void NpcDialogController::advanceHwangnyong(int k, int line, int guide) {
    Controller& lesson = hub();
    switch (k * 10 + line) {
        case 0:  // Npc1
            pupilSays(0, 8, "btn-talk-h-me-2-1");
            break;
        case 1: npcSays(0, 27, "btn-talk-h-npc-2-2"); break;
        // The talk pauses here for a button; the next call resumes at 3.
        case 2:
            hideBubble(0);
            audio().isClickStop = true;
            lesson.canvas3dObject->child(0)->find("Btns/HwangnyongBtn1")->show();
            break;
        case 3: npcSays(0, 28, "btn-talk-h-npc-2-3"); break;
        case 4: pupilSays(0, 10, "btn-talk-h-me-2-3"); break;
        case 5: npcSays(0, 29, "btn-talk-h-npc-2-4"); break;
        case 6:
            hideBubble(0);
            lesson.popUp->show();
            lesson.popUp->find("Hwangnyong2")->show();
            break;
        case 20:  // Npc3
            if (guide == 1) {
                pupilSays(2, 11, "btn-talk-h-me-4");
            } else if (guide == 0) {
                hideBubble(2);
            }
            break;
        case 21: npcSays(2, 31, "btn-talk-h-npc-4-2"); break;
        case 22:
            hideBubble(2);
            lesson.canvas3dObject->child(0)->find("Btns/HwangnyongBtn2")->show();
            break;
        default: break;
    }
}

// The mark's starting picture is taken before onTriggerEnter can replace it; onEnable and
// onTriggerExit restore it.
void NpcController::wake() {
    npcDialogController = node().get<NpcDialogController>();
    if (const auto renderer = mark()) baseSprite = renderer->sprite;
}

Ref<SpriteRenderer> NpcController::mark() const {
    const Ref<Node> found = node().find("mark");
    return found ? found->get<SpriteRenderer>() : Ref<SpriteRenderer>();
}

void NpcController::onEnable() {
    dialogEnd = false;
    currentDialog = 0;
    if (const auto renderer = mark()) renderer->sprite = baseSprite;
}

// Meeting the avatar unlocks the mark and changes its picture. An NPC whose conversation has ended
// no longer reacts.
void NpcController::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "Player" || dialogEnd) return;
    logInfo("만남");
    Controller& lesson = hub();
    lesson.activeNpcName = node().name();
    lesson.npcNum = node().siblingIndex();
    if (node().parent()->name() == "Npc") {
        const auto group = node().parent()->get<NpcDialogController>();
        if (group && lesson.npcNum < int(group->npcActive.size())) group->npcActive[lesson.npcNum] = true;
    }
    if (const auto renderer = mark()) renderer->sprite = lesson.sprite("btn-talk-s-click");
}

void NpcController::onTriggerExit(Ref<Collider> other) {
    if (other->node().tag() != "Player") return;
    audio().SoundStop();
    audio().isClickStop = true;
    logInfo("헤어짐");
    Controller& lesson = hub();
    // npcNum still holds the place stored on entering, so the flag has to be cleared before npcNum
    // is zeroed below.
    if (node().parent()->name() == "Npc") {
        const auto group = node().parent()->get<NpcDialogController>();
        if (group && lesson.npcNum < int(group->npcActive.size())) group->npcActive[lesson.npcNum] = false;
    }
    // An unfinished conversation gets its mark back and, with currentDialog at 0, can be started
    // again from the beginning.
    if (!dialogEnd) node().find("mark")->show();
    node().find("dialog")->hide();
    lesson.playerDialog->hide();
    lesson.npcNum = 0;
    currentDialog = 0;
    if (const auto renderer = mark()) renderer->sprite = baseSprite;
}

// Hooks up the buttons of each page. The last child is the exit and not a page, so four children
// make pages 0 to 2; a page without "Btn" is skipped.
void PopUpController::wake() {
    for (int k = 0; k < pages(); ++k) {
        const Ref<Node> buttons = node().child(k)->find("Btn");
        if (!buttons) continue;
        for (const Ref<Node>& child : buttons->children())
            if (const Ref<Button> button = child->get<Button>())
                button->onClick.add({Owner(this), [this, button] { Next_Back_Btn(button); }});
    }
    if (const Ref<Node> exit = node().find("exit"))
        exit->get<Button>()->onClick.add({Owner(this), [this] { PopUp_Exit(); }});
}

// Reopening starts at the first page whatever was shown before. With only the exit present there
// are no pages and nothing is shown.
void PopUpController::onEnable() {
    index = 0;
    for (int k = 0; k < pages(); ++k) node().child(k)->hide();
    if (pages() > 0) node().child(0)->show();
}

void PopUpController::Next_Back_Btn(Ref<Button> button) {
    audio().PlayOneShot(clickClip);
    // Only the name "back" goes backwards; a button with another name goes forward.
    const int next = index + (button->node().name() == "back" ? -1 : 1);
    // A press past the first or the last page keeps the page that is shown.
    if (next < 0 || next >= pages()) return;
    node().child(index)->hide();
    index = next;
    node().child(index)->show();
}

}  // namespace vq::app::e152002122
