#pragma once

#include <typeinfo>

namespace zavudu {

class IParser;
class IComposer;

/// Reads objects of type `T` from any parser, one member at a time.
template <class T>
class IDeserializer {
 public:
  virtual ~IDeserializer() = default;

  /// Fills `target` from the parser's current value, or its document's first; false, leaving
  /// `target` as it was, for a null. Throws `SerializationError` for anything but an object or a
  /// null.
  virtual bool Deserialize(IParser& parser, T& target) = 0;
  /// Reads the member that the parser has just read, named by the state buffer's key, into `target`
  /// and answers `target`. Throws `SerializationError` without a key or without a target (see
  /// `DeserializationUtils::CheckMember`).
  virtual T* DeserializationCallback(IParser& parser, T* target) = 0;
  /// The type of the objects it fills: `T`, or the class derived from it that it reads.
  virtual const std::type_info& GetTargetType() const = 0;
};

/// Writes objects of type `T` to any composer.
template <class T>
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  /// Writes `object` under the composer's current key.
  virtual void Serialize(IComposer& composer, const T& object) const = 0;
  /// Writes what `object` holds, each member under its own key.
  virtual void SerializationCallback(IComposer& composer, const T& object) const = 0;
};

}  // namespace zavudu
