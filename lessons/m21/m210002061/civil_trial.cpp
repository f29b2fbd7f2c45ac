/*
 * Plays a trial as a chain of step objects that show one another by name. New_CivilCommon leads
 * through the opening panels, stores the chosen role in Civil_Scene and opens that role's first
 * step. From there a DialogStep takes its lines from a JSON course table, voices them press by
 * press, then shows the next step and hides itself. The same DialogStep serves the civil and the
 * criminal court, and criminal() decides whose scene, sounds and figures it uses. Callbacks for
 * the end of a clip are kept by the sound manager and not by the step, so they can outlast the
 * step that set them.
 */
#include "lessons/m21/m210002061/civil_trial.h"

#include "lessons/m21/m210002061/criminal_court.h"

namespace vq::app::m210002061 {

void Civil_SoundManager::play(const List<Shared<AudioClip>>& list, int n) {
    // Stopping comes before the range check, so a wrong number is logged and leaves silence
    // instead of the previous clip.
    if (audioSource->isPlaying()) audioSource->stop();
    if (n < 0 || n >= list.size()) {
        logError(formatText("No civil clip {0} in a list of {1}", n, list.size()));
        return;
    }
    audioSource->setClip(list[n]);
    audioSource->play();
}

// Forgets the waiting callback without calling it.
void Civil_SoundManager::InitAction() {
    action = {};
    logInfo("stop2");
}

// Searches the judge's, the prosecutor's and then the lawyer's steps; if a name occurs twice, the
// first one found wins. A name in none of the lists throws, so callers need no null test.
Ref<Node> Civil_Scene::step(StringView name) const {
    for (const List<Ref<Node>>* course : {&judgeSteps, &prosecutorSteps, &lawyerSteps}) {
        for (const Ref<Node>& each : *course) {
            if (each->name() == name) return each;
        }
    }
    throw Fault("No step object " + String(name));
}

void Civil_Scene::ClickMenu(bool flag) {
    // Until GoPlay sets tutorial_num to 1 the common menu is used. After that the role decides: 0
    // judge, 1 prosecutor, 2 lawyer, and for another number nothing happens.
    if (tutorial_num == 0) return common_Menu->setActive(flag);
    switch (roleNumber) {
        case 0: return judge_Menu->setActive(flag);
        case 1: return prosecutor_Menu->setActive(flag);
        case 2: return lawyer_Menu->setActive(flag);
        default: return;
    }
}

void Civil_Scene::ALLRESET() {
    const Ref<Civil_SoundManager> sound = Civil_SoundManager::Instace();
    sound->StopAudio();
    sound->InitAction();
    Common->hide();
    // Zeroed before the steps are hidden, because a DialogStep looks up its table row again in
    // onDisable and that row can depend on this number. The same holds for sceneIndex below.
    lw_SceneIndex = 0;
    hide(judge_Menu, prosecutor_Menu, lawyer_Menu, common_Menu);
    for (const Ref<Node>& each : lawyerSteps) each->hide();
    sceneIndex = 0;
    for (const Ref<Node>& each : prosecutorSteps) each->hide();
    position = 0;
    for (const Ref<Node>& each : judgeSteps) each->hide();
    const Ref<CourtAni> court = CourtAni::Instace();
    // Set after the steps are hidden, since a step can play figure states of its own as it goes.
    court->PlayAnimation(CourtType::Civil, "Clerk_man", "Sitting Idle (1)");
    court->PlayAnimation(CourtType::Civil, "Clerk_woman", "Sitting Idle (1)_2");
    // The criminal court is entered afresh too.
    if (const Ref<CrimialScene> criminal = CrimialScene::Instance()) criminal->AllReset();
}

// Puts the panels back to the first one at each showing, so a second entry starts over.
void New_CivilCommon::onEnable() {
    obj_00->show();
    hide(obj_01, obj_02, obj_03, tutorial);
    Civil_SoundManager::Instace()->CommonPlay(0);
}

void New_CivilCommon::Next_S01() {
    Civil_SoundManager::Instace()->CommonPlay(4);
    obj_00->hide();
    obj_01->show();
}

void New_CivilCommon::Next_S02(int role) {
    const Ref<Civil_SoundManager> sound = Civil_SoundManager::Instace();
    sound->StopAudio();
    sound->NewClipPlay(2);
    // The role is stored before its range is checked. One outside 0 to 2 gets no pictures here, no
    // clip in Next_S03 and no step in GoPlay.
    Civil_Scene::Instance()->roleNumber = role;
    hide(obj_00, obj_01);
    obj_02->show();
    if (role < 0 || role > 2) return;
    roleImg->setSprite(roleSprite[role]);
    roleDesImg->setSprite(roleDescrip_Sprite[role]);
}

void New_CivilCommon::Next_S03() {
    const Ref<Civil_SoundManager> sound = Civil_SoundManager::Instace();
    sound->StopAudio();
    obj_02->hide();
    obj_03->show();
    const int role = Civil_Scene::Instance()->roleNumber;
    // Clips 1 to 3 of the common list belong to the roles: the judge, role 0, gets clip 1 and the
    // lawyer, role 2, gets clip 3.
    if (role >= 0 && role <= 2) sound->CommonPlay(role + 1);
}

void New_CivilCommon::SetTutorial() {
    Civil_SoundManager::Instace()->StopAudio();
    obj_03->hide();
    tutorial->show();
}

void New_CivilCommon::GoPlay() {
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    civil->tutorial_num = 1;
    const Ref<CourtAni> court = CourtAni::Instace();
    // The figures are seated before the first step is shown, because that step may set states of
    // its own as it is enabled and these calls would overwrite them.
    court->PlayAnimationAll(CourtType::Civil, "Sitting Idle (1)");
    court->PlayAnimationAll(CourtType::Civil, "Sitting Idle (1)_2");
    const Ref<Teleport_Manager> teleport = civil->teleport;
    switch (civil->roleNumber) {
        case 2:
            tutorial->hide();
            civil->showStep("lw_01_Start");
            teleport->GoToCivil_Lawyer();
            break;
        case 1:
            tutorial->hide();
            civil->showStep("pr_01_Start");
            teleport->GoToCivil_Prosecutor();
            break;
        case 0:
            tutorial->hide();
            civil->showStep("j_01");
            teleport->GoToCivil_Judge();
            break;
        default: break;
    }
    node().hide();
}

void Civil_Tutorial::onEnable() {
    if (const Ref<SoundManager> sound = SoundManager::Instace()) sound->StopAudio();
    First_Tutorial->show();
    Second_Tutorial->hide();
}

void Civil_Tutorial::onDisable() { hide(First_Tutorial, Second_Tutorial); }

// Reads a course file once and keeps it for the rest of the run. The entry is made before the file
// is read, so a file that is missing, does not parse or does not fit is logged the first time and
// afterwards gives the same empty course without another attempt.
const Course& Course::named(const String& file) {
    static Map<String, Course> read;
    if (const Course* known = read.find(file)) return *known;
    Course& course = read.obtain(file);
    const String path = Paths::join(Storage::streamingDirectory(), file);
    const std::optional<String> text = Files::tryReadText(path);
    if (!text) {
        logError("The course table " + file + " is missing");
        return course;
    }
    const std::optional<Value> value = Json::tryParse(*text);
    if (!value) {
        logError("The course table " + file + " does not parse");
        return course;
    }
    try {
        course = fromValue<Course>(*value);
    } catch (const Fault& fault) {
        logError("The course table " + file + " does not fit: " + String(fault.what()));
        course = {};
    }
    return course;
}

// A line's own list goes before the course's default: an empty list with courseClips "judge" and
// clip 3 plays clip 3 of the judge's side. An unknown list name is logged and leaves the running
// clip alone.
void playCivilClip(const String& list, const String& courseClips, int clip) {
    const Ref<Civil_SoundManager> sound = Civil_SoundManager::Instace();
    const String& name = list.empty() ? courseClips : list;
    if (name == "new") return sound->NewClipPlay(clip);
    if (name == "common") return sound->CommonPlay(clip);
    if (name == "judge") return sound->JudgeSide_Play(clip);
    if (name == "prosecutor") return sound->ProsecutorSide_Play(clip);
    if (name == "lawyer") return sound->LawyerSide_Play(clip);
    logError("No civil clip list " + name);
}

void playStates(const List<String>& states, CourtType type) {
    const Ref<CourtAni> court = CourtAni::Instace();
    for (const String& each : states) {
        // Cuts at the first slash: "Judge3/Sitting Talking" gives the figure "Judge3" and the
        // state "Sitting Talking". An entry without a slash is skipped and the rest still play.
        const auto slash = each.find('/');
        if (slash == String::npos) {
            logError("A figure state without its figure: " + each);
            continue;
        }
        court->PlayAnimation(type, each.substr(0, slash), each.substr(slash + 1));
    }
}

// Starts no clip itself, so the caller has to play the judge's voice; the figure talks until that
// sound ends and then sits idle again.
void judgeSays(Component& owner, const Ref<Text>& role, const Ref<Text>& dialog, const String& text) {
    playStates({"Judge3/Sitting Talking"});
    Civil_SoundManager::Instace()->CheckAudioState({&owner, [] { playStates({"Judge3/Sitting Idle (1)"}); }});
    role->setText("재판장");
    dialog->setText(text);
}

void handOnStep(Component& from, StringView next) {
    Civil_Scene::Instance()->showStep(next);
    from.node().hide();
}

void applyDialogToggle(const Ref<Button>& button, const Ref<Node>& box) {
    applyDialogToggle(button, box, Civil_Scene::Instance()->bDialog);
}

// Button and box may each be absent. The two button pictures, 1 for shown and 0 for hidden, come
// from Civil_Scene for both courts, so that scene must exist in a criminal step too.
void applyDialogToggle(const Ref<Button>& button, const Ref<Node>& box, bool shown) {
    if (box) box->setActive(shown);
    if (button) button->node().get<Image>()->setSprite(Civil_Scene::Instance()->dialogSprites[shown ? 1 : 0]);
}

// Finds the step's row by stepName or, if that is empty, by the node's name. A row with "by" leads
// on to a variant: "pr_05" with by "sceneIndex" and a sceneIndex of 2 gives "pr_05#2". The lookup
// is made anew at each call, so a changed shared value can change the row while the step is open.
// A value name unknown to the court throws.
const CourseStep& DialogStep::table() const {
    const Course& book = Course::named(course);
    const String name = stepName.empty() ? node().name() : stepName;
    const CourseStep& entry = book.steps[name];
    if (entry.by.empty()) return entry;
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    int value = 0;
    if (criminal()) {
        const Ref<CrimialScene> court = CrimialScene::Instance();
        // True for an empty list as well. Marks of true, true, false give variant "#0", and "#1"
        // follows once the last one is set.
        const auto all = [](const List<bool>& marks) {
            for (const bool each : marks) {
                if (!each) return false;
            }
            return true;
        };
        if (entry.by == "choice_NUM")
            value = court->choice_NUM;
        else if (entry.by == "lw_Choice_NUM")
            value = court->lw_Choice_NUM;
        else if (entry.by == "allChosen")
            value = all(court->select_num) ? 1 : 0;
        else if (entry.by == "lwAllChosen")
            value = all(court->lw_Select_NUM) ? 1 : 0;
        else
            throw Fault("No shared value " + entry.by);
        return book.steps[name + "#" + toText(value)];
    }
    if (entry.by == "lw_SceneIndex")
        value = civil->lw_SceneIndex;
    else if (entry.by == "sceneIndex")
        value = civil->sceneIndex;
    else if (entry.by == "pr_result")
        value = civil->pr_result;
    else if (entry.by == "lw_Result")
        value = civil->lw_Result;
    else if (entry.by == "lw_selectChoice0")
        value = civil->lw_selectChoice[0];
    else if (entry.by == "lw_selectChoice1")
        value = civil->lw_selectChoice[1];
    else if (entry.by == "selectChoice0")
        value = civil->selectChoice[0];
    else if (entry.by == "selectChoice1")
        value = civil->selectChoice[1];
    else
        throw Fault("No shared value " + entry.by);
    return book.steps[name + "#" + toText(value)];
}

// Hands out either manager as a ClipEndWatcher, so stopping a clip and waiting for its end are
// written once for both courts.
ClipEndWatcher& DialogStep::sound() const {
    if (criminal()) return *Criminal_SoundManager::Instance();
    return *Civil_SoundManager::Instace();
}

void DialogStep::states(const List<String>& list) const {
    playStates(list, criminal() ? CourtType::Criminal : CourtType::Civil);
}

void DialogStep::clearCallback() const {
    if (criminal()) return Criminal_SoundManager::Instance()->InitAction();
    Civil_SoundManager::Instace()->InitAction();
}

// Returns the court's own flag by reference: what TurnDialogBox writes stays for the steps that
// follow, until a row marked first sets it to true.
bool& DialogStep::dialogShown() const {
    if (criminal()) return CrimialScene::Instance()->bDialog;
    return Civil_Scene::Instance()->bDialog;
}

void DialogStep::onEnable() {
    const Ref<Civil_Scene> civil = Civil_Scene::Instance();
    const CourseStep& entry = table();
    if (entry.first) {
        dialogShown() = true;
        dialogBtn->node().get<Image>()->setSprite(civil->dialogSprites[1]);
    } else {
        applyDialogToggle(dialogBtn, dialogBox, dialogShown());
    }
    // A row can clear one named group of shared answers, so that a course played again does not
    // start with the old ones. Other groups keep their values, and an unknown name is only logged.
    if (entry.resets == "decisions") {
        civil->responsible = List<bool>::filled(2);
        civil->respon_ratio = List<int>::filled(2);
    } else if (entry.resets == "lawyerAnswers") {
        civil->lw_SceneIndex = 0;
        civil->lw_Opinion = List<bool>::filled(2);
    } else if (entry.resets == "prosecutorOpinions") {
        civil->sceneIndex = 0;
        civil->opinion = List<bool>::filled(3);
    } else if (!entry.resets.empty()) {
        logError("No shared state " + entry.resets + " to reset");
    }
    // Drops a callback left by the step before, which would otherwise act during this one; a row
    // with keepsCallback lets it run on.
    if (!entry.keepsCallback) clearCallback();
    if (entry.stopsOnEnable) sound().audioSource->stop();
    // Hiding comes first, so a part named in both lists ends up shown.
    setShown(entry.startHidden, false);
    setShown(entry.startShown, true);
    if (tipImg) tipImg->hide();
    if (subImg) subImg->node().hide();
    dialogIndex = 0;
    if (entry.lines.empty()) return;
    say(entry.lines[0], Course::named(course).clips);
    dialogIndex = 1;
}

void DialogStep::onDisable() {
    if (tipImg) tipImg->hide();
    const CourseStep& entry = table();
    // The offPlay states are set at once, while the hidden ones wait for the end of the clip.
    states(entry.offPlay);
    if (entry.hidden.empty()) return;
    sound().CheckAudioState({this, [this, states = entry.hidden] { this->states(states); }});
}

void DialogStep::say(const CourseLine& line, const String& clips) {
    if (line.clear) clearCallback();
    if (line.stop) sound().audioSource->stop();
    // A delay holds back the voice alone; the text, pictures and figure states below change at
    // once.
    if (line.delay > 0) {
        run("AudioPlay", laterVoice(line, clips));
    } else {
        voice(line, clips);
    }
    states(line.play);
    setInset(line.inset);
    // Here hiding comes last, so a part named in both lists ends up hidden, the reverse of
    // onEnable.
    setShown(line.shows, true);
    setShown(line.hides, false);
    // This change runs without a name, so the press that stops "ChangeInsert_Img" does not name
    // it.
    if (line.insetLater > 0) run(laterInset(line.insetLater, line.insetThen));
    for (const String& each : line.later) {
        // An entry is a delay and an inset: "2.5 own 3" waits 2.5 seconds and then applies "own
        // 3".
        const auto space = each.find(' ');
        run("ChangeInsert_Img", laterInset(parseFloat(each.substr(0, space)), each.substr(space + 1)));
    }
    // A negative title keeps the heading as it is, just as an empty label keeps the speaker's
    // name.
    if (line.title >= 0 && sceneName_Img) {
        if (line.title < sceneName_Sprites.size())
            sceneName_Img->setSprite(sceneName_Sprites[line.title]);
        else
            logError(formatText("No scene title {0}", line.title));
    }
    if (!line.label.empty()) role->setText(line.label);
    // From 0 up the number picks a text from the criminal court's dialog manager; a negative one
    // means the line carries its own text.
    if (line.line >= 0) {
        CrimialScene::Instance()->Cr_dialogManager->SetDialog(Course::named(course).side, dialog, line.line);
    } else {
        dialog->setText(line.text);
    }
}

void DialogStep::setShown(const List<String>& paths, bool shown) const {
    for (const String& each : paths) {
        if (const Ref<Node> part = node().find(each))
            part->setActive(shown);
        else
            logError("No " + each + " in the step " + node().name());
    }
}

// One number picks both the clip and the dialog text, and a negative one means the row has none.
// dialogIndex is not touched, so the next press goes on where the step stood.
void DialogStep::Click_Judge_Btn() {
    const CourseStep& entry = table();
    if (entry.judge < 0) return logError("The step " + node().name() + " has no judge's line");
    const Course& book = Course::named(course);
    playCriminalClip("", book.clips, entry.judge);
    role->setText(entry.judgeLabel);
    CrimialScene::Instance()->Cr_dialogManager->SetDialog(book.side, dialog, entry.judge);
}

void DialogStep::voice(const CourseLine& line, const String& clips) {
    if (criminal()) {
        playCriminalClip(line.list, clips, line.clip);
    } else {
        playCivilClip(line.list, clips, line.clip);
    }
    // Moving on may be set for the whole row or for a single line, and goes before the line's end
    // states, which are then not played.
    if (table().clipEndNext || line.endNext) {
        sound().CheckAudioState({this, [this] {
                                     // The clip may end after the step has been hidden, and a
                                     // hidden step must not move the course on.
                                     if (node().activeInHierarchy()) Click_Next();
                                 }});
    } else if (!line.end.empty()) {
        sound().CheckAudioState({this, [this, states = line.end] { this->states(states); }});
    }
    // Keeps nothing: only the rows above move on by a clip's end.
    logInfo("SetCallback!!!!!!");
}

// The line and the list name are taken by value, so they stay valid through the wait.
Routine DialogStep::laterVoice(CourseLine line, String clips) {
    co_await seconds(line.delay);
    voice(line, clips);
}

Routine DialogStep::laterInset(float delay, String inset) {
    co_await seconds(delay);
    setInset(inset);
}

// Reads a small command: "play Figure/State", "hide", "show", or a kind and a number. "own 0"
// shows the step's first picture and, in the civil court, "evi 2" shows eviSprites[2]. The
// criminal court takes every kind but "own" from its one list.
void DialogStep::setInset(const String& inset) {
    // Stands before the test for subImg because a figure state needs no picture.
    if (inset.starts_with("play ")) return states({inset.substr(5)});
    if (inset.empty() || !subImg) return;
    if (inset == "hide") return subImg->node().hide();
    if (inset == "show") return subImg->node().show();
    const auto space = inset.find(' ');
    const String kind = inset.substr(0, space);
    const int index = parseInt(inset.substr(space + 1));
    const List<Shared<Texture>>& list = kind == "own"   ? pictures
                                        : criminal()    ? CrimialScene::Instance()->Criminal_Insert_Sprites
                                        : kind == "evi" ? Civil_Scene::Instance()->eviSprites
                                                        : Civil_Scene::Instance()->insertImg;
    if (index < 0 || index >= list.size()) return logError(formatText("No picture {0} for {1}", index, inset));
    subImg->setSprite(list[index]);
    // The kind "sprite" changes the picture but leaves it hidden or shown as it was.
    if (kind != "sprite") subImg->node().show();
}

void DialogStep::Click_Next() {
    const CourseStep& entry = table();
    // Without this a voice still waiting for its delay would start over the line that this press
    // brings up. Rows with keepsLater let their delayed pictures come all the same.
    if (criminal()) {
        stopRoutine("AudioPlay");
        if (!entry.keepsLater) stopRoutine("ChangeInsert_Img");
    }
    if (entry.pressClears) clearCallback();
    if (entry.pressStops) sound().audioSource->stop();
    // With three lines, onEnable has said the first, two presses say the others and the third
    // press leaves.
    if (dialogIndex >= 0 && dialogIndex < entry.lines.size()) {
        const int index = dialogIndex;
        say(entry.lines[index], Course::named(course).clips);
        ++dialogIndex;
        return;
    }
    leave();
}

void DialogStep::leave() {
    const CourseLeave& how = table().leave;
    if (how.stop) sound().audioSource->stop();
    states(how.play);
    if (how.hideInset && subImg) subImg->node().hide();
    // A step with nowhere to go stays.
    if (how.next.empty()) return;
    // The next step is shown before this one is hidden, so this step's onDisable, with its offPlay
    // states and its wait for the clip's end, comes after the next step's onEnable.
    if (criminal()) {
        CrimialScene::Instance()->showStep(how.next);
    } else {
        Civil_Scene::Instance()->showStep(how.next);
    }
    node().hide();
}

void DialogStep::TurnDialogBox() {
    bool& shown = dialogShown();
    shown = !shown;
    applyDialogToggle(dialogBtn, dialogBox, shown);
}

void DialogStep::Click_Tip(bool type) {
    if (tipImg) tipImg->setActive(type);
}

}  // namespace vq::app::m210002061
