/*
 * Runs the noticeboard and the tool quiz that take one waste item from its question mark to its
 * bin, and maps each kind of waste to the points above and inside its bin. Control passes along a
 * chain of clicks: the question mark opens the item's popup, the popup's OK opens the quiz and
 * plays a warning, and the quiz's OK starts the item's preparation, after which completeTurn
 * offers the remaining items or goes to the ending. The steps share the current kind held by
 * main(), which must stay set until completeTurn clears it. Buttons appear only when their step is
 * ready, and the gaze pointer is hidden during the warning and after each tool pick.
 */
#include "lessons/e16/e162002111/lesson.h"

namespace vq::app::e162002111 {

namespace {

SoundManager& sounds() { return *SoundManager::Instance(); }

}  // namespace

// Copies the scene's points into the two maps that the getters read, so a lookup made earlier
// finds nothing, and a Pos field reassigned later has no effect. The kinds none and LAST get no
// entry.
void TrashMovePositions::wake() {
    const std::tuple<TrashType, Ref<Node>, Ref<Node>> bins[] = {
        {TrashType::paperbox, PosPaperUp, PosPaperDown},
        {TrashType::note, PosPaperUp, PosPaperDown},
        {TrashType::can, PosCanUp, PosCanDown},
        {TrashType::glass, PosCanUp, PosCanDown},
        {TrashType::pet, PosPetUp, PosPetDown},
        {TrashType::vinyl, PosVinyllUp, PosVinylDown},
        {TrashType::general_trash, PosGeneralUp, PosGeneralDown}};
    for (const auto& [type, up, down] : bins) {
        UpPositions.set(type, up);
        DownPositions.set(type, down);
    }
}

// Both outputs are overwritten even when the result is false, so a caller must not expect its old
// values to survive a failed lookup.
bool TrashMovePositions::GetUpDownPosition(TrashType type, Ref<Node>& upPos, Ref<Node>& downPos) const {
    upPos = GetUpPosition(type);
    downPos = GetDownPosition(type);
    return upPos && downPos;
}

// The one place that ties a kind to its nodes; the other methods go through it instead of
// switching on the kind themselves. The initializers follow the field order of Entry, and since
// all six fields have the same type, a swapped pair would still compile.
std::optional<NoticeboardCtrl::Entry> NoticeboardCtrl::entryOf(TrashType trashType) const {
    switch (trashType) {
        case TrashType::glass:
            return Entry{ContentsTitlePreText_Glass, ContentsTitlePostText_Glass, QuestionPreviewPos_Glass,
                         PopupTitleText_Glass,       PopupContentsText_Glass,     PopupPreviewPos_Glass};
        case TrashType::pet:
            return Entry{ContentsTitlePreText_Pet, ContentsTitlePostText_Pet, QuestionPreviewPos_Pet,
                         PopupTitleText_Pet,       PopupContentsText_Pet,     PopupPreviewPos_Pet};
        case TrashType::can:
            return Entry{ContentsTitlePreText_Can, ContentsTitlePostText_Can, QuestionPreviewPos_Can,
                         PopupTitleText_Can,       PopupContentsText_Can,     PopupPreviewPos_Can};
        case TrashType::paperbox:
            return Entry{ContentsTitlePreText_PaperBox, ContentsTitlePostText_PaperBox, QuestionPreviewPos_PaperBox,
                         PopupTitleText_PaperBox,       PopupContentsText_PaperBox,     PopupPreviewPos_PaperBox};
        case TrashType::vinyl:
            return Entry{ContentsTitlePreText_Vinyl, ContentsTitlePostText_Vinyl, QuestionPreviewPos_Vinyl,
                         PopupTitleText_Vinyl,       PopupContentsText_Vinyl,     PopupPreviewPos_Vinyl};
        case TrashType::note:
            return Entry{ContentsTitlePreText_Note, ContentsTitlePostText_Note, QuestionPreviewPos_Note,
                         PopupTitleText_Note,       PopupContentsText_Note,     PopupPreviewPos_Note};
        // Covers none, general_trash and LAST, so callers have to test the result before using it.
        default: return std::nullopt;
    }
}

void NoticeboardCtrl::wake() {
    hide(MainTitleText, ContentsTitleGroup);
    VRControl_Extension::GazeObject(ContentsQuestionMarkButtonGazeObj,
                                    Callback<Ref<Node>>{this, &NoticeboardCtrl::OnClicked_QuestionMark});
    // The mark starts hidden along with its gaze target, so it cannot be picked before an item has
    // been chosen.
    HideQuestionMark();
    for (const TrashType type :
         {TrashType::pet, TrashType::glass, TrashType::can, TrashType::note, TrashType::paperbox, TrashType::vinyl}) {
        // Dereferenced without a test, which holds only because each kind in this list has a case
        // in entryOf.
        const Entry entry = *entryOf(type);
        hide(entry.preText, entry.postText, entry.questionPos);
    }
    // If this runs before the quiz's own wake, its button list is still empty and only the OK
    // button and the two answer marks are hidden; that wake then resets the buttons itself.
    QueezePopup->ResetObjects();
    hide(PopupImgGroup, PopupBtnOk);
    VRControl_Extension::GazeObject(PopupBtnOk, Callback<Ref<Node>>{this, &NoticeboardCtrl::OnClicked_PopupButtonOk});
    // Walks the enumeration by value, from glass = 1 to note = 6. The kinds between them must stay
    // contiguous and each must have an entry, because the optional is dereferenced unchecked;
    // general_trash = 7 lies just outside.
    for (int value = int(TrashType::glass); value <= int(TrashType::note); ++value) {
        const Entry entry = *entryOf(TrashType(value));
        hide(entry.popupTitle, entry.popupContents, entry.popupPos);
    }
}

// The group is shown before the lookup, so a kind without an entry still gets the bare group, plus
// a logged error.
void NoticeboardCtrl::ShowContentsTitle(TrashType trashType) {
    ContentsTitleGroup->show();
    if (const auto entry = entryOf(trashType)) return show(entry->preText, entry->postText);
    logError("*** [ NoticeboardCtrl ] ShowContentsTitle - {0} has no popup", enumName(trashType));
}

void NoticeboardCtrl::HideContentsTitle(TrashType trashType) {
    if (const auto entry = entryOf(trashType)) {
        // Hides only this kind's texts, so the caller must pass the same kind that was shown;
        // another kind would leave the old texts active inside the hidden group, to reappear with
        // the next title.
        hide(entry->preText, entry->postText);
    } else if (trashType != TrashType::general_trash) {
        logError("*** [ NoticeboardCtrl ] HideContentsTitle - {0} has no popup", enumName(trashType));
    }
    ContentsTitleGroup->hide();
}

void NoticeboardCtrl::ShowPopup(TrashType trashType) {
    PopupImgGroup->show();
    // Hidden on each opening because the button comes back only once the item has arrived at its
    // popup position.
    PopupBtnOk->hide();
    if (const auto entry = entryOf(trashType)) return show(entry->popupTitle, entry->popupContents);
    logInfo("*** [ NoticeboardCtrl ] ShowPopup - {0} has no popup", enumName(trashType));
}

void NoticeboardCtrl::HidePopup(TrashType trashType) {
    const auto entry = entryOf(trashType);
    if (!entry) return logInfo("*** [ NoticeboardCtrl ] HidePopup - Unknown {0}", enumName(trashType));
    hide(entry->popupTitle, entry->popupContents, PopupBtnOk, PopupImgGroup);
}

void NoticeboardCtrl::OnClicked_QuestionMark(Ref<Node> gazed) {
    logInfo("*** [ NoticeboardCtrl ] OnClicked_QuestionMark : " + gazed->name());
    sounds().PlayClickEffect();
    // Read once and captured, so the popup and the move work on the same kind.
    const TrashType type = main().GetCurrentTrashType();
    HideQuestionMark();
    ShowPopup(type);
    // OK is shown from the completion callback, so the popup cannot be confirmed while the item is
    // still travelling.
    models().MoveToPopupTrashPreviewPos(type, [this] {
        sounds().PlayClickEffect();
        PopupBtnOk->show();
    });
}

void NoticeboardCtrl::OnClicked_PopupButtonOk(Ref<Node> gazed) {
    const TrashType type = main().GetCurrentTrashType();
    logInfo("*** [ NoticeboardCtrl ] OnClicked_PopupButtonOk : {0}, CurrTrashType : {1}", gazed->name(),
            enumName(type));
    sounds().PlayClickEffect();
    HidePopup(type);
    // The quiz is already up while the warning plays over it; the hidden pointer is what holds the
    // user back until the narration ends.
    QueezePopup->ShowPopup(type);

    struct Warning {
        Ref<Node> picture;
        const char* text;  // none hides the panel and leaves the text
        const char* narration;
    };
    std::optional<Warning> warning;
    switch (type) {
        case TrashType::glass:
            warning = {Cut_Knife, "유리병 분리배출 시 유리가 깨져 다치지 않도록 조심해야 합니다.", "glass_q2"};
            break;
        case TrashType::pet:
            warning = {Cut_Pet,
                       "플라스틱병 분리배출 시 라벨 분리 시 베이지 않도록 조심하고, 압축시에는 플라스틱병이 튀지 "
                       "않도록 조심해야 합니다.",
                       "pet_q2"};
            break;
        case TrashType::can: warning = {Cut_Knife, nullptr, "can_q2"}; break;
        case TrashType::paperbox:
            warning = {Cut_Box, "종이 박스 분리배출 시 종이 박스와 도구에 베이지 않도록 조심해야 합니다.", "box_q2"};
            break;
        case TrashType::vinyl: warning = {Cut_Knife, nullptr, "vinyl_q2"}; break;
        case TrashType::note:
            warning = {Cut_Knife, "스프링 노트 분리배출 시 스프링과 도구에 찔리지 않도록 조심해야 합니다.", "note_q2"};
            break;
        // Leaves before the pointer is hidden. Past the switch, warning is always set, which the
        // dereferences below rely on.
        default: return;
    }
    // Switches off the pictures left from an earlier item as well as turning on the chosen one;
    // glass, can, vinyl and note share Cut_Knife.
    for (const Ref<Node> picture : {Cut_Pet, Cut_Box, Cut_Knife}) picture->setActive(picture == warning->picture);
    Waring_PopUp->setActive(warning->text != nullptr);
    if (warning->text) Warning_Txt->setText(warning->text);
    pointer(false);
    narrate(warning->narration, [] {
        sounds().PlayClickEffect();
        pointer(true);
    });
}

// A kind without an entry yields an empty reference and a logged error, so the caller has to check
// before using the position.
Ref<Node> NoticeboardCtrl::GetQuestionTrashPreviewPos(TrashType trashType) const {
    if (const auto entry = entryOf(trashType)) return entry->questionPos;
    logError("*** [ NoticeboardCtrl ] GetQuestionTrashPreviewPos - {0} has no preview pos", enumName(trashType));
    return {};
}

Ref<Node> NoticeboardCtrl::GetPopupTrashPreviewPos(TrashType trashType) const {
    if (const auto entry = entryOf(trashType)) return entry->popupPos;
    logError("*** [ NoticeboardCtrl ] GetPopupTrashPreviewPos - {0} has no preview pos", enumName(trashType));
    return {};
}

void QueezePopupCtrl::wake() {
    using enum ButtonType;
    // Eight of the nine parameters have the same type and are matched to QPopupButton by position
    // alone, so each call below must keep the order parent, backgrounds, circles, text, model,
    // gaze.
    const auto button = [](ButtonType type, Ref<Node> parent, Ref<Node> bgDefault, Ref<Node> bgSelected,
                           Ref<Node> circleDefault, Ref<Node> circleSelected, Ref<Node> text, Ref<Node> model,
                           Ref<Node> gaze) {
        return std::pair{
            type, QPopupButton{type, parent, bgDefault, bgSelected, circleDefault, circleSelected, text, model, gaze}};
    };
    _buttons = {
        button(knife, Knife_Btn_Parent, Knife_Bg_Default, Knife_Bg_Selected, Knife_Circle_Default,
               Knife_Circle_Selected, Knife_Text, Knife_Model, Knife_Gaze_Obj),
        button(shoes, Shoes_Btn_Parent, Shoes_Bg_Default, Shoes_Bg_Selected, Shoes_Circle_Default,
               Shoes_Circle_Selected, Shoes_Text, Shoes_Model, Shoes_Gaze_Obj),
        button(empty, Empty_Btn_Parent, Empty_Bg_Default, Empty_Bg_Selected, Empty_Circle_Default,
               Empty_Circle_Selected, Empty_Text, Empty_Model, Empty_Gaze_Obj),
        button(dry, Dry_Btn_Parent, Dry_Bg_Default, Dry_Bg_Selected, Dry_Circle_Default, Dry_Circle_Selected, Dry_Text,
               Dry_Model, Dry_Gaze_Obj),
        button(punch, Punch_Btn_Parent, Punch_Bg_Default, Punch_Bg_Selected, Punch_Circle_Default,
               Punch_Circle_Selected, Punch_Text, Punch_Model, Punch_Gaze_Obj),
        button(wash, Wash_Btn_Parent, Wash_Bg_Default, Wash_Bg_Selected, Wash_Circle_Default, Wash_Circle_Selected,
               Wash_Text, Wash_Model, Wash_Gaze_Obj),
        button(cut, Cut_Btn_Parent, Cut_Bg_Default, Cut_Bg_Selected, Cut_Circle_Default, Cut_Circle_Selected, Cut_Text,
               Cut_Model, Cut_Gaze_Obj),
        button(fold, Fold_Btn_Parent, Fold_Bg_Default, Fold_Bg_Selected, Fold_Circle_Default, Fold_Circle_Selected,
               Fold_Text, Fold_Model, Fold_Gaze_Obj),
    };
    ResetObjects();
    for (const auto& [type, each] : _buttons) {
        VRControl_Extension::GazeObject(each.Gaze_Object,
                                        Callback<Ref<Node>>{this, &QueezePopupCtrl::OnClick_SelectTools});
        // Collected so that the remaining targets, wrong tools included, can be hidden together
        // once the quiz is solved.
        _btnGazeObjects.add(each.Gaze_Object);
    }
    VRControl_Extension::GazeObject(Btn_Ok, Callback<Ref<Node>>{this, &QueezePopupCtrl::OnClick_Ok});
    _selfTr->hide();
}

// Returns the buttons to their unpicked look but hides their parents and gaze targets, so none is
// offered until ShowPopup turns on its four. It also drops the kind and the answers, so anything
// needed after a reset must come from elsewhere.
void QueezePopupCtrl::ResetObjects() {
    _currTrashType = TrashType::none;
    _selectedAnswers.clear();
    _currTrashAnswers.reset();
    hide(Btn_Ok, AnswerSuccess, AnswerWrong);
    for (const auto& [type, each] : _buttons) {
        show(each.Bg_Default, each.Circle_Default, each.Text, each.Model);
        hide(each.Bg_Selected, each.Circle_Selected, each.Parent_Obj, each.Gaze_Object);
    }
}

void QueezePopupCtrl::ShowPopup(TrashType trashType) {
    using enum ButtonType;
    _selfTr->show();
    // Has to come before the buttons are offered, since it would hide them again.
    ResetObjects();
    List<ButtonType> offered;
    // Each offer must include all of that kind's entries in _allAnswers, or the quiz could never
    // be finished. Glass, for example, offers knife, shoes, wash and empty, and needs empty and
    // wash.
    switch (trashType) {
        case TrashType::glass:
        case TrashType::pet: offered = {knife, shoes, wash, empty}; break;
        case TrashType::paperbox: offered = {knife, fold, wash, empty}; break;
        case TrashType::can:
        case TrashType::vinyl:
        case TrashType::note: offered = {dry, punch, wash, cut}; break;
        default: return logInfo("*** [ QueezePopupCtrl ] ShowPopup - Unknown {0}", enumName(trashType));
    }
    for (const ButtonType type : offered) {
        // The index is used untested: wake registers all eight types, so it must have run before
        // the first popup.
        const auto found = _buttons.indexWhere([type](const auto& entry) { return entry.first == type; });
        show(_buttons[found].second.Parent_Obj, _buttons[found].second.Gaze_Object);
    }
    if (const List<ButtonType>* answers = _allAnswers.find(trashType)) {
        _currTrashAnswers = *answers;
        _currTrashType = trashType;
        _selfTr->show();
    } else {
        logError("*** [ QueezePopupCtrl ] ShowPopup - Not exist answers for {0}", enumName(trashType));
    }
}

void QueezePopupCtrl::OnClick_SelectTools(Ref<Node> gazed) {
    logInfo("*** [ QueezePopupCtrl ] OnClick_SelectTools : " + gazed->name());
    sounds().PlayClickEffect();
    // The button is recognised by the name of its gaze target, so those names must differ; with
    // duplicates the first in the list would win.
    const int found =
        _buttons.indexWhere([&](const auto& entry) { return entry.second.Gaze_Object->name() == gazed->name(); });
    if (found < 0) return logInfo("*** [ QueezePopupCtrl ] OnClick_SelectTools - not exist button : " + gazed->name());
    const QPopupButton& picked = _buttons[found].second;
    pointer(false);
    // Without a stored answer list each pick counts as wrong. A wrong pick costs two seconds
    // without the pointer and leaves the button available.
    if (!_currTrashAnswers || !_currTrashAnswers->contains(picked.Btn_Type)) {
        narrate("tryagain");
        AnswerWrong->show();
        return startTimer(2, [this] {
            pointer(true);
            AnswerWrong->hide();
        });
    }
    // Removes the target of a right tool so it cannot be picked twice.
    gazed->hide();
    narrate("right");
    AnswerSuccess->show();
    hide(picked.Bg_Default, picked.Circle_Default);
    show(picked.Bg_Selected, picked.Circle_Selected);
    if (!_selectedAnswers.contains(picked.Btn_Type)) _selectedAnswers.add(picked.Btn_Type);
    startTimer(1.2f, [this] {
        AnswerSuccess->hide();
        pointer(true);
        // Order of picking does not matter. For glass, picking empty leaves wash missing, so this
        // returns with the pointer back on; picking wash then completes the set and brings up OK.
        // The stored answers are read after the 1.2 s wait, so no reset may happen in between.
        if (!_currTrashAnswers->all([this](ButtonType type) { return _selectedAnswers.contains(type); })) return;
        hide(_btnGazeObjects);
        Btn_Ok->show();
    });
}

void QueezePopupCtrl::OnClick_Ok(Ref<Node> gazed) {
    logInfo("*** [ QueezePopupCtrl ] OnClick_Ok : " + gazed->name());
    sounds().PlayClickEffect();
    gazed->hide();
    ResetObjects();
    _selfTr->hide();
    // The reset above has cleared the quiz's own kind, so completeTurn takes it from main() when
    // the preparation is over.
    startTimer(1, [this] { models().PlayTrashAnimationSequence([this] { completeTurn(); }); });
}

void QueezePopupCtrl::completeTurn() {
    // Read first, while it is still set: the title and the model are reset for this kind, and the
    // last line changes it to none.
    const TrashType type = main().GetCurrentTrashType();
    board().HideContentsTitle(type);
    models().ResetModelAnimation(type);
    // After the last item this goes straight to the ending, without the prompt, without
    // re-enabling the gaze targets and with the current kind left as it was.
    if (models().IsCompletedTrash()) return changeState(CS::ENDING);
    narrate("select");
    models().AllTrashGazeOn();
    main().SetCurrentTrashType(TrashType::none);
}

}  // namespace vq::app::e162002111
