/*
 * Takes the pupil through seven measurements of the sun's altitude and then through the graphs of
 * the results. The quiz starts a time of day, which turns the sun and frees the protractor; its
 * update polls the tool until it reaches the row's stop, then frees the thread's end, whose stop
 * leads to the next time or to the graphs. The index of the time lives in Models, where SetShadow
 * stores it, and picks the row here as well as the sun's angle there, so both tables must keep the
 * same order and length.
 */
#include "lessons/e10/e100001095/contents_des.h"
#include "lessons/e10/e100001095/models.h"
#include "lessons/e10/e100001095/ui_canvas.h"

namespace vq::app::e100001095 {

namespace {

struct Measurement {
    float posAngleZ, posLineZ;  // where protractor and thread meet the shadow's tip
    const char* centimetres;
    const char* degrees;
    float dataOndo, dataOndoBar;  // the air's temperature, and its bar
};

/// Hourly, from 9:30.
const List<Measurement> measurements = {
    {-0.1835f, -0.00741f, "14.3", "35", 22.7f, 0.423f}, {0.1215f, -0.00532f, "10.4", "44", 23.7f, 0.444f},
    {0.274f, -0.00434f, "8.4", "50", 25.1f, 0.493f},    {0.314f, -0.00405f, "7.8", "52", 25.9f, 0.511f},
    {0.254f, -0.00446f, "8.7", "49", 26.8f, 0.523f},    {0.064f, -0.0057f, "11.1", "42", 27.6f, 0.56f},
    {-0.2685f, -0.0079f, "15.4", "33", 27.1f, 0.54f},
};

void showWholeMeter() {
    show(models().Obj_Plane, models().Obj_SunProtractor, models().Obj_SunAnglrator, models().Obj_SunLine,
         models().Obj_SunLineRig);
    ui().SetDefaultButton(true);
}

}  // namespace

/// Shadow and altitude are measured at seven times of day.
class MISSION_QUIZ : public State {
    static int time() { return static_cast<int>(models().currentSunTimeIdx); }

    void Enter() override {
        logState("MISSION_QUIZ");
        ui().highlightTime(-1);
        models().ResetAnglePos();
        showWholeMeter();
        ui().Txt_Des_Step->setText(ContentsDes::Des_Step_2);
        show(ui().UI_Quiz, ui().UI_Des_Step);
        narrate("Sound_NA_Quiz_Start", [this] { startTime(0); });
        ResetDragEnabled();
    }

    void Update() override {
        if (!measurements.hasIndex(time())) return;
        const Measurement& now = measurements[time()];
        // settleAt moves and fixes the tool when it succeeds, so the flag is tested first and
        // keeps it from being called out of turn. The flag must then be cleared: a settled tool
        // still counts as arrived, and each later frame would start another timer.
        if (isDragAngle && models().protractor().settleAt(now.posAngleZ)) {
            isDragAngle = false;
            playEffect("Sound_EF_Success");
            ui().Txt_Cm->setText(now.centimetres);
            startTimer(1, [this] {
                isDragLine = true;
                models().threadEnd().setFree(true);
                models().RunLineGlow();
            });
        }
        if (isDragLine && models().threadEnd().settleAt(now.posLineZ)) {
            // Index 5 finds row 6 and goes on; index 6 finds no row 7, so it is the last.
            const bool isLast = !measurements.hasIndex(time() + 1);
            isDragLine = false;
            playEffect(isLast ? "Sound_EF_Complete" : "Sound_EF_Success");
            ui().Txt_Godo->setText(now.degrees);
            // The delay leaves the degrees readable, since startTime empties both readings.
            startTimer(3, [this, isLast] {
                isLast ? Machine()->ChangeState(ContentStates::MISSION_RESULT) : startTime(time() + 1);
            });
        }
    }

    void Exit() override {
        SoundManager::Instance()->StopSound();
        hide(ui().UI_Des_Step, ui().UI_Quiz);
    }

    // The tools go back first because a stop can lie lower than the one before: from 12:30 to
    // 13:30 it drops from 0.314 to 0.254, and a protractor left in place would settle at once.
    // SetShadow must run before SetOndo, which reads the index it stores.
    void startTime(int index) {
        models().ResetAnglePos();
        models().SetShadow(static_cast<Models::SUN_TIME_IDX>(index));
        isDragAngle = true;
        models().protractor().setFree(true);
        models().RunAngleGlow();
        SetOndo();
    }

    void SetOndo() {
        if (!measurements.hasIndex(time())) return;
        ui().Txt_Ondo->setText(toText(measurements[time()].dataOndo) + "\n");
        ui().Img_Ondo_Bar->setFillAmount(measurements[time()].dataOndoBar);
    }

    void ResetDragEnabled() { isDragAngle = isDragLine = false; }

    /// Which tool is being watched, at the current time of day.
    bool isDragAngle = false, isDragLine = false;
};

/// Four graphs, one after another. The lesson stays on the last.
class MISSION_RESULT : public State {
    void Enter() override {
        logState("MISSION_RESULT");
        showWholeMeter();
        ui().Txt_Des_Step->setFontSize(35);
        ui().Txt_Des_Step->setText(ContentsDes::Des_Step_3);
        show(ui().UI_Des_Step, ui().UI_Result, ui().Img_Graph[0]);
        narrate("Sound_NA_Result_Start", [] { show(ui().Btn_Result_Next); });
        startTimer(1, [] { ui().Txt_Des_Step->setText(ContentsDes::Des_Graph_1); });
        // Exit clears this again; otherwise a second visit would add a second handler, and one
        // click would advance twice.
        ui().Btn_Result_Next->onClick.add({this, &MISSION_RESULT::showNextGraph});
    }

    void Exit() override {
        SoundManager::Instance()->StopSound();
        hide(ui().UI_Des_Step);
        ui().Btn_Result_Next->onClick.clear();
    }

    void showNextGraph() {
        constexpr int lastGraph = 3;
        playClick();
        // The button stays away until the new graph's narration ends; the last graph has no
        // callback to bring it back.
        hide(ui().Btn_Result_Next);
        // Clicks one to three show graphs 1 to 3, since Enter has already shown graph 0.
        if (++resultStep > lastGraph) return;
        showOnly(ui().Img_Graph, resultStep);
        if (resultStep == lastGraph) {
            hide(ui().UI_Des_Step);
            return narrate("Sound_NA_Result_Graph_4");
        }
        ui().Txt_Des_Step->setText(resultStep == 1 ? ContentsDes::Des_Graph_2 : ContentsDes::Des_Graph_3);
        narrate(resultStep == 1 ? "Sound_NA_Result_Graph_2" : "Sound_NA_Result_Graph_3",
                [] { show(ui().Btn_Result_Next); });
    }

    int resultStep = 0;
};

VQ_STATES(MISSION_QUIZ, MISSION_RESULT)

}  // namespace vq::app::e100001095
