/*
 * Drives the map lesson from the first magnifier to the closing cards. Wiring is done once in
 * wake(); after that each closed window sets a flag, and the flags decide when the next sites
 * open: the palace, then Jongmyo and Sajikdan, then the four gates, then Bosingak, then the cards.
 * Narration callbacks carry the story forward, while timers started beside them reveal parts of
 * the map. A window's close button appears when its narration ends or when another narration takes
 * its place.
 */
#include "lessons/e15/e152002107/ui_canvas.h"

namespace vq::app::e152002107 {

// Gathers the separately exposed fields of one site, so the other methods can loop over sites. The
// palace gets an empty close, so nothing may dereference close for it. A value outside the cases
// yields an entirely empty SiteScreen.
UI_Canvas::SiteScreen UI_Canvas::screenOf(SITE site) const {
    switch (site) {
        case SITE::Gyeongbokgung:
            return {Txt_Gyeongbokgung, Gyeongbokgung_Info, Magnifier_Gyeon, {}, "Sound_NA_Gyeongbokgung_Select"};
        case SITE::Jongmyo:
            return {Txt_Jongmyo, Jongmyo_Info, Magnifier_Jong, Jongmyo_Close, "Sound_NA_Jongmyo_Select"};
        case SITE::Sajikdan:
            return {Txt_Sajikdan, Sajikdan_Info, Magnifier_Sajik, Sajikdan_Close, "Sound_NA_Sajikdan_Select"};
        case SITE::Bosingak:
            return {Txt_Bosingak, Bosingak_Info, Magnifier_Bosingak, Bosingak_Close, "Sound_NA_Bosingak_Select"};
        case SITE::Dongdaemoon:
            return {Txt_Dongdaemoon, Dongdaemoon_Info, Magnifier_Dong, Dongdaemoon_Close,
                    "Sound_NA_Dongdaemoon_Select"};
        case SITE::Bugdaemoon:
            return {Txt_Bugdaemoon, Bugdaemoon_Info, Magnifier_Bug, Bugdaemoon_Close, "Sound_NA_Bugdaemoon_Select"};
        case SITE::Seodaemoon:
            return {Txt_Seodaemoon, Seodaemoon_Info, Magnifier_Seo, Seodaemoon_Close, "Sound_NA_Seodaemoon_Select"};
        case SITE::Namdaemoon:
            return {Txt_Namdaemoon, Namdaemoon_Info, Magnifier_Nam, Namdaemoon_Close, "Sound_NA_Namdaemoon_Select"};
    }
    return {};
}

// Returns a reference, so the caller can set the flag as well as read it. Every site other than
// the three named cases falls to BugClick, so pass gates only: Jongmyo, for instance, would mark
// Bugdaemoon as done.
bool& UI_Canvas::gateFlag(SITE gate) {
    switch (gate) {
        case SITE::Dongdaemoon: return DongClick;
        case SITE::Seodaemoon: return SeoClick;
        case SITE::Namdaemoon: return NamClick;
        default: return BugClick;
    }
}

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMenuButton();
    InitCardButton();
    // Labels start half transparent; this needs every label to be bound before wake() runs.
    for (const SITE site : allSites()) SetIconMenuAlphe(screenOf(site).label, 0.5f);
}

void UI_Canvas::SetIconTxtActive(bool on) {
    for (const SITE site : allSites()) screenOf(site).label->setActive(on);
}

void UI_Canvas::SetIconMenuAlphe(Ref<Node> label, float a) {
    const Ref<Text3D> text = label->get<Text3D>();
    // Replaces the whole colour, so a label with a tint of its own turns white.
    text->color = Color(1, 1, 1, a);
}

void UI_Canvas::InitMenuButton() {
    // The palace has its own handler because its window closes by itself: the end of the narration
    // calls OnGyeongbokgungRead, which hides it.
    Magnifier_Gyeon->onClick.add([this] {
        Gyeongbokgung_Info->show();
        playClick();
        narrate("Sound_NA_Gyeongbokgung_Select", {this, &UI_Canvas::OnGyeongbokgungRead});
        hide(Magnifier_Gyeon, BtnMagifiers[int(SITE::Gyeongbokgung)]);
    });
    for (const SITE site : allSites()) {
        if (site == SITE::Gyeongbokgung) continue;
        screenOf(site).magnifier->onClick.add([this, site] { OpenWindow(site); });
    }
    // Shared closing step for the sites with a button. The site leaves waitingForClose before its
    // follow-up runs, since that may start a narration, and update() would otherwise still count
    // the closed window as waiting.
    const auto closing = [this](SITE site, Callback<> then) {
        onClickWithEffect(screenOf(site).close, [this, site, then] {
            waitingForClose.remove(site);
            screenOf(site).window->hide();
            then();
        });
    };
    closing(SITE::Jongmyo, [this] {
        JongmyoClose = true;
        OnJongmyoSajikdanClosed();
    });
    closing(SITE::Sajikdan, [this] {
        SajikdanClose = true;
        OnJongmyoSajikdanClosed();
    });
    for (const SITE gate : gates()) {
        // The flag must be set before SetRandomMoon reads it, or the gate just closed would still
        // count as open.
        closing(gate, [this, gate] {
            gateFlag(gate) = true;
            SetRandomMoon();
        });
    }
    closing(SITE::Bosingak, {this, &UI_Canvas::OnBosingakClosed});
}

void UI_Canvas::OpenWindow(SITE site) {
    const SiteScreen screen = screenOf(site);
    playClick();
    // Opening a gate switches off the icons' box colliders; the other sites leave them as they
    // are.
    if (std::ranges::find(gates(), site) != gates().end()) models().SetIconBoxCollider(false);
    // Must come before the add: the new narration replaces the one being heard, so earlier windows
    // get their close buttons now, while the new window still waits for its own narration.
    ShowCloseOfCutWindows();
    waitingForClose.add(site);
    narrate(screen.narration, [this, site] {
        waitingForClose.remove(site);
        screenOf(site).close->node().show();
    });
    screen.window->show();
    hide(screen.magnifier, BtnMagifiers[int(site)]);
}

void UI_Canvas::ShowCloseOfCutWindows() {
    for (const SITE site : waitingForClose) screenOf(site).close->node().show();
    waitingForClose.clear();
}

// Catches a narration cut short by something other than OpenWindow. Silence changes nothing; if
// Jongmyo waits and another clip than Sound_NA_Jongmyo_Select is heard, its close button is shown
// at once.
void UI_Canvas::update() {
    if (waitingForClose.empty()) return;
    const String heard = SoundManager::Instance()->NarrationPlaying();
    if (!heard.empty() && heard != screenOf(waitingForClose.last()).narration) ShowCloseOfCutWindows();
}

// Builds the palace in steps, each narration starting the next. The timers run beside the
// narrations, so the pictures appear shortly after each begins: Gyeongbokgungs come in the order
// 3, 2, 0, 1. The last narration opens Jongmyo and Sajikdan together.
void UI_Canvas::OnGyeongbokgungRead() {
    Gyeongbokgung_Info->hide();
    Models& map = models();
    startTimer(2, [&map] { show(map.Map_Bases[1], map.Gyeongbokgungs[3]); });
    narrate("Sound_NA_Gyeongbokgung_Step1", [&map] {
        startTimer(0.8f, [&map] { show(map.Gyeongbokgungs[2]); });
        narrate("Sound_NA_Gyeongbokgung_Step2", [&map] {
            startTimer(0.8f, [&map] { show(map.Map_Bases[2], map.Gyeongbokgungs[0]); });
            narrate("Sound_NA_Gyeongbokgung_Step3", [&map] {
                startTimer(0.8f, [&map] { show(map.Map_Bases[3], map.Gyeongbokgungs[1]); });
                narrate("Sound_NA_Gyeongbokgung_Step4", [&map] {
                    narrate("Sound_NA_JongmyoSajikdan", [&map] {
                        map.OpenSite(SITE::Jongmyo);
                        map.OpenSite(SITE::Sajikdan);
                    });
                });
            });
        });
    });
}

void UI_Canvas::OnJongmyoSajikdanClosed() {
    Models& map = models();
    // Either window may close first. If Jongmyo closes first, SajikdanClose is still false and the
    // call ends here; closing Sajikdan then passes. The check flag keeps a later call from telling
    // this part again.
    if (!JongmyoClose || !SajikdanClose || map.isCheck_JongmyoSajikdan) return;
    map.isCheck_JongmyoSajikdan = true;
    startTimer(5, [&map] { map.isPlayWall = true; });
    narrate("Sound_NA_SelectMoon", [&map] {
        for (const SITE gate : gates()) map.OpenSite(gate);
    });
}

void UI_Canvas::SetRandomMoon() {
    Models& map = models();
    for (const SITE gate : {SITE::Dongdaemoon, SITE::Seodaemoon, SITE::Bugdaemoon, SITE::Namdaemoon}) {
        const Ref<Node> icon = map.objectsOf(gate).icon;
        // A gate stays draggable until its window has been closed; from then on the second child
        // of its icon is shown instead.
        Models::SetIconDraggable(icon, !gateFlag(gate));
        if (gateFlag(gate)) icon->child(1)->show();
    }
    // After three closed gates the call stops here; the fourth lets Bosingak's part begin.
    if (!DongClick || !SeoClick || !NamClick || !BugClick) return;
    narrate("Sound_NA_Uniongga", [&map] {
        map.Way_Base->show();
        startTimer(3, [&map] {
            map.Way_Base->hide();
            map.isPlayWay = true;
        });
        narrate("Sound_NA_UnionggaAnim",
                [&map] { narrate("Sound_NA_Bosingak", [&map] { map.OpenSite(SITE::Bosingak); }); });
    });
}

void UI_Canvas::OnBosingakClosed() {
    narrate("Sound_NA_Hanyang_End");
    UI_IconMenu->hide();
    UI_CardMenu->show();
    models().SetIconActive(false);
    models().Icon_Menu->hide();
    const List<Ref<Node>> cards{DongCard, SeoCard, NamCard, BugCard, BosinCard};
    // A lambda can't name itself, so it receives itself as an argument. The timer captures a copy,
    // which keeps the card list alive after this method has returned. The cards appear at about 6,
    // 7.1, 8.2, 9.3 and 10.4 seconds; the call with next equal to 5 ends the chain.
    const auto showFrom = [cards](auto& self, int next) -> void {
        if (next == int(cards.size())) return;
        cards[next]->show();
        startTimer(1.1f, [self, next] { self(self, next + 1); });
    };
    startTimer(6, [showFrom] { showFrom(showFrom, 0); });
}

void UI_Canvas::InitCardButton() {
    // Each row holds front, back, the button that turns to the back, and the button that turns to
    // the front. Swapping the two buttons would make each click show the side already seen.
    const std::tuple<Ref<Node>, Ref<Node>, Ref<Button>, Ref<Button>> pairs[] = {
        {BosinCard, BosinCard_Back, Btn_BosinCard, Btn_BosinCard_Back},
        {DongCard, DongCard_Back, Btn_DongCard, Btn_DongCard_Back},
        {NamCard, NamCard_Back, Btn_NamCard, Btn_NamCard_Back},
        {BugCard, BugCard_Back, Btn_BugCard, Btn_BugCard_Back},
        {SeoCard, SeoCard_Back, Btn_SeoCard, Btn_SeoCard_Back}};
    for (const auto& [front, back, toBack, toFront] : pairs) {
        onClickWithEffect(toBack, [front, back] {
            front->hide();
            back->show();
        });
        onClickWithEffect(toFront, [front, back] {
            front->show();
            back->hide();
        });
    }
}

}  // namespace vq::app::e152002107
