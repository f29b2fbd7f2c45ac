/*
 * Collects mistakes as lines of text, dropping exact repeats, and finds the known name closest to
 * a misspelt one for the messages.
 */
#include "tools/pack/problems.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace vq::pack {
namespace {

// Counts the insertions, deletions and replacements that turn one name into the other, ignoring
// case. One row is enough, as `diagonal` saves the value that the previous step overwrote.
size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j - 1]));
            const size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = best;
        }
    }
    return row.back();
}

}  // namespace

std::string Place::text() const { return (file ? file->path : "?") + ":" + std::to_string(line); }

void Problems::report(Place place, const std::string& message) {
    std::string line = place.text() + ": " + message;
    if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
}

std::string Problems::text() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

std::string suggestion(const std::string& name, const std::vector<std::string>& known) {
    const std::string* best = nullptr;
    // The comparison below is strict, so names of up to four letters may differ by one edit and
    // longer ones by two: `colour` finds `color` at distance 1. On a tie the first candidate
    // stays.
    size_t bestDistance = name.size() > 4 ? 3 : 2;
    for (const std::string& candidate : known) {
        const size_t distance = editDistance(name, candidate);
        if (distance < bestDistance && candidate != name) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best ? " (did you mean " + inQuotes(*best) + "?)" : "";
}

std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

}  // namespace vq::pack
