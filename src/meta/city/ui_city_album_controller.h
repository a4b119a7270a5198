#pragma once

#include <memory>
#include <vector>

#include "core/input/input_event_broadcaster.h"
#include "engine/assets/asset_source.h"
#include "tables/row_types.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace engine {
class Sprite;
class Tween;
}  // namespace engine

namespace zavudu {

class CityBuilderModel;
class CloseButtonController;
class IconsManager;
class InputManager;
class MainUiModel;
class WindowsManager;
struct UICityAlbumHierarchy;

/// A card viewer over the cities: the built ones with their picture, the current one with its
/// progress, those to come as future cards. Its owner shows and hides it.
class UICityAlbumController final : public UIElementController {
 public:
  static constexpr int32_t maxCitiesCount = 10;

  UICityAlbumController(UICityAlbumHierarchy& view, Context& context);
  ~UICityAlbumController() override;

  /// Reveals the current city's picture like a photo, then lets the album be closed.
  void PlayPhotoAppearance();
  /// Run once when the album is next closed.
  Action onCloseCallback;

  int32_t Selected() const { return selected_; }
  const Ref<UICityAlbumHierarchy>& View() const { return hierarchy; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The city destroys the view once the album is disposed, so a turn or the photo reveal under
  /// way stops here rather than finish on it.
  void OnDispose() override;

 private:
  void UpdateCity();
  void SetPicture(const std::optional<int32_t>& city);
  void ShowProgress(float value);
  bool CanTurn(const Ref<engine::Button>& button) const;
  void Previous();
  void Next();
  void HandleSwipe(InputEventBroadcaster&, const InputEventArgs& args);
  void Close();

  Ref<UICityAlbumHierarchy> hierarchy;
  Ref<CityBuilderModel> model_;
  int32_t selected_ = 0;
  std::vector<RowRef<CityEntry>> sortedCities_;
  Ref<IconsManager> iconsManager_;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
  Ref<MainUiModel> uiModel_;
  Ref<engine::Tween> tween_;
  engine::Asset<engine::Sprite> selectedSprite_;
  Ref<InputManager> inputManager_;
  Ref<WindowsManager> windowsManager_;
  std::unique_ptr<CloseButtonController> closeButtonController_;
  Subscription swipe_;
};

}  // namespace zavudu
