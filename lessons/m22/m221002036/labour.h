#pragma once

#include "frameworks/event_task/game_manager.h"

namespace vq::app::m221002036 {

using namespace event_task;

/// The labour-rights lesson: a part-time job in a convenience store, in four steps on one marker. Step 2 hands its
/// work days to the job controller.
class DovelGameManager : public event_task::DovelGameManager {
public:
    void InitData() override;

    // The routines of the lists' custom tasks.
    Routine GetNaviStep(int step);
    /// Hands the day to the job controller and ends: the job runs on by itself.
    Routine GetCalendar(int day);
    Routine StopSound(SOUND_TYPE type);
    Routine GetLook(Ref<Node> object, Ref<Node> target);
    /// The next arrow blinks.
    Routine GetBlinkNavi();
    /// Starts the fade and waits 1.5 s.
    Routine FadeIn() { return fade(false); }
    Routine FadeOut() { return fade(true); }

protected:
    void wake() override;
    void onStepChange() override;

private:
    Shared<DovelEventTask> naviStep(int n) { return task(GetNaviStep(n)); }
    Shared<DovelEventTask> day(int d) { return task(GetCalendar(d)); }
    /// Each line's panel shows while its clip plays, and goes after it.
    void addLines(EventList& list, std::initializer_list<std::pair<const char*, int>> lines);
    /// The page shows and the script holds until its control lets it go on.
    void addPage(EventList& list, const char* page);
    void addWorkDays(EventList& list, std::initializer_list<int> days);
    Routine fade(bool out);

    VQ_EXPOSE(DovelGameManager)
};

/// The flip calendar: two pages showing one cell of a texture of 8 columns, the upper page flipping on "goNext".
class DovelCalendarCtrl : public DovelSingleton<DovelCalendarCtrl> {
public:
    /// The calendar turns by itself, day after day.
    bool playTest = false;
    Ref<Renderer> cal_Under;
    Ref<Renderer> cal_Upper;
    Ref<Animator> animator;
    Shared<Material> mat_Cal_Under;
    Shared<Material> mat_Cal_Upper;
    int today = 1;
    int lastDayOfMonth = 30;
    float offsetValue = 0.125f;  ///< one cell, in texture coordinates
    Vec2 Origin_Offset_Cal_Under;
    Vec2 Origin_Offset_Cal_Upper;

    Vec2 offset_Under() const { return mat_Cal_Under->textureOffset(); }
    void setOffset_Under(Vec2 offset) { mat_Cal_Under->setTextureOffset(offset); }
    Vec2 offset_Upper() const { return mat_Cal_Upper->textureOffset(); }
    void setOffset_Upper(Vec2 offset) { mat_Cal_Upper->setTextureOffset(offset); }

    /// Turns the page to the day.
    void SetCalendar(int day) { run(turnTo(day)); }
    /// Shows the day at once; 0 is `today`.
    void SetNextDay(int day);
    Routine PlayAuto();

private:
    void start() override;
    void onDisable() override;
    Routine turnTo(int day);

    VQ_EXPOSE(DovelCalendarCtrl, playTest, cal_Under, cal_Upper, animator, today, lastDayOfMonth, offsetValue,
              SetCalendar, SetNextDay)
};

/// The work days: turns the calendar one day a second up to the script's day, then lets the script go on or presents
/// the day's job, which the part-timer does once the pupil has chosen it.
class JobCtrl : public DovelSingleton<JobCtrl> {
public:
    int currentDay = 1;  ///< the last day the calendar was turned to; never reset
    int money = 0;       ///< not read
    /// The usual face, then the one of the compliment.
    List<Shared<Texture>> bossFace;
    List<Shared<Texture>> albaFace;

    void Job_Start(int day) { run(dayRoutine(day)); }
    /// The job of that day is done.
    void Job_Progress(int idx) { run(jobRoutine(idx)); }
    /// A step change: the day, job and return routines stop and the prompts go.
    void StopJobs();

private:
    Routine dayRoutine(int day);
    Routine jobRoutine(int idx);
    Routine returnRoutine();
    Ref<Node> object(const String& name) const { return DovelObjectManager::Get()->GetKavel(name); }
    void placeArbeit(const String& place);
    void setFaces(int look);
    void trigger(const String& name, const String& parameter);

    VQ_EXPOSE(JobCtrl, currentDay, money, bossFace, albaFace, Job_Start, Job_Progress)
};

/// A character that walks a closed path of way points and pauses at some of them.
class MoveCtrl : public Component, public TriggerHandler {
public:
    enum class MoveType { WAY_POINT, LOOK_AT, Null };

    MoveType moveType = MoveType::WAY_POINT;
    float speed = 1;    ///< units a second
    float damping = 3;  ///< turning rate towards the next point
    int nextIdx = 0;
    List<Ref<Node>> wayPoints;

    /// A pause of 5 s.
    void LookAt() { run(pause()); }

private:
    void start() override { animator_ = node().get<Animator>(); }
    /// A pause cut short by switching the character off starts again, so that it does not stand for good.
    void onEnable() override {
        if (moveType == MoveType::Null) run(pause());
    }
    void update() override;
    void onTriggerEnter(Ref<Collider> other) override;
    Routine pause();

    Ref<Animator> animator_;

    VQ_EXPOSE(MoveCtrl, moveType, speed, damping, wayPoints, LookAt)
};

}  // namespace vq::app::m221002036
