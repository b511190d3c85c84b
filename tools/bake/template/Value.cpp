/*
 * Gives checked access to the variant behind a template value, and turns it into text, truth or a
 * comparison. The accessors go through `as`, which throws with a description of what is held
 * instead. describe falls back on toString, and writeTo calls describe for records and macros, so
 * describe must answer those two before it reaches toString, or the calls would go round without
 * end.
 */
#include "bake/template/Value.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "bake/core/Text.h"

namespace bake {

template <class Kind>
const Kind& Value::as(const char* expected) const {
    if (const auto* held = std::get_if<Kind>(&data_)) return *held;
    throw std::runtime_error(std::string("expected ") + expected + ", not " + describe());
}

std::string Value::describe() const {
    constexpr size_t kLongestQuote = 40;
    if (isText()) return "the text \"" + text().substr(0, kLongestQuote) + "\"";
    if (isList()) return "a list";
    if (isRecord()) return "a record";
    if (isMacro()) return "a macro";
    return std::holds_alternative<std::monostate>(data_) ? "none" : toString();
}

double Value::number() const {
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    return as<double>("a number");
}

int Value::integer() const {
    // Rounds down, so 2.9 gives 2 and -2.5 gives -3.
    const double whole = std::floor(number());
    // Written as a negation so that NaN, for which the comparison is false, is refused too.
    if (!(std::abs(whole) <= std::numeric_limits<int>::max())) throw std::runtime_error("the number is too large");
    return static_cast<int>(whole);
}

const std::string& Value::text() const {
    return as<std::string>("a text");
}

const List& Value::list() const {
    return *as<SharedList>("a list");
}

const Record& Value::record() const {
    return *as<SharedRecord>("a record");
}

const Macro& Value::macro() const {
    return as<Macro>("a macro");
}

bool Value::isTrue() const {
    if (isText()) return !text().empty();
    if (isList()) return !list().empty();
    if (isRecord()) return !record().empty();
    return isMacro() || (!std::holds_alternative<std::monostate>(data_) && number() != 0);
}

// None matches no branch and writes nothing. Nested lists come out flat: a list of 1 and a list of
// 2 and 3 gives "1 2 3".
void Value::writeTo(std::string& output) const {
    if (isText()) {
        output += text();
    } else if (const auto* amount = std::get_if<double>(&data_)) {
        output += formatNumber(*amount);
    } else if (const auto* flag = std::get_if<bool>(&data_)) {
        output += *flag ? "true" : "false";
    } else if (isList()) {
        for (const Value& item : list()) {
            // Compares addresses, so a later item that equals the first still gets its space.
            if (&item != &list().front()) output += ' ';
            item.writeTo(output);
        }
    } else if (isRecord() || isMacro()) {
        throw std::runtime_error("cannot write " + describe());
    }
}

std::string Value::toString() const {
    std::string output;
    writeTo(output);
    return output;
}

// The variant alone would compare shared lists and records by pointer, so their contents are
// compared first. Values of different kinds are unequal: 1 does not equal true, although number()
// gives 1 for both.
bool Value::operator==(const Value& other) const {
    if (isList() && other.isList()) return list() == other.list();
    if (isRecord() && other.isRecord()) return record() == other.record();
    return data_ == other.data_;
}

const Value* findField(const Record& record, const std::string& key) {
    // The first of two equal keys wins.
    for (const auto& [name, value] : record) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace bake
