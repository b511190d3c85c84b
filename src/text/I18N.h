#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace I18N {

class MO;
class NoopEntry;

/// Picks the plural form for a count.
using PluralRule = std::function<int(int count)>;

/// One value for a placeholder: a text, a whole number, a fraction or a pointer.
struct FormatValue {
    FormatValue(std::string text) : value(std::move(text)) {}
    FormatValue(std::string_view text) : value(std::string(text)) {}
    FormatValue(const char* text) : value(std::string(text ? text : "")) {}
    FormatValue(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatValue(const void* pointer) : value(pointer) {}

    std::variant<std::string, long long, double, const void*> value;
};

/// The registry of message catalogues, one for each domain. Without a catalogue every lookup gives its source text.
class I18nUtils {
public:
    static constexpr auto DEFAULT_DOMAIN = "default";

    static I18nUtils* getInstance();
    static void destroyInstance();
    virtual ~I18nUtils();

    /// Fills positional placeholders such as "%s1" or "%.2f2". One without a suitable value stays as written.
    template <typename... Values>
    static std::string formatMatch(const std::string& format, const Values&... values) {
        return fillPlaceholders(format, {FormatValue(values)...});
    }

    std::string translate(const std::string& text, const std::string& context,
                          const std::string& domain = DEFAULT_DOMAIN) const;
    std::string xgettext(const std::string& text, const std::string& context,
                         const std::string& domain = DEFAULT_DOMAIN) const;
    std::string gettext(const std::string& text, const std::string& domain = DEFAULT_DOMAIN) const;

    std::string translatePlural(const std::string& singular, const std::string& plural, int count,
                                const std::string& context, const std::string& domain = DEFAULT_DOMAIN) const;
    std::string nxgettext(const std::string& singular, const std::string& plural, int count, const std::string& context,
                          const std::string& domain = DEFAULT_DOMAIN) const;
    std::string ngettext(const std::string& singular, const std::string& plural, int count,
                         const std::string& domain = DEFAULT_DOMAIN) const;

    /// Marks a text for translation before its count is known.
    NoopEntry ngettextNoop(const std::string& singular, const std::string& plural,
                           const std::string& domain = "") const;
    NoopEntry nxgettextNoop(const std::string& singular, const std::string& plural, const std::string& context,
                            const std::string& domain = "") const;
    std::string translateNooped(const NoopEntry& entry, int count, const std::string& domain = DEFAULT_DOMAIN) const;

    void addMO(const MO& catalogue, const std::string& domain = DEFAULT_DOMAIN);
    void addMO(const std::string& path, PluralRule rule, unsigned nplurals, const std::string& domain = DEFAULT_DOMAIN);
    void addMO(const std::vector<char>& bytes, PluralRule rule, unsigned nplurals,
               const std::string& domain = DEFAULT_DOMAIN);
    bool hasMO(const std::string& domain = DEFAULT_DOMAIN) const;
    /// Creates an empty catalogue when the domain has none.
    MO& getMO(const std::string& domain = DEFAULT_DOMAIN);
    void removeMO(const std::string& domain = DEFAULT_DOMAIN);
    void removeAllMO();

private:
    I18nUtils();

    static std::string fillPlaceholders(const std::string& format, std::initializer_list<FormatValue> values);
    const MO& catalogueOrEmpty(const std::string& domain) const;

    std::unordered_map<std::string, std::unique_ptr<MO>> catalogues;
};

/// Translates a text that the player sees. The context tells the translator where and how it is shown.
std::string _x(const std::string& text, const std::string& context,
               const std::string& domain = I18nUtils::DEFAULT_DOMAIN);

}  // namespace I18N
