/*
 * Declares the screen side of the map lesson: exposed references to nodes and buttons, the flags
 * that record which windows were closed, and the methods that move the story on. Methods reach a
 * site's parts through screenOf() rather than by field name, so a new site needs its fields, a
 * place in VQ_EXPOSE and a case there.
 */
#pragma once

#include "lessons/e15/e152002107/models.h"

namespace vq::app::e152002107 {

/// The labels of the icons, the magnifiers with the windows they open, and the closing cards.
class UI_Canvas : public Singleton<UI_Canvas, state_lesson::UI_Canvas> {
public:
    Ref<Node> UI_IconMenu;
    Ref<Node> Txt_Gyeongbokgung, Txt_Jongmyo, Txt_Sajikdan, Txt_Bosingak, Txt_Dongdaemoon, Txt_Namdaemoon,
        Txt_Bugdaemoon, Txt_Seodaemoon;
    Ref<Node> UI_MoonInfo;
    Ref<Node> Gyeongbokgung_Info, Jongmyo_Info, Sajikdan_Info, Bosingak_Info, Dongdaemoon_Info, Namdaemoon_Info,
        Bugdaemoon_Info, Seodaemoon_Info;
    Ref<Button> Magnifier_Gyeon, Magnifier_Jong, Magnifier_Sajik, Magnifier_Bosingak, Magnifier_Dong, Magnifier_Bug,
        Magnifier_Seo, Magnifier_Nam;
    Ref<Button> Jongmyo_Close, Sajikdan_Close, Bosingak_Close, Dongdaemoon_Close, Namdaemoon_Close, Bugdaemoon_Close,
        Seodaemoon_Close;
    // Indexed by int(SITE), so the list must follow the order of the enum and reach its highest
    // value used.
    List<Ref<Node>> BtnMagifiers;
    Ref<Node> UI_CardMenu;
    Ref<Node> BosinCard, BosinCard_Back, DongCard, DongCard_Back, NamCard, NamCard_Back, BugCard, BugCard_Back, SeoCard,
        SeoCard_Back;
    Ref<Button> Btn_BosinCard, Btn_BosinCard_Back, Btn_DongCard, Btn_DongCard_Back, Btn_NamCard, Btn_NamCard_Back,
        Btn_BugCard, Btn_BugCard_Back, Btn_SeoCard, Btn_SeoCard_Back;
    // Progress flags, set when the matching window is closed. Jongmyo and Sajikdan together lead
    // to the gates, and the four gate flags together lead to Bosingak.
    bool JongmyoClose = false, SajikdanClose = false, DongClick = false, NamClick = false, BugClick = false,
         SeoClick = false;

    /// What belongs to one site on the screen; the palace's window has no close button.
    struct SiteScreen {
        Ref<Node> label, window;
        Ref<Button> magnifier, close;
        // Serves both to start the clip and to recognise it: update() compares it with the name of
        // the clip being heard.
        String narration;
    };
    // Builds a fresh value at each call; changing the result's members leaves the canvas's own
    // references as they were.
    SiteScreen screenOf(SITE site) const;

    void SetIconTxtActive(bool on);
    static void SetIconMenuAlphe(Ref<Node> label, float a);
    // Brings the gate icons in line with the gate flags and, once all four are set, starts
    // Bosingak's part.
    void SetRandomMoon();

private:
    void wake() override;
    void update() override;
    void InitMenuButton();
    void InitCardButton();
    /// The magnifier of a site that has a close button.
    void OpenWindow(SITE site);
    void OnGyeongbokgungRead();
    void OnJongmyoSajikdanClosed();
    void OnBosingakClosed();
    // The result is writable and stands for BugClick whenever the argument isn't one of the other
    // three gates.
    bool& gateFlag(SITE gate);
    /// Shows the close buttons whose narration is no longer heard, ended or cut short.
    void ShowCloseOfCutWindows();

    // Sites whose window is open but whose close button is still held back. OpenWindow empties it
    // before adding, so it holds one site at most.
    List<SITE> waitingForClose;

    VQ_EXPOSE(UI_Canvas, UI_IconMenu, Txt_Gyeongbokgung, Txt_Jongmyo, Txt_Sajikdan, Txt_Bosingak, Txt_Dongdaemoon,
              Txt_Namdaemoon, Txt_Bugdaemoon, Txt_Seodaemoon, UI_MoonInfo, Gyeongbokgung_Info, Jongmyo_Info,
              Sajikdan_Info, Bosingak_Info, Dongdaemoon_Info, Namdaemoon_Info, Bugdaemoon_Info, Seodaemoon_Info,
              Magnifier_Gyeon, Magnifier_Jong, Magnifier_Sajik, Magnifier_Bosingak, Magnifier_Dong, Magnifier_Bug,
              Magnifier_Seo, Magnifier_Nam, Jongmyo_Close, Sajikdan_Close, Bosingak_Close, Dongdaemoon_Close,
              Namdaemoon_Close, Bugdaemoon_Close, Seodaemoon_Close, BtnMagifiers, UI_CardMenu, BosinCard,
              BosinCard_Back, DongCard, DongCard_Back, NamCard, NamCard_Back, BugCard, BugCard_Back, SeoCard,
              SeoCard_Back, Btn_BosinCard, Btn_BosinCard_Back, Btn_DongCard, Btn_DongCard_Back, Btn_NamCard,
              Btn_NamCard_Back, Btn_BugCard, Btn_BugCard_Back, Btn_SeoCard, Btn_SeoCard_Back)
};

// Dereferences the instance directly, so the canvas must exist before the first call.
inline UI_Canvas& ui() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e152002107
