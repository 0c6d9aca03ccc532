// Filled in by the game root: registers the game's scenes with the engine.
