/*
 * Computes the expressions in a text and puts their values in place. The function substitute
 * copies the text up to a dollar sign, valueAt finds where that piece ends, and an Evaluator
 * computes what stands in parentheses while it parses, without building a tree. Because of this,
 * both branches of a choice are computed. Faults of syntax and unknown names throw at once, while
 * faults of values travel in a Result until it is known whether they matter. Names are looked up
 * through a chain of Variables from the innermost level outwards.
 */
#include "tools/pack/expression.h"

#include "common/text/korean_particles.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <numbers>

namespace vq::pack {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Only ASCII letters count, so a Korean particle written right behind `$row.name` ends the name.
bool startsName(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool continuesName(char c) { return startsName(c) || isDigit(c); }

// Moves `at` behind the name and returns an empty string if none is there. The first character may
// be a digit, which run relies on to read the width in `n:02`.
std::string nameAt(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && continuesName(text[at])) ++at;
    return std::string(text.substr(start, at - start));
}

/// A row that lacks a column has nothing there.
Yaml memberOf(const Yaml& row, const std::string& name, Place place) {
    if (const Yaml* member = row.find(name)) return *member;
    Yaml nothing;
    nothing.place = place;
    return nothing;
}

// Angles are given in degrees. The cosine of 90 comes out as a tiny remainder, which
// Evaluator::number turns into 0.
constexpr double radiansPerDegree = std::numbers::pi / 180;

// Functions of one number; Evaluator::call handles `len` and `josa` itself.
const std::map<std::string, double (*)(double)> numberFunctions = {
    {"sin", [](double x) { return std::sin(x * radiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * radiansPerDegree); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"abs", [](double x) { return std::abs(x); }},
};

/// Recursive descent, loosest binding first. A branch that is not taken may hold a bad index or a missing number, so
/// such failures travel as values and count only if they reach the result.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, Place place)
        : text_(text), variables_(variables), place_(place) {}

    Yaml run() {
        Result result = choice();
        // `n:02` with n = 3 gives the text "03". The number is cut to a whole one, the padding is
        // always zeros, and the remainder keeps the width below 20.
        if (result.failure.empty() && accept(":")) {
            const std::string width = nameAt(text_, at_);
            const auto whole = static_cast<long long>(result.value.asNumber());
            result.value = Yaml::scalar(fmt::format("{:0{}}", whole, std::atoi(width.c_str()) % 20), place_);
        }
        // A failure that got this far was part of the chosen result, so it becomes a Mistake now,
        // before leftover text is looked at.
        if (!result.failure.empty()) fail(result.failure);
        skipBlanks();
        if (at_ < text_.size()) fail("unexpected " + inQuotes(std::string(text_.substr(at_))));
        return std::move(result.value);
    }

private:
    // The value counts only while the failure is empty.
    struct Result {
        Yaml value;
        std::string failure = {};
    };

    // Both sides are parsed whatever the condition says, because `at_` has to pass them. In
    // `rows[n][0] if n < len(rows) else 'none'` with n = 3 and two rows, the first side holds a
    // failure, the condition is false, and the failure is dropped with that side. A failed
    // condition outweighs both sides.
    Result choice() {
        Result first = either();
        if (!accept("if")) return first;
        Result condition = either();
        expect("else");
        Result second = choice();
        if (!condition.failure.empty()) return condition;
        return isTrue(condition.value) ? first : second;
    }

    // Yields one of the operands, not a truth value: `none or n` gives 3 for n = 3. A failure on
    // the right is forgotten if the left is true, but a failure on the left stays.
    Result either() {
        Result left = both();
        while (accept("or")) {
            Result right = both();
            if (left.failure.empty() && !isTrue(left.value)) left = std::move(right);
        }
        return left;
    }

    Result both() {
        Result left = negation();
        while (accept("and")) {
            Result right = negation();
            if (left.failure.empty() && isTrue(left.value)) left = std::move(right);
        }
        return left;
    }

    // Binds more loosely than a comparison, so `not m == 4` negates the whole comparison.
    Result negation() {
        if (!accept("not")) return comparison();
        const Result operand = negation();
        return operand.failure.empty() ? truth(!isTrue(operand.value)) : operand;
    }

    // The longer operators must come first, since accept takes a prefix: with "<" ahead of "<=",
    // the "=" would be left over.
    Result comparison() { return chain({"==", "!=", "<=", ">=", "<", ">"}, &Evaluator::sum); }
    Result sum() { return chain({"+", "-"}, &Evaluator::product); }
    Result product() { return chain({"*", "/", "%"}, &Evaluator::signedTerm); }
    // The sign binds tighter than the product, so `-n % 2` is (-n) % 2.
    Result signedTerm() { return accept("-") ? apply("-", number(0), signedTerm()) : selection(); }

    Result chain(std::initializer_list<std::string_view> operators, Result (Evaluator::*operand)()) {
        Result left = (this->*operand)();
        for (auto next = operators.begin(); next != operators.end();) {
            if (accept(*next)) {
                left = apply(*next, left, (this->*operand)());
                // Starting over lets the operators of one level mix from left to right: 7 - 2 + 1
                // becomes 5 and then 6.
                next = operators.begin();
            } else {
                ++next;
            }
        }
        return left;
    }

    Result apply(std::string_view operation, const Result& left, const Result& right) const {
        // The leftmost failure is the one reported.
        if (!left.failure.empty()) return left;
        if (!right.failure.empty()) return right;
        const std::optional<double> a = left.value.number();
        const std::optional<double> b = right.value.number();
        if (operation == "==" || operation == "!=") {
            // Two numbers are compared by value, anything else as Yaml. The outer comparison flips
            // the answer for "!=".
            return truth((a && b ? *a == *b : left.value == right.value) == (operation == "=="));
        }
        if (!a || !b) {
            // Joins texts if at least one side is no number; two texts that both read as numbers
            // are added instead.
            if (operation == "+" && left.value.isScalar() && right.value.isScalar()) {
                return {Yaml::scalar(left.value.text + right.value.text, place_)};
            }
            return {{}, inQuotes(std::string(operation)) + " needs two numbers"};
        }
        if (operation == "<") return truth(*a < *b);
        if (operation == "<=") return truth(*a <= *b);
        if (operation == ">") return truth(*a > *b);
        if (operation == ">=") return truth(*a >= *b);
        if (operation == "+") return number(*a + *b);
        if (operation == "-") return number(*a - *b);
        if (operation == "*") return number(*a * *b);
        if (*b == 0) return {{}, "division by zero"};
        // The remainder takes the sign of the divisor: -3 % 2 is -3 - 2 * floor(-1.5) = 1.
        return number(operation == "/" ? *a / *b : *a - *b * std::floor(*a / *b));
    }

    Result selection() {
        Result result = primary();
        while (true) {
            if (accept(".")) {
                // Replaces only the value, so an earlier failure survives the selection.
                result.value = memberOf(result.value, nameAt(text_, at_), place_);
            } else if (accept("[")) {
                // The index is parsed even after a failure, to get past the bracket.
                const Result index = choice();
                expect("]");
                if (result.failure.empty()) result = index.failure.empty() ? entryOf(result.value, index.value) : index;
            } else {
                return result;
            }
        }
    }

    // A map is indexed by the text of the index, and a missing key gives an empty value. A list
    // counts from 0 and drops a fraction; an index that is no number becomes -1 and thereby a
    // failure.
    Result entryOf(const Yaml& table, const Yaml& index) const {
        if (table.isMap()) return {memberOf(table, index.text, place_)};
        const double position = index.number().value_or(-1);
        if (position < 0 || position >= double(table.items.size())) return {{}, "no entry " + inQuotes(index.text)};
        return {table.items[size_t(position)]};
    }

    Result primary() {
        // The dollar sign is optional in here: `$n` and `n` mean the same.
        accept("$");
        if (accept("(")) {
            Result inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            const size_t start = at_;
            // There are no escapes; the literal ends at the next quote. Without one, `at_` stops
            // at the end and expect reports it.
            at_ = std::min(text_.find('\'', start), text_.size());
            Yaml literal = Yaml::scalar(std::string(text_.substr(start, at_ - start)), place_);
            expect("'");
            return {std::move(literal)};
        }
        // This takes dots as well, so a range such as `2..n` has to be split before its ends are
        // evaluated.
        if (at_ < text_.size() && isDigit(text_[at_])) {
            const size_t start = at_;
            while (at_ < text_.size() && (isDigit(text_[at_]) || text_[at_] == '.')) ++at_;
            return number(Yaml::scalar(std::string(text_.substr(start, at_ - start)), place_).asNumber());
        }
        const std::string name = nameAt(text_, at_);
        if (name.empty()) fail("a value is missing");
        if (name == "true" || name == "false") return truth(name == "true");
        // An unknown name throws right here, even in a branch that is not chosen.
        return accept("(") ? call(name) : Result{variables_.get(name, place_)};
    }

    Result call(const std::string& name) {
        Result argument = choice();
        // Handled before the closing parenthesis is expected, since a second argument follows.
        if (name == "josa") return particle(std::move(argument));
        expect(")");
        const auto function = numberFunctions.find(name);
        if (name != "len" && function == numberFunctions.end()) fail("unknown function " + inQuotes(name));
        if (!argument.failure.empty()) return argument;
        // Counts the items of a list or the entries of a map, not the letters of a text.
        if (name == "len") return number(double(argument.value.items.size() + argument.value.entries.size()));
        if (!argument.value.number()) return {{}, name + " needs a number"};
        return number(function->second(*argument.value.number()));
    }

    /// `josa(word, '을')`: the word and the particle in the form that the word's end takes.
    Result particle(Result word) {
        expect(",");
        Result form = choice();
        expect(")");
        if (!word.failure.empty()) return word;
        if (!form.failure.empty()) return form;
        return {Yaml::scalar(app::withParticle(word.value.text, form.value.text), place_)};
    }

    Result number(double value) const {
        // Ten significant digits hide rounding noise: 0.1 * 3 gives "0.3". Intermediate results
        // pass through here too, so digits beyond the tenth are lost at every step.
        return {Yaml::scalar(fmt::format("{:.10g}", std::abs(value) < 1e-12 ? 0 : value), place_)};
    }

    Result truth(bool value) const { return {Yaml::scalar(value ? "true" : "false", place_)}; }

    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!text_.substr(at_).starts_with(token)) return false;
        const size_t end = at_ + token.size();
        // A word must end where the token ends, or `or` would match the start of `order`.
        if (startsName(token[0]) && end < text_.size() && continuesName(text_[end])) return false;
        at_ = end;
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(inQuotes(std::string(token)) + " is missing");
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw Mistake{place_, message + " in " + inQuotes(std::string(text_))};
    }

    // Only a view, so the text must outlive the Evaluator.
    std::string_view text_;
    const Variables& variables_;
    Place place_;
    size_t at_ = 0;
};

/// Reads the `(…)` or `name.member` that follows a dollar sign.
Yaml valueAt(const std::string& text, size_t& at, const Variables& variables, Place place) {
    if (text[at] == '(') {
        const size_t start = ++at;
        bool inLiteral = false;
        // Parentheses inside quotes do not count. The loop leaves `at` one behind the closing one:
        // for "$(n)" the start is 2, `at` ends at 4, and the length is 4 - 1 - 2 = 1.
        for (int depth = 1; depth > 0; ++at) {
            if (at == text.size()) throw Mistake{place, "\")\" is missing in " + inQuotes(text)};
            if (text[at] == '\'') inLiteral = !inLiteral;
            if (!inLiteral) depth += (text[at] == '(') - (text[at] == ')');
        }
        return evaluate(std::string_view(text).substr(start, at - 1 - start), variables, place);
    }
    Yaml value = variables.get(nameAt(text, at), place);
    // A dot is followed only from a map and before a letter, so `Btn$n.hide` keeps its ".hide" if
    // n is a number, and a full stop after a name stays text. Reading one past the dot is valid,
    // since a string ends in a null character.
    while (value.isMap() && text[at] == '.' && startsName(text[at + 1])) {
        value = memberOf(value, nameAt(text, ++at), place);
    }
    return value;
}

}  // namespace

// The innermost level wins, so a loop variable hides an outer one of the same name.
const Yaml* Variables::find(const std::string& name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

const Yaml& Variables::get(const std::string& name, Place place) const {
    if (const Yaml* value = find(name)) return *value;
    std::vector<std::string> known;
    // Gathers the names of all levels, so the suggestion may come from an outer one.
    for (const Variables* level = this; level; level = level->outer_) {
        for (const auto& entry : level->values_) known.push_back(entry.first);
    }
    throw Mistake{place, "unknown name $" + name + suggestion(name, known)};
}

Yaml evaluate(std::string_view expression, const Variables& variables, Place place) {
    return Evaluator(expression, variables, place).run();
}

Yaml substitute(const std::string& text, const Variables& variables, Place place) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at++;
        // A dollar sign that starts neither a name nor a parenthesis stays as written. Of `$$` one
        // is kept and the second is skipped, so `5$$n` becomes "5$n" without looking up n.
        if (text[start] != '$' || (text[at] != '(' && !startsName(text[at]))) {
            result += text[start];
            if (text[start] == '$' && text[at] == '$') ++at;
            continue;
        }
        Yaml value = valueAt(text, at, variables, place);
        // Returned as it is, so a list or a map can be passed on whole. Inserted values are not
        // searched for further dollar signs.
        if (start == 0 && at == text.size()) return value;
        if (value.isList() || value.isMap()) {
            throw Mistake{place, text.substr(start, at - start) + " is a list or a map and cannot be part of a text"};
        }
        result += value.text;
    }
    return Yaml::scalar(std::move(result), place);
}

bool isTrue(const Yaml& value) {
    // A text that is no number compares unequal to 0.0 and so is true, even "no"; "0", "false" and
    // the empty text are false.
    if (value.isScalar()) return !value.text.empty() && value.text != "false" && value.number() != 0.0;
    return !value.items.empty() || !value.entries.empty();
}

}  // namespace vq::pack
