#pragma once

#include "common/ar/cam_zoom_rotation.h"
#include "common/objects/touchables.h"
#include "engine/engine.h"

namespace vq::app::e162002024 {

/// Sets the clip on the source and plays it, then waits a frame and until the source falls silent.
Routine narrate(Ref<AudioSource> source, Shared<AudioClip> clip);

/// The lesson's orbit camera. The view name chooses where the pivot glides once the marker is lost, how far the
/// view zooms out, whether its angles are held, and how large the tent and the street stand.
class CustomArCamZoomRotation : public ArCamZoomRotation {
public:
    static Ref<CustomArCamZoomRotation> Instance() {
        return ArCamZoomRotation::Instance().as<CustomArCamZoomRotation>();
    }

    String contentsname;
    List<Ref<Node>> point;  ///< the pivot's viewpoints: outent, intent, people, polar, building, tobuild, complete
    Ref<Node> tenttop, tent, greenpeaceload;
    Ref<ArMarkerObject> customarmarkerobject;

private:
    Ref<Node> pivotHome(ArMarkerObject& object) override;
    void shownTrackingChanged() override;
    void viewRules() override;
    /// Tweens the node towards a uniform scale; 0 seconds sets it at once.
    void scaleTo(Ref<Node> node, Tween& running, float scale, float seconds);

    Tween tentTween_, streetTween_;

    VQ_EXPOSE(CustomArCamZoomRotation, contentsname, point, tenttop, tent, greenpeaceload, customarmarkerobject)
};

/// The narrated introduction with its photos, and the menu of the three organisations.
class contentsStart : public Component {
public:
    List<Shared<AudioClip>> Startclip;  ///< three intro narrations, then the one for closing the photos
    Ref<AudioSource> Startaudio;
    List<Ref<Node>> contents;  ///< the intro page, the menu page, the controls on both
    List<Ref<Node>> images;    ///< the intro photos
    Ref<Text> introexplain;

    void picstart();
    void photoreset();
    void soundstop();
    void firstphotoclose();
    void Home();
    void firstpage();
    void homebtnOn();

private:
    void start() override { picstart(); }
    Routine intro();
    Routine slideshow();

    RoutineHandle intro_;

    VQ_EXPOSE(contentsStart, Startclip, Startaudio, contents, images, introexplain, picstart, photoreset, soundstop,
              firstphotoclose, Home, firstpage, homebtnOn)
};

/// Photos laid one over another on a base photo: each step forward shows the next, each step back takes it away,
/// and the caption follows.
struct PhotoStack {
    List<Ref<Node>> photos;  ///< the base photo first, then three
    Ref<Node> next, before;
    Ref<Text> caption;
    /// For the base photo once the pupil comes back to it, then for photos 1 to 3.
    std::array<String, 4> captions;
    int index = 0;

    void forward();
    void back();
    /// Back on the base photo with the pager's controls away.
    void reset();
};

/// The medical-aid organisation: a tent seen from outside, the tools of an examination inside it, and its photos.
class Medicins : public Component {
public:
    Ref<Node> TentOBJ, selectcanvas;
    List<Shared<AudioClip>> Doctorclips;
    Ref<AudioSource> DoctorAudio;
    Ref<Animator> CureAni;
    Ref<Node> MedicinCanvas, tentCanvas, MDimageCanvas;
    List<Ref<Node>> MedicinImage;
    Ref<Node> PatientText, medicineTextcanvas;
    Ref<Text> mediextext;
    Ref<Node> MDNextButton, MDbeforeButton, imagequestion, imageexplain, Homecanvas;
    Ref<Text> meditext;
    List<Ref<Node>> doctorbtns;  ///< a gate per tool; one of them is closed at a time

    /// The photo on top, 0 to 3.
    int Picindex() const { return stack_.index; }

    void Medicinclick();
    void IntoTentButton();
    void cure1btn() { playTool("Stethoscope"); }
    void cure2btn() { playTool("Flashlight"); }
    void cure3btn() { playTool("Nee check"); }
    void treat1btn() { playTool("Nee cure"); }
    void treat2btn() { playTool("Nee bandage"); }
    void treat3btn() { playTool("Injection"); }
    void CureButton() { playTool("medical2"); }
    void treatButton() { playTool("treatment2"); }
    void tentcloseButton();
    void PictureNext();
    void PictureBefore();
    void imageclose();
    void medicinsreset();
    void homecanvasclear() { selectcanvas->hide(); }
    void homecanvasOn() { selectcanvas->show(); }

private:
    void wake() override;
    void update() override;
    void playTool(const String& state);
    void firstGates();
    void restart(Routine routine);
    Routine outside();
    Routine inside();
    Routine photoPage();

    PhotoStack stack_;
    RoutineHandle last_;

    VQ_EXPOSE(Medicins, TentOBJ, selectcanvas, Doctorclips, DoctorAudio, CureAni, MedicinCanvas, tentCanvas,
              MDimageCanvas, MedicinImage, PatientText, medicineTextcanvas, mediextext, MDNextButton, MDbeforeButton,
              imagequestion, imageexplain, Homecanvas, meditext, doctorbtns, Medicinclick, IntoTentButton, cure1btn,
              cure2btn, cure3btn, treat1btn, treat2btn, treat3btn, CureButton, treatButton, tentcloseButton,
              PictureNext, PictureBefore, imageclose, medicinsreset, homecanvasclear, homecanvasOn)
};

/// The environmental organisation: a street campaign with passing cars, the polar bear, a petition that the pupil
/// signs, and its photos.
class GreenPeace : public Component {
public:
    Ref<DrawingPad> drawscript;
    Ref<Node> SelectCanvas, greenPeaceOBJ, PolarBearOBJ, womanbox;
    List<Shared<AudioClip>> GreenPeaceclips;
    Ref<AudioSource> GreenPeaceAudio;
    Ref<CanvasGroup> GreenPeaceButtonCanvas;
    Ref<Node> GreenPeaceSignatureCanvas, GreenPeaceimagecanvas;
    List<Ref<Node>> CheckBox;                          ///< the mark for all three, then the three ticks
    List<Ref<Image>> signatureimage, signatureimage2;  ///< per slot, blank and signed
    Ref<Animator> GreenpeaceAni, PolarBearAni;
    List<Ref<Node>> GreenPeaceImage;
    Ref<Node> GreenPeaceNextButton, GreenPeaceBeforeButton, siteTextcanvas, pad1, pad2, HomeCanvas, campaincanvas,
        joincanvas;
    Ref<Text> signtext, greentext;
    Ref<Node> imagequestion, imageexplain, getoutbtn;
    Ref<Node> Car1parent, carstart;
    Ref<Node> pleasesigntext;

    void GreenPeaceButton();
    void joincampain();
    void PolarBear();
    void SignButton();
    void signature();
    void checkA() { toggleBox(1); }
    void checkB() { toggleBox(2); }
    void checkC() { toggleBox(3); }
    void checkAll();
    void SignNextButton();
    void signcheckbtn();
    void signcloseButton();
    void man() { GreenPeaceButtonCanvas->node().show(); }
    void greenclose();
    void PictureNext();
    void PictureBefore();
    void imageclose();
    void greenpeacereset();

    int Picindex() const { return stack_.index; }
    bool isCarMoving() const { return carmoving; }
    int signatures() const { return signum; }

private:
    void wake() override;
    void update() override;
    void restart(Routine routine);
    void stopAll();
    Routine street();
    Routine join();
    Routine polarBear();
    Routine cars();
    Routine photoPage();
    void toggleBox(int box);
    void blankSlots();
    Ref<Canvas> sheet() const { return GreenPeaceSignatureCanvas->get<Canvas>(); }
    Ref<Image> frameOf(int slot) const { return signatureimage[slot]->node().parent()->get<Image>(); }

    Ref<Node> Car1, tireparent;
    std::array<Ref<Node>, 4> tires;
    bool carmoving = false;
    Ref<Node> sign, sign2;
    int signum = 0;
    bool signcheck = false;
    PhotoStack stack_;
    RoutineHandle last_;

    VQ_EXPOSE(GreenPeace, drawscript, SelectCanvas, greenPeaceOBJ, PolarBearOBJ, womanbox, GreenPeaceclips,
              GreenPeaceAudio, GreenPeaceButtonCanvas, GreenPeaceSignatureCanvas, GreenPeaceimagecanvas, CheckBox,
              signatureimage, signatureimage2, GreenpeaceAni, PolarBearAni, GreenPeaceImage, GreenPeaceNextButton,
              GreenPeaceBeforeButton, siteTextcanvas, pad1, pad2, HomeCanvas, campaincanvas, joincanvas, signtext,
              greentext, imagequestion, imageexplain, getoutbtn, Car1parent, carstart, pleasesigntext, GreenPeaceButton,
              joincampain, PolarBear, SignButton, signature, checkA, checkB, checkC, checkAll, SignNextButton,
              signcheckbtn, signcloseButton, man, greenclose, PictureNext, PictureBefore, imageclose, greenpeacereset)
};

/// The housing organisation: the pupil puts a house together part by part, then looks at its photos.
class Hatbitat : public Component {
public:
    List<Ref<Node>> Frame;
    List<Ref<Collider>> BuildingMaterial;
    List<Ref<Node>> building;
    List<Ref<Collider>> frameoutlines;  ///< each with its outline
    List<Ref<Node>> buildingimages;
    Ref<Node> buildingtext, buildingimage, buildingobj, buildingclickobj, nextbtn, beforebtn, buildingqustioncanvas,
        buildingmiddle, selectcanvas, buildingcanvas, Homecanvas;
    List<Shared<AudioClip>> Hatbitatclips;
    Ref<AudioSource> HatbitatAudio;
    Ref<Text> hatbitext;
    List<String> explain;
    Ref<Node> imagequestion, imageexplain;

    void Hatbitatclick();
    void buildingstart();
    void PartClick222();
    void PartClick333();
    void buildingclose();
    void hatbitexplain(String text) { hatbitext->setText(text); }
    void buildingnextbtn();
    void buildingbeforebtn();
    void imageclose();
    void buildingreset();

    int partIndex() const { return PartIndex; }
    bool isBuilt() const { return isbuild; }
    bool isMarked(int part) const { return buildic.contains(part) && buildic.at(part); }

private:
    void start() override;
    void restart(Routine routine);
    Routine intro();
    Routine build();
    Routine photoPage();
    bool hasPart(int part) const { return part < BuildingMaterial.size() && part < frameoutlines.size(); }
    void outline(int part, bool on);
    void finishedView();

    std::map<int, bool> buildic;
    int PartIndex = 0;
    bool isbuild = false;
    int currentnum = 0;
    int finalnum = 3;
    RoutineHandle last_;

    VQ_EXPOSE(Hatbitat, Frame, BuildingMaterial, building, frameoutlines, buildingimages, buildingtext, buildingimage,
              buildingobj, buildingclickobj, nextbtn, beforebtn, buildingqustioncanvas, buildingmiddle, selectcanvas,
              buildingcanvas, Homecanvas, Hatbitatclips, HatbitatAudio, hatbitext, explain, imagequestion, imageexplain,
              Hatbitatclick, buildingstart, PartClick222, PartClick333, buildingclose, hatbitexplain, buildingnextbtn,
              buildingbeforebtn, imageclose, buildingreset)
};

}  // namespace vq::app::e162002024
