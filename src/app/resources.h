#pragma once

// Registers the windows' pictures. The pictures are compiled into the static library, whose linker would
// otherwise drop them; the program and the tests call this once before a window loads.
void initResources();
