#pragma once

#include <memory>
#include <string>

#include "core/context/context_instance.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class ActionsBusButton;
class CityBuilderModel;
class CityIncomeController;
class TemplatesManager;
class UICityAlbumController;
class UICityBuilderOfferController;
class UIManager;
struct CityBuilderHeaderHierarchy;

/// The screen parts of a city level: the header with the city's name and a hint line that tells
/// the hourly income or what to do, the album button with its album, and the offer button. A
/// level-context service made by the city controller; disposing it destroys them.
class CityBuilderUiController final : public SharedObjectWithDisposeFlagCheck {
 public:
  CityBuilderUiController();
  ~CityBuilderUiController() override;

  void UpdateHint();
  std::string GetHintText();
  void AlbumButtonClickHandler();
  /// Hides the header and its buttons and shows the album with the photo reveal; `callback` runs
  /// when the album is closed.
  void OpenAlbumAfterComplete(Action callback);
  /// Level-up phase 1: the income rise plays and the offer waits.
  void PlayBuildStartHandler();
  /// Level-up phase 4.
  void PlayBuildEndHandler();
  void PlayIncomeHint();
  /// A developer method: the rise to `income`.
  void PlayIncomeHintDebug(int32_t income) { IncomeAnimation(income); }

  UICityAlbumController* Album() const { return cityAlbumController_.get(); }
  CityBuilderHeaderHierarchy* Header() const { return hierarchy_.Get(); }
  engine::SceneObject* AlbumButton() const { return cityAlbumButton_.Get(); }

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  /// A template of the city's holder under the city's canvas; none when it is missing.
  engine::SceneObject* Make(const std::string& name);
  /// A template of the city's holder that is a canvas of its own; none when it is missing.
  engine::SceneObject* MakeCanvas(const std::string& name);
  void InitHeader();
  void InitOffer();
  void InitAlbum();
  /// The battle's enemy compass points at the signs that take the build.
  void InitCompass();
  void IncomeAnimation(int32_t newIncome);
  void AnimateDigits();
  void UpdateText(float p);

  Ref<TemplatesManager> templates_;
  Ref<engine::SceneObject> canvas_;
  /// The album has a canvas of its own, above the level's screens.
  Ref<engine::SceneObject> album_;
  Ref<CityBuilderHeaderHierarchy> hierarchy_;
  std::unique_ptr<UICityAlbumController> cityAlbumController_;
  Ref<engine::SceneObject> cityAlbumButton_;
  Ref<CityBuilderModel> model_;
  Ref<UIManager> uiManager_;
  Ref<CityIncomeController> incomeController_;
  Ref<engine::SceneObject> offerButton_;
  Ref<UICityBuilderOfferController> offerController_;
  int32_t newIncome_ = 0;
  int32_t currentIncome_ = 0;
  std::string code_;
  float size_ = 0;
  int32_t viewIncome_ = 0;
};

}  // namespace zavudu
