// The bears' animations, pose by pose.

#include "engine/skeleton/Skeleton.h"
#include "tour/Tour.h"
#include "ui/CommonUIElements.h"

namespace {

/// A row for each animation, with the figure at evenly spaced moments of it.
void showAnimations(Tour& tour, const std::string& rig, float scale, const std::vector<std::string>& animations) {
    constexpr int kMoments = 6;
    Node* sheet = runningScene()->add(ColorLayer::create(Color3::hex(0x8fd8ff)), {});
    float y = 1;
    for (const std::string& animation : animations) {
        // The extra 0.3 leaves room under the last row. Seven animations step down by 1 / 7.3,
        // from about 0.86 to about 0.04 of the height.
        y -= 1 / (animations.size() + 0.3f);
        sheet->add(CommonUIElements::bodyLabel(animation, 18), sheet->at(0.5f, y), kAnchorTop);
        for (int moment = 0; moment < kMoments; ++moment) {
            auto* figure = sheet->add(Skeleton::fromFiles(rig + ".json", rig + ".atlas", scale),
                                      sheet->at((moment + 0.5f) / kMoments, y));
            figure->setAnimation(0, animation, false);
            // Jumps straight to the pose. The six moments lie at 1/6, 2/6 and so on up to the full
            // duration, so the last figure shows the end.
            figure->update(figure->animationDuration(animation) * (moment + 1) / kMoments);
            // Without this the figure would move on from its pose when the game next advances.
            figure->unscheduleUpdate();
        }
    }
    // The first animation names the picture, so lists shown in one view must begin with different
    // ones.
    tour.shoot(animations.front());
}

}  // namespace

TOUR_VIEW(cast_bears) {
    tour.startOnSky();
    showAnimations(tour, "bear_v3_rig", 0.11f,
                   {"idle_main", "idle_crouch", "idle_march", "idle_stompy", "idle_sway", "idle_twist", "idle_wave"});
    showAnimations(
        tour, "bear_v3_rig", 0.11f,
        {"cheer_match", "cheer_triumph", "lose_sad", "face_blink", "face_browraise", "face_happy", "face_lookaround"});
    showAnimations(tour, "grinchbear", 0.08f, {"idle_toss", "windup_transition", "winduo_loop", "throw", "sad bear"});
}
