// The endings of the attribute-point panels under their own names.
#include "cardrun/attributes/AddLittleByHp.h"
#include "cardrun/attributes/AddPointUI.h"
#include "cardrun/attributes/SeaCardAddLittleByHp.h"
#include "cardrun/attributes/SeaCardAddPointUI.h"

// Endings of the panels without an HP price. Both close the panel before the frame's closing step;
// GiveUp also clears the button row first, which DestroyPanel leaves out.
#define ATTRIBUTE_FREE_ENDINGS(Cls, Mode)          \
    void Cls::DestroyPanel() {                     \
        Close();                                   \
        RunSide::ExecuteEvent(Mode);               \
    }                                              \
    void Cls::GiveUp() {                           \
        RunSide::RemoveListeners(Mode);            \
        Close();                                   \
        RunSide::GiveUpEvent(Mode);                \
    }
// Here DestroyPanel is no ending: it takes down the row, then the view and background. GiveUpEvent
// marks the port before closing and redraws last, and Declined wraps it between clearing the row
// and the frame's own give-up step. A plain GiveUpEvent is the panel's method, the RunSide one the
// frame's.
#define ATTRIBUTE_HP_ENDINGS(Cls, Mode)            \
    void Cls::AddRefreshUI() {                     \
        Close();                                   \
        RunSide::ExecuteEvent(Mode);               \
    }                                              \
    void Cls::GiveUpEvent() {                      \
        RunSide::MarkPortDone(Mode);               \
        DestroyPanel();                            \
        RunSide::RefreshStreet(Mode);              \
    }                                              \
    void Cls::DestroyPanel() {                     \
        RunSide::PopRow(Mode);                     \
        RunSide::DestroyPanel(Mode);               \
    }                                              \
    void Cls::Declined() {                         \
        RunSide::RemoveListeners(Mode);            \
        GiveUpEvent();                             \
        RunSide::GiveUpEvent(Mode);                \
    }

// The street and trial classes share one body and differ in the Mode passed on, so a change to a
// macro reaches both.
ATTRIBUTE_FREE_ENDINGS(AddPointUI, RunMode::Street)
ATTRIBUTE_FREE_ENDINGS(SeaCardAddPointUI, RunMode::Trial)
ATTRIBUTE_HP_ENDINGS(AddLittleByHp, RunMode::Street)
ATTRIBUTE_HP_ENDINGS(SeaCardAddLittleByHp, RunMode::Trial)
