#pragma once

#include <map>
#include <string>

#include "tools/pack/yaml.h"

namespace vq::pack {

/// What `$name` stands for at one point of the text.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, Yaml value) { values_[name] = std::move(value); }
    const Yaml* find(const std::string& name) const;
    /// Throws a Mistake if there is none.
    const Yaml& get(const std::string& name, Place place) const;

private:
    const Variables* outer_;
    std::map<std::string, Yaml> values_;
};

/// Computes what stands inside `$(…)` or after `if` and `in`. Throws a Mistake.
Yaml evaluate(std::string_view expression, const Variables& variables, Place place);

/// Replaces every `$name` and `$(…)` of a text. One that is the whole text may yield any kind of value.
Yaml substitute(const std::string& text, const Variables& variables, Place place);

bool isTrue(const Yaml& value);

}  // namespace vq::pack
