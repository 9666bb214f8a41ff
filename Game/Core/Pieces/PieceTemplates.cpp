/*
 * Reads the piece asset and makes two prefabs from it. FromAsset turns the JSON into plain checked
 * values, and the prefab builders capture copies of these, so they do not depend on the document
 * when an instance is built later. Load and Parse differ only in where the JSON comes from.
 */
#include "Game/Core/Pieces/PieceTemplates.h"

#include <string>

#include "Base/Exception.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Core/Pieces/MultiTrayPiece.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Utils/AssetJson.h"
#include "Game/Core/Utils/SpriteLook.h"

namespace Plovix::Game {
namespace {

constexpr const char* PieceLayer = "Piece";

// One piece's numbers; ShapeOf lets through only values above zero.
struct PieceShape {
  float blockSpacing;
  stavo::Vector2 touchArea;
};

// The rotation hint as read from the asset; the offset is local to the piece's root.
struct HintLook {
  stavo::Vector3 offset;
  SpriteLook look;
};

PieceShape ShapeOf(const nlohmann::json& entry) {
  const PieceShape shape{entry.at("blockSpacing").get<float>(),
                         {entry.at("touchArea").at(0).get<float>(), entry.at("touchArea").at(1).get<float>()}};
  // The negated comparison refuses NaN along with zero and negative numbers, which a plain "<= 0"
  // test would let pass.
  if (!(shape.blockSpacing > 0)) throw sys::FormatException("A piece's blockSpacing must be positive.");
  if (!(shape.touchArea.x > 0 && shape.touchArea.y > 0)) throw sys::FormatException("A piece's touchArea must be positive.");
  return shape;
}

// Everything but the piece component, which comes last so that it finds its Selectable when it wakes.
void AddTouchArea(stavo::SceneObject& root, const PieceShape& shape) {
  auto area = root.AddComponent<stavo::SpriteRenderer>();
  area->SetSortingLayerName(PieceLayer);
  area->SetEnabled(false);
  root.AddComponent<stavo::BoxCollider2D>()->SetSize(shape.touchArea);
  root.AddComponent<InputSystem::Selectable>();
}

stavo::Prefab PiecePrefab(const PieceShape& shape) {
  return stavo::Prefab(std::string(PieceTemplates::PieceName), [shape](stavo::SceneObject& root) {
    AddTouchArea(root, shape);
    root.AddComponent<Piece>(shape.blockSpacing);
  });
}

stavo::Prefab MultiTrayPiecePrefab(const PieceShape& shape, const HintLook& hint) {
  return stavo::Prefab(std::string(PieceTemplates::MultiTrayPieceName), [shape, hint](stavo::SceneObject& root) {
    AddTouchArea(root, shape);
    // The hint is made before the piece component because the component's constructor takes its
    // handle. It starts as a child of the root, which is what the offset is relative to;
    // MultiTrayPiece detaches it in Start.
    stavo::Ref<stavo::SceneObject> gizmos = root.GetWorld().CreateObject("RotateGizmos");
    gizmos->GetTransform().SetParent(&root.GetTransform(), false);
    gizmos->GetTransform().SetLocalPosition(hint.offset);
    hint.look.AddTo(*gizmos)->SetSortingLayerName(PieceLayer);
    root.AddComponent<MultiTrayPiece>(shape.blockSpacing, gizmos);
  });
}

PieceTemplates FromAsset(const nlohmann::json& asset) {
  // A missing key throws in at() and a wrong type in get(), so all the lookups, including those in
  // ShapeOf, sit inside the callback given to Read.
  return AssetJson::Read(PieceTemplates::AssetName, [&] {
    const nlohmann::json& multi = asset.at(std::string(PieceTemplates::MultiTrayPieceName));
    const nlohmann::json& gizmos = multi.at("rotateGizmos");
    // Offset and look come from the same JSON object, from which SpriteLook::Of takes its part.
    const HintLook hint{AssetJson::Vector3Of(gizmos.at("offset")), SpriteLook::Of(gizmos)};
    return PieceTemplates{PiecePrefab(ShapeOf(asset.at(std::string(PieceTemplates::PieceName)))),
                          MultiTrayPiecePrefab(ShapeOf(multi), hint)};
  });
}

}  // namespace

PieceTemplates PieceTemplates::Load() { return FromAsset(AssetJson::Load(AssetName)); }

PieceTemplates PieceTemplates::Parse(std::string_view json) { return FromAsset(AssetJson::Parse(json, AssetName)); }

}  // namespace Plovix::Game
