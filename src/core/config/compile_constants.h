#pragma once

#include <string_view>

/// What this build is. Code tests these instead of asking the platform; the desktop build keeps the
/// Android values, so that it runs the paths that ship.
namespace zavudu::CompileConstants {

inline constexpr std::string_view PLATFORM_WIN = "WIN";
inline constexpr std::string_view PLATFORM_OSX = "OSX";
inline constexpr std::string_view PLATFORM_ANDROID = "ANDROID";
inline constexpr std::string_view PLATFORM_IOS = "IOS";
inline constexpr std::string_view PLATFORM_LINUX = "LINUX";

inline constexpr std::string_view EXTENSION_WIN = ".exe";
inline constexpr std::string_view EXTENSION_OSX = ".app";
inline constexpr std::string_view EXTENSION_ANDROID = ".apk";
inline constexpr std::string_view EXTENSION_ANDROID_AAB = ".aab";

inline constexpr std::string_view BUNDLE_TYPE_STANDALONE = "standalone";
inline constexpr std::string_view BUNDLE_TYPE_ANDROID = "android_atc";
inline constexpr std::string_view BUNDLE_TYPE_IOS = "ios";

inline constexpr std::string_view CONTENT_TEST = "Test";
inline constexpr std::string_view CONTENT_PRE = "Pre";
inline constexpr std::string_view CONTENT_DEV = "Dev";
inline constexpr std::string_view CONTENT_EXP = "Exp";
inline constexpr std::string_view CONTENT_RELEASE = "Prod";
inline constexpr std::string_view CONTENT_LOCAL = "Local";

/// The application identifier of standalone builds.
inline constexpr std::string_view WIN_BUNDLE_IDENTIFIER = "com.vornhelm.zavudu";

// The two choices from which the platform and environment constants below follow.
inline constexpr std::string_view PLATFORM = PLATFORM_ANDROID;
inline constexpr std::string_view CONTENT_TYPE = CONTENT_RELEASE;

inline constexpr bool ANDROID = PLATFORM == PLATFORM_ANDROID;
inline constexpr bool IOS = PLATFORM == PLATFORM_IOS;
inline constexpr bool PLATFORM_IS_OSX = PLATFORM == PLATFORM_OSX;
inline constexpr bool PLATFORM_IS_WIN = PLATFORM == PLATFORM_WIN;
inline constexpr bool MOBILE = ANDROID || IOS;
inline constexpr bool STANDALONE = !MOBILE;
inline constexpr std::string_view BUNDLE_TYPE =
    ANDROID ? BUNDLE_TYPE_ANDROID : (IOS ? BUNDLE_TYPE_IOS : BUNDLE_TYPE_STANDALONE);
inline constexpr std::string_view EXTENSION =
    ANDROID ? EXTENSION_ANDROID : (PLATFORM_IS_WIN ? EXTENSION_WIN : EXTENSION_OSX);

inline constexpr bool CONTENT_IS_TEST = CONTENT_TYPE == CONTENT_TEST;
inline constexpr bool CONTENT_IS_PRE = CONTENT_TYPE == CONTENT_PRE;
inline constexpr bool CONTENT_IS_RELEASE = CONTENT_TYPE == CONTENT_RELEASE;
inline constexpr bool CONTENT_IS_LOCAL = CONTENT_TYPE == CONTENT_LOCAL;
inline constexpr bool CONTENT_IS_DEV = CONTENT_TYPE == CONTENT_DEV;
inline constexpr bool CONTENT_IS_EXP = CONTENT_TYPE == CONTENT_EXP;

/// Console-only logging; no strict registry checks, developer switches or debug screens.
inline constexpr bool RELEASE = ZAVUDU_RELEASE;
/// For the public store: no version label or developer tools.
inline constexpr bool RETAIL = ZAVUDU_RELEASE;

inline constexpr bool EDITOR = false;
inline constexpr bool CLIENT = true;
inline constexpr bool SRV_DIFF = false;
/// Skips the test for a newer client.
inline constexpr bool DEVELOP = false;
inline constexpr bool SEND_LOGS_ON_UDP_EXCEPTIONS = false;
/// Deploy files end in "pb" instead of "amf3".
inline constexpr bool DEPLOY_PROTOBUFF = false;
inline constexpr bool PREVENT_ICON_BUNDLE_LOAD = false;
inline constexpr bool DEPLOY_AMF_SERIALIZER = false;

}  // namespace zavudu::CompileConstants
