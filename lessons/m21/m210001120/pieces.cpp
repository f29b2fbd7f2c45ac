/*
 * Drives the scene pieces of a search lesson: hint marks on three maps, a clue list with three
 * areas, a timed slide show, a video panel and a camera-turned mini-map. Both mark controllers
 * fill name-keyed maps from the node tree in wake(), and later calls look marks up by those names,
 * so node names act as keys. The clue list also holds three found flags and calls the main
 * controller's EndGame() once all are set. The slide show and video panel start afresh when
 * enabled or played, while the mini-map is placed again in each lateUpdate().
 */
#include "lessons/m21/m210001120/pieces.h"

namespace vq::app::m210001120 {

// ---- MapController

void MapController::SpotClass::setStatus(bool status) const {
    const Shared<Texture> sprite = status ? On : Off;
    Image->setSprite(sprite);
    // The rectangle follows the sprite's own size, so on and off textures of different sizes are
    // not stretched. Without a sprite the old size stays.
    if (sprite) Image->node().get<UiRect>()->setSize(Vec2(sprite->width(), sprite->height()));
}

void MapController::wake() {
    Provisos.clear();
    Provisos_Mini.clear();
    Provisos_ARMini.clear();
    // Only the big map's groups end in a child that is not a mark, hence skipLast here and not for
    // the mini-maps.
    collect(Provisos, &node(), On, Off, true);
    collect(Provisos_Mini, minimap, On_Mini, Off_Mini, false);
    collect(Provisos_ARMini, arMinimap, On_Mini, Off_Mini, false);
}

void MapController::collect(Map<String, SpotClass>& marks, Ref<Node> root, Shared<Texture> on, Shared<Texture> off,
                            bool skipLast) {
    for (const char* group : {"Area1", "Area2", "Area3"}) {
        const List<Ref<Node>> children = root->find(group)->children();
        // With skipLast, a group of five children yields marks 0 to 3. An empty group gives -1,
        // and the loop does not run.
        const int count = children.size() - (skipLast ? 1 : 0);
        for (int index = 0; index < count; ++index) {
            const Ref<Node> mark = children[index];
            // The mark's first child becomes its success node, so each mark needs at least one
            // child.
            marks.add(mark->name(), {on, off, mark->child(0), mark->get<vq::Image>()});
        }
    }
}

// Returns pointers into the three maps, so use them at once and don't keep them across a wake(),
// which clears the maps. A mark missing from one map is logged for that map and still switched on
// the others.
List<MapController::SpotClass*> MapController::marksNamed(const String& mark) {
    List<SpotClass*> found;
    for (Map<String, SpotClass>* marks : {&Provisos, &Provisos_Mini, &Provisos_ARMini}) {
        if (marks->contains(mark)) {
            found.add(&(*marks)[mark]);
        } else {
            logError("{0}: no map holds the mark {1}", describe(), mark);
        }
    }
    return found;
}

void MapController::SetSpotStatus(const String& mark, bool status) {
    for (SpotClass* spot : marksNamed(mark)) spot->setStatus(status);
}

void MapController::SetSpotSuccess(const String& mark, bool success) {
    for (SpotClass* spot : marksNamed(mark)) spot->setSuccess(success);
}

void MapController::Reset() {
    for (Map<String, SpotClass>* marks : {&Provisos, &Provisos_Mini, &Provisos_ARMini}) {
        for (auto& [name, spot] : *marks) {
            logInfo(name);
            spot.setStatus(false);
            spot.setSuccess(false);
        }
    }
}

// ---- ProvisosController

void ProvisosController::SpotClass::setStatus(int status) {
    // Found is sticky: once Status is 2, a later 0 or 1 is ignored, so searching the spot again
    // cannot undo the find. Only -1 takes it back to 0 and the Off sprite.
    if (Status == 2) {
        if (status != -1) return;
        Image->setSprite(Off);
        Status = 0;
        return;
    }
    Status = status;
    if (status == 2) Image->setSprite(Success);
    if (status == 1) Image->setSprite(On);
    if (status == 0) Image->setSprite(Off);
}

void ProvisosController::wake() {
    Provisos.clear();
    const List<Ref<Node>> columns{node().findDescendant("Proviso 1"), node().findDescendant("Proviso 2"),
                                  node().findDescendant("Proviso 3")};
    Area1_Off = columns[0]->find("Off");
    Area2_Off = columns[1]->find("Off");
    Area3_Off = columns[2]->find("Off");
    Area1_On = columns[0]->find("On");
    Area2_On = columns[1]->find("On");
    Area3_On = columns[2]->find("On");
    Proviso1Go = columns[0]->find("Go");
    Proviso2Go = columns[1]->find("Go");
    Proviso3Go = columns[2]->find("Go");
    GoGhostButtonObj = node().findDescendant("GoGhost");
    for (const Ref<Node> off : {Area1_Off, Area2_Off, Area3_Off}) {
        for (const Ref<Node> mark : off->children()) {
            // The Go node can sit among the marks under Off, but it is no clue and must stay out
            // of the map.
            if (mark->name() != "Go") Provisos.add(mark->name(), {On, Off, Success, 0, mark->get<vq::Image>()});
        }
    }
}

void ProvisosController::start() {
    setArea1(false);
    setArea2(false);
    setArea3(false);
}

void ProvisosController::setArea(bool& flag, bool found, Ref<Node> on, Ref<Node> off) {
    // The flag is a reference to one of the three Area members, so it must be stored before the
    // check below reads them. Setting the last missing area therefore ends the game within this
    // same call, and clearing an area never does.
    flag = found;
    on->setActive(found);
    off->setActive(!found);
    if (Area1 && Area2 && Area3) mainController->EndGame();
}

void ProvisosController::SetSpotStatus(const String& mark, int status) {
    if (!Provisos.contains(mark)) return logError("{0}: the clue list has no mark {1}", describe(), mark);
    Provisos[mark].setStatus(status);
}

void ProvisosController::currentPos(const String& area) {
    const List<Ref<Node>> goes{Proviso1Go, Proviso2Go, Proviso3Go};
    const List<String> areas{"Area1", "Area2", "Area3"};
    // Area4 is none of the three listed areas, so no Go node is left out.
    if (area == "Area4") return show(goes);
    const int here = areas.indexOf(area);
    if (here < 0) return;
    // Hides the Go node of the area the player is in and shows the others: for Area2, here is 1,
    // so nodes 0 and 2 are shown. An unknown area has already returned and changes nothing.
    for (int index = 0; index < goes.size(); ++index) goes[index]->setActive(index != here);
}

void ProvisosController::Reset() {
    for (auto& [name, mark] : Provisos) mark.setStatus(-1);
    setArea1(false);
    setArea2(false);
    setArea3(false);
}

// ---- PopupImageController

void PopupImageController::wake() {
    childController = node().get<ChildController>();
    slids.clear();
}

void PopupImageController::start() {
    // A single slide gets no dots, so slids stays empty and the Slides node is not needed.
    // Otherwise On and Off need an entry for each slide, and the dots are named "0", "1" and so
    // on.
    if (slides() > 1) {
        const Ref<Node> dots = node().parent()->find("Slides");
        for (int slide = 0; slide < slides(); ++slide) {
            Slideclass dot{On[slide], Off[slide], dots->find(toText(slide))->get<vq::Image>()};
            dot.setStatus(false);
            slids.add(slide, dot);
        }
    }
    started = true;
    setChild(0);
}

void PopupImageController::onEnable() {
    // Does nothing until start() has built the dots; start() then selects the first slide itself.
    // Later enables go back to slide 0.
    if (started) setChild(0);
}

void PopupImageController::startShow() {
    // An inactive popup can still change its slide, but the timer waits for the next enable.
    if (!node().activeInHierarchy()) return;
    run("SlideShow", SlideShow());
}

void PopupImageController::setChild(int number) {
    // A stack without slides has nothing to show.
    if (slides() == 0) return;
    // Each change drops the running timer and startShow() begins a new one, so a slide picked by
    // button also gets its full five seconds.
    stopRoutine("SlideShow");
    // Going forward wraps and going back does not: with three slides, 3 becomes 0, while -1 from
    // the first slide stays at 0.
    number = number <= 0 ? 0 : number % slides();
    // The old dot goes off while Child still holds the old number.
    if (slids.contains(Child)) slids[Child].setStatus(false);
    Child = number;
    childController->setSelectChild(toText(number));
    if (slids.contains(Child)) slids[Child].setStatus(true);
    startShow();
}

Routine PopupImageController::SlideShow() {
    while (true) {
        co_await realSeconds(5);
        setChild(Child + 1);
    }
}

// ---- VideoController

void VideoController::wake() {
    player = node().getInChildren<VideoPlayer>(Inactive::Include);
    const Ref<Node> background = node().findDescendant("BG");
    bg = background->get<Image>();
    rawImage = background->find("Image")->get<RawImage>();
    button = background->find("close")->get<Button>();
}

void VideoController::onEnable() {
    const Ref<Camera> camera = Camera::main();
    node().setPosition(Vec3::zero);
    // The rotation must be set before forward() is read below. The panel is placed once per
    // enable, 1.5 units from the origin along the camera's view, and does not follow later turns.
    node().setRotation(camera->node().rotation());
    node().setPosition(node().forward() * 1.5f);
}

void VideoController::onDisable() { minimap->setActive(miniMapStatus); }

void VideoController::showPicture() {
    // The panel shows the player's own picture, which takes the video's size once it is prepared (a clip does not
    // know its size before); a streamed video gets its picture the same way.
    player->targetTexture = nullptr;
    rawImage->texture = player->texture();
}

void VideoController::begin(Callback<> close, Shared<Texture> background) {
    // Read before hide(), since onDisable() uses this value to put the mini-map back as it was.
    miniMapStatus = minimap->active();
    minimap->hide();
    bg->setSprite(background);
    // Drops the close callback of the previous video, which would otherwise run along with the new
    // one.
    button->onClick.clear();
    button->onClick.add(std::move(close));
}

void VideoController::Play(Shared<VideoClip> clip, Callback<> close, Shared<Texture> background) {
    showPicture();
    begin(std::move(close), background);
    player->setClip(clip);
    player->play();
    play->hide();
    pause->show();
}

void VideoController::Play(const String& address, Callback<> close, Shared<Texture> background) {
    showPicture();
    begin(std::move(close), background);
    player->setUrl(address);
    player->play();
    play->hide();
    pause->show();
}

void VideoController::PlayButton() {
    // The play and pause nodes show what a press will do next, so the play node is visible while
    // the video is paused.
    if (player->isPaused()) {
        play->hide();
        pause->show();
        player->play();
    } else {
        play->show();
        pause->hide();
        player->pause();
    }
}

void VideoController::RePlay() {
    // play() alone resumes a paused video, as PlayButton() relies on, so stop() comes first to
    // start over.
    player->stop();
    player->play();
}

// ---- ARMiniMap

void ARMiniMap::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    // Without a main camera the object keeps its last pose.
    if (!camera) return;
    node().setPosition(Vec3::zero);
    const Vec3 angles = camera->node().euler();
    // Axes switched off are held at 0. By default only y is on, so camera angles (20, 90, 5)
    // become (0, 90, 0) and the map turns with the viewer but does not tilt. The position below
    // depends on this rotation, so it has to come after.
    node().setEuler(Vec3(x ? angles.x : 0, y ? angles.y : 0, z ? angles.z : 0));
    node().setPosition(node().forward() * 2);
}

}  // namespace vq::app::m210001120
