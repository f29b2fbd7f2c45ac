/*
 * Copies node poses, keeps a text dictionary that can be saved to a file, and eases a number
 * towards a target. The dictionary holds plain strings and parses them when they are read, so a
 * bad number shows up in a getter and not in Load.
 */
#include "frameworks/phase_scene/collections.h"

namespace vq::app::phase_scene {

void Copy(Ref<Node> myTransform, Ref<Node> other) {
    // The parent comes first, since the local values below count from it.
    myTransform->attachTo(other->parent());
    myTransform->setLocalPosition(other->localPosition());
    myTransform->setLocalRotation(other->localRotation());
    myTransform->setLocalScale(other->localScale());
}

List<int> SimpleDictionary::GetIntArray(const String& key) const {
    const List<String> text = characters(Get(key));
    // "3,1,4" has 5 characters, so 5 / 2 + 1 = 3 places, filled from characters 0, 2 and 4. An
    // empty text still gives one element.
    List<int> digits = List<int>::filled(text.size() / 2 + 1);
    for (int at = 0; at < text.size(); at += 2) digits[at / 2] = tryParseInt(text[at]).value_or(0);
    return digits;
}

List<int> SimpleDictionary::GetIntArray(const String& name, const String& compare) const {
    // Only a separator of exactly one character splits; otherwise the whole text is a single part.
    const List<String> parts = characterCount(compare) == 1 ? split(Get(name), compare) : List<String>{Get(name)};
    List<int> numbers;
    for (const String& part : parts) {
        if (part.find_first_not_of("0123456789") != String::npos) fail("not a row of digits: " + part);
        numbers.add(part.empty() ? 0 : parseInt(part));
    }
    return numbers;
}

List<float> SimpleDictionary::GetFloatArray(const String& name, char separator) const {
    List<float> numbers;
    for (const String& part : split(Get(name), String(1, separator))) numbers.add(parseFloat(part));
    return numbers;
}

void SimpleDictionary::Save(const String& fileName) const {
    String text;
    for (const auto& [key, value] : pairs_) text += key + "=" + value + "\n";
    Files::writeText(Storage::path(fileName), text);
}

void SimpleDictionary::Load(const String& fileName) {
    pairs_.clear();
    const String text = replaceAll(Files::tryReadText(fileName).value_or(""), "\r\n", "\n");
    for (const String& line : split(text, "\n")) {
        // The first equals sign divides the line: "a=b=c" gives the key "a" and the value "b=c".
        // Lines without one, or with nothing before it, are skipped.
        const size_t equals = line.find('=');
        if (equals != 0 && equals != String::npos) Set(line.substr(0, equals), line.substr(equals + 1));
    }
}

void LerpHelper::SetTarget(float startValue, float target) {
    _time = 0;
    _prevValue = startValue;
    _target = target;
}

float LerpHelper::Lerp(float dt) {
    // The time stops at 1: from 10 to 20, two steps of 0.25 give 15, and feeding more than 1 in
    // all stays at 20.
    _time = clamp01(_time + dt);
    return Value = lerp(_prevValue, _target, _time);
}

}  // namespace vq::app::phase_scene
