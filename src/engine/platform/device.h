#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/loop/engine.h"
#include "engine/math/shapes.h"

namespace engine {

/// The languages a device can report, as numbers that analytics records carry. The numbers are
/// this engine's own: once given they never change, and a new language takes the next free one.
enum class Language : int32_t {
  Unknown = 0,
  English = 1,
  Arabic = 2,
  Chinese = 3,
  Czech = 4,
  Danish = 5,
  Dutch = 6,
  Finnish = 7,
  French = 8,
  German = 9,
  Greek = 10,
  Hebrew = 11,
  Hindi = 12,
  Hungarian = 13,
  Indonesian = 14,
  Italian = 15,
  Japanese = 16,
  Korean = 17,
  Norwegian = 18,
  Polish = 19,
  Portuguese = 20,
  Romanian = 21,
  Russian = 22,
  Spanish = 23,
  Swedish = 24,
  Thai = 25,
  Turkish = 26,
  Ukrainian = 27,
  Vietnamese = 28,
};

/// What only a window on a real desktop can do.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool OpenInBrowser(const std::string& url) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

/// Facts about the device, and its browser and clipboard. Until the application says otherwise it
/// is an offline, English-speaking phone, so tests do not depend on the machine.
class Device : public Module {
 public:
  /// 32 hex digits, drawn on first use and kept in the data folder. It says nothing of the machine.
  const std::string& UniqueId();
  std::string Model() const;
  std::string OperatingSystem() const;

  /// In lower case: "en".
  const std::string& LanguageCode() const { return languageCode_; }
  /// The language of `LanguageCode`; `Unknown` for a rare one.
  Language SystemLanguage() const;
  /// Takes the language of a locale name such as "ru_RU.UTF-8"; "C" and "" mean English.
  void SetLocale(std::string_view locale);
  /// The locale name that the user's environment asks for.
  static std::string EnvironmentLocale();

  /// Dots per inch, as if the screen were as wide as a common phone's.
  float Dpi() const;
  /// The pixels that no notch or system bar covers.
  Rect SafeArea() const;

  /// While offline the web client opens no socket.
  bool IsOnline() const { return online_; }
  void SetOnline(bool online) { online_ = online; }

  /// Notes an http or https address in the journal and shows it in the desktop's browser, if there
  /// is one. An address without a scheme names a page that ships with the game (`PackagedFile`),
  /// which is opened by its file:// address. Anything else is refused with a warning, as is a page
  /// that the package lacks. No shell sees the text. False when refused or when the desktop has no
  /// browser to show it.
  bool OpenAddress(const std::string& address);

  std::string Clipboard() const { return desktop_ ? desktop_->Clipboard() : clipboard_; }
  void SetClipboard(const std::string& text);

  void Attach(Ref<Desktop> desktop) { desktop_ = std::move(desktop); }

 private:
  std::string uniqueId_;
  std::string languageCode_ = "en";
  std::string clipboard_;
  bool online_ = false;
  Ref<Desktop> desktop_;
};

}  // namespace engine
