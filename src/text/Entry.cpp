/*
 * Keeps source texts together with what is needed to look them up or to show them while debugging.
 * The base class holds the words and context and builds the key by which MO files and finds a
 * translation. One subclass adds a domain for a later lookup, the other the translated forms.
 * Their descriptions extend the one of the base class.
 */
#include "text/Entry.h"

#include "text/MO.h"

namespace I18N {
namespace {

// An empty value gives no line at all, so absent fields leave no gap in a description.
std::string fieldLine(const std::string& label, const std::string& value) {
    return value.empty() ? "" : "\n\t " + label + ":\t\t " + value;
}

}  // namespace

Entry::Entry(std::string singular, std::string plural, std::string context, std::string typeLabel)
    : singular(std::move(singular)),
      plural(std::move(plural)),
      context(std::move(context)),
      typeLabel(std::move(typeLabel)) {}

// The plural is not part of the key. "Play" in the context "menu" becomes "menu", the separator
// byte and "Play"; without a context the key is just "Play".
std::string Entry::createKey(const std::string& singular, const std::string& context) {
    return context.empty() ? singular : context + MO::CONTEXT_SEPARATOR + singular;
}

std::string Entry::toString() const {
    return "[" + typeLabel + "]" + fieldLine("Singular", singular) + fieldLine("Plural", plural) +
           fieldLine("Context", context);
}

NoopEntry::NoopEntry(std::string singular, std::string plural, std::string context, std::string domain)
    : Entry(std::move(singular), std::move(plural), std::move(context), "NoopEntry"), domain(std::move(domain)) {}

std::string NoopEntry::toString() const {
    return Entry::toString() + fieldLine("Domain", domain);
}

TranslateEntry::TranslateEntry(std::string singular, std::string plural, std::string context,
                               std::vector<std::string> translations)
    : Entry(std::move(singular), std::move(plural), std::move(context), "TranslateEntry"),
      translations(std::move(translations)) {}

std::string TranslateEntry::toString() const {
    std::string text = Entry::toString();
    for (size_t i = 0; i < translations.size(); ++i) {
        // Forms are numbered from 0, and only when there are several.
        const std::string index = translations.size() > 1 ? "[" + std::to_string(i) + "]" : "";
        text += fieldLine("Translation" + index, translations[i]);
    }
    return text;
}

}  // namespace I18N
