#pragma once

#include <array>
#include <string>
#include <string_view>

/// Korean particles after a word that the text does not know beforehand, such as a name that a template fills in.
/// Header-only, so that the packer's templates use it too.
namespace vq::app {

namespace particles {

/// How a word ends when read aloud.
enum class Ending { Vowel, Rieul, Consonant, Unknown };

/// The last character of `text`, and where it starts; 0 for none.
inline char32_t lastCharacter(std::string_view text, size_t& start) {
    if (text.empty()) return 0;
    start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]) & 0x3F; };
    const auto lead = static_cast<unsigned char>(text[start]);
    const size_t length = text.size() - start;
    if (lead < 0x80) return lead;
    if (lead >= 0xF0 && length == 4)
        return (lead & 0x07) << 18 | byte(start + 1) << 12 | byte(start + 2) << 6 | byte(start + 3);
    if (lead >= 0xE0 && length == 3) return (lead & 0x0F) << 12 | byte(start + 1) << 6 | byte(start + 2);
    if (lead >= 0xC0 && length == 2) return (lead & 0x1F) << 6 | byte(start + 1);
    return 0xFFFD;
}

/// A word read as Korean: a syllable by its final consonant, a jamo as itself, a digit and a Latin letter by their
/// Korean names (일, 삼, 엘, 알 …). Closing punctuation is passed over, and so is a part in brackets at the end:
/// "웅진(공주)" ends as 웅진 does.
inline Ending endingOf(std::string_view word) {
    while (!word.empty()) {
        size_t start = 0;
        const char32_t last = lastCharacter(word, start);
        if (last == ' ' || last == '"' || last == '\'' || last == '.' || last == ']' || last == 0x201D ||
            last == 0x2019) {
            word = word.substr(0, start);
            continue;
        }
        if (last == ')') {
            const size_t open = word.rfind('(');
            word = word.substr(0, open == std::string_view::npos || open == 0 ? start : open);
            continue;
        }
        if (last >= 0xAC00 && last <= 0xD7A3) {
            const int final = int(last - 0xAC00) % 28;
            return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
        }
        if (last >= 0x3131 && last <= 0x314E) return last == 0x3139 ? Ending::Rieul : Ending::Consonant;
        if (last >= 0x314F && last <= 0x3163) return Ending::Vowel;
        if (last >= '0' && last <= '9') {
            constexpr std::array digits = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                           Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                           Ending::Rieul,     Ending::Vowel};
            return digits[last - '0'];
        }
        const char32_t letter = last >= 'a' && last <= 'z' ? last - 'a' + 'A' : last;
        if (letter >= 'A' && letter <= 'Z') {
            if (letter == 'L' || letter == 'R') return Ending::Rieul;
            return letter == 'M' || letter == 'N' ? Ending::Consonant : Ending::Vowel;
        }
        return Ending::Unknown;
    }
    return Ending::Unknown;
}

/// A particle's form after a consonant, after a vowel, and both together for a word whose end is unknown.
struct Forms {
    std::string_view afterConsonant, afterVowel, either;
};

constexpr std::array<Forms, 5> table = {{{"을", "를", "을(를)"},
                                         {"은", "는", "은(는)"},
                                         {"이", "가", "이(가)"},
                                         {"과", "와", "과(와)"},
                                         {"으로", "로", "(으)로"}}};

}  // namespace particles

/// `word` followed by `particle` in the form that the word's end takes: 을/를, 은/는, 이/가, 과/와, or 으로/로 (after
/// ㄹ too 로). Any form of the particle may be given. A word whose end cannot be read gets both forms, as in "을(를)";
/// a particle of no pair is added as it is.
inline std::string withParticle(std::string_view word, std::string_view particle) {
    std::string result(word);
    for (const particles::Forms& forms : particles::table) {
        if (particle != forms.afterConsonant && particle != forms.afterVowel && particle != forms.either) continue;
        const particles::Ending ending = particles::endingOf(word);
        const bool isRo = forms.afterVowel == "로";
        const bool consonant = ending == particles::Ending::Consonant || (!isRo && ending == particles::Ending::Rieul);
        result += ending == particles::Ending::Unknown ? forms.either
                  : consonant                          ? forms.afterConsonant
                                                       : forms.afterVowel;
        return result;
    }
    return result += particle;
}

}  // namespace vq::app
