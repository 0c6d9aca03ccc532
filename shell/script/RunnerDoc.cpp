/*
 * Keeps two markdown tables, of runner commands and of expect keys, in step with what the program
 * has registered. Generate replaces the lines between each table's markers, building rows from the
 * registry and carrying over the words people wrote; Check compares the same rows one by one and
 * lists the differences. Both work on a document and a Registry passed in, and Live builds that
 * Registry from the running program. Rows are matched by the bare name in their first cell.
 */
#include "shell/script/RunnerDoc.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/testing/Harness.h"
#include "shell/script/ExpectValues.h"

namespace RunnerDoc {

namespace {

// The column order matters beyond the heading: CommandLines, KeyLines and Check pick cells by
// number.
struct Table {
    const char* name;  // the markers' word
    std::vector<std::string> header;
};
const Table kCommands{"commands", {"command", "arguments", "what it does", "registered in"}};
const Table kKeys{"keys", {"key", "what it reads", "registered in"}};

// The full text is used in error messages. Region matches only up to the colon, so the words after
// it may differ in the doc, while the end marker has to match whole.
std::string BeginMarker(const Table& t) {
    return std::string("<!-- BEGIN ") + t.name + ": generated rows, see the end of this file -->";
}
std::string EndMarker(const Table& t) { return std::string("<!-- END ") + t.name + " -->"; }

// A carriage return is dropped at the end only, so markers and rows still match in a doc with
// Windows line endings.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A bare pipe would end the table cell, so [title|port] is written as [title\|port].
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a backslash right before a pipe is dropped; others are part of the text and stay.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '|') continue;
        out += s[i];
    }
    return out;
}

// "`x`" -> "x"; a folder's trailing slash goes too.
std::string Bare(const std::string& cell) {
    std::string s = Trim(cell);
    // Backquotes go only as a pair around the whole cell.
    if (s.size() >= 2 && s.front() == '`' && s.back() == '`') s = s.substr(1, s.size() - 2);
    return Unescape(s);
}
std::string BareFolder(const std::string& cell) {
    std::string s = Bare(cell);
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

// Cells of a table line, split on the pipes that are not escaped.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cur;
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash and the character after it are taken together, so an escaped pipe stays
        // inside its cell. The backslash is kept, since the cell is stored as written and Bare
        // removes it later.
        if (line[i] == '\\' && i + 1 < line.size()) {
            cur += line[i];
            cur += line[++i];
        } else if (line[i] == '|') {
            cells.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += line[i];
        }
    }
    // Text after the last pipe becomes a cell only if it is not blank, so a closing pipe adds
    // none.
    if (!Trim(cur).empty()) cells.push_back(Trim(cur));
    // The opening pipe leaves one empty cell in front, removed here. Empty cells further on stay,
    // so columns keep their numbers: "| `a` |  | x |" gives "`a`", "" and "x".
    if (!cells.empty() && cells.front().empty()) cells.erase(cells.begin());
    return cells;
}

// A final newline adds no empty line at the end, and whether there was one is not recorded.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// The lines between a table's markers; false when a marker is missing.
bool Region(const std::vector<std::string>& lines, const Table& t, size_t& begin, size_t& end) {
    // begin and end are the marker lines themselves, so the rows lie strictly between them. The
    // line count stands for "not found yet"; an end marker ahead of the begin marker is ignored.
    begin = end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (begin == lines.size() && Trim(lines[i]).rfind(std::string("<!-- BEGIN ") + t.name + ":", 0) == 0) begin = i;
        else if (begin != lines.size() && Trim(lines[i]) == EndMarker(t)) {
            end = i;
            return true;
        }
    }
    return false;
}

struct Row {
    std::vector<std::string> cells;  // as written
    int count = 0;                   // rows of that name
};

// The rows of a table by their first cell's name (header and rule left out).
std::map<std::string, Row> Rows(const std::vector<std::string>& lines, size_t begin, size_t end) {
    std::map<std::string, Row> rows;
    bool header = true;
    for (size_t i = begin + 1; i < end; ++i) {
        std::string l = Trim(lines[i]);
        // Skips prose, blank lines and the rule under the heading.
        if (l.empty() || l[0] != '|' || l.rfind("|---", 0) == 0) continue;
        if (header) {  // the first line names the columns (and there is a command named "key")
            header = false;
            continue;
        }
        std::vector<std::string> cells = Cells(l);
        if (cells.empty()) continue;
        std::string name = Bare(cells[0]);
        Row& r = rows[name];
        // The first row of a name supplies the cells; further ones only raise the count, which
        // Check reports.
        if (r.count++ == 0) r.cells = cells;
    }
    return rows;
}

// A row with too few columns reads as having empty ones.
std::string Cell(const std::vector<std::string>& cells, size_t i) { return i < cells.size() ? cells[i] : ""; }

// "NAME ARGS   (note)" -> ARGS and note.
void SplitUsage(const std::string& name, const std::string& usage, std::string& args, std::string& note) {
    std::string rest = usage;
    // The name is cut off only when a space or the end follows, so "key" is not taken from the
    // front of "keys".
    if (rest.compare(0, name.size(), name) == 0 && (rest.size() == name.size() || rest[name.size()] == ' '))
        rest = rest.substr(name.size());
    // Two spaces and a bracket start the note, so a bracket after a single space stays with the
    // arguments. "monkey STEPS   (a player)" gives the arguments "STEPS" and the note "a player".
    size_t at = rest.find("  (");
    args = Trim(at == std::string::npos ? rest : rest.substr(0, at));
    note = at == std::string::npos ? "" : Trim(rest.substr(at));
    if (note.size() >= 2 && note.front() == '(' && note.back() == ')') note = note.substr(1, note.size() - 2);
}

std::string Line(const std::vector<std::string>& cells) {
    std::string l = "|";
    for (const std::string& c : cells) l += " " + c + " |";
    return l;
}

// Empty text gives an empty cell, not a pair of backquotes, so a command without arguments has a
// blank there.
std::string Code(const std::string& s) { return s.empty() ? "" : "`" + Escape(s) + "`"; }

// Takes the list by value, so the registry keeps its own order. The member pointer names the field
// that settles ties within a folder: name for commands, key for keys.
template <class T>
std::vector<T> ByFolder(std::vector<T> v, std::string T::*name) {
    std::stable_sort(v.begin(), v.end(), [name](const T& a, const T& b) {
        return a.folder != b.folder ? a.folder < b.folder : a.*name < b.*name;
    });
    return v;
}

std::vector<std::string> CommandLines(const Registry& reg, const std::map<std::string, Row>& kept) {
    std::vector<std::string> out{Line(kCommands.header), "|---|---|---|---|"};
    for (const Command& c : ByFolder(reg.commands, &Command::name)) {
        std::string args, note;
        SplitUsage(c.name, c.usage, args, note);
        auto it = kept.find(c.name);
        // Words from an existing row are already escaped and go back as they are; escaping them
        // again would add a backslash on every run. Only a new command's note needs it. An
        // existing row with no words stays blank.
        std::string what = it != kept.end() ? Cell(it->second.cells, 2) : Escape(note);
        out.push_back(Line({Code(c.name), Code(args), what, Code(c.folder + "/")}));
    }
    return out;
}

std::vector<std::string> KeyLines(const Registry& reg, const std::map<std::string, Row>& kept) {
    std::vector<std::string> out{Line(kKeys.header), "|---|---|---|"};
    for (const Key& k : ByFolder(reg.keys, &Key::key)) {
        auto it = kept.find(k.key);
        // Keys have no usage note, so a new one starts blank and Check reports it until words are
        // written.
        std::string what = it != kept.end() ? Cell(it->second.cells, 1) : "";
        out.push_back(Line({Code(k.key), what, Code(k.folder + "/")}));
    }
    return out;
}

}  // namespace

Registry Live() {
    Registry r;
    for (const auto& c : eng::testing::ScriptRunner::RegisteredCommands()) r.commands.push_back({c.name, c.usage, c.folder});
    for (const auto& k : ExpectValues::Registered()) r.keys.push_back({k.key, k.folder});
    return r;
}

bool Generate(const std::string& doc, const Registry& registry, std::string& out, std::string& error) {
    std::vector<std::string> lines = Lines(doc);
    size_t cb, ce, kb, ke;
    // Both tables are looked up before out is touched, so a doc with a missing marker leaves out
    // as it was.
    if (!Region(lines, kCommands, cb, ce)) return error = "no \"" + BeginMarker(kCommands) + "\" ... \"" + EndMarker(kCommands) + "\" in the doc", false;
    if (!Region(lines, kKeys, kb, ke)) return error = "no \"" + BeginMarker(kKeys) + "\" ... \"" + EndMarker(kKeys) + "\" in the doc", false;
    // The old rows are read first, as their words are needed for the new ones.
    std::vector<std::string> commands = CommandLines(registry, Rows(lines, cb, ce));
    std::vector<std::string> keys = KeyLines(registry, Rows(lines, kb, ke));
    out.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > cb && i < ce) continue;
        if (i > kb && i < ke) continue;
        out += lines[i] + "\n";
        if (i == cb)
            for (const std::string& l : commands) out += l + "\n";
        if (i == kb)
            for (const std::string& l : keys) out += l + "\n";
    }
    return true;
}

std::vector<std::string> Check(const std::string& doc, const Registry& registry) {
    std::vector<std::string> faults;
    std::string regenerated, error;
    // Also serves as the test for markers: once it succeeds, the two Region calls below find the
    // same ones and need no check.
    if (!Generate(doc, registry, regenerated, error)) return {error};
    std::vector<std::string> lines = Lines(doc);
    size_t cb, ce, kb, ke;
    Region(lines, kCommands, cb, ce);
    Region(lines, kKeys, kb, ke);

    std::map<std::string, Row> rows = Rows(lines, cb, ce);
    for (const Command& c : registry.commands) {
        std::string args, note;
        SplitUsage(c.name, c.usage, args, note);
        auto it = rows.find(c.name);
        if (it == rows.end()) {
            faults.push_back("missing: the command `" + c.name + "` (registered in " + c.folder + "/) has no row");
            continue;
        }
        const std::vector<std::string>& cells = it->second.cells;
        if (it->second.count > 1) faults.push_back("the command `" + c.name + "` has " + std::to_string(it->second.count) + " rows");
        // Bare takes off the backquotes and escapes, so the comparison is with the registry's
        // plain text.
        if (Bare(Cell(cells, 1)) != args)
            faults.push_back("the command `" + c.name + "`: the row's arguments are \"" + Bare(Cell(cells, 1)) +
                             "\", the registry's \"" + args + "\"");
        if (BareFolder(Cell(cells, 3)) != c.folder)
            faults.push_back("the command `" + c.name + "`: the row says it is registered in \"" + BareFolder(Cell(cells, 3)) +
                             "\", the registry in \"" + c.folder + "\"");
        if (Trim(Cell(cells, 2)).empty()) faults.push_back("the command `" + c.name + "`: \"what it does\" is empty");
        // Matched rows are taken out, so what is left after the loop names no registered command.
        rows.erase(it);
    }
    for (const auto& [name, row] : rows)
        faults.push_back("extra: the row of the command `" + name + "` names no registered command");

    // The map is filled again for the second table; keys have no arguments to compare, and their
    // words and folder sit one column further left.
    rows = Rows(lines, kb, ke);
    for (const Key& k : registry.keys) {
        auto it = rows.find(k.key);
        if (it == rows.end()) {
            faults.push_back("missing: the key `" + k.key + "` (registered in " + k.folder + "/) has no row");
            continue;
        }
        const std::vector<std::string>& cells = it->second.cells;
        if (it->second.count > 1) faults.push_back("the key `" + k.key + "` has " + std::to_string(it->second.count) + " rows");
        if (BareFolder(Cell(cells, 2)) != k.folder)
            faults.push_back("the key `" + k.key + "`: the row says it is registered in \"" + BareFolder(Cell(cells, 2)) +
                             "\", the registry in \"" + k.folder + "\"");
        if (Trim(Cell(cells, 1)).empty()) faults.push_back("the key `" + k.key + "`: \"what it reads\" is empty");
        rows.erase(it);
    }
    for (const auto& [name, row] : rows) faults.push_back("extra: the row of the key `" + name + "` names no registered key");

    // Tried only when no other fault was found, since a missing or wrong row would make the texts
    // differ too. The whole doc is compared, so spacing, the table heading and a missing final
    // newline also count.
    if (faults.empty() && regenerated != doc)
        faults.push_back("the rows are not in the generated order (by folder, then name) or form");
    return faults;
}

std::string HowToRegenerate(const std::string& docPath) {
    return "To bring " + docPath + " up to date: build, run\n"
           "    build/asan/tidemark --runner-doc " + docPath + "\n"
           "which rewrites both tables from the registry and keeps every row's words (a new command's row\n"
           "starts from its usage note); then write \"what it does\" / \"what it reads\" for each new row and\n"
           "commit the file.\n";
}

}  // namespace RunnerDoc
