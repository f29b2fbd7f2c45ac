/*
 * Two components share this code: one shows the device camera on a raw image and turns the screen
 * into saved pictures, the other turns sound into the heights and colours of bars. Camera work
 * runs in routines across frames, and callers poll isCapture to learn that a picture is done. For
 * the bars, a rebuild creates the nodes and the lists that run parallel to them. An update then
 * fills the spectrum, reads one value per bar and eases the bar towards it. Recording goes through
 * one shared Microphone, so a restart first ends whatever capture is running.
 */
#include "lessons/e14/e141002061/culture_devices.h"

#include <bit>
#include <cmath>

namespace vq::app::e141002061 {

// The camera.

Routine WebcamTest::CoStartCamera() {
    co_await nextFrame();
    if (Permissions::request(Permissions::camera) != PermissionState::Granted) co_return;
    // The first device is taken only while no name is set, so a later start reuses the earlier
    // choice.
    if (frontCamName.empty()) {
        const List<FrameSource::Device> devices = DeviceCamera::devices();
        if (devices.empty()) co_return;
        frontCamName = devices[0].name;
    }
    // The old texture is stopped before the field is replaced, because afterwards onDisable could
    // no longer reach it.
    if (frontCamTexture) frontCamTexture->stop();
    frontCamTexture = make<DeviceCamera>(frontCamName, 800, 450, 30);
    if (rawImage) rawImage->texture = frontCamTexture;
    frontCamTexture->play();
}

bool WebcamTest::isCameraStarted() const {
    logInfo("{0}", frontCamName);
    if (frontCamName.empty()) return false;
    const bool playing = frontCamTexture && frontCamTexture->isPlaying();
    logInfo("{0}", playing);
    return playing;
}

// The picture is read from the finished frame, so whatever shows then is in it.
Routine WebcamTest::CoCapture(int iAction, Ref<Node> exceptObject) {
    (void)exceptObject;
    co_await endOfFrame();
    // The pause freezes the live picture, and the second wait lets a frame with the frozen picture
    // finish before the screen is read.
    if (!frontCamName.empty() && frontCamTexture) frontCamTexture->pause();
    co_await endOfFrame();
    const Shared<Texture> picture = make<Texture>(Display::screenshot());
    // Entry 4 gets every picture and the action's own entry shares the same texture: action 2
    // fills entries 4 and 2, while -1 fills only entry 4.
    if (faceRawImage.size() > 4 && faceRawImage[4]) faceRawImage[4]->texture = picture;
    if (iAction >= 0 && iAction < faceRawImage.size() && faceRawImage[iAction])
        faceRawImage[iAction]->texture = picture;
    const String fileName = DateTime::now().format("yyMMdd_HHmmss") + ".png";
    if (Permissions::request(Permissions::writeStorage) != PermissionState::Granted) co_return;
    lastSaved_ = Gallery::save(picture, "Culture", fileName);
    if (lastSaved_.empty()) logError("The picture {0} was not saved", fileName);
    // The flag also rises when the save gave no path, so a polling caller moves on; lastSaved() is
    // then empty.
    isCapture = true;
}

void WebcamTest::onDisable() {
    if (frontCamTexture) frontCamTexture->stop();
}

// The spectrum bars.

namespace {

// Measures the distance to the powers on both sides, and a tie goes up. 300 lies between 256 and
// 512, 44 and 212 away, and gives 256; 384 is 128 from both and gives 512.
int closestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int above = int(std::bit_ceil(unsigned(value))), below = above / 2;
    return value - below < above - value ? below : above;
}

bool isMicrophoneType(Sorvel::SourceType type) {
    return type == Sorvel::SourceType::MicrophoneInput || type == Sorvel::SourceType::StereoMix;
}

}  // namespace

// The length is not compared with numSamples; barValue limits its index to whatever length is
// there.
void Sorvel::setSpectrumInputData(List<float> data) {
    if (sourceType != SourceType::Custom) {
        return logError("Error from Sorvel: spectrumInputData cannot be set while sourceType is not Custom.");
    }
    spectrum = std::move(data);
}

void Sorvel::start() {
    if (!audioSource && sourceType == SourceType::AudioSource) {
        logError(
            "An audio source has not been assigned. Please assign a reference to a source, or set useAudioListener "
            "instead.");
    }
    RebuildSpectrum();
}

// Destroys every child of this node, so nothing but bars may be parented here. The five per-bar
// lists are cleared and grown together, since update uses one index for all of them. isEnabled
// ends true, whatever it was before.
void Sorvel::RebuildSpectrum() {
    isEnabled = false;
    for (const Ref<Node>& child : node().children()) child->destroyNow();
    RestartMicrophone();
    // Rounded before the spectrum is sized and frequencyScaleFactor is computed, as both depend on
    // the count.
    numSamples = closestPowerOfTwo(numSamples);
    spectrum.clear();
    spectrum.resize(numSamples);
    bars.clear();
    barMaterials.clear();
    barGraphics.clear();
    oldYScales.clear();
    oldColorValues.clear();
    materialColourCanBeUsed = true;

    const float width = (barXSpacing + 1) * float(barAmount);
    float arc = 0, radius = 0;
    Vec3 centre;
    if (barCurveAngle > 0) {
        // The radius makes the arc as long as the straight row would be: 32 bars without spacing
        // over 180 degrees give 32 / 3.14, about 10.2. A partial arc is then moved back by its
        // radius so that its middle passes through the node.
        arc = barCurveAngle / 360 * 2 * pi;
        radius = width / arc;
        if (barCurveAngle != 360) centre = Vec3(0, 0, -radius);
    }
    bool warned = false;
    for (int i = 0; i < barAmount; ++i) {
        const Ref<Node> bar = prefab ? prefab->clone(Ref<Node>(&node())) : Node::create("Bar", Ref<Node>(&node()));
        bar->show();
        bar->setLocalScale(Vec3(barXScale, barMinYScale, 1));
        if (barCurveAngle > 0) {
            // The last bar stays one step short of the end, so a full circle has no doubled bar:
            // four bars stand at -180, -90, 0 and 90 degrees.
            const float angle = arc * float(i) / float(barAmount) - arc / 2;
            bar->setLocalPosition(Vec3(radius * std::sin(angle), 0, radius * std::cos(angle)) + centre);
            bar->setLocalEuler(Vec3(barXRotation, barCurveAngle * float(i) / float(barAmount) - barCurveAngle / 2, 0));
        } else {
            bar->setLocalPosition(Vec3((barXSpacing + 1) * float(i) - width / 2, 0, 0));
        }
        Shared<Material> material;
        Ref<Graphic> graphic;
        if (const Ref<Node> first = bar->childCount() > 0 ? bar->child(0) : Ref<Node>()) {
            if (const Ref<Renderer> renderer = first->get<Renderer>()) {
                material = renderer->material();
            } else if (const Ref<Image> image = first->get<Image>()) {
                // Each image gets its own copy, because update writes a different _Val for every
                // bar.
                material = image->material ? image->material->copy() : make<Material>();
                image->material = material;
                graphic = image;
            }
        }
        if (!material) {
            if (!std::exchange(warned, true)) {
                logWarning(
                    "The bar has neither a renderer nor an image on its first child, so dynamic colouring will not "
                    "work.");
            }
            // A single bar without a material turns colouring off for the whole row.
            materialColourCanBeUsed = false;
        } else {
            material->setColor("_Color1", colorMin);
            material->setColor("_Color2", colorMax);
        }
        bars.add(bar);
        barMaterials.add(material);
        barGraphics.add(graphic);
        oldYScales.add(barMinYScale);
        oldColorValues.add(0);
    }
    highestLogFreq = std::log2(float(barAmount) + 1);
    // Turns hertz into a position in the spectrum, with half the sample rate at numSamples. At a
    // rate of 48000 and 256 samples, 1000 Hz lands at about 10.7.
    frequencyScaleFactor = float(numSamples) / (float(Sound::rate) / 2);
    isEnabled = true;
}

void Sorvel::onDestroy() {
    // Ends the recording only if this component's last restart began one, and no more than once.
    if (std::exchange(capturing_, false)) Microphone::end();
}

void Sorvel::RestartMicrophone() {
    firstSample_.stop();
    Microphone::end();
    capturing_ = false;
    if (!isMicrophoneType(sourceType)) {
        // Outside the microphone types a source on this same node is removed, so a sound to be
        // followed must play from another node.
        if (const Ref<AudioSource> own = node().get<AudioSource>()) {
            own->destroyComponentNow();
            if (audioSource == own) audioSource = {};
        }
        return;
    }
    audioSource = node().get<AudioSource>();
    if (!audioSource) audioSource = node().add<AudioSource>();
    const List<String> devices = Microphone::devices();
    if (devices.empty())
        logError("Error from Sorvel: Microphone or Stereo Mix is being used, but no Microphones are found!");
    microphoneName = "";
    if (sourceType == SourceType::StereoMix) {
        for (const String& device : devices) {
            if (device.starts_with("Stereo Mix")) microphoneName = device;
        }
        if (microphoneName.empty())
            logError("Error from Sorvel: Stereo Mix not found. Reverting to default microphone.");
    }
    audioSource->loop = true;
    audioSource->group = muteGroup;
    audioSource->mute = true;
    // Rounding up means that a length a hair over a whole second costs one more: 10.000002 records
    // 11 seconds, 4.9999976 records 5.
    audioSource->setClip(Microphone::start(int(std::ceil(flRecordSecond)), microphoneName));
    capturing_ = Microphone::isRecording();
    lastMicRestartTime = float(Time::unscaledNow());
    // The handle is kept so that the next restart can stop a wait still running for the old
    // capture.
    firstSample_ = run(waitForFirstSample());
}

// A microphone that never delivers (no permission, no device) must not hold the lesson: the wait gives up.
Routine Sorvel::waitForFirstSample() {
    const double started = Time::unscaledNow();
    while (Microphone::position() < 1) {
        if (Time::unscaledNow() - started > micFirstSampleWait) {
            logWarning("Sorvel: the microphone gave no sound in {0} seconds", micFirstSampleWait);
            co_return;
        }
        co_await nextFrame();
    }
    audioSource->play();
    // The restart interval counts from the first sample, not from the request.
    lastMicRestartTime = float(Time::unscaledNow());
}

void Sorvel::fillSpectrum() {
    if (sourceType == SourceType::Custom) return;
    List<float> heard;
    if (sourceType == SourceType::AudioListener) {
        heard = AudioListener::spectrum(numSamples, windowUsed);
    } else if (isMicrophoneType(sourceType)) {
        // The live capture plays unheard, so its spectrum is taken from what the microphone heard.
        heard = List<float>(spectrumOf(Microphone::recent(numSamples * 2).storage(), windowUsed));
    } else if (audioSource) {
        heard = audioSource->spectrum(numSamples, windowUsed);
    }
    // Only a complete set replaces the spectrum; with no source or a different count the bars keep
    // working from the last one.
    if (heard.size() == numSamples) spectrum = std::move(heard);
}

float Sorvel::barValue(int bar) const {
    const int count = barAmount;
    float t = float(bar) / float(count);
    // Gives the low frequencies more bars. Of 32 bars, bar 0 gets 0, bar 16 about 0.19 instead of
    // 0.5, and bar 31 about 0.8.
    if (useLogarithmicFrequency) t = (highestLogFreq - std::log2(float(count - bar + 1))) / highestLogFreq;
    const float f = lerp(frequencyLimitLow, frequencyLimitHigh, t) * frequencyScaleFactor;
    const int length = spectrum.size();
    if (length < 2) return 0;
    // Stops at length - 2 because the next line also reads entry k + 1.
    const int k = std::clamp(int(std::floor(f)), 0, length - 2);
    float v = smoothStep(spectrum[k], spectrum[k + 1], f - float(k));
    if (multiplyByFrequency) v *= f + 1;
    return std::sqrt(std::max(v, 0.0f));
}

void Sorvel::update() {
    if (isEnabled) {
        fillSpectrum();
        for (int i = 0; i < bars.size(); ++i) {
            const float v = barValue(i);
            const float h = v * barYScale;
            const float old = oldYScales[i];
            // A fixed share of the distance is covered per frame, with separate shares for rising
            // and sinking: from 0.1 towards 10.1 at 0.3 the bar reaches 3.1.
            const float height = lerp(old, std::max(h, barMinYScale), h <= old ? decayDamp : attackDamp);
            bars[i]->setLocalScale(Vec3(barXScale, height, 1));
            oldYScales[i] = height;
            if (!useColorGradient || !materialColourCanBeUsed) continue;
            float c = colorValueCurve.evaluate(v);
            const float factor = c > oldColorValues[i] ? colorAttackDamp : colorDecayDamp;
            if (factor != 1) c = lerp(oldColorValues[i], c, factor);
            if (barMaterials[i]) barMaterials[i]->setFloat("_Val", c);
            if (barGraphics[i]) barGraphics[i]->color = lerp(colorMin, colorMax, c);
            oldColorValues[i] = c;
        }
    } else {
        for (int i = 0; i < bars.size(); ++i) {
            const Vec3 scale = bars[i]->localScale();
            bars[i]->setLocalScale(lerp(scale, Vec3(1, barMinYScale, 1), decayDamp));
            // Keeping the height up to date lets the bars go on from where they stand when they
            // are enabled again.
            oldYScales[i] = bars[i]->localScale().y;
        }
    }
    if (Time::unscaledNow() - lastMicRestartTime > micRestartWait) RestartMicrophone();
}

}  // namespace vq::app::e141002061
