#pragma once

#include <memory>
#include <string>

#include "core/ownership.h"

namespace zavudu {

class Context;
class FilesManagerModel;

/// Starts the game once per process: builds the root context "Eternal" and its services, runs the
/// plug-in loaders and builds "Permanent". Lives as long as the running engine; its destruction
/// disposes every context and closes the log. Main thread.
class Executor final : public Tracked {
 public:
  /// `server` is a base address ending in "/", or empty to play offline.
  explicit Executor(std::string server = {});
  ~Executor() override;

  /// The engine's first call.
  void Start();
  /// Builds "Permanent" afresh, disposing the old one with its levels; the root and its services
  /// stay. Also the restart after a new deploy.
  void LoadPermanent();

  Context& Root() const { return *root_; }
  Ref<Context> Permanent() const { return permanentContext_; }

 private:
  void KeepStartSceneObjects() const;
  void StartLogging() const;
  void RegisterRootServices();
  /// The developer console's window, in builds that are not release builds.
  void AddDebugPanel() const;
  void RegisterErrorReporting();
  void StartDeployQueue();
  void LiftBlackScreen() const;
  void HandleDeployLoaded();
  void HandleDeployLoadStopped();
  void HandleLanguageChosen();
  void HandleBetweenLevels();
  /// Whether a level has begun that the game-state tree has not yet left.
  bool LevelInPlay() const;
  void TakeChosenLanguage();
  void HandleGameLoaded();
  void LoadStartScene();
  void HandleConsentAccepted();
  void StartGameStates();

  const std::string server_;
  std::unique_ptr<Context> root_;
  Ref<Context> permanentContext_;
  Ref<FilesManagerModel> filesManagerModel_;
  /// A language chosen during a level, taken between levels.
  bool languageWaits_ = false;
};

}  // namespace zavudu
