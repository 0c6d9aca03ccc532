#pragma once
// Code-point helpers for everything that counts, cuts or types characters. Ill-formed input is
// read the way Sanitize repairs it: every maximal ill-formed piece (bad lead byte, stray
// continuation, cut-off sequence, overlong form, surrogate, value above U+10FFFF) is one U+FFFD,
// so Count, Substr, Truncate and Decode always agree with Sanitize. Results are always valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Utf8 {

inline constexpr size_t npos = std::string::npos;
inline constexpr char32_t kReplacement = 0xFFFD;

size_t Count(std::string_view text);
std::string Substr(std::string_view text, size_t startCp, size_t countCp = npos);
// First `maxCp` code points.
std::string Truncate(std::string_view text, size_t maxCp);
std::vector<char32_t> Decode(std::string_view text);
// Surrogates and values above U+10FFFF encode as U+FFFD.
std::string Encode(char32_t cp);
std::string Encode(const std::u32string& cps);
std::string Encode(const std::vector<char32_t>& cps);
bool IsValid(std::string_view text);
std::string Sanitize(std::string_view text);

}  // namespace eng::Utf8
