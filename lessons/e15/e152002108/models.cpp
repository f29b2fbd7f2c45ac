/*
 * Runs the figures of the wrestling ground and the check of the puzzle. The touch chain goes 03,
 * 05, 06, 04, 01, 01_01, 01_02, 02, 02_01: each handler hides its own arrow and target, plays a
 * clip, and lets the end of its narration bring up the next pair. The last one changes to the
 * puzzle state, where update() looks at the pieces until all are placed. Nothing here shows the
 * first pair, so the chain has to be started from elsewhere.
 */
#include "lessons/e15/e152002108/ui_canvas.h"

namespace vq::app::e152002108 {

namespace {

AnimationControl& animations() { return *AnimationControl::Instance(); }

/// Plays the clip on that item of the list, if the scene has it.
void playItem(const List<Ref<Node>>& list, int index, StringView listName, const String& clip) {
    if (const Ref<Node> item = itemOf(list, index, listName)) animations().StartAnimation(item, clip);
}

}  // namespace

// A missing item is logged and returned as an empty reference, so callers must test the result.
// Only the upper end is checked; the index must not be negative.
Ref<Node> itemOf(const List<Ref<Node>>& list, int index, StringView listName) {
    if (index < list.size()) return list[index];
    logError("*** [ Models ] {0} has no item {1}", String(listName), index);
    return {};
}

// Arrow and target change together, so a sign never points at a figure that can't be touched.
void showStep(Ref<Node> arrow, Ref<ObjectTouch> target, bool on) {
    arrow->setActive(on);
    target->node().setActive(on);
}

// Gives every group as a list, wrapping the single figures 3 and 6, so that showing, playing and
// stopping can share one loop. Any number outside 1 to 5 means group 6.
List<Ref<Node>> Models::group(int number) const {
    switch (number) {
        case 1: return Wrestling_01;
        case 2: return Wrestling_02;
        case 3: return {Wrestling_03};
        case 4: return Wrestling_04;
        case 5: return Wrestling_05;
        default: return {Wrestling_06};
    }
}

void Models::wake() {
    // Hides all figures before the first state needs them; the listeners are added once here and
    // stay for the object's life.
    SetActive_Wrestling(false);
    InitObjectTouchListener();
}

void Models::update() {
    if (isInState(ContentStates::WRESTLING_PUZZIE)) Check_Arrangement();
}

void Models::SetActive_Wrestling(bool on) {
    for (int number = 1; number <= 6; ++number) setGroupActive(number, on);
}

void Models::setGroupActive(int number, bool on) {
    for (const Ref<Node> item : group(number)) item->setActive(on);
}

void Models::playGroup(int number, const String& clip) {
    for (const Ref<Node> item : group(number)) animations().StartAnimation(item, clip);
}

void Models::stopGroup(int number) {
    for (const Ref<Node> item : group(number)) animations().StopAnimation(item);
}

void Models::Wrestling_01_Start_Animation(const String& clip) {
    // Starts at 1: the first figure, index 0, keeps the clip it has. Indices up to 7 are asked
    // for, so a list shorter than eight logs an error for each gap.
    for (int index = 1; index <= 7; ++index) playItem(Wrestling_01, index, "Wrestling_01", clip);
}

void Models::Set_WrestlingImgs_Active(bool on) {
    for (const Ref<Node> piece : WrestlingImgs) piece->setActive(on);
}

void Models::Reset_Arrangement() {
    for (const Ref<Node> piece : WrestlingImgs) piece->get<ObjectMouseMove>()->ResetObj();
    // Clearing Check lets the buttons be offered again when the board is filled anew.
    Check = false;
}

// Called on every update of the puzzle state. The first loose piece ends the check: with 0 to 3
// placed and 4 loose, it returns at index 4 and nothing is frozen. A piece missing from the list
// doesn't hold the puzzle up.
void Models::Check_Arrangement() {
    for (int index = 0; index < 7; ++index) {
        const Ref<Node> piece = itemOf(WrestlingImgs, index, "WrestlingImgs");
        if (piece && !piece->get<ObjectMouseMove>()->arrangement) return;
    }
    // Once all are on the board, none may be dragged off again. This stands before the test of
    // Check, so it is repeated on each update.
    for (const Ref<Node> piece : WrestlingImgs)
        piece->get<ObjectMouseMove>()->objState = ObjectMouseMove::Obj_State::Stop;
    // The buttons are shown once per filled board; without this, the next update would bring them
    // back after another step had hidden them.
    if (Check) return;
    show(ui().Btn_Arrangement, ui().Btn_ReArrangement);
    Check = true;
}

void Models::InitObjectTouchListener() {
    Wrestling_01_Collider->AddClickListener({this, &Models::OnClick_Wrestling01});
    Wrestling_01_01_Collider->AddClickListener({this, &Models::OnClick_Wrestling01_01});
    Wrestling_01_02_Collider->AddClickListener({this, &Models::OnClick_Wrestling01_02});
    Wrestling_02_Collider->AddClickListener({this, &Models::OnClick_Wrestling02});
    Wrestling_02_01_Collider->AddClickListener({this, &Models::OnClick_Wrestling02_01});
    Wrestling_03_Collider->AddClickListener({this, &Models::OnClick_Wrestling03});
    Wrestling_04_Collider->AddClickListener({this, &Models::OnClick_Wrestling04});
    Wrestling_05_Collider->AddClickListener({this, &Models::OnClick_Wrestling05});
    Wrestling_06_Collider->AddClickListener({this, &Models::OnClick_Wrestling06});
}

// The chain's delays end with the explanation: a key that jumps to another state leaves no arrow behind.

void Models::OnClick_Wrestling03(String /*name*/) {
    // Hidden first, as in the handlers below, so that a second tap can't start the same step
    // twice.
    showStep(Wrestling_03_Arrow, Wrestling_03_Collider, false);
    animations().StartAnimation(Wrestling_03, "03_Action.001");
    // The return to idle depends on four seconds, not on the narration, so the two may end in
    // either order.
    startTimer(4, whileInState<ContentStates>([this] { animations().StartAnimation(Wrestling_03, "03_Idle"); }));
    narrate("Sound_NA_Cha_Man1", [this] {
        narrate("Sound_NA_Cha_Man2", [this] {
            // The next figure is offered three seconds after the second narration, a pause that
            // the later steps mostly leave out.
            startTimer(
                3, whileInState<ContentStates>([this] { showStep(Wrestling_05_Arrow, Wrestling_05_Collider, true); }));
        });
    });
}

void Models::OnClick_Wrestling05(String /*name*/) {
    showStep(Wrestling_05_Arrow, Wrestling_05_Collider, false);
    Wrestling_05_Start_Animation("05_Act");
    narrate("Sound_NA_Cha_Man3", [this] {
        Wrestling_05_Start_Animation("05_BoneAction");
        narrate("Sound_NA_AddSound1", [this] { showStep(Wrestling_06_Arrow, Wrestling_06_Collider, true); });
    });
}

void Models::OnClick_Wrestling06(String /*name*/) {
    showStep(Wrestling_06_Arrow, Wrestling_06_Collider, false);
    // Group 6 plays clips with the names used for group 4, so renaming them touches both handlers.
    Wrestling_06_Start_Animation("04_Act");
    narrate("Sound_NA_Cha_Man4", [this] {
        Wrestling_06_Start_Animation("04_BoneAction");
        narrate("Sound_NA_AddSound2", [this] { showStep(Wrestling_04_Arrow, Wrestling_04_Collider, true); });
    });
}

void Models::OnClick_Wrestling04(String /*name*/) {
    showStep(Wrestling_04_Arrow, Wrestling_04_Collider, false);
    Wrestling_04_Start_Animation("04_Act");
    narrate("Sound_NA_Cha_Man5", [this] {
        narrate("Sound_NA_Wrestling4", [this] {
            // The next pair appears only after the second narration, and the group plays 04_Act
            // until then.
            Wrestling_01_Arrow->show();
            Wrestling_04_Start_Animation("04_BoneAction");
            Wrestling_01_Collider->node().show();
        });
    });
}

void Models::OnClick_Wrestling01(String /*name*/) {
    showStep(Wrestling_01_Arrow, Wrestling_01_Collider, false);
    // Only the figure at index 2 acts here; the next two steps use 0 and then 1 of the same list.
    playItem(Wrestling_01, 2, "Wrestling_01", "01_Act");
    narrate("Sound_NA_Cha_Man6", [this] {
        playItem(Wrestling_01, 2, "Wrestling_01", "01_BoneAction");
        narrate("Sound_NA_AddSound3", [this] { showStep(Wrestling_01_01_Arrow, Wrestling_01_01_Collider, true); });
    });
}

void Models::OnClick_Wrestling01_01(String /*name*/) {
    showStep(Wrestling_01_01_Arrow, Wrestling_01_01_Collider, false);
    playItem(Wrestling_01, 0, "Wrestling_01", "01_Act");
    narrate("Sound_NA_Cha_Man7", [this] {
        playItem(Wrestling_01, 0, "Wrestling_01", "01_BoneAction");
        // The next pair follows directly, with no extra narration between.
        showStep(Wrestling_01_02_Arrow, Wrestling_01_02_Collider, true);
    });
}

void Models::OnClick_Wrestling01_02(String /*name*/) {
    showStep(Wrestling_01_02_Arrow, Wrestling_01_02_Collider, false);
    playItem(Wrestling_01, 1, "Wrestling_01", "01_Act");
    narrate("Sound_NA_Cha_Man8", [this] {
        // All but index 0 play 01_BoneAction for two seconds and then 01_Act; index 0 stays in the
        // 01_BoneAction given by the step before. The second group is offered at that same moment.
        Wrestling_01_Start_Animation("01_BoneAction");
        startTimer(2, whileInState<ContentStates>([this] {
                       Wrestling_01_Start_Animation("01_Act");
                       showStep(Wrestling_02_Arrow, Wrestling_02_Collider, true);
                   }));
    });
}

void Models::OnClick_Wrestling02(String /*name*/) {
    showStep(Wrestling_02_Arrow, Wrestling_02_Collider, false);
    playItem(Wrestling_02, 0, "Wrestling_02", "02_Act");
    narrate("Sound_NA_Cha_Man9", [this] {
        playItem(Wrestling_02, 0, "Wrestling_02", "02_BoneAction");
        narrate("Sound_NA_AddSound4", [this] { showStep(Wrestling_02_01_Arrow, Wrestling_02_01_Collider, true); });
    });
}

void Models::OnClick_Wrestling02_01(String /*name*/) {
    showStep(Wrestling_02_01_Arrow, Wrestling_02_01_Collider, false);
    // Index 2 acts in this last step, after index 0 in the one before; the whole group is then
    // given 02_BoneAction for the closing narration.
    playItem(Wrestling_02, 2, "Wrestling_02", "02_Act");
    narrate("Sound_NA_Cha_Man10", [this] {
        Wrestling_02_Start_Animation("02_BoneAction");
        // The chain leads into the puzzle, whose end brings the replay.
        narrate("Sound_NA_Wrestling6", [] { changeState(ContentStates::WRESTLING_PUZZIE); });
    });
}

}  // namespace vq::app::e152002108
