#pragma once
// JSON strings written the way the JSON library's compact dump writes them (the same bytes: only
// '"', '\\' and characters below U+0020 escaped, the short forms where JSON has them, others as
// \u00xx in small letters; invalid UTF-8 replaced by U+FFFD as the library's "replace" does), but
// in runs: a save or a reply holding one is mostly long stretches that need no escape.
#include <string>
#include <string_view>

namespace tidemark {

// UTF-8 as the JSON writer takes it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view s);

// Appends `s` quoted and escaped.
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace tidemark
