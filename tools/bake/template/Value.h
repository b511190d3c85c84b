#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bake {

struct Scope;
struct Statement;
class Value;

using List = std::vector<Value>;
using Record = std::vector<std::pair<std::string, Value>>;

/// A macro, with the variables of the file that defines it.
struct Macro {
    const Statement* definition;
    const Scope* home;

    bool operator==(const Macro&) const = default;
};

/// A value of the template language. Lists and records never change, so copies share them. Asking for the wrong
/// kind throws.
class Value {
public:
    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(double number) : data_(number) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(List items) : data_(std::make_shared<const List>(std::move(items))) {}
    Value(Record fields) : data_(std::make_shared<const Record>(std::move(fields))) {}
    Value(Macro macro) : data_(macro) {}

    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isList() const { return std::holds_alternative<SharedList>(data_); }
    bool isRecord() const { return std::holds_alternative<SharedRecord>(data_); }
    bool isMacro() const { return std::holds_alternative<Macro>(data_); }

    /// True and false count as 1 and 0.
    double number() const;
    int integer() const;
    const std::string& text() const;
    const List& list() const;
    const Record& record() const;
    const Macro& macro() const;

    /// False for none, false, zero and whatever is empty.
    bool isTrue() const;

    /// Appends the value as `{{ }}` writes it; the items of a list stand between spaces.
    void writeTo(std::string& output) const;
    std::string toString() const;

    bool operator==(const Value& other) const;

private:
    using SharedList = std::shared_ptr<const List>;
    using SharedRecord = std::shared_ptr<const Record>;

    template <class Kind>
    const Kind& as(const char* expected) const;
    std::string describe() const;

    std::variant<std::monostate, bool, double, std::string, SharedList, SharedRecord, Macro> data_;
};

/// The value under a key, or null.
const Value* findField(const Record& record, const std::string& key);

}  // namespace bake
