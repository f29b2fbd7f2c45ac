/*
 * Moves the pupil through the areas and spots of a clue hunt, keeping popups, maps, clue list and
 * sound in step. MainController selects cameras, areas and popups, and an area that becomes
 * enabled asks for its spot 0. GoSpot hands the move to ChangeSpot, which swaps the texture,
 * places the spot's objects and starts the routine that the spot's data names. That routine may
 * play a narration, lead on to another spot or count a mission. The controller and its areas share
 * one AudioSource, so a clip started by one side replaces what the other was playing.
 */
#include "lessons/m21/m210001120/hunt.h"

#include "common/media/lesson_videos.h"
#include "lessons/m21/m210001120/pieces.h"

namespace vq::app::m210001120 {

namespace {
const Setting hintVideoServer(
    "hint_video_server", "",
    "Where the clue hunt streams its hint videos from, ending in a slash. Empty: the lesson's "
    "video folder on the content server.");
}

String DataClass::VideoURL::address(StringView file) {
    const String& base = hintVideoServer.text();
    // The setting is joined to the file name as it stands, so its final slash matters: "clips/"
    // and "a.mp4" give "clips/a.mp4", while "clips" would give "clipsa.mp4".
    if (!base.empty()) return base + String(file);
    LessonVideos videos{"m210001120"};
    videos.address = "{0}/360vr/KessaAssetBundle/{3}/{1}/Video/{2}";
    return videos.addressOf(String(file));
}

void FloorController::wake() {
    MapOff = node().findDescendant("Map Off");
    ProvisosOff = node().findDescendant("Provisos Off");
    TutorialOff = node().findDescendant("Tutorial Off");
}

void MainController::wake() {
    audioSource = node().get<AudioSource>();
    LetterBox->sortingLayer = "LetterBox";
    for (const Ref<Canvas> canvas : PopUp) canvas->sortingLayer = "PopUp";
}

void MainController::start() {
    sceneStart();
    // The popups' own parts (the clue list, the map marks, the video panel) find their pieces when they first wake,
    // and the game asks them before the pupil has opened any.
    for (const Ref<Node> popup : Popup->node().children()) {
        // A popup that is already active is left alone, since the hide below would close it.
        if (popup->active()) continue;
        popup->show();
        popup->hide();
    }
}

void MainController::sceneStart() {
    Cameras->setSelectChild("Main");
    Area->setSelectChild("0");
    audioSource->stop();
    show(Floor->MapOff, Floor->ProvisosOff);
}

void MainController::GameStart() {
    Cameras->setSelectChild("Main");
    Area->setSelectChild("1");
    provisos->GoGhostButton(false);
}

void MainController::Mode3D() {
    LetterBox->camera = TouchCamera;
    SelectCamera = TouchCamera;
    Cameras->setSelectChild("TouchCamera");
    // The mode first, so that the entrance chooses its page on the mini-map of this mode.
    ARMode = false;
    Area->setSelectChild("Area0");
}

Routine MainController::StereoSwitch() {
    co_await panel_kit::useCardboard();
    LetterBox->camera = VRCamera;
    SelectCamera = VRCamera;
    Cameras->setSelectChild("ARCamera");
    // The mode first: the viewer's mini-map has never been shown, and wakes for the entrance's page only in it.
    ARMode = true;
    Area->setSelectChild("Area0");
}

// Needs SelectCamera, which Mode3D and StereoSwitch set. Clearing the camera's local rotation
// drops the turn left over from the previous place.
void MainController::SetArea(const String& name) {
    SelectCamera->node().setLocalRotation(Quat::identity);
    Floor->MapOff->hide();
    Area->setSelectChild(name);
    provisos->currentPos(name);
}

void MainController::goSpot(const String& areaName, Ref<m210001120::Area> area, int spot) {
    // The index is checked before anything changes, so a bad one leaves the pupil in the present
    // area.
    if (spot < 0 || spot >= area->dataBase.SpotDatas.size())
        return logError("{0} has no spot {1}", area->describe(), spot);
    // Selecting the area can enable it, and its onEnable then asks for spot 0. The wanted spot is
    // therefore set afterwards, or that request would follow it.
    SetArea(areaName);
    area->setCurrentSpot(spot);
}

void MainController::MapOpen() {
    play(map);
    SetPopup("Maps");
}

void MainController::ProvisosOpen() {
    audioSource->stop();
    // The clip plays only while at least one of the three areas is still unfinished in the clue
    // list.
    if (!(provisos->area1() && provisos->area2() && provisos->area3())) audioSource->playClip(proviso);
    SetPopup("Provisos");
}

void MainController::ClosePopup() {
    audioSource->stop();
    SetPopup("");
}

namespace {

/// Whether, seen from the eye, any part of the box lies on the window, which is drawn over it, or crowds its edge.
bool liesBehind(UiRect& box, UiRect& window, Vec3 eye) {
    const Node& plane = window.node();
    const Vec3 normal = plane.forward();
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (const Vec3 corner : box.worldCorners()) {
        // Each corner is cast from the eye onto the window's plane. With the plane 2 units ahead
        // and a corner 4 units ahead, reach is 2 / 4 = 0.5, so a corner 1 unit to the side lands
        // 0.5 to the side.
        const Vec3 ray = corner - eye;
        const float along = dot(ray, normal);
        // A ray almost parallel to the plane has no usable meeting point and would divide by
        // nearly zero. One such corner is enough to count the whole box as not covered.
        if (std::abs(along) < 1e-4f) return false;
        const float reach = dot(plane.position() - eye, normal) / along;
        if (reach <= 0) return false;  // the window lies the other way
        const Vec3 at = plane.toLocalPoint(eye + ray * reach);
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    const Rect area = window.rect();
    // The margin is a tenth of the longer side: a window of 200 by 100 gets a rim of 20 and is
    // tested as 240 by 140.
    const float rim = std::max(area.width, area.height) / 10;
    return Rect::between(low, high).overlaps(
        Rect(area.x - rim, area.y - rim, area.width + 2 * rim, area.height + 2 * rim));
}

bool isOpen(const Node& popup) {
    // An active popup whose direct children are all hidden shows nothing, and counts as closed.
    return popup.active() &&
           std::ranges::any_of(popup.children(), [](const Ref<Node>& part) { return part->active(); });
}

}  // namespace

// In the viewer a popup opens before the pupil, where the floor menu and the place's buttons may stand: those that it
// would cover are put away while it shows, so that none is left half behind it, and come back as it closes, or as a
// notice goes by itself. On the screen the pupil drags the view past it.
void MainController::putAwayBehindPopups() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 eye = camera->node().position();
    List<Ref<UiRect>> windows;
    for (const Ref<Node> popup : Popup->node().children()) {
        // Outside stereo no window is collected, so the last loop finds nothing covered and
        // enables every canvas again.
        if (!Stereo::isActive() || !isOpen(*popup)) continue;
        // The window's panel, which grows with what it holds, or the popup itself.
        const Ref<Node> panel = popup->find("Panel");
        if (const Ref<UiRect> window = (panel ? panel : popup)->get<UiRect>()) windows.add(window);
    }
    // Canvases on inactive nodes are included, so one that is hidden now does not keep an outdated
    // state for when its node is shown.
    List<Ref<Canvas>> behind = Floor->node().getAllInChildren<Canvas>(Inactive::Include);
    for (const Ref<Canvas> canvas : Area->node().getAllInChildren<Canvas>(Inactive::Include)) behind.add(canvas);
    for (const Ref<Canvas> canvas : behind) {
        const Ref<UiRect> box = canvas->node().get<UiRect>();
        const bool covered = box && std::ranges::any_of(windows, [&](const Ref<UiRect>& window) {
                                 return liesBehind(*box, *window, eye);
                             });
        // The state is worked out afresh on each call and set both ways. No list of put-away
        // canvases is kept, but a canvas disabled for another reason would be enabled here too.
        canvas->setEnabled(!covered);
    }
}

void MainController::SetPopup(const String& name, bool fade) {
    // The flag holds for this one selection and is cleared right after it, so a fade asked for
    // once does not carry over. The covering test comes last because it looks at which popups are
    // open.
    Popup->show = fade;
    Popup->setSelectChild(name);
    Popup->show = false;
    putAwayBehindPopups();
}

void MainController::EndGame() {
    logInfo("End");
    provisos->GoGhostButton(true);
    run("EndGame", EndRoutine());
}

Routine MainController::EndRoutine() {
    // The first wait lets a sound that has yet to begin get started; with the second alone, a call
    // made in the silence before it would end at once. Some sound must therefore be playing or
    // start later.
    co_await until([this] { return audioSource->isPlaying(); });
    co_await until([this] { return !audioSource->isPlaying(); });
    play(endSound);
    SetPopup("Provisos");
}

void MainController::Reset() {
    sceneStart();
    SetPopup("");
    provisos->Reset();
    mapsController->Reset();
    progress->Reset();
    // Each clue area reaches its own flag through resetFlag, which returns a reference, so the
    // area can both read and clear it.
    ResetArea1 = ResetArea2 = ResetArea3 = true;
}

void MainController::play(Shared<AudioClip> clip) {
    audioSource->stop();
    audioSource->playClip(clip);
}

// In the clue list 0 and 1 tell whether the pupil is at the mark, and 2, set by markFound, tells
// that the clue is found.
void MainController::markSpot(const String& mark, bool searchedHere) {
    provisos->SetSpotStatus(mark, searchedHere ? 1 : 0);
    mapsController->SetSpotStatus(mark, searchedHere);
}

void MainController::markFound(const String& mark) {
    provisos->SetSpotStatus(mark, 2);
    mapsController->SetSpotSuccess(mark, true);
}

// ---- Area

void Area::wake() {
    SpotForm = node().find("Spot");
    // The area must sit exactly two levels below the node that carries the MainController and the
    // AudioSource.
    const Ref<Node> grandparent = node().parent()->parent();
    audioSource = grandparent->get<AudioSource>();
    mainController = grandparent->get<MainController>();
    objs.clear();
    provisosIcon.clear();
}

void Area::onEnable() {
    footsound = true;
    GoSpot(0);
    selectMapPages();
}

void Area::selectMapPages() {
    // The map pages are chosen by the area's node name, so the pages and the area must be named
    // alike.
    const String& page = node().name();
    const MainController& main = *mainController;
    main.mapsChild->setSelectChild(page);
    if (main.MiniMap->active()) {
        main.MinimapsChild->setSelectChild(page);
        main.ARMinimapsChild->setSelectChild(page);
        return;
    }
    // The mini-map is shown only for the selection and hidden again. Whether it stays visible is
    // settled later by ChangeSpot, from the spot's MiniMap value.
    const Ref<Node> miniMap = main.ARMode ? main.ARMiniMap : main.MiniMap;
    miniMap->show();
    main.MinimapsChild->setSelectChild(page);
    main.ARMinimapsChild->setSelectChild(page);
    miniMap->hide();
}

// Gives null when CurrentSpot lies outside the list, so callers test the result. The pointer leads
// into the area's own list and must not outlive a change to it.
const SpotData* Area::spot() const {
    const List<SpotData>& spots = dataBase.SpotDatas;
    return CurrentSpot >= 0 && CurrentSpot < spots.size() ? &spots[CurrentSpot] : nullptr;
}

// The move is not finished on return: ChangeSpot first waits for the end of the frame, and until
// then CurrentSpot still names the old spot.
void Area::GoSpot(int spot) {
    if (spot < 0 || spot >= dataBase.SpotDatas.size()) return logError("{0} has no spot {1}", describe(), spot);
    run("ChangeSpot", ChangeSpot(spot));
}

void Area::NextSpot() {
    // With 5 spots the last index is 4; from there 4 + 1 >= 5, so the error is logged and the
    // sound plays on.
    if (CurrentSpot + 1 >= dataBase.SpotDatas.size())
        return logError("{0} has no spot after {1}", describe(), CurrentSpot);
    audioSource->stop();
    GoSpot(CurrentSpot + 1);
}

// The search object and the clue icons are opposites: true hides the first and shows the icons,
// false does the reverse.
void Area::setFindProvisos(bool value) {
    FindProvisos = value;
    if (Search) Search->setActive(!value);
    for (const Ref<Node> icon : provisosIcon) icon->setActive(value);
}

Routine Area::ChangeSpot(int number) {
    co_await endOfFrame();
    audioSource->stop();
    putAwayNarrationSigns();
    if (footsound) audioSource->playClip(footSound);
    // The old spot's objects are hidden before the lists are emptied, since objs is the record of
    // what was placed.
    hide(objs);
    objs.clear();
    provisosIcon.clear();
    CurrentSpot = number;
    const SpotData& data = dataBase.SpotDatas[number];
    if (ChangeEffect) {
        // With the effect, the texture is swapped inside the awaited routine, so the new objects
        // appear only once the transition has ended.
        co_await run("ChangeCurrentSpot", ChangeCurrentSpot(number));
    } else {
        SpotForm->get<MeshRenderer>()->setTexture(data.Spot);
        SpotForm->setLocalEuler(data.StartRotation);
    }
    selectPopup(data.popName);
    const Ref<Node> miniMap = mainController->ARMode ? mainController->ARMiniMap : mainController->MiniMap;
    miniMap->setActive(data.MiniMap);
    place(data, data.ContentDatas, true);
    // This follows place, which shows the icons and finds Search. The call hides the icons but
    // shows Search, and the next line hides that again, so the spot opens with neither.
    setFindProvisos(false);
    if (Search) Search->hide();
    // Started last, as the routine may read CurrentSpot and use the objects just placed.
    startRoutine(data.SpotMod);
}

void Area::place(const SpotData& data, const List<ContentData>& contents, bool setsEffects) {
    for (const ContentData& content : contents) {
        const Ref<Node> object = content.obj;
        object->setLocalPosition(content.Positoin);
        // Only the part before the first underscore counts: "Next_2" is a next button, "NextDoor"
        // is not.
        const bool isNext = split(object->name(), "_").first() == "Next";
        if (!isNext) {
            object->show();
        } else if (data.WhenShownNextButton) {
            object->show();
            const Ref<Node> holder = object->childCount() > 0 ? object->child(0) : Ref<Node>();
            // The effect is the first child of the button's first child. A zoom passes false for
            // setsEffects and leaves it as it was.
            if (setsEffects && holder && holder->childCount() > 0)
                holder->child(0)->setActive(data.EnableNextButtonEffect);
        }
        // A next button that was not shown is recorded too, so the later hide covers every object
        // of the spot.
        objs.add(object);
        if (object->tag() == "ProvsoIcon") provisosIcon.add(object);
        if (object->tag() == "Search") Search = object;
        // Comes after the show above, so a "Disable" object is positioned and recorded but starts
        // hidden.
        if (object->tag() == "Disable") object->hide();
    }
}

Routine Area::ChangeCurrentSpot(int number) {
    MainController& main = *mainController;
    main.SetPopup("");
    co_await endOfFrame();
    main.rawImagePlacard->setLocalScale(Vec3::one);
    main.rawImage->node().show();
    const Ref<Camera> camera = main.SelectCamera;
    const Ref<Node> firstChild = camera->node().childCount() > 0 ? camera->node().child(0) : Ref<Node>();
    if (firstChild) firstChild->hide();
    // The camera draws one picture into a texture of its own and then gets its former target back;
    // otherwise it would go on drawing into the frozen picture.
    const Shared<RenderTexture> previous = camera->targetTexture;
    const auto frozen = make<RenderTexture>(Screen::width(), Screen::height());
    camera->targetTexture = frozen;
    camera->render();
    camera->targetTexture = previous;
    main.rawImage->texture = frozen;
    if (firstChild) firstChild->show();
    co_await endOfFrame();
    const SpotData& data = dataBase.SpotDatas[number];
    SpotForm->get<MeshRenderer>()->setTexture(data.Spot);
    SpotForm->setLocalEuler(data.StartRotation);
    // i grows from 1 to about 10 in steps of 0.1. The frozen picture swells to ten times its size
    // while its alpha falls from 0.9 through 0.5 at i = 5 to about 0, in some 90 steps.
    float i = 1;
    co_await realSeconds(0.01f);
    while (true) {
        main.rawImagePlacard->setLocalScale(Vec3(i, i, i));
        main.rawImage->color = Color::white.withAlpha(1 - 0.1f * i);
        i += 0.1f;
        if (i > 10) break;
        co_await realSeconds(0.01f);
    }
    main.rawImage->node().hide();
}

void Area::zoom(bool in, bool flag) {
    const SpotData* data = spot();
    if (!data) return;
    hide(objs);
    objs.clear();
    provisosIcon.clear();
    SpotForm->get<MeshRenderer>()->setTexture(in ? data->ZoomSpot : data->Spot);
    SpotForm->setLocalEuler(in ? data->ZoomStartRotation : data->StartRotation);
    // The zoomed objects go into the same lists as the normal ones, so the next zoom or spot
    // change clears them. The flag is applied afterwards because place shows the icons whatever
    // its value.
    place(*data, in ? data->ZoomContentDatas : data->ContentDatas, false);
    setFindProvisos(flag);
}

// Turns a name from the spot's data into a routine. An area with names of its own tries those
// first and falls back on this, as ClueArea does; nullopt means that the name is unknown.
std::optional<Routine> Area::spotRoutine(const String& name) {
    if (name == "None") return None();
    if (name == "Narration") return Narration();
    if (name == "NarrationEnd") return NarrationEnd();
    if (name == "End") return End();
    return std::nullopt;
}

void Area::startRoutine(const String& name) {
    std::optional<Routine> routine = spotRoutine(name);
    if (!routine) {
        logError("{0} has no spot routine {1}", describe(), name);
        // An unknown name is logged and replaced by a routine that merely waits out the frame, so
        // the spot remains usable.
        routine = None();
    }
    run(name, std::move(*routine));
}

Routine Area::None() { co_await endOfFrame(); }

Routine Area::untilSilent() {
    co_await until([this] { return audioSource->isPlaying(); });
    co_await until([this] { return !audioSource->isPlaying(); });
}

Routine Area::Narration() {
    co_await endOfFrame();
    const SpotData* data = spot();
    play(data ? data->Narration : nullptr);
    co_await untilSilent();
}

Routine Area::NarrationEnd() {
    co_await Narration();
    // The index is read after the narration has ended. GoSpot is called directly, so an area's own
    // NextSpot is not run on this path.
    GoSpot(CurrentSpot + 1);
}

Routine Area::End() {
    co_await Narration();
    // The mission counts only once the narration has fallen silent, so a routine stopped before
    // that adds nothing.
    mainController->setMissionCount(mainController->missionCount() + 1);
}

// ---- ClueArea

bool& ClueArea::resetFlag() const {
    MainController& main = *mainController;
    // Any number other than 1 or 2 gets the third area's flag.
    return number() == 1 ? main.ResetArea1 : number() == 2 ? main.ResetArea2 : main.ResetArea3;
}

void ClueArea::setProviso() const {
    ProvisosController& list = *mainController->provisos;
    if (number() == 1) list.setArea1(true);
    if (number() == 2) list.setArea2(true);
    if (number() == 3) list.setArea3(true);
}

void ClueArea::Open_Search() {
    if (Search) Search->hide();
    selectPopup(searchPopup());
}

void ClueArea::Spot_Yes() {
    // Hides Search and shows the icons. Spot_No takes the other way and brings back the Search
    // that Open_Search hid.
    setFindProvisos(true);
    run("Narration", Narration());
    selectPopup("");
}

void ClueArea::Spot_No() {
    selectPopup("");
    if (Search) Search->show();
}

std::optional<Routine> ClueArea::spotRoutine(const String& name) {
    if (name == "SuccessSpot") return SuccessSpot();
    return Area::spotRoutine(name);
}

Routine ClueArea::SuccessSpot() {
    co_await realSeconds(3);
    play(end);
    setProviso();
    // The card is chosen by area number, so area 2 opens "Card2", with the fade on.
    mainController->SetPopup(formatText("Card{0}", number()), true);
}

void ClueArea::recordHint(int hint) {
    // For hint 1 of area 2 the mark is "2_1", while the progress is told "hint1" through area2.
    mainController->markFound(formatText("{0}_{1}", number(), hint));
    const String name = formatText("hint{0}", hint);
    ProgressController& progress = *mainController->progress;
    if (number() == 1) progress.area1(name);
    if (number() == 2) progress.area2(name);
    if (number() == 3) progress.area3(name);
}

// Marks one hint as the present place and the rest as not: in area 3, markHints(4, 6) sets "3_4"
// to here and the other five to not here. A hereHint of 0 matches none, as hints count from 1.
void ClueArea::markHints(int hereHint, int hints) {
    for (int hint = 1; hint <= hints; ++hint)
        mainController->markSpot(formatText("{0}_{1}", number(), hint), hint == hereHint);
}

}  // namespace vq::app::m210001120
