/*
 * Runs an activity in which the pupil answers four yes-or-no questions about a creature, files it
 * in one of five table columns and earns a medal that depends on the try. A tap leads to the
 * close-up and the questions, whose answers come back to the manager as events and are stored in
 * the creature. Filing records the try, lets the creature fly off and opens the table when the
 * flight ends; only then is the medal counted. A wrongly filed creature can be taken out of the
 * table and answered again. The manager's start() connects these events, so it has to run before
 * the first tap.
 */
#include "lessons/m21/m210001010/virtual.h"

#include "lessons/m21/m210001010/widgets.h"

namespace vq::app::m210001010 {

namespace {

constexpr int CreatureCount = 12;
// Which microscope view a creature uses, by creature index: 5, 6 and 7 share view 2. The list
// needs a value for each creature, as C++ would fill a missing one with 0 and so with view 0.
constexpr int Groups[CreatureCount] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};

// Answers are 0 for yes and 1 for no. An open question, -1, therefore reads as no.
bool yes(int answer) { return answer == 0; }

// Switches the holder around a node, for instance a button with its highlight, and leaves the
// node's own state alone. A node without a parent is passed over.
void showParent(const Ref<Node>& node, bool active) {
    if (node && node->parent()) node->parent()->setActive(active);
}

}  // namespace

// Creature -----------------------------------------------------------------------------------------------------------

void VirtualCreature_m210001010::InitQuizSelect() {
    // -1 marks an open question. The record of earlier tries is not touched here;
    // ResetQuizRecord() is called separately for that.
    selects = {-1, -1, -1, -1};
    saved = false;
}

void VirtualCreature_m210001010::SetSelect(int question, int answer) {
    // A question out of range is ignored, but the answer itself is stored unchecked.
    if (selects.hasIndex(question)) selects[question] = answer;
}

int VirtualCreature_m210001010::GetSelect(int question) const {
    // -1 stands both for an open question and for one that does not exist.
    return selects.hasIndex(question) ? selects[question] : -1;
}

bool VirtualCreature_m210001010::Selected() const { return SelectCount() == QuestionCount; }

int VirtualCreature_m210001010::SelectCount() const {
    int count = 0;
    for (int answer : selects) count += answer >= 0 ? 1 : 0;
    return count;
}

// Walks the questions as a decision tree: nuclear membrane, many cells, photosynthesis, mobility.
// Yes, yes, no, no ends in column 2. Once a branch ends, later answers have no say. With open
// questions the result means little, as they count as no, so callers check Selected() first or
// show filed creatures.
int VirtualCreature_m210001010::GetSelectTableIndex() const {
    if (!yes(selects[0])) return 4;
    if (!yes(selects[1])) return 3;
    if (yes(selects[2])) return 0;
    return yes(selects[3]) ? 1 : 2;
}

// The five columns exclude one another and cover all combinations of the four properties, so each
// creature has exactly one right column. A column outside 0 to 4 counts as right.
bool VirtualCreature_m210001010::IsCorrectTableIndex(int column) const {
    switch (column) {
        case 0: return HaveNuclearMembrane && IsMulticellular && Photosynthesis;
        case 1: return HaveNuclearMembrane && IsMulticellular && !Photosynthesis && HaveMobility;
        case 2: return HaveNuclearMembrane && IsMulticellular && !Photosynthesis && !HaveMobility;
        case 3: return HaveNuclearMembrane && !IsMulticellular;
        case 4: return !HaveNuclearMembrane;
        default: return true;
    }
}

// Judges the column and not the single answers: a creature without a nuclear membrane is right as
// soon as the first answer is no, whatever the other three say.
bool VirtualCreature_m210001010::IsCorrect() const { return Selected() && IsCorrectTableIndex(GetSelectTableIndex()); }

void VirtualCreature_m210001010::SetQuizRecord() {
    // The result goes into the first slot still at -1, so at most three tries are recorded and a
    // further one changes nothing.
    const int result = IsCorrect() ? 1 : 0;
    if (quiz_record.x == -1)
        quiz_record.x = result;
    else if (quiz_record.y == -1)
        quiz_record.y = result;
    else if (quiz_record.z == -1)
        quiz_record.z = result;
    // The earliest right try decides the medal. Wrong and then right gives x = 0 and y = 1, hence
    // medal 1. Without a right try `Medal` keeps its value.
    if (quiz_record.x > 0)
        Medal = 0;
    else if (quiz_record.y >= 1)
        Medal = 1;
    else if (quiz_record.z >= 1)
        Medal = 2;
}

void VirtualCreature_m210001010::OnClick() { OnClickEvent(Index); }

// Questions ----------------------------------------------------------------------------------------------------------

void QuizPopup_m210001010::Show(int creature, const VirtualCreature_m210001010& shown) {
    // Kept so that a later press can be reported for the right creature.
    index = creature;
    for (int question = 0; question < QuestionCount; ++question) {
        // With an open question, -1, neither of the two buttons lights up.
        showIfSet(PressButtonsY, question, shown.GetSelect(question) == 0);
        showIfSet(PressButtonsN, question, shown.GetSelect(question) == 1);
    }
    node().show();
}

void QuizPopup_m210001010::Close() {
    // An answer reported after this carries -1, which the manager's QuizSelect() ignores.
    index = -1;
    node().hide();
}

void QuizPopup_m210001010::ClickButton(int button) {
    // Buttons are numbered in pairs, twice the question plus the answer: button 5 is question 2
    // answered with no. Anything below 1 is taken as button 0.
    const int question = button >= 1 ? button / 2 : 0;
    const int answer = button >= 1 ? button % 2 : 0;
    showIfSet(PressButtonsY, question, answer == 0);
    showIfSet(PressButtonsN, question, answer == 1);
    SetSelect(question, answer);
}

// The popup stores no answers itself; the event takes them to the manager, which writes them into
// the creature.
void QuizPopup_m210001010::SetSelect(int question, int answer) { SelectAction(index, question, answer); }

// Table --------------------------------------------------------------------------------------------------------------

void TableIcon_m210001010::Init(int column, Ref<VirtualCreature_m210001010> creature, Shared<Texture> picture) {
    table_index = column;
    vcreature = creature;
    if (Icon) {
        Icon->setSprite(std::move(picture));
        // Has to follow the sprite, as the native size is that of the picture.
        Icon->useNativeSize();
    }
    // Only a wrongly filed creature can be taken out again.
    if (Collider2D) Collider2D->setEnabled(!creature->IsCorrect());
}

void TableIcon_m210001010::ShowResult() {
    // Stops a run left from an earlier press, so that the animation below starts from its
    // beginning again.
    if (CorrectTween) CorrectTween->setEnabled(false);
    const bool ok = vcreature->IsCorrectTableIndex(table_index);
    if (CorrectTween) CorrectTween->node().setActive(ok);
    setActiveIfSet(WrongImg, !ok);
    if (ok && CorrectTween) {
        CorrectTween->resetToBeginning();
        CorrectTween->setEnabled(true);
        CorrectTween->playForward();
    }
}

void TableIcon_m210001010::OnClick() {
    // Backs up the collider switched off in Init(): a rightly filed creature stays in the table.
    if (!vcreature || vcreature->IsCorrect()) return;
    OnClickEvent(vcreature->Index);
}

void TablePopup_m210001010::Show(const List<Ref<VirtualCreature_m210001010>>& creatures) {
    // Forgets the icons but leaves their copies in the grids; Close() is what removes those, so it
    // belongs between two calls of Show().
    icons.clear();
    for (int position = 0; position < creatures.size(); ++position) {
        const Ref<VirtualCreature_m210001010>& creature = creatures[position];
        // A creature still standing in the overview is not shown in the table, even if it is
        // marked as saved.
        if (!creature || !creature->IsSaved() || creature->node().active()) continue;
        const int column = creature->GetSelectTableIndex();
        if (!Grids.hasIndex(column) || !Grids[column]) continue;
        const Ref<Node> copy = IconPrefab->clone(Grids[column]->node());
        copy->setName(formatText("icon_{0}", position));
        const Ref<TableIcon_m210001010> icon = copy->get<TableIcon_m210001010>();
        // A copy without the icon component is removed at once, or it would take up a cell and be
        // counted for the layout.
        if (!icon) {
            copy->destroy();
            continue;
        }
        icon->Init(column, creature,
                   IconTextures.hasIndex(creature->Index) ? IconTextures[creature->Index] : Shared<Texture>());
        icon->OnClickEvent.add({this, &TablePopup_m210001010::ClickIcon});
        copy->show();
        icons.add(icon);
    }
    node().show();
    // Laid out only now that all icons are in, because cell size and scale depend on how many a
    // column holds.
    for (int column = 0; column < Grids.size(); ++column) {
        if (!Grids[column]) continue;
        LayOut(*Grids[column], column, Grids[column]->node().childCount());
        Grids[column]->rebuild();
    }
}

// The fuller a column, the smaller its icons or the more of them in a line. Five creatures in
// column 0 pass the first limit and get three per line in cells of 290 by 240 at half scale, so a
// cell takes up 145 by 120 in the parent's units.
void TablePopup_m210001010::LayOut(GridLayout& grid, int column, int count) {
    switch (column) {
        case 0:
            if (count <= 3) return SetGrid(grid, 340, 340, 2, 0.5f);
            if (count <= 8) return SetGrid(grid, 290, 240, 3, 0.5f);
            return SetGrid(grid, 300, 210, 3, 0.42f);
        case 1:
        case 2:
            if (count <= 4) return SetGrid(grid, 294, 240, 2, 0.5f);
            if (count <= 8) return SetGrid(grid, 300, 210, 2, 0.35f);
            return SetGrid(grid, 300, 220, 3, 0.32f);
        case 3:
            if (count <= 6) return SetGrid(grid, 340, 300, 3, 0.5f);
            return SetGrid(grid, 340, 210, 3, 0.5f);
        case 4:
            if (count <= 8) return SetGrid(grid, 350, 300, 0, 0.5f);
            return SetGrid(grid, 310, 300, 0, 0.42f);
        default: return;
    }
}

void TablePopup_m210001010::SetGrid(GridLayout& grid, float width, float height, int perLine, float scale) {
    grid.setColumns(perLine);
    grid.setCellSize(Vec2(width, height));
    // The scale sits on the whole grid, so the icons, which keep their native size, shrink
    // together with the cells.
    grid.node().setLocalScale(Vec3::one * scale);
}

void TablePopup_m210001010::ShowResult() {
    for (const Ref<TableIcon_m210001010>& icon : icons) {
        if (icon) icon->ShowResult();
    }
}

void TablePopup_m210001010::ClickCloseButton() {
    // Comes before Close() because the manager may return to the overview here and set
    // `zoom_state` to -1; its handler for the closing then leaves the swipe alone. Code that calls
    // Close() directly skips this return.
    PrevClickClose();
    Close();
}

void TablePopup_m210001010::Close() {
    node().hide();
    for (const Ref<GridLayout>& grid : Grids) {
        if (!grid) continue;
        for (const Ref<Node>& child : grid->node().children()) {
            // Taken out of the grid before it is destroyed, so that the rebuild below and the next
            // count of children no longer include it.
            child->setParent({});
            child->destroy();
        }
        grid->rebuild();
    }
    icons.clear();
    // Sent last, when the grids are already empty; the manager then brings back what the table had
    // replaced.
    CloseEvent();
}

// Flight -------------------------------------------------------------------------------------------------------------

void Catch_m210001010::GoStart(int creature) {
    // Back to the start, as the last flight left the node near `CatchPos`.
    node().setLocalPosition(Vec3());
    showOnly(VCreatures, creature);
    node().show();
    wait = false;
    passed_time = 0;
}

void Catch_m210001010::update() {
    if (wait) return;
    // The flight ends by time and not by arrival, so it always finishes, wherever the node has got
    // to.
    if (passed_time >= MoveTime) return Stop();
    passed_time += Time::delta();
    // Covers a share of the remaining distance, so the flight slows down towards its end: a frame
    // of 0.05 s covers a fifth. The cap at 1 keeps a long frame from shooting past the goal.
    node().setPosition(lerp(node().position(), CatchPos->position(), std::min(1.0f, Time::delta() * 4)));
}

void Catch_m210001010::Stop() {
    // Set before the event, so that update() does not finish the same flight twice.
    wait = true;
    FinishCatchEvent();
    node().hide();
}

// Manager ------------------------------------------------------------------------------------------------------------

void Manager3_m210001010::start() {
    for (int index = 0; index < vc_cnt && index < VirtualCreatures.size(); ++index) {
        if (!VirtualCreatures[index]) continue;
        VirtualCreatures[index]->Init();
        // The event carries the creature's `Index`, which the handlers look up in
        // `VirtualCreatures`; number and place in the list have to agree.
        VirtualCreatures[index]->OnClickEvent.add({this, &Manager3_m210001010::VirtualCreatureClick});
    }
    QuizPopup->SelectAction.add({this, &Manager3_m210001010::QuizSelect});
    TablePopup->ClickIconEvent.add({this, &Manager3_m210001010::ShowVirtualCreaturePopup});
    TablePopup->PrevClickClose.add({this, &Manager3_m210001010::PrevCloseTablePopup});
    TablePopup->CloseEvent.add({this, &Manager3_m210001010::CloseTablePopup});
    CatchVCreature->FinishCatchEvent.add({this, &Manager3_m210001010::FinishCatchAni});
    if (RRTGuide) RRTGuide->SetFixLook();
}

Ref<VirtualCreature_m210001010> Manager3_m210001010::creature(int index) const {
    // Gives an empty reference for a bad index, so callers can pass `select_vc` even when it is -1
    // and test the result.
    return VirtualCreatures.hasIndex(index) ? VirtualCreatures[index] : Ref<VirtualCreature_m210001010>();
}

void Manager3_m210001010::play(const Ref<AudioSource>& source, Shared<AudioClip> clip) {
    if (!source) return;
    source->stop();
    source->playClip(std::move(clip));
}

void Manager3_m210001010::StopLoopSound(Shared<AudioClip> clip) {
    // An empty clip stops whatever is playing. A given one stops the source only if that clip is
    // on it, so another loop goes on.
    if (LoopAudio && (!clip || LoopAudio->clip() == clip)) LoopAudio->stop();
}

void Manager3_m210001010::StopSound(Shared<AudioClip> clip) {
    if (Audio && (!clip || Audio->clip() == clip)) Audio->stop();
}

// One swipe manager serves both the close-up and the popup over the table, so each view has to
// claim it for its own model when it comes up.
void Manager3_m210001010::pointSwipeAt(const Ref<C_RotateModel>& model) {
    if (model) model->InitValue();
    SwipeManager->SetRotateModel(model);
    SwipeManager->node().show();
}

void Manager3_m210001010::setLostPose(Vec3 position, Vec3 rotation) {
    if (!MarkerFree) return;
    MarkerFree->LostPosition = position;
    MarkerFree->LostRotation = rotation;
}

bool Manager3_m210001010::allSaved() const {
    for (int index = 0; index < vc_cnt; ++index) {
        const Ref<VirtualCreature_m210001010> each = creature(index);
        // A missing creature counts as not filed, so a gap in the list keeps the activity from
        // being complete.
        if (!each || !each->IsSaved()) return false;
    }
    return true;
}

int Manager3_m210001010::GetStepIndex() const {
    // -1 without a chosen creature; the views compare their index with it and so none is shown.
    return select_vc >= 0 && select_vc < CreatureCount ? Groups[select_vc] : -1;
}

void Manager3_m210001010::StartContent() {
    select_vc = -1;
    QuizPopup->Close();
    setActiveIfSet(ShowTableButton, true);
    setActiveIfSet(ShowTableCompleteButton, false);
    setActiveIfSet(GuidePopup, true);
    setActiveIfSet(CompletePopup, false);
    // Reaches two levels up: the parent of the label's parent is what gets switched on.
    if (!TopMedalCounts.empty() && TopMedalCounts[0]) showParent(TopMedalCounts[0]->node().parent(), true);
    HideBlock();
    PlayNarration(Narration_1);
}

void Manager3_m210001010::VirtualCreatureClick(int index) {
    PlaySound(TouchSound);
    SelectVirtualCreature(index);
}

// Reached by a tap in the overview and by taking a creature back out of the table. It puts the
// close-up into its first state, with the plain model and both tools off.
void Manager3_m210001010::SelectVirtualCreature(int index) {
    select_vc = index;
    setActiveIfSet(AllGroup, false);
    setActiveIfSet(CompletePopup, false);
    pointSwipeAt(Rotate);
    show(ButtonGroup);
    showParent(MicroscopeOver, true);
    showParent(SunOver, true);
    setActiveIfSet(PrevButton, true);
    if (QuizEmojiTween) QuizEmojiTween->setEnabled(false);
    const Ref<VirtualCreature_m210001010> shown = creature(index);
    if (shown) QuizPopup->Show(index, *shown);
    setPicture(QuizEmojiText, QuizEmojiTextTextures, 0);
    if (QuizEmojiText) QuizEmojiText->useNativeSize();
    setPicture(QuizEmojiIcon, QuizEmojiIconTextures, 0);
    for (int each = 0; each < vc_cnt && each < SelectVirtualCreatures.size(); ++each) {
        if (SelectVirtualCreatures[each]) SelectVirtualCreatures[each]->setActive(each == index);
    }
    // A creature whose questions are all answered can go to the table at once.
    setActiveIfSet(ShowTableCompleteButton, shown && shown->Selected());
    setActiveIfSet(SelectHandGuide, true);
    // Set directly, without SetZoomState(), since the loop above has already shown the model.
    microscope_on = false;
    sun_on = false;
    zoom_state = 0;
}

void Manager3_m210001010::QuizSelect(int index, int question, int answer) {
    const Ref<VirtualCreature_m210001010> answered = creature(index);
    // The popup reports -1 once it is closed, and such an answer must not reach a creature.
    if (index < 0 || index >= vc_cnt || !answered) return;
    PlaySound(QuizSelectSound);
    answered->SetSelect(question, answer);
    if (answered->Selected()) {
        setActiveIfSet(ShowTableCompleteButton, true);
        if (ShowTableBlink) ShowTableBlink->Resume();
    }
    // The pictures follow the number of answered questions: the third new answer brings picture 3.
    // Changing an earlier answer leaves the count, and so the picture, as it was.
    const int count = answered->SelectCount();
    if (count < QuizEmojiTextTextures.size()) {
        setPicture(QuizEmojiText, QuizEmojiTextTextures, count);
        if (QuizEmojiText) QuizEmojiText->useNativeSize();
    }
    if (count < QuizEmojiIconTextures.size()) {
        setPicture(QuizEmojiIcon, QuizEmojiIconTextures, count);
        if (QuizEmojiTween) {
            QuizEmojiTween->setEnabled(true);
            QuizEmojiTween->resetToBeginning();
            QuizEmojiTween->playForward();
        }
        PlaySound2(QuizSelectEffectSound);
    }
}

// Brings the screen in line with `zoom_state`: 0 is the model, 1 and 2 are the two microscope
// views, and any other value, such as the -1 of ClickPrevButton(), shows nothing. Callers set the
// state first.
void Manager3_m210001010::SetZoomState() {
    const int group = GetStepIndex();
    // Hidden for all states; only the plain model, state 0, brings it back to be turned.
    SwipeManager->node().hide();
    // Shows at most one view of each of the two sets; -1 matches no index and hides the whole set.
    const auto views = [&](const Nodes& first, const Nodes& second, int firstShown, int secondShown) {
        for (int index = 0; index < vc_cnt; ++index) {
            if (index < Step1s.size()) showIfSet(first, index, index == firstShown);
            if (index < Step2s.size()) showIfSet(second, index, index == secondShown);
        }
    };
    const auto models = [&](int shown) {
        for (int index = 0; index < vc_cnt && index < SelectVirtualCreatures.size(); ++index) {
            if (SelectVirtualCreatures[index]) SelectVirtualCreatures[index]->setActive(index == shown);
        }
    };
    const Ref<VirtualCreature_m210001010> chosenOne = creature(select_vc);
    switch (zoom_state) {
        case 0:
            models(select_vc);
            views(Step1Microscopes, Step2Microscopes, -1, -1);
            ZoomGroup->node().hide();
            SwipeManager->node().show();
            setLostPose(LostPositionNor, LostRotationNor);
            logInfo("0");
            break;
        case 1:
            models(-1);
            views(Step1Microscopes, Step2Microscopes, group, -1);
            // Only a many-celled creature has a second view to go to; for the others the first one
            // is the end.
            setActiveIfSet(ZoomInButton, chosenOne && chosenOne->IsMulticellular);
            setActiveIfSet(ZoomOutButton, false);
            ZoomGroup->rebuild();
            ZoomGroup->node().show();
            setLostPose(LostPositionMicro, LostRotationMicro);
            break;
        case 2:
            models(-1);
            views(Step1Microscopes, Step2Microscopes, -1, group);
            setActiveIfSet(ZoomInButton, false);
            setActiveIfSet(ZoomOutButton, true);
            ZoomGroup->rebuild();
            ZoomGroup->node().show();
            setLostPose(LostPositionMicro, LostRotationMicro);
            logInfo("2");
            break;
        default:
            models(-1);
            views(Step1Microscopes, Step2Microscopes, -1, -1);
            ZoomGroup->node().hide();
            setLostPose(LostPositionNor, LostRotationNor);
            break;
    }
}

void Manager3_m210001010::ClickMicroscopeButton() {
    microscope_on = !microscope_on;
    zoom_state = microscope_on ? 1 : 0;
    SetZoomState();
    setActiveIfSet(MicroscopeOver, microscope_on);
    setActiveIfSet(MicroscopeGroup, microscope_on);
    // The sun button goes away while the microscope is on, and ClickSunButton() does the reverse,
    // so the two tools are not on together.
    showParent(SunOver, !microscope_on);
    setActiveIfSet(SelectHandGuide, false);
}

void Manager3_m210001010::ClickZoomInButton() {
    // Zooming in is possible from the first view alone, and only with a creature chosen.
    if (zoom_state != 1 || select_vc < 0) return;
    zoom_state = 2;
    SetZoomState();
}

void Manager3_m210001010::ClickZoomOutButton() {
    if (zoom_state != 2) return;
    zoom_state = 1;
    SetZoomState();
}

void Manager3_m210001010::ClickSunButton() {
    sun_on = !sun_on;
    setActiveIfSet(SunLight, sun_on);
    SetPhotosynthesisAni(sun_on);
    setActiveIfSet(SunOver, sun_on);
    showParent(MicroscopeOver, !sun_on);
    // Light and animation follow the button for any creature, but the sound plays only for one
    // that does photosynthesis.
    if (!sun_on) return StopLoopSound(SunSound);
    const Ref<VirtualCreature_m210001010> shown = creature(select_vc);
    if (shown && shown->Photosynthesis) PlayLoopSound(SunSound);
}

void Manager3_m210001010::SetPhotosynthesisAni(bool on) {
    // Triggers the models 5 to 7 together, whichever is chosen. Those not chosen are inactive,
    // which is why the search includes inactive nodes.
    for (int index = 5; index <= 7 && index < SelectVirtualCreatures.size(); ++index) {
        if (!SelectVirtualCreatures[index]) continue;
        if (const Ref<Animator> animator = SelectVirtualCreatures[index]->getInChildren<Animator>(Inactive::Include)) {
            animator->setTrigger(on ? "Photosynthesis" : "Idle");
        }
    }
}

void Manager3_m210001010::ClickCompleteShowTableButton() {
    // Remembered until the flight has ended, so that FinishCatchAni() knows this opening may bring
    // a medal. The try is recorded before the table opens, since the medal is read from it.
    wait_counting_medal = true;
    if (const Ref<VirtualCreature_m210001010> filed = creature(select_vc)) filed->SetQuizRecord();
    OpenTable(true);
}

// With `save`, a fully answered creature is filed and flies off first, and the table waits for the
// end of the flight. In all other cases the table opens at once.
void Manager3_m210001010::OpenTable(bool save) {
    HideBlock();
    if (ShowTableBlink) ShowTableBlink->Stop();
    setActiveIfSet(SelectHandGuide, false);
    setActiveIfSet(CompletePopup, false);
    setActiveIfSet(TopGuideUI, false);
    const Ref<VirtualCreature_m210001010> shown = creature(select_vc);
    if (chosen() && shown && shown->Selected()) {
        // Holds off input during the flight; FinishCatchAni() lifts the block again.
        ShowBlock();
        // Switched off through their own buttons' handlers, so that views, light, animation and
        // sound go back together with the flags.
        if (microscope_on) ClickMicroscopeButton();
        if (sun_on) ClickSunButton();
        setActiveIfSet(SelectRotateGroup, false);
        setActiveIfSet(MicroscopeGroup, false);
        showParent(SwipeManager ? Ref<Node>(&SwipeManager->node()) : Ref<Node>(), false);
        if (save) {
            // An unfiled creature stays in the overview, or it could never be filed.
            shown->node().hide();
            CatchVCreature->GoStart(select_vc);
            PlaySound(CatchSound);
            // Hidden and saved are the two conditions for a place in the table, and both hold
            // before the flight ends and TablePopup->Show() looks at them.
            shown->Save(true);
            return;
        }
    }
    FinishCatchAni();
}

void Manager3_m210001010::FinishCatchAni() {
    // Undoes what OpenTable() hid for the flight; without a flight these lines change nothing that
    // it had hidden.
    setActiveIfSet(SelectRotateGroup, true);
    showParent(SwipeManager ? Ref<Node>(&SwipeManager->node()) : Ref<Node>(), true);
    const Ref<VirtualCreature_m210001010> shown = creature(select_vc);
    setActiveIfSet(ShowTableCompleteButton, shown && shown->Selected());
    TablePopup->Show(VirtualCreatures);
    setAllActive(GoTableHides, false);
    setActiveIfSet(TableResultButton, true);
    HideBlock();
    // A medal is shown only after filing through the button. Opening the table just to look at it
    // goes straight to the check for the end of the activity.
    if (wait_counting_medal && shown && shown->Medal >= 0 && shown->Medal <= 2)
        run(ShowMedalEffect(shown->Medal));
    else
        FinishMedalEffect();
    // Cleared so that the next look at the table does not count the same medal again.
    wait_counting_medal = false;
}

Routine Manager3_m210001010::ShowMedalEffect(int medal) {
    // The medal is counted before anything else is touched: a table closed under it would leave it over the questions.
    ShowBlock();
    co_await nextFrame();
    setPicture(PopupMedalIcon, MedalTextures, medal);
    if (PopupMedalIcon) showParent(Ref<Node>(&PopupMedalIcon->node()), true);
    PlaySound(MedalSound);
    co_await seconds(MedalPopupTime);
    // `medal` indexes the counters directly; the caller has checked that it is 0 to 2.
    ++medal_counts[medal];
    UpdateMedalCount();
    if (PopupMedalIcon) showParent(Ref<Node>(&PopupMedalIcon->node()), false);
    HideBlock();
    FinishMedalEffect();
}

void Manager3_m210001010::FinishMedalEffect() {
    // The closing popup waits until each creature is filed and has a record; the first one that
    // does not ends the check.
    for (int index = 0; index < vc_cnt; ++index) {
        const Ref<VirtualCreature_m210001010> each = creature(index);
        if (!each || !each->IsSaved() || !each->HasRecord()) return;
    }
    ShowFinishPopup();
}

// Rates by first-try medals alone, 0 being the best level: 12 give 0, 9 to 11 give 1, 5 to 8 give
// 2, and fewer give 3.
int Manager3_m210001010::RatingLevel(int firstMedals) {
    if (firstMedals >= 12) return 0;
    if (firstMedals >= 9) return 1;
    if (firstMedals >= 5) return 2;
    return 3;
}

void Manager3_m210001010::ShowFinishPopup() {
    const int level = RatingLevel(medal_counts[0]);
    setPicture(FinishPopupText, FinishTextTextures, level);
    setPicture(FinishPopupIcon, FinishIconTextures, level);
    if (FinishNarrations.hasIndex(level)) PlayNarration(FinishNarrations[level]);
    setActiveIfSet(FinishPopup, true);
}

void Manager3_m210001010::UpdateMedalCount() {
    // The same three numbers stand in the top bar and in the closing popup, so both are written
    // together.
    for (int medal = 0; medal < 3; ++medal) {
        if (TopMedalCounts.hasIndex(medal) && TopMedalCounts[medal])
            TopMedalCounts[medal]->setText(toText(medal_counts[medal]));
        if (FinishPopupMedalCounts.hasIndex(medal) && FinishPopupMedalCounts[medal])
            FinishPopupMedalCounts[medal]->setText(toText(medal_counts[medal]));
    }
}

void Manager3_m210001010::PrevCloseTablePopup() {
    // Without a chosen creature the table was opened from the overview, and closing it returns
    // there.
    if (select_vc < 0 || select_vc >= vc_cnt) {
        setActiveIfSet(CompletePopup, allSaved());
        return;
    }
    const Ref<VirtualCreature_m210001010> shown = creature(select_vc);
    // Only a rightly filed creature leads back to the overview; with a wrong one the close-up
    // stays.
    if (shown && shown->IsSaved() && shown->IsCorrect()) ClickPrevButton();
}

void Manager3_m210001010::CloseTablePopup() {
    setAllActive(GoTableHides, true);
    setActiveIfSet(TableResultButton, false);
    // The popup over the table may have claimed the swipe for its own model. With the plain model
    // in view it goes back to that; in the overview, at -1, it stays as it is.
    if (zoom_state == 0) pointSwipeAt(Rotate);
    if (LoopAudio && LoopAudio->node().activeInHierarchy() && sun_on) PlayLoopSound(SunSound);
    setActiveIfSet(TopGuideUI, false);
}

void Manager3_m210001010::ClickShowTableResultButton() {
    PlaySound(ResultSound);
    TablePopup->ShowResult();
    setActiveIfSet(TableResultButton, true);
}

void Manager3_m210001010::ShowVirtualCreaturePopup(int index) {
    popup_select_vc = index;
    for (int each = 0; each < vc_cnt && each < RRTCreatures.size(); ++each)
        showIfSet(RRTCreatures, each, each == index);
    setActiveIfSet(VirtualCreaturePopup, true);
    if (RRTGuide) showParent(Ref<Node>(&RRTGuide->node()), true);
    setActiveIfSet(RRTGroup, true);
    // Claims the swipe for the popup's model; CloseTablePopup() hands it back.
    pointSwipeAt(RRTRotate);
    PlaySound(TouchSound);
}

void Manager3_m210001010::ClickVirtualCreaturPopupYes() {
    // Copied first, because closing the popup below sets `popup_select_vc` to -1.
    const int index = popup_select_vc;
    SelectVirtualCreature(index);
    const Ref<VirtualCreature_m210001010> again = creature(index);
    // No longer saved, so the next Show() of the table passes this creature over.
    if (again) again->Save(false);
    CloseVirtualCreaturPopup();
    TablePopup->Close();
    if (!again || index < 0 || index >= vc_cnt) return;
    // A medal already counted is taken back before the record is reset, so that the next filing
    // does not add a second one for the same creature.
    if (again->Medal >= 0 && again->Medal <= 2) {
        --medal_counts[again->Medal];
        UpdateMedalCount();
    }
    again->InitQuizSelect();
    again->ResetQuizRecord();
    if (QuizEmojiTween) QuizEmojiTween->setEnabled(false);
    // Shown again because SelectVirtualCreature() had filled the popup with the old answers, which
    // are cleared only here.
    QuizPopup->Show(index, *again);
    // Puts the creature back among those in the overview, where filing had hidden it.
    again->node().show();
}

void Manager3_m210001010::CloseVirtualCreaturPopup() {
    for (int each = 0; each < vc_cnt && each < RRTCreatures.size(); ++each) showIfSet(RRTCreatures, each, false);
    setActiveIfSet(RRTGroup, false);
    setActiveIfSet(VirtualCreaturePopup, false);
    popup_select_vc = -1;
}

void Manager3_m210001010::ClickPrevButton() {
    // Below 0 the overview is already showing, so a second call does nothing.
    if (zoom_state < 0) return;
    zoom_state = -1;
    select_vc = -1;
    setActiveIfSet(PrevButton, false);
    SetZoomState();
    ZoomGroup->node().hide();
    setActiveIfSet(ButtonGroup, false);
    QuizPopup->Close();
    for (const Ref<Node>& each :
         {SelectHandGuide, ShowTableCompleteButton, SunLight, MicroscopeOver, SunOver, MicroscopeGroup})
        setActiveIfSet(each, false);
    // Reset directly and not through the button handlers, which toggle and would bring the other
    // tool's button back; light, groups and loop sound are switched off here one by one.
    microscope_on = false;
    sun_on = false;
    setActiveIfSet(AllGroup, true);
    setActiveIfSet(CompletePopup, allSaved());
    if (LoopAudio) LoopAudio->stop();
    if (ShowTableBlink) ShowTableBlink->Stop();
}

}  // namespace vq::app::m210001010
