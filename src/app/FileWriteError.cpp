/*
 * Builds the translated text for a file that could not be created: the quoted path, then the
 * write's failure reason.
 */
#include "app/FileWriteError.h"

#include "i18n/Translation.h"

namespace vellora {

std::string CannotCreateFileText(const std::string& path, const FileWrite& failure) {
  return Tr("Cannot create file \"") + path + Tr("\". ") + failure.FailureReason;
}

}  // namespace vellora
