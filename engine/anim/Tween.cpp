/*
 * Runs timed value changes: factories build a tween that reads a value through a getter and writes
 * it through a setter, and hand out an id instead of a pointer. g_tweens owns the top-level
 * tweens, while a sequence owns those placed in it. Each frame Tween::Update advances the
 * top-level play heads through Goto, which works out the loop passes, applies values and fires
 * callbacks; a sequence hands the step on to its items. Callbacks may kill or create tweens
 * midway, so killing marks a tween and Compact frees it once g_busy is back to zero.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Targets.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace eng {

namespace {

using tween_detail::Callback;
// Total length of a tween that loops without end. No finite play head reaches it, so the
// completion test in GotoInner stays false, and CompleteNow recognises it with isinf.
constexpr double kEndless = std::numeric_limits<double>::infinity();

struct TweenBase;
std::vector<std::unique_ptr<TweenBase>> g_tweens;  // top level, in creation order; null once nested
std::unordered_map<uint64_t, TweenBase*> g_byId;   // every live tween, nested ones included
uint64_t g_nextId = 1;                              // never reset, so an old handle never finds a new tween
int g_busy = 0;  // tick, play-head moves and kills under way: freeing waits until they are over
int g_silent = 0;  // rewinding a restarted sequence: values move back, nothing fires
uint64_t g_shakes = 0;

void KillNow(TweenBase* t);
void CompleteNow(TweenBase* t);

// A counter rather than a flag because the scopes nest: Update holds one while Goto and KillNow
// take their own. The destructor lowers it on early returns too, and a copy would lower it twice
// for one raise.
struct Busy {
    Busy() { ++g_busy; }
    ~Busy() { --g_busy; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

// Play head, timing and callbacks common to value tweens and sequences. Subclasses supply the
// length of one pass and how to show a stretch of it; loops, delay and completion are handled
// here.
struct TweenBase {
    uint64_t id;
    float delay = 0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false, paused = false, killed = false, started = false, completed = false;
    bool relative = false, from = false;
    bool inGoto = false, completeRequested = false;
    TweenBase* parent = nullptr;
    double pos = 0;  // seconds since creation, delay included, within [0, Total()]
    // The object the tween writes to (set by the factory) and the one named by SetTarget.
    Ref<Object> owner, ownerObject, target;
    // These flags tell "never had an object" from "the object is gone": a null Ref alone looks the
    // same in both cases, yet the first tween must go on and the second must die.
    bool hasOwner = false, hasTarget = false;
    std::function<void()> callbacks[4];

    // Construction enters the tween in g_byId and destruction takes it out, so an id held by a
    // handle finds nothing once the tween is freed.
    TweenBase() : id(g_nextId++) { g_byId[id] = this; }
    virtual ~TweenBase() { g_byId.erase(id); }
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    virtual double Duration() const = 0;  // one pass
    virtual void Startup() {}
    // Plays pass `pass` from local time `a` to `b` (both within [0, Duration()]).
    virtual void ApplyPass(long long pass, double a, double b, bool passStart, bool forward) = 0;
    // Only sequences care about every pass a big step crosses; a plain tween shows the last one.
    virtual bool everyPass() const { return false; }
    // Called between two passes of a Restart loop. A value tween needs nothing here because each
    // pass computes its value afresh from the stored start and end.
    virtual void RewindForRestart() {}
    virtual bool Alive() const { return SelfAlive(); }
    virtual bool Targets(const Object* o) const {
        return (hasTarget && target.get() == o) || (hasOwner && (owner.get() == o || ownerObject.get() == o));
    }
    virtual bool isSequence() const { return false; }

    // True while everything the tween was tied to still lives. A component also counts as dead
    // when its game object is, and a tween with neither owner nor target, such as a plain Float,
    // passes.
    bool SelfAlive() const {
        if (hasOwner) {
            Object* o = owner.get();
            if (!o || !o->alive()) return false;
            if (Object* g = ownerObject.get(); g && !g->alive()) return false;
        }
        if (hasTarget) {
            Object* o = target.get();
            if (!o || !o->alive()) return false;
        }
        return true;
    }
    void SetOwner(Object* o) {
        owner = o;
        hasOwner = o != nullptr;
        // For a component the game object is remembered as well, so that Targets matches either
        // one and SelfAlive notices the death of either.
        if (auto* c = dynamic_cast<Component*>(o)) ownerObject = Ref<Object>(c->gameObject());
    }
    TweenBase* Root() {
        TweenBase* t = this;
        while (t->parent) t = t->parent;
        return t;
    }
    // The killed mark that counts is the one on the outermost sequence. Code that has just run a
    // callback asks this before going on, since the handler may have killed the whole tree.
    bool Stopped() { return Root()->killed; }
    // Delay is counted once, not per loop: delay 0.5, one pass of 2 and 3 loops give 6.5. A
    // zero-length pass gives just the delay even with endless loops, so an infinite total implies
    // a pass longer than zero.
    double Total() const {
        double d = Duration();
        if (d <= 0) return delay;
        return loops < 0 ? kEndless : delay + d * loops;
    }
    void Fire(Callback c) {
        if (g_silent) return;
        auto& f = callbacks[static_cast<int>(c)];
        if (!f) return;
        auto copy = f;  // the handler may replace its own callback
        copy();
    }

    // Moves the play head to `to` (clamped), applying values and firing callbacks on the way.
    void Goto(double to) {
        double total = Total();
        to = std::clamp(to, 0.0, total);
        Busy busy;
        // While this is set, CompleteNow records a request instead of moving the play head again
        // from inside a callback. The request is honoured below, once the current move has
        // finished.
        inGoto = true;
        GotoInner(to, total);
        inGoto = false;
        if (completeRequested && !Stopped()) {
            completeRequested = false;
            CompleteNow(this);
        }
    }

    // Does the move itself: starts the tween if its delay is over, cuts the step into passes, then
    // settles pos and the completion state. It returns early wherever a callback may have killed
    // the tree.
    void GotoInner(double to, double total) {
        double from = pos;
        bool fresh = false;
        if (!started) {
            // Still inside the delay: just the play head moves. No value is read or written and no
            // callback fires, so the start value is captured when the delay ends, not when the
            // tween was made.
            if (to < delay) {
                pos = to;
                return;
            }
            // Set before Startup and the Start callback, and not cleared by rewinding, so a tween
            // replayed by its sequence keeps the values it first captured and fires Start once.
            started = true;
            fresh = true;
            Startup();
            Fire(Callback::Start);
            if (Stopped()) return;
        }
        const double play = Duration();
        // From here on times are measured without the delay, so 0 is the start of the first pass.
        const double a = std::max(0.0, from - delay), b = std::max(0.0, to - delay);
        const bool forward = to >= from;
        // A time on a pass boundary belongs to the pass that ends there.
        auto passOf = [&](double x) -> long long {
            // With passes of 2 seconds, 2.0 gives ceil(1) - 1 = pass 0 and 2.5 gives ceil(1.25) -
            // 1 = pass 1. The cap by loops keeps rounding in the division from yielding a pass
            // past the last one.
            if (play <= 0 || x <= 0) return 0;
            long long k = static_cast<long long>(std::ceil(x / play)) - 1;
            if (loops > 0 && k >= loops) k = loops - 1;
            return std::max(0LL, k);
        };
        if (play <= 0) {
            // With no length there is nothing to divide by; the direction alone tells the tween
            // which end to show.
            ApplyPass(0, 0, 0, fresh, forward);
        } else if (forward) {
            long long ka = passOf(a), kb = passOf(b);
            if (!everyPass()) ka = kb;
            // For a sequence with 2 second passes, a step from 1.5 to 4.5 becomes 1.5 to 2 in pass
            // 0, 0 to 2 in pass 1 and 0 to 0.5 in pass 2. A plain tween gets just the last of
            // these.
            for (long long k = ka; k <= kb; ++k) {
                double s = k == passOf(a) ? a - static_cast<double>(k) * play : 0;
                double e = k == kb ? b - static_cast<double>(k) * play : play;
                // A Restart pass begins at a time not yet visited in that pass, so items at its
                // very start must run. A Yoyo pass begins where the previous one ended, and
                // including that point again would fire its callbacks twice.
                bool passStart = k == ka ? fresh : loopType == LoopType::Restart;
                if (k > ka && loopType == LoopType::Restart) RewindForRestart();
                // The clamps absorb rounding from subtracting k * play, so subclasses can rely on
                // local times within the pass.
                ApplyPass(k, std::clamp(s, 0.0, play), std::clamp(e, 0.0, play), passStart, true);
                if (Stopped()) return;
            }
        } else {
            long long ka = passOf(a), kb = passOf(b);
            if (!everyPass()) ka = kb;
            // Going back, passes are taken from last to first, each from its end towards its
            // start, and no pass counts as newly entered.
            for (long long k = ka; k >= kb; --k) {
                double s = k == passOf(a) ? a - static_cast<double>(k) * play : play;
                double e = k == kb ? b - static_cast<double>(k) * play : 0;
                ApplyPass(k, std::clamp(s, 0.0, play), std::clamp(e, 0.0, play), false, false);
                if (Stopped()) return;
            }
        }
        pos = to;
        Fire(Callback::Update);
        if (Stopped()) return;
        // Complete fires once on reaching the end. Moving back below the end clears the flag,
        // which lets a nested tween complete again in the next pass of its sequence.
        if (to >= total && !completed) {
            completed = true;
            Fire(Callback::Complete);
        } else if (to < total) {
            completed = false;
        }
    }
};

// ---- value tweens ---------------------------------------------------------

float Lerp(float a, float b, float w) { return a + (b - a) * w; }
// Interpolates in float and rounds at the end: from 0 to 10 at 0.26 gives 2.6, written as 3.
int Lerp(int a, int b, float w) { return Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * w); }
Vec2 Lerp(Vec2 a, Vec2 b, float w) { return {Lerp(a.x, b.x, w), Lerp(a.y, b.y, w)}; }
Vec3 Lerp(Vec3 a, Vec3 b, float w) { return {Lerp(a.x, b.x, w), Lerp(a.y, b.y, w), Lerp(a.z, b.z, w)}; }
Color Lerp(Color a, Color b, float w) { return {Lerp(a.r, b.r, w), Lerp(a.g, b.g, w), Lerp(a.b, b.b, w), Lerp(a.a, b.a, w)}; }
template <class V> V Add(V a, V b) { return a + b; }
// Overload resolution prefers this non-template version for colours, adding channel by channel,
// alpha included and without clamping.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Moves one value of type V between two ends fixed at start. get and set may hold raw pointers to
// the owner, so both are called only after SelfAlive has passed.
template <class V>
struct Tweener : TweenBase {
    float duration = 0;
    V arg{}, start{}, end{};
    std::function<V()> get;
    std::function<void(V)> set;

    double Duration() const override { return duration; }
    void Startup() override {
        if (!SelfAlive()) return;
        V cur = get();
        // With a current value of 10 and arg 3: plain runs 10 to 3, relative 10 to 13, from 3 to
        // 10, and both together 13 to 10. The flags are read here once, so changing them later has
        // no effect.
        V other = relative ? Add(cur, arg) : arg;
        if (from) {
            start = other;
            end = cur;
        } else {
            start = cur;
            end = other;
        }
    }
    void ApplyPass(long long pass, double, double b, bool, bool forward) override {
        // A zero-length tween jumps straight to its end going forward and to its start going back.
        double p = duration > 0 ? b / duration : (forward ? 1.0 : 0.0);
        // Odd Yoyo passes are mirrored before easing, so the way back retraces the same curve: a
        // quarter into pass 1 shows what pass 0 showed at three quarters.
        if (loopType == LoopType::Yoyo && (pass & 1)) p = 1 - p;
        // Progress is clamped but the eased weight is not, so a curve that leaves 0 to 1 carries
        // the value beyond its ends.
        float w = Easing::Evaluate(ease, static_cast<float>(std::clamp(p, 0.0, 1.0)));
        if (SelfAlive()) set(Lerp(start, end, w));
    }
};

// Shakes a transform by walking a path of random offsets around the local position it had at
// start. The whole path is laid out in Startup, so a given progress shows the same offset forward,
// backward and in every loop.
struct ShakeTweener : TweenBase {
    float duration = 0, strength = 0, randomness = 90;
    int vibrato = 10;
    bool fadeOut = true;
    Transform* tr = nullptr;  // read only while the owner is alive
    Vec3 origin;
    std::vector<Vec2> points;

    double Duration() const override { return duration; }
    void Startup() override {
        if (!SelfAlive()) return;
        origin = tr->localPosition();
        // Number of path segments: vibrato 10 over 0.5 seconds gives 5, hence 6 points. At least 2
        // are needed so that one point lies between the two resting ends.
        int n = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        // The seed depends on how many shakes started before, and the reset hook zeroes that
        // count, so the same order of shakes gives the same paths after a reset.
        Rng rng(0x5eedULL + g_shakes++);
        points.assign(static_cast<size_t>(n) + 1, Vec2{});
        float angle = rng.Range(0.0f, 360.0f);
        // The first and last points are skipped and keep their empty offset, so the shake starts
        // and ends at origin.
        for (int i = 1; i < n; ++i) {
            // Each point swings to the opposite side of the last one, give or take randomness
            // degrees; 0 makes it shake along a single line.
            if (i > 1) angle += 180 + rng.Range(-randomness, randomness);
            // With 5 segments and fadeOut, points 1 to 4 reach 0.8, 0.6, 0.4 and 0.2 of strength.
            float m = strength * (fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f);
            points[static_cast<size_t>(i)] = {std::cos(angle * Mathf::Deg2Rad) * m, std::sin(angle * Mathf::Deg2Rad) * m};
        }
    }
    void ApplyPass(long long pass, double, double b, bool, bool forward) override {
        double p = duration > 0 ? b / duration : (forward ? 1.0 : 0.0);
        if (loopType == LoopType::Yoyo && (pass & 1)) p = 1 - p;
        // Unlike in Tweener, the eased weight is clamped here because it becomes an index into
        // points.
        float w = std::clamp(Easing::Evaluate(ease, static_cast<float>(std::clamp(p, 0.0, 1.0))), 0.0f, 1.0f);
        if (!SelfAlive() || points.size() < 2) return;
        float seg = w * static_cast<float>(points.size() - 1);
        // With 6 points and w 0.5, seg is 2.5: halfway between points 2 and 3. At w 1 the cap
        // picks index 4 with a remainder of 1, so points[i + 1] stays in range.
        size_t i = std::min(static_cast<size_t>(seg), points.size() - 2);
        Vec2 off = Lerp(points[i], points[i + 1], seg - static_cast<float>(i));
        // Written as an offset from origin, not from the current position, so offsets do not pile
        // up. Depth stays at its captured value.
        tr->SetLocalPosition({origin.x + off.x, origin.y + off.y, origin.z});
    }
};

// ---- sequences ------------------------------------------------------------

struct SequenceTween : TweenBase {
    // Either a tween or a callback, placed at a time in the sequence. Items lie in the order they
    // were added, which need not be time order.
    struct Item {
        double at = 0;
        std::unique_ptr<TweenBase> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double duration = 0;
    // Start time of the tween added last, where Join places the next one. Intervals and callbacks
    // leave it alone.
    double lastStart = 0;

    SequenceTween() { ease = Ease::Linear; }
    double Duration() const override { return duration; }
    bool everyPass() const override { return true; }
    bool isSequence() const override { return true; }
    // One dead nested target is enough to end the whole sequence.
    bool Alive() const override {
        if (!SelfAlive()) return false;
        for (auto& it : items)
            if (it.tween && !it.tween->Alive()) return false;
        return true;
    }
    bool Targets(const Object* o) const override {
        if (TweenBase::Targets(o)) return true;
        for (auto& it : items)
            if (it.tween && it.tween->Targets(o)) return true;
        return false;
    }
    void RewindForRestart() override {
        // Goes through the items last to first, so when several wrote the same value the earliest
        // one has the final say and its starting value is restored. g_silent is a counter because
        // a nested sequence can rewind within its parent's rewind.
        ++g_silent;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->tween && it->tween->started) it->tween->Goto(0);
        --g_silent;
    }
    void ApplyPass(long long pass, double a, double b, bool passStart, bool) override {
        // An odd Yoyo pass is played by turning the times round: in a sequence 3 long, 0 to 1
        // becomes 3 to 2, and Traverse sees b below a and walks backward.
        if (loopType == LoopType::Yoyo && (pass & 1)) {
            a = duration - a;
            b = duration - b;
        }
        Traverse(a, b, passStart);
    }

    // Walks the timeline from `a` to `b` stopping at every item edge and callback on the way, so that
    // everything happens in time order even in one big step.
    void Traverse(double a, double b, bool includeStart) {
        // A step that ends exactly on a pass boundary leaves an empty stretch in that pass for the
        // next step; nothing may fire again there.
        if (a == b && !includeStart) return;
        const bool fwd = b >= a;
        std::vector<double> stops;
        // Both ends are left out: a was handled by the previous step unless includeStart says
        // otherwise, and b is added below.
        auto between = [&](double t) { return fwd ? (t > a && t < b) : (t < a && t > b); };
        for (auto& it : items) {
            if (between(it.at)) stops.push_back(it.at);
            if (it.tween) {
                // Take tweens A at 0 and B at 1, each 1 long, and a step from 0.5 to 1.8. The
                // stops are 1 and 1.8: at 1 A reaches its end and B then starts, so B reads the
                // value A finished on.
                double end = it.at + it.tween->Total();
                if (between(end)) stops.push_back(end);
            }
        }
        if (fwd) std::sort(stops.begin(), stops.end());
        else std::sort(stops.begin(), stops.end(), std::greater<double>());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        if (includeStart) stops.insert(stops.begin(), a);
        if (a != b) stops.push_back(b);

        for (double p : stops) {
            for (size_t i = 0; i < items.size(); ++i) {
                TweenBase* t = items[i].tween.get();
                if (!t) continue;
                double local = std::clamp(p - items[i].at, 0.0, t->Total());
                if (fwd) {
                    // The test on started lets a tween begin at local time 0, where pos already
                    // equals local. Tweens already at the right place are skipped, so their Update
                    // does not fire again at every stop.
                    if (p >= items[i].at && (!t->started || t->pos != local)) t->Goto(local);
                } else if (t->started && t->pos != local) {
                    t->Goto(local);
                }
                if (Stopped()) return;
            }
            if (g_silent) continue;
            for (size_t i = 0; i < items.size(); ++i) {
                // Exact comparison works for callbacks passed on the way because their own at
                // value was put in the list of stops. They run after the tweens have been moved to
                // this time.
                if (items[i].tween || items[i].at != p || !items[i].callback) continue;
                // Called through a copy, as in Fire, so the function stays alive for the whole
                // call.
                auto cb = items[i].callback;
                cb();
                if (Stopped()) return;
            }
        }
    }
};

// ---- bookkeeping ----------------------------------------------------------

void EnsureSystem() {
    // Registration happens with the first tween and once only, however many follow.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(FramePhase::Tweens, [] { Tween::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Engine::AddResetHook([] {
        // Clearing destroys the tweens without firing Kill or Complete; their destructors empty
        // g_byId along the way.
        g_tweens.clear();
        g_shakes = 0;
    });
}

TweenBase* Find(uint64_t id) {
    auto it = g_byId.find(id);
    return it == g_byId.end() ? nullptr : it->second;
}

// A tween for control calls: top level only (a nested one is steered by its sequence).
TweenBase* FindTop(uint64_t id, const char* what) {
    TweenBase* t = Find(id);
    if (!t) return nullptr;
    if (t->parent) {
        Log::Warning("Tween: ", what, " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return t;
}

// For timing setters: a tween already placed in a sequence keeps its span.
TweenBase* FindForTiming(uint64_t id, const char* what) {
    TweenBase* t = Find(id);
    if (!t) return nullptr;
    if (t->parent) {
        Log::Warning("Tween: ", what, " on a tween already inside a sequence is ignored");
        return nullptr;
    }
    return t;
}

// Marks before firing, so a Kill handler that kills the same tween again returns at once. The
// object stays in memory until Compact, which lets callers up the stack still read killed.
void KillNow(TweenBase* t) {
    if (t->killed) return;
    Busy busy;
    t->killed = true;
    t->Fire(Callback::Kill);
}

// Jumps to the end, which fires the usual callbacks, then kills. If the target is dead the tween
// is killed without a last write.
void CompleteNow(TweenBase* t) {
    if (t->killed) return;
    if (t->inGoto) {
        t->completeRequested = true;
        return;
    }
    Busy busy;
    if (!t->Alive()) {
        KillNow(t);
        return;
    }
    double end = t->Total();
    if (std::isinf(end)) {
        // Endless: finish the pass under way.
        double play = t->Duration();
        double a = std::max(0.0, t->pos - t->delay);
        // With delay 1, passes of 2 and pos 6, a is 5, k is 3 and the end is 1 + 3 * 2 = 7. Still
        // in the delay, k is 0 and the max makes it play one full pass.
        double k = a <= 0 ? 0 : std::ceil(a / play);
        end = t->delay + std::max(1.0, k) * play;
        t->Goto(end);
        if (t->killed) return;
        // An infinite total is never reached in Goto, so completion has to be set and announced by
        // hand here.
        t->completed = true;
        t->Fire(Callback::Complete);
    } else {
        t->Goto(end);
    }
    KillNow(t);
}

// Drops killed tweens and the empty slots left by nesting. It does nothing while any Busy is held,
// because loops up the stack index g_tweens and use raw pointers into it.
void Compact() {
    if (g_busy > 0) return;
    g_tweens.erase(std::remove_if(g_tweens.begin(), g_tweens.end(), [](const std::unique_ptr<TweenBase>& t) {
                       return !t || t->killed;
                   }),
                   g_tweens.end());
}

// The id is read before the move, since t is empty afterwards.
TweenHandle Register(std::unique_ptr<TweenBase> t) {
    EnsureSystem();
    uint64_t id = t->id;
    g_tweens.push_back(std::move(t));
    return TweenHandle(id);
}

// Common end of the value factories. A negative duration becomes 0, and a null owner makes a tween
// whose life is bound to no object unless SetTarget names one.
template <class V>
TweenHandle MakeTweener(Object* owner, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    auto t = std::make_unique<Tweener<V>>();
    t->duration = std::max(0.0f, duration);
    t->arg = to;
    t->get = std::move(get);
    t->set = std::move(set);
    t->SetOwner(owner);
    return Register(std::move(t));
}

// Logs and returns true on a null pointer, so factories can leave with an empty handle before
// building lambdas that would dereference it.
bool Missing(const void* p, const char* what) {
    if (p) return false;
    Log::Error("Tween::", what, ": no target");
    return true;
}

}  // namespace

// ---- handle calls ---------------------------------------------------------

namespace tween_detail {
void SetEase(uint64_t id, Ease e) {
    if (auto* t = Find(id)) t->ease = e;
}
void SetEaseName(uint64_t id, std::string_view name) {
    if (auto* t = Find(id)) t->ease = Easing::Parse(name, "Tween");
}
void SetDelay(uint64_t id, float seconds) {
    if (auto* t = FindForTiming(id, "SetDelay")) t->delay = std::max(0.0f, seconds);
}
void SetLoops(uint64_t id, int loops, LoopType type) {
    if (auto* t = FindForTiming(id, "SetLoops")) {
        // Any negative count means endless and is stored as -1; 0 is raised to 1.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = type;
    }
}
void SetUnscaled(uint64_t id, bool unscaled) {
    if (auto* t = Find(id)) t->unscaled = unscaled;
}
void SetRelative(uint64_t id, bool relative) {
    if (auto* t = Find(id)) t->relative = relative;
}
void SetFrom(uint64_t id) {
    if (auto* t = Find(id)) {
        // Startup has already chosen start and end by then, so setting the flag would change
        // nothing.
        if (t->started) Log::Warning("Tween: From after the tween started is ignored");
        else t->from = true;
    }
}
void SetTarget(uint64_t id, const Object* target) {
    if (auto* t = Find(id)) {
        t->target = Ref<Object>(const_cast<Object*>(target));
        t->hasTarget = target != nullptr;
    }
}
void SetCallback(uint64_t id, Callback which, std::function<void()> fn) {
    if (auto* t = Find(id)) t->callbacks[static_cast<int>(which)] = std::move(fn);
}
void Kill(uint64_t id, bool complete) {
    if (auto* t = FindTop(id, "Kill")) {
        if (complete) CompleteNow(t);
        else KillNow(t);
        // When called from a callback this frees nothing, as the running Goto holds a Busy; the
        // tween then goes at a later Compact.
        Compact();
    }
}
void Complete(uint64_t id) {
    if (auto* t = FindTop(id, "Complete")) {
        CompleteNow(t);
        Compact();
    }
}
void Pause(uint64_t id) {
    if (auto* t = FindTop(id, "Pause")) t->paused = true;
}
void Play(uint64_t id) {
    if (auto* t = FindTop(id, "Play")) t->paused = false;
}
bool IsActive(uint64_t id) {
    TweenBase* t = Find(id);
    if (!t || t->Root()->killed) return false;
    // A nested tween counts as active for as long as its sequence lives, even after its own end,
    // because the sequence may play it again.
    return t->parent || !t->completed;
}
bool IsPlaying(uint64_t id) { return IsActive(id) && !Find(id)->Root()->paused; }
}  // namespace tween_detail

// ---- sequences ------------------------------------------------------------

namespace {
// Finds a sequence that can still be built. Refusing a started one keeps items from changing while
// Traverse loops over it; refusing a nested one protects the span its parent has already reckoned
// with.
SequenceTween* FindOpenSequence(uint64_t id, const char* what) {
    auto* s = dynamic_cast<SequenceTween*>(Find(id));
    if (!s) return nullptr;
    if (s->started || s->killed || s->parent) {
        Log::Error("Sequence::", what, ": the sequence has started or is nested; nothing added");
        return nullptr;
    }
    return s;
}

// Moves a fresh top-level tween from g_tweens into the sequence. Since the receiving sequence must
// have no parent and t may not be s itself, sequences cannot end up containing each other.
void AddToSequence(uint64_t seqId, double at, const TweenHandle& h, const char* what) {
    SequenceTween* s = FindOpenSequence(seqId, what);
    if (!s) return;
    TweenBase* t = Find(h.id());
    if (!t || t == s || t->parent || t->killed || t->started || t->pos > 0) {
        Log::Error("Sequence::", what, ": the tween is gone, started, or already in a sequence; not added");
        return;
    }
    std::unique_ptr<TweenBase> owned;
    for (auto it = g_tweens.rbegin(); it != g_tweens.rend(); ++it)
        if (it->get() == t) {
            // Leaves a null slot instead of erasing it, so indices stay valid for an Update that
            // may be running.
            owned = std::move(*it);
            break;
        }
    if (!owned) return;
    if (owned->loops < 0) {
        Log::Warning("Sequence::", what, ": an endless tween inside a sequence plays once");
        // Its infinite total would otherwise make the sequence's duration infinite too.
        owned->loops = 1;
    }
    owned->parent = s;
    // Pausing is decided at the top level, and Play refuses nested tweens, so a leftover pause is
    // cleared here.
    owned->paused = false;
    at = std::max(0.0, at);
    // Append a tween of 2, then one of 1: the second starts at 2 and the duration is 3. Joining
    // one of 4 also starts at 2 and stretches the duration to 6.
    s->duration = std::max(s->duration, at + owned->Total());
    s->lastStart = at;
    s->items.push_back({at, std::move(owned), {}});
}
}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& t) {
    if (auto* s = dynamic_cast<SequenceTween*>(Find(id_))) AddToSequence(id_, s->duration, t, "Append");
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& t) {
    if (auto* s = dynamic_cast<SequenceTween*>(Find(id_))) AddToSequence(id_, s->lastStart, t, "Join");
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& t) {
    AddToSequence(id_, atTime, t, "Insert");
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Moves only the end, so the next Append starts later while a Join still lines up with the
    // last tween added.
    if (auto* s = FindOpenSequence(id_, "AppendInterval")) s->duration += std::max(0.0f, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (auto* s = FindOpenSequence(id_, "AppendCallback")) s->items.push_back({s->duration, nullptr, std::move(fn)});
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto* s = FindOpenSequence(id_, "InsertCallback")) {
        double at = std::max(0.0f, atTime);
        // The sequence grows to reach a callback placed after its current end; otherwise the play
        // head would stop short of it.
        s->duration = std::max(s->duration, at);
        s->items.push_back({at, nullptr, std::move(fn)});
    }
    return *this;
}

// ---- factories ------------------------------------------------------------

TweenHandle Tween::Move(Transform* t, Vec3 to, float duration) {
    if (Missing(t, "Move")) return {};
    return MakeTweener<Vec3>(t, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
    if (Missing(t, "MoveX")) return {};
    return MakeTweener<float>(
        t, [t] { return t->position().x; },
        [t](float v) {
            // Reads the full position at every write and changes one axis, so another tween or
            // script can drive the others meanwhile. The other single-axis factories work the same
            // way.
            Vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        to, duration);
}

TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
    if (Missing(t, "MoveY")) return {};
    return MakeTweener<float>(
        t, [t] { return t->position().y; },
        [t](float v) {
            Vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        to, duration);
}

TweenHandle Tween::LocalMove(Transform* t, Vec3 to, float duration) {
    if (Missing(t, "LocalMove")) return {};
    return MakeTweener<Vec3>(
        t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration);
}

TweenHandle Tween::LocalMoveX(Transform* t, float to, float duration) {
    if (Missing(t, "LocalMoveX")) return {};
    return MakeTweener<float>(
        t, [t] { return t->localPosition().x; },
        [t](float v) {
            Vec3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenHandle Tween::LocalMoveY(Transform* t, float to, float duration) {
    if (Missing(t, "LocalMoveY")) return {};
    return MakeTweener<float>(
        t, [t] { return t->localPosition().y; },
        [t](float v) {
            Vec3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

TweenHandle Tween::Scale(Transform* t, Vec3 to, float duration) {
    if (Missing(t, "Scale")) return {};
    return MakeTweener<Vec3>(
        t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tween::Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle Tween::ScaleX(Transform* t, float to, float duration) {
    if (Missing(t, "ScaleX")) return {};
    return MakeTweener<float>(
        t, [t] { return t->localScale().x; },
        [t](float v) {
            Vec3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

TweenHandle Tween::ScaleY(Transform* t, float to, float duration) {
    if (Missing(t, "ScaleY")) return {};
    return MakeTweener<float>(
        t, [t] { return t->localScale().y; },
        [t](float v) {
            Vec3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

// Interpolates the plain number and seeks no shorter way round: from 350 to 10 it passes down
// through 180.
TweenHandle Tween::Rotate(Transform* t, float zDegrees, float duration) {
    if (Missing(t, "Rotate")) return {};
    return MakeTweener<float>(
        t, [t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, zDegrees, duration);
}

TweenHandle Tween::LocalRotate(Transform* t, float zDegrees, float duration) {
    if (Missing(t, "LocalRotate")) return {};
    return MakeTweener<float>(
        t, [t] { return t->localRotation(); }, [t](float v) { t->SetLocalRotation(v); }, zDegrees, duration);
}

TweenHandle Tween::AnchorPos(RectTransform* t, Vec2 to, float duration) {
    if (Missing(t, "AnchorPos")) return {};
    return MakeTweener<Vec2>(
        t, [t] { return t->anchoredPosition; }, [t](Vec2 v) { t->anchoredPosition = v; }, to, duration);
}

TweenHandle Tween::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    if (Missing(t, "ShakePosition")) return {};
    auto s = std::make_unique<ShakeTweener>();
    s->duration = std::max(0.0f, duration);
    s->strength = strength;
    s->vibrato = std::max(1, vibrato);
    // At 180 a swing can point in any direction.
    s->randomness = std::clamp(randomness, 0.0f, 180.0f);
    s->fadeOut = fadeOut;
    s->tr = t;
    // Linear easing spreads the path's points evenly over the duration.
    s->ease = Ease::Linear;
    s->SetOwner(t);
    return Register(std::move(s));
}

TweenHandle Tween::Fade(IAlphaTarget* target, float alpha, float duration) {
    if (Missing(target, "Fade")) return {};
    return MakeTweener<float>(
        dynamic_cast<Object*>(target), [target] { return target->GetAlpha(); },
        [target](float a) { target->SetAlpha(a); }, alpha, duration);
}

TweenHandle Tween::Fade(IColorTarget* target, float alpha, float duration) {
    if (Missing(target, "Fade")) return {};
    return MakeTweener<float>(
        dynamic_cast<Object*>(target), [target] { return target->GetColor().a; },
        [target](float a) {
            // Takes the colour as it is at each write, so only alpha is driven and a change to the
            // other channels survives.
            eng::Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        },
        alpha, duration);
}

TweenHandle Tween::Color(IColorTarget* target, eng::Color to, float duration) {
    if (Missing(target, "Color")) return {};
    return MakeTweener<eng::Color>(
        dynamic_cast<Object*>(target), [target] { return target->GetColor(); },
        [target](eng::Color c) { target->SetColor(c); }, to, duration);
}

TweenHandle Tween::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    if (!get || !set) {
        Log::Error("Tween::Float: needs a getter and a setter");
        return {};
    }
    return MakeTweener<float>(nullptr, std::move(get), std::move(set), to, duration);
}

TweenHandle Tween::Int(std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    if (!get || !set) {
        Log::Error("Tween::Int: needs a getter and a setter");
        return {};
    }
    return MakeTweener<int>(nullptr, std::move(get), std::move(set), to, duration);
}

SequenceHandle Tween::Sequence() {
    TweenHandle h = Register(std::make_unique<SequenceTween>());
    return SequenceHandle(h.id());
}

// ---- the whole set --------------------------------------------------------

int Tween::KillTweensOfObject(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    {
        Busy busy;
        // Tweens that handlers create during the loop land beyond count and survive. Indexing is
        // used because such additions can reallocate the vector.
        size_t count = g_tweens.size();
        for (size_t i = 0; i < count; ++i) {
            TweenBase* t = g_tweens[i].get();
            if (!t || t->killed || !t->Targets(target)) continue;
            if (complete) CompleteNow(t);
            else KillNow(t);
            ++n;
        }
    }
    Compact();
    return n;
}

// Like KillTweensOfObject but without the match; tweens created by Kill or Complete handlers are
// again left running.
int Tween::KillAll(bool complete) {
    int n = 0;
    {
        Busy busy;
        size_t count = g_tweens.size();
        for (size_t i = 0; i < count; ++i) {
            TweenBase* t = g_tweens[i].get();
            if (!t || t->killed) continue;
            if (complete) CompleteNow(t);
            else KillNow(t);
            ++n;
        }
    }
    Compact();
    return n;
}

// Counts top-level tweens, paused ones included; a sequence is one, whatever it holds.
int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : g_tweens)
        if (t && !t->killed) ++n;
    return n;
}

void Tween::Update(float deltaTime, float unscaledDeltaTime) {
    {
        Busy busy;
        size_t count = g_tweens.size();  // tweens made by callbacks wait for the next frame
        for (size_t i = 0; i < count; ++i) {
            TweenBase* t = g_tweens[i].get();
            if (!t || t->killed) continue;
            // Checked before the pause test, so a paused tween is also cleaned up once its target
            // dies.
            if (!t->Alive()) {
                KillNow(t);
                continue;
            }
            if (t->paused) continue;
            double dt = t->unscaled ? unscaledDeltaTime : deltaTime;
            // A zero step is skipped, so with time standing still no values are written and no
            // Update callbacks fire.
            if (dt > 0) t->Goto(t->pos + dt);
            if (t->killed) continue;
            // Handlers may have destroyed the target during the move, hence the second check. A
            // completed tween is killed in the same frame, so Kill follows Complete.
            if (!t->Alive() || t->completed) KillNow(t);
        }
    }
    Compact();
}

}  // namespace eng
