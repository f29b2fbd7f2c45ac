/*
 * Runs a narrated trading lesson in which goods fly between points on a map and sales and
 * purchases change a gold counter. The story is a chain of coroutine steps: contentIndex names the
 * step that the next advance will start, and a button, the tutorial touches, the fourth landing or
 * a finished film makes that advance. In the trading steps a panel turns the chosen country and
 * good into a price, a map point and an item; the story queues the price, launches the flight, and
 * ExportComplete later books it. The queue, the arrival count and contentIndex belong together, so
 * ContentReset resets them together.
 */
#include "lessons/e16/e161002017/trade_game.h"

#include "common/media/media_download_manager.h"
#include "common/ui/panel_fade.h"

namespace vq::app::e161002017 {

namespace {
Vec3 uniform(float value) { return {value, value, value}; }

// Both constants mean the same place in two numberings: points[3] is 6. If the order of the flags
// or of the points changes, this pair and the table must change together.
constexpr int homePoint = 6, homeFlag = 3;
constexpr float flagScale = 1.5f, quick = 0.2f;
constexpr float flightSeconds = 2;
const Vec3 bulge{0.1f, 0.1f, 0.1f};

// Alpha alone would leave an invisible group still catching touches, so the two input switches
// change with it.
void setGroup(CanvasGroup& group, float alpha, bool usable) {
    group.setAlpha(alpha);
    group.interactable = usable;
    group.blocksRaycasts = usable;
}

void scaleTo(const Ref<Node>& node, float scale) { tween::scale(node, scale, quick); }

// A node without a collider is accepted and left as it is.
void collider(const Ref<Node>& node, bool enabled) {
    if (const Ref<Collider> box = node->get<Collider>()) box->setEnabled(enabled);
}
}  // namespace

// ----- prices

namespace trade {
namespace {
// Rows are countries, columns the four choices in the panel. Countries 0, 1, 4 and 7 each have a
// single choice worth 10, so four best sales make 40. Row 3 is the home country, which showFlags
// leaves out.
constexpr int exportTable[8][4] = {{8, 10, 8, 8}, {8, 8, 8, 10}, {8, 8, 8, 8}, {10, 10, 10, 10},
                                   {10, 8, 8, 8}, {5, 5, 5, 5},  {5, 5, 5, 5}, {8, 8, 10, 8}};
// Same layout as the export table, but here the low price is the good one: countries 0, 1, 4 and 7
// each have one choice at 5, so four best purchases cost 20. The texts and the success limit in
// the story depend on these sums.
constexpr int importTable[8][4] = {{10, 10, 10, 5}, {10, 10, 5, 10},  {10, 10, 10, 10}, {10, 10, 10, 10},
                                   {10, 5, 10, 10}, {10, 10, 10, 10}, {10, 10, 10, 10}, {5, 10, 10, 10}};
constexpr int points[7] = {7, 1, 5, 6, 2, 3, 4};  // country 7 falls through to point 0
// Indexes into the item list of ItemRandomMove, one for each choice; the order must match the
// columns of the price table.
constexpr int exportGoods[4] = {14, 4, 13, 10};
constexpr int importGoods[4] = {18, 12, 17, 15};

bool inTable(int country, int choice) { return country >= 0 && country < 8 && choice >= 0 && choice < 4; }
}  // namespace

int exportPrice(int country, int choice) { return inTable(country, choice) ? exportTable[country][choice] : 0; }
int importPrice(int country, int choice) { return inTable(country, choice) ? importTable[country][choice] : 0; }
// A country outside the table also gives 0, which is a real point, so a caller cannot tell a bad
// number from a valid answer.
int pointOf(int country) { return country >= 0 && country < 7 ? points[country] : 0; }
int exportGood(int choice) { return choice >= 0 && choice < 4 ? exportGoods[choice] : 0; }
int importGood(int choice) { return choice >= 0 && choice < 4 ? importGoods[choice] : 0; }
}  // namespace trade

// ----- flights

Vec3 ItemBezierMove::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The last frame of a flight usually overshoots, for example to 1.02. The clamp makes it land
    // exactly on p3 instead of running past it.
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Maps value linearly from min..max to minScale..maxScale without clamping: 0.15 in 0..0.3 becomes
// 1 in 0..2, and a value beyond max runs past maxScale. min and max must differ.
Vec3 ItemBezierMove::Scale(float value, float min, float max, float minScale, float maxScale) {
    return uniform((value - min) / (max - min) * (maxScale - minScale) + minScale);
}

// The old flight is stopped first, so that two coroutines never move the same node.
void ItemBezierMove::launch(Routine flight) {
    currentCoroutine.stop();
    // A good sent again while its last delivery is in the air: that delivery lands now, so that none is lost.
    if (delivering) {
        // Cleared before MoveComplete, so that a listener which launches this good again does not
        // report the same delivery twice.
        delivering = false;
        node().setLocalScale(uniform(0));
        MoveComplete();
    }
    // A flight begins at its start, also after one that was cut short.
    m_time = 0;
    currentCoroutine = run(std::move(flight));
}

void ItemBezierMove::TargetMoveStart(float t, Ref<Node> pos1, Ref<Node> pos2) {
    launch(RandomBezierMovePlay(t, pos1, pos2));
}

void ItemBezierMove::TargetMoveStartCallBack(float t, Ref<Node> pos1, Ref<Node> pos2) {
    launch(BezierMovePlayCallBack(t, pos1, pos2));
}

void ItemBezierMove::PostionMoveStart() { launch(BezierMovePlay(3)); }

// Drops the flight without calling MoveComplete. Because delivering is cleared too, the next
// launch does not report the dropped delivery either.
void ItemBezierMove::RandomMoveStop() {
    currentCoroutine.stop();
    delivering = false;
    node().setLocalScale(uniform(0));
}

// Shared body of the three kinds of flight. The node references are taken by value because the
// coroutine still needs them after the caller has returned. m_time is progress from 0 to 1, not
// seconds, so t must not be zero.
Routine ItemBezierMove::fly(Kind kind, float t, Ref<Node> pos1, Ref<Node> pos2) {
    m_destroyTime = t;
    delivering = kind == Kind::CallBack;
    // CallBack flights leave isMove alone; the other kinds hold it true while in the air, which
    // keeps the random loop from picking the same good.
    if (kind != Kind::CallBack) isMove = true;
    const float shrinkFrom = kind == Kind::Path ? 0.5f : 0.7f;
    // End points are read again in each frame, so a flight follows flags that move meanwhile.
    for (bool finished = false; !finished;) {
        Vec3 p0, p1, p2, p3;
        if (kind == Kind::Path) {
            p0 = InTarget->position(), p1 = camTarget_01->position(), p2 = camTarget_02->position();
            p3 = OutTarget->position();
        } else {
            // Both inner control points are shifted by the same offset, which bows the path to one
            // side. Halfway, the good is three quarters of the offset away from the straight line:
            // 0.075 on each axis before rotation. Turning the offset with RootTransform keeps the
            // bow on the same side of a rotated map.
            const Vec3 offset = RootTransform ? RootTransform->rotation() * bulge : bulge;
            p0 = pos1->position(), p3 = pos2->position();
            p1 = p0 + offset, p2 = p3 + offset;
        }
        m_time += Time::delta() / m_destroyTime;
        node().setPosition(GetPoint(p0, p1, p2, p3, m_time));
        finished = m_time >= 1;
        if (m_time < 0.3f)
            node().setLocalScale(Scale(m_time, 0, 0.3f, 0, 2));
        else if (m_time > shrinkFrom) {
            // Growth to size 2 ends at 0.3, then the size holds until shrinkFrom. A Path flight is
            // gone by 0.8, the others at 1. Past the end the mapping turns negative, for example
            // about -0.67 for a Path at 0.9, hence the floor at zero.
            const float end = kind == Kind::Path ? 0.8f : 1.0f;
            node().setLocalScale(uniform(std::max(0.0f, Scale(m_time, shrinkFrom, end, 2, 0).x)));
        }
        co_await nextFrame();
    }
    // A point-to-point flight is only for show: it returns here without MoveComplete. Its size has
    // already reached zero in the last frame.
    if (kind == Kind::PointToPoint) {
        isMove = false;
        m_time = 0;
        co_return;
    }
    if (kind == Kind::CallBack) {
        m_time = 0;
        // Must come before MoveComplete: a listener that sends this good again would otherwise
        // make launch count the finished delivery once more.
        delivering = false;
    }
    if (kind == Kind::Path) isMove = false;
    node().setLocalScale(uniform(0));
    MoveComplete();
}

void ItemRandomMove::ItemMove(int itemnum, int startnum, int endnum) {
    eff_02->play();
    item[itemnum]->isMove = false;
    item[itemnum]->TargetMoveStart(flightSeconds, flagPointArray[startnum], flagPointArray[endnum]);
}

void ItemRandomMove::ItemMoveCallBack(int itemnum, int startnum, int endnum) {
    eff_02->play();
    // A flight that was cut short leaves isMove set, and a CallBack flight does not change it, so
    // it is cleared here.
    item[itemnum]->isMove = false;
    item[itemnum]->TargetMoveStartCallBack(flightSeconds, flagPointArray[startnum], flagPointArray[endnum]);
}

// The launching loop is stopped before the goods; in any case no delivery is reported for those
// still in the air.
void ItemRandomMove::RandomMoveStop() {
    currentCoroutine.stop();
    for (const Ref<ItemBezierMove>& good : item) good->RandomMoveStop();
}

Routine ItemRandomMove::MoveStartCoroutine() {
    for (const Ref<ItemBezierMove>& good : item) good->node().setLocalScale(uniform(0));
    co_await nextFrame();
    for (;;) {
        const int b = Random::range(0, item.size() - 1);
        int c = Random::range(0, flagPointArray.size() - 1);
        const int d = Random::range(0, flagPointArray.size() - 1);
        // Moves the start off the destination when both draws agree: 0 becomes 1, 1 becomes 2, 5
        // becomes 4. This needs at least three points, since with two the step from 1 to 2 would
        // leave the list.
        if (c == d) c = c == 0 ? 1 : c == 1 ? 2 : c - 1;
        // Flights last longer than the one-second pause between launches, so the drawn good may
        // still be in the air. The wait of one frame before the next draw keeps the loop from
        // spinning without ever yielding.
        if (!item[b]->isMove) {
            item[b]->RandomMoveStart(flightSeconds, flagPointArray[c], flagPointArray[d]);
            co_await seconds(1);
        } else {
            co_await nextFrame();
        }
    }
}

// ----- panels

void TradePanel::OnClickShowPanel(int num) {
    selectFlagNum = num;
    if (flagSprite.hasIndex(num)) viewImage->setSprite(flagSprite[num]);
}

// The panel's sound plays on the first opening only. close may cut it short and it still counts as
// played; ContentReset arms it again.
void TradePanel::open(Ref<CanvasGroup> group, int num) {
    OnClickShowPanel(num);
    if (!oneAudioPlay) {
        source->play();
        oneAudioPlay = true;
    }
    fadePanel(*group, true);
}

void TradePanel::close(Ref<CanvasGroup> group) {
    source->stop();
    fadePanel(*group, false);
}

// profitValue is the number the story queues when the good is sent, so the text shown and the
// amount booked come from one place.
void TradePanel::showPrice(int price) {
    profitValue = price;
    profitText->setText(std::to_string(price));
}

void ExportUIPanel::ViewShow(int num) {
    // Set before SelectItemShow, so that the price is worked out for the new country and not for
    // the last one opened.
    selectFlagNum = num;
    SelectItemShow();
    open(exportViewCanvasGroup, num);
}

void ExportUIPanel::SelectItemShow() {
    // The arrows just add or subtract one and rely on this clamp: with four sprites, 4 goes back
    // to 3 and -1 to 0. An empty list gives 0, which the hasIndex test below then rejects.
    selectItemNum = std::clamp(selectItemNum, 0, std::max(0, selectSprite.size() - 1));
    arrowObject[0]->setActive(selectItemNum != 0);
    arrowObject[1]->setActive(selectItemNum != selectSprite.size() - 1);
    ProfitValueChange();
    if (selectSprite.hasIndex(selectItemNum)) selectItemImage->setSprite(selectSprite[selectItemNum]);
}

void ExportUIPanel::OnClickNextItem() {
    ++selectItemNum;
    SelectItemShow();
}

void ExportUIPanel::OnClickBackItem() {
    --selectItemNum;
    SelectItemShow();
}

// Country 0 with choice 1 sends good 4 to point 7 at a price of 10. ViewHide has to come last
// because it sets the choice back to 0.
void ExportUIPanel::OnClickExportBtn() {
    MarkerStory->ExportItem(trade::pointOf(selectFlagNum), trade::exportGood(selectItemNum), selectFlagNum);
    ViewHide();
}

void ExportUIPanel::ViewHide() {
    selectItemNum = 0;
    close(exportViewCanvasGroup);
}

void ImportUIPanel::ViewShow(int num) {
    // Opening comes first here, since open stores the country that the price update in the next
    // call needs.
    open(importViewCanvasGroup, num);
    OnClieckSelectItem(selectItemNum);
}

void ImportUIPanel::OnClieckSelectItem(int num) {
    selectItemNum = num;
    for (int i = 0; i < selectItemImage.size(); ++i) selectItemImage[i]->setActive(i == num);
    ProfitValueChange();
}

void ImportUIPanel::OnClickImportBtn() {
    // Country 7 with choice 0 brings good 18 from point 0 for 5. The country number goes along as
    // well, because the touch target is found by country and not by point.
    MarkerStory->ImportItem(trade::pointOf(selectFlagNum), trade::importGood(selectItemNum), selectFlagNum);
    ViewHide();
}

// ----- video

void VideoPlayerScript::wake() {
    Component::wake();
    videoPlayer = node().add<VideoPlayer>();
}

void VideoPlayerScript::onEnable() {
    videoPlayer->failed += Callback<Ref<VideoPlayer>, String>(this, &VideoPlayerScript::VideoErrorCallBack);
}

// Removal needs a callback built from the same object and method as in onEnable; without the pair,
// each new enabling would add another handler.
void VideoPlayerScript::onDisable() {
    videoPlayer->failed -= Callback<Ref<VideoPlayer>, String>(this, &VideoPlayerScript::VideoErrorCallBack);
}

void VideoPlayerScript::VideoErrorCallBack(Ref<VideoPlayer>, String message) {
    logWarning("video: {}", message);
    loadingPage->hide();
    erroePage->show();
}

void VideoPlayerScript::CanvasShow() { fadePanel(*Canvas, true); }
void VideoPlayerScript::CanvasHide() { fadePanel(*Canvas, false); }

// Listeners of the previous film are dropped, so its ending cannot advance the story now. url and
// PlayComplete stay stored, which is what lets OnClickRePlayer run the same film with the same
// ending.
void VideoPlayerScript::VideoOpenUrl(const String& path, Callback<> complete) {
    PlayComplete.clear();
    if (complete) PlayComplete += complete;
    url = path;
    CurrentCoroutine.stop();
    CurrentCoroutine = run(VideoPlay());
}

Routine VideoPlayerScript::VideoPlay() {
    // A replay may start from the error page, so this is hidden before loading begins again.
    erroePage->hide();
    loadingPage->show();
    CanvasShow();
    co_await seconds(1);
    if (!audioSource) audioSource = node().add<AudioSource>();
    videoPlayer->audioSource = audioSource;
    videoPlayer->setUrl(url);
    videoPlayer->prepare();
    co_await until([player = videoPlayer] { return player->isPrepared(); });
    videoPlayer->play();
    co_await nextFrame();
    loadingPage->hide();
    co_await nextFrame();
    // A player that is still opening does not count as finished, even though it is not playing
    // yet. The texture is fetched anew each frame while the film runs.
    while (videoPlayer->isPlaying() || videoPlayer->isOpening()) {
        rawImage->texture = videoPlayer->texture();
        co_await nextFrame();
    }
    co_await nextFrame();
    // The canvas stays up after the end, by this way or by a skip; the step that follows hides it.
    VideoPlayPlayComplete();
}

void VideoPlayerScript::VideoPlayPlayComplete() {
    logInfo("플레이 종료");
    logInfo("이벤트 발생");
    PlayComplete();
}

// Ends the film without raising PlayComplete, unlike OnClickSkip, so closing the content does not
// move the story on.
void VideoPlayerScript::VideoStop() {
    CurrentCoroutine.stop();
    videoPlayer->stop();
    CanvasHide();
}

void VideoPlayerScript::OnClickRePlayer() {
    CurrentCoroutine.stop();
    CurrentCoroutine = run(VideoPlay());
}

void VideoPlayerScript::OnClickSkip() {
    // The film is over for the pupil: its own end must not finish it a second time.
    CurrentCoroutine.stop();
    videoPlayer->stop();
    VideoPlayPlayComplete();
}

// ----- the story

void MarkerStory01::ContentReset() {
    for (const auto* flags : {&flagObject, &flagObject1, &pinOjbect})
        for (const Ref<Node>& flag : *flags) {
            // A tween still running would overwrite the zero scale in its next update, so it is
            // killed first.
            tween::kill(flag);
            flag->setLocalScale(uniform(0));
        }
    for (const auto* targets : {&flagTouchObject, &flagTouchObject1})
        for (const Ref<Node>& target : *targets) {
            tween::kill(target);
            target->hide();
            collider(target, false);
        }
    setGroup(*contentNextBtnCanvasGroup, 0, false);
    NextButtonHide();
    // Flights are dropped without reporting a landing, so none of them books a price while the
    // counters below are being cleared.
    ItemRandom->RandomMoveStop();
    setGroup(*ProfitUICanvasGroup, 0, false);
    for (const Ref<Node>& good : tutoItem) {
        good->hide();
        collider(good, false);
        if (const Ref<Node> hint = good->find("_Touch_")) hint->hide();
    }
    for (bool& touched : tutoCheckList) touched = false;
    exportCount = importCount = 0;
    pricesInFlight.clear();
    arrivals = 0;
    profitText->setText("0");
    contentIndex = 0;
    exportUIPanel->oneAudioPlay = false;
    importUIpanel->oneAudioPlay = false;
    worldMap1->show();
    worldMap2->hide();
    tutoKoreaUIPanel->hide();
}

void MarkerStory01::Stop() {
    MarkerStory::Stop();
    // A film left running would finish a step of content that is closed.
    if (const Ref<VideoPlayerScript> video = VideoPlayerScript::Instance()) video->VideoStop();
}

void MarkerStory01::NextButtonShow() { fadePanel(*contentNextBtnCanvasGroup, true); }
void MarkerStory01::NextButtonHide() { fadePanel(*contentNextBtnCanvasGroup, false); }

// There is no case for step 1, as OnClickContentNext accepts only 2 to 12. Steps 11 and 12 are
// endings: neither sets a new index nor shows the button.
Routine MarkerStory01::stepFor(int index) {
    switch (index) {
        case 2: return ContentPlay_02();
        case 3: return ContentPlay_03();
        case 4: return ContentPlay_04();
        case 5: return ContentPlay_05();
        case 6: return ContentPlay_06();
        case 7: return ContentPlay_07();
        case 8: return ContentPlay_08();
        case 9: return ContentPlay_09();
        case 10: return ContentPlay_10();
        case 11: return ContentPlay_11();
        default: return ContentPlay_12();
    }
}

void MarkerStory01::OnClickContentNext() {
    NextButtonHide();
    // Any other index leaves the running step as it is.
    if (contentIndex < 2 || contentIndex > 12) return;
    CurrentCoroutine.start(*this, stepFor(contentIndex));
}

void MarkerStory01::OnClickFlagBtn() {
    if (contentIndex == 6) tutoKoreaUIPanel->show();
}

void MarkerStory01::TutoItemCheck(int num) {
    // Only the tutorial's own step listens: later touches must not start the export phase again.
    if (contentIndex != 7 || !tutoCheckList.hasIndex(num)) return;
    tutoCheckList[num] = true;
    // Touching the same good again only sets its entry again; the story advances once no entry is
    // false.
    for (bool touched : tutoCheckList)
        if (!touched) return;
    OnClickContentNext();
}

// Visibility and collider change together, so a hidden target cannot be hit. num is used unchecked
// and must be a valid index.
void MarkerStory01::setTouchable(const List<Ref<Node>>& targets, int num, bool touchable) {
    targets[num]->setActive(touchable);
    collider(targets[num], touchable);
}

void MarkerStory01::ExportItem(int flagNum, int itemNum, int selectFlag) {
    ++exportCount;
    // The price is queued before the launch because launch can land an earlier delivery of the
    // same good at once, and that landing must find the queue complete.
    pricesInFlight.push_back(exportUIPanel->profitValue);
    ItemRandom->ItemMoveCallBack(itemNum, homePoint, flagNum);
    TouchButtonHide(selectFlag);
}

void MarkerStory01::ImportItem(int flagNum, int itemNum, int selectFlag) {
    ++importCount;
    // Purchases are queued as negative amounts, so ExportComplete can add both kinds: a price of 5
    // becomes -5.
    pricesInFlight.push_back(-importUIpanel->profitValue);
    ItemRandom->ItemMoveCallBack(itemNum, flagNum, homePoint);
    TouchButtonHide1(selectFlag);
}

// The text field itself is the store of the gold. It must hold a plain whole number, since
// std::stoi throws on text without one; a negative amount is read correctly.
int MarkerStory01::gold() const { return std::stoi(std::string(profitText->text())); }

void MarkerStory01::setGold(int value) { profitText->setText(std::to_string(value)); }

void MarkerStory01::ExportComplete() {
    logInfo("도착");
    // Flights that have no price queued, such as those just for show, end here.
    if (pricesInFlight.empty()) return;
    const int amount = pricesInFlight.front();
    pricesInFlight.pop_front();
    // The price is taken off the queue before this test, so a landing outside the two trading
    // phases uses up its entry without changing the gold.
    if (contentIndex != 8 && contentIndex != 10) return;
    setGold(gold() + amount);
    // The phase ends when the fourth good has landed, each with the price it was sent for.
    if (++arrivals == 4) {
        // Back to zero for the import phase, which counts its own four landings.
        arrivals = 0;
        OnClickContentNext();
    }
}

void MarkerStory01::videoDone(int index) {
    contentIndex = index;
    OnClickContentNext();
}

// Changes only the alpha; the counter stays closed to touches as ContentReset left it.
void MarkerStory01::fadeCounter(float alpha) { tween::fade(ProfitUICanvasGroup, alpha, quick); }

// Serves for showing and for hiding: the scale and the member function passed in decide which. The
// home flag is skipped because nobody trades with the own country.
void MarkerStory01::showFlags(const List<Ref<Node>>& flags, float scale, void (MarkerStory01::*touch)(int)) {
    for (int k = 0; k < flags.size(); ++k) {
        if (k == homeFlag) continue;
        scaleTo(flags[k], scale);
        (this->*touch)(k);
    }
}

void MarkerStory01::playVideo(const String& file, void (MarkerStory01::*complete)()) {
    VideoPlayerScript::Instance()->VideoOpenUrl(MediaDownloadManager::Instance()->GetMediaPath(file),
                                                Callback<>(this, complete));
}

// Clip and text are taken by value, since the coroutine is suspended before it uses them. It ends
// when the sound stops, so a caller that awaits it keeps step with the voice.
Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText, bool chrShow) {
    characterImage->setActive(chrShow);
    co_await nextFrame();
    source->setClip(playClip);
    source->play();
    UIPanel->TextShowPanel(playText);
    while (source->isPlaying()) co_await nextFrame();
}

Routine MarkerStory01::ContentPlay_01() {
    co_await seconds(1);
    for (const Ref<Node>& flag : flagObject) {
        scaleTo(flag, flagScale);
        eff_03->play();
        co_await seconds(0.5f);
    }
    co_await narrate(0);
    co_await narrate(1);
    co_await seconds(1);
    UIPanel->TextHidePanel();
    // The index is set before the button appears, so that a press starts the next step and not the
    // old one; the other steps keep this order too.
    contentIndex = 2;
    NextButtonShow();
}

Routine MarkerStory01::ContentPlay_02() {
    co_await seconds(1);
    // The flights go on after this step has ended, until step 3 stops them.
    ItemRandom->RandomMoveStart();
    co_await narrate(2);
    co_await seconds(1);
    UIPanel->TextHidePanel();
    contentIndex = 3;
    NextButtonShow();
}

Routine MarkerStory01::ContentPlay_03() {
    ItemRandom->RandomMoveStop();
    co_await seconds(1);
    // Not awaited, so that the flights below run while the voice is speaking.
    run(narrate(3));
    co_await seconds(2);
    for (auto [good, from, to] : {std::tuple{14, 6, 4}, {5, 6, 0}, {13, 6, 5}}) ItemRandom->ItemMove(good, from, to);
    // Longer than the two seconds of a flight: good 5 is in both groups and must have landed
    // before it is sent again.
    co_await seconds(3.5f);
    for (auto [good, from, to] :
         {std::tuple{5, 4, 6}, {19, 3, 6}, {0, 5, 6}, {12, 2, 6}, {17, 1, 6}, {15, 7, 6}, {18, 1, 6}})
        ItemRandom->ItemMove(good, from, to);
    co_await seconds(1);
    UIPanel->TextHidePanel();
    contentIndex = 4;
    NextButtonShow();
}

Routine MarkerStory01::ContentPlay_04() {
    co_await seconds(1);
    for (const Ref<Node>& flag : flagObject) scaleTo(flag, 0);
    co_await narrate(4);
    UIPanel->TextHidePanel();
    co_await seconds(1);
    for (const Ref<Node>& pin : pinOjbect) {
        scaleTo(pin, 1);
        co_await seconds(0.2f);
    }
    co_await narrate(5);
    UIPanel->TextHidePanel();
    contentIndex = 5;
    NextButtonShow();
}

Routine MarkerStory01::ContentPlay_05() {
    worldMap1->hide();
    worldMap2->show();
    // The flags take over the places of the second map, where the export phase uses them without
    // their mesh. The four lists are read with one index, so the other three need at least as many
    // entries as flagObject.
    for (int k = 0; k < flagObject.size(); ++k) {
        flagObject[k]->setPosition(flagObject1[k]->position());
        if (const Ref<MeshRenderer> mesh = flagObject[k]->get<MeshRenderer>()) mesh->setEnabled(false);
        flagTouchObject[k]->setPosition(flagTouchObject1[k]->position());
    }
    for (const Ref<Node>& pin : pinOjbect) scaleTo(pin, 0);
    co_await seconds(1);
    co_await narrate(6);
    UIPanel->TextHidePanel();
    co_await seconds(1);
    co_await narrate(7, true);
    co_await narrate(8, true);
    co_await narrate(9, true);
    scaleTo(flagObject[homeFlag], flagScale);
    eff_03->play();
    co_await narrate(10, true);
    UIPanel->TextHidePanel();
    contentIndex = 6;
    // No button here: the story waits for a touch on the home flag, which OnClickFlagBtn accepts
    // only at index 6.
    TouchButtonShow(homeFlag);
}

Routine MarkerStory01::ContentPlay_06() {
    co_await nextFrame();
    for (const Ref<Node>& good : tutoItem) {
        // Puts the good back at the start of its path. Each tutorial good needs an ItemBezierMove,
        // while the hint child may be absent.
        good->setPosition(good->get<ItemBezierMove>()->InTarget->position());
        good->show();
        collider(good, true);
        if (const Ref<Node> hint = good->find("_Touch_")) hint->show();
    }
    fadeCounter(1);
    // No wait lies between enabling the colliders and this line, so TutoItemCheck is already
    // listening when the first touch arrives.
    contentIndex = 7;
}

Routine MarkerStory01::ContentPlay_07() {
    fadeCounter(0);
    co_await seconds(0.3f);
    co_await narrate(12, true);
    UIPanel->TextHidePanel();
    co_await seconds(0.2f);
    fadeCounter(1);
    UIPanel->TextShowPanel("각 나라에 물품에 수출할 때 좀 더 높은 가격을 받아 수출하였을 경우, 40G를 얻을 수 있어요.");
    showFlags(flagObject, flagScale, &MarkerStory01::TouchButtonShow);
    eff_03->play();
    // From here on landings count, and the fourth one starts step 8.
    contentIndex = 8;
}

Routine MarkerStory01::ContentPlay_08() {
    showFlags(flagObject, 0, &MarkerStory01::TouchButtonHide);
    co_await seconds(0.3f);
    fadeCounter(0);
    co_await narrate(14, true);
    co_await narrate(15, true);
    UIPanel->TextHidePanel();
    playVideo("interview_1280x720.mp4", &MarkerStory01::VideoPlay01_CompleteCallBack);
}

Routine MarkerStory01::ContentPlay_09() {
    VideoPlayerScript::Instance()->CanvasHide();
    fadeCounter(0);
    co_await narrate(16, true);
    UIPanel->TextHidePanel();
    co_await seconds(0.5f);
    fadeCounter(1);
    UIPanel->TextShowPanel("각 나라에서 물품을 수입했을 때 좀 더 낮은 가격을 받아 수입하였을 경우, 20G가 남아요.");
    // The import phase uses the second set of flags with its own touch targets; the first set was
    // shrunk in step 8.
    showFlags(flagObject1, flagScale, &MarkerStory01::TouchButtonShow1);
    eff_03->play();
    contentIndex = 10;
}

Routine MarkerStory01::ContentPlay_10() {
    fadeCounter(0);
    showFlags(flagObject1, 0, &MarkerStory01::TouchButtonHide1);
    co_await nextFrame();
    // With the table prices only a perfect game passes: 4 x 10 - 4 x 5 = 20. One sale at 8 leaves
    // 18, one purchase at 10 leaves 15. A change in the price tables must be matched here.
    if (gold() > 19)
        playVideo("ending_success_1280x720.mp4", &MarkerStory01::VideoPlay02_CompleteCallBack);
    else
        playVideo("ending_fail_1280x720.mp4", &MarkerStory01::VideoPlay03_CompleteCallBack);
}

Routine MarkerStory01::ContentPlay_11() {
    VideoPlayerScript::Instance()->CanvasHide();
    co_await seconds(1);
    co_await narrate(18, true);
}

Routine MarkerStory01::ContentPlay_12() {
    VideoPlayerScript::Instance()->CanvasHide();
    co_await seconds(1);
    co_await narrate(19, true);
}

}  // namespace vq::app::e161002017
