/*
 * Declares two components whose public methods are exposed by name: one swaps the text of a
 * notice, the other switches between two panels.
 */
#pragma once

#include "shell/core/shell_panel.h"

namespace vq::app {

/// The notice board.
class Common_NoticePop : public Component {
public:
    Common_NoticePop();

    /// `index` is 0 to 2.
    void OnClickNotice(int index);

private:
    // Filled by the constructor; OnClickNotice's index is a place in this list.
    List<String> noticeMessages;

    VQ_EXPOSE(Common_NoticePop, OnClickNotice)
};

/// The two pages that introduce the application.
class Common_IntroPop : public Component {
public:
    Ref<CanvasGroup> m_IntroPanel, m_IntroSubPanel1, m_IntroSubPanel2;

    void ShowIntroPanel1() { showPage(1); }
    void ShowIntroPanel2() { showPage(2); }
    // Hides the outer panel only; the page last shown stays set beneath it.
    void CloseIntroPop() { ShellPanel::hide(m_IntroPanel); }

private:
    void start() override { ShowIntroPanel1(); }
    void showPage(int page);

    VQ_EXPOSE(Common_IntroPop, m_IntroPanel, m_IntroSubPanel1, m_IntroSubPanel2, ShowIntroPanel1, ShowIntroPanel2,
              CloseIntroPop)
};

}  // namespace vq::app
