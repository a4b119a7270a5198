/*
 * Gives each error key a constant whose text equals its name, so a misspelt key fails to compile
 * where a misspelt literal would not. The text is what ties a report to its row in the table, so a
 * changed value needs the same change there.
 */
#pragma once

/// The error keys of `Exc::Report`. What happens to each is a row of the table "exceptions".
namespace zavudu::ExcMap {

// As character arrays these convert to the `std::string_view` that `Exc::Report` takes, without an
// allocation, and `inline` gives all source files that include them one shared definition.
inline constexpr char CONTENT_CORRUPT_GRAPHICS[] = "CONTENT_CORRUPT_GRAPHICS";
inline constexpr char CONTENT_MISSING_DATA[] = "CONTENT_MISSING_DATA";
inline constexpr char FREE_SPACE_ERROR[] = "FREE_SPACE_ERROR";
inline constexpr char HTTP_CONNECTION_TIME_MAXED_OUT[] = "HTTP_CONNECTION_TIME_MAXED_OUT";
inline constexpr char HTTP_UNABLE_TO_CONNECT[] = "HTTP_UNABLE_TO_CONNECT";
inline constexpr char HTTP_UNABLE_TO_DOWNLOAD_FILE[] = "HTTP_UNABLE_TO_DOWNLOAD_FILE";
inline constexpr char IO_DETAILED_EXCEPTION[] = "IO_DETAILED_EXCEPTION";
inline constexpr char MINOR_RUNTIME_ERROR[] = "MINOR_RUNTIME_ERROR";
inline constexpr char OUT_OF_MEMORY[] = "OUT_OF_MEMORY";
inline constexpr char RUNTIME_ERROR[] = "RUNTIME_ERROR";
inline constexpr char RUNTIME_WARNING[] = "RUNTIME_WARNING";
inline constexpr char SAFE_INVOKE_ERROR[] = "SAFE_INVOKE_ERROR";
inline constexpr char SHARED_OBJECT_ERROR[] = "SHARED_OBJECT_ERROR";
inline constexpr char TASK_ERROR[] = "TASK_ERROR";
inline constexpr char UNABLE_TO_CHECK_VERSION[] = "UNABLE_TO_CHECK_VERSION";
inline constexpr char UNHANDLED_ENGINE_ERROR[] = "UNHANDLED_ENGINE_ERROR";
inline constexpr char UNHANDLED_ENGINE_WARNING[] = "UNHANDLED_ENGINE_WARNING";
inline constexpr char USER_REPORT_ISSUE[] = "USER_REPORT_ISSUE";

}  // namespace zavudu::ExcMap
