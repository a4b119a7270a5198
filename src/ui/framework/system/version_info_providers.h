#pragma once

#include <optional>
#include <string>

namespace zavudu {

/// One part of the version label. Register implementations with
/// `registry.Add<ICurrentVersionInfoProvider, T>()`; the label orders them by `Sort`.
class ICurrentVersionInfoProvider {
 public:
  virtual ~ICurrentVersionInfoProvider() = default;
  /// Nothing when this part has nothing to tell.
  virtual std::optional<std::string> GetInfo() const = 0;
  /// A colour text, with or without "#".
  virtual std::optional<std::string> Color() const { return std::nullopt; }
  virtual int Sort() const = 0;
};

/// How the deploy is fetched, when a developer switch keeps it off line: "offline" or
/// "lazyOnline", in green.
class OfflineModeInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  std::optional<std::string> Color() const override { return "#00AA00"; }
  int Sort() const override { return 0; }
};

/// The build's platform, in lower case.
class PlatformCurrentVersionInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  int Sort() const override { return 1; }
};

class EditorCurrentVersionInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  int Sort() const override { return 2; }
};

/// The three-part version of the resource "version".
class CurrentBuildVersionInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  int Sort() const override { return 3; }
};

class ContentTypeInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  int Sort() const override { return 3; }
};

/// The deploy that the player has, once it is known.
class DeployVersionInfoProvider final : public ICurrentVersionInfoProvider {
 public:
  std::optional<std::string> GetInfo() const override;
  std::optional<std::string> Color() const override { return color; }
  int Sort() const override { return 10; }

  std::optional<std::string> color;
};

/// The resource "version", or nothing.
std::optional<std::string> BuildVersionText();

}  // namespace zavudu
