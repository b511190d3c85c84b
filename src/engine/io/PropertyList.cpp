#include "engine/io/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {

struct PropertyListReader {
    static constexpr int kDeepestNesting = 16;

    static PropertyList read(pugi::xml_node element, int depth) {
        PropertyList value;
        const std::string_view kind = element.name();
        if (kind == "true" || kind == "false") {
            value.text_ = kind == "true" ? "1" : "0";
        } else if (kind != "dict") {
            value.text_ = element.text().get();
        } else if (depth < kDeepestNesting) {
            for (const pugi::xml_node key : element.children("key")) {
                value.entries_.push_back(read(key.next_sibling(), depth + 1));
                value.entries_.back().key_ = key.text().get();
            }
        }
        return value;
    }
};

PropertyList PropertyList::load(const std::string& file) {
    const std::string bytes = files().read(file).value_or("");
    pugi::xml_document document;
    PropertyList root;
    if (document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        root = PropertyListReader::read(document.child("plist").child("dict"), 0);
    }
    if (root.isEmpty()) reportMissingAsset("file", file);
    return root;
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    static const PropertyList nothing;
    for (const PropertyList& entry : entries_) {
        if (entry.key_ == key) return entry;
    }
    return nothing;
}

float PropertyList::number(float fallback) const {
    float value = fallback;
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : fallback;
}

}  // namespace engine
