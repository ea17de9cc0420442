#pragma once
// SDL keeps its session-bus connection to the end of the process by design (closing the bus library could
// break other users of it); the leak checker is told not to report that one allocation. Include this header
// in exactly one file of a test program that opens windows.

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
