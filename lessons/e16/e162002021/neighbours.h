#pragma once

#include "common/ar/cam_zoom_rotation.h"

namespace vq::app::e162002021 {

class characterctrl;

/// Plays the narration clips on one source, one at a time.
class soundctrl : public Component {
public:
    List<Shared<AudioClip>> audioclip;  ///< by index; the last is the intro
    Ref<AudioSource> audiosource;

    void audioplay(int n);
    void audiostop() { audiosource->stop(); }
    void chinaarea() { run(Chinaareaco()); }
    void japanarea() { run(Japanareaareaco()); }
    void russiaarea() { run(Russiaareaco()); }
    Routine Chinaareaco();
    Routine Japanareaareaco();
    Routine Russiaareaco();

private:
    VQ_EXPOSE(soundctrl, audioclip, audiosource, audioplay, audiostop, chinaarea, japanarea, russiaarea)
};

/// The lesson's controller: the intro once the content shows, the topics of the chosen country under the next and
/// previous buttons, the view reset, the way back to the countries, home and quit.
class btnctrl2 : public Component {
public:
    Ref<characterctrl> charactercs;
    Ref<Node> textCanvas;  ///< child 4 is the climate legend, child 2 the first hint
    Ref<CanvasGroup> _textCanvas;
    Ref<Node> homeCanvas;
    Ref<CanvasGroup> _homeCanvas;
    Vec3 originpos;      ///< the pivot of the topics' views
    Ref<Node> hitObjtr;  ///< the origin lies at a fixed offset from it
    Ref<soundctrl> audiocs;
    Ref<Node> nextbutton, beforebutton;
    Ref<Node> previousbtn;            ///< offered at each country's last topic
    List<Ref<Node>> geoimage;         ///< China, Japan, Russia, Russia's second
    List<Ref<Node>> populationimage;  ///< China, Japan, Russia, Korea
    Ref<Node> capitalimage;           ///< a capital card per country
    List<Ref<Node>> capitalclick;     ///< the capital prompts; only Korea's is ever offered
    String state;                     ///< "climate", "area", "population", "capital" or "geo"
    int states = 0;                   ///< the chosen country: 1 China, 2 Japan, 3 Russia, 4 Korea
    int nationum = 0, nationum2 = 0, nationum3 = 0, nationum4 = 0;  ///< the topic each country is at
    bool iscontentshow = true;                                      ///< the intro is still to be given
    bool ischina = true, isjapan = true, isrussia = true;           ///< the next card toggle shows the card

    void nextbtn();
    void beforebtn();
    void Reposition();
    void backbtn();
    void Home();
    void Quit();
    /// The pupil stays: the panels that the quit put away come back.
    void quitDeclined();
    void putPanels();
    void showtextcanvas();
    void hidetextcanvas();
    void showhomecanvas();
    void hidehomecanvas();
    void charactersize();
    void capitalreset();
    void characterreset();
    void selectcharacter();
    void chinageo() { topic(0); }
    void japangeo();
    void russiageo() { topic(2); }
    void koreageo() { topic(3); }
    void chinachar() { countryChar(0); }
    void japanchar() { countryChar(1); }
    void russiachar() { countryChar(2); }
    void koreachar() { countryChar(3); }
    void chinacapitalclick() { capitalClick(0); }
    void japancapitalclick() { capitalClick(1); }
    void russiacapitalclick() { capitalClick(2); }
    void koreacapitalclick();
    void chcapital3dclick() { cardToggle(0); }
    void jpcapital3dclick();
    void rucapital3dclick() { cardToggle(2); }
    void kocapital3dclick();
    void OnTrackableStateChanged() {}
    void populationco() { run(graphIcons(4, 13, 0.1f)); }
    void population2co() { run(graphIcons(5, 1, 0.15f)); }
    void population3co() { run(graphIcons(6, 1, 0.15f)); }
    void population4co() { run(graphIcons(7, 0, 0)); }

    /// Topic `counter` of country `country` (0 China to 3 Korea); a counter out of range shows nothing.
    void topic(int country);
    int& counterOf(int country);

private:
    void wake() override;
    void update() override;
    void preset(int pitch, float distance, float minimum);
    void stopNarration();
    void mark(int topic);
    /// The hint to press the arrow goes once it has been pressed, or with the arrow at a country's last topic, and does
    /// not come back.
    void firstHintGoes();
    void say(int clip, int text);
    void countryChar(int country);
    void capitalClick(int country);
    void cardToggle(int country);
    bool& cardFlag(int country);
    Ref<Node> group(int country) const;
    Ref<Node> panel(int n) const;
    Routine capitalGrows(int country);
    Routine koreaCapitalGrows();
    Routine pictogram(int country);
    Routine graphIcons(int child, int large, float largeWait);
    Routine russiageoCo();

    VQ_EXPOSE(btnctrl2, charactercs, textCanvas, _textCanvas, homeCanvas, _homeCanvas, hitObjtr, audiocs, nextbutton,
              beforebutton, previousbtn, geoimage, populationimage, capitalimage, capitalclick, nextbtn, beforebtn,
              Reposition, backbtn, Home, Quit, quitDeclined, showtextcanvas, hidetextcanvas, showhomecanvas,
              hidehomecanvas, charactersize, capitalreset, characterreset, selectcharacter, chinageo, japangeo,
              russiageo, koreageo, chinachar, japanchar, russiachar, koreachar, chinacapitalclick, japancapitalclick,
              russiacapitalclick, koreacapitalclick, chcapital3dclick, jpcapital3dclick, rucapital3dclick,
              kocapital3dclick, OnTrackableStateChanged, populationco, population2co, population3co, population4co)
};

/// The four characters on their mat, the intro panel, the explanation text and the topics visited.
class characterctrl : public Component {
public:
    static inline int countrynum = 0;  ///< the country chosen last, kept for the whole run

    Ref<Node> Content;
    List<Ref<Node>> contents;  ///< stand, mat, sign, four country groups, two signs, graph, panels
    Ref<Node> introCanvas;
    Ref<CanvasGroup> _introCanvas;
    Ref<Text> maintext;
    List<String> explain;  ///< 19 explanations
    Ref<btnctrl2> btnsc2;
    Ref<Node> koreancollider;
    Map<int, bool> countrydic;  ///< topic number to visited
    int click = 0;              ///< the topic number on screen
    Ref<Animator> chiani, jpani, ruani, koani;
    List<Shared<Material>> detail4country;  ///< neutral, then China, Japan, Russia, Korea

    void china() { choose(1); }
    void japan() { choose(2); }
    void russia() { choose(3); }
    void korea() { choose(4); }
    void characterclick();
    void showintrocanvas();
    void hideintrocanvas();
    void origin();
    void numzero();
    void allcolOff() { colliders(false); }
    void allcoOn() { colliders(true); }
    /// The friends can still be tapped: no country is chosen, or its choice was taken back.
    bool choiceOpen() const { return koreancollider->get<Collider>()->enabled(); }
    void countryclick();
    void countryclickclear();
    void explaintext(String text) { maintext->setText(text); }
    void nothinghighlight();
    /// Ends a choice under way: the character's growth, the blinking mat and the topic still to come.
    void stopChoice();

private:
    void wake() override;
    void choose(int country);
    void colliders(bool on);
    Ref<Node> stand() const { return contents[0]; }
    Ref<Node> mat() const { return contents[1]; }
    Routine countryCo(int country);
    Routine countrymatCo();

    VQ_EXPOSE(characterctrl, Content, contents, introCanvas, _introCanvas, maintext, explain, btnsc2, koreancollider,
              chiani, jpani, ruani, koani, detail4country, china, japan, russia, korea, characterclick, showintrocanvas,
              hideintrocanvas, origin, numzero, allcolOff, allcoOn, countryclick, countryclickclear, explaintext,
              nothinghighlight)
};

}  // namespace vq::app::e162002021
