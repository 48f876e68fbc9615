#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Device failures of the sound routing (an output the monitoring pipe cannot play on) reach the user
// through the front end: the window shows a warning box, the headless recorder prints a line. The
// sound code only reports.

// Receives the text of one failure ("WAVEOUT:19:Module initialization failed in start()", ...).
// Called on the thread that found the failure (any thread): hand the text over to the
// user-interface thread (a queued call carrying a copy); never show anything or block here.
using SoundErrorHandler = std::function<void(const std::string& strText)>;

// Sets the receiver of failure texts; an empty handler prints them to standard error.
void SetSoundErrorHandler(SoundErrorHandler handler);

// Reports a failure to the receiver. Any thread.
void ReportSoundError(const std::string& strText);

// "WAVEOUT:%x:%s %s" / "WAVEIN:%x:%s %s": the device error code in hexadecimal, the device layer's
// text for it and the label naming the step that failed.
std::string FormatWaveError(bool bOutput, uint32_t nError, const std::string& strErrorText, const std::string& strLabel);
