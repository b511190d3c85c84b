/*
 * Builds the pose afresh for each draw and draws a quad for each slot that shows a picture. update
 * only moves the clocks of the tracks; draw starts a Figure from the setup pose, applies the
 * tracks in rising number, chains the bones into world transforms and then draws the slots in
 * order. The tracks point into the animations of data_, which have to outlive them.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

/// Where each bone stands in its parent, and which picture each slot shows.
struct Figure {
    std::vector<Pose> bones;
    std::vector<int> pictures;

    explicit Figure(const SkeletonData& data) {
        for (const auto& bone : data.bones) bones.push_back(bone.setup);
        for (const auto& slot : data.slots) pictures.push_back(slot.picture);
    }

    void apply(const SkeletonAnimation& animation, float time, bool loop) {
        // With a duration of 2, a time of 5 wraps to 1. A duration of 0 is left out because fmod
        // would give NaN.
        if (loop && animation.duration > 0) time = std::fmod(time, animation.duration);
        for (const auto& channel : animation.channels) bones[channel.bone].*channel.member = channel.valueAt(time);
        for (const auto& swap : animation.swaps) {
            // Of the swaps that are due the last in the list wins, so this counts on each slot's
            // swaps standing in order of time.
            if (swap.time <= time) pictures[swap.slot] = swap.picture;
        }
    }

    /// Goes back to `progress` of the way from the earlier figure to this one. Pictures change halfway.
    void blendFrom(const Figure& earlier, float progress) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            for (const auto member : {&Pose::x, &Pose::y, &Pose::rotation, &Pose::scaleX, &Pose::scaleY})
                bones[i].*member = std::lerp(earlier.bones[i].*member, bones[i].*member, progress);
        }
        if (progress < 0.5f) pictures = earlier.pictures;
    }
};

// A part of 255 in `by` changes nothing, while 51 takes 200 down to 40. Alpha is kept.
Color4 multiplied(Color4 color, Color3 by) {
    return {color.r * by.r / 255, color.g * by.g / 255, color.b * by.b / 255, color.a};
}

}  // namespace

Skeleton* Skeleton::fromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* skeleton = make<Skeleton>();
    skeleton->data_ = SkeletonData::load(jsonFile, atlasFile);
    skeleton->unitScale_ = scale;
    skeleton->scheduleUpdate();
    return skeleton;
}

const SkeletonAnimation* Skeleton::findAnimation(const std::string& name) const {
    if (!data_) return nullptr;
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    reportMissingAsset("animation", name);
    return nullptr;
}

void Skeleton::setAnimation(int trackNumber, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = findAnimation(name);
    if (!animation) return;
    // This has to come before tracks_[trackNumber], which may add an empty track: currentAnimation
    // would find it and read the name of a null animation.
    const auto mix = mixes_.find({currentAnimation(trackNumber), name});
    Track& track = tracks_[trackNumber];
    // The right side is built in full before it is assigned, so the old current becomes previous.
    // On a new track that is a Playback without an animation, and draw then blends nothing.
    track = {{animation, 0, loop}, track.current, mix == mixes_.end() ? 0 : mix->second};
}

float Skeleton::animationDuration(const std::string& name) const {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

std::string Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? "" : found->second.current.animation->name;
}

void Skeleton::setSlotColor(const std::string& slot, Color3 color) {
    if (data_ && std::ranges::count(data_->slots, slot, &SkeletonData::Slot::name) == 0) {
        reportMissingAsset("slot", slot);
    }
    slotColors_[slot] = color;
}

void Skeleton::update(float dt) {
    for (auto& [number, track] : tracks_) {
        track.current.time += dt;
        // The replaced animation keeps running, so it does not freeze while it is blended out.
        track.previous.time += dt;
    }
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    if (!data_) return;
    Figure figure(*data_);
    for (const auto& [number, track] : tracks_) {
        const auto& [current, previous, mixSeconds] = track;
        // Copied before this track is applied, so that both sides of the blend rest on the same
        // lower tracks.
        Figure earlier = figure;
        figure.apply(*current.animation, current.time, current.loop);
        // This also keeps a mix of 0 from becoming the divisor below. At 0.1 seconds into a mix of
        // 0.4 the progress is 0.25.
        if (!previous.animation || current.time >= mixSeconds) continue;
        earlier.apply(*previous.animation, previous.time, previous.loop);
        figure.blendFrom(earlier, current.time / mixSeconds);
    }

    const Transform root = state.toWorld * Transform::make({}, 0, {unitScale_, unitScale_});
    std::vector<Transform> boneToWorld;
    for (std::size_t i = 0; i < figure.bones.size(); ++i) {
        const int parent = data_->bones[i].parent;
        // boneToWorld holds only the bones done so far, so a parent must stand before its
        // children.
        boneToWorld.push_back((parent == SkeletonData::kNoParent ? root : boneToWorld[parent]) *
                              figure.bones[i].transform());
    }

    for (std::size_t i = 0; i < figure.pictures.size(); ++i) {
        if (figure.pictures[i] == SkeletonAnimation::kNoPicture) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        const auto& [name, frame, toBone] = data_->pictures[figure.pictures[i]];
        const auto tint = slotColors_.find(slot.name);
        const Color4 color = multiplied(drawColor(state), tint == slotColors_.end() ? kWhite : tint->second);
        const Quad quad = frame->quad(frame->rect(), frame->rect(), boneToWorld[slot.bone] * toBone, color);
        renderer.drawQuads(material(frame->texture()), {&quad, 1});
    }
}

}  // namespace engine
