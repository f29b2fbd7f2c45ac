/*
 * Moves a viewer between picture spots and plays the speeches of the NPC found at a spot.
 * VRManager::setProgress starts a routine that freezes the old view, lets SetInfo switch picture,
 * map, arrows and NPC behind it, then enlarges and fades the frozen image. SetInfo also lends the
 * NPC the popup image and audio source, so it has to run for a spot before OpenPopup can play
 * anything there. One index serves the spots and the points on both maps.
 */
#include "lessons/e15/e152002122/spot_tour.h"

namespace vq::app::me152002122 {

void VRMapManager::wake() {
    scrollRect = node().find("MiniMap/Mask/Image");
    MapPoints = node().find("Map/Point");
    MiniMapPoints = scrollRect->find("Point");
    MapPointList.clear();
    MiniMapPointList.clear();
    for (const Ref<Node>& point : MapPoints->children()) MapPointList.add(point->get<Image>());
    for (const Ref<Node>& point : MiniMapPoints->children()) MiniMapPointList.add(point->get<Image>());
}

// The old point is switched off before the new one is switched on, so choosing the current spot
// again leaves it lit. An index without a point is ignored.
void VRMapManager::setProgress(int k) {
    const auto mark = [](List<Ref<Image>>& points, int index, const Shared<Texture>& picture) {
        if (index >= 0 && index < int(points.size()) && points[index]) points[index]->setSprite(picture);
    };
    mark(MapPointList, Progress, MapOff);
    mark(MiniMapPointList, Progress, MiniMapOff);
    Progress = k;
    mark(MapPointList, k, MapOn);
    mark(MiniMapPointList, k, MiniMapOn);
    if (k >= 0 && k < MiniMapPoints->childCount()) {
        const Vec3 point = MiniMapPoints->child(k)->localPosition();
        // The picture moves opposite to the point to bring it to the middle: a point at (120, -40)
        // puts the picture at (-120, 40).
        scrollRect->setLocalPosition(Vec3(-point.x, -point.y, 0));
    }
}

void VRNPCInfoClass::setProgress(int k) {
    // A progress past the last speech, or any while the last one plays, closes the popup.
    if (EndSpeechs || k >= int(Speechs.size())) {
        close();
        return;
    }
    Progress = std::max(k, 0);
    // True on the last speech: with three speeches, at Progress 2.
    EndSpeechs = Progress + 1 == int(Speechs.size());
    speaking_.stop();
    speaking_ = run(Speak());
}

void VRNPCInfoClass::close() {
    speaking_.stop();
    hide();
}

// Leaves speaking_ alone, so Speak can call it as its own last step; close stops the routine
// first.
void VRNPCInfoClass::hide() {
    if (audioSource) audioSource->stop();
    if (image) image->node().parent()->hide();
    EndSpeechs = false;
}

// Waits for playback to begin and then to end, so a source that has not started yet is not taken
// for a finished one. Stopping the source from outside, as NextPopup does, therefore skips to the
// next speech, or closes the popup after the last.
Routine VRNPCInfoClass::Speak() {
    for (;;) {
        image->setSprite(Speechs[Progress].popup);
        audioSource->stop();
        audioSource->setClip(Speechs[Progress].speech);
        audioSource->play();
        while (!audioSource->isPlaying()) co_await nextFrame();
        while (audioSource->isPlaying()) co_await nextFrame();
        if (EndSpeechs) break;
        ++Progress;
        EndSpeechs = Progress + 1 == int(Speechs.size());
    }
    hide();
}

void VRManager::wake() {
    if (const Ref<Node> spot = node().find("Spot"))
        if (const auto renderer = spot->get<Renderer>()) SpotImage = renderer->material();
    UpButton = Buttons->find("up")->get<Button>();
    DownButton = Buttons->find("down")->get<Button>();
    LeftButton = Buttons->find("left")->get<Button>();
    RightButton = Buttons->find("right")->get<Button>();
    audioSource = node().get<AudioSource>();
    audioClick = Buttons->get<AudioSource>();
}

void VRManager::start() {
    start_ = true;
    Init();
}

// Does nothing until start has run; later enablings go back to spot 0 with the popup hidden.
void VRManager::onEnable() {
    if (start_) Init();
}

void VRManager::Init() {
    setProgress(0);
    PopupObj->hide();
}

void VRManager::update() {
    if (ButtonRotation && Camera) Buttons->setLocalEuler(Vec3(0, 0, Camera->localEuler().y));
}

void VRManager::setProgress(int value) {
    Progress = value;
    // A move stopped as its old view fades out leaves that view to no one: the first spot shows none of its own.
    moving_.stop();
    if (rawImagePlacard) rawImagePlacard->hide();
    moving_ = run(ChangeCurrentSpot(value));
}

void VRManager::GoSpot(int spot) {
    if (audioClick) {
        audioClick->stop();
        audioClick->play();
    }
    setProgress(spot);
}

void VRManager::OpenPopup() {
    if (Progress < 0 || Progress >= int(spotInfo.size()) || !spotInfo[Progress].NPCInfo) {
        logInfo("no NPC at this spot");
        return;
    }
    PopupObj->show();
    const Ref<VRNPCInfoClass> npc = spotInfo[Progress].NPCInfo;
    // Left true by a last speech still playing, this flag would make setProgress close the popup
    // instead of restarting it.
    npc->EndSpeechs = false;
    npc->setProgress(0);
}

void VRManager::NextPopup() {
    if (audioSource) audioSource->stop();
}

Routine VRManager::ChangeCurrentSpot(int spot) {
    // Spot 0 appears at once, without the fade.
    if (spot == 0) {
        SetInfo(0);
        co_return;
    }
    co_await endOfFrame();
    rawImagePlacard->setLocalScale(Vec3(1, 1, 1));
    rawImagePlacard->show();
    // The old view, frozen: from the snapshot camera's texture, or from the screen when it draws there.
    const Shared<RenderTexture> previous = RenderTexture::active();
    if (MainCamera && MainCamera->targetTexture) {
        MainCamera->render();
        RenderTexture::setActive(MainCamera->targetTexture);
    }
    const Shared<Texture> snapshot = make<Texture>(Bitmap(Screen::width(), Screen::height()));
    snapshot->readScreen(Rect(0, 0, float(Screen::width()), float(Screen::height())));
    // Only the reading needed the camera's texture, so the earlier target is put back.
    RenderTexture::setActive(previous);
    rawImage->texture = snapshot;
    rawImage->color = Color(1, 1, 1, 1);
    // Lets a frame show the frozen picture first, so the switch in SetInfo happens behind it.
    co_await endOfFrame();
    SetInfo(spot);
    // Opacity falls as the scale grows: 0.9 at s = 1, 0.5 at s = 5 and about 0 at s = 10, where
    // the loop ends.
    for (float s = 1;; s += 0.2f) {
        co_await realSeconds(0.001f);
        rawImagePlacard->setLocalScale(Vec3(s, s, s));
        rawImage->color = Color(1, 1, 1, 1 - 0.1f * s);
        if (s > 10) break;
    }
    rawImagePlacard->hide();
}

void VRManager::SetInfo(int k) {
    if (k < 0 || k >= int(spotInfo.size())) return;
    const SpotInfo& spot = spotInfo[k];
    if (SpotImage) SpotImage->setTexture(spot.SpotImage);
    if (ResetCameraRotation && Camera) Camera->setLocalEuler(Vec3());
    SpotForm->setLocalEuler(spot.SpotRotation);
    mapManager->setProgress(k);
    const SpotAllowedMovementClass& moves = spot.AllowedMovement;
    const auto offer = [this](const Ref<Button>& button, bool allowed, int target) {
        button->node().setActive(allowed);
        if (!allowed) return;
        // Without this, each visit would add another handler, and one press would call GoSpot
        // several times.
        button->onClick.clear();
        button->onClick.add({Owner(this), [this, target] { GoSpot(target); }});
    };
    offer(UpButton, moves.Up, moves.UpValue);
    offer(DownButton, moves.Down, moves.DownValue);
    offer(LeftButton, moves.Left, moves.LeftValue);
    offer(RightButton, moves.Right, moves.RightValue);
    for (const Ref<Node>& npc : NPCS->children()) npc->hide();
    if (spot.NPCInfo) {
        spot.NPCInfo->node().show();
        spot.NPCInfo->image = PopupObj->child(0)->get<Image>();
        spot.NPCInfo->audioSource = audioSource;
    }
}

}  // namespace vq::app::me152002122
