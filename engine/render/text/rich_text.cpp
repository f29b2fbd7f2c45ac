/*
 * Turns UTF-8 text into characters that carry their style. A first pass collects the tags and
 * drops those without a partner; a second walks the bytes, skips the tags that are left, and gives
 * each decoded character the styles open at that point. Whatever isn't a paired tag stays in the
 * text as ordinary characters.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/render/text/text_layout.h"

namespace vq {
namespace {

enum TagKind { BoldTag, ItalicTag, SizeTag, ColorTag, TagKinds };

struct Tag {
    TagKind kind = BoldTag;
    size_t begin = 0, end = 0;
    bool closing = false;
    bool paired = false;
    float size = 0;
    Color color;
};

// In bytes, both brackets included. It also bounds the search for '>' that each '<' starts.
constexpr size_t longestTag = 32;
constexpr float largestTagSize = 2000;

StyledChar decodeAt(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    StyledChar result{.code = lead, .offset = static_cast<uint32_t>(at)};
    if (lead < 0x80) return result;

    // Each early return below keeps this code and a length of 1, so decoding resumes at the very
    // next byte.
    result.code = 0xFFFD;
    const uint32_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || at + length > text.size()) return result;
    // The mask keeps the lead's payload bits: for E2 82 AC, E2 & 0F is 2, and the two steps below
    // give 82, then 20AC.
    char32_t code = lead & (0x7F >> length);
    for (uint32_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return result;
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return result;
    result.code = code;
    result.length = length;
    return result;
}

std::optional<Tag> tagAt(std::string_view text, size_t at) {
    const size_t length = text.substr(at, longestTag).find('>');
    if (length == std::string_view::npos) return {};
    std::string body(text.substr(at + 1, length - 1));
    std::erase(body, '"');
    for (char& c : body) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    Tag tag{.begin = at, .end = at + length + 1, .closing = body.starts_with('/')};
    if (tag.closing) body.erase(0, 1);
    const size_t equals = body.find('=');
    const std::string argument = equals == std::string::npos ? "" : body.substr(equals + 1);
    // In the order of TagKind, since the position found becomes the kind.
    constexpr std::array<std::string_view, TagKinds> names{"b", "i", "size", "color"};
    const auto name = std::ranges::find(names, body.substr(0, equals));
    if (name == names.end()) return {};
    tag.kind = static_cast<TagKind>(name - names.begin());

    if (tag.closing || tag.kind == BoldTag || tag.kind == ItalicTag) {
        if (equals != std::string::npos) return {};
    } else if (tag.kind == SizeTag) {
        std::from_chars(argument.data(), argument.data() + argument.size(), tag.size);
        // Written as a negation so that NaN fails too, like an argument without a number, which
        // leaves 0.
        if (!(tag.size > 0)) return {};
        tag.size = std::min(tag.size, largestTagSize);
    } else if (const auto color = Color::parse(argument)) {
        tag.color = *color;
    } else {
        return {};
    }
    return tag;
}

std::vector<Tag> pairedTags(std::string_view text) {
    std::vector<Tag> tags;
    // One stack for each kind, so pairs of different kinds may cross.
    std::array<std::vector<size_t>, TagKinds> open;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        auto tag = tagAt(text, at);
        if (!tag) continue;
        auto& waiting = open[tag->kind];
        if (!tag->closing) {
            // An index, as growing `tags` would invalidate pointers; the tag itself is pushed
            // below.
            waiting.push_back(tags.size());
        } else if (!waiting.empty()) {
            tag->paired = tags[waiting.back()].paired = true;
            waiting.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

}  // namespace

std::vector<StyledChar> parseText(std::string_view text, bool rich) {
    const std::vector<Tag> tags = rich ? pairedTags(text) : std::vector<Tag>{};
    std::array<std::vector<const Tag*>, TagKinds> open;
    std::vector<StyledChar> result;
    result.reserve(text.size());
    auto next = tags.begin();
    for (size_t at = 0; at < text.size();) {
        // Not ==, because a size argument may contain a '<' that begins another tag, ending at the
        // same '>'.
        if (next != tags.end() && next->begin <= at) {
            if (next->closing) {
                // Never empty here: a closing tag is kept only with an earlier opening one of its
                // kind.
                open[next->kind].pop_back();
            } else {
                open[next->kind].push_back(&*next);
            }
            at = next->end;
            ++next;
            continue;
        }
        StyledChar character = decodeAt(text, at);
        character.bold = !open[BoldTag].empty();
        character.italic = !open[ItalicTag].empty();
        // The innermost open tag wins.
        if (!open[SizeTag].empty()) character.size = open[SizeTag].back()->size;
        if (!open[ColorTag].empty()) character.color = open[ColorTag].back()->color;
        at += character.length;
        result.push_back(character);
    }
    return result;
}

std::string withoutTags(std::string_view text) {
    std::string result;
    // Copies the source bytes rather than the codes, so invalid ones come through unchanged.
    for (const StyledChar& character : parseText(text, true)) result += text.substr(character.offset, character.length);
    return result;
}

}  // namespace vq
