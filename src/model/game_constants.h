// The tags, layers and ids that code and content must agree on.
#pragma once

namespace Velmora {

namespace Tags {
inline constexpr const char* player = "StickMan";
inline constexpr const char* miner = "PicMan";
inline constexpr const char* stone = "NaturalResource";
inline constexpr const char* dropItem = "DropItem";
inline constexpr const char* wall = "Wall";
}  // namespace Tags

/// The layer of a miner follows what it is doing.
namespace Layers {
inline constexpr int idleMiner = 6;
/// On its own way: leaving the tent, or at a stone.
inline constexpr int busyMiner = 7;
inline constexpr int followingMiner = 11;
}  // namespace Layers

namespace FixedIds {
// Drop items and currencies.
inline constexpr const char* coal = "Coal";
inline constexpr const char* token = "Token";
inline constexpr const char* coin = "Coin";
// Explosives.
inline constexpr const char* tnt = "TNT";
// Upgrades.
inline constexpr const char* playerPickaxe = "PlayerPickaxe";
inline constexpr const char* playerCapacity = "PlayerCapacity";
inline constexpr const char* minerPickaxe = "MinerPickaxe";
// Floor cells.
inline constexpr const char* chestCell = "chest";
/// The stone that takes the place of coal once the quota is met.
inline constexpr const char* rockCell = "rockA";
// The ad-free period, whose timer and timed-item record are spelled differently.
inline constexpr const char* noAdsTimer = "NoAds";
inline constexpr const char* noAdsItem = "noads";
}  // namespace FixedIds

}  // namespace Velmora
