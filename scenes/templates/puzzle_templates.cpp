/*
 * Turns the puzzle's JSON asset into engine templates: board cells, arrows, track and landing
 * cells, particle effects, the pieces and a picture-only shot for each piece.
 * RegisterPuzzleTemplates loads the asset once, and the Read functions turn its entries into plain
 * look structs, dropping or defaulting what they cannot use. PieceBuilders pairs each played piece
 * type with a function that adds its components, and the registration binds that function to its
 * type and look. The registered lambdas hold their looks by value, so building an object later
 * needs neither the JSON nor the maps made here.
 */
#include "scenes/templates/puzzle_templates.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "foundation/kit/enum_members.h"
#include "puzzle/board/puzzle_utils.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/levels/level_builder.h"
#include "puzzle/pieces/arrow_controller.h"
#include "puzzle/pieces/arrow_switch_direction_controller.h"
#include "puzzle/pieces/barrier_controller.h"
#include "puzzle/pieces/block_controller.h"
#include "puzzle/pieces/blockade_controller.h"
#include "puzzle/pieces/broken_car_controller.h"
#include "puzzle/pieces/bush_animation_controller.h"
#include "puzzle/pieces/car_animation_controller.h"
#include "puzzle/pieces/car_controller.h"
#include "puzzle/pieces/clown_controller.h"
#include "puzzle/pieces/cone_controller.h"
#include "puzzle/pieces/cow_animation_controller.h"
#include "puzzle/pieces/cow_controller.h"
#include "puzzle/pieces/effect_controller.h"
#include "puzzle/pieces/effects_controller.h"
#include "puzzle/pieces/fence_animation_controller.h"
#include "puzzle/pieces/four_controller.h"
#include "puzzle/pieces/grass_controller.h"
#include "puzzle/pieces/helicopter_controller.h"
#include "puzzle/pieces/helicopter_landing_controller.h"
#include "puzzle/pieces/joker_controller.h"
#include "puzzle/pieces/lock_animation_controller.h"
#include "puzzle/pieces/police_controller.h"
#include "puzzle/pieces/projectile_controller.h"
#include "puzzle/pieces/rail_road_controller.h"
#include "puzzle/pieces/sign_blockade_controller.h"
#include "puzzle/pieces/sleep_cloud_controller.h"
#include "puzzle/pieces/smog_controller.h"
#include "puzzle/pieces/snow_controller.h"
#include "puzzle/pieces/tarpaliun_controller.h"
#include "puzzle/pieces/train_controller.h"
#include "puzzle/pieces/train_wagon_controller.h"
#include "puzzle/pieces/truck_animation_controller.h"

namespace scenes {
namespace {

using Animations::AnimationNames;
using InGame::TCars;
using nlohmann::json;

constexpr const char* kAsset = "Puzzle/Pieces";

// An animation adapter's content: its skeleton and tables.
struct AdapterData {
    // Passed to SetSkeletonData when a piece is built; stays empty when the adapter entry has no
    // "skeleton".
    std::string skeleton;
    // Rows keep the order of the JSON, and two rows with the same name are both kept.
    std::vector<Animations::AnimationsList> animations;
    std::vector<Animations::CompleteAnimationsList> complete;
};

// These defaults serve an entry that exists but leaves a field out. A piece with no entry at all
// gets different ones from lookOf in RegisterPuzzleTemplates: its name as the sprite and a size of
// 1.
struct PieceLook {
    std::string sprite;  // the picture before a skin is worn
    float size = 0.84f;  // world units, a cell being 1
    // Empty when the entry names no adapter or an unknown one. The piece then has a still picture:
    // AddSkeleton adds neither the skeletal animation nor the adapter component.
    std::optional<AdapterData> adapter;
};

// The look of a particle effect (data/Puzzle/Pieces.json, "effects").
struct EffectLook {
    // Falls back to the effect's own key, so an entry needs a sprite only when the two differ.
    std::string sprite;
    engine::Color color = engine::Color::white();
    float size = 0.2f;      // world units
    float speed = 1.0f;     // world units a second
    float lifetime = 0.5f;  // s of each particle
    float rate = 0.0f;      // particles a second while it emits
    // A count, but read as a number and cut towards zero, so 2.9 in the data gives 2.
    int burst = 0;          // particles at the start of each cycle
    float duration = 1.0f;  // s of a cycle; a one-shot effect goes after it
    bool loop = false;
    float direction = 0.0f;  // degrees, and the arc around it
    float spread = 360.0f;
    bool world = false;    // particles stay where they were born
    int sortingOrder = 0;  // among the board's pieces
};

// A key that is missing and one that holds a string, null or boolean are treated alike: both give
// the fallback, without a warning. This is more lenient than json::value, which replaces only a
// missing key and throws when the type is wrong.
float NumberOr(const json& entry, const char* key, float fallback) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<float>() : fallback;
}

// Each field starts at the default of EffectLook and is handed back as its own fallback, so the
// struct stays the one place where defaults are set. The entry must be an object, because
// json::value throws on anything else; the caller checks this.
EffectLook ReadEffect(const std::string& key, const json& entry) {
    EffectLook look;
    look.sprite = entry.value("sprite", key);
    if (entry.contains("color")) {
        // A colour that is not a string becomes nullopt here, so it shares the warning below with
        // a string that ParseColor cannot read. Either way the look keeps its white and the effect
        // is still usable.
        const auto color = entry["color"].is_string()
                               ? engine::SpriteCatalogue::ParseColor(entry["color"].get<std::string>())
                               : std::nullopt;
        if (color) {
            look.color = *color;
        } else {
            engine::Log::Warning(std::string(kAsset) + ", effect '" + key + "': colour " +
                                 entry["color"].dump() + " is unusable; white");
        }
    }
    look.size = NumberOr(entry, "size", look.size);
    look.speed = NumberOr(entry, "speed", look.speed);
    look.lifetime = NumberOr(entry, "lifetime", look.lifetime);
    look.rate = NumberOr(entry, "rate", look.rate);
    look.burst = static_cast<int>(NumberOr(entry, "burst", static_cast<float>(look.burst)));
    look.duration = NumberOr(entry, "duration", look.duration);
    look.loop = entry.value("loop", look.loop);
    look.direction = NumberOr(entry, "direction", look.direction);
    look.spread = NumberOr(entry, "spread", look.spread);
    // Only the exact text "World" selects world space; any other string, including "world", means
    // local.
    look.world = entry.value("space", std::string("Local")) == "World";
    look.sortingOrder = static_cast<int>(NumberOr(entry, "sortingOrder", 0.0f));
    return look;
}

// Particles of that look on the object, drawn on the board's layer; they play when told to.
engine::ParticleSystem& AddParticles(engine::GameObject& object, const EffectLook& look) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    // The particles stay idle after the object is built, which lets a template carry them before
    // they are wanted, as the airplane's two sprays and the landing field's splash do. Whoever
    // holds the system has to start it.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(look.loop);
    particles->SetDuration(look.duration);
    particles->SetStartLifetime(look.lifetime);
    particles->SetRateOverTime(look.rate);
    particles->SetBurstCount(look.burst);
    particles->SetStartSpeed(look.speed);
    particles->SetStartSize(look.size);
    particles->SetStartColor(look.color);
    particles->SetStartDirection(look.direction);
    particles->SetSpread(look.spread);
    particles->SetSimulationSpace(look.world ? engine::ParticleSystemSimulationSpace::World
                                             : engine::ParticleSystemSimulationSpace::Local);
    auto* renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    // The sprite gets the same size as the particles' start size, so one "size" in the data sets
    // both.
    renderer->SetSprite(engine::Sprite(look.sprite, {look.size, look.size}));
    renderer->SetSortingLayerName("Items");
    renderer->SetSortingOrder(look.sortingOrder);
    return *particles;
}

// Tries the enum's members one by one and compares the text of each, so the match is exact,
// including case. A missing name arrives as a null json and ends as nullopt, just like an unknown
// one; the callers drop the row in both cases.
std::optional<AnimationNames> ParseAnimationName(const json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    for (const AnimationNames name : Zeth::EnumMembers<AnimationNames>::values) {
        if (Animations::ToString(name) == value.get<std::string>()) {
            return name;
        }
    }
    return std::nullopt;
}

// The adapter's tables; a bad row is dropped with a warning naming it.
AdapterData ReadAdapter(const std::string& key, const json& entry) {
    AdapterData adapter;
    adapter.skeleton = entry.value("skeleton", "");
    for (const json& row : entry.value("animations", json::array())) {
        // The is_object test must come first, since json::value throws on a row that is, say, a
        // bare string. Such a row gets no name and is dropped with the warning, leaving the rest
        // of the table intact.
        const auto name = row.is_object() ? ParseAnimationName(row.value("name", json())) : std::nullopt;
        // A row without "loop" counts as 0. The value must be a JSON integer: 1 passes, while 1.0
        // and true do not.
        const json loop = row.is_object() ? row.value("loop", json(0)) : json();
        if (!name || !loop.is_number_integer() || !row["animation"].is_string()) {
            engine::Log::Warning(std::string(kAsset) + ", adapter '" + key + "': animation row " +
                                 row.dump() + " is unusable; dropped");
            continue;
        }
        adapter.animations.push_back({*name, loop.get<int>(), row["animation"].get<std::string>()});
    }
    for (const json& rule : entry.value("completeAnimationsListAnimations", json::array())) {
        // Both ends of the rule must name known animations; a rule with just one of them is
        // dropped whole, so no half rule reaches an adapter.
        const auto name = rule.is_object() ? ParseAnimationName(rule.value("name", json())) : std::nullopt;
        const auto next = rule.is_object() ? ParseAnimationName(rule.value("next", json())) : std::nullopt;
        if (!name || !next) {
            engine::Log::Warning(std::string(kAsset) + ", adapter '" + key + "': completion rule " +
                                 rule.dump() + " is unusable; dropped");
            continue;
        }
        adapter.complete.push_back({*name, *next});
    }
    return adapter;
}

// Adapters are read before pieces because a piece refers to its adapter by name. Each look
// receives its own copy, so several pieces can name the same adapter and the local map can go when
// the function returns.
std::map<std::string, PieceLook> ReadLooks(const json& asset) {
    std::map<std::string, AdapterData> adapters;
    // Kept in a named variable because items() only refers to the json it walks: called directly
    // on the temporary that value() returns, it would leave the loop reading a destroyed object.
    // The same holds for the pieces below and the effects in RegisterPuzzleTemplates.
    const json adapterEntries = asset.value("adapters", json::object());
    for (const auto& [key, entry] : adapterEntries.items()) {
        if (entry.is_object()) {
            adapters[key] = ReadAdapter(key, entry);
        }
    }
    std::map<std::string, PieceLook> looks;
    const json pieceEntries = asset.value("pieces", json::object());
    for (const auto& [key, entry] : pieceEntries.items()) {
        // An entry that is not an object is skipped without a warning, and lookOf later treats
        // that piece as if it had no entry.
        if (!entry.is_object()) {
            continue;
        }
        PieceLook look;
        look.sprite = entry.value("sprite", key);
        if (entry.contains("size") && entry["size"].is_number()) {
            look.size = entry["size"].get<float>();
        }
        if (entry.contains("adapter")) {
            const auto found = adapters.find(entry.value("adapter", ""));
            // An unknown adapter costs the piece only its animation; its sprite and size are still
            // stored.
            if (found == adapters.end()) {
                engine::Log::Warning(std::string(kAsset) + ", piece '" + key + "': no adapter " +
                                     entry["adapter"].dump());
            } else {
                look.adapter = found->second;
            }
        }
        looks[key] = std::move(look);
    }
    return looks;
}

// Draws the sprite as a square of the given side. The renderer is returned so that the caller can
// set a sorting order; callers that don't leave it at the renderer's default.
engine::SpriteRenderer& AddPicture(engine::GameObject& object, const std::string& sprite, float size,
                                   const char* layer) {
    auto* picture = object.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Sprite(sprite, {size, size}));
    picture->SetSortingLayerName(layer);
    return *picture;
}

// The child "Skeleton" of a piece: picture, skeletal animation and the adapter of type A.
template <class A>
void AddSkeleton(engine::GameObject& root, const PieceLook& look) {
    // The child is made even when the look has no adapter, so the picture sits on "Skeleton" and
    // not on the root in both cases.
    engine::GameObject* child = engine::GameObject::Create("Skeleton", &root);
    AddPicture(*child, look.sprite, look.size, "Items");
    if (!look.adapter) {
        return;
    }
    auto* skeleton = child->AddComponent<engine::SkeletonAnimation>();
    std::string error;
    // A failure is logged under the root's name and the build goes on: the adapter below is still
    // added with its tables.
    if (!skeleton->SetSkeletonData(look.adapter->skeleton, &error)) {
        engine::Log::Error(root.name() + ": its skeleton is unusable: " + error);
    }
    auto* adapter = child->AddComponent<A>();
    // Copied, not moved, because the look is shared by every object built from this template.
    adapter->animations = look.adapter->animations;
    adapter->completeAnimationsListAnimations = look.adapter->complete;
}

// How the game makes each piece type it plays.
using PieceBuilder = std::function<void(engine::GameObject&, TCars, const PieceLook&)>;

// A piece of class P with its picture and, when its look names one, its adapter of class A; the
// picture's sorting order sets it above or below the cars.
template <class P, class A>
PieceBuilder Builder(int sortingOrder = 0) {
    // P and A are fixed when the builder is made, so only the sorting order needs capturing. The
    // piece type is ignored, since each class used here stands for a single type.
    return [sortingOrder](engine::GameObject& root, TCars, const PieceLook& look) {
        root.AddComponent<P>();
        AddSkeleton<A>(root, look);
        // The order is set after AddSkeleton because the picture does not exist before it.
        // Pictures a caller adds to the root later keep their own order.
        for (engine::SpriteRenderer* picture : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
            picture->SetSortingOrder(sortingOrder);
        }
    };
}

// One class serves many car types, so the type given at build time is stored on the controller.
// This is the one builder that makes use of that argument.
PieceBuilder CarBuilder() {
    return [](engine::GameObject& root, TCars type, const PieceLook& look) {
        root.AddComponent<InGame::CarController>()->type = type;
        root.AddComponent<InGame::EffectsController>();
        AddSkeleton<InGame::CarAnimationController>(root, look);
    };
}

// A special vehicle of class P: driven and drawn like a car, with a car's effects.
template <class P>
PieceBuilder VehicleBuilder() {
    // Differs from CarBuilder in the controller's class and in leaving the type unset; the look
    // still has to name an adapter that suits CarAnimationController.
    return [](engine::GameObject& root, TCars, const PieceLook& look) {
        root.AddComponent<P>();
        root.AddComponent<InGame::EffectsController>();
        AddSkeleton<InGame::CarAnimationController>(root, look);
    };
}

using EffectOf = std::function<EffectLook(const std::string&)>;

std::map<TCars, PieceBuilder> PieceBuilders(const EffectOf& effectOf) {
    std::map<TCars, PieceBuilder> builders;
    // Every type that IsTractor accepts gets the plain car builder. The assignments below come
    // later and replace it for any type they also name, so this loop has to stay first.
    for (const TCars type : InGame::AllTCars()) {
        if (InGame::PuzzleUtils::IsTractor(type)) {
            builders[type] = CarBuilder();
        }
    }
    builders[TCars::Cow] = [](engine::GameObject& root, TCars, const PieceLook& look) {
        root.AddComponent<InGame::CowController>();
        // The name of a template that RegisterPuzzleTemplates registers; renaming one means
        // renaming the other.
        root.AddComponent<InGame::EffectsController>()->smoke = "EffectDust";  // hooves, not an engine
        AddSkeleton<InGame::CowAnimationController>(root, look);
    };
    // Builds no skeleton, so an adapter named in this piece's look has no effect.
    builders[TCars::ArrowSwitchDirection] = [](engine::GameObject& root, TCars, const PieceLook& look) {
        root.AddComponent<InGame::ArrowSwitchDirectionController>();
        engine::GameObject* child = engine::GameObject::Create("Picture", &root);
        AddPicture(*child, look.sprite, look.size, "Items").SetSortingOrder(-1);  // under the car on it
    };
    // The special vehicles, shot like cars.
    builders[TCars::TowTruck] = VehicleBuilder<InGame::JokerController>();
    builders[TCars::MonsterTruck] = VehicleBuilder<InGame::ClownController>();
    builders[TCars::Combine] = VehicleBuilder<InGame::PoliceController>();
    builders[TCars::Four] = VehicleBuilder<InGame::FourController>();
    // Obstacles; those lying on a car draw above it (sorting order 1), cells' floors below (-2).
    builders[TCars::Block] = Builder<InGame::BlockController, InGame::AnimatorController>();
    builders[TCars::Blockade] = Builder<InGame::BlockadeController, InGame::LockAnimationController>(1);
    builders[TCars::Tarpaliun] = Builder<InGame::TarpaliunController, InGame::LockAnimationController>(1);
    // Order 2 puts this picture above the obstacles that use 1, such as the blockade and the snow.
    builders[TCars::SleepCloud] = Builder<InGame::SleepCloudController, InGame::LockAnimationController>(2);
    builders[TCars::Smog] = Builder<InGame::SmogController, InGame::LockAnimationController>();
    builders[TCars::Tire] = Builder<InGame::ConeController, InGame::FenceAnimationController>();
    builders[TCars::BrokenCar] = Builder<InGame::BrokenCarController, InGame::AnimatorController>();
    builders[TCars::Snow] = Builder<InGame::SnowController, InGame::BushAnimationcontroller>(1);
    // With -2 the floor lies over the rails and landing fields at -3 and under the direction
    // switch at -1.
    builders[TCars::Grass] = Builder<InGame::GrassController, InGame::AnimatorController>(-2);
    builders[TCars::SignBlockade] = Builder<InGame::SignBlockadeController, InGame::AnimatorController>(2);
    builders[TCars::Barrier] = [](engine::GameObject& root, TCars, const PieceLook& look) {
        auto* barrier = root.AddComponent<InGame::BarrierController>();
        // Called directly and not through Builder, so the barrier's own picture keeps the default
        // order while the bar gets 1.
        AddSkeleton<InGame::LockAnimationController>(root, look);
        // The bar over the cells it closes; the barrier stretches it when it starts.
        engine::GameObject* bar = engine::GameObject::Create("Bar", &root);
        AddPicture(*bar, "BarrierBar", 1.0f, "Items").SetSortingOrder(1);
        // The bar is a child of the same root, so every barrier built points at its own bar, never
        // at one shared through the template.
        barrier->bar = bar;
    };
    // Trains and airplanes.
    builders[TCars::Truck] = Builder<InGame::TrainController, InGame::TruckAnimationController>(1);
    builders[TCars::Trailer] = Builder<InGame::TrainWagonController, InGame::AnimatorController>();
    // The airplane sprays from under both wings.
    const EffectLook water = effectOf("AirplaneWater");
    // The water look is fetched once, when the table is made, and captured by value. A missing
    // effect is thus reported once and not for each airplane, and the lambda does not depend on
    // effectOf, which is only a reference here.
    builders[TCars::Airplane] = [water](engine::GameObject& root, TCars type, const PieceLook& look) {
        // Makes the common builder and runs it at once, so the HelicopterController fetched on the
        // next line already exists.
        Builder<InGame::HelicopterController, InGame::AnimatorController>(3)(root, type, look);
        auto* plane = root.GetComponent<InGame::HelicopterController>();
        // The sprays scale with the picture: at a size of 0.84 they sit 0.294 to either side of
        // the centre and 0.084 below it.
        const float wing = look.size * 0.35f;
        // The sign picks the child's name, its position and the field that receives it, so -1 must
        // stay the left wing in all three places.
        for (const float side : {-1.0f, 1.0f}) {
            engine::GameObject* spray =
                engine::GameObject::Create(side < 0 ? "LeftWater" : "RightWater", &root);
            spray->transform().SetLocalPosition({side * wing, -look.size * 0.1f, 0.0f});
            (side < 0 ? plane->leftWater : plane->rightWater) = &AddParticles(*spray, water);
        }
    };
    return builders;
}

}  // namespace

// Template names come from LevelBuilder's constants, TemplateOf and the literals below, and most
// serve as the key into the asset too. A name changed in the data alone makes the lookup fall back
// to its default look.
void RegisterPuzzleTemplates() {
    std::string reason;
    const auto asset = engine::Resources::LoadJson(kAsset, &reason);
    // Returns before anything is registered, so an unusable asset leaves no partial set: the tile,
    // arrow and effect templates are absent as well as the pieces.
    if (!asset || !asset->is_object()) {
        engine::Log::Error(std::string("The puzzle's pieces \"") + kAsset + "\" are unusable (" + reason +
                           "); the puzzle has no pieces");
        return;
    }
    auto looks = std::make_shared<const std::map<std::string, PieceLook>>(ReadLooks(*asset));
    const auto lookOf = [looks](const std::string& name) {
        const auto found = looks->find(name);
        // A piece absent from the data still gets a template: its name serves as the sprite, it
        // fills a whole cell and it has no animation. Unlike a missing effect, this gives no
        // warning.
        return found != looks->end() ? found->second : PieceLook{name, 1.0f, std::nullopt};
    };
    auto effects = std::make_shared<std::map<std::string, EffectLook>>();
    const json effectEntries = asset->value("effects", json::object());
    for (const auto& [key, entry] : effectEntries.items()) {
        if (entry.is_object()) {
            (*effects)[key] = ReadEffect(key, entry);
        }
    }
    // Shares ownership of the map, so copies of this function stay valid wherever they are kept.
    // It returns a look by value, which callers may store freely.
    const EffectOf effectOf = [effects](const std::string& name) {
        const auto found = effects->find(name);
        if (found != effects->end()) {
            return found->second;
        }
        engine::Log::Warning(std::string(kAsset) + ": no effect '" + name + "'; it is drawn as its name");
        EffectLook look;
        look.sprite = name;
        return look;
    };

    // The cell's look, and over it the tint of its state (grey, white when empty, the colour of its
    // top piece).
    const PieceLook tile = lookOf("PuzzleTile");
    const PieceLook state = lookOf("PuzzleTileState");
    // The looks are captured by copy because the engine runs this lambda after the function has
    // returned and its locals are gone.
    engine::Resources::RegisterTemplate("PuzzleTile", [tile, state](engine::GameObject& root) {
        AddPicture(root, tile.sprite, tile.size, "Ground");
        auto& tint =
            AddPicture(*engine::GameObject::Create("State", &root), state.sprite, state.size, "Ground");
        // Both pictures are on the layer "Ground", so only this order keeps the tint above the
        // cell's own picture.
        tint.SetSortingOrder(1);
        // The controller gets the tint's renderer and not the root's, so recolouring a cell leaves
        // its base picture alone.
        root.AddComponent<InGame::TileController>()->sRender = &tint;
    });
    const PieceLook arrow = lookOf(InGame::LevelBuilder::kArrowTemplate);
    engine::Resources::RegisterTemplate(
        InGame::LevelBuilder::kArrowTemplate, [arrow](engine::GameObject& root) {
            AddPicture(*engine::GameObject::Create("Picture", &root), arrow.sprite, arrow.size, "Items");
            // Covers the full cell whatever size the arrow's picture has, so a smaller sprite does
            // not shrink the area that can be hit.
            root.AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
            root.AddComponent<InGame::ArrowController>();
        });
    // The cells of a truck's track and of an airplane's landing field, under every piece.
    const PieceLook rail = lookOf(InGame::LevelBuilder::kRailTemplate);
    engine::Resources::RegisterTemplate(
        InGame::LevelBuilder::kRailTemplate, [rail](engine::GameObject& root) {
            AddPicture(*engine::GameObject::Create("Picture", &root), rail.sprite, rail.size, "Items")
                .SetSortingOrder(-3);
            root.AddComponent<InGame::RailRoadController>();
        });
    const PieceLook landing = lookOf(InGame::LevelBuilder::kLandingTemplate);
    // Looked up outside the lambda, so a missing splash is reported at registration and not for
    // every landing cell built.
    const EffectLook splash = effectOf("LandingSplash");
    engine::Resources::RegisterTemplate(
        InGame::LevelBuilder::kLandingTemplate, [landing, splash](engine::GameObject& root) {
            auto& field = AddPicture(*engine::GameObject::Create("Field", &root), landing.sprite,
                                     landing.size, "Items");
            field.SetSortingOrder(-3);
            auto* controller = root.AddComponent<InGame::HelicopterLandingController>();
            // The controller is handed its picture and its particles directly; both belong to
            // children of the same root and live as long as it does.
            controller->field = &field;
            controller->particles = &AddParticles(*engine::GameObject::Create("Splash", &root), splash);
        });
    // The cars' smoke, kept on the car, and the bursts that play once and go.
    for (const char* name : {"EffectSmoke", "EffectDust"}) {
        // The capture is evaluated in each pass of the loop, so each template keeps the look of
        // its own name.
        engine::Resources::RegisterTemplate(
            name, [look = effectOf(name)](engine::GameObject& root) { (void)AddParticles(root, look); });
    }
    for (const char* name : {"EffectMerge", "EffectAction"}) {
        engine::Resources::RegisterTemplate(name, [look = effectOf(name)](engine::GameObject& root) {
            (void)AddParticles(root, look);
            // This component is what sets the bursts apart from the smoke and dust above, which
            // are built from particles alone and stay until their owner goes.
            root.AddComponent<InGame::EffectController>();
        });
    }
    // Walks the finished table, so a type without a builder gets neither a piece template nor a
    // shot.
    for (const auto& [type, build] : PieceBuilders(effectOf)) {
        // The one name does three jobs: key of the look, name of the piece's template and, after
        // kLookPrefix, name of its shot. The shot reuses the look's sprite and size but is drawn
        // on the layer "UI" and has no controller.
        const std::string name = InGame::LevelBuilder::TemplateOf(type);
        const PieceLook look = lookOf(name);
        // The builder is copied into the lambda, since the table it comes from is destroyed when
        // the loop ends.
        engine::Resources::RegisterTemplate(
            name, [type, build, look](engine::GameObject& root) { build(root, type, look); });
        // A shot of the piece in flight: its picture only.
        engine::Resources::RegisterTemplate(
            std::string(InGame::ProjectileController::kLookPrefix) + name,
            [look](engine::GameObject& root) { AddPicture(root, look.sprite, look.size, "UI"); });
    }
}

}  // namespace scenes
