#pragma once

// The event bus together with every event enumeration.

#include "framework/Subject.h"
#include "framework/events/ActivityEvt.h"
#include "framework/events/DataEvt.h"
#include "framework/events/NetEvent.h"
#include "framework/events/SDKEvent.h"
#include "framework/events/SceneEvt.h"
#include "framework/events/UIEvt.h"
