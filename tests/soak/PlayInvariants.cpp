#include "PlayInvariants.h"

#include <sstream>

namespace {

// The rule the pools apply when they update a member: visible and with its
// top-left corner on the 320x240 screen (the game draws with no offset).
bool onScreen(const ZRBullet& member) {
    const float x = member.getPositionX();
    const float y = member.getPositionY();
    return member.isVisible() && x >= 0.0f && x < rules::kScreenWidth && y >= 0.0f && y < rules::kScreenHeight;
}

}  // namespace

PlayInvariants::PlayInvariants(const GameObjects& objects) : objects_(objects) {}

std::string PlayInvariants::afterFrame(const PlayState& state, Uint32 now) {
    std::string broken = checkBuildings(state);
    if (broken.empty()) broken = checkPool("rock", *objects_.rockPool);
    if (broken.empty()) broken = checkPool("shot", *objects_.plasmaPool);
    if (broken.empty()) broken = checkPool("explosion", *objects_.explosionPool);
    if (broken.empty()) broken = checkPool("person", *objects_.personPool);
    if (broken.empty()) broken = checkShot(now);
    return broken;
}

std::string PlayInvariants::checkBuildings(const PlayState& state) const {
    int standing = 0;
    for (const auto& building : objects_.buildings) standing += building->getFrame() == rules::kBuildingStandingFrame;
    if (standing == state.buildingsLeft) return {};
    std::ostringstream message;
    message << "buildingsLeft is " << state.buildingsLeft << " but " << standing << " buildings stand";
    return message.str();
}

std::string PlayInvariants::checkPool(const char* name, ZRBulletPool& pool) {
    for (Uint32 i = 0; i < pool.size(); ++i) {
        const ZRBullet* member = pool.at(i);
        int& away = framesAway_[member];
        away = member->inUse && !onScreen(*member) ? away + 1 : 0;
        if (away > 1) {
            std::ostringstream message;
            message << name << " " << i << " in use off the screen or hidden for " << away << " frames, at ("
                    << member->getPositionX() << ", " << member->getPositionY() << ")";
            return message.str();
        }
    }
    return {};
}

// A launch shows as the shot going from free at the end of one frame to in
// use at the end of the next: nothing frees it between a frame's end and the
// firing step of the next one.
std::string PlayInvariants::checkShot(Uint32 now) {
    ZRBulletPool& shots = *objects_.plasmaPool;
    if (shots.size() != rules::kPlasmaPoolSize) return "the shot pool changed its size";
    const ZRBullet& shot = *shots.at(0);
    const bool inUse = shot.inUse;
    std::string broken;
    if (inUse && shotWasInUse_) broken = checkFlight(shot);
    if (inUse && !shotWasInUse_) {
        flightVx_ = shot.getVelocityX();
        flightVy_ = shot.getVelocityY();
        flightSteps_ = 0;
        // Unsigned: the clock may wrap around between two launches.
        if (shotLaunchedBefore_ && now - lastLaunch_ <= rules::kPlasmaFireInterval) {
            std::ostringstream message;
            message << "a shot left " << (now - lastLaunch_) << " ms after the last one";
            broken = message.str();
        }
        shotLaunchedBefore_ = true;
        lastLaunch_ = now;
        ++shotsLaunched_;
    }
    shotWasInUse_ = inUse;
    return broken;
}

// A shot in flight that the pool handed out again would be launched anew:
// its velocity would change (the other gun) or it would be back at its
// gun's muzzle (the same gun). Steps are counted from the muzzle along x,
// where both guns' shots move at least 7 px a step.
std::string PlayInvariants::checkFlight(const ZRBullet& shot) {
    if (shot.getVelocityX() != flightVx_ || shot.getVelocityY() != flightVy_)
        return "the shot in flight was launched again from the other gun";
    const rules::ShotLaunch& muzzle = flightVx_ > 0 ? rules::kLeftShot : rules::kRightShot;
    const float steps = (shot.getPositionX() - static_cast<float>(muzzle.x)) / flightVx_;
    if (steps < flightSteps_ - 0.5f) return "the shot in flight was launched again from its own gun";
    flightSteps_ = steps;
    return {};
}
