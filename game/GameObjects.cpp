/*
 * Builds the game's objects, giving each sprite or pool its picture, colour key and settings.
 * buildGameObjects fills a GameObjects in one fixed sequence: guns from makeGun, the four bullet
 * pools from makePool, the row of buildings from buildCity, then the game-over sprite and the
 * font. Everything is held by unique_ptr, so if a load throws part way, the objects already built
 * are released along with the half-filled GameObjects.
 */
#include "GameObjects.h"

namespace {

void keyWhite(ZRSprite& sprite) { sprite.setColorKey(255, 255, 255); }
void keyBlack(ZRSprite& sprite) { sprite.setColorKey(0, 0, 0); }

std::unique_ptr<ZRSprite> makeGun(const char* path, int x) {
    auto gun = std::make_unique<ZRSprite>(path, 8);
    keyWhite(*gun);
    gun->setPosition(x, rules::kGunY);
    gun->setAnimationInterval(rules::kGunAnimationInterval);
    return gun;
}

std::unique_ptr<ZRBulletPool> makePool(Uint32 count, const char* path, int frames, bool whiteKey) {
    auto pool = std::make_unique<ZRBulletPool>(count, path, frames);
    // Rocks and people take white as transparent; explosions and shots take black.
    if (whiteKey)
        pool->setColorKey(255, 255, 255);
    else
        pool->setColorKey(0, 0, 0);
    return pool;
}

void buildCity(GameObjects& objects) {
    for (int i = 0; i < rules::kBuildingCount; ++i) {
        auto building = std::make_unique<ZRSprite>("building.bmp", 8);
        keyWhite(*building);
        // Buildings stand 20 px apart from x = 40, so building 0 is at 40 and building 11 at 260,
        // all with their tops at y = 200.
        building->setPosition(rules::kBuildingFirstX + rules::kBuildingSpacing * i, rules::kBuildingY);
        objects.buildings[i] = std::move(building);
    }
}

}  // namespace

std::unique_ptr<GameObjects> buildGameObjects() {
    auto objects = std::make_unique<GameObjects>();
    objects->cityBackground = loadDisplayFormatBmp("city.bmp");
    objects->explosionPool = makePool(rules::kExplosionPoolSize, "explode.bmp", 13, false);
    objects->leftGun = makeGun("leftgun.bmp", rules::kLeftGunX);
    objects->plasmaPool = makePool(rules::kPlasmaPoolSize, "blueplasma.bmp", 4, false);
    objects->plasmaPool->setFireInterval(rules::kPlasmaFireInterval);
    objects->personPool = makePool(rules::kPersonPoolSize, "person.bmp", 4, true);
    objects->rightGun = makeGun("rightgun.bmp", rules::kRightGunX);
    objects->rockPool = makePool(rules::kRockPoolSize, "rocks.bmp", 8, true);
    buildCity(*objects);
    objects->gameOverSprite = std::make_unique<ZRSprite>("gameover.bmp", 1);
    objects->gameOverSprite->setPosition(rules::kGameOverX, rules::kGameOverY);
    keyBlack(*objects->gameOverSprite);
    objects->font = loadFont();
    return objects;
}
