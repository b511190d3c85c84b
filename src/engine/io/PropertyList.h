#pragma once

#include <string>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, or a text, number or truth value.
/// Asking for what is not there gives an empty value, so that look-ups can be chained.
class PropertyList {
public:
    /// The file's root. A file that is missing or damaged is reported and gives an empty value.
    static PropertyList load(const std::string& file);

    bool isEmpty() const { return text_.empty() && entries_.empty(); }
    const PropertyList& operator[](const std::string& key) const;
    /// A dictionary's values in the order of the file; each knows its `key`.
    const std::vector<PropertyList>& entries() const { return entries_; }
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    /// A truth value reads as 1 or 0.
    float number(float fallback = 0) const;

private:
    friend struct PropertyListReader;

    std::string key_;
    std::string text_;
    std::vector<PropertyList> entries_;
};

}  // namespace engine
