/*
 * Starts the game-state tree on a lasting object and gives gameplay code typed access to its
 * variables. Setters only write variables; the tree's own conditions react to them. OnInit must
 * have run before any setter or getter is used.
 */
#include "gameplay/states/game_state_manager.h"

#include "engine/assets/asset_source.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/scenes.h"
#include "gameplay/states/context_holder_component.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void GameStateManager::OnInit() {
  engine::SceneObject& object = engine::SceneObject::Create("GameStateManager");
  engine::MakePersistent(object);
  obj_ = &object;
  // The holder and its bottom context come before the tree, because a state that starts without a
  // context throws.
  object.AddComponent<ContextHolderComponent>().contexts.push_back(context);
  engine::BehaviourTree& tree = object.AddComponent<engine::BehaviourTree>();
  tree_ = &tree;
  tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>(TreeName));
  // Fetched once the tree is loaded; GetProgress and AllowLooking read through this handle.
  progress_ = tree.GetVariable<LevelProgress>(GameStateVariables::Progress);
}

void GameStateManager::SetProgress(LevelProgress progress) {
  tree_->SetVariable(GameStateVariables::Progress, progress);
}

void GameStateManager::SetLevelType(GameStateEnum type) {
  SetProgress(LevelProgress::Complete);
  tree_->SetVariable(GameStateVariables::LevelType, type);
}

void GameStateManager::SetLevelTypeDebug(GameStateEnum type) {
  SetLevelType(type);
  SetProgress(LevelProgress::Complete);
}

void GameStateManager::SetEnd(EndScreenType type) {
  tree_->SetVariable(GameStateVariables::EndType, type);
}

void GameStateManager::SetBool(std::string_view name, bool value) {
  tree_->SetVariable(name, value);
}

LevelProgress GameStateManager::GetProgress() const { return progress_.Value(); }

GameStateEnum GameStateManager::GetLevelType() const {
  return tree_->GetVariable<GameStateEnum>(GameStateVariables::LevelType).Value();
}

EndScreenType GameStateManager::GetEnd() const {
  return tree_->GetVariable<EndScreenType>(GameStateVariables::EndType).Value();
}

bool GameStateManager::GetBool(std::string_view name) const {
  return tree_->GetVariable<bool>(name).Value();
}

bool GameStateManager::AllowLooking() const {
  // An open window wins, even while the level is in play.
  if (GlobalWindowsEvent::currentWindow != 0) return false;
  return progress_.Value() == LevelProgress::Play;
}

void GameStateManager::DisposeIfInitialized() {
  // Empty when OnInit never ran. Destroying the object also ends its holder, which disposes the
  // level contexts still stacked above this manager's own.
  if (obj_) obj_->Destroy();
}

void GameStateManager::DisposeSubscriptions() {
  // Globals are not part of the tree, so they are reset separately, or a detected player would
  // carry over.
  auto& globals = engine::Get<engine::GlobalVariables>();
  globals.Set(GameStateVariables::PlayerDetected, false);
  globals.Set(GameStateVariables::Player, Ref<engine::SceneObject>());
}

}  // namespace zavudu
