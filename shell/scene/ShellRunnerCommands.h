#pragma once
// Script-runner steps that know the game's shell: scene changes through the Loading scene, and the
// panel stack (push-ui PATH, pop-ui, expect-stack NAME...).
void RegisterShellRunnerCommands();
