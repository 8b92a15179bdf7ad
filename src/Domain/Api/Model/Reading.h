#pragma once

namespace Vorlan::Domain::Api::Model {

/// Why a screen reads a list from the server: to show it, or again after a request that the server has carried out but whose
/// answer did not show what it left. Read again, the list is all that the screen has to show, so that it must come whole: a
/// time-out, a dropped connection or an answer cut short or lacking the list asks to send it again, and an error code leads Home
/// once its notice is closed, whose screens read what they show anew. The player is never left before the view from before.
enum class Reading { ToShow, Again };

}  // namespace Vorlan::Domain::Api::Model
