/*
 * Runs a gaze-driven map lesson: resting the eyes on a map item opens a category page or a region
 * seen from inside a 360 video. ViewClick and ViewExit only set the manager's state; its update
 * counts the time and then opens the page or region. A region runs two routines side by side,
 * VideoPlay for the sky and MoviePlayer for the aeroplane, the narration and the step buttons. The
 * pieces meet in MAPINFOVIEW_DATA::instance, which has to be awake first, and its Depth tells
 * PreMenu where back leads. Region tables are read by slot, region × 3 + video.
 */
#include "lessons/e15/e151002002/peninsula_map.h"

#include "common/media/media_download_manager.h"
#include "common/vr/menu_manager.h"

namespace vq::app::e151002002 {

namespace {
constexpr int regionCount = 16;  // regions with videos: JILISAN to MOLAESAJANG
constexpr int videosPerRegion = 3;
constexpr int opaque = 10;        // the aeroplane's alpha steps
constexpr float fadeStep = 0.1f;  // seconds
const Color dark{0, 0, 0, 1}, lit{0.7f, 0.7f, 0.7f, 1};

MAPINFOVIEW_DATA& data() { return *MAPINFOVIEW_DATA::instance; }

// Categories and NONE are negative and VIEW is 16, so 0 to 15 pass.
bool isRegion(SELECT_MENU menu) { return int(menu) >= 0 && int(menu) < regionCount; }

/// The menu buttons of a region's videos stand side by side, or alone in the middle.
void placeVideoButtons(int add) {
    // Element 0 is the previous button and element 1 the next. The first video offers only next,
    // the last only previous, and any other number leaves both as they were.
    const List<Ref<Node>>& buttons = data().preAndNextBtns;
    const auto place = [](const Ref<Node>& button, bool shown, float x) {
        button->setActive(shown);
        button->setLocalPosition({x, 260, 72});
    };
    if (add == 0) {
        place(buttons[0], false, 0);
        place(buttons[1], true, 0);
    } else if (add == 1) {
        place(buttons[0], true, -160);
        place(buttons[1], true, 160);
    } else if (add == 2) {
        place(buttons[0], true, 0);
        place(buttons[1], false, 0);
    }
}
}  // namespace

// ---- the shared data

void MAPINFOVIEW_DATA::wake() {
    if (!instance) instance = this;
}

void MAPINFOVIEW_DATA::start() {
    hide(MainDepth, MountainDepth, PlainDepth, CoastDepth, OtherDepth, FlyModel, preAndNextMenu);
    // Emptied first, so that no player is listed twice. MoviePlayer stops the players gathered
    // here when a region's film starts.
    titlePlayers.clear();
    for (const Ref<Node>& menu : List<Ref<Node>>{MainDepth, MountainDepth, PlainDepth, CoastDepth, OtherDepth})
        titlePlayers.addAll(menu->getAllInChildren<VideoPlayer>());
}

int MAPINFOVIEW_DATA::pageOf(SELECT_MENU menu) {
    using enum SELECT_MENU;
    switch (menu) {
        case MOUNTAINOUS:
        case JILISAN:
        case SEOLAGSAN: return 21;
        case PLAIN:
        case GEUMGANG:
        case HANGANG: return 22;
        case COAST:
        case SEOHAEAN:
        case BYEONSANBANDO:
        case HOMIGOJ:
        case DONGHAEAN:
        case NAMHAEAN:
        case SUNCHEONMAN:
        case GAESBEOL:
        case MOLAESAJANG: return 23;
        case OTHER:
        case HANLASAN:
        case SEONGINBONG:
        case UILIMJI:
        case ISLAND: return 24;
        default: return 0;
    }
}

Ref<Node> MAPINFOVIEW_DATA::page(int depth) const {
    // The order of pages() has to match the numbers of pageOf: 23 - 21 = 2 gives CoastDepth.
    // Depths such as 0, 1 or 100 fall outside the list and give an empty reference.
    const List<Ref<Node>> all = pages();
    return all.hasIndex(depth - 21) ? all[depth - 21] : Ref<Node>();
}

// ---- the map items

void MapInfoViewControl::ViewClick() {
    node().child(0)->show();
    const Ref<MapInfoViewManager> manager = MapInfoViewManager::instance;
    manager->state = 1;
    // ViewExit resets nowSelectMenu but not saveSelectMenu, so the region view still knows its
    // region after the eyes have left the item.
    manager->nowSelectMenu = manager->saveSelectMenu = SelectMenu;
}

void MapInfoViewControl::ViewExit() {
    node().child(0)->hide();
    MapInfoViewManager::instance->state = -1;
    MapInfoViewManager::instance->nowSelectMenu = SELECT_MENU::NONE;
}

// ---- the view manager

void MapInfoViewManager::wake() {
    if (!instance) instance = this;
    // Taken once here; VideoPlay lays this same texture on the sky for each video.
    if (videoPlayer) sky360Render = videoPlayer->texture();
}

void MapInfoViewManager::update() {
    if (state == -1) delayTime = 0;
    if (state != 1) return;
    delayTime += Time::delta();
    if (delayTime < data().aimDuration) return;
    // Set before firing, so that eyes that stay on the item do not open it again; the next
    // ViewClick arms it anew. With the default 1.5 s and frames of 0.5 s, the third frame fires.
    state = 0;
    delayTime = 0;
    fire(nowSelectMenu);
}

void MapInfoViewManager::fire(SELECT_MENU menu) {
    using enum SELECT_MENU;
    switch (menu) {
        case MOUNTAINOUS:
        case PLAIN:
        case COAST:
        case OTHER:
            data().KoreanPeninsula->show();
            openPage(menu);
            break;
        case NONE: break;
        default: openRegion(menu);
    }
}

void MapInfoViewManager::openPage(SELECT_MENU category) {
    // The category must have a page, since the result of page() is used unchecked. Depth is set to
    // 21 to 24, which PreMenu takes as one step below the map.
    MAPINFOVIEW_DATA& shared = data();
    shared.MainDepth->hide();
    shared.Depth = MAPINFOVIEW_DATA::pageOf(category);
    shared.page(shared.Depth)->show();
    shared.FirstScreen->show();
}

void MapInfoViewManager::openRegion(SELECT_MENU region) {
    MAPINFOVIEW_DATA& shared = data();
    shared.PreviousBtn->show();
    logInfo(" nowSelectMenu:{0}", int(region));
    isFlyAllShow = false;
    hide(shared.KoreanPeninsula, shared.Sky);
    shared.ViewSky->show();
    shared.Depth = 100;
    // A selection that is no region has no videos, so it builds no paths and plays none.
    if (!isRegion(region)) return;
    // The paths must be filled before playVideo(0) reads them. Of the four detail calls below just
    // one acts: HANGANG belongs to page 22, so PlainDetail starts its narration and the others
    // return.
    FliePathInput("", int(region));
    MountainousDetail();
    PlainDetail();
    CoastDetail();
    OtherDetail();
    playVideo(0);
}

void MapInfoViewManager::detail(SELECT_MENU category) {
    MAPINFOVIEW_DATA& shared = data();
    const int page = MAPINFOVIEW_DATA::pageOf(category);
    // The remembered selection decides, not the argument alone: a category whose page is not that
    // of saveSelectMenu does nothing.
    if (MAPINFOVIEW_DATA::pageOf(saveSelectMenu) != page) return;
    shared.page(page)->hide();
    shared.narrationCoroutine = run(MoviePlayer(int(saveSelectMenu), 0));
    // PreMenu comes back to this page when the region is closed.
    shared.PreDepth = page;
}

void MapInfoViewManager::playVideo(int index) {
    // The running video routine is stopped even when the index has no path, so two routines never
    // drive the sky from here.
    currentPlay.stop();
    if (quorraVideoPlayerPath.hasIndex(index)) currentPlay = run(VideoPlay(quorraVideoPlayerPath[index]));
}

void MapInfoViewManager::FliePathInput(String firstPath, int startIndex) {
    quorraVideoPlayerPath.clear();
    for (int add = 0; add < videosPerRegion; ++add) {
        const String path = UrlCombination(firstPath, startIndex, add);
        logInfo("경로예제 : " + path);
        quorraVideoPlayerPath.add(path);
    }
}

String MapInfoViewManager::UrlCombination(String, int startIndex, int add) const {
    // Region 3, video 1 is slot 3 × 3 + 1 = 10. The first parameter has no effect on the path, and
    // a slot without a name leaves just ".mp4" as the file name.
    const int slot = startIndex * videosPerRegion + add;
    const List<String>& names = data().videoClipsUrl;
    return MediaDownloadManager::Instance()->GetMediaPath((names.hasIndex(slot) ? names[slot] : String()) + ".mp4");
}

// The address is taken by value because the routine reads it a frame later, when the path list may
// have been cleared for another region.
Routine MapInfoViewManager::VideoPlay(String url) {
    // The sky's shader is tinted by its colour.
    mat360->setColor(dark);
    co_await nextFrame();
    videoPlayer->playOnWake = false;
    videoPlayer->setUrl(url);
    videoPlayer->prepare();
    co_await until([player = videoPlayer] { return player->isPrepared(); });
    videoPlayer->play();
    // The sky stays dark for the first second of playing. The loop then lights it in each frame
    // until the video stops; a video that has already ended by now is never lit.
    co_await seconds(1);
    while (videoPlayer->isPlaying()) {
        mat360->setColor(lit);
        mat360->setTexture(sky360Render);
        co_await nextFrame();
    }
    co_await nextFrame();
    logInfo("재생완료");
}

Routine MapInfoViewManager::MoviePlayer(int startIndex, int add) {
    MAPINFOVIEW_DATA& shared = data();
    for (const Ref<VideoPlayer>& player : shared.titlePlayers) player->stop();
    co_await nextFrame();
    // Stopped again after a frame, which catches a title player that began in between.
    for (const Ref<VideoPlayer>& player : shared.titlePlayers) player->stop();
    logInfo("startIndex : {0}", startIndex);
    logInfo("add : {0}", add);
    using enum SELECT_MENU;
    const SELECT_MENU region = SELECT_MENU(startIndex);
    if ((region == SUNCHEONMAN && (add == 0 || add == 1)) || (region == UILIMJI && add == 1)) isFlyAllShow = true;
    // Without its collider the aeroplane cannot be hit by the gaze, so it does not fade. The
    // collider comes back with the next video that has no such rule.
    shared.FlyModel->child(0)->get<Collider>()->setEnabled(!isFlyAllShow);
    logInfo("MoviePlayer_nowSelectMenu : {0}", int(saveSelectMenu));
    shared.movieState = add;
    shared.narration->stop();
    shared.narration->setClip({});
    co_await nextFrame();
    logInfo("add : {0}", add);
    co_await seconds(1);
    const int slot = startIndex * videosPerRegion + add;
    shared.ViewSky->setRotation(Quat::euler(0, shared.Yaws.hasIndex(slot) ? shared.Yaws[slot] : 0, 0));
    shared.FlyModel->show();
    co_await seconds(1.5f);
    const Shared<AudioClip> clip = shared.narrationAudios.hasIndex(slot) ? shared.narrationAudios[slot] : nullptr;
    shared.narration->setClip(clip);
    shared.narration->play();
    // The buttons wait for the narration plus one second. With a 10 s clip they come about 1 + 1.5
    // + 10 + 1 = 13.5 s after the start, without a clip after about 3.5 s.
    co_await seconds((clip ? clip->length() : 0) + 1);
    shared.preAndNextMenu->show();
    placeVideoButtons(add);
    logInfo("MoviePlayer 작동완료");
}

void MapInfoViewManager::stepVideo(int step) {
    // The result must stay within 0 to 2, which holds because placeVideoButtons hides previous at
    // 0 and next at 2. The beach goes from 0 to 2, slot 15 × 3 + 2 = 47, and back to 0, slot 45.
    MAPINFOVIEW_DATA& shared = data();
    // The sandy beach has no middle video.
    shared.movieState += saveSelectMenu == SELECT_MENU::MOLAESAJANG ? 2 * step : step;
    logInfo("MAPINFOVIEW_DATA.instance.movieState : {0}", shared.movieState);
    logInfo("nowSelectMenu : {0}", int(saveSelectMenu));
    shared.narrationCoroutine = run(MoviePlayer(int(saveSelectMenu), shared.movieState));
    shared.preAndNextMenu->hide();
    // MoviePlayer sets this flag only after its first frame of waiting, so clearing it here, after
    // the routine was started, does not undo its choice.
    isFlyAllShow = false;
    if (step > 0 && shared.NowSelectMenu == SELECT_MENU::JILISAN && shared.movieState == 2)
        shared.ColorChangeIEnumerator = aim->run(aim->ColorChange(true));
    playVideo(shared.movieState);
}

void MapInfoViewManager::closeRegion() {
    // Depth and the pages are left to the callers, PreMenu and GoMap. GoMap also calls this with
    // no region open, so each step must bear that.
    MAPINFOVIEW_DATA& shared = data();
    shared.mediaPlayer->stop();
    // Stopped before the menu is hidden; a routine still waiting would otherwise show the buttons
    // and the aeroplane again over the map.
    shared.narrationCoroutine.stop();
    shared.preAndNextMenu->hide();
    secondRun = false;
    shared.Player->setRotation(Quat::identity);
    shared.narration->stop();
    shared.FlyModel->hide();
    show(shared.KoreanPeninsula, shared.Sky);
    shared.ViewSky->hide();
}

void MapInfoViewManager::FadeIn() {
    if (!ableFade) return;
    ableFade = false;
    tween::kill(image);
    image->color = {0, 0, 0, 0};
    // The target lies above 1, so the image is fully black before the tween ends. The flag must be
    // true again before FadeOut is called, or FadeOut returns at once and the screen stays black.
    tween::fade(image, 1.5f, fadeDuration).onComplete([this] {
        ableFade = true;
        FadeOut();
    });
}

void MapInfoViewManager::FadeOut() {
    if (!ableFade) return;
    ableFade = false;
    tween::kill(image);
    image->color = {0, 0, 0, 1};
    tween::fade(image, 0, fadeDuration).onComplete([this] { ableFade = true; });
}

// ---- the aim

void AimController::ShowMap() {
    MAPINFOVIEW_DATA& shared = data();
    shared.narration->stop();
    shared.Depth = 1;
    show(shared.MainDepth, shared.KoreanPeninsula);
    hide(shared.PreviousBtn, shared.FirstScreen);
}

void AimController::PreMenu() {
    MAPINFOVIEW_DATA& shared = data();
    if (shared.Depth == 0) {
        logInfo("00000000000000000000000000000");
    } else if (shared.Depth == 1) {
        logInfo("11111111111111111111");
    } else if (shared.Depth >= 21 && shared.Depth <= 24) {
        hide(shared.PreviousBtn, shared.FirstScreen);
        shared.MainDepth->show();
        hide(shared.pages());
        shared.Depth = 1;
        logInfo("222222222222222222222222");
    } else if (shared.Depth == 100) {
        logInfo("3333333333333333333333333333");
        // The region is closed before its category page returns. FirstScreen needs no call here,
        // since openPage showed it and openRegion left it on.
        MapInfoViewManager::instance->closeRegion();
        shared.PreviousBtn->hide();
        if (const Ref<Node> page = shared.page(shared.PreDepth)) page->show();
        shared.Depth = shared.PreDepth;
    }
}

void AimController::GoMap() {
    // Every kind of page is put away without looking at Depth, so home works from a category page
    // and from a region alike.
    MapInfoViewManager::instance->closeRegion();
    MAPINFOVIEW_DATA& shared = data();
    hide(shared.PreviousBtn, shared.FirstScreen);
    shared.MainDepth->show();
    hide(shared.pages());
    shared.Depth = 1;
}

void AimController::gazeThrough(bool seen) {
    // A fade that has begun runs to its end, whatever the eyes do meanwhile.
    if (isColorChange) return;
    if (seen)
        SelectFlyModel();
    else
        SelectOutFlyModel();
}

Routine AimController::ColorChange(bool rewind) {
    // Routines running together share colorCount. Fading out goes from 10 to 0 in steps of 0.1 s,
    // about a second, and ends at -1.
    isColorChange = true;
    while (true) {
        if (rewind && colorCount < opaque + 1) ++colorCount;
        if (!rewind && colorCount >= 0) --colorCount;
        // The ends 11 and -1 lie one past the visible range and are never written as alpha. A
        // second routine that finds the count already at an end does not move it and stops too,
        // which is how both halves of a doubled fade finish.
        if (colorCount == opaque + 1 || colorCount == -1) break;
        const List<Ref<Node>>& meshes = data().flyMeshs;
        for (int i = 0; i < 2 && i < meshes.size(); ++i) {
            const Shared<Material> material = meshes[i]->get<MeshRenderer>()->material();
            Color colour = material->color();
            colour.a = float(colorCount) * 0.1f;
            material->setColor(colour);
        }
        co_await seconds(fadeStep);
    }
    isColorChange = false;
}

void AimController::startFade(bool rewind) { data().ColorChangeIEnumerator = run(ColorChange(rewind)); }

void AimController::SelectFlyModel() {
    const Ref<MapInfoViewManager> manager = MapInfoViewManager::instance;
    // In the last video of the tidal flat the aeroplane stays although it is looked at.
    if (manager->saveSelectMenu == SELECT_MENU::GAESBEOL && data().movieState == 2) return;
    startFade(false);
}

void AimController::SelectOutFlyModel() {
    // Two at once, so that the aeroplane comes back twice as fast as it went.
    startFade(true);
    startFade(true);
}

// ---- small pieces

void NaviImageAutoChange::update() {
    imageObject->setActive(MAPINFOVIEW_DATA::instance->FlyModel->active());
    // While an item is looked at the card keeps its picture; it changes once ViewExit has set the
    // selection back to NONE.
    if (viewManager->nowSelectMenu != SELECT_MENU::NONE) return;
    const int menu = int(viewManager->saveSelectMenu);
    if (menu < 0 || menu > 15) {
        imageObject->hide();
        return;
    }
    const int state = MAPINFOVIEW_DATA::instance->movieState;
    // The west, east and south coasts, Suncheon bay, Seonginbong and Uirimji have pictures of their own past the first
    // twelve: the card kept the last region's picture there, or Jirisan's at the first, beside another place's film.
    static constexpr int sprites[] = {0, 1, 3, 2, 12, 4, 9, 13, 14, 15, 10, 16, 17, 11, -2, -3};
    // The table is indexed by region: SEOHAEAN is 4 and gets picture 12. The two negative entries
    // stand for places whose picture depends on the video: GAESBEOL has 5 for its first two and 6
    // for the last, MOLAESAJANG 7 for the first and 8 after it.
    int sprite = sprites[menu];
    if (sprite == -2) sprite = state == 0 || state == 1 ? 5 : 6;
    if (sprite == -3) sprite = state == 0 ? 7 : 8;
    if (sprite >= 0 && naviSprites.hasIndex(sprite)) naviImage->setSprite(naviSprites[sprite]);
}

void StartInit::wake() {
    show(CommonUI, MainTitle);
    Korea_All->hide();
}

void OnEnableEvt::WhenShownEvt() {
    // Only what is shown changes here; Depth keeps its value.
    MAPINFOVIEW_DATA& shared = data();
    show(shared.Sky, shared.MainDepth);
    shared.ViewSky->hide();
    hide(shared.pages());
}

void ScaleAniCountrol::onEnable() {
    logInfo("ScaleAniCountrol: shown");
    onEnable_ = true;
}

void ScaleAniCountrol::update() {
    // The exchange reads and clears the flag in one step, so each showing starts the routine once,
    // from the first update after it.
    if (!std::exchange(onEnable_, false)) return;
    run(startPlay());
}

void ScaleAniCountrol::onDisable() {
    const Ref<TweenAnimation> animation = node().get<TweenAnimation>();
    // Restarting rewinds the animation and sets it going, so the pause must follow for it to wait
    // at its beginning.
    animation->restart();
    animation->pause();
}

Routine ScaleAniCountrol::startPlay() {
    co_await seconds(delayTime);
    node().get<TweenAnimation>()->play();
}

Routine DsNarrationIntroPlay::play() {
    co_await seconds(3);
    source->play();
}

}  // namespace vq::app::e151002002
