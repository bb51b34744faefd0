// Every object of a game, built once before play and owned here for the
// whole run; the play loop only borrows them.
#pragma once

#include "BitmapFont.h"
#include "PlayRules.h"
#include "Surface.h"
#include "ZRBulletPool.h"
#include "ZRSprite.h"

#include <array>
#include <memory>

struct GameObjects {
    SurfacePtr cityBackground;
    std::unique_ptr<ZRBulletPool> explosionPool;
    std::unique_ptr<ZRSprite> leftGun;
    std::unique_ptr<ZRBulletPool> plasmaPool;
    std::unique_ptr<ZRBulletPool> personPool;
    std::unique_ptr<ZRSprite> rightGun;
    std::unique_ptr<ZRBulletPool> rockPool;
    std::array<std::unique_ptr<ZRSprite>, rules::kBuildingCount> buildings;
    std::unique_ptr<ZRSprite> gameOverSprite;
    std::unique_ptr<BitmapFont> font;
};

// Loads every picture from the working directory and builds the objects in
// their fixed order, each with its settings. Throws std::runtime_error
// naming the file when a picture cannot be loaded.
std::unique_ptr<GameObjects> buildGameObjects();
