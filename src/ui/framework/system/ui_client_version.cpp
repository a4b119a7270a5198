/*
 * Fills a label with the joined texts of the version info providers and decides whether it shows.
 * Two flags, one from the developer settings and one from the build type, must both be on.
 * `Initialize` finds the label and sets the flags before the first `Refresh`, which later runs
 * again on each `LogReporterModel::Modified` and on each switch.
 */
#include "ui/framework/system/ui_client_version.h"

#include <algorithm>

#include "core/config/compile_constants.h"
#include "core/errors/log_reporter_model.h"
#include "core/registry/assembly_scanner_utils.h"
#include "foundation/geometry/color_utils.h"
#include "ui/framework/system/ui_system_canvas.h"

namespace zavudu {

void UIClientVersion::Initialize() {
  const Ref<UISystemCanvas> canvas = GetSharedObject<UISystemCanvas>();
  if (canvas->Config->ClientVersion) {
    engine::SceneObject& label =
        engine::Instantiate(*canvas->Config->ClientVersion, &canvas->Hierarchy->Object());
    label_ = label.GetComponentInChildren<engine::Text>(engine::Inactive::Include);
  } else {
    label_ = canvas->Hierarchy->VersionLabel;
  }
  activeByDebug_ = !UISystemDeveloperSettings::hideVersionLabel;
  activeByVersionType_ = !CompileConstants::RETAIL;
  Refresh();
  AddDisposable(LogReporterModel::Modified.Subscribe(this, &UIClientVersion::Refresh));
}

void UIClientVersion::SwitchActiveByDebug() {
  // While `hideVersionLabel` is on this gives false from either state, so the label can be
  // switched off but not on.
  activeByDebug_ = !activeByDebug_ && !UISystemDeveloperSettings::hideVersionLabel;
  Refresh();
}

void UIClientVersion::Refresh() {
  if (!label_) return;
  const bool shown = activeByDebug_ && activeByVersionType_;
  label_->Object().SetActive(shown);
  if (!shown) return;
  label_->SetText(Compose());
  if (CompileConstants::CONTENT_IS_RELEASE || CompileConstants::CONTENT_IS_PRE)
    label_->SetColor(ColorUtils::HexToColor("00FFFFFF"));
}

std::string UIClientVersion::Compose() {
  // The providers are created once, at the first `Compose`; as `Refresh` returns early for a
  // hidden label, one that never shows creates none. The stable sort keeps providers with equal
  // `Sort` values in the order they were created.
  if (!std::exchange(listed_, true)) {
    list_ = AssemblyScannerUtils::CreateInstances<ICurrentVersionInfoProvider>(
        *context->assemblyScanner);
    std::ranges::stable_sort(list_, {}, [](const auto& provider) { return provider->Sort(); });
  }
  std::string text;
  for (const auto& provider : list_) {
    std::optional<std::string> part = provider->GetInfo();
    if (!part) continue;
    // A colour is accepted with or without its "#": "FF0000" and the part "1.2" give
    // "<color=#FF0000>[1.2]</color>". A part without a colour gets no brackets.
    if (const std::optional<std::string> color = provider->Color()) {
      part = "<color=" + (color->starts_with('#') ? *color : "#" + *color) + ">[" + *part +
             "]</color>";
    }
    text += (text.empty() ? "" : " ") + *part;
  }
  return text;
}

}  // namespace zavudu
