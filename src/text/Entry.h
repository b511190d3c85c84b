#pragma once

#include <string>
#include <vector>

namespace I18N {

/// A source text as a catalogue knows it: its singular, perhaps a plural, and the context that tells it apart
/// from the same words used elsewhere.
class Entry {
public:
    /// An entry is plural when it has a plural text.
    Entry(std::string singular, std::string plural, std::string context, std::string typeLabel = "Entry");
    virtual ~Entry() = default;

    static std::string createKey(const std::string& singular, const std::string& context);

    bool getIsPural() const { return !plural.empty(); }
    const std::string& getSingular() const { return singular; }
    const std::string& getPlural() const { return plural; }
    const std::string& getContext() const { return context; }
    std::string getKey() const { return createKey(singular, context); }
    /// A description for debugging, one field to a line.
    virtual std::string toString() const;

private:
    std::string singular;
    std::string plural;
    std::string context;
    std::string typeLabel;
};

/// A text that is marked for translation and translated later, perhaps in a domain of its own.
class NoopEntry : public Entry {
public:
    NoopEntry(std::string singular, std::string plural, std::string context, std::string domain);

    const std::string& getDomain() const { return domain; }
    std::string toString() const override;

private:
    std::string domain;
};

/// A text with its translations, one for each plural form.
class TranslateEntry : public Entry {
public:
    TranslateEntry(std::string singular, std::string plural, std::string context,
                   std::vector<std::string> translations);

    const std::vector<std::string>& getTranslations() const { return translations; }
    std::string toString() const override;

private:
    std::vector<std::string> translations;
};

}  // namespace I18N
