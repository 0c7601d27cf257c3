#pragma once

// The process-wide settings the program makes before anything else. They
// are the system's: a port to another system replaces this file.
void prepareProcess();
