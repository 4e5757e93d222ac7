// Merges the texts of every feature into one file per language (docs/texts.md).
#pragma once

#include <map>

#include "pack/common.h"

namespace pack {

/// Reads `folder`/languages.json and `folder`/<Language>/*.xml, and gives the XML that the game loads for each language
/// id. Throws, naming the file, when a translation differs from English in its entries, their order or placeholders.
std::map<std::string, std::string> MergeTexts(const fs::path& folder);

}  // namespace pack
