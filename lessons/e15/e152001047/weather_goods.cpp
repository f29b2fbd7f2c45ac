/*
 * Runs a lesson as a chain of phases: a marker search, then two groups, each with a menu and two
 * activities of four steps: introduction, drag, set and finish. A phase prepares its screen in
 * Activate, runs its timelines and narrations in UpdateAsync and cleans up in Deactivate.
 * Introductions and drag steps move on by themselves through NextPhase, set and finish steps end
 * by showing buttons, and menu clicks jump with ChangePhase. Callbacks registered in Initialize
 * react to the end of a timeline. The pause button, activity marks and effect in Common are
 * shared, so the steps hide them again when left.
 */
#include "lessons/e15/e152001047/weather_goods.h"

namespace vq::app::e152001047 {
namespace {

using S = eSubscene;

// Builds the sound path from a group and number: "01_05" gives "Science/20/na_20_01_05".
String narration(const char* number) { return String("Science/20/na_20_") + number; }
void stopNarration() { JSoundManager::Instance->StopNarration(); }

/// What a group's menu does: its detail panel, its narration and how long it waits.
struct Menu {
    int detail;
    const char* narration;
    // How long the menu's UpdateAsync lasts after its narration starts; it does not limit the
    // pupil's choice.
    float seconds;
};

// Every phase other than Phase1_Menu gets the second group's menu, so call it only from the two
// menu phases.
Menu menuOf(S phase) { return phase == S::Phase1_Menu ? Menu{0, "01_01", 0} : Menu{1, "02_01", 9}; }

/// The narrations of a drag step; with `waitsForFirst` the goods count only once the first has ended.
struct Drag {
    // The first entry is required; DragStep plays a second one only if the list has it.
    List<const char*> narrations;
    bool waitsForFirst = false;
};

Drag dragOf(S phase) {
    switch (phase) {
        case S::Phase1_1_drag: return {{"01_05", "01_06"}, true};
        case S::Phase1_2_drag: return {{"01_15"}};
        case S::Phase2_1_drag: return {{"02_11"}};
        // Stands for Phase2_2_drag, the one drag step without a case of its own.
        default: return {{"02_19"}};
    }
}

/// The narrations after a two-timeline introduction, and how it treats its timelines.
struct Intro {
    const char* first;
    const char* second;
    // The first flag hides the second timeline's node before the screen appears; the second puts
    // both timelines back to time 0 on leaving.
    bool hidesSecondAtStart, rewindsWhenLeft;
};

Intro introOf(S phase) {
    return phase == S::Phase1_2 ? Intro{"01_13", "01_14", false, true} : Intro{"02_09", "02_10", true, false};
}

}  // namespace

void Lesson::wake() {
    PelzoSceneAR::wake();
    Common->Initialize(this);
    // Listed in the order of eSubscene, whose values the menu handlers pass to ChangePhase as
    // plain integers; keep the two in step when adding a phase.
    setPhases({Phase0, Phase1_Menu, Phase1_1, Phase1_1_Drag, Phase1_1_Set, Phase1_1_Fin, Phase1_2, Phase1_2_Drag,
               Phase1_2_Set, Phase1_2_Fin, Phase2_Menu, Phase2_1, Phase2_1_Drag, Phase2_1_Set, Phase2_1_Fin, Phase2_2,
               Phase2_2_Drag, Phase2_2_Set, Phase2_2_Fin});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

void Lesson::OnClickPhase1_Menu(int menu) {
    if (menu == 0 || menu == 1) ChangePhase(menu == 0 ? int(S::Phase1_1) : int(S::Phase1_2));
}

void Lesson::OnClickPhase2_Menu(int menu) {
    if (menu == 0 || menu == 1) ChangePhase(menu == 0 ? int(S::Phase2_1) : int(S::Phase2_2));
}

void Lesson::OnClick_Phase2_2() {
    PlayNarrationSound(narration("02_20"));
    Phase2_2_Drag->MessageBox->hide();
}

void Lesson::Onclick_Pause() {
    for (const Ref<Director>& director : Common->playableDirectors) {
        // The list holds the timelines of several phases, so those on hidden nodes are passed
        // over. The buttons swap only if a timeline was really paused.
        if (!director->node().active() || !director->isPlaying()) continue;
        director->pause();
        Common->Button_Pause->hide();
        Common->Button_Play->show();
    }
}

void Lesson::Onclick_Play() {
    for (const Ref<Director>& director : Common->playableDirectors) {
        // Resumes only what is paused; a timeline that is stopped or already playing is left
        // alone, and then the buttons stay as they are.
        if (!director->node().active() || !director->isPaused()) continue;
        director->play();
        Common->Button_Pause->show();
        Common->Button_Play->hide();
    }
}

void NCommon::ShowMenuDetail(int index) {
    for (int k = 0; k < MenuDetails.size(); ++k) MenuDetails[k]->setActive(k == index);
}

// The phase base

int NPhase::PhaseIndex() const {
    // Relies on the order of eSubscene: 0 is the marker search, 1 to 9 the first group, 10 to 18
    // the second, and 19, which is Max, gives 3.
    const int type = int(SubsceneType);
    if (type < 1) return 0;
    if (type < 10) return 1;
    return type < 19 ? 2 : 3;
}

namespace {
Rect onScreen(Node& node) {
    // Corners 0 and 2 are taken as opposite ones. Sorting each axis gives the true lower and upper
    // edges even when the node is flipped.
    const std::array<Vec3, 4> corners = UiRect::of(node).worldCorners();
    return Rect::between({std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)},
                         {std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)});
}
}  // namespace

bool GoodsCard::liesOn(const Ref<Node>& other) {
    // A missing or hidden node counts as not touched, so a card may leave either of its two
    // references empty.
    return other && other->activeInHierarchy() && onScreen(node()).overlaps(onScreen(*other));
}

// Lets the base class settle the drop first, then corrects the height. With the line's top edge at
// 120 and the card's bottom at 100, the card rises 120 + 4 - 100 = 24. With the mark's bottom edge
// at 900 and the card's top at 930, it moves 900 - 4 - 930 = -34, so down. The line is tested
// first and wins if the card touches both.
void GoodsCard::onEndDrag(PointerEvent& event) {
    PelzoItemDragHandler::onEndDrag(event);
    constexpr float room = 4;  // pixels between them
    float by = 0;
    if (liesOn(instruction)) {
        by = onScreen(*instruction).max().y + room - onScreen(node()).y;  // up above the line
    } else if (liesOn(mark)) {
        by = onScreen(*mark).y - room - onScreen(node()).max().y;  // down below the mark
    } else {
        // A card clear of both keeps the result of the first base call, which then runs just once.
        return;
    }
    node().setPosition(node().position() + Vec3(0, by, 0));
    // Clear of the controls again, from there; if that brings it back, it goes home.
    PelzoItemDragHandler::onEndDrag(event);
    if (liesOn(instruction) || liesOn(mark)) Reset();
}

void NPhase::Initialize(Ref<PhasedScene> scene) {
    SubscenePhase::Initialize(scene);
    // Keeps a repeated Initialize from listing the items twice.
    Items.clear();
    if (!CanvasRoot) return;
    // The items shown by their own flag, also while the phase's screen waits hidden.
    for (const Ref<PelzoItemDragHandler>& item :
         CanvasRoot->getAllInChildren<PelzoItemDragHandler>(Inactive::Include)) {
        if (item->node().active()) Items.add(item);
    }
}

Task<> NPhase::Activate() {
    co_await SubscenePhase::Activate();
    // Comes after the base activation, so items are put back on each entry, including a return to
    // a step already solved.
    for (const Ref<PelzoItemDragHandler>& item : Items) item->Reset();
}

void NPhase::markActivity() {
    const int type = int(SubsceneType);
    // Activities 1-1, 1-2, 2-1 and 2-2 take four places each, after the menu of their group.
    const int own = type >= 2 && type < 10 ? (type - 2) / 4 : type >= 11 && type < 19 ? 2 + (type - 11) / 4 : -1;
    const List<Ref<Node>>&first = Common()->MenuSubsceneSelections1, &second = Common()->MenuSubsceneSelections2;
    for (int k = 0; k < 2; ++k) {
        if (first.hasIndex(k)) first[k]->setActive(own == k);
        if (second.hasIndex(k)) second[k]->setActive(own == 2 + k);
    }
}

void NPhase::hideActivityMarks() {
    for (const auto* marks : {&Common()->MenuSubsceneSelections1, &Common()->MenuSubsceneSelections2}) {
        for (const Ref<Node>& mark : *marks) mark->hide();
    }
}

void NPhase::rewind(Ref<Director> director) {
    // Set steps without a timeline pass null here when they are left.
    if (!director) return;
    director->setTime(0);
    director->stop();
    director->evaluate();
    director->initialTime = 0;
}

void NPhase::playEffect() {
    if (const Ref<Particles> particles = Common()->effect->getInChildren<Particles>()) particles->play();
}

// The marker and the menus

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound(narration("01_00"));
    MarkerDetectDescription->show();
}

Task<> MenuPhase::Activate() {
    // Before the screen comes, which draws a frame first: the other menu's choices.
    Common()->ShowMenuDetail(menuOf(SubsceneType).detail);
    co_await NPhase::Activate();
}

Task<> MenuPhase::UpdateAsync() {
    const Menu menu = menuOf(SubsceneType);
    Scene->PlayNarrationSound(narration(menu.narration));
    co_await Scene->WaitForSeconds(menu.seconds);
}

Task<> MenuPhase::Deactivate() {
    stopNarration();
    co_await NPhase::Deactivate();
}

// The introductions

void NPhase1_1::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // Starts the narration before raising _bEnd, because UpdateAsync reads the current narration's
    // length as soon as it sees the flag.
    onEndWhileCurrent(PlayableDirector, this, {this, [this] {
                                                   Popup->show();
                                                   Image_temperature->hide();
                                                   Common()->Button_Pause->hide();
                                                   Scene->PlayNarrationSound(narration("01_04"));
                                                   _bEnd = true;
                                               }});
}

Task<> NPhase1_1::Activate() {
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
    // Raised for this introduction only; Deactivate lowers it to 0.1 again.
    Rotator->ScaleMin = 1.0f;
    Common()->Button_Pause->show();
    markActivity();
    Image_temperature->show();
    Popup->hide();
}

Task<> NPhase1_1::UpdateAsync() {
    if (PlayableDirector) playFrom(PlayableDirector, 0);
    while (!_bEnd) co_await Scene->WaitForSeconds(0);
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    Popup->hide();
    Scene->NextPhase();
}

Task<> NPhase1_1::Deactivate() {
    Rotator->ScaleMin = 0.1f;
    hide(Popup, Image_temperature, Common()->Button_Pause);
    hideActivityMarks();
    stopNarration();
    _bEnd = false;
    co_await NPhase::Deactivate();
}

void TwoTimelineIntro::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    onEndWhileCurrent(PlayableDirector, this, {this, [this] {
                                                   Common()->Button_Pause->hide();
                                                   _bool = true;
                                               }});
    onEndWhileCurrent(PlayableDirector2, this, {this, [this] { onSecondEnded(); }});
}

Task<> TwoTimelineIntro::onSecondEnded() {
    // Runs from the end of the second timeline, not from UpdateAsync, which has finished by then.
    // Each wait lets one narration end before the next call.
    const Intro intro = introOf(SubsceneType);
    Common()->Button_Pause->hide();
    Popup->show();
    Scene->PlayNarrationSound(narration(intro.first));
    co_await Scene->WaitForNarraionFin(0);
    Scene->PlayNarrationSound(narration(intro.second));
    co_await Scene->WaitForNarraionFin(0);
    Scene->NextPhase();
    _bool = true;
}

Task<> TwoTimelineIntro::Activate() {
    // Before the screen comes, which draws a frame first: the second film's scene over the first, and the note.
    PlayableDirector->node().show();  // the first film, put away for the second one when this was last played
    if (introOf(SubsceneType).hidesSecondAtStart) PlayableDirector2->node().hide();
    Popup->hide();
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
    Common()->Button_Pause->show();
    markActivity();
}

Task<> TwoTimelineIntro::UpdateAsync() {
    // The fades outlast a change of phase: a run left meanwhile goes no further, even when the pupil has come back to
    // this same introduction, which then plays in a run of its own.
    const int run = currentRun();
    playFrom(PlayableDirector, 0);
    Common()->Button_Pause->show();
    while (!_bool) co_await Scene->WaitForSeconds(0);
    co_await PelzoRoot::Instance->FadeOutAsync(1);
    if (!isCurrent(run)) co_return;
    // The nodes are swapped between the two fades, while the picture is dark.
    PlayableDirector->node().hide();
    PlayableDirector2->node().show();
    co_await PelzoRoot::Instance->FadeInAsync(1);
    if (!isCurrent(run)) co_return;
    playFrom(PlayableDirector2, 0);
    // The end of the first timeline hid the button; the second one can be paused as well.
    Common()->Button_Pause->show();
}

Task<> TwoTimelineIntro::Deactivate() {
    _bool = false;
    hide(PlayableDirector2->node(), Common()->Button_Pause, Popup);
    if (introOf(SubsceneType).rewindsWhenLeft) {
        rewind(PlayableDirector);
        rewind(PlayableDirector2);
    }
    hideActivityMarks();
    stopNarration();
    co_await NPhase::Deactivate();
}

void NPhase2_2::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    onEndWhileCurrent(director, this, {this, [this] { onEnded(); }});
}

Task<> NPhase2_2::onEnded() {
    Common()->Button_Pause->hide();
    Popup->show();
    Scene->PlayNarrationSound(narration("02_17"));
    co_await Scene->WaitForNarraionFin(0);
    Scene->PlayNarrationSound(narration("02_18"));
    co_await Scene->WaitForNarraionFin(0);
    Scene->NextPhase();
}

Task<> NPhase2_2::Activate() {
    // Hidden before the base activation, so that a popup left from before does not show in the
    // screen's first frame.
    Popup->hide();
    Scene->InputModelRotator->Reset();
    Common()->Button_Pause->show();
    markActivity();
    co_await NPhase::Activate();
}

Task<> NPhase2_2::UpdateAsync() {
    // Only starts the timeline; onEnded carries the step on to the drag step when it finishes.
    if (director) playFrom(director, 0);
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase2_2::Deactivate() {
    hide(Popup, Common()->Button_Pause);
    rewind(director);
    hideActivityMarks();
    stopNarration();
    co_await NPhase::Deactivate();
}

// The steps of the activities

Task<> DragStep::Activate() {
    // Set on every entry: the step that moved on cleared it after its own deactivation had run.
    Exit = true;
    if (const Ref<Node> box = messageBox()) box->show();
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
    markActivity();
    show(check1, check2);
    ButtonNext->hide();
}

Task<> DragStep::UpdateAsync() {
    const Drag drag = dragOf(SubsceneType);
    Scene->PlayNarrationSound(narration(drag.narrations[0]));
    // The checks are not looked at during this wait. Goods placed meanwhile still count, since
    // their hidden checks are seen on the first pass of the loop.
    if (drag.waitsForFirst) co_await Scene->WaitForNarraionFin(0);
    if (drag.narrations.hasIndex(1)) Scene->PlayNarrationSound(narration(drag.narrations[1]));
    while (Exit) {
        // The places report only by hiding these nodes, so Activate shows both again; otherwise a
        // solved step would be passed at once on return.
        if (!check1->active() && !check2->active()) {
            Scene->NextPhase();
            Exit = false;
        }
        co_await Scene->WaitForSeconds(0);
    }
    co_await Scene->WaitForSeconds(0);
}

Task<> DragStep::Deactivate() {
    // Ends the polling loop in UpdateAsync when the step is left by another way than placing the
    // goods.
    Exit = false;
    show(check1, check2);
    ButtonNext->hide();
    if (const Ref<Node> box = messageBox()) box->hide();
    hideActivityMarks();
    stopNarration();
    co_await NPhase::Deactivate();
}

Task<> SetStep::Activate() {
    co_await NPhase::Activate();
    Common()->effect->show();
    Scene->InputModelRotator->Reset();
    markActivity();
    ButtonNext->hide();
}

Task<> SetStep::UpdateAsync() {
    const Ref<Director> director = timeline();
    // The 2-1 set step has no timeline by design, so it must be told apart from a step whose
    // timeline is merely absent.
    const bool tells = SubsceneType == S::Phase2_1_set;
    if (!director && !tells) {
        // Without its timeline only the first activity's step still offers the way on.
        if (SubsceneType == S::Phase1_1_set) ButtonNext->show();
        co_return;
    }
    playEffect();
    JSoundManager::Instance->PlayEffect("science20_sound", 1);
    co_await Scene->WaitForSeconds(1);
    if (tells) {
        Scene->PlayNarrationSound(narration("02_12"));
        // Stands in for a timeline's length: with the 1 second after the effect, the next button
        // appears after about 10 seconds.
        co_await Scene->WaitForSeconds(9);
    } else {
        playFrom(director, 0);
        co_await Scene->WaitForSeconds(lengthOf(director));
    }
    ButtonNext->show();
}

Task<> SetStep::Deactivate() {
    Common()->effect->hide();
    // The hot day's step leaves its timeline where it stopped.
    if (SubsceneType != S::Phase2_2_set) rewind(timeline());
    ButtonNext->hide();
    hideActivityMarks();
    stopNarration();
    co_await NPhase::Deactivate();
}

void FinishStep::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // The button depends on the timeline's end alone; UpdateAsync does not wait for it.
    onEndWhileCurrent(PlayableDirector, this, {this, [this] { ButtonNext->show(); }});
}

Task<> FinishStep::Activate() {
    co_await NPhase::Activate();
    ButtonNext->hide();
    Scene->InputModelRotator->Reset();
    Common()->Button_Pause->show();
    markActivity();
}

Task<> FinishStep::UpdateAsync() {
    if (PlayableDirector) playFrom(PlayableDirector, 0);
    co_await Scene->WaitForSeconds(0);
}

Task<> FinishStep::Deactivate() {
    hide(ButtonNext, Common()->Button_Pause);
    hideActivityMarks();
    rewind(PlayableDirector);
    stopNarration();
    co_await NPhase::Deactivate();
}

void NPhase2_2_fin::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    onEndWhileCurrent(director, this, {this, [this] {
                                           showScreen(3);
                                           show(ButtonEnd, ButtonLookSummer);
                                       }});
}

void NPhase2_2_fin::showScreen(int index) {
    // An index without a texture leaves the screen as it is.
    if (textures.hasIndex(index)) PhoneRenderer->material()->setTexture(textures[index]);
}

Task<> NPhase2_2_fin::Activate() {
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
    Common()->Button_Pause->show();
    markActivity();
    hide(ButtonEnd, ButtonLookSummer);
    // Started here and not in UpdateAsync, which steps through the screens only if it finds the
    // timeline playing.
    playFrom(director, 0);
    showScreen(3);
}

Task<> NPhase2_2_fin::UpdateAsync() {
    if (director->isPlaying()) {
        // The forecast, the heat warning, the ultraviolet index, and the warning again, three seconds each.
        for (const int screen : {0, 1, 2, 1, 1}) {
            // Waits before each change, so the resting screen stays for the first 3 seconds.
            // Screens 0, 1, 2 and 1 follow at 3, 6, 9 and 12 seconds; the last entry sets 1 again
            // at 15 and changes nothing visible.
            co_await Scene->WaitForSeconds(3);
            showScreen(screen);
        }
    }
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase2_2_fin::Deactivate() {
    // Puts the phone back to rest, so that it does not keep a weather screen when the step is left
    // midway.
    showScreen(3);
    hide(Timecheck);
    Common()->Button_Pause->hide();
    rewind(director);
    hide(ButtonEnd, ButtonLookSummer);
    hideActivityMarks();
    stopNarration();
    co_await NPhase::Deactivate();
}

}  // namespace vq::app::e152001047
