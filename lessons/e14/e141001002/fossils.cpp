/*
 * Runs a lesson in which fossils are observed, their formation is played and six items are sorted
 * into animals and plants. A page found while observing writes pmIndex, and that number picks the
 * title, the information, the pose and the formation from the tables below. FossilAnimation
 * changes the mode and hands over to the animation manager, whose timed routines play the clips
 * and change the titles; a click that hits a model, or the watching mode itself, leads back
 * through ObserverMode. The sorting keeps its own marks and also ends in ObserverMode, three
 * seconds after the last item is marked.
 */
#include "lessons/e14/e141001002/fossils.h"

namespace vq::app::e141001002 {

namespace {

constexpr int fossils = 6;
// The button manager's table.
constexpr int titleBeforeAny = 0, watchingOn = 16, stepOn = 18, watchingOff = 19, stepOff = 21, detailShown = 29,
              titleShown = 31, titleHidden = 32, detailHidden = 34;
// Title picture by fossil number less one.
constexpr int titles[fossils] = {1, 6, 8, 7, 9, 10};

bool isFossil(int k) { return k >= 1 && k <= fossils; }

// A missing picture is logged and comes back null, so callers can leave the present one standing.
Shared<Texture> resource(const String& path) {
    const Shared<Texture> found = Assets::find<Texture>(path);
    if (!found) logWarning("there is no picture {0}", path);
    return found;
}

void showResource(Ref<Node> target, const String& path) {
    if (!target) return;
    const Ref<Image> image = target->get<Image>();
    // The picture is looked up before the image is tested, so a wrong path is logged even where
    // the node has no Image.
    if (const Shared<Texture> picture = resource(path); image && picture) image->setSprite(picture);
}

// The information and its detail by marker number less one.
constexpr const char* infoPictures[] = {"SC31_001_2_7", "SC31_001_2_8", "SC31_001_2_3", "SC31_001_2_4",
                                        "SC31_001_2_1", "SC31_001_2_5", "SC31_001_2_6", "SC31_001_2_2"};

// Marker 3 with detail gives "images/SC31_001_2_3_b". The number is not checked, so hasInfo must
// hold first.
String infoPath(int k, bool detail) { return String("images/") + infoPictures[k - 1] + (detail ? "_b" : "_a"); }

// The table has eight entries, so markers 7 and 8 have information although only 1 to 6 count as
// fossils.
bool hasInfo(int k) { return k >= 1 && k <= int(std::size(infoPictures)); }

// A null loop marks a formation that plays once with sound and changing titles; its wait is then
// not read. Otherwise the loop follows the clip after that many seconds.
struct Formation {
    const char* clip;
    float wait;  // before the loop; 0: none
    const char* loop;
};

// By fossil number less one.
constexpr Formation formations[fossils] = {
    {"TriloFormation", 0, nullptr},
    {"BrackenFormation", 50, "BrackenFormation_Loop"},
    {"MapleFormation", 48, "MapleFormation_Loop"},
    {"FishFormation", 55, "FishFormation_Loop"},
    {"FootFormation", 50, "FootFormation_Loop"},
    {"EggFormation", 50, "EggFormation_Loop"},
};

// The angles serve both at the start and on arrival, the position on arrival only.
struct CentrePose {
    Vec3 angles, position;
};

constexpr CentrePose centrePoses[fossils] = {
    {{-70, 0, 0}, {0, 0, 0}},  {{-60, 0, 10}, {0, 0, 0}},   {{-56, 0, 0}, {0, 22, 15}},
    {{-76, 0, 0}, {0, 13, 3}}, {{-60, 0, 0}, {6, 16, -17}}, {{-37, 0, 0}, {0, 0, 0}},
};

}  // namespace

// The mode outlives the lesson. Entered again after it was left during a formation, the lesson starts on its
// observing screen as ever, and so in the observing mode, in which a fossil page brings up its fossil.
void ButtonManager_e141001002::start() {
    ButtonManager::start();
    kept().mObserverMode = Observation;
}

void ButtonManager_e141001002::findManagers() {
    aniMgr = findNode("AnimationManager")->get<AnimationManager_e141001002>();
}

void ButtonManager_e141001002::ObserverMode() {
    // Stands before the early return, so it is also called when the lesson is already observing.
    if (aniMgr) aniMgr->SetStopAllCoroutine();
    // Clicks on a model call this too; while observing they must not bring back a title that
    // ShowTitle has hidden.
    if (kept().mObserverMode == Observation) return;
    const int k = playMgr->pmIndex;
    if (k == -1) {
        progressView->show();
        setPicture(observer_title, titleBeforeAny);
    }
    restoreMarkerlessControls();
    Mode_Observer->show();
    Mode_FossilAnimation_root->hide();
    show(observer_helpPopUpButton, observer_title, observer_titleButton);
    setPicture(observer_titleButton, titleShown);
    kept().mObserverMode = Observation;
    // Fossil 4 takes titles[3], which is picture 7.
    if (isFossil(k)) setPicture(observer_title, titles[k - 1]);
    setPicture(watchingButton, watchingOn);
    setPicture(stepButton, stepOff);
}

void ButtonManager_e141001002::FossilAnimation() {
    if (playMgr->pmIndex == -1) return;
    MarkerlessModeOff();
    observer_helpPopUpButton->hide();
    Mode_FossilAnimation_root->show();
    // From here until ObserverMode runs, OnTrackingFound turns pages away and hidesAll answers
    // true, so pmIndex stays on the fossil whose formation plays.
    kept().mObserverMode = FossilAnimation_;
    // Set before Play_Ani, because for the first fossil Play_Show_Title takes over the same title.
    showResource(observer_title, "images/SC41_004_3_1");
    setPicture(watchingButton, watchingOff);
    setPicture(stepButton, stepOn);
    if (aniMgr) aniMgr->Play_Ani();
}

void ButtonManager_e141001002::ShowTitle() {
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    setPicture(observer_titleButton, shown ? titleHidden : titleShown);
}

// Opens with the detail closed, whatever its state was, so the next call of ShowInfoDetail opens
// it.
void ButtonManager_e141001002::ShowInfo() {
    show(observer_info, observer_infoDetailButton);
    observer_infoDetail->hide();
    setPicture(observer_infoDetailButton, detailHidden);
    if (hasInfo(playMgr->pmIndex)) showResource(observer_info, infoPath(playMgr->pmIndex, false));
}

void ButtonManager_e141001002::ShowInfoDetail() {
    show(observer_info, observer_infoDetailButton);
    const bool shown = observer_infoDetail->active();
    observer_infoDetail->setActive(!shown);
    setPicture(observer_infoDetailButton, shown ? detailHidden : detailShown);
    if (hasInfo(playMgr->pmIndex)) showResource(observer_infoDetail, infoPath(playMgr->pmIndex, true));
}

// A page found while the information stays open brings its own: the earlier fossil's stood beside the new one.
void ButtonManager_e141001002::FollowInfo() {
    // Relies on pmIndex being that of the new page already. A closed panel is left alone, since
    // ShowInfo and ShowInfoDetail set its picture when they open it.
    const int k = playMgr->pmIndex;
    if (!hasInfo(k)) return;
    if (observer_info->active()) showResource(observer_info, infoPath(k, false));
    if (observer_infoDetail->active()) showResource(observer_infoDetail, infoPath(k, true));
}

// Keeps the titles in step with the narration by time alone. After 3 seconds without a title,
// pictures 2 to 5 hold for 12, 7, 14 and 12 seconds, so picture 11 comes 48 seconds in. A change
// to the narration needs new holds here.
Routine ButtonManager_e141001002::Play_Show_Title(Ref<AudioSource> audio) {
    hide(observer_title, observer_titleButton);
    co_await seconds(3);
    show(observer_title, observer_titleButton);
    setPicture(observer_titleButton, titleShown);
    // Each title holds for as long as its part of the narration.
    constexpr std::pair<int, float> steps[] = {{2, 12}, {3, 7}, {4, 14}, {5, 12}};
    for (const auto& [picture, hold] : steps) {
        setPicture(observer_title, picture);
        co_await seconds(hold);
    }
    setPicture(observer_title, 11);
    // Without a source the titles still run through; only the closing sound is left out.
    if (!audio) co_return;
    // If the list has no entry 1, the source keeps its clip and loops that.
    if (m_ResourcesSounds.hasIndex(1)) audio->setClip(m_ResourcesSounds[1]);
    audio->loop = true;
    audio->play();
}

void AnimationManager_e141001002::start() {
    ButtonManagerUser::start();
    if (const Ref<Node> found = findNode("PlayManager")) playMgr = found->get<PlayManager_e141001002>();
}

void AnimationManager_e141001002::update() {
    if (!Input::mouseDown() || !Camera::main()) return;
    // A hit on any collider will do; it is not compared with the fossil shown.
    if (!Physics::raycast(Camera::main()->screenRay(Input::mousePosition()))) return;
    buttons().ObserverMode();
    playMgr->mIsReShowFossilObject = true;
}

void AnimationManager_e141001002::Play_Ani() {
    isLoopPlaying = false;
    playMgr->mIsReShowFossilObject = true;
    // Hidden before the number is checked, so an earlier fossil does not stay on when pmIndex has
    // no formation.
    for (const Ref<Node>& each : fossilObj) {
        if (each) each->hide();
    }
    const int k = playMgr->pmIndex;
    if (!isFossil(k) || !fossilObj.hasIndex(k - 1) || !fossilObj[k - 1]) return;
    fossilObj[k - 1]->show();
    mAni = fossilObj[k - 1]->get<ClipPlayer>();
    if (!mAni) return;
    const Formation& formation = formations[k - 1];
    // Only the first fossil has no loop, so it alone gets the sound and the run of titles.
    if (!formation.loop) {
        audio = fossilObj[k - 1]->get<AudioSource>();
        if (audio) {
            // Play_Show_Title may have left this source looping another clip, so the clip and the
            // loop flag are both set anew.
            audio->stop();
            audio->setClip(Assets::find<AudioClip>("sounds/Fossil_Process_ani01"));
            audio->loop = false;
            audio->play();
        }
        mAni->play(prefix_animation + formation.clip);
        run("Play_Show_Title", buttons().Play_Show_Title(audio));
        return;
    }
    mAni->play(prefix_animation + formation.clip);
    // Fossil 2 plays BrackenFormation and, 50 seconds later, BrackenFormation_Loop.
    run("Play_Ani_Loop", Play_Ani_Loop(formation.loop, formation.wait));
}

// The name is taken by value because the routine goes on after Play_Ani has returned; a reference
// to the temporary string would dangle by then.
Routine AnimationManager_e141001002::Play_Ani_Loop(String name, float time) {
    co_await seconds(time);
    isLoopPlaying = true;
    if (mAni) mAni->play(prefix_animation + name);
}

namespace {

// The items' categories by index: animal or not.
constexpr bool animalItems[] = {true, false, true, false, true, true};
// An index into animalItems, item() and mark(), which share one order: trilobite, maple, egg,
// bracken, footprint, fish. A change of order must be made in all three.
constexpr int footprint = 4;

void paint(Ref<Node> image, const Shared<Material>& material) {
    if (!image) return;
    if (const Ref<Graphic> graphic = image->get<Graphic>()) graphic->material = material;
}

}  // namespace

void ClassificationManager_e141001002::start() {
    // An index of 2 means at least three entries, so the materials are taken together or not at
    // all.
    if (m_ResourcesMaterials.hasIndex(2)) {
        mat_default = m_ResourcesMaterials[1];
        mat_red = m_ResourcesMaterials[2];
        mat_blue = m_ResourcesMaterials[0];
    }
}

Ref<Node> ClassificationManager_e141001002::item(int index) const {
    const Ref<Node> items[] = {TrilobiteObj, MapleObj, DinoEggObj, BrackenObj, BirdFootStepObj, FishObj};
    return index >= 0 && index < int(std::size(items)) ? items[index] : Ref<Node>();
}

// Gives the address of the flag so that callers can flip it. Null for an index out of range also
// serves OnClassification as its range check, before it reads animalItems.
bool* ClassificationManager_e141001002::mark(int index) {
    bool* marks[] = {&isCheck_Trilobite, &isCheck_Maple,        &isCheck_DinoEgg,
                     &isCheck_Bracken,   &isCheck_BirdFootStep, &isCheck_Fish};
    return index >= 0 && index < int(std::size(marks)) ? marks[index] : nullptr;
}

void ClassificationManager_e141001002::OnClassification(int index) {
    bool* marked = mark(index);
    if (!marked) return;
    // The footprint is judged first: on the plant side it is always wrong, marked or not.
    const bool wrongSide = animalItems[index] != isCheck_Animal;
    // For the other items the side matters only when a mark is set; it can be taken off from
    // either side. The maple, index 1, tapped on the animal side gives false != true, so it is
    // refused while unmarked. The footprint counts as an animal and is toggled on that side.
    if (index == footprint ? wrongSide : !*marked && wrongSide) {
        run(TryAgain());
        return;
    }
    *marked = !*marked;
    paint(item(index), *marked ? selection() : mat_default);
    bool all = true;
    for (int each = 0; each < int(std::size(animalItems)); ++each) all = all && *mark(each);
    marker_kit::setActiveIfSet(CorrectObj, all);
    // Starts the countdown in update.
    if (all) isCheck = true;
}

void ClassificationManager_e141001002::update() {
    if (!isCheck) return;
    // Adds up frame times, so CorrectObj stays in view for about three seconds before the board is
    // cleared.
    timeCheck += Time::delta();
    if (timeCheck < 3) return;
    Init();
    // Here the name is a member that holds an object, and it hides the class of the same name.
    if (ButtonManager) {
        if (const Ref<ButtonManager_e141001002> buttons = ButtonManager->get<ButtonManager_e141001002>()) {
            buttons->ObserverMode();
        }
    }
    isCheck = false;
    // Without this the next completed round would be cleared at once instead of after three
    // seconds.
    timeCheck = 0;
}

// The chosen side gets its "_abled" picture and the other its plain one. The flag set at the end
// is what OnClassification judges by; the marks stay, so both sides can be filled in turn.
void ClassificationManager_e141001002::showCategory(bool animal) {
    showResource(AnimalObj, animal ? "images/SC41_004_btn_dinosaur_footprint_animal_abled"
                                   : "images/SC41_004_btn_dinosaur_footprint_animal");
    showResource(PlantsObj, animal ? "images/SC41_004_btn_dinosaur_footprint_plant"
                                   : "images/SC41_004_btn_dinosaur_footprint_plant_abled");
    showResource(title, animal ? "images/SC41_004_bg_dinosaur_footprint_explan3"
                               : "images/SC41_004_bg_dinosaur_footprint_explan4");
    isCheck_Animal = animal;
}

void ClassificationManager_e141001002::Init() {
    for (int each = 0; each < int(std::size(animalItems)); ++each) {
        paint(item(each), mat_default);
        *mark(each) = false;
    }
    // Called directly, since OnAnimal_PlantsClick does nothing when the side is already the animal
    // one and the pictures would not be set.
    showCategory(true);
    hide(TryAgainObj, CorrectObj);
}

void ClassificationManager_e141001002::OnAnimal_PlantsClick(bool animal) {
    if (animal != isCheck_Animal) showCategory(animal);
}

// Runs as a routine so that the board goes on taking taps while the hint is up.
Routine ClassificationManager_e141001002::TryAgain() {
    marker_kit::setActiveIfSet(TryAgainObj, true);
    co_await seconds(2);
    marker_kit::setActiveIfSet(TryAgainObj, false);
}

void BrannokTrackableEventHandler_Fossil_e141001002::OnTrackingFound() {
    // Comes before anything is changed, so a page seen during a formation leaves no trace.
    if (ButtonManager::kept().mObserverMode == ButtonManager_e141001002::FossilAnimation_) return;
    btnMgr->StopMarkerlessAlarm();
    ButtonManager::kept().mIsMarkerOn = true;
    // In markerless mode only a page that is really tracked switches that mode off.
    if (!ButtonManager::kept().mIsMarkerlessOn || isReallyTracked()) btnMgr->MarkerlessModeOff();
    btnMgr->WaittingMode();
    logInfo("Trackable {0} found", trackableName());
    // Must come before FollowInfo, which reads it.
    playMgr->pmIndex = index;
    markFound();
    auto& buttons = static_cast<ButtonManager_e141001002&>(*btnMgr);
    buttons.FollowInfo();
    marker_kit::setActiveIfSet(buttons.Btn_Info, true);
    // A page whose name is outside 1 to 6 leaves the title and ShowMode alone, while FollowInfo
    // above goes by pmIndex and also covers 7 and 8.
    for (int k = 1; k <= fossils; ++k) {
        if (trackableName() != "SC41_004_mark" + std::to_string(k)) continue;
        btnMgr->setPicture(imageText, titles[k - 1]);
        buttons.ShowMode(k == 1);
    }
}

ModelPose TouchCtrl_e141001002::poseAtStart(int markerIndex) const {
    // A number without a pose of its own takes the turn of viewportTr; this test also guards the
    // table index.
    if (!isFossil(markerIndex)) return {mDefaultScale.x, viewportTr->localEuler(), {}};
    return {mDefaultScale.x, centrePoses[markerIndex - 1].angles, {}};
}

ModelPose TouchCtrl_e141001002::poseOnArrival(int markerIndex) const {
    if (!isFossil(markerIndex)) return {mDefaultScale.x, viewportTr->localEuler(), {}};
    const CentrePose& pose = centrePoses[markerIndex - 1];
    return {mDefaultScale.x, pose.angles, pose.position};
}

// True before any fossil is found and during a formation, when Play_Ani shows models of its own.
bool TouchCtrl_e141001002::hidesAll() const {
    return playMgr->pmIndex == -1 || ButtonManager::kept().mObserverMode == ButtonManager_e141001002::FossilAnimation_;
}

void TouchCtrl_e141001002::modelShown(bool shown) {
    if (shown) static_cast<PlayManager_e141001002&>(*playMgr).currObject = &node();
}

}  // namespace vq::app::e141001002
