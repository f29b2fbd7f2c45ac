/*
 * Runs a lesson where places are found on a globe and then seen up close, in two separate forms.
 * In the marker part, Manager_m220002019 keeps parallel lists indexed by the current marker, and
 * clicks on pins lead from globe to city. In the journey, Manager2_m220002019 is the hub: First
 * and OpenStart reset it, ClickMark gathers places, StartExplore leads to the plane, and the
 * plane's arrival opens the map, then the city, its photos and its note. SaveNote offers the next
 * flight or builds the summary. Marks, cities and the plane report back through the manager's
 * Instance().
 */
#include "lessons/m22/m220002019/globe_trip.h"

#include "frameworks/marker_kit/markers/multi_target.h"
#include "frameworks/marker_kit/motion/placement.h"

namespace vq::app::m220002019 {

namespace {

Ref<Node> nodeOf(const Ref<Collider>& collider) { return collider ? Ref<Node>(collider->node()) : Ref<Node>(); }

// Switches the collider's whole node, not the component. The journey also uses setEnabled on a
// collider, which is a separate switch: a shown node can still hold a disabled collider.
void showCollider(const Ref<Collider>& collider, bool shown) {
    if (collider) collider->node().setActive(shown);
}

void setLostPositionY(const Ref<MarkerFree_O>& holder, float y) {
    if (holder) holder->LostPosition.y = y;
}

// A null texture is stored as well, so a page without a picture clears the one before it. The
// native size is taken from the new texture, hence after the assignment and not for null.
void setTexture(const Ref<RawImage>& widget, Shared<Texture> texture, bool native = false) {
    if (!widget) return;
    widget->texture = texture;
    if (native && texture) widget->useNativeSize();
}

// Lets the parallel lists differ in length: an index past the end, or -1 for no marker, gives the
// fallback, which for a Ref is an empty one that the callers skip.
template <class T>
T entryOr(const List<T>& list, int index, T otherwise = {}) {
    return list.hasIndex(index) ? list[index] : otherwise;
}

// The local position and scale count from the parent, so the parent comes first, and the node is
// active before Play is called on it.
void hangGuide(const Ref<C_HandMotionGuide>& guide, Node& parent, Vec3 at, float scale) {
    if (!guide) return;
    guide->node().setParent(Ref<Node>(parent));
    guide->node().setLocalPosition(at);
    guide->node().setLocalScale(Vec3::one * scale);
    guide->node().setActive(true);
    guide->Play();
}

}  // namespace

// The marker part.

int Manager_m220002019::current() {
    // Without a marker manager the index is -1. The click handlers return on a negative index, and
    // the other uses go through hasIndex or entryOr, which treat it as no entry.
    const Ref<MultiTargetManager_O> markers = MultiTargetManager_O::Instance();
    return markers ? markers->CurrentIndex() : -1;
}

// Puts each marker's set back to its globe view. Routines stop first, so that a late structure
// sound cannot play over the reset state. A stopped wrongHint no longer hides its popup, which is
// why the loop hides the wrong popups itself.
void Manager_m220002019::Init() {
    stopAllRoutines();
    for (int i = 0; i < MarkerFrees.size(); ++i) {
        setLostPositionY(MarkerFrees[i], GlobeLostPositionY);
        const Ref<SwipeManager_O> swipe = entryOr(Swipes, i);
        if (const Ref<Node> globe = entryOr(Globes, i)) {
            if (const Ref<C_RotateModel> model = globe->get<C_RotateModel>()) {
                // openCity gave the swipe the city's model and collider, so both are handed back
                // to the globe here, together with the vertical swiping that the city view does
                // without.
                if (swipe) swipe->SetRotateModel(model);
                model->m_fRotateLocalX = model->m_fRotateLocalY = 0;
            }
        }
        if (const Ref<Node> city = entryOr(Citys, i)) {
            if (const Ref<C_RotateModel> model = city->get<C_RotateModel>()) {
                model->m_fRotateLocalX = model->m_fRotateLocalY = 0;
            }
        }
        const Ref<Collider> globeArea = entryOr(GlobeColliders, i);
        if (swipe) {
            swipe->SetTarget(nodeOf(globeArea));
            swipe->SwipeVertical = true;
        }
        setActiveIfSet(entryOr(GlobeGroups, i), true);
        setActiveIfSet(entryOr(Globes, i), true);
        showCollider(globeArea, true);
        setActiveIfSet(entryOr(Citys, i), false);
        showCollider(entryOr(CityColliders, i), false);
        setActiveIfSet(entryOr(WrongPopups, i), false);
        setActiveIfSet(entryOr(PinTweenTargets, i), false);
        setActiveIfSet(entryOr(CityNames, i), false);
        // The tween is disabled as a component besides its target being hidden; ClickPinCorrect
        // turns both on again.
        if (const Ref<TweenActive_O> tween = entryOr(PinTweens, i)) tween->setEnabled(false);
    }
    // hangGuide may have left a guide under one marker's node. The empty parent takes it off, so
    // it no longer follows that node.
    for (const Ref<C_HandMotionGuide>& guide : {HandMotionGuideGlobe, HandMotionGuideCity}) {
        if (!guide) continue;
        guide->node().setParent({});
        guide->OnClick();
    }
    setActiveIfSet(PhotoButton, false);
    show_mark = false;
    current_photo_index = 0;
}

void Manager_m220002019::PlayGlobeGuide() {
    const Ref<Node> parent = entryOr(GuideParent, current());
    if (parent) hangGuide(HandMotionGuideGlobe, *parent, HandMotionLocalPosition, 1);
}

// Counts as the right answer, as a first click on the correct pin does, but leaves the pin's tween
// and the city's name alone. show_mark keeps it from sounding twice, and a click on the pin after
// it opens the city at once.
void Manager_m220002019::ClickMark() {
    const int index = current();
    if (show_mark || index < 0) return;
    logInfo("!!!! 정답!!!!");
    show_mark = true;
    setActiveIfSet(entryOr(WrongPopups, index), false);
    if (CorrectSound) CorrectSound->play();
}

// Works in two steps told apart by show_mark. The first click marks the answer, with its sound,
// the pin's tween and the city's name; a later click finds the flag set and opens the city. Init
// clears the flag.
void Manager_m220002019::ClickPinCorrect() {
    const int index = current();
    if (index < 0) return;
    logInfo("Click!!!!!!!");
    if (show_mark) {
        openCity(index);
        return;
    }
    logInfo("! 정답 !");
    show_mark = true;
    setActiveIfSet(entryOr(WrongPopups, index), false);
    if (CorrectSound) CorrectSound->play();
    setActiveIfSet(entryOr(PinTweenTargets, index), true);
    if (const Ref<TweenActive_O> tween = entryOr(PinTweens, index)) tween->setEnabled(true);
    setActiveIfSet(entryOr(CityNames, index), true);
}

void Manager_m220002019::ClickPinWrong() {
    const int index = current();
    if (index < 0) return;
    logInfo("Click~~~~~");
    // After the right answer a wrong pin no longer counts, so the wrong popup cannot come up over
    // the result.
    if (show_mark) return;
    logInfo("! 아님 !");
    if (WrongSound) WrongSound->play();
    // Ends the timer of an earlier hint. With a hint time of 2 s and clicks at 0 s and 1.5 s, the
    // first timer would otherwise hide the second hint at 2 s instead of 3.5 s.
    stopAllRoutines();
    run(wrongHint(index));
}

Routine Manager_m220002019::wrongHint(int index) {
    // The popup is looked up once, before the wait, so the one that was shown is the one hidden,
    // even if another marker has become current meanwhile.
    const Ref<Node> hint = entryOr(WrongPopups, index);
    setActiveIfSet(hint, true);
    co_await seconds(WrongPopupActiveTime);
    setActiveIfSet(hint, false);
}

void Manager_m220002019::ClickPin() {
    if (current() >= 0) openCity(current());
}

// Turns one marker's set from globe to city, undoing for that index what Init set up. The swipe
// gets the city's model and area and loses vertical swiping, while the globe, its group and its
// collider's node are hidden. A marker without a city height keeps the globe's lost position.
void Manager_m220002019::openCity(int index) {
    setLostPositionY(entryOr(MarkerFrees, index), entryOr(CityLostPositionYs, index, GlobeLostPositionY));
    const Ref<Collider> cityArea = entryOr(CityColliders, index);
    if (const Ref<SwipeManager_O> swipe = entryOr(Swipes, index)) {
        const Ref<Node> city = entryOr(Citys, index);
        swipe->SetRotateModel(city ? city->get<C_RotateModel>() : nullptr);
        swipe->SetTarget(nodeOf(cityArea));
        swipe->SwipeVertical = false;
    }
    showCollider(entryOr(GlobeColliders, index), false);
    setActiveIfSet(entryOr(GlobeGroups, index), false);
    setActiveIfSet(entryOr(Globes, index), false);
    setActiveIfSet(entryOr(Citys, index), true);
    showCollider(cityArea, true);
    if (EffectSound) EffectSound->playOneShot(ShowMapAudioClip);
}

// Fills the panels that go with an opened city: the bottom guide at its first page and the photos
// at page 0. It also starts the structure sound and hangs the hand guide.
void Manager_m220002019::FinishShowCity() {
    setActiveIfSet(PhotoButton, true);
    const int index = current();
    // A marker without a first guide picture, or no marker at all, gets the photo button and
    // nothing more: no photo, sound or hand guide follows.
    if (!BottomGuide1Textures.hasIndex(index)) return;
    setActiveIfSet(BottomGuideLeftButton, false);
    setActiveIfSet(BottomGuideRightButton, false);
    if (BottomGuide2) BottomGuide2->node().setActive(false);
    setTexture(BottomGuide1, BottomGuide1Textures[index]);
    const Shared<Texture> second = entryOr(BottomGuide2Textures, index);
    setTexture(BottomGuide2, second);
    // The second guide page is optional. Its arrow appears when there is a picture to turn to, and
    // BottomGuideLeftButtonClick repeats the same test when it turns back.
    if (second) setActiveIfSet(BottomGuideRightButton, true);
    if (BottomGuide1) {
        if (const Ref<Node> panel = BottomGuide1->node().parent()) panel->setActive(true);
        BottomGuide1->node().setActive(true);
    }
    showPhoto(PhotoTextures, 0);
    setActiveIfSet(PhotoLeftButton, false);
    setActiveIfSet(PhotoRightButton, true);
    // A missing entry reads as 0, which plays the sound at once; another value hands it to a
    // routine that waits that many seconds first.
    const float delay = entryOr(DelayStructureSoundTimes, index, 0.0f);
    if (delay != 0) {
        run(structureSound(delay));
    } else if (EffectSound) {
        EffectSound->playOneShot(ShowStructureAudioClip);
    }
    if (const Ref<MarkerFree_O> holder = entryOr(MarkerFrees, index)) {
        // The search takes in hidden nodes too, since the node to hang the guide on may not be
        // active yet. The guide is hung at 0.8 of the scale that the globe's guide has.
        if (const Ref<LookAtCamera_O> facing = holder->node().getInChildren<LookAtCamera_O>(Inactive::Include)) {
            hangGuide(HandMotionGuideCity, facing->node(), HandMotionCityLocalPosition, 0.8f);
        }
    }
}

Routine Manager_m220002019::structureSound(float delay) {
    co_await seconds(delay);
    if (EffectSound) EffectSound->playOneShot(ShowStructureAudioClip);
}

// The list passed in holds one page number for all markers and is indexed by marker, not by page.
// Page 1 of marker 2, for example, is Photo2Textures[2].
void Manager_m220002019::showPhoto(const Textures& pages, int page) {
    current_photo_index = page;
    setTexture(Photo, entryOr(pages, current()));
}

// Steps through pages 0, 1 and 2 and stops there. Each step changes just the arrow whose state
// differs: leaving page 0 brings the left one, and reaching page 2 removes the right one.
// FinishShowCity sets the starting state that this relies on.
void Manager_m220002019::PhotoRightButtonClick() {
    if (current() < 0) return;
    if (current_photo_index == 0) {
        showPhoto(Photo2Textures, 1);
        setActiveIfSet(PhotoLeftButton, true);
    } else if (current_photo_index == 1) {
        showPhoto(Photo3Textures, 2);
        setActiveIfSet(PhotoRightButton, false);
    }
}

// Mirrors the right button. Going from page 1 to 0 leaves the right arrow alone, as it is already
// shown on page 1.
void Manager_m220002019::PhotoLeftButtonClick() {
    if (current() < 0) return;
    if (current_photo_index == 2) {
        showPhoto(Photo2Textures, 1);
        setActiveIfSet(PhotoRightButton, true);
    } else if (current_photo_index == 1) {
        showPhoto(PhotoTextures, 0);
        setActiveIfSet(PhotoLeftButton, false);
    }
}

void Manager_m220002019::BottomGuideLeftButtonClick() {
    setActiveIfSet(BottomGuideLeftButton, false);
    setActiveIfSet(BottomGuideRightButton, BottomGuide2 && BottomGuide2->texture);
    if (BottomGuide1) BottomGuide1->node().setActive(true);
    if (BottomGuide2) BottomGuide2->node().setActive(false);
}

void Manager_m220002019::BottomGuideRightButtonClick() {
    setActiveIfSet(BottomGuideLeftButton, true);
    setActiveIfSet(BottomGuideRightButton, false);
    if (BottomGuide1) BottomGuide1->node().setActive(false);
    if (BottomGuide2) BottomGuide2->node().setActive(true);
}

// The pager, the place model and the place buttons.

void Page_m220002019::SetPage(const Textures& pages) {
    // The index goes back to 0 before showPage reads it, since the new list may be shorter than
    // the last. The arrow group is shown again because it may have been hidden after a saved note.
    textures = pages;
    current_page_index = 0;
    showPage();
    showArrowGroup(true);
}

// Derives the whole view from the index, so the callers just change the number. Of three pages,
// the first shows the right arrow, the second both and the third the left one. An empty list
// clears the picture and hides both arrows.
void Page_m220002019::showPage() {
    setTexture(Texture, entryOr(textures, current_page_index), true);
    for (int i = 0; i < FrontCircles.size(); ++i) setActiveIfSet(FrontCircles[i], i == current_page_index);
    setActiveIfSet(RightButton, current_page_index + 1 < textures.size());
    setActiveIfSet(LeftButton, current_page_index > 0 && !textures.empty());
}

void Page_m220002019::RightButtonClick() {
    if (current_page_index + 1 >= textures.size()) return;
    ++current_page_index;
    showPage();
}

void Page_m220002019::LeftButtonClick() {
    if (current_page_index <= 0) return;
    --current_page_index;
    showPage();
}

// Hides or shows the arrows through the parent of one of them, which works for the pair as long as
// they share that parent. Their own active states are untouched, so showPage's choice is still
// there when the group returns.
void Page_m220002019::showArrowGroup(bool shown) {
    const Ref<Node> arrow = LeftButton ? LeftButton : RightButton;
    if (arrow && arrow->parent()) arrow->parent()->setActive(shown);
}

// Runs in the late update, after the frame's ordinary updates, so the sides are judged from where
// things have moved to. Each name is then laid out away from the landmark, to keep it from
// covering the middle.
void SpotNamesAside::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !Landmark) return;
    const float middle = camera->worldToScreen(Landmark->position()).x;
    const float near = middleShare * float(camera->pixelWidth());
    // The dot at the stem's foot stays on the spot: the pivot lies at the middle of the dot, 7 of the canvas's 800.
    constexpr float dot = 7.f / 800.f;
    for (const Ref<Node>& name : Names) {
        if (!name) continue;
        const float x = camera->worldToScreen(name->position()).x;
        // Within the band around the landmark a name stays centred. With a screen 1000 wide, a
        // share of 0.05 and the landmark at 500, the band runs from 450 to 550: a name at 430 goes
        // left and one at 520 is centred.
        const int side = x < middle - near ? -1 : x > middle + near ? 1 : 0;
        if (const Ref<UiRect> rect = name->get<UiRect>()) {
            // A name on the left gets a pivot of 1 - 0.00875 = 0.99125, so its box reaches
            // leftwards from the spot; on the right the pivot is 0.00875 and it reaches
            // rightwards.
            rect->setPivot(Vec2(side < 0 ? 1 - dot : side > 0 ? dot : 0.5f, rect->pivot().y));
        }
        if (const Ref<ColumnLayout> column = name->get<ColumnLayout>()) {
            column->setAlign(side < 0 ? Align::Right : side > 0 ? Align::Left : Align::Center);
        }
    }
}

// ClickCamera hides each button it has used, so a place shown again needs them all back. The group
// around them stays hidden until the photos are to be taken.
void City_m220002019::onEnable() {
    setActiveIfSet(ButtonGroup, false);
    setAllActive(Buttons, true);
}

void City_m220002019::ShowCity() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->ShowCity();
}

void City_m220002019::FinishAni() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->FinishCityAni();
}

void City_m220002019::ClickCamera(int index) {
    const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance();
    if (!manager || !Buttons.hasIndex(index)) return;
    // While a photo is open, further camera clicks are dropped. Together with hiding the used
    // button this gives one closing for each photo, which the count in ClosePicturePopup relies
    // on. The hierarchy is asked because the popup is hidden through the picture's parent.
    if (manager->PicturePopupTexture && manager->PicturePopupTexture->node().activeInHierarchy()) return;
    setActiveIfSet(Buttons[index], false);
    manager->ClickCamera(index, entryOr(PolaroidTextures, index));
}

// The mark's own button goes off with the click and comes back when either of the two animation
// ends is reported, so a second click cannot fall into a running animation.
void Mark_m220002019::OnClick() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->ClickMark(Index);
    enableButton(false);
}

void Mark_m220002019::FinishCorrectAni() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->FinishCorrectMarkAni(Index);
    enableButton(true);
}

void Mark_m220002019::FinishWrongAni() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->FinishCWrongMarkAni(Index);
    enableButton(true);
}

// The flight.

float Plane_m220002019::yRotOf(int place) const { return entryOr(CityYRots, place, 0.0f); }

// Takes the direction between two local positions, so it holds where the mark and this node share
// a parent space. A mark at the very same position gives no direction, and the present rotation is
// kept.
Quat Plane_m220002019::towards(const Node& mark) const {
    const Vec3 way = mark.localPosition() - node().localPosition();
    return way.lengthSquared() > 0 ? Quat::lookRotation(way) : node().localRotation();
}

// Prepares the first flight, which has no place to leave from: the globe is turned to the place at
// once and this node aimed at its mark, and update then eases PlaneObj out from the centre. time
// must start at 0, as it decides when this flight ends.
void Plane_m220002019::SetFirstPosition(int place, Ref<Node> start) {
    From = start;
    prv_idx = -1;
    current_idx = place;
    time = 0;
    if (Globe) Globe->setLocalRotation(Quat::euler(0, yRotOf(place), 0));
    if (Plane) Plane->setActive(true);
    if (From) {
        node().setLocalRotation(towards(*From));
        if (Plane) Plane->lookAt(From->position());
    }
    if (PlaneObj) PlaneObj->setLocalPosition(Vec3());
    is_moving = false;
    is_direct_moving = true;
}

// Starts a flight between two places. From has to be set before the call, because the starting
// rotation is taken from it. The globe is not turned here; update swings it towards the new
// place's angle during the flight.
void Plane_m220002019::NextMove(int place, Ref<Node> end) {
    To = end;
    // The first flight moved the plane's body away from the centre, so it is put back before the
    // turning flight begins.
    if (PlaneObj) PlaneObj->setLocalPosition(Vec3());
    if (Plane) Plane->setActive(true);
    if (From) node().setLocalRotation(towards(*From));
    if (To) q_to = towards(*To);
    prv_idx = current_idx;
    current_idx = place;
    is_moving = true;
}

// Cuts the first flight short. The flag is tested and cleared, so the arrival is reported once,
// whether this call or the timer in update comes first.
void Plane_m220002019::DirectMap() {
    if (!is_direct_moving) return;
    is_direct_moving = false;
    arrive();
}

void Plane_m220002019::Hide() {
    is_direct_moving = is_moving = false;
    setActiveIfSet(Plane, false);
}

void Plane_m220002019::arrive() {
    if (const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance()) manager->OpenMapPopup();
}

void Plane_m220002019::update() {
    const Ref<Manager2_m220002019> manager = Manager2_m220002019::Instance();
    // A pause returns before time or movement goes on, so the flight resumes from where it stood.
    if (manager && !manager->IsPlaying()) return;
    const float dt = Time::delta();
    if (is_direct_moving) {
        // Covers a share of the remaining way in each frame: with a speed of 2 and a frame of 0.02
        // s, 4 percent of it. Such easing slows down near its goal, so the flight is ended by the
        // clock and not by the distance.
        if (PlaneObj)
            PlaneObj->setLocalPosition(lerp(PlaneObj->localPosition(), FirstMovePosition, dt * FirstPlaneSpeed));
        time += dt;
        if (time > FirstMoveTime) {
            is_direct_moving = false;
            arrive();
        }
        return;
    }
    if (!is_moving) return;
    // The node turns by a limited step per frame towards the target, while the globe below is
    // eased by a share of the angle that is left.
    node().setLocalRotation(rotateTowards(node().localRotation(), q_to, dt * PlaneSpeed));
    if (Globe) {
        Globe->setLocalRotation(slerp(Globe->localRotation(), Quat::euler(0, yRotOf(current_idx), 0), dt * GlobeSpeed));
    }
    // The camera's backward direction serves as up, which keeps the plane's top towards the viewer
    // on every side of the globe. Without a camera the world's up is used.
    if (Plane && To) Plane->lookAt(To->position(), Cam ? -Cam->node().forward() : Vec3::up);
    // This flight ends by nearness, not by time. is_moving is cleared before arrive, so the next
    // frame does not open the map a second time.
    if (Plane && To && distance(Plane->position(), To->position()) < arrival) {
        Plane->setActive(false);
        is_moving = false;
        arrive();
    }
}

// The summary list.

void ListPopup_m220002019::SetPopup(const Textures& tops, const Textures& bottoms) {
    // Slots beyond the given lists get a null texture, so nothing stays from an earlier journey.
    // The top pictures take their native size, while the bottom ones keep the size of their
    // widgets.
    for (int i = 0; i < TopTextures.size(); ++i) setTexture(TopTextures[i], entryOr(tops, i), true);
    for (int i = 0; i < BottomTextures.size(); ++i) setTexture(BottomTextures[i], entryOr(bottoms, i));
}

void ListPopup_m220002019::ShowPopup() {
    setActiveIfSet(Parent, true);
    setActiveIfSet(Hand, false);
}

void ListPopup_m220002019::HidePopup() {
    stopAllRoutines();
    if (ClickSound) ClickSound->stop();
    setActiveIfSet(Parent, false);
}

void ListPopup_m220002019::enableItems(bool enabled) {
    for (const Ref<Selectable>& item : Colliders) {
        if (item) item->interactable = enabled;
    }
}

// Works as a toggle in which -1 means that no item is open. Clicking item 2 fires Show_3 and
// remembers 2; the next click, on whichever item, goes back to Idle.
void ListPopup_m220002019::ClickItem(int num) {
    if (ClickSound) ClickSound->play();
    if (selected_num < 0) {
        selected_num = num;
        enableItems(false);
        if (Ani) Ani->setTrigger(formatText("Show_{0}", num + 1));
        run(reopen());
        return;
    }
    selected_num = -1;
    if (Ani) Ani->setTrigger("Idle");
}

// Holds the items locked for a second, so a quick double click does not close the item it has just
// opened.
Routine ListPopup_m220002019::reopen() {
    co_await seconds(1);
    enableItems(true);
}

// The journey.

void Manager2_m220002019::StopSoundAll() {
    StopSounds();
    if (NarrationAudio) NarrationAudio->stop();
}

void Manager2_m220002019::PlayNarration(Shared<AudioClip> clip) {
    if (!NarrationAudio) return;
    NarrationAudio->stop();
    NarrationAudio->playClip(clip);
}

// Empty when the place has no entry, no button or no animator; callers must test it.
Ref<Animator> Manager2_m220002019::buttonAnimator(int place) const {
    const Ref<Collider> button = entryOr(GlobeCountryButtons, place);
    return button ? button->node().get<Animator>() : nullptr;
}

void Manager2_m220002019::enablePlaceButtons(bool enabled) {
    for (const Ref<Collider>& button : GlobeCountryButtons) {
        if (button) button->setEnabled(enabled);
    }
}

void Manager2_m220002019::enableZoom(bool enabled) {
    for (const Ref<Selectable>& button : {ZoomInButton, ZoomOutButton}) {
        if (button) button->interactable = enabled;
    }
}

// Called after buttons were shown or hidden, so that the grid closes up or makes room for them.
void Manager2_m220002019::relayout() {
    if (ButtonGrid) ButtonGrid->rebuild();
}

void Manager2_m220002019::setLostY(float y) {
    if (MarkerFree) MarkerFree->LostPosition = Vec3(0, y, 0);
}

// Counts down just in frames where the journey is playing: a 7 s wait with a 3 s pause in it ends
// after 10 s. The rest is kept in a member, so two routines must not wait here at once, or they
// would share and overwrite one countdown.
Routine Manager2_m220002019::waitPlaying(float seconds) {
    wait_time = seconds;
    while (wait_time > 0) {
        co_await nextFrame();
        if (is_playing) wait_time -= Time::delta();
    }
}

// Resets the whole journey from whatever point it had reached and ends in OpenStart. The finish
// popup's runner has routines of its own, which this component's stopAllRoutines does not reach,
// so they are stopped separately.
void Manager2_m220002019::First() {
    StopSoundAll();
    if (FinishPopup) {
        if (const Ref<Event_Runner_Time_O> runner = FinishPopup->get<Event_Runner_Time_O>()) runner->stopAllRoutines();
        FinishPopup->setActive(false);
    }
    setActiveIfSet(NotePopup, false);
    stopAllRoutines();
    if (CityRotateModel) {
        CityRotateModel->InitValue();
        CityRotateModel->node().setActive(false);
        CityRotateModel->node().setLocalRotation(Quat());
    }
    if (GlobeRotateModel) {
        GlobeRotateModel->node().setActive(true);
        GlobeRotateModel->setEnabled(true);
        GlobeRotateModel->InitValue();
    }
    // Entry 0 of the heights belongs to the globe; the places follow from entry 1, so place 2 uses
    // entry 3.
    setLostY(entryOr(MarkerFreeYs, 0, 0.0f));
    setActiveIfSet(GlobeShadow, true);
    if (MapPopupAni) MapPopupAni->node().setActive(false);
    if (Plane) Plane->Hide();
    setActiveIfSet(ExploreStartPopup, false);
    if (PicturePopupTexture) PicturePopupTexture->node().parent()->setActive(false);
    setActiveIfSet(NoteButton, false);
    setActiveIfSet(TakeCameraButton, false);
    setActiveIfSet(CityHandGuide, false);
    if (ListPopup) ListPopup->HidePopup();
    for (int i = 0; i < GlobeCountryButtons.size(); ++i) {
        if (const Ref<Animator> animator = buttonAnimator(i)) animator->setTrigger("Idle");
    }
    current_index = report_count = 0;
    select_cities = List<bool>::filled(placeCount, false);
    OpenStart();
}

void Manager2_m220002019::OpenStart() {
    stopAllRoutines();
    // The state is 0 for the globe, 1 while the map is open and 2 for a city. The zoom buttons
    // read it to choose which animator and which levels apply.
    current_state = 0;
    explore_cities.clear();
    saves.clear();
    report_count = 0;
    if (ZoomAnimator) ZoomAnimator->setTrigger("Idle");
    setActiveIfSet(StartExploreButton, false);
    if (CityBottomPage) CityBottomPage->node().setActive(false);
    if (Swipe) {
        Swipe->SetRotateModel(GlobeRotateModel);
        Swipe->SetTarget(nodeOf(SwipeCollider));
        Swipe->SwipeVertical = true;
    }
    showCollider(SwipeCollider, true);
    showCollider(SwipeCollider2, false);
    if (GlobeRotateModel) GlobeRotateModel->InitValue();
    // The node was shown just above, but its collider stays disabled, as do the place buttons,
    // until startGuide has finished. The globe can thus not be swiped or places chosen during the
    // introduction.
    if (SwipeCollider) SwipeCollider->setEnabled(false);
    enablePlaceButtons(false);
    select_cities = List<bool>::filled(placeCount, false);
    run(startGuide());
}

// An index without a picture returns early and leaves the previous picture as it is.
void Manager2_m220002019::showGuidePicture(int index) {
    if (!StartGuidePopupTextures.hasIndex(index) || !StartGuidePopup) return;
    StartGuidePopup->texture = StartGuidePopupTextures[index];
    if (const Ref<Node> popup = StartGuidePopup->node().parent()) popup->setActive(true);
    PlaySound(PopupSound);
}

Routine Manager2_m220002019::startGuide() {
    co_await nextFrame();
    // The three pictures are timed against one narration: they come at 0 s, 7 s and 9.5 s, and the
    // popup closes at 14 s, later by the length of a pause. The globe's controls are released
    // after that.
    PlayNarration(StartGuideNar);
    showGuidePicture(0);
    co_await waitPlaying(7);
    showGuidePicture(1);
    co_await waitPlaying(2.5f);
    showGuidePicture(2);
    co_await waitPlaying(4.5f);
    if (StartGuidePopup && StartGuidePopup->node().parent()) StartGuidePopup->node().parent()->setActive(false);
    enablePlaceButtons(true);
    if (SwipeCollider) SwipeCollider->setEnabled(true);
    setActiveIfSet(GlobeHandGuide, true);
    setActiveIfSet(ZoomButtonGroup, true);
}

void Manager2_m220002019::ClickMark(int mark_index) {
    if (!select_cities.hasIndex(mark_index)) return;
    const bool chosen = select_cities[mark_index];
    // The limit stops new choices alone; a chosen place can still be dropped when the list is
    // full.
    if (!chosen && explore_cities.size() >= MaxExploreNum) return;
    // Locks all place buttons while the clicked one animates, so the lists do not change under it;
    // finishMarkAni releases them.
    enablePlaceButtons(false);
    const Ref<Animator> animator = buttonAnimator(mark_index);
    if (!chosen) {
        if (animator) {
            animator->setTrigger("On");
            PlaySound(CorrectSound);
        }
        select_cities[mark_index] = true;
        // The order of choosing is the order of the journey. Choosing 2 and 0, dropping 2 and
        // choosing it again leaves 0, 2, so 0 is visited first.
        explore_cities.add(mark_index);
    } else {
        if (animator) {
            animator->setTrigger("Off");
            PlaySound(WrongSound);
        }
        select_cities[mark_index] = false;
        explore_cities.removeAt(explore_cities.indexOf(mark_index));
        setActiveIfSet(StartExploreButton, false);
    }
    // A button without its animation never reports the end of one.
    if (!animator) finishMarkAni();
}

void Manager2_m220002019::finishMarkAni() {
    // Starting needs exactly MaxExploreNum places, which the journey counts on when it compares
    // current_index with that number.
    setActiveIfSet(StartExploreButton, explore_cities.size() == MaxExploreNum);
    relayout();
    enablePlaceButtons(true);
}

void Manager2_m220002019::StartExplore() {
    ResetZoom();
    enablePlaceButtons(false);
    setActiveIfSet(StartExploreButton, false);
    current_index = 0;
    if (GlobeRotateModel) {
        GlobeRotateModel->setEnabled(false);
        Node& globe = GlobeRotateModel->node();
        // Keeps the turn around the vertical axis and drops the tilt that vertical swiping gave,
        // so a globe at (20, 130, 0) goes to (0, 130, 0). Its model is disabled first, so that
        // swiping no longer drives it.
        globe.setLocalRotation(Quat::euler(0, globe.localEuler().y, 0));
    }
    run(journeyStart());
}

// Shows two pictures, for 4 s and 4.5 s of playing time, before the plane sets off to the first
// chosen place.
Routine Manager2_m220002019::journeyStart() {
    PlaySound(PopupSound);
    setTexture(ExploreStartPopupTexture, entryOr(ExploreStartPopupTextures, 0));
    setActiveIfSet(ExploreStartPopup, true);
    PlayNarration(StartExploreNar);
    co_await waitPlaying(4);
    PlaySound(PopupSound);
    setTexture(ExploreStartPopupTexture, entryOr(ExploreStartPopupTextures, 1));
    co_await waitPlaying(4.5f);
    setActiveIfSet(ExploreStartPopup, false);
    const int first = currentCity();
    const Ref<Collider> button = entryOr(GlobeCountryButtons, first);
    if (Plane && button) Plane->SetFirstPosition(first, nodeOf(button));
}

void Manager2_m220002019::OpenMapPopup() {
    if (GlobeRotateModel) GlobeRotateModel->node().setActive(false);
    setActiveIfSet(GlobeShadow, false);
    current_state = 1;
    const int place = currentCity();
    for (int i = 0; i < PopupMaps.size(); ++i) setActiveIfSet(PopupMaps[i], i == place);
    if (MapPopupAni) {
        // Switched off and on, so that the popup is enabled afresh even if it was still active.
        MapPopupAni->node().setActive(false);
        MapPopupAni->node().setActive(true);
    }
    PlaySound(PlaneSound);
}

void Manager2_m220002019::FinishMapPopup() {
    if (MapPopupAni) MapPopupAni->node().setActive(false);
    current_state = 2;
    if (Swipe) Swipe->SwipeVertical = false;
    run(showCityWhenPlaying());
}

// Holds the city back during a pause. Pause freezes the animator of a city that is already active,
// so one shown while paused would start to move. The place and height are set after the wait,
// together with the city.
Routine Manager2_m220002019::showCityWhenPlaying() {
    while (!is_playing) co_await nextFrame();
    const int place = currentCity();
    for (int i = 0; i < Cities.size(); ++i) setActiveIfSet(Cities[i], i == place);
    if (CityRotateModel) CityRotateModel->node().setActive(true);
    setLostY(entryOr(MarkerFreeYs, 1 + place, 0.0f));
    PlaySound(ShowCitySound);
}

// Hands the swipe over from globe to city: model, target and the collider areas change together,
// so that a drag on the city does not reach for the hidden globe. The bottom pages come from the
// data of the place being visited.
void Manager2_m220002019::ShowCity() {
    PlaySound(ShowStructureSound);
    setActiveIfSet(CityHandGuide, true);
    if (Swipe) {
        Swipe->SetRotateModel(CityRotateModel);
        Swipe->SetTarget(nodeOf(SwipeCollider2));
    }
    showCollider(SwipeCollider, false);
    showCollider(SwipeCollider2, true);
    if (CityRotateModel) CityRotateModel->InitValue();
    if (CityBottomPage) {
        if (const Ref<City_m220002019> city = entryOr(CityDatas, currentCity())) {
            CityBottomPage->SetPage(city->GetGuideTexture());
        }
        CityBottomPage->node().setActive(true);
    }
}

void Manager2_m220002019::FinishCityAni() {
    setActiveIfSet(TakeCameraButton, true);
    setActiveIfSet(NoteButton, false);
    relayout();
    setActiveIfSet(ZoomButtonGroup, true);
    run(narrateWhenPlaying(entryOr(CityNarrations, currentCity())));
}

// Pause acts on the narration that is playing then; a clip started afterwards would sound through
// the pause, so it waits for the journey to go on.
Routine Manager2_m220002019::narrateWhenPlaying(Shared<AudioClip> clip) {
    while (!is_playing) co_await nextFrame();
    PlayNarration(clip);
}

void Manager2_m220002019::TakeCamera() {
    // The count of photos belongs to one place and starts anew here, before the camera buttons can
    // be used.
    report_count = 0;
    setActiveIfSet(TakeCameraButton, false);
    setActiveIfSet(CityHandGuide, false);
    if (CityBottomPage) CityBottomPage->node().setActive(false);
    if (const Ref<City_m220002019> city = entryOr(CityDatas, currentCity())) city->ShowButton();
}

void Manager2_m220002019::ClickCamera(int index, Shared<vq::Texture> texture) {
    PlaySound(CameraSound);
    setTexture(PicturePopupTexture, texture, true);
    if (PicturePopupCloseButton) {
        // Beside the photo's right edge, nearer for Dubai's narrower second one, and clear of it as the pinch grows it
        // to 1.3 times.
        Vec3 at = PicturePopupCloseButton->localPosition();
        at.x = currentCity() == int(Country_m220002019::Dubai) && index == 1 ? 330 : 470;
        PicturePopupCloseButton->setLocalPosition(at);
        if (const Ref<Node> popup = PicturePopupCloseButton->parent()) popup->setActive(true);
    }
}

void Manager2_m220002019::ClosePicturePopup() {
    if (PicturePopupCloseButton && PicturePopupCloseButton->parent())
        PicturePopupCloseButton->parent()->setActive(false);
    ++report_count;
    // The note's page circles stand for the number of photos to take. With three circles the third
    // closing brings the note button. The test is for equality, so a further closing would hide it
    // again.
    const int pages = NoteTopPage ? NoteTopPage->FrontCircles.size() : 0;
    setActiveIfSet(NoteButton, report_count == pages);
    relayout();
}

// Loads the visited place's photos and texts into two independent pagers, both starting at page 0.
// SetPage also brings back the arrows hidden after the previous note was saved.
void Manager2_m220002019::Report() {
    setActiveIfSet(NoteButton, false);
    if (const Ref<City_m220002019> city = entryOr(CityDatas, currentCity())) {
        if (NoteTopPage) NoteTopPage->SetPage(city->GetPhotoTexture());
        if (NoteBottomPage) NoteBottomPage->SetPage(city->GetTextTexture());
    }
    setActiveIfSet(NoteSaveButton, true);
    setActiveIfSet(NoteNextButton, false);
    setActiveIfSet(NotePopup, true);
}

void Manager2_m220002019::SaveNote() {
    const std::pair<int, int> note{NoteTopPage ? NoteTopPage->PageIndex() : 0,
                                   NoteBottomPage ? NoteBottomPage->PageIndex() : 0};
    // The note is the pair of page indices left showing, photo first and text second. One is added
    // per place, so saves[i] belongs to explore_cities[i], and the summary below depends on that
    // match.
    saves.add(note);
    setActiveIfSet(NoteSaveButton, false);
    // With three places, indices 0 and 1 freeze the chosen pages and offer the next flight, and
    // index 2 ends the journey with the summary.
    if (current_index < MaxExploreNum - 1) {
        if (NoteTopPage) NoteTopPage->HideButtons();
        if (NoteBottomPage) NoteBottomPage->HideButtons();
        setActiveIfSet(NoteNextButton, true);
    } else {
        StopSoundAll();
        ResetZoom();
        setActiveIfSet(NotePopup, false);
        // Both lists are filled to full length first, so a place without data leaves a blank at
        // its own position and does not shift the later ones.
        Textures photos = Textures::filled(saves.size()), texts = Textures::filled(saves.size());
        for (int i = 0; i < saves.size() && explore_cities.hasIndex(i); ++i) {
            if (const Ref<City_m220002019> city = entryOr(CityDatas, explore_cities[i])) {
                photos[i] = city->GetPhoto(saves[i].first);
                texts[i] = city->GetText(saves[i].second);
            }
        }
        if (ListPopup) {
            ListPopup->SetPopup(photos, texts);
            ListPopup->ShowPopup();
        }
        if (CityRotateModel) CityRotateModel->node().setActive(false);
        PlayNarration(FinishNar);
        setActiveIfSet(FinishPopup, true);
    }
    logInfo("{0} : {1} - {2}, {3}", current_index, currentCity(), note.first, note.second);
}

void Manager2_m220002019::GotoNext() {
    StopSoundAll();
    // After the last place there is no next one; SaveNote has already shown the summary.
    if (current_index >= MaxExploreNum - 1) return;
    setActiveIfSet(NotePopup, false);
    NextExplore();
}

// Clears the visited city away, brings the globe back and starts the next flight. current_index
// goes up first, because the destination is read from it.
void Manager2_m220002019::NextExplore() {
    ++current_index;
    // The swipe gets no model, so a drag during the flight does not turn the city just left.
    if (Swipe) Swipe->SetRotateModel(nullptr);
    if (CityRotateModel) {
        CityRotateModel->InitValue();
        CityRotateModel->node().setActive(false);
        CityRotateModel->node().setLocalRotation(Quat());
    }
    if (GlobeRotateModel) GlobeRotateModel->node().setActive(true);
    current_state = 0;
    ResetZoom();
    setLostY(entryOr(MarkerFreeYs, 0, 0.0f));
    for (const int place : explore_cities) {
        if (const Ref<Animator> animator = buttonAnimator(place)) animator->setTrigger("On_Idle");
    }
    setActiveIfSet(GlobeShadow, true);
    const int next = currentCity();
    const Ref<Collider> button = entryOr(GlobeCountryButtons, next);
    if (Plane && button) {
        // Each later flight leaves from the place just visited.
        if (const Ref<Collider> from = entryOr(GlobeCountryButtons, entryOr(explore_cities, current_index - 1, -1))) {
            // With the index raised to 1, the flight goes from explore_cities[0] to
            // explore_cities[1]. This must come before NextMove, which aims the plane at From to
            // begin with.
            Plane->From = nodeOf(from);
        }
        Plane->NextMove(next, nodeOf(button));
    }
}

// A city has the levels -1, 0 and 1, taken one at a time; the globe has just 0 and 1. The ZoomOut
// trigger serves here too, since it is the one that leads back to level 0, from -1 as well as from
// 1.
void Manager2_m220002019::ZoomIn() {
    if (current_state == 2) {
        if (zoom == -1) {
            if (ZoomAnimator) ZoomAnimator->setTrigger("ZoomOut");
            zoom = 0;
        } else if (zoom == 0) {
            if (ZoomAnimator) ZoomAnimator->setTrigger("ZoomIn");
            zoom = 1;
        }
    } else if (zoom < 1) {
        zoom = 1;
        enableZoom(false);
        if (EarthAnimator) EarthAnimator->setTrigger("Zoom");
    }
}

// In a city this goes from 1 to 0 and then, by ZoomOut2, to -1. On the globe it stops at 0.
void Manager2_m220002019::ZoomOut() {
    if (current_state == 2) {
        if (zoom == 1) {
            if (ZoomAnimator) ZoomAnimator->setTrigger("ZoomOut");
            zoom = 0;
        } else if (zoom == 0) {
            if (ZoomAnimator) ZoomAnimator->setTrigger("ZoomOut2");
            zoom = -1;
        }
    } else if (zoom > 0) {
        zoom = 0;
        enableZoom(false);
        if (EarthAnimator) EarthAnimator->setTrigger("Open_Idle");
    }
}

// One zoom number serves both globe and city, so it is reset with both animators when the view
// changes. A city left at -1 would otherwise carry that level over to the globe, which has no such
// level.
void Manager2_m220002019::ResetZoom() {
    zoom = 0;
    setActiveIfSet(ZoomButtonGroup, false);
    if (ZoomAnimator) ZoomAnimator->setTrigger("Idle");
    if (EarthAnimator) EarthAnimator->setTrigger("Open_Idle");
}

// Clearing is_playing halts the plane and the timed waits, which test it each frame. The city's
// animation does not test it, so its speed is set to 0. Sound effects are stopped for good, while
// the narration is paused so that it can go on.
void Manager2_m220002019::Pause() {
    is_playing = false;
    StopSounds();
    if (NarrationAudio) NarrationAudio->pause();
    if (const Ref<Node> city = entryOr(Cities, currentCity()); city && city->active()) {
        if (const Ref<Animator> animator = city->get<Animator>()) animator->speed = 0;
    }
}

// Undoes Pause for the narration and the city's animator; waits and flight resume by themselves
// once the flag is set.
void Manager2_m220002019::UnPause() {
    is_playing = true;
    if (NarrationAudio) NarrationAudio->unpause();
    if (const Ref<Node> city = entryOr(Cities, currentCity()); city && city->active()) {
        if (const Ref<Animator> animator = city->get<Animator>()) animator->speed = 1;
    }
}

}  // namespace vq::app::m220002019
