#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "content/serialization/exchanger.h"

/// Writes values through any composer. Each is written under the current key, which `SetKey` sets.
namespace zavudu::SerializationUtils {

/// Sets the text key; `key` must last until its value is written.
inline void SetKey(IComposer& composer, std::string_view key) {
  ExchangerUtils::StateBuffer(composer).keyAndIndex.Set(key);
}
/// Sets the byte key, which shares the bytes of the key encoded in advance.
inline void SetKey(IComposer& composer, const Utf8String& key) {
  ExchangerUtils::StateBuffer(composer).keyAndIndex.Set(static_cast<const Buffer&>(key));
}

inline void Serialize(IComposer& composer, std::nullptr_t) {
  ExchangerUtils::StateBuffer(composer).SetNullValue();
  composer.AddValue();
}

/// A flag, a number or a text. An unsigned 64-bit number counts as a real.
template <class T>
void Serialize(IComposer& composer, const T& value) {
  StateBuffer& state = ExchangerUtils::StateBuffer(composer);
  if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, uint64_t>) {
    state.SetValue(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    state.SetValue(static_cast<int64_t>(value));
  } else {
    state.SetValue(value);
  }
  composer.AddValue();
}

template <class T>
void Serialize(IComposer& composer, const std::optional<T>& value) {
  value ? Serialize(composer, *value) : Serialize(composer, nullptr);
}

void Serialize(IComposer& composer, std::string_view key, const auto& value) {
  SetKey(composer, key);
  Serialize(composer, value);
}

void Serialize(IComposer& composer, const Utf8String& key, const auto& value) {
  SetKey(composer, key);
  Serialize(composer, value);
}

/// Runs `writeContent` with no key set, and puts the container's own key back afterwards.
void WithinContainer(IComposer& composer, std::invocable auto writeContent) {
  StateBuffer& state = ExchangerUtils::StateBuffer(composer);
  const KeyAndIndex outer = state.keyAndIndex;
  state.Clear();
  writeContent();
  state.keyAndIndex = outer;
}

/// `writeMembers` writes each member under a key. See `IComposer::BeginObject` for `object`.
void SerializeObject(IComposer& composer, const void* object, std::invocable auto writeMembers) {
  ExchangerUtils::StateBuffer(composer);
  if (composer.BeginObject(object)) return;
  WithinContainer(composer, writeMembers);
  composer.EndObject();
}

/// `write` is given each element.
void SerializeList(IComposer& composer, const auto& list, auto write) {
  ExchangerUtils::StateBuffer(composer);
  if (composer.BeginList(&list, list.size())) return;
  WithinContainer(composer, [&] {
    int32_t index = 0;
    for (const auto& element : list) {
      ExchangerUtils::StateBuffer(composer).keyAndIndex.index = index++;
      write(element);
    }
  });
  composer.EndList();
}

/// A map with text keys, as an object; `write` is given each value.
void SerializeDictionary(IComposer& composer, const auto& dictionary, auto write) {
  SerializeObject(composer, &dictionary, [&] {
    for (const auto& [key, value] : dictionary) {
      SetKey(composer, key);
      write(value);
    }
  });
}

}  // namespace zavudu::SerializationUtils
