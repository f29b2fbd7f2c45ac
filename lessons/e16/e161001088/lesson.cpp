/*
 * Shows the moon over December 2021 as a table of 25 views, which the pupil picks by day or by
 * hour. A day button opens that day's hours, marks the day's first hour and moves the sky there
 * with narration; an hour button only moves the sky. Both end in MoveToMoon, which records the
 * view in Contents::CurrentDdDateIdx, and OnMoon reads it later to choose the zoom picture. One
 * number ties the parts together: a DATE_IDX value is also the row in skyViews and the position in
 * Btn_Time, so the three orders must stay the same.
 */
#include "lessons/e16/e161001088/lesson.h"

namespace vq::app::e161001088 {

using DATE_IDX = Contents::DATE_IDX;

namespace {

/// One view of the sky: what the board says of it, where the moon stands and how the light falls on it.
struct SkyView {
    // Views after midnight carry the next day's date but keep the lunar day of the evening before:
    // row 5 says 12 December and still has lunar day 8. The table fills these fields by position,
    // so reordering them means reordering every row.
    const char* date;
    const char* left;
    const char* right;
    // An empty name, as in row 1, hides the label together with its background.
    const char* moonName;
    float earthYaw;
    Vec3 moonPosition;
    float moonScale;
    // Euler angles that may run past a full turn: 611.3 faces the same way as 251.3.
    Vec3 lightAngles;
    // Completes the narration's name, so 15 plays Sound_NA_Date_15.
    int lunarDay;
};

// The 25 views: the day of December 2021, the compass labels, the phase, the yaw of the ground, the moon's place,
// its scale and the light's angles, and the lunar day of the narration.
// clang-format off
const SkyView skyViews[] = {
    {"관측일(양력) : 2021년 12월 7일", "남", "서", "초승달(음력 3일)", 0, {0.063f, 6.33f, 19.59f}, 65, {-172, 41.28f, 0}, 3},
    {"관측일(양력) : 2021년 12월 7일", "남", "서", "", 0, {1.7f, 4.05f, 19.59f}, 65, {-172, 41.28f, 0}, 3},
    {"관측일(양력) : 2021년 12월 11일", "남", "서", "상현달(음력 8일)", 0, {-10.79f, 15.3f, 19.59f}, 65, {-149.3f, 398.1f, 6.447998f}, 8},
    {"관측일(양력) : 2021년 12월 11일", "남", "서", "상현달(음력 8일)", 0, {-9.83f, 13.73f, 20.37f}, 65, {-143.1f, 401.41f, 0}, 8},
    {"관측일(양력) : 2021년 12월 11일", "남", "서", "상현달(음력 8일)", 0, {-2.1f, 9, 22.71f}, 65, {-127.8f, 422.2f, 0}, 8},
    {"관측일(양력) : 2021년 12월 12일", "남", "서", "상현달(음력 8일)", 0, {12.6f, 4.4f, 19.4f}, 65, {-127.8f, 463, 0}, 8},
    {"관측일(양력) : 2021년 12월 15일", "동", "남", "음력 12일", 91, {-19.59f, 17.08f, -3.21f}, 65, {-155.9f, 467.2f, -107.912f}, 12},
    {"관측일(양력) : 2021년 12월 15일", "동", "남", "음력 12일", 91, {-20.85f, 16.9f, -0.48f}, 65, {-146.9f, 465.5f, 0}, 12},
    {"관측일(양력) : 2021년 12월 15일", "동", "남", "음력 12일", 91, {-12.91f, 11.29f, 12.74f}, 40, {-146.9f, 519.9f, 0}, 12},
    {"관측일(양력) : 2021년 12월 16일", "동", "남", "음력 12일", 91, {-2.92f, 14.81f, 20.1f}, 65, {-146.9f, 555.8f, 0}, 12},
    {"관측일(양력) : 2021년 12월 16일", "동", "남", "음력 12일", 91, {14.04f, 9.9f, 21.99f}, 65, {-134.3f, 611.3f, 0}, 12},
    {"관측일(양력) : 2021년 12월 18일", "동", "남", "보름달(음력 15일)", 135.5f, {-11.5f, 8.36f, -22.16f}, 65, {-159, 508.9f, 0}, 15},
    {"관측일(양력) : 2021년 12월 18일", "동", "남", "보름달(음력 15일)", 135.5f, {-15.6f, 9.28f, -18.6f}, 65, {-159, 508.9f, 0}, 15},
    {"관측일(양력) : 2021년 12월 18일", "동", "남", "보름달(음력 15일)", 135.5f, {-16.1f, 8.9f, -2.1f}, 65, {-21, 381.4f, 0}, 15},
    {"관측일(양력) : 2021년 12월 19일", "동", "남", "보름달(음력 15일)", 135.5f, {-8.49f, 13.57f, 9.53f}, 65, {-32, 454, 0}, 15},
    {"관측일(양력) : 2021년 12월 19일", "동", "남", "보름달(음력 15일)", 135.5f, {-1.94f, 18.51f, 17.19f}, 65, {-39.1f, 480, 0}, 15},
    {"관측일(양력) : 2021년 12월 22일", "북", "동", "음력 19일", -198, {-5.6f, 7.97f, -20.2f}, 65, {-46.499f, 46.767f, -47.27802f}, 19},
    {"관측일(양력) : 2021년 12월 23일", "북", "동", "음력 19일", -198, {-15.96f, 15.29f, -12.08f}, 65, {-48.9f, 121.4f, -47.27802f}, 19},
    {"관측일(양력) : 2021년 12월 23일", "북", "동", "음력 19일", -198, {-11.5f, 17.93f, 9.99f}, 65, {-48.9f, 198.1f, -47.27802f}, 19},
    {"관측일(양력) : 2021년 12월 26일", "북", "동", "음력 23일", -244, {-20.31f, 10.99f, -11.04f}, 65, {-162.1f, 268.4f, -92.85599f}, 23},
    {"관측일(양력) : 2021년 12월 26일", "북", "동", "음력 23일", -244, {-15.26f, 13.78f, 5.97f}, 65, {-176, 320.7f, -92.85599f}, 23},
    {"관측일(양력) : 2021년 12월 28일", "동", "남", "음력 25일", 97, {-16.67f, 5.1f, -8.02f}, 65, {-135.7f, 286.4f, 56.784f}, 25},
    {"관측일(양력) : 2021년 12월 28일", "동", "남", "음력 25일", 97, {-17.36f, 8.08f, -2.86f}, 65, {-137, 318.5f, 56.784f}, 25},
    {"관측일(양력) : 2021년 12월 31일", "동", "남", "그믐달(음력 28일)", 91, {-19.24f, 3.83f, -0.06f}, 65, {-149.6f, 324.1f, -105.923f}, 28},
    {"관측일(양력) : 2021년 12월 31일", "동", "남", "그믐달(음력 28일)", 91, {-16.29f, 5.23f, 2.3f}, 65, {-149.6f, 336.5f, -105.923f}, 28},
};
// clang-format on

/// The first view of each day, in the order of the day buttons; the zoom picture of a day has the same index.
constexpr DATE_IDX firstViews[] = {DATE_IDX::Date_3_PM_05,  DATE_IDX::Date_8_PM_06,  DATE_IDX::Date_12_PM_06,
                                   DATE_IDX::Date_15_PM_06, DATE_IDX::Date_19_PM_09, DATE_IDX::Date_23_AM_02,
                                   DATE_IDX::Date_25_AM_02, DATE_IDX::Date_28_AM_06};

void stopSound() { SoundManager::Instance()->StopSound(); }
void click() { playEffect("Sound_EF_Click"); }

// A button without a collider is passed over silently. Switching the collider off is how a chosen
// button stops being selectable while it stays visible.
void setCollider(const Ref<Button>& button, bool on) {
    if (const Ref<Collider> collider = button->node().get<Collider>()) collider->setEnabled(on);
}

void setPicture(const Ref<Button>& button, const Shared<Texture>& picture) {
    if (const Ref<Image> image = button->node().get<Image>()) image->setSprite(picture);
}

/// Makes the button gaze-selectable, and gives it its listener.
void gazeButton(const Ref<Button>& button, Callback<> listener) {
    VRInit_Extension::GazeButton(&button->node());
    button->onClick.add(listener);
}

}  // namespace

// The panel opens in any case, but a picture appears only when the current view opens a day. View
// 11 equals firstViews[3] and shows Img_Moon[3]; view 12 matches no entry, so the panel stays
// without a picture.
void Contents::OnMoon() {
    logInfo("*** [ Moon ] Click");
    click();
    board().UI_Zoom->show();
    for (int day = 0; day < int(std::size(firstViews)); ++day) {
        if (firstViews[day] == CurrentDdDateIdx && day < board().Img_Moon.size()) board().Img_Moon[day]->show();
    }
}

void UI_Canvas::wake() {
    gazeButton(Btn_Exit, [this] {
        stopSound();
        click();
        ApplicationExit();
    });
    gazeButton(Btn_MoonInfo, [this] {
        stopSound();
        click();
        // The button stays off while its panel is open. Closing the panel or choosing a day turns
        // it on again, and any new way of hiding the panel has to do so too.
        setCollider(Btn_MoonInfo, false);
        hide(Date_Time_Menu);
        // No day stays chosen after this, and closing the panel does not bring the earlier one
        // back. The moon itself keeps its place, since CurrentDdDateIdx is untouched.
        clearDays();
        UI_Canvas_2D::Instance()->UI_Time->hide();
        UI_MoonInfo->show();
    });
    gazeButton(Btn_MoonInfo_Close, [this] {
        stopSound();
        click();
        setCollider(Btn_MoonInfo, true);
        UI_MoonInfo->hide();
        UI_Canvas_2D::Instance()->UI_Time->hide();
    });
    gazeButton(Btn_Zoom_Close, [this] {
        stopSound();
        click();
        HideZoom();
    });
    // These buttons only become gaze-selectable here; their listeners are added in InitDateButton.
    for (const Ref<Button> button : Btn_Date) VRInit_Extension::GazeButton(&button->node());
    for (const Ref<Button> button : Btn_Time) VRInit_Extension::GazeButton(&button->node());
    IsBtn_Date.clear();
    isBtn_Time.clear();
    // The flag lists get one entry per button, because clearDays and CheckTimeButton loop over the
    // flags and use the same index for the buttons.
    for (int day = 0; day < Btn_Date.size(); ++day) IsBtn_Date.add(false);
    for (int view = 0; view < Btn_Time.size(); ++view) isBtn_Time.add(false);
    InitDateButton();
    InitExit();
}

void UI_Canvas::InitDateButton() {
    for (int day = 0; day < Btn_Date.size(); ++day) {
        // The day's first view, for example day 3 gives view 11. A button beyond the eight listed
        // days falls back to view 0.
        const int view = day < int(std::size(firstViews)) ? int(firstViews[day]) : 0;
        // Day and view are captured by value, as the loop variables are gone by the time the
        // button is pressed.
        Btn_Date[day]->onClick.add([this, day, view] {
            click();
            CheckDateButton(day);
            CheckTimeButton(view);
            MoveToMoon(DATE_IDX(view), true);
        });
    }
    // The button's position is used directly as the view, so Btn_Time must follow the order of
    // DATE_IDX and hold no more than its 25 entries.
    for (int view = 0; view < Btn_Time.size(); ++view) {
        Btn_Time[view]->onClick.add([this, view] {
            click();
            // No narration is started for an hour, so the one begun by the day button can go on.
            MoveToMoon(DATE_IDX(view), false);
            CheckTimeButton(view);
        });
    }
}

// Date_Time_Menu is indexed by day without a check and needs an entry for each day button.
void UI_Canvas::clearDays() {
    for (int day = 0; day < IsBtn_Date.size(); ++day) {
        IsBtn_Date[day] = false;
        setCollider(Btn_Date[day], true);
        Date_Time_Menu[day]->hide();
        setPicture(Btn_Date[day], Date_Btn);
    }
    if (Hint_Day) Hint_Day->show();
}

void UI_Canvas::CheckDateButton(int idx) {
    // Has to come first: it frees every day and shows the hint, and the lines below then undo that
    // for the chosen day alone.
    clearDays();
    UI_MoonInfo->hide();
    setCollider(Btn_MoonInfo, true);
    IsBtn_Date[idx] = true;
    setCollider(Btn_Date[idx], false);
    Date_Time_Menu[idx]->show();
    if (Hint_Day) Hint_Day->hide();
    setPicture(Btn_Date[idx], Date_Btn_Select);
}

// Exactly one hour is marked at a time, across all days and not per day, so choosing another day
// also clears the hour of the previous one.
void UI_Canvas::CheckTimeButton(int idx) {
    for (int view = 0; view < isBtn_Time.size(); ++view) {
        isBtn_Time[view] = false;
        setCollider(Btn_Time[view], true);
        setPicture(Btn_Time[view], Time_Btn);
    }
    UI_MoonInfo->hide();
    isBtn_Time[idx] = true;
    setCollider(Btn_Time[idx], false);
    setPicture(Btn_Time[idx], Time_Btn_Select);
}

void UI_Canvas::HideZoom() {
    UI_Zoom->hide();
    // Hides every picture, since OnMoon only shows one and would otherwise leave an earlier day's
    // picture beside it.
    hide(Img_Moon);
}

// The index is not checked against the table, so callers must pass a value from 0 to 24.
void UI_Canvas::MoveToMoon(DATE_IDX idx, bool SoundOn) {
    Contents& sky = contents();
    sky.Moon->show();
    // A picture still open belongs to the view being left, so it goes before the index changes.
    HideZoom();
    sky.CurrentDdDateIdx = idx;
    UI_Direction->hide();
    const SkyView& view = skyViews[int(idx)];
    UI_Canvas_2D::Instance()->SetTime(view.date);
    Txt_DirentionLeft->setText(view.left);
    Txt_DirentionRight->setText(view.right);
    Txt_MoonName->setText(view.moonName);
    // Tests the first character, so an empty name switches off the label's parent, and the next
    // named view switches it on again.
    Txt_MoonName->node().parent()->setActive(*view.moonName != 0);
    // The ground takes a second to turn while the texts, the moon and the light change at once, so
    // the scene is settled only after that second.
    tween::rotateLocal(sky.Earth, Vec3(0, view.earthYaw, 0), 1).onComplete([] {});
    sky.Moon->setLocalPosition(view.moonPosition);
    sky.Moon->setLocalScale(Vec3::one * view.moonScale);
    sky.Moon_Light->setLocalRotation(Quat::euler(view.lightAngles));
    if (SoundOn) narrate(formatText("Sound_NA_Date_{0}", view.lunarDay));
    const Vec3 at = sky.Moon->position();
    logInfo("Moon localPos : {0}", at);
    logInfo("Moon Pos : {0}", at);
    logInfo("Moon LocalToGlobalTransVector : {0}", LocalToGlobalTransVector(at));
}

void UI_Canvas::InitExit() { exitMarkers.InitExit(); }

void UI_Canvas::ApplicationExit() { exitMarkers.ApplicationExit(true); }

// With an empty text the box is hidden and the old date stays in it unseen.
void UI_Canvas_2D::SetTime(const String& time1) {
    UI_Time->setActive(!time1.empty());
    if (!time1.empty()) Txt_Time1->setText(time1);
}

void WeatherMap::wake() {
    // Both children must exist under these names, as the result is used without a check. The
    // lookup is done in wake so that start can attach the listeners.
    buttonSpring = node().find("1")->get<Button>();
    buttonBack = node().find("Back")->get<Button>();
}

void WeatherMap::start() {
    for (const Ref<Button> button : {buttonSpring, buttonBack}) button->onClick.add([this] { node().hide(); });
}

class INTRO : public IntroState<ContentStates> {};
class MODE : public ModeState<ContentStates> {};

/// The board: the day buttons, the hour menus' frame and the exit.
class MISSION : public GameManager::State {
    // Nothing is chosen on entry: the hours' board appears without a day's hours until a day
    // button is pressed.
    void Enter() override {
        show(board().UI_Date, board().UI_Time, board().Btn_Exit);
        narrate("Sound_NA_Start");
    }
};

VQ_STATES(INTRO, MODE, MISSION)

}  // namespace vq::app::e161001088
