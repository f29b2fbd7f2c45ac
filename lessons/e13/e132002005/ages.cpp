/*
 * Runs a lesson in which finding a marker picks one of several models and shows it in a view,
 * history or observe mode. A found marker passes its index to the play manager, which clears the
 * old mode, sets the light and has the UI manager start again in view mode. The UI manager's
 * buttons call back into the play manager, and each of the two keeps its own mode flags. The
 * animation manager steps through its scenes on a timer and then lays them all out together. After
 * each frame's movement it also decides which of the pots' labels can be read, using projected
 * corners and triangles that it caches between frames.
 */
#include "lessons/e13/e132002005/ages.h"

#include <cstring>

namespace vq::app::e132002005 {

namespace {

bool within(int value, int size) { return value >= 0 && value < size; }

}  // namespace

void PlayManager_e132002005::wake() {
    isObserveMode = false;
    // -1 stands for no marker yet; ViewMode does nothing until SetPMIndex has replaced it.
    pmIndex = -1;
    uiMgr = findNode("UIManager")->get<UIManager_e132002005>();
}

// The modes are switched off while pmIndex still holds the old value, because ViewMode and
// ObserveMode use it to find the content to hide. Going from 0 to 3, content[0] must be hidden
// before pmIndex becomes 3. The light is set afterwards, since leaving observe mode sets it for
// the old index.
void PlayManager_e132002005::SetPMIndex(int idx) {
    if (idx == pmIndex) return;
    ViewMode(false);
    ObserveMode(false);
    HistoryMode(false);
    pmIndex = idx;
    uiMgr->uiIndex = idx;
    lightControl(idx);
    uiMgr->PlayStartMode();
}

// Turning a mode on turns the other two off. This cannot go round in circles, as a mode being
// turned off does not touch the others, and a mode already in the wanted state returns at once.
void PlayManager_e132002005::ViewMode(bool on) {
    if (pmIndex == -1 || on == isViewMode) return;
    if (within(pmIndex, content.size())) content[pmIndex]->setActive(on);
    isViewMode = on;
    if (on) {
        HistoryMode(false);
        ObserveMode(false);
    }
}

void PlayManager_e132002005::ObserveMode(bool on) {
    if (on == isObserveMode) return;
    // Index 3 has observe content of its own and the other indices share the first. The same
    // pmIndex must hold when it is hidden again.
    observeContent[pmIndex == 3 ? 1 : 0]->setActive(on);
    isObserveMode = on;
    if (on) {
        ViewMode(false);
        HistoryMode(false);
        // 22 is not a model's index but the key of the observe light in lightControl. Leaving the
        // mode puts back the light of the current model.
        lightControl(22);
    } else {
        lightControl(pmIndex);
    }
}

void PlayManager_e132002005::HistoryMode(bool on) {
    if (on == isHistoryMode) return;
    historyContent->setActive(on);
    isHistoryMode = on;
    if (!on) return;
    const float places[] = {-1.4f, -0.45f, 0.45f, 1.35f};
    // The circle's x goes with the model: index 0 puts it at -1.4 and index 3 at 1.35. With any
    // other index it stays where it was.
    if (within(pmIndex, 4)) historyCircle->setLocalPosition({places[pmIndex], -0.02f, 0});
    ViewMode(false);
    ObserveMode(false);
}

// Turns the light to suit the model, with 1 and 2 sharing a setting. An index without a case, such
// as -1, leaves the light as it is.
void PlayManager_e132002005::lightControl(int idx) {
    switch (idx) {
        case 0: lightTr->setLocalEuler({16, -7, 30}); break;
        case 1:
        case 2: lightTr->setLocalEuler({5, -4, -16}); break;
        case 3: lightTr->setLocalEuler({23.4f, -10, -18}); break;
        case 22: lightTr->setLocalEuler({56, -28, -30}); break;
        default: break;
    }
}

void ObjectManager_e132002005::wake() {
    // These settings are all made before the base class's wake is called, so they are in place
    // when it runs.
    viewportDefault = Vec3(0, 60, 0);
    anchorName = "CamCenter";
    centreName = "CamCenter";
    speed = 320;
    awayZeroesPosition = true;
    backTurns = false;
    minScale = 0.5f;
    maxScale = 2;
    deltaScale = 0.04f;
    ModelFollower::wake();
}

void ObjectManager_e132002005::onDisable() {
    // The condition covers both tests: the default place is used only if there is a tracker script
    // and its marker is found; otherwise the model goes to zero. Rotation and scale are reset
    // either way.
    node().setLocalPosition(trackerScript && trackerScript->markerfindFlag ? viewportDefault : Vec3::zero);
    node().setLocalRotation(Quat::identity);
    node().setLocalScale(Vec3::one);
}

// Looks the manager up by name on each call and dereferences it, so the "PlayManager" node must
// exist whenever a mode button is used.
PlayManager_e132002005& UIManager_e132002005::play() const {
    return *findNode("PlayManager")->get<PlayManager_e132002005>();
}

// Relies on uiIndex having been set already, as SetPMIndex does just before calling.
void UIManager_e132002005::PlayStartMode() {
    if (touchGuide->active()) touchGuide->hide();
    if (progress->active()) progress->hide();
    if (!eventMode->active()) eventMode->show();
    SetInfoTexture();
    // Models 0 and 1 get the panel with two buttons; from 2 on, the third button for observing is
    // there too.
    SetEventModeType(uiIndex >= 2 ? 3 : 2);
    // Clearing the flag keeps OnClickViewButton from returning early, so that view mode is applied
    // afresh to the new model even if the last one was being viewed.
    isViewMode = false;
    OnClickViewButton();
}

void UIManager_e132002005::SetInfoTexture() {
    if (within(uiIndex, infoTextures.size())) infoImg->texture = infoTextures[uiIndex];
    SetInfo2Texture(uiIndex);
}

// Besides changing the picture this brings the second info image to the front, even when the index
// has no texture and the old picture stays.
void UIManager_e132002005::SetInfo2Texture(int idx) {
    if (within(idx, info2Textures.size())) info2Img->texture = info2Textures[idx];
    ShowlInfo(false);
}

// Exactly one of the two info images is active after each call.
void UIManager_e132002005::ShowlInfo(bool on) {
    infoImg->node().setActive(on);
    info2Img->node().setActive(!on);
}

// Switches the panel between two and three buttons; types other than 2 and 3 are ignored. The
// third button adds 482 - 321 = 161 to the height, as much as the panel is wide.
void UIManager_e132002005::SetEventModeType(int type) {
    if (type == eventModeType || (type != 2 && type != 3)) return;
    const bool three = type == 3;
    eventMode->get<RawImage>()->texture = eventModeBGTextures[three ? 1 : 0];
    UiRect& panel = UiRect::of(*eventMode);
    panel.setAnchoredPosition(three ? Vec2(-70, -325) : Vec2(-70, -279));
    panel.setSizeDelta(three ? Vec2(161, 482) : Vec2(161, 321));
    eventButtons[2]->node().setActive(three);
    eventModeType = type;
}

void UIManager_e132002005::OnClickViewButton() {
    if (isViewMode) return;
    // History mode replaces the second info picture, so the model's own has to be put back on the
    // way out.
    if (isHistoryMode) SetInfo2Texture(uiIndex);
    SetEventMode(true, false, false);
}

void UIManager_e132002005::OnClickHistoryButton() {
    if (isHistoryMode) return;
    // Entry 4 of info2Textures belongs to history mode and is the same for every model.
    SetInfo2Texture(4);
    SetEventMode(false, true, false);
}

void UIManager_e132002005::OnClickObserveButton() {
    if (isObserveMode) return;
    if (isHistoryMode) SetInfo2Texture(uiIndex);
    SetEventMode(false, false, true);
}

// One of the three arguments is expected to be true, and observe is what remains when the first
// two are false. The guide is opened for view and history and closed for observe; since
// OnClickGuideButton toggles, the flag is tested first. The flags are set before
// SetEventButtonSprite, which reads them.
void UIManager_e132002005::SetEventMode(bool view, bool history, bool observe) {
    if (view) {
        play().ViewMode(true);
        SetGuideImage(2);
        if (!isGuideOpenFlag) OnClickGuideButton();
    } else if (history) {
        play().HistoryMode(true);
        SetGuideImage(1);
        if (!isGuideOpenFlag) OnClickGuideButton();
    } else {
        play().ObserveMode(true);
        SetGuideImage(2);
        if (isGuideOpenFlag) OnClickGuideButton();
    }
    isViewMode = view;
    isHistoryMode = history;
    isObserveMode = observe;
    SetEventButtonSprite();
    if (touchGuide->active()) touchGuide->hide();
}

// The sprites lie in pairs, the plain one at the even index and the chosen one after it: 0 and 1
// for view, 2 and 3 for history, 4 and 5 for observe.
void UIManager_e132002005::SetEventButtonSprite() {
    eventButtons[0]->setSprite(eventButtonSprites[isViewMode ? 1 : 0]);
    eventButtons[1]->setSprite(eventButtonSprites[isHistoryMode ? 3 : 2]);
    eventButtons[2]->setSprite(eventButtonSprites[!isViewMode && !isHistoryMode ? 5 : 4]);
}

// Puts back the model's info picture without leaving history mode.
void UIManager_e132002005::OffHistoryGuide() {
    if (isHistoryMode) SetInfo2Texture(uiIndex);
}

void UIManager_e132002005::SetGuideImage(int idx) {
    if (within(idx, guideTextures.size())) guideImg->texture = guideTextures[idx];
}

void UIManager_e132002005::OnClickGuideButton() {
    isGuideOpenFlag = !isGuideOpenFlag;
    guideButton->setSprite(guideButtonSprites[isGuideOpenFlag ? 0 : 1]);
    guideImg->node().setActive(isGuideOpenFlag);
}

// Sets the guide to a given state through the toggle, so asking for the state it already has
// changes nothing.
void UIManager_e132002005::CtrlGuideOpen(bool open) {
    if (open != isGuideOpenFlag) OnClickGuideButton();
}

void AnimationManager_e132002005::wake() { audio = findNode("UIManager")->get<AudioSource>(); }

void AnimationManager_e132002005::start() {
    uiMgr = findNode("UIManager")->get<UIManager_e132002005>();
    placeAll(orignPos, ex_orignPos);
}

// Scenes and labels are matched to places by index; those beyond the end of a list stay where they
// are.
void AnimationManager_e132002005::placeAll(const List<Vec3>& scenes, const List<Vec3>& labels) {
    for (int each = 0; each < ani.size(); ++each) {
        if (scenes.hasIndex(each)) ani[each]->setLocalPosition(scenes[each]);
    }
    for (int each = 0; each < explane.size(); ++each) {
        if (labels.hasIndex(each)) explane[each]->setLocalPosition(labels[each]);
    }
}

// A scene without a clip starts nothing and does not stop a clip that is still playing.
void AnimationManager_e132002005::PlayAudio() {
    if (audio && audioClip.hasIndex(aniIdx)) {
        audio->setClip(audioClip[aniIdx]);
        audio->play();
    }
}

void AnimationManager_e132002005::onEnable() {
    aniIdx = 0;
    // The manager with index 2 opens silently; its later scenes play their clips through PlayAni.
    if (index != 2) PlayAudio();
    if (!ani.empty()) ani[0]->show();
    callLater("PlayAni", aniPlayTime);
}

// Each call ends one scene and begins the next. With three scenes the calls come after one, two
// and three spans of aniPlayTime, and the third raises aniIdx to 3 and goes on to ShowLast, so the
// last scene also gets its full time.
void AnimationManager_e132002005::PlayAni() {
    ani[aniIdx]->hide();
    ++aniIdx;
    if (aniIdx < ani.size()) {
        ani[aniIdx]->show();
        PlayAudio();
        callLater("PlayAni", aniPlayTime);
        return;
    }
    ShowLast();
}

void AnimationManager_e132002005::ShowLast() {
    show(ani);
    placeAll(lastPos, ex_lastPos);
    if (audio) audio->stop();
    // Drops a step still waiting, which would otherwise hide one of the scenes just laid out.
    cancelCalls("PlayAni");
    uiMgr->CtrlGuideOpen(true);
    uiMgr->ShowlInfo(true);
}

// Puts things back for the next onEnable, since start places them only once. Hidden scenes are
// skipped: midway through the sequence only the one showing is reset, while after ShowLast all of
// them are active and return from their last places.
void AnimationManager_e132002005::onDisable() {
    if (audio) audio->stop();
    cancelAllCalls();
    for (int each = 0; each < ani.size(); ++each) {
        if (!ani[each]->active()) continue;
        if (explane.hasIndex(each) && ex_orignPos.hasIndex(each)) explane[each]->setLocalPosition(ex_orignPos[each]);
        ani[each]->hide();
        if (orignPos.hasIndex(each)) ani[each]->setLocalPosition(orignPos[each]);
    }
}

namespace {

/// A mesh as drawn on the camera's screen: each corner's place, with the corners three a triangle.
struct OnScreen {
    // Both pointers borrow from the manager's caches, so they are good only as long as those
    // entries stay where they are.
    const std::vector<Vec2>* places = nullptr;
    const std::vector<int>* triangles = nullptr;
    bool behind = false;  ///< part of it lies behind the camera
};

/// Finds where the mesh's corners lie on the camera's screen; whether part of it lies behind the camera.
bool findPlaces(MeshRenderer& renderer, const Camera& camera, std::vector<Vec2>& places) {
    const Shared<Mesh> mesh = renderer.mesh();
    const int count = mesh ? mesh->vertices.size() : 0;
    places.resize(size_t(count));
    bool behind = false;
    if (count == 0) return behind;
    const Mat4& toWorld = renderer.node().worldMatrix();
    const Vec3* corners = &mesh->vertices[0];
    for (int at = 0; at < count; ++at) {
        const Vec3 point = camera.worldToScreen(toWorld.transformPoint(corners[at]));
        // A single corner at or behind the camera's plane marks the whole mesh, as such a corner
        // has no usable place on the screen.
        behind = behind || point.z <= 0;
        places[size_t(at)] = Vec2(point.x, point.y);
    }
    return behind;
}

/// The mesh's triangles, three corners each, every corner one of its own.
std::vector<int> trianglesOf(const Mesh& mesh) {
    std::vector<int> corners;
    const int count = mesh.vertices.size();
    for (const List<int>& part : mesh.subMeshes) {
        // An index outside the mesh becomes 0 rather than being dropped, which keeps the corners
        // after it in their threes.
        for (const int index : part) corners.push_back(index >= 0 && index < count ? index : 0);
        // Cuts off an unfinished triangle, so that the next part starts on a multiple of three: 8
        // corners become 6.
        corners.resize(corners.size() / 3 * 3);
    }
    return corners;
}

/// Whether the point lies in the triangle, on either side.
bool liesIn(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    // Each value tells on which side of an edge the point lies. For corners (0,0), (4,0), (0,4)
    // and the point (1,1) they are 4, 8 and 4, all of one sign, so it is inside. Going round the
    // other way makes all three negative, which counts too, and a zero means the point is on the
    // edge's line.
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// Whether any of the points lies in a triangle of the drawn mesh.
bool covers(const OnScreen& drawn, const Rect& area, std::span<const Vec2> points) {
    // Without reliable places for all corners the mesh is taken to cover the label, which hides
    // the label rather than drawing it through a pot.
    if (drawn.behind) return true;
    const Vec2* places = drawn.places->data();
    const int* corners = drawn.triangles->data();
    const size_t count = drawn.places->empty() ? 0 : drawn.triangles->size();
    const float left = area.x, right = area.x + area.width, low = area.y, high = area.y + area.height;
    for (size_t at = 0; at + 2 < count; at += 3) {
        const Vec2 a = places[corners[at]], b = places[corners[at + 1]], c = places[corners[at + 2]];
        // A triangle wholly to one side of the label cannot cover any of it, so it is passed over
        // before the costlier test of each point.
        if ((a.x < left && b.x < left && c.x < left) || (a.x > right && b.x > right && c.x > right) ||
            (a.y < low && b.y < low && c.y < low) || (a.y > high && b.y > high && c.y > high))
            continue;
        for (const Vec2 point : points) {
            if (liesIn(point, a, b, c)) return true;
        }
    }
    return false;
}

/// Where the box spans the camera's screen, or all of it if part of the box lies behind the camera.
Rect screenAreaOf(const Bounds& box, const Camera& camera) {
    Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the number choose the sides of the box: corner 5, binary 101,
        // gives (1, -1, 1).
        const Vec3 sides((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec3 point = camera.worldToScreen(box.center + box.extents() * sides);
        if (point.z <= 0) return Rect(-INFINITY, -INFINITY, INFINITY, INFINITY);
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    return Rect::between(low, high);
}

bool meet(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    // An overlap of up to one unit in either direction is let pass, so neighbours that merely
    // touch do not count as meeting.
    return both.width > 1 && both.height > 1;
}

}  // namespace

// Keeps one list for each mesh, so pots drawn from the same mesh share it. A missing mesh gets an
// empty list.
const std::vector<int>& AnimationManager_e132002005::trianglesOf(MeshRenderer& pot) {
    const Shared<Mesh> mesh = pot.mesh();
    for (const auto& [known, corners] : potTriangles_) {
        if (known == mesh) return corners;
    }
    // The namespace is spelled out because this method's own name hides the free function.
    potTriangles_.emplace_back(mesh, mesh ? vq::app::e132002005::trianglesOf(*mesh) : std::vector<int>());
    return potTriangles_.back().second;
}

// Keeps the projected corners for each renderer and projects them again only when the mesh, its
// world matrix or the view has changed, so a still picture costs just the comparison.
const std::vector<Vec2>& AnimationManager_e132002005::placesOf(MeshRenderer& pot, const Camera& camera, bool& behind) {
    const Shared<Mesh> mesh = pot.mesh();
    const Mat4& toWorld = pot.node().worldMatrix();
    const Vec3 eye = camera.node().position();
    const Quat turn = camera.node().rotation();
    const Rect pixels = camera.pixelRect();
    // All values are floats, so the array has no padding that could upset the comparison of bytes.
    // A value missing here would let a change of it go unnoticed and leave old places in use.
    const std::array<float, 15> seenBy{eye.x,
                                       eye.y,
                                       eye.z,
                                       turn.x,
                                       turn.y,
                                       turn.z,
                                       turn.w,
                                       camera.fieldOfView,
                                       float(camera.orthographic),
                                       camera.orthographicSize,
                                       camera.aspect(),
                                       pixels.x,
                                       pixels.y,
                                       pixels.width,
                                       pixels.height};
    DrawnPot* drawn = nullptr;
    for (DrawnPot& each : drawnPots_) {
        if (each.renderer == &pot) drawn = &each;
    }
    if (!drawn) drawn = &drawnPots_.emplace_back(DrawnPot{.renderer = &pot});
    // Compared bit for bit, so that only the very same mesh, place and view find the corners kept.
    if (!drawn->holds || drawn->mesh != mesh || std::memcmp(&drawn->toWorld, &toWorld, sizeof toWorld) != 0 ||
        std::memcmp(drawn->camera.data(), seenBy.data(), sizeof seenBy) != 0) {
        drawn->behind = findPlaces(pot, camera, drawn->places);
        drawn->mesh = mesh;
        drawn->toWorld = toWorld;
        drawn->camera = seenBy;
        drawn->holds = true;
    }
    behind = drawn->behind;
    return drawn->places;
}

// Gathers the active labels and pots, reserves the room taken by the UI, then grants labels their
// place from the nearest to the farthest.
void AnimationManager_e132002005::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 eye = camera->node().position();
    struct Seen {
        Ref<Text3D> label;
        float distance;
    };
    List<Seen> seen;
    for (const Ref<Node>& each : explane) {
        const Ref<Text3D> label = each ? each->get<Text3D>() : Ref<Text3D>();
        // The node's state is tested and not whether the text is enabled, so a label hidden in one
        // frame is considered again in the next.
        if (label && each->activeInHierarchy()) seen.add({label, (each->position() - eye).length()});
    }
    // The pots as drawn, with where their boxes span the screen and how far off the middles of the boxes lie.
    struct Pot {
        Ref<MeshRenderer> renderer;
        Rect area;
        float distance;
        std::optional<OnScreen> drawn;  ///< made when a label is first asked about
    };
    List<Pot> pots;
    for (const Ref<Node>& scene : ani) {
        if (!scene || !scene->activeInHierarchy()) continue;
        for (const Ref<MeshRenderer>& pot : scene->getAllInChildren<MeshRenderer>()) {
            // Renderers on a node with a Text3D are the labels themselves and must not count as
            // pots covering them.
            if (!pot->enabled() || pot->node().get<Text3D>()) continue;
            const Bounds box = pot->bounds();
            pots.add({pot, screenAreaOf(box, *camera), (box.center - eye).length(), {}});
        }
    }
    // Whether a pot in front of the label is drawn across some of it, plate and all. In front is judged by the middle
    // of the pot's box: a label stands just above its own pot, whose rim reaches nearer only by its front edge, and
    // which it is seen over.
    const auto isBehindAPot = [&](const Rect& area, float distance) {
        std::array<Vec2, 9> points;
        for (int at = 0; at < 9; ++at) {
            constexpr float shares[] = {0.05f, 0.5f, 0.95f};
            // Nine points in a three by three grid stand for the label. With x 100 and width 200
            // the columns are at 110, 200 and 290; point 5 is in column 2, row 1.
            points[at] = Vec2(area.x + area.width * shares[at % 3], area.y + area.height * shares[at / 3]);
        }
        for (Pot& pot : pots) {
            // Distance and the box's area rule out most of the work before any mesh is projected.
            // A pot exactly as far off as the label does not count as in front.
            if (pot.distance >= distance || !pot.area.overlaps(area)) continue;
            if (!pot.drawn) {
                bool behind = false;
                const std::vector<Vec2>& places = placesOf(*pot.renderer, *camera, behind);
                pot.drawn = OnScreen{.places = &places, .triangles = &trianglesOf(*pot.renderer), .behind = behind};
            }
            if (covers(*pot.drawn, area, points)) return true;
        }
        return false;
    };
    // The pots stand in a row, and the model turns every way: seen along the row or from above, their labels would lie
    // on each other, turned upside down they would lie behind the pots in front, and a model turned or zoomed before
    // the camera takes some past the screen's edge. The label of the nearer pot stays, a label shows only where no pot
    // nearer than it is drawn over it, and only wholly on the screen.
    seen.sort([](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    const Rect screen = camera->pixelRect();
    // What the screen shows over the scene, its cards, panels and buttons, each as a label that a label keeps clear
    // of, where it would be cut off or read through a card's veil.
    List<Rect> kept;
    if (const Ref<Node> ui = findNode("UI")) {
        for (const Ref<Graphic>& graphic : ui->getAllInChildren<Graphic>()) {
            Node& node = graphic->node();
            const Ref<UiRect> rect = node.get<UiRect>();
            // Graphics that cannot be seen, through their own alpha or that of a group above them,
            // take up no room.
            if (!rect || !graphic->enabled() || !node.activeInHierarchy() || graphic->color.a <= 0 ||
                CanvasGroup::alphaAt(node) <= 0)
                continue;
            // The corners are used directly as screen places, to be compared with the labels'
            // areas. A turned graphic is given the upright rectangle around it.
            const auto corners = rect->worldCorners();
            Vec2 low = corners[0].xy(), high = low;
            for (const Vec3 corner : corners) {
                low = Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
                high = Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
            }
            kept.add(Rect::between(low, high));
        }
    }
    for (const Seen& each : seen) {
        const Rect area = each.label->screenArea(*camera);
        // The intersection equals the area only if the label is wholly on the screen. The tests
        // stop at the first that fails, so the dearest, the one against the pots, comes last.
        const bool shown = area.width > 0 && screen.intersection(area) == area &&
                           std::ranges::none_of(kept, [&](Rect other) { return meet(area, other); }) &&
                           !isBehindAPot(area, each.distance);
        // Only a label that is shown reserves its room, so one that was turned away does not block
        // those farther off.
        if (shown) kept.add(area);
        each.label->setEnabled(shown);
    }
}

// Finding the marker that was already current leaves the mode and content as they were, because
// SetPMIndex returns at once for an unchanged index.
void BrannokTrackableEventHandler_e132002005::OnTrackingFound() {
    stopAlarmAndHideMarkerless();
    findNode("PlayManager")->get<PlayManager_e132002005>()->SetPMIndex(index);
    markFound();
}

void BrannokTrackableEventHandler_e132002005::OnTrackingLost() { markLost(); }

}  // namespace vq::app::e132002005
