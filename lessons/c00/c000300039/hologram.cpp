/*
 * Runs the hologram lesson: the topics page, the camera and its recording, a gallery, a painter
 * hidden among visitors and a water park, together with the chapter scripts that join them. Each
 * ScenarioData writes named groups of commands that halt at a pause; a component's click handler
 * or coroutine then calls gotoGroup with its key to set the script going again. Components switch
 * their buttons off in start(), and the script arms them through InitOrder or ReOrder1 shortly
 * before a pause, so a click cannot jump ahead of the narration. Points are booked on Main along
 * the way.
 */
#include "lessons/c00/c000300039/hologram.h"

#include <cmath>

namespace vq::app::c000300039 {

// The enum's number is the index into names, so the two must keep the same order: index 2 gives
// the path ending in MV02_2_1. The index is not range-checked, so a scene added to EScene needs
// its name at the same place here.
SceneRef scene(EScene value) {
    static const char* const names[] = {"MV02_1_0", "MV02_1_1", "MV02_2_1", "MV02_3_1",
                                        "MV02_3_2", "MV02_4_1", "MV02_5_1", "SelectMode"};
    const int index = int(value);
    return {index, String("Trellbin/c000300039/Scenes/MV02/") + names[index]};
}

namespace {
void popup() { AudioResourceManager::popup(); }
void click() {
    if (AudioResourceManager::instance) AudioResourceManager::instance->PlayUiClick();
}
void showButton(const Ref<Button>& button, bool on) {
    if (button) button->node().setActive(on);
}
// An index outside the list gives null instead of reading past its end, so a scene with fewer
// clips filled in still runs.
Shared<AudioClip> entry(const List<Shared<AudioClip>>& clips, int i) {
    return i >= 0 && i < clips.size() ? clips[i] : nullptr;
}
}  // namespace

// The hologram's topics of chapter 2_1.

void c000300039_HologramInfo::start() {
    // openCount is what tells the first topic from the second, so it has to be zero before a
    // button can be clicked. The buttons are visible but dead until ReOrder1.
    openCount = 0;
    switchNode(CloseSet, true);
    switchNode(WhatisSet, false);
    switchNode(PrincipleSet, false);
    for (const Ref<Button>& button : {ButtonWhatis1, ButtonWhatis2, ButtonPrinciple1, ButtonPrinciple2}) {
        switchButton(button, false);
        showButton(button, true);
    }
}

void c000300039_HologramInfo::ReOrder1() {
    switchButton(ButtonWhatis1, true);
    switchButton(ButtonPrinciple1, true);
}

void c000300039_HologramInfo::OnClickWhatis() {
    ++openCount;
    run(GameStep1());
}

void c000300039_HologramInfo::OnClickPrinciple() {
    ++openCount;
    run(GameStep2());
}

// Plays the first topic's page and then decides by openCount. Opened first, the count is 1 and the
// panel returns to the topics with only the other topic offered; opened second, the count is 2 and
// the script jumps on. GameStep2 is its mirror image.
Routine c000300039_HologramInfo::GameStep1() {
    popup();
    // An opened topic loses its buttons for good, so it cannot be opened twice; otherwise the same
    // topic read twice would bring openCount to 2 and skip the other one.
    for (const Ref<Button>& button : {ButtonWhatis1, ButtonWhatis2}) {
        switchButton(button, false);
        showButton(button, false);
    }
    // The other topic is locked while this page is read. A click on it now would raise openCount
    // and start GameStep2 over the running narration.
    switchButton(ButtonPrinciple1, false);
    switchNode(CloseSet, false);
    switchNode(WhatisSet, true);
    switchNode(PrincipleSet, false);
    bringIntoView();
    co_await afterPage(entry(clip, 1));
    if (openCount >= 2) {
        // The page is left standing here: the chapter's script hides the whole panel itself at the
        // start of its step02.
        Main::instance().gotoGroup(GotoGroupKey);
        co_return;
    }
    popup();
    switchNode(CloseSet, true);
    switchNode(WhatisSet, false);
    switchButton(ButtonPrinciple1, true);
    bringIntoView();
}

Routine c000300039_HologramInfo::GameStep2() {
    popup();
    // Only the first button of the other topic is locked and later unlocked; ReOrder1 likewise
    // arms just the first ones.
    switchButton(ButtonWhatis1, false);
    for (const Ref<Button>& button : {ButtonPrinciple1, ButtonPrinciple2}) {
        switchButton(button, false);
        showButton(button, false);
    }
    switchNode(CloseSet, false);
    switchNode(WhatisSet, false);
    switchNode(PrincipleSet, true);
    bringIntoView();
    co_await afterPage(entry(clip, 2));
    if (openCount >= 2) {
        Main::instance().gotoGroup(GotoGroupKey);
        co_return;
    }
    popup();
    switchNode(CloseSet, true);
    switchNode(PrincipleSet, false);
    switchButton(ButtonWhatis1, true);
    bringIntoView();
}

// In the viewer the page, or the topics again, opens where the pupil looks, the head still turned to the button.
void c000300039_HologramInfo::bringIntoView() {
    if (const Ref<VRControl> control = VRControl::instance()) control->BringIntoView(node());
}

// Starts the narration, books the points at once and resumes one second after the clip's length.
// The 50 points are given when a page opens, not when it has been heard out, so both topics
// together bring 100.
Routine c000300039_HologramInfo::afterPage(Shared<AudioClip> narration) {
    const float length = playFor(AudioObject1, narration);
    Main::instance().AddMissionScore(50);
    co_await seconds(length + 1);
}

// The camera, the record, stop and saving panels of chapter 2_1.

void c000300039_Camera::start() {
    popup();
    // The button stays dead until the script's InitOrder, which comes after the spoken explanation
    // of the camera. The animator and the scanner effect are looked up once here, and each may be
    // absent, hence the tests before their use.
    switchButton(CameraButton, false);
    CameraAni = CameraAniObj ? CameraAniObj->get<Animator>() : Ref<Animator>();
    eff = CameraAniObj ? CameraAniObj->getInChildren<ScannerObject>() : Ref<ScannerObject>();
}

void c000300039_Camera::InitOrder() {
    switchButton(CameraButton, true);
    popup();
    if (eff) eff->ScaneActive(true);
}

// Lights the camera's effect again without arming its button: the script calls this while the
// recording is being saved, when a click must not jump back to the recording.
void c000300039_Camera::ReOrder1() {
    if (eff) eff->ScaneActive(true);
}

// Effect and button go off before the jump, so a second click cannot send the script to the same
// group again.
void c000300039_Camera::OnClick() {
    if (eff) eff->ScaneActive(false);
    switchButton(CameraButton, false);
    if (CameraAni) CameraAni->setTrigger("MV02_Record_Camera_Rotation");
    Main::instance().gotoGroup(GotoGroupKey1);
}

// The button is switched off first, so a second click cannot start another Processor that would
// swap the same picture out of step. The blinking goes on after the jump, as the script keeps this
// panel up for a few seconds more.
void c000300039_Record::OnClick() {
    switchButton(button1, false);
    flag = true;
    run(Processor());
    Main::instance().gotoGroup(GotoGroupKey);
}

// Alternates two pictures, half a second each. The flag is looked at once a round, so after it is
// cleared the current round of one second still runs to its end.
Routine c000300039_Record::Processor() {
    while (flag && image1) {
        image1->setSprite(sprite1);
        co_await seconds(0.5f);
        image1->setSprite(sprite2);
        co_await seconds(0.5f);
    }
}

void c000300039_Stop::OnClick() {
    switchButton(button1, false);
    Main::instance().gotoGroup(GotoGroupKey);
}

void c000300039_InputSave::start() {
    flag = true;
    run(Process());
}

// Runs through four pictures at half a second each, a round of two seconds, for as long as flag is
// set; the flag is tested between rounds and not between pictures.
Routine c000300039_InputSave::Process() {
    while (flag && image) {
        for (const Shared<Texture>& picture : {sprite1, sprite2, sprite3, sprite4}) {
            image->setSprite(picture);
            co_await seconds(0.5f);
        }
    }
}

// The gallery of chapter 3_1.

namespace {
// Hides the children and returns them in the order of the scene tree. GalleryStart and the
// visitors' reveal rely on that order, because they pair nodes by index. A missing parent gives an
// empty list.
List<Ref<Node>> hiddenChildren(const Ref<Node>& parent) {
    List<Ref<Node>> children;
    if (!parent) return children;
    for (const Ref<Node>& child : parent->children()) {
        child->hide();
        children.add(child);
    }
    return children;
}
// An index without a node is passed over, so a scene with fewer holograms than exhibits shows the
// exhibits all the same.
void showAt(const List<Ref<Node>>& nodes, int i) {
    if (i >= 0 && i < nodes.size()) nodes[i]->show();
}
}  // namespace

// Prepares an empty room: the three groups and the statue are hidden until GalleryStart reveals
// them. The statue itself is the first child of Venus; without one the function ends early and the
// Venus fields stay unset, which the later null tests allow for.
void c000300039_ArtGallery_MV02_3_1::start() {
    HoloObject = hiddenChildren(Holo);
    PictureObject = hiddenChildren(Picture);
    SpectatorsObject = hiddenChildren(Spectators);
    switchNode(Venus, false);
    const Ref<Node> statue = Venus && Venus->childCount() > 0 ? Venus->child(0) : Ref<Node>();
    if (!statue) return;
    VenusAni = statue->get<Animator>();
    // With its animator disabled the statue stands still until OnClickVenus enables it.
    if (VenusAni) VenusAni->setEnabled(false);
    VenusButton = statue->get<Button>();
    switchButton(VenusButton, false);
    VenusEff = statue->get<ScannerObject>();
    VenusRenderer = statue->get<MeshRenderer>();
}

// Reveals the room piece by piece, each exhibit with its own hologram. The Holo list is read as
// one row: pictures from 0, visitors from 5, the statue last. With five pictures and four visitors
// the visitors take 5 to 8 and the statue 4 + 5 = 9, so a change in the number of pictures means
// changing the 5 in both places.
Routine c000300039_ArtGallery_MV02_3_1::GalleryStart() {
    for (int i = 0; i < PictureObject.size(); ++i) {
        PictureObject[i]->show();
        showAt(HoloObject, i);
        co_await seconds(0.2f);
    }
    co_await seconds(0.2f);
    for (int i = 0; i < SpectatorsObject.size(); ++i) {
        // The visitor of this name stays hidden, and so does the hologram at its index. Since i
        // still counts it, the visitors after it keep their own holograms.
        if (SpectatorsObject[i]->name() == "MV02_Drusk_01") continue;
        SpectatorsObject[i]->show();
        showAt(HoloObject, i + 5);
        co_await seconds(0.3f);
    }
    co_await seconds(0.3f);
    switchNode(Venus, true);
    showAt(HoloObject, SpectatorsObject.size() + 5);
}

// Offers the statue: only from here on can it be clicked, and its effect shows the pupil where.
void c000300039_ArtGallery_MV02_3_1::ReOrder1() {
    popup();
    switchButton(VenusButton, true);
    if (VenusEff) VenusEff->ScaneActive(true);
}

void c000300039_ArtGallery_MV02_3_1::OnClickVenus() {
    switchButton(VenusButton, false);
    if (VenusAni) VenusAni->setEnabled(true);
    if (VenusEff) VenusEff->ScaneActive(false);
    // The statue changes its material only if the resource manager is set and knows one named
    // Venus; otherwise it keeps its look and the script still goes on.
    if (VenusRenderer && orm) {
        if (const Shared<Material> look = orm->FindMaterial("Venus")) VenusRenderer->setMaterial(look);
    }
    Main::instance().gotoGroup(GotoGroupKey);
}

// The painter among the visitors of chapter 3_2.

void c000300039_ArtGallery_MV02_3_2::start() {
    SpectatorsObject.clear();
    // The last child of Spectators is left out, so it gets no button, effect or answer index.
    // Written as i + 1 < size, the loop also does nothing for an empty group. The list must be
    // filled before the two calls below, which walk over it.
    if (Spectators) {
        const List<Ref<Node>> all = Spectators->children();
        for (int i = 0; i + 1 < all.size(); ++i) SpectatorsObject.add(all[i]);
    }
    SpectatorsButton(false);
    SpectatorsEff(false);
    DruskanimObject = Drusk ? Drusk->get<Animator>() : Ref<Animator>();
    switchNode(Drusk, false);
    switchNode(DruskMain_holo, false);
}

void c000300039_ArtGallery_MV02_3_2::SpectatorsButton(bool b) {
    for (const Ref<Node>& visitor : SpectatorsObject) switchButton(visitor->getInChildren<Button>(), b);
}

// The effects sit on the visitors' direct children, and one visitor may carry several; parts
// without one are skipped.
void c000300039_ArtGallery_MV02_3_2::SpectatorsEff(bool b) {
    for (const Ref<Node>& visitor : SpectatorsObject) {
        for (const Ref<Node>& part : visitor->children()) {
            if (const Ref<ScannerObject> scan = part->get<ScannerObject>()) scan->ScaneActive(b);
        }
    }
}

void c000300039_ArtGallery_MV02_3_2::InitOrder() {
    popup();
    SpectatorsEff(true);
    SpectatorsButton(true);
}

// Buttons and effects go off before the run starts, so neither a second right answer nor a late
// wrong one can overlap with it.
void c000300039_ArtGallery_MV02_3_2::OnClickRight() {
    SpectatorsButton(false);
    SpectatorsEff(false);
    run(DruskRun());
}

// The index counts within SpectatorsObject, and a number outside it is logged and ignored. The
// buttons stay live after a wrong answer, so the pupil can try again, at the cost of 10 points
// each time.
void c000300039_ArtGallery_MV02_3_2::OnClickWrong(int i) {
    if (i < 0 || i >= SpectatorsObject.size()) {
        logWarning("c000300039_ArtGallery_MV02_3_2: no visitor {0} to answer", i);
        return;
    }
    run(WrongRun(i));
}

void c000300039_ArtGallery_MV02_3_2::play(const Ref<AudioSource>& source, int i) { playFor(source, entry(clips, i)); }

// A missing clip counts as 0 seconds, so a wait for it ends at once and the run continues.
float c000300039_ArtGallery_MV02_3_2::length(int i) const {
    const Shared<AudioClip> found = entry(clips, i);
    return found ? found->length() : 0;
}

// The click sounds even when there is no visitor to turn. The index must not be negative: DruskRun
// passes 0, and OnClickWrong has tested its own before WrongRun starts.
void c000300039_ArtGallery_MV02_3_2::turn(int i) {
    click();
    if (i >= SpectatorsObject.size()) return;
    if (const Ref<Animator> animator = SpectatorsObject[i]->getInChildren<Animator>()) animator->setTrigger("Turn");
}

// The timeline of the right answer: visitor 0 turns, three seconds later come the two answer clips
// and 100 points, then visitors 0 and 2 leave with their holograms. Once clip 6 has played out,
// Drusk appears and speaks, and a second later the script jumps on.
Routine c000300039_ArtGallery_MV02_3_2::DruskRun() {
    turn(0);
    co_await seconds(3);
    play(AudioObject1, 0);
    play(AudioObject2, 2);
    Main::instance().AddMissionScore(100);
    co_await seconds(2);
    if (!SpectatorsObject.empty()) SpectatorsObject[0]->hide();
    switchNode(DruskQ_holo, false);
    co_await seconds(1);
    if (SpectatorsObject.size() > 2) SpectatorsObject[2]->hide();
    switchNode(Photographer_holo, false);
    play(AudioObject2, 6);
    co_await seconds(length(6));
    switchNode(Drusk, true);
    switchNode(DruskMain_holo, true);
    if (DruskanimObject) DruskanimObject->setTrigger("Speak");
    co_await seconds(1);
    Main::instance().gotoGroup(GotoGroupKey1);
}

// Leaves the visitor four seconds to turn before the verdict is heard and the points are taken.
// There is no jump, so the script stays at its pause and waits for another answer.
Routine c000300039_ArtGallery_MV02_3_2::WrongRun(int i) {
    turn(i);
    co_await seconds(4);
    play(AudioObject1, 1);
    play(AudioObject2, 3);
    Main::instance().AddMissionScore(-10);
}

// Takes 3 + 3 + 7 = 13 seconds up to the jump. The script shows the photo panel after a wait of 6,
// about when Drusk is hidden here, and the panel stays for 2 + 5 = 7, so the jump falls at about
// its end.
Routine c000300039_ArtGallery_MV02_3_2::PhotoYesRun() {
    if (DruskanimObject) DruskanimObject->setTrigger("Yes");
    co_await seconds(3);
    play(AudioObject1, 4);
    co_await seconds(3);
    switchNode(Drusk, false);
    switchNode(DruskMain_holo, false);
    co_await seconds(7);
    Main::instance().gotoGroup(GotoGroupKey2);
}

// The shorter way, 1.5 + 5 = 6.5 seconds without a photo. It ends at the same GotoGroupKey2 as
// PhotoYesRun, which is where the two branches meet again.
Routine c000300039_ArtGallery_MV02_3_2::PhotoNoRun() {
    if (DruskanimObject) DruskanimObject->setTrigger("No");
    co_await seconds(1.5f);
    play(AudioObject1, 5);
    co_await seconds(5);
    switchNode(Drusk, false);
    Main::instance().gotoGroup(GotoGroupKey2);
}

void c000300039_DruskPhoto_MV02_3_2::start() {
    switchImage(DruskText, false);
    // A reference on purpose or not, it writes through: an AvatarID of 0 becomes 1 in Main's
    // shared data and stays so after this panel has closed.
    int& avatar = Main::instance().contantData.AvatarID;
    if (avatar == 0) avatar = 1;
    // Avatar numbers start at 1 and the pictures at 0, so avatar 3 takes sprAvatars[2]. A number
    // without a picture is logged and the image is hidden, but the panel still runs its time.
    if (imgPicture && avatar >= 1 && avatar <= sprAvatars.size()) {
        imgPicture->setSprite(sprAvatars[avatar - 1]);
    } else {
        logWarning("c000300039_DruskPhoto_MV02_3_2: no photo for avatar {0}", avatar);
        switchImage(imgPicture, false);
    }
    run(Run());
}

// The caption comes after two seconds and the panel hides itself five seconds later; no button is
// needed to close it.
Routine c000300039_DruskPhoto_MV02_3_2::Run() {
    co_await seconds(2);
    switchImage(DruskText, true);
    playFor(AudioObject1, entry(clips, 0));
    co_await seconds(5);
    node().hide();
}

// The water park of chapter 4_1.

Vec3 c000300039_WaterPark::GetShootAngle(const Vec3& target) {
    // With x as the first argument and z as the second, the angle is measured from the z axis
    // towards x: a target at (0, 0, 1) gives 0, one at (1, 0, 0) gives 90. The height y plays no
    // part.
    const double yaw = std::atan2(double(target.x), double(target.z)) * 180 / 3.14159265358979323846;
    return Vec3(0, float(yaw), 0);
}

// The stage number is the common key of the park: round, animal, button, offset and jump key all
// follow this order from 1 to 4. Other numbers give an empty reference.
Ref<Node> c000300039_WaterPark::animal(int stage) const {
    switch (stage) {
        case 1: return Tropical_Fish_A;
        case 2: return Yellowtail;
        case 3: return Tropical_Fish_B;
        case 4: return Killer_Whale;
        default: return {};
    }
}

void c000300039_WaterPark::start() {
    GameStep = 0;
    switchNode(Killer_Whale, false);
    for (int stage = 1; stage <= 3; ++stage) ActiveBubbleEffect(animal(stage), false);
    // The pairs carry the addresses of the button fields, so the loop fills the members
    // themselves. Inactive nodes are searched too, because the whale was hidden a few lines above
    // and its button would otherwise be missed.
    for (auto [stage, button] : {std::pair{1, &Tropical_Fish_A_Button}, std::pair{2, &Yellowtail_Button},
                                 std::pair{3, &Tropical_Fish_B_Button}, std::pair{4, &Killer_Whale_Button}}) {
        const Ref<Node> found = animal(stage);
        *button = found ? found->getInChildren<Button>(Inactive::Include) : Ref<Button>();
        switchButton(*button, false);
    }
}

// Opens the next round. The round is simply the number of calls so far: the script calls this once
// before each of its four feeding pauses, and an additional call would skip an animal. The bubbles
// of the fish fed before are stopped here.
void c000300039_WaterPark::InitOrder() {
    GameTimeStart(true);
    ++GameStep;
    for (int stage = 1; stage <= 3; ++stage) ActiveBubbleEffect(animal(stage), false);
    InitGame(GameStep);
}

void c000300039_WaterPark::InitGame(int gameStep) {
    if (gameStep < 1 || gameStep > 4) return;
    popup();
    enableButtons(gameStep);
    ActiveSelectEffect(animal(gameStep), true);
}

// The three fish can be clicked in each round, so that a wrong choice is possible; the whale joins
// them only in round 4.
void c000300039_WaterPark::enableButtons(int stage) {
    for (const Ref<Button>& button : {Tropical_Fish_A_Button, Yellowtail_Button, Tropical_Fish_B_Button}) {
        switchButton(button, true);
    }
    if (stage == 4) switchButton(Killer_Whale_Button, true);
}

// Judges a click on the animal of the given stage, which must be 1 to 4 as it indexes both tables.
// If it is not this round's animal, Wrong() takes points and the round stays open. If it is, the
// animal bubbles, the feed is aimed for three seconds and the script jumps: stage 2, for example,
// uses the offset -8 and GotoGroupKey2.
void c000300039_WaterPark::fed(int stage) {
    GameTimerRest();
    if (GameStep != stage) {
        Wrong();
        return;
    }
    static const float offsets[] = {25, -8, -20, -10};
    const Ref<Node> fish = animal(stage);
    ActiveBubbleEffect(fish, true);
    ActiveSelectEffect(fish, false);
    FeedRotOffect = offsets[stage - 1];
    FeedTarget = fish;
    Right();
    FeedTime = 3;
    const String keys[] = {GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4};
    Main::instance().gotoGroup(keys[stage - 1]);
}

void c000300039_WaterPark::OnClickKiller_Whale() {
    // The whale's button is armed only in round 4, the last, so no further round needs the timer.
    GameTimeStart(false);
    fed(4);
}

// Locking the buttons ends the round: the animal cannot be fed twice, and nothing can be clicked
// until the next InitOrder. Four right answers bring 200 points.
void c000300039_WaterPark::Right() {
    Main::instance().AddMissionScore(50);
    for (const Ref<Button>& button :
         {Tropical_Fish_A_Button, Yellowtail_Button, Tropical_Fish_B_Button, Killer_Whale_Button}) {
        switchButton(button, false);
    }
    playFor(AudioObject1, entry(clips, 0));
    playFor(AudioObject2, entry(clips, 2));
}

void c000300039_WaterPark::Wrong() {
    Main::instance().AddMissionScore(-10);
    playFor(AudioObject1, entry(clips, 1));
    playFor(AudioObject2, entry(clips, 3));
}

// Must come before the InitOrder of round 4, which highlights the whale, as the whale is hidden
// until now. The script calls it once more after the feeding, and then it serves to still the
// whale's bubbles, which InitOrder's loop over stages 1 to 3 leaves alone.
void c000300039_WaterPark::ReOrder1() {
    switchNode(Killer_Whale, true);
    ActiveBubbleEffect(Killer_Whale, false);
    ActiveBubbleEffect(Tropical_Fish_B, false);
}

// Ends the feeding from whichever round is open: the fish are shown as fed, and the script goes to
// the same group as after the whale. GameStep is not changed.
void c000300039_WaterPark::StopGame() {
    GameTimeStart(false);
    for (const Ref<Button>& button :
         {Tropical_Fish_A_Button, Yellowtail_Button, Tropical_Fish_B_Button, Killer_Whale_Button}) {
        switchButton(button, false);
    }
    for (int stage = 1; stage <= 3; ++stage) {
        ActiveBubbleEffect(animal(stage), true);
        ActiveSelectEffect(animal(stage), false);
    }
    Main::instance().gotoGroup(GotoGroupKey4);
}

namespace {
/// The effect holders of an animal: the children of a fish's first child, or the whale's own children.
List<Ref<Node>> effectHolders(const Ref<Node>& animal, bool direct) {
    if (!animal) return {};
    if (direct) return animal->children();
    return animal->childCount() > 0 ? animal->child(0)->children() : List<Ref<Node>>();
}
}  // namespace

// Starts or stops the bubbles under the animal's holders. The comparison with Killer_Whale picks
// the tree layout, since the whale has its holders one level higher than a fish. Holders without
// particles are skipped.
void c000300039_WaterPark::ActiveBubbleEffect(const Ref<Node>& fish, bool b) {
    for (const Ref<Node>& holder : effectHolders(fish, fish == Killer_Whale)) {
        if (const Ref<Particles> bubbles = holder->getInChildren<Particles>(Inactive::Include))
            b ? bubbles->play() : bubbles->stop();
    }
}

void c000300039_WaterPark::ActiveSelectEffect(const Ref<Node>& fish, bool b) {
    for (const Ref<Node>& holder : effectHolders(fish, fish == Killer_Whale)) {
        if (const Ref<ScannerObject> scan = holder->getInChildren<ScannerObject>(Inactive::Include))
            scan->ScaneActive(b);
    }
}

// While FeedTime runs, the feed is turned anew each frame towards the target's current position,
// so it follows a moving animal. For the whale straight ahead on the z axis the yaw is 0 and the
// feed turns to 0 + 180 - 10 = 170 degrees. At zero the feed keeps its last direction.
void c000300039_WaterPark::update() {
    if (FeedTime <= 0 || !Feed || !FeedTarget) return;
    FeedTime -= Time::delta();
    const float yaw = GetShootAngle(FeedTarget->position()).y;
    Feed->setLocalEuler(Vec3(-10.569f, yaw + 180 + FeedRotOffect, 0));
    if (FeedTime <= 0) FeedTime = 0;
}

void c000300039_WaterPark::GameTimeStart(bool b) { GameTimer::startOn(*this, timer, b); }

void c000300039_WaterPark::GameTimerRest() { GameTimer::resetOn(*this, timer); }

// Chapter 1_1: the board, the welcome and the avatar.

void c000300039_SceneFrame_MV02_1_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_1-1_시각정보를"));
    uc->Wait(1);
    ScheduleInfoBoard();
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    // The growth from zero is ordered before the robot is shown, so it does not appear at full
    // size first. On leaving, the order is reversed: shrink, then hide.
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV02_1_2_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_1-2-1_웰컴"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.2f);
    uc->HideObject(FutureRobot);
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_1-2-3_자신의"));
    uc->ShowUI(Ref<UiPanel>(AvatarList));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, scene(EScene::MV02_Chapter2_1));
}

// Chapter 2_1: the hologram call.

void c000300039_SceneFrame_MV02_2_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV02_2_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-1-1_요 원"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowUI(Ref<UiGamePanel>(HoloInfo));
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_2-1-2_홀로그"));
    // Arms the two topic buttons; the pause after it is left by the jump at the end of the second
    // topic.
    uc->ReOrder1(Ref<UiGamePanel>(HoloInfo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->HideUI(Ref<UiGamePanel>(HoloInfo));
    uc->Wait(1);
    // Start and end are the same place, so this does not glide: it sets the robot at HoloPosition
    // while it is still hidden.
    uc->LerpTransform(true, FutureRobot, HoloPosition, HoloPosition, 0.1f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV02_2_1_5");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-1-5_요즘은"));
    uc->__ScheduleGroup("step02_1");
    uc->ShowObject(CameraObject ? Ref<Node>(&CameraObject->node()) : Ref<Node>());
    uc->AnimationTrigger(false, FutureRobot, "MV02_2_1_6");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-1-6_이"));
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "MV02_2_1_7");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-1-7_이 카메라로"));
    uc->ShowMissionUI(1);
    uc->Wait(1);
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-2-1_카메라를"));
    // The camera becomes clickable only after the spoken instruction, and its OnClick is what
    // leads out of the following pause.
    uc->UnitOrder_Init(Ref<IUnitOrder>(CameraObject));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(3);
    // The camera stands between the pupil and the video's board: it steps aside while its video plays, so that it
    // hides neither the picture nor its caption.
    const Ref<Node> camera = CameraObject ? Ref<Node>(&CameraObject->node()) : Ref<Node>();
    uc->HideObject(camera);
    uc->ShowObject(VideoPanel());
    uc->VideoPlayHideStart(true, false, VideoPanel(), "MV02_2-2_Movie_c000300039.mp4");
    uc->Wait(0.1f);
    uc->HideObject(VideoPanel());
    uc->ShowObject(camera);
    uc->Wait(1);
    uc->AudioPlay(false, false, FutureRobot, clip("MV02_2-2-2_레코딩을"));
    uc->ShowUI(Ref<UiPanel>(RecordCamera));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(1.5f);
    // The robot and the camera get their recording animations together, and four seconds are left
    // for them before the stop panel takes the place of the record panel.
    uc->AnimationTrigger(false, FutureRobot, "MV02_Record_Animation");
    uc->AnimationTrigger(false, CameraObjectAnimation, "MV02_Record_Camera_Recording");
    uc->Wait(4);
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_2-2-3_정지를"));
    uc->HideUI(Ref<UiPanel>(RecordCamera));
    uc->ShowUI(Ref<UiPanel>(StopCamera));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->HideUI(Ref<UiPanel>(StopCamera));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->ShowUI(Ref<UiPanel>(InputSave));
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_2-2-4_현재"));
    uc->ReOrder1(Ref<IUnitOrder>(CameraObject));
    uc->Wait(7.5f);
    uc->HideUI(Ref<UiPanel>(InputSave));
    uc->HideObject(CameraObject ? Ref<Node>(&CameraObject->node()) : Ref<Node>());
    uc->Wait(1.5f);
    uc->ShowUI(Ref<UiPanel>(SpaceMod));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_2-2-5_입체정보가"));
    uc->Wait(1);
    uc->HideUI(Ref<UiPanel>(SpaceMod));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_2-2-6_플레이를"));
    uc->ShowUI(Ref<UiPanel>(Play));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    uc->HideUI(Ref<UiPanel>(Play));
    uc->ShowObject(HoloEff);
    uc->ShowObject(HoloFuture);
    uc->Wait(4);
    uc->ShowObject(HoloSuccess);
    uc->AddMissionScore(100);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(3.5f);
    uc->HideObject(HoloSuccess);
    uc->HideObject(HoloEff);
    uc->HideObject(HoloFuture);
    uc->__ScheduleGroup("step07");
    uc->Wait(0.5f);
    // The robot was hidden in step05, so it is brought back to OrgTrans unseen and then grows
    // there; the quiz below starts from that same place.
    uc->LerpTransform(true, FutureRobot, HoloPosition, OrgTrans, 0.1f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->Wait(1);
    uc->AnimationTrigger(false, FutureRobot, "MV02_2_2_7");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_2-2-7_오오"));
    uc->Wait(1);
    uc->ShowMissionUI(0);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    // The quiz and the change of scene are handed over together: the group name step08 and the
    // next scene are passed in, so no such group is written out here.
    ScheduleQuizTimeEnd(OrgTrans, QuizTrans, Ref<UiGamePanel>(Quiz), 1, "step08", scene(EScene::MV02_Chapter3_1));
}

// Chapter 3_1: the hologram gallery.

void c000300039_SceneFrame_MV02_3_1::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "MV02_3_1_1");
    uc->AudioPlay(true, false, FutureRobot, clip("MV02_3-1-1_우리는"));
    uc->ShowMissionUI(2);
    uc->Wait(1);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(HoloOn));
    uc->AudioPlay(false, false, AudioObject1, clip("MV02_3-1-2_홀로그램"));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(HoloOn));
    uc->UnitOrder_Init(Ref<IUnitOrder>(ArtGallery));
    uc->Wait(4.5f);
    uc->ShowUI(Ref<UiPanel>(Exhibition));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-1-3_홀로그램"));
    uc->Wait(0.5f);
    uc->HideUI(Ref<UiPanel>(Exhibition));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-1-4_조각품을"));
    // Arms the statue, which has to happen before the pause, because the click on it is the way
    // on.
    uc->ReOrder1(Ref<IUnitOrder>(ArtGallery));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->ShowUI(Ref<UiPanel>(VenusInfo));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-1-5_밀로의"));
    uc->AddMissionScore(100);
    uc->Wait(9.5f);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV02_Chapter3_2));
}

// Chapter 3_2: the painter among the visitors.

void c000300039_SceneFrame_MV02_3_2::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->ShowMissionUINoSound(2);
    uc->FadeIn(true);
    uc->Wait(2);
    uc->ShowUI(Ref<UiPanel>(StarryNightInfo));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-2-1_이 작품은"));
    uc->Wait(1);
    uc->HideUI(Ref<UiPanel>(StarryNightInfo));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-2-2_미술가"));
    // The visitors are armed after the question has been spoken. Only the right answer leads past
    // the pause.
    uc->UnitOrder_Init(Ref<IUnitOrder>(ArtGallery));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-2-4_요원이"));
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_3-2-5_Drusk"));
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(DruskShotYesNo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03_YES");
    uc->ReOrder1(Ref<IUnitOrder>(ArtGallery));
    uc->HideUI(Ref<UiPanel>(DruskShotYesNo));
    uc->Wait(6);
    uc->ShowUI(Ref<UiPanel>(DruskPhoto));
    // This pause keeps the YES branch from running on into the NO branch written below it; the
    // jump at the end of the photo run brings the script to the common part.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03_NO");
    uc->ReOrder2(Ref<IUnitOrder>(ArtGallery));
    uc->HideUI(Ref<UiPanel>(DruskShotYesNo));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->Wait(2);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(QuizBGM);
    uc->AnimationTrigger(false, FutureRobot, "Future_OX_Select");
    uc->AudioPlay(false, false, FutureRobot, clip("자 가볍게"));
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 0.6f);
    uc->Wait(1);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->ShowMissionUINoSound(0);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->Wait(2.5f);
    uc->HideUI(Ref<UiGamePanel>(Quiz));
    uc->ShowObject(QuizClear);
    uc->AudioPlay(false, false, AudioObject1, clip("미션클리어"));
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV02_Chapter4_1));
}

// Chapter 4_1: the water park.

void c000300039_SceneFrame_MV02_4_1::ScenarioData() {
    const Ref<IUnitOrder> park(WaterPark);
    uc->__ScheduleGroup("step01");
    uc->FadeOutMainBGM();
    uc->FadeInSubBGM(WaterBGM, 0.75f);
    uc->ShowMissionUINoSound(0);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-1-1_이곳은"));
    uc->Wait(2);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-1-2_물고기들과"));
    uc->ShowMissionUINoSound(3);
    uc->Wait(1);
    uc->__ScheduleGroup("step02");
    uc->ShowUI(Ref<UiPanel>(FishInfoA));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-2-1_연두빛"));
    // The pattern of the three fish rounds: show the panel, tell about the animal, open the round,
    // pause. The park counts the rounds itself, so these calls must stay in the order of its
    // stages.
    uc->UnitOrder_Init(park);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->HideUI(Ref<UiPanel>(FishInfoA));
    // Five seconds outlast the three for which the feed is aimed, so the feeding is over before
    // the next animal's panel appears.
    uc->Wait(5);
    uc->ShowUI(Ref<UiPanel>(FishInfoYellow));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-2-2_힘차게"));
    uc->UnitOrder_Init(park);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step04");
    uc->HideUI(Ref<UiPanel>(FishInfoYellow));
    uc->Wait(5);
    uc->ShowUI(Ref<UiPanel>(FishInfoB));
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-2-3_주황빛"));
    uc->UnitOrder_Init(park);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->HideUI(Ref<UiPanel>(FishInfoB));
    uc->Wait(5);
    uc->ShowUI(Ref<UiPanel>(Killer_Whale));
    // The whale has to be visible before UnitOrder_Init opens round 4 and switches on its
    // highlight.
    uc->ReOrder1(park);
    uc->AudioPlay(false, false, AudioObject2, clip("범고래 소리"));
    uc->Wait(3);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-2-4_커다란"));
    uc->UnitOrder_Init(park);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step06");
    // The panels of all four animals are hidden, not just the whale's, so the group can be entered
    // from an earlier round when the feeding is stopped.
    uc->HideUI(Ref<UiPanel>(FishInfoA));
    uc->HideUI(Ref<UiPanel>(FishInfoYellow));
    uc->HideUI(Ref<UiPanel>(FishInfoB));
    uc->HideUI(Ref<UiPanel>(Killer_Whale));
    uc->Wait(5);
    uc->ReOrder1(park);
    uc->AudioPlay(true, false, AudioObject1, clip("MV02_4-2-6_모두에게"));
    uc->ShowObject(MissionClear);
    uc->AudioPlay(true, false, AudioObject1, clip("미션클리어"));
    uc->Wait(4);
    uc->HideObject(MissionClear);
    uc->__ScheduleGroup("step07");
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, "Future_Quiz_Go");
    uc->AudioPlay(true, false, AudioObject1, clip("자 이제 퀴즈"));
    uc->ShowMissionUINoSound(0);
    // The park's music runs as sub music here, so it is faded out by name before the quiz music
    // comes in on the same kind of track.
    uc->FadeOutSubBGM(WaterBGM);
    uc->FadeInSubBGM(QuizBGM);
    uc->LerpTransform(false, FutureRobot, OrgTrans, QuizTrans, 1);
    uc->ShowUI(Ref<UiGamePanel>(Quiz));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step08");
    uc->Wait(3);
    uc->FadeOut(true);
    uc->Wait(0.1f);
    uc->__ChangeScene(false, scene(EScene::MV02_Chapter5_1));
}

}  // namespace vq::app::c000300039
