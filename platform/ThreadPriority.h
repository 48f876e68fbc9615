#pragma once

// Gives the calling thread real-time priority (round-robin, a low real-time level) where the system
// allows it: with RLIMIT_RTPRIO above zero or the privilege to ignore it. Otherwise it takes the
// highest ordinary priority it may (a lower nice value, as far as RLIMIT_NICE allows), else keeps
// the one it has. For the sound server's connection threads that move audio: they never block,
// allocate per block or wait on the user interface, so a higher priority costs nobody anything.
// Returns true when the thread runs at real-time priority.
bool RaiseThreadToAudioPriority();
