#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The fields of a multipart POST, in the order added. A name may occur more than once.
class WebForm {
 public:
  struct Part {
    std::string name;
    std::string value;
    /// Both are empty for a text field.
    std::string fileName;
    std::string contentType;
  };

  void AddField(std::string name, std::string value);
  void AddBinaryData(std::string name, std::string bytes, std::string fileName,
                     std::string contentType = "application/octet-stream");

  const std::vector<Part>& Parts() const { return parts_; }

  /// The value of the first part of that name.
  std::optional<std::string> Find(std::string_view name) const;

 private:
  std::vector<Part> parts_;
};

}  // namespace engine
