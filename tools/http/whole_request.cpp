#include "http/whole_request.h"

namespace zavudu::http {

httplib::Request ReadWhole(const httplib::Request& received,
                           const httplib::ContentReader& content) {
  httplib::Request request = received;
  if (request.is_multipart_form_data()) {
    auto part = request.files.end();
    content(
        [&](const httplib::MultipartFormData& header) {
          part = request.files.emplace(header.name, header);
          return true;
        },
        [&](const char* data, size_t size) {
          part->second.content.append(data, size);
          return true;
        });
    return request;
  }
  content([&](const char* data, size_t size) {
    request.body.append(data, size);
    return true;
  });
  if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    httplib::detail::parse_query_text(request.body, request.params);
  }
  return request;
}

}  // namespace zavudu::http
