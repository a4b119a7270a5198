/*
 * Funnels file writes through TryOperation, which turns exceptions into reports and a false
 * result. A std::system_error also sets the shared flag ioBlocked, which nothing here clears, so
 * later calls return before running their action.
 */
#include "core/errors/exc.h"
#include "engine/files/files.h"
#include "foundation/io/io_utils.h"

namespace zavudu::IOUtils {

std::atomic<bool> ioBlocked = false;

bool TryOperation(const std::function<void()>& action) {
  if (ioBlocked) return false;
  try {
    action();
    return true;
  } catch (const std::system_error& error) {
    // Set before the reports, so a TryOperation call made while reporting returns at once.
    ioBlocked = true;
    Exc::Report(ExcMap::FREE_SPACE_ERROR);
    Exc::Report(ExcMap::IO_DETAILED_EXCEPTION, error);
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::IO_DETAILED_EXCEPTION, error);
  }
  return false;
}

void TryWriteToStream(const std::string& path, std::string_view bytes,
                      std::string_view separatorBytes) {
  // Bytes and separator are joined first, so one append carries both.
  TryOperation([&] { engine::AppendToFile(path, std::string(bytes).append(separatorBytes)); });
}

void TrySaveFile(const std::string& key, std::string_view bytes) {
  if (!engine::FileExists(key)) TrySaveText(key, bytes);
}

bool TrySaveText(const std::string& filePath, std::string_view text) {
  return TryOperation([&] { engine::WriteFileAtomically(filePath, text); });
}

}  // namespace zavudu::IOUtils
