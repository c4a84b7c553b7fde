// The moments at which the game shows an ad. An id indexes the ad settings' name lists and the remote switches.
#pragma once

namespace Velmora::AdTypeDefinition {

inline constexpr int InstAdTyppe_Regular = 0;
inline constexpr int InstAdTyppe_AddMiner = 1;
inline constexpr int InstAdTyppe_ChangeFloor = 2;
inline constexpr int InstAdTyppe_OpenChest = 3;
inline constexpr int InstAdTyppe_NewStone = 4;
inline constexpr int interstitialKindCount = 5;

inline constexpr int RewardAdType_RandomItem_TNT = 0;
inline constexpr int RewardAdType_RandomItem_Coin = 1;
inline constexpr int RewardAdType_RandomItem_GoldenPickaxe = 2;
inline constexpr int RewardAdType_RandomItem_Hoverboard = 3;
inline constexpr int RewardAdType_Gift_Token = 4;
inline constexpr int RewardAdType_Gift_TNT = 5;
inline constexpr int RewardAdType_Buy_TNT = 6;
inline constexpr int RewardAdType_CollectionItem_Double = 7;
inline constexpr int RewardAdType_Get_Coin = 8;
inline constexpr int RewardAdType_Get_Miner = 9;
inline constexpr int RewardAdType_Minecart_Repair = 10;
inline constexpr int RewardAdType_Bridge_Repair = 11;
inline constexpr int RewardAdType_Shop_Token = 12;
inline constexpr int RewardAdType_Shop_TNT = 13;
inline constexpr int rewardKindCount = 14;

}  // namespace Velmora::AdTypeDefinition
