#pragma once
// The app's short sound effects, synthesized: soft, short and well below full scale, for children.
//
//   engine::PcmClip ok = assets::MakeOkChime();
//   engine::PcmClip click = assets::MakeTick(1500, 0.035);
#include "engine/audio/clip_library.h"

namespace assets {

engine::PcmClip MakeTick(double hz, double seconds);  // a soft click of the given pitch
engine::PcmClip MakeOkChime();                        // a bright rising two-note chime
engine::PcmClip MakeWrongBuzz();                      // a soft low buzz gliding down
engine::PcmClip MakeSparkle();                        // a quick rising bell arpeggio
engine::PcmClip MakeFanfare();                        // a short happy fanfare, about 1.5 s
engine::PcmClip MakeWhoosh();                         // a noise sweep, for a change of screen
engine::PcmClip MakeBoing();                          // a springy pitch bend
engine::PcmClip MakeWarningBeeps();                   // two short mid beeps
engine::PcmClip MakeGameOverPhrase();                 // a falling phrase
engine::PcmClip MakeThump();                          // a soft low noise thump

}  // namespace assets
