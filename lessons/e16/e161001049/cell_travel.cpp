/*
 * Drives a narrated microscope lesson on onion, leaf and mouth cells as a set of phases: intro,
 * cell menu, magnification choice, image panel and a closing timeline. The chosen cell and scale
 * live in the shared Common object, but progress inside the image panel is kept in which nodes are
 * active. Click handlers first show or hide images, quizzes and check nodes, then call step().
 * NPhase3::runImageSteps compares those nodes with a table of conditions and plays the rows that
 * match. Handlers must therefore finish changing nodes before they ask for a step.
 */
#include "lessons/e16/e161001049/cell_travel.h"

namespace vq::app::e161001049 {

namespace {

// The table reads progress through this test. A check node that is active marks a part still to be
// done, and hiding it marks the part as finished, so hiding or showing one changes which rows
// match.
bool shown(const Ref<Node>& node) { return node->active(); }

/// One narrated step of the image panel: it runs when `when` holds for what is shown.
struct ImageStep {
    // Tested when the loop reaches the row, not once up front, so it sees what earlier rows and
    // clicks have changed by then. It is called without a test for empty, so each row must set it.
    std::function<bool(const NPhase3&)> when;
    eCellType series;
    // Index into the description list of the row's series. Exactly one description is visible
    // after a row starts, because all three lists are hidden first.
    int description;
    // Indexes into the step indicators of the same series, hidden before `stepShown` is lit. For
    // example {0, 1} with 2 moves the display to the third indicator from either of the first two.
    List<int> stepsHidden;
    int stepShown = -1;  ///< none: the indicators stay
    // Runs before the first narration starts. Unlike `duringLast` and `closing` it is called
    // unchecked, and an empty std::function would throw, so each row needs one.
    std::function<void(NPhase3&)> before;
    // Sets the pictures back to scale 1 after `before` has run. It does not swap the separate
    // enlarged `_2x` nodes back.
    bool zoomReset;
    List<String> narrations;  ///< each waited for, unless `waits` is false
    // `duringLast` runs just after the last clip starts and before its wait, so a quiz can appear
    // while the voice is still speaking. `closing` runs after the waits. Both may be empty.
    std::function<void(NPhase3&)> duringLast, closing;
    // When false, the clips start without a pause between them and `closing` follows at once, so
    // it suits rows with a single clip.
    bool waits = true;
};

/// Shows the image button; the second one goes.
void imageButton(NPhase3& p) {
    // Used as the `before` of most leaf and mouth rows, and called inside the longer ones.
    show(p.Button_image);
    hide(p.Button_image2);
}

// Prefix for the clip names in the table: "01_03" becomes "Science/23/na_23_01_03". The other
// phases write the full path themselves.
const String clip = "Science/23/na_23_";

// clang-format off
const List<ImageStep>& imageSteps() {
    // Built once, on the first call, and then shared. The lambdas capture nothing and get the
    // phase as an argument, so no row holds on to a particular scene. Conditions on the same image
    // must exclude each other through the check nodes: OnionImage[1] has three rows, one for each
    // stage of the quiz.
    static const List<ImageStep> steps = {
        // The onion.
        {[](auto& p) { return shown(p.OnionImage[0]); }, eCellType::Onion, 0, {}, 0,
         [](auto& p) { show(p.Button_image); }, false, {"01_03"}, {}, [](auto& p) { show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.OnionImage[1]) && shown(p.check_OnionStep[0]); }, eCellType::Onion, 1, {0}, 1,
         [](auto& p) { show(p.OnionSubImage[0]); hide(p.Button_image, p.Button_image2); }, false, {"01_04"},
         [](auto& p) { show(p.Quiz_Onion[0]); }, [](auto& p) { show(p.Button_image_onion, p.ButtonSub_Onion); }},
        {[](auto& p) { return shown(p.OnionImage[2]); }, eCellType::Onion, 1, {0}, 1,
         [](auto& p) { show(p.Button_image); }, true, {"01_05_0", "01_05_1"}, {},
         [](auto& p) { hide(p.Quiz_Answer[0]); show(p.Findmak); hide(p.ButtonSub_Onion); }},
        {[](auto& p) { return shown(p.OnionImage[1]) && !shown(p.check_OnionStep[0]) && shown(p.check_OnionStep[1]); },
         eCellType::Onion, 1, {}, -1,
         [](auto& p) {
             // Reached when Onclick_Findmak has hidden check_OnionStep[0] and brought
             // OnionImage[1] back. The second question replaces the first. The indicator is
             // already the right one, hence the empty list and -1 in this row.
             hide(p.Quiz_Onion[0]); show(p.Quiz_Onion[1], p.OnionSubImage[0]);
             hide(p.OnionSubImage[1], p.Button_image2, p.Button_image);
         },
         false, {"01_06"}, {}, [](auto& p) { show(p.Button_image_onion, p.ButtonSub_Onion); }},
        {[](auto& p) { return shown(p.OnionImage[3]); }, eCellType::Onion, 1, {0}, 1,
         [](auto& p) { hide(p.Button_image_onion); show(p.Button_image); }, true, {"01_05_0", "01_05_2"}, {},
         [](auto& p) { show(p.Findwall); hide(p.ButtonSub_Onion, p.Quiz_Onion[1]); }},
        {[](auto& p) { return shown(p.OnionImage[1]) && !shown(p.check_OnionStep[1]); }, eCellType::Onion, 1, {0}, 1,
         [](auto& p) {
             // Third visit to OnionImage[1], after Onclick_Findwall has hidden check_OnionStep[1].
             // The normal sub-image is put back in case the enlarged one was left showing, and the
             // last question opens.
             show(p.OnionSubImage[0]); hide(p.OnionSubImage[1], p.Button_image, p.Button_image2);
             show(p.Quiz_Onion[2]);
         },
         true, {"01_08"}, {}, [](auto& p) { show(p.Button_image_onion, p.ButtonSub_Onion); }},
        {[](auto& p) { return shown(p.OnionImage[4]); }, eCellType::Onion, 1, {0}, 1,
         [](auto& p) { hide(p.Button_image_onion); show(p.Button_image); }, true, {"01_05_0", "01_05_3"}, {},
         [](auto& p) { show(p.ButtonBegin); hide(p.ButtonSub_Onion); }},
        // The leaf.
        {[](auto& p) { return shown(p.LeafImage[0]); }, eCellType::Leaf, 0, {}, 0, imageButton, true, {"02_02"}, {},
         [](auto& p) { show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.LeafImage[1]) && shown(p.check_LeafStep[0]); }, eCellType::Leaf, 1, {0}, 1,
         imageButton, true, {"02_03", "02_03_1"}, [](auto& p) { show(p.Quiz_Leaf[0]); },
         [](auto& p) { show(p.ButtonSub_Leaf); }},
        {[](auto& p) { return shown(p.LeafImage[3]); }, eCellType::Leaf, 1, {0}, 1, imageButton, true,
         {"01_05_0", "01_05_1"}, {}, [](auto& p) { show(p.Findmak_leaf); hide(p.ButtonSub_Leaf); }},
        {[](auto& p) { return shown(p.LeafImage[1]) && !shown(p.check_LeafStep[0]) && shown(p.check_LeafStep[1]); },
         eCellType::Leaf, 1, {}, -1, [](auto& p) { hide(p.Quiz_Leaf[0]); show(p.Quiz_Leaf[1]); imageButton(p); },
         true, {"02_04_1"}, {}, [](auto& p) { show(p.ButtonSub_Leaf); }},
        {[](auto& p) { return shown(p.LeafImage[4]); }, eCellType::Leaf, 1, {0}, 1, imageButton, true,
         {"01_05_0", "01_05_2"}, {}, [](auto& p) { show(p.Findwall_leaf); hide(p.ButtonSub_Leaf, p.Quiz_Leaf[1]); }},
        {[](auto& p) { return shown(p.LeafImage[1]) && !shown(p.check_LeafStep[1]); }, eCellType::Leaf, 1, {0}, 1,
         [](auto& p) { imageButton(p); show(p.Quiz_Leaf[2]); }, true, {"02_05_1"}, {},
         [](auto& p) { show(p.ButtonSub_Leaf); }},
        {[](auto& p) { return shown(p.LeafImage[5]); }, eCellType::Leaf, 1, {0}, 1, imageButton, true,
         {"01_05_0", "01_05_3"}, {}, [](auto& p) { hide(p.ButtonSub_Leaf); show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.LeafImage[2]) && !shown(p.check_LeafStep[0]) && !shown(p.check_LeafStep[1]); },
         eCellType::Leaf, 2, {0, 1}, 2, imageButton, true, {"02_07"}, {}, [](auto& p) { show(p.ButtonBegin); }},
        // The mouth cell.
        {[](auto& p) { return shown(p.MouthImage[0]); }, eCellType::Mouth, 0, {}, 0, imageButton, true, {"03_02"}, {},
         [](auto& p) { show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.MouthImage[1]) && shown(p.check_MouthStep[0]); }, eCellType::Mouth, 1, {0}, 1,
         imageButton, true, {"03_02_1"}, {}, [](auto& p) { show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.MouthImage[2]) && shown(p.check_MouthStep[0]); }, eCellType::Mouth, 2, {0, 1}, 2,
         imageButton, true, {"03_02_2"}, {}, [](auto& p) { show(p.ButtonNext); }},
        {[](auto& p) { return shown(p.MouthImage[3]) && shown(p.check_MouthStep[0]) && shown(p.check_MouthStep[1]); },
         eCellType::Mouth, 3, {0, 1, 2}, 3, imageButton, true, {"03_03"}, {},
         [](auto& p) { show(p.ButtonSub_Mouth); }},
        {[](auto& p) { return shown(p.MouthImage[4]) && !shown(p.check_MouthStep[0]); }, eCellType::Mouth, 3, {0, 1, 2},
         3, imageButton, true, {"01_05_1"}, {}, {}, false},
        {[](auto& p) { return shown(p.MouthImage[5]) && !shown(p.check_MouthStep[1]); }, eCellType::Mouth, 3, {0, 1, 2},
         3, imageButton, true, {"01_05_2"}, {}, {}, false},
    };
    return steps;
}
// clang-format on

}  // namespace

// One above the number of the chosen cell. NPhase2 uses the same number as a zero-based panel
// index, so the onion gives 1.
int NPhase::PhaseIndex() const { return int(Scene->Common->CellType) + 1; }

// All the phases below call this first, so the camera placement is kept in one place.
Task<> NPhase::Activate() {
    co_await ArPhase::Activate();
    placeCameraWithoutAr({0, 1.35f, -2.23f}, {27.176f, 0, 0});
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/23/na_23_01_00");
    Scene->ContentRoot->show();
}

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    hide(Common()->Onion_step, Common()->Leaf_step, Common()->Mouth_step);
    Scene->PlayNarrationSound("Science/23/na_23_01_99");
    // Max stands for "no cell chosen". Returning to the menu drops the earlier choice until
    // OnClick_MainMenu stores a new one.
    Common()->CellType = eCellType::Max;
}

// Switches the fade on the first `buttons` entries in order of magnification: blink(3, true)
// affects 40, 100 and 400. The count must stay within 0 to 4, the length of the list, and each
// node needs a JImageAutoFade component.
void NPhase2::blink(int buttons, bool on) {
    const List<Ref<Node>> scales = {Scale40, Scale100, Scale400, Scale1000};
    for (int each = 0; each < buttons; ++each) scales[each]->get<JImageAutoFade>()->setEnabled(on);
}

Task<> NPhase2::Activate() {
    co_await NPhase::Activate();
    MenuRoot->show();
    hide(Step_Onion, Step_Leaf, Step_Mouth);
    // Fading is switched off on all four buttons here, and UpdateAsync switches it on for the
    // offered ones once the narration has been started.
    blink(4, false);
    const eCellType cell = Common()->CellType;
    if (cell == eCellType::Onion) show(Scale40, Scale100, Button_Select100x);
    if (cell == eCellType::Leaf) show(Scale40, Scale100, Scale400, Button_Select100x);
    if (cell == eCellType::Mouth) show(Scale40, Scale100, Scale400, Scale1000, Button_Select1000x);
    const List<Ref<Node>> panels = {Step_Onion, Step_Leaf, Step_Mouth};
    // The index check covers Max, for which there is no panel; in that case none is shown.
    if (panels.hasIndex(int(cell))) panels[int(cell)]->show();
}

// The blink counts match the buttons Activate shows: two for the onion, three for the leaf, four
// for the mouth cell. Change both together when a magnification is added.
Task<> NPhase2::UpdateAsync() {
    switch (Common()->CellType) {
        case eCellType::Onion:
            Scene->PlayNarrationSound("Science/23/na_23_01_02");
            co_await Scene->WaitForSeconds(0);
            blink(2, true);
            break;
        case eCellType::Leaf:
            Scene->PlayNarrationSound("Science/23/na_23_02_01");
            blink(3, true);
            break;
        case eCellType::Mouth:
            Scene->PlayNarrationSound("Science/23/na_23_03_01");
            blink(4, true);
            break;
        default: break;
    }
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase2::Deactivate() {
    // Hides the nodes of all three cells, not just the current one, because Activate only shows
    // what its own cell needs and the next visit may be for another cell.
    hide(MenuRoot, Step_Onion, Step_Leaf, Step_Mouth, Scale40, Scale100, Scale400, Scale1000, Button_Select100x,
         Button_Select1000x);
    blink(4, false);
    co_await ArPhase::Deactivate();
}

// Only the navigation buttons are cleared. The rows of the step table and the end of runImageSteps
// show them again when the learner may move on.
void NPhase3::Reset() { hide(ButtonRoot, ButtonNext, ButtonBegin, ButtonEnd); }

void NPhase3::scaleImages(float scale) {
    // Applies to the whole list, so a zoom chosen on one image carries over to the others until
    // something sets the scale back to 1.
    for (const auto& image : rectTransform) image->setLocalScale(Vec3(scale, scale, scale));
}

Task<> NPhase3::Activate() {
    scaleImages(1);
    hide(Findmak, Buttons, Button_image_onion, ButtonSub_Onion, ButtonSub_Leaf, ButtonSub_Mouth);
    // Marks each quiz part of every cell as still open, so entering the phase starts the questions
    // from the beginning.
    show(check_OnionStep, check_LeafStep, check_MouthStep);
    const eCellType cell = Common()->CellType;
    // Buttons was hidden as a whole above; here as many come back as the cell has magnifications:
    // 2, 3 or the full list.
    if (cell == eCellType::Onion) show(Buttons[0], Buttons[1]);
    if (cell == eCellType::Leaf) show(Buttons[0], Buttons[1], Buttons[2]);
    if (cell == eCellType::Mouth) show(Buttons);
    co_await NPhase::Activate();
    Reset();
}

Task<> NPhase3::Deactivate() {
    Reset();
    hide(Buttons, Common()->Onion_Des, Common()->Leaf_Des, Common()->Mouth_Des, ButtonSub_Onion, ButtonSub_Leaf,
         ButtonSub_Mouth, Common()->Onion_step, Common()->Leaf_step, Common()->Mouth_step);
    // More than tidying up: the table picks rows by active images, so one left on would make its
    // row match on the next visit.
    hide(OnionImage, OnionSubImage, LeafImage, MouthImage, Quiz_Onion, Quiz_Leaf);
    hide(Findmak, Findwall, Findmak_leaf, Findwall_leaf, Button_image, Button_image2, Onion_40_2x, Leaf_40_2x,
         Leaf_100_2x, Mouth_100_2x, Mouth_400_2x);
    scaleImages(1);
    co_await ArPhase::Deactivate();
}

// Both arguments are ignored. The image to narrate follows from the active nodes alone, so callers
// must set those first.
void NPhase3::SetActiveImage(eCellType, eScaleType) { runImageSteps(); }

// Walks the whole table and does not stop at the first match. Since it suspends during narration,
// a later row can also run if its condition has become true by then. For a leaf at LeafImage[1]
// with both checks active, description 1 and indicator 1 appear, "02_03" is waited for, "02_03_1"
// starts, Quiz_Leaf[0] opens, and ButtonSub_Leaf follows when that clip ends.
Task<> NPhase3::runImageSteps() {
    const auto common = Common();
    for (const ImageStep& step : imageSteps()) {
        if (!step.when(*this)) continue;
        hide(common->Onion_Des, common->Leaf_Des, common->Mouth_Des);
        const auto& descriptions = step.series == eCellType::Onion  ? common->Onion_Des
                                   : step.series == eCellType::Leaf ? common->Leaf_Des
                                                                    : common->Mouth_Des;
        const auto& indicators = step.series == eCellType::Onion  ? common->Onion_step
                                 : step.series == eCellType::Leaf ? common->Leaf_step
                                                                  : common->Mouth_step;
        descriptions[step.description]->show();
        for (const int hidden : step.stepsHidden) indicators[hidden]->hide();
        // -1 must be filtered out here, because it would otherwise be used as an index.
        if (step.stepShown >= 0) indicators[step.stepShown]->show();
        step.before(*this);
        if (step.zoomReset) scaleImages(1);
        for (int each = 0; each < step.narrations.size(); ++each) {
            Scene->PlayNarrationSound(clip + step.narrations[each]);
            if (each + 1 == step.narrations.size() && step.duringLast) step.duringLast(*this);
            // Holds the coroutine for the length of the clip just started, so the length has to be
            // read after PlayNarrationSound.
            if (step.waits) co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
        }
        if (step.closing) step.closing(*this);
    }
    // Both mouth checks are hidden only after Onclick_Quiz has accepted menu 0 and menu 1, in
    // either order. For the other cells they stay active from Activate, so the end button does not
    // appear.
    if (!shown(check_MouthStep[1]) && !shown(check_MouthStep[0])) ButtonEnd->show();
}

void NPhase4::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // Registered once with the scene's setup rather than on each activation. The end button is
    // shown by this callback when the timeline ends, not by Activate.
    onEndWhileCurrent(PlayableDirector, this, {this, [this] { show(Onion_Default, Mouth_Default, ButtonEnd); }});
}

Task<> NPhase4::Activate() {
    co_await NPhase::Activate();
    // A clip from an earlier phase may still be playing and would sound over the timeline.
    JSoundManager::Instance->StopNarration();
    Selected->show();
    // Rewinds first so that each visit plays from the start.
    PlayableDirector->setTime(0);
    PlayableDirector->play();
    show(Onion_Default, Mouth_Default);
}

Task<> NPhase4::Deactivate() {
    co_await ArPhase::Deactivate();
    Selected->hide();
    PlayableDirector->setTime(0);
    PlayableDirector->stop();
    hide(ButtonEnd, OnionCheck, MouthCHeck);
}

void e161001049_CellTravel::wake() {
    ArScene::wake();
    Common->Initialize(this);
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4});
    // Set before Reset so that the scene starts with no cell chosen.
    Common->CellType = eCellType::Max;
    Reset();
}

void e161001049_CellTravel::onEnable() {
    ArScene::onEnable();
    StartSceneAsync();
}

// Clears what an earlier pass through the same cell left behind: its images are hidden so that no
// old row matches, and its checks are shown so that the quiz starts over. The value 3 leads to the
// closing timeline in Phase4, and other values lead to the magnification choice.
void e161001049_CellTravel::OnClick_MainMenu(int cellType) {
    Common->CellType = eCellType(cellType);
    switch (cell()) {
        case eCellType::Onion:
            hide(Phase3->OnionImage, Phase3->Quiz_Onion, Phase3->Quiz_Answer, Phase2->Scale400, Phase2->Scale1000);
            show(Phase3->check_OnionStep);
            break;
        case eCellType::Leaf:
            hide(Phase3->LeafImage, Phase3->Quiz_Answer, Phase2->Scale1000);
            show(Phase3->check_LeafStep);
            break;
        case eCellType::Mouth:
            hide(Phase3->MouthImage, Phase3->Quiz_Answer);
            show(Phase3->check_MouthStep);
            break;
        default: break;
    }
    ChangePhase(cellType == 3 ? int(eSubscene::Phase4) : int(eSubscene::Phase2));
}

// Shows the entry image for the current cell at the given scale. Pairs without a branch, such as
// the onion at 400 or the leaf at 1000, change nothing. Where a `_2x` node exists it is hidden and
// the normal picture shown, undoing an earlier enlargement.
void e161001049_CellTravel::showMagnification(eScaleType scale) {
    const auto p = Phase3;
    const auto common = Common;
    switch (scale) {
        case eScaleType::Scale40:
            if (cell() == eCellType::Onion) {
                show(p->OnionImage[0], common->Onion_step[0]);
                hide(p->Onion_40_2x);
                show(p->rectTransform[0]);
            }
            if (cell() == eCellType::Leaf) {
                show(p->LeafImage[0], common->Leaf_step[0]);
                hide(p->Leaf_40_2x);
                show(p->rectTransform[5]);
            }
            // The indicator is not set here; the first mouth row of the step table lights
            // Mouth_step[0].
            if (cell() == eCellType::Mouth) show(p->MouthImage[0]);
            break;
        case eScaleType::Scale100:
            if (cell() == eCellType::Onion) {
                show(common->Onion_step[1], p->OnionImage[1], p->OnionSubImage[0]);
                hide(p->OnionSubImage[1], p->Button_image);
            }
            if (cell() == eCellType::Leaf) {
                show(p->LeafImage[1], common->Leaf_step[1]);
                hide(p->Leaf_100_2x);
                show(p->rectTransform[6]);
            }
            if (cell() == eCellType::Mouth) {
                show(p->MouthImage[1], common->Mouth_step[1]);
                hide(p->Mouth_100_2x);
                show(p->rectTransform[12]);
            }
            break;
        case eScaleType::Scale400:
            if (cell() == eCellType::Leaf) {
                show(p->LeafImage[2], common->Leaf_step[2]);
                // The LeafImage[2] row needs both leaf checks hidden, which normally happens by
                // way of the two find buttons. Jumping straight to 400 has to bring about the same
                // state.
                hide(p->check_LeafStep);
            }
            if (cell() == eCellType::Mouth) {
                show(p->MouthImage[2], common->Mouth_step[2]);
                hide(p->Mouth_400_2x);
                show(p->rectTransform[13]);
            }
            break;
        case eScaleType::Scale1000:
            if (cell() == eCellType::Mouth) show(p->MouthImage[3], common->Mouth_step[3]);
            break;
        default: break;
    }
}

void e161001049_CellTravel::OnClick_Scale(int scale) {
    Common->ScaleType = eScaleType(scale);
    showMagnification(Common->ScaleType);
    ChangePhase(int(eSubscene::Phase3));
    step();
}

void e161001049_CellTravel::OnClick_Scale_Phase3(int scale) {
    Common->ScaleType = eScaleType(scale);
    ChangePhase(int(eSubscene::Phase3));
    // Comes after the phase change because NPhase3::Deactivate hides the image lists and Activate
    // shows the check nodes again.
    showMagnification(Common->ScaleType);
    // Only values 1 to 4 ask for a step; the phase change above happens for other values too.
    if (scale >= 1 && scale <= 4) step();
    hide(Phase3->Quiz_Answer);
}

void e161001049_CellTravel::OnClick_Next() {
    const auto p = Phase3;
    // With no scale chosen, Next behaves as if it had been pressed at 40.
    if (Common->ScaleType == eScaleType::Max) Common->ScaleType = eScaleType::Scale40;
    const bool at40 = Common->ScaleType == eScaleType::Scale40;
    // The image that the panel leaves takes its enlarged form with it, which would stand over the next image.
    hide(p->Onion_40_2x, p->Leaf_40_2x, p->Leaf_100_2x, p->Mouth_100_2x, p->Mouth_400_2x);
    // Onclick_ImagePlus hides the normal picture while its enlarged form is up, so with those
    // forms gone the pictures must come back.
    for (const auto& picture : p->rectTransform) show(picture);
    if (cell() == eCellType::Onion && at40) {
        hide(p->OnionImage[0]);
        show(p->OnionImage[1]);
    }
    if (cell() == eCellType::Leaf && at40) {
        hide(p->LeafImage[0]);
        show(p->LeafImage[1], p->rectTransform[6]);
    }
    // ScaleType is not advanced by Next, so after a start at 40 the block above runs again on the
    // second press and shows LeafImage[1]. This block must come after it, as it hides that image
    // again and moves on to LeafImage[2].
    if (cell() == eCellType::Leaf && shown(Common->Leaf_step[1])) {
        hide(p->LeafImage[5]);
        show(p->LeafImage[2]);
        hide(p->LeafImage[1], p->Quiz_Leaf[2], p->Quiz_Answer);
    }
    // The indicators are not changed inside the loop, so with one lit the panel moves by exactly
    // one image: Mouth_step[1] swaps MouthImage[1] for MouthImage[2]. The bound of 3 keeps at + 1
    // within the four magnification images.
    for (int at = 0; at < 3; ++at)
        if (cell() == eCellType::Mouth && shown(Common->Mouth_step[at])) {
            hide(p->MouthImage[at]);
            show(p->MouthImage[at + 1]);
        }
    hide(p->ButtonNext);
    step();
}

// For onion and leaf, quiz k is answered by menu k. With Quiz_Onion[1] open, menu 1 shows
// OnionImage[3] (1 + 2), while the same answer for the leaf shows LeafImage[4] (1 + 3). A wrong
// choice leaves the question open.
void e161001049_CellTravel::Onclick_Quiz(int menu) {
    const auto p = Phase3;
    if (cell() == eCellType::Onion || cell() == eCellType::Leaf) {
        const bool onion = cell() == eCellType::Onion;
        const auto& quizzes = onion ? p->Quiz_Onion : p->Quiz_Leaf;
        const auto& images = onion ? p->OnionImage : p->LeafImage;
        const int first = onion ? 2 : 3;  // the image of the first answer
        for (int k = 0; k < 3; ++k) {
            if (!shown(quizzes[k])) continue;
            if (menu == k) {
                // images[1] has to go as well, or its row would match together with the one for
                // the answer image.
                hide(p->Quiz_Answer[3], images[1], quizzes[k]);
                show(p->Quiz_Answer[k], images[k + first]);
            } else {
                show(p->Quiz_Answer[3]);
                JSoundManager::Instance->PlayEffect("Wrong_Sound", 0.5f);
            }
        }
        // The answer image is active only after a right choice, so a wrong one does not start a
        // narration. The range test must come first, as it protects the index.
        if (menu >= 0 && menu <= 2 && shown(images[menu + first])) step();
    } else if (cell() == eCellType::Mouth && (menu == 0 || menu == 1) && shown(p->MouthImage[3])) {
        // One of the two images is on at a time, but the check hidden below stays hidden. That is
        // how runImageSteps can tell that both parts have been visited.
        p->MouthImage[4]->setActive(menu == 0);
        p->MouthImage[5]->setActive(menu == 1);
        p->check_MouthStep[menu]->hide();
        p->Quiz_Answer[0]->setActive(menu == 0);
        p->Quiz_Answer[1]->setActive(menu == 1);
        step();
    }
}

// Returns from the first answer image to the image at index 1 with check 0 hidden, which selects
// the row that asks the second question. The mouth cell has no such stage and leaves without a
// step.
void e161001049_CellTravel::Onclick_Findmak() {
    const auto p = Phase3;
    if (cell() == eCellType::Onion) {
        hide(p->OnionImage[2], p->check_OnionStep[0]);
        show(p->OnionImage[1]);
        hide(p->Findmak, p->Quiz_Answer);
    } else if (cell() == eCellType::Leaf) {
        hide(p->LeafImage[3], p->check_LeafStep[0]);
        show(p->LeafImage[1]);
        hide(p->Findmak_leaf, p->Quiz_Answer);
    } else {
        return;
    }
    step();
}

// Works like Onclick_Findmak for the second answer: hiding check 1 leads to the row with the third
// question.
void e161001049_CellTravel::Onclick_Findwall() {
    const auto p = Phase3;
    if (cell() == eCellType::Onion) {
        hide(p->OnionImage[3], p->check_OnionStep[1], p->Quiz_Onion[0], p->Quiz_Onion[1], p->Quiz_Answer[1]);
        show(p->OnionImage[1]);
        hide(p->Findwall, p->Quiz_Answer);
    } else if (cell() == eCellType::Leaf) {
        hide(p->LeafImage[4], p->check_LeafStep[1], p->Quiz_Leaf[0], p->Quiz_Leaf[1], p->Quiz_Answer[1]);
        show(p->LeafImage[1]);
        hide(p->Findwall_leaf, p->Quiz_Answer);
    } else {
        return;
    }
    step();
}

void e161001049_CellTravel::Onclick_ImagePlus() {
    const auto p = Phase3;
    // Enlarges the whole picture list by half. The blocks below also swap in a separate enlarged
    // node for images that have one; other images are only scaled.
    p->scaleImages(1.5f);
    if (shown(p->OnionImage[0])) {
        hide(p->rectTransform[0]);
        show(p->Onion_40_2x);
    }
    if (shown(p->LeafImage[0])) {
        hide(p->rectTransform[5]);
        show(p->Leaf_40_2x);
    }
    // The check limits the swap to the first visit, before Onclick_Findmak hides it. On later
    // visits to LeafImage[1] only the scale changes.
    if (shown(p->LeafImage[1]) && shown(p->check_LeafStep[0])) {
        hide(p->rectTransform[6]);
        show(p->Leaf_100_2x);
    }
    if (shown(p->MouthImage[1]) && shown(p->check_MouthStep[0])) {
        hide(p->rectTransform[12]);
        show(p->Mouth_100_2x);
    }
    if (shown(p->MouthImage[2]) && shown(p->check_MouthStep[0])) {
        hide(p->rectTransform[13]);
        show(p->Mouth_400_2x);
    }
}

// The onion at 100 has its enlarged form as a second sub-image, so it is swapped here instead of
// through rectTransform. The rows for OnionImage[1] and showMagnification put the first sub-image
// back.
void e161001049_CellTravel::Onclick_ImagePlus_Onion() {
    hide(Phase3->OnionSubImage[0]);
    show(Phase3->OnionSubImage[1]);
    Phase3->scaleImages(1.5f);
}

}  // namespace vq::app::e161001049
