/*
 * Builds the request for a text search of places and turns the answer into a list. A missing host,
 * or an answer that is wrong as a whole, gives an empty optional, while a single bad entry is only
 * left out.
 */
#include "common/map/place_search.h"

#include <cmath>

namespace vq::app {

namespace {

const Setting placeSearchHost("place_search_host", "",
                              "Scheme and host of the place text search; empty: no places are searched");
const Setting placeSearchKey("place_search_key", "", "The key that the place text search asks for");

constexpr StringView searchPath = "/maps/api/place/textsearch/json";

// The limit itself passes: 90 is a latitude, 91 is not. The type test comes first, so `asDouble`
// is asked of numbers only.
bool finiteIn(const Value& number, double limit) {
    return number.isNumber() && std::isfinite(number.asDouble()) && std::abs(number.asDouble()) <= limit;
}

}  // namespace

String percentEncoded(StringView text) {
    constexpr char digits[] = "0123456789ABCDEF";
    String encoded;
    // The bytes must be unsigned: a negative char is no valid argument for `isalnum`, and shifting
    // it would give an index outside `digits`. A space, 0x20, becomes %20.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 15];
        }
    }
    return encoded;
}

std::optional<HttpRequest> PlaceSearch::request(const String& word, GeoPoint near) {
    const String& host = placeSearchHost.text();
    if (host.empty()) return std::nullopt;
    const String location = formatText("{0},{1}", near.latitude, near.longitude);
    return HttpRequest::get(host + String(searchPath) + "?query=" + percentEncoded(word) +
                            "&location=" + percentEncoded(location) + "&key=" + percentEncoded(placeSearchKey.text()));
}

std::optional<List<FoundPlace>> PlaceSearch::readPlaces(StringView answer) {
    // Tested before parsing, so an overlong answer costs no parse.
    if (answer.size() > maxAnswer) {
        logWarning("Place search: an answer of {0} bytes is too long", answer.size());
        return std::nullopt;
    }
    const std::optional<Value> tree = Json::tryParse(answer);
    // The status field is not read: {"status": "DENIED"} fails for want of a list.
    if (!tree || !tree->isMap() || !(*tree)["results"].isList()) {
        logWarning("Place search: the answer holds no list of results");
        return std::nullopt;
    }
    List<FoundPlace> places;
    for (const Value& result : (*tree)["results"]) {
        const Value& name = result["name"];
        const Value& at = result["geometry"]["location"];
        if (!name.isText() || name.asText().empty() || !finiteIn(at["lat"], 90) || !finiteIn(at["lng"], 180)) {
            continue;
        }
        // The map holds single precision.
        places.add({name.asText(), {double(at["lat"].asFloat()), double(at["lng"].asFloat())}});
    }
    return places;
}

}  // namespace vq::app
