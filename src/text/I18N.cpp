/*
 * Routes each request for a translation to the catalogue of its domain. The various lookup methods
 * all end in translate or translatePlural, which ask an MO object for the text. A domain without a
 * catalogue is served by a shared empty one, so callers get their source text back and need no
 * check. Catalogues are owned by a single registry that is created at first use, and they have to
 * be added before lookups can find translations.
 */
#include "text/I18N.h"

#include "text/MO.h"

namespace I18N {
namespace {

I18nUtils* instance = nullptr;

std::string orDefault(const std::string& domain) {
    return domain.empty() ? I18nUtils::DEFAULT_DOMAIN : domain;
}

}  // namespace

std::string _x(const std::string& text, const std::string& context, const std::string& domain) {
    return I18nUtils::getInstance()->xgettext(text, context, domain);
}

// The constructor and destructor are defined here because the header only declares MO, and
// destroying the catalogues needs the complete type.
I18nUtils::I18nUtils() = default;
I18nUtils::~I18nUtils() = default;

I18nUtils* I18nUtils::getInstance() {
    if (!instance) instance = new I18nUtils;
    return instance;
}

// This also destroys the catalogues, so pointers and references obtained earlier become invalid.
// Clearing the pointer lets the next getInstance start with an empty registry.
void I18nUtils::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Unlike getMO, a lookup adds nothing to the registry, so asking for an unknown domain does not
// make hasMO true.
const MO& I18nUtils::catalogueOrEmpty(const std::string& domain) const {
    static const MO empty;
    const auto found = catalogues.find(orDefault(domain));
    return found == catalogues.end() ? empty : *found->second;
}

std::string I18nUtils::translate(const std::string& text, const std::string& context, const std::string& domain) const {
    return catalogueOrEmpty(domain).translate(text, context);
}

std::string I18nUtils::xgettext(const std::string& text, const std::string& context, const std::string& domain) const {
    return translate(text, context, domain);
}

std::string I18nUtils::gettext(const std::string& text, const std::string& domain) const {
    return translate(text, "", domain);
}

std::string I18nUtils::translatePlural(const std::string& singular, const std::string& plural, int count,
                                       const std::string& context, const std::string& domain) const {
    return catalogueOrEmpty(domain).translatePlural(singular, plural, count, context);
}

std::string I18nUtils::nxgettext(const std::string& singular, const std::string& plural, int count,
                                 const std::string& context, const std::string& domain) const {
    return translatePlural(singular, plural, count, context, domain);
}

std::string I18nUtils::ngettext(const std::string& singular, const std::string& plural, int count,
                                const std::string& domain) const {
    return translatePlural(singular, plural, count, "", domain);
}

NoopEntry I18nUtils::ngettextNoop(const std::string& singular, const std::string& plural,
                                  const std::string& domain) const {
    return nxgettextNoop(singular, plural, "", domain);
}

// Nothing is looked up yet. An empty domain is stored as it is, which leaves the choice to
// translateNooped.
NoopEntry I18nUtils::nxgettextNoop(const std::string& singular, const std::string& plural, const std::string& context,
                                   const std::string& domain) const {
    return {singular, plural, context, domain};
}

std::string I18nUtils::translateNooped(const NoopEntry& entry, int count, const std::string& domain) const {
    // The entry's own domain wins over the argument, which counts only when the entry has none.
    return translatePlural(entry.getSingular(), entry.getPlural(), count, entry.getContext(),
                           entry.getDomain().empty() ? domain : entry.getDomain());
}

// The new catalogue replaces the old contents and is not merged with them. The object stays the
// same, so references from getMO remain valid and see the new texts.
void I18nUtils::addMO(const MO& catalogue, const std::string& domain) {
    getMO(domain) = catalogue;
}

// An empty path changes nothing. A file that cannot be read still replaces the domain's catalogue,
// with an empty one.
void I18nUtils::addMO(const std::string& path, PluralRule rule, unsigned nplurals, const std::string& domain) {
    if (!path.empty()) addMO(MO(path, std::move(rule), nplurals), domain);
}

void I18nUtils::addMO(const std::vector<char>& bytes, PluralRule rule, unsigned nplurals, const std::string& domain) {
    if (!bytes.empty()) addMO(MO(bytes, std::move(rule), nplurals), domain);
}

// True also for an empty catalogue, such as one that getMO has just created.
bool I18nUtils::hasMO(const std::string& domain) const {
    return catalogues.contains(orDefault(domain));
}

MO& I18nUtils::getMO(const std::string& domain) {
    // The subscript inserts a null pointer for a new domain, which the next line fills. The
    // catalogue lives on the heap, so the returned reference survives the adding of other domains.
    auto& catalogue = catalogues[orDefault(domain)];
    if (!catalogue) catalogue = std::make_unique<MO>();
    return *catalogue;
}

void I18nUtils::removeMO(const std::string& domain) {
    catalogues.erase(domain);
}

void I18nUtils::removeAllMO() {
    catalogues.clear();
}

}  // namespace I18N
