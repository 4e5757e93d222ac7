// The packed JSON documents, by their path below content/.
#pragma once

#include "platform/core/json.h"

namespace platform {

/// Where the packed content lies. By default it is ../content from the program. It holds across launches.
void SetContentDirectory(std::filesystem::path directory);
const std::filesystem::path& ContentDirectory();

bool HasDocument(std::string_view path);
/// Read once and kept until the app ends. Throws a `ContentError` when it is missing or malformed.
const Json& Document(std::string_view path);
/// Supplies a document from memory until the app ends.
void ProvideDocument(std::string path, Json document);

}  // namespace platform
