/*
 * Builds a four-scene lesson about a part-time job as event lists and runs the parts those lists
 * rely on. InitData fills one list per scene with panels, narration, waits and work days. For a
 * work day, JobCtrl moves the calendar on, sets up the task and its prompt, and calls GetStart on
 * the event_task manager when the day is over. A step change stops the running jobs and clears the
 * screen before other panels appear. MoveCtrl works apart from the lists, walking a character
 * round its way points.
 */
#include "lessons/m22/m221002036/labour.h"

namespace vq::app::m221002036 {

namespace {

/// What a step change takes off the screen; the characters and the job props keep their state.
const char* const kStepObjects[] = {
    "Convenience_Out",
    "Convenience_In",
    "ContractView",
    "Calender",
    "ContentExit",
    "Image_Job1",
    "Image_Job2",
    "Image_Job3",
    "01_01_Naration",
    "01_01_Button",
    "01_02_Document",
    "02_01_Naration_Master",
    "02_01_Naration_Alba",
    "02_02_Document",
    "02_03_Document",
    "02_04_Document",
    "03_00_MoneyBar",
    "03_01_Document",
    "03_02_Naration_Alba",
    "03_02_Naration_Master",
    "03_03_Document",
    "03_04_Naration_Alba",
    "03_04_Naration_Master",
    "03_05_Document",
    "04_00_Document",
    "04_01_Naration_Alba",
    "04_01_Naration_Master",
    "04_02_Document",
};

}  // namespace

// The settings are filled in before the base class wakes, so whatever it prepares from them sees
// these values.
void DovelGameManager::wake() {
    taskSettings.startAfterTaskDelay = false;
    taskSettings.audioWait = TaskPlayerSettings::AudioWait::Short;
    taskSettings.ignoreDelay = true;
    taskSettings.rebindBeforeAnimation = true;
    taskSettings.logLookAt = false;
    taskSettings.passStopAudioWait = 0.1f;
    event_task::DovelGameManager::wake();
}

// Jobs stop first, since a day routine still running could show a prompt after the hiding or call
// GetStart in the wrong step. Names that aren't found are skipped. The owner isn't in the list,
// which is why the scenes in InitData show and hide "Boss" themselves.
void DovelGameManager::onStepChange() {
    JobCtrl::Get()->StopJobs();
    for (const char* name : kStepObjects) {
        if (const Ref<Node> each = object(name)) each->hide();
    }
}

// Shows each panel, queues its clip and hides the panel again, so two speakers' panels don't stand
// together.
void DovelGameManager::addLines(EventList& list, std::initializer_list<std::pair<const char*, int>> lines) {
    for (const auto& [panel, clip] : lines) {
        list.add(showTask(panel));
        addNarration(list, clip);
        list.add(hideTask(panel));
    }
}

// Adds no hide: the page stays up after the wait unless something else hides it, as the third
// scene does with "03_01_Document", or a step change clears it.
void DovelGameManager::addPage(EventList& list, const char* page) {
    list.add(showTask(page));
    list.add(wait());
}

// The wait after each day pairs with the single GetStart that JobCtrl makes for it: straight away
// for 10, 18 and 20, after the task for the others.
void DovelGameManager::addWorkDays(EventList& list, std::initializer_list<int> days) {
    for (int d : days) {
        list.add(day(d));
        list.add(wait());
    }
}

void DovelGameManager::InitData() {
    // Emptied first so that a repeated call builds the lists afresh. Scene keys count from 1 but
    // naviStep and finish from 0: sceneKey(3) goes with naviStep(2) and finish(2).
    eventDic.clear();

    EventList outside;
    outside.add(showTask("Convenience_Out"));
    outside.add(naviStep(0));
    addLines(outside, {{"01_01_Naration", 0}});
    addNarration(outside, 1);
    addPage(outside, "01_01_Button");
    addPage(outside, "01_02_Document");
    outside.add(finish(0));
    AddEventList(sceneKey(1), outside);

    EventList owner;
    owner.add(hideTask("Convenience_Out"));
    owner.add(showTask("Convenience_In"));
    owner.add(showTask("Boss"));
    owner.add(naviStep(1));
    addLines(owner, {{"02_01_Naration_Master", 3}, {"02_01_Naration_Alba", 4}});
    for (const char* page : {"02_02_Document", "02_03_Document", "02_04_Document"}) addPage(owner, page);
    owner.add(finish(1));
    AddEventList(sceneKey(2), owner);

    EventList work;
    work.add(showTask("Convenience_In"));
    work.add(showTask("Calender"));
    work.add(showTask("Chr_player01"));
    // The second scene leaves the owner visible and a step change doesn't hide him, so he is sent
    // off here; each task day brings him back.
    work.add(hideTask("Boss"));
    work.add(sound(SOUND_TYPE::AMBIENT, 0));
    work.add(naviStep(2));
    addPage(work, "03_01_Document");
    work.add(hideTask("03_01_Document"));
    work.add(showTask("ContractView"));
    addWorkDays(work, {4, 6, 8, 10});
    // Needed because returnRoutine hid the owner after day 8 and day 10 has no task to show him.
    work.add(showTask("Boss"));
    addLines(work, {{"03_02_Naration_Alba", 9}, {"03_02_Naration_Master", 10}});
    work.add(showTask("03_03_Document"));
    work.add(hideTask("Chr_player01"));
    work.add(wait());
    work.add(hideTask("Boss"));
    addWorkDays(work, {12, 14, 16, 18});
    work.add(showTask("Boss"));
    addLines(work, {{"03_04_Naration_Alba", 12}, {"03_04_Naration_Master", 13}});
    addPage(work, "03_05_Document");
    work.add(hideTask("Boss"));
    addWorkDays(work, {20});
    work.add(task(StopSound(SOUND_TYPE::AMBIENT)));
    work.add(finish(2));
    AddEventList(sceneKey(3), work);

    EventList closing;
    closing.add(hideTask("Convenience_Out"));
    closing.add(showTask("Convenience_In"));
    closing.add(showTask("ContractView"));
    closing.add(showTask("Boss"));
    closing.add(naviStep(3));
    addPage(closing, "04_00_Document");
    addLines(closing, {{"04_01_Naration_Alba", 15}, {"04_01_Naration_Master", 16}});
    addPage(closing, "04_02_Document");
    closing.add(showTask("ContentExit"));
    closing.add(finish(3));
    AddEventList(sceneKey(4), closing);
}

Routine DovelGameManager::GetNaviStep(int step) {
    arrows()->SetStep(static_cast<DovelNaviArrowManager::STEP_TYPE>(step));
    co_await endOfFrame();
}

Routine DovelGameManager::GetCalendar(int d) {
    co_await nextFrame();
    JobCtrl::Get()->Job_Start(d);
}

Routine DovelGameManager::StopSound(SOUND_TYPE type) {
    DovelSoundManager::Get()->StopSound(type);
    co_await endOfFrame();
}

Routine DovelGameManager::GetLook(Ref<Node> target, Ref<Node> lookAt) {
    co_await nextFrame();
    if (target && lookAt) target->lookAt(lookAt->position());
}

Routine DovelGameManager::GetBlinkNavi() {
    co_await nextFrame();
    arrows()->SetBlinkNextStep();
}

Routine DovelGameManager::fade(bool out) {
    fadeCtrl->node().show();
    if (out) {
        fadeCtrl->SetFadeOut();
    } else {
        fadeCtrl->SetFadeIn();
    }
    // A fixed time, not a signal from fadeCtrl: a fade-in lasting longer than this would be cut
    // off by the hide below.
    co_await seconds(1.5f);
    // A clear overlay would still catch the pupil's touches.
    if (!out) fadeCtrl->node().hide();
}

// The calendar.

void DovelCalendarCtrl::start() {
    if (cal_Under) mat_Cal_Under = cal_Under->materials()[2];
    if (cal_Upper) mat_Cal_Upper = cal_Upper->materials()[1];
    // The starting offsets are kept because SetNextDay works from them each time; adding to the
    // current offset would pile up from day to day.
    if (mat_Cal_Under) Origin_Offset_Cal_Under = mat_Cal_Under->textureOffset();
    if (mat_Cal_Upper) Origin_Offset_Cal_Upper = mat_Cal_Upper->textureOffset();
    if (animator) animator->speed = 2;
    run(PlayAuto());
}

// Zero tells SetNextDay to use today, which has just become 0, so both textures go back to their
// starting offsets.
void DovelCalendarCtrl::onDisable() {
    today = 0;
    SetNextDay(0);
}

Routine DovelCalendarCtrl::PlayAuto() {
    co_await endOfFrame();
    while (playTest) {
        co_await seconds(0.1f);
        if (animator) animator->setTrigger("goNext");
        co_await seconds(0.1f);
        SetNextDay(today);
        // Wraps to 1 and not 0, because SetNextDay reads 0 as no day given.
        if (++today > lastDayOfMonth) today = 1;
    }
}

Routine DovelCalendarCtrl::turnTo(int day) {
    co_await seconds(0.1f);
    if (animator) animator->setTrigger("goNext");
    co_await seconds(0.1f);
    SetNextDay(day);
}

// Eight cells make a row. Day 13 gives row 1 and column 5, so the offset moves by 5 steps in x and
// -1 in y. Day 30 would land on row 3, column 6, but is sent to the first cell, which days 1 to 29
// don't use.
void DovelCalendarCtrl::SetNextDay(int day) {
    if (day != 0) today = day;
    const int shown = day == 0 ? today : day;
    // The last day of the month has the first cell.
    const int row = shown == 30 ? 0 : shown / 8;
    const int col = shown == 30 ? 0 : shown % 8;
    logInfo("2) row = {0} / col = {1} / today = {2}", row, col, today);
    if (!mat_Cal_Under || !mat_Cal_Upper) return;  // switched off before it first ran
    const Vec2 cell(offsetValue * col, -offsetValue * row);
    setOffset_Under(Origin_Offset_Cal_Under + cell);
    setOffset_Upper(Origin_Offset_Cal_Upper + cell);
}

// The work days.

void JobCtrl::StopJobs() {
    stopAllRoutines();
    for (const char* prompt : {"Image_Job1", "Image_Job2", "Image_Job3"}) {
        if (const Ref<Node> each = object(prompt)) each->hide();
    }
}

Routine JobCtrl::dayRoutine(int day) {
    const Ref<DovelCalendarCtrl> calendar = DovelCalendarCtrl::Get();
    // The upper bound is left out: from day 4 to day 6 the calendar is given 4 and then 5, a
    // second apart. A day at or before currentDay turns nothing.
    for (int i = currentDay; i < day; ++i) {
        calendar->SetCalendar(i);
        co_await seconds(1);
    }
    co_await nextFrame();
    // Written only after the count, so a routine stopped on the way leaves the last completed day
    // in place.
    currentDay = day;
    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    int job = 0;
    // Days without a task go straight on; task days end with a prompt and leave GetStart to
    // returnRoutine. A day not listed ends without GetStart, so a day added in InitData needs a
    // case here.
    switch (day) {
        case 2:
        case 10:
        case 18:
        case 20: event_task::DovelGameManager::Get()->GetStart(); co_return;
        case 4:
        case 12: job = 1; break;
        case 6:
        case 14: job = 2; break;
        case 8:
        case 16: job = 3; break;
        default: co_return;
    }
    object("Boss")->show();
    // Sets up what the task will undo: jobRoutine shows the freezer object again for job 1 and
    // hides the spill for job 2.
    if (job == 1) object("OB_Freezer")->hide();
    if (job == 2) object("OB_WaterSpill")->show();
    // Jobs 1 to 3 play clips 18 to 20.
    sound->PlaySound(DovelEnum::SOUND_TYPE::MAIN, 17 + job, 0.1f);
    object(formatText("Image_Job{0}", job))->show();
    sound->PlaySound(DovelEnum::SOUND_TYPE::FX, 4, 0.1f);
}

// Here idx is the day, not the job number, and its cases must match those in dayRoutine. An
// unlisted day skips the task but still gets the compliment and the return.
Routine JobCtrl::jobRoutine(int idx) {
    switch (idx) {
        case 4:
        case 12:
            placeArbeit("Job_1");
            trigger("Arbeit", "Display");
            object("OB_Freezer")->show();
            break;
        case 6:
        case 14:
            placeArbeit("Job_2");
            trigger("Arbeit", "Cleanup");
            object("OB_WaterSpill")->hide();
            break;
        case 8:
        case 16:
            placeArbeit("Job_3");
            trigger("Arbeit", "Calculation");
            DovelSoundManager::Get()->PlaySound(DovelEnum::SOUND_TYPE::FX, 5, 0.1f);
            break;
        default: break;
    }
    setFaces(1);
    trigger("Boss", "Compliment");
    co_await seconds(2);
    run(returnRoutine());
}

// Puts the part-timer, the faces and the owner back before GetStart, so the next event begins from
// the resting scene.
Routine JobCtrl::returnRoutine() {
    placeArbeit("ArbeitTr");
    setFaces(0);
    object("Boss")->hide();
    co_await seconds(0.25f);
    event_task::DovelGameManager::Get()->GetStart();
}

void JobCtrl::placeArbeit(const String& place) {
    const Ref<Node> arbeit = object("Arbeit");
    const Ref<Node> target = object(place);
    arbeit->setPosition(target->position());
    arbeit->setRotation(target->rotation());
}

void JobCtrl::setFaces(int look) {
    // The face is the owner's second material and the part-timer's first, on each one's second child.
    const auto face = [](const Ref<Node>& character, int material, const Shared<Texture>& texture) {
        const Ref<Renderer> mesh = character->child(1)->get<Renderer>();
        mesh->materials()[material]->setTexture(texture);
    };
    // look indexes both lists; 0 is passed on the return and 1 after a task, so each list needs at
    // least two textures.
    face(object("Arbeit"), 0, albaFace[look]);
    face(object("Boss"), 1, bossFace[look]);
}

void JobCtrl::trigger(const String& name, const String& parameter) {
    if (const Ref<Animator> animator = object(name)->get<Animator>()) animator->setTrigger(parameter);
}

// The walking character.

void MoveCtrl::update() {
    switch (moveType) {
        case MoveType::WAY_POINT: {
            if (wayPoints.empty()) return;
            const Vec3 to = wayPoints[nextIdx]->position() - node().position();
            // A zero vector has no direction to turn to, so the rotation is left alone when the
            // character stands exactly on the point.
            if (to.length() > 0) {
                node().setRotation(slerp(node().rotation(), Quat::lookRotation(to), Time::delta() * damping));
            }
            // Moves along the way it faces, not straight at the point, so it walks a curve while
            // still turning. Arrival is noticed by onTriggerEnter, not by distance.
            node().setPosition(node().position() + node().forward() * (Time::delta() * speed));
            if (animator_) animator_->setTrigger("Walk");
            break;
        }
        case MoveType::LOOK_AT:
            // Cleared before the pause starts; otherwise each frame of the five seconds would
            // start another one. pause sets WAY_POINT again at its end.
            moveType = MoveType::Null;
            run(pause());
            break;
        case MoveType::Null: break;
    }
}

void MoveCtrl::onTriggerEnter(Ref<Collider> other) {
    if (other->node().name() != "Point") return;
    if (++nextIdx >= wayPoints.size()) {
        nextIdx = 0;
        return;
    }
    // nextIdx has already moved on, so the value 1 means a stop at the point with index 0. The
    // wrap to 0 returns earlier and makes no stop.
    if (nextIdx == 1 || nextIdx == 2 || (nextIdx >= 4 && nextIdx <= 6)) moveType = MoveType::LOOK_AT;
}

Routine MoveCtrl::pause() {
    if (animator_) animator_->setTrigger("Idle");
    co_await seconds(5);
    moveType = MoveType::WAY_POINT;
}

}  // namespace vq::app::m221002036
