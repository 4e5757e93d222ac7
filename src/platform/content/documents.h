// The packed JSON documents, by their path below content/.
#pragma once

#include "platform/core/json.h"

namespace platform {

/// Where the packed content lies. By default it is ../content from the program. It holds across launches.
void SetContentDirectory(std::filesystem::path directory);
const std::filesystem::path& ContentDirectory();

/// For a process that launches the game many times: from now on the parsed documents, up to `budget` bytes of their
/// text, outlive each launch, and one is parsed again only when its file has changed. 0 keeps none.
void KeepDocumentsAcrossLaunches(size_t budget);

bool HasDocument(std::string_view path);
/// Read once and kept until the app ends or it is let go. Throws a `ContentError` when it is missing or malformed.
const Json& Document(std::string_view path);
/// Lets go of a document read from a file, which is read again if it is wanted again; what refers into it is then
/// invalid. Those supplied from memory stay.
void ForgetDocument(std::string_view path);
/// Starts reading a document that will soon be wanted, off the main thread. `Document` waits for it if it is not in
/// yet, and reports a fault in it as it would have.
void ReadAhead(std::string_view path);
/// Supplies a document from memory until the app ends.
void ProvideDocument(std::string path, Json document);

}  // namespace platform
