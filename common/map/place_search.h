#pragma once

#include "common/map/map_view.h"

namespace vq::app {

/// A place that the place search found.
struct FoundPlace {
    String name;
    GeoPoint position;
};

/// The text search of places near a position, on the host and with the key of the settings "place_search_host" and
/// "place_search_key". Its answer comes from outside: `readPlaces` trusts none of it.
struct PlaceSearch {
    /// The longest answer that is read at all.
    static constexpr size_t maxAnswer = 512 * 1024;

    /// Nothing when no host is set.
    static std::optional<HttpRequest> request(const String& word, GeoPoint near);
    /// The places of an answer, without those whose name or position is missing or out of range; nothing when the
    /// answer is too long, is no JSON or has no list of results.
    static std::optional<List<FoundPlace>> readPlaces(StringView answer);
};

/// `text` with everything but letters, digits and "-._~" written as %XX of its UTF-8 bytes.
String percentEncoded(StringView text);

}  // namespace vq::app
