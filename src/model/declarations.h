// The types that the event hub and the shared state mention without including. Handles, shared records and references
// all work on a declared type, so a change to one of these does not rebuild everything that uses the hub.
#pragma once

namespace Velmora {

// Engine and framework.
class AGameSystem;
class AudioClip;
class AudioSource;
class Camera;
class Entity;
class EntityComponent;
class GameEvent;
class MeshRenderer;
class SaveData;
class SceneObject;
class Sprite;
struct GameStat;

// Views.
class AMissionView;
class TutorialArrow;

// Definition assets.
struct AFieldItem;
struct AMissionDefinition;
struct CollectionItem;
struct CurrencyDefinition;
struct DailyOfferAttribute;
struct DropItemAttribute;
struct ExplosiveItemAttribute;
struct FieldItem_Pickaxe;
struct FieldItem_Vehicle;
struct FloorDefinition;
struct FloorGroup;
struct FloorQuestImplementations;
struct MissionImplementations;
struct ProductDefinition;
struct PurchasePriceOff;
struct TutorialQuestDefinition;
struct UpgradeType;

// Component records.
struct BuggageComponent;
struct BuggageHolderComponent;
struct CameraFollowerComponent;
struct CoalReleasePointComponent;
struct CollectionHolderComponent;
struct DropItemComponent;
struct ExplosiveItemCollectorComponent;
struct ExplosiveItemComponent;
struct FieldItemComponent;
struct FuelTankComponent;
struct LocationComponent;
struct MinecartComponent;
struct MinionSpawnerComponent;
struct MoveComponent;
struct NaturalResourceCollectorComponent;
struct NaturalResourceComponent;
struct NextFloorCanvasComponent;
struct PicManComponent;
struct PorterComponent;
struct RailwayComponent;
struct ReleasePointComponent;
struct ResourceStorageSpaceComponent;
struct RiderComponent;
struct StorageComponent;

// Save records.
struct DailyOfferSaveData;
struct FloorSaveData;
struct MissionSaveData;
struct UpgradeSaveData;

// Plain records.
struct AMissionSaveData;
struct CurrencyAmount;
struct FieldItemPickaxeData;
struct FieldItemUIShowParameter;
struct FloorGift;
struct LocationID;
struct MissionInstance;
struct MissionSet;
struct PopUpParameter;
struct ProxyCell;
struct UpgradeStatus;

enum class MissionType;
enum class NextMode;

template <class Key, class Value>
struct SerializableDictionary;

}  // namespace Velmora
