#pragma once

// Registers the windows' pictures. The pictures are compiled into the static library, whose linker would
// otherwise drop them; each window calls this as its object is made, so its pictures are there when it loads.
void initResources();
