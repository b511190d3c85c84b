/*
 * Expands short templates and compares the text that comes out, or the message of the failure.
 * Every source goes through run(), which writes it to the same file in the scratch folder, loads
 * it and expands it with one variable, given, set to 7. A failure comes back as text too, so an
 * unexpected one shows up as a plain mismatch.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"

namespace bake {
namespace {

struct Case {
    const char* source;
    const char* expected;
};

class TemplateTest : public ContentFolder {
protected:
    /// The expanded text, or the message of the failure.
    std::string run(const std::string& source) {
        // The file lies one folder below the art folder, so that an import can tell its own folder
        // from the art folder.
        write("art/sub/main.svg", source);
        try {
            return expand(Templates(content() + "/art").load(content() + "/art/sub/main.svg"), {{"given", 7}});
        } catch (const SourceError& error) {
            return error.what();
        }
    }

    void expectResults(std::initializer_list<Case> cases) {
        for (const auto& [source, expected] : cases) EXPECT_EQ(run(source), expected) << source;
    }
};

TEST_F(TemplateTest, WorksOutExpressions) {
    // Powers bind before the sign, so -2 ** 2 is -4, and a sum binds before "~", so 'n' ~ 1 + 1 is
    // n2. A remainder takes the sign of the divisor: -1 % 6 is 5. Of two maps added together the
    // right one wins, a list prints with spaces between its items, and uid() differs on each call
    // while noise() repeats for the same arguments.
    expectResults({
        {"{{ 1 + 2 * 3 ** 2 }} {{ -2 ** 2 }} {{ 10 - 3 - 2 }} {{ 7 // 2 }} {{ -1 % 6 }}", "19 -4 5 3 5"},
        {"{{ 1 / 3 }} {{ cos(270) }} {{ 100 }} {{ 'n' ~ 1 + 1 }} {{ pad(given) }}", "0.3333 0 100 n2 07"},
        {"{{ 1 < given <= 7 }} {{ 3 not in [1, 2] }} {{ 0 or 'b' }} {{ 'y' if not given else 'n' }}", "true true b n"},
        {"{{ {'a': {'b': [4, 5]}}.a['b'][-1] }} {{ ({'a': 1} + {'a': 2}).a }} {{ range(6, 0, -2) }}", "5 2 6 4 2"},
        {"{{ mix('#000', '#ff0080', 0.5) }} {{ hsl(-120, 1, 0.5) }}", "#800040 #0000ff"},
        {"{{ default(given, 1) }} {{ default('absent', 2) }} {{ default({}.key, 3) }}", "7 2 3"},
        {"{{ noise(1, 2) == noise(1, 2) }} {{ noise(1, 2) == noise(2, 1) }} {{ uid() == uid() }}", "true false false"},
    });
}

TEST_F(TemplateTest, RunsStatements) {
    // A loop variable hides an outer one only inside the loop, so given is 7 again afterwards, yet
    // a set in the loop changes the outer sum to 3. The body of a call sees the names of the place
    // where it is written: in "<17>" the 1 is the x of h, not the 0 passed to g, and the 7 comes
    // from the body given to h. Macro results and set blocks lose the spaces around them.
    expectResults({
        {"{% for n in range(3) %}{% if n == 0 %}a{% elif n == 1 %}b{% else %}c{% endif %}{% endfor %}", "abc"},
        {"{% for a, b in [[1, 2], [3, 4]] %}{% for c in 'x' %}{{ loop.last }}{% endfor %}{{ loop.index0 }}{{ b }} "
         "{% endfor %}",
         "true02 true14 "},
        {"{% set sum = 0 %}{% for given in [1, 2] %}{% set sum = sum + given %}{% endfor %}{{ sum }} {{ given }}",
         "3 7"},
        {"{% macro m(a, b=a * 2) %} {{ a }}:{{ b }} {% endmacro %}{{ m(1) }},{{ invoke('m', b=3, a=4) }}", "1:2,4:3"},
        {"{% macro f(n) %}{% if n < 2 %}{% return 1 %}{% endif %}{% return n * f(n - 1) %}{% endmacro %}{{ f(5) }}",
         "120"},
        {"{% macro g(x) %}<{{ caller() }}>{% endmacro %}"
         "{% macro h(x) %}{% call g(0) %}{{ x }}{{ caller() }}{% endcall %}{% endmacro %}"
         "{% call h(1) %}{{ given }}{% endcall %}",
         "<17>"},
        {"a\n  {% set text %} b {% endset %}{# note #}\n{% if true %}\n{{ text }}\n{% endif %}\nc", "a\n\nb\nc"},
    });
}

TEST_F(TemplateTest, ImportsLookBesideTheFileAndThenInTheArtFolder) {
    write("art/lib/a.svg",
          "{% set ID = uid() %}{% set K = 2 %}{% macro apply(name) %}{{ invoke(name, K) }}{% endmacro %}");
    write("art/b.svg", "{% set FROM = 'far' %}");
    write("art/sub/b.svg", "{% import 'lib/a.svg' %}{% set FROM = 'near' %}");
    // The b.svg beside main.svg wins over the one in the art folder, while lib/a.svg exists only
    // in the latter. The macro apply keeps the K of its own file, 2, although this file sets K to
    // 9, but can still invoke a macro defined here.
    EXPECT_EQ(run("{% import 'b.svg' %}{% set K = 9 %}{% macro own(k) %}{{ k }}{% endmacro %}"
                  "{{ FROM }} {{ apply('own') }} {{ ID == uid() }}"),
              "near 2 false");
}

TEST_F(TemplateTest, FailuresNameFileLineAndReason) {
    const Case cases[] = {
        {"\n\n{{ missing }}", "main.svg:3: \"missing\" is not set"},
        {"{{ 1 +\n }}", "main.svg:2: expected a value"},
        {"{% if true %}\n", "main.svg:2: expected \"endif\" for line 1"},
        {"{{ 'open }}", "main.svg:1: the text is never closed"},
        {"{{ 1 / 0 }}", "main.svg:1: division by zero"},
        {"{{ sqrt(-1) }}", "main.svg:1: the number is not finite"},
        {"{{ [1][3] }}", "main.svg:1: there is no item \"3\""},
        {"{% macro m(a) %}{% endmacro %}\n{{ m(b=1) }}", "main.svg:2: \"m\" has no parameter \"b\""},
        {"{% macro m() %}\n{{ darken('teal', 1) }}{% endmacro %}\n{{ m() }}", "main.svg:2: \"teal\" is not a colour"},
        {"{% macro m() %}{{ m() }}{% endmacro %}{{ m() }}", "main.svg:1: macros call each other without end"},
        {"{% import 'nowhere.svg' %}", "main.svg:1: cannot find \"nowhere.svg\""},
        {"{% import 'main.svg' %}", "main.svg: the file imports itself"},
    };
    // The scratch folder's name contains the process id, so only the part from the file name on is
    // compared.
    for (const auto& [source, expected] : cases) EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, run(source));
}

}  // namespace
}  // namespace bake
