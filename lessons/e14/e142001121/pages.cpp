/*
 * Runs the lesson's pages: choosing a page switches its model and popup, starts its narration and
 * sets its buttons. GameController::wake publishes the shared switchers, the debug flag and an
 * audio source in StaticClass, and the page controllers read them from there when they act, so it
 * has to run before them. Page changes go through a setter that takes an index into the page
 * records, and the narrated pages then run a "Loop" routine that waits for the clip to begin and
 * to end. Moving past the last page selects "2" on the content switcher instead.
 */
#include "lessons/e14/e142001121/land_forms.h"

namespace vq::app::e142001121 {

void selectOn(Ref<ChildController> controller, StringView name) {
    if (controller) controller->setSelectChild(String(name));
}

// Returns only once playback has really begun, because narrationEnded takes "not playing" to mean
// finished and would otherwise return at once. A source without a clip skips the second wait,
// which could never end.
Routine narrationStarted(Ref<AudioSource> source) {
    // A page shown just now may have its source enabled only after its controller.
    while (source && !source->isLive()) co_await nextFrame();
    source->play();
    while (source && source->clip() && !source->isPlaying()) co_await nextFrame();
}

Routine narrationEnded(Ref<AudioSource> source) {
    if (!source || !source->clip()) co_return;
    // Debug mode cuts the clip after two seconds, so the wait below has little or nothing left to
    // wait for.
    if (StaticClass::DebugMod) {
        co_await seconds(2);
        source->stop();
    }
    while (source && source->isPlaying()) co_await nextFrame();
}

// The frame

void GameController::wake() {
    StaticClass::DebugMod = DebugMod;
    StaticClass::backgroundController = backgroundController;
    StaticClass::contentController = contentController;
    StaticClass::popupController = popupController;
    StaticClass::objectController = objectController;
    StaticClass::audioSource = node().get<AudioSource>();
    const auto band = [](Ref<Node> holder, StringView layer) {
        if (holder) holder->get<Canvas>()->sortingLayer = String(layer);
    };
    band(Content, "Main");
    band(PopUp, "PopUp");
    band(LetterBox, "LetterBox");
    for (const Ref<Node>& character : Character)
        if (character) character->get<Renderer>()->sortingLayer = "LetterBox";
}

// Every negative number becomes -1 and selects the empty name: -7 is stored as -1, while 3 selects
// "3".
void GameController::setContentNum(int value) {
    ContentNum = value < 0 ? -1 : value;
    SetContent(ContentNum < 0 ? String() : formatText("{0}", ContentNum));
}

// Each call shows the model for the current flag and then flips it, so calls alternate: with true,
// Volcano_1 comes first, then Volcano_2, then Volcano_1 again.
void GameController::SetKavel() {
    SetObject(gameStatus ? "Volcano_1" : "Volcano_2");
    gameStatus = !gameStatus;
}

void ButtonClickSound::start() {
    // Copied once, so GameController::wake must have filled StaticClass by now; a source set there
    // later would not be picked up.
    audioSource = StaticClass::audioSource;
    if (button) button->onClick.add({this, &ButtonClickSound::OnClick});
}

void ButtonClickSound::OnClick() {
    if (!audioSource) return;
    audioSource->stop();
    audioSource->play();
}

void e142001121_1::ObjectRotation(bool status) {
    const Ref<ChildController> objects = StaticClass::objectController;
    if (!objects) return;
    // The selection comes first because SelectObject below returns whichever model is selected.
    // The switch to Volcano_1 therefore happens even when rotation is being turned off.
    objects->setSelectChild("Volcano_1");
    if (const Ref<Node> model = objects->SelectObject())
        if (const Ref<scene_modules::BaseObjectRotation> rotation = model->get<scene_modules::BaseObjectRotation>())
            rotation->setEnabled(status);
}

// The popup and narration run until the narration has once begun; from then on, enabling the page
// only selects the empty popup name.
void e142001121_2::onEnable() {
    if (status) {
        selectOn(StaticClass::popupController, "");
        return;
    }
    selectOn(StaticClass::popupController, "2");
    run("Loop", Loop());
}

Routine e142001121_2::Loop() {
    co_await narrationStarted(audioSource);
    // Set at the start of playback and not at its end, so a page left halfway through counts as
    // heard.
    status = true;
    co_await narrationEnded(audioSource);
}

// Narrated pages with a title

void e142001121_3::wake() {
    audioSource = node().get<AudioSource>();
    if (const Ref<Node> label = node().find("top/Text")) title = label->get<Text>();
    if (const Ref<Node> label = node().find("Card/Text")) words = label->get<Text>();
    nextButton = node().find("NextButton");
    nextButton2 = node().find("NextButton2");
    backButton = node().find("BackButton");
}

namespace {

/// The gauge's track, which holds its glow and fill: drawn only with them, as empty it reads as a blank bar.
Ref<Node> trackOf(const Ref<Image>& glow) { return glow ? glow->node().parent() : Ref<Node>(); }

}  // namespace

// Expects an index of zero or more. The gauge is hidden before the range check, so it is gone on
// leaving the last page too. With three pages, going on from page 2 passes 3: content "2" is
// selected and CurrentPage stays 2.
void e142001121_3::setCurrentPage(int value) {
    for (const Ref<Image>& thermometer : {Thermometer1, Thermometer2, Thermometer3})
        if (thermometer) thermometer->node().hide();
    if (const Ref<Node> track = trackOf(Thermometer1)) track->hide();
    if (value >= Pages.size()) {
        selectOn(StaticClass::contentController, "2");
        return;
    }
    CurrentPage = value;
    const PageClass& page = Pages[value];
    if (nextButton) nextButton->setActive(page.NextButton);
    if (nextButton2) nextButton2->setActive(page.NextButton2);
    if (backButton) backButton->setActive(page.BackButton);
    if (title) title->setText(page.PageTitle);
    // A clip without text leaves the previous words standing.
    if (words && page.NarrationAudioClip && !page.NarrationAudioClip->text.empty())
        words->setText(page.NarrationAudioClip->text);
    selectOn(StaticClass::objectController, page.objectName);
    selectOn(StaticClass::popupController, page.popupName);
    // The clip has to be in place before Loop starts, as narrationStarted plays whatever the
    // source holds.
    audioSource->setClip(page.NarrationAudioClip);
    run("Loop", Loop(page.NextAni));
}

Routine e142001121_3::Loop(bool nextAni) {
    co_await narrationStarted(audioSource);
    if (nextAni) {
        // The model's cue comes a while into the narration, whether or not the debug mode cut it short.
        const bool cut = StaticClass::DebugMod && audioSource->clip();
        if (cut) {
            co_await seconds(2);
            audioSource->stop();
        }
        // Uncut, the cue comes 14.5 seconds after playback begins; cut, it comes after 2 + 14.5 =
        // 16.5 seconds. The model is looked up only after the wait, so the one selected at that
        // moment is animated.
        co_await realSeconds(14.5f);
        if (const Ref<ChildController> objects = StaticClass::objectController)
            if (const Ref<Node> model = objects->SelectObject())
                if (const Ref<Animator> animator = model->getInChildren<Animator>()) animator->play("ktx_ani");
        if (!cut) co_await narrationEnded(audioSource);
    } else {
        co_await narrationEnded(audioSource);
    }
    logInfo(formatText("{0}", CurrentPage));
    // On page 1 this button appears when the narration is over, even if the page's record had it
    // hidden.
    if (CurrentPage == 1 && nextButton2) nextButton2->show();
}

void e142001121_3::NextButton() {
    // Ends the old page's routine first, or its delayed animation and button reveal could land on
    // the new page.
    stopRoutine("Loop");
    setCurrentPage(CurrentPage + 1);
}

void e142001121_3::BackButton() {
    if (CurrentPage <= 0) return;  // the first page has nothing before it
    stopRoutine("Loop");
    setCurrentPage(CurrentPage - 1);
}

// Both steps wait one second less than their time and then spend that second in ten ticks of 0.1.
// The fade thus ends at ThermometerTime1, and the third image appears ThermometerTime2 after that.
// All three images must be assigned.
Routine e142001121_3::ShowThermometer() {
    for (const Ref<Image>& thermometer : {Thermometer1, Thermometer2, Thermometer3}) thermometer->node().hide();
    Thermometer1->color = Color::white.withAlpha(0);
    Thermometer2->setFillAmount(0.05f);
    co_await realSeconds(ThermometerTime1 - 1);
    if (const Ref<Node> track = trackOf(Thermometer1)) track->show();
    Thermometer1->node().show();
    Thermometer2->node().show();
    int counter = 0;
    co_await realSeconds(0.1f);
    while (true) {
        // The counter runs from 0 to 9, so alpha climbs from 0 to 0.9.
        Thermometer1->color = Color::white.withAlpha(counter / 10.0f);
        if (++counter >= 10) break;
        co_await realSeconds(0.1f);
    }
    co_await realSeconds(ThermometerTime2 - 1);
    counter = 0;
    co_await realSeconds(0.1f);
    while (true) {
        // Maps 0.05..0.8 onto an empty to full gauge: counter 0 is clamped to 0, 4 gives about
        // 0.47, 8 gives 1, and 9 is clamped to 1.
        Thermometer2->setFillAmount(std::clamp((counter / 10.0f - 0.05f) / 0.75f, 0.0f, 1.0f));
        if (++counter >= 10) break;
        co_await realSeconds(0.1f);
    }
    Thermometer3->node().show();
}

// Narrated pages with sub-pages

void e142001121_5::wake() {
    audioSource = node().get<AudioSource>();
    nextButton = node().find("NextButton");
    bg = node().find("bg");
    if (const Ref<Node> pages = node().find("Pages")) childController = pages->get<ChildController>();
}

// Past the last record, only the content switcher changes; PageStatus and the running Loop are
// left alone.
void e142001121_5::setPageStatus(int value) {
    if (value >= Pages.size()) {
        selectOn(StaticClass::contentController, "2");
        return;
    }
    if (bg) bg->hide();
    stopRoutine("Loop");
    PageStatus = value;
    const PageClass& page = Pages[value];
    audioSource->setClip(page.NarrationAudioClip);
    selectOn(StaticClass::popupController, page.popupName);
    if (nextButton) nextButton->setActive(page.btnStatus);
    run("Loop", Loop(page.PageName));
}

// The sub-page changes only once its narration is playing, so picture and voice arrive together.
// The name is taken by value because the routine uses it after suspending.
Routine e142001121_5::Loop(String pageName) {
    co_await narrationStarted(audioSource);
    selectOn(childController, pageName);
    co_await narrationEnded(audioSource);
}

// The rock pages

void e142001121_4::wake() {
    if (const Ref<Node> pages = node().find("Pages")) Pages = pages->get<ChildController>();
    audioSource = node().get<AudioSource>();
    NextButtonObj = node().find("NextButton");
    if (NextButtonObj) NextButtonImage = NextButtonObj->find("Image");
    BackButtonObj = node().find("BackButton");
    BackButtonObj2 = node().find("BackButton2");
    if (const Ref<Node> cross = node().find("Pages/Crossroads")) crossroads = cross->get<Crossroads>();
}

void e142001121_4::onEnable() {
    // Each enabling starts the visit afresh: no history, neither rock seen, and page 1's next
    // button locked until Crossroads unlocks it.
    LogPage.clear();
    if (PageDatas.size() > 1) PageDatas[1].NextButtonStatus = false;
    if (crossroads) {
        crossroads->setBasaltStatus(false);
        crossroads->setGraniteStatus(false);
    }
    // The pages' switcher, shown in the same call, wakes only after this controller.
    if (Pages && !Pages->isLive())
        run(ShowFirstPage());
    else
        setCurrentPage(0);
}

Routine e142001121_4::ShowFirstPage() {
    co_await nextFrame();
    setCurrentPage(0);
}

// Appends each page shown to LogPage, so its last entry is the current page; BackButton relies on
// this. An index out of range changes nothing.
void e142001121_4::setCurrentPage(int value) {
    if (value < 0 || value >= PageDatas.size()) return;
    LogPage.add(value);
    CurrentPage = value;
    const PageData& page = PageDatas[value];
    selectOn(Pages, page.PageName);
    selectOn(StaticClass::objectController, page.ObjName);
    selectOn(StaticClass::popupController, page.PopupName);
    // Reads the record again: the crossroads, shown just now, may have let the next button through.
    const PageData& shown = PageDatas[value];
    const auto set = [](Ref<Node> node, bool on) {
        if (node) node->setActive(on);
    };
    set(NextButtonObj, shown.NextButtonStatus);
    set(NextButtonImage, shown.NextButtonImage);
    set(BackButtonObj, shown.BackButtonStatus);
    set(BackButtonObj2, shown.BackButton2Status);
    // A record without narration leaves the source alone, so a clip that Crossroads started during
    // the selection above keeps playing.
    if (shown.Narration) AudioPlayer(shown.Narration);
}

void e142001121_4::AudioPlayer(Shared<AudioClip> clip) {
    audioSource->stop();
    audioSource->setClip(clip);
    audioSource->play();
}

void e142001121_4::NextButton() {
    audioSource->stop();
    switch (CurrentPage) {
        case 0: setCurrentPage(1); break;
        case 1: setCurrentPage(6); break;
        case 2:
            // The rock is marked as seen before moving on, so that Crossroads counts it when next
            // enabled.
            if (crossroads) crossroads->setBasaltStatus(true);
            setCurrentPage(4);
            break;
        case 3:
            if (crossroads) crossroads->setGraniteStatus(true);
            setCurrentPage(5);
            break;
        case 4:
        case 5: setCurrentPage(7); break;
        case 6: selectOn(StaticClass::contentController, "2"); break;
        default: break;
    }
}

// Drops the current page, and also page 2 or 3 if that is what lies beneath. From history 0, 1, 2,
// 4 it removes 4 and 2, then takes off 1 and shows it again, leaving 0, 1.
void e142001121_4::BackButton() {
    if (LogPage.size() < 2) return;  // on the first page there is nowhere to go back to
    audioSource->stop();
    LogPage.removeAt(LogPage.size() - 1);
    logInfo(formatText("{0}", LogPage.last()));
    bool hideBack = false;
    if ((LogPage.last() == 2 || LogPage.last() == 3) && LogPage.size() > 1) {
        LogPage.removeAt(LogPage.size() - 1);
        hideBack = true;
    }
    const int page = LogPage.last();
    // Removed here because setCurrentPage adds it again; otherwise it would stand in the history
    // twice.
    LogPage.removeAt(LogPage.size() - 1);
    setCurrentPage(page);
    if (page != 0) {
        // Overrides the record's setting, except after a skipped page 2 or 3, when the record
        // decides.
        if (BackButtonObj && !hideBack) BackButtonObj->show();
    } else {
        if (Basalt) Basalt->hide();
        if (Granite) Granite->hide();
    }
}

// The bar and content get the opposite of the flag: a rock marked as seen switches both to false.
void Crossroads::setBasaltStatus(bool value) {
    BasaltStatus = value;
    if (BasaltBar) BasaltBar->setStatus(!value);
    if (BasaltContent) BasaltContent->setStatus(!value);
}

void Crossroads::setGraniteStatus(bool value) {
    GraniteStatus = value;
    if (GraniteBar) GraniteBar->setStatus(!value);
    if (GraniteContent) GraniteContent->setStatus(!value);
}

// Chooses the narration by the rocks seen so far: neither plays Narrations1, basalt alone
// Narrations2, granite alone Narrations3. With both seen nothing is played, and page 1's next
// button is unlocked in its record, which setCurrentPage reads after selecting the page.
void Crossroads::onEnable() {
    if (BasaltBar) BasaltBar->node().show();
    if (GraniteBar) GraniteBar->node().show();
    if (!p) return;
    if (!BasaltStatus && !GraniteStatus)
        p->AudioPlayer(Narrations1);
    else if (BasaltStatus && !GraniteStatus)
        p->AudioPlayer(Narrations2);
    else if (!BasaltStatus && GraniteStatus)
        p->AudioPlayer(Narrations3);
    else if (p->PageDatas.size() > 1)
        p->PageDatas[1].NextButtonStatus = true;
}

}  // namespace vq::app::e142001121
