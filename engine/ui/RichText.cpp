/*
 * Splits tagged text into tokens, pairs the colour tags, and then builds either coloured runs or
 * plain text from them. Parse and Strip share Tokenize, so they agree on which tags count: joining
 * the text of the runs gives what Strip returns. Tokens hold byte ranges of the input, not copies.
 */
#include "engine/ui/RichText.h"

#include <utility>

namespace eng::RichText {

namespace {
struct Named {
    const char* name;
    unsigned rgb;
};
// The names the usual engines accept in colour tags.
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},   {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},  {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},    {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0},   {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

struct Token {
    enum Kind { Text, Open, Close } kind;
    size_t begin, end;  // bytes of the input
    Color color;
    bool matched = false;
};

// Cuts the input into text, open and close tokens that cover it without gaps, then marks the tags
// that have a partner.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t textStart = 0, i = 0;
    auto flush = [&](size_t upto) {
        if (upto > textStart) out.push_back({Token::Text, textStart, upto, {}});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t close = s.find('>', i);
        // With no '>' left no further tag can follow, so the rest goes out as text in the last
        // flush.
        if (close == std::string_view::npos) break;
        std::string_view tag = s.substr(i + 1, close - i - 1);
        Color c;
        if (tag == "/color") {
            flush(i);
            out.push_back({Token::Close, i, close + 1, {}});
            textStart = i = close + 1;
        } else if (tag.substr(0, 6) == "color=" && ParseColor(tag.substr(6), c)) {
            flush(i);
            out.push_back({Token::Open, i, close + 1, c});
            textStart = i = close + 1;
        } else {
            // Steps over the '<' alone, not the whole bracketed piece, so in "<<color=red>" the
            // second '<' still starts a tag. textStart stays put, which keeps the skipped '<' in
            // the text.
            ++i;
        }
    }
    flush(s.size());
    // Pair opens with closes; the rest will show as text.
    std::vector<size_t> open;
    for (size_t k = 0; k < out.size(); ++k) {
        // A close takes the latest open still waiting. In "<color=red><color=blue>x</color>" blue
        // is matched, while red stays unmatched and is shown as text.
        if (out[k].kind == Token::Open) open.push_back(k);
        else if (out[k].kind == Token::Close && !open.empty()) {
            out[open.back()].matched = out[k].matched = true;
            open.pop_back();
        }
    }
    return out;
}
}  // namespace

bool ParseColor(std::string_view v, Color& out) {
    // Strips one pair of equal quotes; the size check keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return Color::FromHex(std::string(v).c_str(), out);
    // Names are compared exactly, so "Red" is not found.
    for (const Named& n : kNames)
        if (v == n.name) {
            // Splits 0xRRGGBB into channels: orange, 0xffa500, gives 1, 165/255 and 0, with full
            // alpha.
            out = {((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    return false;
}

std::vector<Run> Parse(std::string_view s) {
    std::vector<Run> runs;
    std::vector<Color> stack;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        bool has = !stack.empty();
        Color c = has ? stack.back() : Color{};
        // Extends the last run when the colour state is the same, so "a</color>b" with its stray
        // close comes out as one run.
        if (!runs.empty() && runs.back().hasColor == has && (!has || runs.back().color == c)) {
            runs.back().text.append(piece);
            return;
        }
        runs.push_back({std::string(piece), has, c});
    };
    for (const Token& t : Tokenize(s)) {
        std::string_view bytes = s.substr(t.begin, t.end - t.begin);
        if (t.kind == Token::Text || !t.matched) append(bytes);
        else if (t.kind == Token::Open) stack.push_back(t.color);
        else stack.pop_back();
    }
    return runs;
}

std::string Strip(std::string_view s) {
    std::string out;
    for (const Token& t : Tokenize(s))
        if (t.kind == Token::Text || !t.matched) out.append(s.substr(t.begin, t.end - t.begin));
    return out;
}

}  // namespace eng::RichText
