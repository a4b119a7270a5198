#pragma once

#include <httplib.h>

namespace zavudu::http {

/// The whole request, read without the library's cap on url-encoded bodies, which is far below a
/// batch of statistics. Multipart parts and url-encoded fields are filled in as the library would.
httplib::Request ReadWhole(const httplib::Request& received, const httplib::ContentReader& content);

}  // namespace zavudu::http
