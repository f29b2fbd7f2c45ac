#pragma once

#include "engine/engine.h"

namespace vq::app::e141002061 {

/// The device camera's live picture behind a photo activity's overlay, and the photo: the whole screen, overlay
/// included, into the gallery's album "Culture" and onto the lesson's picture slots.
class WebcamTest : public Component {
public:
    String frontCamName;     ///< the device in use, chosen at the first start
    bool isCapture = false;  ///< a picture was saved; the caller clears it
    Ref<RawImage> rawImage;
    Shared<DeviceCamera> frontCamTexture;
    /// Entries 0 to 3: one slot per choice of a gallery; entry 4: the main picture.
    List<Ref<RawImage>> faceRawImage;

    void StartCamera() { run(CoStartCamera()); }
    Routine CoStartCamera();
    bool isCameraStarted() const;
    /// `exceptObject` is left alone: the callers hide their shot button themselves.
    void Capture(int iAction, Ref<Node> exceptObject) { run(CoCapture(iAction, exceptObject)); }
    Routine CoCapture(int iAction, Ref<Node> exceptObject);
    /// The file that the last picture went to, or empty.
    const String& lastSaved() const { return lastSaved_; }

private:
    void wake() override { rawImage = node().get<RawImage>(); }
    void onDisable() override;

    String lastSaved_;

    VQ_EXPOSE(WebcamTest, isCapture, faceRawImage, StartCamera)
};

/// A row or arc of bars whose heights follow the spectrum of a sound: a source, everything heard, or the
/// microphone, which it then also records into a clip of `flRecordSecond`.
class Sorvel : public Component {
public:
    enum class SourceType { AudioSource, AudioListener, MicrophoneInput, StereoMix, Custom };

    float flRecordSecond = 5;  ///< rounded up to whole seconds
    String muteGroup;          ///< the group of the source that plays the live capture, which is heard nowhere
    bool isEnabled = true;     ///< false: the bars sink to their least height
    SourceType sourceType = SourceType::AudioSource;
    Ref<AudioSource> audioSource;
    int sampleChannel = 0;
    int numSamples = 256;  ///< made a power of two at each rebuild
    SpectrumWindow windowUsed = SpectrumWindow::BlackmanHarris;
    bool useLogarithmicFrequency = true;
    bool multiplyByFrequency = true;
    float frequencyLimitLow = 0, frequencyLimitHigh = 22050;
    int barAmount = 32;
    float barYScale = 50;
    float barMinYScale = 0.1f;
    Ref<Node> prefab;  ///< one bar; its first child carries a renderer or an image that takes the colours
    float barXScale = 1;
    float barXSpacing = 0;    ///< in bar widths
    float barCurveAngle = 0;  ///< 0: a straight row; else the degrees of the arc
    float barXRotation = 0;
    float attackDamp = 0.3f, decayDamp = 0.15f;
    bool useColorGradient = false;
    Color colorMin = Color(0, 0, 0, 1), colorMax = Color(1, 1, 1, 1);
    Curve colorValueCurve = Curve::smooth();
    float colorAttackDamp = 1, colorDecayDamp = 1;
    float micRestartWait = 20;     ///< seconds between restarts of the microphone
    float micFirstSampleWait = 2;  ///< seconds that a restart waits for the microphone's first sample

    const List<float>& spectrumInputData() const { return spectrum; }
    void setSpectrumInputData(List<float> data);
    const List<float>& spectrumOutputData() const { return oldYScales; }
    void RebuildSpectrum();
    void RestartMicrophone();
    /// The bars that stand now.
    const List<Ref<Node>>& barNodes() const { return bars; }

private:
    void start() override;
    void update() override;
    /// A capture must not outlive the lesson.
    void onDestroy() override;
    Routine waitForFirstSample();
    void fillSpectrum();
    float barValue(int bar) const;

    List<float> spectrum;
    List<Ref<Node>> bars;
    List<Shared<Material>> barMaterials;
    List<Ref<Graphic>> barGraphics;
    List<float> oldYScales, oldColorValues;
    bool materialColourCanBeUsed = true;
    float highestLogFreq = 0, frequencyScaleFactor = 1;
    String microphoneName;
    float lastMicRestartTime = 0;
    RoutineHandle firstSample_;
    bool capturing_ = false;

    VQ_EXPOSE(Sorvel, flRecordSecond, muteGroup, isEnabled, sourceType, audioSource, sampleChannel, numSamples,
              windowUsed, useLogarithmicFrequency, multiplyByFrequency, frequencyLimitLow, frequencyLimitHigh,
              barAmount, barYScale, barMinYScale, prefab, barXScale, barXSpacing, barCurveAngle, barXRotation,
              attackDamp, decayDamp, useColorGradient, colorMin, colorMax, colorAttackDamp, colorDecayDamp,
              micRestartWait, micFirstSampleWait, RebuildSpectrum, RestartMicrophone)
};

}  // namespace vq::app::e141002061
