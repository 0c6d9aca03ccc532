#pragma once
// The screen as it stands, read the way a player reads it: every text shown must fit its box, must
// not run into another text, must not sit under an opaque image drawn after it, and a button that
// takes no taps must look unlike one that does. Texts are measured with the font metrics the run
// lays panels out with, so a headless run finds what the window would show.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng::testing {

struct LayoutFinding {
    // "overflow": the drawn lines leave the text's rect (rect: the text's box, otherRect: the lines).
    // "overlap": two texts' drawn lines meet (rect and otherRect: their lines).
    // "covered": an opaque image drawn later lies on the text's lines (otherRect: the image).
    // "disabled-look": a button that takes no taps looks as it does when it takes them.
    std::string kind;
    std::string path, other;
    Rect rect, otherRect;
};

struct LayoutAllowEntry {
    std::string kind, path, other;  // paths may hold '*', which matches any run of characters
    std::string reason;
};

class LayoutCheck {
public:
    // Findings on the current screen (the draw list built now), the allow list left out.
    static std::vector<LayoutFinding> Run();
    // The same, the allow list included.
    static std::vector<LayoutFinding> RunUnfiltered();
    // The runner's form: each finding printed as a "layout: ..." line; false with their count.
    static bool Passes(std::string& error);
    // "kind path [rect] other [rect]", one line.
    static std::string Format(const LayoutFinding& f);

    // One entry a line: KIND PATH [OTHER] -- REASON; '#' starts a comment. An entry with no
    // reason, an unknown kind or a bad line is refused with the file's line in `error`.
    static bool ParseAllowList(const std::string& text, std::vector<LayoutAllowEntry>& out, std::string& error);
    // The allow list the runner uses: the file layout-allow.txt beside the assets (read on first use).
    static const std::vector<LayoutAllowEntry>& allowList();
    static void SetAllowList(std::vector<LayoutAllowEntry> entries);
    static bool Allowed(const LayoutFinding& f, const std::vector<LayoutAllowEntry>& entries);
    static bool WildcardMatch(const std::string& pattern, const std::string& text);
};

}  // namespace eng::testing
