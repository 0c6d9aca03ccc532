/*
 * Reads a dialogue row as four parallel text arrays, checks them as a whole, and either runs the
 * callback itself on an early return or moves it into one NPC chat call.
 */
#include "world/events/Event.h"

#include <utility>
#include <vector>

#include "data/TimePause.h"
#include "data/rows/Cells.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

void Event::ShowDiag(const std::string& id, Global::CallBack callback, int y) {
    if (id == "0") {
        if (callback) callback();
        return;
    }
    std::vector<std::string> message, icon, name, partText;
    std::vector<int> part;
    bool ok = false;
    if (auto found = rows::FindRow("elsetalk", id)) {
        rows::RowReader r("elsetalk", *found->row, id);
        ok = r.Array("part", partText, true) && r.Array("message", message, true) && r.Array("icon", icon, true) &&
             r.Array("name", name, true);
        // The length of "part" sets the number of lines. With 3 parts, 4 messages pass and the
        // extra one is cut by the resize below, while 2 messages fail the row.
        if (ok && (message.size() < partText.size() || icon.size() < partText.size() || name.size() < partText.size())) {
            r.Fail("message", "shorter than \"part\"");
            ok = false;
        }
        // The first cell that is not a number ends the loop; the half-filled list is never played,
        // because a false ok returns first.
        for (size_t i = 0; ok && i < partText.size(); ++i) {
            std::optional<int32_t> p = rows::ReadInt(partText[i]);
            if (!p) {
                r.FailCell("part", partText[i], "not a whole number");
                ok = false;
            } else {
                part.push_back(*p);
            }
        }
    }
    if (!ok) {
        tLog::LogError("Event::ShowDiag: dialogue " + id + " cannot be played; going on without it", "");
        if (callback) callback();
        return;
    }
    message.resize(part.size());
    icon.resize(part.size());
    name.resize(part.size());
    TimePause::Reduce();
    ScreenSay::PlayNpcChat(icon, part, name, message, y, "0", "", std::move(callback), false, 0);
}
