/*
 * Turns a line of text into one call on the driver. `Console::run` splits the line into a name and
 * its words, finds the name in the table of commands, checks the number of words and calls the
 * command's function. Because of that check, the functions read the words they require without
 * looking whether they exist. Mistakes in a line are thrown as `std::invalid_argument`, and what
 * the driver throws passes through. The help is made from the same table.
 */
#include "tools/drive/console.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "tools/drive/monkey.h"

namespace vq {
namespace {

/// What follows a command's name.
using Words = List<String>;

// Refuses infinities and not-a-number as well, which a parser may accept but no wait or move can
// use.
float number(const String& word) {
    const std::optional<float> value = tryParseFloat(word);
    if (!value || !std::isfinite(*value)) throw std::invalid_argument(word + " is no number");
    return *value;
}

// The name and its pairs make an odd number of words: "Fish 10 0 10 5" is five words and two
// moves, while "Fish 10 0 10" is refused. All numbers are read before the touch begins, so a bad
// one moves nothing.
void stroke(Console& console, const Words& words) {
    if (words.size() % 2 == 0) throw std::invalid_argument("each move needs DX and DY");
    std::vector<Vec2> moves;
    for (int index = 1; index < words.size(); index += 2) {
        moves.push_back(Vec2(number(words[index]), number(words[index + 1])));
    }
    console.driver.stroke(words[0], moves);
}

// The table allows one to four words, and two of them, a name and an X alone, can only be refused
// here. Without an angle it is 0.
void marker(Console& console, const Words& words) {
    if (words.size() == 1) return console.driver.marker(words[0]);
    if (words.size() == 2) throw std::invalid_argument("a place needs X and Y");
    console.driver.marker(words[0], number(words[1]), number(words[2]), words.size() > 3 ? number(words[3]) : 0);
}

void monkey(Console& console, const Words& words) {
    const int seed = parseInt(words[0]);
    // What comes back is the time left over, which is 0 when the monkey has played to its end.
    const float left = console.driver.monkey(unsigned(seed), number(words[1]));
    // With the same seed it would only play the same again.
    if (left > 0) console.unfinished = formatText("monkey {0} {1:F2}", (seed % 1000000) * 31 + 7, left);
}

void turn(Console& console, const Words& words) {
    console.driver.turn(number(words[0]), number(words[1]), words.size() > 2 ? number(words[2]) : 0);
}

/// With "dwell", the eyes then rest on it as long as a gaze's ring takes to fill.
void gaze(Console& console, const Words& words) {
    // Checked before the eyes move, so a misspelt word leaves the gaze where it was.
    if (words.size() > 1 && words[1] != "dwell") throw std::invalid_argument(words[1] + " is not dwell");
    console.driver.gaze(words[0]);
    if (words.size() > 1) console.driver.wait(Monkey::dwellSeconds);
}

void until(Console& console, const Words& words) {
    console.driver.until(words[0], words.size() > 1 ? number(words[1]) : Driver::patience);
}

// `fewest` and `most` are both inclusive. `run` is a plain function pointer, so the lambdas in the
// table can capture nothing and reach the driver through the console they are given.
struct Command {
    const char* name;
    const char* arguments;
    int fewest;
    int most;
    void (*run)(Console&, const Words&);
};

// Stands for no limit in the commands that take any number of words.
constexpr int many = 10000;

// An entry here is all that a new command needs to be found and listed in the help. `type` joins
// its words with single spaces, so text with wider gaps must be quoted to keep them.
constexpr Command commands[] = {
    {"wait", "SECONDS", 1, 1, [](Console& c, const Words& w) { c.driver.wait(number(w[0])); }},
    {"until", "NAME [SECONDS]", 1, 2, until},
    {"usable", "NAME [SECONDS]", 1, 2,
     [](Console& c, const Words& w) { c.driver.untilUsable(w[0], w.size() > 1 ? number(w[1]) : Driver::patience); }},
    {"tap", "NAME", 1, 1, [](Console& c, const Words& w) { c.driver.tap(w[0]); }},
    {"hold", "NAME SECONDS", 2, 2, [](Console& c, const Words& w) { c.driver.hold(w[0], number(w[1])); }},
    {"drag", "NAME NAME", 2, 2, [](Console& c, const Words& w) { c.driver.drag(w[0], w[1]); }},
    {"stroke", "NAME DX DY …", 3, many, stroke},
    {"pinch", "FACTOR", 1, 1, [](Console& c, const Words& w) { c.driver.pinch(number(w[0])); }},
    {"twist", "DEGREES", 1, 1, [](Console& c, const Words& w) { c.driver.twist(number(w[0])); }},
    {"pan", "DX DY", 2, 2, [](Console& c, const Words& w) { c.driver.pan(Vec2(number(w[0]), number(w[1]))); }},
    {"type", "TEXT", 1, many, [](Console& c, const Words& w) { c.driver.type(join(w, " ")); }},
    {"key", "NAME", 1, 1, [](Console& c, const Words& w) { c.driver.key(w[0]); }},
    {"gaze", "NAME [dwell]", 1, 2, gaze},
    {"rest", "", 0, 0, [](Console& c, const Words&) { c.driver.rest(); }},
    {"still", "SECONDS", 1, 1, [](Console& c, const Words& w) { c.driver.holdStill(number(w[0])); }},
    {"turn", "YAW PITCH [ROLL]", 2, 3, turn},
    {"shake", "", 0, 0, [](Console& c, const Words&) { c.driver.shake(); }},
    {"marker", "NAME [X Y ANGLE]", 1, 4, marker},
    {"tree", "", 0, 0, [](Console& c, const Words&) { c.output << c.driver.tree() << std::flush; }},
    {"shot", "FILE", 1, 1, [](Console& c, const Words& w) { c.driver.shot(w[0]); }},
    {"monkey", "SEED SECONDS", 2, 2, monkey},
};

// Trimming drops the space that would end the line of a command without arguments, such as `rest`.
String usageOf(const Command& command) { return trim(String(command.name) + ' ' + command.arguments); }

}  // namespace

void Console::run(const String& line) {
    std::istringstream stream(line);
    String name;
    if (!(stream >> name) || name.starts_with('#')) return;
    Words words;
    // Skips blanks before testing for the end, so that blanks at the end of a line add no empty
    // word. `tap "Start button"` gives the single word Start button, without its quotes.
    for (String word; stream >> std::ws, !stream.eof(); words.add(word)) {
        if (!(stream >> std::quoted(word))) throw std::invalid_argument("a quote is not closed");
    }
    for (const Command& command : commands) {
        if (name != command.name) continue;
        if (words.size() < command.fewest || words.size() > command.most) {
            throw std::invalid_argument("usage: " + usageOf(command));
        }
        return command.run(*this, words);
    }
    throw std::invalid_argument("there is no such command; these exist:\n" + help());
}

String Console::help() {
    String lines;
    for (const Command& command : commands) lines += "  " + usageOf(command) + '\n';
    return lines;
}

}  // namespace vq
