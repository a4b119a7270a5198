#pragma once

namespace zavudu {

/// Something with an orderly end. `Dispose` is synchronous, harmless when repeated, and frees no
/// memory: the owner retires the object afterwards. Inherit it `virtual`.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace zavudu
