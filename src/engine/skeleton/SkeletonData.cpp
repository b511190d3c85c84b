/*
 * Reads a skeleton's JSON file and the frames of its atlas into one SkeletonData, and works out
 * channel values between keys. SkeletonReader fills bones, pictures, slots and animations in that
 * order, because the later ones refer to the earlier by index. A value of the wrong type falls
 * back to a default, whereas a name that leads nowhere makes load give up the whole skeleton. Keys
 * are stored with the setup pose worked in, so valueAt only has to interpolate.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Ties a key of the file to the Pose member it fills, so that poses and animation channels are
// read by the same table. `multiplies` tells whether a key's value is a factor on the setup value
// or is added to it.
struct ChannelKind {
    const char* name;
    float Pose::*member;
    bool multiplies;
};

constexpr ChannelKind kChannelKinds[] = {
    {"x", &Pose::x, false},          {"y", &Pose::y, false},          {"rotation", &Pose::rotation, false},
    {"scaleX", &Pose::scaleX, true}, {"scaleY", &Pose::scaleY, true},
};

// These read whatever stands in the file, and give something empty where it is not what was expected.

const Json& member(const Json& object, const char* name) {
    // Static because a reference to it is returned. Being null, it can be passed on to the other
    // readers, so lookups nest without checks.
    static const Json nothing;
    return object.IsObject() && object.HasMember(name) ? object[name] : nothing;
}

const Json& item(const Json& array, unsigned index) {
    static const Json nothing;
    return array.IsArray() && index < array.Size() ? array[index] : nothing;
}

auto items(const Json& array) {
    static const Json none(rapidjson::kArrayType);
    return (array.IsArray() ? array : none).GetArray();
}

auto members(const Json& object) {
    static const Json none(rapidjson::kObjectType);
    return (object.IsObject() ? object : none).GetObject();
}

float number(const Json& value, float fallback = 0) {
    return value.IsNumber() ? value.GetFloat() : fallback;
}

std::string text(const Json& value, const std::string& fallback = "") {
    return value.IsString() ? value.GetString() : fallback;
}

Pose readPose(const Json& object) {
    Pose pose;
    // The fallback is the member's own default, so a scale that is left out is 1 and not 0.
    for (const ChannelKind& kind : kChannelKinds)
        pose.*kind.member = number(member(object, kind.name), pose.*kind.member);
    return pose;
}

/// Fills a SkeletonData, and remembers whether any name led nowhere.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, FrameList atlas) : data_(data), atlas_(std::move(atlas)) {}

    bool read(const Json& root) {
        for (const Json& bone : items(member(root, "bones"))) {
            const std::string parent = text(member(bone, "parent"));
            // The parent is sought among the bones read so far, so one listed after its child
            // counts as unknown. This gives Skeleton::draw the order it needs.
            data_.bones.push_back({text(member(bone, "name")), optionalIndex(data_.bones, parent), readPose(bone)});
        }
        for (const auto& picture : members(member(root, "pictures"))) readPicture(text(picture.name), picture.value);
        for (const Json& slot : items(member(root, "slots"))) {
            data_.slots.push_back({text(member(slot, "name")), indexOf(data_.bones, text(member(slot, "bone"))),
                                   optionalIndex(data_.pictures, text(member(slot, "picture")))});
        }
        for (const auto& animation : members(member(root, "animations"))) {
            readAnimation(text(animation.name), animation.value);
        }
        return sound_ && !data_.bones.empty();
    }

private:
    template <class Named>
    int indexOf(const std::vector<Named>& list, const std::string& name) {
        const auto found = std::ranges::find(list, name, &Named::name);
        if (found != list.end()) return static_cast<int>(found - list.begin());
        return unknown(name);
    }

    template <class Named>
    int optionalIndex(const std::vector<Named>& list, const std::string& name) {
        return name.empty() ? -1 : indexOf(list, name);
    }

    int unknown(const std::string& name) {
        // The exchange lets only the first unknown name into the log. Reading goes on, and read
        // returns false at the end.
        if (std::exchange(sound_, false)) logLine("A skeleton names \"%s\", which it does not have", name.c_str());
        return -1;
    }

    void readPicture(const std::string& name, const Json& picture) {
        const std::string frameName = text(member(picture, "frame"), name);
        const auto found = std::ranges::find(atlas_, frameName, [](SpriteFrame* frame) { return frame->name(); });
        // An empty frame is refused as well, since its size is a divisor below.
        if (found == atlas_.end() || (*found)->size().isEmpty()) {
            unknown(frameName);
            return;
        }
        const Size drawn = (*found)->size();
        const Size wanted{number(member(picture, "width"), drawn.width),
                          number(member(picture, "height"), drawn.height)};
        // Applied before the picture's pose: it scales the frame to the wanted size and puts its
        // centre on the origin. A frame of 50 by 20 wanted at 100 by 20 is doubled in width and
        // moved by -50 and -10.
        const Transform centred =
            Transform::make(-wanted.center(), 0, {wanted.width / drawn.width, wanted.height / drawn.height});
        data_.pictures.push_back({name, *found, readPose(picture).transform() * centred});
    }

    void readAnimation(const std::string& name, const Json& source) {
        SkeletonAnimation& animation = data_.animations[name] = {name, number(member(source, "duration"))};
        for (const auto& channels : members(member(source, "bones"))) {
            const int bone = indexOf(data_.bones, text(channels.name));
            if (bone < 0) continue;
            for (const ChannelKind& kind : kChannelKinds) {
                auto keys = readKeys(member(channels.value, kind.name), kind, data_.bones[bone].setup.*kind.member);
                // A channel without keys is dropped, because valueAt reads the first key
                // unchecked.
                if (!keys.empty()) animation.channels.push_back({bone, kind.member, std::move(keys)});
            }
        }
        for (const auto& swaps : members(member(source, "slots"))) {
            // For an unknown slot this is -1, but load then returns null, so the index is not used
            // for drawing.
            const int slot = indexOf(data_.slots, text(swaps.name));
            for (const Json& swap : items(swaps.value)) {
                animation.swaps.push_back(
                    {number(item(swap, 0)), slot, optionalIndex(data_.pictures, text(item(swap, 1)))});
            }
        }
    }

    // With a setup rotation of 30 a key of 15 is stored as 45; with a setup scale of 2 a key of
    // 1.5 is stored as 3.
    static std::vector<SkeletonAnimation::Key> readKeys(const Json& source, const ChannelKind& kind, float setup) {
        std::vector<SkeletonAnimation::Key> keys;
        for (const Json& key : items(source)) {
            const float change = number(item(key, 1));
            keys.push_back({number(item(key, 0)), kind.multiplies ? setup * change : setup + change,
                            text(item(key, 2)) == "linear"});
        }
        // valueAt searches by halves and needs the keys in order of time. Keys of equal time keep
        // the file's order.
        std::ranges::stable_sort(keys, {}, &SkeletonAnimation::Key::time);
        return keys;
    }

    SkeletonData& data_;
    FrameList atlas_;
    bool sound_ = true;
};

}  // namespace

// Before the first key its value holds, and from the last key on that one's does. In between,
// last.time <= time < next->time, so the divisor is above 0. From 0 at time 0 to 10 at time 2,
// time 0.5 gives t = 0.25: 2.5 if linear, 1.5625 if eased.
float SkeletonAnimation::Channel::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float t = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, last.linear ? t : t * t * (3 - 2 * t));
}

SkeletonData* SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting in a file cannot use up the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(files().read(jsonFile).value_or("").c_str());
    auto* data = make<SkeletonData>();
    if (!document.HasParseError() && SkeletonReader(*data, loadSheet(atlasFile)).read(document)) return data;
    reportMissingAsset("skeleton", jsonFile);
    return nullptr;
}

}  // namespace engine
