#pragma once
// Scheduler of routines and invokes; only the engine and Behaviour call these.
#include <string>

#include "engine/time/Coroutine.h"

namespace eng {
class Behaviour;
namespace detail {
RoutineHandle StartRoutine(Behaviour* owner, Coroutine routine);
void StopRoutine(RoutineHandle h);
void StopRoutinesOf(Behaviour* owner);
bool RoutineRunning(RoutineHandle h);
void TickRoutines(bool endOfFrame);
size_t RoutineCount();

void AddInvoke(Behaviour* owner, std::string method, float delay, float rate);
void CancelInvokesOf(const Behaviour* owner, const std::string* method);
bool IsInvoking(const Behaviour* owner, const std::string* method);
void TickInvokes();

void ResetRoutinesAndInvokes();
}  // namespace detail
}  // namespace eng
