/*
 * Judges the player's choice of item in each room and shows the outcome: a scene in Models, an
 * extinguisher walkthrough, or the failure screen. Nearly everything depends on the current room
 * in Models, which indexes the text tables and selects the walkthrough. Narration callbacks and
 * timers carry the flow, so the item buttons are disabled while a scene runs and enabled again
 * when a success or failure screen is closed or the breaker scene ends. The button handlers are
 * wired once, in wake.
 */
#include "lessons/e16/e162001091/ui_canvas.h"

namespace vq::app::e162001091 {

namespace {

using Room = Models::MISSION_IDX;

/// What the success screen says of a room, and which ways of putting a fire out it marks.
struct SuccessText {
    const char* text;
    // Each flag switches one check image on the success screen, in this order: CheckImg_0,
    // CheckImg_1, CheckImg_2.
    bool oxygen, fuel, cooling;
};

// Indexed by MISSION_IDX, so the rows must keep the order living room, kitchen, my room, main
// room.
const SuccessText successTexts[] = {
    {"일반화재(A급)는 물을 뿌려 온도를 낮춰 불을 끌 수 있습니다.", false, false, true},
    {"주방화재(K급)는 온도를 빠르게 냉각시켜주고,\n산소를 차단해 주는 K급 소화기로 불을 끌 수 있습니다.", true, false,
     true},
    {"유류화재(B급)는 물에 적신 모포를 덮어\n산소 공급을 막아 불을 끌 수 있습니다.", true, false, false},
    {"전기화재(C급)는 전기 코드를 분리하고, 누전 차단기를 내려 전기를\n차단해 탈물질을 제거합니다. 그리고 산소 공급을 "
     "차단시켜 줄\n이산화탄소 소화기를 사용해 불을 끌 수 있습니다.",
     true, true, false},
};

/// What the failure screen says of a room: the class of its fire, and a warning with its picture.
struct FailText {
    const String* classText;
    const char* warning;
};

// Same row order as successTexts.
const FailText failTexts[] = {
    {&PopUpText::NA_FAIL_LIVING_ROOM, ""},
    {&PopUpText::NA_FAIL_KITCHEN, "      고온의 기름 위에 물을 뿌리면 기름이 튀어 불길이 더 번질 수 있습니다."},
    {&PopUpText::NA_FAIL_MY_ROOM, "      불타는 인화성 물질 위에 물을 뿌리면 기름이 튀어 불길이 더 번질 수 있습니다."},
    {&PopUpText::NA_FAIL_MAIN_ROOM,
     "      1.전기 화재의 경우, 전기부터 차단해 주세요.\n"
     "      2.전기를 차단하지 않고 화재 지역에 물을 뿌리면 감전의 우려가 있습니다."},
};

/// One extinguisher's walkthrough.
struct Walkthrough {
    // Pointers to members let these constants be built without the canvas or the models existing
    // yet; runWalkthrough applies them to ui() and models() when a step runs.
    Ref<Node> UI_Canvas::* title;
    const char* opening;
    Ref<Node> Models::* model;
    // A function rather than a member pointer, because the two extinguishers find their player
    // differently: one reads a field, the other asks the model's node for it.
    Ref<ClipPlayer> (*animation)();
    const char* safePin;
    const char* transform;
    const char* lever;
    Ref<Node> Models::* spray;
    Ref<ClipPlayer> Models::* fire;
    const char* fireClip;
    const char* success;
};

const Walkthrough kWalkthrough{&UI_Canvas::Img_FireDes_K,
                               "Sound_NA_FireDes_K",
                               &Models::Obj_K_Fire,
                               [] { return models().Obj_K_Fire_Anim; },
                               "Kfire_SafePin_Off",
                               "Kfire_Transform",
                               "Kfire_Lever",
                               &Models::Obj_K_Steam_Effect,
                               &Models::Obj_ExFire_Kitchen,
                               "Kitchen_Fire_Off",
                               "Sound_NA_Mission_Kitchen_Success"};
const Walkthrough abcWalkthrough{&UI_Canvas::Img_FireDes_ABC,
                                 "Sound_NA_FireDes_Co2",
                                 &Models::Obj_ABC_Fire,
                                 [] { return models().Obj_ABC_Fire->get<ClipPlayer>(); },
                                 "fire_SafePin_Off",
                                 "fire_Transform",
                                 "fire_Lever",
                                 &Models::Obj_ABC_Steam_Effect,
                                 &Models::Obj_ExFire_MainRoom,
                                 "MainRoom_Fire_Off",
                                 "Sound_NA_Mission_MainRoom_Success"};

/// The walkthrough of the room's extinguisher, if it has one.
const Walkthrough* walkthroughOf(Room room) {
    // The living room and my room yield null, so callers must check before using the result.
    return room == Room::Kitchen ? &kWalkthrough : room == Room::Main_Room ? &abcWalkthrough : nullptr;
}

Room room() { return models().CurrentMissionIdx; }

/// One step of the walkthrough: its picture replaces the last one's, and its narration leads to the next.
void runWalkthrough(const Walkthrough& walk) {
    UI_Canvas& canvas = ui();
    show(canvas.UI_FireDes, canvas.*walk.title);
    canvas.SetItemBtn(false);
    // The callbacks hold walk by reference long after this function has returned. That works
    // because both walkthroughs are constants at namespace scope; a local Walkthrough passed here
    // would dangle.
    narrate(walk.opening, [&walk] {
        UI_Canvas& canvas = ui();
        hide(canvas.*walk.title);
        canvas.Img_FireDes_Des1->show();
        const Ref<Node> model = models().*walk.model;
        model->show();
        // The third child may still be hidden from an earlier run, so it is shown again; the count
        // check covers models with fewer children.
        if (model->childCount() > 2 && !model->child(2)->active()) model->child(2)->show();
        playClip(walk.animation(), walk.safePin);
        narrate("Sound_NA_FireDes_1", [&walk] {
            hide(ui().Img_FireDes_Des1);
            ui().Img_FireDes_Des2->show();
            playClip(walk.animation(), walk.transform);
            narrate("Sound_NA_FireDes_2", [&walk] {
                hide(ui().Img_FireDes_Des2);
                ui().Img_FireDes_Des3->show();
                narrate("Sound_NA_FireDes_3", [&walk] {
                    hide(ui().Img_FireDes_Des3);
                    ui().Img_FireDes_Des4->show();
                    playClip(walk.animation(), walk.lever);
                    // Runs beside the fourth narration, not after it: the spray starts at 0.45
                    // seconds and stops at 2.95, when the fire's clip begins. The narration's end,
                    // whenever it comes, hides the fire and offers Repeat and Confirm.
                    startTimer(0.45f, [&walk] {
                        (models().*walk.spray)->show();
                        playEffect("Sound_EF_FireExtinguisher");
                        startTimer(2.5f, [&walk] {
                            (models().*walk.spray)->hide();
                            playClip(models().*walk.fire, walk.fireClip);
                        });
                    });
                    narrate("Sound_NA_FireDes_4", [&walk] {
                        ui().Img_FireDes_Des4->hide();
                        (models().*walk.fire)->node().hide();
                        show(ui().Btn_FireDes_Repeat, ui().Btn_FireDes_Confirm);
                    });
                });
            });
        });
    });
}

}  // namespace

void UI_Canvas::ShowMissionButton() {
    show(Img_Btn_Bg, Btn_Item_0, Btn_Item_1, Btn_Item_2);
    const bool mainRoom = room() == Room::Main_Room;
    // Items 3 and 4 exclude each other: the main room offers item 4, the other rooms item 3, so
    // four buttons show at a time.
    Btn_Item_3->node().setActive(!mainRoom);
    Btn_Item_4->node().setActive(mainRoom);
}

void UI_Canvas::HideMissionButton() {
    Img_Btn_Bg->hide();
    for (const Ref<Button> item : items()) item->node().hide();
}

void UI_Canvas::SetItemBtn(bool on) {
    for (const Ref<Button> item : items()) item->interactable = on;
}

void UI_Canvas::SetItemBtnAfterBreaker() {
    SetItemBtn(true);
    // Must follow SetItemBtn(true), which would otherwise enable it again. The breaker is already
    // off, so its button stays disabled.
    Btn_Item_1->interactable = false;
}

void UI_Canvas::ShowPopUpNA(const String& text) {
    Txt_PopUp->setText(text);
    PopUp_NA->show();
}

void UI_Canvas::ShowSuccessUI(const String& narration) {
    playEffect("Sound_EF_Success");
    const int index = int(room());
    // Complete is 4 and has no row; the texts and checks then stay as they were, but the sound,
    // narration and screen still come.
    if (index >= 0 && index < 4) {
        const SuccessText& success = successTexts[index];
        Txt_Success->setText(success.text);
        CheckImg_0->setActive(success.oxygen);
        CheckImg_1->setActive(success.fuel);
        CheckImg_2->setActive(success.cooling);
    }
    narrate(narration);
    UI_Success->show();
}

void UI_Canvas::ShowFailtUI() {
    playEffect("Sound_EF_Fail");
    // Stays off until Btn_Fail_Confirm is clicked, so no item can be chosen behind the failure
    // screen.
    SetItemBtn(false);
    Img_Fail_Warning->show();
    const int index = int(room());
    if (index >= 0 && index < 4) {
        Txt_Fail->setText(*failTexts[index].classText);
        Txt_Fail_Warning->setText(failTexts[index].warning);
        // The picture is shown above for every room, then hidden again for the living room, so the
        // previous room's setting never carries over.
        if (room() == Room::Living_Room) Img_Fail_Warning->hide();
    }
    narrate("Sound_NA_Select_Fail");
    UI_Fail->show();
}

void UI_Canvas::ShowFireDes_K() { runWalkthrough(kWalkthrough); }
void UI_Canvas::ShowFireDes_ABC() { runWalkthrough(abcWalkthrough); }

void UI_Canvas::HideFireDes() {
    // Hides the titles of both extinguishers, so callers need not know which walkthrough ran. The
    // extinguisher models are left to the callers.
    hide(UI_FireDes, Img_FireDes_K, Img_FireDes_ABC, Img_FireDes_Des1, Img_FireDes_Des2, Img_FireDes_Des3,
         Img_FireDes_Des4, Btn_FireDes_Repeat, Btn_FireDes_Confirm);
}

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    Btn_MissionStart->onClick.add([] {
        logInfo("*** [BTN] Start");
        playClick();
        changeState(ContentStates::MISSION_LIVING_ROOM);
    });
    Btn_Fail_Confirm->onClick.add([this] {
        playClick();
        // After the breaker has been used in the main room, a wrong item must not bring its button
        // back. Click_Btn_Item1 remembers this until Retry clears it.
        if (isInState(ContentStates::MISSION_MAIN_ROOM) && Click_Btn_Item1) {
            SetItemBtnAfterBreaker();
        } else {
            SetItemBtn(true);
        }
        UI_Fail->hide();
    });
    Btn_Success_Next->onClick.add([this] {
        playClick();
        UI_Success->hide();
        // The finished room left the buttons disabled, so they are enabled here for the next one.
        SetItemBtn(true);
        const int index = int(room());
        // The offset 4 is the living room's state number plus one: index 0 must lead to the
        // kitchen's state and index 3 to the result. Renumbering ContentStates breaks this.
        if (index >= 0 && index < 4) changeState(ContentStates(index + 4));
    });
    Btn_Complete_Confirm->onClick.add([this] {
        playClick();
        UI_MissionComplete->hide();
        narrate("Sound_NA_Mission_Complete_Des");
        UI_ResultDes->show();
    });
    Btn_Result_Confirm->onClick.add([this] {
        playClick();
        UI_ResultDes->hide();
    });
    Btn_Result_Retry->onClick.add([this] {
        playClick();
        UI_ResultDes->hide();
        // The house as it was at first: the breaker and the fires too.
        models().ResetMission();
        // ResetMission restores the light, notebook and fuse flag but not the fires, so both calls
        // are needed before the briefing starts again.
        models().RekindleFires();
        Click_Btn_Item1 = false;
        changeState(ContentStates::MISSION_START);
    });
    const List<Ref<Button>> buttons = items();
    for (int item = 0; item < buttons.size(); ++item) {
        // item is captured by value, so each button keeps its own number, which OnClickItem
        // compares with the room's right answer.
        buttons[item]->onClick.add([this, item] { OnClickItem(item); });
    }
    Btn_FireDes_Repeat->onClick.add([this] {
        playClick();
        HideFireDes();
        const Walkthrough* walk = walkthroughOf(room());
        if (!walk) return;
        const Ref<Node> model = models().*walk->model;
        // Puts the scene back before the replay: the extinguisher and its fourth child are hidden,
        // and the fire, hidden by the last step, is shown at full scale.
        model->hide();
        if (model->childCount() > 3) model->child(3)->hide();
        const Ref<ClipPlayer> fire = models().*walk->fire;
        fire->node().show();
        fire->node().setLocalScale(Vec3::one);
        runWalkthrough(*walk);
    });
    Btn_FireDes_Confirm->onClick.add([this] {
        playClick();
        UI_Mission_Title->hide();
        HideFireDes();
        const Walkthrough* walk = walkthroughOf(room());
        if (!walk) return;
        (models().*walk->model)->hide();
        // Captures the pointer itself, since the local variable is gone when the timer fires half
        // a second later.
        startTimer(0.5f, [walk] { ui().ShowSuccessUI(walk->success); });
    });
}

// The right item is 0 in the living room, 3 in the kitchen and 2 in my room. The main room takes
// two: 1 for the breaker, then 4. Any other choice shows the failure screen, and the room goes on.
void UI_Canvas::OnClickItem(int item) {
    logInfo("*** [BTN] Btn_Item_{0}", item);
    playClick();
    Models& map = models();
    switch (room()) {
        case Room::Living_Room:
            if (item != 0) return ShowFailtUI();
            map.Run_ExFire_LivingRoom();
            SetItemBtn(false);
            return UI_Mission_Title->hide();
        case Room::Kitchen:
            if (item != 3) return ShowFailtUI();
            return ShowFireDes_K();
        case Room::My_Room:
            if (item != 2) return ShowFailtUI();
            // Disabled before the narration rather than in its callback, so a second click cannot
            // start the blanket scene twice.
            SetItemBtn(false);
            return narrate("Sound_NA_Mission_MyRoom_Blanket", [] {
                models().Run_ExFire_MyRoom();
                ui().UI_Mission_Title->hide();
            });
        case Room::Main_Room:
            if (item == 1) {
                Btn_Item_1->interactable = false;
                // Recorded at once, while IsFuseOff follows only when the scene has played. The
                // buttons are off in between and come back through SetItemBtnAfterBreaker.
                Click_Btn_Item1 = true;
                map.Run_Light_Off();
                return SetItemBtn(false);
            }
            if (item != 4) return ShowFailtUI();
            SetItemBtn(false);
            // The same item gives two results: with the power still on it fails, and after the
            // breaker it starts the walkthrough.
            if (map.IsFuseOff) return ShowFireDes_ABC();
            return ShowFailtUI();
        case Room::Complete: return;
    }
}

}  // namespace vq::app::e162001091
