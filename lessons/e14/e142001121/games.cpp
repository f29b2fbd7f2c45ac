/*
 * Runs the lesson's word quiz, sorting game, volcano game and map game, and fits two lights to a
 * model's zoom. In the two dragging games a card follows the pointer, the field under it judges
 * the drop by name or tag, and a counter opens the closing popup. The volcano and map games are
 * chains of coroutines started on enabling, with button handlers changing the counters and flags
 * they share. Enabling a game again resets its counters, so a round can be replayed.
 */
#include "lessons/e14/e142001121/land_forms.h"

namespace vq::app::e142001121 {

namespace {

void showAudio(Ref<AudioSource> source, Shared<AudioClip> clip) {
    // Without a source the sound is skipped, so callers need not check for one.
    if (!source) return;
    source->stop();
    source->setClip(clip);
    source->play();
}

/// Shuffles by one random number per record.
template <class Record>
List<Record> shuffled(const List<Record>& records) {
    // Pairs each index with a random key and sorts the pairs: keys 9, 2, 5 for records 0, 1, 2
    // give the order 1, 2, 0. Equal keys fall back to the index, and the input list stays as it
    // was.
    RandomGenerator random;
    List<std::pair<uint64_t, int>> keys;
    for (int i = 0; i < records.size(); ++i) keys.add({random.nextBits(), i});
    keys.sort();
    List<Record> result;
    for (const auto& [key, index] : keys) result.add(records[index]);
    return result;
}

}  // namespace

// Dragging

Vec2 cardPosition(Vec2 pointer, Vec2 screen, Vec2 canvas) {
    // The pointer becomes a fraction of the screen, clamped so that a card cannot be dragged past
    // the edge. A screen size of zero gives 0 instead of a division by zero.
    const float u = screen.x > 0 ? std::clamp(pointer.x / screen.x, 0.0f, 1.0f) : 0;
    const float v = screen.y > 0 ? std::clamp(pointer.y / screen.y, 0.0f, 1.0f) : 0;
    const float x = canvas.x * u, y = canvas.y * v;
    // Measures from the top left of a 3840 by 2160 area, with y negative downwards. On a 4096 by
    // 2160 canvas a centred pointer gives x = 2048 - 128 = 1920 and y = 1080 - 2160 = -1080.
    const float X = x - (std::max(canvas.x, 3840.0f) - std::min(canvas.x, 3840.0f)) / 2;
    const float Y = (y - canvas.y) + (std::max(canvas.y, 2160.0f) - std::min(canvas.y, 2160.0f)) / 2;
    return {X, Y};
}

void DraggedCard::wake() {
    image = node().get<Image>();
    rectTransform = node().get<UiRect>();
}

void DraggedCard::start() {
    if (const Ref<Canvas> canvas = node().getInParent<Canvas>(Inactive::Include))
        CanvasRect = canvas->node().get<UiRect>()->rect().size();
}

void DraggedCard::onBeginDrag(PointerEvent&) {
    // While dragged, the card lets hits through; otherwise the pointer would hit the card itself
    // and not the field below it.
    image->raycastTarget = false;
    oldPos = rectTransform->anchoredPosition();
}

void DraggedCard::onDrag(PointerEvent& event) {
    const Vec2 at = cardPosition(event.position, Screen::size(), CanvasRect);
    logInfo(formatText("{0},{1}", at.x, at.y));
    rectTransform->setAnchoredPosition(at);
}

void DragWord::fail_Drag() {
    image->raycastTarget = true;
    rectTransform->setAnchoredPosition(oldPos);
}

void DragWord::onEndDrag(PointerEvent& event) {
    const Ref<Node> over = event.hit.node;
    if (!over) {
        fail_Drag();
        return;
    }
    // A release over nothing, or over something that is not a word slot, puts the card back and
    // makes it draggable again. Over a slot, DropWord::onDrop decides about the hits.
    const Ref<Node> handler = Pointer::findHandler<DropHandler>(over);
    if (!handler || !handler->get<DropWord>()) fail_Drag();
    // Also runs after a right drop; SetPosition waits for the end of the frame and then centres
    // the card in its slot.
    rectTransform->setAnchoredPosition(oldPos);
}

// The word quiz

void e142001121_4_Quiz::wake() {
    audioSource = node().get<AudioSource>();
    rockPages = node().getInParent<e142001121_4>(Inactive::Include);
    // Records the tray layout before cards are dealt or moved into slots. Entry i belongs to the
    // i-th place on the tray, not to a particular card.
    for (const Ref<Node>& card : form->children()) trayPlaces.add(card->get<UiRect>()->anchoredPosition());
}

void e142001121_4_Quiz::onEnable() {
    setCount(0);
    // Brings back the cards dealt last time, including those left in slots, before the tray's
    // children are counted. Hits are turned on again because a rightly placed card keeps them off.
    for (const ContentData& record : contents) {
        if (!record.obj) continue;
        record.obj->setParent(form);
        if (const Ref<Image> image = record.obj->get<Image>()) image->raycastTarget = true;
    }
    contents = shuffled(contents);
    // Deals only as many words as both the records and the tray's cards allow, each card in its place on the tray.
    for (int i = 0; i < contents.size() && i < form->childCount(); ++i) {
        const Ref<Node> card = form->child(i);
        if (i < trayPlaces.size()) {
            const Ref<UiRect> rect = card->get<UiRect>();
            // SetPosition leaves placed cards anchored to the centre. The top left anchors must be
            // restored before the position, which is measured from them.
            rect->setAnchorMin(Vec2(0, 1));
            rect->setAnchorMax(Vec2(0, 1));
            rect->setAnchoredPosition(trayPlaces[i]);
        }
        contents[i].obj = card;
        // The name is the answer key: DropWord compares it with the name of the slot.
        card->setName(contents[i].Tag);
        if (const Ref<Image> image = card->get<Image>()) image->setSprite(contents[i].Content);
    }
}

void e142001121_4_Quiz::setCount(int value) {
    Count = value;
    logInfo(formatText("{0}", Count));
    // The thirteenth right word ends the quiz; 12 still returns here, as does the reset to 0.
    if (Count < 13) return;
    if (rockPages && rockPages->audioSource) {
        rockPages->audioSource->setClip(audioClip);
        rockPages->audioSource->play();
    }
    if (gameController) gameController->SetPopup("2_Game_End");
}

void e142001121_4_Quiz::right(Ref<DragWord> card, Ref<Node> slot) {
    // Counts before the card is moved. The card's hits stay off from the drag, so it cannot be
    // picked up and counted again.
    setCount(Count + 1);
    run(card->node().name(), SetPosition(card, slot));
}

void e142001121_4_Quiz::wrong(Ref<DragWord> card) {
    card->fail_Drag();
    showAudio(audioSource, audio_X);
}

Routine e142001121_4_Quiz::SetPosition(Ref<DragWord> card, Ref<Node> slot) {
    showAudio(audioSource, audio_O);
    card->node().setParent(slot);
    // Waiting lets the end of the drag put the card at its old position first; centring it earlier
    // would be undone. The card may be destroyed during the wait, hence the check that follows.
    co_await endOfFrame();
    if (!card) co_return;
    const Ref<UiRect> rect = card->rectTransform;
    rect->setAnchorMin(Vec2(0.5f, 0.5f));
    rect->setAnchorMax(Vec2(0.5f, 0.5f));
    rect->setAnchoredPosition(Vec2::zero);
}

// Expects the quiz exactly two levels above the slot. If it is not there, drops on this slot are
// ignored.
void DropWord::wake() {
    if (const Ref<Node> parent = node().parent())
        if (const Ref<Node> above = parent->parent()) quiz = above->get<e142001121_4_Quiz>();
}

void DropWord::onDrop(PointerEvent& event) {
    const Ref<Node> dragged = event.dragged;
    if (!dragged || !quiz) return;
    logInfo(dragged->name());
    const Ref<DragWord> card = dragged->get<DragWord>();
    if (!card) return;
    // A slot accepts the card whose name equals its own, so slot names must match the records'
    // tags.
    if (node().name() == dragged->name())
        quiz->right(card, Ref<Node>(&node()));
    else
        quiz->wrong(card);
}

// The sorting game

void DragTarget::wake() {
    DraggedCard::wake();
    // Keeps the starting place apart from oldPos, so enabling restores it even if a drag was cut
    // short.
    vector2 = rectTransform->anchoredPosition();
}

void DragTarget::onEnable() { rectTransform->setAnchoredPosition(vector2); }

void DragTarget::onEndDrag(PointerEvent&) {
    // Wherever it was let go, it takes hits again: one released over another card must stay sortable.
    image->raycastTarget = true;
    // Returns after right and wrong drops alike; a rightly sorted card has been hidden by
    // DropField.
    rectTransform->setAnchoredPosition(oldPos);
}

void MountainGameReset::wake() {
    M = node().find("M");
    L = node().find("M/L/Area");
    R = node().find("M/R/Area");
}

void MountainGameReset::onEnable() {
    Count = 0;
    for (const Ref<Node>& area : {R, L}) {
        if (!area) continue;
        for (const Ref<Node>& marker : area->descendants()) {
            // Markers come in pairs by name: "A_OFF" is shown and "A_ON" hidden for a new round.
            // Names without an underscore are left alone.
            const List<String> parts = split(marker->name(), "_");
            if (parts.size() < 2) continue;
            marker->setActive(parts[1] == "OFF");
        }
    }
    contents = shuffled(contents);
    if (!M) return;
    // The first two children of M are not dealt to. With seven children and enough records,
    // children 2 to 6 receive records 0 to 4.
    for (int i = 0; i + 2 < M->childCount() && i < contents.size(); ++i) {
        const Ref<Node> child = M->child(i + 2);
        if (const Ref<DragTarget> card = child->get<DragTarget>()) {
            if (const Ref<Image> image = child->get<Image>()) image->setSprite(contents[i].Content);
            // DropField looks for markers by this tag, so picture and tag must come from the same
            // record.
            card->Tag = contents[i].Tag;
            card->setEnabled(true);
            child->show();
        }
        if (const Ref<Image> image = child->get<Image>()) image->raycastTarget = true;
    }
}

void MountainGameReset::setCount(int value) {
    Count = value;
    // Opens the answer on the fifth rightly sorted card.
    if (Count > 4) selectOn(StaticClass::popupController, "Answer");
}

void DropField::wake() {
    audioSource = node().getInParent<AudioSource>(Inactive::Include);
    mountainGame = node().getInParent<MountainGameReset>(Inactive::Include);
}

void DropField::onDrop(PointerEvent& event) {
    const Ref<Node> dragged = event.dragged;
    const Ref<DragTarget> card = dragged ? dragged->get<DragTarget>() : Ref<DragTarget>();
    if (!card) return;
    const Ref<Node> markers = node().childCount() > 0 ? node().child(0) : Ref<Node>();
    // The field's first child holds its markers. A card tagged "A" belongs here if "A_ON" exists
    // below that child; without such a marker, or without children, the drop counts as wrong.
    const Ref<Node> on = markers ? markers->find(card->Tag + "_ON") : Ref<Node>();
    if (on) {
        logInfo(on->name());
        dragged->hide();
        on->show();
        if (const Ref<Node> off = markers->find(card->Tag + "_OFF")) off->hide();
        if (mountainGame) mountainGame->setCount(mountainGame->count() + 1);
        showAudio(audioSource, success);
    } else if (audioSource) {
        showAudio(audioSource, fail);
    }
}

// The volcano game

void VolcanoGame::wake() {
    audioSource = node().get<AudioSource>();
    touchObject = node().find("don'tTouch");
    gameButton = node().find("Button");
    scrollBar = node().find("Scrollbar");
}

// Starts a round from a known pose and an empty press count. Control then passes from Loop, which
// plays the narration, to TimeLimitChack and on to PlayVolcano, while ShakeVolcano runs alongside
// and reacts to ShakeTime.
void VolcanoGame::onEnable() {
    if (gameButton) gameButton->show();
    if (scrollBar) scrollBar->show();
    touchStack = 0;
    if (const Ref<ChildController> objects = StaticClass::objectController)
        if (const Ref<Node> model = objects->SelectObject()) {
            // Stops the object's own rotation control, which could otherwise turn the model away
            // from the pose set next.
            if (const Ref<scene_modules::BaseObjectRotation> rotation = model->get<scene_modules::BaseObjectRotation>())
                rotation->setEnabled(false);
            model->setLocalScale(Vec3(1, 1, 1));
            model->setLocalRotation(Quat::identity);
            animator = model->getInChildren<Animator>(Inactive::Include);
            if (animator) animator->setInt("status", 0);
        }
    run("Loop", Loop());
    TimeLimitScrollbar->setFillAmount(1);
    PowerLimitScrollbar->setFillAmount(0);
    initialPosition = Vec3::zero;
    run("ShakeVolcano", ShakeVolcano());
}

Routine VolcanoGame::Loop() {
    co_await endOfFrame();
    selectOn(StaticClass::popupController, "Dim");
    audioSource->stop();
    audioSource->setClip(Na);
    audioSource->loop = false;
    co_await narrationStarted(audioSource);
    // In debug mode the narration is cut after two seconds, so the wait below ends at once.
    if (StaticClass::DebugMod && audioSource->clip()) {
        co_await seconds(2);
        audioSource->stop();
    }
    run("HandEvent", HandEvent(38));
    while (audioSource->isPlaying()) co_await nextFrame();
    run("TimeLimitChack", TimeLimitChack(5));
}

Routine VolcanoGame::HandEvent(float wait) {
    co_await realSeconds(wait);
    selectOn(StaticClass::popupController, "Hand");
}

void VolcanoGame::Skip() {
    // Cancels the pending hint, which would otherwise open its popup during the timed part.
    stopRoutine("HandEvent");
    audioSource->stop();
}

Routine VolcanoGame::TimeLimitChack(float limit) {
    audioSource->setClip(Ready);
    audioSource->loop = true;
    audioSource->play();
    selectOn(StaticClass::popupController, "");
    if (touchObject) {
        touchObject->show();
        touchObject->hide();
    }
    float elapsed = 0;
    TimeLimitScrollbar->setFillAmount(1);
    co_await endOfFrame();
    while (true) {
        // The bar shows the share of time left: after 2 of 5 seconds it is at 0.6.
        TimeLimitScrollbar->setFillAmount(std::clamp((limit - elapsed) / limit, 0.0f, 1.0f));
        elapsed += Time::delta();
        if (elapsed > limit) {
            run("PlayVolcano", PlayVolcano());
            co_return;
        }
        co_await nextFrame();
    }
}

// Each press renews a short shake and fills the power bar by a thirtieth. The bar is full at 30
// presses, and the 31st ends the round early.
void VolcanoGame::VolcanoButton() {
    ShakeTime = 0.1f;
    ++touchStack;
    PowerLimitScrollbar->setFillAmount(std::clamp(touchStack / 30.0f, 0.0f, 1.0f));
    if (touchStack > 30) {
        // The timer must stop first, or it would start the eruption a second time when it runs
        // out.
        stopRoutine("TimeLimitChack");
        run("PlayVolcano", PlayVolcano());
    }
}

Routine VolcanoGame::PlayVolcano() {
    if (gameButton) gameButton->hide();
    if (scrollBar) scrollBar->hide();
    selectOn(StaticClass::popupController, "None");
    audioSource->stop();
    // Sixteen presses or more give the big eruption, 15 or fewer the small one. The choice sets
    // the animation status, volume, clip, waiting time and closing popup together.
    const bool big = touchStack > 15;
    // ShakeVolcano is still running and shakes the model until this time is used up.
    if (big) ShakeTime = 2;
    if (animator) animator->setInt("status", big ? 2 : 1);
    audioSource->volume = big ? 1 : 0.5f;
    audioSource->setClip(big ? Big : Small);
    audioSource->loop = false;
    audioSource->play();
    co_await realSeconds(big ? 14 : 25);
    selectOn(StaticClass::popupController, big ? "1_Game_1" : "1_Game_2");
    if (button) button->show();
}

Routine VolcanoGame::ShakeVolcano() {
    // Remembers the sign it starts with. ShakeAmount flips on every shaking step, so the device
    // vibrates on every second one, when the starting value returns.
    const float start = ShakeAmount;
    co_await nextPhysicsStep();
    while (true) {
        // Looked up on every step, so the shake follows a change of the selected object.
        const Ref<ChildController> objects = StaticClass::objectController;
        const Ref<Node> model = objects ? objects->SelectObject() : Ref<Node>();
        if (ShakeTime > 0) {
            if (model) model->setLocalPosition(Vec3(ShakeAmount, 0, 0));
            ShakeAmount = -ShakeAmount;
            ShakeTime -= Time::physicsStep();
            if (ShakeAmount == start) Device::vibrate();
        } else {
            // The last subtraction can leave a negative rest. Clearing it and restoring the
            // position ends the shake at the resting place.
            ShakeTime = 0;
            if (model) model->setLocalPosition(initialPosition);
        }
        co_await nextPhysicsStep();
    }
}

void Volcano2Controller::wake() {
    animator = node().getInChildren<Animator>(Inactive::Include);
    leaking_particle = node().find("leaking_particle");
}

void Volcano2Controller::setStatus(int value) {
    // Values outside 0 to 2 leave status, particles and animation as they were. Value 1 plays
    // "vol_eruption_01" and shows the particles, which only 0 hides.
    if (value < 0 || value > 2) return;
    status_ = value;
    if (leaking_particle) leaking_particle->setActive(value != 0);
    if (animator) animator->playAt(formatText("vol_eruption_0{0}", value), 0, 0);
}

// The map game

void MapEnableEvent::wake() {
    audioSource = node().get<AudioSource>();
    const Ref<Node> map = node().find("Map"), pictures = node().find("Images"), bar = node().find("Bar");
    // The question popup is bound only when status is false, and must then have the children
    // Image, L and R. ImageShow, answer and XButton depend on it.
    if (!status) {
        popup = node().find("Popup");
        popupImage = popup->find("Image")->get<Image>();
        popupLButton = popup->find("L")->get<Button>();
        popupRButton = popup->find("R")->get<Button>();
        popupLButtonImage = popup->find("L")->get<Image>();
        popupRButtonImage = popup->find("R")->get<Image>();
    }
    if (map)
        for (const Ref<Node>& pin : map->children()) {
            objs.add(pin);
            pin->hide();
        }
    if (pictures)
        for (const Ref<Node>& picture : pictures->children()) {
            // The side is fixed here from the resting position: x = -300 or 0 counts as left, 300
            // as right. ImageEnable uses it as the direction to slide in from.
            images.add({picture, picture->localPosition().x <= 0});
            picture->hide();
        }
    if (bar)
        for (const Ref<Node>& each : bar->children()) {
            bars.add(each);
            each->hide();
        }
    AnsuerDic.clear();
}

Ref<Image> MapEnableEvent::markerOf(int index) const {
    // Gives an empty reference for an index out of range or a pin without children, so callers
    // test the result instead of the index.
    if (index < 0 || index >= objs.size() || objs[index]->childCount() == 0) return {};
    return objs[index]->child(0)->get<Image>();
}

// With status set the map only displays, with red markers throughout. Otherwise the answers and
// their count are cleared and the markers get their original sprite.
void MapEnableEvent::onEnable() {
    if (status) {
        for (int i = 0; i < objs.size(); ++i)
            if (const Ref<Image> marker = markerOf(i)) marker->setSprite(placepinRed);
    } else {
        selectOn(StaticClass::popupController, "None");
        if (popup) popup->hide();
        AnsuerDic.clear();
        AnswerCount = 0;
        for (int i = 0; i < objs.size(); ++i)
            if (const Ref<Image> marker = markerOf(i)) marker->setSprite(placepinOriginal);
    }
    run("MapLoop", MapLoop());
}

// Hides everything, then drops the pins one by one, since each ObjectEnable is awaited. With Auto
// the pictures follow in the same way, and the tapping hint comes last, only where questions are
// asked.
Routine MapEnableEvent::MapLoop() {
    for (const Ref<Node>& pin : objs) pin->hide();
    for (const Ref<Node>& bar : bars) bar->hide();
    for (const ImageClass& picture : images) picture.image->hide();
    for (int i = 0; i < objs.size(); ++i) {
        co_await realSeconds(0.1f);
        co_await ObjectEnable(i);
    }
    co_await seconds(0.1f);
    if (Auto)
        for (int i = 0; i < images.size(); ++i) co_await ImageEnable(i);
    if (status) co_return;
    selectOn(StaticClass::popupController, "Hand2");
    co_await seconds(3);
    selectOn(StaticClass::popupController, "");
}

Routine MapEnableEvent::ObjectEnable(int index) {
    const Ref<Node> pin = objs[index];
    const Vec3 p = pin->localPosition();
    float d = 50;
    co_await endOfFrame();
    while (true) {
        pin->setLocalPosition(Vec3(p.x, p.y + d, 0));
        // Shown only once it has been moved up, so the pin does not flash at its resting place
        // before it falls.
        if (d == 50) pin->show();
        d -= 3;
        if (d <= 0) co_return;
        co_await nextFrame();
    }
}

// Works as a switch: a hidden picture slides in from its side, a visible one fades out. MapLoop
// uses the first half, and setAnswerCount gets the second for pictures already on view.
Routine MapEnableEvent::ImageEnable(int index) {
    const Ref<Node> picture = images[index].image;
    // There may be fewer bars than pictures; one without a bar moves and fades alone.
    const Ref<Node> bar = index < bars.size() ? bars[index] : Ref<Node>();
    if (!picture->active()) {
        const Vec3 p = picture->localPosition();
        const bool left = images[index].left;
        float d = move;
        co_await endOfFrame();
        while (true) {
            picture->setLocalPosition(Vec3(left ? p.x - d : p.x + d, p.y, 0));
            if (d == move) {
                picture->show();
                if (bar) bar->show();
            }
            d -= 5;
            if (d <= 0) co_return;
            co_await nextFrame();
        }
    }
    // Shown already: the picture fades out with its pin and, where there is one, its bar.
    const List<Ref<Image>> faded = {markerOf(index), picture->get<Image>(), bar ? bar->get<Image>() : Ref<Image>()};
    List<Color> colours;
    // A missing image still adds a colour, so that both lists keep the same indexes.
    for (const Ref<Image>& image : faded) colours.add(image ? image->color : Color::white);
    float a = 1;
    co_await endOfFrame();
    while (true) {
        for (int i = 0; i < faded.size(); ++i)
            if (faded[i]) faded[i]->color = colours[i].withAlpha(a);
        // One hundredth per frame makes the fade last about a hundred frames, so its duration
        // depends on the frame rate.
        a -= 0.01f;
        if (a <= 0) break;
        co_await nextFrame();
    }
    if (index < objs.size()) objs[index]->hide();
    picture->hide();
    if (bar) bar->hide();
    // Done after hiding: the opaque colour is not seen now, but is in place when the images are
    // shown again.
    for (const Ref<Image>& image : faded)
        if (image) image->color = Color::white;
    if (const Ref<e142001121_5> pages = node().getInParent<e142001121_5>(Inactive::Include)) pages->setPageStatus(1);
}

void MapEnableEvent::ImageShow(int index) {
    // A rightly answered place cannot be opened again, so it counts only once.
    if (AnsuerDic.contains(index)) return;
    if (const Ref<AudioSource> click = StaticClass::audioSource) {
        click->stop();
        click->play();
    }
    // Undoes what the previous question left behind: disabled buttons, a greyed choice or a lit
    // sprite.
    popupLButton->interactable = true;
    popupRButton->interactable = true;
    popupLButtonImage->color = Color::white;
    popupRButtonImage->color = Color::white;
    popupLButtonImage->setSprite(SelectMountainOff);
    popupRButtonImage->setSprite(SelectVolcanoOff);
    setSelectValue(index);
}

void MapEnableEvent::setSelectValue(int value) {
    SelectValue = value;
    // A value without a sprite keeps the previous picture, but the popup still opens.
    if (value >= 0 && value < sprites.size()) popupImage->setSprite(sprites[value]);
    // The hint to tap the map has been followed, and would stand over the question's top.
    if (StaticClass::popupController && StaticClass::popupController->selectChild() == "Hand2")
        selectOn(StaticClass::popupController, "");
    popup->show();
}

void MapEnableEvent::answer(bool volcano) {
    audioSource->stop();
    // Indexes 0 to 2 are volcanoes and 3 to 6 mountains, so the order of pins and sprites must
    // match. Choosing volcano for index 1 is right, for index 4 wrong; an index outside both
    // ranges is wrong either way.
    const bool isVolcano = SelectValue >= 0 && SelectValue <= 2;
    const bool isMountain = SelectValue >= 3 && SelectValue <= 6;
    const Ref<Button> chosen = volcano ? popupRButton : popupLButton;
    const Ref<Image> chosenImage = volcano ? popupRButtonImage : popupLButtonImage;
    if (volcano ? isVolcano : isMountain) {
        audioSource->setClip(success);
        audioSource->play();
        if (const Ref<Image> marker = markerOf(SelectValue)) marker->setSprite(volcano ? placepinRed : placepinBlue);
        AnsuerDic.set(SelectValue, true);
        chosenImage->setSprite(volcano ? SelectVolcanoOn : SelectMountainOn);
        // Only noted here; XButton counts the answer when the popup is closed.
        AnsuerStatus = true;
        popupLButton->interactable = false;
        popupRButton->interactable = false;
    } else {
        audioSource->setClip(fail);
        audioSource->play();
        // Only the wrong choice is greyed and disabled, leaving the other button for another try.
        chosenImage->color = Color(0.5f, 0.5f, 0.5f, 1);
        chosen->interactable = false;
    }
}

void MapEnableEvent::XButton() {
    popup->hide();
    if (!AnsuerStatus) return;
    // Cleared before counting, so closing the popup again without a new right answer adds nothing.
    AnsuerStatus = false;
    setAnswerCount(AnswerCount + 1);
}

void MapEnableEvent::setAnswerCount(int value) {
    AnswerCount = value;
    if (AnswerCount < 7) return;
    // Runs on the seventh answer, one for each index from 0 to 6. Every picture has its own
    // routine name, such as "ImageEnable0", and they run side by side instead of in turn.
    for (int i = 0; i < images.size(); ++i) run(formatText("ImageEnable{0}", i), ImageEnable(i));
}

}  // namespace vq::app::e142001121

namespace vq::app {

void VolcanoZoomController::wake() {
    if (const Ref<Node> spot = node().find("Spot light")) spotLight = spot->get<Light>();
    if (const Ref<Node> point = node().find("Point light")) pointLight = point->get<Light>();
}

// Reads the node's scale on each physics step, so the lights follow the zoom whatever changes it.
Routine VolcanoZoomController::Follow() {
    co_await nextPhysicsStep();
    while (true) {
        setScaleNum(node().localScale().x);
        co_await nextPhysicsStep();
    }
}

void VolcanoZoomController::setScaleNum(float value) {
    if (value == ScaleNum) return;
    ScaleNum = value;
    // Maps scales from 0.7 to 1.4 onto 0 to 1 and clamps beyond them. Scale 1.05 gives t = 0.5, a
    // spot range of 23.5 and a point range of 13.
    const float t = std::clamp((value - 0.7f) / (1.4f - 0.7f), 0.0f, 1.0f);
    if (spotLight) spotLight->range = 15 + 17 * t;
    if (pointLight) pointLight->range = 5 + 16 * t;
}

}  // namespace vq::app
