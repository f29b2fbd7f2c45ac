/*
 * Runs the temple site app from the intro to the main menu, into a chosen place and through its
 * popups. wake finds the scene nodes and wires the buttons, onEnable puts everything back to the
 * opening state, and the remaining methods are mostly button handlers. For the two sites the path
 * goes from a 360-degree view through Restore and FadeRestore to the rebuilt scene, where popups
 * and doors drive the character dialogs. selectName ties these steps together: Select_Btn sets it,
 * and later handlers and the narration watcher look up the place by it.
 */
#include "lessons/e15/e152002122/temple_site.h"

namespace vq::app::e152002122 {

namespace {

constexpr int restoreClip = 34;

bool isSite(StringView name) { return name == "MiReuk" || name == "Hwangnyong"; }

}  // namespace

// Searches the atlas in order and returns the first picture of that name. Empty entries are
// skipped, and an unknown name gives an empty texture.
Shared<Texture> Controller::sprite(StringView name) const {
    for (const Shared<Texture>& picture : atlas)
        if (picture && picture->name() == name) return picture;
    return {};
}

// Reads the group under the site's first child, so the order of a site's children matters here.
Ref<NpcDialogController> Controller::npcGroup(StringView siteName) const {
    return site(siteName)->child(0)->find("Npc")->get<NpcDialogController>();
}

void Controller::wire(Ref<Node> button, Function<void()> action) {
    button->get<Button>()->onClick.add(Callback<>(Owner(this), [action] { action(); }));
}

void Controller::click() { AudioController::Instance->PlayOneShot(clickClip); }

Ref<Canvas> Controller::letterBox() const { return node().find("LetterBox")->get<Canvas>(); }

// Nodes are found partly by name and partly by child position, so renaming or reordering scene
// nodes can break the wiring below or attach an action to a different button.
void Controller::wake() {
    Instance = this;
    mainCanvas = node().find("MainCanvas");
    canvas3dObject = mainCanvas->find("3DObject");
    real3dObjects = node().find("3DObjects");
    popUp = mainCanvas->find("PopUp");
    player = node().find("Player");
    playerDialog = player->child(0)->find("dialog");
    uiCamera = node().find("UiCamera")->get<Camera>();
    playerAni = player->find("Me")->child(0)->get<Animator>();
    const Ref<Node> ui = canvas3dObject->child(0), maps = ui->find("MapController");
    fullMapImage = maps->find("FullMapBg")->child(0)->child(0)->get<Image>();

    wire(maps->find("MiniMapBg/mapBtn"), [this] { Map_Btn(); });
    wire(maps->find("FullMapBg/mapBtn"), [this] { Map_Btn(); });
    const Ref<Node> main = mainCanvas->find("Main");
    for (const Ref<Node>& choice : main->child(0)->children()) {
        const Ref<Button> button = choice->get<Button>();
        // The button itself is captured because the handler needs to know which one was pressed:
        // its node name becomes selectName.
        button->onClick.add({Owner(this), [this, button] { Select_Btn(button); }});
    }
    // The last two children are not sites and have a different layout. With five children, 0 to 2
    // get the 360-degree wiring here, and 3 and 4 get the MenuCanvas wiring further down. onEnable
    // uses the same split.
    const int sites = real3dObjects->childCount() - 2;
    for (int k = 0; k < sites; ++k) {
        const Ref<Node> canvas = real3dObjects->child(k)->find("360Object/UiCanvas");
        wire(canvas->child(0)->find("Restore"), [this] { Restore(); });
        const Ref<Node> menuBar = canvas->child(1)->child(0);
        const Ref<Button> button = menuBar->get<Button>();
        button->onClick.add({Owner(this), [this, button] { Menu_Open_Close(button); }});
        wire(menuBar->child(0)->child(0), [this] { Menu_Main(); });
        wire(menuBar->child(0)->child(1), [this] { Menu_Main(); });
    }
    playerDialogSprite = playerDialog->get<SpriteRenderer>();
    // Kept so that onEnable can undo the speech bubble pictures that the popup handlers put in.
    basePlayerDialogSprite = playerDialogSprite->sprite;
    wire(mainCanvas->find("Intro")->child(0)->child(0), [this] { Intro_Start(); });
    for (const Ref<Node>& bar : {main->find("BarBtn"), ui->find("BarBtn")}) {
        const Ref<Button> button = bar->get<Button>();
        button->onClick.add({Owner(this), [this, button] { Menu_Open_Close(button); }});
    }
    wire(main->find("BarBtn")->child(0)->child(0), [this] { Menu_Exit(); });
    wire(ui->find("BarBtn")->child(0)->child(0), [this] { Menu_Main(); });
    wire(ui->find("BarBtn")->child(0)->child(1), [this] { Menu_Exit(); });
    const Ref<Node> actions = ui->find("Btns");
    wire(actions->child(0), [this] { PopUp1_Open(); });
    wire(actions->child(1), [this] { Door_Open(); });
    wire(actions->child(2), [this] { Hwangnyong_Popup_Open(); });
    wire(actions->child(3), [this] { Hwangnyong3_Popup_Open(); });
    wire(popUp->find("MiReuk0")->child(0)->find("ok"), [this] { Restore_Ok(); });
    wire(popUp->find("Hwangnyong0")->child(0)->find("ok"), [this] { Restore_Ok(); });
    wire(popUp->find("MiReuk2/exit"), [this] { PopUp2_Close(); });
    wire(popUp->find("MiReuk3")->child(0)->child(0), [this] { Menu_Main(); });
    wire(popUp->find("Hwangnyong1/exit"), [this] { Hwangnyong_Popup_Close(); });
    wire(popUp->find("Hwangnyong2/exit"), [this] { Hwangnyong2_Popup_Close(); });
    wire(popUp->find("Hwangnyong3/exit"), [this] { Hwangnyong3_Popup_Close(); });
    wire(popUp->find("Hwangnyong4")->child(0)->find("main"), [this] { Menu_Main(); });

    // Starting places of the avatar, relative to the player node; Select_Btn applies the one that
    // belongs to the chosen site.
    playerMiReukBasePos = Vec3(47.3f, 0, -16.2f);
    playerBaseRota = player->child(0)->localRotation();
    playerHwangnyongBasePos = Vec3(0, 0, -30);

    for (int k = sites; k < real3dObjects->childCount(); ++k) {
        const Ref<Node> menuBtn = real3dObjects->child(k)->find("MenuCanvas/menuBtn");
        const Ref<Button> button = menuBtn->get<Button>();
        button->onClick.add({Owner(this), [this, button] { Menu_Open_Close(button); }});
        wire(menuBtn->find("Menu/main"), [this] { Menu_Main(); });
        wire(menuBtn->find("Menu/exit"), [this] { Menu_Exit(); });
    }

    const Ref<Node> temple = site("MiReuk")->find("realObject/Temple");
    floorCountAni = temple->find("FloorCount")->get<Animator>();
    floorCount2Ani = temple->find("FloorCount2")->get<Animator>();
    while (DoorAni.size() < 2) DoorAni.add({});
    // The loop above has made sure of two slots. Door 1 sits in slot 0 and door 2 in slot 1, which
    // is why Door_Open indexes with checkDoor - 1.
    DoorAni[0] = temple->find("Door")->get<Animator>();
    DoorAni[1] = temple->find("Door (1)")->get<Animator>();
    doorLight = {temple->find(formatText("Door Light_{0}", 1)), temple->find(formatText("Door Light_{0}", 2))};

    for (const Ref<Node>& summary : main->find("Summary")->children()) {
        const Ref<Button> button = summary->get<Button>();
        button->onClick.add({Owner(this), [this, button] { Summary_Open(button); }});
    }
    wire(popUp->find("Summary")->child(1), [this] { Summary_Close(); });

    mainCanvas->get<Canvas>()->sortingLayer = "Main";
    node().find("BgCanvas")->get<Canvas>()->sortingLayer = "LetterBox";
    letterBox()->sortingLayer = "LetterBox";
    // Both canvases share one layer, so the order number ranks the letter box within it.
    letterBox()->sortingOrder = 1;
    // Set last, because onEnable relies on the nodes found above and returns early until they are
    // ready.
    awake_ = true;
}

// Full reset to the opening screen. Menu_Main reaches it by switching the node off and on, so
// state that a visit changes has to be restored here or it survives into the next visit.
void Controller::onEnable() {
    if (!awake_) return;
    // Only the first child stays visible. The popup container may be switched off by this, so
    // handlers that open a popup show the container as well as the page.
    for (int k = 0; k < mainCanvas->childCount(); ++k) mainCanvas->child(k)->setActive(k == 0);
    canvas3dObject->hide();
    for (const Ref<Node>& popup : popUp->children()) popup->hide();
    mainCanvas->find("Main/BarBtn")->child(0)->hide();
    const Ref<Node> ui = canvas3dObject->child(0);
    ui->find("MapController/FullMapBg")->hide();

    player->hide();
    playerDialog->hide();
    playerDialogSprite->sprite = basePlayerDialogSprite;
    player->child(0)->setLocalRotation(playerBaseRota);
    for (const Ref<Node>& mark : player->find("MiniMap")->children()) mark->hide();

    const int sites = real3dObjects->childCount() - 2;
    for (int k = 0; k < real3dObjects->childCount(); ++k) {
        const Ref<Node> child = real3dObjects->child(k);
        child->hide();
        // Direct children are hidden too, so that showing a place later brings up only the view
        // that is asked for, not the rebuilt scene along with it.
        for (const Ref<Node>& grandchild : child->children()) grandchild->hide();
        // The last two children have no 360-degree view; the lookups below would not fit them.
        if (k >= sites) {
            child->find("MenuCanvas/menuBtn/Menu")->hide();
            continue;
        }
        const Ref<Node> view = child->find("360Object"), canvas = view->find("UiCanvas");
        view->find("Me/dialog")->hide();
        const Ref<Node> bg = canvas->find("bg");
        // FadeRestore raises this alpha and never lowers it, so it has to start again from 0. The
        // child shown next was hidden by Restore.
        bg->get<Image>()->color = Color(0, 0, 0, 0);
        bg->child(0)->show();
        canvas->child(0)->hide();
        canvas->child(1)->hide();
        canvas->child(1)->child(0)->child(0)->hide();
        canvas->show();
    }

    ui->find("BarBtn")->child(0)->hide();
    ui->find("Btns")->show();
    for (const Ref<Node>& button : ui->find("Btns")->children()) button->hide();
    for (const Ref<Node>& light : doorLight) light->hide();

    uiCamera->node().show();
    // Choosing a place points the letter box at that place's camera, so it is handed back here.
    letterBox()->camera = uiCamera;

    isFullMap = rotate = isRestore = ingRestore = isMenu = false;
    npcNum = guideNpcIndex = checkDoor = 0;
    selectName.clear();
    // With this name the narration watcher looks in the 360-degree view for its dialog controller,
    // which fits the start of a visit.
    activeNpcName = "Npc";
}

void Controller::Intro_Start() {
    click();
    mainCanvas->find("Intro")->hide();
    mainCanvas->find("Main")->show();
    // Turns on only the container; the pages inside keep their own hidden state.
    popUp->show();
}

void Controller::Select_Btn(Ref<Button> button) {
    click();
    AudioController::Instance->BackGround_Change();
    // Must come before the branches, since isSite, M_H_Start and the site lookups read it.
    selectName = button->node().name();
    mainCanvas->find("Main")->hide();
    // The two sites open in a 360-degree view with an avatar and a map. Other choices show their
    // item with its own menu and skip all of that.
    if (isSite(selectName)) {
        M_H_Start();
        const Ref<Node> avatar = player->child(0), view = site(selectName)->find("360Object");
        avatar->setLocalPosition(selectName == "MiReuk" ? playerMiReukBasePos : playerHwangnyongBasePos);
        view->find("UiCanvas")->show();
        view->find("UiCanvas/menuBg")->show();
        fullMapImage->setSprite(sprite(selectName == "MiReuk" ? "img-map-m" : "img-map-h"));
        return;
    }
    const Ref<Node> item = selectedItem();
    item->find("MenuCanvas")->show();
    item->show();
    item->child(0)->show();
    // The item's own camera takes over the letter box, and the interface camera is switched off.
    // The site branch leaves that camera on, and FadeRestore returns to it.
    letterBox()->camera = item->child(0)->child(0)->get<Camera>();
    uiCamera->node().hide();
}

void Controller::M_H_Start() {
    const Ref<Node> chosen = site(selectName), view = chosen->find("360Object");
    chosen->show();
    view->show();
    // The camera belongs to the chosen site's view and is looked up anew for each choice.
    vrCamera = view->find("Camera")->get<Camera>();
    letterBox()->camera = vrCamera;
    vrCamera->node().show();
}

void Controller::Summary_Open(Ref<Button> button) {
    click();
    const String& name = button->node().name();
    const Ref<Image> page = popUp->find("Summary")->child(0)->get<Image>();
    // Names "1" and "2" share the first picture, "3" gives the second and "4" the third. Another
    // name leaves the page's previous picture in place.
    const char* picture = name == "1" || name == "2" ? "img-summary-01"
                          : name == "3"              ? "img-summary-02"
                          : name == "4"              ? "img-summary-03"
                                                     : nullptr;
    if (picture) page->setSprite(sprite(picture));
    // Comes after the sprite is set, so the page takes the size of the new picture.
    page->useNativeSize();
    popUp->find("Summary")->show();
}

void Controller::Summary_Close() {
    click();
    popUp->find("Summary")->hide();
}

void Controller::Menu_Open_Close(Ref<Button> button) {
    click();
    // One flag serves the menus of every screen: from false, the first press opens the panel and
    // the next one closes it.
    isMenu = !isMenu;
    Ref<Node> panel;
    const Node& pressed = button->node();
    // The main screen is recognised by the button's parent, before selectName is consulted. Within
    // a site, "menuBar" means the menu of the 360-degree view; another button name means the bar
    // of the 3D canvas.
    if (pressed.parent()->name() == "Main") {
        panel = mainCanvas->find("Main/BarBtn")->child(0);
    } else if (isSite(selectName)) {
        panel = pressed.name() == "menuBar" ? site(selectName)->find("360Object/UiCanvas")->child(1)->child(0)->child(0)
                                            : canvas3dObject->child(0)->find("BarBtn")->child(0);
    } else {
        panel = selectedItem()->find("MenuCanvas/menuBtn/Menu");
    }
    panel->setActive(isMenu);
}

void Controller::Menu_Main() {
    // Switching the node off and on runs onEnable, which resets the visit. Intro_Start must
    // follow, because the reset ends on the opening screen and this call goes on to the main menu.
    node().hide();
    node().show();
    Intro_Start();
    logInfo("메인으로");
}

void Controller::Menu_Exit() {
    click();
    logInfo("어플 종료");
    Application::quit();
}

void Controller::Restore() {
    // Stopping comes first: the two clips below play on the same source and would be cut off if it
    // were stopped after them.
    AudioController::Instance->SoundStop();
    AudioController::Instance->PlayOneShot(clickClip);
    AudioController::Instance->PlayOneShot(restoreClip);
    const Ref<Node> chosen = site(selectName), canvas = chosen->find("360Object/UiCanvas");
    canvas->find("bg")->child(0)->hide();
    canvas->find("menuBg")->hide();
    run(FadeRestore(chosen));
}

// Runs over many physics steps. From alpha 0, steps of 0.01 take about a hundred of them to cover
// the view; only then are the scenes swapped, so the change happens behind the cover.
Routine Controller::FadeRestore(Ref<Node> chosen) {
    const Ref<Image> bg = chosen->find("360Object/UiCanvas/bg")->get<Image>();
    while (bg->color.a < 1) {
        bg->color = bg->color + Color(0, 0, 0, 0.01f);
        co_await nextPhysicsStep();
    }
    logInfo("복원");
    ingRestore = true;
    // The letter box leaves the site's camera before the view holding that camera is hidden.
    letterBox()->camera = uiCamera;
    chosen->find("360Object")->hide();
    player->show();
    chosen->find("realObject")->show();
    const bool miReuk = chosen->name() == "MiReuk";
    // The site decides both the narration and the popup; the ok button of either popup leads to
    // Restore_Ok.
    AudioController::Instance->Narration_Sound(miReuk ? 13 : 36);
    popUp->show();
    popUp->find(miReuk ? "MiReuk0" : "Hwangnyong0")->show();
}

// Shared by the ok buttons of both sites, so both popups are hidden whichever was open. Stopping
// the sound also clears the narration status, so the watcher does not advance the dialog; the
// click must come after the stop to be heard.
void Controller::Restore_Ok() {
    AudioController::Instance->SoundStop();
    click();
    rotate = isRestore = true;
    ingRestore = false;
    popUp->find("MiReuk0")->hide();
    popUp->find("Hwangnyong0")->hide();
    canvas3dObject->show();
}

void Controller::PopUp1_Open() {
    AudioController::Instance->SoundStop();
    click();
    actionButton(0)->hide();
    popUp->show();
    popUp->find("MiReuk1")->show();
}

void Controller::Door_Open() {
    click();
    // checkDoor is 0 after a reset. Only 1 and 2 are doors, and this test keeps the index below
    // within 0 and 1; for other values just the click sounds.
    if (checkDoor != 1 && checkDoor != 2) return;
    DoorAni[checkDoor - 1]->playAt("Open", 0, 0);
    actionButton(1)->hide();
    site("MiReuk")->find(formatText("realObject/Door{0}", checkDoor))->child(0)->get<DoorController>()->isOpen = true;
    const Ref<NpcDialogController> group = npcGroup("MiReuk");
    if (checkDoor == 1) {
        // Door 1 moves the guide to position 3 and puts out the light at index 1; door 2 moves it
        // to position 5 and puts out the light at index 0.
        group->Guid_CurrentPos(3);
        doorLight[1]->hide();
    } else {
        group->Guid_CurrentPos(5);
        doorLight[0]->hide();
    }
}

void Controller::Hwangnyong_Popup_Open() {
    click();
    // Lets a finished narration advance the dialog again.
    AudioController::Instance->isClickStop = false;
    actionButton(2)->hide();
    popUp->show();
    popUp->find("Hwangnyong1")->show();
}

void Controller::Hwangnyong3_Popup_Open() {
    click();
    actionButton(3)->hide();
    popUp->show();
    popUp->find("Hwangnyong3")->show();
}

void Controller::PopUp2_Close() {
    click();
    AudioController::Instance->Narration_Sound(4);
    // Setting this after the narration has started is soon enough, since the watcher reads it only
    // once its wait is over.
    AudioController::Instance->isClickStop = false;
    npcGroup("MiReuk")->Player_Ani_Talk();
    popUp->find("MiReuk2")->hide();
    // The new picture is set before the bubble is shown, so the previous line does not appear
    // first.
    playerDialogSprite->sprite = sprite("btn-talk-me-8-1");
    playerDialog->show();
}

void Controller::Hwangnyong_Popup_Close() {
    click();
    // Starts the player's spoken reply, with the talking animation and the matching speech bubble
    // alongside it.
    AudioController::Instance->Narration_Sound(9);
    npcGroup("Hwangnyong")->Player_Ani_Talk();
    popUp->find("Hwangnyong1")->hide();
    playerDialogSprite->sprite = sprite("btn-talk-h-me-2-2");
    playerDialog->show();
}

void Controller::Hwangnyong2_Popup_Close() {
    click();
    popUp->find("Hwangnyong2")->hide();
    const Ref<NpcDialogController> group = npcGroup("Hwangnyong");
    // No narration is started here, so the dialog is ended and the guide moved on directly instead
    // of through the watcher.
    group->EndDialog(0);
    group->Guid_CurrentPos(1);
}

void Controller::Hwangnyong3_Popup_Close() {
    click();
    AudioController::Instance->Narration_Sound(32);
    popUp->find("Hwangnyong3")->hide();
    // This page replaces the one just closed, and its button leads back to the main menu.
    popUp->find("Hwangnyong4")->show();
    npcGroup("Hwangnyong")->EndDialog(2);
}

void Controller::Map_Btn() {
    click();
    isFullMap = !isFullMap;
    logInfo(formatText("{0}", isFullMap));
    const Ref<Node> frame = canvas3dObject->child(0)->find("MapController/FullMapBg");
    // Overlays are cleared on opening and closing alike, so a mark from the other site cannot
    // linger. On opening, MiReuk then gets child 0 and Hwangnyong child 1.
    for (const Ref<Node>& overlay : fullMapImage->node().children()) overlay->hide();
    if (!isFullMap) {
        frame->hide();
        return;
    }
    frame->show();
    if (selectName == "MiReuk") fullMapImage->node().child(0)->show();
    if (selectName == "Hwangnyong") fullMapImage->node().child(1)->show();
}

}  // namespace vq::app::e152002122
