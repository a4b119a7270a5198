#pragma once

namespace zavudu {

/// The object behind a pointer of any kind, or the value itself: lets one template serve lists of
/// values and lists of pointers.
template <class T>
decltype(auto) Pointee(T& item) {
  if constexpr (requires { *item; }) {
    return *item;
  } else {
    return (item);
  }
}

}  // namespace zavudu
