/*
 * Passes an error to the host only if its source and text are a new pair.
 */
#include "shell/ErrorReports.h"

#include "platform/Host.h"

namespace tess {

void ErrorReports::Report(std::string_view source, const std::string& message) {
  if (shown_.emplace(source, message).second) host_.ReportError(message);
}

}  // namespace tess
