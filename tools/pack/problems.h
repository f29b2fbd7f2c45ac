#pragma once

#include <string>
#include <vector>

namespace vq::pack {

struct Folder;

/// A file of scene text, and the folder in whose scope it was written.
struct SourceFile {
    std::string path;
    const Folder* folder = nullptr;
};

struct Place {
    const SourceFile* file = nullptr;
    int line = 0;  ///< from 1
    int column = 0;

    bool operator==(const Place&) const = default;
    /// "file:line"
    std::string text() const;
};

/// Thrown to give up on one value; whoever catches it reports it and goes on with the next.
struct Mistake {
    Place place;
    std::string message;
};

/// The mistakes found so far, each once, as "file:line: message".
class Problems {
public:
    void report(Place place, const std::string& message);

    /// Runs `step` and reports the Mistake that it may throw, with `context` appended. True if there was none.
    template <class Step>
    bool attempt(Step&& step, const std::string& context = {}) {
        try {
            step();
            return true;
        } catch (const Mistake& mistake) {
            report(mistake.place, mistake.message + context);
            return false;
        }
    }

    bool empty() const { return lines_.empty(); }
    /// One mistake a line.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};

/// ` (did you mean "x"?)` if one of `known` is a near miss of `name`, else nothing.
std::string suggestion(const std::string& name, const std::vector<std::string>& known);

/// The text in double quotes.
std::string inQuotes(const std::string& text);

}  // namespace vq::pack
