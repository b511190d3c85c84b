/*
 * Turns the text of one expression into a tree of Expression nodes, reading from a Scanner that
 * the caller goes on using afterwards. Control descends from `choice` through logic, comparison
 * and arithmetic to `primary`, and comes back to `choice` for whatever stands inside brackets or
 * between commas. Each level takes the operators that belong to it and hands the rest back to its
 * caller. Operators and builtin functions are bound here, while variables and macros stay names
 * that the interpreter looks up when the tree is evaluated.
 */
#include "bake/template/ExpressionParser.h"

#include "bake/template/Builtins.h"
#include "bake/template/Operators.h"

namespace bake {
namespace {

using Kind = Expression::Kind;

Expression constant(Value value) {
    return {.kind = Kind::Constant, .constant = std::move(value)};
}

template <class... Operands>
Expression combine(Kind kind, Operands... operands) {
    // Operands keep the order in which they are passed; the interpreter finds them by place alone.
    Expression combined{.kind = kind};
    (combined.operands.push_back(std::move(operands)), ...);
    return combined;
}

Expression binary(BinaryOperator apply, Expression left, Expression right) {
    Expression combined = combine(Kind::Binary, std::move(left), std::move(right));
    combined.apply = apply;
    return combined;
}

/// Recursive descent, with one method for each level of precedence, loosest first.
class ExpressionParser {
public:
    explicit ExpressionParser(Scanner& scanner) : scanner_(scanner) {}

    // `a if t else b` is stored as {t, a, b}, with the test first. The part after `else` is again
    // a choice, so `a if t else b if u else c` groups to the right.
    Expression choice() {
        Expression value = disjunction();
        if (!scanner_.accept("if")) return value;
        Expression test = disjunction();
        // A missing `else` still gets a constant, because the interpreter reads place 2 whenever
        // the test fails.
        Expression otherwise = scanner_.accept("else") ? choice() : constant("");
        return combine(Kind::Choice, std::move(test), std::move(value), std::move(otherwise));
    }

private:
    // Groups to the left: `a or b or c` becomes Or(Or(a, b), c).
    Expression disjunction() {
        Expression left = conjunction();
        while (scanner_.accept("or")) left = combine(Kind::Or, std::move(left), conjunction());
        return left;
    }

    Expression conjunction() {
        Expression left = negation();
        while (scanner_.accept("and")) left = combine(Kind::And, std::move(left), negation());
        return left;
    }

    // Binds more loosely than comparison, so `not a == b` negates the whole comparison. The
    // recursion admits `not not a`.
    Expression negation() { return scanner_.accept("not") ? combine(Kind::Not, negation()) : comparison(); }

    /// `a < b < c` holds when both comparisons do.
    Expression comparison() {
        Expression left = arithmetic(Precedence::Join);
        // After a complete operand, `not` can only begin `not in`, which becomes the negation of
        // `in`.
        if (scanner_.accept("not")) {
            scanner_.expect("in");
            return combine(Kind::Not, binary(isIn, std::move(left), arithmetic(Precedence::Join)));
        }
        const BinaryOperator compare = acceptOperator(Precedence::Comparison);
        if (!compare) return left;
        Expression middle = arithmetic(Precedence::Join);
        // The middle operand is copied, since both comparisons need it: `1 < x < 5` becomes And(1
        // < x, x < 5), and x is evaluated again when the first one holds.
        Expression first = binary(compare, std::move(left), middle);
        const BinaryOperator second = acceptOperator(Precedence::Comparison);
        if (!second) return first;
        return combine(Kind::And, std::move(first), binary(second, std::move(middle), arithmetic(Precedence::Join)));
    }

    Expression arithmetic(Precedence level) {
        if (level == Precedence::Power) return signedPower();
        // Relies on the enumerators of Precedence following one another without gaps, from loose
        // to tight, up to Power.
        const auto tighter = static_cast<Precedence>(static_cast<int>(level) + 1);
        Expression left = arithmetic(tighter);
        while (const BinaryOperator apply = acceptOperator(level)) {
            // Folding into `left` makes operators of one level group to the left: `7 - 2 - 1` is
            // (7 - 2) - 1 = 4.
            left = binary(apply, std::move(left), arithmetic(tighter));
        }
        return left;
    }

    Expression signedPower() {
        // The minus covers the whole power, so `-2 ** 2` is 0 - 4 = -4. As a subtraction from zero
        // it needs no node kind of its own.
        if (scanner_.accept("-")) return binary(subtract, constant(0), signedPower());
        if (scanner_.accept("+")) return signedPower();
        Expression base = indexed();
        const BinaryOperator raise = acceptOperator(Precedence::Power);
        // The exponent may carry a sign and groups to the right: `2 ** 3 ** 2` is 2 ** 9 = 512.
        return raise ? binary(raise, std::move(base), signedPower()) : std::move(base);
    }

    BinaryOperator acceptOperator(Precedence level) {
        // Signs are tried in the order of the table, where `<=` stands before `<` and `//` before
        // `/`. Null tells the caller that this level has ended.
        for (const Operator& candidate : binaryOperators()) {
            if (candidate.precedence == level && scanner_.accept(candidate.sign)) return candidate.apply;
        }
        return nullptr;
    }

    Expression indexed() {
        Expression value = primary();
        while (true) {
            if (scanner_.accept(".")) {
                // The name becomes a constant key, so `a.b` gives the same tree as `a["b"]`.
                value = combine(Kind::Index, std::move(value), constant(*scanner_.readName()));
            } else if (scanner_.accept("[")) {
                value = combine(Kind::Index, std::move(value), choice());
                scanner_.expect("]");
            } else {
                return value;
            }
        }
    }

    Expression primary() {
        if (scanner_.accept("(")) return parenthesised();
        if (scanner_.accept("[")) return items(Kind::MakeList, "]", &ExpressionParser::listItem);
        if (scanner_.accept("{")) return items(Kind::MakeRecord, "}", &ExpressionParser::recordField);
        // The fixed words must be tried before names, or they would be read as variables.
        if (scanner_.accept("true")) return constant(true);
        if (scanner_.accept("false")) return constant(false);
        if (scanner_.accept("none")) return constant({});
        if (scanner_.peek() == '"' || scanner_.peek() == '\'') return constant(scanner_.readQuoted());
        return scanner_.atName() ? variableOrCall() : constant(scanner_.readNumber());
    }

    /// `(a)` is a value and `(a, b)` a list.
    Expression parenthesised() {
        // `()` gives an empty list. `(a,)` has a single operand and so is just `a`, not a list.
        Expression list = items(Kind::MakeList, ")", &ExpressionParser::listItem);
        return std::move(list.operands.size() == 1 ? list.operands.front() : list);
    }

    Expression variableOrCall() {
        const Symbol name = scanner_.readName();
        if (!scanner_.accept("(")) return {.kind = Kind::Variable, .name = name};
        Expression call = items(Kind::Call, ")", &ExpressionParser::argument);
        call.name = name;
        // May be null. The interpreter looks for a macro of this name first in either case.
        call.builtin = findBuiltin(*name);
        return call;
    }

    Expression items(Kind kind, std::string_view closer, void (ExpressionParser::*readItem)(Expression&)) {
        Expression whole{.kind = kind};
        // Testing for the closer before each item allows both an empty pair of brackets and a
        // comma after the last item.
        while (!scanner_.accept(closer)) {
            (this->*readItem)(whole);
            if (scanner_.accept(",")) continue;
            scanner_.expect(closer);
            break;
        }
        return whole;
    }

    void listItem(Expression& list) { list.operands.push_back(choice()); }

    void recordField(Expression& record) {
        // Keys and values alternate among the operands. A key is an expression too, so `{a: 1}`
        // takes its key from the variable `a`.
        record.operands.push_back(choice());
        scanner_.expect(":");
        record.operands.push_back(choice());
    }

    void argument(Expression& call) {
        const Symbol keyword = scanner_.atKeyword() ? scanner_.readName() : nullptr;
        if (keyword) scanner_.expect("=");
        // The keyword stays with the argument and is null for one given by its place.
        call.operands.emplace_back(choice()).keyword = keyword;
    }

    Scanner& scanner_;
};

}  // namespace

Expression parseExpression(Scanner& scanner) {
    return ExpressionParser(scanner).choice();
}

}  // namespace bake
