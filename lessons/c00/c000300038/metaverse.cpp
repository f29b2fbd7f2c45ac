/*
 * Drives chapters 1_1 to 4_3 of a scene-based lesson. Each ScenarioData() lays out its chapter as
 * named groups of steps on uc and ends by changing to the next chapter's scene, whose path comes
 * from scene(). Where a group pauses, control passes to interactive parts such as the client's
 * popup, the concert stage or the friends. These run their own timed coroutines and bring the
 * script back with Main::instance().gotoGroup(). Main also takes the mission score, which both the
 * scripts and the parts add to. The parts' start() must come before their other calls, because it
 * gathers the buttons and child nodes those use.
 */
#include "lessons/c00/c000300038/metaverse.h"

namespace vq::app::c000300038 {

SceneRef scene(EScene value) {
    // The enum's number is the index here, so this list must keep the order of EScene. The index
    // is not range-checked: only 0 to 8 are valid.
    static const char* const names[] = {"MV01_1_0", "MV01_1_1", "MV01_2_1", "MV01_3_1",  "MV01_4_1",
                                        "MV01_4_2", "MV01_4_3", "MV01_5_1", "SelectMode"};
    // The number goes into the result along with the path. Index 3, for example, gives 3 and a
    // path ending in MV01/MV01_3_1.
    const int index = int(value);
    return {index, String("Trellbin/c000300038/Scenes/MV01/") + names[index]};
}

// The client's popup of chapter 2_1.

const List<c000300038_ClientPopup_MV01_2_1::Step>& c000300038_ClientPopup_MV01_2_1::stage(int number) {
    // A row holds the names to show, the names to hide, the wait in seconds, the narration index
    // and the popup-sound flag. Here the two narrations frame 2 s for TopStarUnivers and four
    // faces at 0.7 s each, 4.8 s of waits in all. The lists are static because playStage() walks
    // them by reference across suspensions, long after this call has returned.
    static const List<Step> info = {
        {{"TopStar"}, {"Client"}, 0, 0},
        {{"TopStarUnivers"}, {}, 2, -1, true},
        {{"face01"}, {"TopStarUnivers", "face00", "face02", "face03"}, 0.7f},
        {{"face02"}, {"face00", "face01", "face03"}, 0.7f},
        {{"face03"}, {"face00", "face01", "face02"}, 0.7f},
        {{"face00"}, {"face01", "face02", "face03"}, 0.7f},
        {{}, {}, 0, 1},
    };
    // The pairs that swap back and forth make a blink: each row shows one node and hides its
    // partner for 0.7 s. Rows rely on what earlier rows left visible, so moving or removing one
    // can leave two pictures on screen at once.
    static const List<Step> scan = {
        {{"TopStar", "TopStarMod", "face00"},
         {"Client", "face01", "face02", "face03", "ana00", "ana01", "ana02"},
         0.7f},
        {{"ana00"}, {"face00"}, 0.7f},
        {{"face00"}, {"ana00"}, 0.7f},
        {{"ana00"}, {"face00"}, 0.7f},
        {{"face00"}, {"ana00"}, 0.7f},
        {{"face03"}, {"face00", "ana00", "ana01"}, 0.7f},
        {{"ana01"}, {"face03"}, 0.7f},
        {{"face03"}, {"ana01"}, 0.7f},
        {{"ana01"}, {"face03"}, 0.7f},
        {{"face03"}, {"ana01"}, 0.7f},
        {{"ana02"}, {"face03"}, 0.7f},
        {{"TopStarTracking"}, {}, 1, -1, true},
        {{}, {}, 0, 3},
        {{}, {"TopStarTracking"}, 0.5f},
        {{"AIanaButtonObject"}, {}, 0, -1, true},
    };
    // Narration indexes refer to clips and do not follow play order: this stage speaks clip 6 and
    // then 4, while stage 4 uses 5. Reordering clips therefore means changing these numbers as
    // well.
    static const List<Step> analysis = {
        {{"ACana00"}, {"ana02", "ACana01"}, 0.7f},
        {{"ACana01"}, {"ACana00"}, 0.7f},
        {{"ACana00"}, {"ACana01"}, 0.7f},
        {{"ACana01"}, {"ACana00"}, 0.7f},
        {{"ACana00"}, {"ACana01"}, 0.7f},
        {{"ACana02"}, {"ACana00", "ACana01", "ACana03"}, 0.7f},
        {{"ACana03"}, {"ACana02"}, 0.7f},
        {{"ACana02"}, {"ACana03"}, 0.7f},
        {{"ACana03"}, {"ACana02"}, 0.7f},
        {{"ACana02"}, {"ACana03"}, 0.7f},
        {{}, {}, 0, 6},
        {{"AvatarRen00"}, {"ACana02", "ACana03", "AvatarRen01"}, 0.5f},
        {{"AvatarRen01"}, {"AvatarRen00"}, 0.5f},
        {{"AvatarRen00"}, {"AvatarRen01"}, 0.5f},
        {{"AvatarRen01"}, {"AvatarRen00"}, 0.5f},
        {{"AvatarRen00"}, {"AvatarRen01"}, 0.5f},
        {{"AvatarRen01"}, {"AvatarRen00"}, 1},
        {{}, {}, 0, 4},
        {{"RenderingButtonObject"}, {}, 0, -1, true},
    };
    static const List<Step> rendering = {
        {{"AvatarRen00"}, {"AvatarRen01"}, 0.7f}, {{"AvatarRen01"}, {"AvatarRen00"}, 0.7f},
        {{"AvatarRen00"}, {"AvatarRen01"}, 0.7f}, {{"AvatarRen01"}, {"AvatarRen00"}, 0.7f},
        {{"AvatarRen00"}, {"AvatarRen01"}, 0.7f}, {{"AvatarRen01"}, {"AvatarRen00"}, 0.7f},
        {{"AvatarRen02"}, {"AvatarRen01"}, 1},    {{}, {}, 0, 5},
    };
    // An unknown stage number gets an empty list, so playStage() runs no rows and, as its closing
    // checks match 1 to 4 only, does nothing at all.
    static const List<Step> none;
    switch (number) {
        case 1: return info;
        case 2: return scan;
        case 3: return analysis;
        case 4: return rendering;
        default: return none;
    }
}

Ref<Node> c000300038_ClientPopup_MV01_2_1::part(const String& name) {
    // Maps the names used in the stage rows to this object's fields. It holds pointers to the
    // fields, so a lookup returns the field's present value. A node named in a row must be listed
    // here under exactly the same spelling.
    const std::pair<const char*, Ref<Node>*> parts[] = {
        {"Client", &Client},
        {"TopStar", &TopStar},
        {"TopStarUnivers", &TopStarUnivers},
        {"face00", &face00},
        {"face01", &face01},
        {"face02", &face02},
        {"face03", &face03},
        {"TopStarTracking", &TopStarTracking},
        {"TopStarMod", &TopStarMod},
        {"ana00", &ana00},
        {"ana01", &ana01},
        {"ana02", &ana02},
        {"AIanaButtonObject", &AIanaButtonObject},
        {"ACana00", &ACana00},
        {"ACana01", &ACana01},
        {"ACana02", &ACana02},
        {"ACana03", &ACana03},
        {"AvatarRen00", &AvatarRen00},
        {"AvatarRen01", &AvatarRen01},
        {"AvatarRen02", &AvatarRen02},
        {"RenderingButtonObject", &RenderingButtonObject},
    };
    for (const auto& [key, field] : parts) {
        if (name == key) return *field;
    }
    // A name that is not in the table gives an empty Ref, so a typing error in a stage row shows
    // up only at run time.
    return {};
}

void c000300038_ClientPopup_MV01_2_1::start() {
    switchNode(Client, true);
    switchNode(TopStar, false);
    switchNode(TopStarMod, false);
    // Each button is looked up through its object and stored in its field, then switched off and
    // its object hidden. An object that is not set leaves an empty button, which press() ignores.
    // The scan button is not part of this loop; ReOrder1() fetches it.
    for (auto [object, button] :
         {std::pair{ClientInfoObject, &clientInfoButton}, std::pair{AIanaButtonObject, &AIanaButton},
          std::pair{RenderingButtonObject, &RenderingButton}}) {
        *button = object ? object->getInChildren<Button>() : Ref<Button>();
        switchButton(*button, false);
        switchNode(object, false);
    }
}

void c000300038_ClientPopup_MV01_2_1::InitOrder() {
    AudioResourceManager::popup();
    // start() left this button off, so stage 1 cannot be started by a click before this call.
    switchButton(clientInfoButton, true);
    switchNode(ClientInfoObject, true);
}

void c000300038_ClientPopup_MV01_2_1::ReOrder1() {
    AudioResourceManager::popup();
    switchNode(TopStarScanObject, true);
    // Only the object is switched on here. The button keeps its own enabled state, which press()
    // then checks.
    scanButton = TopStarScanObject ? TopStarScanObject->getInChildren<Button>() : Ref<Button>();
}

// Common path of the four click handlers, which differ only in button, object and stage number.
void c000300038_ClientPopup_MV01_2_1::press(Ref<Button>& button, const Ref<Node>& object, int stageNumber) {
    // The button's enabled state is the lock against double clicks. It is cleared before the stage
    // starts, so a second click during the stage returns here instead of running the same stage
    // twice.
    if (!button || !button->enabled()) return;
    switchButton(button, false);
    switchNode(object, false);
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
    run(playStage(stageNumber));
}

void c000300038_ClientPopup_MV01_2_1::OnClickClientInfoButton() { press(clientInfoButton, ClientInfoObject, 1); }

void c000300038_ClientPopup_MV01_2_1::OnClickScanButton() { press(scanButton, TopStarScanObject, 2); }

void c000300038_ClientPopup_MV01_2_1::OnClickAIanaButtonObjectButton() { press(AIanaButton, AIanaButtonObject, 3); }

void c000300038_ClientPopup_MV01_2_1::OnClickRenderingObjectButton() {
    press(RenderingButton, RenderingButtonObject, 4);
}

// Plays one stage row by row. Stages 2 and 3 end by unlocking the button that leads to the next
// stage, while stages 1 and 4 end by sending the script to another group.
Routine c000300038_ClientPopup_MV01_2_1::playStage(int number) {
    for (const Step& step : stage(number)) {
        if (step.popup) AudioResourceManager::popup();
        // Hiding comes before showing, so a name present in both lists of a row would end up
        // visible.
        for (const String& name : step.hidden) switchNode(part(name), false);
        for (const String& name : step.shown) switchNode(part(name), true);
        // A negative index means the row has no narration. An index past the end of clips passes a
        // null clip to playFor() instead of reading outside the list.
        if (step.narration >= 0) {
            const Shared<AudioClip> narration = step.narration < clips.size() ? clips[step.narration] : nullptr;
            // The value returned by playFor() is the time to wait, so the next row does not start
            // until it has passed.
            co_await seconds(playFor(AudioObject1, narration));
        }
        // This wait comes on top of the narration's. A row with neither runs straight into the
        // next one without suspending.
        if (step.wait > 0) co_await seconds(step.wait);
    }
    // The last row of stage 2 has already made the button's object visible, but press() refuses
    // clicks until the button is enabled here. Stage 3 does the same for the rendering button.
    if (number == 2) switchButton(AIanaButton, true);
    if (number == 3) switchButton(RenderingButton, true);
    if (number == 1) Main::instance().gotoGroup(GotoGroupKey1);
    if (number == 4) Main::instance().gotoGroup(GotoGroupKey2);
}

// The concert stage of chapter 3_1.

namespace {
// One building step: the button name that counts as the right answer, and the scale from which the
// chosen model shrinks.
struct ConcertStep {
    const char* right;
    float scaleBefore;
};
// Step n uses row n - 1. The order has to agree with the choice of model and built nodes in
// Build(), which is written out there separately.
const ConcertStep concertSteps[] = {
    {"MV01_Stage_Parts_o", 0.1496557f}, {"MV01_Light_Parts_o", 4.050405f}, {"MV01_Screen_Parts_o", 0.32661f}};
}  // namespace

void c000300038_MV01_Concert::start() {
    // Emptying the list first keeps a repeated start() from collecting the same buttons twice.
    buttons.clear();
    for (const Ref<Node>& part :
         {Design_Parts, Border_Parts, Truss_Parts, Light_Parts_o, Stage_Parts_o, Screen_Parts_o}) {
        // Parts that are not set or have no button are skipped, so buttons may hold fewer than six
        // entries.
        if (const Ref<Button> button = part ? part->getInChildren<Button>() : Ref<Button>()) buttons.add(button);
    }
    ButtonActive(false);
    for (const Ref<Node>& built : {ConcertStage, ConcertLight, ConcertScreen}) {
        // The finished pieces wait at scale zero, the value from which Build() grows them.
        if (built) built->setLocalScale(Vec3(0, 0, 0));
    }
}

void c000300038_MV01_Concert::InitOrder() {
    GameTimeStart(true);
    // This opens OnClick(), which accepts steps 1 to 3 only. ButtonActive() works on the buttons
    // that start() collected, so start() has to run first.
    GameStepNum = 1;
    ButtonActive(true);
    playClip(AudioObject1, 0);
}

void c000300038_MV01_Concert::ButtonActive(bool b) {
    for (const Ref<Button>& button : buttons) button->setEnabled(b);
}

void c000300038_MV01_Concert::OnClick(String name) {
    // Besides ignoring clicks outside the game, this keeps the table index below within 0 to 2.
    // After the third step GameStepNum is 4 and clicks have no effect.
    if (GameStepNum < 1 || GameStepNum > 3) return;
    const bool pass = name == "Pass";
    // "Pass" is accepted at any step but earns 0 points instead of 30. A wrong name costs 10
    // points and leaves the step and the buttons as they are, so the player can try again. In step
    // 2, for example, only "MV01_Light_Parts_o" or "Pass" goes on.
    if (!pass && name != concertSteps[GameStepNum - 1].right) {
        Wrong();
        return;
    }
    // The buttons stay off until Build() turns them on again. Otherwise a click during the
    // animation would be judged against the next step, because Build() raises GameStepNum early.
    ButtonActive(false);
    Right(pass ? 0 : 30);
    run(Build(GameStepNum));
}

void c000300038_MV01_Concert::Right(int num) {
    Main::instance().AddMissionScore(num);
    playClip(AudioObject1, 1);
    playClip(AudioObject2, 2);
}

void c000300038_MV01_Concert::Wrong() {
    Main::instance().AddMissionScore(-10);
    playClip(AudioObject1, 3);
    playClip(AudioObject2, 4);
}

// Swaps the chosen model for the finished piece, plays two clips, and then either opens the next
// step or ends the game. It works from its step argument throughout, since GameStepNum is already
// one ahead after the increment.
Routine c000300038_MV01_Concert::Build(int step) {
    // Steps 1 and 2 restart the timer for the step that follows. The third stops it, as no further
    // answer is expected.
    if (step < 3) {
        GameTimeStart(true);
        GameTimerRest();
    } else {
        GameTimeStart(false);
    }
    ++GameStepNum;
    const Ref<Node> model = step == 1 ? Stage_Parts_o : step == 2 ? Light_Parts_o : Screen_Parts_o;
    const Ref<Node> built = step == 1 ? ConcertStage : step == 2 ? ConcertLight : ConcertScreen;
    const float before = concertSteps[step - 1].scaleBefore;
    // The model shrinks to nothing before the finished piece is switched on and grows to 0.66, so
    // the two are not seen together. The first value has to match the model's real scale, or it
    // jumps when the shrinking starts.
    co_await LerpScale(model, before, 0, 0.3f);
    switchNode(built, true);
    co_await LerpScale(built, 0, 0.66f, 0.3f);
    co_await seconds(2);
    switchNode(model, false);
    // The three parts that were never a right answer stay on view as choices until the last step
    // is done.
    if (step == 3) {
        for (const Ref<Node>& wrong : {Design_Parts, Border_Parts, Truss_Parts}) switchNode(wrong, false);
    }
    const int first = 3 + 2 * step;  // 5, 7 or 9
    playClip(AudioObject1, first);
    // One second is left after the first clip. A missing clip counts as length 0, so the wait is
    // then just that second.
    co_await seconds(clipLength(first) + 1);
    playClip(AudioObject1, first + 1);
    if (step < 3) {
        // The second clip has only just started here, so the player can answer while it plays.
        // Only the last step waits for it to end, because the jump to the next group follows.
        ButtonActive(true);
        co_return;
    }
    co_await seconds(clipLength(first + 1) + 1);
    Main::instance().gotoGroup(GotoGroupKey);
}

Routine c000300038_MV01_Concert::LerpScale(Ref<Node> go, float orgScale, float targetScale, float timeLimit) {
    float elapsed = 0;
    // An empty node, or a time limit of zero or less, ends the loop without setting any scale.
    while (go && elapsed < timeLimit) {
        elapsed += Time::delta();
        // Clamping makes the last frame land exactly on the target. Growing from 0 to 0.66 in 0.3
        // s, 0.15 s gives t = 0.5 and scale 0.33, and an overshoot to 0.32 s gives t = 1 and scale
        // 0.66.
        const float t = clamp01(elapsed / timeLimit);
        const float s = orgScale + (targetScale - orgScale) * t;
        go->setLocalScale(Vec3(s, s, s));
        co_await endOfFrame();
    }
}

void c000300038_MV01_Concert::playClip(const Ref<AudioSource>& source, int index) {
    // An index outside the list plays nothing, and clipLength() returns 0 for it, so Build() keeps
    // going when clips are missing.
    if (index >= 0 && index < clip.size()) playFor(source, clip[index]);
}

float c000300038_MV01_Concert::clipLength(int index) const {
    return index >= 0 && index < clip.size() && clip[index] ? clip[index]->length() : 0;
}

void c000300038_MV01_Concert::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300038_MV01_Concert::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// The friends of chapter 3_1.

List<int> c000300038_MV01_AvatarFriends::revealOrder(int n) {
    List<int> order;
    // Without this check an empty list would still receive index -1 from the last add.
    if (n <= 0) return order;
    const int h = n / 2;
    for (int i = 0; i < h; ++i) {
        order.add(i);
        order.add(i + h);
    }
    // With an odd count this adds the index that the pairs leave out: n = 5 has h = 2 and gives 0,
    // 2, 1, 3, 4, and n = 1 gives just 0.
    order.add(n - 1);
    return order;
}

void c000300038_MV01_AvatarFriends::start() {
    // The children are read once, in their order under Friends. revealOrder() and Farewell()
    // depend on that order, and children added later are not seen.
    FriendList.clear();
    if (Friends) {
        for (const Ref<Node>& friendFigure : Friends->children()) FriendList.add(friendFigure);
    }
}

void c000300038_MV01_AvatarFriends::OnClickOpen() {
    Main::instance().AddMissionScore(30);
    run(Reveal());
}

void c000300038_MV01_AvatarFriends::OnClickOut() {
    Main::instance().AddMissionScore(30);
    run(Farewell());
}

Routine c000300038_MV01_AvatarFriends::Reveal() {
    for (const int index : revealOrder(FriendList.size())) {
        FriendList[index]->show();
        // The pause also follows the last friend, so five friends take 1.5 s before the script
        // moves on.
        co_await seconds(0.3f);
    }
    // With no friend to show, the script goes straight on.
    Main::instance().gotoGroup(GotoGroupKey1);
}

Routine c000300038_MV01_AvatarFriends::Farewell() {
    co_await seconds(0.1f);
    // The check protects the index, which would be -1 for an empty list. Only the last child is
    // hidden; the others stay.
    if (!FriendList.empty()) FriendList[FriendList.size() - 1]->hide();
}

void c000300038_UIFriendImageLoop::start() {
    if (button) button->node().hide();
    // The flag is read once to choose the routine. ReOrder1() has to come after this call, since
    // start() hides the button that ReOrder1() shows.
    run(LoopOnFlag ? Alternate() : ChangeOnce());
}

void c000300038_UIFriendImageLoop::ReOrder1() {
    // Alternate() tests the flag only at the top of its loop, so a round already under way still
    // finishes and leaves imgPicture2 on display.
    LoopOnFlag = false;
    if (button) button->node().show();
}

void c000300038_UIFriendImageLoop::OnClick() { Main::instance().gotoGroup(GotoGroupKey); }

Routine c000300038_UIFriendImageLoop::Alternate() {
    while (LoopOnFlag && img) {
        img->setSprite(imgPicture1);
        co_await seconds(ChangeTile);
        img->setSprite(imgPicture2);
        co_await seconds(ChangeTile);
    }
}

Routine c000300038_UIFriendImageLoop::ChangeOnce() {
    if (!img) co_return;
    img->setSprite(imgPicture1);
    co_await seconds(ChangeTile);
    img->setSprite(imgPicture2);
    // The sound starts together with the second picture, not with the first.
    playFor(AudioChannel, ChangeAudio);
}

// Chapter 1_1: the robot, the future avatar and the choice of an avatar.

void c000300038_SceneFrame_MV01_1_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->GotoGroup("step02");
    uc->__ScheduleGroup("step02");
    // The growth from zero is scheduled ahead of ShowObject so that the robot does not first
    // appear at full size. Later chapters bring it in with the same order of calls.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_1_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_1-2-1_웰컴"));
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step02_1");
    // Moves name both their start and their end, and the avatar's moves form a chain: OrgTrans,
    // AvatarTrans_3, OrgTrans, AvatarTrans and back to OrgTrans. Changing one end means changing
    // the next start too, or the avatar jumps.
    uc->LerpTransform(true, FutureAvatar, OrgTrans, AvatarTrans_3, 0.1f);
    uc->ShowObject(FutureAvatar);
    uc->LerpScale(false, FutureAvatar, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.2f);
    uc->AnimationTrigger(false, FutureAvatar, "MV01_1_2_2");
    uc->AudioPlay(false, false, FutureAvatar, clip("MV01_1-2-2_내가"));
    uc->AnimationTrigger(false, FutureRobot, "Avatar_1_2_2");
    uc->LerpTransform(false, FutureAvatar, AvatarTrans_3, OrgTrans, 1.4f);
    uc->Wait(0.55f);
    uc->LerpTransform(true, FutureRobot, OrgTrans, AvatarTrans_2, 0.8f);
    uc->Wait(4);
    uc->LerpTransform(false, FutureRobot, AvatarTrans_2, AvatarTrans_2_2, 0.7f);
    uc->Wait(0.3f);
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.2f);
    // This matches the 0.2 s of the shrink above, so the avatar's next line does not begin while
    // the robot is still shrinking.
    uc->Wait(0.2f);
    uc->AnimationTrigger(false, FutureAvatar, "MV01_1_2_3");
    uc->AudioPlay(true, false, FutureAvatar, clip("MV01_1-2-3_자"));
    uc->Wait(1);
    uc->LerpTransform(false, FutureAvatar, OrgTrans, AvatarTrans, 1);
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step02_1");
    uc->AudioPlay(false, false, AudioObject1, clip("MV01_1-2-4_자신의"));
    uc->ShowUI(Ref<UiPanel>(AvatarList));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->LerpTransform(true, FutureAvatar, AvatarTrans, OrgTrans, 1);
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureAvatar, "MV01_1_2_5");
    uc->AudioPlay(true, false, FutureAvatar, clip("MV01_1-2-5_어떤"));
    uc->Wait(1.5f);
    // This fade passes false and is followed by a full second of waiting, while the other chapters
    // pass true and wait 0.1 s. The flag and the wait belong together.
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter2_1));
}

// Chapter 2_1: the star's face becomes an avatar, then a quiz.

void c000300038_SceneFrame_MV01_2_1::ScenarioData() {
    // The popup is used in two roles: as a panel for ShowUI and HideUI, and as an IUnitOrder for
    // the calls that enable its buttons.
    const Ref<UiWorldPanel> popup(ClientPopup);
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_2-1-1_요원을"));
    uc->Wait(0.2f);
    uc->ShowUI(Ref<UiPanel>(popup));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_2-1-2_의뢰인"));
    // From here the player's click drives the chapter: it runs stage 1 of the popup, which ends
    // with a jump to GotoGroupKey1.
    uc->UnitOrder_Init(Ref<IUnitOrder>(ClientPopup));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->ShowMissionUI(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_2_1_5");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_2-1-5_와우"));
    uc->AnimationTrigger(false, FutureRobot, "MV01_2_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_2-1-6_자"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MMV01_2-2-1_컴퓨터"));
    // The popup is moved to its new place before ReOrder1 offers the scan button. Stages 2, 3 and
    // 4 then follow one another by clicks, and the last one jumps to GotoGroupKey2.
    uc->LerpTransform(true, ClientPopupObject, PopupOrg, PopupTrans, 1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_2-2-2_의뢰인의"));
    uc->ReOrder1(Ref<IUnitOrder>(ClientPopup));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    // The popup's own code adds no score; its points are given here.
    uc->AddMissionScore(100);
    uc->ShowObject(AvatarComplete);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->HideUI(Ref<UiPanel>(popup));
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_2_2_5");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_2-2-5_잘 하는데"));
    uc->Wait(1);
    // The main music is faded out before the quiz music comes in. The later switches to a sub BGM
    // keep this order as well.
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->ShowMissionUI(0);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Go");
    uc->AudioPlay(true, false, FutureRobot, clip("자 이제 퀴즈"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.3f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter3_1));
}

// Chapter 3_1: the concert stage, the friends and an O/X quiz.

void c000300038_SceneFrame_MV01_3_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->ShowMissionUI(2);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_3_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_3-1-1_자 스타의"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_3-1-2_가상세계를"));
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->__ScheduleGroup("step02");
    // ShowObject needs the node that carries ConcertSet. The test avoids reading through an unset
    // reference while the script is being laid out.
    uc->ShowObject(ConcertSet ? Ref<Node>(&ConcertSet->node()) : Ref<Node>());
    uc->AudioPlay(false, false, FutureRobot, clip("팝업"));
    uc->Wait(0.3f);
    uc->HideObject(FutureRobot);
    // This comes after the spoken introduction so that the answer timer does not run during it.
    // The third step of Build() later leaves the concert by gotoGroup().
    uc->UnitOrder_Init(Ref<IUnitOrder>(ConcertSet));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.1f);
    uc->ShowObject(ConcertComplete);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->HideObject(ConcertComplete);
    uc->__ScheduleGroup("step04");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_3_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_3-2-1_자 무대는"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step05");
    uc->ShowObject(UniverseAvatar);
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(FriendList));
    uc->UnitOrder_Init(Ref<IUnitOrder>(FriendList));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_3-2-2_친구들이"));
    uc->AudioPlay(false, false, AudioObject1, clip("팝업_팝업"));
    uc->ReOrder1(Ref<IUnitOrder>(FriendList));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    // This group only closes the list and pauses again, so a further gotoGroup() has to carry the
    // script on. Reveal() ends with such a call.
    uc->HideUI(Ref<UiPanel>(FriendList));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step07");
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_3-2-3_친구들이"));
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(FriendListOut));
    uc->Wait(0.7f);
    uc->ReOrder1(Ref<IUnitOrder>(FriendListOut));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step08");
    uc->HideUI(Ref<UiPanel>(FriendListOut));
    uc->Wait(0.5f);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(DanceBGM);
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, UniverseAvatar, "Universe_Avatar_Dance");
    // Leaves the dance 8.5 s to itself before the robot returns to speak.
    uc->Wait(8.5f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_3_2_4");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_3-2-4_멋진공연이"));
    uc->Wait(1);
    uc->__ScheduleGroup("step09");
    uc->ShowMissionUINoSound(0);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.7f);
    uc->AnimationTrigger(false, FutureRobot, "OX_Select");
    uc->AudioPlay(false, false, FutureRobot, clip("자 가볍게"));
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step10");
    uc->Wait(3);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->ShowObject(QuizClear);
    uc->LerpScale(false, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(2);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter4_1));
}

// Chapter 4_1: the second request, with no pause.

void c000300038_SceneFrame_MV01_4_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV01_4_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_4-1-1_두 번째"));
    uc->Wait(1);
    uc->LerpTransform(false, FutureRobot, OrgTrans, Quiz2Trans, 0.3f);
    uc->ShowUI(Ref<UiPanel>(Client));
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_4-1-2_비대면시대"));
    uc->ShowMissionUI(3);
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "MV01_4_1_3");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_4-1-3_오 이거"));
    uc->__ScheduleGroup("step02");
    // One panel is closed before the next opens: Client, then Analysis for 5 s, then Rollercost,
    // and CGInfo in the next group. As nothing here waits for the player, these waits and the
    // narration set the pace.
    uc->HideUI(Ref<UiPanel>(Client));
    uc->ShowUI(Ref<UiPanel>(Analysis));
    uc->Wait(5);
    uc->HideUI(Ref<UiPanel>(Analysis));
    uc->ShowUI(Ref<UiPanel>(Rollercost));
    uc->Wait(1);
    uc->ShowObject(RollercostText);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_4-1-4_AI분석"));
    uc->Wait(0.1f);
    uc->HideUI(Ref<UiPanel>(Rollercost));
    uc->HideObject(RollercostText);
    uc->__ScheduleGroup("step03");
    uc->Wait(0.2f);
    uc->ShowUI(Ref<UiPanel>(CGInfo));
    uc->LerpTransform(false, FutureRobot, Quiz2Trans, OrgTrans, 0.3f);
    uc->AnimationTrigger(false, FutureRobot, "MV01_4_1_5");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_4-1-5_자 그럼"));
    uc->__ScheduleGroup("step04");
    uc->Wait(1.5f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter4_2));
}

// Chapter 4_2: the roller-coaster track.

void c000300038_SceneFrame_MV01_4_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    // Chapter 4_1 has already announced mission 3 with ShowMissionUI. This chapter and 4_3 pass
    // the same number to the variant without sound after the scene change.
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_4-2-1_가상공간에"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(Rollercoaster));
    uc->AudioPlay(true, false, AudioObject1, clip("팝업_팝업"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->Wait(1.5f);
    uc->ShowObject(RollercostComplete);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter4_3));
}

// Chapter 4_3: the ride on the track and a quiz.

void c000300038_SceneFrame_MV01_4_3::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(3);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->Wait(0.3f);
    uc->ShowUI(Ref<UiPanel>(HumanInfo));
    uc->AnimationTrigger(false, FutureRobot, "MV01_4_2_5");
    uc->AudioPlay(true, false, FutureRobot, clip("MV01_4-2-5_자 이제"));
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiPanel>(HumanInfo));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowUI(Ref<UiPanel>(StartButton));
    uc->AudioPlay(true, false, AudioObject1, clip("MV01_4-2-6_스타트"));
    uc->UnitOrder_Init(Ref<IUnitOrder>(StartButton));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AddMissionScore(50);
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiPanel>(StartButton));
    // The spheres are exchanged for the movie between a fade-out and a fade-in, and changed back
    // the same way after it, so the player does not see the swap. The main music is faded out here
    // too, before the movie starts.
    uc->FadeOut(true);
    uc->FadeOutMainBGM();
    uc->HideObject(SphereL);
    uc->HideObject(SphereR);
    uc->ShowObject(SphereMovie);
    uc->FadeIn(false);
    uc->VideoPlayHideStart(true, false, SphereMovie, "MV01_4-2_Movie_c000300038.mp4");
    uc->Wait(0.5f);
    uc->FadeOut(true);
    uc->ShowObject(SphereL);
    uc->ShowObject(SphereR);
    uc->HideObject(SphereMovie);
    uc->Wait(0.5f);
    uc->FadeIn(true);
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->ShowMissionUI(0);
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Quiz_Time");
    uc->AudioPlay(true, false, FutureRobot, clip("그럼 배운걸"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.7f);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV01_Chapter5_1));
}

}  // namespace vq::app::c000300038
