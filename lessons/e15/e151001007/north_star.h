#pragma once

#include "frameworks/page_book/page_manager.h"
#include "frameworks/page_book/screen_match.h"
#include "frameworks/page_book/scripting.h"
#include "frameworks/page_book/star_field.h"

namespace vq::app::e151001007 {

enum PageType : int { MENU = pageMenu, FIND_STAR = 1, SECOND_MENU = 2, GAME = 3 };

/// The lesson: the top menu with the two method toggles, the turn of the sky, restart and quit.
class GameMain : public Component {
public:
    static inline Ref<GameMain> Instance;

    Ref<Node> goMenu;
    Ref<Node> tSpace;
    Vec3 vInitPosition;
    float fAngle = 0;  ///< degrees about the vertical

    void SetMenu(bool active, bool init);
    void SetToggleAnother();
    void Init();
    void BtnRestart();
    void BtnQuit();

private:
    void wake() override;
    void onEnable() override;
    List<Ref<Toggle>> toggles() const;

    VQ_EXPOSE(GameMain, goMenu, tSpace, vInitPosition, BtnRestart, BtnQuit)
};

/// The start menu: a method to find the North Star by.
class PageMenu : public PageInfo {
public:
    Ref<Scripting> script;

    void Init() override;
    void SetUrja() { SetPage(0); }
    void SetCassiopeia() { SetPage(1); }
    void SetPage(int id);
    void ShowMenu();

private:
    VQ_EXPOSE(PageMenu, script, SetUrja, SetCassiopeia, ShowMenu)
};

/// After one method: the other, or the boat.
class PageSecondMenu : public PageInfo {
public:
    Ref<Text> text;
    List<String> listAnother = {"카시오페이아 자리를", "북두칠성을"};
    String strAnother = "{0} 이용한 \n방법으로도 북극성을\n찾아보세요.";
    int id = 0;

    void Set(int done);
    void BtnAnother();
    void BtnNext();

private:
    VQ_EXPOSE(PageSecondMenu, text, BtnAnother, BtnNext)
};

}  // namespace vq::app::e151001007
