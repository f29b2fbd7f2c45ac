/*
 * Scripts the spots of five areas as routines that play narration, open popups and videos, and
 * keep track of the clues found. Each area's spotRoutine turns a name into a routine, trying its
 * own names before the base class. In areas 1 to 3, FindProvisos prepares a search spot, a clue
 * routine plays its sound or video, and its ending marks the clue and opens the progress popup;
 * the success setters start SuccessSpot once every clue is in. Flags or names of clues already
 * started block a second start until FindProvisos clears them.
 */
#include "lessons/m21/m210001120/areas.h"

#include "lessons/m21/m210001120/pieces.h"

namespace vq::app::m210001120 {

// ---- Area0

void Area0::Tutorial() {
    // Skipped when the spot is already current, so calling this twice does not start it over.
    if (CurrentSpot != 4) GoSpot(4);
    mainController->Floor->TutorialOff->hide();
}

void Area0::Gost() {
    if (CurrentSpot != 3) GoSpot(3);
}

std::optional<Routine> Area0::spotRoutine(const String& name) {
    if (name == "Shiver") return Shiver();
    if (name == "Narration3") return Narration3();
    if (name == "MapProvisoOpen") return MapProvisoOpen();
    if (name == "GostNarration") return GostNarration();
    return Area::spotRoutine(name);
}

Routine Area0::Shiver() {
    ChangeEffect = false;
    mainController->provisos->GoGhostButton(false);
    // The narration runs beside the shaking and is not waited for. The spot is left after 30 waits
    // of speed plus 2 seconds, so at speed 0.05 that is 3.5 seconds.
    run("Narration", Narration());
    for (int swing = 0; swing < 15; ++swing) {
        co_await realSeconds(speed);
        SpotForm->setLocalPosition(Vec3(shake, 0, 0));
        co_await realSeconds(speed);
        SpotForm->setLocalPosition(Vec3(-shake, 0, 0));
    }
    SpotForm->setLocalPosition(Vec3::zero);
    co_await realSeconds(2);
    GoSpot(CurrentSpot + 1);
}

Routine Area0::Narration3() {
    co_await Narration();
    co_await realSeconds(2);
    GoSpot(CurrentSpot + 1);
}

Routine Area0::MapProvisoOpen() {
    co_await Narration();
    // Waits until no popup is selected, so that Provisos does not replace one still open.
    co_await until([this] { return mainController->Popup->selectChild().empty(); });
    mainController->Floor->ProvisosOff->hide();
    selectPopup("Provisos");
}

Routine Area0::GostNarration() { co_await Narration(); }

// ---- Area1

void Area1::setHint1Success(bool found) {
    Hint1Success = found;
    if (found && Hint2Success) run("SuccessSpot", SuccessSpot());
}

void Area1::setHint2Success(bool found) {
    Hint2Success = found;
    if (found && Hint1Success) run("SuccessSpot", SuccessSpot());
}

void Area1::NextSpot() {
    Area::NextSpot();
    bing->hide();
}

std::optional<Routine> Area1::spotRoutine(const String& name) {
    if (name == "FindProvisos") return FindProvisos();
    return ClueArea::spotRoutine(name);
}

void Area1::Hint1() {
    // exchange sets the flag and returns its old value, so only the first call gets past;
    // FindProvisos at spot 2 opens it again.
    if (std::exchange(hint1Remembered, true)) return;
    run("Hint1_Co", Hint1_Co());
}

void Area1::Hint2() {
    if (std::exchange(hint2Remembered, true)) return;
    run("Hint2Narration", Hint2Narration());
}

void Area1::Hint1_Video() {
    audioSource->stop();
    selectPopup("Area_Hint_Video");
    mainController->vdeoController->Play(mainController->Hint1_1, {this, &Area1::Hint1_Video_Close}, Hint1_BG);
}

void Area1::Hint1_Video_Close() {
    audioSource->stop();
    selectPopup("Progress");
    recordHint(1);
    setHint1Success(true);
    bing->show();
}

// The success flags are reset before the wait. No co_await follows stopAllRoutines, so the setup
// below it runs through in one go; keep it that way, as this routine may be among those stopped.
Routine Area1::FindProvisos() {
    bing->hide();
    if (std::exchange(mainController->ResetArea1, false)) Hint1Success = Hint2Success = false;
    co_await endOfFrame();
    stopAllRoutines();
    play(popupSound);
    // Spot 2 belongs to clue 1 and spot 4 to clue 2. A clue found earlier goes straight to
    // setFindProvisos instead of the search popup, and its start flag is cleared so it can be
    // played again.
    if (CurrentSpot == 4) {
        if (Hint2Success) {
            setFindProvisos(true);
        } else {
            selectPopup(searchPopup());
        }
        // Hint2Narration raises this and never lowers it, so it is lowered here before the clue
        // can start again.
        hint2Animator->setBool("status", false);
        markHints(2, 2);
        hint2Remembered = false;
    } else if (CurrentSpot == 2) {
        if (Hint1Success) {
            setFindProvisos(true);
        } else {
            selectPopup(searchPopup());
        }
        markHints(1, 2);
        hint1Remembered = false;
    }
}

Routine Area1::Hint1_Co() {
    co_await endOfFrame();
    play(hint1_1);
    selectPopup("Area1_Hint1");
}

Routine Area1::Hint2Narration() {
    hint2Animator->setBool("status", true);
    play(hint2);
    // Waits for the sound to start before waiting for it to end; otherwise a clip not yet playing
    // would look finished and the clue would count at once.
    co_await until([this] { return audioSource->isPlaying(); });
    show(obj, obj2);
    co_await until([this] { return !audioSource->isPlaying(); });
    hide(obj, obj2);
    selectPopup("Progress");
    recordHint(2);
    setHint2Success(true);
}

// ---- Area2

void Area2::setHint1Success(bool found) {
    Hint1Success = found;
    if (found && Hint2Success) run("SuccessSpot", SuccessSpot());
}

void Area2::setHint2Success(bool found) {
    Hint2Success = found;
    if (found && Hint1Success) run("SuccessSpot", SuccessSpot());
}

std::optional<Routine> Area2::spotRoutine(const String& name) {
    if (name == "FindProvisos") return FindProvisos();
    return ClueArea::spotRoutine(name);
}

void Area2::Table() {
    // The two clues exclude each other while neither has ended: starting the table stops a screen
    // routine under way and clears its flag, so the screen can be started again later. Screen()
    // mirrors this.
    if (screenRemembered && !ScreenEnd && !TableEnd) {
        screen.stop();
        screenRemembered = false;
    }
    if (std::exchange(tableRemembered, true)) return;
    table = run("TableStart", TableStart());
}

void Area2::Screen() {
    if (tableRemembered && !ScreenEnd && !TableEnd) {
        table.stop();
        tableRemembered = false;
    }
    if (std::exchange(screenRemembered, true)) return;
    screen = run("ScreenStart", ScreenStart());
}

void Area2::Hint1_Video_Close() {
    TableEnd = true;
    audioSource->stop();
    selectPopup("Progress");
    recordHint(1);
    setHint1Success(true);
}

void Area2::Hint2_Video_Close() {
    ScreenEnd = true;
    audioSource->stop();
    selectPopup("Progress");
    recordHint(2);
    setHint2Success(true);
}

Routine Area2::FindProvisos() {
    if (std::exchange(mainController->ResetArea2, false)) Hint1Success = Hint2Success = false;
    co_await endOfFrame();
    stopAllRoutines();
    play(popupSound);
    if (CurrentSpot == 2) {
        // Both clues share this spot and are judged in turn, so with one found and one missing
        // both branches run.
        for (const bool found : {Hint1Success, Hint2Success}) {
            if (found) {
                setFindProvisos(true);
            } else {
                selectPopup(searchPopup());
            }
        }
        mainController->markSpot("2_1", true);
        mainController->markSpot("2_2", true);
    }
    animator->setBool("status", false);
    tableRemembered = screenRemembered = false;
}

Routine Area2::TableStart() {
    animator->setBool("status", true);
    play(TableNarration1);
    co_await untilSilent();
    selectPopup("Area_Hint_Video");
    mainController->vdeoController->Play(mainController->Hint2_1, {this, &Area2::Hint1_Video_Close}, Hint1_BG);
}

Routine Area2::ScreenStart() {
    co_await endOfFrame();
    // Screen() stops the table's routine but not its sound; this silences it before the video.
    audioSource->stop();
    selectPopup("Area_Hint_Video");
    mainController->vdeoController->Play(mainController->Hint2_2, {this, &Area2::Hint2_Video_Close}, Hint2_BG);
}

// ---- Area3

namespace {
// Spot of each clue, by clue number minus 1: clue 4 is at spot 9.
constexpr int hintSpots[Area3::hints] = {2, 4, 6, 9, 11, 13};
}

int Area3::hintHere() const {
    for (int hint = 1; hint <= hints; ++hint)
        if (hintSpots[hint - 1] == CurrentSpot) return hint;
    return 0;
}

// hint counts from 1 and must be 1 to 6, so check hintHere() for 0 first. The object names run one
// ahead: clue 1 uses Narration2.
Ref<Node> Area3::narrationObject(int hint) const {
    const Ref<Node> objects[hints] = {Narration2, Narration3, Narration4, Narration5, Narration6, Narration7};
    return objects[hint - 1];
}

void Area3::setSuccess(int hint, bool found) {
    success[hint - 1] = found;
    if (!found) return;
    for (const bool each : success)
        if (!each) return;
    run("SuccessSpot", SuccessSpot());
}

void Area3::NextSpot() {
    Area::NextSpot();
    hide(bingL, bingR);
}

void Area3::zoomKeepingSkip(bool in) {
    const bool skipShown = skipObj->active();
    if (in) {
        zoomIn(findProvisos());
    } else {
        zoomOut(findProvisos());
    }
    skipObj->setActive(skipShown);
    skipObj2->setActive(skipShown);
}

std::optional<Routine> Area3::spotRoutine(const String& name) {
    if (name == "FindProvisos") return FindProvisos();
    if (name == "Answer") return Answer();
    if (std::optional<Routine> hint = hintRoutine(name)) return hint;
    return ClueArea::spotRoutine(name);
}

std::optional<Routine> Area3::hintRoutine(const String& name) {
    if (name == "Hint1_co") return Hint1_co();
    if (name == "Hint2_1_Co") return Hint2_1_Co();
    if (name == "Hint2_2Co") return showPopupAndSay("Stonetop", audioHint2_2);
    if (name == "Hint2_3_Co") return showPopupAndSay("Tack", audioHint2_3);
    if (name == "Tapeline_Co") return Tapeline_Co();
    if (name == "Hint3_co") return Hint3_co();
    if (name == "Hint4_1_co") return Hint4_1_co();
    if (name == "Hint4_2_co") return showPopupAndSay("SpotX", audioHint4_2);
    // Choices 1 to 5 share one routine: Hint5_3_co starts choice 3.
    for (int choice = 1; choice <= 5; ++choice)
        if (name == formatText("Hint5_{0}_co", choice)) return Hint5_co(choice);
    if (name == "Hint6_1_co") return showPopupAndSay("SpotX", audioHint6_1);
    if (name == "Hint6_2_co") return showPopupAndSay("SpotX", audioHint6_2);
    if (name == "Hint6_3_co") return Hint6_3_co();
    return std::nullopt;
}

// Starts a routine once by name; FindProvisos empties the list. restart() is the repeatable way,
// and stops whatever else is running first.
void Area3::remembered(const String& name) {
    if (remembers.contains(name)) return;
    remembers.add(name);
    startRoutine(name);
}

void Area3::stopEveryRoutine() {
    stopAllRoutines();
    // What a routine cut short showed while its narration played goes with it, or it stayed for good, over the next
    // narration's sign where that one shows.
    putAwayNarrationSigns();
}

void Area3::putAwayNarrationSigns() {
    hide(skipObj, skipObj2);
    for (int hint = 1; hint <= hints; ++hint) narrationObject(hint)->hide();
}

void Area3::restart(const String& name) {
    stopEveryRoutine();
    startRoutine(name);
}

void Area3::Hint2_Close() {
    stopEveryRoutine();
    audioSource->stop();
    selectPopup("");
}

// At a clue spot, hearing the narration to its end counts as finding the clue: at spot 6,
// hintHere() is 3, Narration4 shows while it plays and clear(3) follows. If the routine is stopped
// earlier, clear is not reached and the clue stays open.
Routine Area3::Narration() {
    logInfo(toText(CurrentSpot));
    skipObj->show();
    const int hint = hintHere();
    if (hint) narrationObject(hint)->show();
    co_await Area::Narration();
    skipObj->hide();
    if (!hint) co_return;
    narrationObject(hint)->hide();
    clear(hint);
}

Routine Area3::FindProvisos() {
    if (std::exchange(mainController->ResetArea3, false)) std::fill(std::begin(success), std::end(success), false);
    co_await endOfFrame();
    stopEveryRoutine();
    play(popupSound);
    if (const int hint = hintHere()) {
        if (success[hint - 1]) {
            setFindProvisos(true);
        } else {
            selectPopup(searchPopup());
        }
        // The two right choices must be given again, though success keeps an earlier solution.
        if (hint == 5) answer1 = answer2 = false;
        markHints(hint, hints);
    }
    remembers.clear();
    Hint3obj->hide();
}

// hint is 1 to 6 and picks point, success entry and names together: 4 hides Point4, sets
// success[3], marks 3_4 and shows bingL. Clue 6 shows neither bing.
void Area3::clear(int hint) {
    const Ref<Node> points[hints] = {Point1, Point2, Point3, Point4, Point5, Point6};
    points[hint - 1]->hide();
    setSuccess(hint, true);
    if (hint != 3) audioSource->stop();
    selectPopup("Progress");
    mainController->markFound(formatText("3_{0}", hint));
    if (hint == 3) Hint3obj->hide();
    mainController->progress->area3(formatText("hint{0}", hint));
    if (hint == 1 || hint == 3) bingR->show();
    if (hint == 2 || hint == 4 || hint == 5) bingL->show();
}

Routine Area3::Hint1_co() {
    hideIcons();
    play(audioHint1);
    co_await until([this] { return audioSource->isPlaying(); });
    show(skipObj2, Narration2);
    co_await until([this] { return !audioSource->isPlaying(); });
    hide(skipObj2, Narration2);
    co_await realSeconds(1);
    selectPopup("Area_Hint_Video");
    // The clue counts only through the callback handed to the video, so stopping this routine
    // earlier leaves it open.
    mainController->vdeoController->Play(mainController->Hint3_1, {this, &Area3::Hint1_Clear}, Hint1_BG);
}

Routine Area3::Hint2_1_Co() {
    co_await endOfFrame();
    hideIcons();
    selectPopup("Nahaansang");
    play(audioHint2_1);
    co_await untilSilent();
    selectPopup("Area_Hint_Video");
    mainController->vdeoController->Play(mainController->Hint3_2, {this, &Area3::Hint2_Clear}, Hint2_BG);
}

Routine Area3::showPopupAndSay(String popup, Shared<AudioClip> clip) {
    co_await endOfFrame();
    selectPopup(popup);
    play(clip);
}

Routine Area3::Tapeline_Co() {
    play(audioHint2_4_1);
    co_await untilSilent();
    selectPopup("Tapeline");
    play(audioHint2_4_2);
    co_await untilSilent();
}

Routine Area3::Hint3_co() {
    hideIcons();
    Hint3obj->show();
    play(audioHint3_1);
    co_await until([this] { return audioSource->isPlaying(); });
    show(skipObj, Narration4);
    co_await until([this] { return !audioSource->isPlaying(); });
    hide(skipObj, Narration4);
    // No video for this clue, so the end of the sound clears it directly.
    Hint3_Clear();
}

Routine Area3::Hint4_1_co() {
    hideIcons();
    play(audioHint4_1);
    co_await until([this] { return audioSource->isPlaying(); });
    show(skipObj2, Narration5);
    co_await until([this] { return !audioSource->isPlaying(); });
    hide(skipObj2, Narration5);
    selectPopup("Area_Hint_Video");
    mainController->vdeoController->Play(mainController->Hint3_4, {this, &Area3::Hint4_Clear}, Hint3_BG);
}

Routine Area3::Hint5_co(int choice) {
    co_await endOfFrame();
    const Shared<AudioClip> clips[5] = {audioHint5_1, audioHint5_2, audioHint5_3, audioHint5_4, audioHint5_5};
    const Ref<Node> tried[5] = {Hint1_Off, Hint2_Off, Hint3_Off, Hint4_Off, Hint5_Off};
    // Choices 3 and 5 are right, and both are needed in either order. Picking 3 first sets answer1
    // and Answer() returns at once; picking 5 then completes the pair. The other choices open
    // SpotX and change neither answer.
    const bool right = choice == 3 || choice == 5;
    if (choice == 3) answer1 = true;
    if (choice == 5) answer2 = true;
    if (!right) selectPopup("SpotX");
    play(clips[choice - 1]);
    tried[choice - 1]->show();
    if (right) run("Answer", Answer());
}

Routine Area3::Answer() {
    if (!(answer1 && answer2)) co_return;
    success[4] = true;
    hideIcons();
    hide(Hint1_Off, Hint2_Off, Hint3_Off, Hint4_Off, Hint5_Off);
    play(audioHint5_Clear);
    selectPopup("SpotY");
    mainController->markFound("3_5");
    // SpotY stays up for as long as the clip sounds, and only then does Progress take its place.
    co_await untilSilent();
    selectPopup("Progress");
    mainController->progress->area3("hint5");
    bingL->show();
}

Routine Area3::Hint6_3_co() {
    hideIcons();
    play(audioHint6_3);
    co_await until([this] { return audioSource->isPlaying(); });
    show(skipObj, Narration7);
    co_await until([this] { return !audioSource->isPlaying(); });
    hide(skipObj, Narration7);
    setHint6Success(true);
    selectPopup("Progress");
    mainController->markFound("3_6");
    mainController->progress->area3("hint6");
}

// ---- Area4

std::optional<Routine> Area4::spotRoutine(const String& name) {
    if (name == "NarrationStart") return NarrationStart();
    if (name == "EndGame") return EndGame();
    return Area::spotRoutine(name);
}

Routine Area4::NarrationStart() {
    footsound = false;
    // Lets sound still playing finish, so the narration does not cut into it.
    co_await untilSilent();
    co_await Narration();
    setCurrentSpot(CurrentSpot + 1);
}

Routine Area4::EndGame() {
    selectPopup("Provisos");
    mainController->provisos->GoGhostButton(false);
    co_await realSeconds(2);
    // Narration runs on its own here; the buttons wait for the sound to end, not for the routine.
    run("Narration", Narration());
    co_await untilSilent();
    show(btn1, btn2, btn3);
}

}  // namespace vq::app::m210001120
