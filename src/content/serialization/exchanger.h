#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "content/serialization/state_buffer.h"

namespace zavudu {

/// A reader or writer of documents, which passes one value at a time through the state buffer that
/// its user attaches. Its stream is attached with `SetStream`: the bytes that a reader reads, the
/// text that a writer appends to; the caller keeps either. One thread uses it at a time.
class IExchanger {
 public:
  virtual ~IExchanger() = default;

  /// Null until one is attached.
  const std::shared_ptr<StateBuffer>& GetStateBuffer() const { return state_; }
  /// The buffer is shared with whoever attached it; null detaches it.
  void SetStateBuffer(std::shared_ptr<StateBuffer> buffer) { state_ = std::move(buffer); }
  /// Makes ready for a new document, clearing the state buffer when there is one.
  virtual void Clear() = 0;

 protected:
  std::shared_ptr<StateBuffer> state_;
};

namespace ExchangerUtils {

/// The exchanger's state buffer: a new one, attached, when it has none. Every reader and writer of
/// rows and documents calls it before it reads or writes.
inline zavudu::StateBuffer& StateBuffer(IExchanger& exchanger) {
  if (!exchanger.GetStateBuffer()) [[unlikely]]
    exchanger.SetStateBuffer(std::make_shared<zavudu::StateBuffer>());
  return *exchanger.GetStateBuffer();
}

}  // namespace ExchangerUtils

/// A pull reader over bytes in memory. Each step sets `lastResult`. A container that has begun is
/// read or skipped to its end before its next sibling. After `Error` only `Clear` is of use. A step
/// without a state buffer throws `SerializationError` "StateBuffer is null!".
class IParser : public IExchanger {
 public:
  /// Containers nested deeper than this are an `Error`.
  static constexpr size_t kMaxDepth = 256;

  /// Starts on a document. The bytes are not copied.
  void SetStream(std::string_view bytes);
  void Clear() override;

  virtual void ParseValue() = 0;
  /// The next member's key and value, or `ObjectEnd`.
  virtual void ParseObjectElement() = 0;
  /// The next element, or `ListEnd`. Takes what the last call answered, or -1 at the list's start.
  virtual int32_t ParseListElement(int32_t count) = 0;

  bool AtEnd() const { return position_ == bytes_.size(); }
  /// The byte that the next step reads.
  size_t Position() const { return position_; }
  /// What the last `Error` was, and at which byte; empty before one.
  const std::string& Problem() const { return problem_; }

  /// Kept for the caller; this library never reads it.
  std::any UserData;

 protected:
  /// The attached state buffer. Throws when there is none.
  StateBuffer& State() {
    if (!state_) [[unlikely]]
      NoStateBuffer();
    return *state_;
  }
  [[noreturn]] static void NoStateBuffer();

  /// Sets `Error`. Always answers false.
  bool Fail(std::string_view problem);

  /// `bytes` as standard UTF-8, lasting until `Clear`. A pair of surrogates becomes the character
  /// that it stands for, and anything malformed U+FFFD.
  std::string_view DecodeText(std::string_view bytes);
  /// Keeps `text` until `Clear`.
  std::string_view Keep(std::string text) { return kept_.emplace_back(std::move(text)); }

  std::string_view bytes_;
  size_t position_ = 0;

 private:
  std::string problem_;
  std::deque<std::string> kept_;
};

/// A streaming writer. The caller puts a key, when there is one, and the value into the state
/// buffer; `SerializationUtils` does that. Without a state buffer it writes nothing, and a
/// container counts as written in full.
class IComposer : public IExchanger {
 public:
  /// A container is known by its address, so it must live until `Clear`; null writes a null. True
  /// means that the value is written in full, as a null or a reference: no content or end follows.
  virtual bool BeginObject(const void* object) = 0;
  virtual bool BeginList(const void* list, size_t count) = 0;
  virtual void AddValue() = 0;
  virtual void EndObject() = 0;
  virtual void EndList() = 0;

  IComposer() = default;
  IComposer(const IComposer&) = delete;
  IComposer& operator=(const IComposer&) = delete;

  /// Writes at the end of `output` from now on; the caller keeps it alive while this writes. Until
  /// then the composer writes into text of its own.
  void SetStream(std::string& output) { stream_ = &output; }
  /// The text written into: the attached one, or else the composer's own, which holds what has
  /// been written since `Clear`.
  const std::string& Output() const { return *stream_; }
  /// Forgets the document's state and empties the composer's own text, not an attached one.
  void Clear() override;

  /// Kept for the caller; this library never reads it.
  std::any UserData;

 protected:
  std::string& Out() { return *stream_; }

 private:
  std::string own_;
  std::string* stream_ = &own_;
};

}  // namespace zavudu
