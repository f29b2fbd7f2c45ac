/*
 * Turns a parsed text with directives into plain lists, maps and scalars. The function expand
 * makes an empty result of the source's kind and hands it to an Expansion, which walks the
 * entries, expands nested values through expand again and carries out directives on the spot. The
 * body of a loop or branch gets an Expansion of its own that writes into the same result but holds
 * its own level of variables. Entries run inside an attempt, so a Mistake costs the entry it arose
 * in and its neighbours remain.
 */
#include "tools/pack/expansion.h"

namespace vq::pack {
namespace {

// Limits number ranges such as `1..n`; lists and maps are repeated over at any length.
constexpr int mostRounds = 10'000;

// `for` and `if` count only with a blank behind them, so keys such as `format` or a bare `if` stay
// ordinary keys.
bool isDirective(const std::string& key) {
    return key == "let" || key == "else" || key.starts_with("for ") || key.starts_with("if ");
}

/// Fills one list or map.
class Expansion {
public:
    // The new level points at the outer one, so a `let` in here is gone when this Expansion ends,
    // and the outer variables must outlive it.
    Expansion(Yaml& result, const Variables& outer, Problems& problems)
        : result_(result), variables_(&outer), problems_(problems) {}

    // The kind of the result decides how the body is read. In a list, a body that is itself a list
    // is spliced in item by item, while a map or a scalar becomes one item.
    void add(const Yaml& body) {
        if (result_.isMap()) {
            for (const Yaml::Entry& entry : body.asMap()) problems_.attempt([&] { addEntry(entry); });
        } else if (body.isList()) {
            for (const Yaml& item : body.items) problems_.attempt([&] { addItem(item); });
        } else if (!body.isNull()) {
            addItem(body);
        }
    }

private:
    void addItem(const Yaml& item) {
        // An item such as `{if a: …}` is carried out and leaves no item of its own. An empty map
        // has to be excluded here, since holdsOnlyDirectives is true for it and it would vanish.
        // An item that mixes directives with plain keys is expanded as a map.
        if (item.isMap() && !item.entries.empty() && isDirective(item.entries[0].key) && holdsOnlyDirectives(item)) {
            for (const Yaml::Entry& entry : item.entries) carryOut(entry);
        } else {
            result_.items.push_back(expanded(item));
        }
    }

    static bool holdsOnlyDirectives(const Yaml& item) {
        for (const Yaml::Entry& entry : item.entries) {
            if (!isDirective(entry.key)) return false;
        }
        return true;
    }

    void addEntry(const Yaml::Entry& entry) {
        if (isDirective(entry.key)) return carryOut(entry);
        // The key is substituted before the duplicate check, so two rounds of a loop that yield
        // the same key clash here, and the first one stays.
        const std::string key = substitute(entry.key, variables_, entry.place).asText();
        if (result_.find(key)) {
            const Yaml* first = result_.find(key);
            throw Mistake{entry.place, inQuotes(key) + " is given twice; first at " + first->place.text()};
        }
        result_.entries.push_back({key, entry.place, key == "templates" ? entry.value : expanded(entry.value)});
    }

    Yaml expanded(const Yaml& value) {
        // A scalar that needs substitution goes to substitute directly, not through expand, so its
        // Mistake reaches the attempt around the entry and the whole entry is dropped.
        if (value.isScalar() && value.text.find('$') == std::string::npos) return value;
        return value.isScalar() ? substitute(value.text, variables_, value.place)
                                : expand(value, variables_, problems_);
    }

    void carryOut(const Yaml::Entry& directive) {
        const std::string& key = directive.key;
        if (key == "let") {
            define(directive.value, variables_, problems_);
        } else if (key.starts_with("for ")) {
            repeat(directive);
        } else if (key == "else") {
            if (!lastCondition_) throw Mistake{directive.place, "else without if"};
            // Resetting the condition afterwards makes a second `else` a mistake. Plain entries
            // between an `if` and its `else` do not part them.
            if (!*lastCondition_) addBody(directive.value, variables_);
            lastCondition_.reset();
        } else {
            lastCondition_ = true;  // a faulty condition takes neither branch
            lastCondition_ = isTrue(evaluate(key.substr(3), variables_, directive.place));
            if (*lastCondition_) addBody(directive.value, variables_);
        }
    }

    void addBody(const Yaml& body, const Variables& variables) {
        // The merged entries are not expanded again and go in through set, without the check for
        // keys given twice.
        if (result_.isMap() && body.isScalar()) {  // `if extra: $extra` merges a map that was passed in
            Yaml passed = substitute(body.text, variables, body.place);
            for (const Yaml::Entry& entry : passed.asMap()) result_.set(entry.key, entry.value);
        } else {
            Expansion(result_, variables, problems_).add(body);
        }
    }

    void repeat(const Yaml::Entry& loop) {
        // For "for i in 2..n" the blank before "in" is at 5, so the names are cut from "for i" as
        // "i" and the values from position 9 as "2..n".
        const size_t in = loop.key.find(" in ");
        const std::vector<std::string> names = piecesOf(loop.key.substr(0, in).substr(4), ',');
        const bool inPlace = in == std::string::npos;
        if (inPlace && (!loop.value.find("in") || !loop.value.find("do"))) {
            throw Mistake{loop.place, "expected \"for NAME in VALUES\", or the keys \"in\" and \"do\" below it"};
        }
        const Yaml table = inPlace ? expanded(*loop.value.find("in")) : tableOf(loop.key.substr(in + 4), loop.place);
        int index = 0;
        for (const Yaml& row : rowsOf(table, names.size())) {
            // A fresh level for each round keeps a `let` of one round out of the next. `index`
            // counts from 0 and `number` from 1; bind comes after both, so a column with one of
            // these names wins.
            Variables round(&variables_);
            round.set("index", Yaml::scalar(std::to_string(index), loop.place));
            round.set("number", Yaml::scalar(std::to_string(++index), loop.place));
            bind(names, row, round);
            addBody(inPlace ? *loop.value.find("do") : loop.value, round);
        }
    }

    Yaml tableOf(const std::string& text, Place place) {
        // Values come as an inline list, as a range or as an expression, tried in this order.
        if (text.starts_with('[')) return expanded(Yaml::parse(text, place.file, place.line));
        const size_t dots = text.find("..");
        if (dots == std::string::npos) return evaluate(text, variables_, place);
        const double first = evaluate(text.substr(0, dots), variables_, place).asNumber();
        const double last = evaluate(text.substr(dots + 2), variables_, place).asNumber();
        // Both ends belong to the range: 1..10000 passes with a difference of 9999, 0..10000 does
        // not. The limit on the first number also keeps the cast to long within range. If the last
        // is below the first, the list is empty.
        if (last - first >= mostRounds || std::abs(first) > 1e9) throw Mistake{place, "this range is too large"};
        Yaml range = Yaml::list(place);
        for (auto i = static_cast<long>(first); double(i) <= last; ++i) {
            range.items.push_back(Yaml::scalar(std::to_string(i), place));
        }
        return range;
    }

    static std::vector<Yaml> rowsOf(const Yaml& table, size_t nameCount) {
        if (table.isScalar()) table.reject("a list or a map to repeat over");
        std::vector<Yaml> rows = table.items;
        // With one name a map yields its keys; otherwise each entry becomes a row of key and
        // value.
        for (const Yaml::Entry& entry : table.entries) {
            Yaml row = Yaml::list(entry.place);
            row.items = {Yaml::scalar(entry.key, entry.place), entry.value};
            rows.push_back(nameCount == 1 ? row.items[0] : row);
        }
        return rows;
    }

    /// Columns that a row lacks at its end are empty.
    static void bind(const std::vector<std::string>& names, const Yaml& row, Variables& round) {
        if (names.size() == 1) return round.set(names[0], row);
        if (row.isScalar() || row.items.size() > names.size()) {
            throw Mistake{row.place, "expected a row of " + std::to_string(names.size()) + " values"};
        }
        for (size_t column = 0; column < names.size(); ++column) {
            // A map row has no items, so its columns are looked up by name, whereas a list row is
            // read by position.
            Yaml cell = column < row.items.size() ? row.items[column] : Yaml(row).take(names[column]);
            round.set(names[column], std::move(cell));
        }
    }

    Yaml& result_;
    Variables variables_;
    Problems& problems_;
    // Empty while no `if` awaits its `else`. Bodies have their own, so an `if` inside one does not
    // disturb the pair outside.
    std::optional<bool> lastCondition_;
};

}  // namespace

Yaml expand(const Yaml& source, const Variables& variables, Problems& problems) {
    if (source.isNull()) return source;
    // A scalar starts out with an empty list as well; that list is what remains if the
    // substitution fails.
    Yaml result = source.isMap() ? Yaml::map(source.place) : Yaml::list(source.place);
    problems.attempt([&] {
        if (source.isScalar()) {
            result = substitute(source.text, variables, source.place);
        } else {
            Expansion(result, variables, problems).add(source);
        }
    });
    return result;
}

void define(const Yaml& definitions, Variables& variables, Problems& problems) {
    for (const Yaml::Entry& entry : definitions.asMap()) {
        // Sets the name even after a reported mistake, so later uses of it do not add an "unknown
        // name". A name from an outer level is hidden, not changed.
        variables.set(entry.key, expand(entry.value, variables, problems));
    }
}

}  // namespace vq::pack
